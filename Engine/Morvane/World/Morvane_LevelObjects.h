#pragma once
// The level objects that a level file places: scenery (a named model that streams in and
// out by camera distance), sound emitters (a sound whose volume follows the listener's
// distance) and triggers (a sphere that runs scripts when the camera enters and leaves
// it, and at a period). Each reads and writes its own block of the level file.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Sound.h"

#include <cstdint>

class QE_TokenReader;
class QE_FileIO;
class CMVPath;
struct Frustum;
class CMorvane_World;

const uint8_t KIND_TRIGGER        = 5;
const uint8_t KIND_SCENERY        = 20;
const uint8_t KIND_SOUND_EMITTER  = 25;
const int32_t SCENERY_TABLE       = 7;          // base table of scenery models
const int32_t SCENERY_MODEL_FILE  = 256;
const int32_t SCENERY_MODEL_KEY   = 64;
const int32_t SCENERY_PATH_KEY    = 32;
const int32_t EMITTER_SOUND_NAME  = 32;
const float   EDITOR_DRAG_TURN_RATE = 0.002f;
const float   EDITOR_DRAG_RAY_LENGTH = 500000.0f;

// What an editor drag step sees of the editor, the keys, the mouse and the camera.
struct EditorDragInput {
    uint8_t  SwitchX = 1, SwitchY = 1, SwitchZ = 1;   // the editor's axis switches: on = free
    uint8_t  KeyX = 0, KeyY = 0, KeyZ = 0;            // axis keys held
    uint8_t  Control = 0;                             // left Control held
    uint8_t  LeftDown = 1;                            // left mouse button held
    qeFloat2 Cursor;                                  // render-target pixels
    float    FrameX = 0.0f;                           // raw horizontal mouse movement of the frame
    qeFloat3 CameraPosition;
    qeFloat3 CameraForward;
    qeMatrix View;
    qeMatrix Projection;
    float    ViewportWidth = 1024.0f;
    float    ViewportHeight = 768.0f;
};
EditorDragInput GatherEditorDragInput(const qeFloat3& cameraPosition, const qeFloat3& cameraForward,
                                      const qeMatrix& view, const qeMatrix& projection);

// Moves a point that stood at startPosition when the drag began with the cursor at
// startCursor: the start is projected to the screen and moved by the cursor's movement, and
// the ray through that screen point is cut with a plane through the point chosen by the
// free axes (all three: the plane facing the camera; x and y: z = const; x and z or x only:
// y = const; y and z, y or z only: x = const). An axis is free while its switch is on and
// no other axis's key is held; none free, or a ray parallel to the plane: no change.
void DragPointAlongAxes(qeFloat3* point, const qeFloat3& startPosition, const qeFloat2& startCursor,
                        const EditorDragInput& input);

// The drag state every draggable level object carries.
struct EditorDrag {
    uint8_t  Active = 0;
    qeFloat2 StartCursor;
    qeFloat3 StartPosition;

    void Begin(const QEActor& actor, const qeFloat2& cursor);
    void End() { Active = 0; }
    // Moves the actor along the free axes; false (and nothing moved) when no drag runs.
    bool Move(QEActor& actor, const EditorDragInput& input);
};

// The world's view of the frame: the camera and its frustum.
struct WorldView {
    qeFloat3 CameraPosition;
    qeFloat3 CameraForward = qeFloat3(0.0f, 0.0f, 1.0f);
    uint8_t  HasFrustum = 0;
};

class CMVScenery : public QEActor {
public:
    int32_t     ModelId = -1;
    wChar       ModelFile[SCENERY_MODEL_FILE] = {};
    wChar       ModelKey[SCENERY_MODEL_KEY] = {};   // the key as read: written back even when unknown
    uint8_t     OnEnablePending = 0;
    float       InteractionRadius = 0.0f;
    float       ExitInteractionRadius = 1000000.0f;
    ActorScript OnScan;
    uint8_t     PendingOrientationSet = 0;
    qeMatrix    PendingOrientation;
    qeFloat3    PendingAngles;
    uint8_t     InView = 0;
    CMVPath*    FollowedPath = nullptr;
    uint8_t     PathFollowMode = 0;
    uint8_t     TurnAlongPath = 0;
    float       PathFactor = 0.0f;
    EditorDrag  Drag;

