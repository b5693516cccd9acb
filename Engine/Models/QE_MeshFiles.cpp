// Mesh file readers: text, current binary and legacy binary (see QE_MeshFiles.h).

#include "QE_MeshFiles.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "QE_VertexList.h"

#include <cstring>
#include <cwchar>

namespace {

// Gives the mesh's vertex buffer a fresh, empty vertex list of the type.
void TakeVertexList(QE_Mesh* mesh, int32_t type)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (vb.ListIndex >= 0) {
        // The old list goes back under the type it was taken with, so this must run before
        // VertexType is overwritten below.
        ReleaseVertexList(vb.VertexType, vb.ListIndex);
        vb.ListIndex = -1;
    }
    vb.VertexType = type;
    vb.Stride = GetVertexStride(type);
    vb.ListIndex = AddVertexList(type);
    vb.Reset();
}

// The vertex list's bytes, grown to hold count vertices; null when it cannot be.
uint8_t* VertexBytes(QE_Mesh* mesh, int32_t count)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    uint8_t* bytes = nullptr;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        // Growth asks for one element more than count, while Size is set to count: 4 vertices grow
        // the list to 5 and leave Size at 4. A count of 0 skips the growth, so Data may still be
        // null then.
        if (count == 0 || (SUCCEEDED(list.Vertices.GrowTo(count + 1)) && list.Vertices.Data)) {
            list.Vertices.Size = count;
            bytes = reinterpret_cast<uint8_t*>(list.Vertices.Data);
        }
    });
    // Callers read null as failure, so an empty vertex list needs some other answer. The address
    // of a static byte serves: with a count of 0 the binary readers ask for 0 bytes, and nothing
    // is stored in it.
    if (!bytes && count == 0) {
        static uint8_t none;
        return &none;
    }
    return bytes;
}

int32_t VertexListSize(QE_Mesh* mesh)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    // Stays 0 when the visitor is not called for the buffer's type and index.
    int32_t size = 0;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) { size = list.Vertices.Size; });
    return size;
}

void EmptyMesh(QE_Mesh* mesh)
{
    // A damaged text file comes through here twice, once from its reader and once from
    // ReadMeshFile, so the reset has to bear being repeated.
    mesh->ResetGeometry();
}

// Describes one vertex format. The text reader writes Floats * 4 + ByteInts bytes per vertex,
// which must fit the stride of Type: 15 floats and 4 bytes make 64 for XYZNTUVSKINN. A new row
// must also stay within that reader's local arrays of 16 floats and 4 integers.
struct FormatRow {
    const wChar* Name;
    int32_t      Type;
    int32_t      Floats;                       // float values of a text record
    int32_t      ByteInts;                     // integer values stored as bytes after the floats
    bool         Binary;                       // known to the current binary form
};

// Names are matched exactly, case included. For a row marked Binary the name can have at most 19
// characters, because the binary header gives it 20 units with the terminator.
const FormatRow FORMATS[] = {
    { L"XYZ",          VD_XYZ,          3,  0, true  },
    { L"XYZUV",        VD_XYZUV,        5,  0, false },
    { L"XYZRGBAUV",    VD_XYZRGBAUV,    9,  0, false },
    { L"XYZNRGBAUV",   VD_XYZNRGBAUV,   12, 0, false },
    { L"XYZNTUV",      VD_XYZNTUV,      11, 0, true  },
    { L"XYZNTUVSKINN", VD_XYZNTUVSKINN, 15, 4, true  },
    { L"XYZNTUVUV",    VD_XYZNTUVUV,    13, 0, true  },
};

const FormatRow* FindFormat(const wChar* name)
{
    for (const FormatRow& row : FORMATS) {
        if (wcscmp(row.Name, name) == 0) {
            return &row;
        }
    }
    return nullptr;
}

}   // namespace

int32_t MeshVertexTypeFromName(const wChar* name, bool binary)
{
    // With binary set, a name that only the text form knows is refused like an unknown one: XYZUV
    // gives VD_XYZUV for text and -1 for binary. A null name gives -1 too.
    const FormatRow* row = name ? FindFormat(name) : nullptr;
    return row && (!binary || row->Binary) ? row->Type : -1;
}

