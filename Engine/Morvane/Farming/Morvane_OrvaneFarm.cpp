/*
 * Carries a field from its placement through site clearing, material delivery and choice of crop
 * into a yearly round of cultivation, planting, growth, harvest and fallow. CreateCityFarm sets
 * the field up, and UpdateCityFarm handles the day, week and month changes before
 * UpdateCityFarmAILoop runs the handler of the current Stage, which decides when the next stage
 * begins. Handlers talk to villagers through their AI state: they send a worker off with a pending
 * state and wait until that state has become the current one. Stock, calendar, villager lists and
 * hooks come from FarmServicesTable, and missing hooks are passed over or replaced by a default.
 * ReleaseCityFarm must run before a farm is deleted, because other objects point at it.
 */
#include "Morvane_OrvaneFarm.h"
#include "Morvane_FieldHarvesters.h"
#include "Morvane_FieldSiteClearing.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cmath>

FarmServices FarmServicesTable;

namespace {

const int32_t TOOL_TABLE         = 57;
const int32_t RESOURCE_TABLE     = 34;
// Differs from the -1 of a failed look-up, so a failure is remembered and not looked up and logged
// again on each call.
const int32_t COIN_UNSET         = -2;
const float   FIELD_WALK_RADIUS  = 0.9f;   // arrival radius and speed of the walk over the field
const float   FIELD_WALK_SPEED   = 0.9f;
const int32_t FARM_PEST_ACHIEVEMENT = 53;

FarmServices& S() { return FarmServicesTable; }

int32_t Rand() { return S().Random ? S().Random() : rand(); }

// Rows looked up by key once per run; a failed look-up logs and stays -1.
int32_t CoinRow()
{
    static int32_t row = COIN_UNSET;
    if (row == COIN_UNSET) {
        row = GetFieldId(RESOURCE_TABLE, L"Coin");
    }
    return row;
}
int32_t ToolRow(bool sickle)
{
    static int32_t hoe = COIN_UNSET, cut = COIN_UNSET;
    int32_t& row = sickle ? cut : hoe;
    if (row == COIN_UNSET) {
        row = GetFieldId(TOOL_TABLE, sickle ? L"Sickle" : L"Hoe");
    }
    return row;
}

float DayLength() { return S().DayLength ? S().DayLength() : CALENDAR_DEFAULT_DAY_LENGTH; }
float FrameStep() { return S().FrameStep ? S().FrameStep() : 0.0f; }
int32_t Month() { return S().Calendar ? S().Calendar->Month : 0; }
int32_t Tiles(const CMVOrvaneFarm* f) { return f->SizeX * f->SizeZ; }

float CropColumn(int32_t sort, int32_t column) { return QueryFieldFloat(CROP_TABLE, sort, column); }

int32_t TemplateCount() { return S().Crops ? (int32_t)S().Crops->ElementNum() : 0; }

// The farm's crop template, or null with the stage's error line.
const CropTemplate* TemplateOrLog(const CMVOrvaneFarm* f, const wChar* line)
{
    const CropTemplate* t = CropTemplateAt(S().Crops, f->CropSort);
    if (!t && line) {
        LogMessage(line, f->CropSort, TemplateCount());
    }
    return t;
}

bool FirstProductIsDecorated(const CropTemplate* t)
{
    if (!t || t->ProductionPerTile.ElementNum() == 0) {
        return false;
    }
    const int32_t kind = t->ProductionPerTile[0]->ResourceId;
    return kind == 21 || kind == 25;
}

// Takes the pointer by reference and clears it, so a model freed in ReleaseCityFarm is passed over
// when the destructor comes to it.
void FreeModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

void SendToWork(CMVOrvaneFarm* f, CMVOrvaneHuman* v, int32_t reason, int32_t pending, const qeFloat3& target,
                bool sickle)
{
    // The old action object is dropped before the new state is set and the field is bound. The
    // pending state is what the stage handlers look for later. The path is cleared last, after the
    // destination has changed. A missing tool row sends the worker off without a tool.
    SetAIActionObject(v, nullptr, 0);
    SetAIState(v, EHMN_AIS_GoToWork, reason, false);
    SetAIActionObject(v, f, reason);
    v->SetAINextState(pending);
    v->InsideBuilding = 0;
    v->AIDestination = target;
    PlayHumanClip(v, L"Walk1");
    const int32_t tool = ToolRow(sickle);
    if (tool >= 0) {
        v->AddWorkerTool(tool);
    }
    v->ClearPath();
}

// The tool rule of a worker leaving a field.
void TakeToolAway(CMVOrvaneHuman* v)
{
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->RemoveWorkerTool();
}

// Ends the worker's task but leaves him in the farm's Workers list, so the same man can be called
// again for the harvest.
void EndWork(CMVOrvaneHuman* v, int32_t reason)
{
    SetAIActionObject(v, nullptr, 0);
    v->SetIdle(reason);
    v->RemoveWorkerTool();
}

template <typename T>
bool ListHolds(const CContainer<T>* list, const T* object)
{
    // Compares addresses and does not look into the object, so it may be asked about a tree or
    // stone that has already been deleted. A null list holds nothing.
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if ((*list)[i] == object) {
            return true;
        }
    }
    return false;
}

void DeleteAllCrops(CMVOrvaneFarm* f)
{
    for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
        ReleaseCropAssemblies(f->Crops[i]);
    }
    f->Crops.DeleteAllPointers();
}

void StartFallow(CMVOrvaneFarm* f)
{
    f->Stage = EFSTG_Fallow;
    // Column 9 counts days: 30 days of 100 seconds give 3000 seconds. The total is kept beside the
    // remainder because LieFallow works out its progress from both.
    f->FallowRemaining = f->FallowTotal = CropColumn(f->CropSort, 9) * DayLength();
}

// The 60-day timeout of a harvest without harvester: the season is lost.
void AbandonHarvest(CMVOrvaneFarm* f)
{
    StartFallow(f);
    DeleteAllCrops(f);
    // -1 means that no harvest is under way; WaitHarvesters reckons a new yield when it finds this
    // value.
    f->HarvestIndex = -1;
}

} // namespace

// The farm -------------------------------------------------------------------------------------

CMVOrvaneFarm::CMVOrvaneFarm()
{
    Kind = KIND_FARM;
}

CMVOrvaneFarm::~CMVOrvaneFarm()
{
    // Frees models and crops and nothing else. Workers, links, navigation and the carriage are
    // given back by ReleaseCityFarm.
    DeleteAllCrops(this);
    FreeModel(Decoration);
    FreeModel(Ornament);
    if (Assembly) {
        FreeModel(Assembly);
    }
}

void CMVOrvaneFarm::UpdateFarmAssembly()
{
    AssemblyRefreshCount++;
    UpdateCityFarmAssemblies(this);
}

void LoadBaseFieldAssembly()
{
    // Releases an earlier base first, so loading twice does not leave a model behind.
    // CreateCityFarm refuses to work until this model exists.
    ReleaseBaseFieldAssembly();
    QE_Assembly* base = new QE_Assembly;
    QE_Assembly::LoadModelEntity(base, L"Data\\Models\\Farms\\Fields\\BaseField\\BaseField.asb", true, 0);
    base->SetPosition(qeFloat3(2000.0f, 0.0f, 2000.0f));
    base->ShowAssembly(true, 2);
    S().BaseField = base;
}

void ReleaseBaseFieldAssembly()
{
    FreeModel(S().BaseField);
}

CMVOrvaneFarm* AddCityFarm(CContainer<CMVOrvaneFarm>* farms, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                           int32_t mode)
{
    CMVOrvaneFarm* farm = farms->Add(new CMVOrvaneFarm);
    CMVOrvaneFarm::CreateCityFarm(farm, position, sizeX, sizeZ, mode);
    return farm;
}

