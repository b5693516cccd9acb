/*
 * Checks the log by the text it leaves on disk. VersionConfirm starts the file afresh with 24
 * header lines, LogMessage and LogHResultText append to it, and the tests read the result back
 * through the fixture's folder, line by line or as raw bytes. The global QEngine is shared state:
 * its ApplicationKind picks the file name and a null pointer stops logging, so a test that changes
 * it has to put it back. The last test covers the profile timers, which need VersionConfirm first.
 */
#include "QE_Log.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// A folder of that name counts as existing too, and a failed query reads as absent.
bool FileExists(const wchar_t* name)
{
    return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES;
}

// Runs a test in its own folder with the given application kind, then restores the kind.
class LogTest : public testing::Test {
protected:
    // The Folder member is constructed before SetUp runs and destroyed after TearDown, so both
    // assignments happen while the private folder is in place.
    void SetUp() override { QEngine->ApplicationKind = APPLICATION_GAME; }
    void TearDown() override { QEngine->ApplicationKind = APPLICATION_GAME; }
    PrivateLogFolder Folder;
};

} // namespace

TEST_F(LogTest, HeaderAndFirstLinesOfAFreshLog)
{
    VersionConfirm();
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::vector<std::string> lines = Folder.Lines();
    const std::string dashes(39, '-');
    // Fatal on purpose: the checks below index up to lines[23] and would read past the end of a
    // shorter log.
    ASSERT_EQ(24u, lines.size());
    const std::vector<std::string> fixed = {
        dashes, "Tessary - Debug File", "Version: GOG 1.906.0 (MV)", "", dashes, "Morvane v3.000.0", dashes,
        "Windows", "Hardware:", "\tMemory:",
    };
    // Covers lines[0] to lines[9]. Index 3 is the time line, which differs from run to run, so its
    // entry in the table is an empty placeholder and its prefix is checked separately.
    for (size_t i = 0; i < fixed.size(); i++) {
        if (i != 3) {
            EXPECT_EQ(fixed[i], lines[i]) << "line " << i + 1;
        }
    }
    // rfind with position 0 can match only at the start of the string, so a result of 0 means
    // "begins with".
    EXPECT_EQ(0u, lines[3].rfind("Time:", 0));
    const char* memoryKeys[] = { "\t\tTotalPhys:", "\t\tAvailPhys:", "\t\tAvailVirt:", "\t\tAvailPage:" };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(0u, lines[10 + i].rfind(memoryKeys[i], 0)) << lines[10 + i];
        // Memory sizes vary by machine, so the number after the key just has to parse and be
        // positive. stoll throws when no digits follow.
        EXPECT_GT(std::stoll(lines[10 + i].substr(strlen(memoryKeys[i]))), 0);
    }
    EXPECT_EQ("\tSystem:", lines[14]);
    EXPECT_EQ("\t\tNumberOfProcessors:" + std::to_string(system.dwNumberOfProcessors), lines[15]);
    EXPECT_EQ("\t\tProcessor:" + std::to_string(system.wProcessorArchitecture) + " Revision:" +
                  std::to_string(system.wProcessorRevision), lines[16]);
    EXPECT_EQ("\t\tProcessor:" + std::to_string(system.wProcessorArchitecture), lines[17]);
    EXPECT_EQ("\t\tProcessorType:" + std::to_string(system.dwProcessorType), lines[18]);
    EXPECT_EQ("\t\tProcessorLevel:" + std::to_string(system.wProcessorLevel), lines[19]);
    EXPECT_EQ(dashes, lines[20]);
    EXPECT_EQ("Release version", lines[21]);
    EXPECT_EQ("VersionConfirm: GOG - 1.906.0", lines[22]);
    EXPECT_EQ("GameSaveVersion: 149", lines[23]);
}

