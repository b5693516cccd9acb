#pragma once
// What the game gives the nature objects: its gameplay values, the calendar's month flag,
// the frame time, the world's removal and its building lists.
#include "QE_Actor.h"

#include <cstdint>

// The engine's tree, stone and forest-plant lists pointed at the game's; the game's
// start-up calls it (again) once every static object of the program exists.
void     ConnectNatureLists();
void     InstallNatureServices();
// The production building, else the animal pen, with the id: a felled tree's destination.
QEActor* FindTreeDestinationById(int32_t id);
