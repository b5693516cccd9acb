// The animation editor panel: skeleton, clips, mixer, included bones, test voice and bone
// attachments of the edited skinned model.
#include "PanelAnimationParam.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightState.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <cstring>
#include <cwchar>

namespace {

// Both icons are 16 by 16 cells side by side in the atlas: 83 - 67 = 16 across and 369 - 353 = 16
// down. The four values go into a cell's SourceRect in this same order, here and in the toggle of
// the update.
const float INCLUDED_ICON[4] = { 67.0f, 83.0f, 353.0f, 369.0f };   // x0, x1, y0, y1 of the GUI atlas
const float EXCLUDED_ICON[4] = { 83.0f, 99.0f, 353.0f, 369.0f };
// Entry n here and entry n of MIXER_WEIGHTS belong to the same mixer slot. The update pairs them
// by index, so both arrays must keep the same order and length.
const wChar* const MIXER_COMBOS[4] = { L"COM_MIXER_ANIM1", L"COM_MIXER_ANIM2", L"COM_MIXER_ANIM3", L"COM_MIXER_ANIM4" };
const wChar* const MIXER_WEIGHTS[4] = { L"EDB_WEIGHT_MIXER_ANIM1_VALUE", L"EDB_WEIGHT_MIXER_ANIM2_VALUE",
                                        L"EDB_WEIGHT_MIXER_ANIM3_VALUE", L"EDB_WEIGHT_MIXER_ANIM4_VALUE" };

// -1 until a bone is clicked in the bone list; after that the index of the last bone clicked.
int32_t SelectedBone = -1;
uint8_t SkinView = 0;
// Both lists with a pop-up menu share one popup record and one calling panel, so this tells which
// of them opened the menu and therefore how the chosen position must be read.
AnimationMenuOwner MenuOwner = AMO_NONE;

CGuiPanel* Panel() { return EditorPanel(EP_ANIMATION); }

// At most maxChars characters of the source, then the terminator.
void CopyCutName(const wChar* source, wChar* destination, int maxChars)
{
    // A null source gives an empty string. The terminator comes on top of maxChars, so the
    // destination needs maxChars + 1 places; callers pass the array size less one.
    int i = 0;
    for (; source && source[i] && i < maxChars; i++) {
        destination[i] = source[i];
    }
    destination[i] = 0;
}

// The edited model: its mesh (logged by the look-up when the slot is bad or the mesh not
// ready), its instance and the instance's animation system.
struct EditedModel {
    // The members are filled in this order and each depends on the one before, so a non-null Set
    // means that the other three are non-null too. That is why callers often test Set alone.
    QE_Mesh*         Mesh = nullptr;
    MeshInstance*    Instance = nullptr;
    AnimationSystem* System = nullptr;
    AnimationSet*    Set = nullptr;
};

EditedModel LookUpModel(const char* function)
{
    EditedModel m;
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    // With no instance selected, this leaves before the logged look-up. The update calls this
    // function every frame while the panel is shown and would otherwise run that look-up for an
    // invalid id each time.
    if (id == 0xFFFFFFFFu) {
        return m;
    }
    m.Mesh = GetMeshChecked(id, "Panels\\PanelAnimationParam", __LINE__, function);
    if (!m.Mesh) {
        return m;
    }
    m.Instance = GetMeshInstance(id);
    m.System = m.Instance ? m.Instance->Animation : nullptr;
    m.Set = m.System ? m.System->GetSet() : nullptr;
    return m;
}

// The key's prefix gives the control's kind: COM_ combo, CHB_ check box, LSB_ list, BTN_
// button, any other an edit box.
void Hide(CGuiPanel* p, const wChar* const* keys, size_t count)
{
    // The look-up result is used directly, so every key must name a control that exists in the
    // panel and is of the kind its prefix tells.
    for (size_t i = 0; i < count; i++) {
        const wChar* key = keys[i];
        if (wcsncmp(key, L"COM_", 4) == 0) {
            p->GetComboBox(key)->SetVisible(false);
        } else if (wcsncmp(key, L"CHB_", 4) == 0) {
            p->GetCheckBox(key)->SetVisible(false);
        } else if (wcsncmp(key, L"LSB_", 4) == 0) {
            p->GetListBox(key)->SetVisible(false);
        } else if (wcsncmp(key, L"BTN_", 4) == 0) {
            p->GetButton(key)->SetVisible(false);
        } else {
            p->GetEditBox(key)->SetVisible(false);
        }
    }
}

// Picks the control's kind by the same key prefixes as Hide, so captions, which start with EDB_,
// are moved as edit boxes.
void Place(CGuiPanel* p, const wChar* key, float x, float y)
{
    const qeFloat2 at(x, y);
    if (wcsncmp(key, L"COM_", 4) == 0) {
        p->GetComboBox(key)->SetPosition(at);
    } else if (wcsncmp(key, L"CHB_", 4) == 0) {
        p->GetCheckBox(key)->SetPosition(at);
    } else if (wcsncmp(key, L"LSB_", 4) == 0) {
        p->GetListBox(key)->SetPosition(at);
    } else if (wcsncmp(key, L"BTN_", 4) == 0) {
        p->GetButton(key)->SetPosition(at);
    } else {
        p->GetEditBox(key)->SetPosition(at);
    }
}

float ListHeight(CGuiPanel* p, const wChar* key) { return p->GetListBox(key)->Size.y; }

// The clip list and the four mixer combos: "No Animation" first in each combo, then the
// clips, so that combo item k + 1 is clip k.
void FillClipLists(CGuiPanel* p, const AnimationSet* set)
{
    // Rows go in clip order, which lets SelectedClip use a list row as a clip index. With a null
    // set the clip list ends up empty and each combo holds just its "No Animation" row. Clearing
    // also means that a caller who wants to keep the selections must save them first, as
    // RenameClip does.
    CListBox* clips = p->GetListBox(L"LSB_ANIMATION");
    clips->Clear();
    for (const wChar* key : MIXER_COMBOS) {
        CComboBox* combo = p->GetComboBox(key);
        combo->Clear();
        combo->AddRow(L"No Animation");
    }
    for (uint32_t i = 0; set && i < set->Clips.ElementNum(); i++) {
        clips->AddRow(set->Clips[i]->Name);
        for (const wChar* key : MIXER_COMBOS) {
            p->GetComboBox(key)->AddRow(set->Clips[i]->Name);
        }
    }
}

void SetCurrentAnimationName(AnimationSystem* system, const wChar* name)
{
    // The output keeps the name as narrow text in 128 bytes, the same size
    // NarrowAnimationNameEquals uses, so a long name is cut at the same place on both sides and
    // still compares equal.
    if (system && system->Output) {
        NarrowAnimationName(name, system->Output->Name, 128);
    }
}

AnimationClip* SelectedClip(CGuiPanel* p, const AnimationSet* set)
{
    // The row is tested for being negative before it is made unsigned, and then against the set
    // itself. No selection, no set or a row past the last clip all give null.
    const int32_t row = p->GetListBox(L"LSB_ANIMATION")->SelectedIndex;
    if (!set || row < 0 || (uint32_t)row >= set->Clips.ElementNum()) {
        return nullptr;
    }
    return set->Clips[(uint32_t)row];
}

// The slider panel moved under the control and bound to the box.
void OpenSlider(const qeFloat2& at, const qeFloat2& size, CEditBox* box, float maximum)
{
    // The slider opens with its top at the control's bottom edge, shifted from the control's right
    // edge by the constant. Its own controls are moved along through UpdateControlPositions after
    // the position is set.
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->Position = qeFloat2(at.x + size.x - PARAM_SLIDER_LEFT_OF_BUTTON, at.y + size.y);
        slider->UpdateControlPositions(slider->Position);
    }
    Shadewright::ShowParamSliderPanel(box, 0.0f, maximum, 100.0f, 'f');
}

