// The animation-system panel: variables, skin nodes, transitions and conditions of the
// edited model's live animation system, and its save.
#include "PanelAnimationSystem.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_Animation.h"
#include "QE_AnimationConditions.h"
#include "QE_AnimationSystem.h"
#include "QE_AnimationWriters.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <cwchar>
#include <typeinfo>

namespace {

// Shows a model's live animation system in an editor panel and writes the user's edits straight
// back into it. An update reads control flags and changes the variables or the node graph, then
// rebuilds the lists from the model and restores the selection, because a rebuild goes back to the
// first row. Variables of four kinds share one list, so row numbers are converted to a kind and an
// index at every use. Conditions hold raw addresses of variable values, so a change of kind must
// move those addresses before the old record is deleted. Display helpers set selection flags that
// later steps of the same update test, so the order of the steps matters.
const float ROW_PITCH = 18.0f;

// Callers test the result for null before they touch a control.
CGuiPanel* Panel() { return EditorPanel(EP_ANIMATION_SYSTEM); }

bool Checked(CGuiPanel* p, const wChar* key) { return p->GetRadioButton(key)->Checked; }

// The model's animation system: an edited assembly, the mesh, its instance, the instance's
// system and its clip set; null without any of them.
AnimationSystem* ModelSystem(const char* function)
{
    // Callers use GetSet() and GlobalConstants without testing them again, so a system lacking
    // either one counts as no system. The function argument is the caller's name, passed on to
    // GetMeshChecked.
    const EditorState& state = GetEditorState();
    if (!state.CurrentAssembly || state.SelectedMeshInstance == 0xFFFFFFFFu) {
        return nullptr;
    }
    if (!GetMeshChecked(state.SelectedMeshInstance, "Panels\\PanelAnimationSystem", __LINE__, function)) {
        return nullptr;
    }
    MeshInstance* instance = GetMeshInstance(state.SelectedMeshInstance);
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    return system && system->GetSet() && system->GlobalConstants ? system : nullptr;
}

// Copies at most maxChars characters and then the terminator, so the destination needs room for
// maxChars + 1; callers pass the array size less one. A null source gives an empty string, and a
// longer one is cut.
void CopyName(const wChar* source, wChar* destination, int maxChars)
{
    int i = 0;
    for (; source && source[i] && i < maxChars; i++) {
        destination[i] = source[i];
    }
    destination[i] = 0;
}

void SetText(CGuiPanel* p, const wChar* key, const wChar* text) { p->GetEditBox(key)->SetText(text, true); }

// The arguments go through a variadic format, so callers cast floats to double and 32-bit integers
// to int to match the specifiers. The text is built in a local buffer of 128 characters.
template <typename... Args> void SetFormatted(CGuiPanel* p, const wChar* key, const wChar* format, Args... args)
{
    wChar text[128];
    FormatString(text, format, args...);
    SetText(p, key, text);
}

// The key's prefix gives the control's kind (COM_, LSB_, BTN_, RDB_, S3H_; any other is an
// edit box).
void ShowControl(CGuiPanel* p, const wChar* key, bool shown)
{
    if (wcsncmp(key, L"COM_", 4) == 0) {
        p->GetComboBox(key)->SetVisible(shown);
    } else if (wcsncmp(key, L"LSB_", 4) == 0) {
        p->GetListBox(key)->SetVisible(shown);
    } else if (wcsncmp(key, L"BTN_", 4) == 0) {
        p->GetButton(key)->SetVisible(shown);
    } else {
        p->GetEditBox(key)->SetVisible(shown);
    }
}

// Uses the same prefix scheme as ShowControl, extended by radio buttons and sprite holders, since
// the tool strip is placed through it too.
void PlaceControl(CGuiPanel* p, const wChar* key, float x, float y)
{
    const qeFloat2 at(x, y);
    if (wcsncmp(key, L"COM_", 4) == 0) {
        p->GetComboBox(key)->SetPosition(at);
    } else if (wcsncmp(key, L"LSB_", 4) == 0) {
        p->GetListBox(key)->SetPosition(at);
    } else if (wcsncmp(key, L"BTN_", 4) == 0) {
        p->GetButton(key)->SetPosition(at);
    } else if (wcsncmp(key, L"RDB_", 4) == 0) {
        p->GetRadioButton(key)->SetPosition(at);
    } else if (wcsncmp(key, L"S3H_", 4) == 0) {
        p->GetSprite3x3Holder(key)->SetPosition(at);
    } else {
        p->GetEditBox(key)->SetPosition(at);
    }
}

// Shown while RDB_GLOBAL_VAR is checked and hidden otherwise. A control added to that tab has to
// be listed here, or it stays visible under the other tabs.
const wChar* const VARIABLE_GROUP[] = {
    L"BTN_ADDVAR", L"BTN_DELVAR", L"LSB_GLOBALVAR", L"EDB_CAPTION_LISTGLOBALVAR", L"EDB_CAPTION_VARSORT",
    L"COM_VARSORT", L"EDB_CAPTION_GLOBALVAR", L"EDB_GLOBALVAR", L"EDB_CAPTION_GLOBALVARVAL", L"EDB_GLOBALVARVAL",
};

// Shown while RDB_ANIMATIONS is checked. The two COM_TRANS_COND*_GLOBALVAL combo boxes and the two
// VAL2 edit boxes are left out on purpose: their visibility depends on the condition shown, so
// RefreshAnimations, ShowOperand and ShowHighBound set it one by one.
const wChar* const ANIMATION_GROUP[] = {
    L"LSB_ANIMATION_NODES", L"EDB_CAPTION_ANIMATION_NODES", L"EDB_CAPTION_NODENAME", L"EDB_NODENAME",
    L"EDB_CAPTION_CLIPNAME", L"COM_CLIPNAME", L"EDB_CAPTION_ANIMATIONTRANSITION", L"LSB_ANIMATIONTRANSITION",
    L"EDB_CAPTION_TRANSITION_CHECK_SORT", L"COM_TRANSITION_CHECK_SORT", L"EDB_CAPTION_TRANSITION_PARENT",
    L"EDB_TRANSITION_PARENT", L"EDB_CAPTION_TRANSITION_DURATION", L"EDB_TRANSITION_DURATION",
    L"EDB_CAPTION_TRANSITION_NEXTNODE", L"COM_TRANSITION_NEXTNODE", L"BTN_ADD_ANIM_NODE", L"BTN_DEL_ANIM_NODE",
    L"BTN_ADD_TRANSITION_NODE", L"BTN_DEL_TRANSITION_NODE", L"EDB_CAPTION_TRANSITION_DIRECTION",
    L"COM_TRANSITION_DIRECTION", L"EDB_CAPTION_TRANSITION_ROOTBONE", L"COM_TRANSITION_ROOTBONE",
    L"EDB_CAPTION_ANIM_CONDITION", L"LSB_ANIM_CONDITION", L"EDB_CAPTION_TRANS_COND_OPERATOR",
    L"COM_TRANS_COND_OPERATOR", L"EDB_CAPTION_TRANS_COND_1", L"EDB_TRANS_COND1_GLOBAL", L"COM_TRANS_COND1_GLOBAL",
    L"EDB_TRANS_COND1_SORT", L"COM_TRANS_COND1_SORT", L"EDB_CAPTION_TRANS_COND1_VAL", L"EDB_TRANS_COND1_VAL",
    L"EDB_CAPTION_TRANS_COND_2", L"EDB_TRANS_COND2_GLOBAL", L"COM_TRANS_COND2_GLOBAL", L"EDB_TRANS_COND2_SORT",
    L"COM_TRANS_COND2_SORT", L"EDB_CAPTION_TRANS_COND2_VAL", L"EDB_TRANS_COND2_VAL", L"EDB_CAPTION_TRANS_COND_EVENT",
    L"EDB_TRANS_COND_EVENT_SORT", L"COM_TRANS_COND_EVENT_SORT", L"EDB_CAPTION_TRANS_COND_EVENT_VARIABLE",
    L"COM_TRANS_COND_EVENT_VARIABLE", L"EDB_CAPTION_TRANS_COND_EVENT_VAL", L"EDB_TRANS_COND_EVENT_VAL",
};

// A subset of ANIMATION_GROUP that ShowCondition turns on or off as a whole, depending on whether
// the condition has an event. Showing the full group turns them all on again, so ShowCondition has
// to run after that.
const wChar* const EVENT_CONTROLS[] = {
    L"EDB_CAPTION_TRANS_COND_EVENT", L"EDB_TRANS_COND_EVENT_SORT", L"COM_TRANS_COND_EVENT_SORT",
    L"EDB_CAPTION_TRANS_COND_EVENT_VARIABLE", L"COM_TRANS_COND_EVENT_VARIABLE", L"EDB_CAPTION_TRANS_COND_EVENT_VAL",
    L"EDB_TRANS_COND_EVENT_VAL",
};

// Showing the second value also empties its edit box, so text left from an earlier condition does
// not stay there; hiding leaves the text alone.
void ShowHighBound(CGuiPanel* p, bool shown)
{
    ShowControl(p, L"EDB_CAPTION_TRANS_COND_EVENT_VAL2", shown);
    ShowControl(p, L"EDB_TRANS_COND_EVENT_VAL2", shown);
    if (shown) {
        SetText(p, L"EDB_TRANS_COND_EVENT_VAL2", L"");
    }
}

// Every variable's name in row order into the combo box.
void AddVariableNames(const AnimationSystemGlobalConstants* c, CComboBox* combo)
{
    const int32_t rows = GlobalVariableRowCount(c);
    for (int32_t r = 0; r < rows; r++) {
        GlobalVariableKind kind = GVK_BOOL;
        uint32_t index = 0;
        GlobalVariableOfRow(c, r, &kind, &index);
        combo->AddRow(GlobalVariableName(c, kind, index));
    }
}

// The first entry whose text equals the name; -1 none.
int32_t EntryOf(CComboBox* combo, const wChar* name)
{
    for (int32_t i = 0; i < combo->ListBox.RowCount; i++) {
        const ListCell* cell = combo->ListBox.GetFirstCell(i);
        if (cell && wcscmp(cell->Text, name) == 0) {
            return i;
        }
    }
    return -1;
}

// Selects row (clamped to the list), marks the selection changed and scrolls it into view.
void Reselect(CListBox* list, int32_t row)
{
    if (row >= list->RowCount) {
        row = list->RowCount - 1;
    }
    if (row < 0) {
        row = 0;
    }
    list->SetSelectedIndex(row);
    // UpdateAnimations and UpdateAnimationSystemPanel test this flag after they reselect, so the
    // details of the row appear within the same update.
    list->SelectionChanged = true;
    list->ClampScroll();
}

// Scans to the end instead of stopping at the first match, so the highest row of that name wins.
// Without a match the result is row 0, not -1.
int32_t LastRowNamed(const AnimationSystemGlobalConstants* c, const wChar* name)
{
    int32_t found = 0;
    const int32_t rows = GlobalVariableRowCount(c);
    for (int32_t r = 0; r < rows; r++) {
        GlobalVariableKind kind = GVK_BOOL;
        uint32_t index = 0;
        GlobalVariableOfRow(c, r, &kind, &index);
        if (wcscmp(GlobalVariableName(c, kind, index), name) == 0) {
            found = r;
        }
    }
    return found;
}

// This address is a variable's identity in the graph: condition operands and event targets store
// it and are compared with it. For a text it is the start of the character array. The index counts
// within the kind and is not checked here.
void* ValueAddress(AnimationSystemGlobalConstants* c, GlobalVariableKind kind, uint32_t index)
{
    switch (kind) {
    case GVK_BOOL: return &c->Bools[index]->Value;
    case GVK_FLOAT: return &c->Floats[index]->Value;
    case GVK_INT: return &c->Ints[index]->Value;
    default: return c->Texts[index]->Value;
    }
}

// A variable of that name and kind, other than the one at skip; null none.
void* OtherVariable(AnimationSystemGlobalConstants* c, GlobalVariableKind kind, const wChar* name, const void* skip)
{
    const int32_t rows = GlobalVariableRowCount(c);
    for (int32_t r = 0; r < rows; r++) {
        GlobalVariableKind k = GVK_BOOL;
        uint32_t i = 0;
        GlobalVariableOfRow(c, r, &k, &i);
        void* address = ValueAddress(c, k, i);
        if (k == kind && address != skip && wcscmp(GlobalVariableName(c, k, i), name) == 0) {
            return address;
        }
    }
    return nullptr;
}

// The operand that reads the old value reads the variable of its name and kind that is left,
// or nothing.
void RebindOperand(ConditionData& operand, AnimationSystemGlobalConstants* c, const void* old, GlobalVariableKind kind)
{
    // An operand that owns its value does not read a variable, so it has nothing to move.
    if (operand.IsOwned()) {
        return;
    }
    // Takes the first pointer that is set, in the order int, float, text, bool, the same order
    // OperandKind uses. An operand with no pointer yields null, which differs from the old address
    // and leaves it unchanged.
    const void* bound = operand.IntValue ? (const void*)operand.IntValue
                        : operand.FloatValue ? (const void*)operand.FloatValue
                        : operand.TextValue ? (const void*)operand.TextValue : (const void*)operand.BoolValue;
    if (bound != old) {
        return;
    }
    void* other = OtherVariable(c, kind, operand.KeyName, old);
    // All four are cleared before one is set, because readers take the first non-null pointer and
    // a stale one would hide the new one. If no other variable fits, all stay null and OperandKind
    // reports 4, while KeyName keeps the name.
    operand.IntValue = nullptr;
    operand.FloatValue = nullptr;
    operand.TextValue = nullptr;
    operand.BoolValue = nullptr;
    switch (kind) {
    case GVK_BOOL: operand.BoolValue = static_cast<uint8_t*>(other); break;
    case GVK_FLOAT: operand.FloatValue = static_cast<float*>(other); break;
    case GVK_INT: operand.IntValue = static_cast<int32_t*>(other); break;
    default: operand.TextValue = static_cast<wChar*>(other); break;
    }
}

// Visits the conditions of every transition of every node. The old record must still exist and
// still be listed, because OtherVariable walks the list and skips it by address. The name is
// passed in for event targets, while operands use their own KeyName.
void RebindGraph(AnimationSystemRuntime* r, const void* old, GlobalVariableKind kind, const wChar* name)
{
    for (uint32_t n = 0; n < r->Nodes.ElementNum(); n++) {
        SkinNode* node = r->Nodes[n];
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            Transition* transition = node->Transitions[t];
            for (uint32_t k = 0; k < transition->Conditions.ElementNum(); k++) {
                Condition* condition = transition->Conditions[k];
                RebindOperand(condition->Left, r, old, kind);
                RebindOperand(condition->Right, r, old, kind);
                // An event stores just the address of its target, so it is moved apart from the
                // operands. It becomes null when no other variable of that kind and name is left.
                if (condition->EventTarget == old) {
                    condition->EventTarget = OtherVariable(r, kind, name, old);
                }
            }
        }
    }
}

