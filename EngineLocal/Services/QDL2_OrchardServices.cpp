// The game's side of the orchards: what the orchards read of the running game, their plant
// templates and base field for a game state, their update in the player's step, their
// release with the city and their save block.
#include "QDL2_OrchardServices.h"
#include "QDL2_MinimapStamps.h"
#include "QDL2_FieldSiteServices.h"
#include "QDL2_CarriageServices.h"
#include "Morvane_Carriage.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ResearchEffects.h"
#include "QDL2_PendingServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Dunmarrow3Stats.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"

namespace {

const int32_t ORCHARD_TILE_FLAG  = 4;
const int32_t ORCHARD_CHUNK_CODE = 67;         // names the orchards in the chunk look-up's error line
bool ReleasingOrchards = false;                // the game's release: the world went first
int32_t VisibleOrchards = 0;                   // written by the assembly thread only

float FrameStep() { return QEngine ? QEngine->GameDelta : 0.0f; }
float DayLength() { return GetDayLength(&GameGlobal.GameCalendar); }
float AutumnFactor() { return GameGlobal.Player.Weather.AutumnFactor; }
int32_t GameMode() { return GameGlobal.NewGameMode; }
int32_t YearsElapsed() { return GameGlobal.GameCalendar.HistoryYear; }

float FieldFertility(const CMVOrvaneOrchard* o)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // Without a terrain the fertility is a neutral 1.0, so the orchard is neither favoured nor
    // penalised.
    return terrain ? CheckTerrainAreaTiles(terrain, o->Position, o->SizeX, o->SizeZ) : 1.0f;
}

void LocateChunk(CMVOrvaneOrchard* o)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // With no terrain the orchard's column, row and chunk pointer keep their earlier values;
    // nothing is cleared.
    if (!terrain) {
        return;
    }
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(o->Position);
    o->ChunkColumn = index.Column;
    o->ChunkRow = index.Row;
    o->Chunk = terrain->GetTerrainChunk(index, ORCHARD_CHUNK_CODE);
}

bool ChunkVisible(const CMVOrvaneOrchard* o)
{
    // An orchard without a chunk counts as visible, so a failed look-up does not hide it. The cast
    // relies on Chunk holding nothing but a terrain chunk, which is what LocateChunk stores.
    return !o->Chunk || static_cast<const TerrainChunk*>(o->Chunk)->Visible != 0;
}

void MarkFootprint(CMVOrvaneOrchard* o, int32_t value) { MarkFieldFootprint(o, ORCHARD_TILE_FLAG, value); }

// The orchard's footprint is updated with the bridge handling a farm field asks for.
void QueueNavigation(CMVOrvaneOrchard* o, bool removal) { QueueFieldNavigation(o, removal, 1); }

void ClearNature(CMVOrvaneOrchard* o) { ClearFieldNature(o); }

void PestNotification(bool anyPest)
{
    // The row is looked up on the first call and then kept for the life of the program. Base table
    // 70 therefore has to be loaded before the first notification, and a table loaded later with
    // other row numbers would not be noticed.
    static const int32_t row = GetFieldId(70, L"pestOrchard");
    ShowFieldPestNotification(row, anyPest);
}

bool AchievementUnlocked(int32_t id) { return IsAchievementUnlocked(id); }
void UnlockAchievement(int32_t id) { UnlockAchievementIfNew(AchievementThresholds, id); }

bool IsSelected(const CMVOrvaneOrchard* o) { return GameGlobal.Player.SelectedOrchard == o; }
// Highlight off, the hide of the orchard panel queued and the selection cleared.
void CloseOrchardPanel(CMVOrvaneOrchard*) { GameGlobal.Player.SelectOrchard(nullptr); }

// Stops at the first farm centre that has at least one worker and lies close enough. The
// comparison is strict and measures to the orchard's Position, not to its edge: with a radius of
// 10, a distance of 9.9 is reached and a distance of exactly 10 is not.
bool FarmCentreReaches(const CMVOrvaneOrchard* o)
{
    const CRefContainer<CMVOrvaneProductionBuilding>& centres = GameGlobal.Player.FarmCenters;
    for (uint32_t i = 0; i < centres.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = centres[i];
        if (b && b->Workers.ElementNum() > 0 && b->Radius > DistanceFloat3(b->Position, o->Position)) {
            return true;
        }
    }
    return false;
}

int32_t ResourcePrice(int32_t kind) { return QueryFieldInt(34, kind, 9); }

// The orchard's carriage sets off from the stock once the orchard has a worker to load it.
void StartCarriageTrip(CMVOrvaneOrchard* o)
{
    if (o->Workers.ElementNum() > 0) {
        ::StartCarriageTrip(o->Carriage);
    }
}

} // namespace

