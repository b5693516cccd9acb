// Stamps a brush texture into a lookup texture, weighted by the vertex colour (blended by the caller).
// Vertex type XYZRGBAUV: position in clip space, colour, texture coordinate.

Texture2D SourceTexture : register(t0);
SamplerState PointSampler : register(s0);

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
    output.Position = float4(input.Position, 1.0);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 stamp = SourceTexture.Sample(PointSampler, input.TexCoord);
    return float4(stamp.rgb * input.Color.rgb, stamp.a * input.Color.a);
}