// The operands that read the renamed record take its new name, so that the saved graph
// names the variable they read.
void RenameGraphReaders(AnimationSystemRuntime* r, const void* address, const wChar* name)
{
    for (uint32_t n = 0; n < r->Nodes.ElementNum(); n++) {
        SkinNode* node = r->Nodes[n];
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            Transition* transition = node->Transitions[t];
            for (uint32_t k = 0; k < transition->Conditions.ElementNum(); k++) {
                for (ConditionData* operand : { &transition->Conditions[k]->Left, &transition->Conditions[k]->Right }) {
                    const void* bound = operand->IntValue ? (const void*)operand->IntValue
                                        : operand->FloatValue ? (const void*)operand->FloatValue
                                        : operand->TextValue ? (const void*)operand->TextValue
                                                             : (const void*)operand->BoolValue;
                    // Matching by address rather than by the old name keeps operands bound to
                    // another variable of the same name from being renamed. Owned operands are
                    // left alone.
                    if (!operand->IsOwned() && bound == address) {
                        CopyName(name, operand->KeyName, GLOBAL_VARIABLE_NAME - 1);
                    }
                }
            }
        }
    }
}

// The index counts within the kind, not the rows of the list. Any operand or event target that
// still holds the value's address would dangle afterwards, so RebindGraph has to run first.
void DeleteVariable(AnimationSystemGlobalConstants* c, GlobalVariableKind kind, uint32_t index)
{
    switch (kind) {
    case GVK_BOOL: c->Bools.DeleteElementOrder(index); break;
    case GVK_FLOAT: c->Floats.DeleteElementOrder(index); break;
    case GVK_INT: c->Ints.DeleteElementOrder(index); break;
    default: c->Texts.DeleteElementOrder(index); break;
    }
}

