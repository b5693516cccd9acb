// The ambient-occlusion map for lit shaders. The map covers the screen at its own
// resolution; the block says whether the frame bound one and holds the reciprocal screen
// size that turns a pixel position into the map's coordinates, and the strength. Without
// the block (a pass that binds no map) it reads as zero and nothing is occluded.
// Include after qdl_shadow_receive.fxh: the map is read with the shadow map's clamped sampler.

cbuffer AmbientMapConstants : register(b10)
{
    float4 AmbientMapControl;       // on, 1 / width, 1 / height, strength
};

Texture2D AmbientMap : register(t6);

// 1 in the open, less where the surroundings hide the sky; screen is the pixel's SV_POSITION.
float AmbientOcclusionAt(float4 screen)
{
    if (AmbientMapControl.x <= 0.0)
        return 1.0;
    float occlusion = AmbientMap.SampleLevel(ShadowSample, screen.xy * AmbientMapControl.yz, 0.0).r;
    return lerp(1.0, saturate(occlusion), AmbientMapControl.w);
}
