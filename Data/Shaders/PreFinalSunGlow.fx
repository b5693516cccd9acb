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
    float4 g_Time;          // 0, brightness factor, 0, 0
    float4 g_Saturation;    // ambient-occlusion scale, fog power, 0, aspect
    float4 g_Contrast;      // 0, 1, 0, 1
    float4 g_Dirt;          // fog-shadow strengths (Pollux, Castor), fog start, fog end
    float4 g_ScreenCenter;  // 0
    float4 g_Brightness;    // fog colour rgb, fog density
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
SamplerState g_Point : register(s1);

struct PS_OUTPUT
{
    float4 Scene : SV_Target0;
    float4 Glow  : SV_Target1;
};

PS_OUTPUT PS(PS_INPUT input)
{
    PS_OUTPUT output;
    float4 scene = g_Scene.SampleLevel(g_Linear, input.TexCoord, 0);
    // 0x14 fog power (g_Saturation.y), 0x38/0x3c start and end (g_Dirt.zw), 0x50 colour
    // and 0x5c density (g_Brightness): the slots the pass's constant fill writes.
    float density = g_Brightness.w;
    float distance = g_Depth.Sample(g_Point, input.TexCoord).r;
    if (density > 0.0 && distance > 1.0)
    {
        float start = g_Dirt.z;
        float range = max(g_Dirt.w - start, 0.001);
        float t = saturate((distance - start) / range);
        if (t > 0.0)
        {
            // Exponential fog over the way through it, the way bent by the power; at most
            // what the whole range from start to end lets through, whatever the power.
            float shaped = pow(t, max(g_Saturation.y, 0.01)) * range;
            float amount = 1.0 - exp(-density * shaped);
            float3 fog = g_Brightness.rgb * g_FogShadow.Sample(g_Linear, input.TexCoord).r;
            scene.rgb = lerp(scene.rgb, fog, amount);
        }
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