/*
================
ValidateMeshRecords

The draw trusts these records: an index past the vertices or a subset past the indices
would read beyond the GPU buffers, a material number past the materials beyond the table.
================
*/
bool ValidateMeshRecords(QE_Mesh* mesh, const wChar* fileName, bool checkMaterials)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const int32_t vertices = vb.VertexCount;
    const int32_t indices = vb.IndexCount;
    // The announced counts must equal the list sizes before anything else is tested, since the
    // loop below walks the indices up to the announced count.
    bool good = vertices == VertexListSize(mesh) && indices == vb.Indices.Size;
    if (!good) {
        LogMessage(L"Error! mesh <%s>: %d vertices and %d indices announced, %d and %d read", fileName, vertices, indices,
                   VertexListSize(mesh), vb.Indices.Size);
    }
    for (int32_t i = 0; good && i < indices; i++) {
        // An index equal to the vertex count is already outside: with 4 vertices the last valid
        // index is 3, and with none no index passes.
        if (vb.Indices[i] >= (uint32_t)vertices) {
            LogMessage(L"Error! mesh <%s>: index %d is %u, past the %d vertices", fileName, i, vb.Indices[i], vertices);
            good = false;
        }
    }
    if (good && mesh->SubsetsNo != (int32_t)mesh->MeshSubset.ElementNum()) {
        LogMessage(L"Error! mesh <%s>: %d subsets announced, %d read", fileName, mesh->SubsetsNo,
                   (int)mesh->MeshSubset.ElementNum());
        good = false;
    }
    // The upper bound on material numbers holds only with checkMaterials. The current binary
    // reader passes false because its materials are loaded after it has returned; a negative
    // number is refused either way.
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    for (uint32_t i = 0; good && i < mesh->MeshSubset.ElementNum(); i++) {
        const MeshSubsetRecord* s = mesh->MeshSubset[i];
        // EndIndex is exclusive. With 36 indices the range 0 to 36 passes and 0 to 37 does not;
        // equal ends make an empty subset, which is accepted.
        if (s->FirstIndex < 0 || s->EndIndex < s->FirstIndex || s->EndIndex > indices) {
            LogMessage(L"Error! mesh <%s>: subset %d covers indices %d to %d of %d", fileName, (int)i, s->FirstIndex,
                       s->EndIndex, indices);
            good = false;
        } else if (s->MaterialNumber < 0 || (checkMaterials && s->MaterialNumber >= materials)) {
            LogMessage(L"Error! mesh <%s>: subset %d uses material %d of %d", fileName, (int)i, s->MaterialNumber,
                       materials);
            good = false;
        }
    }
    if (!good) {
        EmptyMesh(mesh);
    }
    return good;
}

// Text form ------------------------------------------------------------------------------------

