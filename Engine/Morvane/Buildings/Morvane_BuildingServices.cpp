// The operations on a placed building outside its tick: the work efficiency of its site,
// the bonuses neighbours grant each other, workers and inmates joining and leaving, the
// fire model and the repairs of burnt and collapsing houses, trade-deal slots and the
// accessors of its build items and inventories.
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

// Rates sites, hands out neighbour bonuses, moves workers and inmates in and out and repairs
// houses, all as free functions working on one building record. The city's lists, stock and
// calendar come through the service tables, whose lists and callbacks are mostly tested for null
// before use. Joining or leaving workers change the list first, and the building's setup and
// occupied look are then derived from it. The links RefreshNeighbourBonuses writes on both
// partners are what the removal of a building later follows to take the bonuses back.
BuildingServicesExtra BuildingServicesExtraTable;

namespace {

BuildingTickServices& S() { return BuildingTickServicesTable; }

bool Mediterranean() { return BuildingServicesExtraTable.Mediterranean && BuildingServicesExtraTable.Mediterranean(); }

// Counts a tree exactly on the radius, but none already flagged for removal. Without a tree list
// the count is 0.
int32_t TreesWithin(const qeFloat3& position, float radius)
{
    int32_t n = 0;
    for (uint32_t i = 0; CityTrees.Trees && i < CityTrees.Trees->ElementNum(); i++) {
        const CMVOrvaneTree* t = (*CityTrees.Trees)[i];
        n += t && !t->RemovalFlag && DistanceFloat3(t->Position, position) <= radius ? 1 : 0;
    }
    return n;
}

// Values up to 110 pass unchanged; above that each further ten adds only a little, and 120 is the
// ceiling. So 115 gives 111, 135 gives 114 and 200 gives 120.
float Cap(float v)
{
    if (v <= 110.0f) {
        return v;
    }
    return v > 160.0f ? 120.0f : v > 150.0f ? 118.0f : v > 140.0f ? 116.0f : v > 130.0f ? 114.0f : v > 120.0f ? 112.0f : 111.0f;
}

// Buildings of the kind share their site: each one closer than 2R to the position lowers
// it, all but the building itself (none for a site not yet placed).
float SpacingAt(int32_t type, const qeFloat3& position, float radius, float v, float weight,
                const CMVOrvaneProductionBuilding* self = nullptr)
{
    const float reach = 2.0f * radius;
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* other = (*S().Buildings)[i];
        if (!other || other == self || other->BuildingType != type) {
            continue;
        }
        const float d = DistanceFloat3(other->Position, position);
        if (d < reach) {
            // The factor runs from 1 - weight at distance 0 up to 1 at the full reach, and the
            // factors of several neighbours multiply. With weight 0.4 a neighbour at half the
            // reach leaves 0.5 * 0.4 + 0.6 = 0.8 of the value, and two such neighbours leave 0.64.
            v *= (d / reach) * weight + (1.0f - weight);
        }
    }
    return v;
}

// The noise a quiet workplace (kind 24) suffers: 3 for each loud building closer than the
// radius, all but the building itself, in the city's list order.
float NoiseAround(const qeFloat3& position, float radius, const CMVOrvaneProductionBuilding* self = nullptr)
{
    float noise = 0.0f;
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* o = (*S().Buildings)[i];
        // A null entry gets type -1, which matches none of the kinds in the list below.
        const int32_t t = o ? o->BuildingType : -1;
        const bool noisy = t == 0 || (t >= 2 && t <= 9) || t == 18 || t == 19 || t == 22 || t == 26 || t == 33 ||
                           t == 35 || t == 36 || t == 39 || t == 40 || t == 70 || t == 72 || t == 74 || t == 84;
        if (o && o != self && noisy && DistanceFloat3(o->Position, position) < radius) {
            noise += 3.0f;
        }
    }
    return noise;
}

// The game a hunter finds: 10, 15 and 5 for each wild animal of kinds 0, 1 and 2 at most the
// radius away.
float GameWithin(const qeFloat3& position, float radius)
{
    static const float GameValue[3] = { 10.0f, 15.0f, 5.0f };
    float game = 0.0f;
    for (uint32_t i = 0; WildAnimalRegistry && i < WildAnimalRegistry->ElementNum(); i++) {
        const CMVOrvaneWildAnimal* a = (*WildAnimalRegistry)[i];
        // The kind is checked before it is used as an index, so an animal outside kinds 0 to 2
        // adds nothing and cannot read past the table.
        if (a && a->AnimalKind >= 0 && a->AnimalKind < 3 && DistanceFloat3(a->Position, position) <= radius) {
            game += GameValue[a->AnimalKind];
        }
    }
    return game;
}