namespace {

// The ground model: a copy of the base field scaled to the footprint; the last two
// components of its material vector later carry the cultivation and the fallow.
void CreateGroundModel(CMVOrvaneFarm* f)
{
    QE_Assembly* ground = new QE_Assembly;
    QE_Assembly::CopyAssembly(ground, S().BaseField);
    ground->SetPosition(f->Position);
    ground->SetRotationMatrix(qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    ground->ShowAssembly(true, 2);
    // The scale is 0.05 per tile, so a field 20 tiles wide shows the base at scale 1 and one of 10
    // tiles at 0.5. The last two components start at 0, for ground neither cultivated nor fallow.
    if (ground->Meshes.ElementNum() > 0) {
        if (MeshInstance* in = GetMeshInstance((uint32_t)ground->Meshes[0]->MeshId)) {
            in->State.Scale[0] = (float)f->SizeX * 0.05f;
            in->State.Scale[1] = 0.05f;
            in->State.Scale[2] = (float)f->SizeZ * 0.05f;
            in->State.ShaderVectors[0][0] = (float)f->SizeX / 6.0f;
            in->State.ShaderVectors[0][1] = (float)f->SizeZ / 6.0f;
            in->State.ShaderVectors[0][2] = 0.0f;
            in->State.ShaderVectors[0][3] = 0.0f;
        }
    }
    QE_Assembly::UpdateAssembly(ground, 0.0f, true, nullptr);
    f->Assembly = ground;
}

// Placement: the trees and stones inside are ordered cleared, the forest plants, spots,
// foliage and lairs go, and the non-coin costs become delivery records.
void PrepareSite(CMVOrvaneFarm* f)
{
    if (S().MarkFootprint) {
        S().MarkFootprint(f, 1);
    }
    const float x = f->Position.x, y = f->Position.y, z = f->Position.z;
    const float x0 = x - (float)f->SizeX / 2.0f, x1 = x + (float)f->SizeX / 2.0f;
    const float z0 = z - (float)f->SizeZ / 2.0f, z1 = z + (float)f->SizeZ / 2.0f;
    // The corners are cut to whole numbers and then moved 1.5 inwards. For x = 50 and a SizeX of
    // 10 the edges 45 and 55 become 46.5 and 53.5.
    f->InnerCornerMin = qeFloat3((float)(int32_t)x0 + 1.5f, y, (float)(int32_t)z0 + 1.5f);
    f->InnerCornerMax = qeFloat3((float)(int32_t)x1 - 1.5f, y, (float)(int32_t)z1 - 1.5f);
    OrderFieldSiteCleared(f, x0, z0, x1, z1);
    if (S().ClearNature) {
        S().ClearNature(f);
    }
    for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
        const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
        // Coins were already taken from the stock in CreateCityFarm, so they must not become a
        // delivery as well.
        if (item->ResourceId == CoinRow()) {
            continue;
        }
        FarmBuildCost* cost = f->BuildCosts.AddNew();
        cost->ResourceKind = item->ResourceId;
        // The fraction is dropped: 30 tiles at 0.25 need 7 units, not 7.5.
        cost->Needed = (int32_t)((float)Tiles(f) * item->Amount);
        cost->Delivered = 0;
    }
    f->Stage = EFSTG_ClearingSite;
    f->WantedWorkers = f->MaxWorkers;
}

} // namespace

/*
================
CMVOrvaneFarm::CreateCityFarm

Mode 0 is a placement by the player (coins, site, achievements, bonuses, a new carriage);
mode 1 a farm read from a save game, whose carriage comes from the save for versions
above 138.
================
*/
void CMVOrvaneFarm::CreateCityFarm(CMVOrvaneFarm* f, const qeFloat3& position, int32_t sizeX, int32_t sizeZ, int32_t mode)
{
    CoinRow();
    // Leaves before size, position or coins are touched. AddCityFarm still returns the farm, which
    // then has no ground model.
    if (!S().BaseField) {
        LogMessage(L"Error! CreateCityFarm BaseFarmFieldAssembly = NULL");
        return;
    }
    f->SizeX = sizeX;
    f->SizeZ = sizeZ;
    if (mode == 0 && S().Stock) {
        for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
            const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
            // Only the coin cost is paid here; PrepareSite turns the other costs into goods that
            // villagers carry to the site.
            if (item->ResourceId == CoinRow()) {
                S().Stock->DecResource(item->ResourceId, (float)(sizeX * sizeZ) * item->Amount);
            }
        }
    }
    f->SetPosition(position);
    CreateGroundModel(f);
    f->FertilityShown = f->Fertility = GetFarmFertility(f);
    if (mode == 0) {
        PrepareSite(f);
    }
    // A placed farm queues its navigation change, and so does one read from a save of version 48
    // or lower.
    if (mode == 0 || S().SaveVersion <= 48) {
        if (S().QueueNavigation) {
            S().QueueNavigation(f, false);
        }
    }
    if (sizeX > 2 && sizeZ > 2 && S().PaintMinimap) {
        S().PaintMinimap(f);
    }
    f->Bounds = AABB(qeFloat3(0.0f, 0.7f, 0.0f), qeFloat3((float)sizeX / 2.0f, 0.7f, (float)sizeZ / 2.0f));
    // Half the diagonal of the footprint: a field of 6 by 8 has a radius of 5.
    f->Radius = std::sqrt((float)(sizeX * sizeX + sizeZ * sizeZ)) / 2.0f;
    // Newer saves bring their own carriage, so adding one below would give the farm a second.
    if (mode == 1 && S().SaveVersion > 138) {
        return;
    }
    if (mode == 0) {
        // When the farm was added through AddCityFarm to this same list it is already counted, so
        // the fifth farm is the one that meets the test.
        if (S().Farms && S().Farms->ElementNum() >= 5 && S().UnlockAchievement &&
            !(S().AchievementUnlocked && S().AchievementUnlocked(FARM_PEST_ACHIEVEMENT)) &&
            !(S().GameMode && S().GameMode() == 2)) {
            S().UnlockAchievement(FARM_PEST_ACHIEVEMENT);
        }
        if (S().ApplyResearchBonuses) {
            S().ApplyResearchBonuses(f);
        }
    }
    if (S().AddCarriage) {
        // The carriage stands at the middle of the high x edge, half a tile inside: a SizeX of 10
        // puts it 4.5 from the centre. The link back to the farm is what ReleaseCityFarm tests
        // before it gives the carriage up.
        f->Carriage = S().AddCarriage(f, position + qeFloat3((float)sizeX * 0.5f - 0.5f, 0.0f, 0.0f));
        if (f->Carriage) {
            f->Carriage->ParentFarmOrOrchard = f;
        }
    }
}

/*
================
ReleaseCityFarm

Gives back what the farm took: navigation, the panel's selection, its carriers and
workers (idle), the trees and stones it ordered, its tile flags and its neighbours'
bonus links; frees its models, crops and costs. Its piles stay in the world, owned by no one.
================
*/
// The field's piles stay in the world as plain piles: nothing that outlives the field may
// name it as owner (the save writer, the carriers and the rot pass all read the owner).
static void DisownFieldPiles(CMVOrvaneResources* stock, CContainer<CMVOrvaneResourceInWorld>* piles,
                             const QEActor* field)
{
    const auto disown = [field](CMVOrvaneResourceInWorld* pile) {
        if (pile && pile->Owner == field) {
            pile->Owner = nullptr;
            pile->OwnerBound = 0;
            pile->OwnerId = -1;
        }
    };
    // Both lists are walked because a pile may stand in either one. A pile found in both is
    // changed once, as its owner no longer matches the second time.
    for (uint32_t i = 0; stock && i < stock->ResourcesInWorld.ElementNum(); i++) {
        disown(stock->ResourcesInWorld[i]);
    }
    for (uint32_t i = 0; piles && i < piles->ElementNum(); i++) {
        disown((*piles)[i]);
    }
}

