/*
 * Connects the worker distribution and the automatic profession balancing to the running game.
 * Both work on a ProfessionCity, a view that GameProfessionCity fills from one player and from
 * GameGlobal. DistributeWorkers and ReconcileProfessions pass that view on for the player they are
 * given, while the balancing operations and the small count helpers use GameGlobal.Player. Changes
 * made through the view's pointers land directly in the player's own counts, quotas and changed
 * flag.
 */
#include "QDL2_WorkerDistribution.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_PlayerDaySteps.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_WorkerDistribution.h"
#include "Morvane_Player.h"
#include "Morvane_TradingList.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "QE_BaseTable.h"

namespace {

int32_t ProfessionRows()
{
    // The smaller of the table's row count and PROFESSION_COUNT, so a longer table cannot lead an
    // index past the per-profession arrays.
    const int32_t rows = GetBaseRowCount(TABLE_PROFESSIONS);
    return rows < PROFESSION_COUNT ? rows : PROFESSION_COUNT;
}

} // namespace

// There is one static view, refilled on each call: a reference kept from an earlier call shows the
// player of the latest one.
ProfessionCity& GameProfessionCity(CMVPlayer* player)
{
    static ProfessionCity city;
    // Looked up once, on the first call, so the professions table has to be loaded by then.
    static const int32_t farmer = GetFieldId(TABLE_PROFESSIONS, L"Farmer");
    city.Headcount = player->ProfessionCounts;
    city.Quota = player->ProfessionQuota;
    city.QuotaCount = &player->ProfessionQuotaCount;
    city.Changed = &player->ProfessionsChanged;
    city.ProfessionCount = ProfessionRows();
    city.AdultCount = player->AdultCount;
    city.HistoryYear = GameGlobal.GameCalendar.HistoryYear;
    city.GameMode = GameGlobal.NewGameMode;
    city.FarmerRow = farmer;
    city.Villagers = &GameGlobal.Villagers.Humans;
    city.Buildings = &player->ProductionBuilding;
    city.Farms = &GameGlobal.FarmFields;
    city.Orchards = &GameGlobal.Orchards;
    city.AnimalPens = &GameGlobal.AnimalPens;
    city.Templates = &GameGlobal.ProductionBuildingTemplates.Templates;
    city.Prices = &TradingList;
    return city;
}

void DistributeWorkers(CMVPlayer* player)
{
    DistributeCityWorkers(GameProfessionCity(player));
}

void ReconcileProfessions(CMVPlayer* player)
{
    ReconcileCityProfessions(GameProfessionCity(player));
}

int32_t* ProfessionTarget(int32_t profession)
{
    // The pointer leads to the live count, so writing through it changes the player; an index out
    // of range gives null.
    return profession >= 0 && profession < PROFESSION_COUNT ? &GameGlobal.Player.ProfessionCounts[profession] : nullptr;
}

int32_t ProfessionJobPlaces(int32_t profession)
{
    const CMVPlayer& p = GameGlobal.Player;
    // Bounded by the number of quotas in use, not by PROFESSION_COUNT; a profession beyond it has
    // 0 places.
    return profession >= 0 && profession < p.ProfessionQuotaCount ? p.ProfessionQuota[profession] : 0;
}

void CountVillagerOutOfProfession(CMVOrvaneHuman* villager, bool wasWorker)
{
    (void)wasWorker;   // a worker and a jobless adult leave their count alike, once
    if (villager->Age < 144 || villager->Profession < 0 || villager->Profession >= PROFESSION_COUNT) {
        return;
    }
    // The count must drop before the profession is reset. With Profession 5, count 5 loses one and
    // the villager moves to 0; a second call would then lower count 0.
    GameGlobal.Player.ProfessionCounts[villager->Profession]--;
    villager->Profession = 0;
    GameGlobal.Player.ProfessionsChanged = 1;
}

// The automatic balancing's operations on the game's city.
namespace {
class CityProfessionOps : public ProfessionBalanceOps {
public:
    ProfessionCity& City() { return GameProfessionCity(&GameGlobal.Player); }
    int32_t ProfessionCount() override { return ProfessionRows(); }
    int32_t QuotaCount() override { return GameGlobal.Player.ProfessionQuotaCount; }
    int32_t Headcount(int32_t w) override { return GetProfessionHeadcount(City(), w); }
    int32_t WaitingSites() override { return CountWaitingBuildingSites(&GameGlobal.Player); }
    int32_t WaitingMarks() override { return CountWaitingMarks(); }
    // The leading :: reaches the global function, which this member's own name hides.
    bool    IsAnyProfessionShort() override { return ::IsAnyProfessionShort(City()); }
    bool    HasOpenPlaces(int32_t w) override { return HasOpenProfessionPlaces(City(), w); }
    int32_t OpenPlaces(int32_t w) override { return GetOpenProfessionPlaces(City(), w); }
    bool    AssignProfession(int32_t w) override { return AssignCityProfession(City(), w) != nullptr; }
    bool    ReleaseProfession(int32_t w) override { return ReleaseCityProfession(City(), w); }
    // The first template in list order with this profession decides; if none matches, the result
    // is false and both outputs stay untouched.
    bool    FirstWorkplaceValues(int32_t w, int32_t* value, int32_t* second) override
    {
        const CContainer<CProductionBuildingTemplate>& list = GameGlobal.ProductionBuildingTemplates.Templates;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (list[i] && list[i]->SlotProfession == w) {
                GetTemplateProductionValues(City(), list[i], second, value);
                return true;
            }
        }
        return false;
    }
    bool    CompareProductionValue(int32_t a, int32_t b) override { return CompareProfessionProductionValue(City(), a, b); }
    bool    SameGroup(int32_t a, int32_t b) override
    {
        const int32_t rows = ProfessionRows();
        // Rows outside the table share no group, not even with themselves: -1 and -1 give false.
        if (a < 0 || b < 0 || a >= rows || b >= rows) {
            return false;
        }
        return QueryFieldInt(TABLE_PROFESSIONS, a, 6) == QueryFieldInt(TABLE_PROFESSIONS, b, 6);
    }
    void    DistributeWorkers() override { ::DistributeWorkers(&GameGlobal.Player); }
};
} // namespace

ProfessionBalanceOps* GetCityProfessionOps()
{
    // Made on the first call and kept until the program ends; callers must not delete it.
    static CityProfessionOps ops;
    return &ops;
}
