// Copies a region of one lookup texture into another, texel for texel.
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
    return SourceTexture.Sample(PointSampler, input.TexCoord) * input.Color;
}
