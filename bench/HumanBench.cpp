// The villager benchmark (not a test): saving and loading the "Human" block of a town of
// VILLAGERS villagers against writing and reading the same bytes raw, and one frame of the
// villager loop and walk for all of them in milliseconds of CPU. Prints each round, the
// medians and the ratios block / raw (goal: each at most 3), and apart from the load the
// time the loaded villagers' bodies take on their first update.
//
// Usage (from the programs' folder, under Wine): HumanBench.exe [ROUNDS [VILLAGERS]]
// (defaults 5 and 1000). Run it with tools/human-bench.sh.

#include "Dunmarrow3Villagers.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "BenchSupport.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double ThreadCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto value = [](const FILETIME& t) { return ((uint64_t)t.dwHighDateTime << 32) | t.dwLowDateTime; };
    return (double)(value(kernel) + value(user)) * 1e-7;
}

int32_t OpenGround(int32_t, int32_t)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    // The villagers are made as in a game: the data tree's tables and the villager models,
    // loaded once before the town (the game loads them at its core initialisation).
    if (!MakeBenchDevice(L"HumanBench", L"Villager benchmark", 320, 240)) {
        printf("villager bench: no Direct3D device\n");
        return 1;
    }
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    InitHumanModels();
    NavMeshGraph::TileFlagsAt = OpenGround;
    QEngine->TimeScale = 1.0f;
    QEngine->GameDelta = 1.0f / 60.0f;
    QEngine->FrameDelta = 1.0f / 60.0f;

    // A town: couples with a child now and then, each with a short path of five points.
    CContainer<CMVOrvaneHuman> town((uint32_t)count, 150);
    srand(5);
    for (int i = 0; i < count; i++) {
        CMVOrvaneHuman* v = CreateCityHuman(&town, 150 + rand() % 400, i % 2, (float)(rand() % 200 - 100), (float)(rand() % 200 - 100));
        v->ActorId = 10000 + i;
        if (i % 2 == 1) {
            v->Spouse = town[(uint32_t)i - 1];
            town[(uint32_t)i - 1]->Spouse = v;
        }
        v->PathTarget = v->Position + qeFloat3(40.0f, 0.0f, 10.0f);
        v->MovementPathStatus = PATH_DONE;
        for (int p = 1; p <= 5; p++) {
            v->PathPoints.AddNew()->Position = v->Position + qeFloat3(8.0f * (float)p, 0.0f, 2.0f * (float)p);
        }
        v->AIDestination = v->PathTarget;
        v->AIState = EHMN_AIS_GoAround;
        v->InsideBuilding = 0;
    }

    std::vector<double> save, rawWrite, load, rawRead, frame, bodies;
    size_t blockBytes = 0;
    for (int round = 0; round < rounds; round++) {
        auto start = std::chrono::steady_clock::now();
        {
            QE_FileIO file;
            file.OpenFile(L"HumanBench.bin", L"wb");
            WriteHumanSaveBlock(town, &file);
            file.CloseFile();
        }
        save.push_back(Seconds(start));

        std::vector<char> bytes;
        {
            FILE* in = _wfopen(L"HumanBench.bin", L"rb");
            fseek(in, 0, SEEK_END);
            bytes.resize((size_t)ftell(in));
            fclose(in);
        }
        start = std::chrono::steady_clock::now();
        {
            FILE* out = _wfopen(L"HumanBenchRaw.bin", L"wb");
            std::vector<char> copy(bytes.size(), 1);
            fwrite(copy.data(), 1, copy.size(), out);
            fclose(out);
        }
        rawWrite.push_back(Seconds(start));
        blockBytes = bytes.size();

        start = std::chrono::steady_clock::now();
        {
            FILE* in = _wfopen(L"HumanBench.bin", L"rb");
            std::vector<char> buffer(bytes.size());
            fread(buffer.data(), 1, buffer.size(), in);
            fclose(in);
        }
        rawRead.push_back(Seconds(start));

        CContainer<CMVOrvaneHuman> loaded(150, 150);
        start = std::chrono::steady_clock::now();
        {
            QE_FileIO file;
            file.OpenFile(L"HumanBench.bin", L"rb");
            LoadHumansFromSaveFileBin(&loaded, &file, 149);
            file.CloseFile();
            HumanLoadLookup lookup;
            lookup.Version = 149;
            FixHumansAfterLoad(&loaded, lookup);
        }
        load.push_back(Seconds(start));
        // The bodies are made on each villager's first update after the load: timed apart,
        // as the cost the first frames carry.
        start = std::chrono::steady_clock::now();
        for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
            loaded[i]->BuildPendingBody();
        }
        bodies.push_back(Seconds(start));
        // The loaded town is given back as a game's release gives its villagers back.
        for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
            loaded[i]->ReleaseHuman();
        }

        // One frame of the loop and the job steps, 20 frames measured. The loop lists each
        // shown villager for the frame's off-thread animation update; the game's frame
        // empties that list before the loop, and so does each frame here (left to grow, it
        // held 20,000 more villagers each round and the appends to it were what made the
        // frame's time climb from round to round).
        const double cpu = ThreadCpuSeconds();
        for (int f = 0; f < 20; f++) {
            GameGlobal.AsyncUpdateHumans.ClearPointers();
            UpdateVillagersSecondPass(&town);
            for (uint32_t i = 0; i < town.ElementNum(); i++) {
                town[i]->UpdateHumanAI();
            }
        }
        frame.push_back((ThreadCpuSeconds() - cpu) / 20.0);
        printf("round %d: save %.2f ms, raw write %.2f ms, load %.2f ms, raw read %.2f ms, bodies %.2f ms, frame %.3f ms CPU\n",
               round + 1, save.back() * 1000.0, rawWrite.back() * 1000.0, load.back() * 1000.0, rawRead.back() * 1000.0,
               bodies.back() * 1000.0, frame.back() * 1000.0);
    }
    {
        CContainer<CMVOrvaneHuman> made((uint32_t)count, 150);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; i++) {
            CreateCityHuman(&made, 300, i % 2, 0.0f, 0.0f);
        }
        printf("of the load: creating %d villagers alone takes %.2f ms\n", count, Seconds(start) * 1000.0);
    }
    printf("block: %d villagers, %zu bytes\n", count, blockBytes);
    printf("median: save %.2f ms, raw write %.2f ms, load %.2f ms, raw read %.2f ms\n", Median(save) * 1000.0,
           Median(rawWrite) * 1000.0, Median(load) * 1000.0, Median(rawRead) * 1000.0);
    printf("the loaded villagers' bodies, made on their first update: %.2f ms\n", Median(bodies) * 1000.0);
    printf("ratio save/raw %.2f, load/raw %.2f (goal <= 3)\n", Median(save) / Median(rawWrite), Median(load) / Median(rawRead));
    printf("villager loop and walk of %d villagers: %.3f ms CPU per frame\n", count, Median(frame) * 1000.0);
    return 0;
}
