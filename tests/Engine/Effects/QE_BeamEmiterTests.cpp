// Beam emitters: the ".beam" text and the binary block, emission, ageing, patch frames,
// texture tiling, permanent beams, the stop and restart rules, the quads they hand to the
// beam pass (drawn and read back), and damaged files.
#include "QE_BeamEmiter.h"
#include "QE_BeamSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "EffectRecordFixtures.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "BeamDrawing.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives one CBeamEmiter at a time: its values come from a text or a binary block,
// UpdateBeamSystem steps it, and the checks then look at BeamList or at the quads left in the beam
// vertex buffers. Those buffers, the engine globals and the effects camera are shared by the
// tests, so the fixture resets them before each one, and loops over cases empty the buffers again
// where they count vertices. The damaged-file tests work on one emitter at file scope, which is
// made, read, run and released in that order. The comma expression below registers the device
// environment during static initialisation and keeps only the 0.
const auto Environment = (AddTestDeviceEnvironment(L"Beam emitter test", true), 0);

// The beam tables are loaded once for the suite, while the engine state a test can change is put
// back before each test.
class BeamEmitters : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Tables left loaded by an earlier suite are dropped first, so that the beam types come
        // from the list loaded here.
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitBeamSystem();
        // LoadText writes into BeamFixtures, ReadBinary and the mutation tests into Mutations, so
        // both folders have to be there before the first test.
        MakeFolders(L"BeamFixtures");
        MakeFolders(L"Mutations");
    }
    static void TearDownTestSuite()
    {
        ReleaseBeamSystem();
        ReleaseBase();
    }
    void SetUp() override
    {
        QEngine->WorldOriginOffset = qeFloat3();
        // Several tests leave a frame time of their own behind. Those that count on 0, such as the
        // tiling test, rely on this line.
        QEngine->FrameDelta = 0.0f;
        SetEffectsCamera(nullptr);
        ResetBeamVertexBuffers();
    }
};

// Writes the text to a fixed file name, replacing the previous text, and loads it. A failed write
// is recorded as a test failure but does not stop the load. A true result means a return code of
// 0, which the reader also gives for a file it cannot open, so callers check the values as well.
bool LoadText(CBeamEmiter& beam, const std::wstring& text)
{
    EXPECT_TRUE(WriteUtf16File(L"BeamFixtures\\Test.beam", text));
    return beam.LoadBeamFromFile(L"BeamFixtures\\Test.beam") == 0;
}

// The vertices the beam pass holds this frame.
std::vector<VertexXYZRGBAUVSG> BeamVertices()
{
    std::vector<VertexXYZRGBAUVSG> out;
    // Looks at the first additive buffer alone; quads of the refraction sort do not show up here.
    // The vertices gather until ResetBeamVertexBuffers, so two updates of one beam give 8 rather
    // than 4.
    CVertexBuffer* buffer = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
    CVertexListXYZRGBAUVSG* list = buffer ? GetVertexListXYZRGBAUVSG(buffer->ListIndex) : nullptr;
    // The list is tested in the loop condition, so a missing buffer or list gives an empty vector.
    // VertexCount is the bound because it tells how many vertices are in use.
    for (int32_t i = 0; list && i < buffer->VertexCount; i++) {
        out.push_back(list->Vertices[i]);
    }
    return out;
}

// A white beam: patch 2, width 0.25, constant colours.
const wchar_t* WhiteBeam = L"EmissionTime:\t0\nLifeTime:\t10\nPatch:\t1\t2\nTextureTileNo:\t0\nTextureSpeed:\t0.75\n"
                           L"Size:\t1\t0\t0.25\n"
                           L"StartColor:\t1\t0\t1\t0\t0\t1\nEndColor:\t1\t0\t0\t0\t1\t1\n";

} // namespace

