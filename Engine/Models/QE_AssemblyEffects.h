#pragma once
// The effect records an assembly owns beside its particle emitters (QE_ParticleEmiter.h)
// and light emitters (QE_LightEmitter.h): beams and lens flares. The assembly reads them
// from its files, places them, copies, shows and releases them; what they look like on
// screen (beam segments, flare sprites) belongs to the effects system, whose update and
// drawing are not written yet, so these records are kept and their own steps do nothing.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_ParticleEmiter.h"
#include "QE_LightEmitter.h"
#include "QE_Graph.h"
#include "QE_Container.h"

#include <cstdint>
#include <vector>

// One segment of a beam between its two ends.
struct BeamSegment {
    qeFloat3 Start;
    qeFloat3 End;
    float    Age = 0.0f;
};

// The beam's settings as its file gives them.
struct BeamParameters {
    float    Values[4] = {};
    qeFloat4 Colour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    qeFloat3 VectorA;
    qeFloat3 VectorB;
    float    MoreValues[4] = {};
    qeFloat4 ColourA = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    qeFloat4 ColourB = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
};

class CBeamEntity {
public:
    CContainer<int32_t>     Patch{ 8, 4, 28 }; // beam patches of the particle buffers
    CGraph4                 StartColor;
    CGraph4                 EndColor;
    CGraph                  Size;
    BeamParameters          Parameters;
    CContainer<BeamSegment> BeamList{ 4, 4 }; // the live beams, owned
    qeFloat3        PositionStart;
    qeFloat3        PositionEnd;
    int32_t         BeamCount = 0;
    uint8_t         RunFlags[4] = { 0, 0, 0, 0 };
    const qeMatrix* ParentMatrix = nullptr;
    wChar           BeamName[EFFECT_PATH_CAPACITY] = {};
    float           Width = 0.2f;

    CBeamEntity() = default;
    // Reports the beams, patches and curve points its release left, then frees the beams,
    // the size curve, the end and start colours' points and the patches.
    ~CBeamEntity();
    CBeamEntity(const CBeamEntity&) = delete;
    CBeamEntity& operator=(const CBeamEntity&) = delete;

    bool LoadBeamFromFile(const wChar* path);  // true when the file exists
    void ReleaseBeamEntity();                  // beams, patches and curves emptied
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
