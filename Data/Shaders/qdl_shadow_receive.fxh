// The sun's shadow for lit shaders: the cascades' texture-space offsets and scales and the
// light view (filled by the cascaded shadow pass each frame), the shadow map with all
// cascades side by side, and a 3 x 3 comparison filter. Without a shadow pass the block
// reads as zero and every point is lit.

cbuffer ShadowConstants : register(b8)
{
    float4 CascadeOffset[3];        // 0
    float4 ShadowBias;              // 48
    float4 CascadeScale[4];         // 64
    float  ShadowMapSize;           // 128
    int    ShadowCascadeCount;      // 132
    float  ShadowOne;               // 136
    uint   ShadowResolution;        // 140
    float3 AmbientDirectionA;       // 144
    float  ShadowPad0;
    float3 AmbientDirectionB;       // 160
    float  ShadowPad1;
};

cbuffer ShadowLightView : register(b9)
{
    float4x4 ShadowLightView;
};

Texture2D              ShadowMap     : register(t5);
SamplerComparisonState ShadowCompare : register(s2);

// 1 lit, 0 in shadow, for a point in render space.
float SunShadow(float3 position)
{
    int count = min(ShadowCascadeCount, 3);
    if (count <= 0)
        return 1.0;
    float3 light = mul(float4(position, 1.0), ShadowLightView).xyz;
    [loop] for (int k = 0; k < count; k++)
    {
        float3 uvz = light * CascadeScale[k].xyz + CascadeOffset[k].xyz;
        if (uvz.x > 0.002 && uvz.x < 0.998 && uvz.y > 0.002 && uvz.y < 0.998 && uvz.z > 0.0 && uvz.z < 1.0)
        {
            float2 texel = float2(1.0 / (ShadowMapSize * count), 1.0 / ShadowMapSize);
            float2 uv = float2((uvz.x + k) / count, uvz.y);
            float depth = uvz.z - ShadowBias[min(k, 2)];
            float lit = 0.0;
            [unroll] for (int y = -1; y <= 1; y++)
                [unroll] for (int x = -1; x <= 1; x++)
                    lit += ShadowMap.SampleCmpLevelZero(ShadowCompare, uv + float2(x, y) * texel, depth);
            return lit / 9.0;
        }
    }
    return 1.0;
}

// Direction towards the sun from the frame's first light (its first vector points from the
// sun to the ground), and a soft default when the frame has no sun.
float3 SunTowards(float4 firstLight)
{
    float3 d = firstLight.xyz;
    return dot(d, d) > 0.0001 ? -normalize(d) : normalize(float3(0.45, 0.8, -0.4));
}
