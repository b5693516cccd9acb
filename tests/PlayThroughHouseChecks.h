#pragma once
// Play-through checks of a house and its window: a house placed through the build menu's
// houses category is built, a click on it opens the house window with its residents,
// income and happiness lines, the ten sentiment slots and its improvement row; the row's
// press buys the improvement (the row then shows it done and takes no second press); the
// pointer over the housing slot of the grid shows the social issue's tooltip; the close
// button closes the window and clears the selection.

class PlayThrough;

void CheckHouseWindow(PlayThrough& play);
