// The image unchanged (row 0: the effect of an unknown shader name).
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

cbuffer EffectConstants : register(b0)
{
    float  g_Progress;     // elapsed / duration
    float  g_Clock;        // effect clock, seconds
    float  g_Param5;
    float  g_Param6;
    float4 g_Color;        // colour curve at the elapsed time
    float4 g_Params;       // Param1 .. Param4
    float2 g_Unused;
    int    g_SubEffect;
};

Texture2D g_Source : register(t0);
Texture2D g_Texture1 : register(t1);
Texture2D g_Texture2 : register(t5);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    return float4(g_Source.Sample(g_Linear, input.TexCoord).rgb, 1.0);
}