// The selected variable row of the list; false when none is selected.
bool SelectedVariable(CGuiPanel* p, const AnimationSystemGlobalConstants* c, GlobalVariableKind* kind, uint32_t* index)
{
    return GlobalVariableOfRow(c, p->GetListBox(L"LSB_GLOBALVAR")->SelectedIndex, kind, index);
}

// A float of 0.5 appears as 0.5000, and a bool appears as 1 only when its stored value is exactly
// 1.
void ShowVariable(CGuiPanel* p, AnimationSystemGlobalConstants* c, GlobalVariableKind kind, uint32_t index)
{
    SetText(p, L"EDB_GLOBALVAR", GlobalVariableName(c, kind, index));
    switch (kind) {
    case GVK_BOOL: SetFormatted(p, L"EDB_GLOBALVARVAL", L"%d", c->Bools[index]->Value == 1 ? 1 : 0); break;
    case GVK_FLOAT: SetFormatted(p, L"EDB_GLOBALVARVAL", L"%0.4f", (double)c->Floats[index]->Value); break;
    case GVK_INT: SetFormatted(p, L"EDB_GLOBALVARVAL", L"%d", (int)c->Ints[index]->Value); break;
    default: SetFormatted(p, L"EDB_GLOBALVARVAL", L"%s", c->Texts[index]->Value); break;
    }
    // The kind's number is used directly as the entry index, so the entries of COM_VARSORT must
    // stand in the order bool, float, int, text.
    p->GetComboBox(L"COM_VARSORT")->SetSelectedIndex((int32_t)kind);
}

void RefreshVariables(CGuiPanel* p, AnimationSystem* system)
{
    const wChar* const buttons[] = { L"BTN_ADDVAR", L"BTN_ADD_ANIM_NODE", L"BTN_DELVAR", L"BTN_DEL_ANIM_NODE",
                                     L"BTN_ADD_TRANSITION_NODE", L"BTN_DEL_TRANSITION_NODE" };
    // Buttons of the two tabs share places, for example both add buttons at x 190, which works
    // because they belong to different visibility groups.
    const float xs[] = { 190, 190, 222, 222, 254, 286 };
    for (int i = 0; i < 6; i++) {
        PlaceControl(p, buttons[i], xs[i], 29);
    }
    CListBox* list = p->GetListBox(L"LSB_GLOBALVAR");
    // Cleared even when there is no system, so that no rows of an earlier model remain.
    list->Clear();
    list->SetSelectedIndex(0);
    if (system) {
        AnimationSystemGlobalConstants* c = system->GlobalConstants;
        const int32_t rows = GlobalVariableRowCount(c);
        for (int32_t r = 0; r < rows; r++) {
            GlobalVariableKind kind = GVK_BOOL;
            uint32_t index = 0;
            GlobalVariableOfRow(c, r, &kind, &index);
            wChar row[64];
            FormatString(row, L"%s", GlobalVariableName(c, kind, index));
            list->AddRow(row);
        }
        list->SelectedIndex = 0;
        // The first row is selected by now, so this call fills the name, kind and value fields
        // from it. Callers that want another row must reselect it after the refresh.
        if (list->RowCount > 0) {
            SetGloablVarParam_AnimationSystemPanel();
        }
    }
}

// The operand's kind: 0 int, 1 float, 2 text, 3 bool, 4 no value.
int32_t OperandKind(const ConditionData& d)
{
    return d.IntValue ? 0 : d.FloatValue ? 1 : d.TextValue ? 2 : d.BoolValue ? 3 : 4;
}

