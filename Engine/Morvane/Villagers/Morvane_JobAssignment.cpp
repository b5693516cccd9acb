/*
 * Turns the city's open work into orders for single villagers, one call of AssignVillagerJobs at a
 * time. On two of three calls a field's harvest pile is tried first, and giving one ends the call;
 * otherwise SearchJob settles on a JobCandidate and GiveJob writes it onto a villager as AI state,
 * bound object, next state and destination. The idle, staffing and walking passes follow in a
 * fixed order, and they rely on the states the search has just set. What must last between calls
 * sits in JobAssignment, in the city's BuildingScanIndex and in the buildings' own timers and
 * carrier counts.
 */
#include "Morvane_JobAssignment.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_NameTables.h"

#include <cmath>
#include <cstdlib>

JobAssignmentCity JobCity;
// Most helpers get this object as the parameter s, while GiveFieldHarvestPile writes to it by
// name. Both reach the same state, since AssignVillagerJobs binds s to it.
JobAssignmentState JobAssignment;

namespace {

const int32_t PROFILE_JOB_SEARCH  = 46;
const int32_t PROFILE_JOB_PASS    = 47;
const int32_t PROFILE_JOB_ALL     = 48;
// Searches that test AssignmentTimer pass over a building below this value. Putting a job off sets
// the timer to 0, while a job that was given sets it to this value, so the building stays
// eligible.
const float   WORK_AGAIN_SECONDS  = 5.0f;   // a building is served again after this long
// 72 months are six years and 144 are twelve. An age of exactly 144 already counts as adult, and
// VillagerPass gives nothing to villagers below 72.
const int32_t YOUNG_FROM          = 72;     // months
const int32_t ADULT_FROM          = 144;

// The job the search settled on: what, and at which object.
struct JobCandidate {
    // Kind and its pointer must be set together, because GiveJob uses the pointer belonging to
    // Kind without a null check. A find that replaces another starts from a fresh candidate, so no
    // older pointer stays behind.
    int32_t                      Kind = JOB_NONE;
    CMVOrvaneTree*               Tree = nullptr;
    CMVOrvaneStone*              Stone = nullptr;
    CMVOrvaneProductionBuilding* Building = nullptr;
    CMVOrvaneResourceInWorld*    Pile = nullptr;
};

int32_t Roll(const JobAssignmentCity& city)
{
    // Both ends count, so there are 101 outcomes: a test for less than 50 passes for 50 of them,
    // and one for more than 29 passes for 71.
    return city.Roll ? city.Roll() : rand() % 101;
}

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return sqrtf(dx * dx + dy * dy + dz * dz);
}

void ResolveRows(JobAssignmentState& s)
{
    if (s.RowsResolved) {
        return;
    }
    // Set before the lookups and whatever they return, so a failed lookup is not repeated. Users
    // of the rows therefore test for a negative value.
    s.RowsResolved = 1;
    s.LumberRow = GetFieldId(TABLE_RESOURCES, L"Lumber");
    s.AxeRow = GetFieldId(TABLE_TOOLS, L"Axe");
    s.StonepickRow = GetFieldId(TABLE_TOOLS, L"Stonepick");
    s.HammerRow = GetFieldId(TABLE_TOOLS, L"Hammer");
    s.HoeRow = GetFieldId(TABLE_TOOLS, L"Hoe");
    s.FarmerRow = FarmerProfessionRow();
}

void GiveTool(CMVOrvaneHuman* v, int32_t row)
{
    // Without a valid row the villager is still sent to work, only no tool is handed over.
    if (row >= 0) {
        v->AddWorkerTool(row);
    }
}

void Unbind(CMVOrvaneHuman* v)
{
    // Pointer and id change as a pair. Only the villager's side is cleared here; the object may
    // still name the villager as its worker, which is why SearchJob compares both sides before it
    // trusts a tree's or stone's worker.
    v->AIActionObject = nullptr;
    v->AIActionObjectId = -1;
}

bool InStates(int32_t state, std::initializer_list<int32_t> states)
{
    for (int32_t s : states) {
        if (state == s) {
            return true;
        }
    }
    return false;
}

bool PileHasOwner(const CMVOrvaneResourceInWorld* p)
{
    return p->OwnerBound && p->Owner;
}

// The pile's quantity fits into the stock under the sort's limit.
bool RoomInStock(const JobAssignmentCity& city, const CMVOrvaneResourceInWorld* p)
{
    // Tested before the stock pointer, so piles have room even in a city without a stock. With a
    // limit in force, a missing stock means no room.
    if (city.UnlimitedStock) {
        return true;
    }
    if (!city.Stock) {
        return false;
    }
    CMVOrvaneResources* stock = city.Stock;
    // The whole pile must fit, and reaching the limit exactly is allowed: with 80 stored and a
    // limit of 110, a pile of 30 fits and one of 31 does not.
    return (float)p->Amount + stock->GetResourceQuantity(p->ResourceKind) <= (float)stock->GetResourceLimit(p->ResourceKind);
}

bool SiteWantsBuilders(const CMVOrvaneProductionBuilding* b)
{
    // Builders count from the moment they are sent, since GiveJob adds them to
    // HumanBuilderAttached at once. With BuildersNeeded 4, a site with three attached asks for one
    // more and a site with four asks for none.
    return b->BuildingState == 6 && !b->RemovalFlag && (int32_t)b->HumanBuilderAttached.ElementNum() < b->BuildersNeeded &&
           !b->Paused;
}

