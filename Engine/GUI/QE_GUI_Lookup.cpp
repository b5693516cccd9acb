// Finding a panel's controls by key name, cloning prototypes, raising controls to the
// top of the draw order, checking a radio button from code and reloading a panel.
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <cwchar>
#include <vector>

// Same length first, then every character from the last one back; case matters. A
// null key never matches.
static bool KeyMatches(const wChar* name, const wChar* key, size_t keyLength)
{
    if (wcslen(name) != keyLength) {
        return false;
    }
    for (size_t i = keyLength; i > 0; i--) {
        if (name[i - 1] != key[i - 1]) {
            return false;
        }
    }
    return true;
}

template <typename T>
static int32_t FindByKey(const CContainer<T>& list, const wChar* key)
{
    if (!key) {
        return -1;
    }
    const size_t length = wcslen(key);
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (KeyMatches(list[i]->KeyName, key, length)) {
            return (int32_t)i;
        }
    }
    return -1;
}

// The control a missed look-up answers with: detached and never drawn, made fresh for
// each miss so that nothing read from it (a click, a check) carries over from what an
// earlier caller wrote. The last few stay alive for callers that hold two at once.
template <typename T>
static T* StandBy()
{
    const int RING = 16;
    static T* ring[RING] = {};
    static int next = 0;
    delete ring[next];
    T* control = new T;
    control->Visible = false;
    ring[next] = control;
    next = (next + 1) % RING;
    return control;
}

template <typename T>
static T* Lookup(const CContainer<T>& list, const wChar* key, const wChar* format, const wChar* first,
                 const wChar* second, bool* notFound = nullptr)
{
    const int32_t index = FindByKey(list, key);
    if (notFound) {
        *notFound = index < 0;
    }
    if (index >= 0) {
        return list[(uint32_t)index];
    }
    LogMessage(format, first, second);
    return StandBy<T>();
}

template <typename T>
static int32_t LookupId(const CContainer<T>& list, const wChar* key, const wChar* format, const wChar* first,
                        const wChar* second)
{
    const int32_t index = FindByKey(list, key);
    if (index >= 0) {
        return index;
    }
    LogMessage(format, first, second);
    return 0;
}

#define KEY_OR_EMPTY(key) ((key) ? (key) : L"")

CButton* CGuiPanel::GetButton(const wChar* key, bool* notFound)
{
    return Lookup(Button, key, L"Error!!! GetButton S <%s> in panel <%s>", KEY_OR_EMPTY(key), PanelFileName, notFound);
}

CButton* CGuiPanel::GetButton(int32_t index, bool* notFound)
{
    if (notFound) {
        *notFound = false;
    }
    if (index >= 0 && (uint32_t)index < Button.ElementNum()) {
        return Button[(uint32_t)index];
    }
    LogMessage(L"Error!!! GetButton D <%d> in panel <%s>", index, PanelFileName);
    if (notFound) {
        *notFound = true;
    }
    return StandBy<CButton>();
}

