/*
 * Builds a field's bounding box, as centre and half extents, from two opposite corners.
 */
#include "Morvane_FieldRecords.h"
#include "QE_String.h"

AABB FieldBounds(const qeFloat3& corner0, const qeFloat3& corner1)
{
    qeFloat3 centre((corner0.x + corner1.x) * 0.5f, (corner0.y + corner1.y) * 0.5f, (corner0.z + corner1.z) * 0.5f);
    // The absolute value allows corners in either order: x of 10 and 4 gives centre 7, half 3.
    qeFloat3 half(std::fabs(corner1.x - corner0.x) * 0.5f, std::fabs(corner1.y - corner0.y) * 0.5f,
                  std::fabs(corner1.z - corner0.z) * 0.5f);
    return AABB(centre, half);
}
