// The editor's particle and beam writers, their binary records and the binary assembly
// writer: every file is read back by the engine's own reader.
#include "QE_EffectWriters.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_FlareStack.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleForces.h"
#include "QE_ParticleRender.h"
#include "EffectRecordFixtures.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the text and binary writers of emitters, beams and assemblies by loading their output
// again and comparing fields, line layouts, record sizes or whole bytes. FillEmitter and
// BannerWithEffectsText build the inputs, Written and ReadBack carry binary records through
// scratch files, and LoadAssembly wraps the assembly loader. The scratch files share one folder
// made by the suite's setup, and some names are reused between tests, so a test writes a file
// before it reads it. Stand-alone emitters and beams with filled lists are released by hand before
// their destructors run. The comma expression here registers the device environment during static
// initialisation and leaves a 0 to store.
const auto Environment = (AddTestDeviceEnvironment(L"Effect writers", true), 0);

class EffectWriters : public ::testing::Test {
protected:
    // Runs once for the suite. The engine root comes first because the paths after it are
    // relative, and ReleaseBase comes before LoadBaseList so the list is loaded after anything an
    // earlier suite left has been released.
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        LoadParticlePatchTable();
        MakeFolders(L"EffectWriters");
    }
    static void TearDownTestSuite() { ReleaseBase(); }
};

// Splits at "\r\n" and keeps whatever follows the last break as a final entry, even when it is
// empty: "a\r\nb\r\n" gives "a", "b" and "". The line counts in the tests below depend on this to
// tell whether a file ends in a line feed.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes the end of the text so that a closing "\r\n" still yields its empty
    // last entry. After "a\r\n" start is 3, equal to the size, and one more pass is needed.
    while (start <= text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// An emitter with a value in every written field, a force of each kind (the gravity with
// all three flags) and both curves.
void FillEmitter(CParticleEmiter& e)
{
    // Expects a fresh emitter, since forces, points and patches are appended: a second call would
    // double the lists. Neighbouring values such as Angle 0.3 and AngleOffset 0.6 differ, so a
    // writer that swaps them fails the read back. The forces are made with new and handed to the
    // list, and the caller ends with Release.
    e.SpaceType = 2;
    e.BlendMode = 1;
    e.EmissionType = 2;
    e.EmissionDistance = 0.75f;
    e.Permanent = 1;
    e.EmissionKind = 3;
    e.StartPositionOffsetLocal = 1;
    e.SourceElement = 4;
    e.StartPosOffset = qeFloat3(1.5f, 2.5f, 3.5f);
    e.StartPositionOffsetParamA = qeFloat4(0.1f, 0.2f, 0.3f, 0.4f);
    e.StartPositionOffsetParamB = qeFloat4(-1.0f, -2.0f, -3.0f, -4.0f);
    e.StartPositionOffsetRotation = qeFloat3(0.5f, 0.25f, 0.125f);
    e.StartVelMin = qeFloat3(-1.0f, 0.0f, 1.0f);
    e.StartVelMax = qeFloat3(2.0f, 3.0f, 4.0f);
    e.Angle = 0.3f;
    e.AngleOffset = 0.6f;
    e.AngleVelocity = 1.2f;
    e.AlignToVelocity = 1;
    e.Gravity = qeFloat3(0.0f, -9.5f, 0.0f);
    e.GravityRandom = 0.2f;
    e.EmitterPull = -0.5f;
    e.EmissionTime = 0.25f;
    e.EmissionRand = 0.05f;
    e.EmissionCount = 7;
    e.LifeTime = 1.5f;
    e.LifeTimeRandom = 0.5f;
    e.PatchSizeOffset = 0.1f;
    e.PatchSort = 1;
    e.Glow = 0.8f;
    e.Softness = 0.4f;
    e.UpRotation = qeFloat3(0.0f, 1.5f, 0.0f);
    CQDL2Gravity* g = new CQDL2Gravity();
    g->Position = qeFloat3(1, 2, 3);
    g->Strength = 5.0f;
    g->Radius = 6.0f;
    g->Delay = 0.5f;
    g->HasDelay = 1;
    g->Duration = 2.0f;
    g->HasDuration = 1;
    g->ClockOnTime = 0.25f;
    g->ClockOffTime = 0.75f;
    g->HasClock = 1;
    g->EventHorizonRadius = 0.5f;
    e.Forces.Add(g);
    CQDL2DirectTo* d = new CQDL2DirectTo();
    d->Strength = 1.0f;
    d->Radius = 2.0f;
    d->Direction = qeFloat3(0, 0, 1);
    d->Margin = qeFloat3(0.1f, 0.2f, 0.3f);
    e.Forces.Add(d);
    CQDL2ConstantForce* c = new CQDL2ConstantForce();
    c->Strength = 3.0f;
    e.Forces.Add(c);
    CQDL2Electromagnetic* m = new CQDL2Electromagnetic();
    m->Axis = qeFloat3(1, 0, 0);
    m->Frequency = 4.0f;
    e.Forces.Add(m);
    e.SizeCurve.AddPoint(0.0f, qeFloat2(1.0f, 2.0f));
    // The third decimal is there to be lost: text curves keep two, so this time comes back as
    // 0.33.
    e.SizeCurve.AddPoint(0.333f, qeFloat2(3.0f, 4.0f));
    e.ColorCurve.AddPoint(0.0f, qeFloat4(1.0f, 0.5f, 0.25f, 1.0f));
    e.ColorCurve.AddPoint(1.0f, qeFloat4(0.0f, 0.0f, 0.0f, 0.0f));
    // The patches go in as 1, then 0, so a reader or writer that sorted the list would show in the
    // first entry.
    e.Patches.AddValue(1);
    e.Patches.AddValue(0);
}

}   // namespace

