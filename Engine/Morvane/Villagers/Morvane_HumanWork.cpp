// The villagers' work at objects: felling a tree and waiting for its fall, quarrying a
// stone, working at a construction site, gathering at a forest plant, planting a sapling
// and building a fence, with the work sounds and what a walk that finds no path to its
// object gives up.

#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_CityStock.h"
#include "Morvane_CityRecords.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Fences.h"
#include "Morvane_Terrain.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"

#include <cmath>
#include <cstdlib>

namespace {

const int32_t PROFESSION_WOODCUTTER = 4;      // its felled logs stay reserved for it
const float   STONE_PILE_WAIT = 2.0f;          // seconds a quarrier waits by his stone for its pile

// The sound slots of the work, looked up by name once per run (-1: that sound never plays).
struct WorkSoundSlots {
    int32_t Chop[3];
    int32_t Pick[3];
    int32_t Site;
    int32_t Fence;
};

const WorkSoundSlots& Sounds()
{
    static const WorkSoundSlots slots = {
        { GetSoundByKeyName(L"ChopWood_01", false), GetSoundByKeyName(L"ChopWood_02", false),
          GetSoundByKeyName(L"ChopWood_03", false) },
        { GetSoundByKeyName(L"Pickaxe_01", false), GetSoundByKeyName(L"Pickaxe_02", false),
          GetSoundByKeyName(L"Pickaxe_03", false) },
        GetSoundByKeyName(L"Construction_Wood_Loop", false),
        GetSoundByKeyName(L"Construction_Wood_Loop", false),
    };
    return slots;
}

void PlayWorkSound(const qeFloat3& point, int32_t slot, float minRepeat)
{
    if (HumanJobs.PlayWorkSound) {
        HumanJobs.PlayWorkSound(point, slot, minRepeat);
    } else if (slot >= 0) {
        PlaySound3DReal(point, L"-", slot, 1.0f, minRepeat, -1.0f);
    }
}

// A sound every interval: the timer runs on, and once past the interval one of the slots
// plays and the next interval is the state's own. Of several slots one is drawn only when
// a sound plays: a draw every frame would shift every other roll of the game.
void WorkSoundRule(CMVOrvaneHuman* v, const int32_t* slots, int32_t count, float minRepeat, float interval)
{
    v->SoundTimer += HumanJobFrameTime();
    if (v->SoundTimer > v->SoundInterval) {
        PlayWorkSound(v->Position, slots[count > 1 ? rand() % count : 0], minRepeat);
        v->SoundTimer = 0.0f;
        v->SoundInterval = interval;
    }
}

CMVOrvaneProductionBuilding* WorkBuildingOf(const CMVOrvaneHuman* v)
{
    return v->WorkBuilding && v->WorkBuilding->Kind == KIND_PRODUCTION_BUILDING
               ? static_cast<CMVOrvaneProductionBuilding*>(v->WorkBuilding)
               : nullptr;
}

float ConstructionGoodsBonus()
{
    if (!HumanJobs.Bonuses) {
        return 0.0f;
    }
    static const int32_t index = GetGlobalBonusIndex(HumanJobs.Bonuses, L"CONSTRUCTION_GOODS");
    return GetGlobalBonusValue(HumanJobs.Bonuses, index);
}

// The two lines of a work state whose object is of the wrong kind or missing.
void ReportWrongObject(const CMVOrvaneHuman* v, const wChar* line)
{
    LogMessage(line, v->Name, v->ActorId, v->AIState);
    const QEActor* o = v->AIActionObject;
    if (o && o->Kind < 64) {
        LogMessage(L"Error! AIActionObject Type:%d KN <%s>", (int32_t)o->Kind, o->GetKeyName());
    } else {
        LogMessage(L"Error! AIActionObject = NULL");
    }
}

// The forester's wood: one log more than the tree grew, then the city's and the work
// building's bonuses, each rounded up.
int32_t ForesterLumber(const CMVOrvaneHuman* v, int32_t lumber)
{
    float amount = (float)(lumber + 1);
    amount = ceilf((1.0f + ConstructionGoodsBonus()) * amount);
    if (const CMVOrvaneProductionBuilding* b = WorkBuildingOf(v)) {
        const float bonus = b->ProductionBonus + b->NeighbourBonus;   // its two wood bonuses
        if (bonus > 0.0f) {
            amount = ceilf((1.0f + bonus) * amount);
        }
    }
    return (int32_t)amount;
}

/*
================
UpdateTreeCutting

The chopping runs until the rule's felling time; then the tree falls, the villager waits
for its logs. A woodcutter gets what the tree grew, a forester a bonus on top.
================
*/
void UpdateTreeCutting(CMVOrvaneHuman* v)
{
    const bool forester = v->AIState == EHMN_AIS_ForesterTreeCutting;
    QEActor* o = v->AIActionObject;
    if (!o || o->Kind != KIND_TREE) {
        ReportWrongObject(v, L"Error! EHMN_AIS_TreeCutting AIActionObject Not Tree Human:%s(%d) State:%d");
        if (!forester) {
            SetAIActionObject(v, nullptr, 0);
            v->SetIdle(34);
        } else if (WorkBuildingOf(v)) {
            ReturnToWorkBuilding(v, 94, 58, 95);
        } else {
            LogMessage(L"Error! ForesterTreeCutting WorkPlace == NULL");
            SetAIActionObject(v, nullptr, 0);
            v->SetIdle(35);
        }
        return;
    }
    CMVOrvaneTree* tree = static_cast<CMVOrvaneTree*>(o);
    tree->Run.ChopTime += HumanJobFrameTime();
    const WorkSoundSlots& s = Sounds();
    WorkSoundRule(v, s.Chop, 3, 0.5f, 2.2f);
    if (tree->Run.ChopTime < HumanJobs.TreeCutDuration) {
        return;
    }
    if (!tree->Run.Falling) {
        CityTrees.FallingTrees.Add(tree);
    }
    tree->Worker = nullptr;
    SetAIActionObject(v, nullptr, 92);
    if (!forester) {
        if (!SetHumanJobState(v, EHMN_AIS_WaitForTimer, 56)) {
            LogMessage(L"Error! Worker SetWaitTimerIdle SetAIState %d %d %d Error:%d", v->AIState, v->AILastState,
                       v->AINextState, 992);
        }
    } else {
        tree->Run.Lumber = ForesterLumber(v, tree->Run.Lumber);
        if (!SetHumanJobState(v, EHMN_AIS_WaitForTimer, 57)) {
            LogMessage(L"Error! Forester SetWaitTimerIdle SetAIState %d %d %d Error:%d", v->AIState, v->AILastState,
                       v->AINextState, 992);
        }
    }
    PlayHumanClip(v, L"Idle1");
    v->AIAttachedObject = nullptr;
    v->AIAttachedObjectId = -1;
    v->ReservedForCarring = nullptr;
    v->ReservedForCarringId = -1;
    v->WaitTimerDuration = 11.0f;
    v->AITimer = 0.0f;
    tree->WaitingVillager = v;
    StartTreeFall(tree);
}

// The felled logs the villager may pick up: near, lying free, and reserved for a
// woodcutter or for nobody. The first pile of a tree felled in the open is handed to its
// feller as he waits (the fall's delivery makes him its carrier and lays it down); it is
// his to pick up, or the logs would lie forever with a carrier who never comes.
CMVOrvaneResourceInWorld* FindFelledPile(const CMVOrvaneHuman* v)
{
    if (!HumanJobs.Stock) {
        return nullptr;
    }
    const bool woodcutter = v->Profession == PROFESSION_WOODCUTTER;
    CContainer<CMVOrvaneResourceInWorld>& piles = HumanJobs.Stock->ResourcesInWorld;
    for (uint32_t i = 0; i < piles.ElementNum(); i++) {
        CMVOrvaneResourceInWorld* p = piles[i];
        if (!p || p->RemovalFlag || (p->OwnerBound && p->Owner)) {
            continue;
        }
        const bool own = p->HumanWorkerAttached == v;
        if (!own && (p->HumanWorkerAttached || p->LaidDown)) {
            continue;
        }
        if (DistanceFloat3(p->Position, v->Position) > 3.0f) {
            continue;
        }
        if (own || (woodcutter ? p->WaitForHumanWorker == v : p->WaitForHumanWorker == nullptr)) {
            return p;
        }
    }
    return nullptr;
}

void UpdateWaitForTimer(CMVOrvaneHuman* v)
{
    if (v->AITimer < v->WaitTimerDuration) {
        return;
    }
    const bool woodcutter = v->Profession == PROFESSION_WOODCUTTER;
    CMVOrvaneResourceInWorld* pile = FindFelledPile(v);
    if (pile) {
        SetHumanJobState(v, EHMN_AIS_GoToWork, woodcutter ? 25 : 27);
        SetAIActionObject(v, pile, woodcutter ? 65 : 69);
        v->SavedNextState = v->AINextState;
        v->AINextState = EHMN_AIS_TakeResource;
        pile->HumanWorkerAttached = v;
        v->AIDestination = pile->Position;
        PlayHumanClip(v, L"Walk1");
        v->ReservedForCarring = nullptr;
        v->ReservedForCarringId = -1;
        v->ClearPath();
        return;
    }
    // A pile laid down for him that he cannot reach from here (it fell farther off than he
    // picks up) would wait for him for ever, skipped by the other carriers: it is left free.
    if (HumanJobs.Stock) {
        CContainer<CMVOrvaneResourceInWorld>& piles = HumanJobs.Stock->ResourcesInWorld;
        for (uint32_t i = 0; i < piles.ElementNum(); i++) {
            CMVOrvaneResourceInWorld* p = piles[i];
            if (p && p->HumanWorkerAttached == v && p->LaidDown) {
                p->HumanWorkerAttached = nullptr;
                p->LaidDown = 0;
            }
        }
    }
    if (v->AIAttachedObject && v->AIAttachedObject->Kind == KIND_RESOURCE_IN_WORLD) {
        v->AIAttachedObject = nullptr;
        v->AIAttachedObjectId = -1;
    }
    if (!woodcutter) {
        v->SetIdle(21);
    } else if (WorkBuildingOf(v)) {
        ReturnToWorkBuilding(v, 66, 26, 67);
    } else {
        SetAIActionObject(v, nullptr, 68);
        v->SetIdle(20);
    }
}

// A worker whose object was taken from him without his being sent idle (a stone or site
// gone, a binding cleared from elsewhere) would stay in his work state for ever: he puts his
// tool away and is idle again.
void LeaveLostWork(CMVOrvaneHuman* v, const wChar* line, int32_t reason)
{
    ReportWrongObject(v, line);
    SetAIActionObject(v, nullptr, 0);
    v->AddWorkerTool(-1);
    v->SetIdle(reason);
}

void UpdateQuarry(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    if (!o || o->Kind != KIND_STONE) {
        LeaveLostWork(v, L"Error! EHMN_AIS_Quarry AIActionObject Not Stone Human:%s(%d) State:%d", 311);
        return;
    }
    CMVOrvaneStone* stone = static_cast<CMVOrvaneStone*>(o);
    stone->Run.WorkTime += HumanJobFrameTime();
    const WorkSoundSlots& s = Sounds();
    WorkSoundRule(v, s.Pick, 3, 0.5f, 2.05f);
    if (stone->Run.WorkTime < HumanJobs.StoneExploitDuration) {
        return;
    }
    if (!stone->Run.Finished) {
        CityStones.FinishedStones.Add(stone);
    }
    v->AddWorkerTool(-1);
    stone->Worker = nullptr;
    SetAIActionObject(v, nullptr, 100);
    v->SetIdle(37);
    stone->WaitingVillager = v;
    stone->Run.Finished = 1;
    // The stone's first pile is handed to him when the stones' step delivers it, later in
    // the frame. Left idle he would walk off with it bound and never carry it in, and the
    // pile, laid down for him, would be passed over by every other carrier for good: he
    // waits for it by the stone as a feller waits for his logs, then carries it to the stock.
    if (SetHumanJobState(v, EHMN_AIS_WaitForTimer, 58)) {
        PlayHumanClip(v, L"Idle1");
        v->WaitTimerDuration = STONE_PILE_WAIT;
        v->AITimer = 0.0f;
    }
}

// The site's own construction step moves the builder on; here he faces it and hammers.
void UpdateBuilding(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    if (!o) {
        LeaveLostWork(v, L"Error! EHMN_AIS_Builiding AIActionObject == NULL Human:%s(%d) State:%d", 312);
        return;
    }
    qeFloat3 d = o->Position - v->Position;
    const float length = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 1e-5f) {
        d = d * (1.0f / length);
    }
    v->TurnTowards(d);
    WorkSoundRule(v, &Sounds().Site, 1, 0.0f, 4.0f);
}

