// Making data packages from the files on disk (see QE_FilePackageWriter.h).
#include "QE_FilePackageWriter.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_Log.h"

#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

// The size is tested first, so a file shorter than the head answers false and memcmp never reads
// past its bytes.
static bool StartsWith(const std::vector<uint8_t>& bytes, const char* head, size_t count)
{
    return bytes.size() >= count && memcmp(bytes.data(), head, count) == 0;
}

// Low byte first, as the little-endian package format wants: unit 0x20AC is stored as AC 20.
static void AppendUnit(std::vector<uint8_t>* content, uint32_t unit)
{
    content->push_back((uint8_t)(unit & 0xFF));
    content->push_back((uint8_t)(unit >> 8));
}

static void Utf8ToUtf16(const std::vector<uint8_t>& bytes, size_t from, std::vector<uint8_t>* content)
{
    const int count = (int)(bytes.size() - from);
    if (count <= 0) {
        return;
    }
    // One unit per input byte is always enough, because UTF-8 spends at least one byte on each
    // UTF-16 unit it yields. The bytes C3 A9 get room for two units and fill one, 0x00E9, so only
    // the converted count is copied below.
    std::wstring wide((size_t)count, L'\0');
    const int converted =
        MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes.data() + from), count, &wide[0], count);
    for (int i = 0; i < converted; i++) {
        AppendUnit(content, (uint16_t)wide[(size_t)i]);
    }
}

int32_t PackageEntryContent(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* content)
{
    content->clear();
    // The order of the tests matters: a marked UTF-16 file is usually full of zero bytes and would
    // pass for binary further down. With an even total the body is even too, since the mark takes
    // two bytes.
    if (StartsWith(bytes, "\xFF\xFE", 2) && bytes.size() % 2 == 0) {
        content->assign(bytes.begin() + 2, bytes.end());
        return PACKAGE_MODE_TEXT;
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
        Utf8ToUtf16(bytes, 3, content);
        return PACKAGE_MODE_TEXT;
    }
    // The FF FE test can only match an odd size here, as even sizes have already returned: a
    // 5-byte file has a 3-byte body, which is no whole number of units.
    const bool binary = StartsWith(bytes, "bin", 3) || StartsWith(bytes, "\xFF\xFE", 2) ||
                        std::find(bytes.begin(), bytes.end(), (uint8_t)0) != bytes.end();
    if (binary) {
        *content = bytes;
        return 0;
    }
    // An empty file also ends here and becomes a text entry with no content. Otherwise the content
    // doubles in size, byte E9 becoming E9 00 with no code page consulted.
    content->reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        AppendUnit(content, b);
    }
    return PACKAGE_MODE_TEXT;
}

static bool ReadDiskFile(const std::wstring& path, std::vector<uint8_t>* bytes)
{
    // Binary mode keeps line ends and marks as they are on disk, which the tests on the content's
    // first bytes rely on.
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) {
        return false;
    }
    bytes->clear();
    uint8_t buffer[65536];
    size_t read;
    while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        bytes->insert(bytes->end(), buffer, buffer + read);
    }
    // fread gives 0 both at the end and on an error, so ferror decides which it was, and it has to
    // be asked before the file is closed.
    const bool whole = ferror(file) == 0;
    fclose(file);
    return whole;
}

// Only the last point counts: "a.b.sal" has the kind ".sal", and a name without a point matches no
// key.
static bool HasKey(const wChar* name, const wChar* key)
{
    const wChar* point = wcsrchr(name, L'.');
    return point && CompareNoCase(point, key) == 0;
}

struct DiskEntry {
    std::wstring Name;
    bool         Folder;
};

