// The player's selection (highlight, windows, radius marker), the click selection in the
// world, the area tool (rectangle, marking, unmarking, demolition with its refunds) and the
// house swaps.
#include <gtest/gtest.h>
#include "Morvane_Player.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_Selection.h"
#include "Morvane_ClickSelection.h"
#include "Morvane_AreaTool.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Fences.h"
#include "Morvane_HouseSwaps.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_Lairs.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_CityStock.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_InputActions.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Options.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The comma operator throws away the call's result and yields 0, so the constant exists only to
// make the call run during static initialisation, before any test starts.
const auto Environment = (AddTestDeviceEnvironment(L"Player selection test", false), 0);

// Collects what the code under test asks of the outside world. The hooks set in SetUp are lambdas
// without captures, so they can only reach static storage, which is why this record is a global.
// The Villager field is also read back by the SelectedVillager hook, so it serves as live state as
// well as a record.
struct Seen {
    std::vector<std::pair<int, int>> Panels;   // {show, panel}
    std::vector<QEActor*> RemovedBuildings;
    std::vector<QEActor*> RemovedObjects;
    std::vector<int32_t> Stats;
    std::vector<int32_t> Tutorial;
    int32_t RoadClears = 0;
    int32_t TileFrees = 0;
    CMVOrvaneHuman* Villager = nullptr;
} S;

// Gives each test a fresh player and an empty world, with the service tables replaced by recording
// hooks. Tests add objects through the Add helpers, call the selection, click or area code, and
// then read S and the objects themselves. The containers here own the objects; the player and
// World only point at them, so a new tree or building is visible to the tools without further
// wiring.
class PlayerToolsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are global and outlive a suite, and HouseSwapsTest inherits this step,
        // so the load is skipped when another suite has already done it.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        // Assigning a whole new record also resets the selected villager, so no pointer from an
        // earlier test is left for the SelectedVillager hook to return.
        S = Seen();
        // Starts from a default table so that a hook set by an earlier test cannot stay active in
        // this one.
        PlayerToolServicesTable = PlayerToolServices();
        PlayerToolServices& s = PlayerToolServicesTable;
        s.QueuePanelRequest = [](uint8_t show, int32_t panel) { S.Panels.push_back({ show, panel }); };
        s.QueueBuildingRemoval = [](QEActor* b) { S.RemovedBuildings.push_back(b); };
        s.RemoveWorldObject = [](QEActor* o) { S.RemovedObjects.push_back(o); };
        s.IncrementStat = [](int32_t i) { S.Stats.push_back(i); };
        s.TutorialEvent = [](int32_t e) { S.Tutorial.push_back(e); };
        s.ClearRoads = [](const qeFloat3&, int32_t, int32_t) { S.RoadClears++; };
        s.FreeTiles = [](const qeFloat3&, int32_t, int32_t) { S.TileFrees++; };
        s.SelectVillager = [](CMVOrvaneHuman* v) { S.Villager = v; };
        s.SelectedVillager = []() { return S.Villager; };
        CityStockServicesTable = CityStockServices();
        // The city here is given no storage, while the refund tests expect exact amounts to
        // arrive, so the stock question is answered with unlimited.
        CityStockServicesTable.StockUnlimited = [] { return true; };
        // This counter is global and does not go away with the player, so it is reset both here
        // and in TearDown. Marks left over from another test would otherwise use up part of the
        // limit.
        MarkedForClearingCount = 0;
        Player = std::make_unique<CMVPlayer>();
        Player->Resources.InitCityResources();
        Trees.Trees = &TreeList;
        Stones.Stones = &StoneList;
        World.Trees = &Trees;
        World.Stones = &Stones;
        World.Farms = &Farms;
        World.Orchards = &Orchards;
        World.Lairs = &Lairs;
    }
    void TearDown() override
    {
        // The player's list holds the same pointers that Buildings owns. It is emptied without
        // deleting before the owner deletes them, so the player never holds pointers to deleted
        // buildings when it is destroyed below.
        Player->ProductionBuilding.ClearPointers();
        Buildings.DeleteAllPointers();
        TreeList.DeleteAllPointers();
        StoneList.DeleteAllPointers();
        Farms.DeleteAllPointers();
        Orchards.DeleteAllPointers();
        Lairs.DeleteAllPointers();
        Player.reset();
        PlayerToolServicesTable = PlayerToolServices();
        CityStockServicesTable = CityStockServices();
        MarkedForClearingCount = 0;
    }

    // Buildings creates and owns the object, and the player's list only borrows it. The state
    // defaults to complete; tests that need a building site pass 5. The building has no assembly,
    // template or fence until the test gives it one.
    CMVOrvaneProductionBuilding* AddBuilding(int32_t kind, const qeFloat3& p, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = Buildings.AddNew();
        b->BuildingType = kind;
        b->BuildingState = state;
        b->Position = p;
        Player->ProductionBuilding.Add(b);
        return b;
    }
    CMVOrvaneTree* AddTree(const qeFloat3& p)
    {
        CMVOrvaneTree* t = TreeList.AddNew();
        t->Position = p;
        return t;
    }
    CMVOrvaneStone* AddStone(const qeFloat3& p, int32_t kind)
    {
        CMVOrvaneStone* s = StoneList.AddNew();
        s->Position = p;
        s->StoneKind = kind;
        return s;
    }

    CProductionBuildingTemplate Template;     // outlives the buildings that point at it
    std::unique_ptr<CMVPlayer> Player;
    CContainer<CMVOrvaneProductionBuilding> Buildings;
    CContainer<CMVOrvaneTree> TreeList;
    CContainer<CMVOrvaneStone> StoneList;
    CContainer<CMVOrvaneFarm> Farms;
    CContainer<CMVOrvaneOrchard> Orchards;
    CContainer<CMVOrvaneLair> Lairs;
    CityTreeList Trees;
    CityStoneList Stones;
    PlayerToolWorld World;
};

// ---------------------------------------------------------------------------------
// Selection

TEST_F(PlayerToolsTest, BuildingWindowsFollowTheKind)
{
    // Kinds 84, 85 and 86 follow one another yet ask for panels 23, 17 and 18, and the pairs 4 and
    // 5, 9 and 10, 10 and 11 sit on both sides of a change. A range that is off by one fails on
    // one of these rows.
    const struct {
        int32_t Kind, Panel;
    } cases[] = { { 0, 23 }, { 4, 23 }, { 84, 23 }, { 5, 31 }, { 9, 31 }, { 10, 18 }, { 11, 17 },
                  { 12, 17 },  { 85, 17 }, { 26, 18 }, { 86, 18 }, { 120, 18 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Panel, BuildingPanelForKind(c.Kind)) << c.Kind;
    }
}

