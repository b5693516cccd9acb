// The editor's model folder conversion as its user meets it: the tools panel's batch
// buttons, the folder chosen through the dialog (answered by the answer file), a small
// folder of models converted to binary and back to text, and a folder of collision models
// to binary, each result read back by the engine's readers; a scripts folder compiled and
// packed for publishing (the game's package reader gives each script back), an OBJ folder
// made collision models, and a collision model re-saved with F3 and Ctrl + F3.
#include "PlayThrough.h"
#include "QE_EngineGlobal.h"
#include "QE_FilePackage.h"
#include "QE_FileIO.h"
#include "QE_MeshFiles.h"
#include "QE_ScriptSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "ScriptTestRun.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>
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
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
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

    // Text to binary to text once more: the text models come back byte for byte.
    const std::string signText = ReadFileBytes(L"ConvertRun\\Models\\Sign.mdl");
    const std::string postText = ReadFileBytes(L"ConvertRun\\Models\\Sub\\Post.mdl");
    for (const char* button : { "BTN_BATCHBIN", "BTN_BATCHTXT" }) {
        SCOPED_TRACE(button);
        const int from = (int)play.Log().size();
        ASSERT_TRUE(AnswerFolder("ConvertRun\\Models"));
        ASSERT_TRUE(play.ClickControl(ToolsPanel, button)) << play.LastFailure();
        EXPECT_GE(play.WaitForLogLine(std::string(button) == "BTN_BATCHBIN" ? "Convert all morva mesh in folder to bin completed"
                                                                           : "Convert all morva mesh in folder to text completed",
                                      StepMs, from),
                  0)
            << play.LastFailure();
    }
    EXPECT_EQ(signText, ReadFileBytes(L"ConvertRun\\Models\\Sign.mdl"));
    EXPECT_EQ(postText, ReadFileBytes(L"ConvertRun\\Models\\Sub\\Post.mdl"));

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

std::unique_ptr<CScriptSystem> LoadScript(const std::wstring& path)
{
    auto script = std::make_unique<CScriptSystem>();
    return script->LoadScriptFromFile(path.c_str()) == 0 ? std::move(script) : nullptr;
}

