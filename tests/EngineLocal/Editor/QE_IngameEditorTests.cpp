/*
 * Checks the switch into and out of the in-game editor, the start values of the editor's state,
 * and the map arithmetic that the terrain brushes rest on. The mode tests run on a table of bare
 * panels in which a panel's index is its id, and they work on shared state: PanelTable,
 * GameGlobal, InGameEditor and QEngine. Their fixture therefore clears the panels, the mode and
 * the selection after each test. The terrain tests build chunks of their own and compare cells,
 * chunk lists and flag bits with values worked out by hand.
 */
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Actor.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A panel table of the given length, with the listed ids on the screen.
class EditorModeTest : public FreshEngineRootTest {
protected:
    // Each id in shown must be below count, because it is used as an index into the table just
    // filled.
    void MakePanels(int32_t count, std::vector<int32_t> shown)
    {
        for (int32_t i = 0; i < count; i++) {
            CGuiPanel* panel = PanelTable.Add(new CGuiPanel);
            panel->PanelId = i;
        }
        for (int32_t id : shown) {
            PanelTable[(uint32_t)id]->Visible = true;
        }
    }
    bool Shown(int32_t id) { return PanelTable[(uint32_t)id]->Visible; }
    // The selection can still point at an actor that was local to the test body, so it is cleared
    // here before anything later can follow it.
    void TearDown() override
    {
        PanelTable.DeleteAllPointers();
        GameGlobal.EditorMode = 0;
        InGameEditor.SelectedObject = nullptr;
        FreshEngineRootTest::TearDown();
    }
};

TEST_F(EditorModeTest, EnteringHidesTheHudAndShowsTheToolbarAndLists)
{
    // 72 panels give the ids 0 to 71, which covers each id the switch is checked for. Panel 20
    // belongs to neither group and starts visible, so it shows that entering leaves other panels
    // alone.
    MakePanels(72, { 3, 4, 5, 8, 20 });
    SetInGameEditorMode(true);
    EXPECT_EQ(1, GameGlobal.EditorMode);
    EXPECT_EQ(1, QEngine->EditorDrawing);
    for (int32_t id : { 1, 59, 62, 63, 20 }) {
        EXPECT_TRUE(Shown(id)) << id;
    }
    for (int32_t id : { 3, 4, 5, 8 }) {
        EXPECT_FALSE(Shown(id)) << id;
    }
}

TEST_F(EditorModeTest, EnteringWithTheHudHiddenLeavesItHidden)
{
    // Nothing is visible at the start, so code that toggled panels 3, 4, 5 and 8 instead of hiding
    // them would bring them up here.
    MakePanels(72, {});
    SetInGameEditorMode(true);
    for (int32_t id : { 3, 4, 5, 8 }) {
        EXPECT_FALSE(Shown(id)) << id;
    }
    EXPECT_TRUE(Shown(59));
    EXPECT_TRUE(Shown(1));
}

// A table that ends before the hidden panels touches none beyond its end.
TEST_F(EditorModeTest, AShortTableOnlyHidesThePanelsItHolds)
{
    // The lengths sit at the edges of the hidden ids: 4 holds only panel 3, 5 adds panel 4, 8 adds
    // panel 5 but ends just before panel 8, and 9 holds all four.
    for (int32_t count : { 4, 5, 8, 9 }) {
        PanelTable.DeleteAllPointers();
        std::vector<int32_t> shown = { 3 };
        for (int32_t id : { 4, 5, 8 }) {
            if (id < count) {
                shown.push_back(id);
            }
        }
        MakePanels(count, shown);
        LogCapture log;
        SetInGameEditorMode(true);
        for (int32_t id : shown) {
            EXPECT_FALSE(Shown(id)) << count << " " << id;
        }
        EXPECT_TRUE(Shown(1)) << count;
        // A call to hide a panel beyond the end changes no visible flag, so only the log can
        // reveal it.
        EXPECT_FALSE(log.Contains("HidePanel wrong panelId")) << count << log.Text();
    }
}

