#pragma once
// Reading the engine's log back in tests. Each test that checks log lines moves into a
// folder of its own first (PrivateLogFolder), so the log there holds only what this
// test wrote, from an empty start.

#include "TestFiles.h"

#include <string>
#include <vector>

// Makes the engine root object when there is none: the log writer needs it.
void EnsureEngineRoot();

// For its lifetime the working folder is a new, empty folder of this test's own under
// the system's temporary folder; the destructor goes back and removes it.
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
    std::wstring Previous;                     // working folder before
    std::wstring Folder;                       // the private folder
};
