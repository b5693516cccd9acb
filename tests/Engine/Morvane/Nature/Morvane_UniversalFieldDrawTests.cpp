// Universal fields drawn by drawing: fields with the data tree's rock models, stepped as
// the game's level update steps them, their frame read back from a small target. A rock
// shows where its record puts it and goes when the field thins it, when its timer runs
// out, when the field is disabled and when the camera leaves the field's reach.
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_SceneLights.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_ViewDistances.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Universal field draw test", true), 0);

const int   SIDE = 128;
const float SKY[4] = { 1.0f, 0.0f, 1.0f, 1.0f };   // magenta: no rock is magenta
const wchar_t* const ROCK_MODELS = L"Data\\Models\\Fields\\BoulderField.txt";

bool IsSky(uint32_t texel)
{
    return (texel & 0xFFFFFF) == 0xFF00FF;
}

template <typename T>
void Put(std::string& bytes, const T& value)
{
    bytes.append((const char*)&value, sizeof(T));
}

// One sector of radius 40 around the field's centre, the given records in it.
std::string FieldFile(const std::vector<FieldObjectRecord>& records)
{
    std::string bytes = "bin100";
    Put(bytes, (int32_t)0);
    bytes += "mk01";
    Put(bytes, (int32_t)1);
    const float sector[4] = { 0.0f, 0.0f, 0.0f, 40.0f };
    bytes.append((const char*)sector, sizeof(sector));
    bytes += "mk02";
    Put(bytes, (int32_t)records.size());
    for (const FieldObjectRecord& r : records) {
        Put(bytes, r);
    }
    bytes += "mk03";
    Put(bytes, 40.0f);
    bytes += "mkef";
    return bytes;
}

FieldObjectRecord Rock(uint8_t sort, float scale, float x, float y, float z, uint8_t group = 0)
{
    return FieldObjectRecord{ 0, group, sort, scale, qeFloat3(x, y, z) };
}

struct Coverage {
    int Left = 0;                              // rock texels in the left and right halves
    int Right = 0;
    uint32_t Sample = 0;                       // one rock texel
    int All() const { return Left + Right; }
};

class UniversalFieldDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::WithRenderTargetTextures)) {
            return;
        }
        EnsureEngineRoot();
        MakeFolders(L"FieldDraw");
        Ready = true;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Ready) << "no Direct3D device under this display";
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->EnvironmentQuality = 2;
        QEngine->FrameDelta = 0.02f;
        UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES - 1] = 5000.0f;
        FieldSettings.ShowFields = 1;
        FieldSettings.SimpleCulling = 0;
        AssemblyFrame.CameraFrustum = nullptr;
        EyePositionGlobal = qeFloat3(0, 2, -8);
        srand(11);
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
    }

    // A field at the origin with its records and the rock models of the sample field, its
    // reach as the level reader gives a field without far sectors, enabled.
    static void MakeField(CZQRUniversalField* field, const std::vector<FieldObjectRecord>& records,
                          const wchar_t* models = ROCK_MODELS)
    {
        ASSERT_TRUE(WriteFileBytes(L"FieldDraw\\Rocks.ufd", FieldFile(records)));
        wcscpy(field->DataFileName, L"FieldDraw\\Rocks.ufd");
        ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(field));
        wcscpy(field->ModelListPath, models);
        ASSERT_TRUE(ReadUniversalFieldModelList(field));
        field->NearDistance = 6000.0f;
        field->ActivateDistance = 7500.0f;
        field->DeactivateDistance = 14500.0f;
        SetUniversalFieldEnabled(field, true);
    }

    // The field's first steps in the game: activation makes the rocks, then the models'
    // textures are waited for, and the next step culls.
    static void Activate(CZQRUniversalField* field)
    {
        field->UpdateUniversalField();
        ASSERT_EQ(1, field->ModelsLoaded);
        PumpUntil([] { return !IsAnyTexturesWaitingForReleaseOrUnloaded(); });
        field->UpdateUniversalField();
    }

    // The frame's field draw of the one field, seen from the eye of the culling.
    Coverage Draw(CZQRUniversalField* field, const qeFloat3& at = qeFloat3(0, 0.5f, 0))
    {
        AimMainCamera(EyePositionGlobal, at, 3.14159265f / 3.0f, 0.1f, 1000.0f);
        Scene.Begin(SKY);
        CContainer<CZQRUniversalField> fields{ 1, 1 };
        fields.Add(field);
        DrawUniversalFields(fields);
        fields.ClearPointers();
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> texels = Scene.Read(&w, &h);
        Coverage c;
        for (uint32_t y = 0; y < h; y++) {
            for (uint32_t x = 0; x < w; x++) {
                const uint32_t t = texels[y * w + x];
                if (IsSky(t)) {
                    continue;
                }
                (x < w / 2 ? c.Left : c.Right)++;
                c.Sample = c.Sample ? c.Sample : t;
            }
        }
        return c;
    }

    static bool Ready;
    SceneDrawTarget Scene;
};
bool UniversalFieldDraw::Ready = false;

