#pragma once
// Play-through checks of a house and its window: a house placed through the build menu's
// houses category is built, a click on it opens the house window with its residents,
// income and happiness lines, the ten sentiment slots and its improvement row; the row's
// press buys the improvement (the row then shows it done and takes no second press); the
// pointer over the housing slot of the grid shows the social issue's tooltip; the close
// button closes the window and clears the selection.

class PlayThrough;

void CheckHouseWindow(PlayThrough& play);

// In a common town whose hall stands, with no tool on and a stock that pays a house and its
// improvement: a house is placed and built (the villagers carry its materials) and a click
// opens its window; with the town's time standing, the improvement row (enabled) buys the
// improvement (the row then shows it done), and the city stock's coins and every other
// resource of its cost (read from the data tree's house template) fall by exactly that cost.
// The back key closes the window.
void CheckCommonTownHousePaysItsImprovement(PlayThrough& play);

// A house placed and built as above, its window opened; a test script (F9) sets the house on
// fire and burns it down: the open window shows the burned caption with the demolish and
// rebuild rows and none of the house's lines; the rebuild row's press takes the ruin away
// and the window shows the house again. Burned a second time under its window, the house
// is demolished from it: it leaves the town and the window closes with the selection.
void CheckBurnedHouseIsRebuilt(PlayThrough& play);

// With the town paused, a click with the pick key (shift) held on a child's spot (younger
// than 72 months) and one on a grown villager's (144 months or older), as the dump's
// villager spots give them, opens
// the resident window: the child's shows no profession line and its lower block 29 pixels
// higher; the grown villager's names a profession; the close button closes it and clears
// the selection.
void CheckResidentWindows(PlayThrough& play);
