// The assembly scale panel: shown by the toolbar, closed by either of its two buttons.

#include "PanelAssemblyScale.h"
#include "ShadewrightState.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"

void ShowAssemblyScalePanel()
{
    if (EditorPanel(EP_ASSEMBLY_SCALE)) {
        ShowPanel(EP_ASSEMBLY_SCALE);
    }
}

void UpdateAssemblyScalePanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)EP_ASSEMBLY_SCALE || !IsEditorPanelVisible(EP_ASSEMBLY_SCALE)) {
        return;
    }
    CGuiPanel* p = EditorPanel(EP_ASSEMBLY_SCALE);
    if (p->GetButton(L"BTN_CANCEL")->Pressed) {
        HidePanel(EP_ASSEMBLY_SCALE);
    }
    if (p->GetButton(L"BTN_RESCALE")->Pressed) {
        HidePanel(EP_ASSEMBLY_SCALE);
    }
}
