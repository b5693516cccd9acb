/*
 * Checks the foliage brush of the in-game editor at two levels. One fixture owns a foliage object
 * and a brush and calls the click and wheel code directly; the other loads the brush panel and the
 * delete pop-up and drives them frame by frame. The panel tests work on shared state
 * (InGameEditor.Foliage, GetFoliage(), Input), so their fixture resets it around each test. A
 * panel test plays the user by setting widget flags such as Clicked and then calling Frame(),
 * which updates the panel before the pop-up. Results are read back as instance positions, widget
 * texts and log lines.
 */
#include "QE_IngameEditorFoliage.h"
#include "QE_IngameEditor.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The comma expression runs the registration while the statics are initialised, before the tests
// start; the true only gives the constant a value.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Foliage brush test", true), true);

const auto* const Release = AddEditorPanelsRelease();

const qeFloat3 CENTRE(60.0f, 0.0f, -100.0f);    // inside chunk (4, 4) of the fixture's grid

// The instances of a sort on every chunk: their positions.
std::vector<qeFloat3> Instances(const qeFoliage& f, int32_t sort)
{
    // Chunks, sets and transforms are walked in index order, so the lists taken before a save and
    // after a load can be compared entry by entry.
    std::vector<qeFloat3> out;
    for (uint32_t c = 0; c < f.Chunks.ElementNum(); c++) {
        for (uint32_t s = 0; s < f.Chunks[c]->Sets.ElementNum(); s++) {
            const FoliageSortSet* set = f.Chunks[c]->Sets[s];
            if (set->SortId != sort) {
                continue;
            }
            for (uint32_t i = 0; i < set->Transforms.ElementNum(); i++) {
                const qeMatrix& m = *set->Transforms[i];
                // Row 3 of the matrix holds the translation, so its first three columns are the
                // instance's x, y and z.
                out.emplace_back(m.m[3][0], m.m[3][1], m.m[3][2]);
            }
        }
    }
    return out;
}

// Owns its foliage and brush, apart from the editor's shared ones, so the brush code runs without
// a panel. Sorts are numbered in the order they are added: Grass 0, Fern 1, Reeds 2. The tests
// paint with 0 and 1 and plant by hand with 2, so the two kinds of instance can be counted
// separately.
class FoliageStrokes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        BuildChunkGrid(GetTerrain());
        // Old sorts go first, then the three are added, and the chunks are made last, when the
        // sorts are known; PlantTwo() takes Sets[2] of a chunk without looking for its SortId.
        F.ResetFoliage();
        for (const wchar_t* name : { L"Grass", L"Fern", L"Reeds" }) {
            F.AddLevelSort(name);
        }
        F.CreateFoliageChunks();
        Brush.BrushPosition = CENTRE;
        Brush.Radius = 10.0f;
        Brush.Density = 1.0f;
        Brush.Sort = 0;                            // "Ground": the fixture's ground is all at height 0
    }
    void TearDown() override { F.ResetFoliage(); }
    void AddModel(int32_t id, float weight)
    {
        CFoliageManipulationModel* m = Brush.Models.AddNew();
        m->ModelId = id;
        m->Weight = weight;
    }
    // One instance of sort 2 inside the circle and one outside it.
    void PlantTwo()
    {
        // Chunk (4, 4) has index 4 * 8 + 4 = 36, with eight chunks to a row. Both instances go
        // into this one set, so an erase that emptied whole sets instead of testing the distance
        // would leave none, not one.
        FoliageSortSet* set = F.Chunks[4 * 8 + 4]->Sets[2];
        for (const qeFloat3& p : { qeFloat3(CENTRE.x + 3, 0, CENTRE.z), qeFloat3(CENTRE.x - 30, 0, CENTRE.z) }) {
            // The set is filled without the foliage's paint method, so the matrix, the position
            // and the total have to be kept in step by hand.
            MakeFoliageTransform(*set->Transforms.AddNew(), p);
            const int32_t n = set->Positions.Size;
            set->Positions.SetSize(n + 1);
            set->Positions[n] = p;
            F.Total++;
        }
    }
    qeFoliage F;
    CFoliageManipulation Brush;
};

