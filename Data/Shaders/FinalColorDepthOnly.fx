// The scene depth as grey (a developer view of the composite).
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

Texture2D g_Depth : register(t5);
SamplerState g_Point : register(s1);

float4 PS(PS_INPUT input) : SV_Target
{
    float depth = g_Depth.Sample(g_Point, input.TexCoord).r;
    float grey = saturate(depth / 1000.0);
    return float4(grey, grey, grey, 1.0);
}
