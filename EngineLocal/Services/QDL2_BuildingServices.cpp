/*
 * Gives the buildings' own code its way into the game: small functions read or change GameGlobal,
 * and InstallBuildingServices hangs them on the service tables for buildings, their ticks and
 * walls. The same code also makes buildings, changes one kind into another and releases them. A
 * new building goes through AddNewProductionBuilding, which puts it in GameGlobal.Buildings and
 * the city's lists; a change of kind uses that path too, then moves workers and residents over and
 * queues the old building for removal. The tables must be installed before building code calls
 * through them.
 */
#include "QDL2_BuildingServices.h"
#include "QDL2_MinimapStamps.h"
#include "QDL2_WorkerDistribution.h"
#include "QDL2_BuildingPlacement.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_Quests.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Fences.h"
#include "Morvane_GlobalBonuses.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_Requirements.h"
#include "QDL2_ResearchEffects.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStorage.h"
#include "Morvane_CityCoins.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_Player.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "Morvane_TradingList.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Fences.h"
#include "Morvane_FenceTemplates.h"
#include "QDL2_StockServices.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "Dunmarrow3Stats.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"

#include <cmath>
#include <cwchar>

namespace {

// True only while ReleaseCityBuildings runs its loop; building code reads it through the tick
// table's WorldReleased entry.
bool ReleasingCity = false;                    // the game's release: the world went first

float DayLength()
{
    return GetDayLength(&GameGlobal.GameCalendar);
}

// A finished building meets its template's requirement in the city's list.
void MeetRequirement(const wChar* name) { EnableRequirementInList(name); }

// A finished building of the campaign completes the quest that asks for its kind.
void CompleteQuestOfTheBuilding(const wChar* kindKey) { CompleteQuestOfBuilding(&GameGlobal.Quests, kindKey); }

// Without an engine the step is 0, so whatever is scaled by it stands still.
float FrameStep()
{
    return QEngine ? QEngine->GameDelta : 0.0f;
}

int32_t GameMode()
{
    return GameGlobal.NewGameMode;
}

float SnowCover()
{
    return GameGlobal.Player.Weather.SnowFactor;
}

void RecountStorage()
{
    RecalculateInventorySpace(&GameGlobal.Player);
}

void QueueRemoval(CMVOrvaneProductionBuilding* building)
{
    GameGlobal.World.RemoveObject(building, 0.0f);
}

void RaiseNamedNotification(const wChar* name)
{
    // The name is looked up in column 1 of the table to get the notification's row. A name that is
    // not there gives a negative row and nothing is shown.
    const int32_t row = GetFieldIdByColumn(70, 1, name);   // rare: a house collapses
    if (row >= 0) {
        AddHUDNotification(row, 0, 0);
    }
}

// The null test matters when nothing is selected: a null building would otherwise equal the null
// selection and count as selected.
bool IsSelected(const CMVOrvaneProductionBuilding* building)
{
    return building && building == GameGlobal.Player.SelectedBuilding;
}

bool AchievementUnlocked(int32_t id)
{
    return IsAchievementUnlocked(id);
}

void UnlockBuildingAchievement(int32_t id)
{
    UnlockAchievementIfNew(AchievementThresholds, id);
}

// The buildings' values of the gameplay rules the game read at its start; a name the rules
// do not hold keeps the caller's fallback.
float GameplayValue(const wChar* name, float fallback)
{
    const GameplayRules& rules = GameGlobal.Player.Rules;
    // Must stay ahead of the comparisons, since wcscmp may not be given a null string.
    if (!name) {
        return fallback;
    }
    if (wcscmp(name, L"CoalAdvantage") == 0) {
        return rules.CoalAdvantage;
    }
    if (wcscmp(name, L"ForesterPauseTime") == 0) {
        return rules.ForesterPauseTime;
    }
    if (wcscmp(name, L"GatherersShelterProduct") == 0) {
        return rules.GatherersShelterProduct;
    }
    return fallback;
}

float ListPrice(int32_t kind)
{
    return GetTradingListValue(&TradingList, kind);
}

// A finished house asks the city to seat its homeless and its families in the same update.
void RaiseHousingRecount()
{
    // Only a flag is raised here, so several houses finished in one update ask for the same
    // recount once.
    GameGlobal.Player.RehouseRequested = 1;
}

// The selection and every special list of the city let go of a building leaving the world.
void ForgetBuilding(CMVOrvaneProductionBuilding* building)
{
    // The selection goes through SelectBuilding rather than a plain assignment, and it goes first,
    // while the building is still in the city's lists.
    if (GameGlobal.Player.SelectedBuilding == building) {
        GameGlobal.Player.SelectBuilding(nullptr);
    }
    CMVPlayer& p = GameGlobal.Player;
    for (CContainer<CMVOrvaneProductionBuilding>* list : std::initializer_list<CContainer<CMVOrvaneProductionBuilding>*>{
             &p.Houses, &p.ProductionBuilding, &p.GethererFood, &p.Row13Buildings, &p.Row51Buildings, &p.IrrigationWells,
           &p.ClothesShops, &p.FarmCenters, &GameGlobal.AssemblyRefreshBuildings }) {
        // Runs from the end so that a deletion moves only entries already looked at. It does not
        // stop at the first match, so a building entered twice in a list is taken out twice.
        for (int32_t i = (int32_t)list->ElementNum() - 1; i >= 0; i--) {
            if ((*list)[(uint32_t)i] == building) {
                list->DeletePointerOrder((uint32_t)i);
            }
        }
    }
    // A wall leaves the wall list by its actor id; a wall the list does not hold is reported.
    if (building->Fence) {
        // Stays -1 until a match is found and also ends the search, so at most one entry goes in
        // this pass.
        int32_t found = -1;
        for (uint32_t i = 0; i < p.FencedBuildings.ElementNum() && found < 0; i++) {
            if (IsSameActor(p.FencedBuildings[i]->Building, building)) {
                found = (int32_t)i;
            }
        }
        if (found < 0) {
            LogMessage(L"Error!!! CContainer DeleteElement element:%d, MaxElement:%d, type: <%s>", found,
                       (int)p.FencedBuildings.ElementNum(), L"FencedBuilding");
        } else {
            p.FencedBuildings.DeleteElementOrder((uint32_t)found);
        }
    }
    // Whatever else still names the building would name a deleted one.
    for (int32_t i = (int32_t)p.FencedBuildings.ElementNum() - 1; i >= 0; i--) {
        // Compares by pointer where the pass above went by actor id, and runs even for a building
        // whose Fence is null. It has to come second: run first, it would remove the wall's entry
        // and the pass above would report a wall missing.
        if (p.FencedBuildings[(uint32_t)i]->Building == building) {
            p.FencedBuildings.DeleteElementOrder((uint32_t)i);
        }
    }
}

int32_t PlantingPlaceSort(const qeFloat3& point)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // With no terrain the chunk is null and the search is still made, from the point alone.
    TerrainChunk* chunk = terrain ? terrain->GetTerrainChunk(terrain->GetChunkAtPosition(point), 120) : nullptr;
    return FindTreePlantingSort(&CityTrees, point, chunk);
}

