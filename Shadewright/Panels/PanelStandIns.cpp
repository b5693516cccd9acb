// The editor's stand-ins (see PanelStandIns.h).
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_Log.h"
#include "QE_Assembly.h"
#include "QE_StandIn.h"
#include "QE_GUI_Panel.h"
#include "QE_EditorRender.h"

void ClearEditorPositionHistory() { PENDING("ClearEditorPositionHistory"); }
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
void CopyCutsceneEffectValues(bool) { PENDING("CopyCutsceneEffectValues"); }