// Runs every frame while the panel is shown: takes the bone's current transform, adds the typed
// offset to its translation and writes the result to the chosen child of the assembly. While it is
// active, a position set on that child elsewhere is overwritten on the next frame.
void ApplyAttachment(CGuiPanel* p, const EditedModel& m)
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    // The box holds the bone's index as text, the number shown at the start of each bone list row.
    // -1 switches the attachment off, and a refresh puts -1 there, so nothing is pinned until the
    // user types a bone.
    const int32_t bone = (int32_t)wcstol(p->GetEditBox(L"EDB_ASSEMBLY_ID")->EditText, nullptr, 10);
    if (bone == -1 || !p->GetCheckBox(L"CHB_USE_ATTACHMENTS")->Checked || !assembly || !m.Set) {
        return;
    }
    const int32_t row = p->GetListBox(L"LSB_ATTACHMENTS_LIST")->SelectedIndex;
    qeMatrix pose;
    // The range tests come before the transform is asked for, so the bone index passed on is
    // valid. A typed 70 with 60 bones, or no row chosen in the attachment list, leaves the child
    // where it is.
    if (bone < 0 || bone >= m.Set->GetBoneCount() || row < 0 || (uint32_t)row >= assembly->Children.ElementNum() ||
        !GetAnimationBoneTransform(m.Instance, bone, &pose)) {
        return;
    }
    qeFloat3 scale, translation;
    qeFloat4 rotation;
    MatrixDecompose(&scale, &rotation, &translation, pose);
    // The offset is added to the decomposed translation and so is not turned by the bone's
    // rotation: with a bone at x 10 and an offset of 2, x becomes 12 however the bone is turned.
    // Text that is no number counts as 0.
    translation.x += (float)wcstod(p->GetEditBox(L"EDB_ASSEMBLY_OFFSET_X")->EditText, nullptr);
    translation.y += (float)wcstod(p->GetEditBox(L"EDB_ASSEMBLY_OFFSET_Y")->EditText, nullptr);
    translation.z += (float)wcstod(p->GetEditBox(L"EDB_ASSEMBLY_OFFSET_Z")->EditText, nullptr);
    qeMatrix rebuilt;
    MatrixAffineTransformation(rebuilt, scale, qeFloat3(0.0f, 0.0f, 0.0f), rotation, translation);
    MatrixDecompose(&scale, &rotation, &translation, rebuilt);
    assembly->Children[(uint32_t)row]->LocalPosition = translation;
}

