/*
 * Runs the city's weekly pass, in which completed buildings change the satisfaction of nearby
 * households, enrol pupils and earn coin. UpdateSocialImpact clears the pass marks on the
 * villagers, then takes the buildings in list order: guild income is paid at once, while
 * ServeHouses gathers the houses in range and sends their inmates through ApplyImpact. The marks
 * are shared by all buildings of a pass, so an earlier building takes pupils and market customers
 * before a later one. Homes with an unschooled young villager are judged, and the summed market
 * income paid, only after the last building.
 */
#include "Morvane_SocialImpact.h"

#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_Container.h"

#include <cmath>
#include <vector>

namespace {

const int32_t STATE_COMPLETE   = 8;
const int32_t TYPE_MARKET      = 26;
const int32_t TYPE_SCHOOL      = 33;
const int32_t TYPE_GUILD_FIRST = 57;           // 57 Peasants, 58 Laborers, 59 Merchants, 60 Gentry
// Ages 72 to 143 are young and may go to school, 144 and above are adult. AGE_STUDENT_MAX is
// inclusive, so the University takes ages 144 to 240.
const int32_t AGE_YOUNG        = 72;
const int32_t AGE_ADULT        = 144;
const int32_t AGE_STUDENT_MAX  = 240;

// The kinds found by key name, once per run; a missing row is logged and matches no building.
struct ImpactRows {
    int32_t Watchtower = -1;
    int32_t Guardhouse = -1;
    int32_t Well = -1;
    int32_t WellStone = -1;
    int32_t University = -1;
    int32_t Coin = -1;
};

const ImpactRows& Rows()
{
    // The look-up runs on the first call and its result stays for the whole run, so the building
    // and stock tables must be loaded before anything here asks for Rows().
    static const ImpactRows rows = [] {
        ImpactRows r;
        r.Watchtower = GetFieldId(BUILDING_KIND_TABLE, L"Watchtower");
        r.Guardhouse = GetFieldId(BUILDING_KIND_TABLE, L"Guardhouse");
        r.Well = GetFieldId(BUILDING_KIND_TABLE, L"Well");
        r.WellStone = GetFieldId(BUILDING_KIND_TABLE, L"WellStone");
        r.University = GetFieldId(BUILDING_KIND_TABLE, L"University");
        r.Coin = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
        return r;
    }();
    return rows;
}

// A bonus's value as its readers see it, rounded up to the thousandth; 0 when absent.
float BonusValue(const GlobalBonusManager* bonuses, const wChar* key)
{
    if (!bonuses) {
        return 0.0f;
    }
    return GetGlobalBonusValue(bonuses, GetGlobalBonusIndex(bonuses, key));
}

void Pay(CMVOrvanePlayer* player, float amount)
{
    if (Rows().Coin >= 0 && amount > 0.0f) {
        player->Resources.AddResource(Rows().Coin, amount, 0);
    }
}

float Clamp100(float value)
{
    return value < 0.0f ? 0.0f : (value > 100.0f ? 100.0f : value);
}

// Step 2.6.4: the building's entries on one inmate; a well adds only what it gives above the
// strongest well already counted this pass.
void ApplyImpact(const CMVOrvaneProductionBuilding* b, bool well, CMVOrvaneHuman* v)
{
    const CContainer<TemplateSocialIssue>& issues = b->Template->SocialIssues;
    for (uint32_t s = 0; s < issues.ElementNum(); s++) {
        const TemplateSocialIssue* issue = issues[s];
        // The type becomes an index into SatisfactionIndex and ImpactBonus, so anything outside 0
        // to 10 is dropped before use.
        if (!issue || issue->Type < 0 || issue->Type > SOCIAL_IMPACT_ALL) {
            continue;
        }
        // The template's weekly value is what this weekly pass adds.
        const float value = issue->PerWeek;
        if (issue->Type == SOCIAL_IMPACT_ALL) {
            for (int32_t j = 0; j < HUMAN_SATISFACTION_COUNT; j++) {
                v->SatisfactionIndex[j] = Clamp100(v->SatisfactionIndex[j] + (1.0f + b->ImpactBonus[10]) * value);
            }
        } else if (well) {
            // BestWellEffect keeps the raw weekly value, without the bonus. With a bonus of 0.5, a
            // well of 5 adds 7.5 and a later well of 8 adds (8 - 5) * 1.5 = 4.5, together the 12
            // the stronger well would give alone; in the other order the weaker one adds nothing.
            if (value > v->BestWellEffect) {
                float& si = v->SatisfactionIndex[issue->Type];
                si = Clamp100(si + (value - v->BestWellEffect) * (1.0f + b->ImpactBonus[issue->Type]));
                v->BestWellEffect = value;
            }
        } else {
            float& si = v->SatisfactionIndex[issue->Type];
            // The clamp works after every entry, so order can matter: 95 with +10 and then -10
            // ends at 90, not 95.
            si = Clamp100(si + (1.0f + b->ImpactBonus[issue->Type]) * value);
        }
    }
}

int32_t Capacity(const SocialImpactCity* city, const CMVOrvaneProductionBuilding* b, bool university)
{
    if (b->BuildingType == TYPE_SCHOOL) {
        const float s = BonusValue(city->Bonuses, L"SCHOOL_EFFICIENCY");
        return (int32_t)ceilf((float)b->EffectBase * (1.0f + s) + b->EffectBonus);
    }
    if (university) {
        // The places per worker are rounded up before the multiplication: base 10 and bonus 0.5
        // give 11 each, so three workers teach 33, and a University without workers has no places.
        return (int32_t)ceilf((float)b->EffectBase + b->EffectBonus) * (int32_t)b->Workers.ElementNum();
    }
    return 0;
}

// Step 2.6 for one building; answers a market's weekly income (0 for any other building).
float ServeHouses(SocialImpactCity* city, CMVOrvaneProductionBuilding* b)
{
    const ImpactRows& rows = Rows();
    CMVOrvanePlayer* player = city->Player;
    // Last week's figures go before the early return below, so a building without impact entries
    // shows zeros and not old numbers.
    b->TaxIncome = 0.0f;
    b->BaseIncome = 0.0f;
    b->HousesServed = 0;
    b->AdultsServed = 0;
    const bool university = b->BuildingType == rows.University;
    const bool school = b->BuildingType == TYPE_SCHOOL;
    if (school || university) {
        b->Pupils = 0;
    }
    if (!b->Template || b->Template->SocialIssues.ElementNum() == 0) {
        return 0.0f;
    }
    std::vector<CMVOrvaneProductionBuilding*> reached;
    reached.reserve(150);
    for (uint32_t i = 0; i < player->Houses.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = player->Houses[i];
        if (house && DistanceFloat3(house->Position, b->Position) <= b->Radius) {
            reached.push_back(house);
        }
    }
    const bool well = b->BuildingType == rows.Well || b->BuildingType == rows.WellStone;
    // A market without workers still has its impact but earns nothing, and it leaves VisitFlag
    // alone so that its adults can be customers elsewhere.
    const bool market = b->BuildingType == TYPE_MARKET && b->Workers.ElementNum() > 0;
    const int32_t capacity = Capacity(city, b, university);
    const float m = 1.0f + BonusValue(city->Bonuses, L"MARKET_INCOME");
    const float e = city->Difficulty == 0 ? 1.25f : 1.0f;
    for (CMVOrvaneProductionBuilding* house : reached) {
        int32_t customers = 0;
        for (uint32_t k = 0; k < house->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* v = house->Inmates[k];
            if (!v || v->RemovalFlag) {
                continue;
            }
            if (v->Age >= AGE_ADULT) {
                // EducatedThisPass keeps overlapping schools from enrolling one villager twice in
                // a pass; places go in the order of houses and inmates until capacity is reached.
                if (university && v->Age <= AGE_STUDENT_MAX && b->Pupils < capacity && !v->EducatedThisPass) {
                    v->EducatedThisPass = 1;
                    b->Pupils++;
                    v->EducationCount++;
                }
                // A staffed market takes only adults no earlier market has had this pass. Other
                // buildings count every adult and must not change the flag.
                if (!market || !v->VisitFlag) {
                    v->VisitFlag = market ? 1 : v->VisitFlag;
                    b->AdultsServed++;
                    customers++;
                }
            } else if (v->Age >= AGE_YOUNG && school && b->Pupils < capacity && !v->EducatedThisPass) {
                v->EducatedThisPass = 1;
                b->Pupils++;
                v->EducationCount++;
            }
            ApplyImpact(b, well, v);
        }
        // The base income comes for every house with inmates, even when its adults all went to an
        // earlier market; only the tax depends on customers. With m 1.2, e 1.25, 4 customers and a
        // rate of 0.5 the tax is 3.
        if (market && house->Inmates.ElementNum() > 0) {
            b->HousesServed++;
            b->BaseIncome += b->BaseIncomePerHouse;
            b->TaxIncome += m * e * (float)customers * player->Rules.MarketTaxesPerAdultWeekly;
        }
    }
    return b->BuildingType == TYPE_MARKET ? b->TaxIncome + b->BaseIncome : 0.0f;
}

// Step 3: adults of a home whose young villager is not at school are marked.
void MarkUneducatedHomes(SocialImpactCity* city)
{
    for (uint32_t i = 0; i < city->Villagers->ElementNum(); i++) {
        const CMVOrvaneHuman* young = (*city->Villagers)[i];
        if (!young || young->RemovalFlag || young->Age < AGE_YOUNG || young->Age >= AGE_ADULT ||
            young->EducatedThisPass || !young->Home) {
            continue;
        }
        const CMVOrvaneProductionBuilding* home = young->Home;
        for (uint32_t k = 0; k < home->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* adult = home->Inmates[k];
            if (adult && !adult->RemovalFlag && adult->Age >= AGE_ADULT) {
                adult->EducationFlag = 1;
            }
        }
    }
}

} // namespace

