#pragma once
// Shock waves: short-lived expanding models drawn with a distortion shader over the scene.
// A wave grows from its start radius to its end radius over its lifetime while its fade
// (1 - t, or a curve of the graph table) drives its strength. Named definitions come from
// "Base\Shockwave.mvds"; scripts start waves by name or with explicit values; the game
// update advances them and the frame render draws them into the three scene targets,
// where the third target carries the screen offset the composite displaces the scene by.

#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

struct ID3D11Buffer;

// The position and delay that stand for none: the definition's own counts.
const float SHOCKWAVE_NO_POSITION = -123.0f;
const float SHOCKWAVE_NO_DELAY = -123.0f;

// Base tables of the holder (column 1 a file, column 2 the name the definitions use).
const int SHOCKWAVE_SHADER_TABLE = 6;
const int SHOCKWAVE_MODEL_TABLE = 21;
const int SHOCKWAVE_TEXTURE_TABLE = 22;
const int SHOCKWAVE_GRAPH_TABLE = 23;

class CShockWave {
public:
    qeFloat3 Position;
    qeFloat3 Scale = qeFloat3(1.0f, 1.0f, 1.0f);   // 2 x radius on each axis
    qeFloat3 Rotation;
    qeFloat4 Colour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);   // alpha: the current fade
    float    Fade = 0.0f;
    float    Age = 0.0f;
    float    DelayTimer = 0.0f;                // from minus the delay up; active from 0
    float    Delay = 0.0f;                     // a definition's "Delay:" in seconds
    int32_t  ModelIndex = 0;
    int32_t  TextureIndex = 0;
    int32_t  ShaderIndex = 0;
    float    StartRadius = 0.0f;
    float    EndRadius = 0.0f;
    float    Distortion = 0.0f;
    float    Refraction = 0.0f;
    float    Lifetime = 0.0f;
    int32_t  GraphIndex = -1;
    float    YScale = 1.0f;
    float    NormalisedTime = 0.0f;
    qeMatrix RotationMatrix;
    qeMatrix TranslationMatrix;
    qeMatrix ScalingMatrix;
    qeMatrix ScaleRotation;
    qeMatrix World;
    wChar    Name[64] = {};

    CShockWave();
};

class CShockWaveHolder {
public:
    CContainer<CShockWave> Part{ 8, 8 };       // active and delayed
    CContainer<CShockWave> FreePart{ 8, 8 };   // finished, kept for reuse
    CContainer<int32_t>    tShockWaveTexture{ 16, 4 };
    CContainer<int32_t>    Shaders{ 4, 4 };
    CContainer<CGraph>     Graphs{ 4, 4 };
    CContainer<uint32_t>   Models{ 4, 4 };    // mesh ids
    int32_t                NoiseTexture = -1;
    ID3D11Buffer*          Constants = nullptr;

    CShockWaveHolder() = default;
    ~CShockWaveHolder();                       // frees what the release left (after logging it)
    CShockWaveHolder(const CShockWaveHolder&) = delete;
    CShockWaveHolder& operator=(const CShockWaveHolder&) = delete;
};

CShockWaveHolder*        GetShockWaveHolder();   // null before InitShockWaves
CContainer<CShockWave>*  GetShockWaveDefinitions();

// Builds the holder: shaders, noise texture, the definition file, textures, models, curves.
void InitShockWaves();
// Reads a definition file into the definition list (appending); false when it cannot be
// opened (the list stays as it was).
bool LoadShockWaveDefinitions(const wChar* path);
// A new wave of the definition named exactly so, or null. delay SHOCKWAVE_NO_DELAY and
// the position (-123, -123, -123) take the definition's.
CShockWave* CreateShockWaveByName(const wChar* name, float delay, const qeFloat3& position);
CShockWave* CreateShockWave(float delay, int32_t modelIndex, int32_t textureIndex, int32_t shaderIndex,
                            const qeFloat3& position, float startRadius, float endRadius, float lifetime,
                            float distortion, const qeFloat3& colour, float refraction, float yScale, int32_t graphIndex);
// Advances every wave by dt (UpdateShockWaves: the frame's time step).
void UpdateShockWavesBy(float dt);
void UpdateShockWaves();
// Draws the running waves into the bound scene targets.
void RenderShockWaves();
void ReleaseShockWaves();
