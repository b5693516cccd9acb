#include "QE_StaticMeshList.h"
#include "QE_Assembly.h"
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

// With the lowest-released instance taken, the next ones come from the top: the highest
// free number first, then a new one at the end; the same after the whole mesh was let go.
TEST(StaticMeshList, FreeInstancesAreTakenFromTheTop)
{
    const int32_t slot = LoadedSlot(L"Data\\Models\\Top.mdl");
    uint32_t ids[6];
    for (uint32_t& id : ids) {
        id = AddMeshInstance(slot);
    }
    for (int released : { 4, 1, 3 }) {
        EXPECT_EQ(1, ReleaseMesh(ids[released]));
    }
    const uint32_t order[] = { 1, 4, 3, 6, 7 };
    for (uint32_t number : order) {
        EXPECT_EQ(MakeMeshId(number, slot), AddMeshInstance(slot)) << number;
    }
    QE_Mesh* mesh = GetMeshById(slot);
    ASSERT_EQ(8u, mesh->MeshInstances.ElementNum());
    for (uint32_t i = 0; i < 8; i++) {
        ReleaseMesh(MakeMeshId(i, slot));
    }
    // Every instance free again: the lowest first, then from the top down.
    const uint32_t again[] = { 0, 7, 6, 5, 4, 3, 2, 1, 8 };
    for (uint32_t number : again) {
        EXPECT_EQ(MakeMeshId(number, slot), AddMeshInstance(slot)) << number;
    }
    ReleaseMeshAndAllInstance(MakeMeshId(0, slot));
    // After the release of all at once: the lowest, then the top down.
    EXPECT_EQ(MakeMeshId(0, slot), AddMeshInstance(slot));
    EXPECT_EQ(MakeMeshId(8, slot), AddMeshInstance(slot));
    EXPECT_EQ(MakeMeshId(7, slot), AddMeshInstance(slot));
    ReleaseMeshAndAllInstance(MakeMeshId(0, slot));
    UpdateMeshManager();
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

namespace {

// A copied model's instance takes the template instance's placement, blends, material
// override, number and fade, and keeps its own highlight, sort category, shader bits,
// animation system, override switch and light blend.
TEST(StaticMeshList, CopiedInstanceParametersKeepTheTargetsOwnMarks)
{
    MeshInstance source, target;
    InitMeshInstance(&source);
    InitMeshInstance(&target);
    ResetMeshMaterialOverride(&source.Override);
    ResetMeshMaterialOverride(&target.Override);
    MatrixTranslationFromVector(source.World, qeFloat3(10.0f, 20.0f, 30.0f));
    MatrixTranslationFromVector(source.Local, qeFloat3(1.0f, 2.0f, 3.0f));
    MatrixTranslationFromVector(source.Third, qeFloat3(7.0f, 7.0f, 7.0f));
    source.State.WorldPosition[0] = 10.0f;
    source.State.PositionOffset[1] = 4.0f;
    source.State.Blends[0].Active = 1;
    source.State.Blends[0].Target[2] = 0.5f;
    source.State.Blends[3].Duration = 2.0f;
    source.State.Blends[MESH_BLEND_SLOTS - 1].Active = 1;
    source.MeshId = (int32_t)MakeMeshId(3, 12);
    source.LodFade = 0.4f;
    source.Override.Enabled = 1;
    source.Override.ShaderId = 17;
    source.Override.Values[0] = 2.5f;
    source.Override.Color[3] = 0.25f;
    source.OverrideAfter = 5;
    source.AfterHighlight = 6;
    source.TrailingByte = 1;
    source.SortCategory = ASC_LEAVES;
    source.Highlight = 1;
    source.ShaderBits = 3;
    AnimationSystem* const ownAnimation = reinterpret_cast<AnimationSystem*>(&target);   // a mark, never used
    target.Animation = ownAnimation;
    target.SortCategory = ASC_ROOF_DECAL;
    target.Highlight = 0;
    target.ShaderBits = 1;
    target.State.Blends[MESH_BLEND_SLOTS - 1].Duration = 9.0f;

    CopyMeshInstanceParameters(&target, &source);

    EXPECT_EQ(0, memcmp(&target.World, &source.World, sizeof(qeMatrix)));
    EXPECT_EQ(0, memcmp(&target.Local, &source.Local, sizeof(qeMatrix)));
    EXPECT_NE(0, memcmp(&target.Third, &source.Third, sizeof(qeMatrix))) << "the third matrix is the target's";
    EXPECT_EQ(10.0f, target.State.WorldPosition[0]);
    EXPECT_EQ(4.0f, target.State.PositionOffset[1]);
    EXPECT_EQ(1, target.State.Blends[0].Active);
    EXPECT_EQ(0.5f, target.State.Blends[0].Target[2]);
    EXPECT_EQ(2.0f, target.State.Blends[3].Duration);
    EXPECT_EQ(0, target.State.Blends[MESH_BLEND_SLOTS - 1].Active) << "the light blend is the target's";
    EXPECT_EQ(9.0f, target.State.Blends[MESH_BLEND_SLOTS - 1].Duration);
    EXPECT_EQ(source.MeshId, target.MeshId);
    EXPECT_EQ(0.4f, target.LodFade);
    EXPECT_EQ(17, target.Override.ShaderId);
    EXPECT_EQ(2.5f, target.Override.Values[0]);
    EXPECT_EQ(0.25f, target.Override.Color[3]);
    EXPECT_EQ(0, target.Override.Enabled) << "the override's switch is the target's";
    for (int i = 0; i < MOV_Count; i++) {
        EXPECT_EQ(1, target.Override.Flags[i]) << i;
    }
    EXPECT_EQ(1, target.Override.Reserved);
    EXPECT_EQ(1, target.Override.FlagsTail) << "the byte after the flags is set with them";
    EXPECT_EQ(5, target.OverrideAfter);
    EXPECT_EQ(6, target.AfterHighlight);
    EXPECT_EQ(1, target.TrailingByte);
    EXPECT_EQ(ASC_ROOF_DECAL, target.SortCategory);
    EXPECT_EQ(0, target.Highlight);
    EXPECT_EQ(1, target.ShaderBits);
    EXPECT_EQ(ownAnimation, target.Animation);
}

}  // namespace
