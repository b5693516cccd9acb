// The terrain benchmark (not a test): building the terrain of the sample map's 1024 x 1024
// data map with its 64 + 64 chunk meshes, against reading the same files' bytes whole from
// the disk; and height queries (a segment cast on a chunk mesh in two halves)
// against reading the height of the same point from the data map's words and blending
// them; and the building tools' ground under the cursor (a pick ray from a camera looking
// down on the map at a slant, walked to the ground), per query. Prints each round and the
// medians with the ratios terrain / raw.
//
// Usage (from the programs' folder, under Wine): TerrainBench.exe [ROUNDS [QUERIES]]
// (defaults 5 and 2000). Run it with tools/terrain-bench.sh.

#include "Morvane_Terrain.h"
#include "QDL2_BuildingPlacement.h"
#include "QE_CameraMath.h"
#include "QE_Input.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetDraw.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "BenchSupport.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The bytes of a file, read whole with the C library; 0 when it cannot be read.
size_t ReadWhole(const wchar_t* path, std::vector<char>& buffer)
{
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        return 0;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    buffer.resize((size_t)std::max(0L, size));
    const size_t read = fread(buffer.data(), 1, buffer.size(), file);
    fclose(file);
    return read;
}

// What the terrain build reads from the disk: the data map, each chunk mesh once per
// chunk of both models, the blend maps and the models' assembly files.
size_t RawReadOfTheSameBytes()
{
    static const wchar_t* const once[] = {
        L"Data\\Maps\\Thornmere\\MapData.mpd", L"Data\\Maps\\Thornmere\\LookupTexture0.dds",
        L"Data\\Maps\\Thornmere\\LookupTexture1.dds", L"Data\\Maps\\Thornmere\\Terrain.asb",
        L"Data\\Maps\\Thornmere\\TerrainMask.asb",
    };
    std::vector<char> buffer;
    size_t total = 0;
    for (const wchar_t* path : once) {
        total += ReadWhole(path, buffer);
    }
    for (int k = 0; k < 64; k++) {
        total += ReadWhole(L"Data\\Maps\\Thornmere\\TerrainChunk.mdl", buffer);
        total += ReadWhole(L"Data\\Maps\\Thornmere\\TerrainMaskChunk.mdl", buffer);
    }
    return total;
}

// The ground height at a point straight from the data map's words, blended over the cell.
float HeightFromWords(const int32_t* words, float x, float z)
{
    const float column = x + 576.0f;
    const float row = 447.0f - z;
    const int32_t c = std::clamp((int32_t)floorf(column), 0, 1022);
    const int32_t r = std::clamp((int32_t)floorf(row), 0, 1022);
    const float u = column - (float)c;
    const float v = row - (float)r;
    const float h00 = TerrainHeightOfWord(words[r * 1024 + c]);
    const float h01 = TerrainHeightOfWord(words[r * 1024 + c + 1]);
    const float h10 = TerrainHeightOfWord(words[(r + 1) * 1024 + c]);
    const float h11 = TerrainHeightOfWord(words[(r + 1) * 1024 + c + 1]);
    return (h00 * (1 - u) + h01 * u) * (1 - v) + (h10 * (1 - u) + h11 * u) * v;
}

bool MakeDevice()
{
    if (!MakeBenchDevice(L"TerrainBench", L"Terrain benchmark", 640, 480)) {
        return false;
    }
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int queries = argc > 2 ? std::max(1, atoi(argv[2])) : 2000;
    if (!MakeDevice()) {
        printf("terrain bench: no Direct3D device\n");
        return 1;
    }
    UseSampleMapNames();
    CMorvane_Terrain* terrain = GetTerrain();
    std::vector<double> build, raw, query, lookup, cursor;
    double checksum = 0.0;
    for (int round = 0; round < rounds; round++) {
        auto start = std::chrono::steady_clock::now();
        const size_t bytes = RawReadOfTheSameBytes();
        raw.push_back(Seconds(start));

        start = std::chrono::steady_clock::now();
        terrain->CreateTerrain(8, 8);
        build.push_back(Seconds(start));

        // The same points for both: a repeatable walk over the map.
        std::vector<qeFloat3> points((size_t)queries);
        srand(17u + (unsigned)round);
        for (qeFloat3& p : points) {
            p = qeFloat3(-570.0f + (float)(rand() % 10160) / 10.0f, 0.0f, -570.0f + (float)(rand() % 10160) / 10.0f);
        }
        start = std::chrono::steady_clock::now();
        for (const qeFloat3& p : points) {
            checksum += terrain->GetTerrainHeight(p.x, p.z);
        }
        query.push_back(Seconds(start) / queries);
        start = std::chrono::steady_clock::now();
        for (const qeFloat3& p : points) {
            checksum += HeightFromWords(terrain->DataMap, p.x, p.z);
        }
        lookup.push_back(Seconds(start) / queries);

        // The cursor over a camera 60 units up, looking 45 degrees down along the map.
        CCamera& camera = QEngine->Camera;
        const int picks = std::max(1, queries / 10);
        SetCameraProjection(&camera, 0.8f, 640.0f / 480.0f, 1.0f, 3000.0f);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < picks; i++) {
            const qeFloat3& p = points[(size_t)i];
            SetCameraLookAt(&camera, qeFloat3(p.x, 60.0f, p.z), qeFloat3(p.x, 0.0f, p.z + 60.0f), qeFloat3(0, 1, 0));
            Input.Cursor.renderPos = qeFloat2((float)(i * 37 % 640), (float)(i * 53 % 480));
            qeFloat3 ground;
            if (GetGroundUnderCursor(&ground)) {
                checksum += ground.y;
            }
        }
        cursor.push_back(Seconds(start) / picks);

        printf("round %d: build %.3f s, raw read %.3f s (%.1f MB), height query %.1f us, word lookup %.3f us, "
               "cursor ground %.1f us\n",
               round + 1, build.back(), raw.back(), (double)bytes / 1048576.0, query.back() * 1e6,
               lookup.back() * 1e6, cursor.back() * 1e6);
        fflush(stdout);
        terrain->ReleaseTerrain();
    }
    const double b = Median(build), r = Median(raw), q = Median(query), l = Median(lookup);
    printf("median build      %10.3f s   raw read  %10.3f s    ratio %8.1f\n", b, r, r > 0 ? b / r : 0.0);
    printf("median height     %10.2f us  word read %10.3f us   ratio %8.1f\n", q * 1e6, l * 1e6, l > 0 ? q / l : 0.0);
    printf("median cursor     %10.2f us\n", Median(cursor) * 1e6);
    printf("(checksum %.1f)\n", checksum);
    ReleaseDeviceAndSwapChain(GetRenderDevice());
    return 0;
}
