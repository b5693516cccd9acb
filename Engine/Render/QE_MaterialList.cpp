// The material table, the ".mtr" readers and the animated textures (see QE_MaterialList.h).

#include "QE_MaterialList.h"
#include "QE_StandIn.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_RenderHelpers.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// Compared with the shader token by wcscmp in ReadShader, so only this exact spelling, case and
// backslashes included, marks a material as a blend-shape one.
const wChar* const BLEND_SHAPE_SHADER = L"data\\shaders\\pbr\\qdl_pbr_shader_skinn_blendshapes.fx";

void Set4(float* to, float a, float b, float c, float d)
{
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

}   // namespace

// Slot and Type start at -1, meaning not given; ReadTextureBlock replaces both after its block.
// FrameDuration is in the unit of QEngine->FrameDelta, which UpdateAnimatedTextures adds to
// FrameTime.
CMaterialTexture::CMaterialTexture()
    : TextureId(0), Frames(1, 4), FrameDuration(0.2f), FrameTime(0.0f), Slot(-1), Type(-1)
{
    Set4(UVCropp, 0, 1, 0, 1);
    Tile[0] = Tile[1] = 1.0f;
}

CMaterial::CMaterial() : Textures(4, 2)
{
    ResetMaterial(this);
}

CMaterialList::CMaterialList() : Count(0), AnimatedTextures(32, 16)
{
    // A null chunk is the sign that it has not been made yet: AllocateMaterial creates it on first
    // need and GetMaterial answers null for it.
    memset(Chunks, 0, sizeof(Chunks));
}

CMaterialList::~CMaterialList()
{
    LogMessage(L"CMaterialList::AnimatedTextures %d %d", (int)AnimatedTextures.ElementNum(),
               (int)AnimatedTextures.Capacity);
    // The list only borrows its entries, which belong to the Textures of the materials, so it
    // forgets them before the chunks that hold those materials are deleted.
    AnimatedTextures.ClearPointers();
    for (int32_t c = 0; c < MATERIAL_CHUNK_COUNT; c++) {
        delete[] Chunks[c];
        Chunks[c] = nullptr;
    }
    DestroyEngineMutex(Lock);
}

CMaterialList* GetMaterialList()
{
    // Null until the engine and its list exist; the functions here that go through this accessor
    // test for that before they touch the table.
    return QEngine ? QEngine->MaterialList : nullptr;
}

// Released records are counted too, so this is the bound for valid indices and not the number of
// materials in use.
int32_t GetMaterialCount()
{
    CMaterialList* list = GetMaterialList();
    return list ? list->Count : 0;
}

// Finds the record by chunk and place: index MATERIAL_CHUNK_SIZE + 3 is record 3 of chunk 1. A
// negative number cast to the unsigned parameter fails the range check and gives null. InUse is
// not looked at, so a released record is still returned, and no lock is taken.
CMaterial* GetMaterial(uint32_t index)
{
    CMaterialList* list = GetMaterialList();
    if (!list || index >= (uint32_t)list->Count) {
        return nullptr;
    }
    CMaterial* chunk = list->Chunks[index / MATERIAL_CHUNK_SIZE];
    return chunk ? &chunk[index % MATERIAL_CHUNK_SIZE] : nullptr;
}

// Sets the values of a record that no file has described yet. The Textures container is not
// touched and the shader ids are overwritten without being released, so a material in use has to
// go through ReleaseMaterial first. The readers change some of these defaults afterwards in
// PrepareForReading.
void ResetMaterial(CMaterial* m)
{
    m->ShaderVertexType = -1;
    m->AmbientWeight = 1.0f;
    Set4(m->DiffuseColor, 1, 1, 1, 1);
    Set4(m->SpecularColor, 1, 1, 1, 1);
    Set4(m->DiffuseFresnelColor, 1, 1, 1, 1);
    m->AlphaTestTreshold = 0.2f;
    m->DiffuseFresnelMult = 0;
    m->Speclevel = 0;
    m->SIGlowMult = 1.0f;
    m->AmbientMultiplier = 0;
    m->AmbientBias = 0;
    m->SIMapMult = 1.0f;
    m->SILevel = 0;
    m->LMMultiplier = 0;
    m->LMBrightness = 0;
    m->FresnelPower = 0;
    m->FresnelBias = 0;
    m->FresnelMult = 1.0f;
    m->HalfLambertPower = 0;
    m->RasterizerMode = 0;
    m->BlendMode = 0;
    m->DepthMode = 0;
    m->ShadowCast = 0;
    m->ShadowAccept = 0;
    m->SSAOCast = 1;
    m->ExtraTexture = -1;
    m->MinTessDistance = 20.0f;
    m->MaxTessDistance = 200.0f;
    m->DisplacementStrength = 0;
    m->DisplacementOffset = 0.5f;
    m->MaxTessFactor = 0;
    m->Param6 = 0;
    m->Param7 = 0;
    m->TessSampleTextureMode = 0;
    m->pbrGlossMapOffset = 0;
    m->pbrGlossMapPower = 1.0f;
    m->pbrGlossiness = 1.0f;
    m->pbrDiffuseReflect = 1.0f;
    m->pbrSpecularLevel = 1.0f;
    m->pbrNormalScale = 1.0f;
    m->AutomaticAO = 1.0f;
    m->TextureAO = 1.0f;
    m->Tile2[0] = m->Tile2[1] = 1.0f;
    m->ExtraParam1 = 1.0f;
    m->Name[0] = 0;
    m->BlendShape = 0;
    Set4(m->SwingingX, 0, 0, 0, 0);
    Set4(m->SwingingY, 0, 0, 0, 0);
    Set4(m->SwingingZ, 0, 0, 0, 0);
    Set4(m->MetalicParam, 0, 1, 1, 0);
    Set4(m->RoughnessParam, 0, 1, 1, 0);
    Set4(m->AmbientCubeParam, 1, 1, 0, 1);
    m->InUse = 0;
    m->Shader = -1;
    m->ShaderInstanced = -1;
}

