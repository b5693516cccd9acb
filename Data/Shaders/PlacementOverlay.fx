// The placement tools' ground markers (vertex type XYZNTUV): a plane of 128 x 128 tiles
// whose corner lies on the first cell of the placement grid, drawn just above the ground.
// Every tile shows its cell of the grid (pixel register 14, texel (i + 1, j + 1) for cell
// (i, j)): 1 free, 2 the land of a water building beyond its ground part, 3 its water
// part, 4 blocked, 0 nothing. The material's tiling is the plane's size in tiles; the first
// two lanes of the fourth shader vector, when above 0, cut the cells shown to that many
// columns and rows.
#include "qdl_mesh_constants.fxh"

Texture2D<int> PlacementGrid : register(t14);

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
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    // A few hundredths above the flat ground, so that the ground never shows through.
    output.Position = mul(float4(input.Position + float3(0.0, 0.03, 0.0), 1.0), WorldViewProjection);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    // u runs with x, v against z: cell (i, j) lies i tiles along x and j along z from the corner.
    float2 tiles = float2(input.TexCoord.x, 1.0 - input.TexCoord.y) * Tile;
    int2 cell = (int2)floor(tiles);
    float2 limit = ShaderVectors[3].xy;
    if (cell.x < 0 || cell.y < 0 || cell.x > 127 || cell.y > 127)
        discard;
    if ((limit.x > 0.0 && (float)cell.x >= limit.x) || (limit.y > 0.0 && (float)cell.y >= limit.y))
        discard;
    int value = PlacementGrid.Load(int3(cell.x + 1, cell.y + 1, 0));
    float4 colour;
    if (value == 1)
        colour = float4(0.15, 0.85, 0.2, 0.55);
    else if (value == 2)
        colour = float4(0.9, 0.8, 0.15, 0.55);
    else if (value == 3)
        colour = float4(0.15, 0.45, 0.95, 0.55);
    else if (value == 4)
        colour = float4(0.95, 0.12, 0.08, 0.6);
    else
        discard;
    // A darker line around each tile.
    float2 inCell = frac(tiles);
    float edge = min(min(inCell.x, 1.0 - inCell.x), min(inCell.y, 1.0 - inCell.y));
    if (edge < 0.05)
        colour = float4(colour.rgb * 0.6, 0.85);
    return colour;
}
