#pragma once
// Element types of game-global lists whose records come with later parts of the game:
// each is a typed slot so that the list, its order and its capacity stand now; the
// reader or creator of its kind fills the type in.

#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_CityPlazas.h"
#include "QE_Types.h"
#include "Morvane_FenceTemplates.h"   // FenceTemplate

#include <cstdint>

struct WorldChunkRecord {                      // one of the four fixed records of the world lists
    int32_t Values[8] = {};
};
struct RoadTile {};
struct LevelObjectEntry {};
struct WorldUpkeep {};                         // released and updated by the world upkeep
struct SavedFieldEntry {};
struct NotificationEntry {};                   // HUD hints over buildings, panel icons
struct BuildingBarEntry {};
struct TownOverviewEntry {};
struct StockEntryRecord {};                    // stored resources and coins
struct GameLevelRef {};                        // a level of the world, borrowed
struct EventsEntry {};                         // a named script timer, script event or level request
class CMVTornado;                              // the tornado actor and its path, with the tornado
class CMVPath;
