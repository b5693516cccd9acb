/*
 * Gives file tests an empty working folder and small helpers to write, read and search files in
 * it. ScratchFolder clears its folder, builds it again and enters it, so relative paths used
 * afterwards resolve there until its destructor returns to the folder before. The current
 * directory belongs to the whole process, so scopes must nest and every thread sees the change.
 */
#include "FileTestSupport.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"

#include <windows.h>
#include <cstdio>

void EnsureEngineRoot()
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass;
    }
}

static std::wstring CurrentDirectory()
{
    wchar_t buffer[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
    return std::wstring(buffer, length);
}

void DeleteTree(const std::wstring& path)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            // Following "." or ".." would recurse into the same folder again or climb out of the
            // tree.
            if (name == L"." || name == L"..") {
                continue;
            }
            std::wstring child = path + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(child);
            } else {
                // DeleteFileW refuses a read-only file, which would then keep its folder from
                // being removed.
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &entry));
        // Closed before the removal below, as an open search handle can keep the folder in place.
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

void MakeFolders(const std::wstring& path)
{
    // Each separator ends one prefix, and the end of the path the last: "A\B" makes "A" at i = 1
    // and "A\B" at i = 3. A prefix that exists already just makes CreateDirectoryW fail, which is
    // ignored.
    for (size_t i = 1; i <= path.size(); i++) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
        }
    }
}

ScratchFolder::ScratchFolder(const wchar_t* name)
{
    EnsureEngineRoot();
    Previous = CurrentDirectory();
    Folder = Previous + L"\\Scratch\\" + name;
    DeleteTree(Folder);
    MakeFolders(Folder);
    SetCurrentDirectoryW(Folder.c_str());
}

ScratchFolder::~ScratchFolder()
{
    SetCurrentDirectoryW(Previous.c_str());
}

bool WriteTextFile(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file) {
        return false;
    }
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    fclose(file);
    return ok;
}

std::vector<uint8_t> ReadFileBytes(const std::wstring& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) {
        // A file that can't be opened gives the same empty result as an empty file.
        return bytes;
    }
    uint8_t buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    fclose(file);
    return bytes;
}

std::string ReadFileText(const std::wstring& path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string ReadLogText()
{
    return ReadFileText(GetLogFileName());
}

size_t CountOccurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Resumes after the whole match, so overlaps don't count: "aa" is found once in "aaa". The
    // part must not be empty, or the search would stay in place.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        count++;
    }
    return count;
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}
