#pragma once
// Edit box helpers the editor's panels share.

#include "QE_Types.h"

#include <cstddef>

class CGuiPanel;
class QEActor;

// The number value, written by a printf format (one double), into the panel's edit box key,
// shown at once and reported as no edit of the user's.
void SetPanelBoxNumber(CGuiPanel* p, const wChar* key, const wChar* format, double value);

// One row of a level object's property panel: its caption box at x 3, its value box (or
// none) at x 143 and its button (or none) at the panel's button column, all at one height.
// The button may be a check box instead.
struct PanelBoxRow {
    const wChar* Caption;
    const wChar* Value;
    const wChar* Button;
    float        Y;
    bool         CheckBox = false;
};
void PlacePanelBoxRows(CGuiPanel* p, const PanelBoxRow* rows, size_t count, float buttonX);
template <size_t N> void PlacePanelBoxRows(CGuiPanel* p, const PanelBoxRow (&rows)[N], float buttonX)
{
    PlacePanelBoxRows(p, rows, N, buttonX);
}

// The key-name box ("EDB_KEYNAME") and the position box ("EDB_POSITION") put into the
// selected object when Enter was pressed in them; true when the key name was set.
bool CommitKeyNameAndPosition(CGuiPanel* p, QEActor* object);
