#pragma once
// The frame's render-order buckets: every drawable mesh of the device's mesh list sorted
// by its sort code into nine buckets, and the instances of the distance-sorted bucket
// (0x40) ordered by their distance from the eye. Rebuilt every frame; the cells are kept
// from frame to frame so that a frame allocates nothing once the lists have grown. The
// buckets are the render order's one set.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_RenderOrder.h"

#include <cstdint>

class StaticMeshList;

const int32_t SORT_STANDARD       = 0x1;
const int32_t SORT_LATE           = 0x20;
const int32_t SORT_DISTANCE       = 0x40;
const int32_t SORT_PBRTRANSPARENT = 0x200;
const int32_t SORT_NEAR_EFFECTS   = 0x800;
const int32_t SORT_VOLUMETRIC     = 0x1000;

void BuildRenderOrderLists(RenderOrderBuckets* buckets, StaticMeshList* meshes);
void CollectSortedInstances(RenderOrderBuckets* buckets, const qeFloat3& eye, float farDistance);
