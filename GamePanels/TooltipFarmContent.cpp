// The tooltips of a single building, field, orchard or pen: a construction site's progress,
// a farm's status, the pen's animals and their prices, a workplace without worker, missing
// upkeep, pests and the cost of their extermination.
#include "TooltipLines.h"
#include "BuildingCatalogue.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_TextTokens.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"

#include <cmath>

namespace Tooltip {

namespace {

// The row is looked up by column text on the first call only and kept in a function static, so
// later calls cost no table search. Code that must tell coins from delivered goods compares
// resource ids with this value.
int32_t CoinRow()
{
    static const int32_t row = GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Coin");
    return row;
}

// One entry of a construction list: coins as the amount needed, other resources as
// delivered/needed, in the shortage format while less has come than is needed.
void ConstructionEntry(Lines& L, int32_t resource, int32_t needed, int32_t delivered, const wChar* shortFormat)
{
    wChar name[64] = {}, text[256] = {};
    Text(name, 64, QueryFieldString(RESOURCE_TABLE, resource, 2));
    const wChar icon = (wChar)ResourceGlyph(resource);
    // Coins have no delivered share in the line: a need of 50 prints just 50 after the name,
    // whatever the delivered argument holds.
    if (resource == CoinRow()) {
        FormatString(text, 256, L"%c%s %d", icon, name, needed);
    } else {
        // The caller's shortFormat receives the same four arguments as the plain format, so it
        // must take a character, a string and two integers in that order. With 3 of 10 delivered
        // it is used and prints 3/10; at 10 of 10 the plain format takes over.
        FormatString(text, 256, delivered < needed ? shortFormat : L"%c%s %d/%d", icon, name, delivered, needed);
    }
    L.Line(text);
}

// Keeps the container's order and leaves the choice of colour to ConstructionEntry, so a caller
// that passes the plain format as shortFormat gets uncoloured shortages.
void FieldCostLines(Lines& L, const CContainer<FieldBuildCost>& costs, const wChar* shortFormat)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        const FieldBuildCost* e = costs[i];
        ConstructionEntry(L, e->ResourceKind, e->Needed, e->Delivered, shortFormat);
    }
}

// Step 3 of the farm status: the materials still needed, every line in the shortage colour.
void FarmCostLines(Lines& L, const CContainer<FieldBuildCost>& costs)
{
    wChar name[64] = {}, text[256] = {};
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        const FieldBuildCost* e = costs[i];
        Text(name, 64, QueryFieldString(RESOURCE_TABLE, e->ResourceKind, 2));
        const wChar icon = (wChar)ResourceGlyph(e->ResourceKind);
        // No comparison of delivered with needed is made here, unlike ConstructionEntry: an entry
        // at 10/10 is still printed in the shortage colour.
        if (e->ResourceKind == CoinRow()) {
            FormatString(text, 256, L"%c<CFF3333FF>%s %d<C>", icon, name, e->Needed);
        } else {
            FormatString(text, 256, L"%c<CFF3333FF>%s %d/%d<C>", icon, name, e->Delivered, e->Needed);
        }
        L.Line(text);
    }
}

// A line whose "[HINT_STRCOL]" names the Farmer profession in the red of selector 2.
void NoFarmerLine(Lines& L, const wChar* key)
{
    L.Colour(WARNING);
    // The profession name and the colour selector go into shared engine fields, so both must be
    // set before ExpandTextTokens runs on the text. Another tooltip line that uses the same token
    // overwrites them.
    Text(QEngine->HintColouredString, 128, QueryFieldString(PROFESSION_TABLE, FarmerProfessionRow(), 2));
    QEngine->HintColourKind = 2;
    wChar text[512] = {};
    Text(text, 512, key);
    ExpandTextTokens(text, 512);
    L.Line(text);
}

