#include "QE_ModList.h"
#include "QE_CompoundFile.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Container.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <objbase.h>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

// The Windows C runtime's own wide scanner ("%s" is a wide token).
extern "C" int __cdecl __ms_swscanf(const wchar_t* text, const wchar_t* format, ...);

const int64_t MOD_DESCRIPTION_BYTES_MAX = 16 * 1024 * 1024;   // a larger description is taken as damage
const int     MOD_EXTENSION_CAPACITY    = 16;

// ---------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------

/*
================
IsSafeModName

A mod's name becomes the folder "<cwd>\Mods\<name>" that every data lookup tries, so
a name that could point anywhere else (separators, "..", a drive, device-like
characters, a device name such as "CON" or "LPT1.txt", a trailing point that Windows
drops) is refused.
================
*/
bool IsReservedDeviceName(const wChar* name)
{
    // The part before the first point (or the end of the path part), blanks before that
    // point ignored.
    size_t length = 0;
    while (name[length] && name[length] != L'.' && name[length] != L'\\') {
        length++;
    }
    while (length > 0 && name[length - 1] == L' ') {
        length--;
    }
    wChar stem[5] = {};
    if (length < 3 || length > 4) {
        return false;
    }
    for (size_t i = 0; i < length; i++) {
        stem[i] = (name[i] >= L'a' && name[i] <= L'z') ? (wChar)(name[i] - 32) : name[i];
    }
    if (length == 3) {
        return wcscmp(stem, L"CON") == 0 || wcscmp(stem, L"PRN") == 0 || wcscmp(stem, L"AUX") == 0 ||
               wcscmp(stem, L"NUL") == 0;
    }
    return (wcsncmp(stem, L"COM", 3) == 0 || wcsncmp(stem, L"LPT", 3) == 0) && stem[3] >= L'1' && stem[3] <= L'9';
}

bool IsSafeModName(const wChar* name)
{
    if (!name || !name[0]) {
        return false;
    }
    if (IsReservedDeviceName(name) || name[wcslen(name) - 1] == L'.') {
        return false;
    }
    if (wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0 || wcsstr(name, L"..")) {
        return false;
    }
    for (const wChar* c = name; *c; c++) {
        if (*c < 32 || wcschr(L"\\/:*?\"<>|", *c)) {
            return false;
        }
    }
    return true;
}

// The text from the last point of path to its end (at most 15 characters), or "".
static void SplitExtension(const wChar* path, wChar* extension)
{
    extension[0] = 0;
    const wChar* point = path ? wcsrchr(path, L'.') : nullptr;
    const wChar* separator = path ? wcsrchr(path, L'\\') : nullptr;
    if (point && (!separator || point > separator)) {
        copywchar(point, MOD_EXTENSION_CAPACITY, extension);
    }
}

// ---------------------------------------------------------------------------------
// Description
// ---------------------------------------------------------------------------------

static bool HasTxtLetters(const uint8_t* bytes, int64_t count)
{
    for (int64_t i = 0; i + 2 < count; i++) {
        if ((bytes[i] | 0x20) == 't' && (bytes[i + 1] | 0x20) == 'x' && (bytes[i + 2] | 0x20) == 't') {
            return true;
        }
    }
    return false;
}

// The first position at or after from where pattern stands; -1 when none (never a
// position whose pattern would run past count).
static int64_t FindBytes(const uint8_t* bytes, int64_t count, int64_t from, const uint8_t* pattern, int64_t length)
{
    for (int64_t i = from; i >= 0 && i + length <= count; i++) {
        if (memcmp(bytes + i, pattern, (size_t)length) == 0) {
            return i;
        }
    }
    return -1;
}

