// The assembly editor's child-assembly panel: the current assembly, its parent and its
// children, walking the tree, adding and removing children, their place under the parent.

#include "PanelAssemblyChildren.h"
#include "PanelAssemblyParts.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Vertical steps of the layout: the first row stands at 24 and the next ones 18 lower each time.
// With a panel 278 wide, a button placed 27 from the right edge stands at x = 251.
const float ROW = 18.0f;
const float CAPTION_X = 3.0f;
const float VALUE_X = 82.0f;
const float TOP = 24.0f;
const float BUTTON_FROM_RIGHT = 27.0f;

// The five child vectors in the order of their boxes.
struct TransformBox {
    const wChar* Caption;
    const wChar* Box;
    qeFloat3 QE_Assembly::*Vector;
};
// The member pointers let the same three loops place, fill and read back the vectors. A row added
// here joins them without further code, but both of its keys must name edit boxes of panel 27,
// since the loops use the boxes found without a null test.
const TransformBox TRANSFORMS[] = {
    { L"EDB_CAPTION_POSITION", L"EDB_POSITION", &QE_Assembly::LocalPosition },
    { L"EDB_CAPTION_ROTATION", L"EDB_ROTATION", &QE_Assembly::RotstionArCenterOfMass },
    { L"EDB_CAPTION_PAR_ROTATION", L"EDB_PAR_ROTATION", &QE_Assembly::RotationArParent },
    { L"EDB_CAPTION_ANGULAR_VEL", L"EDB_ANGULAR_VEL", &QE_Assembly::AngularVelArCenterOfMass },
    { L"EDB_CAPTION_PAR_ANGULAR_VEL", L"EDB_PAR_ANGULAR_VEL", &QE_Assembly::AngularVelArParent },
};

CGuiPanel* Panel()
{
    return EditorPanel(EP_HIERARCHY);
}

void ShortName(const QE_Assembly* a, wChar* out, int size)
{
    GetFileNameWithoutExtension(a->FileName, out, size);
}

// A null hint leaves the box's HintKey as it was; it does not clear it.
void SetBox(CGuiPanel* p, const wChar* key, const wChar* text, const wChar* hint)
{
    CEditBox* box = p->GetEditBox(key);
    box->SetText(text, true);
    if (hint) {
        copywchar(hint, GUI_HINTKEY_CAPACITY, box->HintKey);
    }
}

// Places the controls from top to bottom with one running y, reading the list's height from the
// control itself. With a list 100 high, the captions stand at 24, 42 and 60, the list at 78, the
// vectors from 182 to 254, and the panel ends at 278.
void LayOut(CGuiPanel* p)
{
    const float buttonX = CHILD_PANEL_WIDTH - BUTTON_FROM_RIGHT;
    float y = TOP;
    p->GetEditBox(L"EDB_CAPTION_CURRENT")->SetPosition(qeFloat2(CAPTION_X, y));
    p->GetEditBox(L"EDB_CURRENT")->SetPosition(qeFloat2(VALUE_X, y));
    p->GetButton(L"BTN_DELETE_ASSEMBLY")->SetPosition(qeFloat2(buttonX, y));
    y += ROW;
    p->GetEditBox(L"EDB_CAPTION_PARENT")->SetPosition(qeFloat2(CAPTION_X, y));
    p->GetEditBox(L"EDB_PARENT")->SetPosition(qeFloat2(VALUE_X, y));
    y += ROW;
    p->GetEditBox(L"EDB_CAPTION_CHILDREN")->SetPosition(qeFloat2(CAPTION_X, y));
    p->GetButton(L"BTN_ADD_ASSEMBLY")->SetPosition(qeFloat2(buttonX, y));
    y += ROW;
    CListBox* children = p->GetListBox(L"LSB_CHILD_ASSEMBLY");
    children->SetPosition(qeFloat2(CAPTION_X, y));
    y += children->Size.y + 4.0f;
    for (const TransformBox& t : TRANSFORMS) {
        p->GetEditBox(t.Caption)->SetPosition(qeFloat2(CAPTION_X, y));
        p->GetEditBox(t.Box)->SetPosition(qeFloat2(VALUE_X, y));
        y += ROW;
    }
    PlaceEditorPanel(p, CHILD_PANEL_WIDTH, y + 6.0f);
}

void ShowBothPanels()
{
    RefreshChildAssemblyPanel();
    ShowAssemblyEditorPropsPanel(true);
}

} // namespace

