#pragma once
// The villagers' job state machine: what one step of a villager reads of the city and the
// calendar, and the handlers of the work and carrying states that come with their own
// modules. The game fills HumanJobs before each villager loop; tests may.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneResourceInWorld;
class CMVOrvaneResources;
class QEActor;
struct GlobalBonusManager;

struct HumanJobValues {
    int32_t YearsElapsed = 0;                  // the calendar's years since the game began
    int32_t ChildCount = 0;                    // the city's population counts: under 72 months
    int32_t YoungCount = 0;                    // 72 to 143 months
    int32_t ForceHiddenCount = 0;              // villagers the last loop hid for want of a path
    int32_t FrameCounter = 0;                  // the villager loop's frame slot counter, 0..70
    float   BaseWalkSpeed = 1.4f;
    float   PlantTreeDuration = 6.0f;          // the gameplay rule "PlantTreeDuradion:"
    float   TreeCutDuration = 5.0f;            // "TreeCutDuradion:"
    float   StoneExploitDuration = 5.0f;       // "StoneExploitDuradion:"
    int32_t StepsThisFrame = 0;                // developer counters, set to 0 by the game each frame
    int32_t InsideThisFrame = 0;

    // True when the point lies within the influence of a building of the speed-bonus list.
    bool  (*InSpeedBonusArea)(const qeFloat3& point) = nullptr;
    void  (*ReleasePile)(CMVOrvaneResourceInWorld* pile) = nullptr;   // ReleaseCityResourceInWorld
    // The tool of a row of the tools table into the villager's hand; row -1 takes it out.
    void  (*AddWorkerTool)(CMVOrvaneHuman* villager, int32_t row) = nullptr;
    // A field worker's farm, else orchard, else animal pen that lists him (the last of a list).
    QEActor* (*FindFieldWorkplace)(CMVOrvaneHuman* villager) = nullptr;

    // What the work and carrying states use of the city: the stock with its piles (none:
    // nothing is made, taken or delivered) and the global bonuses (none: no bonus).
    CMVOrvaneResources*       Stock = nullptr;
    CContainer<CMVOrvaneHuman>* Villagers = nullptr;   // the city's villagers (the output takers)
    const GlobalBonusManager* Bonuses = nullptr;
    // A work sound at the point: the sound slot (-1 for a name the sound table lacks) and its
    // least repeat time. None: the slot plays as a positional sound, -1 never.
    void (*PlayWorkSound)(const qeFloat3& point, int32_t slot, float minRepeat) = nullptr;
};
extern HumanJobValues HumanJobs;

// The handlers of the states in which a villager works at a tree, a stone, a construction
// site, a forest plant, a sapling or a fence (Morvane_HumanWork.cpp), and of the carrying
// states (Morvane_HumanCarrying.cpp).
void UpdateHumanWorkAtObject(CMVOrvaneHuman* villager);
// Frames of work at a tree (felling) and at a stone (quarrying), summed over all villagers
// since the program started: what the town did between two looks at it.
struct HumanWorkTally {
    int64_t FellingFrames = 0;
    int64_t QuarryingFrames = 0;
};
extern HumanWorkTally HumanWorkDone;
void UpdateHumanCarrying(CMVOrvaneHuman* villager);
// The walk toward a tree, a stone, a forest plant or a forester's tree found no path: what
// the object and the villager give up.
void HandleNoPathToWorkObject(CMVOrvaneHuman* villager);
// The tool and the clip that show the goods the villager carries; the clip start's result.
bool SetCarryTool(CMVOrvaneHuman* villager, CMVOrvaneResourceInWorld* pile);
// The planting time of a forester's sapling: (1 + the work building's planting bonus) x
// the rule's planting duration.
float PlantTreeDuration(const CMVOrvaneHuman* villager);

// The job steps' shared pieces. The state call keeps the state left in AILastState and
// answers whether the record's binding checks found nothing to warn about.
float HumanJobFrameTime();
bool  SetHumanJobState(CMVOrvaneHuman* villager, int32_t state, int32_t callerCode, bool quiet = false);
bool  HumanOnBuilding(const CMVOrvaneHuman* villager, const QEActor* building);
bool  HumanWithin(const CMVOrvaneHuman* villager, float distance);
// One walk step toward AIDestination; the walk step's result (3 there, 2 no path).
int32_t HumanWalk(CMVOrvaneHuman* villager, float arriveDistance, bool usePath = true);
void  TakeToolOutOfHand(CMVOrvaneHuman* villager);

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
