#pragma once
// Values of a running game that the save file carries and that no record of their own
// holds yet: the header items, the camera section, the unlocked content, the trailer
// and the inline blocks whose owners come later. The save writer writes them and the
// loader reads them back in place; an owner that lands takes its part over.

#include "QE_Mutex.h"
#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QDL2_TutorialHints.h"
#include "Morvane_BuildingRequirements.h"

#include <cstdint>

const int SAVE_MOD_NAME_UNITS = 260;

struct SaveNamedText {                         // one wchar[64] list element
    wChar Text[SAVE_NAME_UNITS] = {};
};

// Global script variables: name and value; the script interpreter takes them over.
struct ScriptGlobalInt   { wChar Name[SAVE_NAME_UNITS] = {}; int32_t Value = 0; };
struct ScriptGlobalFloat { wChar Name[SAVE_NAME_UNITS] = {}; float Value = 0.0f; };
struct ScriptGlobalBool  { wChar Name[SAVE_NAME_UNITS] = {}; uint8_t Value = 0; };
struct ScriptGlobalFloat3 { wChar Name[SAVE_NAME_UNITS] = {}; qeFloat3 Value; };

// The map key and the difficulty, events, refund and disaster settings are the game's
// start settings (GameGlobal.StartSettings), which the save writes and a load replaces.
struct SavedGameValues {
    // The calendar is the game calendar (GameGlobal.GameCalendar).
    wChar   TownName[SAVE_NAME_UNITS] = {};
    int32_t Population[3] = {};                // adults, young, children of the citizen display

    uint8_t RiotActive = 0;
    int32_t RiotDays = 0;
    int32_t RiotWaitDuration = 0;
    int32_t DaysSinceRiot = 0;
    int32_t RiotClass = 0;
    int32_t RiotNeed = 0;

    float   CameraZoom = 0.0f;
    float   CameraRotation = 0.0f;
    float   CameraFocus[2] = {};               // x, z

    int32_t MapPreset = 0;                     // the town's banner: a row of the banner table (72)
    uint8_t AutomaticJobs = 0;
    int32_t TradingList = 1;

    CContainer<SaveRequirement> Requirements{ 64, 64 };   // filled by the research code
    float   Influence = 0.0f;
    // The unlocked crops, seedlings and cattle are the player's own lists (UnlockedSeeds ...).


    // The annual log and the HUD notices are the game globals' own lists (AnnualLog,
    // Notifications) with their save blocks.
    TutorialHintState              TutorialHints;   // the tutorial panel's hints, the "Tutor" block

    float    ConsumptionSurcharges[2] = {};    // food; household goods
    uint8_t  FireActive = 0;
    float    FireRadius = 0.0f;
    float    FireTimeLeft = 0.0f;
    qeFloat3 FirePosition;

    CContainer<ScriptGlobalInt>    ScriptInts{ 32, 32 };
    CContainer<ScriptGlobalFloat>  ScriptFloats{ 32, 32 };
    CContainer<ScriptGlobalBool>   ScriptBools{ 32, 32 };
    CContainer<ScriptGlobalFloat3> ScriptFloat3s{ 32, 32 };
};

// Appends one value to a growable array of plain values; false when memory ran out.
template <typename T>
bool AppendValue(CGrowableArray<T>& array, const T& value)
{
    if (FAILED(array.GrowTo(array.Size + 1)) || array.Capacity <= array.Size) {
        return false;
    }
    array.Data[array.Size++] = value;
    return true;
}

template <typename T>
bool ContainsValue(const CGrowableArray<T>& array, const T& value)
{
    for (int32_t i = 0; i < array.Size; i++) {
        if (array.Data[i] == value) {
            return true;
        }
    }
    return false;
}
