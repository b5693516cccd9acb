/*
 * Checks how a nebula's contents are given back and how a nebula travels through a level file. The
 * release tests fill a nebula by hand, release it directly or through the world's removal, and
 * count destructor calls to see what was deleted. The ambient test works on the engine's shared
 * mixer, so it has to take out whatever it added. The file test reads a level, changes a blob,
 * saves and reads it into a second world, then feeds in damaged blob lists.
 */
#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Raised by the destructors of the counting classes below and shared between tests, so a test sets
// the counter it checks to zero first.
int PartsDeleted = 0;
int NebulaeDeleted = 0;

// The base destructor is virtual, so a part deleted through a NebulaPart pointer is counted too.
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
    // One part carries an assembly and the other has none, so the release meets both cases.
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
    // The nebula is a local variable: the release may empty it but must not delete it.
    ReleaseNebula(&nebula);
    EXPECT_EQ(2, PartsDeleted);
    EXPECT_EQ(0u, nebula.FirstRecords.ElementNum());
    EXPECT_EQ(0u, nebula.SecondRecords.ElementNum());
    EXPECT_EQ(0u, nebula.Layers.ElementNum());
    EXPECT_EQ(0u, nebula.Parts.ElementNum());
    for (const CContainer<NebulaObject>& list : nebula.ObjectLists) {
        EXPECT_EQ(0u, list.ElementNum());
        // Reads the first slot of the list's storage although the count is now 0, so the old
        // pointer must have been cleared as well.
        EXPECT_EQ(nullptr, list.Items[0]);
    }
    // Without texture and ambient both fields stay as they were.
    EXPECT_EQ(-1, nebula.TextureId);
    EXPECT_EQ(nullptr, nebula.Ambient);
    ReleaseNebula(&nebula);                    // empty lists stay empty
    // Still 2 after the second release: no part was deleted twice.
    EXPECT_EQ(2, PartsDeleted);
}

TEST(Nebula, AnAmbientIsDestroyedOnlyWhenNothingElseHoldsIt)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    struct Case {
        int32_t Users;
        bool    Stays;
    } cases[] = { { 2, true }, { 1, false } };
    // With 2 users the release lowers the count to 1 and the ambient stays in the mixer; with 1
    // user it is the last holder and the ambient goes.
    for (const Case& c : cases) {
        qeAmbient* ambient = mixer.Ambients.Add(new qeAmbient);
        ambient->RefCount = c.Users;
        // Taken after the ambient was added, so "before - 1" means that this ambient has left the
        // list.
        const uint32_t before = mixer.Ambients.ElementNum();
        CMVNebula nebula;
        nebula.Ambient = ambient;
        ReleaseNebula(&nebula);
        EXPECT_EQ(nullptr, nebula.Ambient) << c.Users;
        EXPECT_EQ(c.Stays ? before : before - 1, mixer.Ambients.ElementNum()) << c.Users;
        // The ambient may be read only in this case, as in the other one the pointer is already
        // dead. The remaining user is the test itself, which destroys the ambient so that the
        // mixer doesn't carry it into later tests.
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
    // Stands in front of the removed nebula in the list and must survive as its only entry.
    CMVNebula* other = new CMVNebula;
    world.Nebulae.Add(other);
    world.Nebulae.Add(nebula);
    EXPECT_EQ(nebula, world.GetNebulaByKeyName(L"NEB_Mist"));
    world.RemoveObject(nebula, 0.0f);
    // The deletion is checked only after this second step; from here on the nebula pointer must
    // not be used.
    world.UpdateRemoveObjectReferences(false);
    EXPECT_EQ(1, NebulaeDeleted);
    ASSERT_EQ(1u, world.Nebulae.ElementNum());
    EXPECT_EQ(other, world.Nebulae[0]);
    EXPECT_EQ(nullptr, world.GetNebulaByKeyName(L"NEB_Mist"));
    // Empties the list without deleting its nebula, so that the delete below is the only one and
    // the world is left with no dead pointer.
    world.Nebulae.ClearPointers();
    delete other;
}

