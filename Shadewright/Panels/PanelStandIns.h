#pragma once
// The editor's stand-ins: the panels and asset tools of later editor issues (import and
// conversion, the asset file commands, the animation, material and effect panels), each
// with the name its callers use. A stand-in logs
//   Warning! Stand-in Name reached; what it stands for is not built yet
// once per run (PENDING) and does the least its caller needs; it claims no work it did not
// do. When a module lands, its stand-ins leave this list.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;
class QE_Mesh;
class QEActor;

// Import, conversion and asset writers.
void ConvertFolderModelsToText();
void ConvertFolderModelsToBin();
void ReSaveMorvaCollisionModel(bool withW);
void ReSaveMorvaCollisionModelToBin();
// The FBX layer is not there yet: the import says so on the error line and adds nothing.
void Shadewright_ImportModel_FBX(const wChar* path, int importKind, bool collision);
// Renders the six faces through the record's callback and bakes them into its output
// file; nothing without a render callback and a camera.
struct CubemapCapture;
void CaptureCubemap(CubemapCapture* capture);
void AddDebugPoint(const qeFloat3& point, float scale, float life);
void SetAsyncLoading(bool on);

// Asset file commands of the toolbar; false when a dialog was cancelled (the toolbar's
// step ends for that frame).
bool RunAssemblyMaterialModelCommands();
bool RunParticleBeamAnimationCommands();
bool RunAmbientCommands();
bool RunLevelCommands();

// Panels shown, refreshed or filled by the toolbar and the keys.
void ShowShadowCascadePanel();
void ShowViewOptionsPanel();
void ShowShadewrightPropsPanel();
void RefreshShadewrightPBRPropsPanel();
void ShowAssemblyEditorPropsPanel(bool keepSelection);
void RefreshCollisionList();
void RefreshChildAssemblyList();
void RefreshAnimationEditorPanel();
void RefreshParticleEditorPanel();
void RefreshBeamEditorPanel();
void RefreshAmbientPanel();
void RefreshSceneObjectListPanel();
void RefreshLevelObjectListPanel();
void RefreshAnimationSystemPanel();
void ShowAssemblyScalePanel();
void ShowGamePropertiesPanel();
void FillCutsceneTimeline();
void FillScreenEffectsPanel();
void FillShockwavePanel();
void ClearExplosionPreview();
void ShowObjectManipulationPanel();
void ShowProjectPackerPanel();
void ShowLocKitPropsPanel();
void ReloadEditorPreviewShader();
int  SelectedSkinOfAnimationPanel();
qeFloat3     LevelObjectFocusPoint(QEActor* object);
QE_Assembly* LevelObjectAssembly(QEActor* object);
// One item of the caption builder by the request's kind (1 its text, 2 and 4 its image at
// 128 x 128, 3 the particle atlas at 200 x 200 showing the source rectangle, 5 the mip-map
// hint at 256 x 256), the background sized from the builder's layout.
void AddCaptionImageItem(int kind, const wChar* text, const wChar* path, const qeFloat4& sourceRect);
void ClearEditorAmbientSelection();
bool IsAmbientAutoCameraOn();
bool IsUniversalFieldSelected(float* distanceToEdge);

// Start-up layout of the panels that need it (in the entry's order), the shader sort list.
void InitHintPanel();
void InitPathPanel();
void InitReflectionProbePanel();
void InitRadiationZonePanel();
void LayoutNebulaPanel();
void InitThirdsOverlay();
void InitCutsceneTimelinePanel();
void InitEffectPanel();
void InitShockwavePanel();
void InitForceFeedbackPanel();
void InitGraphHolderPanel();
void InitBlendShapesCurveEditPanel();
void InitExplosionPanel();
void InitPatchPanel();
void InitPointPathPanel();
void InitTriggerEditorPanel();
void InitRangePathPanel();
void InitAnimationSystemPanel();
void LoadEditorShaderSort();
void ReleaseEditorSupportData();

// The frame update's editing steps with the mouse and the overlays of the scene.
bool UpdateLightAndSunEditing();               // true when it took the mouse
void UpdateSunMarkerAndObjectEditing();
void UpdateLevelObjectEditing();
void HideBlobMarkers();
void CopyCutsceneEffectValues(bool pilot);
// The drag tool record's axis locks from the transform panel's switches and the X, Y, Z
// keys held this frame (held only while the window is active).
void CopyDragToolInputs();
// The view options panel's virtual rotation of the edited model (pitch, yaw, roll) as a
// matrix; the model's update is done with its world matrix times this one.
qeMatrix GetViewOptionsVirtualRotation();
void UpdateCutsceneTimelinePanelFrame();
// The frame's overlays: the edited level's paths with their screen markers (when shown),
// the axes of the selection and the selected light's marker, the selected model's bones
// (called while the bones are shown).
void UpdatePathDisplay();
void DrawSelectionAxesAndMarker();
void ShowBonesThisFrame();
// Every created mesh with instances advanced by the frame time.
void UpdateMeshInstances();

// The per-frame steps of the editor panels (UpdateEditorPanels' table).
void UpdateShadewrightPBRPropsPanel();
void UpdateAmbientPanel();
void UpdateParticleEditorPanel();
// The editor's own colour picker, colour correction and parameter slider panels (its panel
// table's, not the game's developer panels 58, 72 and 73 of the same names, which the
// editor's panel ids do not hold).
void UpdateEditorColorPickerPanel();
void UpdateEditorColorCorrectionPanel();
void UpdateEditorParamSliderPanel();
void UpdateChildAssemblyPanel();
void UpdateAssemblyEditorPropsPanel();
void UpdateBeamEditorPanel();
void UpdateFlarePanel();
void UpdateSunPropertiesPanel();
void UpdateShadowCascadePanel();
void UpdateAssemblyScalePanel();
void UpdateViewOptionsPanel();
void UpdateLocKitPanel();
void UpdateGamePropertiesPanel();
void UpdateAnimationEditorPanel();
void UpdateShipPathsPanel();
void UpdateTransformPanelStep();
void UpdateRecalcPanel();
void UpdateSceneObjectListPanel();
void UpdateObjectListPanel();
void UpdateObjectPropsPanel();
void UpdatePathPointsPanel();
void UpdatePathPanel();
void UpdateReflectionProbePanel();
void UpdateNebulaPanel();
void UpdateTriggerPanel();
void UpdateActorPanel();
void UpdateUniversalFieldPanel();
void UpdateEffectPanel();
void UpdateShockwavePanel();
void UpdateForceFeedbackPanel();
void UpdateAnimationSystemPanel();
void UpdateGraphHolderPanel(int mode);
void UpdateBlendShapesCurveEditPanel();
void UpdateExplosionPanel();
void UpdatePatchPanel();
void UpdatePointPathPanel();
void UpdateRangePathPanel();
int LevelObjectKindOf(QEActor* object);
// The four files of a skinned FBX import beside its file (text model, material file,
// animations, animation system); not built yet: it writes nothing.
void SaveSkinModel(QE_Mesh* mesh, const wChar* path);