TEST_F(PlayerToolsTest, SelectingABuildingShowsItsWindowOnlyWhenComplete)
{
    CMVOrvaneProductionBuilding* site = AddBuilding(11, qeFloat3(5, 0, 5), 5);
    CMVOrvaneProductionBuilding* store = AddBuilding(11, qeFloat3(9, 0, 9));
    Player->SelectBuilding(site);
    EXPECT_EQ(site, Player->SelectedBuilding);
    EXPECT_TRUE(S.Panels.empty());             // an unfinished building opens no window
    // Going from the site to the store queues no hide request: the two entries checked below are
    // both shows, one for each call.
    Player->SelectBuilding(store);
    Player->SelectBuilding(store);             // again: another show request
    // An assertion, not an expectation, because the lines after it index the vector.
    ASSERT_EQ(2u, S.Panels.size());
    EXPECT_EQ(std::make_pair(1, 17), S.Panels[0]);
    EXPECT_EQ(std::make_pair(1, 17), S.Panels[1]);
    // Deselecting hides the panel that belongs to the building being left, here 17 for kind 11, so
    // the kind must be read before the selection is cleared.
    Player->SelectBuilding(nullptr);
    EXPECT_EQ(nullptr, Player->SelectedBuilding);
    ASSERT_EQ(3u, S.Panels.size());
    EXPECT_EQ(std::make_pair(0, 17), S.Panels[2]);
    Player->SelectBuilding(nullptr);           // nothing selected: no request
    EXPECT_EQ(3u, S.Panels.size());
}

TEST_F(PlayerToolsTest, TheRadiusMarkerStandsOnBuildingsWithAWorkRadius)
{
    // A kind with a work radius of 30 (column 4) shown (column 11); the data's kinds show none.
    int32_t withRadius = GetFieldIdByColumn(SELECTION_KIND_TABLE, 1, L"TestRadiusKind");
    // Base tables last as long as the process, so the row is added only if an earlier run of this
    // test has not added it already.
    if (withRadius < 0) {
        // Columns count from 0: the 30 is at index 4 and the 1 that shows the marker is at index
        // 11. Moving an entry would put the values in other columns; the check of column 11
        // further down guards against that.
        const wchar_t* fields[24] = { L"0", L"TestRadiusKind", L"-", L"-", L"30", L"3", L"3", L"-", L"0", L"-", L"0", L"1",
                                      L"0", L"-", L"0", L"0", L"0", L"1", L"0", L"0", L"0", L"0", L"0", L"0" };
        AddBaseRow(SELECTION_KIND_TABLE, fields, 24);
        withRadius = GetFieldIdByColumn(SELECTION_KIND_TABLE, 1, L"TestRadiusKind");
    }
    ASSERT_GE(withRadius, 0);
    ASSERT_EQ(1, QueryFieldInt(SELECTION_KIND_TABLE, withRadius, 11));
    const int32_t without = 13;                // the gatherers' hut: column 11 is 0
    QE_Assembly mask;
    // The mask lives on this test's stack while the player lives until TearDown, so the pointer is
    // taken back at the end of the test.
    Player->SelectionRadiusMask = &mask;
    CMVOrvaneProductionBuilding* worker = AddBuilding(withRadius, qeFloat3(20, 0, 30));
    Player->SelectBuilding(worker);
    // The column holds tenths: 30 becomes a scale of 3.0 on both ground axes.
    const float r = (float)QueryFieldInt(SELECTION_KIND_TABLE, withRadius, 4) * 0.1f;
    EXPECT_FLOAT_EQ(r, mask.Scale.x);
    EXPECT_FLOAT_EQ(r, mask.Scale.z);
    // The building stands at height 0, so this is the marker's own lift above the ground.
    EXPECT_NEAR(0.1f, mask.Position.y, 1e-6f);
    EXPECT_EQ(20.0f, mask.Position.x);
    EXPECT_TRUE(mask.IsShown());
    // Changing straight from a building with a radius to one without must hide the marker too, not
    // just clearing the selection.
    Player->SelectBuilding(AddBuilding(without, qeFloat3(1, 0, 1)));
    EXPECT_FALSE(mask.IsShown());
    Player->SelectBuilding(worker);
    EXPECT_TRUE(mask.IsShown());
    Player->SelectBuilding(nullptr);
    EXPECT_FALSE(mask.IsShown());
    Player->SelectionRadiusMask = nullptr;
}

TEST_F(PlayerToolsTest, FieldsBelowStateSixStayUnselected)
{
    CMVOrvaneOrchard* ready = Orchards.AddNew();
    ready->Stage = EOSTG_WaitForPlantSortChoose;
    CMVOrvaneOrchard* early = Orchards.AddNew();
    early->Stage = EOSTG_WaitingMaterials;
    Player->SelectOrchard(ready);
    EXPECT_EQ(ready, Player->SelectedOrchard);
    // A refused selection differs from selecting nothing: it neither clears the current orchard
    // nor queues a panel request, which is why the expected list holds just one show and one hide.
    Player->SelectOrchard(early);              // keeps the ready one selected
    EXPECT_EQ(ready, Player->SelectedOrchard);
    Player->SelectOrchard(nullptr);
    EXPECT_EQ(nullptr, Player->SelectedOrchard);
    const std::vector<std::pair<int, int>> expected = { { 1, 20 }, { 0, 20 } };
    EXPECT_EQ(expected, S.Panels);
    Player->SelectOrchard(nullptr);            // nothing selected: no request
    EXPECT_EQ(expected, S.Panels);
}

TEST_F(PlayerToolsTest, SelectingAVillagerOpensItsWindowAndNoneOpensNothing)
{
    // Both villagers live on the stack. The test ends by selecting none, so S.Villager keeps no
    // pointer to them.
    CMVOrvaneHuman first, second;
    Player->SelectHuman(&first);
    EXPECT_EQ(&first, S.Villager);
    Player->SelectHuman(&second);
    EXPECT_EQ(&second, S.Villager);
    Player->SelectHuman(nullptr);
    EXPECT_EQ(nullptr, S.Villager);
    // Each villager selected gives its own show request, even when the window is already open for
    // another one.
    const std::vector<std::pair<int, int>> expected = { { 1, 24 }, { 1, 24 } };
    EXPECT_EQ(expected, S.Panels);             // deselecting asks for no window
}

