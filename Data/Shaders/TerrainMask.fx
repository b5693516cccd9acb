// The terrain's grid overlay (vertex type XYZNTUV, one quad of its own per cell). By the
// grid display mode of the engine root (GridMode):
//   0  the placement grid: the cell borders around the building being placed, whose place
//      (xyz) and yaw (w) the terrain hands over in the first shader vector; nothing
//      farther than 24 units is drawn;
//   1  the grid over the whole ground (4, the map editor's grid, alike);
//   2  the grid with each cell tinted by its soil fertility (the tile word's bits 8-10);
//   3  the grid with each cell tinted by its ores (the second ground level, bits 11-13).
// The chunk's tile words come in register t13, as for the ground.
#include "qdl_mesh_constants.fxh"

Texture2D<int> ChunkTiles : register(t13);

static const int TILE_FERTILITY_LOW  = 0x100;
static const int TILE_FERTILITY_MID  = 0x200;
static const int TILE_FERTILITY_HIGH = 0x400;
static const int TILE_ORE_LOW        = 0x800;
static const int TILE_ORE_MID        = 0x1000;
static const int TILE_ORE_HIGH       = 0x2000;

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position      : SV_POSITION;
    float2 Cell          : TEXCOORD0;
    float3 WorldPosition : TEXCOORD1;
    float2 ChunkCell     : TEXCOORD2;      // chunk-local, 0 to 128 over the chunk
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), World);
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Cell = input.TexCoord;
    output.WorldPosition = world.xyz;
    output.ChunkCell = input.Position.xz + 64.0;
    return output;
}

// The tint of a cell in the fertility (2) and ore (3) modes; alpha 0 for none.
float4 CellTint(int word, int mode)
{
    if (mode == 2) {
        if (word & TILE_FERTILITY_HIGH) return float4(0.10, 0.85, 0.10, 0.55);
        if (word & TILE_FERTILITY_MID)  return float4(0.55, 0.85, 0.10, 0.45);
        if (word & TILE_FERTILITY_LOW)  return float4(0.90, 0.80, 0.20, 0.35);
        return float4(0.75, 0.20, 0.10, 0.25);
    }
    if (word & TILE_ORE_HIGH) return float4(0.20, 0.35, 1.00, 0.60);
    if (word & TILE_ORE_MID)  return float4(0.40, 0.55, 0.95, 0.45);
    if (word & TILE_ORE_LOW)  return float4(0.65, 0.75, 0.95, 0.35);
    return float4(0.0, 0.0, 0.0, 0.0);
}

float4 PS(PS_INPUT input) : SV_Target
{
    float2 edge = min(input.Cell, 1.0 - input.Cell);
    float line = 1.0 - smoothstep(0.02, 0.06, min(edge.x, edge.y));
    if (GridMode <= 0) {
        float distance = length(input.WorldPosition.xz - ShaderVectors[0].xz);
        float fade = saturate(1.0 - distance / 24.0);
        float alpha = fade * line * ObjectColour.a;
        clip(alpha - 0.01);
        return float4(ObjectColour.rgb, alpha);
    }
    float4 colour = float4(ObjectColour.rgb, line * ObjectColour.a);
    if (GridMode == 2 || GridMode == 3) {
        int2 cell = clamp((int2)floor(input.ChunkCell), int2(0, 0), int2(127, 127));
        int word = ChunkTiles.Load(int3(cell.x + 1, cell.y + 1, 0));
        float4 tint = CellTint(word, GridMode);
        // The cell filled with its tint, the border line drawn over it.
        colour = float4(lerp(tint.rgb, ObjectColour.rgb, line), max(tint.a, line * ObjectColour.a));
    }
    clip(colour.a - 0.01);
    return colour;
}
