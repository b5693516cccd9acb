// OBJ files in the editor: what the reader makes of the dialect's lines (subsets, face
// forms, quads, comments), the index checks, the import's mirror and tangents, and the
// writer's lines read back by the reader.
#include "ShadewrightObjModel.h"
#include "ShadewrightTangents.h"
#include "EditorMessageLine.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Registered while the file's globals are initialised, so the environment is known before the
// first test runs.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Reads the text as a file; the model, or null when the reader refused it.
ObjModel* ReadText(const std::string& text, uint32_t options = 0)
{
    // Each call overwrites the same file, so a test can read many texts in turn. A model that
    // comes back belongs to the caller, who frees it with FreeObjModel.
    WriteFileBytes(L"Read.obj", text);
    return ImportObjModel(L"Read.obj", options);
}

// A subset as one text: "v<vertices> f<faces> t<texture coordinates> n<normals>" and the
// faces' corners, enough to compare with a hand-written value.
std::string Shape(const ObjSubset& s)
{
    // One plain triangle gives "v3 f1 t0 n0 (0,1,2)". Only the first texture coordinate set is
    // counted, and tangents are left out.
    std::string text = "v" + std::to_string(s.Positions.ElementNum()) + " f" + std::to_string(s.Faces.ElementNum())
                       + " t" + std::to_string(s.TexCoords[0].ElementNum()) + " n"
                       + std::to_string(s.Normals.ElementNum());
    for (uint32_t f = 0; f < s.Faces.ElementNum(); f++) {
        const ObjFace& face = *s.Faces[f];
        text += " (" + std::to_string(face.Corners[0]) + "," + std::to_string(face.Corners[1]) + ","
                + std::to_string(face.Corners[2]) + ")";
    }
    return text;
}

// Joins the subsets' texts with " | " between them, so a single subset gives the same text as
// Shape alone.
std::string Shapes(const ObjModel& m)
{
    std::string text;
    for (uint32_t s = 0; s < m.Subsets.ElementNum(); s++) {
        text += (s ? " | " : "") + Shape(*m.Subsets[s]);
    }
    return text;
}

// Positions 1 to 3 of a file, with no face. The last line is ended too, so a test can append
// further lines directly, and positions added after it count from 4.
const char* const TRIANGLE = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

} // namespace

