// What a finished research changes among the city's buildings: the neighbour rules it
// switches on (between two buildings, and the area rules of farm fields, orchards and
// pens), the hall rebuilt one level up, the production lines of a kind (kept by a save),
// and the developer switch that ends a research on its next frame.
#include <gtest/gtest.h>
#include "QDL2_ResearchEffects.h"
#include "QDL2_ResearchServices.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_BuildingsSave.h"
#include "QDL2_SaveGame.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_Requirements.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Research.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

// The comma expression runs the registration while the program's globals are initialised, before
// the first test starts, and keeps just a 0. The variable exists so that a call can stand at
// namespace scope.
const auto Environment = (AddTestDeviceEnvironment(L"Research effects test", true), 0);

const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
// Two kinds of the data's building table stand for the partners of a rule.
const int32_t MILL = 18, BAKERY = 17, OTHER_KIND = 19, COMPLETE = 8;
// Codes that rules use in place of a building kind. Objects with these codes are not in
// GameGlobal.Buildings but in FarmFields, Orchards and AnimalPens, so a rule naming one of them
// has to search another list.
const int32_t CROP_FIELD = 1000, ORCHARD = 1001, RANCH = 1002;

// Common shape for the two link types, whose effect fields have different names. Value is compared
// exactly, which works because a link carries the same float literal that was handed to Rule; a
// computed value would need a tolerance.
struct LinkSeen {
    const QEActor* Other;
    int32_t Effect;
    float Value;
    bool operator==(const LinkSeen& o) const { return Other == o.Other && Effect == o.Effect && Value == o.Value; }
};

// Keeps the order of the list, so comparing with an expected vector also checks the order in which
// links were made. On the way it checks that the links hold a live pointer and no pending id
// (OtherId -1).
std::vector<LinkSeen> Links(const CContainer<BuildingLink>& links)
{
    std::vector<LinkSeen> seen;
    for (uint32_t i = 0; i < links.ElementNum(); i++) {
        seen.push_back({ links[i]->Other, links[i]->BonusKind, links[i]->Value });
        EXPECT_EQ(-1, links[i]->OtherId);
    }
    return seen;
}

// Overload for the links that involve fields and orchards. It serves FarmLinks of pens and
// buildings, EffectLinks of orchards and OrchardLinks of buildings.
std::vector<LinkSeen> Links(const CContainer<FieldEffectLink>& links)
{
    std::vector<LinkSeen> seen;
    for (uint32_t i = 0; i < links.ElementNum(); i++) {
        seen.push_back({ links[i]->Other, links[i]->EffectKind, links[i]->Value });
    }
    return seen;
}

// The list stores pointers to line numbers; copying the numbers out lets two buildings be compared
// by value.
std::vector<int32_t> Lines(const CMVOrvaneProductionBuilding* b)
{
    std::vector<int32_t> lines;
    for (uint32_t i = 0; i < b->UnlockedProductionLines.ElementNum(); i++) {
        lines.push_back(*b->UnlockedProductionLines[i]);
    }
    return lines;
}

