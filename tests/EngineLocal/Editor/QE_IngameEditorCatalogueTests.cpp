// The map editor's object catalogue (panel 62) and object list (panel 63) on their panel
// files: the rows of each filter, the entries behind the object list's rows, and what a
// click on a row arms or selects.

#include "QE_IngameEditorCatalogue.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "QDL2_PendingServices.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Draw.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Editor catalogue test", true), true);

const auto* const Release = AddEditorPanelsRelease();

class EditorCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_OBJECT_CATALOGUE, &Catalogue));
        ASSERT_NO_FATAL_FAILURE(FindEditorPanel(EDITOR_PANEL_OBJECT_LIST, &List));
        Input.Cursor = MouseCursor{};
        Level = World.CreateLevel();
        Level->SetGlobal(true);
        Level->Enabled = 1;
        QEngine->World = &World;
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.SelectedPathPoint = -1;
        InitObjectPropertiesPanel();
    }
    void TearDown() override
    {
        for (int32_t id : { EDITOR_PANEL_OBJECT_CATALOGUE, EDITOR_PANEL_OBJECT_LIST, EDITOR_PANEL_OBJECT_PROPERTIES,
                            EDITOR_PANEL_SOUND_EMITTER, EDITOR_PANEL_PATH_POINTS, EDITOR_PANEL_TRIGGER }) {
            HidePanel(id);
        }
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.PlaceSceneryRow = -1;
        InGameEditor.PlaceGameplayRow = -1;
        InGameEditor.ClearObjectList();
        QEngine->World = nullptr;
        ReleaseEditorPanels();
    }
    static CListBox* Rows(CGuiPanel* panel) { return panel->GetListBox(L"LSB_OBJECTLIST"); }
    static CComboBox* Filter(CGuiPanel* panel) { return panel->GetComboBox(L"COM_OBJECTLIST_FILTER"); }
    static std::vector<std::string> Texts(CGuiPanel* panel)
    {
        std::vector<std::string> texts;
        CListBox* list = Rows(panel);
        for (int32_t r = 0; r < list->RowCount; r++) {
            const ListRow* row = list->Rows[(uint32_t)r];
            texts.push_back(row->Cells.ElementNum() > 1 ? Narrow(row->Cells[1]->Text) : "<no text cell>");
        }
        return texts;
    }
    // The GUI's choice of a filter row as its combo reports it, then the panel's frame.
    static void ChooseFilter(CGuiPanel* panel, int32_t row, void (*update)())
    {
        Filter(panel)->SetSelectedIndex(row);
        Filter(panel)->SelectionChanged = true;
        update();
        Filter(panel)->SelectionChanged = false;
    }
    static void ClickRow(CGuiPanel* panel, int32_t row, void (*update)())
    {
        Rows(panel)->SelectedIndex = row;
        Rows(panel)->Clicked = true;
        update();
        Rows(panel)->Clicked = false;
    }
    CMVTrigger* AddTrigger(const wchar_t* name)
    {
        CMVTrigger* trigger = new CMVTrigger;
        trigger->SetKeyName(name);
        Level->AddTrigger(trigger);
        return trigger;
    }
    CMVSoundEmitter* AddEmitter(const wchar_t* name)
    {
        CMVSoundEmitter* emitter = new CMVSoundEmitter;
        emitter->SetKeyName(name);
        Level->AddSoundEmitter(emitter);
        return emitter;
    }
    CMVPath* AddPath(const wchar_t* name)
    {
        CMVPath* path = new CMVPath;
        path->SetKeyName(name);
        Level->AddPath(path);
        return path;
    }
    CMVScenery* AddScenery(int32_t templateRow, const wchar_t* name)
    {
        CMVScenery* scenery = new CMVScenery;
        Level->AddScenery(scenery);
        scenery->ModelId = templateRow;
        scenery->SetKeyName(name);
        return scenery;
    }
    CGuiPanel*      Catalogue = nullptr;
    CGuiPanel*      List = nullptr;
    CMorvane_World  World;
    CMorvane_Level* Level = nullptr;
};

// The scenery filter lists base table 7 in its order, each row with its icon texture and its
// key; the gameplay filter the four fixed rows, row 0 highlighted and nothing armed.
TEST_F(EditorCatalogue, EachFilterListsItsRowsAndAFilterChangeDisarms)
{
    ShowObjectCataloguePanel();
    EXPECT_TRUE(Catalogue->Visible);
    EXPECT_EQ(2, Filter(Catalogue)->ListBox.RowCount);
    EXPECT_STREQ(L"Gameplay_Objects", Filter(Catalogue)->ListBox.GetFirstCell(1)->Text);
    const int32_t templates = GetBaseRowCount(7);
    ASSERT_GE(templates, 10);
    std::vector<std::string> scenery;
    for (int32_t r = 0; r < templates; r++) {
        scenery.push_back(Narrow(QueryFieldString(7, r, 1)));
    }
    EXPECT_EQ(scenery, Texts(Catalogue));
    for (int32_t r = 0; r < templates; r++) {
        EXPECT_GE(Rows(Catalogue)->Rows[(uint32_t)r]->Cells[0]->TextureId, 0) << "row " << r << " has no icon";
    }
    EXPECT_FLOAT_EQ(Rows(Catalogue)->Size.y + 46.0f, Catalogue->Size.y);
    EXPECT_FLOAT_EQ(278.0f, Catalogue->Size.x);

    ClickRow(Catalogue, 3, UpdateObjectCataloguePanel);
    EXPECT_EQ(3, InGameEditor.PlaceSceneryRow);
    ChooseFilter(Catalogue, 1, UpdateObjectCataloguePanel);
    EXPECT_EQ(-1, InGameEditor.PlaceSceneryRow) << "the filter change left a scenery row armed";
    EXPECT_EQ(-1, InGameEditor.PlaceGameplayRow);
    const std::vector<std::string> gameplay = { "SoundEmitter", "Spline", "Trigger", "FreeAnimals" };
    EXPECT_EQ(gameplay, Texts(Catalogue));
    EXPECT_EQ(0, Rows(Catalogue)->SelectedIndex);
}

