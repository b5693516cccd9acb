#pragma once
// The frame's render-order buckets: every drawable mesh of the device's mesh list sorted
// by its sort code into nine buckets, and the instances of the distance-sorted bucket
// (0x40) ordered by their distance from the eye. Rebuilt every frame; the cells are kept
// from frame to frame so that a frame allocates nothing once the lists have grown.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Mesh;
class StaticMeshList;
struct MeshInstance;

const int32_t RENDER_BUCKET_COUNT = 9;
extern const int32_t RENDER_BUCKET_CODES[RENDER_BUCKET_COUNT];   // 0x1, 0x2, 0x40, 0x80, 0x10, 0x200, 0x800, 0x4000, 0x8000

const int32_t SORT_STANDARD       = 0x1;
const int32_t SORT_LATE           = 0x20;
const int32_t SORT_DISTANCE       = 0x40;
const int32_t SORT_PBRTRANSPARENT = 0x200;
const int32_t SORT_NEAR_EFFECTS   = 0x800;
const int32_t SORT_VOLUMETRIC     = 0x1000;

struct RenderOrderCell {
    QE_Mesh* Mesh;
};

struct RenderOrderBucket {
    CContainer<RenderOrderCell> Cells;         // grows by its step; cells survive frames
    int32_t Used = 0;                          // cells filled this frame
    int32_t VisibleInstances = 0;

    RenderOrderBucket() : Cells(64, 64) {}
    void     Add(QE_Mesh* mesh);               // null is ignored
    QE_Mesh* Get(int32_t i) const { return Cells[(uint32_t)i]->Mesh; }
};

struct SortedInstance {
    float         Key;                         // distance + sort bias x 0.01
    QE_Mesh*      Mesh;
    MeshInstance* Instance;
};

struct RenderOrderBuckets {
    RenderOrderBucket           Buckets[RENDER_BUCKET_COUNT];
    CContainer<SortedInstance>  Sorted;        // instances of bucket 0x40, nearest first
    int32_t                     SortedUsed = 0;

    RenderOrderBuckets() : Sorted(256, 256) {}
    RenderOrderBucket* Bucket(int32_t code);   // null for a code without a bucket
    void               Clear();                // used counts to 0; the cells stay
};

RenderOrderBuckets* GetRenderOrderBuckets();   // the frame's one instance
void BuildRenderOrderLists(RenderOrderBuckets* buckets, StaticMeshList* meshes);
void CollectSortedInstances(RenderOrderBuckets* buckets, const qeFloat3& eye, float farDistance);
