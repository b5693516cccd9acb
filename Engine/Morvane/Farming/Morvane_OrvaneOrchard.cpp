/*
 * Runs the city's orchards from placement to release and moves each one through its stages: site,
 * materials, tilling, planting, growth, then a yearly round of blossom, fruit, harvest and rest.
 * UpdateCityOrchards steps each orchard once per call, and the stage functions share its timers,
 * its worker list and its seedlings, whose number must reach TreeCount before growth starts. A
 * stage directs a worker by setting his AI state and destination, and goes on when a later update
 * finds him in the awaited state. Stock, calendar, buildings and villagers are reached through
 * OrchardServicesTable.
 */
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldHarvesters.h"
#include "Morvane_FieldSiteClearing.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

OrchardServices OrchardServicesTable;

namespace {

const int32_t RESOURCE_TABLE    = 34;
const int32_t TOOL_TABLE        = 57;
// Differs from the -1 of a failed look-up, so a failure is remembered and not tried again on the
// next call.
const int32_t ROW_UNSET         = -2;
const int32_t TILE_FLAG_FIELD   = 4;
const float   WALK_RADIUS       = 0.9f;   // arrival radius and speed of the walk over the field
const float   WALK_SPEED        = 0.9f;

OrchardServices& S() { return OrchardServicesTable; }

int32_t Rand() { return S().Random ? S().Random() : rand(); }

// Rows looked up by key once per run; a failed look-up logs and stays -1.
int32_t CoinRow()
{
    // The first call fixes the row for the whole run, so the resource table has to be loaded
    // before anything asks for it.
    static int32_t row = ROW_UNSET;
    if (row == ROW_UNSET) {
        row = GetFieldId(RESOURCE_TABLE, L"Coin");
    }
    return row;
}
int32_t HoeRow()
{
    static int32_t row = ROW_UNSET;
    if (row == ROW_UNSET) {
        row = GetFieldId(TOOL_TABLE, L"Hoe");
    }
    return row;
}

// Stage durations are given in days in the sort table and turned into seconds with this value;
// without the service the calendar's default length is used.
float DayLength() { return S().DayLength ? S().DayLength() : CALENDAR_DEFAULT_DAY_LENGTH; }
// Without the service the step is 0 and all stage timers stand still.
float FrameStep() { return S().FrameStep ? S().FrameStep() : 0.0f; }
int32_t Month() { return S().Calendar ? S().Calendar->Month : 0; }
// Day 0 stands for no calendar; it lies outside the blossom window, so such an orchard never
// flowers.
int32_t DayOfYear() { return S().Calendar ? S().Calendar->DayOfYear : 0; }

// A float of the sort's row in table 67: 1.0 with the query line for a bad row, 0 for a
// missing field.
float SortColumn(int32_t sort, int32_t column) { return QueryFieldFloat(ORCHARD_SORT_TABLE, sort, column); }

// Without a template list the count is 0 and no sort is valid; CheckSort then logs at each check,
// since its replacement 0 is not valid either.
int32_t TemplateCount() { return S().Templates ? (int32_t)S().Templates->ElementNum() : 0; }
bool ValidSort(int32_t sort) { return sort >= 0 && sort < TemplateCount(); }

// The sort checked at a stage: an invalid one is logged with the stage's line and becomes 0.
void CheckSort(int32_t* sort, const wChar* line)
{
    if (!ValidSort(*sort)) {
        LogMessage(line, *sort);
        *sort = 0;
    }
}

// Takes the pointer by reference and sets it to null, so a second call on the same model does
// nothing. The elements are released before the object that holds them is deleted.
void FreeModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

MeshInstance* FirstInstance(QE_Assembly* model)
{
    // The sign of MeshId is tested before the cast below, where -1 would turn into a huge unsigned
    // index.
    if (!model || model->Meshes.ElementNum() == 0 || model->Meshes[0]->MeshId < 0) {
        return nullptr;
    }
    return GetMeshInstance((uint32_t)model->Meshes[0]->MeshId);
}

const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// Compares addresses and never follows the object pointer, so it may be asked about an object that
// has already been deleted. A null list holds nothing.
template <typename T>
bool ListHolds(const CContainer<T>* list, const T* object)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if ((*list)[i] == object) {
            return true;
        }
    }
    return false;
}

// The tool rule of a worker whose tool is taken away.
void TakeToolAway(CMVOrvaneHuman* v)
{
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->WorkerToolId = -1;
    if (v->WorkerTool) {
        // The highlight is taken off while the tool model still exists, that is before
        // RemoveWorkerTool.
        if (S().IsSelectedVillager && S().IsSelectedVillager(v)) {
            SetAssemblyHighlight(v->WorkerTool, 0);
        }
        v->RemoveWorkerTool();
    }
}

// Sends a worker across the orchard: his old action object goes, he walks to the target
// and takes the pending state there.
void SendWorker(CMVOrvaneOrchard* o, CMVOrvaneHuman* v, int32_t reason, int32_t pending, const qeFloat3& target, bool hoe)
{
    // The old binding is dropped before the orchard is bound, so the second call does not meet a
    // foreign action object.
    SetAIActionObject(v, nullptr, 24);
    SetAIState(v, EHMN_AIS_GoToWork, reason, false);
    SetAIActionObject(v, o, 25);
    // The pending state together with GoToWork marks a worker as already called; WaitWorker tests
    // this pair so that it does not send him again.
    v->SetAINextState(pending);
    v->InsideBuilding = 0;
    v->AIDestination = target;
    PlayHumanClip(v, L"Walk1");
    if (hoe) {
        if (HoeRow() >= 0) {
            v->AddWorkerTool(HoeRow());
        }
    } else {
        TakeToolAway(v);
    }
    // The destination has changed, so a path that leads to the old one must not be followed any
    // further.
    v->ClearPath();
}

// The worker done with a step: he waits at his workplace without his tool.
void ReleaseWorkerToWait(CMVOrvaneHuman* v, int32_t actionReason, int32_t waitReason)
{
    // He stays in the Workers list, so the next step of the year can call him without a new
    // assignment.
    SetAIActionObject(v, nullptr, actionReason);
    v->SetIdleKeepWork(waitReason);
    TakeToolAway(v);
}

void CreateGroundModel(CMVOrvaneOrchard* o)
{
    QE_Assembly* ground = new QE_Assembly;
    QE_Assembly::CopyAssembly(ground, S().BaseField);
    ground->SetPosition(o->Position);
    ground->SetRotationMatrix(Identity);
    ground->ShowAssembly(true, 2);
    if (MeshInstance* in = FirstInstance(ground)) {
        in->State.Scale[0] = (float)o->SizeX * 0.05f;
        in->State.Scale[1] = 0.05f;
        in->State.Scale[2] = (float)o->SizeZ * 0.05f;
        in->State.ShaderVectors[0][0] = (float)o->SizeX / 6.0f;
        in->State.ShaderVectors[0][1] = (float)o->SizeZ / 6.0f;
        in->State.ShaderVectors[0][2] = 0.0f;
        in->State.ShaderVectors[0][3] = 0.0f;
    }
    QE_Assembly::UpdateAssembly(ground, 0.0f, true, nullptr);
    o->Assembly = ground;
}

// Placement: trees and stones inside are ordered cleared, forest plants, spots, foliage and
// lairs go, and the non-coin per-tile costs become delivery records.
void PrepareSite(CMVOrvaneOrchard* o)
{
    if (S().MarkFootprint) {
        S().MarkFootprint(o, 1);
    }
    const float x = o->Position.x, y = o->Position.y, z = o->Position.z;
    const float x0 = x - (float)o->SizeX / 2.0f, x1 = x + (float)o->SizeX / 2.0f;
    const float z0 = z - (float)o->SizeZ / 2.0f, z1 = z + (float)o->SizeZ / 2.0f;
    // The cast cuts the corner to a whole tile before 1.5 is added or taken off. With x = 100 and
    // SizeX = 9 the edges 95.5 and 104.5 become 95 and 104, and the inner corners lie at 96.5 and
    // 102.5.
    o->InnerMin = qeFloat3((float)(int32_t)x0 + 1.5f, y, (float)(int32_t)z0 + 1.5f);
    o->InnerMax = qeFloat3((float)(int32_t)x1 - 1.5f, y, (float)(int32_t)z1 - 1.5f);
    OrderFieldSiteCleared(o, x0, z0, x1, z1);
    if (S().ClearNature) {
        S().ClearNature(o);
    }
    for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
        const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
        // Coins are paid at once in CreateCityOrchard; a record for them here would send a carrier
        // for money.
        if (item->ResourceId == CoinRow()) {
            continue;
        }
        OrchardBuildCost* cost = o->BuildCosts.AddNew();
        cost->ResourceKind = item->ResourceId;
        // The product is cut toward zero: 90 tiles at 0.25 each make 22.5 and need 22 pieces.
        cost->Needed = (int32_t)((float)(o->SizeX * o->SizeZ) * item->Amount);
    }
    o->Stage = EOSTG_ClearingSite;
    o->WorkerLimit = o->WorkerLimitSet;
}

