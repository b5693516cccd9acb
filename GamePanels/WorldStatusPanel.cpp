#include "WorldStatusPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_String.h"

void InitWorldStatusPanel()
{
    HudLabelPool& pool = GameGlobal.HudLabels;
    pool.Labels.ClearPointers();               // the panel owns the labels; a set-up after a reload starts afresh
    pool.Used = 0;
    CGuiPanel* panel = GetPanelById(WORLD_STATUS_PANEL);
    if (!panel) {
        return;                                // logged by the look-up
    }
    InitStatusIconPools(panel);
    const int32_t prototype = panel->GetLabelId(L"LAB_TEXT");
    if (prototype < 0 || (uint32_t)prototype >= panel->Label.ElementNum()) {
        return;
    }
    for (int32_t i = 0; i < WORLD_STATUS_LABELS; i++) {
        CLabel* label = panel->GetLabelByIndex(prototype);
        if (i > 0) {
            const int32_t clone = panel->CloneLabelByIndex(prototype);
            if (clone < 0) {
                break;
            }
            label = panel->GetLabelByIndex(clone);
            FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_%d", i);
            ResetTextLayout(&label->TextScroll);
        }
        pool.Labels.Add(label);
        label->Show(false);
    }
    panel->RebuildDrawList();
}

void UpdateWorldStatusPanel()
{
    if (!IsPanelVisible(WORLD_STATUS_PANEL)) {
        return;
    }
    PlaceWorldStatusIcons();
    HudLabelPool& pool = GameGlobal.HudLabels;
    for (uint32_t i = pool.Used < 0 ? 0u : (uint32_t)pool.Used; i < pool.Labels.ElementNum(); i++) {
        pool.Labels[i]->Show(false);
    }
}
