// The villagers' job state machine: one step per villager and frame. The walk to the
// job and its arrival, resting at home, waiting inside buildings and the walk to rest are
// here; the work at objects and the carrying states have their own handlers.

#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityStock.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

HumanJobValues HumanJobs;

namespace {

const int32_t TABLE_RESOURCE_ROWS = 34;
const int32_t TABLE_TOOL_ROWS     = 57;
const int32_t TABLE_BUILDING_ROWS = 32;
const int32_t PROFESSION_FIELD_WORKER = 9;

float FrameTime()
{
    return HumanJobFrameTime();
}

void SetState(CMVOrvaneHuman* v, int32_t state, int32_t callerCode)
{
    SetHumanJobState(v, state, callerCode);
}

void PlayClip(CMVOrvaneHuman* v, const wChar* name)
{
    PlayHumanClip(v, name);
}

void Unbind(CMVOrvaneHuman* v)
{
    v->AIActionObject = nullptr;
    v->AIActionObjectId = -1;
}

bool OnBuilding(const CMVOrvaneHuman* v, const QEActor* building)
{
    return HumanOnBuilding(v, building);
}

bool Within(const CMVOrvaneHuman* v, float distance)
{
    return HumanWithin(v, distance);
}

int32_t Walk(CMVOrvaneHuman* v, float arriveDistance)
{
    return HumanWalk(v, arriveDistance);
}

// What every arrival does: stand still, take the state, forget the next one, start the
// clip and the timer of the activity.
struct Activity {
    int32_t      State;
    int32_t      Code;
    const wChar* Clip;                         // null: the current clip goes on
    float        Duration;
    bool         KeepPath;
    bool         KeepSpeed;
};

void StartActivity(CMVOrvaneHuman* v, const Activity& a)
{
    if (!a.KeepSpeed) {
        v->CurrentSpeed = 0.0f;
    }
    SetState(v, a.State, a.Code);
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_None;
    if (a.Clip) {
        PlayClip(v, a.Clip);
    }
    v->AITimer = 0.0f;
    v->AIDuration = a.Duration;
    v->WalkSpeed = 1.0f;
    if (!a.KeepPath) {
        v->ClearPath();
    }
}

int32_t HoeRow()
{
    static const int32_t row = GetFieldId(TABLE_TOOL_ROWS, L"Hoe");
    return row;
}

// A site is reached at its build point or anywhere on its footprint (widened by 0.2): the
// point may lie past an obstacle or off the walkable ground, where the path ends short of
// it or is not found at all, and the walk's result is not looked at for a site; without the
// footprint the builder would stand on the site and the site wait for him for ever.
bool ReachedSite(const CMVOrvaneHuman* v)
{
    return Within(v, 0.3f) || OnBuilding(v, v->AIActionObject);
}

// The states whose target is one object, reached within 1.0 (a construction site 0.3).
bool GoToWorkObject(CMVOrvaneHuman* v)
{
    const int32_t next = v->AINextState;
    const bool site = next == EHMN_AIS_Builiding;
    if (next != EHMN_AIS_Gathering && next != EHMN_AIS_TreeCutting && next != EHMN_AIS_Quarry &&
        next != EHMN_AIS_ForesterTreeCutting && next != EHMN_AIS_PlantTree && !site) {
        return false;
    }
    if (site ? !ReachedSite(v) : !Within(v, 1.0f)) {
        // A sapling's place and a site are walked to whatever the path says.
        const int32_t result = Walk(v, site ? 0.26f : 0.9f);
        if (result == 2 && next != EHMN_AIS_PlantTree && !site) {
            HandleNoPathToWorkObject(v);
        }
        return true;
    }
    switch (next) {
    case EHMN_AIS_Gathering:
        StartActivity(v, { EHMN_AIS_Gathering, 30, L"CollectingBerry1Start", 6.0f, false, false });
        break;
    case EHMN_AIS_TreeCutting:
        StartActivity(v, { EHMN_AIS_TreeCutting, 31, L"LumberjackCutStart", 5.0f, false, false });
        v->SoundTimer = 0.0f;
        v->SoundInterval = 1.9f;
        break;
    case EHMN_AIS_Quarry:
        StartActivity(v, { EHMN_AIS_Quarry, 34, L"Stonepick1Start", 5.0f, false, false });
        v->SoundTimer = 0.0f;
        v->SoundInterval = 1.85f;
        break;
    case EHMN_AIS_ForesterTreeCutting:
        StartActivity(v, { EHMN_AIS_ForesterTreeCutting, 32, L"LumberjackCutStart", 5.0f, false, false });
        break;
    case EHMN_AIS_PlantTree:
        TakeToolOutOfHand(v);
        StartActivity(v, { EHMN_AIS_PlantTree, 35, L"CollectingBerry1Start",
                           PlantTreeDuration(v), false, false });
        break;
    default:                                   // a construction site
        StartActivity(v, { EHMN_AIS_Builiding, 36, L"Build1Start", 200.0f, false, true });
        v->SoundTimer = 0.0f;
        v->SoundInterval = 5.5f;
        break;
    }
    return true;
}

bool ArrivedAtPlace(const CMVOrvaneHuman* v)
{
    const int32_t next = v->AINextState;
    if ((next == EHMN_AIS_TakeResourceFromStock || next == EHMN_AIS_TakeResourceFromStockForWorkPlace) &&
        OnBuilding(v, v->TargetBuilding)) {
        return true;
    }
    if ((next == EHMN_AIS_DeliverResourceToWorkPlace || next == EHMN_AIS_TakeResourceFromWorkPlace) &&
        OnBuilding(v, v->AIActionObject)) {
        return true;
    }
    return Within(v, 2.0f);
}

bool IsGatheringClip(const wChar* clip)
{
    return wcscmp(clip, L"CollectingBerry1Start") == 0 || wcscmp(clip, L"CollectingBerry1Loop") == 0;
}

void ArriveAtPlace(CMVOrvaneHuman* v)
{
    switch (v->AINextState) {
    case EHMN_AIS_TakeResource:
        if (IsGatheringClip(v->AnimationName)) {
            StartActivity(v, { EHMN_AIS_TakeResource, 37, nullptr, 2.0f, false, false });
        } else {
            StartActivity(v, { EHMN_AIS_TakeResource, 37, L"CollectingBerry1Start", 4.0f, false, false });
        }
        break;
    case EHMN_AIS_TakeResourceFromStock:
        StartActivity(v, { EHMN_AIS_TakeResourceFromStock, 38, L"CollectingBerry1Start", 2.0f, false, false });
        v->TargetBuilding = nullptr;
        break;
    case EHMN_AIS_TakeResourceFromStockForWorkPlace:
        StartActivity(v, { EHMN_AIS_TakeResourceFromStockForWorkPlace, 39, L"CollectingBerry1Start", 4.0f, false, false });
        v->TargetBuilding = nullptr;
        break;
    case EHMN_AIS_DeliverResourceToConstructionSize:
        StartActivity(v, { EHMN_AIS_DeliverResourceToConstructionSize, 40, L"Idle1", 2.0f, false, false });
        break;
    case EHMN_AIS_DeliverResourceToWorkPlace:
        StartActivity(v, { EHMN_AIS_DeliverResourceToWorkPlace, 41, L"Idle1", 2.0f, false, false });
        break;
    case EHMN_AIS_FarmCultivation:
    case EHMN_AIS_OrhcardCultivation: {
        const bool farm = v->AINextState == EHMN_AIS_FarmCultivation;
        StartActivity(v, { v->AINextState, farm ? 42 : 43, L"FarmGroundWalk1", 5.0f, false, false });
        const int32_t hoe = HoeRow();
        if (hoe >= 0 && HumanJobs.AddWorkerTool) {
            HumanJobs.AddWorkerTool(v, hoe);
        }
        break;
    }
    case EHMN_AIS_FarmHarvest:
        StartActivity(v, { EHMN_AIS_FarmHarvest, 44, L"CuttingStrawCutSmallLoop", 5.0f, true, false });
        break;
    case EHMN_AIS_OrchardHarvest:
        StartActivity(v, { EHMN_AIS_OrchardHarvest, 45, L"CollectTreeFruit", 5.0f, true, false });
        break;
    case EHMN_AIS_TakeResourceFromWorkPlace:
        StartActivity(v, { EHMN_AIS_TakeResourceFromWorkPlace, 46, L"CollectingBerry1Start", 4.0f, false, false });
        break;
    case EHMN_AIS_EnterInWorkPlace:
        StartActivity(v, { EHMN_AIS_EnterInWorkPlace, 47, L"Idle1", 2.0f, false, false });
        break;
    case EHMN_AIS_Wait:
        StartActivity(v, { EHMN_AIS_Wait, 48, L"Idle1", 10.0f, false, false });
        break;
    case EHMN_AIS_FenceBuilding:
        StartActivity(v, { EHMN_AIS_FenceBuilding, 49, L"Build1Start", 10.0f, true, false });
        break;
    default:                                   // the stock and the carriage deliveries arrive in their own states
        v->ClearPath();
        break;
    }
}

void UpdateGoToWork(CMVOrvaneHuman* v)
{
    if (GoToWorkObject(v)) {
        return;
    }
    if (!ArrivedAtPlace(v)) {
        Walk(v, 1.9f);
        return;
    }
    ArriveAtPlace(v);
}

// Seconds of rest at home; later years of the game make the rests longer.
float RestDuration(const CMVOrvaneHuman* v)
{
    const float y = (float)HumanJobs.YearsElapsed;
    const float r = (float)(rand() % 1000) / 1000.0f;
    if (v->Age < 72) {
        return 120.0f + 2.0f * y + 180.0f * r;
    }
    if (v->Age < 144) {
        return 80.0f + 2.0f * y + 80.0f * r;
    }
    return 60.0f + 2.0f * y + 40.0f * r;
}

void UpdateGoHome(CMVOrvaneHuman* v)
{
    if (v->AINextState != EHMN_AIS_EnterHouse) {
        return;
    }
    if (OnBuilding(v, v->AIActionObject) || Within(v, 1.0f)) {
        StartActivity(v, { EHMN_AIS_EnterHouse, 28, L"Idle1", RestDuration(v), false, false });
        return;
    }
    Walk(v, 0.9f);
}

void UpdateGoToRest(CMVOrvaneHuman* v)
{
    const bool onTarget = v->TargetBuilding && !v->TargetBuilding->RemovalFlag && OnBuilding(v, v->TargetBuilding);
    if (onTarget || Within(v, 2.0f)) {
        SetState(v, EHMN_AIS_Wait, 29);
        v->SavedNextState = v->AINextState;
        v->AINextState = EHMN_AIS_None;
        PlayClip(v, L"Idle1");
        v->AITimer = 0.0f;
        v->AIDuration = 10.0f;
        v->WalkSpeed = 1.0f;
        v->TargetBuilding = nullptr;
        v->TargetBuildingId = -1;
        v->ClearPath();
        v->CurrentSpeed = 0.0f;
        return;
    }
    Walk(v, 0.9f);
}

void EnterBuilding(CMVOrvaneHuman* v, int32_t callerCode)
{
    v->InsideBuilding = 1;
    v->OnErrand = 0;
    v->TimeInside = 0.0f;
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_None;
    v->AIState = EHMN_AIS_WaitInside;          // directly: entering is no new job
    v->LastStateCallerCode = callerCode;
}

// The chance (0..100) that a child (36 to 71 months) or a young villager stays inside for
// another period: crowded towns keep more of them indoors.
int32_t ChildStayChance(int32_t children)
{
    return children <= 50 ? 50 : children <= 100 ? 60 : children <= 150 ? 70 : children <= 200 ? 80
         : children <= 300 ? 85 : children <= 400 ? 90 : 95;
}

int32_t YoungStayChance(int32_t young)
{
    return young <= 50 ? 40 : young <= 100 ? 50 : young <= 200 ? 60 : young <= 300 ? 70 : young <= 400 ? 80 : 90;
}

CMVOrvaneProductionBuilding* WorkBuildingOf(const CMVOrvaneHuman* v)
{
    return v->WorkBuilding && v->WorkBuilding->Kind == KIND_PRODUCTION_BUILDING
               ? static_cast<CMVOrvaneProductionBuilding*>(v->WorkBuilding)
               : nullptr;
}

void LeaveBuilding(CMVOrvaneHuman* v)
{
    const bool waiting = v->AIState == EHMN_AIS_WaitInside;
    if (waiting) {
        Unbind(v);
    }
    if (v->Profession == PROFESSION_FIELD_WORKER) {
        if (!v->WorkBuilding && HumanJobs.FindFieldWorkplace) {
            v->WorkBuilding = HumanJobs.FindFieldWorkplace(v);
        }
        v->SetIdleKeepWork(7);
    } else if (waiting) {
        v->SetIdle(19);
    }
    v->InsideBuilding = 0;
}

/*
================
UpdateInside

A worker inside his work building stays until the building sends him out. Babies stay
home; children and young villagers leave by chance, more of them stay in a crowded town
or when many villagers wait for their paths.
================
*/
void UpdateInside(CMVOrvaneHuman* v)
{
    HumanJobs.InsideThisFrame++;
    v->TimeInside += FrameTime();
    const int32_t roll = rand() % 101;
    int32_t childChance = ChildStayChance(HumanJobs.ChildCount);
    int32_t youngChance = YoungStayChance(HumanJobs.YoungCount);
    if (HumanJobs.ForceHiddenCount > 300) {
        childChance = youngChance = 99;
    } else if (HumanJobs.ForceHiddenCount > 50) {
        childChance = (int32_t)((float)childChance * 1.1f);
        youngChance = (int32_t)((float)youngChance * 1.1f);
    }
    const bool waiting = v->AIState == EHMN_AIS_WaitInside;
    bool stays = false;
    if (WorkBuildingOf(v) && waiting) {
        stays = true;
    } else if (waiting && v->AITimer < v->AIDuration) {
        stays = true;
    } else if (waiting && v->Age < 36) {
        v->AITimer = 0.0f;
        stays = true;
    } else if (waiting && v->Age < 72 && roll < childChance) {
        v->AITimer = 0.0f;
        stays = true;
    } else if (waiting && v->Age >= 72 && v->Age < 144 && roll < youngChance) {
        v->AITimer = 0.0f;
        stays = true;
    }
    if (!stays) {
        LeaveBuilding(v);
    }
    CMVOrvaneProductionBuilding* work = WorkBuildingOf(v);
    if (v->AIState == EHMN_AIS_EnterInWorkPlace && work && !BuildingListsWorker(work, v)) {
        const wChar* name = GetFieldString(TABLE_BUILDING_ROWS, 2, work->BuildingType);
        LogMessage(L"Warning! EnterInWorkPlace hanging <%s> Profession:%d Building:<%s>", v->Name, v->Profession,
                   name ? name : L"");
        Unbind(v);
        v->SetIdle(74);
        v->InsideBuilding = 0;
        v->ChooseIdleActivity();
        TakeToolOutOfHand(v);
    }
}

void Dispatch(CMVOrvaneHuman* v)
{
    switch (v->AIState) {
    case EHMN_AIS_None:
        if (v->Age < 72) {
            v->ChooseIdleActivity();
        }
        break;
    case EHMN_AIS_Wait:
        if (v->AITimer >= 2.0f) {
            v->ChooseIdleActivity();
        }
        break;
    case EHMN_AIS_GoHome:
        UpdateGoHome(v);
        break;
    case EHMN_AIS_GoToWork:
        UpdateGoToWork(v);
        break;
    case EHMN_AIS_TreeCutting:
    case EHMN_AIS_ForesterTreeCutting:
    case EHMN_AIS_Quarry:
    case EHMN_AIS_Builiding:
    case EHMN_AIS_Gathering:
    case EHMN_AIS_PlantTree:
    case EHMN_AIS_WaitForTimer:
    case EHMN_AIS_FenceBuilding:
        UpdateHumanWorkAtObject(v);
        break;
    case EHMN_AIS_TakeResource:
    case EHMN_AIS_DeliverResourceToStock:
    case EHMN_AIS_TakeResourceFromStock:
    case EHMN_AIS_DeliverResourceToConstructionSize:
    case EHMN_AIS_DeliverResourceToWorkPlace:
    case EHMN_AIS_TakeResourceFromWorkPlace:
    case EHMN_AIS_TakeResourceFromStockForWorkPlace:
    case EHMN_AIS_DeliverResourceToCarriage:
        UpdateHumanCarrying(v);
        break;
    case EHMN_AIS_EnterInWorkPlace:
        EnterBuilding(v, 55);
        break;
    case EHMN_AIS_RestFromWork:
        if (v->AITimer >= v->AIDuration) {
            Unbind(v);
            v->SetIdle(22);
        }
        break;
    case EHMN_AIS_EnterHouse:
        EnterBuilding(v, 54);
        Unbind(v);
        break;
    case EHMN_AIS_GoToRest:
        UpdateGoToRest(v);
        break;
    default:                                   // the field states run in the farms' loops; WaitInside inside
        break;
    }
}

// The carried pile goes where its carrier goes; anything else attached is a fault.
void KeepCarriedPile(CMVOrvaneHuman* v)
{
    QEActor* attached = v->AIAttachedObject;
    if (!attached) {
        return;
    }
    if (attached->Kind == KIND_RESOURCE_IN_WORLD) {
        if (attached->Assembly) {
            attached->SetPosition(v->Position);
        }
        return;
    }
    LogMessage(L"Error! AIAttachedObject != Resource %d Human:%d AIState:%d (Next:%d, Last:%d)", attached->Kind,
               v->ActorId, v->AIState, v->AINextState, v->AILastState);
    if (v->AIActionObject) {
        LogMessage(L"Warning! SetAIActionObject Type:%d", v->AIActionObject->Kind);
    }
    v->AIAttachedObject = nullptr;
    v->AIAttachedObjectId = -1;
}

} // namespace

