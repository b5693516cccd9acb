/*
 * Gives UpdateAmbientSky an empty body, so calling it changes nothing.
 */
#include "Dunmarrow3FrameUpdates.h"

void UpdateAmbientSky(float)
{
}
