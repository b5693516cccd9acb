// The editor as its user meets it, through its real window with the play-through
// fixture's input: it starts from its settings file with its toolbar and status bar,
// answers its keys (the error line's test, help, tools, the screenshot, the test script,
// the one-frame draw trace),
// switches modes, orbits and zooms its camera, takes a drop of an .obj and a .dds, starts
// the game for a test (a stub game here), and closes writing only the changed camera line.
// Its asset files: a model saved as text and as binary and an assembly saved from the toolbar,
// an import preset chosen in the tools panel, a height map packed into a map data file.
#include "PlayThrough.h"
#include "TestFiles.h"
#include "TestDevice.h"
#include "TextureKit.h"
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_FlareStack.h"
#include "QE_LightEmitter.h"
#include "TestDevice.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <d3d11.h>
#include <algorithm>
#include <cwctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "QE_Math.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "Morvane_UniversalField.h"
#include "Morvane_Nebula.h"
#include "ShadewrightNebula.h"
#include "QE_BaseTable.h"
#include "QE_MaterialList.h"
#include "QE_TextureList.h"
#include "QE_Ambient.h"
#include "QE_FlareStack.h"
#include "QE_EngineGlobal.h"
#include "Morvane_Sun.h"

namespace {

// The material reader that reads a saved material back runs on a device of its own.
const auto Environment = (AddTestDeviceEnvironment(L"Editor play-through", true), 0);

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

// The pixels of a PNG of the editor decoded by the texture kit, 0xAABBGGRR, row after row.
std::vector<uint32_t> PngPixels(ID3D11Device* device, const std::wstring& path, UINT* width, UINT* height)
{
    std::vector<uint32_t> pixels;
    const std::string bytes = ReadFileBytes(path);
    ID3D11Resource* resource = nullptr;
    if (bytes.empty() || FAILED(CreateTextureFromImageMemory(device, (const uint8_t*)bytes.data(), bytes.size(), &resource))) {
        return pixels;
    }
    ID3D11Texture2D* texture = nullptr;
    resource->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture);
    resource->Release();
    if (!texture) {
        return pixels;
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
    if (SUCCEEDED(device->CreateTexture2D(&desc, nullptr, &staging))) {
        context->CopyResource(staging, texture);
        D3D11_MAPPED_SUBRESOURCE mapped;
        if (SUCCEEDED(context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
            for (UINT y = 0; y < desc.Height; y++) {
                const uint32_t* row = (const uint32_t*)((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
                pixels.insert(pixels.end(), row, row + desc.Width);
            }
            context->Unmap(staging, 0);
        }
        staging->Release();
    }
    context->Release();
    texture->Release();
    return pixels;
}

// A PNG of the editor decoded by the texture kit: its size and its distinct colours.
bool ReadPng(ID3D11Device* device, const std::wstring& path, UINT* width, UINT* height, int* colours)
{
    const std::vector<uint32_t> pixels = PngPixels(device, path, width, height);
    if (pixels.empty()) {
        return false;
    }
    std::vector<uint32_t> seen;
    for (UINT y = 0; y < *height; y += 7) {
        for (UINT x = 0; x < *width; x += 7) {
            const uint32_t c = (pixels[(size_t)y * *width + x] >> 3) & 0x1F1F1F;
            if (seen.size() < 512 && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                seen.push_back(c);
            }
        }
    }
    *colours = (int)seen.size();
    return true;
}

// The share of a PNG's sampled pixels (every 4th in each direction) that are not black, and
// the mean colour of those, as read back through the texture kit.
bool LitShare(ID3D11Device* device, const std::wstring& path, float* share, float mean[3])
{
    UINT width = 0, height = 0;
    const std::vector<uint32_t> pixels = PngPixels(device, path, &width, &height);
    if (pixels.empty()) {
        return false;
    }
    int lit = 0, all = 0;
    double sum[3] = {};
    for (UINT y = 0; y < height; y += 4) {
        for (UINT x = 0; x < width; x += 4, all++) {
            const uint32_t c = pixels[(size_t)y * width + x];
            const uint32_t p[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
            if (p[0] > 8 || p[1] > 8 || p[2] > 8) {
                lit++;
                for (int k = 0; k < 3; k++) {
                    sum[k] += p[k];
                }
            }
        }
    }
    *share = all ? (float)lit / (float)all : 0.0f;
    for (int k = 0; k < 3; k++) {
        mean[k] = lit ? (float)(sum[k] / lit) : 0.0f;
    }
    return true;
}

TEST(ShadewrightPlayThrough, StartsAnswersItsKeysDropsAndClosesWritingOnlyTheCameraLine)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"StubGameStarted.txt");
    DeleteFileW(L"DropFiles.request");
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\StubGame.exe").c_str(), L"Tessary.exe", FALSE));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    const ULONGLONG startedAt = GetTickCount64();
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();
    // The start-up's load time, once the loaders are idle: measured from the editor's own
    // start, so no longer than the editor has been running.
    const int loadTimeAt = play.WaitForLogLine("LoadTime:", StepMs, 0, true);
    ASSERT_GE(loadTimeAt, 0) << play.LastFailure();
    const double loadSeconds = std::stod(play.Log()[(size_t)loadTimeAt].substr(std::string("LoadTime:").size()));
    EXPECT_GT(loadSeconds, 0.0);
    EXPECT_LE(loadSeconds, (double)(GetTickCount64() - startedAt) / 1000.0);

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
    stub = WaitForFileBytes(L"StubGameStarted.txt", Ceiling::StepMs);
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
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(dump.HasEditor);
    EXPECT_TRUE(dump.IsPanelVisible(64)) << "help";
    EXPECT_TRUE(dump.IsPanelVisible(25)) << "tools";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
}


// The display mode of the game configuration stays the editor's after the engine start
// (which runs windowed); a resized window gives the root its new client size while the 3D
// view keeps its start-up resolution.
TEST(ShadewrightWindowPlayThrough, KeepsTheConfiguredDisplayModeAndItsViewSizeWhenResized)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", "Options:\r\n{\r\n\tCHO_WINDOWTYPE\t1\r\n}\r\n"));
    DeleteFileW(L"DropFiles.request");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    const bool started = play.StartEditor(5, &dump, false);
    DeleteFileW(L"GameConfiguration.cfg");
    ASSERT_TRUE(started) << play.LastFailure();
    std::vector<std::string> window = dump.Fields("EditorWindow:");
    ASSERT_GE(window.size(), 4u);
    EXPECT_EQ(window[1], "1") << "the configured borderless mode, not the engine start's windowed one";
    EXPECT_EQ(window[2], "1024");
    EXPECT_EQ(window[3], "768");

    RECT frame = { 0, 0, 900, 600 };
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    ASSERT_TRUE(SetWindowPos(play.Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT client = {};
    ASSERT_TRUE(GetClientRect(play.Window(), &client));
    ASSERT_LT(client.bottom, 760) << "the window did not shrink";
    const std::string width = std::to_string(client.right), height = std::to_string(client.bottom);
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> w = d.Fields("EditorWindow:");
            return w.size() >= 4 && w[2] == width && w[3] == height;
        },
        PanelMs, &dump))
        << "the root's window size follows the client size " << width << " x " << height;
    const std::vector<std::string> back = dump.Fields("BackBuffer:");
    ASSERT_GE(back.size(), 3u);
    EXPECT_EQ(back[1], "1024") << "the 3D view keeps its start-up size";
    EXPECT_EQ(back[2], "768");
    // The panels follow the new size: the GUI's screen is the client area, and the status bar
    // (anchored bottom left, 40 high) sits on the window's new bottom edge.
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    EXPECT_EQ(gui[1], width) << "the GUI's screen follows the client area";
    EXPECT_EQ(gui[2], height);
    const DumpedPanel* status = nullptr;
    for (const DumpedPanel& panel : dump.Panels) {
        status = panel.Id == 4 ? &panel : status;
    }
    ASSERT_NE(status, nullptr) << "the status bar is shown";
    EXPECT_FLOAT_EQ(status->Y, (float)(client.bottom - 40)) << "the status bar is anchored to the new bottom edge";
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << "frames go on after the resize: " << play.LastFailure();
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
}


// Hovering a scenery row of the scene object list (its hint: the row's icon) shows the caption
// panel 63 at the mouse with the icon as its one image item, 128 x 128 inside the caption
// builder's margins and paddings; moving off the list hides the caption again.
TEST(ShadewrightWindowPlayThrough, HoveringASceneryRowShowsItsIconOnTheCaptionPanel)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(31); }, PanelMs, &dump));
    const DumpedControl* list = dump.FindControl(31, "LSB_OBJECTLIST");
    ASSERT_NE(list, nullptr);
    const float left = list->X, top = list->Y, rows = list->Height;
    EXPECT_FALSE(dump.IsPanelVisible(63)) << "no caption before a hover";

    auto imageItem = [](const GameStateDump& d) -> const DumpedControl* {
        for (const DumpedControl& c : d.Controls) {
            if (c.Panel == 63 && c.Name == "DynamicSpriteHolderClone") {
                return &c;
            }
        }
        return nullptr;
    };
    bool shown = false;
    for (float y = 6.0f; y < rows && !shown; y += 12.0f) {
        ASSERT_TRUE(play.MovePointerTo(left + 60.0f, top + y)) << play.LastFailure();
        shown = play.WaitForState([&](const GameStateDump& d) { return d.IsPanelVisible(63) && imageItem(d); }, Ceiling::HoverMs, &dump);
    }
    ASSERT_TRUE(shown) << "no row of the list showed an image caption";
    const DumpedControl* item = imageItem(dump);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Width, 128.0f);
    EXPECT_EQ(item->Height, 128.0f);
    const DumpedPanel* caption = nullptr;
    for (const DumpedPanel& panel : dump.Panels) {
        caption = panel.Id == 63 ? &panel : caption;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->X, dump.CursorX + 16.0f, 1.0f) << "the caption follows the mouse";
    EXPECT_NEAR(caption->Y, dump.CursorY + 16.0f, 1.0f);
    EXPECT_NEAR(item->X, caption->X + 15.0f, 1.0f) << "inside the margin 10 and the padding 5";
    EXPECT_NEAR(item->Y, caption->Y + 15.0f, 1.0f);
    const DumpedControl* background = dump.FindControl(63, "SP3_BACKGROUND");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Width, 158.0f) << "the background is the builder's filled area";
    EXPECT_EQ(background->Height, 158.0f);

    ASSERT_TRUE(play.MovePointerTo(512.0f, 440.0f)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(63); }, PanelMs, &dump))
        << "the caption stays without a hover";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
}


