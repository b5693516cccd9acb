#include "QE_StaticMeshList.h"
#include "QE_FileIO.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// A slot as the loader leaves it once a mesh has loaded (the loading pipeline is not
// part of these tests).
int32_t LoadedSlot(const wchar_t* name)
{
    const int32_t slot = AddMeshSlot();
    QE_Mesh* mesh = GetMeshById(slot);
    mesh->InUse = 1;
    mesh->LoadState = MESH_LOADED;
    wcscpy(mesh->FileName, name);
    PathIndexTree::Insert(&GetStaticMeshList()->MeshPathIndex, name, (uint16_t)slot);
    return slot;
}

} // namespace

TEST(StaticMeshList, IdsJoinAndSplitInstanceAndSlot)
{
    struct Case {
        uint32_t Instance;
        uint32_t Slot;
        uint32_t Id;
    } cases[] = { { 0, 0, 0 }, { 3, 7, 0x00030007 }, { 0xFFFF, 0xFFFE, 0xFFFFFFFE }, { 1, 0xFFFF, 0x0001FFFF } };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Id, MakeMeshId(c.Instance, c.Slot));
        EXPECT_EQ(c.Slot, GetMeshIdSlot(c.Id));
        EXPECT_EQ(c.Instance, GetMeshIdInstance(c.Id));
    }
}

TEST(StaticMeshList, LookUpsRefuseSlotsBeyondTheTableAndFreeSlots)
{
    const int32_t loaded = LoadedSlot(L"Data\\Models\\LookUp.mdl");
    const int32_t free = AddMeshSlot();
    const uint32_t beyond = MakeMeshId(0, GetStaticMeshList()->Slots.ElementNum() + 5);
    {
        LogCapture log;
        EXPECT_EQ(nullptr, GetMesh(beyond));
        EXPECT_EQ(nullptr, GetMeshInstance(beyond));
        EXPECT_EQ(nullptr, GetMeshById(-1));
        EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF"));
        EXPECT_TRUE(log.Contains("Error! GetMeshInstance Mesh: "));
        EXPECT_TRUE(log.Contains("Error! GetMeshById Mesh: -1"));
    }
    {
        LogCapture log;
        EXPECT_EQ(GetMeshById(free), GetMesh(MakeMeshId(0, free)));
        EXPECT_TRUE(log.Contains("Warning! GetMesh !_ReadyForUse"));
        EXPECT_EQ(nullptr, GetMeshInstance(MakeMeshId(0, free)));
        EXPECT_TRUE(log.Contains("Error! GetMeshInstance Mesh NOT CREATED"));
    }
    {
        // An instance number the slot never handed out is refused, not read past the list.
        LogCapture log;
        const uint32_t id = AddMeshInstance(loaded);
        EXPECT_NE(nullptr, GetMeshInstance(id));
        EXPECT_EQ(nullptr, GetMeshInstance(MakeMeshId(9, loaded)));
        EXPECT_TRUE(log.Contains("Error! GetMeshInstance instance beyond the mesh"));
        ReleaseMesh(id);
    }
}

// Instances are reused lowest-released first; the last release queues the slot, and the
// manager frees it unless an instance was handed out again in the meantime.
TEST(StaticMeshList, ReleaseProtocol)
{
    const int32_t slot = LoadedSlot(L"Data\\Models\\Release.mdl");
    uint32_t ids[5];
    for (uint32_t& id : ids) {
        id = AddMeshInstance(slot);
    }
    QE_Mesh* mesh = GetMeshById(slot);
    EXPECT_EQ(MakeMeshId(4, slot), ids[4]);
    EXPECT_EQ(1, GetMeshInstance(ids[4])->State.HandedOut[0]);
    for (int i = 1; i < 5; i++) {
        EXPECT_EQ(1, ReleaseMesh(ids[i]));
    }
    EXPECT_EQ(1, mesh->FreeInstanceHint);
    EXPECT_EQ(MakeMeshId(1, slot), AddMeshInstance(slot));
    EXPECT_EQ(1, ReleaseMesh(MakeMeshId(1, slot)));

    // The last instance goes: the slot is queued, not freed.
    EXPECT_EQ(0, ReleaseMesh(ids[0]));
    EXPECT_EQ(1, mesh->ReleasePending);
    EXPECT_FALSE(IsMeshLoadQueueEmpty());
    EXPECT_EQ(1, mesh->InUse);

    // Taken back before the manager ran: the manager leaves the slot loaded.
    const uint32_t again = AddMeshInstance(slot);
    EXPECT_EQ(0, mesh->ReleasePending);
    UpdateMeshManager();
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    EXPECT_EQ(MESH_LOADED, mesh->LoadState);
    EXPECT_EQ(slot, (int32_t)PathIndexTree::Find(&GetStaticMeshList()->MeshPathIndex, L"Data\\Models\\Release.mdl"));

    // A slot whose instance is in use again is not torn down.
    FreeMeshSlot(slot);
    EXPECT_EQ(1, mesh->InUse);

    EXPECT_EQ(0, ReleaseMesh(again));
    UpdateMeshManager();
    EXPECT_EQ(0, mesh->InUse);
    EXPECT_EQ(MESH_FREE, mesh->LoadState);
    EXPECT_EQ(0u, mesh->MeshInstances.ElementNum());
    EXPECT_EQ(slot, mesh->SlotNumber);
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&GetStaticMeshList()->MeshPathIndex, L"Data\\Models\\Release.mdl"));
    EXPECT_EQ(slot, (int32_t)FindFreeMeshSlot());
}