// ---------------------------------------------------------------------------------
// Click selection

// The finished town hall of the data tree, as the game loads it, is picked by its own hit
// mesh: a ray through its walls or down onto its roof meets it, one that passes beside the
// walls inside its bounding sphere does not.
TEST_F(PlayerToolsTest, ABuiltTownHallOfTheDataIsPickedByItsHitMesh)
{
    QE_Assembly* model = new QE_Assembly();
    QE_Assembly::LoadModelEntity(model, L"Data\\Models\\Buildings\\TownhouseStage2.asb", false, 0);
    // An index of -1 means that the model has no hit mesh, and the rays below would then have
    // nothing precise to meet.
    ASSERT_NE(-1, model->CollisionMesh) << "the model names its hit mesh";
    model->Position = qeFloat3(20, 0, 20);
    // The update runs after the position is set, so that the model is placed at (20, 0, 20) before
    // any ray is tested against it. The time step of 0 moves no animation forward.
    QE_Assembly::UpdateAssembly(model, 0.0f, false, nullptr);
    CMVOrvaneProductionBuilding* hall = AddBuilding(5, qeFloat3(20, 0, 20));
    hall->Assembly = model;

    struct Case {
        qeFloat3 Start, End;
        bool Hit;
    } const cases[] = {
        { qeFloat3(20, 1.5f, 0), qeFloat3(20, 1.5f, 40), true },      // through the walls
        { qeFloat3(20, 40, 20.5f), qeFloat3(20, -1, 20.5f), true },   // down onto the roof
        { qeFloat3(22.3f, 1.5f, 0), qeFloat3(22.3f, 1.5f, 40), false },   // beside the walls
        { qeFloat3(40, 1.5f, 0), qeFloat3(40, 1.5f, 40), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Hit ? hall : nullptr, PickBuildingByRay(Player.get(), c.Start, c.End)) << c.Start.x << " " << c.Start.y;
    }
}

TEST_F(PlayerToolsTest, AClickPicksTheBuildingItsRayMeets)
{
    QE_Assembly* model = new QE_Assembly();
    model->CollisionMesh = (int32_t)CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", false, false, 0, nullptr,
                                               nullptr, nullptr);
    // Picking first compares the ray with this sphere and then with the mesh. The ray at x = 13
    // passes 3 units from the centre, inside the 8, so only the mesh can reject it; the one at x =
    // 30 passes 20 units away and fails at the sphere.
    model->FrustumRadius = 8.0f;
    model->Position = qeFloat3(10, 0, 10);
    QE_Assembly::UpdateAssembly(model, 0.0f, false, nullptr);
    CMVOrvaneProductionBuilding* post = AddBuilding(13, qeFloat3(10, 0, 10));
    post->Assembly = model;
    AddBuilding(13, qeFloat3(10, 0, 40), 5);   // a site on the same line is never picked

    struct Case {
        qeFloat3 Start, End;
        bool Hit;
    } const cases[] = {
        { qeFloat3(10, 0.5f, 0), qeFloat3(10, 0.5f, 60), true },
        { qeFloat3(10, 0.5f, 60), qeFloat3(10, 0.5f, 0), true },
        { qeFloat3(30, 0.5f, 0), qeFloat3(30, 0.5f, 60), false },    // misses the sphere
        { qeFloat3(13, 0.5f, 0), qeFloat3(13, 0.5f, 60), false },    // in the sphere, off the mesh
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Hit ? post : nullptr, PickBuildingByRay(Player.get(), c.Start, c.End));
        // This query has to agree with the pick on every row, since it tells whether a building
        // would take the click before villagers are considered.
        EXPECT_EQ(c.Hit, ClickTakenBeforeVillagers(Player.get(), World, c.Start, c.End));
    }

    PlayerToolInput input;
    input.LeftPressed = 1;
    input.OverWorld = 1;
    input.RayStart = cases[0].Start;
    input.RayEnd = cases[0].End;
    // A default screen blocks nothing and has no trade icon hook, so the click is decided by the
    // ray alone.
    ClickSelectionScreen screen;
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(post, Player->SelectedBuilding);
    EXPECT_EQ(0, input.LeftPressed);           // the click is used

    // Empty ground clears the selection and leaves the click.
    input.LeftPressed = 1;
    input.RayStart = cases[2].Start;
    input.RayEnd = cases[2].End;
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(nullptr, Player->SelectedBuilding);
    EXPECT_EQ(1, input.LeftPressed);

    // A click on a trade icon, with a blocking panel or off the world changes nothing.
    Player->SelectBuilding(post);
    // The ray still points at the empty ground of cases[2], so a click that got through would
    // clear the selection. Kind 10 with a worker is set up so that the icon question is asked for
    // the post.
    post->BuildingType = 10;
    CMVOrvaneHuman worker;
    post->Workers.Add(&worker);
    // True only for a point at height 3. The post stands at 0, so this also fixes where the icon
    // is looked for: 3 units above the building.
    screen.MouseOnTradeIcon = [](const qeFloat3& p) { return p.y == 3.0f; };
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(post, Player->SelectedBuilding);
    // The worker lives on the stack and must leave the list before the building is deleted in
    // TearDown.
    post->Workers.ClearPointers();
    screen.MouseOnTradeIcon = nullptr;
    screen.Blocked = 1;
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(post, Player->SelectedBuilding);
    screen.Blocked = 0;
    input.OverWorld = 0;
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(post, Player->SelectedBuilding);

    // With the building switch off the building is passed over.
    input.OverWorld = 1;
    input.RayStart = cases[0].Start;
    input.RayEnd = cases[0].End;
    // The ray goes through the post again. With the switch off the click acts as it does on empty
    // ground, so the selection held until now is cleared rather than kept.
    World.RenderBuildings = 0;
    UpdateClickSelection(Player.get(), &input, World, screen);
    EXPECT_EQ(nullptr, Player->SelectedBuilding);
    EXPECT_FALSE(ClickTakenBeforeVillagers(Player.get(), World, input.RayStart, input.RayEnd));
    World.RenderBuildings = 1;
}

