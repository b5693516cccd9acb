#pragma once
// The domestic animals of the animal pens: hens, cows, goats, pigs, sheep and donkeys that
// idle, graze, walk about inside their pen's fence and lie down, growing from half to full
// size as they age. One manager owns every animal of a game; each pen points at its herd.
// All of it runs on the main thread, once per frame from the game update.

#include "Morvane_FieldRecords.h"

#include <cstdint>

class CMVOrvaneAnimalPen;
class QE_Assembly;

const int32_t DOMESTIC_ANIMAL_TABLE   = 69;    // one row per kind of animal
const int32_t ANIMAL_CLIP_SLOTS       = 7;     // idle 1, idle 2, walk, eat, lie down, lying, get up
const int32_t ANIMAL_RECORD_RUN_BYTES = 64;    // species .. birth countdown, saved as one run
const int32_t ANIMAL_RECORD_BYTES     = 140;   // the run, position and rotation matrix
const int32_t ANIMAL_HUNGER_VERSION   = 62;    // saves from here on carry the hunger count

// Behaviour states of an animal.
enum EDomesticAnimalState : int32_t {
    EDAS_Start   = 0,
    EDAS_Idle    = 1,
    EDAS_Walking = 2,
    EDAS_Eating  = 4,
    EDAS_Lying   = 6,
};

class CMVOrvaneDomesticAnimal : public QEActor {
public:
    // The saved run, 64 bytes in this order.
    int32_t  Species = 0;                      // row of the animal table
    float    Age = 0.0f;                       // months
    qeFloat3 Reserved0;
    int32_t  Drawn = 0;                        // 1 after every drawing step
    int32_t  BehaviourState = EDAS_Start;
    int32_t  Reserved1 = 0;
    float    ActivityTimer = 0.0f;             // game seconds in the current activity
    float    ActivityLength = 0.0f;
    qeFloat3 WalkTarget;
    int32_t  Reserved2 = 0;
    int32_t  ModelVariant = 0;                 // 0 female (bears young), 1 male
    int32_t  BirthCountdown = 0;               // months to the next birth
    // End of the saved run.
    int32_t  HungerCount = 0;                  // weeks the pen's feed fell short
    CMVOrvaneAnimalPen* Pen = nullptr;         // not owned
    wChar    Clips[ANIMAL_CLIP_SLOTS][ANIMATION_NAME_LENGTH];
    float    MaturityAge = 0.0f;               // months; column 2 of the species row
    int32_t  AnimationSteps = 0;               // frames its animation and model were advanced

    CMVOrvaneDomesticAnimal();
    static void PlayAnimation(CMVOrvaneDomesticAnimal* animal, const wChar* clip, float blendTime);
    static void UpdateDomesticAnimalAsinc(CMVOrvaneDomesticAnimal* animal);
};

// The game's animals: it owns them; the prototypes keep the four common models loaded.
struct DomesticAnimalManager {
    CContainer<CMVOrvaneDomesticAnimal> Animals;
    CContainer<QE_Assembly>             Prototypes;
};

// What the animals read of the game. A null entry is skipped (no time passes, every
// animal counts as in view, rand() draws).
struct DomesticAnimalServices {
    float   (*FrameStep)() = nullptr;          // game-time seconds of this frame
    float   (*DayLength)() = nullptr;          // real seconds of one game day
    int32_t (*Random)() = nullptr;
    bool    (*SphereInView)(const qeFloat3& centre, float radius) = nullptr;
    bool    (*BoxInView)(const qeFloat3& position, const AABB& box) = nullptr;
    void    (*AnimalUpdated)() = nullptr;      // the developer statistics' animal count
};
extern DomesticAnimalServices DomesticAnimalServicesTable;

void PreloadDomesticAnimalModels(DomesticAnimalManager* manager);
void ReleaseDomesticAnimalModels(DomesticAnimalManager* manager);
CMVOrvaneDomesticAnimal* AddDomesticAnimal(DomesticAnimalManager* manager, int32_t species, const qeFloat3& position,
                                           const qeFloat3& angles, float age, int32_t variant, CMVOrvaneAnimalPen* pen);
QE_Assembly* CreateCityDomesticAnimal(CMVOrvaneDomesticAnimal* animal, int32_t species, const qeFloat3& position,
                                      const qeFloat3& angles, float age, int32_t variant, CMVOrvaneAnimalPen* pen);
void UpdateDomesticAnimal(CMVOrvaneDomesticAnimal* animal);
void UpdateDomesticAnimals(DomesticAnimalManager* manager);   // every animal, in list order
void ReleaseCityDomesticAnimal(CMVOrvaneDomesticAnimal* animal);
void ReleaseAllDomesticAnimals(DomesticAnimalManager* manager);
// The scale a drawn animal has at its age: half at birth, full from its maturity on.
float DomesticAnimalScale(const CMVOrvaneDomesticAnimal* animal);
