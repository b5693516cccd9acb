/*
 * Checks how an engine root starts out and how it comes apart, with the log as witness: a
 * destructor that still finds contents prints a line, so the order of the lines gives the order of
 * destruction. The teardown tests build a second root, fill chosen members, start a LogCapture,
 * delete the root and search the captured text. The other tests read the root behind QEngine and
 * compare its members' addresses or default values. The emitter teardown tests also compare the
 * size of the particle pool before and after, which outlives the second root.
 */
#include "QE_EngineGlobal.h"
#include "QE_TextureList.h"
#include "QE_ParticleRender.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using EngineRootTeardown = FreshEngineRootTest;

// The expected lines follow from C++ destroying members in the reverse of their declaration. The
// isometric curve lies last of the four curves and so reports first, followed by the warning, hint
// and shake curves. Moving one of these members in the class changes the order and fails the test.
TEST_F(EngineRootTeardown, MaterialListFirstThenTheCurvesThreeWideFirstAndTheShakeCurveLast)
{
    // A second root, torn down while the first one keeps the log running; every curve
    // still holds a point, so each reports itself as it goes.
    QE_EngineGlobalClass* root = new QE_EngineGlobalClass();
    root->IsometryCameraGraph.AddPoint(0.0f, qeFloat3(1.0f, 2.0f, 3.0f));
    root->HudHintTranspCurve.AddPoint(0.0f, 1.0f);
    root->HudWarningCurve.AddPoint(0.0f, 1.0f);
    // Two points here against one in the hint curve: both curves report as "CGraph", so the count
    // is what tells their lines apart.
    root->HudWarningCurve.AddPoint(1.0f, 0.0f);
    root->CameraShakeCurve.AddPoint(0.0f, qeFloat2(0.0f, 0.0f));
    LogCapture log;
    delete root;
    const std::string text = log.Text();
    const char* inOrder[] = {
        "CMaterialList::AnimatedTextures 0 32",
        "Error! CGraph3 Release Nodes.ElementNum() 1 > 0",
        "Error! CGraph Release Nodes.ElementNum() 2 > 0",    // the warning curve, declared after the hint curve
        "Error! CGraph Release Nodes.ElementNum() 1 > 0",
        "Error! CGraph2 Release Nodes.ElementNum() 1 > 0",
    };
    // The search resumes one character past the start of the previous match, so a line that stands
    // earlier than its predecessor counts as missing. The ASSERT has to stop at the first gap:
    // npos + 1 wraps to 0 and the next search would start again from the top.
    size_t at = 0;
    for (const char* line : inOrder) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found + 1;
    }
}

TEST_F(EngineRootTeardown, OwnedMembersAreMadeInTheirOrderSoTheOptionContainerGoesLast)
{
    // Members are constructed in the order they lie in the object and destroyed in the
    // reverse: the option container and the sound queue must go after the curves and the
    // ambient mixer, which the material list, texture manager and DLC list precede.
    struct Member {
        const char* Name;
        const void* Address;
    };
    const Member members[] = {
        { "option container", &QEngine->Options },
        { "sound queue", &QEngine->SoundQueue },
        { "view matrix", &QEngine->ViewMatrix },
        { "vertex list", &QEngine->VertexList },
        { "ambient mixer", &QEngine->AmbientMixer },
        { "second view matrix", &QEngine->SecondViewMatrix },
        { "shake curve", &QEngine->CameraShakeCurve },
        { "hint curve", &QEngine->HudHintTranspCurve },
        { "warning curve", &QEngine->HudWarningCurve },
        { "isometric curve", &QEngine->IsometryCameraGraph },
        { "DLC list", &QEngine->DlcList },
        { "particle emitters", &QEngine->ParticleEmitters[0] },
        { "engine objects", &QEngine->EngineObjects },
    };
    // Thirteen members give twelve neighbouring pairs, and those are enough to fix the order of
    // the whole list. Other members may lie between two listed ones without failing the test; only
    // their relative order counts.
    for (size_t i = 1; i < sizeof(members) / sizeof(members[0]); i++) {
        EXPECT_LT((uintptr_t)members[i - 1].Address, (uintptr_t)members[i].Address)
            << members[i - 1].Name << " before " << members[i].Name;
    }
}

