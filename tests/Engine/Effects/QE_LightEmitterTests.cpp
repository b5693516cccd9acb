#include "QE_LightEmitter.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_DynamicLightList.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QDL2_RenderPeriphery.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Light emitter test", true), 0);

// A light file with one curve point each: radius r, position p, colour c, and the given
// lifetime and type lines.
std::string LightFile(const std::string& head, float radius, const qeFloat3& p, const qeFloat4& c)
{
    char text[512];
    snprintf(text, sizeof(text), "%s\nRadius:\t1\t0\t%g\nPosition:\t1\t0\t%g\t%g\t%g\nColor:\t1\t0\t%g\t%g\t%g\t%g\n}\n",
             head.c_str(), radius, p.x, p.y, p.z, c.x, c.y, c.z, c.w);
    return text;
}

// The emitter read from text written to a file of the test's own.
void LoadFromText(CLightEmitter* light, const std::string& text, const wchar_t* path = L"Test.lgt")
{
    ASSERT_TRUE(WriteFileBytes(path, text));
    ASSERT_EQ(1, light->LoadLightEmitterFromFile(path));
}

// Everything switched on but the range, which the update decides.
void SwitchOn(CLightEmitter* light)
{
    light->SetShown(1);
    light->SetSwitchedOn(1);
    light->SetInView(1);
}

class LightEmitter : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        GetDynamicLightList()->Init();
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < DYNAMIC_LIGHT_COUNT; i++) {
            if (GetDynamicLightList()->Lights[i].IsInUse()) {
                GetDynamicLightList()->RemoveLight(i);
            }
        }
    }
};

TEST_F(LightEmitter, TheTorchFileGivesItsCurvesTypeAndLifetime)
{
    LogCapture log;
    CLightEmitter light;
    light.ElapsedTime = 3.0f;
    ASSERT_EQ(1, light.LoadLightEmitterFromFile(L"Data\\VFX\\Lights\\Torch.lgt"));
    EXPECT_STREQ(L"Data\\VFX\\Lights\\Torch.lgt", light.GetName());
    EXPECT_EQ(LIGHT_PERMANENT_LOOPING, light.Type);
    EXPECT_FLOAT_EQ(1.6f, light.Lifetime);
    EXPECT_FLOAT_EQ(0.0f, light.ElapsedTime);
    EXPECT_EQ(7, light.RadiusGraph.GetPointNum());
    EXPECT_EQ(4, light.PositionGraph.GetPointNum());
    EXPECT_EQ(6, light.ColorGraph.GetPointNum());
    EXPECT_FLOAT_EQ(16.8f, light.RadiusGraph.GetValue(0.31f));
    EXPECT_FLOAT_EQ(0.72f, light.ColorGraph.GetValue(0.18f).y);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    light.ReleaseLightEmitter();
}