// A click with the pick action held (the shift key) hovers the tree under the cursor, else the
// stone: the object becomes the list's hovered one and its panel is asked for, the one hovered
// before lets go of its panel. A tree uses the click, a stone alone leaves it. Without the
// action, or over empty ground, the click only clears the hover.
TEST_F(PlayerToolsTest, APickClickHoversTheTreeOrElseTheStoneUnderTheCursor)
{
    // Static because the hook has no captures. It keeps its contents between runs, so each case
    // clears it before the click.
    static std::vector<std::pair<uint8_t, int32_t>> nature;
    // SetUp does not touch this table, so the test has to take its own hook out again at the end.
    NatureServicesTable.QueuePanelRequest = [](uint8_t show, int32_t panel) { nature.push_back({ show, panel }); };
    Trees.FullLook = 0;                        // a tree is picked within half a tile of its foot
    QE_Assembly treeModel, stoneModel, bothTreeModel, bothStoneModel;
    CMVOrvaneTree* tree = AddTree(qeFloat3(10, 0, 10));
    CMVOrvaneStone* stone = AddStone(qeFloat3(20, 0, 10), 0);
    CMVOrvaneTree* treeBy = AddTree(qeFloat3(30, 0, 10));           // a tree and a stone on one spot
    CMVOrvaneStone* stoneBy = AddStone(qeFloat3(30, 0, 10), 0);
    tree->Assembly = &treeModel;
    stone->Assembly = &stoneModel;
    treeBy->Assembly = &bothTreeModel;
    stoneBy->Assembly = &bothStoneModel;
    for (QE_Assembly* m : { &treeModel, &stoneModel, &bothTreeModel, &bothStoneModel }) {
        m->FrustumRadius = 2.0f;               // no box: the sphere decides
        m->ShowAssembly(true, 2);
    }
    // A vertical ray at z = 10, from height 20 down through the ground. The x alone chooses the
    // target: 10 the tree, 20 the stone, 30 both, 50 nothing.
    const auto over = [](float x) { return std::make_pair(qeFloat3(x, 20, 10), qeFloat3(x, -1, 10)); };
    // The pick action bound to a key of the input record, as the shift key is in the game.
    ASSERT_NE(nullptr, QEngine);
    // The same number goes into the binding and indexes the input record; the two must match for
    // the action to read as held.
    const int key = 0x2A;
    // The binding is added to the engine's global options, so it is deleted by hand below;
    // otherwise later tests would see the action bound.
    OptionKeyBind* binding = QEngine->Options.m_keyBindOptions.AddNew();
    wcscpy(binding->m_keyName, L"KEY_TEST_PICK");
    binding->m_actionId = CLICK_PICK_ACTION;
    binding->m_keyBinding[0] = key;
    struct Case {
        float X;
        bool Held;
        CMVOrvaneTree* Tree;
        CMVOrvaneStone* Stone;
        std::vector<std::pair<uint8_t, int32_t>> Panels;   // after the previous case's hover
        const char* What;
    };
    // The rows depend on their order, because each one begins with the hover the previous row
    // left. The third row first hides the stone panel of the second, while the fifth hides nothing
    // because the fourth had already cleared the hover.
    const Case cases[] = {
        { 10, true, tree, nullptr, { { 1, TREE_HOVER_PANEL } }, "a tree" },
        { 20, true, nullptr, stone, { { 0, TREE_HOVER_PANEL }, { 1, STONE_HOVER_PANEL } }, "a stone" },
        { 30, true, treeBy, nullptr, { { 0, STONE_HOVER_PANEL }, { 1, TREE_HOVER_PANEL } }, "a tree before a stone" },
        { 10, false, nullptr, nullptr, { { 0, TREE_HOVER_PANEL } }, "no pick action" },
        { 20, true, nullptr, stone, { { 1, STONE_HOVER_PANEL } }, "a stone again" },
        { 50, true, nullptr, nullptr, { { 0, STONE_HOVER_PANEL } }, "empty ground" },
    };
    ClickSelectionScreen screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        nature.clear();
        // Set again for every case, because the click takes the action and it no longer reads as
        // held afterwards.
        Input.keyStates[key].down = c.Held ? 1 : 0;
        PlayerToolInput input;
        input.LeftPressed = 1;
        input.OverWorld = 1;
        input.RayStart = over(c.X).first;
        input.RayEnd = over(c.X).second;
        UpdateClickSelection(Player.get(), &input, World, screen);
        EXPECT_EQ(c.Tree, Trees.SelectedTree);
        EXPECT_EQ(c.Stone, Stones.SelectedStone);
        EXPECT_EQ(c.Panels, nature);
        EXPECT_EQ(c.Tree ? 0 : 1, input.LeftPressed) << "a tree uses the click";
        float held = 0.0f;
        EXPECT_FALSE(GetActionState(CLICK_PICK_ACTION, 0, &held)) << "the action is taken by the click";
    }
    Input.keyStates[key].down = 0;
    QEngine->Options.m_keyBindOptions.FindAndDeleteElement(binding);
    // The hover is cleared while the hook and the models are still in place, so letting go of an
    // object never works on one that is half taken down, even if a case above has failed.
    SetHoveredTree(&Trees, nullptr);
    SetHoveredStone(&Stones, nullptr);
    for (CMVOrvaneTree* t : { tree, treeBy }) {
        // The models live on this test's stack and the trees are deleted later, in TearDown, so
        // the trees must let go of them here. The stones get the same treatment below.
        t->Assembly = nullptr;
    }
    for (CMVOrvaneStone* st : { stone, stoneBy }) {
        st->Assembly = nullptr;
    }
    NatureServicesTable.QueuePanelRequest = nullptr;
}

// ---------------------------------------------------------------------------------
// Area tool

