// Stones: the data tree's templates in their two kinds, creation on the chunks, marking
// shared with the trees, delivery of finished stones, and the save block "Stone" in its
// versions with damaged counts.
#include "Morvane_Stones.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The comma expression registers the device environment during static initialization, before any
// test runs; the stored 0 has no use of its own.
const auto Environment = (AddTestDeviceEnvironment(L"Stones test", true), 0);

// Filled by the DeliverStone service set in SetUp, whose lambda captures nothing and therefore
// needs a variable at this scope.
std::vector<std::pair<int32_t, int32_t>> Delivered;   // amount, resource
int StonesRemoved = 0;

class Stones : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Built once and shared by all tests of the suite; the tests only read the templates.
        Templates = new StoneTemplateLists;
        LogCapture log;
        CreateStoneTemplateList(Templates);
        // The capture ends with this function, so its text is kept for the test that checks the
        // loading for errors.
        TemplateLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        ReleaseStoneTemplateList(Templates);
        delete Templates;
        Templates = nullptr;
    }
    void SetUp() override
    {
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(HasTestDevice());
        // The grid must exist before any stone is created, because a new stone is entered in the
        // list of its chunk.
        BuildChunkGrid(GetTerrain());
        List.Stones = &Owned;
        List.Templates = Templates;
        // A global count shared with the trees, so a mark left by another test would spoil the
        // expected numbers.
        MarkedForClearingCount = 0;
        Delivered.clear();
        StonesRemoved = 0;
        NatureServicesTable = NatureServices();
        NatureServicesTable.DeliverStone = [](CMVOrvaneStone* s) { Delivered.push_back({ s->Run.Amount, s->Resource }); };
        // Only counts the call. The stone stays in Owned, which lets a test read it after its
        // removal was asked for.
        NatureServicesTable.RemoveObject = [](QEActor*) { StonesRemoved++; };
        MakeFolders(L"Stones");
    }
    void TearDown() override
    {
        // Stones are released while the chunks that list them still exist.
        ReleaseCityStones(&List);
        NatureServicesTable = NatureServices();
        GetTerrain()->ReleaseChunks();
    }

    // Passes the bytes through a real file, since the loader reads from a QE_FileIO. The version
    // is given by the caller and is not part of the block.
    bool LoadBlock(CityStoneList* into, const std::string& bytes, int32_t version)
    {
        EXPECT_TRUE(WriteFileBytes(L"Stones\\Read.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Stones\\Read.bin", L"rb"));
        const bool ok = LoadStonesFromSaveFileBin(into, &file, version);
        file.CloseFile();
        return ok;
    }
    // Returns the raw bytes, so that two saves can be compared as a whole.
    std::string SaveBlock(CityStoneList* from, const wchar_t* path)
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(SaveStonesToSaveFileBin(from, &file));
        file.CloseFile();
        return ReadFileBytes(path);
    }

    static StoneTemplateLists* Templates;
    static std::string         TemplateLog;
    // Declared before List, which points to it, and so destroyed after it.
    CContainer<CMVOrvaneStone> Owned{ 16, 16 };
    CityStoneList              List;
};
StoneTemplateLists* Stones::Templates = nullptr;
std::string         Stones::TemplateLog;

TEST_F(Stones, TheTableGivesTwoKindsOfTemplatesWithTheirModelsAndYields)
{
    EXPECT_EQ(std::string::npos, TemplateLog.find("Error")) << TemplateLog;
    ASSERT_EQ(6u, Templates->Kinds[0].ElementNum());
    ASSERT_EQ(2u, Templates->Kinds[1].ElementNum());
    for (int k = 0; k < 2; k++) {
        for (uint32_t i = 0; i < Templates->Kinds[k].ElementNum(); i++) {
            // The kind decides the resource: kind 0 yields resource 2 and kind 1 yields resource
            // 3.
            EXPECT_EQ(k == 0 ? 2 : 3, Templates->Kinds[k][i]->Resource);
            EXPECT_NE(nullptr, Templates->Kinds[k][i]->Model);
        }
    }
    EXPECT_EQ(40, Templates->Kinds[0][0]->Amount);
}