TEST_F(EffectWriters, AParticleFileGivesBackEveryFieldAndForce)
{
    CParticleEmiter source;
    FillEmitter(source);
    ASSERT_TRUE(SaveParticle(&source, L"EffectWriters\\Full.par"));
    // Saving has a side effect on the emitter in memory: it takes the path of the file as its
    // ParticleName.
    EXPECT_STREQ(L"EffectWriters\\Full.par", source.ParticleName);
    CParticleEmiter back;
    // The two directions report differently: SaveParticle returns true on success, the loader
    // returns 0.
    ASSERT_EQ(0, back.LoadParticleEntityFromFile(L"EffectWriters\\Full.par"));
    EXPECT_EQ(2, back.SpaceType);
    EXPECT_EQ(1, back.BlendMode);
    EXPECT_EQ(2, back.EmissionType);
    EXPECT_FLOAT_EQ(0.75f, back.EmissionDistance);
    EXPECT_EQ(1, back.Permanent);
    EXPECT_EQ(3, back.EmissionKind);
    EXPECT_EQ(1, back.StartPositionOffsetLocal);
    EXPECT_EQ(4, back.SourceElement);
    EXPECT_FLOAT_EQ(3.5f, back.StartPosOffset.z);
    EXPECT_FLOAT_EQ(0.4f, back.StartPositionOffsetParamA.w);
    EXPECT_FLOAT_EQ(-3.0f, back.StartPositionOffsetParamB.z);
    EXPECT_FLOAT_EQ(0.125f, back.StartPositionOffsetRotation.z);
    EXPECT_FLOAT_EQ(-1.0f, back.StartVelMin.x);
    EXPECT_FLOAT_EQ(3.0f, back.StartVelMax.y);
    EXPECT_FLOAT_EQ(0.3f, back.Angle);
    EXPECT_FLOAT_EQ(0.6f, back.AngleOffset);
    EXPECT_FLOAT_EQ(1.2f, back.AngleVelocity);
    EXPECT_EQ(1, back.AlignToVelocity);
    EXPECT_FLOAT_EQ(-9.5f, back.Gravity.y);
    EXPECT_FLOAT_EQ(0.2f, back.GravityRandom);
    EXPECT_FLOAT_EQ(-0.5f, back.EmitterPull);
    EXPECT_FLOAT_EQ(0.25f, back.EmissionTime);
    EXPECT_FLOAT_EQ(0.05f, back.EmissionRand);
    EXPECT_EQ(7, back.EmissionCount);
    EXPECT_FLOAT_EQ(1.5f, back.LifeTime);
    EXPECT_FLOAT_EQ(0.5f, back.LifeTimeRandom);
    EXPECT_FLOAT_EQ(0.1f, back.PatchSizeOffset);
    EXPECT_EQ(1, back.PatchSort);
    EXPECT_FLOAT_EQ(0.8f, back.Glow);
    EXPECT_FLOAT_EQ(0.4f, back.Softness);
    EXPECT_FLOAT_EQ(1.5f, back.UpRotation.y);   // kept: the reader takes it
    // An assertion and not an expectation, because the four indexed reads below need the entries
    // to exist.
    ASSERT_EQ(4u, back.Forces.ElementNum());
    const CQDL2Gravity* g = static_cast<const CQDL2Gravity*>(back.Forces[0]);
    // The kind is settled before the fields of the derived type are read, as the list hands out
    // base pointers that the cast above does not check.
    ASSERT_EQ(FORCE_GRAVITY, g->Kind);
    EXPECT_FLOAT_EQ(2.0f, g->Position.y);
    EXPECT_FLOAT_EQ(5.0f, g->Strength);
    EXPECT_FLOAT_EQ(6.0f, g->Radius);
    EXPECT_TRUE(g->HasDelay && g->HasDuration && g->HasClock);
    EXPECT_FLOAT_EQ(0.5f, g->Delay);
    EXPECT_FLOAT_EQ(2.0f, g->Duration);
    EXPECT_FLOAT_EQ(0.75f, g->ClockOffTime);
    EXPECT_FLOAT_EQ(0.5f, g->EventHorizonRadius);
    const CQDL2DirectTo* d = static_cast<const CQDL2DirectTo*>(back.Forces[1]);
    ASSERT_EQ(FORCE_DIRECT_TO, d->Kind);
    EXPECT_FLOAT_EQ(1.0f, d->Direction.z);
    EXPECT_FLOAT_EQ(0.3f, d->Margin.z);
    // The gravity block just before this one sets all three flags. Finding them off here shows
    // that they do not carry over from one force block to the next.
    EXPECT_FALSE(d->HasDelay || d->HasDuration || d->HasClock);
    EXPECT_EQ(FORCE_CONSTANT_POINT, back.Forces[2]->Kind);
    EXPECT_FLOAT_EQ(3.0f, back.Forces[2]->Strength);
    const CQDL2Electromagnetic* m = static_cast<const CQDL2Electromagnetic*>(back.Forces[3]);
    ASSERT_EQ(FORCE_ELECTROMAGNETIC, m->Kind);
    EXPECT_FLOAT_EQ(1.0f, m->Axis.x);
    EXPECT_FLOAT_EQ(4.0f, m->Frequency);
    ASSERT_EQ(2, back.SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(0.33f, back.SizeCurve.Nodes[1]->time);   // curves carry two decimals
    EXPECT_FLOAT_EQ(4.0f, back.SizeCurve.Nodes[1]->value.y);
    ASSERT_EQ(2, back.ColorCurve.GetPointNum());
    EXPECT_FLOAT_EQ(0.25f, back.ColorCurve.Nodes[0]->value.z);
    ASSERT_EQ(2u, back.Patches.ElementNum());
    EXPECT_EQ(1, *back.Patches[0]);

    // Saving the same emitter again gives the same bytes.
    const std::string first = ReadFileBytes(L"EffectWriters\\Full.par");
    // The repeat overwrites the same path, so the stored name does not change between the two
    // saves and cannot account for a difference in the bytes.
    ASSERT_TRUE(SaveParticle(&source, L"EffectWriters\\Full.par"));
    EXPECT_EQ(first, ReadFileBytes(L"EffectWriters\\Full.par"));
    source.Release();
    back.Release();
}

TEST_F(EffectWriters, ForceBlocksHoldTheLinesOfTheirKind)
{
    CParticleEmiter e;
    FillEmitter(e);
    e.UpRotation = qeFloat3();
    ASSERT_TRUE(SaveParticle(&e, L"EffectWriters\\Forces.par"));
    const std::vector<std::string> lines = Lines(ReadFileBytes(L"EffectWriters\\Forces.par"));
    // Lines between the braces of each block, in list order: gravity with its three flags
    // (5 + 3), direct-to 6, constant 4, electromagnetic 6.
    std::vector<int> inside;
    std::vector<std::string> types;
    for (size_t i = 0; i < lines.size(); i++) {
        // The whole line has to match: an opening brace is followed by a tab, a closing one stands
        // alone.
        if (lines[i] == "{\t") {
            size_t j = i + 1;
            // The bound keeps the search inside the text when a closing brace is missing. The
            // count then runs to the end of the file and the comparison below fails.
            while (j < lines.size() && lines[j] != "}") {
                j++;
            }
            // The brace lines themselves are not counted: with the opening at index 40 and the
            // closing at 49, 49 - 40 - 1 gives the 8 lines of the gravity block.
            inside.push_back((int)(j - i - 1));
            types.push_back(lines[i + 1]);
        }
    }
    EXPECT_EQ((std::vector<int>{ 8, 6, 4, 6 }), inside);
    EXPECT_EQ((std::vector<std::string>{ "\tType:\tGRAVITY", "\tType:\tDIRECT_TO", "\tType:\tCONSTANT_POINT",
                                         "\tType:\tELECTROMAGNETIC" }),
              types);
    // These compare complete lines, so tabs and decimals are part of the format: one tab after
    // "Clock:", two after "Margin:", and four decimals, as in 0.25 written as 0.2500.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\tClock:\t0.2500\t0.7500"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\tMargin:\t\t0.1000\t0.2000\t0.3000"), lines.end());
    e.Release();
}

TEST_F(EffectWriters, ForceTypeNames)
{
    const struct {
        // The rows run over the named kinds from -1 to 7 and add one value beyond either end, 8
        // and -7, which fall back to the name of -1.
        int32_t     Kind;
        const wChar* Name;
    } rows[] = { { -1, L"NONE" },          { 0, L"GRAVITY" },      { 1, L"DIRECT_TO" },  { 2, L"CONSTANT_POINT" },
                 { 3, L"ELECTROMAGNETIC" }, { 4, L"STRONG_NUCLEAR" }, { 5, L"WEAK_NUCLEAR" }, { 6, L"ELECTRIC" },
                 { 7, L"MAGNETIC" },        { 8, L"NONE" },           { -7, L"NONE" } };
    for (const auto& row : rows) {
        EXPECT_STREQ(row.Name, GetForceTypeName(row.Kind)) << row.Kind;
        // Kinds outside the range cannot make the round trip: 8 gives "NONE", and that name leads
        // back to -1, not to 8.
        if (row.Kind >= -1 && row.Kind <= 7) {
            EXPECT_EQ(row.Kind, GetForceTypeFromName(GetForceTypeName(row.Kind)));
        }
    }
}

TEST_F(EffectWriters, AnEmptyEmitterIsThirtySettingsLinesAndThreeListsWithoutAFinalLineFeed)
{
    CParticleEmiter e;
    e.LifeTime = 1.5f;
    ASSERT_TRUE(SaveParticle(&e, L"EffectWriters\\Empty.par"));
    const std::string text = ReadFileBytes(L"EffectWriters\\Empty.par");
    const std::vector<std::string> lines = Lines(text);
    // Thirty settings and three lists make 33. A closing line feed would add an empty entry and
    // give 34, so the count also covers the missing final break.
    ASSERT_EQ(33u, lines.size());
    EXPECT_EQ("SpaceSort:\t0", lines[0]);
    EXPECT_EQ("LifeTime:\t1.5000", lines[24]);
    // A find result of 0 means the line starts with this text. The default value after the tab is
    // left open.
    EXPECT_EQ(0u, lines[29].find("Softness:\t"));
    EXPECT_EQ("Size:\t0", lines[30]);
    EXPECT_EQ("Color:\t0", lines[31]);
    EXPECT_EQ("Patch:\t0", lines[32]);
    EXPECT_NE('\n', text.back());
}

// Curves and patch lists longer than any line buffer come back whole.
TEST_F(EffectWriters, LongCurvesAndPatchListsAreWrittenWhole)
{
    CParticleEmiter e;
    // A step of 0.01 is the finest that the two decimals of a text curve can keep apart, so the
    // 300 times from 0.00 to 2.99 stay distinct in the file.
    for (int i = 0; i < 300; i++) {
        e.SizeCurve.AddPoint(i * 0.01f, qeFloat2(1.0f + i, 2.0f));
        e.ColorCurve.AddPoint(i * 0.01f, qeFloat4(0.5f, 0.5f, 0.5f, 1.0f));
        // The list repeats 0 and 1 throughout. Getting 300 entries back shows that equal patches
        // are not merged.
        e.Patches.AddValue(i % 2);
    }
    ASSERT_TRUE(SaveParticle(&e, L"EffectWriters\\Long.par"));
    CParticleEmiter back;
    ASSERT_EQ(0, back.LoadParticleEntityFromFile(L"EffectWriters\\Long.par"));
    EXPECT_EQ(300, back.SizeCurve.GetPointNum());
    // The last point was added with i = 299, so its x is 1 + 299 = 300. Checking the last point
    // catches a list cut short or shifted.
    EXPECT_FLOAT_EQ(300.0f, back.SizeCurve.Nodes[299]->value.x);
    EXPECT_EQ(300, back.ColorCurve.GetPointNum());
    EXPECT_EQ(300u, back.Patches.ElementNum());

    CBeamEntity beam;
    for (int i = 0; i < 200; i++) {
        beam.Size.AddPoint(i * 0.01f, 10.0f + i);
    }
    ASSERT_TRUE(SaveBeam(&beam, L"EffectWriters\\Long.beam"));
    CBeamEntity beamBack;
    beamBack.LoadBeamFromFile(L"EffectWriters\\Long.beam");
    EXPECT_EQ(200, beamBack.Size.GetPointNum());
    // The last of the 200 points has i = 199, which gives 10 + 199 = 209.
    EXPECT_FLOAT_EQ(209.0f, beamBack.Size.Nodes[199]->value);
    e.Release();
    back.Release();
    beam.ReleaseBeamEntity();
    beamBack.ReleaseBeamEntity();
}

TEST_F(EffectWriters, ABeamFileIsSeventeenLinesAndGivesBackItsSettingsAndPoints)
{
    CBeamEntity beam;
    beam.LifeTime = 1.5f;
    ASSERT_TRUE(SaveBeam(&beam, L"EffectWriters\\Empty.beam"));
    const std::string text = ReadFileBytes(L"EffectWriters\\Empty.beam");
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(18u, lines.size());              // 17 lines and the empty rest after the last line feed
    EXPECT_EQ("", lines[17]);
    EXPECT_EQ("Size:\t0", lines[0]);
    EXPECT_EQ("StartColor:\t0", lines[1]);
    EXPECT_EQ("EndColor:\t0", lines[2]);
    EXPECT_EQ("LifeTime:\t1.5000", lines[6]);
    EXPECT_EQ("Patch:\t0", lines[8]);
    EXPECT_EQ("BlendSort:\t0", lines[16]);

    CBeamEntity full;
    full.Size.AddPoint(0.0f, 0.5f);
    full.Size.AddPoint(0.333f, 2.0f);
    full.StartColor.AddPoint(0.0f, qeFloat4(1, 0, 0, 1));
    full.EndColor.AddPoint(1.0f, qeFloat4(0, 0, 1, 0.5f));
    full.EmissionTime = 0.5f;
    full.EmissionRand = 0.1f;
    full.EmissionCount = 3;
    full.LifeTime = 2.0f;
    full.LifeTimeRandom = 0.25f;
    full.Patch.AddValue(2);
    full.Patch.AddValue(5);
    full.PatchSort = 1;
    full.Permanent = 1;
    full.SpaceSort = 2;
    full.TextureSpeed = 0.125f;
    full.TextureTileNo = 4.0f;
    full.TextureTilePerUnit = 1;
    full.FrameTime = 0.2f;
    full.BlendSort = 1;
    // A beam has to be in the list before SetBeamEndPoints is called, or there would be no live
    // beam for the next checks to look at.
    full.BeamList.AddValue(CBeam{});
    SetBeamEndPoints(&full, qeFloat3(1, 2, 3), qeFloat3(4, 5, 6));
    EXPECT_FLOAT_EQ(6.0f, full.BeamList[0]->End.z);   // a live beam follows at once
    EXPECT_FLOAT_EQ(1.0f, full.BeamList[0]->Start.x);
    ASSERT_TRUE(SaveBeam(&full, L"EffectWriters\\Full.beam"));
    CBeamEntity back;
    back.LoadBeamFromFile(L"EffectWriters\\Full.beam");
    // As with emitters, the object's name is the path of its file, here set by the loader.
    EXPECT_STREQ(L"EffectWriters\\Full.beam", back.BeamName);
    ASSERT_EQ(2, back.Size.GetPointNum());
    // The time 0.333 has lost its third decimal in the file, the same rule as for particle curves.
    EXPECT_FLOAT_EQ(0.33f, back.Size.Nodes[1]->time);
    EXPECT_EQ(1, back.StartColor.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, back.EndColor.Nodes[0]->value.w);
    EXPECT_FLOAT_EQ(0.5f, back.EmissionTime);
    EXPECT_FLOAT_EQ(0.1f, back.EmissionRand);
    EXPECT_EQ(3, back.EmissionCount);
    EXPECT_FLOAT_EQ(2.0f, back.LifeTime);
    EXPECT_FLOAT_EQ(0.25f, back.LifeTimeRandom);
    ASSERT_EQ(2u, back.Patch.ElementNum());
    EXPECT_EQ(5, *back.Patch[1]);
    EXPECT_EQ(1, back.PatchSort);
    EXPECT_EQ(1, back.Permanent);
    EXPECT_EQ(2, back.SpaceSort);
    EXPECT_FLOAT_EQ(0.125f, back.TextureSpeed);
    EXPECT_FLOAT_EQ(4.0f, back.TextureTileNo);
    EXPECT_EQ(1, back.TextureTilePerUnit);
    EXPECT_FLOAT_EQ(0.2f, back.FrameTime);
    EXPECT_EQ(1, back.BlendSort);
    // The end points reach the file through PositionStart and PositionEnd. The entry in BeamList
    // is part of the running effect and is not looked for after loading.
    EXPECT_FLOAT_EQ(2.0f, back.PositionStart.y);
    EXPECT_FLOAT_EQ(6.0f, back.PositionEnd.z);
    beam.ReleaseBeamEntity();
    full.ReleaseBeamEntity();
    back.ReleaseBeamEntity();
}

TEST_F(EffectWriters, AWriterThatCannotOpenItsFileSaysSoAndKeepsTheFileThatWasThere)
{
    CParticleEmiter e;
    LogCapture log;
    // The missing folder makes the open itself fail, so this covers the path on which nothing has
    // been written yet.
    EXPECT_FALSE(SaveParticle(&e, L"EffectWriters\\NoSuchFolder\\x.par"));
    EXPECT_TRUE(log.Contains("Error! SaveParticle <EffectWriters\\NoSuchFolder\\x.par>"));
    // A write that fails half way leaves the earlier file whole.
    e.LifeTime = 2.0f;
    // Puts a good file with LifeTime 2 in place. The next save carries 3, so if any of the new
    // text replaced the old, the byte comparison at the end would notice.
    ASSERT_TRUE(SaveParticle(&e, L"EffectWriters\\Kept.par"));
    const std::string before = ReadFileBytes(L"EffectWriters\\Kept.par");
    e.LifeTime = 3.0f;
    FileWriteFaultAfterBytes = 100;
    // The result is held in a variable so that the fault can be switched off before it is checked.
    // The fault is global, and left on it would also break later writes in this process.
    const bool saved = SaveParticle(&e, L"EffectWriters\\Kept.par");
    FileWriteFaultAfterBytes = -1;
    EXPECT_FALSE(saved);
    EXPECT_EQ(before, ReadFileBytes(L"EffectWriters\\Kept.par"));
}

// ---------------------------------------------------------------------------------------
// Binary records
// ---------------------------------------------------------------------------------------

namespace {

// What a writer puts into a fresh binary file.
template <class Write>
std::string Written(Write write, bool* result = nullptr)
{
    // If the file cannot be opened, the result is an empty string and the caller's flag keeps the
    // value it had. A caller that wants to tell this from a refusal has to start the flag at the
    // opposite of what it expects.
    QE_FileIO file;
    if (file.OpenFile(L"EffectWriters\\Record.bin", L"wb") != 0) {
        return "";
    }
    const bool ok = write(&file);
    if (result) {
        *result = ok;
    }
    // Closed before the file is read, so that buffered bytes have reached it.
    file.CloseFile();
    return ReadFileBytes(L"EffectWriters\\Record.bin");
}

// Puts the bytes in a file because the record readers take a QE_FileIO and not memory. The answer
// is the callback's own, and false as well when the file does not open.
template <class Read>
bool ReadBack(const std::string& bytes, Read read)
{
    WriteFileBytes(L"EffectWriters\\Back.bin", bytes);
    QE_FileIO file;
    if (file.OpenFile(L"EffectWriters\\Back.bin", L"rb") != 0) {
        return false;
    }
    const bool ok = read(&file);
    file.CloseFile();
    return ok;
}

}   // namespace

TEST_F(EffectWriters, EmptyRecordsHaveTheirSizes)
{
    CParticleEmiter e;
    EXPECT_EQ(1007u, Written([&](QE_FileIO* f) { return e.SaveToFileBin(f); }).size());
    CBeamEntity b;
    EXPECT_EQ(803u, Written([&](QE_FileIO* f) { return b.SaveToFileBin(f); }).size());
    // Curve records: version, 13 state bytes, count, then the points.
    const struct {
        int    Points;
        // An empty curve is 4 + 13 + 4 = 21 bytes. A point adds a 4-byte time and its value: 8
        // bytes for one float, 12 for two, 20 for four. Three points therefore add 24, 36 and 60.
        size_t Scalar, Pair, Four;
    } rows[] = { { 0, 21, 21, 21 }, { 3, 21 + 24, 21 + 36, 21 + 60 } };
    for (const auto& row : rows) {
        CGraph c1;
        CGraph2 c2;
        CGraph4 c4;
        for (int i = row.Points - 1; i >= 0; i--) {   // added out of order: written in time order
            c1.AddPoint((float)i, (float)i);
            c2.AddPoint((float)i, qeFloat2((float)i, 0));
            c4.AddPoint((float)i, qeFloat4((float)i, 0, 0, 0));
        }
        const std::string s1 = Written([&](QE_FileIO* f) { return c1.SaveToFileBin(f); });
        EXPECT_EQ(row.Scalar, s1.size());
        EXPECT_EQ(row.Pair, Written([&](QE_FileIO* f) { return c2.SaveToFileBin(f); }).size());
        EXPECT_EQ(row.Four, Written([&](QE_FileIO* f) { return c4.SaveToFileBin(f); }).size());
        if (row.Points == 3) {
            float lastTime = 0.0f;
            // 21 bytes of header and two points of 8 bytes lie before the third point, whose time
            // comes first. The points were added as 2, 1, 0, so an unsorted record would hold 0
            // here instead of 2. The copy is needed because offset 37 is not aligned for a float.
            memcpy(&lastTime, s1.data() + 21 + 16, 4);
            EXPECT_FLOAT_EQ(2.0f, lastTime);
        }
    }
}

// The shared fixtures' records read by the engine's readers and written again are the
// fixtures' bytes, every field in its place.
TEST_F(EffectWriters, RecordsReadAndWrittenAgainAreTheSameBytes)
{
    const std::string particle = ParticleEntityRecordFixture();
    CParticleEmiter e;
    ASSERT_TRUE(ReadBack(particle, [&](QE_FileIO* f) { return e.LoadParticleEntityFromBinary(f); }));
    bool ok = false;
    const std::string written = Written([&](QE_FileIO* f) { return e.SaveToFileBin(f); }, &ok);
    EXPECT_TRUE(ok);
    CParticleEmiter again;
    ASSERT_TRUE(ReadBack(written, [&](QE_FileIO* f) { return again.LoadParticleEntityFromBinary(f); }));
    // The first output cannot be compared with the fixture byte for byte, since the reader drops
    // one of its forces. A second pass through reader and writer has nothing more to drop, so its
    // bytes have to agree with the first.
    EXPECT_EQ(Written([&](QE_FileIO* f) { return again.SaveToFileBin(f); }), written);
    // The reader keeps no entry for the fixture's force without a kind: its 4 bytes go.
    EXPECT_EQ(particle.size() - 4, written.size());
    EXPECT_EQ(3, again.EmissionCount);
    // The one force with a kind is what remains. The assertion protects the indexed read that
    // follows.
    ASSERT_EQ(1u, again.Forces.ElementNum());
    EXPECT_FLOAT_EQ(4.0f, again.Forces[0]->Radius);
    EXPECT_EQ(2, again.ColorCurve.GetPointNum());

    const std::string beamRecord = BeamRecordFixture();
    CBeamEntity b;
    ASSERT_TRUE(ReadBack(beamRecord, [&](QE_FileIO* f) { return b.LoadBeamFromBinary(f); }));
    const std::string beamWritten = Written([&](QE_FileIO* f) { return b.SaveToFileBin(f); }, &ok);
    EXPECT_TRUE(ok);
    CBeamEntity beamAgain;
    ASSERT_TRUE(ReadBack(beamWritten, [&](QE_FileIO* f) { return beamAgain.LoadBeamFromBinary(f); }));
    EXPECT_EQ(beamRecord.size(), beamWritten.size());
    EXPECT_FLOAT_EQ(6.0f, beamAgain.PositionEnd.z);
    EXPECT_FLOAT_EQ(0.75f, beamAgain.Glow);
    EXPECT_EQ(3, beamAgain.EmissionCount);
    EXPECT_EQ(2u, beamAgain.Patch.ElementNum());
    EXPECT_FLOAT_EQ(3.0f, beamAgain.BeamTemplate.Width);
    e.Release();
    again.Release();
    b.ReleaseBeamEntity();
    beamAgain.ReleaseBeamEntity();
}

TEST_F(EffectWriters, RecordWritersRefuseWhatTheyCannotWrite)
{
    CParticleEmiter e;
    CBeamEntity b;
    QE_FileIO closed;
    LogCapture log;
    // Neither a null file nor one that was never opened may be written to. Both give false, so
    // callers need no check of their own before the call.
    EXPECT_FALSE(e.SaveToFileBin(nullptr));
    EXPECT_FALSE(e.SaveToFileBin(&closed));
    EXPECT_FALSE(b.SaveToFileBin(&closed));
    CGraph c;
    EXPECT_FALSE(c.SaveToFileBin(&closed));
    // A file object on packaged data takes no bytes: the writers say they wrote nothing.
    QE_FileIO packaged;
    ASSERT_EQ(0, packaged.OpenStream(new QE_PackageStream(), L"Packaged.asb"));
    // Makes sure the object really counts as packaged. Otherwise the refusals below could come
    // from a file that is merely not open, a case already covered above.
    ASSERT_TRUE(packaged.IsPackaged());
    EXPECT_FALSE(e.SaveToFileBin(&packaged));
    EXPECT_FALSE(b.SaveToFileBin(&packaged));
    EXPECT_FALSE(c.SaveToFileBin(&packaged));
    packaged.CloseFile();
    // A force list entry without a kind is its kind alone; a kind no reader makes refuses the record.
    CQDL2ConstantForce* none = new CQDL2ConstantForce();
    // The object serves as a carrier for a kind: the type stays a constant force while the field
    // says something else, and the writer goes by the field.
    none->Kind = FORCE_NONE;
    e.Forces.Add(none);
    // An empty record is 1007 bytes, and the kind adds 4, which gives 1011. No strength or radius
    // follows it.
    EXPECT_EQ(1011u, Written([&](QE_FileIO* f) { return e.SaveToFileBin(f); }).size());
    none->Kind = FORCE_MAGNETIC;
    // Starts as true so that the false expected below has to come from the writer. Had the file
    // failed to open, the flag would still be true and the test would fail.
    bool ok = true;
    // Zero bytes means that a refusal leaves not even the head of a record behind.
    EXPECT_EQ(0u, Written([&](QE_FileIO* f) { return e.SaveToFileBin(f); }, &ok).size());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("Error! CParticleEmiter::SaveToFileBin"));
    e.Release();
}

