#pragma once
// The player's selection of one building, villager, farm field, orchard or pen: the
// highlight, the information window and, for a building with a work radius, the radius
// marker around it. The operations are the player object's (Morvane_Player.h).

#include <cstdint>

class CMVPlayer;

const int32_t SELECTION_KIND_TABLE = 32;       // column 4 radius, 11 "has a work radius"

// The window of a building kind: 23 houses, 31 town centres, 17 stores, 18 any other.
int32_t BuildingPanelForKind(int32_t kind);
// Queues the show (1) or hide (0) of the kind's window.
void    RequestBuildingPanel(int32_t kind, uint8_t show);
// The work radius of a kind's marker: column 4 x 0.1, for a market (26) grown by the
// "MARKET_RADIUS" bonus rounded up to thousandths.
float   SelectionRadiusOfKind(const CMVPlayer* player, int32_t kind);
