// Developer view: the final image under the light culling's tiles. Each tile is tinted by
// the number of point lights listed for it (none: darkened blue, more: towards red), with
// a line at the tile edges. The grid is the culling's own, stretched over the back buffer.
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
Buffer<uint> TileLightIndices : register(t20);
Texture2D<uint2> TileLightGrid : register(t21);

float4 PS(PS_INPUT input) : SV_Target
{
    float3 colour = g_Final.Sample(g_Linear, input.TexCoord).rgb;
    uint columns, rows;
    TileLightGrid.GetDimensions(columns, rows);
    float2 place = input.TexCoord * float2(columns, rows);
    uint count = 0;
    if (columns > 0 && rows > 0)
        count = TileLightGrid.Load(int3(min((uint2)place, uint2(columns - 1, rows - 1)), 0)).y;
    float heat = saturate(count / 8.0);
    float3 tint = count > 0 ? lerp(float3(1.0, 0.85, 0.1), float3(1.0, 0.1, 0.0), heat) : float3(0.1, 0.2, 0.6);
    float3 shown = lerp(colour, tint, count > 0 ? 0.5 : 0.3);
    float2 cell = frac(place);
    float edge = (cell.x < 0.06 || cell.y < 0.06) ? 0.6 : 1.0;
    return float4(shown * edge, 1.0);
}
