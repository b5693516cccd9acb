// Particles: camera-facing quads of the particle atlas, built on the CPU in world space.
// Vertex type XYZRGBAUVSG: position, colour, atlas coordinate, (softness, glow).
// Compiled twice: plain for alpha-blended particles, and with _AdditiveBlend for the
// additive buffer, whose colour is premultiplied by its alpha.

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
    float2 SoftGlow : TEXCOORD1;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    output.Position = mul(mul(world, g_View), g_Projection);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    output.SoftGlow = input.SoftGlow;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 texel = g_Atlas.Sample(g_Linear, input.TexCoord);
    float4 colour = texel * input.Color;
    colour.rgb *= 1.0 + input.SoftGlow.y;
#ifdef _AdditiveBlend
    colour.rgb *= colour.a;
#endif
    return colour;
}