TEST_F(EngineRootTeardown, ViewMatricesDeveloperFlagsAndTheTextureManagerStartAtTheirDefaults)
{
    // The two matrices start differently: ViewMatrix is all zeros, SecondViewMatrix is the
    // identity. At row 2, column 2 the loop expects 0 from the first and 1 from the second.
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) {
            EXPECT_EQ(QEngine->ViewMatrix.m[row][column], 0.0f) << row << column;
            EXPECT_EQ(QEngine->SecondViewMatrix.m[row][column], row == column ? 1.0f : 0.0f) << row << column;
        }
    }
    EXPECT_EQ(QEngine->VertexList.Size, 0);
    const uint8_t flags[] = { QEngine->ShowFrameStats,    QEngine->DrawPhysics,   QEngine->ShowEditorObjects,
                              QEngine->ShowTriggers,      QEngine->ShowPathLines, QEngine->ShowHitMeshes };
    for (uint8_t flag : flags) {
        EXPECT_EQ(flag, 0);
    }
    EXPECT_EQ(QEngine->GridOverlayMode, 0);
    const int32_t ids[] = { QEngine->CollisionShader, QEngine->WhiteShader,      QEngine->DiffuseShader,
                            QEngine->GreyShader,      QEngine->OverdrawShader,   QEngine->LookupCopyShader,
                            QEngine->LookupStampShader, QEngine->NebulaSphereMesh };
    for (int32_t id : ids) {
        EXPECT_EQ(id, -1);
    }
    // The texture manager belongs to the root: a new root has an empty one of its own.
    ASSERT_NE(QEngine->TextureManager, nullptr);
    EXPECT_EQ(GetTextureList(), QEngine->TextureManager);
    EXPECT_EQ(QEngine->TextureManager->Id, -1);
    // No texture is in use, yet the room is already reserved: 3000 slots and a queue of 1280
    // items. A look-up in this empty list gives -1, the same value MissingTextureId holds.
    EXPECT_EQ(QEngine->TextureManager->Texture.ElementNum(), 0u);
    EXPECT_EQ(QEngine->TextureManager->Texture.Slots.Capacity, 3000u);
    EXPECT_EQ(QEngine->TextureManager->Queue.Items.Capacity, 1280u);
    EXPECT_EQ(MissingTextureId, -1);
    EXPECT_EQ(FindTextureByPath(L"MorvaData\\Textures\\Missing.dds"), -1);
}

TEST_F(EngineRootTeardown, EmitterPoolHoldsItsRecordsAtTheirDefaults)
{
    // The literal pins the array's real length, while the loop below runs to
    // PARTICLE_EMITTER_POOL_SIZE. With another length the ASSERT ends the test before the loop
    // indexes the array.
    ASSERT_EQ(sizeof(QEngine->ParticleEmitters) / sizeof(QEngine->ParticleEmitters[0]), 256u);
    for (int i = 0; i < PARTICLE_EMITTER_POOL_SIZE; i++) {
        const CParticleEmiter& e = QEngine->ParticleEmitters[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.ParticleName[0], 0);
        EXPECT_EQ(e.ParentMatrix, nullptr);
        EXPECT_EQ(e.AttachedMatrix, nullptr);
        EXPECT_EQ(e.VertexBuffer, nullptr);
        EXPECT_EQ(e.Particles.ElementNum(), 0u);
        EXPECT_EQ(e.Patches.ElementNum(), 0u);
        EXPECT_EQ(e.Forces.ElementNum(), 0u);
        EXPECT_EQ(e.SizeCurve.GetPointNum(), 0);
        EXPECT_EQ(e.ColorCurve.GetPointNum(), 0);
        EXPECT_EQ(e.SpaceType, 0);            // world space about the world origin offset
        EXPECT_EQ(e.DrawDistance, 1000.0f);
        EXPECT_EQ(e.SourceElement, -1);
        EXPECT_EQ(e.SourceMeshId, -1);
        EXPECT_EQ(e.EmissionState, 0);
        EXPECT_EQ(e.StopMode, 0);
        EXPECT_EQ(e.Locked, 0);
        for (uint8_t flag : e.RunFlags) {
            EXPECT_EQ(flag, 0);
        }
        EXPECT_FLOAT_EQ(e.FadeFactor, 1.0f);
        EXPECT_FLOAT_EQ(e.SizeFactor, 1.0f);
    }
}

