// The sound unit on the real audio engine, playing into the null sound device: loading,
// voices and their limits, fades, category volumes, positional sound, the request queue,
// music lists, pausing and the unique sound.
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_SoundMusic.h"
#include "QE_SoundQueue.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "FileTestEnvironment.h"
#include "TestFiles.h"
#include "SoundTestEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <functional>
#include <thread>
#include <vector>

// The cases call the sound unit's functions and then read its slots, voices, queue and log
// directly. They share the one unit the environment makes, and TearDown puts its levels, slots and
// lists back between them. Game time stands still unless a case moves it: fades and positions
// advance in UpdateSounds, queued commands run in UpdateSoundQueue, and minimum intervals read
// QEngine->RunTime. The audio engine plays on a thread of its own, so the end of a sound or the
// first samples are polled for. Cases that release the unit create it again before they end,
// because SetUp demands an enabled one.
static const auto* const Unit = AddFileTestEnvironment(new SoundUnitEnvironment);

// Every use waits for something that must happen: on a loaded machine Wine's audio thread
// may start a voice seconds late, so the bound is generous and costs nothing when it is met.
static bool WaitUntil(const std::function<bool()>& done, int ms = 15000)
{
    // The condition is tested before the first sleep, so one that already holds costs no time. The
    // test after the loop counts a condition that came true during the last sleep.
    for (int waited = 0; waited < ms; waited += 10) {
        if (done()) {
            return true;
        }
        Sleep(10);
    }
    return done();
}

static float VoiceVolume(int32_t slot, int voice = 0)
{
    // The slot must be loaded, since the voice is used without a check. This is the level set on
    // the voice itself, after category, distance and fade, not the volume asked for.
    float volume = -1.0f;
    GetSoundSlot(slot)->Voices[voice]->GetVolume(&volume);
    return volume;
}

static uint64_t SamplesPlayed(int32_t slot)
{
    // Flag 0 asks the engine for the full state. The flag that makes GetState cheaper leaves
    // SamplesPlayed out, and the count is what the callers need.
    XAUDIO2_VOICE_STATE state = {};
    GetSoundSlot(slot)->Voices[0]->GetState(&state, 0);
    return state.SamplesPlayed;
}

static bool LogHas(const std::string& part)
{
    // Finds the part anywhere in the log. A match tells that the text was written, not when or how
    // often.
    return ReadLogText().find(part) != std::string::npos;
}

// Every case starts from an empty table of sounds at the standard levels.
class SoundUnitTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the case's body, though TearDown still runs.
    void SetUp() override { ASSERT_TRUE(IsSoundEnabled()); }
    void TearDown() override
    {
        SoundUnit* unit = GetSoundUnit();
        // Positional records and queued commands belong to slots, and slot numbers are used again.
        // They go before the slots are released, so that none is left to act on a sound of the
        // next case.
        unit->Live3D.DeleteAllPointers();
        QEngine->SoundQueue.CommandList.DeleteAllPointers();
        QEngine->SoundQueue.ClearCreateList();
        DeleteAllMusic();
        for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
            ReleaseSound(GetSoundSlot(i));
            // Set outright because a case may leave a slot that was only reserved, or whose load
            // failed, and such a slot holds no created sound.
            GetSoundSlot(i)->State = SOUND_STATE_FREE;
        }
        SetMusicCategoryVolume(1.0f, true);
        SetSFXCategoryVolume(1.0f);
        SetVoiceCategoryVolume(1.0f);
        SetUICategoryVolume(1.0f);
        SetAmbientCategoryVolume(1.0f);
        SetCutsceneCategoryVolume(1.0f);
        unit->DialogueDim = 1.0f;
        // Slot 0 is a real slot, so -1 stands for none. The numbers kept here would otherwise
        // point at slots that were just given back.
        unit->ThemeSlot = unit->CombatSlot = unit->CurrentMusic = unit->AmbientMusic = unit->RetiredThemeSlot = -1;
        unit->ThemeCounter = unit->CombatIndex = 0;
        unit->AmbientActive = 0;
        unit->AllPaused = 0;
        CutsceneCameraFlag = 0;
        QEngine->RunTime = 0.0;
        // The listener stands at the origin, looks along +z and has +y up, so +x is to the right.
        // The positional cases count distances and sides from this.
        SetSoundListener(qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0), qeFloat3(0, 0, 0));
    }
};

TEST_F(SoundUnitTest, LoadsATableSoundAndPlaysItToTheEnd)
{
    EXPECT_TRUE(LogHas("CreateSoundUnit>>>"));
    EXPECT_TRUE(LogHas("XAudio2Create ok"));
    EXPECT_TRUE(LogHas("CreateSoundUnit<<<"));
    const int32_t slot = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, slot);
    EXPECT_EQ(SOUND_STATE_READY, GetSoundSlot(slot)->State.load());
    EXPECT_EQ(1, GetSoundSlot(slot)->Created.load());
    EXPECT_EQ(slot, GetSoundByKeyName(L"T_Short", true));
    EXPECT_EQ(slot, CreateSound(L"T_Short", false, -1));   // loaded once, found again
    // The result is the index of the voice that was started, here the first.
    EXPECT_EQ(0u, PlayMusic(nullptr, slot, 1.0f, 0.0f));
    EXPECT_TRUE(IsPlayingSound(slot));
    // No UpdateSounds runs in this case, so IsPlayingSound has to notice by itself that the voice
    // has run out.
    EXPECT_TRUE(WaitUntil([&] { return !IsSoundVoicePlaying(GetSoundSlot(slot)); }));
    EXPECT_FALSE(IsPlayingSound(slot));
}

