/*
 * Gives a new player record its default town name and, on destruction, logs the two building lists
 * if they still hold entries.
 */
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "QE_Log.h"
#include "QE_String.h"

CMVOrvanePlayer::CMVOrvanePlayer()
{
    copywchar(L"Eastmere", RECORD_NAME_LENGTH, TownName);
}

CMVOrvanePlayer::~CMVOrvanePlayer()
{
    // Reports the leftover count only.
    if (GethererFood.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvanePlayer GethererFood: %d", (int)GethererFood.ElementNum());
    }
    if (ProductionBuilding.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvanePlayer ProductionBuilding: %d", (int)ProductionBuilding.ElementNum());
    }
}