// An assembly and an OBJ model dropped on the window: the assembly opens into the editor
// with its meshes loaded, and the OBJ replaces its meshes with a new static model, each
// drawn (the meshes-on-black picture of F6) and counted as the mesh manager holds them.
TEST(ShadewrightModelPlayThrough, AnAssemblyAndAnObjDroppedOpenAndAreDrawn)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteTree(L"Screenshots");
    DeleteTree(L"DropTest");
    MakeFolders(L"DropTest");
    // Two objects: a box of 12 triangles around the origin and one triangle beside it.
    std::string obj = "# two objects\no box\n";
    const float c[8][3] = { { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, 1, -1 },
                            { -1, -1, 1 },  { 1, -1, 1 },  { 1, 1, 1 },  { -1, 1, 1 } };
    for (const auto& p : c) {
        obj += "v " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + "\n";
    }
    obj += "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 -1\nvn 0 0 1\nvn -1 0 0\nvn 1 0 0\nvn 0 -1 0\nvn 0 1 0\n"
           "usemtl stone\n";
    const int quads[6][5] = { { 1, 4, 3, 2, 1 }, { 5, 6, 7, 8, 2 }, { 1, 5, 8, 4, 3 },
                              { 2, 3, 7, 6, 4 }, { 1, 2, 6, 5, 5 }, { 4, 8, 7, 3, 6 } };
    for (const auto& q : quads) {
        const std::string n = std::to_string(q[4]);
        obj += "f " + std::to_string(q[0]) + "/1/" + n + " " + std::to_string(q[1]) + "/2/" + n + " " +
               std::to_string(q[2]) + "/3/" + n + "\n";
        obj += "f " + std::to_string(q[0]) + "/1/" + n + " " + std::to_string(q[2]) + "/3/" + n + " " +
               std::to_string(q[3]) + "/4/" + n + "\n";
    }
    obj += "o side\nv 2 0 0\nv 3 0 0\nv 2 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\nf 9/5/7 10/6/7 11/7/7\n";
    ASSERT_TRUE(WriteFileBytes(L"DropTest\\Model.obj", obj));

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    EXPECT_EQ(dump.HasCurrentAssembly, 0);
    EXPECT_FALSE(dump.IsPanelVisible(7));

    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string folder = Narrow(here);
    auto drop = [&](const std::string& file) {
        const std::string request = "20 200\n" + folder + "\\" + file + "\n";
        return WriteFileBytes(L"DropFiles.request.new", request) &&
               MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING);
    };
    ID3D11Device* device = nullptr;
    ASSERT_TRUE(SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)) ||
                SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_WARP, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // F6's second picture: the meshes alone on black.
    auto meshesPicture = [&](float* share, float mean[3]) {
        if (!play.WaitFrames(3)) {               // the model placed and drawn a few times
            return false;
        }
        const std::vector<std::wstring> before = FilesIn(L"Screenshots", L"Dunmarrow2_*.png");
        const int from = (int)play.Log().size();
        if (!play.PressKey("F6") || play.WaitForLogLine("SaveScreenShot<<<<<<", StepMs, from) < 0) {
            return false;
        }
        std::vector<std::wstring> shots;
        for (const std::wstring& file : FilesIn(L"Screenshots", L"Dunmarrow2_*.png")) {
            if (std::find(before.begin(), before.end(), file) == before.end()) {
                shots.push_back(file);
            }
        }
        if (shots.size() != 2) {
            return false;
        }
        float shares[2], means[2][3];
        for (int i = 0; i < 2; i++) {
            if (!LitShare(device, shots[(size_t)i], &shares[i], means[i])) {
                return false;
            }
        }
        const int black = shares[0] < shares[1] ? 0 : 1;   // the full frame has the sky everywhere
        *share = shares[black];
        for (int k = 0; k < 3; k++) {
            mean[k] = means[black][k];
        }
        return true;
    };
    float share = 0.0f, mean[3];
    ASSERT_TRUE(meshesPicture(&share, mean)) << play.LastFailure();
    EXPECT_LT(share, 0.01f) << "no model yet";

    // The assembly: loaded, at the origin, its assembly panel shown, its mesh drawn.
    ASSERT_TRUE(drop("Data\\Models\\Lairs\\BearLair.asb"));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1 && d.IsPanelVisible(7); },
                                  PanelMs, &dump))
        << play.LastFailure();
    std::vector<std::string> mesh = dump.Fields("EditorAssemblyMesh:");
    ASSERT_GE(mesh.size(), 8u);
    EXPECT_GT(std::stoi(mesh[3]), 0) << "the lair's vertices";
    EXPECT_EQ(mesh[7], "1") << "ready to draw";
    ASSERT_TRUE(meshesPicture(&share, mean)) << play.LastFailure();
    EXPECT_GT(share, 0.02f) << "the lair is drawn";
    // The assembly editor lists the lair's one mesh part by its file name, selected.
    const std::vector<std::string> parts = dump.Fields("EditorAssemblyParts:");
    ASSERT_GE(parts.size(), 4u);
    EXPECT_EQ(parts[1], dump.Fields("EditorAssembly:")[1]) << "one row per mesh part";
    EXPECT_EQ(parts[2], "0");
    EXPECT_EQ(parts[3], "MDL_BearLair");

    // The OBJ: the new model takes the assembly's place, 12 + 1 triangles, one vertex per
    // corner, two subsets, one default material each, drawn in the default grey.
    ASSERT_TRUE(drop("DropTest\\Model.obj"));
    EXPECT_GE(play.WaitForLogLine("NewMDL 13", StepMs), 0) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> m = d.Fields("EditorAssemblyMesh:");
            return m.size() >= 8 && m[2] == "4";
        },
        PanelMs, &dump));
    mesh = dump.Fields("EditorAssemblyMesh:");
    ASSERT_GE(mesh.size(), 8u);
    EXPECT_EQ(mesh[2], "4") << "XYZNTUV";
    EXPECT_EQ(mesh[3], "39");
    EXPECT_EQ(mesh[4], "39");
    EXPECT_EQ(mesh[5], "2");
    EXPECT_EQ(mesh[6], "2");
    EXPECT_EQ(mesh[7], "1");
    EXPECT_EQ(std::stoi(dump.Fields("Selection:")[1]), std::stoi(mesh[1])) << "the new mesh is the selected one";
    // F8: the frame's draw lines name the new model.
    const int traceFrom = (int)play.Log().size();
    ASSERT_TRUE(play.PressKey("F8"));
    EXPECT_GE(play.WaitForLogLine("DrawMesh DrawIndexed <DropTest\\Model.obj>", StepMs, traceFrom, true), 0)
        << play.LastFailure();
    ASSERT_TRUE(meshesPicture(&share, mean)) << play.LastFailure();
    EXPECT_GT(share, 0.01f) << "the box is drawn";
    EXPECT_NEAR(mean[0], mean[1], 24.0f) << "grey: the default material";
    EXPECT_NEAR(mean[1], mean[2], 24.0f);
    device->Release();

    // The OBJ model saved through the model mode's buttons, as text and as binary, each
    // twice: the engine's reader gives back its 39 corners, its two subsets and its two
    // materials; a second save is the first byte for byte.
    ASSERT_TRUE(play.ClickControl(3, "BTN_MODEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 1; }, PanelMs, &dump));
    const struct {
        const char* Button;
        const char* File;
        const char* Line;
    } saves[] = { { "BTN_SAVEMODEL", "DropTest\\ObjText.mdl", "Model saved (text): DropTest\\ObjText.mdl" },
                  { "BTN_SAVEMODEL", "DropTest\\ObjTextAgain.mdl", "Model saved (text): DropTest\\ObjTextAgain.mdl" },
                  { "BTN_SAVECOMPRESSMODEL", "DropTest\\ObjBin.mdl", "Model saved (binary): DropTest\\ObjBin.mdl" },
                  { "BTN_SAVECOMPRESSMODEL", "DropTest\\ObjBinAgain.mdl",
                    "Model saved (binary): DropTest\\ObjBinAgain.mdl" } };
    for (const auto& save : saves) {
        ASSERT_TRUE(WriteFileBytes(L"FileDialog.answer.new", std::string(save.File) + "\n") &&
                    MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING));
        ASSERT_TRUE(play.ClickControl(3, save.Button)) << play.LastFailure();
        EXPECT_GE(play.WaitForLogLine(save.Line, StepMs), 0) << play.LastFailure();
    }
    EXPECT_EQ(ReadFileBytes(L"DropTest\\ObjText.mdl"), ReadFileBytes(L"DropTest\\ObjTextAgain.mdl"));
    EXPECT_EQ(ReadFileBytes(L"DropTest\\ObjBin.mdl"), ReadFileBytes(L"DropTest\\ObjBinAgain.mdl"));
    EXPECT_EQ(ReadFileBytes(L"DropTest\\ObjBin.mdl").substr(0, 12), std::string("b\0i\0n\0002\0000\0001\0", 12));
    for (const wchar_t* model : { L"DropTest\\ObjText.mdl", L"DropTest\\ObjBin.mdl" }) {
        SCOPED_TRACE(Narrow(model));
        auto read = std::make_unique<QE_Mesh>();
        ASSERT_TRUE(ReadMeshFile(read.get(), model, false));
        EXPECT_EQ(read->MeshVertexBuffer.VertexType, 4);
        EXPECT_EQ(read->MeshVertexBuffer.VertexCount, 39);
        EXPECT_EQ(read->MeshVertexBuffer.IndexCount, 39);
        ASSERT_EQ(read->MeshSubset.ElementNum(), 2u);
        EXPECT_EQ(read->MeshSubset[0]->FirstIndex, 0);
        EXPECT_EQ(read->MeshSubset[0]->EndIndex, 36);
        EXPECT_EQ(read->MeshSubset[1]->MaterialNumber, 1);
        EXPECT_EQ(read->MeshSubset[1]->FirstIndex, 36);
        EXPECT_EQ(read->MeshSubset[1]->EndIndex, 39);
        std::wstring materials = model;
        materials.replace(materials.size() - 3, 3, L"mtr");
        const std::string mtr = ReadFileBytes(materials);
        size_t blocks = 0;
        for (size_t at = mtr.find("Material:"); at != std::string::npos; at = mtr.find("Material:", at + 1)) {
            blocks++;
        }
        EXPECT_EQ(blocks, 2u) << mtr;
    }

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    const std::vector<std::string> log = play.Log();
    for (const std::string& line : UnexplainedErrorLines(log, {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// The dump's line of the assembly mesh with the given vertex count, split; empty when none.
std::vector<std::string> AssemblyMeshWithVertices(const GameStateDump& dump, int vertices)
{
    for (const std::string& line : dump.Lines) {
        if (line.rfind("EditorAssemblyMesh:\t", 0) != 0) {
            continue;
        }
        std::vector<std::string> fields;
        size_t at = 0;
        for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
            fields.push_back(line.substr(at, tab - at));
        }
        fields.push_back(line.substr(at));
        if (fields.size() >= 8 && fields[3] == std::to_string(vertices)) {
            return fields;
        }
    }
    return {};
}

// F6's pictures after a few frames: the share of lit pixels in the meshes-on-black one (the
// darker of the two: the full frame has the sky everywhere); -1 when they were not taken.
float MeshesPictureShare(PlayThrough& play, ID3D11Device* device)
{
    if (!play.WaitFrames(3)) {
        return -1.0f;
    }
    const std::vector<std::wstring> before = FilesIn(L"Screenshots", L"Dunmarrow2_*.png");
    const int from = (int)play.Log().size();
    if (!play.PressKey("F6") || play.WaitForLogLine("SaveScreenShot<<<<<<", StepMs, from) < 0) {
        return -1.0f;
    }
    std::vector<std::wstring> shots;
    for (const std::wstring& file : FilesIn(L"Screenshots", L"Dunmarrow2_*.png")) {
        if (std::find(before.begin(), before.end(), file) == before.end()) {
            shots.push_back(file);
        }
    }
    float shares[2] = { -1.0f, -1.0f }, mean[3];
    if (shots.size() != 2 || !LitShare(device, shots[0], &shares[0], mean) || !LitShare(device, shots[1], &shares[1], mean)) {
        return -1.0f;
    }
    return std::min(shares[0], shares[1]);
}

// An FBX file dropped on the editor's window while the assembly editor is shown becomes a
// new part of the current assembly: the engine reports its vertices, subsets and
// materials, the frame's draw lines name it and the meshes' picture shows it; a cut file
// is refused with its "Error!" line.
TEST(ShadewrightFbxDrop, ADroppedFbxBecomesAPartAndIsDrawn)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteTree(L"Screenshots");
    DeleteTree(L"FbxDrop");
    MakeFolders(L"FbxDrop");
    // A far-away OBJ model takes the opened assembly's place; the FBX crate stands at the origin.
    ASSERT_TRUE(WriteFileBytes(L"FbxDrop\\Far.obj",
                               "o Far\nv 5000 0 0\nv 5001 0 0\nv 5000 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n"));
    FbxWriterScene scene;
    FbxWriterNode crate;
    crate.Name = "Crate";
    crate.HasMesh = true;
    crate.Mesh = FbxCubeMesh(true);
    crate.Mesh.PolygonMaterials = { 0 };
    crate.Materials = { "Wood" };
    scene.Nodes.push_back(crate);
    const std::string crateFile = FbxWriteBinary(FbxSceneDocument(scene, 7500), 7500, FBX_ARRAYS_DEFLATED);
    ASSERT_TRUE(WriteFileBytes(L"FbxDrop\\Crate.fbx", crateFile));
    ASSERT_TRUE(WriteFileBytes(L"FbxDrop\\Broken.fbx", crateFile.substr(0, crateFile.size() / 2)));
    // Walls of two materials, three quads each: split by material into two collision models.
    FbxWriterScene split;
    FbxWriterNode walls;
    walls.Name = "Walls";
    walls.HasMesh = true;
    walls.Mesh = FbxCubeMesh(true);
    walls.Mesh.PolygonMaterials = { 0, 0, 0, 1, 1, 1 };
    walls.Materials = { "Stone", "Wood" };
    split.Nodes.push_back(walls);
    ASSERT_TRUE(WriteFileBytes(L"FbxDrop\\Split.fbx", FbxWriteBinary(FbxSceneDocument(split, 7500), 7500, FBX_ARRAYS_DEFLATED)));

    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string folder = Narrow(here);
    auto drop = [&](const std::string& file) {
        const std::string request = "500 400\n" + folder + "\\" + file + "\n";
        return WriteFileBytes(L"DropFiles.request.new", request) &&
               MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING);
    };
    ID3D11Device* device = nullptr;
    ASSERT_TRUE(SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_WARP, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    // An assembly opened and its meshes replaced by the far model: the view holds no mesh.
    ASSERT_TRUE(drop("Data\\Models\\Lairs\\BearLair.asb"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1 && d.IsPanelVisible(7); },
                                  PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(drop("FbxDrop\\Far.obj"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !AssemblyMeshWithVertices(d, 3).empty(); }, PanelMs,
                                  &dump))
        << play.LastFailure();
    const std::vector<std::string> parts = dump.Fields("EditorAssembly:");
    ASSERT_GE(parts.size(), 3u);
    EXPECT_LT(MeshesPictureShare(play, device), 0.01f) << "the far model is out of view";

    // The FBX: a part of 6 quads, 2 triangles each, a vertex per corner, one subset with one
    // material, ready; the selected mesh; nothing joined the collision list.
    ASSERT_TRUE(drop("FbxDrop\\Crate.fbx"));
    EXPECT_GE(play.WaitForLogLine("ImportFBX <FbxDrop\\Crate.fbx>", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !AssemblyMeshWithVertices(d, 36).empty(); }, PanelMs,
                                  &dump))
        << play.LastFailure();
    const std::vector<std::string> mesh = AssemblyMeshWithVertices(dump, 36);
    EXPECT_EQ(mesh[2], "4") << "XYZNTUV";
    EXPECT_EQ(mesh[4], "36");
    EXPECT_EQ(mesh[5], "1") << "one subset";
    EXPECT_EQ(mesh[6], "1") << "one material";
    EXPECT_EQ(mesh[7], "1") << "ready to draw";
    EXPECT_EQ(std::stoi(dump.Fields("Selection:")[1]), std::stoi(mesh[1])) << "the new mesh is the selected one";
    const std::vector<std::string> after = dump.Fields("EditorAssembly:");
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(std::stoi(after[1]), std::stoi(parts[1]) + 1) << "one new part";
    EXPECT_EQ(after[2], parts[2]) << "the collision list as it was";
    const int traceFrom = (int)play.Log().size();
    ASSERT_TRUE(play.PressKey("F8"));
    EXPECT_GE(play.WaitForLogLine("DrawMesh DrawIndexed <FbxDrop\\Crate.fbx>", StepMs, traceFrom, true), 0)
        << play.LastFailure();
    EXPECT_GT(MeshesPictureShare(play, device), 0.01f) << "the crate is drawn";
    device->Release();

    // A cut FBX file: its "Error!" line with the reason, and no new part.
    ASSERT_TRUE(drop("FbxDrop\\Broken.fbx"));
    EXPECT_GE(play.WaitForLogLine("Error! ImportFBX <FbxDrop\\Broken.fbx>: ", StepMs, 0, true), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    EXPECT_EQ(std::stoi(dump.Fields("EditorAssembly:")[1]), std::stoi(after[1])) << "no part for a broken file";

    // The collision list's menu below its rows, "AddAllCollision": the FBX split by material
    // into "%s_%d_Col.mdl" files, which read back as collision models and join the list.
    const DumpedControl* collisionList = dump.FindControl(7, "LSB_COLLISION");
    ASSERT_NE(collisionList, nullptr);
    ASSERT_TRUE(WriteFileBytes(L"FileDialog.answer.new", "FbxDrop\\Split.fbx\n") &&
                MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(play.RightClick(collisionList->CentreX(), collisionList->Y + collisionList->Height - 6.0f))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(62); }, StepMs, &dump))
        << "the collision list's menu opens";
    ASSERT_TRUE(play.ClickControl(62, "BTN_ENTRY_1")) << play.LastFailure();   // AddAllCollision
    EXPECT_GE(play.WaitForLogLine("ImportFBX <FbxDrop\\Split.fbx>", StepMs), 0) << play.LastFailure();
    const int collisionBefore = std::stoi(after[2]);
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> a = d.Fields("EditorAssembly:");
            return a.size() >= 3 && std::stoi(a[2]) == collisionBefore + 2;
        },
        PanelMs, &dump))
        << "two collision models joined the list";
    for (const wchar_t* model : { L"FbxDrop\\Split_0_Col.mdl", L"FbxDrop\\Split_1_Col.mdl" }) {
        SCOPED_TRACE(Narrow(model));
        auto read = std::make_unique<QE_Mesh>();
        ASSERT_TRUE(ReadMeshFile(read.get(), model, false));
        EXPECT_EQ(read->MeshVertexBuffer.VertexType, 0) << "XYZ";
        EXPECT_EQ(read->MeshVertexBuffer.VertexCount, 9) << "three quads, their first triangles";
        EXPECT_EQ(read->MeshVertexBuffer.IndexCount, 9);
    }
    EXPECT_TRUE(ReadFileBytes(L"FbxDrop\\Split_2_Col.mdl").empty()) << "one file per material";

    // The imported crate saved through the model mode's buttons, as text twice and as binary:
    // the engine's reader gives back its 36 corners, its one subset over them and its one
    // material; the second text save is the first byte for byte.
    ASSERT_TRUE(play.ClickControl(3, "BTN_MODEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 1; }, PanelMs, &dump));
    const struct {
        const char* Button;
        const char* File;
        const char* Line;
    } saves[] = { { "BTN_SAVEMODEL", "FbxDrop\\CrateText.mdl", "Model saved (text): FbxDrop\\CrateText.mdl" },
                  { "BTN_SAVEMODEL", "FbxDrop\\CrateAgain.mdl", "Model saved (text): FbxDrop\\CrateAgain.mdl" },
                  { "BTN_SAVECOMPRESSMODEL", "FbxDrop\\CrateBin.mdl", "Model saved (binary): FbxDrop\\CrateBin.mdl" } };
    for (const auto& save : saves) {
        ASSERT_TRUE(WriteFileBytes(L"FileDialog.answer.new", std::string(save.File) + "\n") &&
                    MoveFileExW(L"FileDialog.answer.new", L"FileDialog.answer", MOVEFILE_REPLACE_EXISTING));
        ASSERT_TRUE(play.ClickControl(3, save.Button)) << play.LastFailure();
        EXPECT_GE(play.WaitForLogLine(save.Line, StepMs), 0) << play.LastFailure();
    }
    EXPECT_EQ(ReadFileBytes(L"FbxDrop\\CrateText.mdl"), ReadFileBytes(L"FbxDrop\\CrateAgain.mdl"));
    for (const wchar_t* model : { L"FbxDrop\\CrateText.mdl", L"FbxDrop\\CrateBin.mdl" }) {
        SCOPED_TRACE(Narrow(model));
        auto read = std::make_unique<QE_Mesh>();
        ASSERT_TRUE(ReadMeshFile(read.get(), model, false));
        EXPECT_EQ(read->MeshVertexBuffer.VertexType, 4);
        EXPECT_EQ(read->MeshVertexBuffer.VertexCount, 36);
        EXPECT_EQ(read->MeshVertexBuffer.IndexCount, 36);
        ASSERT_EQ(read->MeshSubset.ElementNum(), 1u);
        EXPECT_EQ(read->MeshSubset[0]->FirstIndex, 0);
        EXPECT_EQ(read->MeshSubset[0]->EndIndex, 36);
        std::wstring materials = model;
        materials.replace(materials.size() - 3, 3, L"mtr");
        const std::string mtr = ReadFileBytes(materials);
        size_t blocks = 0;
        for (size_t at = mtr.find("Material:"); at != std::string::npos; at = mtr.find("Material:", at + 1)) {
            blocks++;
        }
        EXPECT_EQ(blocks, 1u) << mtr;
    }

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), { "Error! ImportFBX <FbxDrop\\Broken.fbx>: " })) {
        ADD_FAILURE() << "unexplained: " << line;
    }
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

