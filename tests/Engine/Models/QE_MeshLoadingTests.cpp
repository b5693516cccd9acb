/*
 * Exercises the mesh manager from request to teardown: loader threads, shared slots, priorities,
 * releases and failures. CreateMesh returns an id made of a slot and an instance; an asynchronous
 * request waits in a queue until UpdateMeshManager starts a worker, and a later step finishes what
 * the worker has read. Releases are completed by the manager as well, so tests wait with PumpUntil
 * for an empty queue before they check that a slot is free. The manager, its switches and its
 * worker limit are global, so what one test leaves set can reach the next.
 */
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_LoaderSwitches.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <atomic>
#include <thread>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Mesh loading test", true), 0);

const wchar_t* const SIGNPOST = L"Data\\Models\\Signpost\\Signpost.mdl";
const wchar_t* const SIGNPOST_MTR = L"Data\\Models\\Signpost\\Signpost.mtr";
const wchar_t* const BANNER = L"Data\\Models\\Banner\\Banner.mdl";

class MeshLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        // The limit is global and one test lowers it to 1, so it is set again before each test.
        SetMeshWorkerLimit(0);
    }
};

// Only the slot part of the id picks the mesh, so two requests for one file give the same pointer.
// Tests may keep it past a release to look at InUse, but not past DeinitAllMesh, which deletes the
// meshes.
QE_Mesh* MeshOf(uint32_t id)
{
    return GetMeshById(GetMeshIdSlot(id));
}

// The second request comes while the first is still queued, so it has to be matched to a mesh that
// has not been read yet.
TEST_F(MeshLoading, AModelRequestedTwiceIsLoadedOnceOnItsThread)
{
    LogCapture log;
    // The third argument allows a loader thread and the fourth is the priority; then come the
    // material file, the animation clips and the animation system file.
    const uint32_t first = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    const uint32_t second = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    EXPECT_EQ(GetMeshIdSlot(first), GetMeshIdSlot(second));
    EXPECT_NE(GetMeshIdInstance(first), GetMeshIdInstance(second));
    EXPECT_FALSE(IsMeshManagerIdle());
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    EXPECT_TRUE(IsMeshManagerIdle());
    QE_Mesh* mesh = MeshOf(first);
    EXPECT_TRUE(IsMeshReady(first));
    EXPECT_TRUE(IsMeshReady(second));
    EXPECT_EQ(2u, mesh->MeshMaterials.ElementNum()) << "the material file was read once";
    EXPECT_EQ(8, mesh->MeshVertexBuffer.VertexCount);
    EXPECT_NE(nullptr, mesh->MeshVertexBuffer.VertexBuffer);
    EXPECT_NE(nullptr, mesh->MeshVertexBuffer.ConstantBuffer);
    EXPECT_NE(nullptr, mesh->MeshVertexBuffer.SecondConstantBuffer);
    EXPECT_EQ(nullptr, mesh->MeshVertexBuffer.BoneBuffer) << "static meshes have no bone buffer";
    EXPECT_EQ(1, mesh->CastsShadows);
    EXPECT_EQ(nullptr, mesh->LoaderThread);
    EXPECT_FALSE(log.Contains("Error"));
    // A third request after the load shares the slot and its buffers at once.
    const uint32_t third = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    EXPECT_EQ(GetMeshIdSlot(first), GetMeshIdSlot(third));
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    // Each request made an instance of its own, so all three ids must be released before the slot
    // is given up.
    ReleaseMesh(first);
    ReleaseMesh(second);
    ReleaseMesh(third);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    EXPECT_FALSE(mesh->InUse);
}