TEST_F(BeamEmitters, TheTextSetsEveryValueAndResetsTheRest)
{
    CBeamEmiter beam;
    // These three members get values the text below does not mention; finding them at their
    // defaults afterwards shows that the read resets the emitter before it applies the file.
    beam.PositionStart = qeFloat3(5, 5, 5);
    beam.EmissionCount = 9;
    beam.Permanent = 1;
    // A list starts with its count: "Patch: 3 0 1 2" is three patches. Curve points follow as a
    // time and its values, so "Size: 2 0 1 1 2" is width 1 at time 0 and width 2 at time 1. The
    // key "Unknown" stands in the middle to show that the lines after it are still read.
    ASSERT_TRUE(LoadText(beam, L"SpaceSort:\t2\nBlendSort:\t1\nEmissionTime:\t0.5\nEmissionRand:\t0.25\n"
                               L"LifeTime:\t3\nLifeTimeRandom:\t0.5\nPatch:\t3\t0\t1\t2\nPatchSort:\t1\n"
                               L"TextureSpeed:\t0.125\nTextureTileNo:\t2\nTextureTilePerUnit:\t1\nFrameTime:\t0.1\n"
                               L"Glow:\t0.75\nUnknown:\t7\nSize:\t2\t0\t1\t1\t2\n"
                               L"StartColor:\t1\t0\t1\t0.5\t0.25\t1\nEndColor:\t2\t0\t0\t0\t1\t1\t2\t0\t0\t1\t0\n"));
    EXPECT_EQ(2, beam.SpaceSort);
    EXPECT_EQ(1, beam.BlendSort);
    EXPECT_FLOAT_EQ(0.5f, beam.EmissionTime);
    EXPECT_FLOAT_EQ(0.5f, beam.EmissionTimer);   // the timer starts at the emission time
    EXPECT_FLOAT_EQ(0.25f, beam.EmissionRand);
    EXPECT_FLOAT_EQ(3.0f, beam.LifeTime);
    EXPECT_FLOAT_EQ(0.5f, beam.LifeTimeRandom);
    ASSERT_EQ(3u, beam.Patch.ElementNum());
    EXPECT_EQ(2, *beam.Patch[2]);
    EXPECT_EQ(1, beam.PatchSort);
    EXPECT_FLOAT_EQ(0.125f, beam.TextureSpeed);
    EXPECT_FLOAT_EQ(2.0f, beam.TextureTileNo);
    EXPECT_EQ(1, beam.TextureTilePerUnit);
    EXPECT_FLOAT_EQ(0.1f, beam.FrameTime);
    EXPECT_FLOAT_EQ(0.75f, beam.Glow);
    EXPECT_EQ(2, beam.Size.GetPointNum());
    EXPECT_EQ(1, beam.StartColor.GetPointNum());
    EXPECT_EQ(2, beam.EndColor.GetPointNum());
    EXPECT_FLOAT_EQ(1.0f, beam.EndColor.GetValue(2.0f).z);
    // The alpha goes from 1 at time 0 to 0 at time 2, so time 1 gives 0.5.
    EXPECT_FLOAT_EQ(0.5f, beam.EndColor.GetValue(1.0f).w);
    // Reset by the read, not set by the file.
    EXPECT_EQ(1, beam.EmissionCount);
    EXPECT_EQ(0, beam.Permanent);
    EXPECT_EQ(0.0f, beam.PositionStart.x);
    EXPECT_EQ(10.0f, beam.PositionEnd.y);
    EXPECT_STREQ(L"BeamFixtures\\Test.beam", beam.BeamName);
    beam.ReleaseBeamEmiter();
}

TEST_F(BeamEmitters, WithoutPatchesNothingIsEmittedOrUpdated)
{
    CBeamEmiter beam;
    ASSERT_TRUE(LoadText(beam, L"EmissionTime:\t0\nLifeTime:\t1\nSize:\t1\t0\t1\n"));
    QEngine->FrameDelta = 0.5f;
    // An emission time of 0 would let beams come at once, so an empty list after four updates is
    // due to the missing patches alone.
    for (int i = 0; i < 4; i++) {
        beam.UpdateBeamSystem(0.5f);
    }
    EXPECT_EQ(0u, beam.BeamList.ElementNum());
    // Beams made by hand are not aged either.
    beam.AddBeam(CBeam{});
    beam.UpdateBeams(0.5f);
    EXPECT_EQ(0.0f, beam.BeamList[0]->Age);
    EXPECT_TRUE(BeamVertices().empty());
    beam.ReleaseBeamEmiter();
}