// The game's own sound names that the code plays by name (the notice, the trees' creak and
// thud) have rows in the data tree's table whose files load.
TEST_F(SoundUnitTest, TheSoundsTheGameNamesLoadFromTheDataTree)
{
    const wchar_t* const names[] = { L"UI_Notification", L"TreeFall_01", L"TreeFall_02", L"TreeFall_03",
                                     L"TreeSlam_01",     L"TreeSlam_02", L"TreeSlam_03" };
    for (const wchar_t* name : names) {
        // Made anew for each name, so that an error from one load is not held against the next.
        LogCapture log;
        const int32_t slot = CreateSound(name, false, -1);
        ASSERT_LE(0, slot) << log.Text();
        EXPECT_EQ(SOUND_STATE_READY, GetSoundSlot(slot)->State.load()) << log.Text();
        EXPECT_FALSE(log.Contains("Error")) << log.Text();
    }
}

TEST_F(SoundUnitTest, FailedLoadsLogAndGiveTheirSlotBack)
{
    struct Case {
        const wchar_t* Key;
        std::string    Line;
    };
    const Case cases[] = {
        { L"T_Overclaim",  "Error! Sound not loaded SoundTestFiles\\overclaim.wav error: -2147467259" },
        { L"T_BadFmt",     "Error! Sound not loaded SoundTestFiles\\badfmt.wav error: -2147467259" },
        { L"T_Missing",    "Error! Sound not loaded SoundTestFiles\\missing.wav error: -2147467259, file not exist!" },
        { L"T_NotInTable", "Error! LoadSndFile sid <T_NotInTable>" },
        { L"T_Outside",    "Error! LoadSndFile <T_Outside> file outside the data tree" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Key));
        // Reserves a slot only to learn its number and frees it at once. The checks below rest on
        // the load picking the same slot, which holds as long as nothing else takes or frees one
        // in between.
        const int32_t next = GetFreeSoundSlot();
        GetSoundSlot(next)->State = SOUND_STATE_FREE;
        EXPECT_EQ(-1, CreateSound(c.Key, false, -1));
        EXPECT_TRUE(LogHas(c.Line));
        EXPECT_EQ(SOUND_STATE_FREE, GetSoundSlot(next)->State.load());   // free again
        EXPECT_EQ(0, GetSoundSlot(next)->Created.load());
        // The name must not stay behind in the slot, or a later look-up would find a sound that
        // has no data.
        EXPECT_EQ(-1, FindSoundByKeyName(c.Key));
    }
    // Queued: the load fails on the loading thread; the queue's next pass drops the
    // commands that waited for it and frees the slot.
    const int32_t queued = QEngine->SoundQueue.AddCreateMusicItem(L"T_Overclaim", -1, 0);
    QEngine->SoundQueue.AddPlayMusicItem(queued, 1.0f, 1.0f);
    wchar_t name[SOUND_QUEUE_NAME_SIZE];
    int32_t slot = -1;
    uint8_t noLoop = 0;
    // The test does the loading thread's part itself: it takes the request off the queue and loads
    // into the slot reserved for it. That fixes the order of load and queue pass.
    ASSERT_TRUE(QEngine->SoundQueue.PopCreateMusicItem(name, &slot, &noLoop));
    EXPECT_EQ(-1, CreateSound(name, noLoop != 0, slot));
    // The slot is failed, not free, because a play command still names it. Were it free at once,
    // another load could take it and receive the play meant for this sound; the queue pass below
    // drops the command first.
    EXPECT_EQ(SOUND_STATE_FAILED, GetSoundSlot(queued)->State.load());
    QEngine->SoundQueue.UpdateSoundQueue();
    EXPECT_EQ(0u, QEngine->SoundQueue.CommandList.ElementNum());
    EXPECT_EQ(SOUND_STATE_FREE, GetSoundSlot(queued)->State.load());
}

// A tune read on the sound thread keeps no other load waiting: the tune's load is held
// in the probe until the main thread has loaded an effect; with one lock over the whole
// load the effect would wait for the tune and the hold would run out instead.
static HANDLE HeldLoadEntered = nullptr;
static HANDLE HeldLoadRelease = nullptr;
// Set by the main thread before the loading thread starts, written by the probe on that thread,
// and read again only after the join, so it needs no lock.
static DWORD  HeldLoadWait = 0;

static void HoldTheTunesLoad(const wChar* keyName)
{
    // The probe is called for the effect's load too. Without the name check the main thread would
    // hold itself up, as it is the one that sets the release event.
    if (wcscmp(keyName, L"T_Music") == 0) {
        SetEvent(HeldLoadEntered);
        HeldLoadWait = WaitForSingleObject(HeldLoadRelease, 10000);
    }
}

TEST_F(SoundUnitTest, ALoadUnderWayKeepsNoOtherLoadWaiting)
{
    // Both events are manual-reset and start unset. Once set they stay set, so it does not matter
    // which thread gets to its event first.
    HeldLoadEntered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HeldLoadRelease = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A value that is neither success nor time-out: if the probe never runs, the check for
    // WAIT_OBJECT_0 fails instead of passing on a leftover 0.
    HeldLoadWait = WAIT_FAILED;
    SetSoundLoadProbe(HoldTheTunesLoad);
    int32_t tune = -1;
    std::thread soundThread([&tune] { tune = CreateSound(L"T_Music", false, -1); });
    const DWORD entered = WaitForSingleObject(HeldLoadEntered, 10000);
    const int32_t effect = entered == WAIT_OBJECT_0 ? CreateSound(L"T_Short", false, -1) : -1;
    // Set whether or not the tune reached the probe, so that the join does not have to sit out the
    // ten seconds of the hold.
    SetEvent(HeldLoadRelease);
    soundThread.join();
    SetSoundLoadProbe(nullptr);
    CloseHandle(HeldLoadEntered);
    CloseHandle(HeldLoadRelease);
    // The first fatal check comes after the join. ASSERT returns from the function, and destroying
    // a std::thread that is still joinable ends the whole program.
    ASSERT_EQ(WAIT_OBJECT_0, entered) << "the tune's load never reached its file";
    EXPECT_LE(0, effect);
    EXPECT_EQ(WAIT_OBJECT_0, HeldLoadWait) << "the effect's load waited for the tune's";
    EXPECT_LE(0, tune);
    EXPECT_NE(tune, effect);
    EXPECT_EQ(SOUND_STATE_READY, GetSoundSlot(tune)->State.load());
}

