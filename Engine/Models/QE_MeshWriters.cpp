// The editor's model writers (see QE_MeshWriters.h and QE_Mesh in QE_StaticMeshList.h).
// Only the editor calls them, so only the editor links this unit.

#include "QE_MeshWriters.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Math.h"
#include "QE_MaterialList.h"
#include "QE_MaterialWriter.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cwchar>

namespace {

const int32_t LINE_CAPACITY  = 512;            // one tagged line
const int32_t VALUE_CAPACITY = 256;            // one formatted value
// A vertex line of 19 numbers may be longer than a value buffer: it is formatted whole.
const int32_t VERTEX_LINE_CAPACITY = FILEIO_PRINT_CAPACITY - 16;

const wChar BINARY_MODEL_TAG[] = L"bin201";
const int32_t VERTEX_NAME_UNITS = 20;
const char  COLLISION_BINARY_TAG[] = "bin106";

// The vertex types the binary and text models know, with their file names.
const wChar* KnownVertexName(int32_t type)
{
    switch (type) {
    case VD_XYZ:          return L"XYZ";
    case VD_XYZNTUV:      return L"XYZNTUV";
    case VD_XYZNTUVSKINN: return L"XYZNTUVSKINN";
    case VD_XYZNTUVUV:    return L"XYZNTUVUV";
    default:              return nullptr;
    }
}

bool IsTextLayout(int32_t type)
{
    return type == VD_XYZNTUV || type == VD_XYZNTUVSKINN || type == VD_XYZNTUVUV;
}

// The vertex records of the mesh's list and how many there are; null when the list
// holds fewer records than the vertex count.
const uint8_t* VertexRecords(const QE_Mesh* mesh)
{
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const uint8_t* bytes = nullptr;
    int32_t size = 0;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        bytes = reinterpret_cast<const uint8_t*>(list.Vertices.Data);
        size = list.Vertices.Size;
    });
    if (vb.VertexCount < 0 || size < vb.VertexCount || (vb.VertexCount > 0 && !bytes)) {
        return nullptr;
    }
    static const uint8_t none = 0;
    return bytes ? bytes : &none;
}

const uint32_t* IndexRecords(const QE_Mesh* mesh)
{
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (vb.IndexCount < 0 || vb.Indices.Size < vb.IndexCount || (vb.IndexCount > 0 && !vb.Indices.Data)) {
        return nullptr;
    }
    static const uint32_t none = 0;
    return vb.Indices.Data ? vb.Indices.Data : &none;
}

// The mesh's geometry as the writers need it, or an "Error!" line naming the writer.
bool CheckGeometry(const QE_Mesh* mesh, const wChar* writer, const wChar* path)
{
    if (!mesh) {
        LogMessage(L"Error! %s <%s>: no mesh", writer, path ? path : L"");
        return false;
    }
    if (!path || !path[0]) {
        LogMessage(L"Error! %s: no path", writer);
        return false;
    }
    if (!VertexRecords(mesh) || !IndexRecords(mesh)) {
        LogMessage(L"Error! %s <%s>: %d vertices and %d indices announced, fewer held", writer, path,
                   mesh->MeshVertexBuffer.VertexCount, mesh->MeshVertexBuffer.IndexCount);
        return false;
    }
    return true;
}


bool VerticesAreFinite(const QE_Mesh* mesh, int32_t floats, const wChar* writer, const wChar* path)
{
    const uint8_t* bytes = VertexRecords(mesh);
    const int32_t stride = GetVertexStride(mesh->MeshVertexBuffer.VertexType);
    for (int32_t v = 0; v < mesh->MeshVertexBuffer.VertexCount; v++) {
        if (!FloatsAreFinite(reinterpret_cast<const float*>(bytes + (size_t)v * stride), floats)) {
            LogMessage(L"Error! %s <%s>: vertex %d holds a value that is not a number", writer, path, v);
            return false;
        }
    }
    return true;
}

// Tagged lines -----------------------------------------------------------------------------

