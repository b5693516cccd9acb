#pragma once
// The developer console's cheats and dumps: the player tab's stock quantity, population,
// seeds, unlock entries and terrain bit; the villager tab's navigation dump; the script
// tab's variable list and its log. Main thread only.

#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CMVPlayer;
class CMVOrvaneResources;
class CMorvane_Terrain;
class NavMeshGraph;
struct VillagerRuleFigures;

const int REQUIREMENT_TABLE = 48;              // the unlock entries: column 1 the key name
const int SEED_CROP_TABLE = 63;                // column 1 names a resource of the stock
const int SEED_ORCHARD_TABLE = 67;
const int SEED_PEN_TABLE = 69;                 // column 1 a plant name

// The stock cheat: the new quantity through the stock's own setter, the change it made
// booked into the kind's statistics of the period (year, month): a gain into the income,
// anything else into the expense; the period's stock becomes the new quantity.
void SetStockQuantityCheat(CMVOrvaneResources* stock, int32_t kind, float quantity, int32_t year, int32_t month);
int32_t StockPeriodYear();
int32_t StockPeriodMonth();

// The population cheat of one age band (0 adults, 1 youths, 2 children): n below the band's
// count ages that many of the band's villagers to 1200 months (their life ends at their next
// needs check); n above it makes n - count new villagers at the first building. Then the
// counts are made again.
void SetPopulationCheat(int32_t band, int32_t n);
// The age in months and the gender of the i-th (from 0) new villager of a band, r a fresh
// non-negative random value.
int32_t PopulationCheatAge(int32_t band, int32_t i, int32_t r, int32_t* gender);
// Whether a villager of that age belongs to the band.
bool    IsInAgeBand(int32_t band, int32_t age);

void AddAllSeeds(CMVPlayer* player);
void ClearTerrainCellBit5(CMorvane_Terrain* terrain);

// The unlock entry of a requirement key: false when the city has none of that name.
bool FindUnlockEntry(const wChar* key, bool* enabled);
void SetUnlockEntry(const wChar* key, bool enabled);
// The models of every template not yet loaded whose first requirement is unlocked.
void LoadUnlockedBuildingModels();

// Takes the lock when it comes free within that time; false (not taken) otherwise.
struct EngineMutex;
bool TryLockFor(EngineMutex& mutex, int32_t milliseconds);

// The navigation graph into the log, under its graph, structure and path-cache locks (each tried
// for half a second; a graph that stays busy is not logged, and a line says so).
void LogNavigationGraph(NavMeshGraph* graph);

VillagerRuleFigures VillagerRules();

// The script variable viewer: which stacks are listed, and the list and log of them.
struct ScriptVariableTypes {
    bool Int = false, Float = false, Bool = false, Float3 = false, String = false;
};
ScriptVariableTypes ScriptVariableFilter(CGuiPanel* console);
// The lines of the global variable stacks of the types asked for, integers first, then
// floats, booleans, float3 and strings; entries up to the stack's entry count, free ones
// included (with Used:0, and no error line: they are shown, not used).
int  ScriptVariableLines(const ScriptVariableTypes& types, void (*line)(const wChar* text, void* context),
                         void* context);
void LogScriptVariables(const ScriptVariableTypes& types);

void ResetAllAchievementsAndStats();