// Adds one bonus to the field its kind selects and lowers BonusApplyPending, so a building takes
// at most one bonus for each time the flag is raised. Kind 3 is also refused while NeighbourBonus
// is already set. A refused bonus leaves the flag up, and a later pair may still use it.
bool TakeBonus(CMVOrvaneProductionBuilding* b, int32_t kind, float value)
{
    if (!b->BonusApplyPending) {
        return false;
    }
    float* field = nullptr;
    switch (kind) {
    case 3:
        if (b->NeighbourBonus != 0.0f) {
            return false;
        }
        field = &b->NeighbourBonus;
        break;
    case 29: field = &b->NeighbourBonus29; break;
    case 30: field = &b->NeighbourBonus30; break;
    case 31: field = &b->NeighbourBonus31; break;
    case 32: field = &b->NeighbourBonus32; break;
    case 33: field = &b->NeighbourBonus33; break;
    case 34: field = &b->NeighbourBonus34; break;
    default: return false;
    }
    *field += value;
    b->BonusApplyPending = 0;
    return true;
}

// Records on the owner which partner a bonus came from and how much it was, for the removal to
// take back. Kind -1 means this side of the pair gains nothing, so no link is made.
void Link(CMVOrvaneProductionBuilding* owner, CMVOrvaneProductionBuilding* other, int32_t kind, float value)
{
    if (kind == -1) {
        return;
    }
    BuildingLink* link = owner->NeighbourLinks.AddNew();
    link->Other = other;
    link->OtherId = other->ActorId;
    link->BonusKind = kind;
    link->Value = value;
}

} // namespace

// Writes the rating of the building's present surroundings into Efficiency. Kinds without a case
// keep the value they had. The sums and factors have to match EstimateWorkEfficiency, or the
// figure for a site would differ from the one the building gets there.
void RefreshWorkEfficiency(CMVOrvaneProductionBuilding* b)
{
    const float r = b->Radius;
    const float trees = (float)TreesWithin(b->Position, r);
    switch (b->BuildingType) {
    case 24: {
        // With 10 trees and two loud buildings this gives 75 + 5 - 6 = 74, which Cap leaves alone;
        // 100 trees in silence give 125, which becomes 112.
        const float v = 75.0f + 0.5f * trees - NoiseAround(b->Position, r, b);
        b->Efficiency = Cap(v);
        break;
    }
    case 16: {
        // With 40 trees and one animal of kind 1 the sum is 50 + 10 + 15 = 75, or 97.5 with the
        // Mediterranean factor. Another building of the kind at half the reach brings that down to
        // 78.
        float v = 50.0f + 0.25f * trees + GameWithin(b->Position, r);
        if (Mediterranean()) {
            v *= 1.3f;
        }
        b->Efficiency = SpacingAt(16, b->Position, r, v, 0.4f, b);
        break;
    }
    case 13: {
        // This call does more than count: it also rebuilds the building's list of what can be
        // gathered, which is why the estimate for an unplaced site uses ForestPlantsWithin
        // instead.
        const float plants = (float)GetForestPlantNoInRadiusAndRefreshList(b, b->Position, r);
        float v = 30.0f + 0.396f * trees + 0.44f * plants;
        if (Mediterranean()) {
            v *= 1.3f;
        }
        // The cap applies before the spacing, so close neighbours still lower a rating that has
        // reached its ceiling.
        b->Efficiency = SpacingAt(13, b->Position, r, Cap(v), 0.3f, b);
        break;
    }
    case 14:
        b->Efficiency = SpacingAt(14, b->Position, r, 60.0f + 0.35f * trees, 0.3f, b);
        break;
    case 17:
        b->Efficiency = 40.0f + 0.52f * trees;
        break;
    case 15:
        if (Mediterranean()) {
            b->Efficiency = 120.0f;
        }
        break;
    case 18:
    case 19:
    case 70:
    case 72:
        // Quarries and mines: the grade of the second ground level under their footprint.
        if (b->Assembly) {
            b->Efficiency = FootprintGroundEfficiency(b->Position, b->FootprintX, b->FootprintZ, b->Efficiency);
        }
        break;
    default:
        break;
    }
}

namespace {

// Unlike the count for a placed building, this one needs no building and leaves every list as it
// is.
int32_t ForestPlantsWithin(const qeFloat3& position, float radius)
{
    int32_t n = 0;
    for (uint32_t i = 0; CityForestPlants.Plants && i < CityForestPlants.Plants->ElementNum(); i++) {
        const CMVOrvaneForestPlant* plant = (*CityForestPlants.Plants)[i];
        n += plant && DistanceFloat3(plant->Position, position) <= radius ? 1 : 0;
    }
    return n;
}

} // namespace

