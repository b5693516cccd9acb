// The editor's model folder conversion as its user meets it: the tools panel's batch
// buttons, the folder chosen through the dialog (answered by the answer file), a small
// folder of models converted to binary and back to text, and a folder of collision models
// to binary, each result read back by the engine's readers.
#include "PlayThrough.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor conversion play-through", true), 0);

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;
const int ToolsPanel = 25;

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

const char* const COLLISION =
    "txt\r\nMesh:\r\n{\r\nVertices:\r\n{\r\nXYZ\r\n3\r\n0\t1.2349\t-1.2349\t0.5\r\n1\t2\t0\t0\r\n2\t0\t3\t0\r\n}\r\n"
    "Indices:\r\n{\r\n3\r\n0\t1\t2\r\n}\r\n}\r\n";

bool IsBinaryModel(const std::string& bytes)
{
    const wchar_t tag[] = L"bin201";
    return bytes.size() > 12 && bytes.compare(0, 12, std::string(reinterpret_cast<const char*>(tag), 12)) == 0;
}

std::unique_ptr<QE_Mesh> Read(const std::wstring& path, bool* good)
{
    auto mesh = std::make_unique<QE_Mesh>();
    *good = ReadMeshFile(mesh.get(), path.c_str());
    return mesh;
}

void PlaceSignpost(const std::wstring& folder, const std::wstring& name)
{
    MakeFolders(folder);
    ASSERT_TRUE(WriteFileBytes(folder + L"\\" + name + L".mdl", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mdl")));
    ASSERT_TRUE(WriteFileBytes(folder + L"\\" + name + L".mtr", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mtr")));
    for (const wchar_t* texture : { L"SignpostWood.dds", L"SignpostWoodNormal.dds", L"SignpostBoard.dds" }) {
        ASSERT_TRUE(WriteFileBytes(folder + L"\\" + texture, ReadFileBytes(std::wstring(L"Data\\Models\\Signpost\\") + texture)));
    }
}

// The dialog's answer for the next folder command: the folder, below the working folder.
bool AnswerFolder(const std::string& folder)
{
    return WriteFileBytes(L"FileDialog.answer.new", folder + "\n")
           && MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING);
}

TEST(ShadewrightConversionPlayThrough, ToolsPanelConvertsAFolderOfModelsToBinaryAndBack)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"ConvertRun");
    DeleteTree(L"TempData");
    PlaceSignpost(L"ConvertRun\\Models", L"Sign");
    PlaceSignpost(L"ConvertRun\\Models\\Sub", L"Post");
    MakeFolders(L"ConvertRun\\Collision");
    ASSERT_TRUE(WriteFileBytes(L"ConvertRun\\Collision\\Hit.mdl", COLLISION));
    ASSERT_TRUE(WriteFileBytes(L"ConvertRun\\Models\\Broken.mdl", "txt\r\nMesh:\r\n{\r\n}\r\n"));
    bool good = false;
    auto source = Read(L"ConvertRun\\Models\\Sign.mdl", &good);
    ASSERT_TRUE(good);

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));
    const DumpedControl* toTemp = dump.FindControl(ToolsPanel, "CHB_SAVETOTEMP");
    ASSERT_NE(toTemp, nullptr);
    ASSERT_EQ(toTemp->State, "unchecked") << "the models are converted in place";

    // To binary: the two models become binary models; the broken one is refused, kept,
    // and the command says so instead of its completion.
    ASSERT_TRUE(AnswerFolder("ConvertRun\\Models"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_BATCHBIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error! Pick a Directory and convert all mdl to bin: models not converted: 1", StepMs, 0,
                                  true),
              0)
        << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error! ConvertMeshToBINMesh <", StepMs, 0, true), 0);
    EXPECT_EQ("txt\r\nMesh:\r\n{\r\n}\r\n", ReadFileBytes(L"ConvertRun\\Models\\Broken.mdl"));
    for (const wchar_t* path : { L"ConvertRun\\Models\\Sign.mdl", L"ConvertRun\\Models\\Sub\\Post.mdl" }) {
        SCOPED_TRACE(Narrow(path));
        EXPECT_TRUE(IsBinaryModel(ReadFileBytes(path)));
        auto binary = Read(path, &good);
        EXPECT_TRUE(good);
        EXPECT_EQ(source->MeshVertexBuffer.VertexCount, binary->MeshVertexBuffer.VertexCount);
    }

    // Back to text, without the broken model: self-contained text models with their materials.
    ASSERT_TRUE(DeleteFileW(L"ConvertRun\\Models\\Broken.mdl"));
    ASSERT_TRUE(AnswerFolder("ConvertRun\\Models"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_BATCHTXT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert all morva mesh in folder to text completed", StepMs), 0) << play.LastFailure();
    for (const wchar_t* path : { L"ConvertRun\\Models\\Sign.mdl", L"ConvertRun\\Models\\Sub\\Post.mdl" }) {
        SCOPED_TRACE(Narrow(path));
        EXPECT_EQ(0u, ReadFileBytes(path).find("txt\t\r\nMaterial:\t\r\n"));
        auto text = Read(path, &good);
        EXPECT_TRUE(good);
        EXPECT_EQ(2u, text->MeshMaterials.ElementNum());
        EXPECT_EQ(source->MeshVertexBuffer.IndexCount, text->MeshVertexBuffer.IndexCount);
    }

    // The collision folder to binary: positions cut to three decimals.
    ASSERT_TRUE(AnswerFolder("ConvertRun\\Collision"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_COLLISIONBATCHBIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert all morva mesh in folder to collisons binary completed", StepMs), 0)
        << play.LastFailure();
    auto hit = Read(L"ConvertRun\\Collision\\Hit.mdl", &good);
    ASSERT_TRUE(good);
    ASSERT_EQ(VD_XYZ, hit->MeshVertexBuffer.VertexType);
    EXPECT_FLOAT_EQ(1.234f, GetVertexListXYZ(hit->MeshVertexBuffer.ListIndex)->Vertices.Data[0].Position[0]);

    // A cancelled choice converts nothing and reports nothing.
    ASSERT_TRUE(AnswerFolder("cancel"));
    const std::string before = ReadFileBytes(L"ConvertRun\\Models\\Sign.mdl");
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_BATCHBIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("FileDialog <Pick a Directory and convert all mdl to bin> answered: cancel", StepMs), 0);
    ASSERT_TRUE(play.WaitFrames(3));
    EXPECT_EQ(before, ReadFileBytes(L"ConvertRun\\Models\\Sign.mdl"));

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    const std::vector<std::string> log = play.Log();
    const std::vector<std::string> unexplained =
        UnexplainedErrorLines(log, { "Error! ConvertMeshToBINMesh <", "Error! Pick a Directory and convert all mdl to bin: models not converted: 1",
                                     "Error! LoadMesh <", "Error! ReadMeshFile <", "Error! LoadMesh vertices < 1",
                                     "Error!!! FinishVertexBuffer!", "Error! LoadMesh FinishVertexBuffer <" });
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

}   // namespace
