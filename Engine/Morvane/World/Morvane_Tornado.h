#pragma once
// The tornado: a whirlwind that a script starts. It travels a winding route across the
// map at ground level and destroys up to a number of completed buildings it passes within
// 10 units of, running each one's destruction script. At most one runs; the save game
// carries it in the block "Tornado". Main thread only.

#include "Morvane_Path.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_FileIO;
class CMVOrvaneProductionBuilding;

const int32_t TORNADO_ROUTE_POINTS   = 20;
const float   TORNADO_SPEED          = 10.0f;  // units per second of game time
const float   TORNADO_REACH          = 3.0f;   // a route point counts as reached within it
const float   TORNADO_HIT_RADIUS     = 10.0f;
const float   TORNADO_SHOWN_HEIGHT   = 5.0f;   // above the ground it stands on
const int32_t TORNADO_SAVE_MIN_VERSION = 103;
const int32_t NOTIFICATIONS_TABLE    = 70;

// What the tornado needs of the game: the city's buildings and the HUD's notice of it.
struct TornadoServices {
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    void (*AddNotification)(int32_t row) = nullptr;
    void (*ClearNotification)(int32_t row) = nullptr;
    uint8_t* ActiveFlag = nullptr;             // the game state's tornado-active flag
};
extern TornadoServices TornadoServicesTable;

class CMVTornado : public QEActor {
public:
    CMVPath Route;                             // at (0, 0, 0): its points are world positions
    int32_t Waypoint = 0;
    int32_t HitsLeft = 0;
    int32_t BuildingsDestroyed = 0;            // since the program started; for the state dump

    CMVTornado() = default;
    ~CMVTornado() override;

    bool Running() const { return Assembly != nullptr; }
    // One step: dt is the game frame time. Nothing happens without a model.
    void UpdateTornado(float dt);
};

CMVTornado* GetTornado();                      // the one tornado

// Starts a tornado unless one runs: with no route points, a route through a building of
// the city picked by chance (a random point in -500..500 for a city without buildings).
void CreateTornado(CMVTornado* tornado, int32_t hits, const CContainer<qeFloat3>* routePoints);
void ReleaseTornado(CMVTornado* tornado);
// Twenty points of one sine period along x from -700 to 630, moved to pass through centre.
void MakeTornadoRoute(const qeFloat3& centre, CContainer<qeFloat3>* points);
// The StartTornado command: 4 hits for a city of more than 4 houses, else one fewer than it has.
int32_t TornadoHitsForHouses(int32_t houses);

bool SaveTornadoToSaveFileBin(CMVTornado* tornado, QE_FileIO* file);
// For save versions of 103 and above. A damaged block logs "Error!", leaves no tornado
// running and answers false.
bool LoadTornadoFromSaveFileBin(CMVTornado* tornado, QE_FileIO* file, int32_t version);