JobCandidate SiteJob(CMVOrvaneProductionBuilding* b)
{
    JobCandidate c;
    c.Kind = b->HasFence ? JOB_FENCE_BUILDING : JOB_BUILDING;
    c.Building = b;
    return c;
}

JobCandidate OutputJob(CMVOrvaneProductionBuilding* b)
{
    JobCandidate c;
    c.Kind = JOB_TAKE_FROM_WORKPLACE;
    c.Building = b;
    return c;
}

bool OutputWaits(const CMVOrvaneProductionBuilding* b, int32_t entries)
{
    // One carrier is allowed for each entry counted by the caller: with 3 entries and 2 carriers
    // out another may go, with 3 out none. The caller picks the smallest entry worth a walk
    // through its choice of counting function.
    return !b->RemovalFlag && b->HasOutput && b->OutgoingCarriers < entries;
}

// The common steps of giving a job: state, binding, next state, destination, clip, path.
void SendToWork(CMVOrvaneHuman* v, QEActor* object, int32_t stateCode, int32_t bindCode, int32_t workState,
                const qeFloat3& destination)
{
    // State and binding take separate codes because jobs may use different ones, such as 64 and
    // 111 for trees. Callers still have to call ClearPath after this, once the new destination is
    // in place.
    SetAIState(v, EHMN_AIS_GoToWork, stateCode, false);
    SetAIActionObject(v, object, bindCode);
    v->SetAINextState(workState);
    v->AIDestination = destination;
    PlayHumanClip(v, L"Walk1");
}

// Trees, stones and sites keep what the villager was bound to (the warning tells of it),
// only its home is let go quietly.
void LetHomeGo(CMVOrvaneHuman* v)
{
    if (v->AIActionObject && v->AIActionObject == v->Home) {
        Unbind(v);
    }
}

// Far jobs wait for a nearer villager a few times before a far one is sent.
bool PutOff(float d, int32_t count, const float limits[3], const int32_t counts[3])
{
    for (int32_t i = 0; i < 3; i++) {
        // With limits 80, 120, 200 and counts 4, 7, 11, a distance of 130 is put off at counts 0
        // to 4 by the first pair and at 5 to 7 by the second; at count 8 the villager goes. A
        // distance of exactly 80 is never put off.
        if (d > limits[i] && count <= counts[i]) {
            return true;
        }
    }
    return false;
}

void TakePile(JobAssignmentCity& city, JobAssignmentState& s, CMVOrvaneResourceInWorld* pile)
{
    CMVOrvaneHuman* taker = nullptr;
    int32_t code = 75;
    CMVOrvaneHuman* reserver = pile->WaitForHumanWorker;
    // The reserver gets the pile only while it has no work building. That villager takes exactly
    // this pile; a villager found by distance may still switch to a nearer one below.
    if (reserver && !reserver->WorkBuilding) {
        taker = reserver;
        code = 76;
    } else {
        if (reserver) {
            // The reservation is dropped before a replacement is looked for, so it stays dropped
            // even when nobody is free.
            pile->WaitForHumanWorker = nullptr;
        }
        taker = GetNearFreeProfessionOrWorkerHuman(city.Villagers, pile->Position, 1);
        if (!taker) {
            return;
        }
        // The stock must exist here. That holds because the pile came from ScanPiles, which finds
        // nothing without a stock.
        CContainer<CMVOrvaneResourceInWorld>& piles = city.Stock->ResourcesInWorld;
        float best = Distance(taker->Position, pile->Position);
        for (uint32_t i = 0; i < piles.ElementNum(); i++) {
            CMVOrvaneResourceInWorld* p = piles[i];
            // Much the same tests as in ScanPiles, but a pile reserved for someone is skipped too,
            // so the switch cannot take it from its reserver.
            if (p == pile || p->RemovalFlag || p->HumanWorkerAttached || p->LaidDown || p->WaitForHumanWorker ||
                PileHasOwner(p) || !RoomInStock(city, p)) {
                continue;
            }
            const float d = Distance(taker->Position, p->Position);
            // Strictly nearer only, so at equal distance the pile chosen first is kept.
            if (d < best) {
                best = d;
                pile = p;
            }
        }
    }
    // Whatever the taker was bound to is let go here, while trees, stones and sites release only
    // the home.
    Unbind(taker);
    SetAIState(taker, EHMN_AIS_GoToWork, code, false);
    SetAIActionObject(taker, pile, code);
    taker->SetAINextState(EHMN_AIS_TakeResource);
    // The pile must name its carrier as well: ScanPiles and the search above pass over a pile with
    // a carrier, which keeps a second villager from being sent.
    pile->HumanWorkerAttached = taker;
    taker->AIDestination = pile->Position;
    // Within two units the walk clip is not started, since the pile is practically reached.
    if (Distance(taker->Position, pile->Position) >= 2.0f) {
        PlayHumanClip(taker, L"Walk1");
    }
    taker->ReservedForCarring = nullptr;
    taker->ReservedForCarringId = -1;
    // The row is checked first so that an unresolved row of -1 cannot match a pile whose kind is
    // also -1.
    if (s.LumberRow >= 0 && pile->ResourceKind == s.LumberRow) {
        taker->AddWorkerTool(-1);
    }
    taker->ClearPath();
    s.LastWorker = taker;
}

