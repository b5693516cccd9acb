// The script statements on the sound unit, playing into the null sound device: loading a
// global sound on demand, the volume and position operands with their defaults, stopping,
// the playing query, the sound list, the pass-over without pauses and the messages.
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_EngineGlobal.h"
#include "FileTestEnvironment.h"
#include "SoundTestEnvironment.h"
#include "TestFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

static const auto* const Unit = AddFileTestEnvironment(new SoundUnitEnvironment);

namespace {

// The sound unit with no script sound loaded.
class ScriptSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(IsSoundEnabled());
        StopAndReleaseAllScript();
        ForgetScriptSounds();
        DeleteFileW(L"TessaryLog.txt");
        // Later than every earlier play, so that no play falls in a minimum interval (a
        // slot keeps its last play time when it is released and taken again).
        static double clock = 0.0;
        clock += 100000.0;
        QEngine->RunTime = clock;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ForgetScriptSounds();
        GetSoundUnit()->Live3D.DeleteAllPointers();
    }
    static void ForgetScriptSounds()
    {
        for (const wchar_t* key : { L"T_Sort3", L"T_Loop1", L"T_Absent" }) {
            while (SoundSlot* slot = GetSoundSlotByKeyName(key)) {
                ReleaseSound(slot);
            }
        }
    }
    static CScriptSystem* Run(const std::string& text, bool noPause = false)
    {
        EXPECT_TRUE(WriteFileBytes(L"Snd.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Snd.sal");
        EXPECT_GE(id, 0);
        CScriptSystem* s = id >= 0 ? GetScriptPool()[(uint32_t)id] : nullptr;
        if (s) {
            RunScriptSystem(s, 0, noPause);
        }
        return s;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

// Each statement with the sound it leaves loaded (or none), the volume asked for, the
// positional records it starts and the line it logs.
TEST_F(ScriptSound, StatementsPlayWhatTheyName)
{
    struct Case {
        const char* What;
        const char* Text;
        bool        NoPause;
        bool        Loaded;                    // T_Sort3 has a slot afterwards
        float       Volume;                    // its requested volume, when loaded
        int         Live3D;                    // positional records started
        const char* Line;                      // logged, or null
    };
    const Case cases[] = {
        { "global sound at 1.0", "sound Play T_Sort3 ;\n", false, true, 1.0f, 0, nullptr },
        { "float volume", "sound Play T_Sort3 0.5 ;\n", false, true, 0.5f, 0, nullptr },
        { "integer volume refused", "sound Play T_Sort3 2 ;\n", false, true, 1.0f, 0,
          "Error! ScriptError: ESC_Sound Play var2 is wrong type  (0) (Snd.sal)" },
        { "not in the table", "sound Play T_Absent ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Sound Play sound <T_Absent> not in base (0) (Snd.sal)" },
        { "not a global sound", "sound Play T_Loop1 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Sound Play sound <T_Loop1> is not global sound in base (0) (Snd.sal)" },
        { "no play without pauses", "sound Play T_Sort3 ;\n", true, false, 0.0f, 0, nullptr },
        { "3-D play without a position", "sound3d Play T_Sort3 ;\n", false, true, 1.0f, 0,
          "Error! ScriptError: ESC_Play3DSound Play var2 (pos) is not set (2) in (0) (Snd.sal)" },
        { "3-D play passed over without pauses", "sound3d Play T_Sort3 ;\n", true, false, 0.0f, 0, nullptr },
        { "real 3-D play at the listener", "float3 p = 0 0 0 ;\nreal3dSound Play T_Sort3 p 0.75 30 ;\n", false, true, 0.75f, 1,
          nullptr },
        { "real 3-D play without a range", "float3 p = 0 0 0 ;\nreal3dSound Play T_Sort3 p 0.75 ;\n", false, true, 0.75f, 1,
          "Error! ScriptError: ESC_Real3DSound Play var4 is wrong type  (1) (Snd.sal)" },
        { "real 3-D volume of a text", "float3 p = 0 0 0 ;\nreal3dSound Play T_Sort3 p loud 30 ;\n", false, true, 1.0f, 1,
          "Error! ScriptError: ESC_Real3DSound Play var3 is wrong type  (1) (Snd.sal)" },
        { "stop of a sound never loaded", "sound Stop T_Absent 0.5 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Real3DSound Stop sound not loaded (0) (Snd.sal)" },
        { "stop with an integer fade", "sound Play T_Sort3 ;\nsound Stop T_Sort3 1 ;\n", false, true, 1.0f, 0,
          "Error! ScriptError: ESC_Sound Stop var2 is wrong type (1) (Snd.sal)" },
        { "volume change", "sound Play T_Sort3 ;\nsound SetVolume T_Sort3 0.25 0.0 ;\n", false, true, 0.25f, 0, nullptr },
        { "unknown function", "sound Blare T_Sort3 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Sound function wrong! <Snd.sal> line:0" },
        { "function not a text", "sound 5 T_Sort3 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Sound var0 wrong type! <Snd.sal> line:0" },
        { "3-D function not a text", "sound3d 5 T_Sort3 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Play3DSound var0 wrong type! <Snd.sal> line:0" },
        { "file play of a number", "soundFromFile Play 7 1.0 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_SoundFromFile Play var1 is wrong type (0) (Snd.sal)" },
        { "file play, unknown function", "soundFromFile Loop x.wav 1.0 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_SoundFromFile function wrong! <Snd.sal> line:0" },
        { "dialogue of a number", "dialogue 5 ;\n", false, false, 0.0f, 0,
          "Error! ScriptError: ESC_Dialogue var0 wrong type or not init (0) (Snd.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        GetSoundUnit()->Live3D.DeleteAllPointers();
        QEngine->RunTime += 10.0;
        CScriptSystem* s = Run(c.Text, c.NoPause);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus) << "no sound statement stops the script";
        SoundSlot* slot = GetSoundSlotByKeyName(L"T_Sort3");
        EXPECT_EQ(c.Loaded, slot != nullptr);
        if (c.Loaded && slot) {
            EXPECT_FLOAT_EQ(c.Volume, slot->RequestedVolume);
        }
        EXPECT_EQ(c.Live3D, (int)GetSoundUnit()->Live3D.ElementNum());
        EXPECT_EQ(nullptr, GetSoundSlotByKeyName(L"T_Loop1")) << "only global sounds are loaded on demand";
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        }
        StopAndReleaseAllScript();
        ForgetScriptSounds();
    }
}

// A loaded sound is played again without a second look-up; the playing query writes 1 or
// 0 into its integer, and the list names every loaded sound with its volume.
TEST_F(ScriptSound, QueriesAndTheListSeeTheLoadedSound)
{
    CScriptSystem* s = Run("int before = 7 ;\nsound IsPlaying T_Sort3 before ;\nsound Play T_Sort3 0.5 ;\n"
                           "sound Play T_Sort3 0.5 ;\nint now = 7 ;\nsound IsPlaying T_Sort3 now ;\n"
                           "str t = x ;\nsound IsPlaying T_Sort3 t ;\nsound Log ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(0, s->IntStack.Entries[s->IntStack.FindUsed(L"before")].Value);
    EXPECT_EQ(1, s->IntStack.Entries[s->IntStack.FindUsed(L"now")].Value);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Sound IsPlaying var2 is wrong type (7) (Snd.sal)"));
    int slots = 0;
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        slots += GetSoundSlot(i)->Created && wcscmp(GetSoundSlot(i)->KeyName, L"T_Sort3") == 0 ? 1 : 0;
    }
    EXPECT_EQ(1, slots) << "the second play found the loaded sound";
    const std::vector<std::string> log = ReadLogLines();
    const int list = FindLine(log, "Sound:");
    ASSERT_GE(list, 0);
    EXPECT_GT(FindLine(log, "\tT_Sort3 (vol:0.50)", list), list);
}
