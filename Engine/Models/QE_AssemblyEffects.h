#pragma once
// The effect records an assembly owns beside its particle emitters (QE_ParticleEmiter.h),
// light emitters (QE_LightEmitter.h) and beam emitters (QE_BeamEmiter.h): lens flares. The
// assembly reads them from its files, places them, copies, shows and releases them.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_ParticleEmiter.h"
#include "QE_LightEmitter.h"
#include "QE_BeamEmiter.h"
#include "QE_Graph.h"
#include "QE_Container.h"

#include <cstdint>
#include <vector>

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
