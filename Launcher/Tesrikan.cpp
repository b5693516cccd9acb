#include "Tesrikan.h"
#include "QE_CompoundFile.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ModList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <vector>


ModListEntry* Tesrikan::ModList = nullptr;
int           Tesrikan::ModCount = 0;

namespace {

const uint64_t DESCRIPTION_BYTES_MAX = 16ull * 1024 * 1024;   // a larger description is taken as damage
const uint64_t PACKED_FILE_BYTES_MAX = 0x7FFFFFFFull;         // one read of a stream
const wChar*   MOD_LIST_PATH         = L"Mods\\ModList.mdb";

void LogFailure(const wChar* function, const wChar* what, const wChar* path, long code, bool hasCode,
                bool unpacking = false)
{
    if (hasCode) {
        LogMessage(unpacking ? L"Error code : %d" : L"Error code :%d", (int)code);
    }
    LogMessage(what, path ? path : L"");
    LogMessage(unpacking ? L"Function : %s" : L"Function :%s", function);
}

// 8-bit text as wide text, for log lines.
void Widen(const char* text, wChar* out, int capacity)
{
    int i = 0;
    for (; text[i] && i < capacity - 1; i++) {
        out[i] = (wChar)(uint8_t)text[i];
    }
    out[i] = 0;
}

/*
================
OpenArchive

Archives come from anywhere: the structure is checked before Windows' reader sees it
(a damaged one can make it loop or read past the end), and the archive is opened for
reading only, sharing reads, so a read-only archive or one another reader holds works.
================
*/
HRESULT OpenArchive(const wChar* path, IStorage** storage)
{
    *storage = nullptr;
    if (!CheckCompoundFilePath(path)) {
        return STG_E_DOCFILECORRUPT;
    }
    HRESULT result = StgOpenStorageEx(path, STGM_READ | STGM_SHARE_DENY_WRITE, STGFMT_STORAGE, 0, nullptr, nullptr,
                                      IID_IStorage, reinterpret_cast<void**>(storage));
    if (FAILED(result) || !*storage) {
        // Some readers only open a root storage exclusively.
        result = StgOpenStorageEx(path, STGM_READ | STGM_SHARE_EXCLUSIVE, STGFMT_STORAGE, 0, nullptr, nullptr,
                                  IID_IStorage, reinterpret_cast<void**>(storage));
    }
    return FAILED(result) || !*storage ? (FAILED(result) ? result : E_FAIL) : S_OK;
}

/*
================
ReadStoredPath

The 520-byte path at the start of a stream. A stream shorter than that, a short read
or a path without its terminating zero is refused.
================
*/
bool ReadStoredPath(IStream* stream, uint64_t streamSize, wChar* path)
{
    if (streamSize < (uint64_t)TESRIKAN_STORED_PATH_BYTES) {
        return false;
    }
    memset(path, 0, TESRIKAN_STORED_PATH_BYTES);
    ULONG read = 0;
    HRESULT result = stream->Read(path, TESRIKAN_STORED_PATH_BYTES, &read);
    if (FAILED(result) || read != (ULONG)TESRIKAN_STORED_PATH_BYTES) {
        return false;
    }
    return wmemchr(path, 0, TESRIKAN_STORED_PATH_BYTES / 2) != nullptr;
}

// The stored path's extension, folded to lower case, equals ".zrwm".
bool IsDescriptionPath(const wChar* path)
{
    const wChar* point = wcsrchr(path, L'.');
    const wChar* separator = wcsrchr(path, L'\\');
    if (!point || (separator && separator > point)) {
        return false;
    }
    return _wcsicmp(point, L".zrwm") == 0;
}

bool ReadStreamContent(IStream* stream, uint64_t size, uint8_t** content)
{
    *content = new (std::nothrow) uint8_t[(size_t)size + 1];
    if (!*content) {
        return false;
    }
    (*content)[size] = 0;
    ULONG read = 0;
    if (size > 0) {
        HRESULT result = stream->Read(*content, (ULONG)size, &read);
        if (FAILED(result) || read != (ULONG)size) {
            delete[] *content;
            *content = nullptr;
            return false;
        }
    }
    return true;
}

}   // namespace

