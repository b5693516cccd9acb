#pragma once
// The game's side of the player's selection, rectangle, line and area tools
// (Engine/Morvane/Player): their service table, the world lists and this frame's mouse.

#include <cstdint>

class CMVPlayer;
struct PlayerToolWorld;
struct PlayerToolInput;

void InstallPlayerToolServices();
void FillPlayerToolWorld(PlayerToolWorld* world);
// The mouse, the pick ray from the camera and its ground point; false without a camera.
bool ReadPlayerToolInput(PlayerToolInput* input);

// The tool dispatch of the per-frame player update after the building tool, in its order:
// farm, orchard, pen, bridge, fence, area tool, (the road tool is the caller's), plaza,
// else the click selection. Runs at most one; a click the tool used is taken from the
// mouse. True when a tool ran.
bool RunPlayerWorldTools(CMVPlayer* player, bool roadToolOn);