TEST_F(EditorModeTest, LeavingTurnsEveryBrushOffAndKeepsTheSettings)
{
    MakePanels(72, {});
    SetInGameEditorMode(true);
    // The tool panels are opened by hand so that the hidden state checked after leaving is a real
    // change.
    for (int32_t id : { 60, 61, 64, 66, 67, 68, 69, 71 }) {
        ShowPanel(id);
    }
    InGameEditor.Foliage.Enabled = 1;
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TexturePaintMode = 1;
    InGameEditor.StoneBrushOn = InGameEditor.LairBrushOn = InGameEditor.SoilBrushOn = InGameEditor.OreBrushOn = 1;
    InGameEditor.ScatterMode = 2;
    InGameEditor.TerrainBrushRadius = 33.0f;
    InGameEditor.PlaceSceneryRow = 4;
    GameGlobal.BrushDecal = qeFloat4(1.0f, 2.0f, 3.0f, 9.0f);
    QEActor trigger;
    trigger.Kind = 5;
    SetSelectedObject(&trigger);
    EXPECT_EQ(&trigger, InGameEditor.SelectedObject);

    SetInGameEditorMode(false);
    EXPECT_EQ(0, GameGlobal.EditorMode);
    EXPECT_EQ(0, QEngine->EditorDrawing);
    for (int32_t id : { 1, 59, 60, 61, 62, 63, 64, 66, 67, 68, 69, 71 }) {
        EXPECT_FALSE(Shown(id)) << id;
    }
    // Panel 8 was hidden before the editor was entered, so leaving shows it outright and does not
    // bring back the earlier state.
    EXPECT_TRUE(Shown(8));
    EXPECT_EQ(0, InGameEditor.Foliage.Enabled);
    EXPECT_EQ(0, InGameEditor.TerrainBrushOn);
    EXPECT_EQ(0, InGameEditor.TexturePaintMode) << "painting stayed armed after leaving the editor";
    EXPECT_EQ(0, InGameEditor.StoneBrushOn + InGameEditor.LairBrushOn + InGameEditor.SoilBrushOn + InGameEditor.OreBrushOn);
    EXPECT_EQ(0, InGameEditor.ScatterMode);
    EXPECT_EQ(0.0f, GameGlobal.BrushDecal.w);
    EXPECT_EQ(nullptr, InGameEditor.SelectedObject);
    // The radius and the chosen row are settings, not switches: they keep their values so that the
    // next editor session starts with them.
    EXPECT_EQ(33.0f, InGameEditor.TerrainBrushRadius);
    EXPECT_EQ(4, InGameEditor.PlaceSceneryRow);
}

TEST(EditorObjectList, ClearingDeletesEveryEntryAndAnEmptyListStaysEmpty)
{
    // The first clear runs on a list that never held an entry. The entries added afterwards are
    // not deleted by the test, as the list takes them over.
    InGameEditorState state;
    state.ClearObjectList();
    EXPECT_EQ(0u, state.ObjectListEntries.ElementNum());
    for (int i = 0; i < 3; i++) {
        ObjectListEntry* entry = state.ObjectListEntries.Add(new ObjectListEntry);
        entry->kind = 1;
        entry->row = i;
    }
    state.ClearObjectList();
    EXPECT_EQ(0u, state.ObjectListEntries.ElementNum());
}

TEST(EditorState, TheRecordStartsWithItsStatedValues)
{
    // A new local record is used, so changes that other tests make to InGameEditor cannot affect
    // these values.
    InGameEditorState s;
    EXPECT_EQ(-1, s.SelectedPathPoint);
    EXPECT_EQ(10.0f, s.TerrainBrushRadius);
    EXPECT_EQ(1.0f, s.TerrainBrushStrength);
    EXPECT_EQ(-1, s.PlaceSceneryRow);
    EXPECT_EQ(-1, s.PlaceGameplayRow);
    EXPECT_EQ(1, s.ResourceQuantity);
    EXPECT_EQ(5.0f, s.QuantityBrushRadius);
    EXPECT_EQ(5.0f, s.ScatterRadius);
    EXPECT_EQ(10.0f, s.Foliage.Radius);
    EXPECT_EQ(1.0f, s.Foliage.Density);
    // These come from the shared GameGlobal, so a test that changes them has to put them back.
    EXPECT_EQ(1, GameGlobal.AxisMoveX);
    EXPECT_EQ(1, GameGlobal.AxisMoveY);
    EXPECT_EQ(1, GameGlobal.AxisMoveZ);
    EXPECT_EQ(0, GameGlobal.RandomYawOnPlace);
    EXPECT_EQ(0, GameGlobal.PlaceHeightMode);
    EXPECT_EQ(nullptr, GameGlobal.SphereEditMode);
}

// ---- cells and chunks ----

