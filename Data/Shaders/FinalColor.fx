// Composite of the scene: glow bloom added, the ambient's camera dirt lit by the picture
// behind it, saturation, contrast and brightness of the ambient, optional
// colour-correction levels. Reads the scene (0), bloom (1), noise (2), the shock waves'
// screen offsets (3: x+, x-, y+, y- in quarters of the screen) and the camera dirt (4;
// the ambient-occlusion map stands there when the ambient has no dirt, and the dirt
// strength is then 0).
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

Texture2D g_Scene : register(t0);
Texture2D g_Bloom : register(t1);
Texture2D g_Noise : register(t2);
Texture2D g_Offsets : register(t3);
Texture2D g_Dirt4 : register(t4);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float4 o = g_Offsets.Sample(g_Linear, input.TexCoord);
    float2 uv = input.TexCoord + float2(o.r - o.g, o.b - o.a) * 0.25;
    float3 colour = g_Scene.Sample(g_Linear, uv).rgb;
    float3 bloom = g_Bloom.Sample(g_Linear, input.TexCoord).rgb;
    colour += bloom * 0.25;
    if (g_Dirt.x > 0.0)
    {
        // Dirt on the lens shows where light falls on it: the brighter the picture there,
        // the more of the dirt; its power sharpens the dirt's own pattern.
        float3 dirt = pow(saturate(g_Dirt4.Sample(g_Linear, input.TexCoord).rgb), max(g_Dirt.y, 0.01));
        float light = dot(colour + bloom, float3(0.299, 0.587, 0.114));
        colour += dirt * light * g_Dirt.x;
    }
    float luma = dot(colour, float3(0.299, 0.587, 0.114));
    colour = lerp(float3(luma, luma, luma), colour, g_Saturation.x);
    colour = (colour - 0.5) * g_Contrast.rgb + 0.5;
    colour *= g_Brightness.rgb * g_Time.y;
#ifdef _useColorCorrection
    colour = saturate((colour - g_LevelInMin.rgb) / max(g_LevelInMax.rgb - g_LevelInMin.rgb, 0.001));
    colour = pow(colour, 1.0 / max(g_LevelGamma.rgb, 0.001));
    colour = lerp(g_LevelOutMin.rgb, g_LevelOutMax.rgb, colour);
#endif
    return float4(saturate(colour), 1.0);
}