// Vertices of an XYZNTUV model whose tangent has a positive x (-1 when it does not read).
int PositiveTangentXCount(const std::wstring& path)
{
    auto mesh = std::make_unique<QE_Mesh>();
    if (!ReadMeshFile(mesh.get(), path.c_str(), false) || mesh->MeshVertexBuffer.VertexType != VD_XYZNTUV) {
        return -1;
    }
    const CVertexListXYZNTUV* list = GetVertexListXYZNTUV(mesh->MeshVertexBuffer.ListIndex);
    if (!list) {
        return -1;
    }
    int positive = 0;
    for (int32_t i = 0; i < list->Vertices.Size; i++) {
        const VertexXYZNTUV& v = list->Vertices.Data[i];
        const float length = std::sqrt(v.Tangent[0] * v.Tangent[0] + v.Tangent[1] * v.Tangent[1] + v.Tangent[2] * v.Tangent[2]);
        EXPECT_NEAR(length, 1.0f, 1e-3f) << Narrow(path) << " vertex " << i;
        positive += v.Tangent[0] > 0.0f ? 1 : 0;
    }
    return positive;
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
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();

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

    // The tools panel's tangent rebuild on the selected box with the preset chosen above
    // (mirror direction off, tangent x forced): the saved model's tangents have no positive
    // x, where the box's own file has some.
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(25); }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(25, "BTN_RECALCULATETANGENTS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.PressKey("t"));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(25); }, PanelMs, &dump));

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
    EXPECT_GT(PositiveTangentXCount(L"MorvaData\\Models\\Box\\Box.mdl"), 0);
    EXPECT_EQ(PositiveTangentXCount(L"EditorSaves\\BoxText.mdl"), 0) << "the tangents were rebuilt with x forced";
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
    // Opened again: the window's title names it after the fixed title.
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Boxes.asb"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_LOAD")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("FileDialog <Morva assembly file> answered <", StepMs, 0, true), 0) << play.LastFailure();
    std::string title;
    PollUntil(
        [&] {
            char text[300] = {};
            GetWindowTextA(play.Window(), text, 300);
            title = text;
            return title.find(" - EditorSaves") != std::string::npos;
        },
        Ceiling::StepMs);
    EXPECT_EQ(title, "Morvane Editor (alpha) - Tessary - EditorSaves\\Boxes.asb");

    // The level mode: a new level from the default level file, saved where the dialog says.
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorLayout == 9; }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_NEW")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Level.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("FileDialog <Save Level> answered <", StepMs, 0, true), 0) << play.LastFailure();
    std::string level;
    level = WaitForFileBytes(L"EditorSaves\\Level.lev", Ceiling::StepMs);
    EXPECT_NE(level.find("EDITOR_DEFAULT"), std::string::npos) << "the default level's key name";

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
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();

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

// The dump's preview light and camera position with the camera's target.
struct LightAndCamera {
    qeFloat3 Light, Eye, Target;
};

bool ReadLightAndCamera(const GameStateDump& dump, LightAndCamera* out)
{
    const std::vector<std::string> light = dump.Fields("PreviewLight:");
    const std::vector<std::string> camera = dump.Fields("EditorCamera:");
    if (light.size() < 4 || camera.size() < 11) {
        return false;
    }
    out->Light = qeFloat3(std::stof(light[1]), std::stof(light[2]), std::stof(light[3]));
    out->Target = qeFloat3(std::stof(camera[5]), std::stof(camera[6]), std::stof(camera[7]));
    out->Eye = qeFloat3(std::stof(camera[8]), std::stof(camera[9]), std::stof(camera[10]));
    return true;
}

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

// In the ambient mode the mouse edits the preview light over the view: Ctrl with the left
// button drags it on the plane through it that faces the camera, Left Shift with a click puts
// it 300000 out in the clicked direction; the camera stays while Ctrl is held.
TEST(ShadewrightScenePlayThrough, TheMouseMovesThePreviewLightInTheAmbientMode)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_FLARE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(2); }, PanelMs, &dump));
    // The overlays in the frame, read back from the F6 picture: the green lines of the ground
    // grid crowd into a band along the horizon (thousands of greenish pixels; the y axis alone
    // is a few hundred), and the red x axis, 30 long, runs to the frame's left edge (some 500
    // pixels; a 2-unit axis would be a few dozen).
    DeleteTree(L"Screenshots");
    ASSERT_TRUE(play.PressKey("F6"));
    ASSERT_GE(play.WaitForLogLine("SaveScreenShot<<<<<<", StepMs), 0) << play.LastFailure();
    ID3D11Device* device = nullptr;
    ASSERT_TRUE(SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)) ||
                SUCCEEDED(D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_WARP, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
                                            &device, nullptr, nullptr)));
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int greenish = 0, reddish = 0;
    for (const std::wstring& shot : FilesIn(L"Screenshots", L"Dunmarrow2_*.png")) {
        UINT width = 0, height = 0;
        int g = 0, r = 0;
        for (uint32_t p : PngPixels(device, shot, &width, &height)) {
            const int pr = (int)(p & 0xFF), pg = (int)((p >> 8) & 0xFF), pb = (int)((p >> 16) & 0xFF);
            g += pg > pr + 40 && pg > pb + 40;
            r += pr > pg + 60 && pr > pb + 60;
        }
        greenish = std::max(greenish, g);
        reddish = std::max(reddish, r);
    }
    device->Release();
    EXPECT_GT(greenish, 2000) << "the grid's green lines";
    EXPECT_GT(reddish, 300) << "the x axis, 30 long";

    LightAndCamera before;
    ASSERT_TRUE(ReadLightAndCamera(dump, &before));
    EXPECT_NEAR(before.Light.x, -3500.0f, 0.1f);
    EXPECT_NEAR(before.Light.y, 7000.0f, 0.1f);

    ASSERT_TRUE(play.MovePointerTo(700.0f, 420.0f)) << play.LastFailure();
    // Left Shift + click over the view: far out, 300000 from the camera.
    ASSERT_TRUE(play.ClickHolding("Shift_L", 1)) << play.LastFailure();
    LightAndCamera outer;
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return ReadLightAndCamera(d, &outer) && Distance(outer.Light, outer.Eye) > 250000.0f; },
        PanelMs, &dump));
    EXPECT_NEAR(Distance(outer.Light, outer.Eye), 300000.0f, 300.0f);

    // Then Ctrl + left drag, 80 pixels to the right.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 80 0", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));                 // the release's frame still sees the key
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    LightAndCamera dragged;
    ASSERT_TRUE(ReadLightAndCamera(dump, &dragged));
    EXPECT_GT(Distance(dragged.Light, outer.Light), 100.0f) << "the light followed the mouse";
    EXPECT_LT(Distance(dragged.Eye, outer.Eye), 0.01f) << "the camera stayed";
    // On the plane through the old place facing the camera: no move along the view.
    const qeFloat3 view = qeFloat3(outer.Target.x - outer.Eye.x, outer.Target.y - outer.Eye.y,
                                   outer.Target.z - outer.Eye.z);
    const float    length = std::sqrt(view.x * view.x + view.y * view.y + view.z * view.z);
    const qeFloat3 moved(dragged.Light.x - outer.Light.x, dragged.Light.y - outer.Light.y,
                         dragged.Light.z - outer.Light.z);
    EXPECT_NEAR((moved.x * view.x + moved.y * view.y + moved.z * view.z) / length, 0.0f,
                0.01f * Distance(dragged.Light, outer.Light));

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// The dump's selected level object: key name, position and rotation.
struct DumpedLevelObject {
    std::string Name;
    float       P[3] = {}, R[3] = {};
};

bool ReadLevelObject(const GameStateDump& dump, DumpedLevelObject* out)
{
    const std::vector<std::string> f = dump.Fields("EditorLevelObject:");
    if (f.size() < 8) {
        return false;
    }
    out->Name = f[1];
    for (int k = 0; k < 3; k++) {
        out->P[k] = std::stof(f[2 + (size_t)k]);
        out->R[k] = std::stof(f[5 + (size_t)k]);
    }
    return true;
}

const char* const SMALL_LEVEL = "txt:\t\nKeyName:\tSmallLevel\nGlobal:\t0\n"
                                "Trigger:\n{\n\tKeyName:\tTRG_Gate\n\tPosition:\t0\t0\t0\n\tRadius:\t6\n"
                                "\tExitRadius:\t7\n}\n";