// The operand number n, 1 or 2, is built into the control keys: 2 gives EDB_TRANS_COND2_VAL and
// COM_TRANS_COND2_GLOBALVAL. The value box and the variable combo box share one spot on the panel,
// so showing one goes with hiding the other.
void ShowOperand(CGuiPanel* p, const ConditionData& d, int n)
{
    wChar sortKey[32], globalKey[32], valueKey[32], globalValueKey[40];
    FormatString(sortKey, L"COM_TRANS_COND%d_SORT", n);
    FormatString(globalKey, L"COM_TRANS_COND%d_GLOBAL", n);
    FormatString(valueKey, L"EDB_TRANS_COND%d_VAL", n);
    FormatString(globalValueKey, L"COM_TRANS_COND%d_GLOBALVAL", n);
    const int32_t kind = OperandKind(d);
    p->GetComboBox(sortKey)->SetSelectedIndex(kind);
    // An empty KeyName means a value typed in directly, and a name means a variable. The cases
    // below dereference just the pointer that OperandKind found set, and kind 4 shows an empty
    // box.
    if (d.KeyName[0] == 0) {
        ShowControl(p, valueKey, true);
        ShowControl(p, globalValueKey, false);
        p->GetComboBox(globalKey)->SetSelectedIndex(0);
        switch (kind) {
        case 0: SetFormatted(p, valueKey, L"%d", (int)*d.IntValue); break;
        case 1: SetFormatted(p, valueKey, L"%0.4f", (double)*d.FloatValue); break;
        case 2: SetFormatted(p, valueKey, L"%s", d.TextValue); break;
        case 3: SetFormatted(p, valueKey, L"%d", *d.BoolValue == 1 ? 1 : 0); break;
        default: SetText(p, valueKey, L""); break;
        }
    } else {
        ShowControl(p, globalValueKey, true);
        ShowControl(p, valueKey, false);
        p->GetComboBox(globalKey)->SetSelectedIndex(1);
        CComboBox* values = p->GetComboBox(globalValueKey);
        // The combo box must already hold the variable names. A name that is not among them leaves
        // the combo box's selection as it was.
        const int32_t entry = EntryOf(values, d.KeyName);
        if (entry >= 0) {
            values->SetSelectedIndex(entry);
        }
    }
}

// Must run after the combo boxes are filled and after ANIMATION_GROUP is shown, because it looks
// entries up by name and then hides controls of that group that the condition does not need.
void ShowCondition(CGuiPanel* p, AnimationSystemGlobalConstants* c, const Condition* condition)
{
    ShowOperand(p, condition->Left, 1);
    ShowOperand(p, condition->Right, 2);
    // An operator beyond 5 is displayed as entry 0; the condition itself is not changed.
    p->GetComboBox(L"COM_TRANS_COND_OPERATOR")->SetSelectedIndex(condition->Operator <= 5 ? (int32_t)condition->Operator : 0);
    // A condition counts as having an event when either of its event values is set, whatever
    // EventType says.
    const bool hasEvent = condition->EventInt || condition->EventBool;
    for (const wChar* key : EVENT_CONTROLS) {
        ShowControl(p, key, hasEvent);
    }
    ShowHighBound(p, hasEvent && condition->EventType == CET_RandomInt);
    if (!hasEvent) {
        return;
    }
    CComboBox* sort = p->GetComboBox(L"COM_TRANS_COND_EVENT_SORT");
    CComboBox* variable = p->GetComboBox(L"COM_TRANS_COND_EVENT_VARIABLE");
    // Clears what the previous condition left before the event's own data is filled in.
    variable->SetSelectedIndex(-1);
    SetText(p, L"EDB_TRANS_COND_EVENT_VAL", L"");
    if (condition->EventType == CET_SetInt) {
        sort->SetSelectedIndex(0);
        for (uint32_t i = 0; i < c->Ints.ElementNum(); i++) {
            // The target is found by address and only then turned into a name, because the event
            // holds no name to search for. Just the int variables are searched, as this event sets
            // an int.
            if (&c->Ints[i]->Value == condition->EventTarget) {
                const int32_t entry = EntryOf(variable, c->Ints[i]->Name);
                if (entry >= 0) {
                    variable->SetSelectedIndex(entry);
                }
                break;
            }
        }
        if (condition->EventInt) {
            SetFormatted(p, L"EDB_TRANS_COND_EVENT_VAL", L"%d", (int)*condition->EventInt);
        }
    } else if (condition->EventType == CET_SetBool || condition->EventType == CET_RandomInt) {
        sort->SetSelectedIndex(condition->EventType);
    }
}

// Gives null for a null node, a row of -1 or a row past the end, so callers can pass a list's
// selection unchecked.
Transition* TransitionAt(SkinNode* node, int32_t row)
{
    return node && row >= 0 && (uint32_t)row < node->Transitions.ElementNum() ? node->Transitions[(uint32_t)row] : nullptr;
}

// Refills the condition list and selects its first row, or -1 if it is empty. With markChanged the
// list is also flagged, which makes UpdateAnimations show that condition next; RefreshAnimations
// passes false because it calls ShowCondition itself.
void ShowTransition(CGuiPanel* p, const Transition* t, bool markChanged)
{
    SetText(p, L"EDB_TRANSITION_PARENT", t->Parent ? t->Parent->Name : L"");
    // Any other interval has no entry, so the combo box keeps its selection.
    if (t->UpdateInterval == 0 || t->UpdateInterval == 1) {
        p->GetComboBox(L"COM_TRANSITION_CHECK_SORT")->SetSelectedIndex(t->UpdateInterval);
    }
    CComboBox* next = p->GetComboBox(L"COM_TRANSITION_NEXTNODE");
    next->SetSelectedIndex(-1);
    if (t->Next) {
        // Searched by name, so COM_TRANSITION_NEXTNODE must be filled beforehand. If two nodes
        // share a name, the first of them is displayed.
        next->SetSelectedIndex(EntryOf(next, t->Next->Name));
    }
    SetFormatted(p, L"EDB_TRANSITION_DURATION", L"%0.2f", (double)t->Duration);
    // The entries run opposite to the stored values: direction 0 is entry 1, and any other
    // direction is entry 0. UpdateAnimations applies the reverse mapping, so the two must be
    // changed together; the root bone setting follows the same pattern.
    p->GetComboBox(L"COM_TRANSITION_DIRECTION")->SetSelectedIndex(t->PlayDirection == 0 ? 1 : 0);
    p->GetComboBox(L"COM_TRANSITION_ROOTBONE")->SetSelectedIndex(t->RootBone == 1 ? 0 : 1);
    CListBox* conditions = p->GetListBox(L"LSB_ANIM_CONDITION");
    conditions->Clear();
    for (uint32_t i = 0; i < t->Conditions.ElementNum(); i++) {
        wChar row[32];
        FormatString(row, L"Condition_%d", (int)i);
        conditions->AddRow(row);
    }
    conditions->SetSelectedIndex(conditions->RowCount > 0 ? 0 : -1);
    conditions->SelectedIndex = conditions->RowCount > 0 ? 0 : -1;
    if (markChanged) {
        conditions->SelectionChanged = true;
    }
}

// With withTransitions the transition list is rebuilt, set to its first row and flagged, so the
// transition display in UpdateAnimations follows. RefreshAnimations passes false and fills that
// list itself.
void ShowNode(CGuiPanel* p, SkinNode* node, bool withTransitions)
{
    if (withTransitions) {
        CListBox* transitions = p->GetListBox(L"LSB_ANIMATIONTRANSITION");
        transitions->Clear();
        for (uint32_t i = 0; i < node->Transitions.ElementNum(); i++) {
            const Transition* t = node->Transitions[i];
            wChar row[128];
            // Either end may be null and then appears as empty text; a transition from Idle to Run
            // reads "Idle >> Run".
            FormatString(row, L"%s >> %s", t->Parent ? t->Parent->Name : L"", t->Next ? t->Next->Name : L"");
            transitions->AddRow(row);
        }
        transitions->SelectedIndex = transitions->RowCount > 0 ? 0 : -1;
        transitions->SelectionChanged = true;
    }
    SetText(p, L"EDB_NODENAME", node->Name);
    CComboBox* clips = p->GetComboBox(L"COM_CLIPNAME");
    // A node without a clip shows no selection, and so does one whose clip name is not in the
    // list.
    clips->SetSelectedIndex(node->Clip ? EntryOf(clips, node->Clip->Name) : -1);
}

