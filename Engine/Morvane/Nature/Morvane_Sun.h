#pragma once
// The sun of the sky as a world actor: its model (disc and glow, one assembly) far out in
// the sky, and its solar flares, each a model of its own that fires at random intervals
// in a random direction. Suns are defined inside ambient files: the ambient reader makes
// one at each "Sun:" block and hands the rest of the block to LoadSunBlock. The ambient
// shows and hides its suns (their Visible flag); the world's per-frame update runs
// UpdateSun for every shown sun of the engine root's sun list. Main thread only.

#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Container.h"

#include <cstdint>

class QE_TokenReader;
class QE_FileIO;

const uint8_t KIND_SUN = 2;
const int32_t SUN_NAME_CAPACITY = 64;          // "Name:" and the key name, with the terminating zero
const int32_t SUN_FILE_CAPACITY = 256;         // model file names, with the terminating zero
const float   SUN_LOAD_DISTANCE = 550000.0f;
const float   SUN_RELEASE_DISTANCE = 600000.0f;
const float   SUN_NEAR_DISTANCE = 500000.0f;

// One solar flare ("SolarFlare:" block): idle while its delay counts down, then firing
// while its remaining time counts down, then idle again with a new delay.
class CQDL2SolarFlare {
public:
    uint8_t     Active = 0;                    // the flare is firing
    uint8_t     DirectionChanged = 0;          // a new direction waits to be applied to the model
    float       Remaining = 1.0f;              // seconds left of the current firing
    float       Delay = 0.0f;                  // seconds until the next firing: a new flare fires at once
    QE_Assembly Model;
    wChar       FileName[SUN_FILE_CAPACITY] = {};   // "FileName:"
    float       Size[2] = { 0.0f, 0.0f };      // "Size:" min, max; the minimum is the model's scale
    uint8_t     Loaded = 0;                    // the model is loaded
    float       DelayRange[2] = { 0.0f, 0.0f };      // "Delay:" min, max
    float       DurationRange[2] = { 0.0f, 0.0f };   // "Duration:" min, max
    qeFloat3    Direction = qeFloat3(1.0f, 0.0f, 0.0f);   // unit direction of the current firing
    float       Parameters[4] = { 0.0f, 0.0f, 0.0f, 0.0f };   // shader values: phase, 0, 1, 1 firing; -1, 0, 0, 0 idle

    ~CQDL2SolarFlare();

    // The timer step: an idle flare whose delay ran out starts; a firing one advances its
    // phase and goes idle when its time is up.
    static void UpdateSolarFlare(CQDL2SolarFlare* flare, float dt);
    static void StartSolarFlare(CQDL2SolarFlare* flare);
    static void ResetSolarFlare(CQDL2SolarFlare* flare);     // idle, with a new delay
    static void LoadFlareModel(CQDL2SolarFlare* flare);      // when not loaded yet
    static void ReleaseFlareModel(CQDL2SolarFlare* flare);   // its model's elements; not loaded after
};

// A draw from (min, max): (rand() % 1000) / 1000 of the way from min to max.
float DrawSunRange(const float range[2]);

class CMVSun : public QEActor {
public:
    int32_t     UniqueId = -1;                 // "UniqueId:"
    float       Size = 0.0f;                   // "Size:"; the model's uniform scale
    wChar       Name[SUN_NAME_CAPACITY] = {};  // "Name:"
    int32_t     NameState = -1;                // -1 until a name is read, then 0
    QE_Assembly Model;                         // the sun's model, from FileName
    uint8_t     ModelLoaded = 0;               // the model and the flares' models are loaded
    uint8_t     WasNear = 0;                   // the near flag of the previous update
    qeFloat4    SunColor0 = qeFloat4(1.0f, 1.0f, 0.5f, 1.0f);      // "SunColor0:"
    qeFloat4    SunColor1 = qeFloat4(1.0f, 1.0f, 0.5f, 1.0f);      // "SunColor1:"
    qeFloat4    SunGlowColor = qeFloat4(1.0f, 1.0f, 0.5f, 1.0f);   // "SunGlowColor:"; read by the render passes
    int32_t     SunIndex = -1;                 // its place in the engine root's sun list
    float       SunSpotThreshold = 0.2f;       // "SunSpotTreshold:"
    CContainer<CQDL2SolarFlare> Flares{ 150, 150 };   // in file order
    wChar       FileName[SUN_FILE_CAPACITY] = {};     // "FileName:"
    float       ActorSize = 0.0f;              // the size the actor update works with
    qeFloat3    CurrentPosition;               // copied by each update from the position
    float       CurrentSize = 0.0f;            // and from ActorSize

    // Static, not shown until its ambient shows it, with its key name buffer.
    CMVSun();
    // Deletes the flares, then releases the model, then the actor's part.
    ~CMVSun() override;

    // The rest of a "Sun:" block (the reader stands after "Sun:"), finalised at its "}".
    // Answers false when the data ended before the block closed (the sun is finalised
    // all the same, with what was read).
    static bool LoadSunBlock(CMVSun* sun, QE_TokenReader& reader);
    static void UpdateSun(CMVSun* sun);
    static void LoadSunModels(CMVSun* sun);    // the models that are not loaded yet
    // The elements of the sun's model and of every flare's model released, the loaded
    // flags cleared, then every flare deleted: a sun loaded again shows its model alone.
    static void ReleaseSunModels(CMVSun* sun);
    static void ReleaseSun(CMVSun* sun);       // the same, the flare list emptied again

private:
    static void ReadFlareBlock(CMVSun* sun, QE_TokenReader& reader);
    static void FinaliseSun(CMVSun* sun);
};

// The engine root's sun list: every sun the ambients hold, in the order their blocks
// were read (an index into it is the sun's SunIndex). Not owned: the ambients own their suns.
CContainer<CMVSun>* GetEngineSunList();
// Fills the ambient's sun services (QE_Ambient.h): the ambient files' "Sun:" blocks become
// suns of this class, in the engine root's sun list. Once, at start-up.
void InstallAmbientSunServices();
// The sun's "Sun:" block of an ambient file, as LoadSunBlock reads it back.
void SaveSunToFile(const CMVSun* sun, QE_FileIO* file);
// The world's per-frame step of the suns: UpdateSun for every shown sun of the list.
void UpdateShownSuns();
