#pragma once
// The ship: one decorative vessel on the level path named "ShipPath", sailing from point
// to point and round again, turning smoothly, slowing in sharp turns and pitching gently.
// Made with the level, moved by the game's update, never saved. Main thread only.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneShip;
class CMVPath;
class CMorvane_World;

const int32_t SHIP_TABLE        = 79;
const int32_t SHIP_TABLE_MODEL  = 3;
const float   SHIP_WAYPOINT_REACH = 10.0f;

// The ship paths (borrowed from the level) and the ships (the game's list, owned by it).
struct CityShipSet {
    CContainer<CMVPath>        Paths{ 1, 1 };
    CContainer<CMVOrvaneShip>* Ships = nullptr;

    CityShipSet() = default;
    ~CityShipSet() { Paths.ClearPointers(); }
    CityShipSet(const CityShipSet&) = delete;
    CityShipSet& operator=(const CityShipSet&) = delete;
};

// Releases the ships and paths, then gives the first level path named "ShipPath" that
// has points one ship, started on it.
void           CreateCityShips(CityShipSet* set, const CMorvane_World* world);
CMVOrvaneShip* CreateCityShip(CityShipSet* set, int32_t shipRow, const qeFloat3& position, const qeFloat3& angles);
void           StartShipOnPath(CityShipSet* set, CMVOrvaneShip* ship);
// dt is the game frame time, speed the game speed factor.
void           UpdateCityShip(CityShipSet* set, CMVOrvaneShip* ship, float dt, float speed);
void           ReleaseCityShips(CityShipSet* set);