TEST_F(BeamEmitters, BeamsAreEmittedOnTheTimerAgeAndDie)
{
    CBeamEmiter beam;
    ASSERT_TRUE(LoadText(beam, L"EmissionTime:\t1\nEmissionCount:\t2\nLifeTime:\t1.5\nPatch:\t1\t0\n"));
    // The load leaves the timer at the emission time, which would emit at the first update.
    // Starting from 0 makes the gathering of time visible.
    beam.EmissionTimer = 0.0f;
    QEngine->FrameDelta = 0.6f;
    beam.UpdateBeamSystem(0.6f);
    EXPECT_EQ(0u, beam.BeamList.ElementNum());   // 0.6 s gathered: not yet
    beam.UpdateBeamSystem(0.6f);
    ASSERT_EQ(2u, beam.BeamList.ElementNum());   // 1.2 s: two beams, timer back to 0
    EXPECT_EQ(0.0f, beam.EmissionTimer);
    EXPECT_FLOAT_EQ(0.6f, beam.BeamList[0]->Age);   // aged by the same update
    EXPECT_FLOAT_EQ(1.5f, beam.BeamList[0]->LifeTime);
    EXPECT_EQ(10.0f, beam.BeamList[0]->End.y);
    // Here the two beams are 1.2 s old, still under their life of 1.5, and the timer stands at 0.6
    // again.
    beam.UpdateBeamSystem(0.6f);
    beam.UpdateBeamSystem(0.6f);                  // 1.8 s old: gone; two new ones at 0.6
    ASSERT_EQ(2u, beam.BeamList.ElementNum());
    EXPECT_FLOAT_EQ(0.6f, beam.BeamList[0]->Age);

    // Stopped: the beams go at the next update and none come; a restart request pre-warms.
    beam.StopBeamEmiter();
    beam.UpdateBeamSystem(0.6f);
    EXPECT_EQ(0u, beam.BeamList.ElementNum());
    // By now 1.2 s have passed since the stop, more than the emission time of 1, so a running
    // emitter would have emitted.
    beam.UpdateBeamSystem(0.6f);
    EXPECT_EQ(0u, beam.BeamList.ElementNum());
    beam.RequestCode = 2;
    // No time passes in this update, so the beams found after it come from the pre-warm. It must
    // not leave any that have outlived their 1.5 s.
    beam.UpdateBeamSystem(0.0f);
    EXPECT_EQ(0, beam.RunFlags[BEAM_FLAG_STOPPED]);
    EXPECT_GT(beam.BeamList.ElementNum(), 0u);
    for (uint32_t i = 0; i < beam.BeamList.ElementNum(); i++) {
        EXPECT_LT(beam.BeamList[i]->Age, 1.5f);
    }
    beam.ReleaseBeamEmiter();
}

TEST_F(BeamEmitters, PatchFramesAdvanceAfterTheFrameTimeHasGathered)
{
    CBeamEmiter beam;
    ASSERT_TRUE(LoadText(beam, L"EmissionTime:\t100\nLifeTime:\t100\nPatch:\t3\t0\t1\t2\nFrameTime:\t0.1\n"));
    // A timer of 200 against an emission time of 100 emits one beam at the first update. The next
    // would need another 100 s, and the beam lives as long, so the reference taken below stays on
    // the same beam.
    beam.EmissionTimer = 200.0f;
    QEngine->FrameDelta = 0.0f;
    beam.UpdateBeamSystem(0.06f);
    ASSERT_EQ(1u, beam.BeamList.ElementNum());
    const CBeam& b = *beam.BeamList[0];
    // The starting patch is taken as found, and the later checks are relative to it. Because the
    // patches are 0, 1 and 2 in order, adding 1 modulo 3 gives the next entry, with 2 followed by
    // 0.
    const int32_t first = b.Patch;
    beam.UpdateBeamSystem(0.06f);                 // 0.06 s gathered: same patch
    EXPECT_EQ(first, b.Patch);
    beam.UpdateBeamSystem(0.06f);                 // 0.12 s: the next patch in turn
    const int32_t second = b.Patch;
    EXPECT_EQ((first + 1) % 3, second);
    beam.UpdateBeamSystem(0.06f);
    EXPECT_EQ(second, b.Patch);
    beam.UpdateBeamSystem(0.06f);
    EXPECT_EQ((second + 1) % 3, b.Patch);
    beam.ReleaseBeamEmiter();
}