// Rows of the node list correspond one to one to r->Nodes, so the row is used as the index. Null
// when nothing is selected or the row is out of range.
SkinNode* SelectedNode(CGuiPanel* p, AnimationSystemRuntime* r)
{
    const int32_t row = p->GetListBox(L"LSB_ANIMATION_NODES")->SelectedIndex;
    return row >= 0 && (uint32_t)row < r->Nodes.ElementNum() ? r->Nodes[(uint32_t)row] : nullptr;
}

void RefreshAnimations(CGuiPanel* p, AnimationSystem* system)
{
    const bool animations = Checked(p, L"RDB_ANIMATIONS");
    if (animations) {
        // Clearing comes before the test for a system, so without a model the tab is left with
        // empty lists.
        const wChar* const lists[] = { L"LSB_ANIMATION_NODES", L"LSB_ANIMATIONTRANSITION", L"LSB_ANIM_CONDITION" };
        for (const wChar* key : lists) {
            p->GetListBox(key)->Clear();
        }
        const wChar* const combos[] = { L"COM_CLIPNAME", L"COM_TRANSITION_NEXTNODE", L"COM_TRANS_COND1_GLOBALVAL",
                                        L"COM_TRANS_COND2_GLOBALVAL", L"COM_TRANS_COND_EVENT_VARIABLE" };
        for (const wChar* key : combos) {
            p->GetComboBox(key)->Clear();
        }
        if (system) {
            AnimationSystemRuntime* r = system->GlobalConstants;
            CListBox* nodes = p->GetListBox(L"LSB_ANIMATION_NODES");
            for (uint32_t i = 0; i < r->Nodes.ElementNum(); i++) {
                nodes->AddRow(r->Nodes[i]->Name);
            }
            nodes->SelectedIndex = nodes->RowCount > 0 ? 0 : -1;
            nodes->SelectionChanged = true;
            // The name lists are filled before ShowTransition and ShowCondition run below, because
            // both select entries by looking up a name.
            AddVariableNames(r, p->GetComboBox(L"COM_TRANS_COND1_GLOBALVAL"));
            AddVariableNames(r, p->GetComboBox(L"COM_TRANS_COND2_GLOBALVAL"));
            AddVariableNames(r, p->GetComboBox(L"COM_TRANS_COND_EVENT_VARIABLE"));
            AnimationSet* set = system->GetSet();
            for (uint32_t i = 0; i < set->Clips.ElementNum(); i++) {
                p->GetComboBox(L"COM_CLIPNAME")->AddRow(set->Clips[i]->Name);
            }
            SkinNode* node = SelectedNode(p, r);
            if (node) {
                ShowNode(p, node, false);
                CListBox* transitions = p->GetListBox(L"LSB_ANIMATIONTRANSITION");
                for (uint32_t i = 0; i < node->Transitions.ElementNum(); i++) {
                    const Transition* t = node->Transitions[i];
                    wChar row[128];
                    FormatString(row, L"%s >> %s", t->Parent ? t->Parent->Name : L"", t->Next ? t->Next->Name : L"");
                    transitions->AddRow(row);
                }
                // Filled in the order of r->Nodes, since UpdateAnimations turns the selected entry
                // straight back into a node index.
                CComboBox* next = p->GetComboBox(L"COM_TRANSITION_NEXTNODE");
                for (uint32_t i = 0; i < r->Nodes.ElementNum(); i++) {
                    next->AddRow(r->Nodes[i]->Name);
                }
                next->SetSelectedIndex(0);
                if (node->Transitions.ElementNum() > 0) {
                    transitions->SelectedIndex = 0;
                    ShowTransition(p, node->Transitions[0], false);
                    if (node->Transitions[0]->Conditions.ElementNum() > 0) {
                        ShowCondition(p, r, node->Transitions[0]->Conditions[0]);
                    }
                }
            }
        }
    }
    // This shows the whole group at once and so overrides what ShowCondition hid above.
    for (const wChar* key : ANIMATION_GROUP) {
        ShowControl(p, key, animations);
    }
    // These lie on the same spots as the plain value boxes the group has just shown, so they start
    // hidden; ShowOperand brings one back for an operand that names a variable.
    ShowControl(p, L"COM_TRANS_COND1_GLOBALVAL", false);
    ShowControl(p, L"COM_TRANS_COND2_GLOBALVAL", false);
    if (!animations) {
        ShowHighBound(p, false);
    }
    // The condition display of the refresh decides again what the operand rows show.
    if (animations && system) {
        AnimationSystemRuntime* r = system->GlobalConstants;
        SkinNode* node = SelectedNode(p, r);
        // Row 0 matches the selection the refill has just made.
        Transition* t = TransitionAt(node, 0);
        if (t && t->Conditions.ElementNum() > 0) {
            ShowCondition(p, r, t->Conditions[0]);
        } else {
            ShowHighBound(p, false);
        }
    }
}

