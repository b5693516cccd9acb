// Free models: the definitions from the free-model table, a model's delay, life, end and
// deletion (with and without end mode 1), the cut-short end, the timed move, the deletion
// order, the group removal, and the placement of a linked model aimed at its target.
#include "QE_FreeModels.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_LightEmitter.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_ParticleEmiter.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Free model test", true), 0);

const wchar_t* const Signpost = L"Data\\Models\\Signpost\\Signpost.asb";

// One definition: the signpost, loaded at once, with an emitter that is not permanent.
class FreeModels : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->WorldOriginOffset = qeFloat3();
        CFreeModel* definition = GetFreeModelSystem()->FreeModelDef.Add(new CFreeModel);
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(&definition->Assembly, Signpost, false, 0));
        definition->Assembly.ParticleEmitters.AddNew();
        definition->Assembly.ShowAssembly(false, 2);
    }
    void TearDown() override { ReleaseFreeModelSystem(); }

    static CFreeModel* Add(float delay, float lifetime, const qeFloat3& at = qeFloat3(1, 2, 3))
    {
        return FreeModelAdd(-delay, at, 0, lifetime, 0, 1, qeFloat3(1, 1, 1));
    }
    static uint32_t Count() { return GetFreeModelSystem()->FreeModelList.ElementNum(); }
};

}   // namespace

TEST_F(FreeModels, TheTableGivesOneHiddenDefinitionPerRowAndBadInputIsReported)
{
    ReleaseFreeModelSystem();
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    const wChar* good[] = { L"0", L"Sign", Signpost };
    const wChar* bad[] = { L"1", L"Lost", L"Data\\Models\\Missing\\Nothing.asb" };
    const int32_t first = AddBaseRow(FREE_MODEL_TABLE, good, 3);
    AddBaseRow(FREE_MODEL_TABLE, bad, 3);
    LogCapture log;
    InitFreeModelSystem();
    const CContainer<CFreeModel>& defs = GetFreeModelSystem()->FreeModelDef;
    ASSERT_EQ((uint32_t)first + 2, defs.ElementNum());
    EXPECT_GE(defs[(uint32_t)first]->Assembly.Meshes.ElementNum(), 1u);
    EXPECT_EQ(0u, defs[(uint32_t)first + 1]->Assembly.Meshes.ElementNum());
    for (uint32_t i = 0; i < defs.ElementNum(); i++) {
        EXPECT_EQ(0, defs[i]->Assembly.IsShown()) << i;
    }
    EXPECT_TRUE(log.Contains("Error! InitFreeModelSystem Can't open file " + std::to_string(first + 1) +
                             " <Data\\Models\\Missing\\Nothing.asb>"))
        << log.Text();
    const int32_t count = (int32_t)defs.ElementNum();
    for (int32_t index : { -1, count, count + 7 }) {
        EXPECT_EQ(nullptr, FreeModelAdd(0, qeFloat3(), index, 1, 0, 1, qeFloat3(1, 1, 1)));
        EXPECT_TRUE(log.Contains("Error! FreeModelAdd <" + std::to_string(index) + "> <" + std::to_string(count) + ">")) << index;
    }
    EXPECT_EQ(0u, Count());
    ReleaseFreeModelSystem();
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
}

TEST_F(FreeModels, AModelWaitsShowsSwitchesOffAndGoesByItsEndMode)
{
    struct Case {
        uint8_t EndMode;
        float   GoneAt;                        // seconds of frames, the delay included
        int32_t EmitterFlag;                   // the stop the emitter got: paused or dropped
    };
    for (const Case c : { Case{ 0, 1.5f + 5.0f, 0 }, Case{ 1, 1.5f + 3.0f, 1 } }) {
        CFreeModel* m = Add(1.5f, 3.0f);
        m->EndMode = c.EndMode;
        CParticleEmiter* emitter = m->Assembly.ParticleEmitters[0];
        float t = 0.0f;
        for (; t < 1.5f - 1e-4f; t += 0.5f) {
            EXPECT_EQ(0, m->Assembly.IsShown()) << t;
            UpdateFreeModelsBy(0.5f);
        }
        EXPECT_EQ(1, m->Assembly.IsShown()) << "shown when its age reaches 0";
        for (; t < 1.5f + 3.0f - 1e-4f; t += 0.5f) {
            EXPECT_EQ(0, emitter->RunFlags[c.EmitterFlag]) << t;
            UpdateFreeModelsBy(0.5f);
        }
        if (c.EndMode == 1) {
            EXPECT_EQ(0u, Count()) << "end mode 1 goes when the age reaches the lifetime";
            continue;
        }
        ASSERT_EQ(1u, Count());
        UpdateFreeModelsBy(0.5f);              // age 3.5: past the lifetime
        EXPECT_EQ(1, emitter->RunFlags[0]) << "emission paused, particles live out";
        for (t += 0.5f; t < c.GoneAt - 1e-4f; t += 0.5f) {
            EXPECT_EQ(1u, Count()) << t;
            UpdateFreeModelsBy(0.5f);
        }
        EXPECT_EQ(0u, Count()) << "deleted when the age reaches lifetime + 2";
    }
}