// depth tabs, the key, a tab, the value and a line end; the line is cut at its buffer.
void TaggedLine(QE_FileIO* file, int32_t depth, const wChar* key, const wChar* value)
{
    wChar line[LINE_CAPACITY];
    int32_t n = 0;
    for (; n < depth && n < 16; n++) {
        line[n] = L'\t';
    }
    line[n] = 0;
    FormatString(line + n, LINE_CAPACITY - n - 1, L"%s\t%s", key, value);
    n = (int32_t)wcslen(line);
    line[n++] = L'\n';
    line[n] = 0;
    file->Print(L"%s", line);
}

void KeyLine(QE_FileIO* file, int32_t depth, const wChar* key)
{
    TaggedLine(file, depth, key, L"");
}

void ValueLine(QE_FileIO* file, int32_t depth, const wChar* format, ...)
{
    wChar value[VALUE_CAPACITY];
    va_list args;
    va_start(args, format);
    FormatStringV(value, VALUE_CAPACITY, format, args);
    va_end(args);
    TaggedLine(file, depth, L"", value);
}

// A vertex line, formatted whole: a line of large numbers is never cut.
void VertexLine(QE_FileIO* file, int32_t number, const float* values, int32_t floats, const uint8_t* bones)
{
    wChar line[VERTEX_LINE_CAPACITY];
    int32_t n = FormatString(line, VERTEX_LINE_CAPACITY, L"\t\t%d", number);
    for (int32_t k = 0; k < floats && n > 0; k++) {
        n += FormatString(line + n, VERTEX_LINE_CAPACITY - n, L"\t%f", values[k]);
    }
    for (int32_t k = 0; bones && k < 4 && n > 0; k++) {
        n += FormatString(line + n, VERTEX_LINE_CAPACITY - n, L"\t%d", (int)bones[k]);
    }
    file->Print(L"%s\n", line);
}

// The vertex lines of a layout; each vertex's first 44 bytes when written as XYZNTUV.
void WriteVertexLines(QE_FileIO* file, const QE_Mesh* mesh, int32_t layout)
{
    const uint8_t* bytes = VertexRecords(mesh);
    const int32_t stride = GetVertexStride(mesh->MeshVertexBuffer.VertexType);
    for (int32_t v = 0; v < mesh->MeshVertexBuffer.VertexCount; v++) {
        const uint8_t* record = bytes + (size_t)v * stride;
        const float* values = reinterpret_cast<const float*>(record);
        switch (layout) {
        case VD_XYZNTUV:      VertexLine(file, v, values, 11, nullptr); break;
        case VD_XYZNTUVUV:    VertexLine(file, v, values, 13, nullptr); break;
        case VD_XYZNTUVSKINN: VertexLine(file, v, values, 15, record + offsetof(VertexXYZNTUVSKINN, BoneIndices)); break;
        default: break;
        }
    }
}

void WriteIndexAndSubsetBlocks(QE_FileIO* file, const QE_Mesh* mesh, bool subsets)
{
    const int32_t m = mesh->MeshVertexBuffer.IndexCount;
    const uint32_t* indices = IndexRecords(mesh);
    ValueLine(file, 0, L"Indices:");
    ValueLine(file, 0, L"{");
    ValueLine(file, 1, L"%d", m);
    // The geometry is a triangle list; a last partial triangle is written with the
    // indices it has, so that the reader takes back every index.
    for (int32_t i = 0; i < m; i += 3) {
        if (i + 2 < m) {
            ValueLine(file, 1, L"%d\t%d\t%d", (int)indices[i], (int)indices[i + 1], (int)indices[i + 2]);
        } else if (i + 1 < m) {
            ValueLine(file, 1, L"%d\t%d", (int)indices[i], (int)indices[i + 1]);
        } else {
            ValueLine(file, 1, L"%d", (int)indices[i]);
        }
    }
    ValueLine(file, 0, L"}");
    if (!subsets) {
        return;
    }
    const int32_t s = (int32_t)mesh->MeshSubset.ElementNum();
    ValueLine(file, 0, L"Subsets:");
    ValueLine(file, 0, L"{");
    ValueLine(file, 1, L"%d", s);
    for (int32_t k = 0; k < s; k++) {
        // The first column is the subset's material number: the reader takes it as such.
        const MeshSubsetRecord* record = mesh->MeshSubset[(uint32_t)k];
        ValueLine(file, 1, L"%d\t%d\t%d", record->MaterialNumber, record->FirstIndex, record->EndIndex);
    }
    ValueLine(file, 0, L"}");
}