// Handles node edits first, then the transition, then the condition, each level shown after the
// one above it. A change of node thus reaches the transition and condition fields within one call.
void UpdateAnimations(CGuiPanel* p, AnimationSystem* system)
{
    AnimationSystemRuntime* r = system->GlobalConstants;
    CListBox* nodes = p->GetListBox(L"LSB_ANIMATION_NODES");
    SkinNode* node = SelectedNode(p, r);
    if (nodes->SelectionChanged && node) {
        ShowNode(p, node, true);
    }
    if (!node) {
        return;
    }
    if (p->GetButton(L"BTN_ADD_TRANSITION_NODE")->Clicked) {
        // Saved because the refresh selects row 0 again. The node pointer stays usable across the
        // refresh, which rebuilds the panel's lists and not the graph.
        const int32_t row = nodes->SelectedIndex;
        AddTransitionWithCondition(system, node);
        RefreshAnimationSystemPanel();
        Reselect(nodes, row);
        ShowNode(p, node, true);
        CListBox* transitions = p->GetListBox(L"LSB_ANIMATIONTRANSITION");
        Reselect(transitions, transitions->RowCount - 1);   // shown by the transition display below
    }
    CEditBox* name = p->GetEditBox(L"EDB_NODENAME");
    if (name->EnterPressed) {
        const int32_t row = nodes->SelectedIndex;
        // Writes into the node in place; transitions point to the node and not to its name, so
        // they need no change. The refresh then updates the rows and entries that display the
        // name.
        CopyName(name->EditText, node->Name, SKIN_NODE_NAME - 1);
        RefreshAnimationSystemPanel();
        Reselect(nodes, row);
        ShowNode(p, node, true);
    }
    CListBox* transitions = p->GetListBox(L"LSB_ANIMATIONTRANSITION");
    // Read only after the add and rename steps, so it picks up the row they reselected. With no
    // transition the condition list is emptied, so it does not keep rows of another node.
    Transition* t = TransitionAt(node, transitions->SelectedIndex);
    if (!t) {
        p->GetListBox(L"LSB_ANIM_CONDITION")->Clear();
        return;
    }
    CComboBox* check = p->GetComboBox(L"COM_TRANSITION_CHECK_SORT");
    if (check->SelectionChanged && (check->ListBox.SelectedIndex == 0 || check->ListBox.SelectedIndex == 1)) {
        t->UpdateInterval = check->ListBox.SelectedIndex;
    }
    // An entry index is also a node index, as RefreshAnimations fills this combo box in node
    // order. The range check covers an empty selection.
    CComboBox* next = p->GetComboBox(L"COM_TRANSITION_NEXTNODE");
    if (next->SelectionChanged && next->ListBox.SelectedIndex >= 0 &&
        (uint32_t)next->ListBox.SelectedIndex < r->Nodes.ElementNum()) {
        t->Next = r->Nodes[(uint32_t)next->ListBox.SelectedIndex];
    }
    CEditBox* duration = p->GetEditBox(L"EDB_TRANSITION_DURATION");
    if (duration->EnterPressed) {
        // wcstod reads the number at the start of the text and gives 0 when there is none.
        t->Duration = (float)wcstod(duration->EditText, nullptr);
    }
    CComboBox* direction = p->GetComboBox(L"COM_TRANSITION_DIRECTION");
    if (direction->SelectionChanged && direction->ListBox.SelectedIndex >= 0) {
        // Reverse of the mapping in ShowTransition: entry 0 stores 1, any later entry stores 0.
        t->PlayDirection = direction->ListBox.SelectedIndex == 0 ? 1 : 0;
    }
    CComboBox* root = p->GetComboBox(L"COM_TRANSITION_ROOTBONE");
    if (root->SelectionChanged && root->ListBox.SelectedIndex >= 0) {
        t->RootBone = root->ListBox.SelectedIndex == 0 ? 1 : 0;
    }
    if (transitions->SelectionChanged) {
        // Flags the condition list, so the test below succeeds in the same call and the first
        // condition is shown.
        ShowTransition(p, t, true);
    }
    CListBox* conditions = p->GetListBox(L"LSB_ANIM_CONDITION");
    const int32_t c = conditions->SelectedIndex;
    if (conditions->SelectionChanged && c >= 0 && (uint32_t)c < t->Conditions.ElementNum()) {
        ShowCondition(p, r, t->Conditions[(uint32_t)c]);
    }
}

void SaveSystem(AnimationSystem* system)
{
    wChar folder[256] = {};
    GetCurrentDirectoryW(256, folder);
    wChar path[MAX_PATH] = {};
    // A false result ends the save with no message and no file written.
    if (!SaveFileDialog(L"Save Animation System", L"anisys", folder, path, QEngine->WorkingDirectory)) {
        return;
    }
    // Both calls come before the message line pointers are used below.
    EnsureEditorErrorLine();
    EnsureEditorInfoLine();
    if (SaveAnimationSystemFile(system, path)) {
        LogMessage(L"Animation system saved: %s", path);
        EditorInfoLine->Print(L"Animation system saved: %s", path);
    } else {
        LogMessage(L"Error! Save Animation System <%s>: the file is not written", path);
        EditorErrorLine->Print(L"Error! Save Animation System <%s>: the file is not written", path);
    }
}

} // namespace

// The new transition leads from the node back to itself until another target is chosen. It gets
// one condition on the variable in row 0, compared for equality with a starting value of the same
// kind. With no variables it is returned without a condition, and with no system or node the
// result is null.
Transition* AddTransitionWithCondition(AnimationSystem* system, SkinNode* node)
{
    AnimationSystemRuntime* r = system ? system->GlobalConstants : nullptr;
    if (!r || !node) {
        return nullptr;
    }
    Transition* t = node->Transitions.AddNew();
    t->Parent = node;
    t->Next = node;
    t->Duration = 0.2f;
    GlobalVariableKind kind = GVK_BOOL;
    uint32_t index = 0;
    // Row 0 is a bool if one exists, otherwise the first float, int or text, in that order.
    if (!GlobalVariableOfRow(r, 0, &kind, &index)) {
        return t;
    }
    Condition* c = t->Conditions.AddNew();
    const wChar* name = GlobalVariableName(r, kind, index);
    c->Operator = COP_Equal;
    switch (kind) {
    case GVK_BOOL:
        // The type passed must match the variable's kind, as name and type together pick the
        // record to read.
        c->Left.SetConditionValue(r, name, typeid(uint8_t));
        c->Right.SetBool(1);
        break;
    case GVK_FLOAT:
        c->Left.SetConditionValue(r, name, typeid(float));
        c->Right.SetFloat(0.0f);
        break;
    case GVK_INT:
        c->Left.SetConditionValue(r, name, typeid(int32_t));
        c->Right.SetInt(0);
        break;
    default:
        c->Left.SetConditionValue(r, name, typeid(wChar));
        c->Right.SetText(L"NONE");
        break;
    }
    return t;
}

// A null pointer counts as no rows, so loops over the rows need no test of their own.
int32_t GlobalVariableRowCount(const AnimationSystemGlobalConstants* c)
{
    return c ? (int32_t)(c->Bools.ElementNum() + c->Floats.ElementNum() + c->Ints.ElementNum() + c->Texts.ElementNum()) : 0;
}

// Subtracts the size of each kind until the row falls inside one. With 2 bools, 3 floats and 1
// int, row 4 becomes 4 - 2 = 2 and is float 2, while row 5 becomes 3, then 0, and is int 0. On
// false the outputs are not written.
bool GlobalVariableOfRow(const AnimationSystemGlobalConstants* c, int32_t row, GlobalVariableKind* kind, uint32_t* index)
{
    if (!c || row < 0) {
        return false;
    }
    const uint32_t counts[4] = { c->Bools.ElementNum(), c->Floats.ElementNum(), c->Ints.ElementNum(), c->Texts.ElementNum() };
    uint32_t r = (uint32_t)row;
    for (int k = 0; k < 4; k++) {
        if (r < counts[k]) {
            *kind = (GlobalVariableKind)k;
            *index = r;
            return true;
        }
        r -= counts[k];
    }
    return false;
}

// Returns the record's own name buffer, not a copy, so it lasts as long as the record; the rename
// step writes through it. The index must be valid for the kind.
const wChar* GlobalVariableName(const AnimationSystemGlobalConstants* c, GlobalVariableKind kind, uint32_t index)
{
    switch (kind) {
    case GVK_BOOL: return c->Bools[index]->Name;
    case GVK_FLOAT: return c->Floats[index]->Name;
    case GVK_INT: return c->Ints[index]->Name;
    default: return c->Texts[index]->Name;
    }
}

