#pragma once
// The render order: which draw bucket each visible mesh of a frame falls into. Three
// draw classes (PBR transparency, volumetric effects, near effects) are bound to shaders
// by "Data\Shaders\RenderOrder.cfg"; a mesh drawn with a listed shader gets that class's
// sort flag. The nine buckets recycle their slots from frame to frame.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

struct ShaderEntry;

const uint32_t MESHSORT_DEFAULT         = 1;
const uint32_t MESHSORT_SKY             = 2;
const uint32_t MESHSORT_PBRTRANSPARENT  = 512;
const uint32_t MESHSORT_NEAR_EFFECTS    = 2048;
const uint32_t MESHSORT_VOLUMETRIC      = 4096;
const int32_t  DRAW_BUCKET_COUNT        = 9;
const int32_t  RENDER_ORDER_LINE_LENGTH = 2815;

// The sort-flag bits that have a bucket, in bucket order.
extern const uint32_t DRAW_BUCKET_FLAGS[DRAW_BUCKET_COUNT];

// What a bucket needs of a mesh: its sort flags and how many of its instances show.
struct RenderOrderMesh {
    uint32_t SortFlags;
    int32_t  VisibleInstances;
};

struct DrawBucketSlot {
    RenderOrderMesh* Mesh;
};

struct DrawBucket {
    CContainer<DrawBucketSlot> Slots;
    int32_t Used;                              // slots in use this frame
    int32_t VisibleInstances;

    DrawBucket() : Slots(150, 150), Used(0), VisibleInstances(0) {}
    void Add(RenderOrderMesh* mesh);           // null is ignored
    void Clear();                              // keeps the slots, empties them
};

struct RenderOrderTable {
    CContainer<ShaderEntry> PbrTransparentShaders;   // pointers into the shader table, not owned
    CContainer<ShaderEntry> VolumetricShaders;
    CContainer<ShaderEntry> NearEffectShaders;
    DrawBucket              Buckets[DRAW_BUCKET_COUNT];

    RenderOrderTable();
    ~RenderOrderTable();
};

RenderOrderTable* GetRenderOrderTable();
bool LoadRenderOrder(const wChar* path = L"Data\\Shaders\\RenderOrder.cfg");
void ClearRenderOrderShaders();
void ClearRenderOrderLists();
// The class flags a mesh gets from the shaders it is drawn with (512, 4096, 2048 or 0).
uint32_t RenderOrderFlagsForShader(const ShaderEntry* shader);
// Adds a mesh to every bucket its flags select (no flag at all: the default bucket;
// exactly 16384 or 32768: only that bucket).
void AddMeshToDrawBuckets(RenderOrderMesh* mesh);