/*
================
AllocateMaterial

A free record is reused; otherwise a record is appended. Records sit in chunks that are
never moved or freed while the program runs, so a reader on another thread that holds
an index keeps a valid record while the table grows.
================
*/
uint32_t AllocateMaterial()
{
    CMaterialList* list = GetMaterialList();
    if (!list) {
        LogMessage(L"Error! AllocateMaterial: no material list");
        return MATERIAL_NONE;
    }
    // The lock covers the search and the claim together; otherwise two loader threads could both
    // find the same free record and fill it at once.
    RENDER_LOCK();
    for (int32_t i = 0; i < list->Count; i++) {
        CMaterial* m = GetMaterial((uint32_t)i);
        // The lowest free index wins, so an index kept after ReleaseMaterial may soon name a
        // different material.
        if (m && !m->InUse) {
            ResetMaterial(m);
            m->InUse = 1;
            RENDER_UNLOCK();
            return (uint32_t)i;
        }
    }
    const int32_t index = list->Count;
    const int32_t chunk = index / MATERIAL_CHUNK_SIZE;
    if (chunk >= MATERIAL_CHUNK_COUNT) {
        RENDER_UNLOCK();
        LogMessage(L"Error! AllocateMaterial: the table is full (%d)", index);
        return MATERIAL_NONE;
    }
    // Chunks are made one at a time as Count first reaches them. The pointer array has a fixed
    // size, which is why growing the table never moves a record.
    if (!list->Chunks[chunk]) {
        list->Chunks[chunk] = new CMaterial[MATERIAL_CHUNK_SIZE];
    }
    CMaterial* m = &list->Chunks[chunk][index % MATERIAL_CHUNK_SIZE];
    ResetMaterial(m);
    m->InUse = 1;
    // Count goes up last because GetMaterial reads it without the lock: raised earlier, it would
    // offer an index whose chunk or record is not ready.
    list->Count = index + 1;
    RENDER_UNLOCK();
    return (uint32_t)index;
}

// Type names ----------------------------------------------------------------------------

// Stand-ins: the texture list keeps no named volume textures yet (the volume renderer that
// fills it comes with the render effects), so no volume name is found.
int32_t FindNamedVolumeTexture(const wChar* name)
{
    PENDING("FindNamedVolumeTexture");
    (void)name;
    // ReadTextureBlock stores this -1 as the entry's TextureId and returns without an error line.
    return -1;
}

const wChar* GetNamedVolumeTextureName(int32_t index)
{
    PENDING("GetNamedVolumeTextureName");
    (void)index;
    return nullptr;
}

namespace {

// Two flags are needed because the mapping is not the same both ways. LightCube has a name for its
// code but is not accepted from a material, and VolumeTexture is accepted but its code is reported
// as "None".
struct TypeName {
    int32_t      Code;
    const wChar* Name;
    bool         NameToCode;
    bool         CodeToName;
};

const TypeName TYPE_NAMES[] = {
    { MTT_FromFile,         L"FromFile",         true,  true  },
    { MTT_AmbientCube,      L"AmbientCube",      true,  true  },
    { MTT_ReflectionCube,   L"ReflectionCube",   true,  true  },
    { MTT_LightCube,        L"LightCube",        false, true  },
    { MTT_ShadowMap,        L"ShadowMap",        true,  true  },
    { MTT_Refraction,       L"Refraction",       true,  true  },
    { MTT_Glow,             L"Glow",             true,  true  },
    { MTT_Depth,            L"Depth",            true,  true  },
    { MTT_SSAO,             L"SSAO",             true,  true  },
    { MTT_VolumeShadows,    L"VolumeShadows",    true,  true  },
    { MTT_ObjectInfo,       L"ObjectInfo",       true,  true  },
    { MTT_NormalDepth,      L"NormalDepth",      true,  true  },
    { MTT_RandomVector,     L"RandomVector",     true,  true  },
    { MTT_CubeMapFromFiles, L"CubeMapFromFiles", true,  true  },
    { MTT_VolumeTexture,    L"VolumeTexture",    true,  false },
};

}   // namespace

// The comparison is exact, case included. A null, unknown or one-way name gives -1, which
// ReadTextureBlock reports and then treats as MTT_FromFile.
int32_t GetMaterialTextureType(const wChar* name)
{
    if (!name) {
        return -1;
    }
    for (const TypeName& row : TYPE_NAMES) {
        if (row.NameToCode && wcscmp(row.Name, name) == 0) {
            return row.Code;
        }
    }
    return -1;
}

// Does not return null: a code without a usable row gives "None", a word GetMaterialTextureType
// does not accept back.
const wChar* GetMaterialTextureTypeName(int32_t code)
{
    for (const TypeName& row : TYPE_NAMES) {
        if (row.CodeToName && row.Code == code) {
            return row.Name;
        }
    }
    return L"None";
}

// Splits the old combined number into a rasterizer mode and a blend mode: 7 gives rasterizer 1 and
// blend 2, 9 gives 3 and 2. The last value does not follow the grouping of those before it: 13
// gives 3 and 1. Outside 0 to 13 both outputs keep what they had.
bool ApplyLegacyRasterizer(int32_t value, int32_t* rasterizerMode, int32_t* blendMode)
{
    static const int8_t RASTERIZER[14] = { 0, 1, 2, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3 };
    static const int8_t BLEND[14]      = { 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 1 };
    if (value < 0 || value > 13) {
        return false;
    }
    *rasterizerMode = RASTERIZER[value];
    *blendMode = BLEND[value];
    return true;
}

