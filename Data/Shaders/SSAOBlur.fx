// One direction of the edge-aware occlusion blur: neighbours whose normal or depth
// differ too much from the centre are left out.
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
    float3 FarCorner : TEXCOORD0;
    float2 TexCoord : TEXCOORD1;
};

cbuffer BlurConstants : register(b0)
{
    float g_TexelWidth;
    float g_TexelHeight;
    int   g_Horizontal;
    float g_FarPlane;
};
Texture2D g_NormalDepth : register(t0);
Texture2D g_Input : register(t1);
SamplerState g_Linear : register(s0);

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = float4(input.Position.xy, 0.0, 1.0);
    output.FarCorner = float3(0, 0, 0);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    static const float weights[11] = { 0.05, 0.05, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.05, 0.05 };
    float2 step = g_Horizontal ? float2(g_TexelWidth, 0.0) : float2(0.0, g_TexelHeight);
    float4 centre = g_NormalDepth.SampleLevel(g_Linear, input.TexCoord, 0);
    float4 colour = weights[5] * g_Input.SampleLevel(g_Linear, input.TexCoord, 0);
    float total = weights[5];
    [unroll] for (int i = -5; i <= 5; i++)
    {
        if (i == 0)
        {
            continue;
        }
        float2 uv = input.TexCoord + i * step;
        float4 neighbour = g_NormalDepth.SampleLevel(g_Linear, uv, 0);
        if (dot(neighbour.xyz, centre.xyz) >= 0.8 && abs(neighbour.w - centre.w) <= 0.2 * g_FarPlane)
        {
            colour += weights[i + 5] * g_Input.SampleLevel(g_Linear, uv, 0);
            total += weights[i + 5];
        }
    }
    return colour / total;
}