// A new model's loaded meshes draw with materials that throw no shadow, and its emitters
// follow its world matrix; a mesh the look-up cannot find is reported in the add's name.
TEST_F(FreeModels, AnAddedModelThrowsNoShadowAndItsEmittersFollowIt)
{
    const QE_Assembly& definition = GetFreeModelSystem()->FreeModelDef[0]->Assembly;
    std::vector<CMaterial*> materials;
    for (uint32_t m = 0; m < definition.Meshes.ElementNum(); m++) {
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)definition.Meshes[m]->MeshId));
        ASSERT_NE(nullptr, mesh);
        ASSERT_EQ(MESH_LOADED, mesh->LoadState);
        for (uint32_t k = 0; k < mesh->MeshSubset.ElementNum(); k++) {
            CMaterial* material = GetMaterial(*mesh->MeshMaterials[(uint32_t)mesh->MeshSubset[k]->MaterialNumber]);
            ASSERT_NE(nullptr, material);
            material->ShadowCast = 1;
            materials.push_back(material);
        }
    }
    ASSERT_FALSE(materials.empty());
    CFreeModel* m = Add(0.0f, 3.0f);
    for (size_t i = 0; i < materials.size(); i++) {
        EXPECT_EQ(0, materials[i]->ShadowCast) << i;
    }
    EXPECT_EQ(&m->Assembly.WorldMatrix, m->Assembly.ParticleEmitters[0]->GetWorldMatrix());

    QE_AssemblyMesh* lost = GetFreeModelSystem()->FreeModelDef[0]->Assembly.Meshes.AddNew();
    lost->MeshId = -1;
    LogCapture log;
    Add(0.0f, 3.0f);
    EXPECT_TRUE(log.Contains("<cpp file: Engine\\QE_FreeModel, line: 695, function: FreeModelAdd()>")) << log.Text();
}

TEST_F(FreeModels, AModelFinishedBeforeItStartsIsNeverShownAndGoesTwoSecondsLater)
{
    CFreeModel* m = Add(1.0f, 5.0f);
    FinishFreeModel(m);
    EXPECT_FLOAT_EQ(5.01f, m->Age);
    for (int i = 0; i < 3; i++) {
        UpdateFreeModelsBy(0.5f);
        EXPECT_EQ(0, m->Assembly.IsShown()) << i;
        EXPECT_EQ(1u, Count()) << i;
    }
    UpdateFreeModelsBy(0.5f);
    EXPECT_EQ(0u, Count());
}

TEST_F(FreeModels, ATimedMoveEndsExactlyAtItsOffsetAndAnAtOnceMoveJumps)
{
    CFreeModel* m = Add(0.0f, 100.0f);
    UpdateFreeModelsBy(0.0f);
    FreeModelMoveTo(m, qeFloat3(10, 0, 0), 2.0f, false);
    UpdateFreeModelsBy(0.5f);
    EXPECT_NEAR(1.0f + 2.5f, m->SpawnPosition.x, 1e-5f);
    EXPECT_NEAR(3.5f, m->Assembly.WorldMatrix.m[3][0], 1e-5f);
    for (int i = 0; i < 3; i++) {
        UpdateFreeModelsBy(0.5f);
    }
    EXPECT_FLOAT_EQ(11.0f, m->SpawnPosition.x);
    EXPECT_EQ(0, m->MoveActive);
    UpdateFreeModelsBy(0.5f);
    EXPECT_FLOAT_EQ(11.0f, m->SpawnPosition.x);
    FreeModelMoveTo(m, qeFloat3(0, 0, -3), 5.0f, true);
    EXPECT_FLOAT_EQ(0.0f, m->SpawnPosition.z);
    EXPECT_FLOAT_EQ(0.0f, m->Assembly.WorldMatrix.m[3][2]);
    // Pending moves end at their goals at once.
    FreeModelMoveTo(m, qeFloat3(0, 4, 0), 9.0f, false);
    ApplyFreeModelMoves();
    EXPECT_FLOAT_EQ(6.0f, m->SpawnPosition.y);
    EXPECT_EQ(0, m->MoveActive);
}

TEST_F(FreeModels, DeletingTheFirstOfThreeMovesTheThirdIntoItsSlot)
{
    Add(0, 1);
    CFreeModel* second = Add(0, 1);
    CFreeModel* third = Add(0, 1);
    FreeModelDelete(0);
    ASSERT_EQ(2u, Count());
    EXPECT_EQ(third, GetFreeModelSystem()->FreeModelList[0]);
    EXPECT_EQ(second, GetFreeModelSystem()->FreeModelList[1]);
    FreeModelDelete(-1);
    FreeModelDelete(2);
    EXPECT_EQ(2u, Count());
}

