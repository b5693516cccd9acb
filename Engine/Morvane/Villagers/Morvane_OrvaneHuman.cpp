/*
 * Moves villagers across the tile map and computes their paths through the navigation graph.
 * MoveAlongPath stores a target and posts a request. ProcessingHumanPath, run on a path worker,
 * searches from a copy of that target and fills PathPoints, and FinishServedPathRequest accepts or
 * drops the answer. MoveAlongPath then uses up the points from the front, with WalkStep and Turn
 * doing the actual motion. AdvancePathWait watches the waiting time and switches to a forced move
 * without a path. PathStatusLock guards status and target, PathPointsLock the points and
 * ForceFlagsLock the forced move flags; where the first and last are nested, PathStatusLock is
 * taken first.
 */
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "QE_Assembly.h"
#include "QE_BlockPool.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

int32_t        HumanUpdateSlotCounter = 0;
HumanPathWorld HumanPathServices;

// Made before any villager or path point can be (constant initialisation).
static constinit BlockPool<sizeof(HumanPathPoint), 512> PathPointPool;
static constinit BlockPool<sizeof(CMVOrvaneHuman), 64>  VillagerPool;

void* HumanPathPoint::operator new(size_t size)
{
    return PathPointPool.Take(size);
}

void HumanPathPoint::operator delete(void* block, size_t size)
{
    PathPointPool.Give(block, size);
}

void* CMVOrvaneHuman::operator new(size_t size)
{
    return VillagerPool.Take(size);
}

void CMVOrvaneHuman::operator delete(void* block, size_t size)
{
    VillagerPool.Give(block, size);
}

const wChar* GetPathStatusName(int32_t status)
{
    // The order must follow the numeric path status values, since the status is used directly as
    // the index. A value outside 0 to 4 gives an empty string, not null, so the result can go
    // straight into a log line.
    static const wChar* const names[] = { L"None", L"WaitForProcessing", L"Processing", L"Ready", L"NoLink" };
    return status >= 0 && status < 5 ? names[status] : L"";
}

/*
================
CMVOrvaneHuman::CMVOrvaneHuman

Frame slots are handed out in creation order and start again at 0 after 70, so the
villager code can spread its work over the frames.
================
*/
CMVOrvaneHuman::CMVOrvaneHuman()
{
    Kind = KIND_HUMAN;
    const int day = rand() % 7;
    WeekDay = day < 0 ? 0 : day > 6 ? 6 : day;
    // The slot is taken before the counter is raised, so the slot equal to HUMAN_UPDATE_SLOT_LAST
    // is still handed out and the villager after it gets 0.
    FrameSlot = HumanUpdateSlotCounter;
    HumanUpdateSlotCounter++;
    if (HumanUpdateSlotCounter > HUMAN_UPDATE_SLOT_LAST) {
        HumanUpdateSlotCounter = 0;
    }
}

CMVOrvaneHuman::~CMVOrvaneHuman()
{
    ClearSelection(0);                         // the selection trails are the villager's own
}

void CMVOrvaneHuman::SetName(const wChar* name)
{
    // A null name is stored as an empty one, and the copy is bounded by the size of the Name
    // field.
    copywchar(name ? name : L"", HUMAN_NAME_LENGTH, Name);
}

void CMVOrvaneHuman::SetAINextState(int32_t state)
{
    // Every setting keeps the state it replaces, also the same state set again: the path
    // error line reports the state that stood before the last assignment, not an older one.
    SavedNextState = AINextState;
    AINextState = state;
}

void CMVOrvaneHuman::SetGridPosition(int32_t x, int32_t z)
{
    // Puts the villager on the middle of the tile at ground height 0: tile (3, 7) gives (3.5, 0,
    // 7.5). The assembly must be moved along with Position, or the drawn figure stays behind.
    Position = qeFloat3((float)x + 0.5f, 0.0f, (float)z + 0.5f);
    if (Assembly) {
        Assembly->SetPosition(Position);
    }
}

static std::atomic<int32_t> PathServedSequence{0};

int32_t NextPathServedOrder()
{
    // fetch_add gives the value before the addition, so the first search gets 1. Being atomic, it
    // gives two workers that start together different numbers.
    return PathServedSequence.fetch_add(1) + 1;
}

// Raised by path workers and read through the functions below without a lock, hence atomic. Each
// counter is exact by itself, but several read one after another need not belong to the same
// moment.
static std::atomic<int32_t> PathSourceCounts[PATH_SOURCE_COUNT];
static std::atomic<int32_t> ObstaclePathCount{ 0 };

const char* PathSourceName(uint8_t source)
{
    // Indexed by the path source value, so a new source needs its name at the same position. An
    // unknown value reads as "none".
    static const char* const names[PATH_SOURCE_COUNT] = { "none", "near", "straight", "nograph", "graph", "cache", "nolink" };
    return source < PATH_SOURCE_COUNT ? names[source] : "none";
}

int32_t PathSourceCount(uint8_t source)
{
    return source < PATH_SOURCE_COUNT ? PathSourceCounts[source].load() : 0;
}

int32_t PathsAroundObstacles()
{
    return ObstaclePathCount.load();
}

// The answer of one search: kept on the villager and counted.
static bool ServedFrom(CMVOrvaneHuman* villager, uint8_t source, bool result)
{
    villager->PathSource = source;
    // A source outside the table is counted under PATH_FROM_NONE, which keeps the index inside the
    // array.
    PathSourceCounts[source < PATH_SOURCE_COUNT ? source : PATH_FROM_NONE].fetch_add(1);
    // Counts only blocked straight lines that the graph or its cache solved. PathAroundObstacle
    // therefore has to be set for this search before the answer is recorded; a blocked line that
    // ends without a link is not counted.
    if (villager->PathAroundObstacle && (source == PATH_FROM_GRAPH || source == PATH_FROM_CACHE)) {
        ObstaclePathCount.fetch_add(1);
    }
    return result;
}

static EngineMutex                  PathFootprintLock;
// The pointers are borrowed, not owned. The list exists so that a search can look at buildings
// without reading the live lists.
static std::vector<const QEActor*>  PathFootprints;

void PublishPathFootprints()
{
    // The copy is built before the lock is taken and then swapped in, so workers wait only for the
    // swap. The old list ends up in this local and is freed after the guard has let go, because
    // the guard is destroyed first. The live lists are read without a lock here, so nothing may
    // change them during the call.
    std::vector<const QEActor*> copy;
    if (HumanPathServices.Buildings) {
        for (uint32_t i = 0; i < HumanPathServices.Buildings->ElementNum(); i++) {
            copy.push_back((*HumanPathServices.Buildings)[i]);
        }
    }
    if (HumanPathServices.Orchards) {
        for (uint32_t i = 0; i < HumanPathServices.Orchards->ElementNum(); i++) {
            copy.push_back((*HumanPathServices.Orchards)[i]);
        }
    }
    EngineMutexGuard guard(PathFootprintLock);
    PathFootprints.swap(copy);
}

