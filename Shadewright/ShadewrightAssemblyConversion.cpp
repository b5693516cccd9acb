// The assembly folder conversions of the tools panel.
#include "ShadewrightAssemblyConversion.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

const int FOLDER_PATH_CAPACITY = 260;
const int DESTINATION_CAPACITY = 520;

// The part of a name from its last dot on ("" without a dot).
const wChar* ExtensionOf(const wChar* name)
{
    // wcsrchr finds the last dot, so "ship.v2.asb" gives ".asb". A name without a dot gives an
    // empty string rather than null, which lets the caller pass the result straight to wcscmp.
    const wChar* dot = wcsrchr(name, L'.');
    return dot ? dot : L"";
}

// Where a source is written: the source itself, or the prefix followed by it, its folders
// made. False, logged, when the destination cannot be named.
bool Destination(const wChar* prefix, const wChar* source, wChar* destination)
{
    // Without a prefix the source is rewritten in place, in a folder that already exists, so no
    // folders are made.
    if (!prefix || !prefix[0]) {
        wcsncpy(destination, source, DESTINATION_CAPACITY - 1);
        destination[DESTINATION_CAPACITY - 1] = 0;
        return true;
    }
    // The two parts are joined without a separator, so the prefix brings its own backslash:
    // "TempData\" and "Data\a.asb" give "TempData\Data\a.asb". A negative result returns before
    // folders are made for a cut path.
    if (FormatString(destination, DESTINATION_CAPACITY, L"%s%s", prefix, source) < 0) {
        LogMessage(L"Error! Assembly conversion <%s%s>: the destination path is too long", prefix, source);
        return false;
    }
    CreateDirectoryPath(destination);
    return true;
}

// Gathers the paths before converting, so a file written below Data cannot turn up in the walk.
// One failed file makes the result false, but the loop goes on to the rest.
bool ConvertAll(const wChar* prefix, bool toBinary)
{
    // The binary form is written from meshes of their own: no slot a loaded assembly shares.
    if (toBinary && QEngine) {
        QEngine->SeparateMeshSlots = 1;
    }
    CContainer<CollectedPath> list(64, 64);
    CollectFilesWithExtension(list, L".asb", L"Data", true);
    bool all = true;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        const wChar* path = list[i]->Path;
        if (IsBinaryAssemblyFile(path) == toBinary) {
            continue;
        }
        QE_Assembly* assembly = new QE_Assembly();
        // Loading comes before any writing because source and destination are the same file when
        // the prefix is empty.
        const int loaded = QE_Assembly::LoadModelEntityChecked(assembly, path, true, 0);
        wChar destination[DESTINATION_CAPACITY] = {};
        if (loaded != 0) {
            // Nothing is written over a source that was not read whole.
            LogMessage(L"Error! Assembly conversion <%s>: the file %s; it is left as it is", path,
                       loaded == 1 ? L"cannot be read" : L"is damaged");
            all = false;
        } else if (!Destination(prefix, path, destination)) {
            all = false;
        } else if (toBinary ? !QE_Assembly::SaveAssemblyToFileBin(assembly, destination)
                            : QE_Assembly::SaveAssembly(assembly, destination) != 0) {
            // The two writers report success in opposite ways: SaveAssemblyToFileBin with true,
            // SaveAssembly with 0.
            LogMessage(L"Error! Assembly conversion <%s>: <%s> was not written", path, destination);
            all = false;
        }
        // Success and failure both arrive here, so each assembly is released and deleted before
        // the next one is loaded.
        assembly->ReleaseAssemblyElements();
        assembly->Release();
        delete assembly;
    }
    list.DeleteAllPointers();
    // An early return added above would have to clear this flag too, or it would stay set for
    // later loads.
    if (toBinary && QEngine) {
        QEngine->SeparateMeshSlots = 0;
    }
    return all;
}

}   // namespace

int32_t CollectFilesWithExtension(CContainer<CollectedPath>& list, const wChar* extension, const wChar* root, bool recurse)
{
    // The underscore test sees the first character of the whole path. A root "_old" is refused,
    // but the recursion passes "Data\_old", which begins with D and is walked.
    if (!root || !root[0] || root[0] == L'_') {
        return -1;
    }
    wChar base[FOLDER_PATH_CAPACITY];
    wChar pattern[FOLDER_PATH_CAPACITY];
    FormatString(base, FOLDER_PATH_CAPACITY, L"%s", root);
    FormatString(pattern, FOLDER_PATH_CAPACITY, L"%s\\*", base);
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileExW(pattern, FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        return -1;
    }
    const wChar* wanted = extension ? extension : L"";
    do {
        wChar path[FOLDER_PATH_CAPACITY];
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // "." and ".." stand for this folder and its parent; following them would recurse
            // without end.
            if (!recurse || wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) {
                continue;
            }
            FormatString(path, FOLDER_PATH_CAPACITY, L"%s\\%s", base, entry.cFileName);
            // A failure below ends the whole walk, and each level closes its own search handle on
            // the way out.
            if (CollectFilesWithExtension(list, extension, path, recurse) != 0) {
                FindClose(listing);
                return -1;
            }
            continue;
        }
        if (wanted[0] && wcscmp(ExtensionOf(entry.cFileName), wanted) != 0) {
            continue;
        }
        FormatString(path, FOLDER_PATH_CAPACITY, L"%s\\%s", base, entry.cFileName);
        // The entry belongs to the list; ConvertAll frees the entries with DeleteAllPointers.
        CollectedPath* kept = list.AddNew();
        wcsncpy(kept->Path, path, FOLDER_PATH_CAPACITY - 1);
        kept->Path[FOLDER_PATH_CAPACITY - 1] = 0;
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return 0;
}

bool IsBinaryAssemblyFile(const wChar* path)
{
    // A file that cannot be opened counts as not binary.
    QE_FileIO file;
    if (!path || file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    uint8_t bytes[4] = {};
    for (int i = 0; i < 4; i++) {
        if (!file.ReadByte(&bytes[i])) {
            break;
        }
    }
    file.CloseFile();
    return bytes[0] == 'b' && bytes[1] == 'i' && bytes[2] == 'n' && bytes[3] == 0;
}

bool ConvertAllAssembliesToBin(const wChar* prefix)
{
    return ConvertAll(prefix, true);
}

bool ConvertAllAssembliesToTxt(const wChar* prefix)
{
    return ConvertAll(prefix, false);
}
