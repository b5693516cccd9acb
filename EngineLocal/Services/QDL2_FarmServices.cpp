// The game's side of the farm fields: what the fields read of the running game, their
// template list and base model for a game state, their update in the player's step, their
// release with the city, and their save block.
#include "QDL2_FarmServices.h"
#include "QDL2_MinimapStamps.h"
#include "QDL2_FieldSiteServices.h"
#include "QDL2_CarriageServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ResearchEffects.h"
#include "Morvane_Carriage.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_PendingServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "Dunmarrow3Stats.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <algorithm>
#include <cstdlib>

namespace {


// Passed as the tile flag when a farm's footprint is marked or unmarked on the terrain.
const int32_t FARM_TILE_FLAG = 4;
// True only while ReleaseGameFarms runs its release; the farms read it through the WorldReleased
// service.
bool ReleasingFarms = false;                   // the game's release: the world went first


// Without an engine the step is zero, so whatever is scaled by it stands still.
float FrameStep() { return QEngine ? QEngine->GameDelta : 0.0f; }
float DayLength() { return GetDayLength(&GameGlobal.GameCalendar); }
float SnowCover() { return GameGlobal.Player.Weather.SnowFactor; }
int32_t GameMode() { return GameGlobal.NewGameMode; }
int32_t YearsElapsed() { return GameGlobal.GameCalendar.HistoryYear; }

float FieldFertility(CMVOrvaneFarm* farm)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // With no terrain the fertility is a neutral 1.0.
    return terrain ? CheckTerrainAreaTiles(terrain, farm->Position, farm->SizeX, farm->SizeZ) : 1.0f;
}

void MarkFootprint(CMVOrvaneFarm* farm, int32_t value) { MarkFieldFootprint(farm, FARM_TILE_FLAG, value); }

// The final 1 is the bridge handling, which counts only at creation, as the removal branch returns
// before using it. For a 4 by 4 field centred on x 10, z 10, the edges lie at 8 and 12, and the
// corner tiles queued are (7,7), (12,7), (12,12) and (7,12).
void QueueNavigation(CMVOrvaneFarm* farm, bool removal) { QueueFieldNavigation(farm, removal, 1); }

void ClearNature(CMVOrvaneFarm* f) { ClearFieldNature(f); }

void PestNotification(bool anyPest)
{
    // The row is looked up on the first call and kept for the rest of the run. A failed look-up is
    // kept too, and the negative row then makes every later call do nothing.
    static const int32_t row = GetFieldId(70, L"pestField");
    ShowFieldPestNotification(row, anyPest);
}

bool AchievementUnlocked(int32_t id) { return IsAchievementUnlocked(id); }
void UnlockAchievement(int32_t id) { UnlockAchievementIfNew(AchievementThresholds, id); }

// The field's carriage sets off from the stock once the field has a worker to load it.
void StartCarriageTrip(CMVOrvaneFarm* farm)
{
    // The leading :: picks the global function that takes a carriage; this one has the same name
    // but takes a farm.
    if (farm->Workers.ElementNum() > 0) {
        ::StartCarriageTrip(farm->Carriage);
    }
}

// A building of the key's kind with a worker whose effect radius reaches the field.
bool HasActiveBuilding(const wChar* key, const CMVOrvaneFarm* farm)
{
    // A key that is not found gives a negative type, which ends the loop before its first pass, so
    // the answer is false.
    const int32_t type = GetFieldIdByColumn(32, 1, key);
    for (uint32_t i = 0; type >= 0 && i < GameGlobal.Buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        // The distance runs to the field's centre, not its edge, and the comparison is strict:
        // with a radius of 20, a field centre at 19.9 is reached and one at exactly 20 is not.
        if (b && b->BuildingType == type && b->Workers.ElementNum() > 0 &&
            DistanceFloat3(b->Position, farm->Position) < b->Radius) {
            return true;
        }
    }
    return false;
}

int32_t DecorationRows() { return GetBaseRowCount(FIELD_DECORATION_TABLE); }
int32_t OrnamentRows() { return GetBaseRowCount(WINTER_ORNAMENT_TABLE); }

QE_Assembly* LoadRowModel(int32_t table, int32_t row)
{
    // The model is newly allocated on each call and this function keeps no pointer to it, so the
    // caller must hold on to the result. Column 2 of the row gives the path.
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::LoadModelEntity(model, QueryFieldString(table, row, 2), true, 0);
    return model;
}

// The farm panel's selection is the player's selected field: a field that leaves the world
// must not stay selected, or the next click would reach it after it is freed.
bool IsSelected(const CMVOrvaneFarm* farm) { return farm && GameGlobal.Player.SelectedFarm == farm; }
// Highlight off, the hide of the field window queued and the selection cleared.
void CloseFarmPanel(CMVOrvaneFarm*) { GameGlobal.Player.SelectFarmField(nullptr); }

} // namespace

