// Drawn in place of any shader whose file does not compile: the surface shows a loud
// magenta with stripes across the screen so that the broken material is found at once.
// Vertex type XYZNTUV: position, normal, tangent, texture coordinate.

cbuffer ErrorObjectConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
};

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
    float3 Normal   : NORMAL;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Normal = input.Normal;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float stripe = frac((input.Position.x + input.Position.y) / 16.0) < 0.5 ? 1.0 : 0.6;
    return float4(stripe, 0.0, stripe, 1.0);
}
