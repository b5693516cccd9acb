// The game's side of the animal pens: what the pens and their animals read of the running
// game, their prototypes, their updates in the player's and the game's step, their release
// with the city, and their save block.
#include "QDL2_PenServices.h"
#include "QDL2_MinimapStamps.h"
#include "QDL2_PendingServices.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_FieldSiteServices.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_WorkerDistribution.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ResearchEffects.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_StockServices.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Dunmarrow3Stats.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstdlib>

// Shared with the pen's panel. Its entries are set by InstallAnimalPenServices, by way of
// InstallPenPanelServices, so that has to run before the panel calls through it.
PenPanelServices PenPanelServicesTable;

namespace {

// The same value as ORCHARD_TILE_FLAG, so the flag alone does not tell a pen's footprint from an
// orchard's.
const int32_t PEN_TILE_FLAG = 4;
bool ReleasingPens = false;                    // the game's release: the world went first

float FrameStep() { return QEngine ? QEngine->GameDelta : 0.0f; }
float DayLength() { return GetDayLength(&GameGlobal.GameCalendar); }
int32_t GameMode() { return GameGlobal.NewGameMode; }
int32_t YearsElapsed() { return GameGlobal.GameCalendar.HistoryYear; }

void MarkFootprint(CMVOrvaneAnimalPen* pen, int32_t value) { MarkFieldFootprint(pen, PEN_TILE_FLAG, value); }

// The pen's footprint is updated without the bridge handling that a farm field asks for.
void QueueNavigation(CMVOrvaneAnimalPen* pen, bool removal) { QueueFieldNavigation(pen, removal, 0); }

void ClearNature(CMVOrvaneAnimalPen* pen) { ClearFieldNature(pen); }

void PestNotification(bool anyPest)
{
    // Looked up once, on the first call, and kept from then on, so base table 70 has to be loaded
    // by that time.
    static const int32_t row = GetFieldId(70, L"pestRanch");
    ShowFieldPestNotification(row, anyPest);
}

bool AchievementUnlocked(int32_t id) { return IsAchievementUnlocked(id); }
void UnlockAchievement(int32_t id) { UnlockAchievementIfNew(AchievementThresholds, id); }

bool IsSelected(const CMVOrvaneAnimalPen* pen) { return GameGlobal.Player.SelectedAnimalPen == pen; }
// Highlight off, the hide of panel 21 queued and the selection cleared.
void ClosePenPanel(CMVOrvaneAnimalPen*) { GameGlobal.Player.SelectAnimalPen(nullptr); }

// A staffed farm centre whose effect radius reaches the pen.
bool FarmCentreReaches(const CMVOrvaneAnimalPen* pen)
{
    const CRefContainer<CMVOrvaneProductionBuilding>& centres = GameGlobal.Player.FarmCenters;
    for (uint32_t i = 0; i < centres.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = centres[i];
        if (b && b->Workers.ElementNum() > 0 && b->Radius > DistanceFloat3(b->Position, pen->Position)) {
            return true;
        }
    }
    return false;
}



bool SphereInView(const qeFloat3& centre, float radius)
{
    // While the assembly frame has no camera frustum, everything counts as in view, so nothing is
    // culled by mistake. BoxInView follows the same rule.
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    return !frustum || IsSphereInFrustum(*frustum, centre, radius);
}
bool BoxInView(const qeFloat3& position, const AABB& box)
{
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    return !frustum || IsBoxInFrustum(*frustum, position, box);
}

// The index is not checked here: it has to lie between 0 and UnlockedAnimalCount() - 1, so with
// three unlocked animals 0, 1 and 2 are valid. The text belongs to the entry in the player's list
// and lasts no longer than that entry.
const wChar* UnlockedAnimal(int32_t index) { return GameGlobal.Player.UnlockedCattle[(uint32_t)index]->Text; }

void InstallPenPanelServices()
{
    PenPanelServices& p = PenPanelServicesTable;
    p = PenPanelServices();
    // These lambdas capture nothing and look at GameGlobal on each call, so the panel sees the
    // present selection, coins and job setting without a new install.
    p.SelectedPen = [] { return GameGlobal.Player.SelectedAnimalPen; };
    p.ClearSelection = [] { GameGlobal.Player.SelectAnimalPen(nullptr); };
    p.ProfessionTarget = ProfessionTarget;
    p.JobPlaces = ProfessionJobPlaces;
    p.AutomaticJobs = [] { return GameGlobal.Saved.AutomaticJobs != 0; };
    p.WorkersChanged = FieldWorkersChanged;
    p.Coins = [] { return GetCoinNo(&GameGlobal.Player); };
    p.PayCoins = [](int32_t amount) { DecCoinNo(&GameGlobal.Player, amount); };
    p.UnlockedAnimalCount = [] { return (int32_t)GameGlobal.Player.UnlockedCattle.ElementNum(); };
    p.UnlockedAnimal = UnlockedAnimal;
    p.GiveProfession = GiveProfessionToAFreeAdult;
    p.TakeProfessionWorker = TakeProfessionWorkerOffHisWork;
    // Adds the animal and nothing more: no coins are taken here. The price goes through PayCoins
    // as a separate call, and a caller has to make both. The new animal takes its kind from the
    // pen's AnimalSort and is tied to that pen.
    p.BuyAnimal = [](CMVOrvaneAnimalPen* pen, const qeFloat3& position, float age) {
        AddDomesticAnimal(&GameGlobal.DomesticAnimals, pen->AnimalSort, position, qeFloat3(0.0f, 0.0f, 0.0f), age, 0, pen);
    };
    p.FarmCentreReaches = FarmCentreReaches;
}

} // namespace

