/*
 * Holds the queue of tutorial and panel requests between the script commands that fill it and the
 * server function that empties it. Each QueueInterfaceRequest form makes its record through
 * NewRequest, which appends it before the fields are filled, so the queue owns the record from the
 * start. ServeTutorialPanelRequests then hands the records to the server, deletes them and empties
 * the queue.
 */
#include "Morvane_AuxRecords.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

CContainer<CTutorialPanelRequest> TutorialPanelRequests;

CTutorialPanelRequest* QueueTutorialPanelRequest(CTutorialPanelRequest* request)
{
    if (!request) {
        return nullptr;
    }
    return TutorialPanelRequests.Add(request);
}

namespace {

const size_t REQUEST_TEXT_UNITS = 63;

CTutorialPanelRequest* NewRequest(int32_t kind)
{
    CTutorialPanelRequest* request = new CTutorialPanelRequest;
    request->Kind = kind;
    return QueueTutorialPanelRequest(request);
}

void CopyRequestText(wChar* to, const wChar* text)
{
    if (text) {
        wcsncpy(to, text, REQUEST_TEXT_UNITS);
        // wcsncpy writes no terminator when the text has 63 characters or more, so unit 63, the
        // last of the 64, is set here.
        to[REQUEST_TEXT_UNITS] = 0;
    }
}

}   // namespace

void QueueInterfaceRequest(int32_t lineId, float value)
{
    CTutorialPanelRequest* request = NewRequest(TPR_PANEL_ONE_VALUE);
    request->Panel = lineId;
    request->Value = value;
}

void QueueInterfaceRequest(int32_t textId, float value, float duration)
{
    CTutorialPanelRequest* request = NewRequest(TPR_PANEL_TWO_VALUES);
    request->Panel = textId;
    request->Value = value;
    request->Value2 = duration;
}

void QueueInterfaceRequest(const wChar* text) { CopyRequestText(NewRequest(TPR_TEXT)->Text, text); }

void QueueInterfaceRequest(const wChar* text, const wChar* text2)
{
    CTutorialPanelRequest* request = NewRequest(TPR_TWO_TEXTS);
    CopyRequestText(request->Text, text);
    CopyRequestText(request->Text2, text2);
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
    // The count is read anew at each step: a request queued by the server itself is served in this
    // same pass.
    for (uint32_t i = 0; i < TutorialPanelRequests.ElementNum(); i++) {
        CTutorialPanelRequest* request = TutorialPanelRequests[i];
        // Without a server the requests are still deleted and counted.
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
