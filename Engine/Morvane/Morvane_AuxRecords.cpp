#include "Morvane_AuxRecords.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_String.h"

CameraObjectLink::CameraObjectLink()
{
    copywchar(L"_", LINK_KEY_NAME_LENGTH, KeyName);
}

void CameraObjectLink::SetKeyName(const wChar* name)
{
    copywchar(name ? name : L"_", LINK_KEY_NAME_LENGTH, KeyName);
}

// The controller's camera reset runs with the game camera's own module, which moves the
// camera to its script start; until then the construction values stand.
QDL_CameraController::QDL_CameraController()
{
    MakeIdentityMatrix(Matrix);
    copywchar(L"_", 64, Name);
    copywchar(L"_", 256, Text);
}

void QDL_CameraController::ForgetObject(const QEActor* object)
{
    if (!object) {
        return;
    }
    if (CameraPositionObject.obj == object) {
        CameraPositionObject.obj = nullptr;
    }
    if (CameraTargetObject.obj == object) {
        CameraTargetObject.obj = nullptr;
    }
}

QDL_CameraController CameraController;

CContainer<CTutorialPanelRequest> TutorialPanelRequests;

CTutorialPanelRequest* QueueTutorialPanelRequest(CTutorialPanelRequest* request)
{
    if (!request) {
        return nullptr;
    }
    return TutorialPanelRequests.Add(request);
}

/*
================
ServeTutorialPanelRequests

Requests are served in the order they were queued and deleted once served, so the
queue holds only what is still to come instead of every request of the session.
================
*/
int ServeTutorialPanelRequests(void (*server)(const CTutorialPanelRequest& request))
{
    int served = 0;
    for (uint32_t i = 0; i < TutorialPanelRequests.ElementNum(); i++) {
        CTutorialPanelRequest* request = TutorialPanelRequests[i];
        if (request && server) {
            server(*request);
        }
        delete request;
        TutorialPanelRequests.Items[i] = nullptr;
        served++;
    }
    TutorialPanelRequests.ClearPointers();
    return served;
}