void TakeFromWorkplace(JobAssignmentCity& city, JobAssignmentState& s, CMVOrvaneProductionBuilding* b)
{
    CMVOrvaneHuman* w = GetNearFreeProfessionOrWorkerHuman(city.Villagers, b->Position, 1);
    if (!w) {
        return;
    }
    static const float limits[3] = { 80.0f, 120.0f, 200.0f };
    static const int32_t counts[3] = { 4, 7, 11 };
    if (PutOff(Distance(w->Position, b->Position), b->DeferralCount, limits, counts)) {
        // This takes the building out of the timed searches until its timer has grown back. The
        // search for food and fuel does not test the timer and may raise DeferralCount again on
        // the next call.
        b->AssignmentTimer = 0.0f;
        b->DeferralCount++;
        return;
    }
    Unbind(w);
    SendToWork(w, b, 72, 72, EHMN_AIS_TakeResourceFromWorkPlace, b->Position);
    w->ClearPath();
    b->AssignmentTimer = WORK_AGAIN_SECONDS;
    b->DeferralCount = 0;
    // Counted at departure, so that OutputWaits does not send more carriers than there are entries
    // to fetch.
    b->OutgoingCarriers++;
    s.LastWorker = w;
}

// An errand to the nearest stock for the building's inputs; without a stock building the
// first production building of types 5 to 9 serves as the source.
void FetchForWorkplace(JobAssignmentCity& city, JobAssignmentState& s, CMVOrvaneProductionBuilding* b)
{
    CMVOrvaneProductionBuilding* source = GetNearestStockBuilding(city.Buildings, b->Position);
    static const float stockLimits[3] = { 100.0f, 160.0f, 250.0f };
    static const int32_t stockCounts[3] = { 2, 4, 7 };
    static const float otherLimits[3] = { 80.0f, 120.0f, 200.0f };
    static const int32_t otherCounts[3] = { 4, 7, 11 };
    const float* limits = stockLimits;
    const int32_t* counts = stockCounts;
    int32_t code = 73;
    if (!source) {
        // Taken in list order, not by distance. The longer walk to a real stock is tolerated
        // sooner than this one: the stock limits start at 100 with count 2, these at 80 with count
        // 4.
        for (uint32_t i = 0; city.Buildings && i < city.Buildings->ElementNum(); i++) {
            CMVOrvaneProductionBuilding* o = (*city.Buildings)[i];
            if (o->BuildingType >= 5 && o->BuildingType <= 9) {
                source = o;
                break;
            }
        }
        limits = otherLimits;
        counts = otherCounts;
        code = 74;
    }
    if (!source) {
        return;
    }
    // The villager is sought near the source, because the walk begins there and not at the
    // workplace.
    CMVOrvaneHuman* w = GetNearFreeProfessionOrWorkerHuman(city.Villagers, source->Position, 1);
    if (!w) {
        return;
    }
    // The distance is measured to the source, but the count belongs to the workplace that needs
    // the goods, so a change of source does not restart the waiting.
    if (PutOff(Distance(w->Position, source->Position), b->DeferralCount, limits, counts)) {
        b->AssignmentTimer = 0.0f;
        b->DeferralCount++;
        return;
    }
    Unbind(w);
    // The villager is bound to the workplace but walks to the source. TargetBuilding keeps the
    // source, as the binding does not tell where to fetch.
    SendToWork(w, b, code, code, EHMN_AIS_TakeResourceFromStockForWorkPlace, source->Position);
    w->TargetBuilding = source;
    w->TargetBuildingId = source->ActorId;
    w->ClearPath();
    b->IncomingCarriers++;
    b->DeferralCount = 0;
    b->AssignmentTimer = WORK_AGAIN_SECONDS;
    // The building's inputs are covered: its errand is done until it asks again.
    if (b->IncomingCarriers >= b->RefreshCount) {
        // With RefreshCount 2 the first errand leaves the count at 1 and the request open; the
        // second makes it 2 and clears both fields, ready for the next request.
        b->ProductionRefreshed = 0;
        b->IncomingCarriers = 0;
    }
    s.LastWorker = w;
}

