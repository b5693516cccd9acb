// Tangents of imported subsets: the checks and their order, the per-triangle direction
// with its smallest texture-space factor, the removal of the normal's part, and vertices
// that no face uses.
#include "ShadewrightTangents.h"
#include "ShadewrightObjModel.h"
#include "EditorMessageLine.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds small meshes in memory, has CreateMeshTangents fill their tangent list, and compares the
// result with values worked out by hand. MakeSubset splits the Vertex records into the parallel
// lists of an ObjSubset, which the calling test then owns and deletes. ExpectTangent reads one
// computed entry back, while LogCapture and ErrorLineText show what was reported. The last test
// also calls GenerateTriangleTangents on plain arrays, where an untouched output buffer can be
// seen directly.
struct Vertex {
    qeFloat3 P;
    qeFloat3 N;
    qeFloat2 T;
};

// A subset with the vertices and triangles given; each list may be left out.
ObjSubset* MakeSubset(const std::vector<Vertex>& vertices, const std::vector<ObjFace>& faces, bool normals = true,
                      bool texCoords = true)
{
    // The caller owns the returned subset. Positions are filled for every vertex, so switching off
    // normals or texCoords leaves that list empty beside a full position list, which is the state
    // the failure tests need. Only texture set 0 is filled.
    ObjSubset* s = new ObjSubset();
    for (const Vertex& v : vertices) {
        s->Positions.AddValue(v.P);
        if (normals) {
            s->Normals.AddValue(v.N);
        }
        if (texCoords) {
            s->TexCoords[0].AddValue(v.T);
        }
    }
    for (const ObjFace& f : faces) {
        s->Faces.AddValue(f);
    }
    return s;
}

std::string ErrorLineText()
{
    // The line has to exist before its text is read through the global pointer.
    EnsureEditorErrorLine();
    std::string text;
    for (const wChar* c = EditorErrorLine->Text; *c; c++) {
        // The cast keeps only the low 8 bits of a character, which is enough for the plain ASCII
        // messages compared here.
        text += (char)*c;
    }
    return text;
}

void ExpectTangent(const ObjSubset& s, uint32_t i, float x, float y, float z)
{
    SCOPED_TRACE("vertex " + std::to_string(i));
    // Stops before the list is indexed out of range. A fatal assertion leaves only this helper, so
    // the calling test carries on with its next check.
    ASSERT_LT(i, s.Tangents.ElementNum());
    EXPECT_NEAR(x, s.Tangents[i]->x, 1e-5f);
    EXPECT_NEAR(y, s.Tangents[i]->y, 1e-5f);
    EXPECT_NEAR(z, s.Tangents[i]->z, 1e-5f);
}

// Normal of the xy plane. Triangles lying in that plane have directions at right angles to it, so
// removing the normal's part changes nothing for them.
const qeFloat3 UP(0, 0, 1);

} // namespace

// A flat quad in the xy plane, u growing along x: every tangent is (1, 0, 0).
TEST(Tangents, AFlatQuadWithUAlongXGivesTheXAxis)
{
    // Both triangles share corners 0 and 2, while corner 1 belongs to the first alone and corner 3
    // to the second alone. Each triangle gives (2, 0, 0), so the expected length of 1 also shows
    // that the sum is normalised.
    ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, UP, { 0, 0 } },
                                { { 2, 0, 0 }, UP, { 1, 0 } },
                                { { 2, 2, 0 }, UP, { 1, 1 } },
                                { { 0, 2, 0 }, UP, { 0, 1 } } },
                              { { { 0, 1, 2 } }, { { 0, 2, 3 } } });
    ASSERT_TRUE(CreateMeshTangents(s));
    ASSERT_EQ(4u, s->Tangents.ElementNum());
    for (uint32_t i = 0; i < 4; i++) {
        ExpectTangent(*s, i, 1, 0, 0);
    }
    delete s;
}

