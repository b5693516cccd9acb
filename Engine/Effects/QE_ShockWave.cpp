#include "QE_ShockWave.h"

// Stand-in until the shock-wave holder and its model table exist: no wave runs, so
// nothing is drawn.
void RenderShockWaves() {}
