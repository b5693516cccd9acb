// The tooltips of the numbers of production: the yearly upkeep and yield lines of the open
// building, field, orchard or pen window, a resource group of the top bar with last month's
// totals, and the profit of a market.
#include "TooltipLines.h"
#include "OrchardPanel.h"
#include "PenPanel.h"
#include "Morvane_CityStock.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_OrchardTemplates.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneDomesticAnimal.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"

#include <vector>

namespace Tooltip {

namespace {

// The one BuildingType that MarketProfitContent accepts; while another building is selected, that
// tooltip gets no lines.
const int32_t MARKET_KIND = 26;
const float   WEEKS_PER_YEAR = 51.428574f;     // 360 days of 7

// "%c %s %d %s" and its longer forms: glyph and name of a resource, an amount and units.
void AmountLine(Lines& L, int32_t resource, int32_t amount, const wChar* unitKey, const wChar* secondKey = nullptr)
{
    wChar name[64] = {}, unit[64] = {}, second[64] = {}, text[256] = {};
    // Column 2 of the resource table names a text key, not the name itself, so it goes through
    // Text just as the unit keys do. The amount arrives as an integer: callers that compute in
    // floats multiply first and cast last.
    Text(name, 64, QueryFieldString(RESOURCE_TABLE, resource, 2));
    Text(unit, 64, unitKey);
    const wChar icon = (wChar)ResourceGlyph(resource);
    // The second unit follows the first, as in the lines per worker and per year. The two formats
    // take different argument counts, so each branch passes its own set.
    if (secondKey) {
        Text(second, 64, secondKey);
        FormatString(text, 256, L"%c %s %d %s %s", icon, name, amount, unit, second);
    } else {
        FormatString(text, 256, L"%c %s %d %s", icon, name, amount, unit);
    }
    L.Line(text);
}

void LineStyle(Lines& L)
{
    // Must run before AmountLine, because Lines::Line hands the current style record to the box
    // together with each text.
    L.Centred();
    L.Style(WHITE, 0.0f, 4.0f);
}

// The pen's products: the line's per-animal products with the kill yield merged in (an
// amount of a resource already listed adds to its entry, a new resource is appended).
void PenProducts(const PenProductionLine* line, std::vector<FloatResourceAmount>* products)
{
    // The per-animal list goes first, and the id of YieldOutputContent counts entries in this
    // merged order. Per-animal amounts of 2 of resource 8 and 1 of resource 9, with 3 of resource
    // 8 on a kill, give two entries: resource 8 with 5, then resource 9 with 1.
    for (const CContainer<FloatResourceAmount>* list : { &line->ProductionPerAnimal, &line->ProductionOnKill }) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            const FloatResourceAmount* e = (*list)[i];
            bool merged = false;
            // The search covers everything gathered so far, so a resource repeated within one list
            // is merged too.
            for (FloatResourceAmount& p : *products) {
                if (p.ResourceId == e->ResourceId) {
                    p.Amount += e->Amount;
                    merged = true;
                }
            }
            if (!merged) {
                products->push_back(*e);
            }
        }
    }
}

} // namespace