// The tests work on the real globals (GameGlobal, the service tables, BuildingTemplateList), not
// on fakes. SetUp therefore brings them to a known state and TearDown empties them again, while
// the loaded templates are shared by the whole suite because loading them reads data files.
class ResearchEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are global and this suite does not unload them, so they are read only
        // when nothing has loaded them yet.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Templates = new ProductionBuildingTemplateList;
        Templates->LoadProductionBuildingTemplates();
    }
    static void TearDownTestSuite()
    {
        Templates->ReleaseProductionBuildingTemplates();
        delete Templates;
        Templates = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        // The game reaches its templates through this global pointer. It is turned to the suite's
        // list for the length of a test, and TearDown puts the former pointer back.
        SavedTemplates = BuildingTemplateList;
        BuildingTemplateList = Templates;
        // The rules that came with the data are dropped, so positions count from 0 and a test sees
        // no rule except its own. FillRulesUpTo depends on this.
        Templates->PairBonuses.DeleteAllPointers();
        // A default table takes away the services an earlier test installed. Tests that need them
        // call InstallBuildingServices themselves.
        BuildingServicesTable = BuildingServices();
        GameGlobal.Player.Resources.InitCityResources();
        InstallResearchServices();
        InitResearchTree(&GameGlobal.Research);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        FillRequirementList(&GameGlobal.Saved.Requirements);
        GameGlobal.Player.TownHallLevel = 0;
        GameGlobal.NewGameMode = 2;            // no achievements, no campaign
    }
    void TearDown() override
    {
        // The objects go first, then the removal records, whose Object pointers name buildings
        // that no longer exist by then; the records must not reach the next test.
        ReleaseObjects();
        GameGlobal.World.RemoveObjectList.DeleteAllPointers();
        ReleaseResearchTree(&GameGlobal.Research);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        Templates->PairBonuses.DeleteAllPointers();
        GameGlobal.BonusRecomputeTypes.DeleteAllPointers();
        GameGlobal.FastResearch = 0;
        GameGlobal.NewGameMode = 0;
        BuildingTemplateList = SavedTemplates;
    }
    static void ReleaseList(CContainer<CMVOrvaneProductionBuilding>* list)
    {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = (*list)[i];
            // The links are emptied building by building before the buildings are deleted, because
            // neighbours hold pointers to each other and none of these may be followed once the
            // list starts to go.
            b->NeighbourLinks.DeleteAllPointers();
            b->FarmLinks.DeleteAllPointers();
            b->OrchardLinks.DeleteAllPointers();
            b->BuildingItems.DeleteAllPointers();
            b->ReleaseAssembly();
        }
        list->DeleteAllPointers();
    }
    void ReleaseObjects()
    {
        ReleaseList(&GameGlobal.Buildings);
        ReleaseList(&Loaded);
        // The player's lists name buildings that were already released through
        // GameGlobal.Buildings. They are cleared without deleting, since deleting here would free
        // the same building twice.
        GameGlobal.Player.ProductionBuilding.ClearPointers();
        GameGlobal.Player.Houses.ClearPointers();
        for (uint32_t i = 0; i < GameGlobal.AnimalPens.ElementNum(); i++) {
            GameGlobal.AnimalPens[i]->FarmLinks.DeleteAllPointers();
        }
        for (uint32_t i = 0; i < GameGlobal.Orchards.ElementNum(); i++) {
            GameGlobal.Orchards[i]->EffectLinks.DeleteAllPointers();
        }
        GameGlobal.AnimalPens.DeleteAllPointers();
        GameGlobal.Orchards.DeleteAllPointers();
        GameGlobal.FarmFields.DeleteAllPointers();
    }

    // A rule at the next position of the list.
    void Rule(const wChar* research, int32_t a, int32_t b, float radius, int32_t effectA, float valueA, int32_t effectB,
              float valueB)
    {
        // Effect A goes to the building of kind a and effect B to the one of kind b. With MILL,
        // BAKERY, 3, 0.2, 30, 0.1 the mill gains 0.2 in NeighbourBonus and the bakery 0.1 in
        // NeighbourBonus30. AddNew appends, so the order of calls fixes a rule's position.
        BuildingPairBonus* r = Templates->PairBonuses.AddNew();
        copywchar(research, r->Name);
        r->BuildingA = a;
        r->BuildingB = b;
        r->Range = radius;
        r->BonusA = effectA;
        r->BonusValueA = valueA;
        r->BonusB = effectB;
        r->BonusValueB = valueB;
    }
    // Rules no research switches on, up to a position.
    void FillRulesUpTo(uint32_t position)
    {
        // Stops when the count equals the position, so the next Rule lands exactly there; a list
        // already that long is left alone. The fillers use common kinds, a radius of 1000 and a
        // bonus of 9, so one applied by mistake would spoil the expected values visibly.
        while (Templates->PairBonuses.ElementNum() < position) {
            Rule(L"NoSuchResearch", MILL, BAKERY, 1000.0f, 3, 9.0f, 3, 9.0f);
        }
    }
    static CMVOrvaneProductionBuilding* Building(int32_t kind, float x, int32_t state = COMPLETE)
    {
        // Puts a bare building straight into the global list, without the player's lists or the
        // set-up that AddNewProductionBuilding does. All such objects lie on the x axis, so the
        // distance between two of them is the difference of their x.
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = kind;
        b->BuildingState = state;
        b->Position = qeFloat3(x, 0.0f, 0.0f);
        return b;
    }
    template <typename T>
    static T* Field(CContainer<T>& list, float x)
    {
        // T follows from the list passed in, so the same helper places farms, orchards and pens.
        T* f = list.Add(new T);
        f->Position = qeFloat3(x, 0.0f, 0.0f);
        return f;
    }
    static ResearchRecord* Research(const wChar* key)
    {
        // An ASSERT cannot be used in a function that returns a value, so a missing key is
        // recorded as a failure and the null is still returned to the caller.
        ResearchRecord* r = FindResearch(&GameGlobal.Research, key);
        EXPECT_NE(nullptr, r) << "research in the data tree";
        return r;
    }

    static ProductionBuildingTemplateList* Templates;
    ProductionBuildingTemplateList* SavedTemplates = nullptr;
    // Receives the buildings read back from a save. As a member it is emptied by ReleaseObjects
    // even when an assertion ends the test early.
    CContainer<CMVOrvaneProductionBuilding> Loaded{ 4, 4 };
};
ProductionBuildingTemplateList* ResearchEffects::Templates = nullptr;

