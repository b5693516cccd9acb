#pragma once
// In-game check of the building catalogue (panel 27), driven by its hot key and scripted
// clicks and read back from the state dump.

class PlayThrough;

// With a game running and at least one house in the city's building list (the one the
// build-menu check placed, say), the catalogue hidden: the "b" key (the catalogue's hot
// key) opens panel 27 on the production tab ("RBT_PRODUCTION_BUILDINGS" checked); a click
// on "RBT_HOUSES" lists the houses: as many rows ("LAB_LIST_NAME_%d" shown) as the dump's
// "Building:" lines have houses (kinds 0 to 4), at most seven (at least that many when the
// city has more buildings than the dump's 16 lines), row 0 named with the
// English name of the first house's kind. A click on row 0's name selects that house
// when it is complete (the "PlayerTools:" line names its index) and selects nothing
// while it is still a site (-1). "BTN_CLOSE" then hides the catalogue.
void CheckCatalogueListsTheHouses(PlayThrough& play);