// Keywords in any order, names of the three types, tokens it does not know, points out of
// time order, and damaged points.
TEST_F(LightEmitter, TheFileReaderTakesItsKeysAndPassesOverTheRest)
{
    struct Case {
        const char* Text;
        int32_t     Type;                      // the type before reading is 1
        float       Lifetime;                  // before reading 5
        int32_t     Radius, Position, Colour;  // points read
        const char* Line;                      // a line the log holds, or null for no error
    } cases[] = {
        { "Type: DiesAfterTimeout Lifetime: 2.5 Radius: 2 0 1 1 3 }", 2, 2.5f, 2, 0, 0, nullptr },
        { "Type: PermanentLooping Sparkle 12 Radius: 1 0 4 Position: 1 0 1 2 3 }", 0, 5.0f, 1, 1, 0, nullptr },
        { "Type: Blinking Color: 2 1 1 1 1 1 0 0 0 0 1", 1, 5.0f, 0, 0, 2, nullptr },
        { "Lifetime: 1 } Lifetime: 9 Radius: 1 0 1", 1, 1.0f, 0, 0, 0, nullptr },
        { "Type: Radius: 1 0 2 }", 1, 5.0f, 1, 0, 0, nullptr },
        { "Radius: 3 0 1 0.5 2 Position: 1 0 0 0 0 }", 1, 5.0f, 2, 1, 0,
          "Error! CLightEmitter::LoadLightEmitterFromFile <Test.lgt>: Radius: point 3 of 3 unreadable" },
        { "Radius: -2 0 1 Color: x }", 1, 5.0f, 0, 0, 0,
          "Error! CLightEmitter::LoadLightEmitterFromFile <Test.lgt>: Radius: without a point count" },
        { "Lifetime: soon Radius: 1 0 1 }", 1, 5.0f, 1, 0, 0,
          "Error! CLightEmitter::LoadLightEmitterFromFile <Test.lgt>: Lifetime: without a number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        CLightEmitter light;
        light.Type = 1;
        light.Lifetime = 5.0f;
        LogCapture log;
        LoadFromText(&light, c.Text);
        EXPECT_EQ(c.Type, light.Type);
        EXPECT_FLOAT_EQ(c.Lifetime, light.Lifetime);
        EXPECT_EQ(c.Radius, light.RadiusGraph.GetPointNum());
        EXPECT_EQ(c.Position, light.PositionGraph.GetPointNum());
        EXPECT_EQ(c.Colour, light.ColorGraph.GetPointNum());
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error")) << log.Text();
        }
        light.ReleaseLightEmitter();
    }
    // Points are kept in time order whatever order the file gives.
    CLightEmitter light;
    LoadFromText(&light, "Color: 2 1 1 1 1 1 0 0 0 0 1 }");
    EXPECT_FLOAT_EQ(0.0f, light.ColorGraph.GetPointPtWithId(0)->time);
    EXPECT_FLOAT_EQ(0.5f, light.ColorGraph.GetValue(0.5f).x);
    light.ReleaseLightEmitter();
}

TEST_F(LightEmitter, AMissingFileIsReportedAndLeavesEmptyCurves)
{
    CLightEmitter light;
    light.RadiusGraph.AddPoint(0.0f, 3.0f);
    light.Lifetime = 4.0f;
    LogCapture log;
    EXPECT_EQ(0, light.LoadLightEmitterFromFile(L"Data\\VFX\\Lights\\Nowhere.lgt"));
    EXPECT_TRUE(log.Contains("Error,void CLightEmitter::LoadLightEmitterFromFile(wChar * FilePath), file path does not "
                             "exist <Data\\VFX\\Lights\\Nowhere.lgt>"))
        << log.Text();
    EXPECT_EQ(0, light.RadiusGraph.GetPointNum());
    EXPECT_FLOAT_EQ(4.0f, light.Lifetime);
    EXPECT_STREQ(L"Data\\VFX\\Lights\\Nowhere.lgt", light.GetName());
}

// A file with no curves reports the three once and never takes a light.
TEST_F(LightEmitter, MissingCurvesAreReportedOnceAndNeverLight)
{
    CLightEmitter light;
    LoadFromText(&light, "Lifetime: 2 Type: PermanentNotLooping }");
    SwitchOn(&light);
    LogCapture log;
    for (int i = 0; i < 3; i++) {
        light.UpdateLightEmitter(0.1f, 1.0f);
        EXPECT_EQ(-1, light.LightSlot);
    }
    EXPECT_EQ(1, log.Count("Error! CLightEmitter::UpdateLightEmitter missing graphs."));
    for (const char* line : { "--- RadiusGraph has no values!", "--- PositionGraph has no values!",
                              "--- ColorGraph has no values!" }) {
        EXPECT_EQ(1, log.Count(line)) << line;
    }
    // Reloaded with one curve still missing: reported once more, naming only that curve.
    LoadFromText(&light, "Radius: 1 0 1 Color: 1 0 1 1 1 1 }");
    LogCapture again;
    light.UpdateLightEmitter(0.1f, 1.0f);
    light.UpdateLightEmitter(0.1f, 1.0f);
    EXPECT_EQ(1, again.Count("missing graphs."));
    EXPECT_EQ(1, again.Count("--- PositionGraph has no values!"));
    EXPECT_EQ(0, again.Count("--- RadiusGraph"));
    EXPECT_EQ(-1, light.LightSlot);
    light.ReleaseLightEmitter();
}

