/*
 * Turns an object's ground position and tile size into a coloured rectangle in the minimap's
 * render target. The four Paint functions pass their object's fields to StampMinimapFootprint,
 * which checks them, converts them with MinimapStampRect and draws. They drop its result, so a
 * skipped stamp is silent.
 */
#include "QDL2_MinimapStamps.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_TextureList.h"

namespace {

const int32_t BLEND_REPLACE = -1;
const int32_t SMALLEST_STAMPED = 3;            // tiles each way

} // namespace

void MinimapStampRect(float x, float z, int32_t sizeX, int32_t sizeZ, float rect[4])
{
    const float cx = x + MINIMAP_STAMP_OFFSET_X, cz = z + MINIMAP_STAMP_OFFSET_Z;
    // One tile counts as one world unit, so a 4 x 6 footprint at (0, 0) gives 143.5, 144.5,
    // 147.25, 148.75; edges may fall inside a texel.
    const float hx = (float)sizeX * 0.5f, hz = (float)sizeZ * 0.5f;
    rect[0] = (cx - hx) * MINIMAP_STAMP_SCALE;
    rect[1] = (cx + hx) * MINIMAP_STAMP_SCALE;
    rect[2] = (cz - hz) * MINIMAP_STAMP_SCALE;
    rect[3] = (cz + hz) * MINIMAP_STAMP_SCALE;
}

bool StampMinimapFootprint(float x, float z, int32_t sizeX, int32_t sizeZ)
{
    // Tested first, so a negative brush id never reaches the texture look-up below.
    if (!MinimapStampTarget || MinimapBrushId < 0 || sizeX < SMALLEST_STAMPED || sizeZ < SMALLEST_STAMPED) {
        return false;
    }
    float rect[4];
    MinimapStampRect(x, z, sizeX, sizeZ, rect);
    const qeFloat2 brush = GetTextureSize(MinimapBrushId);
    // The whole brush is the source, stretched to whatever size the footprint has.
    const TargetRect source = { 0.0f, brush.x, 0.0f, brush.y };
    const TargetRect destination = { rect[0], rect[1], rect[2], rect[3] };
    DrawIntoRenderTargetTexture(MinimapStampTarget, 0, BLEND_REPLACE, MinimapBrushId, source, destination, 0.0f, 0.0f,
                                0.0f, MINIMAP_STAMP_COLOUR);
    return true;
}

void PaintBuildingMinimap(CMVOrvaneProductionBuilding* building)
{
    // The building is read unchecked, so it must not be null.
    StampMinimapFootprint(building->Position.x, building->Position.z, building->FootprintX, building->FootprintZ);
}

void PaintFarmMinimap(CMVOrvaneFarm* farm)
{
    StampMinimapFootprint(farm->Position.x, farm->Position.z, farm->SizeX, farm->SizeZ);
}

void PaintOrchardMinimap(CMVOrvaneOrchard* orchard)
{
    StampMinimapFootprint(orchard->Position.x, orchard->Position.z, orchard->SizeX, orchard->SizeZ);
}

void PaintPenMinimap(CMVOrvaneAnimalPen* pen)
{
    StampMinimapFootprint(pen->Position.x, pen->Position.z, pen->SizeX, pen->SizeZ);
}
