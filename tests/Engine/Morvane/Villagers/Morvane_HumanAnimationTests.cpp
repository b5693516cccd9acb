// The villager's look: the size by age, the appearance rows taken in turn over the three
// colour tables, the colour slots written once, and a clip that the model lacks.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_AnimationSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The colours wait for the model's meshes, which load on a device.
const auto Environment = (AddTestDeviceEnvironment(L"Villager look test", true), 0);

std::unique_ptr<CMVOrvaneHuman> Shown(int32_t age, int32_t gender)
{
    auto v = std::make_unique<CMVOrvaneHuman>();
    v->Age = age;
    v->Gender = gender;
    v->Assembly = new QE_Assembly;
    v->Assembly->ShowAssembly(true, 2);
    return v;
}

} // namespace

TEST(VillagerLook, ChildrenAreHalfSizeAndTheYoungThreeQuarters)
{
    const struct { int32_t Age; float Size; } cases[] = { { 0, 0.5f }, { 71, 0.5f }, { 72, 0.75f }, { 143, 0.75f }, { 144, 1.0f } };
    for (const auto& c : cases) {
        auto v = Shown(c.Age, 0);
        v->UpdateHumanAsinc();
        EXPECT_FLOAT_EQ(c.Size, v->ToolScale.x) << c.Age;
        EXPECT_FLOAT_EQ(c.Size, v->Assembly->Scale.y) << c.Age;
        v->ReleaseHuman();
    }
    // A hidden villager is left alone.
    auto hidden = Shown(30, 0);
    hidden->Assembly->ShowAssembly(false, 2);
    hidden->UpdateHumanAsinc();
    EXPECT_FLOAT_EQ(1.0f, hidden->ToolScale.x);
    hidden->ReleaseHuman();
}

TEST(VillagerLook, AppearanceRowsAreTakenInTurnOverTheThreeTables)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    for (int32_t table : { TABLE_APPEARANCE_MEN, TABLE_APPEARANCE_WOMEN, TABLE_APPEARANCE_OTHERS }) {
        ASSERT_EQ(3, GetBaseRowCount(table)) << "the data tree's colour tables hold three rows each";
    }
    // A man, a woman, a child, a young man, a woman, a man: one counter for all three.
    ASSERT_TRUE(HasTestDevice());
    const struct { int32_t Age, Gender; } people[] = { { 300, 0 }, { 300, 1 }, { 40, 0 }, { 100, 1 }, { 200, 1 }, { 144, 0 } };
    std::vector<int32_t> rows;
    for (const auto& p : people) {
        auto v = std::make_unique<CMVOrvaneHuman>();
        v->Age = p.Age;
        v->Gender = p.Gender;
        BuildHumanBody(v.get(), L"Data\\Models\\Characters\\Villager.asb");
        // Until its meshes have loaded the model keeps its colours for a later update.
        for (int tries = 0; tries < 200 && !v->ColoursApplied; tries++) {
            v->UpdateHumanAsinc();
            if (!v->ColoursApplied) {
                EXPECT_EQ(-1, v->AppearanceRow);
                Sleep(10);
            }
        }
        EXPECT_EQ(1, v->ColoursApplied);
        rows.push_back(v->AppearanceRow);
        v->AppearanceRow = 7;                  // coloured once: not drawn again
        v->UpdateHumanAsinc();
        EXPECT_EQ(7, v->AppearanceRow);
        v->ReleaseHuman();
    }
    for (size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ((rows[i - 1] + 1) % 3, rows[i]) << i;
    }
}

TEST(VillagerLook, AClipTheModelLacksIsReportedAndRetried)
{
    CMVOrvaneHuman bodiless;
    EXPECT_FALSE(bodiless.PlayAnimation(L"Walk1", 0.2f));
    EXPECT_EQ(1, bodiless.AnimationMissing);
    EXPECT_STREQ(L"Walk1", bodiless.AnimationName);

    // A model without an animation player: the name is kept for the next try.
    auto v = Shown(300, 0);
    EXPECT_FALSE(v->PlayAnimation(L"Idle1", 0.2f));
    EXPECT_EQ(1, v->AnimationMissing);
    EXPECT_STREQ(L"Idle1", v->AnimationName);
    v->ReleaseHuman();
}