// Copies only the fields named here; whatever else the block holds is left as the caller set it.
void FillMaterialPBR(const CMaterial* m, CBMaterialPBR* c)
{
    c->pbrSpecularLevel = m->pbrSpecularLevel;
    c->pbrGlossiness = m->pbrGlossiness;
    c->pbrGlossMapPower = m->pbrGlossMapPower;
    c->pbrGlossMapOffset = m->pbrGlossMapOffset;
    c->pbrDiffuseReflect = m->pbrDiffuseReflect;
    c->pbrNormalScale = m->pbrNormalScale;
    c->AlphaTestTreshold = m->AlphaTestTreshold;
    c->LMMultiplier = m->LMMultiplier;
    c->LMBrightness = m->LMBrightness;
    c->AutomaticAO = m->AutomaticAO;
    c->TextureAO = m->TextureAO;
}

// Reading ---------------------------------------------------------------------------------

namespace {

// Which of the two readers runs: the stand-alone file reader knows fewer block kinds and
// loads animation frames synchronously.
enum class MaterialSource { File, Tag };

// One file or name token into a buffer of MATERIAL_TOKEN_CAPACITY; a longer token is
// refused with an error line and cut, never written past the buffer.
bool ReadNameToken(QE_TokenReader* reader, wChar* destination, int capacity)
{
    if (!reader->Next()) {
        destination[0] = 0;
        return false;
    }
    const wChar* token = reader->Token();
    size_t length = wcslen(token);
    // One place is kept for the terminating zero. With a capacity of 8 the eight letters of
    // "Textures" are already too long and become "Texture".
    if (length >= (size_t)capacity) {
        LogMessage(L"Error! material token longer than %d characters cut in <%s>", capacity - 1, reader->Path());
        length = (size_t)capacity - 1;
    }
    memcpy(destination, token, length * sizeof(wChar));
    destination[length] = 0;
    return true;
}

// ScanBool: from a plain file non-zero is true, from a package stream only values above 0.
void ReadFlag(QE_TokenReader* reader, uint8_t* value)
{
    int32_t number = 0;
    // A token that is not a number leaves the flag at its earlier value. For -1 the result depends
    // on the source: true from a plain file, false from a package.
    if (reader->ReadInt(&number)) {
        const bool packaged = reader->File() && reader->File()->IsPackaged();
        *value = packaged ? (number > 0 ? 1 : 0) : (number != 0 ? 1 : 0);
    }
}

// Not a clamp to the nearest bound: a mode outside 0 to 9 falls back to 0, so 12 becomes 0 and not
// 9.
void ClampMode(int32_t* mode)
{
    if (*mode < 0 || *mode > 9) {
        *mode = 0;
    }
}

// An unknown name is not reported but falls through to 4, the same vertex type ReadShader uses for
// instanced shaders.
int32_t ShaderVertexTypeOfName(const wChar* name)
{
    if (wcscmp(name, L"XYZUV") == 0) {
        return 1;
    }
    if (wcscmp(name, L"XYZNTUVUV") == 0) {
        return 9;
    }
    if (wcscmp(name, L"XYZNTUVSKINN") == 0) {
        return 7;
    }
    return 4;
}


// Keys whose numbers go straight into the record, with the type and the count of values for each;
// the colon is part of the key. Keyword tries this table first, so a key listed here never reaches
// a branch of its own. Values that need a check or a conversion, such as BlendMode: or
// pbrSpecularLevel:, are therefore handled there, while DepthMode: is stored as read.
const QE_Field MATERIAL_FIELDS[] = {
    QE_FIELD(L"DiffuseColor:",         Float, CMaterial, DiffuseColor, 4),
    QE_FIELD(L"SpecularColor:",        Float, CMaterial, SpecularColor, 4),
    QE_FIELD(L"DiffuseFresnelColor:",  Float, CMaterial, DiffuseFresnelColor, 4),
    QE_FIELD(L"Speclevel:",            Float, CMaterial, Speclevel, 1),
    QE_FIELD(L"SIGlowMult:",           Float, CMaterial, SIGlowMult, 1),
    QE_FIELD(L"AlphaTestTreshold:",    Float, CMaterial, AlphaTestTreshold, 1),
    QE_FIELD(L"DiffuseFresnelMult:",   Float, CMaterial, DiffuseFresnelMult, 1),
    QE_FIELD(L"AmbientMultiplier:",    Float, CMaterial, AmbientMultiplier, 1),
    QE_FIELD(L"AmbientBias:",          Float, CMaterial, AmbientBias, 1),
    QE_FIELD(L"SIMapMult:",            Float, CMaterial, SIMapMult, 1),
    QE_FIELD(L"SILevel:",              Float, CMaterial, SILevel, 1),
    QE_FIELD(L"LMMultiplier:",         Float, CMaterial, LMMultiplier, 1),
    QE_FIELD(L"LMBrightness:",         Float, CMaterial, LMBrightness, 1),
    QE_FIELD(L"ExtraParam1:",          Float, CMaterial, ExtraParam1, 1),
    QE_FIELD(L"FresnelPower:",         Float, CMaterial, FresnelPower, 1),
    QE_FIELD(L"FresnelBias:",          Float, CMaterial, FresnelBias, 1),
    QE_FIELD(L"FresnelMult:",          Float, CMaterial, FresnelMult, 1),
    QE_FIELD(L"HalfLambertPower:",     Float, CMaterial, HalfLambertPower, 1),
    QE_FIELD(L"MinTessDistance:",      Float, CMaterial, MinTessDistance, 1),
    QE_FIELD(L"MaxTessDistance:",      Float, CMaterial, MaxTessDistance, 1),
    QE_FIELD(L"DisplacementStrength:", Float, CMaterial, DisplacementStrength, 1),
    QE_FIELD(L"DisplacementOffset:",   Float, CMaterial, DisplacementOffset, 1),
    QE_FIELD(L"MaxTessFactor:",        Float, CMaterial, MaxTessFactor, 1),
    QE_FIELD(L"Param6:",               Float, CMaterial, Param6, 1),
    QE_FIELD(L"Param7:",               Float, CMaterial, Param7, 1),
    QE_FIELD(L"pbrNormalScale:",       Float, CMaterial, pbrNormalScale, 1),
    QE_FIELD(L"pbrGlossiness:",        Float, CMaterial, pbrGlossiness, 1),
    QE_FIELD(L"pbrGlossMapPower:",     Float, CMaterial, pbrGlossMapPower, 1),
    QE_FIELD(L"pbrGlossMapOffset:",    Float, CMaterial, pbrGlossMapOffset, 1),
    QE_FIELD(L"pbrDiffuseReflect:",    Float, CMaterial, pbrDiffuseReflect, 1),
    QE_FIELD(L"AutomaticAO:",          Float, CMaterial, AutomaticAO, 1),
    QE_FIELD(L"TextureAO:",            Float, CMaterial, TextureAO, 1),
    QE_FIELD(L"Tile2:",                Float, CMaterial, Tile2, 2),
    QE_FIELD(L"ExtraTexture:",         Int32, CMaterial, ExtraTexture, 1),
    QE_FIELD(L"TessSampleTextureMode:", Int32, CMaterial, TessSampleTextureMode, 1),
    QE_FIELD(L"DepthMode:",            Int32, CMaterial, DepthMode, 1),
    QE_FIELD(L"SwingingX:",            Float, CMaterial, SwingingX, 4),
    QE_FIELD(L"SwingingY:",            Float, CMaterial, SwingingY, 4),
    QE_FIELD(L"SwingingZ:",            Float, CMaterial, SwingingZ, 4),
    QE_FIELD(L"MetalicParam:",         Float, CMaterial, MetalicParam, 4),
    QE_FIELD(L"RoughnessParam:",       Float, CMaterial, RoughnessParam, 4),
    QE_FIELD(L"AmbientCubeParam:",     Float, CMaterial, AmbientCubeParam, 4),
};

// Fills one material from a token reader shared with the caller. It keeps plain pointers to the
// reader, the material and the folder string, so all three have to outlive it. Source decides
// which block kinds are known, how animation frames are loaded and which shader facts are
// recorded.
class MaterialReader {
public:
    MaterialReader(QE_TokenReader* reader, CMaterial* material, const wChar* folder, MaterialSource source)
        : In(reader), M(material), Folder(folder ? folder : L""), Source(source)
    {
    }