// A small level opened through the toolbar: the trigger at the origin, where the camera looks,
// picked with a click on it, dragged with Ctrl and the right button with snap 1 (it lands on
// whole steps from where it stood), turned with Ctrl and the middle button in 45-degree steps,
// and the level saved; the engine's level reader gives the new place and turn back.
TEST(ShadewrightLevelEditingPlayThrough, PicksDragsOnTheGridTurnsBy45DegreesAndSaves)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WriteFileBytes(L"EditorSaves\\Small.lev", SMALL_LEVEL));
    DeleteFileW(L"EditorSaves\\Edited.lev");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Small.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10, StepMs, &dump));
    // Snap 1 on the object manipulation panel.
    ASSERT_TRUE(play.ClickControl(3, "BTN_OBJECT_MANIPULATION")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(65); }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(65, "RBT_SNAP_1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));

    // The pick: a click on the trigger's sphere, below the panels.
    ASSERT_TRUE(play.MovePointerTo(512.0f, 440.0f)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    DumpedLevelObject picked;
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ReadLevelObject(d, &picked); }, PanelMs, &dump))
        << "nothing picked";
    EXPECT_EQ(picked.Name, "TRG_Gate");

    // The drag: Ctrl with the right button, 120 pixels right and 40 down.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 3", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 120 40", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 3", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    DumpedLevelObject dragged;
    ASSERT_TRUE(ReadLevelObject(dump, &dragged));
    float moved = 0.0f;
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(dragged.P[k], std::round(dragged.P[k]), 1e-3f) << "on the grid of 1 from the origin, axis " << k;
        moved += std::fabs(dragged.P[k]);
    }
    EXPECT_GE(moved, 1.0f) << "the trigger moved";

    // The turn: Ctrl with the middle button, 200 pixels right: -1 radian about y, floored to
    // two 45-degree steps.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 2", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 200 0", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 2", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));                 // the release's frame still sees the key
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    DumpedLevelObject turned;
    ASSERT_TRUE(ReadLevelObject(dump, &turned));
    const float step = 0.7853982f;
    EXPECT_NEAR(turned.R[1] / step, std::round(turned.R[1] / step), 1e-3f) << "whole 45-degree steps";
    EXPECT_LT(turned.R[1], -step + 1e-3f) << "turned at least one step";
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(turned.P[k], dragged.P[k], 1e-4f) << "the turn keeps the place";
    }

    // Save, then read the file back with the engine's level reader.
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Edited.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    std::string saved;
    saved = WaitForFileBytes(L"EditorSaves\\Edited.lev", Ceiling::StepMs);
    ASSERT_FALSE(saved.empty()) << "the level was not saved";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    CMorvane_Level level;
    ASSERT_EQ(ReadLevelFile(&level, L"EditorSaves\\Edited.lev"), 0);
    ASSERT_EQ(level.GetTriggerCount(), 1u);
    const CMVTrigger* trigger = level.GetTriggerAt(0);
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR((&trigger->Position.x)[k], dragged.P[k], 1e-3f) << "saved place, axis " << k;
    }
    EXPECT_NEAR(trigger->Rotation.y, turned.R[1], 1e-3f) << "saved turn";
}

// A left click with Alt held around it (the key goes up frames after the button, so the
// frame that sees the release still sees Alt).
bool AltClickAt(PlayThrough& play, float x, float y)
{
    return play.MovePointerTo(x, y) && play.ClickHolding("Alt_L", 1);
}

// Drags a framed panel by the strip along its title bar: the press 100 units in and 12 down
// from the panel's corner (its caption label stands at (8, 5)), the pointer led by about
// (dx, dy) with the button held, the release. The pointer's travel, as the editor saw it
// between the press and the release, is given back.
bool DragPanelByItsStrip(PlayThrough& play, const GameStateDump& dump, int panel, float dx, float dy, float travel[2])
{
    const DumpedControl* caption = dump.FindControl(panel, "LAB_WINCAPTION");
    if (!caption) {
        return false;
    }
    const float x = caption->X - 8.0f + 100.0f, y = caption->Y - 5.0f + 12.0f;
    GameStateDump pressed, released;
    if (!play.MovePointerTo(x, y) || !play.Dump(&pressed) ||
        !PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs) || !play.WaitFrames(3) ||
        !play.MovePointerTo(x + dx, y + dy) || !play.WaitFrames(3, StepMs, &released) ||
        !PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs) || !play.WaitFrames(3)) {
        return false;
    }
    travel[0] = released.CursorX - pressed.CursorX;
    travel[1] = released.CursorY - pressed.CursorY;
    return true;
}

// The scene object catalogue's placements on the real window: with Alt a left click over the
// view places the chosen entry (the first, an influence, after the level mode fills the
// list); the filter narrowed to the asteroid field, its row chosen, the next Alt click places
// a field read from the default definition. The saved level gives the field back.
TEST(ShadewrightLevelEditingPlayThrough, AltClicksPlaceTheCatalogueEntriesAndTheFieldIsSaved)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WriteFileBytes(L"EditorSaves\\Small.lev", SMALL_LEVEL));
    DeleteFileW(L"EditorSaves\\Placed.lev");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32) && d.IsPanelVisible(31); },
                                  PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Small.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10, StepMs, &dump));

    ASSERT_TRUE(AltClickAt(play, 512.0f, 440.0f)) << play.LastFailure();
    DumpedLevelObject placed;
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ReadLevelObject(d, &placed) && placed.Name == "Influence0"; },
                                  PanelMs, &dump))
        << "the influence was not placed: " << placed.Name;
    // The list selects the placed influence's row, and its panel (37) opens where the
    // catalogue stands: dragged by its title strip to the right, the catalogue is free again
    // and the panel is drawn at its new place.
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> row = d.Fields("LevelObjectListRow:");
        return row.size() >= 3 && row[2] == "Influence0";
    }, PanelMs, &dump)) << "the object list kept its old row";
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(37); }, PanelMs, &dump));
    const DumpedControl* caption = dump.FindControl(37, "LAB_WINCAPTION");
    ASSERT_NE(caption, nullptr);
    const float cornerX = caption->X - 8.0f, cornerY = caption->Y - 5.0f;
    ASSERT_NEAR(cornerX, 40.0f, 1.0f);
    ASSERT_NEAR(cornerY, 80.0f, 1.0f);
    // To the right as far as the window's 1024 columns keep the panel whole, less 10.
    float width = 0.0f;
    for (const DumpedPanel& panel : dump.Panels) {
        width = panel.Id == 37 ? panel.Width : width;
    }
    ASSERT_GT(width, 0.0f);
    const float dx = 1024.0f - 10.0f - width - cornerX;
    ASSERT_GT(dx, 400.0f) << "the panel is too wide to move aside";
    ScreenImage before;
    ASSERT_TRUE(play.ScreenshotImage(L"InfluencePanelBefore.png", &before)) << play.LastFailure();
    float travel[2] = {};
    ASSERT_TRUE(DragPanelByItsStrip(play, dump, 37, dx, 0.0f, travel)) << play.LastFailure();
    ASSERT_GT(travel[0], dx - 20.0f) << "the pointer did not travel";
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    caption = dump.FindControl(37, "LAB_WINCAPTION");
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->X - 8.0f, cornerX + travel[0], 1.0f) << "the panel followed the pointer";
    EXPECT_NEAR(caption->Y - 5.0f, cornerY + travel[1], 1.0f);
    ScreenImage after;
    ASSERT_TRUE(play.ScreenshotImage(L"InfluencePanelAfter.png", &after)) << play.LastFailure();
    // A bare stretch of the panel right of the level object list, below its name box: the
    // scene there before, the panel's flat background now. The screenshot holds the
    // window's client area at its place on the screen.
    POINT client = { 0, 0 };
    ClientToScreen(play.Window(), &client);
    const int bareX = client.x + (int)(caption->X - 8.0f) + 210, bareY = client.y + (int)(caption->Y - 5.0f) + 65;
    const float background[3] = { 0.12f * 255.0f, 0.11f * 255.0f, 0.1f * 255.0f };
    EXPECT_LT(after.UnlikeShare(bareX, bareY, 55, 45, background, 8), 0.05f) << "the panel is not drawn at its new place";
    EXPECT_GT(before.UnlikeShare(bareX, bareY, 55, 45, background, 8), 0.9f) << "the panel's new place showed it before";

    // The asteroid field's row (the seventh) chosen: rows (20 high) clicked at their middles
    // down the list until the object to place is of kind 5.
    bool chosen = false;
    for (float y = 10.0f; y < 240.0f && !chosen; y += 20.0f) {
        ASSERT_TRUE(ClickInControl(play, dump, 31, "LSB_OBJECTLIST", 80.0f, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
        const std::vector<float> rows = dump.Numbers("SceneObjectList:");
        chosen = rows.size() >= 2 && rows[1] == 5.0f;
    }
    ASSERT_TRUE(chosen) << "no row of the catalogue chose the asteroid field";
    ASSERT_TRUE(AltClickAt(play, 512.0f, 440.0f)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ReadLevelObject(d, &placed) && placed.Name == "AsteroidField0"; },
                                  PanelMs, &dump))
        << "the field was not placed: " << placed.Name;
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> row = d.Fields("LevelObjectListRow:");
        return row.size() >= 3 && row[2] == "AsteroidField0";
    }, PanelMs, &dump)) << "the object list kept its old row after the field";
    // A pick in the view (a plain click on the trigger's sphere) selects the trigger's row.
    ASSERT_TRUE(play.Click(512.0f, 440.0f)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<std::string> row = d.Fields("LevelObjectListRow:");
        DumpedLevelObject picked;
        return ReadLevelObject(d, &picked) && picked.Name == "TRG_Gate" && row.size() >= 3 && row[2] == "TRG_Gate";
    }, PanelMs, &dump)) << "the pick did not select the list's row";

    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Placed.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    std::string saved;
    saved = WaitForFileBytes(L"EditorSaves\\Placed.lev", Ceiling::StepMs);
    ASSERT_FALSE(saved.empty()) << "the level was not saved";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    // The placed field has no template row until one is chosen in its panel: its icon look-up
    // and its save name none.
    for (const std::string& line : UnexplainedErrorLines(play.Log(), { "Error! QueryFieldString(Wrong Base Link):Foliage -1 3",
                                                                         "Error! SaveUniversalField <AsteroidField0> model <>" })) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    CMorvane_Level level;
    ASSERT_EQ(ReadLevelFile(&level, L"EditorSaves\\Placed.lev"), 0);
    ASSERT_EQ(level.UniversalFields.ElementNum(), 1u);
    EXPECT_STREQ(level.UniversalFields[0]->GetKeyName(), L"AsteroidField0");
    EXPECT_EQ(level.GetTriggerCount(), 1u) << "the level's own trigger stays";
    ASSERT_EQ(level.Influences.ElementNum(), 1u) << "the placed influence is saved";
    EXPECT_STREQ(level.Influences[0]->GetKeyName(), L"Influence0");
}