namespace {

// The villager model of the data tree, loaded, with its first mesh's animation player.
struct LoadedBody {
    std::unique_ptr<CMVOrvaneHuman> Villager;
    QE_Mesh*      Mesh = nullptr;
    MeshInstance* Instance = nullptr;
};

LoadedBody LoadVillagerBody()
{
    LoadedBody body;
    body.Villager = std::make_unique<CMVOrvaneHuman>();
    body.Villager->Age = 300;
    BuildHumanBody(body.Villager.get(), L"Data\\Models\\Characters\\Villager.asb");
    for (int tries = 0; tries < 200 && !body.Villager->ColoursApplied; tries++) {
        body.Villager->UpdateHumanAsinc();
        if (!body.Villager->ColoursApplied) {
            Sleep(10);
        }
    }
    QE_Assembly* model = body.Villager->Assembly;
    if (model && model->Meshes.ElementNum() > 0) {
        const uint32_t id = (uint32_t)model->Meshes[0]->MeshId;
        body.Mesh = GetMeshById(GetMeshIdSlot(id));
        body.Instance = GetMeshInstance(id);
    }
    return body;
}

// Where a bone's transform takes a point of the model at rest.
qeFloat3 BonePoint(const LoadedBody& body, const wChar* bone, const qeFloat3& restPoint)
{
    int32_t index = -1;
    for (int32_t b = 0; b < body.Mesh->Animations.GetBoneCount() && index < 0; b++) {
        index = wcscmp(body.Mesh->Animations.Bones[b].Name, bone) == 0 ? b : -1;
    }
    qeMatrix transform;
    if (index < 0 || !GetAnimationBoneTransform(body.Instance, index, &transform)) {
        ADD_FAILURE() << "no bone " << bone;
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    qeMatrix bind;
    memcpy(bind.m, body.Mesh->Animations.Bones[index].BindMatrix, 64);
    qeMatrix skin;
    MatrixMultiply(skin, bind, transform);
    return TransformFloat3(restPoint, skin);
}

// Steps the villager's off-thread update over seconds of frames of 1/60 s.
void Advance(CMVOrvaneHuman* v, float seconds)
{
    const float saved = QEngine->GameDelta;
    QEngine->GameDelta = 1.0f / 60.0f;
    for (int f = 0; f < (int)(seconds * 60.0f + 0.5f); f++) {
        v->UpdateHumanAsinc();
    }
    QEngine->GameDelta = saved;
}

} // namespace

// The villager model's clips are the ones the job steps play; each loops while it plays,
// the legs swing while walking, and the right hand (where tools hang) moves with its arm.
TEST(VillagerLook, TheVillagerModelWalksIdlesAndWorksOnItsClips)
{
    ASSERT_TRUE(HasTestDevice());
    LoadedBody body = LoadVillagerBody();
    CMVOrvaneHuman* v = body.Villager.get();
    ASSERT_NE(nullptr, body.Instance);
    ASSERT_NE(nullptr, body.Instance->Animation) << "the villager model has no animation player";
    for (const wChar* clip : { L"Idle1", L"Work1", L"Walk1" }) {
        EXPECT_TRUE(v->PlayAnimation(clip, 0.2f)) << clip;
        EXPECT_EQ(0, v->AnimationMissing) << clip;
    }
    // Walk1 plays from its start: a knee at rest, then a quarter of a second later.
    const qeFloat3 knee(-0.085f, 0.4f, 0.0f);
    const float saved = QEngine->GameDelta;
    QEngine->GameDelta = 0.0f;
    v->UpdateHumanAsinc();
    QEngine->GameDelta = saved;
    const qeFloat3 start = BonePoint(body, L"LegLeft", knee);
    Advance(v, 0.25f);
    const qeFloat3 stride = BonePoint(body, L"LegLeft", knee);
    EXPECT_GT(std::fabs(stride.z - start.z), 0.1f) << "the leg does not swing";
    EXPECT_NEAR(start.x, stride.x, 0.001f);
    // The hand bone is where the arm takes the hand's rest point.
    const qeFloat3 handRest(0.29f, 0.85f, 0.0f);
    const qeFloat3 byArm = BonePoint(body, L"ArmRight", handRest);
    const qeFloat3 hand = BonePoint(body, L"HandRight", handRest);
    EXPECT_NEAR(byArm.y, hand.y, 0.01f);
    EXPECT_NEAR(byArm.z, hand.z, 0.01f);
    EXPECT_GT(std::fabs(hand.z), 0.05f) << "the hand does not swing with the arm";
    // Three strides later the walk still plays (the clip loops) and over one more stride
    // the knee goes forward and back as far as before.
    Advance(v, 3.0f);
    const SkinNode* current = body.Instance->Animation->Runtime.CurrentNode;
    ASSERT_NE(nullptr, current);
    EXPECT_STREQ(L"Walk1", current->Name);
    float lowest = 1.0f, highest = -1.0f;
    for (int f = 0; f < 60; f++) {
        Advance(v, 1.0f / 60.0f);
        const float z = BonePoint(body, L"LegLeft", knee).z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_GT(highest - lowest, 2.0f * std::fabs(stride.z - start.z) - 0.05f) << "the walk stopped swinging";
    v->ReleaseHuman();
}

// The animation speed factor a building cutscene sets scales the clip's clock: at half
// speed half a second of frames brings the walk where a quarter of a second brings it at
// the full speed, and the two knees stand alike.
TEST(VillagerLook, TheAnimationSpeedFactorScalesTheClipsClock)
{
    ASSERT_TRUE(HasTestDevice());
    LoadedBody full = LoadVillagerBody();
    LoadedBody half = LoadVillagerBody();
    ASSERT_NE(nullptr, full.Instance);
    ASSERT_NE(nullptr, half.Instance);
    half.Villager->AnimationSpeedFactor = 0.5f;
    const qeFloat3 knee(-0.085f, 0.4f, 0.0f);
    for (LoadedBody* body : { &full, &half }) {
        ASSERT_TRUE(body->Villager->PlayAnimation(L"Walk1", 0.0f));
    }
    Advance(full.Villager.get(), 0.25f);
    Advance(half.Villager.get(), 0.5f);
    const qeFloat3 a = BonePoint(full, L"LegLeft", knee), b = BonePoint(half, L"LegLeft", knee);
    EXPECT_NEAR(a.z, b.z, 0.005f);
    EXPECT_NEAR(a.y, b.y, 0.005f);
    // And it is not the same as the full speed over the same frames.
    Advance(full.Villager.get(), 0.25f);
    EXPECT_GT(std::fabs(BonePoint(full, L"LegLeft", knee).z - BonePoint(half, L"LegLeft", knee).z), 0.02f);
    full.Villager->ReleaseHuman();
    half.Villager->ReleaseHuman();
}

// The data tree's tools hang in the right hand and its hats sit on the head: the rows'
// offsets are taken from those bones, so standing the axe is at the hand's side and the
// hat on top of the head, and both go along when the villager walks or nods.
TEST(VillagerLook, ToolsAndHatsFollowTheHandAndTheHead)
{
    ASSERT_TRUE(HasTestDevice());
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    LoadedBody body = LoadVillagerBody();
    CMVOrvaneHuman* v = body.Villager.get();
    ASSERT_NE(nullptr, body.Instance);
    v->AddWorkerTool(0);
    v->AddHumanHat(0);
    ASSERT_NE(nullptr, v->WorkerTool);
    ASSERT_NE(nullptr, v->HumanHat);
    ASSERT_TRUE(v->PlayAnimation(L"Idle1", 0.0f));
    const float saved = QEngine->GameDelta;
    QEngine->GameDelta = 0.0f;
    v->UpdateHumanAsinc();
    QEngine->GameDelta = saved;
    const qeFloat3 toolAtRest = v->WorkerTool->Position - v->Position;
    const qeFloat3 hatAtRest = v->HumanHat->Position - v->Position;
    EXPECT_NEAR(0.22f, toolAtRest.x, 0.01f);
    EXPECT_NEAR(0.85f, toolAtRest.y, 0.01f);
    EXPECT_NEAR(0.08f, toolAtRest.z, 0.01f);
    EXPECT_NEAR(0.0f, hatAtRest.x, 0.01f);
    EXPECT_NEAR(1.66f, hatAtRest.y, 0.01f);
    ASSERT_TRUE(v->PlayAnimation(L"Walk1", 0.0f));
    Advance(v, 0.25f);
    const qeFloat3 toolWalking = v->WorkerTool->Position - v->Position;
    EXPECT_GT(std::fabs(toolWalking.z - toolAtRest.z), 0.1f) << "the tool does not swing with the arm";
    EXPECT_NEAR(toolAtRest.x, toolWalking.x, 0.01f);
    v->ReleaseHuman();
}

// Bodies made after the villager models were preloaded are copies of the preloaded model:
// no file is read for them, and each has an animation player of its own, so two villagers
// play different clips at once.
TEST(VillagerLook, BodiesCopiedFromThePreloadedModelEachPlayTheirOwnClip)
{
    ASSERT_TRUE(HasTestDevice());
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    InitHumanModels();
    ASSERT_GT(HumanModels.Preloaded.ElementNum(), 1u);
    const wChar* file = QueryFieldString(TABLE_VILLAGER_MODELS, 1, 5);
    // The model of row 1's file (the first row naming that file holds it).
    const QE_Assembly* preloaded = nullptr;
    for (uint32_t i = 0; i < HumanModels.Preloaded.ElementNum() && !preloaded; i++) {
        const QE_Assembly* model = HumanModels.Preloaded[i];
        preloaded = model && _wcsicmp(model->FileName, file) == 0 ? model : nullptr;
    }
    ASSERT_NE(nullptr, preloaded);
    // The preloaded model's mesh finishes loading on the device before copies are made.
    for (int tries = 0; tries < 200; tries++) {
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)preloaded->Meshes[0]->MeshId));
        if (mesh && mesh->LoadState == MESH_LOADED) {
            break;
        }
        Sleep(10);
    }
    CMVOrvaneHuman walker, idler;
    walker.Age = idler.Age = 300;
    LogCapture log;
    BuildHumanBody(&walker, file);
    BuildHumanBody(&idler, file);
    EXPECT_FALSE(log.Contains("QE_Assembly")) << log.Text();
    MeshInstance* a = GetMeshInstance((uint32_t)walker.Assembly->Meshes[0]->MeshId);
    MeshInstance* b = GetMeshInstance((uint32_t)idler.Assembly->Meshes[0]->MeshId);
    MeshInstance* source = GetMeshInstance((uint32_t)preloaded->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, a->Animation);
    ASSERT_NE(nullptr, b->Animation);
    EXPECT_NE(a->Animation, b->Animation);
    EXPECT_NE(source->Animation, a->Animation);
    EXPECT_TRUE(walker.PlayAnimation(L"Walk1", 0.0f));
    EXPECT_TRUE(idler.PlayAnimation(L"Idle1", 0.0f));
    EXPECT_STREQ(L"Walk1", a->Animation->Runtime.CurrentNode->Name);
    EXPECT_STREQ(L"Idle1", b->Animation->Runtime.CurrentNode->Name);
    EXPECT_EQ(1, walker.Assembly->IsShown());
    walker.ReleaseHuman();
    idler.ReleaseHuman();
    ReleaseHumanModels();
}