TEST_F(SoundUnitTest, FullTableRefusesALoadAndTableValuesAreChecked)
{
    std::vector<int32_t> reserved;
    // GetFreeSoundSlot marks the slot it returns as taken, so repeated calls use up the table and
    // the loop ends at -1.
    for (int32_t slot = GetFreeSoundSlot(); slot >= 0; slot = GetFreeSoundSlot()) {
        reserved.push_back(slot);
    }
    EXPECT_EQ(-1, CreateSound(L"T_Loop1", false, -1));
    EXPECT_TRUE(LogHas("Error! CreateSound(wChar* strSndName <T_Loop1>, bool forceNoLoop), can't add sound to the list!"));
    // These slots were never loaded, so setting their state is enough to give them back. The load
    // below needs one of them.
    for (int32_t slot : reserved) {
        GetSoundSlot(slot)->State = SOUND_STATE_FREE;
    }
    // Minimum and maximum distance 50 and 50 give 0 and 100; -1 with forceNoLoop plays once.
    const int32_t same = CreateSound(L"T_SameDistance", true, -1);
    ASSERT_LE(0, same);
    EXPECT_TRUE(LogHas("Error!! LoadSndFile (MinMaxDistance invalid) <T_SameDistance>"));
    EXPECT_EQ(0.0f, GetSoundSlot(same)->MinDistance);
    EXPECT_EQ(100.0f, GetSoundSlot(same)->MaxDistance);
    EXPECT_EQ(0, GetSoundSlot(same)->LoopForever);
}

TEST_F(SoundUnitTest, VoiceLimitsFollowTheChannelLimit)
{
    struct Case {
        const wchar_t*        Key;
        // Each result is the index of the voice started, or 65535 for a refused play. T_Loop3
        // gives 0, 1 and 2 for its three copies, and the fourth play is refused.
        std::vector<uint32_t> Results;         // of successive plays
        int                   Busy;            // voices holding a buffer afterwards
    };
    const Case cases[] = {
        { L"T_Loop1", { 0, 65535 }, 1 },        // one voice: a second play while it sounds is refused
        { L"T_Loop0", { 0, 0 }, 1 },            // restart on play: the same voice again
        { L"T_Loop3", { 0, 1, 2, 65535 }, 3 },  // at most three copies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Key));
        const int32_t slot = CreateSound(c.Key, false, -1);
        ASSERT_LE(0, slot);
        for (size_t i = 0; i < c.Results.size(); i++) {
            EXPECT_EQ(c.Results[i], PlayMusic(nullptr, slot, 1.0f, 0.0f)) << "play " << i;
        }
        EXPECT_EQ(c.Busy, BusyVoices(slot));
    }
}

TEST_F(SoundUnitTest, AStoppedSingleVoiceSoundResumesWhereItStopped)
{
    const int32_t slot = CreateSound(L"T_Loop1", false, -1);
    ASSERT_LE(0, slot);
    PlayMusic(nullptr, slot, 1.0f, 0.0f);
    // The sound must have got under way before the stop; a stop at sample 0 could not tell
    // resuming from starting afresh.
    ASSERT_TRUE(WaitUntil([&] { return SamplesPlayed(slot) > 0; }));
    EXPECT_EQ(0, StopMusic(nullptr, slot, 7, 0.0f));
    EXPECT_EQ(SOUND_STATE_READY, GetSoundSlot(slot)->State.load());
    EXPECT_EQ(0, GetSoundSlot(slot)->Playing);
    EXPECT_EQ(1, GetSoundSlot(slot)->Paused);
    Sleep(60);                                 // the engine's pass under way may still finish
    const uint64_t stoppedAt = SamplesPlayed(slot);
    Sleep(60);
    EXPECT_EQ(stoppedAt, SamplesPlayed(slot));
    EXPECT_EQ(0u, PlayMusic(nullptr, slot, 1.0f, 0.0f));
    EXPECT_TRUE(WaitUntil([&] { return SamplesPlayed(slot) > stoppedAt; }));
    EXPECT_EQ(1, BusyVoices(slot));            // the same buffer goes on
    // With no slot and a name that is not loaded, StopMusic returns 1, and the caller's number,
    // here 3, appears at the end of the log line.
    EXPECT_EQ(1, StopMusic(L"T_Nothing", -1, 3, 0.0f));
    EXPECT_TRUE(LogHas("Error! StopMusic SoundID: -1 <T_Nothing> Error:3"));
}

TEST_F(SoundUnitTest, FadesAdvanceFrameByFrame)
{
    const int32_t effect = CreateSound(L"T_Loop1", false, -1);
    const int32_t music = CreateSound(L"T_Music", false, -1);
    ASSERT_LE(0, effect);
    ASSERT_LE(0, music);
    PlayMusic(nullptr, effect, 1.0f, 0.0f);
    PlayMusic(nullptr, music, 1.0f, 0.0f);
    FadeSoundTo(GetSoundSlot(effect), 0.2f, 1.0f);
    // The fade covers 0.8 in one second, so each quarter second takes off 0.2. The fifth step
    // comes after the end and must leave the level at 0.2, not go below it.
    const float expected[] = { 0.8f, 0.6f, 0.4f, 0.2f, 0.2f };
    for (float level : expected) {
        UpdateSounds(0.25f);
        EXPECT_NEAR(level, VoiceVolume(effect), 0.001f);
    }
    // A fade-out that ends in a stop.
    StopMusic(nullptr, effect, 0, 0.5f);
    // The stop fades from the present 0.2 over half a second: 0.1 after the first quarter, 0 after
    // the second. The slot stays in the stopping state until then and goes back to ready, still
    // loaded.
    EXPECT_EQ(SOUND_STATE_STOPPING, GetSoundSlot(effect)->State.load());
    UpdateSounds(0.25f);
    EXPECT_NEAR(0.1f, VoiceVolume(effect), 0.001f);
    UpdateSounds(0.25f);
    EXPECT_EQ(SOUND_STATE_READY, GetSoundSlot(effect)->State.load());
    EXPECT_EQ(0, GetSoundSlot(effect)->Playing);
    // A music slot faded to silence keeps playing unless it is being stopped.
    FadeSoundTo(GetSoundSlot(music), 0.0f, 0.5f);
    UpdateSounds(0.5f);
    // One more frame after the fade has ended, since that is where silence could be taken for the
    // end of the sound.
    UpdateSounds(0.1f);
    EXPECT_EQ(1, GetSoundSlot(music)->Playing);
    EXPECT_NEAR(0.0f, VoiceVolume(music), 0.001f);
}

