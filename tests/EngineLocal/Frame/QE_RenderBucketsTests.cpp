/*
 * Checks the pass that sorts meshes into render buckets by the bits of their sort code and by
 * their shaders, leaves out meshes that cannot be drawn, and orders distance-sorted instances.
 * BuildRenderOrderLists fills the buckets and has to run before CollectSortedInstances, which
 * reads them. The buckets and the shader lists are shared objects that the fixture empties after
 * each test, while the mesh list belongs to the fixture itself.
 */
#include "QE_RenderBuckets.h"
#include "QE_MaterialList.h"
#include "QE_RenderOrder.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const int32_t PBR_SHADER = 7;                  // shader numbers placed in the render-order lists
const int32_t NEAR_SHADER = 8;
// Placed in no list, so a mesh with this shader keeps the bucket of its code.
const int32_t PLAIN_SHADER = 9;

// A mesh list of hand-made meshes, and two shaders placed in the render-order lists.
class RenderBuckets : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        // The base class sets up the engine root first and tears it down last, so the shared lists
        // are filled and emptied while it exists.
        FreshEngineRootTest::SetUp();
        RenderOrderTable* table = GetRenderOrderTable();
        table->PbrTransparentShaders.Add(GetShader(PBR_SHADER));
        table->NearEffectShaders.Add(GetShader(NEAR_SHADER));
    }
    void TearDown() override
    {
        ClearRenderOrderShaders();
        GetRenderOrderBuckets()->Clear();
        FreshEngineRootTest::TearDown();
    }
    // Makes a mesh that passes every check of the bucket pass, so a test has to spoil only the one
    // condition it is about. A negative shader number gives a mesh without a material.
    QE_Mesh* AddMesh(int32_t sortCode, int32_t materialShader, int instances, bool inView = true)
    {
        QE_Mesh* mesh = List.Slots.Add(new QE_Mesh);
        mesh->InUse = 1;
        mesh->Ready = 1;
        mesh->LoadState = MESH_LOADED;
        mesh->RenderClass = sortCode;
        if (materialShader >= 0) {
            const uint32_t material = AllocateMaterial();
            GetMaterial(material)->Shader = materialShader;
            mesh->MeshMaterials.AddValue(material);
        }
        for (int i = 0; i < instances; i++) {
            MeshInstance* instance = mesh->MeshInstances.Add(new MeshInstance);
            InitMeshInstance(instance);
            instance->State.InView = inView ? 1 : 0;
            instance->State.Visible = 1;
        }
        return mesh;
    }
    // Finds a mesh by scanning every bucket, so an unexpected extra bucket shows too. Codes come
    // out in bucket order, and the expected lists must follow it. The scan stops at Used because
    // cells past it may hold meshes of an earlier frame.
    std::vector<int32_t> BucketsOf(const QE_Mesh* mesh)
    {
        std::vector<int32_t> codes;
        RenderOrderBuckets* buckets = GetRenderOrderBuckets();
        for (int32_t b = 0; b < RENDER_BUCKET_COUNT; b++) {
            for (int32_t i = 0; i < buckets->Buckets[b].Used; i++) {
                if (buckets->Buckets[b].Get(i) == mesh) {
                    codes.push_back(RENDER_BUCKET_CODES[b]);
                }
            }
        }
        return codes;
    }
    StaticMeshList List;
};

TEST_F(RenderBuckets, MeshesGoIntoTheBucketsOfTheirSortCodeAndShaders)
{
    struct Case {
        int32_t              Code;
        int32_t              Shader;           // of the mesh's material, -1 none
        std::vector<int32_t> Buckets;
        // The pass writes the resulting code back into the mesh, so the next build starts from it;
        // the fourth row starts from the 0x200 that the third one ends with.
        int32_t              CodeAfter;
    };
    const Case cases[] = {
        { 0, -1, { 0x1 }, 0x1 },                       // no code: standard
        { 0x1, PLAIN_SHADER, { 0x1 }, 0x1 },
        { 0x1, PBR_SHADER, { 0x200 }, 0x200 },         // the shader moves it out of the standard bucket
        { 0x200, -1, { 0x1 }, 0x1 },                   // no listed shader any more: back to standard
        { 0x1, NEAR_SHADER, { 0x800 }, 0x800 },
        { 0x42, -1, { 0x2, 0x40 }, 0x42 },             // several bits: one bucket per bit
        { 0x20, PBR_SHADER, {}, 0x20 },                // late meshes keep their code and no bucket
        { 0x4000, PBR_SHADER, { 0x4000 }, 0x4000 },    // 0x4000 and 0x8000 stay in their own bucket only
        { 0x8000, -1, { 0x8000 }, 0x8000 },
        { 0x4002, -1, { 0x2, 0x4000 }, 0x4002 },     // only exactly 0x4000 keeps to one bucket
    };
    std::vector<QE_Mesh*> meshes;
    for (const Case& c : cases) {
        meshes.push_back(AddMesh(c.Code, c.Shader, 2));
    }
    // All meshes go through one build, so the rows also show that one mesh does not affect the
    // bucket of another.
    BuildRenderOrderLists(GetRenderOrderBuckets(), &List);
    for (size_t i = 0; i < meshes.size(); i++) {
        EXPECT_EQ(BucketsOf(meshes[i]), cases[i].Buckets) << "case " << i;
        EXPECT_EQ(meshes[i]->RenderClass, cases[i].CodeAfter) << "case " << i;
    }
}

