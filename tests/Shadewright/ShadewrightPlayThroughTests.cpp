// The editor as its user meets it, through its real window with the play-through
// fixture's input: it starts from its settings file with its toolbar and status bar,
// answers its keys (the error line's test, help, tools, the screenshot, the test script,
// the one-frame draw trace),
// switches modes, orbits and zooms its camera, takes a drop of an .obj and a .dds, starts
// the game for a test (a stub game here), and closes writing only the changed camera line.
#include "PlayThrough.h"
#include "TestFiles.h"
#include "TextureKit.h"
#include "Morvane_Terrain.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <d3d11.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

std::vector<std::wstring> FilesIn(const std::wstring& folder, const std::wstring& pattern)
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        files.push_back(folder + L"\\" + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

// A PNG of the editor decoded by the texture kit: its size and its distinct colours.
bool ReadPng(ID3D11Device* device, const std::wstring& path, UINT* width, UINT* height, int* colours)
{
    const std::string bytes = ReadFileBytes(path);
    ID3D11Resource* resource = nullptr;
    if (bytes.empty() || FAILED(CreateTextureFromImageMemory(device, (const uint8_t*)bytes.data(), bytes.size(), &resource))) {
        return false;
    }
    ID3D11Texture2D* texture = nullptr;
    resource->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture);
    resource->Release();
    if (!texture) {
        return false;
    }
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    *width = desc.Width;
    *height = desc.Height;
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D11Texture2D* staging = nullptr;
    ID3D11DeviceContext* context = nullptr;
    device->GetImmediateContext(&context);
    bool ok = SUCCEEDED(device->CreateTexture2D(&desc, nullptr, &staging));
    std::vector<uint32_t> seen;
    if (ok) {
        context->CopyResource(staging, texture);
        D3D11_MAPPED_SUBRESOURCE mapped;
        ok = SUCCEEDED(context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped));
        if (ok) {
            for (UINT y = 0; y < desc.Height; y += 7) {
                const uint32_t* row = (const uint32_t*)((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
                for (UINT x = 0; x < desc.Width; x += 7) {
                    const uint32_t c = (row[x] >> 3) & 0x1F1F1F;
                    if (seen.size() < 512 && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                        seen.push_back(c);
                    }
                }
            }
            context->Unmap(staging, 0);
        }
        staging->Release();
    }
    context->Release();
    texture->Release();
    *colours = (int)seen.size();
    return ok;
}

TEST(ShadewrightPlayThrough, StartsAnswersItsKeysDropsAndClosesWritingOnlyTheCameraLine)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"StubGameStarted.txt");
    DeleteFileW(L"DropFiles.request");
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\StubGame.exe").c_str(), L"Tessary.exe", FALSE));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();

    // Start-up: toolbar, status bar and the scene overlay; help and tools stay closed.
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(dump.HasEditor);
    EXPECT_TRUE(dump.IsPanelVisible(0));
    EXPECT_TRUE(dump.IsPanelVisible(3));
    EXPECT_TRUE(dump.IsPanelVisible(4));
    EXPECT_FALSE(dump.IsPanelVisible(64));
    EXPECT_FALSE(dump.IsPanelVisible(25));
    EXPECT_EQ(dump.EditorLayout, 0) << "assembly mode";
    EXPECT_NEAR(dump.OrbitDistance, 15.316f, 1e-3f);
    EXPECT_NEAR(dump.OrbitPitch, -4.4f, 1e-3f);
    EXPECT_EQ(dump.HasCurrentAssembly, 0);
    const std::vector<std::string> back = dump.Fields("BackBuffer:");
    ASSERT_GE(back.size(), 3u);
    EXPECT_EQ(back[1], "1024");
    EXPECT_EQ(back[2], "768");
    const DumpedControl* footer = dump.FindControl(4, "BTN_DISPLAY_OLD_ERROR_MESSAGE");
    ASSERT_NE(footer, nullptr);
    EXPECT_GT(footer->Y, 700.0f) << "the status bar stands at the foot of the window";

    // The preview light lights the view from its start place (-3500, 7000, -1000): the sun
    // of the frame shines from there to the origin, and the shadow set-up looks from there.
    const std::vector<std::string> preview = dump.Fields("PreviewLight:");
    const std::vector<std::string> light = dump.Fields("Light:");
    ASSERT_GE(preview.size(), 7u);
    ASSERT_GE(light.size(), 9u);
    const float towards[3] = { -3500.0f / 7889.867f, 7000.0f / 7889.867f, -1000.0f / 7889.867f };
    EXPECT_EQ(light[1], "1") << "the editor draws the sun's shadows";
    EXPECT_NE(light[2], "0") << "with at least one cascade";
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(std::stof(light[6 + (size_t)k]), -towards[k], 2e-3f) << "sun direction " << k;
        EXPECT_NEAR(std::stof(preview[4 + (size_t)k]), 10.0f * towards[k], 2e-3f) << "shadow eye " << k;
    }

    // Keys: F1 prints the error line's test, H and T open help and tools, H again closes help.
    ASSERT_TRUE(play.PressKey("F1")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error creating tangent for triangle id: 2 2", StepMs), 0);
    ASSERT_TRUE(play.PressKey("h"));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(64); }, PanelMs, &dump));
    ASSERT_TRUE(play.PressKey("h"));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(64); }, PanelMs, &dump));
    ASSERT_TRUE(play.PressKey("t"));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(25); }, PanelMs, &dump));
    EXPECT_EQ(dump.ErrorLineTests, 1);

    // Mode switches: level (layout 9, the object lists), ambient (4, panel 2), assembly (0).
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 9; }, PanelMs, &dump));
    EXPECT_TRUE(dump.IsPanelVisible(31));
    EXPECT_TRUE(dump.IsPanelVisible(32));
    EXPECT_NE(dump.FindControl(3, "BTN_RUN_GAME"), nullptr);
    EXPECT_EQ(dump.FindControl(3, "BTN_ASSEMBLY_NEW"), nullptr);
    ASSERT_TRUE(play.ClickControl(3, "BTN_FLARE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 4; }, PanelMs, &dump));
    EXPECT_TRUE(dump.IsPanelVisible(2));
    EXPECT_FALSE(dump.IsPanelVisible(31));
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 0; }, PanelMs, &dump));
    EXPECT_FALSE(dump.IsPanelVisible(2));

    // An orbit: the middle button held while the mouse moves right turns the yaw down; a
    // wheel step up zooms in by 0.9 (below the open tools panel, where no panel takes the mouse).
    ASSERT_TRUE(play.MovePointerTo(300.0f, 660.0f)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump));
    const float yawBefore = dump.OrbitYaw, distanceBefore = dump.OrbitDistance;
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 2", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 40 0", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 2", Ceiling::CommandMs));
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return d.OrbitYaw < yawBefore - 1.0f; }, PanelMs, &dump))
        << "yaw " << yawBefore << " -> " << dump.OrbitYaw;
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool click 4", Ceiling::CommandMs));
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return d.OrbitDistance < distanceBefore * 0.95f; },
                                  PanelMs, &dump));
    const float steps = std::log(dump.OrbitDistance / distanceBefore) / std::log(0.9f);
    EXPECT_NEAR(steps, std::round(steps), 0.01f) << "each wheel step multiplies the distance by 0.9";
    EXPECT_GE(steps, 0.99f);

    // F9: the test script runs and logs its line.
    ASSERT_TRUE(play.PressKey("F9"));
    EXPECT_GE(play.WaitForLogLine("Editor_test_script_runs", StepMs), 0) << play.LastFailure();

    // F8: one frame of draw lines, each mesh draw naming its mesh (the helper sky here); the
    // frames after it write none.
    ASSERT_TRUE(play.PressKey("F8"));
    const int traceAt = play.WaitForLogLine("DrawMesh DrawIndexed <", StepMs, 0, true);
    EXPECT_GE(traceAt, 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    const std::vector<std::string> traced = play.Log();
    ASSERT_TRUE(play.WaitFrames(3));
    const std::vector<std::string> later = play.Log();
    auto traceLines = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("DrawMesh DrawIndexed <", 0) == 0; });
    };
    EXPECT_GT(traceLines(traced), 0);
    EXPECT_EQ(traceLines(later), traceLines(traced)) << "the trace lasts one frame";

    // A drop of an .obj and a .dds below the working folder, and one file from outside it.
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string folder = Narrow(here);
    const std::string request = "500 400\n" + folder + "\\Data\\Models\\Dropped.obj\n" + folder +
                                "\\Data\\Textures\\Dropped.dds\nZ:\\elsewhere\\Outside.dds\n";
    ASSERT_TRUE(WriteFileBytes(L"DropFiles.request.new", request));
    ASSERT_TRUE(MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING));
    EXPECT_GE(play.WaitForLogLine("DropFiles request: 3 files at 500 400", StepMs), 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Texture Drop <" + folder + "\\Data\\Textures\\Dropped.dds> <Data\\Textures\\Dropped.dds> -1",
                                  StepMs),
              0)
        << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Error! Drop <Z:\\elsewhere\\Outside.dds> lies outside the working folder", StepMs, 0, true), 0);

    // F6: two pictures, the whole frame and the meshes on black, read back by the texture kit.
    ASSERT_TRUE(play.PressKey("F6"));
    ASSERT_GE(play.WaitForLogLine("SaveScreenShot<<<<<<", StepMs), 0) << play.LastFailure();
    const std::vector<std::wstring> shots = FilesIn(L"Screenshots", L"Dunmarrow2_*.png");
    ASSERT_EQ(shots.size(), 2u);
    ID3D11Device* device = nullptr;
    ASSERT_TRUE(SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)) ||
                SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_WARP, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int colours[2] = {};
    for (int i = 0; i < 2; i++) {
        UINT width = 0, height = 0;
        ASSERT_TRUE(ReadPng(device, shots[(size_t)i], &width, &height, &colours[i])) << Narrow(shots[(size_t)i]);
        EXPECT_EQ(width, 1024u);
        EXPECT_EQ(height, 768u);
    }
    device->Release();
    EXPECT_GT(std::max(colours[0], colours[1]), 4) << "the full frame shows the grid over the sky";
    EXPECT_LE(std::min(colours[0], colours[1]), 4) << "the meshes-on-black picture has no meshes to show";

    // The tools panel's camera scheme: switched on, the settings file's camera line changes.
    ASSERT_TRUE(play.ClickControl(25, "CHB_ALT_CAMERA")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.AlternativeCamera == 1; }, PanelMs, &dump));

    // The test start of the game from the level mode (last: the started game may take the
    // focus): the stub finds itself started with no command line.
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 9; }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(3, "BTN_RUN_GAME")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("RunGame <Tessary.exe> started", StepMs), 0) << play.LastFailure();
    std::string stub;
    for (int i = 0; i < 300 && stub.empty(); i++) {
        Sleep(100);
        stub = ReadFileBytes(L"StubGameStarted.txt");
    }
    EXPECT_NE(stub.find("CommandLine:"), std::string::npos) << "the stub game did not start";

    // Close: exit code 0, the release ran, no leak or other unexplained error line.
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    const std::vector<std::string> log = play.Log();
    EXPECT_EQ(FirstMissingInOrder(log, { "CoreEditorInit>>>", "InGameDebug! InitDevice Start!", "Shadewright started",
                                         "ReleaseEditor>>>", "ReleaseEditor<<<" }),
              "");
    const std::vector<std::string> unexplained =
        UnexplainedErrorLines(log, { "Error creating tangent for triangle id", "Error! Drop <Z:\\elsewhere",
                                     "Error! LoadTexture File not exist <data\\textures\\dropped.dds>" });
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    std::string expected = SETTINGS;
    const size_t at = expected.find("AlternativeCameraMovement: 0");
    expected.replace(at, std::string("AlternativeCameraMovement: 0").size(), "AlternativeCameraMovement:\t1");
    EXPECT_EQ(ReadFileBytes(L"ShadewrightConfiguration.cfg"), expected);
}

