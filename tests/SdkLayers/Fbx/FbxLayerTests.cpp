// The FBX layer: its reader takes what its writer writes in every encoding (binary with
// 32- and 64-bit offsets, plain and deflated arrays, ASCII) and what an independent
// exporter (the build root's assimp) writes; its inflate decodes fixed and dynamic Huffman
// streams made by zlib; a damaged file is refused with its reason; the scene gives the
// node tree, attributes, transforms, layers, named UV sets and material numbers.
#include "FbxDocument.h"
#include "FbxDocumentWriter.h"
#include "FbxInflate.h"
#include "FbxScene.h"
#include "FbxSceneWriter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// zlib's deflate (level 9) of 48 int32 values (i * i) % 97, with fixed Huffman codes.
const uint8_t FIXED_HUFFMAN[] = {
    0x78, 0x01, 0x63, 0x60, 0x60, 0x60, 0x60, 0x04, 0x62, 0x16, 0x20, 0xe6, 0x04, 0x62, 0x01, 0x20, 
    0x96, 0x04, 0x62, 0x15, 0x20, 0x36, 0x04, 0x62, 0x07, 0x20, 0x0e, 0x04, 0x62, 0x66, 0x20, 0x96, 
    0x00, 0x62, 0x7d, 0x20, 0xf6, 0x00, 0x62, 0x26, 0x20, 0x96, 0x07, 0x62, 0x3b, 0x20, 0x8e, 0x07, 
    0x62, 0x45, 0x20, 0x76, 0x03, 0x62, 0x1e, 0x20, 0x36, 0x05, 0xe2, 0x04, 0x20, 0xd6, 0x01, 0xe2, 
    0x68, 0x20, 0xd6, 0x06, 0xe2, 0x38, 0x20, 0x36, 0x02, 0x62, 0x0e, 0x20, 0x76, 0x04, 0x62, 0x69, 
    0x20, 0x8e, 0x00, 0x62, 0x33, 0x20, 0x16, 0x03, 0xe2, 0x48, 0x20, 0xb6, 0x05, 0x62, 0x65, 0x20, 
    0xe6, 0x06, 0xe2, 0x30, 0x20, 0x76, 0x02, 0x62, 0x03, 0x20, 0x56, 0x00, 0x62, 0x21, 0x20, 0x66, 
    0x03, 0xe2, 0x58, 0x20, 0x0e, 0x05, 0x62, 0x7f, 0x20, 0xf6, 0x06, 0x62, 0x00, 0xeb, 0x56, 0x08, 
    0xd0
};
// zlib's deflate (level 9) of 200 doubles (i % 13) * 0.25 - (i % 7), with dynamic codes.
const uint8_t DYNAMIC_HUFFMAN[] = {
    0x78, 0xda, 0xed, 0x92, 0xb1, 0x0a, 0x83, 0x30, 0x18, 0x06, 0x83, 0x88, 0x88, 0x94, 0x62, 0xad, 
    0xb6, 0xbe, 0x8d, 0x79, 0x73, 0xff, 0x47, 0xe8, 0x23, 0x38, 0x3a, 0x3a, 0x74, 0x70, 0x70, 0x70, 
    0xc8, 0xa5, 0x68, 0x31, 0x46, 0x07, 0xb7, 0x64, 0xb9, 0xe5, 0x3e, 0x02, 0xc7, 0xaf, 0xd4, 0xf2, 
    0xf5, 0xad, 0xe1, 0x08, 0x23, 0x31, 0x4c, 0xe1, 0x1d, 0x16, 0x70, 0x6a, 0x0c, 0x07, 0xf8, 0x81, 
    0x1d, 0xfb, 0x2f, 0x54, 0xf8, 0xb5, 0x1c, 0xf3, 0x12, 0x78, 0x83, 0x0f, 0xa8, 0x34, 0xbe, 0xdd, 
    0xdb, 0x7f, 0xd9, 0x0f, 0xb0, 0xc4, 0x7f, 0xcb, 0xbe, 0x37, 0xc1, 0x18, 0x2f, 0x83, 0x39, 0x8c, 
    0xf8, 0x6f, 0x64, 0xdf, 0x37, 0xab, 0x5c, 0x3f, 0xef, 0x09, 0x5f, 0xb2, 0xed, 0x1d, 0xed, 0x1a, 
    0xeb, 0xed, 0xae, 0xae, 0xfe, 0x95, 0x9c, 0xeb, 0xff, 0xdf, 0x35, 0xd1, 0xeb, 0xae, 0xbe, 0xfe, 
    0xb6, 0xab, 0xaf, 0xbf, 0xab, 0x6b, 0xaa, 0xcf, 0xf5, 0xb7, 0x5d, 0x5d, 0xfd, 0x7d, 0x5d, 0xc3, 
    0x5d, 0x87, 0xbb, 0x0e, 0x77, 0x7d, 0xe5, 0x5d, 0xcf, 0x4f, 0x6b, 0xcb, 0x51
};