// The geometry block: name (or none), vertices in the layout, indices and subsets.
void WriteGeometryBlock(QE_FileIO* file, const QE_Mesh* mesh, const wChar* name, int32_t layout)
{
    KeyLine(file, 0, L"Mesh:");
    KeyLine(file, 0, L"{");
    ValueLine(file, 0, L"Vertices:");
    ValueLine(file, 0, L"{");
    if (name) {
        ValueLine(file, 1, L"%s", name);
    }
    ValueLine(file, 1, L"%d", mesh->MeshVertexBuffer.VertexCount);
    WriteVertexLines(file, mesh, layout);
    ValueLine(file, 0, L"}");
    WriteIndexAndSubsetBlocks(file, mesh, true);
    KeyLine(file, 0, L"}");
}

// Binary blocks ----------------------------------------------------------------------------

void WriteVertexName(QE_FileIO* file, const wChar* name)
{
    wChar field[VERTEX_NAME_UNITS] = { 0 };
    wcsncpy(field, name, VERTEX_NAME_UNITS - 1);
    file->WriteBytes(field, sizeof(field));
}

void WriteIndexArray(QE_FileIO* file, const QE_Mesh* mesh)
{
    const int32_t m = mesh->MeshVertexBuffer.IndexCount;
    file->WriteInt32(m);
    if (m > 0) {
        file->WriteBytes(IndexRecords(mesh), m * 4);
    }
}

}   // namespace

float QuantiseCollisionComponent(float value)
{
    const float scaled = value * 1000.0f;
    if (!std::isfinite(scaled) || scaled >= 2147483648.0f || scaled <= -2147483648.0f) {
        return value;                          // beyond the integer: the cut is undefined
    }
    return (float)(int32_t)scaled * 0.001f;
}

/*
================
QE_Mesh::SaveCompressedMeshMdlToFile

The binary model: tag, vertex type name, the vertex records as the list holds them,
indices and subsets, each block in one write. A type the binary reader does not know is
refused: without its name the file could not be read back.
================
*/
bool QE_Mesh::SaveCompressedMeshMdlToFile(const wChar* path) const
{
    const wChar* name = KnownVertexName(MeshVertexBuffer.VertexType);
    if (!CheckGeometry(this, L"SaveCompressedMeshMdlToFile", path)) {
        return false;
    }
    if (!name) {
        LogMessage(L"Error! SaveCompressedMeshMdlToFile <%s>: vertex type %d has no binary form", path,
                   MeshVertexBuffer.VertexType);
        return false;
    }
    const int32_t n = MeshVertexBuffer.VertexCount;
    const int32_t stride = GetVertexStride(MeshVertexBuffer.VertexType);
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        file.WriteBytes(BINARY_MODEL_TAG, 12);
        WriteVertexName(&file, name);
        file.WriteInt32(n);
        if (n > 0) {
            file.WriteBytes(VertexRecords(this), n * stride);
        }
        WriteIndexArray(&file, this);
        const int32_t s = (int32_t)MeshSubset.ElementNum();
        file.WriteInt32(s);
        for (int32_t k = 0; k < s; k++) {
            const MeshSubsetRecord* record = MeshSubset[(uint32_t)k];
            const int32_t values[3] = { record->MaterialNumber, record->FirstIndex, record->EndIndex };
            file.WriteBytes(values, sizeof(values));
        }
    });
    return ReportWholeWrite(result, L"SaveCompressedMeshMdlToFile", path);
}

