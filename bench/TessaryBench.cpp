// Start-up, front-end and in-game benchmark. One program, three kinds of run:
//   TessaryBench game FRAMES [uncapped]    the game's own start-up and main loop to its front
//                                          end, run from the program folder (it reads Data/)
//   TessaryBench ingame FRAMES [uncapped] [at X Z]
//                                          the same, then a new game on the first map of the
//                                          map table, measured once the map is being played;
//                                          with "at", once the camera has been moved to look
//                                          at ground point (X, Z) (the sample map's forested
//                                          western hill: at -465 -140)
//   TessaryBench town ROUNDS [VILLAGERS]   a new game on the first map, a grown town built
//                                          beside its start (200 buildings, roads, fields,
//                                          orchards, pens, VILLAGERS (1000) more villagers, a
//                                          year of the player's step), then ROUNDS rounds of
//                                          saving the whole town with the game's writer
//                                          against writing the same bytes raw (in turns
//                                          which goes first, each after both files'
//                                          write-back, untimed), and continuing
//                                          it from that save as the load list does, the
//                                          loader's time against reading the bytes raw, with
//                                          the load split by block ("town ...", "town-split
//                                          ..." per round, then their medians); the process
//                                          ends after it
//   TessaryBench bare FRAMES VSYNC WIDTH HEIGHT BACKWIDTH BACKHEIGHT CAPMS [BUFFERS STYLE]
//                                          a bare program: a window of that client size and
//                                          window style (hexadecimal), a Direct3D 11 swap
//                                          chain of that back-buffer size and buffer count,
//                                          clear and present, capped as the game caps
// Each prints one line: milliseconds from process start to the first measured frame
// (bare: the first present), the mean frame time in ms over FRAMES frames after it, the
// CPU the process used over those frames, in cores (process time / wall time) and in ms
// per frame, and what the frame was drawn into: the window's client size, the back
// buffer and the frame cap (0 uncapped). An in-game run also prints the camera and the
// point lights of its last frame. A game run with "uncapped" sets its cap to 0. The game's
// line also names its swap chain's buffer count and its window's style, which the bare run
// takes over, and a game run prints its start-up's steps ("startup NAME=MS ...", from the
// start-up's step timer, and the plain-file opens up to the first frame, "opens="); a bare
// run prints its own split ("bare-startup window_ms= device_ms= first_present_ms=": the
// device and swap chain, which make the process's first DXGI factory, timed apart). After the measured frames, TESSARY_BENCH_GPU_FRAMES frames (5;
// 0 for none) are profiled on the GPU: per render pass its time (timestamp queries), the
// pixel-shader invocations, the primitives read and the vertex-shader invocations (pipeline
// statistics), and the frame's overdraw factor (invocations / back-buffer pixels):
// "KIND-pass NAME ..." and "KIND-gpu ..." lines.
// tools/bench.sh runs the game and a bare run of the game's own sizes and cap in pairs
// under Wine, capped and uncapped, and prints the ratios.

#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Main.h"
#include "GamePanelRegistration.h"
#include "NewGamePanels.h"
#include "MainMenu.h"
#include "QDL2_SaveGame.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_DynamicLightList.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_StartUpSteps.h"
#include "QE_FileIO.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_PlayerUpdate.h"
#include "QDL2_RoadTool.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_Trees.h"
#include "Morvane_NatureShared.h"
#include "BenchSampler.h"
#include "GpuPassProfiler.h"

#include <windows.h>
#include <d3d11.h>
#include <dxgi.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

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

    void Print(const char* kind, double firstFrameMs, int frames, int vsync, const int client[2], const int back[2],
               double capMs, int buffers, unsigned long style) const
    {
        const double wall = NowMs() - StartMs;
        const double cpu = ProcessCpuMs() - StartCpuMs;
        printf("%s first_frame_ms=%.1f frame_ms=%.3f cpu_cores=%.3f cpu_ms_per_frame=%.3f frames=%d vsync=%d "
               "window=%dx%d backbuffer=%dx%d cap_ms=%.3f buffers=%d style=%lx\n",
               kind, firstFrameMs, wall / frames, wall > 0 ? cpu / wall : 0.0, cpu / frames, frames, vsync, client[0],
               client[1], back[0], back[1], capMs, buffers, style);
        fflush(stdout);
    }
};

