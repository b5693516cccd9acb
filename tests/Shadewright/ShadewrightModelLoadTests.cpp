// Models the editor opens for editing: the new model from an OBJ file in place of the
// current assembly's meshes, and an assembly file made the edited model.
#include "ShadewrightModelLoad.h"
#include "ShadewrightFolderCommands.h"
#include "ShadewrightObjModel.h"
#include "ShadewrightState.h"
#include "EditorMessageLine.h"
#include "QE_Assembly.h"
#include "QE_MeshFiles.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor model load test", false), 0);

// n faces of one object: positions, one texture coordinate per position and a normal.
std::string ObjObject(int faces, float x)
{
    std::string text;
    for (int f = 0; f < faces; f++) {
        const float y = (float)f;
        text += "v " + std::to_string(x) + " " + std::to_string(y) + " 1\n";
        text += "v " + std::to_string(x + 1) + " " + std::to_string(y) + " 1\n";
        text += "v " + std::to_string(x) + " " + std::to_string(y + 1) + " 1\n";
        text += "vt 0 0\nvt 1 0\nvt 0 1\n";
    }
    text += "vn 0 0 1\n";
    return text;
}

// Faces of the object whose positions (and texture coordinates) start at firstPosition and
// whose normal has the number given (indices are global in the file).
std::string ObjFaces(int faces, int firstPosition, int normal)
{
    const std::string n = "/" + std::to_string(normal);
    std::string text;
    for (int f = 0; f < faces; f++) {
        const int p = firstPosition + 3 * f;
        text += "f " + std::to_string(p) + "/" + std::to_string(p) + n + " ";
        text += std::to_string(p + 1) + "/" + std::to_string(p + 1) + n + " ";
        text += std::to_string(p + 2) + "/" + std::to_string(p + 2) + n + "\n";
    }
    return text;
}

void EnsureErrorLinePrints()
{
    EnsureEditorErrorLine();
    EditorErrorLine->Attached = 1;             // prints without the footer panel's label
    EditorErrorLine->Clear();
}

std::string ErrorLine()
{
    std::string text;
    for (const wChar* c = EditorErrorLine->Text; *c; c++) {
        text += (char)*c;
    }
    return text;
}

bool IsInstanceInUse(uint32_t id)
{
    const MeshInstance* instance = GetMeshInstance(id);
    return instance && instance->State.InUse;
}

QE_Mesh* CurrentMesh(const QE_Assembly* assembly)
{
    return GetMeshById(GetMeshIdSlot((uint32_t)assembly->Meshes[0]->MeshId));
}

} // namespace

