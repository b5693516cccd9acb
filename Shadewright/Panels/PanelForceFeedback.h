#pragma once
// The force-feedback editor (editor panel 47): lists the engine's named pad effects, copies
// the selected one into a work curve, opens it in the shared curve editor, plays it on the
// pad, writes it back and saves the whole list, adds and removes effects.

#include "QE_Types.h"

class CGraph2;

void InitForceFeedbackPanel();                 // once at start: the list, the layout, a refresh
// The selected effect (the first when the selection is past the list) into the work curve
// and the name box; an empty list leaves the work curve empty and names nothing.
void RefreshForceFeedbackPanel();
void UpdateForceFeedbackPanel();               // every frame while panel 47 is shown
// The toolbar's button: panel 47 shown, with the curve points panel (15) below it listing
// the work curve's points; closing it hides that list too.
void ShowForceFeedbackPanel();
void HideForceFeedbackPoints();
CGraph2&     ForceFeedbackWorkCurve();
const wChar* ForceFeedbackWorkName();
