#pragma once
// Particles of an emitter: spawning from a template, ageing, colouring, moving under the
// emitter's forces and turning each visible particle into one camera-facing quad of the
// particle buffer that matches the emitter's blend mode.

#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"

#include <cstdint>

class CVertexBuffer;

const uint16_t PARTICLE_STATE_DEAD = 240;

struct Particle {
    qeFloat3 Position;
    qeFloat3 Velocity;
    qeFloat2 Size;                             // half width, half height of the quad
    qeFloat4 Color;
    float    Angle;                            // radians about the view direction
    float    Life;                             // seconds
    uint16_t State;                            // PARTICLE_STATE_DEAD marks a dead particle
    qeFloat3 Acceleration;
    float    ForceParameter;                   // handed to the forces
    float    ForceValues[2];
    int32_t  SpawnInt;
    qeFloat3 SpawnVector;
    float    Softness;
    float    Glow;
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

// The particle part of an emitter; the emitter files, their settings and the emission
// step build on it.
class CParticleEmiter {
public:
    int32_t   SpaceMode = 1;                   // 0 relative to the world origin offset, 1 world, 2 and 3 local to AttachedMatrix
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
    ~CParticleEmiter();                        // gives the live particles back to the pool
    CParticleEmiter(const CParticleEmiter&) = delete;
    CParticleEmiter& operator=(const CParticleEmiter&) = delete;

    Particle* SpawnParticle(const Particle& templ);
    int32_t   UpdateParticles(float step);
    int32_t   UpdateParticle(Particle* particle);
};