// The fields the shadow pass's casters draw in the shadow test (its callback has no
// other way in).
CContainer<CZQRUniversalField>* CurrentFields = nullptr;

TEST_F(UniversalFieldDraw, ARockIsDrawnWhereItsRecordPutsItInItsModelsColour)
{
    CZQRUniversalField field;
    MakeField(&field, { Rock(0, 1.5f, 1.5f, 0, 0) });
    LogCapture log;
    Activate(&field);
    ASSERT_EQ(1u, field.PlacedObjects.ElementNum());
    const Coverage c = Draw(&field);
    EXPECT_EQ(1, FieldDrawStatistics.ObjectsDrawn);
    EXPECT_EQ(1, FieldDrawStatistics.DrawCalls) << "one instanced draw for the model";
    EXPECT_GT(c.All(), 100) << "the rock left the frame nearly empty";
    // Looking along +z, +x is to the right.
    EXPECT_GT(c.Right, 10 * c.Left) << c.Left << " left, " << c.Right << " right";
    // The rock's grey, not the error shader's colour: red, green and blue close together.
    const int r = (int)(c.Sample & 0xFF), g = (int)((c.Sample >> 8) & 0xFF), b = (int)((c.Sample >> 16) & 0xFF);
    EXPECT_LT(std::abs(r - g), 40) << std::hex << c.Sample;
    EXPECT_LT(std::abs(g - b), 40) << std::hex << c.Sample;
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

TEST_F(UniversalFieldDraw, ThinningByEnvironmentQualityLeavesOutTheRocksItHid)
{
    QEngine->EnvironmentQuality = 0;           // low: half of the records hidden
    CZQRUniversalField field;
    MakeField(&field, { Rock(0, 1.2f, -1.5f, 0, 0), Rock(1, 1.2f, 1.5f, 0, 0) });
    Activate(&field);
    ASSERT_EQ(2, field.Records.Size);
    const bool leftKept = field.Records[0].Scale > 0.0f;
    const bool rightKept = field.Records[1].Scale > 0.0f;
    ASSERT_NE(leftKept, rightKept) << "two records at low quality: exactly one is hidden";
    ASSERT_EQ(1u, field.PlacedObjects.ElementNum());
    const Coverage c = Draw(&field);
    EXPECT_EQ(1, FieldDrawStatistics.ObjectsDrawn);
    const int kept = leftKept ? c.Left : c.Right;
    const int hidden = leftKept ? c.Right : c.Left;
    EXPECT_GT(kept, 50);
    EXPECT_LT(hidden, kept / 10) << "the hidden rock's half shows rock";
}

TEST_F(UniversalFieldDraw, ARockWhoseTimerRunsOutLeavesTheFrame)
{
    CZQRUniversalField field;
    MakeField(&field, { Rock(0, 1.2f, -1.5f, 0, 0), Rock(2, 1.2f, 1.5f, 0, 0) });
    Activate(&field);
    const Coverage before = Draw(&field);
    ASSERT_EQ(2, FieldDrawStatistics.ObjectsDrawn);
    ASSERT_GT(before.Left, 50);
    ASSERT_GT(before.Right, 50);
    CZQRUniversalFieldObject* left = field.PlacedObjects[0]->LocalPosition.x < 0 ? field.PlacedObjects[0]
                                                                                : field.PlacedObjects[1];
    left->TimerRunning = 1;
    left->Timer = 0.01f;
    field.UpdateUniversalField();
    ASSERT_EQ(1u, field.PlacedObjects.ElementNum());
    const Coverage after = Draw(&field);
    EXPECT_EQ(1, FieldDrawStatistics.ObjectsDrawn);
    EXPECT_LT(after.Left, before.Left / 10);
    EXPECT_GT(after.Right, before.Right / 2);
}

TEST_F(UniversalFieldDraw, ADisabledFieldAndAFieldOutOfReachDrawNothing)
{
    CZQRUniversalField field;
    MakeField(&field, { Rock(1, 1.5f, 0, 0, 0) });
    Activate(&field);
    ASSERT_GT(Draw(&field).All(), 100);

    SetUniversalFieldEnabled(&field, false);
    field.UpdateUniversalField();
    EXPECT_EQ(0, Draw(&field).All()) << "a disabled field keeps its lists but shows nothing";
    EXPECT_EQ(0, FieldDrawStatistics.ObjectsDrawn);
    SetUniversalFieldEnabled(&field, true);
    field.UpdateUniversalField();
    EXPECT_GT(Draw(&field).All(), 100);

    // The camera leaves for beyond the deactivation distance and the field goes inactive;
    // the rock is not drawn, wherever the camera looks.
    const qeFloat3 within = EyePositionGlobal;
    EyePositionGlobal = qeFloat3(0, 2, -20000);
    field.UpdateUniversalField();
    EXPECT_EQ(0, field.Active);
    EyePositionGlobal = within;
    EXPECT_EQ(0, Draw(&field).All()) << "an inactive field shows nothing";
    EXPECT_EQ(0, FieldDrawStatistics.ObjectsDrawn);
    field.UpdateUniversalField();              // back within reach: active again, then culled
    field.UpdateUniversalField();
    EXPECT_GT(Draw(&field).All(), 100);
}

// Many rocks of one model cost one draw per batch of 256, not one per rock.
TEST_F(UniversalFieldDraw, ManyRocksOfAModelAreDrawnInBatches)
{
    std::vector<FieldObjectRecord> records;
    for (int i = 0; i < 300; i++) {
        records.push_back(Rock(0, 0.3f, (float)(i % 20) - 10.0f, 0, (float)(i / 20) + 4.0f));
    }
    CZQRUniversalField field;
    MakeField(&field, records);
    Activate(&field);
    ASSERT_EQ(300u, field.PlacedObjects.ElementNum());
    EyePositionGlobal = qeFloat3(0, 12, -6);
    field.UpdateUniversalField();
    const Coverage c = Draw(&field, qeFloat3(0, 0, 10));
    EXPECT_EQ(300, FieldDrawStatistics.ObjectsDrawn);
    EXPECT_EQ(2, FieldDrawStatistics.DrawCalls);
    EXPECT_GT(c.Left, 100);
    EXPECT_GT(c.Right, 100);
}

// A model whose material names no instanced shader is left out, with one warning, rather
// than drawn once per rock.
TEST_F(UniversalFieldDraw, AModelWithoutAnInstancedShaderIsLeftOutWithOneWarning)
{
    ASSERT_TRUE(WriteFileBytes(L"FieldDraw\\Plain.txt",
                               "Foliage:\n{\n\tModelName:\tData\\Models\\Stones\\TallRock.asb\n}\n"));
    CZQRUniversalField field;
    MakeField(&field, { Rock(0, 1.5f, 0, 0, 0) }, L"FieldDraw\\Plain.txt");
    LogCapture log;
    Activate(&field);
    EXPECT_EQ(0, Draw(&field).All());
    EXPECT_EQ(0, Draw(&field).All());
    EXPECT_EQ(0, FieldDrawStatistics.ObjectsDrawn);
    EXPECT_EQ(1u, CountOccurrences(log.Text(), "Warning! DrawUniversalField <")) << log.Text();
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

// A model of one rock mesh whose entry in the model file moves, turns or scales it: the
// field draws its objects where the model puts the mesh, as every other model is drawn.
std::wstring ShiftedRockModel(const wchar_t* position, const wchar_t* scale)
{
    return std::wstring(L"txt:\n\tKeyName:\tFIELD_SHIFTED\nFrustumRadius:\t3.0\nStaticMesh:\n{\n\tInstanced:\t1\n"
                        L"\tMeshName:\tData\\Models\\Stones\\Boulder.mdl\n"
                        L"\tMaterialName:\tData\\Models\\Fields\\Boulder.mtr\n\tPosition:\t") +
           position + L"\n\tRotation:\t0.0\t0.0\t0.0\n\tScale:\t" + scale +
           L"\n\tDrawDistance:\t900.0\n\tDrawShadowDistance:\t300.0\n}\n";
}

// The field's one object turned back to no rotation of its own (the field gives each a
// random one), so that where the model puts its mesh is where the picture shows it.
void Unturned(CZQRUniversalField* field)
{
    ASSERT_EQ(1u, field->PlacedObjects.ElementNum());
    MakeIdentityMatrix(field->PlacedObjects[0]->BaseRotation);
    field->UpdateUniversalField();             // the culling composes the transform again
}

TEST_F(UniversalFieldDraw, AMeshIsDrawnWhereItsEntryInTheModelPutsIt)
{
    struct Case {
        const char*    What;
        const wchar_t* Position;
        const wchar_t* Scale;
        bool           Right;                  // the half of the frame the rock is in
        int            Least, Most;            // its texels against the plain model's
    };
    // The plain model first: its rock at x = -2 fills part of the left half.
    CZQRUniversalField plain;
    MakeField(&plain, { Rock(0, 1.0f, -2.0f, 0, 0) });
    Activate(&plain);
    Unturned(&plain);
    const Coverage base = Draw(&plain);
    ASSERT_GT(base.Left, 100);
    ASSERT_LT(base.Right, base.Left / 10);
    const int b = base.Left;
    int n = 0;
    for (const Case& c : { Case{ "moved 4 m to the right", L"4.0\t0.0\t0.0", L"1.0\t1.0\t1.0", true, b / 2, b * 2 },
                           Case{ "shrunk to a third", L"0.0\t0.0\t0.0", L"0.33\t0.33\t0.33", false, 1, b / 4 },
                           Case{ "doubled", L"0.0\t0.0\t0.0", L"2.0\t2.0\t2.0", false, b * 2, b * 8 } }) {
        const std::wstring folder = L"FieldDraw\\Shifted" + std::to_wstring(n++);
        ASSERT_TRUE(WriteUtf16File(folder + L"\\Rock.asb", ShiftedRockModel(c.Position, c.Scale)));
        ASSERT_TRUE(WriteFileBytes(folder + L"\\List.txt",
                                   "Foliage:\n{\n\tModelName:\t" + Narrow(folder) + "\\Rock.asb\n}\n"));
        CZQRUniversalField field;
        MakeField(&field, { Rock(0, 1.0f, -2.0f, 0, 0) }, (folder + L"\\List.txt").c_str());
        LogCapture log;
        Activate(&field);
        Unturned(&field);
        const Coverage got = Draw(&field);
        EXPECT_EQ(1, FieldDrawStatistics.ObjectsDrawn) << c.What;
        const std::string seen = std::string(c.What) + ": " + std::to_string(got.Left) + " left, " +
                                 std::to_string(got.Right) + " right (plain " + std::to_string(b) + ")";
        const int mine = c.Right ? got.Right : got.Left;
        const int other = c.Right ? got.Left : got.Right;
        EXPECT_GE(mine, c.Least) << seen;
        EXPECT_LE(mine, c.Most) << seen;
        EXPECT_LT(other, mine / 4 + 1) << seen;
        EXPECT_FALSE(log.Contains("Error")) << seen << "\n" << log.Text();
    }
}

// A text mesh of one flat quad of side 20 on y = 0, facing up.
std::wstring GroundMesh()
{
    return L"txt Mesh: { Vertices: { XYZNTUV 4\n"
           L"0 -10 0 -10 0 1 0 1 0 0 0 0\n1 -10 0 10 0 1 0 1 0 0 1 0\n"
           L"2 10 0 10 0 1 0 1 0 0 1 1\n3 10 0 -10 0 1 0 1 0 0 0 1\n"
           L"} Indices: { 6 0 1 2 0 2 3 } Subsets: { 1 0 0 6 } }";
}

// A rock of the field on a white ground, the sun low from the west: the field's casters
// in the shadow pass darken the ground east of the rock, and without them the ground on
// both sides is lit alike.
TEST_F(UniversalFieldDraw, AFieldRockCastsItsShadowOnTheGround)
{
    ASSERT_TRUE(WriteDataFile(L"FieldDraw\\Ground\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
    ASSERT_TRUE(WriteDataFile(L"FieldDraw\\Ground\\Ground.mtr",
                              "txt\nMaterial:\n{\n\tName:\tGround\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n"
                              "\tRasterizerMode:\t1\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t0\n"
                              "\tShadowAccept:\t1\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n"
                              "\t\tName:\tWhite.dds\n\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n"));
    ASSERT_TRUE(WriteUtf16File(L"FieldDraw\\Ground\\Ground.mdl", GroundMesh()));
    static uint32_t ground = 0xFFFFFFFFu;
    if (ground == 0xFFFFFFFFu) {
        ground = CreateMesh(L"FieldDraw\\Ground\\Ground.mdl", false, true, 0, L"FieldDraw\\Ground\\Ground.mtr", nullptr,
                            nullptr);
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    }
    ASSERT_TRUE(IsMeshReady(ground));
    GetMeshInstance(ground)->State.InView = 1;

    CZQRUniversalField field;
    MakeField(&field, { Rock(0, 1.5f, 0, 0, 0) });
    EyePositionGlobal = qeFloat3(0, 10, -9);
    Activate(&field);
    ASSERT_EQ(1u, field.PlacedObjects.ElementNum());

    RenderDevice* d = GetRenderDevice();
    if (d->Lights.Suns.ElementNum() == 0) {
        AddSceneSun(&d->Lights);
    }
    GpuLightRecord* sun = GetSceneSun(&d->Lights, 0);
    const qeFloat3 towardsGround = NormalizeFloat3(qeFloat3(1.0f, -0.6f, 0.0f));
    sun->FirstVector[0] = towardsGround.x;
    sun->FirstVector[1] = towardsGround.y;
    sun->FirstVector[2] = towardsGround.z;
    sun->SecondVector[0] = sun->SecondVector[1] = sun->SecondVector[2] = 1.0f;
    CascadedShadowsManager* shadows = GetCascadedShadowsManager();
    if (!shadows->DepthTexture) {
        shadows->Init(1);
    }
    ASSERT_GE(shadows->ShaderNumbers[0], 0) << "the static caster shader did not build";
    shadows->CascadeCount = 1;
    shadows->SetSceneAABBMin(qeFloat3(-30, -30, -30));
    shadows->SetSceneAABBMax(qeFloat3(30, 30, 30));
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
    QEngine->ShadowDistance = 450.0f;

    CCamera* camera = AimMainCamera(EyePositionGlobal, qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.5f, 200.0f);
    camera->Zoom = 1.0f;
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
    auto level = [&](const std::vector<uint32_t>& texels, const qeFloat3& point) {
        const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), viewProjection);
        const int x = (int)((clip.x / clip.w + 1.0f) * 0.5f * SIDE);
        const int y = (int)((1.0f - clip.y / clip.w) * 0.5f * SIDE);
        EXPECT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE);
        const uint32_t t = texels[(size_t)y * SIDE + (size_t)x];
        return (int)((t & 0xFF) + ((t >> 8) & 0xFF) + ((t >> 16) & 0xFF)) / 3;
    };
    struct Case {
        const char* What;
        bool        FieldCasters;
    };
    int withField = 0;
    for (const Case& c : { Case{ "the fields' casters in the shadow pass", true }, Case{ "no field casters", false } }) {
        shadows->BatchedCasters = nullptr;
        if (c.FieldCasters) {
            shadows->BatchedCasters = [](CascadedShadowsManager* m, int32_t cascade) {
                DrawUniversalFieldShadows(m, cascade, *CurrentFields);
            };
        }
        CContainer<CZQRUniversalField> fields{ 1, 1 };
        fields.Add(&field);
        CurrentFields = &fields;
        shadows->UpdateCascadeProjections();
        shadows->RenderShadowsForAllCascades();
        const int casters = shadows->CastersDrawn;
        shadows->FillShadowConstants();
        Scene.Begin(SKY);
        uint8_t* record = GetStaticMeshList()->FrameConstants;
        WriteCameraToRecord(record, camera);
        shadows->BindForReceivers(d->Context);
        DrawMesh(GetMeshById(GetMeshIdSlot(ground)), record, 0);
        DrawUniversalFields(fields);
        fields.ClearPointers();
        CurrentFields = nullptr;
        shadows->BatchedCasters = nullptr;
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> texels = Scene.Read(&w, &h);
        ASSERT_EQ((uint32_t)SIDE, w);
        EXPECT_EQ(1, FieldDrawStatistics.ObjectsDrawn) << c.What;
        const int east = level(texels, qeFloat3(2.2f, 0, 0)), west = level(texels, qeFloat3(-2.2f, 0, 0));
        if (c.FieldCasters) {
            withField = casters;
            EXPECT_LT(east + 30, west) << c.What << ": east " << east << ", west " << west;
        } else {
            EXPECT_EQ(withField - 1, casters) << c.What << ": one rock, one cascade, one mesh";
            EXPECT_NEAR(east, west, 12) << c.What;
        }
    }
    shadows->ClearShadowMap();
}

// The sample map's boulder field through the level reader and the level update: one of
// its rocks is in the frame of a camera that looks at it. Its rock models are meshes of
// their own, so the stones that show the same rock meshes keep being drawn by the scene
// pass while the field's copies carry the field's drawing category.
TEST_F(UniversalFieldDraw, TheSampleMapsBoulderFieldShowsItsRocksAndTheStonesKeepTheirMeshes)
{
    QE_Assembly stone;
    ASSERT_EQ(0, QE_Assembly::LoadModelEntity(&stone, L"Data\\Models\\Stones\\Boulder.asb", false, 0));
    TerrainNames.Clear();
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    LogCapture log;
    level->LoadLevel(L"Data\\Maps\\Thornmere\\Map.lev", qeFloat3());
    ASSERT_EQ(1u, level->UniversalFields.ElementNum());
    CZQRUniversalField* field = level->UniversalFields[0];
    level->SetLevelEnabled(true, false, true);
    EyePositionGlobal = field->Position + qeFloat3(0, 30, 0);
    level->UpdateLevel();
    ASSERT_GT(field->PlacedObjects.ElementNum(), 0u);
    PumpUntil([] { return !IsAnyTexturesWaitingForReleaseOrUnloaded(); });
    const CZQRUniversalFieldObject* rock = field->PlacedObjects[0];
    EyePositionGlobal = rock->Position + qeFloat3(0, 4, -7);
    level->UpdateLevel();
    const Coverage c = Draw(field, rock->Position);
    EXPECT_GT(FieldDrawStatistics.ObjectsDrawn, 0);
    EXPECT_GT(c.All(), 50) << "the rock the camera looks at is not in the frame";
    for (const char* line : { "UniversalField", "GetMesh", "DrawMesh", "FIELD PROBLEM" }) {
        EXPECT_FALSE(log.Contains(line)) << line << "\n" << log.Text();
    }

    const QE_Mesh* stoneMesh = GetMeshById((int32_t)GetMeshIdSlot((uint32_t)stone.Meshes[0]->MeshId));
    const QE_Mesh* fieldMesh =
        GetMeshById((int32_t)GetMeshIdSlot((uint32_t)field->Models[0]->Assembly.Meshes[0]->MeshId));
    ASSERT_NE(nullptr, stoneMesh);
    ASSERT_NE(nullptr, fieldMesh);
    EXPECT_NE(stoneMesh, fieldMesh);
    EXPECT_EQ(256, fieldMesh->RenderClass);
    EXPECT_NE(0, stoneMesh->RenderClass & MESH_CLASS_DEFAULT) << "the stones' mesh left the scene pass";
    level->ReleaseLevel();
}

}   // namespace
