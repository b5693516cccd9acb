#pragma once
// Play-through checks of a production building's window beyond its workers: a workshop
// placed through the build menu's production category and built (PlaceAndBuild), its window
// opened by a click; its stop button stops and restarts its production, an upgrade row buys
// the upgrade's first level, and the change-into row turns it into the toolsmithy, which
// keeps its workers and its stocks.

class PlayThrough;

// In a creative town whose hall stands and with no tool on: the workshop (the building
// table's "Workshop" row, listed in the production category) is placed and built, and a
// click opens its window (panel 18). The dump's "Production:" line reads it producing with
// the two upgrades of its template, none bought. A click on the stop button ("SPR_ACTION")
// stops it (the line reads 0) and a second one restarts it. The first upgrade row
// ("BTN_UPGRADE_0"), enabled while the stock pays it, buys the first level (the second
// workbench): the line reads it bought and a creative town's jobs fill the new place; the
// creative stock keeps its coins (it pays whatever is taken). The row after the upgrades
// ("BTN_UPGRADE_2") changes it into the toolsmithy: the newest building is then of the
// "Toolsmithy" row, complete, with every worker of the workshop and its input and output
// stocks; the window stays open on the new building. The close button closes it. The
// town's time stands (pause key) from the window's opening to its close.
void CheckWorkshopStopsUpgradesAndChangesInto(PlayThrough& play);
