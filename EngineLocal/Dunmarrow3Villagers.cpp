// The game's side of the villagers: the starting population of a new town and the
// per-frame villager loop.

#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>

VillagerLoopCounts VillagerCounts;

/*
================
CreateStartingVillagers

A new town: four couples and two children, created at the town's start position and
waiting inside until the town centre stands. The second of a couple takes the first's
week day; the children take a parent's.
================
*/
void CreateStartingVillagers()
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    const float x = floorf(GameGlobal.StartPosition.x);
    const float z = floorf(GameGlobal.StartPosition.z);
    for (int32_t couple = 0; couple < 4; couple++) {
        CMVOrvaneHuman* man = CreateCityHuman(&humans, 240 + 12 * (rand() % 10), 0, x + (float)couple, z);
        CMVOrvaneHuman* woman = CreateCityHuman(&humans, 230 + 12 * (rand() % 10), 1, x + (float)couple, z + 1.0f);
        man->Spouse = woman;
        woman->Spouse = man;
        woman->WeekDay = man->WeekDay;
        if (rand() % 100 < 60) {
            woman->BirthCountdown = 30 + rand() % 246;
        }
        if (couple < 2) {
            CMVOrvaneHuman* child = CreateCityHuman(&humans, 24 + rand() % 40, couple, x + (float)couple, z + 2.0f);
            child->WeekDay = woman->WeekDay;
            man->Children.Add(child);
            woman->Children.Add(child);
        }
    }
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        humans[i]->InsideBuilding = 1;
    }
    LogMessage(L"CreateStartingVillagers: %d villagers at %0.1f, %0.1f", (int)humans.ElementNum(), x, z);
}

/*
================
UpdatePopulationMember

One villager of the per-frame loop (run from the last villager to the first): the days
without a home, the counts of the loop and the wait for a path.
================
*/
void UpdatePopulationMember(CMVOrvaneHuman* person, int32_t)
{
    if (!person || person->RemovalFlag) {
        return;
    }
    if (person->Home) {
        person->FramesWithoutHome = 0;
    } else if (++person->FramesWithoutHome > 60) {
        VillagerCounts.LongHomeless++;
    }
    // The villager's weekly step on its own day of the week: religion, education, housing
    // and happiness. The rest of the villager's own update (health, death and leaving)
    // comes with the villager update; its walk runs in UpdateVillager.
    if (GameGlobal.GameCalendar.NewDay && GameGlobal.GameCalendar.DayOfYear % 7 == person->WeekDay) {
        UpdateReligion(person);
        UpdateEducation(person);
        UpdateHousingSatisfaction(person);
        UpdateHumanHappiness(person);
    }
    if (!person->InsideBuilding) {
        VillagerCounts.Visible++;
        VillagerCounts.Hidden += person->ForceHide ? 1 : 0;
        VillagerCounts.Children += person->Age < 72 ? 1 : 0;
        VillagerCounts.Young += person->Age >= 72 && person->Age < 144 ? 1 : 0;
    }
    if (person->MovementPathStatus == PATH_REQUESTED || person->MovementPathStatus == PATH_QUEUED) {
        VillagerCounts.WaitingForPath++;
    }
    person->AdvancePathWait(QEngine ? QEngine->FrameDelta : 0.0f);
}

// What the weekly satisfaction rules read of the game and the city's rules, refreshed
// before each loop.
static void RefreshHumanCityValues()
{
    const GameplayRules& rules = GameGlobal.Player.Rules;
    HumanCity.GameMode = GameGlobal.NewGameMode;
    HumanCity.DaysSinceStart = GameGlobal.GameCalendar.YearsPlayed * 360 + GameGlobal.GameCalendar.DayOfYear;
    HumanCity.Difficulty = GameGlobal.StartSettings.Difficulty;
    HumanCity.EducationNotUseDays = rules.EducationNotUseDays;
    HumanCity.ReligionNotUseDays = rules.ReligionNotUseDays;
    for (int32_t i = 0; i < 4; i++) {
        HumanCity.EducationYearDown[i] = rules.EducationYearDown[i];
        HumanCity.ReligionYearDown[i] = rules.ReligionYearDown[i];
    }
}

void BeginVillagerLoop()
{
    RefreshHumanCityValues();
    VillagerCounts.LongHomeless = 0;
    VillagerCounts.Visible = 0;
    VillagerCounts.Children = 0;
    VillagerCounts.Young = 0;
    VillagerCounts.WaitingForPath = 0;
    VillagerCounts.Hidden = 0;
}

void EndVillagerLoop()
{
    HumanPopulationChanged = 0;                // the city's population record refresh comes with the city
    VillagerCounts.FrameCounter = VillagerCounts.FrameCounter >= 70 ? 0 : VillagerCounts.FrameCounter + 1;
}