// A villager read from a save has no body until its first update: the save written right
// after the load is the one read (the model matrix, the clip, the tool and hat ids kept),
// and the first update makes the body with the clip playing, the tool and the hat on.
TEST(VillagerLook, ALoadedVillagersBodyIsMadeOnItsFirstUpdate)
{
    ASSERT_TRUE(HasTestDevice());
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    InitHumanModels();
    ASSERT_GT(HumanModels.Preloaded.ElementNum(), 0u);
    for (int tries = 0; tries < 200; tries++) {
        const QE_Assembly* preloaded = HumanModels.Preloaded[0];
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)preloaded->Meshes[0]->MeshId));
        if (mesh && mesh->LoadState == MESH_LOADED) {
            break;
        }
        Sleep(10);
    }
    CContainer<CMVOrvaneHuman> town(4, 4), loaded(4, 4);
    CMVOrvaneHuman* saved = CreateCityHuman(&town, 300, 0, 5.0f, 5.0f);
    ASSERT_NE(nullptr, saved->Assembly);
    saved->ActorId = 77;
    ASSERT_TRUE(saved->PlayAnimation(L"Walk1", 0.0f));
    saved->AddWorkerTool(0);
    saved->AddHumanHat(0);
    saved->Assembly->WorldMatrix.m[3][1] = 2.5f;   // a matrix the body's own update would not make
    auto write = [](CContainer<CMVOrvaneHuman>& list, const wchar_t* path) {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(WriteHumanSaveBlock(list, &file));
        file.CloseFile();
        return ReadFileBytes(path);
    };
    const std::string first = write(town, L"LazyBodyFirst.bin");
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"LazyBodyFirst.bin", L"rb"));
        ASSERT_TRUE(LoadHumansFromSaveFileBin(&loaded, &file, 149));
        file.CloseFile();
        HumanLoadLookup lookup;
        lookup.Version = 149;
        FixHumansAfterLoad(&loaded, lookup);
    }
    ASSERT_EQ(1u, loaded.ElementNum());
    CMVOrvaneHuman* v = loaded[0];
    EXPECT_EQ(nullptr, v->Assembly);
    EXPECT_EQ(1, v->BodyPending);
    EXPECT_EQ(0, v->WorkerToolId);
    EXPECT_EQ(0, v->HatId);
    EXPECT_EQ(first, write(loaded, L"LazyBodySecond.bin")) << "a save before the first update loses nothing";

    v->UpdateHuman(true);
    ASSERT_NE(nullptr, v->Assembly);
    EXPECT_EQ(0, v->BodyPending);
    EXPECT_NE(nullptr, v->WorkerTool);
    EXPECT_NE(nullptr, v->HumanHat);
    EXPECT_EQ(0, v->AnimationMissing);
    MeshInstance* instance = GetMeshInstance((uint32_t)v->Assembly->Meshes[0]->MeshId);
    ASSERT_TRUE(instance && instance->Animation && instance->Animation->Runtime.CurrentNode);
    EXPECT_STREQ(L"Walk1", instance->Animation->Runtime.CurrentNode->Name);
    // A tool given before the first update makes the body first and hangs on it.
    CMVOrvaneHuman* other = nullptr;
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"LazyBodyFirst.bin", L"rb"));
        ASSERT_TRUE(LoadHumansFromSaveFileBin(&loaded, &file, 149));
        file.CloseFile();
        other = loaded[1];
    }
    other->AddWorkerTool(1);
    ASSERT_NE(nullptr, other->Assembly);
    ASSERT_NE(nullptr, other->WorkerTool);
    EXPECT_EQ(1, other->WorkerToolId);
    EXPECT_EQ(other->Assembly, other->WorkerTool->Parent);
    for (uint32_t i = 0; i < town.ElementNum(); i++) {
        town[i]->ReleaseHuman();
    }
    for (uint32_t i = 0; i < loaded.ElementNum(); i++) {
        loaded[i]->ReleaseHuman();
    }
    ReleaseHumanModels();
}