// With help on start asked for in the settings, the help and the tools panels are open
// from the first frames.
TEST(ShadewrightPlayThrough, OpensHelpAndToolsAtStartWhenTheSettingsAsk)
{
    std::string settings = SETTINGS;
    const size_t at = settings.find("ShowHelpOnStart: 0");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, std::string("ShowHelpOnStart: 0").size(), "ShowHelpOnStart: 1");
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", settings));
    DeleteFileW(L"DropFiles.request");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(dump.HasEditor);
    EXPECT_TRUE(dump.IsPanelVisible(64)) << "help";
    EXPECT_TRUE(dump.IsPanelVisible(25)) << "tools";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
}

// The next file dialog's answer (the editor reads and deletes the file when the dialog opens).
bool AnswerNextDialog(const std::string& answer)
{
    return WriteFileBytes(L"FileDialog.answer.new", answer + "\n") &&
           MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING);
}

// A 1025 x 1025 height map of 16-bit samples: sample (x, y) = (x * 5 + y * 3) % 50000.
std::string HeightMap()
{
    std::string bytes((size_t)1025 * 1025 * 2, '\0');
    for (int y = 0; y < 1025; y++) {
        for (int x = 0; x < 1025; x++) {
            const int v = (x * 5 + y * 3) % 50000;
            bytes[2 * ((size_t)y * 1025 + x)] = (char)(v & 0xFF);
            bytes[2 * ((size_t)y * 1025 + x) + 1] = (char)(v >> 8);
        }
    }
    return bytes;
}

