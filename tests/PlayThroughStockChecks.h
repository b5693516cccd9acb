#pragma once
// Play-through checks of the town's status windows through the real game window: the top
// bar's date and population, the stock window it opens (the name sort both ways, a typed
// cap, a lock and the in/out graph) and the game-speed bar's steps, read back from the
// state dump.
#include <string>

class PlayThrough;

// With a town running: the top bar (panel 3) shows the calendar's month and year and the
// city's adults, youngs and children as the dump counts them.
void CheckTopBarShowsTheTown(PlayThrough& play);

// The top bar's stock sprite opens the stock window (panel 17); a click on the name header
// sorts its rows by name ascending, a second descending (the dump's "ListRow:" order); a
// cap typed into the cap box is the selected resource's cap in the dump ("StockCaps:"); a
// food row chosen with the pointer is locked with the lock box; the in/out radio shows the
// second total line; the close button closes the window.
void CheckStockWindow(PlayThrough& play);

// The speed bar's up button twice shows 5 and the calendar runs at least two and a half
// times as fast as at 1 by the wall clock; the down button twice gives 1 back.
void CheckGameSpeedSteps(PlayThrough& play);

// A click on the top bar's title opens the rename popup (kind 7) with the town's name; a
// new name typed and accepted is the title.
void CheckTownRename(PlayThrough& play, const std::string& oldName, const std::string& newName);

// After a load: the town has the name it was saved with (the dump's "Town:").
void CheckTownNameKept(PlayThrough& play, const std::string& name);