// ---------------------------------------------------------------------------------------
// Binary assemblies
// ---------------------------------------------------------------------------------------

namespace {

// A plain delete is not enough for a loaded assembly: its elements are released first, then the
// assembly's own data, and the object goes last, since both calls still need it.
struct AssemblyDeleter {
    void operator()(QE_Assembly* a) const
    {
        a->ReleaseAssemblyElements();
        a->Release();
        delete a;
    }
};
using AssemblyPtr = std::unique_ptr<QE_Assembly, AssemblyDeleter>;

// Hands back the assembly whatever the load returned. The code comes out through result when a
// pointer is given, and the returned pointer itself is no sign of success, as it is not null even
// after a failed load.
AssemblyPtr LoadAssembly(const wchar_t* path, int* result = nullptr)
{
    AssemblyPtr a(new QE_Assembly());
    const int r = QE_Assembly::LoadModelEntity(a.get(), path, true, 0);
    if (result) {
        *result = r;
    }
    return a;
}

// The banner (a skinned mesh with its animation) with a particle emitter, a beam, a dummy
// and a flare of its own, saved as text: the start of the round trips.
std::string BannerWithEffectsText()
{
    AssemblyPtr a = LoadAssembly(L"Data\\Models\\Banner\\Banner.asb");
    CParticleEmiter* e = a->ParticleEmitters.AddNew();
    FillEmitter(*e);
    // Saving gives the emitter its ParticleName, so it has to happen before the assembly that
    // contains it is saved.
    SaveParticle(e, L"EffectWriters\\Banner.par");
    e->Position = qeFloat3(0.5f, 1.0f, 0.0f);
    // The pointer leads into the assembly that holds the emitter. It stays good when the owning
    // smart pointer is moved, because the assembly itself remains at its address on the heap.
    e->ParentMatrix = &a->WorldMatrix;
    CBeamEntity* b = a->BeamEmitters.AddNew();
    b->LifeTime = 2.0f;
    SaveBeam(b, L"EffectWriters\\Banner.beam");
    // Set after the beam file is written, so that file still holds the earlier points. The 2.0
    // expected for PositionEnd.y in the round trip has to come through the assembly's own data.
    SetBeamEndPoints(b, qeFloat3(0, 1, 0), qeFloat3(0, 2, 0));
    b->ParentMatrix = &a->WorldMatrix;
    a->Dummies.AddValue(qeFloat3(1, 2, 3));
    const int32_t flare = CreateFlare();
    // The list stores the number of the flare, not the flare. GetFlare turns the number into the
    // object wherever one is needed.
    a->Flares.AddValue(flare);
    GetFlare(flare)->Size = 4.0f;
    CFlarePart* part = GetFlare(flare)->FlarePart.AddNew();
    part->PatchTexture = 2;
    part->PatchSize = 0.5f;
    QE_Assembly::SaveAssembly(a.get(), L"EffectWriters\\Banner.asb");
    return ReadFileBytes(L"EffectWriters\\Banner.asb");
}

template <typename T>
T At(const std::string& bytes, size_t offset)
{
    // Copies the bytes because a field in the record need not be aligned for its type. There is no
    // bounds check: offset plus the size of T must lie within bytes.
    T value{};
    memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

}   // namespace

TEST_F(EffectWriters, ABinaryAssemblyTurnsBackIntoTheSameText)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const std::string start = BannerWithEffectsText();
    ASSERT_FALSE(start.empty());
    // Starts from the saved text and not from the assembly built in memory, so the binary file
    // contains what the text form can carry and the final comparison with the text is fair.
    AssemblyPtr text = LoadAssembly(L"EffectWriters\\Banner.asb");
    ASSERT_EQ(1u, text->Meshes.ElementNum());
    ASSERT_TRUE(QE_Assembly::SaveAssemblyToFileBin(text.get(), L"EffectWriters\\BannerBin.asb"));
    const std::string binary = ReadFileBytes(L"EffectWriters\\BannerBin.asb");
    // The explicit length of 4 keeps the closing zero byte in the expected string. Built from the
    // literal alone, it would end after "bin".
    ASSERT_EQ(std::string("bin\0", 4), binary.substr(0, 4));
    // The offsets of the body: version, seven vectors, then the settings block.
    EXPECT_EQ(1, At<int32_t>(binary, 4));
    // The vectors start at byte 8, after the mark and the version. Adding 12 skips the first
    // vector, so this is the x of the second.
    EXPECT_FLOAT_EQ(1.0f, At<float>(binary, 8 + 12));          // the scale's x
    // Four bytes of mark, four of version and seven vectors of 12 bytes put the block at 92. The
    // offsets below are relative to it, so a field inserted earlier in the file moves them all
    // together.
    const size_t settings = 4 + 4 + 84;
    EXPECT_FLOAT_EQ(1.5f, At<float>(binary, settings));        // frustum radius
    EXPECT_EQ((wchar_t)L'E', At<wchar_t>(binary, settings + 8));   // the file name "EffectWriters\..."
    EXPECT_EQ(1, At<int32_t>(binary, settings + 1160));        // mobility
    EXPECT_FLOAT_EQ(0.5f, At<float>(binary, settings + 1164 + 4));   // the box centre's y
    EXPECT_EQ(1, At<uint8_t>(binary, settings + 1412));        // attached to a bone
    EXPECT_EQ((wchar_t)L'T', At<wchar_t>(binary, settings + 1416));  // "Top"
    // The element count sits at 92 + 1568 = 1660, and the first element follows directly at 1664,
    // beginning with its version.
    EXPECT_EQ(1, At<int32_t>(binary, settings + 1568));        // one mesh element
    EXPECT_EQ(1, At<int32_t>(binary, settings + 1568 + 4));    // its version