// The frame cap of the game's frame timer: sleep while less than a tenth of the shortest
// frame has passed, then spin.
void WaitForCap(double frameStartMs, double capMs)
{
    for (;;) {
        const double passed = NowMs() - frameStartMs;
        if (passed >= capMs) {
            return;
        }
        if (passed + 0.9 * capMs < capMs) {
            Sleep(1);
        }
    }
}

int RunTownRounds(int rounds);
bool LoadBenchTown(const wchar_t* name, MSG& message);

double MedianOf(std::vector<double> v)
{
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

const qeMatrix BenchIdentity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// A grown town beside the map's start, built with the game's own calls: 200 buildings (the
// town hall, 180 houses and 19 work buildings, placed at their last building stage) in
// blocks along dirt roads, 20 farm fields, 10 orchards and 10 pens beyond them, VILLAGERS
// more villagers (couples), and then a year of play of the player's step: 360 days of the
// calendar, each day's city steps (households, buildings, fields, the month's and week's
// steps) and the trees' monthly growth. The villagers' own job steps and their walks are
// not run (the city-year benchmark measures those).
void BuildBenchTown(int villagers)
{
    srand(3);
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    const qeFloat3 centre = humans.ElementNum() > 0 ? humans[0]->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    CMVPlayer& city = GameGlobal.Player;
    const int cx = (int)centre.x, cz = (int)centre.z;
    // Twenty rows of ten buildings, 10 units apart, a road between every two rows.
    const int kinds[3] = { 1, 14, 38 };        // house, woodcutter's lodge, woodshed
    int made = 0;
    AddNewProductionBuilding(&city, 5, qeFloat3((float)cx + 0.5f, 0, (float)cz - 20.5f), BenchIdentity, 3, false,
                             qeFloat3(), qeFloat3(), -1) ? made++ : 0;
    for (int i = 0; i < 199; i++) {
        const int row = i / 10, column = i % 10;
        const int kind = i % 10 == 9 ? kinds[1 + (i / 10) % 2] : kinds[0];
        const qeFloat3 at((float)(cx - 50 + column * 10) + 0.5f, 0, (float)(cz + row * 10) + 0.5f);
        made += AddNewProductionBuilding(&city, kind, at, BenchIdentity, 3, false, qeFloat3(), qeFloat3(), -1) ? 1 : 0;
    }
    for (int row = 0; row < 20; row += 2) {
        const int z = cz + row * 10 + 5;
        LayPlayerRoad(&city, { qeInt2(cx - 55, z), qeInt2(cx + 50, z) }, 31);
    }
    LayPlayerRoad(&city, { qeInt2(cx - 56, cz - 5), qeInt2(cx - 56, cz + 200) }, 31);
    // The fields east of the blocks.
    for (int i = 0; i < 20; i++) {
        AddCityFarm(&GameGlobal.FarmFields, qeFloat3((float)(cx + 62 + (i % 4) * 10), 0, (float)(cz + (i / 4) * 10)), 6, 6, 0);
    }
    for (int i = 0; i < 10; i++) {
        CreateGameOrchard(qeFloat3((float)(cx + 62 + (i % 4) * 10), 0, (float)(cz + 60 + (i / 4) * 10)), 4, 4);
        CreateGameAnimalPen(qeFloat3((float)(cx + 62 + (i % 4) * 10), 0, (float)(cz + 100 + (i / 4) * 10)), 4, 4);
    }
    for (int i = 0; i < villagers; i++) {
        CMVOrvaneHuman* v = CreateCityHuman(&humans, 150 + rand() % 400, i % 2, centre.x + (float)(rand() % 100 - 50),
                                            centre.z + (float)(rand() % 200));
        if (v && i % 2 == 1) {
            v->Spouse = humans[humans.ElementNum() - 2];
            humans[humans.ElementNum() - 2]->Spouse = v;
        }
    }
    city.RehouseRequested = 1;
    // A year of the player's step, a day a step.
    DayCycle& calendar = GameGlobal.GameCalendar;
    const int firstDay = calendar.DaysSinceStart;
    for (int day = 0; day < 360; day++) {
        AdvanceGameCalendar(&calendar, GetDayLength(&calendar));
        UpdatePlayer(&city);
        UpdateTrees(&CityTrees);
        GameGlobal.World.ReleasePendingLevels();
    }
    printf("town-built buildings=%d of 200 farms=%u orchards=%u pens=%u roads=%u villagers=%u trees=%u days=%d\n", made,
           GameGlobal.FarmFields.ElementNum(), GameGlobal.Orchards.ElementNum(), GameGlobal.AnimalPens.ElementNum(),
           city.Roads.ElementNum(), humans.ElementNum(), GameGlobal.Trees.ElementNum(), calendar.DaysSinceStart - firstDay);
    fflush(stdout);
}

int RunGame(int frames, bool inGame, bool uncapped, const float* lookAt, int townRounds = 0, int townVillagers = 0)
{
    // As the game's entry point does.
    QEngine = new QE_EngineGlobalClass();
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    QEngine->ProcessorThreadCount = (int)system.dwNumberOfProcessors;
    QEngine->WorkerThreadCount = QEngine->ProcessorThreadCount / 2 < 1 ? 1 : QEngine->ProcessorThreadCount / 2;
    RegisterGamePanels();
    // TESSARY_BENCH_STARTUP_SAMPLES=FILE: the main thread's stacks sampled over the start-up,
    // up to the first front-end frame.
    wchar_t startUpSamplesFile[MAX_PATH] = {};
    BenchSampler startUpSampler;
    HANDLE startUpThread = nullptr;
    if (GetEnvironmentVariableW(L"TESSARY_BENCH_STARTUP_SAMPLES", startUpSamplesFile, MAX_PATH) &&
        startUpSamplesFile[0]) {
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &startUpThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        startUpSampler.Start(startUpThread, 2);
    }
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
    if (startUpThread) {
        if (!startUpSampler.StopAndWrite(startUpSamplesFile)) {
            fprintf(stderr, "bench: Error! the start-up samples could not be written\n");
        }
        CloseHandle(startUpThread);
    }
    if (inGame) {
        // A new game on the first map, as the new-game panels start it; measured from the
        // tenth frame of play, when the load's first frames are behind.
        StartNewGame();
        int playFrames = -1;
        while (playFrames < 0 || QEngine->FrameCounter < playFrames + 10) {
            if (!RunMainLoopPass(message)) {
                fprintf(stderr, "bench: Error! the main loop ended before the map was played\n");
                return 1;
            }
            if (playFrames < 0 && GameGlobal.GameFlowState == EGPS_INGAME && QEngine->InGame) {
                playFrames = QEngine->FrameCounter;
            }
        }
        if (townRounds > 0) {
            // TESSARY_BENCH_TOWN=NAME: the town is not built but continued from the save
            // Saves\NAME.zrs, as the load list does it, with the same random draws (the load
            // draws the year's day temperatures): the same town for two builds.
            wchar_t townName[MAX_PATH] = {};
            if (GetEnvironmentVariableW(L"TESSARY_BENCH_TOWN", townName, MAX_PATH) && townName[0]) {
                srand(3);
                if (!LoadBenchTown(townName, message)) {
                    return 1;
                }
                printf("town-loaded name=%ls villagers=%u trees=%u\n", townName, GameGlobal.Villagers.Humans.ElementNum(),
                       GameGlobal.Trees.ElementNum());
                fflush(stdout);
            } else {
                BuildBenchTown(townVillagers);
            }
            return RunTownRounds(townRounds);
        }
        if (lookAt) {
            // The camera jumps there; the frames after it stream in what comes into view.
            SetCameraTarget(&QEngine->Camera, lookAt[0], lookAt[1]);
            const int settled = QEngine->FrameCounter + 30;
            while (QEngine->FrameCounter < settled) {
                if (!RunMainLoopPass(message)) {
                    fprintf(stderr, "bench: Error! the main loop ended while the camera moved\n");
                    return 1;
                }
            }
        }
    }
    if (uncapped) {
        QEngine->MinFrameTime = 0.0f;
    }
    const double firstFrameMs = MsSinceProcessStart();
    const long long startUpOpens = (long long)GetPlainFileOpenCount();   // the plain-file opens up to the first frame
    // TESSARY_BENCH_SAMPLES=FILE: the main thread's stacks sampled over the measured frames.
    wchar_t samplesFile[MAX_PATH] = {};
    BenchSampler sampler;
    HANDLE mainThread = nullptr;
    if (GetEnvironmentVariableW(L"TESSARY_BENCH_SAMPLES", samplesFile, MAX_PATH) && samplesFile[0]) {
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        sampler.Start(mainThread, 3);
    }
    FrameWindow window;
    const int endFrame = QEngine->FrameCounter + frames;
    const int state = GameGlobal.GameState;
    while (QEngine->FrameCounter < endFrame && GameGlobal.GameState == state) {
        if (!RunMainLoopPass(message)) {
            break;
        }
    }
    if (mainThread) {
        if (!sampler.StopAndWrite(samplesFile)) {
            fprintf(stderr, "bench: Error! the samples could not be written\n");
        }
        CloseHandle(mainThread);
    }
    // After the measured frames (the waits for the answers would slow them): the GPU time
    // and the pixels shaded of each pass over a few more frames.
    char gpuFramesText[16] = {};
    const int gpuFrames = GetEnvironmentVariableA("TESSARY_BENCH_GPU_FRAMES", gpuFramesText, sizeof(gpuFramesText))
                              ? atoi(gpuFramesText)
                              : 5;
    GpuPassProfiler gpu;
    bool profiled = false;
    if (gpuFrames > 0 && GameGlobal.GameState == state) {
        profiled = gpu.Start(GetRenderDevice()->Device, GetRenderDevice()->Context);
        for (int i = 0; profiled && i < gpuFrames && GameGlobal.GameState == state; i++) {
            const int frame = QEngine->FrameCounter;
            while (QEngine->FrameCounter == frame && RunMainLoopPass(message)) {
            }
            gpu.FinishFrame();
        }
        gpu.Stop();
    }
    RECT client = {};
    GetClientRect(QEngine->WindowHandle, &client);
    const int clientSize[2] = { (int)(client.right - client.left), (int)(client.bottom - client.top) };
    const int backSize[2] = { QEngine->BackBufferWidth, QEngine->BackBufferHeight };
    if (inGame) {
        const qeFloat3 eye = QEngine->Camera.Position + QEngine->WorldOriginOffset;
        printf("camera eye=%.1f,%.1f,%.1f target=%.1f,%.1f\n", eye.x, eye.y, eye.z, GetCameraTargetX(&QEngine->Camera),
               GetCameraTargetZ(&QEngine->Camera));
        // The point lights of the last frame: held by light emitters, and in the view.
        const CDynamicLightList* lights = GetDynamicLightList();
        int inUse = 0;
        for (const DynamicLight& light : lights->Lights) {
            inUse += light.IsInUse() ? 1 : 0;
        }
        printf("lights in_use=%d visible=%d emitter_updates=%d\n", inUse, lights->GetVisibleCount(),
               QEngine->LightEmitterUpdates);
        // The shadow casters of the last frame: drawn, and left out wholly outside their cascade.
        const CascadedShadowsManager* shadows = GetCascadedShadowsManager();
        printf("shadows casters_drawn=%d casters_culled=%d\n", shadows->CastersDrawn, shadows->CastersCulled);
    }
    DXGI_SWAP_CHAIN_DESC chain = {};
    if (GetRenderDevice()->SwapChain) {
        GetRenderDevice()->SwapChain->GetDesc(&chain);
    }
    const unsigned long style = (unsigned long)GetWindowLongW(QEngine->WindowHandle, GWL_STYLE) &
                                (unsigned long)~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    window.Print(inGame ? "ingame" : "game", firstFrameMs, frames, QEngine->VSyncState, clientSize, backSize,
                 QEngine->MinFrameTime * 1000.0, (int)chain.BufferCount, style);
    if (profiled) {
        gpu.Print(inGame ? "ingame" : "game", QEngine->BackBufferWidth, QEngine->BackBufferHeight);
    }
    printf("startup");
    for (int32_t i = 0; i < GetStartUpStepCount(); i++) {
        char name[STARTUP_STEP_NAME_CAPACITY];
        int k = 0;
        for (const wChar* c = GetStartUpStep(i)->Name; *c && k + 1 < STARTUP_STEP_NAME_CAPACITY; c++) {
            name[k++] = *c == L' ' ? '_' : (char)*c;
        }
        name[k] = 0;
        printf(" %s=%.1f", name, GetStartUpStep(i)->Ms);
    }
    printf(" total=%.1f opens=%lld\n", GetStartUpStepsTotalMs(), startUpOpens);
    fflush(stdout);
    PostQuitMessage(0);
    while (RunMainLoopPass(message)) {
    }
    ShutDownGame((int)message.wParam);
    return 0;
}

// The save Saves\NAME.zrs continued as the load list does it, until the load has run
// (inside one pass of the main loop) and the game state is back in the game; the frames of
// the loaded town are not waited for.
bool LoadBenchTown(const wchar_t* name, MSG& message)
{
    LastGameLoadMs = 0.0;
    if (!StartLoadingSave(name)) {
        fprintf(stderr, "bench: Error! the save %ls could not be opened for the load\n", name);
        return false;
    }
    for (int passes = 0; !(LastGameLoadMs > 0.0 && GameGlobal.GameState == GS_INGAME); passes++) {
        if (passes > 2000 || !RunMainLoopPass(message)) {
            fprintf(stderr, "bench: Error! the town was not loaded (flow %d, state %d; see TessaryLog.txt)\n",
                    (int)GameGlobal.GameFlowState, (int)GameGlobal.GameState);
            return false;
        }
    }
    return true;
}

// The system's write-back of a file made to happen now, and waited for: the file's data
// and its entry in the folder go to the disk (FlushFileBuffers; under Wine an fsync of the
// file). The milliseconds it took; 0 for a file that is not there.
double FlushFileToDisk(const wchar_t* path)
{
    const double start = NowMs();
    HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0.0;
    }
    FlushFileBuffers(file);
    CloseHandle(file);
    return NowMs() - start;
}

