#pragma once
// The player's per-frame step: the city's bookkeeping in a fixed order (profession
// balancing, the stock repair, the calendar steps, the building passes with the week's
// taxes, the fields, the worker distribution), then at most one of the player's tools.
// The calendar steps are split in halves that run at their places in that order.
#include "QE_Types.h"
#include "QDL2_CityStatistics.h"
#include <cstdint>

class CMVPlayer;
class CMVOrvaneResources;

void UpdatePlayer(CMVPlayer* player);

// Quantities of resource kinds 0 to 74 that fell below -100 or are not finite are put back
// to their last good value (100000 in the unlimited mode) and logged; good ones are kept
// as the last good value. Returns how many were put back.
int32_t RepairStockQuantities(CMVOrvaneResources* stock, bool unlimitedMode);

// The tools in the order the update tries them; the first whose flag is on runs.
enum EPlayerToolChoice : int32_t {
    PLAYER_TOOL_BUILDING, PLAYER_TOOL_FARM, PLAYER_TOOL_ORCHARD, PLAYER_TOOL_ANIMAL_PEN, PLAYER_TOOL_BRIDGE,
    PLAYER_TOOL_FENCE, PLAYER_TOOL_AREA, PLAYER_TOOL_ROAD, PLAYER_TOOL_PLAZA, PLAYER_TOOL_CLICK_SELECTION
};
EPlayerToolChoice ChoosePlayerTool(const CMVPlayer* player);

// The calendar steps, each run in a frame whose calendar flag is raised.
void PlayerNewYear(CMVPlayer* player);
void PlayerNewMonth(CMVPlayer* player);
void PlayerNewWeek(CMVPlayer* player);
void PlayerNewDay(CMVPlayer* player);
void PlayerTenthDay(CMVPlayer* player);
void PlayerNewMonthSecondHalf(CMVPlayer* player);
void PlayerTenthDaySecondHalf(CMVPlayer* player);
void PlayerNewWeekSecondHalf(CMVPlayer* player);

// The week's fading of the influenza and the start of a new wave. roll() stands for
// rand() % 101.
float NextInfluenzaLevel(float level, int32_t historyYear, int32_t month, int32_t (*roll)());
// Notice 25: too few villagers free for carrying and building among the adults.
bool TooFewFreeWorkers(int32_t adults, int32_t withoutProfession, int32_t carriers);

// The riot state and what a day's riot step did.
struct RiotState {
    uint8_t Active = 0;
    int32_t Days = 0;
    int32_t WaitDays = 0;
    int32_t WaitDuration = 0;
    int32_t Class = 0;
    int32_t Need = 0;
};
enum ERiotDayResult : int32_t { RIOT_NOTHING, RIOT_STARTED, RIOT_ENDED };
ERiotDayResult RiotDayStep(RiotState* riot, const ClassNeedsView classes[4], int32_t daysSinceStart,
                           int32_t riotsNotUseDays, int32_t adults);
