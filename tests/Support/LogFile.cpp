/*
 * Gives a test a private working folder, so that the log, opened by a relative name, starts out
 * empty there. The constructor notes the current folder, makes the new one and enters it; the
 * destructor goes back and deletes the tree.
 */
#include "Support/LogFile.h"
#include "Engine/QE_EngineGlobal.h"

#include <windows.h>
#include <cwchar>

void EnsureEngineRoot()
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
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
    // The process id separates programs running side by side, the counter the folders within one:
    // process 1234 makes TessaryTest_1234_0, then TessaryTest_1234_1.
    swprintf(name, 64, L"TessaryTest_%lu_%d", (unsigned long)GetCurrentProcessId(), made++);
    Folder = std::wstring(buffer) + name;
    // Process ids are reused, so an ended run may have left a folder of this name.
    RemoveFolderTree(Folder);
    CreateDirectoryW(Folder.c_str(), nullptr);
    SetCurrentDirectoryW(Folder.c_str());
}

PrivateLogFolder::~PrivateLogFolder()
{
    // Must come first: Windows does not remove a folder that is a process's current directory.
    SetCurrentDirectoryW(Previous.c_str());
    RemoveFolderTree(Folder);
}
