// The animation editor (panel 28) and the animation-system panel (panel 51) on a skinned
// character imported from an FBX scene, driven through their controls' flags as a frame
// sees them; the files the system panel saves are read back by the engine's reader.
#include "PanelAnimationParam.h"
#include "PanelAnimationSystem.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "QE_EditorUpdate.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightPanelFixtures.h"
#include "ShadewrightState.h"
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "LogCapture.h"
#include "QE_Animation.h"
#include "QE_AnimationConditions.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_StaticMeshList.h"
#include "QE_Windows.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Animation panels test", true), 0);

const std::wstring FOLDER = L"AnimationPanels";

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

const wchar_t* RowText(const CListBox* list, int32_t row)
{
    const ListCell* cell = list->GetFirstCell(row);
    return cell ? cell->Text : L"<none>";
}

// The walker character imported as the edited assembly's model, the editor's panels loaded.
class AnimationPanels : public ::testing::Test {
public:
    std::unique_ptr<QE_Assembly> Assembly = std::make_unique<QE_Assembly>();
    QE_Assembly* SavedAssembly = nullptr;
    QE_Mesh* Mesh = nullptr;
    AnimationSystem* System = nullptr;
    CGuiPanel* Editor = nullptr;
    CGuiPanel* SystemPanel = nullptr;
    wchar_t SavedRoot[256] = {};

    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        EnsureEngineRoot();
        LoadShadewrightPanels();
        SavedAssembly = GetEditorState().CurrentAssembly;
        GetEditorState().CurrentAssembly = Assembly.get();
        GetEditorSettings().FbxImport = FbxImportOptions();
        DeleteTree(FOLDER);
        MakeFolders(FOLDER);
        const std::wstring path = FOLDER + L"\\Walker.fbx";
        ASSERT_TRUE(WriteFileBytes(path, FbxWriteBinary(FbxSceneDocument(FbxSkinnedTestScene(), 7500), 7500,
                                                        FBX_ARRAYS_DEFLATED)));
        ASSERT_TRUE(ImportFbxAsNewAssemblyPart(path.c_str())) << "a skinned scene is imported as a skinned model";
        Mesh = GetMeshById((int32_t)(GetEditorState().SelectedMeshInstance & 0xFFFF));
        ASSERT_NE(nullptr, Mesh);
        System = GetMeshInstance(GetEditorState().SelectedMeshInstance)->Animation;
        ASSERT_NE(nullptr, System);
        Editor = EditorPanel(EP_ANIMATION);
        SystemPanel = EditorPanel(EP_ANIMATION_SYSTEM);
        ASSERT_NE(nullptr, Editor);
        ASSERT_NE(nullptr, SystemPanel);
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
        if (Mesh && Mesh->MeshInstances.ElementNum()) {
            MeshInstance* instance = Mesh->MeshInstances[0];
            if (AnimationSystem* system = instance->Animation) {
                instance->Animation = nullptr;
                delete system;
            }
            ReleaseMeshAndAllInstance((uint32_t)instance->MeshId);
        }
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
        GetEditorState().CurrentAssembly = SavedAssembly;
    }

    void ShowEditor()
    {
        ShowPanel(EP_ANIMATION);
        RefreshAnimationEditorPanel();
    }
    void EditorFrame() { UpdateAnimationEditorPanel(); }
    void SystemFrame()
    {
        UpdateAnimationSystemPanel();
        for (const wchar_t* key : { L"LSB_GLOBALVAR", L"LSB_ANIMATION_NODES", L"LSB_ANIMATIONTRANSITION", L"LSB_ANIM_CONDITION" }) {
            SystemPanel->GetListBox(key)->SelectionChanged = false;
        }
    }
    void ShowSystem(const wchar_t* mode)
    {
        ShowPanel(EP_ANIMATION_SYSTEM);
        SystemPanel->SelectRadioButton(mode);
        RefreshAnimationSystemPanel();
        ClearRadioClicks();
    }
    // The GUI's next frame clears what the selection reported.
    void ClearRadioClicks()
    {
        for (const wchar_t* key : { L"RDB_GLOBAL_VAR", L"RDB_ANIMATIONS", L"RDB_BLEND_SHAPES" }) {
            SystemPanel->GetRadioButton(key)->Clicked = false;
        }
    }
    void Enter(CGuiPanel* p, const wchar_t* key, const wchar_t* text, void (AnimationPanels::*frame)())
    {
        CEditBox* box = p->GetEditBox(key);
        box->SetText(text, true);
        box->EnterPressed = true;
        (this->*frame)();
        box->EnterPressed = false;
    }
    void Pick(CGuiPanel* p, const wchar_t* key, int32_t entry, void (AnimationPanels::*frame)())
    {
        CComboBox* combo = p->GetComboBox(key);
        combo->SetSelectedIndex(entry);
        combo->SelectionChanged = true;
        (this->*frame)();
        combo->SelectionChanged = false;
    }
    void Click(CGuiPanel* p, const wchar_t* key, void (AnimationPanels::*frame)())
    {
        p->GetButton(key)->Clicked = true;
        (this->*frame)();
        p->GetButton(key)->Clicked = false;
    }
    AnimationClip* Clip(uint32_t i) { return Mesh->Animations.Clips[i]; }
};

}   // namespace