// Adds a new record under the same name, moves the graph off the old one, then deletes it. The
// value is not carried over: the new record starts at 0, 0.0 or "NONE". Returns the row of the new
// record, or -1 for a missing system, a bad kind or an index out of range.
int32_t ChangeGlobalVariableKind(AnimationSystem* system, GlobalVariableKind kind, uint32_t index, GlobalVariableKind newKind)
{
    AnimationSystemRuntime* r = system ? system->GlobalConstants : nullptr;
    // Taken before the new record is added; the row arithmetic at the end corrects for both the
    // addition and the deletion.
    const uint32_t counts[4] = { r ? r->Bools.ElementNum() : 0, r ? r->Floats.ElementNum() : 0,
                                 r ? r->Ints.ElementNum() : 0, r ? r->Texts.ElementNum() : 0 };
    if (!r || (int)kind < 0 || (int)kind > 3 || (int)newKind < 0 || (int)newKind > 3 || index >= counts[kind]) {
        return -1;
    }
    wChar name[GLOBAL_VARIABLE_NAME];
    CopyName(GlobalVariableName(r, kind, index), name, GLOBAL_VARIABLE_NAME - 1);
    // The address is kept across the addition below, so existing records must not move in memory
    // when another one is added.
    const void* old = ValueAddress(r, kind, index);
    switch (newKind) {
    case GVK_BOOL: r->AddBool(name, 0); break;
    case GVK_FLOAT: r->AddFloat(name, 0.0f); break;
    case GVK_INT: r->AddInt(name, 0); break;
    default: r->AddText(name, L"NONE"); break;
    }
    // Still alive: the graph's readers of the old value move before the record goes.
    RebindGraph(r, old, kind, name);
    // The index still names the old record even when both kinds are equal, because the new record
    // is taken to stand at the end of its kind.
    DeleteVariable(r, kind, index);
    uint32_t row = 0;
    for (int k = 0; k < (int)newKind; k++) {
        // Sums the kinds before the new one, less the deleted record. With 2 bools, 3 floats and 1
        // int, turning a bool into an int gives 1 + 3 = 4 here, then newCount = 1 + 1 = 2, and the
        // result is row 4 + 2 - 1 = 5, the last int.
        row += counts[k] - (k == (int)kind ? 1 : 0);
    }
    const uint32_t newCount = counts[newKind] + 1 - (newKind == kind ? 1 : 0);
    return (int32_t)(row + newCount - 1);
}

// Leaves the fields unchanged when there is no panel, no system or no selected variable.
void SetGloablVarParam_AnimationSystemPanel()
{
    CGuiPanel* p = Panel();
    AnimationSystem* system = p ? ModelSystem("SetGloablVarParam_AnimationSystemPanel") : nullptr;
    if (!system) {
        return;
    }
    GlobalVariableKind kind = GVK_BOOL;
    uint32_t index = 0;
    if (SelectedVariable(p, system->GlobalConstants, &kind, &index)) {
        ShowVariable(p, system->GlobalConstants, kind, index);
    }
}

// Lays out three columns starting at x 3, 280 and 557, with the input controls 79 to the right of
// their captions. Controls that are alternatives, such as those of the two tabs or a value box and
// its variable combo box, are given the same spot.
void InitAnimationSystemPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    struct Spot { const wChar* Key; float X, Y; };
    const Spot strip[] = {
        { L"S3H_TOOLS0", 3, 24 }, { L"S3H_TOOLS1", 3, 24 }, { L"S3H_TOOLS2", 112, 24 },
        { L"RDB_GLOBAL_VAR", 11, 29 }, { L"RDB_ANIMATIONS", 43, 29 }, { L"RDB_BLEND_SHAPES", 75, 29 },
        { L"BTN_LOAD_ANISYS", 119, 29 }, { L"BTN_SAVE_ANISYS", 151, 29 },
    };
    for (const Spot& s : strip) {
        PlaceControl(p, s.Key, s.X, s.Y);
    }
    p->GetSprite3x3Holder(L"S3H_TOOLS0")->SetSize(qeFloat2(828, 42));
    p->GetSprite3x3Holder(L"S3H_TOOLS1")->SetSize(qeFloat2(109, 42));
    p->GetSprite3x3Holder(L"S3H_TOOLS2")->SetSize(qeFloat2(77, 42));
    // The rows start under the list, so their position follows the list's height: for a height of
    // 200, y0 is 284 and row(3) is 284 + 54 = 338. Only the height of LSB_GLOBALVAR is measured,
    // and the other columns use it too.
    const float y0 = 84.0f + p->GetListBox(L"LSB_GLOBALVAR")->Size.y;
    const auto row = [&](int k) { return y0 + ROW_PITCH * (float)k; };
    const Spot grid[] = {
        { L"EDB_CAPTION_LISTGLOBALVAR", 3, 66 }, { L"EDB_CAPTION_ANIMATION_NODES", 3, 66 },
        { L"EDB_CAPTION_ANIMATIONTRANSITION", 280, 66 }, { L"EDB_CAPTION_ANIM_CONDITION", 557, 66 },
        { L"LSB_GLOBALVAR", 3, 84 }, { L"LSB_ANIMATION_NODES", 3, 84 }, { L"LSB_ANIMATIONTRANSITION", 280, 84 },
        { L"LSB_ANIM_CONDITION", 557, 84 },
        { L"EDB_CAPTION_VARSORT", 3, row(0) }, { L"EDB_CAPTION_NODENAME", 3, row(0) }, { L"COM_VARSORT", 82, row(0) },
        { L"EDB_NODENAME", 82, row(0) }, { L"EDB_CAPTION_TRANSITION_CHECK_SORT", 280, row(0) },
        { L"COM_TRANSITION_CHECK_SORT", 359, row(0) }, { L"EDB_CAPTION_TRANS_COND_OPERATOR", 557, row(0) },
        { L"COM_TRANS_COND_OPERATOR", 636, row(0) },
        { L"EDB_CAPTION_GLOBALVAR", 3, row(1) }, { L"EDB_CAPTION_CLIPNAME", 3, row(1) }, { L"EDB_GLOBALVAR", 82, row(1) },
        { L"COM_CLIPNAME", 82, row(1) }, { L"EDB_CAPTION_TRANSITION_PARENT", 280, row(1) },
        { L"EDB_TRANSITION_PARENT", 359, row(1) }, { L"EDB_CAPTION_TRANS_COND_1", 557, row(1) },
        { L"EDB_CAPTION_GLOBALVARVAL", 3, row(2) }, { L"EDB_GLOBALVARVAL", 82, row(2) },
        { L"EDB_CAPTION_TRANSITION_NEXTNODE", 280, row(2) }, { L"COM_TRANSITION_NEXTNODE", 359, row(2) },
        { L"EDB_TRANS_COND1_GLOBAL", 557, row(2) }, { L"COM_TRANS_COND1_GLOBAL", 636, row(2) },
        { L"EDB_CAPTION_TRANSITION_DURATION", 280, row(3) }, { L"EDB_TRANSITION_DURATION", 359, row(3) },
        { L"EDB_TRANS_COND1_SORT", 557, row(3) }, { L"COM_TRANS_COND1_SORT", 636, row(3) },
        { L"EDB_CAPTION_TRANSITION_DIRECTION", 280, row(4) }, { L"COM_TRANSITION_DIRECTION", 359, row(4) },
        { L"EDB_CAPTION_TRANS_COND1_VAL", 557, row(4) }, { L"EDB_TRANS_COND1_VAL", 636, row(4) },
        { L"COM_TRANS_COND1_GLOBALVAL", 636, row(4) },
        { L"EDB_CAPTION_TRANSITION_ROOTBONE", 280, row(5) }, { L"COM_TRANSITION_ROOTBONE", 359, row(5) },
        { L"EDB_CAPTION_TRANS_COND_2", 557, row(5) },
        { L"EDB_TRANS_COND2_GLOBAL", 557, row(6) }, { L"COM_TRANS_COND2_GLOBAL", 636, row(6) },
        { L"EDB_TRANS_COND2_SORT", 557, row(7) }, { L"COM_TRANS_COND2_SORT", 636, row(7) },
        { L"EDB_CAPTION_TRANS_COND2_VAL", 557, row(8) }, { L"EDB_TRANS_COND2_VAL", 636, row(8) },
        { L"COM_TRANS_COND2_GLOBALVAL", 636, row(8) },
        { L"EDB_CAPTION_TRANS_COND_EVENT", 557, row(9) },
        { L"EDB_TRANS_COND_EVENT_SORT", 557, row(10) }, { L"COM_TRANS_COND_EVENT_SORT", 636, row(10) },
        { L"EDB_CAPTION_TRANS_COND_EVENT_VARIABLE", 557, row(11) }, { L"COM_TRANS_COND_EVENT_VARIABLE", 636, row(11) },
        { L"EDB_CAPTION_TRANS_COND_EVENT_VAL", 557, row(12) }, { L"EDB_TRANS_COND_EVENT_VAL", 636, row(12) },
        { L"EDB_CAPTION_TRANS_COND_EVENT_VAL2", 557, row(13) }, { L"EDB_TRANS_COND_EVENT_VAL2", 636, row(13) },
    };
    for (const Spot& s : grid) {
        PlaceControl(p, s.Key, s.X, s.Y);
    }
    PlaceEditorPanel(p, 834.0f, 600.0f);
    p->UpdateAlignment();
}