void ForgetPathFootprints()
{
    EngineMutexGuard guard(PathFootprintLock);
    // Empties only the shared list. A copy that a search took earlier keeps its pointers, so the
    // actors must outlive searches already under way.
    PathFootprints.clear();
}

std::vector<const QEActor*> CopyPathFootprints()
{
    EngineMutexGuard guard(PathFootprintLock);
    // The copy is made while the guard is still held, so the caller can walk through it without
    // the lock.
    return PathFootprints;
}

// ---- paths ------------------------------------------------------------------------------

static int32_t TileFlags(int32_t x, int32_t z)
{
    return NavMeshGraph::TileFlagsAt(x, z);
}

static bool IsClosedFlags(int32_t flags)
{
    // A tile is closed when one of the bits 0x80, 0x40, 0x10 or 0x01 is set. Flags of 0x20 alone
    // are open; 0x30 is closed because of 0x10.
    return (flags & 0xd1) != 0;
}

/*
================
BuildingFootprintSize

Only production buildings, farms and orchards have a footprint: their width and depth in
tiles. False for every other kind.
================
*/
bool BuildingFootprintSize(const QEActor* building, float* width, float* depth)
{
    if (!building) {
        return false;
    }
    // Kind decides the cast, and static_cast does not check it, so Kind has to match the real
    // class. When the answer is false, width and depth are left as the caller set them.
    switch (building->Kind) {
    case 28: {
        const CMVOrvaneProductionBuilding* b = static_cast<const CMVOrvaneProductionBuilding*>(building);
        *width = (float)b->FootprintX;
        *depth = (float)b->FootprintZ;
        return true;
    }
    case KIND_FARM: {
        const CMVOrvaneFarm* farm = static_cast<const CMVOrvaneFarm*>(building);
        *width = (float)farm->SizeX;
        *depth = (float)farm->SizeZ;
        return true;
    }
    case KIND_ORCHARD: {
        const CMVOrvaneOrchard* orchard = static_cast<const CMVOrvaneOrchard*>(building);
        *width = (float)orchard->SizeX;
        *depth = (float)orchard->SizeZ;
        return true;
    }
    default:
        return false;
    }
}

// The footprint with one tile of margin on each side.
bool IsInBuildingFootprint(float x, float z, const QEActor* building)
{
    float w = 0.0f, d = 0.0f;
    if (!BuildingFootprintSize(building, &w, &d)) {
        return false;
    }
    // Position is the centre of the footprint and the borders count as inside. A building 4 tiles
    // wide at x = 10 covers 7 to 13 here: half the width plus the margin is 3 on each side.
    return fabsf(x - building->Position.x) <= w / 2.0f + 1.0f && fabsf(z - building->Position.z) <= d / 2.0f + 1.0f;
}

const QEActor* CMVOrvaneHuman::GetBuildingAtPosition() const
{
    // The place tested is AIDestination, not where the villager stands. TargetBuilding is asked
    // first and wins when both footprints hold the destination.
    if (TargetBuilding && IsInBuildingFootprint(AIDestination.x, AIDestination.z, TargetBuilding)) {
        return TargetBuilding;
    }
    if (AIActionObject && IsInBuildingFootprint(AIDestination.x, AIDestination.z, AIActionObject)) {
        return AIActionObject;
    }
    return nullptr;
}

// Villagers whose next state ends inside a building, and those going to rest or to a
// stock, may walk into their destination building.
bool CMVOrvaneHuman::MayEnterDestinationBuilding() const
{
    // The current state is tested before the next one, and the order matters: GoToRest as the
    // current state allows entry, while the same state as the next one is refused in the switch
    // below.
    if (AIState == EHMN_AIS_GoToRest || AIState == EHMN_AIS_DeliverResourceToStock) {
        return true;
    }
    switch (AINextState) {
    case EHMN_AIS_None: case EHMN_AIS_Wait: case EHMN_AIS_TreeCutting: case EHMN_AIS_Quarry:
    case EHMN_AIS_Hunting: case EHMN_AIS_Gathering: case EHMN_AIS_GoAround: case EHMN_AIS_TakeResource:
    case EHMN_AIS_RestFromWork: case EHMN_AIS_ForesterTreeCutting: case EHMN_AIS_PlantTree:
    case EHMN_AIS_WaitForTimer: case EHMN_AIS_GoToRest: case EHMN_AIS_DeliverResourceToCarriage:
        return false;
    // Entry is the default, so a newly added state lets its villager walk into the destination
    // building unless it is put in the list above.
    default:
        return true;
    }
}

/*
================
CMVOrvaneHuman::WalkStraight

Steps from the start tile toward the target. The walk ends at the first closed tile after
an open one (and, with a start building, at the first closed tile outside it); a closed
tile of the destination building ends it at the target for a villager that may enter.
True when the walk reached the target.
================
*/
bool CMVOrvaneHuman::WalkStraight(int32_t startX, int32_t startZ, const qeFloat3& target, qeFloat3& output,
                                  const QEActor* startBuilding)
{
    // WalkEnd keeps the end of the last walk that met a closed tile: an open walk leaves
    // it as it was.
    output = target;
    const int32_t targetX = (int32_t)floorf(target.x);
    const int32_t targetZ = (int32_t)floorf(target.z);
    const float dx = target.x - (float)startX;
    const float dz = target.z - (float)startZ;
    const float length = sqrtf(dx * dx + dz * dz);
    const int32_t steps = (int32_t)floorf(length);
    // Under two steps there is no tile between start and target to test, so the walk counts as
    // open and WalkEnd stays untouched.
    if ((startX == targetX && startZ == targetZ) || steps < 2) {
        return true;
    }
    const float ux = dx / length;
    const float uz = dz / length;
    // Stays null for a villager that may not enter, which makes the destination's closed tiles
    // stop the walk like those of any other obstacle.
    const QEActor* destination = MayEnterDestinationBuilding() ? GetBuildingAtPosition() : nullptr;
    bool leftStart = false;
    // Samples one tile per unit of length and leaves out both the start and the last step. From
    // (0, 0) to a target at (5, 0) the length is 5, so tiles 1 to 4 are looked at.
    for (int32_t i = 1; i < steps; i++) {
        const int32_t x = startX + (int32_t)floorf((float)i * ux);
        const int32_t z = startZ + (int32_t)floorf((float)i * uz);
        const int32_t flags = TileFlags(x, z);
        if (!IsClosedFlags(flags)) {
            // From here on a closed tile is a real obstacle. Closed tiles before the first open
            // one are the ground the walk starts on and may be crossed, as long as they lie inside
            // the start building when one is given.
            leftStart = true;
            continue;
        }
        // Written for every closed tile met, also for one the walk then crosses because it has not
        // yet left its starting ground.
        WalkEnd = qeFloat3((float)x + 0.5f, 0.0f, (float)z + 0.5f);
        output = WalkEnd;
        if (destination && IsInBuildingFootprint((float)x, (float)z, destination)) {
            // Bits 0x01 and 0x10 move the output to the target itself. A destination tile closed
            // only by 0x40 or 0x80 keeps the output at the centre of that tile. WalkEnd holds the
            // tile centre and the answer is false in both cases.
            if (flags & 0x11) {
                output = target;
            }
            return false;
        }
        if (leftStart) {
            return false;
        }
        if (startBuilding && !IsInBuildingFootprint((float)x, (float)z, startBuilding)) {
            return false;
        }
    }
    output = target;
    return true;
}

