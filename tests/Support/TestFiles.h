#pragma once
// File helpers for tests: whole files as bytes, the log as text or lines, folders of
// a test's own to run in.
#include <string>
#include <vector>

void                     EnsureEngineRoot();   // makes QEngine when no test did yet: the log writer needs it

std::string              ReadFileBytes(const std::wstring& path, long long from = 0);   // from a byte offset; "" when missing
bool                     WriteFileBytes(const std::wstring& path, const std::string& bytes);
void                     DeleteTree(const std::wstring& path);
void                     MakeFolders(const std::wstring& path);            // every folder of a folder path
bool                     CopyTree(const std::wstring& from, const std::wstring& to);   // every file below, folders made
// A copy of the working folder's data tree (Data and MorvaData) in folder, without the
// named files (paths below the working folder), as a user who deleted them leaves it.
bool                     CopyDataTreeWithout(const std::wstring& folder, const std::vector<std::wstring>& removed);
std::wstring             ProgramFolder();      // folder of the running test program (where the built programs are)

// The lines of an 8-bit CR LF text file (the log), without their line ends.
std::vector<std::string> ReadLogLines(const std::wstring& path = L"TessaryLog.txt");
std::string              ReadLogText();        // the current log file, "" when none
// Index of the first line equal to text at or after 'from', or -1.
int                      FindLine(const std::vector<std::string>& lines, const std::string& text, int from = 0);
size_t                   CountOccurrences(const std::string& text, const std::string& part);
// How often a word stands in a text file's bytes, in 8-bit text or in UTF-16 (the shipped files' form).
size_t                   CountTextOccurrences(const std::string& bytes, const std::string& word);
std::string              Narrow(const std::wstring& text);                 // ASCII text only

// A fresh folder below the working folder ("Scratch\<name>") entered for the object's
// lifetime; kept afterwards for a look after a failure.
class ScratchFolder {
public:
    explicit ScratchFolder(const wchar_t* name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return Folder; }

private:
    std::wstring Previous;                     // working folder before
    std::wstring Folder;                       // absolute path of the scratch folder
};

// A new, empty folder under the system's temporary folder entered for the object's
// lifetime and removed afterwards, so the log there holds only what this test wrote.
class PrivateLogFolder {
public:
    PrivateLogFolder();
    ~PrivateLogFolder();
    PrivateLogFolder(const PrivateLogFolder&) = delete;
    PrivateLogFolder& operator=(const PrivateLogFolder&) = delete;

    const std::wstring&      Path() const { return Folder; }
    std::vector<std::string> Lines() const { return ReadLogLines(L"TessaryLog.txt"); }
    bool                     HasLine(const std::string& line) const { return FindLine(Lines(), line) >= 0; }

private:
    std::wstring Previous;
    std::wstring Folder;
};