// A click arms the clicked row of the filter shown; the editor's placement step places it.
TEST_F(EditorCatalogue, AClickArmsTheRowAndThePlacementStepPlacesIt)
{
    ShowObjectCataloguePanel();
    struct Case {
        int32_t Filter, Row, Scenery, Gameplay;
    };
    const Case cases[] = { { 1, 2, -1, 2 }, { 1, 0, -1, 0 }, { 0, 5, 5, -1 }, { 0, 0, 0, -1 } };
    for (const Case& c : cases) {
        ChooseFilter(Catalogue, c.Filter, UpdateObjectCataloguePanel);
        ClickRow(Catalogue, c.Row, UpdateObjectCataloguePanel);
        EXPECT_EQ(c.Scenery, InGameEditor.PlaceSceneryRow) << "filter " << c.Filter << " row " << c.Row;
        EXPECT_EQ(c.Gameplay, InGameEditor.PlaceGameplayRow) << "filter " << c.Filter << " row " << c.Row;
        EXPECT_EQ(c.Row, GetObjectCatalogueRow());
    }
    // A hidden catalogue takes no click.
    HidePanel(EDITOR_PANEL_OBJECT_CATALOGUE);
    ClickRow(Catalogue, 7, UpdateObjectCataloguePanel);
    EXPECT_EQ(0, InGameEditor.PlaceSceneryRow);

    // The armed template placed where the editor's placement step would put it.
    QEActor* placed = PlaceEditorObject(Level, InGameEditor.PlaceSceneryRow, -1, qeFloat3(4.0f, 0.5f, 6.0f), 0.0f);
    ASSERT_NE(nullptr, placed);
    ClearCatalogueSelection();
    EXPECT_EQ(-1, GetObjectCatalogueRow());
    EXPECT_EQ(placed, InGameEditor.SelectedObject);
    EXPECT_EQ(std::vector<std::string>{ Narrow(QueryFieldString(7, 0, 1)) }, Texts(List))
        << "the placement did not list the new object";
}

// Two emitters, a path and three triggers: six gameplay rows and entries in that order with
// kinds 1, 1, 2, 2, 2, 2; the scenery filter shows each object's template key, a template
// row that does not exist as the database's "Wrong Base Link".
TEST_F(EditorCatalogue, TheObjectListShowsTheLevelsObjectsWithTheirEntries)
{
    AddTrigger(L"TriggerA");
    AddEmitter(L"Brook");
    AddPath(L"Road");
    AddTrigger(L"TriggerB");
    AddEmitter(L"Wind");
    AddTrigger(L"TriggerC");
    AddScenery(2, L"SCE_A");
    AddScenery(99, L"SCE_B");
    LogCapture log;
    ShowObjectListPanel();
    EXPECT_TRUE(List->Visible);
    EXPECT_EQ(0, Filter(List)->ListBox.SelectedIndex);
    const std::vector<std::string> scenery = { Narrow(QueryFieldString(7, 2, 1)), "Wrong Base Link\n" };
    EXPECT_EQ(scenery, Texts(List));
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link)")) << log.Text();
    ASSERT_EQ(2u, InGameEditor.ObjectListEntries.ElementNum());
    EXPECT_EQ(Level->GetSceneryAt(1), InGameEditor.ObjectListEntries[1]->object);

    FillObjectList(EDITOR_OBJECT_LIST_GAMEPLAY);
    EXPECT_EQ(1, Filter(List)->ListBox.SelectedIndex);
    const std::vector<std::string> gameplay = { "Brook", "Wind", "Road", "TriggerA", "TriggerB", "TriggerC" };
    EXPECT_EQ(gameplay, Texts(List));
    const int32_t kinds[] = { 1, 1, 2, 2, 2, 2 };
    ASSERT_EQ(6u, InGameEditor.ObjectListEntries.ElementNum());
    for (uint32_t i = 0; i < 6; i++) {
        const ObjectListEntry& entry = *InGameEditor.ObjectListEntries[i];
        EXPECT_EQ(kinds[i], entry.kind) << i;
        EXPECT_EQ((int32_t)i, entry.row) << i;
        EXPECT_EQ(gameplay[i], Narrow(entry.object->GetKeyName())) << i;
    }
    // Any other filter keeps the combo's row and rebuilds it.
    AddTrigger(L"TriggerD");
    FillObjectList(5);
    EXPECT_EQ(1, Filter(List)->ListBox.SelectedIndex);
    EXPECT_EQ(7u, InGameEditor.ObjectListEntries.ElementNum());
    ChooseFilter(List, 0, UpdateEditorObjectListPanel);
    EXPECT_EQ(scenery, Texts(List));
}

