// The villagers' save block: round trips with references and paths, the villagers left
// out, the repairs of damaged values, an older layout and cut blocks.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_NatureRecords.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes villagers to a block on disk, reads them back and compares the result, or feeds the
// reader blocks put together byte by byte in the layout of older versions. Loading runs in two
// steps: LoadHumansFromSaveFileBin fills the villagers and keeps their references as ids, then
// FixHumansAfterLoad turns the ids into pointers and repairs states that cannot go on. Tests that
// skip the second step therefore look at raw ids. Nav points are looked up in the global graph,
// which the fixture replaces with an empty one of its own for each test.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Saves the list and returns the bytes of the file. The file is closed before it is read back, so
// that nothing is still waiting in a write buffer.
std::string WriteBlock(const CContainer<CMVOrvaneHuman>& list, const wchar_t* path)
{
    QE_FileIO file;
    EXPECT_EQ(0, file.OpenFile(path, L"wb"));
    EXPECT_TRUE(WriteHumanSaveBlock(list, &file));
    file.CloseFile();
    return ReadFileBytes(path);
}

// Runs the first loading step alone; a caller that needs pointers has to call FixHumansAfterLoad
// afterwards. The file is closed after a refused block too, so the next pass of a test can write
// the same path again. A file that does not open also gives false.
bool ReadBlock(CContainer<CMVOrvaneHuman>* list, const wchar_t* path, int32_t version)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const bool ok = LoadHumansFromSaveFileBin(list, &file, version);
    file.CloseFile();
    return ok;
}

// Adds a villager to the list and replaces his id with a known one, because the block stores
// references between villagers as ids and the tests have to predict them.
CMVOrvaneHuman* Villager(CContainer<CMVOrvaneHuman>& list, int32_t age, int32_t gender, int32_t id)
{
    CMVOrvaneHuman* v = CreateCityHuman(&list, age, gender, 10.0f, 20.0f);
    v->ActorId = id;
    return v;
}

class HumanSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFolders(L"HumanBlocks");
        SavedGraph = NavMeshGraph::Instance;
        NavMeshGraph::Instance = &Graph;       // the path points' nav points are looked up here
    }
    // Runs before the member Graph is destroyed, so the global pointer does not outlive the graph
    // it points to.
    void TearDown() override { NavMeshGraph::Instance = SavedGraph; }
    NavMeshGraph  Graph;
    NavMeshGraph* SavedGraph = nullptr;
};

// Collects raw bytes field by field. Nothing is aligned or padded between two calls, so the order
// and sizes of the calls are exactly the layout of the block.
struct Bytes {
    std::string Data;
    void Put(const void* p, size_t n) { Data.append((const char*)p, n); }
    void Int(int32_t v) { Put(&v, 4); }
    void Float(float v) { Put(&v, 4); }
};

} // namespace

