// The worker distribution: the carriers' quota and its year tiers, the round robin over a
// profession's buildings, the fields that hold their slots and the unstaffed ones served
// farms first, the surplus let go one per call, the professions made to agree with the
// counts, giving and taking one profession, and the value comparison of professions.
#include <gtest/gtest.h>
#include "Morvane_WorkerDistribution.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_TradingList.h"
#include "QE_NameTables.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const int32_t FARMER = FARMER_PROFESSION_ROW;
const int32_t SMITH = 5;
const int32_t BAKER = 6;

class WorkerDistributionTest : public ::testing::Test {
protected:
    int32_t H[64] = {};
    int32_t Q[64] = {};
    int32_t QuotaCount = 0;
    uint8_t Changed = 0;
    CContainer<CMVOrvaneHuman>              People{ 8, 8 };
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 4, 4 };
    CContainer<CMVOrvaneFarm>               Farms{ 2, 2 };
    CContainer<CMVOrvaneOrchard>            Orchards{ 2, 2 };
    CContainer<CMVOrvaneAnimalPen>          Pens{ 2, 2 };
    CContainer<CProductionBuildingTemplate> Templates{ 4, 4 };
    CTradingList                            Prices;
    ProfessionCity                          City;

    void SetUp() override
    {
        City.Headcount = H;
        City.Quota = Q;
        City.QuotaCount = &QuotaCount;
        City.Changed = &Changed;
        City.ProfessionCount = 12;
        City.FarmerRow = FARMER;
        City.Villagers = &People;
        City.Buildings = &Buildings;
        City.Farms = &Farms;
        City.Orchards = &Orchards;
        City.AnimalPens = &Pens;
        City.Templates = &Templates;
        City.Prices = &Prices;
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Workers.ClearPointers();
        }
        for (uint32_t i = 0; i < Farms.ElementNum(); i++) {
            Farms[i]->Workers.ClearPointers();
        }
        for (uint32_t i = 0; i < Orchards.ElementNum(); i++) {
            Orchards[i]->Workers.ClearPointers();
        }
        for (uint32_t i = 0; i < People.ElementNum(); i++) {
            People[i]->WorkBuilding = nullptr;
        }
    }
    CMVOrvaneHuman* Person(int32_t profession, int32_t age = 300, int32_t state = EHMN_AIS_Wait)
    {
        CMVOrvaneHuman* v = People.Add(new CMVOrvaneHuman);
        v->Age = age;
        v->Profession = profession;
        v->AIState = state;
        return v;
    }
    CMVOrvaneProductionBuilding* Workplace(int32_t profession, int32_t slots, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingState = state;
        b->WorkerProfession = profession;
        b->MaxWorkers = slots;
        b->WantedWorkers = slots;
        return b;
    }
    CMVOrvaneFarm* Farm(int32_t stage, int32_t slots, int32_t assigned)
    {
        CMVOrvaneFarm* f = Farms.Add(new CMVOrvaneFarm);
        f->Stage = stage;
        f->MaxWorkers = slots;
        f->WantedWorkers = slots;
        f->AssignedWorkers = assigned;
        return f;
    }
    CMVOrvaneOrchard* Orchard(int32_t stage, int32_t limit, int32_t allotted)
    {
        CMVOrvaneOrchard* o = Orchards.Add(new CMVOrvaneOrchard);
        o->Stage = stage;
        o->WorkerLimit = limit;
        o->WorkersAllotted = allotted;
        return o;
    }
    CMVOrvaneAnimalPen* Pen(int32_t stage, int32_t slots, int32_t assigned)
    {
        CMVOrvaneAnimalPen* p = Pens.Add(new CMVOrvaneAnimalPen);
        p->Stage = stage;
        p->MaxWorkers = p->WantedWorkers = slots;
        p->AssignedWorkers = assigned;
        return p;
    }
};