bool CMVOrvaneHuman::IsStraightLineBlocked(int32_t fromX, int32_t fromZ, int32_t toX, int32_t toZ)
{
    // Samples tiles the way WalkStraight does but leaves WalkEnd alone, so it can be asked between
    // walks without disturbing their result.
    const float dx = (float)(toX - fromX);
    const float dz = (float)(toZ - fromZ);
    const float length = sqrtf(dx * dx + dz * dz);
    const int32_t steps = (int32_t)floorf(length);
    if ((fromX == toX && fromZ == toZ) || steps <= 1) {
        return false;
    }
    const float ux = dx / length;
    const float uz = dz / length;
    const QEActor* destination = MayEnterDestinationBuilding() ? GetBuildingAtPosition() : nullptr;
    bool leftStart = false;
    for (int32_t i = 1; i < steps; i++) {
        const int32_t x = fromX + (int32_t)floorf((float)i * ux);
        const int32_t z = fromZ + (int32_t)floorf((float)i * uz);
        if (!IsClosedFlags(TileFlags(x, z))) {
            leftStart = true;
            continue;
        }
        // The first closed tile after an open one decides: blocked, unless it belongs to a
        // destination building the villager may enter. Closed tiles at the very start are skipped,
        // so a villager standing on closed ground is not reported as blocked by it.
        if (leftStart) {
            return !(destination && IsInBuildingFootprint((float)x, (float)z, destination));
        }
    }
    return false;
}

static float Distance3(const qeFloat3& a, const qeFloat3& b)
{
    // Height counts too. A target let go is parked at y = -1000 and so lies about 1000 units from
    // anything on the ground.
    const qeFloat3 d = b - a;
    return sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
}

static float Distance2(float ax, float az, float bx, float bz)
{
    return sqrtf((bx - ax) * (bx - ax) + (bz - az) * (bz - az));
}

// Next states whose job can go on without a path: the villager is moved without one.
static bool AllowsForcedMove(int32_t next)
{
    // The ranges rely on the order of the state enum: a state inserted between two bounds joins
    // the set without a change here.
    return next == EHMN_AIS_Wait || next == EHMN_AIS_TreeCutting || next == EHMN_AIS_Builiding ||
           (next >= EHMN_AIS_TakeResource && next <= EHMN_AIS_TakeResourceFromWorkPlace) ||
           next == EHMN_AIS_EnterHouse || next == EHMN_AIS_TakeResourceFromStockForWorkPlace ||
           (next >= EHMN_AIS_PlantTree && next <= EHMN_AIS_OrchardHarvest) || next == EHMN_AIS_GoToRest ||
           next == EHMN_AIS_FenceBuilding || next == EHMN_AIS_DeliverResourceToCarriage;
}

// One entry of the found path while it is cut and smoothed.
struct PathEntry {
    // Only valid while the graph's StructureLock is held, because it is used again at the end to
    // look up the point.
    int32_t Index;                             // in the graph's point list
    int32_t X, Z;
};