/*
================
QE_Mesh::SaveMeshToFileTxt

The text model's geometry. A layout the text reader could not take back (a mesh of
another vertex type, type 7 for a mesh without skin data, another type value) is refused
rather than written as a file without its vertices.
================
*/
bool QE_Mesh::SaveMeshToFileTxt(const wChar* path, int32_t type) const
{
    if (!CheckGeometry(this, L"SaveMeshToFileTxt", path)) {
        return false;
    }
    const int32_t own = MeshVertexBuffer.VertexType;
    int32_t layout = -1;
    if (type == -1 && IsTextLayout(own)) {
        layout = own;
    } else if (type == VD_XYZNTUV && IsTextLayout(own)) {
        layout = VD_XYZNTUV;
    } else if (type == VD_XYZNTUVSKINN && own == VD_XYZNTUVSKINN) {
        layout = VD_XYZNTUVSKINN;
    }
    if (layout < 0) {
        LogMessage(L"Error! SaveMeshToFileTxt <%s>: a mesh of vertex type %d cannot be written as %d", path, own, type);
        return false;
    }
    const int32_t floats = layout == VD_XYZNTUV ? 11 : layout == VD_XYZNTUVUV ? 13 : 15;
    if (!VerticesAreFinite(this, floats, L"SaveMeshToFileTxt", path)) {
        return false;
    }
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& file) {
        KeyLine(&file, 0, L"txt");
        WriteGeometryBlock(&file, this, KnownVertexName(layout), layout);
    });
    return ReportWholeWrite(result, L"SaveMeshToFileTxt", path);
}

/*
================
QE_Mesh::SaveCollisionModelToBin

The legacy binary form "bin106" of an XYZ mesh: no materials, vertex format 0, the
positions, the indices, and the int32 that the legacy reader reads after the indices
(0: no subset ranges follow).
================
*/
bool QE_Mesh::SaveCollisionModelToBin(const wChar* path) const
{
    if (!CheckGeometry(this, L"SaveCollisionModelToBin", path)) {
        return false;
    }
    if (MeshVertexBuffer.VertexType != VD_XYZ) {
        LogMessage(L"Error! SaveCollisionModelToBin <%s>: vertex type %d is not XYZ", path, MeshVertexBuffer.VertexType);
        return false;
    }
    const int32_t n = MeshVertexBuffer.VertexCount;
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        file.WriteBytes(COLLISION_BINARY_TAG, 6);
        const uint16_t materials = 0;
        const uint16_t format = 0;
        file.WriteBytes(&materials, 2);
        file.WriteBytes(&format, 2);
        file.WriteInt32(n);
        if (n > 0) {
            file.WriteBytes(VertexRecords(this), n * 12);
        }
        WriteIndexArray(&file, this);
        file.WriteInt32(0);
    });
    return ReportWholeWrite(result, L"SaveCollisionModelToBin", path);
}

bool SaveCollisionMeshToFileTxt(const wChar* path, const QE_Mesh* mesh, bool quantise)
{
    if (!CheckGeometry(mesh, L"SaveCollisionMeshToFileTxt", path)) {
        return false;
    }
    const int32_t type = mesh->MeshVertexBuffer.VertexType;
    if (type != VD_XYZ && type != VD_XYZNTUV) {
        LogMessage(L"Error! SaveCollisionMeshToFileTxt <%s>: vertex type %d holds no positions to write", path, type);
        return false;
    }
    if (!VerticesAreFinite(mesh, 3, L"SaveCollisionMeshToFileTxt", path)) {
        return false;
    }
    const uint8_t* bytes = VertexRecords(mesh);
    const int32_t stride = GetVertexStride(type);
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& file) {
        KeyLine(&file, 0, L"txt");
        KeyLine(&file, 0, L"Mesh:");
        KeyLine(&file, 0, L"{");
        ValueLine(&file, 0, L"Vertices:");
        ValueLine(&file, 0, L"{");
        ValueLine(&file, 1, L"XYZ");
        ValueLine(&file, 1, L"%d", mesh->MeshVertexBuffer.VertexCount);
        for (int32_t v = 0; v < mesh->MeshVertexBuffer.VertexCount; v++) {
            float p[3];
            memcpy(p, bytes + (size_t)v * stride, sizeof(p));
            if (quantise && type == VD_XYZ) {
                for (float& c : p) {
                    c = QuantiseCollisionComponent(c);
                }
            }
            VertexLine(&file, v, p, 3, nullptr);
        }
        ValueLine(&file, 0, L"}");
        WriteIndexAndSubsetBlocks(&file, mesh, false);
        KeyLine(&file, 0, L"}");
    });
    return ReportWholeWrite(result, L"SaveCollisionMeshToFileTxt", path);
}