// A click paints every model of the list in order into the circle with the density times
// its weight; left Alt erases the circle first, also with an empty list.
TEST_F(FoliageStrokes, AClickErasesThenPaintsEachModelInTheCircle)
{
    // Density times the circle's area times 0.25, cut to a whole number: 3.1415927 * 100 * 0.25 =
    // 78.54 gives 78, and with weight 0.5 it is 39.27, giving 39.
    const int32_t full = (int32_t)(1.0f * 3.1415927f * 100.0f * 0.25f);
    const int32_t half = (int32_t)(0.5f * 3.1415927f * 100.0f * 0.25f);
    struct Case {
        bool Erase, Paint, Models;
        int32_t Sort0, Sort1;                  // instances painted per model sort
        size_t Kept;                           // of the two planted instances of sort 2
    } cases[] = {
        { false, true, true, half, full, 2 },
        { true, false, true, 0, 0, 1 },
        { true, true, true, half, full, 1 },
        { false, true, false, 0, 0, 2 },
        { true, true, false, 0, 0, 1 },
        { false, false, true, 0, 0, 2 },
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp() once; running it again gives each case an empty
        // foliage and the default brush. It leaves Brush.Models alone, so the list is emptied at
        // the end of the pass, or the next case would paint with leftover models.
        SetUp();
        if (c.Models) {
            // The rows run against the ids: row 0 is model 1 and must give 78 instances, row 1 is
            // model 0 and must give 39. Taking the row number for the ModelId would swap the
            // counts.
            AddModel(1, 1.0f);
            AddModel(0, 0.5f);
        }
        PlantTwo();
        // The same seed for each case makes any use of rand() in the painting repeat from run to
        // run.
        srand(5);
        ApplyFoliageBrushClick(&F, Brush, c.Erase, c.Paint);
        const std::vector<qeFloat3> zero = Instances(F, 0), one = Instances(F, 1);
        EXPECT_EQ((size_t)c.Sort0, zero.size()) << c.Erase << c.Paint << c.Models;
        EXPECT_EQ((size_t)c.Sort1, one.size()) << c.Erase << c.Paint << c.Models;
        for (const auto* list : { &zero, &one }) {
            for (const qeFloat3& p : *list) {
                EXPECT_LE(std::hypot(p.x - CENTRE.x, p.z - CENTRE.z), 10.0f + 1e-3f);
            }
        }
        const std::vector<qeFloat3> planted = Instances(F, 2);
        EXPECT_EQ(c.Kept, planted.size()) << c.Erase << c.Paint << c.Models;
        // The survivor must be the instance at x = 60 - 30 = 30; the other, at x = 63, is 3 from
        // the centre and so inside the radius of 10.
        if (c.Kept == 1) {
            EXPECT_FLOAT_EQ(CENTRE.x - 30, planted[0].x);
        }
        TearDown();
        Brush.Models.DeleteAllPointers();
    }
}

// A brush point that is not a number (a ray parallel to the ground) paints nothing.
TEST_F(FoliageStrokes, APointThatIsNotANumberPaintsNothing)
{
    AddModel(0, 1.0f);
    // Only x is spoilt, so one bad coordinate has to be enough. Erase and paint are both asked
    // for, and the refusal must also reach the log.
    Brush.BrushPosition.x = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    ApplyFoliageBrushClick(&F, Brush, true, true);
    EXPECT_EQ(0u, Instances(F, 0).size());
    EXPECT_TRUE(log.Contains("Error! Foliage brush")) << log.Text();
}

// The wheel with left Shift on the radius (down x 0.9, up x 2.1, kept to 2..128) and with
// right Shift on the density (0.05 steps, kept to 0.05..1); no click, so nothing is painted.
TEST_F(FoliageStrokes, TheWheelChangesRadiusAndDensityWithinTheirRanges)
{
    // Worked through: 70 * 2.1 = 147 is cut to 128, 2.1 * 0.9 = 1.89 is lifted to 2, and 20 * 0.9
    // = 18 and 10 * 2.1 = 21 stay as they are. Density 0.5 + 0.05 gives 0.55, while 1.05 and 0 are
    // brought back to 1 and 0.05. Without Shift the wheel changes neither value.
    struct Case {
        bool LeftShift, RightShift, Up;
        float Radius, Density, WantRadius, WantDensity;
    } cases[] = {
        { true, false, true, 70.0f, 0.5f, 128.0f, 0.5f },
        { true, false, false, 2.1f, 0.5f, 2.0f, 0.5f },
        { true, false, false, 20.0f, 0.5f, 18.0f, 0.5f },
        { true, false, true, 10.0f, 0.5f, 21.0f, 0.5f },
        { false, true, true, 10.0f, 0.5f, 10.0f, 0.55f },
        { false, true, true, 10.0f, 1.0f, 10.0f, 1.0f },
        { false, true, false, 10.0f, 0.05f, 10.0f, 0.05f },
        { false, false, true, 10.0f, 0.5f, 10.0f, 0.5f },
    };
    for (const Case& c : cases) {
        ScriptedInputBackend keys;
        keys.HeldVirtualKeys[VK_LSHIFT] = c.LeftShift;
        keys.HeldVirtualKeys[VK_RSHIFT] = c.RightShift;
        // A fresh cursor drops the wheel step of the previous case and any button flag, so that
        // exactly one wheel direction is set.
        Input.Cursor = MouseCursor{};
        Input.Cursor.wheelUp = c.Up ? 1 : 0;
        Input.Cursor.wheelDown = c.Up ? 0 : 1;
        Brush.Radius = c.Radius;
        Brush.Density = c.Density;
        Brush.UpdateBrushPosition();
        EXPECT_NEAR(c.WantRadius, Brush.Radius, 1e-4f) << c.Radius << " " << c.Up;
        EXPECT_NEAR(c.WantDensity, Brush.Density, 1e-4f) << c.Density << " " << c.Up;
    }
    // Input is shared with the other tests, so the last wheel step must not stay behind.
    Input.Cursor = MouseCursor{};
}

