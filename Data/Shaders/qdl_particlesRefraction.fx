// Refraction particles: the atlas patch tints what lies behind, added to the scene.
// Vertex type XYZRGBAUVSG.

cbuffer ChangesEveryFrame : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
};

Texture2D    g_Atlas  : register(t0);
SamplerState g_Linear : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
    float2 SoftGlow : TEXCOORD1;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    output.Position = mul(mul(world, g_View), g_Projection);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 texel = g_Atlas.Sample(g_Linear, input.TexCoord);
    return float4(texel.rgb * input.Color.rgb * texel.a * input.Color.a * 0.25, 0.0);
}