TEST_F(LogTest, FileIsEightBitTextWithCrLfLineEnds)
{
    VersionConfirm();
    LogMessage(L"second line\nwithin one message");
    const std::string bytes = ReadFileBytes(L"TessaryLog.txt");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(std::string::npos, bytes.find('\0')) << "no UTF-16";
    int lineEnds = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] == '\n') {
            lineEnds++;
            // At i = 0 the index i - 1 would wrap round, so a leading line feed has to stop the
            // test here.
            ASSERT_GT(i, 0u);
            EXPECT_EQ('\r', bytes[i - 1]) << "at byte " << i;
        }
    }
    // 24 header lines plus the two halves of the message, whose inner line feed is also written as
    // CR LF.
    EXPECT_EQ(26, lineEnds);
    // The tail is 13 bytes for "second line" with its line end and 20 for the rest, 33 in all.
    EXPECT_EQ("second line\r\nwithin one message\r\n", bytes.substr(bytes.size() - 33));
}

TEST_F(LogTest, TimeLineHasNoLeadingZeros)
{
    SYSTEMTIME time = {};
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDay = 5;
    time.wHour = 9;
    time.wMinute = 7;
    wChar line[64];
    FormatLogTimeLine(time, line, 64);
    EXPECT_EQ(std::wstring(L"Time:5.3.2024. 9:7"), line);
    time.wDay = 31;
    time.wMonth = 12;
    time.wHour = 23;
    time.wMinute = 59;
    FormatLogTimeLine(time, line, 64);
    EXPECT_EQ(std::wstring(L"Time:31.12.2024. 23:59"), line);
}

TEST_F(LogTest, SecondStartEmptiesTheLog)
{
    VersionConfirm();
    LogMessage(L"from the first run");
    ASSERT_TRUE(Folder.HasLine("from the first run"));
    VersionConfirm();
    EXPECT_FALSE(Folder.HasLine("from the first run"));
    // The header's own 24 lines and nothing more: the second start replaces the file instead of
    // appending to it.
    EXPECT_EQ(24u, Folder.Lines().size());
}