// Two objects of 2 and 4 faces (6 and 12 vertices): vertex bases 0 and 6, the second
// object's indices offset by 6, one subset and one default material per object.
TEST(NewModel, ReplacesTheAssemblysMeshesWithTheObjModel)
{
    EditorState& state = GetEditorState();
    state.CurrentAssembly = &state.SceneAssembly;
    QE_Assembly* assembly = state.CurrentAssembly;
    const uint32_t old = CreateEmptyMeshSlot();
    assembly->Meshes.Add(new QE_AssemblyMesh())->MeshId = (int32_t)old;

    WriteFileBytes(L"Two.obj", ObjObject(2, 0) + ObjFaces(2, 1, 1) + ObjObject(4, 10) + ObjFaces(4, 7, 2));
    LogCapture log;
    NewModel(L"Two.obj");
    const std::string text = log.Text();
    size_t at = 0;
    for (int step = 1; step <= 13; step++) {
        const std::string line = "NewMDL " + std::to_string(step) + "\r\n";
        const size_t found = text.find(line, at);
        ASSERT_NE(std::string::npos, found) << line << " in its order";
        at = found;
    }

    EXPECT_FALSE(IsInstanceInUse(old)) << "the old mesh's instance was released";
    ASSERT_EQ(1u, assembly->Meshes.ElementNum());
    const uint32_t id = (uint32_t)assembly->Meshes[0]->MeshId;
    EXPECT_EQ(id, state.SelectedMeshInstance);
    QE_Mesh* mesh = CurrentMesh(assembly);
    ASSERT_NE(nullptr, mesh);
    EXPECT_STREQ(L"Two.obj", mesh->FileName);
    EXPECT_EQ(MESH_LOADED, mesh->LoadState);
    EXPECT_EQ(1, mesh->Ready);
    EXPECT_TRUE(IsMeshReady(id));
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    EXPECT_EQ(VD_XYZNTUV, vb.VertexType);
    EXPECT_EQ(44, vb.Stride);
    ASSERT_EQ(18, vb.VertexCount);
    ASSERT_EQ(18, vb.IndexCount);
    ASSERT_EQ(2u, mesh->MeshSubset.ElementNum());
    EXPECT_EQ(2, mesh->SubsetsNo);
    const MeshSubsetRecord expected[2] = { { 0, 0, 6 }, { 1, 6, 18 } };
    for (int s = 0; s < 2; s++) {
        EXPECT_EQ(expected[s].MaterialNumber, mesh->MeshSubset[(uint32_t)s]->MaterialNumber);
        EXPECT_EQ(expected[s].FirstIndex, mesh->MeshSubset[(uint32_t)s]->FirstIndex);
        EXPECT_EQ(expected[s].EndIndex, mesh->MeshSubset[(uint32_t)s]->EndIndex);
    }
    EXPECT_NE(nullptr, vb.VertexBuffer) << "the GPU buffers are made";
    EXPECT_NE(nullptr, vb.IndexBuffer);
    EXPECT_NE(nullptr, vb.ConstantBuffer);
    MeshInstance* shown = GetMeshInstance(id);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(1, shown->State.InUse);
    EXPECT_EQ(1, shown->State.Visible);
    EXPECT_EQ(1, shown->State.InView);
    EXPECT_EQ(1, mesh->Shown);
    EXPECT_EQ(0, mesh->LoadFailed);
    EXPECT_EQ(6u, vb.Indices.Data[6]) << "the second object's first index";
    EXPECT_EQ(17u, vb.Indices.Data[17]);
    ASSERT_EQ(2u, mesh->MeshMaterials.ElementNum());
    for (uint32_t m = 0; m < 2; m++) {
        EXPECT_NE(MATERIAL_NONE, *mesh->MeshMaterials[m]) << "the default material file is there";
    }
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(vb.ListIndex);
    ASSERT_NE(nullptr, list);
    const VertexXYZNTUV& v6 = list->Vertices.Data[6];
    EXPECT_FLOAT_EQ(10.0f, v6.Position[0]) << "the second object starts at vertex 6";
    EXPECT_FLOAT_EQ(-1.0f, v6.Position[2]) << "mirrored along z";
    EXPECT_FLOAT_EQ(-1.0f, v6.Normal[2]);
    EXPECT_LE(v6.Tangent[0], 0.0f) << "x of a tangent is made zero or negative";
    EXPECT_NEAR(1.0f, std::fabs(v6.Tangent[0]), 1e-5f);
}

TEST(NewModel, AnUnreadableFileChangesNothing)
{
    EditorState& state = GetEditorState();
    state.CurrentAssembly = &state.SceneAssembly;
    const uint32_t kept = CreateEmptyMeshSlot();
    state.SceneAssembly.Meshes.DeleteAllPointers();
    state.SceneAssembly.Meshes.Add(new QE_AssemblyMesh())->MeshId = (int32_t)kept;
    for (const char* bytes : { (const char*)nullptr, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n" }) {
        if (bytes) {
            WriteFileBytes(L"Broken.obj", bytes);
        }
        LogCapture log;
        NewModel(bytes ? L"Broken.obj" : L"Missing.obj");
        EXPECT_TRUE(log.Contains("NewMDL 1"));
        EXPECT_FALSE(log.Contains("NewMDL 2"));
        ASSERT_EQ(1u, state.SceneAssembly.Meshes.ElementNum());
        EXPECT_EQ((int32_t)kept, state.SceneAssembly.Meshes[0]->MeshId);
        EXPECT_NE(nullptr, GetMeshInstance(kept));
    }
}

// With no assembly edited yet (an OBJ file dropped right after start-up) the new model goes
// into the editor's own assembly, which becomes the edited one.
TEST(NewModel, WithoutAnEditedAssemblyTheModelGoesIntoTheEditorsOwn)
{
    EditorState& state = GetEditorState();
    state.CurrentAssembly = nullptr;
    state.SceneAssembly.Meshes.DeleteAllPointers();
    WriteFileBytes(L"Alone.obj", ObjObject(1, 0) + ObjFaces(1, 1, 1));
    NewModel(L"Alone.obj");
    ASSERT_EQ(&state.SceneAssembly, state.CurrentAssembly);
    ASSERT_EQ(1u, state.SceneAssembly.Meshes.ElementNum());
    const QE_Mesh* mesh = CurrentMesh(&state.SceneAssembly);
    ASSERT_NE(nullptr, mesh);
    EXPECT_STREQ(L"Alone.obj", mesh->FileName);
    EXPECT_EQ(3, mesh->MeshVertexBuffer.VertexCount);
}

// A tangent of the import as the new model stores it.
TEST(NewModel, TangentsAreMadeSafeAndPointTowardsNegativeX)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        qeFloat3 In, Out;
    } cases[] = {
        { { 0.5f, 0, 1 }, { -0.5f, 0, 1 } },
        { { -0.25f, 1, 0 }, { -0.25f, 1, 0 } },
        { { nan, 0.5f, -inf }, { 0, 0.5f, 0 } },
        { { inf, 1, 0 }, { 0, 1, 0 } },
        { { 0, 0, 0 }, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        const qeFloat3 out = NewModelTangent(c.In);
        EXPECT_FLOAT_EQ(c.Out.x, out.x);
        EXPECT_FLOAT_EQ(c.Out.y, out.y);
        EXPECT_FLOAT_EQ(c.Out.z, out.z);
    }
}