TEST_F(HumanSave, RoundTripKeepsThePersonTheFamilyAndThePath)
{
    for (int32_t x : { 0, 2, 4 }) {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
    }
    CContainer<CMVOrvaneHuman> saved(8, 8);
    CMVOrvaneHuman* father = Villager(saved, 300, 0, 501);
    CMVOrvaneHuman* mother = Villager(saved, 280, 1, 502);
    CMVOrvaneHuman* child = Villager(saved, 40, 0, 503);
    // The references run in both directions and to a villager further down the list, so they
    // cannot be bound until the whole block has been read.
    father->Spouse = mother;
    mother->Spouse = father;
    father->Children.Add(child);
    mother->Children.Add(child);
    father->SetName(L"Aldric");
    father->AIState = EHMN_AIS_GoAround;
    father->AINextState = EHMN_AIS_Wait;
    father->AIDestination = qeFloat3(30.5f, 0.0f, 40.5f);
    father->SatisfactionIndex[TAXES] = 61.0f;
    father->ProfessionMonths[5] = 17;
    father->OnErrand = 1;
    father->InsideBuilding = 1;
    father->HatId = 3;
    father->ResumeState = 9;
    father->TimedOutState = 2;
    father->Position = qeFloat3(12.25f, 0.0f, 21.75f);
    // A target with a height of 0 counts as a real one; without it the path would not come back,
    // as the mother shows below.
    father->PathTarget = qeFloat3(30.5f, 0.0f, 40.5f);
    father->MovementPathStatus = PATH_DONE;
    for (uint32_t i = 0; i < 3; i++) {
        HumanPathPoint* point = father->PathPoints.AddNew();
        point->Position = qeFloat3((float)(i * 2) + 0.5f, 0.0f, 0.5f);
        // The third point has no nav point, which must come back as null and not as some point of
        // the graph.
        point->NavPoint = i < 2 ? Graph.Points[i] : nullptr;
    }
    copywchar(L"Walk", HUMAN_NAME_LENGTH, father->SavedAnimation);
    const std::string block = WriteBlock(saved, L"HumanBlocks\\Family.bin");

    CContainer<CMVOrvaneHuman> loaded(8, 8);
    LogCapture log;
    ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\\Family.bin", 149));
    HumanLoadLookup lookup;
    lookup.Version = 149;
    // Until this call the spouse, the children and the nav points are known by id alone, so the
    // pointer checks below depend on it.
    FixHumansAfterLoad(&loaded, lookup);
    EXPECT_TRUE(log.Contains("LoadHumansFromSaveFileBin <Human>"));
    ASSERT_EQ(3u, loaded.ElementNum());
    const CMVOrvaneHuman* f = loaded[0];
    EXPECT_EQ(501, f->ActorId);
    EXPECT_EQ("Aldric", Narrow(f->Name));
    EXPECT_EQ(300, f->Age);
    EXPECT_EQ(EHMN_AIS_GoAround, f->AIState);
    // The fix-up may change AIState, so the state that was read is also kept apart; for a sound
    // villager the two agree.
    EXPECT_EQ(EHMN_AIS_GoAround, f->StateAtLoad);
    EXPECT_FLOAT_EQ(40.5f, f->AIDestination.z);
    EXPECT_FLOAT_EQ(61.0f, f->SatisfactionIndex[TAXES]);
    EXPECT_EQ(17, f->ProfessionMonths[5]);
    EXPECT_EQ(1, f->OnErrand);
    EXPECT_EQ(father->LifetimeAge, f->LifetimeAge);
    EXPECT_EQ(father->WeekDay, f->WeekDay);
    EXPECT_FLOAT_EQ(father->HealthFactor, f->HealthFactor);
    EXPECT_FLOAT_EQ(21.75f, f->Position.z);
    EXPECT_EQ(3, f->HatId);
    EXPECT_EQ(9, f->ResumeState);
    EXPECT_EQ(2, f->TimedOutState);
    EXPECT_EQ(loaded[1], f->Spouse);
    EXPECT_EQ(loaded[0], loaded[1]->Spouse);
    ASSERT_EQ(1u, f->Children.ElementNum());
    // The second block is compared as a whole, so a written field that came back different shows
    // up here even if it has no check of its own above.
    EXPECT_EQ(loaded[2], f->Children[0]);
    EXPECT_EQ(PATH_DONE, f->MovementPathStatus);
    ASSERT_EQ(3u, f->PathPoints.ElementNum());
    EXPECT_EQ(Graph.Points[0], f->PathPoints[0]->NavPoint);
    EXPECT_EQ(Graph.Points[1], f->PathPoints[1]->NavPoint);
    EXPECT_EQ(nullptr, f->PathPoints[2]->NavPoint);
    EXPECT_FLOAT_EQ(4.5f, f->PathPoints[2]->Position.x);
    EXPECT_EQ("Walk", Narrow(f->SavedAnimation));
    EXPECT_EQ(PATH_NO_REQUEST, loaded[1]->MovementPathStatus);   // no target: no path
    // The loaded villagers write the same bytes.
    EXPECT_EQ(block, WriteBlock(loaded, L"HumanBlocks\\Again.bin"));
}

// An id given to two villagers (or two nav points) names the first of them in list order;
// an id that names nothing leaves the reference empty.
TEST_F(HumanSave, AnIdNamesTheFirstOfItsOwnersAndAnUnknownIdNothing)
{
    qeNavPoint* first = Graph.Points.AddNew();
    qeNavPoint* second = Graph.Points.AddNew();
    qeNavPoint* gone = Graph.Points.AddNew();
    // Both points now share one id. The path below goes through the second, yet the lookup has to
    // return the first.
    second->Id = first->Id;
    CContainer<CMVOrvaneHuman> saved(8, 8);
    Villager(saved, 300, 0, 71);
    // Shares id 71 with the villager before him. The wife is married to this second one, but the
    // block holds just the number, so after the load she belongs to the first.
    CMVOrvaneHuman* twin = Villager(saved, 300, 0, 71);
    CMVOrvaneHuman* wife = Villager(saved, 280, 1, 72);
    CMVOrvaneHuman* widow = Villager(saved, 280, 1, 73);
    CMVOrvaneHuman stranger;
    // Lives on the stack and is not added to the list, so his id is written as a reference without
    // a record of its own.
    stranger.ActorId = 9999;
    wife->Spouse = twin;                       // written as id 71
    widow->Spouse = &stranger;                 // an id the block does not hold
    // Gives the wife a valid target, without which her two path points would be dropped and the
    // nav checks would have nothing to look at.
    wife->PathTarget = qeFloat3(4.5f, 0.0f, 4.5f);
    for (qeNavPoint* point : { second, gone }) {
        wife->PathPoints.AddNew()->NavPoint = point;
    }
    WriteBlock(saved, L"HumanBlocks\Ids.bin");
    // The order matters: the id has to be in the block before the point leaves the graph.
    Graph.Points.FindAndDeletePointer(gone);  // its id now names no point of the graph

    CContainer<CMVOrvaneHuman> loaded(8, 8);
    ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\Ids.bin", 149));
    HumanLoadLookup lookup;
    lookup.Version = 149;
    FixHumansAfterLoad(&loaded, lookup);
    ASSERT_EQ(4u, loaded.ElementNum());
    EXPECT_EQ(loaded[0], loaded[2]->Spouse) << "the first villager of id 71";
    // An unknown id is no reason to refuse the block; the widow is loaded and simply has no
    // spouse.
    EXPECT_EQ(nullptr, loaded[3]->Spouse);
    ASSERT_EQ(2u, loaded[2]->PathPoints.ElementNum());
    EXPECT_EQ(first, loaded[2]->PathPoints[0]->NavPoint) << "the first nav point of its id";
    EXPECT_EQ(nullptr, loaded[2]->PathPoints[1]->NavPoint);
}