// The villagers' work runs on the game's time: it stands while the town is paused.
float HumanJobFrameTime()
{
    return QEngine ? QEngine->GameDelta : 0.0f;
}

bool SetHumanJobState(CMVOrvaneHuman* v, int32_t state, int32_t callerCode, bool quiet)
{
    v->AILastState = v->AIState;
    return SetAIState(v, state, callerCode, quiet);
}

// On the building: a production building whose footprint, widened by 0.2 on each side,
// holds the villager.
bool HumanOnBuilding(const CMVOrvaneHuman* v, const QEActor* building)
{
    if (!building || building->Kind != KIND_PRODUCTION_BUILDING) {
        return false;
    }
    const CMVOrvaneProductionBuilding* b = static_cast<const CMVOrvaneProductionBuilding*>(building);
    return fabsf(v->Position.x - b->Position.x) <= (float)b->FootprintX * 0.5f + 0.2f &&
           fabsf(v->Position.z - b->Position.z) <= (float)b->FootprintZ * 0.5f + 0.2f;
}

bool HumanWithin(const CMVOrvaneHuman* v, float distance)
{
    return DistanceFloat3(v->Position, v->AIDestination) < distance;
}

int32_t HumanWalk(CMVOrvaneHuman* v, float arriveDistance, bool usePath)
{
    return v->MoveAlongPath(v->AIDestination, arriveDistance, v->GetWalkSpeed(), usePath && !v->ForcePathDisabled);
}