ModDescriptionBlock ExtractModDescriptionBlock(const uint8_t* bytes, int64_t count, wChar** body, int64_t* requested)
{
    static const uint8_t startNarrow[9] = { 'M', 'o', 'd', ':', '\r', '\n', '{', '\r', '\n' };
    static const uint8_t endNarrow[5]   = { '\r', '\n', '}', '\r', '\n' };
    static const uint8_t startWide[9]   = { 'M', 0, 'o', 0, 'd', 0, ':', 0, '\r' };
    static const uint8_t endWide[5]     = { '\r', 0, '\n', 0, '}' };
    *body = nullptr;
    if (!bytes || count <= 0) {
        return ModDescriptionBlock::NoStart;
    }
    const bool narrow = HasTxtLetters(bytes, count);
    const int64_t start = FindBytes(bytes, count, 0, narrow ? startNarrow : startWide, 9);
    if (start < 0) {
        return ModDescriptionBlock::NoStart;
    }
    // The end is looked for after the whole start marker, so the body never has a
    // negative length.
    const int64_t first = start + (narrow ? 9 : 18);
    const int64_t end = first <= count ? FindBytes(bytes, count, first, narrow ? endNarrow : endWide, 5) : -1;
    if (end < 0) {
        return ModDescriptionBlock::NoEnd;
    }
    const int64_t length = end - first;
    const int64_t characters = narrow ? length : length / 2;
    if (requested) {
        *requested = characters + 1;
    }
    wChar* text = new (std::nothrow) wChar[(size_t)characters + 1];
    if (!text) {
        return ModDescriptionBlock::NoMemory;
    }
    if (narrow) {
        const int converted = length > 0 ? MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(bytes + first),
                                                               (int)length, text, (int)characters)
                                         : 0;
        text[converted > 0 ? converted : 0] = 0;
    } else {
        memcpy(text, bytes + first, (size_t)characters * sizeof(wChar));
        text[characters] = 0;
    }
    *body = text;
    return ModDescriptionBlock::Found;
}

bool ReadModDescriptionName(const wChar* body, wChar* word)
{
    word[0] = 0;
    const wChar* key = body ? wcsstr(body, L"Name:") : nullptr;
    if (!key) {
        return false;
    }
    wChar value[MOD_TEXT_CAPACITY];
    value[0] = 0;
    if (__ms_swscanf(key, L"Name:%*[\t ]%259s", value) != 1) {
        return false;
    }
    copywchar(value, MOD_TEXT_CAPACITY, word);
    return word[0] != 0;
}

bool ParseModDescription(const uint8_t* bytes, int64_t count, wChar* name)
{
    if (!name) {
        return false;
    }
    wChar* body = nullptr;
    if (ExtractModDescriptionBlock(bytes, count, &body) != ModDescriptionBlock::Found) {
        return false;
    }
    wChar value[MOD_TEXT_CAPACITY];
    const bool found = ReadModDescriptionName(body, value);
    if (found) {
        copywchar(value, MOD_TEXT_CAPACITY, name);
    }
    delete[] body;
    return found;
}