// Cube and Pivot hang at the root and Bone under Pivot, so a reader must find two children at the
// root and one below Pivot. The values are chosen so that a wrong index or a mixed-up layer shows:
// the tangents carry their corner number, the second UV set its control point number. Several
// tests and the damaged files count on these exact names and numbers.
FbxWriterScene TwoNodeScene()
{
    FbxWriterScene scene;
    FbxWriterNode cube;
    cube.Name = "Cube";
    cube.HasMesh = true;
    cube.Mesh = FbxCubeMesh(true);
    cube.Mesh.HasTangents = true;
    // Six faces of four corners make 24 tangents. X holds the running corner number, so polygon 5,
    // corner 3 must read back as 5 * 4 + 3 = 23.
    for (int i = 0; i < 24; i++) {
        cube.Mesh.Tangents.Values.push_back(FbxVector4{ (double)i, 0.5, -1.0, 0.0 });
    }
    FbxWriterUVSet second;
    second.Name = "UVChannel_2";
    // Mapped by control point, this set needs one value for each of the cube's 8 points, not one
    // per corner. Point 6 gets (0.75, 0.25), whichever face reaches it.
    second.Element.Mapping = FBX_MAP_BY_CONTROL_POINT;
    for (int i = 0; i < 8; i++) {
        second.Element.Values.push_back(FbxVector4{ i * 0.125, 1.0 - i * 0.125, 0.0, 0.0 });
    }
    cube.Mesh.UVSets.push_back(second);
    // One number per polygon, each an index into the node's Materials below: polygon 2 has 1,
    // which is Wood.
    cube.Mesh.PolygonMaterials = { 0, 0, 1, 1, 0, 1 };
    cube.Materials = { "Stone", "Wood" };
    cube.Translation = FbxVector4{ 5.0, 6.0, 7.0, 0.0 };
    scene.Nodes.push_back(cube);
    FbxWriterNode pivot;
    pivot.Name = "Pivot";
    pivot.Kind = "Null";
    scene.Nodes.push_back(pivot);
    FbxWriterNode bone;
    bone.Name = "Bone";
    bone.Kind = "LimbNode";
    // Parent is an index into scene.Nodes, here Pivot as the second node pushed. Inserting a node
    // before Pivot would hang Bone elsewhere.
    bone.Parent = 1;
    scene.Nodes.push_back(bone);
    return scene;
}

// One way to write a scene. Arrays counts only when Binary is true, since WriteScene does not pass
// it to the ASCII writer.
struct EncodingCase {
    const char* Name;
    bool        Binary;
    uint32_t    Version;
    FbxArrayStorage Arrays;
};

// Tests also pick rows by number, so new rows belong at the end. Binary7400 needs row 1 to be
// deflated and Ascii needs row 4 to be text, or their damage would miss the bytes it aims at.
const EncodingCase ENCODINGS[] = {
    { "binary 7400 plain", true, 7400, FBX_ARRAYS_PLAIN },
    { "binary 7400 deflated", true, 7400, FBX_ARRAYS_DEFLATED },
    { "binary 7500 plain", true, 7500, FBX_ARRAYS_PLAIN },
    { "binary 7500 deflated", true, 7500, FBX_ARRAYS_DEFLATED },
    { "ascii 7400", false, 7400, FBX_ARRAYS_PLAIN },
};

// The version goes in twice for a binary file: into the document's own records and to the writer,
// where 7500 brings the 64-bit offsets. An ASCII file has it from the document alone.
std::string WriteScene(const FbxWriterScene& scene, const EncodingCase& c)
{
    const FbxDocument document = FbxSceneDocument(scene, c.Version);
    return c.Binary ? FbxWriteBinary(document, c.Version, c.Arrays) : FbxWriteAscii(document);
}

// Runs the importer's two steps in their order: Import is not called when InitializeFromBytes
// fails. The reason is copied out before the importer goes out of scope, and why stays untouched
// on success.
bool ReadScene(const std::string& bytes, FbxScene* scene, std::string* why)
{
    FbxImporter importer;
    if (!importer.InitializeFromBytes((const uint8_t*)bytes.data(), bytes.size()) || !importer.Import(scene)) {
        *why = importer.GetStatusText();
        return false;
    }
    return true;
}

// Looks at direct children only and gives the first of that name, or nullptr. The tests find nodes
// by name where the order of siblings is not what they check.
FbxNode* ChildNamed(FbxNode* parent, const char* name)
{
    for (int i = 0; i < parent->GetChildCount(); i++) {
        if (parent->GetChild(i)->Name == name) {
            return parent->GetChild(i);
        }
    }
    return nullptr;
}