TEST_F(WorkerDistributionTest, TheCarriersQuotaIsATenthOfTheAdultsWithTheTierOfTheYear)
{
    struct Case {
        int32_t Adults, Year, Jobless, Quota;
    } cases[] = {
        { 0, 0, 0, 0 },
        { 95, 0, 0, 10 },                      // ceil(9.5)
        { 100, 0, 0, 10 },
        { 0, 25, 201, 30 },
        { 0, 25, 200, 0 },
        { 0, 45, 301, 50 },
        { 0, 65, 350, 0 },                     // only the tier of the year counts
        { 0, 65, 401, 80 },
        { 10, 20, 500, 1 },                    // year 20 is no tier yet
    };
    for (const Case& c : cases) {
        City.AdultCount = c.Adults;
        City.HistoryYear = c.Year;
        H[0] = c.Jobless;
        DistributeCityWorkers(City);
        EXPECT_EQ(12, QuotaCount);
        EXPECT_EQ(c.Quota, Q[1]) << c.Adults << " adults, year " << c.Year << ", " << c.Jobless << " jobless";
    }
}

TEST_F(WorkerDistributionTest, AProfessionsVillagersAreSharedRoundRobinOverItsBuildings)
{
    CMVOrvaneProductionBuilding* a = Workplace(SMITH, 3);
    CMVOrvaneProductionBuilding* b = Workplace(SMITH, 1);
    CMVOrvaneProductionBuilding* c = Workplace(SMITH, 2);
    CMVOrvaneProductionBuilding* site = Workplace(SMITH, 4, 6);   // not complete: no places
    CMVOrvaneProductionBuilding* baker = Workplace(BAKER, 2);
    struct Case {
        int32_t Smiths, A, B, C;
    } cases[] = {
        { 0, 0, 0, 0 }, { 1, 1, 0, 0 }, { 2, 1, 1, 0 }, { 3, 1, 1, 1 }, { 4, 2, 1, 1 }, { 5, 2, 1, 2 }, { 6, 3, 1, 2 },
    };
    for (const Case& k : cases) {
        H[SMITH] = k.Smiths;
        H[BAKER] = 0;
        DistributeCityWorkers(City);
        EXPECT_EQ(6, Q[SMITH]) << k.Smiths;
        EXPECT_EQ(2, Q[BAKER]) << k.Smiths;
        EXPECT_EQ(k.A, a->AssignedWorkers) << k.Smiths;
        EXPECT_EQ(k.B, b->AssignedWorkers) << k.Smiths;
        EXPECT_EQ(k.C, c->AssignedWorkers) << k.Smiths;
        EXPECT_EQ(0, site->AssignedWorkers) << k.Smiths;
        EXPECT_EQ(0, baker->AssignedWorkers) << k.Smiths;
    }
}

