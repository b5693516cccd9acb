#pragma once
// Play-through check of the research window through the real game window: a research chosen
// in the tree goes into the research manager's queue, starts, runs on the game's days and
// unlocks what its row of the tree unlocks (a building of the build menu and a pen animal),
// read back from the state dump.

class PlayThrough;

// With a new town running (its hall placed, not a creative town, whose tree is done from the
// start): the research hot key opens the window (panel 29); a click on the box of the
// hunting research queues it and starts it ("Research:" of the dump: queue slot 0 and
// active); the days run at speed 10 (its number key) until the research ends done, the
// requirement "REQ_HUNTING", not met before, is met, the goat is a pen animal, and the
// production entry of the hunters' lodge in the build menu is enabled.
void CheckResearchFromTheWindowToItsUnlock(PlayThrough& play);

// After a save and a load of that town: the research is still done and its unlocks stand.
void CheckResearchKeptByTheLoad(PlayThrough& play);
