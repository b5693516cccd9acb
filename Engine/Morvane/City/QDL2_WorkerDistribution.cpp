/*
 * Connects the worker distribution, which works on a ProfessionCity, to the player and the lists
 * of the city services. GameProfessionCity fills one shared view from them, and the distribution,
 * the reconciling and the balancing operations all work through it. The view points into the
 * player's own counts, so what is changed through it is changed for the player too. It
 * dereferences the services without testing them, so Ready() has to hold before it is built. The
 * remaining functions change or read single villagers and counts directly, with their own null and
 * range checks.
 */
#include "QDL2_WorkerDistribution.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_PlayerDaySteps.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityServices.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_WorkerDistribution.h"
#include "Morvane_Player.h"
#include "Morvane_TradingList.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "QE_BaseTable.h"

namespace {

const CityServices& City() { return CityServicesTable; }

// The city's lists and records the distribution reads; without them it does nothing.
bool Ready()
{
    const CityServices& c = City();
    return c.Player && c.Villagers && c.Calendar && c.GameMode && c.Farms && c.Orchards && c.AnimalPens &&
           c.Templates;
}

// Capped at PROFESSION_COUNT, the bound this file uses for indexing the player's counts. A table
// with more rows must not lead the distribution past it.
int32_t ProfessionRows()
{
    const int32_t rows = GetBaseRowCount(TABLE_PROFESSIONS);
    return rows < PROFESSION_COUNT ? rows : PROFESSION_COUNT;
}

} // namespace

ProfessionCity& GameProfessionCity(CMVPlayer* player)
{
    // One static object serves every call, so a reference from an earlier call shows the newest
    // values. Headcount, Quota, QuotaCount and Changed point into the player, while numbers such
    // as AdultCount and HistoryYear are snapshots, which is why the view is filled again each
    // time.
    static ProfessionCity city;
    city.Headcount = player->ProfessionCounts;
    city.Quota = player->ProfessionQuota;
    city.QuotaCount = &player->ProfessionQuotaCount;
    city.Changed = &player->ProfessionsChanged;
    city.ProfessionCount = ProfessionRows();
    city.AdultCount = player->AdultCount;
    city.HistoryYear = City().Calendar->HistoryYear;
    city.GameMode = *City().GameMode;
    city.FarmerRow = FarmerProfessionRow();
    city.Villagers = City().Villagers;
    city.Buildings = &player->ProductionBuilding;
    city.Farms = City().Farms;
    city.Orchards = City().Orchards;
    city.AnimalPens = City().AnimalPens;
    city.Templates = &City().Templates->Templates;
    city.Prices = &TradingList;
    return city;
}

void DistributeWorkers(CMVPlayer* player)
{
    if (!Ready()) {
        return;
    }
    DistributeCityWorkers(GameProfessionCity(player));
}

void ReconcileProfessions(CMVPlayer* player)
{
    // Must come before the call below, because building its argument already reads the calendar,
    // the game mode and the templates.
    if (!Ready()) {
        return;
    }
    ReconcileCityProfessions(GameProfessionCity(player));
}

bool GiveProfessionToAFreeAdult(int32_t profession)
{
    CMVOrvaneHuman* v = City().Villagers ? FirstAdultOfProfession(*City().Villagers, 0) : nullptr;
    if (v) {
        // Only the villager changes. The headcounts are not moved here, so they are the caller's
        // to keep in step.
        v->Profession = profession;
    }
    return v != nullptr;
}

void TakeProfessionWorkerOffHisWork(int32_t profession)
{
    CMVOrvaneHuman* v = City().Villagers ? FirstAdultOfProfession(*City().Villagers, profession) : nullptr;
    if (!v) {
        return;
    }
    QEActor* place = v->WorkBuilding;
    // Kind decides which class the actor is cast to, so each test must match its cast. An adult
    // without a workplace, or with one of another kind, falls through to the last branch.
    if (place && place->Kind == KIND_FARM) {
        CMVOrvaneFarm::RemoveWorker(static_cast<CMVOrvaneFarm*>(place), v);
    } else if (place && place->Kind == KIND_ANIMAL_PEN) {
        CMVOrvaneAnimalPen::RemoveWorker(static_cast<CMVOrvaneAnimalPen*>(place), v);
    } else if (place && place->Kind == KIND_ORCHARD) {
        CMVOrvaneOrchard::RemoveWorker(static_cast<CMVOrvaneOrchard*>(place), v);
    } else {
        v->Profession = 0;
    }
}