TEST_F(WorkerDistributionTest, StaffedFieldsHoldTheirSlotsAndUnstaffedFarmsAreServedBeforePens)
{
    // A farm with 3 slots and 1 assigned worker holds back 3 farmers and gets no more.
    CMVOrvaneFarm* staffed = Farm(EFSTG_WaitingWorkers, 3, 1);
    CMVOrvaneFarm* first = Farm(EFSTG_WaitingWorkers, 3, 0);
    CMVOrvaneFarm* second = Farm(EFSTG_WaitingWorkers, 3, 0);
    CMVOrvaneFarm* unbuilt = Farm(EFSTG_WaitingMaterials, 3, 0);
    CMVOrvaneAnimalPen* pen = Pens.Add(new CMVOrvaneAnimalPen);
    pen->Stage = 6;
    pen->MaxWorkers = 1;
    H[FARMER] = 7;                             // 3 held, then four: 2 + 2, none for the pen
    DistributeCityWorkers(City);
    EXPECT_EQ(1, staffed->AssignedWorkers);
    EXPECT_EQ(2, first->AssignedWorkers);
    EXPECT_EQ(2, second->AssignedWorkers);
    EXPECT_EQ(0, unbuilt->AssignedWorkers);
    EXPECT_EQ(0, pen->AssignedWorkers);
    EXPECT_EQ(10, Q[FARMER]);                  // the built fields' slots
    // The places of the farmer less the unbuilt fields.
    EXPECT_EQ(9, EffectiveQuota(City, FARMER));
    H[FARMER] = 9;
    staffed->AssignedWorkers = 5;              // more than its slots: cut to them
    DistributeCityWorkers(City);
    EXPECT_EQ(3, staffed->AssignedWorkers);
    EXPECT_EQ(2, first->AssignedWorkers);      // staffed now: each holds its 3 slots back
    EXPECT_EQ(2, second->AssignedWorkers);
    EXPECT_EQ(0, pen->AssignedWorkers);        // 9 - 3 - 3 - 3 leaves nobody
    H[FARMER] = 10;
    first->AssignedWorkers = second->AssignedWorkers = staffed->AssignedWorkers = 0;
    DistributeCityWorkers(City);
    EXPECT_EQ(1, pen->AssignedWorkers);        // the pens come after every farm
}

