#pragma once
// The common window frame of an editor panel: its size, the close button at the right,
// the decoration strip after the caption and the drag strip along the top. Used by the
// editor program's panels and by the in-game editor's panels.

class CGuiPanel;

// Gives the panel the size (w, h) and lays out "BTN_WINEXIT" at (w - 20, 5),
// "S31_WINSTATUSBAR" at (t + 28, 9) sized (w - 20 - (t + 28) - 4, 9), t the caption
// text's width of "LAB_WINCAPTION", and the drag rectangle 21, 4, w - 41 wide, 21 high.
void PlaceEditorPanel(CGuiPanel* panel, float width, float height);

// The same frame for a panel of the in-game editor, whose drag rectangle is left 21,
// top 4, right w - 41, bottom 21 (relative to the panel's corner), clear of the close
// button. A caption wider than w - 52 leaves the strip a width of 0 or less; the rest of
// the frame is laid out all the same.
void LayoutEditorPanelFrame(CGuiPanel* panel, float width, float height);