// Writes the title, an optional paused or priority line, the resource list and at last what the
// site is waiting for. The building is only read.
void BuildingSiteContent(Lines& L, const CMVOrvaneProductionBuilding* b)
{
    // Any other actor type leaves before the first call on L, so the box gets no lines from here.
    if (b->GetActorType() != KIND_PRODUCTION_BUILDING) {
        return;
    }
    L.Centred();
    L.Style(TITLE, 0.0f, 4.0f);
    L.Key(QueryFieldString(KIND_TABLE, b->BuildingType, 2));
    // Paused is tested first, so a site that is both paused and prioritised shows only the paused
    // line.
    if (b->Paused) {
        L.Colour(STRONG_WARNING);
        L.Key(L"CAP_BuildPaused");
    } else if (b->Priority) {
        L.Colour(GOOD);
        L.Key(L"CAP_BuildrPriority");
    }
    L.Style(BODY, 0.0f, 0.0f);
    L.Key(L"CAP_ResourcesNeeded");
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        const BuildingItem* e = b->BuildingItems[i];
        ConstructionEntry(L, e->ResourceKind, e->Required, e->Delivered, L"%c<CFF1919FF>%s %d/%d<C>");
    }
    L.Colour(BODY);
    // The states form ranges: up to 2 is land clearing, 3 to 5 waits for resources, 6 waits for a
    // builder. From 7 on no status line is added, and the box ends with the resource list.
    if (b->BuildingState <= 2) {
        L.Key(L"CAP_CleaningLand");
    } else if (b->BuildingState <= 5) {
        L.Key(L"CAP_WaitForResources");
    } else if (b->BuildingState == 6) {
        L.Key(L"CAP_WaitForBuilder");
    }
}

} // namespace

// Kind 5: the notification's construction site, else the catalogue's building; without a
// building the notification's field, orchard or pen under construction.
void ConstructionSiteContent(Lines& L)
{
    // The notification's building wins over the hovered one, and fields, orchards and pens are
    // looked at only when both are null.
    const CMVOrvaneProductionBuilding* b = NoticeBuilding() ? NoticeBuilding() : BuildingCatalogue.HoveredBuilding;
    if (b) {
        BuildingSiteContent(L, b);
        return;
    }
    const CMVOrvaneFarm* field = NoticeField();
    // Each lookup runs only if the ones before it found nothing, so at most one of the three
    // pointers is set. The conditional chains below rely on this, and after the null check they
    // may take pen as the last choice without testing it.
    const CMVOrvaneOrchard* orchard = field ? nullptr : NoticeOrchard();
    const CMVOrvaneAnimalPen* pen = field || orchard ? nullptr : NoticePen();
    if (!field && !orchard && !pen) {
        return;
    }
    L.Centred();
    L.Style(TITLE, 0.0f, 0.0f);
    L.Key(field ? L"HINT_CropField" : orchard ? L"HINT_Orchard" : L"HINT_FarmPen");
    L.Colour(BODY);
    L.Key(L"CAP_ResourcesNeeded");
    // The plain format is passed as the shortage format, so missing materials are not coloured in
    // this box.
    FieldCostLines(L, field ? field->BuildCosts : orchard ? orchard->BuildCosts : pen->BuildCosts, L"%c%s %d/%d");
    // The limit differs by object: a field counts as being cleared below stage 3, an orchard or a
    // pen below stage 6. A field at stage 4 therefore gets no clearing line, while an orchard at
    // stage 4 does.
    const bool clearing = field ? field->Stage < 3 : orchard ? orchard->Stage < 6 : pen->Stage < 6;
    if (clearing) {
        L.Key(L"CAP_CleaningLand");
    }
}