// The world objects the loaded villagers name, found by group and id.
std::vector<std::pair<int32_t, QEActor*>> LoadedObjects;

// Gets nothing but a group and an id, which is why the objects are kept in a variable outside the
// test. Both must match, so an object listed under another group is not found even if its id fits;
// without a match the result is null.
QEActor* FindLoadedObject(int32_t group, int32_t id)
{
    for (const auto& entry : LoadedObjects) {
        if (entry.first == group && entry.second->ActorId == id) {
            return entry.second;
        }
    }
    return nullptr;
}

TEST_F(HumanSave, TheFixUpBindsWhatTheVillagersWorkAtAndHidesTheCarriedPile)
{
    QEActor building;
    CMVOrvaneTree tree;
    CMVOrvaneStone stone;
    CMVOrvaneForestPlant plant;
    CMVOrvaneResourceInWorld pile, carried;
    // One group covers trees, stones, plants and piles on the ground, while a carried pile is
    // looked for in a group of its own. The ids run from 500 for the building to 505 for the
    // carried pile.
    const std::pair<int32_t, QEActor*> objects[] = {
        { HUMAN_LINK_BUILDING, &building }, { HUMAN_LINK_NATURE_OR_PILE, &tree }, { HUMAN_LINK_NATURE_OR_PILE, &stone },
        { HUMAN_LINK_NATURE_OR_PILE, &plant }, { HUMAN_LINK_NATURE_OR_PILE, &pile }, { HUMAN_LINK_PILE, &carried },
    };
    int32_t id = 500;
    // The list holds addresses of objects local to this test, so it is emptied here and again at
    // the end, before they go out of scope.
    LoadedObjects.clear();
    for (const auto& entry : objects) {
        entry.second->ActorId = id++;
        LoadedObjects.push_back(entry);
    }
    carried.PileAssembly = new QE_Assembly;
    // The pile starts out shown and marked as drawn, so the checks below see a real change and not
    // a default.
    carried.PileAssembly->ShowAssembly(true, 2);
    carried.Drawn = 1;
    CContainer<CMVOrvaneHuman> loaded(8, 8);
    for (uint32_t i = 0; i < 5; i++) {
        CMVOrvaneHuman* v = loaded.Add(new CMVOrvaneHuman);
        v->AIActionObjectId = objects[i].second->ActorId;
        // The fifth villager works at the pile with id 504 and carries the one with id 505; -1
        // means that nothing is carried.
        v->AIAttachedObjectId = i == 4 ? carried.ActorId : -1;
    }
    CMVOrvaneHuman* lost = loaded.Add(new CMVOrvaneHuman);
    lost->AIActionObjectId = 9999;             // names nothing that was loaded
    HumanLoadLookup lookup;
    lookup.Version = 149;
    lookup.Find = FindLoadedObject;
    FixHumansAfterLoad(&loaded, lookup);
    for (uint32_t i = 0; i < 5; i++) {
        EXPECT_EQ(objects[i].second, loaded[i]->AIActionObject) << i;
        // Binding keeps the id beside the pointer, so the two still name the same object.
        EXPECT_EQ(objects[i].second->ActorId, loaded[i]->AIActionObjectId) << i;
    }
    // Has to be checked before the villagers are deleted below, since lost points into the list.
    EXPECT_EQ(nullptr, lost->AIActionObject);
    EXPECT_EQ(&carried, loaded[4]->AIAttachedObject);
    EXPECT_FALSE(carried.PileAssembly->IsShown()) << "a carried pile is not drawn on the ground";
    EXPECT_EQ(0, carried.Drawn);
    loaded.DeleteAllPointers();
    delete carried.PileAssembly;
    // The pile itself lives to the end of the scope and must not keep a pointer to the freed
    // assembly.
    carried.PileAssembly = nullptr;
    LoadedObjects.clear();
}