TEST_F(BeamEmitters, TheTextureTilesByLengthAndScrolls)
{
    struct Case {
        const char* What;
        int         PerUnit;
        float       Tiles;
        // Tiles per unit are multiplied by the beam's length: 2 tiles over 5 units give 10.
        // Without that setting the 2 tiles cover the whole beam, whatever its length.
        float       Span;                       // texture length along the beam
    } cases[] = { { "per unit", 1, 2.0f, 10.0f }, { "whole beam", 0, 2.0f, 2.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ResetBeamVertexBuffers();
        CBeamEmiter beam;
        ASSERT_TRUE(LoadText(beam, L"EmissionTime:\t100\nLifeTime:\t10\nPatch:\t1\t0\nTextureSpeed:\t0.25\n"
                                   L"TextureTileNo:\t" + std::to_wstring(c.Tiles) + L"\nTextureTilePerUnit:\t" +
                                   std::to_wstring(c.PerUnit) + L"\nSize:\t1\t0\t1\n"));
        beam.PositionStart = qeFloat3(0, 0, 10);
        beam.PositionEnd = qeFloat3(5, 0, 10);    // five units apart
        // The timer is far past the emission time of 100, so the first update emits and the second
        // only draws the same beam again.
        beam.EmissionTimer = 1000.0f;             // one beam, at the first update
        beam.UpdateBeamSystem(0.1f);
        beam.UpdateBeamSystem(0.1f);
        const std::vector<VertexXYZRGBAUVSG> v = BeamVertices();
        ASSERT_EQ(8u, v.size());                  // one quad per update
        // The scroll grows by the texture speed once per update and is not scaled by the 0.1 s
        // passed in: 0.25 after the first update, 0.5 after the second.
        EXPECT_FLOAT_EQ(0.25f, v[0].TexCoord0[0]);
        // The coordinate falls towards the end point: 0.25 - 10 = -9.75 per unit, 0.25 - 2 = -1.75
        // for the whole beam.
        EXPECT_FLOAT_EQ(0.25f - c.Span, v[1].TexCoord0[0]);
        EXPECT_FLOAT_EQ(0.5f, v[4].TexCoord0[0]);   // scrolled once more
        EXPECT_FLOAT_EQ(0.5f - c.Span, v[5].TexCoord0[0]);
        // The quad lies along the beam, one width to either side, facing the eye at 0.
        EXPECT_FLOAT_EQ(0.0f, v[0].Position[0]);
        EXPECT_FLOAT_EQ(5.0f, v[1].Position[0]);
        // Vertices 0 and 2 are the two corners at the start point. The size of 1 reaches to each
        // side of the line, so they are 2 apart.
        EXPECT_NEAR(2.0f, std::fabs(v[0].Position[1] - v[2].Position[1]), 1e-5f);
        EXPECT_FLOAT_EQ(10.0f, v[0].Position[2]);
        beam.ReleaseBeamEmiter();
    }
}

TEST_F(BeamEmitters, APermanentEmitterEmitsOnceAndFollowsItsPoints)
{
    CBeamEmiter beam;
    // With an emission time of 0 an ordinary emitter would add a beam at each update; the count
    // staying at 1 is what Permanent changes.
    ASSERT_TRUE(LoadText(beam, L"Permanent:\t1\nEmissionTime:\t0\nEmissionCount:\t1\nLifeTime:\t0.5\nPatch:\t1\t1\n"));
    QEngine->FrameDelta = 0.2f;
    for (int i = 0; i < 6; i++) {
        // The end point moves before each update, and the beam already in the list must take it
        // over in that same update.
        beam.PositionEnd = qeFloat3((float)i, 3, 0);
        beam.UpdateBeamSystem(0.2f);
        ASSERT_EQ(1u, beam.BeamList.ElementNum()) << i;
        EXPECT_EQ((float)i, beam.BeamList[0]->End.x) << i;
        // Six steps of 0.2 s make 1.2 s, more than twice the life of 0.5, so the age has to wrap
        // within the loop.
        EXPECT_LT(beam.BeamList[0]->Age, 0.5f);   // wraps instead of dying
    }
    beam.ReleaseBeamEmiter();
}

TEST_F(BeamEmitters, APointInTheOwnersSpaceIsPlacedByItsMatrix)
{
    qeMatrix owner;
    MakeIdentityMatrix(owner);
    // The translation sits in the fourth row of the matrix, so a point at x 1 lands at 101.
    owner.m[3][0] = 100.0f;                      // moved 100 along x
    struct Case {
        int32_t Space;
        float   StoredStartX;                    // kept in the beam
        float   DrawnStartX;
        float   DrawnEndX;
    } cases[] = { { 0, 101.0f, 101.0f, 2.0f }, { 2, 1.0f, 101.0f, 102.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Space);
        ResetBeamVertexBuffers();
        CBeamEmiter beam;
        ASSERT_TRUE(LoadText(beam, L"SpaceSort:\t" + std::to_wstring(c.Space) +
                                   L"\nEmissionTime:\t0\nLifeTime:\t10\nPatch:\t1\t0\nSize:\t1\t0\t1\n"));
        // The emitter holds a pointer to the matrix, so the matrix is declared outside the loop
        // and outlives each emitter.
        beam.ParentMatrix = &owner;
        beam.PositionStart = qeFloat3(1, 0, 10);
        beam.PositionEnd = qeFloat3(2, 0, 10);
        beam.UpdateBeamSystem(0.1f);
        ASSERT_EQ(1u, beam.BeamList.ElementNum());
        EXPECT_FLOAT_EQ(c.StoredStartX, beam.BeamList[0]->Start.x);
        const std::vector<VertexXYZRGBAUVSG> v = BeamVertices();
        ASSERT_EQ(4u, v.size());
        EXPECT_FLOAT_EQ(c.DrawnStartX, v[0].Position[0]);
        EXPECT_FLOAT_EQ(c.DrawnEndX, v[1].Position[0]);
        beam.ReleaseBeamEmiter();
    }
}

// A red-to-blue beam across the middle of the target: red is added at its start, blue at
// its end, the background stays where it is not.
TEST_F(BeamEmitters, ABeamIsDrawnWithItsColourAtEachEnd)
{
    ASSERT_TRUE(HasTestDevice());
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, 64, 64, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);

    CBeamEmiter beam;
    ASSERT_TRUE(LoadText(beam, WhiteBeam));
    // Identity matrices: the points are in clip space, the eye at the origin.
    beam.PositionStart = qeFloat3(-0.75f, 0.0f, 0.5f);
    // On 64 pixels, x -0.75 to 0.75 covers columns 8 to 56, and a width of 0.25 to each side
    // covers rows 24 to 40. The texels read below are chosen from these limits.
    beam.PositionEnd = qeFloat3(0.75f, 0.0f, 0.5f);
    beam.UpdateBeamSystem(0.1f);
    ASSERT_EQ(4u, BeamVertices().size());

    const float grey[4] = { 0.25f, 0.25f, 0.25f, 1 };
    DrawBeamsInto(target, grey);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(64u, width);
    // Red is the lowest byte of an R8G8B8A8 texel, so channel 0 is red, 1 green and 2 blue.
    const auto channel = [&](int x, int y, int c) { return (texels[(size_t)y * 64 + (size_t)x] >> (8 * c)) & 0xffu; };
    // Near the start: much red, little blue; near the end the other way round.
    EXPECT_GT(channel(10, 32, 0), 0xe0u);
    EXPECT_LT(channel(10, 32, 2), 0x60u);
    EXPECT_GT(channel(53, 32, 2), 0xe0u);
    EXPECT_LT(channel(53, 32, 0), 0x60u);
    EXPECT_EQ(0x40u, channel(10, 32, 1));        // green is the background's all along
    EXPECT_EQ(0xff404040u, texels[32 * 64 + 2]);   // beyond the start
    EXPECT_EQ(0xff404040u, texels[4 * 64 + 32]);   // above the beam (width 0.25 of 1)
    ReleaseGpuObjects(&target);
    ResetBeamVertexBuffers();
    beam.ReleaseBeamEmiter();
}

