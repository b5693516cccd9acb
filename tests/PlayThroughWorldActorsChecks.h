#pragma once
// In-game checks of the world actors for the play-through: the map's plaza ground is paved
// and drawn, and the ship sails.
#include "PlayThrough.h"

#include <string>

// Runs while a new game of the sample map is played with its time running (after the first
// speed key) and the town in view; the picture is kept under the given file name in the
// working folder.
void CheckPlazasAndShip(PlayThrough& play, const std::wstring& picture);
