/*
 * Drives the editor's panels at three moments: layout once at start-up, one input step after
 * another each frame, and the release of their support data. The steps run in sequence within one
 * call, so what an early step changes, such as a hidden panel or a new selection, is seen by the
 * later ones in the same frame. The work is mostly in the panels' own functions; the project
 * packer's button and the radiation zone's closing rule are handled here in place.
 */
#include "PanelFrame.h"
#include "PanelColourPicker.h"
#include "PanelFontGenerator.h"
#include "PanelGraphHolder.h"
#include "BlendShapesCurveEditor.h"
#include "PanelMenu.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "PanelExplosions.h"
#include "PanelStandIns.h"
#include "PanelForceFeedback.h"
#include "PanelGameProperties.h"
#include "PanelShadowCascades.h"
#include "PanelPath.h"
#include "PanelTrigger.h"
#include "PanelUniversalField.h"
#include "PanelNebula.h"
#include "PanelNebulaPatch.h"
#include "PanelReflectionProbe.h"
#include "PanelPointSets.h"
#include "PanelCutsceneTimeline.h"
#include "PanelLocKit.h"
#include "PanelProjectPacker.h"
#include "PanelTools.h"
#include "ShadewrightState.h"
#include "QDL2_PendingServices.h"
#include "QE_GUI_Panel.h"
#include "QE_Actor.h"

// The kind counts only with an object selected, so a leftover 18 without a selection still answers
// false.
bool RadiationZonePanelMayStay(bool objectSelected, int32_t objectKind)
{
    return objectSelected && objectKind == 18;
}

// Answers -1 with selected set to false when nothing is selected; the pointer is tested before
// Kind is read through it.
static int32_t SelectedLevelObjectKind(bool* selected)
{
    const EditorState& state = GetEditorState();
    *selected = state.SelectedLevelObject != nullptr;
    return *selected ? (int32_t)state.SelectedLevelObject->Kind : -1;
}

/*
================
UpdateEditorPanels

Steps 27 and 35 look at their panels only when the table holds them: a short panel list
leaves them out.
================
*/
void UpdateEditorPanels()
{
    UpdateShadewrightPBRPropsPanel();
    UpdateAmbientPanel();
    UpdateEditorColorCorrectionPanel();
    UpdateParticleEditorPanel();
    Shadewright::UpdateColorPickerPanel();
    // The slider's step comes before UpdateGamePropertiesPanel, which rereads its gamma box while
    // the slider is open on it.
    Shadewright::UpdateParamSliderPanel();
    UpdateChildAssemblyPanel();
    UpdateAssemblyPartHighlight();
    UpdateAssemblyEditorPropsPanel();
    UpdateBeamEditorPanel();
    UpdateFlarePanel();
    UpdateSunPropertiesPanel();
    UpdateShadowCascadePanel();
    UpdateEditorConsolePanel();                // the script console
    UpdateToolbarMenu();
    UpdateDeleteMenu();                        // the delete confirmation
    UpdatePopupMenu();                         // the command menu
    UpdateObjectCaptionPanel();                // the hint box
    UpdateAssemblyScalePanel();
    UpdateToolsPanel();
    UpdateViewOptionsPanel();
    UpdateFontGeneratorPanel();
    UpdateLocKitPanel();
    UpdateLocKitPanel();
    UpdateGamePropertiesPanel();
    UpdateAnimationEditorPanel();
    UpdatePathsPanel();
    UpdateObjectManipulationPanel();        // the transform settings
    if (CGuiPanel* packer = EditorPanel(EP_PROJECT_PACKER)) {
        // Visible is tested first, so a click flag on a hidden panel is ignored.
        if (packer->Visible && packer->GetButton(L"BTN_PACK")->Clicked) {
            HidePanel(EP_PROJECT_PACKER);
        }
    }
    UpdatePathRecalcPanel();
    UpdateSceneObjectListPanel();
    UpdateObjectListPanel();
    UpdateObjectPropsPanel();
    UpdatePathPointPicking();
    UpdatePathPanel();
    UpdateReflectionProbePanel();
    // Visibility is asked first, so the selection is looked up just while the panel is open.
    // Selecting an object of kind 17, or nothing (kind -1), closes the panel in this same step.
    if (IsEditorPanelVisible(EP_RADIATION_ZONE)) {
        bool selected = false;
        const int32_t kind = SelectedLevelObjectKind(&selected);
        if (!RadiationZonePanelMayStay(selected, kind)) {
            HidePanel(EP_RADIATION_ZONE);
        }
    }
    UpdateNebulaPanel();
    UpdateTriggerPanel();
    UpdateCharacterPanel();
    UpdateUniversalFieldPanel();
    UpdateEffectPanel();
    UpdateShockwavePanel();
    UpdateForceFeedbackPanel();
    UpdateAnimationSystemPanel();
    UpdateGraphHolderPanel(0);
    UpdateBlendShapesCurveEditPanel();
    UpdateExplosionPanel();
    UpdatePatchPanel();
    UpdatePointGroupPanel();
    UpdateInfluencePanel();
    UpdateMessageBoxPanel();
}

void InitEditorPanelsOnce()
{
    InitObjectCaptionPanel();                  // the hint box: the caption builder of panel 63
    LayoutPathPanel();
    LayoutReflectionProbePanel();
    LayoutRadiationAreaPanel();
    LayoutNebulaPanel();
    InitOverlayPanel();
    InitCutsceneTimelinePanel();
    InitEffectPanel();
    InitShockwavePanel();
    InitForceFeedbackPanel();
    InitGraphHolderPanel();
    InitBlendShapesCurvePanel();
    InitExplosionPanel();
    InitPatchPanel();
    LayoutPointGroupPanel();
    LayoutTriggerPanel();
    LayoutInfluencePanel();
    InitAnimationSystemPanel();
}

void ReleaseEditorPanelData()
{
    DestroyObjectCaptionBuilder();
}

// Both release functions destroy the caption builder, so when both run, the later call finds it
// already gone and has to cope with that.
void ReleaseEditorSupportData()
{
    DestroyObjectCaptionBuilder();
    ReleaseOverlayMarkerList();
    ReleaseGraphHolderPanel();
    ReleaseBlendShapeSourceCurves();
    ReleaseExplosionList();
}
