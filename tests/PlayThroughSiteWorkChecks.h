#pragma once
// Play-through checks of a house site the villagers build: the site seen where it was
// placed, the carriers and builders read back from the dump while the town runs at its
// fastest plain speed, the finished house seen and selected with a click.
#include "PlayThroughPlayerToolsChecks.h"

#include <functional>

class PlayThrough;
struct GameStateDump;

// With the house site of CheckHouseAndRoadPlacement the newest building (placed at the
// given spot, not yet built) and no tool on: the site's ground is seen about the spot
// ("SiteBeforeWork.png"). The fourth speed key runs the town until the house stands
// complete; on the way the dump shows a carrier bringing its materials, every material
// delivered (its lumber among them), builders at it, its build progress whole at the end
// and villagers sent to this
// work (the "Jobs:" line). The finished house is drawn where the site stood
// ("HouseBuilt.png" against the first picture), and a left click on it selects it (the
// "PlayerTools:" selection is the house's index) and opens its window; the back key
// (pressed until the window is gone: the house list of the build menu closes first) closes
// the window and lets the house go. The first speed key is pressed again
// before it returns; *house is the spot that selected it.
// The site's lumber must go out of the stock's book (what it took in meanwhile aside) from
// beforePlacement on, a dump from before the placement, or else from the wait's first dump.
// The villagers' jobs run while the town's time stands, so a carrier by the hall may take
// the lumber before the time runs: a town that stood during the placement passes that dump
// too. A town whose time ran while the site was placed may have had the materials brought
// already: then no carrier is left to see, and the check asks instead that the site's first
// dump has every material delivered. Otherwise the materials must still be missing when the
// wait starts, and the carriers are seen bringing them.
void CheckVillagersBuildTheHouse(PlayThrough& play, const ScreenSpot& placedAt, ScreenSpot* house,
                                 const GameStateDump* beforePlacement = nullptr);

// A building of the given kind (its row of the building table) placed and built, as a
// player does: startTool starts the building tool (the dump's "Buildings:" then reads the
// tool on for the kind); a click on free ground at the first of a few spots of the view
// that takes places its site; a right click puts the tool away; the fourth speed key runs
// the town until the newest building, of that kind, stands complete, and the first speed
// key is pressed again. *placedAt is the spot that placed it; *built the dump that showed it
// complete.
void PlaceAndBuild(PlayThrough& play, const std::function<bool(PlayThrough&)>& startTool, int kind,
                   ScreenSpot* placedAt, GameStateDump* built);

// A left click on a standing building about where it was placed (a little above that spot
// first, where the model stands), tried at a few heights until the given panel shows its
// window; *clickedAt is the spot that opened it, *shown the dump that showed it.
void OpenBuildingWindow(PlayThrough& play, const ScreenSpot& placedAt, int panel, ScreenSpot* clickedAt,
                        GameStateDump* shown);
