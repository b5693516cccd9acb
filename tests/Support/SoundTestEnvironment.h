#pragma once
// A program-wide sound unit on the real audio engine (the current one), playing into the
// null sound device, over the data tree's sound table with the tests' own rows added:
// looping and one-shot effects with several channel limits, one row per sort, and rows
// whose files are broken on purpose (written into "SoundTestFiles"). Register it once per
// program:
//   static const auto* const Unit = ::testing::AddGlobalTestEnvironment(new SoundUnitEnvironment);

#include "QE_Sound.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

// Rows of the test program's own beside the data tree's sound table.
inline void AddSoundRow(const wchar_t* key, const wchar_t* sort, const wchar_t* file, const wchar_t* loops,
                        const wchar_t* limit, const wchar_t* minimum, const wchar_t* maximum)
{
    const wchar_t* fields[] = { L"0", key, sort, file, loops, limit, minimum, maximum };
    AddBaseRow(SOUND_TABLE, fields, 8);
}

// How many of the slot's voices are playing now.
inline int BusyVoices(int32_t slot)
{
    int busy = 0;
    for (int32_t i = 0; i < SOUND_VOICE_COUNT; i++) {
        busy += IsVoicePlaying(GetSoundSlot(slot), i) ? 1 : 0;
    }
    return busy;
}

class SoundUnitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        DeleteFileW(L"TessaryLog.txt");
        LoadBase(L"Data\\Base\\Sounds.mvds");
        MakeFolders(L"SoundTestFiles");
        WaveLayout overClaim;
        overClaim.ClaimedDataSize = 900000;
        WriteFileBytes(L"SoundTestFiles\\overclaim.wav", MakeWaveBytes(overClaim));
        WaveLayout badFormat;
        badFormat.FormatSize = 12;
        WriteFileBytes(L"SoundTestFiles\\badfmt.wav", MakeWaveBytes(badFormat));
        WaveLayout stereo;
        stereo.Channels = 2;
        WriteFileBytes(L"SoundTestFiles\\stereo.wav", MakeWaveBytes(stereo));
        DeleteFileW(L"SoundTestFiles\\missing.wav");
        const wchar_t* loop = L"Data\\Sound\\Wind_Loop.wav";
        AddSoundRow(L"T_Loop1", L"0", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Loop0", L"0", loop, L"-1", L"0", L"0", L"100");
        AddSoundRow(L"T_Loop3", L"0", loop, L"-1", L"3", L"0", L"100");
        AddSoundRow(L"T_Short", L"0", L"Data\\Sound\\UI_Click.wav", L"0", L"1", L"1", L"100");
        AddSoundRow(L"T_Near", L"0", loop, L"-1", L"8", L"50", L"400");
        AddSoundRow(L"T_Music", L"2", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Sort1", L"1", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Sort3", L"3", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Sort4", L"4", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Sort5", L"5", loop, L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_Overclaim", L"0", L"SoundTestFiles\\overclaim.wav", L"0", L"1", L"0", L"100");
        AddSoundRow(L"T_BadFmt", L"0", L"SoundTestFiles\\badfmt.wav", L"0", L"1", L"0", L"100");
        AddSoundRow(L"T_Missing", L"0", L"SoundTestFiles\\missing.wav", L"0", L"1", L"0", L"100");
        AddSoundRow(L"T_Outside", L"0", L"..\\..\\Data\\Sound\\UI_Click.wav", L"0", L"1", L"0", L"100");
        AddSoundRow(L"T_Stereo", L"0", L"SoundTestFiles\\stereo.wav", L"-1", L"1", L"0", L"100");
        AddSoundRow(L"T_SameDistance", L"0", loop, L"-1", L"1", L"50", L"50");
        CreateSoundUnitOn(false);
    }
    void TearDown() override
    {
        ReleaseSoundUnit();
        ReleaseBase();
        delete QEngine;
        QEngine = nullptr;
    }
};

