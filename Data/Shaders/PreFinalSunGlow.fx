// Writes the scene under the ambient's fog and, beside it, the bright sky around the
// suns as the source of the sun-glow chain. The fog thickens with the distance the scene
// draws wrote (t5; the cleared 1 where nothing was drawn, the sky, takes no fog) past
// its start distance, by the fog's density, up to its end distance, shaped by its
// power; the fog shadows (t6, white when off) darken the fog where the sun is hidden.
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
    float density = g_Brightness.w;
    float distance = g_Depth.Sample(g_Linear, input.TexCoord).r;
    if (density > 0.0 && distance > 1.0)
    {
        float start = g_Dirt.z;
        float end = max(g_Dirt.w, start + 0.001);
        float through = clamp(distance, start, end) - start;
        float amount = pow(saturate(1.0 - exp(-density * through)), max(g_Saturation.z, 0.01));
        float3 fog = g_Brightness.rgb * g_FogShadow.Sample(g_Linear, input.TexCoord).r;
        scene.rgb = lerp(scene.rgb, fog, amount);
    }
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
