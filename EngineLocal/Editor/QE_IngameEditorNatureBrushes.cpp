// The editor's nature brushes: deposits, lairs, soil and ore quantities, tree and plant scatter.

#include "QE_IngameEditorNatureBrushes.h"
#include "QE_IngameEditorHeightBrush.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_Lairs.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Turns the mouse pick, the left button and the held keys into edits of the map's natural objects
// and ground quantities. The frame step runs the switched-on brushes in a fixed order; left Ctrl
// applies a brush, and left Alt removes objects in all but the quantity brush. Deposits and lairs
// exist both as world objects and as bits in the map cell's word, and quantities both in that word
// and in the chunk's tile flags, so an edit has to write both sides. Placement draws on rand(), so
// the order of the rolls decides the result.
const float DEPOSIT_SPACING = 0.6f;
const float LAIR_REMOVE_DISTANCE = 5.0f;
const int32_t DEER_HABITAT = 3;

int32_t ClampCell(int32_t v)
{
    return v < 0 ? 0 : v > TERRAIN_MAP_SIDE - 1 ? TERRAIN_MAP_SIDE - 1 : v;
}

int32_t* CellWord(const MapCellIndex& cell)
{
    return GetTerrain()->GetDataMapWord(cell.X, cell.Y);
}

// On the ground plane: deposits, lairs and plants keep y 0 (or their own ground height)
// while the pick's point lies at the ground's height, so the height is left out.
float PlaneDistance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Click()
{
    return Input.Cursor.leftPressed != 0;
}

void SetBit(int32_t* word, int32_t bit, bool on)
{
    const uint32_t mask = 1u << (uint32_t)bit;
    *word = (int32_t)(on ? ((uint32_t)*word | mask) : ((uint32_t)*word & ~mask));
}

// Step 1: stone and metal deposits.
void UpdateDepositBrush()
{
    qeFloat3 hit;
    TerrainChunk* chunk = nullptr;
    bool onMesh = false;
    if (!PickTerrainPoint(&hit, &chunk, &onMesh) || !chunk || !Click()) {
        return;
    }
    // Any StoneKind other than 1 counts as 0, here and for the placed stones below, so the bit
    // written is 16 or 17.
    const int32_t kind = InGameEditor.StoneKind == 1 ? 1 : 0;
    int32_t* word = CellWord(GetCellOfPoint(hit, *chunk));
    CContainer<CMVOrvaneStone>* stones = CityStones.Stones;
    if (IsKeyDown(VK_LCONTROL)) {
        if (stones) {
            for (uint32_t i = 0; i < stones->ElementNum(); i++) {
                if (PlaneDistance((*stones)[i]->Position, hit) < DEPOSIT_SPACING) {
                    return;                    // a deposit of either kind is too near
                }
            }
        }
        // Snaps to the middle of a cell: x 12.3 gives 13 - 0.5 = 12.5.
        const qeFloat3 at(std::ceil(hit.x) - 0.5f, 0.0f, std::ceil(hit.z) - 0.5f);
        // The bit is set only once the stone exists, so a failed creation leaves no mark on the
        // map.
        if (CreateCityStone(kind, at, qeFloat3(0.0f, RollBrushYaw(), 0.0f))) {
            SetBit(word, MAP_CELL_DEPOSIT_BIT + kind, true);
        }
        return;
    }
    if (IsKeyDown(VK_LMENU) && stones) {
        for (uint32_t i = 0; i < stones->ElementNum(); i++) {
            CMVOrvaneStone* stone = (*stones)[i];
            // A deposit already handed to the removal is gone for the brush.
            if (!stone->RemovalFlag && (stone->StoneKind == 1 ? 1 : 0) == kind &&
                PlaneDistance(stone->Position, hit) < DEPOSIT_SPACING) {
                GameGlobal.World.RemoveObject(stone, 0.0f);
                SetBit(word, MAP_CELL_DEPOSIT_BIT + kind, false);
                return;                        // one per click
            }
        }
    }
}