void ReleaseCityFarm(CMVOrvaneFarm* f)
{
    // When the world has been released the piles may already be gone, so they are not touched.
    if (!(S().WorldReleased && S().WorldReleased())) {
        DisownFieldPiles(S().Stock, S().Piles, f);
    }
    f->HarvestPiles.ClearPointers();
    if (S().WorldReleased && S().WorldReleased()) {
        // In this branch the lists of trees, stones, villagers and piles are just emptied, without
        // looking at their entries, since the world that held them is gone. The costs, links,
        // crops and models belong to the farm and are deleted.
        f->SitePiles.ClearPointers();
        f->Trees.ClearPointers();
        f->Stones.ClearPointers();
        f->Carriers.ClearPointers();
        f->Workers.ClearPointers();
        f->BuildCosts.DeleteAllPointers();
        FreeModel(f->Assembly);
        DeleteAllCrops(f);
        f->BuildingLinks.DeleteAllPointers();
        f->PenLinks.DeleteAllPointers();
        ReleaseFarmDecoration(f);
        ReleaseFarmOrnament(f);
        f->Carriage = nullptr;                 // the game's release takes every carriage
        return;
    }
    if (S().QueueNavigation) {
        S().QueueNavigation(f, true);
    }
    // The highlight has to come off and the panel has to close while the model still exists; it is
    // freed just below.
    if (S().IsSelected && S().IsSelected(f)) {
        if (f->Assembly) {
            SetAssemblyHighlight(f->Assembly, 0);
        }
        if (S().CloseFarmPanel) {
            S().CloseFarmPanel(f);
        }
    }
    FreeModel(f->Assembly);
    f->BuildCosts.DeleteAllPointers();
    ReleaseFieldSiteNature(f);
    f->SitePiles.ClearPointers();
    // Walked from the end, so that a carrier can leave the list without shifting those still to be
    // visited.
    for (int32_t i = (int32_t)f->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = f->Carriers[(uint32_t)i];
        RemoveFarmCarrier(f, v);
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(5);
        // A pile still in the carrier's hands was meant for this site and is released with it.
        if (v->AIAttachedObject && v->AIAttachedObject->Kind == KIND_RESOURCE_IN_WORLD && S().Stock) {
            ReleaseCityResourceInWorld(S().Stock, v->AIAttachedObject);
        }
    }
    while (f->Workers.ElementNum() > 0) {
        if (S().ProfessionLeft) {
            S().ProfessionLeft(FarmerProfessionRow());
        }
        // The wanted number falls with each dismissal. RemoveWorker is given no villager here, so
        // it chooses one itself and lowers AssignedWorkers.
        f->WantedWorkers--;
        const uint32_t before = f->Workers.ElementNum();
        CMVOrvaneFarm::RemoveWorker(f, nullptr);
        if (f->Workers.ElementNum() == before) {
            break;                             // no worker matched the removal rules
        }
    }
    f->Carriers.ClearPointers();
    f->Workers.ClearPointers();
    DeleteAllCrops(f);
    if (S().MarkFootprint) {
        S().MarkFootprint(f, 0);
    }
    // Catches villagers who name the farm as action object without standing in its lists. Left as
    // they are, they would point at a deleted farm.
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (v->AIActionObject == f) {
            SetAIActionObject(v, nullptr, 0);
            v->SetIdle(6);
        }
    }
    // Comes before the two link lists are deleted, while the farm can still say which neighbours
    // it was linked to.
    if (S().TakeBackLinks) {
        S().TakeBackLinks(f);
    }
    f->BuildingLinks.DeleteAllPointers();
    f->PenLinks.DeleteAllPointers();
    ReleaseFarmDecoration(f);
    ReleaseFarmOrnament(f);
    // The carriage is given up only if it still names this farm as its parent. Without a release
    // hook it stays and merely loses the link.
    if (f->Carriage && f->Carriage->ParentFarmOrOrchard == f) {
        if (S().ReleaseCarriage) {
            S().ReleaseCarriage(f->Carriage);
        } else {
            f->Carriage->ParentFarmOrOrchard = nullptr;
        }
    }
    f->Carriage = nullptr;
}

void ReleaseAllCityFarms(CContainer<CMVOrvaneFarm>* farms)
{
    // All farms are released before one is deleted, so a release that looks at neighbouring farms
    // still finds them.
    for (uint32_t i = 0; i < farms->ElementNum(); i++) {
        ReleaseCityFarm((*farms)[i]);
    }
    farms->DeleteAllPointers();
}

// Workers and carriers --------------------------------------------------------------------------

void SendHumanToFarmWork(CMVOrvaneFarm* f, CMVOrvaneHuman* v)
{
    v->WorkBuilding = f;
    f->Workers.Add(v);
    SetAIState(v, EHMN_AIS_GoToWork, 8, false);
    SetAIActionObject(v, f, 19);
    // A worker who arrives between the call for workers and the end of planting goes straight into
    // field work. At other stages he waits, and the harvest calls him through SendToWork, which
    // gives him a sickle in place of this hoe.
    const bool cultivating = f->Stage >= EFSTG_WaitingWorkers && f->Stage <= EFSTG_WaitingPlanting;
    v->SetAINextState(cultivating ? EHMN_AIS_FarmCultivation : EHMN_AIS_Wait);
    if (!cultivating) {
        v->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);   // no wait point: no path target
    }
    v->InsideBuilding = 0;
    v->AIDestination = f->Position;
    PlayHumanClip(v, L"Walk1");
    const int32_t hoe = ToolRow(false);
    if (hoe >= 0) {
        v->AddWorkerTool(hoe);
    }
    v->ClearPath();
}


void CMVOrvaneFarm::RemoveWorker(CMVOrvaneFarm* f, CMVOrvaneHuman* v)
{
    FarmerProfessionRow();
    if (f->Workers.ElementNum() == 0) {
        return;
    }
    // With no villager given, one is picked by the removal rules. If none fits, the farm is left
    // unchanged, which is how ReleaseCityFarm notices that it must stop.
    if (!v) {
        v = ChooseFieldWorkerToRemove(f, FarmerProfessionRow());
        if (!v) {
            return;
        }
    }
    // The assigned number falls along with the list. Otherwise AssignFarmWorkers would see a gap
    // and send a replacement at once.
    f->AssignedWorkers--;
    f->Workers.FindAndDeleteElement(v);
    v->BusyAtField = 0;
    SetAIActionObject(v, nullptr, 0);
    v->SetIdle(7);
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->WorkerToolId = -1;
    if (v->WorkerTool) {
        v->RemoveWorkerTool();
    }
    if (S().WorkerLeftField) {
        S().WorkerLeftField(v);
    }
}

void AssignFarmWorkers(CMVOrvaneFarm* f, CContainer<CMVOrvaneHuman>* villagers)
{
    if (f->Stage < EFSTG_WaitForCropSortChoose || f->RemovalFlag) {
        return;
    }
    const int32_t count = (int32_t)f->Workers.ElementNum();
    // One worker leaves per call, so a larger surplus goes over several calls.
    if (count > f->AssignedWorkers || count > f->WantedWorkers) {
        CMVOrvaneFarm::RemoveWorker(f, nullptr);
        return;
    }
    // The second test keeps the farm from hiring beyond its wanted number. With 1 assigned and 0
    // wanted, a villager would otherwise be sent here and dismissed by the test above on the next
    // call.
    if (count < f->AssignedWorkers && f->AssignedWorkers <= f->WantedWorkers && villagers) {
        if (CMVOrvaneHuman* v = GetNearFreeProfessionHuman(villagers, f->Position, FarmerProfessionRow())) {
            SendHumanToFarmWork(f, v);
        }
    }
}

void RemoveFarmCarrier(CMVOrvaneFarm* f, CMVOrvaneHuman* v)
{
    RemoveFieldCarrier(f, v, CoinRow(), EFSTG_OrderingMaterials);
}

void AddDeliveredAmount(CMVOrvaneFarm* f, int32_t kind, int32_t amount) { AddFieldDeliveredAmount(f, kind, amount); }

int32_t GetDeliveredAmount(const CMVOrvaneFarm* f, int32_t kind) { return FieldDeliveredAmount(f, kind); }

int32_t GetNeededAmount(const CMVOrvaneFarm* f, int32_t kind) { return FieldNeededAmount(f, kind); }

// Queries ----------------------------------------------------------------------------------------

