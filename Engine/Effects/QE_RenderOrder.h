#pragma once
// The render order: which draw bucket each visible mesh of a frame falls into. Three
// draw classes (PBR transparency, volumetric effects, near effects) are bound to shaders
// by "Data\Shaders\RenderOrder.cfg"; a mesh drawn with a listed shader gets that class's
// sort flag. The frame's nine buckets recycle their cells from frame to frame.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

struct ShaderEntry;

const uint32_t MESHSORT_DEFAULT         = 1;
const uint32_t MESHSORT_SKY             = 2;
const uint32_t MESHSORT_PBRTRANSPARENT  = 512;
const uint32_t MESHSORT_NEAR_EFFECTS    = 2048;
const uint32_t MESHSORT_VOLUMETRIC      = 4096;
const int32_t  RENDER_ORDER_LINE_LENGTH = 2815;

class QE_Mesh;
struct MeshInstance;

// The frame's buckets, one per sort code, in the order the frame fills them.
const int32_t RENDER_BUCKET_COUNT = 9;
extern const int32_t RENDER_BUCKET_CODES[RENDER_BUCKET_COUNT];   // 0x1, 0x2, 0x40, 0x80, 0x10, 0x200, 0x800, 0x4000, 0x8000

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

RenderOrderBuckets* GetRenderOrderBuckets();   // the frame's one set of buckets

struct RenderOrderTable {
    CContainer<ShaderEntry> PbrTransparentShaders;   // pointers into the shader table, not owned
    CContainer<ShaderEntry> VolumetricShaders;
    CContainer<ShaderEntry> NearEffectShaders;

    RenderOrderTable();
    ~RenderOrderTable();
};

RenderOrderTable* GetRenderOrderTable();
bool LoadRenderOrder(const wChar* path = L"Data\\Shaders\\RenderOrder.cfg");
void ClearRenderOrderShaders();
// Empties the buckets for a new frame (their cells stay); the frame's one set by default.
void ClearRenderOrderLists(RenderOrderBuckets* buckets = GetRenderOrderBuckets());
// The class flags a mesh gets from the shaders it is drawn with (512, 4096, 2048 or 0).
uint32_t RenderOrderFlagsForShader(const ShaderEntry* shader);
