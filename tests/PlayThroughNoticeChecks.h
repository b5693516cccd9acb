#pragma once
// The town's notices and status icons in play: the construction marker over a new site,
// and a notice's row on the play screen that opens its window.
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