// The rating a building of this kind would have at the position, worked out without a building
// record. No building is left out of the noise and spacing, since the site has none of its own
// yet. Kinds without a rule return 100.
float EstimateWorkEfficiency(int32_t type, const qeFloat3& position, float radius)
{
    const float trees = (float)TreesWithin(position, radius);
    switch (type) {
    case 24: {
        const float v = 75.0f + 0.5f * trees - NoiseAround(position, radius);
        return Cap(v);
    }
    case 16: {
        float v = 50.0f + 0.25f * trees + GameWithin(position, radius);
        if (Mediterranean()) {
            v *= 1.3f;
        }
        return SpacingAt(type, position, radius, v, 0.4f);
    }
    case 13: {
        // Every plant counts here, gathered or not, and no gathering list is touched.
        float v = 30.0f + 0.396f * trees + 0.44f * (float)ForestPlantsWithin(position, radius);
        if (Mediterranean()) {
            v *= 1.3f;
        }
        return SpacingAt(type, position, radius, Cap(v), 0.3f);
    }
    case 14:
        return SpacingAt(type, position, radius, 60.0f + 0.35f * trees, 0.3f);
    case 17:
        return 40.0f + 0.52f * trees;
    case 15:
        return Mediterranean() ? 120.0f : 100.0f;
    case 18:
    case 19:
    case 70:
    case 72: {
        // The ground under the marker of the building the player is placing, turned with it.
        qeFloat3 at;
        int32_t placed = -1, quarters = 0;
        // The marker call has to come before the test of placed, because it is what fills in the
        // position, the kind and the quarter turns.
        if (!BuildingServicesExtraTable.PlacingMarker || !BuildingServicesExtraTable.PlacingMarker(&at, &placed, &quarters) ||
            placed < 0) {
            return 100.0f;
        }
        // An odd number of quarter turns swaps width and depth, so a kind of 4 by 2 tiles covers 2
        // by 4.
        const bool turned = quarters == 1 || quarters == 3;
        const int32_t w = QueryFieldInt(BUILDING_KIND_TABLE, placed, turned ? 6 : 5);
        const int32_t d = QueryFieldInt(BUILDING_KIND_TABLE, placed, turned ? 5 : 6);
        return FootprintGroundEfficiency(at, w, d, 100.0f);
    }
    default:
        return 100.0f;
    }
}

namespace {

// Keeps the kinds in the order they were first seen. The list is searched from the start each
// time.
void AppendKindOnce(CGrowableArray<int32_t>& list, int32_t kind)
{
    for (int32_t i = 0; i < list.Size; i++) {
        if (list.Data[i] == kind) {
            return;
        }
    }
    list.SetSize(list.Size + 1);
    list.Data[list.Size - 1] = kind;
}

} // namespace

// Returns the number of gatherable plants within the radius and rebuilds the building's
// ExportResourceSortList on the way: the season's fruit and nuts first, then the kinds the plants
// bear. Only plants count towards the result; the seasonal entries do not.
int32_t GetForestPlantNoInRadiusAndRefreshList(CMVOrvaneProductionBuilding* b, const qeFloat3& position, float radius)
{
    CGrowableArray<int32_t>& list = b->ExportResourceSortList;
    list.Clear();
    static const int32_t apple = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, L"Apple");
    static const int32_t chestnut = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, L"Chestnut");
    static const int32_t hazelnut = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, L"Hazelnut");
    static const int32_t walnut = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, L"Walnut");
    // The fruit and nuts of the season, whether or not a plant bears them.
    const int32_t month = S().Calendar ? S().Calendar->Month : 0;
    // Month 9 lists both apples and chestnuts, month 11 both nuts. A kind out of season becomes -1
    // and is skipped below; without a calendar the month is 0 and nothing is in season.
    const int32_t seasonal[4] = { month == 8 || month == 9 ? apple : -1, month == 9 || month == 10 ? chestnut : -1,
                                  month == 11 ? walnut : -1, month == 11 ? hazelnut : -1 };
    for (const int32_t kind : seasonal) {
        if (kind >= 0) {
            AppendKindOnce(list, kind);
        }
    }
    // Without a stock this is 0, so every resource kind then falls outside the range tested below
    // and is logged.
    const int32_t kinds = S().Stock ? S().Stock->KindCount : 0;
    int32_t n = 0;
    for (uint32_t i = 0; CityForestPlants.Plants && i < CityForestPlants.Plants->ElementNum(); i++) {
        const CMVOrvaneForestPlant* plant = (*CityForestPlants.Plants)[i];
        if (!plant || plant->NotGatherable || DistanceFloat3(plant->Position, position) > radius) {
            continue;
        }
        n++;
        if (plant->ResourceSort < 1 || plant->ResourceSort >= kinds) {
            LogMessage(L"Error! GetForestPlantNoInRadiusAndRefreshList: %d", plant->ResourceSort);
        }
        AppendKindOnce(list, plant->ResourceSort);
    }
    return n;
}