// The age after an update past the lifetime, and the values written at the next update:
// a looping light wraps, a not-looping one stays at its curves' end values.
TEST_F(LightEmitter, AgeWrapsForLoopingLightsAndStaysForOthers)
{
    struct Case {
        const char* Type;
        float       AgeAfter;                  // after updates of 2.5 from 0
        float       RadiusNext;                // written by the following update
    } cases[] = { { "PermanentLooping", 0.5f, 1.25f }, { "PermanentNotLooping", 2.0f, 2.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        CLightEmitter light;
        LoadFromText(&light, std::string("Lifetime: 2 Type: ") + c.Type +
                                 " Radius: 2 0 1 1 2 Position: 1 0 0 0 0 Color: 1 0 1 1 1 1 }");
        SwitchOn(&light);
        light.UpdateLightEmitter(2.5f, 10.0f);
        ASSERT_GE(light.LightSlot, 0);
        EXPECT_FLOAT_EQ(1.0f, GetDynamicLightList()->GetLight(light.LightSlot)->Radius) << "age 0";
        EXPECT_FLOAT_EQ(c.AgeAfter, light.ElapsedTime);
        light.UpdateLightEmitter(0.0f, 10.0f);
        EXPECT_FLOAT_EQ(c.RadiusNext, GetDynamicLightList()->GetLight(light.LightSlot)->Radius);
        light.ReleaseLightEmitter();
    }
}

TEST_F(LightEmitter, ADyingLightGoesWhenItsLifeEnds)
{
    struct Case {
        float Lifetime;
        int   UpdatesWithLight;                // updates of 0.5 s after which it still holds its light
    } cases[] = { { 0.0f, 0 }, { 1.0f, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lifetime);
        CLightEmitter light;
        LoadFromText(&light, LightFile("Type: DiesAfterTimeout Lifetime: " + std::to_string(c.Lifetime), 3.0f,
                                       qeFloat3(), qeFloat4(1, 1, 1, 1)));
        SwitchOn(&light);
        int held = 0;
        for (int i = 0; i < 5; i++) {
            light.UpdateLightEmitter(0.5f, 1.0f);
            held += light.LightSlot >= 0 && light.SwitchedOn ? 1 : 0;
        }
        EXPECT_EQ(c.UpdatesWithLight, held);
        EXPECT_EQ(0, light.SwitchedOn);
        EXPECT_EQ(-1, light.LightSlot) << "given back at the next update";
        light.ReleaseLightEmitter();
    }
}

// The camera distance against the visible distance decides the range; raising the visible
// distance gives the light back on the next update.
TEST_F(LightEmitter, TheVisibleDistanceDecidesTheRange)
{
    CLightEmitter light;
    LoadFromText(&light, LightFile("Lifetime: 1", 2.0f, qeFloat3(), qeFloat4(1, 1, 1, 1)));
    SwitchOn(&light);
    light.SetVisibleDistance(50.0f);
    light.UpdateLightEmitter(0.1f, 80.0f);
    EXPECT_EQ(0, light.InRange);
    EXPECT_EQ(-1, light.LightSlot);
    light.SetVisibleDistance(100.0f);
    light.UpdateLightEmitter(0.1f, 80.0f);
    EXPECT_EQ(1, light.InRange);
    EXPECT_GE(light.LightSlot, 0);
    light.UpdateLightEmitter(0.1f, 100.0f);
    EXPECT_GE(light.LightSlot, 0) << "at exactly the visible distance";
    struct { float Set, Stored; } distances[] = { { 0.5f, 1.0f }, { -3.0f, 1.0f }, { 1.0f, 1.0f }, { 7.5f, 7.5f } };
    for (const auto& d : distances) {
        light.SetVisibleDistance(d.Set);
        EXPECT_FLOAT_EQ(d.Stored, light.GetVisibleDistance()) << d.Set;
    }
    light.ReleaseLightEmitter();
}

// Each switch alone gives the light back; all four on takes it again.
TEST_F(LightEmitter, EverySwitchGivesTheLightBack)
{
    CLightEmitter light;
    LoadFromText(&light, LightFile("Lifetime: 1", 2.0f, qeFloat3(), qeFloat4(1, 1, 1, 1)));
    SwitchOn(&light);
    light.UpdateLightEmitter(0.0f, 1.0f);
    ASSERT_GE(light.LightSlot, 0);
    void (CLightEmitter::*setters[])(uint8_t) = { &CLightEmitter::SetShown, &CLightEmitter::SetSwitchedOn,
                                                   &CLightEmitter::SetInView };
    for (auto setter : setters) {
        const int32_t slot = light.LightSlot;
        (light.*setter)(0);
        EXPECT_EQ(-1, light.LightSlot);
        EXPECT_FALSE(GetDynamicLightList()->Lights[slot].IsInUse());
        (light.*setter)(1);
        EXPECT_GE(light.LightSlot, 0);
    }
    light.ReleaseLightEmitter();
    EXPECT_EQ(-1, light.LightSlot);
    EXPECT_EQ(0, light.RadiusGraph.GetPointNum());
}

// The written light: the curve's position plus the offset, through the owner's matrix, and
// the curves' colour and radius.
TEST_F(LightEmitter, TheLightIsPlacedByOffsetAndOwnerMatrix)
{
    CLightEmitter light;
    LoadFromText(&light, LightFile("Lifetime: 1", 2.5f, qeFloat3(1, 2, 3), qeFloat4(0.5f, 0.25f, 1, 1)));
    light.SetOffset(qeFloat3(0, 10, 0));
    qeMatrix owner;
    MatrixScaling(owner, 2.0f, 2.0f, 2.0f);
    owner.m[3][0] = 100.0f;
    owner.m[3][2] = -50.0f;
    light.SetMatrix(&owner);
    SwitchOn(&light);
    const int32_t before = QEngine->LightEmitterUpdates;
    light.UpdateLightEmitter(0.25f, 1.0f);
    EXPECT_EQ(before + 1, QEngine->LightEmitterUpdates);
    ASSERT_GE(light.LightSlot, 0);
    const DynamicLight* written = GetDynamicLightList()->GetLight(light.LightSlot);
    EXPECT_FLOAT_EQ(102.0f, written->Position.x);
    EXPECT_FLOAT_EQ(24.0f, written->Position.y);
    EXPECT_FLOAT_EQ(-44.0f, written->Position.z);
    EXPECT_FLOAT_EQ(1.0f, written->Position.w);
    EXPECT_FLOAT_EQ(2.5f, written->Radius);
    EXPECT_FLOAT_EQ(0.25f, written->Colour.y);
    EXPECT_FLOAT_EQ(0.25f, light.ElapsedTime);
    light.ReleaseLightEmitter();
    EXPECT_EQ(nullptr, light.GetMatrix());
}

TEST_F(LightEmitter, ACopyTakesTheFileAndCurvesButNotTheAgeOrLight)
{
    CLightEmitter source;
    LoadFromText(&source, "Lifetime: 3 Type: DiesAfterTimeout Radius: 2 0 1 1 2 Position: 1 0 1 1 1 Color: 1 0 1 0 0 1 }");
    source.SetOffset(qeFloat3(4, 5, 6));
    source.SetVisibleDistance(40.0f);
    source.SwitchedOn = 0;
    source.ElapsedTime = 1.5f;
    source.MissingCurvesReported = 1;
    CLightEmitter copy;
    LoadFromText(&copy, LightFile("Lifetime: 1", 2.0f, qeFloat3(), qeFloat4(1, 1, 1, 1)));
    qeMatrix owner;
    copy.SetMatrix(&owner);
    SwitchOn(&copy);
    copy.UpdateLightEmitter(0.5f, 1.0f);
    const int32_t held = copy.LightSlot;
    ASSERT_GE(held, 0);
    copy.CopyLightEmitter(source);
    EXPECT_FALSE(GetDynamicLightList()->Lights[held].IsInUse());
    EXPECT_EQ(-1, copy.LightSlot);
    EXPECT_EQ(nullptr, copy.GetMatrix());
    EXPECT_STREQ(source.GetName(), copy.GetName());
    EXPECT_EQ(LIGHT_DIES_AFTER_TIMEOUT, copy.Type);
    EXPECT_FLOAT_EQ(3.0f, copy.Lifetime);
    EXPECT_EQ(0, copy.SwitchedOn);
    EXPECT_EQ(2, copy.RadiusGraph.GetPointNum());
    EXPECT_FLOAT_EQ(1.5f, copy.RadiusGraph.GetValue(0.5f));
    EXPECT_EQ(1, copy.PositionGraph.GetPointNum());
    EXPECT_EQ(1, copy.ColorGraph.GetPointNum());
    EXPECT_FLOAT_EQ(5.0f, copy.GetOffset().y);
    EXPECT_FLOAT_EQ(40.0f, copy.GetVisibleDistance());
    EXPECT_FLOAT_EQ(0.5f, copy.ElapsedTime) << "the age is the copy's own";
    EXPECT_EQ(0, copy.MissingCurvesReported);
    EXPECT_EQ(2, source.RadiusGraph.GetPointNum()) << "the source keeps its points";
    copy.ReleaseLightEmitter();
    source.ReleaseLightEmitter();
}

// The tile-lit picture: a red light emitter just in front of the signpost's board brightens
// the board near it, through the frame's own path (the dynamic light list's view test and
// order, the hand-over to the light culling, the tiles), only in the tiles listing it; once
// it is switched off the picture is as before.
const int SIDE = 256;
const float CLEAR[4] = { 0.0f, 0.0f, 1.0f, 1.0f };

class LightEmitterDraw : public LightEmitter {
protected:
    void SetUp() override
    {
        LightEmitter::SetUp();
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        LoadMeshDrawShaders();
        Camera = AimMainCamera(qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), 3.14159265f / 3.0f, 0.1f, 100.0f);
    }

    std::vector<uint32_t> Draw(uint32_t mesh)
    {
        Scene.Begin(CLEAR);
        WriteCameraToRecord(GetStaticMeshList()->FrameConstants, Camera);
        DrawMesh(GetMesh(mesh), GetStaticMeshList()->FrameConstants, 0);
        return Scene.Read();
    }

    // The frame's culling step over the dynamic light list.
    TileLightGrid CullTheFramesLights()
    {
        Frustum frustum;
        BuildFrustumFromMatrix(&frustum, Camera->Projection);
        CDynamicLightList* list = GetDynamicLightList();
        list->UpdateVisibleLights(Camera->ShaderView, frustum);
        list->SortVisibleLights();
        HandVisibleLightsToLightCulling(list);
        return CullHandedOverLights(Camera, SIDE);
    }

    CCamera*        Camera = nullptr;
    SceneDrawTarget Scene;
};