// The research bonuses of a new orchard: the first building of the bonus's type in range
// helps it (index 12); it helps every building in range that has no bonus yet (index 15).
void ApplyResearchBonuses(CMVOrvaneOrchard* o)
{
    if (!S().ResearchBonus || !S().Buildings) {
        return;
    }
    int32_t type = 0, kind = 0;
    float radius = 0.0f, value = 0.0f;
    if (S().ResearchBonus(ORCHARD_BONUS_FROM_BUILDING, &type, &radius, &value, &kind)) {
        // The test on YieldBonus ends the loop after the first building that fits; an orchard that
        // already has a bonus gets no other.
        for (uint32_t i = 0; i < S().Buildings->ElementNum() && o->YieldBonus == 0.0f; i++) {
            CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
            if (b->BuildingType == type && DistanceFloat3(b->Position, o->Position) <= radius) {
                o->YieldBonus += value;
                o->YieldBonusSeen = 0;
                FieldEffectLink* link = o->EffectLinks.AddNew();
                link->Other = b;
                link->OtherId = -1;
                link->EffectKind = kind;
                link->Value = value;
            }
        }
    }
    if (S().ResearchBonus(ORCHARD_BONUS_TO_BUILDING, &type, &radius, &value, &kind)) {
        for (uint32_t i = 0; i < S().Buildings->ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
            // A bonus other than 0 keeps the building out, so a second orchard in range does not
            // add to it. The link written below is what ReleaseCityOrchard later uses to take the
            // value back.
            if (b->NeighbourBonus == 0.0f && DistanceFloat3(b->Position, o->Position) <= radius) {
                b->NeighbourBonus += value;     // the neighbours' bonus production reads
                b->BonusApplyPending = 0;
                BuildingLink* link = b->OrchardLinks.AddNew();
                link->Other = o;
                link->OtherId = -1;
                link->BonusKind = kind;
                link->Value = value;
            }
        }
    }
}

// Treats the list as a set: a type that is already in it is not added again, however many links of
// that type are taken off. Without a list nothing is noted.
void NoteRecompute(int32_t type)
{
    CContainer<int32_t>* list = S().BonusRecompute;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if (*(*list)[i] == type) {
            return;
        }
    }
    if (list) {
        list->AddValue(type);
    }
}

void DeleteSeedlings(CMVOrvaneOrchard* o)
{
    // Deleting a seedling runs its destructor, which releases the models once more, so
    // ReleaseSeedlingModels must leave a seedling on which it can be called again.
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        ReleaseSeedlingModels(o->Seedlings[i]);
    }
    o->Seedlings.DeleteAllPointers();
}

} // namespace

// The orchard ------------------------------------------------------------------------------------

CMVOrvaneOrchardSeedling::~CMVOrvaneOrchardSeedling()
{
    ReleaseSeedlingModels(this);
}

CMVOrvaneOrchard::CMVOrvaneOrchard()
{
    Kind = KIND_ORCHARD;
}

// Frees only what the orchard owns. Villagers, piles, trees and the carriage are not told, so
// ReleaseCityOrchard has to run first; after it the lists and the model here are already empty.
CMVOrvaneOrchard::~CMVOrvaneOrchard()
{
    if (Assembly) {
        FreeModel(Assembly);
    }
    Seedlings.DeleteAllPointers();
    BuildCosts.DeleteAllPointers();
    EffectLinks.DeleteAllPointers();
}

// Counts trees, not tiles. The 0.4 lets one more row in when at least 0.6 of a spacing is left
// over: with spacing 3 a side of 10 gives 3.73, so 3 rows, and a side of 11 gives 4.07, so 4. The
// minimum of 2 also keeps the division by nx - 1 in GetSeedlingGridPosition away from zero.
int32_t CMVOrvaneOrchard::GetOrchardTileCount() const
{
    const float s = SortColumn(OrchardSort, 2);
    if (s <= 0.0f) {
        return 4;                              // no spacing: the smallest grid
    }
    const int32_t nx = std::max(2, (int32_t)std::floor((float)SizeX / s + 0.4f));
    const int32_t nz = std::max(2, (int32_t)std::floor((float)SizeZ / s + 0.4f));
    return nx * nz;
}

// Drops an earlier base model first, so a repeated call leaks nothing. It has to run before the
// first orchard is created, because CreateCityOrchard refuses to work without the model.
void CreateBaseOrchardFieldAssembly()
{
    ReleaseBaseOrchardFieldAssembly();
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::LoadModelEntity(model, L"Data\\Models\\Farms\\Fields\\BaseField\\BaseField.asb", true, 0);
    model->SetPosition(qeFloat3(2000.0f, 0.0f, 2000.0f));
    model->ShowAssembly(true, 2);
    S().BaseField = model;
}

// Leaves the pointer null, which CreateCityOrchard tests. Ground models of existing orchards are
// freed separately, each by its own orchard.
void ReleaseBaseOrchardFieldAssembly()
{
    FreeModel(S().BaseField);
}

// The orchard joins the list before it is created, so when this is also the list in the services
// table, the ten orchards asked for by the achievement include the new one.
CMVOrvaneOrchard* AddNewCityOrchard(CContainer<CMVOrvaneOrchard>* orchards, const qeFloat3& position, int32_t sizeX,
                                    int32_t sizeZ, bool fromSave)
{
    CMVOrvaneOrchard* o = orchards->Add(new CMVOrvaneOrchard);
    CMVOrvaneOrchard::CreateCityOrchard(o, position, sizeX, sizeZ, fromSave);
    return o;
}

/*
================
CMVOrvaneOrchard::CreateCityOrchard

A placement by the player (coins, site, achievement, bonuses, carriage) or an orchard read
from a save (models; for saves before version 49 the navigation too; before version 139
also its carriage and bonuses, which later saves carry themselves).
================
*/
void CMVOrvaneOrchard::CreateCityOrchard(CMVOrvaneOrchard* o, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                                         bool fromSave)
{
    CoinRow();
    // Refused before any coin is taken and before size or position are set.
    if (!S().BaseField) {
        LogMessage(L"Error! CreateCityOrchard BaseOrchardFieldAssembly = NULL");
        return;
    }
    o->SizeX = sizeX;
    o->SizeZ = sizeZ;
    if (!fromSave && S().Stock) {
        for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
            const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
            if (item->ResourceId == CoinRow()) {
                // The coin price is taken as a fraction, not cut to whole pieces as the material
                // needs in PrepareSite are.
                S().Stock->DecResource(item->ResourceId, (float)(sizeX * sizeZ) * item->Amount);
            }
        }
    }
    // Size and position must both be set by now: the ground model, the soil quality, the cleared
    // rectangle and the bonus distances below are all worked out from them.
    o->SetPosition(position);
    if (S().LocateChunk) {
        S().LocateChunk(o);
    }
    CreateGroundModel(o);
    o->PlacementSoilQuality = o->SoilQuality = GetSoilQuality(o);
    if (!fromSave) {
        PrepareSite(o);
    }
    if ((!fromSave || S().SaveVersion <= 48) && S().QueueNavigation) {
        S().QueueNavigation(o, false);
    }
    if (sizeX > 2 && sizeZ > 2 && S().PaintMinimap) {
        S().PaintMinimap(o);
    }
    o->Bounds = AABB(qeFloat3(0.0f, 0.7f, 0.0f), qeFloat3((float)sizeX / 2.0f, 0.7f, (float)sizeZ / 2.0f));
    // Half the diagonal of the footprint: a 6 by 8 orchard gets a radius of 5.
    o->Radius = std::sqrt((float)(sizeX * sizeX + sizeZ * sizeZ)) / 2.0f;
    if (fromSave && S().SaveVersion > 138) {
        return;
    }
    if (!fromSave) {
        // Asks for ten orchards in the list, an achievement not yet unlocked and a game mode other
        // than 2. A missing mode or achievement query does not hold it back.
        if (S().Orchards && S().Orchards->ElementNum() >= 10 && S().UnlockAchievement &&
            !(S().AchievementUnlocked && S().AchievementUnlocked(ORCHARD_ACHIEVEMENT)) &&
            !(S().GameMode && S().GameMode() == 2)) {
            S().UnlockAchievement(ORCHARD_ACHIEVEMENT);
        }
        ApplyResearchBonuses(o);
    }
    if (S().AddCarriage) {
        // Position is the centre of the footprint, so the carriage starts half a tile inside the
        // high x edge, midway along z: with x = 100 and SizeX = 10 at 104.5.
        o->Carriage = S().AddCarriage(o, position + qeFloat3((float)sizeX / 2.0f - 0.5f, 0.0f, 0.0f));
        if (o->Carriage) {
            o->Carriage->ParentFarmOrOrchard = o;
        }
    }
}

