#include "QE_EditorUpdate.h"
#include "QE_EditorOverlays.h"
#include "QE_EditorSceneEditing.h"
#include "EditorMessageLine.h"
#include "PanelFrame.h"
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "PanelUniversalField.h"
#include "PanelCutsceneTimeline.h"
#include "ShadewrightCamera.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_Ambient.h"
#include "Morvane_ReflectionProbe.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_ParticleRender.h"
#include "QE_ScriptSystem.h"
#include "QE_ShockWave.h"
#include "QE_PostEffectTable.h"
#include "QE_Sprite.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Windows.h"
#include "QE_Frustum.h"
#include "QE_CameraMath.h"

#include <windows.h>
#include <algorithm>
#include <cmath>
#include <vector>

static double ModelUpdateTime = 0.0;
static double SmoothedModelTime = 0.0;
static bool   ClearMessagePopupOpen = false;

bool IsScriptIdInPool(int32_t id, int32_t poolSize)
{
    return id >= 0 && id < poolSize;
}

/*
================
RunEditorTestScript

An id equal to the pool's size names no slot: the check is "at or above the count",
so that such an id is reported and never looked up.
================
*/
int32_t RunEditorTestScript(const wChar* dataFolder)
{
    wChar path[256];
    FormatString(path, L"%s\\Scripts\\testScript.sal", dataFolder);
    const int32_t id = LoadScriptSystemFromFile(path);
    const int32_t count = (int32_t)GetScriptPool().ElementNum();
    if (!IsScriptIdInPool(id, count)) {
        LogMessage(L"Error! GetScriptSystem ScriptId %d", id);
        return id;
    }
    if (CScriptSystem* script = GetScriptPool()[(uint32_t)id]) {
        RunScriptSystem(script, 0, false);
    }
    return id;
}

float ErrorButtonPulse(double t)
{
    const float v = (float)((cos(0.5 * t) - 0.75) * 8.0);
    return v < 0.0f ? 0.0f : v > 4.0f ? 4.0f : v;
}

double SmoothModelTime(double smoothed, double measured)
{
    return (smoothed * 49.0 + measured) / 50.0;
}

static void SetStatusLabel(CGuiPanel* status, int index, const wChar* text)
{
    if (index < (int)status->Label.ElementNum() && status->Label[(uint32_t)index]) {
        status->Label[(uint32_t)index]->SetText(text);
    }
}

static void UpdateStatusBar()
{
    CGuiPanel* status = EditorPanel(EP_STATUS);
    if (!status) {
        return;
    }
    wChar text[128];
    float distance = 0.0f;
    if (IsUniversalFieldSelected(&distance)) {
        FormatString(text, L"DistanceToEdgeSphere:%0.1f", distance);
    } else {
        const CCamera& c = QEngine->Camera;
        int32_t position = 0, range = 0;
        if (CGuiPanel* material = EditorPanel(EP_MATERIAL)) {
            CScrollBar* bar = material->GetScrollBar(L"SCB_PANELSCROLL");
            position = bar->SliderPosition;
            range = bar->SliderPositionMax - bar->SliderPositionMin;
        }
        FormatString(text, L"Cam:_%0.2f,_%0.2f,_%0.2f_(%0.2f,_%0.2f,_%0.2f)_(Dst:_%0.2f) Scr:%d/%d", c.Position.x,
                     c.Position.y, c.Position.z, c.TargetPoint.x, c.TargetPoint.y, c.TargetPoint.z,
                     LengthFloat3(c.Position), position, range);
    }
    SetStatusLabel(status, 0, text);
    FormatString(text, L"Polygons:%s", dToCommaString(GetMeshTriangleCount()).c_str());
    SetStatusLabel(status, 1, text);
    FormatString(text, L"PolygonsEffect:%s", dToCommaString(GetEffectTriangleCount()).c_str());
    SetStatusLabel(status, 2, text);
    FormatString(text, L"PolygonsGUI:%s", dToCommaString(QEngine->GuiTriangleCount).c_str());
    SetStatusLabel(status, 3, text);
    SmoothedModelTime = SmoothModelTime(SmoothedModelTime, ModelUpdateTime);
    FormatString(text, L"Particles:(%.6f)%s ", SmoothedModelTime, dToCommaString(GetParticleQuadCount()).c_str());
    SetStatusLabel(status, 4, text);
    FormatString(text, L"ColisionPoly:%s", dToCommaString(QEngine->RenderFrameStats[1]).c_str());
    SetStatusLabel(status, 5, text);
}

