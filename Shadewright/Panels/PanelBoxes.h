#pragma once
// Edit box helpers the editor's panels share.

#include "QE_Types.h"

class CGuiPanel;

// The number value, written by a printf format (one double), into the panel's edit box key,
// shown at once and reported as no edit of the user's.
void SetPanelBoxNumber(CGuiPanel* p, const wChar* key, const wChar* format, double value);