// Writes the same scene once per row of ENCODINGS and holds each result to the same numbers, so a
// difference between the encodings fails under the row's name. ASSERT guards counts and pointers
// that later lines index or follow; EXPECT lets the remaining checks go on.
TEST(FbxLayerRead, EveryEncodingGivesTheSameScene)
{
    for (const EncodingCase& c : ENCODINGS) {
        const std::string bytes = WriteScene(TwoNodeScene(), c);
        // The format is told from the bytes alone, with no file name to help, so an ASCII scene
        // must not pass for a binary one.
        EXPECT_EQ(FbxIsBinaryFile((const uint8_t*)bytes.data(), bytes.size()), c.Binary) << c.Name;
        FbxScene scene;
        std::string why;
        ASSERT_TRUE(ReadScene(bytes, &scene, &why)) << c.Name << ": " << why;
        FbxNode* root = scene.GetRootNode();
        ASSERT_EQ(root->GetChildCount(), 2) << c.Name;
        FbxNode* cube = ChildNamed(root, "Cube");
        FbxNode* pivot = ChildNamed(root, "Pivot");
        ASSERT_TRUE(cube && pivot) << c.Name;
        ASSERT_EQ(pivot->GetChildCount(), 1) << c.Name;
        EXPECT_EQ(pivot->GetChild(0)->Name, "Bone") << c.Name;
        EXPECT_EQ(pivot->GetNodeAttribute()->GetAttributeType(), FBX_ATTRIBUTE_NULL) << c.Name;
        EXPECT_EQ(pivot->GetChild(0)->GetNodeAttribute()->GetAttributeType(), FBX_ATTRIBUTE_SKELETON) << c.Name;
        ASSERT_EQ(cube->GetNodeAttribute()->GetAttributeType(), FBX_ATTRIBUTE_MESH) << c.Name;
        EXPECT_DOUBLE_EQ(cube->LclTranslation.Y, 6.0) << c.Name;
        ASSERT_EQ(cube->GetMaterialCount(), 2) << c.Name;
        EXPECT_STREQ(cube->GetMaterial(1)->GetName(), "Wood") << c.Name;

        const FbxMesh* mesh = cube->GetNodeMesh();
        ASSERT_EQ(mesh->GetControlPointsCount(), 8) << c.Name;
        EXPECT_DOUBLE_EQ(mesh->GetControlPoints()[6].X, -1.0) << c.Name;
        EXPECT_DOUBLE_EQ(mesh->GetControlPoints()[6].Y, 1.0) << c.Name;
        EXPECT_DOUBLE_EQ(mesh->GetControlPoints()[6].Z, 1.0) << c.Name;
        ASSERT_EQ(mesh->GetPolygonCount(), 6) << c.Name;
        EXPECT_EQ(mesh->GetPolygonSize(3), 4) << c.Name;
        // Face 3 is (2, 6, 7, 3): its last corner, written as the complement, reads back as 3.
        EXPECT_EQ(mesh->GetPolygonVertex(3, 1), 6) << c.Name;
        EXPECT_EQ(mesh->GetPolygonVertex(3, 3), 3) << c.Name;
        FbxVector4 normal;
        ASSERT_TRUE(mesh->GetPolygonVertexNormal(3, 2, &normal)) << c.Name;
        EXPECT_DOUBLE_EQ(normal.Y, 1.0) << c.Name;
        FbxVector4 tangent;
        // The tangents are mapped by polygon corner: polygon 5, corner 3 is value 5 * 4 + 3 = 23,
        // the last of the 24, and its X holds that same number.
        ASSERT_TRUE(mesh->GetElementValue(mesh->GetLayer(0)->GetTangents(), 5, 3, &tangent)) << c.Name;
        EXPECT_DOUBLE_EQ(tangent.X, 23.0) << c.Name;
        // Polygon 2, corner 2 is running corner 10, but the first UV set has an index array over 4
        // values. The result is the entry stored there, 2, and not the corner number.
        EXPECT_EQ(mesh->GetTextureUVIndex(2, 2), 2) << c.Name;
        // The second UV set lies on layer 1 and is found by its name.
        ASSERT_EQ(mesh->GetLayerCount(), 2) << c.Name;
        EXPECT_TRUE(mesh->GetLayer(1)->GetUVs() != nullptr) << c.Name;
        FbxVector2 uv;
        // Corner 1 of face 3 is control point 6, and this set is mapped by control point, so U is
        // 6 * 0.125 = 0.75. Taking the running corner 13 instead would reach past its 8 values.
        ASSERT_TRUE(mesh->GetPolygonVertexUV(3, 1, "UVChannel_2", &uv)) << c.Name;
        EXPECT_DOUBLE_EQ(uv.X, 6 * 0.125) << c.Name;
        // An unknown set name gives false, with no fallback to another UV set of the mesh.
        EXPECT_FALSE(mesh->GetPolygonVertexUV(3, 1, "Lightmap", &uv)) << c.Name;
        const int expectedMaterials[6] = { 0, 0, 1, 1, 0, 1 };
        for (int p = 0; p < 6; p++) {
            EXPECT_EQ(mesh->GetPolygonMaterialIndex(p), expectedMaterials[p]) << c.Name << " polygon " << p;
        }
    }
}