namespace {

// One "Vertices:" block after its keyword. false when the block is damaged.
bool ReadTextVertices(QE_Mesh* mesh, QE_TokenReader* in, const wChar* fileName)
{
    // EnterBlock steps into the braces and Next makes the format name the current token, which
    // FindFormat then reads.
    if (!in->EnterBlock() || !in->Next()) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: Vertices: without its block", fileName);
        return false;
    }
    const FormatRow* format = FindFormat(in->Token());
    if (!format) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: unknown vertex format <%s>", fileName, in->Token());
        in->SkipBlock();
        return false;
    }
    // A further "Vertices:" block replaces the vertices of an earlier one, because the list is
    // taken anew and VertexCount is overwritten at the end.
    TakeVertexList(mesh, format->Type);
    int32_t count = 0;
    if (!in->ReadInt(&count) || count < 0) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: bad vertex count", fileName);
        return false;
    }
    const int32_t stride = GetVertexStride(format->Type);
    // The count is not used to reserve memory. The list grows one vertex at a time, so a count far
    // above the real number stops at the first missing record instead of asking for a huge block.
    for (int32_t v = 0; v < count; v++) {
        // The number that opens a text record is read to get past it, but it does not place the
        // vertex; the order in the file does.
        int32_t running = 0;
        float values[16] = { 0 };
        int32_t bones[4] = { 0 };
        bool ok = in->ReadInt(&running) && in->ReadFloats(values, format->Floats);
        for (int32_t k = 0; ok && k < format->ByteInts; k++) {
            ok = in->ReadInt(&bones[k]);
        }
        if (!ok) {
            LogMessage(L"Error! CreateMeshFromFile <%s>: vertex %d of %d missing or damaged", fileName, v, count);
            return false;
        }
        // Text positions of this one format are halved, while its texture coordinates in values[3]
        // and values[4] stay as read: a position of 2, 4, 6 is stored as 1, 2, 3.
        if (format->Type == VD_XYZUV) {
            for (int k = 0; k < 3; k++) {
                values[k] = (float)((double)values[k] * 0.5);
            }
        }
        // The pointer is fetched again for each vertex, since growing the list may move its
        // memory.
        uint8_t* bytes = VertexBytes(mesh, v + 1);
        if (!bytes) {
            LogMessage(L"Error! CreateMeshFromFile <%s>: no memory for %d vertices", fileName, count);
            return false;
        }
        uint8_t* vertex = bytes + (size_t)v * (size_t)stride;
        memcpy(vertex, values, (size_t)format->Floats * sizeof(float));
        for (int32_t k = 0; k < format->ByteInts; k++) {
            // The integers follow the floats directly as single bytes, which hold 0 to 255. For
            // XYZNTUVSKINN they land at offsets 60 to 63 of the vertex.
            vertex[format->Floats * 4 + k] = (uint8_t)bones[k];
        }
    }
    // After count records the next token has to be the closing brace, so a count that is too small
    // is caught here and one that is too large in the loop above.
    if (!in->Next() || !in->Is(L"}")) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: more vertices than the count %d", fileName, count);
        return false;
    }
    mesh->MeshVertexBuffer.VertexCount = count;
    return true;
}

bool ReadTextIndices(QE_Mesh* mesh, QE_TokenReader* in, const wChar* fileName)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    int32_t count = 0;
    if (!in->EnterBlock() || !in->ReadInt(&count) || count < 0) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: bad index block", fileName);
        return false;
    }
    // Clearing first lets a later "Indices:" block replace an earlier one rather than add to it.
    vb.Indices.Clear();
    for (int32_t i = 0; i < count; i++) {
        uint32_t index = 0;
        if (!in->ReadUInt(&index)) {
            LogMessage(L"Error! CreateMeshFromFile <%s>: index %d of %d missing or damaged", fileName, i, count);
            return false;
        }
        if (FAILED(vb.Indices.GrowTo(i + 2))) {
            return false;
        }
        // Size is raised before the write so that element i lies inside the list when it is
        // indexed.
        vb.Indices.Size = i + 1;
        vb.Indices[i] = index;
    }
    if (!in->Next() || !in->Is(L"}")) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: more indices than the count %d", fileName, count);
        return false;
    }
    // Indices are not compared with the vertices here, because the blocks of a mesh may come in
    // any order; ValidateMeshRecords does that once the whole file is read.
    vb.IndexCount = count;
    return true;
}

bool ReadTextSubsets(QE_Mesh* mesh, QE_TokenReader* in, const wChar* fileName)
{
    int32_t count = 0;
    if (!in->EnterBlock() || !in->ReadInt(&count) || count < 0) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: bad subset block", fileName);
        return false;
    }
    // SubsetsNo is replaced while the records below are appended, so the mesh must arrive without
    // subsets. With 2 already there and 3 read, the list holds 5 against a count of 3 and
    // ValidateMeshRecords refuses the mesh.
    mesh->SubsetsNo = count;
    for (int32_t i = 0; i < count; i++) {
        MeshSubsetRecord record = { 0, 0, 0 };
        if (!in->ReadInt(&record.MaterialNumber) || !in->ReadInt(&record.FirstIndex) || !in->ReadInt(&record.EndIndex)) {
            LogMessage(L"Error! CreateMeshFromFile <%s>: subset %d of %d missing or damaged", fileName, i, count);
            return false;
        }
        mesh->MeshSubset.AddValue(record);
    }
    if (!in->Next() || !in->Is(L"}")) {
        LogMessage(L"Error! CreateMeshFromFile <%s>: more subsets than the count %d", fileName, count);
        return false;
    }
    return true;
}

}   // namespace