/*
================
ReleaseCityOrchard

Gives back what the orchard took: navigation, the panel's selection, its trees and stones,
its carriers and workers, its tile flags, the villagers bound to it and its neighbours'
bonus links; its seedlings and models go with it.
================
*/
// The orchard's piles stay in the world as plain piles: nothing that outlives the orchard may
// name it as owner (the save writer, the carriers and the rot pass all read the owner).
static void DisownFieldPiles(CMVOrvaneResources* stock, CContainer<CMVOrvaneResourceInWorld>* piles,
                             const QEActor* field)
{
    const auto disown = [field](CMVOrvaneResourceInWorld* pile) {
        // Only piles that still name this field are changed, so a pile found in both lists below
        // is handled once and the piles of other fields keep their owner.
        if (pile && pile->Owner == field) {
            pile->Owner = nullptr;
            pile->OwnerBound = 0;
            pile->OwnerId = -1;
        }
    };
    for (uint32_t i = 0; stock && i < stock->ResourcesInWorld.ElementNum(); i++) {
        disown(stock->ResourcesInWorld[i]);
    }
    for (uint32_t i = 0; piles && i < piles->ElementNum(); i++) {
        disown((*piles)[i]);
    }
}

void ReleaseCityOrchard(CMVOrvaneOrchard* o)
{
    // On this path the lists are only emptied and no pointer in them is followed, because
    // villagers, trees, stones and piles may be gone already. Only the orchard's own costs,
    // models, seedlings and links are deleted.
    if (S().WorldReleased && S().WorldReleased()) {
        o->HarvestPiles.ClearPointers();
        o->SitePiles.ClearPointers();
        o->Trees.ClearPointers();
        o->Stones.ClearPointers();
        o->Carriers.ClearPointers();
        o->Workers.ClearPointers();
        o->BuildCosts.DeleteAllPointers();
        FreeModel(o->Assembly);
        DeleteSeedlings(o);
        o->EffectLinks.DeleteAllPointers();
        o->Carriage = nullptr;
        return;
    }
    // The piles are found by their owner pointer in the world lists, not through HarvestPiles, so
    // a pile that is missing from the orchard's own list is disowned too.
    DisownFieldPiles(S().Stock, S().Piles, o);
    o->HarvestPiles.ClearPointers();
    if (S().QueueNavigation) {
        S().QueueNavigation(o, true);
    }
    if (S().IsSelected && S().IsSelected(o) && S().CloseOrchardPanel) {
        S().CloseOrchardPanel(o);
    }
    FreeModel(o->Assembly);
    o->BuildCosts.DeleteAllPointers();
    ReleaseFieldSiteNature(o);
    o->SitePiles.ClearPointers();
    // Walks from the end because RemoveCarrier can shorten the list; the indexes still to come
    // stay valid.
    for (int32_t i = (int32_t)o->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = o->Carriers[(uint32_t)i];
        RemoveCarrier(o, v);
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(9);
        // Goods still in his hands are released as well, but only when the attached object is a
        // resource pile; any other attached object is left alone.
        if (v->AIAttachedObject && v->AIAttachedObject->Kind == KIND_RESOURCE_IN_WORLD && S().Stock) {
            ReleaseCityResourceInWorld(S().Stock, v->AIAttachedObject);
        }
    }
    while (o->Workers.ElementNum() > 0) {
        if (S().ProfessionLeft) {
            S().ProfessionLeft(FarmerProfessionRow());
        }
        o->WorkerLimit--;
        // RemoveWorker with null picks the worker by its own rules and may pick none. Comparing
        // the count before and after ends the loop in that case; otherwise it would never finish.
        const uint32_t before = o->Workers.ElementNum();
        CMVOrvaneOrchard::RemoveWorker(o, nullptr);
        if (o->Workers.ElementNum() == before) {
            break;                             // no worker matched the removal rules
        }
    }
    o->Carriers.ClearPointers();
    o->Workers.ClearPointers();
    DeleteSeedlings(o);
    if (S().MarkFootprint) {
        S().MarkFootprint(o, 0);
    }
    // Catches villagers who still act on the orchard without being in its worker or carrier list;
    // their action object would otherwise point at a deleted orchard.
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (v->AIActionObject == o) {
            SetAIActionObject(v, nullptr, 0);
            v->SetIdle(10);
        }
    }
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        if (b->RemovalFlag) {
            continue;
        }
        // Backwards, since DeletePointerOrder closes the gap behind the removed entry. The link
        // itself is deleted by hand just before its pointer leaves the list.
        for (int32_t k = (int32_t)b->OrchardLinks.ElementNum() - 1; k >= 0; k--) {
            BuildingLink* link = b->OrchardLinks[(uint32_t)k];
            if (link->Other != o) {
                continue;
            }
            if (link->BonusKind == 3) {
                // The value added in ApplyResearchBonuses is taken off again, and the bonus is
                // held at 0 or above.
                b->NeighbourBonus = std::max(0.0f, b->NeighbourBonus - link->Value);
            }
            NoteRecompute(b->BuildingType);
            delete link;
            b->OrchardLinks.DeletePointerOrder((uint32_t)k);
        }
    }
    o->EffectLinks.DeleteAllPointers();
    // Only a carriage that still names this orchard as its parent is given up; one bound elsewhere
    // in the meantime is left as it is. Without the service it is merely unbound, so it does not
    // keep a pointer to the deleted orchard.
    if (o->Carriage && o->Carriage->ParentFarmOrOrchard == o) {
        if (S().ReleaseCarriage) {
            S().ReleaseCarriage(o->Carriage);
        } else {
            o->Carriage->ParentFarmOrOrchard = nullptr;
        }
    }
    o->Carriage = nullptr;
}

void ReleaseAllOrchards(CContainer<CMVOrvaneOrchard>* orchards)
{
    // Each orchard is released while all the others still exist, and the objects are deleted only
    // after the loop. Their destructors then find little left to free.
    for (uint32_t i = 0; orchards && i < orchards->ElementNum(); i++) {
        ReleaseCityOrchard((*orchards)[i]);
    }
    if (orchards) {
        orchards->DeleteAllPointers();
    }
}

// Workers and carriers --------------------------------------------------------------------------

void SendHumanToOrchardWork(CMVOrvaneOrchard* o, CMVOrvaneHuman* v)
{
    v->WorkBuilding = o;
    o->Workers.Add(v);
    SetAIState(v, EHMN_AIS_GoToWork, 15, false);
    SetAIActionObject(v, o, 35);               // warns of an object he was bound to before
    // A range test on the stage numbers: it relies on WaitingWorker, Cultivating and
    // WaitingPlanting following one another in the enum.
    const bool tilling = o->Stage >= EOSTG_WaitingWorker && o->Stage <= EOSTG_WaitingPlanting;
    v->SetAINextState(tilling ? EHMN_AIS_OrhcardCultivation : EHMN_AIS_Wait);
    v->AIDestination = tilling ? o->PathStart : o->Position;
    if (!tilling) {
        v->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);   // no wait point: no path target
    }
    v->InsideBuilding = 0;
    PlayHumanClip(v, L"Walk1");
    if (HoeRow() >= 0) {
        v->AddWorkerTool(HoeRow());
    }
    v->ClearPath();
}

// With a null villager the worker to go is chosen by the shared field rules; when these find none,
// nothing changes.
void CMVOrvaneOrchard::RemoveWorker(CMVOrvaneOrchard* o, CMVOrvaneHuman* v)
{
    FarmerProfessionRow();
    if (o->Workers.ElementNum() == 0) {
        return;
    }
    if (!v) {
        v = ChooseFieldWorkerToRemove(o, FarmerProfessionRow());
        if (!v) {
            return;
        }
    }
    // The allotment falls together with the worker. If it stayed, AssignOrchardWorkers would see a
    // free place and bind a new farmer on its next run.
    o->WorkersAllotted--;
    o->Workers.FindAndDeleteElement(v);
    v->BusyAtField = 0;
    SetAIActionObject(v, nullptr, 0);
    v->SetIdle(11);
    TakeToolAway(v);
    // Called last, when he is out of the list, idle and without his tool, so a worker distribution
    // started from here sees the final state.
    if (S().WorkerLeftField) {
        S().WorkerLeftField(v);
    }
}

