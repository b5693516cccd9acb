/*
 * Ties the console's check boxes to the bytes they write. Each table row names a box, a small
 * function that returns the address of its byte and, for a few, a function to tell about the
 * change. ApplyConsoleSwitches walks one table and copies the toggled boxes into their bytes,
 * while DeveloperSwitchOf searches both tables for the byte of a named box. The bytes lie in the
 * engine root, the game globals, the post-effect system and DevGame, so nothing is stored twice.
 */
#include "DeveloperSwitches.h"
#include "DeveloperConsole.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_OptionFlags.h"
#include "QE_PostEffect.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Lairs.h"
#include "Morvane_Trees.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "QE_Assembly.h"

#include <cwchar>

DeveloperGameSwitches DevGame;

namespace {

// These are functions rather than stored addresses because QEngine is itself a pointer: the
// address is worked out at each call, so the tables can be built before the engine exists. A call
// needs QEngine to be set.
uint8_t* RenderBuildings() { return &QEngine->RenderBuildings; }
uint8_t* HitMeshes() { return &QEngine->ShowHitMeshes; }
uint8_t* Triggers() { return &QEngine->ShowTriggers; }
uint8_t* Foliage() { return &QEngine->OptionFlags[CHC_DRAWFOLIAGE]; }
uint8_t* Trees() { return &CityTrees.DrawTrees; }
uint8_t* AsteroidCollision() { return &QEngine->AsteroidCollision; }
uint8_t* ForestPlants() { return &CityForestPlants.DrawPlants; }
uint8_t* Scenery() { return &QEngine->RenderScenery; }
uint8_t* HumanPaths() { return &DevGame.ShowHumanPaths; }
uint8_t* NavMesh() { return &DevGame.ShowNavMesh; }
uint8_t* LogTaxes() { return &GameGlobal.LogWeekTaxes; }
uint8_t* LogStock() { return &DevGame.LogStockChanges; }
uint8_t* Seasons() { return &GameGlobal.SeasonChangesEnabled; }
uint8_t* BuildEverywhere() { return &GameGlobal.BuildEverywhere; }
uint8_t* TreeGrowth() { return &CityTrees.GrowTrees; }
uint8_t* StockUnlimited() { return &DevGame.StockUnlimited; }
uint8_t* CutsceneStats() { return &ShowCutsceneStats; }
uint8_t* NoMonth() { return &GameGlobal.CalendarMonthStop; }
uint8_t* Ssao() { return &GetPostEffectSystem()->Options.Ssao; }
uint8_t* Shadows() { return &QEngine->ShadowsEnabled; }
uint8_t* FormationLines() { return &QEngine->FormationLines; }
uint8_t* AutopilotLines() { return &QEngine->AutopilotLines; }
uint8_t* PathLines() { return &QEngine->ShowPathLines; }
uint8_t* SelectedPathLines() { return &QEngine->SelectedPathLines; }
uint8_t* CollisionMeshes() { return &QEngine->CollisionMeshes; }
uint8_t* DebugSpeed() { return &QEngine->DebugSpeed; }
uint8_t* DrawPhysics() { return &QEngine->DrawPhysics; }
uint8_t* FastResearch() { return &GameGlobal.FastResearch; }
uint8_t* LairLines() { return &CityLairs.DebugLines; }
uint8_t* DrawStats() { return &QEngine->ShowFrameStats; }

void TreesChanged(uint8_t on) { HideAllTrees(&CityTrees, on == 1); }
void ForestPlantsChanged(uint8_t on) { HideGatherableForestPlants(&CityForestPlants, on); }
// The scenery update keeps a hidden scenery out of view; its models are switched off and on
// here, at the switch, as the view-mode panel does it.
void SceneryChanged(uint8_t on)
{
    // Without an engine or a world the loop condition fails at once and nothing is shown or
    // hidden. The cast relies on the engine's world being a CMorvane_World.
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    for (uint32_t i = 0; world && i < world->SceneryList.ElementNum(); i++) {
        CMVScenery* scenery = world->SceneryList[i];
        if (scenery && scenery->Assembly) {
            scenery->Assembly->ShowAssembly(on != 0, 2);
        }
    }
}

} // namespace

