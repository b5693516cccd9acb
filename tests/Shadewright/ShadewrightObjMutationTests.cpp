// OBJ files in the mutation harness. Readers: ImportObjModel (mirror only, as the folder
// conversion reads; with tangents, as the new model reads), and the writer ExportMeshToObj
// read back by the reader.
//   An import is refused, with its "Error!" line (a tangent failure's own "Error creating
//   tangents" line with tangents), and gives no model; a model read is valid when every
//   subset's lists are parallel, its faces lie inside its vertices, and (with tangents)
//   every vertex has one.
//   The writer takes every model read: the first subset written as an OBJ file is read
//   back as one subset with as many triangles and the same corners (to the six decimals
//   the writer prints).
#include "ShadewrightObjModel.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const char* const SEED =
    "# two objects\r\no box\r\nv -1 -1 -1\r\nv 1 -1 -1\r\nv 1 1 -1\r\nv -1 1 -1\r\nvt 0 0\r\nvt 1 0\r\nvt 1 1\r\n"
    "vt 0 1\r\nvn 0 0 -1\r\ng front\r\nusemtl stone\r\ns 1\r\nf 1/1/1 4/4/1 3/3/1\r\nf 1/1/1 3/3/1 2/2/1\r\n"
    "o side\r\nv 2 0 0\r\nv 3 0 0\r\nv 2 1 0\r\nv 3 1 0\r\nvt 0 0\r\nvt 1 0\r\nvt 0 1\r\nvt 1 1\r\nvn 0 0 1\r\n"
    "f 5/5/2 6/6/2 7/7/2 8/8/2\r\n";

ObjModel* Read = nullptr;

void Reset()
{
    FreeObjModel(Read);
    Read = nullptr;
}

::testing::AssertionResult Sound(const ObjModel& model, bool tangents)
{
    for (uint32_t s = 0; s < model.Subsets.ElementNum(); s++) {
        const ObjSubset& subset = *model.Subsets[s];
        const uint32_t n = subset.VertexCount();
        const uint32_t normals = subset.Normals.ElementNum(), uvs = subset.TexCoords[0].ElementNum();
        if ((normals && normals != n) || (uvs && uvs != n)) {
            return ::testing::AssertionFailure() << "subset " << s << ": " << n << " positions, " << normals
                                                 << " normals, " << uvs << " texture coordinates";
        }
        if (n != 3 * subset.Faces.ElementNum()) {
            return ::testing::AssertionFailure() << "subset " << s << ": " << n << " vertices for "
                                                 << subset.Faces.ElementNum() << " faces";
        }
        for (uint32_t f = 0; f < subset.Faces.ElementNum(); f++) {
            for (int32_t corner : subset.Faces[f]->Corners) {
                if (corner < 0 || (uint32_t)corner >= n) {
                    return ::testing::AssertionFailure() << "subset " << s << " face " << f << ": corner " << corner;
                }
            }
        }
        if (tangents && subset.Tangents.ElementNum() != n) {
            return ::testing::AssertionFailure() << "subset " << s << ": " << subset.Tangents.ElementNum()
                                                 << " tangents for " << n << " vertices";
        }
    }
    return ::testing::AssertionSuccess();
}

MutationReader ImportRow(const char* name, uint32_t options)
{
    MutationReader reader;
    reader.Name = name;
    reader.Seed = [] { return std::string(SEED); };
    reader.Reset = Reset;
    reader.Read = [options](const std::string& bytes) {
        WriteFileBytes(L"Mutated.obj", bytes);
        Read = ImportObjModel(L"Mutated.obj", options);
        return Read != nullptr;
    };
    reader.State = [] { return std::string(Read ? "a model" : "none"); };
    reader.Valid = [options](const std::string&) {
        return Sound(*Read, (options & OBJ_IMPORT_TANGENTS) != 0);
    };
    reader.Finish = Reset;
    return reader;
}

bool Near(float a, float b)
{
    return std::fabs(a - b) <= 1e-5f + 1e-6f * std::fabs(a);
}

