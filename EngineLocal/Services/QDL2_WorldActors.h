#pragma once
// The game's side of the world actors: its plaza set, its ship and its tornado, the
// services they take from the game, and the StartTornado command.

#include "QE_Container.h"

#include <cstdint>

class CMVTornado;
struct CityPlazaSet;
struct CityShipSet;

void         InstallWorldActorServices();     // once, with the game state
CityShipSet* GetGameShips();                   // its ship list is the game's
// The StartTornado command: a tornado through the city, its storm and the active flag.
void         StartTornadoCommand();

// The game's steps of its world actors.
class CMVOrvaneShip;
class QDL2_GameGlobalClass;
bool TornadoExists();                          // the tornado's assembly is present
void UpdateShip(CMVOrvaneShip* ship);
void UpdateTornado(QDL2_GameGlobalClass* game);
void ReleaseTornado();
void InitCityPlazas();                         // after a load or a new map
void ReleaseCityPlazas();                      // the game's release (Dunmarrow3GameRelease)
void CreateCityShips(CContainer<CMVOrvaneShip>* ships);   // the map's ship, on its path
