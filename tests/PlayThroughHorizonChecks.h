#pragma once
// The world seen towards the horizon through the free camera: sky above the horizon and
// the sun's shadows on the ground below it, read from the pixels of a screenshot.
#include "PlayThrough.h"

// Runs while a map is being played with the strategy camera; enters the free camera
// (its key, F11), turns it up until it looks just below the horizon, checks the picture
// and leaves the free camera again.
void CheckHorizonInGame(PlayThrough& play);