void ChooseClip(CGuiPanel* p, const EditedModel& m, AnimationClip* clip)
{
    // The output's name is set first because RenameClip later accepts a new name only for the clip
    // the output currently names.
    SetCurrentAnimationName(m.System, clip->Name);
    p->GetEditBox(L"EDB_ANIMNAME")->SetText(clip->Name, true);
    AnimationSystemRuntime* runtime = m.System ? m.System->GlobalConstants : nullptr;
    // Nodes are searched only once they are defined. A node without a clip becomes current but
    // leaves the stack as it was; one with a clip empties the stack first, so that entries from
    // the clip chosen before do not stay under the new one.
    if (runtime && m.System->NodesDefined) {
        if (SkinNode* node = runtime->FindNode(clip->Name)) {
            runtime->SetCurrentNode(node);
            if (node->Clip) {
                runtime->EmptyNodeStack();
                AddSkinNodeToStack(runtime, node, true, 0.0f);
            }
        }
    }
    CComboBox* loop = p->GetComboBox(L"COM_LOOPSORT");
    // A play mode outside the combo's rows leaves the combo's selection as it is.
    if (clip->PlayMode >= 0 && clip->PlayMode < loop->ListBox.RowCount) {
        loop->SetSelectedIndex(clip->PlayMode);
    }
    RefreshIncludeBoneList(clip);
}

void RenameClip(CGuiPanel* p, const EditedModel& m, AnimationClip* clip)
{
    CEditBox* box = p->GetEditBox(L"EDB_ANIMNAME");
    // Only the animation that the output names right now can be renamed; for any other clip Enter
    // changes nothing. This test must run before the output's name is replaced below, since it
    // compares with the old name.
    if (!m.System || !m.System->Output || !NarrowAnimationNameEquals(m.System->Output->Name, clip->Name)) {
        return;
    }
    SetCurrentAnimationName(m.System, box->EditText);
    // The old name is saved before the clip's name is overwritten and is cut to the stack entries'
    // own length, so that a long name still matches the cut copy held in the stack.
    wChar old[NODE_STACK_NAME];
    CopyCutName(clip->Name, old, NODE_STACK_NAME - 1);
    CopyCutName(box->EditText, clip->Name, CLIP_NAME_LENGTH - 1);
    CContainer<NodeStackEntry>& stack = m.System->GlobalConstants->NodeStack;
    // Each stack entry carries its own copy of the name, which would go on naming a clip that no
    // longer exists under it. All entries with the old name are changed, as a clip may be on the
    // stack more than once.
    for (uint32_t i = 0; i < stack.ElementNum(); i++) {
        if (wcscmp(stack[i]->Name, old) == 0) {
            CopyCutName(clip->Name, stack[i]->Name, NODE_STACK_NAME - 1);
        }
    }
    CListBox* clips = p->GetListBox(L"LSB_ANIMATION");
    // Refilling the lists clears them, so the chosen rows are read first and put back afterwards.
    // The same indexes remain right because a rename changes neither the number nor the order of
    // the clips.
    const int32_t row = clips->SelectedIndex;
    int32_t chosen[4];
    for (int n = 0; n < 4; n++) {
        chosen[n] = p->GetComboBox(MIXER_COMBOS[n])->ListBox.SelectedIndex;
    }
    FillClipLists(p, m.Set);
    clips->SetSelectedIndex(row);
    for (int n = 0; n < 4; n++) {
        p->GetComboBox(MIXER_COMBOS[n])->SetSelectedIndex(chosen[n]);
    }
}

