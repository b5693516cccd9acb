// The toolbar's asset file commands as the editor's code meets them: the names an assembly
// save gives its parts, and the save itself with two meshes that have no model file yet
// (each gets a file of its own, read back by the engine's mesh reader) and one whose new
// name is taken already (the file stays, only the name changes).
#include "PanelMenuFiles.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor asset commands test", true), 0);

TEST(AssetCommandNames, ThePartsOfASavedAssemblyGetNamesOfTheirOwn)
{
    struct Case {
        const wchar_t* Assembly;
        int32_t        Renamed;
        const wchar_t* Extension;
        const char*    Name;
    };
    const Case cases[] = {
        { L"Data\\Models\\Hut.asb", 0, L"mdl", "Data\\Models\\Hut.mdl" },
        { L"Data\\Models\\Hut.asb", 0, L"mtr", "Data\\Models\\Hut.mtr" },
        { L"Data\\Models\\Hut.asb", 1, L"mdl", "Data\\Models\\Hut_1.mdl" },
        { L"Data\\Models\\Hut.asb", 12, L"mtr", "Data\\Models\\Hut_12.mtr" },
        { L"Hutasb", 2, L"mdl", "Hut_2mdl" },  // no dot: the last three characters still give way
        { L"ab", 0, L"mdl", "mdl" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(AssemblyPartFileName(c.Assembly, c.Renamed, c.Extension)), c.Name)
            << Narrow(c.Assembly) << " " << c.Renamed;
    }
    struct Ending {
        const wchar_t* Name;
        bool           Mdl;
    };
    for (const Ending& e : { Ending{ L"a.mdl", true }, Ending{ L"a.MDL", false }, Ending{ L"a.obj", false }, Ending{ L"mdl", false },
                             Ending{ L"", false }, Ending{ nullptr, false } }) {
        EXPECT_EQ(NameEndsWith(e.Name, L"mdl"), e.Mdl) << (e.Name ? Narrow(e.Name) : "null");
    }
    EXPECT_EQ(Narrow(ReplaceNameEnd(L"Models\\Box.mdl", 2, L"tr")), "Models\\Box.mtr");
}

class AssemblySave : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFolders(L"AsmFixture");
        for (int i = 0; i < 3; i++) {
            Ids[i] = CreateMesh(L"MorvaData\\Models\\Box\\Box.mdl", true, false, 0, L"MorvaData\\Models\\Box\\Box.mtr", nullptr,
                              nullptr);
            ASSERT_NE(GetMeshById((int32_t)(Ids[i] & 0xFFFF)), nullptr);
            QE_AssemblyMesh* part = new QE_AssemblyMesh();
            part->MeshId = (int32_t)Ids[i];
            Assembly.Meshes.Add(part);
        }
    }
    void TearDown() override
    {
        for (uint32_t id : Ids) {
            ReleaseMesh(id);
        }
        Assembly.Meshes.DeleteAllPointers();
        DeleteTree(L"AsmFixture");
    }
    QE_Mesh* Mesh(int i) { return GetMeshById((int32_t)(Ids[i] & 0xFFFF)); }
    uint32_t    Ids[3] = {};
    QE_Assembly Assembly;
};

int VerticesOf(const std::wstring& path)
{
    auto mesh = std::make_unique<QE_Mesh>();
    return ReadMeshFile(mesh.get(), path.c_str(), false) ? mesh->MeshVertexBuffer.VertexCount : -1;
}

// Two meshes from other tools (names ending in obj) and one already saved: the first two
// get Two.mdl and Two_1.mdl (not both Two.mdl, where the second would be lost), the third
// keeps its name; the assembly file names all three.
TEST_F(AssemblySave, MeshesWithoutAModelFileGetOneEachAndTheAssemblyNamesThem)
{
    copywchar(L"AsmFixture\\Imported.obj", Mesh(0)->FileName);
    copywchar(L"AsmFixture\\Other.obj", Mesh(1)->FileName);
    copywchar(L"MorvaData\\Models\\Box\\Box.mdl", Mesh(2)->FileName);
    copywchar(L"MorvaData\\Models\\Box\\Box.mtr", Mesh(2)->MaterialFileName);
    Mesh(0)->MaterialFileName[0] = 0;
    copywchar(L"Imported.dds", Mesh(1)->MaterialFileName);
    const int32_t result = SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Two.asb", false);
    EXPECT_GE(result, 0);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Two.mdl");
    EXPECT_EQ(Narrow(Mesh(1)->FileName), "AsmFixture\\Two_1.mdl");
    EXPECT_EQ(Narrow(Mesh(2)->FileName), "MorvaData\\Models\\Box\\Box.mdl");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Two.mtr");
    EXPECT_EQ(Narrow(Mesh(1)->MaterialFileName), "AsmFixture\\Two_1.mtr");
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Two.mdl"), 24);
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Two_1.mdl"), 24);
    EXPECT_FALSE(ReadFileBytes(L"AsmFixture\\Two.mtr").empty());
    EXPECT_FALSE(ReadFileBytes(L"AsmFixture\\Two_1.mtr").empty());
    const std::string assembly = ReadFileBytes(L"AsmFixture\\Two.asb");
    for (const char* name : { "AsmFixture\\Two.mdl", "AsmFixture\\Two_1.mdl", "MorvaData\\Models\\Box\\Box.mdl" }) {
        EXPECT_NE(assembly.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(Narrow(GetEditorState().LastSavedAssemblyPath), "AsmFixture\\Two.asb");
}

TEST_F(AssemblySave, AFileThatExistsIsLeftAndOnlyTheNameChanges)
{
    ASSERT_TRUE(WriteFileBytes(L"AsmFixture\\Kept.mdl", "kept"));
    ASSERT_TRUE(WriteFileBytes(L"AsmFixture\\Kept.mtr", "kept material"));
    copywchar(L"AsmFixture\\Imported.obj", Mesh(0)->FileName);
    Mesh(0)->MaterialFileName[0] = 0;
    EXPECT_GE(SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Kept.asb", false), 0);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Kept.mdl");
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Kept.mdl"), "kept");
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Kept.mtr"), "kept material");
}

// The binary assembly writer is not built: the save says so and writes no assembly.
TEST_F(AssemblySave, TheBinarySaveWritesNothingYet)
{
    EXPECT_EQ(SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Bin.asb", true), -1);
    EXPECT_EQ(GetFileAttributesW(L"AsmFixture\\Bin.asb"), INVALID_FILE_ATTRIBUTES);
}

}   // namespace