/*
================
GetCropSlotPosition

Row-major slots, ceil(SizeX / 2) by ceil(SizeZ / 2), from one tile inside the low corner
to one tile inside the high one. A field with one slot along an axis has no spacing
there: its slot stands in the middle of that axis.
================
*/
qeFloat3 GetCropSlotPosition(const CMVOrvaneFarm* f, int32_t index)
{
    const int32_t cols = (f->SizeX + 1) / 2, rows = (f->SizeZ + 1) / 2;
    // An index outside the grid gives the origin, which looks like a real position, so callers
    // have to keep the index in range.
    if (index < 0 || cols <= 0 || rows <= 0 || index >= cols * rows) {
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    // With 5 columns, index 7 is row 1, column 2.
    const int32_t j = index / cols, k = index % cols;
    const float x = f->Position.x, z = f->Position.z;
    // The low edge is cut to a whole number before one tile is added. For x = 50 and a SizeX of 10
    // there are 5 columns from 46, spaced 8 / 4 = 2 apart, and the last stands at 54.
    const float baseX = (float)(int32_t)(x - (float)f->SizeX * 0.5f) + 1.0f;
    const float baseZ = (float)(int32_t)(z - (float)f->SizeZ * 0.5f) + 1.0f;
    const float px = cols > 1 ? baseX + (float)k * (float)(f->SizeX - 2) / (float)(cols - 1) : x;
    const float pz = rows > 1 ? baseZ + (float)j * (float)(f->SizeZ - 2) / (float)(rows - 1) : z;
    return qeFloat3(px, 0.0f, pz);
}

CMVOrvaneFarm* FindNearestFreeFarm(CContainer<CMVOrvaneFarm>* farms, const qeFloat3& position)
{
    CMVOrvaneFarm* best = nullptr;
    float bestDistance = 100000.0f;
    for (uint32_t i = 0; farms && i < farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*farms)[i];
        if (f->PestAttack || f->AnimalAttack || f->LocustAttack) {
            continue;
        }
        const float d = DistanceFloat3(f->Position, position);
        // The lower limit of 1 shuts out the farm that asks, since it passes its own centre. The
        // upper bound starts at 100000, and null comes back when no farm free of attacks is found.
        if (d >= 1.0f && d < bestDistance) {
            best = f;
            bestDistance = d;
        }
    }
    return best;
}

float GetFarmFertility(CMVOrvaneFarm* f)
{
    const float usable = S().FieldFertility ? S().FieldFertility(f) : 1.0f;
    // Turns a share into per cent: 0.85 becomes 85. ComputeFarmHarvest divides by 100 again.
    return usable * 100.0f;
}

int32_t GetPestControlCost(const CMVOrvaneFarm* f)
{
    const CropTemplate* t = CropTemplateAt(S().Crops, f->CropSort);
    if (!t || t->ProductionPerTile.ElementNum() == 0) {
        return 100;
    }
    const ResourceAmount* item = t->ProductionPerTile[0];
    const int32_t price = S().ResourcePrice ? S().ResourcePrice(item->ResourceId) : QueryFieldInt(RESOURCE_TABLE, item->ResourceId, 9);
    // Seven tenths of the market value of the first product over the whole field, but at least
    // 100. On 100 tiles, 2 units per tile at a price of 3 cost 420; on 25 tiles, 1 unit at a price
    // of 4 is worth 70 and is raised to 100.
    return std::max(100, (int32_t)((float)(f->SizeZ * f->SizeX * item->Amount * price) * 0.7f));
}

void ReleaseCropAssemblies(CMVOrvaneFarmCrop* crop)
{
    FreeModel(crop->Assembly);
    FreeModel(crop->StaticModel);
}

float FarmYieldFactor(const CMVOrvaneFarm* f)
{
    const float pest = f->PestAttack ? 0.5f : 1.0f;
    const float animal = f->AnimalAttack ? f->AnimalAttackFactor : 1.0f;
    // LocustDamage is zero or negative in use: -0.3 leaves 0.7 of the yield, and -1 or less leaves
    // nothing.
    const float locust = f->LocustAttack ? std::max(0.0f, 1.0f + f->LocustDamage) : 1.0f;
    const float irrigation = S().HasActiveBuilding && S().HasActiveBuilding(L"IrrigationWell", f) ? 1.15f : 1.0f;
    const float centre = S().HasActiveBuilding && S().HasActiveBuilding(L"FarmCenter", f) ? 1.15f : 1.0f;
    // The factors multiply. Both buildings together give 1.3225, and a pest halves that to about
    // 0.66.
    float v = centre * irrigation;
    v = v * animal;
    v = v * locust;
    v = v * pest;
    return v;
}

int32_t FarmYieldEstimate(const CMVOrvaneFarm* f, int32_t amountPerTile, float efficiency, float factor)
{
    const float v = (float)f->SizeX * (float)f->SizeZ * (float)amountPerTile * (efficiency * 0.01f * factor);
    // Converting a float that does not fit an int32_t is undefined in C++, so it is caught before
    // the cast. The limit is the largest float below 2^31. The flag keeps the message to one per
    // farm, although the estimate may be asked for again and again.
    if (!std::isfinite(v) || v >= 2147483520.0f || v <= -2147483520.0f) {
        if (!f->YieldEstimateErrorLogged) {
            LogMessage(L"Error! FarmYieldEstimate: a yield of %d per tile at %f percent and factor %f is no number; 0 shown",
                       amountPerTile, (double)efficiency, (double)factor);
            f->YieldEstimateErrorLogged = 1;
        }
        return 0;
    }
    return (int32_t)v;
}

int32_t ComputeFarmHarvest(const CMVOrvaneFarm* f, const CropTemplate* t)
{
    // Total locust loss gives 0 at once, as does a crop without a product.
    if (!t || t->ProductionPerTile.ElementNum() == 0 || (f->LocustAttack && f->LocustDamage <= -1.0f)) {
        return 0;
    }
    const float tiles = (float)f->SizeZ * (float)f->SizeX;
    float v = FarmYieldFactor(f);
    v = v * f->Fertility;
    v = v / 100.0f;
    v = v * tiles;
    v = v * (float)t->ProductionPerTile[0]->Amount;
    // On 100 tiles at 2 units each, with a fertility of 80 and a pest, this is 0.5 * 80 / 100 *
    // 100 * 2 = 80. A fraction is dropped.
    return (int32_t)v;
}

// The stage machine -----------------------------------------------------------------------------