// The villagers are made in memory and go through the fix-up alone, without a file. The cases show
// the order of the choices: a wait that has begun wins, then the current state and the next state
// decide what is resumed. A villager who is connected, or a save of 124, is left as he was.
TEST_F(HumanSave, SavesBefore124TakeTheResumeAndTimedOutStatesFromWhatTheyKept)
{
    struct Case {
        const char* What;
        int32_t Version;
        uint8_t NoConnection;
        // A value of 0 or more means that the villager was already waiting for a path, so his
        // current state becomes the timed-out one; -1 means that no wait was running.
        float   TimeInProcessing;
        int32_t State, Next;
        // Differs from the flag that went in for the waiting villager alone: he needs no path, so
        // his flag is cleared from 1 to 0.
        uint8_t WantNoConnection;
        int32_t WantResume, WantTimedOut;
    };
    // What a new villager holds in both states. The loop does not set them, so this value in a
    // result means that the fix-up left them alone.
    const int32_t none = AI_STATE_EMPTY;
    const Case cases[] = {
        { "timed out while waiting", 123, 1, 0.5f, EHMN_AIS_GoHome, EHMN_AIS_EnterHouse, 1, none, EHMN_AIS_GoHome },
        { "waiting needs no path", 123, 1, -1.0f, EHMN_AIS_Wait, EHMN_AIS_None, 0, none, none },
        { "building resumes its next state", 123, 1, -1.0f, EHMN_AIS_Builiding, EHMN_AIS_EnterHouse, 1,
          EHMN_AIS_EnterHouse, none },
        { "going to rest by the next state", 123, 1, -1.0f, EHMN_AIS_GoToWork, EHMN_AIS_GoToRest, 1, EHMN_AIS_GoToRest,
          none },
        { "walking about resumes nothing", 123, 1, -1.0f, EHMN_AIS_GoToWork, EHMN_AIS_GoAround, 1, none, none },
        { "connected", 123, 0, -1.0f, EHMN_AIS_Builiding, EHMN_AIS_EnterHouse, 0, none, none },
        { "a save of 124 keeps its own states", 124, 1, -1.0f, EHMN_AIS_Builiding, EHMN_AIS_EnterHouse, 1, none, none },
    };
    for (const Case& c : cases) {
        CContainer<CMVOrvaneHuman> loaded(2, 2);
        CMVOrvaneHuman* v = loaded.Add(new CMVOrvaneHuman);
        v->NoPathConnection = c.NoConnection;
        v->TimeInProcessing = c.TimeInProcessing;
        v->AIState = c.State;
        v->AINextState = c.Next;
        HumanLoadLookup lookup;
        lookup.Version = c.Version;
        FixHumansAfterLoad(&loaded, lookup);
        EXPECT_EQ(c.WantNoConnection, v->NoPathConnection) << c.What;
        EXPECT_EQ(c.WantResume, v->ResumeState) << c.What;
        EXPECT_EQ(c.WantTimedOut, v->TimedOutState) << c.What;
        loaded.DeleteAllPointers();
    }
}

TEST_F(HumanSave, DeadAndRemovedVillagersAreNotWritten)
{
    CContainer<CMVOrvaneHuman> saved(8, 8);
    Villager(saved, 300, 0, 1);
    CMVOrvaneHuman* dead = Villager(saved, 300, 0, 2);
    // One past the life span counts as dead; this villager and the one flagged for removal must
    // not reach the block.
    dead->Age = dead->LifetimeAge + 1;
    Villager(saved, 300, 1, 3)->RemovalFlag = 1;
    Villager(saved, 300, 1, 4);
    WriteBlock(saved, L"HumanBlocks\\Alive.bin");
    CContainer<CMVOrvaneHuman> loaded(8, 8);
    ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\\Alive.bin", 149));
    // The reader takes as many records as the block announces, so the count in it has to be that
    // of the villagers written (2) and not that of the list (4).
    ASSERT_EQ(2u, loaded.ElementNum());
    EXPECT_EQ(1, loaded[0]->ActorId);
    EXPECT_EQ(4, loaded[1]->ActorId);
}