TEST_F(FreeModels, GroupRemovalLeavesLinkedModelsAlone)
{
    QEActor owner;
    CFreeModel* linked = Add(0, 10);
    FreeModelLink(linked, &owner);
    CFreeModel* five = Add(0, 10);
    five->Group = 5;
    CFreeModel* six = Add(0, 10);
    six->Group = 6;
    RemoveFreeModelsOfGroup(5);
    ASSERT_EQ(2u, Count());
    EXPECT_EQ(linked, GetFreeModelSystem()->FreeModelList[0]);
    EXPECT_EQ(six, GetFreeModelSystem()->FreeModelList[1]);
    RemoveFreeModelsOfGroup(-1);
    ASSERT_EQ(1u, Count());
    EXPECT_EQ(linked, GetFreeModelSystem()->FreeModelList[0]);
    linked->Link.Release();
}

TEST_F(FreeModels, ALinkedModelStandsAtItsOffsetAimsAtItsTargetAndReachesIt)
{
    QEActor owner;
    owner.Assembly = new QE_Assembly();
    owner.Position = qeFloat3(10, 0, 0);
    owner.Assembly->Position = owner.Position;
    qeMatrix turn;
    MatrixRotationY(turn, 1.5707963f);         // +z of the owner points along +x
    owner.Assembly->SetRotationMatrix(turn);
    CFreeModel* m = Add(0, 10, qeFloat3(0, 0, 2));
    FreeModelLink(m, &owner);
    QEActor* target = new QEActor();
    target->Position = qeFloat3(12, 0, 6);
    m->Target.Set(target);
    UpdateFreeModelsBy(0.1f);
    const QE_Assembly& a = m->Assembly;
    EXPECT_NEAR(12.0f, a.WorldMatrix.m[3][0], 1e-4f) << "the offset turned by the owner";
    EXPECT_NEAR(0.0f, a.WorldMatrix.m[3][2], 1e-4f);
    EXPECT_NEAR(6.0f, m->TargetPosition.z, 1e-6f);
    // The model's forward axis runs to the target, its length stretched to reach it.
    const float length = 2.0f * a.AABB.HalfSize.z;
    ASSERT_GT(length, 0.0f);
    EXPECT_NEAR(1.0f, a.RotationMatrix.m[2][2], 1e-4f);
    EXPECT_NEAR(6.0f / length, a.Scale.z, 1e-4f);
    // A target that is gone reads as the origin and says so.
    delete target;
    LogCapture log;
    UpdateFreeModelsBy(0.1f);
    EXPECT_TRUE(log.Contains("Error! qeFloat3 QEActor::GetPosition(), there is no actor on this object")) << log.Text();
    EXPECT_FLOAT_EQ(0.0f, m->TargetPosition.z);
    // Without its owner the model stands on its own, at its position, unturned.
    m->Link.Release();
    UpdateFreeModelsBy(0.1f);
    EXPECT_NEAR(2.0f, m->Assembly.WorldMatrix.m[3][2], 1e-4f);
    m->Target.Release();
    owner.Assembly->ReleaseAssemblyElements();
    owner.Assembly->Release();
    delete owner.Assembly;
    owner.Assembly = nullptr;
}

namespace {

std::vector<void*> ClearedScriptsOf;   // the models whose scripts the table was asked to clear

}   // namespace

// A deleted model's scripts are cleared through the script core's table before the model
// goes, and the release of the system clears every model's; without the table the models
// go all the same.
TEST_F(FreeModels, ScriptsOfADeletedModelAreClearedThroughTheTableWhenItIsFilled)
{
    const FreeModelScriptServices kept = FreeModelScriptServicesTable;
    FreeModelScriptServicesTable = FreeModelScriptServices();
    Add(0, 1);
    Add(0, 1);
    FreeModelDelete(1);
    EXPECT_EQ(1u, Count());
    FreeModelDelete(0);
    EXPECT_EQ(0u, Count());

    ClearedScriptsOf.clear();
    FreeModelScriptServicesTable.ReleaseScriptsOf = [](void* model) { ClearedScriptsOf.push_back(model); };
    CFreeModel* first = Add(0, 1);
    CFreeModel* second = Add(0, 1);
    CFreeModel* third = Add(0, 1);
    FreeModelDelete(0);
    EXPECT_EQ(std::vector<void*>{ first }, ClearedScriptsOf);
    ReleaseFreeModels();
    EXPECT_EQ((std::vector<void*>{ first, third, second }), ClearedScriptsOf) << "the release clears in list order";
    FreeModelScriptServicesTable = kept;
}
