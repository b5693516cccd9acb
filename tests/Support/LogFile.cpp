#include "Support/LogFile.h"
#include "Engine/QE_EngineGlobal.h"

#include <windows.h>
#include <cstdio>

void EnsureEngineRoot()
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
}

std::string ReadLogBytes(const wchar_t* fileName)
{
    std::string bytes;
    FILE* file = _wfsopen(fileName, L"rb", 0x40 /* _SH_DENYNO */);
    if (!file) {
        return bytes;
    }
    char chunk[4096];
    size_t read;
    while ((read = fread(chunk, 1, sizeof(chunk), file)) > 0) {
        bytes.append(chunk, read);
    }
    fclose(file);
    return bytes;
}

std::vector<std::string> ReadLogLines(const wchar_t* fileName)
{
    std::vector<std::string> lines;
    const std::string bytes = ReadLogBytes(fileName);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        size_t cut = (end > start && bytes[end - 1] == '\r') ? end - 1 : end;
        lines.push_back(bytes.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

static void RemoveFolderTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

PrivateLogFolder::PrivateLogFolder()
{
    EnsureEngineRoot();
    wchar_t buffer[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, buffer);
    Previous = buffer;
    GetTempPathW(MAX_PATH, buffer);
    static int made = 0;
    wchar_t name[64];
    swprintf(name, 64, L"TessaryTest_%lu_%d", (unsigned long)GetCurrentProcessId(), made++);
    Folder = std::wstring(buffer) + name;
    RemoveFolderTree(Folder);
    CreateDirectoryW(Folder.c_str(), nullptr);
    SetCurrentDirectoryW(Folder.c_str());
}

PrivateLogFolder::~PrivateLogFolder()
{
    SetCurrentDirectoryW(Previous.c_str());
    RemoveFolderTree(Folder);
}

bool PrivateLogFolder::HasLine(const std::string& line) const
{
    for (const std::string& candidate : Lines()) {
        if (candidate == line) {
            return true;
        }
    }
    return false;
}

int PrivateLogFolder::CountLinesContaining(const std::string& text) const
{
    int count = 0;
    for (const std::string& candidate : Lines()) {
        if (candidate.find(text) != std::string::npos) {
            count++;
        }
    }
    return count;
}