// Drives the panel through the editor's shared brush and foliage. The four sorts added in SetUp()
// fill the model box in order, so a row number there is also the model id: row 3 is Heather, id 3.
class FoliageBrushPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only leaves that helper; the macro makes SetUp() stop
        // too, before a null panel is used.
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_FOLIAGE_BRUSH, &Panel));
        ASSERT_NO_FATAL_FAILURE(FindEditorPanel(EDITOR_PANEL_DELETE_LIST, &Popup));
        Input.Cursor = MouseCursor{};
        qeFoliage* f = GetFoliage();
        f->ResetFoliage();
        for (const wchar_t* name : { L"Grass", L"Fern", L"Reeds", L"Heather" }) {
            f->AddLevelSort(name);
        }
        InGameEditor.Foliage.Models.DeleteAllPointers();
        InGameEditor.Foliage.Radius = 10.0f;
        InGameEditor.Foliage.Density = 1.0f;
        InitFoliageBrushPanel();
    }
    void TearDown() override
    {
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        HidePanel(EDITOR_PANEL_FOLIAGE_BRUSH);
        HidePanel(EDITOR_PANEL_DELETE_LIST);
        InGameEditor.Foliage.Models.DeleteAllPointers();
        // SetUp() does not reset Enabled, so a brush switched on by ShowFoliageBrushPanel() is
        // switched off here.
        InGameEditor.Foliage.Enabled = 0;
        GetFoliage()->ResetFoliage();
        ReleaseEditorPanels();
    }
    // One frame of the dispatcher: the foliage panel before the pop-up, then the flags go.
    void Frame()
    {
        // This order means that a choice made in the pop-up reaches the foliage panel one frame
        // later.
        UpdateFoliageBrushPanel();
        UpdateDeletePopup();
        // A click set by a test lasts for one frame only. TextChanged and SelectionChanged are not
        // cleared here, so a test that sets them has to clear them itself.
        for (CGuiPanel* p : { Panel, Popup }) {
            for (uint32_t i = 0; i < p->Button.ElementNum(); i++) {
                p->Button[i]->Clicked = p->Button[i]->Pressed = false;
            }
        }
        Panel->GetListBox(L"LSB_BRUSH_MODELS")->RightClicked = false;
        Input.Cursor.leftPressed = 0;
    }
    void Add(int32_t row, const wchar_t* weight)
    {
        // Goes through the same widgets as a user: choose the row, type the weight, press the
        // button, run one frame. The weight is passed as text so that input which is no number can
        // be tried.
        CComboBox* models = Panel->GetComboBox(L"COM_ADD_MODEL_TO_LIST");
        models->SetSelectedIndex(row);
        Panel->GetEditBox(L"EDB_ADD_MODEL_TO_LIST")->SetText(weight, false);
        Panel->GetButton(L"BTN_ADD_MODEL_TO_LIST")->Clicked = true;
        Frame();
    }
    CGuiPanel* Panel = nullptr;
    CGuiPanel* Popup = nullptr;
};