TEST_F(HumanSave, DamagedValuesAreRepaired)
{
    CContainer<CMVOrvaneHuman> saved(8, 8);
    CMVOrvaneHuman* v = Villager(saved, 300, 0, 1);
    v->SatisfactionIndex[0] = 120.0f;
    // The upper bound itself is a valid value and must stay, unlike 120 and -3, which are both
    // replaced by 75.
    v->SatisfactionIndex[1] = 100.0f;
    v->SatisfactionIndex[2] = -3.0f;
    v->Profession = -1;
    v->CarryQuantity = -5;                     // would add goods to the stock at the next fetch
    v->AIDestination = qeFloat3(NAN, 0.0f, 1.0f);
    v->AIState = EHMN_AIS_Gathering;           // without an action object after the load
    // A negative height marks the target as unset, so the path is dropped along with the point
    // added next.
    v->PathTarget = qeFloat3(5.0f, -2.0f, 5.0f);
    v->PathPoints.AddNew();
    // A gatherer whose plant is gone, with a sound destination: the bad destination above
    // already sends the first villager idle.
    CMVOrvaneHuman* gatherer = Villager(saved, 300, 1, 2);
    gatherer->AIState = EHMN_AIS_Gathering;
    gatherer->CarryQuantity = 3;
    WriteBlock(saved, L"HumanBlocks\\Damaged.bin");
    CContainer<CMVOrvaneHuman> loaded(8, 8);
    // Started before the load because the carry message comes from the reader and the other two
    // from the fix-up.
    LogCapture log;
    ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\\Damaged.bin", 149));
    HumanLoadLookup lookup;
    lookup.Version = 149;
    FixHumansAfterLoad(&loaded, lookup);
    const CMVOrvaneHuman* l = loaded[0];
    EXPECT_FLOAT_EQ(75.0f, l->SatisfactionIndex[0]);
    EXPECT_FLOAT_EQ(100.0f, l->SatisfactionIndex[1]);
    EXPECT_FLOAT_EQ(75.0f, l->SatisfactionIndex[2]);
    EXPECT_EQ(0, l->Profession);
    EXPECT_EQ(0, l->CarryQuantity);
    EXPECT_TRUE(log.Contains("Error! LoadHumansFromSaveFileBin: carry quantity -5"));
    EXPECT_EQ(3, loaded[1]->CarryQuantity) << "a sound quantity is kept";
    EXPECT_TRUE(log.Contains("Error! Bad destination!"));
    EXPECT_FLOAT_EQ(0.0f, l->AIDestination.x);
    EXPECT_EQ(EHMN_AIS_Wait, l->AIState) << "a bad destination ends the job";
    EXPECT_TRUE(log.Contains("Error! EHMN_AIS_Gathering AIActionObject == NULL"));
    // Both villagers were saved as gathering without an object. The first is sent to wait because
    // of his destination before the object is checked, so the message appears once and not twice.
    EXPECT_EQ(1, log.Count("AIActionObject == NULL")) << "only the gatherer";
    EXPECT_EQ(EHMN_AIS_Wait, loaded[1]->AIState);
    EXPECT_EQ(PATH_NO_REQUEST, l->MovementPathStatus);
    EXPECT_EQ(0u, l->PathPoints.ElementNum());
    // The height of -1000 is the mark of an unset target, whatever negative height was saved.
    EXPECT_EQ(-1000.0f, l->PathTarget.y);
}

// Takes a block of version 149, cuts off its path part and appends the shorter part of an older
// version. This works because the fields before the path part are no younger than version 109, so
// the head is the same for 111 to 116, and because the list has a single villager, whose record
// ends the block.
TEST_F(HumanSave, Versions111To116ReadTheirShorterPathLayouts)
{
    CContainer<CMVOrvaneHuman> saved(2, 2);
    CMVOrvaneHuman* walker = Villager(saved, 300, 0, 5);
    walker->PathTarget = qeFloat3(30.5f, 0.0f, 8.5f);
    const qeFloat3 points[2] = { qeFloat3(12.5f, 0.0f, 4.5f), qeFloat3(20.5f, 0.0f, 6.5f) };
    for (const qeFloat3& at : points) {
        walker->PathPoints.AddNew()->Position = at;
    }
    const std::string full = WriteBlock(saved, L"HumanBlocks\\Paths149.bin");
    // The record ends with the path block: count, points of position and nav id, target,
    // the status and clip (113), the wait time and hide flag (114), the connection flag
    // (117) and the two states (124).
    const size_t tail = 4 + 2 * 16 + 12 + 4 + HUMAN_NAME_LENGTH * 2 + 4 + 1 + 1 + 8;
    ASSERT_GT(full.size(), tail);
    const std::string head = full.substr(0, full.size() - tail);
    int32_t count = 0;
    memcpy(&count, &full[head.size()], 4);
    // Guards the cut: if the tail were computed wrongly, the count of 2 points would most likely
    // not be found at this place.
    ASSERT_EQ(2, count) << "the path block lies where the layout puts it";

    struct Case {
        int32_t Version;
        int32_t WantPrevious;
        const char* WantClip;
        float   WantWait;
    };
    // Each row adds what its version brought: 111 has neither status nor clip and falls back to 0,
    // an empty name and -1; 113 has both; 116 also has the wait time.
    const Case cases[] = { { 111, 0, "", -1.0f }, { 113, PATH_QUEUED, "Walk", -1.0f }, { 116, PATH_QUEUED, "Walk", 2.5f } };
    for (const Case& c : cases) {
        Bytes b;
        b.Put(head.data(), head.size());
        b.Int(2);
        for (const qeFloat3& at : points) {
            b.Put(&at, 12);                    // no nav point id before 117
        }
        b.Put(&walker->PathTarget, 12);
        if (c.Version >= 113) {
            b.Int(PATH_QUEUED);
            wChar clip[HUMAN_NAME_LENGTH] = {};
            copywchar(L"Walk", HUMAN_NAME_LENGTH, clip);
            // The name is written at its full fixed length, zeros included, since the reader does
            // not stop at the end of the text.
            b.Put(clip, sizeof(clip));
        }
        if (c.Version >= 114) {
            b.Float(2.5f);
            const uint8_t hidden = 1;
            b.Put(&hidden, 1);
        }
        ASSERT_TRUE(WriteFileBytes(L"HumanBlocks\\PathsOld.bin", b.Data));
        CContainer<CMVOrvaneHuman> loaded(2, 2);
        ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\\PathsOld.bin", c.Version)) << c.Version;
        ASSERT_EQ(1u, loaded.ElementNum()) << c.Version;
        HumanLoadLookup lookup;
        lookup.Version = c.Version;
        FixHumansAfterLoad(&loaded, lookup);
        const CMVOrvaneHuman* v = loaded[0];
        ASSERT_EQ(2u, v->PathPoints.ElementNum()) << c.Version;
        for (uint32_t i = 0; i < 2; i++) {
            EXPECT_FLOAT_EQ(points[i].x, v->PathPoints[i]->Position.x) << c.Version;
            EXPECT_FLOAT_EQ(points[i].z, v->PathPoints[i]->Position.z) << c.Version;
            EXPECT_EQ(nullptr, v->PathPoints[i]->NavPoint) << c.Version;
        }
        EXPECT_FLOAT_EQ(30.5f, v->PathTarget.x) << c.Version;
        // Comes from the loaded path and not from the saved status, which is PATH_QUEUED and ends
        // up in PreviousPathStatus.
        EXPECT_EQ(PATH_DONE, v->MovementPathStatus) << c.Version;
        EXPECT_EQ(c.WantPrevious, v->PreviousPathStatus) << c.Version;
        EXPECT_EQ(c.WantClip, Narrow(v->SavedAnimation)) << c.Version;
        EXPECT_FLOAT_EQ(c.WantWait, v->TimeInProcessing) << c.Version;
        EXPECT_EQ(c.Version >= 114 ? 1 : 0, v->ForceHide) << c.Version;
        EXPECT_EQ(0, v->NoPathConnection) << c.Version;
        loaded.DeleteAllPointers();
    }
}