TEST_F(Stones, AStoneTakesATemplateOfItsKindAndStandsOnItsChunk)
{
    CMVOrvaneStone* ore = CreateCityStone(&List, 1, qeFloat3(-3.5f, 0, -100.2f), qeFloat3(0, 1, 0));
    ASSERT_NE(nullptr, ore);
    EXPECT_EQ(3, ore->Resource);
    // Kind 1 has two templates and either may be taken, so both amounts are accepted.
    EXPECT_TRUE(ore->Run.Amount == 30 || ore->Run.Amount == 40) << ore->Run.Amount;
    // Tiles round away from zero: -3.5 becomes -4 and -100.2 becomes -101.
    EXPECT_EQ(-4, ore->Run.TileX);
    EXPECT_EQ(-101, ore->Run.TileZ);
    EXPECT_EQ(4, ore->ChunkIndex[0]);
    ASSERT_NE(nullptr, ore->Assembly);
    const TerrainChunk* chunk = GetTerrain()->GetTerrainChunk({ 4, 4 }, 0);
    ASSERT_EQ(1u, chunk->Stones.ElementNum());
    EXPECT_EQ(ore, chunk->Stones[0]);
    CMVOrvaneStone* stone = CreateCityStone(&List, 0, qeFloat3(100, 0, 100), qeFloat3(0, 0, 0));
    EXPECT_EQ(2, stone->Resource);
}

TEST_F(Stones, MarkingSharesTheCountWithTreesAndAFinishedStoneIsDeliveredOnce)
{
    CMVOrvaneStone* stone = CreateCityStone(&List, 0, qeFloat3(0, 0, -100), qeFloat3(0, 0, 0));
    CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 0);
    // Marking a marked stone again records the building as its marker but leaves the count at 1.
    CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1);
    EXPECT_EQ(1, MarkedForClearingCount);
    EXPECT_EQ(1, stone->Run.MarkedByBuilding);
    CMVOrvaneHuman worker;
    worker.AIActionObject = stone;
    stone->Worker = &worker;
    CMVOrvaneStone::SetMarkedForQuarrying(stone, false, 1);   // a building's mark: the worker goes idle
    EXPECT_EQ(0, MarkedForClearingCount);
    EXPECT_EQ(nullptr, worker.AIActionObject);
    EXPECT_EQ(&worker, stone->Worker);             // left for the job or a load to clear
    // Unmarking left this pointer in place, and worker ends with the test body, before TearDown
    // releases the stone.
    stone->Worker = nullptr;

    CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 0);
    stone->Run.Finished = 1;
    List.FinishedStones.Add(stone);
    UpdateStone(&List);
    // The second update must find nothing left to do, or the yield would be delivered twice.
    UpdateStone(&List);
    // Finishing also takes back the mark set above, so the count drops from 1 to 0.
    EXPECT_EQ(0, MarkedForClearingCount);
    ASSERT_EQ(1u, Delivered.size());
    EXPECT_EQ(stone->Run.Amount, Delivered[0].first);
    EXPECT_EQ(2, Delivered[0].second);
    EXPECT_EQ(1, StonesRemoved);
}