TEST_F(PlayerToolsTest, TheAreaRectangleKeepsTheStartTileInside)
{
    // The start tile always counts. Dragging up, the cursor's tile is left out: 10 to 12 gives 12
    // - 10 = 2 tiles, and never fewer than 1. Dragging down, it is included: 10 to 8 gives 10 - 8
    // + 1 = 3 tiles. The centre is the middle of the covered tiles, so tiles 8 to 10 span 8 to 11
    // and centre on 9.5.
    const struct {
        int32_t Sx, Cx;
        int32_t W;
        float Centre;
    } cases[] = {
        { 10, 10, 1, 10.5f },                  // press and release on one tile
        { 10, 11, 1, 10.5f },
        { 10, 12, 2, 11.0f },                  // tiles 10 and 11
        { 10, 9, 2, 10.0f },                   // tiles 9 and 10
        { 10, 8, 3, 9.5f },                    // tiles 8, 9 and 10
        { 0, 100, 100, 50.0f },                // no upper limit
    };
    for (const auto& c : cases) {
        // Both axes get the same drag, so one table checks width with x and depth with z.
        const AreaRectangle r = AreaRectangleOfDrag(c.Sx, c.Sx, c.Cx, c.Cx);
        EXPECT_EQ(c.W, r.Width) << c.Sx << " " << c.Cx;
        EXPECT_EQ(c.W, r.Depth);
        EXPECT_FLOAT_EQ(c.Centre, r.Centre.x);
        EXPECT_FLOAT_EQ(c.Centre, r.Centre.z);
        EXPECT_FLOAT_EQ(0.01f, r.Centre.y);
    }
}

TEST_F(PlayerToolsTest, MarkingStopsAtTheLimitAndCountsATreeOnce)
{
    // Leaves room for exactly one more mark, while five trees will lie inside the rectangle.
    MarkedForClearingCount = AREA_MARK_LIMIT - 1;
    for (int i = 0; i < 5; i++) {
        AddTree(qeFloat3(10.0f + (float)i, 0, 10));
    }
    AddTree(qeFloat3(30, 0, 10));              // outside
    Player->AreaToolMode = AREA_MARK_TREES;
    // Centre 12 and width 6 cover x from 9 to 15, which takes in the trees at 10 to 14 but not the
    // one at 30.
    ApplyAreaTool(Player.get(), World, qeFloat3(12, 0, 10), 6, 2);
    int marked = 0;
    for (uint32_t i = 0; i < TreeList.ElementNum(); i++) {
        marked += TreeList[i]->Run.MarkedForCutting;
    }
    EXPECT_EQ(1, marked);
    EXPECT_EQ(AREA_MARK_LIMIT, MarkedForClearingCount);
    EXPECT_EQ(1, Player->ResMarkLimitReached);
    EXPECT_EQ(std::vector<int32_t>{ 7 }, S.Tutorial);

    // Marking the marked tree again counts nothing more.
    MarkedForClearingCount = 1;
    Player->ResMarkLimitReached = 0;
    // The marks are cleared directly, without the counter, which was set to 1 by hand for the one
    // tree still marked. The drag then adds the other four: 1 + 4 = 5. A result of 6 would mean
    // that the marked tree was counted twice.
    TreeList[1]->Run.MarkedForCutting = 0;
    TreeList[2]->Run.MarkedForCutting = 0;
    TreeList[3]->Run.MarkedForCutting = 0;
    TreeList[4]->Run.MarkedForCutting = 0;
    ApplyAreaTool(Player.get(), World, qeFloat3(12, 0, 10), 6, 2);
    EXPECT_EQ(5, MarkedForClearingCount);
    EXPECT_EQ(0, Player->ResMarkLimitReached);

    // At the limit a drag over trees that are all marked already still raises the flag.
    MarkedForClearingCount = AREA_MARK_LIMIT;
    // No tree needs a new mark here, so the flag follows from the full counter and not from a tree
    // that was turned away.
    ApplyAreaTool(Player.get(), World, qeFloat3(12, 0, 10), 6, 2);
    EXPECT_EQ(1, Player->ResMarkLimitReached);
    EXPECT_EQ(AREA_MARK_LIMIT, MarkedForClearingCount);
    EXPECT_EQ(1, TreeList[0]->Run.MarkedForCutting);
}

TEST_F(PlayerToolsTest, EachModeMarksItsKindsAndUnmarkingSparesForcedMarks)
{
    CMVOrvaneTree* tree = AddTree(qeFloat3(5, 0, 5));
    CMVOrvaneStone* rock = AddStone(qeFloat3(6, 0, 5), 0);
    // Stone kind 1, against kind 0 for the rock; the two stone modes differ only in which of these
    // kinds they mark.
    CMVOrvaneStone* ore = AddStone(qeFloat3(4, 0, 5), 1);
    const struct {
        int32_t Mode;
        int Tree, Rock, Ore;
    } cases[] = { { AREA_MARK_ALL, 1, 1, 1 }, { AREA_MARK_TREES, 1, 0, 0 }, { AREA_MARK_STONES_0, 0, 1, 0 },
                  { AREA_MARK_STONES_1, 0, 0, 1 } };
    for (const auto& c : cases) {
        // Written straight to the fields, so the counter has to be set back by hand with them;
        // otherwise the sum checked at the end of the loop would include earlier cases.
        tree->Run.MarkedForCutting = rock->Run.MarkedForQuarrying = ore->Run.MarkedForQuarrying = 0;
        MarkedForClearingCount = 0;
        Player->AreaToolMode = c.Mode;
        ApplyAreaTool(Player.get(), World, qeFloat3(5, 0, 5), 4, 4);
        EXPECT_EQ(c.Tree, tree->Run.MarkedForCutting) << c.Mode;
        EXPECT_EQ(c.Rock, rock->Run.MarkedForQuarrying) << c.Mode;
        EXPECT_EQ(c.Ore, ore->Run.MarkedForQuarrying) << c.Mode;
        EXPECT_EQ(c.Tree + c.Rock + c.Ore, MarkedForClearingCount);
    }
    // A plaza's forced marks stay; the player's own go.
    CMVOrvaneTree* forced = AddTree(qeFloat3(5, 0, 6));
    // The last argument records who made the mark: 1 for a forced one, 0 for the player's own.
    // Only the latter can be taken back with the area tool.
    CMVOrvaneTree::SetMarkedForCutting(forced, true, 1);
    CMVOrvaneTree::SetMarkedForCutting(tree, true, 0);
    CMVOrvaneStone::SetMarkedForQuarrying(rock, true, 1);
    Player->AreaToolMode = AREA_MARK_TREES;    // marking a forced tree keeps it forced
    ApplyAreaTool(Player.get(), World, qeFloat3(5, 0, 5), 4, 4);
    Player->AreaToolMode = AREA_UNMARK;
    ApplyAreaTool(Player.get(), World, qeFloat3(5, 0, 5), 4, 4);
    EXPECT_EQ(0, tree->Run.MarkedForCutting);
    EXPECT_EQ(1, forced->Run.MarkedForCutting);
    EXPECT_EQ(1, rock->Run.MarkedForQuarrying);
    // The ore was marked by the last mode in the table, so it carries the player's own mark. One
    // unmarking drag therefore clears trees and stones alike, except for the forced ones.
    EXPECT_EQ(0, ore->Run.MarkedForQuarrying);
}

