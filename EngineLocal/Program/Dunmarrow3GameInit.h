#pragma once
// Core game initialisation once per run; its release is DeInitGame.

#include "Dunmarrow3GameRelease.h"

int  CoreGameInit();                           // 0; once, on the pass after the engine initialisation