TEST_F(LightEmitterDraw, ALightEmitterLightsItsTiles)
{
    const uint32_t id = CreateMesh(L"Data\\Models\\Signpost\\Signpost.mdl", false, true, 0,
                                   L"Data\\Models\\Signpost\\Signpost.mtr", nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    ASSERT_TRUE(IsMeshReady(id));
    GetMeshInstance(id)->State.InView = 1;
    const std::vector<uint32_t> unlit = Draw(id);

    // The owner stands 0.3 left of the post; the light 0.2 in front of the board's face.
    const qeFloat3 onBoard(-0.3f, 1.66f, 0.0f);
    qeMatrix owner;
    MatrixTranslationFromVector(owner, qeFloat3(-0.3f, 0.0f, 0.0f));
    CLightEmitter light;
    LoadFromText(&light, LightFile("Lifetime: 1 Type: PermanentLooping", 0.5f, qeFloat3(0, 0, -0.2f),
                                   qeFloat4(4, 0, 0, 1)));
    light.SetOffset(qeFloat3(0, 1.66f, 0));
    light.SetMatrix(&owner);
    SwitchOn(&light);
    light.UpdateLightEmitter(0.016f, 3.0f);
    ASSERT_GE(light.LightSlot, 0);

    const TileLightGrid grid = CullTheFramesLights();
    ASSERT_TRUE(grid.Culled) << "the light culling did not run on the test device";
    EXPECT_EQ(1, GetDynamicLightList()->GetVisibleCount());
    const std::vector<uint32_t> lit = Draw(id);
    int x = 0, y = 0;
    ProjectToPixel(Camera, SIDE, onBoard, &x, &y);
    ASSERT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE) << x << ", " << y;
    const uint32_t before = unlit[(size_t)y * SIDE + (size_t)x], after = lit[(size_t)y * SIDE + (size_t)x];
    EXPECT_NE(0xFFu, (before >> 16) & 0xFF) << "the probe lies on the board";
    EXPECT_GT((int)(after & 0xFF), (int)(before & 0xFF) + 20) << std::hex << before << " -> " << after;
    EXPECT_NEAR((int)((before >> 8) & 0xFF), (int)((after >> 8) & 0xFF), 2) << "a red light adds no green";
    const PictureChange change = CompareByTiles(unlit, lit, grid, SIDE);
    EXPECT_GT(change.Changed, 0);
    EXPECT_EQ(0, change.ChangedInUnlitTiles) << "pixels changed outside the light's tiles";

    // Switched off by its owner: the light goes back to the list and the frame has none.
    light.SetSwitchedOn(0);
    light.UpdateLightEmitter(0.016f, 3.0f);
    CullTheFramesLights();
    EXPECT_EQ(0, GetDynamicLightList()->GetVisibleCount());
    EXPECT_EQ(unlit, Draw(id)) << "the light is gone";
    ReleaseTileLights();
    light.ReleaseLightEmitter();
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

}   // namespace