void InstallOrchardServices()
{
    QE_Assembly* base = OrchardServicesTable.BaseField;   // kept across installs: one per game state
    // Assigning a fresh table resets every entry, including any that is not set below.
    // CreateGameOrchard and LoadGameOrchards come through here in a running game, so without the
    // saved pointer the base field would be lost each time.
    OrchardServicesTable = OrchardServices();
    OrchardServices& s = OrchardServicesTable;
    s.BaseField = base;
    s.Stock = &GameGlobal.Player.Resources;
    s.Calendar = &GameGlobal.GameCalendar;
    s.Orchards = &GameGlobal.Orchards;
    s.Villagers = &GameGlobal.Villagers.Humans;
    s.Buildings = &GameGlobal.Buildings;
    s.Piles = &GameGlobal.ResourcePiles;
    s.Carriages = GetCityCarriages();
    s.Templates = &GameGlobal.OrchardPlantTemplates;
    s.BonusRecompute = &GameGlobal.BonusRecomputeTypes;
    const CContainer<FieldBuildingTemplate>& orchards = GameGlobal.OrchardTemplates;
    // The pointer leads into the first orchard template and is not a copy of the cost. It is null
    // if the templates are not loaded yet, and a new install is needed after they are loaded or
    // replaced.
    s.BuildCostPerTile = orchards.ElementNum() > 0 ? &orchards[0]->BuildCostPerTile : nullptr;
    s.FrameStep = FrameStep;
    s.DayLength = DayLength;
    s.AutumnFactor = AutumnFactor;
    s.GameMode = GameMode;
    s.YearsElapsed = YearsElapsed;
    s.FieldFertility = FieldFertility;
    s.LocateChunk = LocateChunk;
    s.ChunkVisible = ChunkVisible;
    s.MarkFootprint = MarkFootprint;
    s.QueueNavigation = QueueNavigation;
    s.ClearNature = ClearNature;
    s.IsSelected = IsSelected;
    s.CloseOrchardPanel = CloseOrchardPanel;
    s.PestNotification = PestNotification;
    s.AchievementUnlocked = AchievementUnlocked;
    s.UnlockAchievement = UnlockAchievement;
    s.FarmCentreReaches = FarmCentreReaches;
    s.ResourcePrice = ResourcePrice;
    s.StartCarriageTrip = StartCarriageTrip;
    s.AddCarriage = [](CMVOrvaneOrchard* o, const qeFloat3& position) { return AddGameCarriage(o, position); };
    s.ReleaseCarriage = RemoveGameCarriage;
    s.ProfessionLeft = FieldProfessionLeft;
    s.WorkerLeftField = FieldWorkerLeft;
    s.WorkersChanged = FieldWorkersChanged;
    s.IsSelectedVillager = IsFieldVillagerSelected;
    // The flag is read when the orchards ask, not when the table is filled, so one install serves
    // both normal play and the release.
    s.WorldReleased = [] { return ReleasingOrchards; };
    s.ResearchBonus = GetDoneResearchRule;
    s.PaintMinimap = PaintOrchardMinimap;
}

void InitOrchardTemplates()
{
    // The order matters. The install carries the old base field over, the release then frees it
    // together with the old templates, and only after that are new ones created. Without the
    // release, a second game state would add its templates to those of the first.
    InstallOrchardServices();
    ReleaseOrchardTemplates();
    CreateCityOrchardTemplates(&GameGlobal.OrchardPlantTemplates);
    CreateBaseOrchardFieldAssembly();
}

void ReleaseOrchardTemplates()
{
    // The models go first because they are reached through the templates; after DeleteAllPointers
    // there would be no list left to find them by.
    ReleaseOrchardPlantTemplateModels(&GameGlobal.OrchardPlantTemplates);
    GameGlobal.OrchardPlantTemplates.DeleteAllPointers();
    ReleaseBaseOrchardFieldAssembly();
}

void UpdateGameOrchards()
{
    UpdateCityOrchards(&GameGlobal.Orchards);
}

void ReleaseGameOrchards()
{
    // The flag is up only during this call, so that orchards released here can tell, through
    // WorldReleased, that the world is already gone. It has to drop again afterwards, or an
    // orchard removed singly in the next game would be treated the same way.
    ReleasingOrchards = true;
    ReleaseAllOrchards(&GameGlobal.Orchards);
    ReleasingOrchards = false;
}

bool SaveGameOrchards(QE_FileIO* file)
{
    return SaveOrchardsToSaveFileBin(&GameGlobal.Orchards, file);
}

bool LoadGameOrchards(QE_FileIO* file, int32_t version)
{
    // The table is filled again before reading, so that the loaded orchards meet the current
    // carriage list and the build cost of the templates loaded now.
    InstallOrchardServices();
    return LoadOrchardFromSaveFileBin(&GameGlobal.Orchards, file, version);
}

void ResolveGameOrchardsAfterLoad(int32_t version)
{
    ResolveOrchardsAfterLoad(&GameGlobal.Orchards, version);
}

// Compares pointers against each orchard's worker list and returns the first orchard that holds
// the villager, or null when none does. The lists are the source here, not a field of the
// villager, so the answer is only as current as they are.
QEActor* FindOrchardWorkplace(CMVOrvaneHuman* villager)
{
    for (uint32_t i = 0; i < GameGlobal.Orchards.ElementNum(); i++) {
        CMVOrvaneOrchard* o = GameGlobal.Orchards[i];
        for (uint32_t k = 0; k < o->Workers.ElementNum(); k++) {
            if (o->Workers[k] == villager) {
                return o;
            }
        }
    }
    return nullptr;
}

void CreateGameOrchard(const qeFloat3& centre, int32_t width, int32_t depth)
{
    InstallOrchardServices();
    AddNewCityOrchard(&GameGlobal.Orchards, centre, width, depth, false);
}

void UpdateGameOrchardAssemblies()
{
    // The pass counts in a local variable and stores the total once at the end.
    // VisibleOrchardsThisFrame therefore gives the previous total while a pass is running, not a
    // half-finished count.
    int32_t visible = 0;
    for (uint32_t i = 0; i < GameGlobal.Orchards.ElementNum(); i++) {
        CMVOrvaneOrchard* o = GameGlobal.Orchards[i];
        if (!o->RemovalFlag) {
            UpdateOrchardAssemblies(o, &visible);
        }
    }
    VisibleOrchards = visible;
}

int32_t VisibleOrchardsThisFrame() { return VisibleOrchards; }
