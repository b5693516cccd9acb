#pragma once
// In-game checks of the player's tools: a house placed with the building tool, a road
// dragged with the road tool and the house site demolished with the area tool, read back
// from the dump.
#include <functional>
#include <string>

class PlayThrough;

// Starts a tool in the running game: "house" (the building tool on a house kind) or "road"
// (the dirt road tool); false when it could not ask. The build menus start these tools; the
// caller gives the way to reach them.
typedef std::function<bool(PlayThrough& play, const std::string& tool)> PlayerToolStarter;

// A point of the screen in the dump's cursor space.
struct ScreenSpot {
    float X = 0.0f, Y = 0.0f;
};

// After the town centre stands: the house tool (started with startTool unless it is on a
// house kind already) places a house site where a click finds free ground (the dump's
// "LastBuilding:" of the tool's kind, not complete, its model hidden at stage 0), stays on
// for the next house, and a right click puts it away without building more; "HousePlaced.png" is taken with the site placed and the HUD shown. The road tool then
// lays a dirt road along a drag ("RoadLaid.png") and a right click puts it away. *house is
// the spot that placed the house.
void CheckHouseAndRoadPlacement(PlayThrough& play, const PlayerToolStarter& startTool, ScreenSpot* house);

// With no tool on and the town hall first of the dump's buildings: the build menu's
// "BTN_REMOVE_OBJECTS" opens the clear tools (panel 11) with the area tool marking (mode 1);
// their "BTN_CLEAR_BUILDINGS" switches it to demolishing (mode 5). A drag over the house
// site at the given spot takes it away: the building count falls by one, no house is left
// in the dump, the hall still stands, and the drag has ended with the tool still on. A
// second click on "BTN_REMOVE_OBJECTS" closes the clear tools and puts the area tool away.
void CheckDemolishSite(PlayThrough& play, const ScreenSpot& house);

// With no tool on and the town hall first of the dump's buildings, standing complete near
// the middle of the view: a left click on it selects it (the dump's "PlayerTools:" selected
// index 0; "HallSelected.png"), and a click on the empty ground at the given spot selects
// nothing again.
void CheckClickSelectsTheTownHall(PlayThrough& play, const ScreenSpot& emptyGround);