TEST_F(SoundUnitTest, CategoryVolumesAndDimAreAppliedOnce)
{
    struct Case {
        const wchar_t* Key;
        void (*Setter)(float);
        float          DimmedLevel;            // play 0.8 at category 0.5, then dialogue on
    };
    // The music setter takes a second argument; the wrapper gives it the one-argument form the
    // table needs. It captures nothing, so it converts to a plain function pointer.
    static void (*const setMusic)(float) = [](float v) { SetMusicCategoryVolume(v, false); };
    // 0.8 at category 0.5 gives 0.4. Dialogue scales effects, music and ambient sounds by 0.2, to
    // 0.08, while interface, voice and cutscene sounds keep their 0.4.
    const Case cases[] = {
        { L"T_Loop1", SetSFXCategoryVolume,      0.08f },
        { L"T_Sort1", SetUICategoryVolume,       0.4f },
        { L"T_Music", setMusic,                  0.08f },
        { L"T_Sort3", SetAmbientCategoryVolume,  0.08f },
        { L"T_Sort4", SetVoiceCategoryVolume,    0.4f },
        { L"T_Sort5", SetCutsceneCategoryVolume, 0.4f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Key));
        const int32_t slot = CreateSound(c.Key, false, -1);
        ASSERT_LE(0, slot);
        if (GetSoundSlot(slot)->Sort == SOUND_SORT_CUTSCENE) {
            CutsceneCameraFlag = 1;          // the cutscene level is read while a cutscene runs
        }
        c.Setter(0.5f);
        PlayMusic(nullptr, slot, 0.8f, 0.0f);
        EXPECT_NEAR(0.4f, VoiceVolume(slot), 0.001f);
        // If each frame multiplied the last result by the category again, 0.4 would fall to 0.2,
        // 0.1 and then 0.05. Several frames make such a drift plain.
        for (int frame = 0; frame < 3; frame++) {
            UpdateSounds(0.016f);
        }
        EXPECT_NEAR(0.4f, VoiceVolume(slot), 0.001f);   // not multiplied again
        c.Setter(0.25f);                       // a new level reaches the playing voice at once
        EXPECT_NEAR(0.2f, VoiceVolume(slot), 0.001f);
        c.Setter(0.5f);
        // The sound is played directly and not through the theme list, which would have set the
        // current music, so the test names the slot itself. A sound that is not music leaves -1
        // there.
        GetSoundUnit()->CurrentMusic = GetSoundSlot(slot)->Music ? slot : -1;
        SetDialogueVolume(true, 0.0f);
        // A frame is run after each dialogue change before the level is read. The category setters
        // above are checked without one, as they act on the playing voice directly.
        UpdateSounds(0.016f);
        EXPECT_NEAR(c.DimmedLevel, VoiceVolume(slot), 0.001f);
        SetDialogueVolume(false, 0.0f);
        UpdateSounds(0.016f);
        EXPECT_NEAR(0.4f, VoiceVolume(slot), 0.001f);
        StopMusic(nullptr, slot, 0, 0.0f);
        // The flag and the category level go back before the next row. A flag left at 1 would put
        // an effects sound under the cutscene level and spoil the figures.
        CutsceneCameraFlag = 0;
        c.Setter(1.0f);
    }
    // During a cutscene an effects sound takes the cutscene level.
    const int32_t effect = CreateSound(L"T_Loop3", false, -1);
    // The loop has put the effects category back to 1.0, so a level of 0.5 can come only from the
    // cutscene category.
    SetCutsceneCategoryVolume(0.5f);
    CutsceneCameraFlag = 1;
    const uint32_t voice = PlayMusic(nullptr, effect, 1.0f, 0.0f);
    EXPECT_NEAR(0.5f, VoiceVolume(effect, (int)voice), 0.001f);
}

TEST_F(SoundUnitTest, AMinimumIntervalSpacesThePlays)
{
    const int32_t slot = CreateSound(L"T_Loop3", false, -1);
    ASSERT_LE(0, slot);
    // T_Loop3 allows three copies at once. The limit is raised so that a refusal can only come
    // from the interval.
    GetSoundSlot(slot)->ChannelLimit = 16;
    struct Case {
        double Time;
        bool   Plays;
    };
    // The interval is 0.5 s, counted from the last play that sounded. 100.5 is exactly 0.5 after
    // the first and still refused; 100.51 plays. 100.9 is 0.39 later and refused, 101.2 is 0.69
    // later and plays. If a refused try restarted the count, 101.2 would be only 0.3 after 100.9
    // and would fail.
    const Case cases[] = { { 100.0, true }, { 100.3, false }, { 100.5, false }, { 100.51, true },
                           { 100.9, false }, { 101.2, true } };
    for (const Case& c : cases) {
        QEngine->RunTime = c.Time;
        const int busy = BusyVoices(slot);
        PlayMusic(nullptr, slot, 1.0f, 0.5f);
        EXPECT_EQ(c.Plays ? busy + 1 : busy, BusyVoices(slot)) << c.Time;
    }
}