// The first subset as the writer's record: its vertices and faces as they are.
void RecordOf(const ObjSubset& s, ObjExportMesh* r)
{
    r->Clear();
    const uint32_t n = s.VertexCount();
    r->Positions = new float[(size_t)n * 3 + 1];
    r->PositionCount = (int32_t)n;
    for (uint32_t i = 0; i < n; i++) {
        r->Positions[i * 3] = s.Positions[i]->x;
        r->Positions[i * 3 + 1] = s.Positions[i]->y;
        r->Positions[i * 3 + 2] = s.Positions[i]->z;
    }
    if (s.Normals.ElementNum() == n && n > 0) {
        r->Normals = new float[(size_t)n * 3];
        r->NormalCount = (int32_t)n;
        for (uint32_t i = 0; i < n; i++) {
            r->Normals[i * 3] = s.Normals[i]->x;
            r->Normals[i * 3 + 1] = s.Normals[i]->y;
            r->Normals[i * 3 + 2] = s.Normals[i]->z;
        }
    }
    r->Triangles = new uint32_t[(size_t)s.Faces.ElementNum() * 3 + 1];
    r->TriangleCount = (int32_t)s.Faces.ElementNum();
    for (uint32_t f = 0; f < s.Faces.ElementNum(); f++) {
        for (int k = 0; k < 3; k++) {
            r->Triangles[f * 3 + (uint32_t)k] = (uint32_t)s.Faces[f]->Corners[k];
        }
    }
}

} // namespace

TEST(ObjMutation, TheImportRefusesOrReadsASoundModel)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ObjMutation");
    RunMutationReader(ImportRow("ImportObjModel (mirror)", OBJ_IMPORT_MIRROR_Z));
}

TEST(ObjMutation, TheNewModelImportRefusesOrReadsASoundModelWithTangents)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ObjTangentMutation");
    MutationReader reader = ImportRow("ImportObjModel (tangents and mirror)", OBJ_IMPORT_NEW_MODEL);
    reader.Line = "Error";                     // "Error!" lines and the tangents' "Error creating" lines
    RunMutationReader(reader);
}

TEST(ObjMutation, TheWritersFileOfEveryModelReadIsReadBack)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ObjWriterMutation");
    MutationReader writer = ImportRow("ExportMeshToObj", OBJ_IMPORT_MIRROR_Z);
    writer.Valid = [](const std::string&) -> ::testing::AssertionResult {
        const ObjSubset& first = *Read->Subsets[0];
        ObjExportMesh record;
        RecordOf(first, &record);
        if (!ExportMeshToObj(&record, L"Written.obj")) {
            return ::testing::AssertionFailure() << "the writer failed";
        }
        ObjModel back;
        if (!LoadObjModel(L"Written.obj", &back)) {
            return ::testing::AssertionFailure() << "the written file was refused: " << ReadFileBytes(L"Written.obj");
        }
        if (back.Subsets.ElementNum() != 1) {
            return ::testing::AssertionFailure() << back.Subsets.ElementNum() << " subsets read back";
        }
        const ObjSubset& again = *back.Subsets[0];
        if (again.Faces.ElementNum() != first.Faces.ElementNum()) {
            return ::testing::AssertionFailure() << again.Faces.ElementNum() << " triangles read back of "
                                                 << first.Faces.ElementNum();
        }
        for (uint32_t f = 0; f < first.Faces.ElementNum(); f++) {
            for (int k = 0; k < 3; k++) {
                const qeFloat3& a = *first.Positions[(uint32_t)first.Faces[f]->Corners[k]];
                const qeFloat3& b = *again.Positions[(uint32_t)again.Faces[f]->Corners[k]];
                if (!Near(a.x, b.x) || !Near(a.y, b.y) || !Near(a.z, b.z)) {
                    return ::testing::AssertionFailure() << "face " << f << " corner " << k << ": (" << a.x << ", "
                                                         << a.y << ", " << a.z << ") read back as (" << b.x << ", "
                                                         << b.y << ", " << b.z << ")";
                }
            }
        }
        return Sound(*Read, false);
    };
    RunMutationReader(writer);
}
