#include "ScrollTextPanel.h"
#include "Dunmarrow3Main.h"
#include "MainMenu.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"

static const int KEYBOARD = 0;
static const int KEY_PAGE_UP = 201;
static const int KEY_PAGE_DOWN = 209;
static const int INPUT_RELEASED = 2;
static const float TEXT_LEFT = 63.0f;
static const float TEXT_TOP = 70.0f;

/*
================
UpdateScrollTextPanel

A step that runs into either end stops there without reporting a change; the GUI's own
slider update reports the new position on the next frame, and the text follows then.
================
*/
void UpdateScrollTextPanel()
{
    CGuiPanel* panel = FindPanelById(SCROLL_TEXT_PANEL);   // looked up each frame: a reloaded table moves it
    if (!panel || !panel->Visible) {
        return;
    }
    if (panel->GetButton(L"BTN_CANCEL")->Clicked) {
        ExitRequest = 1;
    }
    if (panel->GetButton(L"BTN_APPLY")->Clicked) {
        HidePanel(SCROLL_TEXT_PANEL);
        ShowMainMenuPanel(false);
    }
    CSlider* slider = panel->GetSlider(L"SLD_SLIDER");
    if (Input.Cursor.wheelDown || IsInputKey(KEYBOARD, KEY_PAGE_DOWN, INPUT_RELEASED)) {
        slider->SliderPosition += SCROLL_TEXT_STEP;
        if (slider->SliderPosition > slider->SliderPositionMax) {
            slider->SliderPosition = slider->SliderPositionMax;
        } else {
            slider->Changed = true;
        }
    }
    if (Input.Cursor.wheelUp || IsInputKey(KEYBOARD, KEY_PAGE_UP, INPUT_RELEASED)) {
        slider->SliderPosition -= SCROLL_TEXT_STEP;
        if (slider->SliderPosition < 0) {
            slider->SliderPosition = 0;
        } else {
            slider->Changed = true;
        }
    }
    if (slider->Changed) {
        panel->GetSpriteHolder(L"SPR_TEXT")->SetPosition(qeFloat2(TEXT_LEFT, TEXT_TOP - (float)slider->SliderPosition));
    }
}
