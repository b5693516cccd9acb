// The editor's terrain height brush.

#include "QE_IngameEditorHeightBrush.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QE_IngameEditorPaintBrush.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <windows.h>
#include <algorithm>
#include <cmath>

namespace {

// Changes the terrain's height codes around the mouse and brings the affected chunks up to date.
// UpdateTerrainHeightBrush runs the frame: wheel, picking, then on a click the dab into the shared
// DataMap, the rebuild of the touched chunks and last the seams between chunks. A height lives in
// the low 16 bits of a map word, with code 1092 as height 0. The order matters, since the rebuild
// reads the codes the dab has just written.
const float   LOWEST_HEIGHT = -9.5f;
const int32_t ZERO_CODE = 1092;

// Brings a column or row onto the map, so neighbours beyond the edge read as the border cell.
int32_t Clamp(int32_t v)
{
    return v < 0 ? 0 : v > TERRAIN_MAP_SIDE - 1 ? TERRAIN_MAP_SIDE - 1 : v;
}

float HeightAt(const int32_t* cells, int32_t x, int32_t y)
{
    return TerrainHeightOfWord(cells[Clamp(y) * TERRAIN_MAP_SIDE + Clamp(x)]);
}

} // namespace

// Falls off linearly from 1 at the centre to 0 at the radius and beyond: with radius 4, distance 1
// gives 0.75 and distance 6 gives 0. The radius must not be 0; ApplyTerrainHeightBrush checks this
// beforehand.
float TerrainDabWeight(float distance, float radius)
{
    return std::fabs(1.0f - (std::min)(radius, distance) / radius);
}

// Truncates to a whole code: height 1 gives 1206.947 and so 1206. Height -9.5 lands on code 0, and
// heights from about 560.6 up stay at 65535.
int32_t TerrainCodeOfHeight(float height)
{
    const float code = height * 114.947365f + 1092.0f;
    if (!(code > 0.0f)) {
        return 0;                              // below the range, or not a number
    }
    return code >= 65535.0f ? 65535 : (int32_t)code;
}

// Changes the cells in place and returns how many got a new code, or -1 for a radius that is zero,
// negative or NaN. When several modes are set, level goes before smooth and smooth before height;
// with none set, the whole square goes to height 0 whatever the weight.
int32_t ApplyTerrainHeightBrush(int32_t* cells, int32_t cx, int32_t cy, const TerrainDab& dab)
{
    if (!(dab.Radius > 0.0f)) {
        LogMessage(L"Error! ApplyTerrainHeightBrush: radius %0.2f", (double)dab.Radius);
        return -1;
    }
    const float r = dab.Radius;
    // Rounded up so that a fractional radius keeps its rim: 2.5 walks a square of 7 by 7 cells.
    // Its corners lie beyond the radius and get weight 0.
    const int32_t big = (int32_t)std::ceil(r);
    const float s = dab.Strength;
    int32_t changed = 0;
    for (int32_t i = -big; i <= big; i++) {
        for (int32_t j = -big; j <= big; j++) {
            const int32_t x = Clamp(cx + j);
            const int32_t y = Clamp(cy + i);
            int32_t& cell = cells[y * TERRAIN_MAP_SIDE + x];
            const float h = TerrainHeightOfWord(cell);
            const float w = TerrainDabWeight(std::sqrt((float)(i * i + j * j)), r);
            float n = h;
            if (dab.LevelMode) {
                if (h > 0.0f) {
                    // Stops at 0 instead of crossing it: height 0.3 with a step of 0.5 becomes 0,
                    // not -0.2.
                    n = (std::max)(h - w * s, 0.0f);
                } else if (h < 0.0f) {
                    n = (std::min)(h + w * s, 0.0f);
                }
            } else if (dab.SmoothMode) {
                // The mean of the eight neighbours. Those visited earlier in this dab already have
                // their new heights.
                const float a = (HeightAt(cells, x, y + 1) + HeightAt(cells, x, y - 1) + HeightAt(cells, x + 1, y) +
                                 HeightAt(cells, x - 1, y) + HeightAt(cells, x - 1, y - 1) + HeightAt(cells, x - 1, y + 1) +
                                 HeightAt(cells, x + 1, y - 1) + HeightAt(cells, x + 1, y + 1)) * 0.125f;
                if (h < a) {
                    // The step ends at the mean, so a strong brush cannot overshoot and make the
                    // ground swing.
                    n = (std::min)(h + w * s, a);
                } else if (h > a) {
                    n = (std::max)(h - w * s, a);
                }
            } else if (dab.HeightMode) {
                const float sign = dab.Lower ? -1.0f : 1.0f;
                // Lowering ends at -9.5, the height of code 0, below which nothing can be stored.
                n = (std::max)(h + std::clamp(w, 0.0f, 1.0f) * sign * s, LOWEST_HEIGHT);
            } else {
                n = 0.0f;
            }
            if (n == h) {
                continue;                      // re-encoding an unchanged height may lose a code
            }
            int32_t code = n == 0.0f ? ZERO_CODE : TerrainCodeOfHeight(n);
            const int32_t old = cell & 0xFFFF;
            // The encoding truncates: a small change must not move the code the wrong way.
            if ((n > h && code < old) || (n < h && code > old)) {
                code = old;
            }
            // One code is about 0.0087 of height, so a smaller step can leave the code as it was;
            // such a cell is not counted.
            if (code != old) {
                // The upper 16 bits of the word are kept; only the height code is replaced.
                cell = (int32_t)(((uint32_t)cell & 0xFFFF0000u) | (uint32_t)code);
                changed++;
            }
        }
    }
    return changed;
}

