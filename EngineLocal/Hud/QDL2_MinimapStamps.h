#pragma once
// The footprints of buildings, fields, orchards and pens stamped into the minimap's render
// target as they are created: a filled rectangle of the stamp colour, four world units to
// a texel, the ground point (x, z) at the texel ((x + 576) / 4, (z + 592) / 4). Nothing is
// drawn while the minimap has published no target (MinimapStampTarget) or for a footprint
// of two tiles or less either way. Main thread only; the drawing takes the render lock.
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;

const float MINIMAP_STAMP_OFFSET_X = 576.0f;
const float MINIMAP_STAMP_OFFSET_Z = 592.0f;
const float MINIMAP_STAMP_SCALE    = 0.25f;
const float MINIMAP_STAMP_COLOUR[4] = { 100.0f / 255.0f, 194.0f / 255.0f, 0.0f, 1.0f };

// The target's rectangle (left, right, top, bottom in texels) of a footprint of
// sizeX x sizeZ tiles centred on (x, z).
void MinimapStampRect(float x, float z, int32_t sizeX, int32_t sizeZ, float rect[4]);
// Stamps one footprint; false when nothing was drawn (no target or brush, or too small).
bool StampMinimapFootprint(float x, float z, int32_t sizeX, int32_t sizeZ);

// The creators' services-table entries (Parts of the buildings and the farming).
void PaintBuildingMinimap(CMVOrvaneProductionBuilding* building);
void PaintFarmMinimap(CMVOrvaneFarm* farm);
void PaintOrchardMinimap(CMVOrvaneOrchard* orchard);
void PaintPenMinimap(CMVOrvaneAnimalPen* pen);
