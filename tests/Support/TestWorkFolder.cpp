/*
 * Gives a test an emptied folder beside the test program to work in, and writes or copies the
 * files it needs there. The constructor enters the folder and the destructor goes back, so
 * relative paths handed to the writing helpers land in it while the object lives. Parent folders
 * come first, because CopyFileW makes none.
 */
#include "TestWorkFolder.h"
#include "TestFiles.h"
#include <windows.h>

static void DeleteTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(path);
            } else {
                // DeleteFileW refuses a read-only file, so the attributes are reset first.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Only an empty folder can be removed, so this follows the loop and the closing of the search
    // handle.
    RemoveDirectoryW(folder.c_str());
}

void MakeFolders(const std::wstring& path)
{
    // For "a\b" this makes "a" at i = 1 and "a\b" at i = 3; the call for a folder that already
    // exists fails, which is ignored.
    for (size_t i = 1; i <= path.size(); i++) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
        }
    }
}

static void MakeParentFolders(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos && slash > 0) {
        MakeFolders(path.substr(0, slash));
    }
}

ScopedWorkFolder::ScopedWorkFolder(const std::wstring& name)
{
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    Previous = current;
    Folder = ProgramFolder() + L"\\Work_" + name;
    DeleteTree(Folder);
    MakeFolders(Folder);
    SetCurrentDirectoryW(Folder.c_str());
}

ScopedWorkFolder::~ScopedWorkFolder()
{
    SetCurrentDirectoryW(Previous.c_str());
}

bool WriteTextFile(const std::wstring& path, const std::string& text)
{
    MakeParentFolders(path);
    return WriteFileBytes(path, text);
}

bool WriteUtf16File(const std::wstring& path, const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    // Low byte first: 0x20AC is written as AC 20.
    for (wchar_t c : text) {
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)((c >> 8) & 0xFF));
    }
    MakeParentFolders(path);
    return WriteFileBytes(path, bytes);
}

bool CopyShippedFile(const std::wstring& relativePath)
{
    MakeParentFolders(relativePath);
    std::wstring source = ProgramFolder() + L"\\" + relativePath;
    return CopyFileW(source.c_str(), relativePath.c_str(), FALSE) != 0;
}
