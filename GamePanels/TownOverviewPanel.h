#pragma once
// The town overview (panel 31), the town hall's window: the town's title by the rank of its
// hall, the influence as free points over the total, the advisor's line, and one of two
// views, the overview lines (the overall value and the ten social issues) or the bonuses
// that the chosen decrees grant. Its ten decree slots hold the chosen decrees: an empty
// slot opens the decrees window to add one, a filled one to replace its decree, a minus
// button removes it; a reset button puts back the decrees of the last opening. Every change
// goes through the social policies' chosen list at once. Main thread only.
#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

struct UnlockedPolicyName;

const int32_t TOWN_OVERVIEW_PANEL = 31;
const int32_t TOWN_OVERVIEW_SLOTS = 10;
const int32_t SOCIAL_ISSUE_TABLE = 49;
const int32_t BONUS_TABLE = 58;
const wChar   OVERVIEW_VIEW_GLYPH = 2417;      // before the view button's caption
const int32_t HINT_KIND_INFLUENCE = 46;
const int32_t HINT_KIND_BONUS = 20;
const int32_t TOWN_OVERVIEW_TUTORIAL_STEP = 5; // opening the town hall window
const int32_t COAL_ADVICE_BUILDING_KIND = 28;

extern uint8_t OverviewShowsBonuses;           // set while the bonus list is shown
extern CContainer<UnlockedPolicyName> OpenedDecreeKeys;   // the chosen decrees' keys at the last opening

// What the advisor reads of the city.
struct AdvisorFacts {
    float   Population = 0.0f;                 // residents
    float   Stock[8] = {};                     // whole units in stock by category 0 to 7
    int32_t Issues[10] = {};                   // the city's social-issue values
    int32_t Happiness = 0;
    bool    HasCoalBuilding = false;           // a building of kind 28 stands
    int32_t DaysFromStart = 0;
};
// The advice's text key: the first rule of the fixed order whose strict test holds.
const wChar* ChooseAdvisorKey(const AdvisorFacts& facts);
// A bonus value by the kind of column 3 of the bonuses table ("PERCENT", "BOOL", "VALUE",
// other) and column 5 (1: a "VALUE" always shows one decimal).
void FormatBonusValue(const wChar* kind, float value, int32_t oneDecimal, wChar* text, int units);
// Line j of the overview: 0 the overall value (the ten issues' sum times 0.1, cut toward
// zero), j the issue j - 1; 100 for every line in the creative mode.
int32_t OverviewLineValue(int32_t line, const int32_t issues[10], bool creative);
const wChar* TownTitleKey(int32_t hallRank);

void InitTownOverviewPanel();
void ShowTownOverviewPanel();
void HideTownOverviewPanel();
void UpdateTownOverviewPanel();
void ShowOverviewDetails();
void ShowOverviewIssueLines();
void ShowOverviewBonusList();
void RefreshOverviewTitleAndSlots();
void ResetTownOverviewCoinRow();               // the "Coin" look-up runs again (a new data tree)
