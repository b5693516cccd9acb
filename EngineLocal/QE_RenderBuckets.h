#pragma once
// The frame's render order: every drawable mesh of the device's mesh list sorted by its
// sort code into the render-order table's nine draw buckets, and the instances of the
// distance-sorted bucket (0x40) ordered by their distance from the eye. Rebuilt every
// frame; the slots are kept from frame to frame so that a frame allocates nothing once
// the lists have grown.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_RenderOrder.h"

#include <cstdint>

class QE_Mesh;
class StaticMeshList;
struct MeshInstance;

const int32_t SORT_STANDARD       = 0x1;
const int32_t SORT_LATE           = 0x20;
const int32_t SORT_DISTANCE       = 0x40;
const int32_t SORT_PBRTRANSPARENT = 0x200;
const int32_t SORT_NEAR_EFFECTS   = 0x800;
const int32_t SORT_VOLUMETRIC     = 0x1000;

struct SortedInstance {
    float         Key;                         // distance + sort bias x 0.01
    QE_Mesh*      Mesh;
    MeshInstance* Instance;
};

// The draw buckets are the render-order table's; the frame adds the sorted instances.
struct RenderOrderBuckets {
    CContainer<SortedInstance>  Sorted;        // instances of bucket 0x40, nearest first
    int32_t                     SortedUsed = 0;

    RenderOrderBuckets() : Sorted(256, 256) {}
    DrawBucket* Bucket(int32_t code);          // null for a code without a bucket
    void        Clear();                       // the table's buckets and the sorted list emptied; the slots stay
};

RenderOrderBuckets* GetRenderOrderBuckets();   // the frame's one instance
void BuildRenderOrderLists(RenderOrderBuckets* buckets, StaticMeshList* meshes);
void CollectSortedInstances(RenderOrderBuckets* buckets, const qeFloat3& eye, float farDistance);
