#include "PromptPanel.h"
#include "OnScreenKeyboard.h"
#include "Dunmarrow3Main.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_Options.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

int32_t  PromptBehaviour = 0;
uint8_t* PromptOpenFlag = nullptr;
wChar    PromptText[PROMPT_TEXT_STORAGE] = {};
uint8_t  PromptTextLock = 0;
uint8_t  PromptKeyboardResult = 0;
float    PromptRepeatTimer = 0.0f;

static const float STICK_DEAD_ZONE = 0.05f;
static const int32_t QUIT_TEXT_UNITS = 300;

// The controls, found once at start; the panel table keeps them alive until it is
// reloaded, and a reload runs the set-up again.
static struct PromptControls {
    CLabel*   Title = nullptr;
    CLabel*   Text = nullptr;
    CEditBox* TextBox = nullptr;
    CLabel*   InputHint = nullptr;
    CSlider*  Quantity = nullptr;
    CButton*  Accept = nullptr;
    CButton*  Cancel = nullptr;
    CButton*  Background = nullptr;            // kept, given no role
} Controls;

static int32_t LastInputMethod = PROMPT_NO_INPUT_METHOD;
static bool    OpenedKeyboard = false;         // the prompt showed panel 53 and waits for its answer

static bool Pressed(int action) { return GetActionState(action, ACTION_PRESSED, nullptr); }

static void CopyBoxTextToPrompt()
{
    FormatString(PromptText, PROMPT_TEXT_UNITS, L"%s", Controls.TextBox->EditText);
}

static void ClickWithSound(CButton* button)
{
    button->PlayClickSound();
    button->Click();
}

void CachePromptPanelControls()
{
    Controls = PromptControls{};
    CGuiPanel* panel = FindPanelById(PROMPT_PANEL);
    if (!panel) {
        LogMessage(L"Error! InitPromptPanel: no panel %d", PROMPT_PANEL);
        return;
    }
    Controls.Title = panel->GetLabel(L"LAB_TITLE");
    Controls.Text = panel->GetLabel(L"LAB_TEXT");
    Controls.TextBox = panel->GetEditBox(L"EDB_TEXTBOX");
    Controls.InputHint = panel->GetLabel(L"LAB_INPUT_HINT");
    Controls.Quantity = panel->GetSlider(L"SLD_QUANTITY");
    Controls.Accept = panel->GetButton(L"BTN_ACCEPT");
    Controls.Cancel = panel->GetButton(L"BTN_CANCEL");
    Controls.Background = panel->GetButton(L"BTN_BACKGROUND");
    panel->HoldControls(CachePromptPanelControls);   // a reload of the panel finds them again
}

void InitPromptPanel()
{
    LastInputMethod = PROMPT_NO_INPUT_METHOD;
    OpenedKeyboard = false;
    PromptRepeatTimer = 0.0f;
    CachePromptPanelControls();
}

bool OpenPromptPanel(int32_t behaviour, uint8_t* openFlag, const wChar* text)
{
    if (!Controls.Accept || !FindPanelById(PROMPT_PANEL)) {
        LogMessage(L"Error! OpenPromptPanel: panel %d is not loaded", PROMPT_PANEL);
        return false;
    }
    PromptBehaviour = behaviour;
    PromptOpenFlag = openFlag;
    if (openFlag) {
        *openFlag = 1;
    }
    Controls.Accept->Clicked = false;
    Controls.Cancel->Clicked = false;
    if (behaviour == PROMPT_SAVE_NAME) {
        Controls.TextBox->SetText(text ? text : L"", true);
        CopyBoxTextToPrompt();
    }
    PromptKeyboardResult = 0;
    OpenedKeyboard = false;
    ShowPanel(PROMPT_PANEL);
    return true;
}

int32_t TakePromptAnswer()
{
    if (!Controls.Accept) {
        return 0;
    }
    const int32_t answer = Controls.Accept->Clicked ? 1 : Controls.Cancel->Clicked ? 2 : 0;
    Controls.Accept->Clicked = false;
    Controls.Cancel->Clicked = false;
    return answer;
}

