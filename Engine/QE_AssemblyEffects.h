#pragma once
// The effect records an assembly owns: particle emitters, light emitters, beams and lens
// flares. The assembly reads them from its files, places them, copies, shows and
// releases them; what they look like on screen (particles, dynamic lights, beam
// segments, flare sprites) belongs to the effects system, whose update and drawing are
// not written yet, so these records are kept and their own steps do nothing.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>
#include <vector>

const int32_t EFFECT_PATH_CAPACITY = 256;

class CParticleEmiter {
public:
    wChar           ParticleName[EFFECT_PATH_CAPACITY] = {};   // effect file
    qeFloat3        Position;                  // in the owner's model space
    const qeMatrix* ParentMatrix = nullptr;    // the owning assembly's WorldMatrix, or null
    float           DrawDistance = 100000.0f;
    int32_t         EmiterSort = 0;
    uint8_t         RunFlags[4] = { 0, 0, 0, 0 };
    int32_t         SpaceType = 0;             // 2 and 3 follow the parent's bone
    int32_t         EmissionKind = 0;          // 6 emits from a mesh of the owner
    int32_t         SourceElement = -1;        // element index of that mesh; 1000 the collision mesh
    int32_t         SourceMeshId = -1;
    uint8_t         Enabled = 0;               // shown and running

    // true when the effect file exists (its content is the effects system's to read).
    bool LoadParticleEntityFromFile(const wChar* path);
    void CopyEmiter(const CParticleEmiter& source);
};

class CLightEmitter {
public:
    wChar           Path[EFFECT_PATH_CAPACITY] = {};           // light file
    qeFloat3        Position;
    const qeMatrix* ParentMatrix = nullptr;
    float           DrawDistance = 1.0f;       // never below 1
    int32_t         LightSlot = -1;            // dynamic light in use, or -1
    uint8_t         InViewEnabled = 0;
    uint8_t         ShownEnabled = 1;

    bool LoadLightEmitterFromFile(const wChar* path);   // true when the file exists
    void CopyLightEmitter(const CLightEmitter& source);
    void ReleaseLightEmitter();
};

class CBeamEntity {
public:
    wChar           BeamName[EFFECT_PATH_CAPACITY] = {};
    qeFloat3        PositionStart;
    qeFloat3        PositionEnd;
    const qeMatrix* ParentMatrix = nullptr;
    uint8_t         RunFlags[4] = { 0, 0, 0, 0 };

    bool LoadBeamFromFile(const wChar* path);  // true when the file exists
};

// One lens flare part: 48 bytes, word 0 the sprite index, words 8..11 its atlas row.
struct FlarePart {
    int32_t SpriteIndex;
    float   Values[7];                         // words 1..7
    float   AtlasRow[4];                       // words 8..11
};
static_assert(sizeof(FlarePart) == 48);

// The stored 100 bytes of one flare.
struct FlareStored {
    qeFloat3 Position;                         // model space
    qeFloat3 Direction;
    qeFloat3 BasePosition;
    qeFloat3 BaseDirection;
    float    Size;
    int32_t  SettingA;                         // follows the size
    float    FocusY;
    int32_t  SettingB;                         // follows the focus height
    qeFloat3 WorldPosition;
    qeFloat3 WorldDirection;
    uint8_t  Directional;
    uint8_t  InUse;
    uint8_t  Placed;
    uint8_t  Draw;
    uint8_t  Shown;
    uint8_t  Pad[7];
};
static_assert(sizeof(FlareStored) == 100);

struct FlareRecord {
    FlareStored            Stored;
    std::vector<FlarePart> Parts;
};

const int32_t FLARE_TABLE_SIZE   = 1024;
const int32_t FLARE_ATLAS_ROWS   = 16;

int32_t      NewFlareId();                     // a free flare marked in use; -1 when the table is full
// The flare of an id; an id outside the table or not in use logs "Error! in GetFlare(),
// FlareID wrong!" and gives null (a bad id never writes into a shared record).
FlareRecord* GetFlare(int32_t id);
void         ReleaseFlare(int32_t id);
// The four atlas words of a sprite; false for a sprite index outside the atlas.
bool         GetFlareAtlasRow(int32_t sprite, float row[4]);
int32_t      FlaresInUse();
