/*
 * Connects the city rules to the running game by writing addresses of GameGlobal members and a few
 * callbacks into CityServicesTable. The rules then work on the live objects, not on copies, so
 * these must exist for as long as the table is used. Compile-time checks tie together constants
 * that both sides define.
 */
#include "QDL2_CityServices.h"
#include "Morvane_CityServices.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ScriptTextTags.h"
#include "QDL2_TextTokens.h"
#include "Dunmarrow3Stats.h"

// Changing just one of the two capacities stops the build here.
static_assert(CITY_TEXT_TOKEN_VALUE_CAPACITY == TEXT_TOKEN_VALUE_CAPACITY, "the city rules size token values as the game does");
static_assert(CITY_GAME_MODE_NO_STATISTICS == GAME_MODE_NO_STATISTICS, "the city rules know the game mode without statistics");

namespace {

const int32_t STAT_IMMIGRANTS = 6;             // row of the game statistics

void CountImmigrant()
{
    IncrementStat(GameGlobal.StatisticsA, STAT_IMMIGRANTS);
}

// Supplies the game's own token list, since the callback receives only the token and its value.
void SetGameTextToken(const wChar* token, const wChar* value)
{
    SetTextToken(&GameGlobal.TextTokens, token, value);
}

} // namespace

void InstallCityServices()
{
    QDL2_GameGlobalClass& g = GameGlobal;
    CityServices& c = CityServicesTable;
    // Must come before the assignments below: it resets the whole table, so an entry not set here
    // keeps its default.
    c = CityServices();
    c.Player = &g.Player;
    c.Villagers = &g.Villagers.Humans;
    c.Calendar = &g.GameCalendar;
    c.GameMode = &g.NewGameMode;
    c.Difficulty = &g.StartSettings.Difficulty;
    c.BirthsThisMonth = &g.BirthsThisMonth;
    c.NeedsAverages = &g.NeedsAverages;
    c.ClassNeedsAverages = g.ClassNeedsAverages;
    c.Buildings = &g.Buildings;
    c.Farms = &g.FarmFields;
    c.Orchards = &g.Orchards;
    c.AnimalPens = &g.AnimalPens;
    c.Trees = &g.Trees;
    c.Stones = &g.Stones;
    c.Templates = &g.ProductionBuildingTemplates;
    c.Research = &g.Research;
    c.BonusRecompute = &g.BonusRecomputeTypes;
    c.FastResearch = &g.FastResearch;
    c.World = &g.World;
    c.Requirements = &g.Saved.Requirements;
    c.AnnualLog = &g.AnnualLog;
    c.CountImmigrant = CountImmigrant;
    c.SetTextToken = SetGameTextToken;
    c.ExpandTextTokens = ExpandTextTokens;
    c.SetNoteName = SetNoteName;
    c.AddBuilding = AddNewProductionBuilding;
    c.RecountStorage = RecalculateInventorySpace;
}
