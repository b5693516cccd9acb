/*
 * Builds, times and places the one tooltip that follows the cursor. UpdateTooltipPanel reads the
 * engine's hint request, DecideTooltipRebuild compares it with the last hover and runs the timer,
 * and Rebuild empties the box and lets BuildContent pick a content function by kind, which writes
 * its lines through a Lines object. The frame is then sized to the box and the panel moved beside
 * the cursor. The box, the last hover, the timer and the table labels are shared in Composer, so
 * InitTooltipPanel must have run before an update can show something. A content function may
 * refuse by hiding the panel, which Rebuild checks afterwards.
 */
#include "TooltipComposer.h"
#include "TooltipLines.h"
#include "QDL2_HUDNotifications.h"
#include "BuildingCatalogue.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_PendingServices.h"
#include "HousePanel.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_EventsManager.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "QDL2_CityStatistics.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Dunmarrow3GameCamera.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_Requirements.h"
#include "QDL2_TextTokens.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_LineTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_Research.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_Options.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <mutex>

namespace Tooltip {

// Column 6 holds the icon as a character code; callers cast it to wChar and print it with %c in
// front of the name.
int32_t ResourceGlyph(int32_t resource)
{
    return QueryFieldInt(RESOURCE_TABLE, resource, 6);
}

void Text(wChar* out, int size, const wChar* key)
{
    GetTextFromTextListByKeyName(out, size, key);
}

// Cuts the quantity to a whole number, so 9.8 in store counts as 9 and falls short of a need of
// 10. StockOf below keeps the fraction.
int32_t Stock(int32_t resource)
{
    return (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(resource);
}

bool CreativeMode()
{
    return GameGlobal.NewGameMode == 2;
}

// Writes one line per entry in the order of the list. Both formats go to Lines::Resource, which
// takes care of the line; callers choose just the second one.
void CostLines(Lines& L, const CContainer<ResourceAmount>& costs, const wChar* shortFormat)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        L.Resource(costs[i]->ResourceId, costs[i]->Amount, COST_FORMAT, shortFormat);
    }
}

// The same for research costs, whose records name their resource field differently and so need an
// overload of their own.
void CostLines(Lines& L, const CContainer<ResearchCost>& costs, const wChar* shortFormat)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        L.Resource(costs[i]->Resource, costs[i]->Amount, COST_FORMAT, shortFormat);
    }
}

// Measures with the font the tooltip's first label uses. The fallback of 700 lies above the width
// limits of 640 and 400 used by the callers, so a text that cannot be measured gets the
// fixed-width layout instead of a possibly very long line.
float FirstLabelTextWidth(const wChar* text)
{
    CGuiPanel* panel = PanelTable.ElementNum() > (uint32_t)TOOLTIP_PANEL ? FindPanelById(TOOLTIP_PANEL) : nullptr;
    if (!panel || panel->Label.ElementNum() == 0) {
        return 700.0f;
    }
    int32_t fontId = -1;
    {
        // The lock covers the text table alone. The font id is copied out and the entry pointer
        // dies with the scope, so the measuring below runs without holding the mutex.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        if (const GuiTextEntry* entry = GetTextEntry(panel->Label[0]->TextId())) {
            fontId = entry->FontId;
        }
    }
    const GuiFont* font = fontId >= 0 ? GetFont(fontId) : nullptr;
    return font ? LenText(font, text) : 700.0f;
}

// These four hand out the objects of the hovered notification. A pointer can be null when the
// notice concerns something else, so callers must test it.
CMVOrvaneProductionBuilding* NoticeBuilding() { return HoveredNotification.Building; }
CMVOrvaneFarm*               NoticeField() { return HoveredNotification.Field; }
CMVOrvaneOrchard*            NoticeOrchard() { return HoveredNotification.Orchard; }
CMVOrvaneAnimalPen*          NoticePen() { return HoveredNotification.Pen; }

} // namespace Tooltip

using namespace Tooltip;

