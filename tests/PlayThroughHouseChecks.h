#pragma once
// Play-through checks of a house and its window: a house placed through the build menu's
// houses category is built, a click on it opens the house window with its residents,
// income and happiness lines, the ten sentiment slots and its improvement row; the row's
// press buys the improvement (the row then shows it done and takes no second press); the
// pointer over the housing slot of the grid shows the social issue's tooltip; the close
// button closes the window and clears the selection.

class PlayThrough;

void CheckHouseWindow(PlayThrough& play);

// With the town's villagers about the view and no window open: the town's time stands (the
// pause key) while a click on a child (under 72 months, by the dump's "VillagerSpot:" lines)
// and then on a grown villager (144 months or more) opens the resident window (panel 24) on
// the one clicked (the spot's selected flag): the child's layout has no profession line and
// its lower block (the inventory line) stands higher under the title than the grown one's,
// which shows its profession. The close button closes the window and lets the villager go;
// the time runs again.
void CheckResidentWindows(PlayThrough& play);