// One triangle per row: its corners' texture coordinates, its normal, and the tangent of
// every corner worked out by hand.
TEST(Tangents, TheDirectionOfIncreasingUWithTheNormalsPartRemoved)
{
    // With edges (2,0,0) and (0,3,0), the factor is r = du1 * dv2 - dv1 * du2 and the direction is
    // (edge1 * dv2 - edge2 * dv1) / r. In the second row r = 0 * 0 - 1 * 1 = -1, giving (0,-3,0) /
    // -1 = (0,3,0), hence +y. In the tilted row (1,0,0) loses 0.7071 times the normal, leaving
    // (0.5,0,-0.5), which normalises to (0.7071,0,-0.7071).
    struct Case {
        const char* Name;
        qeFloat3    N;
        qeFloat2    Ta, Tb, Tc;                 // at (0,0,0), (2,0,0), (0,3,0)
        qeFloat3    Expected;
    } cases[] = {
        { "u along x", UP, { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 0, 0 } },
        { "u along y, v along x: a negative factor", UP, { 0, 0 }, { 0, 1 }, { 1, 0 }, { 0, 1, 0 } },
        { "u falling along x", UP, { 1, 0 }, { 0, 0 }, { 1, 1 }, { -1, 0, 0 } },
        { "a tilted normal: the part along it taken away", { 0.70710678f, 0, 0.70710678f }, { 0, 0 }, { 1, 0 },
          { 0, 1 }, { 0.70710678f, 0, -0.70710678f } },
        { "the sum along the normal: zero", { 1, 0, 0 }, { 0, 0 }, { 1, 0 }, { 0, 1 }, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, c.N, c.Ta }, { { 2, 0, 0 }, c.N, c.Tb }, { { 0, 3, 0 }, c.N, c.Tc } },
                                  { { { 0, 1, 2 } } });
        ASSERT_TRUE(CreateMeshTangents(s));
        for (uint32_t i = 0; i < 3; i++) {
            ExpectTangent(*s, i, c.Expected.x, c.Expected.y, c.Expected.z);
        }
        delete s;
    }
}

// |r| must lie above 0.001: at it or below the triangle is reported by its 1-based number,
// computed with r = 0.001, and the subset still gets its tangents.
TEST(Tangents, TextureCoordinatesTooCloseAreReportedAndDoNotFail)
{
    // Corner c has v = 1 in the last two rows, so r equals corner b's u: 0.001 is reported, 0.002
    // is not. Dividing by so small a factor only lengthens the direction, and normalising brings
    // it back to (1,0,0). With equal coordinates both edge terms vanish, so the direction is zero
    // whatever r is.
    struct Case {
        const char* Name;
        qeFloat2    Tb, Tc;                    // corner a at (0, 0)
        bool        Reported;
        qeFloat3    Expected;
    } cases[] = {
        { "three equal coordinates: a zero direction", { 0, 0 }, { 0, 0 }, true, { 0, 0, 0 } },
        { "r exactly at the floor", { 0.001f, 0 }, { 0, 1 }, true, { 1, 0, 0 } },
        { "r just above it", { 0.002f, 0 }, { 0, 1 }, false, { 1, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The two triangles share no vertices, so whatever the first one yields cannot leak into
        // the tangents of the second.
        ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, UP, { 0, 0 } }, { { 1, 0, 0 }, UP, c.Tb }, { { 0, 1, 0 }, UP, c.Tc },
                                    { { 5, 0, 0 }, UP, { 0, 0 } }, { { 6, 0, 0 }, UP, { 1, 0 } },
                                    { { 5, 1, 0 }, UP, { 0, 1 } } },
                                  { { { 0, 1, 2 } }, { { 3, 4, 5 } } });
        EnsureEditorErrorLine();
        // Text left by an earlier case would otherwise satisfy the search of the error line below.
        EditorErrorLine->Clear();
        EditorErrorLine->Attached = 1;         // prints without the footer panel's label
        LogCapture log;
        ASSERT_TRUE(CreateMeshTangents(s));
        const std::string message
            = "Error creating tangent for triangle id: 1, texture coordinate values are too close to each other!";
        EXPECT_EQ(c.Reported, log.Contains(message));
        EXPECT_FALSE(log.Contains("triangle id: 2,")) << "the second triangle is sound";
        if (c.Reported) {
            // The error line shows the message with underscores in place of spaces, unlike the
            // log.
            EXPECT_NE(std::string::npos, ErrorLineText().find("Error_creating_tangent_for_triangle_id:_1,"));
        }
        for (uint32_t i = 0; i < 3; i++) {
            ExpectTangent(*s, i, c.Expected.x, c.Expected.y, c.Expected.z);
        }
        ExpectTangent(*s, 4, 1, 0, 0);
        delete s;
    }
}

