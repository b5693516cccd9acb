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
// The parameter has no name because the body never reads it, so true and false take the same path.
void CopyCutsceneEffectValues(bool) { PENDING("CopyCutsceneEffectValues"); }