void UpdateGathering(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    if (!o || o->Kind != KIND_FOREST_PLANT) {
        LogMessage(L"Error! EHMN_AIS_Gathering AIActionObject Not ForestPlant Human:%s(%d) State:%d", v->Name,
                   v->ActorId, v->AIState);
        SetAIActionObject(v, nullptr, 0);
        GiveUpJob(v, 422);
        return;
    }
    if (v->AITimer < v->AIDuration) {
        return;
    }
    CMVOrvaneForestPlant* plant = static_cast<CMVOrvaneForestPlant*>(o);
    plant->ReservedBy = nullptr;
    plant->ReservedById = -1;
    CMVOrvaneResourceInWorld* pile = nullptr;
    if (HumanJobs.Stock) {
        pile = CreateCityResourceInWorld(HumanJobs.Stock, plant->ResourceSort, 1, plant->CreationPosition,
                                         qeFloat3(0.0f, 0.0f, 0.0f), 5);
        pile->WaitForHumanWorker = v;
    } else {
        LogMessage(L"Error! EHMN_AIS_Gathering: no city stock for the gathered resource %d", plant->ResourceSort);
    }
    v->ReservedForCarring = nullptr;
    v->ReservedForCarringId = -1;
    SetAIActionObject(v, nullptr, 102);
    GatherForestPlant(&CityForestPlants, plant);
    v->SetIdle(38, true);
    v->ReservedForCarring = pile;
    v->ReservedForCarringId = pile ? pile->ActorId : -1;
}

