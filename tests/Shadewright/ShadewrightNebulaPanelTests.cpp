// The nebula panel and its patch panel on the editor's own panel list: what the show fills
// in, the edits each control applies, the blob tools in the 3D view, the re-centring, the
// blob definition text exported and imported through the panel's buttons, and the patch
// sets added to, removed from and edited.
#include "PanelLevelObjects.h"
#include "PanelNebula.h"
#include "PanelNebulaPatch.h"
#include "PanelParamSlider.h"
#include "ShadewrightNebula.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Windows.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// The scripted file dialog: the answer for a title (a path below the working folder; empty
// for a cancel).
std::vector<std::pair<std::wstring, std::wstring>> Answers;

BOOL AnswerDialog(OPENFILENAMEW* dialog)
{
    const std::wstring title = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    for (const auto& answer : Answers) {
        if (answer.first == title) {
            if (answer.second.empty()) {
                return FALSE;
            }
            wchar_t working[MAX_PATH];
            GetCurrentDirectoryW(MAX_PATH, working);
            wcsncpy(dialog->lpstrFile, (std::wstring(working) + L"\\" + answer.second).c_str(), dialog->nMaxFile - 1);
            return TRUE;
        }
    }
    return FALSE;
}

void AddBlob(CMVNebula* n, float x, float y, float z, float size)
{
    *n->Blobs.Add(new NebulaBlob) = NebulaBlob{ x, y, z, size };
}

class NebulaPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        SetFileDialogAnswer(AnswerDialog);
        Answers.clear();
        LayoutNebulaPanel();
        InitPatchPanel();
        Nebula = new CMVNebula();
        Nebula->SetKeyName(L"Veil");
        Nebula->Position = qeFloat3(100.0f, 0.0f, 50.0f);
        AddBlob(Nebula, 10.0f, 0.0f, 0.0f, 2000.0f);
        AddBlob(Nebula, -20.0f, 5.0f, 0.0f, 300.0f);
        GameGlobal.World.Nebulae.Add(Nebula);
        SetSelectedWorldObject(Nebula);
        GuiMouseFree = true;
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        SetSelectedWorldObject(nullptr);
        GameGlobal.World.Nebulae.ClearPointers();
        delete Nebula;
        Input.Cursor.leftPressed = Input.Cursor.leftDown = 0;
    }
    CGuiPanel* P() { return EditorPanel(EP_NEBULA); }
    CGuiPanel* Patches() { return EditorPanel(EP_NEBULA_PATCHES); }
    std::wstring Box(const wChar* key, CGuiPanel* p = nullptr) { return (p ? p : P())->GetEditBox(key)->EditText; }
    // The text typed into the box, then the box finished with Enter (or by a click elsewhere).
    void Finish(const wChar* key, const wChar* text, bool enter = true, CGuiPanel* p = nullptr,
                void (*update)() = UpdateNebulaPanel)
    {
        CEditBox* box = (p ? p : P())->GetEditBox(key);
        box->SetText(text, false);
        (enter ? box->EnterPressed : box->FocusLost) = true;
        update();
        box->EnterPressed = box->FocusLost = false;
    }
    void Click(const wChar* key, CGuiPanel* p = nullptr, void (*update)() = UpdateNebulaPanel)
    {
        CButton* button = (p ? p : P())->GetButton(key);
        button->Clicked = true;
        update();
        button->Clicked = false;
    }
    CMVNebula* Nebula = nullptr;
};