TEST_F(SoundUnitTest, PositionalVolumeFollowsTheDistance)
{
    const int32_t slot = CreateSound(L"T_Near", false, -1);   // minimum 50, maximum 400
    ASSERT_LE(0, slot);
    struct Case {
        float Distance;
        float Level;                           // -1: refused as too far
    };
    // Full level up to 50, then a straight line down to 0 at 400: (400 - 225) / 350 = 0.5 and (400
    // - 330) / 350 = 0.2. Past 400 the play is refused.
    const Case cases[] = { { 0.0f, 1.0f }, { 50.0f, 1.0f }, { 225.0f, 0.5f }, { 330.0f, 0.2f }, { 401.0f, -1.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Distance);
        const int32_t result = PlaySound3D(qeFloat3(0.0f, 0.0f, c.Distance), nullptr, slot, 0.9f, 0.0f);
        // The volume asked for is kept without the distance factor, and it is stored even when the
        // play is then refused as too far.
        EXPECT_NEAR(0.9f, GetSoundSlot(slot)->RequestedVolume, 0.0001f);
        if (c.Level < 0.0f) {
            EXPECT_EQ(-1, result);
            continue;
        }
        ASSERT_LE(0, result);
        ASSERT_LT(result, SOUND_VOICE_COUNT);
        EXPECT_NEAR(0.9f * c.Level, VoiceVolume(slot, result), 0.001f);
    }
    // A sound that is not loaded gives 0 and a log line, unlike the -1 of one that is too far
    // away.
    EXPECT_EQ(0, PlaySound3D(qeFloat3(0, 0, 0), L"T_NotLoaded", -1, 1.0f, 0.0f));
    EXPECT_TRUE(LogHas("Error! PlaySound3D SoundID: -1 <T_NotLoaded><>"));
}

TEST_F(SoundUnitTest, PositionalVoicesArePlacedAndDroppedWhenTheyEnd)
{
    SoundUnit* unit = GetSoundUnit();
    const int32_t loop = CreateSound(L"T_Near", false, -1);
    const int32_t once = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, loop);
    ASSERT_LE(0, once);
    // Beyond twice the curve distance nothing plays; -1 takes the slot's maximum distance.
    EXPECT_EQ(nullptr, PlaySound3DReal(qeFloat3(800.0f, 0, 0), nullptr, loop, 1.0f, 0.0f, -1.0f));
    // A curve distance of 10 puts the limit at 20, so 25 is out of reach. In the call before, the
    // slot's 400 puts it at 800, and a sound exactly there is refused already.
    EXPECT_EQ(nullptr, PlaySound3DReal(qeFloat3(25.0f, 0, 0), nullptr, loop, 1.0f, 0.0f, 10.0f));
    Sound3D* right = PlaySound3DReal(qeFloat3(100.0f, 0, 0), nullptr, loop, 1.0f, 0.0f, -1.0f);
    ASSERT_NE(nullptr, right);
    EXPECT_EQ(400.0f, right->Emitter.CurveDistanceScaler);
    EXPECT_EQ(100.0f, GetSoundSlot(loop)->Position.x);
    ASSERT_TRUE(unit->X3DReady);
    // The matrix holds one level for each output channel. Left is entry 0 and right entry 1 only
    // in stereo, so other layouts skip the comparison.
    if (unit->OutputChannels == 2) {
        EXPECT_GT(right->Matrix[1], right->Matrix[0]);   // a sound on the right is louder on the right
    }
    // Moving the sound moves its record at the next update.
    UpdateSoundPosition(qeFloat3(-100.0f, 0, 0), nullptr, loop);
    UpdateSounds(0.016f);
    EXPECT_EQ(-100.0f, right->Emitter.Position.x);
    if (unit->OutputChannels == 2) {
        EXPECT_GT(right->Matrix[0], right->Matrix[1]);
    }
    Sound3D* shortOne = PlaySound3DReal(qeFloat3(5.0f, 0, 0), nullptr, once, 1.0f, 0.0f, -1.0f);
    ASSERT_NE(nullptr, shortOne);
    EXPECT_EQ(2u, unit->Live3D.ElementNum());
    ASSERT_TRUE(WaitUntil([&] { return !IsSoundVoicePlaying(GetSoundSlot(once)); }));
    // This update takes the ended sound's record out of the list, so shortOne must not be used
    // from here on.
    UpdateSounds(0.016f);
    ASSERT_EQ(1u, unit->Live3D.ElementNum());   // the ended one is gone, the looping one stays
    EXPECT_EQ(right, unit->Live3D[0]);
}

TEST_F(SoundUnitTest, TheQueueRunsCommandsWhenTheirSlotIsReady)
{
    QE_SoundQueue& queue = QEngine->SoundQueue;
    const int32_t waiting = GetFreeSoundSlot();          // reserved, its load not done yet
    const int32_t ready = CreateSound(L"T_Loop1", false, -1);
    ASSERT_LE(0, ready);
    // The command that has to wait is queued first, which shows that it does not hold up the one
    // behind it.
    queue.AddPlayMusicItem(waiting, 1.0f, 1.0f);
    queue.AddPlayMusicItem(ready, 1.0f, 1.0f);
    queue.UpdateSoundQueue();
    ASSERT_EQ(1u, queue.CommandList.ElementNum());
    EXPECT_EQ(waiting, queue.CommandList[0]->soundId);
    EXPECT_TRUE(IsPlayingSound(ready));
    EXPECT_NEAR(0.0f, VoiceVolume(ready), 0.001f);       // starts silent and fades in
    // The play was queued with a fade of one second, so two steps of half a second bring it to 0.5
    // and then 1.0.
    UpdateSounds(0.5f);
    EXPECT_NEAR(0.5f, VoiceVolume(ready), 0.001f);
    UpdateSounds(0.5f);
    EXPECT_NEAR(1.0f, VoiceVolume(ready), 0.001f);
    // The load goes into the slot reserved at the start, so the command queued under that number
    // finds its sound on the next pass.
    ASSERT_EQ(waiting, CreateSound(L"T_Loop3", false, waiting));
    queue.UpdateSoundQueue();
    EXPECT_EQ(0u, queue.CommandList.ElementNum());
    EXPECT_TRUE(IsPlayingSound(waiting));
    // The sound is still playing when its release is queued; a single pass must both end it and
    // give the slot back.
    queue.AddReleaseMusicItem(ready);
    queue.UpdateSoundQueue();
    EXPECT_EQ(0, GetSoundSlot(ready)->Created.load());
    EXPECT_EQ(SOUND_STATE_FREE, GetSoundSlot(ready)->State.load());
}