void ImportAnimation()
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    wChar folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    wChar path[MAX_PATH] = {};
    // Pairs of label and pattern parted by null characters, with an empty string closing the list,
    // which is the form the Windows file dialogs take. It has to be an array or literal with its
    // nulls kept, not a formatted string.
    const wChar filter[] = L"fbx\0*.fbx\0All Files\0*.*\0\0";
    if (!OpenFileDialog(L"Import Animation", L"fbx", filter, folder, path, QEngine->WorkingDirectory)) {
        return;
    }
    // Tested after the dialog so that the message can name the chosen file, and before Meshes[0]
    // is read below.
    if (!assembly || assembly->Meshes.ElementNum() == 0) {
        LogMessage(L"Error! Import Animation <%s>: no skinned model is edited", path);
        return;
    }
    // The lists show the clips the import added.
    if (Shadewright_ImportModel_FBX(path, 0, ImportSkinnedModel, assembly->Meshes[0], false, false, true)) {
        RefreshAnimationEditorPanel();
    }
}

void ChooseTestVoice(CGuiPanel* p)
{
    wChar folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    wChar path[MAX_PATH] = {};
    const wChar filter[] = L"wav\0*.wav\0All Files\0*.*\0\0";
    if (!OpenFileDialog(L"Morva voice wav file", L"wav", filter, folder, path, QEngine->WorkingDirectory)) {
        return;
    }
    CEditBox* box = p->GetEditBox(L"EDB_TEST_VOICE");
    box->SetText(path, true);
    // The edit box already has the whole path; only the copy for HintKey is cut. A path exactly as
    // long as the capacity is cut as well, because the terminator needs the last place.
    if (wcslen(path) >= GUI_HINTKEY_CAPACITY) {
        path[GUI_HINTKEY_CAPACITY - 1] = 0;
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", path);
    }
    FormatString(box->HintKey, L"%s", path);
}

} // namespace