    // Acts on the current token when it is a material keyword; false otherwise.
    bool Keyword();

private:
    void ReadShader(bool instanced);
    void ReadTextureBlock();
    void ReadCubeBlock();
    void ReadRenderTargetBlock();
    void ReadPanelTextureBlock();
    CMaterialTexture* NewEntry();
    int32_t LoadFrame(const wChar* name);

    QE_TokenReader* In;
    CMaterial*      M;
    const wChar*    Folder;
    MaterialSource  Source;
};

// Looks at one token and consumes the values that belong to it. Both callers ignore a false
// result, so an unknown key and its values are passed over one word at a time: for "Foo: 3" first
// "Foo:" and then "3" match nothing.
bool MaterialReader::Keyword()
{
    if (In->ReadField(MATERIAL_FIELDS, M)) {
        return true;
    }
    if (In->Is(L"Name:")) {
        ReadNameToken(In, M->Name, MATERIAL_NAME_CAPACITY);
    } else if (In->Is(L"Shader:")) {
        ReadShader(false);
    } else if (In->Is(L"ShaderInst:")) {
        ReadShader(true);
    } else if (In->Is(L"Rasterizer:")) {
        int32_t value = 0;
        if (In->ReadInt(&value)) {
            // A number outside the table leaves both modes as they were, so an earlier
            // RasterizerMode: or BlendMode: stays in force.
            ApplyLegacyRasterizer(value, &M->RasterizerMode, &M->BlendMode);
            ClampMode(&M->RasterizerMode);
            ClampMode(&M->BlendMode);
        }
    } else if (In->Is(L"RasterizerMode:")) {
        In->ReadInt(&M->RasterizerMode);
        ClampMode(&M->RasterizerMode);
    } else if (In->Is(L"BlendMode:")) {
        In->ReadInt(&M->BlendMode);
        ClampMode(&M->BlendMode);
    } else if (In->Is(L"pbrSpecularLevel:")) {
        In->ReadFloat(&M->pbrSpecularLevel);
        // Held to the range 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
        M->pbrSpecularLevel = M->pbrSpecularLevel < 0 ? 0 : M->pbrSpecularLevel > 1 ? 1 : M->pbrSpecularLevel;
    } else if (In->Is(L"ShadowCast:")) {
        ReadFlag(In, &M->ShadowCast);
    } else if (In->Is(L"ShadowAccept:")) {
        ReadFlag(In, &M->ShadowAccept);
    } else if (In->Is(L"SSAOCast:")) {
        ReadFlag(In, &M->SSAOCast);
    } else if (In->Is(L"Texture:")) {
        ReadTextureBlock();
    } else if (Source == MaterialSource::Tag && In->Is(L"TextureCube:")) {
        ReadCubeBlock();
    } else if (Source == MaterialSource::Tag && In->Is(L"RenderTargetTexture:")) {
        ReadRenderTargetBlock();
    } else if (Source == MaterialSource::Tag && In->Is(L"UITexture:")) {
        ReadPanelTextureBlock();
    } else if (Source == MaterialSource::Tag && In->Is(L"BillboardTexture:")) {
        int32_t ignored = 0;
        // The number is read and dropped so that the next token is again a key.
        In->ReadInt(&ignored);
        LogMessage(L"Error! BillboardTexture!");
    } else {
        return false;
    }
    return true;
}

// Expects two tokens, the vertex type name and then the shader file. When the input ends before
// both are read, the material keeps the shader ids it had.
void MaterialReader::ReadShader(bool instanced)
{
    wChar typeName[MATERIAL_TOKEN_CAPACITY];
    if (!ReadNameToken(In, typeName, MATERIAL_TOKEN_CAPACITY)) {
        return;
    }
    if (instanced && wcscmp(typeName, L"XYZNTUV") != 0) {
        return;                                // the file token that follows is skipped as a stray word
    }
    wChar file[MATERIAL_TOKEN_CAPACITY];
    if (!ReadNameToken(In, file, MATERIAL_TOKEN_CAPACITY)) {
        return;
    }
    if (instanced) {
        // Only XYZNTUV gets this far, so the vertex type is fixed at 4.
        M->ShaderInstanced = CreateShaderFromFile(file, 4, 1, GetGlobalShaderMacros());
        return;
    }
    const int32_t vertexType = ShaderVertexTypeOfName(typeName);
    M->Shader = CreateShaderFromFile(file, vertexType, 0, GetGlobalShaderMacros());
    // Materials read from a stand-alone file keep ShaderVertexType at -1 and BlendShape at 0, the
    // values from ResetMaterial.
    if (Source == MaterialSource::Tag) {
        if (M->Shader >= 0) {
            // The type is taken from the shader's own entry and not from the name in the text, so
            // the material records what the shader list holds.
            if (ShaderEntry* entry = GetShader(M->Shader)) {
                M->ShaderVertexType = entry->VertexType;
            }
        }
        if (vertexType == 7 && wcscmp(file, BLEND_SHAPE_SHADER) == 0) {
            M->BlendShape = 1;
        }
    }
}

// The entry joins the material before its block is read, so a block that breaks off early still
// leaves it where ReleaseMaterial finds it. The callers take its place in the container,
// ElementNum() - 1, as the default slot.
CMaterialTexture* MaterialReader::NewEntry()
{
    return M->Textures.Add(new CMaterialTexture());
}

// Frame names reach the loader as written; ReadTextureBlock applies the folder only to the name of
// a still texture.
int32_t MaterialReader::LoadFrame(const wChar* name)
{
    return Source == MaterialSource::File ? LoadTexture(name, TS_TEXTURE2D, 0) : LoadTextureAsync(name, TS_TEXTURE2D);
}

// Keys may come in any order because a still texture is loaded only after the block, when its type
// is known. Frames are the exception: AddFrame: loads at once, so Name: has to come before the
// first of them.
void MaterialReader::ReadTextureBlock()
{
    CMaterialTexture* entry = NewEntry();
    const int32_t position = (int32_t)M->Textures.ElementNum() - 1;
    // ResolvePathInFolder writes its result back into this buffer, so it is sized for a whole path
    // and not just for the token.
    wChar name[FILEIO_OVERRIDE_CAPACITY] = { 0 };
    int32_t slot = -1;
    int32_t type = -1;
    bool framed = false;
    In->EnterBlock();
    while (In->NextInBlock()) {
        if (In->Is(L"Name:")) {
            ReadNameToken(In, name, MATERIAL_TOKEN_CAPACITY);
            if (wcscmp(name, L"Slot:") == 0) {
                // A name left out: the block is damaged; show what follows it.
                LogMessage(L"Error!!!");
                for (int i = 0; i < 8 && In->Next(); i++) {
                    LogMessage(L"Error!!! <%s>", In->Token());
                }
                // Emptied so that the word "Slot:" is not looked up as a texture path.
                name[0] = 0;
            }
        } else if (In->Is(L"AddFrame:")) {
            wChar frame[MATERIAL_TOKEN_CAPACITY];
            if (!ReadNameToken(In, frame, MATERIAL_TOKEN_CAPACITY)) {
                break;
            }
            // The first AddFrame: also turns the texture from Name: into frame 0 and registers the
            // entry once. Name: A followed by AddFrame: B and AddFrame: C gives the frames A, B,
            // C.
            if (entry->Frames.ElementNum() == 0) {
                entry->TextureId = LoadFrame(name);
                entry->Frames.AddValue(entry->TextureId);
                AddAnimatedTexture(entry);
            }
            entry->Frames.AddValue(LoadFrame(frame));
            framed = true;
        } else if (In->Is(L"FrameDuration:")) {
            In->ReadFloat(&entry->FrameDuration);
        } else if (In->Is(L"Slot:")) {
            In->ReadInt(&slot);
        } else if (In->Is(L"Type:")) {
            wChar typeName[MATERIAL_TOKEN_CAPACITY];
            if (ReadNameToken(In, typeName, MATERIAL_TOKEN_CAPACITY)) {
                type = GetMaterialTextureType(typeName);
                if (type < 0) {
                    LogMessage(L"Warning! Material texture for model has wrong type, (type == %s)!", typeName);
                }
            }
        } else if (In->Is(L"UVCropp:")) {
            In->ReadFloats(entry->UVCropp, 4);
        } else if (In->Is(L"Tile:")) {
            In->ReadFloats(entry->Tile, 2);
        }
    }
    // Without Slot: the entry takes its place among all the material's textures: the third one
    // gets slot 2. Cube and render-target entries count towards that place too.
    entry->Slot = slot >= 0 ? slot : position;
    // A missing type and an unknown one end up the same, as a texture from a file.
    entry->Type = type >= 0 ? type : MTT_FromFile;
    // The frames are already loaded, and loading the name again would replace TextureId with an id
    // that is not held in Frames.
    if (framed) {
        return;
    }
    ResolvePathInFolder(Folder, name);
    if (entry->Type == MTT_CubeMapFromFiles) {
        entry->TextureId = LoadCubemapTextureFromFilesAsync(name);
    } else if (entry->Type == MTT_VolumeTexture) {
        // The id is a place in the named volume list, not a texture slot: it is never
        // released or typed as one.
        entry->TextureId = FindNamedVolumeTexture(name);
        return;
    } else {
        entry->TextureId = LoadTextureAsync(name, TS_TEXTURE2D);
        if (entry->TextureId == -1) {
            if (Source == MaterialSource::File) {
                LogMessage(L"Error! CreateMaterial - Texture path not exist: <%s> <%s>", In->Path(), name);
            } else {
                LogMessage(L"Error! int CreateMaterialFromTag - Texture path not exist: <%s> Mtr is in folder <%s>",
                           name, Folder);
            }
        }
    }
    // Cube maps from files come through here as well; a load that gave -1 has no texture to mark.
    if (entry->TextureId >= 0) {
        SetTextureMaterialKind(entry->TextureId, entry->Type);
    }
}

// A cube map always goes to slot 0 and its name is used as written, without the folder. Type stays
// at -1, so ReleaseMaterial handles the id by its number alone.
void MaterialReader::ReadCubeBlock()
{
    CMaterialTexture* entry = NewEntry();
    entry->Slot = 0;
    In->EnterBlock();
    while (In->NextInBlock()) {
        if (In->Is(L"Name:")) {
            wChar name[MATERIAL_TOKEN_CAPACITY];
            if (ReadNameToken(In, name, MATERIAL_TOKEN_CAPACITY)) {
                entry->TextureId = LoadTextureAsync(name, TS_TEXTURECUBE);
            }
        }
    }
}

// Handles two forms: a block with keys, whose target is found or created by its key name, and the
// older form of two bare numbers, which makes a new target each time.
void MaterialReader::ReadRenderTargetBlock()
{
    CMaterialTexture* entry = NewEntry();
    const int32_t position = (int32_t)M->Textures.ElementNum() - 1;
    if (!In->EnterBlock()) {
        // Legacy form: width and height of a new unnamed target.
        int32_t width = 0;
        int32_t height = 0;
        if (In->Next()) {
            // wcstol gives 0 for a token that is not a number, so the width is then 0.
            width = (int32_t)wcstol(In->Token(), nullptr, 10);
        }
        In->ReadInt(&height);
        entry->TextureId = CreateRenderTargetTexture(width, height);
        entry->Slot = 0;
        return;
    }
    int32_t slot = -1;
    wChar key[RENDER_TARGET_KEY_CAPACITY] = { 0 };
    wChar videoKey[RENDER_TARGET_KEY_CAPACITY] = { 0 };
    bool videoKeyRead = false;
    uint8_t video = 0;
    float size[2] = { 0, 0 };
    while (In->NextInBlock()) {
        if (In->Is(L"Slot:")) {
            In->ReadInt(&slot);
        } else if (In->Is(L"KeyName:")) {
            ReadNameToken(In, key, RENDER_TARGET_KEY_CAPACITY);
        } else if (In->Is(L"Size:")) {
            // The size is read as floats and cut to whole pixels in the call below: 512.7 becomes
            // 512. Without Size: it stays 0 by 0.
            In->ReadFloats(size, 2);
        } else if (In->Is(L"VideoKeyName:")) {
            videoKeyRead = ReadNameToken(In, videoKey, RENDER_TARGET_KEY_CAPACITY);
        } else if (In->Is(L"Video:")) {
            // KeyName:, FileName:, Alpha:, Loop:, Paused: belong to the video player.
            In->EnterBlock();
            // The contents are skipped as a whole; otherwise the KeyName: inside would replace the
            // key of the render target itself.
            In->SkipBlock();
            video = 1;
        }
    }
    uint8_t existed = 0;
    entry->TextureId = GetOrCreateRenderTargetTexture((int32_t)size[0], (int32_t)size[1], key,
                                                      RENDER_TARGET_DEFAULT_FORMAT, &existed);
    // Targets are shared by key, so only the material that created one sets its video fields; a
    // later material naming the same key leaves them alone. Ids from 100000 on stand for render
    // targets: 100003 is target 3.
    if (!existed && entry->TextureId >= 100000) {
        if (RenderTargetTexture* target = GetRenderTargetTextureSt(entry->TextureId - 100000)) {
            if (videoKeyRead) {
                copywchar(videoKey, RENDER_TARGET_KEY_CAPACITY, target->VideoKeyName);
            }
            target->VideoFlag = video;
        }
    }
    entry->Slot = slot >= 0 ? slot : position;
}

void MaterialReader::ReadPanelTextureBlock()
{
    CMaterialTexture* entry = NewEntry();
    const int32_t position = (int32_t)M->Textures.ElementNum() - 1;
    int32_t slot = -1;
    wChar key[MATERIAL_TOKEN_CAPACITY] = { 0 };
    In->EnterBlock();
    while (In->NextInBlock()) {
        if (In->Is(L"Slot:")) {
            In->ReadInt(&slot);
        } else if (In->Is(L"KeyName:")) {
            ReadNameToken(In, key, MATERIAL_TOKEN_CAPACITY);
        }
    }
    // Stand-in: panels do not draw into render targets (the panel render targets come with
    // the GUI's in-world panels); every panel texture takes the white texture meanwhile.
    PENDING("PanelRenderTargetTextures");
    entry->Type = MTT_FromFile;
    // The white texture is loaded like any other, so ReleaseMaterial also gives it back like any
    // other.
    entry->TextureId = LoadTextureAsync(L"MorvaData\\Textures\\White.dds", TS_TEXTURE2D);
    if (entry->TextureId >= 0) {
        SetTextureMaterialKind(entry->TextureId, entry->Type);
    }
    entry->Slot = slot >= 0 ? slot : position;
}

// Runs after AllocateMaterial and before the first key, so that the text can override it. What
// differs from ResetMaterial is RasterizerMode, 1 instead of 0, and HalfLambertPower, 8 instead of
// 0; the other lines repeat values the record already has.
void PrepareForReading(CMaterial* m)
{
    m->InUse = 1;
    m->ShadowCast = 0;
    m->ShadowAccept = 0;
    m->SSAOCast = 1;
    m->DepthMode = 0;
    m->RasterizerMode = 1;
    m->BlendMode = 0;
    m->ExtraTexture = -1;
    m->HalfLambertPower = 8.0f;
    m->ShaderInstanced = -1;
}

}   // namespace