// Rebuilds the checked tab from the model and hides the controls of the other. It also runs
// without a system, which empties the tab's lists. The selections return to the first row, so a
// caller that needs its row must save it beforehand and reselect it afterwards.
void RefreshAnimationSystemPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    AnimationSystem* system = ModelSystem("RefreshAnimationSystemPanel");
    const bool variables = Checked(p, L"RDB_GLOBAL_VAR");
    if (variables) {
        RefreshVariables(p, system);
    }
    for (const wChar* key : VARIABLE_GROUP) {
        ShowControl(p, key, variables);
    }
    RefreshAnimations(p, system);
}

void UpdateAnimationSystemPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    CGuiPanel* p = Panel();
    // The list must have at least 52 entries, so that index 51 exists, and the panel must be
    // visible; otherwise no input is handled.
    if (!panels || panels->ElementNum() <= 51 || !p || !p->Visible) {
        return;
    }
    // A change of tab rebuilds the panel first, so the steps below read lists that belong to the
    // tab now checked.
    if (p->GetRadioButton(L"RDB_GLOBAL_VAR")->Clicked || p->GetRadioButton(L"RDB_ANIMATIONS")->Clicked ||
        p->GetRadioButton(L"RDB_BLEND_SHAPES")->Clicked) {
        RefreshAnimationSystemPanel();
    }
    AnimationSystem* system = ModelSystem("UpdateAnimationSystemPanel");
    CListBox* list = p->GetListBox(L"LSB_GLOBALVAR");
    if (Checked(p, L"RDB_GLOBAL_VAR") && system) {
        AnimationSystemRuntime* r = system->GlobalConstants;
        // 4. Add.
        if (p->GetButton(L"BTN_ADDVAR")->Clicked) {
            r->AddBool(L"NewVar", 0);
            RefreshAnimationSystemPanel();
            // The flag set by Reselect makes the next step show the new variable, and the edits
            // below then apply to it as well.
            Reselect(list, LastRowNamed(r, L"NewVar"));
        }
        // 5. A new selection shows its variable.
        if (list->SelectionChanged && list->SelectedIndex >= 0) {
            SetGloablVarParam_AnimationSystemPanel();
        }
        GlobalVariableKind kind = GVK_BOOL;
        uint32_t index = 0;
        // Looked up after the add step, because an added variable moves the selection and the rows
        // of later kinds.
        if (SelectedVariable(p, r, &kind, &index)) {
            const int32_t selected = list->SelectedIndex;
            CComboBox* sort = p->GetComboBox(L"COM_VARSORT");
            CEditBox* name = p->GetEditBox(L"EDB_GLOBALVAR");
            CEditBox* value = p->GetEditBox(L"EDB_GLOBALVARVAL");
            // 6. Kind.
            if (sort->SelectionChanged && sort->ListBox.SelectedIndex >= 0 && sort->ListBox.SelectedIndex <= 3) {
                const int32_t row = ChangeGlobalVariableKind(system, kind, index, (GlobalVariableKind)sort->ListBox.SelectedIndex);
                RefreshAnimationSystemPanel();
                Reselect(list, row);
                // The refresh has filled the fields from row 0, so they are filled again from the
                // reselected row.
                SetGloablVarParam_AnimationSystemPanel();
            } else if (name->EnterPressed) {
                // 7. Rename.
                CopyName(name->EditText, const_cast<wChar*>(GlobalVariableName(r, kind, index)), GLOBAL_VARIABLE_NAME - 1);
                RenameGraphReaders(r, ValueAddress(r, kind, index), GlobalVariableName(r, kind, index));
                RefreshAnimationSystemPanel();
                Reselect(list, selected);
                SetGloablVarParam_AnimationSystemPanel();
            } else if (value->EnterPressed) {
                // 8. Value.
                switch (kind) {
                // Any non-zero integer becomes 1, so "2" stores 1. Text without a leading number
                // reads as 0.
                case GVK_BOOL: r->Bools[index]->Value = wcstol(value->EditText, nullptr, 10) != 0 ? 1 : 0; break;
                case GVK_INT: r->Ints[index]->Value = (int32_t)wcstol(value->EditText, nullptr, 10); break;
                case GVK_FLOAT: r->Floats[index]->Value = (float)wcstod(value->EditText, nullptr); break;
                default: CopyName(value->EditText, r->Texts[index]->Value, GLOBAL_VARIABLE_TEXT - 1); break;
                }
                RefreshAnimationSystemPanel();
                Reselect(list, selected);
                SetGloablVarParam_AnimationSystemPanel();
            }
        }
    }
    // Uses the system fetched after the tab handling, so UpdateAnimations can rely on its set and
    // constants being present.
    if (Checked(p, L"RDB_ANIMATIONS") && system) {
        UpdateAnimations(p, system);
    }
    // Tested outside the tab blocks, so saving works whichever tab is checked, and edits made
    // earlier in this update are included.
    if (p->GetButton(L"BTN_SAVE_ANISYS")->Clicked && system) {
        SaveSystem(system);
    }
}
