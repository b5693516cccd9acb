// The editor as a user meets it when the system refuses a step of its start-up (no DXGI
// factory, no device, no window): it says so in its log and ends at once with the step's
// own exit code instead of running on with nothing to draw into.
#include <gtest/gtest.h>
#include "ProcessTestSupport.h"
#include "TestFiles.h"
#include <windows.h>
#include <string>
#include <vector>

namespace {

TEST(ShadewrightProcess, EndsWithTheStepsExitCodeWhenAStartUpStepFails)
{
    struct Case {
        const char* Environment;
        int         ExitCode;
        const char* Refused;                   // the failing step's line
        const char* Stop;                      // the line that ends the start-up
        bool        Released;                  // the editor's release ran
    };
    const Case cases[] = {
        { NO_DXGI_FACTORY_ENVIRONMENT, 5, "Error! CreateDXGIFactory fail!",
          "Error! EngineInit: no Direct3D device and swap chain; the start-up stops", true },
        { NO_DEVICE_ENVIRONMENT, 5, "Error! D3D11CreateDevice Fail! DX10.0 or DX10.1 or DX11.0  or DX11.1 not exist!",
          "Error! EngineInit: no Direct3D device and swap chain; the start-up stops", true },
        { NO_DISPLAY_ENVIRONMENT, 2, "Error! CreateWindow fail!", "Error! InitWindow fail!", false },
    };
    for (const wchar_t* file : { L"Shadewright.exe", L"discord_game_sdk.dll" }) {
        ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\" + file).c_str(), file, FALSE));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Environment);
        DeleteFileW(L"TessaryLog.txt");
        std::string failure;
        EXPECT_EQ(RunProgramFromUnixShell(c.Environment, "Shadewright.exe", &failure), c.ExitCode) << failure;
        const std::vector<std::string> log = ReadLogLines();
        const int refused = FindLine(log, c.Refused);
        EXPECT_GE(refused, 0) << c.Refused;
        EXPECT_GT(FindLine(log, c.Stop, refused < 0 ? 0 : refused), refused) << c.Stop;
        EXPECT_EQ(FindLine(log, "Shadewright started"), -1) << "the start-up went on";
        EXPECT_EQ(FindLine(log, "ReleaseEditor<<<") >= 0, c.Released);
    }
}

}  // namespace