namespace {

// A new crop at the next slot, with a random model of its first visual stage.
void PlantCrop(CMVOrvaneFarm* f, const CropTemplate* t)
{
    // The crop is added first, so the count less one is its own slot index.
    CMVOrvaneFarmCrop* crop = f->Crops.AddNew();
    const qeFloat3 position = GetCropSlotPosition(f, (int32_t)f->Crops.ElementNum() - 1);
    crop->SetPosition(position);
    crop->GrowTimer = 0.0f;
    // An angle in radians from 0 to just under a full turn. Both models of the crop share it.
    const float yaw = (float)(Rand() % 1000) / 1000.0f * 6.2f;
    qeMatrix turn;
    MatrixRotationY(turn, yaw);
    if (t->VisualStages.ElementNum() == 0) {
        return;                                // a template without stages grows nothing visible
    }
    const CropVisualStage* first = t->VisualStages[0];
    if (first->Models.ElementNum() > 0) {
        crop->ModelVariant = Rand() % (int32_t)first->Models.ElementNum();
        QE_Assembly* model = new QE_Assembly;
        // The template's models are patterns for all crops of the sort, so each crop gets a copy
        // that it can free by itself.
        QE_Assembly::CopyAssembly(model, first->Models[(uint32_t)crop->ModelVariant]);
        model->SetPosition(position);
        model->SetRotationMatrix(turn);
        model->ShowAssembly(true, 2);
        crop->Assembly = model;
    }
    if (t->StaticModel) {
        QE_Assembly* model = new QE_Assembly;
        QE_Assembly::CopyAssembly(model, t->StaticModel);
        model->SetPosition(position);
        model->SetRotationMatrix(turn);
        model->ShowAssembly(true, 2);
        crop->StaticModel = model;
    }
    crop->StartScale = t->StartScale;
    crop->StartTint = t->StartTint;
    crop->Scale = crop->StartScale;
    crop->EndScale = first->Scale;
    crop->EndTint = first->Tint;
    // The stage's factor is a share of the whole growth time, so GrowthDuration must be set before
    // a crop is planted; Plant does that.
    crop->GrowDuration = f->GrowthDuration * first->DurationFactor;
    crop->VisualStage = 0;
    // A first stage of no length is passed over: the crop starts in stage 1, growing from the
    // first stage's scale and tint to the second's. It has to happen here, because crops do not
    // change their stage during planting. The model stays the first stage's.
    if (first->DurationFactor == 0.0f && t->VisualStages.ElementNum() > 1) {
        const CropVisualStage* second = t->VisualStages[1];
        crop->StartScale = first->Scale;
        crop->StartTint = first->Tint;
        crop->Scale = crop->StartScale;
        crop->EndScale = second->Scale;
        crop->EndTint = second->Tint;
        crop->GrowDuration = f->GrowthDuration * second->DurationFactor;
        crop->VisualStage = 1;
    }
}

// One crop's growth: in the growth stage it may move to its next visual stage; in both
// stages its scale and tint follow its timer.
void GrowCrop(CMVOrvaneFarm* f, CMVOrvaneFarmCrop* crop, const CropTemplate* t, bool growing, float dt)
{
    crop->GrowTimer += dt;
    const int32_t last = (int32_t)t->VisualStages.ElementNum() - 1;
    // The stage change is held back until the growth stage, so crops planted early do not run
    // ahead while the rest of the field is being sown.
    if (growing && crop->VisualStage < last && crop->GrowTimer > crop->GrowDuration) {
        const CropVisualStage* now = t->VisualStages[(uint32_t)crop->VisualStage];
        crop->StartScale = now->Scale;
        crop->StartTint = now->Tint;
        crop->VisualStage++;
        const CropVisualStage* next = t->VisualStages[(uint32_t)crop->VisualStage];
        if (next->Models.ElementNum() > 0) {
            // The rotation is copied before the old model is freed, so the new model stands turned
            // the same way. A stage without models keeps the old one.
            qeMatrix turn = crop->Assembly ? crop->Assembly->RotationMatrix
                                           : qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
            FreeModel(crop->Assembly);
            crop->ModelVariant = Rand() % (int32_t)next->Models.ElementNum();
            QE_Assembly* model = new QE_Assembly;
            QE_Assembly::CopyAssembly(model, next->Models[(uint32_t)crop->ModelVariant]);
            model->SetPosition(crop->Position);
            model->SetRotationMatrix(turn);
            SetAssemblyScale(model, crop->Scale);
            model->ShowAssembly(true, 2);
            QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
            crop->Assembly = model;
        }
        crop->EndScale = next->Scale;
        crop->EndTint = next->Tint;
        // Time beyond the end of the last stage is dropped; each stage starts from 0.
        crop->GrowTimer = 0.0f;
        crop->GrowDuration = f->GrowthDuration * next->DurationFactor;
    }
    // The timer stops at the stage's length, so a crop rests at its end scale. With 50 of 200
    // seconds gone and scales from 0.2 to 1.0, the share is 0.25 and the scale 0.4. A stage
    // without length counts as complete.
    crop->GrowTimer = std::min(crop->GrowTimer, crop->GrowDuration);
    const float share = crop->GrowDuration > 0.0f ? crop->GrowTimer / crop->GrowDuration : 1.0f;
    crop->Scale = crop->StartScale + (crop->EndScale - crop->StartScale) * share;
    crop->Tint = crop->StartTint + (crop->EndTint - crop->StartTint) * share;
}

void GrowCrops(CMVOrvaneFarm* f, const CropTemplate* t, bool growing, float dt)
{
    for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
        GrowCrop(f, f->Crops[i], t, growing, dt);
    }
}

// The legs of the zig-zag walk that fill the stage time at the walking speed; none when
// the time is shorter than one crossing.
void StartWalk(CMVOrvaneFarm* f, float duration)
{
    // A field 18 tiles wide takes 20 seconds to cross at a speed of 0.9, so 110 seconds give 5
    // legs. With a SizeZ of 10 each leg moves 2 along z. WalkTarget is not set here and must point
    // at the far side before the first step.
    f->Rows = f->SizeX > 0 ? (int32_t)std::floor(duration / ((float)f->SizeX / FIELD_WALK_SPEED)) : 0;
    f->RowsWalked = 0;
    f->RowStep = f->Rows > 0 ? (float)f->SizeZ / (float)f->Rows : 0.0f;
}

// One step of the walk; true when every leg is done.
bool WalkField(CMVOrvaneFarm* f, CMVOrvaneHuman* w)
{
    if (f->RowsWalked >= f->Rows) {
        return true;
    }
    if (w->MoveTowards(f->WalkTarget, FIELD_WALK_RADIUS, FIELD_WALK_SPEED)) {
        f->RowsWalked++;
        // The first leg runs to the high x side, so after an odd number of legs the next one leads
        // back to the start side, and after an even number across again. Since z moves on as well,
        // later legs run at a slant.
        f->WalkTarget.x = (f->RowsWalked % 2 == 1) ? f->WalkStart.x : f->WalkStart.x + (float)f->SizeX;
        f->WalkTarget.z += f->RowStep;
    }
    return f->RowsWalked >= f->Rows;
}

bool AllDelivered(const CMVOrvaneFarm* f, bool needCarrierToo)
{
    return AllFieldCostsDelivered(f, CoinRow(), needCarrierToo);
}

void OrderMaterials(CMVOrvaneFarm* f)
{
    for (uint32_t i = 0; i < f->BuildCosts.ElementNum(); i++) {
        FarmBuildCost* cost = f->BuildCosts[i];
        if (cost->ResourceKind == CoinRow()) {
            continue;
        }
        // A cost whose carrier is still alive and still working for this farm is not ordered
        // twice. Any other carrier is forgotten and the order is open again.
        if (cost->Carrier && !cost->Carrier->RemovalFlag && cost->Carrier->AIActionObject == f) {
            continue;
        }
        cost->Carrier = nullptr;
        const int32_t missing = cost->Needed - cost->Delivered;
        // Nothing is fetched until the stock covers the whole missing amount, because one villager
        // carries all of it.
        if (missing <= 0 || !S().Stock || (int32_t)S().Stock->GetResourceQuantity(cost->ResourceKind) < missing) {
            continue;
        }
        CMVOrvaneProductionBuilding* source = GetNearestStockBuilding(S().Buildings, f->Position);
        int32_t warning = 8;
        int32_t reason = 3;
        // With no stock building found, the first building of types 5 to 9 serves as the source,
        // and the changed reason records this for the test below.
        if (!source) {
            for (uint32_t b = 0; S().Buildings && b < S().Buildings->ElementNum(); b++) {
                CMVOrvaneProductionBuilding* building = (*S().Buildings)[b];
                if (building && building->BuildingType >= 5 && building->BuildingType <= 9) {
                    source = building;
                    break;
                }
            }
            warning = 9;
            reason = 4;
        }
        CMVOrvaneHuman* v = source ? GetNearFreeProfessionOrWorkerHuman(S().Villagers, source->Position, 1) : nullptr;
        if (!v) {
            if (reason == 4) {
                break;                         // no free villager: the search ends
            }
            // With a real stock building the other costs are still tried.
            continue;
        }
        SetAIState(v, EHMN_AIS_GoToWork, reason, false);
        SetAIActionObject(v, f, warning);
        v->SetAINextState(EHMN_AIS_TakeResourceFromStock);
        v->AIDestination = source->Position;
        v->TargetBuilding = source;
        PlayHumanClip(v, L"Walk1");
        v->CarrySort = cost->ResourceKind;
        v->CarryQuantity = missing;
        f->Carriers.Add(v);
        cost->Carrier = v;
        v->ClearPath();
    }
    // When the test fails the stage stays at ordering, so open costs are tried again on the next
    // update.
    f->Stage = AllDelivered(f, true) ? EFSTG_WaitingMaterials : EFSTG_OrderingMaterials;
}

void ReleaseSitePiles(CMVOrvaneFarm* f)
{
    for (uint32_t i = 0; S().Stock && i < f->SitePiles.ElementNum(); i++) {
        ReleaseCityResourceInWorld(S().Stock, f->SitePiles[i]);
    }
    f->SitePiles.ClearPointers();
}

