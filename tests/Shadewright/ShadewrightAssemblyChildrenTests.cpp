// The assembly editor's child-assembly panel (panel 27 of the editor's own panel list): what
// it shows of the current assembly, its parent and its children; walking down and up the
// tree; the transform boxes; adding a child from a file and removing the current one; the
// part list's eye and kind icons; the facial blend-shape name tables.
#include "PanelAssemblyChildren.h"
#include "PanelAssemblyEdit.h"
#include "PanelAssemblyParts.h"
#include "PanelGraphHolder.h"
#include "ShadewrightFunction.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_StaticMeshList.h"
#include "QE_Windows.h"
#include "GuiFixtures.h"
#include "ShadewrightPanelFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <set>
#include <vector>
#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();
const auto Device = (AddTestDeviceEnvironment(L"Assembly children test", true), 0);

std::wstring DialogAnswer;                     // the full path the scripted dialog gives, empty: cancel
std::wstring DialogTitle;

BOOL AnswerDialog(OPENFILENAMEW* dialog)
{
    DialogTitle = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    if (DialogAnswer.empty()) {
        return FALSE;
    }
    wcsncpy(dialog->lpstrFile, DialogAnswer.c_str(), dialog->nMaxFile - 1);
    return TRUE;
}

std::wstring Full(const std::wstring& relative)
{
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    return std::wstring(here) + L"\\" + relative;
}

const char* const BOX_PART = "StaticMesh:\r\n{\r\n\tMeshName:\tMorvaData\\Models\\Box\\Box.mdl\r\n}\r\n";

// A root holding one box and a child "Tower" (a box and a light) placed at (1, 2, 3).
class AssemblyChildren : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        LoadShadewrightPanels();
        if (!GetGraphHolder()) {
            CreateGraphHolder();
        }
        DeleteTree(L"AsmChildren");
        MakeFolders(L"AsmChildren");
        ASSERT_TRUE(WriteFileBytes(L"AsmChildren\\Tower.asb",
                                   std::string("txt:\r\n\tKeyName:\tTOWER\r\n") + BOX_PART +
                                       "LightEmitter:\r\n{\r\n\tLightEmitterPath:\tMorvaData\\Models\\DefaultLight.lem\r\n}\r\n"));
        ASSERT_TRUE(WriteFileBytes(L"AsmChildren\\Keep.asb",
                                   std::string("txt:\r\n\tKeyName:\tKEEP\r\n") + BOX_PART +
                                       "Assembly:\r\n{\r\n\tFileName:\tAsmChildren\\Tower.asb\r\n\tPosition:\t1 2 3\r\n}\r\n"));
        ASSERT_TRUE(WriteFileBytes(L"AsmChildren\\Gate.asb", std::string("txt:\r\n\tKeyName:\tGATE\r\n") + BOX_PART));
        Root.reset(new QE_Assembly());
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(Root.get(), L"AsmChildren\\Keep.asb", true, 0));
        ASSERT_EQ(1u, Root->Children.ElementNum());
        GetEditorState().CurrentAssembly = Root.get();
        ShowPanel(EP_HIERARCHY);
        ShowAssemblyEditorPropsPanel(true);
        wcscpy(SavedRoot, QEngine->WorkingDirectory);
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);   // the dialogs' paths are kept below it
        SetFileDialogAnswer(AnswerDialog);
        DialogAnswer.clear();
        DialogTitle.clear();
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        wcscpy(QEngine->WorkingDirectory, SavedRoot);
        GetEditorState().CurrentAssembly = nullptr;
        GetEditorState().CurrentParticleEmitter = nullptr;
        GetEditorState().CurrentBeam = nullptr;
        ForgetAssemblyCurves(Root.get());
        Root->ReleaseAssemblyElements();
        Root->Release();
        ClearAssemblyPartList();
        DeleteTree(L"AsmChildren");
    }
    CGuiPanel*   P() { return EditorPanel(EP_HIERARCHY); }
    CEditBox*    Box(const wchar_t* key) { return P()->GetEditBox(key); }
    CListBox*    Children() { return P()->GetListBox(L"LSB_CHILD_ASSEMBLY"); }
    CButton*     Remove() { return P()->GetButton(L"BTN_DELETE_ASSEMBLY"); }
    std::wstring Row(CListBox* list, int32_t r) { return list->GetFirstCell(r) ? list->GetFirstCell(r)->Text : L"?"; }
    CListBox*    Parts() { return EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS"); }
    QE_Assembly* Current() { return GetEditorState().CurrentAssembly; }
    // One frame of panel 27 with a one-frame flag raised, lowered again afterwards.
    void FrameWith(bool* flag)
    {
        *flag = true;
        UpdateChildAssemblyPanel();
        *flag = false;
    }

    std::unique_ptr<QE_Assembly> Root;
    wchar_t SavedRoot[256] = {};
};

} // namespace

