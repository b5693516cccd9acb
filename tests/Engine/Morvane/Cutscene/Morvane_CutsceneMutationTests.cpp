// The cutscene reader in the mutation harness (seed: the sample map's flight over the
// town). A damaged file is either refused with "Error!" and leaves no cutscene, or read:
// then its tracks keep their modes, its texts end inside their fields, and playing it
// through keeps the clock inside the cutscene.
#include "Morvane_Cutscene.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <string>

namespace {

// WorldHook is installed as a plain function pointer and can carry no state, so the world it
// returns is kept here. It is set only while the mutation run lasts.
CMorvane_World* MutationWorld = nullptr;
CMorvane_World* WorldHook() { return MutationWorld; }

// Shared by the harness callbacks below, which capture nothing. A new cutscene replaces it each
// time the creating callback runs, so nothing read from one damaged file carries over into the
// next.
std::unique_ptr<CCutscene> Target;

// False covers a failed write and a failed open as well as a refusal by the loader. In the first
// two cases Target has not been touched.
bool ReadCutscene(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Flight.cutsc", bytes)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Flight.cutsc", L"r,ccs=UNICODE") != 0) {
        return false;
    }
    wChar token[FILEIO_TOKEN_CAPACITY];
    const bool read = LoadCutsceneFromFormattedFile(Target.get(), &file, token);
    // Closed before returning on both outcomes, because each mutation is written to the same path.
    file.CloseFile();
    return read;
}

bool Ends(const wChar* text, size_t capacity)
{
    // wcsnlen gives back the capacity when it finds no terminator, so equality means an
    // unterminated field: four characters filling a field of 4 give 4 < 4, false.
    return wcsnlen(text, capacity) < capacity;
}

::testing::AssertionResult Readable()
{
    const CCutscene& c = *Target;
    if (!Ends(c.KeyName, CUTSCENE_KEY_NAME_LENGTH)) {
        return ::testing::AssertionFailure() << "key name";
    }
    for (uint32_t i = 0; i < c.Sequences.ElementNum(); i++) {
        const CCutsceneSequence* s = c.Sequences[i];
        // The modes belong to the tracks and not to the file: 1 for both positions, 2 for both
        // rotations, 0 for the colour. Damaged bytes must not change them.
        if (s->Position.mode != 1 || s->LocalPosition.mode != 1 || s->Rotation.mode != 2 || s->LocalRotation.mode != 2 ||
            s->Colour.mode != 0) {
            return ::testing::AssertionFailure() << "modes of sequence " << i;
        }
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
    }
    // Played through in steps, the clock never leaves [0, Duration].
    for (int step = 0; step < 12; step++) {
        // Twelve steps of one second run past the end of the undamaged ten-second seed, so
        // stopping at the duration is exercised too.
        UpdateCutscene(Target.get(), 1.0f);
        // With a negative duration no clock value could satisfy the range, so the check is
        // skipped.
        if (c.Duration >= 0.0f && (c.Clock < 0.0f || c.Clock > c.Duration)) {
            return ::testing::AssertionFailure() << "clock " << c.Clock << " of " << c.Duration;
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(CutsceneMutations, CutsceneFiles)
{
    EnsureEngineRoot();
    MakeFolders(L"Mutations");
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 0;              // the editor's playback: no sounds are started
    CMorvane_World world;
    CMVPath ship;
    ship.SetKeyName(L"ShipPath");
    // Control points run from (0, 0, 0) to (21, 0, 42).
    for (int i = 0; i < 22; i++) {
        ship.Spline.AddControlPoint(qeFloat3((float)i, 0.0f, (float)(i * 2)));
    }
    world.PathList.Add(&ship);
    MutationWorld = &world;
    GetCutscenePlayerHooks().World = WorldHook;

    MutationReader reader{ "cutscene (.cutsc)",
                           [] { return ReadFileBytes(L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc"); },
                           [] { Target = std::make_unique<CCutscene>(); },
                           ReadCutscene,
                           nullptr,
                           [] {
                               // A refusal must leave all three lists empty, including whatever
                               // was read before the damage.
                               if (Target->HasSequences() || Target->PathLinks.ElementNum() != 0 ||
                                   Target->ResumeTimes.Size != 0) {
                                   return ::testing::AssertionFailure() << "a refused file left a cutscene";
                               }
                               return ::testing::AssertionSuccess();
                           },
                           [](const std::string&) { return Readable(); },
                           [] { Target.reset(); } };
    RunMutationReader(reader);

    // The hook is global while the world is local to this test, so it must not outlive the test.
    GetCutscenePlayerHooks().World = nullptr;
    MutationWorld = nullptr;
    // The list holds the address of the local ship, which is destroyed before the world; dropping
    // the pointer keeps the world's own cleanup away from it.
    world.PathList.ClearPointers();
    QEngine->ApplicationKind = kind;
}

// The seed itself: two sequences, the ship path linked, the horn at one second.
TEST(CutsceneMutations, TheSampleFlightReads)
{
    EnsureEngineRoot();
    CCutscene cut;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Data\\Maps\\Thornmere\\Cutscenes\\TownFlyover.cutsc", L"r,ccs=UNICODE"));
    // No token buffer is passed here, and the loader must manage without one.
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&cut, &file, nullptr));
    file.CloseFile();
    EXPECT_STREQ(L"CUT_TownFlyover", cut.KeyName);
    EXPECT_FLOAT_EQ(10.0f, cut.GetDuration());
    ASSERT_EQ(2u, cut.Sequences.ElementNum());
    // A sequence lasts until the next one starts, and the last until the duration: the second
    // starts at 6, leaving 10 - 6 = 4.
    EXPECT_FLOAT_EQ(6.0f, cut.Sequences[0]->Length);
    EXPECT_FLOAT_EQ(4.0f, cut.Sequences[1]->Length);
    ASSERT_EQ(1u, cut.Sequences[0]->Events.ElementNum());
    EXPECT_STREQ(L"Cutscene_Horn", cut.Sequences[0]->Events[0]->Events[0].Object);
}
