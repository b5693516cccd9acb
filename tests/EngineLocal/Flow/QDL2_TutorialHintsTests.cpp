// The "Tutor" save block of the tutorial hints: its bytes, a round trip with a hint on
// screen, the older versions without the last field, an empty list, and a count the file
// cannot hold.
#include "QDL2_TutorialHints.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class TutorialHintsBlock : public FreshEngineRootTest {
protected:
    static std::string Write(const TutorialHintState& state, const wchar_t* path)
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(SaveTutorialHintsToSaveFileBin(&state, &file));
        file.CloseFile();
        return ReadFileBytes(path);
    }
    static bool Read(TutorialHintState* state, const std::string& bytes, int32_t version)
    {
        EXPECT_TRUE(WriteFileBytes(L"tutor_in.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"tutor_in.bin", L"rb"));
        return LoadTutorialHintsFromSaveFileBin(state, &file, version);
    }
    // A hint on screen: three hints shown, done and not yet shown, with their timers.
    static void Fill(TutorialHintState* state)
    {
        for (int32_t value : { 1, 2, 0 }) {
            *state->States.AddNew() = value;
        }
        state->CurrentHint = 1;
        state->NextHintDelay = 2.0f;
        state->ElapsedTime = 37.5f;
        state->ClosingTimer = 1.5f;
        state->Hint6Value = 42;
    }
};

// The tag and its three zero characters, the count, the states, the hint on screen, the
// three timers and the hint-6 value; read back and written again, the same bytes.
TEST_F(TutorialHintsBlock, TheBlockRoundTripsWithAHintOnScreen)
{
    TutorialHintState saved;
    Fill(&saved);
    const std::string bytes = Write(saved, L"tutor1.bin");
    ASSERT_EQ(16u + 4u + 3u * 4u + 5u * 4u, bytes.size());
    EXPECT_EQ(0, memcmp(bytes.data(), L"Tutor\0\0\0", 16));
    int32_t count = 0, current = 0, hint6 = 0;
    float elapsed = 0.0f;
    memcpy(&count, bytes.data() + 16, 4);
    memcpy(&current, bytes.data() + 32, 4);
    memcpy(&elapsed, bytes.data() + 40, 4);
    memcpy(&hint6, bytes.data() + 48, 4);
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, current);
    EXPECT_FLOAT_EQ(37.5f, elapsed);
    EXPECT_EQ(42, hint6);

    TutorialHintState loaded;
    *loaded.States.AddNew() = 9;               // emptied first, not appended to
    LogCapture log;
    ASSERT_TRUE(Read(&loaded, bytes, 149));
    EXPECT_TRUE(log.Contains("LoadTutorialHintsFromSaveFileBin <Tutor>"));
    ASSERT_EQ(3u, loaded.States.ElementNum());
    EXPECT_EQ(2, *loaded.States[1]);
    EXPECT_EQ(1, loaded.CurrentHint);
    EXPECT_FLOAT_EQ(2.0f, loaded.NextHintDelay);
    EXPECT_FLOAT_EQ(1.5f, loaded.ClosingTimer);
    EXPECT_EQ(bytes, Write(loaded, L"tutor2.bin"));
}

// Saves before version 41 end after the closing timer: the hint-6 value stays as it was.
// A count of 0 leaves an empty list.
TEST_F(TutorialHintsBlock, OlderVersionsAndAnEmptyList)
{
    TutorialHintState saved;
    Fill(&saved);
    const std::string bytes = Write(saved, L"tutor3.bin");
    TutorialHintState loaded;
    loaded.Hint6Value = 7;
    ASSERT_TRUE(Read(&loaded, bytes.substr(0, bytes.size() - 4), 40));
    EXPECT_EQ(7, loaded.Hint6Value);
    EXPECT_FLOAT_EQ(1.5f, loaded.ClosingTimer);
    ASSERT_TRUE(Read(&loaded, bytes, 41));
    EXPECT_EQ(42, loaded.Hint6Value);

    TutorialHintState none;
    const std::string empty = Write(none, L"tutor4.bin");
    ASSERT_TRUE(Read(&loaded, empty, 149));
    EXPECT_EQ(0u, loaded.States.ElementNum());
    EXPECT_EQ(-1, loaded.CurrentHint);
}

// A count the bytes left cannot hold, and a block cut short, are refused without reading on.
TEST_F(TutorialHintsBlock, ADamagedBlockIsRefused)
{
    TutorialHintState saved;
    Fill(&saved);
    std::string bytes = Write(saved, L"tutor5.bin");
    std::string claims = bytes;
    const int32_t many = 5000;
    memcpy(&claims[16], &many, 4);
    TutorialHintState loaded;
    LogCapture log;
    EXPECT_FALSE(Read(&loaded, claims, 149));
    EXPECT_TRUE(log.Contains("Error! LoadTutorialHintsFromSaveFileBin count 5000"));
    EXPECT_EQ(0u, loaded.States.ElementNum());
    EXPECT_FALSE(Read(&loaded, bytes.substr(0, bytes.size() - 6), 149));
}

}   // namespace
