#include "EngineLocal/Dunmarrow3FrameUpdates.h"

void UpdateAmbientSky(float)
{
}
