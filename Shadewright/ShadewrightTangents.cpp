// Tangents for imported geometry (see ShadewrightTangents.h).

#include "ShadewrightTangents.h"
#include "ShadewrightObjModel.h"
#include "EditorMessageLine.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace {

// Sends one fixed text to both the error line and the log. The error line is reached through a
// pointer, so EnsureEditorErrorLine has to run before Print. The text goes through "%s", which
// keeps a percent sign in it from being read as a format.
void ReportTangentError(const wChar* text)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(L"%s", text);
    LogMessage(L"%s", text);
}

// The direction of increasing u of one triangle, from its corners' positions and texture
// coordinates. A triangle whose texture coordinates lie too close together is reported by
// its 1-based number and computed with the smallest factor (its direction then comes out
// as a small multiple of the positions' edges, or zero when its coordinates are equal).
qeFloat3 TriangleUDirection(const qeFloat3& a, const qeFloat3& b, const qeFloat3& c, const qeFloat2& ta,
                            const qeFloat2& tb, const qeFloat2& tc, uint32_t triangle)
{
    const qeFloat3 e1 = b - a;
    const qeFloat3 e2 = c - a;
    const float du1 = tb.x - ta.x;
    const float dv1 = tb.y - ta.y;
    const float du2 = tc.x - ta.x;
    const float dv2 = tc.y - ta.y;
    // Twice the signed area of the triangle in texture space; it is negative where the mapping is
    // mirrored, which is why the test below takes the magnitude.
    float r = du1 * dv2 - du2 * dv1;
    // Written as a negated "greater than" so that a not-a-number area also counts as degenerate:
    // every comparison with it is false, and the negation makes that true.
    if (!(std::fabs(r) - TANGENT_MIN_UV_AREA > 0.0f)) {
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error creating tangent for triangle id: %d, texture coordinate values are too close "
                               L"to each other!",
                               (int)triangle + 1);
        LogMessage(L"Error creating tangent for triangle id: %d, texture coordinate values are too close to each other!",
                   (int)triangle + 1);
        r = TANGENT_MIN_UV_AREA;
    }
    // Solves the two edge equations for the change of position per unit of u. With edges (1,0,0)
    // and (0,1,0) and texture steps (0.5,0) and (0,0.5), r is 0.25 and the result is (2,0,0). The
    // length is kept, so in a vertex's sum a face with a tighter mapping weighs more.
    return (e1 * dv2 - e2 * dv1) / r;
}

// The sum of a vertex's face directions with its part along the normal taken away, made
// unit length: a zero remainder stays zero, an infinite one gives not-a-number components.
qeFloat3 OrthogonalTangent(const qeFloat3& n, const qeFloat3& sum)
{
    // The projection is right only for a unit normal. With n = (0,0,1) and sum = (3,0,4) the dot
    // product is 4, the remainder (3,0,0) and the tangent (1,0,0).
    return NormalizeFloat3(sum - n * DotFloat3(n, sum));
}

// The shared steps over any vertex and face storage: the index check, the sums, the
// per-vertex tangents.
template <class Position, class Normal, class TexCoord, class Corner, class Emit>
bool BuildTangents(Position position, Normal normal, TexCoord texCoord, uint32_t vertexCount, Corner corner,
                   uint32_t triangleCount, Emit emit)
{
    // All corners are checked before anything is summed or emitted, so a bad index leaves the
    // caller's output untouched. The sign is tested before the cast, since a negative index would
    // turn into a huge unsigned one.
    for (uint32_t f = 0; f < triangleCount; f++) {
        for (int k = 0; k < 3; k++) {
            const int32_t index = corner(f, k);
            if (index < 0 || (uint32_t)index >= vertexCount) {
                LogMessage(L"Error! Tangents: triangle %d refers to vertex %d of %d", (int)f + 1, (int)index,
                           (int)vertexCount);
                EnsureEditorErrorLine();
                EditorErrorLine->Print(L"Error! Tangents: triangle %d refers to vertex %d of %d", (int)f + 1,
                                       (int)index, (int)vertexCount);
                return false;
            }
        }
    }
    std::vector<qeFloat3> sums(vertexCount);
    for (uint32_t f = 0; f < triangleCount; f++) {
        const int32_t a = corner(f, 0);
        const int32_t b = corner(f, 1);
        const int32_t c = corner(f, 2);
        const qeFloat3 s = TriangleUDirection(position(a), position(b), position(c), texCoord(a), texCoord(b),
                                              texCoord(c), f);
        // Each face adds its direction to its three corners, so vertices shared between faces get
        // a smoothed tangent, while duplicated vertices at a seam stay separate.
        sums[(size_t)a] += s;
        sums[(size_t)b] += s;
        sums[(size_t)c] += s;
    }
    for (uint32_t i = 0; i < vertexCount; i++) {
        // Emits once per vertex in rising order; CreateMeshTangents relies on this when it appends
        // the results without looking at the index.
        emit(i, OrthogonalTangent(normal(i), sums[i]));
    }
    return true;
}

} // namespace