// Completion joins every pair of the rule from both sides: an A and a finished B within the
// radius hold each other's link twice, each takes the first bonus once; a B out of range
// or one still under construction as the second partner gets nothing from A's pass.
TEST_F(ResearchEffects, CompletionLinksEveryPairOfItsRulesFromBothSides)
{
    Rule(L"Orchards", MILL, BAKERY, 10.0f, 3, 0.25f, 30, 0.5f);   // another research's rule
    Rule(L"Markets", MILL, BAKERY, 10.0f, 3, 0.2f, 30, 0.1f);
    CMVOrvaneProductionBuilding* a = Building(MILL, 0.0f);
    CMVOrvaneProductionBuilding* b = Building(BAKERY, 5.0f);
    CMVOrvaneProductionBuilding* distant = Building(BAKERY, 50.0f);
    CMVOrvaneProductionBuilding* site = Building(BAKERY, 3.0f, 5);

    CompleteResearch(&GameGlobal.Research, Research(L"Markets"));

    // The mill's pass finds b, 5 away and finished. The bakeries' pass then finds the mill from b
    // and again from the site, because the state is asked of the partner found and not of the one
    // searching. So a holds b, b, site, while b holds a twice and the site once.
    const std::vector<LinkSeen> fromA = { { b, 3, 0.2f }, { b, 3, 0.2f }, { site, 3, 0.2f } };
    EXPECT_EQ(fromA, Links(a->NeighbourLinks));
    const std::vector<LinkSeen> toB = { { a, 30, 0.1f }, { a, 30, 0.1f } };
    EXPECT_EQ(toB, Links(b->NeighbourLinks));
    const std::vector<LinkSeen> toSite = { { a, 30, 0.1f } };
    EXPECT_EQ(toSite, Links(site->NeighbourLinks)) << "the site looks for finished partners itself";
    EXPECT_TRUE(Links(distant->NeighbourLinks).empty());
    // Links pile up but the bonus does not: a holds three links of 0.2 and still has 0.2, not 0.6,
    // and b has 0.1 from its two links.
    EXPECT_FLOAT_EQ(0.2f, a->NeighbourBonus);
    EXPECT_FLOAT_EQ(0.1f, b->NeighbourBonus30);
    EXPECT_FLOAT_EQ(0.1f, site->NeighbourBonus30);
    EXPECT_EQ(0.0f, distant->NeighbourBonus30);
    EXPECT_EQ(0.0f, b->NeighbourBonus) << "the other research's rule stays off";
}

// A rule whose partners are of one kind runs its first pass only; effect -1 gives no link.
TEST_F(ResearchEffects, ARuleOfOneKindRunsOnePassAndEffectNoneGivesNoLink)
{
    // In the single pass both mills search in turn. The searcher takes effect 31 and the partner
    // it finds would take the second effect, which is -1 here, so each ends with one link instead
    // of two.
    Rule(L"Markets", MILL, MILL, 10.0f, 31, 0.3f, -1, 0.7f);
    CMVOrvaneProductionBuilding* a = Building(MILL, 0.0f);
    CMVOrvaneProductionBuilding* b = Building(MILL, 4.0f);
    CompleteResearch(&GameGlobal.Research, Research(L"Markets"));
    const std::vector<LinkSeen> toA = { { b, 31, 0.3f } };
    const std::vector<LinkSeen> toB = { { a, 31, 0.3f } };
    EXPECT_EQ(toA, Links(a->NeighbourLinks));
    EXPECT_EQ(toB, Links(b->NeighbourLinks));
    EXPECT_FLOAT_EQ(0.3f, a->NeighbourBonus31);
    EXPECT_FLOAT_EQ(0.3f, b->NeighbourBonus31);
}