    CMVScenery();
    void LoadScenery(QE_TokenReader& reader, const qeFloat3& origin, CMorvane_World* world);
    void SaveScenery(QE_FileIO& file, const qeFloat3& origin) const;
    bool CreateScenery(const wChar* modelKey, const qeFloat3& position, const qeFloat3& rotation, const wChar* keyName);
    bool SetParamAfterCreate();
    void LoadSceneryAssembly();
    int32_t UpdateScenery(const WorldView& view, CMorvane_World* world);
    void UpdateSceneryAsinc();
    void SetVisible(bool visible);
    void Release();
    void BeginEditorDrag(const qeFloat2& cursor) { Drag.Begin(*this, cursor); }
    bool UpdateEditorDrag(const EditorDragInput& input);   // true when it turned the object
    void EndEditorDrag() { Drag.End(); }
};

struct SoundEmitterSphere {
    qeFloat3 Centre;
    float    Radius = 1.0f;
    uint8_t  Enabled = 0;
    uint8_t  Flag = 1;
};
SoundEmitterSphere* InitSoundEmitterSphere(SoundEmitterSphere* sphere);

// Volume of an emitter for a listener point: false when the listener is out of range
// (the sound stops). Type 0 by the emitter's distance, type 1 by its enabled spheres.
bool SoundEmitterVolume(int32_t type, const qeFloat3& emitter, const CContainer<SoundEmitterSphere>& spheres,
                        const qeFloat3& listener, float minDistance, float maxDistance, float factor, float* volume);

class CMVSoundEmitter : public QEActor {
public:
    int32_t    Type = 0;                       // 0 default, 1 child spheres, 2 path (silent)
    wChar      SoundName[EMITTER_SOUND_NAME] = {};
    int32_t    SoundId = -1;
    SoundSlot* Sound = nullptr;
    uint8_t    Playing = 0;
    qeFloat3   Color = qeFloat3(0.2f, 0.6f, 0.8f);
    float      ColorWord = 2.0f;               // kept beside the colour; no reader in this program
    CContainer<SoundEmitterSphere> Spheres;
    EditorDrag Drag;

    CMVSoundEmitter();
    ~CMVSoundEmitter() override;
    void LoadSoundEmitter(QE_TokenReader& reader, const qeFloat3& origin);
    void SaveSoundEmitter(QE_FileIO& file, const qeFloat3& origin) const;
    int32_t UpdateEditorSoundEmitterParam(const WorldView& view, int32_t gameFlowState);
    void Release();
    void BeginEditorDrag(const qeFloat2& cursor) { Drag.Begin(*this, cursor); }
    bool UpdateEditorDrag(const EditorDragInput& input) { Drag.Move(*this, input); return false; }
    void EndEditorDrag() { Drag.End(); }

private:
    void FindSound();
    void StopSound();
    void SetVolume(float volume);
};

class CMVTrigger : public QEActor {
public:
    float       Radius = 1.0f;
    float       ExitRadius = 2.0f;
    float       PulseTime = 100.0f;
    float       PulseTimeCurrent = 0.0f;
    int32_t     TriggerSort = 0;
    int32_t     Condition = 0;
    qeFloat3    Color = qeFloat3(0.2f, 0.6f, 0.8f);
    uint8_t     Enabled = 0;
    uint8_t     OnCreatePending = 1;
    uint8_t     InsideEnter = 0;
    uint8_t     InsideExit = 0;
    uint8_t     ExitOnRelease = 0;
    uint8_t     ShowOnHUD = 1;
    uint8_t     CreatedByScript = 0;           // 1 for a trigger a script made, 0 for one of a level file
    ActorScript OnEnter;
    ActorScript OnExit;
    EditorDrag  Drag;
    // What the last update did, for the console and for tests.
    uint8_t     EnteredThisFrame = 0, ExitedThisFrame = 0, PulsedThisFrame = 0;

    CMVTrigger();
    void LoadTrigger(QE_TokenReader& reader, const qeFloat3& origin);
    void SaveTrigger(QE_FileIO& file, const qeFloat3& origin) const;
    int32_t UpdateTrigger(const qeFloat3& camera, float frameTime);
    void Release();
    // The trigger's radius and the actor's radius together: every writer of the radius
    // goes through here, so that the two never differ.
    void SetRadius(float radius) { Radius = radius; QEActor::SetRadius(radius); }
    void BeginEditorDrag(const qeFloat2& cursor) { Drag.Begin(*this, cursor); }
    bool UpdateEditorDrag(const EditorDragInput& input) { Drag.Move(*this, input); return false; }
    void EndEditorDrag() { Drag.End(); }
};

CONTAINER_ELEMENT_STRUCT(SoundEmitterSphere);