namespace {

const int32_t REQUIREMENT_TABLE = 48;
const int32_t BONUS_KIND_TABLE = 50;
const int32_t BUILD_MENU_TABLE = 60;
const int32_t BRIDGE_TABLE = 61;
const int32_t ACTION_ROTATE_KEY = 69, ACTION_MODEL_KEY = 49;

// What has to survive from one update to the next. The last kind, id and text tell whether the
// cursor still rests on the same thing, and the box is owned here and deleted by
// ReleaseTooltipPanel or a new InitTooltipPanel.
struct ComposerState {
    CHintBox* Box = nullptr;
    int32_t   LastKind = 0;
    int32_t   LastId = 0;
    wChar     LastText[128] = {};
    // Seconds counted for the placement and timed-text kinds. PlacingBuildingContent reads it too,
    // to drop its lines one after the other.
    float     Timer = 0.0f;
    bool      Refused = false;                 // the last hover built gave no tooltip (and said why once)
    // Positions in the panel's label list, not pointers: the prototype first, then its clones,
    // with -1 where a clone failed.
    int32_t   Labels[TOOLTIP_TABLE_LABELS] = {};
};
ComposerState Composer;

// The size of the panel table is checked first, so this can be called before the panels are loaded
// and then gives null.
CGuiPanel* TipPanel()
{
    return PanelTable.ElementNum() > (uint32_t)TOOLTIP_PANEL ? FindPanelById(TOOLTIP_PANEL) : nullptr;
}

bool InList(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// The kinds whose placement tooltip stays after four seconds: their site decides their work.
bool SiteDecidesWork(int32_t kind) { return InList(kind, { 13, 14, 16, 17, 18, 19, 24, 70, 72 }); }

// The buffer must hold KEY_NAME_CAPACITY characters. It is emptied first, so without an engine the
// caller still gets a valid, empty string.
void ActionKeyName(int32_t action, wChar* name)
{
    name[0] = 0;
    if (QEngine) {
        GetKeyName(name, QEngine->Options.GetKeybindByAction(action));
    }
}

bool RequirementMet(const wChar* key)
{
    return IsRequirementEnabled(key);
}

// Kinds 1, 2, 10, 11, 28 and those of the width rule: a text or a picture only.
void WidthRuleLine(Lines& L, const wChar* text, float threshold, float width)
{
    // The width is taken in the font of the first label. With the narrow pair of 400 and 330, a
    // text 399 wide keeps its own width and one 400 wide is set in a box 330 wide.
    const float w = FirstLabelTextWidth(text);
    L.Style(L.S.Color, 0.0f, 0.0f);
    L.Font3();
    if (w >= threshold) {
        L.FixedWidth(width);
        L.Centred();
    }
    L.Line(text);
}

// The meaning of hover changes with the kind: a text key, the path of a picture or the finished
// text itself. It is also the default of BuildContent, so a kind known nowhere ends up here and
// writes nothing.
void TextOnlyContent(Lines& L, int32_t kind, const wChar* hover)
{
    wChar text[2048] = {};
    switch (kind) {
    case TIP_TEXT_KEY:
        L.Font3();
        L.Style(L.S.Color, 0.0f, 0.0f);
        L.Key(hover, 2048);
        break;
    case TIP_PICTURE:
        L.Picture(hover, 128.0f, qeFloat4(0.0f, 128.0f, 0.0f, 128.0f));
        break;
    case TIP_MIPMAP_PICTURE:
        // This kind has a fixed picture, so hover is not used.
        L.Picture(L"Data\\Textures\\MipMapHint.dds", 256.0f, qeFloat4(0.0f, 256.0f, 0.0f, 256.0f));
        break;
    case TIP_FREE_TEXT:
        L.Font3();
        L.Style(L.S.Color, 0.0f, 0.0f);
        // Takes the text from the engine's request record and not from hover.
        L.Line(QEngine->HintRequest.FreeText);
        break;
    case TIP_PLAIN_TEXT:
        L.Font3();
        L.Style(L.S.Color, 0.0f, 0.0f);
        L.Line(hover);
        break;
    case TIP_TEXT_KEY_WIDE:
    case TIP_TEXT_KEY_NARROW:
        GetTextFromTextListByKeyName(text, 2048, hover);
        // Expanded before WidthRuleLine measures it, since the replaced tokens change the width.
        ExpandTextTokens(text, 1024);
        WidthRuleLine(L, text, kind == TIP_TEXT_KEY_WIDE ? 640.0f : 400.0f, kind == TIP_TEXT_KEY_WIDE ? 512.0f : 330.0f);
        L.Allowance = 4.0f;
        break;
    case TIP_PLAIN_TEXT_NARROW:
        copywchar(hover, 128, text);
        WidthRuleLine(L, text, 400.0f, 330.0f);
        break;
    case TIP_WORKER_MINUS:
    case TIP_WORKER_PLUS:
        // The coloured string and its kind are shared engine state and have to be set before the
        // expansion that follows, or the text would be expanded with values left from an earlier
        // hover.
        copywchar(hover, 128, QEngine->HintColouredString);
        QEngine->HintColourKind = 1;
        GetTextFromTextListByKeyName(text, 256, kind == TIP_WORKER_MINUS ? L"HINT_WORKER_MINUS" : L"HINT_WORKER_PLUS");
        ExpandTextTokens(text, 256);
        WidthRuleLine(L, text, 640.0f, 512.0f);
        break;
    case TIP_TIMED_TEXT:
    case TIP_WRAPPED_TEXT:
        // No measuring here: short and long texts alike get the width of 320.
        L.FixedWidth(320.0f);
        L.Centred();
        L.Style(L.S.Color, 0.0f, 0.0f);
        L.Key(hover, 2048);
        break;
    default:
        break;
    }
}

// Kind 12: the building following the cursor before it is placed.
void PlacingBuildingContent(Lines& L)
{
    CMVPlayer& player = GameGlobal.Player;
    // The hover can outlast the placement, in which case there is nothing to describe.
    if (!IsPlacingBuilding()) {
        return;
    }
    // The same number is the row in the kinds table and the position of the template, and both are
    // used below.
    const int32_t kind = player.AddingTemplateIndex;
    qeFloat3 at;
    float radius = 0.0f;
    const bool marker = GetAddingBuildingPlacement(&at, &radius);
    bool farAway = false;
    // The position is filled in by the call above, so marker is tested before the distance is
    // computed. Kinds 11, 12 and 85, which StockContent counts as stores, are exempt from the
    // warning about the distance to a depot.
    if (!InList(kind, { 11, 12, 85 }) && marker && DistanceToNearestBuilding(at) > FAR_FROM_BUILDINGS) {
        L.FixedWidth(420.0f);
        farAway = true;
    }
    L.Centred();
    L.Style(TITLE, 0.0f, 0.0f);
    wChar rotate[KEY_NAME_CAPACITY] = {};
    ActionKeyName(ACTION_ROTATE_KEY, rotate);
    // These two kinds get just the placement help and leave before the timed lines, so their text
    // does not shrink with the timer.
    if (kind == 5 || kind == 9) {
        L.Key(L"POPUP_TownCenterPlace_Cap");
        L.Style(PALE, 8.0f, 2.0f);
        L.KeyHint(L"HINT_rotate", rotate);
        L.KeyHint(L"HINT_TownCenterPlace", L"LMB");
        L.Allowance = 6.0f;
        return;
    }
    // The name goes after four seconds. Kinds whose site decides their work keep the tooltip after
    // that, reduced to the efficiency and a possible distance warning.
    if (Composer.Timer <= 4.0f) {
        L.Key(QueryFieldString(KIND_TABLE, kind, 2));
    }
    if (SiteDecidesWork(kind) && marker) {
        wChar caption[128] = {}, text[160] = {};
        GetTextFromTextListByKeyName(caption, 128, L"CAP_WorkEfficiency");
        // The efficiency is a shared value that UpdateTooltipPanel refreshes before the content is
        // built, so it belongs to the current cursor position.
        FormatString(text, 160, L"%s: %d%%", caption, (int32_t)PlacementWorkEfficiency);
        L.Line(text);
    }
    if (farAway) {
        L.Style(PALE, 8.0f, 2.0f);
        L.Key(L"HINT_buildingDistanceToDepot");
    }
    // The key help is shown for the first two seconds. It can vanish on time because
    // DecideTooltipRebuild has this kind rebuilt in each update while the tooltip is kept.
    if (Composer.Timer < 2.0f) {
        L.Style(PALE, 8.0f, 2.0f);
        L.KeyHint(L"HINT_rotate", rotate);
        L.Style(PALE, 0.0f, 2.0f);
        L.KeyHint(L"HINT_CancelAdding", L"RMB");
        const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(kind);
        // Goes from the first building stage to its last build stage, with a null for every list
        // that is empty. The key for changing the model is offered when that stage has two models
        // or more.
        const TemplateBuildingStage* first = t && t->BuildingStages.ElementNum() ? t->BuildingStages[0] : nullptr;
        const TemplateBuildStage* last =
            first && first->Stages.ElementNum() ? first->Stages[first->Stages.ElementNum() - 1] : nullptr;
        if (last && last->Models.ElementNum() >= 2) {
            wChar model[KEY_NAME_CAPACITY] = {};
            ActionKeyName(ACTION_MODEL_KEY, model);
            L.KeyHint(L"HINT_ChangeModel", model);
        }
    }
    L.Allowance = 6.0f;
}

// Tells the walls, fences, hedges and plazas from other kinds, so that BuildingInfoContent leaves
// out their line with the placement size.
bool DecorativeRow(int32_t row)
{
    static const wChar* const keys[] = { L"Hedge", L"DecoWall", L"WallBrick", L"WallStone", L"Fence",
                                         L"WallStoneFlowers", L"IronFence", L"PlazaI", L"PlazaII", L"PlazaIII" };
    static int32_t rows[10];
    static bool looked = false;
    // The ten look-ups run on the first call and the rows are kept. The loop below ignores
    // negative rows, so a key the table lacks does not match.
    if (!looked) {
        for (int i = 0; i < 10; i++) {
            rows[i] = GetFieldIdByColumn(KIND_TABLE, 1, keys[i]);
        }
        looked = true;
    }
    for (int32_t r : rows) {
        if (r >= 0 && r == row) {
            return true;
        }
    }
    return false;
}

// Kinds 13 and 52: a building button of the build menu, by its kind's key.
void BuildingInfoContent(Lines& L, const wChar* key, bool brief)
{
    // The button names its kind by key. From here on the row serves as the table row and as the
    // template position.
    const int32_t row = GetFieldIdByColumn(KIND_TABLE, 1, key);
    if (row < 0) {
        LogMessage(L"Error! Tooltip: the build-menu key <%s> is no building kind; no tooltip", key);
        // Hiding the panel is the signal to Rebuild that there is no tooltip to size.
        HideTooltipPanel();
        Composer.Refused = true;               // the same hover is not built (nor logged) again
        return;
    }
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    L.Key(QueryFieldString(KIND_TABLE, row, 2));
    L.Style(WHITE, 4.0f, 4.0f);
    L.Picture(QueryFieldString(KIND_TABLE, row, 9), 128.0f, qeFloat4(0.0f, 128.0f, 0.0f, 128.0f));
    L.Style(BODY, 6.0f, 4.0f);
    wChar text[256] = {};
    GetTextFromTextListByKeyName(text, 256, QueryFieldString(KIND_TABLE, row, 3));
    ExpandTextTokens(text, 256);
    L.Line(text);
    // The brief form ends here with the name, picture and description, before the template is even
    // looked up.
    if (brief) {
        L.Allowance = 6.0f;
        return;
    }
    const CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(row);
    if (!DecorativeRow(row)) {
        L.Style(TITLE, 6.0f, 4.0f);
        // Columns 5 and 6 are the two sides of the building's ground plan. They go into HintValues
        // first because the text is expanded right after.
        QEngine->HintValues[0] = QueryFieldInt(KIND_TABLE, row, 5);
        QEngine->HintValues[1] = QueryFieldInt(KIND_TABLE, row, 6);
        GetTextFromTextListByKeyName(text, 256, L"HINT_PlacementSize");
        ExpandTextTokens(text, 256);
        L.Line(text);
    }
    L.Colour(BODY);
    // Without a template the tooltip keeps what the table alone could give, and the cost and
    // requirement parts are left out.
    if (!t) {
        return;
    }
    wChar caption[128] = {}, line[256] = {};
    // The first group of kinds shows how many people it houses and the second how much it stores;
    // other kinds get neither line.
    if (InList(row, { 0, 1, 2, 3, 4, 84 }) || InList(row, { 11, 12, 85 })) {
        const bool house = InList(row, { 0, 1, 2, 3, 4, 84 });
        L.Style(HEADER, 8.0f, 6.0f);
        GetTextFromTextListByKeyName(caption, 128, house ? L"HINT_InmatesMax" : L"CAP_StockCapacity");
        FormatString(line, 256, L"%s: <CFFFFEAFF>%d<C>", caption, house ? t->Housing : t->InventorySpace);
        L.Line(line);
    }
    const TemplateProductionLine* first = t->ProductionLines.ElementNum() ? t->ProductionLines[0] : nullptr;
    // Rows below 10 show no upkeep or output even if their template has a production line. The
    // pointer is tested before its lists are read, as a template may have no line at all.
    const bool production = row >= 10 && first &&
                            (first->UpkeepPerWorker.ElementNum() > 0 || first->ProductionPerWorker.ElementNum() > 0);
    wChar perYear[64] = {};
    GetTextFromTextListByKeyName(perYear, 64, L"perYear");
    if (production) {
        L.Style(TITLE, 6.0f, 0.0f);
        L.Key(L"CAP_Upkeep");
        L.Style(BODY, 0.0f, 0.0f);
        for (uint32_t i = 0; i < first->UpkeepPerWorker.ElementNum(); i++) {
            const ResourceAmount* e = first->UpkeepPerWorker[i];
            GetTextFromTextListByKeyName(caption, 64, QueryFieldString(RESOURCE_TABLE, e->ResourceId, 2));
            FormatString(line, 256, L"%c%s %d %s", (wChar)QueryFieldInt(RESOURCE_TABLE, e->ResourceId, 6), caption, e->Amount,
                         perYear);
            L.Line(line);
        }
        if (first->ProductionPerWorker.ElementNum() > 0) {
            L.Style(TITLE, 8.0f, 0.0f);
            L.Key(L"BO_Production");
            L.Style(BODY, 0.0f, 0.0f);
            // These two kinds describe their output with a written text in place of the entries of
            // the production list.
            if (row == 13 || row == 14) {
                L.Key(row == 13 ? L"DES_GathererProduct" : L"DES_ForresterHutProduct", 256);
            } else {
                for (uint32_t i = 0; i < first->ProductionPerWorker.ElementNum(); i++) {
                    const ResourceAmount* e = first->ProductionPerWorker[i];
                    GetTextFromTextListByKeyName(caption, 64, QueryFieldString(RESOURCE_TABLE, e->ResourceId, 2));
                    FormatString(line, 256, L"%c%s %d %s", (wChar)QueryFieldInt(RESOURCE_TABLE, e->ResourceId, 6), caption,
                                 e->Amount, perYear);
                    L.Line(line);
                }
            }
        }
    }
    L.CostHeading(L"CAP_ResourcesNeeded", production ? 8.0f : 6.0f);
    // A cost per tile takes the place of the flat fee, so a kind that has both shows the one per
    // square.
    if (t->BuildCostPerTile.ElementNum() > 0) {
        wChar perSquare[64] = {};
        GetTextFromTextListByKeyName(perSquare, 64, L"perSquare");
        for (uint32_t i = 0; i < t->BuildCostPerTile.ElementNum(); i++) {
            const ResourceAmount* e = t->BuildCostPerTile[i];
            GetTextFromTextListByKeyName(caption, 64, QueryFieldString(RESOURCE_TABLE, e->ResourceId, 2));
            FormatString(line, 256, L"%c%s %0.1f %s", (wChar)QueryFieldInt(RESOURCE_TABLE, e->ResourceId, 6), caption,
                         (double)e->Amount, perSquare);
            L.Line(line);
        }
    } else {
        CostLines(L, t->BuildCostFlatFee, COST_SHORT_NAME);
    }
    L.Style(WARNING, 8.0f, 6.0f);
    // Looks at the coins alone. A shortage of another resource is left to the cost lines above.
    if (GetCoinNo(&GameGlobal.Player) < GetBuildCostCoins(t)) {
        L.Key(L"HINT_NotEnoughMoney");
        L.Allowance = 8.0f;
    } else {
        L.Allowance = 14.0f;
    }
    // Writes one warning for each requirement still open. The index i refers to the template's own
    // list, so both calls must get the same template and index.
    for (uint32_t i = 0; i < t->Requirements.ElementNum(); i++) {
        if (IsRequirementFulfilled(t, i)) {
            continue;
        }
        L.Style(WARNING, 2.0f, 6.0f);
        L.Key(QueryFieldString(REQUIREMENT_TABLE, GetRequirementRow(t, i), 2));
        L.Allowance = 8.0f;
    }
}

// Kind 36: the field, orchard or pen item of the build menu.
void FarmBuildItemContent(Lines& L, const wChar* hover)
{
    // The hover key names a row of the build menu table, and column 1 of that row says which of
    // the three families the item belongs to.
    const wChar* key = QueryFieldStringByKeyname(BUILD_MENU_TABLE, hover, 1);
    const bool field = wcscmp(key, L"CropField") == 0, orchard = wcscmp(key, L"Orchard") == 0,
               pen = wcscmp(key, L"FarmPen") == 0;
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    // An item of none of the three families gets an empty title line, and the cost loop below
    // skips it too.
    if (field || orchard || pen) {
        L.Key(field ? L"HINT_CropField" : orchard ? L"HINT_Orchard" : L"HINT_FarmPen");
    } else {
        L.Line(L"");
    }
    L.Style(WHITE, 4.0f, 4.0f);
    const int32_t table = field ? 62 : orchard ? 66 : 68;
    // The picture is that of row 0 in the family's table, matching the first template, which
    // stands for the whole family in the costs.
    L.Picture(QueryFieldString(table, 0, 9), 128.0f, qeFloat4(0.0f, 128.0f, 0.0f, 128.0f));
    L.CostHeading(L"CAP_ResourcesNeeded", 8.0f);
    const CContainer<FieldBuildingTemplate>& templates =
        field ? GameGlobal.FarmTemplates : orchard ? GameGlobal.OrchardTemplates : GameGlobal.AnimalPenTemplates;
    const FieldBuildingTemplate* t = templates.ElementNum() ? templates[0] : nullptr;
    bool added = false;
    if (t && (field || orchard || pen)) {
        wChar unit[64] = {}, name[64] = {}, line[256] = {};
        GetTextFromTextListByKeyName(unit, 64, L"per100m2");
        for (uint32_t i = 0; i < t->BuildCostPerTile.ElementNum(); i++) {
            const FloatResourceAmount* e = t->BuildCostPerTile[i];
            GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, e->ResourceId, 2));
            FormatString(line, 256, pen ? L"%c%s %0.1f  %s" : L"%c%s %0.1f %s",
                         (wChar)QueryFieldInt(RESOURCE_TABLE, e->ResourceId, 6), name, (double)e->Amount, unit);
            L.Line(line);
            added = true;
        }
    }
    // The cost lines need more room at the bottom than the bare heading does; the requirement
    // warning below then sets its own value.
    L.Allowance = added ? 14.0f : 5.0f;
    if (!RequirementMet(L"REQ_GATHERING_HALL")) {
        L.Style(WARNING, 2.0f, 6.0f);
        L.Key(L"REQ_GatheringHall");
        L.Allowance = 8.0f;
    }
}

