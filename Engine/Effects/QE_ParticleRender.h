#pragma once
// The particle renderer: every particle of a frame is one quad showing a patch of the
// particle atlas, appended by the emitters to one of three shared vertex buffers
// (alpha-blended, additive, refraction) and drawn with one call per buffer.

#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_Types.h"

#include <cstdint>

class CCamera;
class CVertexBuffer;
class QE_FileIO;
struct Particle;

const int32_t PARTICLE_BUFFER_NORMAL     = 0;
const int32_t PARTICLE_BUFFER_ADDITIVE   = 1;
const int32_t PARTICLE_BUFFER_REFRACTION = 2;
const int32_t PARTICLE_BUFFER_COUNT      = 3;
const int32_t PARTICLE_CONSTANTS_SIZE    = 608;
const int32_t PARTICLE_PATCH_TABLE       = 1;      // base table of the atlas rectangles
const int32_t PARTICLE_RECORD_BYTES      = 140;    // an emitter file's particle record after its leading value

// One rectangle of the particle atlas in texture coordinates.
struct ParticlePatch {
    float Left;
    float Top;
    float Right;
    float Bottom;
};

// The particle pool shared by every emitter: dead particles wait here to be spawned again.
struct ParticleSystemData {
    CContainer<Particle> Pool;                 // owns the records
    EngineMutex          Mutex;                // the particle mutex: pool, spawning, recycling
    volatile uint8_t     Busy = 0;             // set while the mutex is held (ParticlePoolLock)

    ParticleSystemData();
};

// The pool's mutex held for one record taken or returned, with the busy flag set meanwhile.
class ParticlePoolLock {
public:
    explicit ParticlePoolLock(ParticleSystemData* system) : System(system), Hold(system->Mutex) { System->Busy = 1; }
    ~ParticlePoolLock() { System->Busy = 0; }
    ParticlePoolLock(const ParticlePoolLock&) = delete;
    ParticlePoolLock& operator=(const ParticlePoolLock&) = delete;

private:
    ParticleSystemData* System;
    EngineMutexGuard    Hold;
};

void           InitParticleSystem();
// The atlas rectangles of the patch table (base table 1); InitParticleSystem reads them.
void           LoadParticlePatchTable();
void           ReleaseParticleSystem();
ParticlePatch* GetParticlePatchParam(int32_t index);   // patch 0 (logged) for an index outside the table
int32_t        GetParticlePatchCount();
CVertexBuffer* GetParticleVertexBuffer(int32_t index); // null outside 0..2
void           ResetParticleBuffers();
void           DrawParticles();                        // normal, then additive
void           DrawRefractionParticles();
int32_t        GetParticleQuadCount();
void           ClearParticleVertexCounter();           // the console's figure covers one frame
ParticleSystemData* GetParticleSystemData();
int32_t        GetParticleAtlasTextureId();            // -1 before InitParticleSystem

// Reads an emitter file's particle record (a leading value, then the record's bytes):
// false when the file object is not open or the file ends before the record does.
bool ReadParticleRecord(uint8_t* buffer, QE_FileIO* file);

// The camera the particle and beam passes draw with and the billboards face: the frame
// render hands over its main camera. A pass without one draws with identity matrices.
void           SetEffectsCamera(const CCamera* camera);
const CCamera* GetEffectsCamera();