void SetPromptPanelTexts()
{
    if (PromptBehaviour == PROMPT_QUIT) {
        wChar text[QUIT_TEXT_UNITS];
        copywchar(GetTextPtrByKeyname(&MainTextList, L"GAME_QUIT"), QUIT_TEXT_UNITS, text);
        Controls.Text->SetText(text);
    } else if (PromptBehaviour == PROMPT_DELETE_SAVE) {
        Controls.Title->SetText(GetTextPtrByKeyname(&MainTextList, L"TIP_DELETESAVE"));
    }
}

// One slider step down (-1) or up (+1), within the slider's range.
static void StepQuantity(int32_t step)
{
    CSlider* slider = Controls.Quantity;
    const int32_t value = slider->SliderPosition + step;
    if (value >= slider->SliderPositionMin && value <= slider->SliderPositionMax) {
        slider->SliderPosition = value;
    }
}

// A direction key: a press steps at once, holding steps every half second.
static bool QuantityKey(int action, int32_t step)
{
    if (Pressed(action)) {
        StepQuantity(step);
        SetActionState(action, ACTION_PRESSED, 0.0f);
        return true;
    }
    if (GetActionState(action, ACTION_HELD, nullptr)) {
        PromptRepeatTimer += QEngine->FrameDelta;
        if (PromptRepeatTimer > PROMPT_KEY_REPEAT) {
            StepQuantity(step);
            PromptRepeatTimer = 0.0f;
        }
        return true;
    }
    return false;
}

// The stick steps the faster the further it leans, and faster still on a long slider.
static bool QuantityStick(int action, int32_t step)
{
    float lean = 0.0f;
    GetActionState(action, ACTION_HELD, &lean);
    if (std::fabs(lean) <= STICK_DEAD_ZONE) {
        return false;
    }
    PromptRepeatTimer += QEngine->FrameDelta;
    const int32_t longest = Controls.Quantity->SliderPositionMax < 99 ? Controls.Quantity->SliderPositionMax : 99;
    if (PromptRepeatTimer > 1.1f - lean - (float)longest * 0.001f) {
        StepQuantity(step);
        PromptRepeatTimer = 0.0f;
    }
    return true;
}

void ProcessPromptPanelKeys()
{
    if (Pressed(KEY_UI_BACK)) {
        ClickWithSound(Controls.Cancel);
        SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
        return;
    }
    if (Controls.TextBox->HasFocus) {
        return;                                // typing: Enter belongs to the box
    }
    if (Pressed(KEY_UI_ENTER)) {
        ClickWithSound(Controls.Accept);
        SetActionState(KEY_UI_ENTER, ACTION_PRESSED, 0.0f);
        return;
    }
    if (!Controls.Quantity->Visible) {
        return;
    }
    if (QuantityKey(KEY_UI_LEFT, -1) || QuantityKey(KEY_UI_RIGHT, 1)) {
        return;
    }
    if (!QuantityStick(KEY_UI_AXIS_LEFT, -1) && !QuantityStick(KEY_UI_AXIS_RIGHT, 1)) {
        PromptRepeatTimer = 0.0f;
    }
}

// Behaviour 42 with a pad: the name is typed on the on-screen keyboard, whose answer
// becomes the prompt's.
static void TypeNameOnKeyboard()
{
    CEditBox* box = Controls.TextBox;
    if (IsPanelVisible(KEYBOARD_PANEL)) {
        box->SetText(PromptText, true);
        box->SetCaret(OnScreenKeyboard.Cursor);
    } else if (OpenedKeyboard) {
        OpenedKeyboard = false;
        (PromptKeyboardResult ? Controls.Accept : Controls.Cancel)->Click();
    } else {
        CopyBoxTextToPrompt();
        OpenOnScreenKeyboard(PromptText, &PromptKeyboardResult);
        OpenedKeyboard = true;
    }
}

