// A soft, darkened copy of the image behind menu panels.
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

Texture2D g_Source : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    static const float2 taps[8] = { float2(-1, -1), float2(0, -1), float2(1, -1), float2(-1, 0),
                                    float2(1, 0),   float2(-1, 1), float2(0, 1),  float2(1, 1) };
    float3 sum = g_Source.SampleLevel(g_Linear, input.TexCoord, 2).rgb;
    for (int i = 0; i < 8; i++)
    {
        sum += g_Source.SampleLevel(g_Linear, input.TexCoord + taps[i] * 0.008, 2).rgb;
    }
    return float4(sum / 9.0 * 0.6, 1.0);
}
