#pragma once
// Starts of the player's tools that the build menus call and whose modules are not in
// this tree yet. Each has its real signature; the player tools replace this file.
#include <cstdint>

class CMVPlayer;

void SetPlayerAreaTool(CMVPlayer* player, int32_t mode);
void SetPlayerAddingFarm(CMVPlayer* player);
void SetPlayerAddingOrchard(CMVPlayer* player);
void SetPlayerAddingAnimalPen(CMVPlayer* player);
void SetPlayerAddingPlaza(CMVPlayer* player, int32_t buildMenuRow);
void SetPlayerAddingBridge(CMVPlayer* player, int32_t templateIndex);
void SetPlayerAddingFence(CMVPlayer* player, int32_t buildMenuRow);
void SetPlayerAddingRoad(CMVPlayer* player, bool stone);