void WaitMaterials(CMVOrvaneFarm* f)
{
    // From the end, because a villager who no longer works for this farm is taken out of the list
    // during the walk.
    for (int32_t i = (int32_t)f->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = f->Carriers[(uint32_t)i];
        if (v->AIActionObject != f) {
            LogMessage(L"Error! UpdateCityFarmAILoop PreBuildCarrier error %d %d", v->AIState, v->AIActionObject ? 1 : 0);
            f->Carriers.DeletePointerOrder((uint32_t)i);
            v->SetIdle(4);
        }
    }
    if (!AllDelivered(f, false)) {
        // All carriers are gone but goods are still missing, so the farm goes back to ordering the
        // rest.
        if (f->Carriers.ElementNum() == 0) {
            f->Stage = EFSTG_OrderingMaterials;
        }
        return;
    }
    f->Stage = EFSTG_WaitForCropSortChoose;
    f->Carriers.ClearPointers();
    // The delivered goods are used up here; nothing of them remains on the finished field.
    ReleaseSitePiles(f);
}

void WaitWorkers(CMVOrvaneFarm* f)
{
    // The count must match exactly, and the second test keeps a need of 0 from letting Workers[0]
    // be read in an empty list.
    if ((int32_t)f->Workers.ElementNum() != f->WorkersNeeded || f->Workers.ElementNum() == 0) {
        return;
    }
    CMVOrvaneHuman* w = f->Workers[0];
    if (w->AIState == EHMN_AIS_FarmCultivation) {
        f->Stage = EFSTG_WaitingCultivation;
        const float d = DayLength();
        // A fixed number of days plus a share of a day per tile: 2 days and 0.02 per tile make 4
        // days on 100 tiles.
        f->StageDuration = CropColumn(f->CropSort, 3) * d + d * (float)Tiles(f) * CropColumn(f->CropSort, 4);
        f->StageTimer = 0.0f;
        StartWalk(f, f->StageDuration);
        f->AtWalkStart = f->PlantingWalkStarted = f->WalkDone = 0;
        return;
    }
    // He is already on his way, and sending him again each frame would clear his path each time.
    if (w->AIState == EHMN_AIS_GoToWork && w->AINextState == EHMN_AIS_FarmCultivation) {
        return;
    }
    // A path still being computed must not be cleared, so the call waits for a later update.
    if (PathBeingComputed(w)) {
        return;
    }
    SendToWork(f, w, 5, EHMN_AIS_FarmCultivation, f->WalkStart, false);
}

void Cultivate(CMVOrvaneFarm* f, float dt)
{
    const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_WaitingCultivation FarmSort: %d - %d");
    if (!t) {
        return;
    }
    // Without a worker the timer stands still. Once the sowing months are over the field goes
    // fallow, while with a worker present the work goes on past them.
    if (f->Workers.ElementNum() == 0) {
        if (!IsSeedtimeMonth(t, Month())) {
            StartFallow(f);                    // the season is lost
        }
        return;
    }
    f->StageTimer += dt;
    f->CultivationProgress = f->StageDuration > 0.0f ? std::min(1.0f, f->StageTimer / f->StageDuration) : 1.0f;
    if (f->StageTimer >= f->StageDuration) {
        f->PlantingDuration = CropColumn(f->CropSort, 5) * DayLength() * (float)Tiles(f);
        f->PlantingElapsed = 0.0f;
        f->Stage = EFSTG_WaitingPlanting;
        // The same rounding as in GetCropSlotPosition, so each slot counted here has a place: 10
        // by 7 tiles give 5 * 4 = 20.
        f->CropSlots = ((f->SizeX + 1) / 2) * ((f->SizeZ + 1) / 2);
        return;
    }
    CMVOrvaneHuman* w = f->Workers[0];
    // Once the legs are done the worker returns to the start corner. The flag carries over to
    // Plant, which otherwise has him walk there first. The length of the stage depends on the
    // timer and not on this walk.
    if (WalkField(f, w) && !f->AtWalkStart) {
        if (w->MoveTowards(f->WalkStart, FIELD_WALK_RADIUS, FIELD_WALK_SPEED)) {
            PlayHumanClip(w, L"Idle1");
            f->AtWalkStart = 1;
        }
    }
}

void LeavePlanting(CMVOrvaneFarm* f, const CropTemplate* t)
{
    f->Stage = EFSTG_PlantGrowthing;
    f->GrowthElapsed = 0.0f;
    for (uint32_t i = 0; i < f->Workers.ElementNum(); i++) {
        EndWork(f->Workers[i], 5);
    }
    if (FirstProductIsDecorated(t)) {
        CreateFarmDecoration(f, -1, qeFloat3(0.0f, 0.0f, 0.0f));
    } else {
        ReleaseFarmDecoration(f);
    }
}

void Plant(CMVOrvaneFarm* f, float dt)
{
    if (f->Workers.ElementNum() == 0) {
        const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_WaitingPlanting 2 FarmSort: %d - %d");
        if (!t || IsSeedtimeMonth(t, Month())) {
            return;
        }
        // Sowing time ended without a worker. What already stands grows on as a smaller field; an
        // empty field goes fallow.
        if (f->Crops.ElementNum() > 0) {
            f->Stage = EFSTG_PlantGrowthing;
            f->GrowthElapsed = 0.0f;
        } else {
            StartFallow(f);
        }
        return;
    }
    const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_WaitingPlanting FarmSort: %d - %d");
    if (!t) {
        return;
    }
    // Set before the crops are planted or grown below, because both derive their stage lengths
    // from it.
    f->GrowthDuration = CropColumn(f->CropSort, 6) * DayLength();
    f->PlantingElapsed += dt;
    CMVOrvaneHuman* w = f->Workers[0];
    if (!f->AtWalkStart) {
        if (w->MoveTowards(f->WalkStart, FIELD_WALK_RADIUS, FIELD_WALK_SPEED)) {
            f->AtWalkStart = 1;
        }
    } else if (!f->PlantingWalkStarted) {
        f->PlantingWalkStarted = 1;
        PlayHumanClip(w, L"FarmGroundWalk1");
        StartWalk(f, f->PlantingDuration);
        // Cultivation moved the target along the field, so the second walk needs it back at the
        // end of the first leg.
        f->WalkTarget = f->WalkStart + qeFloat3((float)f->SizeX, 0.0f, 0.0f);
    }
    if (f->PlantingWalkStarted && !f->WalkDone && WalkField(f, w)) {
        PlayHumanClip(w, L"Idle1");
        f->WalkDone = 1;
    }
    // Runs before new crops are added, so a new crop starts its first frame with its timer at 0.
    GrowCrops(f, t, false, dt);
    // Crops appear in step with time, not with the worker's position: 25 slots after 40 of 100
    // seconds make 10 crops. The minimum below holds the count when the time runs over.
    const int32_t share = f->PlantingDuration > 0.0f ? (int32_t)((float)f->CropSlots * f->PlantingElapsed / f->PlantingDuration)
                                                     : f->CropSlots;
    const int32_t target = std::min(f->CropSlots, share);
    while ((int32_t)f->Crops.ElementNum() < target) {
        PlantCrop(f, t);
    }
    // By now the loop above has filled the last slot, since the elapsed time is past the full
    // duration.
    if (f->PlantingElapsed > f->PlantingDuration) {
        LeavePlanting(f, t);
    }
}

void Grow(CMVOrvaneFarm* f, float dt)
{
    const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_PlantGrowthing FarmSort: %d - %d");
    if (!t) {
        return;
    }
    GrowCrops(f, t, true, dt);
    f->GrowthElapsed += dt;
    // Growth needs no workers. It ends early when locusts have taken everything, so the field
    // passes through harvest and fallow and does not wait out its time.
    if (!(f->GrowthElapsed > f->GrowthDuration || (f->LocustAttack && f->LocustDamage <= -1.0f))) {
        return;
    }
    f->Stage = EFSTG_WaitingHarvesters;
    f->HarvestWait = 0.0f;
    f->HarvestCallPending = 0;
    const qeFloat3 first = f->Crops.ElementNum() > 0 ? f->Crops[0]->Position : f->Position;
    for (uint32_t i = 0; i < f->Workers.ElementNum(); i++) {
        CMVOrvaneHuman* w = f->Workers[i];
        if (!PathBeingComputed(w)) {
            SendToWork(f, w, 6, EHMN_AIS_FarmHarvest, first, true);
        } else {
            // A worker whose path is still being computed cannot be sent now; the flag makes
            // WaitHarvesters call him later.
            f->HarvestCallPending = 1;
        }
    }
}