void TakeToolOutOfHand(CMVOrvaneHuman* v)
{
    if (HumanJobs.AddWorkerTool) {
        HumanJobs.AddWorkerTool(v, -1);
    }
}

void PlayHumanClip(CMVOrvaneHuman* v, const wChar* name)
{
    v->PlayAnimation(name, 0.2f);
}

bool BuildingListsWorker(const CMVOrvaneProductionBuilding* b, const CMVOrvaneHuman* v)
{
    for (uint32_t i = 0; b && i < b->Workers.ElementNum(); i++) {
        if (b->Workers[i] == v) {
            return true;
        }
    }
    return false;
}

void GiveUpJob(CMVOrvaneHuman* v, int32_t reason)
{
    v->SetIdle(reason);
    v->InsideBuilding = 0;
    v->ChooseIdleActivity();
    TakeToolOutOfHand(v);
}

void ReturnToWorkBuilding(CMVOrvaneHuman* v, int32_t unbindCode, int32_t stateCode, int32_t bindCode)
{
    SetAIActionObject(v, nullptr, unbindCode);
    SetState(v, EHMN_AIS_GoToWork, stateCode);
    SetAIActionObject(v, v->WorkBuilding, bindCode);
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_EnterInWorkPlace;
    if (v->WorkBuilding) {
        v->AIDestination = v->WorkBuilding->Position;
    }
    PlayClip(v, L"Walk1");
    v->AIAttachedObject = nullptr;
    v->AIAttachedObjectId = -1;
    v->ClearPath();
}