// The average grade of the tiles under the footprint, rounded up. Four tiles graded 33, 66, 100
// and none give 199 / 4 = 49.75, so 50. A tile without a grade adds nothing but still counts as a
// tile.
float FootprintGroundEfficiency(const qeFloat3& position, int32_t width, int32_t depth, float fallback)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    const int32_t xa = (int32_t)(position.x + (float)width * 0.5f), xb = (int32_t)(position.x - (float)width * 0.5f);
    const int32_t za = (int32_t)(position.z + (float)depth * 0.5f), zb = (int32_t)(position.z - (float)depth * 0.5f);
    float sum = 0.0f;
    int32_t tiles = 0;
    // Starting one past the lower edge gives as many columns as the width: at x = 10 with width 3
    // the edges are cut to 8 and 11, and the loop visits 9, 10 and 11.
    for (int32_t i = std::min(xa, xb) + 1; i <= std::max(xa, xb); i++) {
        for (int32_t j = std::min(za, zb) + 1; j <= std::max(za, zb); j++) {
            const int32_t flags = terrain ? terrain->GetTileFlagsAtGridPoint(i, j) : 0;
            // When a tile carries several of these flags, the lowest grade wins, because it is
            // tested first.
            if (flags & 0x800) {
                sum += 33.0f;
            } else if (flags & 0x1000) {
                sum += 66.0f;
            } else if (flags & 0x2000) {
                sum += 100.0f;
            }
            tiles++;
        }
    }
    return tiles > 0 ? ceilf(sum / (float)tiles) : fallback;   // a footprint of no tile keeps its value
}

// The records whose partners are orchards or farm fields: a building of kind A helps the
// orchards around it (12); a building of kind B without a bonus takes one from the first
// farm field (13) or orchard (15) in range.
static void AreaPairBonuses(CMVOrvaneProductionBuilding* b0, const BuildingPairBonus* p, uint32_t record)
{
    CContainer<CMVOrvaneOrchard>* orchards = OrchardServicesTable.Orchards;
    if (record == 12 && b0->BuildingType == p->BuildingA) {
        for (uint32_t i = 0; orchards && i < orchards->ElementNum(); i++) {
            CMVOrvaneOrchard* o = (*orchards)[i];
            // An orchard that already has a bonus is left out, so it gains from one building only,
            // and it gets a link only together with the bonus.
            if (o->YieldBonus == 0.0f && DistanceFloat3(o->Position, b0->Position) <= p->Range) {
                o->YieldBonus += p->BonusValueB;
                FieldEffectLink* link = o->EffectLinks.AddNew();
                link->Other = b0;
                link->EffectKind = p->BonusB;
                link->Value = p->BonusValueB;
            }
        }
    }
    if ((record != 13 && record != 15) || b0->BuildingType != p->BuildingB || b0->NeighbourBonus != 0.0f) {
        return;
    }
    // The test for a bonus is repeated for every field, so the first one in range gives its value
    // and the rest are refused, even though the loops below run to the end.
    auto take = [&](QEActor* field, CContainer<BuildingLink>* links) {
        if (b0->NeighbourBonus == 0.0f && DistanceFloat3(field->Position, b0->Position) <= p->Range) {
            b0->NeighbourBonus += p->BonusValueB;
            BuildingLink* link = links->AddNew();
            link->Other = field;
            link->BonusKind = p->BonusB;
            link->Value = p->BonusValueB;
        }
    };
    if (record == 13) {
        for (uint32_t i = 0; FarmServicesTable.Farms && i < FarmServicesTable.Farms->ElementNum(); i++) {
            take((*FarmServicesTable.Farms)[i], &b0->FarmLinks);
        }
    } else {
        for (uint32_t i = 0; orchards && i < orchards->ElementNum(); i++) {
            take((*orchards)[i], &b0->OrchardLinks);
        }
    }
}

