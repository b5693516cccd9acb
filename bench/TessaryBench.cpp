// Start-up and front-end benchmark. One program, two kinds of run:
//   TessaryBench game FRAMES        the game's own start-up and main loop, run from the
//                                   program folder (it reads Data/ like the game)
//   TessaryBench bare FRAMES VSYNC  a bare program: a window, a Direct3D 11 device and
//                                   swap chain, clear and present
// Each prints one line: milliseconds from process start to the first front-end frame
// (bare: the first present), the mean frame time in ms over FRAMES frames after it, and
// the CPU the process used over those frames, in cores (process time / wall time) and in
// ms per frame (the fairer figure when the two programs run at different frame rates).
// tools/bench.sh runs both in pairs under Wine and prints the ratios.

#include "Dunmarrow3Main.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"

#include <windows.h>
#include <d3d11.h>
#include <dxgi.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double FileTimeMs(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return (double)value.QuadPart / 10000.0;
}

// Milliseconds since this process was created.
double MsSinceProcessStart()
{
    FILETIME creation, exitTime, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &creation, &exitTime, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    return FileTimeMs(now) - FileTimeMs(creation);
}

// User and kernel time of the whole process, in ms.
double ProcessCpuMs()
{
    FILETIME creation, exitTime, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exitTime, &kernel, &user);
    return FileTimeMs(kernel) + FileTimeMs(user);
}

double NowMs()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return (double)counter.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

// Frame time and CPU over a run of frames, started after the first frame.
struct FrameWindow {
    double StartMs = NowMs();
    double StartCpuMs = ProcessCpuMs();

    void Print(const char* kind, double firstFrameMs, int frames, int vsync) const
    {
        const double wall = NowMs() - StartMs;
        const double cpu = ProcessCpuMs() - StartCpuMs;
        printf("%s first_frame_ms=%.1f frame_ms=%.3f cpu_cores=%.3f cpu_ms_per_frame=%.3f frames=%d vsync=%d\n", kind,
               firstFrameMs, wall / frames, wall > 0 ? cpu / wall : 0.0, cpu / frames, frames, vsync);
        fflush(stdout);
    }
};

int RunGame(int frames)
{
    // As the game's entry point does.
    QEngine = new QE_EngineGlobalClass();
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    QEngine->ProcessorThreadCount = (int)system.dwNumberOfProcessors;
    QEngine->WorkerThreadCount = QEngine->ProcessorThreadCount / 2 < 1 ? 1 : QEngine->ProcessorThreadCount / 2;
    if (StartUpGame(GetModuleHandleW(nullptr), SW_SHOWNORMAL) == 1) {
        fprintf(stderr, "bench: Error! the game's start-up ended early (see TessaryLog.txt)\n");
        return 1;
    }
    MSG message = {};
    int frontEndFrames = -1;
    while (frontEndFrames < 0 || QEngine->FrameCounter == frontEndFrames) {
        if (!RunMainLoopPass(message)) {
            fprintf(stderr, "bench: Error! the main loop ended before the front end\n");
            return 1;
        }
        if (frontEndFrames < 0 && GameGlobal.GameState == GS_FRONTEND) {
            frontEndFrames = QEngine->FrameCounter;
        }
    }
    const double firstFrameMs = MsSinceProcessStart();
    FrameWindow window;
    const int endFrame = QEngine->FrameCounter + frames;
    while (QEngine->FrameCounter < endFrame && GameGlobal.GameState == GS_FRONTEND) {
        if (!RunMainLoopPass(message)) {
            break;
        }
    }
    window.Print("game", firstFrameMs, frames, QEngine->VSyncState);
    PostQuitMessage(0);
    while (RunMainLoopPass(message)) {
    }
    ShutDownGame((int)message.wParam);
    return 0;
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

int RunBare(int frames, int vsync)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TessaryBenchBare";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  0, 0, 1280, 720, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) {
        fprintf(stderr, "bench: Error! no window\n");
        return 1;
    }
    DXGI_SWAP_CHAIN_DESC desc = {};
    desc.BufferCount = 2;
    desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    desc.OutputWindow = window;
    desc.SampleDesc.Count = 1;
    desc.Windowed = TRUE;
    desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
    ID3D11Device* device = nullptr;
    ID3D11DeviceContext* context = nullptr;
    IDXGISwapChain* swapChain = nullptr;
    HRESULT result = D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0,
                                                   D3D11_SDK_VERSION, &desc, &swapChain, &device, nullptr, &context);
    if (FAILED(result)) {
        fprintf(stderr, "bench: Error! no Direct3D 11 device (0x%08lx)\n", (unsigned long)result);
        return 1;
    }
    ID3D11Texture2D* backBuffer = nullptr;
    ID3D11RenderTargetView* target = nullptr;
    swapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(&backBuffer));
    device->CreateRenderTargetView(backBuffer, nullptr, &target);
    backBuffer->Release();

    const float colour[4] = { 0.1f, 0.2f, 0.3f, 1.0f };
    auto frame = [&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        context->OMSetRenderTargets(1, &target, nullptr);
        context->ClearRenderTargetView(target, colour);
        swapChain->Present(vsync ? 1 : 0, 0);
    };
    frame();
    const double firstFrameMs = MsSinceProcessStart();
    FrameWindow measured;
    for (int i = 0; i < frames; i++) {
        frame();
    }
    measured.Print("bare", firstFrameMs, frames, vsync);
    target->Release();
    swapChain->Release();
    context->Release();
    device->Release();
    DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && strcmp(argv[1], "game") == 0) {
        return RunGame(atoi(argv[2]) > 0 ? atoi(argv[2]) : 1);
    }
    if (argc >= 3 && strcmp(argv[1], "bare") == 0) {
        return RunBare(atoi(argv[2]) > 0 ? atoi(argv[2]) : 1, argc >= 4 ? atoi(argv[3]) : 0);
    }
    fprintf(stderr, "usage: TessaryBench game FRAMES | TessaryBench bare FRAMES [VSYNC]\n");
    return 2;
}