/*
================
CreateMeshTangents

The subset's lists must be parallel: normals and channel-0 texture coordinates, as many
as positions. The checks run in a fixed order, so a subset without normals reports that
even when it lacks texture coordinates too.
================
*/
bool CreateMeshTangents(ObjSubset* subset)
{
    if (!subset) {
        return false;
    }
    const uint32_t positions = subset->Positions.ElementNum();
    const uint32_t normals = subset->Normals.ElementNum();
    const uint32_t texCoords = subset->TexCoords[0].ElementNum();
    // The tests for empty lists come before the comparisons of counts, so a list that is absent
    // gets its own message and not the one about unequal numbers. A subset with no vertices at all
    // also ends here.
    if (normals == 0) {
        ReportTangentError(L"Error creating tangents for Mesh because Mesh has no normals!");
        return false;
    }
    if (texCoords == 0) {
        ReportTangentError(L"Error creating tangents for Mesh because Mesh has no texture coords!");
        return false;
    }
    if (normals != positions) {
        ReportTangentError(
            L"Error creating tangents for Mesh, number of normals is not equal to number of vertex positions!");
        return false;
    }
    if (texCoords != positions) {
        ReportTangentError(L"Error creating tangents for Mesh, number of texture coordinates is not equal to number of "
                           L"vertex positions!");
        return false;
    }
    // The results are gathered apart from the subset, so a failed build leaves its tangent list as
    // it was.
    std::vector<qeFloat3> made;
    made.reserve(positions);
    // The small functions adapt the subset's lists, whose elements are reached through pointers,
    // to the plain references BuildTangents works on.
    const bool built = BuildTangents([&](int32_t i) -> const qeFloat3& { return *subset->Positions[(uint32_t)i]; },
                                     [&](uint32_t i) -> const qeFloat3& { return *subset->Normals[i]; },
                                     [&](int32_t i) -> const qeFloat2& { return *subset->TexCoords[0][(uint32_t)i]; },
                                     positions,
                                     [&](uint32_t f, int k) { return subset->Faces[f]->Corners[k]; },
                                     subset->Faces.ElementNum(),
                                     [&](uint32_t, const qeFloat3& t) { made.push_back(t); });
    if (!built) {
        return false;
    }
    // Tangents already in the list stay in front, so entry i belongs to vertex i only when the
    // list was empty before the call.
    for (const qeFloat3& t : made) {
        subset->Tangents.AddValue(t);
    }
    return true;
}

// The array form of CreateMeshTangents, over the same BuildTangents. The index list may be null
// only when there are no triangles. The tangents go straight into the caller's array, which must
// hold vertexCount entries.
bool GenerateTriangleTangents(const qeFloat3* positions, const qeFloat3* normals, const qeFloat2* texCoords,
                              uint32_t vertexCount, const int32_t* indices, uint32_t triangleCount,
                              qeFloat3* tangents)
{
    if (!positions || !normals || !texCoords || !tangents || (triangleCount > 0 && !indices)) {
        LogMessage(L"Error! GenerateTriangleTangents: a list is missing");
        return false;
    }
    // The triangle number is widened to size_t before it is multiplied by 3, so the product cannot
    // wrap at 32 bits on a 64-bit build.
    return BuildTangents([&](int32_t i) -> const qeFloat3& { return positions[i]; },
                         [&](uint32_t i) -> const qeFloat3& { return normals[i]; },
                         [&](int32_t i) -> const qeFloat2& { return texCoords[i]; }, vertexCount,
                         [&](uint32_t f, int k) { return indices[(size_t)f * 3 + (size_t)k]; }, triangleCount,
                         [&](uint32_t i, const qeFloat3& t) { tangents[i] = t; });
}

// ---------------------------------------------------------------------------------
// The tangent rebuild and repair of a loaded mesh
// ---------------------------------------------------------------------------------

