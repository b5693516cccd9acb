#pragma once
// The worker distribution: how many villagers each profession is to have (the headcount H,
// entry 0 the adults without profession), how many its workplaces can use (the quota Q),
// each workplace's share of the headcount, and the operations that give or take one
// profession and keep the villagers' own professions in line with the counts. Main thread.

#include "QE_Container.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CProductionBuildingTemplate;
class CTradingList;

// The professions table keeps the farmer in this row; the finders and the operations read
// it by number, the distribution finds it by name.
const int32_t FARMER_PROFESSION_ROW = 9;
const int32_t WORKPLACE_LIST_STEP   = 150;   // the temporary workplace lists grow by this

// The city as the distribution sees it; the game points it at the player's counts and the
// city's lists before each call, tests at their own.
struct ProfessionCity {
    int32_t* Headcount = nullptr;              // H, ProfessionCount entries at least
    int32_t* Quota = nullptr;                  // Q, room for ProfessionCount entries
    int32_t* QuotaCount = nullptr;             // entries of Q; 0 until the first distribution
    uint8_t* Changed = nullptr;                // raised whenever a villager's profession changes here
    int32_t  ProfessionCount = 0;              // n: rows of the professions table, at most 64
    int32_t  AdultCount = 0;
    int32_t  HistoryYear = 0;                  // years since the game began
    int32_t  GameMode = 0;                     // 2: creative
    int32_t  FarmerRow = -1;                   // the "Farmer" row found by name
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*            Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>*          AnimalPens = nullptr;
    const CContainer<CProductionBuildingTemplate>* Templates = nullptr;   // the workplace templates
    const CTradingList*                      Prices = nullptr;
};

// Recomputes Q and every workplace's assigned count, and lets one surplus villager per
// profession go.
void DistributeCityWorkers(ProfessionCity& city);
// The first adult of the list (of age, not leaving) holding the profession, or none: the
// villager a worker button or the job board moves first.
CMVOrvaneHuman* FirstAdultOfProfession(CContainer<CMVOrvaneHuman>& villagers, int32_t profession);
// Makes the villagers' professions agree with H.
void ReconcileCityProfessions(ProfessionCity& city);
// One adult without profession takes w; the villager or none.
CMVOrvaneHuman* AssignCityProfession(ProfessionCity& city, int32_t w);
// One villager gives up w; true when something changed.
bool ReleaseCityProfession(ProfessionCity& city, int32_t w);

int32_t EffectiveQuota(const ProfessionCity& city, int32_t w);   // Q'(w): the farmers less the unbuilt fields
bool    IsAnyProfessionShort(const ProfessionCity& city);
bool    HasOpenProfessionPlaces(const ProfessionCity& city, int32_t w);
int32_t GetOpenProfessionPlaces(const ProfessionCity& city, int32_t w);
int32_t GetProfessionHeadcount(const ProfessionCity& city, int32_t w);
// Whether profession a is worth more than b by the first workplace template of each.
bool    CompareProfessionProductionValue(const ProfessionCity& city, int32_t a, int32_t b);
// Two integers: the first always 0, then the value of the template's products at list prices.
void    GetTemplateProductionValues(const ProfessionCity& city, const CProductionBuildingTemplate* t, int32_t* first,
                                    int32_t* value);

// The workplace of the profession with the highest production value whose workers differ
// from its target, and the one with the lowest that has a worker (farms, orchards and pens
// count for the farmer, with the value 0). None when there is no candidate.
class QEActor;
QEActor* FindWorkplaceNeedingWorkers(const ProfessionCity& city, int32_t profession);
QEActor* FindWorkplaceToReleaseWorker(const ProfessionCity& city, int32_t profession);