bool CreateMeshFromFile(QE_Mesh* mesh, QE_TokenReader* in, const wChar* fileName)
{
    // The folder is the file name cut at its last backslash: Models\Box\Box.mdl gives Models\Box.
    // It is handed on with the material tag.
    wChar folder[MESH_NAME_CAPACITY];
    copywchar(fileName, MESH_NAME_CAPACITY, folder);
    if (wChar* slash = wcsrchr(folder, L'\\')) {
        *slash = 0;
    }
    bool good = true;
    while (good && in->Next()) {
        if (in->Is(L"Material:")) {
            // The cell is added before the material is made and starts as MATERIAL_NONE, so a
            // block keeps its number in file order even when no material comes of it. Subsets
            // refer to materials by that number.
            uint32_t* cell = mesh->MeshMaterials.Add(new uint32_t(MATERIAL_NONE));
            CMaterialList* list = GetMaterialList();
            if (list) {
                // Several loader threads may be reading meshes at the same time, so the list stays
                // locked while the tag is turned into a material.
                EngineMutexGuard guard(list->Lock);
                *cell = CreateMaterialFromTag(in, folder);
            }
            CMaterial* material = GetMaterial(*cell);
            // One material with an instanced shader is enough to mark the mesh. CreateMesh and
            // UpdateMeshManager later make the instance buffer because of this flag.
            if (material && material->ShaderInstanced >= 0) {
                mesh->Instanced = 1;
            }
        } else if (in->Is(L"Mesh:")) {
            in->EnterBlock();
            // The three blocks are accepted in any order, and a token that names none of them is
            // passed over without a message.
            while (good && in->NextInBlock()) {
                if (in->Is(L"Vertices:")) {
                    good = ReadTextVertices(mesh, in, fileName);
                } else if (in->Is(L"Indices:")) {
                    good = ReadTextIndices(mesh, in, fileName);
                } else if (in->Is(L"Subsets:")) {
                    good = ReadTextSubsets(mesh, in, fileName);
                }
            }
        } else if (!in->Is(L"txt") && !in->Is(L"}")) {
            // An unknown word at the top level is only logged. Reading goes on and the mesh can
            // still load.
            LogMessage(L"Error!! CreateMeshFromFile A: <%s> - <%s> comand not recognized", fileName, in->Token());
        }
    }
    if (!good) {
        EmptyMesh(mesh);
        return false;
    }
    // Material numbers are bounded only when the file brought materials of its own; otherwise they
    // refer to a material file that is read later.
    return ValidateMeshRecords(mesh, fileName, mesh->MeshMaterials.ElementNum() > 0);
}

// Current binary form ----------------------------------------------------------------------------

