// The editor as its user meets it, through its real window with the play-through
// fixture's input: it starts from its settings file with its toolbar and status bar,
// answers its keys (the error line's test, help, tools, the screenshot, the test script,
// the one-frame draw trace),
// switches modes, orbits and zooms its camera, takes a drop of an .obj and a .dds, starts
// the game for a test (a stub game here), and closes writing only the changed camera line.
#include "PlayThrough.h"
#include "TestFiles.h"
#include "TextureKit.h"
#include "QE_Math.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <d3d11.h>
#include <algorithm>
#include <cmath>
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
    // wheel step up zooms in by 0.9.
    ASSERT_TRUE(play.MovePointerTo(600.0f, 500.0f)) << play.LastFailure();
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
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(3, "BTN_FLARE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(2); }, PanelMs, &dump));
    LightAndCamera before;
    ASSERT_TRUE(ReadLightAndCamera(dump, &before));
    EXPECT_NEAR(before.Light.x, -3500.0f, 0.1f);
    EXPECT_NEAR(before.Light.y, 7000.0f, 0.1f);

    ASSERT_TRUE(play.MovePointerTo(700.0f, 420.0f)) << play.LastFailure();
    // Left Shift + click over the view: far out, 300000 from the camera.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Shift_L", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(2));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs));
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs));
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Shift_L", Ceiling::CommandMs));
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

}   // namespace
