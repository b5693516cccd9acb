#pragma once
// The player object of the player tools: it begins with the city's player record and
// holds the weather of the game. The tools' own members come with the tools.

#include "QE_Actor.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Weather.h"

class CMVOrvaneProductionBuilding;

class CMVPlayer : public CMVOrvanePlayer {
public:
    CWeatherManager Weather;
    QEActor*        SelectedStone = nullptr;   // cleared by the world when the stone is removed
    QEActor*        SelectedLair = nullptr;    // cleared by the world when the lair is removed
    int32_t         MarkedObjectCount = 0;     // trees marked for cutting and stones for quarrying
    float           TimedSoundTime = 0.0f;     // seconds left of the city's timed sound; 0 none
    int32_t         TimedSoundId = -1;         // the sound stopped when that time runs out

    // The building the player has selected; filled by the player tools (QDL2_PendingServices
    // until then: there is no selection to change).
    void SelectBuilding(CMVOrvaneProductionBuilding* building);
};