bool CreateMeshFromCompressedData(QE_Mesh* mesh, QE_FileIO* file)
{
    QE_ByteCursor in(file);
    // The tag is read as three UTF-16 units, 6 bytes. A legacy file stores the same letters as
    // single bytes, so its units do not match and the file is left to the legacy reader. The array
    // has no terminator, hence the comparison unit by unit.
    wChar tag[3] = { 0 };
    if (!in.Read(tag, sizeof(tag)) || tag[0] != L'b' || tag[1] != L'i' || tag[2] != L'n') {
        return false;
    }
    const wChar* fileName = file->GetPath();
    wChar version[3];
    // One unit more than the 40 bytes read, so the last one stays zero. Tag, digits and name take
    // 6 + 6 + 40 bytes, which puts the optional marker, or else the vertex count, at byte 52.
    wChar format[21] = { 0 };
    if (!in.Read(version, sizeof(version)) || !in.Read(format, 40)) {
        LogMessage(L"Error! CreateMeshFromCompressedData <%s>: the file ends inside its header", fileName);
        EmptyMesh(mesh);
        // True means that the form was recognised, not that the mesh is good. It keeps
        // ReadMeshFile from trying the other readers, and that function finds the failure through
        // the vertex count.
        return true;
    }
    if (!wmemchr(format, 0, 20)) {
        LogMessage(L"Error! CreateMeshFromCompressedData <%s>: vertex format name not terminated", fileName);
        EmptyMesh(mesh);
        return true;
    }
    const int32_t type = MeshVertexTypeFromName(format, true);
    if (type < 0) {
        LogMessage(L"Error! CreateMeshFromCompressedData unsupported vertex format: %s <%s>", format, fileName);
        EmptyMesh(mesh);
        return true;
    }
    TakeVertexList(mesh, type);
    wChar marker[20];
    // The marker is optional, so its 40 bytes are read on trial and given back when they are
    // something else, such as the vertex count and first vertices. With fewer than 40 bytes left
    // there can be no marker and the cursor does not move.
    if (in.BytesLeft() >= 40) {
        in.Read(marker, 40);
        // The field may lack a terminator, so ten units are compared and the eleventh must be
        // zero; a longer word that starts with BLENDSHAPE does not match.
        if (wcsncmp(marker, L"BLENDSHAPE", 10) != 0 || marker[10] != 0) {
            in.Back(40);
        }
    }
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const int32_t stride = GetVertexStride(type);
    int32_t n = 0;
    int32_t m = 0;
    int32_t s = 0;
    bool good = in.Count(&n, stride);
    uint8_t* bytes = good ? VertexBytes(mesh, n) : nullptr;
    // The product is taken in 64 bits because count times stride can pass the 32-bit range. Zero
    // vertices still succeed, as VertexBytes then returns a non-null address.
    good = bytes && in.Read(bytes, (int64_t)n * stride);
    if (good) {
        vb.VertexCount = n;
        // Count is given the size of one element so that the number can be held against the bytes
        // left: 100 indices need 400 more bytes.
        good = in.Count(&m, 4);
    }
    if (good && m > 0) {
        vb.Indices.Clear();
        good = SUCCEEDED(vb.Indices.GrowTo(m + 1)) && in.Read(vb.Indices.Data, (int64_t)m * 4);
        // Read fills the memory directly and the list does not learn of it, so Size is set by
        // hand, and to 0 when the read failed.
        vb.Indices.Size = good ? m : 0;
    }
    if (good) {
        vb.IndexCount = m;
        // A subset takes 12 bytes in the file, three int32 values: material number, first index
        // and end index. Value reads them straight into the record, so the field order of
        // MeshSubsetRecord is part of the file format.
        good = in.Count(&s, 12);
    }
    if (good) {
        mesh->SubsetsNo = s;
        for (int32_t i = 0; i < s && good; i++) {
            MeshSubsetRecord record;
            good = in.Value(&record);
            if (good) {
                mesh->MeshSubset.AddValue(record);
            }
        }
    }
    if (!good) {
        // This line serves any failed step since the vertex count. A count that was never reached
        // is shown as 0, which tells how far the reading got.
        LogMessage(L"Error! CreateMeshFromCompressedData <%s>: a count is larger than the file (%d vertices, %d indices, %d subsets)",
                   fileName, n, m, s);
        EmptyMesh(mesh);
        return true;
    }
    // The result is not needed, because a refused mesh has been emptied by the call and
    // ReadMeshFile looks at the vertex count.
    ValidateMeshRecords(mesh, fileName, false);
    return true;
}

// Legacy binary form -------------------------------------------------------------------------------