// ---------------------------------------------------------------------------------
// Files and descriptions
// ---------------------------------------------------------------------------------

/*
================
Tesrikan::Load_file_memory

Reads a whole file from disk (never from a mod, DLC or package) into a new buffer with
a terminating zero byte after its length. The caller owns the buffer.
================
*/
int Tesrikan::Load_file_memory(const wChar* path, uint8_t** buffer, uint64_t* length)
{
    static const wChar* function = L"Tesrikan::Load_file_memory";
    *buffer = nullptr;
    *length = 0;
    if (!path || !path[0]) {
        LogFailure(function, L"Error opening file :%s", L"", 0, false);
        return 1;
    }
    FileLookupScope diskOnly(false, false);
    if (!FileExists(path) || IsDirectory(path)) {
        LogFailure(function, L"Error opening file :%s", path, ERROR_FILE_NOT_FOUND, true);
        return 1;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        LogFailure(function, L"Error reading file into memory! File :%s", path, 0, false);
        return 1;
    }
    uint8_t* copy = new (std::nothrow) uint8_t[bytes.size() + 1];
    if (!copy) {
        LogFailure(function, L"Error reading file into memory! File :%s", path, 0, false);
        return 1;
    }
    if (!bytes.empty()) {
        memcpy(copy, bytes.data(), bytes.size());
    }
    copy[bytes.size()] = 0;
    *buffer = copy;
    *length = bytes.size();
    return 0;
}

/*
================
Tesrikan::Get_details_from_file

A description holds one block "Mod:\r\n{\r\n" .. "\r\n}\r\n", in 8-bit text when the
letters TXT stand anywhere in it (any case), else in UTF-16. Only its "Name:" is read:
one word after at least one blank or tab, at most 259 8-bit characters.
================
*/
int Tesrikan::Get_details_from_file(const uint8_t* buffer, uint64_t length, char* name)
{
    static const wChar* function = L"Tesrikan::Get_details_from_file";
    if (!name) {
        return 1;
    }
    name[0] = 0;
    wChar* body = nullptr;
    int64_t requested = 0;
    const ModDescriptionBlock block =
        buffer ? ExtractModDescriptionBlock(buffer, (int64_t)length, &body, &requested) : ModDescriptionBlock::NoStart;
    if (block == ModDescriptionBlock::NoStart) {
        LogMessage(L"Error! Could not find mod header start! Function :%s", function);
        return 1;
    }
    if (block == ModDescriptionBlock::NoEnd) {
        LogMessage(L"Error! Could not find mod header end! Function :%s", function);
        return 1;
    }
    if (block == ModDescriptionBlock::NoMemory) {
        LogMessage(L"Error allocating memory for mod header! Function :%s", function);
        LogMessage(L"Requested size :%I64d", requested);
        return 1;
    }

    int result = 1;
    wChar word[TESRIKAN_NAME_BYTES];
    if (!wcsstr(body, L"Name:")) {
        LogMessage(L"Error! \"Name\" field does not exist in mod header! Function :%s", function);
    } else {
        ReadModDescriptionName(body, word);
        int bytes = word[0] ? WideCharToMultiByte(CP_ACP, 0, word, -1, name, TESRIKAN_NAME_BYTES, nullptr, nullptr)
                            : 0;
        if (bytes <= 0) {
            // A word too long for 259 8-bit characters is cut at a whole character.
            name[0] = 0;
            for (int i = 0, out = 0; word[i] && out < TESRIKAN_NAME_BYTES - 3; i++) {
                char one[4];
                int n = WideCharToMultiByte(CP_ACP, 0, &word[i], 1, one, 4, nullptr, nullptr);
                if (n <= 0 || out + n > TESRIKAN_NAME_BYTES - 1) {
                    break;
                }
                memcpy(name + out, one, (size_t)n);
                out += n;
                name[out] = 0;
            }
        }
        if (!name[0]) {
            LogMessage(L"Error! Mod name does not exist! Function :%s", function);
        } else {
            result = 0;
        }
    }
    delete[] body;
    return result;
}