/*
================
CMVOrvaneHuman::UpdateHumanAI

One step of the job: the timer, a delivery whose target has gone, the inside branch or
the state's handler, and the carried pile at the villager's side. A villager inside a
building carries nothing that needs to follow it.
================
*/
void CMVOrvaneHuman::UpdateHumanAI()
{
    static const int32_t noChoiceRow = GetFieldId(TABLE_RESOURCE_ROWS, L"Coin");   // "no choice" of the carrying states
    (void)noChoiceRow;
    AITimer += FrameTime();
    HumanJobs.StepsThisFrame++;
    if (AIState == EHMN_AIS_DeliverResourceToWorkPlace && !AIActionObject && !WorkBuilding) {
        TakeToolOutOfHand(this);
        if (CMVOrvaneResourceInWorld* pile = AIAttachedObject) {
            // The goods came out of the stock for a workshop that is gone: they go back.
            if (HumanJobs.Stock) {
                if (pile->Amount > 0) {
                    HumanJobs.Stock->AddResource(pile->ResourceKind, (float)pile->Amount, 10);
                }
                ReleaseCityResourceInWorld(HumanJobs.Stock, pile);
            } else if (HumanJobs.ReleasePile) {
                HumanJobs.ReleasePile(pile);
            }
        }
        AIAttachedObject = nullptr;
        AIAttachedObjectId = -1;
        SetIdle(33);
    }
    if (InsideBuilding) {
        UpdateInside(this);
        return;
    }
    Dispatch(this);
    KeepCarriedPile(this);
}