TEST_F(PlayerToolsTest, DemolitionRemovesWhatStandsInsideAndRefunds)
{
    // The house and the site share these costs, 30 coins and 5 wood, so any difference in what
    // they give back comes from their state alone.
    CProductionBuildingTemplate& t = Template;
    ResourceAmount* coins = t.BuildCostFlatFee.AddNew();
    coins->ResourceId = 0;
    coins->Amount = 30;
    ResourceAmount* wood = t.BuildCostFlatFee.AddNew();
    wood->ResourceId = 2;
    wood->Amount = 5;
    CMVOrvaneProductionBuilding* house = AddBuilding(1, qeFloat3(10, 0, 10));
    house->Template = &t;
    CMVOrvaneProductionBuilding* site = AddBuilding(1, qeFloat3(11, 0, 11), 5);
    site->Template = &t;
    BuildingItem* delivered = site->BuildingItems.AddNew();
    // Resource 3 is not among the costs, so the 4 units that come back can only be the delivered
    // ones.
    delivered->ResourceKind = 3;
    delivered->Delivered = 4;
    // Wood is in the costs but none was delivered. If the site gave back its wood cost, the total
    // below would be more than the 2 that come from the house.
    BuildingItem* none = site->BuildingItems.AddNew();
    none->ResourceKind = 2;
    none->Delivered = 0;
    AddBuilding(7, qeFloat3(10, 0, 11));       // a town centre is never demolished
    CMVOrvaneProductionBuilding* distant = AddBuilding(1, qeFloat3(40, 0, 40));
    CMVOrvaneFarm* farm = Farms.AddNew();
    // The rectangle covers 11 - 2 = 9 to 11 + 2 = 13 on both axes, so this farm lies exactly on
    // the lower edge and still counts as inside.
    farm->Position = qeFloat3(9, 0, 9);
    CMVOrvaneLair* lair = Lairs.AddNew();
    lair->Position = qeFloat3(12, 0, 12);
    CMVOrvaneFarm* farAway = Farms.AddNew();
    farAway->Position = qeFloat3(14, 0, 14);   // just outside the 4 x 4 rectangle

    const float coinsBefore = Player->Resources.GetResourceQuantity(0);
    World.RefundSetting = 1;
    Player->AreaToolMode = AREA_DEMOLISH;
    ApplyAreaTool(Player.get(), World, qeFloat3(11, 0, 11), 4, 4);
    EXPECT_EQ((std::vector<QEActor*>{ house, site }), S.RemovedBuildings);
    EXPECT_EQ((std::vector<QEActor*>{ lair, farm }), S.RemovedObjects);   // lairs first, then farms
    // Two entries for two buildings: removing the farm and the lair adds nothing to this
    // statistic.
    EXPECT_EQ((std::vector<int32_t>{ AREA_STAT_DEMOLISHED, AREA_STAT_DEMOLISHED }), S.Stats);
    // Roads and tiles are cleared once for the whole rectangle, not once for each thing that is
    // removed.
    EXPECT_EQ(1, S.RoadClears);
    EXPECT_EQ(1, S.TileFrees);
    // The complete house gives half of each cost, rounded down (15 coins, 2 of 5 wood); the
    // site its full coin cost and what was delivered.
    EXPECT_FLOAT_EQ(coinsBefore + 15.0f + 30.0f, Player->Resources.GetResourceQuantity(0));
    EXPECT_FLOAT_EQ(2.0f, Player->Resources.GetResourceQuantity(2));
    EXPECT_FLOAT_EQ(4.0f, Player->Resources.GetResourceQuantity(3));
    (void)distant;
}