void SetButtonPulse(CButton* button, const qeFloat3& colour, float highlight)
{
    if (!button) {
        return;
    }
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*button->SpriteIds[i])) {
            sprite->Color = colour;
            sprite->SetGlowIntensity(highlight);
        }
    }
}

void UpdateOldErrorButton()
{
    CGuiPanel* status = EditorPanel(EP_STATUS);
    if (!status) {
        return;
    }
    CButton* button = status->GetButton(L"BTN_DISPLAY_OLD_ERROR_MESSAGE");
    EnsureEditorErrorLine();
    CEditorMessageLine* line = EditorErrorLine;
    if (button->Clicked) {
        // The kept text again from the start: the next update takes it over with elapsed
        // 0, blinking, for its whole display time.
        line->ReShow();
    } else if (line->Text[0] && !line->Active) {
        const float v = ErrorButtonPulse(QEngine->RunTime);
        SetButtonPulse(button, qeFloat3(1.0f + v, 1.0f, 1.0f), v);
    }
    if (button->RightReleasedOver) {
        ShowPopupMenu(status, L"ClearMessage");
        if (CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU)) {
            menu->Position.y -= 32.0f;
            menu->UpdateControlPositions(menu->Position);
        }
        ClearMessagePopupOpen = true;
    }
    EditorPopupState& popup = GetEditorPopup();
    if (popup.ChosenFlag && ClearMessagePopupOpen) {
        popup.ChosenFlag = false;
        line->Clear();
        ClearMessagePopupOpen = false;
    }
    if (!IsEditorPanelVisible(EP_COMMAND_MENU)) {
        ClearMessagePopupOpen = false;
    }
}

/*
================
RebuildEditorViewFrustums

The editor's frustum and the world's, from the camera's view and projection as they
stand after the camera and the cutscene of the last frame: the picking, the overlays and
the level objects' own updates of this frame test against them.
================
*/
void RebuildEditorViewFrustums()
{
    const CCamera& camera = QEngine->Camera;
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera.View, camera.Projection);
    BuildFrustumFromMatrix(&GetEditorState().ViewFrustum, viewProjection);
    GameGlobal.World.SetView(camera.Position, camera.ViewDirection, viewProjection);
}

/*
================
UpdateCurrentAssembly

The edited model is updated turned by the view options' virtual rotation, and its own
world matrix is put back afterwards: the rotation is a way of looking, not an edit.
================
*/
static void UpdateCurrentAssembly()
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    if (!assembly) {
        return;
    }
    const int64_t start = GetTimeMicroseconds();
    assembly->EyePosition = QEngine->Camera.Position;
    assembly->DistanceToEye = LengthFloat3(assembly->Position - QEngine->Camera.Position);
    const qeMatrix kept = assembly->WorldMatrix;
    const qeMatrix rotation = GetViewOptionsVirtualRotation();
    MatrixMultiply(assembly->WorldMatrix, kept, rotation);
    QE_Assembly::UpdateAssembly(assembly, QEngine->FrameDelta, true, nullptr);
    assembly->WorldMatrix = kept;
    ModelUpdateTime = (double)(GetTimeMicroseconds() - start) / 1000000.0;
}