/*
================
Tesrikan::Get_details_from_archive

The description is the stream whose stored path ends in ".zrwm" (any case); it must
hold more than 70 bytes. The first such stream ends the search.
================
*/
int Tesrikan::Get_details_from_archive(const wChar* archivePath, char* name)
{
    static const wChar* function = L"Tesrikan::Get_details_from_archive";
    if (!name) {
        return 1;
    }
    name[0] = 0;
    IStorage* storage = nullptr;
    HRESULT result = archivePath ? OpenArchive(archivePath, &storage) : E_INVALIDARG;
    if (FAILED(result)) {
        LogFailure(function, L"Error opening mod archive :%s", archivePath, result, true);
        return 1;
    }
    IEnumSTATSTG* elements = nullptr;
    result = storage->EnumElements(0, nullptr, 0, &elements);
    if (FAILED(result) || !elements) {
        LogFailure(function, L"Error enumerating elements in mod archive :%s", archivePath, result, true);
        storage->Release();
        return 1;
    }
    elements->Reset();
    STATSTG element;
    result = elements->Next(1, &element, nullptr);
    if (result != S_OK) {
        LogFailure(function, L"Error getting 1st element in mod archive :%s", archivePath, result, true);
        elements->Release();
        storage->Release();
        return 1;
    }

    uint8_t* description = nullptr;
    uint64_t descriptionBytes = 0;
    bool failed = false;
    for (;;) {
        bool stop = false;
        if (element.type == STGTY_STREAM) {
            IStream* stream = nullptr;
            result = storage->OpenStream(element.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
            if (FAILED(result) || !stream) {
                LogFailure(function, L"Error opening stream mod archive :%s", archivePath, result, true);
                failed = stop = true;
            } else {
                wChar stored[TESRIKAN_STORED_PATH_BYTES / 2];
                const uint64_t size = element.cbSize.QuadPart;
                if (!ReadStoredPath(stream, size, stored)) {
                    LogFailure(function, L"Error reading path from stream :%s", archivePath, 0, false);
                    failed = stop = true;
                } else if (IsDescriptionPath(stored)) {
                    const uint64_t content = size - TESRIKAN_STORED_PATH_BYTES;
                    if (content > DESCRIPTION_BYTES_MAX) {
                        LogFailure(function, L"Error allocating memory for file :%s", stored, 0, false);
                        failed = true;
                    } else if (!ReadStreamContent(stream, content, &description)) {
                        LogFailure(function, L"Error reading data from stream :%s", archivePath, 0, false);
                        failed = true;
                    } else {
                        descriptionBytes = content;
                    }
                    stop = true;
                }
                stream->Release();
            }
        }
        CoTaskMemFree(element.pwcsName);
        if (stop) {
            break;
        }
        result = elements->Next(1, &element, nullptr);
        if (result != S_OK) {
            if (FAILED(result)) {
                LogFailure(function, L"Error getting element in mod archive :%s", archivePath, result, true);
                failed = true;
            }
            break;
        }
    }
    elements->Release();
    storage->Release();

    int answer = 1;
    if (failed) {
        // Logged above.
    } else if (description && descriptionBytes > (uint64_t)TESRIKAN_DESCRIPTION_MIN) {
        if (Get_details_from_file(description, descriptionBytes, name) == 0) {
            answer = 0;
        } else {
            LogMessage(L"Error getting mod details from archive :%s", archivePath);
            LogMessage(L"Function :%s", function);
        }
    } else {
        LogMessage(L"Error finding zrwm file in mod archive :%s", archivePath);
        LogMessage(L"Function :%s", function);
    }
    delete[] description;
    return answer;
}

// ---------------------------------------------------------------------------------
// Unpacking
// ---------------------------------------------------------------------------------

/*
================
Tesrikan::IsSafeStoredPath

A stored path comes from the archive's author: it is written below the unpack folder
only when it is relative plain ASCII, its parts are separated by single backslashes,
and no part is empty, "." or "..", a device name, nor holds a slash, a colon (drive or
alternate data stream) or a character Windows refuses in a name.
================
*/
bool Tesrikan::IsSafeStoredPath(const wChar* path)
{
    if (!path || !path[0] || path[0] == L'\\') {
        return false;
    }
    const wChar* part = path;
    for (const wChar* c = path;; c++) {
        if (*c == L'\\' || *c == 0) {
            const size_t length = (size_t)(c - part);
            if (length == 0 || (length == 1 && part[0] == L'.') || (length == 2 && part[0] == L'.' && part[1] == L'.')) {
                return false;
            }
            // Windows drops a trailing point or blank, which would make "..." or ". " a way up.
            if (part[length - 1] == L'.' || part[length - 1] == L' ') {
                return false;
            }
            // A device name ("NUL", "CON.txt", "COM1") opens the device, not a file.
            if (IsReservedDeviceName(part)) {
                return false;
            }
            if (*c == 0) {
                return true;
            }
            part = c + 1;
            continue;
        }
        if (*c < 32 || *c > 126 || wcschr(L"/:*?\"<>|", *c)) {
            return false;
        }
    }
}

int Tesrikan::Unpack_file(const tagSTATSTG& element, IStorage* storage, const char* destination)
{
    static const wChar* function = L"Tesrikan::Unpack_file";
    IStream* stream = nullptr;
    HRESULT result = storage->OpenStream(element.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
    if (FAILED(result) || !stream) {
        LogMessage(L"Error code : %d", (int)result);
        LogMessage(L"Error opening file stream in archive! Function : %s", function);
        return 1;
    }
    wChar stored[TESRIKAN_STORED_PATH_BYTES / 2];
    const uint64_t size = element.cbSize.QuadPart;
    if (!ReadStoredPath(stream, size, stored)) {
        LogMessage(L"Error reading file path stored in archive! Function : %s", function);
        stream->Release();
        return 1;
    }
    const uint64_t contentBytes = size - TESRIKAN_STORED_PATH_BYTES;
    if (contentBytes > PACKED_FILE_BYTES_MAX) {
        LogMessage(L"Error allocating memory for file in storage! Function : %s", function);
        stream->Release();
        return 1;
    }
    uint8_t* content = nullptr;
    if (!ReadStreamContent(stream, contentBytes, &content)) {
        LogMessage(content ? L"Error reading file stored in archive! Function : %s"
                           : L"Error allocating memory for file in storage! Function : %s",
                   function);
        stream->Release();
        return 1;
    }
    stream->Release();

    if (!IsSafeStoredPath(stored)) {
        LogMessage(L"Error! Stored path <%s> leaves the mod folder", stored);
        LogMessage(L"Error reading file path stored in archive! Function : %s", function);
        delete[] content;
        return 1;
    }
    char path[TESRIKAN_UNPACK_PATH_BYTES];
    const size_t destinationLength = strlen(destination);
    const size_t storedLength = wcslen(stored);
    if (destinationLength + storedLength >= (size_t)TESRIKAN_UNPACK_PATH_BYTES) {
        LogMessage(L"Error! Stored path <%s> is too long", stored);
        LogMessage(L"Error reading file path stored in archive! Function : %s", function);
        delete[] content;
        return 1;
    }
    memcpy(path, destination, destinationLength);
    for (size_t i = 0; i <= storedLength; i++) {
        path[destinationLength + i] = (char)stored[i];   // plain ASCII, checked above
    }

    wChar widePath[TESRIKAN_UNPACK_PATH_BYTES];
    for (size_t i = 0;; i++) {
        widePath[i] = (wChar)(uint8_t)path[i];
        if (!path[i]) {
            break;
        }
    }
    for (size_t i = destinationLength; widePath[i]; i++) {
        if (widePath[i] != L'\\') {
            continue;
        }
        widePath[i] = 0;
        BOOL made = CreateDirectoryW(widePath, nullptr);
        DWORD error = made ? 0 : GetLastError();
        widePath[i] = L'\\';
        if (!made && error != ERROR_ALREADY_EXISTS) {
            LogMessage(L"Error code : %d", (int)error);
            LogMessage(L"Error creating intermediate directory! Function : %s", function);
            delete[] content;
            return 1;
        }
    }
    HANDLE file = CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error code : %d", (int)GetLastError());
        LogMessage(L"Error creating file on disk! Function : %s", function);
        delete[] content;
        return 1;
    }
    int answer = 0;
    DWORD written = 0;
    if (contentBytes > 0 && (!WriteFile(file, content, (DWORD)contentBytes, &written, nullptr) || written != contentBytes)) {
        LogMessage(L"Error code : %d", (int)GetLastError());
        LogMessage(L"Error writing to file on disk! Function : %s", function);
        answer = 1;
    }
    if (!CloseHandle(file)) {
        LogMessage(L"Error closing file handle : %s", widePath);
        answer = 1;
    }
    delete[] content;
    return answer;
}

/*
================
Tesrikan::Unpack_mod

Unpacks every stream of the archive into the archive's own folder. Not transactional:
a failure leaves the files already written, and the next unpack overwrites them.
================
*/
int Tesrikan::Unpack_mod(const wChar* archivePath)
{
    static const wChar* function = L"Tesrikan::Unpack_mod";
    if (!archivePath || !archivePath[0]) {
        LogMessage(L"Error opening mod archive : %s", L"");
        return 1;
    }
    if (QEngine && QEngine->WindowHandle) {
        wChar title[300];
        wChar shown[230];
        copywchar(archivePath, 230, shown);
        FormatString(title, L"Please wait. Unpacking mod :\r\n%s", shown);
        SendMessageW(QEngine->WindowHandle, WM_SETTEXT, 0, (LPARAM)title);
    }
    IStorage* storage = nullptr;
    HRESULT result = OpenArchive(archivePath, &storage);
    if (FAILED(result)) {
        LogMessage(L"Error code : %d", (int)result);
        LogMessage(L"Error opening mod archive : %s", archivePath);
        return 1;
    }
    IEnumSTATSTG* elements = nullptr;
    result = storage->EnumElements(0, nullptr, 0, &elements);
    if (FAILED(result) || !elements) {
        LogMessage(L"Error code : %d", (int)result);
        LogMessage(L"Error enumerating files in mod archive : %s", archivePath);
        storage->Release();
        return 1;
    }
    elements->Reset();
    STATSTG element;
    result = elements->Next(1, &element, nullptr);
    if (result != S_OK) {
        LogMessage(L"Error code : %d", (int)result);
        LogMessage(L"Error getting 1st element in mod archive : %s", archivePath);
        elements->Release();
        storage->Release();
        return 1;
    }

    // The destination is the archive's drive and folder, as 8-bit text.
    char destination[TESRIKAN_UNPACK_PATH_BYTES];
    destination[0] = 0;
    const wChar* separator = wcsrchr(archivePath, L'\\');
    if (separator) {
        const int count = (int)(separator - archivePath) + 1;
        int bytes = WideCharToMultiByte(CP_ACP, 0, archivePath, count, destination, TESRIKAN_UNPACK_PATH_BYTES - 1,
                                        nullptr, nullptr);
        destination[bytes > 0 ? bytes : 0] = 0;
    }

    int answer = 0;
    do {
        if (element.type == STGTY_STREAM && Unpack_file(element, storage, destination) != 0) {
            LogMessage(L"Error unpacking mod archive : %s", archivePath);
            LogMessage(L"Function : %s", function);
            answer = 1;
        }
        CoTaskMemFree(element.pwcsName);
    } while (answer == 0 && elements->Next(1, &element, nullptr) == S_OK);
    elements->Release();
    storage->Release();
    return answer;
}

// ---------------------------------------------------------------------------------
// The mod list
// ---------------------------------------------------------------------------------

void Tesrikan::Release_mods_list()
{
    delete[] ModList;
    ModList = nullptr;
    ModCount = 0;
}

namespace {

const wChar* LOAD_FUNCTION = L"Tesrikan::Load_mods_list";

// Lists "Mods\*<extension>" (files only). False after a failed search; a search that
// finds nothing is an empty list.
bool ScanModFiles(const wChar* extension, std::vector<std::wstring>& files)
{
    wChar pattern[32];
    FormatString(pattern, L"Mods\\*%s", extension);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileExW(pattern, FindExInfoStandard, &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        LogMessage(L"Error searching \"Mods\" directory! Function :%s", LOAD_FUNCTION);
        return false;
    }
    bool ok = true;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            continue;
        }
        // "*.zrwm" also matches longer extensions through short names: keep the exact one.
        const wChar* point = wcsrchr(entry.cFileName, L'.');
        if (point && _wcsicmp(point, extension) == 0) {
            files.push_back(entry.cFileName);
        }
    } while (FindNextFileW(find, &entry));
    if (GetLastError() != ERROR_NO_MORE_FILES) {
        LogMessage(L"Error closing search handle! Function :%s", LOAD_FUNCTION);
        ok = false;
    }
    FindClose(find);
    return ok;
}

