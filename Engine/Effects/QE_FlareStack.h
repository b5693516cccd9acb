#pragma once
// The flare stack: every lens-flare record of the running game in one table, the id of a
// flare being its index. A flare is a light source (position, direction, source size) with
// parts: coloured quads cut from one atlas. Assemblies and ambients own flares by id; the
// stack creates, hands out, reads and releases the records, and holds the resources that
// belong to flares (atlas texture, shaders, quad buffer, hidden sphere model, size curve,
// two occlusion queries per flare). RenderFlares draws them over the finished scene: the
// hidden sphere measures, through the two queries, how much of each source the scene
// hides, and the patches fade by it.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_Graph.h"

#include <cstddef>
#include <cstdint>

class QE_FileIO;
class QE_TokenReader;
struct ID3D11Query;
struct ID3D11Buffer;
struct ID3D11BlendState;

const int32_t FLARE_ATLAS_ROWS   = 64;         // rectangles of the patch atlas
const int32_t FLARE_PATCH_TABLE  = 3;          // base table of the atlas rectangles
const int32_t FLARE_STORED_BYTES = 100;        // the part of a flare binary files hold
const int32_t FLARE_PART_BYTES   = 48;
const int32_t FLARE_QUAD_CAPACITY = 1024;      // patches drawn in one frame; more are left out
const float   FLARE_FADE_PER_SECOND = 4.0f;    // how fast a flare follows its occlusion
const float   FLARE_MIN_SPHERE_PIXELS = 3.0f;  // the sphere's least radius on screen, so a far source is still measured

// One part of a flare, stored in binary files as it lies.
struct CFlarePart {
    int32_t  PatchTexture = 0;                 // row of the patch atlas
    float    PatchOffset = 0.0f;               // relative offset of the patch
    float    PatchOffsetAbs = 0.0f;            // absolute offset
    qeFloat4 PatchColor = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float    PatchSize = 1.0f;
    qeFloat4 PatchRect;                        // copied from the atlas row
};
static_assert(sizeof(CFlarePart) == FLARE_PART_BYTES);

// One flare. Its first 100 bytes are what binary files store; the rest is run-time state.
class CFlare {
public:
    uint8_t  Shown = 0;                        // its owner is shown
    uint8_t  Visible = 0;                      // shown and in view this frame
    uint8_t  InUse = 0;                        // belongs to a live owner; 0: CreateFlare may reuse it
    uint8_t  FollowsAssembly = 0;              // moved by its assembly (the block gave "Direction:")
    qeFloat3 Direction;                        // world space
    uint8_t  Reserved16[4] = {};
    qeFloat3 Position;                         // world space
    int32_t  Reserved32 = 0;
    float    Size = 0.0f;                      // source size
    int32_t  Reserved40 = 0;
    float    FocusY = 0.0f;
    float    Intensity = 0.0f;                 // written by the ambient code
    int32_t  Sort = 0;                         // 1 new, 2 after an assembly text read, an ambient's "Sort:"
    uint8_t  Reserved56[8] = {};
    int32_t  IndexA = -1;
    int32_t  IndexB = -1;
    float    Distance = 200.0f;
    qeFloat3 LocalDirection;                   // as read, in the owner's space
    qeFloat3 LocalPosition;
    // End of the stored bytes.
    qeMatrix     Matrix;
    ID3D11Query* Queries[2] = { nullptr, nullptr };   // occlusion queries: the sphere depth-tested, then whole
    uint8_t      QueryPending = 0;             // both queries issued and not yet read back
    float        SeenTarget = 1.0f;            // the share of the sphere the last read queries saw
    float        Seen = 0.0f;                  // that share, faded in time: what the patches are scaled by
    CContainer<CFlarePart> FlarePart{ 150, 150 };

    CFlare();
    ~CFlare();                                 // reports parts its release left
    CFlare(const CFlare&) = delete;
    CFlare& operator=(const CFlare&) = delete;
    void Release();                            // the parts deleted
};

