#pragma once
// The tooltip composer's line builder, shared by the composer and the content of its kinds:
// one rebuild's box and style record, the colours of the tooltips, and the content
// functions of the kinds that explain buildings, farms, the city and its management.
#include "TooltipComposer.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_GUI_HintBox.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
struct ResourceAmount;
struct ResearchCost;

namespace Tooltip {

const int32_t KIND_TABLE = 32;
const int32_t RESOURCE_TABLE = 34;
const int32_t PROFESSION_TABLE = 31;
const int32_t MONTH_TABLE = 33;
const int32_t GROUP_TABLE = 35;
const int32_t GROUP_MEMBER_TABLE = 41;
const int32_t SOCIAL_ISSUE_TABLE = 49;
const int32_t SOCIAL_GROUP_TABLE = 53;
const int32_t DECREE_BONUS_TABLE = 58;
const int32_t RESEARCH_TABLE = 64;
const int32_t ANIMAL_TABLE = 69;
const int32_t NOTIFICATION_TABLE = 70;
const wChar   CREATIVE_GLYPH = (wChar)2473;     // replaces stock numbers in the creative mode
const wChar   INFLUENCE_GLYPH = (wChar)2418;
const wChar   CLASS_GLYPH = (wChar)2443;        // the first of the four social classes

const qeFloat4 TITLE(1.0f, 1.0f, 0.68f, 1.0f);
const qeFloat4 BODY(1.0f, 1.0f, 0.84f, 1.0f);
const qeFloat4 LIGHT(1.0f, 1.0f, 0.92f, 1.0f);
const qeFloat4 PALE(1.0f, 1.0f, 0.94f, 1.0f);
const qeFloat4 HEADER(1.0f, 1.0f, 0.64f, 1.0f);
const qeFloat4 SUBHEADER(1.0f, 1.0f, 0.82f, 1.0f);
const qeFloat4 WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const qeFloat4 WARNING(1.0f, 0.2f, 0.2f, 1.0f);
const qeFloat4 STRONG_WARNING(1.0f, 0.1f, 0.1f, 1.0f);
const qeFloat4 GOOD(0.1f, 1.0f, 0.1f, 1.0f);

// The formats of a cost's resource line: glyph, name and amount; while the stock holds
// less, the name and amount in red, or the amount alone.
const wChar* const COST_FORMAT = L"%c%s %d";
const wChar* const COST_SHORT_NAME = L"%c <CFF3333FF>%s %d<C>";
const wChar* const COST_SHORT_AMOUNT = L"%c%s <CFF3333FF>%d<C>";

/*
================
Lines

One rebuild's box and its style record: colour / top / spacing with margins 15, the
centred font-3 look, the fixed widths, text and picture lines, and the bottom allowance.
================
*/
class Lines {
public:
    explicit Lines(CHintBox* box) : B(box) {}

