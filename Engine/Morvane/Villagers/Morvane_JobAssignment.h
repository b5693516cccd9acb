#pragma once
// The city's job assignment. Once per frame one city-wide job (a harvest pile, a pile lying
// in the world, a tree, a stone, a construction site, a fence, an errand for a work
// building's inputs or the output of a work building) goes to the nearest free villager;
// then idle young villagers go home, gather or rest, employed adults walk back to their
// work buildings, the work buildings, farms and pens are topped up with workers and
// villagers walking close together in the same direction are spread out. Main thread,
// under the game-data lock.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CMVOrvaneTree;
class CMVOrvaneStone;
class CMVOrvaneForestPlant;
class CMVOrvaneResources;

// What the assignment reads of the city; the game fills it before each call, tests may.
struct JobAssignmentCity {
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*            Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>*          AnimalPens = nullptr;
    CContainer<CMVOrvaneTree>*               Trees = nullptr;
    CContainer<CMVOrvaneStone>*              Stones = nullptr;
    CMVOrvaneResources*                      Stock = nullptr;   // its pile list is the world's piles
    int32_t* BuildingScanIndex = nullptr;      // kept with the villager list; where the rotating pass goes on
    int32_t  AdultCount = 0;
    int32_t  DaysElapsed = 0;                  // since the game began
    bool     UnlimitedStock = false;           // every pile has room in the stock
    float    YoungChanceForHome = 20.0f;       // percentages of the gameplay rules
    float    YoungChanceForGathering = 60.0f;
    // One roll 0..100; rand() % 101 when null.
    int32_t (*Roll)() = nullptr;
    // The nearest free gatherable plant within the radius; the city's forest plants when null.
    CMVOrvaneForestPlant* (*NearestPlant)(const qeFloat3& position, float radius) = nullptr;
};
extern JobAssignmentCity JobCity;

// The kinds of job the city-wide search finds.
enum EJobKind : int32_t {
    JOB_NONE,
    JOB_TREE_CUTTING,
    JOB_QUARRY,
    JOB_BUILDING,
    JOB_FENCE_BUILDING,
    JOB_TAKE_RESOURCE,                         // a pile lying in the world
    JOB_TAKE_FROM_WORKPLACE,                   // a work building's output
    JOB_STOCK_FOR_WORKPLACE,                   // an errand to the stock for a work building's inputs
};

// The state kept between calls, and the rows looked up once per run.
struct JobAssignmentState {
    int32_t Phase = 0;                         // 0 farms, 1 orchards, 2 neither; one step per call
    int32_t PileScanIndex = 0;
    uint8_t RowsResolved = 0;
    int32_t LumberRow = -1;                    // resources table
    int32_t AxeRow = -1;                       // tools table
    int32_t StonepickRow = -1;
    int32_t HammerRow = -1;
    int32_t HoeRow = -1;
    int32_t FarmerRow = -1;                    // professions table
    // What the last call did, for the developer console and the tests.
    int32_t LastJob = JOB_NONE;
    CMVOrvaneHuman* LastWorker = nullptr;
};
extern JobAssignmentState JobAssignment;

// One call: at most one city-wide job, then the villager pass, the worker top-up and the
// spacing of walkers.
void AssignVillagerJobs(JobAssignmentCity& city);