// Kind 37: a road or bridge item of the build menu.
void RoadBuildItemContent(Lines& L, const wChar* hover)
{
    // One function for three cases: the dirt road and the stone road have their texts and costs
    // written here, and anything else is looked up as a bridge.
    const wChar* key = QueryFieldStringByKeyname(BUILD_MENU_TABLE, hover, 1);
    const bool dirt = wcscmp(key, L"RoadDirt") == 0, stone = wcscmp(key, L"RoadStone") == 0;
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    // Roads get -1, so no bridge template is found for them and the parts for length and bridge
    // costs are skipped.
    const int32_t bridge = dirt || stone ? -1 : GetFieldIdByColumn(BRIDGE_TABLE, 1, key);
    const wChar* picture = L"";
    if (dirt || stone) {
        L.Key(dirt ? L"HINT_DirthRoad" : L"HINT_StoneRoad");
        picture = dirt ? L"Data\\Models\\Roads\\Icon_RoadDirt_128.dds" : L"Data\\Models\\Roads\\Icon_RoadStone_128.dds";
    } else {
        L.Key(QueryFieldString(BRIDGE_TABLE, bridge, 2));
        picture = QueryFieldString(BRIDGE_TABLE, bridge, 6);
    }
    L.Style(WHITE, 4.0f, 4.0f);
    L.Picture(picture, 128.0f, qeFloat4(0.0f, 128.0f, 0.0f, 128.0f));
    // The bridge kind's template: its row of the kinds table is its index in the list.
    const BridgeTemplate* t = bridge >= 0 && (uint32_t)bridge < GameGlobal.BridgeTemplates.ElementNum()
                                  ? GameGlobal.BridgeTemplates[(uint32_t)bridge]
                                  : nullptr;
    if (t) {
        wChar caption[128] = {}, line[256] = {};
        L.Style(TITLE, 8.0f, 0.0f);
        GetTextFromTextListByKeyName(caption, 128, L"HINT_MaximalLength");
        // The maximum depends on the player's present segment limit as well as on the template, so
        // it is worked out each time and not stored.
        FormatString(line, 256, L"%s: <CFFFFD6FF>%d<C>", caption, BridgeLengthRange(t, GameGlobal.Player.BridgeMaxSegments).Max);
        L.Line(line);
    }
    L.CostHeading(L"CAP_ResourcesNeeded", 8.0f);
    if (t) {
        wChar name[64] = {}, unit[64] = {}, line[256] = {};
        GetTextFromTextListByKeyName(unit, 64, L"perSquare");
        // Goes through the fixed costs first and then those per tile, and compares the list's
        // address to know whether the unit belongs behind the number. A resource in both lists
        // gets two lines, unlike in LineLengthContent, where the length is known and the costs can
        // be joined.
        for (const CContainer<ResourceAmount>* list : { &t->FlatFee, &t->PerTile }) {
            for (uint32_t i = 0; i < list->ElementNum(); i++) {
                const ResourceAmount* cost = (*list)[i];
                GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, cost->ResourceId, 2));
                const wChar icon = (wChar)QueryFieldInt(RESOURCE_TABLE, cost->ResourceId, 6);
                if (list == &t->FlatFee) {
                    FormatString(line, 256, L"%c%s %d", icon, name, cost->Amount);
                } else {
                    FormatString(line, 256, L"%c%s %d %s", icon, name, cost->Amount, unit);
                }
                L.Line(line);
            }
        }
    }
    if (dirt) {
        L.Key(L"HINT_Free");
    } else if (stone) {
        wChar name[64] = {}, unit[64] = {}, line[256] = {};
        static const int32_t stones = GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Stones");
        GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, stones, 2));
        GetTextFromTextListByKeyName(unit, 64, L"perSquare");
        // The 0.5 stones per square is the same rate RoadLengthContent uses for a dragged road.
        // The number stands in both places, so a change must be made in both.
        FormatString(line, 256, L"%c%s %0.1f %s", (wChar)QueryFieldInt(RESOURCE_TABLE, stones, 6), name, 0.5, unit);
        L.Line(line);
    }
    // The stone road and these two stone bridges share one requirement; the tower bridge has
    // another one, tested below.
    if ((stone || wcscmp(key, L"BridgeStone") == 0 || wcscmp(key, L"BridgeStoneBig") == 0) &&
        !RequirementMet(L"REQ_STONEROAD")) {
        L.Style(WARNING, 2.0f, 6.0f);
        L.Key(L"REQ_StoneRoad");
    }
    if (wcscmp(key, L"TowerBridge") == 0 && !RequirementMet(L"REQ_TOWERBRIDGE")) {
        L.Style(WARNING, 2.0f, 6.0f);
        L.Key(L"REQ_TowerBridge");
    }
    L.Allowance = 8.0f;
}

// Kind 4: a road being dragged; the id is its signed length.
void RoadLengthContent(Lines& L, int32_t id)
{
    L.Centred();
    // The sign of the id carries the verdict and its size the length: -12 is shown as 12 in the
    // warning colour.
    L.Style(id < 0 ? WARNING : WHITE, 0.0f, 0.0f);
    wChar caption[64] = {}, line[128] = {};
    GetTextFromTextListByKeyName(caption, 64, L"HINT_Length");
    const int32_t length = id < 0 ? -id : id;
    FormatString(line, 128, L"%s: %d", caption, length);
    L.Line(line);
    // Road kind 1 is the one that costs stones here, so another kind shows its length alone.
    if (GameGlobal.Player.RoadKind == 1) {
        static const int32_t stones = GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Stones");
        L.Colour(WHITE);
        // Half a stone per square, rounded up: a length of 7 gives 3.5 and is shown as 4.
        L.Resource(stones, (int32_t)ceilf((float)length * 0.5f), L"%c%s %d", L"%c <CFF1919FF>%s %d<C>");
    }
}

// Keeps the fraction, for comparisons that need the exact quantity. Stock cuts it for display.
float StockOf(int32_t resource)
{
    return GameGlobal.Player.Resources.GetResourceQuantity(resource);
}

// "%s: %d x %d" with the text of a key and a size.
void SizeLine(Lines& L, const wChar* format, const wChar* key, const qeInt2& size)
{
    // The format must take a string and two integers in this order, with or without colour marks
    // around them.
    wChar caption[128] = {}, line[256] = {};
    GetTextFromTextListByKeyName(caption, 128, key);
    FormatString(line, 256, format, caption, size.x, size.y);
    L.Line(line);
}

// The size warnings of a dragged rectangle: below the minimum, else above the maximum.
void SizeLimitLine(Lines& L, const qeInt2& size, const qeInt2& min, const qeInt2& max, const wChar* minKey,
                   const wChar* maxKey)
{
    // Either side can trigger a warning, but one line at most is written. With limits of 4 x 4 and
    // 20 x 20, a size of 3 x 25 reports the minimum, and a size exactly on a limit reports
    // nothing.
    if (size.x < min.x || size.y < min.y) {
        L.Colour(WARNING);
        SizeLine(L, L"%s: %d x %d", minKey, min);
    } else if (size.x > max.x || size.y > max.y) {
        L.Colour(WARNING);
        SizeLine(L, L"%s: %d x %d", maxKey, max);
    }
}