bool SaveCollisionMeshToBin201(const wChar* path, const QE_Mesh* mesh)
{
    if (!CheckGeometry(mesh, L"SaveCompressedMeshMdlToFile XYZ", path)) {
        return false;
    }
    if (mesh->MeshVertexBuffer.VertexType != VD_XYZ) {
        LogMessage(L"Error! SaveCompressedMeshMdlToFile XYZ <%s>: vertex type %d is not XYZ", path,
                   mesh->MeshVertexBuffer.VertexType);
        return false;
    }
    const int32_t n = mesh->MeshVertexBuffer.VertexCount;
    const float* positions = reinterpret_cast<const float*>(VertexRecords(mesh));
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        file.WriteBytes(BINARY_MODEL_TAG, 12);
        WriteVertexName(&file, L"XYZ");
        file.WriteInt32(n);
        for (int32_t i = 0; i < n * 3; i++) {
            const float c = QuantiseCollisionComponent(positions[i]);
            file.WriteBytes(&c, 4);
        }
        WriteIndexArray(&file, mesh);
        file.WriteInt32(0);                    // the subset count the binary reader reads next
    });
    return ReportWholeWrite(result, L"SaveCompressedMeshMdlToFile XYZ", path);
}

// Conversions -------------------------------------------------------------------------------

bool MakeStagingModelPath(const wChar* path, const wChar* rootFolder, wChar* staging, int32_t capacity)
{
    const wChar* relative = path;
    const size_t rootLength = rootFolder ? wcslen(rootFolder) : 0;
    if (rootLength > 0 && _wcsnicmp(path, rootFolder, rootLength) == 0 && (path[rootLength] == L'\\' || path[rootLength] == L'/')) {
        relative = path + rootLength + 1;
    } else if (path[0] == L'\\' || path[0] == L'/' || wcschr(path, L':')) {
        // Dropping the root's length from a path outside the root would stage it under a
        // wrong name.
        LogMessage(L"Error! ConvertMeshToBINMesh <%s>: the path is outside the root folder <%s>", path,
                   rootFolder ? rootFolder : L"");
        return false;
    }
    if (!relative[0] || FormatString(staging, capacity, L"TempData\\%s", relative) < 0) {
        LogMessage(L"Error! ConvertMeshToBINMesh <%s>: no staging path for it", path);
        return false;
    }
    return true;
}

bool MakeConversionTarget(const wChar* path, bool toTemp, wChar* target)
{
    copywchar(path, MESH_CONVERT_PATH_CAPACITY, target);
    if (!toTemp) {
        return true;
    }
    if (!MakeStagingModelPath(path, QEngine ? QEngine->WorkingDirectory : L"", target, MESH_CONVERT_PATH_CAPACITY)) {
        return false;
    }
    if (!MakeFoldersOf(target)) {
        LogMessage(L"Error! ConvertMeshToBINMesh <%s>", target);
    }
    return true;
}

namespace {

// The material file beside a model: its path with the extension ".mtr"; false when the
// path has no extension to replace.
bool SiblingMaterialPath(const wChar* path, wChar* material, int32_t capacity)
{
    const wChar* dot = wcsrchr(path, L'.');
    const wChar* slash = wcsrchr(path, L'\\');
    if (!dot || (slash && dot < slash)) {
        return false;
    }
    const int32_t stem = (int32_t)(dot - path);
    if (stem + 5 > capacity) {
        return false;
    }
    wmemcpy(material, path, stem);
    wcscpy(material + stem, L".mtr");
    return true;
}

// The three units or bytes "bin" at the start of the file: a binary model already.
// false when the file cannot be opened (the open has logged it).
bool ReadModelTag(const wChar* path, bool* binary)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    wChar units[3] = { 0 };
    const bool wide = file.ReadBytes(units, sizeof(units)) && units[0] == L'b' && units[1] == L'i' && units[2] == L'n';
    char bytes[3] = { 0 };
    const bool narrow = !wide && file.Seek(0, 0) == 0 && file.ReadBytes(bytes, 3) && memcmp(bytes, "bin", 3) == 0;
    file.CloseFile();
    *binary = wide || narrow;
    return true;
}

}   // namespace

bool MakeFoldersOf(const wChar* path)
{
    CreateDirectoryPath(path);
    wChar folder[MESH_CONVERT_PATH_CAPACITY];
    copywchar(path, MESH_CONVERT_PATH_CAPACITY, folder);
    wChar* slash = wcsrchr(folder, L'\\');
    if (!slash) {
        return true;
    }
    *slash = 0;
    return IsDirectory(folder);
}

