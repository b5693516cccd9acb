// Developer view: the red channel of the final image counts overdraw; shown as a heat ramp.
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

Texture2D g_Final : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float count = g_Final.Sample(g_Linear, input.TexCoord).r;
    return float4(saturate(count * 2.0), saturate(count * 2.0 - 1.0), 0.0, 1.0);
}
