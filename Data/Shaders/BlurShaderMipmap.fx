// Glow bloom from the mip chain of the glow source: wide levels summed.
// Macros: _BlurQuality1, _BlurQuality2 or _BlurQuality3.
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

cbuffer GlowConstants : register(b0)
{
    float4 g_Glow;   // texel step x, y, -, level count (integer bits)
};
Texture2D g_Chain : register(t2);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float3 sum = float3(0, 0, 0);
#ifdef _BlurQuality3
    [unroll] for (int level = 1; level < 6; level++)
    {
        sum += g_Chain.SampleLevel(g_Linear, input.TexCoord, level).rgb;
    }
    sum /= 5.0;
#else
    sum = g_Chain.SampleLevel(g_Linear, input.TexCoord, 2).rgb;
#endif
    return float4(sum, 1.0);
}
