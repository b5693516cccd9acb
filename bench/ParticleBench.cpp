// The particle benchmark (not a test): CPU time per frame of the particle update (emission,
// ageing, curves, forces and the camera-facing quads written into the particle buffer) of
// an emitter holding about 10,000 live particles, against the same frame of an emitter
// with none. Prints each round and the medians.
//
// Usage (from the programs' folder, under Wine): ParticleBench.exe [ROUNDS [FRAMES]]
// (defaults 5 and 300). Run it with tools/particle-bench.sh.

#include "QDL2_EngineServices.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleRender.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const float FrameStep = 1.0f / 60.0f;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// 84 particles every frame for two seconds of life: 10,080 alive once it has filled,
// thrown up from a box, falling, blown by a wind and pulled by a point.
const char* const Entity =
    "SpaceSort: 1\nStartPositionOffsetSort: 1\nStartPosOffset: 2 0.5 2\n"
    "StartVelMin: -0.5 2 -0.5\nStartVelMax: 0.5 3 0.5\nGravity: 0 -1 0\nGravityRandom: 0.2\n"
    "EmissionTime: 0\nEmissionCount: 84\nLifeTime: 2\nAngleOffset: 6.28\nAngleVel: 0.5\nPatchSizeOffset: 0.2\n"
    "Size: 2 0 0.3 0.3 2 1.2 1.2\nColor: 3 0 0.4 0.4 0.4 0 0.5 0.5 0.5 0.5 0.6 2 0.6 0.6 0.6 0\nPatch: 2 3 1\n"
    "Force:\n{\n Type: DIRECT_TO\n Radius: 30\n Strength: 0.02\n Direction: 1 0 0.3\n}\n"
    "Force:\n{\n Type: CONSTANT_POINT\n Position: 0 4 0\n Radius: 30\n Strength: 0.5\n}\n";

bool WriteEntity(const wchar_t* path)
{
    FILE* file = _wfopen(path, L"wb");
    if (!file) {
        return false;
    }
    fwrite("\xFF\xFE", 1, 2, file);
    for (const char* c = Entity; *c; c++) {
        const wchar_t w = (wchar_t)*c;
        fwrite(&w, 2, 1, file);
    }
    fclose(file);
    return true;
}

// Milliseconds per frame of `frames` updates of the emitter, its buffer emptied each frame
// as the frame render does.
double Frames(CParticleEmiter& emitter, CVertexBuffer& buffer, int frames, size_t* live)
{
    std::vector<double> times;
    for (int f = 0; f < frames; f++) {
        buffer.Reset();
        const auto start = std::chrono::steady_clock::now();
        emitter.UpdateParticleSystem(FrameStep, 0.0f, 1);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    *live = emitter.Particles.ElementNum();
    return Median(times);
}

}   // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int frames = argc > 2 ? std::max(1, atoi(argv[2])) : 300;
    QEngine = new QE_EngineGlobalClass();
    InstallEngineServices();                   // the lower layers reach the higher ones as in the game
    QEngine->TimeScale = 1.0f;
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    LoadParticlePatchTable();
    if (!WriteEntity(L"ParticleBench.par")) {
        printf("cannot write ParticleBench.par\n");
        return 1;
    }
    CCamera camera;
    SetCameraLookAt(&camera, qeFloat3(0, 3, -20), qeFloat3(0, 3, 0), qeFloat3(0, 1, 0));
    SetEffectsCamera(&camera);
    CVertexBuffer buffer;
    buffer.Init();
    buffer.VertexType = VD_XYZRGBAUVSG;
    buffer.Stride = sizeof(VertexXYZRGBAUVSG);
    buffer.ListIndex = AddVertexListXYZRGBAUVSG();
    buffer.Reset();

    CParticleEmiter full, empty;
    if (full.LoadParticleEntityFromFile(L"ParticleBench.par") != 0 ||
        empty.LoadParticleEntityFromFile(L"ParticleBench.par") != 0) {
        printf("the entity did not read\n");
        return 1;
    }
    for (CParticleEmiter* e : { &full, &empty }) {
        e->VertexBuffer = &buffer;
        e->RunFlags[2] = e->RunFlags[3] = 1;
    }
    empty.EmissionCount = 0;                   // the same emitter and forces, no particles
    size_t live = 0;
    Frames(full, buffer, 150, &live);          // fills to its steady count
    std::vector<double> withParticles, without;
    for (int r = 0; r < rounds; r++) {
        size_t none = 0;
        const double a = Frames(full, buffer, frames, &live);
        const int32_t quads = buffer.VertexCount / 4;
        const double b = Frames(empty, buffer, frames, &none);
        withParticles.push_back(a);
        without.push_back(b);
        printf("round %d: %zu live particles (%d quads) %.3f ms per frame; %zu live %.4f ms per frame\n", r + 1, live,
               quads, a, none, b);
        fflush(stdout);
    }
    printf("median: %.3f ms per frame of the update with %zu live particles (%.1f ns each), %.4f ms without\n",
           Median(withParticles), live, Median(withParticles) * 1e6 / (double)std::max<size_t>(live, 1),
           Median(without));
    full.Release();
    empty.Release();
    buffer.Release();
    SetEffectsCamera(nullptr);
    ReleaseBase();
    return 0;
}