TEST_F(FoliageBrushPanel, OpeningShowsTheValuesAndTheLevelsModels)
{
    ShowFoliageBrushPanel();
    EXPECT_EQ(1, InGameEditor.Foliage.Enabled);
    // On opening, the values appear with six decimals; the shorter forms "10" and "0.50" belong to
    // the frames with Shift held, tested further down.
    EXPECT_STREQ(L"10.000000", Panel->GetEditBox(L"EDB_BRUSH_SIZE")->EditText);
    EXPECT_STREQ(L"1.000000", Panel->GetEditBox(L"EDB_BRUSH_DENSITY")->EditText);
    EXPECT_STREQ(L"1.0", Panel->GetEditBox(L"EDB_ADD_MODEL_TO_LIST")->EditText);
    CComboBox* models = Panel->GetComboBox(L"COM_ADD_MODEL_TO_LIST");
    ASSERT_EQ(4, models->ListBox.RowCount);
    EXPECT_STREQ(L"Heather", models->ListBox.GetFirstCell(3)->Text);
    EXPECT_EQ(-1, models->ListBox.SelectedIndex);
    CComboBox* sort = Panel->GetComboBox(L"COM_BRUSH_SORT");
    ASSERT_EQ(4, sort->ListBox.RowCount);
    // The spelling is the panel's own text and has to match letter for letter.
    EXPECT_STREQ(L"EveryWere", sort->ListBox.GetFirstCell(3)->Text);
    const float l = Panel->GetListBox(L"LSB_BRUSH_MODELS")->Size.y;
    // The layout hangs on the height of the model list, so the expected values are offsets from
    // it: the panel is 333 higher, and the button sits at 149 + 18 * 4 = 221 below that height.
    EXPECT_FLOAT_EQ(l + 333.0f, Panel->Size.y);
    EXPECT_FLOAT_EQ(l + 149.0f + 18.0f * 4, Panel->GetButton(L"BTN_CLEAR_ROAD")->Position.y);
}

// Two additions of one model make two rows of its name in order; with no model chosen
// nothing is added; "Delete" of the pop-up removes the selected row in the next frame.
TEST_F(FoliageBrushPanel, ModelsAreAddedAndDeletedThroughThePopup)
{
    ShowFoliageBrushPanel();
    Frame();
    Add(3, L"1.0");
    Add(3, L"0.5");
    Add(1, L"abc");
    CContainer<CFoliageManipulationModel>& models = InGameEditor.Foliage.Models;
    ASSERT_EQ(3u, models.ElementNum());
    EXPECT_EQ(3, models[0]->ModelId);
    EXPECT_FLOAT_EQ(0.5f, models[1]->Weight);
    EXPECT_FLOAT_EQ(0.0f, models[2]->Weight);     // not a number
    CListBox* list = Panel->GetListBox(L"LSB_BRUSH_MODELS");
    ASSERT_EQ(3, list->RowCount);
    EXPECT_STREQ(L"Heather", list->Rows[0]->Cells[1]->Text);
    EXPECT_STREQ(L"Heather", list->Rows[1]->Cells[1]->Text);
    EXPECT_STREQ(L"Fern", list->Rows[2]->Cells[1]->Text);
    // The index is set directly because Add() would choose a row; -1 stands for no choice, as
    // after opening.
    Panel->GetComboBox(L"COM_ADD_MODEL_TO_LIST")->ListBox.SelectedIndex = -1;
    Panel->GetButton(L"BTN_ADD_MODEL_TO_LIST")->Clicked = true;
    Frame();
    EXPECT_EQ(3u, models.ElementNum());
    // Right-click the second row, choose "Delete".
    list->SelectedIndex = 1;
    // The panel sees the right click first and opens the pop-up within the same frame. Of the
    // pop-up's first two buttons only button 0 is offered for this list.
    list->RightClicked = true;
    Frame();
    ASSERT_TRUE(Popup->Visible);
    EXPECT_TRUE(Popup->GetButton(0)->Visible);
    EXPECT_FALSE(Popup->GetButton(1)->Visible);
    Popup->GetButton(0)->Clicked = true;
    UpdateFoliageBrushPanel();                     // the panel runs first: no choice yet
    EXPECT_EQ(3u, models.ElementNum());
    UpdateDeletePopup();
    // The two updates were called by hand to look at the state between them, so the flag that
    // Frame() would clear is cleared here. The next Frame() then carries out the deletion.
    Popup->GetButton(0)->Clicked = false;
    EXPECT_FALSE(Popup->Visible);
    Frame();
    ASSERT_EQ(2u, models.ElementNum());
    EXPECT_EQ(3, models[0]->ModelId);
    EXPECT_EQ(1, models[1]->ModelId);
    EXPECT_EQ(2, list->RowCount);
    // A selection outside the list deletes nothing and says so.
    list->SelectedIndex = 7;
    list->RightClicked = true;
    Frame();
    Popup->GetButton(0)->Clicked = true;
    Frame();
    // The first frame opened the pop-up and the second took the choice; the deletion is tried in
    // the third, so the capture starts just before it.
    LogCapture log;
    Frame();
    EXPECT_EQ(2u, models.ElementNum());
    EXPECT_TRUE(log.Contains("Error!!! CContainer DeleteElementOrder element:7, MaxElement:2")) << log.Text();
}