void UpdatePlantTree(CMVOrvaneHuman* v)
{
    if (v->AITimer < v->AIDuration) {
        return;
    }
    TerrainChunk* chunk = nullptr;
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(v->AIDestination);
        chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 51) : nullptr;
    }
    const int32_t age = 3 + rand() % 4;
    const int32_t maxAge = rand() % 101 < 20 ? 156 + rand() % 25 : 240 + rand() % 61;
    const qeFloat3 rotation(0.0f, 6.2f * (float)(rand() % 1000) / 1000.0f, 0.0f);
    CreateCityTree(&CityTrees, v->PlantSort, v->AIDestination, rotation, age, chunk, true, true, maxAge);
    if (WorkBuildingOf(v)) {
        ReturnToWorkBuilding(v, 97, 59, 98);
    } else {
        LogMessage(L"Error! ForesterTreeCutting WorkPlace == NULL");
        SetAIActionObject(v, nullptr, 99);
        v->SetIdle(36);
    }
}

CMVOrvaneFence* FenceOf(QEActor* o)
{
    if (!o || o->Kind != KIND_PRODUCTION_BUILDING) {
        return nullptr;
    }
    CMVOrvaneProductionBuilding* b = static_cast<CMVOrvaneProductionBuilding*>(o);
    return b->HasFence ? b->Fence : nullptr;
}

