#include "QE_ShockWave.h"

// Stand-in until the shock-wave holder and its model table exist: no wave runs, so
// nothing is drawn.
void RenderShockWaves() {}

// Stand-in until the shock-wave table is read (LoadShockwaves): it holds no entry, so no
// name is found and nothing starts.
void CreateShockwaveByName(const wChar*, float, const qeFloat3&) {}

// Stand-in until the shock-wave holder exists: there is no list to start a wave in.
void CreateShockwave(float, int32_t, int32_t, int32_t, const qeFloat3&, float, float, float, float, const qeFloat3&, float, float,
                     int32_t, int32_t, int32_t)
{
}