// A wall under the demolition rectangle gives up only its tiles there: cut at its end it
// stays standing and shorter, covered whole it goes; it is never refunded as a building.
TEST_F(PlayerToolsTest, DemolitionCutsTheTilesOfAWallInsteadOfTheWholeWall)
{
    // Static so that the hook, which has no captures, can write to it.
    static CMVOrvaneProductionBuilding* removedWall;
    struct Case {
        const char* What;
        float       CentreX;
        int32_t     Width;
        uint32_t    Left;
        bool        Gone;
    };
    // The wall has tiles at x 10.5 to 14.5. Centre 14.5 with width 1 covers 14 to 15, just the
    // last tile; centre 12.5 with width 6 covers 9.5 to 15.5, all five; centre 20.5 covers none.
    const Case cases[] = { { "its last tile", 14.5f, 1, 4u, false },
                           { "all of it", 12.5f, 6, 0u, true },
                           { "beside it", 20.5f, 1, 5u, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        removedWall = nullptr;
        S = Seen();
        CMVOrvaneProductionBuilding* wall = AddBuilding(20, qeFloat3(10.5f, 0, 5.5f));
        wall->HasFence = 1;
        wall->Fence = new CMVOrvaneFence;
        CMVOrvaneFence* f = wall->Fence;
        // The ends, direction and length have to agree with the segments added below: five tiles,
        // one unit apart, running along x from the start to the end.
        f->StartPosition = qeFloat3(10.5f, 0, 5.5f);
        f->EndPosition = qeFloat3(14.5f, 0, 5.5f);
        f->Direction = qeFloat3(1, 0, 0);
        f->Length = 5;
        for (int i = 0; i < 5; i++) {
            f->Segments.AddNew()->Position = qeFloat3(10.5f + (float)i, 0, 5.5f);
        }
        FenceServicesTable = FenceServices();
        FenceServicesTable.RemoveBuilding = [](CMVOrvaneProductionBuilding* b) { removedWall = b; };
        Player->AreaToolMode = AREA_DEMOLISH;
        ApplyAreaTool(Player.get(), World, qeFloat3(c.CentreX, 0, 5.5f), c.Width, 1);
        // The hook only records the wall and deletes nothing, so the fence can still be read in
        // the case where the whole wall goes.
        EXPECT_EQ(c.Left, f->Segments.ElementNum());
        // A wall with no tiles left is removed through the fence services, not through the
        // building removal queue, which must stay empty in every case.
        EXPECT_EQ(c.Gone ? wall : nullptr, removedWall);
        EXPECT_TRUE(S.RemovedBuildings.empty()) << "a wall is cut, not demolished and refunded";
        EXPECT_TRUE(S.Stats.empty());
        if (c.Left == 4u) {
            // Losing the tile at 14.5 moves the end back by one tile to 13.5.
            EXPECT_FLOAT_EQ(13.5f, f->EndPosition.x);
        }
        // Takes this wall off the player's list so that the next case meets only its own wall.
        // Buildings still owns it and deletes it in TearDown.
        Player->ProductionBuilding.ClearPointers();
        FenceServicesTable = FenceServices();
    }
}

TEST_F(PlayerToolsTest, RefundsFollowTheSetting)
{
    CProductionBuildingTemplate& t = Template;
    ResourceAmount* wood = t.BuildCostFlatFee.AddNew();
    wood->ResourceId = 2;
    wood->Amount = 5;
    // With 5 wood as the cost, setting 0 returns nothing, 1 returns half of it cut down from 2.5
    // to 2, and 2 returns all 5. The row with 7 shows that larger settings also return everything.
    const struct {
        int32_t Setting;
        int32_t State;
        float Back;
    } cases[] = { { 0, 8, 0.0f }, { 1, 8, 2.0f }, { 2, 8, 5.0f }, { 7, 8, 5.0f },
                  { 0, 5, 0.0f } };            // a site gives back only coins and deliveries
    for (const auto& c : cases) {
        CMVOrvaneProductionBuilding* b = AddBuilding(1, qeFloat3(0, 0, 0), c.State);
        b->Template = &t;
        // The stock grows from case to case, so each case measures only its own difference.
        const float before = Player->Resources.GetResourceQuantity(2);
        RefundDemolishedBuilding(Player.get(), b, c.Setting);
        EXPECT_FLOAT_EQ(c.Back, Player->Resources.GetResourceQuantity(2) - before) << c.Setting << " " << c.State;
    }
}

TEST_F(PlayerToolsTest, ADragMarksOnReleaseWithTheRectangleShown)
{
    CMVOrvaneTree* inside = AddTree(qeFloat3(11.5f, 0, 11.5f));
    CMVOrvaneTree* outside = AddTree(qeFloat3(16.0f, 0, 11.5f));
    Player->AreaToolMode = AREA_MARK_TREES;
    PlayerToolInput input;
    input.OverWorld = 1;
    input.LeftPressed = 1;
    // The ground point is cut down to its tile: 10.2 starts the drag at tile 10.
    input.Ground = qeFloat3(10.2f, 0, 10.7f);
    UpdateAreaTool(Player.get(), &input, World);
    EXPECT_EQ(1, Player->AreaDragState);
    EXPECT_EQ(10, Player->DragStartX);
    // The press lasts for one update only; after it the drag continues from the player's own drag
    // state.
    input.LeftPressed = 0;
    // The cursor is on tile 13, which is left out when dragging up, so the width is 13 - 10 = 3.
    // The tree at 11.5 lies inside and the one at 16 outside.
    input.Ground = qeFloat3(13.9f, 0, 13.1f);  // tiles 10..12 on both axes
    UpdateAreaTool(Player.get(), &input, World);
    EXPECT_EQ(3, Player->FootprintWidth);
    EXPECT_EQ(3, Player->FootprintDepth);
    EXPECT_EQ(3, Player->DraggedAreaSize.x) << "the size its tooltip shows";
    EXPECT_EQ(3, Player->DraggedAreaSize.y);
    EXPECT_EQ(0, inside->Run.MarkedForCutting);   // nothing before the release
    input.LeftReleased = 1;
    // The cursor has not moved since the last update, so the release applies the rectangle the
    // player was just shown.
    UpdateAreaTool(Player.get(), &input, World);
    EXPECT_EQ(0, Player->AreaDragState);
    EXPECT_EQ(1, inside->Run.MarkedForCutting);
    EXPECT_EQ(0, outside->Run.MarkedForCutting);
}

// ---------------------------------------------------------------------------------
// House swaps

class HouseSwapsTest : public PlayerToolsTest {
protected:
    CMVOrvaneProductionBuilding* House(const qeFloat3& p, int32_t capacity = 6)
    {
        CMVOrvaneProductionBuilding* h = AddBuilding(1, p);
        h->IsHouse = 1;
        h->MaxInmates = capacity;
        return h;
    }
    // Links both ways, Home on the villager and Inmates on the house, because the swap code has to
    // keep the two in step. Without a workplace the profession becomes 0, whatever was passed in.
    CMVOrvaneHuman* Villager(CMVOrvaneProductionBuilding* home, QEActor* work, int32_t profession = 5)
    {
        CMVOrvaneHuman* v = People.AddNew();
        v->SocialClass = 2;
        v->Profession = work ? profession : 0;
        v->WorkBuilding = work;
        v->Home = home;
        home->Inmates.Add(v);
        return v;
    }
    // The workplace also joins the player's list, so the swap code walks past it there; it is not
    // marked as a house.
    QEActor* Work(const qeFloat3& p)
    {
        return AddBuilding(20, p);
    }
    void TearDown() override
    {
        // The houses let go of their inmates first, then People deletes them, and only then does
        // the base class delete the houses. The base step has to be called by hand, since this
        // method overrides it.
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Inmates.ClearPointers();
        }
        People.DeleteAllPointers();
        PlayerToolsTest::TearDown();
    }
    CContainer<CMVOrvaneHuman> People;
};

TEST_F(HouseSwapsTest, FamiliesTradeHousesWhenBothGetNearer)
{
    // Each family lives about 1000 from its work and would live 50 from it in the other's house,
    // so the trade helps both sides.
    CMVOrvaneProductionBuilding* west = House(qeFloat3(0, 0, 0));
    CMVOrvaneProductionBuilding* east = House(qeFloat3(1000, 0, 0));
    CMVOrvaneHuman* a = Villager(west, Work(qeFloat3(1000, 0, 50)));   // works in the east
    CMVOrvaneHuman* b = Villager(east, Work(qeFloat3(0, 0, 50)));      // works in the west
    CMVOrvaneProductionBuilding* nearby = House(qeFloat3(500, 0, 0));
    CMVOrvaneHuman* c = Villager(nearby, Work(qeFloat3(520, 0, 0)));     // within 140: stays
    // Must exist before the call, since the summary line is written during it.
    LogCapture log;
    EXPECT_EQ(1, SwitchFamilyHousesIn(&Player->ProductionBuilding));
    EXPECT_EQ(east, a->Home);
    EXPECT_EQ(west, b->Home);
    EXPECT_EQ(nearby, c->Home);
    // The inmate lists have to change along with the Home pointers; checking only one side would
    // let the two drift apart.
    ASSERT_EQ(1u, east->Inmates.ElementNum());
    EXPECT_EQ(a, east->Inmates[0]);
    EXPECT_TRUE(log.Contains("1 pairs of families switched houses (Remaining: 0) processed in")) << log.Text();
}