namespace {

void Store3(float (&f)[3], const qeFloat3& v)
{
    f[0] = v.x;
    f[1] = v.y;
    f[2] = v.z;
}

qeFloat3 Get3(const float (&f)[3])
{
    return qeFloat3(f[0], f[1], f[2]);
}

// Works on its own copy of t and flips signs only, so the length stays as it was. mirror[0] picks
// the sign to force and mirror[1] to mirror[3] pick the axes: with {1,1,0,0} the tangent
// (-0.6,0.8,0) becomes (0.6,0.8,0), and with {0,1,0,0} that result would turn back to
// (-0.6,0.8,0).
qeFloat3 MirrorSigns(qeFloat3 t, const uint8_t mirror[4])
{
    float* parts[3] = { &t.x, &t.y, &t.z };
    for (int i = 0; i < 3; i++) {
        if (mirror[1 + i] && (mirror[0] ? *parts[i] < 0.0f : *parts[i] >= 0.0f)) {
            *parts[i] = -*parts[i];
        }
    }
    return t;
}

// The counterpart of BuildTangents for a loaded mesh, for vertex types that have Position, Normal,
// Tangent and TexCoord0. It writes into the vertices themselves, so the index check must pass
// completely before the first tangent is stored.
template <class V>
bool RecalculateListTangents(V* vertices, uint32_t vertexCount, const uint32_t* indices, uint32_t indexCount,
                             const uint8_t mirror[4], const wChar* name)
{
    // One or two indices left over at the end are ignored: 8 indices make 2 triangles, and only
    // the first 6 are checked and used.
    const uint32_t triangles = indexCount / 3;
    for (uint32_t i = 0; i < triangles * 3; i++) {
        if (indices[i] >= vertexCount) {
            LogMessage(L"Error! RecalculateTangents <%s>: index %u refers to vertex %u of %u", name, i, indices[i],
                       vertexCount);
            return false;
        }
    }
    std::vector<qeFloat3> sums(vertexCount);
    for (uint32_t f = 0; f < triangles; f++) {
        const uint32_t a = indices[f * 3], b = indices[f * 3 + 1], c = indices[f * 3 + 2];
        const qeFloat3 e1 = Get3(vertices[b].Position) - Get3(vertices[a].Position);
        const qeFloat3 e2 = Get3(vertices[c].Position) - Get3(vertices[a].Position);
        const float du1 = vertices[b].TexCoord0[0] - vertices[a].TexCoord0[0];
        const float dv1 = vertices[b].TexCoord0[1] - vertices[a].TexCoord0[1];
        const float du2 = vertices[c].TexCoord0[0] - vertices[a].TexCoord0[0];
        const float dv2 = vertices[c].TexCoord0[1] - vertices[a].TexCoord0[1];
        float det = du1 * dv2 - du2 * dv1;
        // This limit is far lower than the import's, and nothing is reported. Texture edges of
        // 0.01 by 0.01 give a determinant of 0.0001, which is used as it is here, while
        // TriangleUDirection would report it.
        if (std::fabs(det) <= TANGENT_MESH_MIN_DETERMINANT) {
            det = TANGENT_MESH_UV_REPLACEMENT;
        }
        const qeFloat3 t = (e1 * dv2 - e2 * dv1) / det;
        sums[a] += t;
        sums[b] += t;
        sums[c] += t;
    }
    for (uint32_t i = 0; i < vertexCount; i++) {
        const qeFloat3 n = Get3(vertices[i].Normal);
        // The signs are forced last, on the finished unit vector; done earlier, the projection
        // along the normal could change them again.
        Store3(vertices[i].Tangent, MirrorSigns(SafeNormalizeFloat3(sums[i] - n * DotFloat3(n, sums[i])), mirror));
    }
    return true;
}

// Sends the changed vertices to the render device under the render lock. A failure is only logged:
// the vertices in memory keep their new tangents and the callers still report success.
void ReuploadMeshVertices(QE_Mesh* mesh)
{
    RENDER_LOCK();
    const int32_t failed = mesh->MeshVertexBuffer.ReuploadVertices();
    RENDER_UNLOCK();
    if (failed) {
        LogMessage(L"Error! Tangents <%s>: the vertex data could not be uploaded again", mesh->FileName);
    }
}

// A not-a-number length fails both comparisons and an infinite one fails the upper bound, so such
// tangents count as unusable too.
bool Usable(const qeFloat3& t)
{
    const float length = std::sqrt(DotFloat3(t, t));
    return length >= TANGENT_USABLE_MIN_LENGTH && length <= TANGENT_USABLE_MAX_LENGTH;
}

// Reads the vertices in plain order and ignores the index list, so it fits only meshes whose
// vertices are stored as separate triangles. One or two vertices left over at the end are not
// touched.
int32_t RepairListTangents(VertexXYZNTUV* v, uint32_t vertexCount)
{
    int32_t repaired = 0;
    for (uint32_t first = 0; first + 3 <= vertexCount; first += 3) {
        VertexXYZNTUV* tri = v + first;
        bool backward = false;
        for (int k = 0; k < 3; k++) {
            const qeFloat3 t = Get3(tri[k].Tangent);
            if (Usable(t)) {
                // The first usable tangent settles the direction for the whole triangle, before
                // any repair, so repaired tangents have no say in it. With no usable tangent
                // "backward" stays false.
                backward = DotFloat3(t, Get3(tri[(k + 1) % 3].Position) - Get3(tri[k].Position)) < 0.0f;
                break;
            }
        }
        for (int k = 0; k < 3; k++) {
            if (Usable(Get3(tri[k].Tangent))) {
                continue;
            }
            // Example: corners (0,0,0), (1,0,0), (0,1,0), with the tangent (-1,0,0) at corner 0
            // and none at corner 1. The dot product with the edge to corner 1 is -1, so the
            // triangle is backward; corner 1 takes (1 + 2) % 3 = 0 and gets (-1,0,0), in line with
            // its neighbour.
            const int other = backward ? (k + 2) % 3 : (k + 1) % 3;
            const qeFloat3 edge = SafeNormalizeFloat3(Get3(tri[other].Position) - Get3(tri[k].Position));
            const qeFloat3 n = Get3(tri[k].Normal);
            Store3(tri[k].Tangent, SafeNormalizeFloat3(edge - n * DotFloat3(n, edge)));
            repaired++;
        }
    }
    return repaired;
}

} // namespace