// A kind placed in the frame: only the done research's rules that name it are applied
// again, so the new building joins its partners; a bonus already held is not raised.
TEST_F(ResearchEffects, AKindPlacedLaterJoinsTheRulesOfDoneResearch)
{
    Rule(L"Markets", MILL, BAKERY, 10.0f, 3, 0.2f, 30, 0.1f);
    Rule(L"Tithes", MILL, BAKERY, 10.0f, 32, 0.4f, 33, 0.6f);   // not researched
    CMVOrvaneProductionBuilding* a = Building(MILL, 0.0f);
    ApplyResearchNeighbourEffects(MILL);
    EXPECT_TRUE(Links(a->NeighbourLinks).empty()) << "nothing researched yet";

    // Completion applies the rule at once, but with no bakery standing it finds no pair. The
    // research stays marked as done, and that mark is what lets the later call for BAKERY join the
    // new building.
    CompleteResearch(&GameGlobal.Research, Research(L"Markets"));
    EXPECT_EQ(0.0f, a->NeighbourBonus) << "no partner yet";
    CMVOrvaneProductionBuilding* b = Building(BAKERY, 6.0f);
    ApplyResearchNeighbourEffects(OTHER_KIND);   // a kind no rule names
    EXPECT_TRUE(Links(b->NeighbourLinks).empty());
    ApplyResearchNeighbourEffects(BAKERY);
    EXPECT_FLOAT_EQ(0.2f, a->NeighbourBonus);
    EXPECT_FLOAT_EQ(0.1f, b->NeighbourBonus30);
    EXPECT_EQ(0.0f, b->NeighbourBonus33);
    // Two links from one call: the rule runs both of its passes again, as on completion, although
    // only the bakery is new.
    EXPECT_EQ(2u, b->NeighbourLinks.ElementNum());
    ApplyResearchNeighbourEffects(BAKERY);
    EXPECT_FLOAT_EQ(0.2f, a->NeighbourBonus) << "the first bonus is taken once";
    EXPECT_FLOAT_EQ(0.1f, b->NeighbourBonus30);
}

// The rules at the positions of fields, orchards and pens act on them in their radius,
// each only while its bonus is still 0.
TEST_F(ResearchEffects, TheAreaRulesReachFarmsOrchardsAndPens)
{
    // The position in the list selects the kind of area rule: 6 goes from fields to pens, 12 from
    // a building to orchards, 13 from fields to buildings and 15 from orchards to buildings. After
    // rule 6 five fillers take 7 to 11, and after rule 13 one filler takes 14.
    FillRulesUpTo(6);
    Rule(L"Orchards", CROP_FIELD, RANCH, 20.0f, -1, 0.0f, 3, 0.3f);
    FillRulesUpTo(12);
    Rule(L"Orchards", MILL, ORCHARD, 15.0f, -1, 0.0f, 3, 0.15f);
    Rule(L"Orchards", CROP_FIELD, BAKERY, 20.0f, -1, 0.0f, 3, 0.05f);
    FillRulesUpTo(15);
    Rule(L"Orchards", ORCHARD, BAKERY, 8.0f, -1, 0.0f, 3, 0.07f);

    // Distances against the radii: the pens stand 10, 12 and 40 from the farm (radius 20) and
    // nearFarm 15. The orchards stand 10 and 30 from the mill (radius 15), and nearOrchard is 5
    // from the first orchard (radius 8). The pen at 12 is in range but already has a bonus.
    CMVOrvaneFarm* farm = Field(GameGlobal.FarmFields, 0.0f);
    CMVOrvaneAnimalPen* pen = Field(GameGlobal.AnimalPens, 10.0f);
    CMVOrvaneAnimalPen* helped = Field(GameGlobal.AnimalPens, 12.0f);
    helped->YieldBonus = 0.5f;
    CMVOrvaneAnimalPen* farPen = Field(GameGlobal.AnimalPens, 40.0f);
    CMVOrvaneProductionBuilding* nearFarm = Building(BAKERY, 15.0f);
    CMVOrvaneProductionBuilding* mill = Building(MILL, 100.0f);
    CMVOrvaneOrchard* orchard = Field(GameGlobal.Orchards, 110.0f);
    CMVOrvaneOrchard* farOrchard = Field(GameGlobal.Orchards, 130.0f);
    CMVOrvaneProductionBuilding* nearOrchard = Building(BAKERY, 115.0f);
    // Set to 1 beforehand, so that the 0 expected afterwards shows that gaining a bonus clears the
    // mark.
    pen->YieldBonusSeen = 1;
    orchard->YieldBonusSeen = 1;

    CompleteResearch(&GameGlobal.Research, Research(L"Orchards"));

    EXPECT_FLOAT_EQ(0.3f, pen->YieldBonus);
    EXPECT_EQ(0, pen->YieldBonusSeen);
    EXPECT_EQ((std::vector<LinkSeen>{ { farm, 3, 0.3f } }), Links(pen->FarmLinks));
    EXPECT_FLOAT_EQ(0.5f, helped->YieldBonus);
    EXPECT_TRUE(Links(helped->FarmLinks).empty());
    EXPECT_EQ(0.0f, farPen->YieldBonus);

    EXPECT_FLOAT_EQ(0.15f, orchard->YieldBonus);
    EXPECT_EQ(0, orchard->YieldBonusSeen);
    EXPECT_EQ((std::vector<LinkSeen>{ { mill, 3, 0.15f } }), Links(orchard->EffectLinks));
    EXPECT_EQ(0.0f, farOrchard->YieldBonus);

    EXPECT_FLOAT_EQ(0.05f, nearFarm->NeighbourBonus);
    EXPECT_EQ((std::vector<LinkSeen>{ { farm, 3, 0.05f } }), Links(nearFarm->FarmLinks));
    EXPECT_FLOAT_EQ(0.07f, nearOrchard->NeighbourBonus);
    EXPECT_EQ((std::vector<LinkSeen>{ { orchard, 3, 0.07f } }), Links(nearOrchard->OrchardLinks));
    EXPECT_EQ(0.0f, mill->NeighbourBonus) << "the mill stands beyond the orchard rule's radius";
}

