#pragma once
// Beam emitters: textured ribbons from a start point to an end point that always face the
// camera. Each emission makes beams that live for a lifetime, scroll their texture along
// their length, step through their patches like frames and take their colour at each end
// and their width from curves over their age. Read from ".beam" text files or from a block
// of a binary assembly; the owner (an assembly, the grappler) places the two points and
// steps the emitter once per frame; the quads go to the beam pass.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_Graph.h"

#include <cstdint>

class QE_FileIO;

const int32_t BEAM_STATE_DEAD         = 240;
const int32_t BEAM_PARAMETER_BYTES    = 624;   // the parameter image of a binary beam
const int32_t BEAM_RECORD_BYTES       = 104;   // one beam, also the template of a binary beam
const int32_t BEAM_NAME_CAPACITY      = 256;
const int32_t BEAM_MAX_EMISSION_COUNT = 1000;  // beams one emission may make
const int32_t BEAM_MAX_PREWARM_STEPS  = 6000;  // steps of a pre-warm (100 s of lifetime)

// One beam.
struct CBeam {
    int32_t  State;                            // BEAM_STATE_DEAD marks a dead beam
    float    LifeTime;
    float    Age;
    float    FrameTimer;
    float    Width;
    qeFloat4 Color;
    qeFloat3 Start;
    qeFloat3 End;
    int32_t  Patch;
    float    TextureSpeed;
    float    TextureOffset;
    qeFloat4 StartColor;
    qeFloat4 EndColor;
};
static_assert(sizeof(CBeam) == BEAM_RECORD_BYTES);

// The run flags, as the assembly names them by number.
const int32_t BEAM_FLAG_PAUSED          = 0;   // emission paused
const int32_t BEAM_FLAG_STOPPED         = 1;
const int32_t BEAM_FLAG_ACTIVE          = 2;
const int32_t BEAM_FLAG_PREVIOUS_ACTIVE = 3;

class CBeamEmiter {
public:
    CContainer<int32_t> Patch{ 8, 4, 28 };     // beam patch numbers (rows of the beam type table)
    CGraph4             StartColor;            // over the beam's age
    CGraph4             EndColor;
    CGraph              Size;                  // width over the age
    CContainer<CBeam>   BeamList{ 4, 4 };      // the live beams, owned
    qeFloat3            PositionStart;         // set by the owner
    qeFloat3            PositionEnd = qeFloat3(0.0f, 10.0f, 0.0f);
    uint8_t             RunFlags[4] = { 0, 0, 0, 0 };   // BEAM_FLAG_...
    uint8_t             PreviousStopped = 0;
    int32_t             RequestCode = 0;       // 2: start again with a pre-warm
    int32_t             RequestCompanion = 0;
    const qeMatrix*     ParentMatrix = nullptr;
    wChar               BeamName[BEAM_NAME_CAPACITY] = {};

    int32_t  SpaceSort = 0;                    // 2: the points are in the owner's space, moved at drawing
    uint8_t  Permanent = 0;                    // beams never die; once made they only follow the points
    int32_t  PatchSort = 0;                    // 0 in turn, else at random
    int32_t  PatchCursor = 0;
    int32_t  Reserved = 0;                     // cleared by every beam update
    float    EmissionTime = 0.0f;
    float    EmissionRandomOffset = 0.0f;
    int32_t  EmissionCount = 1;
    float    EmissionRand = 0.0f;
    float    LifeTime = 1.0f;
    float    LifeTimeRandom = 0.0f;
    float    TextureSpeed = 0.0f;              // texture offset added per update
    float    TextureTileNo = 1.0f;             // repeats along a beam
    uint8_t  TextureTilePerUnit = 0;           // TextureTileNo counts repeats per unit of length
    float    FrameTime = 0.0f;                 // seconds per patch frame
    float    EmissionTimer = 0.0f;
    float    Glow = 0.0f;
    int32_t  BlendSort = 0;
    CBeam    BeamTemplate{};
    float    Width = 0.2f;                     // kept with the record; the width comes from Size

    CBeamEmiter() = default;
    // Reports the beams, patches and curve points its release left, then frees them.
    ~CBeamEmiter();
    CBeamEmiter(const CBeamEmiter&) = delete;
    CBeamEmiter& operator=(const CBeamEmiter&) = delete;

    // A ".beam" text file; answers 0. A file that cannot be read reads as an empty one, and
    // a damaged value gets its "Error!" line and keeps its reset value: the rest is read.
    int32_t LoadBeamFromFile(const wChar* path);
    // The emitter's block of a binary assembly; false, logged, when it is cut short or
    // damaged (the emitter is then left without patches), or without a file.
    bool LoadBeamFromBinary(QE_FileIO* file);
    // The block LoadBeamFromBinary reads, each field at its reader's offset: false, logged,
    // without an open plain file or when a write fails.
    bool SaveToFileBin(QE_FileIO* file);

    void UpdateBeamSystem(float dt);           // the owner's per-frame step
    void UpdateBeamEmiter();                   // emission, on the engine's frame time
    void PrewarmBeamEmiter();
    void UpdateBeams(float dt);
    void UpdateBeam(float dt, int32_t index);
    CBeam* AddBeam(const CBeam& beam);
    void StopBeamEmiter() { RunFlags[BEAM_FLAG_STOPPED] = 1; }
    void ReleaseBeamEmiter();                  // patches, beams and curves emptied
    void ReleaseBeamEntity() { ReleaseBeamEmiter(); }

private:
    void   ResetForFile(const wChar* path);
    int32_t NextPatch();
    bool   EmissionDue() const;
    CBeam  NewBeam(bool transformStart);
    void   DeleteDeadBeams();
    void   DrawBeam(const CBeam& beam);
};

// The assemblies' name for the same record.
typedef CBeamEmiter CBeamEntity;