void AttachNewAnimal(CMVOrvaneLair* lair, int32_t kind, const qeFloat3& at, uint8_t flag)
{
    if (CMVOrvaneWildAnimal* animal = CreateWildAnimal(kind, at, qeFloat3(0, 0, 0), flag)) {
        BindWildAnimalToLair(animal, lair);
    }
}

// Step 2: lairs with their animals.
void UpdateLairBrush()
{
    qeFloat3 at;
    TerrainChunk* chunk = nullptr;
    if (!PickTerrainUnderMouse(&at, &chunk) || !chunk || !Click()) {
        return;
    }
    const int32_t kind = InGameEditor.LairKind;
    if (IsKeyDown(VK_LCONTROL) && kind >= 0 && kind <= DEER_HABITAT) {
        CMVOrvaneLair* lair = CreateLair(kind, at, qeFloat3(0, 0, 0), chunk, true);
        if (!lair) {
            LogMessage(L"Error! Editor lair brush: no lair of kind %d at %0.2f %0.2f", kind, (double)at.x, (double)at.z);
            return;
        }
        // Kind 3 gets four animals with the flag alternating 1, 0, 1, 0, and the stored count must
        // match that loop. The other kinds get one animal with flag 0.
        if (kind == DEER_HABITAT) {
            lair->SideFileAnimalCount = 4;
            for (int32_t n = 0; n < 4; n++) {
                AttachNewAnimal(lair, kind, at, (uint8_t)(n % 2 == 0 ? 1 : 0));
            }
        } else {
            AttachNewAnimal(lair, kind, at, 0);
        }
        // Kinds 0, 1 and 2 take bits 21, 22 and 23. Kind 3 is mapped to 2, so it shares bit 23
        // with kind 2 and the cell word alone cannot tell them apart.
        SetBit(CellWord(GetCellOfPoint(at, *chunk)), 21 + (kind == DEER_HABITAT ? 2 : kind), true);
    }
    if (IsKeyDown(VK_LMENU) && NatureLists.Lairs) {
        CContainer<CMVOrvaneLair>& lairs = *NatureLists.Lairs;
        CMorvane_Terrain* terrain = GetTerrain();
        // One click removes every lair nearer than 5 units, whatever kind is selected.
        for (uint32_t i = 0; i < lairs.ElementNum(); i++) {
            CMVOrvaneLair* lair = lairs[i];
            if (PlaneDistance(lair->Position, at) >= LAIR_REMOVE_DISTANCE) {
                continue;
            }
            // The animals go first, while the lair's list is still at hand. Counting down keeps
            // the remaining indices valid even if a removal shortens the list.
            for (int32_t a = (int32_t)lair->WildAnimals.ElementNum() - 1; a >= 0; a--) {
                GameGlobal.World.RemoveObject(lair->WildAnimals[(uint32_t)a], 0.0f);
            }
            GameGlobal.World.RemoveObject(lair, 0.0f);
            // The cell comes from the lair's own position, since a click almost 5 units away can
            // fall in another cell or chunk.
            const TerrainChunkIndex index = terrain->GetChunkAtPosition(lair->Position);
            if (TerrainChunk* own = terrain->GetTerrainChunk(index, 2)) {
                int32_t* word = CellWord(GetCellOfPoint(lair->Position, *own));
                *word = (int32_t)((uint32_t)*word & ~(uint32_t)MAP_CELL_LAIR_BITS);
            }
        }
    }
}