bool HasNonEmptyFolder(const std::wstring& fileName)
{
    std::wstring folder = L"Mods\\" + fileName.substr(0, fileName.rfind(L'.'));
    return PathIsDirectoryW(folder.c_str()) && !PathIsDirectoryEmptyW(folder.c_str());
}

// The rest of a "Key:" value as 8-bit text of at most 259 bytes.
void NarrowName(const wChar* text, char* name)
{
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, name, TESRIKAN_NAME_BYTES, nullptr, nullptr);
    if (bytes <= 0) {
        name[0] = 0;
        for (int i = 0; text[i] && i < TESRIKAN_NAME_BYTES - 1; i++) {
            name[i] = text[i] < 128 ? (char)text[i] : '?';
            name[i + 1] = 0;
        }
    }
}

/*
================
ReadPreviousModList

Reads the previous "Mods\ModList.mdb". Each entry starts at its "Name:"; its other keys
follow in the order Active:, Order:, UpdateTime:, SteamID:, each looked for from the
previous one and before the next entry's name, so a damaged entry never takes its
neighbour's values. A missing key fails the load; a key without a number keeps 0.
A missing file or one without names gives no entries.
================
*/
bool ReadPreviousModList(std::vector<ModListEntry>& previous)
{
    FileLookupScope diskOnly(false, false);
    if (!FileExists(MOD_LIST_PATH)) {
        return true;
    }
    QE_TokenReader reader;
    if (!reader.Open(MOD_LIST_PATH, L"r")) {
        return true;
    }
    static const wChar* keys[4] = { L"Active:", L"Order:", L"UpdateTime:", L"SteamID:" };
    static const wChar* missing[4] = {
        L"Error finding mod status in mod database list! Function :%s",
        L"Error finding mod order in mod database list! Function :%s",
        L"Error finding mod update time in mod database list! Function :%s",
        L"Error finding mod Steam ID in mod database list! Function :%s",
    };
    bool pendingName = false;
    while (pendingName || reader.Next()) {
        pendingName = false;
        if (!reader.Is(L"Name:")) {
            continue;
        }
        ModListEntry entry;
        memset(&entry, 0, sizeof(entry));
        if (reader.Next()) {
            if (reader.IsKey()) {
                reader.Unread();
            } else {
                NarrowName(reader.Token(), entry.Name);
            }
        }
        for (int k = 0; k < 4; k++) {
            bool found = false;
            while (reader.Next()) {
                if (reader.Is(keys[k])) {
                    found = true;
                    break;
                }
                if (reader.Is(L"Name:")) {
                    break;
                }
            }
            if (!found) {
                LogMessage(missing[k], LOAD_FUNCTION);
                return false;
            }
            bool read = false;
            switch (k) {
            case 0: read = reader.ReadUInt(&entry.Active); break;
            case 1: read = reader.ReadInt(&entry.Order); break;
            case 2: read = reader.ReadUInt(&entry.UpdateTime); break;
            default: read = reader.ReadUInt64(&entry.SteamID); break;
            }
            if (!read) {
                // The word after the key was no number: it may be the next key.
                reader.Unread();
            }
        }
        previous.push_back(entry);
    }
    return true;
}

}   // namespace