void RefreshChildAssemblyPanel()
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return;
    }
    wChar name[ASSEMBLY_PATH_CAPACITY] = {};
    ShortName(a, name, ASSEMBLY_PATH_CAPACITY);
    SetBox(p, L"EDB_CURRENT", name, a->FileName);
    if (a->Parent) {
        ShortName(a->Parent, name, ASSEMBLY_PATH_CAPACITY);
        SetBox(p, L"EDB_PARENT", name, a->Parent->FileName);
    } else {
        SetBox(p, L"EDB_PARENT", L"N/A", L"Parent is not associated");
    }
    CListBox* children = p->GetListBox(L"LSB_CHILD_ASSEMBLY");
    // Rows are added in the order of Children, so a row number is also a child index.
    // UpdateChildAssemblyPanel relies on that when a row is clicked.
    children->Clear();
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        ShortName(a->Children[i], name, ASSEMBLY_PATH_CAPACITY);
        children->AddRow(name);
    }
    for (const TransformBox& t : TRANSFORMS) {
        const qeFloat3& v = a->*t.Vector;
        wChar text[96];
        // The display is rounded to two decimals: 1.236 appears as 1.24, while the vector itself
        // keeps its full value.
        FormatString(text, L"%0.2f, %0.2f, %0.2f", v.x, v.y, v.z);
        p->GetEditBox(t.Box)->SetText(text, true);
    }
    LayOut(p);
}

// Entering the assembly that is already current is allowed: its highlight stays, but the selection
// is still dropped and both panels are refilled. RemoveCurrentChildAssembly depends on this.
void EnterAssembly(QE_Assembly* assembly)
{
    EditorState& state = GetEditorState();
    if (!assembly) {
        return;
    }
    if (state.CurrentAssembly && state.CurrentAssembly != assembly) {
        state.CurrentAssembly->SetHighlight(0);   // the highlight follows the list of the new one
    }
    state.CurrentAssembly = assembly;
    // The selection belongs to the assembly being left, so it is dropped before the panels are
    // rebuilt from the new one.
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;
    state.SelectedAssemblyElement = -1;
    ShowBothPanels();
}

bool RemoveCurrentChildAssembly()
{
    EditorState& state = GetEditorState();
    QE_Assembly* child = state.CurrentAssembly;
    if (!child || !child->Parent) {
        return false;
    }
    // Kept in a local because the child must not be asked for its parent once it has been removed.
    QE_Assembly* parent = child->Parent;
    ForgetAssemblyCurves(child);               // the curve editor and the selected light let go first
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;
    // The parent becomes current before the child goes. EnterAssembly below then finds no change
    // of assembly and does not call SetHighlight on a child that is already gone.
    state.CurrentAssembly = parent;
    // A refusal is logged and nothing more: the parent is entered and true is returned in either
    // case.
    if (!QE_Assembly::RemoveChildAssembly(parent, child)) {
        LogMessage(L"Error! The assembly <%s> is not a child of <%s>", child->FileName, parent->FileName);
    }
    EnterAssembly(parent);
    return true;
}

void UpdateChildAssemblyPanel()
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !IsEditorPanelVisible(EP_HIERARCHY) || !a) {
        return;
    }
    CListBox* children = p->GetListBox(L"LSB_CHILD_ASSEMBLY");
    const int32_t row = children->SelectedIndex;
    // The row is checked against the live child count as well, because the list is a copy made at
    // the last refresh. After entering a child, the frame ends here, since the local pointer still
    // names the old assembly.
    if (children->RowCount > 0 && children->Clicked && row >= 0 && (uint32_t)row < a->Children.ElementNum()) {
        EnterAssembly(a->Children[(uint32_t)row]);
        return;
    }
    if (a->Parent && p->GetEditBox(L"EDB_PARENT")->Pressed) {
        EnterAssembly(a->Parent);
        return;
    }
    for (const TransformBox& t : TRANSFORMS) {
        CEditBox* box = p->GetEditBox(t.Box);
        // Typed text reaches the assembly when Enter is pressed, not while it is being typed.
        if (box->EnterPressed) {
            a->*t.Vector = StringToFloat3(box->EditText);   // the box keeps the typed text
        }
    }
    if (p->GetButton(L"BTN_ADD_ASSEMBLY")->Clicked) {
        wChar path[ASSEMBLY_PATH_CAPACITY] = {};
        if (!ChooseEditorFile(L"Morva assembly file", L"asb\0*.asb\0All Files\0*.*\0\0", path, ASSEMBLY_PATH_CAPACITY)) {
            return;                            // a cancel ends this frame's input
        }
        QE_Assembly::AddChildAssemblyFromFile(a, path);
        RefreshChildAssemblyPanel();
    }
    CButton* remove = p->GetButton(L"BTN_DELETE_ASSEMBLY");
    if (remove->Clicked && a->Parent) {
        RemoveCurrentChildAssembly();
        // Fetched again, because the removed child must not be touched by the lines below.
        a = GetEditorState().CurrentAssembly;
    }
    // Worked out after a possible removal, so taking out a child that stands directly under the
    // root disables the button in the same frame.
    const bool root = a->Parent == nullptr;
    remove->Disabled = root;
    copywchar(root ? L"Can_not_remove_root_assembly" : L"Remove_current_assembly", GUI_HINTKEY_CAPACITY, remove->HintKey);
}
