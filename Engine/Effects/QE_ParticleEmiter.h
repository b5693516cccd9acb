#pragma once
// The particle emitter: the one record that assemblies place, copy, show and release and
// whose particles the effects step spawns, ages, colours, moves under the emitter's forces
// and turns into camera-facing quads of the particle buffer of its blend mode.

#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CVertexBuffer;

const uint16_t PARTICLE_STATE_DEAD = 240;
const int32_t  EFFECT_PATH_CAPACITY = 256;     // effect file paths of emitters, lights and beams

struct Particle {
    qeFloat3 Position;
    qeFloat3 Velocity;
    qeFloat2 Size;                             // half width, half height of the quad
    qeFloat4 Color;
    float    Angle;                            // radians about the view direction
    float    Life;                             // seconds
    uint16_t State;                            // PARTICLE_STATE_DEAD marks a dead particle
    qeFloat3 Acceleration;
    // A new particle carries the electron's charge and mass here (bit patterns 0xA03CE508
    // and 0x0D93CD4E), as the spawn gives every particle again.
    float    ForceParameter = -1.6e-19f;       // handed to the forces
    float    ForceValues[2] = { 9.109e-31f, 0.0f };
    int32_t  SpawnInt;
    qeFloat3 SpawnVector;
    float    Softness;
    float    Glow = 1.0f;                      // the one value of a new particle that is not zero
    int32_t  PatchIndex;                       // in the particle patch table
    uint8_t  TemplateByte;
    float    Age;                              // seconds
};

// A force acting on the particles of an emitter. Its clock runs after its delay; the
// force kinds (wind, vortex, ...) come with the emitter files and answer ComputeForceEx.
class CQDL2Force {
public:
    float   Delay = 0.0f;
    uint8_t WaitsForDelay = 0;                 // 1: the clock stands until the delay has run out
    float   Duration = 0.0f;
    float   Clock = 0.0f;
    float   ClockLimit = 0.0f;
    float   ClockRestart = 0.0f;               // the clock restarts at minus this value

    virtual ~CQDL2Force() {}
    // The velocity change for a particle at position (relative to the emitter origin);
    // *code 0 adds it, 1 kills the particle.
    virtual qeFloat3 ComputeForceEx(const qeFloat3& position, float parameter, const qeFloat3& velocity, float dt,
                                    float time, int32_t* code);
};

// Run flags (RunFlags[0..3] are run flags 1 to 4): after loading or copying the first two
// are 0 and the last two 1. Hiding sets flag 1 (stop) or flag 2 (pause); releasing sets
// flag 2.
class CParticleEmiter {
public:
    // What the assembly sets and reads.
    wChar           ParticleName[EFFECT_PATH_CAPACITY] = {};   // effect file
    qeFloat3        Position;                  // in the owner's model space
    const qeMatrix* ParentMatrix = nullptr;    // the owning assembly's WorldMatrix, or null
    float           DrawDistance = 100000.0f;
    int32_t         EmiterSort = 0;
    // 0 world relative to the world origin offset, 1 world, 2 and 3 local to AttachedMatrix,
    // which follows the parent's bone.
    int32_t         SpaceType = 1;
    int32_t         EmissionKind = 0;          // 6 emits from a mesh of the owner
    int32_t         SourceElement = -1;        // element index of that mesh; 1000 the collision mesh, -1 none
    int32_t         SourceMeshId = -1;
    uint8_t         RunFlags[4] = { 0, 0, 0, 0 };
    uint8_t         RememberedRunFlag2 = 0;    // run flag 2 as the last assembly update left it
    uint8_t         Locked = 0;                // a locked emitter ignores start and stop in mode 1
    int32_t         EmissionState = 0;         // 1 emitting; other values the mode it was set to
    int32_t         StopMode = 0;              // how the last hide asked the emitter to stop
    float           EmissionTimer = 0.0f;      // seconds into the emission
    float           EmissionTimerStart = 0.0f; // where a restart puts the timer

    // What the particle update reads.
    int32_t   BlendMode = 0;                   // particle buffer; in colour mode 2, 1 premultiplies
    uint8_t   Permanent = 0;                   // particles restart instead of dying
    float     AngleVelocity = 0.0f;            // radians per second
    int32_t   AlignToVelocity = 0;
    float     EmitterPull = 0.0f;              // towards (> 0) or away from (< 0) the origin
    float     Glow = 0.0f;
    float     Softness = 0.0f;
    qeFloat3  Origin;                          // given to the forces
    float     AttractorSpeed = 0.0f;           // 0 off
    qeFloat3  AttractorPoint;
    int32_t   ColorMode = 0;                   // 0, 1, 2
    float     FadeFactor = 1.0f;
    float     SizeFactor = 1.0f;
    float     FrameStep = 0.0f;                // this update's step
    CGraph2   SizeCurve;                       // of the particle's age
    CGraph4   ColorCurve;
    CContainer<CQDL2Force> Forces;             // owned
    CContainer<Particle>   Particles;          // owned while alive, then given to the pool
    const qeMatrix*        AttachedMatrix = nullptr;
    CVertexBuffer*         VertexBuffer = nullptr;
    CContainer<int32_t>    Patches;            // "Patch:" entries; none: the particles are not updated

    CParticleEmiter();
    // An emitter torn down without Release logs what it still holds (patches, particles,
    // colour and size points); its live particles still go back to the pool.
    ~CParticleEmiter();
    CParticleEmiter(const CParticleEmiter&) = delete;
    CParticleEmiter& operator=(const CParticleEmiter&) = delete;

    // Frees the lists and curves and gives the live particles back to the pool.
    void Release();
    // Keeps the path; true when the effect file exists (reading its content is the
    // effects system's, not written yet).
    bool LoadParticleEntityFromFile(const wChar* path);
    // Copies the settings (not the particles, the forces or the parent matrix).
    void CopyEmiter(const CParticleEmiter& source);
    // Showing: mode 1 starts emitting unless locked (a stopped or paused emitter restarts
    // its timer); any other mode becomes the emission state.
    void StartEmiter(int32_t mode);
    // Hiding: mode 1 stops unless locked; any other mode pauses with that stop mode.
    void SetEmiterEnabled(int32_t mode);

    Particle* SpawnParticle(const Particle& templ);
    int32_t   UpdateParticles(float step);
    int32_t   UpdateParticle(Particle* particle);

private:
    void GiveParticlesToPool();                // under the particle mutex
};