// Pairs the building with every completed partner in range, for each pair whose research is done.
// Nothing here looks for links that already exist, so each call appends new ones. The pending
// flags are raised on all buildings before the pairs and lowered again after them, which closes
// TakeBonus outside this function.
void RefreshNeighbourBonuses(CMVOrvaneProductionBuilding* b0)
{
    CContainer<CMVOrvaneProductionBuilding>* list = S().Buildings;
    if (!list || !BuildingTemplateList) {
        return;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        (*list)[i]->BonusApplyPending = 1;
    }
    const CContainer<BuildingPairBonus>& pairs = BuildingTemplateList->PairBonuses;
    for (uint32_t k = 0; k < pairs.ElementNum(); k++) {
        const BuildingPairBonus* p = pairs[k];
        // Without the research callback no pair counts as researched, so no bonus is given at all.
        if (!BuildingServicesExtraTable.Researched || !BuildingServicesExtraTable.Researched(p->Name)) {
            continue;
        }
        // When both kinds of a pair are the same, the building is taken as side A only, so each
        // partner is linked once and not twice.
        const bool isA = b0->BuildingType == p->BuildingA;
        const bool isB = !isA && b0->BuildingType == p->BuildingB;
        if (isA || isB) {
            const int32_t otherType = isA ? p->BuildingB : p->BuildingA;
            const int32_t ownKind = isA ? p->BonusA : p->BonusB;
            const float ownValue = isA ? p->BonusValueA : p->BonusValueB;
            const int32_t otherKind = isA ? p->BonusB : p->BonusA;
            const float otherValue = isA ? p->BonusValueB : p->BonusValueA;
            for (uint32_t i = 0; i < list->ElementNum(); i++) {
                CMVOrvaneProductionBuilding* other = (*list)[i];
                // The partner has to be complete; the state of the building passed in is not
                // tested.
                if (other == b0 || other->BuildingState != BUILDING_STATE_COMPLETE || other->BuildingType != otherType ||
                    DistanceFloat3(other->Position, b0->Position) > p->Range) {
                    continue;
                }
                // Both sides get a link, each naming the other, so whichever building goes first
                // can be found in its partner's list and its value taken back.
                Link(b0, other, ownKind, ownValue);
                Link(other, b0, otherKind, otherValue);
                TakeBonus(b0, ownKind, ownValue);
                TakeBonus(other, otherKind, otherValue);
            }
        }
        // The position in the pair list is what AreaPairBonuses tells its records apart by, so the
        // order of that list has to stay as it is.
        AreaPairBonuses(b0, p, k);
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        (*list)[i]->BonusApplyPending = 0;
    }
}

// The worker has to be on the list before the two calls at the end, as the occupied look of most
// kinds depends on the number of workers. The villager's profession is left as it is.
void AddBuildingWorker(CMVOrvaneProductionBuilding* b, CMVOrvaneHuman* v)
{
    v->WorkBuilding = b;
    v->WorkBuildingId = b->ActorId;
    b->Workers.Add(v);
    SetupBuildingFromTemplate(b);
    UpdateOccupiedState(b);
}

// Lets one worker go, the given one or, for null, the one that can best be spared. The result
// tells only whether the villager also gave up its profession: false can mean that nobody left, or
// that the worker left and kept the trade.
bool RemoveBuildingWorker(CMVOrvaneProductionBuilding* b, CMVOrvaneHuman* v, bool freeProfession)
{
    if (b->Workers.ElementNum() == 0) {
        SetupBuildingFromTemplate(b);
        return false;
    }
    if (!v) {
        // Picks in four rounds: idle workers of another trade, those of another trade inside the
        // building, then idle ones of any trade, then anyone inside. A worker outside on an errand
        // fits no round, so a building whose workers are all out yields nobody.
        const auto pick = [&](bool inside, bool otherTrade) -> CMVOrvaneHuman* {
            for (uint32_t i = 0; i < b->Workers.ElementNum(); i++) {
                CMVOrvaneHuman* w = b->Workers[i];
                const bool tradeDiffers = w->Profession != b->WorkerProfession;
                const bool isInside = w->InsideBuilding != 0;
                const bool idle = !isInside && !w->OnErrand;
                if ((inside ? isInside : idle) && (!otherTrade || tradeDiffers)) {
                    return w;
                }
            }
            return nullptr;
        };
        v = pick(false, true);
        v = v ? v : pick(true, true);
        v = v ? v : pick(false, false);
        v = v ? v : pick(true, false);
        if (!v) {
            SetupBuildingFromTemplate(b);
            return false;
        }
    }
    for (uint32_t i = 0; i < b->Workers.ElementNum(); i++) {
        if (b->Workers[i] == v) {
            b->Workers.DeletePointerOrder(i);
            break;
        }
    }
    // A villager already flagged for removal keeps its state; it only leaves the building's list.
    if (!v->RemovalFlag) {
        v->WorkBuilding = nullptr;
        v->WorkBuildingId = -1;
        v->SetIdle(15);
    }
    BuildingServices& city = BuildingServicesTable;
    // Runs before the headcount and the places are read, so the surplus test below works with the
    // state it leaves behind.
    if (city.DistributeWorkers) {
        city.DistributeWorkers();
    }
    // An adult leaves its profession when asked to, or when its profession counts more
    // villagers than it has places.
    bool freed = false;
    int32_t* headcount = city.ProfessionHeadcount && v->Profession >= 0 ? city.ProfessionHeadcount(v->Profession) : nullptr;
    // With 5 villagers in a profession of 4 places there is a surplus: the one leaving brings the
    // headcount down to 4 and goes to profession 0. With 4 in 4 places it keeps its trade unless
    // freeProfession is set.
    const bool surplus = headcount && city.ProfessionJobPlaces && *headcount > city.ProfessionJobPlaces(v->Profession);
    if (v->Age >= 144 && v->Profession >= 0 && (freeProfession || surplus)) {
        if (headcount) {
            (*headcount)--;
        }
        v->Profession = 0;
        if (city.ProfessionsChanged) {
            city.ProfessionsChanged();
        }
        freed = true;
    }
    UpdateOccupiedState(b);
    SetupBuildingFromTemplate(b);
    return freed;
}

