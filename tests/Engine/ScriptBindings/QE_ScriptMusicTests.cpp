// The "music" statement on the music player: the theme lists, the dialogue level, the
// reload of the theme music and the statement's messages.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "QE_SoundMusic.h"
#include "QE_SoundQueue.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Runs small scripts of "music" statements and compares what they leave behind in the global sound
// unit, the sound queue's create list and the log. Run writes the text to Music.sal, loads it and
// executes it at once, so a test reads the results straight after the call. The sound unit
// outlives both script and test, which is why the lists and the queue are emptied before and after
// each case.
class ScriptMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        DeleteAllMusic();
        QEngine->SoundQueue.ClearCreateList();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        DeleteAllMusic();
        QEngine->SoundQueue.ClearCreateList();
        SoundUnit* unit = GetSoundUnit();
        // Theme and dialogue statements change these fields of the shared unit, so they are put
        // back here; a dim level of 0.2 would otherwise reach the next test.
        unit->ThemeCounter = 0;
        unit->CurrentMusic = unit->ThemeSlot = unit->RetiredThemeSlot = -1;
        unit->DialogueDim = 1.0f;
    }
    static void Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Music.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Music.sal");
        // A failed ASSERT leaves only Run, not the calling test, which goes on with its own
        // checks.
        ASSERT_GE(id, 0);
        RunScriptSystem(GetScriptPool()[(uint32_t)id], 0, false);
    }
    static std::wstring Names(const CContainer<SoundMusicName>& list)
    {
        std::wstring names;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            // The mark after each name shows order and count in one comparison: two songs give
            // "Dawn;Fields;", an empty list gives "".
            names += std::wstring(list[i]->Name) + L";";
        }
        return names;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

TEST_F(ScriptMusic, ThemeListsAreFilledAndEmptied)
{
    Run("music AddExploration Dawn ;\nmusic AddExploration Fields ;\nmusic AddCombat Raid ;\n");
    EXPECT_EQ(L"Dawn;Fields;", Names(GetSoundUnit()->ExplorationList));
    EXPECT_EQ(L"Raid;", Names(GetSoundUnit()->CombatList));
    Run("music DeleteAllMusic ;\nmusic AddCombat Siege ;\n");
    EXPECT_EQ(L"", Names(GetSoundUnit()->ExplorationList));
    EXPECT_EQ(L"Siege;", Names(GetSoundUnit()->CombatList));
}

// With no theme playing the list starts over: the next song is entry 1, as after start-up.
TEST_F(ScriptMusic, ReloadAndPlayStartsTheListOver)
{
    // 5 lies past the three songs: counting on would give 6, or 0 when wrapped at three, so a 1
    // can only come from starting over.
    GetSoundUnit()->ThemeCounter = 5;
    Run("music AddExploration Dawn ;\nmusic AddExploration Fields ;\nmusic AddExploration Harvest ;\nmusic ReloadAndPlay ;\n");
    EXPECT_EQ(1, GetSoundUnit()->ThemeCounter);
    ASSERT_GE(QEngine->SoundQueue.CreateList.ElementNum(), 1u);
    EXPECT_STREQ(L"Fields", QEngine->SoundQueue.CreateList[0]->name);
    EXPECT_EQ(GetSoundUnit()->ThemeSlot, GetSoundUnit()->CurrentMusic);
}

TEST_F(ScriptMusic, DialogueTurnsTheMusicDown)
{
    Run("int on = 1 ;\nfloat t = 0.5 ;\nmusic SetDialogueVolume on t ;\n");
    EXPECT_FLOAT_EQ(0.2f, GetSoundUnit()->DialogueDim);
    // The types are swapped, so both operands are refused. The level was left at 0.2 by the first
    // script, so 1.0 shows that the statement still took effect.
    Run("float on = 1.0 ;\nint t = 2 ;\nmusic SetDialogueVolume on t ;\n");
    EXPECT_FLOAT_EQ(1.0f, GetSoundUnit()->DialogueDim) << "a wrong flag counts as 0";
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Sound SetVolume var1 is wrong type (2) (Music.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Sound SetVolume var2 is wrong type (2) (Music.sal)"));
}

TEST_F(ScriptMusic, WrongOperandsAndNamesAreReported)
{
    const struct {
        const char* Script;
        const char* Line;
    } cases[] = {
        { "int x = 1 ;\nmusic AddCombat x ;\n", "Error! ScriptError: ESC_Music AddCombat var1 wrong type! <Music.sal> line:1" },
        { "int x = 1 ;\nmusic AddExploration x ;\n", "Error! ScriptError: ESC_Music AddExploration var1 wrong type! <Music.sal> line:1" },
        { "int x = 1 ;\nmusic PlayAmbient x ;\n", "Error! ScriptError: ESC_Music PlayAmbient var1 wrong type! <Music.sal> line:1" },
        { "music Wobble ;\n", "Error! ScriptError: ESC_Music wrong command <Wobble>! <Music.sal> line:0" },
        { "int x = 1 ;\nmusic x ;\n", "Error! ScriptError: ESC_Music var0 wrong type! <Music.sal> line:1" },
    };
    // The log is kept between cases; this works because the five expected lines all differ.
    for (const auto& c : cases) {
        Run(c.Script);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
    }
    // An operand of the wrong type must not leave an entry in either list.
    EXPECT_EQ(0u, GetSoundUnit()->CombatList.ElementNum());
    EXPECT_EQ(0u, GetSoundUnit()->ExplorationList.ElementNum());
}
