#pragma once
// 3-D billboards: camera-facing sprites of a billboard kind (rows of base table 16) in
// the world, optionally following an object.

#include "QE_Math.h"

#include <cstdint>

class QEActor;

// Creates a billboard from the "3dbillboard" operands; parent (or null) is the object it follows.
void CreateBillboard3D(const qeFloat3& position, int32_t valueA, int32_t kind, const qeFloat3& vectorA, const qeFloat3& vectorB,
                       const qeFloat3& vectorC, const qeFloat4& colour, const qeFloat3& vectorD, const qeFloat3& vectorE, bool on,
                       int32_t valueB, const qeFloat3& vectorF, const qeFloat3& vectorG, void* parent);
