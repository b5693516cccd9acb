#pragma once
// Beams: textured strips drawn from two vertex buffers (additive and refracting) with two
// shaders and one atlas whose rectangles, the beam types, come from a base table. The
// beam effects fill the first buffer of a group each frame; DrawBeamVertexBuffer draws the
// additive group, then the refracting one.

#include <cstdint>

class CVertexBuffer;

const int32_t BEAM_GROUP_ADDITIVE   = 0;
const int32_t BEAM_GROUP_REFRACTING = 1;
const int32_t BEAM_GROUP_COUNT      = 2;
const int32_t BEAM_BUFFERS_PER_GROUP = 2;
const int32_t BEAM_TYPE_TABLE        = 2;
const int32_t BEAM_CONSTANTS_SIZE    = 608;

struct BeamType {
    float Left, Top, Right, Bottom;            // texture coordinates in the beam atlas
};

int32_t        InitBeamSystem();
int32_t        ReleaseBeamSystem();
CVertexBuffer* GetBeamVertexBuffer(int32_t group, int32_t index);   // null outside the groups
BeamType*      GetBeamType(int32_t index);                          // null outside the list (logged)
int32_t        GetBeamTypeCount();
void           ResetBeamVertexBuffers();
// The buffer a beam of the blend sort goes to, numbered as the particle buckets are: the
// refraction sort to the refracting group, every other sort to the additive group (beams
// have no normal-blend bucket of their own).
CVertexBuffer* GetBeamBlendBucket(int32_t blendSort);
int32_t        GetBeamTextureId();
void           DrawBeamVertexBuffer();
