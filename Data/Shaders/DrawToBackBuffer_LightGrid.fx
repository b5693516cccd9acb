// Developer view: the final image darkened under a grid of the light tiles.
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

Texture2D g_Final : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float3 colour = g_Final.Sample(g_Linear, input.TexCoord).rgb;
    float2 cell = frac(input.Position.xy / 32.0);
    float line_mask = (cell.x < 0.03 || cell.y < 0.03) ? 0.5 : 1.0;
    return float4(colour * line_mask, 1.0);
}