/*
================
Tesrikan::Load_mods_list

The list is every unpacked mod (in scan order) followed by every archive that no
unpacked mod of the same name already stands for; the previous file gives each its
update time and id and, to unpacked mods only, its activation and order. The file is
rewritten at once. A failure leaves the list empty and the file as it was.
================
*/
int Tesrikan::Load_mods_list()
{
    Release_mods_list();

    std::vector<std::wstring> archiveFiles;
    std::vector<std::wstring> descriptionFiles;
    if (!ScanModFiles(L".zrwma", archiveFiles)) {
        return 1;
    }
    std::vector<ModListEntry> archives;
    for (const std::wstring& file : archiveFiles) {
        ModListEntry entry;
        memset(&entry, 0, sizeof(entry));
        FormatString(entry.ArchivePath, L"Mods\\%s", file.c_str());
        if (Get_details_from_archive(entry.ArchivePath, entry.Name) != 0) {
            LogMessage(L"Error getting zrwm file from archive :%s", file.c_str());
            LogMessage(L"Function :%s", LOAD_FUNCTION);
            return 1;
        }
        archives.push_back(entry);
    }

    if (!ScanModFiles(L".zrwm", descriptionFiles)) {
        return 1;
    }
    std::vector<ModListEntry> list;
    for (const std::wstring& file : descriptionFiles) {
        if (!HasNonEmptyFolder(file)) {
            continue;
        }
        wChar path[TESRIKAN_PATH_CHARACTERS + 8];
        FormatString(path, L"Mods\\%s", file.c_str());
        uint8_t* bytes = nullptr;
        uint64_t length = 0;
        if (Load_file_memory(path, &bytes, &length) != 0) {
            LogMessage(L"Error loading zrwm file :%s", file.c_str());
            LogMessage(L"Function :%s", LOAD_FUNCTION);
            return 1;
        }
        ModListEntry entry;
        memset(&entry, 0, sizeof(entry));
        int parsed = Get_details_from_file(bytes, length, entry.Name);
        delete[] bytes;
        if (parsed != 0) {
            LogMessage(L"Error getting mod details from zrwm file :%s", file.c_str());
            LogMessage(L"Function :%s", LOAD_FUNCTION);
            return 1;
        }
        entry.Unpacked = 1;
        list.push_back(entry);
    }

    std::vector<ModListEntry> previous;
    if (!ReadPreviousModList(previous)) {
        return 1;
    }

    for (ModListEntry& unpacked : list) {
        for (size_t a = 0; a < archives.size(); a++) {
            if (strcmp(archives[a].Name, unpacked.Name) == 0) {
                copywchar(archives[a].ArchivePath, TESRIKAN_PATH_CHARACTERS, unpacked.ArchivePath);
                archives.erase(archives.begin() + (ptrdiff_t)a);
                break;
            }
        }
    }
    list.insert(list.end(), archives.begin(), archives.end());

    // The game refuses a mod whose name could leave the "Mods" folder ("..\\..\\Data",
    // a device name): such an entry is dropped here, so it is never written back as active.
    for (size_t i = 0; i < list.size();) {
        wChar name[TESRIKAN_NAME_BYTES];
        if (MultiByteToWideChar(CP_ACP, 0, list[i].Name, -1, name, TESRIKAN_NAME_BYTES) <= 0) {
            name[0] = 0;
        }
        if (IsSafeModName(name)) {
            i++;
            continue;
        }
        LogMessage(L"Error! mod name <%s> is not a folder of Mods: left out of the mod list", name);
        list.erase(list.begin() + (ptrdiff_t)i);
    }

    for (ModListEntry& entry : list) {
        for (const ModListEntry& old : previous) {
            if (strcmp(old.Name, entry.Name) != 0) {
                continue;
            }
            entry.UpdateTime = old.UpdateTime;
            entry.SteamID = old.SteamID;
            if (entry.Unpacked) {
                entry.Active = old.Active;
                entry.Order = old.Order;
            } else {
                entry.Active = 0;
                entry.Order = -1;
            }
            break;
        }
    }

    if (!list.empty()) {
        ModList = new (std::nothrow) ModListEntry[list.size()];
        if (!ModList) {
            LogMessage(L"Error allocating memory for mod list! Function :%s", LOAD_FUNCTION);
            return 1;
        }
        memcpy(ModList, list.data(), list.size() * sizeof(ModListEntry));
        ModCount = (int)list.size();
    }
    Sort_mods_list();
    if (Save_mods_list() != 0) {
        LogMessage(L"Error saving valid ZQR mod database file! Function :%s", LOAD_FUNCTION);
        return 1;
    }
    return 0;
}