// Kind 3: a crop field, orchard or pen being dragged out, with the sizes its tool keeps.
void AreaSizeContent(Lines& L)
{
    const CMVPlayer& player = GameGlobal.Player;
    // Family 1 is an orchard and family 2 a pen; any other number is treated as a crop field, here
    // and in the choice of templates below.
    const bool orchard = player.FieldDragFamily == 1, pen = player.FieldDragFamily == 2;
    const qeInt2 size = player.DraggedAreaSize;
    L.Centred();
    L.Style(BODY, 0.0f, 0.0f);
    SizeLine(L, L"<CFFFFA3FF>%s:<C> %d x %d", orchard ? L"HINT_OrchardSize" : pen ? L"HINT_PenSize" : L"HINT_FieldSize", size);
    SizeLimitLine(L, size, qeInt2(player.FieldMinWidth, player.FieldMinDepth),
                  qeInt2(player.FieldMaxWidth, player.FieldMaxDepth),
                  orchard ? L"HINT_OrchardSizeMin" : pen ? L"HINT_PenSizeMin" : L"HINT_FieldSizeMin",
                  orchard ? L"HINT_OrchardSizeMax" : pen ? L"HINT_PenSizeMax" : L"HINT_FieldSizeMax");
    const CContainer<FieldBuildingTemplate>& templates =
        orchard ? GameGlobal.OrchardTemplates : pen ? GameGlobal.AnimalPenTemplates : GameGlobal.FarmTemplates;
    const FieldBuildingTemplate* t = templates.ElementNum() ? templates[0] : nullptr;
    const int32_t area = size.x * size.y;
    // Without a template the count is 0, so the loops below do not run and t is not touched.
    const uint32_t entries = t ? t->BuildCostPerTile.ElementNum() : 0;
    for (uint32_t i = 0; i < entries; i++) {
        const FloatResourceAmount* e = t->BuildCostPerTile[i];
        // The need is cut to a whole number before it is compared, just as the cost line below
        // shows it. An area of 30 at 0.25 a tile is 7.5 and counts as 7, so a stock of 7 gives no
        // warning.
        if ((float)(int32_t)((float)area * e->Amount) > StockOf(e->ResourceId)) {
            L.Colour(WARNING);
            L.Key(L"HINT_NoUpkeepReasonRes");
            // One warning covers the whole list, however many resources are short.
            break;
        }
    }
    L.Style(BODY, 6.0f, 0.0f);
    // A pen has no fertility line.
    if (!pen) {
        wChar caption[128] = {}, line[256] = {};
        GetTextFromTextListByKeyName(caption, 128, L"HINT_Fertility");
        FormatString(line, 256, L"<CFFFFA3FF>%s:<C> %d%%", caption, (int32_t)player.FieldUsablePercent);
        L.Line(line);
    }
    L.Colour(TITLE);
    L.Key(L"CAP_ResourcesNeeded");
    L.Style(BODY, 0.0f, 0.0f);
    for (uint32_t i = 0; i < entries; i++) {
        const FloatResourceAmount* e = t->BuildCostPerTile[i];
        L.Resource(e->ResourceId, (int32_t)((float)area * e->Amount), L"%c%s %d", L"%c<CFF1919FF>%s: %d<C>");
    }
}

// Kind 16: the rectangle a clearing tool is selecting; a marking far from every store warns.
void SelectedAreaContent(Lines& L)
{
    const CMVPlayer& player = GameGlobal.Player;
    // The distance flag counts for tool modes 1 to 3; in other modes it is ignored even when it is
    // set.
    const bool farAway = InList(player.AreaToolMode, { 1, 2, 3 }) && player.AreaTooFar;
    if (farAway) {
        L.FixedWidth(420.0f);
        L.Centred();
    }
    L.Font3();
    L.Style(WHITE, 0.0f, 0.0f);
    SizeLine(L, L"%s: %d x %d", L"HINT_SelectedAreaSize", player.DraggedAreaSize);
    if (farAway) {
        L.Style(PALE, 8.0f, 2.0f);
        L.Key(L"HINT_resourceDistanceToDepot");
    }
}

// Kinds 17 and 47: a bridge or a wall being dragged; the id is its length less one. The
// length limits and the merged cost list are the line tools' own.
void LineLengthContent(Lines& L, int32_t kind, int32_t id)
{
    // Bridge and wall differ in where the template and the limits come from. After this choice
    // both run through the same lines, apart from the two bridge hints at the end.
    CMVPlayer& player = GameGlobal.Player;
    const CContainer<ResourceAmount>* flat = nullptr;
    const CContainer<ResourceAmount>* perTile = nullptr;
    LineLengthRange range;
    if (kind == TIP_BRIDGE_LENGTH) {
        // An index outside the list gives a null template, and with it null cost lists, so the
        // cost list further down stays empty.
        const int32_t index = player.BridgeInPlacement.TemplateIndex;
        const BridgeTemplate* t = index >= 0 && (uint32_t)index < GameGlobal.BridgeTemplates.ElementNum()
                                      ? GameGlobal.BridgeTemplates[(uint32_t)index]
                                      : nullptr;
        range = BridgeLengthRange(t, player.BridgeMaxSegments);
        flat = t ? &t->FlatFee : nullptr;
        perTile = t ? &t->PerTile : nullptr;
    } else {
        const int32_t index = player.FenceInPlacement.TemplateIndex;
        const FenceTemplate* t = index >= 0 && (uint32_t)index < GameGlobal.FenceTemplates.ElementNum()
                                     ? GameGlobal.FenceTemplates[(uint32_t)index]
                                     : nullptr;
        range = FenceLengthRange(t, player.FenceMaxSegments);
        flat = t ? &t->FlatFee : nullptr;
        perTile = t ? &t->PerTile : nullptr;
    }
    const int32_t length = id + 1;
    wChar caption[128] = {}, line[256] = {};
    L.Centred();
    L.Style(WHITE, 0.0f, 0.0f);
    GetTextFromTextListByKeyName(caption, 128, L"HINT_Length");
    FormatString(line, 256, L"%s: %d", caption, length);
    L.Line(line);
    bool valid = true;
    // Both limits belong to the allowed range. With a minimum of 3, an id of 1 means a length of 2
    // and the line names the 3; an id of 2 is accepted.
    if (length < range.Min || length > range.Max) {
        L.Colour(WARNING);
        GetTextFromTextListByKeyName(caption, 128, length < range.Min ? L"HINT_MinimalLength" : L"HINT_MaximalLength");
        FormatString(line, 256, L"(%s: %d)", caption, length < range.Min ? range.Min : range.Max);
        L.Line(line);
        valid = false;
    }
    L.CostHeading(L"CAP_ResourcesNeeded", 8.0f);
    CContainer<ResourceAmount> costs(8, 8);
    // The per-tile costs depend on the length, so the list is worked out afresh whenever the
    // tooltip is built.
    if (flat && perTile) {
        LineCostList(*flat, *perTile, length, &costs);
    }
    int32_t coins = 0;
    bool coinsFound = false;
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        const ResourceAmount* e = costs[i];
        L.Resource(e->ResourceId, e->Amount, L"%c%s %d", L"%c<CFF3333FF>%s %d<C>");
        // Resource 0 is the coin. Its amount is copied out here because the entries are deleted
        // before the coins are checked.
        if (e->ResourceId == 0 && !coinsFound) {
            coins = e->Amount;
            coinsFound = true;
        }
    }
    L.Allowance = costs.ElementNum() > 0 ? 14.0f : 5.0f;
    // The entries belong to this local list and are freed here, after their last use. Neither an
    // entry nor the number of entries may be read below this line.
    costs.DeleteAllPointers();
    // Set ahead of the tests because the coin warning and the two bridge hints share this style.
    L.Style(WARNING, 8.0f, 6.0f);
    if (GetCoinNo(&player) < coins) {
        L.Key(L"HINT_NotEnoughMoney");
        L.Allowance = 8.0f;
    }
    // The hints about the bridge's place wait until its length is allowed, so the player is not
    // given both kinds of complaint at once.
    if (kind == TIP_BRIDGE_LENGTH && valid) {
        if (!player.BridgeOverWater) {
            L.Key(L"HINT_BridgeOverRiver");
        }
        if (!player.BridgeEndsValid) {
            L.Key(L"HINT_BridgeEndOnDry");
        }
    }
}

// Kind 62: a plaza being dragged, with the sizes its tool keeps.
void PlazaSizeContent(Lines& L)
{
    const CMVPlayer& player = GameGlobal.Player;
    const qeInt2 size = player.DraggedAreaSize;
    L.Centred();
    L.Style(BODY, 0.0f, 0.0f);
    SizeLine(L, L"<CFFFFA3FF>%s:<C> %d x %d", L"HINT_PlazaSize", size);
    SizeLimitLine(L, size, player.PlazaMinSize, player.PlazaMaxSize, L"HINT_MinimumPlazaSize", L"HINT_MaximumPlazaSize");
    const int32_t index = player.PlazaTemplateIndex;
    // The index is checked for both ends before it is used, and without a template the plaza shows
    // its size and limits but no costs.
    const PlazaTemplate* t = index >= 0 && (uint32_t)index < GameGlobal.PlazaTemplates.ElementNum()
                                 ? GameGlobal.PlazaTemplates[(uint32_t)index]
                                 : nullptr;
    const uint32_t entries = t ? t->PerTile.ElementNum() : 0;
    for (uint32_t i = 0; i < entries; i++) {
        const PlazaResourceAmount* e = t->PerTile[i];
        // Plaza costs are whole numbers per tile, so 2 a tile on 5 x 6 makes 60 with nothing to
        // round. The cost lines below use the same product.
        if ((float)(e->Amount * size.x * size.y) > StockOf(e->Resource)) {
            L.Colour(WARNING);
            L.Key(L"HINT_NoUpkeepReasonRes");
            break;
        }
    }
    L.Style(BODY, 6.0f, 0.0f);
    L.Colour(TITLE);
    L.Key(L"CAP_ResourcesNeeded");
    L.Style(BODY, 0.0f, 0.0f);
    for (uint32_t i = 0; i < entries; i++) {
        const PlazaResourceAmount* e = t->PerTile[i];
        L.Resource(e->Resource, e->Amount * size.x * size.y, L"%c%s %d", L"%c<CFF1919FF>%s: %d<C>");
    }
}

