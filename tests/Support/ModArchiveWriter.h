#pragma once
// A mod archive made the way the launcher's packer makes one: a compound file with one
// stream per packed file, each stream the file's stored path (MOD_ARCHIVE_PATH_BYTES of
// UTF-16) and then its bytes. The streams are written by the system's storage functions.
#include "QE_ModList.h"

#include <windows.h>
#include <objbase.h>
#include <cwchar>
#include <string>
#include <vector>

struct ArchiveEntry {
    std::wstring StoredPath;                   // the 520-byte path at the start of the stream
    std::string  Content;
    bool         Short = false;                // a stream that ends inside its path
};

inline bool MakeModArchive(const std::wstring& path, const std::vector<ArchiveEntry>& entries)
{
    IStorage* storage = nullptr;
    if (FAILED(StgCreateDocfile(path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage))) {
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < entries.size() && ok; i++) {
        IStream* stream = nullptr;
        std::wstring name = L"File" + std::to_wstring(i);
        ok = SUCCEEDED(storage->CreateStream(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream));
        if (!ok) {
            break;
        }
        wchar_t stored[MOD_ARCHIVE_PATH_BYTES / 2] = {};
        wcsncpy(stored, entries[i].StoredPath.c_str(), MOD_ARCHIVE_PATH_BYTES / 2 - 1);
        ULONG written = 0;
        stream->Write(stored, entries[i].Short ? 100 : MOD_ARCHIVE_PATH_BYTES, &written);
        if (!entries[i].Short) {
            stream->Write(entries[i].Content.data(), (ULONG)entries[i].Content.size(), &written);
        }
        stream->Release();
    }
    storage->Commit(STGC_DEFAULT);
    storage->Release();
    return ok;
}
