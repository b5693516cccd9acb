#pragma once
// The villagers' job state machine: what one step of a villager reads of the city and the
// calendar, and the handlers of the work and carrying states that come with their own
// modules. The game fills HumanJobs before each villager loop; tests may.

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneResourceInWorld;
class QEActor;

struct HumanJobValues {
    int32_t YearsElapsed = 0;                  // the calendar's years since the game began
    int32_t ChildCount = 0;                    // the city's population counts: under 72 months
    int32_t YoungCount = 0;                    // 72 to 143 months
    int32_t ForceHiddenCount = 0;              // villagers the last loop hid for want of a path
    int32_t FrameCounter = 0;                  // the villager loop's frame slot counter, 0..70
    float   BaseWalkSpeed = 1.4f;
    float   PlantingBonus = 0.0f;              // of the work building of a planter (stand-in: none)
    float   PlantTreeDuration = 6.0f;          // the gameplay rule "PlantTreeDuradion:"
    int32_t StepsThisFrame = 0;                // developer counters, set to 0 by the game each frame
    int32_t InsideThisFrame = 0;

    // True when the point lies within the influence of a building of the speed-bonus list.
    bool  (*InSpeedBonusArea)(const qeFloat3& point) = nullptr;
    void  (*ReleasePile)(CMVOrvaneResourceInWorld* pile) = nullptr;   // ReleaseCityResourceInWorld
    // The tool of a row of the tools table into the villager's hand; row -1 takes it out.
    void  (*AddWorkerTool)(CMVOrvaneHuman* villager, int32_t row) = nullptr;
    // A field worker's farm, else orchard, else animal pen that lists him (the last of a list).
    QEActor* (*FindFieldWorkplace)(CMVOrvaneHuman* villager) = nullptr;
};
extern HumanJobValues HumanJobs;

// The handlers of the states in which a villager works at a tree, a stone, a construction
// site, a forest plant, a sapling or a fence, and of the carrying states. Stand-ins: the
// trees, stones and forest plants are there, the job steps that use them are not yet; the
// steps will call FindNearestFellableTree and StartTreeFall (felling), FindStoneById
// (quarrying) and GatherForestPlant (gathering). Until then the villager gives the job up
// (logged once).
void UpdateHumanWorkAtObject(CMVOrvaneHuman* villager);
void UpdateHumanCarrying(CMVOrvaneHuman* villager);

// The job steps' clip call: the villager's model plays the clip (CMVOrvaneHuman::
// PlayAnimation, which keeps the name for a later try when the model lacks it).
void PlayHumanClip(CMVOrvaneHuman* villager, const wChar* name);
// The building's worker list holds the villager.
class CMVOrvaneProductionBuilding;
bool BuildingListsWorker(const CMVOrvaneProductionBuilding* building, const CMVOrvaneHuman* villager);

// The villager gives up its job: idle with the reason, out of any building, a new idle
// choice, the tool out of its hand.
void GiveUpJob(CMVOrvaneHuman* villager, int32_t reason);
// The villager walks back into its work building: the three caller codes are those of
// the unbinding, the state and the binding of the building.
void ReturnToWorkBuilding(CMVOrvaneHuman* villager, int32_t unbindCode, int32_t stateCode, int32_t bindCode);
