// The model folder conversion (see ShadewrightModelConversion.h).

#include "ShadewrightModelConversion.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_VertexList.h"

#include <windows.h>
#include <cstring>
#include <cwchar>

namespace {

// The first three bytes are "bin": a legacy binary model (the binary collision model).
// Only this byte test is made, so a "bin201" collision model is converted again.
// false when the file cannot be opened (the open has logged it).
bool StartsWithLegacyTag(const wChar* path, bool* legacy)
{
    QE_FileIO file;
    // OpenFile reports success as 0, so any other value ends here with *legacy untouched; the
    // caller may read it only after a true result.
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    // When ReadBytes reports failure, && skips the comparison and *legacy becomes false, yet the
    // function still returns true: only a failed open counts as an error.
    char bytes[3] = { 0 };
    *legacy = file.ReadBytes(bytes, 3) && memcmp(bytes, "bin", 3) == 0;
    file.CloseFile();
    return true;
}

bool IsModelFileName(const wChar* name)
{
    // The last dot decides and case counts: "tree.old.mdl" passes, while "tree.mdl.bak",
    // "TREE.MDL" and a name without a dot do not.
    const wChar* dot = wcsrchr(name, L'.');
    return dot && wcscmp(dot, L".mdl") == 0;
}

// Converts one ".mdl" file as its kind and direction say; false when it was refused.
bool ConvertModelFile(const wChar* path, bool toBinary, bool toTemp, int32_t kind)
{
    wChar buffer[MESH_CONVERT_PATH_CAPACITY];
    switch (kind) {
    case MODEL_KIND_SKINNED:
    case MODEL_KIND_TWO_UV:
        // These two kinds convert only towards binary; the text direction logs a line naming the
        // kind and refuses each file.
        if (!toBinary) {
            LogMessage(kind == MODEL_KIND_SKINNED ? L"Error! Convert_all_mdl_files VD_XYZNTUVSKINN"
                                                  : L"Error! Convert_all_mdl_files VD_XYZNTUVUV");
            return false;
        }
        // Reached only with toBinary set, so the text branch below never runs for these two kinds.
        [[fallthrough]];
    case MODEL_KIND_ORDINARY:
        if (!toBinary) {
            // Comparing with Failed lets a Skipped file pass as success here and in the other
            // branches. toTemp has no effect in the text direction.
            return ConvertMeshToTXTMesh(path) != MeshConversion::Failed;
        }
        if (FormatString(buffer, MESH_CONVERT_PATH_CAPACITY, L"%s", path) < 0) {
            LogMessage(L"Error! Convert_all_mdl_files <%s>: the path is too long to convert", path);
            return false;
        }
        return ConvertMeshToBINMesh(buffer, toTemp) != MeshConversion::Failed;
    case MODEL_KIND_COLLISION:
        return (toBinary ? ConvertCollisionModelToBin(path, toTemp) : ConvertCollisionModelToText(path))
               != MeshConversion::Failed;
    default:
        // True keeps such files out of the caller's refused count.
        return true;                           // another kind converts nothing
    }
}

}   // namespace

MeshConversion ConvertCollisionModelToBin(const wChar* path, bool toTemp)
{
    bool legacy = false;
    // The tag is tested before the load, so a model that is already tagged returns Skipped without
    // a mesh being loaded.
    if (!StartsWithLegacyTag(path, &legacy)) {
        return MeshConversion::Failed;
    }
    if (legacy) {
        return MeshConversion::Skipped;
    }
    QE_Mesh* mesh = nullptr;
    const uint32_t id = LoadModelForConversion(path, L"Convert_all_mdl_files", &mesh);
    // The mesh pointer, not the id, tells whether the load worked; from here on every path must
    // reach ReleaseMesh.
    if (!mesh) {
        return MeshConversion::Failed;
    }
    wChar target[MESH_CONVERT_PATH_CAPACITY];
    // Stays false when no target path can be made, so that case and a failed save both release the
    // mesh and return Failed.
    bool written = false;
    if (MakeConversionTarget(path, toTemp, target)) {
        LogMessage(L"SaveCompressedMeshMdlToFile XYZ <%s>", target);
        written = SaveCollisionMeshToBin201(target, mesh);
    }
    ReleaseMesh(id);
    return written ? MeshConversion::Converted : MeshConversion::Failed;
}

MeshConversion ConvertCollisionModelToText(const wChar* path)
{
    LogMessage(L"Convert file: <%s>", path);
    QE_Mesh* mesh = nullptr;
    const uint32_t id = LoadModelForConversion(path, L"Convert_all_mdl_files", &mesh);
    if (!mesh) {
        return MeshConversion::Failed;
    }
    LogMessage(L"\tSave file file");
    // The save goes to the same path the mesh was loaded from, so the load has to come first.
    const bool written = SaveCollisionMeshToFileTxt(path, mesh, true);
    LogMessage(L"<<<");
    ReleaseMesh(id);
    return written ? MeshConversion::Converted : MeshConversion::Failed;
}

/*
================
Convert_all_mdl_files

One listing open per folder level; a subfolder that cannot be listed ends the whole walk.
A path that does not fit its buffer is refused rather than cut: a cut path names another
file.
================
*/
int32_t Convert_all_mdl_files(const wChar* folder, bool toBinary, bool toTemp, int32_t kind)
{
    wChar base[MODEL_FOLDER_PATH_CAPACITY];
    wChar pattern[MODEL_FOLDER_PATH_CAPACITY];
    // The null test comes first so that FormatString never sees a null folder; a negative result
    // from it means the text did not fit.
    if (!folder || FormatString(base, MODEL_FOLDER_PATH_CAPACITY, L"%s", folder) < 0
        || FormatString(pattern, MODEL_FOLDER_PATH_CAPACITY, L"%s\\*", base) < 0) {
        LogMessage(L"Error! Convert_all_mdl_files <%s>: the folder path is too long", folder ? folder : L"");
        return -1;
    }
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileExW(pattern, FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error! Convert_all_mdl_files <%s>: the folder cannot be listed", base);
        return -1;
    }
    int32_t refused = 0;
    do {
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Following "." would list this folder again and ".." would climb to its parent, so the
        // recursion would not stay below the starting folder. In a do-while, continue still
        // evaluates the condition, so the listing moves on.
        if (isFolder && (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0)) {
            continue;
        }
        if (!isFolder && !IsModelFileName(entry.cFileName)) {
            continue;
        }
        wChar path[MODEL_FOLDER_PATH_CAPACITY];
        if (FormatString(path, MODEL_FOLDER_PATH_CAPACITY, L"%s\\%s", base, entry.cFileName) < 0) {
            LogMessage(L"Error! Convert_all_mdl_files <%s\\%s>: the path is too long", base, entry.cFileName);
            // An overlong file path costs one refusal, but an overlong folder path ends the walk,
            // as its contents could not be visited.
            if (isFolder) {
                FindClose(listing);
                return -1;
            }
            refused++;
            continue;
        }
        if (isFolder) {
            const int32_t below = Convert_all_mdl_files(path, toBinary, toTemp, kind);
            // -1 is a failure, not a count: added to 3 refusals it would give 2. The listing is
            // closed before it is passed up.
            if (below < 0) {
                FindClose(listing);
                return -1;
            }
            refused += below;
        } else if (!ConvertModelFile(path, toBinary, toTemp, kind)) {
            refused++;
        }
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return refused;
}