// A model element naming no mesh: each of the three lookups of the update reports it under
// the villager's source name and its own line, and the colours wait for a model that loads.
TEST(VillagerLook, AMissingMeshIsReportedByEachLookupOfTheUpdateAndSkipped)
{
    auto v = Shown(300, 0);
    v->Assembly->Meshes.AddNew()->MeshId = 0xFFF0;     // a slot the mesh list does not have
    LogCapture log;
    v->UpdateHumanAsinc();
    for (int line : { 2477, 2515, 2537 }) {
        const std::string text = "<cpp file: Engine\\Morvane\\Morvane_OrvaneHuman, line: " + std::to_string(line) +
                                 ", function: CMVOrvaneHuman::UpdateHumanAsinc()>";
        EXPECT_TRUE(log.Contains(text.c_str())) << line;
    }
    EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF 65520"));
    EXPECT_EQ(0, v->ColoursApplied);
    EXPECT_FLOAT_EQ(1.0f, v->ToolScale.x);
    v->Assembly->Meshes.DeleteAllPointers();
    v->ReleaseHuman();
}

// A villager from a save older than the model matrix: its body, made on the first update,
// stands at the villager's place, where the saved matrix of a newer save would have put it.
TEST(VillagerLook, ABodyFromASaveWithoutTheMatrixStandsWhereTheVillagerStands)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    const struct { bool HasMatrix; float X, Z; } cases[] = {
        { false, 5.0f, 7.0f },                 // the villager's own place
        { true, 11.0f, 13.0f },                // the saved matrix's place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.HasMatrix);
        CMVOrvaneHuman v;
        v.Age = 300;
        v.ModelRow = 0;
        v.Position = qeFloat3(5.0f, 0.0f, 7.0f);
        v.BodyPending = 1;
        v.PendingBodyHasMatrix = c.HasMatrix ? 1 : 0;
        v.PendingBodyMatrix[12] = 11.0f;       // a matrix only a newer save gives
        v.PendingBodyMatrix[14] = 13.0f;
        v.BuildPendingBody();
        ASSERT_NE(nullptr, v.Assembly);
        EXPECT_FLOAT_EQ(c.X, v.Assembly->WorldMatrix.m[3][0]);
        EXPECT_FLOAT_EQ(c.Z, v.Assembly->WorldMatrix.m[3][2]);
        v.ReleaseHuman();
    }
}