void customPromptPanel_ProcessInput()
{
    OptionDataContainer& options = QEngine->Options;
    if (!IsPanelVisible(KEYBOARD_PANEL)) {
        options.ActionInputEnabled = 1;
    }
    switch (PromptBehaviour) {
    case PROMPT_QUIT:
        if (Pressed(KEY_UI_BACK)) {
            ClickWithSound(Controls.Cancel);
            SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
        }
        if (Pressed(KEY_UI_ENTER)) {
            ClickWithSound(Controls.Accept);
            SetActionState(KEY_UI_ENTER, ACTION_PRESSED, 0.0f);
        }
        break;
    case PROMPT_DELETE_SAVE:
        ProcessPromptPanelKeys();
        break;
    case PROMPT_SAVE_NAME:
        if (QEngine->InputDeviceKind == 0) {
            options.ActionInputEnabled = 1;
            if (IsPanelVisible(KEYBOARD_PANEL)) {
                HidePanel(KEYBOARD_PANEL);
            }
        } else if (!PromptTextLock) {
            TypeNameOnKeyboard();
        }
        if (!IsPanelVisible(KEYBOARD_PANEL)) {
            ProcessPromptPanelKeys();
        }
        if (Controls.TextBox->FocusLost || Controls.TextBox->EnterPressed) {
            CopyBoxTextToPrompt();
        }
        break;
    default:
        LogMessage(L"Error, void customPromptPanel_ProcessInput(), panel behavior with index <%d> not implemented",
                   PromptBehaviour);
        break;
    }
    options.ActionInputEnabled = 0;            // nothing behind the prompt takes a key this frame
}

void ClosePromptPanel()
{
    if (PromptOpenFlag) {
        *PromptOpenFlag = 0;
    }
    if (PromptBehaviour == PROMPT_SAVE_NAME) {
        CopyBoxTextToPrompt();
    }
    Controls.Accept->Disabled = false;
    QEngine->Options.ActionInputEnabled = 1;
    HidePanel(PROMPT_PANEL);
}

/*
================
UpdatePromptPanel

A change of input method hides the input hint. The accept and cancel buttons stay for
the mouse and go for a pad or a stick, whose keys answer the prompt: hiding them for the
mouse too would leave a mouse player no way to answer. A key's answer given in the frame
of the change survives the buttons' re-show.
================
*/
void UpdatePromptPanel()
{
    if (!IsPanelVisible(PROMPT_PANEL) || !Controls.Accept) {
        return;
    }
    Controls.Accept->Disabled =
        PromptBehaviour == PROMPT_SAVE_NAME && !PromptTextLock && Controls.TextBox->EditText[0] == 0;
    SetPromptPanelTexts();
    customPromptPanel_ProcessInput();
    const int32_t method = QEngine->InputDeviceKind;
    if (method != LastInputMethod) {
        Controls.InputHint->Show(false);
        ResetTextLayout(&Controls.InputHint->TextScroll);
        // Showing or hiding a button forgets its click: the answer given by a key in this
        // very frame (often the press that changed the method) is kept.
        const bool accepted = Controls.Accept->Clicked;
        const bool cancelled = Controls.Cancel->Clicked;
        Controls.Accept->ShowButton(method == 0);
        Controls.Cancel->ShowButton(method == 0);
        Controls.Accept->Clicked = accepted;
        Controls.Cancel->Clicked = cancelled;
        LastInputMethod = method;
    }
    // The answer stays in the clicked flag for the opener, after the close has cleared it.
    if (Controls.Accept->Clicked) {
        Input.Cursor.leftReleased = 0;
        ClosePromptPanel();
        Controls.Accept->Clicked = true;
    } else if (Controls.Cancel->Clicked) {
        Input.Cursor.leftReleased = 0;
        ClosePromptPanel();
        Controls.Cancel->Clicked = true;
    }
    if (PromptBehaviour == PROMPT_QUIT && Controls.Accept->Clicked) {
        ExitRequest = 1;
        Controls.Accept->Clicked = false;
    }
}
