// The editor's stand-ins (see PanelStandIns.h).
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_Log.h"
#include "QE_Assembly.h"
#include "QE_StandIn.h"
#include "QE_GUI_Panel.h"
#include "QE_EditorRender.h"

void UseOneSkyForCubemapCapture() { PENDING("UseOneSkyForCubemapCapture"); }
void AddDebugPoint(const qeFloat3&, float, float) { PENDING("AddDebugPoint"); }
void ClearEditorPositionHistory() { PENDING("ClearEditorPositionHistory"); }
void RefreshChildAssemblyList() { PENDING("RefreshChildAssemblyList"); }
// Shows the panel; its controls are filled by the project packer's own module.
void ReloadEditorPreviewShader() { PENDING("ReloadEditorPreviewShader"); }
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
void InitHintPanel() { PENDING("InitHintPanel"); }
void LayoutNebulaPanel() { PENDING("LayoutNebulaPanel"); }
void InitPatchPanel() { PENDING("InitPatchPanel"); }
void ReleaseEditorSupportData() { PENDING("ReleaseEditorSupportData"); }
void CopyCutsceneEffectValues(bool) { PENDING("CopyCutsceneEffectValues"); }
void DrawSelectionAxesAndMarker() { PENDING("DrawSelectionAxesAndMarker"); }
void UpdateChildAssemblyPanel() { PENDING("UpdateChildAssemblyPanel"); }
void UpdateNebulaPanel() { PENDING("UpdateNebulaPanel"); }
void UpdatePatchPanel() { PENDING("UpdatePatchPanel"); }
namespace Shadewright {
void ShowNebulaPanel() { PENDING("ShowNebulaPanel"); }
}
PostEffectScreenValues& GetPostEffectScreenValues()
{
    static PostEffectScreenValues values;
    PENDING("GetPostEffectScreenValues");
    return values;
}
float& GammaCorrectionValue()
{
    static float gamma = 1.0f;
    PENDING("GammaCorrectionValue");
    return gamma;
}
