#pragma once
// Records of the world code that are not world objects: the queue of tutorial and panel
// requests that scripts raise, event keyframe entries and the visual
// stages of orchard plant templates. The script camera with its object links has a
// module of its own (QE_CameraController.h).

#include "QE_Actor.h"
#include "QE_Camera.h"
#include "QE_CameraController.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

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
// The interface requests of the script commands, one form per kind: a line by id (6), a
// text by id with its display time (7), a text (14), and two texts, either one absent (16).
// Texts are cut to 63 characters.
void QueueInterfaceRequest(int32_t lineId, float value);
void QueueInterfaceRequest(int32_t textId, float value, float duration);
void QueueInterfaceRequest(const wChar* text);
void QueueInterfaceRequest(const wChar* text, const wChar* text2);
// Hands every queued request to the server in order and deletes it: a served request
// does not stay in the queue. Returns the number served.
int ServeTutorialPanelRequests(void (*server)(const CTutorialPanelRequest& request));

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