// A model dropped into a new assembly and its material panel open: the colour swatch opens
// the colour picker, a click near the square's top-right corner (the hue, red) gives its
// colour in the number boxes and OK closes it; a slide button opens the parameter slider, and
// dragging its thumb writes the value into the row's box with two decimals.
TEST(ShadewrightPickerSliderPlayThrough, ThePickerSetsTheMaterialColourAndTheSliderItsValue)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_NEW")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.HasCurrentAssembly == 1; }, PanelMs, &dump));
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    ASSERT_TRUE(WriteFileBytes(L"DropFiles.request.new", "500 400\n" + Narrow(here) + "\\MorvaData\\Models\\Box\\Box.mdl\n"));
    ASSERT_TRUE(MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.SelectedMesh >= 0; }, PanelMs, &dump));
    ASSERT_TRUE(play.WaitFrames(5));
    ASSERT_TRUE(play.ClickControl(3, "BTN_MATERIAL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(5); }, PanelMs, &dump));

    // The picker: opened on the swatch, a pick at (250, 5) of the square, OK.
    ASSERT_TRUE(play.ClickControl(5, "BTN_COLOR_FLOAT3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(59); }, PanelMs, &dump));
    const DumpedControl* square = dump.FindControl(59, "COLOR_SPRITE");
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(play.MovePointerTo(square->X + 250.0f, square->Y + 5.0f)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    // (255 - 5)(255 x 5 + 250 x h) / 65025: red 250, green and blue 4.9.
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* red = d.FindControl(59, "EDB_REDCOLOR");
        const DumpedControl* green = d.FindControl(59, "EDB_GREENCOLOR");
        return red && green && red->Text == "250" && green->Text == "4";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(59, "BTN_OK")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(59); }, PanelMs, &dump));
    // The picked colour is the material's diffuse colour: its box shows it, and the saved
    // material file holds it.
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* colour = d.FindControl(5, "EDB_COLOR_FLOAT3");
        return colour && colour->Text.rfind("0.9804, ", 0) == 0;
    }, PanelMs, &dump)) << play.LastFailure();
    DeleteTree(L"PickedMaterial");
    MakeFolders(L"PickedMaterial");
    ASSERT_TRUE(AnswerNextDialog("PickedMaterial\\Picked.mtr"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_MATERIAL_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Material saved: PickedMaterial\\Picked.mtr", StepMs), 0) << play.LastFailure();
    const std::string saved = ReadFileBytes(L"PickedMaterial\\Picked.mtr");
    const size_t line = saved.find("\tDiffuseColor:\t");
    ASSERT_NE(line, std::string::npos) << saved;
    float colour[4] = {};
    ASSERT_EQ(sscanf(saved.c_str() + line, "\tDiffuseColor:\t%f\t%f\t%f\t%f", &colour[0], &colour[1], &colour[2], &colour[3]), 4);
    EXPECT_NEAR(colour[0], 250.0f / 255.0f, 1e-4f);
    EXPECT_LT(colour[1], 0.03f);
    EXPECT_LT(colour[2], 0.03f);

    // The slider on the first numeric row shown on the screen: opened by its slide button
    // (BTN_<row>SLIDE or BTN_<row>_SLIDE beside EDB_<row>), its thumb dragged.
    std::string buttonName, boxName;
    for (const DumpedControl& c : dump.Controls) {
        const size_t at = c.Name.rfind("SLIDE");
        if (c.Panel != 5 || c.Kind != "Button" || at == std::string::npos || at + 5 != c.Name.size() || c.Y < 40.0f ||
            c.Y > 700.0f) {
            continue;
        }
        std::string row = c.Name.substr(4, at - 4);
        if (!row.empty() && row.back() == '_') {
            row.pop_back();
        }
        if (dump.FindControl(5, "EDB_" + row)) {
            buttonName = c.Name;
            boxName = "EDB_" + row;
            break;
        }
    }
    ASSERT_FALSE(buttonName.empty()) << "no slide button with its box on the screen";
    const DumpedControl* box = dump.FindControl(5, boxName);
    const std::string before = box->Text;
    ASSERT_TRUE(play.ClickControl(5, buttonName)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(66); }, PanelMs, &dump));
    const DumpedControl* slider = dump.FindControl(66, "SLD_PARAMSLIDER");
    ASSERT_NE(slider, nullptr);
    // The thumb (10 wide) stands at the value's place along the track: "value/minimum/maximum".
    int value = 0, minimum = 0, maximum = 0;
    ASSERT_EQ(sscanf(slider->State.c_str(), "%d/%d/%d", &value, &minimum, &maximum), 3) << slider->State;
    ASSERT_GT(maximum, minimum);
    const float thumb = slider->X + 5.0f + (float)(value - minimum) / (float)(maximum - minimum) * (slider->Width - 10.0f);
    const float room = slider->X + slider->Width - 5.0f - thumb;
    ASSERT_TRUE(play.MovePointerTo(thumb, slider->CentreY())) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    const int push = room > 40.0f ? 40 : -40;   // along the track, clear of its end
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- " + std::to_string(push) + " 0",
                                            Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    const DumpedControl* moved = dump.FindControl(66, "SLD_PARAMSLIDER");
    ASSERT_NE(moved, nullptr);
    int dragged = 0;
    ASSERT_EQ(sscanf(moved->State.c_str(), "%d/", &dragged), 1);
    EXPECT_NE(dragged, value) << "the thumb followed the mouse";
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    box = dump.FindControl(5, boxName);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->Text, before) << "the slider wrote " << boxName;
    EXPECT_TRUE(dump.IsPanelVisible(66)) << "a drag on the slider keeps it open";
    // A right click anywhere closes it.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 3", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 3", Ceiling::CommandMs));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(66); }, PanelMs, &dump));

    // The roughness multiplier through its slider, the diffuse texture through its row's
    // file dialog; the saved material file read by the engine's material reader holds both.
    for (int i = 0; i < 12; i++) {                // the panel's rows scrolled until the row is on the screen
        ASSERT_TRUE(play.Dump(&dump));
        const DumpedControl* row = dump.FindControl(5, "BTN_ROUGHNESS_MULT_SLIDE");
        if (row && row->Y > 40.0f && row->Y < 700.0f) {
            break;
        }
        const DumpedControl* frame = dump.FindControl(5, "EDB_CAPTION_ROUGHNESS");
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(play.MovePointerTo(frame->X + 20.0f, 400.0f));
        ASSERT_TRUE(play.Wheel(true));
    }
    const DumpedControl* roughButton = dump.FindControl(5, "BTN_ROUGHNESS_MULT_SLIDE");
    ASSERT_NE(roughButton, nullptr) << "the roughness row";
    ASSERT_TRUE(play.ClickControl(5, "BTN_ROUGHNESS_MULT_SLIDE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(66); }, PanelMs, &dump));
    ASSERT_NE(dump.FindControl(5, "EDB_ROUGHNESS_MULT"), nullptr);
    const std::string roughBefore = dump.FindControl(5, "EDB_ROUGHNESS_MULT")->Text;
    slider = dump.FindControl(66, "SLD_PARAMSLIDER");
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(sscanf(slider->State.c_str(), "%d/%d/%d", &value, &minimum, &maximum), 3) << slider->State;
    ASSERT_GT(maximum, minimum);
    const float roughThumb =
        slider->X + 5.0f + (float)(value - minimum) / (float)(maximum - minimum) * (slider->Width - 10.0f);
    const int roughPush = slider->X + slider->Width - 5.0f - roughThumb > 40.0f ? 40 : -40;
    ASSERT_TRUE(play.MovePointerTo(roughThumb, slider->CentreY())) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- " + std::to_string(roughPush) + " 0",
                                            Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    const DumpedControl* roughBox = dump.FindControl(5, "EDB_ROUGHNESS_MULT");
    ASSERT_NE(roughBox, nullptr);
    const std::string roughText = roughBox->Text;
    EXPECT_NE(roughText, roughBefore) << "the slider wrote the roughness";
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 3", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 3", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(66); }, PanelMs, &dump));
    for (int i = 0; i < 12; i++) {
        const DumpedControl* row = dump.FindControl(5, "BTN_DIFFUSETEXTURE");
        if (row && row->Y > 40.0f && row->Y < 700.0f) {
            break;
        }
        const DumpedControl* frame = dump.FindControl(5, "EDB_CAPTION_ROUGHNESS");
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(play.MovePointerTo(frame->X + 20.0f, 400.0f));
        ASSERT_TRUE(play.Wheel(false));
        ASSERT_TRUE(play.Dump(&dump));
    }
    ASSERT_TRUE(AnswerNextDialog("MorvaData\\Textures\\White.dds"));
    ASSERT_TRUE(play.ClickControl(5, "BTN_DIFFUSETEXTURE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(5, "EDB_DIFFUSETEXTURE");
        return c && c->Text == "White.dds";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("PickedMaterial\\Rough.mtr"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_MATERIAL_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Material saved: PickedMaterial\\Rough.mtr", StepMs), 0) << play.LastFailure();

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    EnsureEngineRoot();
    CMaterial* rough = GetMaterial(CreateMaterial(L"PickedMaterial\\Rough.mtr"));
    ASSERT_NE(rough, nullptr);
    EXPECT_NEAR(rough->RoughnessParam[2], std::stof(roughText), 1e-4f) << roughText;
    ASSERT_GE(rough->Textures.ElementNum(), 1u);
    ASSERT_GE(rough->Textures[0]->TextureId, 0);
    const wChar* diffuse = GetTextureName(rough->Textures[0]->TextureId);
    ASSERT_NE(diffuse, nullptr);
    std::wstring diffuseName = diffuse;             // the texture list keeps its paths folded
    std::transform(diffuseName.begin(), diffuseName.end(), diffuseName.begin(), ::towlower);
    EXPECT_NE(diffuseName.find(L"textures\\white.dds"), std::wstring::npos) << Narrow(diffuse);
}

// The ambient's main light through the picker: an ambient with a light loaded by the toolbar,
// the light's swatch on the ambient panel opens the picker, a pick near the square's top-right
// corner (the hue, red) and OK give the light that colour, shown in its box; the saved ambient,
// read by the engine's ambient reader, holds it.
TEST(ShadewrightPickerSliderPlayThrough, ThePickerSetsTheAmbientLightsColourAndTheSavedAmbientHoldsIt)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg",
                               "Resolution: 1280 1040\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\n"
                               "SHOW_SELECTION_OUTLINE: 1\r\nModsEnabled: 0\r\n"));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"PickedLight");
    MakeFolders(L"PickedLight");
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_FLARE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(3, "BTN_AMB_LOAD") != nullptr; },
                                  PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("Data\\Ambients\\Editor\\Lighthouse.amb"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_AMB_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* colour = d.FindControl(2, "EDB_LIGHTCOLOR");
        return d.IsPanelVisible(2) && colour && colour->Text == "1.0000, 0.9200, 0.8000";
    }, PanelMs, &dump)) << "the ambient panel shows the file's light colour";

    ASSERT_TRUE(play.ClickControl(2, "BTN_LIGHTCOLOR")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(59); }, PanelMs, &dump));
    const DumpedControl* square = dump.FindControl(59, "COLOR_SPRITE");
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(play.MovePointerTo(square->X + 250.0f, square->Y + 5.0f)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* red = d.FindControl(59, "EDB_REDCOLOR");
        const DumpedControl* green = d.FindControl(59, "EDB_GREENCOLOR");
        return red && green && red->Text == "250" && green->Text == "4";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(59, "BTN_OK")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* colour = d.FindControl(2, "EDB_LIGHTCOLOR");
        return !d.IsPanelVisible(59) && colour && colour->Text.rfind("0.9804, 0.0192, 0.0192", 0) == 0;
    }, PanelMs, &dump)) << "the light's box shows the picked colour";

    ASSERT_TRUE(AnswerNextDialog("PickedLight\\Light.amb"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_AMB_SAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Ambient saved: PickedLight\\Light.amb", StepMs), 0) << play.LastFailure();
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }

    EnsureEngineRoot();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    InitFlareSystem();
    InstallAmbientSunServices();
    auto ambient = std::make_unique<qeAmbient>();
    ASSERT_TRUE(LoadAmbientFromFile(ambient.get(), L"PickedLight\\Light.amb"));
    ASSERT_GE(ambient->Lights.ElementNum(), 1u);
    // (255 - 5)(255 x 5 + 250 x h) / 65025 over 255: red 250/255, green and blue 4.9/255.
    EXPECT_NEAR(ambient->Lights[0]->Colour.x, 250.0f / 255.0f, 0.005f);
    EXPECT_NEAR(ambient->Lights[0]->Colour.y, 4.9f / 255.0f, 0.005f);
    EXPECT_NEAR(ambient->Lights[0]->Colour.z, 4.9f / 255.0f, 0.005f);
    ambient->RefCount = 1;
    ReleseAmbient(&QEngine->AmbientMixer, ambient.get());
    ReleaseFlareSystem();
}

// A level of a four-point path and a trigger, written by the engine's level writer.
bool WritePathAndTriggerLevel(const wchar_t* path)
{
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    wcscpy(level->KeyName, L"EDITOR_PATHS");
    CMVPath* road = new CMVPath();
    road->SetKeyName(L"Road");
    road->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    for (const qeFloat3& p : { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(40.0f, 0.0f, 0.0f), qeFloat3(40.0f, 0.0f, 40.0f),
                               qeFloat3(0.0f, 0.0f, 40.0f) }) {
        road->Spline.AddControlPoint(p);
    }
    road->Sort = 0;
    level->AddPath(road);
    CMVTrigger* gate = new CMVTrigger();
    gate->SetKeyName(L"GateTrigger");
    gate->Position = qeFloat3(5.0f, 0.0f, 5.0f);
    level->AddTrigger(gate);
    const bool written = SaveLevel(level, path) == 0;
    world.ReleaseWorld();
    return written;
}