namespace {

// A uint16 count and that many UTF-16 units, into a buffer of the given capacity.
bool ReadLegacyString(QE_ByteCursor* in, wChar* text, int capacity, uint16_t* length)
{
    uint16_t count = 0;
    // The length is tested against both the file and the buffer before text is written. It must be
    // below capacity, not equal to it, to leave room for the terminator: a buffer of 260 takes at
    // most 259 units.
    if (!in->Value(&count) || (int64_t)count * 2 > in->BytesLeft() || count >= capacity) {
        return false;
    }
    if (!in->Read(text, (int64_t)count * 2)) {
        return false;
    }
    text[count] = 0;
    if (length) {
        *length = count;
    }
    return true;
}

int32_t LegacyBlockSize(int32_t version)
{
    // Size in bytes of the block that opens a legacy material. ReadLegacyMaterial skips it whole,
    // so a wrong size here would shift everything read after it. Version 101, the lowest one
    // accepted, falls under the default.
    switch (version) {
    case 102: case 103: return 196;
    case 104: case 105: return 228;
    case 106: case 107: return 256;
    default:            return 144;
    }
}

bool ReadLegacyMaterial(QE_Mesh* mesh, QE_ByteCursor* in, int32_t version, const wChar* fileName)
{
    const uint32_t index = AllocateMaterial();
    // The number is stored before the rest is parsed, so material i of the file sits at place i,
    // which is where the reader's subset i looks for it.
    mesh->MeshMaterials.Add(new uint32_t(index));
    CMaterial* m = GetMaterial(index);
    if (!m || !in->Skip(LegacyBlockSize(version))) {
        return false;
    }
    uint16_t unused = 0;
    // From version 106 on a uint16 stands before the shader code. Its value is dropped, but it has
    // to be read to keep the cursor in step.
    if (version >= 106 && !in->Value(&unused)) {
        return false;
    }
    wChar name[FILEIO_OVERRIDE_CAPACITY];
    uint16_t code = 0;
    if (!in->Value(&code)) {
        return false;
    }
    // The codes are those of the vertex format further on in the file, 0 for XYZ and 3 for
    // XYZNTUV. For any other code no shader name is read and the material goes on without one.
    if (code == 0 || code == 3) {
        if (!ReadLegacyString(in, name, FILEIO_OVERRIDE_CAPACITY, nullptr)) {
            return false;
        }
        m->Shader = CreateShaderFromFile(name, code == 0 ? 0 : 4, 0, GetGlobalShaderMacros());
    } else {
        LogMessage(L"!!!Error: %d vertex format unknown! <%s>", (int)code, fileName);
    }
    if (version >= 103) {
        uint16_t instanced = 0;
        if (!in->Value(&instanced)) {
            return false;
        }
        if (instanced == 3) {
            if (!ReadLegacyString(in, name, FILEIO_OVERRIDE_CAPACITY, nullptr)) {
                return false;
            }
            m->ShaderInstanced = CreateShaderFromFile(name, 4, 1, GetGlobalShaderMacros());
            mesh->Instanced = 1;
        } else if (instanced == 0) {
            // Code 0 means no instanced shader, yet a string still follows and must be consumed.
            // It is expected to be empty; a longer one is logged and otherwise ignored.
            uint16_t length = 0;
            if (!ReadLegacyString(in, name, FILEIO_OVERRIDE_CAPACITY, &length)) {
                return false;
            }
            if (length != 0) {
                LogMessage(L"!!!Error: %d vertex format for instanced draw error! (B)<%s>", (int)length, fileName);
            }
        } else {
            LogMessage(L"!!!Error: %d vertex format for instanced draw error! <%s>", (int)instanced, fileName);
        }
    }
    uint16_t textures = 0;
    if (!in->Value(&textures)) {
        return false;
    }
    for (uint16_t t = 0; t < textures; t++) {
        // The entry joins the material's list before it is filled, so the early returns below have
        // nothing of their own to free.
        CMaterialTexture* entry = m->Textures.Add(new CMaterialTexture());
        if (!ReadLegacyString(in, name, FILEIO_OVERRIDE_CAPACITY, nullptr)) {
            return false;
        }
        entry->TextureId = LoadTextureAsync(name, TS_TEXTURE2D);
        // A missing texture is reported but does not fail the mesh. The rest of its record is
        // still read, since the next texture starts right behind it.
        if (entry->TextureId == -1) {
            LogMessage(L"Error! CreateMeshFromCompressedData_OldLegacy2 - Texture path not exist: <%s> <%s>", fileName, name);
        }
        float frameValues[2];
        if (!in->Read(entry->UVCropp, 16) || !in->Read(entry->Tile, 8) || !in->Read(frameValues, 8)) {
            return false;
        }
        entry->FrameDuration = frameValues[0];
        entry->FrameTime = frameValues[1];
        int32_t slotParameter = 0;
        if (version >= 104 && !in->Value(&slotParameter)) {
            return false;
        }
        // Before version 105 the file holds neither slot nor type, so the texture's position and
        // MTT_FromFile stand in; later versions overwrite both on the next read.
        entry->Slot = t;
        entry->Type = MTT_FromFile;
        if (version >= 105 && (!in->Value(&entry->Slot) || !in->Value(&entry->Type))) {
            return false;
        }
        uint16_t frames = 0;
        if (!in->Value(&frames)) {
            return false;
        }
        // The frame count includes the texture already loaded. With 4 frames, 3 more names follow
        // and Frames ends with 4 ids; 0 or 1 means a still texture and leaves Frames empty.
        if (frames > 1) {
            entry->Frames.AddValue(entry->TextureId);
            AddAnimatedTexture(entry);
            for (uint16_t f = 1; f < frames; f++) {
                if (!ReadLegacyString(in, name, FILEIO_OVERRIDE_CAPACITY, nullptr)) {
                    return false;
                }
                const int32_t id = LoadTextureAsync(name, TS_TEXTURE2D);
                if (id == -1) {
                    LogMessage(L"Error! CreateMeshFromCompressedData_OldLegacy3 - Texture path not exist: <%s> <%s>",
                               fileName, name);
                }
                // The id is added even when it is -1, so the frames behind it keep their
                // positions.
                entry->Frames.AddValue(id);
            }
        }
        if (entry->TextureId >= 0 && entry->Type != MTT_VolumeTexture) {
            SetTextureMaterialKind(entry->TextureId, entry->Type);
        }
    }
    return true;
}

}   // namespace

