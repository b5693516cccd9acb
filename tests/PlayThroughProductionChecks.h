#pragma once
// Play-through checks of a production building: the woodshed placed through the build
// menu's production category, built by the villagers in its stages, given its workers in
// its window, and its firewood read back from the city stock.
#include "PlayThroughPlayerToolsChecks.h"

#include <string>

class PlayThrough;

const int PRODUCTION_MENU_CATEGORY = 2;        // the build-menu table's number of the production category
// The entry of the key in its category's sub-menu ("BTN_BUILDING_<entry>"): the rows of
// that category of the data tree's build-menu table, in table order; -1 when not listed.
int SubmenuEntryOf(const std::string& key, int category);
// The row number of the key in a table file of the data tree ("Data\\Base\\Buildings.mvds");
// -1 when it is not there.
int TableRowOfKey(const std::wstring& file, const std::string& key);

// With no tool on and the town hall standing: the build menu's production category lists
// the woodshed (its entry found by the build-menu table of the data tree) and its entry
// starts the building tool on the woodshed's row of the building table; a click on free
// ground away from the given spot (which is left empty for later checks) places its site.
// The town runs while the carriers and builders work; the site is pictured three times
// where it was placed: before the work ("WoodshedSite.png"), at its first build stage
// (under way, the stage's model shown: "WoodshedUnderWay.png") and complete
// ("WoodshedBuilt.png"); each picture differs from the one before about the site, far more
// than on the far grass. A click selects the woodshed and opens its window; its trade's
// plus button, pressed up to its job places, gives villagers the trade, and the workers
// come; each press moves one adult between those without a trade and the woodshed's. The
// site's lumber, and then the lumber the woodshed's input holds, go out of the stock's
// monthly book ("StockMonth:"; the woodcutters' deliveries hide it in the stock's quantity).
// The town then runs until a carrier has taken its firewood into the city stock: the
// "Stock:" line's firewood grows. Its window's minus button then gives the trade back, one
// adult each press, and the workers leave. The first speed key is pressed again before it
// returns (the town's time runs at the first speed, as it came), and the camera stays.
// *windowAt, when given, is the spot whose click opened the woodshed's window.
void CheckWoodshedBuiltAndProducing(PlayThrough& play, const ScreenSpot& keepFree, ScreenSpot* windowAt = nullptr);

// In a common town whose newest building is the staffed woodshed (its worker on the way):
// the town runs at the fourth speed until it is seen making firewood (its output grown, or
// carried into the stock's book). A click at woodshedAt opens its window and its stop button
// stops it; over two production weeks of the running town (after three days for what was
// on the way) its output does not grow and the stock takes in no more of its firewood than
// its output held. A second press restarts it, and it makes firewood again. The window is
// closed with the back key and the first speed key pressed before it returns.
void CheckWoodshedStopsAndResumes(PlayThrough& play, const ScreenSpot& woodshedAt);

// In a town whose newest building is an unstaffed workplace and which has adults without a
// trade: the job board opened on its key shows the workplace's trade target, its plus button
// raises it by one adult taken from those without a trade, its close button closes it, and a
// villager comes to work there while the town runs.
void CheckJobBoardStaffsTheNewestWorkplace(PlayThrough& play);
