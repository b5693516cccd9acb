#pragma once
// The building placement of the player: starting it for a building kind (the ghost model
// that follows the cursor) and, each frame, the ghost following the ground under the
// cursor and the click that places the building.
#include "QE_Types.h"
#include "QE_Math.h"

class CMVPlayer;

void SetPlayerAddingBuilding(CMVPlayer* player, const wChar* templateName);
void RebuildPlacementGhost(CMVPlayer* player);
void UpdateBuildingPlacementTool(CMVPlayer* player);
// The ground point under the cursor, walked along the camera's pick ray; false when the
// ray meets no ground within reach.
bool GetGroundUnderCursor(qeFloat3* point);
// The point where the pick ray through the cursor (6000 long from the camera) meets the
// plane y = 0; false without an engine root.
bool GetGroundPointOnPlane(qeFloat3* point);
// While the building tool is on and has its ghost: the player is placing a building.
bool IsPlacingBuilding();
// The work radius of the building being placed, from its footprint; 0 and an error line
// when nothing is being placed.
float GetAddingBuildingRadius();
// The ghost's position and that radius; false when nothing is being placed. The trees near
// the ghost take their alternative look so that the player sees the ground.
bool GetAddingBuildingPlacement(qeFloat3* position, float* radius);