const Frustum* ViewFrustum()
{
    return AssemblyFrame.CameraFrustum;
}

qeFloat3 EyePosition()
{
    return EyePositionGlobal;
}

void SetTownHallLevel(int32_t level)
{
    GameGlobal.Player.TownHallLevel = level;
}

} // namespace

// Tells whether the city has a building of the type whose state lies between the two bounds, both
// included. Type and state alone decide: passing the same state as minimum and maximum asks for
// exactly that state, and a minimum above the maximum finds nothing. The search ends at the first
// match.
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState)
{
    if (templateNumber < 0) {
        return false;
    }
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (b && b->BuildingType == templateNumber && b->BuildingState >= minimumState &&
            b->BuildingState <= maximumState) {
            return true;
        }
    }
    return false;
}

void SetBuildingWinterLook(CMVOrvaneProductionBuilding* building, bool winter)
{
    // Buildings without a winter model are left as they are.
    if (building && building->WinterAssembly) {
        building->WinterAssembly->ShowAssembly(winter, 2);
    }
}

// Fills the service tables with functions and with pointers into GameGlobal. Each table is first
// replaced by a fresh one, so an entry set elsewhere before this call is lost and has to be set
// after it.
void InstallBuildingServices()
{

    BuildingServicesTable = BuildingServices();
    BuildingServicesTable.DayLength = DayLength;
    BuildingServicesTable.SetupFromTemplate = SetupBuildingFromTemplate;
    BuildingServicesTable.DistributeWorkers = [] { DistributeWorkers(&GameGlobal.Player); };
    BuildingServicesTable.ProfessionHeadcount = ProfessionTarget;
    BuildingServicesTable.ProfessionJobPlaces = ProfessionJobPlaces;
    BuildingServicesTable.LowerProfessionJobPlaces = [](int32_t profession) {
        CMVPlayer& p = GameGlobal.Player;
        // The profession must be a row within the quota count, and a quota already at 0 stays
        // there: 2 places go to 1, then 0, and further calls change nothing.
        if (profession >= 0 && profession < p.ProfessionQuotaCount && p.ProfessionQuota[profession] > 0) {
            p.ProfessionQuota[profession]--;
        }
    };
    BuildingServicesTable.ProfessionsChanged = [] { GameGlobal.Player.ProfessionsChanged = 1; };
    BuildingServicesTable.EnableRequirementInList = MeetRequirement;
    BuildingServicesTable.SetTownHallLevel = SetTownHallLevel;
    BuildingServicesTable.AppendResearchedProductionLines = AppendResearchedProductionLines;
    BuildingServicesTable.SoundPointGroup = [](const wChar* name) { return GameGlobal.World.GetPointGroupByKeyName(name); };
    BuildingServicesTable.SetBellPosition = [](const qeFloat3& position) {
        SetChurchBellPosition(&GameGlobal.Player, position);
    };
    BuildingServicesTable.ReportTutorialObjective = [](int32_t objective) { CompleteTutorialStepIfCurrent(objective); };

    BuildingTickServicesTable = BuildingTickServices();
    // A reference to the global table, taken after its reset, so the assignments below land in the
    // table the buildings read and not in a copy.
    BuildingTickServices& tick = BuildingTickServicesTable;
    // These entries are addresses of GameGlobal's own members, so the buildings see later changes
    // to the stock, calendar and lists without a new installation.
    tick.Stock = &GameGlobal.Player.Resources;
    tick.Player = &GameGlobal.Player;
    tick.Calendar = &GameGlobal.GameCalendar;
    tick.Buildings = &GameGlobal.Buildings;
    tick.Villagers = &GameGlobal.Villagers.Humans;
    tick.DrawnBuildings = &GameGlobal.AssemblyRefreshBuildings;
    tick.FrameStep = FrameStep;
    tick.GameMode = GameMode;
    tick.Difficulty = [] { return GameGlobal.StartSettings.Difficulty; };
    tick.SnowCover = SnowCover;
    tick.TownBanner = [] { return GameGlobal.Saved.MapPreset; };
    tick.GameplayValue = GameplayValue;
    tick.ListPrice = ListPrice;
    tick.RaiseHousingRecount = RaiseHousingRecount;
    tick.LogWeekTaxes = [] { return GameGlobal.LogWeekTaxes != 0; };
    tick.WeekTaxes = &GameGlobal.WeekTaxTotal;
    tick.RecountStorage = RecountStorage;
    tick.QueueRemoval = QueueRemoval;
    tick.RaiseNotification = RaiseNamedNotification;
    tick.IsSelected = IsSelected;
    tick.AchievementUnlocked = AchievementUnlocked;
    tick.UnlockAchievement = UnlockBuildingAchievement;
    tick.ViewFrustum = ViewFrustum;
    tick.EyePosition = EyePosition;
    tick.ForgetBuilding = ForgetBuilding;
    tick.GlobalBonus = [](const wChar* name) {
        const int32_t index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, name);
        // A bonus name that is not found has a negative index and counts as 0, so a caller adding
        // the bonus needs no test of its own.
        return index >= 0 ? GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses, index) : 0.0f;
    };
    tick.WorldReleased = [] { return ReleasingCity; };
    tick.PlantingPlaceSort = PlantingPlaceSort;
    tick.AddToStat = [](int32_t stat, int32_t amount) {
        // In the mode without statistics the amount is dropped, the same rule the villagers'
        // counters follow.
        if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
            AddToStat(GetGameStats(), stat, amount);
        }
    };
    FenceServicesTable = FenceServices();
    FenceServicesTable.WallBuildings = &GameGlobal.Player.FencedBuildings;
    FenceServicesTable.Templates = &GameGlobal.FenceTemplates;
    FenceServicesTable.RemoveBuilding = QueueRemoval;
    // The part of a cut wall beyond the gap: a wall of its own, placed and paid as any new one.
    FenceServicesTable.AddWall = [](int32_t type, const qeFloat3& position, const qeFloat3& end,
                                    const qeFloat3& direction) {
        // A wall gets no rotation of its own: its lie is given by the end position and direction
        // handed on below. Level 0 makes it start in state 0, as a site still to be built.
        qeMatrix identity;
        MakeIdentityMatrix(identity);
        return AddNewProductionBuilding(&GameGlobal.Player, type, position, identity, 0, true, end, direction, -1);
    };
    BuildingServicesExtraTable = BuildingServicesExtra();
    BuildingServicesExtraTable.Mediterranean = [] { return wcscmp(GameGlobal.MapClimate, L"Mediterranean") == 0; };
    BuildingServicesExtraTable.Researched = IsResearchDone;
    BuildingServicesExtraTable.PlacingMarker = [](qeFloat3* position, int32_t* type, int32_t* quarters) {
        // The placement call wants somewhere to put a radius, which nobody here uses. When no
        // building is being placed the function returns false before type and quarters are
        // written, so the caller may read them only after true.
        float radius = 0.0f;
        if (!GetAddingBuildingPlacement(position, &radius)) {
            return false;
        }
        *type = GameGlobal.Player.AddingTemplateIndex;
        *quarters = GameGlobal.Player.AddingRotation;
        return true;
    };
    tick.BonusRecompute = &GameGlobal.BonusRecomputeTypes;
    tick.CompleteObjective = CompleteQuestOfTheBuilding;
    BuildingServicesTable.PaintMinimap = PaintBuildingMinimap;
}