TEST_F(Stones, TheSaveBlockRoundTripsAndReadsTheOlderRecord)
{
    CMVOrvaneStone* a = CreateCityStone(&List, 0, qeFloat3(10, 1, -100), qeFloat3(0, 2, 0));
    CMVOrvaneStone* b = CreateCityStone(&List, 1, qeFloat3(-200, 0, 300), qeFloat3(0, 0, 0));
    CMVOrvaneStone::SetMarkedForQuarrying(b, true, 1);
    b->Run.WorkTime = 3.25f;
    b->Run.Finished = 1;
    // Changed after creation, so the value read back has to be the saved one and not one taken
    // from a template again.
    a->Run.Amount = 17;
    List.FinishedStones.Add(b);
    const std::string saved = SaveBlock(&List, L"Stones\\Saved.bin");
    // The layout is a 16-byte name, a 4-byte count, the two records, then the count of finished
    // stones and one 4-byte entry for b.
    EXPECT_EQ(16u + 4u + 2u * STONE_SAVE_RECORD + 4u + 4u, saved.size());
    // The name is stored with two bytes per character: "Stone" takes 10 bytes and zeros fill the
    // rest. memcmp is needed because of the zeros inside.
    EXPECT_EQ(0, memcmp(saved.data(), "S\0t\0o\0n\0e\0\0\0\0\0\0\0", 16));

    CContainer<CMVOrvaneStone> owned{ 8, 8 };
    CityStoneList loaded;
    loaded.Stones = &owned;
    loaded.Templates = Templates;
    ASSERT_TRUE(LoadBlock(&loaded, saved, 149));
    ASSERT_EQ(2u, owned.ElementNum());
    EXPECT_EQ(17, owned[0]->Run.Amount);
    EXPECT_EQ(3.25f, owned[1]->Run.WorkTime);
    EXPECT_EQ(b->ActorId, owned[1]->ActorId);
    ASSERT_EQ(1u, loaded.FinishedStones.ElementNum());
    // Saving the loaded list again must give the same bytes, which covers the fields not checked
    // one by one.
    EXPECT_EQ(saved, SaveBlock(&loaded, L"Stones\\Again.bin"));

    // Version 73 records have no waiting villager: 76 bytes each.
    std::string old = saved.substr(0, 20);
    for (int i = 0; i < 2; i++) {
        // Cuts the last 4 bytes of each record, where the waiting villager's id is kept; the
        // records start at 20, after name and count.
        old += saved.substr(20 + (size_t)i * STONE_SAVE_RECORD, STONE_SAVE_RECORD - 4);
    }
    old += saved.substr(20 + 2 * STONE_SAVE_RECORD);
    // Empties owned first, so the count of 2 below comes from the second load alone.
    ReleaseCityStones(&loaded);
    ASSERT_TRUE(LoadBlock(&loaded, old, 73));
    ASSERT_EQ(2u, owned.ElementNum());
    // An id the older record lacks is read as -1, which means nobody.
    EXPECT_EQ(-1, owned[1]->WaitingVillagerId);
    EXPECT_EQ(b->ActorId, owned[1]->ActorId);
    EXPECT_EQ(1u, loaded.FinishedStones.ElementNum());
    ReleaseCityStones(&loaded);
}

TEST_F(Stones, ADamagedBlockIsRefusedWithAnError)
{
    CreateCityStone(&List, 0, qeFloat3(10, 1, -100), qeFloat3(0, 0, 0));
    const std::string saved = SaveBlock(&List, L"Stones\\Saved.bin");
    std::string tooMany = saved;
    const int32_t huge = 3000000;
    // Offset 16 holds the number of stones, right behind the name.
    memcpy(&tooMany[16], &huge, 4);
    std::string finishedBeyond = saved;
    memcpy(&finishedBeyond[20 + STONE_SAVE_RECORD], &huge, 4);
    // Four kinds of damage: a name cut short, an impossible stone count, a first record ending
    // after 40 of its 80 bytes, and an impossible count of finished stones.
    for (const std::string& bytes : { saved.substr(0, 7), tooMany, saved.substr(0, 60), finishedBeyond }) {
        CContainer<CMVOrvaneStone> owned{ 8, 8 };
        CityStoneList loaded;
        loaded.Stones = &owned;
        LogCapture log;
        EXPECT_FALSE(LoadBlock(&loaded, bytes, 149));
        EXPECT_TRUE(log.Contains("Error! LoadStonesFromSaveFileBin"));
        // Needed after a refused load too, since stones read before the damage was met may already
        // be in the list.
        ReleaseCityStones(&loaded);
    }
}