    AssemblyPtr back = LoadAssembly(L"EffectWriters\\BannerBin.asb");
    // The same load function accepts text and binary files. The flag proves that this one went
    // through the binary reader.
    EXPECT_EQ(1, back->LoadedFromBinary);
    ASSERT_EQ(1u, back->ParticleEmitters.ElementNum());
    EXPECT_EQ(7, back->ParticleEmitters[0]->EmissionCount);
    EXPECT_EQ(4u, back->ParticleEmitters[0]->Forces.ElementNum());
    // The pointer has to lead to the matrix of the newly loaded assembly, not to that of the one
    // it was saved from.
    EXPECT_EQ(&back->WorldMatrix, back->ParticleEmitters[0]->ParentMatrix);
    ASSERT_EQ(1u, back->BeamEmitters.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, back->BeamEmitters[0]->PositionEnd.y);
    ASSERT_EQ(1u, back->Flares.ElementNum());
    // The number is taken from the loaded list and not compared with the earlier one, since it
    // just identifies a flare in this run.
    const CFlare* flare = GetFlare(*back->Flares[0]);
    EXPECT_FLOAT_EQ(4.0f, flare->Size);
    ASSERT_EQ(1u, flare->FlarePart.ElementNum());
    EXPECT_EQ(2, flare->FlarePart[0]->PatchTexture);
    EXPECT_FLOAT_EQ(0.5f, flare->FlarePart[0]->PatchSize);
    ASSERT_TRUE(QE_Assembly::SaveAssembly(back.get(), L"EffectWriters\\BannerBack.asb") == 0);
    // Closes the circle of text, binary and text again. Anything the binary form lost or changed
    // that the text can express shows here.
    EXPECT_EQ(start, ReadFileBytes(L"EffectWriters\\BannerBack.asb"));