// The root: its short name (the whole file as hint), no parent, its one child listed, its
// child vectors with two decimals, the panel 278 wide; its remove button disabled.
TEST_F(AssemblyChildren, ThePanelShowsTheCurrentAssemblyItsParentAndItsChildren)
{
    EXPECT_TRUE(IsEditorPanelVisible(EP_HIERARCHY));
    EXPECT_STREQ(L"Keep", Box(L"EDB_CURRENT")->EditText);
    EXPECT_STREQ(L"AsmChildren\\Keep.asb", Box(L"EDB_CURRENT")->HintKey);
    EXPECT_STREQ(L"N/A", Box(L"EDB_PARENT")->EditText);
    EXPECT_STREQ(L"Parent is not associated", Box(L"EDB_PARENT")->HintKey);
    ASSERT_EQ(1, Children()->RowCount);
    EXPECT_EQ(L"Tower", Row(Children(), 0));
    EXPECT_STREQ(L"0.00, 0.00, 0.00", Box(L"EDB_POSITION")->EditText);
    EXPECT_FLOAT_EQ(278.0f, P()->Size.x);
    EXPECT_FLOAT_EQ(3.0f, Box(L"EDB_CAPTION_PARENT")->Position.x);
    EXPECT_FLOAT_EQ(Box(L"EDB_CAPTION_CURRENT")->Position.y + 18.0f, Box(L"EDB_CAPTION_PARENT")->Position.y);
    EXPECT_GT(Box(L"EDB_CAPTION_POSITION")->Position.y, Children()->Position.y + Children()->Size.y - 1.0f);
    UpdateChildAssemblyPanel();
    EXPECT_TRUE(Remove()->Disabled);
    EXPECT_STREQ(L"Can_not_remove_root_assembly", Remove()->HintKey);
}

// A click on the child's row makes it the edited assembly: panel 27 shows it under its
// parent with its place, panel 7 lists its parts; a click on the parent's box walks back.
TEST_F(AssemblyChildren, AClickOnAChildWalksDownAndOneOnTheParentWalksUp)
{
    ASSERT_EQ(1, Parts()->RowCount);
    QE_Assembly* tower = Root->Children[0];
    Children()->SetSelectedIndex(0);
    FrameWith(&Children()->Clicked);
    ASSERT_EQ(tower, Current());
    EXPECT_STREQ(L"Tower", Box(L"EDB_CURRENT")->EditText);
    EXPECT_STREQ(L"Keep", Box(L"EDB_PARENT")->EditText);
    EXPECT_STREQ(L"AsmChildren\\Keep.asb", Box(L"EDB_PARENT")->HintKey);
    EXPECT_EQ(0, Children()->RowCount);
    EXPECT_STREQ(L"1.00, 2.00, 3.00", Box(L"EDB_POSITION")->EditText);
    ASSERT_EQ(2, Parts()->RowCount);
    EXPECT_EQ(L"LEM_DefaultLight", Row(Parts(), 1));
    UpdateChildAssemblyPanel();
    EXPECT_FALSE(Remove()->Disabled);
    EXPECT_STREQ(L"Remove_current_assembly", Remove()->HintKey);

    FrameWith(&Box(L"EDB_PARENT")->Pressed);
    EXPECT_EQ(Root.get(), Current());
    EXPECT_EQ(1, Parts()->RowCount);
    FrameWith(&Box(L"EDB_PARENT")->Pressed);   // the root has no parent to go to
    EXPECT_EQ(Root.get(), Current());
}