void NarrowAnimationName(const wChar* name, char* out, size_t capacity)
{
    // Converts UTF-16 to UTF-8 one character at a time. A null name gives an empty string, and the
    // capacity must be at least 1 for the terminator.
    size_t n = 0;
    // The text never exceeds 127 bytes, however large the buffer: a capacity of 64 allows 63
    // bytes, while 128 and 200 both allow 127. Names cut into buffers of 128 bytes or more
    // therefore come out the same.
    const size_t limit = capacity > 128 ? 127 : capacity - 1;
    for (size_t i = 0; name && name[i]; i++) {
        uint32_t c = (uint16_t)name[i];
        // A high surrogate followed by a low one forms a single character: D83D DE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600, written below as F0 9F 98 80. The extra step of i skips the
        // low half. At the end of the text, name[i + 1] is the terminator, so the look ahead stays
        // inside the string.
        if (c >= 0xD800 && c < 0xDC00 && name[i + 1] >= 0xDC00 && name[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + ((uint16_t)name[i + 1] - 0xDC00);
            i++;
        }
        char bytes[4];
        size_t k = 0;
        if (c < 0x80) {
            bytes[k++] = (char)c;
        } else if (c < 0x800) {
            // The lead byte holds the upper bits and each following byte six more: 0xE9 becomes C3
            // A9.
            bytes[k++] = (char)(0xC0 | (c >> 6));
            bytes[k++] = (char)(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes[k++] = (char)(0xE0 | (c >> 12));
            bytes[k++] = (char)(0x80 | ((c >> 6) & 0x3F));
            bytes[k++] = (char)(0x80 | (c & 0x3F));
        } else {
            bytes[k++] = (char)(0xF0 | (c >> 18));
            bytes[k++] = (char)(0x80 | ((c >> 12) & 0x3F));
            bytes[k++] = (char)(0x80 | ((c >> 6) & 0x3F));
            bytes[k++] = (char)(0x80 | (c & 0x3F));
        }
        // With 126 bytes written and a limit of 127, a two-byte character no longer fits and the
        // text ends at 126, so a cut never leaves half a character behind.
        if (n + k > limit) {
            break;                             // whole characters only
        }
        for (size_t j = 0; j < k; j++) {
            out[n++] = bytes[j];
        }
    }
    out[n] = 0;
}

bool NarrowAnimationNameEquals(const char* narrow, const wChar* name)
{
    // The wide name is converted and cut the same way as the stored one before comparing. Two long
    // names that differ only after the cut count as equal, and a null narrow name equals nothing.
    char mine[128];
    NarrowAnimationName(name, mine, sizeof(mine));
    return narrow && strcmp(narrow, mine) == 0;
}

// Keeps its value after the menu's choice has been taken, so it tells which list opened a menu
// last, not whether one is open.
AnimationMenuOwner AnimationEditorMenuOwner() { return MenuOwner; }

int SelectedSkinOfAnimationPanel() { return SelectedBone; }

void RefreshIncludeBoneList(const AnimationClip* clip)
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const EditedModel m = LookUpModel("RefreshIncludeBoneList");
    CListBox* list = p->GetListBox(L"LSB_INCLUDED_BONES");
    // Emptied before the model is tested, so that without a model no bones of an earlier one stay
    // listed.
    list->Clear();
    if (!m.Set) {
        return;
    }
    for (int32_t i = 0; i < m.Set->GetBoneCount(); i++) {
        ListRow* row = NewListRow();
        ListCell* icon = AddListCell(row);
        // Row i stands for bone i and for track i. A bone without a track shows as excluded: with
        // 60 bones and 50 tracks, rows 50 to 59 do, and the toggle's range test ignores clicks on
        // them. With a null clip every bone shows as excluded.
        const bool included = clip && (uint32_t)i < clip->Tracks.ElementNum() && clip->Tracks[(uint32_t)i]->Flag != 0;
        for (int k = 0; k < 4; k++) {
            icon->SourceRect[k] = included ? INCLUDED_ICON[k] : EXCLUDED_ICON[k];
        }
        // The icon cell has to be added before the name, because the toggle in the update swaps
        // the picture of Cells[0].
        ListCell* name = AddListCell(row);
        FormatString(name->Text, LIST_CELL_TEXT_CAPACITY, L"%s", m.Set->Bones[i].Name);
        name->TextFlag = 0;
        list->AppendRow(row);
    }
}

void RefreshAnimationEditorPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const EditedModel m = LookUpModel("RefreshAnimationEditorPanel");
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    if (assembly && m.Set) {
        CListBox* bones = p->GetListBox(L"LSB_BONES");
        bones->Clear();
        for (int32_t i = 0; i < m.Set->GetBoneCount(); i++) {
            wChar row[96];
            // The number in front of the name is the one to type into the bone box of the
            // attachments.
            FormatString(row, L"%d %s", (int)i, m.Set->Bones[i].Name);
            bones->AddRow(row);
        }
        p->GetComboBox(L"COM_SKIN_VIEW")->SetSelectedIndex(0);
        CListBox* attachments = p->GetListBox(L"LSB_ATTACHMENTS_LIST");
        attachments->Clear();
        for (uint32_t i = 0; i < assembly->Children.ElementNum(); i++) {
            // Rows follow the order of Children, and ApplyAttachment uses the chosen row as an
            // index into it.
            attachments->AddRow(assembly->Children[i]->KeyName);
        }
        p->GetEditBox(L"EDB_ASSEMBLY_ID")->SetText(L"-1", true);
        FillClipLists(p, m.Set);
        if (m.Set->Clips.ElementNum() > 0) {
            AnimationClip* first = m.Set->Clips[0];
            p->GetListBox(L"LSB_ANIMATION")->SetSelectedIndex(0);
            // Selecting the row alone does not tell the animation system anything, so the output's
            // name and the boxes are set here for the first clip. Unlike ChooseClip, this leaves
            // the current node and the node stack alone.
            SetCurrentAnimationName(m.System, first->Name);
            p->GetEditBox(L"EDB_ANIMNAME")->SetText(first->Name, true);
            p->GetEditBox(L"EDB_ANIMSPEED")->SetText(L"1.0000", true);
            p->GetComboBox(L"COM_LOOPSORT")->SetSelectedIndex(first->PlayMode);
            RefreshIncludeBoneList(first);
        } else {
            p->GetListBox(L"LSB_ANIMATION")->SelectedIndex = -1;   // nothing selected
            p->GetListBox(L"LSB_INCLUDED_BONES")->Clear();
        }
    } else {
        // No model: nothing of another model stays listed.
        p->GetListBox(L"LSB_BONES")->Clear();
        FillClipLists(p, nullptr);
        p->GetListBox(L"LSB_ANIMATION")->SelectedIndex = -1;   // nothing selected
        p->GetListBox(L"LSB_INCLUDED_BONES")->Clear();
    }
    p->GetComboBox(L"COM_VIEW_SHAPE")->Clear();
    static const wChar* const BLEND[] = { L"EDB_OPENBLENDSHAPES", L"BTN_OPENBLENDSHAPES" };
    Hide(p, BLEND, 2);
    static const wChar* const HIDDEN[] = {
        L"EDB_CAPTION_INCLUDED_BONES", L"LSB_INCLUDED_BONES", L"EDB_CAPTION_ANIMATION_MIXER", L"EDB_CAPTION_USE_MIXER",
        L"EDB_USE_MIXER", L"CHB_USE_MIXER", L"EDB_CAPTION_MIXER_ANIM1", L"EDB_CAPTION_MIXER_ANIM2",
        L"EDB_CAPTION_MIXER_ANIM3", L"EDB_CAPTION_MIXER_ANIM4", L"COM_MIXER_ANIM1", L"COM_MIXER_ANIM2",
        L"COM_MIXER_ANIM3", L"COM_MIXER_ANIM4", L"EDB_WEIGHT_MIXER_ANIM1", L"EDB_WEIGHT_MIXER_ANIM2",
        L"EDB_WEIGHT_MIXER_ANIM3", L"EDB_WEIGHT_MIXER_ANIM4", L"EDB_WEIGHT_MIXER_ANIM1_VALUE",
        L"EDB_WEIGHT_MIXER_ANIM2_VALUE", L"EDB_WEIGHT_MIXER_ANIM3_VALUE", L"EDB_WEIGHT_MIXER_ANIM4_VALUE",
        L"EDB_CAPTION_SEQUENCE_ANIMATION", L"EDB_SEQUENCE_ANIMATION", L"CHB_SEQUENCE_ANIMATION",
    };
    Hide(p, HIDDEN, sizeof(HIDDEN) / sizeof(HIDDEN[0]));

    // The three lists set the layout, and everything below a list moves with its height. With
    // heights of 100 each, y1 is 142, y2 is 142 + 72 + 100 = 314 and y3 is 314 + 126 + 100 = 540.
    // A list starts at its offset from the row above, so the clip list fills 214 to 314.
    const float h1 = ListHeight(p, L"LSB_BONES");
    const float h2 = ListHeight(p, L"LSB_ANIMATION");
    const float h3 = ListHeight(p, L"LSB_ATTACHMENTS_LIST");
    const float y1 = 42.0f + h1;
    const float y2 = y1 + 72.0f + h2;
    const float y3 = y2 + 126.0f + h3;
    struct Spot { const wChar* Key; float X, Y; };
    const Spot spots[] = {
        { L"EDB_CAPTION_BONES", 3, 24 }, { L"LSB_BONES", 3, 42 },
        { L"EDB_CAPTION_BONESNAME", 3, y1 }, { L"EDB_BONESNAME", 82, y1 },
        { L"EDB_CAPTION_PARENT", 3, y1 + 18 }, { L"EDB_PARENT", 82, y1 + 18 },
        { L"EDB_CAPTION_SKIN_VIEW", 3, y1 + 36 }, { L"COM_SKIN_VIEW", 82, y1 + 36 },
        { L"EDB_CAPTION_ANIMATION", 3, y1 + 54 }, { L"LSB_ANIMATION", 3, y1 + 72 },
        { L"EDB_CAPTION_VIEW_SHAPE", 3, y2 }, { L"COM_VIEW_SHAPE", 82, y2 },
        { L"EDB_CAPTION_TEST_VOICE", 3, y2 + 18 }, { L"EDB_TEST_VOICE", 82, y2 + 18 }, { L"BTN_TEST_VOICE", 256, y2 + 18 },
        { L"EDB_CAPTION_ANIMNAME", 3, y2 + 36 }, { L"EDB_ANIMNAME", 82, y2 + 36 },
        { L"EDB_CAPTION_ANIMSPEED", 3, y2 + 54 }, { L"EDB_ANIMSPEED", 82, y2 + 54 },
        { L"BTN_ANIMSPEEDSLIDE", 256, y2 + 54 },
        { L"EDB_CAPTION_LOOPSORT", 3, y2 + 72 }, { L"COM_LOOPSORT", 82, y2 + 72 },
        { L"EDB_CAPTION_ATTACHMENTS", 3, y2 + 90 },
        { L"EDB_CAPTION_USE_ATTACHMENTS", 3, y2 + 108 }, { L"EDB_USE_ATTACHMENTS", 82, y2 + 108 },
        { L"CHB_USE_ATTACHMENTS", 260, y2 + 108 },
        { L"LSB_ATTACHMENTS_LIST", 3, y2 + 126 },
        { L"EDB_CAPTION_ASSEMBLY_ID", 3, y3 }, { L"EDB_ASSEMBLY_ID", 82, y3 },
        { L"EDB_CAPTION_ASSEMBLY_OFFSET", 3, y3 + 18 }, { L"EDB_ASSEMBLY_OFFSET_X", 82, y3 + 18 },
        { L"EDB_ASSEMBLY_OFFSET_Y", 140.8f, y3 + 18 }, { L"EDB_ASSEMBLY_OFFSET_Z", 199.6f, y3 + 18 },
        { L"EDB_CAPTION_ASSEMBLY_ROTATION", 3, y3 + 36 }, { L"EDB_ASSEMBLY_ROTATION_X", 82, y3 + 36 },
        { L"EDB_ASSEMBLY_ROTATION_Y", 140.8f, y3 + 36 }, { L"EDB_ASSEMBLY_ROTATION_Z", 199.6f, y3 + 36 },
    };
    for (const Spot& s : spots) {
        Place(p, s.Key, s.X, s.Y);
    }
    // The last row starts at y3 + 36 and rows are 18 apart, which leaves 4 below it. With y3 at
    // 540 the panel is 598 high.
    PlaceEditorPanel(p, 278.0f, y3 + 58.0f);
}

void UpdateAnimationEditorPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    CGuiPanel* p = Panel();
    if (!panels || panels->ElementNum() < 29 || !p || !p->Visible) {
        return;
    }
    const EditedModel m = LookUpModel("UpdateAnimationEditorPanel");
    if (!m.Set) {
        return;
    }
    EditorState& state = GetEditorState();
    EditorPopupState& popup = GetEditorPopup();
    // 1. The child assembly pinned to a bone.
    ApplyAttachment(p, m);
    // 2. The bone list.
    CListBox* bones = p->GetListBox(L"LSB_BONES");
    if (bones->RowCount > 0 && bones->Clicked && bones->SelectedIndex >= 0 && bones->SelectedIndex < m.Set->GetBoneCount()) {
        const SkeletonBone& bone = m.Set->Bones[bones->SelectedIndex];
        p->GetEditBox(L"EDB_BONESNAME")->SetText(bone.Name, true);
        wChar parent[16];
        FormatString(parent, L"%d", (int)bone.ParentId);
        p->GetEditBox(L"EDB_PARENT")->SetText(parent, true);
        // Kept even while the skin view is off, so that switching the view on later highlights the
        // bone picked before.
        SelectedBone = bones->SelectedIndex;
        if (SkinView) {
            state.HighlightedSkin = SelectedBone;
        }
    }
    // 3. Import through the clip list's menu.
    if (popup.ChosenFlag && popup.Caller == p && MenuOwner == AMO_CLIPS && popup.Chosen == 0) {
        // Taken back before the import runs, so that one choice starts one import. The owner test
        // above is needed because position 0 means "Import" in this menu but "DisableAll" in that
        // of the included bones.
        popup.ChosenFlag = false;
        ImportAnimation();
        return;                                // the clip list changes under the import
    }
    // 4. The clip list's menu.
    CListBox* clips = p->GetListBox(L"LSB_ANIMATION");
    // A right click on a row offers both entries, one on the empty part only the import. The
    // answer is handled by step 3 on a later pass, which finds the owner noted here.
    if (clips->RightClicked) {
        MenuOwner = AMO_CLIPS;
        ShowPopupMenu(p, L"Import", L"Delete");
    } else if (clips->RightClickedOutsideRows) {
        MenuOwner = AMO_CLIPS;
        ShowPopupMenu(p, L"Import");
    }
    // 5. Choosing a clip.
    if (clips->RowCount > 0 && (clips->SelectionChanged || clips->Clicked)) {
        // A click on the row already selected counts too, so clicking a clip again sets its node
        // and stack anew.
        if (AnimationClip* clip = SelectedClip(p, m.Set)) {
            ChooseClip(p, m, clip);
        }
    }
    // 6. The rest needs a selected clip.
    AnimationClip* clip = SelectedClip(p, m.Set);
    if (!clip) {
        return;
    }
    // 7. Rename.
    if (p->GetEditBox(L"EDB_ANIMNAME")->EnterPressed) {
        RenameClip(p, m, clip);
    }
    // 8. The test voice.
    CButton* voice = p->GetButton(L"BTN_TEST_VOICE");
    if (voice->ReleasedOver) {
        // Both the button's flag and the shared cursor release are cleared before the dialog
        // opens, so this one release is not used again further down, for example by the include
        // toggle in step 14.
        voice->ReleasedOver = false;
        Input.Cursor.leftReleased = 0;
        ChooseTestVoice(p);
    }
    // 9. The speed slider.
    CButton* speed = p->GetButton(L"BTN_ANIMSPEEDSLIDE");
    if (speed->Clicked) {
        OpenSlider(speed->ScreenPosition, speed->Size, p->GetEditBox(L"EDB_ANIMSPEED"), 4.0f);
    }
    // 10. The weight sliders.
    for (const wChar* key : MIXER_WEIGHTS) {
        CEditBox* box = p->GetEditBox(key);
        if (box->Visible && box->Pressed) {   // clicked this frame
            OpenSlider(box->ScreenPosition, box->Size, box, 1.0f);
        }
    }
    // 11. The mixer weights, every frame while a combo selects a clip.
    for (int n = 0; n < 4; n++) {
        // Row 0 is "No Animation", so clip s - 1 belongs to row s: row 3 means Clips[2]. The clip
        // instances are built only after the index has proved valid. If two combos choose the same
        // clip, the later combo's weight is written last.
        const int32_t s = p->GetComboBox(MIXER_COMBOS[n])->ListBox.SelectedIndex;
        if (s <= 0 || (uint32_t)(s - 1) >= m.Set->Clips.ElementNum() || !BuildClipInstances(m.System)) {
            continue;
        }
        if (ClipInstance* layer = FindClipInstance(m.Set->Clips[(uint32_t)(s - 1)], m.System)) {
            layer->Weight = (float)wcstod(p->GetEditBox(MIXER_WEIGHTS[n])->EditText, nullptr);
        }
    }
    // 12. Loop sort.
    CComboBox* loop = p->GetComboBox(L"COM_LOOPSORT");
    if (loop->SelectionChanged && loop->ListBox.SelectedIndex >= 0) {
        // The combo's row number is the play mode itself. The clip keeps it for good, while a
        // layer already made from the clip has its own copy and must be changed too, with its
        // start time set back to 0.
        clip->PlayMode = loop->ListBox.SelectedIndex;
        if (BuildClipInstances(m.System)) {
            if (ClipInstance* layer = FindClipInstance(clip, m.System)) {
                layer->PlayMode = clip->PlayMode;
                layer->StartTime = 0.0f;
            }
        }
    }
    // 13. Skin view.
    CComboBox* skin = p->GetComboBox(L"COM_SKIN_VIEW");
    if (skin->SelectionChanged) {
        // Every row after the first turns the view on. The highlight is updated at once, to the
        // bone picked last or to -1 when the view is off.
        SkinView = skin->ListBox.SelectedIndex > 0 ? 1 : 0;
        state.HighlightedSkin = SkinView ? SelectedBone : -1;
    }
    // 14. The include toggle: a release within the list's leftmost 16 pixels.
    CListBox* included = p->GetListBox(L"LSB_INCLUDED_BONES");
    // 16 pixels is the width of the icon: with the list at x 300, releases left of 316 toggle and
    // those over the name do not. The row is the list's selected one, not one worked out from the
    // cursor's height.
    if (Input.Cursor.leftReleased && included->Visible && included->IsMouseOver() &&
        Input.Cursor.renderPos.x < included->ScreenPosition.x + 16.0f) {
        const int32_t row = included->SelectedIndex;
        if (row >= 0 && (uint32_t)row < clip->Tracks.ElementNum()) {
            AnimationTrack* track = clip->Tracks[(uint32_t)row];
            track->Flag = track->Flag ? 0 : 1;
            // Only the picture of the row's first cell is changed, so the list need not be
            // refilled. The row is looked up with its own range test because the list and the
            // tracks can differ in length.
            if (ListRow* r = row < included->RowCount ? included->Rows[(uint32_t)row] : nullptr) {
                if (r->Cells.ElementNum() > 0) {
                    for (int k = 0; k < 4; k++) {
                        r->Cells[0]->SourceRect[k] = track->Flag ? INCLUDED_ICON[k] : EXCLUDED_ICON[k];
                    }
                }
            }
        }
    }
    // 15. The included-bones menu.
    if (popup.ChosenFlag && popup.Caller == p && MenuOwner == AMO_INCLUDED) {
        popup.ChosenFlag = false;
        if (popup.Chosen == 0 || popup.Chosen == 1) {
            for (uint32_t i = 0; i < clip->Tracks.ElementNum(); i++) {
                // The choice goes to all the clip's tracks, whatever row was clicked: position 0
                // clears every flag and position 1 sets it. The list is then rebuilt so that its
                // icons agree with the tracks.
                clip->Tracks[i]->Flag = popup.Chosen == 1 ? 1 : 0;
            }
            RefreshIncludeBoneList(clip);
        }
    }
    if (included->RightClicked) {
        MenuOwner = AMO_INCLUDED;
        ShowPopupMenu(p, L"DisableAll", L"EnableAll", L"EnableChilds");
    }
}