    // Named dummies, which the text form does not hold, come back from the binary form.
    AssemblyNamedDummy named{ L"Tip", qeFloat3(0, 1, 0), qeFloat3(), qeFloat3(1, 1, 1) };
    // Added after the text comparison, which it would not affect in any case, and then sent
    // through a second binary save under the same file name.
    back->NamedDummies.AddValue(named);
    ASSERT_TRUE(QE_Assembly::SaveAssemblyToFileBin(back.get(), L"EffectWriters\\BannerBin.asb"));
    AssemblyPtr named2 = LoadAssembly(L"EffectWriters\\BannerBin.asb");
    ASSERT_EQ(1u, named2->NamedDummies.ElementNum());
    EXPECT_STREQ(L"Tip", named2->NamedDummies[0]->Name);
    EXPECT_FLOAT_EQ(1.0f, named2->NamedDummies[0]->Position.y);
}

TEST_F(EffectWriters, AStoredNameOutsideTheDataTreeDoesNotRenameTheAssembly)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    // Called for the files it leaves behind; the returned text is not needed here.
    BannerWithEffectsText();
    AssemblyPtr a = LoadAssembly(L"EffectWriters\\Banner.asb");
    const struct {
        // Stored is the name placed in the file, Read the name expected after loading. An absolute
        // path and one that climbs out with ".." give way to the path the file was loaded from,
        // while a name inside the tree is kept although it differs from that path.
        const wChar* Stored;
        const wChar* Read;
    } rows[] = { { L"C:\\Elsewhere\\Other.asb", L"EffectWriters\\Named.asb" },
                 { L"..\\..\\Other.asb", L"EffectWriters\\Named.asb" },
                 { L"EffectWriters\\Inside.asb", L"EffectWriters\\Inside.asb" } };
    for (const auto& row : rows) {
        // Changes the name in memory alone. The file is still written to the path passed to the
        // save, so the stored name and the real location differ on purpose.
        wcscpy(a->FileName, row.Stored);
        ASSERT_TRUE(QE_Assembly::SaveAssemblyToFileBin(a.get(), L"EffectWriters\\Named.asb"));
        AssemblyPtr back = LoadAssembly(L"EffectWriters\\Named.asb");
        EXPECT_STREQ(row.Read, back->FileName);
        // The folder comes out the same for all three rows, whether the name was kept or replaced.
        EXPECT_STREQ(L"EffectWriters", back->Folder);
    }
}