void InstallAnimalPenServices()
{
    AnimalPenServices& s = AnimalPenServicesTable;
    // Both model pointers are read before the table is reset and put back after it.
    // LoadGameAnimalPens and CreateGameAnimalPen install again during a game, and without this
    // step the loaded base field and fence would be lost to the pens and to
    // GameAnimalPenFencePreview.
    QE_Assembly* base = s.BaseField;           // kept across installs: one per game state
    QE_Assembly* fence = s.FencePrototype;
    s = AnimalPenServices();
    s.BaseField = base;
    s.FencePrototype = fence;
    s.Stock = &GameGlobal.Player.Resources;
    s.Calendar = &GameGlobal.GameCalendar;
    s.Pens = &GameGlobal.AnimalPens;
    s.Villagers = &GameGlobal.Villagers.Humans;
    s.Buildings = &GameGlobal.Buildings;
    s.Farms = &GameGlobal.FarmFields;
    s.Piles = &GameGlobal.ResourcePiles;
    s.PenAnimals = &GameGlobal.PenAnimalTemplates;
    s.Animals = &GameGlobal.DomesticAnimals;
    s.BonusRecompute = &GameGlobal.BonusRecomputeTypes;
    const CContainer<FieldBuildingTemplate>& pens = GameGlobal.AnimalPenTemplates;
    // Points into the first pen template, or is null when no template is loaded. Installing again
    // after the templates change brings the pointer up to date.
    s.BuildCostPerTile = pens.ElementNum() > 0 ? &pens[0]->BuildCostPerTile : nullptr;
    s.FrameStep = FrameStep;
    s.GameMode = GameMode;
    s.YearsElapsed = YearsElapsed;
    s.MarkFootprint = MarkFootprint;
    s.QueueNavigation = QueueNavigation;
    s.ClearNature = ClearNature;
    s.IsSelected = IsSelected;
    s.ClosePenPanel = ClosePenPanel;
    s.PestNotification = PestNotification;
    s.AchievementUnlocked = AchievementUnlocked;
    s.UnlockAchievement = UnlockAchievement;
    s.FarmCentreReaches = FarmCentreReaches;
    s.RemoveObject = QueueObjectRemoval;
    s.ProfessionLeft = FieldProfessionLeft;
    s.WorkerLeftField = FieldWorkerLeft;
    s.WorkersChanged = FieldWorkersChanged;
    s.IsSelectedVillager = IsFieldVillagerSelected;
    s.FindAnimalCutscene = FindAnimalCutscene;
    s.AddCutscenePlace = AddAnimalCutscenePlace;
    s.RemoveCutscenePlace = RemoveAnimalCutscenePlace;
    s.WorldReleased = [] { return ReleasingPens; };
    // The pen's entry has one output fewer than GetDoneResearchRule, so the lambda passes null for
    // the argument that pens do not ask for. The orchard table takes the function directly.
    s.ResearchBonus = [](int32_t entry, float* radius, float* value, int32_t* kind) {
        return GetDoneResearchRule(entry, nullptr, radius, value, kind);
    };
    s.PaintMinimap = PaintPenMinimap;
    s.CountVisibleObject = CountVisibleObject;

    InstallPenPanelServices();

    DomesticAnimalServices& a = DomesticAnimalServicesTable;
    // Nothing is carried over here, unlike the pen table above: whatever is not set below goes
    // back to its default at each install.
    a = DomesticAnimalServices();
    a.FrameStep = FrameStep;
    a.DayLength = DayLength;
    a.SphereInView = SphereInView;
    a.BoxInView = BoxInView;
    a.AnimalUpdated = CountUpdatedAnimal;
}