uint32_t LoadModelForConversion(const wChar* path, const wChar* converter, QE_Mesh** mesh)
{
    *mesh = nullptr;
    const uint32_t id = CreateMesh(path, true, false, 0, nullptr, nullptr, nullptr);
    if (id == 0xFFFFFFFFu) {
        LogMessage(L"Error! %s <%s>: the model cannot be loaded; the file is left as it is", converter, path);
        return id;
    }
    QE_Mesh* loaded = GetMeshChecked(id, __FILE__, __LINE__, "LoadModelForConversion");
    if (!loaded || IsMeshLoadFailed(id)) {
        // A model the readers refused loads empty: written out, it would replace the source
        // with a model that has nothing in it.
        LogMessage(L"Error! %s <%s>: the model cannot be read; the file is left as it is", converter, path);
        ReleaseMesh(id);
        return 0xFFFFFFFFu;
    }
    *mesh = loaded;
    return id;
}

/*
================
ConvertMeshToBINMesh

A text model's inline materials have no place in the binary model: when no material
file stands beside the target, they are written there, so that the binary model keeps them.
================
*/
MeshConversion ConvertMeshToBINMesh(wChar* path, bool toTemp)
{
    bool binary = false;
    if (!path || !ReadModelTag(path, &binary)) {
        return MeshConversion::Failed;
    }
    if (binary) {
        return MeshConversion::Skipped;
    }
    QE_Mesh* mesh = nullptr;
    const uint32_t id = LoadModelForConversion(path, L"ConvertMeshToBINMesh", &mesh);
    if (!mesh) {
        return MeshConversion::Failed;
    }
    wChar target[MESH_CONVERT_PATH_CAPACITY];
    if (!MakeConversionTarget(path, toTemp, target)) {
        ReleaseMesh(id);
        return MeshConversion::Failed;
    }
    if (toTemp) {
        copywchar(target, MESH_CONVERT_PATH_CAPACITY, path);
    }
    LogMessage(L"SaveCompressedMeshMdlToFile <%s>", target);
    bool written = mesh->SaveCompressedMeshMdlToFile(target);
    wChar material[MESH_CONVERT_PATH_CAPACITY];
    if (written && mesh->MeshMaterials.ElementNum() > 0 && SiblingMaterialPath(target, material, MESH_CONVERT_PATH_CAPACITY)
        && FileSizeOnDisk(material) < 0) {
        written = SaveMeshMtrToFile(mesh, material) == 0;
    }
    ReleaseMesh(id);
    return written ? MeshConversion::Converted : MeshConversion::Failed;
}