// Enter in each transform box sets its vector of the current assembly; the box keeps the
// text typed; a text without commas reads as zero.
TEST_F(AssemblyChildren, EachTransformBoxSetsItsChildVector)
{
    QE_Assembly* tower = Root->Children[0];
    EnterAssembly(tower);
    struct Case {
        const wchar_t* Key;
        qeFloat3 QE_Assembly::*Vector;
    };
    const Case cases[] = {
        { L"EDB_POSITION", &QE_Assembly::LocalPosition },
        { L"EDB_ROTATION", &QE_Assembly::RotstionArCenterOfMass },
        { L"EDB_PAR_ROTATION", &QE_Assembly::RotationArParent },
        { L"EDB_ANGULAR_VEL", &QE_Assembly::AngularVelArCenterOfMass },
        { L"EDB_PAR_ANGULAR_VEL", &QE_Assembly::AngularVelArParent },
    };
    float base = 1.0f;
    for (const Case& c : cases) {
        CEditBox* box = Box(c.Key);
        ASSERT_STREQ(c.Key, box->KeyName);
        const std::wstring text = std::to_wstring((int)base) + L", -2.5, " + std::to_wstring((int)base + 1);
        box->SetText(text.c_str(), true);
        FrameWith(&box->EnterPressed);
        const qeFloat3 v = tower->*c.Vector;
        EXPECT_FLOAT_EQ(base, v.x) << c.Key;
        EXPECT_FLOAT_EQ(-2.5f, v.y) << c.Key;
        EXPECT_FLOAT_EQ(base + 1.0f, v.z) << c.Key;
        EXPECT_EQ(text, std::wstring(box->EditText)) << c.Key;
        base += 10.0f;
    }
    Box(L"EDB_POSITION")->SetText(L"7", true);
    FrameWith(&Box(L"EDB_POSITION")->EnterPressed);
    EXPECT_FLOAT_EQ(0.0f, tower->LocalPosition.x);
    EXPECT_FLOAT_EQ(11.0f, tower->RotstionArCenterOfMass.x);   // the others untouched
}

// The add button asks for an assembly file and loads it as a new child; a cancel adds
// nothing. The remove button takes the current child out and edits its parent again; the
// root's stays without effect.
TEST_F(AssemblyChildren, ChildrenAreAddedFromAFileAndTheCurrentOneRemoved)
{
    DialogAnswer = Full(L"AsmChildren\\Gate.asb");
    FrameWith(&P()->GetButton(L"BTN_ADD_ASSEMBLY")->Clicked);
    EXPECT_EQ(L"Morva assembly file", DialogTitle);
    ASSERT_EQ(2u, Root->Children.ElementNum());
    EXPECT_EQ(Root.get(), Root->Children[1]->Parent);
    EXPECT_EQ(1u, Root->Children[1]->Meshes.ElementNum());
    ASSERT_EQ(2, Children()->RowCount);
    EXPECT_EQ(L"Gate", Row(Children(), 1));
    DialogAnswer.clear();
    FrameWith(&P()->GetButton(L"BTN_ADD_ASSEMBLY")->Clicked);
    EXPECT_EQ(2u, Root->Children.ElementNum());

    FrameWith(&Remove()->Clicked);             // the root stays
    EXPECT_EQ(Root.get(), Current());
    EXPECT_EQ(2u, Root->Children.ElementNum());

    QE_Assembly* gate = Root->Children[1];
    EnterAssembly(Root->Children[0]);
    Parts()->SetSelectedIndex(1);              // the tower's light, opened in the curve editor
    ShowAssemblyEditorPropsPanel(false);
    ASSERT_NE(nullptr, SelectedAssemblyLight());
    OpenLightRadiusGraph();
    FrameWith(&Remove()->Clicked);
    EXPECT_EQ(Root.get(), Current());
    ASSERT_EQ(1u, Root->Children.ElementNum());
    EXPECT_EQ(gate, Root->Children[0]);
    EXPECT_EQ(nullptr, SelectedAssemblyLight());
    ASSERT_EQ(1, Children()->RowCount);
    EXPECT_EQ(L"Gate", Row(Children(), 0));
    EXPECT_EQ(1, Parts()->RowCount);
    EXPECT_STREQ(L"N/A", Box(L"EDB_PARENT")->EditText);
}