// Can be run again at any time: the table is rebuilt from defaults, so no entry of an earlier
// install survives except the base field model. The lists are handed over as addresses, so the
// fields see later changes to the game's lists without a new install.
void InstallFarmServices()
{
    QE_Assembly* base = FarmServicesTable.BaseField;   // kept across installs: one per game state
    // Clears every entry, which is why the base model's pointer had to be read out first.
    FarmServicesTable = FarmServices();
    FarmServices& s = FarmServicesTable;
    s.BaseField = base;
    s.Stock = &GameGlobal.Player.Resources;
    s.Calendar = &GameGlobal.GameCalendar;
    s.Farms = &GameGlobal.FarmFields;
    s.Villagers = &GameGlobal.Villagers.Humans;
    s.Buildings = &GameGlobal.Buildings;
    s.Piles = &GameGlobal.ResourcePiles;
    s.Carriages = GetCityCarriages();
    s.Crops = &GameGlobal.CropTemplates;
    const CContainer<FieldBuildingTemplate>& farms = GameGlobal.FarmTemplates;
    // Points into the first farm template itself, so it holds only while that template lives, and
    // an empty template list leaves it null. The farm templates must therefore be loaded before
    // the install.
    s.BuildCostPerTile = farms.ElementNum() > 0 ? &farms[0]->BuildCostPerTile : nullptr;
    s.FrameStep = FrameStep;
    s.DayLength = DayLength;
    s.SnowCover = SnowCover;
    s.GameMode = GameMode;
    s.YearsElapsed = YearsElapsed;
    s.FieldFertility = FieldFertility;
    s.MarkFootprint = MarkFootprint;
    s.QueueNavigation = QueueNavigation;
    s.ClearNature = ClearNature;
    s.PestNotification = PestNotification;
    s.AchievementUnlocked = AchievementUnlocked;
    s.UnlockAchievement = UnlockAchievement;
    s.StartCarriageTrip = StartCarriageTrip;
    s.AddCarriage = [](CMVOrvaneFarm* f, const qeFloat3& position) { return AddGameCarriage(f, position); };
    s.ReleaseCarriage = RemoveGameCarriage;
    s.HasActiveBuilding = HasActiveBuilding;
    s.DecorationRows = DecorationRows;
    s.OrnamentRows = OrnamentRows;
    s.LoadModel = LoadRowModel;
    s.ProfessionLeft = FieldProfessionLeft;
    s.WorkersChanged = FieldWorkersChanged;
    s.WorkerLeftField = FieldWorkerLeft;
    s.IsSelectedVillager = IsFieldVillagerSelected;
    // Reads the flag at each call rather than at install, so the answer turns true during a full
    // release and false again after it.
    s.WorldReleased = [] { return ReleasingFarms; };
    s.IsSelected = IsSelected;
    s.CloseFarmPanel = CloseFarmPanel;
    s.ApplyResearchBonuses = ApplyFarmResearchBonuses;
    s.TakeBackLinks = TakeBackFarmResearchLinks;
    s.PaintMinimap = PaintFarmMinimap;
}

void InitFarmTemplates()
{
    LoadFarmBuildingTemplates(&GameGlobal.FarmTemplates);
    LoadAnimalPenBuildingTemplates(&GameGlobal.AnimalPenTemplates, &GameGlobal.PenAnimalTemplates);
    LoadOrchardBuildingTemplates(&GameGlobal.OrchardTemplates);
    // Comes after the farm templates are loaded, because the install takes the address of the
    // first one's build cost; run earlier on an empty list, it would store null.
    InstallFarmServices();
    CreateCityFarmTemplates(&GameGlobal.CropTemplates);
    LoadBaseFieldAssembly();
}

void ReleaseFarmTemplates()
{
    ReleaseFieldBuildingTemplates(&GameGlobal.FarmTemplates);
    ReleaseFieldBuildingTemplates(&GameGlobal.AnimalPenTemplates);
    ReleaseFieldBuildingTemplates(&GameGlobal.PenAnimalTemplates);
    ReleaseFieldBuildingTemplates(&GameGlobal.OrchardTemplates);
    // The crop models are reached through their template records, so they go before the records
    // are deleted on the next line.
    ReleaseCropTemplateModels(&GameGlobal.CropTemplates);
    GameGlobal.CropTemplates.DeleteAllPointers();
    ReleaseBaseFieldAssembly();
}

void UpdateGameFarms()
{
    UpdateCityFarms(&GameGlobal.FarmFields);
}

void ReleaseGameFarms()
{
    // The flag is up only around this one call. If it stayed set, a single farm removed in a later
    // game would also be told that the world is already gone.
    ReleasingFarms = true;
    ReleaseAllCityFarms(&GameGlobal.FarmFields);
    ReleasingFarms = false;
}

bool SaveGameFarms(QE_FileIO* file)
{
    return SaveFarmsToSaveFileBin(&GameGlobal.FarmFields, file);
}

bool LoadGameFarms(QE_FileIO* file, int32_t version)
{
    // The carriage list is fetched again before the block is read, so loading works with the list
    // the city gives now, not with the pointer stored at the last install.
    FarmServicesTable.Carriages = GetCityCarriages();
    return LoadFarmFromSaveFileBin(&GameGlobal.FarmFields, file, version);
}

void ResetGameFarmsAfterLoad(int32_t version)
{
    ResetFarmsAfterLoad(&GameGlobal.FarmFields, version);
}

// Searches the worker lists of the farms by pointer and returns the first farm that holds the
// villager, or null when none does. The cost grows with all farm workers, as nothing on the
// villager himself is consulted.
QEActor* FindFarmFieldWorkplace(CMVOrvaneHuman* villager)
{
    for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
        CMVOrvaneFarm* farm = GameGlobal.FarmFields[i];
        for (uint32_t k = 0; k < farm->Workers.ElementNum(); k++) {
            if (farm->Workers[k] == villager) {
                return farm;
            }
        }
    }
    return nullptr;
}
