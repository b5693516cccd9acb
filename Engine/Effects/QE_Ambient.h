#pragma once
// The ambient mixer of the engine root: the shared ambients (sky, light and fog sets
// read from ambient files), the ambient shown now and what the render core reads of it
// (the sun direction written into light record 0 of every lit draw).

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_Math.h"
#include "QE_PostEffect.h"

#include <cstdint>

const int AMBIENT_PATH_CAPACITY = 260;

class QE_Assembly;

// A sky (the sky list's record): the assemblies kept around the camera; the first one
// follows it. Its teardown reports assemblies its owner did not release.
struct qeSky {
    CContainer<QE_Assembly> Assembly;          // owned

    qeSky();
    ~qeSky();
    qeSky(const qeSky&) = delete;
    qeSky& operator=(const qeSky&) = delete;
};

// A light of an ambient; the first is the sun light.
struct AmbientLight {
    qeFloat3 Position = qeFloat3(0.0f, 0.0f, 0.0f);
    qeFloat3 Colour = qeFloat3(0.0f, 0.0f, 0.0f);
};

typedef qeSky CQDL2Sky;

// The distances of an ambient's fog and detail bands.
struct AmbientDistances {
    float Values[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
};

// A colour of an ambient with its companion value.
struct AmbientColourGroup {
    qeFloat3 Colour = qeFloat3(1.0f, 1.0f, 1.0f);
    float    Companion = 0.0f;
};

// One ambient, shared by everything that names its file and counted by its users. The
// ambient file reader fills it; until then it keeps the defaults of ResetAmbientDefaults.
struct qeAmbient {
    wChar        FileName[AMBIENT_PATH_CAPACITY];   // the file it was acquired from
    int32_t      RefCount = 0;                      // users; destroyed by the last one below 1
    QE_Assembly* AdditionalAssembly = nullptr;      // the weather model a weather state hangs on it (may be null)
    qeSky*       Sky = nullptr;                     // given by the ambient file reader; null without one
    CContainer<AmbientLight> Lights{ 150, 150 };    // the file's "Light:" blocks, in file order
    int32_t      SoundId = -1;                      // the ambient's looping sound, -1 none
    uint8_t      SoundPlaying = 0;                  // cleared when the mixer releases it
    qeFloat3     Forward;                           // orientation of the ambient's sky and sun
    qeFloat3     Up;
    qeMatrix     Orientation;
    void*        ObjectA = nullptr;
    void*        ObjectB = nullptr;
    uint8_t      ObjectFlags[2] = {};
    AmbientDistances Distances;
    float        Range = 1000.0f;
    int32_t      IndexPair[2] = { -1, -1 };
    AmbientColourGroup ColourGroups[4];
    int32_t      Mode = 2;
    int32_t      FinalIndex = -1;
    float        FinalFactor = 1.0f;
    ColorCorrectionLevels ColourCorrection;          // the ambient's own colour correction
    float        Factors[4] = { 1.4f, 0.7f, 0.1f, 1.0f };

    qeAmbient();
    ~qeAmbient();
};

// The defaults the constructor and a reset of an ambient give it.
void ResetAmbientDefaults(qeAmbient* ambient);
// Forward and up normalised and stored, the orientation built from them and their cross
// product (last row 0, 0, 0, 1).
void SetOrientationFromDirections(qeAmbient* ambient, const qeFloat3& forward, const qeFloat3& up);

// A sun the mixer blends between ambients.
struct MixerSun {
    qeFloat3 Direction = qeFloat3(0.0f, -1.0f, 0.0f);
    qeFloat3 Colour = qeFloat3(1.0f, 1.0f, 1.0f);
};

struct qeAmbientMixer {
    float SunDirection[3] = { 0.0f, -1.0f, 0.0f };   // unit vector towards the ground

    CContainer<qeAmbient> Ambients;            // every acquired ambient, owned until released
    EngineMutex           AmbientLock;         // guards Ambients
    qeAmbient*            Current = nullptr;   // the ambient shown now
    qeAmbient*            Next = nullptr;      // the ambient blended in by a running transition
    uint8_t               TransitionInProgress = 0;
    float                 BlendValue = 0.0f;   // above 0 while Current and Next are blended; weight = a third of it
    qeAmbient             OwnAmbient;          // stands in while no ambient is current
    void*                 Blended = nullptr;   // the third pointer the teardown clears
    CContainer<MixerSun>  SunsInMixer{ 150, 150 };

    qeAmbientMixer() : Ambients(16, 16) {}
    // Reports ambients and suns the release left, then frees the suns, the mixer's own
    // ambient and the ambient list.
    ~qeAmbientMixer();

    // The ambient already acquired from that path with one more user, or a new one read
    // from it; null (logged) when the path is empty or no such file exists.
    qeAmbient* AcquireAmbient(const wChar* path);
    // Makes the ambient the current one, through the transition or at once. A null
    // ambient logs "Error! SetAmbient>>>>> ..." and changes nothing.
    void       SetAmbient(qeAmbient* ambient, bool transition, int errorCode);

    // What the frame reads of the blend between the current and the next ambient. Until
    // the ambient file reader fills them, ambients have no light and the colour-correction
    // levels are neutral (gamma 1, input and output ranges 0..1).
    int32_t  GetLightCount() const;            // the current ambient's lights
    qeFloat4 GetMixedGamma() const { return qeFloat4(1.0f, 1.0f, 1.0f, 1.0f); }
    qeFloat4 GetMixedLevelInMin() const { return qeFloat4(0.0f, 0.0f, 0.0f, 0.0f); }
    qeFloat4 GetMixedLevelInMax() const { return qeFloat4(1.0f, 1.0f, 1.0f, 1.0f); }
    qeFloat4 GetMixedLevelOutMin() const { return qeFloat4(0.0f, 0.0f, 0.0f, 0.0f); }
    qeFloat4 GetMixedLevelOutMax() const { return qeFloat4(1.0f, 1.0f, 1.0f, 1.0f); }
};

// A new or loaded game chooses its ambients again: no transition runs and none is current.
void ResetAmbientMixerForGame(qeAmbientMixer* mixer);

// The current ambient, or the mixer's own one while none is current.
const qeAmbient*    GetCurrentAmbient(const qeAmbientMixer* mixer);
// Light index of the ambient; null outside its lights or without an ambient.
const AmbientLight* GetAmbientLight(const qeAmbient* ambient, int32_t index);

// One user fewer; the caller destroys the ambient (DestroyAmbient) when the count falls below 1.
void ReleseAmbient(qeAmbientMixer* mixer, qeAmbient* ambient);
// Takes the ambient out of the mixer's list and frees it.
void DestroyAmbient(qeAmbientMixer* mixer, qeAmbient* ambient);

// The sky list's current sky (cleared when a game is left); null when none is set.
qeSky* GetCurrentSky();
void   SetCurrentSky(qeSky* sky);
// The end of the program: the sky's assemblies released and deleted. A sky without any
// is logged ("Error! ReleaseSky ...") and left as it is.
void   ReleaseSky(qeSky* sky);