// Every row carries its name, its eye and its kind's icon; the eye column's release hides
// the selected part and its row's eye turns at once.
// The editor's end while a child is edited frees the whole tree from its root: rounds of a
// loaded tree with its child edited and released leave the heap as it was (the first round
// has grown the lists the load uses).
TEST(AssemblyTreeRelease, TheEditorsEndFreesTheTreeOfAnEditedChildFromItsRoot)
{
    EnsureEngineRoot();
    DeleteTree(L"AsmRelease");
    MakeFolders(L"AsmRelease");
    ASSERT_TRUE(WriteFileBytes(L"AsmRelease\\Tower.asb", std::string("txt:\r\n\tKeyName:\tTOWER\r\n") + BOX_PART));
    ASSERT_TRUE(WriteFileBytes(L"AsmRelease\\Keep.asb",
                               std::string("txt:\r\n\tKeyName:\tKEEP\r\n") + BOX_PART +
                                   "Assembly:\r\n{\r\n\tFileName:\tAsmRelease\\Tower.asb\r\n}\r\n"));
    const auto round = [] {
        QE_Assembly* root = new QE_Assembly();
        if (QE_Assembly::LoadModelEntity(root, L"AsmRelease\\Keep.asb", true, 0) != 0 ||
            root->Children.ElementNum() != 1) {
            return false;
        }
        GetEditorState().CurrentAssembly = root->Children[0];
        ReleaseEditedAssemblyTree();
        return GetEditorState().CurrentAssembly == nullptr;
    };
    ASSERT_TRUE(round());
    const size_t before = HeapBytesInUse();
    ASSERT_GT(before, 0u) << "the heap walk sees the heap";
    const int rounds = 4;
    for (int i = 0; i < rounds; i++) {
        ASSERT_TRUE(round());
    }
    const size_t after = HeapBytesInUse();
    EXPECT_LT(after, before + sizeof(QE_Assembly)) << "kept after " << rounds << " rounds: " << (after - before) << " bytes";
    DeleteTree(L"AsmRelease");
}

TEST(AssemblyPartIcons, EveryKindHasItsIconAndTheEyeFollowsThePart)
{
    struct Case {
        int32_t Kind;
        float   U, V;
    };
    const Case cases[] = { { APK_MESH, 369, 67 }, { APK_PARTICLE, 385, 67 }, { APK_LIGHT, 385, 67 },
                           { APK_BEAM, 369, 83 }, { APK_DUMMY, 385, 83 },    { APK_FLARE, 369, 99 } };
    for (const Case& c : cases) {
        float rect[4] = {};
        ASSERT_TRUE(AssemblyPartKindIcon(c.Kind, rect)) << c.Kind;
        EXPECT_FLOAT_EQ(c.U, rect[0]);
        EXPECT_FLOAT_EQ(c.U + 16.0f, rect[1]);
        EXPECT_FLOAT_EQ(c.V, rect[2]);
        EXPECT_FLOAT_EQ(c.V + 16.0f, rect[3]);
    }
    float none[4] = { -7, -7, -7, -7 };
    EXPECT_FALSE(AssemblyPartKindIcon(-1, none));
    EXPECT_FALSE(AssemblyPartKindIcon(6, none));
    EXPECT_FLOAT_EQ(-7.0f, none[0]);
    float eye[4];
    AssemblyPartEyeIcon(true, eye);
    EXPECT_EQ((std::vector<float>{ 353, 369, 67, 83 }), std::vector<float>(eye, eye + 4));
    AssemblyPartEyeIcon(false, eye);
    EXPECT_EQ((std::vector<float>{ 353, 369, 83, 99 }), std::vector<float>(eye, eye + 4));

    EnsureEngineRoot();
    LoadShadewrightPanels();
    QE_Assembly a;
    GetEditorState().CurrentAssembly = &a;
    ASSERT_EQ(0, AddAssemblyBoxMesh(&a));
    ASSERT_EQ(0, AddAssemblyBeam(&a));
    ShowAssemblyEditorPropsPanel(true);
    CGuiPanel* p = EditorPanel(EP_ASSEMBLY);
    CListBox* parts = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(2, parts->RowCount);
    const ListRow* mesh = parts->Rows[0];
    ASSERT_EQ(3u, mesh->Cells.ElementNum());
    EXPECT_STREQ(L"MDL_Box", mesh->Cells[ASSEMBLY_ROW_NAME_CELL]->Text);
    EXPECT_FLOAT_EQ(67.0f, mesh->Cells[ASSEMBLY_ROW_EYE_CELL]->SourceRect[2]);
    EXPECT_FLOAT_EQ(369.0f, mesh->Cells[ASSEMBLY_ROW_KIND_CELL]->SourceRect[0]);
    EXPECT_FLOAT_EQ(83.0f, parts->Rows[1]->Cells[ASSEMBLY_ROW_KIND_CELL]->SourceRect[2]);   // the beam's icon

    // The row layout draws the name from the first cell and the two icons from the sheet.
    ASSERT_GE(parts->NormalLayout.Sprites.ElementNum(), 3u);

    // A release of the left button over the eye column of the selected mesh row.
    parts->SetSelectedIndex(0);
    const qeFloat2 at = parts->ScreenPosition;
    Input.Cursor.renderPos = qeFloat2(at.x + 8.0f, at.y + 10.0f);
    Input.Cursor.leftReleased = true;
    UpdateAssemblyEditorPropsPanel();
    Input.Cursor.leftReleased = false;
    Input.Cursor.renderPos = qeFloat2(0.0f, 0.0f);
    const MeshInstance* instance = GetMeshInstance((uint32_t)a.Meshes[0]->MeshId);
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ(0, instance->State.Visible);
    EXPECT_FLOAT_EQ(83.0f, parts->Rows[0]->Cells[ASSEMBLY_ROW_EYE_CELL]->SourceRect[2]);
    EXPECT_FLOAT_EQ(67.0f, parts->Rows[1]->Cells[ASSEMBLY_ROW_EYE_CELL]->SourceRect[2]);   // a beam is always shown

    GetEditorState().CurrentAssembly = nullptr;
    a.ReleaseAssemblyElements();
    a.Release();
    ClearAssemblyPartList();
}

