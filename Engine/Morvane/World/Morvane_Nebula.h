#pragma once
// Nebulae: world objects of kind 6 that the world keeps in its nebula list and that
// scripts look up by key name. A level file's "Nebula:" block makes one (key name,
// position and blobs), owned by the world and saved again with the level it came from;
// the world's removal step ends a nebula's life through ReleaseNebula, which frees
// everything the object holds in a fixed order.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_ScriptSystem.h"
#include "QE_VertexBuffer.h"
#include "Morvane_GasPocket.h"

#include <cstdint>
#include <limits>

class QE_Assembly;
class QE_FileIO;
class QE_TokenReader;
class CMorvane_Level;
struct qeAmbient;

const uint8_t KIND_NEBULA = 6;

struct NebulaRecord {                          // plain 16-byte records of the two record lists
    float Values[4] = {};
};
struct NebulaItem {                            // a plain 76-byte item of a group
    float Values[19] = {};
};
struct NebulaGroup {
    CContainer<NebulaItem> Items{ 8, 8 };
};
struct NebulaLayer {
    CContainer<NebulaGroup> Groups{ 8, 8 };
};
// A part owns its own model; parts are deleted through their virtual destructor.
class NebulaPart {
public:
    virtual ~NebulaPart();
    QE_Assembly* Assembly = nullptr;
};
struct NebulaObject {                          // plain objects of the four object lists
    float Values[4] = {};
};

// A sphere of the nebula's volume: centre relative to the nebula's position, radius.
struct NebulaBlob {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float size = 1.0f;
};
// A camera-facing cloud sprite of a blob record's groups.
struct NebulaSprite {
    float    Size[2] = {};
    qeFloat3 Position;
    float    Angle = 0.0f;
    float    Far = std::numeric_limits<float>::infinity();
    int32_t  SpriteIndex = -1;
    float    Scale = 1.0f;
    float    Fade = 0.0f;
    float    Colour[3] = { 1.0f, 1.0f, 1.0f };
    float    Value = 1.0f;
    float    Cos = 0.0f, Sin = 0.0f;
    float    Spare = 0.0f;
};
// What a blob's sprites are drawn from: sprite index, size factors, spread (a negative one
// keeps the spacing search's place) and the value range.
struct NebulaSpriteDefinition {
    int32_t SpriteIndex = 0;
    float   MinSize = 1.0f, MaxSize = 1.0f;
    float   Spread = -1.0f;
    float   MinValue = 1.0f, MaxValue = 1.0f;
};
// One sprite patch of a nebula's patch sets: which sprite is drawn and the ranges of its size,
// offset and trans values (24 bytes).
struct CQDL2NebulaPatchParam {
    int32_t SpriteId = 0;
    float   SizeMin = 1.0f, SizeMax = 1.0f;
    float   Offset = -1.0f;
    float   TransMin = 1.0f, TransMax = 1.0f;
};
static_assert(sizeof(CQDL2NebulaPatchParam) == 24, "a patch record is 24 bytes");
const int32_t NEBULA_PATCH_SETS = 4;

class CMVNebula;
// The generated record of one blob: world centre, radius, owner and five sprite groups.
struct NebulaBlobRecord {
    qeFloat3                 Centre;
    float                    Radius = 0.0f;
    CMVNebula*               Owner = nullptr;
    CContainer<NebulaSprite> Groups[5] = { { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 4 } };
};

class CMVNebula : public QEActor {
public:
    CMVNebula() { Kind = KIND_NEBULA; }
    ~CMVNebula() override = default;

    CVertexBuffer            VertexBuffer;     // the nebula's own geometry
    CContainer<NebulaRecord> FirstRecords{ 8, 8 };
    CContainer<NebulaLayer>  Layers{ 4, 4 };
    CContainer<NebulaPart>   Parts{ 4, 4 };
    CContainer<NebulaObject> ObjectLists[4];
    CContainer<NebulaRecord> SecondRecords{ 8, 8 };
    int32_t                  TextureId = -1;   // texture slot, -1 none
    qeAmbient*               Ambient = nullptr;   // shared with the ambient mixer
    CScriptPointer           Scripts[2];
    uint8_t                  AmbientInstant = 0;   // set by scripts ("SetAmbientInstant"); the ambient mixer does not read it yet
    CContainer<GasPocket>    GasPockets{ 4, 4 };   // owned, in order; the scripts find them by key name
    // The editor's volume and what its sprites are generated from.
    CContainer<NebulaBlob>             Blobs{ 8, 8 };          // owned, in order
    CContainer<NebulaBlobRecord>       BlobRecords{ 8, 8 };    // owned: one per blob after a generation
    CContainer<NebulaSpriteDefinition> CoreDefinitions{ 2, 2 };   // the first one is the core's
    CContainer<NebulaSpriteDefinition> LayerDefinitions[3] = { { 4, 4 }, { 4, 4 }, { 4, 4 } };
    int32_t                            LayersInUse = 0;
    // What the editor's nebula panel edits; nothing of the game reads it yet.
    int32_t  ListIndex = 0;                    // row of the panel's nebula list
    int32_t  EffectIndex = -1;                 // row of base table 9, -1 none
    uint8_t  AsteroidNebula = 0;
    qeFloat4 FogColour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float    FogDensity = 0.0f, FogPower = 0.0f, FogNearPlane = 0.0f, FogFarPlane = 0.0f;
    qeFloat4 NebulaColour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    int32_t  Density = 0;                      // extra cloud sprites per blob
    qeFloat3 BlobColour = qeFloat3(1.0f, 1.0f, 1.0f);
    CContainer<CQDL2NebulaPatchParam> PatchSets[NEBULA_PATCH_SETS] = { { 4, 4 }, { 4, 4 }, { 4, 4 }, { 4, 4 } };   // owned
    CMorvane_Level* Level = nullptr;           // the level whose file holds it; null for none
};

const int32_t NEBULA_FILE_BLOB_LIMIT = 100000;
// The block after a level file's "Nebula:": KeyName:, Position: and Blobs: (a count, then
// x, y, z and size of each). A count outside 0..100000 or a value that is no number is
// logged ("Error!") and ends the blob list there; what was read is kept. False for a block
// without its "{".
bool LoadNebulaBlock(CMVNebula* nebula, QE_TokenReader& reader);
void SaveNebulaBlock(const CMVNebula* nebula, QE_FileIO& out);

// Releases everything the nebula holds: the actor's own parts, the record, part, object
// and layer lists, the vertex buffer, the texture, its hold on the ambient (destroying it
// when nothing else holds it), its two scripts and its gas pockets.
void ReleaseNebula(CMVNebula* nebula);

CONTAINER_ELEMENT_STRUCT(NebulaGroup);
CONTAINER_ELEMENT_STRUCT(NebulaLayer);
CONTAINER_ELEMENT_STRUCT(NebulaBlob);
CONTAINER_ELEMENT_STRUCT(NebulaSprite);
CONTAINER_ELEMENT_STRUCT(NebulaSpriteDefinition);
CONTAINER_ELEMENT_STRUCT(NebulaBlobRecord);
CONTAINER_ELEMENT_STRUCT(CQDL2NebulaPatchParam);