// A building flagged for removal is left as it looks.
void SetOccupiedLook(CMVOrvaneProductionBuilding* b, bool show)
{
    if (b->RemovalFlag) {
        return;
    }
    for (uint32_t i = 0; i < b->OccupiedAssemblies.ElementNum(); i++) {
        b->OccupiedAssemblies[i]->ShowAssembly(show, 2);
    }
}

// Sorts the kinds into three groups: those always shown as occupied, those shown while they have
// inmates, and all others, shown while they have workers. To be called after the lists have
// changed.
void UpdateOccupiedState(CMVOrvaneProductionBuilding* b)
{
    const int32_t t = b->BuildingType;
    bool show;
    if (t == 0 || (t >= 5 && t <= 9) || t == 11 || t == 12 || t == 25 || t == 71 || t == 85) {
        show = true;
    } else if ((t >= 1 && t <= 4) || t == 84) {
        show = b->Inmates.ElementNum() > 0;
    } else {
        show = b->Workers.ElementNum() > 0;
    }
    SetOccupiedLook(b, show);
}

// The limit is only reported and not enforced: an inmate above MaxInmates is still added. Only the
// house's list changes; the villager's Home is not set here.
void AddHouseInmate(CMVOrvaneProductionBuilding* house, CMVOrvaneHuman* v, int32_t code)
{
    house->Inmates.Add(v);
    if ((int32_t)house->Inmates.ElementNum() > house->MaxInmates) {
        LogMessage(L"House inmate:%d Max:%d HousingSI:%0.1f E:%d", (int)house->Inmates.ElementNum(), house->MaxInmates,
                   (double)v->SatisfactionIndex[9], code);
    }
}

// Averages the satisfaction and happiness of the inmates aged 144 or more who are not flagged for
// removal. With none of them, every figure stays at 0, which also avoids a division by zero.
void UpdateInmateSentiments(CMVOrvaneProductionBuilding* house)
{
    for (int32_t& s : house->InmateSentiments) {
        s = 0;
    }
    house->InmateHappiness = 0;
    int32_t n = 0, happiness = 0;
    for (uint32_t i = 0; i < house->Inmates.ElementNum(); i++) {
        const CMVOrvaneHuman* v = house->Inmates[i];
        if (!v || v->RemovalFlag || v->Age < 144) {
            continue;
        }
        n++;
        for (int s = 0; s < 10 && s < HUMAN_SATISFACTION_COUNT; s++) {
            if (v->SatisfactionIndex[s] > 0.0f) {
                // Fractions are cut per inmate and again in the division: 60.9 and 41.2 add up to
                // 60 + 41 = 101 and average to 50.
                house->InmateSentiments[s] += (int32_t)v->SatisfactionIndex[s];
            }
        }
        if (v->HAPPINESS >= 1) {
            happiness += v->HAPPINESS;
        }
    }
    if (n > 0) {
        for (int32_t& s : house->InmateSentiments) {
            s /= n;
        }
        house->InmateHappiness = happiness / n;
    }
}