// The same with a smallest radius of 2.
void AdjustBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius, float* strength)
{
    AdjustBrushByWheel(leftShift, rightShift, wheelDown, wheelUp, radius, 2.0f, strength);
}

void AdjustBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius, float minimumRadius,
                        float* strength)
{
    // The clamp applies whenever the key is held, even without a wheel move. One notch down takes
    // a tenth off: 20 becomes 18.
    if (leftShift) {
        if (wheelDown) {
            *radius = *radius - *radius * 0.1f;
        }
        if (wheelUp) {
            *radius = *radius * 2.1f;
        }
        *radius = std::clamp(*radius, minimumRadius, 128.0f);
    }
    if (rightShift) {
        if (wheelDown) {
            *strength -= 0.05f;
        }
        if (wheelUp) {
            *strength += 0.05f;
        }
        *strength = std::clamp(*strength, 0.05f, 1.0f);
    }
}

void RebuildTerrainChunkMeshes(const TerrainChunkIndex* chunks, int32_t count)
{
    CMorvane_Terrain* terrain = GetTerrain();
    for (int32_t n = 0; n < count; n++) {
        // The list may name chunks beyond the 8 by 8 grid; they are skipped.
        if (chunks[n].Column < 0 || chunks[n].Column > 7 || chunks[n].Row < 0 || chunks[n].Row > 7) {
            continue;
        }
        TerrainChunk* chunk = terrain->GetTerrainChunk(chunks[n], 25 + (n < 8 ? n : 7));
        if (!chunk) {
            continue;
        }
        terrain->ComputeChunkGround(chunk, false, true, true);
        // Runs to 128 inclusive, 129 vertices a side, so the far edge is marked too.
        for (int32_t j = 0; j <= 128; j++) {
            for (int32_t k = 0; k <= 128; k++) {
                const int32_t code = terrain->GetDataMapWordAtVertex(chunk, j, k) & 0xFFFF;
                // Bit 6 marks ground below height 0 and bit 7 ground above it; at exactly code
                // 1092 both are cleared. They must be set before UploadTileFlags below.
                SetCellObjectBit(chunk, k, j, 6, code < ZERO_CODE ? 1 : 0);
                SetCellObjectBit(chunk, k, j, 7, code > ZERO_CODE ? 1 : 0);
            }
        }
        terrain->ComputeChunkNormals(chunk);
        terrain->UploadTileFlags(chunk);
        // Chunks are numbered row by row, eight to a row: row 2, column 3 is mesh 19.
        const int32_t index = chunk->Row * 8 + chunk->Column;
        if (QE_Mesh* mask = GetChunkMesh(terrain->MaskModel, index)) {
            mask->MeshVertexBuffer.FinishVertexBuffer();
        }
    }
}

