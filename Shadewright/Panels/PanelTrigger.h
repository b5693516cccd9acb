#pragma once
// The trigger panel (editor panel 41): the selected trigger's key name, position, radius and
// exit radius (typed or set with the parameter slider), display colour and its enter and exit
// scripts (".sal" files chosen by a file dialog or typed; a typed path that no file matches
// leaves the trigger without that script, the hint "Script not acquired" and the text red).

#include "QE_Types.h"

#include <cstdint>

const float TRIGGER_PANEL_WIDTH_UNITS = 392.0f;
const float TRIGGER_PANEL_HEIGHT_UNITS = 190.0f;
const float TRIGGER_RADIUS_MIN = 1.0f, TRIGGER_RADIUS_MAX = 1000.0f, TRIGGER_RADIUS_SCALE = 10.0f;
const int32_t TRIGGER_HINT_CAPACITY = 128;

// The hint of a script box (0 enter, 1 exit): the script's path, or "Script not acquired".
const wChar* TriggerScriptHint(int32_t which);

void LayoutTriggerPanel();
void UpdateTriggerPanel();
namespace Shadewright {
// Shows panel 41 at once and fills it from the selected object when that is a trigger.
void ShowTriggerPanel();
}