// Builds the one record by hand. Without the fields of later versions it takes 24 + 64 + 8 + 269 +
// 4 + 4 + 24 = 397 bytes, which with the 20 bytes of tag and count makes a file of 417.
TEST_F(HumanSave, Version10ReadsTheShortImageAndKeepsTheDrawnLifeSpan)
{
    Bytes b;
    const wchar_t tag[8] = { L'H', L'u', L'm', L'a', L'n', 0, 0, 0 };
    for (wchar_t c : tag) {
        const uint16_t unit = (uint16_t)c;
        // The units are written as 16 bits whatever the width of wchar_t, so the tag takes 16
        // bytes with its zeros.
        b.Put(&unit, 2);
    }
    b.Int(1);
    const float place[6] = { 3.5f, 0.0f, 4.5f, 0.0f, 1.0f, 0.0f };
    b.Put(place, 24);
    const float identity[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    b.Put(identity, 64);
    b.Int(500);                                // Age
    b.Int(1);                                  // Gender
    // Age and gender are written separately just before, so the image starts at offset 8 and a
    // field at offset n lies at image + n - 8; the state at 220 is therefore copied to 212.
    uint8_t image[269] = {};
    const int32_t profession = 4;
    memcpy(image, &profession, 4);             // offset 8 of the image
    const wchar_t name[] = L"Maud";
    memcpy(image + 20, name, sizeof(name));    // offset 28
    const int32_t state = EHMN_AIS_Wait;
    memcpy(image + 212, &state, 4);            // offset 220
    b.Put(image, sizeof(image));
    b.Int(77);                                 // unique id
    b.Int(0);                                  // children
    for (int i = 0; i < 6; i++) {
        // Six references that name nothing.
        b.Int(-1);
    }
    ASSERT_TRUE(WriteFileBytes(L"HumanBlocks\\V10.bin", b.Data));
    CContainer<CMVOrvaneHuman> loaded(8, 8);
    ASSERT_TRUE(ReadBlock(&loaded, L"HumanBlocks\\V10.bin", 10));
    ASSERT_EQ(1u, loaded.ElementNum());
    const CMVOrvaneHuman* l = loaded[0];
    EXPECT_EQ(500, l->Age);
    EXPECT_EQ(1, l->Gender);
    EXPECT_EQ(4, l->Profession);
    EXPECT_EQ("Maud", Narrow(l->Name));
    EXPECT_EQ(EHMN_AIS_Wait, l->AIState);
    EXPECT_EQ(77, l->ActorId);
    // This version has no life span in its record. The drawn one has to lie above the age, or the
    // villager would count as dead at once and be left out of the next save.
    EXPECT_GE(l->LifetimeAge, 502);            // drawn by the initialisation for an age of 500
    EXPECT_FLOAT_EQ(1.0f, l->Rotation.y);
    EXPECT_FLOAT_EQ(4.5f, l->Position.z);
}

TEST_F(HumanSave, EveryCutOfTheBlockIsRefusedWithNoVillagerLeft)
{
    CContainer<CMVOrvaneHuman> saved(8, 8);
    for (int32_t i = 0; i < 3; i++) {
        CMVOrvaneHuman* v = Villager(saved, 200 + i, i % 2, 10 + i);
        v->PathTarget = qeFloat3(1.0f, 0.0f, 1.0f);
        // Gives each record a path point, so that cuts also fall inside the path part.
        v->PathPoints.AddNew();
    }
    const std::string block = WriteBlock(saved, L"HumanBlocks\\Whole.bin");
    // The step of 7 is odd, so the cuts 0, 7, 14 and 21 reach each of the four positions within a
    // 4-byte field. The whole length is not tried, since that block would be valid.
    for (size_t cut = 0; cut < block.size(); cut += 7) {
        ASSERT_TRUE(WriteFileBytes(L"HumanBlocks\\Cut.bin", block.substr(0, cut)));
        CContainer<CMVOrvaneHuman> loaded(8, 8);
        Villager(loaded, 300, 0, 99);          // a villager from before stays
        LogCapture log;
        EXPECT_FALSE(ReadBlock(&loaded, L"HumanBlocks\\Cut.bin", 149)) << cut;
        // A refused block must take back the villagers it had already added, and no others: the
        // one with id 99 was in the list before.
        ASSERT_EQ(1u, loaded.ElementNum()) << cut;
        EXPECT_EQ(99, loaded[0]->ActorId);
    }
}

namespace {

// One record as a game of that version wrote it: the fields of later versions are absent.
void PutVersionRecord(Bytes& b, int32_t version, int32_t id, float x)
{
    // Position and rotation, three values each. The x differs from record to record, so a mix-up
    // between villagers shows.
    const float place[6] = { x, 0.0f, 4.5f, 0.0f, 1.0f, 0.0f };
    b.Put(place, 24);
    const float identity[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    b.Put(identity, 64);
    b.Int(300);                                // Age
    b.Int(0);                                  // Gender
    uint8_t image[284] = {};
    const int32_t profession = id % 5;
    memcpy(image, &profession, 4);             // offset 8 of the image
    b.Put(image, sizeof(image));
    const uint8_t one = 1;
    // The order is that of the block and not that of the versions: a field of 24 stands before one
    // of 11. Sorting these lines by version would break the layout.
    if (version >= 24) b.Float(0.25f);         // ClassProgress
    if (version >= 11) b.Int(700 + id);        // LifetimeAge
    if (version >= 15) {
        uint8_t months[64];
        for (int i = 0; i < 64; i++) {
            // Differs by slot and by villager: the last slot of villager 21 holds 63 + 21 = 84.
            months[i] = (uint8_t)(i + id);
        }
        b.Put(months, 64);
    }
    if (version >= 21) b.Int(2);               // HeatingDeficit
    if (version >= 25) b.Float(1.5f);          // LuxuryBalance
    if (version >= 26) b.Int(id % 7);          // WeekDay
    if (version >= 32) b.Float(0.8f);          // HealthFactor
    if (version >= 53) b.Int(-1);              // AdditionalToolId
    if (version >= 90) {
        b.Put(&one, 1);                        // MoveOutPending
        b.Int(id + 3);                         // EducationCount
    }
    b.Int(id);
    b.Int(1);                                  // one child
    b.Int(id + 1000);
    for (int i = 0; i < 6; i++) {
        b.Int(-1);                             // spouse .. reserved pile
    }
    if (version >= 45) b.Int(-1);              // TargetBuildingId
    if (version >= 107) b.Put(&one, 1);        // ForcePathDisabled
    if (version >= 109) b.Int(id % 4);         // HatId
    if (version >= 111) {
        b.Int(2);
        for (int p = 0; p < 2; p++) {
            const float point[3] = { x + (float)p, 0.0f, 9.0f };
            b.Put(point, 12);
            // The nav id stands inside each point, so from 117 on a point takes 16 bytes instead
            // of 12.
            if (version >= 117) b.Int(40 + p);
        }
        const float target[3] = { x + 5.0f, 0.0f, 9.0f };
        b.Put(target, 12);
    }
    if (version >= 113) {
        b.Int(PATH_DONE);                      // PreviousPathStatus
        wchar_t clip[HUMAN_NAME_LENGTH] = L"Walk1";
        for (wchar_t c : clip) {
            const uint16_t unit = (uint16_t)c;
            b.Put(&unit, 2);
        }
    }
    if (version >= 114) {
        b.Float(1.25f);                        // TimeInProcessing
        b.Put(&one, 1);                        // ForceHide
    }
    if (version >= 117) b.Put(&one, 1);        // NoPathConnection
    if (version >= 124) {
        b.Int(EHMN_AIS_Wait);                  // ResumeState
        b.Int(EHMN_AIS_GoHome);                // TimedOutState
    }
}

} // namespace

// Blocks of older versions, each with the fields its version had: every villager gets its
// own values and the reader stops right after the block (a mark written after it is read next).
TEST_F(HumanSave, OlderVersionsReadTheirOwnFieldsAndNoMore)
{
    // The versions lie around the changes of the layout: 44 is just before a field of 45, 108
    // before 109, 112 before 113, 116 before 117 and 123 before 124.
    for (const int32_t version : { 12, 44, 108, 112, 116, 123, 149 }) {
        SCOPED_TRACE(version);
        Bytes b;
        const wchar_t tag[8] = { L'H', L'u', L'm', L'a', L'n', 0, 0, 0 };
        for (wchar_t c : tag) {
            const uint16_t unit = (uint16_t)c;
            b.Put(&unit, 2);
        }
        b.Int(3);
        for (int32_t i = 0; i < 3; i++) {
            PutVersionRecord(b, version, 21 + i, 3.5f + 10.0f * (float)i);
        }
        // A reader that takes one byte too many or too few gets a different number here. For
        // version 12 a record has 420 bytes, so the mark starts at 20 + 3 * 420 = 1280.
        b.Int(0x5EED);
        ASSERT_TRUE(WriteFileBytes(L"HumanBlocks\\Older.bin", b.Data));
        CContainer<CMVOrvaneHuman> loaded(8, 8);
        // ReadBlock would close the file after the load, but here the position behind the block is
        // what matters.
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"HumanBlocks\\Older.bin", L"rb"));
        ASSERT_TRUE(LoadHumansFromSaveFileBin(&loaded, &file, version));
        int32_t mark = 0;
        EXPECT_TRUE(file.ReadInt32(&mark));
        EXPECT_EQ(0x5EED, mark);
        file.CloseFile();
        ASSERT_EQ(3u, loaded.ElementNum());
        for (int32_t i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            const CMVOrvaneHuman* v = loaded[(uint32_t)i];
            const int32_t id = 21 + i;
            const float x = 3.5f + 10.0f * (float)i;
            EXPECT_EQ(id, v->ActorId);
            EXPECT_FLOAT_EQ(x, v->Position.x);
            EXPECT_EQ(id % 5, v->Profession);
            EXPECT_EQ(700 + id, v->LifetimeAge);
            EXPECT_EQ(version >= 15 ? (uint8_t)(63 + id) : 0, v->ProfessionMonths[63]);
            if (version >= 26) {
                EXPECT_EQ(id % 7, v->WeekDay);
            }
            EXPECT_EQ(version >= 90 ? id + 3 : 0, v->EducationCount);
            ASSERT_EQ(1u, v->ChildrenIds.ElementNum());
            // The fix-up is not called in this test, so the child is still an id; 1021 for the
            // first villager names nobody in the block.
            EXPECT_EQ(id + 1000, *v->ChildrenIds[0]);
            EXPECT_EQ(version >= 107 ? 1 : 0, v->ForcePathDisabled);
            EXPECT_EQ(version >= 109 ? id % 4 : -1, v->HatId);
            ASSERT_EQ(version >= 111 ? 2u : 0u, v->PathPoints.ElementNum());
            if (version >= 111) {
                EXPECT_FLOAT_EQ(x + 1.0f, v->PathPoints[1]->Position.x);
                // The id as saved, not yet looked up; -1 stands for a version that had none.
                EXPECT_EQ(version >= 117 ? 41 : -1, v->PathPoints[1]->SavedNavId);
                EXPECT_FLOAT_EQ(x + 5.0f, v->PathTarget.x);
                EXPECT_EQ(PATH_DONE, v->MovementPathStatus);
            }
            EXPECT_EQ(version >= 113 ? PATH_DONE : 0, v->PreviousPathStatus);
            EXPECT_EQ(version >= 113 ? "Walk1" : "", Narrow(v->SavedAnimation));
            EXPECT_FLOAT_EQ(version >= 114 ? 1.25f : -1.0f, v->TimeInProcessing);
            EXPECT_EQ(version >= 114 ? 1 : 0, v->ForceHide);
            EXPECT_EQ(version >= 117 ? 1 : 0, v->NoPathConnection);
            // In version 123 the record has the connection flag and a wait of 1.25, from which the
            // fix-up would derive a timed-out state. The reader alone leaves it empty.
            EXPECT_EQ(version >= 124 ? EHMN_AIS_GoHome : AI_STATE_EMPTY, v->TimedOutState);
        }
    }
}