/*
================
ProcessingHumanPath

Runs on a path worker thread. A near target, or one the villager can walk to straight,
needs no points. Otherwise a start and an end point of the graph are chosen, the shortest
path between them is asked for, and the result is cut at the destination building,
shortened where a straight walk serves and smoothed before it becomes the villager's
path points.
================
*/
bool ProcessingHumanPath(CMVOrvaneHuman* villager)
{
    // Drawn when the search starts, so the numbers show the order in which requests were picked
    // up, not the order in which they finished.
    villager->PathServedOrder = NextPathServedOrder();
    villager->PathAroundObstacle = 0;
    // With the forced move on, the search ends before the old points and the served target are
    // touched.
    if (villager->ForcePathDisabled) {
        return ServedFrom(villager, PATH_FROM_NONE, true);
    }
    {
        // The old points go before the search, so the villager cannot follow a path to an earlier
        // target. Each lock is released before the next is taken.
        EngineMutexGuard guard(villager->PathPointsLock);
        villager->PathPoints.DeleteAllPointers();
    }
    {
        EngineMutexGuard guard(villager->PathStatusLock);
        // MoveAlongPath may change PathTarget while the search runs. This copy is what the search
        // works with, and IsServedPathRequestCurrent and FinishServedPathRequest compare it with
        // the live target to detect such a change.
        villager->ServedPathTarget = villager->PathTarget;
    }
    const qeFloat3 target = villager->ServedPathTarget;
    if (target.y < 0.0f) {
        // The target was let go after the request was posted (the villager went idle): there
        // is nothing to search for, and the request ends unanswered.
        return ServedFrom(villager, PATH_FROM_NONE, false);
    }
    // Within 10 units the request succeeds without graph points, and MoveAlongPath then heads
    // straight for the target.
    if (Distance3(villager->Position, target) <= 10.0f) {
        return ServedFrom(villager, PATH_FROM_NEAR, true);
    }

    int32_t startX = (int32_t)villager->Position.x;
    int32_t startZ = (int32_t)villager->Position.z;
    // A start on a tile with bit 0x01 is moved to the first neighbour without it: one tile away
    // along z, then along x, then two tiles away. From (5, 5), with (5, 6) taken as well, the
    // start becomes (5, 4). If all eight have the bit, the start stays where it is.
    if (TileFlags(startX, startZ) & 0x01) {
        const int32_t tries[8][2] = { { 0, 1 }, { 0, -1 }, { 1, 0 }, { -1, 0 }, { 0, 2 }, { 0, -2 }, { 2, 0 }, { -2, 0 } };
        for (const auto& t : tries) {
            if (!(TileFlags(startX + t[0], startZ + t[1]) & 0x01)) {
                startX += t[0];
                startZ += t[1];
                EngineMutexGuard guard(villager->PathPointsLock);
                // Becomes the first path point, so the villager steps off the tile before it
                // follows the rest. The graph points are appended behind it.
                HumanPathPoint* first = villager->PathPoints.AddNew();
                first->Position = qeFloat3((float)startX, 0.0f, (float)startZ);
                break;
            }
        }
    }
    // The first production building, else the first orchard, whose footprint holds the
    // start tile: the published copy lists the buildings before the orchards.
    const QEActor* startBuilding = nullptr;
    // The loop keeps the returned copy alive until it ends, so a publish in the meantime does not
    // disturb it.
    for (const QEActor* building : CopyPathFootprints()) {
        if (IsInBuildingFootprint((float)startX, (float)startZ, building)) {
            startBuilding = building;
            break;
        }
    }
    // Has to be known before the graph answers, since ServedFrom uses it to count the paths that
    // lead around something.
    villager->PathAroundObstacle =
        villager->IsStraightLineBlocked(startX, startZ, (int32_t)floorf(target.x), (int32_t)floorf(target.z)) ? 1 : 0;
    qeFloat3 walkEnd;
    villager->WalkStraight(startX, startZ, target, walkEnd, startBuilding);
    // WalkEnd decides here, not the answer of the walk: one that a closed tile stopped within 2
    // units of the target is good enough to go without graph points.
    if (Distance3(villager->WalkEnd, target) <= 2.0f) {
        return ServedFrom(villager, PATH_FROM_STRAIGHT, true);
    }

    NavMeshGraph* graph = NavMeshGraph::Instance;
    // Without a graph the request still succeeds and adds no graph points, so the villager is not
    // held up.
    if (!graph) {
        return ServedFrom(villager, PATH_FROM_NO_GRAPH, true);
    }
    // Held until the function returns, because the point list is read down to the last step.
    // PathPointsLock and ForceFlagsLock are taken inside it, so code that holds one of those must
    // not wait for this one.
    EngineMutexGuard structureGuard(graph->StructureLock);
    if (graph->Edges.ElementNum() == 0) {
        return ServedFrom(villager, PATH_FROM_NO_GRAPH, true);
    }
    const int32_t count = (int32_t)graph->Points.ElementNum();
    // The four linked points closest to the start, nearest first; -1 marks a free place.
    int32_t nearest[4] = { -1, -1, -1, -1 };
    float nearestDistance[4] = { 100000.0f, 100000.0f, 100000.0f, 100000.0f };
    const int32_t targetX = (int32_t)target.x;
    const int32_t targetZ = (int32_t)target.z;
    const int32_t ownX = (int32_t)villager->Position.x;
    const int32_t ownZ = (int32_t)villager->Position.z;
    int32_t endPoint = -1;
    float bestTarget = 0.0f;
    float bestOwn = 0.0f;
    for (int32_t i = 0; i < count; i++) {
        const qeNavPoint* point = graph->Points[(uint32_t)i];
        // A point without links leads nowhere, so it can be neither start nor end of the search.
        if (point->Links.ElementNum() == 0) {
            continue;
        }
        const float d = Distance2((float)startX, (float)startZ, (float)point->X, (float)point->Z);
        for (int32_t k = 0; k < 4; k++) {
            if (d < nearestDistance[k]) {
                // Moves the farther entries back to make room, and the last one drops out. With 3,
                // 8, 12 and 20 stored, a distance of 5 gives 3, 5, 8 and 12.
                for (int32_t m = 3; m > k; m--) {
                    nearest[m] = nearest[m - 1];
                    nearestDistance[m] = nearestDistance[m - 1];
                }
                nearest[k] = i;
                nearestDistance[k] = d;
                break;
            }
        }
        const float toTarget = Distance2((float)targetX, (float)targetZ, (float)point->X, (float)point->Z);
        const float toOwn = Distance2((float)ownX, (float)ownZ, (float)point->X, (float)point->Z);
        if (endPoint < 0) {
            endPoint = i;
            bestTarget = toTarget;
            bestOwn = toOwn;
        } else if (toTarget < bestTarget + 1.0f && (toTarget < bestTarget || toOwn < bestOwn)) {
            endPoint = i;
            // A point up to 1 unit farther from the target may win when it is closer to the
            // villager, but the best target distance never rises, so the tolerance cannot add up.
            // With best values 4.0 and 30, a point at 4.6 and 25 is taken and leaves 4.0 and 25.
            bestTarget = toTarget < bestTarget ? toTarget : bestTarget;
            bestOwn = toOwn;
        }
    }
    int32_t startPoint = -1;
    for (int32_t k = 0; k < 4 && startPoint < 0; k++) {
        if (nearest[k] >= 0) {
            const qeNavPoint* point = graph->Points[(uint32_t)nearest[k]];
            // Takes the nearest of the four that can be reached in a straight line, so the
            // villager does not begin by walking into a wall.
            if (!villager->IsStraightLineBlocked(startX, startZ, point->X, point->Z)) {
                startPoint = nearest[k];
            }
        }
    }
    if (startPoint < 0) {
        // All four are blocked: the nearest serves anyway, and it is -1 when the graph has no
        // linked point at all.
        startPoint = nearest[0];
    }
    if (startPoint < 0 || endPoint < 0) {
        return ServedFrom(villager, PATH_FROM_NO_GRAPH, true);
    }

    CGrowableArray<int32_t> found;
    float cost = 0.0f;
    bool fromCache = false;
    const bool ok = graph->GetShortestPath(startPoint, endPoint, found, cost, &fromCache);
    // Asked again because the shortest path search takes time, and AdvancePathWait may have given
    // up on the request meanwhile. The found path is then dropped.
    if (villager->ForcePathDisabled) {
        return ServedFrom(villager, PATH_FROM_NONE, true);
    }
    if (!ok) {
        // A job that can go on without a path turns the missing link into a forced move and
        // reports success. Other states report failure, which FinishServedPathRequest turns into
        // PATH_NOT_FOUND when it is given that answer, and MoveAlongPath then returns 2.
        if (AllowsForcedMove(villager->AINextState)) {
            EngineMutexGuard guard(villager->ForceFlagsLock);
            villager->ResumeState = villager->AINextState;
            villager->NoPathConnection = 1;
            return ServedFrom(villager, PATH_FROM_NO_LINK, true);
        }
        return ServedFrom(villager, PATH_FROM_NO_LINK, false);
    }
    ServedFrom(villager, fromCache ? PATH_FROM_CACHE : PATH_FROM_GRAPH, true);
    {
        // A path was found, so a forced move left from an earlier search ends here.
        EngineMutexGuard guard(villager->ForceFlagsLock);
        villager->NoPathConnection = 0;
        villager->ResumeState = AI_STATE_EMPTY;
    }

    // Destination first, start last.
    std::vector<PathEntry> path;
    for (int32_t i = 0; i < found.Size; i++) {
        const int32_t index = found[i];
        // The index is used on the point list without a further check, so a bad one is logged and
        // left out. The path can therefore come out shorter than the search result, or empty.
        if (index < 0 || index >= count) {
            LogMessage(L"Error! i:%d, k:%d, Max:%d TestA:%d MaxIn:%d (%d)", i, index, count, found.Size, count, 0);
            continue;
        }
        path.push_back(PathEntry{ index, graph->Points[(uint32_t)index]->X, graph->Points[(uint32_t)index]->Z });
    }
    // The place the last stretch has to reach. It is the target, unless a corner of the
    // destination building takes over below.
    qeFloat3 destinationEnd = target;
    size_t front = 0;
    bool cornerInFront = false;
    const QEActor* building = villager->GetBuildingAtPosition();
    float w = 0.0f, d = 0.0f;
    if (building && IsInBuildingFootprint(villager->AIDestination.x, villager->AIDestination.z, building) &&
        BuildingFootprintSize(building, &w, &d)) {
        const float x = building->Position.x;
        const float z = building->Position.z;
        // The corners are the tiles just outside the footprint. A building 4 wide at x = 20 covers
        // tiles 18 to 21, so its corners stand at 17 and 22.
        const float corners[4][2] = {
            { (float)(int32_t)(x - w / 2 - 1), (float)(int32_t)(z - d / 2 - 1) },
            { (float)(int32_t)(x + w / 2), (float)(int32_t)(z - d / 2 - 1) },
            { (float)(int32_t)(x + w / 2), (float)(int32_t)(z + d / 2) },
            { (float)(int32_t)(x - w / 2 - 1), (float)(int32_t)(z + d / 2) },
        };
        auto nearCorner = [&corners](int32_t px, int32_t pz) {
            for (const auto& c : corners) {
                if (Distance2((float)px, (float)pz, c[0], c[1]) <= 2.0f) {
                    return true;
                }
            }
            return false;
        };
        size_t dropped = 0;
        // The path starts at the destination, so this counts the points that hug the building's
        // corners at that end. They are replaced by one corner point, the one nearest to the rest
        // of the path, which spares a walk around the building. If every point is near a corner,
        // the path is kept as it is.
        while (dropped < path.size() && nearCorner(path[dropped].X, path[dropped].Z)) {
            dropped++;
        }
        if (dropped > 0 && dropped < path.size()) {
            path.erase(path.begin(), path.begin() + (ptrdiff_t)dropped);
            int32_t corner = -1;
            float cornerDistance = 0.0f;
            for (int32_t i = 0; i < count; i++) {
                const qeNavPoint* point = graph->Points[(uint32_t)i];
                if (!nearCorner(point->X, point->Z)) {
                    continue;
                }
                const float dd = Distance2((float)point->X, (float)point->Z, (float)path[0].X, (float)path[0].Z);
                if (corner < 0 || dd < cornerDistance) {
                    corner = i;
                    cornerDistance = dd;
                }
            }
            if (corner >= 0) {
                const qeNavPoint* point = graph->Points[(uint32_t)corner];
                path.insert(path.begin(), PathEntry{ corner, point->X, point->Z });
                // The shortcut below now has to reach the middle of the corner tile instead of the
                // target inside the building.
                destinationEnd = qeFloat3((float)point->X + 0.5f, 0.0f, (float)point->Z + 0.5f);
                cornerInFront = true;
            }
        }
    }

    // Destination shortcut: the last graph point before the destination may be one nearer
    // the start when the walk from it reaches the destination.
    front = cornerInFront ? 1 : 0;
    if (path.size() > front + 1) {
        size_t choice = front;
        float choiceCost = GetNavLineCost(path[front].X, path[front].Z, (int32_t)destinationEnd.x, (int32_t)destinationEnd.z);
        for (size_t i = front + 1; i < path.size(); i++) {
            qeFloat3 end;
            villager->WalkStraight(path[i].X, path[i].Z, destinationEnd, end, startBuilding);
            // The search for a shortcut stops at the first entry whose walk does not end near the
            // destination; entries closer to the villager are not tried after that.
            if (Distance3(villager->WalkEnd, destinationEnd) > 2.0f) {
                break;
            }
            const float direct = GetNavLineCost(path[i].X, path[i].Z, (int32_t)villager->WalkEnd.x, (int32_t)villager->WalkEnd.z) +
                                 Distance2((float)path[i].X, (float)path[i].Z, destinationEnd.x, destinationEnd.z);
            // Cost of going on through the entry chosen so far, compared with the direct walk. The
            // choice moves only when direct is strictly cheaper, so equal costs keep the existing
            // route.
            const float viaChoice = GetNavLineCost(path[i].X, path[i].Z, path[choice].X, path[choice].Z) + choiceCost;
            if (direct < viaChoice) {
                choice = i;
                choiceCost = direct;
            }
        }
        // The entry just before the chosen one is kept. With front 0 and choice 3, entries 0 and 1
        // go, and 2 and 3 lead the path.
        if (choice > front + 1) {
            path.erase(path.begin() + (ptrdiff_t)front, path.begin() + (ptrdiff_t)(choice - 1));
        }
    }

    // Start shortcut: the same from the villager's end.
    if (path.size() > 1) {
        const qeFloat3 own = villager->Position;
        size_t choice = path.size() - 1;
        float choiceCost = GetNavLineCost(ownX, ownZ, path[choice].X, path[choice].Z);
        // Runs from the second last entry down to 0, away from the villager. The decrement sits in
        // the test because an unsigned index cannot go below zero.
        for (size_t k = path.size() - 1; k-- > 0;) {
            qeFloat3 end;
            villager->WalkStraight(path[k].X, path[k].Z, own, end, building);
            if (Distance3(villager->WalkEnd, own) > 2.0f) {
                break;
            }
            const float direct = GetNavLineCost((int32_t)villager->WalkEnd.x, (int32_t)villager->WalkEnd.z, path[k].X, path[k].Z) +
                                 Distance2(own.x, own.z, (float)path[k].X, (float)path[k].Z);
            const float viaChoice = GetNavLineCost(path[choice].X, path[choice].Z, path[k].X, path[k].Z) + choiceCost;
            if (direct < viaChoice) {
                choice = k;
                choiceCost = direct;
            }
        }
        // Everything between the villager and the chosen entry goes. With 4 entries and choice 1,
        // entries 2 and 3 are removed.
        path.erase(path.begin() + (ptrdiff_t)choice + 1, path.end());
    }

    // Smoothing: one pass over consecutive triples from the destination end.
    for (size_t i = 0; i + 2 < path.size();) {
        const float direct = GetNavLineCost(path[i].X, path[i].Z, path[i + 2].X, path[i + 2].Z);
        const float via = GetNavLineCost(path[i].X, path[i].Z, path[i + 1].X, path[i + 1].Z) +
                          GetNavLineCost(path[i + 1].X, path[i + 1].Z, path[i + 2].X, path[i + 2].Z);
        // A negative direct cost never removes the middle point.
        if (direct >= 0.0f && direct < via) {
            path.erase(path.begin() + (ptrdiff_t)i + 1);
        }
        // Moves on even after a removal, which keeps this a single pass. In A B C D E, removing B
        // leaves A C D E, and the next triple is C D E, not A C D.
        i++;
    }

    // Happens when the search gave no usable index. The request still counts as answered, only
    // without graph points.
    if (path.empty()) {
        LogMessage(L"Error! Human in ProcessingHumanPath doesn't have any path points.");
        return true;
    }
    // Saves filling in points for an outdated request. The target can still change after this
    // test; FinishServedPathRequest checks again and deletes the points in that case.
    if (!IsServedPathRequestCurrent(villager)) {
        return true;                           // the main thread moved on; the result goes
    }
    if (Distance3(villager->AIDestination, target) > 1.0f) {
        LogMessage(L"Error! [ProcessingHumanPath] AIDestination of the human has changed during the path processing. "
                   L"AIState:%d AINextState:%d LastAINextState:%d TempAiStateErrorId:%d fDestStore:%.1f, %0.1f, %0.1f",
                   villager->AIState, villager->AINextState, villager->SavedNextState, villager->LastStateCallerCode,
                   target.x, target.y, target.z);
        EngineMutexGuard guard(villager->ForceFlagsLock);
        villager->ResumeState = villager->AINextState;
        villager->NoPathConnection = 1;
    }
    EngineMutexGuard guard(villager->PathPointsLock);
    // The path was kept destination first, while MoveAlongPath takes the point at index 0, so it
    // is copied from the back. Points lie on tile centres: tile (7, 3) becomes (7.5, 0, 3.5).
    for (size_t i = path.size(); i-- > 0;) {
        HumanPathPoint* point = villager->PathPoints.AddNew();
        point->Position = qeFloat3((float)path[i].X + 0.5f, 0.0f, (float)path[i].Z + 0.5f);
        point->NavPoint = graph->Points[(uint32_t)path[i].Index];
    }
    return true;
}