TEST_F(EngineRootTeardown, PoolEmittersGoAfterTheMaterialListLastRecordFirstAndBeforeTheCurves)
{
    QE_EngineGlobalClass* root = new QE_EngineGlobalClass();
    // Different contents mark the two records: the last holds a patch, the first a live particle,
    // so their messages show which went first. Array elements are destroyed from the highest index
    // down, hence record 255 before record 0.
    root->ParticleEmitters[PARTICLE_EMITTER_POOL_SIZE - 1].Patches.AddValue(0);
    Particle templ = {};
    templ.Life = 1.0f;
    root->ParticleEmitters[0].SpawnParticle(templ);
    root->IsometryCameraGraph.AddPoint(0.0f, qeFloat3(1.0f, 2.0f, 3.0f));
    // Counted after the spawn, so the particle taken for the emitter is already out of the figure
    // and its return on delete shows as exactly pooled + 1.
    const uint32_t pooled = GetParticleSystemData()->Pool.ElementNum();
    LogCapture log;
    delete root;
    const std::string text = log.Text();
    const char* inOrder[] = {
        "CMaterialList::AnimatedTextures 0 32",
        "Error! DestrCParticleEmiter Release Patch.ElementNum() > 0",       // the last record
        "Error! DestrCParticleEmiter Release Particles.ElementNum() > 0",   // the first record
        "Error! CGraph3 Release Nodes.ElementNum() 1 > 0",
    };
    size_t at = 0;
    for (const char* line : inOrder) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
        at = found + 1;
    }
    // Two lines for 256 records: the 254 emitters left empty print nothing.
    EXPECT_EQ(log.Count("DestrCParticleEmiter"), 2);
    // The emitter's live particle went back to the shared pool.
    EXPECT_EQ(GetParticleSystemData()->Pool.ElementNum(), pooled + 1);
}

TEST_F(EngineRootTeardown, ReleasedPoolEmittersReportNothing)
{
    QE_EngineGlobalClass* root = new QE_EngineGlobalClass();
    Particle templ = {};
    templ.Life = 1.0f;
    // The first, a middle and the last record, so a release loop that stops short of either end
    // leaves a message or a missing particle behind.
    for (int i : { 0, 100, PARTICLE_EMITTER_POOL_SIZE - 1 }) {
        root->ParticleEmitters[i].Patches.AddValue(0);
        root->ParticleEmitters[i].SizeCurve.AddPoint(0.0f, qeFloat2(1.0f, 1.0f));
        root->ParticleEmitters[i].SpawnParticle(templ);
    }
    const uint32_t pooled = GetParticleSystemData()->Pool.ElementNum();
    root->ReleaseParticleEmitters();
    EXPECT_EQ(GetParticleSystemData()->Pool.ElementNum(), pooled + 3);
    LogCapture log;
    delete root;
    // Proves that the teardown ran and was captured. Without it the two checks for absent lines
    // would also pass on an empty log.
    EXPECT_TRUE(log.Contains("CMaterialList::AnimatedTextures"));
    EXPECT_FALSE(log.Contains("DestrCParticleEmiter")) << log.Text();
    // SizeCurve holds qeFloat2 points and would report as CGraph2. The root's own shake curve
    // reports under the same name but is left empty here, so a hit can come from an emitter.
    EXPECT_FALSE(log.Contains("Error! CGraph2 Release")) << log.Text();
}

TEST_F(EngineRootTeardown, EngineResourceIdsAndCameraStartAtTheirDefaults)
{
    EXPECT_EQ(QEngine->ScreenshotRequest, 0);
    EXPECT_EQ(QEngine->TestScriptRequest, 0);
    EXPECT_EQ(QEngine->MainMenuShown, 0);
    EXPECT_FLOAT_EQ(QEngine->NearPlaneDistance, 2.0f);
    EXPECT_FLOAT_EQ(QEngine->Camera.Zoom, 0.2f);
    EXPECT_EQ(QEngine->IsometryCameraGraph.GetPointNum(), 0);
}

}  // namespace
