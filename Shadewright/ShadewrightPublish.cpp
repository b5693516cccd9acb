// Packing the game's data for publishing (see ShadewrightPublish.h).
#include "ShadewrightPublish.h"
#include "QE_FilePackage.h"
#include "QE_FilePackageWriter.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <string>
#include <vector>

// The list ends at a null pointer or an empty string, and a null list contains nothing. Case is
// ignored.
static bool IsListed(const wChar* const* list, const wChar* kind)
{
    for (int i = 0; list && list[i] && list[i][0]; i++) {
        if (CompareNoCase(list[i], kind) == 0) {
            return true;
        }
    }
    return false;
}

// Adds the folder's own files to those of its subfolders, recursively.
static int CountFiles(const PackageFolderRecord& folder)
{
    int count = (int)folder.Files.size();
    for (const PackageFolderRecord& sub : folder.Folders) {
        count += CountFiles(sub);
    }
    return count;
}

// The disk folder's files of the kind as the package root of that name; no root when the
// folder holds none (or is not there).
static bool CollectRoot(const std::wstring& diskFolder, const wChar* rootName, const wChar* kind,
                        std::vector<PackageFolderRecord>* roots)
{
    if (!IsDirectory(diskFolder.c_str())) {
        return true;
    }
    PackageFolderRecord root;
    root.Name = rootName;
    const bool whole = CollectPackageFolder(diskFolder.c_str(), kind, &root);
    // What was collected is kept even when the collection reports failure; the caller learns of
    // that only through the result.
    if (!root.Files.empty() || !root.Folders.empty()) {
        roots->push_back(std::move(root));
    }
    return whole;
}

static bool PackKindForPublish(const wChar* kind, const std::wstring& prefix, bool fromPrefix)
{
    std::vector<PackageFolderRecord> roots;
    // The prefix can redirect only Data; MorvaData is read without it in either case.
    bool whole = CollectRoot((fromPrefix ? prefix : std::wstring()) + L"Data", L"Data", kind, &roots);
    // The call stands before && so that this root is collected even after Data failed.
    whole = CollectRoot(L"MorvaData", L"MorvaData", kind, &roots) && whole;
    // The prefix is joined as it is, so it must bring its own trailing separator: "Out\" and
    // ".abc" give "Out\Data\Packages\abc.zrpk".
    const std::wstring path = prefix + L"Data\\Packages\\" + (kind[0] == L'.' ? kind + 1 : kind) + L".zrpk";
    if (!WriteDataPackage(path.c_str(), kind, roots)) {
        return false;
    }
    int files = 0;
    for (const PackageFolderRecord& root : roots) {
        files += CountFiles(root);
    }
    LogMessage(L"PackFilesForPublish <%s>: %d files", path.c_str(), files);
    // False here means the package was written from an incomplete collection.
    return whole;
}

bool PackFilesForPublish(const wChar* const* kinds, const wChar* prefix, const wChar* const* kindsFromPrefix)
{
    const std::wstring root = prefix ? prefix : L"";
    bool whole = true;
    for (int i = 0; kinds && kinds[i] && kinds[i][0]; i++) {
        // A failed kind makes the result false, but the remaining kinds are still packed. Without
        // a prefix, kindsFromPrefix has no effect.
        whole = PackKindForPublish(kinds[i], root, prefix && IsListed(kindsFromPrefix, kinds[i])) && whole;
    }
    return whole;
}