// Kind 29: an upkeep line of the first open window (building, field, orchard, pen).
void WorkplaceOutputContent(Lines& L, int32_t id)
{
    const CMVPlayer& player = GameGlobal.Player;
    // A negative id leaves before the style is touched. Below, the id is compared unsigned with
    // the list sizes, one upper bound for each list.
    if (id < 0) {
        return;
    }
    LineStyle(L);
    // The first selected object decides. If a building is selected and the id lies past its list,
    // no line is added and the field, orchard and pen are not tried.
    if (const CMVOrvaneProductionBuilding* b = player.SelectedBuilding) {
        if ((uint32_t)id < b->UpkeepEntries.ElementNum()) {
            const UpkeepEntry* e = b->UpkeepEntries[(uint32_t)id];
            AmountLine(L, e->Resource, e->YearlyCurrent, L"perYear");
            AmountLine(L, e->Resource, e->YearlyPerWorker, L"perWorker", L"perYear");
        }
    } else if (const CMVOrvaneFarm* field = player.SelectedFarm) {
        // A negative CropSort skips the template lookup and leaves crop null, which ends in a
        // tooltip without lines. The orchard branch treats OrchardSort the same way.
        const CropTemplate* crop = field->CropSort >= 0 ? CropTemplateAt(&GameGlobal.CropTemplates, field->CropSort) : nullptr;
        if (crop && (uint32_t)id < crop->UpkeepPerTile.ElementNum()) {
            const ResourceAmount* e = crop->UpkeepPerTile[(uint32_t)id];
            // The template amount is per tile, so the area scales it: a field of 6 by 5 tiles at 2
            // a tile shows 60.
            AmountLine(L, e->ResourceId, field->SizeX * field->SizeZ * e->Amount, L"perYear");
        }
    } else if (const CMVOrvaneOrchard* orchard = player.SelectedOrchard) {
        const OrchardPlantTemplate* plant = orchard->OrchardSort >= 0 ? OrchardTemplateOf(orchard) : nullptr;
        if (plant && (uint32_t)id < plant->Upkeep.ElementNum()) {
            const ResourceAmount* e = plant->Upkeep[(uint32_t)id];
            AmountLine(L, e->ResourceId, orchard->SizeX * orchard->SizeZ * e->Amount, L"perYear");
        }
    } else if (const CMVOrvaneAnimalPen* pen = player.SelectedAnimalPen) {
        const PenProductionLine* line = PenFirstLine(pen);
        if (!line) {
            return;
        }
        // One id runs through two lists, the per-tile entries and then the per-animal ones. With 2
        // per-tile entries, id 2 is the first per-animal entry. The subtraction cannot wrap, as
        // its branch is reached only when the id is at least n.
        const uint32_t n = line->UpkeepPerTile.ElementNum();
        if ((uint32_t)id < n) {
            const FloatResourceAmount* e = line->UpkeepPerTile[(uint32_t)id];
            AmountLine(L, e->ResourceId, (int32_t)((float)pen->SizeX * e->Amount * (float)pen->SizeZ), L"perYear");
        } else if ((uint32_t)id - n < line->UpkeepPerAnimal.ElementNum()) {
            const FloatResourceAmount* e = line->UpkeepPerAnimal[(uint32_t)id - n];
            // Both lines are cut to integers separately, so they need not multiply up: 3 animals
            // at 2.5 show 7 a year but 2 per animal.
            AmountLine(L, e->ResourceId, (int32_t)((float)pen->Animals.ElementNum() * e->Amount), L"perYear");
            AmountLine(L, e->ResourceId, (int32_t)e->Amount, L"perAnimal");
        }
    }
}