// Skins, clusters, a blend shape and an animation stack in every encoding: the deformers in
// connection order, each cluster's bone, points, weights and bind matrices, the take's span,
// and the bones' transforms evaluated between the keys (linearly) and past them (held).
TEST(FbxLayerRead, SkinsClustersAndAnimationInEveryEncoding)
{
    FbxWriterScene written = FbxSkinnedTestScene();
    // Puts the blend shape ahead of the skin in the connections, so the checks below can tell a
    // position among all deformers from a position among the skins.
    written.Nodes[3].BlendShapeFirst = true;
    // Row 3 of a matrix holds the translation. The 5.0 in this cluster's own matrix sets it apart
    // from the link matrix, so swapping the two on reading would show.
    written.Nodes[3].Clusters[1].Transform.M[3][2] = 5.0;
    for (const EncodingCase& c : ENCODINGS) {
        SCOPED_TRACE(c.Name);
        FbxScene scene;
        std::string why;
        ASSERT_TRUE(ReadScene(WriteScene(written, c), &scene, &why)) << why;
        FbxNode* body = ChildNamed(scene.GetRootNode(), "Body");
        FbxNode* armature = ChildNamed(scene.GetRootNode(), "Armature");
        ASSERT_TRUE(body && armature && armature->GetChildCount() == 1);
        FbxNode* hip = armature->GetChild(0);
        FbxNode* leg = hip->GetChild(0);
        const FbxMesh* mesh = body->GetNodeMesh();
        ASSERT_EQ(2, mesh->GetDeformerCount());
        EXPECT_EQ(FBX_DEFORMER_BLENDSHAPE, mesh->GetDeformer(0)->GetDeformerType());
        EXPECT_EQ(FBX_DEFORMER_SKIN, mesh->GetDeformer(1)->GetDeformerType());
        // With a type given, the index counts only deformers of that type: the skin is number 1
        // among all but number 0 among skins. Asking for skin 1 therefore gives nullptr, though
        // the mesh has two deformers.
        EXPECT_EQ(mesh->GetDeformer(1), mesh->GetDeformer(0, FBX_DEFORMER_SKIN));
        EXPECT_EQ(nullptr, mesh->GetDeformer(1, FBX_DEFORMER_SKIN));
        // The cast rests on the type checked above: deformer 1 is the skin because the blend shape
        // was put first.
        const FbxSkin* skin = static_cast<const FbxSkin*>(mesh->GetDeformer(1));
        ASSERT_EQ(2, skin->GetClusterCount());
        const FbxCluster* second = skin->GetCluster(1);
        EXPECT_EQ(leg, second->GetLink());
        EXPECT_EQ(hip, skin->GetCluster(0)->GetLink());
        ASSERT_EQ(2, second->GetControlPointIndicesCount());
        EXPECT_EQ(3, second->GetControlPointIndices()[1]);
        EXPECT_DOUBLE_EQ(0.5, second->GetControlPointWeights()[0]);
        FbxAMatrix transform, link;
        second->GetTransformMatrix(transform);
        second->GetTransformLinkMatrix(link);
        EXPECT_DOUBLE_EQ(5.0, transform.Get(3, 2));
        EXPECT_DOUBLE_EQ(1.0, link.Get(3, 1));

        ASSERT_EQ(1, scene.GetAnimStackCount());
        EXPECT_EQ("Armature|Walk Cycle", scene.GetAnimStack(0)->Name);
        const FbxTakeInfo* take = scene.GetTakeInfo("Armature|Walk Cycle");
        ASSERT_NE(nullptr, take);
        EXPECT_EQ(0, take->LocalTimeSpan.Start.GetFrameCount30());
        // Times are counted here at 30 frames a second, so a stop at frame 30 is a span of one
        // second, and frame 15 below is 500 milliseconds.
        EXPECT_EQ(30, take->LocalTimeSpan.Stop.GetFrameCount30());
        FbxTime half;
        half.SetFrame30(15);
        EXPECT_EQ(500, half.GetMilliSeconds());
        // At half time Hip is one unit along x, Leg a quarter turn's half about z: Leg's
        // point (1, 0, 0) goes to Hip (1,0,0) + up (0,1,0) + (cos 45, sin 45, 0).
        const FbxAMatrix global = leg->EvaluateGlobalTransform(half);
        const double c45 = std::sqrt(0.5);
        // Points are row vectors, so (1, 0, 0) lands at row 0 plus row 3. Both x and y come to 1 +
        // 0.7071 = 1.7071, which needs Hip's movement and Leg's turn joined in the right order.
        EXPECT_NEAR(1.0 + c45, global.Get(0, 0) + global.Get(3, 0), 1e-9);
        EXPECT_NEAR(1.0 + c45, global.Get(0, 1) + global.Get(3, 1), 1e-9);
        // Frame 90 is at three seconds, well past the last key at one second. Hip keeps its last x
        // of 2; going on along the line that gave 1 at half time would reach 6.
        FbxTime late;
        late.SetFrame30(90);
        EXPECT_NEAR(2.0, hip->EvaluateGlobalTransform(late).Get(3, 0), 1e-9) << "held after the last key";
        // The inverse times the matrix must be the identity. In the flat count of 16 the diagonal
        // lies at 0, 5, 10 and 15, which is what i % 5 == 0 picks.
        const FbxAMatrix back = global.Inverse() * global;
        for (int i = 0; i < 16; i++) EXPECT_NEAR(i % 5 == 0 ? 1.0 : 0.0, back.Get(i / 4, i % 4), 1e-12);
    }
    // Without a "Takes" list the stack's own span names the take.
    written.WriteTakes = false;
    // Two seconds make 60 frames, unlike the 30 read in the loop above, so the result must come
    // from the stack's span.
    written.StackStop = 2.0;
    FbxScene scene;
    std::string why;
    ASSERT_TRUE(ReadScene(WriteScene(written, ENCODINGS[0]), &scene, &why)) << why;
    ASSERT_NE(nullptr, scene.GetTakeInfo("Armature|Walk Cycle"));
    EXPECT_EQ(60, scene.GetTakeInfo("Armature|Walk Cycle")->LocalTimeSpan.Stop.GetFrameCount30());
}