// Left uncalled, the worker would never come and the season would be lost after 60 days
// for a path that was in the threads at the wrong moment.
void CallPendingHarvesters(CMVOrvaneFarm* f)
{
    const qeFloat3 first = f->Crops.ElementNum() > 0 ? f->Crops[0]->Position : f->Position;
    const bool waiting = CallUncalledHarvesters(f->Workers, EHMN_AIS_FarmHarvest, PathBeingComputed,
                                                [&](CMVOrvaneHuman* w) { SendToWork(f, w, 6, EHMN_AIS_FarmHarvest, first, true); });
    f->HarvestCallPending = waiting ? 1 : 0;
}

void WaitHarvesters(CMVOrvaneFarm* f, float dt)
{
    const bool ready = (int32_t)f->Workers.ElementNum() == f->WorkersNeeded && f->Workers.ElementNum() > 0 &&
                       f->Workers[0]->AIState == EHMN_AIS_FarmHarvest;
    if (!ready) {
        if (f->HarvestCallPending) {
            CallPendingHarvesters(f);
        }
        // Time without a ready harvester adds up, and is set back to 0 each time one is ready.
        f->HarvestWait += dt;
        if (f->HarvestWait > DayLength() * HARVEST_WAIT_DAYS) {
            AbandonHarvest(f);
        }
        return;
    }
    f->HarvestCallPending = 0;
    f->Workers[0]->BusyAtField = 1;
    f->Stage = EFSTG_WaitHarvesting;
    f->StageDuration = HARVEST_SECONDS_PER_CROP;
    f->StageTimer = 0.0f;
    f->HarvestWait = 0.0f;
    // The stage is entered anew before each crop. Without this test the yield would be added to
    // HarvestTotal for each crop and not once per harvest.
    if (f->HarvestIndex != -1) {
        return;                                // resuming after a crop
    }
    f->HarvestTotal += ComputeFarmHarvest(f, CropTemplateAt(S().Crops, f->CropSort));
    f->HarvestIndex = 0;
    ShowFarmDecoration(f, false);
}

void Harvest(CMVOrvaneFarm* f, float dt)
{
    if (f->Workers.ElementNum() == 0) {
        f->HarvestWait += dt;
        if (f->HarvestWait > DayLength() * HARVEST_WAIT_DAYS) {
            AbandonHarvest(f);
        }
        return;
    }
    const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_WaitHarvesting FarmSort: %d - %d");
    if (!t) {
        return;
    }
    if (S().StartCarriageTrip) {
        S().StartCarriageTrip(f);
    }
    f->StageTimer += dt;
    if (f->StageTimer <= f->StageDuration) {
        return;
    }
    const int32_t count = (int32_t)f->Crops.ElementNum();
    // Also covers a field without crops: the division by count below is not reached, and the test
    // on the next index fails, so the harvest closes.
    if (f->HarvestIndex < 0 || f->HarvestIndex >= count) {
        f->HarvestIndex = count;               // nothing left to cut: the harvest ends below
    } else {
        CMVOrvaneFarmCrop* crop = f->Crops[(uint32_t)f->HarvestIndex];
        // Just the models go. The crop itself stays until the end, because the index and the count
        // that share out the yield depend on a full list.
        ReleaseCropAssemblies(crop);
        f->StageTimer = 0.0f;
        // The remainder goes to the first crops, so the piles add up to the total: 17 units over 5
        // crops make 4, 4, 3, 3 and 3.
        const int32_t amount = f->HarvestTotal / count + (f->HarvestIndex < f->HarvestTotal % count ? 1 : 0);
        if (t->ProductionPerTile.ElementNum() > 0 && amount > 0 && S().Stock) {
            CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(S().Stock, t->ProductionPerTile[0]->ResourceId, amount,
                                                                       crop->Position, qeFloat3(0.0f, 0.0f, 0.0f), 0);
            if (pile) {
                // The owner must be taken off again before the farm is deleted; DisownFieldPiles
                // does this in ReleaseCityFarm.
                pile->OwnerBound = 1;
                pile->Owner = f;
                pile->OwnerId = f->ActorId;
                f->HarvestPiles.Add(pile);
            }
        }
    }
    CMVOrvaneHuman* w = f->Workers[0];
    if (f->HarvestIndex + 1 < count) {
        f->HarvestIndex++;
        w->AIDestination = f->Crops[(uint32_t)f->HarvestIndex]->Position;
        PlayHumanClip(w, L"Walk1");
        // Sends the worker on to the next crop, and the stage returns to waiting until he is in
        // the harvest state there. He keeps his tool and his link to the farm, so SendToWork is
        // not needed.
        w->AIState = EHMN_AIS_GoToWork;
        w->SetAINextState(EHMN_AIS_FarmHarvest);
        f->Stage = EFSTG_WaitingHarvesters;
        return;
    }
    f->HarvestIndex = -1;
    f->HarvestTotal = 0;
    w->BusyAtField = 0;
    StartFallow(f);
    EndWork(w, 6);
    DeleteAllCrops(f);
}

void LieFallow(CMVOrvaneFarm* f, float dt)
{
    f->LocustAttack = 0;
    f->LocustDamage = 0.0f;
    f->FallowRemaining -= dt;
    // With 750 of 3000 seconds left the progress is 0.75. A fallow of no length counts as complete
    // and avoids the division.
    f->FallowProgress = f->FallowTotal == 0.0f ? 1.0f : 1.0f - f->FallowRemaining / f->FallowTotal;
    if (S().StartCarriageTrip && f->HarvestPiles.ElementNum() > 0) {
        S().StartCarriageTrip(f);
    }
    if (f->FallowRemaining < 0.0f) {
        f->CultivationProgress = f->FallowProgress = 0.0f;
        // A finished fallow still waits until its harvest piles are gone. Until then the remainder
        // keeps falling below 0 and this branch runs on each update.
        if (f->HarvestPiles.ElementNum() == 0) {
            f->Stage = EFSTG_WaitingForSeedtime;
        }
        // A change of crop takes effect here, between two seasons, so a standing crop keeps its
        // sort.
        if (f->WantedCropSort != -1) {
            f->CropSort = f->WantedCropSort;
        }
    }
}

// Daily: idle days, the week's worker days and the dismissal of workers who are not Farmers.
void NewDay(CMVOrvaneFarm* f)
{
    f->IdleDays = (f->Workers.ElementNum() == 0 && f->WantedWorkers >= 1) ? f->IdleDays + 1 : 0;
    f->WorkerDays += (int32_t)f->Workers.ElementNum();
    bool changed = false;
    // From the end: deletion moves the last entry into the gap, and that entry has already been
    // checked. AssignedWorkers is not lowered, so AssignFarmWorkers can send a new Farmer.
    for (int32_t i = (int32_t)f->Workers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = f->Workers[(uint32_t)i];
        if (v->Profession == FarmerProfessionRow()) {
            continue;
        }
        f->Workers.DeleteElement(i);
        SetAIActionObject(v, nullptr, 0);
        v->BusyAtField = 0;
        v->SetIdle(422);
        v->InsideBuilding = 0;
        v->ChooseIdleActivity();
        if (S().IsSelectedVillager && S().IsSelectedVillager(v) && v->WorkerTool) {
            // The highlight is taken off before the tool is removed.
            SetAssemblyHighlight(v->WorkerTool, 0);
        }
        TakeToolAway(v);
        changed = true;
    }
    if (changed && S().WorkersChanged) {
        S().WorkersChanged();
    }
}