/*
================
UpdateSocialImpact

The impact adds up: every run adds it again, also the runs without payment. Only the first
guild building of each class pays, however many the city has.
================
*/
void UpdateSocialImpact(SocialImpactCity* city, int32_t noPayment)
{
    if (!city || !city->Player || !city->Villagers) {
        return;
    }
    const ImpactRows& rows = Rows();
    CMVOrvanePlayer* player = city->Player;
    for (uint32_t i = 0; i < city->Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*city->Villagers)[i];
        if (v && !v->RemovalFlag) {
            // These marks must last through all buildings of one pass but not into the next: a
            // BestWellEffect left over would hold back this week's wells.
            v->EducatedThisPass = 0;
            v->EducationFlag = 0;
            v->VisitFlag = 0;
            v->BestWellEffect = 0.0f;
        }
    }
    const float guildRules[4] = { player->Rules.GuildIncomePerYear[0], player->Rules.GuildIncomePerYear[1],
                                  player->Rules.GuildIncomePerYear[2], player->Rules.GuildIncomePerYear[3] };
    bool guildPaid[4] = {};
    float total = 0.0f;
    for (uint32_t i = 0; i < player->ProductionBuilding.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = player->ProductionBuilding[i];
        if (!b || b->BuildingState != STATE_COMPLETE) {
            continue;
        }
        if ((b->BuildingType == rows.Watchtower || b->BuildingType == rows.Guardhouse) && b->Workers.ElementNum() == 0) {
            continue;
        }
        const int32_t guild = b->BuildingType - TYPE_GUILD_FIRST;
        // Types 57 to 60 become 0 to 3, the index of both the rule and the class record. 40 heads
        // at 90 a year bring 3600 / 51.42857, about 70 a week. The guild building then goes on to
        // ServeHouses like any other.
        if (!noPayment && guild >= 0 && guild < 4 && !guildPaid[guild]) {
            guildPaid[guild] = true;
            const int32_t heads = city->ClassNeedsAverages ? city->ClassNeedsAverages[guild].Count : 0;
            Pay(player, (float)heads * guildRules[guild] / WEEKS_PER_YEAR);
        }
        total += ServeHouses(city, b);
    }
    if (city->DaysSinceStart >= 2 * player->Rules.EducationNotUseDays) {
        MarkUneducatedHomes(city);
    }
    // With noPayment the buildings' TaxIncome and BaseIncome are still filled in; only the coin
    // stays out of the stock.
    if (!noPayment && total > 0.0f) {
        Pay(player, total);
    }
}