/*
================
UpdateFenceBuilding

The builder marks the fence tile of the point he stands at as built and walks on to the
next point; after the last one he leaves the site.
================
*/
void UpdateFenceBuilding(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    if (!o) {
        LeaveLostWork(v, L"Error! EHMN_AIS_FenceBuilding AIActionObject == NULL Human:%s(%d) State:%d", 313);
        return;
    }
    CMVOrvaneFence* fence = FenceOf(o);
    if (!fence) {
        // A building without a wall (or no building at all) has nothing for him to raise:
        // he would wait for its tiles for ever.
        if (o->Kind == KIND_PRODUCTION_BUILDING) {
            static_cast<CMVOrvaneProductionBuilding*>(o)->HumanBuilderAttached.FindAndDeleteElement(v);
        }
        LeaveLostWork(v, L"Error! EHMN_AIS_FenceBuilding AIActionObject has no fence Human:%s(%d) State:%d", 314);
        return;
    }
    if (v->AITimer >= v->AIDuration) {
        const int32_t i = fence->BuildIndex;
        const int32_t tiles = (int32_t)fence->Segments.ElementNum();
        if (i >= 0 && i < tiles) {
            fence->Segments[(uint32_t)i]->Built = 1;
            // The built count is what a save keeps of the raised tiles.
            fence->BuiltCount = FenceBuiltCount(fence, (uint32_t)tiles);
        } else {
            LogMessage(L"Warning! SetCurrentFenceTileBuiltFlag index out of scope. [index: %d size: %d]", i, tiles);
        }
        if (i < fence->BuildPointCount - 1) {
            const qeFloat3 target = fence->BuildFirstPoint + fence->BuildStep * (float)i;
            fence->BuildIndex = i + 1;
            SetHumanJobState(v, EHMN_AIS_GoToWork, 60, true);
            v->SavedNextState = v->AINextState;
            v->AINextState = EHMN_AIS_FenceBuilding;
            v->AIDestination = target;
            PlayHumanClip(v, L"Walk1");
        } else {
            if (i == fence->BuildPointCount - 1) {
                fence->BuildIndex = i + 1;
            }
            static_cast<CMVOrvaneProductionBuilding*>(o)->HumanBuilderAttached.FindAndDeleteElement(v);
            SetAIActionObject(v, nullptr, 101);
            v->SetIdle(310);
            v->RemoveWorkerTool();
        }
    }
    WorkSoundRule(v, &Sounds().Fence, 1, 0.0f, 4.0f);
}

} // namespace