    void Style(const qeFloat4& colour, float top, float spacing)
    {
        S.Color = colour;
        S.Padding = qeFloat4(top, 15.0f, spacing, 15.0f);
    }
    void Colour(const qeFloat4& colour) { S.Color = colour; }
    void Centred()
    {
        S.Layout = HINT_LAYOUT_CENTRE;
        S.FontId = 3;
    }
    void Font3() { S.FontId = 3; }
    void FixedWidth(float w)
    {
        B->SetSize(qeFloat2(w, 10.0f));
        B->SetAutoGrow(false, true);
    }
    void Line(const wChar* text)
    {
        B->SetStyle(S);
        B->AddTextLine(text);
    }
    void Key(const wChar* key, int size = 128)
    {
        wChar text[2048] = {};
        GetTextFromTextListByKeyName(text, size < 2048 ? size : 2048, key);
        Line(text);
    }
    void Picture(const wChar* name, float size, const qeFloat4& rect)
    {
        if (name && wcscmp(name, L"-") == 0) {
            return;                            // the tables' mark of an unused text: no picture
        }
        if (!TooltipPictureAllowed(name)) {
            return;
        }
        S.ImageSize = qeFloat2(size, size);
        copywchar(name, HINT_TEXTURE_CAPACITY, S.ImageTexture);
        B->SetStyle(S);
        B->AddImageLine(rect);
    }
    // A resource line: glyph, name and amount, in the shortage format when the whole stock
    // is below it.
    void Resource(int32_t resource, int32_t amount, const wChar* normal, const wChar* short_)
    {
        wChar name[64] = {}, text[256] = {};
        GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, resource, 2));
        const int32_t stock = (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(resource);
        FormatString(text, 256, stock < amount ? short_ : normal, (wChar)QueryFieldInt(RESOURCE_TABLE, resource, 6), name,
                     amount);
        Line(text);
    }
    // A cost list's heading: the key in the title style, top pixels above it, then the body
    // style for the cost lines under it.
    void CostHeading(const wChar* key, float top)
    {
        Style(TITLE, top, 0.0f);
        Key(key);
        Style(BODY, 0.0f, 0.0f);
    }
    // "%s <%s>[%s]<C>": a text with the bound key of an action in the key colour.
    void KeyHint(const wChar* key, const wChar* binding)
    {
        wChar text[128] = {}, line[256] = {};
        GetTextFromTextListByKeyName(text, 128, key);
        FormatString(line, 256, L"%s <%s>[%s]<C>", text, GetTextColorTag(0), binding);
        Line(line);
    }

    CHintBox*     B;
    HintLineStyle S;
    float         Allowance = 5.0f;
};


int32_t ResourceGlyph(int32_t resource);
// The text of a key (or of a table column naming a key) into a buffer.
void Text(wChar* out, int size, const wChar* key);
// A resource line "%c%s %d"-like: glyph, name and one integer, in the given format.
void ResourceLine(Lines& L, const wChar* format, int32_t resource, int32_t amount);
// One resource line a cost of the list, in COST_FORMAT, or in the shortage format while
// the stock holds less.
void CostLines(Lines& L, const CContainer<ResourceAmount>& costs, const wChar* shortFormat);
void CostLines(Lines& L, const CContainer<ResearchCost>& costs, const wChar* shortFormat);
// The city stock of a resource, truncated.
int32_t Stock(int32_t resource);
bool CreativeMode();
// The width of a text in the font of the tooltip panel's first label (the width rule);
// 700 when the panel has no label, or its label no font.
float FirstLabelTextWidth(const wChar* text);

// The hovered notification's objects (at most one is set).
CMVOrvaneProductionBuilding* NoticeBuilding();
CMVOrvaneFarm*               NoticeField();
CMVOrvaneOrchard*            NoticeOrchard();
CMVOrvaneAnimalPen*          NoticePen();

// Content of the kinds of the farm and building tooltips.
void ConstructionSiteContent(Lines& L);
void FarmStatusContent(Lines& L);
void PenAnimalsContent(Lines& L, int32_t id);
void BuyAnimalContent(Lines& L, int32_t id);
void NoWorkerContent(Lines& L, int32_t id);
void NoUpkeepContent(Lines& L, int32_t id);
void PestContent(Lines& L, int32_t id);
void PestCostContent(Lines& L, int32_t kind);
// Content of the production, yield and stock kinds.
void WorkplaceOutputContent(Lines& L, int32_t id);
void YieldOutputContent(Lines& L, int32_t id);
void ResourceGroupContent(Lines& L, int32_t id);
void MarketProfitContent(Lines& L);
// Content of the population and happiness kinds.
void PopulationContent(Lines& L);
void HappinessContent(Lines& L, const int32_t* labels);
void ProblemContent(Lines& L, int32_t kind, int32_t id);
// Content of the research, decree, notification, tutorial and trade kinds.
void ResearchNodeContent(Lines& L, int32_t id);
void PolicyContent(Lines& L, int32_t id);
void InfluenceContent(Lines& L);
void NotificationContent(Lines& L, int32_t id);
void TutorialWindowContent(Lines& L, int32_t id);
void TradeContent(Lines& L, int32_t kind);
void TradeCountContent(Lines& L, int32_t kind, const wChar* hover);

} // namespace Tooltip