int VerticesOfModel(const std::wstring& path)
{
    auto mesh = std::make_unique<QE_Mesh>();
    return ReadMeshFile(mesh.get(), path.c_str(), false) ? mesh->MeshVertexBuffer.VertexCount : -1;
}

std::string ControlState(const GameStateDump& dump, int panel, const char* name)
{
    const DumpedControl* control = dump.FindControl(panel, name);
    return control ? control->State : "missing";
}

TEST(ShadewrightAssetFiles, SavesModelsAndAnAssemblyChoosesAPresetAndPacksAHeightMap)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    DeleteTree(L"PackedMap");
    MakeFolders(L"EditorSaves");
    MakeFolders(L"PackedMap");
    ASSERT_TRUE(WriteFileBytes(L"PackedMap\\HeightMap_1025x1025_16Bit.raw", HeightMap()));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();

    // The tools panel (before the assembly's panels open over it): its first showing applies
    // the first preset; another entry chosen
    // in the combo sets the options and the boxes follow.
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(25); }, PanelMs, &dump));
    const DumpedControl* combo = dump.FindControl(25, "COM_IMPORT_PRESET");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->State, "0");
    EXPECT_EQ(combo->Text, "ZUpRightHanded");
    std::vector<std::string> options = dump.Fields("ImportOptions:");
    ASSERT_EQ(options.size(), 7u);
    EXPECT_EQ(options[1] + " " + options[2] + " " + options[3], "1010 1111 000");
    EXPECT_EQ(options[4] + "|" + options[5] + "|" + options[6], "1 1 -1|1 1 -1|1 1 -1");
    EXPECT_EQ(ControlState(dump, 25, "CHB_FLIPX"), "unchecked");
    EXPECT_EQ(ControlState(dump, 25, "CHB_MIRRORDIR"), "checked");
    const float comboX = combo->X, comboY = combo->Y, comboWidth = combo->Width;
    ASSERT_TRUE(play.Click(comboX + comboWidth - 8.0f, comboY + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(comboX + 30.0f, comboY + 16.0f + 16.0f * 3.0f + 8.0f)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(25, "COM_IMPORT_PRESET");
        return c && c->State == "3";
    }, PanelMs, &dump)) << play.LastFailure();
    options = dump.Fields("ImportOptions:");
    ASSERT_EQ(options.size(), 7u);
    EXPECT_EQ(options[1] + " " + options[2] + " " + options[3], "1110 0100 100");
    EXPECT_EQ(options[4] + "|" + options[5] + "|" + options[6], "-1 1 1|-1 1 1|-1 1 1");
    EXPECT_EQ(ControlState(dump, 25, "CHB_FLIPX"), "checked");
    EXPECT_EQ(ControlState(dump, 25, "CHB_MIRRORDIR"), "unchecked");
    EXPECT_EQ(ControlState(dump, 25, "CHB_FLIP_VERTEX_X"), "checked");
    EXPECT_EQ(ControlState(dump, 25, "CHB_BONEPOSITIONX"), "checked");
    EXPECT_EQ(ControlState(dump, 25, "CHB_BONESCALEZ"), "unchecked");

    // Pack map: the folder of the chosen file, its height map into MapData.mpd, which the
    // terrain's reader reads as the samples.
    ASSERT_TRUE(AnswerNextDialog("PackedMap\\Overview.bmp"));
    ASSERT_TRUE(play.ClickControl(25, "BTN_PACK_MAP")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Folder:PackedMap", StepMs), 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("PackMap <PackedMap\\HeightMap_1025x1025_16Bit.raw> -> <PackedMap\\MapData.mpd>", StepMs), 0)
        << play.LastFailure();
    CMorvane_Terrain terrain;
    ASSERT_TRUE(terrain.ReadDataMap(L"PackedMap\\MapData.mpd"));
    for (int y : { 0, 1, 700, 1023 }) {
        for (int x : { 0, 2, 511, 1023 }) {
            EXPECT_EQ(terrain.DataMap[y * 1024 + x], (x * 5 + y * 3) % 50000) << x << "," << y;
        }
    }

    ASSERT_TRUE(play.PressKey("t"));            // closed again
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(25); }, PanelMs, &dump));

    // A new assembly, and the box model dropped into it: it is the selected model.
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_NEW")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1; }, PanelMs, &dump));
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string folder = Narrow(here);
    ASSERT_TRUE(WriteFileBytes(L"DropFiles.request.new", "500 400\n" + folder + "\\MorvaData\\Models\\Box\\Box.mdl\n"));
    ASSERT_TRUE(MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.SelectedMesh >= 0; }, PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5));           // the model's loader finishes it

    // The model mode's save buttons: text, then binary; each writes the model and its
    // material, and the engine's reader reads the models back.
    ASSERT_TRUE(play.ClickControl(3, "BTN_MODEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 1; }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\BoxText.mdl"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_SAVEMODEL")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Model saved (text): EditorSaves\\BoxText.mdl", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\BoxBin.mdl"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_SAVECOMPRESSMODEL")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Model saved (binary): EditorSaves\\BoxBin.mdl", StepMs), 0) << play.LastFailure();
    EXPECT_EQ(ReadFileBytes(L"EditorSaves\\BoxText.mdl").substr(0, 3), "txt");
    EXPECT_EQ(ReadFileBytes(L"EditorSaves\\BoxBin.mdl").substr(0, 12), std::string("b\0i\0n\0002\0000\0001\0", 12));
    EXPECT_EQ(VerticesOfModel(L"EditorSaves\\BoxText.mdl"), 24);
    EXPECT_EQ(VerticesOfModel(L"EditorSaves\\BoxBin.mdl"), 24);
    EXPECT_FALSE(ReadFileBytes(L"EditorSaves\\BoxText.mtr").empty());
    EXPECT_FALSE(ReadFileBytes(L"EditorSaves\\BoxBin.mtr").empty());
    // A cancelled dialog writes nothing.
    ASSERT_TRUE(AnswerNextDialog("cancel"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_SAVEMODEL")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("FileDialog <Save Morva Model> answered: cancel", StepMs), 0) << play.LastFailure();

    // The assembly save names the model by the file it was saved to last.
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 0; }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Boxes.asb"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Assembly saved: EditorSaves\\Boxes.asb", StepMs), 0) << play.LastFailure();
    EXPECT_NE(ReadFileBytes(L"EditorSaves\\Boxes.asb").find("EditorSaves\\BoxBin.mdl"), std::string::npos);

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    const std::vector<std::string> unexplained = UnexplainedErrorLines(play.Log(), {});
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteTree(L"PackedMap");
}

