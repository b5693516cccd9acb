#pragma once
// Materials: how a mesh subset is drawn (shader, textures in shader slots, rasterizer,
// blend and depth modes and the parameters the shaders read). All materials live in one
// table and are addressed by their index. They are made only by reading the ".mtr" text
// syntax: a whole file that holds one material (CreateMaterial), or one "Material:" block
// of a file that another reader has open (CreateMaterialFromTag: mesh material files and
// the material blocks embedded in text meshes).
//
// Encoding: a stand-alone ".mtr" file is 8-bit text; a text mesh is UTF-16 and carries
// the same blocks. The block reader never looks at bytes: it reads tokens through the
// caller's QE_TokenReader, which decodes whatever the open file holds. A ".mtr" that
// begins with a UTF-16 byte-order mark is opened as UTF-16, so either form reads alike.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

class QE_FileIO;
class QE_TokenReader;
class QE_Mesh;
struct CBMaterialPBR;

const uint32_t MATERIAL_NONE            = 0xFFFFFFFFu;   // no material (a failed read)
const int      MATERIAL_NAME_CAPACITY   = 64;
const int      MATERIAL_TOKEN_CAPACITY  = 256;          // names and file tokens: 255 characters
const int32_t  MATERIAL_CHUNK_SIZE      = 256;          // records per storage chunk
const int32_t  MATERIAL_CHUNK_COUNT     = 1024;         // at most 262144 materials
const int32_t  BORROWED_TEXTURE_ID      = 200000;       // ids from here on are not owned by the material

// Texture type codes of a material texture entry.
enum MaterialTextureType : int32_t {
    MTT_FromFile         = 0,
    MTT_AmbientCube      = 1,
    MTT_ReflectionCube   = 2,
    MTT_LightCube        = 4,
    MTT_ShadowMap        = 5,
    MTT_Refraction       = 6,
    MTT_Glow             = 8,
    MTT_Depth            = 9,
    MTT_SSAO             = 10,
    MTT_VolumeShadows    = 11,
    MTT_ObjectInfo       = 12,
    MTT_NormalDepth      = 13,
    MTT_RandomVector     = 14,
    MTT_CubeMapFromFiles = 40,
    MTT_VolumeTexture    = 41,
};

class CMaterialTexture {
public:
    int32_t              TextureId;            // slot, render target (100000 + n), volume index (type 41) or borrowed (>= 200000)
    float                UVCropp[4];           // (0, 1, 0, 1)
    float                Tile[2];              // (1, 1)
    CContainer<int32_t>  Frames;               // texture ids of an animated texture; capacity 1, step 4
    float                FrameDuration;        // seconds per frame
    float                FrameTime;            // time into the current cycle
    int32_t              Slot;                 // shader texture slot; -1 until the block ends
    int32_t              Type;                 // MaterialTextureType; -1 until the block ends

    CMaterialTexture();
};

class CMaterial {
public:
    int32_t  ShaderVertexType;
    float    DiffuseColor[4];
    float    SpecularColor[4];
    float    DiffuseFresnelColor[4];
    float    AlphaTestTreshold;
    float    DiffuseFresnelMult;
    float    Speclevel;
    float    SIGlowMult;
    float    AmbientMultiplier;
    float    AmbientBias;
    float    SIMapMult;
    float    SILevel;
    float    LMMultiplier;
    float    LMBrightness;
    float    FresnelPower;
    float    FresnelBias;
    float    FresnelMult;
    float    HalfLambertPower;
    int32_t  RasterizerMode;
    int32_t  BlendMode;
    int32_t  DepthMode;
    uint8_t  ShadowCast;
    uint8_t  ShadowAccept;
    uint8_t  SSAOCast;
    int32_t  ExtraTexture;
    float    MinTessDistance;
    float    MaxTessDistance;
    float    DisplacementStrength;
    float    DisplacementOffset;
    float    MaxTessFactor;
    float    Param6;
    float    Param7;
    int32_t  TessSampleTextureMode;
    float    pbrGlossMapOffset;
    float    pbrGlossMapPower;
    float    pbrGlossiness;
    float    pbrDiffuseReflect;
    float    pbrSpecularLevel;                 // kept in 0..1
    float    pbrNormalScale;
    float    AutomaticAO;
    float    TextureAO;
    float    Tile2[2];
    float    ExtraParam1;
    wChar    Name[MATERIAL_NAME_CAPACITY];
    uint8_t  BlendShape;                       // the skinned shader is the blend-shape shader
    float    SwingingX[4];
    float    SwingingY[4];
    float    SwingingZ[4];
    float    MetalicParam[4];
    float    RoughnessParam[4];
    float    AmbientCubeParam[4];
    float    AmbientWeight;                    // share of a blended ambient (sky and weather meshes); 1 alone
    uint8_t  InUse;
    int32_t  Shader;                           // shader number, -1 none
    int32_t  ShaderInstanced;                  // instanced shader number, -1 none
    CContainer<CMaterialTexture> Textures;     // owned entries; capacity 4, step 2

    CMaterial();
};

// The one material table. Records live in fixed chunks that never move, so GetMaterial
// may run on any thread while a loader thread appends.
class CMaterialList {
public:
    CMaterialList();
    ~CMaterialList();                          // logs the animated-texture list and frees every record
    CMaterialList(const CMaterialList&) = delete;
    CMaterialList& operator=(const CMaterialList&) = delete;

    CMaterial* Chunks[MATERIAL_CHUNK_COUNT];   // MATERIAL_CHUNK_SIZE records each, made on demand
    volatile int32_t Count;                    // records made; written under the render lock
    CContainer<CMaterialTexture> AnimatedTextures;   // borrowed entries; capacity 32, step 16
    EngineMutex Lock;                          // held by the text mesh reader around each embedded block
};

CMaterialList* GetMaterialList();              // the engine root's list, made with the root

uint32_t   AllocateMaterial();
CMaterial* GetMaterial(uint32_t index);        // null for an index that was never allocated
void       ResetMaterial(CMaterial* material);
uint32_t   CreateMaterial(const wChar* path);  // MATERIAL_NONE when the file cannot be opened
uint32_t   CreateMaterialFromTag(QE_TokenReader* reader, const wChar* folder);
uint32_t   CreateMaterialFromTag(QE_FileIO* file, const wChar* folder);
void       ReleaseMaterial(uint32_t index);
int32_t    GetMaterialCount();

void UpdateAnimatedTextures();
void AddAnimatedTexture(CMaterialTexture* entry);
void RemoveAnimatedTexture(CMaterialTexture* entry);
void ClearAnimatedTextures();

int32_t      GetMaterialTextureType(const wChar* name);   // -1 for null or unknown names
const wChar* GetMaterialTextureTypeName(int32_t code);    // "None" for codes without a name

// The named volume list of the texture list: an entry's index by its name (-1 when none)
// and an entry's name by its index (null when none).
int32_t      FindNamedVolumeTexture(const wChar* name);
const wChar* GetNamedVolumeTextureName(int32_t index);

// The legacy "Rasterizer:" value into RasterizerMode and BlendMode; false leaves both.
bool ApplyLegacyRasterizer(int32_t value, int32_t* rasterizerMode, int32_t* blendMode);

// The PBR constants of a material: offsets 4 to 24 and 32 to 48 from the material.
void FillMaterialPBR(const CMaterial* material, CBMaterialPBR* constants);