TEST_F(NebulaPanel, TheShowFillsThePanelAndTheBlobToolStartsAsMove)
{
    Shadewright::ShowNebulaPanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_NEBULA));
    EXPECT_FLOAT_EQ(P()->Size.x, 392.0f);
    EXPECT_FLOAT_EQ(P()->Size.y, 694.0f);
    EXPECT_FLOAT_EQ(P()->Position.y, 345.0f);
    CComboBox* effects = P()->GetComboBox(L"COM_EFFECT");
    ASSERT_EQ(effects->ListBox.RowCount, 1 + GetBaseRowCount(NEBULA_EFFECT_TABLE));
    EXPECT_STREQ(effects->ListBox.Rows[0]->Cells[0]->Text, L"NONE");
    CListBox* blobs = P()->GetListBox(L"LSB_BLOBS");
    ASSERT_EQ(blobs->RowCount, 2);
    EXPECT_EQ(blobs->SelectedIndex, 0);
    EXPECT_STREQ(blobs->Rows[1]->Cells[0]->Text, L"-20.0000, 5.0000, 0.0000");
    EXPECT_EQ(Box(L"EDB_BLOB_POSITION"), L"10.0000, 0.0000, 0.0000");
    EXPECT_EQ(Box(L"EDB_BLOB_SIZE"), L"2000.0000");
    EXPECT_EQ(Box(L"EDB_MODEL"), L"ERROR");
    EXPECT_EQ(Box(L"EDB_KEYNAME"), L"Veil");
    EXPECT_EQ(Box(L"EDB_POSITION"), L"100.0000, 0.0000, 50.0000");
    EXPECT_EQ(Box(L"EDB_FOGCOLOR"), L"1.0000, 1.0000, 1.0000, 1.0000");
    EXPECT_EQ(Box(L"EDB_DENSITY"), L"0");
    EXPECT_TRUE(P()->GetRadioButton(L"CHB_MOVE_BLOB")->Checked);
    EXPECT_FALSE(P()->GetRadioButton(L"CHB_BLOB_SELECT")->Checked);
    // The view picks beside the panel with the select and move tools only.
    for (const auto& tool : { std::make_pair(L"CHB_MOVE_BLOB", true), std::make_pair(L"CHB_BLOB_SELECT", true),
                              std::make_pair(L"CHB_BLOB_ADD", false), std::make_pair(L"CHB_BLOB_DELETE", false) }) {
        P()->SelectRadioButton(tool.first);
        EXPECT_EQ(NebulaToolLetsTheViewPick(), tool.second);
    }
    EXPECT_EQ(P()->GetButton(L"BTN_BLOBCOLOR")->ButtonType, 6) << "the blob colour's swatch";
    // The rows of the layout: captions at 3, values at 143, buttons at 371, from y 114.
    const qeFloat2 origin = P()->Position;
    EXPECT_FLOAT_EQ(P()->GetEditBox(L"EDB_FOGFARPLANE")->ScreenPosition.y - origin.y, 402.0f);
    EXPECT_FLOAT_EQ(P()->GetButton(L"BTN_RADIATION")->ScreenPosition.x - origin.x, 371.0f);
    EXPECT_FLOAT_EQ(P()->GetButton(L"BTN_EXPORT")->ScreenPosition.x - origin.x, 276.0f);
}

TEST_F(NebulaPanel, EachControlAppliesItsValue)
{
    Shadewright::ShowNebulaPanel();
    Finish(L"EDB_POSITION", L"1, 2, 3");
    EXPECT_EQ(Nebula->Position, qeFloat3(1.0f, 2.0f, 3.0f));
    Finish(L"EDB_FOGDENSITY", L"0.25", false);
    EXPECT_FLOAT_EQ(Nebula->FogDensity, 0.25f) << "leaving the box applies it too";
    Finish(L"EDB_DENSITY", L"7");
    EXPECT_EQ(Nebula->Density, 7);
    // A colour box is read back with the others when one of the applying boxes is finished.
    P()->GetEditBox(L"EDB_NEBULACOLOR")->SetText(L"0.1, 0.2, 0.3, 0.4", false);
    Finish(L"EDB_NEBULACOLOR", L"0.1, 0.2, 0.3, 0.4");
    EXPECT_FLOAT_EQ(Nebula->NebulaColour.w, 1.0f) << "the colour box alone applies nothing";
    Finish(L"EDB_FOGPOWER", L"2");
    EXPECT_FLOAT_EQ(Nebula->NebulaColour.w, 0.4f);
    EXPECT_FLOAT_EQ(Nebula->FogPower, 2.0f);
    CCheckBox* asteroid = P()->GetCheckBox(L"CHB_ASTEROIDNEBULA");
    asteroid->Checked = true;
    asteroid->Toggled = true;
    UpdateNebulaPanel();
    asteroid->Toggled = false;
    EXPECT_EQ(Nebula->AsteroidNebula, 1);
    CComboBox* effect = P()->GetComboBox(L"COM_EFFECT");
    for (const auto& row : { std::make_pair(0, -1), std::make_pair(1, 0) }) {
        effect->SetSelectedIndex(row.first);
        effect->SelectionChanged = true;
        UpdateNebulaPanel();
        effect->SelectionChanged = false;
        EXPECT_EQ(Nebula->EffectIndex, row.second) << row.first;
    }
    Finish(L"EDB_BLOBCOLOR", L"0.5, 0.25, 1");
    EXPECT_EQ(Nebula->BlobColour, qeFloat3(0.5f, 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(P()->GetButton(L"BTN_BLOBCOLOR")->SwatchColor.y, 0.25f);

    // The selected blob's boxes; with no blobs a position changes nothing.
    CListBox* blobs = P()->GetListBox(L"LSB_BLOBS");
    blobs->SetSelectedIndex(1);
    Finish(L"EDB_BLOB_POSITION", L"4, 5, 6");
    Finish(L"EDB_BLOB_SIZE", L"12.5");
    EXPECT_FLOAT_EQ(Nebula->Blobs[1]->z, 6.0f);
    EXPECT_FLOAT_EQ(Nebula->Blobs[1]->size, 12.5f);
    EXPECT_STREQ(blobs->Rows[1]->Cells[0]->Text, L"4, 5, 6");
    Nebula->Blobs.DeleteAllPointers();
    Finish(L"EDB_BLOB_POSITION", L"7, 7, 7");
    EXPECT_EQ(Nebula->Blobs.ElementNum(), 0u);

    // The key name renames the nebula at once.
    Finish(L"EDB_KEYNAME", L"Shroud");
    EXPECT_STREQ(Nebula->GetKeyName(), L"Shroud");

    // Another selection: the panel hides and edits nothing.
    SetSelectedWorldObject(nullptr);
    UpdateNebulaPanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_NEBULA));
}

