#include "LogCapture.h"
#include "TestFiles.h"

#include "QE_Log.h"

LogCapture::LogCapture()
{
    EnsureEngineRoot();
    Start = (long long)ReadFileBytes(GetLogFileName()).size();
}

std::string LogCapture::Text() const
{
    const std::string all = ReadFileBytes(GetLogFileName());
    return (long long)all.size() > Start ? all.substr((size_t)Start) : std::string();
}

bool LogCapture::Contains(const std::string& text) const
{
    return Text().find(text) != std::string::npos;
}

int LogCapture::Count(const std::string& text) const
{
    return (int)CountOccurrences(Text(), text);
}