TEST_F(SoundUnitTest, QueuedCommandsReplaceOrBlockEachOther)
{
    using Q = QE_SoundQueue;
    struct Op {
        int     Kind;
        int32_t Id;
    };
    struct Case {
        const char*      Name;
        std::vector<Op>  Ops;
        std::vector<int> Left;                 // kinds left, in list order
    };
    // The rules apply as a command is added, and no queue pass runs here, so 5 and 6 need not be
    // loaded. In the last row the second play of 5 removes the first and joins at the end, behind
    // the stop of 6, hence stop, play.
    const Case cases[] = {
        { "play then stop",           { { Q::ITEM_PLAY, 5 }, { Q::ITEM_STOP, 5 } }, { Q::ITEM_STOP } },
        { "stop then play",           { { Q::ITEM_STOP, 5 }, { Q::ITEM_PLAY, 5 } }, { Q::ITEM_PLAY } },
        { "release blocks the rest",  { { Q::ITEM_RELEASE, 5 }, { Q::ITEM_PLAY, 5 }, { Q::ITEM_STOP, 5 }, { Q::ITEM_RELEASE, 5 } },
                                      { Q::ITEM_RELEASE } },
        { "release replaces a play",  { { Q::ITEM_PLAY, 5 }, { Q::ITEM_RELEASE, 5 } }, { Q::ITEM_RELEASE } },
        { "no sound",                 { { Q::ITEM_PLAY, -1 }, { Q::ITEM_RELEASE, -1 } }, {} },
        { "other slots are left",     { { Q::ITEM_PLAY, 5 }, { Q::ITEM_STOP, 6 }, { Q::ITEM_PLAY, 5 } },
                                      { Q::ITEM_STOP, Q::ITEM_PLAY } },
    };
    QE_SoundQueue& queue = QEngine->SoundQueue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const Op& op : c.Ops) {
            if (op.Kind == Q::ITEM_PLAY) {
                queue.AddPlayMusicItem(op.Id, 1.0f, 1.0f);
            } else if (op.Kind == Q::ITEM_STOP) {
                queue.AddStopMusicItem(op.Id, 1.0f);
            } else {
                queue.AddReleaseMusicItem(op.Id);
            }
        }
        ASSERT_EQ(c.Left.size(), queue.CommandList.ElementNum());
        for (size_t i = 0; i < c.Left.size(); i++) {
            EXPECT_EQ(c.Left[i], queue.CommandList[(uint32_t)i]->kind);
        }
        queue.CommandList.DeleteAllPointers();
    }
}

TEST_F(SoundUnitTest, ThemeSongsFollowTheCounterAndPlayThroughTheQueue)
{
    SoundUnit* unit = GetSoundUnit();
    QE_SoundQueue& queue = QEngine->SoundQueue;
    EXPECT_EQ(1, PlayNextThemeSong());
    EXPECT_TRUE(LogHas("ERROR! PlayNextThemeSong() No Music in list!"));
    AddExplorationSong(L"Song_A");
    AddExplorationSong(L"Song_B");
    AddExplorationSong(L"Song_C");
    // The rotation starts with the second song added and wraps round to the first after the third.
    const wchar_t* expected[] = { L"Song_B", L"Song_C", L"Song_A", L"Song_B" };
    int32_t previous = -1;
    for (const wchar_t* song : expected) {
        SCOPED_TRACE(Narrow(song));
        const int32_t before = unit->ThemeSlot;
        EXPECT_EQ(0, PlayNextThemeSong());
        wchar_t name[SOUND_QUEUE_NAME_SIZE];
        int32_t slot = -1;
        uint8_t noLoop = 0;
        // The songs are mere names with nothing loaded for them. Taking the request off the queue
        // shows which one was chosen and keeps the next pop from returning an old one.
        ASSERT_TRUE(queue.PopCreateMusicItem(name, &slot, &noLoop));
        EXPECT_STREQ(song, name);
        EXPECT_EQ(1, noLoop);                  // theme songs play once
        EXPECT_EQ(slot, unit->ThemeSlot);
        EXPECT_EQ(slot, unit->CurrentMusic);
        // The slot that held the theme before is passed on as the retired one, -1 for the first
        // song, so its number is not lost when ThemeSlot is overwritten.
        EXPECT_EQ(before, unit->RetiredThemeSlot);
        previous = slot;
    }
    (void)previous;
    queue.CommandList.DeleteAllPointers();
    DeleteAllMusic();

    // A real track: loaded by the loader, then played by the queue once it is ready.
    AddExplorationSong(L"T_Music");
    // The slots used above never received a sound. They are forgotten here so that the next song
    // does not treat one of them as the theme to retire.
    unit->ThemeSlot = unit->CurrentMusic = unit->RetiredThemeSlot = -1;
    PlayNextThemeSong();
    wchar_t name[SOUND_QUEUE_NAME_SIZE];
    int32_t slot = -1;
    uint8_t noLoop = 0;
    ASSERT_TRUE(queue.PopCreateMusicItem(name, &slot, &noLoop));
    queue.UpdateSoundQueue();
    EXPECT_FALSE(IsPlayingSound(slot));        // not loaded yet: the play waits
    ASSERT_EQ(slot, CreateSound(name, noLoop != 0, slot));
    queue.UpdateSoundQueue();
    EXPECT_TRUE(IsPlayingSound(slot));
    // The table has T_Music loop, as the combat case shows; the request's noLoop overrides that
    // for a theme song.
    EXPECT_EQ(0, GetSoundSlot(slot)->LoopForever);

    // An ambient track already playing only becomes active; an unknown one changes nothing.
    PlayAmbient(L"T_Music");
    EXPECT_EQ(1, unit->AmbientActive);
    EXPECT_EQ(0u, queue.CommandList.ElementNum());
    // Cleared by hand, so that the 0 checked below proves the unknown track did not set it.
    unit->AmbientActive = 0;
    PlayAmbient(L"T_NoSuchTrack");
    EXPECT_TRUE(LogHas("> 1 (T_NoSuchTrack)"));
    EXPECT_EQ(0, unit->AmbientActive);
    EXPECT_EQ(0u, queue.CommandList.ElementNum());

    // No combat list: nothing is prepared.
    PrepareCombatSong();
    EXPECT_EQ(-1, unit->CombatSlot);
    EXPECT_EQ(0, unit->CombatIndex);
    EXPECT_EQ(0u, queue.CreateCount());
}