float PlantTreeDuration(const CMVOrvaneHuman* v)
{
    const CMVOrvaneProductionBuilding* b = WorkBuildingOf(v);
    const float bonus = b ? (float)b->PlantingBonus : 0.0f;
    return (1.0f + bonus) * HumanJobs.PlantTreeDuration;
}

HumanWorkTally HumanWorkDone;

void UpdateHumanWorkAtObject(CMVOrvaneHuman* v)
{
    switch (v->AIState) {
    case EHMN_AIS_TreeCutting:
    case EHMN_AIS_ForesterTreeCutting:
        HumanWorkDone.FellingFrames++;
        UpdateTreeCutting(v);
        break;
    case EHMN_AIS_WaitForTimer:
        UpdateWaitForTimer(v);
        break;
    case EHMN_AIS_Quarry:
        HumanWorkDone.QuarryingFrames++;
        UpdateQuarry(v);
        break;
    case EHMN_AIS_Builiding:
        UpdateBuilding(v);
        break;
    case EHMN_AIS_Gathering:
        UpdateGathering(v);
        break;
    case EHMN_AIS_PlantTree:
        UpdatePlantTree(v);
        break;
    case EHMN_AIS_FenceBuilding:
        UpdateFenceBuilding(v);
        break;
    default:
        break;
    }
}

/*
================
HandleNoPathToWorkObject

A plant that cannot be reached is gathered away so that another may grow elsewhere; a
tree counts its failures and stops being marked after fifty; a stone is unmarked at once.
A forester goes back to his building.
================
*/
void HandleNoPathToWorkObject(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    switch (v->AINextState) {
    case EHMN_AIS_Gathering:
        if (o && o->Kind == KIND_FOREST_PLANT) {
            CMVOrvaneForestPlant* plant = static_cast<CMVOrvaneForestPlant*>(o);
            plant->ReservedBy = nullptr;
            plant->ReservedById = -1;
            GatherForestPlant(&CityForestPlants, plant);
        }
        SetAIActionObject(v, nullptr, 71);
        GiveUpJob(v, 142);
        break;
    case EHMN_AIS_TreeCutting:
        if (o && o->Kind == KIND_TREE) {
            CMVOrvaneTree* tree = static_cast<CMVOrvaneTree*>(o);
            tree->PathFailures++;
            if (tree->PathFailures > 49 && tree->Run.MarkedForCutting) {
                MarkedForClearingCount--;
            }
            if (tree->PathFailures > 49) {
                tree->Run.MarkedForCutting = 0;
            }
            tree->Worker = nullptr;
        }
        SetAIActionObject(v, nullptr, 72);
        GiveUpJob(v, 142);
        break;
    case EHMN_AIS_Quarry:
        if (o && o->Kind == KIND_STONE) {
            CMVOrvaneStone* stone = static_cast<CMVOrvaneStone*>(o);
            if (stone->Run.MarkedForQuarrying) {
                MarkedForClearingCount--;
            }
            stone->Worker = nullptr;
            stone->Run.MarkedForQuarrying = 0;
        }
        SetAIActionObject(v, nullptr, 76);
        GiveUpJob(v, 142);
        break;
    case EHMN_AIS_ForesterTreeCutting:
        if (o && o->Kind == KIND_TREE && static_cast<CMVOrvaneTree*>(o)->Worker == v) {
            CMVOrvaneTree* tree = static_cast<CMVOrvaneTree*>(o);
            if (tree->Run.MarkedForCutting) {
                MarkedForClearingCount--;
            }
            tree->Worker = nullptr;
            tree->Run.MarkedForCutting = 0;
        }
        if (WorkBuildingOf(v)) {
            ReturnToWorkBuilding(v, 73, 33, 74);
        } else {
            LogMessage(L"Error! ForesterTreeCutting Cant find path WorkPlace == NULL");
            SetAIActionObject(v, nullptr, 75);
            v->SetIdle(35);
        }
        break;
    default:
        break;
    }
}
