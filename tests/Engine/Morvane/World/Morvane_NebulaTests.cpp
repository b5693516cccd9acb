#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

int PartsDeleted = 0;
int NebulaeDeleted = 0;

class CountedPart : public NebulaPart {
public:
    ~CountedPart() override { PartsDeleted++; }
};

class CountedNebula : public CMVNebula {
public:
    ~CountedNebula() override { NebulaeDeleted++; }
};

// A nebula holding something in every list.
void Fill(CMVNebula* nebula)
{
    nebula->FirstRecords.AddNew();
    nebula->SecondRecords.AddNew();
    nebula->SecondRecords.AddNew();
    NebulaLayer* layer = nebula->Layers.AddNew();
    layer->Groups.AddNew()->Items.AddNew();
    layer->Groups.AddNew();                    // a group without items
    nebula->Layers.AddNew();                   // a layer without groups
    CountedPart* part = new CountedPart;
    part->Assembly = new QE_Assembly;
    nebula->Parts.Add(part);
    nebula->Parts.Add(new CountedPart);
    for (CContainer<NebulaObject>& list : nebula->ObjectLists) {
        list.AddNew();
    }
}

TEST(Nebula, ReleaseEmptiesEveryListAndDeletesTheParts)
{
    PartsDeleted = 0;
    CMVNebula nebula;
    EXPECT_EQ(KIND_NEBULA, nebula.Kind);
    Fill(&nebula);
    ReleaseNebula(&nebula);
    EXPECT_EQ(2, PartsDeleted);
    EXPECT_EQ(0u, nebula.FirstRecords.ElementNum());
    EXPECT_EQ(0u, nebula.SecondRecords.ElementNum());
    EXPECT_EQ(0u, nebula.Layers.ElementNum());
    EXPECT_EQ(0u, nebula.Parts.ElementNum());
    for (const CContainer<NebulaObject>& list : nebula.ObjectLists) {
        EXPECT_EQ(0u, list.ElementNum());
        EXPECT_EQ(nullptr, list.Items[0]);
    }
    // Without texture and ambient both fields stay as they were.
    EXPECT_EQ(-1, nebula.TextureId);
    EXPECT_EQ(nullptr, nebula.Ambient);
    ReleaseNebula(&nebula);                    // empty lists stay empty
    EXPECT_EQ(2, PartsDeleted);
}

TEST(Nebula, AnAmbientIsDestroyedOnlyWhenNothingElseHoldsIt)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    struct Case {
        int32_t Users;
        bool    Stays;
    } cases[] = { { 2, true }, { 1, false } };
    for (const Case& c : cases) {
        qeAmbient* ambient = mixer.Ambients.Add(new qeAmbient);
        ambient->RefCount = c.Users;
        const uint32_t before = mixer.Ambients.ElementNum();
        CMVNebula nebula;
        nebula.Ambient = ambient;
        ReleaseNebula(&nebula);
        EXPECT_EQ(nullptr, nebula.Ambient) << c.Users;
        EXPECT_EQ(c.Stays ? before : before - 1, mixer.Ambients.ElementNum()) << c.Users;
        if (c.Stays) {
            EXPECT_EQ(c.Users - 1, ambient->RefCount);
            DestroyAmbient(&mixer, ambient);
        }
    }
}

TEST(Nebula, TheWorldsRemovalReleasesANebulaAndTakesItOutOfTheList)
{
    NebulaeDeleted = 0;
    CMorvane_World world;
    CountedNebula* nebula = new CountedNebula;
    nebula->SetKeyName(L"NEB_Mist");
    Fill(nebula);
    CMVNebula* other = new CMVNebula;
    world.Nebulae.Add(other);
    world.Nebulae.Add(nebula);
    EXPECT_EQ(nebula, world.GetNebulaByKeyName(L"NEB_Mist"));
    world.RemoveObject(nebula, 0.0f);
    world.UpdateRemoveObjectReferences(false);
    EXPECT_EQ(1, NebulaeDeleted);
    ASSERT_EQ(1u, world.Nebulae.ElementNum());
    EXPECT_EQ(other, world.Nebulae[0]);
    EXPECT_EQ(nullptr, world.GetNebulaByKeyName(L"NEB_Mist"));
    world.Nebulae.ClearPointers();
    delete other;
}

} // namespace