// Call it after the touched chunks are rebuilt. It finishes the buffers of the whole terrain, not
// just the touched chunks.
void StitchTerrainSeamNormals()
{
    CMorvane_Terrain* terrain = GetTerrain();
    terrain->JoinChunkSeams();
    for (int32_t c = 0; c < terrain->RowCount; c++) {
        for (int32_t e = 0; e < terrain->ChunksPerRow; e++) {
            if (QE_Mesh* mesh = GetChunkMesh(terrain->TerrainModel, 8 * c + e)) {
                mesh->MeshVertexBuffer.FinishVertexBuffer();
                mesh->ComputeBounds();   // of the heights the brush wrote
            }
        }
    }
}

void UpdateTerrainHeightBrush()
{
    InGameEditorState& editor = InGameEditor;
    if (!editor.TexturePaintMode && !editor.TerrainBrushOn) {
        return;
    }
    AdjustBrushByWheel(IsKeyDown(VK_LSHIFT), IsKeyDown(VK_RSHIFT), Input.Cursor.wheelDown != 0,
                       Input.Cursor.wheelUp != 0, &editor.TerrainBrushRadius, &editor.TerrainBrushStrength);
    if (editor.TexturePaintMode) {
        ApplyTerrainTexturePaint();            // in place of the height dab
        return;
    }
    if (!editor.TerrainBrushOn) {
        return;
    }
    qeFloat3 point;
    TerrainChunk* chunk = nullptr;
    bool hit = false;
    if (!PickTerrainPoint(&point, &chunk, &hit)) {
        return;
    }
    editor.TerrainBrushPosition = point;
    // Set before the click test, so the decal follows the mouse without a dab too.
    GameGlobal.BrushDecal = qeFloat4(point.x, point.y, point.z, editor.TerrainBrushRadius);
    const bool pressed = Input.Cursor.leftPressed != 0;
    // In height mode left Alt starts a dab without Ctrl, and it also makes the dab lower the
    // ground.
    const bool dab = pressed && (IsKeyDown(VK_LCONTROL) || (editor.TerrainHeightMode && IsKeyDown(VK_LMENU)));
    // A dab where the ray missed the ground's mesh would change cells whose meshes are
    // not rebuilt: none is made.
    if (!dab || !hit) {
        return;
    }
    TerrainChunkIndex chunks[BRUSH_CHUNKS_MAX];
    const int32_t count = CollectBrushChunks(point, editor.TerrainBrushRadius, *chunk, chunks);
    // World position to map cell: 10.4 past X0 gives p = 11, in column 2 map column 267. Map rows
    // run against z: 10.4 past Z0 gives q = 11, in row 1 map row 128 + 127 - 11 = 244.
    const int32_t p = (int32_t)(point.x - chunk->X0) + 1;
    const int32_t q = (int32_t)(point.z - chunk->Z0) + 1;
    TerrainDab settings;
    settings.Radius = editor.TerrainBrushRadius;
    settings.Strength = editor.TerrainBrushStrength;
    settings.LevelMode = editor.TerrainLevelMode;
    settings.SmoothMode = editor.TerrainSmoothMode;
    settings.HeightMode = editor.TerrainHeightMode;
    settings.Lower = IsKeyDown(VK_LMENU);
    const int32_t changed = ApplyTerrainHeightBrush(GetTerrain()->DataMap, 128 * chunk->Column + p,
                                                    128 * chunk->Row + 127 - q, settings);
    LogMessage(L"Terrain brush: %d cells changed at %0.2f %0.2f", changed, (double)point.x, (double)point.z);
    RebuildTerrainChunkMeshes(chunks, count);
    StitchTerrainSeamNormals();
}
