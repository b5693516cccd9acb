#pragma once
// Free models: short-lived model instances that scripts place in the world without a world
// object. Each is a deep copy of a definition (one assembly per row of base table 14,
// column 2 the model file): it waits hidden for its delay, then shows; linked to an actor
// it follows it, aims at a target and stretches toward it; it can move by an offset over
// time; when its lifetime ends its emitters and lights go off, and it goes 2 seconds later
// (at once in end mode 1) so that its particles can die out.

#include "QE_Assembly.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_ReferencedObject.h"

#include <cstdint>

const int32_t FREE_MODEL_TABLE = 14;
const float   FREE_MODEL_AFTERLIFE = 2.0f;     // seconds a model stays after its lifetime

struct CFreeModel {
    int32_t     ScaleMode = 0;                 // 0 stretches toward the target, 1 applies Scale
    QE_Assembly Assembly;
    qeFloat3    SpawnPosition;                 // with a link or attach matrix: the offset in its space
    qeFloat3    SecondVector;
    qeFloat3    Scale = qeFloat3(1.0f, 1.0f, 1.0f);
    float       Lifetime = 0.0f;
    float       Age = 0.0f;                    // minus the delay at first
    int32_t     Definition = 0;
    uint8_t     Started = 0;
    int32_t     Group = 0;
    CReferencePointerValid Link;               // the actor it follows
    CReferencePointerValid Target;             // an actor whose position becomes TargetPosition
    qeFloat3    TargetPosition;
    uint8_t     AimAtTarget = 0;
    uint8_t     AimAlongDirection = 0;
    qeFloat3    AimDirection;
    uint8_t     Face = 0;
    qeFloat3    FaceDirection = qeFloat3(0.0f, 0.0f, 1.0f);
    uint8_t     EndMode = 0;                   // 1 drops the emitters' particles at the end
    uint8_t     MoveActive = 0;
    float       MoveTotal = 0.0f;
    float       MoveRemaining = 0.0f;
    qeFloat3    MoveOffset;
    qeFloat3    MoveStart;
    uint8_t     StoredRotationSet = 0;
    uint8_t     RotateActive = 0;
    float       RotateTotal = 0.0f;
    float       RotateRemaining = 0.0f;
    qeFloat3    RotateFrom;
    qeFloat3    RotateTo;
    qeMatrix    StoredRotation;
    const qeMatrix* AttachMatrix = nullptr;    // owned elsewhere
    int32_t     AttachMode = 0;                // 0 none, 1 add the viewer position, 2 subtract it
    uint8_t     LinkedWithPosition = 0;
    int32_t     Reserved = 0;

    CFreeModel();
};

class CFreeModelSystem {
public:
    CContainer<CFreeModel> FreeModelList{ 150, 150 };
    CContainer<CFreeModel> FreeModelDef{ 150, 150 };

    CFreeModelSystem() = default;
    ~CFreeModelSystem();                       // logs and frees what the release left
    CFreeModelSystem(const CFreeModelSystem&) = delete;
    CFreeModelSystem& operator=(const CFreeModelSystem&) = delete;
};

CFreeModelSystem* GetFreeModelSystem();

// Scripts that made a free model keep a pointer to it; the script core, which sits above,
// fills the table at start-up (InstallScriptCoreServices) so that a model's scripts are
// cleared before the model is freed. Unfilled, nothing is cleared.
struct FreeModelScriptServices {
    void (*ReleaseScriptsOf)(void* model) = nullptr;
};
extern FreeModelScriptServices FreeModelScriptServicesTable;

// The definitions, one per row of the free-model table, hidden; once, at the core initialisation.
void    InitFreeModelSystem();
int32_t GetFreeModelKindCount();
// A model of a definition at a position; negativeDelay is minus the delay (the age starts
// there). Two further values of the callers are not used. A definition outside the list
// logs "Error! FreeModelAdd <%d> <%d>" and gives null.
CFreeModel* FreeModelAdd(float negativeDelay, const qeFloat3& position, int32_t definition, float lifetime, int32_t unusedA,
                         int32_t unusedB, const qeFloat3& scale);
// Ends it at once: emitters and lights off, deleted by the next update (end mode 1) or 2 s later.
float FinishFreeModel(CFreeModel* model);
// The scripts' removal of a model they made.
void  FreeModelRemove(CFreeModel* model);
// Moves it by offset over time seconds, or at once.
void  FreeModelMoveTo(CFreeModel* model, const qeFloat3& offset, float time, bool atOnce);
// Turns it along direction with the up vector up; a zero direction does nothing.
void  FreeModelRotateTo(CFreeModel* model, const qeFloat3& direction, const qeFloat3& up);
// Makes it follow object (null: no link).
void  FreeModelLink(CFreeModel* model, CReferencedObject* object);
// Deletes every model without a live link whose group matches (-1 matches every group).
void  RemoveFreeModelsOfGroup(int32_t group);
// Releases the model at index; the last model moves into its slot.
void  FreeModelDelete(int32_t index);
// Drops both references, clears the group, releases the assembly and frees the record.
void  FreeModelRelease(CFreeModel* model);
// Every active move ends at once at its goal.
void  ApplyFreeModelMoves();

// The frame's step of every free model (frame time).
void UpdateFreeModels();
void UpdateFreeModelsBy(float dt);
void ReleaseFreeModelSystem();
// The game release's name for it.
void ReleaseFreeModels();
