// Ending a job and the idle choice: a villager whose job ends, fails or is taken away
// goes back to Wait, dropping what it held (or keeping its field work between tasks),
// and an idle villager chooses between home, a building that suits its age and class and
// a stroll in front of the city's first building.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>

namespace {

const uint8_t KIND_FARM    = 29;
const uint8_t KIND_ORCHARD = 31;
const uint8_t KIND_PEN     = 32;
const int32_t IDLE_CALLER_SETIDLE   = 84;
const int32_t IDLE_CALLER_KEEPWORK  = 85;
const int32_t IDLE_CALLER_GOHOME    = 23;
const int32_t IDLE_CALLER_GOTOREST  = 24;
const float   HOME_NEAR = 5.0f;             // a home nearer than this is not worth the walk

const qeFloat3 NO_PATH_TARGET(0.0f, -1000.0f, 0.0f);

bool IsFieldKind(const QEActor* object)
{
    return object && (object->Kind == KIND_FARM || object->Kind == KIND_ORCHARD || object->Kind == KIND_PEN);
}

// A field worker between tasks keeps its farm, orchard or pen bound: that is no fault.
bool IsOwnFieldWork(const CMVOrvaneHuman* v)
{
    return v->WorkBuilding && IsFieldKind(v->AIActionObject);
}

/*
================
CheckIdleConsistency

A job that ends must have been let go by the objects first (a building's worker list, a
tree's worker, a reserved pile); the checks only report what a caller missed. A forgotten
building is reported without failing: buildings keep workers across their errands.
================
*/
bool CheckIdleConsistency(CMVOrvaneHuman* v, int32_t reason)
{
    bool ok = true;
    const QEActor* action = v->AIActionObject;
    if (action && action->Kind == KIND_PRODUCTION_BUILDING) {
        const CContainer<CMVOrvaneProductionBuilding>* buildings = HumanPathServices.Buildings;
        for (uint32_t i = 0; buildings && i < buildings->ElementNum(); i++) {
            if ((*buildings)[i] && BuildingListsWorker((*buildings)[i], v)) {
                LogMessage(L"Error! SetIdle Building: %d %d %d Error:%d", v->AIState, v->AILastState, v->AINextState,
                           reason);
                LogMessage(L"Error! SetIdle AIActionObject:%d Id:%d", action->Kind, action->ActorId);
            }
        }
    }
    if (action && action->Kind == KIND_TREE) {
        const CContainer<CMVOrvaneTree>* trees = CityTrees.Trees;
        for (uint32_t i = 0; trees && i < trees->ElementNum(); i++) {
            if ((*trees)[i] && (*trees)[i]->Worker == v) {
                LogMessage(L"Error! SetIdle Tree: %d %d %d Error:%d", v->AIState, v->AILastState, v->AINextState, reason);
                LogMessage(L"Error! SetIdle Tree AIActionObject:%d Id:%d", action->Kind, action->ActorId);
                ok = false;
            }
        }
    }
    if (v->ReservedForCarring) {
        LogMessage(L"Error! SetIdle ReservedForCarring %d Error:%d", v->AIState, reason);
        ok = false;
    }
    return ok;
}

void WarnBoundActionObject(const CMVOrvaneHuman* v, int32_t code, int32_t callerCode)
{
    LogMessage(L"Warning! SetAIStateA %d, NWGA AIActionObject:%d Id:%d Error:%d", code, v->AIActionObject->Kind,
               v->AIActionObject->ActorId, callerCode);
}

void UnbindActionObject(CMVOrvaneHuman* v)
{
    v->AIActionObject = nullptr;
    v->AIActionObjectId = -1;
}

// The class building of an adult: the house of the villager's own class (types 57 to 60
// for Peasant to Gentry), any of them for another class.
CMVOrvaneProductionBuilding* NearestClassBuilding(const CMVOrvaneHuman* v)
{
    const BuildingList* list = HumanPathServices.Buildings;
    if (v->SocialClass >= 2 && v->SocialClass <= 5) {
        const int32_t type = 55 + v->SocialClass;
        return GetNearestBuildingOfTypes(list, v->Position, &type, 1);
    }
    static const int32_t all[] = { 57, 58, 59, 60 };
    return GetNearestBuildingOfTypes(list, v->Position, all, 4);
}

// Home rule: a home nearby sends the villager to the stock or town building instead.
CMVOrvaneProductionBuilding* HomeRule(const CMVOrvaneHuman* v)
{
    if (!v->Home) {
        return nullptr;
    }
    if (DistanceFloat3(v->Home->Position, v->Position) < HOME_NEAR) {
        return GetNearestStockBuildingOrFallback(HumanPathServices.Buildings, v->Position);
    }
    return v->Home;
}

CMVOrvaneProductionBuilding* ChooseIdleTarget(const CMVOrvaneHuman* v, int32_t roll)
{
    const BuildingList* list = HumanPathServices.Buildings;
    const qeFloat3& p = v->Position;
    if (v->Age < 72) {
        return roll < 70 ? HomeRule(v) : GetNearestEducationBuilding(list, p);
    }
    if (roll < 55) {
        return HomeRule(v);
    }
    if (roll < 70) {
        return GetNearestStockBuildingOrFallback(list, p);
    }
    if (v->Age < 144) {
        return GetNearestEducationBuilding(list, p);
    }
    if (roll < 80) {
        return GetNearestCaravanTradeBuilding(list, p);
    }
    if (roll < 90) {
        CMVOrvaneProductionBuilding* own = NearestClassBuilding(v);
        return own ? own : GetNearestIdleVisitBuilding(list, p);
    }
    return GetNearestIdleVisitBuilding(list, p);
}

/*
================
StrollPoint

A point 11 to 14 in front of the anchor building and up to 8 to either side, in the
building's own frame when it has a model.
================
*/
qeFloat3 StrollPoint(const CMVOrvaneProductionBuilding* anchor)
{
    int32_t x = rand() % 17 - 8;
    int32_t z = 11 + rand() % 4;
    x = x < -8 ? -8 : x > 8 ? 8 : x;
    z = z < 11 ? 11 : z > 14 ? 14 : z;
    qeFloat3 offset((float)x, 0.0f, (float)z);
    if (anchor->Assembly) {
        offset = TransformNormalFloat3(offset, anchor->Assembly->RotationMatrix);
    }
    return qeFloat3(anchor->Position.x + offset.x, anchor->Position.y + offset.y, anchor->Position.z + offset.z);
}

} // namespace

