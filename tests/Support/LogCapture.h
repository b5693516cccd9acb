#pragma once
// Reads what the engine writes to its log file while a test runs. The log writer only
// writes once the engine root object exists, so the capture makes one when there is
// none. Test programs run side by side and share the log file: check for the lines
// you expect (or for the absence of a specific line), never for an empty log.

#include <string>

class LogCapture {
public:
    LogCapture();                              // remembers where the log ends now
    std::string Text() const;                  // everything appended since then
    bool        Contains(const std::string& text) const;
    int         Count(const std::string& text) const;   // occurrences since then

private:
    long long Start;                           // byte offset of the log's end at construction
};