namespace {

// A binary beam: the shared record (version, parameters, patches, curves, template).
std::string BinarySeed()
{
    return BeamRecordFixture();
}

// Kept at file scope so that the separate callbacks for making, reading, running and releasing all
// work on the same emitter.
std::unique_ptr<CBeamEmiter> Target;

void Fresh()
{
    // The previous emitter is released explicitly before it is replaced, so a run that ended
    // without Done does not carry its beams over.
    if (Target) {
        Target->ReleaseBeamEmiter();
    }
    Target = std::make_unique<CBeamEmiter>();
}

void Done()
{
    if (Target) {
        Target->ReleaseBeamEmiter();
        Target.reset();
    }
}

// Needs an emitter made by Fresh. A failed write, a failed open and a refused block all give
// false, and an opened file is closed before the result is returned, so the next call can write it
// again.
bool ReadBinary(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Beam.bin", bytes)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Beam.bin", L"rb") != 0) {
        return false;
    }
    const bool read = Target->LoadBeamFromBinary(&file);
    file.CloseFile();
    return read;
}

// A read emitter runs: whatever its patches, counts and times, some updates come back.
::testing::AssertionResult Runs()
{
    QEngine->FrameDelta = 0.1f;
    for (int i = 0; i < 3; i++) {
        Target->UpdateBeamSystem(0.1f);
    }
    // The quads of this run are dropped, so they do not pile up in the shared buffers from one
    // damaged file to the next.
    ResetBeamVertexBuffers();
    // The count decides how many beams one emission makes, so even a damaged file must leave it
    // between 0 and BEAM_MAX_EMISSION_COUNT, both included.
    if (Target->EmissionCount < 0 || Target->EmissionCount > BEAM_MAX_EMISSION_COUNT) {
        return ::testing::AssertionFailure() << "emission count " << Target->EmissionCount;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(BeamEmitters, TheBinaryBlockReadsItsImage)
{
    Fresh();
    ASSERT_TRUE(ReadBinary(BinarySeed()));
    EXPECT_EQ(2, Target->SpaceSort);
    EXPECT_STREQ(L"Rope.beam", Target->BeamName);
    EXPECT_EQ(5.0f, Target->PositionEnd.y);
    EXPECT_EQ(1, Target->Permanent);
    EXPECT_FLOAT_EQ(0.5f, Target->EmissionTime);
    EXPECT_EQ(3, Target->EmissionCount);
    EXPECT_FLOAT_EQ(2.0f, Target->LifeTime);
    EXPECT_FLOAT_EQ(4.0f, Target->TextureTileNo);
    EXPECT_EQ(1, Target->TextureTilePerUnit);
    EXPECT_FLOAT_EQ(0.25f, Target->FrameTime);
    // The stopped state is part of the record and survives the read.
    EXPECT_EQ(1, Target->RunFlags[BEAM_FLAG_STOPPED]);
    EXPECT_FLOAT_EQ(0.75f, Target->Glow);
    EXPECT_EQ(1, Target->BlendSort);
    ASSERT_EQ(2u, Target->Patch.ElementNum());
    EXPECT_EQ(2, *Target->Patch[1]);
    EXPECT_EQ(2, Target->StartColor.GetPointNum());
    EXPECT_EQ(2, Target->Size.GetPointNum());
    EXPECT_FLOAT_EQ(3.0f, Target->BeamTemplate.Width);

    LogCapture log;
    // A null file and one that was never opened are both refused with false.
    EXPECT_FALSE(Target->LoadBeamFromBinary(nullptr));
    QE_FileIO closed;
    EXPECT_FALSE(Target->LoadBeamFromBinary(&closed));
    Done();
}

// Damaged beam texts: the line each logs, the damaged value at its reset value, and the
// rest of the file read: the emitter still emits from the patch it holds.
TEST_F(BeamEmitters, ADamagedValueIsLoggedAndDefaultedAndTheRestIsRead)
{
    struct Case {
        const char*  What;
        std::wstring Text;
        const char*  Line;
        uint32_t     Patches;
        // Tells whether the damaged value fell back and its neighbours were kept. The lambdas
        // capture nothing, so they convert to a plain function pointer.
        bool (*Defaulted)(const CBeamEmiter&);
    } cases[] = {
        { "a count that is no number", L"Patch:\tmany\t1\nPatch:\t1\t0\nGlow:\t0.5\n",
          "Error! LoadBeamFromFile: a count that is not a count", 1,
          [](const CBeamEmiter& b) { return b.Glow == 0.5f; } },
        { "a negative count", L"Size:\t-2\t0\t1\nPatch:\t1\t0\n", "Error! LoadBeamFromFile: a count that is not a count", 1,
          [](const CBeamEmiter& b) { return b.Size.GetPointNum() == 0; } },
        { "a point cut short", L"Patch:\t1\t0\nStartColor:\t1\t0\t1\t1\n",
          "Error! LoadBeamFromFile: a value that is not a number", 1,
          [](const CBeamEmiter& b) { return b.StartColor.GetPointNum() == 0; } },
        { "a value that is no number", L"Patch:\t1\t0\nLifeTime:\tlong\nEmissionTime:\t0.25\n",
          "Error! LoadBeamFromFile: a value that is not a number", 1,
          [](const CBeamEmiter& b) { return b.LifeTime == 1.0f && b.EmissionTime == 0.25f; } },
        { "an endless value", L"Patch:\t1\t0\nLifeTimeRandom:\tinf\n",
          "Error! LoadBeamFromFile: a value that is not a number", 1,
          [](const CBeamEmiter& b) { return b.LifeTimeRandom == 0.0f; } },
        { "an endless colour", L"Patch:\t1\t0\nEndColor:\t2\t0\t1\t1\t1\t1\t1\t0\tinf\t1\t1\n",
          "Error! LoadBeamFromFile: a value that is not a number", 1,
          [](const CBeamEmiter& b) { return b.EndColor.GetPointNum() == 1; } },   // the row before it kept
        { "a patch that is no number", L"Patch:\t2\t0\tone\n", "Error! LoadBeamFromFile: a value that is not a number",
          1, [](const CBeamEmiter& b) { return *b.Patch[0] == 0; } },
        { "a sort that is no whole number", L"Patch:\t1\t0\nBlendSort:\tadd\nSpaceSort:\t2\n",
          "Error! LoadBeamFromFile: a value that is not a whole number", 1,
          [](const CBeamEmiter& b) { return b.BlendSort == 0 && b.SpaceSort == 2; } },
        { "too many beams at once", L"Patch:\t1\t0\nEmissionCount:\t2000000000\n", "Error! LoadBeamFromFile: EmissionCount",
          1, [](const CBeamEmiter& b) { return b.EmissionCount == 1; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CBeamEmiter beam;
        LogCapture log;
        EXPECT_TRUE(LoadText(beam, c.Text));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        // This has to stop the test on a mismatch, because one of the Defaulted checks
        // dereferences the first patch.
        ASSERT_EQ(c.Patches, beam.Patch.ElementNum());
        EXPECT_TRUE(c.Defaulted(beam));
        QEngine->FrameDelta = 0.125f;
        beam.UpdateBeamSystem(0.125f);
        // The timer starts at the emission time, so one short update emits. The count of
        // 2000000000 has fallen back to 1, so that case gives one beam too.
        EXPECT_EQ(1u, beam.BeamList.ElementNum()) << "the emitter was kept";
        beam.ReleaseBeamEmiter();
    }
    // A file that cannot be opened reads as an empty one: the reset values, nothing emitted.
    CBeamEmiter missing;
    missing.LifeTime = 7.0f;
    LogCapture log;
    // The missing file still returns 0; only the log line and the reset values tell it apart.
    // LifeTime goes from 7 back to 1.
    EXPECT_EQ(0, missing.LoadBeamFromFile(L"BeamFixtures\\Absent.beam"));
    EXPECT_TRUE(log.Contains("Error! LoadBeamFromFile: could not read file"));
    EXPECT_EQ(1.0f, missing.LifeTime);
    EXPECT_EQ(0u, missing.Patch.ElementNum());
}

// The quads go to the bucket of the beam's blend sort, numbered as the particle buckets:
// the refraction sort to the refracting group, the others to the additive one.
TEST_F(BeamEmitters, AQuadGoesToTheBucketOfItsBlendSort)
{
    struct Case {
        int32_t BlendSort;
        // One quad is 4 vertices. Sort 7 stands for a number without a bucket of its own and goes
        // to the additive group. As it follows the refraction case, its 0 also shows that the
        // reset emptied the refracting buffer.
        int32_t Additive, Refracting;          // vertices in each group's buffer
    } cases[] = { { 0, 4, 0 }, { PARTICLE_BUFFER_ADDITIVE, 4, 0 }, { PARTICLE_BUFFER_REFRACTION, 0, 4 }, { 7, 4, 0 } };
    for (const Case& c : cases) {
        ResetBeamVertexBuffers();
        CBeamEmiter beam;
        ASSERT_TRUE(LoadText(beam, WhiteBeam));
        // Set after the load, since the load would reset it.
        beam.BlendSort = c.BlendSort;
        beam.PositionStart = qeFloat3(-0.75f, 0.0f, 0.5f);   // across the view from the origin
        beam.PositionEnd = qeFloat3(0.75f, 0.0f, 0.5f);
        QEngine->FrameDelta = 0.125f;
        beam.UpdateBeamSystem(0.125f);
        EXPECT_EQ(c.Additive, GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0)->VertexCount) << c.BlendSort;
        EXPECT_EQ(c.Refracting, GetBeamVertexBuffer(BEAM_GROUP_REFRACTING, 0)->VertexCount) << c.BlendSort;
        beam.ReleaseBeamEmiter();
    }
    ResetBeamVertexBuffers();
    EXPECT_EQ(0, GetBeamVertexBuffer(BEAM_GROUP_REFRACTING, 0)->VertexCount) << "emptied each frame as the additive one";
}

TEST_F(BeamEmitters, DamagedTextBeams)
{
    // The seed is a beam file from the game data, read when the harness asks for it. A damaged
    // copy counts as read when the loader returns 0, and Runs then steps the emitter it produced.
    MutationReader reader{ "beam (.beam)",
                           [] { return ReadFileBytes(L"Data\\SpecialEffect\\Grappler\\Grappler1.beam"); }, Fresh,
                           [](const std::string& b) {
                               return WriteDataFile(L"Mutations\\Test.beam", b) &&
                                      Target->LoadBeamFromFile(L"Mutations\\Test.beam") == 0;
                           },
                           nullptr, nullptr, [](const std::string&) { return Runs(); }, Done };
    RunMutationReader(reader);
}

TEST_F(BeamEmitters, DamagedBinaryBeams)
{
    // The same course with the shared binary record as seed; here the loader may refuse a block by
    // returning false.
    RunMutationReader({ "beam (binary)", BinarySeed, Fresh, ReadBinary, nullptr, nullptr,
                        [](const std::string&) { return Runs(); }, Done });
}
