/*
 * Moves a highlight through a panel's buttons by keyboard, pad or stick and clicks the highlighted
 * one, and also hides a panel's controls in one go. Update is the per-frame entry: it asks
 * UpdatePanelButtonList for a step, decides whether mouse or keys are in charge, and then moves
 * through Step or SelectButtonWithIndex. Both skip buttons that cannot be selected. MouseMode
 * decides who draws the highlight: while it is set, the list leaves the buttons to their own
 * mouse-over state. The buttons belong to the panel, so the list has to be emptied with Clear
 * before it is destroyed.
 */
#include "QE_PanelButtonList.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_GUI_Panel.h"

#include <cmath>

QE_PanelButtonList::QE_PanelButtonList()
    : CurrentIndex(0), ListType(0), Enabled(1), MouseMode(1), RepeatTimer(0.0f)
{
}

QE_PanelButtonList::~QE_PanelButtonList()
{
    if (Buttons.ElementNum() != 0) {
        LogMessage(L"Error,QE_PanelButtonList::~QE_PanelButtonList(), array buttons not released");
    }
    // The panel owns the buttons: only the list's own array goes.
    Buttons.ClearPointers();
}

void QE_PanelButtonList::AddButton(CButton* button)
{
    Buttons.Add(button);
}

void QE_PanelButtonList::Clear()
{
    Buttons.ClearPointers();
}

// A null entry, a hidden button and a disabled button all count as not selectable. The index is
// not checked here and has to lie within the list.
bool QE_PanelButtonList::IsSelectable(int index) const
{
    const CButton* button = Buttons[(uint32_t)index];
    return button && button->Visible && !button->Disabled;
}

// The keyboard highlight is drawn like the mouse-over state. The button's own update,
// which runs before the panels' and recomputes the mouse-over flag from the pointer, keeps
// its keyboard focus until the mouse moves: that flag carries the highlight to the drawing.
static void SetHighlight(CButton* button, bool on)
{
    if (button) {
        button->Hovered = on;
        button->Focused = on;
    }
}

void QE_PanelButtonList::SelectButtonWithIndex(const int& index)
{
    const int count = (int)Buttons.ElementNum();
    if (index < 0 || index >= count) {
        LogMessage(L"Error, void QE_PanelButtonList::SelectButtonWithIndex(const int & index), index<%d> out of range<%d><%d>",
                   index, 0, count);
        return;
    }
    if (CurrentIndex >= 0 && CurrentIndex < count) {
        SetHighlight(Buttons[(uint32_t)CurrentIndex], false);
    }
    // If the wanted button cannot be selected, the search goes on in the direction of the move.
    // Going from 1 to 3 with 3 disabled ends on 4; going from 4 to 2 with 2 hidden ends on 1.
    const int direction = index - CurrentIndex >= 0 ? 1 : -1;
    CurrentIndex = index;
    const int start = CurrentIndex;
    while (!IsSelectable(CurrentIndex)) {
        SetHighlight(Buttons[(uint32_t)CurrentIndex], false);
        CurrentIndex = (CurrentIndex + direction + count) % count;
        // A full round without a hit ends the search, otherwise a list with no selectable button
        // would loop forever. The index then stays on the wanted button.
        if (CurrentIndex == start) {
            break;
        }
    }
}

static bool ActionState(int action, int mode)
{
    return GetActionState(action, mode, nullptr);
}

