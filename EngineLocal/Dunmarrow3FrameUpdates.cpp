#include "EngineLocal/Dunmarrow3FrameUpdates.h"

// Filled by the sky and weather module (the sky list, the ambient colours around the
// camera); until then there is no sky to keep and a pass does nothing.
void UpdateAmbientSky(float)
{
}