static bool SameTarget(const qeFloat3& a, const qeFloat3& b)
{
    // Exact comparison is right here because the served target is a plain copy of the live one:
    // any difference means the target was set anew.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool IsServedPathRequestCurrent(CMVOrvaneHuman* villager)
{
    EngineMutexGuard guard(villager->PathStatusLock);
    // Status and both targets are read under one lock, so they belong together, but the answer can
    // be outdated as soon as the lock is released.
    return villager->MovementPathStatus == PATH_QUEUED && villager->ServedPathTarget.y >= 0.0f &&
           SameTarget(villager->PathTarget, villager->ServedPathTarget);
}

bool FinishServedPathRequest(CMVOrvaneHuman* villager, bool found)
{
    {
        EngineMutexGuard guard(villager->PathStatusLock);
        // Any other status means the request was cleared, arrived or timed out meanwhile. That
        // newer status is left alone, and only the points are thrown away below.
        if (villager->MovementPathStatus == PATH_QUEUED) {
            // A request served for no target (let go while it waited) is as cleared too.
            if (villager->ServedPathTarget.y >= 0.0f && SameTarget(villager->PathTarget, villager->ServedPathTarget)) {
                // The only way to a true answer: the villager still waits for exactly the target
                // that was searched.
                villager->MovementPathStatus = found ? PATH_DONE : PATH_NOT_FOUND;
                return true;
            }
            // As cleared: the next step's walk asks for the new target.
            villager->MovementPathStatus = PATH_NO_REQUEST;
            // A negative height marks that there is no target. It also lies far from any real one,
            // so the next MoveAlongPath posts a new request.
            villager->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);
        }
    }
    EngineMutexGuard guard(villager->PathPointsLock);
    villager->PathPoints.DeleteAllPointers();
    return false;
}

