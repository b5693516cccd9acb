// The state dump's request file (StateDump.request) in the mutation harness, as the game
// reads it at its frames and from the loading screen's thread: the first line is the
// test's token. Every input is answered; the answer is valid when the request file is
// gone and the dump is UTF-8 text whose Request line is the input's first line, its first
// 63 bytes, with tabs and control characters as blanks and any byte that is no ASCII
// text as "?" (which the game names in an "Error!" line).
#include "Dunmarrow3StateDump.h"
#include "QE_EngineGlobal.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <string>

namespace {

// The token the dump must answer with, from the request's bytes.
std::string ExpectedToken(const std::string& bytes)
{
    std::string token;
    for (size_t i = 0; i < bytes.size() && i < 63 && bytes[i] != '\r' && bytes[i] != '\n'; i++) {
        const unsigned char c = (unsigned char)bytes[i];
        token += c < 32 ? ' ' : c >= 127 ? '?' : (char)c;
    }
    return token;
}

bool IsUtf8(const std::string& text)
{
    return text.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(), nullptr, 0) > 0;
}

::testing::AssertionResult DumpAnswersTheToken(const std::string& bytes)
{
    if (GetFileAttributesW(STATE_DUMP_REQUEST) != INVALID_FILE_ATTRIBUTES) {
        return ::testing::AssertionFailure() << "the request was left";
    }
    const std::string dump = ReadFileBytes(STATE_DUMP_FILE);
    if (!IsUtf8(dump)) {
        return ::testing::AssertionFailure() << "the dump is no UTF-8 text";
    }
    const size_t first = dump.find('\n');
    const size_t second = first == std::string::npos ? first : dump.find('\n', first + 1);
    const std::string line = second == std::string::npos ? "" : dump.substr(first + 1, second - first - 1);
    if (line != "Request:\t" + ExpectedToken(bytes)) {
        return ::testing::AssertionFailure() << "the dump answers <" << line << ">";
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(StateDumpRequestMutations, RequestFiles)
{
    ScratchFolder scratch(L"StateDumpRequestMutations");
    const bool ownRoot = QEngine == nullptr;
    if (ownRoot) {
        QEngine = new QE_EngineGlobalClass();
    }
    RunMutationReader({ "state dump request (StateDump.request)", [] { return std::string("play-17 \tcheck\r\nsecond line\r\n"); },
                        [] { DeleteFileW(STATE_DUMP_FILE); },
                        [](const std::string& b) { return WriteFileBytes(STATE_DUMP_REQUEST, b) && ServeLoadingStateDumpRequest(); },
                        nullptr, nullptr, DumpAnswersTheToken, nullptr });
    if (ownRoot) {
        delete QEngine;
        QEngine = nullptr;
    }
}