TEST_F(LogTest, FileNameFollowsTheApplicationKind)
{
    struct Case {
        int            Kind;
        const wchar_t* Written;
        const wchar_t* Untouched;
    };
    const Case cases[] = {
        { APPLICATION_LAUNCHER, L"TessaryLauncherLog.txt", L"TessaryLog.txt" },
        { APPLICATION_GAME,     L"TessaryLog.txt",         L"TessaryLauncherLog.txt" },
        { APPLICATION_EDITOR,   L"TessaryLog.txt",         L"TessaryLauncherLog.txt" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Both files go before each round. The game and the editor share one file name, and the
        // launcher's file from the first round would otherwise fail the later check for an
        // untouched file.
        DeleteFileW(L"TessaryLog.txt");
        DeleteFileW(L"TessaryLauncherLog.txt");
        QEngine->ApplicationKind = c.Kind;
        VersionConfirm();
        LogMessage(L"kind %d", c.Kind);
        const std::vector<std::string> lines = ReadLogLines(c.Written);
        // 24 header lines and the one message.
        ASSERT_EQ(25u, lines.size());
        EXPECT_EQ("kind " + std::to_string(c.Kind), lines.back());
        EXPECT_FALSE(FileExists(c.Untouched));
    }
}

TEST_F(LogTest, NothingIsWrittenBeforeTheRootObjectExists)
{
    QE_EngineGlobalClass* root = QEngine;
    QEngine = nullptr;
    LogMessage(L"too early");
    // The root object comes back before the checks, since later logging and TearDown both use
    // QEngine.
    QEngine = root;
    EXPECT_FALSE(FileExists(L"TessaryLog.txt"));
    LogMessage(L"in time");
    // The early message was dropped and not held back for later. No header appears either, because
    // only VersionConfirm writes it.
    EXPECT_EQ((std::vector<std::string>{ "in time" }), Folder.Lines());
}

TEST_F(LogTest, LinesAreExactlyTheFormattedText)
{
    // The inserted argument contains format signs of its own. They come out unchanged, which shows
    // that the finished text is not formatted a second time.
    LogMessage(L"100%% sure: %s", L"50%d of %s");
    LogMessage(L"%d|%0.4f|<%s>", 7, 0.25, L"");
    EXPECT_EQ((std::vector<std::string>{ "100% sure: 50%d of %s", "7|0.2500|<>" }), Folder.Lines());
}

TEST_F(LogTest, OverlongMessageIsCutAtTheBuffer)
{
    std::wstring text(80000, L'x');
    LogMessage(L"%s", text.c_str());
    LogMessage(L"after");
    const std::vector<std::string> lines = Folder.Lines();
    ASSERT_EQ(2u, lines.size());
    // One character of the buffer goes to the terminator. The cut line still gets its line end, or
    // "after" would be joined to it.
    EXPECT_EQ((size_t)LOG_MESSAGE_CAPACITY - 1, lines[0].size());
    EXPECT_EQ("after", lines[1]);
}

TEST_F(LogTest, LinesFromTwoThreadsNeverInterleave)
{
    auto writer = [](const wChar* name) {
        for (int i = 0; i < 150; i++) {
            LogMessage(L"%s line %d of a message long enough to be written in pieces", name, i);
        }
    };
    std::thread first(writer, L"first");
    std::thread second(writer, L"second");
    first.join();
    second.join();
    const std::vector<std::string> lines = Folder.Lines();
    ASSERT_EQ(300u, lines.size());
    int firstNext = 0, secondNext = 0;
    // The two threads may alternate in any order, but the lines of one thread must keep their own
    // order. A separate counter for each gives the number its next line must carry, so a lost,
    // repeated or torn line fails the comparison.
    for (const std::string& line : lines) {
        const std::string tail = " of a message long enough to be written in pieces";
        if (line.rfind("first line ", 0) == 0) {
            EXPECT_EQ("first line " + std::to_string(firstNext++) + tail, line);
        } else {
            EXPECT_EQ("second line " + std::to_string(secondNext++) + tail, line);
        }
    }
    EXPECT_EQ(150, firstNext);
    EXPECT_EQ(150, secondNext);
}

TEST_F(LogTest, ResultCodeNames)
{
    struct Case {
        int32_t     Code;
        std::string Line;
    };
    // Codes with a name give the name; the others give lowercase hexadecimal without leading
    // zeros, so 1 becomes 0x1. The casts are needed because values from 0x80000000 up do not fit a
    // positive int32_t.
    const std::vector<Case> cases = {
        { 0,                    "\tS_OK" },
        { (int32_t)0x80070057, "\tE_INVALIDARG - An invalid parameter was passed to the returning function" },
        { (int32_t)0x887A0001, "\tDXGI_ERROR_INVALID_CALL" },
        { (int32_t)0x887A0005, "\tDXGI_ERROR_DEVICE_REMOVED" },
        { (int32_t)0x887A000A, "\tDXGI_ERROR_WAS_STILL_DRAWING" },
        { (int32_t)0x887A0025, "\tDXGI_ERROR_MODE_CHANGE_IN_PROGRESS" },
        { (int32_t)0x887A002C, "\tDXGI_ERROR_NAME_ALREADY_EXISTS" },
        { (int32_t)0x80004005, "\t0x80004005" },
        { (int32_t)0x887A002D, "\t0x887a002d" },
        { 1,                    "\t0x1" },
    };
    for (const Case& c : cases) {
        LogHResultText(c.Code);
    }
    const std::vector<std::string> lines = Folder.Lines();
    ASSERT_EQ(cases.size(), lines.size());
    for (size_t i = 0; i < cases.size(); i++) {
        EXPECT_EQ(cases[i].Line, lines[i]);
    }
}

TEST_F(LogTest, ProfileSlotsMeasureSeconds)
{
    VersionConfirm();                                  // reads the counter frequency
    StartProfileTimer(9);
    Sleep(30);
    const double returned = StopProfileTimer(9);
    const double seconds = GetProfileTime(9);
    EXPECT_EQ(returned, seconds);
    // The lower bound sits under the 30 ms asked for because Sleep may end slightly early by the
    // counter; the upper one leaves room for a busy machine.
    EXPECT_GE(seconds, 0.025);
    EXPECT_LT(seconds, 2.0);

    SetProfileTime(9, 0.0);
    EXPECT_EQ(0.0, GetProfileTime(9));
    SetProfileTime(127, 1.25);
    EXPECT_EQ(1.25, GetProfileTime(127));
    EXPECT_EQ(0.0, GetProfileTime(128));               // outside the table
}