// Groups past the 64th give vertices and materials but no indices or subsets.
TEST(NewModel, GroupsPastTheLimitGiveNoSubsets)
{
    std::string text;
    for (int g = 0; g < 66; g++) {
        text += ObjObject(1, (float)g) + ObjFaces(1, 3 * g + 1, g + 1);
    }
    WriteFileBytes(L"Many.obj", text);
    NewModel(L"Many.obj");
    QE_Mesh* mesh = CurrentMesh(GetEditorState().CurrentAssembly);
    EXPECT_EQ(66 * 3, mesh->MeshVertexBuffer.VertexCount);
    EXPECT_EQ(64 * 3, mesh->MeshVertexBuffer.IndexCount);
    EXPECT_EQ(64u, mesh->MeshSubset.ElementNum());
    EXPECT_EQ(66u, mesh->MeshMaterials.ElementNum());
}

// The OBJ folder conversion's collision model keeps every group's triangles, past the new
// model's 64 groups too (a collision model has no subsets to bound); the engine's model
// reader gives them back.
TEST(ObjCollisionText, EveryGroupsTrianglesAreWritten)
{
    std::string text;
    for (int g = 0; g < 66; g++) {
        text += ObjObject(1, (float)g) + ObjFaces(1, 3 * g + 1, g + 1);
    }
    WriteFileBytes(L"ManyGroups.obj", text);
    DeleteFileW(L"ManyGroups.mdl");
    ASSERT_TRUE(SaveObjAsCollisionText(L"ManyGroups.obj", L"ManyGroups.mdl"));
    auto read = std::make_unique<QE_Mesh>();
    ASSERT_TRUE(ReadMeshFile(read.get(), L"ManyGroups.mdl"));
    EXPECT_EQ(VD_XYZ, read->MeshVertexBuffer.VertexType);
    EXPECT_EQ(66 * 3, read->MeshVertexBuffer.VertexCount);
    EXPECT_EQ(66 * 3, read->MeshVertexBuffer.IndexCount) << "the triangles of the groups past 64 too";
}

// The OBJ folder conversion leaves the edited model as it is: its mesh, its vertices and
// its ready state.
TEST(ObjCollisionText, TheFolderConversionLeavesTheEditedModel)
{
    WriteFileBytes(L"Edited.obj", ObjObject(2, 0) + ObjFaces(2, 1, 1));
    NewModel(L"Edited.obj");
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    ASSERT_NE(nullptr, assembly);
    ASSERT_EQ(1u, assembly->Meshes.ElementNum());
    const int32_t editedId = assembly->Meshes[0]->MeshId;
    DeleteTree(L"ObjFolder");
    MakeFolders(L"ObjFolder\\Sub");
    WriteFileBytes(L"ObjFolder\\A.obj", ObjObject(1, 0) + ObjFaces(1, 1, 1));
    WriteFileBytes(L"ObjFolder\\Sub\\B.obj", ObjObject(1, 0) + ObjFaces(1, 1, 1));
    EXPECT_EQ(0, ConvertObjFolderToCollisionText(L"ObjFolder"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"ObjFolder\\Sub\\B.mdl"));
    ASSERT_EQ(1u, assembly->Meshes.ElementNum()) << "the edited model keeps its part";
    EXPECT_EQ(editedId, assembly->Meshes[0]->MeshId);
    const QE_Mesh* mesh = CurrentMesh(assembly);
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(6, mesh->MeshVertexBuffer.VertexCount);
    EXPECT_TRUE(IsMeshReady((uint32_t)editedId));
    DeleteTree(L"ObjFolder");
}

