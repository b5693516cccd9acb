#pragma once
// In-game checks of the player's placement tools: a house placed with the building tool and
// a road dragged with the road tool, read back from the state dump.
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
