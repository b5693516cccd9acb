#include "LogCapture.h"
#include "TestFiles.h"

#include "QE_Log.h"

#include <windows.h>
#include <cstdio>

namespace {

// The log's size now (0 when there is none). Only the part after a capture's start
// is ever read: a long run's log grows to megabytes, and reading it whole for every
// capture made each harness input slower than the one before.
long long LogSize()
{
    HANDLE file = CreateFileW(GetLogFileName(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    LARGE_INTEGER size = {};
    const bool known = GetFileSizeEx(file, &size) != 0;
    CloseHandle(file);
    return known ? (long long)size.QuadPart : 0;
}

}   // namespace

LogCapture::LogCapture()
{
    EnsureEngineRoot();
    Start = LogSize();
}

std::string LogCapture::Text() const
{
    return ReadFileBytes(GetLogFileName(), Start);
}

bool LogCapture::Contains(const std::string& text) const
{
    return Text().find(text) != std::string::npos;
}

int LogCapture::Count(const std::string& text) const
{
    return (int)CountOccurrences(Text(), text);
}
