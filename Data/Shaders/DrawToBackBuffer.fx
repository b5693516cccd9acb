// The final image onto the back buffer, with a colour-blind simulation when chosen
// (_ColorblindMode 0 none, 1 protanopia, 2 deuteranopia, 3 tritanopia) and the editor tint.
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

cbuffer BackBufferConstants : register(b0)
{
    float4 g_Tint;
};
Texture2D g_Final : register(t0);
SamplerState g_Linear : register(s0);

#ifndef _ColorblindMode
#define _ColorblindMode 0
#endif

float4 PS(PS_INPUT input) : SV_Target
{
    float3 colour = g_Final.Sample(g_Linear, input.TexCoord).rgb;
#if _ColorblindMode == 1
    colour = mul(float3x3(0.567, 0.433, 0.0, 0.558, 0.442, 0.0, 0.0, 0.242, 0.758), colour);
#elif _ColorblindMode == 2
    colour = mul(float3x3(0.625, 0.375, 0.0, 0.7, 0.3, 0.0, 0.0, 0.3, 0.7), colour);
#elif _ColorblindMode == 3
    colour = mul(float3x3(0.95, 0.05, 0.0, 0.0, 0.433, 0.567, 0.0, 0.475, 0.525), colour);
#endif
    colour = lerp(colour, g_Tint.rgb, g_Tint.a);
    return float4(colour, 1.0);
}
