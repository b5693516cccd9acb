// The editor's stand-ins (see PanelStandIns.h).
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_Log.h"
#include "QE_StandIn.h"
#include "QE_GUI_Panel.h"
#include "QE_EditorRender.h"

void ConvertFolderModelsToText() { PENDING("ConvertFolderModelsToText"); }
void ConvertFolderModelsToBin() { PENDING("ConvertFolderModelsToBin"); }
void ReSaveMorvaCollisionModel(bool) { PENDING("ReSaveMorvaCollisionModel"); }
void ReSaveMorvaCollisionModelToBin() { PENDING("ReSaveMorvaCollisionModelToBin"); }
void Shadewright_ImportModel_FBX(const wChar* path, int, bool)
{
    PENDING("Shadewright_ImportModel_FBX");
    LogMessage(L"Error! FBX import of <%s>: not available", path);
    EnsureEditorErrorLine();
    EditorErrorLine->Print(L"FBX import not available: %s", path);
}
void CaptureCubemap(CubemapCapture* capture)
{
    if (!capture || !capture->RenderCallback || !capture->TargetCamera) {
        return;                                // nothing to render through
    }
    PENDING("CaptureCubemap");                 // no face is rendered, no file written
}
void AddDebugPoint(const qeFloat3&, float, float) { PENDING("AddDebugPoint"); }
void SetAsyncLoading(bool)
{
    PENDING("SetAsyncLoading");               // the engine's managers load on their threads already
}
bool RunAssemblyMaterialModelCommands()
{
    PENDING("RunAssemblyMaterialModelCommands");
    return true;                               // no dialog was opened, none was cancelled
}
bool RunParticleBeamAnimationCommands()
{
    PENDING("RunParticleBeamAnimationCommands");
    return true;
}
bool RunAmbientCommands()
{
    PENDING("RunAmbientCommands");
    return true;
}
bool RunLevelCommands()
{
    PENDING("RunLevelCommands");
    return true;
}
void ShowShadowCascadePanel() { PENDING("ShowShadowCascadePanel"); }
// Shows the panel; its controls are filled by the view options panel's own module.
void ShowViewOptionsPanel()
{
    PENDING("ShowViewOptionsPanel");
    if (EditorPanel(EP_VIEW)) {
        ShowPanel(EP_VIEW);
    }
}
void ShowShadewrightPropsPanel() { PENDING("ShowShadewrightPropsPanel"); }
void RefreshShadewrightPBRPropsPanel() { PENDING("RefreshShadewrightPBRPropsPanel"); }
void ShowAssemblyEditorPropsPanel(bool) { PENDING("ShowAssemblyEditorPropsPanel"); }
void RefreshCollisionList() { PENDING("RefreshCollisionList"); }
void RefreshChildAssemblyList() { PENDING("RefreshChildAssemblyList"); }
void RefreshAnimationEditorPanel() { PENDING("RefreshAnimationEditorPanel"); }
void RefreshParticleEditorPanel() { PENDING("RefreshParticleEditorPanel"); }
void RefreshBeamEditorPanel() { PENDING("RefreshBeamEditorPanel"); }
void RefreshAmbientPanel() { PENDING("RefreshAmbientPanel"); }
void RefreshSceneObjectListPanel() { PENDING("RefreshSceneObjectListPanel"); }
void RefreshLevelObjectListPanel() { PENDING("RefreshLevelObjectListPanel"); }
void RefreshAnimationSystemPanel() { PENDING("RefreshAnimationSystemPanel"); }
void ShowAssemblyScalePanel() { PENDING("ShowAssemblyScalePanel"); }
void ShowGamePropertiesPanel() { PENDING("ShowGamePropertiesPanel"); }
void FillCutsceneTimeline() { PENDING("FillCutsceneTimeline"); }
void FillScreenEffectsPanel() { PENDING("FillScreenEffectsPanel"); }
void FillShockwavePanel() { PENDING("FillShockwavePanel"); }
void ClearExplosionPreview() { PENDING("ClearExplosionPreview"); }
void ShowObjectManipulationPanel() { PENDING("ShowObjectManipulationPanel"); }
// Shows the panel; its controls are filled by the project packer's own module.
void ShowProjectPackerPanel()
{
    PENDING("ShowProjectPackerPanel");
    if (EditorPanel(EP_PROJECT_PACKER)) {
        ShowPanel(EP_PROJECT_PACKER);
    }
}
void ShowLocKitPropsPanel() { PENDING("ShowLocKitPropsPanel"); }
void ReloadEditorPreviewShader() { PENDING("ReloadEditorPreviewShader"); }
int SelectedSkinOfAnimationPanel()
{
    PENDING("SelectedSkinOfAnimationPanel");
    return -1;
}
qeFloat3 LevelObjectFocusPoint(QEActor*)
{
    PENDING("LevelObjectFocusPoint");
    return qeFloat3(0.0f, 0.0f, 0.0f);
}
QE_Assembly* LevelObjectAssembly(QEActor*)
{
    PENDING("LevelObjectAssembly");
    return GetEditorState().CurrentAssembly;   // the assembly being edited stays
}
void AddCaptionImageItem(int, const wChar*, const wChar*, const qeFloat4&) { PENDING("AddCaptionImageItem"); }
void ClearEditorAmbientSelection() { PENDING("ClearEditorAmbientSelection"); }
bool IsAmbientAutoCameraOn()
{
    PENDING("IsAmbientAutoCameraOn");
    return false;
}
bool IsUniversalFieldSelected(float*)
{
    PENDING("IsUniversalFieldSelected");
    return false;
}
void InitHintPanel() { PENDING("InitHintPanel"); }
void InitPathPanel() { PENDING("InitPathPanel"); }
void InitReflectionProbePanel() { PENDING("InitReflectionProbePanel"); }
void InitRadiationZonePanel() { PENDING("InitRadiationZonePanel"); }
void LayoutNebulaPanel() { PENDING("LayoutNebulaPanel"); }
void InitThirdsOverlay() { PENDING("InitThirdsOverlay"); }
void InitCutsceneTimelinePanel() { PENDING("InitCutsceneTimelinePanel"); }
void InitEffectPanel() { PENDING("InitEffectPanel"); }
void InitShockwavePanel() { PENDING("InitShockwavePanel"); }
void InitForceFeedbackPanel() { PENDING("InitForceFeedbackPanel"); }
void InitGraphHolderPanel() { PENDING("InitGraphHolderPanel"); }
void InitBlendShapesCurveEditPanel() { PENDING("InitBlendShapesCurveEditPanel"); }
void InitExplosionPanel() { PENDING("InitExplosionPanel"); }
void InitPatchPanel() { PENDING("InitPatchPanel"); }
void InitPointPathPanel() { PENDING("InitPointPathPanel"); }
void InitTriggerEditorPanel() { PENDING("InitTriggerEditorPanel"); }
void InitRangePathPanel() { PENDING("InitRangePathPanel"); }
void InitAnimationSystemPanel() { PENDING("InitAnimationSystemPanel"); }
void LoadEditorShaderSort() { PENDING("LoadEditorShaderSort"); }
void ReleaseEditorSupportData() { PENDING("ReleaseEditorSupportData"); }
bool UpdateLightAndSunEditing()
{
    PENDING("UpdateLightAndSunEditing");
    return false;
}
void UpdateSunMarkerAndObjectEditing() { PENDING("UpdateSunMarkerAndObjectEditing"); }
void UpdateLevelObjectEditing() { PENDING("UpdateLevelObjectEditing"); }
void HideBlobMarkers() { PENDING("HideBlobMarkers"); }
void CopyCutsceneEffectValues(bool) { PENDING("CopyCutsceneEffectValues"); }
void CopyDragToolInputs() { PENDING("CopyDragToolInputs"); }
qeMatrix GetViewOptionsVirtualRotation()
{
    PENDING("GetViewOptionsVirtualRotation");
    qeMatrix identity;                         // no rotation: the panel's buttons are not there
    MakeIdentityMatrix(identity);
    return identity;
}
void UpdateCutsceneTimelinePanelFrame() { PENDING("UpdateCutsceneTimelinePanelFrame"); }
void UpdatePathDisplay() { PENDING("UpdatePathDisplay"); }
void DrawSelectionAxesAndMarker() { PENDING("DrawSelectionAxesAndMarker"); }
void ShowBonesThisFrame() { PENDING("ShowBonesThisFrame"); }
void UpdateMeshInstances() { PENDING("UpdateMeshInstances"); }
void UpdateShadewrightPBRPropsPanel() { PENDING("UpdateShadewrightPBRPropsPanel"); }
void UpdateAmbientPanel() { PENDING("UpdateAmbientPanel"); }
void UpdateParticleEditorPanel() { PENDING("UpdateParticleEditorPanel"); }
void UpdateEditorColorPickerPanel() { PENDING("UpdateEditorColorPickerPanel"); }
void UpdateEditorColorCorrectionPanel() { PENDING("UpdateEditorColorCorrectionPanel"); }
void UpdateEditorParamSliderPanel() { PENDING("UpdateEditorParamSliderPanel"); }
void UpdateChildAssemblyPanel() { PENDING("UpdateChildAssemblyPanel"); }
void UpdateAssemblyEditorPropsPanel() { PENDING("UpdateAssemblyEditorPropsPanel"); }
void UpdateBeamEditorPanel() { PENDING("UpdateBeamEditorPanel"); }
void UpdateFlarePanel() { PENDING("UpdateFlarePanel"); }
void UpdateSunPropertiesPanel() { PENDING("UpdateSunPropertiesPanel"); }
void UpdateShadowCascadePanel() { PENDING("UpdateShadowCascadePanel"); }
void UpdateAssemblyScalePanel() { PENDING("UpdateAssemblyScalePanel"); }
void UpdateViewOptionsPanel() { PENDING("UpdateViewOptionsPanel"); }
void UpdateLocKitPanel() { PENDING("UpdateLocKitPanel"); }
void UpdateGamePropertiesPanel() { PENDING("UpdateGamePropertiesPanel"); }
void UpdateAnimationEditorPanel() { PENDING("UpdateAnimationEditorPanel"); }
void UpdateShipPathsPanel() { PENDING("UpdateShipPathsPanel"); }
void UpdateTransformPanelStep() { PENDING("UpdateTransformPanelStep"); }
void UpdateRecalcPanel() { PENDING("UpdateRecalcPanel"); }
void UpdateSceneObjectListPanel() { PENDING("UpdateSceneObjectListPanel"); }
void UpdateObjectListPanel() { PENDING("UpdateObjectListPanel"); }
void UpdateObjectPropsPanel() { PENDING("UpdateObjectPropsPanel"); }
void UpdatePathPointsPanel() { PENDING("UpdatePathPointsPanel"); }
void UpdatePathPanel() { PENDING("UpdatePathPanel"); }
void UpdateReflectionProbePanel() { PENDING("UpdateReflectionProbePanel"); }
void UpdateNebulaPanel() { PENDING("UpdateNebulaPanel"); }
void UpdateTriggerPanel() { PENDING("UpdateTriggerPanel"); }
void UpdateActorPanel() { PENDING("UpdateActorPanel"); }
void UpdateUniversalFieldPanel() { PENDING("UpdateUniversalFieldPanel"); }
void UpdateEffectPanel() { PENDING("UpdateEffectPanel"); }
void UpdateShockwavePanel() { PENDING("UpdateShockwavePanel"); }
void UpdateForceFeedbackPanel() { PENDING("UpdateForceFeedbackPanel"); }
void UpdateAnimationSystemPanel() { PENDING("UpdateAnimationSystemPanel"); }
void UpdateGraphHolderPanel(int) { PENDING("UpdateGraphHolderPanel"); }
void UpdateBlendShapesCurveEditPanel() { PENDING("UpdateBlendShapesCurveEditPanel"); }
void UpdateExplosionPanel() { PENDING("UpdateExplosionPanel"); }
void UpdatePatchPanel() { PENDING("UpdatePatchPanel"); }
void UpdatePointPathPanel() { PENDING("UpdatePointPathPanel"); }
void UpdateRangePathPanel() { PENDING("UpdateRangePathPanel"); }
int LevelObjectKindOf(QEActor*)
{
    PENDING("LevelObjectKindOf");
    return -1;
}
void SaveSkinModel(QE_Mesh*, const wChar*) { PENDING("SaveSkinModel"); }
