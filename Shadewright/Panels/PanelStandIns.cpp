// The editor's stand-ins (see PanelStandIns.h).
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_Log.h"
#include "QE_StandIn.h"
#include "QE_GUI_Panel.h"
#include "QE_EditorRender.h"

void ConvertFolderAnimationsToBin() { PENDING("ConvertFolderAnimationsToBin"); }
void ConvertFolderAnimationsToText() { PENDING("ConvertFolderAnimationsToText"); }
void ConvertFolderObjToCollisionText() { PENDING("ConvertFolderObjToCollisionText"); }
bool ConvertAssembliesToText(const wChar*)
{
    PENDING("ConvertAssembliesToText");
    return false;                              // nothing converted: no completion is reported
}
bool ConvertAssembliesToBinary(const wChar*)
{
    PENDING("ConvertAssembliesToBinary");
    return false;
}
bool PackFilesForPublish(const wChar* const*, const wChar*, const wChar* const*)
{
    PENDING("PackFilesForPublish");
    return false;
}
void RecalculateTangents(QE_Mesh*, const uint8_t[4]) { PENDING("RecalculateTangents"); }
void RepairDegenerateTangents(QE_Mesh*) { PENDING("RepairDegenerateTangents"); }
bool IsAsyncMeshLoading()
{
    PENDING("IsAsyncMeshLoading");
    return true;                               // the managers load on their threads
}
void ReSaveMorvaCollisionModel(bool) { PENDING("ReSaveMorvaCollisionModel"); }
void ReSaveMorvaCollisionModelToBin() { PENDING("ReSaveMorvaCollisionModelToBin"); }
QE_Mesh* ImportFbxSkinnedModel(FbxScene*, const wChar* path, QE_AssemblyMesh*, bool animationOnly, const qeMatrix&,
                               const qeMatrix&)
{
    PENDING("ImportFbxSkinnedModel");
    LogMessage(L"Error! ImportFBX <%s>: skinned models and animations (%s) are not imported yet", path,
               animationOnly ? L"animations only" : L"model");
    EnsureEditorErrorLine();
    EditorErrorLine->Print(L"Skinned FBX import not available: %s", path);
    return nullptr;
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
void ClearEditorPositionHistory() { PENDING("ClearEditorPositionHistory"); }
void ShowShadowCascadePanel() { PENDING("ShowShadowCascadePanel"); }
// Shows the panel; its controls are filled by the view options panel's own module.
void ShowViewOptionsPanel()
{
    PENDING("ShowViewOptionsPanel");
    if (EditorPanel(EP_VIEW)) {
        ShowPanel(EP_VIEW);
    }
}
void ShowAssemblyEditorPropsPanel(bool) { PENDING("ShowAssemblyEditorPropsPanel"); }
void RefreshCollisionList() { PENDING("RefreshCollisionList"); }
void RefreshChildAssemblyList() { PENDING("RefreshChildAssemblyList"); }
void RefreshAnimationEditorPanel() { PENDING("RefreshAnimationEditorPanel"); }
void RefreshParticleEditorPanel() { PENDING("RefreshParticleEditorPanel"); }
void RefreshBeamEditorPanel() { PENDING("RefreshBeamEditorPanel"); }
void RefreshAmbientPanel() { PENDING("RefreshAmbientPanel"); }
void RefreshAnimationSystemPanel() { PENDING("RefreshAnimationSystemPanel"); }
void ShowAssemblyScalePanel() { PENDING("ShowAssemblyScalePanel"); }
void ShowGamePropertiesPanel() { PENDING("ShowGamePropertiesPanel"); }
void FillCutsceneTimeline() { PENDING("FillCutsceneTimeline"); }
void FillScreenEffectsPanel() { PENDING("FillScreenEffectsPanel"); }
void FillShockwavePanel() { PENDING("FillShockwavePanel"); }
void ClearExplosionPreview() { PENDING("ClearExplosionPreview"); }
// Shows the panel; its controls are filled by the project packer's own module.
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
void ReleaseEditorSupportData() { PENDING("ReleaseEditorSupportData"); }
void CopyCutsceneEffectValues(bool) { PENDING("CopyCutsceneEffectValues"); }
qeMatrix GetViewOptionsVirtualRotation()
{
    PENDING("GetViewOptionsVirtualRotation");
    qeMatrix identity;                         // no rotation: the panel's buttons are not there
    MakeIdentityMatrix(identity);
    return identity;
}
void UpdateCutsceneTimelinePanelFrame() { PENDING("UpdateCutsceneTimelinePanelFrame"); }
void DrawSelectionAxesAndMarker() { PENDING("DrawSelectionAxesAndMarker"); }
void UpdateMeshInstances() { PENDING("UpdateMeshInstances"); }
void UpdateAmbientPanel() { PENDING("UpdateAmbientPanel"); }
void UpdateParticleEditorPanel() { PENDING("UpdateParticleEditorPanel"); }
void UpdateEditorColorCorrectionPanel() { PENDING("UpdateEditorColorCorrectionPanel"); }
void UpdateChildAssemblyPanel() { PENDING("UpdateChildAssemblyPanel"); }
void UpdateAssemblyEditorPropsPanel() { PENDING("UpdateAssemblyEditorPropsPanel"); }
void UpdateBeamEditorPanel() { PENDING("UpdateBeamEditorPanel"); }
void UpdateFlarePanel() { PENDING("UpdateFlarePanel"); }
void UpdateSunPropertiesPanel() { PENDING("UpdateSunPropertiesPanel"); }
void UpdateShadowCascadePanel() { PENDING("UpdateShadowCascadePanel"); }
void UpdateAssemblyScalePanel() { PENDING("UpdateAssemblyScalePanel"); }
void UpdateViewOptionsPanel() { PENDING("UpdateViewOptionsPanel"); }
void UpdateGamePropertiesPanel() { PENDING("UpdateGamePropertiesPanel"); }
void UpdateAnimationEditorPanel() { PENDING("UpdateAnimationEditorPanel"); }
void UpdateShipPathsPanel() { PENDING("UpdateShipPathsPanel"); }
void UpdateRecalcPanel() { PENDING("UpdateRecalcPanel"); }
void UpdatePathPointsPanel() { PENDING("UpdatePathPointsPanel"); }
void UpdatePathPanel() { PENDING("UpdatePathPanel"); }
void UpdateReflectionProbePanel() { PENDING("UpdateReflectionProbePanel"); }
void UpdateNebulaPanel() { PENDING("UpdateNebulaPanel"); }
void UpdateTriggerPanel() { PENDING("UpdateTriggerPanel"); }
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
int32_t SelectedAssemblyMeshElement()
{
    PENDING("SelectedAssemblyMeshElement");
    return -1;                                 // the assembly editor's part list is not built yet
}
namespace Shadewright {
void ShowUniversalFieldPanel() { PENDING("ShowUniversalFieldPanel"); }
void ShowTriggerPanel() { PENDING("ShowTriggerPanel"); }
void ShowNebulaPanel() { PENDING("ShowNebulaPanel"); }
void ShowPathPanel() { PENDING("ShowPathPanel"); }
void ShowReflectionProbePanel() { PENDING("ShowReflectionProbePanel"); }
void ShowPointGroupPanel() { PENDING("ShowPointGroupPanel"); }
void ShowInfluencePanel() { PENDING("ShowInfluencePanel"); }
}
void SaveSkinModel(QE_Mesh*, const wChar*) { PENDING("SaveSkinModel"); }