// The price is 0.7 of the value of a plain harvest, without soil or bonuses, and at least 100. A
// 10 by 10 orchard with 2 pieces per tile at price 3 costs 420; a 4 by 4 one with 1 piece at 3
// would cost 33 and is raised to 100.
int32_t CMVOrvaneOrchard::GetPestExterminationCost(const CMVOrvaneOrchard* o)
{
    const OrchardPlantTemplate* t = o->OrchardSort == -1 ? nullptr : OrchardTemplateOf(o);
    if (!t || t->Production.ElementNum() == 0) {
        return 100;
    }
    const ResourceAmount* item = t->Production[0];
    const int32_t price = S().ResourcePrice ? S().ResourcePrice(item->ResourceId)
                                            : GetFieldInt(ORCHARD_TEMPLATE_RESOURCES, 9, item->ResourceId);
    return std::max(100, (int32_t)(0.7f * (float)(o->SizeZ * o->SizeX * item->Amount * price)));
}

// Moves the crew by at most one villager per call: one goes when the count is over the limit or
// the allotment, otherwise one may come. Nobody is bound before the materials are delivered.
void AssignOrchardWorkers(CMVOrvaneOrchard* o, CContainer<CMVOrvaneHuman>* villagers)
{
    if (o->Stage < EOSTG_WaitForPlantSortChoose || o->RemovalFlag) {
        return;
    }
    const int32_t count = (int32_t)o->Workers.ElementNum();
    if (count > o->WorkerLimit || count > o->WorkersAllotted) {
        CMVOrvaneOrchard::RemoveWorker(o, nullptr);
        return;
    }
    // Nothing is bound while the allotment is above the limit, as a worker added then could be
    // taken off again by the test above.
    if (count < o->WorkersAllotted && o->WorkersAllotted <= o->WorkerLimit && villagers) {
        if (CMVOrvaneHuman* v = GetNearFreeProfessionHuman(villagers, o->Position, FarmerProfessionRow())) {
            SendHumanToOrchardWork(o, v);
        }
    }
}

void RemoveCarrier(CMVOrvaneOrchard* o, CMVOrvaneHuman* v)
{
    RemoveFieldCarrier(o, v, CoinRow(), EOSTG_OrderingMaterials);
}

void DropCarrier(CMVOrvaneOrchard* o, CMVOrvaneHuman* v)
{
    // Only the list entry goes. The cost record keeps naming him until OrderMaterials finds that
    // he is removed or acts on something else, and then orders anew.
    o->Carriers.FindAndDeleteElement(v);
}

void AddDeliveredResource(CMVOrvaneOrchard* o, int32_t resource, int32_t amount)
{
    AddFieldDeliveredAmount(o, resource, amount);
}

int32_t GetDeliveredResource(const CMVOrvaneOrchard* o, int32_t resource) { return FieldDeliveredAmount(o, resource); }

int32_t GetNeededResource(const CMVOrvaneOrchard* o, int32_t resource) { return FieldNeededAmount(o, resource); }

// Queries ---------------------------------------------------------------------------------------