void GiveJob(JobAssignmentCity& city, JobAssignmentState& s, JobCandidate c)
{
    // Records the kind that was tried, even if no villager is found or the job is put off.
    // LastWorker then stays null, which tells the two outcomes apart.
    s.LastJob = c.Kind;
    switch (c.Kind) {
    case JOB_TREE_CUTTING: {
        CMVOrvaneHuman* w = GetNearFreeProfessionOrWorkerHuman(city.Villagers, c.Tree->Position, 0);
        if (!w) {
            return;
        }
        // Only the first other free marked tree is compared: a nearer one takes its place.
        for (uint32_t i = 0; city.Trees && i < city.Trees->ElementNum(); i++) {
            CMVOrvaneTree* t = (*city.Trees)[i];
            if (t == c.Tree || t->RemovalFlag || t->Run.MarkedForCutting != 1 || t->Worker || t->Run.Falling) {
                continue;
            }
            if (Distance(w->Position, t->Position) < Distance(w->Position, c.Tree->Position)) {
                c.Tree = t;
            }
            break;
        }
        LetHomeGo(w);
        SendToWork(w, c.Tree, 64, 111, EHMN_AIS_TreeCutting, c.Tree->Position);
        // Tree and villager now point at each other. SearchJob treats the tree as taken only while
        // its worker's AIActionObject is still this tree, so both sides have to be set.
        c.Tree->Worker = w;
        GiveTool(w, s.AxeRow);
        w->ClearPath();
        s.LastWorker = w;
        return;
    }
    case JOB_QUARRY: {
        CMVOrvaneHuman* w = GetNearFreeProfessionOrWorkerHuman(city.Villagers, c.Stone->Position, 7);
        if (!w) {
            return;
        }
        LetHomeGo(w);
        SendToWork(w, c.Stone, 65, 112, EHMN_AIS_Quarry, c.Stone->Position);
        // Same two-sided binding as for trees: SearchJob frees the stone again once this villager
        // is bound to something else.
        c.Stone->Worker = w;
        GiveTool(w, s.StonepickRow);
        w->ClearPath();
        s.LastWorker = w;
        return;
    }
    case JOB_BUILDING: {
        CMVOrvaneProductionBuilding* b = c.Building;
        CMVOrvaneHuman* w = GetNearFreeProfessionHuman(city.Villagers, b->Position, 0);
        if (!w) {
            return;
        }
        LetHomeGo(w);
        // A site without work positions sends its builder to the building's own position.
        const qeFloat3 point = b->WorkPositions.ElementNum() > 0 ? *b->WorkPositions[0] : b->Position;
        SendToWork(w, b, 66, 113, EHMN_AIS_Builiding, point);
        // This raises the count SiteWantsBuilders reads, so a full site stops asking for more.
        b->HumanBuilderAttached.Add(w);
        GiveTool(w, s.HammerRow);
        w->ClearPath();
        s.LastWorker = w;
        return;
    }
    case JOB_FENCE_BUILDING: {
        CMVOrvaneProductionBuilding* b = c.Building;
        if (!b->HasFence) {
            return;
        }
        CMVOrvaneHuman* w = GetNearFreeProfessionHuman(city.Villagers, b->Position, 0);
        if (!w) {
            return;
        }
        w->ClearPath();
        LetHomeGo(w);
        // The fence is built tile by tile from its first point along its step; a builder
        // joins at the tile the walk has reached.
        const CMVOrvaneFence* fence = b->Fence;
        // Example along x: a first point of 10, a step of 2 and BuildIndex 3 give 16, and index 0
        // gives the first point itself. Without a fence object the building's position is used.
        const qeFloat3 point = fence ? fence->BuildFirstPoint + fence->BuildStep * (float)fence->BuildIndex : b->Position;
        SendToWork(w, b, 67, 113, EHMN_AIS_FenceBuilding, point);
        b->HumanBuilderAttached.Add(w);
        GiveTool(w, s.HammerRow);
        w->ClearPath();
        s.LastWorker = w;
        return;
    }
    case JOB_TAKE_RESOURCE:
        TakePile(city, s, c.Pile);
        return;
    case JOB_TAKE_FROM_WORKPLACE:
        TakeFromWorkplace(city, s, c.Building);
        return;
    case JOB_STOCK_FOR_WORKPLACE:
        FetchForWorkplace(city, s, c.Building);
        return;
    default:
        return;
    }
}

// The harvest pile of one field: a harvester left over from an ended harvest stops, then an
// idle first worker carries the field's first pile away.
template <typename Field>
bool GiveFieldHarvestPile(Field* f, int32_t harvestA, int32_t harvestB, int32_t harvestState)
{
    if (f->Workers.ElementNum() == 0 || !f->Workers[0]) {
        return false;
    }
    CMVOrvaneHuman* w = f->Workers[0];
    // The worker still harvests although the field is in neither of its two harvest stages. It is
    // set idle here, and its state is read afresh below, so it may get a pile in the same call.
    if (f->Stage != harvestA && f->Stage != harvestB && w->AIState == harvestState) {
        Unbind(w);
        w->SetIdleKeepWork(6);
        w->AddWorkerTool(-1);
    }
    // Only an idle worker with nothing reserved to carry is taken, so a pile does not interrupt
    // other work. Otherwise the pile waits for a later turn of this phase.
    if (f->HarvestPiles.ElementNum() == 0 || w->ReservedForCarring ||
        !InStates(w->AIState, { EHMN_AIS_None, EHMN_AIS_Wait, EHMN_AIS_GoHome, EHMN_AIS_GoAround, EHMN_AIS_WaitInside,
                                EHMN_AIS_GoToRest })) {
        return false;
    }
    CMVOrvaneResourceInWorld* pile = f->HarvestPiles[0];
    SetAIState(w, EHMN_AIS_GoToWork, 80, false);
    SetAIActionObject(w, pile, 122);
    w->SetAINextState(EHMN_AIS_TakeResource);
    pile->HumanWorkerAttached = w;
    w->AIDestination = pile->Position;
    if (Distance(w->Position, pile->Position) >= 2.0f) {
        PlayHumanClip(w, L"Walk1");
    }
    w->ReservedForCarring = nullptr;
    w->ReservedForCarringId = -1;
    w->ClearPath();
    // Taken off the field's list once it has a carrier, so the field does not hand out the same
    // pile twice. The local pointer was read before this and is not used afterwards.
    f->HarvestPiles.DeletePointerOrder(0);
    JobAssignment.LastJob = JOB_TAKE_RESOURCE;
    JobAssignment.LastWorker = w;
    return true;
}