// Rows are applied from top to bottom. Each name must be a check box of the panel handed to
// ApplyConsoleSwitches, which uses the box it finds without a null test.
const ConsoleSwitch ConsoleSwitchesFirst[] = {
    { L"CHB_REND_BUILDINGS", RenderBuildings, nullptr },
    { L"CHB_STRUCT_HIT", HitMeshes, nullptr },
    { L"CHB_TRIGGER", Triggers, nullptr },
    { L"CHB_DRAW_FOLIAGE", Foliage, nullptr },
    { L"CHB_REND_TREES", Trees, TreesChanged },
    { L"CHB_ASTEROIDCOL", AsteroidCollision, nullptr },
    { L"CHB_REND_WOODPLANT", ForestPlants, ForestPlantsChanged },
    { L"CHB_REND_SCENERY", Scenery, SceneryChanged },
    { L"CHB_SHOWHUMANPATH", HumanPaths, nullptr },
    { L"CHB_SHOWNAVMESH", NavMesh, nullptr },
    { L"CHB_LOG_TAXES", LogTaxes, nullptr },
    { L"CHB_LOG_STOCK_CHANGES", LogStock, nullptr },
    { L"CHB_SEASON_CHANGES", Seasons, nullptr },
    { L"CHB_BUILD_EVERYWHERE", BuildEverywhere, nullptr },
    { L"CHB_TREE_GROWTH", TreeGrowth, nullptr },
    { L"CHB_STOCK_UNLIMITED", StockUnlimited, nullptr },
    { L"CHB_CS_STATS", CutsceneStats, nullptr },
    { L"CHB_NO_MONTH", NoMonth, nullptr },
    { L"CHB_DRAW_SSAO", Ssao, nullptr },
    { L"CHB_DRAW_SHADOWS", Shadows, nullptr },
};
// The count is taken here because the header declares the array without a size, so sizeof works
// only where the rows are visible. The header's extern gives this constant external linkage.
const int ConsoleSwitchesFirstCount = (int)(sizeof(ConsoleSwitchesFirst) / sizeof(ConsoleSwitchesFirst[0]));

const ConsoleSwitch ConsoleSwitchesSecond[] = {
    { L"CHB_CHECKERFORMATIONLINE", FormationLines, nullptr },
    { L"CHB_CHECKERAUTOPILOT", AutopilotLines, nullptr },
    { L"CHB_CHECKERPATHLINE", PathLines, nullptr },
    { L"CHB_CHECKERPATHLINESELECTED", SelectedPathLines, nullptr },
    { L"CHB_COLISIONMESH", CollisionMeshes, nullptr },
    { L"CHB_DEBUG_SPEED", DebugSpeed, nullptr },
    { L"CHB_DRAW_PHYSICS", DrawPhysics, nullptr },
    { L"CHB_FAST_RESEARCH", FastResearch, nullptr },
    { L"CHB_ANIMAL_LAYER_LINE", LairLines, nullptr },
    { L"CHB_SHOWDRAWSTATS", DrawStats, nullptr },
};
const int ConsoleSwitchesSecondCount = (int)(sizeof(ConsoleSwitchesSecond) / sizeof(ConsoleSwitchesSecond[0]));

// Compares the exact name, case included, and returns the live byte, so a write through the
// pointer takes effect without running Changed. "CHB_TREE_GROWTH" gives &CityTrees.GrowTrees;
// "CHB_CHECKER2" is in neither table and gives null.
uint8_t* DeveloperSwitchOf(const wChar* control)
{
    for (int i = 0; i < ConsoleSwitchesFirstCount; i++) {
        if (wcscmp(ConsoleSwitchesFirst[i].Control, control) == 0) {
            return ConsoleSwitchesFirst[i].Target();
        }
    }
    for (int i = 0; i < ConsoleSwitchesSecondCount; i++) {
        if (wcscmp(ConsoleSwitchesSecond[i].Control, control) == 0) {
            return ConsoleSwitchesSecond[i].Target();
        }
    }
    return nullptr;
}

int ApplyConsoleSwitches(CGuiPanel* panel, const ConsoleSwitch* list, int count)
{
    int applied = 0;
    for (int i = 0; i < count; i++) {
        const CCheckBox* box = panel->GetCheckBox(list[i].Control);
        // An untouched box is skipped, so a byte that was changed elsewhere is not overwritten by
        // an older box state.
        if (!box->Toggled) {
            continue;
        }
        const uint8_t on = box->Checked ? 1 : 0;
        *list[i].Target() = on;
        // Called after the byte is written, so a function that reads the switch itself already
        // finds the new value.
        if (list[i].Changed) {
            list[i].Changed(on);
        }
        applied++;
    }
    return applied;
}

bool StockUnlimited()
{
    return DevGame.StockUnlimited != 0;
}

bool LogStockChanges()
{
    return DevGame.LogStockChanges != 0;
}