/*
================
GetSeedlingGridPosition

Tree i = j * nx + k of the grid that GetOrchardTileCount counts, numbered row by row
along x from half a spacing inside the low corner; past the last tree: the origin.
================
*/
qeFloat3 GetSeedlingGridPosition(const CMVOrvaneOrchard* o, int32_t index)
{
    float s = SortColumn(o->OrchardSort, 2);
    if (s <= 0.0f) {
        s = 1.0f;
    }
    // Must stay the same formula as in GetOrchardTileCount: Plant asks for positions up to that
    // count, and an index beyond this grid would put its tree at the origin.
    const int32_t nx = std::max(2, (int32_t)std::floor((float)o->SizeX / s + 0.4f));
    const int32_t nz = std::max(2, (int32_t)std::floor((float)o->SizeZ / s + 0.4f));
    if (index < 0 || index >= nx * nz) {
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    const float h = s / 2.0f;
    // The steps are stretched so that the last tree stands half a spacing short of the far side.
    // With SizeX 11 and spacing 3 there are 4 trees per row and the step is 8 / 3 = 2.67.
    const float stepX = ((float)o->SizeX - s) / (float)(nx - 1);
    const float stepZ = ((float)o->SizeZ - s) / (float)(nz - 1);
    const int32_t j = index / nx, k = index % nx;
    // The low corner is cut to a whole tile: with x = 50 and SizeX = 11 it is 44.5 and becomes 44,
    // so the row stands at 45.5, 48.17, 50.83 and 53.5.
    const float x0 = std::trunc(o->Position.x - (float)o->SizeX / 2.0f);
    const float z0 = std::trunc(o->Position.z - (float)o->SizeZ / 2.0f);
    return qeFloat3(x0 + h + (float)k * stepX, 0.0f, z0 + h + (float)j * stepZ);
}

float GetSoilQuality(const CMVOrvaneOrchard* o)
{
    // In percent, as HarvestYield divides by 100 again. Without the service the soil counts as
    // perfect.
    return (S().FieldFertility ? S().FieldFertility(o) : 1.0f) * 100.0f;
}

const OrchardPlantTemplate* OrchardTemplateOf(const CMVOrvaneOrchard* o)
{
    return OrchardTemplateAt(S().Templates, o->OrchardSort);
}

// Leaves out soil, bonus, bees and pest, so it does not move with the state of the field. 20 by 10
// tiles with 2 pieces at price 4 are worth 1600, and 0.7 of that is 1120. With no sort, no product
// or no price service it gives the floor of 100.
int32_t GetOrchardIncomeEstimate(const CMVOrvaneOrchard* o)
{
    const OrchardPlantTemplate* t = o->OrchardSort >= 0 ? OrchardTemplateOf(o) : nullptr;
    if (!t || t->Production.ElementNum() == 0) {
        return 100;
    }
    const ResourceAmount* item = t->Production[0];
    const int32_t price = S().ResourcePrice ? S().ResourcePrice(item->ResourceId) : 0;
    const int32_t gross = (int32_t)((float)o->SizeX * (float)o->SizeZ * (float)item->Amount * (float)price);
    return std::max(100, (int32_t)((float)gross * 0.7f));
}

// The factors a harvest's fruit is multiplied by; the orchard window and its tooltips ask
// for them.
float OrchardPestYieldFactor(const CMVOrvaneOrchard* o)
{
    return o->PestActive ? 0.5f : 1.0f;
}

float OrchardBeeYieldFactor(const CMVOrvaneOrchard* o)
{
    // The flag has to be tested first: the stage after the harvest sets the factor to 0, which
    // would wipe out the whole yield if it were used without bees.
    return o->BeesActive ? o->BeesYieldFactor : 1.0f;
}

// The stage machine -----------------------------------------------------------------------------

namespace {

// One step of the zig-zag walk; true when every pass is done.
bool WalkPasses(CMVOrvaneOrchard* o, CMVOrvaneHuman* w)
{
    // With no passes at all, as for an orchard of zero width or a zero duration, the walk counts
    // as done at once.
    if (o->PassIndex >= o->Passes) {
        return true;
    }
    if (w->MoveTowards(o->PathTarget, WALK_RADIUS, WALK_SPEED)) {
        o->PassIndex++;
        // The target swaps between the far and the near x side on each arrival while z moves on by
        // one step. With three passes he heads for the far, the near and the far side again, each
        // leg after the first running slightly aslant.
        o->PathTarget.x = (o->PassIndex % 2 == 1) ? o->PathStart.x : o->PathStart.x + (float)o->SizeX;
        o->PathTarget.z += o->PassStep;
    }
    return o->PassIndex >= o->Passes;
}

// Fits the number of crossings to the time the work takes, so that he is busy until about its end.
// A width of 18 takes 20 seconds at 0.9; a duration of 90 gives 4.5, rounded up to 5 passes, and a
// depth of 10 makes each step 2.
void StartPasses(CMVOrvaneOrchard* o, float duration)
{
    const float crossing = (float)o->SizeX / WALK_SPEED;
    o->Passes = crossing > 0.0f ? (int32_t)std::ceil(duration / crossing) : 0;
    o->PassIndex = 0;
    o->PassStep = o->Passes > 0 ? (float)o->SizeZ / (float)o->Passes : 0.0f;
}

// Finds the first worker who has arrived and taken up the tilling state; one who is still walking
// there does not count. Cultivate and Plant leave their timers alone while this gives null.
CMVOrvaneHuman* TillingWorker(const CMVOrvaneOrchard* o)
{
    for (uint32_t i = 0; i < o->Workers.ElementNum(); i++) {
        if (o->Workers[i]->AIState == EHMN_AIS_OrhcardCultivation) {
            return o->Workers[i];
        }
    }
    return nullptr;
}

void StartRest(CMVOrvaneOrchard* o)
{
    // Column 9 holds the rest in days. As long as RestTimer is above 0, NewWeek charges no upkeep.
    o->RestTimer = o->RestDuration = SortColumn(o->OrchardSort, 9) * DayLength();
}

void HideFruit(CMVOrvaneOrchard* o)
{
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        if (QE_Assembly* fruit = o->Seedlings[i]->FruitModel) {
            // The fruit is hidden, not deleted: Flower shows the same model again next year.
            fruit->ShowAssembly(false, 2);
        }
    }
}

// The harvest is given up after 60 days without a harvester: no produce this year.
void GiveUpHarvest(CMVOrvaneOrchard* o)
{
    o->Stage = EOSTG_AfterHarvest;
    StartRest(o);
    HideFruit(o);
    // The value -1 tells WaitHarvester that the next harvest is a new one and needs its yield
    // worked out.
    o->HarvestIndex = -1;
}

// Stages 11 to 16 need their trees: none sends the orchard back to the tilling or the
// planting, too few to the planting. True when the guard moved the stage.
bool SeedlingGuard(CMVOrvaneOrchard* o)
{
    if (o->Seedlings.ElementNum() == 0) {
        // Passes left to walk mean that the tilling was broken off, so it goes on there; otherwise
        // the soil is ready and only the planting is repeated.
        o->Stage = (o->PassIndex >= 0 && o->PassIndex < o->Passes) ? EOSTG_Cultivating : EOSTG_WaitingPlanting;
        return true;
    }
    if ((int32_t)o->Seedlings.ElementNum() < o->TreeCount) {
        // Plant adds trees from the present count upward, so the trees already standing are kept
        // and only the missing ones are set.
        o->Stage = EOSTG_WaitingPlanting;
        return true;
    }
    return false;
}

// A new sort chosen while the young trees grow or wait for spring: the trees go and the
// orchard waits for the new sort's sowing month.
bool ChangeSort(CMVOrvaneOrchard* o, const wChar* line)
{
    // Only Grow and WaitForFlowers call this, so a choice made from the blossom to the end of the
    // harvest waits until the trees are back in WaitForFlowers.
    if (o->NextOrchardSort == -1 || o->NextOrchardSort == o->OrchardSort) {
        return false;
    }
    DeleteSeedlings(o);
    CheckSort(&o->NextOrchardSort, line);
    o->OrchardSort = o->NextOrchardSort;
    o->Stage = EOSTG_WaitingForSeedtime;
    return true;
}

void OrderMaterials(CMVOrvaneOrchard* o)
{
    for (uint32_t i = 0; i < o->BuildCosts.ElementNum(); i++) {
        OrchardBuildCost* cost = o->BuildCosts[i];
        if (cost->ResourceKind == CoinRow()) {
            continue;
        }
        // An order counts as under way only while its carrier exists and still acts on this
        // orchard. If he was removed or given another task, the record is freed below and the rest
        // is ordered again.
        if (cost->Carrier && !cost->Carrier->RemovalFlag && cost->Carrier->AIActionObject == o) {
            continue;
        }
        cost->Carrier = nullptr;
        // One carrier brings the whole missing amount, so the stock has to hold all of it. With 22
        // needed and 10 delivered 12 are missing, and a stock of 11 sends nobody.
        const int32_t missing = cost->Needed - cost->Delivered;
        if (missing <= 0 || !S().Stock || (int32_t)S().Stock->GetResourceQuantity(cost->ResourceKind) < missing) {
            continue;
        }
        CMVOrvaneProductionBuilding* source = GetNearestStockBuilding(S().Buildings, o->Position);
        CMVOrvaneHuman* v = nullptr;
        if (source) {
            // The villager is sought near the store, not near the orchard, since that is where he
            // walks first.
            v = GetNearFreeProfessionOrWorkerHuman(S().Villagers, source->Position, 1);
            if (!v) {
                continue;
            }
            SetAIState(v, EHMN_AIS_GoToWork, 9, false);
            SetAIActionObject(v, o, 22);
        } else {
            // Without a stock building the first building of type 5 to 9 in the list serves as the
            // source; distance plays no part here.
            for (uint32_t b = 0; S().Buildings && b < S().Buildings->ElementNum(); b++) {
                CMVOrvaneProductionBuilding* building = (*S().Buildings)[b];
                if (building && building->BuildingType >= 5 && building->BuildingType <= 9) {
                    source = building;
                    break;
                }
            }
            v = source ? GetNearFreeProfessionOrWorkerHuman(S().Villagers, source->Position, 1) : nullptr;
            if (!v) {
                continue;
            }
            SetAIState(v, EHMN_AIS_GoToWork, 10, false);
            if (v->AIActionObject && v->AIActionObject != o) {
                LogMessage(L"Warning! SetAIActionObject Type:%d (%d %d %d) Error:%d", (int)o->Kind, v->AIState,
                           v->SavedNextState, v->AINextState, 23);
            }
            SetAIActionObject(v, o, 23);
        }
        v->SetAINextState(EHMN_AIS_TakeResourceFromStock);
        v->AIDestination = source->Position;
        v->TargetBuilding = source;
        PlayHumanClip(v, L"Walk1");
        v->CarrySort = cost->ResourceKind;
        v->CarryQuantity = missing;
        // Both entries are needed: the list is what WaitMaterials checks and counts, the record
        // keeps the same material from being ordered twice.
        o->Carriers.Add(v);
        cost->Carrier = v;
        v->ClearPath();
    }
    o->Stage = AllFieldCostsDelivered(o, CoinRow(), true) ? EOSTG_WaitingMaterials : EOSTG_OrderingMaterials;
}

void WaitMaterials(CMVOrvaneOrchard* o)
{
    for (int32_t i = (int32_t)o->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = o->Carriers[(uint32_t)i];
        // A carrier who has been given another task can no longer deliver here. He is dropped, so
        // that the empty list below leads back to the ordering.
        if (v->AIActionObject != o) {
            LogMessage(L"Error! UpdateCityOrchardAILoop PreBuildCarrier error %d %d", v->AIState, v->AIActionObject ? 1 : 0);
            o->Carriers.DeletePointerOrder((uint32_t)i);
            v->SetIdle(8);
        }
    }
    if (!AllFieldCostsDelivered(o, CoinRow(), false)) {
        // While a carrier is still on his way the stage waits; only when none is left and
        // something is missing does the ordering start again.
        if (o->Carriers.ElementNum() == 0) {
            o->Stage = EOSTG_OrderingMaterials;
        }
        return;
    }
    o->Stage = EOSTG_WaitForPlantSortChoose;
    o->Carriers.ClearPointers();
    for (uint32_t i = 0; S().Stock && i < o->SitePiles.ElementNum(); i++) {
        // The delivered piles are used up: they are released from the world before the list that
        // points at them is emptied.
        ReleaseCityResourceInWorld(S().Stock, o->SitePiles[i]);
    }
    o->SitePiles.ClearPointers();
}

void WaitWorker(CMVOrvaneOrchard* o)
{
    if ((int32_t)o->Workers.ElementNum() != o->WorkersWanted || o->Workers.ElementNum() == 0) {
        return;
    }
    CMVOrvaneHuman* w = o->Workers[0];
    // He takes this state on arriving at the start of the walk, so the tilling begins only when he
    // is there, not when he is called.
    if (w->AIState == EHMN_AIS_OrhcardCultivation) {
        o->Stage = EOSTG_Cultivating;
        const float day = DayLength();
        // The time is a share per tile plus a fixed part, both in days. With 100 tiles, 0.01 in
        // column 4 and 2 in column 3 it is 3 days.
        o->WorkDuration = (float)(o->SizeX * o->SizeZ) * day * SortColumn(o->OrchardSort, 4) +
                          day * SortColumn(o->OrchardSort, 3);
        o->WorkTimer = 0.0f;
        StartPasses(o, o->WorkDuration);
        o->AtPathStart = o->PassesStarted = o->PassesDone = 0;
        return;
    }
    // Already called and on his way: sending him again on each update would clear his path every
    // time and he would never get there.
    if (w->AIState == EHMN_AIS_GoToWork && w->AINextState == EHMN_AIS_OrhcardCultivation) {
        return;
    }
    // His path is still being worked out, so he is left alone now and called on a later update.
    if (PathBeingComputed(w)) {
        return;
    }
    SendWorker(o, w, 11, EHMN_AIS_OrhcardCultivation, o->PathStart, true);
}

void Cultivate(CMVOrvaneOrchard* o, float dt)
{
    CMVOrvaneHuman* w = TillingWorker(o);
    if (!w) {
        return;
    }
    o->WorkTimer += dt;
    // A duration of zero counts as finished, which also avoids dividing by it.
    o->CultivationProgress = o->WorkDuration > 0.0f ? std::min(1.0f, o->WorkTimer / o->WorkDuration) : 1.0f;
    if (o->WorkTimer < o->WorkDuration) {
        // Once the passes are done he goes back to the start and idles there until the time is up.
        // The timer ends the tilling, not the walk, so a hindered worker does not hold it up.
        if (WalkPasses(o, w) && !o->AtPathStart && w->MoveTowards(o->PathStart, WALK_RADIUS, WALK_SPEED)) {
            PlayHumanClip(w, L"Idle1");
            o->AtPathStart = 1;
        }
        return;
    }
    o->PlantingDuration = DayLength() * (float)(o->SizeX * o->SizeZ) * SortColumn(o->OrchardSort, 5);
    o->PlantingTimer = 0.0f;
    o->Stage = EOSTG_WaitingPlanting;
    // The number of trees is fixed here, before the planting, and SeedlingGuard measures the
    // seedlings against it from then on.
    o->TreeCount = o->GetOrchardTileCount();
}

void Plant(CMVOrvaneOrchard* o, float dt)
{
    CMVOrvaneHuman* w = TillingWorker(o);
    if (!w) {
        return;
    }
    CheckSort(&o->OrchardSort, L"Warning! (EOSTG_WaitingPlanting) wrong OrchardSort %d");
    o->GrowthDuration = SortColumn(o->OrchardSort, 6) * DayLength();
    o->PlantingTimer += dt;
    // A worker who did not get back to the start during the tilling walks there first. The
    // planting timer already runs meanwhile, so trees may appear before his walk begins.
    if (!o->AtPathStart) {
        if (w->MoveTowards(o->PathStart, WALK_RADIUS, WALK_SPEED)) {
            o->AtPathStart = 1;
        }
    } else if (!o->PassesStarted) {
        o->PassesStarted = 1;
        PlayHumanClip(w, L"FarmGroundWalk1");
        StartPasses(o, o->PlantingDuration);
        // The walk begins again along the first row; the target left over from the tilling lies at
        // the far end of the field.
        o->PathTarget = o->PathStart + qeFloat3((float)o->SizeX, 0.0f, 0.0f);
    }
    if (o->PassesStarted && !o->PassesDone && WalkPasses(o, w)) {
        PlayHumanClip(w, L"Idle1");
        o->PassesDone = 1;
    }
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        InterpolateSeedlingTree(o->Seedlings[i], dt);
    }
    // The trees appear evenly over the planting time: of 12 trees in 60 seconds, 5 stand after 25.
    // The limit below holds the number at TreeCount once the timer runs past the end.
    const int32_t share = o->PlantingDuration > 0.0f
                              ? (int32_t)((float)o->TreeCount * o->PlantingTimer / o->PlantingDuration)
                              : o->TreeCount;
    const int32_t n = std::min(o->TreeCount, share);
    // A loop, because one long update or a return from SeedlingGuard can leave several trees to
    // set. The present count is the grid index, so the list stays in grid order, which is also the
    // order of the harvest.
    while ((int32_t)o->Seedlings.ElementNum() < n) {
        const qeFloat3 at = GetSeedlingGridPosition(o, (int32_t)o->Seedlings.ElementNum());
        o->Seedlings.Add(CreateOrchardSeedling(o, at));
    }
    if (o->PlantingTimer > o->PlantingDuration && (int32_t)o->Seedlings.ElementNum() == o->TreeCount) {
        o->Stage = EOSTG_PlantGrowthing;
        o->GrowthTimer = 0.0f;
        for (uint32_t i = 0; i < o->Workers.ElementNum(); i++) {
            ReleaseWorkerToWait(o->Workers[i], 0, 305);
        }
    }
}

