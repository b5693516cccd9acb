// One direction of a separable box-weighted blur. Macros: HORIZONTAL_BLUR or
// VERTICAL_BLUR, NOF_SAMPLES.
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

#ifndef NOF_SAMPLES
#define NOF_SAMPLES 5
#endif

float4 PS(PS_INPUT input) : SV_Target
{
    float width, height;
    g_Source.GetDimensions(width, height);
#ifdef HORIZONTAL_BLUR
    float2 step = float2(1.0 / width, 0.0);
#else
    float2 step = float2(0.0, 1.0 / height);
#endif
    float4 sum = float4(0, 0, 0, 0);
    [unroll] for (int i = 0; i < NOF_SAMPLES; i++)
    {
        sum += g_Source.Sample(g_Linear, input.TexCoord + step * (i - NOF_SAMPLES / 2));
    }
    return sum / NOF_SAMPLES;
}
