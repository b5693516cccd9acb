#pragma once
// Reading the engine's log back in tests. Test programs run side by side in one folder,
// so a test that checks log lines moves into a folder of its own first
// (PrivateLogFolder); the log there holds only what this test wrote.

#include <string>
#include <vector>

// Makes the engine root object when there is none: the log writer needs it.
void EnsureEngineRoot();

// The log file's bytes as they are on disk (no line-end translation).
std::string ReadLogBytes(const wchar_t* fileName = L"TessaryLog.txt");

// The log's lines, split at CR LF (a bare LF also ends a line).
std::vector<std::string> ReadLogLines(const wchar_t* fileName = L"TessaryLog.txt");

// For its lifetime the working folder is a new, empty folder of this test's own under
// the system's temporary folder; the destructor goes back and removes it.
class PrivateLogFolder {
public:
    PrivateLogFolder();
    ~PrivateLogFolder();
    PrivateLogFolder(const PrivateLogFolder&) = delete;
    PrivateLogFolder& operator=(const PrivateLogFolder&) = delete;

    const std::wstring& Path() const { return Folder; }
    std::vector<std::string> Lines() const { return ReadLogLines(); }
    bool HasLine(const std::string& line) const;   // one whole line equals it
    int  CountLinesContaining(const std::string& text) const;

private:
    std::wstring Previous;                     // working folder before
    std::wstring Folder;                       // the private folder
};