// A level of two scenery objects and two triggers, written by the engine's level writer.
bool WriteObjectsLevel(const wchar_t* path)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    wcscpy(level->KeyName, L"EDITOR_OBJECTS");
    const struct {
        const wchar_t* Key;
        int32_t        Row;
        float          X;
    } scenery[] = { { L"Signpost1", 0, 10.0f }, { L"Banner1", 1, 20.0f } };
    for (const auto& s : scenery) {
        CMVScenery* object = new CMVScenery();
        object->SetKeyName(s.Key);
        object->ModelId = s.Row;
        object->Position = qeFloat3(s.X, 0.0f, 5.0f);
        level->AddScenery(object);
    }
    for (const wchar_t* key : { L"GateTrigger", L"MillTrigger" }) {
        CMVTrigger* trigger = new CMVTrigger();
        trigger->SetKeyName(key);
        trigger->Position = qeFloat3(1.0f, 0.0f, 1.0f);
        level->AddTrigger(trigger);
    }
    const bool written = SaveLevel(level, path) == 0;
    world.ReleaseWorld();
    return written;
}

bool ClickInControl(PlayThrough& play, const GameStateDump& dump, int panel, const char* name, float dx, float dy)
{
    const DumpedControl* control = dump.FindControl(panel, name);
    return control && play.Click(control->X + dx, control->Y + dy);
}

