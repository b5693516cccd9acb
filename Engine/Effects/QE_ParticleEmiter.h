#pragma once
// The particle emitter: the one record that assemblies place, copy, show and release and
// whose particles the effects step spawns, ages, colours, moves under the emitter's forces
// and turns into camera-facing quads of the particle buffer of its blend mode.

#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_ParticleForces.h"
#include "QE_Types.h"

#include <cstdint>

class CVertexBuffer;
class QE_FileIO;

const uint16_t PARTICLE_STATE_DEAD = 240;
const int32_t  EFFECT_PATH_CAPACITY = 256;     // effect file paths of emitters, lights and beams
const int32_t  PARTICLE_MAX_EMISSION_COUNT = 1000;   // particles one emission may make
const float    PARTICLE_MAX_LIFETIME = 3600.0f;     // seconds a particle may live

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

// Run flags (RunFlags[0..3] are run flags 1 to 4): 1 emission paused (the particles live
// out their lifetimes), 2 stopped (the particles are dropped), 3 active (the owner wants
// it running), 4 the active flag of the previous update; RememberedRunFlag2 is the stopped
// flag of the previous update. After loading or copying the first two are 0 and the last
// two 1. Hiding sets flag 1 or flag 2; releasing sets flag 2. EmissionState is the request
// code of one update (1 restart, 2 pre-warmed start) and StopMode its companion.
class CParticleEmiter {
public:
    // What the assembly sets and reads.
    wChar           ParticleName[EFFECT_PATH_CAPACITY] = {};   // effect file
    qeFloat3        Position;                  // in the owner's model space
    const qeMatrix* ParentMatrix = nullptr;    // the owning assembly's WorldMatrix, or null
    float           DrawDistance = 1000.0f;    // visible distance: updated only while the camera is no farther
    int32_t         EmiterSort = 0;
    // 0 world relative to the world origin offset, 1 world, 2 and 3 local to AttachedMatrix,
    // which follows the parent's bone.
    int32_t         SpaceType = 0;
    int32_t         EmissionKind = 0;          // 6 emits from a mesh of the owner
    int32_t         SourceElement = -1;        // element index of that mesh; 1000 the collision mesh, -1 none
    int32_t         SourceMeshId = -1;
    uint8_t         RunFlags[4] = { 0, 0, 0, 0 };
    uint8_t         RememberedRunFlag2 = 0;    // run flag 2 as the last assembly update left it
    uint8_t         Locked = 0;                // a locked emitter ignores start and stop in mode 1; the entity readers lock the permanent ones
    int32_t         EmissionState = 0;         // 1 emitting; other values the mode it was set to
    int32_t         StopMode = 0;              // how the last hide asked the emitter to stop
    float           EmissionTimer = 0.0f;      // seconds into the emission
    float           EmissionTimerStart = 0.0f; // where a restart puts the timer

    // Emission, as the particle entity file gives it (its keywords in the comments).
    int32_t   EmissionType = 0;                // "EmissionType:" 0 by time, 1 by distance, 2 either
    float     EmissionDistance = 1.0f;         // "EmissionDistance:"
    int32_t   StartPositionOffsetLocal = 0;    // kept with the entity; the emission does not use it
    qeFloat4  StartPositionOffsetParamA;
    qeFloat4  StartPositionOffsetParamB;
    qeFloat3  StartPosOffset;                  // half extents or radii of the start shape (EmissionKind)
    qeFloat3  StartPositionOffsetRotation;     // roll, pitch, yaw of the ring shape 5
    qeFloat3  StartVelMin;
    qeFloat3  StartVelMax;
    qeFloat3  UpRotation;                      // roll, pitch, yaw turning the start velocity; zero none
    float     Angle = 0.0f;
    float     AngleOffset = 0.0f;
    qeFloat3  Gravity;                         // each particle's acceleration
    float     GravityRandom = 0.0f;            // its relative spread
    float     EmissionTime = 0.0f;             // seconds between emissions; below 0.01 every update
    float     EmissionRand = 0.0f;
    int32_t   EmissionCount = 0;               // particles per emission
    float     LifeTime = 0.0f;
    float     LifeTimeRandom = 0.0f;
    float     PatchSizeOffset = 0.0f;          // relative spread of the size
    int32_t   PatchSort = 0;                   // 0 patches in turn, else at random
    float     EmissionRandomOffset = 0.0f;     // the random part of the current interval
    int32_t   PatchCursor = 0;
    qeFloat3  LastEmissionPosition;            // owner position at the last distance emission
    float     FadeInput = 0.0f;                // camera distance / visible distance
    float     EmissionFactor = 1.0f;
    uint8_t   Enabled = 1;
    Particle  Template = {};                   // filled before each spawn

