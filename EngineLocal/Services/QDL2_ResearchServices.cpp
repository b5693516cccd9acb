// What the research manager asks of the running game: the city stock, the calendar, the
// notices, the requirement list, the bonuses and the unlock lists of the player.
#include "QDL2_ResearchServices.h"
#include "QDL2_PenServices.h"
#include "Dunmarrow3Stats.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_CityCoins.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_PendingServices.h"
#include "QDL2_ResearchEffects.h"
#include "QDL2_Requirements.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// RaiseNotice looks up its "researchOver" row in this table.
const int32_t NOTICE_TABLE = 70;
const int32_t ACHIEVEMENT_RESEARCH_DONE = 29;
const int32_t ACHIEVEMENT_EARLY_TREE_DONE = 30;

float StockQuantity(int32_t resource)
{
    return GameGlobal.Player.Resources.GetResourceQuantity(resource);
}

void TakeFromStock(int32_t resource, float amount)
{
    GameGlobal.Player.Resources.DecResource(resource, amount);
}

float DayLength()
{
    return GetDayLength(&GameGlobal.GameCalendar);
}

float FrameTimeStep()
{
    return QEngine->GameDelta;
}

float ResearchDrafting()
{
    // The bonus's position is the table's row, the same in every city: found once.
    static int32_t index = -2;
    // -2 marks a lookup not made yet. It waits until the bonus list has entries, so a call before
    // the list is filled leaves -2 in place and a later call tries again.
    if (index == -2 && GameGlobal.Player.GlobalBonuses.TotalList.ElementNum() > 0) {
        index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"RESEARCH_DRAFTING");
    }
    return GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses, index);
}

// The notice's row is looked up on the first call and kept for the run, a failed lookup included;
// a negative row raises nothing. The row passed in goes along as the notification's first
// argument.
void RaiseNotice(int32_t row)
{
    static int32_t notice = -2;
    if (notice == -2) {
        notice = GetFieldId(NOTICE_TABLE, L"researchOver");
    }
    if (notice >= 0) {
        AddHUDNotification(notice, row, 0);
    }
}

bool EnableRequirement(const wChar* key)
{
    return EnableRequirementInList(key);
}

// The level rises on each call; with rebuild false only this counter changes.
void RaiseTownHallLevel(bool rebuild)
{
    GameGlobal.Player.TownHallLevel++;
    if (rebuild) {
        RebuildTownHallOneLevelUp();
    }
}

// A research that widens the markets' radius reaches every finished market at once.
void WidenMarketRadii()
{
    // Serves both as the building type to match and as the row of table 32 that holds the base
    // radius.
    const int32_t MARKET_KIND = 26;
    // A city without this bonus counts as 0, which gives its markets the plain table radius.
    const float bonus = RoundBonusUp(FindGlobalBonus(&GameGlobal.Player.GlobalBonuses, L"MARKET_RADIUS")
                                         ? GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses,
                                                               GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"MARKET_RADIUS"))
                                         : 0.0f);
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* building = GameGlobal.Buildings[i];
        if (building->BuildingState == 8 && building->BuildingType == MARKET_KIND) {
            // Worked out from the table's base and not from the current Radius, so repeated calls
            // do not compound: with a base of 20, a bonus of 0.25 gives 25, and a later total of
            // 0.5 gives 30, not 37.5.
            building->Radius = QueryFieldFloat(32, MARKET_KIND, 4) * (1.0f + bonus);
        }
    }
}

// WidenMarketRadii reads the bonus back from the player's bonuses, so it has to come after both
// the addition and the recalculation.
void AddBonus(const wChar* key, float value)
{
    AddGlobalBonusVal(&GameGlobal.Player.GlobalBonuses, key, value);
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    if (wcscmp(key, L"MARKET_RADIUS") == 0) {
        WidenMarketRadii();
    }
}