TEST_F(RenderBuckets, HiddenBusyAndOutOfViewMeshesAreLeftOutAndOverridesAddTheirClass)
{
    // Each of the first four meshes fails one condition: still loading, not ready, no instances,
    // or its only instance out of view.
    QE_Mesh* loading = AddMesh(0x1, -1, 2);
    loading->LoadState = MESH_LOADING;
    QE_Mesh* notReady = AddMesh(0x1, -1, 2);
    notReady->Ready = 0;
    QE_Mesh* empty = AddMesh(0x1, -1, 0);
    QE_Mesh* singleOutOfView = AddMesh(0x1, -1, 1, false);
    QE_Mesh* overridden = AddMesh(0x1, PLAIN_SHADER, 2);
    // Only one of the two instances overrides its shader, yet the whole mesh moves to 0x200 with
    // both instances counted.
    overridden->MeshInstances[1]->Override.Enabled = 1;
    overridden->MeshInstances[1]->Override.ShaderId = PBR_SHADER;
    BuildRenderOrderLists(GetRenderOrderBuckets(), &List);
    for (const QE_Mesh* mesh : { loading, notReady, empty, singleOutOfView }) {
        EXPECT_TRUE(BucketsOf(mesh).empty());
    }
    EXPECT_EQ(BucketsOf(overridden), (std::vector<int32_t>{ 0x200 }));
    EXPECT_EQ(GetRenderOrderBuckets()->Bucket(0x200)->VisibleInstances, 2);
}

TEST_F(RenderBuckets, DistanceSortedInstancesComeNearestFirstWithinTheFarDistance)
{
    struct Placed {
        float   X;
        int32_t Bias;
    };
    // The first three go to one mesh and the rest to the other, so the right order needs a sort
    // across meshes. 99.9 lies just within the far distance of 100.
    const Placed placed[] = { { 50.0f, 0 }, { 10.0f, 0 }, { 30.0f, 0 }, { 10.0f, 5 }, { 200.0f, 0 }, { 99.9f, 0 } };
    QE_Mesh* first = AddMesh(0x40, -1, 3);
    QE_Mesh* second = AddMesh(0x40, -1, 3);
    std::vector<MeshInstance*> instances;
    for (int i = 0; i < 3; i++) instances.push_back(first->MeshInstances[i]);
    for (int i = 0; i < 3; i++) instances.push_back(second->MeshInstances[i]);
    for (size_t i = 0; i < instances.size(); i++) {
        instances[i]->World.m[3][0] = placed[i].X;
        instances[i]->SortCategory = placed[i].Bias;
    }
    RenderOrderBuckets* buckets = GetRenderOrderBuckets();
    BuildRenderOrderLists(buckets, &List);
    CollectSortedInstances(buckets, qeFloat3(0.0f, 0.0f, 0.0f), 100.0f);
    // The two instances at 10 are told apart by their bias, and the unbiased one comes first.
    const MeshInstance* expected[] = { instances[1], instances[3], instances[2], instances[0], instances[5] };
    ASSERT_EQ(buckets->SortedUsed, 5);                 // 200 lies beyond the far distance
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(buckets->Sorted[(uint32_t)i]->Instance, expected[i]) << i;
    }
    // The key is the distance plus 0.01 for each unit of bias: 10 + 5 * 0.01 = 10.05. A bias thus
    // settles near ties without outweighing real distance.
    EXPECT_FLOAT_EQ(buckets->Sorted[1u]->Key, 10.05f);
}

}  // namespace

// Cells are reused: clearing the one set of buckets for a new frame keeps every cell it
// grew, and a smaller frame refills them from the first; instances count only in view.
TEST_F(RenderBuckets, ClearedBucketsKeepTheirCellsForTheNextFrame)
{
    // Visible instances add up to 1 + 2 + 0 = 3. The third mesh still takes a cell, because Add
    // itself does not leave out meshes that are out of view.
    QE_Mesh* meshes[3] = { AddMesh(1, -1, 1), AddMesh(1, -1, 2), AddMesh(1, -1, 2, false) };
    RenderOrderBucket* bucket = GetRenderOrderBuckets()->Bucket(0x1);
    ASSERT_NE(bucket, nullptr);
    for (QE_Mesh* mesh : meshes) {
        bucket->Add(mesh);
    }
    // A null mesh is ignored: it takes no cell and changes no count.
    bucket->Add(nullptr);
    EXPECT_EQ(bucket->Used, 3);
    EXPECT_EQ(bucket->VisibleInstances, 3);
    // Set by hand, as no sort runs here, to show that the clear resets this count as well.
    GetRenderOrderBuckets()->SortedUsed = 5;
    ClearRenderOrderLists();
    EXPECT_EQ(bucket->Used, 0);
    EXPECT_EQ(bucket->VisibleInstances, 0);
    EXPECT_EQ(GetRenderOrderBuckets()->SortedUsed, 0);
    ASSERT_EQ(bucket->Cells.ElementNum(), 3u);
    // The mesh goes into cell 0 again. The other two cells stay allocated but spare, so only Used
    // tells how many are valid.
    bucket->Add(meshes[1]);
    EXPECT_EQ(bucket->Cells.ElementNum(), 3u);
    EXPECT_EQ(bucket->Get(0), meshes[1]);
    EXPECT_EQ(bucket->Used, 1);
    EXPECT_EQ(GetRenderOrderBuckets()->Bucket(0x20), nullptr);   // the late code has no bucket
}