// The refresh lists the skeleton, the clips in the list and the four mixer combos ("No
// Animation" first), selects the first clip and makes it the current animation, and lays
// the panel out at its width of 278.
TEST_F(AnimationPanels, TheEditorRefreshListsBonesClipsAndMixer)
{
    ShowEditor();
    CListBox* bones = Editor->GetListBox(L"LSB_BONES");
    ASSERT_EQ(2, bones->RowCount);
    EXPECT_STREQ(L"0 Hip", RowText(bones, 0));
    EXPECT_STREQ(L"1 Leg", RowText(bones, 1));
    CListBox* clips = Editor->GetListBox(L"LSB_ANIMATION");
    ASSERT_EQ(1, clips->RowCount);
    EXPECT_STREQ(L"Walk_Cycle", RowText(clips, 0));
    EXPECT_EQ(0, clips->SelectedIndex);
    for (const wchar_t* key : { L"COM_MIXER_ANIM1", L"COM_MIXER_ANIM4" }) {
        const CListBox& rows = Editor->GetComboBox(key)->ListBox;
        ASSERT_EQ(2, rows.RowCount) << key;
        EXPECT_STREQ(L"No Animation", RowText(&rows, 0));
        EXPECT_STREQ(L"Walk_Cycle", RowText(&rows, 1));
    }
    EXPECT_STREQ(L"Walk_Cycle", Editor->GetEditBox(L"EDB_ANIMNAME")->EditText);
    EXPECT_STREQ(L"1.0000", Editor->GetEditBox(L"EDB_ANIMSPEED")->EditText);
    EXPECT_STREQ(L"-1", Editor->GetEditBox(L"EDB_ASSEMBLY_ID")->EditText);
    EXPECT_STREQ("Walk_Cycle", System->Output->Name);
    EXPECT_FALSE(Editor->GetListBox(L"LSB_INCLUDED_BONES")->Visible);
    EXPECT_FALSE(Editor->GetComboBox(L"COM_MIXER_ANIM1")->Visible);
    const float y1 = 42.0f + bones->Size.y;
    EXPECT_FLOAT_EQ(y1 + 36.0f, Editor->GetComboBox(L"COM_SKIN_VIEW")->Position.y);
    const float y2 = y1 + 72.0f + clips->Size.y;
    EXPECT_FLOAT_EQ(y2 + 36.0f, Editor->GetEditBox(L"EDB_ANIMNAME")->Position.y);
    EXPECT_FLOAT_EQ(140.8f, Editor->GetEditBox(L"EDB_ASSEMBLY_OFFSET_Y")->Position.x);
    const float y3 = y2 + 126.0f + Editor->GetListBox(L"LSB_ATTACHMENTS_LIST")->Size.y;
    EXPECT_FLOAT_EQ(278.0f, Editor->Size.x);
    EXPECT_FLOAT_EQ(y3 + 58.0f, Editor->Size.y);

    // A bone clicked: its name and parent, and the bone the view marks.
    bones->SetSelectedIndex(1);
    bones->Clicked = true;
    EditorFrame();
    bones->Clicked = false;
    EXPECT_STREQ(L"Leg", Editor->GetEditBox(L"EDB_BONESNAME")->EditText);
    EXPECT_STREQ(L"0", Editor->GetEditBox(L"EDB_PARENT")->EditText);
    EXPECT_EQ(1, SelectedSkinOfAnimationPanel());
    Pick(Editor, L"COM_SKIN_VIEW", 1, &AnimationPanels::EditorFrame);
    EXPECT_EQ(1, GetEditorState().HighlightedSkin);
    Pick(Editor, L"COM_SKIN_VIEW", 0, &AnimationPanels::EditorFrame);
    EXPECT_EQ(-1, GetEditorState().HighlightedSkin);
}

// A model without clips: the combos hold "No Animation" alone, no clip is selected, and the
// clip steps change nothing.
TEST_F(AnimationPanels, TheEditorOfAModelWithoutClips)
{
    AnimationSystemRuntime& r = System->Runtime;
    for (uint32_t i = 0; i < r.Nodes.ElementNum(); i++) {
        r.Nodes[i]->Clip = nullptr;
    }
    r.EmptyNodeStack();
    System->ClipInstances.DeleteAllPointers();
    Mesh->Animations.ClearAnimationClips();
    strcpy(System->Output->Name, "before");
    ShowEditor();
    EXPECT_EQ(0, Editor->GetListBox(L"LSB_ANIMATION")->RowCount);
    EXPECT_EQ(-1, Editor->GetListBox(L"LSB_ANIMATION")->SelectedIndex);
    const CListBox& mixer = Editor->GetComboBox(L"COM_MIXER_ANIM1")->ListBox;
    ASSERT_EQ(1, mixer.RowCount);
    EXPECT_STREQ(L"No Animation", RowText(&mixer, 0));
    EXPECT_EQ(2, Editor->GetListBox(L"LSB_BONES")->RowCount) << "the skeleton is still listed";
    Enter(Editor, L"EDB_ANIMNAME", L"Nothing", &AnimationPanels::EditorFrame);
    Pick(Editor, L"COM_LOOPSORT", 2, &AnimationPanels::EditorFrame);
    EXPECT_STREQ("before", System->Output->Name);
}

// Renaming: only while the current animation is the selected clip; the node stack follows,
// and a name beyond the low byte comes back whole through the narrow current name.
TEST_F(AnimationPanels, TheEditorRenamesTheSelectedClipAndItsStackEntries)
{
    ShowEditor();
    ASSERT_GT(System->Runtime.NodeStack.ElementNum(), 0u) << "the default graph plays its node";
    const std::wstring renamed = L"Gang \u00c4\u0141";
    Enter(Editor, L"EDB_ANIMNAME", renamed.c_str(), &AnimationPanels::EditorFrame);
    EXPECT_EQ(renamed, Clip(0)->Name);
    EXPECT_EQ(renamed, System->Runtime.NodeStack[0]->Name);
    EXPECT_TRUE(NarrowAnimationNameEquals(System->Output->Name, renamed.c_str()));
    EXPECT_EQ(renamed, RowText(&Editor->GetComboBox(L"COM_MIXER_ANIM2")->ListBox, 1));
    EXPECT_EQ(renamed, RowText(Editor->GetListBox(L"LSB_ANIMATION"), 0));

    // Another current animation: the rename changes nothing.
    strcpy(System->Output->Name, "Other");
    Enter(Editor, L"EDB_ANIMNAME", L"Ignored", &AnimationPanels::EditorFrame);
    EXPECT_EQ(renamed, Clip(0)->Name);
}

// Narrow names: whole UTF-8 characters within 127 bytes, and equal only to their own name.
TEST(AnimationEditorNames, NarrowNamesKeepWholeCharacters)
{
    struct Case { std::wstring Name; std::string Narrow; };
    const Case cases[] = {
        { L"Walk_Cycle", "Walk_Cycle" },
        { L"\u00c4ra", "\xc3\x84ra" },
        { L"\u20ac", "\xe2\x82\xac" },
        { std::wstring{ wchar_t(0xD83D), wchar_t(0xDE00) }, "\xf0\x9f\x98\x80" },   // a surrogate pair
        { std::wstring(126, L'a') + L"\u00e9", std::string(126, 'a') },   // the last character does not fit whole
        { std::wstring(), "" },
    };
    for (const Case& c : cases) {
        char out[256];
        NarrowAnimationName(c.Name.c_str(), out, sizeof(out));
        EXPECT_EQ(c.Narrow, std::string(out));
        EXPECT_TRUE(NarrowAnimationNameEquals(out, c.Name.c_str()));
    }
    EXPECT_FALSE(NarrowAnimationNameEquals("\xc4ra", L"\u00c4ra")) << "the low byte is not the name";
    EXPECT_FALSE(NarrowAnimationNameEquals("Walk", L"Walk_Cycle"));
}