    // What the particle update reads.
    int32_t   BlendMode = 0;                   // particle buffer; in colour mode 2, 1 premultiplies
    uint8_t   Permanent = 0;                   // particles restart instead of dying
    float     AngleVelocity = 0.0f;            // radians per second
    int32_t   AlignToVelocity = 0;
    float     EmitterPull = 0.0f;              // "EmiterGravity:" towards (> 0) or away from (< 0) the origin
    float     Glow = 1.0f;
    float     Softness = 1.0f;
    qeFloat3  Origin;                          // the emitter's world position; forces are relative to it
    float     AttractorSpeed = 0.0f;           // 0 off
    qeFloat3  AttractorPoint;
    int32_t   ColorMode = 0;                   // 0, 1, 2
    float     FadeFactor = 1.0f;
    float     SizeFactor = 1.0f;
    float     FrameStep = 1.0f / 60.0f;        // this update's step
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

    // Frees the lists and curves, gives the live particles back to the pool and forgets the
    // owner's matrices and the cached particle bucket.
    void Release();
    // Reads a ".par" text entity: 0 when read without complaint, 1 when it could not be
    // opened or held an unknown keyword (logged; the rest of the file is still read).
    int32_t LoadParticleEntityFromFile(const wChar* path);
    // Reads the binary entity of a binary assembly from the file's position: false without
    // a file or stream, or at a force of an unknown kind (what was read stays).
    bool    LoadParticleEntityFromBinary(QE_FileIO* file);
    // The block LoadParticleEntityFromBinary reads, at the file's position, each field at
    // its reader's offset: false, logged, without an open plain file, at a force of no
    // writable kind or when a write fails (the caller then drops the whole file).
    bool    SaveToFileBin(QE_FileIO* file);
    // Makes this an equal emitter: settings, curves, patches and forces (each a new force
    // of its kind); its own particles go back to the pool, its parent matrix is cleared.
    void CopyEmiter(const CParticleEmiter& source);
    // Showing: mode 1 starts emitting unless locked (a stopped or paused emitter restarts
    // its timer); any other mode becomes the emission state.
    void StartEmiter(int32_t mode);
    // Hiding: mode 1 stops unless locked; any other mode pauses with that stop mode.
    void SetEmiterEnabled(int32_t mode);

    // The same two under the names the scripts use.
    int32_t SetEmiterState(int32_t request) { StartEmiter(request); return 0; }
    int32_t StopEmiter(int32_t mode) { SetEmiterEnabled(mode); return 0; }

    // The owner's step once per frame: pre-warm, emit, only age, or drop the particles by
    // the run flags (fadeInput: camera distance / visible distance).
    int32_t UpdateParticleSystem(float dt, float fadeInput, uint8_t verticesReady);
    // The assembly's call of the same step.
    int32_t UpdateFromAssembly(float dt, float distanceRatio, uint8_t meshesLoaded)
    {
        return UpdateParticleSystem(dt, distanceRatio, meshesLoaded);
    }
    // Emission for one update.
    int32_t UpdateEmiter(float dt, uint8_t verticesReady);
    // Fills the emitter with particles of all ages, as if it had run one lifetime.
    int32_t PrewarmEmiter();

    Particle* SpawnParticle(const Particle& templ);
    Particle* AddParticle(const Particle& templ) { return SpawnParticle(templ); }
    int32_t   UpdateParticles(float step);
    int32_t   UpdateParticle(Particle* particle);

    void GiveParticlesToPool();                // under the particle mutex, one lock per record

    // The owner's world matrix (null for none).
    const qeMatrix* GetWorldMatrix() const { return ParentMatrix; }
    void            SetWorldMatrix(const qeMatrix* matrix) { ParentMatrix = matrix; }

private:
    void    ResetForFile(const wChar* path);
    int32_t NextPatch();
    qeFloat3 StartPosition(uint8_t verticesReady);
};

// Makes target an equal emitter of source (CParticleEmiter::CopyEmiter): the assembly copy's
// call. The target's owner matrix is cleared and its mesh id kept.
void CopyParticleEmiter(const CParticleEmiter* source, CParticleEmiter* target);

