#pragma once
// A left click in the world while no placement tool is on selects what lies under the
// cursor: a building, a farm field, an orchard, a pen, a tree, a stone, a lair or a
// villager. The per-frame player update runs it as the last branch of its tool dispatch.

#include "QE_Math.h"

#include <cstdint>

class CMVPlayer;
class CMVOrvaneProductionBuilding;
struct PlayerToolWorld;
struct PlayerToolInput;

const int32_t CLICK_PICK_ACTION = 70;          // held: the click also picks nature and villagers
const float   TRADE_ICON_HALF = 27.0f;         // GUI units around the trade icon's point

// What the click selection needs of the screen: whether the mouse lies on the trade icon
// drawn 3 above a point (the projection and the GUI scale are the game's).
struct ClickSelectionScreen {
    uint8_t Blocked = 0;                       // a blocking panel is open or the map editor is on
    bool (*MouseOnTradeIcon)(const qeFloat3& point) = nullptr;
};

// The building whose sphere and hit meshes the segment meets first in list order; null
// when none (only complete buildings count).
CMVOrvaneProductionBuilding* PickBuildingByRay(CMVPlayer* player, const qeFloat3& start, const qeFloat3& end);
// Whether a click along the segment is taken before any villager, by a building (with the
// building switch on) or a farm field, orchard or pen, as the click selection takes them;
// it selects nothing.
bool ClickTakenBeforeVillagers(CMVPlayer* player, const PlayerToolWorld& world, const qeFloat3& start, const qeFloat3& end);
// One frame of the click selection.
void UpdateClickSelection(CMVPlayer* player, PlayerToolInput* input, const PlayerToolWorld& world,
                          const ClickSelectionScreen& screen);
