// Release checks and defaults of the effect and environment records: each destructor
// reports what its owner's release left, in its order, and frees everything anyway; a
// record emptied by its release goes without a line. The defaults the records start with.
#include <gtest/gtest.h>
#include "QE_EffectRecords.h"
#include "QE_FreeModels.h"
#include "QE_Ambient.h"
#include "QE_AssemblyEffects.h"
#include "QE_ParticleEmiter.h"
#include "QE_String.h"
#include "Morvane_Sun.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The lines a teardown wrote, in order: every "Error!" line of the log since the capture.
std::vector<std::string> ErrorLines(const LogCapture& log)
{
    std::vector<std::string> lines;
    const std::string text = log.Text();
    size_t at = 0;
    while ((at = text.find("Error!", at)) != std::string::npos) {
        const size_t end = text.find_first_of("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

struct TeardownCase {
    const char*                 Name;
    std::function<void()>       MakeFilledAndDestroy;
    std::vector<std::string>    Lines;
};

}   // namespace

// Each record destroyed with its members still filled writes its checks in its order
// with the counts; the curve counts are point counts.
TEST(EffectRecordReleaseChecks, FilledRecordsReportEachListInTheirOrder)
{
    const TeardownCase cases[] = {
        { "beam",
          [] {
              CBeamEntity* beam = new CBeamEntity;
              beam->BeamList.AddNew();
              beam->BeamList.AddNew();
              beam->Patch.AddValue(3);
              beam->StartColor.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
              beam->EndColor.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
              beam->EndColor.AddPoint(1.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
              delete beam;
          },
          { "Error! ~CBeamEntity() BeamList.Beam.ElementNum() 2", "Error! ~CBeamEntity() Patch.ElementNum() 1",
            "Error! ~CBeamEntity() StartColor.ElementNum() 1", "Error! ~CBeamEntity() EndColor.ElementNum() 2" } },
        { "light emitter with three radius points",
          [] {
              CLightEmitter* light = new CLightEmitter;
              for (int i = 0; i < 3; i++) {
                  light->RadiusGraph.AddPoint((float)i, 1.0f);
              }
              light->ColorGraph.AddPoint(0.0f, qeFloat4(1.0f, 0.0f, 0.0f, 1.0f));
              delete light;
          },
          { "Error! CLightEmitter Destructor RadiusGraph.GetPointNum() == 3",
            "Error! CLightEmitter Destructor ColorGraph.GetPointNum() == 1",
            "Error! CGraph Release Nodes.ElementNum() 3 > 0" } },
        { "sky",
          [] {
              qeSky* sky = new qeSky;
              sky->Assembly.Add(new QE_Assembly);
              delete sky;
          },
          { "Error! CQDL2Sky Assembly.ElementNum() 1 > 0" } },
        { "flare",
          [] {
              CFlare* flare = new CFlare;
              flare->FlarePart.AddNew();
              delete flare;
          },
          { "Error! CFlare FlarePart.ElementNum() 1 > 0" } },
        { "thunderbolt",
          [] {
              CThunderbolt* bolt = new CThunderbolt;
              bolt->ThunderboltNodes.AddNew();
              bolt->ThunderboltNodes.AddNew();
              bolt->ParticleEntity.Add(new CParticleEmiter);
              delete bolt;
          },
          { "Error! CThunderbolt ThunderboltNodes.ElementNum() 2 > 0", "Error! CThunderbolt ParticleEntity.ElementNum() 1 > 0" } },
        { "explosion definition",
          [] {
              CExplosionDefinition* explosion = new CExplosionDefinition;
              explosion->PatchParam.AddNew();
              delete explosion;
          },
          { "Error! CExplosionDefinition PatchParam.ElementNum() 1 > 0" } },
        { "clouds",
          [] {
              EnvironmentClouds* clouds = new EnvironmentClouds;
              clouds->CloudMixers.AddNew();
              clouds->CloudMixers.AddNew();
              clouds->CloudMixers.AddNew();
              delete clouds;
          },
          { "Error! EnvironmentClouds CloudMixers.ElementNum() 3 > 0" } },
        { "ambient mixer",
          [] {
              qeAmbientMixer* mixer = new qeAmbientMixer;
              mixer->Ambients.Add(new qeAmbient);
              mixer->SunsInMixer.AddNew();
              mixer->SunsInMixer.AddNew();
              delete mixer;
          },
          { "Error! qeAmbientMixer Ambient.ElementNum() 1 > 0", "Error! qeAmbientMixer SunsInMixer.ElementNum() 2 > 0" } },
        { "particle emitter with size points",
          [] {
              CParticleEmiter* emitter = new CParticleEmiter;
              emitter->SizeCurve.AddPoint(0.0f, qeFloat2(1.0f, 1.0f));
              delete emitter;
          },
          { "Error! DestrCParticleEmiter Release size.GetPointNum() > 0", "Error! CGraph2 Release Nodes.ElementNum() 1 > 0" } },
    };
    for (const TeardownCase& c : cases) {
        LogCapture log;
        c.MakeFilledAndDestroy();
        EXPECT_EQ(c.Lines, ErrorLines(log)) << c.Name;
    }
}

// Records whose owners released them go without a line.
TEST(EffectRecordReleaseChecks, ReleasedRecordsGoWithoutALine)
{
    LogCapture log;
    CBeamEntity* beam = new CBeamEntity;
    beam->BeamList.AddNew();
    beam->Size.AddPoint(0.0f, 2.0f);
    beam->ReleaseBeamEntity();
    delete beam;
    CLightEmitter* light = new CLightEmitter;
    light->PositionGraph.AddPoint(0.0f, qeFloat3(1.0f, 2.0f, 3.0f));
    light->ReleaseLightEmitter();
    delete light;
    CThunderbolt* bolt = new CThunderbolt;
    bolt->ThunderboltNodes.AddNew();
    bolt->ParticleEntity.Add(new CParticleEmiter);
    bolt->Release();
    delete bolt;
    CFlare* flare = new CFlare;
    flare->FlarePart.AddNew();
    flare->Release();
    delete flare;
    delete new EnvironmentClouds;
    delete new qeAmbientMixer;
    EXPECT_EQ(std::vector<std::string>{}, ErrorLines(log));
}

// An explosion definition resets its six fields before the check, and a sun releases its
// flares' models and its own; each free model is released through its weak references
// and model before it goes.
TEST(EffectRecordReleaseChecks, TeardownsWithoutMessagesLeaveNothing)
{
    LogCapture log;
    CMVSun* sun = new CMVSun;
    sun->Flares.AddNew();
    sun->Flares.AddNew();
    CQDL2SolarFlare* removed = sun->Flares[0];
    sun->Flares.DeleteElement(0);              // one flare leaves the list without being freed
    EXPECT_EQ(1u, sun->Flares.ElementNum());
    EXPECT_NE(removed, sun->Flares[0]);
    delete sun;
    delete removed;

    CReferencedObject followed;
    CFreeModelSystem* models = GetFreeModelSystem();
    CFreeModel* entry = models->FreeModelList.Add(new CFreeModel);
    entry->Link.Set(&followed);
    EXPECT_EQ(1, followed.ReferenceCount.load());
    ReleaseFreeModels();
    EXPECT_EQ(0u, models->FreeModelList.ElementNum());
    EXPECT_EQ(0, followed.ReferenceCount.load());
    EXPECT_EQ(std::vector<std::string>{}, ErrorLines(log));
}

// The defaults records start with, wherever they are made.
TEST(EffectRecordDefaults, RecordsStartWithTheirValues)
{
    CBeamEntity beam;
    EXPECT_EQ(8u, beam.Patch.Capacity);
    EXPECT_EQ(4u, beam.Patch.GrowStep);
    EXPECT_EQ(28, beam.Patch.Tag);
    EXPECT_EQ(4u, beam.BeamList.Capacity);
    EXPECT_EQ(0, beam.StartColor.GetPointNum() + beam.EndColor.GetPointNum() + beam.Size.GetPointNum());
    EXPECT_FLOAT_EQ(0.2f, beam.Width);

    CFlare flare;
    EXPECT_EQ(-1, flare.IndexA);
    EXPECT_EQ(-1, flare.IndexB);
    EXPECT_FLOAT_EQ(200.0f, flare.Distance);
    EXPECT_EQ(150u, flare.FlarePart.Capacity);
    EXPECT_FLOAT_EQ(1.0f, flare.Matrix.m[0][0]);   // identity until placed
    EXPECT_FLOAT_EQ(0.0f, flare.Matrix.m[0][1]);

    CFreeModel model;
    EXPECT_FLOAT_EQ(1.0f, model.Scale.y);
    EXPECT_FALSE(model.Link.IsValid());
    EXPECT_EQ(nullptr, model.Target.Get());
    EXPECT_FLOAT_EQ(1.0f, model.FaceDirection.z);
    EXPECT_FLOAT_EQ(1.0f, model.StoredRotation.m[2][2]);
    EXPECT_EQ(nullptr, model.AttachMatrix);

    ShockWaveRecord wave;
    EXPECT_FLOAT_EQ(1.0f, wave.Scale.x);
    EXPECT_FLOAT_EQ(0.0f, wave.Colour.w);
    EXPECT_FLOAT_EQ(1.0f, wave.Strength);
    EXPECT_FLOAT_EQ(0.0f, wave.Matrices[5].m[3][3]);

    SkyChangeRecord* sky = GetSkyChangeRecord();
    sky->Kind = 3;
    QE_Assembly borrowed;
    sky->Borrowed.Add(&borrowed);              // borrowed: never deleted
    sky->Reset();
    EXPECT_EQ(1, sky->Serial);
    EXPECT_EQ(8, sky->Kind);
    EXPECT_FLOAT_EQ(1.0f, sky->Colour.x);
    EXPECT_EQ(0u, sky->Borrowed.ElementNum());
}

// An ambient's defaults: the orientation built from (0, 0, -1) and (0, 1, 0) and then set
// to the identity, the distance bands, the range, the colour groups, the mode, the final
// index and factor, the four factors at the end, and its own colour correction named
// after the default file before any ambient file is read.
TEST(EffectRecordDefaults, AnAmbientStartsWithItsDefaultsAndItsColourCorrection)
{
    qeAmbient ambient;
    EXPECT_FLOAT_EQ(-1.0f, ambient.Forward.z);
    EXPECT_FLOAT_EQ(1.0f, ambient.Up.y);
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            EXPECT_FLOAT_EQ(r == c ? 1.0f : 0.0f, ambient.Orientation.m[r][c]);
        }
    }
    const float distances[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(distances[i], ambient.Distances.Values[i]);
    }
    EXPECT_FLOAT_EQ(1000.0f, ambient.Range);
    EXPECT_EQ(-1, ambient.IndexPair[0]);
    EXPECT_EQ(-1, ambient.IndexPair[1]);
    EXPECT_FLOAT_EQ(1.0f, ambient.ColourGroups[3].Colour.z);
    EXPECT_FLOAT_EQ(0.0f, ambient.ColourGroups[3].Companion);
    EXPECT_EQ(2, ambient.Mode);
    EXPECT_EQ(-1, ambient.FinalIndex);
    EXPECT_FLOAT_EQ(1.0f, ambient.FinalFactor);
    const float factors[4] = { 1.4f, 0.7f, 0.1f, 1.0f };
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(factors[i], ambient.Factors[i]);
    }
    const float levels[15] = { 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1 };
    const float* correction[5] = { ambient.ColourCorrection.InMin, ambient.ColourCorrection.InMax,
                                   ambient.ColourCorrection.OutMin, ambient.ColourCorrection.OutMax,
                                   ambient.ColourCorrection.Gamma };
    for (int i = 0; i < 15; i++) {
        EXPECT_FLOAT_EQ(levels[i], correction[i / 3][i % 3]) << i;
    }
    EXPECT_EQ(std::string("Data\\Ambients\\ColorCorrection\\Default.alv"), Narrow(ambient.ColourCorrection.Path));

    ambient.Range = 5.0f;
    ambient.Factors[0] = 9.0f;
    ambient.Distances.Values[3] = 1.0f;
    ResetAmbientDefaults(&ambient);
    EXPECT_FLOAT_EQ(1000.0f, ambient.Range);
    EXPECT_FLOAT_EQ(1.4f, ambient.Factors[0]);
    EXPECT_FLOAT_EQ(100.0f, ambient.Distances.Values[3]);
}