// Step 3: the soil-fertility and ore quantity brushes.
void UpdateQuantityBrush()
{
    InGameEditorState& editor = InGameEditor;
    qeFloat3 hit;
    TerrainChunk* chunk = nullptr;
    bool onMesh = false;
    if (!PickTerrainPoint(&hit, &chunk, &onMesh) || !chunk) {
        return;
    }
    // Set before the click test, so the brush sphere follows the mouse while nothing is being
    // painted.
    editor.ResourceBrushPosition = hit;
    if (Click() && onMesh && IsKeyDown(VK_LCONTROL)) {
        CMorvane_Terrain* terrain = GetTerrain();
        TerrainChunkIndex chunks[BRUSH_CHUNKS_MAX];
        const int32_t count = CollectBrushChunks(hit, editor.QuantityBrushRadius, *chunk, chunks);
        const int32_t hx = (int32_t)hit.x;
        const int32_t hz = (int32_t)hit.z;
        for (int32_t n = 0; n < count; n++) {
            TerrainChunk* k = terrain->GetTerrainChunk(chunks[n], 25 + n);
            if (!k) {
                continue;
            }
            // Both loops include 128, so a chunk also writes the samples on its far edge: i 128 is
            // the map column where the next chunk has i 0. Each chunk's own tile flags thus
            // receive the shared edge.
            for (int32_t i = 0; i <= 128; i++) {
                for (int32_t j = 0; j <= 128; j++) {
                    const float dx = (float)(hx - (int32_t)(k->X0 + (float)i));
                    const float dz = (float)(hz - (int32_t)(k->Z0 + (float)j));
                    if (std::sqrt(dx * dx + dz * dz) >= editor.QuantityBrushRadius) {
                        continue;
                    }
                    const int32_t x = ClampCell(k->Column * 128 + i);
                    // Map rows run against j: in chunk row 2, j 0 is cell row 383 and j 127 is
                    // 256, while j 128 reaches 255 in the neighbouring chunk row. The clamp holds
                    // such samples inside the map at its border.
                    const int32_t y = ClampCell(k->Row * 128 - j + 127);
                    // Soil wins when both switches are on.
                    ApplyQuantityToCell(terrain->GetDataMapWord(x, y), &k->TileFlags[j][i], editor.SoilBrushOn != 0,
                                        editor.ResourceQuantity);
                }
            }
            terrain->UploadTileFlags(k);
        }
    }
    if (IsKeyDown(VK_LSHIFT)) {
        // This brush has no strength to step, so right Shift is passed as false and the strength
        // goes to a dummy.
        float unused = 1.0f;
        AdjustNatureBrushByWheel(true, false, Input.Cursor.wheelDown != 0, Input.Cursor.wheelUp != 0,
                                 &editor.QuantityBrushRadius, 2.0f, &unused);
    }
}

