#pragma once
// Small shared panels of the editor: the pop-up menu of up to six entries (panel 62), the
// one-entry delete menu (61), the console (23), the help panel (64) and the caption that
// follows the mouse (63).

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CGuiPanel;
class CDynamicPanelBuilder;

struct EditorPopupState {
    CGuiPanel* Caller = nullptr;
    int32_t    EntryCount = 0;
    int32_t    Chosen = -1;
    bool       ChosenFlag = false;
    bool       DeleteChosen = false;
};
EditorPopupState& GetEditorPopup();

// Entries given (non-null) take the buttons 0, 1, ... in order.
void ShowPopupMenu(CGuiPanel* caller, const wChar* e0, const wChar* e1 = nullptr, const wChar* e2 = nullptr,
                   const wChar* e3 = nullptr, const wChar* e4 = nullptr, const wChar* e5 = nullptr);
void UpdatePopupMenu();
void ShowDeleteMenu();
void UpdateDeleteMenu();
void UpdateEditorConsolePanel();
// The console's command line: "Exit", "RunScriptFromFile", "ShowPanel N" (2..23); 1 when
// the editor is to end, 0 otherwise.
int  RunEditorConsoleCommand(const wChar* text);
void ShowHelpPanel();

// The caption request of this frame (lists and views set it every frame; the caption's
// update also takes the hint of the control under the mouse into it).
struct EditorCaptionRequest {
    bool    TextCaption = false;
    wChar   Text[256] = {};
    int32_t ImageKind = 0;                     // 1..5, 0 none
    wChar   ImagePath[260] = {};
    qeFloat4 SourceRect;                       // the atlas rectangle an image of kind 3 shows
};
EditorCaptionRequest& GetEditorCaptionRequest();
void InitObjectCaptionPanel();
void DestroyObjectCaptionBuilder();
CDynamicPanelBuilder* GetObjectCaptionBuilder();   // null before the start-up and after the exit
void ShowObjectCaptionPanel();
void UpdateObjectCaptionPanel();