TEST_F(Stones, AfterALoadTheReferencesComeBackFromTheirIds)
{
    CMVOrvaneStone* stone = CreateCityStone(&List, 0, qeFloat3(0, 0, -100), qeFloat3(0, 0, 0));
    CContainer<CMVOrvaneHuman> villagers{ 4, 4 };
    CMVOrvaneHuman* worker = villagers.AddNew();
    CMVOrvaneHuman* gone = villagers.AddNew();
    gone->RemovalFlag = 1;
    stone->WorkerId = worker->ActorId;
    // This villager is still in the list, but its removal flag makes the reference come back as
    // null.
    stone->WaitingVillagerId = gone->ActorId;
    stone->DestinationId = 5;
    // The lookup passed here finds nothing, so the destination id 5 ends as a null pointer instead
    // of a stale one.
    ResetStonePointersAfterLoad(&List, &villagers, [](int32_t) -> QEActor* { return nullptr; });
    EXPECT_EQ(worker, stone->Worker);
    EXPECT_EQ(nullptr, stone->WaitingVillager);
    EXPECT_EQ(nullptr, stone->Destination);
    villagers.DeleteAllPointers();
}

}   // namespace

TEST_F(Stones, TheMouseRayHoversAStoneAndAsksForItsPanel)
{
    // Static so that the lambda can use it without a capture, and cleared because it would keep
    // its entries if the test ran again.
    static std::vector<std::pair<int, int>> requests;
    requests.clear();
    NatureServicesTable.QueuePanelRequest = [](uint8_t show, int32_t panel) { requests.push_back({ show, panel }); };
    CMVOrvaneStone* hidden = CreateCityStone(&List, 0, qeFloat3(10, 0, -100), qeFloat3(0, 0, 0));
    // Only 0.2 from the hidden stone, so the ray at x = 10 passes through both places and
    // visibility alone decides which is picked.
    CMVOrvaneStone* shown = CreateCityStone(&List, 0, qeFloat3(10.2f, 0, -100), qeFloat3(0, 0, 0));
    ASSERT_TRUE(hidden && shown && shown->Assembly);
    hidden->Assembly->ShowAssembly(false, 2);
    shown->Assembly->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(shown->Assembly, 0.0f, true, nullptr);
    PickStoneUnderCursor(&List, qeFloat3(10, 100, -100), qeFloat3(10, -100, -100));
    EXPECT_EQ(shown, List.SelectedStone);
    PickStoneUnderCursor(&List, qeFloat3(200, 100, -100), qeFloat3(200, -100, -100));
    // A ray that meets no stone leaves the selection as it was.
    EXPECT_EQ(shown, List.SelectedStone);
    SetHoveredStone(&List, nullptr);
    // Clearing twice asks the panel to hide only once.
    SetHoveredStone(&List, nullptr);
    SetHoveredStone(&List, hidden);
    EXPECT_EQ(hidden, List.SelectedStone);
    // In order: the pick of shown, the first clearing, and the hover over hidden. The missed ray
    // and the second clearing add nothing.
    const std::vector<std::pair<int, int>> expected = { { 1, 25 }, { 0, 25 }, { 1, 25 } };
    EXPECT_EQ(expected, requests);

    // Released while hovered: the panel is asked to hide and the model is forgotten.
    ReleaseCityStone(&List, hidden);
    EXPECT_EQ(nullptr, List.SelectedStone);
    // Release lets go of the model but does not delete the stone, which is why it can still be
    // read here and is deleted through Owned at the end.
    EXPECT_EQ(nullptr, hidden->Assembly);
    const std::vector<std::pair<int, int>> released = { { 1, 25 }, { 0, 25 }, { 1, 25 }, { 0, 25 } };
    EXPECT_EQ(released, requests);
    ReleaseCityStone(&List, shown);
    EXPECT_EQ(released, requests) << "a stone nobody hovers asks nothing";
    Owned.FindAndDeletePointer(hidden);
    Owned.FindAndDeletePointer(shown);
}