// Phases 0 (farms) and 1 (orchards): the first worker of a field with harvest piles carries
// the first one away.
bool GiveHarvestPile(JobAssignmentCity& city, int32_t phase)
{
    if (phase == 1) {
        for (uint32_t i = 0; city.Orchards && i < city.Orchards->ElementNum(); i++) {
            // Fields are tried in list order and the first success ends the loop, so one call
            // hands out at most one harvest pile.
            if (GiveFieldHarvestPile((*city.Orchards)[i], EOSTG_WaitingHarvester, EOSTG_WaitHarvesting,
                                     EHMN_AIS_OrchardHarvest)) {
                return true;
            }
        }
        return false;
    }
    for (uint32_t i = 0; city.Farms && i < city.Farms->ElementNum(); i++) {
        if (GiveFieldHarvestPile((*city.Farms)[i], EFSTG_WaitingHarvesters, EFSTG_WaitHarvesting, EHMN_AIS_FarmHarvest)) {
            return true;
        }
    }
    return false;
}

// Step 3: the first free pile from where the last scan stopped. Answers true when the pile
// has a reserver and is to be given at once.
bool ScanPiles(JobAssignmentCity& city, JobAssignmentState& s, JobCandidate& c)
{
    if (!city.Stock) {
        return false;
    }
    CContainer<CMVOrvaneResourceInWorld>& piles = city.Stock->ResourcesInWorld;
    // The list can shrink between calls, so the stored index is checked before use: with five
    // piles left, an index of 5 starts again at 0. A pile that is found does not move the index
    // on.
    if (s.PileScanIndex < 0 || (uint32_t)s.PileScanIndex >= piles.ElementNum()) {
        s.PileScanIndex = 0;
    }
    for (; (uint32_t)s.PileScanIndex < piles.ElementNum(); s.PileScanIndex++) {
        CMVOrvaneResourceInWorld* p = piles[(uint32_t)s.PileScanIndex];
        if (p->RemovalFlag || p->LaidDown) {
            continue;
        }
        if (p->HumanWorkerAttached && p->HumanWorkerAttached->AIState == EHMN_AIS_WaitInside) {
            // The pile becomes free but is skipped for this scan; it can be given once the scan
            // comes round to it again.
            p->HumanWorkerAttached = nullptr;   // its carrier went inside without it
            continue;
        }
        if (p->HumanWorkerAttached || PileHasOwner(p)) {
            continue;
        }
        if (RoomInStock(city, p)) {
            c.Kind = JOB_TAKE_RESOURCE;
            c.Pile = p;
            // A pile without a reserver is answered with false although c is filled. It then
            // remains a mere candidate that a tree, a stone or a building may replace.
            return p->WaitForHumanWorker != nullptr;
        }
        p->WaitForHumanWorker = nullptr;
        return false;
    }
    return false;
}

CMVOrvaneProductionBuilding* BuildingAt(const JobAssignmentCity& city, uint32_t i)
{
    return (*city.Buildings)[i];
}

uint32_t BuildingCount(const JobAssignmentCity& city)
{
    // A missing list counts as empty. Loops bounded by this number therefore never reach
    // BuildingAt with a null list.
    return city.Buildings ? city.Buildings->ElementNum() : 0;
}

