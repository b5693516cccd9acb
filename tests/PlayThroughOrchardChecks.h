#pragma once
// In-game checks of the orchard window, run in a creative town.
class PlayThrough;

// With the town hall standing and the build menu bar shown: the farming category's orchard
// entry starts the orchard tool, a drag over open ground near the hall lays an orchard (the
// dump's "Orchards:" count), which waits for its tree kind once its site is ready; a click
// on it selects it and opens its window (panel 20) without a kind ("PlantNotSelected" on
// the crop line), whose drop-down lists the town's one seedling, the apple: its row sets
// the orchard's kinds at once (the "Orchard:" line, the apple's row of the orchard sorts),
// the crop line shows the apple, and the back key closes the window.
void CheckOrchardWindow(PlayThrough& play);