bool CreateMeshFromCompressedData_OldLegacy(QE_Mesh* mesh, QE_FileIO* file, const wChar* fileName)
{
    QE_ByteCursor in(file);
    char tag[3] = { 0 };
    if (!in.Read(tag, 3) || memcmp(tag, "bin", 3) != 0) {
        return false;
    }
    // Written for any file of this form, including one that then loads without damage.
    LogMessage(L"Error! CreateMeshFromCompressedData_OldLegacy <%s>", fileName);
    char digits[3];
    uint16_t materials = 0;
    if (!in.Read(digits, 3) || !in.Value(&materials)) {
        LogMessage(L"Error! CreateMeshFromCompressedData_OldLegacy <%s>: the file ends inside its header", fileName);
        EmptyMesh(mesh);
        return true;
    }
    // The digits are characters, so '1', '0', '5' give 100 + 0 + 5 = 105.
    const int32_t version = 100 * (digits[0] - '0') + 10 * (digits[1] - '0') + (digits[2] - '0');
    // This form has one subset per material. The loop at the end reads only index ranges and
    // numbers them by position, so subset i uses material i.
    mesh->SubsetsNo = materials;
    if (version < 101) {
        LogMessage(L"!!!ERROR! CreateMeshFromFile: <%s> Version: <%d> not suported!", fileName, version);
        EmptyMesh(mesh);
        return true;
    }
    bool good = true;
    for (uint16_t i = 0; i < materials && good; i++) {
        good = ReadLegacyMaterial(mesh, &in, version, fileName);
    }
    uint16_t code = 0;
    good = good && in.Value(&code);
    if (good && code != 0 && code != 3) {
        LogMessage(L"!!!Error: %d vertex format unknown! <%s>", (int)code, fileName);
        good = false;
    }
    int32_t n = 0;
    int32_t m = 0;
    if (good) {
        const int32_t type = code == 3 ? VD_XYZNTUV : VD_XYZ;
        TakeVertexList(mesh, type);
        const int32_t stride = GetVertexStride(type);
        good = in.Count(&n, stride);
        uint8_t* bytes = good ? VertexBytes(mesh, n) : nullptr;
        good = bytes && in.Read(bytes, (int64_t)n * stride);
    }
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (good) {
        vb.VertexCount = n;
        good = in.Count(&m, 4);
    }
    if (good) {
        vb.Indices.Clear();
        // Without indices there is nothing to grow or read, and the step counts as done.
        good = m == 0 || (SUCCEEDED(vb.Indices.GrowTo(m + 1)) && in.Read(vb.Indices.Data, (int64_t)m * 4));
        vb.Indices.Size = good ? m : 0;
        vb.IndexCount = m;
    }
    int32_t unused = 0;
    // This value lies between the indices and the subset ranges; leaving it unread would shift the
    // ranges by 4 bytes.
    good = good && in.Value(&unused);
    for (int32_t i = 0; i < materials && good; i++) {
        int32_t range[2];
        good = in.Read(range, 8);
        if (good) {
            mesh->MeshSubset.AddValue(MeshSubsetRecord{ i, range[0], range[1] });
        }
    }
    if (!good) {
        LogMessage(L"Error! CreateMeshFromCompressedData_OldLegacy <%s>: damaged or shorter than its counts", fileName);
        EmptyMesh(mesh);
        return true;
    }
    // The materials were read together with the geometry, so their numbers can be checked against
    // the real count.
    ValidateMeshRecords(mesh, fileName, true);
    return true;
}