// Kind 30: a yield line of the first open window.
void YieldOutputContent(Lines& L, int32_t id)
{
    const CMVPlayer& player = GameGlobal.Player;
    if (id < 0) {
        return;
    }
    LineStyle(L);
    if (const CMVOrvaneProductionBuilding* b = player.SelectedBuilding) {
        if ((uint32_t)id < b->ProductionEntries.ElementNum()) {
            const ProductionEntry* e = b->ProductionEntries[(uint32_t)id];
            // The factor is applied before the cut: 10 a year at a factor of 1.25 shows 12, and 5
            // per worker shows 6.
            AmountLine(L, e->Resource, (int32_t)((float)e->YearlyCurrent * e->YieldFactor), L"perYear");
            AmountLine(L, e->Resource, (int32_t)((float)e->YearlyPerWorker * e->YieldFactor), L"perWorker", L"perYear");
        }
    } else if (const CMVOrvaneFarm* field = player.SelectedFarm) {
        const CropTemplate* crop = field->CropSort >= 0 ? CropTemplateAt(&GameGlobal.CropTemplates, field->CropSort) : nullptr;
        if (crop && (uint32_t)id < crop->ProductionPerTile.ElementNum()) {
            const ResourceAmount* e = crop->ProductionPerTile[(uint32_t)id];
            // The farming's own estimate, as the field window shows it.
            AmountLine(L, e->ResourceId, FarmYieldEstimate(field, e->Amount, field->Fertility, FarmYieldFactor(field)), L"perYear");
        }
    } else if (const CMVOrvaneOrchard* orchard = player.SelectedOrchard) {
        const OrchardPlantTemplate* plant = orchard->OrchardSort >= 0 ? OrchardTemplateOf(orchard) : nullptr;
        if (plant && (uint32_t)id < plant->Production.ElementNum()) {
            const ResourceAmount* e = plant->Production[(uint32_t)id];
            // The window's own figure: a staffed farm centre and the yield bonus count here too.
            AmountLine(L, e->ResourceId, OrchardShownProduction(orchard, e->Amount), L"perYear");
        }
    } else if (const CMVOrvaneAnimalPen* pen = player.SelectedAnimalPen) {
        const PenProductionLine* line = PenFirstLine(pen);
        // A pen without a production line, or whose AnimalSort is no row of the animal table, gets
        // no yield lines.
        if (!line || pen->AnimalSort < 0 || pen->AnimalSort >= GetBaseRowCount(ANIMAL_TABLE)) {
            return;
        }
        std::vector<FloatResourceAmount> products;
        PenProducts(line, &products);
        // The bound is the merged list, which can be shorter than its two source lists together.
        if ((uint32_t)id >= products.size()) {
            return;
        }
        const float H = PenPestYieldFactor(pen);
        // P is the yearly yield of one animal, with Fertility as a percentage. At a pest factor of
        // 1, fertility 50 and an amount of 5, P is 2.5: three adults show 7 a year and the second
        // line shows 2. The herd figure uses PenAdultAnimals, while the upkeep above counts the
        // whole Animals list.
        const float P = H * pen->Fertility * 0.01f * products[(uint32_t)id].Amount;
        const int32_t resource = products[(uint32_t)id].ResourceId;
        AmountLine(L, resource, (int32_t)(P * (float)PenAdultAnimals(pen)), L"perYear");
        AmountLine(L, resource, (int32_t)P, L"perAnimal");
    }
}