void Grow(CMVOrvaneOrchard* o, float dt)
{
    CheckSort(&o->OrchardSort, L"Warning! (EOSTG_PlantGrowthing) wrong OrchardSort %d");
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        AdvanceSeedlingTreeStages(o, o->Seedlings[i], dt);
    }
    o->GrowthTimer += dt;
    if (o->GrowthTimer > o->GrowthDuration) {
        o->Stage = EOSTG_WaitForFlowers;
        // Returns before the sort check, which could otherwise overwrite the stage just set; a new
        // choice is picked up by WaitForFlowers instead.
        return;
    }
    ChangeSort(o, L"Warning! (EOSTG_PlantGrowthing 2) wrong NextOrchardSort %d");
}

void WaitForFlowers(CMVOrvaneOrchard* o)
{
    const float autumn = S().AutumnFactor ? S().AutumnFactor() : 0.0f;
    const int32_t day = DayOfYear();
    // The blossom starts only from day 41 to day 114, both included, and only when no autumn tint
    // is left. Trees that finish growing later wait for the next year.
    if (day >= 41 && day <= 114 && autumn < 0.01f) {
        o->BlossomTimer = 0.0f;
        o->BlossomDuration = SortColumn(o->OrchardSort, 8) * DayLength();
        for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
            StartSeedlingBlossom(o->Seedlings[i]);
        }
        o->Stage = EOSTG_Flowering;
        return;
    }
    ChangeSort(o, L"Warning! (EOSTG_WaitForFlowers) wrong NextOrchardSort %d");
}

void Flower(CMVOrvaneOrchard* o, float dt)
{
    o->BlossomTimer += dt;
    if (o->BlossomTimer <= o->BlossomDuration) {
        return;
    }
    o->Stage = EOSTG_Ripening;
    o->BlossomDropTimer = 2.0f * DayLength();
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        CMVOrvaneOrchardSeedling* s = o->Seedlings[i];
        // Starts at the index of the last blossom mesh, 4 for a model with 5 meshes, and Ripen
        // counts it down as far as -1.
        s->BlossomMeshesShown = s->BlossomModel ? (int32_t)s->BlossomModel->Meshes.ElementNum() - 1 : 0;
        if (s->FruitModel) {
            s->FruitModel->ShowAssembly(true, 2);
        }
        s->FruitStageIndex = 0;
    }
    o->FruitDuration = SortColumn(o->OrchardSort, 11) * DayLength();
    o->FruitTimer = 0.0f;
}

void Ripen(CMVOrvaneOrchard* o, float dt)
{
    if (!ValidSort(o->OrchardSort)) {
        LogMessage(L"Warning! (OrchardSort) wrong NextOrchardSort %d", o->OrchardSort);
        o->OrchardSort = 0;
    }
    if (o->BlossomDropTimer > 0.0f) {
        o->BlossomDropTimer -= dt;
        if (o->BlossomDropTimer > 0.0f) {
            // The draw gives 0 to 100, so about one update in five drops blossom, and then each
            // tree loses a mesh with a chance of about 5 in 100. This is drawn per update, not per
            // second.
            if (Rand() % 101 < 20) {
                for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
                    CMVOrvaneOrchardSeedling* s = o->Seedlings[i];
                    if (s->BlossomMeshesShown >= 0 && Rand() % 101 < 5) {
                        s->BlossomMeshesShown--;
                    }
                }
            }
        } else {
            // Reached only once, on the update in which the drop timer runs out; what is left of
            // the blossom then disappears together.
            for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
                if (QE_Assembly* blossom = o->Seedlings[i]->BlossomModel) {
                    blossom->ShowAssembly(false, 2);
                }
            }
        }
    }
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        AdvanceSeedlingFruitStages(o, o->Seedlings[i], dt);
    }
    o->FruitTimer += dt;
    if (o->FruitTimer <= o->FruitDuration) {
        return;
    }
    o->Stage = EOSTG_WaitingHarvester;
    o->HarvestWaitTimer = 0.0f;
    o->HarvestCallPending = 0;
    const qeFloat3 first = o->Seedlings.ElementNum() > 0 ? o->Seedlings[0]->Position : o->Position;
    for (uint32_t i = 0; i < o->Workers.ElementNum(); i++) {
        CMVOrvaneHuman* w = o->Workers[i];
        if (!PathBeingComputed(w)) {
            SendWorker(o, w, 12, EHMN_AIS_OrchardHarvest, first, false);
        } else {
            // His path is still being worked out, so he is not redirected now. The flag makes
            // WaitHarvester try again on the following updates.
            o->HarvestCallPending = 1;
        }
    }
}

