// Film grain from the noise texture, optional chromatic aberration towards the view
// direction's screen point, and the depth-of-field or lens-blur mix from the blurred
// mip chain, then the global screen values (g_Sun0: FS refraction bends the picture along
// the noise, FS noise adds that much grain, brightness is added, screen power multiplies)
// and the gamma correction (g_Sun1.x: the picture raised to 1 / gamma). The pass blends
// with the alpha state, so alpha stays 1. Macros: _useFXAA, _useMipBlur, ChromAberr_Enabled.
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

Texture2D g_Image : register(t0);
Texture2D g_Noise : register(t2);
Texture2D g_Depth : register(t5);
SamplerState g_Linear : register(s0);
SamplerState g_Point : register(s1);

float4 PS(PS_INPUT input) : SV_Target
{
    float2 uv = input.TexCoord;
    if (g_Sun0.x != 0.0)
    {
        float2 bend = g_Noise.SampleLevel(g_Point, uv * 2.0, 0).rg - 0.5;
        uv = saturate(uv + bend * g_Sun0.x * 0.02);
    }
    float3 colour = g_Image.SampleLevel(g_Linear, uv, 0).rgb;
    // The blurred mip chain is read for the depth of field (slot 0x04 set for this pass),
    // and always with lens blur, which blurs by the same distances.
#ifdef _useMipBlur
    bool blurs = true;
#else
    bool blurs = g_Time.y > 0.5;
#endif
    if (blurs)
    {
        // 0x20.. near strength, far strength, near start, near end, far start, far end.
        float depth = g_Depth.SampleLevel(g_Point, uv, 0).r;
        float nearBlur = (1.0 - saturate((depth - g_Contrast.z) / max(g_Contrast.w - g_Contrast.z, 0.001))) * g_Contrast.x;
        float farBlur = saturate((depth - g_Dirt.x) / max(g_Dirt.y - g_Dirt.x, 0.001)) * g_Contrast.y;
        float blur = max(nearBlur, farBlur);
        colour = g_Image.SampleLevel(g_Linear, uv, blur * 4.0).rgb;
    }
#ifdef ChromAberr_Enabled
    float2 away = (uv - g_ScreenCenter.xy) * 0.004;
    colour.r = g_Image.SampleLevel(g_Linear, uv + away, 0).r;
    colour.b = g_Image.SampleLevel(g_Linear, uv - away, 0).b;
#endif
    float grain = g_Noise.SampleLevel(g_Point, uv * 4.0 + g_Time.xx, 0).r - 0.5;
    colour += grain / 255.0;
#ifdef _useFXAA
    // FXAA follows: keep the grain below one step of an 8-bit channel in flat areas.
    colour -= grain / 510.0;
#endif
    colour += grain * g_Sun0.y;
    colour = (colour + g_Sun0.z) * g_Sun0.w;
    colour = pow(saturate(colour), 1.0 / max(g_Sun1.x, 0.01));
    return float4(colour, 1.0);
}