void RequestHumanPath(CMVOrvaneHuman* villager)
{
    if (!villager || villager->RemovalFlag) {
        return;
    }
    {
        EngineMutexGuard guard(villager->PathStatusLock);
        // A villager has at most one request under way. The lock is released before posting,
        // because the post sets the status itself.
        if (villager->MovementPathStatus == PATH_REQUESTED || villager->MovementPathStatus == PATH_QUEUED) {
            return;
        }
    }
    if (HumanPathServices.PostPathRequest) {
        HumanPathServices.PostPathRequest(villager);   // sets the status under the pending list's lock
    }
}

/*
================
CMVOrvaneHuman::ClearPath

Forgets the path and the forced move; a hidden villager that stands on ground off the
level is put back into the forced move toward its next state.
================
*/
void CMVOrvaneHuman::ClearPath()
{
    {
        EngineMutexGuard guard(PathStatusLock);
        MovementPathStatus = PATH_NO_REQUEST;
        // A worker that picks up the request after this sees the negative height and ends without
        // a search.
        PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);   // the path worker reads it under this lock
    }
    {
        EngineMutexGuard guard(PathPointsLock);
        PathPoints.DeleteAllPointers();
    }
    // Read before the flags are reset, since the test for the forced move below still needs it.
    const uint8_t wasHidden = ForceHide;
    bool resumed = false;
    {
        EngineMutexGuard guard(ForceFlagsLock);
        ForceHide = 0;
        NoPathConnection = 0;
        ForcePathDisabled = 0;
        TimeInProcessing = -1.0f;
        ResumeState = AI_STATE_EMPTY;
        TimedOutState = AI_STATE_EMPTY;
        // A villager hidden on a tile with bit 0x40 or 0x80 cannot simply appear there, so the
        // forced move is set again toward its next state.
        if (wasHidden && (TileFlags((int32_t)Position.x, (int32_t)Position.z) & 0xc0)) {
            ResumeState = AINextState;
            NoPathConnection = 1;
            resumed = true;
        }
    }
    // Done after the flags lock is released, so the update can take that lock itself.
    if (resumed) {
        UpdateHuman(false);                    // put back into the forced move at once, not a frame late
    }
}

// States whose wait for a path is limited, with the limit in seconds.
static float PathWaitLimit(int32_t state)
{
    switch (state) {
    case EHMN_AIS_GoHome: return 3.0f;
    case EHMN_AIS_GoToWork: return 5.0f;
    case EHMN_AIS_Builiding: return 5.0f;
    case EHMN_AIS_DeliverResourceToStock: return 5.0f;
    case EHMN_AIS_GoToRest: return 3.0f;
    // Negative means no limit. AdvancePathWait tests the sign, so a limit of 0 would switch the
    // waiting time off as well.
    default: return -1.0f;
    }
}