// The folder's entries sorted by name, "." and ".." left out.
static std::vector<DiskEntry> ListFolder(const wChar* folder)
{
    std::vector<DiskEntry> entries;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((std::wstring(folder) + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return entries;
    }
    do {
        if (wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0) {
            entries.push_back({ found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 });
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
    // The system promises no order for the names it finds, so they are sorted here, letter case
    // aside.
    std::sort(entries.begin(), entries.end(),
              [](const DiskEntry& a, const DiskEntry& b) { return _wcsicmp(a.Name.c_str(), b.Name.c_str()) < 0; });
    return entries;
}

static bool FitsPackageName(const std::wstring& path, const std::wstring& name)
{
    if (name.size() <= (size_t)PACKAGE_NAME_CHARACTERS) {
        return true;
    }
    LogMessage(L"Error! CollectPackageFolder <%s>: a package holds names of at most %d characters; not packed", path.c_str(),
               PACKAGE_NAME_CHARACTERS);
    return false;
}

// The record grows only after the whole file was read, so a failed read leaves no partial entry in
// it.
static bool AddPackageFile(const std::wstring& path, const std::wstring& name, PackageFolderRecord* record)
{
    std::vector<uint8_t> bytes;
    if (!ReadDiskFile(path, &bytes)) {
        LogMessage(L"Error! CollectPackageFolder <%s>: the file could not be read; not packed", path.c_str());
        return false;
    }
    PackageFileRecord file;
    file.Name = name;
    file.Mode = PackageEntryContent(bytes, &file.Content);
    record->Files.push_back(std::move(file));
    return true;
}

bool CollectPackageFolder(const wChar* diskFolder, const wChar* key, PackageFolderRecord* record)
{
    bool whole = true;
    for (const DiskEntry& entry : ListFolder(diskFolder)) {
        const std::wstring path = std::wstring(diskFolder) + L"\\" + entry.Name;
        if (entry.Folder) {
            PackageFolderRecord sub;
            sub.Name = entry.Name;
            // The call stands before "&& whole" so that an earlier failure does not short-circuit
            // it and leave this sub-folder out.
            whole = CollectPackageFolder(path.c_str(), key, &sub) && whole;
            // Tested before the name's length, so an over-long folder name is reported only when
            // it costs packed files; in that case the whole subtree is dropped.
            if (sub.Files.empty() && sub.Folders.empty()) {
                continue;                      // nothing of the kind below it
            }
            if (!FitsPackageName(path, entry.Name)) {
                whole = false;
                continue;
            }
            record->Folders.push_back(std::move(sub));
        } else if (HasKey(entry.Name.c_str(), key)) {
            // The name is checked first, so a file that cannot be packed is never read; whole
            // comes last so that an earlier failure does not stop this file.
            whole = FitsPackageName(path, entry.Name) && AddPackageFile(path, entry.Name, record) && whole;
        }
    }
    return whole;
}

bool WriteDataPackage(const wChar* path, const wChar* key, const std::vector<PackageFolderRecord>& roots)
{
    // The null tests come first because the later ones read the key's characters. A lone "." is
    // refused, ".sal" passes.
    if (!path || !key || key[0] != L'.' || !key[1]) {
        LogMessage(L"Error! WriteDataPackage <%s>: the kind <%s> is no extension with its point; not written", path ? path : L"",
                   key ? key : L"");
        return false;
    }
    if (wcslen(key) > (size_t)PACKAGE_KEY_CHARACTERS) {
        LogMessage(L"Error! WriteDataPackage <%s>: the kind <%s> is longer than the %d characters a package key holds; not written",
                   path, key, PACKAGE_KEY_CHARACTERS);
        return false;
    }
    const std::vector<uint8_t> bytes = BuildPackageBytes(key, roots);
    CreateDirectoryPath(path);
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        // WriteBytes takes an int count, so a package is handed over in pieces of at most 1 GiB:
        // 2.5 GiB goes out as 1, 1 and 0.5.
        const size_t chunk = 1u << 30;
        for (size_t at = 0; at < bytes.size(); at += chunk) {
            const size_t n = std::min(chunk, bytes.size() - at);
            // The callback returns nothing, so a failed piece is reported through the file itself.
            if (!file.WriteBytes(bytes.data() + at, (int)n)) {
                file.MarkWriteFailed();
            }
        }
    });
    if (result != WholeWrite::Written) {
        LogMessage(L"Error! WriteDataPackage <%s>: the package could not be %s", path,
                   result == WholeWrite::NotOpened ? L"opened for writing; skipped" : L"written whole; the old file stays");
        return false;
    }
    return true;
}
