#pragma once
// Play-through checks of a house site the villagers build: the site seen where it was
// placed, the carriers and builders read back from the dump while the town runs at its
// fastest plain speed, the finished house seen and selected with a click.
#include "PlayThroughPlayerToolsChecks.h"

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
// A town whose time ran while the site was placed (beforePlacement: its dump from before the
// placement) may have had the materials brought already: then no carrier is left to see,
// and the check asks instead that the site's first dump has every material delivered and
// that the stock lost its lumber since that earlier dump. Without it the materials must
// still be missing when the wait starts, and the carriers are seen bringing them.
void CheckVillagersBuildTheHouse(PlayThrough& play, const ScreenSpot& placedAt, ScreenSpot* house,
                                 const GameStateDump* beforePlacement = nullptr);