// A click on a row selects its object: scenery opens the properties panel filled with it;
// an emitter its panel; a path its point panel at point 0; a trigger only the selection
// with point 0. A row past the level's objects selects nothing.
TEST_F(EditorCatalogue, AClickOnTheObjectListSelectsItsObject)
{
    CMVSoundEmitter* emitter = AddEmitter(L"Brook");
    CMVPath* path = AddPath(L"Road");
    CMVTrigger* trigger = AddTrigger(L"Gate");
    CMVScenery* scenery = AddScenery(1, L"SCE_FLAG");
    scenery->Position = qeFloat3(12.0f, 3.5f, -8.25f);
    ShowObjectListPanel();
    CGuiPanel* properties = GetPanelById(EDITOR_PANEL_OBJECT_PROPERTIES);

    ClickRow(List, 0, UpdateEditorObjectListPanel);
    EXPECT_EQ(scenery, InGameEditor.SelectedObject);
    EXPECT_TRUE(properties->Visible);
    EXPECT_STREQ(L"SCE_FLAG", properties->GetEditBox(L"EDB_KEYNAME")->EditText);
    EXPECT_STREQ(L"12.0000, 3.5000, -8.2500", properties->GetEditBox(L"EDB_POSITION")->EditText);

    ChooseFilter(List, 1, UpdateEditorObjectListPanel);
    struct Case {
        int32_t  Row;
        QEActor* Selected;
        int32_t  Point;
        int32_t  Panel;                        // the panel opened, -1 none
    };
    const Case cases[] = {
        { 0, emitter, -1, EDITOR_PANEL_SOUND_EMITTER },
        { 1, path, 0, EDITOR_PANEL_PATH_POINTS },
        { 2, trigger, 0, -1 },
    };
    for (const Case& c : cases) {
        for (int32_t id : { EDITOR_PANEL_SOUND_EMITTER, EDITOR_PANEL_PATH_POINTS }) {
            HidePanel(id);
        }
        ClickRow(List, c.Row, UpdateEditorObjectListPanel);
        EXPECT_EQ(c.Selected, InGameEditor.SelectedObject) << "row " << c.Row;
        EXPECT_EQ(c.Point, InGameEditor.SelectedPathPoint) << "row " << c.Row;
        EXPECT_FALSE(properties->Visible) << "row " << c.Row << " left the scenery's properties open";
        for (int32_t id : { EDITOR_PANEL_SOUND_EMITTER, EDITOR_PANEL_PATH_POINTS }) {
            EXPECT_EQ(id == c.Panel, GetPanelById(id)->Visible) << "row " << c.Row << " panel " << id;
        }
    }
    ClickRow(List, 3, UpdateEditorObjectListPanel);
    EXPECT_EQ(trigger, InGameEditor.SelectedObject) << "a row past the list changed the selection";
}

// The catalogue drawn as the game draws it: each visible row shows its own 128 x 128 icon at a
// quarter, none of them the missing-texture checker; the same for the gameplay rows.
TEST_F(EditorCatalogue, EachRowIsDrawnWithItsOwnIcon)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 512;
    const float AT = 10.0f;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ShowObjectCataloguePanel();
    for (int32_t filter : { 0, 1 }) {
        ChooseFilter(Catalogue, filter, UpdateObjectCataloguePanel);
        Rows(Catalogue)->SelectedIndex = -1;   // every row in its normal look
        UpdateGuiPanels();
        const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Catalogue, SIDE, AT, AT);
        ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
        const CListBox* list = Rows(Catalogue);
        const int rows = filter == 0 ? list->VisibleRows : 4;
        std::vector<uint32_t> tiles;
        for (int r = 0; r < rows; r++) {
            // Inside the icon's frame, clear of its figure: the tile's own colour.
            const float x = AT + list->Position.x + 1.0f + 3.0f, y = AT + list->Position.y + 1.0f + 3.0f + (float)(r * list->RowPitch);
            const uint32_t tile = pixels[(size_t)y * SIDE + (size_t)x] & 0xFFFFFFu;
            const int red = (int)(tile & 0xFF), green = (int)((tile >> 8) & 0xFF), blue = (int)((tile >> 16) & 0xFF);
            EXPECT_FALSE(red > 200 && green < 60 && blue > 200) << "filter " << filter << " row " << r << " shows the missing texture";
            for (size_t other = 0; other < tiles.size(); other++) {
                EXPECT_NE(tiles[other], tile) << "filter " << filter << ": rows " << other << " and " << r << " look alike";
            }
            tiles.push_back(tile);
        }
    }
}

} // namespace