/*
================
CMVOrvaneHuman::AdvancePathWait

Per frame: a villager that waits too long for its path in a limited state is hidden and
moved on without one; the idle animation plays while it waits.
================
*/
void CMVOrvaneHuman::AdvancePathWait(float frameTime)
{
    const float limit = PathWaitLimit(AIState);
    bool startedWaiting = false;
    bool stoppedWaiting = false;
    {
        // ForceFlagsLock is taken inside this lock, here and further down. Taking the two the
        // other way round elsewhere could deadlock.
        EngineMutexGuard statusGuard(PathStatusLock);
        const bool waiting = MovementPathStatus == PATH_REQUESTED || MovementPathStatus == PATH_QUEUED;
        const bool waited = PreviousPathStatus == PATH_REQUESTED || PreviousPathStatus == PATH_QUEUED;
        // Time counts only when the previous frame was waiting too. For GoHome with frames of 0.5
        // seconds, the limit of 3 is reached in the sixth counted frame.
        if (waiting && waited && limit > 0.0f) {
            TimeInProcessing = TimeInProcessing > 0.0f ? TimeInProcessing + frameTime : frameTime;
            if (TimeInProcessing >= limit) {
                TimedOutState = AIState;
                ForceHide = 1;
                ForcePathDisabled = 1;
                // Ends the wait. An answer that comes in later finds the status no longer queued,
                // and FinishServedPathRequest drops it.
                MovementPathStatus = PATH_DONE;
                EngineMutexGuard forceGuard(ForceFlagsLock);
                NoPathConnection = 1;
            }
        }
        // Read again because the timeout above may have just ended the wait, which has to bring
        // the old animation back in this same frame.
        const bool stillWaiting = MovementPathStatus == PATH_REQUESTED || MovementPathStatus == PATH_QUEUED;
        startedWaiting = stillWaiting && !waited;
        stoppedWaiting = !stillWaiting && waited;
    }
    if (startedWaiting) {
        // The running animation is remembered only on the change into waiting. Saving it each
        // frame would overwrite it with the idle one.
        copywchar(AnimationName, HUMAN_NAME_LENGTH, SavedAnimation);
        PlayAnimation(HumanAnimationName(HUMAN_ANIM_IDLE), 0.2f);
    } else if (stoppedWaiting) {
        wChar saved[HUMAN_NAME_LENGTH];
        copywchar(SavedAnimation, HUMAN_NAME_LENGTH, saved);
        PlayAnimation(saved, 0.2f);
    }
    if (AIState != StateAtLoad) {
        RefreshedSinceLoad = 1;
    }
    {
        EngineMutexGuard statusGuard(PathStatusLock);
        {
            EngineMutexGuard forceGuard(ForceFlagsLock);
            // NoPathConnection is the leading flag and the other two follow it each frame. A
            // search that sets only this flag thus also hides the villager, and the timeout above
            // has to set it or its hiding would be undone here.
            ForceHide = NoPathConnection;
            ForcePathDisabled = NoPathConnection;
            if (!NoPathConnection) {
                ResumeState = AI_STATE_EMPTY;
            }
        }
        // Must come after the changes were worked out above, as it is the "before" value for the
        // next frame.
        PreviousPathStatus = MovementPathStatus;
    }
    EngineMutexGuard forceGuard(ForceFlagsLock);
    // The villager has moved on to a state without a limit, so the waiting time is closed.
    // NoPathConnection is cleared only when the wait had really timed out, for example 3.0 seconds
    // in GoHome; one set by a search stays.
    if (limit <= 0.0f && TimeInProcessing > 0.0f) {
        if (TimedOutState != AI_STATE_EMPTY && TimeInProcessing >= PathWaitLimit(TimedOutState)) {
            NoPathConnection = 0;
        }
        ForceHide = 0;
        ForcePathDisabled = 0;
        TimeInProcessing = -1.0f;
        TimedOutState = AI_STATE_EMPTY;
    }
    // The state the forced move was leading to has been reached, so the villager becomes visible
    // and uses paths again.
    if (NoPathConnection && ResumeState == AIState) {
        ForceHide = 0;
        NoPathConnection = 0;
        ForcePathDisabled = 0;
        ResumeState = AI_STATE_EMPTY;
    }
}

// ---- movement ---------------------------------------------------------------------------

struct TurnRow {
    // The row applies to angles, in radians, strictly greater than this.
    float Above;
    // Share of the turn made per call, from Low at game speed 1 to High at game speed 5.
    float Low, High;
    float SpeedFactor;
};
static const TurnRow TurnTable[] = {
    { 1.5f, 0.2f, 0.4f, 0.3f },   { 1.0f, 0.15f, 0.36f, 0.5f }, { 0.5f, 0.1f, 0.33f, 0.7f },
    { 0.35f, 0.075f, 0.31f, 0.8f }, { 0.2f, 0.05f, 0.3f, 0.9f }, { -1.0f, 0.05f, 0.3f, 1.0f },
};

static const TurnRow& TurnRowFor(float angle)
{
    for (const TurnRow& row : TurnTable) {
        if (angle > row.Above) {
            return row;
        }
    }
    // Reached only when no comparison holds, as with an angle that is not a number. The index must
    // follow the table when rows are added.
    return TurnTable[5];
}

static float GameSpeedFactor()
{
    return QEngine ? QEngine->TimeScale : 1.0f;
}

static float GameFrameTime()
{
    // Without an engine no time passes, so a walk step changes the direction but not the place.
    return QEngine ? QEngine->GameDelta : 0.0f;
}

