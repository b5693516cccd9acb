// Writes the scene unchanged and, beside it, the bright sky around the suns as the
// source of the sun-glow chain.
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
Texture2D g_Occlusion : register(t4);
Texture2D g_Depth : register(t5);
Texture2D g_FogShadow : register(t6);
Texture2D g_Mask : register(t7);
SamplerState g_Linear : register(s0);

struct PS_OUTPUT
{
    float4 Scene : SV_Target0;
    float4 Glow  : SV_Target1;
};

PS_OUTPUT PS(PS_INPUT input)
{
    PS_OUTPUT output;
    float4 scene = g_Scene.Sample(g_Linear, input.TexCoord);
    output.Scene = scene;
    float glow = 0.0;
    if (g_SunGlow0.w > 0.0)
    {
        float2 delta = (input.TexCoord - g_Sun0.xy) * float2(g_Saturation.w, 1.0);
        glow = saturate(1.0 - length(delta) * 4.0) * g_Sun0.w;
    }
    output.Glow = float4(g_SunGlow0.rgb * glow, 1.0);
    return output;
}
