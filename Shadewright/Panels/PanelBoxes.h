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

// One row of an emitter's property panel (beams, particles): its caption box at x 3, its
// value (a combo box when the key starts with 'C', else an edit box) at x 82, or 72 where
// vectorBox says the value is a vector, its slide or curve button at x 206; a check row
// puts its second caption at 206 and its check box at 210. A row below the panel's list
// takes its y from the list's bottom.
struct EmitterPanelRow {
    float        Y;
    bool         BelowList;
    const wChar* Caption;
    const wChar* Caption2;
    const wChar* Value;
    const wChar* Button;
    const wChar* Check;
};
void PlaceEmitterPanelRows(CGuiPanel* p, const EmitterPanelRow* rows, size_t count, float listBottom,
                           bool (*vectorBox)(const wChar* key));
template <size_t N>
void PlaceEmitterPanelRows(CGuiPanel* p, const EmitterPanelRow (&rows)[N], float listBottom,
                           bool (*vectorBox)(const wChar* key) = nullptr)
{
    PlaceEmitterPanelRows(p, rows, N, listBottom, vectorBox);
}