namespace {

void WriteMaterialTexture(QE_FileIO* file, const CMaterialTexture* t)
{
    wChar name[TEXTURE_PATH_CAPACITY] = { 0 };
    if (t->TextureId >= 0) {
        CopyTextureName(t->TextureId, name);
    }
    if (!name[0]) {
        // An empty name would make the reader take the next key as the texture's name.
        copywchar(L"MorvaData\\Textures\\Missing.dds", name);
    }
    ValueLine(file, 1, L"Texture:");
    ValueLine(file, 1, L"{");
    ValueLine(file, 2, L"Name:\t%s", name);
    ValueLine(file, 2, L"Slot:\t%d", t->Slot);
    ValueLine(file, 2, L"Type:\t%s", GetMaterialTextureTypeName(t->Type));
    ValueLine(file, 2, L"UVCropp:\t%0.2f\t%0.2f\t%0.2f\t%0.2f", t->UVCropp[0], t->UVCropp[1], t->UVCropp[2], t->UVCropp[3]);
    ValueLine(file, 2, L"Tile:\t%0.2f\t%0.2f", t->Tile[0], t->Tile[1]);
    ValueLine(file, 1, L"}");
}

void Value1(QE_FileIO* file, const wChar* key, float v)
{
    wChar text[VALUE_CAPACITY];
    FormatString(text, L"%0.4f", v);
    TaggedLine(file, 2, key, text);
}

void Value4(QE_FileIO* file, const wChar* key, const float* v)
{
    wChar text[VALUE_CAPACITY];
    FormatString(text, L"%0.4f\t%0.4f\t%0.4f\t%0.4f", v[0], v[1], v[2], v[3]);
    TaggedLine(file, 2, key, text);
}

void ValueInt(QE_FileIO* file, const wChar* key, int32_t v)
{
    wChar text[VALUE_CAPACITY];
    FormatString(text, L"%d", v);
    TaggedLine(file, 2, key, text);
}

void WriteMaterialValues(QE_FileIO* file, const CMaterial* m)
{
    Value4(file, L"DiffuseColor:", m->DiffuseColor);
    Value1(file, L"Speclevel:", m->Speclevel);
    Value1(file, L"SIGlowMult:", m->SIGlowMult);
    Value1(file, L"AlphaTestTreshold:", m->AlphaTestTreshold);
    Value1(file, L"DiffuseFresnelMult:", m->DiffuseFresnelMult);
    Value1(file, L"AmbientMultiplier:", m->AmbientMultiplier);
    Value1(file, L"AmbientBias:", m->AmbientBias);
    Value1(file, L"SIMapMult:", m->SIMapMult);
    Value1(file, L"SILevel:", m->SILevel);
    Value1(file, L"FresnelPower:", m->FresnelPower);
    Value1(file, L"FresnelBias:", m->FresnelBias);
    Value1(file, L"FresnelMult:", m->FresnelMult);
    Value1(file, L"HalfLambertPower:", m->HalfLambertPower);
    ValueInt(file, L"ShadowCast:", m->ShadowCast);
    ValueInt(file, L"ShadowAccept:", m->ShadowAccept);
    ValueInt(file, L"SSAOCast:", m->SSAOCast);
    ValueInt(file, L"DepthMode:", m->DepthMode);
    ValueInt(file, L"ExtraTexture:", m->ExtraTexture);
    Value1(file, L"MinTessDistance:", m->MinTessDistance);
    Value1(file, L"MaxTessDistance:", m->MaxTessDistance);
    Value1(file, L"DisplacementStrength:", m->DisplacementStrength);
    Value1(file, L"DisplacementOffset:", m->DisplacementOffset);
    Value1(file, L"MaxTessFactor:", m->MaxTessFactor);
    Value1(file, L"Param6:", m->Param6);
    Value1(file, L"Param7:", m->Param7);
    ValueInt(file, L"TessSampleTextureMode:", m->TessSampleTextureMode);
    Value1(file, L"pbrNormalScale:", m->pbrNormalScale);
    Value1(file, L"pbrSpecularLevel:", m->pbrSpecularLevel < 0.0f ? 0.0f : m->pbrSpecularLevel > 1.0f ? 1.0f : m->pbrSpecularLevel);
    Value1(file, L"pbrGlossiness:", m->pbrGlossiness);
    Value1(file, L"pbrGlossMapPower:", m->pbrGlossMapPower);
    Value1(file, L"pbrGlossMapOffset:", m->pbrGlossMapOffset);
    Value1(file, L"pbrDiffuseReflect:", m->pbrDiffuseReflect);
    Value1(file, L"AutomaticAO:", m->AutomaticAO);
    Value1(file, L"TextureAO:", m->TextureAO);
    Value4(file, L"SwingingX:", m->SwingingX);
    Value4(file, L"SwingingY:", m->SwingingY);
    Value4(file, L"SwingingZ:", m->SwingingZ);
    Value4(file, L"MetalicParam:", m->MetalicParam);
    Value4(file, L"RoughnessParam:", m->RoughnessParam);
    Value4(file, L"AmbientCubeParam:", m->AmbientCubeParam);
    ValueInt(file, L"RasterizerMode:", m->RasterizerMode);
    ValueInt(file, L"BlendMode:", m->BlendMode);
}

const ShaderEntry* ShaderOf(int32_t number)
{
    return number >= 0 && number < SHADER_TABLE_SIZE ? GetShader(number) : nullptr;
}

}   // namespace