TEST(ShadewrightLevelEditing, OpensALevelFiltersItsObjectsByKindPicksThemAndSavesTheLevel)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WriteObjectsLevel(L"EditorSaves\\Objects.lev"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();

    // Level mode, the level opened: four rows, the first scenery object selected.
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Objects.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<float> rows = d.Numbers("LevelObjectList:");
        return !rows.empty() && rows[0] == 4.0f;
    }, PanelMs, &dump)) << play.LastFailure();
    std::vector<std::string> selected = dump.Fields("SelectedWorldObject:");
    ASSERT_GE(selected.size(), 3u);
    EXPECT_EQ(selected[2], "Signpost1");

    // The filter's trigger entry (kind 5, entry 6) leaves the two triggers; the second is picked.
    const DumpedControl* combo = dump.FindControl(32, "COM_OBJECTLIST_FILTER");
    ASSERT_NE(combo, nullptr);
    const float comboX = combo->X, comboY = combo->Y, comboWidth = combo->Width;
    ASSERT_TRUE(play.Click(comboX + comboWidth - 8.0f, comboY + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(comboX + 30.0f, comboY + 16.0f + 16.0f * 6.0f + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<float> rows = d.Numbers("LevelObjectList:");
        return !rows.empty() && rows[0] == 2.0f;
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(ClickInControl(play, dump, 32, "LSB_OBJECTLIST", 80.0f, 20.0f + 10.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> f = d.Fields("SelectedWorldObject:");
        return f.size() >= 3 && f[2] == "MillTrigger";
    }, PanelMs, &dump)) << play.LastFailure();

    // All kinds again; the second row (Banner1) opens the object panel with its position.
    ASSERT_TRUE(play.Click(comboX + comboWidth - 8.0f, comboY + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(comboX + 30.0f, comboY + 16.0f + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<float> rows = d.Numbers("LevelObjectList:");
        return !rows.empty() && rows[0] == 4.0f;
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(ClickInControl(play, dump, 32, "LSB_OBJECTLIST", 80.0f, 20.0f + 10.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> f = d.Fields("SelectedWorldObject:");
        return f.size() >= 3 && f[2] == "Banner1" && d.IsPanelVisible(33);
    }, PanelMs, &dump)) << play.LastFailure();
    const DumpedControl* position = dump.FindControl(33, "EDB_POSITION");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Text, "20.0000, 0.0000, 5.0000");
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\ObjectsSaved.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5));
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    // The saved level reads back with every object where it was.
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    ASSERT_EQ(ReadLevelFile(level, L"EditorSaves\\ObjectsSaved.lev"), 0);
    ASSERT_EQ(level->Scenery.ElementNum(), 2u);
    EXPECT_STREQ(level->Scenery[1]->GetKeyName(), L"Banner1");
    EXPECT_NEAR(level->Scenery[1]->Position.x, 20.0f, 1e-3f);
    EXPECT_NEAR(level->Scenery[0]->Position.x, 10.0f, 1e-3f);
    EXPECT_EQ(level->Triggers.ElementNum(), 2u);
    world.ReleaseWorld();
    const std::vector<std::string> unexplained = UnexplainedErrorLines(play.Log(), {});
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

}   // namespace