int32_t CGuiPanel::GetButtonId(const wChar* key)
{
    return LookupId(Button, key, L"Error!!! GetButtonId <%s> in panel <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

int32_t CGuiPanel::GetLabelId(const wChar* key)
{
    return LookupId(Label, key, L"Error!!! GetLabelId <%s> <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

CLabel* CGuiPanel::GetLabel(const wChar* key)
{
    return Lookup(Label, key, L"Error!!! GetLabelId <%s> <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

CEditBox* CGuiPanel::GetEditBox(const wChar* key)
{
    return Lookup(EditBox, key, L"Error!!! GetEditBox <%s>", KEY_OR_EMPTY(key), L"");
}

int32_t CGuiPanel::GetEditBoxId(const wChar* key)
{
    return LookupId(EditBox, key, L"Error!!! GetEditBox <%s>", KEY_OR_EMPTY(key), L"");
}

CCheckBox* CGuiPanel::GetCheckBox(const wChar* key)
{
    return Lookup(CheckBox, key, L"Error!!! GetCheckBox <%s>", KEY_OR_EMPTY(key), L"");
}

CRadioButton* CGuiPanel::GetRadioButton(const wChar* key)
{
    return Lookup(RadioButton, key, L"Error!!! GetRadioButton <%s> <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

CComboBox* CGuiPanel::GetComboBox(const wChar* key)
{
    return Lookup(ComboBox, key, L"Error!!! GetComboBox <%s>", KEY_OR_EMPTY(key), L"");
}

CListBox* CGuiPanel::GetListBox(const wChar* key)
{
    return Lookup(ListBox, key, L"Error!!! GetListBox <%s> <%s>", PanelFileName, KEY_OR_EMPTY(key));
}

CSmoothScrollListBox* CGuiPanel::GetSmoothScrollListBox(const wChar* key)
{
    return Lookup(SmoothScrollListBox, key, L"Error!!! GetSmoothScrollListBox <%s> <%s>", PanelFileName,
                  KEY_OR_EMPTY(key));
}

CSlider* CGuiPanel::GetSlider(const wChar* key)
{
    return Lookup(Slider, key, L"Error!!! GetSlider <%s>", KEY_OR_EMPTY(key), L"");
}

CScrollBar* CGuiPanel::GetScrollBar(const wChar* key)
{
    return Lookup(ScrollBar, key, L"Error!!! GetScrollBar <%s>", KEY_OR_EMPTY(key), L"");
}

CTextBox* CGuiPanel::GetTextBox(const wChar* key)
{
    return Lookup(TextBox, key, L"Error!!! GetTextBox <%s>", KEY_OR_EMPTY(key), L"");
}

CSpriteHolder* CGuiPanel::GetSpriteHolder(const wChar* key)
{
    return Lookup(SpriteHolder, key, L"Error!! GetSpriteHolder:<%s> in panel <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

int32_t CGuiPanel::GetSpriteHolderId(const wChar* key)
{
    return LookupId(SpriteHolder, key, L"Error!! GetSpriteHolderId:<%s", KEY_OR_EMPTY(key), L"");
}

int32_t CGuiPanel::GetSpriteHolderId(const CSpriteHolder* holder)
{
    for (uint32_t i = 0; i < SpriteHolder.ElementNum(); i++) {
        if (SpriteHolder[i] == holder) {
            return (int32_t)i;
        }
    }
    LogMessage(L"Error!! GetSpriteHolderId(CSpriteHolder* sprHolder): <%s>", holder ? holder->KeyName : L"");
    return 0;
}

CSprite3x1Holder* CGuiPanel::GetSprite3x1Holder(const wChar* key)
{
    return Lookup(Sprite3x1Holder, key, L"Error!!! GetSprite3x1Holder <%s> in panel <%s>", KEY_OR_EMPTY(key),
                  PanelFileName);
}

CSprite3x3Holder* CGuiPanel::GetSprite3x3Holder(const wChar* key)
{
    return Lookup(Sprite3x3Holder, key, L"Error!!! GetSprite3x3Holder <%s> in panel <%s>", KEY_OR_EMPTY(key),
                  PanelFileName);
}

CSpriteLine* CGuiPanel::GetSpriteLine(const wChar* key)
{
    return Lookup(SpriteLine, key, L"Error!!! GetSpriteLine <%s> in panel <%s>", KEY_OR_EMPTY(key), PanelFileName);
}

// Cloning -------------------------------------------------------------------------------

// A new sprite with the look of the source; a text sprite gets its own text entry.
static int32_t CloneSprite(int32_t sourceIndex)
{
    const int32_t index = CreateSprite();
    CSprite* target = GetSprite(index);
    const CSprite* source = GetSprite(sourceIndex);
    if (!target) {
        return -1;
    }
    target->Init();
    if (source) {
        CSprite::CopyTo(source, target);
        if (source->Kind == SpriteKindText) {
            target->TextEntry = CloneText(source->TextEntry);
        }
    }
    return index;
}

static void CopyCommonCloneState(CGuiBaseObject* clone, const CGuiBaseObject* prototype, CGuiPanel* panel)
{
    clone->Size = prototype->Size;
    clone->ScreenPosition = prototype->ScreenPosition;
    clone->Position = prototype->Position;
    clone->MouseOpaque = prototype->MouseOpaque;
    clone->Visible = true;
    clone->DrawOrder = panel->TakeCreationId();
}

// The prototype of a clone by key: found, or element 0 after the logged miss; -1 for an
// empty list, which has no prototype.
template <typename T>
static int32_t PrototypeIndex(const CContainer<T>& list, const wChar* key, const wChar* format, const wChar* panel)
{
    int32_t index = FindByKey(list, key);
    if (index < 0) {
        LogMessage(format, KEY_OR_EMPTY(key), panel);
        index = list.ElementNum() > 0 ? 0 : -1;
    }
    return index;
}

int32_t CGuiPanel::CloneButton(const wChar* key)
{
    return CloneButtonByIndex(PrototypeIndex(Button, key, L"Error!!! CloneButton <%s> in panel <%s>", PanelFileName));
}

int32_t CGuiPanel::CloneButtonByIndex(int32_t index)
{
    if (index < 0 || (uint32_t)index >= Button.ElementNum()) {
        LogMessage(L"Error!!! CloneButtonByIndex <%d> in panel <%s>", index, PanelFileName);
        return -1;
    }
    const CButton* prototype = Button[(uint32_t)index];
    CButton* clone = Button.Add(new CButton);
    ControlsHeld = true;
    for (uint32_t i = 0; i < prototype->SpriteIds.ElementNum(); i++) {
        clone->SpriteIds.AddValue(CloneSprite(*prototype->SpriteIds[i]));
    }
    clone->ButtonType = prototype->ButtonType;
    clone->SpriteCount = prototype->SpriteCount;
    clone->TextCount = prototype->TextCount;
    clone->SfxRollOver = prototype->SfxRollOver;
    clone->SfxClick = prototype->SfxClick;
    clone->Shape.DeleteAllPointers();
    for (uint32_t i = 0; i < prototype->Shape.ElementNum(); i++) {
        clone->Shape.AddValue(*prototype->Shape[i]);
    }
    CopyCommonCloneState(clone, prototype, this);
    clone->UpdateButton(true);
    return (int32_t)Button.ElementNum() - 1;
}

int32_t CGuiPanel::CloneSpriteHolder(const wChar* key)
{
    return CloneSpriteHolderByIndex(
        PrototypeIndex(SpriteHolder, key, L"Error!!! CloneSpriteHolder <%s> in panel <%s>", PanelFileName));
}

int32_t CGuiPanel::CloneSpriteHolderByIndex(int32_t index)
{
    if (index < 0 || (uint32_t)index >= SpriteHolder.ElementNum()) {
        LogMessage(L"Error!!! CloneSpriteHolderByIndex <%d> in panel <%s>", index, PanelFileName);
        return -1;
    }
    const CSpriteHolder* prototype = SpriteHolder[(uint32_t)index];
    CSpriteHolder* clone = SpriteHolder.Add(new CSpriteHolder);
    ControlsHeld = true;
    for (int32_t i = 0; i < prototype->SpriteCount && i < SPRITE_HOLDER_MAX_SPRITES; i++) {
        clone->Sprites[i] = CloneSprite(prototype->Sprites[i]);
    }
    clone->SpriteCount = prototype->SpriteCount;
    clone->MainSprite = clone->Sprites[0];
    clone->SimulateSpriteBoxes = prototype->SimulateSpriteBoxes;
    clone->HintSort = 0;
    clone->HintVal = 0;
    CopyCommonCloneState(clone, prototype, this);
    return (int32_t)SpriteHolder.ElementNum() - 1;
}

int32_t CGuiPanel::CloneLabel(const wChar* key)
{
    return CloneLabelByIndex(PrototypeIndex(Label, key, L"Error!!! CloneLabel <%s> in panel <%s>", PanelFileName));
}

int32_t CGuiPanel::CloneLabelByIndex(int32_t index)
{
    if (index < 0 || (uint32_t)index >= Label.ElementNum()) {
        LogMessage(L"Error!!! CloneLabelByIndex <%d> in panel <%s>", index, PanelFileName);
        return -1;
    }
    const CLabel* prototype = Label[(uint32_t)index];
    CLabel* clone = Label.Add(new CLabel);
    ControlsHeld = true;
    clone->TextSprite = CloneSprite(prototype->TextSprite);
    ResetTextLayout(&clone->TextScroll);
    clone->TextScroll.ContentLength = 1000.0f;
    clone->Alignment = prototype->Alignment;
    clone->TextWidth = prototype->TextWidth;
    clone->BoxSize = prototype->BoxSize;
    CopyCommonCloneState(clone, prototype, this);
    return (int32_t)Label.ElementNum() - 1;
}

/*
=================
CGuiPanel::CloneEditBox

The clone has sprites and text entries of its own, the prototype's texts, settings and
edit state, an empty previous-frame text (so its first update sees a change) and no
focus or input of this frame; one update then shows it in its state.
=================
*/
int32_t CGuiPanel::CloneEditBox(const wChar* key)
{
    const int32_t index = FindByKey(EditBox, key);
    if (index < 0) {
        LogMessage(L"Error!!! GetEditBox <%s>", KEY_OR_EMPTY(key));
        if (EditBox.ElementNum() == 0) {
            return -1;
        }
    }
    const CEditBox* prototype = EditBox[(uint32_t)(index < 0 ? 0 : index)];
    CEditBox* clone = EditBox.Add(new CEditBox);
    ControlsHeld = true;
    for (uint32_t i = 0; i < prototype->Sprites.ElementNum(); i++) {
        clone->Sprites.AddValue(CloneSprite(*prototype->Sprites[i]));
    }
    copywchar(prototype->EditText, EDIT_TEXT_CAPACITY, clone->EditText);
    copywchar(prototype->TextBeforeCaret, EDIT_TEXT_CAPACITY, clone->TextBeforeCaret);
    copywchar(prototype->TextAfterCaret, EDIT_TEXT_CAPACITY, clone->TextAfterCaret);
    copywchar(prototype->UndoText, EDIT_TEXT_CAPACITY, clone->UndoText);
    copywchar(prototype->WorkText, EDIT_TEXT_CAPACITY, clone->WorkText);
    clone->PreviousText[0] = 0;
    clone->EditBoxType = prototype->EditBoxType;
    clone->EntryBase = prototype->EntryBase;
    clone->ReadOnly = prototype->ReadOnly;
    clone->TextSort = prototype->TextSort;
    clone->TextLimitOnWidth = prototype->TextLimitOnWidth;
    clone->TextLimitByNumber = prototype->TextLimitByNumber;
    clone->WidthLimit = prototype->WidthLimit;
    clone->Alignment = prototype->Alignment;
    clone->BlinkTime = prototype->BlinkTime;
    clone->FirstVisibleChar = prototype->FirstVisibleChar;
    clone->CapsLock = prototype->CapsLock;
    clone->LastAction = prototype->LastAction;
    clone->AllowPaste = prototype->AllowPaste;
    clone->EntriesMissing = prototype->EntriesMissing;
    clone->Pressed = clone->HasFocus = clone->TookFocus = clone->FocusLost = false;
    clone->EnterPressed = clone->TextChanged = false;
    CopyCommonCloneState(clone, prototype, this);
    clone->Update();
    return (int32_t)EditBox.ElementNum() - 1;
}

// Bringing to the front --------------------------------------------------------------------

static void Raise(CGuiBaseObject* control, int32_t* counter)
{
    if (control->DrawOrder < *counter - 1) {
        control->DrawOrder = (*counter)++;
    }
}

// A missed key raises nothing: the miss is logged and the panel's order stays.
template <typename T>
static void RaiseByKey(CContainer<T>& list, const wChar* key, const wChar* format, const wChar* panel, int32_t* counter)
{
    const int32_t index = FindByKey(list, key);
    if (index < 0) {
        LogMessage(format, KEY_OR_EMPTY(key), panel);
        return;
    }
    Raise(list[(uint32_t)index], counter);
}

void CGuiPanel::BringToFrontSpriteHolder(const wChar* key)
{
    RaiseByKey(SpriteHolder, key, L"Error!!! BringToFrontSpriteHolder <%s> in panel <%s>", PanelFileName,
               &CreationCounter);
}

void CGuiPanel::BringToFrontListBox(const wChar* key)
{
    RaiseByKey(ListBox, key, L"Error!!! BringToFrontListBox <%s> in panel <%s>", PanelFileName, &CreationCounter);
}

void CGuiPanel::BringToFrontSprite3x3Holder(const wChar* key)
{
    RaiseByKey(Sprite3x3Holder, key, L"Error!!! BringToFrontSprite3x3Holder <%s> in panel <%s>", PanelFileName,
               &CreationCounter);
}

void CGuiPanel::BringToFrontFirstButton()
{
    if (Button.ElementNum() > 0) {
        Raise(Button[0], &CreationCounter);
    }
}

void CGuiPanel::BringToFrontClipRectByIndex(int32_t index)
{
    if (index >= 0 && (uint32_t)index < ClipRect.ElementNum()) {
        Raise(ClipRect[(uint32_t)index], &CreationCounter);
    }
}

// Radio buttons and reloading -----------------------------------------------------------

void CGuiPanel::SelectRadioButton(const wChar* key)
{
    const int32_t index = FindByKey(RadioButton, key);
    if (index < 0) {
        LogMessage(L"Error!!! GetRadioButton <%s> <%s>", KEY_OR_EMPTY(key), PanelFileName);
        return;                                // no group is changed for a key that names none
    }
    CRadioButton* found = RadioButton[(uint32_t)index];
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        CRadioButton* radio = RadioButton[i];
        if (radio->GroopIndex == found->GroopIndex) {
            radio->Checked = false;
            radio->Changed = true;
        }
    }
    found->Checked = found->Changed = found->Clicked = true;
}

void CGuiPanel::CheckRadioButton(const wChar* key)
{
    const int32_t index = FindByKey(RadioButton, key);
    if (index < 0) {
        LogMessage(L"Error!!! GetRadioButton <%s> <%s>", KEY_OR_EMPTY(key), PanelFileName);
        return;
    }
    CRadioButton* found = RadioButton[(uint32_t)index];
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        if (RadioButton[i]->GroopIndex == found->GroopIndex) {
            RadioButton[i]->Checked = false;
        }
    }
    found->Checked = true;
}

/*
=================
CGuiPanel::Reload

Reloads the panel from its file in place. A visible panel is shown again and its
controls get back, position by position in draw order, the visible flags they had. The
controls are new: the panel is no longer held, and the owner's re-take (when it gave one)
runs last, to find them and to make its own controls again.
=================
*/
void CGuiPanel::HoldControls(void (*retake)())
{
    ControlsHeld = true;
    if (retake) {
        RetakeControls = retake;
    }
}

void CGuiPanel::Reload()
{
    ReloadFromFile();
    ControlsHeld = false;
    if (RetakeControls) {
        RetakeControls();
    }
}

void CGuiPanel::ReloadFromFile()
{
    const bool wasVisible = Visible;
    std::vector<bool> flags;
    if (wasVisible) {
        for (uint32_t i = 0; i < GuiObjectList.ElementNum(); i++) {
            const CGuiBaseObject* object = GuiObjectList[i];
            flags.push_back(object && object->Visible);
        }
        Visible = false;
        Alpha = 0.0f;
        for (uint32_t i = 0; i < Button.ElementNum(); i++) {
            Button[i]->Clicked = false;
        }
        TransitionState = 0;
    }
    ReleaseControls();
    wChar path[GUI_PANEL_PATH_CAPACITY];
    copywchar(PanelFileName, GUI_PANEL_PATH_CAPACITY, path);
    Load(path);
    if (!wasVisible) {
        return;
    }
    SetVisible(true);
    for (uint32_t i = 0; i < GuiObjectList.ElementNum() && i < flags.size(); i++) {
        CGuiBaseObject* object = GuiObjectList[i];
        if (!object || object->TypeCode < 1 || object->TypeCode > 19) {
            continue;
        }
        const bool visible = flags[i];
        switch (object->TypeCode) {
        case GTC_SpriteLine: static_cast<CSpriteLine*>(object)->SetVisible(visible); break;
        case GTC_Button: static_cast<CButton*>(object)->ShowButton(visible); break;
        case GTC_Label:
            object->Visible = visible;
            ResetTextLayout(&static_cast<CLabel*>(object)->TextScroll);
            break;
        case GTC_RadioButton: static_cast<CRadioButton*>(object)->SetVisibleState(visible); break;
        default: object->Visible = visible; break;
        }
    }
}