void ReleaseCityBuildings()
{
    // Raised before the first release and lowered after the last, so that building code asking
    // WorldReleased gets true throughout the loop, and false again once a new city is played.
    ReleasingCity = true;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        if (GameGlobal.Buildings[i]) {
            ReleaseCityProductionBuilding(GameGlobal.Buildings[i]);
        }
    }
    ReleasingCity = false;
    GameGlobal.BonusRecomputeTypes.DeleteAllPointers();
}

void LoadBuildingModelsWhenMissing(ProductionBuildingTemplateList* list, int32_t type)
{
    CProductionBuildingTemplate* t = list ? list->TemplateAt(type) : nullptr;
    // A template already marked as loaded is left alone, which lets this be called before every
    // creation. A missing list or a type without a template does nothing.
    if (t && !t->ModelsLoaded) {
        LoadModelForProductionBuildingTemplate(t);
    }
}

void DeleteBuildingDisplayObjects(CMVOrvaneProductionBuilding* building)
{
    if (building) {
        building->CommuteLines.DeleteAllPointers();
    }
}

bool ProductionBuildingTemplateLoaded(int row)
{
    const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(row);
    return t && t->ModelsLoaded;
}

// Takes the first building in the list as the town centre, so the answer depends on the list's
// order being kept. With no buildings it returns false and leaves x and y unwritten. The casts cut
// off the fraction toward zero: a position of 57.9 gives 57.
bool GetTownCentreGridPosition(int32_t* x, int32_t* y)
{
    if (GameGlobal.Buildings.ElementNum() == 0) {
        return false;
    }
    const CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings[0];
    *x = (int32_t)hall->Position.x;
    *y = (int32_t)hall->Position.z;
    return true;
}