// The camera looks down +z at the nebula from 10000 units before it.
TEST_F(NebulaPanel, TheViewToolsAddPickMoveAndKeepTheLastBlob)
{
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 1.0f, 800.0f / 600.0f, 1.0f, 1e6f);
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10000), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
    GetEditorState().PlaceHeightMode = 0;
    Nebula->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    Nebula->Blobs.DeleteAllPointers();
    Shadewright::ShowNebulaPanel();
    auto press = [&](const wChar* tool) {
        P()->SelectRadioButton(tool);
        Input.Cursor.leftPressed = 1;
        Input.Cursor.leftDown = 1;
        UpdateNebulaPanel();
        Input.Cursor.leftPressed = 0;
        Input.Cursor.leftDown = 0;
        UpdateNebulaPanel();
    };
    CListBox* blobs = P()->GetListBox(L"LSB_BLOBS");
    P()->GetEditBox(L"EDB_BLOB_SIZE")->SetText(L"300", true);

    // The first blob takes 2000 whatever the box says, 2000 + 200 ahead of the camera; the
    // second the box's size.
    press(L"CHB_BLOB_ADD");
    ASSERT_EQ(Nebula->Blobs.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(Nebula->Blobs[0]->size, 2000.0f);
    EXPECT_NEAR(Nebula->Blobs[0]->z, -7800.0f, 0.5f);
    P()->GetEditBox(L"EDB_BLOB_SIZE")->SetText(L"300", true);
    press(L"CHB_BLOB_ADD");
    ASSERT_EQ(Nebula->Blobs.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(Nebula->Blobs[1]->size, 300.0f);
    EXPECT_EQ(blobs->SelectedIndex, 1);

    // Select takes the first blob on the ray; delete needs two blobs and keeps the last one.
    press(L"CHB_BLOB_SELECT");
    EXPECT_EQ(blobs->SelectedIndex, 0);
    press(L"CHB_BLOB_DELETE");
    ASSERT_EQ(Nebula->Blobs.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(Nebula->Blobs[0]->size, 300.0f);
    EXPECT_EQ(blobs->RowCount, 1);
    press(L"CHB_BLOB_DELETE");
    EXPECT_EQ(Nebula->Blobs.ElementNum(), 1u) << "a nebula keeps its last blob";

    // Move: the pick starts a drag of the blob; the button's release ends it.
    P()->SelectRadioButton(L"CHB_MOVE_BLOB");
    Input.Cursor.leftPressed = 1;
    Input.Cursor.leftDown = 1;
    UpdateNebulaPanel();
    EXPECT_EQ(GetMovedNebulaBlob(), 0);
    Input.Cursor.leftPressed = 0;
    Input.Cursor.leftDown = 0;
    UpdateNebulaPanel();
    EXPECT_EQ(GetMovedNebulaBlob(), -1);

    // A ray along the ground in the ground mode gives no point: no blob at all.
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10000), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    GetEditorState().PlaceHeightMode = 1;
    press(L"CHB_BLOB_ADD");
    EXPECT_EQ(Nebula->Blobs.ElementNum(), 1u);
    for (uint32_t i = 0; i < Nebula->Blobs.ElementNum(); i++) {
        EXPECT_TRUE(std::isfinite(Nebula->Blobs[i]->x)) << i;
    }
    GetEditorState().PlaceHeightMode = 0;
}

TEST_F(NebulaPanel, ASlideButtonsValueIsAppliedWhenTheSliderCloses)
{
    Shadewright::ShowNebulaPanel();
    Click(L"BTN_FOGNEARPLANE");
    ASSERT_TRUE(IsEditorPanelVisible(EP_PARAM_SLIDER));
    EXPECT_TRUE(IsParamSliderOpenOn(P()->GetEditBox(L"EDB_FOGNEARPLANE")));
    P()->GetEditBox(L"EDB_FOGNEARPLANE")->SetText(L"250.00", true);   // what the dragged slider writes
    UpdateNebulaPanel();
    EXPECT_FLOAT_EQ(Nebula->FogNearPlane, 0.0f) << "nothing while the slider is open";
    HidePanel(EP_PARAM_SLIDER);
    UpdateNebulaPanel();
    EXPECT_FLOAT_EQ(Nebula->FogNearPlane, 250.0f);
}

// A nebula of the level is a row of the level object list; its row opens the panel, and a
// key name entered renames the nebula and its row at once.
TEST_F(NebulaPanel, TheLevelsNebulaIsListedAndItsRowRenamedWithIt)
{
    CMorvane_Level* level = GameGlobal.World.CreateLevel();
    Nebula->Level = level;
    ShowPanel(EP_LEVEL_OBJECTS);
    RefreshSceneObjectList(0);
    CListBox* rows = EditorPanel(EP_LEVEL_OBJECTS)->GetListBox(L"LSB_OBJECTLIST");
    ASSERT_EQ(rows->RowCount, 1);
    EXPECT_EQ(GetSelectedWorldObject(), Nebula);
    EXPECT_TRUE(IsEditorPanelVisible(EP_NEBULA)) << "the row's object opens its panel";
    rows->SetSelectedIndex(0);
    Finish(L"EDB_KEYNAME", L"NEB_Shroud");
    EXPECT_STREQ(Nebula->GetKeyName(), L"NEB_Shroud");
    const ListRow* row = rows->Rows[0];
    EXPECT_STREQ(row->Cells[row->Cells.ElementNum() - 1]->Text, L"NEB_Shroud");
    Nebula->Level = nullptr;                   // the fixture deletes it
    SetSelectedWorldObject(nullptr);
    GetObjectListRows().DeleteAllPointers();
    GameGlobal.World.ReleaseWorld();
}

TEST(NebulaPick, ABlobBeyondTenThousandAlongTheRayIsNotPicked)
{
    const qeFloat3 eye(0.0f, 0.0f, 0.0f), ahead(0.0f, 0.0f, 1.0f);
    const struct {
        float Z, Radius;
        bool  Hit;
    } cases[] = {
        { 9000.0f, 10.0f, true },
        { 10005.0f, 10.0f, true },     // its sphere reaches back inside the segment
        { 10020.0f, 10.0f, false },
        { -50.0f, 10.0f, false },      // behind the camera
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NebulaSegmentHitsBlob(eye, ahead, qeFloat3(0.0f, 0.0f, c.Z), c.Radius), c.Hit) << c.Z;
    }
}