TEST(ObjReader, LinesBecomeSubsetsOfOneVertexPerCorner)
{
    // The counts in the expected texts are per corner, not per line of the file: one "vn" line
    // used by three corners gives n3. Corners are numbered as they are read, so face n of a subset
    // has the vertices 3n, 3n + 1 and 3n + 2, even where two faces share a position.
    struct Case {
        const char* Name;
        std::string Text;
        const char* Shapes;
    } cases[] = {
        { "a triangle of positions", std::string(TRIANGLE) + "f 1 2 3\n", "v3 f1 t0 n0 (0,1,2)" },
        { "two objects: the second's global indices come out 0-based",
          std::string(TRIANGLE) + "f 1 2 3\nv 5 0 0\nv 6 0 0\nv 5 1 0\nv 6 1 0\nf 4 5 6\nf 5 7 6\n",
          "v3 f1 t0 n0 (0,1,2) | v6 f2 t0 n0 (0,1,2) (3,4,5)" },
        { "usemtl, g, o and s start no subset",
          std::string(TRIANGLE) + "o first\ng group\nusemtl stone\ns 1\nf 1 2 3\nusemtl wood\ng other\nf 3 2 1\n",
          "v6 f2 t0 n0 (0,1,2) (3,4,5)" },
        { "a quad gives its first triangle; the fourth corner is skipped",
          std::string(TRIANGLE) + "v 1 1 0\nf 1 2 3 4\n", "v3 f1 t0 n0 (0,1,2)" },
        { "a comment word glued to # is a token: the face on its line counts",
          std::string(TRIANGLE) + "#note f 1 2 3\n", "v3 f1 t0 n0 (0,1,2)" },
        { "# alone discards its line", std::string(TRIANGLE) + "# f 1 2 3\n", "v0 f0 t0 n0" },
        { "vertex lines and no faces: one subset without vertices", TRIANGLE, "v0 f0 t0 n0" },
        { "an empty file: one empty subset", "", "v0 f0 t0 n0" },
        { "p/t/n corners",
          std::string(TRIANGLE) + "vt 0 0\nvt 1 0\nvt 0 1 0\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n", "v3 f1 t3 n3 (0,1,2)" },
        { "p//n corners", std::string(TRIANGLE) + "vn 0 0 1\nf 1//1 2//1 3//1\n", "v3 f1 t0 n3 (0,1,2)" },
        { "p/t corners", std::string(TRIANGLE) + "vt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n", "v3 f1 t3 n0 (0,1,2)" },
        { "a vertex line after a face starts the next subset even across comments",
          std::string(TRIANGLE) + "f 1 2 3\n# next\nvn 0 0 1\n" + TRIANGLE + "f 4//1 5//1 6//1\n",
          "v3 f1 t0 n0 (0,1,2) | v3 f1 t0 n3 (0,1,2)" },
        { "a stray word is skipped on its own", std::string(TRIANGLE) + "mtllib a.mtl\nf 1 2 3\n",
          "v3 f1 t0 n0 (0,1,2)" },
        { "a line end inside a face: corners are tokens", std::string(TRIANGLE) + "f 1 2\n3\n", "v3 f1 t0 n0 (0,1,2)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ObjModel* model = ReadText(c.Text);
        ASSERT_NE(nullptr, model);
        EXPECT_EQ(c.Shapes, Shapes(*model));
        FreeObjModel(model);
    }
}

TEST(ObjReader, VertexValuesAreTakenInTheirKindsOrder)
{
    // Each corner names a different index for each kind, so a mix-up between the lists shows.
    // Corner 0 is 3/2/1: position (7, 8, 9.5), texture coordinate (1, 0) and normal (0, 1, 0).
    // Corner 2 is 2/1/3 and takes texture coordinate (0.25, 0.75). The third number on the first
    // "vt" line must be passed over without upsetting the lines after it.
    ObjModel* model = ReadText("v 1 2 3\nv 4 5 6\nv 7 8 9.5\nvt 0.25 0.75 0.5\nvt 1 0\nvt 0 1\nvn 0 1 0\nvn 1 0 0\n"
                               "vn 0 0 1\nf 3/2/1 1/3/2 2/1/3\n");
    ASSERT_NE(nullptr, model);
    const ObjSubset& s = *model->Subsets[0];
    ASSERT_EQ(3u, s.VertexCount());
    EXPECT_FLOAT_EQ(9.5f, s.Positions[0]->z);
    EXPECT_FLOAT_EQ(7.0f, s.Positions[0]->x);
    EXPECT_FLOAT_EQ(1.0f, s.TexCoords[0][0]->x) << "corner 1 takes texture coordinate 2";
    EXPECT_FLOAT_EQ(0.25f, s.TexCoords[0][2]->x);
    EXPECT_FLOAT_EQ(0.75f, s.TexCoords[0][2]->y);
    EXPECT_FLOAT_EQ(1.0f, s.Normals[0]->y);
    EXPECT_FLOAT_EQ(1.0f, s.Normals[2]->z);
    FreeObjModel(model);
}

// Indices are checked against the subset's own lists; a face outside them refuses the file
// with an "Error!" line on the error line and in the log, and the import gives nothing.
TEST(ObjReader, IndicesOutsideTheSubsetAreRefused)
{
    // Line is a part of the message that must appear in the log. Since corners and numbers are
    // read as tokens across line ends, a line that is too short takes the next line's first word:
    // "f 1 2" followed by another face finds "f" as its third corner, and "v 1 2" finds "v" as its
    // third number. File indices count on through the whole file, so position 1 is refused in the
    // second object, whose own positions are 4 to 6.
    struct Case {
        const char* Name;
        std::string Text;
        const char* Line;
    } cases[] = {
        { "a position beyond the list", std::string(TRIANGLE) + "f 1 2 4\n", "Error! VertexID >= Mesh.NofVertex! (3 >= 3)" },
        { "position 0", std::string(TRIANGLE) + "f 0 1 2\n", "position index 0 lies outside this object's 3 positions" },
        { "a negative relative index", std::string(TRIANGLE) + "f -1 -2 -3\n",
          "position index -1 lies outside this object's 3 positions" },
        { "a position of the object before",
          std::string(TRIANGLE) + "f 1 2 3\nv 5 0 0\nv 6 0 0\nv 5 1 0\nf 1 4 5\n",
          "position index 1 lies outside this object's 3 positions" },
        { "a texture coordinate beyond the list", std::string(TRIANGLE) + "vt 0 0\nf 1/1 2/2 3/1\n",
          "texture coordinate index 2 lies outside this object's 1 texture coordinates" },
        { "a negative texture coordinate", std::string(TRIANGLE) + "vt 0 0\nf 1/1 2/-5 3/1\n",
          "texture coordinate index -5 lies outside" },
        { "a normal beyond the list", std::string(TRIANGLE) + "vn 0 0 1\nf 1//1 2//1 3//9\n",
          "normal index 9 lies outside this object's 1 normals" },
        { "no normals at all in a p//n subset", std::string(TRIANGLE) + "f 1//1 2//1 3//1\n",
          "normal index 1 lies outside this object's 0 normals" },
        { "a corner without the subset's texture index", std::string(TRIANGLE) + "vt 0 0\nf 1/1 2 3/1\n",
          "face corner <2> is not of the subset's form (p/t)" },
        { "a face of two corners", std::string(TRIANGLE) + "f 1 2\nf 1 2 3\n", "face corner <f> is not of the subset's form" },
        { "a position of two numbers", "v 1 2\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "\"v\" needs 3 numbers, <v> is none" },
        { "a texture coordinate of one number", std::string(TRIANGLE) + "vt 0.5\nf 1/1 2/1 3/1\n",
          "\"vt\" needs 2 numbers, <f> is none" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // This has to come first, because the next lines use the error line it provides.
        EnsureEditorErrorLine();
        EditorErrorLine->Attached = 1;         // prints without the footer panel's label
        // Emptied for each case, or the text left by the case before could satisfy the check of
        // the first letter below.
        EditorErrorLine->Clear();
        LogCapture log;
        EXPECT_EQ(nullptr, ReadText(c.Text, OBJ_IMPORT_MIRROR_Z));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_TRUE(log.Contains("Error!"));
        EXPECT_EQ(L'E', EditorErrorLine->Text[0]) << "shown on the error line";
    }
}

// The reader proper keeps what came before a refused face: the faces before it in its
// subset and the subsets before that one.
TEST(ObjReader, ARefusedFaceKeepsTheFacesBeforeIt)
{
    // The third face asks for position 7 of 3 and ends the reading. The valid face after it is not
    // taken either, so two faces remain.
    WriteFileBytes(L"Cut.obj", std::string(TRIANGLE) + "f 1 2 3\nf 3 2 1\nf 1 2 7\nf 1 2 3\n");
    ObjModel model;
    // Unlike ImportObjModel, which gives null on a refusal, this call fills a model the caller
    // provides and leaves in it what was read before the failure.
    EXPECT_FALSE(LoadObjModel(L"Cut.obj", &model));
    ASSERT_EQ(1u, model.Subsets.ElementNum());
    EXPECT_EQ("v6 f2 t0 n0 (0,1,2) (3,4,5)", Shape(*model.Subsets[0]));
    // Started only after the first load, so the messages of that refusal are not among those
    // searched here.
    LogCapture log;
    ObjModel none;
    EXPECT_FALSE(LoadObjModel(L"NoSuchFile.obj", &none));
    EXPECT_TRUE(log.Contains("NoSuchFile.obj"));
}

TEST(ObjImport, MirrorNegatesZOfPositionsAndNormalsOnce)
{
    // Two faces share position 1 and normal 1: each corner is a vertex of its own, so
    // every vertex is negated exactly once.
    ObjModel* model = ReadText("v 0 0 2.5\nv 1 0 2.5\nv 0 1 2.5\nvn 0 0.6 0.8\nf 1//1 2//1 3//1\nf 1//1 3//1 2//1\n",
                               OBJ_IMPORT_MIRROR_Z);
    ASSERT_NE(nullptr, model);
    const ObjSubset& s = *model->Subsets[0];
    ASSERT_EQ(6u, s.VertexCount());
    // Two faces of three corners make six vertices. If the corners shared their entries, position
    // 1 would be negated twice and come out as 2.5 again.
    for (uint32_t i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(-2.5f, s.Positions[i]->z);
        EXPECT_FLOAT_EQ(-0.8f, s.Normals[i]->z);
        EXPECT_FLOAT_EQ(0.6f, s.Normals[i]->y);
    }
    EXPECT_EQ(0u, s.Tangents.ElementNum()) << "no tangents without their option";
    FreeObjModel(model);
}

TEST(ObjImport, TangentsForEverySubsetOrNothing)
{
    // The texture coordinates equal the x and y of the positions, so u grows along +x in both
    // triangles and every tangent must be (1, 0, 0).
    const std::string quad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
                             "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/4/1\n";
    ObjModel* model = ReadText(quad, OBJ_IMPORT_NEW_MODEL);
    ASSERT_NE(nullptr, model);
    const ObjSubset& s = *model->Subsets[0];
    ASSERT_EQ(6u, s.Tangents.ElementNum());
    for (uint32_t i = 0; i < 6; i++) {
        EXPECT_NEAR(1.0f, s.Tangents[i]->x, 1e-6f);
        EXPECT_NEAR(0.0f, s.Tangents[i]->z, 1e-6f);
    }
    FreeObjModel(model);
    // A second object without normals fails the whole import.
    LogCapture log;
    // The quad has four positions, so the second object's are 5 to 7. The quad alone was imported
    // above, so the null here comes from the added object, and the good subset before it does not
    // save the import.
    EXPECT_EQ(nullptr, ReadText(quad + "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 5 6 7\n", OBJ_IMPORT_NEW_MODEL));
    EXPECT_TRUE(log.Contains("Error creating tangents for Mesh because Mesh has no normals!"));
}

namespace {

// A mesh in a slot of its own, of the vertex type given, with the floats and indices given.
struct MeshFixture {
    uint32_t Id = 0xFFFFFFFFu;
    QE_Mesh* Mesh = nullptr;

    // The floats are raw vertices laid end to end in the layout of the type, so their number must
    // be a multiple of the floats per vertex. Without a list the mesh still states its vertex and
    // index counts, but its list index leads to no vertices, which is how a lost list is staged.
    MeshFixture(int32_t type, const std::vector<float>& floats, const std::vector<uint32_t>& indices, bool withList = true)
    {
        Id = CreateEmptyMeshSlot();
        Mesh = GetMeshById(GetMeshIdSlot(Id));
        CVertexBuffer& b = Mesh->MeshVertexBuffer;
        b.VertexType = type;
        b.Stride = GetVertexStride(type);
        // 100000 marks a mesh without a list. The destructor compares with the same number, so
        // both places must change together.
        b.ListIndex = withList ? AddVertexList(type) : 100000;
        // The stride is in bytes and a float has four. XYZNTUV has 3 + 3 + 3 + 2 = 11 floats, so
        // 44 floats make 4 vertices.
        const int perVertex = b.Stride / 4;
        b.VertexCount = (int32_t)floats.size() / perVertex;
        if (withList) {
            VisitVertexList(type, b.ListIndex, [&](auto& list) {
                // The room must be there before the copy, which writes straight into the storage.
                // The copy does not touch the list's size, so that is set by hand afterwards.
                list.Vertices.GrowTo(b.VertexCount);
                memcpy(list.Vertices.Data, floats.data(), floats.size() * sizeof(float));
                list.Vertices.Size = b.VertexCount;
            });
        }
        // Grown once up front, because the loop writes to the storage directly and nothing in it
        // checks for room.
        b.Indices.GrowTo((int32_t)indices.size());
        for (uint32_t i : indices) {
            b.Indices.Data[b.Indices.Size++] = i;
        }
        b.IndexCount = (int32_t)indices.size();
        wcscpy(Mesh->FileName, L"Data\\Models\\Fixture.mdl");
    }
    // Undoes the constructor in a fixed order: the list goes first, while the mesh still holds its
    // type and index, then the mesh is emptied, and the slot is released last.
    ~MeshFixture()
    {
        if (Mesh->MeshVertexBuffer.ListIndex != 100000) {
            ReleaseVertexList(Mesh->MeshVertexBuffer.VertexType, Mesh->MeshVertexBuffer.ListIndex);
        }
        // Cleared before the mesh is released, so that it no longer names a list that has just
        // been given back.
        Mesh->MeshVertexBuffer.ListIndex = -1;
        Mesh->MeshVertexBuffer.VertexCount = 0;
        Mesh->MeshVertexBuffer.IndexCount = 0;
        Mesh->MeshVertexBuffer.Indices.Size = 0;
        ReleaseMeshAndAllInstance(Id);
        UpdateMeshManager();
    }
};

// Splits at each line feed and drops the feed. Empty lines are kept, a carriage return would stay
// at the end of its line, and text after the last feed is not returned, so the final line must be
// ended to be counted.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

} // namespace

// The writer's lines by what the record holds, CR LF ends, and its file read back by the
// reader as one subset with the file's triangle count.
TEST(ObjExport, LinesByVertexTypeAndReadBack)
{
    // XYZNTUV: position, normal, tangent, u, v.
    MeshFixture ntuv(VD_XYZNTUV,
                     { 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0,  1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0,
                       0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1,  1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1 },
                     { 0, 1, 2, 2, 1, 3 });
    ObjExportMesh record;
    // The last argument reverses the winding by swapping the first and third corner of each
    // triangle. The indices 0, 1, 2 become the file's 3, 2, 1, and 2, 1, 3 become 4, 2, 3.
    GetMeshVerticesForObj(&record, ntuv.Mesh, true);
    ASSERT_EQ(4, record.PositionCount);
    EXPECT_EQ(4, record.NormalCount);
    EXPECT_EQ(4, record.TexCoordCount);
    ASSERT_EQ(2, record.TriangleCount);
    ASSERT_TRUE(ExportMeshToObj(&record, L"Quad.obj"));
    const std::string bytes = ReadFileBytes(L"Quad.obj");
    EXPECT_NE(std::string::npos, bytes.find("\r\n")) << "text mode writes CR LF";
    std::string text;
    // The carriage returns are taken out here so that the expected lines below can be written
    // without them.
    for (char c : bytes) {
        if (c != '\r') {
            text += c;
        }
    }
    const std::vector<std::string> lines = LinesOf(text);
    // The mesh's tangents get no line of their own. Positions and normals have six decimals,
    // texture coordinates four, and face indices start at 1.
    const std::vector<std::string> expected = {
        "#Morva OBJ exporter", "", "#vertex:", "v 0.000000 0.000000 0.000000", "v 1.000000 0.000000 0.000000",
        "v 0.000000 1.000000 0.000000", "v 1.000000 1.000000 0.000000", "#vertex no: 4", "#normal:",
        "vn 0.000000 0.000000 1.000000", "vn 0.000000 0.000000 1.000000", "vn 0.000000 0.000000 1.000000",
        "vn 0.000000 0.000000 1.000000", "#normal no: 4", "#texture coordinates:", "vt 0.0000 0.0000",
        "vt 1.0000 0.0000", "vt 0.0000 1.0000", "vt 1.0000 1.0000", "#texture coordinates no: 4", "#triangles:",
        "f 3/3/3 2/2/2 1/1/1", "f 4/4/4 2/2/2 3/3/3", "#triangles no: 2",
    };
    EXPECT_EQ(expected, lines);

    ObjModel model;
    // The writer's comment words are glued to their "#", so the reader takes them as tokens and
    // skips them one by one. This works only as long as no word in those lines is one the reader
    // acts on, such as "f" or "v".
    ASSERT_TRUE(LoadObjModel(L"Quad.obj", &model));
    ASSERT_EQ(1u, model.Subsets.ElementNum());
    const ObjSubset& s = *model.Subsets[0];
    EXPECT_EQ(2u, s.Faces.ElementNum()) << "as many as #triangles no:";
    // Four vertices were written, but the reader makes one per corner, so two triangles give six.
    ASSERT_EQ(6u, s.VertexCount());
    EXPECT_FLOAT_EQ(1.0f, s.Positions[0]->y) << "the first corner of the reversed first triangle is vertex 3";
    EXPECT_FLOAT_EQ(1.0f, s.TexCoords[0][0]->y);
    EXPECT_FLOAT_EQ(1.0f, s.Normals[5]->z);
}

TEST(ObjExport, FaceLineFormsAndWinding)
{
    struct Case {
        const char* Name;
        int32_t     Type;
        bool        Reverse;
        const char* Face;
        bool        Normals, TexCoords;
    } cases[] = {
        { "XYZ: no vn or vt lines", VD_XYZ, false, "f 1 2 3", false, false },
        { "XYZ reversed: first and third swapped", VD_XYZ, true, "f 3 2 1", false, false },
        { "XYZUV: position and texture coordinate", VD_XYZUV, false, "f 1/1 2/2 3/3", false, true },
        { "XYZRGBAUV: the colour is dropped", VD_XYZRGBAUV, false, "f 1/1 2/2 3/3", false, true },
        { "XYZNRGBAUV: all three", VD_XYZNRGBAUV, false, "f 1/1/1 2/2/2 3/3/3", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The number of floats follows from the type's stride, so the same three-vertex mesh can
        // be built for each type in the table.
        const int perVertex = GetVertexStride(c.Type) / 4;
        // The same value everywhere is enough, since only the kinds of line and the form of the
        // face are checked, not the numbers.
        std::vector<float> floats((size_t)perVertex * 3, 0.5f);
        MeshFixture mesh(c.Type, floats, { 0, 1, 2 });
        ObjExportMesh record;
        GetMeshVerticesForObj(&record, mesh.Mesh, c.Reverse);
        ASSERT_TRUE(ExportMeshToObj(&record, L"Form.obj"));
        const std::string text = ReadFileBytes(L"Form.obj");
        // The line ends on both sides make the match cover the whole line. Without them "f 1/1 2/2
        // 3/3" could also match a part of a longer line.
        EXPECT_NE(std::string::npos, text.find(std::string("\n") + c.Face + "\r\n")) << text;
        EXPECT_EQ(c.Normals, text.find("\nvn ") != std::string::npos);
        EXPECT_EQ(c.TexCoords, text.find("\nvt ") != std::string::npos);
        ObjModel model;
        EXPECT_TRUE(LoadObjModel(L"Form.obj", &model));
        // Subset 0 can be read without a check of the count, because the reader makes one subset
        // even from a file without faces.
        EXPECT_EQ(1u, model.Subsets[0]->Faces.ElementNum());
    }
}

TEST(ObjExport, AMissingVertexListIsReportedAndAnotherTypeLeavesTheRecordEmpty)
{
    // 33 floats are three vertices of 11. The mesh states three vertices and three indices but has
    // no list behind them, so the record must stay at zero for triangles as well as for positions.
    MeshFixture lost(VD_XYZNTUV, std::vector<float>(33, 0.0f), { 0, 1, 2 }, false);
    ObjExportMesh record;
    LogCapture log;
    GetMeshVerticesForObj(&record, lost.Mesh, false);
    EXPECT_TRUE(log.Contains("Error getting vertexes XYZNTUV for mesh <Data\\Models\\Fixture.mdl>"));
    EXPECT_EQ(0, record.PositionCount);
    EXPECT_EQ(0, record.TriangleCount);
    // An empty record is no error for the writer. The normal and texture coordinate sections are
    // left out altogether, while the vertex count and the triangle section are written with 0.
    ASSERT_TRUE(ExportMeshToObj(&record, L"Empty.obj"));
    const std::string text = ReadFileBytes(L"Empty.obj");
    EXPECT_NE(std::string::npos, text.find("#vertex no: 0\r\n#triangles:\r\n#triangles no: 0\r\n")) << text;

    // This mesh does have its list, but its vertex type is not one the export takes. The record
    // stays empty without the message that a lost list gives.
    MeshFixture skinned(VD_XYZNTUVSKINN, std::vector<float>(48, 0.0f), { 0, 1, 2 });
    // A capture of its own, since the message looked for was already logged for the first mesh.
    LogCapture quiet;
    GetMeshVerticesForObj(&record, skinned.Mesh, false);
    EXPECT_EQ(0, record.PositionCount);
    EXPECT_FALSE(quiet.Contains("Error getting vertexes"));
}

TEST(ObjExport, AFileThatCannotBeCreatedIsReported)
{
    // The record is left empty on purpose: as the test above shows, an empty record can be
    // written, so the failure here is due to the path alone.
    ObjExportMesh record;
    LogCapture log;
    EXPECT_FALSE(ExportMeshToObj(&record, L"NoSuchFolder\\Deeper\\Out.obj"));
    EXPECT_TRUE(log.Contains("Error! ExportMeshToObj <NoSuchFolder\\Deeper\\Out.obj>: the file cannot be created"));
    EXPECT_EQ("", ReadFileBytes(L"NoSuchFolder\\Deeper\\Out.obj"));
}
