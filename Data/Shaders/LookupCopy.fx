// Copies a texture rectangle into a render target: positions come in target pixels and
// the texel is tinted by the vertex colour. With a white colour and blending off the
// destination receives the source exactly. Vertex type XYZRGBAUV.

cbuffer LookupConstants : register(b0)
{
    float4x4 g_Identity;
    float2   g_TargetSize;
    float2   g_Unused;
};

Texture2D    g_Source : register(t0);
SamplerState g_Linear : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 pixel = mul(float4(input.Position, 1.0), g_Identity);
    output.Position = float4(pixel.x / g_TargetSize.x * 2.0 - 1.0, 1.0 - pixel.y / g_TargetSize.y * 2.0, 0.0, 1.0);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    return g_Source.Sample(g_Linear, input.TexCoord) * input.Color;
}
