// The assembly editor's part list: entries by row and their refusals, the menus of every
// context, the double-click window, and the rows built from an assembly in panel 7 of the
// editor's own panel list.
#include "PanelAssemblyParts.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_FlareStack.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_LightEmitter.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_StaticMeshList.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ShadewrightPanelFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

std::vector<std::wstring> Menu(int32_t context, bool blendShapes = false)
{
    const wChar* entries[8] = {};
    const int32_t n = AssemblyMenuEntries(context, blendShapes, entries);
    return std::vector<std::wstring>(entries, entries + n);
}

} // namespace

TEST(ShadewrightAssemblyParts, EntriesAreFoundByRowAndBadOnesRefused)
{
    ClearAssemblyPartList();
    EXPECT_EQ(0, AddAssemblyPartEntry(APK_MESH, 0, 0));
    EXPECT_EQ(1, AddAssemblyPartEntry(APK_LIGHT, 0, 1));
    EXPECT_EQ(-1, AddAssemblyPartEntry(-1, 0, 2));
    EXPECT_EQ(-1, AddAssemblyPartEntry(APK_BEAM, -1, 2));
    EXPECT_EQ(-1, AddAssemblyPartEntry(APK_BEAM, 0, -1));
    EXPECT_EQ(2, AddAssemblyPartEntry(APK_FLARE, 3, 2));
    EXPECT_EQ(APK_LIGHT, GetAssemblyPartEntry(1).Kind);
    for (const int32_t bad : { -1, 3, 99 }) {
        const AssemblyPartEntry e = GetAssemblyPartEntry(bad);
        EXPECT_EQ(-1, e.Kind);
        EXPECT_EQ(-1, e.Index);
        EXPECT_EQ(-1, e.Row);
    }
    RemoveAssemblyPartEntry(1);
    EXPECT_EQ(APK_FLARE, GetAssemblyPartEntry(1).Kind);   // order kept
    RemoveAssemblyPartEntry(1);                // its stored row is 2: not removed
    EXPECT_EQ(APK_FLARE, GetAssemblyPartEntry(1).Kind);
    ClearAssemblyPartList();
}

TEST(ShadewrightAssemblyParts, EveryContextHasItsMenu)
{
    using L = std::vector<std::wstring>;
    EXPECT_EQ((L{ L"AddMesh", L"AddParticle", L"AddBeam", L"AddAnimModel", L"AddMesh2UV", L"AddLight" }), Menu(0));
    EXPECT_EQ((L{ L"AddLOD" }), Menu(1));
    EXPECT_EQ((L{ L"Delete", L"AddLOD", L"CopyMaterial" }), Menu(2));
    EXPECT_EQ((L{ L"DeleteCollision", L"AddCollision" }), Menu(3));
    EXPECT_EQ((L{ L"AddCollision", L"AddAllCollision" }), Menu(4));
    EXPECT_EQ((L{ L"Delete", L"SaveStaicMesh", L"Clone" }), Menu(5));
    EXPECT_EQ((L{ L"Delete", L"SaveStaicMesh", L"Clone", L"AlignBlendShapes" }), Menu(5, true));
    EXPECT_EQ((L{ L"Delete", L"Clone" }), Menu(6));
    EXPECT_EQ((L{ L"Delete", L"Clone" }), Menu(7));
    EXPECT_EQ((L{ L"SaveAnimation" }), Menu(12));
    for (const int32_t none : { -1, 8, 9, 10, 11, 13 }) {
        EXPECT_TRUE(Menu(none).empty()) << none;
    }
}

TEST(ShadewrightAssemblyParts, ADoubleClickIsTheSameRowWithinTheWindowRightOfTheEye)
{
    struct Case {
        int64_t now, last;
        int32_t row, lastRow;
        float x;
        bool doubleClick;
    };
    for (const Case c : { Case{ 1000000, 1000000 - 333299, 2, 2, 40, true }, Case{ 1000000, 1000000 - 333300, 2, 2, 40, false },
                          Case{ 1000000, 900000, 2, 3, 40, false }, Case{ 1000000, 900000, 2, 2, 26, false },
                          Case{ 1000000, 900000, 2, 2, 26.5f, true }, Case{ 500000, 0, 0, 0, 40, false } }) {
        EXPECT_EQ(c.doubleClick, IsAssemblyPartDoubleClick(c.now, c.last, c.row, c.lastRow, c.x, 10.0f))
            << c.now - c.last << " " << c.row << "/" << c.lastRow << " x " << c.x;
    }
}

