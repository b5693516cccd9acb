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
class QEActor;
class QE_TokenReader;
class QE_FileIO;

// A sky (the sky list's record): a model drawn around the camera at a large scale; its
// one assembly follows the camera. Its teardown reports assemblies its owner did not release.
struct qeSky {
    CContainer<QE_Assembly> Assembly;          // owned
    wChar                   Name[256];         // the file it was loaded from
    int32_t                 RefCount = 0;      // 1 after loading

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

// The eleven settings of the sky particles of an ambient.
struct SkyParticleSettings {
    float Transparent = 1.0f;
    float TransparentVar = 0.0f;
    float FadeSpeed = 20.0f;
    float MaximalDistance = 130.0f;
    float FadeDistanceMin = 70.0f;
    float FadeDistanceMax = 100.0f;
    float CreateDistanceMin = 85.0f;
    float CreateDistanceMax = 129.0f;
    float FrontFactor = 1.0f;
    float BackFactor = 0.2f;
    float OffsetFactor = 0.7f;
};
const int AMBIENT_SKY_PARTICLE_RECORDS = 8;

// One cloud of the environment's cloud list mixed into the ambient's sky.
struct AmbientCloudMixer {
    int32_t  Index = -1;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
};

// The cloud settings of an ambient's "SpaceClouds:" block.
struct AmbientClouds {
    CContainer<AmbientCloudMixer> CloudMixers{ 150, 150 };
    float    Density = 1.0f;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float    DepthRange[2] = { 2.0f, 10.0f };
    float    ScaleRange[2] = { 1.0f, 1.0f };
};

// One ambient, shared by everything that names its file and counted by its users. The
// ambient file reader fills it; before that it keeps the defaults of ResetAmbientDefaults.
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
    float        CycleRate = 0.0f;             // the editor's ambient cycle, cycles per second; 0 or less: none set
    AmbientDistances Distances;
    float        Range = 1000.0f;
    int32_t      IndexPair[2] = { -1, -1 };
    AmbientColourGroup ColourGroups[4];
    int32_t      Mode = 2;
    int32_t      FinalIndex = -1;
    float        FinalFactor = 1.0f;
    ColorCorrectionLevels ColourCorrection;          // the ambient's own colour correction ("ColorCorrection:")
    float        Factors[4] = { 1.4f, 0.7f, 0.1f, 1.0f };   // the cruise tunnel colour

    // What the ambient file gives beside the lights and the sky.
    uint8_t      Shown = 0;
    uint8_t      Loaded = 0;                        // the slot holds a read file
    int32_t      AdditionalCubemap = -1;            // "TextureAditionalCube:"
    int32_t      ReflectionCubemap = -1;            // "TextureReflect:"
    int32_t      LightSort = 2;
    float        CubePower = 1.0f;
    float        CubeMultiplier = 1.0f;
    float        CubeSaturation = 1.0f;
    CContainer<int32_t> Flares{ 2, 2 };
    CContainer<QEActor> Suns{ 150, 150 };       // the file's "Sun:" blocks (the game's suns), owned; shown and hidden with the ambient
    SkyParticleSettings SkyParticles[AMBIENT_SKY_PARTICLE_RECORDS];
    int32_t      SkyParticleCount = 0;
    CContainer<int32_t> Winds{ 2, 2 };
    AmbientClouds Clouds;
    uint8_t      DofEnabled = 0;
    float        DofNearStrength = 0.0f;
    float        DofFarStrength = 0.0f;
    float        DofDistances[4] = { 0.0f, 10.0f, 20.0f, 100.0f };   // near start, near end, far start, far end
    uint8_t      FogEnabled = 0;
    float        FogDensity = 0.0f;
    float        FogPower = 1.0f;
    qeFloat4     FogColour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    float        FogStartDistance = 0.0f;
    float        FogEndDistance = 1000.0f;
    float        Saturation = 0.0f;                 // colour grading
    qeFloat3     Brightness = qeFloat3(0.0f, 0.0f, 0.0f);
    qeFloat3     Contrast = qeFloat3(0.0f, 0.0f, 0.0f);
    qeFloat4     LevelGamma = qeFloat4(1.0f, 1.0f, 1.0f, 0.0f);
    qeFloat4     LevelInMin = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    qeFloat4     LevelInMax = qeFloat4(1.0f, 1.0f, 1.0f, 0.0f);
    qeFloat4     LevelOutMin = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    qeFloat4     LevelOutMax = qeFloat4(1.0f, 1.0f, 1.0f, 0.0f);
    int32_t      CameraDirtRow = -1;
    float        CameraDirtStrength = 0.0f;
    float        CameraDirtPower = 1.0f;
    uint8_t      AutoCamera = 0;                    // the environment panel's "CHB_AUTOCAM"

