/*
 * Turns the materials of a mesh into a tab-indented text file, one brace-delimited block per
 * material. SaveMeshMtrToFile walks the mesh's subsets inside a whole-file write and passes each
 * material record to WriteMaterial, which writes the name, the shader lines, the texture blocks
 * and then the parameters. Texture ids, shader indices and material ids are looked up in the
 * engine's lists at write time, so those lists must still hold the mesh's entries when a save
 * runs. All text goes through WriteLine, which does the indenting and line ends.
 * WriteDefaultMaterialTexture is a separate entry that adds one placeholder texture block to a
 * file the caller has already opened.
 */
#include "QE_MaterialWriter.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cstdarg>
#include <cwchar>

namespace {

// Texture ids from here up to, but not including, BORROWED_TEXTURE_ID stand for render targets.
// Subtracting this base gives the number used for the lookup: id 100003 is render target 3.
const int32_t RENDER_TARGET_ID_FIRST = 100000;
const wChar   MISSING_TEXTURE[] = L"MorvaData\\Textures\\Missing.dds";

// One line: tabs, the composed text, optionally a closing tab, the line end. The text is
// composed here and written as it stands, so a per cent sign in a name stays literal.
void WriteLine(QE_FileIO* file, int tabs, bool tabAtEnd, const wChar* format, ...)
{
    wChar text[FILEIO_PRINT_CAPACITY];
    int length = 0;
    // The indent is capped at 16 tabs, so a wrong depth can't run through the buffer. After the
    // loop, length is also the offset at which the composed text starts.
    for (; length < tabs && length < 16; length++) {
        text[length] = L'\t';
    }
    va_list args;
    va_start(args, format);
    // Three cells are held back for what is appended below: the optional closing tab, the newline
    // and the terminator. With two tabs of indent the text gets FILEIO_PRINT_CAPACITY - 5 cells.
    FormatStringV(text + length, FILEIO_PRINT_CAPACITY - length - 3, format, args);
    va_end(args);
    // Measured from the start of the buffer, so the count includes the indent tabs and the next
    // characters land directly behind the text.
    length = (int)wcslen(text);
    if (tabAtEnd) {
        text[length++] = L'\t';
    }
    text[length++] = L'\n';
    text[length] = 0;
    file->Print(L"%s", text);
}

void LocalPath(const wChar* path, wChar* destination, int size)
{
    // Cleared first so that a null or empty path leaves an empty string. TextureLocalPath relies
    // on that to detect a missing name. The destination needs room for at least one character.
    destination[0] = 0;
    if (path && path[0]) {
        wcharCopyLocalPath(path, destination, size);
    }
}

// The local path of a texture slot; the missing texture for an entry whose load failed,
// so that the written block still has a name token for the reader.
void TextureLocalPath(int32_t id, wChar* destination, int size)
{
    destination[0] = 0;
    if (id >= 0) {
        LocalPath(GetTextureName(id), destination, size);
    }
    // Catches both ways of ending up without a name: a negative id, which skips the lookup, and an
    // id whose stored name is null or empty.
    if (!destination[0]) {
        copywchar(MISSING_TEXTURE, size, destination);
    }
}

// Writes the shader path under a vertex type name, or nothing when the material has no shader, the
// shader has no entry, or no type name fits.
void WriteShaderLines(QE_FileIO* file, const CMaterial* m, int32_t meshVertexType)
{
    if (m->Shader < 0) {
        return;
    }
    const ShaderEntry* shader = GetShader(m->Shader);
    const ShaderEntry* instanced = m->ShaderInstanced >= 0 ? GetShader(m->ShaderInstanced) : nullptr;
    if (!shader) {
        return;
    }
    const wChar* typeName = nullptr;
    bool instancedLine = false;
    // The shader's own vertex type decides first, and the mesh's type counts only when the shader
    // is neither 4 nor 7. A type 4 shader on a type 9 mesh is therefore written as XYZNTUV, not
    // XYZNTUVUV. The skinned name is the one case that gets no ShaderInst: line, even if an
    // instanced shader is set.
    if (shader->VertexType == 4) {
        typeName = L"XYZNTUV";
        instancedLine = true;
    } else if (shader->VertexType == 7) {
        typeName = L"XYZNTUVSKINN";
    } else if (meshVertexType == 9) {
        typeName = L"XYZNTUVUV";
        instancedLine = true;
    }
    if (!typeName) {
        return;
    }
    wChar local[SHADER_PATH_CAPACITY];
    LocalPath(shader->Path, local, SHADER_PATH_CAPACITY);
    WriteLine(file, 1, false, L"Shader:\t%s\t%s", typeName, local);
    if (instancedLine && instanced) {
        WriteLine(file, 1, false, L"ShaderInst:\t%s\t%s", typeName, instanced->Path);
    }
}

void WriteCropAndTile(QE_FileIO* file, const CMaterialTexture* t)
{
    WriteLine(file, 2, false, L"UVCropp:\t%0.2f\t%0.2f\t%0.2f\t%0.2f", t->UVCropp[0], t->UVCropp[1], t->UVCropp[2], t->UVCropp[3]);
    WriteLine(file, 2, false, L"Tile:\t%0.2f\t%0.2f", t->Tile[0], t->Tile[1]);
}

void WriteTextureBlock(QE_FileIO* file, const CMaterialTexture* t)
{
    wChar local[FILEIO_OVERRIDE_CAPACITY];
    WriteLine(file, 1, false, L"Texture:");
    WriteLine(file, 1, false, L"{");
    const uint32_t frames = t->Frames.ElementNum();
    // Tested before the frame count, because a volume texture's id must not go through the
    // ordinary texture list; any frames on such an entry are ignored.
    if (t->Type == MTT_VolumeTexture) {
        // The id is a place in the named volume list; the reader looks the name up again.
        const wChar* name = GetNamedVolumeTextureName(t->TextureId);
        WriteLine(file, 2, false, L"Name:\t%s", name && name[0] ? name : MISSING_TEXTURE);
    } else if (frames == 0) {
        TextureLocalPath(t->TextureId, local, FILEIO_OVERRIDE_CAPACITY);
        WriteLine(file, 2, false, L"Name:\t%s", local);
    } else {
        // The reader turns the Name: texture into the first frame and appends every
        // AddFrame: after it, so the first frame is written once, as the name.
        TextureLocalPath(*t->Frames[0], local, FILEIO_OVERRIDE_CAPACITY);
        WriteLine(file, 2, false, L"Name:\t%s", local);
        // Starts at 1 because frame 0 is already out as the name. Three frames A, B, C give Name:
        // A, AddFrame: B, AddFrame: C.
        for (uint32_t i = 1; i < frames; i++) {
            TextureLocalPath(*t->Frames[i], local, FILEIO_OVERRIDE_CAPACITY);
            WriteLine(file, 2, false, L"AddFrame:\t%s", local);
        }
        WriteLine(file, 2, false, L"FrameDuration:\t%0.2f", t->FrameDuration);
        WriteCropAndTile(file, t);
    }
    WriteLine(file, 2, false, L"Slot:\t%d", t->Slot);
    // The type-name table has no name for a volume texture; the reader knows it.
    WriteLine(file, 2, false, L"Type:\t%s", t->Type == MTT_VolumeTexture ? L"VolumeTexture" : GetMaterialTextureTypeName(t->Type));
    WriteCropAndTile(file, t);
    WriteLine(file, 1, false, L"}");
}

void WriteRenderTargetBlock(QE_FileIO* file, const CMaterialTexture* t)
{
    // The caller has checked that the id lies in the render target range, so the subtraction can't
    // go negative. If the lookup finds no target, the block is still written and closed, with only
    // its slot inside.
    const RenderTargetTexture* target = GetRenderTargetTextureSt(t->TextureId - RENDER_TARGET_ID_FIRST);
    WriteLine(file, 1, false, L"RenderTargetTexture:");
    WriteLine(file, 1, false, L"{");
    WriteLine(file, 2, false, L"Slot:\t%d", t->Slot);
    if (target) {
        WriteLine(file, 2, false, L"KeyName:\t%s", target->KeyName);
        WriteLine(file, 2, false, L"Size:\t%d\t%d", target->Width, target->Height);
        if (target->VideoKeyName[0]) {
            WriteLine(file, 2, false, L"VideoKeyName:\t%s", target->VideoKeyName);
        }
        if (target->VideoFlag) {
            WriteLine(file, 2, false, L"Video:");
            WriteLine(file, 2, false, L"{");
            WriteLine(file, 3, false, L"KeyName:\t%s", target->VideoKeyName);
            WriteLine(file, 3, false, L"FileName:\t%s", L"Error");
            WriteLine(file, 3, false, L"Alpha:\t%d", 0);
            WriteLine(file, 3, false, L"Loop:\t%d", 0);
            WriteLine(file, 3, false, L"Paused:\t%d", 0);
            WriteLine(file, 2, false, L"}");
        }
    }
    WriteLine(file, 1, false, L"}");
}

// Writes one, two or four values after the key. Any count other than 1 or 2 reads v[0] to v[3], so
// the array behind it must hold four floats. Single fields are passed by address with a count of
// 1. Four decimals are kept: 0.12345678 is written as 0.1235.
void Floats(QE_FileIO* file, const wChar* key, const float* v, int n)
{
    if (n == 1) {
        WriteLine(file, 1, false, L"%s\t%0.4f", key, v[0]);
    } else if (n == 2) {
        WriteLine(file, 1, false, L"%s\t%0.4f\t%0.4f", key, v[0], v[1]);
    } else {
        WriteLine(file, 1, false, L"%s\t%0.4f\t%0.4f\t%0.4f\t%0.4f", key, v[0], v[1], v[2], v[3]);
    }
}

void Int(QE_FileIO* file, const wChar* key, int32_t value)
{
    WriteLine(file, 1, false, L"%s\t%d", key, value);
}

// Writes the whole parameter set for each material, without skipping values that happen to be
// zero. The key strings, colon included, go into the file as they stand, so respelling one here
// changes the file format.
void WriteParameters(QE_FileIO* file, const CMaterial* m)
{
    Floats(file, L"DiffuseColor:", m->DiffuseColor, 4);
    // Both colours are read back by the readers; leaving them out would reset them.
    Floats(file, L"SpecularColor:", m->SpecularColor, 4);
    Floats(file, L"DiffuseFresnelColor:", m->DiffuseFresnelColor, 4);
    Floats(file, L"Speclevel:", &m->Speclevel, 1);
    Floats(file, L"SIGlowMult:", &m->SIGlowMult, 1);
    Floats(file, L"AlphaTestTreshold:", &m->AlphaTestTreshold, 1);
    Floats(file, L"DiffuseFresnelMult:", &m->DiffuseFresnelMult, 1);
    Floats(file, L"AmbientMultiplier:", &m->AmbientMultiplier, 1);
    Floats(file, L"AmbientBias:", &m->AmbientBias, 1);
    Floats(file, L"SIMapMult:", &m->SIMapMult, 1);
    Floats(file, L"SILevel:", &m->SILevel, 1);
    Floats(file, L"LMMultiplier:", &m->LMMultiplier, 1);
    Floats(file, L"LMBrightness:", &m->LMBrightness, 1);
    Floats(file, L"Tile2:", m->Tile2, 2);
    Floats(file, L"ExtraParam1:", &m->ExtraParam1, 1);
    Floats(file, L"FresnelPower:", &m->FresnelPower, 1);
    Floats(file, L"FresnelBias:", &m->FresnelBias, 1);
    Floats(file, L"FresnelMult:", &m->FresnelMult, 1);
    Floats(file, L"HalfLambertPower:", &m->HalfLambertPower, 1);
    Int(file, L"ShadowCast:", m->ShadowCast);
    Int(file, L"ShadowAccept:", m->ShadowAccept);
    Int(file, L"SSAOCast:", m->SSAOCast);
    Int(file, L"DepthMode:", m->DepthMode);
    Int(file, L"ExtraTexture:", m->ExtraTexture);
    Floats(file, L"MinTessDistance:", &m->MinTessDistance, 1);
    Floats(file, L"MaxTessDistance:", &m->MaxTessDistance, 1);
    Floats(file, L"DisplacementStrength:", &m->DisplacementStrength, 1);
    Floats(file, L"DisplacementOffset:", &m->DisplacementOffset, 1);
    Floats(file, L"MaxTessFactor:", &m->MaxTessFactor, 1);
    Floats(file, L"Param6:", &m->Param6, 1);
    Floats(file, L"Param7:", &m->Param7, 1);
    Int(file, L"TessSampleTextureMode:", m->TessSampleTextureMode);
    Floats(file, L"pbrNormalScale:", &m->pbrNormalScale, 1);
    Floats(file, L"pbrSpecularLevel:", &m->pbrSpecularLevel, 1);
    Floats(file, L"pbrGlossiness:", &m->pbrGlossiness, 1);
    Floats(file, L"pbrGlossMapPower:", &m->pbrGlossMapPower, 1);
    Floats(file, L"pbrGlossMapOffset:", &m->pbrGlossMapOffset, 1);
    Floats(file, L"pbrDiffuseReflect:", &m->pbrDiffuseReflect, 1);
    Floats(file, L"AutomaticAO:", &m->AutomaticAO, 1);
    Floats(file, L"TextureAO:", &m->TextureAO, 1);
    Floats(file, L"SwingingX:", m->SwingingX, 4);
    Floats(file, L"SwingingY:", m->SwingingY, 4);
    Floats(file, L"SwingingZ:", m->SwingingZ, 4);
    Floats(file, L"MetalicParam:", m->MetalicParam, 4);
    Floats(file, L"RoughnessParam:", m->RoughnessParam, 4);
    Floats(file, L"AmbientCubeParam:", m->AmbientCubeParam, 4);
    Int(file, L"RasterizerMode:", m->RasterizerMode);
    Int(file, L"BlendMode:", m->BlendMode);
}

void WriteMaterial(QE_FileIO* file, const CMaterial* m, int32_t meshVertexType)
{
    WriteLine(file, 0, true, L"Material:");
    WriteLine(file, 0, true, L"{");
    if (m->Name[0]) {
        WriteLine(file, 1, false, L"Name:\t%s", m->Name);
    }
    WriteShaderLines(file, m, meshVertexType);
    for (uint32_t i = 0; i < m->Textures.ElementNum(); i++) {
        const CMaterialTexture* t = m->Textures[i];
        if (!t) {
            continue;
        }
        // The render target range has to be tested first, since the second test would accept those
        // ids as well. Ids below 100000 go to WriteTextureBlock, negative ones included; an
        // ordinary unanimated entry with id -1 is written there under the missing texture's name.
        if (t->TextureId >= RENDER_TARGET_ID_FIRST && t->TextureId < BORROWED_TEXTURE_ID) {
            WriteRenderTargetBlock(file, t);
        } else if (t->TextureId < BORROWED_TEXTURE_ID) {
            WriteTextureBlock(file, t);
        }
        // A borrowed id belongs to another owner and names no file: nothing to write.
    }
    WriteParameters(file, m);
    WriteLine(file, 0, true, L"}");
}

}   // namespace