TEST_F(SoundUnitTest, CombatAndAmbientTracksFollowTheirRules)
{
    SoundUnit* unit = GetSoundUnit();
    QE_SoundQueue& queue = QEngine->SoundQueue;
    // Does the loading thread's work when asked, so the test decides whether a queue pass comes
    // before or after the load.
    auto loadAll = [&] {
        wchar_t name[SOUND_QUEUE_NAME_SIZE];
        int32_t slot = -1;
        uint8_t noLoop = 0;
        while (queue.PopCreateMusicItem(name, &slot, &noLoop)) {
            CreateSound(name, noLoop != 0, slot);
        }
    };
    AddCombatSong(L"T_Music");
    PrepareCombatSong();
    const int32_t first = unit->CombatSlot;
    ASSERT_LE(0, first);
    EXPECT_EQ(1u, queue.CreateCount());
    EXPECT_EQ(1, unit->CombatIndex);
    // Asked again before the load: the slot has no sound yet, so it goes and the song is asked for anew.
    PrepareCombatSong();
    EXPECT_NE(first, unit->CombatSlot);
    // The first request is not withdrawn, so two loads now wait. The release of the old slot stays
    // queued until its load is done, which is why loadAll comes before the queue pass.
    EXPECT_EQ(2u, queue.CreateCount());
    ASSERT_EQ(1u, queue.CommandList.ElementNum());
    EXPECT_EQ(QE_SoundQueue::ITEM_RELEASE, queue.CommandList[0]->kind);
    loadAll();
    queue.UpdateSoundQueue();
    EXPECT_EQ(SOUND_STATE_FREE, GetSoundSlot(first)->State.load());   // released once it had loaded
    EXPECT_TRUE(GetSoundSlot(unit->CombatSlot)->Created);
    EXPECT_EQ(1, GetSoundSlot(unit->CombatSlot)->LoopForever);        // the table's looping applies
    // Asked again once loaded: nothing more.
    PrepareCombatSong();
    EXPECT_EQ(0u, queue.CreateCount());
    EXPECT_EQ(0u, queue.CommandList.ElementNum());
    EXPECT_FALSE(IsPlayingSound(unit->CombatSlot));                    // prepared, silent

    // An ambient track from the table loads, plays and becomes active; stopping it
    // with an empty exploration list leaves silence.
    PlayAmbient(L"T_Sort3");
    const int32_t ambient = unit->AmbientMusic;
    ASSERT_LE(0, ambient);
    // The track counts as active from the moment it is asked for, before it is loaded or heard.
    EXPECT_EQ(1, unit->AmbientActive);
    loadAll();
    queue.UpdateSoundQueue();
    EXPECT_TRUE(IsPlayingSound(ambient));
    StopAmbient(true);
    EXPECT_EQ(0, unit->AmbientActive);
    queue.UpdateSoundQueue();
    EXPECT_FALSE(IsPlayingSound(ambient));
    EXPECT_EQ(-1, unit->CurrentMusic);
    EXPECT_EQ(0u, queue.CreateCount());
}

TEST_F(SoundUnitTest, ResumeRestartsOnlyWhatThePauseStopped)
{
    const int32_t a = CreateSound(L"T_Loop1", false, -1);
    const int32_t b = CreateSound(L"T_Sort1", false, -1);
    const int32_t c = CreateSound(L"T_Music", false, -1);
    PlayMusic(nullptr, a, 1.0f, 0.0f);
    PlayMusic(nullptr, b, 1.0f, 0.0f);
    PlayMusic(nullptr, c, 1.0f, 0.0f);
    StopMusic(nullptr, b, 0, 0.0f);            // stopped on purpose before the pause
    EXPECT_EQ(0, PauseAllSounds());
    EXPECT_EQ(1, GetSoundUnit()->AllPaused);
    struct Case {
        int32_t Slot;
        bool    Paused, Resumed, ResumedExceptMusic;
    };
    // The effect returns with either resume, the music only with the full one, and the sound
    // stopped beforehand with neither.
    const Case cases[] = { { a, false, true, true }, { b, false, false, false }, { c, false, true, false } };
    for (const Case& k : cases) {
        EXPECT_EQ(k.Paused, GetSoundSlot(k.Slot)->Playing == 1) << k.Slot;
    }
    EXPECT_EQ(0, ResumeAllSoundsExceptMusic());
    for (const Case& k : cases) {
        EXPECT_EQ(k.ResumedExceptMusic, GetSoundSlot(k.Slot)->Playing == 1) << k.Slot;
    }
    // The unit still counts as paused while the music is held back, and the full resume below then
    // brings the music in and leaves the running effect playing.
    EXPECT_EQ(1, GetSoundUnit()->AllPaused);
    EXPECT_EQ(0, ResumeAllSounds());
    for (const Case& k : cases) {
        EXPECT_EQ(k.Resumed, GetSoundSlot(k.Slot)->Playing == 1) << k.Slot;
    }
    EXPECT_EQ(0, GetSoundUnit()->AllPaused);
}

TEST_F(SoundUnitTest, LoadingAGameKeepsTheMusicAndStopsTheRest)
{
    const int32_t effect = CreateSound(L"T_Near", false, -1);
    const int32_t music = CreateSound(L"T_Music", false, -1);
    PlayMusic(nullptr, music, 1.0f, 0.0f);
    ASSERT_NE(nullptr, PlaySound3DReal(qeFloat3(10.0f, 0, 0), nullptr, effect, 1.0f, 0.0f, -1.0f));
    EXPECT_EQ(0, StopSoundsForLoad());
    // No UpdateSounds has run since the play, so the record was dropped by the call itself and not
    // by the pass that removes ended sounds.
    EXPECT_EQ(0u, GetSoundUnit()->Live3D.ElementNum());
    EXPECT_FALSE(IsPlayingSound(effect));
    EXPECT_TRUE(IsPlayingSound(music));
}