// The light emitter file writer: the reader's five keys in a fixed order, each curve's
// count then one tab-led line per point with its own decimals, and an empty line behind
// every curve.
TEST_F(LightEmitter, ANewEmitterIsWrittenAsFiveKeysWithEmptyCurves)
{
    CLightEmitter light;
    ASSERT_TRUE(light.SaveLightEmitterToFile(L"NewLight.lem"));
    EXPECT_EQ("Lifetime:\t0.0000\r\nType:\tPermanentLooping\r\nRadius:\t0\r\n\r\nColor:\t0\r\n\r\nPosition:\t0\r\n\r\n",
              ReadFileBytes(L"NewLight.lem"));
    EXPECT_STREQ(L"NewLight.lem", light.GetName());
}

TEST_F(LightEmitter, TheWriterKeepsEachChannelsDecimalsAndTheReaderGivesEveryPointBack)
{
    CLightEmitter light;
    light.Type = LIGHT_DIES_AFTER_TIMEOUT;
    light.Lifetime = 2.25f;
    light.RadiusGraph.AddPoint(0.5f, 12.345f);
    light.RadiusGraph.AddPoint(0.0f, 3.0f);
    light.ColorGraph.AddPoint(0.0f, qeFloat4(1.0f, 0.5f, 0.25f, 1.0f));
    light.ColorGraph.AddPoint(0.3333f, qeFloat4(0.1234f, 0.0f, 0.9876f, 0.5f));
    light.ColorGraph.AddPoint(1.0f, qeFloat4(0.0f, 0.0f, 1.0f, 0.0f));
    light.PositionGraph.AddPoint(0.75f, qeFloat3(1.234f, -5.678f, 100.0f));
    ASSERT_TRUE(light.SaveLightEmitterToFile(L"Written.lem"));
    EXPECT_EQ("Lifetime:\t2.2500\r\nType:\tDiesAfterTimeout\r\n"
              "Radius:\t2\r\n\t0.0000\t3.00\r\n\t0.5000\t12.35\r\n\r\n"
              "Color:\t3\r\n\t0.0000\t1.000\t0.500\t0.250\t1.000\r\n\t0.3333\t0.123\t0.000\t0.988\t0.500\r\n"
              "\t1.0000\t0.000\t0.000\t1.000\t0.000\r\n\r\n"
              "Position:\t1\r\n\t0.7500\t1.23\t-5.68\t100.00\r\n\r\n",
              ReadFileBytes(L"Written.lem"));

    CLightEmitter back;
    ASSERT_EQ(1, back.LoadLightEmitterFromFile(L"Written.lem"));
    EXPECT_EQ(LIGHT_DIES_AFTER_TIMEOUT, back.Type);
    EXPECT_FLOAT_EQ(2.25f, back.Lifetime);
    ASSERT_EQ(2, back.RadiusGraph.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, back.RadiusGraph.Nodes[1]->time);
    EXPECT_FLOAT_EQ(12.35f, back.RadiusGraph.Nodes[1]->value);
    ASSERT_EQ(3, back.ColorGraph.GetPointNum());
    EXPECT_FLOAT_EQ(0.3333f, back.ColorGraph.Nodes[1]->time);
    EXPECT_FLOAT_EQ(0.988f, back.ColorGraph.Nodes[1]->value.z);
    ASSERT_EQ(1, back.PositionGraph.GetPointNum());
    EXPECT_FLOAT_EQ(-5.68f, back.PositionGraph.Nodes[0]->value.y);
    // What the reader gives back writes the same bytes again.
    ASSERT_TRUE(back.SaveLightEmitterToFile(L"Again.lem"));
    EXPECT_EQ(ReadFileBytes(L"Written.lem"), ReadFileBytes(L"Again.lem"));
    light.ReleaseLightEmitter();
    back.ReleaseLightEmitter();
}

