// Tangents for imported geometry (see ShadewrightTangents.h).

#include "ShadewrightTangents.h"
#include "ShadewrightObjModel.h"
#include "EditorMessageLine.h"
#include "QE_Log.h"

#include <cmath>
#include <vector>

namespace {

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
    float r = du1 * dv2 - du2 * dv1;
    if (!(std::fabs(r) - TANGENT_MIN_UV_AREA > 0.0f)) {
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error creating tangent for triangle id: %d, texture coordinate values are too close "
                               L"to each other!",
                               (int)triangle + 1);
        LogMessage(L"Error creating tangent for triangle id: %d, texture coordinate values are too close to each other!",
                   (int)triangle + 1);
        r = TANGENT_MIN_UV_AREA;
    }
    return (e1 * dv2 - e2 * dv1) / r;
}

// The sum of a vertex's face directions with its part along the normal taken away, made
// unit length; a zero remainder stays zero.
qeFloat3 OrthogonalTangent(const qeFloat3& n, const qeFloat3& sum)
{
    const qeFloat3 t = sum - n * DotFloat3(n, sum);
    const float lengthSquared = DotFloat3(t, t);
    if (lengthSquared == 0.0f) {
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    return t * (1.0f / std::sqrt(lengthSquared));
}

// The shared steps over any vertex and face storage: the index check, the sums, the
// per-vertex tangents.
template <class Position, class Normal, class TexCoord, class Corner, class Emit>
bool BuildTangents(Position position, Normal normal, TexCoord texCoord, uint32_t vertexCount, Corner corner,
                   uint32_t triangleCount, Emit emit)
{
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
        sums[(size_t)a] += s;
        sums[(size_t)b] += s;
        sums[(size_t)c] += s;
    }
    for (uint32_t i = 0; i < vertexCount; i++) {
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
    std::vector<qeFloat3> made;
    made.reserve(positions);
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
    for (const qeFloat3& t : made) {
        subset->Tangents.AddValue(t);
    }
    return true;
}

bool GenerateTriangleTangents(const qeFloat3* positions, const qeFloat3* normals, const qeFloat2* texCoords,
                              uint32_t vertexCount, const int32_t* indices, uint32_t triangleCount,
                              qeFloat3* tangents)
{
    if (!positions || !normals || !texCoords || !tangents || (triangleCount > 0 && !indices)) {
        LogMessage(L"Error! GenerateTriangleTangents: a list is missing");
        return false;
    }
    return BuildTangents([&](int32_t i) -> const qeFloat3& { return positions[i]; },
                         [&](uint32_t i) -> const qeFloat3& { return normals[i]; },
                         [&](int32_t i) -> const qeFloat2& { return texCoords[i]; }, vertexCount,
                         [&](uint32_t f, int k) { return indices[(size_t)f * 3 + (size_t)k]; }, triangleCount,
                         [&](uint32_t i, const qeFloat3& t) { tangents[i] = t; });
}
