#pragma once
// Scratch folders for tests that touch files: each test gets a fresh folder below the
// test program's folder and runs inside it, so relative paths ("Mods", "Data\Packages")
// and the log file land there and nowhere else.

#include <cstdint>
#include <string>
#include <vector>

class ScratchFolder {
public:
    explicit ScratchFolder(const wchar_t* name);   // makes, empties and enters the folder
    ~ScratchFolder();                              // goes back; the folder is kept for a look after a failure

    const std::wstring& Path() const { return Folder; }

private:
    std::wstring Previous;                         // current directory before
    std::wstring Folder;                           // absolute path of the scratch folder
};

void                 EnsureEngineRoot();           // makes QEngine when no test did yet
void                 DeleteTree(const std::wstring& path);
void                 MakeFolders(const std::wstring& path);   // every folder of a folder path
bool                 WriteTextFile(const std::wstring& path, const std::string& bytes);
std::vector<uint8_t> ReadFileBytes(const std::wstring& path);
std::string          ReadFileText(const std::wstring& path);
std::string          ReadLogText();                // the log file of the current folder, "" if none
size_t               CountOccurrences(const std::string& text, const std::string& part);
std::string          Narrow(const std::wstring& text);   // ASCII text only