// A ".mtr" is 8-bit text; one saved as UTF-16 (it begins with the byte-order mark) is
// read as such. The open that looked at the mark reads the text.
bool OpenMaterialFile(QE_TokenReader* reader, const wChar* path)
{
    if (!FileExists(path)) {
        return false;
    }
    QE_FileIO* probe = new QE_FileIO;
    if (probe->OpenFile(path, L"rb") != 0) {
        delete probe;
        // When the binary open fails the reader tries the path itself, as plain 8-bit text.
        return reader->Open(path, L"r");
    }
    uint8_t mark[2] = { 0, 0 };
    // FF FE is the little-endian UTF-16 mark. A file shorter than two bytes fails the read and
    // counts as 8-bit text.
    const bool utf16 = probe->ReadBytes(mark, 2) && mark[0] == 0xFF && mark[1] == 0xFE;
    // The probe is handed on to the reader and not deleted here; only the failed open above
    // deletes it.
    return reader->OpenAsText(probe, true, path, utf16 ? L"r,ccs=UNICODE" : L"r");
}

// The file is opened before a record is claimed, so a missing path uses up no index. Words that
// mean nothing are passed over: a file without a single known key still gives a valid index, to a
// material with default values.
uint32_t CreateMaterial(const wChar* path)
{
    QE_TokenReader reader;
    if (!path || !OpenMaterialFile(&reader, path)) {
        LogMessage(L"Error! CreateMaterial <%s> cannot be opened", path ? path : L"");
        return MATERIAL_NONE;
    }
    const uint32_t index = AllocateMaterial();
    CMaterial* m = GetMaterial(index);
    // AllocateMaterial's failure value is not tested by itself; GetMaterial finds no record for it
    // and answers null.
    if (!m) {
        return MATERIAL_NONE;
    }
    PrepareForReading(m);
    wChar folder[FILEIO_OVERRIDE_CAPACITY];
    GetFolderOfPath(path, folder);
    MaterialReader material(&reader, m, folder, MaterialSource::File);
    while (reader.Next()) {
        // The end of the file ends the material, not a brace, so keys after a closing brace are
        // still applied.
        if (!reader.Is(L"}")) {
            material.Keyword();
        }
    }
    return index;
}

