#pragma once
// The editor's stand-ins: the panels and asset tools of later editor issues (import and
// conversion, the asset file commands, the animation, material and effect panels), each
// with the name its callers use. A stand-in logs
//   Warning! Stand-in Name reached; what it stands for is not built yet
// once per run (PENDING) and does the least its caller needs; it claims no work it did not
// do. When a module lands, its stand-ins leave this list.

#include "QE_Types.h"
#include "QE_Math.h"
#include "PanelMaterialParam.h"
#include "PanelLevelObjects.h"
#include "PanelObjectProperties.h"
#include "PanelObjectManipulation.h"
#include "PanelSceneObjects.h"

#include <cstdint>

class QE_Assembly;
class QE_Mesh;
class QEActor;

// Import, conversion and asset writers. The folder commands ask for their folder, convert
// and report their own completion (nothing when the browser is cancelled).
// The model folder commands are in ShadewrightFolderCommands.h.
void ConvertFolderAnimationsToBin();
void ConvertFolderAnimationsToText();
void ConvertFolderObjToCollisionText();
// PackFolderScripts (prefix or null) is in the engine's stand-in list (QDL2_PendingServices.h).
// Every binary (text) assembly under "Data" saved as text (binary), under the prefix when
// given; true when every one was converted.
bool ConvertAssembliesToText(const wChar* prefix);
bool ConvertAssembliesToBinary(const wChar* prefix);
// One data package per kind (".sal", ...) of the list ended by an empty entry; the kinds of
// the last list are taken from the prefix's tree. True when every package was written.
bool PackFilesForPublish(const wChar* const* kinds, const wChar* prefix, const wChar* const* kindsFromPrefix);
// The two mesh repairs of the tools panel: tangents rebuilt from the triangles with the
// mirror options (mirror direction, mirror tangent x, y, z), and unusable tangents replaced.
void RecalculateTangents(QE_Mesh* mesh, const uint8_t mirrorOptions[4]);
void RepairDegenerateTangents(QE_Mesh* mesh);
bool IsAsyncMeshLoading();
void ReSaveMorvaCollisionModel(bool withW);
void ReSaveMorvaCollisionModelToBin();
// Skinned models and animations from an FBX scene (modes 7, with animationOnly for the
// animations alone): not built yet; says so on the error line and gives none.
class FbxScene;
class QE_AssemblyMesh;
QE_Mesh* ImportFbxSkinnedModel(FbxScene* scene, const wChar* path, QE_AssemblyMesh* target, bool animationOnly,
                               const qeMatrix& vertexMatrix, const qeMatrix& normalMatrix);
// Renders the six faces through the record's callback and bakes them into its output
// file; nothing without a render callback and a camera.
struct CubemapCapture;
void CaptureCubemap(CubemapCapture* capture);
void AddDebugPoint(const qeFloat3& point, float scale, float life);
void SetAsyncLoading(bool on);

// What the toolbar's asset file commands use of later panels: the scene editing's position
// history and the material copy of the material panel.
void ClearEditorPositionHistory();
void CopyMaterial(uint32_t sourceMaterial, uint32_t destinationMaterial);

// Panels shown, refreshed or filled by the toolbar and the keys.
void ShowShadowCascadePanel();
void ShowViewOptionsPanel();
void ShowAssemblyEditorPropsPanel(bool keepSelection);
void RefreshCollisionList();
void RefreshChildAssemblyList();
void RefreshAnimationEditorPanel();
void RefreshParticleEditorPanel();
void RefreshBeamEditorPanel();
void RefreshAmbientPanel();
void RefreshAnimationSystemPanel();
void ShowAssemblyScalePanel();
void ShowGamePropertiesPanel();
void FillCutsceneTimeline();
void FillScreenEffectsPanel();
void FillShockwavePanel();
void ClearExplosionPreview();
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
void ReleaseEditorSupportData();

// The frame update's editing steps with the mouse and the overlays of the scene.
void CopyCutsceneEffectValues(bool pilot);
// The view options panel's virtual rotation of the edited model (pitch, yaw, roll) as a
// matrix; the model's update is done with its world matrix times this one.
qeMatrix GetViewOptionsVirtualRotation();
void UpdateCutsceneTimelinePanelFrame();
// The frame's overlays: the selected light's marker.
void DrawSelectionAxesAndMarker();
// Every created mesh with instances advanced by the frame time.
void UpdateMeshInstances();

// The per-frame steps of the editor panels (UpdateEditorPanels' table).
void UpdateAmbientPanel();
void UpdateParticleEditorPanel();
// The editor's own colour correction panel (its panel table's, not the game's developer
// panel of the same name, which the editor's panel ids do not hold).
void UpdateEditorColorCorrectionPanel();
void UpdateChildAssemblyPanel();
void UpdateAssemblyEditorPropsPanel();
void UpdateBeamEditorPanel();
void UpdateFlarePanel();
void UpdateSunPropertiesPanel();
void UpdateShadowCascadePanel();
void UpdateAssemblyScalePanel();
void UpdateViewOptionsPanel();
void UpdateGamePropertiesPanel();
void UpdateAnimationEditorPanel();
void UpdateShipPathsPanel();
void UpdateRecalcPanel();
void UpdatePathPointsPanel();
void UpdatePathPanel();
void UpdateReflectionProbePanel();
void UpdateNebulaPanel();
void UpdateTriggerPanel();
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

// The assembly editor's part list: the index of the assembly mesh element selected in it,
// -1 when none (the material panel copies its first material into that element's levels).
int32_t SelectedAssemblyMeshElement();
namespace Shadewright {
// The property panels of the kinds with panels of their own (universal field, trigger,
// nebula, path, reflection probe, point group, influence), shown for the selected object.
void ShowUniversalFieldPanel();
void ShowTriggerPanel();
void ShowNebulaPanel();
void ShowPathPanel();
void ShowReflectionProbePanel();
void ShowPointGroupPanel();
void ShowInfluencePanel();
}