// Kind 18: the notification's orchard, else its field, else its pen.
void FarmStatusContent(Lines& L)
{
    const CMVOrvaneOrchard* orchard = NoticeOrchard();
    const CMVOrvaneFarm* field = orchard ? nullptr : NoticeField();
    L.Centred();
    if (orchard || field) {
        L.Style(TITLE, 0.0f, 0.0f);
        L.Key(orchard ? L"HINT_Orchard" : L"HINT_CropField");
        // A negative sort means that nothing has been chosen yet; 0 is already a valid choice.
        const int32_t chosen = orchard ? orchard->NextOrchardSort : field->WantedCropSort;
        const int32_t stage = orchard ? orchard->Stage : field->Stage;
        if (chosen < 0) {
            L.Colour(WARNING);
            L.Key(orchard ? L"HINT_SelectSeedling" : L"HINT_SelectSemen");
        }
        // Costs and the missing farmer exclude each other: up to stage 5 the materials are listed,
        // and only from stage 6 is an empty worker list reported.
        if (stage <= 5) {
            L.Colour(TITLE);
            L.Key(L"CAP_ResourcesNeeded");
            L.Colour(BODY);
            FarmCostLines(L, orchard ? orchard->BuildCosts : field->BuildCosts);
        } else if ((orchard ? orchard->Workers.ElementNum() : field->Workers.ElementNum()) == 0) {
            NoFarmerLine(L, orchard ? L"HINT_NoFarmerInOrchard" : L"HINT_NoFarmerInField");
        }
        // Tested apart from the worker check, so a field at stage 7 without workers shows both the
        // missing farmer and the seed time line.
        if (stage == 7) {
            L.Colour(BODY);
            L.Key(L"HINT_WaitingSeedtime");
        } else if (stage == 8) {
            L.Colour(BODY);
            L.Key(L"HINT_WaitForWorker");
        }
        return;
    }
    const CMVOrvaneAnimalPen* pen = NoticePen();
    if (!pen) {
        return;
    }
    L.Style(TITLE, 0.0f, 0.0f);
    L.Key(L"HINT_FarmPen");
    // The warning needs both sorts to be negative; a pen with either one set reaches the stage 6
    // test instead, which shows the same text in the body colour.
    if (pen->WantedAnimalSort < 0 && pen->AnimalSort < 0) {
        L.Colour(WARNING);
        L.Key(L"CAP_ChooseAnimals");
    } else if (pen->Stage == 6) {
        L.Colour(BODY);
        L.Key(L"CAP_ChooseAnimals");
    }
    if (pen->Stage <= 5) {
        L.Colour(TITLE);
        L.Key(L"CAP_ResourcesNeeded");
        L.Colour(BODY);
        FarmCostLines(L, pen->BuildCosts);
    } else if (pen->Workers.ElementNum() == 0) {
        NoFarmerLine(L, L"HINT_NoFarmerOnRanch");
    }
}