class TerrainCells : public ::testing::Test {
protected:
    // Chunk rows grow toward lower z, as the map's rows do.
    TerrainChunk& Chunk(int32_t column, int32_t row)
    {
        // The vector holds pointers, so a chunk reference given out earlier stays valid when a
        // later call makes the vector grow.
        Chunks.push_back(std::make_unique<TerrainChunk>());
        TerrainChunk& k = *Chunks.back();
        k.Column = column;
        k.Row = row;
        k.X0 = (float)(TERRAIN_MAP_MIN + column * 128);
        // Row 7 starts at TERRAIN_MAP_MIN and row 0 lies 896 above it.
        k.Z0 = (float)(TERRAIN_MAP_MIN + (7 - row) * 128);
        return k;
    }
    std::vector<std::unique_ptr<TerrainChunk>> Chunks;
};

TEST_F(TerrainCells, HeightCodesDecodeAndEncode)
{
    struct Case { int32_t Code; float Height; } cases[] = { { 0, -9.5f }, { 1092, 0.0f }, { 65535, 560.63f } };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Height, MapCellHeightOfCode(c.Code), 0.01f) << c.Code;
    }
    EXPECT_EQ(1092, MapCellCodeOfHeight(0.0f));
    // One unit of height is about 114.95 code steps (1092 / 9.5). The expected 114 shows that the
    // fraction is dropped, not rounded.
    EXPECT_EQ(1092 + 114, MapCellCodeOfHeight(1.0f));
    EXPECT_EQ(0, MapCellCodeOfHeight(-9.5f));
    // The marker and level bits do not change the height.
    EXPECT_EQ(MapCellHeightOfCode(1500), MapCellHeightOfCode((int32_t)0xFA000000u | 1500));
}

TEST_F(TerrainCells, TheCellOfAPoint)
{
    // The cases pin the borders between cells. Dx 0.5 already counts as the next column, and Dz
    // 0.1 already lowers the row from 127 to 126, because rows run against z.
    TerrainChunk& k = Chunk(3, 2);
    struct Case { float Dx, Dz; int32_t X, Y; } cases[] = {
        { 0.0f, 0.0f, 3 * 128, 2 * 128 + 127 },
        { 0.0f, 0.1f, 3 * 128 + 0, 2 * 128 + 126 },
        { 0.5f, 0.0f, 3 * 128 + 1, 2 * 128 + 127 },
        { 127.0f, 127.0f, 3 * 128 + 127, 2 * 128 },
    };
    for (const Case& c : cases) {
        const MapCellIndex cell = GetCellOfPoint(qeFloat3(k.X0 + c.Dx, 0.0f, k.Z0 + c.Dz), k);
        EXPECT_EQ(c.X, cell.X) << c.Dx << " " << c.Dz;
        EXPECT_EQ(c.Y, cell.Y) << c.Dx << " " << c.Dz;
    }
    // Off the map's corners the cell is clamped.
    TerrainChunk& corner = Chunk(0, 7);
    // The point need not lie in the chunk passed in. Column -40 is clamped to 0, while row 896 -
    // 300 + 127 = 723 is on the map and stays.
    MapCellIndex cell = GetCellOfPoint(qeFloat3(corner.X0 - 40.0f, 0.0f, corner.Z0 + 300.0f), corner);
    EXPECT_EQ(0, cell.X);
    EXPECT_EQ(7 * 128 - 300 + 127, cell.Y);
    TerrainChunk& last = Chunk(7, 0);
    // Column 896 + 500 is clamped to 1023, and row 127 - 500 to 0.
    cell = GetCellOfPoint(qeFloat3(last.X0 + 500.0f, 0.0f, last.Z0 + 500.0f), last);
    EXPECT_EQ(1023, cell.X);
    EXPECT_EQ(0, cell.Y);
}