TEST(AssemblyLoad, AnAssemblyBecomesTheEditedModelAtTheOrigin)
{
    EditorState& state = GetEditorState();
    EnsureErrorLinePrints();
    LoadAssemblyToShadewright(L"Data\\Models\\Lairs\\BearLair.asb");
    ASSERT_EQ(&state.SceneAssembly, state.CurrentAssembly);
    QE_Assembly* assembly = state.CurrentAssembly;
    ASSERT_EQ(1u, assembly->Meshes.ElementNum());
    const uint32_t first = (uint32_t)assembly->Meshes[0]->MeshId;
    EXPECT_TRUE(IsMeshReady(first)) << "the meshes are read before the load returns";
    EXPECT_STREQ(L"Data\\Models\\Lairs\\BearLair.asb", state.CurrentFileName);
    EXPECT_EQ(0xFFFFFFFFu, state.SelectedMeshInstance);
    EXPECT_FLOAT_EQ(0.0f, assembly->Position.x);
    EXPECT_FLOAT_EQ(1.0f, assembly->Scale.y);
    EXPECT_EQ(1, assembly->Shown);
    MeshInstance* instance = GetMeshInstance(first);
    ASSERT_NE(nullptr, instance);
    EXPECT_FLOAT_EQ(0.01f, instance->State.ShaderVectors[2][0]);
    EXPECT_FLOAT_EQ(1.0f, instance->State.ShaderVectors[2][1]);
    EXPECT_EQ("", ErrorLine()) << "nothing failed to load";

    // A second assembly, whose mesh file is missing: the first's elements go first, the
    // second still becomes the current assembly, and the loader's text is on the error line.
    WriteFileBytes(L"Lost.asb", "txt:\r\nFrustumRadius:\t2.0\r\nStaticMesh:\r\n{\r\n\tMeshName:\tNoSuchMesh.mdl\r\n}\r\n");
    LogCapture log;
    LoadAssemblyToShadewright(L"Lost.asb");
    EXPECT_FALSE(IsInstanceInUse(first)) << "the first assembly's mesh was released";
    ASSERT_EQ(&state.SceneAssembly, state.CurrentAssembly);
    EXPECT_EQ(1u, assembly->Meshes.ElementNum());
    EXPECT_STREQ(L"Lost.asb", state.CurrentFileName);
    EXPECT_NE(std::string::npos, ErrorLine().find("Error!_Can't_load_mesh_<NoSuchMesh.mdl>")) << ErrorLine();
    EXPECT_TRUE(log.Contains("Error! Can't load mesh <NoSuchMesh.mdl>"));
    LoadAssemblyToShadewright(L"NoSuchAssembly.asb");
    EXPECT_NE(std::string::npos, ErrorLine().find("Can't_open_assembly_<NoSuchAssembly.asb>")) << ErrorLine();
    EXPECT_EQ(0u, assembly->Meshes.ElementNum());
}

// The form is told by the file's first bytes: the text assembly and its binary twin open
// alike, their meshes read and ready.
TEST(AssemblyLoad, TextAndBinaryFormsOpenAlike)
{
    EditorState& state = GetEditorState();
    size_t meshes[2] = {};
    const wchar_t* paths[2] = { L"Data\\Models\\Signpost\\Signpost.asb", L"Data\\Models\\Signpost\\Signpost_bin.asb" };
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(Narrow(paths[i]));
        EnsureErrorLinePrints();
        LoadAssemblyToShadewright(paths[i]);
        ASSERT_EQ(&state.SceneAssembly, state.CurrentAssembly);
        meshes[i] = state.SceneAssembly.Meshes.ElementNum();
        ASSERT_GT(meshes[i], 0u);
        for (uint32_t m = 0; m < state.SceneAssembly.Meshes.ElementNum(); m++) {
            EXPECT_TRUE(IsMeshReady((uint32_t)state.SceneAssembly.Meshes[m]->MeshId));
        }
        EXPECT_EQ("", ErrorLine());
    }
    EXPECT_EQ(1, state.SceneAssembly.LoadedFromBinary) << "the twin was read as binary";
    EXPECT_EQ(meshes[0], meshes[1]);
}