int32_t* ProfessionTarget(int32_t profession)
{
    if (!City().Player) {
        return nullptr;
    }
    return profession >= 0 && profession < PROFESSION_COUNT ? &City().Player->ProfessionCounts[profession] : nullptr;
}

int32_t ProfessionJobPlaces(int32_t profession)
{
    if (!City().Player) {
        return 0;
    }
    const CMVPlayer& p = *City().Player;
    // Bounded by ProfessionQuotaCount and not by PROFESSION_COUNT, so that entries past the
    // current quota count read as 0 places.
    return profession >= 0 && profession < p.ProfessionQuotaCount ? p.ProfessionQuota[profession] : 0;
}

void CountVillagerOutOfProfession(CMVOrvaneHuman* villager, bool wasWorker)
{
    (void)wasWorker;   // a worker and a jobless adult leave their count alike, once
    // An age below 144 counts as a child. Profession 0 passes the test, so a jobless adult lowers
    // entry 0.
    if (!City().Player || villager->Age < 144 || villager->Profession < 0 || villager->Profession >= PROFESSION_COUNT) {
        return;
    }
    // With 7 heads in profession 4, removing one of them leaves 6, and entry 0 is not raised,
    // because he leaves the city's counts altogether. The count must drop before Profession is
    // cleared, since Profession is the index.
    City().Player->ProfessionCounts[villager->Profession]--;
    villager->Profession = 0;
    City().Player->ProfessionsChanged = 1;
}

// The automatic balancing's operations on the game's city; without the city's lists no
// profession has wanted counts, so the balancing ends at once.
namespace {
class CityProfessionOps : public ProfessionBalanceOps {
public:
    // Fetched anew by each operation, so every step sees the counts the step before it left. It
    // needs a player and does not test for one; QuotaCount is the operation that checks Ready().
    ProfessionCity& Distribution() { return GameProfessionCity(CityServicesTable.Player); }
    int32_t ProfessionCount() override { return ProfessionRows(); }
    int32_t QuotaCount() override { return Ready() ? CityServicesTable.Player->ProfessionQuotaCount : 0; }
    int32_t Headcount(int32_t w) override { return GetProfessionHeadcount(Distribution(), w); }
    int32_t WaitingSites() override { return CountWaitingBuildingSites(CityServicesTable.Player); }
    int32_t WaitingMarks() override { return CountWaitingMarks(); }
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide. DistributeWorkers below does the same.
    bool    IsAnyProfessionShort() override { return ::IsAnyProfessionShort(Distribution()); }
    bool    HasOpenPlaces(int32_t w) override { return HasOpenProfessionPlaces(Distribution(), w); }
    int32_t OpenPlaces(int32_t w) override { return GetOpenProfessionPlaces(Distribution(), w); }
    bool    AssignProfession(int32_t w) override { return AssignCityProfession(Distribution(), w) != nullptr; }
    bool    ReleaseProfession(int32_t w) override { return ReleaseCityProfession(Distribution(), w); }
    bool    FirstWorkplaceValues(int32_t w, int32_t* value, int32_t* second) override
    {
        const CContainer<CProductionBuildingTemplate>& list = CityServicesTable.Templates->Templates;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (list[i] && list[i]->SlotProfession == w) {
                // The first template with this profession decides. The two outputs are passed in
                // the opposite order to this method's own parameters, and without a match neither
                // is written.
                GetTemplateProductionValues(Distribution(), list[i], second, value);
                return true;
            }
        }
        return false;
    }
    bool    CompareProductionValue(int32_t a, int32_t b) override { return CompareProfessionProductionValue(Distribution(), a, b); }
    bool    SameGroup(int32_t a, int32_t b) override
    {
        const int32_t rows = ProfessionRows();
        // Checked before the table is read, so a row outside it is in no group, not even its own:
        // -1 and -1 give false.
        if (a < 0 || b < 0 || a >= rows || b >= rows) {
            return false;
        }
        return QueryFieldInt(TABLE_PROFESSIONS, a, 6) == QueryFieldInt(TABLE_PROFESSIONS, b, 6);
    }
    void    DistributeWorkers() override { ::DistributeWorkers(CityServicesTable.Player); }
};
} // namespace

ProfessionBalanceOps* GetCityProfessionOps()
{
    // The object holds no data of its own, so one instance can be handed to every caller.
    static CityProfessionOps ops;
    return &ops;
}
