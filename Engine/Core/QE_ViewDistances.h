#pragma once
// How far the universal field keeps its small world objects, by distance class, and the
// distances at which they lose detail: chosen once from the environment quality when the
// configuration has been read.

#include "QE_Math.h"

const int VIEW_DISTANCE_CLASSES = 5;

// Class 4's distance is also the field's overall reach.
extern float    UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES];
// Per class: nearer than x detail 0, nearer than y detail 1, nearer than z detail 2, else 3.
extern qeFloat3 UniversalFieldDetailDistance[VIEW_DISTANCE_CLASSES];

// Levels 0 and 1 have fixed tables; any other level reaches furthest and scales its detail
// distances by the level-of-detail factor (option "SLD_LOD_FACTOR").
void ApplyDistanceLevel(int level);