// The bytes of a file, read whole with the runtime's calls; false if it does not open.
bool ReadWholeFile(const wchar_t* path, std::vector<char>& data)
{
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        return false;
    }
    fseek(file, 0, SEEK_END);
    data.resize((size_t)ftell(file));
    fseek(file, 0, SEEK_SET);
    const size_t got = fread(data.data(), 1, data.size(), file);
    fclose(file);
    data.resize(got);
    return true;
}

// The bytes written to a file with the runtime's calls, the file's previous bytes dropped
// by the open; false if it does not open. The bytes go to the system in pieces of the file
// layer's write buffer (64 KB), as the save's do: one write of the whole 6 MB took 7 to 17
// ms instead of about 2 in a third to a half of the writes on the test machine (natively
// as well as under Wine), where 64 KB pieces hardly ever did. With split, the ms of the
// open, the write and the close.
bool WriteWholeFileRaw(const wchar_t* path, const std::vector<char>& data, double* split = nullptr)
{
    const double start = NowMs();
    FILE* file = _wfopen(path, L"wb");
    if (!file) {
        return false;
    }
    const double opened = NowMs();
    for (size_t at = 0; at < data.size(); at += FILEIO_WRITE_BUFFER) {
        fwrite(data.data() + at, 1, std::min(data.size() - at, (size_t)FILEIO_WRITE_BUFFER), file);
    }
    const double written = NowMs();
    fclose(file);
    if (split) {
        split[0] = opened - start;
        split[1] = written - opened;
        split[2] = NowMs() - written;
    }
    return true;
}