// The reader has to stand just before the material's opening brace and is left on the closing one,
// from where the caller can go on. The block readers consume their own braces, so a closing brace
// seen in this loop belongs to the material.
uint32_t CreateMaterialFromTag(QE_TokenReader* reader, const wChar* folder)
{
    const uint32_t index = AllocateMaterial();
    CMaterial* m = GetMaterial(index);
    if (!m) {
        return MATERIAL_NONE;
    }
    PrepareForReading(m);
    MaterialReader material(reader, m, folder, MaterialSource::Tag);
    reader->Next();                            // the opening brace
    while (reader->Next()) {
        if (reader->Is(L"}")) {
            return index;
        }
        material.Keyword();
    }
    // The material is kept with whatever was read so far; the caller gets its index and not
    // MATERIAL_NONE.
    LogMessage(L"Error! CreateMaterialFromTag %s reached end of file but no closing bracket was found!", reader->Path());
    return index;
}

uint32_t CreateMaterialFromTag(QE_FileIO* file, const wChar* folder)
{
    QE_TokenReader reader(file);
    return CreateMaterialFromTag(&reader, folder);
}

// Gives back the material's textures, render targets and shader, then marks the record free for
// AllocateMaterial. An index outside the table is ignored, and a second release does nothing
// because InUse is already 0.
void ReleaseMaterial(uint32_t index)
{
    if (index > 100000 && index != MATERIAL_NONE) {
        LogMessage(L"Error! ReleaseMaterial <%d>", (int)index);
    }
    if (index >= (uint32_t)GetMaterialCount()) {
        return;
    }
    RENDER_LOCK();
    CMaterial* m = GetMaterial(index);
    if (m && m->InUse) {
        for (uint32_t i = 0; i < m->Textures.ElementNum(); i++) {
            CMaterialTexture* entry = m->Textures[i];
            if (!entry) {
                continue;
            }
            const int32_t id = entry->TextureId;
            // Skipping the id does not keep the entry: the entry itself still goes with the others
            // when Textures is emptied below.
            if (entry->Type == MTT_VolumeTexture || id >= BORROWED_TEXTURE_ID) {
                continue;                      // a volume index or a borrowed id: not ours to release
            }
            if (id >= 100000) {
                RenderTargetTexture* target = GetRenderTargetTextureSt(id - 100000);
                if (target) {
                    if (target->ReferenceCount < 1) {
                        LogMessage(L"Error! GetRenderTargetTextureSt ById %d <%s>", id - 100000, target->KeyName);
                    }
                    ReleaseRenderTargetTexture(target);
                }
            } else if (entry->Frames.ElementNum() > 0) {
                // The entry has to leave the animated list before it is freed, or
                // UpdateAnimatedTextures would walk into freed memory. RemoveAnimatedTexture takes
                // the render lock again, so that lock must allow nesting on one thread.
                RemoveAnimatedTexture(entry);
                // TextureId is only a copy of one of the frames, so releasing the frames covers
                // it; releasing it as well would give the same texture back twice.
                for (uint32_t f = 0; f < entry->Frames.ElementNum(); f++) {
                    if (entry->Frames[f] && *entry->Frames[f] != -1) {
                        ReleaseTexture(*entry->Frames[f]);
                    }
                }
                entry->Frames.DeleteAllPointers();
            } else if (id != -1) {
                ReleaseTexture(id);
            }
        }
        m->Textures.DeleteAllPointers();
        if (m->ShaderInstanced >= 0) {
            KillShader(m->ShaderInstanced);
        } else if (m->Shader >= 0) {
            KillShader(m->Shader);
        }
        m->Shader = -1;
        m->ShaderInstanced = -1;
        // Cleared last and still under the lock: from here on AllocateMaterial may hand the record
        // to another material.
        m->InUse = 0;
    }
    RENDER_UNLOCK();
}

