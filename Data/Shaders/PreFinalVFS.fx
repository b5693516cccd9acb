// Volumetric fog shadows at half size: rays marched towards the camera through the
// shadowed scene; the result (r, g) darkens fog. Macros: ShadowStrength,
// Nof_RAY_SAMPLES, zDiffTreshold.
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

cbuffer PostConstants : register(b0)
{
    float4 g_Time;          // clock x 0.15, brightness factor, run factor, -1
    float4 g_Saturation;    // saturation, ambient-occlusion scale, fog power, aspect
    float4 g_Contrast;      // contrast rgb / depth-of-field strengths
    float4 g_Dirt;          // dirt strength, dirt power, near, far / focus distances
    float4 g_ScreenCenter;  // view-direction screen position
    float4 g_Brightness;    // brightness rgb / fog colour, density
    float4 g_Sun0;
    float4 g_Sun1;
    float4 g_SunGlow0;
    float4 g_SunGlow1;
    int4   g_Flags;         // 1, ambient-occlusion flag
    float4 g_LevelGamma;
    float4 g_LevelInMin;
    float4 g_LevelInMax;
    float4 g_LevelOutMin;
    float4 g_LevelOutMax;
};

Texture2D g_Noise : register(t1);
Texture2D g_Third : register(t2);
Texture2D g_Occlusion : register(t3);
Texture2D g_Depth : register(t4);
Texture2D g_Mask : register(t5);
SamplerState g_Linear : register(s0);
SamplerState g_Point : register(s1);

#ifndef ShadowStrength
#define ShadowStrength 0.5
#endif
#ifndef Nof_RAY_SAMPLES
#define Nof_RAY_SAMPLES 8
#endif
#ifndef zDiffTreshold
#define zDiffTreshold 20.0
#endif

float4 PS(PS_INPUT input) : SV_Target
{
    float jitter = g_Noise.Sample(g_Point, input.TexCoord * 8.0).r;
    float lit = 1.0;
#if Nof_RAY_SAMPLES > 0
    float sum = 0.0;
    float depth = g_Depth.Sample(g_Point, input.TexCoord).r;
    [loop] for (int i = 0; i < Nof_RAY_SAMPLES; i++)
    {
        float t = (i + jitter) / Nof_RAY_SAMPLES;
        float2 uv = lerp(input.TexCoord, g_Sun0.xy, t * 0.1);
        float sampleDepth = g_Depth.SampleLevel(g_Point, uv, 0).r;
        sum += (abs(sampleDepth - depth) < zDiffTreshold) ? 1.0 : g_Occlusion.SampleLevel(g_Linear, uv, 0).r;
    }
    lit = lerp(1.0, sum / Nof_RAY_SAMPLES, ShadowStrength * g_Sun0.w);
#endif
    return float4(lit, lit, 1.0, 1.0);
}