// A description is read from its own mod folder only: no other mod, DLC or package serves it.
static bool ReadDescriptionFile(const wChar* path, std::vector<uint8_t>& bytes)
{
    FileLookupScope plainFileOnly(false, false);
    if (!ReadWholeFile(path, bytes, MOD_DESCRIPTION_BYTES_MAX)) {
        LogMessage(L"Error! Mod description <%s> cannot be read", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Archive
// ---------------------------------------------------------------------------------

/*
================
ReadArchiveStream

Reads the stored path at the start of one stream; when it names the description,
reads the rest and parses it. Answers false when reading must stop: the stream cannot
be opened, its path is short, or the description was read (*named tells whether it gave
the name).
================
*/
static bool ReadArchiveStream(IStorage* storage, const STATSTG& element, const wChar* archive, ModInfo* record,
                              bool* named)
{
    IStream* stream = nullptr;
    HRESULT result = storage->OpenStream(element.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
    if (FAILED(result) || !stream) {
        LogMessage(L"Error! Mod archive <%s>: stream <%s> cannot be opened (0x%08X)", archive, element.pwcsName,
                   (unsigned)result);
        return false;
    }
    wChar storedPath[MOD_ARCHIVE_PATH_BYTES / 2 + 1];
    memset(storedPath, 0, sizeof(storedPath));
    ULONG read = 0;
    result = stream->Read(storedPath, MOD_ARCHIVE_PATH_BYTES, &read);
    if (FAILED(result) || read < (ULONG)MOD_ARCHIVE_PATH_BYTES) {
        LogMessage(L"Error! Mod archive <%s>: stream <%s> is shorter than its path", archive, element.pwcsName);
        stream->Release();
        return false;
    }
    wChar extension[MOD_EXTENSION_CAPACITY];
    SplitExtension(storedPath, extension);
    if (!CompareWcharNoCase(extension, L".zrwm")) {
        stream->Release();
        return true;
    }
    uint64_t size = element.cbSize.QuadPart - MOD_ARCHIVE_PATH_BYTES;
    if (element.cbSize.QuadPart < (uint64_t)MOD_ARCHIVE_PATH_BYTES || size > (uint64_t)MOD_DESCRIPTION_BYTES_MAX) {
        LogMessage(L"Error! Mod archive <%s>: description of %I64u bytes", archive, (uint64_t)element.cbSize.QuadPart);
        stream->Release();
        return false;
    }
    uint8_t* bytes = new uint8_t[(size_t)size + 1];
    read = 0;
    result = stream->Read(bytes, (ULONG)size, &read);
    if (FAILED(result) || read < (ULONG)size) {
        LogMessage(L"Error! Mod archive <%s>: description stream is short", archive);
    } else {
        *named = ParseModDescription(bytes, (int64_t)size, record->Name);
    }
    delete[] bytes;
    stream->Release();
    return false;
}

/*
================
ReadArchiveModName

The name comes from the first stream whose stored path names a description. An archive
that gives no name (no such stream, a description without its block or name, elements
that cannot be listed) is refused with its line like a damaged one.
================
*/
static bool ReadArchiveModName(const wChar* path, ModInfo* record)
{
    // Windows' reader can loop for ever on a damaged structure: it sees only checked files.
    if (!CheckCompoundFilePath(path)) {
        LogMessage(L"Error! Mod archive <%s> is refused", path);
        return false;
    }
    IStorage* storage = nullptr;
    HRESULT result = StgOpenStorageEx(path, STGM_READ | STGM_SHARE_EXCLUSIVE, STGFMT_STORAGE, 0, nullptr, nullptr,
                                      IID_IStorage, reinterpret_cast<void**>(&storage));
    if (FAILED(result) || !storage) {
        LogMessage(L"Error! Mod archive <%s> cannot be opened (0x%08X)", path, (unsigned)result);
        return false;
    }
    bool named = false;
    IEnumSTATSTG* elements = nullptr;
    if (SUCCEEDED(storage->EnumElements(0, nullptr, 0, &elements)) && elements) {
        STATSTG element;
        bool goOn = true;
        while (goOn && elements->Next(1, &element, nullptr) == S_OK) {
            if (element.type == STGTY_STREAM) {
                goOn = ReadArchiveStream(storage, element, path, record, &named);
            }
            CoTaskMemFree(element.pwcsName);
        }
        elements->Release();
    }
    storage->Release();
    if (!named) {
        LogMessage(L"Error! Mod archive <%s> gives no mod name", path);
    }
    return named;
}

bool ReadModName(const wChar* path, ModInfo* record)
{
    if (!path || !record) {
        return false;
    }
    wChar extension[MOD_EXTENSION_CAPACITY];
    SplitExtension(path, extension);
    if (CompareWcharNoCase(extension, L".zrwm")) {
        std::vector<uint8_t> bytes;
        if (!ReadDescriptionFile(path, bytes)) {
            return false;
        }
        if (!ParseModDescription(bytes.data(), (int64_t)bytes.size(), record->Name)) {
            LogMessage(L"Error! Mod description <%s> gives no mod name", path);
            return false;
        }
        return true;
    }
    if (CompareWcharNoCase(extension, L".zrwma")) {
        return ReadArchiveModName(path, record);
    }
    return false;
}

// ---------------------------------------------------------------------------------
// Building the active list
// ---------------------------------------------------------------------------------

static ModInfo* NewModRecord()
{
    ModInfo* record = new ModInfo;
    memset(record, 0, sizeof(ModInfo));
    return record;
}

static bool IsNonEmptyFolder(const wChar* path)
{
    if (!IsDirectory(path)) {
        return false;
    }
    wChar pattern[MAX_PATH + 4];
    FormatString(pattern, MAX_PATH + 4, L"%s\\*", path);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern, &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool found = false;
    do {
        found = wcscmp(entry.cFileName, L".") != 0 && wcscmp(entry.cFileName, L"..") != 0;
    } while (!found && FindNextFileW(find, &entry));
    FindClose(find);
    return found;
}

// A description counts as an unpacked mod when "Mods\<its name without extension>"
// is a folder that is not empty.
static bool HasUnpackedFolder(const wChar* fileName)
{
    wChar stem[MOD_TEXT_CAPACITY];
    copywchar(fileName, MOD_TEXT_CAPACITY, stem);
    wChar* point = wcsrchr(stem, L'.');
    if (point) {
        *point = 0;
    }
    if (!IsSafeModName(stem)) {
        return false;
    }
    wChar folder[MOD_TEXT_CAPACITY + 8];
    FormatString(folder, MOD_TEXT_CAPACITY + 8, L"Mods\\%s", stem);
    return IsNonEmptyFolder(folder);
}

/*
================
ListModFiles

Lists "Mods\*<extension>" (files only) into records with their folder "Mods\<file>"
and their name. False when the listing failed for another reason than finding
nothing; a missing Mods folder is the same as no mod.
================
*/
static bool ListModFiles(const wChar* extension, bool unpacked, CContainer<ModInfo>* records)
{
    wChar pattern[32];
    FormatString(pattern, 32, L"Mods\\*%s", extension);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern, &entry);
    if (find == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_NO_MORE_FILES;
    }
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            continue;
        }
        wChar found[MOD_EXTENSION_CAPACITY];
        SplitExtension(entry.cFileName, found);
        if (!CompareWcharNoCase(found, extension) || (unpacked && !HasUnpackedFolder(entry.cFileName))) {
            continue;
        }
        ModInfo* record = records->Add(NewModRecord());
        FormatString(record->Folder, L"Mods\\%s", entry.cFileName);
        ReadModName(record->Folder, record);
        record->Unpacked = unpacked ? 1 : 0;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return true;
}

static void ReadModListEntry(QE_TokenReader& reader, ModInfo* entry)
{
    reader.Next();   // "Mod:"
    reader.Next();   // "{"
    // The keys come in a fixed order; a key that differs is passed over with no value.
    reader.Next();
    if (reader.Is(L"Name:") && reader.Next()) {
        copywchar(reader.Token(), MOD_TEXT_CAPACITY, entry->Name);
    }
    reader.Next();
    if (reader.Is(L"Active:")) {
        reader.ReadUInt(&entry->Active);
    }
    reader.Next();
    if (reader.Is(L"Order:")) {
        reader.ReadInt(&entry->Order);
    }
    reader.Next();
    if (reader.Is(L"UpdateTime:")) {
        reader.ReadUInt(&entry->UpdateTime);
    }
    reader.Next();
    if (reader.Is(L"SteamID:")) {
        reader.ReadUInt64(&entry->SteamID);
    }
    reader.Next();   // "}"
}

/*
================
ReadModList

The mod list is the launcher's file in "Mods": it is read with the mod and DLC
folders and the packages switched off, so that nothing else can stand in for it.
================
*/
static void ReadModList(CContainer<ModInfo>* entries)
{
    static const wChar* listPath = L"Mods\\ModList.mdb";
    FileLookupScope plainOnly(false, false);
    if (!FileExists(listPath)) {
        LogMessage(L"ModList.mdb not created");
        return;
    }
    QE_TokenReader reader;
    if (!reader.Open(listPath, L"r")) {
        return;
    }
    int32_t count = 0;
    if (!reader.Next() || !reader.Is(L"ModCount:") || !reader.ReadInt(&count)) {
        count = 0;
    }
    // The count is only a promise: reading stops where the file ends.
    for (int32_t i = 0; i < count && reader.Next(); i++) {
        reader.Unread();
        ReadModListEntry(reader, entries->Add(NewModRecord()));
    }
}

static bool HasModNamed(const CContainer<ModInfo>& mods, const wChar* name)
{
    for (uint32_t i = 0; i < mods.ElementNum(); i++) {
        if (CompareWchar(mods[i]->Name, name)) {
            return true;
        }
    }
    return false;
}

// Unpacked mods first, then archives that no unpacked mod already stands for. A name
// that would lead out of "Mods" is refused here, so it can never name a folder.
static void CollectFoundMods(CContainer<ModInfo>& unpacked, CContainer<ModInfo>& archives, CContainer<ModInfo>* found)
{
    CContainer<ModInfo>* sources[2] = { &unpacked, &archives };
    for (int s = 0; s < 2; s++) {
        for (uint32_t i = 0; i < sources[s]->ElementNum(); i++) {
            ModInfo* mod = (*sources[s])[i];
            if (s == 1 && mod->Name[0] && HasModNamed(unpacked, mod->Name)) {
                continue;
            }
            if (mod->Name[0] && !IsSafeModName(mod->Name)) {
                LogMessage(L"Error! Mod <%s> has the name <%s>, which leaves the Mods folder; it is ignored",
                           mod->Folder, mod->Name);
                continue;
            }
            found->Add(mod);
        }
    }
}

static void ApplyModListEntries(CContainer<ModInfo>& found, CContainer<ModInfo>& entries)
{
    for (uint32_t i = 0; i < found.ElementNum(); i++) {
        ModInfo* mod = found[i];
        for (uint32_t j = 0; j < entries.ElementNum(); j++) {
            const ModInfo* entry = entries[j];
            if (CompareWchar(entry->Name, mod->Name)) {
                mod->Active = entry->Active;
                mod->Order = entry->Order;
                mod->UpdateTime = entry->UpdateTime;
                mod->SteamID = entry->SteamID;
                break;
            }
        }
    }
}

// Takes active mods by Order 1, 2, 3, ...; a missing number ends the list.
static int32_t OrderActiveMods(CContainer<ModInfo>& found, ModInfo** list)
{
    wChar directory[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, directory);
    if (length == 0 || length >= MAX_PATH) {
        directory[0] = 0;
    }
    *list = found.ElementNum() ? new ModInfo[found.ElementNum()] : nullptr;
    int32_t count = 0;
    for (int32_t order = 1;; order++) {
        const ModInfo* taken = nullptr;
        for (uint32_t i = 0; i < found.ElementNum() && !taken; i++) {
            if (found[i]->Active != 0 && found[i]->Order == order && found[i]->Name[0]) {
                taken = found[i];
            }
        }
        if (!taken || count >= (int32_t)found.ElementNum()) {
            break;
        }
        ModInfo& active = (*list)[count++];
        active = *taken;
        active.Order = order;
        FormatString(active.Folder, L"%s\\Mods\\%s", directory, taken->Name);
    }
    return count;
}

void BuildActiveModList()
{
    CContainer<ModInfo> archives(150, 150);
    CContainer<ModInfo> unpacked(150, 150);
    if (!ListModFiles(L".zrwma", false, &archives) || !ListModFiles(L".zrwm", true, &unpacked)) {
        return;
    }
    CContainer<ModInfo> entries(150, 150);
    ReadModList(&entries);

    CContainer<ModInfo> found(150, 150);   // borrows from the two lists above
    CollectFoundMods(unpacked, archives, &found);
    ApplyModListEntries(found, entries);

    ModInfo* list = nullptr;
    int32_t count = OrderActiveMods(found, &list);
    found.ClearPointers();

    if (!QEngine) {
        delete[] list;
        return;
    }
    delete[] QEngine->ActiveModList;
    QEngine->ActiveModList = count > 0 ? list : nullptr;
    QEngine->ActiveModCount = count;
    if (count <= 0) {
        delete[] list;
    }
    if (count >= 1) {
        QEngine->UseModOverride = 1;
    }
}