bool RecalculateTangents(QE_Mesh* mesh, const uint8_t mirrorOptions[4])
{
    if (!mesh || !mirrorOptions) {
        return false;
    }
    CVertexBuffer& buffer = mesh->MeshVertexBuffer;
    const int32_t type = buffer.VertexType;
    if (type != VD_XYZNTUV && type != VD_XYZNTUVSKINN) {
        LogMessage(L"Error! RecalculateTangents <%s>: vertex type %d has no tangents", mesh->FileName, (int)type);
        return false;
    }
    // The smaller of the stated count and the array's real size is used, and negative values
    // become 0 before the unsigned cast, so the loops stay inside the array. The vertex count
    // below is bounded the same way.
    const uint32_t indexCount = buffer.IndexCount < 0 ? 0u : std::min((uint32_t)buffer.IndexCount, (uint32_t)std::max(buffer.Indices.Size, 0));
    bool done = false;
    // "done" stays false unless the visitor runs with one of the two vertex types, so a mesh
    // without a vertex list gives false and is not uploaded.
    VisitVertexList(type, buffer.ListIndex, [&](auto& list) {
        using V = std::remove_reference_t<decltype(list.Vertices.Data[0])>;
        // A compile-time test: the call must not be compiled for vertex types that lack the
        // tangent members.
        if constexpr (std::is_same_v<V, VertexXYZNTUV> || std::is_same_v<V, VertexXYZNTUVSKINN>) {
            const uint32_t count = std::min((uint32_t)std::max(buffer.VertexCount, 0), (uint32_t)std::max(list.Vertices.Size, 0));
            done = RecalculateListTangents(list.Vertices.Data, count, buffer.Indices.Data, indexCount, mirrorOptions,
                                           mesh->FileName);
        }
    });
    if (done) {
        ReuploadMeshVertices(mesh);
    }
    return done;
}

// A null mesh also gives -1, without a log line. Skinned meshes are refused, although
// RecalculateTangents takes them. The upload happens even when nothing had to be repaired.
int32_t RepairDegenerateTangents(QE_Mesh* mesh)
{
    if (!mesh) {
        return -1;
    }
    CVertexBuffer& buffer = mesh->MeshVertexBuffer;
    if (buffer.VertexType != VD_XYZNTUV) {
        LogMessage(L"Error! RepairDegenerateTangents <%s>: vertex type %d is not XYZNTUV", mesh->FileName,
                   (int)buffer.VertexType);
        return -1;
    }
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(buffer.ListIndex);
    if (!list) {
        LogMessage(L"Error! RepairDegenerateTangents <%s>: the mesh has no vertices", mesh->FileName);
        return -1;
    }
    const uint32_t count = std::min((uint32_t)std::max(buffer.VertexCount, 0), (uint32_t)std::max(list->Vertices.Size, 0));
    const int32_t repaired = RepairListTangents(list->Vertices.Data, count);
    ReuploadMeshVertices(mesh);
    return repaired;
}