// Any form -----------------------------------------------------------------------------------------

bool ReadMeshFile(QE_Mesh* mesh, const wChar* path, bool withMaterial, bool* notOpened)
{
    // read tells that one of the binary readers claimed the file, good that the records are
    // usable. Only the text reader reports damage through good; for the binary forms the vertex
    // count test below does it.
    bool read = false;
    bool good = true;
    if (notOpened) {
        *notOpened = false;
    }
    {
        // One open for every form: the current binary one looks only at its tag before it
        // refuses, the legacy one then reads the same file from its start, and a text mesh
        // is read from that open again as UTF-16 text.
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            if (notOpened) {
                *notOpened = true;
            } else {
                LogMessage(L"Error! ReadMeshFile <%s> cannot be opened", path);
            }
            return false;
        }
        read = CreateMeshFromCompressedData(mesh, &file);
        if (!read && file.Seek(0, 0) == 0) {
            read = CreateMeshFromCompressedData_OldLegacy(mesh, &file, path);
        }
        if (!read) {
            QE_TokenReader reader;
            if (!reader.OpenAsText(&file, false, path, L"r,ccs=UNICODE")) {
                LogMessage(L"Error! ReadMeshFile <%s> is a mesh file of no known form", path);
                return false;
            }
            good = CreateMeshFromFile(mesh, &reader, path);
        }
        // The file is closed before the material file is loaded, and the text reader that worked
        // on it has already gone out of scope.
        file.CloseFile();
    }
    if (withMaterial && mesh->MaterialFileName[0]) {
        // The call stands first in the condition so that the materials are loaded even after a
        // failed read, while the earlier failure is still kept. CreateMeshFromFileA turns this
        // step off because its callers load the material file themselves.
        good = mesh->LoadMaterialFromFile(mesh->MaterialFileName) && good;
    }
    if (good && mesh->MeshVertexBuffer.VertexCount <= 0) {
        LogMessage(L"Error! ReadMeshFile <%s> holds no vertices", path);
        good = false;
    }
    if (!good) {
        EmptyMesh(mesh);                       // a refused file leaves none of its records
    }
    return good;
}
