// Adds the blurred sun glow onto the scene (additive blend).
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

Texture2D g_Glow : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float3 glow = g_Glow.SampleLevel(g_Linear, input.TexCoord, 2).rgb;
    return float4(glow, 0.0);
}