// The joins of the other parts of the game: the buildings' own neighbour pass, a new farm
// and a new orchard see the done research; a farm that goes takes its bonuses back.
TEST_F(ResearchEffects, BuildingsFarmsOrchardsAndPensSeeWhatIsResearched)
{
    FillRulesUpTo(6);
    Rule(L"Markets", CROP_FIELD, RANCH, 20.0f, -1, 0.0f, 3, 0.3f);
    Rule(L"Markets", MILL, BAKERY, 10.0f, 3, 0.2f, 30, 0.1f);
    FillRulesUpTo(12);
    Rule(L"Markets", MILL, ORCHARD, 15.0f, -1, 0.0f, 3, 0.15f);
    Rule(L"Markets", CROP_FIELD, BAKERY, 20.0f, -1, 0.0f, 3, 0.05f);
    InstallBuildingServices();
    InstallOrchardServices();

    CMVOrvaneProductionBuilding* mill = Building(MILL, 0.0f);
    CMVOrvaneProductionBuilding* bakery = Building(BAKERY, 5.0f);
    int32_t kind = 0, effect = 0;
    float radius = 0.0f, value = 0.0f;
    // The test calls through these two entries, so an entry that was not installed has to end it
    // here.
    ASSERT_TRUE(BuildingServicesExtraTable.Researched && OrchardServicesTable.ResearchBonus);
    RefreshNeighbourBonuses(mill);
    EXPECT_EQ(0.0f, mill->NeighbourBonus) << "not researched";
    EXPECT_FALSE(OrchardServicesTable.ResearchBonus(12, &kind, &radius, &value, &effect));

    // Done is set by hand instead of calling CompleteResearch, which would apply the rules itself.
    // Any bonus seen from here on must come from the pass under test.
    Research(L"Markets")->Done = 1;
    RefreshNeighbourBonuses(mill);
    EXPECT_FLOAT_EQ(0.2f, mill->NeighbourBonus);
    EXPECT_FLOAT_EQ(0.1f, bakery->NeighbourBonus30);
    // The answer is read from rule 12 once its research is done: kind from side A, radius, then
    // value and effect from side B. The list has 14 rules, 0 to 13, so position 40 further down is
    // refused.
    ASSERT_TRUE(OrchardServicesTable.ResearchBonus(12, &kind, &radius, &value, &effect));
    EXPECT_EQ(MILL, kind);
    EXPECT_FLOAT_EQ(15.0f, radius);
    EXPECT_FLOAT_EQ(0.15f, value);
    EXPECT_EQ(3, effect);
    EXPECT_FALSE(OrchardServicesTable.ResearchBonus(40, &kind, &radius, &value, &effect)) << "outside the list";

    // The new farm at 20 has the pen 10 and the store 8 away, both inside the radius of 20 that
    // rules 6 and 13 share.
    CMVOrvaneAnimalPen* pen = Field(GameGlobal.AnimalPens, 30.0f);
    CMVOrvaneProductionBuilding* store = Building(BAKERY, 28.0f);
    CMVOrvaneFarm* farm = Field(GameGlobal.FarmFields, 20.0f);
    ApplyFarmResearchBonuses(farm);
    EXPECT_FLOAT_EQ(0.3f, pen->YieldBonus);
    EXPECT_FLOAT_EQ(0.05f, store->NeighbourBonus);
    EXPECT_FLOAT_EQ(0.2f, mill->NeighbourBonus) << "a building with its bonus is passed over";
    EXPECT_EQ(0u, mill->FarmLinks.ElementNum());

    // Removing the farm's links also takes the bonuses down to 0 and notes the kinds concerned in
    // BonusRecomputeTypes. The comparison below is ordered: the building kind comes first, then
    // the pens' code, with no kind twice.
    TakeBackFarmResearchLinks(farm);
    EXPECT_EQ(0.0f, pen->YieldBonus);
    EXPECT_EQ(0.0f, store->NeighbourBonus);
    EXPECT_EQ(0u, pen->FarmLinks.ElementNum());
    EXPECT_EQ(0u, store->FarmLinks.ElementNum());
    std::vector<int32_t> noted;
    for (uint32_t i = 0; i < GameGlobal.BonusRecomputeTypes.ElementNum(); i++) {
        noted.push_back(*GameGlobal.BonusRecomputeTypes[i]);
    }
    EXPECT_EQ((std::vector<int32_t>{ BAKERY, RANCH }), noted);
}

