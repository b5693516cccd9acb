#pragma once
// Tangents for imported geometry: per vertex a unit vector in the plane of its texture
// mapping (the direction of increasing u) and perpendicular to its normal. No handedness
// sign is kept. Failures and degenerate triangles are printed on the editor's error line
// and in the log.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

struct ObjSubset;

// A triangle whose texture-space area factor |r| is not above this is degenerate: it is
// reported and r is taken as this value (its vertices keep what their other faces give).
const float TANGENT_MIN_UV_AREA = 0.001f;

// Appends one tangent per vertex to the subset's tangent list. Needs normals and channel-0
// texture coordinates, as many of each as positions: false after an error message when
// they are not there, or when a face refers outside the vertex lists.
bool CreateMeshTangents(ObjSubset* subset);

// The same on plain parallel arrays (vertexCount of each; triangleCount triangles of three
// indices): writes vertexCount tangents. false, with an "Error!" line and nothing written,
// when an index lies outside the vertices.
bool GenerateTriangleTangents(const qeFloat3* positions, const qeFloat3* normals, const qeFloat2* texCoords,
                              uint32_t vertexCount, const int32_t* indices, uint32_t triangleCount,
                              qeFloat3* tangents);
