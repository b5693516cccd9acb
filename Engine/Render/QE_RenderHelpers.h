#pragma once
// Small routines of the renderer: the per-task body of the multi-threaded ray pick over
// the terrain grid mesh, the quad appender of dynamic vertex lists and the per-instance
// material overrides.

#include "QE_Math.h"
#include "QE_VertexList.h"

#include <cstdint>

// The slice of the grid's index range that one pick task tests. Several tasks split the
// range; the caller keeps the nearest of their results.
struct PickGridTask {
    qeFloat3             FirstPoint;           // segment start
    qeFloat3             SecondPoint;          // segment end: hits are ranked by distance to it
    const VertexXYZNTUV* Vertices;             // the grid's vertices (position first)
    int32_t              EndIndex;             // one past the last index to test
    const int32_t*       Indices;              // the grid's index list
    int32_t              StartIndex;
};

const qeFloat3 PICK_GRID_NO_HIT = qeFloat3(0.0f, -1.0f, 0.0f);

// The hit nearest to the second point, or PICK_GRID_NO_HIT.
qeFloat3 PickGridChunk(const PickGridTask& task);

class CVertexBuffer;

// Appends one quad of four coloured, textured vertices to a dynamic vertex buffer: the
// vertices in order and the indices a, a+1, a+2, a+2, a+1, a+3 after its a vertices.
void AddQuadToVertexList(const VertexXYZRGBAUV quad[4], CVertexBuffer* owner);

// The PBR constants of one material as the shaders read them (g_pCBMaterialPBR, 64 bytes).
struct CBMaterialPBR {
    int32_t Reserved0;
    float   pbrSpecularLevel;
    float   pbrGlossiness;
    float   pbrGlossMapPower;
    float   pbrGlossMapOffset;
    float   pbrDiffuseReflect;
    float   pbrNormalScale;
    float   Reserved28;
    float   AlphaTestTreshold;
    float   LMMultiplier;
    float   LMBrightness;
    float   AutomaticAO;
    float   TextureAO;
    float   Reserved52[3];

    CBMaterialPBR();
};
static_assert(sizeof(CBMaterialPBR) == 64, "the shaders read 64 bytes");

// Per-instance material values that replace the material's own when their flag is set,
// so that one instance can draw with other values and another shader.
enum MaterialOverrideValue {
    MOV_AlphaTestTreshold,
    MOV_pbrGlossMapOffset,
    MOV_pbrGlossMapPower,
    MOV_pbrGlossiness,
    MOV_pbrDiffuseReflect,
    MOV_pbrSpecularLevel,
    MOV_pbrNormalScale,
    MOV_LMMultiplier,
    MOV_Count
};

struct MeshMaterialOverride {
    uint8_t Enabled;
    int32_t ShaderId;                          // shader list number; -1 none
    float   Values[MOV_Count];                 // in MaterialOverrideValue order
    float   Color[4];                          // used instead of the material colour
    uint8_t Reserved;
    uint8_t Flags[MOV_Count];                  // a value replaces the material's only when set
    uint8_t FlagsTail;                         // set with the flags when a copy takes the values
};

void ResetMeshMaterialOverride(MeshMaterialOverride* record);
// Copies every flagged value over the same-named field of the constants; the rest stay.
void ApplyDrawOverrides(const MeshMaterialOverride* record, CBMaterialPBR* constants);