// The building a building tooltip explains: the catalogue's hovered row, else the
// building of the open window.
CMVOrvaneProductionBuilding* ExplainedBuilding()
{
    // The hovered row comes first, so that a tooltip over the catalogue explains the building
    // under the cursor even when another building's window is open.
    if (BuildingCatalogue.HoveredBuilding) {
        return BuildingCatalogue.HoveredBuilding;
    }
    return GameGlobal.Player.SelectedBuilding;
}

// Kind 6: a social issue of a sentiment slot, while a building window is open or a villager
// is selected.
void SocialIssueContent(Lines& L, int32_t id)
{
    // An open building window also decides how long the description may be: 512 characters with it
    // and 256 for a villager.
    const bool building = GameGlobal.Player.SelectedBuilding != nullptr;
    if (!building && !SelectedResident) {
        return;
    }
    // The id comes from the hovered control, so it is checked against the number of rows before
    // the table is read.
    if (id < 0 || id >= GetBaseRowCount(SOCIAL_ISSUE_TABLE)) {
        return;
    }
    L.FixedWidth(480.0f);
    L.Centred();
    L.Style(HEADER, 6.0f, 6.0f);
    L.Key(QueryFieldString(SOCIAL_ISSUE_TABLE, id, 2));
    L.Style(LIGHT, 6.0f, 6.0f);
    L.Key(QueryFieldString(SOCIAL_ISSUE_TABLE, id, 3), building ? 512 : 256);
    L.Allowance = 8.0f;
}

// One bonus line of an upgrade level by the value type of its key in the bonus-kind table.
void BonusLine(Lines& L, const wChar* key, float value)
{
    // The same scheme as for decree bonuses, but with another table, whose value type stands in
    // column 4. A PERCENT value of -0.5 reads "-50%", and a type not named here gets two decimals.
    wChar name[128] = {}, text[256] = {};
    GetTextFromTextListByKeyName(name, 128, QueryFieldStringByKeyname(BONUS_KIND_TABLE, key, 2));
    const wChar* type = QueryFieldStringByKeyname(BONUS_KIND_TABLE, key, 4);
    if (wcscmp(type, L"PERCENT") == 0) {
        FormatString(text, 256, value > 0.0f ? L"%s +%d%%" : L"%s %d%%", name, (int32_t)(value * 100.0f));
    } else if (wcscmp(type, L"BOOL") == 0) {
        copywchar(name, 256, text);
        ExpandTextTokens(text, 256);
    } else if (wcscmp(type, L"VALUE") == 0 && wcscmp(key, L"GOLD_PER_HOUSE") == 0) {
        wChar perYear[64] = {};
        GetTextFromTextListByKeyName(perYear, 64, L"perYear");
        // Turned into a yearly amount and rounded up: 2 gives 102.86 and shows 103. For a negative
        // value, rounding up goes toward 0, so -1 shows -51.
        const int32_t yearly = (int32_t)ceil((double)value * 51.428574);
        FormatString(text, 256, value > 0.0f ? L"%s <\n>+%d %s" : L"%s <\n>%d %s", name, yearly, perYear);
    } else if (wcscmp(type, L"VALUE") == 0) {
        if (value != floorf(value)) {
            FormatString(text, 256, value > 0.0f ? L"%s +%0.1f" : L"%s %0.1f", name, (double)value);
        } else {
            FormatString(text, 256, value > 0.0f ? L"%s +%d" : L"%s %d", name, (int32_t)value);
        }
    } else {
        FormatString(text, 256, L"%s %0.2f", name, (double)value);
    }
    L.Line(text);
}

// Kind 8: the next level of an upgrade line of the explained building (its last once
// complete) with its cost and bonuses.
void BuildingUpgradeContent(Lines& L, int32_t id)
{
    const CMVOrvaneProductionBuilding* b = ExplainedBuilding();
    // The id must fit both the template's upgrade lines and the levels stored in the building. If
    // it does not, the tooltip is closed instead of shown empty.
    if (!b || !b->Template || id < 0 || (uint32_t)id >= b->Template->Upgrades.ElementNum() ||
        (uint32_t)id >= b->UpgradeLevels.ElementNum()) {
        HideTooltipPanel();
        return;
    }
    const TemplateUpgradeLevel* level = ShownUpgradeLevel(b, id);
    if (!level) {
        return;
    }
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 0.0f, 8.0f);
    L.Key(level->UpgradeName, 64);
    // A finished line says so in place of the cost, while its bonuses are still listed below.
    if (UpgradeComplete(b, id)) {
        L.Style(TITLE, 0.0f, 0.0f);
        L.Key(L"HINT_FullyUpgraded");
    } else {
        L.CostHeading(L"CAP_Cost", 0.0f);
        CostLines(L, level->CostFlatFee, COST_SHORT_AMOUNT);
    }
    L.Style(TITLE, 8.0f, 0.0f);
    L.Key(L"CAP_Bonuses");
    L.Style(BODY, 0.0f, 0.0f);
    for (uint32_t i = 0; i < level->Bonuses.ElementNum(); i++) {
        BonusLine(L, level->Bonuses[i]->Name, level->Bonuses[i]->Value);
    }
    L.Allowance = 4.0f;
}

// Kind 9: the change into the next kind of the open building window: its cost and the
// requirements not met yet.
void BuildingLevelUpContent(Lines& L)
{
    const CMVOrvaneProductionBuilding* b = GameGlobal.Player.SelectedBuilding;
    // An empty ChangeIntoBuilding means the kind has nothing to change into.
    if (!b || !b->Template || !b->Template->ChangeIntoBuilding[0]) {
        return;
    }
    const CProductionBuildingTemplate* t = b->Template;
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 0.0f, 8.0f);
    // The template's own hint text is preferred; without one the name of the next kind is used,
    // found by its key.
    L.Key(t->ChangeIntoHint[0] ? t->ChangeIntoHint : QueryFieldStringByKeyname(KIND_TABLE, t->ChangeIntoBuilding, 2), 64);
    L.CostHeading(L"CAP_Cost", 0.0f);
    CostLines(L, t->ChangeIntoCost, COST_SHORT_AMOUNT);
    L.Allowance = 5.0f;
    // The requirements belong to the kind the building changes into, so its template is needed
    // here, while the cost above came from the present one.
    const int32_t row = GetFieldIdByColumn(KIND_TABLE, 1, t->ChangeIntoBuilding);
    const CProductionBuildingTemplate* next = row >= 0 ? GameGlobal.ProductionBuildingTemplates.TemplateAt(row) : nullptr;
    if (!next) {
        return;
    }
    bool first = true;
    for (uint32_t i = 0; i < next->Requirements.ElementNum(); i++) {
        const wChar* key = next->Requirements[i]->Text;
        if (RequirementMet(key)) {
            continue;
        }
        // A wider gap sets the first warning apart from the costs, and the later ones follow
        // closely.
        L.Style(WARNING, first ? 8.0f : 2.0f, 6.0f);
        L.Key(QueryFieldStringByKeyname(REQUIREMENT_TABLE, key, 2));
        first = false;
        L.Allowance = 8.0f;
    }
}

// Kinds 54 and 58: the repair of a damaged house and the rebuild of a burned one, with
// what the press charges: the repair takes the repair cost (half the coins of the build),
// the rebuild every build cost of the kind.
void RepairCostContent(Lines& L, int32_t kind)
{
    const CMVOrvaneProductionBuilding* b = GameGlobal.Player.SelectedBuilding;
    if (!b || !b->Template) {
        return;
    }
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(TITLE, 0.0f, 8.0f);
    L.Key(kind == 54 ? L"HINT_RepairBuilding" : L"CAP_BurnedBuildingRebuild");
    L.CostHeading(L"CAP_Cost", 0.0f);
    // The rebuild lists the full build costs and leaves; what follows is the repair, which charges
    // coins alone.
    if (kind == 58) {
        CostLines(L, b->Template->BuildCostFlatFee, COST_SHORT_NAME);
        return;
    }
    L.Resource(0, GetRenovationCost(b), COST_FORMAT, COST_SHORT_AMOUNT);
}

// Kind 25: an entry of the open building window's own stock.
void BuildingStorageContent(Lines& L, int32_t id)
{
    const CMVOrvaneProductionBuilding* b = GameGlobal.Player.SelectedBuilding;
    // The id is a position in the inventory, which can change while the tooltip is up, so the
    // range and the entry are both checked.
    if (!b || id < 0 || (uint32_t)id >= b->Inventory.ElementNum() || !b->Inventory[(uint32_t)id]) {
        return;
    }
    const InventoryItem* item = b->Inventory[(uint32_t)id];
    wChar name[64] = {}, text[160] = {};
    GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, item->Resource, 2));
    // Rounded up, so a remainder of 0.3 still shows as 1 and is not taken for an empty store.
    FormatString(text, 160, L"<CFFFFFFFF>%c<C>%s %d", (wChar)ResourceGlyph(item->Resource), name,
                 (int32_t)ceilf(item->Quantity));
    L.Centred();
    L.Style(TITLE, 0.0f, 0.0f);
    L.Line(text);
}

// Kind 33: the resource pile the selected villager carries.
void VillagerCarryingContent(Lines& L)
{
    const CMVOrvaneResourceInWorld* pile = SelectedResident ? SelectedResident->AIAttachedObject : nullptr;
    // The villager may carry nothing, and the Kind test makes sure the attached object is a
    // resource pile before its resource and amount are read.
    if (!pile || pile->Kind != KIND_RESOURCE_IN_WORLD) {
        return;
    }
    wChar name[64] = {}, text[160] = {};
    GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, pile->ResourceKind, 2));
    FormatString(text, 160, L"<CFFFFFFFF>%c<C>%s %d", (wChar)ResourceGlyph(pile->ResourceKind), name, pile->Amount);
    L.Centred();
    L.Style(TITLE, 0.0f, 0.0f);
    L.Line(text);
}

void FirstName(const CMVOrvaneHuman* v, wChar* out)
{
    // Gender selects the name table, and NameIndex is the row in it. The out buffer must hold 64
    // characters.
    GetTextFromTextListByKeyName(out, 64, QueryFieldString(v->Gender ? 38 : 37, v->NameIndex, 2));
}