// Returns 1 for a step to a higher index, 2 for a lower one and 0 for none. In a vertical list Up
// is the step to the higher index. The back direction is tested first and wins when both are
// pressed.
int QE_PanelButtonList::UpdatePanelButtonList()
{
    int forward[2];
    int back[2];
    if (ListType == 0) {
        forward[0] = KEY_UI_UP;
        forward[1] = KEY_UI_AXIS_UP;
        back[0] = KEY_UI_DOWN;
        back[1] = KEY_UI_AXIS_DOWN;
    } else if (ListType == 1) {
        forward[0] = KEY_UI_RIGHT;
        forward[1] = KEY_UI_AXIS_RIGHT;
        back[0] = KEY_UI_LEFT;
        back[1] = KEY_UI_AXIS_LEFT;
    } else {
        LogMessage(L"Error, void QE_PanelButtonList::UpdatePanelButtonList(), list type <%d> not implemented", ListType);
        return 0;
    }
    if (ActionState(back[0], 1) || ActionState(back[1], 1)) {
        RepeatTimer = 0.0f;
        return 2;
    }
    if (ActionState(forward[0], 1) || ActionState(forward[1], 1)) {
        RepeatTimer = 0.0f;
        return 1;
    }
    const float delta = QEngine ? QEngine->FrameDelta : 0.0f;
    // A held key adds up frame time and steps again each time the limit is exceeded; the reset
    // makes every further step wait the full time. Without an engine the delta is 0 and nothing
    // repeats.
    if (ActionState(back[0], 0) || ActionState(back[1], 0)) {
        RepeatTimer += delta;
        if (RepeatTimer > PANEL_BUTTON_REPEAT_SECONDS) {
            RepeatTimer = 0.0f;
            return 2;
        }
        return 0;
    }
    if (ActionState(forward[0], 0) || ActionState(forward[1], 0)) {
        RepeatTimer += delta;
        if (RepeatTimer > PANEL_BUTTON_REPEAT_SECONDS) {
            RepeatTimer = 0.0f;
            return 1;
        }
        return 0;
    }
    RepeatTimer = 0.0f;
    return 0;
}

// Needs a list that is not empty and a valid CurrentIndex; Update rules out the empty list. Adding
// count before the remainder keeps it from going negative: with 4 buttons, from 0 in direction -1,
// (0 - 1 + 4) % 4 = 3.
void QE_PanelButtonList::Step(int direction)
{
    const int count = (int)Buttons.ElementNum();
    SetHighlight(Buttons[(uint32_t)CurrentIndex], false);
    CurrentIndex = (CurrentIndex + direction + count) % count;
    const int start = CurrentIndex;
    while (!IsSelectable(CurrentIndex)) {
        SetHighlight(Buttons[(uint32_t)CurrentIndex], false);
        CurrentIndex = (CurrentIndex + direction + count) % count;
        if (CurrentIndex == start) {
            break;
        }
    }
}

void QE_PanelButtonList::Update()
{
    if (!Enabled || Buttons.ElementNum() == 0) {
        return;
    }
    const int step = UpdatePanelButtonList();
    const int method = QEngine ? QEngine->InputDeviceKind : 0;
    if (step != 0 || method == 1 || method == 2) {
        MouseMode = 0;
    }
    // Tested after the keys, so a moving pointer takes over again in the same frame and a step
    // read above is dropped.
    if (Input.Cursor.moved) {
        MouseMode = 1;
        for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
            if (Buttons[i] && Buttons[i]->IsMouseOver()) {
                SelectButtonWithIndex((int)i);
                break;
            }
        }
    }
    if (MouseMode) {
        return;
    }
    if (step == 1) {
        Step(1);
    } else if (step == 2) {
        Step(-1);
    }
    if (CurrentIndex < 0 || CurrentIndex >= (int)Buttons.ElementNum()) {
        return;
    }
    CButton* button = Buttons[(uint32_t)CurrentIndex];
    if (ActionState(KEY_UI_ENTER, 1)) {
        // The button's own click: a disabled or inactive button stays unclicked; otherwise
        // its clicked flag is set and its click script runs.
        if (button) {
            button->PlayClickSound();
            button->Click();
        }
        // Clears the press so that code polling the same action later does not react to it a
        // second time.
        SetActionState(KEY_UI_ENTER, 1, 0.0f);
    }
    SetHighlight(button, true);
}

// Radio buttons are not touched. Callers use this as a blank start and then show the controls they
// need.
void HideAllPanelControls(CGuiPanel* panel)
{
    if (!panel) {
        return;
    }
    // Buttons go through their own show step (their sprites and pointer state follow);
    // labels also start their text animation over.
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        panel->Button[i]->ShowButton(false);
    }
    for (uint32_t i = 0; i < panel->Label.ElementNum(); i++) {
        panel->Label[i]->Show(false);
    }
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        panel->SpriteHolder[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->Sprite3x3Holder.ElementNum(); i++) {
        panel->Sprite3x3Holder[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->Sprite3x1Holder.ElementNum(); i++) {
        panel->Sprite3x1Holder[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->ComboBox.ElementNum(); i++) {
        panel->ComboBox[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
        panel->EditBox[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->ListBox.ElementNum(); i++) {
        panel->ListBox[i]->Visible = false;
    }
    for (uint32_t i = 0; i < panel->SmoothScrollListBox.ElementNum(); i++) {
        panel->SmoothScrollListBox[i]->Visible = false;
    }
}