/*
================
AddNewProductionBuilding

A level above 0 places the building at that stage, already under construction (state 7).
With payCost the template's coins are taken from the city at once; its goods are brought
to the site by the carriers.
================
*/
CMVOrvaneProductionBuilding* AddNewProductionBuilding(CMVPlayer* city, int32_t type, const qeFloat3& position,
                                                      const qeMatrix& rotation, int32_t level, bool payCost,
                                                      const qeFloat3& endPosition, const qeFloat3& direction,
                                                      int32_t variant)
{
    // Valid types run from 0 to the row count less one. The refusal comes before anything is
    // created or paid, so a null return leaves the city unchanged.
    if (type < 0 || type >= GetBaseRowCount(BUILDING_KIND_TABLE)) {
        LogMessage(L"Error! AddNewProductionBuilding kind %d outside the building table", type);
        return nullptr;
    }
    // Comes before the creation so that the template's models are at hand when the building is
    // made from it.
    LoadBuildingModelsWhenMissing(BuildingTemplateList, type);
    CMVOrvaneProductionBuilding* building = new CMVOrvaneProductionBuilding;
    // The building joins the city's main list before it is set up, so code run by the set-up
    // already finds it there. In an empty city it becomes the first entry, the one read as the
    // town centre.
    GameGlobal.Buildings.Add(building);
    // The last argument is the starting state: level 0 gives state 0, while level 3, as used for a
    // change of kind, gives state 7.
    CreateCityProductionBuilding(building, type, position, rotation, level, true, endPosition, direction, variant,
                                 level > 0 ? 7 : 0);
    FileBuildingInCityLists(city, building);
    // The coin cost is taken at once, also when it is 0; the caller has checked the purse.
    if (payCost) {
        // A building without a template is charged 0 coins.
        DecCoinNo(city, building->Template ? GetBuildCostCoins(building->Template) : 0);
    }
    if (city) {
        // Recounted after the building is filed in the city's lists, so that the new maximum can
        // take it into account.
        RecalculateInfluencePointMax(city);
    }
    GameGlobal.BuildingsChanged = 1;
    return building;
}