// Kind 39: the residents of a house (id 0), or its income (any other id).
void HouseResidentsContent(Lines& L, int32_t id)
{
    const CMVOrvaneProductionBuilding* b = ExplainedBuilding();
    if (!b) {
        return;
    }
    L.FixedWidth(420.0f);
    L.Centred();
    wChar caption[64] = {}, name[64] = {}, perYear[64] = {}, text[256] = {};
    GetTextFromTextListByKeyName(perYear, 64, L"perYear");
    const wChar coin = (wChar)ResourceGlyph(0);
    // Any id but 0 asks for the income, and that branch returns on its own.
    if (id != 0) {
        // The income the house window shows: the residents' taxes of a year and the kind's bonus.
        L.Style(HEADER, 6.0f, 6.0f);
        GetTextFromTextListByKeyName(caption, 64, L"HINT_TotalIncome");
        // The total covers the taxes and the bonus, which the lines below then list separately.
        // Each part is cut to whole coins on its own, so the parts may add up to a little less
        // than the total.
        FormatString(text, 256, L"%s <CFFFFEAFF>%c%d %s<C>", caption, coin, (int32_t)HouseYearlyIncome(b), perYear);
        L.Line(text);
        L.Key(L"HINT_ResidentsIncome");
        for (uint32_t i = 0; i < b->Inmates.ElementNum(); i++) {
            const CMVOrvaneHuman* v = b->Inmates[i];
            // Residents who pay exactly nothing are left out of the list.
            if (!v || v->TaxesPerDay == 0.0f) {
                continue;
            }
            L.Style(LIGHT, 0.0f, 4.0f);
            FirstName(v, name);
            // Taxes are stored per day and shown for a year of 360 days: 0.5 a day reads 180.
            FormatString(text, 256, L"%s %c%d %s", name, coin, (int32_t)(v->TaxesPerDay * 360.0f), perYear);
            L.Line(text);
        }
        L.Style(HEADER, 6.0f, 6.0f);
        L.Key(L"PO_GoldPerHouse");
        L.Style(LIGHT, 0.0f, 4.0f);
        FormatString(text, 256, L"%c%d %s", coin, (int32_t)HouseKindYearlyBonus(b), perYear);
        L.Line(text);
        L.Allowance = 8.0f;
        return;
    }
    L.Style(HEADER, 6.0f, 6.0f);
    L.Key(L"HINT_Residents");
    L.Style(SUBHEADER, 6.0f, 4.0f);
    wChar gender[64] = {}, age[64] = {}, sex[64] = {}, cls[64] = {}, group[64] = {}, work[64] = {}, job[64] = {};
    GetTextFromTextListByKeyName(gender, 64, L"residentGender");
    GetTextFromTextListByKeyName(age, 64, L"residentAge");
    GetTextFromTextListByKeyName(cls, 64, L"class");
    GetTextFromTextListByKeyName(work, 64, L"residentProfession");
    for (uint32_t i = 0; i < b->Inmates.ElementNum(); i++) {
        const CMVOrvaneHuman* v = b->Inmates[i];
        // Someone marked for removal may still be among the inmates and must not be listed.
        if (!v || v->RemovalFlag) {
            continue;
        }
        FirstName(v, name);
        L.Line(name);
        L.Style(LIGHT, 0.0f, 4.0f);
        GetTextFromTextListByKeyName(sex, 64, v->Gender ? L"Female" : L"Male");
        // The age is kept in months. Whole years are shown and at least 1: 7 months read as 1 and
        // 30 months as 2.
        const int32_t years = v->Age / 12 < 1 ? 1 : v->Age / 12;
        FormatString(text, 256, L"<CFFFFC1FF>%s<C> %s   <CFFFFC1FF>%s<C> %d", gender, sex, age, years);
        L.Line(text);
        // Class and work are shown from 144 months on, which is 12 years, and only with a valid
        // profession, because the number is used as a table row.
        if (v->Age > 143 && v->Profession >= 0) {
            GetTextFromTextListByKeyName(group, 64, QueryFieldString(53, v->SocialClass, 2));
            GetTextFromTextListByKeyName(job, 64, QueryFieldString(31, v->Profession, 2));
            FormatString(text, 256, L"<CFFFFC1FF>%s:<C> %s   <CFFFFC1FF>%s<C> %s", cls, group, work, job);
            L.Line(text);
        }
        L.Style(LIGHT, 6.0f, 4.0f);
    }
    L.Allowance = 8.0f;
}

// Kind 50: the city's stock and its stores. The capacity of the town centre is that of the
// city's first building, which does not exist before the town centre stands: the line then
// reads 0.
void StockContent(Lines& L)
{
    L.B->SetSize(qeFloat2(380.0f, 10.0f));    // at least 380 wide, growing with its lines
    L.B->SetAutoGrow(true, true);
    L.Centred();
    L.Style(HEADER, 0.0f, 8.0f);
    L.Key(L"HINT_Stock");
    L.Style(LIGHT, 0.0f, 2.0f);
    const bool creative = GameGlobal.NewGameMode == 2;
    const wChar glyph = (wChar)2473;
    wChar caption[128] = {}, text[256] = {};
    // Writes one caption with its value, reusing the buffers around it. In creative mode the
    // capacities pass true and get the glyph; the numbers of stores pass false and stay readable
    // in every mode.
    auto line = [&](const wChar* key, int32_t value, bool glyphForm) {
        GetTextFromTextListByKeyName(caption, 128, key);
        if (glyphForm) {
            FormatString(text, 256, L"<CFFFFD1FF>%s:<C> %c", caption, glyph);
        } else {
            FormatString(text, 256, L"<CFFFFD1FF>%s:<C> %d", caption, value);
        }
        L.Line(text);
    };
    GetTextFromTextListByKeyName(caption, 128, L"CAP_StockCapacity");
    if (creative) {
        FormatString(text, 256, L"<CFFFFD1FF>%s:<C> %c/%c", caption, glyph, glyph);
    } else {
        FormatString(text, 256, L"<CFFFFD1FF>%s:<C> %d/%d", caption, (int32_t)GameGlobal.Player.Resources.StockTotal,
                     (int32_t)GameGlobal.Player.StorageCapacity);
    }
    L.Line(text);
    const CMVOrvaneProductionBuilding* first = GetFirstCityBuilding(GameGlobal.Buildings);
    line(L"HINT_TownCenterCapacity", first && first->Template ? first->Template->InventorySpace : 0, creative);
    int32_t depots = 0, warehouses = 0, depotCapacity = 0, warehouseCapacity = 0;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        // Unfinished buildings and those marked for removal add neither to the counts nor to the
        // capacities.
        if (!b || b->BuildingState != BUILDING_STATE_COMPLETE || b->RemovalFlag || !b->Template) {
            continue;
        }
        // The capacity is the template's space plus the building's own bonus, so two stores of the
        // same kind can differ.
        const float capacity = (float)b->Template->InventorySpace + b->InventorySpaceBonus;
        if (b->BuildingType == 11) {
            depots++;
            // The sum is cut to a whole number after each building: 1000 plus 250.5 becomes 1250
            // before the next one is added.
            depotCapacity = (int32_t)((float)depotCapacity + capacity);
        } else if (b->BuildingType == 12 || b->BuildingType == 85) {
            // Kind 85 adds its space to the warehouse capacity without raising the number of
            // warehouses.
            warehouses += b->BuildingType == 12 ? 1 : 0;
            warehouseCapacity = (int32_t)((float)warehouseCapacity + capacity);
        }
    }
    line(L"HINT_DepotNumber", depots, false);
    // With no depot the capacity line is dropped, since it could say nothing but 0.
    if (depots > 0) {
        line(L"HINT_DepotCapacity", depotCapacity, creative);
    }
    line(L"HINT_WarehouseNumber", warehouses, false);
    if (warehouses > 0) {
        line(L"HINT_WarehouseCapacity", warehouseCapacity, creative);
    }
    L.Allowance = 6.0f;
}

// Compares with the earlier entries of the same column, so the first mention of a value is printed
// and repeats are skipped. The other answer's column has no influence.
bool SeenBefore(const int32_t (*list)[2], int32_t i, int32_t column)
{
    for (int32_t k = 0; k < i; k++) {
        if (list[k][column] == list[i][column]) {
            return true;
        }
    }
    return false;
}

