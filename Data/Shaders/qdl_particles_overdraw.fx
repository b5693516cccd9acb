// Overdraw view of the particles: every covered pixel adds a little red, so that stacked
// particles show as bright areas. Vertex type XYZRGBAUVSG.

cbuffer ChangesEveryFrame : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
    float2 SoftGlow : TEXCOORD1;
};

float4 VS(VS_INPUT input) : SV_POSITION
{
    float4 world = mul(float4(input.Position, 1.0), g_World);
    return mul(mul(world, g_View), g_Projection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return float4(0.125, 0.0, 0.0, 0.0);
}
