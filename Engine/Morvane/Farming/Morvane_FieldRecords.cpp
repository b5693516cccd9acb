#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneOrchard.h"
#include "QE_String.h"

AABB FieldBounds(const qeFloat3& corner0, const qeFloat3& corner1)
{
    qeFloat3 centre((corner0.x + corner1.x) * 0.5f, (corner0.y + corner1.y) * 0.5f, (corner0.z + corner1.z) * 0.5f);
    qeFloat3 half(std::fabs(corner1.x - corner0.x) * 0.5f, std::fabs(corner1.y - corner0.y) * 0.5f,
                  std::fabs(corner1.z - corner0.z) * 0.5f);
    return AABB(centre, half);
}

// The orchard's creator does the same with a placement: size, half diagonal, box and state.
template <typename Field>
static void PlaceField(Field* field, int32_t sizeX, int32_t sizeZ, const qeFloat3& corner0, const qeFloat3& corner1)
{
    field->SizeX = sizeX;
    field->SizeZ = sizeZ;
    field->HalfSize = FieldHalfSize(sizeX, sizeZ);
    field->Corner0 = corner0;
    field->Corner1 = corner1;
    field->Bounds = FieldBounds(corner0, corner1);
    field->FieldState = FIELD_STATE_CREATED;
}

void CMVOrvaneOrchard::SetPlacement(int32_t sizeX, int32_t sizeZ, const qeFloat3& corner0, const qeFloat3& corner1)
{
    PlaceField(this, sizeX, sizeZ, corner0, corner1);
}