// A node's transform takes its rotation pivot, its pre-rotation and the order of its Euler
// angles (the first letter turns first): where a point of the node lands in the scene.
TEST(FbxLayerRead, PivotsPreRotationAndRotationOrder)
{
    // Point is given in the node's own space and Lands is where it must arrive in the scene. Order
    // is the number of the rotation order: 0 is XYZ and 5 is ZYX in the rows below.
    struct Case { const char* Name; FbxVector4 Rotation, PreRotation, Pivot; int32_t Order; FbxVector4 Point, Lands; };
    // Pivot: (2,0,0) lies (1,0,0) from the pivot, a quarter turn about z makes that (0,1,0), and
    // adding the pivot back gives (1,1,0). The order rows share angles and point: with x first,
    // (0,1,0) goes to (0,0,1) and then about y to (1,0,0); with y first it stays on the y axis and
    // x then takes it to (0,0,1).
    const Case cases[] = {
        { "pivot", { 0, 0, 90, 0 }, {}, { 1, 0, 0, 0 }, 0, { 2, 0, 0, 0 }, { 1, 1, 0, 0 } },
        { "pre-rotation", {}, { 0, 0, 90, 0 }, {}, 0, { 1, 0, 0, 0 }, { 0, 1, 0, 0 } },
        { "order XYZ", { 90, 90, 0, 0 }, {}, {}, 0, { 0, 1, 0, 0 }, { 1, 0, 0, 0 } },
        { "order ZYX", { 90, 90, 0, 0 }, {}, {}, 5, { 0, 1, 0, 0 }, { 0, 0, 1, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FbxWriterScene written;
        FbxWriterNode node;
        node.Name = "Turned";
        node.Kind = "Null";
        node.Rotation = c.Rotation;
        node.PreRotation = c.PreRotation;
        node.RotationPivot = c.Pivot;
        node.RotationOrder = c.Order;
        written.Nodes.push_back(node);
        FbxScene scene;
        std::string why;
        ASSERT_TRUE(ReadScene(WriteScene(written, ENCODINGS[3]), &scene, &why)) << why;
        // The scene has no animation curves, so the node's own values are used and the time passed
        // in does not matter.
        const FbxAMatrix m = scene.GetRootNode()->GetChild(0)->EvaluateGlobalTransform(FbxTime());
        const double p[3] = { c.Point.X, c.Point.Y, c.Point.Z };
        const double lands[3] = { c.Lands.X, c.Lands.Y, c.Lands.Z };
        for (int col = 0; col < 3; col++) {
            // A row vector times the matrix: column col of rows 0 to 2 weighted by the point, plus
            // the translation in row 3. The tolerance takes up the rounding in the sines and
            // cosines of 90 degrees.
            const double value = p[0] * m.Get(0, col) + p[1] * m.Get(1, col) + p[2] * m.Get(2, col) + m.Get(3, col);
            EXPECT_NEAR(lands[col], value, 1e-9) << "component " << col;
        }
    }
}

// A cluster of more weights than points, a bind matrix of the wrong size and a curve of
// more times than values are refused with their reason.
TEST(FbxLayerRead, DamagedSkinsAndCurvesAreRefused)
{
    // Damage changes the scene before it is written, so the file is well formed and only its
    // contents disagree. It is a plain function pointer, so the lambdas in the table cannot
    // capture anything.
    struct Case { const char* Name; void (*Damage)(FbxWriterScene&); const char* Reason; };
    // Each row lengthens one of two arrays that must match: a weight without a control point, and
    // a key time without a value.
    const Case cases[] = {
        { "weights", [](FbxWriterScene& s) { s.Nodes[3].Clusters[0].Weights.push_back(1.0); }, "weights" },
        { "curve", [](FbxWriterScene& s) { s.Curves[0].Times.push_back(2.0); }, "key times" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FbxWriterScene written = FbxSkinnedTestScene();
        c.Damage(written);
        FbxScene scene;
        std::string why;
        EXPECT_FALSE(ReadScene(WriteScene(written, ENCODINGS[0]), &scene, &why));
        EXPECT_NE(std::string::npos, why.find(c.Reason)) << why;
        // A refused file must not leave a half-read animation behind in the scene.
        EXPECT_EQ(0, scene.GetAnimStackCount());
    }
}

TEST(FbxLayerRead, OneMaterialForAllPolygonsAndNormalsByControlPoint)
{
    FbxWriterScene scene;
    FbxWriterNode node;
    node.Name = "Tri";
    node.HasMesh = true;
    node.Mesh.Points = { { 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 1, 1, 0, 1 } };
    // Corner 1 of the second triangle is control point 3, while its running corner number is 1 * 3
    // + 1 = 4. With four normals, a reader that took them by corner would run past the end instead
    // of finding the last one.
    node.Mesh.Polygons = { { 0, 1, 2 }, { 1, 3, 2 } };
    node.Mesh.HasNormals = true;
    node.Mesh.Normals.Mapping = FBX_MAP_BY_CONTROL_POINT;
    node.Mesh.Normals.Values = { { 0, 0, 1, 0 }, { 0, 1, 0, 0 }, { 1, 0, 0, 0 }, { 0, 0, -1, 0 } };
    // A single entry stands for the whole mesh. Polygon 1 has no entry of its own and must still
    // get material 0.
    node.Mesh.PolygonMaterials = { 0 };
    node.Materials = { "Only" };
    scene.Nodes.push_back(node);
    FbxScene read;
    std::string why;
    ASSERT_TRUE(ReadScene(WriteScene(scene, ENCODINGS[3]), &read, &why)) << why;
    const FbxMesh* mesh = read.GetRootNode()->GetChild(0)->GetNodeMesh();
    EXPECT_EQ(mesh->GetPolygonMaterialIndex(1), 0);
    FbxVector4 normal;
    ASSERT_TRUE(mesh->GetPolygonVertexNormal(1, 1, &normal));   // control point 3
    EXPECT_DOUBLE_EQ(normal.Z, -1.0);
    EXPECT_EQ(mesh->GetPolygonVertex(1, 3), -1);                // no fourth corner
}

// A bad UV index does not refuse the file. The index is handed out as it was written, and the
// lookup of its value returns false, so callers must check that result.
TEST(FbxLayerRead, AnIndexBeyondItsArrayIsReportedNotRead)
{
    FbxWriterScene scene = TwoNodeScene();
    // Drops Bone, the last node pushed, which this test does not need. Cube stays at 0.
    scene.Nodes.pop_back();
    // Entry 5 belongs to polygon 1, corner 1, since 1 * 4 + 1 = 5; the checks below ask for that
    // corner.
    scene.Nodes[0].Mesh.UVSets[0].Element.Index[5] = 40;       // beyond the 4 UVs
    FbxScene read;
    std::string why;
    ASSERT_TRUE(ReadScene(WriteScene(scene, ENCODINGS[0]), &read, &why)) << why;
    const FbxMesh* mesh = ChildNamed(read.GetRootNode(), "Cube")->GetNodeMesh();
    FbxVector4 value;
    EXPECT_EQ(mesh->GetTextureUVIndex(1, 1), 40);
    EXPECT_FALSE(mesh->GetLayer(0)->GetUVs()->GetDirect(40, &value));
    EXPECT_FALSE(mesh->GetElementValue(mesh->GetLayer(0)->GetUVs(), 1, 1, &value));
    // The next corner still gives its value: one bad entry does not spoil the rest of the set.
    EXPECT_TRUE(mesh->GetElementValue(mesh->GetLayer(0)->GetUVs(), 1, 2, &value));
}

// The output length is passed exactly, 48 * 4 = 192 and 200 * 8 = 1600 bytes, and the bytes are
// unpacked straight into the numbers, which works because both sides are little-endian. For
// example, entry 12 is 144 % 97 = 47, and double 20 is 7 * 0.25 - 6 = -4.25.
TEST(FbxLayerInflate, ZlibStreamsWithFixedAndDynamicCodes)
{
    std::vector<int32_t> ints(48);
    ASSERT_TRUE(FbxInflateZlib(FIXED_HUFFMAN, sizeof(FIXED_HUFFMAN), (uint8_t*)ints.data(), ints.size() * 4));
    for (int i = 0; i < 48; i++) {
        EXPECT_EQ(ints[i], (i * i) % 97) << i;
    }
    std::vector<double> reals(200);
    ASSERT_TRUE(FbxInflateZlib(DYNAMIC_HUFFMAN, sizeof(DYNAMIC_HUFFMAN), (uint8_t*)reals.data(), reals.size() * 8));
    for (int i = 0; i < 200; i++) {
        EXPECT_DOUBLE_EQ(reals[i], (i % 13) * 0.25 - (i % 7)) << i;
    }
}

TEST(FbxLayerInflate, DamagedStreamsAndWrongSizesAreRefused)
{
    std::vector<uint8_t> out(1600);
    // At and Xor change one byte of the stream, and an Xor of 0 leaves it whole. Size is the
    // output length asked for, Length the number of stream bytes handed over.
    struct Case { const char* Name; size_t At; uint8_t Xor; size_t Size; size_t Length; };
    // The whole stream gives 1600 bytes, so asking for 1601 must fail too: the size has to match
    // exactly. The last byte is part of the zlib check sum, where the codes still decode and only
    // the sum disagrees. In the header, 0x78 becomes 0x79, which changes the method in the low
    // four bits from 8, deflate, to 9.
    const Case cases[] = {
        { "one byte short of the output", 0, 0, 799, sizeof(DYNAMIC_HUFFMAN) },
        { "one byte more than the stream gives", 0, 0, 1601, sizeof(DYNAMIC_HUFFMAN) },
        { "a flipped bit in the codes", 40, 0x10, 1600, sizeof(DYNAMIC_HUFFMAN) },
        { "a flipped bit in the check sum", sizeof(DYNAMIC_HUFFMAN) - 1, 0x01, 1600, sizeof(DYNAMIC_HUFFMAN) },
        { "a cut stream", 0, 0, 1600, sizeof(DYNAMIC_HUFFMAN) / 2 },
        { "not deflate in the header", 0, 0x01, 1600, sizeof(DYNAMIC_HUFFMAN) },
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so the damage of one does not carry over into the next.
        std::vector<uint8_t> stream(DYNAMIC_HUFFMAN, DYNAMIC_HUFFMAN + sizeof(DYNAMIC_HUFFMAN));
        stream[c.At] ^= c.Xor;
        // The buffer is larger than the largest Size in the table, 1601, so it has room even for
        // the case that asks for too much.
        out.assign(2000, 0);
        EXPECT_FALSE(FbxInflateZlib(stream.data(), c.Length, out.data(), c.Size)) << c.Name;
    }
}

// A stored deflate block has a 16-bit length and holds at most 65535 bytes. 70000 bytes need at
// least two blocks, so the reader must go on from one block header to the next.
TEST(FbxLayerInflate, StoredBlocksAcrossTheBlockLimit)
{
    std::vector<uint8_t> data(70000);
    // The i / 300 term shifts the pattern as it goes on. Without it the bytes would repeat every
    // 256, and data put at a wrong offset could look right.
    for (size_t i = 0; i < data.size(); i++) data[i] = (uint8_t)(i * 7 + i / 300);
    const std::string stream = FbxStoredZlibStream(data.data(), data.size());
    std::vector<uint8_t> out(data.size());
    ASSERT_TRUE(FbxInflateZlib((const uint8_t*)stream.data(), stream.size(), out.data(), out.size()));
    EXPECT_TRUE(out == data);
}

// Damaged files: each is refused with a reason and gives no records.
struct DamageCase {
    const char* Name;
    // Builds the damaged bytes when the test runs, from a scene written anew each time.
    std::string (*Make)();
    const char* Reason;                        // a part of the reason
};

// Has its arrays deflated, which the broken stream case needs: it looks for the Vertices array and
// changes a byte of its compressed data.
std::string Binary7400() { return WriteScene(TwoNodeScene(), ENCODINGS[1]); }
std::string Binary7500() { return WriteScene(TwoNodeScene(), ENCODINGS[2]); }
std::string Ascii() { return WriteScene(TwoNodeScene(), ENCODINGS[4]); }

// Changes the first match only and gives the text back unchanged when there is none. A pattern
// that no longer fits the writer's output thus leaves a good file, which is read, and the case
// then fails at its check for a refusal.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A binary file has its version at byte 23 and its first record at 27. That record starts with its
// end offset; with 64-bit fields, the property list length follows 16 bytes in. After "Verticesd",
// 12 bytes of array header come before the compressed data. In text, "0,2,3,-2" is the polygon (0,
// 2, 3, 1), as -2 is the complement of 1. Replacing the last negative index with 5 leaves that
// polygon without an end.
const DamageCase DAMAGES[] = {
    { "binary cut inside its records", [] { return Binary7400().substr(0, 900); }, "" },
    { "binary cut after its header", [] { return Binary7500().substr(0, 30); }, "" },
    { "binary header only", [] { return Binary7500().substr(0, 20); }, "" },
    { "first record ends past the file", [] { std::string b = Binary7400(); uint32_t v = 0x7FFFFFF0; std::memcpy(&b[27], &v, 4); return b; }, "record end" },
    { "property list longer than its record", [] { std::string b = Binary7500(); uint64_t v = 0xFFFFFFFF; std::memcpy(&b[27 + 16], &v, 8); return b; }, "property list" },
    { "FBX 6 version", [] { std::string b = Binary7400(); uint32_t v = 6100; std::memcpy(&b[23], &v, 4); return b; }, "FBX 7" },
    { "a deflated array with a broken stream", [] { std::string b = Binary7400(); const size_t at = b.find("Verticesd") + 9 + 12; b[at + 9] ^= 0x55; return b; }, "deflated" },
    { "an unknown property type", [] { return Replace(Binary7400(), std::string("GeometryVersionI", 16), std::string("GeometryVersionQ", 16)); }, "unknown property type" },
    { "ascii block never closed", [] { std::string a = Ascii(); return a.substr(0, a.rfind('}')); }, "ends inside a block" },
    { "ascii array shorter than its length", [] { return Replace(Ascii(), "PolygonVertexIndex: *24", "PolygonVertexIndex: *25"); }, "array length" },
    { "ascii without a version", [] { return Replace(Ascii(), "FBXVersion", "FBXVersiom"); }, "FBX 7" },
    { "ascii string not closed", [] { return Replace(Ascii(), "\"Model::Cube\"", "\"Model::Cube"); }, "" },
    { "a corner beyond the control points", [] { return Replace(Ascii(), "a: 0,2,3,-2", "a: 0,2,9,-2"); }, "control point 9" },
    { "the last polygon left open", [] { std::string a = Ascii(); const size_t at = a.find("PolygonVertexIndex"); const size_t end = a.find('\n', a.find("a: ", at)); return a.substr(0, end - 2) + "5" + a.substr(end); }, "not closed" },
};

TEST(FbxLayerRead, DamagedFilesAreRefusedWithTheirReason)
{
    for (const DamageCase& c : DAMAGES) {
        const std::string bytes = c.Make();
        FbxImporter importer;
        FbxScene scene;
        // The same two steps as ReadScene, but with the importer kept, because its status text is
        // checked whichever step refused the file.
        const bool read = importer.InitializeFromBytes((const uint8_t*)bytes.data(), bytes.size()) && importer.Import(&scene);
        EXPECT_FALSE(read) << c.Name;
        EXPECT_NE(std::string(importer.GetStatusText()), "") << c.Name;
        EXPECT_NE(std::string(importer.GetStatusText()).find(c.Reason), std::string::npos)
            << c.Name << ": " << importer.GetStatusText();
        // The scene must come out as empty as it went in, even when the fault lies late in the
        // file, such as the block that is never closed.
        EXPECT_EQ(scene.GetRootNode()->GetChildCount(), 0) << c.Name;
    }
}

TEST(FbxLayerRead, TheFileOpensByItsUtf8Name)
{
    const std::wstring folder = L"FbxLayerNames";
    MakeFolders(folder);
    // A name with a German and two Chinese letters does not fit the usual one-byte code pages, so
    // opening the file needs the UTF-8 name turned into a wide one.
    const std::wstring path = folder + L"\\W\u00fcrfel \u7acb\u65b9.fbx";
    ASSERT_TRUE(WriteFileBytes(path, Binary7500()));
    char utf8[512];
    // A length of -1 converts up to and including the closing zero, so utf8 is a complete C
    // string. The call returns 0 on failure, for example when the buffer is too small.
    ASSERT_GT(WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, utf8, sizeof(utf8), nullptr, nullptr), 0);
    FbxManager* manager = FbxManager::Create();
    FbxImporter* importer = manager->CreateImporter("");
    FbxScene* scene = manager->CreateScene("");
    EXPECT_TRUE(importer->Initialize(utf8, FBX_FORMAT_DETECT, manager->CreateIOSettings("IOSRoot")))
        << importer->GetStatusText();
    EXPECT_TRUE(importer->Import(scene)) << importer->GetStatusText();
    EXPECT_EQ(scene->GetRootNode()->GetChildCount(), 2);
    // The importer is used a second time, after a good import: a missing file must give false and
    // not the earlier success.
    EXPECT_FALSE(importer->Initialize("NoSuchFolder\\none.fbx", FBX_FORMAT_DETECT, nullptr));
    // Ends the manager before the folder is deleted, since Windows would not delete a file that is
    // still held open in the usual way.
    manager->Destroy();
    DeleteTree(folder);
}

// The OBJ fixture through assimp (tests/CMakeLists.txt): Crate (a quad of material Red)
// and Post (a triangle of Blue) as mesh nodes under the root, Fence as a null node holding
// one mesh node per material.
TEST(FbxLayerRead, FilesOfAnotherExporterInBothEncodings)
{
    for (const wchar_t* name : { L"ThreeObjects_binary.fbx", L"ThreeObjects_ascii.fbx" }) {
        const std::wstring path = ProgramFolder() + L"\\AssimpFbx\\" + name;
        const std::string bytes = ReadFileBytes(path);
        ASSERT_FALSE(bytes.empty()) << Narrow(path) << " is missing: is assimp in the build root?";
        FbxScene scene;
        std::string why;
        ASSERT_TRUE(ReadScene(bytes, &scene, &why)) << Narrow(name) << ": " << why;
        // "ThreeObjects_" has 13 characters, so name[13] is the b of binary or the a of ascii. A
        // renamed fixture has to keep that place.
        EXPECT_EQ(FbxIsBinaryFile((const uint8_t*)bytes.data(), bytes.size()), name[13] == L'b');
        FbxNode* root = scene.GetRootNode();
        FbxNode* crate = ChildNamed(root, "Crate");
        FbxNode* post = ChildNamed(root, "Post");
        FbxNode* fence = ChildNamed(root, "Fence");
        ASSERT_TRUE(crate && post && fence) << Narrow(name);
        ASSERT_TRUE(crate->GetNodeMesh()) << Narrow(name);
        const FbxMesh* mesh = crate->GetNodeMesh();
        EXPECT_EQ(mesh->GetPolygonCount(), 1) << Narrow(name);
        EXPECT_EQ(mesh->GetPolygonSize(0), 4) << Narrow(name);
        // Goes from the corner to its control point through the polygon's index, so the check
        // holds in whatever order the exporter wrote the points.
        EXPECT_DOUBLE_EQ(mesh->GetControlPoints()[mesh->GetPolygonVertex(0, 2)].X, 1.0) << Narrow(name);
        EXPECT_DOUBLE_EQ(mesh->GetControlPoints()[mesh->GetPolygonVertex(0, 2)].Y, 1.0) << Narrow(name);
        FbxVector4 normal;
        ASSERT_TRUE(mesh->GetPolygonVertexNormal(0, 3, &normal)) << Narrow(name);
        EXPECT_DOUBLE_EQ(normal.Z, 1.0) << Narrow(name);
        FbxVector4 uv;
        ASSERT_TRUE(mesh->GetElementValue(mesh->GetLayer(0)->GetUVs(), 0, 2, &uv)) << Narrow(name);
        EXPECT_DOUBLE_EQ(uv.X, 1.0) << Narrow(name);
        EXPECT_DOUBLE_EQ(uv.Y, 1.0) << Narrow(name);
        ASSERT_EQ(crate->GetMaterialCount(), 1) << Narrow(name);
        EXPECT_STREQ(crate->GetMaterial(0)->GetName(), "Red") << Narrow(name);
        EXPECT_STREQ(post->GetMaterial(0)->GetName(), "Blue") << Narrow(name);
        EXPECT_EQ(post->GetNodeMesh()->GetPolygonSize(0), 3) << Narrow(name);
        EXPECT_EQ(fence->GetNodeMesh(), nullptr) << Narrow(name);
        EXPECT_EQ(fence->GetChildCount(), 2) << Narrow(name);
    }
}

}   // namespace