int32_t GetCityBuildingCount()
{
    return (int32_t)GameGlobal.Buildings.ElementNum();
}

QE_Assembly* GetCityBuildingAssembly(int32_t index)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. Null comes back for a bad index and also for a building that has no model, so callers
    // cannot tell the two apart.
    if (index < 0 || (uint32_t)index >= GameGlobal.Buildings.ElementNum() || !GameGlobal.Buildings[(uint32_t)index]) {
        return nullptr;
    }
    return GameGlobal.Buildings[(uint32_t)index]->Assembly;
}

void RecalculateInventorySpace(CMVPlayer* player)
{
    if (player) {
        // Counted afresh from the whole building list rather than adjusted by a difference, so
        // repeated calls do not add up.
        player->StorageCapacity = CountCityStorageCapacity(&GameGlobal.Buildings);
    }
}

// Only tests and changes nothing, so it can be asked as often as needed. The first obstacle found
// is the one returned, in the order no change offered, bad key, requirements, costs.
// CHANGE_INTO_DONE here means that the change may go ahead, not that it has happened.
ChangeIntoResult CanChangeBuildingInto(const CMVOrvaneProductionBuilding* building)
{
    // Has to stay first: the template is read right below without a null test.
    if (ChangeIntoRow(building) < 0) {
        return CHANGE_INTO_NONE;
    }
    const CProductionBuildingTemplate* t = building->Template;
    const int32_t row = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, t->ChangeIntoBuilding);
    if (row < 0) {
        return CHANGE_INTO_BAD_KEY;            // the change itself logs it when clicked
    }
    // With no template list there is nothing to check the requirements against, and this step is
    // passed over.
    if (BuildingTemplateList && !AreBuildingRequirementsFulfilled(BuildingTemplateList, t->ChangeIntoBuilding)) {
        return CHANGE_INTO_REQUIREMENTS;
    }
    // Tests the same stock from which ChangeBuildingInto later takes the costs; the two must stay
    // on one stock for the check to hold.
    if (!CostsAffordableWhole(t->ChangeIntoCost, &GameGlobal.Player.Resources)) {
        return CHANGE_INTO_COSTS;
    }
    return CHANGE_INTO_DONE;
}

/*
================
MoveHouseResidents

The residents move into the new house before the old one is queued for removal: the old
house's list is emptied, so its removal lets nobody go homeless, and each resident's housing
sentiment rises by 45 (kept within 0 to 100).
================
*/
void MoveHouseResidents(CMVOrvaneProductionBuilding* from, CMVOrvaneProductionBuilding* to)
{
    // A working copy, needed because the old house's list is emptied before the residents are
    // entered in the new one. Null entries are left behind.
    CContainer<CMVOrvaneHuman> residents{ 8, 4 };
    for (uint32_t i = 0; i < from->Inmates.ElementNum(); i++) {
        if (from->Inmates[i]) {
            residents.Add(from->Inmates[i]);
        }
    }
    from->Inmates.ClearPointers();
    // The saved ids go with the pointers, so the old house no longer names its residents in either
    // form.
    from->InmateIds.DeleteAllPointers();
    for (uint32_t i = 0; i < residents.ElementNum(); i++) {
        CMVOrvaneHuman* v = residents[i];
        // Entered in the new house's list first, then pointed at it, so that the list and the
        // resident's Home agree. HomeId is reset because it would still belong to the old house.
        AddHouseInmate(to, v, 0);
        v->Home = to;
        v->HomeId = -1;
        // A sentiment of 30 becomes 75; one of 80 becomes 125 and is brought back to 100 by the
        // clamp.
        v->SatisfactionIndex[9] += 45.0f;
        ClampSatisfactionIndex(v, 9);
    }
    // The copy only borrows the villagers, so it is emptied before it goes out of scope.
    residents.ClearPointers();
    to->InmatesChanged = 1;
}