// Panel 7's list from an assembly with a light, a beam-less dummy and two flares: rows in
// the kind order with their names, entries pointing back at the elements.
TEST(ShadewrightAssemblyParts, ThePanelListsEveryElementInKindOrder)
{
    EnsureEngineRoot();
    LoadShadewrightPanels();
    InitFlareSystem();
    auto a = std::make_unique<QE_Assembly>();
    CLightEmitter* light = a->LightEmitters.AddNew();
    wcscpy(light->Path, L"Data\\VFX\\Lights\\DefaultLight.lem");
    a->LightEmitters.AddNew();                 // no file: "LEM_"
    a->Dummies.AddValue(qeFloat3(0, 1, 0));
    a->Flares.AddValue(CreateFlare());
    a->Flares.AddValue(CreateFlare());
    GetEditorState().CurrentAssembly = a.get();
    ShowAssemblyEditorPropsPanel(true);
    CListBox* list = EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(5, list->RowCount);
    const wchar_t* names[] = { L"LEM_DefaultLight", L"LEM_", L"DUM_0", L"Flare_0", L"Flare_1" };
    const int32_t kinds[] = { APK_LIGHT, APK_LIGHT, APK_DUMMY, APK_FLARE, APK_FLARE };
    const int32_t indices[] = { 0, 1, 0, 0, 1 };
    for (int32_t r = 0; r < 5; r++) {
        EXPECT_STREQ(names[r], list->GetFirstCell(r)->Text);
        EXPECT_EQ(kinds[r], GetAssemblyPartEntry(r).Kind);
        EXPECT_EQ(indices[r], GetAssemblyPartEntry(r).Index);
        EXPECT_EQ(r, GetAssemblyPartEntry(r).Row);
    }
    EXPECT_TRUE(IsEditorPanelVisible(EP_ASSEMBLY));
    EXPECT_EQ(-1, SelectedAssemblyMeshElement());   // no mesh row

    GetEditorState().CurrentAssembly = nullptr;
    ShowAssemblyEditorPropsPanel(true);
    EXPECT_FALSE(IsEditorPanelVisible(EP_ASSEMBLY));
    for (uint32_t i = 0; i < a->LightEmitters.ElementNum(); i++) {
        a->LightEmitters[i]->ReleaseLightEmitter();
    }
    a->LightEmitters.DeleteAllPointers();
    a->Flares.DeleteAllPointers();
    ReleaseAllFlares();
    ReleaseFlareSystem();
    ClearAssemblyPartList();
}

// A mesh element whose id names no mesh keeps its row, bare "MDL_", so that the rows after it
// stay on their elements; the mesh look-up's message names the panel's rebuild.
TEST(ShadewrightAssemblyParts, AMeshWithoutARecordIsListedBareAndTheLogNamesTheRebuild)
{
    EnsureEngineRoot();
    LoadShadewrightPanels();
    auto a = std::make_unique<QE_Assembly>();
    a->Meshes.AddNew()->MeshId = 0xFFF0;       // a slot far beyond the mesh list
    a->LightEmitters.AddNew();
    GetEditorState().CurrentAssembly = a.get();
    const LogCapture log;
    ShowAssemblyEditorPropsPanel(true);
    CListBox* list = EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(2, list->RowCount);
    EXPECT_STREQ(L"MDL_", list->GetFirstCell(0)->Text);
    EXPECT_STREQ(L"LEM_", list->GetFirstCell(1)->Text);
    EXPECT_EQ(APK_LIGHT, GetAssemblyPartEntry(1).Kind);
    EXPECT_EQ(0, GetAssemblyPartEntry(1).Index);
    EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF 65520 ")) << log.Text();
    EXPECT_TRUE(log.Contains("<cpp file: Panels\\PanelAssemblyParam, line: ")) << log.Text();
    EXPECT_TRUE(log.Contains(", function: ShowAssemblyEditorPropsPanel()>")) << log.Text();

    GetEditorState().CurrentAssembly = nullptr;
    ShowAssemblyEditorPropsPanel(true);
    a->Meshes.DeleteAllPointers();             // nothing to release behind the bad id
    a->LightEmitters[0]->ReleaseLightEmitter();
    a->LightEmitters.DeleteAllPointers();
    ClearAssemblyPartList();
}

// The property panel's look-up of a selected mesh part whose id names no mesh: the panel is
// laid out all the same, and the message names the panel's source and its refresh.
TEST(ShadewrightAssemblyParts, ThePropertyPanelLogsABadMeshWithItsSourceAndRefresh)
{
    EnsureEngineRoot();
    LoadShadewrightPanels();
    auto a = std::make_unique<QE_Assembly>();
    a->Meshes.AddNew()->MeshId = 0xFFF0;       // a slot far beyond the mesh list
    GetEditorState().CurrentAssembly = a.get();
    ShowAssemblyEditorPropsPanel(true);
    CListBox* list = EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(1, list->RowCount);
    list->SetSelectedIndex(0);
    const LogCapture log;
    RefreshAssemblyEditorPropsPanel(true);
    EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF 65520 ")) << log.Text();
    EXPECT_TRUE(log.Contains("<cpp file: Panels\\PanelAssemblyParam, line: ")) << log.Text();
    EXPECT_TRUE(log.Contains(", function: RefreshAssemblyEditorPropsPanel()>")) << log.Text();
    EXPECT_FALSE(log.Contains("GetMeshById")) << log.Text();
    EXPECT_TRUE(EditorPanel(EP_ASSEMBLY)->GetEditBox(L"EDB_POSITION")->Visible);

    GetEditorState().CurrentAssembly = nullptr;
    ShowAssemblyEditorPropsPanel(true);
    a->Meshes.DeleteAllPointers();             // nothing to release behind the bad id
    ClearAssemblyPartList();
}

