#pragma once
// In-game checks of the player's tools: a house placed with the building tool, a road
// dragged with the road tool, a building selected and demolished, read back from the dump.
#include <functional>
#include <string>

class PlayThrough;

// Starts a tool in the running game: "house" (the building tool on a house kind) or "road"
// (the dirt road tool); false when it could not ask. The build menus start these tools; the
// caller gives the way to reach them.
typedef std::function<bool(PlayThrough& play, const std::string& tool)> PlayerToolStarter;

// After the town centre stands: the house tool places a house site where a click finds free
// ground and stays on until a right click; the road tool lays a dirt road along a drag.
void CheckHouseAndRoadPlacement(PlayThrough& play, const PlayerToolStarter& startTool);

// A click at the screen spot (x, y) in the dump's cursor space, where a complete building
// stands, selects it (the "PlayerTools:" line names its index); the clear menu's demolish
// tool (panel 11, "BTN_DEMOLISH") switches the area tool to mode 5; a click on the same
// spot (press and release on one tile) demolishes the building: the building count falls
// by one, the selection is gone and the drag has ended.
void CheckSelectAndDemolishBuilding(PlayThrough& play, float x, float y);