// Steps 3 to 11: the city-wide search. True with the job to give in c.
bool SearchJob(JobAssignmentCity& city, JobAssignmentState& s, float food, float fuel)
{
    // Searches run from urgent to ordinary, and the first that gives a job ends the search. Weaker
    // finds are kept in c, may be replaced by later ones, and are given at the very end if nothing
    // else was.
    JobCandidate c;
    if (ScanPiles(city, s, c)) {
        GiveJob(city, s, c);
        return true;
    }
    // Food and fuel run short: the first building holding some of them sends them.
    const int32_t wanted = 10 * city.AdultCount;
    // One shortage is enough. With 12 adults the mark is 120, and 119.9 is cut to 119 and counts
    // as short. Without a stock both sums are 0, so any adult at all makes the city short.
    if ((int32_t)food < wanted || (int32_t)fuel < wanted) {
        for (uint32_t i = 0; i < BuildingCount(city); i++) {
            CMVOrvaneProductionBuilding* b = BuildingAt(city, i);
            // From day 900 on an entry must be larger to be worth a walk, so small lots no longer
            // take up the call's job.
            const int32_t entries = city.DaysElapsed >= 900 ? CountFoodItemsAtLeastThirty(&b->ExportInventory)
                                                            : CountFoodItemsAtLeastFive(&b->ExportInventory);
            if (OutputWaits(b, entries)) {
                GiveJob(city, s, OutputJob(b));
                return true;
            }
        }
    }
    // A reference, so the rotating pass below writes its progress straight back.
    // AssignVillagerJobs makes sure the pointer is set.
    int32_t& scan = *city.BuildingScanIndex;
    if (Roll(city) < 50) {
        // Starts at the rotating pass's position without moving it; prioritized sites before that
        // position are not looked at in this call.
        for (uint32_t i = scan < 0 ? 0 : (uint32_t)scan; i < BuildingCount(city); i++) {
            CMVOrvaneProductionBuilding* b = BuildingAt(city, i);
            if (b->Priority && SiteWantsBuilders(b)) {
                GiveJob(city, s, SiteJob(b));
                return true;
            }
        }
    }
    for (uint32_t i = 0; i < BuildingCount(city); i++) {
        CMVOrvaneProductionBuilding* b = BuildingAt(city, i);
        if (b->AssignmentTimer >= WORK_AGAIN_SECONDS && OutputWaits(b, CountInventoryItemsAtLeastSixty(&b->ExportInventory))) {
            GiveJob(city, s, OutputJob(b));
            return true;
        }
    }
    for (uint32_t i = 0; city.Trees && i < city.Trees->ElementNum(); i++) {
        CMVOrvaneTree* t = (*city.Trees)[i];
        if (t->Run.MarkedForCutting != 1 || t->Run.Falling || t->RemovalFlag) {
            continue;
        }
        if (!t->Worker) {
            // This drops a pile found earlier in the call. The pile itself is untouched and can be
            // found again next time.
            c = JobCandidate();
            c.Kind = JOB_TREE_CUTTING;
            c.Tree = t;
            break;
        }
        if (t->Worker->AIActionObject != t) {
            // The tree is free from now on but is not chosen in this round; the loop goes on with
            // the next one.
            t->Worker = nullptr;               // its worker went on to something else
        }
    }
    // No roll is drawn when there is no candidate yet. A test that supplies its own Roll has to
    // allow for this, as the number of rolls depends on the path taken.
    if (c.Kind == JOB_NONE || Roll(city) < 40) {
        for (uint32_t i = 0; city.Stones && i < city.Stones->ElementNum(); i++) {
            CMVOrvaneStone* st = (*city.Stones)[i];
            if (st->Run.MarkedForQuarrying != 1 || st->RemovalFlag) {
                continue;
            }
            if (!st->Worker) {
                c = JobCandidate();
                c.Kind = JOB_QUARRY;
                c.Stone = st;
                break;
            }
            if (st->Worker->AIActionObject != st) {
                st->Worker = nullptr;
            }
        }
    }
    // In 30 of 101 cases the candidate is held back, which gives the buildings below a chance. It
    // stays in c and is given at the end unless one of them replaces it.
    if (c.Kind != JOB_NONE && Roll(city) > 29) {
        GiveJob(city, s, c);
        return true;
    }
    for (uint32_t i = 0; i < BuildingCount(city); i++) {
        CMVOrvaneProductionBuilding* b = BuildingAt(city, i);
        const int32_t t = b->BuildingType;
        const bool middleType = t == 13 || t == 17 || t == 19 || t == 24 || t == 70;
        if (b->AssignmentTimer >= WORK_AGAIN_SECONDS && middleType &&
            OutputWaits(b, CountInventoryItemsAtLeastThirty(&b->ExportInventory))) {
            GiveJob(city, s, OutputJob(b));
            return true;
        }
    }
    // The rotating pass: a slice of the buildings per call, from where the last one stopped.
    if (scan < 0 || (uint32_t)scan >= BuildingCount(city)) {
        scan = 0;
    }
    bool found = false;
    // The index wraps only before the loop, so a pass ends at the list's end: with 10 buildings
    // and a start at 7, it looks at 7, 8 and 9 at most, and the next call begins at 0.
    while (!found && (uint32_t)scan < BuildingCount(city)) {
        CMVOrvaneProductionBuilding* b = BuildingAt(city, (uint32_t)scan);
        // Moved on before any test, so whichever way this building is handled, the next call
        // starts behind it.
        scan++;
        if (b->AssignmentTimer < WORK_AGAIN_SECONDS) {
            continue;
        }
        if (SiteWantsBuilders(b)) {
            c = SiteJob(b);
            found = true;
            // A site is given at once in 20 of 101 cases. Otherwise an open request for inputs at
            // the same building may still take its place.
            if (Roll(city) < 20) {
                GiveJob(city, s, c);
                return true;
            }
        }
        // Also true when RefreshCount is 0, in which case the request is closed without an errand.
        if (b->ProductionRefreshed && b->IncomingCarriers >= b->RefreshCount) {
            b->ProductionRefreshed = 0;
            b->IncomingCarriers = 0;
        } else if (b->ProductionRefreshed) {
            c = JobCandidate();
            c.Kind = JOB_STOCK_FOR_WORKPLACE;
            c.Building = b;
            found = true;
        }
        // A failed roll does not discard the find: the output test below may replace it, then the
        // loop ends and the candidate is given after it.
        if (found && Roll(city) < 50) {
            GiveJob(city, s, c);
            return true;
        }
        if (b->HasOutput && b->OutgoingCarriers < CountInventoryItemsAtLeastOne(&b->ExportInventory)) {
            // Does not set found, so the pass goes on and a later building may replace this
            // candidate; of several outputs the last one stands.
            c = OutputJob(b);
        }
    }
    if (c.Kind != JOB_NONE) {
        GiveJob(city, s, c);
        return true;
    }
    return false;
}

void SendYoungHome(CMVOrvaneHuman* v)
{
    // The villager must have a home, which VillagerPass checks. The old binding goes first, then
    // the home is written in directly as the new one.
    Unbind(v);
    SetAIState(v, EHMN_AIS_GoHome, 77, false);
    v->AIActionObject = v->Home;
    v->AIActionObjectId = v->Home->ActorId;
    v->SetAINextState(EHMN_AIS_EnterHouse);
    v->AIDestination = v->Home->Position;
    PlayHumanClip(v, L"Walk1");
    v->ClearPath();
}

bool IsOwnFieldWork(const CMVOrvaneHuman* v)
{
    const QEActor* bound = v->AIActionObject;
    // A worker bound to its own work building of one of these kinds is an expected case, so
    // WaitShortly rests it without a warning.
    return v->WorkBuilding && bound && bound == v->WorkBuilding &&
           (bound->Kind == 29 || bound->Kind == 31 || bound->Kind == 32);
}