TEST_F(SoundUnitTest, AUniqueSoundReplacesTheOneBefore)
{
    SoundUnit* unit = GetSoundUnit();
    CreateUniqueSound(L"Data\\Sound\\Wind_Loop.wav", 0.5f);
    // The unique sound has a slot of its own in the unit, outside the table. One call loads it
    // from a path, not a table key, and starts it.
    ASSERT_EQ(1, unit->Unique.Created.load());
    EXPECT_EQ(SOUND_SORT_VOICE, unit->Unique.Sort);
    EXPECT_TRUE(IsSoundVoicePlaying(&unit->Unique));
    float volume = 0.0f;
    unit->Unique.Voices[0]->GetVolume(&volume);
    EXPECT_NEAR(0.5f, volume, 0.001f);
    PauseUniqueSound();
    EXPECT_EQ(0, unit->Unique.Playing);
    ResumeUniqueSound();
    EXPECT_EQ(1, unit->Unique.Playing);
    CreateUniqueSound(L"Data\\Sound\\UI_Click.wav", 1.0f);
    ASSERT_EQ(1, unit->Unique.Created.load());
    EXPECT_EQ(3528u, unit->Unique.WaveSize);   // the new file's data
    CreateUniqueSound(L"SoundTestFiles\\overclaim.wav", 1.0f);
    EXPECT_TRUE(LogHas("Error! Sound not loaded UniqueSound: SoundTestFiles\\overclaim.wav  Greska:-2147467259"));
    EXPECT_EQ(0, unit->Unique.Created.load());
    // A failed load leaves no sound at all, not the one before. Voices and data must be null so
    // that a later release or load finds nothing to free twice.
    for (IXAudio2SourceVoice* voice : unit->Unique.Voices) {
        EXPECT_EQ(nullptr, voice);
    }
    EXPECT_EQ(nullptr, unit->Unique.WaveData);
    CreateUniqueSound(L"..\\Outside\\voice.wav", 1.0f);
    EXPECT_TRUE(LogHas("Error! CreateUniqueSound file outside the data tree <..\\Outside\\voice.wav>"));
    // The case ends with the unique sound empty, which matters because TearDown releases only the
    // slots of the table.
    EXPECT_EQ(0, unit->Unique.Created.load());
}

// Last: the release, then the Windows 7 engine through COM, then the current one again.
TEST_F(SoundUnitTest, ReleaseStopsLoadsAndTheWindows7EngineWorks)
{
    QEngine->SoundQueue.AddCreateMusicItem(L"T_Loop1", -1, 0);
    const int32_t playing = CreateSound(L"T_Loop1", false, -1);
    PlayMusic(nullptr, playing, 1.0f, 0.0f);
    ReleaseSoundUnit();
    EXPECT_FALSE(IsSoundEnabled());
    // The request queued at the start was never taken, so the release has to drop it; otherwise a
    // loader could still ask for a sound of a unit that is gone.
    EXPECT_EQ(0u, QEngine->SoundQueue.CreateCount());
    EXPECT_EQ(0, GetSoundSlot(playing)->Created.load());
    EXPECT_EQ(nullptr, GetSoundSlot(playing)->Voices[0]);
    EXPECT_EQ(-1, CreateSound(L"T_Loop1", false, -1));
    ReleaseSoundUnit();                        // twice is harmless

    CreateSoundUnitOn(true);
    ASSERT_TRUE(IsSoundEnabled());
    EXPECT_NE(nullptr, GetSoundUnit()->pXaudio2_7);
    EXPECT_TRUE(GetSoundUnit()->X3DReady);
    const int32_t slot = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, slot);
    EXPECT_EQ(0u, PlayMusic(nullptr, slot, 1.0f, 0.0f));
    EXPECT_TRUE(IsPlayingSound(slot));
    EXPECT_TRUE(WaitUntil([&] { return !IsSoundVoicePlaying(GetSoundSlot(slot)); }));
    const int32_t nearSlot = CreateSound(L"T_Near", false, -1);
    EXPECT_NE(nullptr, PlaySound3DReal(qeFloat3(100.0f, 0, 0), nullptr, nearSlot, 1.0f, 0.0f, -1.0f));
    ReleaseSoundUnit();
    // The unit is shared by all cases, so the current engine is put back for those that follow.
    CreateSoundUnitOn(false);
    EXPECT_TRUE(IsSoundEnabled());
    EXPECT_NE(nullptr, GetSoundUnit()->pXaudio2);
}

// The engine start-up makes ahead on its own thread is the one the unit takes, and it
// plays; a creation after it, with nothing made ahead, makes its own.
TEST_F(SoundUnitTest, AnEngineMadeAheadIsTakenByTheUnit)
{
    ReleaseSoundUnit();
    // Prepared after the release and before the creation, so the engine made ahead is waiting when
    // the unit looks for one.
    PrepareSoundEngine();
    CreateSoundUnitOn(false);
    ASSERT_TRUE(IsSoundEnabled());
    ASSERT_NE(GetSoundUnit()->pXaudio2, nullptr);
    ASSERT_NE(GetSoundUnit()->MasteringVoice, nullptr);
    const int32_t slot = CreateSound(L"T_Short", false, -1);
    ASSERT_LE(0, slot);
    EXPECT_EQ(0u, PlayMusic(nullptr, slot, 1.0f, 0.0f));
    // A voice index only shows that the play was accepted; samples consumed show that the engine
    // taken over is really running.
    EXPECT_TRUE(WaitUntil([slot] { return SamplesPlayed(slot) > 0; }));

    // Created again while the unit is up and with nothing prepared since; it must still end up
    // enabled and with an engine.
    CreateSoundUnitOn(false);
    EXPECT_TRUE(IsSoundEnabled());
    EXPECT_NE(GetSoundUnit()->pXaudio2, nullptr);
}
