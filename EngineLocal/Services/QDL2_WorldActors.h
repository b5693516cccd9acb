#pragma once
// The game's side of the world actors: its plaza set, its ship and its tornado, the
// services they take from the game, and the StartTornado command.

#include <cstdint>

class CMVTornado;
struct CityPlazaSet;
struct CityShipSet;

void         InstallWorldActorServices();     // once, with the game state
CityShipSet* GetGameShips();                   // its ship list is the game's
// The StartTornado command: a tornado through the city, its storm and the active flag.
void         StartTornadoCommand();
