// The mutation harness's row of the editor's cutscene writer: the seed is the writer's own
// file (the sample flight as the editor saves it, with quoted texts that hold blanks or
// are empty), read by the game's cutscene reader. A damaged file is refused with "Error!"
// and leaves no cutscene, or is read with every text ending inside its field.
#include "MutationHarness.h"
#include "ShadewrightCutscene.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

// The callbacks of the test below share this cutscene: one lambda makes it, ReadCutscene fills it,
// Readable or the refusal check inspects it, and the last lambda frees it.
std::unique_ptr<CCutscene> Target;

bool Ends(const wChar* text, size_t capacity)
{
    // wcsnlen stops at the capacity and returns it when no terminator was found, so equality means
    // an unended text: in a field of 64, 63 characters and a terminator pass, 64 characters fail.
    return wcsnlen(text, capacity) < capacity;
}

bool ReadCutscene(const std::string& bytes)
{
    // The reader takes an open file, not bytes, so each input goes through the disk; WrittenSeed
    // has already made the folder.
    if (!WriteFileBytes(L"Mutations\\Written.cutsc", bytes)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Written.cutsc", L"r,ccs=UNICODE") != 0) {
        return false;
    }
    wChar token[FILEIO_TOKEN_CAPACITY];
    const bool read = LoadCutsceneFromFormattedFile(Target.get(), &file, token);
    // The result is held until the file is closed, because the next call writes to the same path.
    file.CloseFile();
    return read;
}

// The sample flight, read and given texts with blanks and an empty one, then written.
std::string WrittenSeed()
{
    CCutscene c;
    QE_FileIO file;
    if (file.OpenFile(L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc", L"r,ccs=UNICODE") != 0) {
        return "";
    }
    LoadCutsceneFromFormattedFile(&c, &file, nullptr);
    file.CloseFile();
    copywchar(L"Town Flyover", CUTSCENE_KEY_NAME_LENGTH, c.KeyName);
    // Without a sequence that has an event keyframe nothing is added, and the test's search for
    // "Town Crier" then fails.
    if (c.HasSequences() && c.Sequences[0]->Events.ElementNum() > 0) {
        CEventsKeyframe* key = c.Sequences[0]->Events[0];
        const int32_t n = key->Events.Size;
        key->Events.SetSize(n + 1);
        // Zeroed first, so the fields not set below hold zeros, not stack contents, when the event
        // is saved.
        CCutsceneEvent e = {};
        e.Kind = CUTSCENE_EVENT_CHARACTER;
        copywchar(L"Town Crier", 64, e.Object);
        copywchar(L"PlayAnimation", 32, e.Action);
        copywchar(L"", 256, e.ParamStr);
        key->Events[n] = e;
    }
    MakeFolders(L"Mutations");
    if (!SaveCutsceneToFile(&c, L"Mutations\\Seed.cutsc")) {
        return "";
    }
    return ReadFileBytes(L"Mutations\\Seed.cutsc");
}

::testing::AssertionResult Readable()
{
    const CCutscene& c = *Target;
    if (!Ends(c.KeyName, CUTSCENE_KEY_NAME_LENGTH)) {
        return ::testing::AssertionFailure() << "key name";
    }
    for (uint32_t i = 0; i < c.Sequences.ElementNum(); i++) {
        const CCutsceneSequence* s = c.Sequences[i];
        for (uint32_t k = 0; k < s->Events.ElementNum(); k++) {
            const CEventsKeyframe* keyframe = s->Events[k];
            for (int32_t e = 0; e < keyframe->Events.Size; e++) {
                const CCutsceneEvent& ev = keyframe->Events[e];
                if (!Ends(ev.Object, CUTSCENE_KEY_NAME_LENGTH) || !Ends(ev.Action, CUTSCENE_ACTION_LENGTH) ||
                    !Ends(ev.ParamStr, CUTSCENE_PARAM_LENGTH) || ev.Kind < 0 || ev.Kind > 2) {
                    return ::testing::AssertionFailure() << "event " << e << " of keyframe " << k;
                }
            }
        }
        // A braced list needs one pointer type, so only tracks with the same key type can share
        // this loop.
        for (const auto* track : { &s->Position.Keys, &s->LocalPosition.Keys }) {
            for (int32_t k = 0; k < track->Size; k++) {
                const int32_t in = (*track)[k].easeIn;
                if (in < 0 || in > 2) {
                    return ::testing::AssertionFailure() << "an ease flag " << in;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

// WrittenSeed answers every failure with an empty string, which stops the test before any mutation
// runs. The quoted name then proves that the extra event was added and that its blank made the
// writer quote it.
TEST(ShadewrightCutsceneMutation, TheWrittenFileKeepsTheReaderInBounds)
{
    EnsureEngineRoot();
    const std::string seed = WrittenSeed();
    ASSERT_FALSE(seed.empty());
    ASSERT_NE(std::string::npos, seed.find("\"Town Crier\""));
    // The members are filled by position, so their order must match the harness's struct.
    MutationReader reader{ "editor cutscene (.cutsc)",
                           [seed] { return seed; },
                           [] { Target = std::make_unique<CCutscene>(); },
                           ReadCutscene,
                           nullptr,
                           [] {
                               // Sequences and resume times are checked separately, since a file
                               // could fail after only one of the lists was filled.
                               if (Target->HasSequences() || Target->ResumeTimes.Size != 0) {
                                   return ::testing::AssertionFailure() << "a refused file left a cutscene";
                               }
                               return ::testing::AssertionSuccess();
                           },
                           [](const std::string&) { return Readable(); },
                           [] { Target.reset(); } };
    RunMutationReader(reader);
}