// A short rest where the villager stands.
void WaitShortly(CMVOrvaneHuman* v)
{
    v->AITimer = 0.0f;
    v->AIDuration = 8.0f;
    // Has to come before Unbind, since the message reads the kind and id of the object still
    // bound.
    if (v->AIActionObject && !IsOwnFieldWork(v)) {
        LogMessage(L"Warning! SetAIStateA %d, NWGA AIActionObject:%d Id:%d Error:%d", EHMN_AIS_Wait,
                   (int)v->AIActionObject->Kind, v->AIActionObject->ActorId, 80);
    }
    v->AIState = EHMN_AIS_Wait;
    v->LastStateCallerCode = 80;
    v->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);
    Unbind(v);
    v->AIAttachedObject = nullptr;
    v->AIAttachedObjectId = -1;
    v->ReservedForCarring = nullptr;
    v->ReservedForCarringId = -1;
    PlayHumanClip(v, L"Idle1");
}

// Step 13. Answers nothing; a young gatherer sent off ends the pass.
void VillagerPass(JobAssignmentCity& city)
{
    CContainer<CMVOrvaneHuman>* list = city.Villagers;
    // With 20 and 60, rolls 0 to 19 go home, 20 to 79 gather, 80 to 89 rest, and 90 to 100 choose
    // an idle activity. Fractions of the chances are cut off.
    const int32_t home = (int32_t)city.YoungChanceForHome;
    const int32_t gather = (int32_t)city.YoungChanceForGathering;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*list)[i];
        if (v->RemovalFlag) {
            continue;
        }
        int32_t status;
        {
            // The status is copied under its lock and the lock is released at once, so it is not
            // held while orders are given.
            EngineMutexGuard guard(v->PathStatusLock);
            status = v->MovementPathStatus;
        }
        // A villager whose path is still being worked out is left alone, so its destination does
        // not change under the request.
        if (status == PATH_REQUESTED || status == PATH_QUEUED) {
            continue;
        }
        if (v->Age >= YOUNG_FROM && v->Age < ADULT_FROM) {
            if (v->WorkBuilding || v->ReservedForCarring ||
                !InStates(v->AIState, { EHMN_AIS_None, EHMN_AIS_Wait, EHMN_AIS_GoAround })) {
                continue;
            }
            const int32_t r = Roll(city);
            if (r < home) {
                if (v->Home) {
                    SendYoungHome(v);
                } else {
                    v->ChooseIdleActivity();
                }
            } else if (r < home + gather) {
                CMVOrvaneForestPlant* plant =
                    city.NearestPlant ? city.NearestPlant(v->Position, 120.0f)
                                      : GetNearestForestPlantInRadius(&CityForestPlants, v->Position, 120.0f);
                // Checked again even though the finder is expected to return a free plant. Without
                // a usable plant the villager idles instead.
                if (plant && !plant->ReservedBy && !plant->RemovalFlag) {
                    SetAIState(v, EHMN_AIS_GoToWork, 78, false);
                    v->AIActionObject = plant;
                    v->AIActionObjectId = plant->ActorId;
                    v->SetAINextState(EHMN_AIS_Gathering);
                    // Reserved at once, so the next young villager is not sent to the same plant.
                    plant->ReservedBy = v;
                    v->AIDestination = plant->Position;
                    PlayHumanClip(v, L"Walk1");
                    v->ClearPath();
                    // Villagers further down the list, adults included, wait for the next call,
                    // which starts again at the top.
                    return;
                }
                v->ChooseIdleActivity();
            } else if (r < home + gather + 10) {
                WaitShortly(v);
            } else {
                v->ChooseIdleActivity();
            }
            continue;
        }
        // Excluding those already going to work or entering keeps the same order from being issued
        // anew on every call, which would clear their path each time. Workers of other kinds of
        // building are not handled here.
        if (v->Age >= ADULT_FROM && v->WorkBuilding && v->WorkBuilding->Kind == KIND_PRODUCTION_BUILDING &&
            !v->InsideBuilding && !v->OnErrand && v->AIState != EHMN_AIS_GoToWork &&
            v->AIState != EHMN_AIS_EnterInWorkPlace) {
            Unbind(v);
            SendToWork(v, v->WorkBuilding, 82, 129, EHMN_AIS_EnterInWorkPlace, v->WorkBuilding->Position);
            v->ClearPath();
        }
    }
}

// Step 14: one worker more or less per work building and call. A building is staffed up to
// its share of the profession's villagers (the worker distribution's count), within the
// number the player allows there; a share the player lowered below sends one away.
void TopUpBuildingWorkers(JobAssignmentCity& city)
{
    for (uint32_t i = 0; i < BuildingCount(city); i++) {
        CMVOrvaneProductionBuilding* b = BuildingAt(city, i);
        if (!b->WorkersWanted || b->BuildingState != BUILDING_STATE_COMPLETE || b->RemovalFlag) {
            continue;
        }
        const int32_t n = (int32_t)b->Workers.ElementNum();
        const int32_t wanted = b->AssignedWorkers;
        const int32_t limit = b->WantedWorkers;
        // With 3 workers, 2 assigned and 5 allowed, one leaves. With 1 worker, 3 assigned and 4
        // allowed, one joins per call until there are three.
        if (limit < n || wanted < n) {
            RemoveBuildingWorker(b, nullptr, false);
        } else if (n < wanted && wanted <= limit) {
            CMVOrvaneHuman* w = GetNearFreeProfessionHuman(city.Villagers, b->Position, b->WorkerProfession);
            if (w) {
                AddBuildingWorker(b, w);
                w->ClearPath();
            }
        }
    }
}

