#include "Dunmarrow3Profile.h"
#include "Dunmarrow3Main.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <mutex>
#include <cstdlib>

const wchar_t* ProfileProgramVersion = L"1906.0";

static const wChar* ProfilePath     = L"GameProfile.txt";
static const int    PROFILE_TOKEN_LIMIT = 8192;   // more tokens than this: the file is corrupted

static int ProgramVersionNumber()
{
    return (int)wcstol(ProfileProgramVersion, nullptr, 10);
}

static std::mutex& ProfileLock()
{
    static std::mutex lock;
    return lock;
}

static void ResetProfileCounters(QE_EngineGlobalClass* root)
{
    root->LastVersion = 0;
    root->RunGameCounter = 0;
    root->RunLastUpdateCounter = 0;
    root->PlayTime = 0.0f;
    root->LongestRun = 0.0f;
}

// Offers the current token to every key; a key reads its value into its counter.
static void ReadProfileValue(QE_TokenReader& reader, QE_EngineGlobalClass* root)
{
    struct IntKey { const wChar* Key; int32_t* Value; };
    struct FloatKey { const wChar* Key; float* Value; };
    const IntKey ints[] = {
        { L"LastVersion:", &root->LastVersion },
        { L"RunGameCounter:", &root->RunGameCounter },
        { L"RunLastUpdateCounter:", &root->RunLastUpdateCounter },
    };
    const FloatKey floats[] = {
        { L"PlayTime:", &root->PlayTime },
        { L"LongestRun:", &root->LongestRun },
    };
    for (const IntKey& key : ints) {
        if (reader.Is(key.Key)) {
            reader.ReadInt(key.Value);
            return;
        }
    }
    for (const FloatKey& key : floats) {
        if (reader.Is(key.Key)) {
            reader.ReadFloat(key.Value);
            return;
        }
    }
}

static void ReadProfile(QE_FileIO& file, QE_EngineGlobalClass* root)
{
    QE_TokenReader reader(&file);
    int tokenCount = 0;
    while (reader.Next()) {
        ReadProfileValue(reader, root);
        if (++tokenCount > PROFILE_TOKEN_LIMIT) {
            LogMessage(L"Error!!! GameProfile.txt is corrupted!");
            break;
        }
    }
}

// Opens the profile for reading, creating an empty one first when there is none.
// 0 open, 1 neither opened nor created, 2 created but not opened.
static int OpenProfileForReading(QE_FileIO& file)
{
    if (file.OpenFile(ProfilePath, L"r") == 0) {
        return 0;
    }
    QE_FileIO creator;
    if (creator.OpenFile(ProfilePath, L"a") != 0) {
        return 1;
    }
    creator.CloseFile();
    return file.OpenFile(ProfilePath, L"r") == 0 ? 0 : 2;
}

/*
================
LoadGameProfile

The profile is the player's own file: the override lookup stays off for its opens so
that it is always read from and written to the working folder.
================
*/
// Whether this run took the profile (read it, or made it afresh): only then does the exit
// write it back.
static bool ProfileTaken = false;

void LoadGameProfile()
{
    QE_EngineGlobalClass* root = QEngine;
    FileLookupScope playerFileOnly(false, true);
    QE_FileIO file;
    int opened = OpenProfileForReading(file);
    if (opened != 0) {
        LogMessage(L"Error!!! Cannot open file GameProfile.txt!");
        if (opened == 1) {
            ResetProfileCounters(root);
            SaveGameProfile();
            ProfileTaken = true;
        }
        return;
    }
    ProfileTaken = true;
    ReadProfile(file, root);
    file.CloseFile();
    if (root->LastVersion != ProgramVersionNumber()) {
        root->RunLastUpdateCounter = 0;
    }
}

void SaveGameProfile()
{
    std::lock_guard<std::mutex> guard(ProfileLock());
    QE_EngineGlobalClass* root = QEngine;
    FileLookupScope playerFileOnly(false, true);
    QE_FileIO file;
    if (file.OpenFile(ProfilePath, L"w") != 0) {
        return;
    }
    file.SaveTagInt(L"LastVersion:", 0, ProgramVersionNumber());
    file.SaveTagInt(L"RunGameCounter:", 0, root->RunGameCounter);
    file.SaveTagInt(L"RunLastUpdateCounter:", 0, root->RunLastUpdateCounter);
    file.SaveTagFloat(L"PlayTime:", 0, root->PlayTime);
    file.SaveTagFloat(L"LongestRun:", 0, root->LongestRun);
    file.CloseFile();
}

/*
================
SaveGameProfileAtExit

A run whose start-up did not take the profile (the adapter check failed, or the option
that runs it is off) holds no counters of it: writing them would put zeros over the
player's file. A start-up that failed played nothing either.
================
*/
void SaveGameProfileAtExit(int exitCode)
{
    if (!ProfileTaken || exitCode == EXIT_CODE_START_UP_FAILED) {
        return;
    }
    SaveGameProfile();
}

void ForgetGameProfileTaken()
{
    ProfileTaken = false;
}