// The loader switch off: a request that allows the loader threads is read at once, ready
// when CreateMesh returns, with nothing queued.
TEST_F(MeshLoading, TheLoaderSwitchOffLoadsARequestAtOnce)
{
    LogCapture log;
    ASSERT_TRUE(IsAsyncMeshLoading()) << "the switch starts on";
    SetAsyncMeshLoading(false);
    const uint32_t id = CreateMesh(BANNER, false, true, 0, nullptr, nullptr, nullptr);
    // Restored before the assertions, because a fatal one returns from the test and would leave
    // the switch off for later tests.
    SetAsyncMeshLoading(true);
    ASSERT_NE(0xFFFFFFFFu, id);
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    EXPECT_TRUE(IsMeshReady(id));
    EXPECT_GT(MeshOf(id)->MeshVertexBuffer.VertexCount, 0);
    EXPECT_FALSE(log.Contains("Error"));
    ReleaseMesh(id);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

// Under the separate-slots switch a second request of a loaded file takes a slot of its
// own (its own buffers); with the switch off again a request shares the first slot.
TEST_F(MeshLoading, UnderTheSeparateSlotsSwitchEveryRequestTakesASlotOfItsOwn)
{
    LogCapture log;
    // With loader threads off, each CreateMesh returns a finished mesh, so the buffers can be
    // compared without waiting.
    SetAsyncMeshLoading(false);
    const uint32_t first = CreateMesh(BANNER, false, true, 0, nullptr, nullptr, nullptr);
    ASSERT_NE(0xFFFFFFFFu, first);
    QEngine->SeparateMeshSlots = 1;
    const uint32_t separate = CreateMesh(BANNER, false, true, 0, nullptr, nullptr, nullptr);
    QEngine->SeparateMeshSlots = 0;
    const uint32_t shared = CreateMesh(BANNER, false, true, 0, nullptr, nullptr, nullptr);
    SetAsyncMeshLoading(true);
    ASSERT_NE(0xFFFFFFFFu, separate);
    ASSERT_NE(0xFFFFFFFFu, shared);
    EXPECT_NE(GetMeshIdSlot(first), GetMeshIdSlot(separate));
    EXPECT_TRUE(IsMeshReady(separate));
    EXPECT_NE(MeshOf(first)->MeshVertexBuffer.VertexBuffer, MeshOf(separate)->MeshVertexBuffer.VertexBuffer);
    EXPECT_NE(GetMeshIdSlot(separate), GetMeshIdSlot(shared)) << "the shared request found a slot of the file";
    // Together with the inequality before it, this leaves the first slot as the only accepted
    // answer.
    EXPECT_TRUE(GetMeshIdSlot(shared) == GetMeshIdSlot(first) || GetMeshIdSlot(shared) == GetMeshIdSlot(separate));
    EXPECT_FALSE(log.Contains("Error"));
    ReleaseMesh(first);
    ReleaseMesh(separate);
    ReleaseMesh(shared);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

// A failed load still has to leave the queue and report its failure through the id. The cases are
// a missing mesh on the threaded and the direct path, which log different lines, a good mesh whose
// material file is missing, and damaged content. The third shows that a missing material file
// fails the whole mesh.
TEST_F(MeshLoading, AFailedLoadIsAFailureThatCallersSee)
{
    ASSERT_TRUE(WriteDataFile(L"LoadFixtures\\damaged.mdl", "bin201 this is not a mesh"));
    struct Case {
        const wchar_t* File;
        const wchar_t* Material;
        bool           Asynchronous;
        const char*    Line;
    } cases[] = {
        { L"LoadFixtures\\missing.mdl", nullptr, true, "Error!!!! CreateMeshFromFile: " },
        { L"LoadFixtures\\missing2.mdl", nullptr, false, "Error! CreateMeshFromFileA <LoadFixtures\\missing2.mdl>" },
        { SIGNPOST, L"LoadFixtures\\missing.mtr", true, "LoadMaterialFromFile<LoadFixtures\\missing.mtr>" },
        { L"LoadFixtures\\damaged.mdl", nullptr, true, "Error" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        const uint32_t id = CreateMesh(c.File, false, c.Asynchronous, 0, c.Material, nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
        EXPECT_TRUE(IsMeshLoadFailed(id)) << c.File;
        EXPECT_FALSE(IsMeshReady(id)) << c.File;
        EXPECT_FALSE(MeshOf(id)->Ready) << c.File;
        EXPECT_TRUE(log.Contains(c.Line)) << c.File << "\n" << log.Text();
        // A failed mesh keeps its slot until it is released. Draining the queue as well lets the
        // next case start with an empty one.
        ReleaseMesh(id);
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    }
}

// No manager step comes between the requests, so the first step chooses among all three. With
// priorities 5, 5 and 1 the third starts first, then the equal two in request order, which gives
// 2, 0, 1.
TEST_F(MeshLoading, LowerPriorityValuesStartFirstThenRequestOrder)
{
    SetMeshWorkerLimit(1);
    std::vector<std::wstring> names;
    for (int i = 0; i < 3; i++) {
        names.push_back(L"Order" + std::to_wstring(i) + L".mdl");
        std::wstring from = L"Data\\Models\\Signpost\\Signpost.mdl";
        // One file under three names, since requests for the same path would share a slot and
        // leave nothing to order. FALSE lets the copy replace a file from an earlier run.
        ASSERT_TRUE(CopyFileW(from.c_str(), names.back().c_str(), FALSE));
    }
    const uint32_t ids[3] = { CreateMesh(names[0].c_str(), false, true, 5, nullptr, nullptr, nullptr),
                              CreateMesh(names[1].c_str(), false, true, 5, nullptr, nullptr, nullptr),
                              CreateMesh(names[2].c_str(), false, true, 1, nullptr, nullptr, nullptr) };
    std::vector<int> started;
    while (started.size() < 3) {
        UpdateMeshManager();
        for (int i = 0; i < 3; i++) {
            // A quick worker may have finished before the state is read, so MESH_LOADED counts as
            // started too.
            const int32_t state = MeshOf(ids[i])->LoadState;
            const bool begun = state == MESH_LOADING || state == MESH_LOADED;
            if (begun && std::find(started.begin(), started.end(), i) == started.end()) {
                started.push_back(i);
            }
        }
        int loading = 0;
        for (int i = 0; i < 3; i++) {
            loading += MeshOf(ids[i])->LoadState == MESH_LOADING ? 1 : 0;
        }
        ASSERT_LE(loading, 1) << "the worker limit is one";
        Sleep(1);
    }
    EXPECT_EQ((std::vector<int>{ 2, 0, 1 }), started);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    for (uint32_t id : ids) {
        EXPECT_TRUE(IsMeshReady(id));
        ReleaseMesh(id);
    }
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

// No manager step runs between request and release, so no worker exists yet and a single step is
// enough to free the mesh.
TEST_F(MeshLoading, AQueuedMeshReleasedBeforeItsWorkerIsFreedUnread)
{
    const uint32_t id = CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", false, true, 0, nullptr, nullptr, nullptr);
    QE_Mesh* mesh = MeshOf(id);
    EXPECT_EQ(MESH_QUEUED, mesh->LoadState);
    ReleaseMesh(id);
    UpdateMeshManager();
    EXPECT_FALSE(mesh->InUse);
    EXPECT_EQ(MESH_FREE, mesh->LoadState);
    EXPECT_EQ(0, mesh->MeshVertexBuffer.VertexCount) << "never read";
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
}

TEST_F(MeshLoading, SkinnedInstancesGetTheirOwnAnimationSystems)
{
    CGrowableArray<AnimationFileName> clips;
    clips.GrowTo(1);
    clips.Size = 1;
    wcscpy(clips.Data[0].Path, L"Data\\Models\\Banner\\Banner.ani");
    LogCapture log;
    const uint32_t first = CreateMesh(BANNER, false, true, 0, nullptr, &clips, L"Data\\Models\\Banner\\Banner.anisys");
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    // Made after the mesh is loaded: the clips must not be read again, yet the new instance needs
    // an animation system at once.
    const uint32_t second = CreateMesh(BANNER, false, true, 0, nullptr, &clips, L"Data\\Models\\Banner\\Banner.anisys");
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    QE_Mesh* mesh = MeshOf(first);
    ASSERT_TRUE(IsMeshReady(first));
    EXPECT_NE(nullptr, mesh->MeshVertexBuffer.BoneBuffer);
    EXPECT_EQ(3, mesh->Animations.GetBoneCount());
    EXPECT_EQ(2u, mesh->Animations.Clips.ElementNum()) << "the clips were read once";
    AnimationSystem* a = GetMeshInstance(first)->Animation;
    AnimationSystem* b = GetMeshInstance(second)->Animation;
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->Active && b->Active);
    EXPECT_EQ(2u, a->Runtime.Nodes.ElementNum());
    *static_cast<uint8_t*>(a->Runtime.GetGlobalVariable(L"Gust")) = 1;
    // Gust was set in the first system only. Three steps of 0.1 take that one to Flutter, while
    // the second gets the same steps and stays in Still, so the two do not share their variables.
    for (int i = 0; i < 3; i++) {
        UpdateAnimationSystem(&a->Runtime, 0.1f);
        UpdateAnimationSystem(&b->Runtime, 0.1f);
    }
    EXPECT_STREQ(L"Flutter", a->Runtime.CurrentNode->Name);
    EXPECT_STREQ(L"Still", b->Runtime.CurrentNode->Name);
    ReleaseMesh(first);
    ReleaseMesh(second);
    // The instance's animation system goes with the release itself, before the queue is drained
    // and the mesh given up.
    EXPECT_EQ(nullptr, GetMeshInstance(first)->Animation);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

}  // namespace

namespace {

// A release only marks the mesh and queues it; the freeing waits for a manager step. A request
// that arrives before that step can cancel it and use the loaded mesh as it is.
TEST_F(MeshLoading, ARequestAfterAReleaseTakesTheSlotBack)
{
    const uint32_t first = CreateMesh(SIGNPOST, false, false, 0, SIGNPOST_MTR, nullptr, nullptr);
    ASSERT_TRUE(IsMeshReady(first));
    QE_Mesh* mesh = MeshOf(first);
    ReleaseMesh(first);
    EXPECT_TRUE(mesh->ReleasePending);
    const uint32_t again = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    EXPECT_EQ(GetMeshIdSlot(first), GetMeshIdSlot(again));
    EXPECT_FALSE(mesh->ReleasePending);
    EXPECT_TRUE(IsMeshLoadQueueEmpty()) << "the release entry is taken back";
    // A release entry left in the queue would free the mesh in this step, although the new request
    // holds it.
    UpdateMeshManager();
    EXPECT_TRUE(mesh->InUse);
    EXPECT_TRUE(IsMeshReady(again));
    // Another material file is another mesh.
    const uint32_t other = CreateMesh(SIGNPOST, false, false, 0, L"Data\\Models\\Signpost\\Other.mtr", nullptr, nullptr);
    EXPECT_NE(GetMeshIdSlot(first), GetMeshIdSlot(other));
    ReleaseMesh(again);
    ReleaseMesh(other);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

// A mesh whose worker has read it, released before the manager finished it and asked for
// again, keeps its queue entry: the manager's next step finishes it (its buffers, its
// loader thread's handle), and the new request's mesh becomes ready.
TEST_F(MeshLoading, ARequestAfterAReleaseOfAReadButUnfinishedMeshIsFinished)
{
    const uint32_t first = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    QE_Mesh* mesh = MeshOf(first);
    UpdateMeshManager();                       // starts the worker
    ASSERT_EQ(MESH_LOADING, mesh->LoadState);
    // A manager step in this loop could finish the mesh and close the gap under test. LoadState is
    // the worker's sign that its read is done; the handle is still open and the mesh not ready.
    while (mesh->LoadState != MESH_LOADED) {   // the worker's read, with no manager step
        Sleep(1);
    }
    ASSERT_NE(nullptr, mesh->LoaderThread);
    ASSERT_FALSE(mesh->Ready);
    ReleaseMesh(first);
    EXPECT_TRUE(mesh->ReleasePending);
    const uint32_t again = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    EXPECT_EQ(GetMeshIdSlot(first), GetMeshIdSlot(again));
    EXPECT_FALSE(mesh->ReleasePending);
    // Unlike after the release of a finished mesh, the entry has to stay: it is what brings the
    // manager back to create the buffers and make the mesh ready.
    EXPECT_FALSE(IsMeshLoadQueueEmpty()) << "the entry that finishes the mesh was taken away";
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    EXPECT_TRUE(mesh->InUse);
    EXPECT_TRUE(IsMeshReady(again));
    EXPECT_NE(nullptr, mesh->MeshVertexBuffer.ConstantBuffer);
    EXPECT_EQ(nullptr, mesh->LoaderThread) << "the worker's handle is closed";
    ReleaseMesh(again);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    EXPECT_FALSE(mesh->InUse);
}

// Last of the program: every mesh goes, the ones still in use too, and the table and its
// name index are empty afterwards; a request made after it starts from nothing.
TEST_F(MeshLoading, DeinitAllMeshDeletesEveryMeshEvenInUse)
{
    // Neither mesh is waited for or released, so the teardown meets loads that are still queued
    // and instances still in use.
    const uint32_t id = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    const uint32_t other = CreateMesh(BANNER, false, true, 0, nullptr, nullptr, nullptr);
    DeinitAllMesh();                           // drains the queue itself outside the game
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    EXPECT_EQ(0u, GetStaticMeshList()->Slots.ElementNum()) << "meshes in use are deleted all the same";
    // The ids outlive their meshes, and a query with one must give false although its slot is
    // gone.
    EXPECT_FALSE(IsMeshReady(id));
    EXPECT_FALSE(IsMeshReady(other));
    // A path left in the index would lead the next signpost request to a deleted slot.
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&GetStaticMeshList()->MeshPathIndex, SIGNPOST));
    const uint32_t again = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([again] { return IsMeshReady(again); }));
    ReleaseMesh(again);
    DeinitAllMesh();
    EXPECT_EQ(0u, GetStaticMeshList()->Slots.ElementNum());
}

// The engine's own meshes of the data tree load in one piece: the debug sphere (9 rings of
// 13 vertices) and the cube capture's cube (four vertices a face); the list the frame's
// buckets walk is the manager's once the render list is started.
TEST_F(MeshLoading, TheEngineMeshesOfTheDataTreeLoadWhole)
{
    InitMeshRenderList();
    EXPECT_EQ(GetMeshList(GetRenderDevice()), GetStaticMeshList());
    struct Case {
        const wchar_t* Path;
        int32_t        Vertices;
        int32_t        Indices;
    };
    // The counts follow from the shapes. Nine rings make 8 bands of 12 quads, and 8 x 12 x 6 gives
    // 576 indices; a cube has 6 faces of 4 vertices and 2 triangles, so 24 and 36.
    const Case cases[] = { { L"MorvaData\\Models\\Sphere\\NebulaSphere.mdl", 117, 576 },
                           { L"Data\\Shaders\\PBR\\Cube.mdl", 24, 36 } };
    for (const Case& c : cases) {
        LogCapture log;
        const uint32_t id = CreateMesh(c.Path, false, false, 0, nullptr, nullptr, nullptr);
        ASSERT_TRUE(IsMeshReady(id)) << log.Text();
        QE_Mesh* mesh = MeshOf(id);
        EXPECT_EQ(mesh->MeshVertexBuffer.VertexCount, c.Vertices);
        // With a single subset, its end index is the index count of the whole mesh.
        ASSERT_EQ(mesh->MeshSubset.ElementNum(), 1u);
        EXPECT_EQ(mesh->MeshSubset[0]->EndIndex, c.Indices);
        EXPECT_FALSE(log.Contains("Error!")) << log.Text();
        ReleaseMeshAndAllInstance(id);
    }
}

}  // namespace

namespace {

// Several threads ask for meshes at once: each distinct file gets a slot of its own (no
// two creators take one slot, also when the table has to grow), and requests for a mesh
// that is being read on its loader thread meanwhile find its slot by file and material.
TEST_F(MeshLoading, CreatorsOnSeveralThreadsNeverShareOrDuplicateASlot)
{
    // Six threads with 40 names each request 240 different files. The test writes none of them: a
    // request takes its slot before anything is read, and only the slots are compared.
    const int threads = 6;
    const int perThread = 40;
    const uint32_t shared = CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr);
    // Sized before the threads start and not resized while they run. Each thread appends only to
    // its own inner vectors, so they need no lock.
    std::vector<std::vector<uint32_t>> own(threads), again(threads);
    std::atomic<bool> loaded{ false };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; t++) {
        // t is captured by value because the loop changes it while earlier threads run. perThread
        // needs no capture, being a compile-time constant.
        workers.emplace_back([t, &own, &again, &loaded] {
            for (int i = 0; i < perThread; i++) {
                const std::wstring name = L"Concurrent\\T" + std::to_wstring(t) + L"_" + std::to_wstring(i) + L".mdl";
                own[t].push_back(CreateMesh(name.c_str(), false, true, 0, nullptr, nullptr, nullptr));
            }
            // While the shared mesh is read, its material name must still be found.
            while (!loaded) {
                again[t].push_back(CreateMesh(SIGNPOST, false, true, 0, SIGNPOST_MTR, nullptr, nullptr));
                Sleep(1);
            }
        });
    }
    // The main thread steps the manager while the workers keep asking. The flag is set only once
    // the mesh is ready, so their repeated requests overlap the read and then stop.
    ASSERT_TRUE(PumpUntil([shared] { return IsMeshReady(shared); }));
    loaded = true;
    for (std::thread& w : workers) {
        w.join();
    }
    std::vector<uint16_t> slots;
    for (const std::vector<uint32_t>& ids : own) {
        for (uint32_t id : ids) {
            ASSERT_NE(0xFFFFFFFFu, id);
            slots.push_back(GetMeshIdSlot(id));
        }
    }
    // Sorting puts equal slots next to each other, where adjacent_find sees them: 3, 1, 3 becomes
    // 1, 3, 3.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots.end(), std::adjacent_find(slots.begin(), slots.end())) << "two files were given one slot";
    EXPECT_EQ(slots.end(), std::find(slots.begin(), slots.end(), GetMeshIdSlot(shared)));
    size_t requests = 0;
    for (const std::vector<uint32_t>& ids : again) {
        for (uint32_t id : ids) {
            EXPECT_EQ(GetMeshIdSlot(shared), GetMeshIdSlot(id)) << "a second slot was made for the same mesh";
            ReleaseMesh(id);
            requests++;
        }
    }
    // Without a single repeated request the loop above would have checked nothing.
    EXPECT_GT(requests, 0u);
    for (const std::vector<uint32_t>& ids : own) {
        for (uint32_t id : ids) {
            ReleaseMesh(id);
        }
    }
    ReleaseMesh(shared);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

}  // namespace

namespace {

// A ray through the signpost crosses its triangles nearest its start; one beside it and a
// mesh still waiting in the queue give no hit and leave the hit record as it was.
TEST_F(MeshLoading, ARayHitsALoadedMeshNearestItsStart)
{
    const uint32_t id = CreateMesh(SIGNPOST, false, false, 0, SIGNPOST_MTR, nullptr, nullptr);
    ASSERT_TRUE(IsMeshReady(id));
    QE_Mesh* mesh = MeshOf(id);
    qeFloat3 front(99.0f, 99.0f, 99.0f), back(99.0f, 99.0f, 99.0f);
    // At the board's height the ray crosses the board (z -0.05) and the post (z 0) behind it.
    ASSERT_TRUE(mesh->IntersectRay(&front, qeFloat3(0.0f, 1.6f, -5.0f), qeFloat3(0.0f, 1.6f, 5.0f)));
    // The same line walked the other way. From z -5 the board is 4.95 away and the post 5; from z
    // 5 the post is 5 away and the board 5.05. The hit must therefore follow the distance from the
    // start, not the order of the triangles.
    ASSERT_TRUE(mesh->IntersectRay(&back, qeFloat3(0.0f, 1.6f, 5.0f), qeFloat3(0.0f, 1.6f, -5.0f)));
    EXPECT_NEAR(1.6f, front.y, 1e-4f);
    EXPECT_NEAR(-0.05f, front.z, 1e-4f) << "the board, nearest the start in front";
    EXPECT_NEAR(0.0f, back.z, 1e-4f) << "the post, nearest the start behind";
    qeFloat3 untouched(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(mesh->IntersectRay(&untouched, qeFloat3(50.0f, 1.0f, -5.0f), qeFloat3(50.0f, 1.0f, 5.0f)));
    EXPECT_EQ(7.0f, untouched.x);
    const uint32_t queued = CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", true, true, 0, nullptr, nullptr, nullptr);
    // No manager step has run since the request, so this mesh has no vertices to test yet.
    EXPECT_FALSE(MeshOf(queued)->IntersectRay(&untouched, qeFloat3(0.0f, 1.0f, -5.0f), qeFloat3(0.0f, 1.0f, 5.0f)));
    EXPECT_EQ(7.0f, untouched.x);
    ReleaseMesh(id);
    ReleaseMesh(queued);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
}

}  // namespace