// A building's own neighbour pass reaches the orchards and farm fields of the records that
// name them: a building of kind A helps the orchards in range (12); a building of kind B
// without a bonus takes one from the first farm field (13), another from an orchard (15).
TEST_F(ResearchEffects, ABuildingsOwnPassReachesOrchardsAndFarmFields)
{
    FillRulesUpTo(12);
    Rule(L"Markets", MILL, ORCHARD, 15.0f, -1, 0.0f, 3, 0.15f);
    Rule(L"Markets", CROP_FIELD, BAKERY, 20.0f, -1, 0.0f, 3, 0.05f);
    FillRulesUpTo(15);
    Rule(L"Markets", ORCHARD, MILL, 8.0f, -1, 0.0f, 3, 0.07f);
    InstallBuildingServices();
    // The pass reaches orchards and farm fields through these pointers in the service tables. The
    // test sets them directly to the global lists.
    OrchardServicesTable.Orchards = &GameGlobal.Orchards;
    FarmServicesTable.Farms = &GameGlobal.FarmFields;
    Research(L"Markets")->Done = 1;

    // One call works in both directions. By rule 12 the mill gives 0.15 to the orchard 6 away and
    // passes over the one 10 away, which has a bonus. By rule 15, with radius 8, it takes 0.07
    // from the orchard at 6, as the other lies too far off.
    CMVOrvaneProductionBuilding* mill = Building(MILL, 0.0f);
    CMVOrvaneOrchard* orchard = Field(GameGlobal.Orchards, 6.0f);
    CMVOrvaneOrchard* helped = Field(GameGlobal.Orchards, 10.0f);
    helped->YieldBonus = 0.4f;
    RefreshNeighbourBonuses(mill);
    EXPECT_FLOAT_EQ(0.15f, orchard->YieldBonus);
    EXPECT_EQ((std::vector<LinkSeen>{ { mill, 3, 0.15f } }), Links(orchard->EffectLinks));
    EXPECT_FLOAT_EQ(0.4f, helped->YieldBonus);
    EXPECT_FLOAT_EQ(0.07f, mill->NeighbourBonus) << "the first orchard in range, once";
    ASSERT_EQ(1u, mill->OrchardLinks.ElementNum());
    EXPECT_EQ(orchard, mill->OrchardLinks[0]->Other);

    // Both fields are in reach of the bakery at 100, 10 and 12 away with a radius of 20. The first
    // in the list gives its bonus and the second adds nothing, so the result is 0.05 and not 0.1.
    CMVOrvaneFarm* first = Field(GameGlobal.FarmFields, 110.0f);
    Field(GameGlobal.FarmFields, 112.0f);
    CMVOrvaneProductionBuilding* bakery = Building(BAKERY, 100.0f);
    RefreshNeighbourBonuses(bakery);
    EXPECT_FLOAT_EQ(0.05f, bakery->NeighbourBonus);
    ASSERT_EQ(1u, bakery->FarmLinks.ElementNum());
    EXPECT_EQ(first, bakery->FarmLinks[0]->Other);
    // The tables are global and outlive the test, so the pointers are set back to null here.
    OrchardServicesTable.Orchards = nullptr;
    FarmServicesTable.Farms = nullptr;
}

