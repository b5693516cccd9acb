// Transparent static meshes (vertex type XYZNTUV), such as the torches' lantern glass: drawn by the
// frame's PBR-transparent pass over the finished opaque image. The surface is shaded as
// the opaque meshes are, then laid over the scene behind it, which the pass hands over in
// slot 3 (the full-screen group's copy of the opaque image): the material's alpha says how
// much of the surface covers it, and a slow ripple of the world position bends the view
// of what lies below a little.
#include "qdl_mesh_constants.fxh"
#include "qdl_mesh_lighting.fxh"

Texture2D SceneBehind : register(t3);

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

MESH_PS_INPUT VS(VS_INPUT input)
{
    MESH_PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), World);
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Normal = mul(input.Normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    output.WorldPosition = world.xyz;
    return output;
}

float4 PS(MESH_PS_INPUT input) : SV_Target0
{
    float4 surface = ShadeMesh(input);
    uint width, height;
    SceneBehind.GetDimensions(width, height);
    float2 screen = input.Position.xy / float2(max(width, 1u), max(height, 1u));
    float ripple = sin(input.WorldPosition.x * 0.35 + SceneTime * 1.3) * cos(input.WorldPosition.z * 0.3 + SceneTime);
    float3 behind = SceneBehind.SampleLevel(LinearSample, saturate(screen + ripple * 0.004), 0).rgb;
    return float4(lerp(behind, surface.rgb, saturate(surface.a)), 1.0);
}
