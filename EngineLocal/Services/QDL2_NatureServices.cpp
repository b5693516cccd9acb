/*
 * Gives the nature objects access to the running game through service tables of plain functions
 * and through pointers to the game's own containers. InstallNatureServices first points the
 * engine's tree, stone and forest-plant lists at GameGlobal, then fills the tables for nature,
 * forest plants, wild animals and lairs. The small functions read GameGlobal or QEngine at the
 * moment of the call, so an installed entry follows the game without being installed again. Those
 * that read QEngine return a fallback value while it is null. FindTreeDestinationById stands apart
 * from the tables and searches the game's building and pen lists directly.
 */
#include "QDL2_NatureServices.h"
#include "QDL2_StockServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureDelivery.h"
#include "Morvane_Lairs.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Dunmarrow3PathRequests.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

namespace {

float TreeGrowthRule()
{
    return GameGlobal.Player.Rules.TreeGrowth;
}

float ForesterFastAgedTreeRule()
{
    return GameGlobal.GameplayValues.ForesterFastAgedTree;
}

bool MonthStarted()
{
    return GameGlobal.MonthStarted != 0;
}

// Trees, stones and forest plants are the town's life: they stand still while it is paused
// and hurry with the game's speed.
float GameFrameTime()
{
    return QEngine ? QEngine->GameDelta : 0.0f;
}

void IncrementFelledTrees()
{
    // In the mode without statistics a felled tree is not counted at all; every other mode adds it
    // to StatisticsA.
    if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        IncrementStat(GameGlobal.StatisticsA, 2);
    }
}

void SetWorkerIdle(CMVOrvaneHuman* worker, int32_t reason)
{
    worker->SetIdle(reason);
}

// A felled tree's lumber and a finished stone's yield become piles of the city stock.
void DeliverLumber(CMVOrvaneTree* tree)
{
    DeliverTreeLumber(&GameGlobal.Player.Resources, tree);
}

void DeliverStone(CMVOrvaneStone* stone)
{
    DeliverStoneYield(&GameGlobal.Player.Resources, stone);
}

bool TenthOfDayStarted() { return GameGlobal.GameCalendar.NewTenthDay != 0; }
bool DayStarted() { return GameGlobal.GameCalendar.NewDay != 0; }
int32_t MonthIndex() { return GameGlobal.GameCalendar.Month; }

float CameraZoom()
{
    return QEngine ? QEngine->Camera.Zoom : 0.0f;
}

float GameSpeed()
{
    if (!QEngine) {
        return 1.0f;
    }
    const int level = QEngine->GameSpeed;
    // A level outside 0 to GAME_SPEED_LEVELS - 1 gives normal speed, 1.0, instead of indexing past
    // the scale table; level -1, for example, never reaches QEngine->GameSpeedScales.
    return level >= 0 && level < GAME_SPEED_LEVELS ? QEngine->GameSpeedScales[level] : 1.0f;
}

NavMeshGraph* PathGraph()
{
    return &GameGlobal.NavMeshGraph;
}

bool EditorActive()
{
    return GameGlobal.EditorMode != 0;
}

int32_t ResourceKinds()
{
    // A count of zero or less becomes 1 << 30 (1,073,741,824), not 0, so code that takes the
    // result as an upper limit for resource kinds does not turn down every kind while no resources
    // are counted.
    return GameGlobal.ResourceCount > 0 ? GameGlobal.ResourceCount : 1 << 30;
}

void AddScreenMarker(int32_t kind, const qeFloat3& position)
{
    GameGlobal.ScreenView.AddScreenMarker(kind, position);
}

} // namespace

void ConnectNatureLists()
{
    QDL2_GameGlobalClass& g = GameGlobal;
    // Only addresses are stored here, and the containers stay in GameGlobal. A repeated call
    // writes the same addresses again and leaves the contents of the lists alone.
    CityTrees.Trees = &g.Trees;
    CityTrees.Templates = &g.TreeTemplates;
    CityTrees.FallCurves = g.TreeFallingCurves;
    CityTrees.Villagers = &g.Villagers.Humans;
    CityStones.Stones = &g.Stones;
    CityStones.Templates = &g.StoneTemplates;
    CityForestPlants.Plants = &g.ForestPlants;
    CityForestPlants.Spots = &g.ForestPlantSpots;
    CityForestPlants.Templates = &g.ForestPlantTemplates;
}

void InstallNatureServices()
{
    ConnectNatureLists();
    NatureServicesTable.TreeGrowth = TreeGrowthRule;
    NatureServicesTable.ForesterFastAgedTree = ForesterFastAgedTreeRule;
    NatureServicesTable.MonthStarted = MonthStarted;
    NatureServicesTable.FrameTime = GameFrameTime;
    NatureServicesTable.RemoveObject = QueueObjectRemoval;
    NatureServicesTable.IncrementFelledStat = IncrementFelledTrees;
    NatureServicesTable.SetWorkerIdle = SetWorkerIdle;
    NatureServicesTable.DeliverLumber = DeliverLumber;
    NatureServicesTable.DeliverStone = DeliverStone;
    InstallBuildingStoreStandIns();
    ForgetNatureDeliveryRows();
    NatureServicesTable.AddScreenMarker = AddScreenMarker;
    NatureServicesTable.QueuePanelRequest = QueuePanelRequest;
    NatureServicesTable.PlacedBuilding = GetAddingBuildingPlacement;
    ForestPlantServicesTable.TenthOfDayStarted = TenthOfDayStarted;
    ForestPlantServicesTable.DayStarted = DayStarted;
    ForestPlantServicesTable.MonthIndex = MonthIndex;
    ForestPlantServicesTable.CameraZoom = CameraZoom;
    ForestPlantServicesTable.ResourceKinds = ResourceKinds;
    // DayStarted, MonthIndex and CameraZoom also serve the forest plants above, and MonthStarted
    // the nature table, so changing one of these functions affects more than the wild animals.
    WildAnimalServicesTable.DayStarted = DayStarted;
    WildAnimalServicesTable.MonthStarted = MonthStarted;
    WildAnimalServicesTable.MonthIndex = MonthIndex;
    WildAnimalServicesTable.GameSpeed = GameSpeed;
    WildAnimalServicesTable.CameraZoom = CameraZoom;
    WildAnimalServicesTable.RequestPath = PostWildAnimalPathRequest;
    WildAnimalServicesTable.Graph = PathGraph;
    LairServicesTable.EditorActive = EditorActive;
    LairServicesTable.AddSelectionChange = AddPlayerSelectionChange;
}

// Buildings are searched before pens, so a building wins if both lists held the same id. The
// result is null when neither list has it, for example once the destination is gone, so callers
// have to handle that.
QEActor* FindTreeDestinationById(int32_t id)
{
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        if (GameGlobal.Buildings[i]->ActorId == id) {
            return GameGlobal.Buildings[i];
        }
    }
    for (uint32_t i = 0; i < GameGlobal.AnimalPens.ElementNum(); i++) {
        if (GameGlobal.AnimalPens[i]->ActorId == id) {
            return GameGlobal.AnimalPens[i];
        }
    }
    return nullptr;
}