// Weekly: the crop's yearly upkeep per tile, a week's share, as far as the stock holds it.
void NewWeek(CMVOrvaneFarm* f)
{
    const CropTemplate* t = CropTemplateAt(S().Crops, f->CropSort);
    if (f->Stage >= EFSTG_WaitingWorkers && t && f->FallowRemaining <= 0.0f && S().Stock) {
        for (uint32_t i = 0; i < t->UpkeepPerTile.ElementNum(); i++) {
            const ResourceAmount* item = t->UpkeepPerTile[i];
            // A year counts 360 days. An Amount of 18 on 100 tiles is 1800 a year, so 35 for the
            // week.
            const float need = (float)item->Amount * (float)f->SizeZ * (float)f->SizeX * 7.0f / 360.0f;
            const float have = S().Stock->GetResourceQuantity(item->ResourceId);
            // Takes no more than the stock holds; a shortfall is neither remembered nor made up
            // later.
            S().Stock->DecResource(item->ResourceId, std::min(need, have));
        }
    }
    f->WorkerDays = 0;
}

bool InSeason(const CMVOrvaneFarm* f)
{
    return f->Stage >= EFSTG_PlantGrowthing && f->Stage <= EFSTG_WaitHarvesting;
}

// Monthly: attacks end outside the season; a pest may spread to the nearest healthy farm.
void NewMonth(CMVOrvaneFarm* f)
{
    if (!InSeason(f)) {
        f->AnimalAttack = 0;
    }
    if (!f->PestAttack) {
        return;
    }
    f->PestDays -= 1.0f;
    if (f->PestDays <= 0.0f) {
        // A pest whose time has run out still stays through the season and ends in the first month
        // outside it.
        if (!InSeason(f)) {
            f->PestAttack = 0;
        }
        return;
    }
    if (f->Stage != EFSTG_PlantGrowthing) {
        return;
    }
    const int32_t roll = std::max(0, Rand() % 101);
    const int32_t years = S().YearsElapsed ? S().YearsElapsed() : 0;
    // The spread grows likelier with the age of the game. After 25 years with no earlier failures
    // the limit is 0 + 15 + 6 = 21, so 22 of the 101 rolls spread it. Each month without spread
    // adds 8 to the limit.
    const int32_t bonus = years > 50 ? 25 : years > 40 ? 18 : years > 30 ? 12 : years > 20 ? 6 : 0;
    if (roll > f->PestSpreadChance + 15 + bonus) {
        f->PestSpreadChance += 8;
        return;
    }
    CMVOrvaneFarm* other = FindNearestFreeFarm(S().Farms, f->Position);
    // The neighbour must lie closer than 20 and takes over the time that is left, not a fresh
    // term. The chance falls back to 0 even when no farm was near enough.
    if (other && other != f && DistanceFloat3(other->Position, f->Position) < 20.0f) {
        other->PestAttack = 1;
        other->PestDays = f->PestDays;
    }
    f->PestSpreadChance = 0;
}

// While snow lies, three farms in ten show their ornament; melting snow hides it.
void UpdateWinterOrnament(CMVOrvaneFarm* f)
{
    const float snow = S().SnowCover ? S().SnowCover() : 0.0f;
    if (snow > 0.0f) {
        // One roll per snowfall: the flag blocks further rolls until the snow has gone, or a frame
        // by frame roll would soon give each farm an ornament.
        if (!f->OrnamentDecided) {
            f->OrnamentDecided = 1;
            const int32_t roll = std::max(0, Rand() % 101);
            if (roll <= 30) {
                CreateFarmOrnament(f, -1, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f));
            }
        }
        return;
    }
    f->OrnamentDecided = 0;
    if (f->Ornament && f->OrnamentShown) {
        ShowFarmOrnament(f, false);
    }
}

} // namespace

void UpdateCityFarmAILoop(CMVOrvaneFarm* f)
{
    const float dt = FrameStep();
    switch (f->Stage) {
    case EFSTG_ClearingSite:
        for (int32_t i = (int32_t)f->Trees.ElementNum() - 1; i >= 0; i--) {
            // The field drops a tree once the world's list no longer holds it. The pointer may be
            // stale by then, so it is compared and not followed.
            if (!ListHolds(CityTrees.Trees, f->Trees[(uint32_t)i])) {
                f->Trees.DeleteElement(i);
            }
        }
        for (int32_t i = (int32_t)f->Stones.ElementNum() - 1; i >= 0; i--) {
            if (!ListHolds(CityStones.Stones, f->Stones[(uint32_t)i])) {
                f->Stones.DeleteElement(i);
            }
        }
        if (f->Trees.ElementNum() == 0 && f->Stones.ElementNum() == 0) {
            f->Stage = EFSTG_SiteCleared;
        }
        break;
    case EFSTG_SiteCleared:
        // Each call runs one case, so a new stage has its first step on the next update.
        f->Stage = EFSTG_OrderingMaterials;
        break;
    case EFSTG_OrderingMaterials:
        OrderMaterials(f);
        break;
    case EFSTG_WaitingMaterials:
        WaitMaterials(f);
        break;
    case EFSTG_WaitForCropSortChoose:
        // -1 means that no crop has been chosen; the farm waits here for as long as that lasts.
        if (f->WantedCropSort != -1) {
            f->Stage = EFSTG_WaitingForSeedtime;
            f->CropSort = f->WantedCropSort;
        }
        break;
    case EFSTG_WaitingForSeedtime: {
        const CropTemplate* t = TemplateOrLog(f, L"Error! EFSTG_WaitingForSeedtime FarmSort: %d - %d");
        if (t && IsSeedtimeMonth(t, Month())) {
            f->Stage = EFSTG_WaitingWorkers;
            // The walk starts at the low x edge, half a tile inside in z. For a field of 10 by 10
            // at 50, 50 it runs from 45, 45.5 to 55, 45.5.
            f->WalkStart = qeFloat3(f->Position.x - (float)f->SizeX * 0.5f, 0.0f, f->Position.z - (float)f->SizeZ * 0.5f + 0.5f);
            f->WalkTarget = f->WalkStart + qeFloat3((float)f->SizeX, 0.0f, 0.0f);
            f->WalkStartCopy = f->WalkStart;
        }
        break;
    }
    case EFSTG_WaitingWorkers:
        WaitWorkers(f);
        break;
    case EFSTG_WaitingCultivation:
        Cultivate(f, dt);
        break;
    case EFSTG_WaitingPlanting:
        Plant(f, dt);
        break;
    case EFSTG_PlantGrowthing:
        Grow(f, dt);
        break;
    case EFSTG_WaitingHarvesters:
        WaitHarvesters(f, dt);
        break;
    case EFSTG_WaitHarvesting:
        Harvest(f, dt);
        break;
    case EFSTG_Fallow:
        LieFallow(f, dt);
        break;
    default:
        break;
    }
}

void UpdateCityFarm(CMVOrvaneFarm* f)
{
    const int32_t oldMax = f->MaxWorkers;
    f->MaxWorkers = 1;
    if (f->WantedWorkers > 1) {
        f->WantedWorkers = 1;
    } else if (f->WantedWorkers < 1 && f->WantedWorkers == oldMax) {
        f->WantedWorkers = 1;
    }
    const DayCycle* calendar = S().Calendar;
    // The day comes before the week, so the worker days of the day that opens a week are counted
    // before NewWeek clears them.
    if (calendar && calendar->NewDay) {
        NewDay(f);
    }
    if (calendar && calendar->NewWeek) {
        NewWeek(f);
    }
    if (calendar && calendar->NewMonth) {
        NewMonth(f);
    }
    UpdateCityFarmAILoop(f);
    UpdateWinterOrnament(f);
}

void UpdateCityFarms(CContainer<CMVOrvaneFarm>* farms)
{
    int32_t pests = 0;
    for (uint32_t i = 0; farms && i < farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*farms)[i];
        UpdateCityFarm(f);
        // Counted after the farm's own update. A pest that spreads to a farm earlier in the list
        // is therefore counted on the next call.
        pests += f->PestAttack ? 1 : 0;
    }
    if (S().PestNotification) {
        S().PestNotification(pests > 0);
    }
}
