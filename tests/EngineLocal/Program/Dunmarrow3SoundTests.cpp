// The game's use of the sound unit: the sound table at start-up, the per-frame step and
// the pause on a focus loss, on the real audio engine into the null sound device.
#include "Dunmarrow3Sound.h"
#include "QE_Sound.h"
#include "QE_SoundQueue.h"
#include "QE_OptionFlags.h"
#include "FileTestEnvironment.h"
#include "SoundTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <gtest/gtest.h>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

static const auto* const Unit = AddFileTestEnvironment(new SoundUnitEnvironment);

class GameSound : public ::testing::Test {
protected:
    void TearDown() override
    {
        QEngine->SoundQueue.CommandList.DeleteAllPointers();
        for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
            ReleaseSound(GetSoundSlot(i));
            GetSoundSlot(i)->State = SOUND_STATE_FREE;
        }
        GetSoundUnit()->AllPaused = 0;
    }
};

TEST_F(GameSound, StartUpLoadsEveryRowOfTheTableButMusic)
{
    LoadSoundTableSounds();
    struct Case {
        const wchar_t* Key;
        bool           Loaded;
    };
    const Case cases[] = {
        { L"UI_Click", true }, { L"ChurchBell_Loop", true }, { L"Hammer", true }, { L"Ambient_Wind", true },
        { L"Music_Fields", false }, { L"Cutscene_Horn", true }, { L"T_Loop3", true }, { L"T_Music", false },
        { L"T_Overclaim", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Loaded, FindSoundByKeyName(c.Key) >= 0) << Narrow(c.Key);
    }
}

TEST_F(GameSound, TheFrameStepRunsFadesAndTheQueue)
{
    const int32_t slot = CreateSound(L"T_Loop1", false, -1);
    ASSERT_LE(0, slot);
    QEngine->SoundQueue.AddPlayMusicItem(slot, 1.0f, 1.0f);
    QEngine->RealFrameDelta = 0.5f;
    UpdateGameSound();
    EXPECT_TRUE(IsPlayingSound(slot));
    EXPECT_EQ(0u, QEngine->SoundQueue.CommandList.ElementNum());
    UpdateGameSound();                         // half the fade-in
    float volume = 0.0f;
    GetSoundSlot(slot)->Voices[0]->GetVolume(&volume);
    EXPECT_NEAR(0.5f, volume, 0.001f);
}

TEST_F(GameSound, AFocusLossPausesUnlessTheGameRunsInTheBackgroundWithSound)
{
    struct Case {
        uint8_t Mute, Background;
        bool    Paused;
    };
    const Case cases[] = { { 0, 0, true }, { 1, 0, true }, { 1, 1, true }, { 0, 1, false } };
    const int32_t slot = CreateSound(L"T_Loop1", false, -1);
    ASSERT_LE(0, slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mute " << (int)c.Mute << " background " << (int)c.Background);
        PlayMusic(nullptr, slot, 1.0f, 0.0f);
        ASSERT_TRUE(IsPlayingSound(slot));
        QEngine->OptionFlags[CHC_MUTEWHENPAUSED] = c.Mute;
        QEngine->OptionFlags[CHC_RUNGAMEINBACKGROUND] = c.Background;
        PauseSoundsForFocus(0);
        EXPECT_EQ(c.Paused, !IsPlayingSound(slot));
        PauseSoundsForFocus(1);
        EXPECT_TRUE(IsPlayingSound(slot));
        EXPECT_EQ(0, GetSoundUnit()->AllPaused);
    }
}

// The weather's volume by camera height: a slot that should be heard starts playing, and
// its volume becomes the factor of its base volume at once (the music category and the
// dim are at 1 in these tests); a factor of 0 leaves a silent slot silent.
TEST_F(GameSound, TheWeatherSetsASlotsVolumeByDistanceAndStartsItWhenHeard)
{
    struct Case { float Factor; bool PlayingBefore; bool PlayingAfter; } cases[] = {
        { 0.5f, false, true }, { 0.0f, false, false }, { 0.25f, true, true },
    };
    for (const Case& c : cases) {
        const int32_t slot = CreateSound(L"T_Loop1", false, -1);
        ASSERT_LE(0, slot);
        SoundSlot* sound = GetSoundSlot(slot);
        if (c.PlayingBefore) {
            StartAllVoices(sound);
        }
        sound->VolumeFactor = 0.8f;
        SetSlotDistanceVolume(slot, c.Factor);
        EXPECT_EQ(c.PlayingAfter, sound->Playing != 0) << c.Factor;
        EXPECT_FLOAT_EQ(0.8f * c.Factor, sound->CurrentVolume) << c.Factor;
        float volume = -1.0f;
        sound->Voices[0]->GetVolume(&volume);
        EXPECT_NEAR(GetEffectiveVolume(sound, 0.8f * c.Factor), volume, 0.001f) << c.Factor;
        ReleaseSound(sound);
        sound->State = SOUND_STATE_FREE;
    }
    SetSlotDistanceVolume(-1, 1.0f);           // outside the table: nothing happens
    SetSlotDistanceVolume(SOUND_SLOT_COUNT, 1.0f);
}