// The whole town through the game's writer and loader against the same bytes raw. The
// load is the game's own: the town is continued from the save as the load list does it,
// and the loader's time (LoadGameFromFile, the file's reading and the fix-ups after it,
// without the map's levels and terrain around it) is what the game measured.
// The save and the raw write are timed under the same conditions: their order alternates
// (odd rounds write raw first, even rounds save first), and each starts with the write-back
// of both files done (flushed to the disk outside the timing). Both write over a file of
// the town's size that is there already (the save replaces the previous save; an untimed
// save and raw write before the rounds make both files), so neither pays a first creation
// the other does not. The raw read follows the save as before, and the load ends the round.
int RunTownRounds(int rounds)
{
    const wChar* path = L"Saves\\BenchTown.zrs";
    const wchar_t* rawPath = L"Saves\\BenchTownRaw.bin";
    std::vector<double> save, rawWrite, load, rawRead;
    std::vector<double> saveByFirst[2], rawWriteByFirst[2];   // [0] rounds that save first, [1] raw first
    std::vector<double> rawSplitMs[3];
    long long bytes = 0;
    size_t villagers = 0;
    std::map<std::wstring, std::vector<double>> blockMs, saveBlockMs;
    std::vector<GameLoadBlockTime> saveBlocks;
    wchar_t samplesFile[MAX_PATH] = {};
    BenchSampler sampler;
    HANDLE mainThread = nullptr;
    const bool sampling =
        GetEnvironmentVariableW(L"TESSARY_BENCH_SAMPLES", samplesFile, MAX_PATH) && samplesFile[0] &&
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    MSG message = {};
    // The bytes of the last save, which the raw write writes.
    std::vector<char> data;
    if (!GameGlobal.SaveGameToFile(path) || !ReadWholeFile(path, data) || !WriteWholeFileRaw(rawPath, data)) {
        fprintf(stderr, "bench: Error! the town's first save and raw write failed (see TessaryLog.txt)\n");
        return 1;
    }
    // Both files' write-back done before a side starts; the milliseconds it took.
    auto settle = [&] { return FlushFileToDisk(path) + FlushFileToDisk(rawPath); };
    for (int round = 0; round < rounds; round++) {
        villagers = GameGlobal.Villagers.Humans.ElementNum();
        const bool rawFirst = round % 2 == 0;   // rounds 1, 3, 5, ...
        double settleMs[2] = {};                // before the save, before the raw write
        size_t rawBytes = 0;
        double rawSplit[3] = {};                // the raw write's open, write and close
        auto timeRawWrite = [&] {
            settleMs[1] = settle();
            rawBytes = data.size();
            const double start = NowMs();
            const bool written = WriteWholeFileRaw(rawPath, data, rawSplit);
            rawWrite.push_back(NowMs() - start);
            for (int i = 0; i < 3; i++) {
                rawSplitMs[i].push_back(rawSplit[i]);
            }
            return written;
        };
        if (rawFirst && !timeRawWrite()) {
            return 1;
        }
        settleMs[0] = settle();
        double start = NowMs();
        if (!GameGlobal.SaveGameToFile(path)) {
            fprintf(stderr, "bench: Error! the town was not saved (see TessaryLog.txt)\n");
            return 1;
        }
        save.push_back(NowMs() - start);
        saveBlocks = LastGameSaveBlocks;

        // The raw read goes into fresh memory, as it always has; its bytes are then the ones
        // the raw write writes.
        std::vector<char> read;
        start = NowMs();
        if (!ReadWholeFile(path, read)) {
            return 1;
        }
        rawRead.push_back(NowMs() - start);
        data = std::move(read);
        bytes = (long long)data.size();
        if (!rawFirst && !timeRawWrite()) {
            return 1;
        }
        saveByFirst[rawFirst ? 1 : 0].push_back(save.back());
        rawWriteByFirst[rawFirst ? 1 : 0].push_back(rawWrite.back());
        if ((long long)rawBytes != bytes) {
            printf("town-note round=%d raw_write_bytes=%zu save_bytes=%lld (the town's save changed size)\n", round + 1,
                   rawBytes, bytes);
        }

        // TESSARY_BENCH_SAMPLES=FILE: the main thread's stacks sampled over the loads.
        if (sampling) {
            sampler.Start(mainThread, 1);
        }
        if (!LoadBenchTown(L"BenchTown", message)) {
            return 1;
        }
        if (sampling) {
            sampler.StopAndWrite(round + 1 == rounds ? samplesFile : L"Saves\\BenchTownSamples.tmp");
        }
        load.push_back(LastGameLoadMs);
        printf("town round=%d first=%s bytes=%lld villagers=%zu loaded_villagers=%zu save_ms=%.2f raw_write_ms=%.2f "
               "load_ms=%.2f raw_read_ms=%.2f flush_before_save_ms=%.2f flush_before_raw_ms=%.2f\n",
               round + 1, rawFirst ? "raw" : "save", bytes, villagers, (size_t)GameGlobal.Villagers.Humans.ElementNum(),
               save.back(), rawWrite.back(), load.back(), rawRead.back(), settleMs[0], settleMs[1]);
        // The load's split by block, as the loader logged it.
        printf("town-split round=%d", round + 1);
        for (const GameLoadBlockTime& block : LastGameLoadBlocks) {
            printf(" %ls=%.2f", block.Name, block.Ms);
            blockMs[block.Name].push_back(block.Ms);
        }
        printf("\n");
        // The save's split by block, by the file's opening, closing and replacing.
        printf("town-save-split round=%d", round + 1);
        for (const GameLoadBlockTime& block : saveBlocks) {
            printf(" %ls=%.2f", block.Name, block.Ms);
            saveBlockMs[block.Name].push_back(block.Ms);
        }
        printf("\n");
        printf("town-raw-split round=%d open=%.2f write=%.2f close=%.2f\n", round + 1, rawSplit[0], rawSplit[1],
               rawSplit[2]);
        fflush(stdout);
    }
    printf("town-split-median");
    for (const GameLoadBlockTime& block : LastGameLoadBlocks) {
        printf(" %ls=%.2f", block.Name, MedianOf(blockMs[block.Name]));
    }
    printf("\n");
    printf("town-save-split-median");
    for (const GameLoadBlockTime& block : saveBlocks) {
        printf(" %ls=%.2f", block.Name, MedianOf(saveBlockMs[block.Name]));
    }
    printf("\n");
    printf("town-raw-split-median open=%.2f write=%.2f close=%.2f\n", MedianOf(rawSplitMs[0]), MedianOf(rawSplitMs[1]),
           MedianOf(rawSplitMs[2]));
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
    };
    // The save against the raw write by which went first, then all rounds together.
    for (int first = 0; first < 2; first++) {
        const double saveMs = MedianOf(saveByFirst[first]), rawMs = MedianOf(rawWriteByFirst[first]);
        printf("town-median-first first=%s rounds=%zu save_ms=%.2f raw_write_ms=%.2f save/raw=%.2f\n",
               first ? "raw" : "save", saveByFirst[first].size(), saveMs, rawMs, rawMs > 0 ? saveMs / rawMs : 0.0);
    }
    const double ms[4] = { median(save), median(rawWrite), median(load), median(rawRead) };
    printf("town-median bytes=%lld villagers=%zu save_ms=%.2f raw_write_ms=%.2f load_ms=%.2f raw_read_ms=%.2f "
           "save/raw=%.2f load/raw=%.2f\n",
           bytes, villagers, ms[0], ms[1], ms[2], ms[3], ms[1] > 0 ? ms[0] / ms[1] : 0.0, ms[3] > 0 ? ms[2] / ms[3] : 0.0);
    fflush(stdout);
    ExitProcess(0);
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

