// The editor's empty mesh slot: which slot it takes, what the slot and its instance hold,
// and that a released slot is taken again.
#include "QE_StaticMeshList.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// A fresh slot table whose slots are in use or free as the pattern says ('1' in use, '0'
// free); a free slot may keep released instance records from its last use.
void MakeSlotTable(const char* pattern, int releasedInstances)
{
    DestroyStaticMeshList();
    for (const char* c = pattern; *c; c++) {
        const int32_t slot = AddMeshSlot();
        QE_Mesh* mesh = GetMeshById(slot);
        if (*c == '1') {
            mesh->InUse = 1;
            mesh->LoadState = MESH_LOADED;
        } else {
            for (int i = 0; i < releasedInstances; i++) {
                mesh->MeshInstances.Add(new MeshInstance());
                InitMeshInstance(mesh->MeshInstances[(uint32_t)i]);
            }
        }
    }
}

struct SlotCase {
    const char* Name;
    const char* Pattern;
    int         ReleasedInstances;             // records left in each free slot
    uint32_t    Slot;                          // the slot taken
    uint32_t    Instance;                      // its instance's number
    uint32_t    SlotCount;                     // slots of the table afterwards
};

const SlotCase SLOT_CASES[] = {
    { "slots 0-4 in use but 1 and 3: the highest free one", "10101", 0, 3, 0, 5 },
    { "every slot in use: a new one at the end", "111", 0, 3, 0, 4 },
    { "an empty table: slot 0 is appended", "", 0, 0, 0, 1 },
    { "free at the top: taken before the lower free ones", "0011000", 0, 6, 0, 7 },
    { "a free slot's released records: the highest free one is the instance", "110", 2, 2, 1, 3 },
};

} // namespace

TEST(EmptyMeshSlot, TakesTheHighestFreeSlotElseAppends)
{
    for (const SlotCase& c : SLOT_CASES) {
        SCOPED_TRACE(c.Name);
        MakeSlotTable(c.Pattern, c.ReleasedInstances);
        const uint32_t id = CreateEmptyMeshSlot();
        EXPECT_EQ((c.Instance << 16) | c.Slot, id);
        StaticMeshList* list = GetStaticMeshList();
        EXPECT_EQ(c.SlotCount, list->Slots.ElementNum());
        QE_Mesh* mesh = GetMeshById((int32_t)c.Slot);
        ASSERT_NE(nullptr, mesh);
        EXPECT_EQ(1, mesh->InUse);
        EXPECT_EQ((int32_t)c.Slot, mesh->SlotNumber);
    }
    DestroyStaticMeshList();
}

TEST(EmptyMeshSlot, HoldsOneShownInstanceAndNoFileOrGeometry)
{
    MakeSlotTable("1", 0);
    const uint32_t id = CreateEmptyMeshSlot();
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(1u, mesh->MeshInstances.ElementNum());
    MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ((int32_t)id, instance->MeshId);
    EXPECT_EQ(1, instance->State.InUse);
    EXPECT_EQ(1, instance->State.Visible);
    EXPECT_EQ(0, instance->State.Hidden);
    EXPECT_EQ(1, instance->State.HandedOut[0]);
    EXPECT_FLOAT_EQ(1.0f, instance->State.Scale[0]);
    EXPECT_EQ(nullptr, instance->Animation);
    // Nothing loaded and nothing queued: the editor fills the record itself.
    EXPECT_EQ(0, mesh->FileName[0]);
    EXPECT_EQ(0, mesh->MaterialFileName[0]);
    EXPECT_EQ(0, mesh->MeshVertexBuffer.VertexCount);
    EXPECT_EQ(0u, mesh->MeshMaterials.ElementNum());
    EXPECT_EQ(MESH_FREE, mesh->LoadState);
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    DestroyStaticMeshList();
}

TEST(EmptyMeshSlot, AReleasedSlotIsTakenAgain)
{
    MakeSlotTable("11", 0);
    const uint32_t first = CreateEmptyMeshSlot();
    const uint32_t second = CreateEmptyMeshSlot();
    EXPECT_EQ(2u, GetMeshIdSlot(first));
    EXPECT_EQ(3u, GetMeshIdSlot(second));
    ReleaseMeshAndAllInstance(first);
    UpdateMeshManager();                       // the manager frees the queued slot
    EXPECT_EQ(0, GetMeshById(2)->InUse);
    const uint32_t again = CreateEmptyMeshSlot();
    EXPECT_EQ(2u, GetMeshIdSlot(again));
    EXPECT_NE(nullptr, GetMeshInstance(again));
    EXPECT_EQ(4u, GetStaticMeshList()->Slots.ElementNum());
    DestroyStaticMeshList();
}