// Left uncalled, the worker would never come and the harvest would be given up for a
// path that was in the threads at the wrong moment.
void CallPendingHarvesters(CMVOrvaneOrchard* o)
{
    const qeFloat3 first = o->Seedlings.ElementNum() > 0 ? o->Seedlings[0]->Position : o->Position;
    const bool waiting = CallUncalledHarvesters(o->Workers, EHMN_AIS_OrchardHarvest, PathBeingComputed, [&](CMVOrvaneHuman* w) {
        SendWorker(o, w, 12, EHMN_AIS_OrchardHarvest, first, false);
    });
    // The flag stays set as long as the call reports a worker who still could not be sent.
    o->HarvestCallPending = waiting ? 1 : 0;
}

// The yield of a new harvest: the first product per tile times the soil, the bonus, a
// staffed farm centre, bees and pests.
int32_t HarvestYield(const CMVOrvaneOrchard* o)
{
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    if (!t || t->Production.ElementNum() == 0) {
        return 0;
    }
    float f = (S().FarmCentreReaches && S().FarmCentreReaches(o)) ? 1.15f : 1.0f;
    f *= OrchardBeeYieldFactor(o);
    f *= OrchardPestYieldFactor(o);
    // Cut toward zero only once, at the end. For 12 by 10 tiles with 2 pieces each, soil 80, a
    // farm centre, a pest, no bees and no bonus: 1.15 * 0.5 * 0.8 * 240 = 110.4, so 110 pieces.
    return (int32_t)(f * (o->YieldBonus + 1.0f) * o->SoilQuality / 100.0f * (float)o->SizeZ * (float)o->SizeX *
                     (float)t->Production[0]->Amount);
}

void WaitHarvester(CMVOrvaneOrchard* o, float dt)
{
    const bool ready = (int32_t)o->Workers.ElementNum() == o->WorkersWanted && o->Workers.ElementNum() > 0 &&
                       o->Workers[0]->AIState == EHMN_AIS_OrchardHarvest;
    if (!ready) {
        if (o->HarvestCallPending) {
            CallPendingHarvesters(o);
        }
        // The wait also runs while the harvester is walking, and it starts from 0 again for each
        // tree, because reaching a tree clears it below.
        o->HarvestWaitTimer += dt;
        if (o->HarvestWaitTimer > ORCHARD_HARVEST_WAIT_DAYS * DayLength()) {
            GiveUpHarvest(o);
        }
        return;
    }
    o->HarvestCallPending = 0;
    o->Workers[0]->BusyAtField = 1;
    o->Stage = EOSTG_WaitHarvesting;
    o->WorkDuration = ORCHARD_HARVEST_SECONDS;
    o->WorkTimer = 0.0f;
    o->HarvestWaitTimer = 0.0f;
    // This stage is passed again for each tree. Only the first pass finds -1 and adds the yield;
    // without the test every tree would add a whole harvest.
    if (o->HarvestIndex == -1) {
        o->HarvestAmount += HarvestYield(o);
        o->HarvestIndex = 0;
    }
}

// The end of a harvest: the worker waits at his workplace, the trees rest. A harvest that
// found its tree missing lets the seedling guard choose the stage.
void EndHarvest(CMVOrvaneOrchard* o, CMVOrvaneHuman* w, bool treeMissing, int32_t reason, int32_t waitReason)
{
    o->HarvestIndex = -1;
    o->HarvestAmount = 0;
    w->BusyAtField = 0;
    // The sort is checked before StartRest, which reads the length of the rest from the sort's
    // row.
    CheckSort(&o->OrchardSort, L"Warning! (OrchardSort) wrong EOSTG_WaitHarvesting %d");
    // The guard runs only when a tree was missing. If it picks a stage itself, that stage must not
    // be overwritten with AfterHarvest.
    if (!(treeMissing && SeedlingGuard(o))) {
        o->Stage = EOSTG_AfterHarvest;
    }
    StartRest(o);
    ReleaseWorkerToWait(w, reason, waitReason);
}

void Harvest(CMVOrvaneOrchard* o, float dt)
{
    if (o->Workers.ElementNum() == 0) {
        // The timer was cleared when the harvester arrived, so the 60 days count from the loss of
        // the worker.
        o->HarvestWaitTimer += dt;
        if (o->HarvestWaitTimer > ORCHARD_HARVEST_WAIT_DAYS * DayLength()) {
            GiveUpHarvest(o);
        }
        return;
    }
    if (S().StartCarriageTrip) {
        S().StartCarriageTrip(o);
    }
    o->WorkTimer += dt;
    if (o->WorkTimer <= o->WorkDuration) {
        return;
    }
    o->WorkTimer = 0.0f;
    CMVOrvaneHuman* w = o->Workers[0];
    const int32_t count = (int32_t)o->Seedlings.ElementNum();
    // Covers trees that vanished during the harvest. It also catches an empty list, so the
    // division by count below never meets zero.
    if (o->HarvestIndex < 0 || o->HarvestIndex >= count) {
        EndHarvest(o, w, true, 29, 310);
        return;
    }
    CMVOrvaneOrchardSeedling* tree = o->Seedlings[(uint32_t)o->HarvestIndex];
    if (tree->FruitModel) {
        tree->FruitModel->ShowAssembly(false, 2);
    }
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    const int32_t kind = t && t->Production.ElementNum() > 0 ? t->Production[0]->ResourceId : 0;
    // The remainder goes to the first trees, one piece each, so nothing is lost: 110 pieces on 12
    // trees give 10 from the first two and 9 from the other ten.
    const int32_t amount = o->HarvestAmount / count + (o->HarvestIndex < o->HarvestAmount % count ? 1 : 0);
    if (S().Stock) {
        const qeFloat3 at(tree->Position.x - tree->TreeScale.x / 2.0f, 0.0f, tree->Position.z - tree->TreeScale.z / 2.0f);
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(S().Stock, kind, amount, at, qeFloat3(0.0f, 0.0f, 0.0f), 0);
        if (pile) {
            // Owner, id and flag are set together; DisownFieldPiles clears the same three when the
            // orchard goes.
            pile->OwnerBound = 1;
            pile->Owner = o;
            pile->OwnerId = o->ActorId;
            o->HarvestPiles.Add(pile);
        }
    }
    if (o->HarvestIndex + 1 < count) {
        o->HarvestIndex++;
        w->AIDestination = o->Seedlings[(uint32_t)o->HarvestIndex]->Position;
        PlayHumanClip(w, L"Walk1");
        w->SetAINextState(EHMN_AIS_OrchardHarvest);
        w->AIState = EHMN_AIS_GoToWork;
        // Back to the waiting stage, since he has to walk to the next tree and take up the harvest
        // state there before the picking timer starts again.
        o->Stage = EOSTG_WaitingHarvester;
        return;
    }
    EndHarvest(o, w, false, 31, 310);
}

// Daily: days without a worker, the week's worker days and the dismissal of non-farmers.
void NewDay(CMVOrvaneOrchard* o)
{
    // The count starts again at 0 as soon as there is a worker, and also while the player wants
    // none.
    o->DaysWithoutWorker = (o->Workers.ElementNum() == 0 && o->WorkerLimit > 0) ? o->DaysWithoutWorker + 1 : 0;
    o->WorkerDaysThisWeek += (int32_t)o->Workers.ElementNum();
    for (int32_t i = (int32_t)o->Workers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = o->Workers[(uint32_t)i];
        if (v->Profession == FarmerProfessionRow()) {
            continue;
        }
        // The allotment is not lowered here, unlike in RemoveWorker, so AssignOrchardWorkers can
        // fill the place with a farmer again.
        o->Workers.DeleteElement(i);
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(423);
        v->BusyAtField = 0;
        v->InsideBuilding = 0;
        v->ChooseIdleActivity();
        TakeToolAway(v);
        if (S().WorkersChanged) {
            S().WorkersChanged();
        }
    }
}