TEST_F(FoliageBrushPanel, TheBoxesAndTheSortSetTheBrushAndShiftShowsThemRounded)
{
    ShowFoliageBrushPanel();
    Frame();
    CEditBox* size = Panel->GetEditBox(L"EDB_BRUSH_SIZE");
    size->SetText(L"33.5", false);
    size->TextChanged = true;
    Frame();
    size->TextChanged = false;
    EXPECT_FLOAT_EQ(33.5f, InGameEditor.Foliage.Radius);
    CComboBox* sort = Panel->GetComboBox(L"COM_BRUSH_SORT");
    sort->SetSelectedIndex(2);
    sort->SelectionChanged = true;
    Frame();
    sort->SelectionChanged = false;
    EXPECT_EQ(2, InGameEditor.Foliage.Sort);
    // With both Shift keys held and no wheel step the values stay, and only their texts are
    // rewritten. 10.7 must show as "10": the fraction is dropped, not rounded up to 11.
    InGameEditor.Foliage.Radius = 10.7f;
    InGameEditor.Foliage.Density = 0.5f;
    ScriptedInputBackend keys;
    keys.HeldVirtualKeys[VK_LSHIFT] = true;
    keys.HeldVirtualKeys[VK_RSHIFT] = true;
    Frame();
    EXPECT_STREQ(L"10", size->EditText);
    EXPECT_STREQ(L"0.50", Panel->GetEditBox(L"EDB_BRUSH_DENSITY")->EditText);
}

// The actions row: save writes the foliage beside the level's terrain model, clear takes every
// instance away, load gives back what was saved (the foliage's own reader); road clearing
// takes the road bits off every tile and keeps the others.
TEST_F(FoliageBrushPanel, SaveClearAndLoadGiveBackTheFoliageAndRoadsAreCleared)
{
    BuildChunkGrid(GetTerrain());
    // Removing what an earlier run left makes the later check for FoliageData.fol prove that this
    // save wrote it.
    DeleteTree(L"FoliageSave");
    MakeFolders(L"FoliageSave");
    wChar terrainWas[TERRAIN_NAME];
    wcscpy(terrainWas, TerrainNames.Terrain);
    wcscpy(TerrainNames.Terrain, L"FoliageSave\\Terrain.asb");
    qeFoliage* f = GetFoliage();
    f->CreateFoliageChunks();
    f->PaintFoliageWithBrush(CENTRE, 10.0f, 1.0f, 3, 1);
    const int32_t painted = f->Total;
    const std::vector<qeFloat3> ferns = Instances(*f, 1);
    // With nothing painted, the checks after clear and load would hold without testing anything.
    ASSERT_GT(painted, 0);
    ShowFoliageBrushPanel();
    Frame();
    const auto click = [&](const wchar_t* button) {
        Panel->GetButton(button)->Clicked = true;
        Frame();
    };
    click(L"BTN_SAVE_FOLIAGE");
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"FoliageSave\\FoliageData.fol"));
    click(L"BTN_CLEAR_FOLIAGE");
    EXPECT_EQ(0, f->Total);
    EXPECT_TRUE(Instances(*f, 1).empty());
    click(L"BTN_LOAD_FOLIAGE");
    EXPECT_EQ(painted, f->Total);
    std::vector<qeFloat3> loaded = Instances(*f, 1);
    ASSERT_EQ(ferns.size(), loaded.size());
    for (size_t i = 0; i < ferns.size(); i++) {
        // Positions are compared by index, so loading must keep the order as well; 0.01 allows for
        // small differences from the trip through the file.
        EXPECT_NEAR(ferns[i].x, loaded[i].x, 0.01f);
        EXPECT_NEAR(ferns[i].z, loaded[i].z, 0.01f);
    }

    TerrainChunk* chunk = GetTerrain()->GetTerrainChunk({ 4, 4 }, 0);
    ASSERT_NE(nullptr, chunk);
    // 0x7 | 0x10 is 0x17, and clearing must leave 0x11: the road bits are 0x6, while 0x1 and 0x10
    // stay. The second tile holds only 0x2 and must become 0.
    chunk->TileFlags[3][5] = 0x7 | 0x10;
    chunk->TileFlags[9][2] = 0x2;
    click(L"BTN_CLEAR_ROAD");
    EXPECT_EQ(0x1 | 0x10, chunk->TileFlags[3][5]);
    EXPECT_EQ(0, chunk->TileFlags[9][2]);
    wcscpy(TerrainNames.Terrain, terrainWas);
}

} // namespace