struct CFlareStack {
    int32_t            TextureId = -1;
    int32_t            PixelShader = -1;
    int32_t            VertexShader = -1;
    CContainer<CFlare> Flares{ 150, 150 };     // the index is the flare id
    int32_t            SphereModel = -1;       // mesh instance, hidden
    float              PatchAtlas[FLARE_ATLAS_ROWS][4] = {};
    ID3D11Buffer*      QuadBuffer = nullptr;   // dynamic, six XYZRGBAUV vertices per patch
    ID3D11Buffer*      ConstantBuffers[2] = { nullptr, nullptr };   // 80 bytes (matrix, screen), 208 (sphere)
    ID3D11BlendState*  NoColourWrites = nullptr;   // the sphere only counts samples
    int32_t            DrawnQuads = 0;         // patches the last RenderFlares drew
    int32_t            DrawableFlares = 0;     // flares it found drawable
    float              MostSeen = 0.0f;        // the highest occlusion fade among them

    ~CFlareStack();                            // reports records still present
};

CFlareStack* GetFlareStack();
extern CFlare FlareStackFallback;             // what a bad id gets; writing into it harms no flare
extern CGraph FlareSize;                      // "Graphs\FlareSize.gra"

int32_t InitFlareSystem();                     // once, after the device exists; 0
void    ReleaseFlareSystem();
int32_t CreateFlare();                         // a fresh flare's id; released records are reused
// The flare of a valid id; any other logs "Error! in GetFlare(), FlareID wrong!" and gives
// the fallback record.
CFlare* GetFlare(int32_t id);
bool    IsFlareId(int32_t id);
// A fresh flare holding the stored fields and parts of another (the copy of an assembly
// takes its flares with it); -1, logged, for a bad id.
int32_t CopyFlare(int32_t id);
void    ReleaseFlare(int32_t id);              // the contents go, the record stays for reuse
void    ReleaseAllFlares();
// A binary flare record (version, the 100 stored bytes, part count, parts): the parts are
// appended after those the flare has. False, logged, when the record is cut short or its
// count does not fit the file; nothing is taken from a record that does not read whole.
bool    LoadFlareFromFileBin(CFlare* flare, QE_FileIO* file);
bool    LoadFlarePartFromFileBin(CFlarePart* part, QE_FileIO* file);
// Editor only: the same record, field by field (never padding or run-time pointers). False
// when the file object holds neither a file nor a stream, or when a write fails (the
// record stops there and the file must not be kept); on a stream nothing is written.
bool    SaveFlareToFileBin(const CFlare* flare, QE_FileIO* file);
bool    SaveFlarePartToFileBin(const CFlarePart* part, QE_FileIO* file);
const float* GetFlarePatchRect(int32_t row);   // null for a row outside the atlas
int32_t FlaresInUse();
// Draws every flare that is in use, shown and visible into the bound target (its viewport
// gives the screen), with the effects camera, over the bound depth buffer: first each
// flare's sphere into its queries, then the patches, faded by what the queries saw. A frame
// whose queries are not back yet keeps the last answer.
void    RenderFlares();
int32_t GetFlareQuadCount();                   // patches the last frame's RenderFlares drew
// Of the flares the last RenderFlares looked at: how many were drawable (in use, shown,
// visible, with parts), and the most any of them was seen (0 to 1, its occlusion fade).
void    GetFlareFrameCounts(int32_t* drawable, float* mostSeen);
// The screen-space layout of one flare's patches, in pixels: the point the patch line runs
// through (the focus) and the patch centres; false when the source is behind the eye.
bool    ProjectFlare(const CFlare* flare, const qeMatrix& view, const qeMatrix& projection, float width, float height,
                     qeFloat2* source, qeFloat2* focus);

// The text block after "Flare:" (the reader stands before its "{"). ambient: the ambient
// reader's form, which also takes "Sort:" and keeps no local direction. owner names the
// file in the log lines. False when a part was refused.
bool ReadFlareBlock(CFlare* flare, QE_TokenReader& reader, const wChar* owner, bool ambient);
