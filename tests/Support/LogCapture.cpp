#include "Support/LogCapture.h"
#include "Support/TestFiles.h"

#include "Engine/QE_Log.h"

#include <cstdio>

static long long LogFileSize()
{
    FILE* file = _wfopen(GetLogFileName(), L"rb");
    if (!file) {
        return 0;
    }
    _fseeki64(file, 0, SEEK_END);
    long long size = _ftelli64(file);
    fclose(file);
    return size;
}

LogCapture::LogCapture()
{
    EnsureEngineRoot();
    Start = LogFileSize();
}

std::string LogCapture::Text() const
{
    std::string text;
    FILE* file = _wfopen(GetLogFileName(), L"rb");
    if (!file) {
        return text;
    }
    _fseeki64(file, Start, SEEK_SET);
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, got);
    }
    fclose(file);
    return text;
}

bool LogCapture::Contains(const std::string& text) const
{
    return Text().find(text) != std::string::npos;
}

int LogCapture::Count(const std::string& text) const
{
    const std::string all = Text();
    int count = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) {
        count++;
    }
    return count;
}