// The folder commands whose converters are the scripts' and the OBJ files', and the F3
// re-saves of a collision model (two dialogs each, answered from the request file by title).
TEST(ShadewrightFolderCommandsPlayThrough, ScriptsCompiledObjFilesMadeCollisionModelsAndACollisionModelResaved)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"PackRun");
    DeleteTree(L"ObjRun");
    DeleteTree(L"TempData");
    ASSERT_TRUE(CopyTree(L"Data\\Scripts", L"PackRun\\GameRoot\\Data\\Scripts"));
    const std::string obj = "# two corners' kinds\no Piece\nv 1 2 3\nv 4 5 6\nv 7 8 10\nvn 0 0 1\nf 1//1 2//1 3//1\n";
    MakeFolders(L"ObjRun\\Sub");
    ASSERT_TRUE(WriteFileBytes(L"ObjRun\\A.obj", obj));
    ASSERT_TRUE(WriteFileBytes(L"ObjRun\\Sub\\B.obj", obj));
    ASSERT_TRUE(WriteFileBytes(L"ObjRun\\C.OBJ", obj));
    MakeFolders(L"ObjRun\\Hit");
    ASSERT_TRUE(WriteFileBytes(L"ObjRun\\Hit\\Hit.mdl", COLLISION));
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request",
                               "Load Morva Collision Model\tObjRun\\Hit\\Hit.mdl\n"
                               "Save Morva Collision Bin Model\tObjRun\\Hit\\HitBin.mdl\n"
                               "Load Morva Collision Model\tObjRun\\Hit\\HitBin.mdl\n"
                               "Save Morva Collision Txt Model\tObjRun\\Hit\\HitText.mdl\n"));

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    const std::vector<std::string> edited = dump.Fields("EditorAssembly:");
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(ToolsPanel); }, PanelMs, &dump));

    // The scripts under the temp folder: the part after "\GameRoot\" below "TempData\".
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "CHB_SAVETOTEMP")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(ToolsPanel, "CHB_SAVETOTEMP");
        return c && c->State == "checked";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(AnswerFolder("PackRun\\GameRoot\\Data"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_PACK_SCRIPT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Pack all scripts in folder completed", StepMs), 0) << play.LastFailure();
    // The compiled scripts of the temp folder packed for publishing beside them.
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_PACK_SCRIPT_FOR_PUBLISH")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Pack scripts for publish completed", StepMs), 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("PackFilesForPublish <TempData\\Data\\Packages\\sal.zrpk>: ", StepMs, 0, true), 0);
    // Pack all with two kinds ticked, then with the animation systems' kind as well, whose
    // seven letters no package key holds: refused, the other two packed all the same.
    for (const char* box : { "CHB_BIN_TXT", "CHB_BIN_MTR" }) {
        ASSERT_TRUE(play.ClickControl(ToolsPanel, box)) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([box](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(ToolsPanel, box);
            return c && c->State == "checked";
        }, PanelMs, &dump)) << box;
    }
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_DO_ALL_BIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Pack all for publish completed", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "CHB_BIN_ANISYS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(ToolsPanel, "CHB_BIN_ANISYS");
        return c && c->State == "checked";
    }, PanelMs, &dump));
    const int before = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_DO_ALL_BIN")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error! Pack all for publish failed", StepMs, before), 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("PackFilesForPublish <TempData\\Data\\Packages\\mtr.zrpk>: ", StepMs, before, true), 0);

    // The OBJ folder: a collision model beside each ".obj" file, none for ".OBJ"; the
    // edited model as it was.
    ASSERT_TRUE(AnswerFolder("ObjRun"));
    ASSERT_TRUE(play.ClickControl(ToolsPanel, "BTN_OBJTOCOLBATCHTXT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Convert all obj in folder to morva collisons text completed", StepMs), 0)
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    EXPECT_EQ(dump.Fields("EditorAssembly:"), edited) << "the edited model stays";
    for (const std::string& line : play.Log()) {
        EXPECT_NE(line.rfind("NewMDL", 0), 0u) << "the conversion logs no model-import steps: " << line;
    }

    // F3: the collision model in the binary collision form; Ctrl + F3: that one as text.
    ASSERT_TRUE(play.PressKey("F3"));
    EXPECT_GE(play.WaitForLogLine("Mesh saved to collision bin <", StepMs, 0, true), 0) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("ctrl+F3"));
    EXPECT_GE(play.WaitForLogLine("Mesh saved to collision txt <", StepMs, 0, true), 0) << play.LastFailure();

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    // The legacy binary reader names every file it reads on an "Error!" line.
    for (const std::string& line :
         UnexplainedErrorLines(play.Log(), { "Error! CreateMeshFromCompressedData_OldLegacy <ObjRun\\Hit\\HitBin.mdl>",
                                             "Error! WriteDataPackage <TempData\\Data\\Packages\\anisys.zrpk>: the kind <.anisys>",
                                             "Error! Pack all for publish failed" })) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteFileW(L"FileDialogAnswers.request");

    // Each compiled script reads back with its text's records and stacks, from its file and
    // from the publish package mounted as the game mounts it (the package comes first).
    QE_FilePackage package;
    ASSERT_TRUE(LoadPackageFile(L"TempData\\Data\\Packages\\sal.zrpk", &package));
    QEngine->UseModOverride = 0;
    QEngine->UsePackages = 1;
    UnmountDataPackages();
    MountPackage(GetFilePackageList(), &package);
    int compared = 0;
    std::vector<std::wstring> folders = { L"Data\\Scripts" };
    while (!folders.empty()) {
        const std::wstring folder = folders.back();
        folders.pop_back();
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((L"PackRun\\GameRoot\\" + folder + L"\\*").c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE);
        do {
            const std::wstring name = found.cFileName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (name != L"." && name != L"..") {
                    folders.push_back(folder + L"\\" + name);
                }
                continue;
            }
            if (name.size() < 4 || name.substr(name.size() - 4) != L".sal") {
                continue;
            }
            const std::wstring compiled = L"TempData\\" + folder + L"\\" + name;
            SCOPED_TRACE(Narrow(compiled));
            EXPECT_EQ(ReadFileBytes(compiled).substr(0, 6), "bin011");
            auto text = LoadScript(L"PackRun\\GameRoot\\" + folder + L"\\" + name);
            auto binary = LoadScript(compiled);
            const std::wstring inGame = folder + L"\\" + name;
            ASSERT_TRUE(PackagedFileExists(GetFilePackageList(), inGame.c_str()));
            auto packaged = LoadScript(inGame);
            ASSERT_TRUE(text && binary && packaged);
            ASSERT_EQ(binary->Commands.ElementNum(), text->Commands.ElementNum());
            ASSERT_EQ(packaged->Commands.ElementNum(), text->Commands.ElementNum());
            for (uint32_t i = 0; i < text->Commands.ElementNum(); i++) {
                EXPECT_EQ(0, std::memcmp(binary->Commands[i], text->Commands[i], SCRIPT_COMMAND_FILE_BYTES)) << i;
                EXPECT_EQ(0, std::memcmp(packaged->Commands[i], text->Commands[i], SCRIPT_COMMAND_FILE_BYTES)) << i;
            }
            // The compiled file runs in the interpreter to its text's log lines.
            const std::vector<std::string> fromText = ScriptRunLog(L"PackRun\\GameRoot\\" + folder + L"\\" + name);
            EXPECT_NE(fromText, std::vector<std::string>{ "not loaded" });
            EXPECT_EQ(ScriptRunLog(compiled), fromText);
            compared++;
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    UnmountDataPackages();
    EXPECT_GT(compared, 0) << "the data tree holds scripts";

    // The packed text and material files read back from their packages as from the disk.
    for (const wchar_t* kind : { L"txt", L"mtr" }) {
        QE_FilePackage packed;
        ASSERT_TRUE(LoadPackageFile((L"TempData\\Data\\Packages\\" + std::wstring(kind) + L".zrpk").c_str(), &packed));
        MountPackage(GetFilePackageList(), &packed);
    }
    EXPECT_EQ(GetFileAttributesW(L"TempData\\Data\\Packages\\anisys.zrpk"), INVALID_FILE_ATTRIBUTES);
    for (const wchar_t* file : { L"Data\\Texts\\english\\misc.txt", L"Data\\Models\\Signpost\\Signpost.mtr" }) {
        SCOPED_TRACE(Narrow(file));
        QE_FileIO packaged;
        ASSERT_EQ(0, packaged.OpenFile(file, L"r"));
        EXPECT_TRUE(packaged.IsPackaged());
        std::vector<wChar> text;
        ASSERT_TRUE(packaged.ReadRestText(text));
        packaged.CloseFile();
        const std::wstring fromPackage(text.data(), !text.empty() && !text.back() ? text.size() - 1 : text.size());
        // The disk's bytes: UTF-16 after the mark, or one byte a character.
        const std::string bytes = ReadFileBytes(file);
        std::wstring expected;
        if (bytes.compare(0, 2, "\xFF\xFE") == 0) {
            expected.assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
        } else {
            for (char c : bytes) {
                expected += (wchar_t)(uint8_t)c;
            }
        }
        EXPECT_GT(expected.size(), 10u);
        EXPECT_TRUE(expected == fromPackage) << "the packaged text differs from the file's";
    }
    UnmountDataPackages();

    // The collision models of the OBJ files: positions mirrored along z, three indices.
    bool good = false;
    for (const wchar_t* path : { L"ObjRun\\A.mdl", L"ObjRun\\Sub\\B.mdl" }) {
        SCOPED_TRACE(Narrow(path));
        EXPECT_EQ(0u, ReadFileBytes(path).find("txt\t\r\nMesh:\t\r\n{\t\r\n\tVertices:\r\n"));
        auto mesh = Read(path, &good);
        ASSERT_TRUE(good);
        ASSERT_EQ(VD_XYZ, mesh->MeshVertexBuffer.VertexType);
        ASSERT_EQ(3, mesh->MeshVertexBuffer.VertexCount);
        EXPECT_EQ(3, mesh->MeshVertexBuffer.IndexCount);
        const float* p = GetVertexListXYZ(mesh->MeshVertexBuffer.ListIndex)->Vertices.Data[0].Position;
        EXPECT_FLOAT_EQ(1.0f, p[0]);
        EXPECT_FLOAT_EQ(2.0f, p[1]);
        EXPECT_FLOAT_EQ(-3.0f, p[2]);
    }
    EXPECT_EQ(GetFileAttributesW(L"ObjRun\\C.mdl"), INVALID_FILE_ATTRIBUTES);

    // The re-saved collision model: "bin106" with its three points, three indices and the
    // subset count 0 that the legacy reader reads after them; and the text form of it.
    const std::string bin = ReadFileBytes(L"ObjRun\\Hit\\HitBin.mdl");
    EXPECT_EQ(bin.size(), 70u);
    EXPECT_EQ(bin.substr(0, 10), std::string("bin106\0\0\0\0", 10));
    for (const wchar_t* path : { L"ObjRun\\Hit\\HitBin.mdl", L"ObjRun\\Hit\\HitText.mdl" }) {
        SCOPED_TRACE(Narrow(path));
        auto mesh = Read(path, &good);
        ASSERT_TRUE(good);
        ASSERT_EQ(3, mesh->MeshVertexBuffer.VertexCount);
        const float* p = GetVertexListXYZ(mesh->MeshVertexBuffer.ListIndex)->Vertices.Data[0].Position;
        EXPECT_FLOAT_EQ(1.2349f, p[0]);
        EXPECT_FLOAT_EQ(-1.2349f, p[1]);
    }
    EXPECT_EQ(0u, ReadFileBytes(L"ObjRun\\Hit\\HitText.mdl").find("txt\t\r\n"));
}

}   // namespace