bool CMVOrvaneHuman::SetIdle(int32_t reason, bool keepAnimation)
{
    const bool ok = CheckIdleConsistency(this, reason);
    WorkBuilding = nullptr;
    WorkBuildingId = -1;
    InsideBuilding = 0;
    OnErrand = 0;
    AIState = EHMN_AIS_Wait;
    LastStateCallerCode = IDLE_CALLER_SETIDLE;
    if (AIActionObject) {
        WarnBoundActionObject(this, 1, IDLE_CALLER_SETIDLE);
        LogMessage(L"Error! SetIdle SetAIState %d %d %d Error:%d", AIState, AILastState, AINextState, reason);
    }
    {
        EngineMutexGuard guard(PathStatusLock);   // the path worker reads it under this lock
        PathTarget = NO_PATH_TARGET;
    }
    UnbindActionObject(this);
    if (!keepAnimation) {
        PlayHumanClip(this, L"Idle1");
    }
    AIAttachedObject = nullptr;
    AIAttachedObjectId = -1;
    ReservedForCarring = nullptr;
    ReservedForCarringId = -1;
    return ok;
}

bool CMVOrvaneHuman::SetIdleKeepWork(int32_t reason)
{
    const bool ok = CheckIdleConsistency(this, reason);
    AIState = EHMN_AIS_Wait;
    LastStateCallerCode = IDLE_CALLER_KEEPWORK;
    if (AIActionObject && !IsOwnFieldWork(this)) {
        WarnBoundActionObject(this, 1, IDLE_CALLER_KEEPWORK);
        LogMessage(L"Error! SetIdle SetAIState %d %d %d Error:%d", AIState, AILastState, AINextState, reason);
    }
    {
        EngineMutexGuard guard(PathStatusLock);   // the path worker reads it under this lock
        PathTarget = NO_PATH_TARGET;
    }
    PlayHumanClip(this, L"Idle1");
    return ok;
}