/*
================
ChangeBuildingInto

The key, the requirements and the stock are checked before anything is taken, so a
refused change costs nothing.
================
*/
ChangeIntoResult ChangeBuildingInto(CMVPlayer* player, CMVOrvaneProductionBuilding* building,
                                    CMVOrvaneProductionBuilding** created)
{
    // Cleared before the first check, so that on each refusal the caller finds null rather than an
    // old pointer.
    if (created) {
        *created = nullptr;
    }
    const ChangeIntoResult can = CanChangeBuildingInto(building);
    if (can != CHANGE_INTO_DONE) {
        if (can == CHANGE_INTO_BAD_KEY) {
            LogMessage(L"Error! ChangeBuildingInto: <%s> is not a building kind; nothing was taken",
                       building->Template->ChangeIntoBuilding);
        }
        return can;
    }
    CProductionBuildingTemplate* t = building->Template;
    // Cannot be negative here: a key that is not in the table was already refused by the check
    // above.
    const int32_t row = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, t->ChangeIntoBuilding);
    qeMatrix rotation;
    MakeIdentityMatrix(rotation);
    // The new building takes the turn of the old one's model; without a model it stands unrotated.
    if (building->Assembly) {
        rotation = building->Assembly->RotationMatrix;
    }
    const qeFloat3 zero(0.0f, 0.0f, 0.0f);
    // No coins are taken by the creation, since the change has its own cost list, charged below.
    // The old building is still in place at this point, so for a while both are in the city's
    // list.
    CMVOrvaneProductionBuilding* n =
        AddNewProductionBuilding(player, row, building->Position, rotation, 3, false, zero, zero, -1);
    if (!n) {
        return CHANGE_INTO_BAD_KEY;            // logged by the creation; nothing was taken
    }
    // Charged only once the new building exists, so a failed creation leaves the stock untouched.
    ChargeCosts(t->ChangeIntoCost, &GameGlobal.Player.Resources);
    CContainer<CMVOrvaneHuman>& villagers = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        // Villagers whose current action names the old building drop it, pointer and id together,
        // or they would go on naming a building that is about to leave the world. This covers the
        // whole population, not just its workers.
        if (villagers[i] && villagers[i]->AIActionObject == building) {
            villagers[i]->AIActionObject = nullptr;
            villagers[i]->AIActionObjectId = -1;
        }
    }
    CarryBuildingOver(building, n);
    // The workers are copied out and the old list emptied before they are added to the new
    // building, so that no worker is listed in both at once.
    CContainer<CMVOrvaneHuman> workers{ 4, 4 };
    for (uint32_t i = 0; i < building->Workers.ElementNum(); i++) {
        workers.Add(building->Workers[i]);
    }
    building->Workers.ClearPointers();
    for (uint32_t i = 0; i < workers.ElementNum(); i++) {
        AddBuildingWorker(n, workers[i]);
    }
    workers.ClearPointers();
    MoveHouseResidents(building, n);
    if (building->IsHouse && building->FireAssembly && building->FireAssembly->IsShown()) {
        CreateFireAssembly(n);                 // a burning house goes on burning as its next kind
    }
    // Queued only after workers, residents and fire have been carried over, since those steps
    // still read the old building.
    QueueRemoval(building);                    // the world's queue sets the removed flag
    // Follows the move, so that the sentiments are worked out for the residents now in the new
    // building. A building that is not a house is included when it has inmates.
    if (n->IsHouse || n->Inmates.ElementNum() > 0) {
        UpdateInmateSentiments(n);
    }
    UpdateOccupiedState(n);
    if (created) {
        *created = n;
    }
    return CHANGE_INTO_DONE;
}