// Gives a building its fire model from the last stage of the template's first building stage,
// unless it already has one. A missing template, stage or model simply means no fire is shown. The
// building owns the copy, and its release frees it.
void CreateFireAssembly(CMVOrvaneProductionBuilding* b)
{
    if (b->FireAssembly || !b->Template || b->Template->BuildingStages.ElementNum() == 0) {
        return;
    }
    const TemplateBuildingStage* first = b->Template->BuildingStages[0];
    if (first->Stages.ElementNum() == 0) {
        return;
    }
    const TemplateBuildStage* last = first->Stages[first->Stages.ElementNum() - 1];
    const uint32_t count = last->FireModels.ElementNum();
    if (count == 0) {
        return;
    }
    // A variant without a fire model of its own falls back to the first one.
    const uint32_t v = b->Variant >= 0 && (uint32_t)b->Variant < count ? (uint32_t)b->Variant : 0;
    b->FireAssembly = new QE_Assembly;
    QE_Assembly::CopyAssembly(b->FireAssembly, last->FireModels[v]);
    b->FireAssembly->SetPosition(b->Position);
    // Stays the identity when the building has no model to take its turn from.
    qeMatrix rotation(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    if (b->Assembly) {
        rotation = b->Assembly->RotationMatrix;
    }
    qeMatrix normal;
    // Brings the axes back to unit length and right angles, so that only the rotation is handed
    // over and no scale of the building's model.
    OrthonormalizeMatrix(normal, rotation);
    b->FireAssembly->SetRotationMatrix(normal);
    b->FireAssembly->ShowAssembly(true, 2);
}

void HideFireAssembly(CMVOrvaneProductionBuilding* b)
{
    if (b->FireAssembly) {
        b->FireAssembly->ShowAssembly(false, 2);
    }
}

void RestartHouseAgeing(CMVOrvaneProductionBuilding* house)
{
    if (!house->Ageing) {
        return;
    }
    // The lifetime is shared by all houses and grows with every restart, not only for this house.
    // Only whole months are used: from 100.0 the first three restarts give 100 and the fourth
    // gives 101.
    HouseLifetimeMonths += 0.25f;
    house->Collapsing = 0;
    house->CollapseLength = -1;
    house->AgeMonths = -1;
    house->CollapseAfterMonths = (int32_t)floorf(HouseLifetimeMonths);
}

// Charges the full flat building cost for the repair without checking that the stock holds it;
// CanAffordBuildCost is the matching test to make first. The ruin model is only hidden and stays
// with the building until its release.
void RebuildBurntBuilding(CMVOrvaneProductionBuilding* b)
{
    b->Burnt = 0;
    b->BurntMonths = -1;
    for (uint32_t i = 0; b->Template && S().Stock && i < b->Template->BuildCostFlatFee.ElementNum(); i++) {
        const ResourceAmount* cost = b->Template->BuildCostFlatFee[i];
        S().Stock->DecResource(cost->ResourceId, (float)cost->Amount);
    }
    if (b->RuinAssembly) {
        b->RuinAssembly->ShowAssembly(false, 2);
    }
    if (b->Assembly) {
        b->Assembly->ShowAssembly(true, 2);
    }
    RestartHouseAgeing(b);
}

// Half the coin part of the building cost, cut to a whole number, so 25 gives 12. Resource 0 is
// the coin entry; if several are listed the last one counts, and with none the cost is 0.
int32_t GetRenovationCost(const CMVOrvaneProductionBuilding* b)
{
    int32_t amount = 0;
    for (uint32_t i = 0; b->Template && i < b->Template->BuildCostFlatFee.ElementNum(); i++) {
        if (b->Template->BuildCostFlatFee[i]->ResourceId == 0) {
            amount = b->Template->BuildCostFlatFee[i]->Amount;
        }
    }
    return (int32_t)((float)amount * 0.5f);
}

// Unlike RestartHouseAgeing this leaves the shared lifetime and CollapseAfterMonths alone and
// resets only the house's own age and collapse. The price is taken only when there is a player
// record.
void RenovateHouse(CMVOrvaneProductionBuilding* house)
{
    if (S().Player) {
        DecCoinNo(S().Player, GetRenovationCost(house));
    }
    house->Collapsing = 0;
    house->CollapseLength = -1;
    house->AgeMonths = -1;
    if (house->Template && house->Template->OnCreate.Script) {
        // The template's script serves every building of the kind, so a copy made for this house
        // is run and then released.
        CScriptPointer copy;
        copy.CloneScriptFromScriptAct(&house->Template->OnCreate, house);
        if (copy.Script) {
            copy.RunScript();
            copy.ReleaseScriptAct();
        }
    }
}

// A building without a template costs nothing and passes. Without a stock every quantity is 0, so
// any cost above 0 fails.
bool CanAffordBuildCost(const CMVOrvaneProductionBuilding* b)
{
    for (uint32_t i = 0; b->Template && i < b->Template->BuildCostFlatFee.ElementNum(); i++) {
        const ResourceAmount* cost = b->Template->BuildCostFlatFee[i];
        if ((float)cost->Amount > (S().Stock ? S().Stock->GetResourceQuantity(cost->ResourceId) : 0.0f)) {
            return false;
        }
    }
    return true;
}

void SetTradeDealSlotCount(TradeDeal* deal, int32_t n)
{
    while ((int32_t)deal->DealSlots.ElementNum() < n) {
        deal->DealSlots.AddNew();
    }
    // A negative count is treated as 0 and empties the list. Slots go from the end, so shrinking
    // from 3 to 1 keeps the first deal as it was.
    const int32_t keep = n > 0 ? n : 0;
    while ((int32_t)deal->DealSlots.ElementNum() > keep) {
        deal->DealSlots.DeleteElementOrder(deal->DealSlots.ElementNum() - 1);
    }
}

namespace {
// Only the first item of a resource counts for the three functions below, so a delivery is always
// booked on the same entry it is later read from.
BuildingItem* FirstItem(const CMVOrvaneProductionBuilding* b, int32_t resource)
{
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        if (b->BuildingItems[i]->ResourceKind == resource) {
            return b->BuildingItems[i];
        }
    }
    return nullptr;
}
} // namespace