/*
================
CMVOrvaneHuman::GetWalkSpeed

Children and young villagers walk at 0.8. The search for a nearby speed-bonus building
and the road under the villager run in its own frame slot only; between them the last
factors hold, so an adult off the road keeps the speed of the last road it walked.
================
*/
float CMVOrvaneHuman::GetWalkSpeed()
{
    if (Age < 144) {
        WalkSpeed = 1.0f;
        return 0.8f;
    }
    if (FrameSlot == HumanJobs.FrameCounter) {
        DangerSpeedFactor = HumanJobs.InSpeedBonusArea && HumanJobs.InSpeedBonusArea(Position) ? 1.05f : 1.0f;
        const int32_t flags = NavMeshGraph::TileFlagsAt ? NavMeshGraph::TileFlagsAt((int32_t)Position.x, (int32_t)Position.z) : 0;
        if (flags & 0x02) {
            RoadSpeedFactor = 1.2f;
        } else if (flags & 0x04) {
            RoadSpeedFactor = 1.3f;
        }
    }
    float speed = HumanJobs.BaseWalkSpeed;
    if (Profession == 1) {
        speed *= 1.32f;
    }
    const int32_t y = HumanJobs.YearsElapsed;
    if ((Profession == 0 || Profession == 1) && y > 40) {
        speed *= 1.06f;
    } else if ((Profession == 0 || Profession == 1) && y >= 21) {
        speed *= 1.03f;
    }
    speed *= RoadSpeedFactor * DangerSpeedFactor;
    WalkSpeed = speed;
    return speed;
}
