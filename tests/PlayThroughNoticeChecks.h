#pragma once
// The town's notices, status icons and end in play: the construction marker over a new
// site, a notice's row on the play screen that opens its window, and the game over.
class PlayThrough;

// Right after a house site was laid out in a town that is not a creative one: the world
// status panel (0) shows the site's construction marker, four of its progress sprites,
// on the screen.
void CheckSiteShowsItsProgressMarker(PlayThrough& play);

// In a running town with the developer keys on: the developer's test script (F9) raises the
// storage notice ("lowInventorySpace"); its row on panel 2 shows the notice's icon and a
// click on the icon opens the stock window (panel 17). The script is written into the data
// folder's scripts for the key and removed again.
void CheckStorageNoticeRowOpensTheStockWindow(PlayThrough& play);

// At the end of the continued town's year of month skips (its one house cannot keep its
// people: they leave homeless and die of hunger): the town without villagers shows the
// game-over panel (35) alone; its close button leads to the main menu, and the town is
// stopped: its played seconds stand still while frames go on.
void CheckTheLostTownEndsInGameOver(PlayThrough& play);

// In a running town with the developer keys on: the developer's test script (F9), one line
// a villager sending them away ("PssAwayHuman"), run until the town has none: the game-over
// panel comes alone, and its close ends the town as above.
void CheckAScriptedLossEndsInGameOver(PlayThrough& play);
