#pragma once
// Play-through checks of a production building's window beyond its workers: a workshop
// placed through the build menu's production category and built (PlaceAndBuild), its window
// opened by a click; its stop button stops and restarts its production, an upgrade row buys
// the upgrade's first level, and the change-into row turns it into the toolsmithy, which
// keeps its workers and its stocks.

#include <string>
#include <utility>
#include <vector>

class PlayThrough;
struct GameStateDump;

// The costs of the first level of a building template file's first upgrade ("Item: <key>
// <amount>" lines of its first "Cost:" block under "Upgrades:"), by resource key.
std::vector<std::pair<std::string, int>> FirstUpgradeCosts(const std::wstring& file);

// With a production building's window open (panel 18): a click on its stop button
// ("SPR_ACTION"), first inside its frame beside the picture, then on its middle, until the
// dump's "Production:" line reads the wanted state (0 stopped, 1 producing); *dump is the
// dump that showed it.
void ClickProductionStopButton(PlayThrough& play, int producing, GameStateDump* dump);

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

// With a production building's window (panel 18) the top town window: the back key closes
// it and lets the building go. (A loaded common town shows the tutorial's hint over the
// window's top, where its close button is, and takes that button's click.)
void CloseProductionWindowWithTheBackKey(PlayThrough& play);

// In a common town whose hall stands, with no tool on and a stock that pays the workshop and
// its first upgrade: the workshop is placed and built (the villagers carry its materials)
// and a click opens its window; with the town's time standing, the first upgrade row
// (enabled) buys the first level, and the city stock's coins and every other resource of
// the level's cost (read from the data tree's workshop template) fall by exactly that cost.
// The window is closed with the back key and the time runs again before it returns.
void CheckCommonTownWorkshopPaysItsUpgrade(PlayThrough& play);