/*
================
CMVOrvaneHuman::ChooseIdleActivity

A villager whose path is being computed is left alone: its state would no longer match
the path that comes in. Without any building the city has nowhere to go to and nothing
to stroll in front of.
================
*/
void CMVOrvaneHuman::ChooseIdleActivity()
{
    {
        EngineMutexGuard guard(PathStatusLock);
        if (MovementPathStatus == PATH_REQUESTED || MovementPathStatus == PATH_QUEUED) {
            return;
        }
    }
    const BuildingList* buildings = HumanPathServices.Buildings;
    if (!buildings || buildings->ElementNum() == 0 || !(*buildings)[0]) {
        return;
    }
    const int32_t roll = rand() % 101;
    TargetBuilding = nullptr;
    TargetBuildingId = -1;
    CMVOrvaneProductionBuilding* target = ChooseIdleTarget(this, roll);
    qeFloat3 stroll;
    if (!target) {
        if (Home && rand() % 101 < 50) {
            target = Home;
        } else {
            stroll = StrollPoint((*buildings)[0]);
        }
    }
    if (target && target == Home) {
        TargetBuilding = Home;
        AIDestination = Home->Position;
        AIState = EHMN_AIS_GoHome;
        LastStateCallerCode = IDLE_CALLER_GOHOME;
        if (AIActionObject && AIActionObject != Home) {
            LogMessage(L"Warning! SetAIActionObject Type:%d (%d %d %d) Error:%d", Home->Kind, 2, AILastState, AINextState, 60);
        }
        SavedNextState = AINextState;
        AIActionObject = Home;
        AIActionObjectId = Home->ActorId;
        AINextState = EHMN_AIS_EnterHouse;
    } else {
        TargetBuilding = target;
        AIState = EHMN_AIS_GoToRest;
        LastStateCallerCode = IDLE_CALLER_GOTOREST;
        if (AIActionObject && !IsOwnFieldWork(this)) {
            WarnBoundActionObject(this, 28, IDLE_CALLER_GOTOREST);
        }
        SavedNextState = AINextState;
        AINextState = EHMN_AIS_Wait;
        AIDestination = target ? target->Position : stroll;
        UnbindActionObject(this);
    }
    PlayHumanClip(this, L"Walk1");
    ClearPath();
    if (ReservedForCarring) {
        // The reservation has two sides: a pile names its reserver, and other villagers skip
        // a reserved pile. Dropping only this villager's side would strand every pile it
        // reserved until it dies, so each such pile in the world list is freed as well.
        if (HumanJobs.Stock) {
            CContainer<CMVOrvaneResourceInWorld>& piles = HumanJobs.Stock->ResourcesInWorld;
            for (uint32_t i = 0; i < piles.ElementNum(); i++) {
                if (piles[i]->WaitForHumanWorker == this) {
                    piles[i]->WaitForHumanWorker = nullptr;
                }
            }
        }
        ReservedForCarring = nullptr;
        ReservedForCarringId = -1;
    }
}

void CMVOrvaneHuman::FacePoint(const qeFloat3& point)
{
    qeFloat3 d = NormalizeFloat3(qeFloat3(point.x - Position.x, point.y - Position.y, point.z - Position.z));
    if (!(LengthSqFloat3(d) > 1e-5f)) {
        return;                                // no direction to the point
    }
    if (Assembly) {
        Assembly->SetDirection(d, qeFloat3(0.0f, 1.0f, 0.0f));
    }
    ForwardVector = d;
}

void ClampSatisfactionIndex(CMVOrvaneHuman* villager, int32_t index)
{
    if (!villager || index < 0 || index >= HUMAN_SATISFACTION_COUNT) {
        LogMessage(L"Error! ClampSatisfactionIndex index %d", index);
        return;
    }
    float& value = villager->SatisfactionIndex[index];
    value = value > 100.0f ? 100.0f : value < 0.0f ? 0.0f : value;
}