void InitAnimalPenModels()
{
    // The services come first, so the pen table is already filled when the models are loaded.
    // Later installs keep the model pointers, so the models need not be loaded again.
    InstallAnimalPenServices();
    LoadAnimalPenModels();
}

void ReleaseGameAnimalPenModels() { ReleaseAnimalPenModels(); }

void LoadDomesticAnimalModels() { PreloadDomesticAnimalModels(&GameGlobal.DomesticAnimals); }
void ReleaseDomesticAnimalPrototypes() { ReleaseDomesticAnimalModels(&GameGlobal.DomesticAnimals); }

// Adds an entry without looking for an existing one: appending the same name twice gives two
// entries and raises UnlockedAnimalCount by two. A null name still adds an entry, with empty text.
// The name is passed as an argument to a fixed format, so a percent sign in it is not read as a
// format code.
void AppendPenAnimal(const wChar* name)
{
    RecordName* entry = GameGlobal.Player.UnlockedCattle.AddNew();
    FormatString(entry->Text, RECORD_NAME_LENGTH, L"%s", name ? name : L"");
}

bool UnlockPenAnimal(const wChar* key)
{
    // A null or empty key is logged and refused before the list is touched. Any other key gives
    // true, even if it was already unlocked, so the result says nothing about whether the animal
    // is new; IsPenAnimalUnlocked answers that.
    if (!key || !key[0]) {
        LogMessage(L"Error! UnlockPenAnimal: no animal key");
        return false;
    }
    AppendPenAnimal(key);
    return true;
}

bool IsPenAnimalUnlocked(const wChar* key)
{
    // The test of key in the loop condition ends the loop at once for null, so wcscmp never
    // receives it and the answer is false. The comparison is exact, so upper and lower case count
    // as different.
    for (uint32_t i = 0; key && i < GameGlobal.Player.UnlockedCattle.ElementNum(); i++) {
        if (wcscmp(GameGlobal.Player.UnlockedCattle[i]->Text, key) == 0) {
            return true;
        }
    }
    return false;
}

void UpdateGameAnimalPens() { UpdateCityAnimalPens(&GameGlobal.AnimalPens); }

void UpdateGameDomesticAnimals() { UpdateDomesticAnimals(&GameGlobal.DomesticAnimals); }

void ReleaseGameAnimalPens()
{
    // The flag covers the pens alone and is down again before the animals are released. The pens
    // go first, and the animal list that their services point to still holds its animals while
    // they do.
    ReleasingPens = true;
    ReleaseAllCityAnimalPens(&GameGlobal.AnimalPens);
    ReleasingPens = false;
    ReleaseAllDomesticAnimals(&GameGlobal.DomesticAnimals);
}

bool SaveGameAnimalPens(QE_FileIO* file)
{
    return SaveAnimalPensToSaveFileBin(&GameGlobal.AnimalPens, file);
}

bool LoadGameAnimalPens(QE_FileIO* file, int32_t version)
{
    // Fills the table before reading, so that loaded pens find the current lists and build cost;
    // the models already loaded are kept.
    InstallAnimalPenServices();
    return LoadAnimalPensFromSaveFileBin(&GameGlobal.AnimalPens, file, version);
}

void ResetGameAnimalPensAfterLoad()
{
    ResetAnimalPensAfterLoad(&GameGlobal.AnimalPens);
}

// Returns the first pen whose worker list holds this very villager, or null if none does.
QEActor* FindPenWorkplace(CMVOrvaneHuman* villager)
{
    for (uint32_t i = 0; i < GameGlobal.AnimalPens.ElementNum(); i++) {
        CMVOrvaneAnimalPen* pen = GameGlobal.AnimalPens[i];
        for (uint32_t k = 0; k < pen->Workers.ElementNum(); k++) {
            if (pen->Workers[k] == villager) {
                return pen;
            }
        }
    }
    return nullptr;
}

void CreateGameAnimalPen(const qeFloat3& centre, int32_t width, int32_t depth)
{
    InstallAnimalPenServices();
    AddAnimalPen(&GameGlobal.AnimalPens, centre, width, depth, 0);
}

QE_Assembly* GameAnimalPenFencePreview()
{
    // Hands out the prototype itself, not a copy. It stays with the pen services, so a caller may
    // show it but must not free it.
    return AnimalPenServicesTable.FencePrototype;
}
