#pragma once
// Records of the world code that are not world objects: the script-driven camera
// controller's state with its object links, the queue of tutorial and panel requests
// that scripts raise, annual-log entries, event keyframe entries and the visual stages
// of orchard plant templates.

#include "Engine/QE_Actor.h"
#include "Engine/QE_Camera.h"
#include "Engine/QE_Container.h"
#include "Engine/QE_Math.h"
#include "Engine/QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

const int32_t LINK_KEY_NAME_LENGTH = 64;

// What the script camera follows or looks at; "_" names no object.
struct CameraObjectLink {
    QEActor* obj = nullptr;
    wChar    KeyName[LINK_KEY_NAME_LENGTH];
    qeFloat3 Up{ 0.0f, 1.0f, 0.0f };
    qeFloat3 Right{ 1.0f, 0.0f, 0.0f };

    CameraObjectLink();
    void SetKeyName(const wChar* name);        // cut to 63 characters, reported
};

class QDL_CameraController {
public:
    QEActor*               Object = nullptr;
    CCamera                Camera;
    CameraObjectLink       CameraPositionObject;
    CameraObjectLink       CameraTargetObject;
    int16_t                State16 = 0;
    bool                   Flag = false;
    qeMatrix               Matrix;             // identity
    CGrowableArray<qeFloat3> Storage;
    CGrowableArray<qeFloat3> Track;            // released by its own clean-up
    CRefContainer<QEActor> Objects;
    wChar                  Name[64];
    wChar                  Text[256];
    int16_t                State16B = 0;
    CRefContainer<QEActor> ListB;

    QDL_CameraController();
    QDL_CameraController(const QDL_CameraController&) = delete;
    QDL_CameraController& operator=(const QDL_CameraController&) = delete;

    // A removed world object no longer stays linked (in the game only).
    void ForgetObject(const QEActor* object);
};

extern QDL_CameraController CameraController;

// A request that script commands queue for the tutorial and panel code.
enum ETutorialPanelRequestKind : int32_t {
    TPR_SHOW_TUTORIAL_PANEL = 2,
    TPR_PANEL_ONE_VALUE     = 6,
    TPR_PANEL_TWO_VALUES    = 7,
    TPR_TEXT                = 14,
    TPR_TWO_TEXTS           = 16,
};

struct CTutorialPanelRequest {
    int32_t  Kind = 0;
    int32_t  Panel = 0;
    int64_t  State64[2] = {};
    uint8_t  State[41] = {};
    qeFloat3 Point;
    wChar    Text[64] = {};
    wChar    Text2[64] = {};
    float    Value = 0.0f;
    float    Value2 = 0.0f;
    int32_t  StateB = 0;
};

// The one queue of requests; the game serves it every update.
extern CContainer<CTutorialPanelRequest> TutorialPanelRequests;

CTutorialPanelRequest* QueueTutorialPanelRequest(CTutorialPanelRequest* request);   // appends; the request
// Hands every queued request to the server in order and deletes it: a served request
// does not stay in the queue. Returns the number served.
int ServeTutorialPanelRequests(void (*server)(const CTutorialPanelRequest& request));

struct AnnualLogEntry {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Sort = 3;
    wChar   TextKey[64] = {};
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Param3 = 0;
};

// One event of an event keyframe file; the reader names new events "Event_%d".
struct EventKeyframeEntry {
    wChar    Name[32] = {};
    int32_t  Value = 0;
    wChar    Text[64] = {};
    wChar    Text2[32] = {};
    int64_t  Value64 = 0;
    qeFloat3 Param;
    int32_t  ValueB = 0;
};

// One visual stage of an orchard plant template.
struct VisualStage {
    CContainer<AssemblySlot> Models;
    float    Value = 1.0f;
    qeFloat3 ScaleA{ 1.0f, 1.0f, 1.0f };
    qeFloat3 ScaleB{ 1.0f, 1.0f, 1.0f };
};