// A level file's nebula: read into the world with its blobs, saved again with its level (and
// with no other), and gone with the level; damaged counts and values end the blob list.
TEST(Nebula, ALevelFileGivesTheWorldItsNebulaAndSavesItAgain)
{
    ASSERT_TRUE(WriteFileBytes(L"NebulaLevel.lev",
                               "txt:\nKeyName:\tNEBULAE\nNebula:\t\n{\t\n\tKeyName:\tNEB_Veil\n"
                               "\tPosition:\t100.0000\t0.0000\t50.0000\n\tBlobs:\t2\n"
                               "\t10.0000\t0.0000\t0.0000\t2000.0000\n\t-20.5000\t5.0000\t0.0000\t300.0000\n}\t\n"));
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    CMorvane_Level* other = world.CreateLevel();
    ASSERT_EQ(0, ReadLevelFile(level, L"NebulaLevel.lev"));
    ASSERT_EQ(1u, world.Nebulae.ElementNum());
    CMVNebula* nebula = static_cast<CMVNebula*>(world.GetNebulaByKeyName(L"NEB_Veil"));
    ASSERT_NE(nullptr, nebula);
    EXPECT_EQ(KIND_NEBULA, nebula->Kind);
    EXPECT_EQ(level, nebula->Level);
    EXPECT_EQ(qeFloat3(100.0f, 0.0f, 50.0f), nebula->Position);
    ASSERT_EQ(2u, nebula->Blobs.ElementNum());
    // The second row of the file: its first number is x, its fourth the size.
    EXPECT_FLOAT_EQ(-20.5f, nebula->Blobs[1]->x);
    EXPECT_FLOAT_EQ(300.0f, nebula->Blobs[1]->size);

    // A value the source file doesn't have: finding 7.25 instead of -20.5 after the second read
    // proves that the save wrote the nebula's present state.
    nebula->Blobs[1]->x = 7.25f;
    ASSERT_EQ(0, SaveLevel(level, L"NebulaSaved.lev"));
    ASSERT_EQ(0, SaveLevel(other, L"OtherSaved.lev"));
    EXPECT_EQ(std::string::npos, ReadFileBytes(L"OtherSaved.lev").find("Nebula:")) << "another level keeps none";
    CMorvane_World again;
    CMorvane_Level* read = again.CreateLevel();
    ASSERT_EQ(0, ReadLevelFile(read, L"NebulaSaved.lev"));
    ASSERT_EQ(1u, again.Nebulae.ElementNum());
    const CMVNebula* back = static_cast<const CMVNebula*>(again.Nebulae[0]);
    ASSERT_EQ(2u, back->Blobs.ElementNum());
    EXPECT_FLOAT_EQ(7.25f, back->Blobs[1]->x);
    EXPECT_FLOAT_EQ(2000.0f, back->Blobs[0]->size);

    // The level's release hands its nebula to the world's removal.
    level->ReleaseLevel();
    // The list is checked only after this step, which carries out the removal that the level's
    // release asked for.
    world.UpdateRemoveObjectReferences(true);
    EXPECT_EQ(0u, world.Nebulae.ElementNum());
    world.ReleaseWorld();
    again.ReleaseWorld();

    // The first entry has one complete row and still keeps no blob, so a huge count is refused
    // before any row is taken. In the third, the row before the "nan" is kept and nothing from
    // there on, giving 1.
    const struct {
        const char* Blobs;
        uint32_t    Kept;
    } damaged[] = {
        { "\tBlobs:\t999999999\n\t1\t2\t3\t4\n", 0 },
        { "\tBlobs:\t-1\n", 0 },
        { "\tBlobs:\t3\n\t1\t2\t3\t4\n\t1\tnan\t3\t4\n", 1 },
        { "\tBlobs:\t2\n\t1\t2\t3\t4\n", 1 },  // the block ends before the second blob
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.Blobs);
        ASSERT_TRUE(WriteFileBytes(L"NebulaDamaged.lev",
                                   std::string("txt:\nNebula:\t\n{\t\n\tKeyName:\tNEB_Cut\n") + d.Blobs + "}\t\n"));
        CMorvane_World damagedWorld;
        CMorvane_Level* l = damagedWorld.CreateLevel();
        // Damage to the blobs doesn't fail the read: the result is still 0 and the nebula itself
        // is in the world, just with a shorter list.
        EXPECT_EQ(0, ReadLevelFile(l, L"NebulaDamaged.lev"));
        ASSERT_EQ(1u, damagedWorld.Nebulae.ElementNum());
        EXPECT_EQ(d.Kept, static_cast<CMVNebula*>(damagedWorld.Nebulae[0])->Blobs.ElementNum());
        damagedWorld.ReleaseWorld();
    }
}

} // namespace