// A hall research in play replaces the city's hall by the next hall at its place; a start
// with everything researched only raises the level. A building listed before the hall
// stays, and a city without a hall loses nothing.
TEST_F(ResearchEffects, AHallResearchRaisesTheLevelAndRebuildsTheHall)
{
    const int32_t gathering = GetFieldId(BUILDING_KIND_TABLE, L"GatheringHall");
    ASSERT_GE(gathering, 0);
    // A record made for the test, so the result does not hang on which hall researches the data
    // has. REQ_TOWNHALL as its unlock key is what makes it a hall research.
    ResearchRecord* research = GameGlobal.Research.Researches.AddNew();
    copywchar(L"HallResearch", research->Key);
    copywchar(L"REQ_TOWNHALL", research->UnlockKey);

    // The rows are: everything researched at the start, play with the hall first in the list, play
    // with a mill before the hall, and play without a hall. Only the two middle ones rebuild.
    const struct {
        bool AtStart, MillFirst, WithHall;
        bool Rebuilt;
    } cases[] = { { true, false, true, false },
                  { false, false, true, true },
                  { false, true, true, true },
                  { false, true, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AtStart << c.MillFirst << c.WithHall);
        // All cases share one fixture, so each begins by emptying the city and the removal list
        // and by setting the level back to 1.
        ReleaseObjects();
        GameGlobal.World.RemoveObjectList.DeleteAllPointers();
        GameGlobal.Player.TownHallLevel = 1;
        CMVOrvaneProductionBuilding* mill = c.MillFirst ? Building(MILL, 0.0f) : nullptr;
        CMVOrvaneProductionBuilding* hall = nullptr;
        if (c.WithHall) {
            hall = AddNewProductionBuilding(&GameGlobal.Player, gathering, qeFloat3(40.5f, 3.0f, 60.5f), Identity, 3,
                                            false, qeFloat3(), qeFloat3(), -1);
            ASSERT_NE(nullptr, hall);
            // The place, stage 3 and this quarter turn about y all differ from zero, so the checks
            // at the end can tell values taken over from the old hall from defaults.
            hall->Rotation = qeFloat3(0.0f, 1.5707964f, 0.0f);
            hall->BuildingState = COMPLETE;
        }
        // Listed after the hall, so the new hall has to be found at the end of the list and not
        // next to the old one. In the second row the hall is 0 and the bakery 1, before is 2, and
        // the new hall gets index 2.
        Building(BAKERY, 0.0f);
        const uint32_t before = GameGlobal.Buildings.ElementNum();
        research->Done = 0;
        LogCapture log;
        if (c.AtStart) {
            ApplyResearchAtStart(&GameGlobal.Research, research);
        } else {
            CompleteResearch(&GameGlobal.Research, research);
        }
        // The level goes from 1 to 2 in all four rows, even where there is no hall to rebuild.
        EXPECT_EQ(2, GameGlobal.Player.TownHallLevel);
        if (mill) {
            EXPECT_EQ(0, mill->RemovalFlag);
        }
        if (!c.Rebuilt) {
            EXPECT_EQ(before, GameGlobal.Buildings.ElementNum());
            EXPECT_EQ(0u, GameGlobal.World.RemoveObjectList.ElementNum());
            // Of the two rows without a rebuild, just the one in play logs the error. At the start
            // no rebuild is tried, so nothing is reported even though a hall stands there.
            EXPECT_EQ(!c.AtStart, log.Contains("Error! RebuildTownHallOneLevelUp: the city has no hall to rebuild"));
            continue;
        }
        // The old hall is flagged and queued with delay 0 but not yet deleted. That is why it can
        // still be read here and why the count is before + 1 instead of unchanged.
        EXPECT_EQ(1, hall->RemovalFlag);
        ASSERT_EQ(1u, GameGlobal.World.RemoveObjectList.ElementNum());
        EXPECT_EQ(hall, GameGlobal.World.RemoveObjectList[0]->Object);
        EXPECT_EQ(0.0f, GameGlobal.World.RemoveObjectList[0]->Delay);
        ASSERT_EQ(before + 1, GameGlobal.Buildings.ElementNum());
        CMVOrvaneProductionBuilding* next = GameGlobal.Buildings[before];
        // The hall kinds follow one another in the table, so the next level is the id after
        // GatheringHall.
        EXPECT_EQ(gathering + 1, next->BuildingType);
        EXPECT_EQ(3, next->CurrentStage);
        EXPECT_FLOAT_EQ(40.5f, next->Position.x);
        EXPECT_FLOAT_EQ(60.5f, next->Position.z);
        EXPECT_NEAR(1.5707964f, next->Rotation.y, 1e-4f);
    }
}

