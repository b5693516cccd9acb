// The flare's hidden sphere (vertex type XYZNTUV), drawn only into occlusion queries:
// placed by world, view and projection, one flat colour. The pass masks colour writes.
cbuffer Simple : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
    float4   g_Colour;
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

float4 VS(VS_INPUT input) : SV_POSITION
{
    float4 world = mul(float4(input.Position, 1.0), g_World);
    return mul(mul(world, g_View), g_Projection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target0
{
    return g_Colour;
}
