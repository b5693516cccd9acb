// Shock wave (vertex type XYZNTUV): the wave's sphere writes a screen offset into the third
// scene target, strongest where the surface turns away from the eye (the rim of the ring)
// and scaled by the wave's fade (colour alpha) and distortion. The offset is split into
// its positive and negative parts (x+, x-, y+, y-) so that additive blending can sum
// waves; the composite shifts the scene by (r - g, b - a) / 4. The first two targets are
// left as they are.
cbuffer ShockWave : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
    float4   g_Colour;        // rgb tint, a the fade
    float4   g_Params;        // normalised time, distortion, refraction
};

Texture2D g_WaveTexture : register(t0);
Texture2D g_Noise : register(t1);
SamplerState g_Linear : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float3 Normal   : TEXCOORD0;   // in view space
    float3 ViewPos  : TEXCOORD1;
    float2 TexCoord : TEXCOORD2;
};

struct PS_OUTPUT
{
    float4 Scene  : SV_Target0;
    float4 Glow   : SV_Target1;
    float4 Offset : SV_Target2;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    float4 view = mul(world, g_View);
    output.Position = mul(view, g_Projection);
    float3 normal = mul(float4(input.Normal, 0.0), g_World).xyz;
    output.Normal = mul(float4(normal, 0.0), g_View).xyz;
    output.ViewPos = view.xyz;
    output.TexCoord = input.TexCoord;
    return output;
}

PS_OUTPUT PS(PS_INPUT input)
{
    PS_OUTPUT output;
    float3 n = normalize(input.Normal);
    float3 toEye = normalize(-input.ViewPos);
    float rim = 1.0 - abs(dot(n, toEye));
    float ripple = 0.75 + 0.25 * g_Noise.Sample(g_Linear, input.TexCoord * 4.0 + g_Params.x).r;
    float strength = rim * rim * g_Colour.a * g_Params.y * (1.0 + g_Params.z) * ripple;
    // Screen directions: view x to the right, view y up (texture v down).
    float2 offset = normalize(n.xy + float2(0.0001, 0.0)) * strength * float2(1.0, -1.0);
    output.Scene = float4(0, 0, 0, 0);
    output.Glow = float4(0, 0, 0, 0);
    output.Offset = float4(max(offset.x, 0.0), max(-offset.x, 0.0), max(offset.y, 0.0), max(-offset.y, 0.0)) * 4.0;
    return output;
}
