#pragma once
// 3-D billboards: short-lived parts that scripts spawn, a model shape with a texture of
// base table 16, a colour whose alpha follows one of five fade laws and a size growing
// from a start to an end value over the part's duration. Finished parts wait in a free
// list to be reused. The holder keeps the shaders, textures, models and curves the parts
// are made with.

#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_ReferencedObject.h"
#include "QE_Types.h"

#include <cstdint>

struct ID3D11Buffer;

const int32_t BILLBOARD_TEXTURE_TABLE = 16;
const int32_t BILLBOARD_MODEL_COUNT   = 5;     // Plane, Sphere, HalfSphere, TwoHalfSphere, Billboard
const int32_t BILLBOARD_KEY_CAPACITY  = 32;
const int32_t BILLBOARD_CONSTANTS_SIZE = 256;

struct BillboardTexture {
    int32_t Texture = -1;
    wChar   KeyName[BILLBOARD_KEY_CAPACITY] = {};
};

struct C3dBillboardPart {
    qeFloat3 Position;
    qeFloat3 Size;                             // current size
    qeFloat3 Extra;                            // the script's further float3
    qeFloat4 Colour;                           // base colour with its alpha times the fade
    qeFloat4 BaseColour;
    float    Age = 0.0f;
    float    Delay = 0.0f;                     // minus the delay at first; runs from 0 on
    int32_t  Model = 4;
    int32_t  Texture = 0;
    float    Fade = 0.0f;
    qeFloat3 StartSize;
    qeFloat3 EndSize;
    float    ValueA = 0.0f;
    float    ValueB = 0.0f;
    float    Duration = 0.0f;
    int32_t  FadeLaw = 4;
    uint8_t  Flip = 0;
    float    Angle = 0.0f;
    qeFloat3 Drift;
    qeFloat3 VectorA;
    qeFloat3 VectorB;
    CReferencePointerValid Owner;
};

class C3dBillboardHolder {
public:
    CContainer<C3dBillboardPart> Part{ 150, 150 };
    CContainer<C3dBillboardPart> FreePart{ 150, 150 };
    qeMatrix      Matrices[4];
    ID3D11Buffer* Constants = nullptr;
    int32_t       ShockWaveShader = -1;
    int32_t       BillboardShader = -1;
    int32_t       NoiseTexture = -1;
    CContainer<BillboardTexture> tShockWaveTexture{ 150, 150 };
    CGraph        Curves[4];                   // Shockwave0, Shockwave1, Billboard2, unused
    int32_t       Models[BILLBOARD_MODEL_COUNT] = { -1, -1, -1, -1, -1 };

    C3dBillboardHolder();
};

C3dBillboardHolder* GetBillboardHolder();     // null before InitBillboardSystem
// The drift every new part copies (it stays at zero in the game).
qeFloat3&           BillboardDrift();

int32_t InitBillboardSystem();
C3dBillboardPart* Create3dBillboard(float delay, int32_t model, int32_t texture, const qeFloat3& position, const qeFloat3& startSize,
                                    const qeFloat3& endSize, float duration, float valueA, const qeFloat4& colour, float valueB,
                                    const qeFloat3& extra, bool randomFlip, int32_t fadeLaw, const qeFloat3& vectorA,
                                    const qeFloat3& vectorB, CReferencedObject* owner);
// The fade value of a law at t (0..1 of the duration), clamped to 0..1.
float BillboardFade(int32_t law, float t);
void  UpdateBillboards(float dt);
void  ReleaseBillboardSystem();

// The "3dbillboard" statement's operands, in its order; parent (or null) is the object it follows.
void CreateBillboard3D(const qeFloat3& position, int32_t model, int32_t texture, const qeFloat3& startSize, const qeFloat3& endSize,
                       const qeFloat3& timing, const qeFloat4& colour, const qeFloat3& extra, const qeFloat3& vectorA, bool randomFlip,
                       int32_t fadeLaw, const qeFloat3& vectorB, const qeFloat3& vectorC, void* parent);
