// One level of a halving chain from the level above it (bilinear average).
struct VS_INPUT
{
    float3 Position : POSITION;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = float4(input.Position, 1.0);
    output.TexCoord = input.TexCoord;
    return output;
}

cbuffer LevelSize : register(b0)
{
    float4 g_Level;   // width, height of the level drawn
};
Texture2D g_Source : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float2 half_texel = 0.25 / max(g_Level.xy, float2(1, 1));
    float4 sum = g_Source.Sample(g_Linear, input.TexCoord + float2(-half_texel.x, -half_texel.y));
    sum += g_Source.Sample(g_Linear, input.TexCoord + float2(half_texel.x, -half_texel.y));
    sum += g_Source.Sample(g_Linear, input.TexCoord + float2(-half_texel.x, half_texel.y));
    sum += g_Source.Sample(g_Linear, input.TexCoord + float2(half_texel.x, half_texel.y));
    return sum * 0.25;
}