// The path panel resamples a four-point path into six points through the recalculation
// panel, the trigger panel gives the trigger an enter script by its file dialog, and the
// saved level reads back with both.
TEST(ShadewrightLevelObjectsPlayThrough, ResamplesAPathAndGivesATriggerAnEnterScript)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WritePathAndTriggerLevel(L"EditorSaves\\Paths.lev"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();

    // The level opened: its first row, the path, is selected and opens the path panel (the
    // level's reader puts a path at the centre of its points).
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Paths.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(38); }, PanelMs, &dump))
        << play.LastFailure();
    const DumpedControl* position = dump.FindControl(38, "EDB_POSITION");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Text, "20.0000, 0.0000, 20.0000");

    // The Add mode: a click in the view beside the panels appends a fifth point.
    ASSERT_TRUE(play.ClickControl(38, "CHB_POINT_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(1000.0f, 520.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<float> n = d.Numbers("SelectedPathPoints:");
        return !n.empty() && n[0] == 5.0f;
    }, PanelMs, &dump)) << play.LastFailure();

    // Resample by count: entry 1 of the sort, 6 typed, the button.
    ASSERT_TRUE(play.ClickControl(38, "BTN_POINT_RECALC")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(58); }, PanelMs, &dump))
        << play.LastFailure();
    const DumpedControl* sort = dump.FindControl(58, "COM_RECALC_SORT");
    ASSERT_NE(sort, nullptr);
    const float sortX = sort->X, sortY = sort->Y, sortWidth = sort->Width;
    ASSERT_TRUE(play.Click(sortX + sortWidth - 8.0f, sortY + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(sortX + 30.0f, sortY + 16.0f + 16.0f * 1.0f + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.ClickControl(58, "EDB_RECALC_PARAM")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(play.TypeText("6")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(58, "BTN_RECALC")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Path <Road> resampled into 6 points", StepMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(58); }, PanelMs, &dump));

    // The trigger's row opens its panel; its enter script comes from the file dialog.
    ASSERT_TRUE(ClickInControl(play, dump, 32, "LSB_OBJECTLIST", 80.0f, 20.0f + 10.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(41); }, PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("Data\\Scripts\\Triggers\\OnGateEnter.sal"));
    ASSERT_TRUE(play.ClickControl(41, "BTN_EVENT_ENTER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* box = d.FindControl(41, "EDB_EVENT_ENTER");
        return box && box->Text == "Data\\Scripts\\Triggers\\OnGateEnter.sal";
    }, PanelMs, &dump)) << play.LastFailure();

    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\PathsSaved.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    std::string saved;
    saved = WaitForFileBytes(L"EditorSaves\\PathsSaved.lev", Ceiling::StepMs);
    ASSERT_TRUE(play.WaitFrames(3));
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    ASSERT_EQ(ReadLevelFile(level, L"EditorSaves\\PathsSaved.lev"), 0);
    ASSERT_EQ(level->Paths.ElementNum(), 1u);
    const CMVPath* road = level->Paths[0];
    ASSERT_EQ(road->PointCount(), 6u);
    // Six points spread round the loop (the added fifth point bent it): no chord is far
    // from the mean, as points bunched at one place would be.
    float chords[6] = {}, mean = 0.0f;
    for (uint32_t i = 0; i < 6; i++) {
        chords[i] = Distance(road->Point(i), road->Point((i + 1) % 6));
        mean += chords[i] / 6.0f;
    }
    EXPECT_GT(mean, 10.0f);
    for (uint32_t i = 0; i < 6; i++) {
        EXPECT_GT(chords[i], 0.5f * mean) << i;
        EXPECT_LT(chords[i], 1.5f * mean) << i;
    }
    ASSERT_EQ(level->Triggers.ElementNum(), 1u);
    EXPECT_STREQ(level->Triggers[0]->OnEnter.FileName(), L"Data\\Scripts\\Triggers\\OnGateEnter.sal");
    world.ReleaseWorld();
    const std::vector<std::string> unexplained = UnexplainedErrorLines(play.Log(), {});
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// A level whose one object is a field of two blobs with two size classes (the boulder
// template's models are of classes 0 and 1).
bool WriteFieldLevel(const wchar_t* level, const wchar_t* data)
{
    CZQRUniversalField field;
    wcscpy(field.DataFileName, data);
    // Far from the editor's camera (it orbits 15 units from the origin), so that a blob added
    // in front of it is the only one under the mouse.
    for (const qeFloat4& b : { qeFloat4(-30.0f, 0.0f, 3000.0f, 40.0f), qeFloat4(30.0f, 0.0f, 3000.0f, 25.0f) }) {
        FieldSector* blob = field.Sectors.Add(new FieldSector);
        blob->LocalCentre = qeFloat3(b.x, b.y, b.z);
        blob->Radius = b.w;
    }
    field.BoundingRadius = 60.0f;
    if (!SaveUniversalFieldDataToFileBin(&field)) {
        return false;
    }
    std::string name;
    for (const wchar_t* c = data; *c; c++) {
        name += (char)*c;                      // the path is plain ASCII
    }
    std::string text = "txt:\nKeyName:\tEDITOR_FIELDS\nFoliageField:\t\n{\t\n\tFileName:\t" + name
                       + "\n\tModel:\tBoulders\n\tPosition:\t0.0000\t0.0000\t0.0000\n\tKeyName:\tFLD_EditorRocks\n"
                         "\tChunk:\t40\t0.60\t2.00\n\tChunk:\t6\t21.00\t24.00\n}\t\n";
    return WriteFileBytes(level, text);
}

// The field panel opens for the loaded field; Generate fills the blobs and the data file
// chosen through the panel gives the game's loader the generated objects.
TEST(ShadewrightFieldPlayThrough, GeneratesAFieldAndWritesItsDataFile)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WriteFieldLevel(L"EditorSaves\\Field.lev", L"EditorSaves\\Field.ast"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Field.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(34); }, PanelMs, &dump))
        << play.LastFailure();
    const DumpedControl* quantity = dump.FindControl(34, "EDB_SMALLDENSITYMIN");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->Text, "40");

    // A third blob of the first blob's size added in front of the camera where the view is
    // clicked, then the objects generated into all three.
    auto fieldLine = [](const GameStateDump& d) { return d.Numbers("SelectedField:"); };
    ASSERT_TRUE(play.ClickControl(34, "CHB_BLOB_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.ClickAndClearEditBox(34, "EDB_BLOB_SIZE")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("40")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("Return")) << play.LastFailure();
    ASSERT_TRUE(play.Click(1000.0f, 520.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const std::vector<float> n = fieldLine(d);
        return n.size() >= 7 && n[0] == 3.0f;
    }, PanelMs, &dump)) << play.LastFailure() << " " << dump.Situation();
    ASSERT_EQ(fieldLine(dump)[3], 1.0f) << "the field is active, so the tools pick";
    ASSERT_TRUE(play.ClickControl(34, "BTN_GENERATE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("GenerateUniversalFieldObject<<< no:", StepMs, 0, true), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    const std::vector<float> generated = fieldLine(dump);
    ASSERT_GE(generated.size(), 7u);
    ASSERT_GT(generated[1], 0.0f);
    EXPECT_EQ(generated[1], generated[2]) << "one record per object";
    const qeFloat3 added(generated[4], generated[5], generated[6]);

    // Drag the new blob away along the view with the move tool.
    ASSERT_TRUE(play.ClickControl(34, "CHB_MOVE_BLOB")) << play.LastFailure();
    ASSERT_TRUE(play.MovePointerTo(1000.0f, 520.0f)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::PressMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 150 80", Ceiling::PressMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::PressMs));
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    const std::vector<float> dragged = fieldLine(dump);
    ASSERT_GE(dragged.size(), 7u);
    EXPECT_GT(DistanceFloat3(added, qeFloat3(dragged[4], dragged[5], dragged[6])), 0.5f) << "the blob moved";

    // A fourth blob where the third stood, the objects generated again, then that blob
    // deleted where it stands: its objects and records go, the others stay.
    ASSERT_TRUE(play.ClickControl(34, "CHB_BLOB_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.Click(1000.0f, 520.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const std::vector<float> n = fieldLine(d);
        return n.size() >= 7 && n[0] == 4.0f;
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(34, "BTN_GENERATE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump));
    const std::vector<float> four = fieldLine(dump);
    ASSERT_GE(four.size(), 7u);
    ASSERT_TRUE(play.ClickControl(34, "CHB_BLOB_DELETE")) << play.LastFailure();
    ASSERT_TRUE(play.Click(1000.0f, 520.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const std::vector<float> n = fieldLine(d);
        return n.size() >= 7 && n[0] == 3.0f;
    }, PanelMs, &dump)) << play.LastFailure() << " " << dump.Situation();
    const std::vector<float> remaining = fieldLine(dump);
    EXPECT_LT(remaining[1], four[1]) << "the deleted blob had objects";
    EXPECT_EQ(remaining[1], remaining[2]) << "the deleted blob's records left with its objects";
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Generated.ast"));
    ASSERT_TRUE(play.ClickControl(34, "BTN_EXPORTBIN")) << play.LastFailure();
    std::string written;
    written = WaitForFileBytes(L"EditorSaves\\Generated.ast", Ceiling::StepMs);
    ASSERT_TRUE(play.WaitFrames(3));
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    CZQRUniversalField field;
    wcscpy(field.DataFileName, L"EditorSaves\\Generated.ast");
    ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(&field));
    ASSERT_EQ(field.Sectors.ElementNum(), 3u);
    EXPECT_EQ((float)field.Records.Size, remaining[2]) << "the loader gives back the remaining objects";
    // Quotas by weight: the larger blob takes most of the 40 small ones.
    int32_t perBlob[3] = {};
    for (int32_t i = 0; i < field.Records.Size; i++) {
        const FieldObjectRecord& r = field.Records[i];
        ASSERT_LT(r.Sector, 3);
        const FieldSector* blob = field.Sectors[r.Sector];
        EXPECT_LE(DistanceFloat3(r.Position, blob->LocalCentre), blob->Radius + 1e-3f);
        perBlob[r.Sector] += r.Group == 0 ? 1 : 0;
    }
    EXPECT_GT(perBlob[0], perBlob[1]);
    EXPECT_GT(perBlob[1], 0);
    const std::vector<std::string> unexplained = UnexplainedErrorLines(play.Log(), {});
    for (const std::string& line : unexplained) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// A level whose one object is a nebula of two blobs, written by the engine's level writer.
bool WriteNebulaLevel(const wchar_t* path)
{
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    wcscpy(level->KeyName, L"EDITOR_NEBULA");
    CMVNebula* nebula = new CMVNebula();
    nebula->SetKeyName(L"NEB_Veil");
    nebula->Position = qeFloat3(100.0f, 0.0f, 50.0f);
    nebula->Level = level;
    *nebula->Blobs.Add(new NebulaBlob) = NebulaBlob{ 10.0f, 0.0f, 0.0f, 2000.0f };
    *nebula->Blobs.Add(new NebulaBlob) = NebulaBlob{ -20.5f, 5.0f, 0.0f, 300.0f };
    world.Nebulae.Add(nebula);
    const bool written = SaveLevel(level, path) == 0;
    world.ReleaseWorld();
    return written;
}

// The blobs of a nebula as one text ("x y z size;" each, two decimals).
std::string BlobText(const CMVNebula* nebula)
{
    std::string text;
    for (uint32_t i = 0; i < nebula->Blobs.ElementNum(); i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        char blob[128];
        snprintf(blob, sizeof(blob), "%.2f %.2f %.2f %.2f;", b->x, b->y, b->z, b->size);
        text += blob;
    }
    return text;
}

// The loaded level's nebula opens its panel; BTN_EXPORT writes its blob definition through
// the file dialog, a blob moved in the panel's box goes out with a second export, and the
// import of the first file gives the nebula its blobs back: the saved level and the
// engine's reader of the definition text both give the same blobs as the level began with.
TEST(ShadewrightNebulaPlayThrough, ExportsAndImportsTheNebulaThroughItsPanel)
{
    // The panel stands at (0, 345) and is 694 high: a window of 1040 rows shows all of it.
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg",
                               "Resolution: 1280 1040\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\n"
                               "SHOW_SELECTION_OUTLINE: 1\r\nModsEnabled: 0\r\n"));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    MakeFolders(L"EditorSaves");
    ASSERT_TRUE(WriteNebulaLevel(L"EditorSaves\\Nebula.lev"));
    std::string original;
    {
        CMorvane_World world;
        ASSERT_EQ(ReadLevelFile(world.CreateLevel(), L"EditorSaves\\Nebula.lev"), 0);
        ASSERT_EQ(world.Nebulae.ElementNum(), 1u);
        original = BlobText(static_cast<CMVNebula*>(world.Nebulae[0]));
        world.ReleaseWorld();
    }
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Nebula.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(35); }, PanelMs, &dump))
        << play.LastFailure() << " " << dump.Situation();
    const DumpedControl* position = dump.FindControl(35, "EDB_POSITION");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Text, "100.0000, 0.0000, 50.0000");
    const DumpedControl* blob = dump.FindControl(35, "EDB_BLOB_POSITION");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Text, "10.0000, 0.0000, 0.0000");

    auto waitForFile = [](const wchar_t* path) { return WaitForFileBytes(path, Ceiling::StepMs); };
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Veil.txt"));
    ASSERT_TRUE(play.ClickControl(35, "BTN_EXPORT")) << play.LastFailure();
    ASSERT_FALSE(waitForFile(L"EditorSaves\\Veil.txt").empty()) << "the export wrote nothing";

    // The first blob moved in its box, then the nebula exported again.
    ASSERT_TRUE(play.ClickAndClearEditBox(35, "EDB_BLOB_POSITION")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("1, 2, 3")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("Return")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Moved.txt"));
    ASSERT_TRUE(play.ClickControl(35, "BTN_EXPORT")) << play.LastFailure();
    ASSERT_FALSE(waitForFile(L"EditorSaves\\Moved.txt").empty()) << "the second export wrote nothing";

    // The first file imported: its blobs come back; the level is saved with them.
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Veil.txt"));
    ASSERT_TRUE(play.ClickControl(35, "BTN_IMPORT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* box = d.FindControl(35, "EDB_BLOB_POSITION");
        return box && box->Text == "10.0000, 0.0000, 0.0000";
    }, PanelMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\NebulaSaved.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_SAVE")) << play.LastFailure();
    ASSERT_FALSE(waitForFile(L"EditorSaves\\NebulaSaved.lev").empty()) << "the level was not saved";
    ASSERT_TRUE(play.WaitFrames(3));
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    CMVNebula exported;
    ASSERT_TRUE(LoadNebulaDefinition(&exported, L"EditorSaves\\Veil.txt"));
    EXPECT_EQ(BlobText(&exported), original);
    EXPECT_EQ(exported.Position, qeFloat3(100.0f, 0.0f, 50.0f));
    CMVNebula moved;
    ASSERT_TRUE(LoadNebulaDefinition(&moved, L"EditorSaves\\Moved.txt"));
    ASSERT_EQ(moved.Blobs.ElementNum(), 2u);
    EXPECT_EQ(qeFloat3(moved.Blobs[0]->x, moved.Blobs[0]->y, moved.Blobs[0]->z), qeFloat3(1.0f, 2.0f, 3.0f))
        << "the box moved the blob";
    CMorvane_World world;
    ASSERT_EQ(ReadLevelFile(world.CreateLevel(), L"EditorSaves\\NebulaSaved.lev"), 0);
    ASSERT_EQ(world.Nebulae.ElementNum(), 1u);
    EXPECT_EQ(BlobText(static_cast<CMVNebula*>(world.Nebulae[0])), original) << "the same blobs";
    world.ReleaseWorld();
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}
// The marker spheres on the real window: a level of a trigger right of the origin (where the
// camera looks) and a nebula with one blob left of it. With the view options' switches on
// (their start) both are drawn: switching off all triggers takes the trigger's spheres away,
// switching off the field spheres then the blob's; both on again bring the first picture back.
TEST(ShadewrightLevelEditingPlayThrough, TheViewSwitchesDrawAndTakeAwayTheTriggerAndNebulaSpheres)
{
    // The view options' field-sphere box stands at y 908: a window of 1040 rows shows it.
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg",
                               "Resolution: 1280 1040\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\n"
                               "SHOW_SELECTION_OUTLINE: 1\r\nModsEnabled: 0\r\n"));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    MakeFolders(L"EditorSaves");
    {
        CMorvane_World world;
        CMorvane_Level* level = world.CreateLevel();
        wcscpy(level->KeyName, L"EDITOR_SPHERES");
        CMVTrigger* gate = new CMVTrigger();
        gate->SetKeyName(L"TRG_Right");
        gate->Position = qeFloat3(4.0f, 0.0f, 0.0f);
        gate->Radius = 1.0f;
        gate->ExitRadius = 1.5f;
        level->AddTrigger(gate);
        CMVNebula* nebula = new CMVNebula();
        nebula->SetKeyName(L"NEB_Left");
        nebula->Level = level;
        *nebula->Blobs.Add(new NebulaBlob) = NebulaBlob{ -4.0f, 0.0f, 0.0f, 1.5f };
        world.Nebulae.Add(nebula);
        ASSERT_EQ(SaveLevel(level, L"EditorSaves\\Spheres.lev"), 0);
        world.ReleaseWorld();
    }
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Spheres.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10, StepMs, &dump));
    ASSERT_TRUE(play.PressKey("v")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(26); }, PanelMs, &dump))
        << "V shows the view options";
    for (const char* box : { "CHB_SHOW_ALLTRIGGER", "CHB_SHOW_ASTEROIDS_SPHERE" }) {
        const DumpedControl* c = dump.FindControl(26, box);
        ASSERT_NE(c, nullptr) << box;
        ASSERT_EQ(c->State, "checked") << box << " is on from the start";
    }
    auto shot = [&](const wchar_t* file, ScreenImage* image) {
        return play.MovePointerTo(1270.0f, 20.0f) && play.WaitFrames(4) && play.ScreenshotImage(file, image);
    };
    auto setBox = [&](const char* box, const char* state) {
        return play.ClickControl(26, box) && play.WaitForState([&](const GameStateDump& d) {
                   const DumpedControl* c = d.FindControl(26, box);
                   return c && c->State == state;
               }, PanelMs, &dump);
    };
    ScreenImage both, noTrigger, none, again;
    ASSERT_TRUE(shot(L"SpheresBoth.png", &both)) << play.LastFailure();
    ASSERT_TRUE(setBox("CHB_SHOW_ALLTRIGGER", "unchecked")) << play.LastFailure();
    ASSERT_TRUE(shot(L"SpheresNoTrigger.png", &noTrigger)) << play.LastFailure();
    ASSERT_TRUE(setBox("CHB_SHOW_ASTEROIDS_SPHERE", "unchecked")) << play.LastFailure();
    ASSERT_TRUE(shot(L"SpheresNone.png", &none)) << play.LastFailure();
    ASSERT_TRUE(setBox("CHB_SHOW_ALLTRIGGER", "checked")) << play.LastFailure();
    ASSERT_TRUE(setBox("CHB_SHOW_ASTEROIDS_SPHERE", "checked")) << play.LastFailure();
    ASSERT_TRUE(shot(L"SpheresAgain.png", &again)) << play.LastFailure();
    // The view right of the panels and below the object lists.
    const int x = 310, y = 330, w = 960, h = 670;
    EXPECT_GT(noTrigger.ChangedShare(both, x, y, w, h), 0.005f) << "the trigger's spheres were not drawn";
    EXPECT_GT(none.ChangedShare(noTrigger, x, y, w, h), 0.005f) << "the nebula's blob sphere was not drawn";
    EXPECT_LT(again.ChangedShare(both, x, y, w, h), 0.001f) << "the spheres did not come back";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

}   // namespace