TEST_F(TerrainCells, TheChunksABrushTouches)
{
    struct Case {
        int32_t Column, Row;
        float Dx, Dz, Radius;
        std::vector<std::pair<int32_t, int32_t>> Chunks;
    } cases[] = {
        { 3, 3, 64.0f, 64.0f, 2.0f, { { 3, 3 } } },
        { 3, 3, 1.0f, 1.0f, 4.0f, { { 3, 3 }, { 2, 3 }, { 2, 4 }, { 3, 4 } } },
        { 3, 3, 126.5f, 126.5f, 4.0f, { { 3, 3 }, { 4, 3 }, { 4, 2 }, { 3, 2 } } },
        { 3, 3, 64.0f, 64.0f, 100.0f,
          { { 3, 3 }, { 2, 3 }, { 2, 4 }, { 2, 2 }, { 4, 3 }, { 4, 4 }, { 4, 2 }, { 3, 4 }, { 3, 2 } } },
        { 0, 7, 1.0f, 1.0f, 4.0f, { { 0, 7 } } },             // the map's corner: nothing outside
        { 7, 0, 126.5f, 126.5f, 4.0f, { { 7, 0 } } },
        { 0, 0, 64.0f, 1.0f, 4.0f, { { 0, 0 }, { 0, 1 } } },
        { 0, 0, 64.0f, 126.5f, 4.0f, { { 0, 0 } } },
    };
    for (const Case& c : cases) {
        TerrainChunk& k = Chunk(c.Column, c.Row);
        TerrainChunkIndex out[BRUSH_CHUNKS_MAX];
        const int32_t n = CollectBrushChunks(qeFloat3(k.X0 + c.Dx, 0.0f, k.Z0 + c.Dz), c.Radius, k, out);
        // The count must match before the loop, which would otherwise read entries of out that
        // were not filled. The order matters too: the brush's own chunk comes first.
        ASSERT_EQ((int32_t)c.Chunks.size(), n) << c.Column << " " << c.Row << " " << c.Dx << " " << c.Radius;
        for (int32_t i = 0; i < n; i++) {
            EXPECT_EQ(c.Chunks[(size_t)i].first, out[i].Column) << i;
            EXPECT_EQ(c.Chunks[(size_t)i].second, out[i].Row) << i;
        }
    }
}

TEST_F(TerrainCells, ACellBitChangesOnlyItself)
{
    TerrainChunk* k = new TerrainChunk;
    struct Case { int32_t Before, Bit, Value, After; } cases[] = {
        { 0x0F, 2, 1, 0x0F }, { 0x0F, 5, 0, 0x0F }, { 0x0F, 4, 1, 0x1F }, { 0x0F, 0, 0, 0x0E },
        { 0, 31, 1, (int32_t)0x80000000u }, { -1, 31, 0, 0x7FFFFFFF },
    };
    for (const Case& c : cases) {
        k->TileFlags[129][7] = c.Before;
        // The neighbouring cell holds a pattern that must survive, which catches a write to the
        // wrong column. The setter takes column then row, while the array is indexed by row first.
        k->TileFlags[129][8] = 0x55;
        SetCellObjectBit(k, 7, 129, c.Bit, c.Value);
        EXPECT_EQ(c.After, k->TileFlags[129][7]) << c.Bit;
        EXPECT_EQ(0x55, k->TileFlags[129][8]);
    }
    delete k;
}

TEST_F(TerrainCells, TheHeightOfACellIsReadWithClampedIndices)
{
    int32_t* map = GetTerrain()->DataMap;
    // Cells are stored row by row, 1024 to a row. The query (-5, 2000) is clamped to column 0, row
    // 1023, and 345 steps above 1092 make a height of about 3.
    map[1023 * 1024 + 0] = 1092 + 115 * 3;
    map[0 * 1024 + 1023] = 0;
    EXPECT_NEAR(3.0f, GetMapCellHeight(-5, 2000), 0.01f);
    EXPECT_NEAR(-9.5f, GetMapCellHeight(5000, -1), 0.01f);
    map[1023 * 1024] = map[1023] = 0;
}

TEST(GroundPlane, TheMouseRayMeetsTheGroundOrNotAtAll)
{
    qeFloat3 p;
    // The ray drops 50 to reach the ground and moves 50 along x on the way, so it lands at x = 60.
    ASSERT_TRUE(GetGroundPlanePoint(qeFloat3(10.0f, 50.0f, -4.0f), NormalizeFloat3(qeFloat3(1.0f, -1.0f, 0.0f)), &p));
    EXPECT_NEAR(60.0f, p.x, 1e-3f);
    EXPECT_NEAR(-4.0f, p.z, 1e-3f);
    // The line behind the camera still meets the plane.
    ASSERT_TRUE(GetGroundPlanePoint(qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f), &p));
    EXPECT_NEAR(0.0f, p.x, 1e-4f);
    EXPECT_FALSE(GetGroundPlanePoint(qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(1.0f, 0.0f, 0.0f), &p));
    EXPECT_TRUE(std::isnan(p.x));
    // A slope this small counts as parallel. Dividing by it would put the point about 1e9 units
    // away.
    EXPECT_FALSE(GetGroundPlanePoint(qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(1.0f, 1e-8f, 0.0f), &p));
}

} // namespace