// An amount for a resource the building has no item for is dropped without notice.
void AddDeliveredAmount(CMVOrvaneProductionBuilding* b, int32_t resource, int32_t amount)
{
    if (BuildingItem* item = FirstItem(b, resource)) {
        item->Delivered += amount;
    }
}

int32_t GetDeliveredAmount(const CMVOrvaneProductionBuilding* b, int32_t resource)
{
    const BuildingItem* item = FirstItem(b, resource);
    return item ? item->Delivered : 0;
}

int32_t GetRequiredAmount(const CMVOrvaneProductionBuilding* b, int32_t resource)
{
    const BuildingItem* item = FirstItem(b, resource);
    return item ? item->Required : 0;
}

void AddToBuildingInventory(CMVOrvaneProductionBuilding* b, int32_t resource, int32_t amount)
{
    AddItemToInventory(&b->Inventory, resource, (float)amount);
}

// Returns a copy, so changing it does not change the building; an index past the end gives an
// empty entry.
InventoryItem GetExportInventoryEntry(const CMVOrvaneProductionBuilding* b, uint32_t index)
{
    return index < b->ExportInventory.ElementNum() ? *b->ExportInventory[index] : InventoryItem{};
}

// Compares ids and not addresses; two null pointers do not count as the same.
bool IsSameActor(const CMVOrvaneProductionBuilding* a, const CMVOrvaneProductionBuilding* b)
{
    return a && b && a->ActorId == b->ActorId;
}

// Rebuilds the curves from the house to its inmates' workplaces, first deleting the old ones.
// Inmates without work, or on their way out of the city, draw none.
void BuildCommuteLines(CMVOrvaneProductionBuilding* house)
{
    house->CommuteLines.DeleteAllPointers();
    std::vector<qeFloat3> served;
    for (uint32_t i = 0; i < house->Inmates.ElementNum(); i++) {
        const CMVOrvaneHuman* v = house->Inmates[i];
        if (!v || v->RemovalFlag || v->LeavesPopulation || !v->WorkBuilding) {
            continue;
        }
        const qeFloat3 work = v->WorkBuilding->Position;
        bool nearOne = false;
        for (const qeFloat3& seen : served) {
            nearOne = nearOne || IsNearPosition(seen, work);
        }
        if (nearOne) {
            continue;                          // one line shows the way to neighbouring workplaces
        }
        served.push_back(work);
        const qeFloat3 along = work - house->Position;
        const float d = sqrtf(along.x * along.x + along.y * along.y + along.z * along.z);
        // A workplace at the very position of the house has no direction, and the zero vector
        // avoids dividing by a length of 0.
        const qeFloat3 u = d > 0.0f ? along * (1.0f / d) : qeFloat3(0.0f, 0.0f, 0.0f);
        qeFloat3 control = house->Position + u * (d * 0.5f);
        // The middle point's height is replaced and not raised: half the distance, but at least
        // 20. A workplace 30 away bends the curve towards height 20, one 100 away towards 50.
        control.y = std::max(d * 0.5f, 20.0f);
        house->CommuteLines.Add(CreateCurveTrail(house->Position, control, work, 0.05f));
    }
}