int RunBare(int frames, int vsync, int width, int height, int backWidth, int backHeight, double capMs, int buffers,
            unsigned long style)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TessaryBenchBare";
    RegisterClassW(&windowClass);
    // The window is sized so that its client area is the game's.
    RECT outer = { 0, 0, width, height };
    AdjustWindowRect(&outer, (DWORD)style, FALSE);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare", (DWORD)style | WS_VISIBLE, 0, 0,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    if (!window) {
        fprintf(stderr, "bench: Error! no window\n");
        return 1;
    }
    DXGI_SWAP_CHAIN_DESC desc = {};
    desc.BufferCount = (UINT)buffers;
    desc.BufferDesc.Width = (UINT)backWidth;
    desc.BufferDesc.Height = (UINT)backHeight;
    desc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    desc.OutputWindow = window;
    desc.SampleDesc.Count = 1;
    desc.Windowed = TRUE;
    desc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
    ID3D11Device* device = nullptr;
    ID3D11DeviceContext* context = nullptr;
    IDXGISwapChain* swapChain = nullptr;
    // The device with its swap chain makes the process's first DXGI factory as well (the
    // game's start-up makes it in its configuration step): its time is printed apart.
    const double deviceStartMs = MsSinceProcessStart();
    HRESULT result = D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0,
                                                   D3D11_SDK_VERSION, &desc, &swapChain, &device, nullptr, &context);
    const double deviceMs = MsSinceProcessStart() - deviceStartMs;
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
    double frameStart = NowMs();
    auto frame = [&] {
        if (capMs > 0.0) {
            WaitForCap(frameStart, capMs);
        }
        frameStart = NowMs();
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
    RECT client = {};
    GetClientRect(window, &client);
    const int clientSize[2] = { (int)(client.right - client.left), (int)(client.bottom - client.top) };
    const int backSize[2] = { backWidth, backHeight };
    measured.Print("bare", firstFrameMs, frames, vsync, clientSize, backSize, capMs, buffers, style);
    printf("bare-startup window_ms=%.1f device_ms=%.1f first_present_ms=%.1f\n", deviceStartMs, deviceMs, firstFrameMs);
    fflush(stdout);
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
    const int frames = argc >= 3 && atoi(argv[2]) > 0 ? atoi(argv[2]) : 1;
    const bool uncapped = argc >= 4 && strcmp(argv[3], "uncapped") == 0;
    if (argc >= 3 && strcmp(argv[1], "game") == 0) {
        return RunGame(frames, false, uncapped, nullptr);
    }
    if (argc >= 3 && strcmp(argv[1], "ingame") == 0) {
        float lookAt[2] = { 0.0f, 0.0f };
        const int at = argc >= 7 && strcmp(argv[4], "at") == 0 ? 5 : argc >= 6 && strcmp(argv[3], "at") == 0 ? 4 : 0;
        if (at) {
            lookAt[0] = (float)atof(argv[at]);
            lookAt[1] = (float)atof(argv[at + 1]);
        }
        return RunGame(frames, true, uncapped, at ? lookAt : nullptr);
    }
    if (argc >= 3 && strcmp(argv[1], "town") == 0) {
        return RunGame(1, true, false, nullptr, frames, argc >= 4 ? std::max(0, atoi(argv[3])) : 1000);
    }
    if (argc >= 3 && strcmp(argv[1], "bare") == 0) {
        auto arg = [&](int i, int fallback) { return argc > i ? atoi(argv[i]) : fallback; };
        return RunBare(frames, arg(3, 0), arg(4, 1280), arg(5, 720), arg(6, 1280), arg(7, 720),
                       argc > 8 ? atof(argv[8]) : 0.0, std::max(1, arg(9, 2)),
                       argc > 10 ? strtoul(argv[10], nullptr, 16) : (unsigned long)WS_OVERLAPPEDWINDOW);
    }
    fprintf(stderr, "usage: TessaryBench game|ingame FRAMES [uncapped] [at X Z] | "
                    "TessaryBench bare FRAMES VSYNC WIDTH HEIGHT BACKWIDTH BACKHEIGHT CAPMS [BUFFERS STYLE]\n");
    return 2;
}