TEST_F(NebulaPanel, ExportToTheOriginAndImportGoThroughTheDialogs)
{
    Shadewright::ShowNebulaPanel();
    Answers = { { L"Export Nebula File", L"Origin.txt" } };
    Click(L"BTN_EXPORTTO0");
    const std::string text = ReadFileBytes(L"Origin.txt");
    EXPECT_NE(text.find("\tPosition:\t0.0000\t0.0000\t0.0000"), std::string::npos) << text;
    EXPECT_NE(text.find("\t110.00\t0.00\t50.00\t2000.00"), std::string::npos) << text;
    Answers = { { L"Export Nebula File", L"Plain.txt" } };
    Click(L"BTN_EXPORT");

    // The import replaces the blobs and the list shows them.
    Nebula->Blobs.DeleteAllPointers();
    AddBlob(Nebula, 1.0f, 1.0f, 1.0f, 1.0f);
    Nebula->Position = qeFloat3(9.0f, 9.0f, 9.0f);
    Answers = { { L"Import Nebula File", L"Plain.txt" } };
    Click(L"BTN_IMPORT");
    ASSERT_EQ(Nebula->Blobs.ElementNum(), 2u);
    EXPECT_EQ(Nebula->Position, qeFloat3(100.0f, 0.0f, 50.0f));
    EXPECT_FLOAT_EQ(Nebula->Blobs[1]->size, 300.0f);
    EXPECT_EQ(P()->GetListBox(L"LSB_BLOBS")->RowCount, 2);
    EXPECT_EQ(Box(L"EDB_POSITION"), L"100.0000, 0.0000, 50.0000");

    // A cancelled dialog writes and reads nothing.
    Answers = { { L"Import Nebula File", L"" }, { L"Export Nebula File", L"" } };
    Click(L"BTN_IMPORT");
    Click(L"BTN_EXPORT");
    EXPECT_EQ(Nebula->Blobs.ElementNum(), 2u);
}

