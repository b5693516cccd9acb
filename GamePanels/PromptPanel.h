#pragma once
// The text prompt, panel 52: a modal question box that asks whether to quit (behaviour
// 41, the main menu), takes a save name (42, the save list) or asks whether to delete a
// save with an optional quantity slider (43, the load list). It answers to the mouse, to
// the keys and to pads through the input actions; with a pad, the save name is typed on
// the on-screen keyboard (panel 53), which the prompt opens and whose answer it takes.
//
// An opener sets the behaviour, points the open flag at a byte of its own, puts the texts
// it needs into the panel, shows panel 52, and afterwards reads the clicked flags of
// "BTN_ACCEPT" and "BTN_CANCEL" and, for 42, the prompt text. While it is visible the
// prompt takes the keys of the whole frame. Main thread only.

#include "QE_Types.h"

#include <cstdint>

const int32_t PROMPT_PANEL             = 52;
const int32_t PROMPT_QUIT              = 41;
const int32_t PROMPT_SAVE_NAME         = 42;
const int32_t PROMPT_DELETE_SAVE       = 43;
const int32_t PROMPT_TEXT_UNITS        = 256;  // what the prompt copies into its text
const int32_t PROMPT_TEXT_STORAGE      = 260;  // the on-screen keyboard writes up to 260 units
const int32_t PROMPT_NO_INPUT_METHOD   = 3;    // no input method seen yet
const float   PROMPT_KEY_REPEAT        = 0.5f; // seconds between steps of a held slider key

extern int32_t  PromptBehaviour;               // 41, 42 or 43
extern uint8_t* PromptOpenFlag;                // the opener's byte; cleared when the prompt closes
extern wChar    PromptText[PROMPT_TEXT_STORAGE];
extern uint8_t  PromptTextLock;                // 42 neither ties accept to the text nor uses the keyboard
extern uint8_t  PromptKeyboardResult;          // the keyboard's answer: 1 accepted, 0 cancelled
extern float    PromptRepeatTimer;             // shared by the held slider keys and the stick

void InitPromptPanel();                        // finds and keeps the controls
// Opens the prompt for an opener: sets the behaviour, raises the opener's open flag and
// points the prompt at it, clears the last answer and, for 42, puts text into the edit
// box and the prompt text. False (with an "Error!" line) when the panel is not loaded.
bool OpenPromptPanel(int32_t behaviour, uint8_t* openFlag, const wChar* text);
// The answer of a closed prompt, taken once: 1 accepted, 2 cancelled, 0 none.
int32_t TakePromptAnswer();
void CachePromptPanelControls();
void UpdatePromptPanel();                      // once a frame; nothing unless panel 52 is visible
void customPromptPanel_ProcessInput();
void ProcessPromptPanelKeys();
void SetPromptPanelTexts();
void ClosePromptPanel();