// Kind 51: what an answer of the question window touches, from the lists its event's script
// filled (ids below 20000 the first answer's, from 20000 the second's). A social-issue code
// holds the issue row in its low byte and above it 1 for the city-wide value or 4 + c for
// social class c; codes of another issue or group come from scripts and are skipped with
// an "Error!" line instead of indexing past the records.
void StatusSummaryContent(Lines& L, int32_t id)
{
    // The list holds both answers side by side. An id of 19999 still reads column 0, and 20000
    // reads column 1.
    const int32_t column = id >= 20000 ? 1 : 0;
    const EventPanelData& data = GetEventPanelData();
    const int32_t shown = 12;
    bool resources = false, issues = false;
    // Both lists are looked through first, because the result decides which headings appear and
    // whether there is a tooltip at all. A negative entry is an empty place.
    for (int32_t i = 0; i < shown; i++) {
        resources |= data.ResourceHints[i][column] >= 0;
        issues |= data.SocialIssueHints[i][column] >= 0;
    }
    if (!resources && !issues) {
        HideTooltipPanel();
        return;
    }
    L.B->SetSize(qeFloat2(380.0f, 10.0f));
    L.B->SetAutoGrow(true, true);
    L.Centred();
    L.Style(HEADER, 0.0f, 8.0f);
    wChar name[64] = {}, text[256] = {};
    if (resources) {
        L.Key(L"CAP_Resources");
        L.Colour(BODY);
        for (int32_t i = 0; i < shown; i++) {
            const int32_t r = data.ResourceHints[i][column];
            if (r < 0 || SeenBefore(data.ResourceHints, i, column)) {
                continue;
            }
            GetTextFromTextListByKeyName(name, 64, QueryFieldString(RESOURCE_TABLE, r, 2));
            FormatString(text, 256, L"<CFFFFD1FF>%c<C> %s <CFFFFD1FF>%d<C>", (wChar)ResourceGlyph(r), name,
                         (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(r));
            L.Line(text);
        }
        // An answer that touches resources alone ends here, before the heading for the issues.
        if (!issues) {
            L.Allowance = 6.0f;
            return;
        }
    }
    L.Style(HEADER, 6.0f, 8.0f);
    L.Key(L"CAP_SocialIssues");
    L.Style(BODY, 0.0f, 8.0f);
    for (int32_t i = 0; i < shown; i++) {
        const int32_t code = data.SocialIssueHints[i][column];
        if (code < 0 || SeenBefore(data.SocialIssueHints, i, column)) {
            continue;
        }
        // A code of 1283 is 5 x 256 + 3: issue row 3 for group 5, which is class 1 and so reads
        // row 3 of the class table.
        const int32_t row = code & 0xFF, group = code >> 8;
        const bool city = group == 1, ofClass = group >= 4 && group <= 7;
        // Rows above 10 are refused because 0 to 9 index the averages and 10 stands for the
        // overall value; the group must be the city or one of four classes.
        if (row > 10 || row >= GetBaseRowCount(SOCIAL_ISSUE_TABLE) || (!city && !ofClass)) {
            LogMessage(L"Error! Tooltip: social-issue code %d of an answer names no issue of the city or a class; skipped", code);
            continue;
        }
        GetTextFromTextListByKeyName(name, 64, QueryFieldString(SOCIAL_ISSUE_TABLE, row, 2));
        const wChar icon = (wChar)QueryFieldInt(SOCIAL_ISSUE_TABLE, row, 4);
        if (city) {
            FormatString(text, 256, L"<CFFFFD1FF>%c<C> %s <CFFFFD1FF>%d<C>", icon, name, GetCityNeedValue(row));
        } else {
            const int32_t c = group - 4;
            ClassNeedsView view;
            GetClassNeedsView(c, &view);
            wChar className[64] = {};
            GetTextFromTextListByKeyName(className, 64, QueryFieldString(53, c + 2, 2));
            // A class nobody belongs to shows dashes, as in the happiness table.
            if (view.Villagers <= 0) {
                FormatString(text, 256, L"<CFFFFD1FF>%c<C> %s (%s) <CFFFFD1FF>--<C>", icon, name, className);
            } else {
                // Row 10 must take Overall, which keeps the index into Average within 0 to 9.
                FormatString(text, 256, L"<CFFFFD1FF>%c<C> %s (%s) <CFFFFD1FF>%d<C>", icon, name, className,
                             row == 10 ? view.Overall : view.Average[row]);
            }
        }
        L.Line(text);
    }
    L.Allowance = 6.0f;
}

// Kind 15: a crop of the open field window's choice list: its seed-time months and the
// yield per 100 squares of the field as the farming counts it (its wells and farm centre,
// pests and attacks, and the field's fertility).
void CropYieldContent(Lines& L, int32_t id)
{
    const CMVOrvaneFarm* field = GameGlobal.Player.SelectedFarm;
    // No open field and an unknown crop both end up as null here, and the tooltip gets no lines.
    const CropTemplate* crop = field ? CropTemplateAt(FarmServicesTable.Crops, id) : nullptr;
    if (!crop) {
        return;
    }
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(WHITE, 0.0f, 6.0f);
    wChar caption[64] = {}, month[64] = {}, text[128] = {}, per[64] = {};
    GetTextFromTextListByKeyName(caption, 64, L"HINT_CropSeedtime");
    FormatString(text, 128, L"<CFFFFD6FF>%s: <C>", caption);
    // The months are appended to the caption already in the buffer, with a comma after each but
    // the last, so that they form one line.
    for (uint32_t i = 0; i < crop->SeedtimeMonths.ElementNum(); i++) {
        GetTextFromTextListByKeyName(month, 64, QueryFieldString(33, *crop->SeedtimeMonths[i], 2));
        // Writing starts at the present end, and the capacity passed on is what is left of the 128
        // characters, so a long list of months cannot run past the buffer.
        const size_t used = wcslen(text);
        FormatString(text + used, 128 - (int)used, i + 1 < crop->SeedtimeMonths.ElementNum() ? L"%s, " : L"%s", month);
    }
    L.Line(text);
    // The first product counts for the yield; a crop that has none shows 0.
    const int32_t perTile = crop->ProductionPerTile.ElementNum() ? crop->ProductionPerTile[0]->Amount : 0;
    // The three factors are multiplied and the fraction is cut at display: a yield factor of 0.5,
    // a fertility of 80 and 3 per tile give 120.
    const float yield = FarmYieldFactor(field) * field->Fertility * (float)perTile;
    GetTextFromTextListByKeyName(caption, 64, L"HINT_CropYield");
    GetTextFromTextListByKeyName(per, 64, L"HINT_Per100Square");
    FormatString(text, 128, L"<CFFFFD6FF>%s:<C> %d %s", caption, (int32_t)yield, per);
    L.Line(text);
}

// The one place where a kind is matched to its content. A new kind needs a case here, or it is
// handled as plain text. The id and the hover text are passed on as they came, so checking them is
// up to the content functions.
void BuildContent(Lines& L, int32_t kind, int32_t id, const wChar* hover)
{
    // A control that names no text key has nothing to explain.
    if (InList(kind, { TIP_TEXT_KEY, TIP_TEXT_KEY_WIDE, TIP_TEXT_KEY_NARROW, TIP_TIMED_TEXT, TIP_WRAPPED_TEXT }) &&
        (!hover || !hover[0])) {
        // Closes the tooltip instead of leaving an empty frame; Rebuild then stops before sizing.
        HideTooltipPanel();
        return;
    }
    switch (kind) {
    // Content functions either write lines or return early. An early return leaves the panel
    // visible with the lines written so far, unless the function also hides it.
    case TIP_PLACING_BUILDING: PlacingBuildingContent(L); break;
    case TIP_BUILDING_INFO: BuildingInfoContent(L, hover, false); break;
    case TIP_BUILDING_BRIEF: BuildingInfoContent(L, hover, true); break;
    case TIP_FARM_BUILD_ITEM: FarmBuildItemContent(L, hover); break;
    case TIP_ROAD_BUILD_ITEM: RoadBuildItemContent(L, hover); break;
    case TIP_ROAD_LENGTH: RoadLengthContent(L, id); break;
    case TIP_AREA_SIZE: AreaSizeContent(L); break;
    case TIP_SELECTED_AREA: SelectedAreaContent(L); break;
    case TIP_BRIDGE_LENGTH:
    case TIP_WALL_LENGTH: LineLengthContent(L, kind, id); break;
    case TIP_PLAZA_SIZE: PlazaSizeContent(L); break;
    case TIP_SOCIAL_ISSUE: SocialIssueContent(L, id); break;
    case TIP_BUILDING_UPGRADE: BuildingUpgradeContent(L, id); break;
    case TIP_BUILDING_LEVEL_UP: BuildingLevelUpContent(L); break;
    case TIP_BUILDING_STORAGE: BuildingStorageContent(L, id); break;
    case TIP_VILLAGER_CARRYING: VillagerCarryingContent(L); break;
    case TIP_HOUSE_RESIDENTS: HouseResidentsContent(L, id); break;
    case TIP_STOCK: StockContent(L); break;
    case TIP_STATUS_SUMMARY: StatusSummaryContent(L, id); break;
    case TIP_CROP_YIELD: CropYieldContent(L, id); break;
    case TIP_REPAIR_COST:
    case TIP_REBUILD_COST: RepairCostContent(L, kind); break;
    case TIP_CONSTRUCTION_SITE: ConstructionSiteContent(L); break;
    case TIP_FARM_STATUS: FarmStatusContent(L); break;
    case TIP_PEN_ANIMALS: PenAnimalsContent(L, id); break;
    case TIP_BUY_ANIMAL: BuyAnimalContent(L, id); break;
    case TIP_NO_WORKER: NoWorkerContent(L, id); break;
    case TIP_NO_UPKEEP: NoUpkeepContent(L, id); break;
    case TIP_PEST: PestContent(L, id); break;
    case TIP_PEN_PEST_COST:
    case TIP_FIELD_PEST_COST:
    case TIP_ORCHARD_PEST_COST: PestCostContent(L, kind); break;
    case TIP_WORKPLACE_OUTPUT: WorkplaceOutputContent(L, id); break;
    case TIP_YIELD_OUTPUT: YieldOutputContent(L, id); break;
    case TIP_RESOURCE_GROUP: ResourceGroupContent(L, id); break;
    case TIP_MARKET_PROFIT: MarketProfitContent(L); break;
    case TIP_POPULATION: PopulationContent(L); break;
    case TIP_HAPPINESS: HappinessContent(L, Composer.Labels); break;
    case TIP_HOUSE_PROBLEM:
    case TIP_CITIZEN_PROBLEM: ProblemContent(L, kind, id); break;
    case TIP_RESEARCH_NODE: ResearchNodeContent(L, id); break;
    case TIP_POLICY: PolicyContent(L, id); break;
    case TIP_INFLUENCE: InfluenceContent(L); break;
    case TIP_NOTIFICATION: NotificationContent(L, id); break;
    case TIP_TUTORIAL_WINDOW: TutorialWindowContent(L, id); break;
    case TIP_TRADE_SHIP:
    case TIP_CARAVAN_TRADE: TradeContent(L, kind); break;
    case TIP_TRADE_COUNT_UP:
    case TIP_TRADE_COUNT_DOWN: TradeCountContent(L, kind, hover); break;
    default: TextOnlyContent(L, kind, hover); break;
    }
}

void HideTableLabels(CGuiPanel* panel)
{
    // The labels sit on the panel and not in the box, so clearing the box leaves them alone. They
    // are hidden before new content is built, and the happiness table shows its own again.
    for (int32_t index : Composer.Labels) {
        if (index >= 0 && (uint32_t)index < panel->Label.ElementNum()) {
            panel->Label[(uint32_t)index]->Show(false);
        }
    }
}

void Rebuild(CGuiPanel* panel, int32_t kind, int32_t id, const wChar* hover)
{
    CHintBox* box = Composer.Box;
    HideTableLabels(panel);
    // The last content may have fixed the width or changed the size, so growth, size and margins
    // are all set back before the box is cleared for new lines.
    box->SetAutoGrow(true, true);
    box->SetSize(qeFloat2(10.0f, 10.0f));
    box->SetMargins(qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    box->Clear();
    // Must come before the content is built: content functions refuse by hiding the panel, and
    // showing it afterwards would undo that.
    ShowTooltipPanel();
    Lines L(box);
    BuildContent(L, kind, id, hover);
    if (!IsPanelVisible(TOOLTIP_PANEL)) {
        return;                                // the content closed the tooltip
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        // The frame follows the box, with its height corrected by the room the content asked for.
        // A box 320 x 100 with an allowance of 6 and a Padding.z of 4 gets a frame 320 x 102.
        frame->SetSize(box->GetSize() + qeFloat2(0.0f, L.Allowance - L.S.Padding.z));
    }
}

void Place(CGuiPanel* panel)
{
    qeFloat2 cursor = GetGuiMousePosition();
    qeFloat2 screen = GetGuiScreenSize();
    // Used when the panel has no background frame. Otherwise the frame's size is taken and not the
    // box's, as the frame is the visible outline and includes the allowance.
    qeFloat2 size(10.0f, 10.0f);
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        size = frame->Size;
    }
    panel->UpdateControlPositions(TooltipPosition(cursor, size, screen));
}

} // namespace