// Step 4: trees and forest plants.
void UpdateScatterBrush()
{
    InGameEditorState& editor = InGameEditor;
    qeFloat3 hit;
    TerrainChunk* chunk = nullptr;
    bool onMesh = false;
    if (!PickTerrainPoint(&hit, &chunk, &onMesh)) {
        return;
    }
    editor.ResourceBrushPosition = hit;
    CMorvane_Terrain* terrain = GetTerrain();
    if (Click() && IsKeyDown(VK_LCONTROL)) {
        const int32_t n = ScatterCount(editor.ScatterDensity, editor.ScatterRadius);
        qeFloat3 brush = editor.ResourceBrushPosition;
        if (editor.ScatterMode == 1) {
            brush.y = 0.0f;
        }
        int32_t made = 0;
        for (int32_t o = 0; o < n; o++) {
            // A single object skips the random offset and lands in the brush point's own cell.
            const qeFloat3 at = ScatterPoint(brush, editor.ScatterRadius, n > 1);
            // Looked up for each point, because the brush can reach across a chunk border.
            TerrainChunk* under = terrain->GetTerrainChunk(terrain->GetChunkAtPosition(at), 2);
            if (editor.ScatterMode == 1) {
                // The unsigned cast turns a negative row into a huge one, so one test covers both
                // ends of the list.
                if ((uint32_t)editor.TreeSortRow >= editor.TreeTemplates.ElementNum()) {
                    LogMessage(L"Error! Editor scatter: no tree template at row %d", editor.TreeSortRow);
                    return;
                }
                const int32_t sort = *editor.TreeTemplates[(uint32_t)editor.TreeSortRow];
                // Growth is rolled before the yaw; swapping the two would change the trees that a
                // given rand() sequence yields.
                const TreeGrowthRoll growth = RollTreeGrowth();
                const float yaw = RollBrushYaw();
                made += CreateCityTree(sort, at, qeFloat3(0, yaw, 0), growth.Age, under, true, false, growth.MaxAge) ? 1 : 0;
            } else if (editor.ScatterMode == 2 && NatureLists.ForestPlants) {
                const float yaw = RollBrushYaw();
                CMVOrvaneForestPlant* plant = NatureLists.ForestPlants->Add(new CMVOrvaneForestPlant);
                CreateCityForestPlant(plant, (int32_t)editor.PlantSort, at, qeFloat3(0, yaw, 0), 1);
                BindForestPlantToChunk(plant, under);
                made++;
            }
        }
        LogMessage(L"Editor scatter: %d of %d made at %0.2f %0.2f", made, n, (double)brush.x, (double)brush.z);
    }
    if (Click() && IsKeyDown(VK_LMENU)) {
        const qeFloat3 brush = editor.ResourceBrushPosition;
        if (editor.ScatterMode == 1 && CityTrees.Trees) {
            for (uint32_t i = 0; i < CityTrees.Trees->ElementNum(); i++) {
                CMVOrvaneTree* tree = (*CityTrees.Trees)[i];
                if (PlaneDistance(qeFloat3(tree->Position.x, 0, tree->Position.z), brush) < editor.ScatterRadius) {
                    GameGlobal.World.RemoveObject(tree, 0.0f);
                }
            }
        } else if (editor.ScatterMode == 2 && NatureLists.ForestPlants) {
            for (uint32_t i = 0; i < NatureLists.ForestPlants->ElementNum(); i++) {
                CMVOrvaneForestPlant* plant = (*NatureLists.ForestPlants)[i];
                if (PlaneDistance(plant->Position, brush) < editor.ScatterRadius) {
                    GameGlobal.World.RemoveObject(plant, 0.0f);
                }
            }
        }
    }
    AdjustNatureBrushByWheel(IsKeyDown(VK_LSHIFT), IsKeyDown(VK_RSHIFT), Input.Cursor.wheelDown != 0,
                             Input.Cursor.wheelUp != 0, &editor.ScatterRadius, 0.5f, &editor.ScatterDensity);
}

} // namespace

int32_t QuantityLevelNibble(int32_t quantity)
{
    static const int32_t levels[4] = { 0, 1, 4, 8 };
    return quantity >= 0 && quantity <= 3 ? levels[quantity] : 0;
}

void ApplyQuantityToCell(int32_t* cell, int32_t* tileWord, bool soil, int32_t quantity)
{
    // Clears the old field before writing, so at most one of the three tile bits is set. Ore at
    // quantity 2 sets tile bit 12 and puts 4 into cell bits 24 to 27; quantity 0 leaves both
    // fields empty.
    const int32_t firstBit = soil ? 8 : 11;
    uint32_t tile = (uint32_t)*tileWord & ~(7u << (uint32_t)firstBit);
    if (quantity >= 1 && quantity <= 3) {
        tile |= 1u << (uint32_t)(firstBit + quantity - 1);
    }
    *tileWord = (int32_t)tile;
    const uint32_t shift = (uint32_t)(soil ? MAP_CELL_SOIL_SHIFT : MAP_CELL_ORE_SHIFT);
    // Computed unsigned because soil at quantity 3 puts 8 into bits 28 to 31, which sets the sign
    // bit of the stored word.
    const uint32_t word = ((uint32_t)*cell & ~(0xFu << shift)) | ((uint32_t)QuantityLevelNibble(quantity) << shift);
    *cell = (int32_t)word;
}