    qeAmbient();
    ~qeAmbient();
};

// The defaults the constructor and a reset of an ambient give it.
void ResetAmbientDefaults(qeAmbient* ambient);
// Depth of field off with its neutral distances, fog off with density 0, power 1 and no
// colour (the fog distances stay).
void ResetAmbientDepthOfFieldAndFog(qeAmbient* ambient);
// The suns of an ambient file are the game's world objects, which sit above the ambient:
// the game fills the table at start-up (InstallAmbientSunServices). Unfilled, a "Sun:"
// block is passed over and the ambient has no suns.
struct AmbientSunServices {
    QEActor* (*NewSun)() = nullptr;                                 // a sun not yet read
    void     (*ReadSun)(QEActor* sun, QE_TokenReader& reader) = nullptr;   // joins the root's sun list, then its block is read
    void     (*ReleaseSun)(QEActor* sun) = nullptr;                 // out of the root's sun list (order kept), models released, freed
    void     (*SaveSun)(const QEActor* sun, QE_FileIO* file) = nullptr;   // the ambient writer's "Sun:" block
};
extern AmbientSunServices AmbientSunServicesTable;

// The ambient's suns released and deleted, last first, each taken out of the engine
// root's sun list first; the list is left empty.
void ReleaseAmbientSuns(qeAmbient* ambient);
void ReleaseAmbientFlares(qeAmbient* ambient);    // its flares back to the flare stack
// Reads an ambient file into the ambient. Unknown tokens are skipped; a value that is
// missing or out of range is logged ("Error! LoadAmbientFromFile ...") and leaves the
// default. False when the file cannot be opened (the ambient stays as reset) or ends
// inside a block (logged; what came before the cut is kept).
bool LoadAmbientFromFile(qeAmbient* ambient, const wChar* path);
// Shows or hides the ambient's sky (and marks it shown).
void ShowAmbient(qeAmbient* ambient, bool show, float intensity);
// The same operation under the name the editor's callers use: flares (at the intensity),
// sky and sun lights shown or hidden together.
inline void SetAmbientVisible(qeAmbient* ambient, bool shown, float intensity)
{
    ShowAmbient(ambient, shown, intensity);
}
// The enabled flag; the non-null outputs get the strengths and the four distances.
uint8_t GetAmbientDepthOfField(const qeAmbient* ambient, float* nearStrength, float* farStrength, float distances[4]);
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
    // The transition timer, seconds: 3 when a transition starts, run towards 0 (back towards
    // 3 when reversed); a third of it is the current ambient's weight, the rest the next one's.
    float                 BlendValue = 0.0f;
    uint8_t               Reverse = 0;         // the running transition returns to Current
    uint8_t               Changed = 1;         // set whenever the shown ambient changes
    qeFloat3              MixedLightColour = qeFloat3(1.0f, 1.0f, 1.0f);   // the first light's, blended
    qeFloat4              MixedCruiseTunnelColour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    // The depth of field in force before the running transition (recorded while none runs).
    float                 StartDofNearStrength = 0.0f;
    float                 StartDofFarStrength = 0.0f;
    float                 StartDofDistances[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
    qeAmbient             OwnAmbient;          // stands in while no ambient is current
    void*                 Blended = nullptr;   // the third pointer the teardown clears
    CContainer<MixerSun>  SunsInMixer{ 150, 150 };

    qeAmbientMixer() : Ambients(150, 150) {}
    // Reports ambients and suns the release left, then frees the suns, the mixer's own
    // ambient and the ambient list.
    ~qeAmbientMixer();

    // The ambient already acquired from that path with one more user, or a new one read
    // from it; null (logged) when the path is empty or no such file exists.
    qeAmbient* CreateAmbient(const wChar* path);
    // Makes the ambient the current one, through the transition or at once. A null
    // ambient logs "Error! SetAmbient>>>>> ..." and changes nothing.
    void       SetAmbient(qeAmbient* ambient, bool transition, int errorCode);

    // What the frame reads of the blend between the current and the next ambient: the
    // colour-correction levels of the current ambient, blended towards the next one while
    // a transition runs (w is 1); the neutral levels without a loaded current ambient.
    int32_t  GetLightCount() const;            // the current ambient's lights
    qeFloat4 GetMixedGamma() const;
    qeFloat4 GetMixedLevelInMin() const;
    qeFloat4 GetMixedLevelInMax() const;
    qeFloat4 GetMixedLevelOutMin() const;
    qeFloat4 GetMixedLevelOutMax() const;
};