// Refuses a null or empty name before the path test sees it. Each refusal is logged, with an empty
// string in place of null so that the format always gets a text.
bool TooltipPictureAllowed(const wChar* name)
{
    if (!name || !name[0] || !IsSafeDataPath(name)) {
        LogMessage(L"Error! Tooltip picture <%s> is not a path inside the data tree; not shown", name ? name : L"");
        return false;
    }
    return true;
}

float DistanceToNearestBuilding(const qeFloat3& at)
{
    // Also the result when there is no building, so an empty map counts as far from everything and
    // no distance above 10000 is returned.
    float best = 10000.0f;
    const CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (!b || b->RemovalFlag) {
            continue;
        }
        const qeFloat3 d = b->Position - at;
        // The distance is taken in three dimensions, so a difference in height counts too.
        const float distance = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
        if (distance < best) {
            best = distance;
        }
    }
    return best;
}

qeFloat2 TooltipPosition(const qeFloat2& cursor, const qeFloat2& box, const qeFloat2& screen)
{
    // The tooltip normally stands to the right of and below the cursor: a cursor at 100, 100 gives
    // 116, 121.
    float x = cursor.x + 16.0f, y = cursor.y + 21.0f;
    if (x + box.x + 20.0f > screen.x) {
        // Held 20 inside the right edge. On a screen 1920 wide, a box 300 wide is put at 1600.
        x = screen.x - box.x - 20.0f;
        if (y + box.y + 40.0f > screen.y) {
            // In the lower right corner the box goes above the cursor. With a cursor at 1800, 1000
            // on a screen of 1920 x 1080 and a box of 300 x 200, y is 1021 - 200 - 35 = 786.
            // Holding it at the bottom edge as well would give 1600, 840 and cover the cursor.
            y = y - box.y - 35.0f;
        }
    } else if (y + box.y + 40.0f > screen.y) {
        // When just the bottom is too close, the box is pushed up to 40 above the edge; it still
        // stands to the right of the cursor and does not cover it.
        y = screen.y - box.y - 40.0f;
    }
    return qeFloat2(x, y);
}

// Forgets the last hover, so the next one counts as new. Kind 0 cannot match a real hover, because
// UpdateTooltipPanel turns away kinds below 1. The box and the labels stay as they are.
void ResetTooltipState()
{
    Composer.Refused = false;
    Composer.LastKind = 0;
    Composer.LastId = 0;
    Composer.LastText[0] = 0;
    Composer.Timer = 0.0f;
}

/*
================
DecideTooltipRebuild

Kind 11 always rebuilds; any other kind unless the panel shows the same kind, id and text.
Kinds 12 and 55 share a timer that other kinds reset: 55 closes after three seconds, 12
after four unless its building's site decides its work; 8 and 43 rebuild every frame, and 5
while its notice names a building.
================
*/
TooltipDecision DecideTooltipRebuild(const TooltipHover& hover, bool panelVisible, float frameTime, int32_t placingKind,
                                     bool noticeHasBuilding)
{
    TooltipDecision d = { false, false };
    const wChar* text = hover.Text ? hover.Text : L"";
    // A null text counts as an empty one, so a control without text still compares equal to itself
    // from one update to the next.
    const bool sameHover = hover.Kind == Composer.LastKind && hover.Id == Composer.LastId && wcscmp(text, Composer.LastText) == 0;
    // A hidden panel normally asks for a rebuild, but not when the same hover was just refused;
    // without that exception the refused content would be tried and logged again in every frame.
    d.Rebuild = hover.Kind == TIP_FREE_TEXT || (!panelVisible && !(sameHover && Composer.Refused)) || !sameHover;
    // The hover is recorded before it is built, and Refused is cleared so that the new content can
    // set it afresh.
    if (d.Rebuild) {
        Composer.Refused = false;
        Composer.LastKind = hover.Kind;
        Composer.LastId = hover.Id;
        copywchar(text, 128, Composer.LastText);
    }
    // Frame times add up while one of these two kinds is hovered, and a hover of another kind sets
    // the count back to 0.
    if (hover.Kind == TIP_PLACING_BUILDING || hover.Kind == TIP_TIMED_TEXT) {
        Composer.Timer += frameTime;
    } else {
        Composer.Timer = 0.0f;
    }
    if (hover.Kind == TIP_TIMED_TEXT && Composer.Timer > 3.0f) {
        d.Hide = true;
    } else if (hover.Kind == TIP_PLACING_BUILDING) {
        if (Composer.Timer <= 4.0f || SiteDecidesWork(placingKind)) {
            // Rebuilt even with an unchanged hover, because the content depends on the timer, the
            // cursor's place on the map and the work efficiency there.
            d.Rebuild = true;
        } else {
            d.Hide = true;
        }
    } else if (hover.Kind == TIP_BUILDING_UPGRADE || hover.Kind == TIP_TRADE_SHIP ||
               (hover.Kind == TIP_CONSTRUCTION_SITE && noticeHasBuilding)) {
        // What these kinds show can change while the cursor rests on the same control, so an equal
        // hover is no reason to keep the old lines.
        d.Rebuild = true;
    }
    // Hiding wins. Once the time is up the panel is invisible, which by the first rule would ask
    // for a rebuild and bring the expired tooltip back.
    if (d.Hide) {
        d.Rebuild = false;
    }
    return d;
}

CHintBox* TooltipBox()
{
    // Null until InitTooltipPanel has found its panel, and null again after ReleaseTooltipPanel.
    return Composer.Box;
}

/*
================
InitTooltipPanel

The box on panel 75 and the 72 table labels: the prototype and its 71 clones, hidden.
================
*/
void InitTooltipPanel()
{
    // Without the panel nothing is changed, and UpdateTooltipPanel does no drawing either.
    CGuiPanel* panel = TipPanel();
    if (!panel) {
        return;
    }
    // The function can run again for a new panel list, so an earlier box is given up first and not
    // leaked.
    if (Composer.Box) {
        Composer.Box->Panel = nullptr;         // a box of an earlier panel list: its panel went with it
        delete Composer.Box;
    }
    Composer.Box = new CHintBox(panel, qeFloat2(0.0f, 0.0f), qeFloat2(10.0f, 10.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    Composer.Box->Clear();
    Composer.Box->SetAutoGrow(true, true);
    int32_t prototype = panel->GetLabelId(L"LAB_ClassHint_0");
    if (prototype < 0) {
        LogMessage(L"Error!!! CloneLabel <%s> in panel <%s>", L"LAB_ClassHint_0", panel->PanelFileName);
        // Falls back to the panel's first label, so the table can still be built after the error
        // is logged.
        prototype = 0;
    }
    // Every place starts as missing, which covers both the early return below and clones that
    // fail.
    for (int32_t& index : Composer.Labels) {
        index = -1;
    }
    // The prototype may be the fallback 0, which is no valid position in an empty list, so this
    // has to be tested before it is used.
    if (panel->Label.ElementNum() == 0) {
        return;
    }
    Composer.Labels[0] = prototype;
    panel->Label[(uint32_t)prototype]->Show(false);
    for (int32_t i = 1; i < TOOLTIP_TABLE_LABELS; i++) {
        const int32_t clone = panel->CloneLabelByIndex(prototype);
        if (clone < 0) {
            continue;
        }
        // The label is fetched by its new position after the cloning, because the call adds to the
        // very list that is read here.
        CLabel* label = panel->Label[(uint32_t)clone];
        // Gives the clones names of their own, from LAB_ClassHint_1 upward, so they do not share
        // the prototype's name.
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_ClassHint_%d", i);
        label->Show(false);
        Composer.Labels[i] = clone;
    }
    // Done once after the loop, when the clones are in the label list.
    panel->RebuildDrawList();
    ResetTooltipState();
}

void ShowTooltipPanel() { ShowPanel(TOOLTIP_PANEL); }
void HideTooltipPanel() { HidePanel(TOOLTIP_PANEL); }

void ReleaseTooltipPanel()
{
    delete Composer.Box;
    // Cleared so that a later update sees there is no box and stops, and so that a second release
    // deletes nothing.
    Composer.Box = nullptr;
}

void UpdateTooltipPanel()
{
    RefreshPlacementWorkEfficiency();          // the placement's efficiency, also for the state dump
    CGuiPanel* panel = TipPanel();
    if (!panel || !Composer.Box || !QEngine) {
        return;
    }
    const HintRequestRecord& hover = QEngine->HintRequest;
    // While the camera is being turned or moved with the mouse, the tooltip stays hidden even if a
    // control is under the cursor.
    const bool dragging = CameraControl.RotationDrag || CameraControl.PanDrag;
    if (dragging || hover.Requested != 1 || hover.Kind < 1) {
        // The last hover is kept here. If the same control is hovered again, the hidden panel is
        // what causes the rebuild.
        HideTooltipPanel();
    } else {
        const TooltipHover h = { hover.Kind, hover.Item, hover.Text };
        // The decision gets the panel's visibility, the frame time and the game state as
        // arguments, so of the shared state it touches Composer alone.
        const TooltipDecision d =
            DecideTooltipRebuild(h, IsPanelVisible(TOOLTIP_PANEL), QEngine->RealFrameDelta,
                                 GameGlobal.Player.AddingTemplateIndex, HoveredNotification.Building != nullptr);
        if (d.Hide) {
            HideTooltipPanel();
            return;
        }
        if (d.Rebuild) {
            Rebuild(panel, hover.Kind, hover.Item, hover.Text);
        }
    }
    // Asked anew, since building the content may have closed the panel. Placing runs with or
    // without a rebuild, which is how the tooltip follows the cursor while its text stays the
    // same.
    if (IsPanelVisible(TOOLTIP_PANEL)) {
        Place(panel);
    }
}