TEST_F(NebulaPanel, RepositionCentresOnTheBlobsAndBuildsOneRecordABlob)
{
    Shadewright::ShowNebulaPanel();
    Nebula->Parts.Add(new NebulaPart);
    Click(L"BTN_REPOS");
    EXPECT_EQ(Nebula->Parts.ElementNum(), 0u) << "the model entries went";
    EXPECT_EQ(Nebula->Position, qeFloat3(95.0f, 2.5f, 50.0f)) << "the blobs' mean";
    EXPECT_FLOAT_EQ(Nebula->Blobs[0]->x, 15.0f) << "the blob keeps its world place";
    ASSERT_EQ(Nebula->BlobRecords.ElementNum(), 2u);
    Click(L"BTN_REPOS");
    EXPECT_EQ(Nebula->BlobRecords.ElementNum(), 2u) << "the records are made again, not added";
    EXPECT_EQ(Box(L"EDB_POSITION"), L"95.0000, 2.5000, 50.0000");
}

TEST_F(NebulaPanel, ThePatchButtonPlacesThePatchPanelBesideAndToggles)
{
    Shadewright::ShowNebulaPanel();
    Click(L"BTN_PATCHPANEL");
    ASSERT_TRUE(IsEditorPanelVisible(EP_NEBULA_PATCHES));
    EXPECT_FLOAT_EQ(Patches()->Position.x, P()->Position.x + Patches()->Size.x);
    EXPECT_FLOAT_EQ(Patches()->Position.y + Patches()->Size.y, P()->Position.y + P()->Size.y);
    EXPECT_FLOAT_EQ(Patches()->Size.x, 392.0f);
    const CListBox* list = Patches()->GetListBox(L"LSB_PATCHLIST");
    EXPECT_FLOAT_EQ(Patches()->Size.y, 528.0f + list->Size.y + Patches()->GetSprite3x3Holder(L"S33_TOOLBAR1")->Size.y + 4.0f);
    Click(L"BTN_PATCHPANEL");
    EXPECT_FALSE(IsEditorPanelVisible(EP_NEBULA_PATCHES));
}