TEST_F(WorkerDistributionTest, OrchardsShareTheFarmersAfterTheFarmsAndBeforeThePens)
{
    CMVOrvaneFarm* farm = Farm(EFSTG_WaitingWorkers, 1, 0);
    CMVOrvaneOrchard* staffed = Orchard(EOSTG_Ripening, 1, 1);
    CMVOrvaneOrchard* open = Orchard(EOSTG_WaitForPlantSortChoose, 1, 0);
    CMVOrvaneOrchard* unbuilt = Orchard(EOSTG_WaitingMaterials, 1, 0);
    CMVOrvaneOrchard* closed = Orchard(EOSTG_Cultivating, 0, 0);   // the player allows nobody
    CMVOrvaneAnimalPen* pen = Pen(6, 1, 0);
    struct Case {
        int32_t Farmers, Farm, Open, Pen;
    } cases[] = {
        { 0, 0, 0, 0 }, { 1, 0, 0, 0 },         // the staffed orchard holds its one place back
        { 2, 1, 0, 0 }, { 3, 1, 1, 0 }, { 4, 1, 1, 1 }, { 9, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        H[FARMER] = c.Farmers;
        farm->AssignedWorkers = open->WorkersAllotted = pen->AssignedWorkers = 0;
        DistributeCityWorkers(City);
        EXPECT_EQ(4, Q[FARMER]) << c.Farmers;  // farm 1, orchards 1 + 1 + 0, pen 1
        EXPECT_EQ(c.Farm, farm->AssignedWorkers) << c.Farmers;
        EXPECT_EQ(1, staffed->WorkersAllotted) << c.Farmers;
        EXPECT_EQ(c.Open, open->WorkersAllotted) << c.Farmers;
        EXPECT_EQ(0, unbuilt->WorkersAllotted) << c.Farmers;
        EXPECT_EQ(0, closed->WorkersAllotted) << c.Farmers;
        EXPECT_EQ(c.Pen, pen->AssignedWorkers) << c.Farmers;
    }
    staffed->WorkersAllotted = 3;              // more than the player allows: cut to it
    DistributeCityWorkers(City);
    EXPECT_EQ(1, staffed->WorkersAllotted);
    // The places of the farmer less the unbuilt orchard.
    EXPECT_EQ(3, EffectiveQuota(City, FARMER));
}

TEST_F(WorkerDistributionTest, AnOrchardIsAFarmersWorkplaceToFillAndToRelease)
{
    QuotaCount = 12;
    CMVOrvaneOrchard* o = Orchard(EOSTG_Cultivating, 1, 1);
    Orchard(EOSTG_WaitingMaterials, 1, 1);     // not built: never a workplace
    CMVOrvaneHuman* adult = Person(0);
    H[0] = 1;
    EXPECT_EQ(o, FindWorkplaceNeedingWorkers(City, FARMER));
    EXPECT_EQ(nullptr, FindWorkplaceToReleaseWorker(City, FARMER));   // nobody works there yet
    EXPECT_EQ(adult, AssignCityProfession(City, FARMER));
    EXPECT_EQ(FARMER, adult->Profession);
    EXPECT_EQ(1, H[FARMER]);
    EXPECT_EQ(0, H[0]);
    EXPECT_FALSE(ReleaseCityProfession(City, FARMER));   // still nobody at work
    adult->WorkBuilding = o;
    o->Workers.Add(adult);
    EXPECT_EQ(nullptr, FindWorkplaceNeedingWorkers(City, FARMER));   // it has the one it allows
    EXPECT_EQ(o, FindWorkplaceToReleaseWorker(City, FARMER));
    Changed = 0;
    EXPECT_TRUE(ReleaseCityProfession(City, FARMER));
    EXPECT_EQ(0u, o->Workers.ElementNum());    // the orchard lets its first worker go
    EXPECT_EQ(0, o->WorkersAllotted);
    EXPECT_EQ(0, H[FARMER]);
    EXPECT_EQ(1, H[0]);
    EXPECT_EQ(1, Changed);
    EXPECT_EQ(nullptr, adult->AIActionObject);
}

TEST_F(WorkerDistributionTest, AProfessionWithMoreVillagersThanPlacesLetsOneGoPerCall)
{
    Workplace(SMITH, 2);
    CMVOrvaneHuman* child = Person(SMITH, 100);
    CMVOrvaneHuman* leaving = Person(SMITH);
    leaving->RemovalFlag = 1;
    CMVOrvaneHuman* a = Person(SMITH);
    CMVOrvaneHuman* b = Person(SMITH);
    CMVOrvaneHuman* c = Person(SMITH);
    H[SMITH] = 4;
    DistributeCityWorkers(City);
    EXPECT_EQ(3, H[SMITH]);
    EXPECT_EQ(1, H[0]);
    EXPECT_EQ(0, a->Profession);
    EXPECT_EQ(SMITH, b->Profession);
    EXPECT_EQ(SMITH, child->Profession);
    EXPECT_EQ(SMITH, leaving->Profession);
    DistributeCityWorkers(City);
    EXPECT_EQ(2, H[SMITH]);
    EXPECT_EQ(0, b->Profession);
    DistributeCityWorkers(City);
    EXPECT_EQ(2, H[SMITH]);                    // within its places now
    EXPECT_EQ(SMITH, c->Profession);
}

TEST_F(WorkerDistributionTest, TheVillagersProfessionsAreMadeToAgreeWithTheCounts)
{
    CMVOrvaneHuman* busy = Person(0, 300, EHMN_AIS_GoToWork);
    CMVOrvaneHuman* idle = Person(0, 300, EHMN_AIS_GoAround);
    CMVOrvaneHuman* young = Person(0, 100);
    CMVOrvaneHuman* smithA = Person(SMITH, 300, EHMN_AIS_TreeCutting);
    CMVOrvaneHuman* smithB = Person(SMITH, 300, EHMN_AIS_GoToWork);
    CMVOrvaneHuman* carrier = Person(1);
    City.AdultCount = 5;
    H[1] = 3;                                  // more carriers counted than there are
    H[BAKER] = 1;                              // one baker wanted, none yet
    H[SMITH] = 0;                              // and no smith
    ReconcileCityProfessions(City);
    EXPECT_EQ(1, H[1]);
    EXPECT_EQ(1, carrier->Profession);
    EXPECT_EQ(BAKER, idle->Profession);        // the idle candidate first
    EXPECT_EQ(0, busy->Profession);
    EXPECT_EQ(0, young->Profession);
    EXPECT_EQ(EHMN_AIS_GoAround, idle->AIState);   // nothing else changes for it
    EXPECT_EQ(0, smithA->Profession);          // both smiths go; no idle one, so each is sent idle
    EXPECT_EQ(0, smithB->Profession);
    EXPECT_EQ(EHMN_AIS_Wait, smithA->AIState);
    EXPECT_EQ(EHMN_AIS_Wait, smithB->AIState);
    // H[0] was 5 - (3 + 1) = 1 and the baker took it.
    EXPECT_EQ(0, H[0]);
}

TEST_F(WorkerDistributionTest, GivingAndTakingOneProfession)
{
    QuotaCount = 12;
    CMVOrvaneHuman* child = Person(0, 100);
    CMVOrvaneHuman* adult = Person(0);
    H[0] = 1;
    // Profession 1 needs no workplace, and its counts move even without a villager.
    EXPECT_EQ(adult, AssignCityProfession(City, 1));
    EXPECT_EQ(1, adult->Profession);
    EXPECT_EQ(0, child->Profession);
    EXPECT_EQ(1, H[1]);
    EXPECT_EQ(0, H[0]);
    EXPECT_EQ(1, Changed);
    EXPECT_EQ(nullptr, AssignCityProfession(City, 1));
    EXPECT_EQ(2, H[1]);
    EXPECT_EQ(-1, H[0]);
    // ReleaseProfession(1) changes only the counts.
    Changed = 0;
    EXPECT_TRUE(ReleaseCityProfession(City, 1));
    EXPECT_EQ(1, H[1]);
    EXPECT_EQ(0, H[0]);
    EXPECT_EQ(1, adult->Profession);
    EXPECT_EQ(1, Changed);
    // Another profession needs a workplace that wants workers, and a jobless adult counted.
    H[0] = 1;
    adult->Profession = 0;
    EXPECT_EQ(nullptr, AssignCityProfession(City, SMITH));
    EXPECT_EQ(0, H[SMITH]);
    City.GameMode = 2;                         // creative: the count grows all the same
    EXPECT_EQ(nullptr, AssignCityProfession(City, SMITH));
    EXPECT_EQ(1, H[SMITH]);
    EXPECT_EQ(0, H[0]);
    City.GameMode = 0;
    CMVOrvaneProductionBuilding* low = Workplace(SMITH, 2);
    CMVOrvaneProductionBuilding* high = Workplace(SMITH, 2);
    low->ProductionValue = 5.0f;
    high->ProductionValue = 9.0f;
    EXPECT_EQ(high, FindWorkplaceNeedingWorkers(City, SMITH));
    EXPECT_EQ(nullptr, AssignCityProfession(City, SMITH));   // H[0] is 0
    H[0] = 1;
    EXPECT_EQ(adult, AssignCityProfession(City, SMITH));
    EXPECT_EQ(SMITH, adult->Profession);
    EXPECT_EQ(2, H[SMITH]);
    // Taking one: the lowest-valued building with a worker; its last worker loses the
    // profession but stays listed until the building lets it go.
    EXPECT_FALSE(ReleaseCityProfession(City, SMITH));   // nobody works yet
    CMVOrvaneHuman* w1 = Person(SMITH);
    CMVOrvaneHuman* w2 = Person(SMITH);
    high->Workers.Add(w1);
    low->Workers.Add(w1);
    low->Workers.Add(w2);
    EXPECT_EQ(low, FindWorkplaceToReleaseWorker(City, SMITH));
    EXPECT_TRUE(ReleaseCityProfession(City, SMITH));
    EXPECT_EQ(0, w2->Profession);
    EXPECT_EQ(SMITH, w1->Profession);
    EXPECT_EQ(2u, low->Workers.ElementNum());
    EXPECT_EQ(1, H[SMITH]);
    EXPECT_EQ(1, H[0]);
}

TEST_F(WorkerDistributionTest, ProfessionsCompareByTheValueOfTheirFirstWorkplace)
{
    const int32_t WHEAT = 3, BREAD = 4;
    Prices.Entries.AddValue(TradingListEntry{ WHEAT, 1.5f });
    Prices.Entries.AddValue(TradingListEntry{ BREAD, 4.0f });
    Prices.Entries.AddValue(TradingListEntry{ BREAD, 100.0f });   // only the first entry of a kind counts
    CProductionBuildingTemplate* bakery = Templates.Add(new CProductionBuildingTemplate);
    bakery->SlotProfession = BAKER;
    TemplateProductionLine* line = bakery->ProductionLines.Add(new TemplateProductionLine);
    line->ProductionPerWorker.AddValue(ResourceAmount{ BREAD, 3 });   // 12
    line->ProductionFlatFee.AddValue(ResourceAmount{ WHEAT, 3 });     // 4.5, cut to 4 at once
    CProductionBuildingTemplate* forge = Templates.Add(new CProductionBuildingTemplate);
    forge->SlotProfession = SMITH;
    TemplateProductionLine* forgeLine = forge->ProductionLines.Add(new TemplateProductionLine);
    forgeLine->ProductionPerTile.AddValue(ResourceAmount{ WHEAT, 11 });   // 16.5 -> 16
    CProductionBuildingTemplate* second = Templates.Add(new CProductionBuildingTemplate);
    second->SlotProfession = BAKER;               // a later template of the profession is not read
    int32_t first = -1, value = -1;
    GetTemplateProductionValues(City, bakery, &first, &value);
    EXPECT_EQ(0, first);
    EXPECT_EQ(16, value);
    GetTemplateProductionValues(City, forge, &first, &value);
    EXPECT_EQ(16, value);
    EXPECT_FALSE(CompareProfessionProductionValue(City, BAKER, BAKER));
    EXPECT_FALSE(CompareProfessionProductionValue(City, BAKER, SMITH));   // equal values
    line->ProductionPerWorker.AddValue(ResourceAmount{ WHEAT, 1 });        // 16 + 1.5 -> 17
    EXPECT_TRUE(CompareProfessionProductionValue(City, BAKER, SMITH));
    EXPECT_FALSE(CompareProfessionProductionValue(City, SMITH, BAKER));
    EXPECT_TRUE(CompareProfessionProductionValue(City, 7, BAKER));         // no template for 7
    EXPECT_FALSE(CompareProfessionProductionValue(City, BAKER, 7));
}

TEST_F(WorkerDistributionTest, OpenPlacesAndShortProfessions)
{
    Workplace(SMITH, 3);
    Farm(EFSTG_WaitingWorkers, 2, 0);
    Farm(EFSTG_ClearingSite, 2, 0);
    DistributeCityWorkers(City);
    H[SMITH] = 3;
    H[FARMER] = 1;                             // 2 built places, less 1 for the unbuilt farm
    EXPECT_FALSE(HasOpenProfessionPlaces(City, SMITH));
    EXPECT_EQ(0, GetOpenProfessionPlaces(City, SMITH));
    EXPECT_FALSE(HasOpenProfessionPlaces(City, FARMER));
    EXPECT_EQ(0, GetOpenProfessionPlaces(City, FARMER));
    EXPECT_FALSE(IsAnyProfessionShort(City));
    H[FARMER] = 0;
    EXPECT_TRUE(HasOpenProfessionPlaces(City, FARMER));
    EXPECT_EQ(1, GetOpenProfessionPlaces(City, FARMER));
    EXPECT_TRUE(IsAnyProfessionShort(City));
    H[FARMER] = 1;
    H[SMITH] = 2;
    EXPECT_TRUE(IsAnyProfessionShort(City));
    EXPECT_EQ(1, GetOpenProfessionPlaces(City, SMITH));
    EXPECT_EQ(2, GetProfessionHeadcount(City, SMITH));
}

} // namespace