TEST(StaticMeshList, FreeSlotScanAndStatistics)
{
    StaticMeshList* list = GetStaticMeshList();
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        if (!list->Slots[i]->InUse) {
            list->Slots[i]->InUse = 1;         // this test's table has no free slot
        }
    }
    EXPECT_EQ(MESH_NONE16, FindFreeMeshSlot());
    const int32_t slot = LoadedSlot(L"Data\\Models\\Statistics.mdl");
    AddMeshInstance(slot);
    AddMeshInstance(slot);
    GetMeshById(slot)->InUse = 0;
    EXPECT_EQ(slot, (int32_t)FindFreeMeshSlot());
    GetMeshById(slot)->InUse = 1;
    int32_t slots = 0, inUse = 0, loading = 0, instances = 0;
    GetMeshListStatistics(&slots, &inUse, &loading, &instances);
    EXPECT_EQ((int32_t)list->Slots.ElementNum(), slots);
    EXPECT_EQ(slots, inUse);
    EXPECT_GE(instances, 2);
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        list->Slots[i]->InUse = 0;
    }
}

// Instance numbers are 16-bit with 0xffff meaning none: the mesh refuses the instance
// that would take that number instead of wrapping to a used one.
TEST(StaticMeshList, InstanceNumbersDoNotWrap)
{
    const int32_t slot = LoadedSlot(L"Data\\Models\\Crowd.mdl");
    uint32_t last = 0;
    for (int i = 0; i < 0xFFFF; i++) {
        last = AddMeshInstance(slot);
    }
    EXPECT_EQ(MakeMeshId(0xFFFE, slot), last);
    LogCapture log;
    EXPECT_EQ(0xFFFFFFFFu, AddMeshInstance(slot));
    EXPECT_TRUE(log.Contains("Error! AddInstance <Data\\Models\\Crowd.mdl>: no instance number left"));
    ReleaseMeshAndAllInstance(MakeMeshId(0, slot));
    UpdateMeshManager();
    EXPECT_EQ(MESH_FREE, GetMeshById(slot)->LoadState);
}

// The raw state of an assembly element: read whole, the owner's flags kept; a file that
// ends inside it reads nothing.
TEST(StaticMeshList, RawInstanceStateKeepsTheOwnersFlags)
{
    MeshInstanceState stored;
    memset(&stored, 0, sizeof(stored));
    stored.WorldPosition[1] = 5.0f;
    stored.Scale[0] = stored.Scale[1] = stored.Scale[2] = 2.0f;
    stored.Visible = 1;
    stored.InUse = 0;
    stored.HandedOut[0] = stored.HandedOut[1] = 0;
    stored.ShaderVectors[3][2] = 7.0f;
    std::string bytes(4, '\0');
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof(stored));
    WriteDataFile(L"InstanceState\\whole.bin", bytes);
    WriteDataFile(L"InstanceState\\short.bin", bytes.substr(0, 300));

    MeshInstance instance;
    InitMeshInstance(&instance);
    instance.State.InUse = 1;
    instance.State.HandedOut[0] = instance.State.HandedOut[1] = 1;
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"InstanceState\\whole.bin", L"rb"));
        EXPECT_TRUE(ReadMeshInstanceState(&instance, &file));
    }
    EXPECT_FLOAT_EQ(5.0f, instance.State.WorldPosition[1]);
    EXPECT_FLOAT_EQ(2.0f, instance.State.Scale[2]);
    EXPECT_FLOAT_EQ(7.0f, instance.State.ShaderVectors[3][2]);
    EXPECT_EQ(1, instance.State.InUse);
    EXPECT_EQ(1, instance.State.HandedOut[0]);
    EXPECT_EQ(1, instance.State.HandedOut[1]);

    LogCapture log;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"InstanceState\\short.bin", L"rb"));
    instance.State.WorldPosition[1] = 1.0f;
    EXPECT_FALSE(ReadMeshInstanceState(&instance, &file));
    EXPECT_FLOAT_EQ(1.0f, instance.State.WorldPosition[1]);
    EXPECT_TRUE(log.Contains("Error! ReadMeshInstanceState <InstanceState\\short.bin>: the file ends inside the state"));
}

TEST(StaticMeshList, NewAndResetInstancesHoldTheirDefaults)
{
    MeshInstance instance;
    InitMeshInstance(&instance);
    EXPECT_EQ(-1, instance.MeshId);
    EXPECT_EQ(1, instance.State.FixedMatrix);
    EXPECT_EQ(1, instance.State.Visible);
    EXPECT_FLOAT_EQ(1.0f, instance.State.ShaderVectors[0][1]);
    EXPECT_FLOAT_EQ(1.0f, instance.World.m[0][0]);
    const float target[3] = { 4, 5, 6 };
    instance.StartOffsetBlend(-1.0f, 2.0f, target);
    EXPECT_EQ(1, instance.State.Blends[2].Active);
    EXPECT_FLOAT_EQ(6.0f, instance.State.Blends[2].Target[2]);
    instance.StartLightBlend(0, 1, 0.5f);
    EXPECT_EQ(1, instance.Override.Enabled);
    instance.State.Scale[0] = 3.0f;
    instance.State.Tint[3] = 0.5f;
    ResetMeshInstanceState(&instance);
    EXPECT_FLOAT_EQ(1.0f, instance.State.Scale[0]);
    EXPECT_FLOAT_EQ(1.0f, instance.State.Tint[3]);
    EXPECT_EQ(0, instance.Override.Enabled);
    EXPECT_EQ(1, instance.TrailingByte);
}