int32_t ScatterCount(float density, float radius)
{
    // The factor is a quarter of pi, and the count grows with the square of the radius. Density
    // 0.5 at radius 10 gives 39.27, cut to 39; density 0.05 at radius 2 gives 0.157, which is
    // raised to 1.
    const int32_t n = (int32_t)(density * radius * radius * 0.7853982f);
    return n < 1 ? 1 : n;
}

qeFloat3 ScatterPoint(const qeFloat3& brush, float radius, bool offset)
{
    qeFloat3 p = brush;
    if (offset) {
        const int32_t r = rand() % 101;
        // Picks one of five rings, each a fifth of the radius wide. The outermost takes 50 of the
        // 101 rolls and the innermost 3, which keeps objects from crowding the centre.
        const float inner = r <= 2 ? 0.0f : r <= 10 ? 0.2f : r <= 25 ? 0.4f : r <= 50 ? 0.6f : 0.8f;
        const float outer = inner + 0.2f;
        auto roll = []() { return (float)(rand() % 1000) * 0.001f * 2.0f - 1.0f; };
        float x = roll();
        float z = roll();
        // A direction of zero length would divide by zero below. After a second double zero, x is
        // forced to 0.1, so the length cannot be zero.
        if (x == 0.0f && z == 0.0f) {
            x = roll();
            z = roll();
            if (x == 0.0f && z == 0.0f) {
                x = 0.1f;
                z = roll();
            }
        }
        const float length = std::sqrt(x * x + z * z);
        x /= length;
        z /= length;
        // In the ring from 0.6 to 0.8, a roll of 500 with radius 10 gives 0.7 x 10 = 7 units from
        // the brush point.
        const float along = (inner + (float)(rand() % 1000) * (outer - inner) * 0.001f) * radius;
        p.x += x * along;
        p.z += z * along;
    }
    // The snap can shift a point by up to half a cell on each axis, so it may end slightly outside
    // the radius, and two points can share a cell.
    p.x = std::ceil(p.x) - 0.5f;
    p.z = std::ceil(p.z) - 0.5f;
    return p;
}

TreeGrowthRoll RollTreeGrowth()
{
    TreeGrowthRoll g;
    // Of 101 rolls, 4 give an age of 96 to 108, 8 give 1 to 24, 38 give 36 to 60 and 51 give 60 to
    // 84.
    const int32_t r = rand() % 101;
    if (r <= 3) {
        g.Age = 96 + rand() % 13;
    } else if (r <= 11) {
        g.Age = 1 + rand() % 24;
    } else if (r <= 49) {
        g.Age = 36 + rand() % 25;
    } else {
        g.Age = 60 + rand() % 25;
    }
    // Either 156 to 180 (20 rolls of 101) or 240 to 300, so the maximum age is above the highest
    // starting age of 108.
    g.MaxAge = rand() % 101 < 20 ? 156 + rand() % 25 : 240 + rand() % 61;
    return g;
}

float RollBrushYaw()
{
    // The largest value is 999 x 0.0062 = 6.19, just short of a full turn in radians.
    return (float)(rand() % 1000) * 0.0062f;
}

void AdjustNatureBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius,
                              float minimumRadius, float* density)
{
    AdjustBrushByWheel(leftShift, rightShift, wheelDown, wheelUp, radius, minimumRadius, density);
}

void UpdateEditorNatureBrushes()
{
    // The switches are independent and a click is not used up, so one click can drive several
    // brushes in the same frame. The quantity and scatter steps both write ResourceBrushPosition,
    // and scatter, running last, has the final say.
    InGameEditorState& editor = InGameEditor;
    if (editor.StoneBrushOn) {
        UpdateDepositBrush();
    }
    if (editor.LairBrushOn) {
        UpdateLairBrush();
    }
    if (editor.SoilBrushOn || editor.OreBrushOn) {
        UpdateQuantityBrush();
    }
    if (editor.ScatterMode != 0) {
        UpdateScatterBrush();
    }
}
