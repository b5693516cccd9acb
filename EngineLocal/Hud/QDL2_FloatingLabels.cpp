/*
 * Turns timed text records into on-screen labels by projecting each record's object and borrowing
 * an entry from the shared HUD pool. Records enter through AddFloatingLabel and stay until their
 * time or their object ends, or the list is emptied. Pool entries are borrowed for one frame only,
 * so ResetWorldOverlayCounts has to run before each UpdateFloatingLabels; otherwise Used climbs to
 * the pool's size and no further label is placed.
 */
#include "QDL2_FloatingLabels.h"
#include "QDL2_GameGlobal.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_TextLayout.h"
#include "QE_String.h"

void UpdateFloatingLabels(FloatingLabelList* list)
{
    if (!list || !QEngine) {
        return;
    }
    HudLabelPool& pool = GameGlobal.HudLabels;
    const float frameTime = QEngine->FrameDelta;
    const CCamera& camera = QEngine->Camera;
    // The labels are HUD controls: their positions are in the GUI's space, which is 1920 x
    // 1080 units scaled to the back buffer when the GUI scales, and the back buffer's own
    // pixels when it does not. The object is projected straight into that space, so that
    // the fixed screen bounds below are the GUI screen's.
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f,
                                      QEngine->GuiScaling ? FLOATING_LABEL_SCREEN_W : (float)QEngine->BackBufferWidth,
                                      QEngine->GuiScaling ? FLOATING_LABEL_SCREEN_H : (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    // Walking backwards keeps the index valid, since a deletion shifts only records already
    // handled. Records at the end also get pool labels first when the pool runs short.
    for (int32_t i = (int32_t)list->Records.ElementNum() - 1; i >= 0; i--) {
        FloatingLabelRecord* record = list->Records[(uint32_t)i];
        record->TimeLeft -= frameTime;
        if (record->TimeLeft <= 0.0f || (record->Object && record->Object->RemovalFlag)) {
            list->Records.DeleteElementOrder((uint32_t)i);
            continue;
        }
        // A record without an object is never drawn, but its time still runs out above.
        if (!record->Object) {
            continue;
        }
        const qeFloat2 point = ProjectPointToScreen(record->Object->Position, viewport, camera.Projection, camera.View,
                                                    identity) -
                               qeFloat2(100.0f, 60.0f);
        // The bounds test the shifted point: an object at (960, 540) puts its label at (860, 480),
        // while one at x = 50 gives -50 and is skipped. A skipped record stays in the list and is
        // tried again next frame.
        if (point.x < 0.0f || point.x > FLOATING_LABEL_SCREEN_W || point.y < 0.0f || point.y > FLOATING_LABEL_SCREEN_H ||
            pool.Used >= (int32_t)pool.Labels.ElementNum()) {
            continue;
        }
        CLabel* label = pool.Labels[(uint32_t)pool.Used];
        label->SetPosition(point);
        label->Show(true);
        ResetTextLayout(&label->TextScroll);
        label->SetText(record->Text);
        pool.Used++;
    }
}

void ClearFloatingLabels(FloatingLabelList* list)
{
    if (!list) {
        return;
    }
    LockEngineMutex(list->Lock);
    list->Busy = 1;
    list->Records.DeleteAllPointers();
    list->Busy = 0;
    UnlockEngineMutex(list->Lock);
}

void RemoveFirstFloatingLabel(FloatingLabelList* list)
{
    if (!list) {
        return;
    }
    LockEngineMutex(list->Lock);
    list->Busy = 1;
    if (list->Records.ElementNum() > 0) {
        list->Records.DeletePointer(0);
    }
    list->Busy = 0;
    UnlockEngineMutex(list->Lock);
}

void AddFloatingLabel(FloatingLabelList* list, float seconds, const wChar* text, QEActor* object)
{
    if (!list) {
        return;
    }
    LockEngineMutex(list->Lock);
    list->Busy = 1;
    FloatingLabelRecord* record = list->Records.Add(new FloatingLabelRecord);
    record->TimeLeft = seconds;
    copywchar(text ? text : L"", FLOATING_LABEL_TEXT, record->Text);
    // The pointer is only borrowed, and the update reads RemovalFlag through it, so the object
    // must outlive the record.
    record->Object = object;
    list->Busy = 0;
    UnlockEngineMutex(list->Lock);
}

void ResetWorldOverlayCounts(HudLabelPool* labels, WorldOverlayPools* pools)
{
    labels->Used = 0;
    pools->StatusIconsUsed = 0;
    pools->ProgressUsed = 0;
    pools->MarkerIconsUsed = 0;
    pools->MarkerLabelsUsed = 0;
}