// Animated textures -----------------------------------------------------------------------

void AddAnimatedTexture(CMaterialTexture* entry)
{
    CMaterialList* list = GetMaterialList();
    if (!list || !entry) {
        return;
    }
    // Loader threads append while the main thread walks the list: both hold the render lock.
    RENDER_LOCK();
    list->AnimatedTextures.Add(entry);
    RENDER_UNLOCK();
}

// Fills the gap with the last entry, so the order of the list changes: removing B from A, B, C, D
// leaves A, D, C. The items are edited directly because the entry belongs to its material and must
// not be deleted here. An entry that is not in the list changes nothing.
void RemoveAnimatedTexture(CMaterialTexture* entry)
{
    CMaterialList* list = GetMaterialList();
    if (!list) {
        return;
    }
    RENDER_LOCK();
    CContainer<CMaterialTexture>& animated = list->AnimatedTextures;
    for (uint32_t i = 0; i < animated.ElementNum(); i++) {
        if (animated.Items[i] == entry) {
            const uint32_t last = animated.ElementCount - 1;
            animated.Items[i] = animated.Items[last];
            animated.Items[last] = nullptr;
            animated.ElementCount = last;
            break;
        }
    }
    RENDER_UNLOCK();
}

// The entries stay with their materials and keep the frame they show at that moment, since nothing
// advances them any more.
void ClearAnimatedTextures()
{
    if (CMaterialList* list = GetMaterialList()) {
        RENDER_LOCK();
        list->AnimatedTextures.ClearPointers();
        RENDER_UNLOCK();
    }
}