void Shadewright::Update()
{
    const float dt = QEngine->FrameDelta;
    // 1. Debug lines age; a line of life 0 lives one frame.
    UpdateDebugLines(dt, QEngine->EffectsFrozen != 0);
    // 2. The start-up's load time, once the loaders are idle.
    if (QEngine->LoadTimeMeasurement && IsMeshLoadQueueEmpty() && GetLoadingTextureCount() == 0) {
        LogMessage(L"LoadTime:%0.6f", StopProfileTimer(10));
        QEngine->LoadTimeMeasurement = 0;
    }
    // 3. The test script.
    if (QEngine->TestScriptRequest) {
        QEngine->TestScriptRequest = 0;
        RunEditorTestScript(QEngine->DataFolder);
    }
    // 4. The cutscene's screen-effect values.
    bool pilot = false;
    if (CGuiPanel* timeline = EditorPanel(EP_CUTSCENE_TIMELINE)) {
        pilot = timeline->Visible && timeline->GetCheckBox(L"CHB_PILOT")->Checked;
    }
    CopyCutsceneEffectValues(pilot);
    // 5. Engine updates: the timed curve effects of the post chain, shock waves, camera
    // shakes, scripts. The camera's shake requests age by the frame time inside every view
    // build of the camera (its shake and impulse offsets), so they have no call of their own.
    UpdatePostProcessingEffects(dt);
    UpdateShockWaves();
    UpdateWaitingScripts();
    UpdateCutsceneTimelinePanel();
    RebuildEditorViewFrustums();
    // 6. The drag tool's axis switches and the X, Y, Z keys of this frame.
    CopyDragToolInputs();
    // 7, 8. The status bar and its old-error button.
    UpdateStatusBar();
    UpdateOldErrorButton();
    // 9. Message lines, loaders, dynamic buffers, world, ambient, the levels queued for release.
    UpdateEditorMessageLines();
    UpdateTextureManager();
    UpdateMeshManager();
    ResetEffectBuffers();
    GameGlobal.World.UpdateWorld(dt);
    UpdateAmbientMixer(&QEngine->AmbientMixer, dt);
    // The mixer's blend of the two ambients' reflection cubemaps, into the frame's constants.
    UpdateReflectionBlend(GetReflectionBlendRecord(), &QEngine->AmbientMixer);
    CopyReflectionBlendToFrame(GetReflectionBlendRecord());
    GameGlobal.World.ReleasePendingLevels();
    // 10. The edited model.
    UpdateCurrentAssembly();
    // 11, 12. Light editing with the mouse, else the camera (held left Ctrl freezes it).
    const bool tookMouse = UpdateLightAndSunEditing();
    if (!tookMouse && !(GetAsyncKeyState(VK_LCONTROL) & 0x8000)) {
        UpdateEditorCamera();
    }
    // 13. Sun marker and object editing.
    UpdateSunMarkerAndObjectEditing();
    // 14. The overlays: paths, grid and axes, selection markers, the selected model's bones.
    EditorState& state = GetEditorState();
    UpdatePathDisplay();
    DrawEditorGridAndAxes();
    DrawSelectionAxesAndMarker();
    if (state.ShowBonesFlag) {
        ShowBonesThisFrame();
    }
    // 15. Per-mesh updates, the GUI and the editor panels, then the camera drift. The
    // queued debug lines need no commit here: their draw fills its vertex buffer itself.
    UpdateMeshInstances();
    UpdateGuiPanels();
    UpdateEditorPanels();
    UpdateAssemblyEditorMeshPick();
    UpdateAnimatedTextures();                  // the animated materials' frames
    UpdateAutoCamera();
    // 16. Level editing.
    if (GameGlobal.World.Levels.ElementNum() > 0) {
        if (IsEditorPanelVisible(EP_LEVEL_OBJECTS)) {
            UpdateLevelObjectEditing();
        } else {
            HideBlobMarkers();
        }
    }
}

// The edited assembly's models (its tree): the placed objects of a level are stepped by the
// world's update and the characters by their own, so each system advances once a frame.
int32_t UpdateMeshInstancesBy(float dt)
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    if (!assembly) {
        return 0;
    }
    int32_t stepped = 0;
    std::vector<QE_Assembly*> open = { assembly };
    while (!open.empty()) {
        QE_Assembly* a = open.back();
        open.pop_back();
        for (uint32_t i = 0; i < a->Meshes.ElementNum(); i++) {
            const int32_t id = a->Meshes[i] ? a->Meshes[i]->MeshId : -1;
            QE_Mesh* mesh = id >= 0 ? GetMeshById((int32_t)(id & 0xFFFF)) : nullptr;
            MeshInstance* instance = mesh ? GetMeshInstance((uint32_t)id) : nullptr;
            AnimationSystem* system = instance ? instance->Animation : nullptr;
            if (system && system->Active && mesh->AnimationLoadState == ANIMATION_LOADED) {
                UpdateAnimationSystem(&system->Runtime, dt);
                stepped++;
            }
        }
        for (uint32_t c = 0; c < a->Children.ElementNum(); c++) {
            open.push_back(a->Children[c]);
        }
    }
    return stepped;
}

void UpdateMeshInstances()
{
    UpdateMeshInstancesBy(QEngine ? QEngine->FrameDelta : 0.0f);
}
