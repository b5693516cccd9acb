#pragma once
// Play-through checks of the window buttons (panel 8), the windows bar (panel 7), the
// minimap (panel 13) and the grid modes through the real game window, read back from the
// state dump and a screenshot.

class PlayThrough;

// With a town running: the view kind of the bar opens the minimap, which shows the sample
// map's picture and the view's outline (drawn on the screen); a press on the picture moves
// the camera's focus to the ground under it and the outline follows; the bar's grid button
// steps the grid modes 1, 2, 3, 0 with the overlay; the lists kind opens and closes the
// annual log and the stock; the job board toggles from its button; the bar switches to
// its game menu, whose quick save writes "QuickSave".
void CheckWindowsBarAndMinimap(PlayThrough& play);