// Kind 22: the animal controls of the open pen window (-100 the change, -10 the herd).
void PenAnimalsContent(Lines& L, int32_t id)
{
    const CMVOrvaneAnimalPen* pen = GameGlobal.Player.SelectedAnimalPen;
    // Set before the null check, so it applies to the box even when no pen is selected and no line
    // follows.
    L.Allowance = 4.0f;
    if (!pen) {
        return;
    }
    if (id == -100) {
        L.FixedWidth(420.0f);
        L.Centred();
        L.Style(LIGHT, 6.0f, 6.0f);
        L.Key(L"HINT_ChangeAnimals", 256);
        return;
    }
    // The sort is used as a row of the animal table, so it must lie between 0 and the row count
    // less one. A pen without animals chosen, with a negative sort, gets no herd lines.
    if (id != -10 || pen->AnimalSort < 0 || pen->AnimalSort >= GetBaseRowCount(ANIMAL_TABLE)) {
        return;
    }
    L.FixedWidth(420.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    L.Key(L"HINT_FarmPen");
    L.Style(LIGHT, 0.0f, 0.0f);
    wChar caption[64] = {}, name[64] = {}, text[256] = {};
    Text(caption, 64, L"CAP_CurrentAnimals");
    Text(name, 64, QueryFieldString(ANIMAL_TABLE, pen->AnimalSort, 3));
    FormatString(text, 256, L"<CFFFFD6FF>%s:<C> %s", caption, name);
    L.Line(text);
    Text(caption, 64, L"CAP_AnimalsNo");
    FormatString(text, 256, L"<CFFFFD6FF>%s:<C> %d", caption, (int32_t)pen->Animals.ElementNum());
    L.Line(text);
    Text(caption, 64, L"CAP_MaxAnimals");
    FormatString(text, 256, L"<CFFFFD6FF>%s:<C> %d", caption, pen->Capacity);
    L.Line(text);
}

// Kind 23: a buy button of the open pen window (0 a young animal, else an adult).
void BuyAnimalContent(Lines& L, int32_t id)
{
    const CMVOrvaneAnimalPen* pen = GameGlobal.Player.SelectedAnimalPen;
    if (!pen) {
        return;
    }
    // The sort already in the pen decides the price; the wanted sort serves only while the pen has
    // none.
    const int32_t kind = pen->AnimalSort >= 0 ? pen->AnimalSort : pen->WantedAnimalSort;
    L.Font3();
    L.Style(L.S.Color, 0.0f, 0.0f);
    // Column 8 holds the price for a young animal and column 9 for an adult. The cast drops any
    // fraction, so 12.9 becomes 12. The value is stored before the text is expanded below.
    QEngine->HintValues[0] = (int32_t)QueryFieldFloat(ANIMAL_TABLE, kind, id == 0 ? 8 : 9);
    wChar text[512] = {};
    Text(text, 512, id == 0 ? L"HINT_BuySmallAnimal" : L"HINT_BuyAdultAnimal");
    ExpandTextTokens(text, 512);
    L.Line(text);
}

// Kind 27: a workplace without worker; the id is the profession.
void NoWorkerContent(Lines& L, int32_t id)
{
    L.Centred();
    L.Style(LIGHT, 0.0f, 0.0f);
    // As in NoFarmerLine, the shared name and colour selector must be in place before the tokens
    // are expanded; here the profession comes from the id and the selector is 0.
    Text(QEngine->HintColouredString, 128, QueryFieldString(PROFESSION_TABLE, id, 2));
    QEngine->HintColourKind = 0;
    wChar text[512] = {};
    Text(text, 512, L"HINT_NoWorkerIn");
    ExpandTextTokens(text, 512);
    L.Line(text);
}

// Kind 35: why a building lacks upkeep, the reasons in the id's low byte.
void NoUpkeepContent(Lines& L, int32_t id)
{
    // The reasons are bit flags, and higher bits of the id are dropped. An id of 0x103 gives 3,
    // which prints the coin and the resource lines.
    const int32_t reasons = id & 0xFF;
    L.Centred();
    L.Style(LIGHT, 0.0f, 0.0f);
    L.Key(L"HINT_NoUpkeep", 256);
    if (reasons & 1) {
        L.Key(L"HINT_NoUpkeepReasonCoin", 256);
    }
    if (reasons & 2) {
        L.Key(L"HINT_NoUpkeepReasonRes", 256);
    }
    // This flag ends the list, so the worker count is not examined when it is set; coin and
    // resource lines already written stay.
    if (reasons & 4) {
        L.Key(L"HINT_NoUpkeepReasonResNotComing", 256);
        return;
    }
    // A quarter of the adults, rounded up: 10 adults give 2.5 and so 3, and the line appears with
    // 2 working villagers but not with 3. With no adults the limit is 0 and the line is not shown.
    const int32_t quarter = (int32_t)ceilf((float)GameGlobal.Player.GetAdultCount() * 0.25f);
    if (CountWorkingVillagers(GameGlobal.Villagers.Humans) < quarter) {
        L.Key(L"HINT_NoUpkeepReasonWor", 256);
    }
}

// Kind 53: a pest notification; the id is the pest, the notification names its object.
void PestContent(Lines& L, int32_t id)
{
    // Object is an index into the present array below, so its numbers and that array's order must
    // change together. Warning may be null, which leaves the line out; Title and Body are filled
    // in every row.
    struct PestRow {
        int32_t      Object;                   // 0 field, 1 orchard, 2 pen, 3 building
        const wChar* Title;
        const wChar* Warning;
        const wChar* Body;
    };
    // The pest id is the row's position, so inserting or moving a row changes the meaning of the
    // ids. Rows 0 to 2 share the field as their object.
    static const PestRow rows[] = {
        { 0, L"HINT_CropField", L"CAP_FieldPest", L"NOT_FieldPest" },
        { 0, L"HINT_CropField", L"EV_Locusts_title", L"EV_Locusts_text" },
        { 0, L"HINT_CropField", nullptr, L"HINT_AnimalsDestroyCrops" },
        { 1, L"HINT_Orchard", L"CAP_OrchardPest", L"NOT_OrchardPest" },
        { 1, L"HINT_Orchard", L"EV_Bees_title", L"HINT_BeesOnOrchard" },
        { 2, L"HINT_FarmPen", L"CAP_RanchPest", L"NOT_RanchPest" },
        { 3, L"EV_Bees_title", nullptr, L"EV_Bees_text" },
    };
    if (id < 0 || id >= (int32_t)(sizeof(rows) / sizeof(rows[0]))) {
        return;
    }
    const PestRow& row = rows[id];
    const bool present[] = { NoticeField() != nullptr, NoticeOrchard() != nullptr, NoticePen() != nullptr,
                             NoticeBuilding() != nullptr };
    // The box stays empty if the notification no longer offers the kind of object that the row
    // needs.
    if (!present[row.Object]) {
        return;
    }
    L.FixedWidth(360.0f);
    L.Centred();
    L.Style(TITLE, 0.0f, 0.0f);
    L.Key(row.Title);
    if (row.Warning) {
        L.Colour(WARNING);
        L.Key(row.Warning);
    }
    L.Colour(LIGHT);
    wChar text[512] = {};
    Text(text, 512, row.Body);
    // Row 4 belongs to an orchard, so the check above has already shown that NoticeOrchard is not
    // null. The percentage must be in HintString before the tokens are expanded.
    if (id == 4) {
        const float percent = (NoticeOrchard()->BeesYieldFactor - 1.0f) * 100.0f;
        // Rounding matters because the factor is a float: 1.15 gives slightly less than 15
        // percent, which a plain cast would cut to 14. A factor below 1 yields a negative number.
        FormatString(QEngine->HintString, 64, L"%d", (int32_t)lroundf(percent));
        ExpandTextTokens(text, 512);
    }
    L.Line(text);
}

// Kinds 59, 60 and 61: the pest extermination of the open pen, field or
// orchard, with the coins it costs.
void PestCostContent(Lines& L, int32_t kind)
{
    int32_t cost = 0;
    // A kind counts only together with its own selected object; otherwise the last branch returns
    // before the box is given a width or a line. A cost of 0 from a matching branch is still
    // shown.
    if (kind == 59 && GameGlobal.Player.SelectedAnimalPen) {
        cost = GetPenPestControlCost(GameGlobal.Player.SelectedAnimalPen);
    } else if (kind == 60 && GameGlobal.Player.SelectedFarm) {
        cost = GetPestControlCost(GameGlobal.Player.SelectedFarm);
    } else if (kind == 61 && GameGlobal.Player.SelectedOrchard) {
        cost = CMVOrvaneOrchard::GetPestExterminationCost(GameGlobal.Player.SelectedOrchard);
    } else {
        return;
    }
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 0.0f, 8.0f);
    L.Key(L"CAP_PestExtermination");
    L.CostHeading(L"CAP_Cost", 0.0f);
    L.Resource(0, cost, COST_FORMAT, COST_SHORT_AMOUNT);
}

} // namespace Tooltip