/*
================
CMVOrvaneHuman::Turn

Turns the forward vector toward the wanted direction by a fraction that grows with the
game speed; the speed factor of the turn table for the angle is the answer.
================
*/
float CMVOrvaneHuman::Turn(const qeFloat3& wanted)
{
    const qeFloat3 forward = ForwardVector;
    const qeFloat3 wantedUnit = SafeNormalizeFloat3(wanted);
    float dot = DotFloat3(SafeNormalizeFloat3(forward), wantedUnit);
    // Rounding can push the product of two unit vectors slightly past 1, and acosf would then give
    // no number.
    dot = dot < -1.0f ? -1.0f : (dot > 1.0f ? 1.0f : dot);
    const float angle = acosf(dot);
    const TurnRow& row = TurnRowFor(angle);
    // With practically no length there is no direction to turn to; the forward vector stays as it
    // is.
    if (DotFloat3(wanted, wanted) <= 1e-5f) {
        return row.SpeedFactor;
    }
    const float speed = GameSpeedFactor();
    float t = 0.0f;
    // Above speed 5 the vector goes to the wanted direction at once. Between 1 and 5 the share is
    // interpolated: at an angle of 0.6 and speed 3 it is 0.1 + 0.23 * 2 * 0.25 = 0.215.
    if (speed > 5.0f) {
        t = 1.0f;
    } else if (speed >= 1.0f) {
        t = row.Low + (row.High - row.Low) * (speed - 1.0f) * 0.25f;
    }
    // The wanted vector is used at its full length, so a far target pulls the direction round more
    // strongly than a near one.
    qeFloat3 turned = forward + (wanted - forward) * t;
    const qeFloat3 opposite = wantedUnit + SafeNormalizeFloat3(forward);
    // For nearly opposite directions the blend runs along one line and never swings sideways. A
    // fixed turn of 0.08 radians about the vertical axis breaks this: (0, 0, 1) becomes roughly
    // (0.08, 0, 1), and later calls can blend again.
    if (DotFloat3(turned, turned) == 0.0f || DotFloat3(opposite, opposite) < 1e-4f) {
        const float c = cosf(0.08f);
        const float s = sinf(0.08f);
        turned = qeFloat3(forward.x * c + forward.z * s, forward.y, -forward.x * s + forward.z * c);
    }
    ForwardVector = SafeNormalizeFloat3(turned);
    if (Assembly) {
        qeFloat3 direction = ForwardVector;
        Assembly->SetDirection(direction, qeFloat3(0.0f, 1.0f, 0.0f));
    }
    // Belongs to the angle before this turn, so a villager that has to turn sharply walks slowly
    // in the same step.
    return row.SpeedFactor;
}

void CMVOrvaneHuman::TurnTowards(const qeFloat3& direction)
{
    Turn(direction);
}

// Steps 2 to 6 of the straight walk; along a path the near-goal slowdown has two steps.
void CMVOrvaneHuman::WalkStep(const qeFloat3& target, float arriveDistance, float speed, bool alongPath)
{
    const float d = Distance3(Position, target);
    // Slows down only for small arrival distances. With 0.5, a straight walk runs at 0.4 within
    // 0.6 units, 0.6 within 0.75 and 0.8 within 1.0. The points of a path use a reach of 0.8, so
    // the villager passes them at full speed.
    if (arriveDistance < 0.6f) {
        if (!alongPath && d <= 1.2f * arriveDistance) {
            speed *= 0.4f;
        } else if (d <= 1.5f * arriveDistance) {
            speed *= 0.6f;
        } else if (d <= 2.0f * arriveDistance) {
            speed *= 0.8f;
        }
    }
    speed *= 1.0f + SpeedBonus;
    // Turn has to run before the move, because the step below follows the forward vector and not
    // the line to the target. The villager therefore walks in a curve until it faces the goal.
    speed *= Turn(target - Position);
    CurrentSpeed = speed;
    if (speed > 0.0f) {
        Position = Position + ForwardVector * (speed * GameFrameTime());
        if (Assembly) {
            Assembly->SetPosition(Position);
        }
    }
}

bool CMVOrvaneHuman::MoveTowards(const qeFloat3& target, float arriveDistance, float speed)
{
    // Tested before the step, so a step that ends within reach is reported by the next call.
    if (Distance3(Position, target) <= arriveDistance) {
        return true;
    }
    WalkStep(target, arriveDistance, speed, false);
    return false;
}

/*
================
CMVOrvaneHuman::MoveAlongPath

3 arrived, 2 no path exists, 0 waiting for a path, 1 moved (or reached a path point).
================
*/
int32_t CMVOrvaneHuman::MoveAlongPath(const qeFloat3& target, float arriveDistance, float speed, bool usePath)
{
    if (Distance3(Position, target) <= arriveDistance) {
        // Arrival also withdraws a request that is still waiting: its answer no longer finds a
        // queued status and is dropped.
        EngineMutexGuard guard(PathStatusLock);
        MovementPathStatus = PATH_NO_REQUEST;
        PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);
        return 3;
    }
    qeFloat3 goal = target;
    float reach = arriveDistance;
    if (usePath) {
        bool post = false;
        {
            EngineMutexGuard guard(PathStatusLock);
            const int32_t status = MovementPathStatus;
            if (status == PATH_NOT_FOUND) {
                return 2;
            }
            // A target that drifts by up to 5 units does not need a new search. After a cleared
            // path the stored target lies at y = -1000, so this is false and a search is posted.
            const bool nearTarget = Distance3(target, PathTarget) <= 5.0f;
            if (status != PATH_DONE) {
                if (nearTarget) {
                    if (status == PATH_REQUESTED || status == PATH_QUEUED) {
                        return 0;
                    }
                    // No request is open and the target is close to the last one, so the villager
                    // goes on as if its path were ready.
                    MovementPathStatus = PATH_DONE;
                    PathTarget = target;
                } else {
                    // The target jumped during a wait. Only the target is replaced; a search
                    // already made for the old one fails the comparison in
                    // FinishServedPathRequest, which clears the status, and the next call posts
                    // anew.
                    PathTarget = target;
                    post = !RemovalFlag && status != PATH_REQUESTED && status != PATH_QUEUED;
                }
            } else {
                PathTarget = target;
            }
            if (!post && MovementPathStatus != PATH_DONE) {
                return 0;
            }
        }
        if (post) {
            // Called without the status lock, which RequestHumanPath takes itself. The status is
            // then read again, since the post may have changed it.
            RequestHumanPath(this);
            EngineMutexGuard guard(PathStatusLock);
            return MovementPathStatus == PATH_NOT_FOUND ? 2 : 0;
        }
        // The villager skips this step rather than wait for a worker that is writing the points.
        if (!PathPointsLock.Mutex.try_lock()) {
            return 0;
        }
        // The mutex was taken by hand, so the flag has to be kept in step by hand too: reset
        // before the unlock on both ways out.
        PathPointsLock.Locked = true;
        if (PathPoints.ElementNum() > 0) {
            // The next point replaces the target as the goal of this step. With no points left,
            // the goal stays the target itself.
            goal = PathPoints[0]->Position;
            if (Distance3(Position, goal) <= 0.8f) {
                PathPoints.DeleteElementOrder(0);   // the list owns its points
                PathPointsLock.Locked = false;
                PathPointsLock.Mutex.unlock();
                // Reaching a point uses up this call without a move; the next call heads for the
                // point after it.
                return 1;
            }
            reach = 0.8f;
        }
        PathPointsLock.Locked = false;
        PathPointsLock.Mutex.unlock();
    }
    const float before = Distance3(Position, goal);
    WalkStep(goal, reach, speed, true);
    const float after = Distance3(Position, goal);
    // The step led past the goal, so the villager is put onto it instead of circling around it.
    // With a reach of 0.8, going from 0.9 to 1.2 units away snaps, because 1.2 is below 1.6.
    if (after > before && after < 2.0f * reach) {
        Position = goal;
        if (Assembly) {
            Assembly->SetPosition(Position);
        }
    }
    return 1;
}