TEST(Tangents, VerticesThatNoFaceUsesGetZero)
{
    // The fourth vertex has a valid normal and texture coordinate, so only the missing face
    // explains its zero tangent. It still gets an entry, which keeps tangent indices equal to
    // position indices.
    ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, UP, { 0, 0 } }, { { 1, 0, 0 }, UP, { 1, 0 } }, { { 0, 1, 0 }, UP, { 0, 1 } },
                                { { 9, 9, 0 }, UP, { 0.5f, 0.5f } } },
                              { { { 0, 1, 2 } } });
    ASSERT_TRUE(CreateMeshTangents(s));
    ASSERT_EQ(4u, s->Tangents.ElementNum());
    ExpectTangent(*s, 0, 1, 0, 0);
    ExpectTangent(*s, 3, 0, 0, 0);
    delete s;
}

// The checks run in order; the first that fails is the one reported, and nothing is added.
TEST(Tangents, MissingOrUnevenListsFailInTheirOrder)
{
    struct Case {
        const char* Name;
        bool        Normals, TexCoords;
        int         ExtraNormals, ExtraTexCoords;
        const char* Message;
    } cases[] = {
        { "no normals and no texture coordinates: the normals' message", false, false, 0, 0,
          "Error creating tangents for Mesh because Mesh has no normals!" },
        { "no texture coordinates", true, false, 0, 0,
          "Error creating tangents for Mesh because Mesh has no texture coords!" },
        { "a normal too many", true, true, 1, 0,
          "Error creating tangents for Mesh, number of normals is not equal to number of vertex positions!" },
        { "a texture coordinate too many", true, true, 0, 1,
          "Error creating tangents for Mesh, number of texture coordinates is not equal to number of vertex positions!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, UP, { 0, 0 } }, { { 1, 0, 0 }, UP, { 1, 0 } },
                                    { { 0, 1, 0 }, UP, { 0, 1 } } },
                                  { { { 0, 1, 2 } } }, c.Normals, c.TexCoords);
        // Added after the subset is built, so the list holds 4 entries against 3 positions and is
        // uneven rather than empty.
        for (int i = 0; i < c.ExtraNormals; i++) {
            s->Normals.AddValue(UP);
        }
        for (int i = 0; i < c.ExtraTexCoords; i++) {
            s->TexCoords[0].AddValue(qeFloat2(0, 0));
        }
        LogCapture log;
        EXPECT_FALSE(CreateMeshTangents(s));
        EXPECT_TRUE(log.Contains(c.Message));
        EXPECT_EQ(0u, s->Tangents.ElementNum());
        delete s;
    }
}

// A face that names a vertex outside the lists is refused before anything is summed.
TEST(Tangents, AFaceOutsideTheVerticesIsRefused)
{
    // The two values sit just outside the valid range 0..2, one at each end. The first triangle is
    // sound, so the number 2 in the message shows that triangles are counted from 1.
    for (int32_t bad : { 3, -1 }) {
        SCOPED_TRACE(bad);
        ObjSubset* s = MakeSubset({ { { 0, 0, 0 }, UP, { 0, 0 } }, { { 1, 0, 0 }, UP, { 1, 0 } },
                                    { { 0, 1, 0 }, UP, { 0, 1 } } },
                                  { { { 0, 1, 2 } }, { { 0, bad, 2 } } });
        LogCapture log;
        EXPECT_FALSE(CreateMeshTangents(s));
        EXPECT_TRUE(log.Contains("Error! Tangents: triangle 2 refers to vertex"));
        EXPECT_EQ(0u, s->Tangents.ElementNum());
        delete s;
    }
    const qeFloat3 p[3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    const qeFloat3 n[3] = { UP, UP, UP };
    const qeFloat2 t[3] = { { 0, 0 }, { 1, 0 }, { 0, 1 } };
    // No component of a unit or zero tangent can be 7, so a 7 that survives proves the refused
    // call left the buffer alone.
    qeFloat3 out[3] = { { 7, 7, 7 }, { 7, 7, 7 }, { 7, 7, 7 } };
    const int32_t sound[3] = { 0, 1, 2 };
    const int32_t beyond[3] = { 0, 1, 5 };
    EXPECT_FALSE(GenerateTriangleTangents(p, n, t, 3, beyond, 1, out));
    EXPECT_FLOAT_EQ(7.0f, out[0].x) << "nothing written";
    // The same buffer still holds the sevens. Getting exactly 1 and 0 shows that old contents are
    // replaced and not added to the sum.
    ASSERT_TRUE(GenerateTriangleTangents(p, n, t, 3, sound, 1, out));
    EXPECT_FLOAT_EQ(1.0f, out[0].x);
    EXPECT_FLOAT_EQ(0.0f, out[2].y);
}
