// The editor's terrain texture paint brush.

#include "QE_IngameEditorPaintBrush.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_TextureList.h"

#include <windows.h>
#include <cmath>

namespace {

// Picks the terrain under the mouse, moves the brush circle there and, on a left press with left
// Ctrl, stamps a brush shape into the blend maps. ApplyTerrainTexturePaint drives this: the picked
// point becomes a rectangle in map texels, and PaintTerrainBlendMaps turns the chosen layer into
// target weights for StampTerrainMask. The shape textures are loaded on the first request and kept
// in BrushShapes for later stamps.
const int32_t BRUSH_SHAPE_TABLE = 83;
const int32_t BRUSH_SHAPE_LIMIT = 32;
const float   BRUSH_TEXTURE_SIDE = 128.0f;

// Ids is not initialised, so only the entries below Count may be read.
struct BrushShapeTextures {
    bool    Loaded = false;
    int32_t Count = 0;
    int32_t Ids[BRUSH_SHAPE_LIMIT];
};
BrushShapeTextures BrushShapes;

void LoadBrushShapeTextures()
{
    // Set before the rows are read, so the table is loaded once even when it has no rows.
    BrushShapes.Loaded = true;
    BrushShapes.Count = 0;
    const int32_t rows = GetBaseRowCount(BRUSH_SHAPE_TABLE);
    for (int32_t row = 0; row < rows && row < BRUSH_SHAPE_LIMIT; row++) {
        BrushShapes.Ids[BrushShapes.Count++] = LoadTexture(QueryFieldString(BRUSH_SHAPE_TABLE, row, 2), 0, 0);
    }
}

} // namespace

int32_t BrushShapeTexture(int32_t shape)
{
    if (!BrushShapes.Loaded) {
        LoadBrushShapeTextures();
    }
    // The -1 for a shape outside the loaded rows ends in PaintTerrainBlendMaps, which logs it and
    // stamps nothing.
    if (shape < 0 || shape >= BrushShapes.Count) {
        return -1;
    }
    return BrushShapes.Ids[shape];
}

bool PaintTerrainBlendMaps(int32_t textureId, const TargetRect& source, const TargetRect& destination,
                           const qeFloat2& offset, float rotation, const qeFloat4& colour, float strength,
                           int32_t layer)
{
    (void)rotation;
    if (layer < 0 || layer >= TERRAIN_PAINT_LAYERS) {
        LogMessage(L"Error! PaintTerrainBlendMaps: layer %d is not one of the %d ground textures", layer,
                   TERRAIN_PAINT_LAYERS);
        return false;
    }
    if (textureId < 0) {
        LogMessage(L"Error! PaintTerrainBlendMaps: no brush texture");
        return false;
    }
    // Blend_0 moves toward the stroke colour, Blend_1 toward its channel (parameter 2: 0
    // none, 1 red, 2 green); every other layer toward 0.
    const float channels[4] = { colour.x, colour.y, colour.z, colour.w };
    float first[4] = { 0, 0, 0, 0 };
    float second = 0.0f;
    // With a white colour, layer 1 gives first = {0, 1, 0, 0} and second = 0; layer 5 gives first
    // all 0 and second = 2.
    if (layer < 4) {
        first[layer] = channels[layer];
    } else {
        second = (float)(layer - 3);
    }
    const TargetRect moved = { destination.Left + offset.x, destination.Right + offset.x, destination.Top + offset.y,
                               destination.Bottom + offset.y };
    StampTerrainMask(textureId, source, moved, first, strength, second);
    return true;
}

// Cell (100, 200) with radius 8 gives u = 100 and v = 201, so the rectangle runs from 92 to 108
// across and from 193 to 209 down.
TargetRect TerrainPaintRectangle(const qeFloat3& hit, const TerrainChunk& k, float radius)
{
    const MapCellIndex cell = GetCellOfPoint(hit, k);
    // The shading reads texel (x + 576, 448 - z): the cell's column, and its row plus one
    // (cell rows start one short of the map's far edge).
    const float u = (float)cell.X;
    const float v = (float)cell.Y + 1.0f;
    return { u - radius, u + radius, v - radius, v + radius };
}

void ApplyTerrainTexturePaint()
{
    InGameEditorState& editor = InGameEditor;
    qeFloat3 point;
    TerrainChunk* chunk = nullptr;
    bool hit = false;
    if (!PickTerrainPoint(&point, &chunk, &hit) || !hit) {
        return;                                // the brush circle stays where it was
    }
    // Done before the click test, so the circle follows the mouse without a button held.
    editor.TerrainBrushPosition = point;
    GameGlobal.BrushDecal = qeFloat4(point.x, point.y, point.z, editor.TerrainBrushRadius);
    if (!Input.Cursor.leftPressed || !IsKeyDown(VK_LCONTROL)) {
        return;
    }
    const TargetRect destination = TerrainPaintRectangle(point, *chunk, editor.TerrainBrushRadius);
    const TargetRect source = { 0, BRUSH_TEXTURE_SIDE, 0, BRUSH_TEXTURE_SIDE };
    if (PaintTerrainBlendMaps(BrushShapeTexture(editor.TerrainBrushShape), source, destination, qeFloat2(0, 0), 0.0f,
                              qeFloat4(1, 1, 1, 1), editor.TerrainBrushStrength, editor.TerrainPaintLayer)) {
        LogMessage(L"Terrain paint: layer %d at %0.2f %0.2f", editor.TerrainPaintLayer, (double)point.x,
                   (double)point.z);
    }
}