// A level whose one object is a reflection probe: its panel's capture renders the six faces
// and bakes them through the programs beside the editor into <folder>\<key name>.dds, a BC1
// cube with every mip level that the texture kit reads.
TEST(ShadewrightProbePlayThrough, TheCaptureBakesACubeWithMipsIntoTheProbesFolder)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"EditorSaves");
    DeleteTree(L"EditorCache");
    MakeFolders(L"EditorSaves\\Probes");
    ASSERT_TRUE(WriteFileBytes(L"EditorSaves\\Probe.lev",
                               "txt:\nKeyName:\tEDITOR_PROBE\nReflectionProbe:\t\n{\t\n\tKeyName:\tHallProbe\n"
                               "\tPosition:\t5.0000\t20.0000\t-5.0000\n\tSphereSize:\t50.0000\n"
                               "\tReflectionCubemapPath:\tEditorSaves\\Probes\n}\t\n"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(32); }, PanelMs, &dump));
    ASSERT_TRUE(AnswerNextDialog("EditorSaves\\Probe.lev"));
    ASSERT_TRUE(play.ClickControl(3, "BTN_LEVEL_LOAD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(39); }, PanelMs, &dump))
        << play.LastFailure() << " " << dump.Situation();
    const int from = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(39, "BTN_CAPTURE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Cubemap baked into <EditorSaves\\Probes\\HallProbe.dds>", Ceiling::PlayMs, from), 0)
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << "the editor goes on after the bake";
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    const std::string bytes = ReadFileBytes(L"EditorSaves\\Probes\\HallProbe.dds");
    const DdsHeader* header = nullptr;
    const uint8_t*   pixels = nullptr;
    size_t           size = 0;
    DdsLayout        layout = {};
    ASSERT_HRESULT_SUCCEEDED(ParseDdsData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &header, &pixels,
                                          &size, &layout));
    EXPECT_TRUE(layout.IsCube);
    EXPECT_EQ(layout.ArraySize, 6u);
    EXPECT_EQ(layout.Format, DXGI_FORMAT_BC1_UNORM);
    EXPECT_EQ(layout.Width, 256u);
    EXPECT_EQ(layout.MipCount, 9u);
    EXPECT_EQ(GetFileAttributesW(L"EditorCache\\0.png"), INVALID_FILE_ATTRIBUTES) << "the script cleared the cache";
    // Before the capture the probe's cube is not there yet; after the bake it loads.
    const std::vector<std::string> log = play.Log();
    const std::vector<std::string> before(log.begin(), log.begin() + std::min<size_t>(log.size(), (size_t)from));
    const std::vector<std::string> after(log.begin() + std::min<size_t>(log.size(), (size_t)from), log.end());
    for (const std::string& line :
         UnexplainedErrorLines(before, { "Error! LoadTexture File not exist <editorsaves\\probes\\hallprobe.dds>",
                                         "Error!! LoadTexture textureResource <editorsaves\\probes\\hallprobe.dds>" })) {
        ADD_FAILURE() << "unexplained before the capture: " << line;
    }
    for (const std::string& line : UnexplainedErrorLines(after, {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
}

// The assembly editor on a box with a light, a beam, a dummy and a flare: the part list names
// the parts in kind order and the saved assembly keeps them all, a click on the light row
// shows the light's block, its radius curve opens in the curve editor, and the
// light saved through the file dialog reads back through the engine's reader as the file it
// came from, byte for byte.
TEST(ShadewrightAssemblyEditorPlayThrough, ALightRowOpensItsCurveAndSavesTheLight)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteFileW(L"DropFiles.request");
    DeleteFileW(L"FileDialog.answer");
    DeleteTree(L"LightEdit");
    MakeFolders(L"LightEdit");
    ASSERT_TRUE(WriteFileBytes(L"LightEdit\\LitBox.asb",
                               "txt:\r\n\tKeyName:\tLITBOX\r\nStaticMesh:\r\n{\r\n\tMeshName:\tMorvaData\\Models\\Box\\Box.mdl\r\n}\r\n"
                               "LightEmitter:\r\n{\r\n\tLightEmitterPath:\tMorvaData\\Models\\Box\\DefaultLight.lem\r\n"
                               "\tPosition:\t0 2 0\r\n\tDrawDistance:\t50\r\n}\r\n"
                               "BeamEmiter:\r\n{\r\n\tPositionStart:\t0 0 0\r\n\tPositionEnd:\t0 3 0\r\n}\r\n"
                               "Dummy:\r\n{\r\n\tPosition:\t1 1 1\r\n}\r\n"
                               "Flare:\r\n{\r\n\tPosition:\t0 4 0\r\n\tSize:\t4\r\n"
                               "\tFlarePart:\t2\t0.5 0.25 0 1 0.5 0 1\r\n}\r\n"));
    ASSERT_TRUE(WriteFileBytes(L"LightEdit\\Tower.asb",
                               "txt:\r\n\tKeyName:\tTOWER\r\nStaticMesh:\r\n{\r\n\tMeshName:\tMorvaData\\Models\\Box\\Box.mdl\r\n}\r\n"));
    ASSERT_TRUE(WriteFileBytes(L"LightEdit\\ThreeColours.lem",
                               "Lifetime:\t3.0000\r\nType:\tPermanentNotLooping\r\nRadius:\t1\r\n\t0.0000\t5.00\r\n\r\n"
                               "Color:\t3\r\n\t0.0000\t1.000\t0.000\t0.000\t1.000\r\n\t0.5000\t0.000\t1.000\t0.000\t1.000\r\n"
                               "\t1.0000\t0.000\t0.000\t1.000\t1.000\r\n\r\nPosition:\t1\r\n\t0.0000\t0.00\t0.50\t0.00\r\n\r\n"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(3, &dump)) << play.LastFailure();

    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    const std::string request = "20 200\n" + Narrow(here) + "\\LightEdit\\LitBox.asb\n";
    ASSERT_TRUE(WriteFileBytes(L"DropFiles.request.new", request) &&
                MoveFileExW(L"DropFiles.request.new", L"DropFiles.request", MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
            return d.IsPanelVisible(7) && p.size() >= 8 && p[1] == "5";
        },
        PanelMs, &dump))
        << play.LastFailure();
    std::vector<std::string> parts = dump.Fields("EditorAssemblyParts:");
    EXPECT_EQ(parts[3], "MDL_Box");
    EXPECT_EQ(parts[4], "LEM_DefaultLight");
    EXPECT_EQ(parts[5], "Beam_0");
    EXPECT_EQ(parts[7], "Flare_0");

    // The light's row: the second of the list, rows 20 high.
    const DumpedControl* list = dump.FindControl(7, "LSB_ASSEMBLYPARTS");
    ASSERT_NE(list, nullptr);
    const float listX = list->X + list->Width * 0.5f, listY = list->Y;   // the dump is taken again below
    // The selected light is marked in the view: a yellow cross and a yellow wire icosahedron
    // of its range, which were not there before the row was chosen.
    const auto yellowPixels = [](const ScreenImage& image) {
        int n = 0;
        for (int y = 0; y < image.Height; y++) {
            for (int x = 0; x < image.Width; x++) {
                const uint32_t p = image.Pixel(x, y);
                n += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 90;
            }
        }
        return n;
    };
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage unmarked;
    ASSERT_TRUE(play.ScreenshotImage(L"LightUnselected.png", &unmarked)) << play.LastFailure();
    ASSERT_TRUE(play.Click(list->X + list->Width * 0.5f, list->Y + 30.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
            return p.size() >= 3 && p[2] == "1";
        },
        PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage marked;
    ASSERT_TRUE(play.ScreenshotImage(L"LightSelected.png", &marked)) << play.LastFailure();
    EXPECT_GT(yellowPixels(marked), yellowPixels(unmarked) + 150)
        << "the selected light's cross and range: " << yellowPixels(unmarked) << " yellow pixels before, "
        << yellowPixels(marked) << " after";
    EXPECT_FALSE(dump.IsPanelVisible(48));
    ASSERT_TRUE(play.ClickControl(7, "BTN_RADIUSGRAPH")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(48); }, PanelMs, &dump))
        << play.LastFailure();

    ASSERT_TRUE(AnswerNextDialog("LightEdit\\Saved.lem"));
    const int from = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(7, "BTN_SAVELIGHT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Light emitter saved <LightEdit\\Saved.lem>", PanelMs, from), 0) << play.LastFailure();

    // The add menu's first entry adds the box, its last a light; the light row's menu clones it.
    ASSERT_TRUE(play.ClickControl(48, "BTN_WINEXIT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(48); }, PanelMs, &dump))
        << play.LastFailure();   // the curve editor lies over panel 7's right part until it is gone
    const auto addFromMenu = [&](const char* entry, int rows) {
        if (!play.ClickControl(7, "BTN_ADD_ASB_ELEMENT") ||
            !play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(62); }, PanelMs, &dump) ||
            !play.ClickControl(62, entry)) {
            return false;
        }
        return play.WaitForState(
            [rows](const GameStateDump& d) {
                const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
                return p.size() >= 2 && p[1] == std::to_string(rows);
            },
            PanelMs, &dump);
    };
    ASSERT_TRUE(addFromMenu("BTN_ENTRY_0", 6)) << play.LastFailure();
    ASSERT_TRUE(addFromMenu("BTN_ENTRY_5", 7)) << play.LastFailure();
    parts = dump.Fields("EditorAssemblyParts:");
    ASSERT_EQ(parts.size(), 10u);
    EXPECT_EQ(parts[3], "MDL_Box");
    EXPECT_EQ(parts[4], "MDL_Box");
    EXPECT_EQ(parts[6], "LEM_DefaultLight");
    const auto rowY = [&](int row) { return listY + 10.0f + 20.0f * (float)row; };
    ASSERT_TRUE(play.MovePointerTo(listX, rowY(3))) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(62); }, PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(62, "BTN_ENTRY_1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
            return p.size() >= 11 && p[1] == "8" && p[7] == "LEM_DefaultLight" && p[8] == "Beam_0";
        },
        PanelMs, &dump))
        << play.LastFailure();

    // The clone gets a light file with a three-point colour curve, which the curve editor opens on.
    ASSERT_TRUE(play.Click(listX, rowY(4))) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
            return p.size() >= 3 && p[2] == "4";
        },
        PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("LightEdit\\ThreeColours.lem"));
    ASSERT_TRUE(play.ClickControl(7, "BTN_LOADLIGHT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Light emitter loaded <LightEdit\\ThreeColours.lem>", PanelMs), 0) << play.LastFailure();
    // A move typed in front of the box's text: with a click at its left end the caret stands
    // before the text, and "x,y," makes the text after the last comma the third component.
    const auto typeInFront = [&](int panel, const char* box, const std::vector<std::string>& keys) {
        GameStateDump now;
        if (!play.WaitForState([&](const GameStateDump& d) { return d.FindControl(panel, box) != nullptr; }, PanelMs, &now)) {
            return false;
        }
        const DumpedControl* c = now.FindControl(panel, box);
        if (!play.Click(c->X + 3.0f, c->CentreY())) {
            return false;
        }
        for (const std::string& k : keys) {
            if (!(k.size() == 1 ? play.TypeText(k) : play.PressKey(k))) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(play.ClickControl(7, "BTN_COLORGRAPH")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(48); }, PanelMs, &dump))
        << play.LastFailure();
    // The curve editor lies inside the 1024 x 768 window, its add button too; a time typed in
    // front of the time box's "0.00" reads as 0.75 (the number stops at its second point), and
    // the add button puts a fourth point there with the value box's value.
    const DumpedControl* graph = dump.FindControl(48, "BTN_GRAPHADD");
    ASSERT_NE(graph, nullptr);
    EXPECT_LE(graph->X + graph->Width, 1024.0f) << "the add button at x " << graph->X;
    ASSERT_TRUE(typeInFront(48, "EDB_GRAPHTIME", { "0", "period", "7", "5" })) << play.LastFailure();
    std::string addedValue;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* t = d.FindControl(48, "EDB_GRAPHTIME");
            const DumpedControl* v = d.FindControl(48, "EDB_GRAPHVALUE");
            addedValue = v ? v->Text : "";
            return t && t->Text.rfind("0.75", 0) == 0;
        },
        PanelMs, &dump))
        << play.LastFailure();
    float addedPoint[4] = { -1.0f, -1.0f, -1.0f, -1.0f };
    ASSERT_EQ(4, sscanf(addedValue.c_str(), "%f,%f,%f,%f", &addedPoint[0], &addedPoint[1], &addedPoint[2],
                        &addedPoint[3]))
        << addedValue;
    ASSERT_TRUE(play.ClickControl(48, "BTN_GRAPHADD")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(48, "BTN_WINEXIT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(48); }, PanelMs, &dump))
        << play.LastFailure();   // the curve editor lies over panel 7's right part until it is gone
    ASSERT_TRUE(AnswerNextDialog("LightEdit\\Cloned.lem"));
    ASSERT_TRUE(play.ClickControl(7, "BTN_SAVELIGHT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Light emitter saved <LightEdit\\Cloned.lem>", PanelMs), 0) << play.LastFailure();
    ASSERT_TRUE(AnswerNextDialog("LightEdit\\Cloned2.lem"));
    ASSERT_TRUE(play.ClickControl(7, "BTN_SAVELIGHT")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Light emitter saved <LightEdit\\Cloned2.lem>", PanelMs), 0) << play.LastFailure();

    // Alt with a right press on the box in the middle of the 1280 x 720 view (the orbit
    // camera looks at the origin) picks its mesh row.
    ASSERT_TRUE(play.MovePointerTo(640.0f, 360.0f)) << play.LastFailure();
    ASSERT_TRUE(play.ClickHolding("Alt_L", 3)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
            return p.size() >= 3 && p[2] == "0";
        },
        PanelMs, &dump))
        << play.LastFailure();

    // The picked box moved twice and the second move undone; the assembly saved twice as text.
    // The move is typed in front of the box's text (the helper above).
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(7, "EDB_POSITION");
            return c && c->Text == "0.0000, 0.0000, 0.0000";
        },
        PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(typeInFront(7, "EDB_POSITION", { "1", "comma", "2", "comma", "Return" })) << play.LastFailure();
    ASSERT_TRUE(typeInFront(7, "EDB_POSITION", { "4", "comma", "5", "comma", "Return" })) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(7, "BTN_POSITION_RESET")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(7, "EDB_POSITION");
            return c && c->Text == "1.0000, 2.0000, 0.0000";
        },
        PanelMs, &dump))
        << play.LastFailure() << " <" << (dump.FindControl(7, "EDB_POSITION") ? dump.FindControl(7, "EDB_POSITION")->Text : "") << ">";
    for (const char* name : { "LightEdit\\Edited.asb", "LightEdit\\Edited2.asb" }) {
        ASSERT_TRUE(AnswerNextDialog(name));
        ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_SAVE")) << play.LastFailure();
        EXPECT_GE(play.WaitForLogLine(std::string("Assembly saved: ") + name, StepMs), 0) << play.LastFailure();
    }
    // The picked box's eye: a release over the eye column hides the part, and the row's eye
    // turns from the open one to the closed one on the screen; a second release shows it again.
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump)) << play.LastFailure();
    list = dump.FindControl(7, "LSB_ASSEMBLYPARTS");
    ASSERT_NE(list, nullptr);
    const float eyeX = list->X + 8.0f, eyeY = list->Y + 10.0f;
    std::vector<std::string> eyes = dump.Fields("EditorAssemblyEyes:");
    ASSERT_GE(eyes.size(), 2u);
    EXPECT_EQ(eyes[1], "1");
    ASSERT_TRUE(play.MovePointerTo(eyeX, eyeY)) << play.LastFailure();
    std::string where;
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool getmouselocation", Ceiling::StepMs, &where));
    int screenX = -1, screenY = -1;
    ASSERT_EQ(2, sscanf(where.c_str(), "x:%d y:%d", &screenX, &screenY)) << where;
    const auto eyePicture = [&](const wchar_t* file, ScreenImage* image) {
        return play.MovePointerTo(eyeX + 120.0f, eyeY) && play.WaitFrames(3) && play.ScreenshotImage(file, image);
    };
    ScreenImage open, closed;
    ASSERT_TRUE(eyePicture(L"EyeOpen.png", &open)) << play.LastFailure();
    ASSERT_TRUE(play.Click(eyeX, eyeY)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> e = d.Fields("EditorAssemblyEyes:");
            return e.size() >= 2 && e[1] == "0";
        },
        PanelMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(eyePicture(L"EyeClosed.png", &closed)) << play.LastFailure();
    float openMean[3], closedMean[3];
    open.MeanColour(screenX - 5, screenY - 4, 10, 8, openMean);
    closed.MeanColour(screenX - 5, screenY - 4, 10, 8, closedMean);
    EXPECT_GT(open.ChangedShare(closed, screenX - 5, screenY - 4, 10, 8), 0.3f);
    EXPECT_GT(openMean[0] + openMean[1] + openMean[2], closedMean[0] + closedMean[1] + closedMean[2] + 150.0f)
        << "the open eye is white, the closed one a dark lid";
    ASSERT_TRUE(play.Click(eyeX, eyeY)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> e = d.Fields("EditorAssemblyEyes:");
            return e.size() >= 2 && e[1] == "1";
        },
        PanelMs, &dump))
        << play.LastFailure();

    // The child-assembly panel: the root cannot be removed; a tower added from its file is
    // listed, a click on it edits it (panel 7 lists its one box), its place typed in, a click
    // on the parent's box goes back; the assembly saved twice with its child; the editor
    // closes while the child is the edited one.
    const auto childRows = [](const GameStateDump& d) { return d.Fields("EditorChildAssemblies:"); };
    const auto currentIs = [](const std::string& name) {
        return [name](const GameStateDump& d) {
            const DumpedControl* c = d.FindControl(27, "EDB_CURRENT");
            return c && c->Text == name;
        };
    };
    ASSERT_TRUE(play.WaitForState(currentIs("LitBox"), PanelMs, &dump)) << play.LastFailure();
    ASSERT_NE(dump.FindControl(27, "BTN_DELETE_ASSEMBLY"), nullptr);
    EXPECT_EQ(dump.FindControl(27, "BTN_DELETE_ASSEMBLY")->State, "disabled");
    EXPECT_EQ(dump.FindControl(27, "EDB_PARENT")->Text, "N/A");
    ASSERT_TRUE(AnswerNextDialog("LightEdit\\Tower.asb"));
    ASSERT_TRUE(play.ClickControl(27, "BTN_ADD_ASSEMBLY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> c = childRows(d);
            return c.size() >= 4 && c[1] == "1" && c[3] == "Tower";
        },
        PanelMs, &dump))
        << play.LastFailure();
    const auto enterChild = [&]() {
        GameStateDump now;
        if (!play.WaitFrames(1, StepMs, &now)) {
            return false;
        }
        const DumpedControl* children = now.FindControl(27, "LSB_CHILD_ASSEMBLY");
        return children && play.Click(children->X + children->Width * 0.5f, children->Y + 10.0f) &&
               play.WaitForState(
                   [](const GameStateDump& d) {
                       const DumpedControl* c = d.FindControl(27, "EDB_CURRENT");
                       const std::vector<std::string> p = d.Fields("EditorAssemblyParts:");
                       return c && c->Text == "Tower" && p.size() >= 4 && p[1] == "1" && p[3] == "MDL_Box";
                   },
                   PanelMs, &dump);
    };
    ASSERT_TRUE(enterChild()) << play.LastFailure();
    EXPECT_EQ(dump.FindControl(27, "EDB_PARENT")->Text, "LitBox");
    EXPECT_EQ(dump.FindControl(27, "BTN_DELETE_ASSEMBLY")->State, "enabled");
    ASSERT_TRUE(typeInFront(27, "EDB_POSITION", { "3", "comma", "4", "comma", "Return" })) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(27, "EDB_PARENT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(currentIs("LitBox"), PanelMs, &dump)) << play.LastFailure();
    for (const char* name : { "LightEdit\\WithChild.asb", "LightEdit\\WithChild2.asb" }) {
        ASSERT_TRUE(AnswerNextDialog(name));
        ASSERT_TRUE(play.ClickControl(3, "BTN_ASSEMBLY_SAVE")) << play.LastFailure();
        EXPECT_GE(play.WaitForLogLine(std::string("Assembly saved: ") + name, StepMs), 0) << play.LastFailure();
    }
    ASSERT_TRUE(enterChild()) << play.LastFailure();
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    // The engine's readers give back every edit; the second saves are the same bytes.
    EXPECT_EQ(ReadFileBytes(L"LightEdit\\Edited.asb"), ReadFileBytes(L"LightEdit\\Edited2.asb"));
    EXPECT_EQ(ReadFileBytes(L"LightEdit\\Cloned.lem"), ReadFileBytes(L"LightEdit\\Cloned2.lem"));
    CLightEmitter cloned;
    ASSERT_EQ(1, cloned.LoadLightEmitterFromFile(L"LightEdit\\Cloned.lem"));
    ASSERT_EQ(4, cloned.ColorGraph.GetPointNum()) << "the three loaded points and the one added in the curve editor";
    EXPECT_FLOAT_EQ(0.5f, cloned.ColorGraph.Nodes[1]->time);
    EXPECT_FLOAT_EQ(1.0f, cloned.ColorGraph.Nodes[1]->value.y);
    EXPECT_FLOAT_EQ(0.75f, cloned.ColorGraph.Nodes[2]->time);
    EXPECT_NEAR(addedPoint[0], cloned.ColorGraph.Nodes[2]->value.x, 1e-3f);
    EXPECT_NEAR(addedPoint[1], cloned.ColorGraph.Nodes[2]->value.y, 1e-3f);
    EXPECT_NEAR(addedPoint[2], cloned.ColorGraph.Nodes[2]->value.z, 1e-3f);
    EXPECT_NEAR(addedPoint[3], cloned.ColorGraph.Nodes[2]->value.w, 1e-3f);
    EXPECT_FLOAT_EQ(1.0f, cloned.ColorGraph.Nodes[3]->value.z);
    EXPECT_FLOAT_EQ(3.0f, cloned.Lifetime);
    EXPECT_EQ(1, cloned.Type);
    cloned.ReleaseLightEmitter();
    EnsureEngineRoot();
    auto edited = std::make_unique<QE_Assembly>();
    ASSERT_EQ(0, QE_Assembly::LoadModelEntity(edited.get(), L"LightEdit\\Edited.asb", false, 0));
    ASSERT_EQ(2u, edited->Meshes.ElementNum());
    ASSERT_EQ(3u, edited->LightEmitters.ElementNum());
    ASSERT_EQ(1u, edited->BeamEmitters.ElementNum());
    EXPECT_FLOAT_EQ(3.0f, edited->BeamEmitters[0]->PositionEnd.y);
    ASSERT_EQ(1u, edited->Dummies.ElementNum());
    EXPECT_FLOAT_EQ(1.0f, edited->Dummies[0]->x);
    ASSERT_EQ(1u, edited->Flares.ElementNum());
    ASSERT_TRUE(IsFlareId(*edited->Flares[0]));
    EXPECT_FLOAT_EQ(4.0f, GetFlare(*edited->Flares[0])->Size);
    ASSERT_EQ(1u, GetFlare(*edited->Flares[0])->FlarePart.ElementNum());
    EXPECT_EQ(2, GetFlare(*edited->Flares[0])->FlarePart[0]->PatchTexture);
    EXPECT_EQ(Narrow(edited->LightEmitters[2]->Path), "LightEdit\\Cloned2.lem");   // the file it was saved to last
    EXPECT_EQ(4, edited->LightEmitters[2]->ColorGraph.GetPointNum());
    EXPECT_EQ(2, edited->LightEmitters[1]->ColorGraph.GetPointNum());
    EXPECT_EQ(Narrow(edited->LightEmitters[1]->Path), "MorvaData\\Models\\DefaultLight.lem");
    const MeshInstance* moved = GetMeshInstance((uint32_t)edited->Meshes[0]->MeshId);
    ASSERT_NE(moved, nullptr);
    EXPECT_FLOAT_EQ(1.0f, moved->State.PositionOffset[0]);
    EXPECT_FLOAT_EQ(2.0f, moved->State.PositionOffset[1]);
    EXPECT_FLOAT_EQ(0.0f, moved->State.PositionOffset[2]);
    const MeshInstance* added = GetMeshInstance((uint32_t)edited->Meshes[1]->MeshId);
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(0.0f, added->State.PositionOffset[0]);
    EXPECT_NE(ReadFileBytes(L"LightEdit\\Edited.asb").find("MorvaData\\Models\\Box\\Box.mdl"), std::string::npos);
    edited->Release();

    EXPECT_EQ(ReadFileBytes(L"LightEdit\\WithChild.asb"), ReadFileBytes(L"LightEdit\\WithChild2.asb"));
    auto withChild = std::make_unique<QE_Assembly>();
    ASSERT_EQ(0, QE_Assembly::LoadModelEntity(withChild.get(), L"LightEdit\\WithChild.asb", false, 0));
    EXPECT_EQ(2u, withChild->Meshes.ElementNum());
    EXPECT_EQ(3u, withChild->LightEmitters.ElementNum());
    EXPECT_EQ(1u, withChild->BeamEmitters.ElementNum());
    EXPECT_EQ(1u, withChild->Flares.ElementNum());
    ASSERT_EQ(1u, withChild->Children.ElementNum());
    const QE_Assembly* tower = withChild->Children[0];
    EXPECT_EQ(Narrow(tower->FileName), "LightEdit\\Tower.asb");
    EXPECT_EQ(1u, tower->Meshes.ElementNum());
    EXPECT_FLOAT_EQ(3.0f, tower->LocalPosition.x);
    EXPECT_FLOAT_EQ(4.0f, tower->LocalPosition.y);
    EXPECT_FLOAT_EQ(0.0f, tower->LocalPosition.z);
    withChild->ReleaseAssemblyElements();
    withChild->Release();

    EXPECT_EQ(ReadFileBytes(L"MorvaData\\Models\\Box\\DefaultLight.lem"), ReadFileBytes(L"LightEdit\\Saved.lem"));
    CLightEmitter saved;
    ASSERT_EQ(1, saved.LoadLightEmitterFromFile(L"LightEdit\\Saved.lem"));
    EXPECT_EQ(0, saved.Type);
    EXPECT_FLOAT_EQ(2.0f, saved.Lifetime);
    ASSERT_EQ(2, saved.RadiusGraph.GetPointNum());
    EXPECT_FLOAT_EQ(12.0f, saved.RadiusGraph.Nodes[1]->value);
    ASSERT_EQ(2, saved.ColorGraph.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, saved.ColorGraph.Nodes[1]->value.z);
    saved.ReleaseLightEmitter();
}