// A new or loaded game chooses its ambients again: no transition runs and none is current,
// the timer 0, changed set, the start depth of field neutral.
void ResetAmbientMixerForGame(qeAmbientMixer* mixer);

// The per-frame step (main thread): the sky rotations, then the running transition
// advanced by dt seconds (the frame step scaled by the game speed) and blended: the first
// light's colour, the two skies' fade, the depth of field handed to the post effects, the
// cruise tunnel colour; at its end the next ambient is current (or, reversed, the current
// one stays).
void UpdateAmbientMixer(qeAmbientMixer* mixer, float dt);
// 0 at the start of a transition, 1 at its end.
float GetTransitionFraction(const qeAmbientMixer* mixer);
qeFloat3 GetMixedLightColor(const qeAmbientMixer* mixer);
// Copies the ambient's sky orientation into its sky's first assembly and updates it once.
void UpdateAmbientSkyRotation(qeAmbient* ambient);
// The reflection cube map of the ambient being blended in while a transition runs (the
// frame binds it at pixel register 15 beside the current one's); -1 otherwise.
int32_t GetBlendedInEnvironmentTexture(const qeAmbientMixer* mixer);
// A cube capture's one sky: the current ambient's sky (the mixer's own ambient's while none
// is current) shown opaque and a different sky being blended in hidden, so that every face
// shows that one sky; the next UpdateAmbientMixer gives a running transition its fades back.
void ShowOneSkyForCapture(qeAmbientMixer* mixer);
// Hands the ambient's depth of field to the post effects.
void ApplyAmbientDepthOfField(const qeAmbient* ambient);

// The current ambient, or the mixer's own one while none is current.
const qeAmbient*    GetCurrentAmbient(const qeAmbientMixer* mixer);
// Light index of the ambient; null outside its lights or without an ambient.
const AmbientLight* GetAmbientLight(const qeAmbient* ambient, int32_t index);

// One user fewer; the caller destroys the ambient (DestroyAmbient) when the count falls below 1.
void ReleseAmbient(qeAmbientMixer* mixer, qeAmbient* ambient);
// Takes the ambient out of the mixer's list and frees it.
void DestroyAmbient(qeAmbientMixer* mixer, qeAmbient* ambient);

// The sky list. LoadSky makes a new sky from a model file every time (never null; a file
// that cannot be read leaves an empty model, logged), hidden, with one reference.
qeSky* LoadSky(const wChar* skyFileName);
// The current sky; without one, the current ambient's sky; else null.
qeSky* GetCurrentSky();
// Makes a loaded sky the shown one: the old one hidden, the new one shown and updated.
// Null clears the current sky (a game being left) and logs nothing.
void   SetCurrentSky(qeSky* sky);
// One reference fewer; the last one releases the model and deletes the sky.
void   ReleaseSky(qeSky* sky);
// Every sky of the list released and deleted, whatever its references; the ambients that
// drew with them are read again when next acquired.
void   ReleaseAllSkies();
int32_t GetSkyCount();
bool    IsSkyListed(const qeSky* sky);
// The game's release of the sky it drew with: its models released and deleted, or the
// line "Error! ReleaseSky psky->Assembly.ElementNum() <= 0" for a sky without any.
void   ReleaseSkyModels(qeSky* sky);