// Loop sort, mixer weights and the included bones: the clip and its layer take the sort (the
// layer's time back to 0), a mixer combo's clip takes its weight box's number every frame
// while "No Animation" leaves the weights, and the included-bones menu clears and sets every
// channel while the clip list's menu leaves them alone.
TEST_F(AnimationPanels, TheEditorSetsLoopSortWeightsAndIncludedBones)
{
    ShowEditor();
    ASSERT_TRUE(BuildClipInstances(System));
    ClipInstance* layer = FindClipInstance(Clip(0), System);
    ASSERT_NE(nullptr, layer);
    layer->StartTime = 5.0f;
    Pick(Editor, L"COM_LOOPSORT", 3, &AnimationPanels::EditorFrame);
    EXPECT_EQ(3, Clip(0)->PlayMode);
    EXPECT_EQ(3, layer->PlayMode);
    EXPECT_EQ(0.0f, layer->StartTime);

    Editor->GetEditBox(L"EDB_WEIGHT_MIXER_ANIM2_VALUE")->SetText(L"0.25", true);
    Pick(Editor, L"COM_MIXER_ANIM2", 0, &AnimationPanels::EditorFrame);
    EXPECT_FLOAT_EQ(1.0f, layer->Weight) << "no animation chosen";
    Editor->GetComboBox(L"COM_MIXER_ANIM2")->SetSelectedIndex(1);
    EditorFrame();
    EXPECT_FLOAT_EQ(0.25f, layer->Weight);

    CListBox* included = Editor->GetListBox(L"LSB_INCLUDED_BONES");
    ASSERT_EQ(2, included->RowCount);
    const ListRow* row = included->Rows[1];
    EXPECT_EQ(67.0f, row->Cells[0]->SourceRect[0]) << "included";
    EXPECT_STREQ(L"Leg", row->Cells[1]->Text);
    // A release over the icon column toggles the selected row's channel; beside it, nothing.
    included->SetVisible(true);
    included->SetSelectedIndex(1);
    const qeFloat2 kept = Input.Cursor.renderPos;
    struct Toggle { float Dx; uint8_t Flag; float Icon; };
    const Toggle toggles[] = { { 8.0f, 0, 83.0f }, { 40.0f, 0, 83.0f }, { 8.0f, 1, 67.0f } };
    for (const Toggle& t : toggles) {
        Input.Cursor.renderPos = qeFloat2(included->ScreenPosition.x + t.Dx, included->ScreenPosition.y + 30.0f);
        Input.Cursor.leftReleased = 1;
        EditorFrame();
        Input.Cursor.leftReleased = 0;
        EXPECT_EQ(t.Flag, Clip(0)->Tracks[1]->Flag) << t.Dx;
        EXPECT_EQ(t.Icon, included->Rows[1]->Cells[0]->SourceRect[0]) << t.Dx;
    }
    EXPECT_EQ(1, Clip(0)->Tracks[0]->Flag) << "only the selected row";
    Input.Cursor.renderPos = kept;
    EditorPopupState& popup = GetEditorPopup();
    // The clip list's menu: "Import" chosen from the included-bones owner would be
    // "DisableAll"; from the clip list it opens the dialog (cancelled) and leaves the flags.
    CListBox* clips = Editor->GetListBox(L"LSB_ANIMATION");
    clips->RightClicked = true;
    EditorFrame();
    clips->RightClicked = false;
    EXPECT_EQ(AMO_CLIPS, AnimationEditorMenuOwner());
    popup.Caller = Editor;
    popup.Chosen = 0;
    popup.ChosenFlag = true;
    EditorFrame();
    EXPECT_EQ(L"Import Animation", DialogTitle);
    EXPECT_EQ(1, Clip(0)->Tracks[0]->Flag);
    EXPECT_EQ(1u, Mesh->Animations.Clips.ElementNum()) << "a cancelled dialog imports nothing";

    DialogTitle.clear();
    included->RightClicked = true;
    EditorFrame();
    included->RightClicked = false;
    EXPECT_EQ(AMO_INCLUDED, AnimationEditorMenuOwner());
    popup.Caller = Editor;
    popup.Chosen = 0;                          // DisableAll
    popup.ChosenFlag = true;
    EditorFrame();
    EXPECT_TRUE(DialogTitle.empty()) << "no file dialog";
    EXPECT_EQ(0, Clip(0)->Tracks[0]->Flag);
    EXPECT_EQ(0, Clip(0)->Tracks[1]->Flag);
    EXPECT_EQ(83.0f, included->Rows[1]->Cells[0]->SourceRect[0]) << "excluded";
    popup.Caller = Editor;
    popup.Chosen = 1;                          // EnableAll
    popup.ChosenFlag = true;
    EditorFrame();
    EXPECT_EQ(1, Clip(0)->Tracks[1]->Flag);

    // "Import" from the clip list with a file: the walker's clip comes in again, renamed.
    clips->RightClicked = true;
    EditorFrame();
    clips->RightClicked = false;
    DialogAnswer = Full(FOLDER + L"\\Walker.fbx");
    popup.Caller = Editor;
    popup.Chosen = 0;
    popup.ChosenFlag = true;
    EditorFrame();
    ASSERT_EQ(2u, Mesh->Animations.Clips.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle0", Clip(1)->Name);
    ASSERT_EQ(2, clips->RowCount) << "the list shows the imported clip";
    EXPECT_STREQ(L"Walk_Cycle0", RowText(clips, 1));

    // Choosing a clip: the node of its name plays it from the start; a clip no node bears
    // changes the current animation only.
    AnimationSystemRuntime& r = System->Runtime;
    SkinNode* first = r.Nodes[0];
    r.SetCurrentNode(first);
    clips->SetSelectedIndex(1);
    clips->SelectionChanged = true;
    EditorFrame();
    clips->SelectionChanged = false;
    EXPECT_STREQ("Walk_Cycle0", System->Output->Name);
    EXPECT_EQ(first, r.CurrentNode) << "no node is named Walk_Cycle0";
    SkinNode* second = r.Nodes.AddNew();
    wcscpy(second->Name, L"Walk_Cycle0");
    second->Clip = Clip(1);
    clips->SelectionChanged = true;
    EditorFrame();
    clips->SelectionChanged = false;
    EXPECT_EQ(second, r.CurrentNode);
    ASSERT_EQ(1u, r.NodeStack.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle0", r.NodeStack[0]->Name);

    // A clip with fewer channels than bones: the row past its channels shows excluded.
    Clip(1)->Tracks.DeleteElementOrder(1);
    RefreshIncludeBoneList(Clip(1));
    ASSERT_EQ(2, included->RowCount);
    EXPECT_EQ(67.0f, included->Rows[0]->Cells[0]->SourceRect[0]);
    EXPECT_EQ(83.0f, included->Rows[1]->Cells[0]->SourceRect[0]);
}

// A child assembly pinned to bone 1 follows the bone's posed position plus the typed offset;
// bone -1, an unticked box or a bone beyond the skeleton leave it alone. The test voice's
// path goes into its box and hint; the speed button opens the slider on the speed box.
TEST_F(AnimationPanels, TheEditorPinsAChildToABoneAndKeepsTheTestVoice)
{
    QE_Assembly* child = new QE_Assembly();
    wcscpy(child->KeyName, L"Lantern");
    Assembly->Children.Add(child);
    ShowEditor();
    CListBox* attachments = Editor->GetListBox(L"LSB_ATTACHMENTS_LIST");
    ASSERT_EQ(1, attachments->RowCount);
    EXPECT_STREQ(L"Lantern", RowText(attachments, 0));
    System->Active = 1;
    UpdateMeshInstancesBy(0.25f);
    qeMatrix leg;
    ASSERT_TRUE(GetAnimationBoneTransform(GetMeshInstance(GetEditorState().SelectedMeshInstance), 1, &leg));
    attachments->SetSelectedIndex(0);
    Editor->GetEditBox(L"EDB_ASSEMBLY_OFFSET_X")->SetText(L"0.5", true);
    Editor->GetEditBox(L"EDB_ASSEMBLY_OFFSET_Y")->SetText(L"-1", true);
    Editor->GetEditBox(L"EDB_ASSEMBLY_OFFSET_Z")->SetText(L"2", true);
    struct Case { const wchar_t* Bone; bool Ticked; bool Moves; };
    const Case cases[] = { { L"-1", true, false }, { L"1", false, false }, { L"7", true, false }, { L"1", true, true } };
    for (const Case& c : cases) {
        child->LocalPosition = qeFloat3(9.0f, 9.0f, 9.0f);
        Editor->GetEditBox(L"EDB_ASSEMBLY_ID")->SetText(c.Bone, true);
        Editor->GetCheckBox(L"CHB_USE_ATTACHMENTS")->Checked = c.Ticked;
        EditorFrame();
        if (c.Moves) {
            EXPECT_NEAR(leg.m[3][0] + 0.5f, child->LocalPosition.x, 1e-4f);
            EXPECT_NEAR(leg.m[3][1] - 1.0f, child->LocalPosition.y, 1e-4f);
            EXPECT_NEAR(leg.m[3][2] + 2.0f, child->LocalPosition.z, 1e-4f);
        } else {
            EXPECT_EQ(9.0f, child->LocalPosition.x) << c.Bone << " " << c.Ticked;
        }
    }
    Editor->GetCheckBox(L"CHB_USE_ATTACHMENTS")->Checked = false;

    MakeFolders(FOLDER + L"\\Voices");
    DialogAnswer = Full(FOLDER + L"\\Voices\\Hello.wav");
    CButton* voice = Editor->GetButton(L"BTN_TEST_VOICE");
    voice->ReleasedOver = true;
    EditorFrame();
    EXPECT_FALSE(voice->ReleasedOver) << "the release is taken";
    EXPECT_EQ(L"Morva voice wav file", DialogTitle);
    const std::wstring relative = FOLDER + L"\\Voices\\Hello.wav";
    EXPECT_EQ(relative, Editor->GetEditBox(L"EDB_TEST_VOICE")->EditText);
    EXPECT_EQ(relative, Editor->GetEditBox(L"EDB_TEST_VOICE")->HintKey);
    DialogAnswer.clear();
    voice->ReleasedOver = true;
    EditorFrame();
    EXPECT_EQ(relative, Editor->GetEditBox(L"EDB_TEST_VOICE")->EditText) << "a cancel changes nothing";

    CButton* speed = Editor->GetButton(L"BTN_ANIMSPEEDSLIDE");
    speed->Clicked = true;
    EditorFrame();
    speed->Clicked = false;
    EXPECT_TRUE(IsParamSliderOpenOn(Editor->GetEditBox(L"EDB_ANIMSPEED")));
    EXPECT_FLOAT_EQ(speed->ScreenPosition.x + speed->Size.x - 222.0f, EditorPanel(EP_PARAM_SLIDER)->Position.x);
    ForgetParamSliderBox(Editor->GetEditBox(L"EDB_ANIMSPEED"));

    // A weight box clicked: the slider opens on it, below it.
    CEditBox* weight = Editor->GetEditBox(L"EDB_WEIGHT_MIXER_ANIM3_VALUE");
    weight->SetVisible(true);
    weight->Pressed = true;
    EditorFrame();
    weight->Pressed = false;
    EXPECT_TRUE(IsParamSliderOpenOn(weight));
    EXPECT_FLOAT_EQ(weight->ScreenPosition.y + weight->Size.y, EditorPanel(EP_PARAM_SLIDER)->Position.y);
    ForgetParamSliderBox(weight);
}

// The system panel's start-up layout: the strip, the lists and the rows 18 apart below the
// variable list, in a panel of 834 x 600.
TEST_F(AnimationPanels, TheSystemPanelIsLaidOutAtStartUp)
{
    InitAnimationSystemPanel();
    const float y0 = 84.0f + SystemPanel->GetListBox(L"LSB_GLOBALVAR")->Size.y;
    struct Case { const wchar_t* Key; char Kind; float X, Y; };
    const Case cases[] = {
        { L"RDB_ANIMATIONS", 'r', 43, 29 }, { L"BTN_SAVE_ANISYS", 'b', 151, 29 },
        { L"LSB_ANIM_CONDITION", 'l', 557, 84 }, { L"LSB_ANIMATIONTRANSITION", 'l', 280, 84 },
        { L"COM_VARSORT", 'c', 82, y0 }, { L"EDB_TRANSITION_DURATION", 'e', 359, y0 + 54 },
        { L"COM_TRANS_COND2_GLOBALVAL", 'c', 636, y0 + 144 }, { L"EDB_TRANS_COND_EVENT_VAL2", 'e', 636, y0 + 234 },
    };
    for (const Case& c : cases) {
        qeFloat2 at;
        switch (c.Kind) {
        case 'r': at = SystemPanel->GetRadioButton(c.Key)->Position; break;
        case 'b': at = SystemPanel->GetButton(c.Key)->Position; break;
        case 'l': at = SystemPanel->GetListBox(c.Key)->Position; break;
        case 'c': at = SystemPanel->GetComboBox(c.Key)->Position; break;
        default: at = SystemPanel->GetEditBox(c.Key)->Position; break;
        }
        EXPECT_FLOAT_EQ(c.X, at.x) << Narrow(c.Key);
        EXPECT_FLOAT_EQ(c.Y, at.y) << Narrow(c.Key);
    }
    EXPECT_FLOAT_EQ(828.0f, SystemPanel->GetSprite3x3Holder(L"S3H_TOOLS0")->Size.x);
    EXPECT_FLOAT_EQ(834.0f, SystemPanel->Size.x);
    EXPECT_FLOAT_EQ(600.0f, SystemPanel->Size.y);
    ShowSystem(L"RDB_BLEND_SHAPES");
    EXPECT_FALSE(SystemPanel->GetListBox(L"LSB_GLOBALVAR")->Visible);
    EXPECT_FALSE(SystemPanel->GetListBox(L"LSB_ANIMATION_NODES")->Visible);
    EXPECT_FALSE(SystemPanel->GetEditBox(L"EDB_TRANS_COND_EVENT_VAL2")->Visible);
}

// Playing: the edited assembly's playing model advances with the frame, its bones move; a
// stopped one keeps its pose.
TEST_F(AnimationPanels, PlayingModelsOfTheAssemblyAdvance)
{
    ShowEditor();
    MeshInstance* instance = GetMeshInstance(GetEditorState().SelectedMeshInstance);
    System->Active = 1;
    EXPECT_EQ(1, UpdateMeshInstancesBy(0.0f));
    qeMatrix start, later;
    ASSERT_TRUE(GetAnimationBoneTransform(instance, 0, &start));
    EXPECT_EQ(1, UpdateMeshInstancesBy(0.5f));
    ASSERT_TRUE(GetAnimationBoneTransform(instance, 0, &later));
    EXPECT_NEAR(1.0f, later.m[3][0] - start.m[3][0], 1e-3f) << "Hip moves two units in the second";
    System->Active = 0;
    EXPECT_EQ(0, UpdateMeshInstancesBy(0.5f));
    qeMatrix kept;
    ASSERT_TRUE(GetAnimationBoneTransform(instance, 0, &kept));
    EXPECT_EQ(later.m[3][0], kept.m[3][0]);
}

// The variables: add, kind change (value reset, moved to the end of its stack), typed values
// by kind, and edits that reach the variable of the selected row even when two share a name.
TEST_F(AnimationPanels, TheSystemPanelEditsVariables)
{
    ShowSystem(L"RDB_GLOBAL_VAR");
    AnimationSystemRuntime& r = System->Runtime;
    CListBox* list = SystemPanel->GetListBox(L"LSB_GLOBALVAR");
    EXPECT_EQ(0, list->RowCount);
    EXPECT_FALSE(SystemPanel->GetListBox(L"LSB_ANIMATION_NODES")->Visible);
    Click(SystemPanel, L"BTN_ADDVAR", &AnimationPanels::SystemFrame);
    Click(SystemPanel, L"BTN_ADDVAR", &AnimationPanels::SystemFrame);
    ASSERT_EQ(2u, r.Bools.ElementNum());
    ASSERT_EQ(2, list->RowCount);
    EXPECT_EQ(1, list->SelectedIndex);
    EXPECT_STREQ(L"NewVar", SystemPanel->GetEditBox(L"EDB_GLOBALVAR")->EditText);

    // Row 1 becomes an int named Count, row 0 a float.
    Enter(SystemPanel, L"EDB_GLOBALVAR", L"Count", &AnimationPanels::SystemFrame);
    EXPECT_STREQ(L"Count", r.Bools[1]->Name);
    EXPECT_STREQ(L"NewVar", r.Bools[0]->Name);
    Pick(SystemPanel, L"COM_VARSORT", GVK_INT, &AnimationPanels::SystemFrame);
    ASSERT_EQ(1u, r.Ints.ElementNum());
    EXPECT_STREQ(L"Count", r.Ints[0]->Name);
    EXPECT_EQ(1, list->SelectedIndex) << "bool NewVar, then int Count";
    struct Case { GlobalVariableKind Kind; const wchar_t* Typed; const wchar_t* Shown; };
    const Case cases[] = {
        { GVK_INT, L"3.9", L"3" },
        { GVK_INT, L"-12", L"-12" },
    };
    for (const Case& c : cases) {
        Enter(SystemPanel, L"EDB_GLOBALVARVAL", c.Typed, &AnimationPanels::SystemFrame);
        EXPECT_STREQ(c.Shown, SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText) << c.Typed;
    }
    EXPECT_EQ(-12, r.Ints[0]->Value);

    list->SetSelectedIndex(0);
    list->SelectionChanged = true;
    SystemFrame();
    const Case bools[] = { { GVK_BOOL, L"2", L"1" }, { GVK_BOOL, L"abc", L"0" }, { GVK_BOOL, L"-1", L"1" } };
    for (const Case& c : bools) {
        Enter(SystemPanel, L"EDB_GLOBALVARVAL", c.Typed, &AnimationPanels::SystemFrame);
        EXPECT_STREQ(c.Shown, SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText) << c.Typed;
    }
    Pick(SystemPanel, L"COM_VARSORT", GVK_TEXT, &AnimationPanels::SystemFrame);
    ASSERT_EQ(1u, r.Texts.ElementNum());
    EXPECT_STREQ(L"NONE", r.Texts[0]->Value);
    EXPECT_EQ(1, list->SelectedIndex) << "int Count, then text NewVar";
    Enter(SystemPanel, L"EDB_GLOBALVARVAL", L"abcdefghijklmnopqrstuvwxy", &AnimationPanels::SystemFrame);
    EXPECT_STREQ(L"abcdefghijklmnopqrs", r.Texts[0]->Value);
    Pick(SystemPanel, L"COM_VARSORT", GVK_FLOAT, &AnimationPanels::SystemFrame);
    EXPECT_STREQ(L"0.0000", SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText);

    // Two variables named Count (float first in the rows, then int): the int's row edits the int.
    Enter(SystemPanel, L"EDB_GLOBALVAR", L"Count", &AnimationPanels::SystemFrame);
    ASSERT_STREQ(L"Count", r.Floats[0]->Name);
    list->SetSelectedIndex(1);
    list->SelectionChanged = true;
    SystemFrame();
    EXPECT_STREQ(L"-12", SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText) << "the int of the row is shown";
    Enter(SystemPanel, L"EDB_GLOBALVARVAL", L"7", &AnimationPanels::SystemFrame);
    EXPECT_EQ(7, r.Ints[0]->Value);
    EXPECT_EQ(0.0f, r.Floats[0]->Value);

    // A bool named Count too, first of the three in the rows: the int's and the float's rows
    // still show and edit their own variable, never the bool found first by name.
    Click(SystemPanel, L"BTN_ADDVAR", &AnimationPanels::SystemFrame);
    ASSERT_EQ(0, list->SelectedIndex);
    Enter(SystemPanel, L"EDB_GLOBALVAR", L"Count", &AnimationPanels::SystemFrame);
    ASSERT_STREQ(L"Count", r.Bools[0]->Name);
    struct Row { int32_t Index; const wchar_t* Shown; const wchar_t* Typed; };
    const Row rows[] = { { 2, L"7", L"5" }, { 1, L"0.0000", L"2.5" } };
    for (const Row& row : rows) {
        list->SetSelectedIndex(row.Index);
        list->SelectionChanged = true;
        SystemFrame();
        EXPECT_STREQ(row.Shown, SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText) << "row " << row.Index;
        Enter(SystemPanel, L"EDB_GLOBALVARVAL", row.Typed, &AnimationPanels::SystemFrame);
    }
    EXPECT_EQ(5, r.Ints[0]->Value);
    EXPECT_EQ(2.5f, r.Floats[0]->Value);
    EXPECT_EQ(0, r.Bools[0]->Value) << "the bool of the same name is left alone";
}

// Without variables the list is empty and the fields keep their text, the edits do nothing;
// an added variable is selected as the last row of its name, an int of that name after it.
TEST_F(AnimationPanels, VariableEditsWithoutVariablesAndTheRowAnAddSelects)
{
    AnimationSystemRuntime& r = System->Runtime;
    SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->SetText(L"kept", true);
    ShowSystem(L"RDB_GLOBAL_VAR");
    CListBox* list = SystemPanel->GetListBox(L"LSB_GLOBALVAR");
    EXPECT_EQ(0, list->RowCount);
    EXPECT_STREQ(L"kept", SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText);
    Pick(SystemPanel, L"COM_VARSORT", GVK_INT, &AnimationPanels::SystemFrame);
    Enter(SystemPanel, L"EDB_GLOBALVAR", L"Named", &AnimationPanels::SystemFrame);
    Enter(SystemPanel, L"EDB_GLOBALVARVAL", L"5", &AnimationPanels::SystemFrame);
    EXPECT_EQ(0, GlobalVariableRowCount(&r));

    r.AddInt(L"NewVar", 4);
    Click(SystemPanel, L"BTN_ADDVAR", &AnimationPanels::SystemFrame);
    ASSERT_EQ(2, list->RowCount);
    EXPECT_EQ(1, list->SelectedIndex) << "the int row comes after the bool rows";
    EXPECT_STREQ(L"4", SystemPanel->GetEditBox(L"EDB_GLOBALVARVAL")->EditText);
    EXPECT_EQ(2, SystemPanel->GetComboBox(L"COM_VARSORT")->ListBox.SelectedIndex);
}

// A kind change never leaves a condition or an event on the freed record: they move to a
// variable of their name and kind when one is left, else to nothing.
TEST_F(AnimationPanels, AKindChangeRebindsConditionsAndEvents)
{
    AnimationSystemRuntime& r = System->Runtime;
    r.AddFloat(L"Speed", 2.0f);
    r.AddInt(L"Steps", 4);
    r.AddInt(L"Steps", 9);
    ASSERT_GT(r.Nodes.ElementNum(), 0u);
    Transition* t = r.Nodes[0]->Transitions.ElementNum() ? r.Nodes[0]->Transitions[0] : r.Nodes[0]->Transitions.AddNew();
    Condition* reads = t->Conditions.AddNew();
    reads->Left.SetConditionValue(&r, L"Speed", typeid(float));
    reads->Right.SetFloat(2.0f);
    reads->Operator = COP_Equal;
    reads->CreateOnConditionEvent(&r, L"Steps", 5);
    ASSERT_EQ(&r.Floats[0]->Value, reads->Left.FloatValue);
    ASSERT_EQ((void*)&r.Ints[0]->Value, reads->EventTarget);

    EXPECT_EQ(0, ChangeGlobalVariableKind(System, GVK_FLOAT, 0, GVK_BOOL)) << "the bool's row";
    EXPECT_EQ(nullptr, reads->Left.FloatValue) << "no float named Speed is left";
    EXPECT_EQ(nullptr, reads->Left.BoolValue);
    EXPECT_FALSE(reads->Compare());
    EXPECT_EQ(2, ChangeGlobalVariableKind(System, GVK_INT, 0, GVK_TEXT)) << "bool, int, then the text";
    ASSERT_EQ(1u, r.Ints.ElementNum());
    EXPECT_EQ((void*)&r.Ints[0]->Value, reads->EventTarget) << "the other int named Steps";
    reads->ExecuteOnConditionEvent();
    EXPECT_EQ(5, r.Ints[0]->Value);
    EXPECT_EQ(1, ChangeGlobalVariableKind(System, GVK_INT, 0, GVK_INT)) << "the same kind: a fresh int";
    EXPECT_EQ((void*)&r.Ints[0]->Value, reads->EventTarget);
    EXPECT_EQ(-1, ChangeGlobalVariableKind(System, GVK_INT, 5, GVK_BOOL));
}

// A variable a condition reads, renamed through the panel, is still the one the condition
// reads when the saved file is read back: the file names the operand by its new name.
TEST_F(AnimationPanels, ARenamedVariableStaysBoundThroughTheSavedFile)
{
    AnimationSystemRuntime& r = System->Runtime;
    r.AddInt(L"Steps", 4);
    r.AddInt(L"Other", 9);
    ASSERT_GT(r.Nodes.ElementNum(), 0u);
    Transition* t = r.Nodes[0]->Transitions.ElementNum() ? r.Nodes[0]->Transitions[0] : r.Nodes[0]->Transitions.AddNew();
    Condition* reads = t->Conditions.AddNew();
    reads->Left.SetConditionValue(&r, L"Steps", typeid(int32_t));
    reads->Right.SetInt(4);
    reads->Operator = COP_Equal;
    ASSERT_EQ(&r.Ints[0]->Value, reads->Left.IntValue);

    ShowSystem(L"RDB_GLOBAL_VAR");
    CListBox* list = SystemPanel->GetListBox(L"LSB_GLOBALVAR");
    ASSERT_EQ(2, list->RowCount);
    list->SetSelectedIndex(0);
    list->SelectionChanged = true;
    SystemFrame();
    Enter(SystemPanel, L"EDB_GLOBALVAR", L"Paces", &AnimationPanels::SystemFrame);
    ASSERT_STREQ(L"Paces", r.Ints[0]->Name);
    EXPECT_EQ(&r.Ints[0]->Value, reads->Left.IntValue) << "the record itself is kept";

    DialogAnswer = Full(FOLDER + L"\\Renamed.anisys");
    Click(SystemPanel, L"BTN_SAVE_ANISYS", &AnimationPanels::SystemFrame);
    QE_Mesh clips;
    ASSERT_TRUE(LoadAnimModel(&clips.Animations, (FOLDER + L"\\Walker.ani").c_str(), nullptr));
    auto read = std::make_unique<AnimationSystem>(&clips);
    read->LoadAnimationSystem((FOLDER + L"\\Renamed.anisys").c_str());
    AnimationSystemRuntime& back = read->Runtime;
    ASSERT_EQ(2u, back.Ints.ElementNum());
    ASSERT_STREQ(L"Paces", back.Ints[0]->Name);
    ASSERT_GT(back.Nodes.ElementNum(), 0u);
    ASSERT_GT(back.Nodes[0]->Transitions.ElementNum(), 0u);
    const Transition* bt = back.Nodes[0]->Transitions[0];
    ASSERT_GT(bt->Conditions.ElementNum(), 0u);
    const Condition* rc = bt->Conditions[bt->Conditions.ElementNum() - 1];
    EXPECT_EQ(&back.Ints[0]->Value, rc->Left.IntValue) << "the condition reads the renamed variable";
    EXPECT_STREQ(L"Paces", rc->Left.KeyName);
    EXPECT_TRUE(rc->Compare()) << "4 = 4";
}

// The animations mode: the nodes with the first node's transitions and the first
// transition's condition; transition edits; a node renamed stays selected; the transition
// button adds one with a condition on the first variable; the save writes what the
// engine's reader takes back, the same bytes twice, and a failed save says so.
TEST_F(AnimationPanels, TheSystemPanelShowsAndEditsTheGraphAndSavesIt)
{
    AnimationSystemRuntime& r = System->Runtime;
    r.AddBool(L"Jump", 0);
    r.AddInt(L"Mood", 2);
    ShowSystem(L"RDB_ANIMATIONS");
    CListBox* nodes = SystemPanel->GetListBox(L"LSB_ANIMATION_NODES");
    ASSERT_EQ(1, nodes->RowCount);
    EXPECT_STREQ(L"Walk_Cycle", RowText(nodes, 0));
    EXPECT_TRUE(nodes->Visible);
    EXPECT_FALSE(SystemPanel->GetListBox(L"LSB_GLOBALVAR")->Visible);
    CListBox* transitions = SystemPanel->GetListBox(L"LSB_ANIMATIONTRANSITION");
    ASSERT_EQ(1, transitions->RowCount);
    EXPECT_STREQ(L"Walk_Cycle >> Walk_Cycle", RowText(transitions, 0));
    EXPECT_STREQ(L"0.20", SystemPanel->GetEditBox(L"EDB_TRANSITION_DURATION")->EditText);
    EXPECT_STREQ(L"Walk_Cycle", SystemPanel->GetComboBox(L"COM_CLIPNAME")->EditBox.EditText);
    EXPECT_EQ(0, SystemPanel->GetListBox(L"LSB_ANIM_CONDITION")->RowCount);

    // Transition edits.
    Transition* t = r.Nodes[0]->Transitions[0];
    Pick(SystemPanel, L"COM_TRANSITION_CHECK_SORT", 1, &AnimationPanels::SystemFrame);
    EXPECT_EQ(1, t->UpdateInterval);
    Enter(SystemPanel, L"EDB_TRANSITION_DURATION", L"0.75s", &AnimationPanels::SystemFrame);
    EXPECT_FLOAT_EQ(0.75f, t->Duration);
    Pick(SystemPanel, L"COM_TRANSITION_DIRECTION", 1, &AnimationPanels::SystemFrame);
    EXPECT_EQ(0, t->PlayDirection);
    Pick(SystemPanel, L"COM_TRANSITION_ROOTBONE", 1, &AnimationPanels::SystemFrame);
    EXPECT_EQ(0, t->RootBone);
    Enter(SystemPanel, L"EDB_NODENAME", L"Striding_along_the_road_far_away_and_back_again___X", &AnimationPanels::SystemFrame);
    EXPECT_EQ(49u, wcslen(r.Nodes[0]->Name)) << "cut to 49";
    EXPECT_EQ(0, nodes->SelectedIndex);
    EXPECT_STREQ(r.Nodes[0]->Name, RowText(nodes, 0));

    // A transition with a condition on the first variable (Jump = true), shown.
    Click(SystemPanel, L"BTN_ADD_TRANSITION_NODE", &AnimationPanels::SystemFrame);
    ASSERT_EQ(2u, r.Nodes[0]->Transitions.ElementNum());
    Transition* added = r.Nodes[0]->Transitions[1];
    ASSERT_EQ(1u, added->Conditions.ElementNum());
    Condition* c = added->Conditions[0];
    EXPECT_EQ(&r.Bools[0]->Value, c->Left.BoolValue);
    CListBox* conditions = SystemPanel->GetListBox(L"LSB_ANIM_CONDITION");
    ASSERT_EQ(1, conditions->RowCount) << "shown in the frame of the click";
    EXPECT_STREQ(L"Condition_0", RowText(conditions, 0));
    EXPECT_EQ(1, SystemPanel->GetComboBox(L"COM_TRANS_COND1_GLOBAL")->ListBox.SelectedIndex);
    EXPECT_TRUE(SystemPanel->GetComboBox(L"COM_TRANS_COND1_GLOBALVAL")->Visible);
    EXPECT_FALSE(SystemPanel->GetEditBox(L"EDB_TRANS_COND1_VAL")->Visible);
    EXPECT_STREQ(L"Jump", SystemPanel->GetComboBox(L"COM_TRANS_COND1_GLOBALVAL")->EditBox.EditText);
    EXPECT_EQ(3, SystemPanel->GetComboBox(L"COM_TRANS_COND2_SORT")->ListBox.SelectedIndex) << "a bool constant";
    EXPECT_STREQ(L"1", SystemPanel->GetEditBox(L"EDB_TRANS_COND2_VAL")->EditText);
    EXPECT_FALSE(SystemPanel->GetEditBox(L"EDB_TRANS_COND_EVENT_VAL")->Visible) << "no event";

    // An event of kind 2 and an unset operator.
    c->CreateOnConditionEvent(&r, L"Mood", 1, 6);
    c->Operator = COP_NotSet;
    conditions->SelectionChanged = true;
    SystemFrame();
    EXPECT_EQ(2, SystemPanel->GetComboBox(L"COM_TRANS_COND_EVENT_SORT")->ListBox.SelectedIndex);
    EXPECT_EQ(-1, SystemPanel->GetComboBox(L"COM_TRANS_COND_EVENT_VARIABLE")->ListBox.SelectedIndex);
    EXPECT_TRUE(SystemPanel->GetEditBox(L"EDB_TRANS_COND_EVENT_VAL2")->Visible);
    EXPECT_STREQ(L"", SystemPanel->GetEditBox(L"EDB_TRANS_COND_EVENT_VAL")->EditText);
    EXPECT_EQ(0, SystemPanel->GetComboBox(L"COM_TRANS_COND_OPERATOR")->ListBox.SelectedIndex);
    c->Operator = COP_Equal;

    // The variables mode hides all of it, the high bound too.
    SystemPanel->SelectRadioButton(L"RDB_GLOBAL_VAR");
    RefreshAnimationSystemPanel();
    ClearRadioClicks();
    EXPECT_FALSE(SystemPanel->GetEditBox(L"EDB_TRANS_COND_EVENT_VAL2")->Visible);
    EXPECT_FALSE(nodes->Visible);

    // Saved (in any mode): read back by the engine's reader; a second save is the same.
    DialogAnswer = Full(FOLDER + L"\\Edited.anisys");
    Click(SystemPanel, L"BTN_SAVE_ANISYS", &AnimationPanels::SystemFrame);
    EXPECT_EQ(L"Save Animation System", DialogTitle);
    const std::string first = ReadFileBytes(FOLDER + L"\\Edited.anisys");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(std::wstring::npos, std::wstring(System->Name).find(L"Edited.anisys"));
    Click(SystemPanel, L"BTN_SAVE_ANISYS", &AnimationPanels::SystemFrame);
    EXPECT_EQ(first, ReadFileBytes(FOLDER + L"\\Edited.anisys"));
    QE_Mesh clips;
    ASSERT_TRUE(LoadAnimModel(&clips.Animations, (FOLDER + L"\\Walker.ani").c_str(), nullptr));
    auto read = std::make_unique<AnimationSystem>(&clips);
    read->LoadAnimationSystem((FOLDER + L"\\Edited.anisys").c_str());
    AnimationSystemRuntime& back = read->Runtime;
    ASSERT_EQ(1u, back.Nodes.ElementNum());
    EXPECT_STREQ(r.Nodes[0]->Name, back.Nodes[0]->Name);
    ASSERT_EQ(2u, back.Nodes[0]->Transitions.ElementNum());
    const Transition* t0 = back.Nodes[0]->Transitions[0];
    EXPECT_EQ(1, t0->UpdateInterval);
    EXPECT_FLOAT_EQ(0.75f, t0->Duration);
    EXPECT_EQ(0, t0->PlayDirection);
    EXPECT_EQ(0, t0->RootBone);
    const Transition* t1 = back.Nodes[0]->Transitions[1];
    ASSERT_EQ(1u, t1->Conditions.ElementNum());
    const Condition* rc = t1->Conditions[0];
    EXPECT_EQ(&back.Bools[0]->Value, rc->Left.BoolValue);
    ASSERT_NE(nullptr, rc->Right.BoolValue);
    EXPECT_EQ(1, *rc->Right.BoolValue);
    EXPECT_EQ(COP_Equal, rc->Operator);
    EXPECT_EQ(CET_RandomInt, rc->EventType);
    EXPECT_EQ(6, rc->RandomHigh);

    // A path that cannot be written: the error line and the log say so; the old file stays.
    LogCapture log;
    DialogAnswer = Full(FOLDER + L"\\Missing\\Folder\\Edited.anisys");
    Click(SystemPanel, L"BTN_SAVE_ANISYS", &AnimationPanels::SystemFrame);
    EXPECT_TRUE(log.Contains("Error! Save Animation System")) << log.Text();

    // A cancelled dialog changes nothing, not the stored path either.
    const std::wstring stored = System->Name;
    DialogAnswer.clear();
    Click(SystemPanel, L"BTN_SAVE_ANISYS", &AnimationPanels::SystemFrame);
    EXPECT_EQ(stored, System->Name);
}

// Another next node changes that transition only; its row keeps the old name until the node
// is shown again. A node without a clip shows no clip entry; a node without transitions
// leaves the transition list empty and its edit controls without effect.
TEST_F(AnimationPanels, TheNextNodeOfATransitionAndNodesWithoutClipOrTransitions)
{
    AnimationSystemRuntime& r = System->Runtime;
    SkinNode* idle = r.Nodes.AddNew();
    wcscpy(idle->Name, L"Idle");
    ShowSystem(L"RDB_ANIMATIONS");
    ASSERT_EQ(2, SystemPanel->GetListBox(L"LSB_ANIMATION_NODES")->RowCount);
    Transition* t = r.Nodes[0]->Transitions[0];
    SkinNode* walk = r.Nodes[0];
    Pick(SystemPanel, L"COM_TRANSITION_NEXTNODE", 1, &AnimationPanels::SystemFrame);
    EXPECT_EQ(idle, t->Next);
    EXPECT_EQ(walk, t->Parent);
    CListBox* transitions = SystemPanel->GetListBox(L"LSB_ANIMATIONTRANSITION");
    EXPECT_STREQ(L"Walk_Cycle >> Walk_Cycle", RowText(transitions, 0)) << "rebuilt only with the node";
    CListBox* nodes = SystemPanel->GetListBox(L"LSB_ANIMATION_NODES");
    nodes->SelectionChanged = true;
    SystemFrame();
    EXPECT_STREQ(L"Walk_Cycle >> Idle", RowText(transitions, 0));

    nodes->SetSelectedIndex(1);
    nodes->SelectionChanged = true;
    SystemFrame();
    EXPECT_STREQ(L"Idle", SystemPanel->GetEditBox(L"EDB_NODENAME")->EditText);
    EXPECT_EQ(-1, SystemPanel->GetComboBox(L"COM_CLIPNAME")->ListBox.SelectedIndex);
    EXPECT_STREQ(L"", SystemPanel->GetComboBox(L"COM_CLIPNAME")->EditBox.EditText);
    EXPECT_EQ(0, transitions->RowCount);
    Enter(SystemPanel, L"EDB_TRANSITION_DURATION", L"3", &AnimationPanels::SystemFrame);
    EXPECT_FLOAT_EQ(0.2f, t->Duration) << "the other node's transition is left alone";
    EXPECT_EQ(0u, idle->Transitions.ElementNum());
}

// The skinned test: a scene whose mesh carries a skin is skinned, a plain crate and a file
// that is not there are not.
TEST(AnimationImportMode, SkinnedScenesAreToldByTheirSkin)
{
    MakeFolders(FOLDER);
    FbxWriterScene crate;
    FbxWriterNode node;
    node.Name = "Crate";
    node.HasMesh = true;
    node.Mesh = FbxCubeMesh(true);
    node.Mesh.PolygonMaterials = { 0 };
    node.Materials = { "Wood" };
    crate.Nodes.push_back(node);
    ASSERT_TRUE(WriteFileBytes(FOLDER + L"\\Crate.fbx", FbxWriteBinary(FbxSceneDocument(crate, 7500), 7500, FBX_ARRAYS_DEFLATED)));
    ASSERT_TRUE(WriteFileBytes(FOLDER + L"\\Skinned.fbx",
                               FbxWriteBinary(FbxSceneDocument(FbxSkinnedTestScene(), 7500), 7500, FBX_ARRAYS_DEFLATED)));
    EXPECT_TRUE(IsSkinnedFbxFile((FOLDER + L"\\Skinned.fbx").c_str()));
    EXPECT_FALSE(IsSkinnedFbxFile((FOLDER + L"\\Crate.fbx").c_str()));
    EXPECT_FALSE(IsSkinnedFbxFile((FOLDER + L"\\Nothing.fbx").c_str()));
    EXPECT_FALSE(IsSkinnedFbxFile(nullptr));
}
