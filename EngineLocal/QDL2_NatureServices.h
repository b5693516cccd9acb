#pragma once
// What the game gives the nature objects: its gameplay values, the calendar's month flag,
// the frame time, the world's removal and its building lists.
#include "QE_Actor.h"

#include <cstdint>

void     InstallNatureServices();
// The production building, else the animal pen, with the id: a felled tree's destination.
QEActor* FindTreeDestinationById(int32_t id);