// Appends without looking for the key first, so a policy unlocked twice is listed twice.
void UnlockPolicy(const wChar* key)
{
    copywchar(key, GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
}

// The player's lists are the ones the panels offer, the scripts ask and the save keeps.
void UnlockSeed(int32_t resource)
{
    ::UnlockSeed(&GameGlobal.Player, resource);
}

void UnlockSeedling(int32_t resource)
{
    ::UnlockSeedling(&GameGlobal.Player, resource);
}

void ResearchStarted(const ResearchRecord* research)
{
    // The models of the kinds this research unlocks are loaded now rather than at placing.
    if (research->UnlockKey[0]) {
        CContainer<CProductionBuildingTemplate>& templates = GameGlobal.ProductionBuildingTemplates.Templates;
        for (uint32_t i = 0; i < templates.ElementNum(); i++) {
            CProductionBuildingTemplate* t = templates[i];
            // Templates whose models are already loaded are passed over, as are those without
            // requirements, which no research key can match.
            if (!t || t->ModelsLoaded || t->Requirements.ElementNum() == 0) {
                continue;
            }
            const wChar* first = t->Requirements[0]->Text;
            const wChar* second = t->Requirements.ElementNum() > 1 ? t->Requirements[1]->Text : L"";
            // A match on either of the first two requirements is enough: a template needing A and
            // B loads when the research for A starts, even if B is still locked.
            if (wcscmp(first, research->UnlockKey) == 0 || (second[0] && wcscmp(second, research->UnlockKey) == 0)) {
                LoadModelForProductionBuildingTemplate(t);
            }
        }
    }
    static int32_t sound = -2;
    if (sound == -2) {
        sound = GetSoundByKeyName(L"UI_Trade", false);
    }
    if (sound >= 0) {
        PlayMusic(L"UI_Trade", sound, 1.0f, 0.0f);
    }
}

void ResearchCompleted(const ResearchRecord* research, bool)
{
    ResearchManager& manager = GameGlobal.Research;
    // In game mode 1, a military research or the GatheringHall also closes the quest tied to its
    // key, if there is one.
    if (GameGlobal.NewGameMode == 1 && (research->Military || wcscmp(research->Key, L"GatheringHall") == 0)) {
        const int32_t quest = GetQuestIndexByResearch(&GameGlobal.Quests, research->Key);
        if (quest >= 0) {
            GameGlobal.Quests.Quests[(uint32_t)quest]->State = QUEST_DONE;
        }
    }
    if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        UnlockAchievementIfNew(AchievementThresholds, ACHIEVEMENT_RESEARCH_DONE);
        static int32_t plaza = -2;
        if (plaza == -2) {
            plaza = GetFieldId(RESEARCH_TREE_TABLE, L"PlazaLargeNew");
        }
        bool earlyDone = true;
        // Checks the rows before PlazaLargeNew, not that row itself: if it is row 12, rows 0 to 11
        // must be done. The first undone or missing record ends the loop.
        for (int32_t i = 0; i < plaza && earlyDone; i++) {
            const ResearchRecord* before = GetResearch(&manager, i);
            earlyDone = before && before->Done;
        }
        if (earlyDone && !AchievementThresholds[ACHIEVEMENT_EARLY_TREE_DONE].Unlocked) {
            UnlockAchievementIfNew(AchievementThresholds, ACHIEVEMENT_EARLY_TREE_DONE);
        }
    }
    // Stands outside the mode checks above, so the neighbour rules apply in each game mode.
    ApplyResearchNeighbourRulesOf(research->Key);
}

} // namespace

void InstallResearchServices()
{
    ResearchServices& s = ResearchServicesTable;
    // Resets the whole table first, so an entry not set below falls back to its default.
    s = ResearchServices();
    s.StockQuantity = StockQuantity;
    s.TakeFromStock = TakeFromStock;
    s.DayLength = DayLength;
    s.FrameTimeStep = FrameTimeStep;
    s.ResearchDrafting = ResearchDrafting;
    s.FastResearch = IsFastResearchSwitchOn;
    s.RaiseNotice = RaiseNotice;
    s.EnableRequirement = EnableRequirement;
    s.RaiseTownHallLevel = RaiseTownHallLevel;
    s.AddBonus = AddBonus;
    s.UnlockPolicy = UnlockPolicy;
    s.UnlockSeed = UnlockSeed;
    s.UnlockSeedling = UnlockSeedling;
    // The wrapper drops UnlockPenAnimal's result, so the research manager is not told when an
    // empty key is refused.
    s.UnlockCattle = [](const wChar* name) { UnlockPenAnimal(name); };   // the pens' choices, in unlock order
    s.AddProductionBonus = AddResearchProductionBonus;
    s.ResearchStarted = ResearchStarted;
    s.ResearchCompleted = ResearchCompleted;
}
