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

class QE_Mesh;

// A texture-coordinate determinant whose magnitude is not above this is taken as
// TANGENT_MESH_UV_REPLACEMENT when a loaded mesh's tangents are rebuilt.
const float TANGENT_MESH_MIN_DETERMINANT  = 1e-6f;
const float TANGENT_MESH_UV_REPLACEMENT   = 0.001f;
// A tangent outside these lengths is unusable and gets rebuilt by the repair.
const float TANGENT_USABLE_MIN_LENGTH     = 0.001f;
const float TANGENT_USABLE_MAX_LENGTH     = 10000.0f;

// The tools panel's tangent rebuild of a loaded mesh (vertex types XYZNTUV and
// XYZNTUVSKINN only): per indexed triangle a direction from the positions and texture
// coordinates summed into its three vertices, each vertex's sum made perpendicular to its
// normal and unit length, then its components given the signs of the mirror options
// (mirror direction, mirror tangent x, y, z: for each axis whose tangent flag is on, a
// negative component is negated with the direction on, a zero or positive one with it
// off); the vertex data is then uploaded again. false, with an "Error!" line and nothing
// changed, for another vertex type or an index outside the vertices.
bool RecalculateTangents(QE_Mesh* mesh, const uint8_t mirrorOptions[4]);

// The tools panel's repair of unusable tangents of an XYZNTUV mesh, its vertices taken
// three by three as triangles: a vertex whose tangent is shorter than 0.001 or longer than
// 10000 gets the unit edge from it to the next vertex of its triangle (to the previous
// one when the triangle's first usable tangent points away from the vertex after it),
// made perpendicular to its normal and unit length; the vertex data is then uploaded
// again. The positions and the triangles are not changed. Answers the number of vertices
// repaired, -1 after an "Error!" line for another vertex type.
int32_t RepairDegenerateTangents(QE_Mesh* mesh);