TEST_F(EffectWriters, ABinaryAssemblyThatCannotBeWrittenWholeKeepsTheFileThatWasThere)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    BannerWithEffectsText();
    AssemblyPtr a = LoadAssembly(L"EffectWriters\\Banner.asb");
    ASSERT_TRUE(QE_Assembly::SaveAssemblyToFileBin(a.get(), L"EffectWriters\\Whole.asb"));
    const std::string before = ReadFileBytes(L"EffectWriters\\Whole.asb");
    LogCapture log;
    // A full disk half way.
    FileWriteFaultAfterBytes = 3000;
    // The cut at 3000 bytes falls after the first mesh element has begun at byte 1664, so the head
    // of the new file has already been written when the fault strikes. The result is kept and the
    // fault switched off before anything is checked.
    const bool cut = QE_Assembly::SaveAssemblyToFileBin(a.get(), L"EffectWriters\\Whole.asb");
    FileWriteFaultAfterBytes = -1;
    EXPECT_FALSE(cut);
    EXPECT_EQ(before, ReadFileBytes(L"EffectWriters\\Whole.asb"));
    // An element whose mesh is gone.
    const int32_t mesh = a->Meshes[0]->MeshId;
    a->Meshes[0]->MeshId = -1;
    EXPECT_FALSE(QE_Assembly::SaveAssemblyToFileBin(a.get(), L"EffectWriters\\Whole.asb"));
    // The real id goes back before the assembly reaches its deleter, which then releases the
    // element as it was loaded.
    a->Meshes[0]->MeshId = mesh;
    EXPECT_EQ(before, ReadFileBytes(L"EffectWriters\\Whole.asb"));
    EXPECT_TRUE(log.Contains("Error! SaveAssemblyToFileBin <EffectWriters\\Whole.asb>"));
    // A collision mesh reference whose slot does not exist writes nothing.
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"EffectWriters\\Path.bin", L"wb"));
    EXPECT_FALSE(QE_Assembly_SaveMeshPathToFileBin(0xFFFE, file));
    // Closed before the size is taken. Opening with "wb" had already created the file, so a size
    // of 0 means that the refused call wrote nothing, not that the file is absent.
    file.CloseFile();
    EXPECT_EQ(0, FileSizeOnDisk(L"EffectWriters\\Path.bin"));
    EXPECT_TRUE(log.Contains("Error,bool QE_Assembly_SaveMeshPathToFileBin(int meshID, QE_FileIO& file), pMesh == NULL"));
}