// The two facial name tables: 52 distinct names each, pair by pair the same shape, a side
// written "_L"/"_R" in the short form and "Left"/"Right" in the long one, the names without
// a side alike in both.
TEST(AssemblyBlendShapeNames, TheTwoTablesNameTheSameFiftyTwoShapes)
{
    std::wstring shortNames[FACIAL_BLEND_SHAPE_COUNT], longNames[FACIAL_BLEND_SHAPE_COUNT];
    BuildFacialBlendShapeNames(shortNames, longNames);
    EXPECT_EQ(52u, std::set<std::wstring>(shortNames, shortNames + FACIAL_BLEND_SHAPE_COUNT).size());
    EXPECT_EQ(52u, std::set<std::wstring>(longNames, longNames + FACIAL_BLEND_SHAPE_COUNT).size());
    int sided = 0;
    const auto ends = [](const std::wstring& s, const std::wstring& tail) {
        return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (int i = 0; i < FACIAL_BLEND_SHAPE_COUNT; i++) {
        const std::wstring& s = shortNames[i];
        const std::wstring& l = longNames[i];
        if (ends(s, L"_L") || ends(s, L"_R")) {
            const std::wstring stem = s.substr(0, s.size() - 2);
            EXPECT_EQ(stem + (ends(s, L"_L") ? L"Left" : L"Right"), l) << i;
            sided++;
        } else {
            EXPECT_EQ(s, l) << i;
        }
    }
    EXPECT_EQ(36, sided);
    const std::set<std::wstring> shorts(shortNames, shortNames + FACIAL_BLEND_SHAPE_COUNT);
    const std::set<std::wstring> longs(longNames, longNames + FACIAL_BLEND_SHAPE_COUNT);
    for (const wchar_t* name : { L"eyeSquint_L", L"eyeBlink_R", L"jawOpen", L"mouthSmile_L", L"tongueOut" }) {
        EXPECT_EQ(1u, shorts.count(name)) << name;
    }
    for (const wchar_t* name : { L"eyeSquintLeft", L"browOuterUpRight", L"jawOpen", L"cheekPuff" }) {
        EXPECT_EQ(1u, longs.count(name)) << name;
    }
    EXPECT_EQ(52, AlignBlendShapes(nullptr, -1));
}