TEST_F(NebulaPanel, PatchesAreAddedEditedAndRemovedInTheChosenSet)
{
    Shadewright::ShowNebulaPanel();
    Click(L"BTN_PATCHPANEL");
    CGuiPanel* p = Patches();
    CListBox* list = p->GetListBox(L"LSB_PATCHLIST");
    CComboBox* set = p->GetComboBox(L"COM_SELECT");
    set->SetSelectedIndex(2);
    auto push = [&](const wChar* key) {
        CRadioButton* radio = p->GetRadioButton(key);
        radio->Checked = true;
        radio->Clicked = true;
        UpdatePatchPanel();
        radio->Clicked = false;
        EXPECT_FALSE(radio->Checked) << "used as a push button";
    };
    for (int i = 0; i < 3; i++) {
        push(L"CHB_PATCHADD");
    }
    ASSERT_EQ(Nebula->PatchSets[2].ElementNum(), 3u);
    EXPECT_EQ(Nebula->PatchSets[0].ElementNum(), 0u);
    ASSERT_EQ(list->RowCount, 3);
    EXPECT_STREQ(list->Rows[2]->Cells[0]->Text, L"Patch2");

    // Selected, the first patch shows the new patch's values.
    list->SetSelectedIndex(0);
    list->SelectionChanged = true;
    UpdatePatchPanel();
    list->SelectionChanged = false;
    EXPECT_EQ(Box(L"EDB_PATCHID", p), L"0");
    EXPECT_EQ(Box(L"EDB_PATCHOFFSET", p), L"-1.0000");
    EXPECT_EQ(Box(L"EDB_PATCHSIZEMAX", p), L"1.0000");

    // Boxes write their field when their editing ends; the sprite id as a whole number.
    Finish(L"EDB_PATCHID", L"3.00", false, p, UpdatePatchPanel);
    Finish(L"EDB_PATCHTRANSMIN", L"0.5", true, p, UpdatePatchPanel);
    EXPECT_EQ(Nebula->PatchSets[2][0]->SpriteId, 3);
    EXPECT_FLOAT_EQ(Nebula->PatchSets[2][0]->TransMin, 0.5f);
    Nebula->PatchSets[2][1]->Offset = 7.0f;
    Nebula->PatchSets[2][2]->Offset = 9.0f;

    // Removing the first moves the others up in their order.
    push(L"CHB_PATCHREMOVE");
    ASSERT_EQ(Nebula->PatchSets[2].ElementNum(), 2u);
    EXPECT_FLOAT_EQ(Nebula->PatchSets[2][0]->Offset, 7.0f);
    EXPECT_FLOAT_EQ(Nebula->PatchSets[2][1]->Offset, 9.0f);
    EXPECT_EQ(list->RowCount, 2);

    // A set with no patch at the row is not refreshed into; a set outside 0..3 empties the list.
    set->SetSelectedIndex(1);
    set->SelectionChanged = true;
    UpdatePatchPanel();
    set->SelectionChanged = false;
    EXPECT_EQ(list->RowCount, 2) << "set 1 has no patch at row 0";
    set->ListBox.SelectedIndex = 4;
    RefreshPatchPanel();
    EXPECT_EQ(list->RowCount, 0);
    push(L"CHB_PATCHADD");
    for (const CContainer<CQDL2NebulaPatchParam>& patches : Nebula->PatchSets) {
        EXPECT_LE(patches.ElementNum(), 2u);
    }
}

TEST_F(NebulaPanel, APatchSliderWritesEveryBoxWhenItCloses)
{
    Shadewright::ShowNebulaPanel();
    Click(L"BTN_PATCHPANEL");
    CGuiPanel* p = Patches();
    p->GetComboBox(L"COM_SELECT")->SetSelectedIndex(0);
    CRadioButton* add = p->GetRadioButton(L"CHB_PATCHADD");
    add->Clicked = true;
    UpdatePatchPanel();
    add->Clicked = false;
    CListBox* list = p->GetListBox(L"LSB_PATCHLIST");
    list->SetSelectedIndex(0);
    Click(L"BTN_PATCHID", p, UpdatePatchPanel);
    ASSERT_TRUE(IsEditorPanelVisible(EP_PARAM_SLIDER));
    EXPECT_TRUE(IsPatchSliderPending());
    p->GetEditBox(L"EDB_PATCHID")->SetText(L"3.00", true);   // what the dragged slider writes
    p->GetEditBox(L"EDB_PATCHSIZEMIN")->SetText(L"2.5", true);
    UpdatePatchPanel();
    EXPECT_EQ(Nebula->PatchSets[0][0]->SpriteId, 0) << "nothing while the slider is open";
    HidePanel(EP_PARAM_SLIDER);
    UpdatePatchPanel();
    EXPECT_FALSE(IsPatchSliderPending());
    EXPECT_EQ(Nebula->PatchSets[0][0]->SpriteId, 3);
    EXPECT_FLOAT_EQ(Nebula->PatchSets[0][0]->SizeMin, 2.5f);
}

}   // namespace