/*
================
Tesrikan::Sort_mods_list

Active mods first, ascending by their order with orders of 0 or below after the
positive ones; then renumbered 1, 2, 3 .. with inactive mods at -1.
================
*/
void Tesrikan::Sort_mods_list()
{
    const int n = ModCount;
    if (n <= 0 || !ModList) {
        return;
    }
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            if (ModList[i].Active == 0 && ModList[j].Active != 0) {
                std::swap(ModList[i], ModList[j]);
            }
        }
    }
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            if (ModList[i].Active != 0 && ModList[j].Active != 0 &&
                ((ModList[j].Order < ModList[i].Order && ModList[j].Order > 0) || ModList[i].Order <= 0)) {
                std::swap(ModList[i], ModList[j]);
            }
        }
    }
    int order = 1;
    for (int i = 0; i < n; i++) {
        if (ModList[i].Active != 0) {
            ModList[i].Active = 1;
            ModList[i].Order = order++;
        } else {
            ModList[i].Order = -1;
        }
    }
}

namespace {

// One line of the list file, formatted into at most 259 bytes; 0, or 1 after logging.
int Write_setting(HANDLE file, const char* key, const char* line)
{
    DWORD written = 0;
    const DWORD length = (DWORD)strlen(line);
    if (!WriteFile(file, line, length, &written, nullptr) || written != length) {
        wChar wideKey[64];
        Widen(key, wideKey, 64);
        LogMessage(L"Error writing setting : %s", wideKey);
        return 1;
    }
    return 0;
}

int Write_setting(HANDLE file, const char* key)
{
    char line[TESRIKAN_NAME_BYTES];
    FormatStringNarrow(line, "%s\r\n", key);
    return Write_setting(file, key, line);
}

int Write_setting(HANDLE file, const char* key, uint32_t value)
{
    char line[TESRIKAN_NAME_BYTES];
    FormatStringNarrow(line, "%s\t%u\r\n", key, value);
    return Write_setting(file, key, line);
}

int Write_setting(HANDLE file, const char* key, int32_t value)
{
    char line[TESRIKAN_NAME_BYTES];
    FormatStringNarrow(line, "%s\t%i\r\n", key, value);
    return Write_setting(file, key, line);
}

int Write_setting(HANDLE file, const char* key, uint64_t value)
{
    char line[TESRIKAN_NAME_BYTES];
    FormatStringNarrow(line, "%s\t%llu\r\n", key, (unsigned long long)value);
    return Write_setting(file, key, line);
}

int Write_name(HANDLE file, const char* name)
{
    // Key, tab, name and CR LF in 259 bytes: a longer name is cut, never the line end.
    char line[TESRIKAN_NAME_BYTES];
    char cut[TESRIKAN_NAME_BYTES];
    snprintf(cut, sizeof(cut), "%s", name);
    const size_t room = TESRIKAN_NAME_BYTES - 1 - strlen("\tName:\t\r\n");
    if (strlen(cut) > room) {
        cut[room] = 0;
    }
    FormatStringNarrow(line, "%s\t%s\r\n", "\tName:", cut);
    return Write_setting(file, "\tName:", line);
}

}   // namespace

