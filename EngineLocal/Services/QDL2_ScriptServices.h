#pragma once
// Services that the scripts and the rest of the game share: every building's model hidden
// or shown at once, the script camera's stored default, the pending tutorial event, the
// queue of building kinds whose neighbour effects are due, the screen fade and the
// cutscene module's tracked objects. Plain functions on the game globals.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class QEActor;

// The game camera's settings that "GetDefault" keeps and "SetDefault" puts back.
struct CameraControlRecord {
    float   Zoom = 0.0f;
    float   ZoomGoal = 0.0f;
    float   Yaw = 0.0f;
    int32_t ControlValues[3] = {};             // target x, target z and tilt
};
struct ScriptCameraSettings {
    int32_t             Mode = 0;
    float               ModeParams[2] = {};    // the target distance and the distance of the camera
    qeMatrix            View;                  // the camera's base view
    qeFloat3            Target;                // the focus point on the ground
    CameraControlRecord Control;
};

// In list order, every building of the city with a model that is not left out of the
// hide and show: its model hidden (mode 2), or shown again (mesh parts of sort 5 stay hidden).
void HideAllBuildingModels();
void ShowAllBuildingModels();

// The season's dressing of the buildings: every building model is hidden and shown again,
// then each building takes its winter look (or gives it up): its "WINTER" child model is
// shown with the winter and hidden when the winter ends.
void ShowWinterAssemblies();
void HideWinterAssemblies();

// Logs "GetCameraParam:%d" and keeps the game camera's current settings.
void StoreCameraDefault();
// Puts the kept settings back; leaving camera mode 3 raises the resynchronise request.
void RestoreCameraDefault();

// Pending tutorial event: the tutorial's frame step marks the step on screen done when
// the two match, then drops the request.
void SetTutorialEvent(int32_t event);

// Appends the kind to the frame's queue of newly placed building kinds unless it is
// already queued; the game update re-applies the neighbour rules of each queued kind.
void QueueBuildingKindForNeighbourEffects(int32_t kind);
// Hands every queued kind to the research neighbour rules and empties the queue.
void ApplyQueuedNeighbourEffects();

// A fade of the whole screen: towards the colour (alpha 0 to 1) or, with fadeIn, away
// from it (alpha 1 to 0), over duration seconds.
void StartScreenFade(float duration, const qeFloat3& colour, bool fadeIn);
// The loading indicator of the fade overlay: set by the camera script's SetLoadingIndicator.
extern bool LoadingIndicatorOn;

// The cutscene module's second tracked object; its current character is the camera
// controller's Object. A deleted object that is either one is forgotten.
struct CutsceneTrackedObjects {
    QEActor* SecondObject = nullptr;
};
CutsceneTrackedObjects& GetCutsceneTrackedObjects();
void ForgetCutsceneObject(const QEActor* object);

// The camera statement's game side (its default, fades and mode) for the script engine.
void InstallScriptServiceHooks();