// Step 15: the fields' own binding and removal rules, farms, then orchards, then pens.
void TopUpFieldWorkers(JobAssignmentCity& city)
{
    // A missing list is skipped, here and for the orchards and pens below.
    for (uint32_t i = 0; city.Farms && i < city.Farms->ElementNum(); i++) {
        AssignFarmWorkers((*city.Farms)[i], city.Villagers);
    }
    for (uint32_t i = 0; city.Orchards && i < city.Orchards->ElementNum(); i++) {
        AssignOrchardWorkers((*city.Orchards)[i], city.Villagers);
    }
    for (uint32_t i = 0; city.AnimalPens && i < city.AnimalPens->ElementNum(); i++) {
        AssignAnimalPenWorkers((*city.AnimalPens)[i], city.Villagers);
    }
}

float GroundLength(const qeFloat3& v)
{
    // Height is included. SpreadWalkers divides by this length, so it turns away a length of 0
    // first.
    return sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Step 16: of two villagers walking side by side in the same direction, the first walks a
// little faster and the second a little slower, so that they do not move as one.
void SpreadWalkers(JobAssignmentCity& city)
{
    CContainer<CMVOrvaneHuman>* list = city.Villagers;
    if (!list) {
        return;
    }
    // Cleared in a loop of its own because the pair loop writes to villagers further down the
    // list; clearing as it went would wipe out the bonus just given to a partner.
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        (*list)[i]->SpeedBonus = 0.0f;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        CMVOrvaneHuman* u = (*list)[i];
        if (u->RemovalFlag || !u->Assembly || !u->Assembly->Shown || fabsf(u->CurrentSpeed) <= 0.01f) {
            continue;
        }
        // Starting behind i visits each pair once and never compares a villager with itself.
        for (uint32_t j = i + 1; j < list->ElementNum(); j++) {
            CMVOrvaneHuman* v = (*list)[j];
            if (v->RemovalFlag || !v->Assembly) {
                continue;
            }
            const float dx = u->Position.x - v->Position.x, dz = u->Position.z - v->Position.z;
            // Compares squares to spare the root: 9 stands for 3 units. Height is left out.
            if (dx * dx + dz * dz >= 9.0f) {
                continue;
            }
            const float lu = GroundLength(u->ForwardVector), lv = GroundLength(v->ForwardVector);
            if (lu <= 0.0f || lv <= 0.0f) {
                continue;
            }
            const qeFloat3& a = u->ForwardVector;
            const qeFloat3& b = v->ForwardVector;
            float dot = (a.x * b.x + a.y * b.y + a.z * b.z) / (lu * lv);
            // Rounding can push the cosine of parallel directions slightly past 1, where acosf
            // yields NaN and the comparison below fails. Without the clamp such pairs could be
            // missed.
            dot = dot < -1.0f ? -1.0f : (dot > 1.0f ? 1.0f : dot);
            if (acosf(dot) < 0.2f) {
                // 0.2 radians are about 11 degrees. Later pairs overwrite earlier ones: if A, B
                // and C all walk together, A and B end at 0.2 and C at -0.2, because the pair B
                // and C comes last.
                u->SpeedBonus = 0.2f;
                v->SpeedBonus = -0.2f;
            }
        }
    }
}

} // namespace

void AssignVillagerJobs(JobAssignmentCity& city)
{
    JobAssignmentState& s = JobAssignment;
    ResolveRows(s);
    s.LastJob = JOB_NONE;
    s.LastWorker = nullptr;
    int32_t ownScan = 0;
    if (!city.BuildingScanIndex) {
        // Without a stored index the rotating pass starts at 0 on every call. The pointer then
        // leads to a local variable, so each way out of this function has to reset it to null.
        city.BuildingScanIndex = &ownScan;
    }
    StartProfileTimer(PROFILE_JOB_ALL);
    const float food = city.Stock ? city.Stock->SumResourceInList(7) : 0.0f;
    const float fuel = city.Stock ? city.Stock->SumResourceInList(5) : 0.0f;
    const int32_t phase = s.Phase;
    // Moved on before the harvest attempt, so the early return below does not hold the cycle on
    // one phase.
    s.Phase = (s.Phase + 1) % 3;
    if (phase < 2 && GiveHarvestPile(city, phase)) {
        // A harvest pile is the frame's job: nothing else runs in this call.
        if (city.BuildingScanIndex == &ownScan) {
            city.BuildingScanIndex = nullptr;
        }
        return;
    }
    StartProfileTimer(PROFILE_JOB_SEARCH);
    // The result is not needed: the passes below run whether or not a job was found.
    SearchJob(city, s, food, fuel);
    StopProfileTimer(PROFILE_JOB_SEARCH);
    StartProfileTimer(PROFILE_JOB_PASS);
    // Runs after the search, so a villager just sent off is already in the GoToWork state and is
    // not given a second order here.
    VillagerPass(city);
    StopProfileTimer(PROFILE_JOB_PASS);
    TopUpBuildingWorkers(city);
    TopUpFieldWorkers(city);
    SpreadWalkers(city);
    StopProfileTimer(PROFILE_JOB_ALL);
    if (city.BuildingScanIndex == &ownScan) {
        city.BuildingScanIndex = nullptr;
    }
}