// Advances each animated entry by one frame's time and writes the current frame's id into its
// TextureId, so code that reads TextureId needs to know nothing about the animation.
void UpdateAnimatedTextures()
{
    CMaterialList* list = GetMaterialList();
    // The count is read without the lock as a quick way out; an entry added at that moment is
    // picked up by the next call.
    if (!list || list->AnimatedTextures.ElementNum() == 0) {
        return;
    }
    RENDER_LOCK();
    CContainer<CMaterialTexture>& animated = list->AnimatedTextures;
    const float step = QEngine->FrameDelta;
    for (uint32_t i = 0; i < animated.ElementNum(); i++) {
        CMaterialTexture* e = animated.Items[i];
        if (!e) {
            if (i >= 2 && animated.Items[i - 1]) {
                wChar name[TEXTURE_PATH_CAPACITY] = { 0 };
                CopyTextureName(animated.Items[i - 1]->TextureId, name);
                LogMessage(L"Error! UpdateAnimatedTextures %d (Max:%d) <%s>", (int)i, (int)animated.ElementNum(), name);
            } else {
                LogMessage(L"Error! UpdateAnimatedTextures %d (Max:%d) NULL", (int)i, (int)animated.ElementNum());
            }
            continue;
        }
        const int32_t frames = (int32_t)e->Frames.ElementNum();
        if (frames == 0) {
            continue;
        }
        e->FrameTime += step;
        const float total = (float)frames * e->FrameDuration;
        // Subtracting the total keeps the remainder, so the loop does not drift. Four frames of
        // 0.2 make 0.8: a time of 0.85 wraps to 0.05. After a long pause, say at 2.75, one
        // subtraction leaves 1.95, still too much, and the animation restarts at 0.
        if (e->FrameTime >= total) {
            e->FrameTime -= total;
            if (e->FrameTime >= total) {
                e->FrameTime = 0;
            }
        }
        // A time of 0.5 with frames of 0.2 gives 2.5, so frame 2. A duration of 0 would divide by
        // zero and shows frame 0 instead.
        const double position = e->FrameDuration != 0 ? std::floor(e->FrameTime / e->FrameDuration) : 0.0;
        // Converting a double outside the range of int is undefined in C++. Such a value, or a
        // NaN, which fails both comparisons, becomes INT_MIN and is raised to 0 below.
        int32_t frame = (position >= (double)INT_MIN && position <= (double)INT_MAX) ? (int32_t)position : INT_MIN;
        // Rounding in the division can give the frame count itself when the time is just below the
        // total.
        if (frame > frames - 1) {
            frame = frames - 1;
        }
        if (frame < 0) {
            frame = 0;
        }
        if (e->Frames[(uint32_t)frame]) {
            // A frame whose load failed holds -1, and the entry then shows -1 for as long as that
            // frame lasts.
            e->TextureId = *e->Frames[(uint32_t)frame];
        }
    }
    RENDER_UNLOCK();
}