// Research lines reach every building of their kind at once and every new one later;
// the buildings' save block keeps them.
TEST_F(ResearchEffects, ResearchLinesReachTheKindsBuildingsAndSurviveASave)
{
    const int32_t stoneHouse = GetFieldId(BUILDING_KIND_TABLE, L"StoneHouse");
    ASSERT_GE(stoneHouse, 0);
    InstallBuildingServices();
    // These buildings are made by AddNewProductionBuilding because the unlocked lines are given on
    // creation; the bare ones from Building would not show them. The mill serves as the kind that
    // the research must leave alone.
    CMVOrvaneProductionBuilding* before = AddNewProductionBuilding(&GameGlobal.Player, stoneHouse, qeFloat3(10.5f, 0, 10.5f),
                                                                   Identity, 0, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, before);
    CMVOrvaneProductionBuilding* other = AddNewProductionBuilding(&GameGlobal.Player, MILL, qeFloat3(0.5f, 0, 30.5f),
                                                                  Identity, 0, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ((std::vector<int32_t>{ 0 }), Lines(before));
    EXPECT_EQ((std::vector<int32_t>{ 0 }), Lines(other));

    CompleteResearch(&GameGlobal.Research, Research(L"StoneMasonry"));
    EXPECT_EQ((std::vector<int32_t>{ 0, 10 }), Lines(before));
    EXPECT_EQ((std::vector<int32_t>{ 0 }), Lines(other));
    CMVOrvaneProductionBuilding* after = AddNewProductionBuilding(&GameGlobal.Player, stoneHouse, qeFloat3(20.5f, 0, 10.5f),
                                                                  Identity, 0, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, after);
    EXPECT_EQ((std::vector<int32_t>{ 0, 10 }), Lines(after));

    {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"ResearchLines.bin", L"wb"));
        ASSERT_TRUE(SaveBuildingsToSaveFileBin(&GameGlobal.Player, &GameGlobal.Buildings, &out));
        out.CloseFile();
    }
    // The block is read into a separate player and into Loaded, so the live city cannot be
    // mistaken for what came from the file.
    auto city = std::make_unique<CMVOrvanePlayer>();
    QE_FileIO in;
    ASSERT_EQ(0, in.OpenFile(L"ResearchLines.bin", L"rb"));
    const bool read = LoadBuildingsFromSaveFileBin(city.get(), &Loaded, &in, SaveFormatVersion);
    in.CloseFile();
    // The loaded buildings are released through Loaded, so this player must let go of them before
    // it is destroyed. The result of the read is kept in a variable so that closing and clearing
    // happen before an ASSERT can leave the test.
    city->ProductionBuilding.ClearPointers();
    city->Houses.ClearPointers();
    ASSERT_TRUE(read);
    ASSERT_EQ(3u, Loaded.ElementNum());
    EXPECT_EQ((std::vector<int32_t>{ 0, 10 }), Lines(Loaded[0]));
    EXPECT_EQ((std::vector<int32_t>{ 0 }), Lines(Loaded[1]));
    EXPECT_EQ((std::vector<int32_t>{ 0, 10 }), Lines(Loaded[2]));
}

// With the developer switch a research started now ends on the next frame; without it
// the same frame leaves it running.
TEST_F(ResearchEffects, TheFastSwitchEndsAResearchOnItsNextFrame)
{
    const struct {
        uint8_t Switch;
        bool DoneAfterOneFrame;
    } cases[] = { { 1, true }, { 0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Switch);
        // The first case leaves the research done, so the tree is reset before the second one
        // starts it again.
        ResetResearchManager(&GameGlobal.Research);
        GameGlobal.FastResearch = c.Switch;
        ResearchRecord* research = Research(L"Orchards");
        StartResearch(&GameGlobal.Research, research);
        ASSERT_EQ(research, GameGlobal.Research.Active);
        // The frame below lasts 0.05, far less than the research requires, so finishing in that
        // one frame must be the work of the switch.
        EXPECT_GT(GameGlobal.Research.Required, 1.0f);
        QEngine->GameDelta = 0.05f;
        UpdateActiveResearch(&GameGlobal.Research);
        EXPECT_EQ(c.DoneAfterOneFrame, research->Done != 0);
        EXPECT_EQ(c.DoneAfterOneFrame, GameGlobal.Research.Active == nullptr);
    }
    // GameDelta belongs to the engine and TearDown does not touch it, so the test puts it back to
    // 0.
    QEngine->GameDelta = 0.0f;
}

} // namespace