// Weekly: the sort's yearly upkeep per tile, a week's share, as far as the stock holds it.
void NewWeek(CMVOrvaneOrchard* o)
{
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    // No upkeep is due before the tilling stages nor while the trees rest after a harvest.
    if (o->Stage >= EOSTG_WaitingWorker && t && o->RestTimer <= 0.0f && S().Stock) {
        for (uint32_t i = 0; i < t->Upkeep.ElementNum(); i++) {
            const ResourceAmount* item = t->Upkeep[i];
            const float need = (float)item->Amount * (float)o->SizeZ * (float)o->SizeX * 7.0f / 360.0f;
            const float have = S().Stock->GetResourceQuantity(item->ResourceId);
            // Takes what there is when the stock is short, so it does not go below zero. One piece
            // a year per tile on 120 tiles makes 120 * 7 / 360 = 2.33 a week.
            S().Stock->DecResource(item->ResourceId, std::min(need, have));
        }
    }
    o->WorkerDaysThisWeek = 0;
}

CMVOrvaneOrchard* NearestHealthyOrchard(const CMVOrvaneOrchard* o)
{
    CMVOrvaneOrchard* best = nullptr;
    float bestDistance = 100000.0f;
    for (uint32_t i = 0; S().Orchards && i < S().Orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* other = (*S().Orchards)[i];
        const float d = DistanceFloat3(other->Position, o->Position);
        // Orchards that already have the pest are passed over, and so are those with bees, which
        // therefore cannot catch it from here.
        if (other != o && !other->PestActive && !other->BeesActive && d >= 1.0f && d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

// Monthly: a pest runs down and, while the trees blossom or ripen, may spread.
void NewMonth(CMVOrvaneOrchard* o)
{
    if (!o->PestActive) {
        return;
    }
    o->PestMonthsLeft -= 1.0f;
    if (o->PestMonthsLeft > 0.0f) {
        if (o->Stage == EOSTG_Flowering || o->Stage == EOSTG_Ripening) {
            const int32_t r = std::max(0, Rand() % 101);
            const int32_t years = S().YearsElapsed ? S().YearsElapsed() : 0;
            const int32_t extra = years > 50 ? 20 : years > 40 ? 15 : years > 30 ? 10 : years > 20 ? 5 : 0;
            // With 35 years elapsed and a spread bonus of 5 the limit is 5 + 10 + 10 = 25, so
            // draws from 0 to 25 spread the pest. Each month without a spread raises the limit by
            // 5.
            if (r > o->PestSpreadBonus + 10 + extra) {
                o->PestSpreadBonus += 5;
            } else {
                CMVOrvaneOrchard* other = NearestHealthyOrchard(o);
                if (other && DistanceFloat3(other->Position, o->Position) < ORCHARD_PEST_REACH) {
                    other->PestActive = 1;
                    // The neighbour takes over the months that are left, not a full term, so the
                    // pest does not renew itself by passing from field to field.
                    other->PestMonthsLeft = o->PestMonthsLeft;
                }
                // The bonus falls back even when no orchard was within reach, and the chance
                // builds up anew.
                o->PestSpreadBonus = 0;
            }
        }
        return;
    }
    // A pest that has run out still stays from the blossom to the picking, so the harvest it fell
    // on keeps its halved yield. This relies on the order of the stage numbers.
    if (o->Stage < EOSTG_Flowering || o->Stage > EOSTG_WaitHarvesting) {
        o->PestActive = 0;
    }
}

// The trees rest after a harvest; the weekly upkeep waits until the rest has run out.
void RunDownRest(CMVOrvaneOrchard* o, float dt)
{
    if (o->RestTimer > 0.0f) {
        o->RestTimer = std::max(0.0f, o->RestTimer - dt);
    }
}

} // namespace

void UpdateCityOrchardAILoop(CMVOrvaneOrchard* o)
{
    // WorkerLimitSet is forced to 1 here, so a limit of 0 is raised to 1 only if the remembered
    // value was 0 as well. On later updates the remembered value is 1, and a limit the player sets
    // to 0 stays 0.
    const int32_t remembered = o->WorkerLimitSet;
    o->WorkerLimitSet = 1;
    if (o->WorkerLimit > 1) {
        o->WorkerLimit = 1;
    } else if (o->WorkerLimit < 1 && o->WorkerLimit == remembered) {
        o->WorkerLimit = 1;
    }
    const DayCycle* calendar = S().Calendar;
    if (calendar && calendar->NewDay) {
        // The day is handled before the week: the worker days counted here are added first and
        // then cleared by NewWeek if a week begins on the same update.
        NewDay(o);
    }
    if (calendar && calendar->NewWeek) {
        NewWeek(o);
    }
    if (calendar && calendar->NewMonth) {
        NewMonth(o);
    }
    const float dt = FrameStep();
    RunDownRest(o, dt);
    switch (o->Stage) {
    case EOSTG_ClearingSite:
        for (int32_t i = (int32_t)o->Trees.ElementNum() - 1; i >= 0; i--) {
            // Felled trees are recognised by no longer being in the city's list. Their pointers
            // are only compared, as the objects may already be deleted.
            if (!ListHolds(CityTrees.Trees, o->Trees[(uint32_t)i])) {
                o->Trees.DeleteElement(i);
            }
        }
        for (int32_t i = (int32_t)o->Stones.ElementNum() - 1; i >= 0; i--) {
            if (!ListHolds(CityStones.Stones, o->Stones[(uint32_t)i])) {
                o->Stones.DeleteElement(i);
            }
        }
        if (o->Trees.ElementNum() == 0 && o->Stones.ElementNum() == 0) {
            o->Stage = EOSTG_SiteCleared;
        }
        break;
    case EOSTG_SiteCleared:
        o->Stage = EOSTG_OrderingMaterials;
        break;
    case EOSTG_OrderingMaterials:
        OrderMaterials(o);
        break;
    case EOSTG_WaitingMaterials:
        WaitMaterials(o);
        break;
    case EOSTG_WaitForPlantSortChoose:
        if (o->NextOrchardSort != -1) {
            CheckSort(&o->NextOrchardSort, L"Warning! (EOSTG_WaitForPlantSortChoose) wrong NextOrchardSort %d");
            o->OrchardSort = o->NextOrchardSort;
            o->Stage = EOSTG_WaitingForSeedtime;
        }
        break;
    case EOSTG_WaitingForSeedtime:
        CheckSort(&o->OrchardSort, L"Warning! (EOSTG_WaitingForSeedtime) wrong OrchardSort %d");
        if (IsOrchardSeedtimeMonth(OrchardTemplateOf(o), Month())) {
            o->Stage = EOSTG_WaitingWorker;
            // The walk starts on the low x side, half a tile inside the low z side. For an orchard
            // of 10 by 8 at (50, 50) that is (45, 46.5), and the first target is (55, 46.5).
            o->PathStart = qeFloat3(o->Position.x - (float)o->SizeX / 2.0f, 0.0f, o->Position.z - (float)o->SizeZ / 2.0f + 0.5f);
            o->PathTarget = o->PathStart + qeFloat3((float)o->SizeX, 0.0f, 0.0f);
            o->PathOrigin = o->PathStart;
        }
        break;
    case EOSTG_WaitingWorker:
        WaitWorker(o);
        break;
    case EOSTG_Cultivating:
        Cultivate(o, dt);
        break;
    case EOSTG_WaitingPlanting:
        Plant(o, dt);
        break;
    case EOSTG_PlantGrowthing:
        // When the guard has moved the stage, nothing more is done on this update, so Grow cannot
        // set a stage over it.
        if (!SeedlingGuard(o)) {
            Grow(o, dt);
        }
        break;
    case EOSTG_WaitForFlowers:
        if (!SeedlingGuard(o)) {
            WaitForFlowers(o);
        }
        break;
    case EOSTG_Flowering:
        if (!SeedlingGuard(o)) {
            Flower(o, dt);
        }
        break;
    case EOSTG_Ripening:
        if (!SeedlingGuard(o)) {
            Ripen(o, dt);
        }
        break;
    case EOSTG_WaitingHarvester:
        WaitHarvester(o, dt);
        break;
    case EOSTG_WaitHarvesting:
        Harvest(o, dt);
        break;
    case EOSTG_AfterHarvest:
        // The effect of the bees ends with the harvest. The orchard goes straight back to waiting
        // for the blossom, while the rest timer runs on by itself through RunDownRest.
        o->BeesActive = 0;
        o->BeesYieldFactor = 0.0f;
        o->Stage = EOSTG_WaitForFlowers;
        break;
    default:
        break;
    }
}

void UpdateCityOrchards(CContainer<CMVOrvaneOrchard>* orchards)
{
    int32_t pests = 0;
    for (uint32_t i = 0; orchards && i < orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*orchards)[i];
        UpdateCityOrchardAILoop(o);
        pests += o->PestActive ? 1 : 0;
    }
    if (S().PestNotification) {
        // Called on every update, also with false, so the notice can be taken back once the last
        // pest is gone.
        S().PestNotification(pests > 0);
    }
}