// Writes a minimal block one tab deeper than the blocks of WriteTextureBlock, for a caller that
// already has an enclosing block open. A null or closed file is ignored silently, and the slot
// number is written unchecked.
void WriteDefaultMaterialTexture(QE_FileIO* file, int32_t slot)
{
    if (!file || !file->IsOpen()) {
        return;
    }
    WriteLine(file, 2, false, L"Texture:");
    WriteLine(file, 2, false, L"{");
    WriteLine(file, 3, false, L"Name:\t%s", MISSING_TEXTURE);
    WriteLine(file, 3, false, L"Slot:\t%d", slot);
    WriteLine(file, 3, false, L"Type:\t%s", L"FromFile");
    WriteLine(file, 2, false, L"}");
}

/*
================
SaveMeshMtrToFile

Slots without a texture are left out rather than filled with placeholder blocks: a
placeholder would come back from the reader as a texture of its own.
================
*/
int32_t SaveMeshMtrToFile(const QE_Mesh* mesh, const wChar* path)
{
    // Nothing to save counts as success: 0 is returned before the path is touched, so a file
    // already there stays as it is.
    if (!mesh || mesh->MeshMaterials.ElementNum() == 0) {
        return 0;
    }
    // The materials before a missing one are still written; a write that fails keeps the
    // file as it was.
    int32_t answer = 0;
    // The lambda returns nothing, so a material problem inside it reaches the caller only through
    // the captured answer. WriteWholeFile doesn't see it as a failed write, and the shortened file
    // is kept.
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& out) {
        QE_FileIO* file = &out;
        WriteLine(file, 0, true, L"txt");
        const int32_t materialCount = (int32_t)mesh->MeshMaterials.ElementNum();
        // Subsets drive the loop, not materials. With 3 subsets and 2 materials, blocks 0 and 1
        // are written, then i = 2 logs the mismatch and stops with answer 1. Materials beyond the
        // subset count are not written.
        for (int32_t i = 0; i < mesh->SubsetsNo; i++) {
            if (i >= materialCount) {
                LogMessage(L"Error! SaveMeshMtrToFile <%s> MeshMaterials error %d (%d), %d ", path, i, mesh->SubsetsNo,
                           materialCount);
                answer = 1;
                break;
            }
            // The mesh stores material ids, not records. A null element and an id without a record
            // both end as a null m and share the error path below.
            const uint32_t* index = mesh->MeshMaterials[(uint32_t)i];
            const CMaterial* m = index ? GetMaterial(*index) : nullptr;
            if (!m) {
                LogMessage(L"Error! SaveMeshMtrToFile <%s> material %d has no record", path, i);
                answer = 1;
                break;
            }
            WriteMaterial(file, m, mesh->MeshVertexBuffer.VertexType);
        }
    });
    if (result == WholeWrite::NotOpened) {
        return 2;                              // OpenFile has logged the path
    }
    // The result 1 covers two outcomes: here the earlier file survives, while a 1 from answer
    // means a new file holding the materials before the faulty one. Only the log tells them apart.
    if (result == WholeWrite::Failed) {
        LogMessage(L"Error! SaveMeshMtrToFile <%s> write failed; the previous file is kept", path);
        return 1;
    }
    return answer;
}