// The emitter takes the path even when no file can be made (cut, and logged, at its
// capacity); a failed save says so and keeps the file that was there.
TEST_F(LightEmitter, AFailedSaveIsReportedAndKeepsThePreviousFile)
{
    CLightEmitter light;
    LogCapture log;
    EXPECT_FALSE(light.SaveLightEmitterToFile(L"NoSuchFolder\\Light.lem"));
    EXPECT_STREQ(L"NoSuchFolder\\Light.lem", light.GetName());
    const std::wstring longPath = L"NoSuchFolder\\" + std::wstring(300, L'a') + L".lem";
    EXPECT_FALSE(light.SaveLightEmitterToFile(longPath.c_str()));
    EXPECT_EQ((size_t)LIGHT_EMITTER_NAME_CAPACITY - 1, wcslen(light.GetName()));
    EXPECT_TRUE(log.Contains("Str1Source larger than destination"));

    ASSERT_TRUE(light.SaveLightEmitterToFile(L"Kept.lem"));
    const std::string before = ReadFileBytes(L"Kept.lem");
    light.Lifetime = 9.0f;
    FileWriteFaultAfterBytes = 30;
    const bool saved = light.SaveLightEmitterToFile(L"Kept.lem");
    FileWriteFaultAfterBytes = -1;
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("Error! CLightEmitter::SaveLightEmitterToFile <Kept.lem> write failed"));
    EXPECT_EQ(before, ReadFileBytes(L"Kept.lem"));
    EXPECT_FALSE(light.SaveLightEmitterToFile(nullptr));
}
