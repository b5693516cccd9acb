#pragma once
// The HUD messages that scripts keep ("CreateHUDMessage"): timed texts of four kinds in one
// list with a lock of its own, so that a reader on another thread sees it whole. Nothing
// here counts them down or draws them.

#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t HUD_MESSAGE_TEXT = 64;

// One message; allocated one by one and owned by the list.
struct QE_HUDHint {
    int32_t Kind = 0;                          // 0 "Default", 1 "Tutorial", 2 "CSF", 3 "Collectables"
    float   RemainingTime = 0.0f;              // seconds
    float   StartTime = 0.0f;
    wChar   Text[HUD_MESSAGE_TEXT] = {};
    wChar   SecondText[256] = {};              // empty for a script's message
    uint8_t Flag = 0;
    void*   Reference = nullptr;
    int32_t Reserved = 0;
};

struct HUDMessageList {
    uint8_t                 Busy = 0;          // 1 while an operation holds the lock
    EngineMutex             Lock;
    CContainer<QE_HUDHint>  Entries{ 150, 150 };
    int32_t                 Reserved = 0;
};

HUDMessageList& GetHUDMessageList();
void AddHUDMessage(int32_t kind, float seconds, const wChar* text, uint8_t flag);
void RemoveHUDMessagesOfKind(int32_t kind);    // the others' order is not kept
void RemoveHUDMessageByText(const wChar* text);   // the first with exactly that text
void ClearHUDMessages();
void RemoveFirstHUDMessage();                  // a game is loaded

// The gameplay-variable object's five values ("gameplayVariable Halvery Set|Get name v ;"),
// kept for the program run; the first is reset whenever a game is loaded.
int32_t* GetGameplayVariables();               // five values in the order of their names
void ResetGameplayVariablesForLoad();