// A mesh part's position and rotation edits with their undo: two moves and two undos bring
// it back, a third changes nothing; 90 degrees are kept as pi / 2 and shown as 90 again;
// selecting another mesh part empties the stacks.
TEST(ShadewrightAssemblyParts, PositionAndRotationEditsAreUndoneInTurn)
{
    EnsureEngineRoot();
    LoadShadewrightPanels();
    auto a = std::make_unique<QE_Assembly>();
    const uint32_t first = CreateEmptyMeshSlot();
    const uint32_t second = CreateEmptyMeshSlot();
    ASSERT_NE(0xFFFFFFFFu, first);
    ASSERT_NE(0xFFFFFFFFu, second);
    a->Meshes.AddNew()->MeshId = (int32_t)first;
    a->Meshes.AddNew()->MeshId = (int32_t)second;
    GetEditorState().CurrentAssembly = a.get();
    ShowAssemblyEditorPropsPanel(true);
    CGuiPanel* p = EditorPanel(EP_ASSEMBLY);
    CListBox* list = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(2, list->RowCount);
    list->SetSelectedIndex(0);
    ASSERT_TRUE(IsEditorPanelVisible(EP_ASSEMBLY));
    ASSERT_EQ(0, list->SelectedIndex);
    ASSERT_EQ(APK_MESH, GetAssemblyPartEntry(0).Kind);
    UpdateAssemblyEditorPropsPanel();          // the frame that reports the rebuilt list's selection
    list->SelectionChanged = false;
    MeshInstance* instance = GetMeshInstance(first);
    ASSERT_NE(nullptr, instance);
    auto enter = [&](const wchar_t* key, const wchar_t* text) {
        CEditBox* box = p->GetEditBox(key);
        box->SetText(text, true);
        box->EnterPressed = true;
        UpdateAssemblyEditorPropsPanel();
        box->EnterPressed = false;
    };
    auto click = [&](const wchar_t* key) {
        p->GetButton(key)->Clicked = true;
        UpdateAssemblyEditorPropsPanel();
        p->GetButton(key)->Clicked = false;
    };
    enter(L"EDB_POSITION", L"1, 2, 3");
    enter(L"EDB_POSITION", L"4, 5, 6");
    EXPECT_FLOAT_EQ(6.0f, instance->State.PositionOffset[2]);
    click(L"BTN_POSITION_RESET");
    EXPECT_FLOAT_EQ(3.0f, instance->State.PositionOffset[2]);
    EXPECT_STREQ(L"1.0000, 2.0000, 3.0000", p->GetEditBox(L"EDB_POSITION")->EditText);
    click(L"BTN_POSITION_RESET");
    EXPECT_FLOAT_EQ(0.0f, instance->State.PositionOffset[0]);
    click(L"BTN_POSITION_RESET");              // nothing left
    EXPECT_FLOAT_EQ(0.0f, instance->State.PositionOffset[0]);

    enter(L"EDB_ROTATION", L"90, 0, 0");
    EXPECT_NEAR(1.5707963f, instance->State.Rotation[0], 1e-6f);
    list->SelectionChanged = true;
    UpdateAssemblyEditorPropsPanel();
    list->SelectionChanged = false;
    EXPECT_STREQ(L"90.0000, 0.0000, 0.0000", p->GetEditBox(L"EDB_ROTATION")->EditText);
    EXPECT_EQ(1, AssemblyUndoDepth(true));
    list->SetSelectedIndex(1);
    list->SelectionChanged = true;
    UpdateAssemblyEditorPropsPanel();
    list->SelectionChanged = false;
    EXPECT_EQ(0, AssemblyUndoDepth(true));
    click(L"BTN_ROTATION_RESET");
    EXPECT_NEAR(1.5707963f, instance->State.Rotation[0], 1e-6f);   // the first part keeps its turn

    GetEditorState().CurrentAssembly = nullptr;
    for (const uint32_t id : { first, second }) {
        ReleaseMesh(id);
    }
    a->Meshes.DeleteAllPointers();
    ClearAssemblyPartList();
}