TEST_F(HouseSwapsTest, AnEmptyHouseIsTakenOnlyWithinTheFamilysRadius)
{
    CMVOrvaneProductionBuilding* home = House(qeFloat3(0, 0, 0));
    CMVOrvaneHuman* v = Villager(home, Work(qeFloat3(1000, 0, 0)));
    CMVOrvaneProductionBuilding* outside = House(qeFloat3(1000, 0, 200));   // 200 > radius 140
    EXPECT_EQ(0, SwitchFamilyHousesIn(&Player->ProductionBuilding));
    EXPECT_EQ(home, v->Home);
    // 100 from the workplace and so within the 140. The result counts a move into an empty house
    // as one swap, just like a trade.
    CMVOrvaneProductionBuilding* inside = House(qeFloat3(1000, 0, 100));
    EXPECT_EQ(1, SwitchFamilyHousesIn(&Player->ProductionBuilding));
    EXPECT_EQ(inside, v->Home);
    EXPECT_EQ(0u, home->Inmates.ElementNum());
    EXPECT_EQ(0u, outside->Inmates.ElementNum());
}

TEST_F(HouseSwapsTest, CapacityAndTentsAndNonWorkersAreRespected)
{
    // A family of five does not move into a house for four.
    CMVOrvaneProductionBuilding* big = House(qeFloat3(0, 0, 0));
    QEActor* distant = Work(qeFloat3(1000, 0, 0));
    for (int i = 0; i < 5; i++) {
        Villager(big, distant);
    }
    // Only 50 from the workplace, so distance would allow the move; the capacity of 4 against a
    // family of 5 is what prevents it.
    CMVOrvaneProductionBuilding* little = House(qeFloat3(1000, 0, 50), 4);
    // Nearer still and with room for 6, so its kind alone keeps it out.
    CMVOrvaneProductionBuilding* tent = House(qeFloat3(1000, 0, 10));
    tent->BuildingType = 0;                    // tents never take part
    EXPECT_EQ(0, SwitchFamilyHousesIn(&Player->ProductionBuilding));
    EXPECT_EQ(5u, big->Inmates.ElementNum());
    (void)little;

    // A house whose member has a workplace but no wish (a farmer) is passed over; a house of
    // people without work takes part with no limit of its own.
    CMVOrvaneProductionBuilding* farmers = House(qeFloat3(1000, 0, 60));
    Villager(farmers, Work(qeFloat3(0, 0, 0)), 9);
    MoveWish wish;
    EXPECT_FALSE(MakeMoveWish(farmers, &wish));
    EXPECT_TRUE(MakeMoveWish(big, &wish));
    // With a single workplace the wish is centred right on it and the farthest distance is 0, so
    // the radius falls back to its lower bound.
    EXPECT_FLOAT_EQ(1000.0f, wish.Centre.x);
    EXPECT_FLOAT_EQ(HOUSE_SWAP_NEAR_ENOUGH, wish.Radius);
}

// A house waiting for an upgrade keeps its family and is offered to nobody, on either side
// of a swap that would otherwise happen.
TEST_F(HouseSwapsTest, AHouseWaitingForAnUpgradeTakesNoPart)
{
    const struct {
        bool WestPending, EastPending;
        int32_t Swaps;
    } cases[] = { { false, false, 1 }, { true, false, 0 }, { false, true, 0 } };
    for (const auto& c : cases) {
        CMVOrvaneProductionBuilding* west = House(qeFloat3(0, 0, 0));
        CMVOrvaneProductionBuilding* east = House(qeFloat3(1000, 0, 0));
        west->UpgradePending = c.WestPending ? 1 : 0;
        east->UpgradePending = c.EastPending ? 1 : 0;
        CMVOrvaneHuman* a = Villager(west, Work(qeFloat3(1000, 0, 50)));
        CMVOrvaneHuman* b = Villager(east, Work(qeFloat3(0, 0, 50)));
        // Checks the house that is waiting, or the east one when neither is. In the first row both
        // sides are false, as that house is a candidate.
        EXPECT_EQ(c.WestPending || c.EastPending, !IsHouseSwapCandidate(c.WestPending ? west : east));
        EXPECT_EQ(c.Swaps, SwitchFamilyHousesIn(&Player->ProductionBuilding)) << c.WestPending << c.EastPending;
        EXPECT_EQ(c.Swaps ? east : west, a->Home);
        EXPECT_EQ(c.Swaps ? west : east, b->Home);
        // The next case starts from an empty city: the houses' families leave.
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Inmates.ClearPointers();
            // The old houses stay in the player's list until TearDown, so the flag keeps them from
            // being offered to the families of the next case.
            Buildings[i]->RemovalFlag = 1;
        }
    }
}

TEST_F(HouseSwapsTest, TheWishRadiusCoversTheFarthestWorkplace)
{
    CMVOrvaneProductionBuilding* home = House(qeFloat3(0, 0, 0));
    Villager(home, Work(qeFloat3(1000, 0, 0)));
    Villager(home, Work(qeFloat3(1000, 0, 400)));
    Villager(home, Work(qeFloat3(1000, 0, 400)));   // the same place counts once
    MoveWish wish;
    ASSERT_TRUE(MakeMoveWish(home, &wish));
    // The distinct places lie at z 0 and 400, which puts the centre at 200. Weighing the repeated
    // place in an average would move it to about 267.
    EXPECT_FLOAT_EQ(200.0f, wish.Centre.z);
    // Both places are 200 from the centre, which is more than the lower bound of 140, so the
    // distance itself becomes the radius.
    EXPECT_FLOAT_EQ(200.0f, wish.Radius);
}

} // namespace