int Tesrikan::Save_mods_list()
{
    HANDLE file = CreateFileW(MOD_LIST_PATH, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error code :%d", (int)GetLastError());
        LogMessage(L"Error creating ZQR mod database file on disk! Function :%s", L"Tesrikan::Save_mods_list");
        return 1;
    }
    int failures = Write_setting(file, "ModCount:", (int32_t)ModCount);
    for (int i = 0; i < ModCount; i++) {
        const ModListEntry& entry = ModList[i];
        failures += Write_setting(file, "Mod:");
        failures += Write_setting(file, "{");
        failures += Write_name(file, entry.Name);
        failures += Write_setting(file, "\tActive:", (uint32_t)entry.Active);
        failures += Write_setting(file, "\tOrder:", (int32_t)entry.Order);
        failures += Write_setting(file, "\tUpdateTime:", (uint32_t)entry.UpdateTime);
        failures += Write_setting(file, "\tSteamID:", (uint64_t)entry.SteamID);
        failures += Write_setting(file, "}");
    }
    if (failures > 0) {
        MessageBoxW(QEngine ? QEngine->WindowHandle : nullptr,
                    L"ZQR mod database file could not be saved.\r\nSee \"ZQRLauncher.log\" for details. ",
                    L"Information", MB_ICONINFORMATION);
    }
    CloseHandle(file);
    return 0;
}