void WriteTextModelMaterial(QE_FileIO* file, const CMaterial* m)
{
    KeyLine(file, 0, L"Material:");
    KeyLine(file, 0, L"{");
    if (m->Name[0]) {
        TaggedLine(file, 1, L"Name:", m->Name);
    }
    const ShaderEntry* instanced = ShaderOf(m->ShaderInstanced);
    const ShaderEntry* shader = ShaderOf(m->Shader);
    if (instanced) {
        ValueLine(file, 1, L"ShaderInst:\tXYZNTUV\t%s", instanced->Path);
    } else if (shader) {
        ValueLine(file, 1, L"Shader:\tXYZNTUV\t%s", shader->Path);
    }
    for (uint32_t t = 0; t < m->Textures.ElementNum(); t++) {
        const CMaterialTexture* entry = m->Textures[t];
        if (entry && (t == 0 || entry->TextureId != 0)) {
            WriteMaterialTexture(file, entry);
        }
    }
    WriteMaterialValues(file, m);
    KeyLine(file, 0, L"}");
}

namespace {

bool EveryMaterialHasRecord(const QE_Mesh* mesh)
{
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        if (!GetMaterial(*mesh->MeshMaterials[i])) {
            return false;
        }
    }
    return true;
}

// The self-contained text model is read with its materials: a subset must name one.
bool SubsetsNameTheirMaterials(const QE_Mesh* mesh, const wChar* path)
{
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    for (uint32_t k = 0; k < mesh->MeshSubset.ElementNum(); k++) {
        const int32_t number = mesh->MeshSubset[k]->MaterialNumber;
        if (number < 0 || number >= materials) {
            LogMessage(L"Error! ConvertMeshToTXTMesh <%s>: subset %d uses material %d of %d", path, (int)k, number, materials);
            return false;
        }
    }
    return true;
}

// A material whose texture is a render target (or a borrowed one) has no text form.
bool HoldsRenderTargetTexture(const QE_Mesh* mesh)
{
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        const CMaterial* m = GetMaterial(*mesh->MeshMaterials[i]);
        for (uint32_t t = 0; m && t < m->Textures.ElementNum(); t++) {
            if (m->Textures[t] && m->Textures[t]->TextureId >= TEXTURE_NUMBER_RENDER_TARGET) {
                return true;
            }
        }
    }
    return false;
}

}   // namespace

/*
================
ConvertMeshToTXTMesh

The binary model holds no materials: a model loaded without any takes those of the
material file beside it, as the engine gives a binary model its materials.
================
*/
MeshConversion ConvertMeshToTXTMesh(const wChar* path)
{
    if (!path || !path[0]) {
        LogMessage(L"Error! ConvertMeshToTXTMesh: no path");
        return MeshConversion::Failed;
    }
    QE_Mesh* mesh = nullptr;
    const uint32_t id = LoadModelForConversion(path, L"ConvertMeshToTXTMesh", &mesh);
    if (!mesh) {
        return MeshConversion::Failed;
    }
    wChar material[MESH_CONVERT_PATH_CAPACITY];
    if (mesh->MeshMaterials.ElementNum() == 0 && mesh->MeshSubset.ElementNum() > 0
        && SiblingMaterialPath(path, material, MESH_CONVERT_PATH_CAPACITY) && FileSizeOnDisk(material) >= 0) {
        mesh->LoadMaterialFromFile(material);
    }
    MeshConversion answer = MeshConversion::Failed;
    if (HoldsRenderTargetTexture(mesh)) {
        LogMessage(L"Error! ConvertMeshToTXTMesh <%s>", path);
    } else if (mesh->MeshVertexBuffer.VertexType != VD_XYZNTUV) {
        answer = MeshConversion::Skipped;
    } else if (mesh->MeshSubset.ElementNum() != mesh->MeshMaterials.ElementNum() || !EveryMaterialHasRecord(mesh)) {
        LogMessage(L"Error! ConvertMeshToTXTMesh SubsetsNo - Materials <%s>", path);
    } else if (SubsetsNameTheirMaterials(mesh, path) && VerticesAreFinite(mesh, 11, L"ConvertMeshToTXTMesh", path)) {
        const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& file) {
            KeyLine(&file, 0, L"txt");
            for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
                WriteTextModelMaterial(&file, GetMaterial(*mesh->MeshMaterials[i]));
            }
            WriteGeometryBlock(&file, mesh, L"XYZNTUV", VD_XYZNTUV);
        });
        if (ReportWholeWrite(result, L"ConvertMeshToTXTMesh", path)) {
            answer = MeshConversion::Converted;
        }
    }
    ReleaseMesh(id);
    return answer;
}
