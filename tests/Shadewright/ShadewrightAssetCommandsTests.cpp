// The toolbar's asset file commands as the editor's code meets them: the names an assembly
// save gives its parts, and the save itself with two meshes that have no model file yet
// (each gets a file of its own, read back by the engine's mesh reader) and one whose new
// name is taken already (the file stays, only the name changes).
#include "PanelMenu.h"
#include "PanelMenuFiles.h"
#include "ShadewrightModelResave.h"
#include "ShadewrightState.h"
#include "GuiFixtures.h"
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "QE_Windows.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <deque>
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

// The toolbar's model and material commands through the toolbar's own buttons, each file
// dialog answered from a list.
std::deque<std::wstring> Answers;              // "" cancels
std::wstring             ShownName;            // the name the last dialog started with

BOOL AnswerFromList(OPENFILENAMEW* dialog)
{
    ShownName = dialog->lpstrFile;
    if (Answers.empty() || Answers.front().empty()) {
        if (!Answers.empty()) {
            Answers.pop_front();
        }
        return FALSE;
    }
    GetFullPathNameW(Answers.front().c_str(), dialog->nMaxFile, dialog->lpstrFile, nullptr);
    Answers.pop_front();
    return TRUE;
}

class ToolbarCommands : public AssemblySave {
protected:
    void SetUp() override
    {
        AssemblySave::SetUp();
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_TOOLBAR), nullptr);
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        EditorState& state = GetEditorState();
        state.CurrentAssembly = &Assembly;
        state.SelectedMeshInstance = Ids[0];
        copywchar(L"MorvaData\\Models\\Box\\Box.mtr", Mesh(0)->MaterialFileName);
        SetFileDialogAnswer(AnswerFromList);
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        Answers.clear();
        GetEditorState().CurrentAssembly = nullptr;
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
        AssemblySave::TearDown();
    }
    // One frame of the toolbar's model commands with the button clicked.
    bool Run(const wchar_t* button, std::initializer_list<const wchar_t*> answers)
    {
        Answers.assign(answers.begin(), answers.end());
        CButton* b = EditorPanel(EP_TOOLBAR)->GetButton(button);
        b->Visible = true;
        b->Clicked = true;
        const bool goOn = RunAssemblyMaterialModelCommands();
        b->Clicked = false;
        return goOn;
    }
};

TEST_F(ToolbarCommands, TheModelAndMaterialSavesWriteTheirFilesAndTheMeshFollows)
{
    ASSERT_TRUE(Run(L"BTN_SAVEMODEL", { L"AsmFixture\\Saved.mdl" }));
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Saved.mdl");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Saved.mtr");
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Saved.mdl"), 24);
    EXPECT_NE(ReadFileBytes(L"AsmFixture\\Saved.mtr").find("Material:"), std::string::npos);

    ASSERT_TRUE(Run(L"BTN_SAVECOMPRESSMODEL", { L"AsmFixture\\Packed.mdl" }));
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Packed.mdl").substr(0, 12), std::string("b\0i\0n\0002\0000\0001\0", 12));
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Packed.mdl"), 24);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Packed.mdl");

    // A cancel ends the toolbar's step and writes nothing.
    EXPECT_FALSE(Run(L"BTN_SAVEMODEL", { L"" }));
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Packed.mdl");

    // The material save starts from the base name of the mesh's material.
    ASSERT_TRUE(Run(L"BTN_MATERIAL_SAVE", { L"AsmFixture\\Own.mtr" }));
    EXPECT_EQ(Narrow(ShownName), "Packed");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Own.mtr");
    EXPECT_NE(ReadFileBytes(L"AsmFixture\\Own.mtr").find("Material:"), std::string::npos);
}

TEST_F(ToolbarCommands, AModelLoadedReplacesTheSelectedPartsMesh)
{
    ASSERT_TRUE(Run(L"BTN_SAVEMODEL", { L"AsmFixture\\Other.mdl" }));
    const uint32_t before = Ids[0];
    ASSERT_TRUE(Run(L"BTN_LOADMODEL", { L"AsmFixture\\Other.mdl" }));
    const uint32_t after = GetEditorState().SelectedMeshInstance;
    EXPECT_NE(after, before);
    EXPECT_EQ((uint32_t)Assembly.Meshes[0]->MeshId, after);
    QE_Mesh* loaded = GetMeshById((int32_t)(after & 0xFFFF));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Narrow(loaded->FileName), "AsmFixture\\Other.mdl");
    Ids[0] = after;                            // released by the fixture
}

TEST_F(ToolbarCommands, TheSavesWhoseWritersAreMissingAreDisabled)
{
    ShowToolbarMenu();
    for (const wchar_t* key : { L"BTN_ASSEMBLY_SAVECOMPRESS", L"BTN_PARTICLE_SAVE", L"BTN_BEAM_SAVE", L"BTN_ANIMATION_SAVE",
                                L"BTN_ANIMATION_SAVECOM", L"BTN_AMB_SAVE" }) {
        EXPECT_TRUE(EditorPanel(EP_TOOLBAR)->GetButton(key)->Disabled) << Narrow(key);
    }
    EXPECT_FALSE(EditorPanel(EP_TOOLBAR)->GetButton(L"BTN_SAVEMODEL")->Disabled);
}

int CountLines(const std::string& text, const std::string& start)
{
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (text.compare(at, start.size(), start) == 0) {
            n++;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return n;
}

// The tools panel's model re-save: the chosen model as an OBJ file, every corner of its
// triangles; a cancelled open writes nothing.
TEST_F(ToolbarCommands, AModelIsResavedAsObj)
{
    Answers = { L"MorvaData\\Models\\Box\\Box.mdl", L"AsmFixture\\Resaved.obj" };
    ReSaveMorvaModelToObj();
    const std::string obj = ReadFileBytes(L"AsmFixture\\Resaved.obj");
    EXPECT_EQ(CountLines(obj, "v "), 24);
    EXPECT_EQ(CountLines(obj, "vn "), 24);
    EXPECT_EQ(CountLines(obj, "vt "), 24);
    EXPECT_EQ(CountLines(obj, "f "), 12);
    Answers = { L"" };
    ReSaveMorvaModelToObj();
    EXPECT_TRUE(Answers.empty()) << "the open dialog was asked and cancelled";
}

}   // namespace
