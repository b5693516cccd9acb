#include "Morvane_AuxRecords.h"
#include "QE_Log.h"
#include "QE_String.h"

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