// Kind 40: a resource group of the top bar with its stock and last month's totals.
void ResourceGroupContent(Lines& L, int32_t id)
{
    if (id < 0 || id >= GetBaseRowCount(GROUP_TABLE)) {
        return;
    }
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    const bool creative = CreativeMode();
    wChar name[64] = {}, text[256] = {};
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(LIGHT, 6.0f, 6.0f);
    Text(name, 64, QueryFieldString(GROUP_TABLE, id, 2));
    // The groups of the data tree have no glyph of their own (0): a blank stands in, so that
    // the line is not cut at its first character.
    const wChar glyph = (wChar)QueryFieldInt(GROUP_TABLE, id, 5), icon = glyph ? glyph : L' ';
    // The creative mode replaces only the stock figures with the glyph; last month's totals
    // further down stay numbers.
    if (creative) {
        FormatString(text, 256, L"%c %s  %c", icon, name, CREATIVE_GLYPH);
    } else {
        FormatString(text, 256, L"%c %s  %d", icon, name, (int32_t)stock.SumResourceInList(id));
    }
    L.Line(text);
    const wChar* groupKey = QueryFieldString(GROUP_TABLE, id, 1);
    float produced = 0.0f, used = 0.0f;
    for (int32_t r = 0; r < stock.KindCount; r++) {
        float in = 0.0f, out = 0.0f;
        // Column 3 of a resource names its group by the key in the group's column 1. A resource
        // for which GetLastMonthInOut returns false adds nothing to the totals.
        if (wcscmp(QueryFieldString(RESOURCE_TABLE, r, 3), groupKey) == 0 && stock.GetLastMonthInOut(stock.GetStock(r), &in, &out)) {
            produced += in;
            used += out;
        }
    }
    // Only these four groups list their resources. The position in this array, not the group id,
    // is what column 3 of the member table holds: group 18 takes the rows marked 1. Reordering the
    // array would therefore show the wrong members.
    static const int32_t listed[] = { 11, 18, 19, 20 };
    for (int32_t member = 0; member < 4; member++) {
        if (listed[member] != id) {
            continue;
        }
        L.Style(TITLE, 5.0f, 4.0f);
        L.Key(L"CAP_Resources");
        L.Style(LIGHT, 0.0f, 4.0f);
        for (int32_t row = 0; row < GetBaseRowCount(GROUP_MEMBER_TABLE); row++) {
            if (QueryFieldInt(GROUP_MEMBER_TABLE, row, 3) != member) {
                continue;
            }
            // Member rows name a resource by its key, which is looked up in column 1 of the
            // resource table; a row whose key is not found is skipped.
            const int32_t r = GetFieldIdByColumn(RESOURCE_TABLE, 1, QueryFieldString(GROUP_MEMBER_TABLE, row, 1));
            if (r < 0) {
                continue;
            }
            Text(name, 64, QueryFieldString(RESOURCE_TABLE, r, 2));
            if (creative) {
                FormatString(text, 256, L"%c %s  %c", (wChar)ResourceGlyph(r), name, CREATIVE_GLYPH);
            } else {
                FormatString(text, 256, L"%c %s  %d", (wChar)ResourceGlyph(r), name, Stock(r));
            }
            L.Line(text);
        }
    }
    L.Style(TITLE, 6.0f, 4.0f);
    L.Key(L"HINT_LastMonth");
    L.Style(SUBHEADER, 4.0f, 0.0f);
    Text(name, 64, L"HINT_MonthlyProduced");
    // The sums stay floats until here, so small amounts add up before the cut: two resources with
    // 0.6 each show 1, not 0.
    FormatString(text, 256, L"%s: <CFFFFEAFF>%d<C>", name, (int32_t)produced);
    L.Line(text);
    Text(name, 64, L"HINT_MonthlyUsed");
    FormatString(text, 256, L"%s: <CFFFFEAFF>%d<C>", name, (int32_t)used);
    L.Line(text);
    L.Allowance = 8.0f;
}

// Kind 42: the yearly income of the open market window.
void MarketProfitContent(Lines& L)
{
    const CMVOrvaneProductionBuilding* b = GameGlobal.Player.SelectedBuilding;
    if (!b || b->BuildingType != MARKET_KIND) {
        return;
    }
    // Unlike FixedWidth, this leaves growth on in both directions, so 320 is only the starting
    // width.
    L.B->SetSize(qeFloat2(320.0f, 10.0f));
    L.B->SetAutoGrow(true, true);
    L.Centred();
    L.Style(HEADER, 6.0f, 6.0f);
    L.Key(L"CAP_Profit");
    L.Style(SUBHEADER, 6.0f, 4.0f);
    // The weekly taxes are scaled to a year and cut before they are added, so the total always
    // matches the two lines above it. Weekly sums of 100 and 100 show 5142 twice and a total of
    // 10284, where cutting the sum would give 10285.
    const int32_t houses = (int32_t)(b->HouseTaxes * WEEKS_PER_YEAR);
    const int32_t residents = (int32_t)(b->InmateTaxes * WEEKS_PER_YEAR);
    const wChar coin = (wChar)ResourceGlyph(0);
    wChar caption[64] = {}, perYear[64] = {}, text[256] = {};
    Text(perYear, 64, L"perYear");
    Text(caption, 64, L"HINT_HousesNo");
    FormatString(text, 256, L"<CFFFFC1FF>%s:<C> (%d) %c %d %s", caption, b->HousesServed, coin, houses, perYear);
    L.Line(text);
    Text(caption, 64, L"CAP_HouseResident");
    FormatString(text, 256, L"<CFFFFC1FF>%s<C> (%d) %c %d %s", caption, b->AdultsServed, coin, residents, perYear);
    L.Line(text);
    Text(caption, 64, L"total");
    FormatString(text, 256, L"<CFFFFC1FF>%s<C> %c %d %s", caption, coin, houses + residents, perYear);
    L.Line(text);
    L.Allowance = 8.0f;
}

} // namespace Tooltip
