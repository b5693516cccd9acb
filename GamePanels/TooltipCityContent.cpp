// The tooltips about the people and the management of the city: the population summary,
// the happiness table by social issue and class, house and citizen problems, a research
// node, a decree, the influence points, an entry of the notification list, the tutorial
// window's buttons, the trade ships and caravans, and the trade amount buttons.
#include "TooltipLines.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_TextTokens.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Quests.h"
#include "Morvane_Research.h"
#include "Morvane_SocialPolicies.h"
#include "Morvane_GameCalendar.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>

// Splits the percentage into three bands: up to 33 gives the reddish colour, 34 to 66 the orange
// one and 67 upward the pale one. The value is not clamped first, so a negative one gets the first
// colour and one above 100 the last.
qeFloat4 HintPercentColor(int32_t percent)
{
    if (percent <= 33) {
        return qeFloat4(0.957f, 0.431f, 0.353f, 1.0f);
    }
    if (percent <= 66) {
        return qeFloat4(0.973f, 0.643f, 0.176f, 1.0f);
    }
    return qeFloat4(1.0f, 1.0f, 0.84f, 1.0f);
}

namespace Tooltip {

namespace {

// Row 10 of the social issue table stands for overall happiness, and rows 0 to 9 are the single
// issues. The happiness table moves this row to its top.
const int32_t OVERALL_ISSUE = 10;
const int32_t CLASS_COUNT = 4;
// Added to a class number that counts from 0, so class 0 reads row 2 and class 3 reads row 5.
const int32_t FIRST_CLASS_ROW = 2;             // social classes are rows 2 to 5 of table 53
// These ids are compared with a notice's Id, and that same Id is the row of its text in the
// notification table. Renumbering that table therefore means changing these values as well.
const int32_t NOTICE_QUEST = 38, NOTICE_RESEARCH = 39, NOTICE_PROFESSION = 4, NOTICE_RESEARCH_OVER = 24,
              NOTICE_RIOTS = 29;

// The format has to take a string and then an integer, in that order, because the caption and the
// value are passed that way.
void CaptionValue(Lines& L, const wChar* format, const wChar* key, int32_t value)
{
    wChar caption[128] = {}, text[256] = {};
    Text(caption, 128, key);
    FormatString(text, 256, format, caption, value);
    L.Line(text);
}

// Two look-ups in a row: the table cell gives a text key, and the text list turns the key into the
// displayed words. The out buffer must hold at least 64 characters, since that size is passed on
// without being asked for.
void Name(wChar* out, int32_t table, int32_t row, int32_t column)
{
    Text(out, 64, QueryFieldString(table, row, column));
}

// The width of a text in the font of panel 75's first label, 700 without a label.
float TextWidth(const wChar* text)
{
    return FirstLabelTextWidth(text);
}

// Lets TextNotice pick its fixed-width layout outright when there is no label whose font could
// measure the text.
bool HasNoLabel()
{
    CGuiPanel* panel = FindPanelById(TOOLTIP_PANEL);
    return !panel || panel->Label.ElementNum() == 0;
}

// A text as wide as the threshold or wider gets the fixed width and is centred, while a narrower
// one keeps the box's own growth. With the tutorial's 640 and 512, a text 639 wide stays as it is
// and one 640 wide goes into a box 512 wide.
void WidthRule(Lines& L, const wChar* text, float threshold, float width)
{
    L.Style(L.S.Color, 0.0f, 0.0f);
    L.Font3();
    if (TextWidth(text) >= threshold) {
        L.FixedWidth(width);
        L.Centred();
    }
    L.Line(text);
}

// Writes one cell of the happiness table straight onto a panel label, outside the flow of text
// lines. An index of -1 marks a label that could not be cloned, and such a cell is skipped. With
// keepColour the colour argument is ignored and the label keeps the colour it has.
void PlaceTableLabel(CGuiPanel* panel, int32_t index, const wChar* text, const qeFloat4& colour, int32_t align, float x,
                     float y, bool keepColour)
{
    // The negative test has to come before the cast, because -1 turned unsigned would be a huge
    // index.
    if (!panel || index < 0 || (uint32_t)index >= panel->Label.ElementNum()) {
        return;
    }
    CLabel* label = panel->Label[(uint32_t)index];
    label->SetText(text);
    if (!keepColour) {
        label->SetColor(colour);
    }
    label->SetAlign(align);
    label->SetPosition(qeFloat2(x, y));
    label->Show(true);
}

const ResearchRecord* ResearchAtRow(int32_t row)
{
    const ResearchManager& research = GameGlobal.Research;
    for (uint32_t i = 0; i < research.Researches.ElementNum(); i++) {
        if (research.Researches[i]->Row == row) {
            return research.Researches[i];
        }
    }
    return nullptr;
}

// Adds up the soldiers of the barracks whose construction is complete; one still being built
// counts for nothing.
int32_t BarracksSoldiers()
{
    // The row is looked up on the first call and kept for the program run. If the table has no
    // such key the row is negative, no building matches and the sum stays 0.
    static const int32_t barracks = GetFieldIdByColumn(KIND_TABLE, 1, L"Barracks");
    int32_t soldiers = 0;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        if (b && barracks >= 0 && b->BuildingType == barracks && b->BuildingState == BUILDING_STATE_COMPLETE) {
            soldiers += b->SoldierCount;
        }
    }
    return soldiers;
}

// Shows one task of the quest, tested in a fixed order: a research, then a building, then goods
// when no soldiers are asked for, and otherwise soldiers. A quest with both a research key and a
// soldier count therefore shows the research alone.
void QuestNotice(Lines& L)
{
    L.FixedWidth(340.0f);
    // The width is set before this test, so without a shown quest the tooltip is left with no
    // lines.
    const QuestRecord* quest = GetShownQuest(&GameGlobal.Quests);
    if (!quest) {
        return;
    }
    L.Centred();
    L.Style(L.S.Color, 0.0f, 10.0f);
    wChar name[64] = {}, text[256] = {};
    if (quest->ResearchKey[0]) {
        L.Key(L"HINT_CampaignQuestNotB", 256);
        // The research key leads to a list position and the position to a record, whose Row is the
        // table row. Without a record the row passed on is -1.
        const ResearchRecord* r = GetResearch(&GameGlobal.Research, GetResearchIndex(&GameGlobal.Research, quest->ResearchKey));
        L.Key(QueryFieldString(RESEARCH_TABLE, r ? r->Row : -1, 2), 64);
    } else if (quest->BuildKey[0]) {
        L.Key(L"HINT_CampaignQuestNotD", 256);
        L.Key(QueryFieldString(KIND_TABLE, GetFieldId(KIND_TABLE, quest->BuildKey), 2), 64);
    } else if (quest->Soldiers <= 0) {
        L.Key(L"HINT_CampaignQuestNotA", 256);
        for (uint32_t i = 0; i < quest->Prices.ElementNum(); i++) {
            const QuestPrice* p = quest->Prices[i];
            const int32_t need = (int32_t)p->Amount, stock = Stock(p->Resource);
            Name(name, RESOURCE_TABLE, p->Resource, 2);
            // A shortage is coloured and also shows the stock: a need of 20 with 15 in store ends
            // in "20 (15)". With exactly 20 in store the plain form is used.
            if (need > stock) {
                FormatString(text, 256, L"%c<CFF3333FF>%s %d (%d)<C>", (wChar)ResourceGlyph(p->Resource), name, need, stock);
            } else {
                FormatString(text, 256, L"%c%s %d", (wChar)ResourceGlyph(p->Resource), name, need);
            }
            L.Line(text);
        }
    } else {
        // HintValues is shared by the tooltip contents, so the number is stored right before the
        // text is expanded; otherwise a figure left by an earlier tooltip could still be in it.
        QEngine->HintValues[0] = quest->Soldiers;
        wChar line[512] = {};
        Text(line, 512, L"HINT_CampaignQuestNotC");
        ExpandTextTokens(line, 512);
        L.Line(line);
        const int32_t soldiers = BarracksSoldiers();
        Text(name, 64, L"HINT_Soldiers");
        if (soldiers < quest->Soldiers) {
            FormatString(text, 256, L"<CFF3333FF>%s %d (%d)<C>", name, quest->Soldiers, soldiers);
        } else {
            FormatString(text, 256, L"%s %d", name, quest->Soldiers);
        }
        L.Line(text);
    }
}

// The notice text comes from the table, but the rest is read from the research manager at the time
// of building, so it describes the research active now and not the one active when the notice was
// raised.
void ResearchNotice(Lines& L)
{
    L.FixedWidth(420.0f);
    L.Centred();
    L.Style(L.S.Color, 0.0f, 10.0f);
    L.Key(QueryFieldString(NOTIFICATION_TABLE, NOTICE_RESEARCH, 2), 2048);
    const ResearchManager& research = GameGlobal.Research;
    // With no active research the tooltip ends after the notice text, and the queue is not listed
    // either.
    if (!research.Active) {
        return;
    }
    L.Style(L.S.Color, 0.0f, 6.0f);
    L.Key(QueryFieldString(RESEARCH_TABLE, research.Active->Row, 2), 64);
    L.Style(L.S.Color, 0.0f, 10.0f);
    wChar text[512] = {};
    Text(text, 512, QueryFieldString(RESEARCH_TABLE, research.Active->Row, 3));
    ExpandTextTokens(text, 512);
    L.Line(text);
    wChar caption[64] = {}, days[64] = {};
    Text(caption, 64, L"CAP_ResearchRemaining");
    Text(days, 64, L"CAP_days");
    FormatString(text, 512, L"<CFFFFA3FF>%s:<C> %d %s", caption, GetResearchDaysLeft(&GameGlobal.Research, GetDayLength(&GameGlobal.GameCalendar)), days);
    L.Line(text);
    bool queued = false;
    // Starts at slot 1, so slot 0 is not listed. A negative entry marks an empty slot and is
    // stepped over, which means gaps in the queue do no harm.
    for (int slot = 1; slot < RESEARCH_QUEUE_SLOTS; slot++) {
        const int32_t row = research.Queue[slot];
        if (row < 0) {
            continue;
        }
        // The heading waits for the first filled slot, so an empty queue shows no heading.
        if (!queued) {
            L.Style(L.S.Color, 0.0f, 6.0f);
            L.Key(L"CAP_ResearchQueue");
            L.Style(L.S.Color, 0.0f, 2.0f);
            queued = true;
        }
        // A queue entry is a position in the research list, not a table row, so it goes through
        // the record. If no record is found the number itself is used as the row.
        const ResearchRecord* r = GetResearch(&research, row);
        L.Key(QueryFieldString(RESEARCH_TABLE, r ? r->Row : row, 2), 64);
    }
}

// Works in a fixed order: load the text, replace its tokens, choose the layout by width, then
// write the lines. The tokens must be replaced before the width is measured, as a long name can
// push the text over the limit.
void TextNotice(Lines& L, const HUDNotification& notice)
{
    wChar text[2048] = {}, name[64] = {};
    Text(text, 2048, QueryFieldString(NOTIFICATION_TABLE, notice.Id, 2));
    if (notice.Id == NOTICE_PROFESSION) {
        int32_t profession = notice.Value;
        // A profession outside the table is logged and replaced by row 0, so the name look-up
        // below stays within the table.
        if (profession < 0 || profession >= GetBaseRowCount(PROFESSION_TABLE)) {
            LogMessage(L"Error! HINT EGMH_NotificationHint Sort == 4, Profession:%d", profession);
            profession = 0;
        }
        Name(name, PROFESSION_TABLE, profession, 2);
        SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", name);
        ExpandTextTokens(text, 256);
    } else if (notice.Id >= 13 && notice.Id <= 23) {
        Name(name, SOCIAL_GROUP_TABLE, notice.Value + FIRST_CLASS_ROW, 2);
        SetTextToken(&GameGlobal.TextTokens, L"[SOCIAL_GROUP]", name);
        ExpandTextTokens(text, 2048);
        // The name buffer is used again for the plural, which is why the singular token is
        // expanded before this point.
        Name(name, SOCIAL_GROUP_TABLE, notice.Value + FIRST_CLASS_ROW, 4);
        SetTextToken(&GameGlobal.TextTokens, L"[SOCIAL_GROUP_PLURAL]", name);
        ExpandTextTokens(text, 2048);
    }
    // These two notices take the fixed-width layout whatever their text measures, because they add
    // lines of their own: a finished research puts a title above the text, and riots add the class
    // and the issue below it.
    if (HasNoLabel() || TextWidth(text) >= 640.0f || notice.Id == NOTICE_RESEARCH_OVER || notice.Id == NOTICE_RIOTS) {
        L.FixedWidth(512.0f);
        L.Centred();
        L.Style(L.S.Color, 0.0f, 0.0f);
        if (notice.Id == NOTICE_RESEARCH_OVER) {
            wChar caption[64] = {}, line[256] = {};
            Text(caption, 64, L"CAP_researchOver");
            Name(name, RESEARCH_TABLE, notice.Value, 2);
            FormatString(line, 256, L"%s - <CFFFFA3FF>%s<C>", caption, name);
            L.Line(line);
        }
        L.Allowance = 6.0f;
    } else {
        L.Font3();
        L.Style(L.S.Color, 0.0f, 0.0f);
        L.Allowance = 5.0f;
    }
    L.Line(text);
    if (notice.Id == NOTICE_RIOTS) {
        wChar caption[64] = {}, line[256] = {};
        Text(caption, 64, L"HINT_RiotsClass");
        Name(name, SOCIAL_GROUP_TABLE, notice.Value + FIRST_CLASS_ROW, 2);
        FormatString(line, 256, L"<CFFFFA3FF>%s:<C> %s", caption, name);
        L.Line(line);
        Text(caption, 64, L"HINT_RiotsSI");
        Name(name, SOCIAL_ISSUE_TABLE, notice.Value2, 2);
        // Column 4 of the issue table holds the character code of the issue's icon, which is why
        // it is read as a number and printed with %c.
        FormatString(line, 256, L"<CFFFFA3FF>%s:<C> %c %s", caption, (wChar)QueryFieldInt(SOCIAL_ISSUE_TABLE, notice.Value2, 4), name);
        L.Line(line);
    }
}

// One decree bonus by the value type of table 58.
void DecreeBonusLine(Lines& L, const PolicyBonus* bonus)
{
    // The type in column 3 of the bonus table decides the number format, and a type not named here
    // falls through to two decimals. The plus sign comes from the format for values above 0; a
    // negative number brings its own minus and 0 is shown without a sign. A PERCENT value of 0.25
    // reads "+25%".
    wChar name[128] = {}, text[256] = {};
    Text(name, 128, QueryFieldStringByKeyname(DECREE_BONUS_TABLE, bonus->Name, 2));
    const wChar* type = QueryFieldStringByKeyname(DECREE_BONUS_TABLE, bonus->Name, 3);
    const float value = bonus->Value;
    if (wcscmp(type, L"PERCENT") == 0) {
        FormatString(text, 256, value > 0.0f ? L"%s +%d%%" : L"%s %d%%", name, (int32_t)(value * 100.0f));
    } else if (wcscmp(type, L"BOOL") == 0) {
        copywchar(name, 256, text);
    } else if (wcscmp(type, L"VALUE") == 0) {
        // A value with a fraction gets one decimal, and column 5 set to 1 forces that for whole
        // numbers too: 2.0 reads "+2.0" with the mark and "+2" without it.
        const bool decimal = value != floorf(value) || QueryFieldIntByKeyname(DECREE_BONUS_TABLE, bonus->Name, 5) == 1;
        if (decimal) {
            FormatString(text, 256, value > 0.0f ? L"%s +%0.1f" : L"%s %0.1f", name, (double)value);
        } else {
            FormatString(text, 256, value > 0.0f ? L"%s +%d" : L"%s %d", name, (int32_t)value);
        }
    } else {
        FormatString(text, 256, L"%s %0.2f", name, (double)value);
    }
    ExpandTextTokens(text, 256);
    L.Line(text);
}

// Compares the full key with case taken into account, so the unlocked list must spell it exactly
// as the decree does. An empty list gives false.
bool PolicyUnlocked(const wChar* key)
{
    const CContainer<UnlockedPolicyName>& unlocked = GameGlobal.Player.UnlockedPolicies;
    for (uint32_t i = 0; i < unlocked.ElementNum(); i++) {
        if (wcscmp(unlocked[i]->Text, key) == 0) {
            return true;
        }
    }
    return false;
}

// Accepts null and answers false for it, which lets callers pass the notice's building unchecked.
// The actor type is tested before BuildingType is compared.
bool IsTradeBuilding(const CMVOrvaneProductionBuilding* b)
{
    // Looked up once and kept. The test for a row of 0 or more keeps a failed look-up from
    // matching a building whose type is also negative.
    static const int32_t caravan = GetFieldIdByColumn(KIND_TABLE, 1, L"CaravanTrade");
    return b && b->GetActorType() == KIND_PRODUCTION_BUILDING &&
           (b->BuildingType == 10 || b->BuildingType == 73 || (caravan >= 0 && b->BuildingType == caravan));
}

} // namespace

// Kind 26: adults, young people, children and families, the dwellings and the classes.
void PopulationContent(Lines& L)
{
    const CMVPlayer& player = GameGlobal.Player;
    L.Centred();
    L.Style(TITLE, 0.0f, 4.0f);
    L.Key(L"HINT_Residents");
    L.Style(LIGHT, 0.0f, 4.0f);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_Adults", player.AdultCount);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_Youngs", player.YoungCount);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_Children", player.ChildCount);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_Family", player.FamilyCount);
    int32_t dwellings = 0, occupied = 0;
    for (uint32_t i = 0; i < player.Houses.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* h = player.Houses[i];
        // A null entry or a house without a template becomes -1, which is none of the classes
        // accepted below, so h may be used inside the branch without another test.
        const int32_t houseClass = h && h->Template ? h->Template->HouseType : -1;
        if (houseClass == 1 || houseClass == 2 || houseClass == 3 || houseClass == 5) {
            dwellings++;
            occupied += h->Inmates.ElementNum() > 0 ? 1 : 0;
        }
    }
    L.Style(TITLE, 4.0f, 4.0f);
    L.Key(L"HINT_HousesNo");
    L.Style(LIGHT, 0.0f, 4.0f);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_TotalHouse", dwellings);
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_OccupiedHouse", occupied);
    // Held at 0 or above. With 40 dwellings of which 33 have at least one inmate, the line reads
    // 7.
    CaptionValue(L, L"<CFFFFD6FF>%s:<C> %d", L"HINT_EmptyHouse", dwellings - occupied > 0 ? dwellings - occupied : 0);
    L.Style(TITLE, 5.0f, 4.0f);
    L.Key(L"class");
    L.Style(LIGHT, 0.0f, 4.0f);
    // The order matters: the same index selects the count, the glyph and the table row, so a swap
    // here would put numbers beside the wrong class names.
    const int32_t counts[CLASS_COUNT] = { player.PeasantCount, player.LaborerCount, player.MerchantCount, player.GentryCount };
    wChar name[64] = {}, text[128] = {};
    for (int32_t c = 0; c < CLASS_COUNT; c++) {
        Name(name, SOCIAL_GROUP_TABLE, c + FIRST_CLASS_ROW, 2);
        FormatString(text, 128, L"%c %s %d", (wChar)(CLASS_GLYPH + c), name, counts[c]);
        L.Line(text);
    }
    L.Allowance = 4.0f;
}

// Kind 34: the happiness table, by social issue (rows) and class (columns), placed on the
// 72 table labels of panel 75.
void HappinessContent(Lines& L, const int32_t* labels)
{
    // The table is built in two layers. Empty text lines make the box grow and give the height of
    // each row, and panel labels are then placed at that height. Labels 0 to 3 are the class
    // headings; after them every row takes six: the name, the city value and four classes.
    CGuiPanel* panel = FindPanelById(TOOLTIP_PANEL);
    const bool creative = CreativeMode();
    wChar name[64] = {}, text[256] = {};
    L.FixedWidth(480.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    const int32_t overall = GetCityNeedValue(OVERALL_ISSUE);
    Text(name, 64, L"SI_Happiness");
    const wChar icon = (wChar)QueryFieldInt(SOCIAL_ISSUE_TABLE, OVERALL_ISSUE, 4);
    if (creative) {
        FormatString(text, 256, L"%c %s <CFFFFD6FF>%c<C>", icon, name, CREATIVE_GLYPH);
    } else {
        FormatString(text, 256, L"%c %s <CFFFFD6FF>%d<C>", icon, name, overall);
    }
    L.Line(text);
    L.Style(SUBHEADER, 6.0f, 10.0f);
    L.Key(L"SI_HappinessDes", 384);
    L.Style(TITLE, 6.0f, 6.0f);
    L.Key(L"CAP_SocialIssues");
    L.Style(SUBHEADER, 6.0f, 0.0f);
    L.Line(L"");
    // The height has to be read after the empty line was added, since it is that line the headings
    // are placed on.
    float y = L.B->GetLastTextLineY();
    for (int32_t c = 0; c < CLASS_COUNT; c++) {
        FormatString(text, 256, L"%c", (wChar)(CLASS_GLYPH + c));
        PlaceTableLabel(panel, labels[c], text, BODY, 3, 306.0f + 50.0f * (float)c, y, false);
    }
    // The four views are fetched once before the rows are written, instead of again for every row.
    ClassNeedsView views[CLASS_COUNT];
    for (int32_t c = 0; c < CLASS_COUNT; c++) {
        GetClassNeedsView(c, &views[c]);
    }
    for (int32_t r = 0; r <= 10; r++) {
        L.Line(L"");
        y = L.B->GetLastTextLineY();
        // Row 0 shows issue 10, the overall value, and rows 1 to 10 show issues 0 to 9. For row 3
        // that is issue 2, and its labels start at 4 + 18 = 22: the name at 22, the city at 23 and
        // the classes at 24 to 27.
        const int32_t issue = r == 0 ? OVERALL_ISSUE : r - 1;
        const int32_t first = 4 + 6 * r;
        Name(name, SOCIAL_ISSUE_TABLE, issue, 2);
        FormatString(text, 256, L"%c %s", (wChar)QueryFieldInt(SOCIAL_ISSUE_TABLE, issue, 4), name);
        PlaceTableLabel(panel, labels[first], text, BODY, 0, 20.0f, y, true);
        const int32_t city = GetCityNeedValue(issue);
        FormatString(text, 256, L"%d", creative ? 100 : city);
        PlaceTableLabel(panel, labels[first + 1], text, HintPercentColor(city), 3, 246.0f, y, false);
        for (int32_t c = 0; c < CLASS_COUNT; c++) {
            // Row 0 has to take Overall, because r - 1 would be -1 as an index into Average.
            const int32_t value = r == 0 ? views[c].Overall : views[c].Average[r - 1];
            const float x = 306.0f + 50.0f * (float)c;
            if (creative) {
                PlaceTableLabel(panel, labels[first + 2 + c], L"100", HintPercentColor(100), 3, x, y, false);
            } else if (views[c].Villagers > 0) {
                FormatString(text, 256, L"%d", value);
                PlaceTableLabel(panel, labels[first + 2 + c], text, HintPercentColor(value), 3, x, y, false);
            } else {
                PlaceTableLabel(panel, labels[first + 2 + c], L"--", BODY, 3, x, y, false);
            }
        }
    }
    L.Allowance = 8.0f;
}

// Kinds 56 and 57: a house problem and a citizen problem of the notification list.
void ProblemContent(Lines& L, int32_t kind, int32_t id)
{
    // Entry 0 is null because id 0 of kind 56 depends on the building and is settled in its own
    // branch below.
    static const wChar* const house[] = { nullptr, L"HINT_HungerInHouse", L"HINT_ColdInHouse", L"HINT_DamagedHouse" };
    static const wChar* const citizen[] = { L"HINT_CitizenHomeless", L"HINT_CitizenHungry", L"HINT_CitizenFrozen",
                                            L"HINT_CitizenSick", L"HINT_CitizenBadHouse", L"HINT_CitizenHousingInShelter" };
    L.FixedWidth(320.0f);
    L.Centred();
    L.Style(LIGHT, 0.0f, 0.0f);
    L.Allowance = 6.0f;
    const wChar* key = nullptr;
    // A production building of type 0 gets the shelter text. Any other building, or none at all,
    // gets the text about a bad house.
    if (kind == 56 && id == 0) {
        const CMVOrvaneProductionBuilding* b = NoticeBuilding();
        key = b && b->GetActorType() == KIND_PRODUCTION_BUILDING && b->BuildingType == 0 ? L"HINT_HousingInShelter"
                                                                                          : L"HINT_BadHouse";
    } else if (kind == 56 && id > 0 && id < 4) {
        key = house[id];
    } else if (kind == 57 && id >= 0 && id < 6) {
        key = citizen[id];
    }
    // A kind and id outside the ranges above leave the key null, and no line is written.
    if (key) {
        L.Key(key, 256);
    }
}

// Kind 19: a node of the research window; the id is the research's list position.
void ResearchNodeContent(Lines& L, int32_t id)
{
    // The id addresses the list, while the table look-ups need r->Row; the two numbers must not be
    // mixed up.
    const ResearchRecord* r = GetResearch(&GameGlobal.Research, id);
    if (!r) {
        return;
    }
    wChar description[512] = {}, text[256] = {}, name[64] = {};
    Text(description, 512, QueryFieldString(RESEARCH_TABLE, r->Row, 3));
    ExpandTextTokens(description, 512);
    // Descriptions of up to 128 characters get the narrow box and longer ones the wide box. The
    // length is taken after the tokens are expanded, so it is that of the text shown.
    L.FixedWidth(wcslen(description) < 129 ? 320.0f : 480.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    L.Line(r->Caption);
    L.Style(BODY, 6.0f, 4.0f);
    L.Line(description);
    if (r->Done) {
        L.Style(TITLE, 8.0f, 0.0f);
        L.Key(L"HINT_Researched");
    } else {
        L.CostHeading(L"CAP_ResourcesNeeded", 8.0f);
        CostLines(L, r->Costs, COST_SHORT_NAME);
        L.Style(TITLE, 8.0f, 0.0f);
        L.Key(L"HINT_ResearchDuration");
        L.Style(BODY, 0.0f, 0.0f);
        GlobalBonusManager* bonuses = &GameGlobal.Player.GlobalBonuses;
        static int32_t drafting = -2;
        // -2 means the index has not been looked up yet. Whatever the look-up then gives is kept
        // for the run, and a negative result counts as a bonus of 0.
        if (drafting == -2) {
            drafting = GetGlobalBonusIndex(bonuses, L"RESEARCH_DRAFTING");
        }
        const float bonus = drafting >= 0 ? GetGlobalBonusValue(bonuses, drafting) : 0.0f;
        Text(name, 64, L"HINT_Days");
        // The bonus shortens the duration and the fraction of a day is cut off: a Time of 80 with
        // a bonus of 0.25 shows 60 days.
        FormatString(text, 256, L"%d %s", (int32_t)((1.0f - bonus) * r->Time), name);
        L.Line(text);
    }
    const int32_t quest = GetQuestIndexByResearch(&GameGlobal.Quests, r->Key);
    const int32_t state = quest >= 0 ? GetQuestState(&GameGlobal.Quests, quest) : 0;
    // A quest tied to this research holds it back unless the quest is in state 3 or 4. A research
    // with no quest, index below 0, is not held back by this rule.
    const bool storyWaits = quest >= 0 && state != 3 && state != 4;
    const bool sandboxHall = GameGlobal.NewGameMode == 1 && wcscmp(r->Key, L"GatheringHall") == 0 &&
                             GetQuestState(&GameGlobal.Quests, 0) != 4;
    if (storyWaits || sandboxHall) {
        L.Style(WARNING, 8.0f, 0.0f);
        L.Key(L"HINT_ResearchStory", 256);
    }
    L.Allowance = 8.0f;
}

// Kind 21: a decree of the decrees window; the id is its position in the offered list.
void PolicyContent(Lines& L, int32_t id)
{
    const SocialPolicyManager& policies = GameGlobal.SocialPolicies;
    if (id < 0 || (uint32_t)id >= policies.OfferedLevels.ElementNum() || !policies.OfferedLevels[(uint32_t)id]) {
        return;
    }
    const PolicyLevel* decree = policies.OfferedLevels[(uint32_t)id];
    static const wChar* const groups[] = { L"PG_Government", L"PG_Economy", L"PG_Production", L"PG_Social" };
    L.FixedWidth(420.0f);
    L.Centred();
    L.Style(TITLE, 6.0f, 6.0f);
    L.Line(decree->Name);                      // the level's name is its display text already
    L.Colour(SUBHEADER);
    // A group outside the four names writes no line, and this test also keeps the index inside the
    // array.
    if (decree->Group >= 0 && decree->Group < 4) {
        L.Key(groups[decree->Group]);
    }
    L.Style(TITLE, 8.0f, 0.0f);
    L.Key(L"CAP_Bonuses");
    L.Style(BODY, 0.0f, 0.0f);
    for (uint32_t i = 0; i < decree->Bonuses.ElementNum(); i++) {
        DecreeBonusLine(L, decree->Bonuses[i]);
    }
    L.CostHeading(L"CAP_Cost", 14.0f);
    wChar name[64] = {}, text[256] = {};
    Text(name, 64, L"influence");
    const float free = FreeInfluencePoints(&policies, GameGlobal.Player.InfluencePointMax);
    // The costs are compared as floats before the display cuts them, and a cost equal to the free
    // points is not coloured.
    FormatString(text, 256, decree->InfluenceCost > free ? L"<CFF3333FF>%s %c %d <C>" : L"%s %c %d", name, INFLUENCE_GLYPH,
                 (int32_t)decree->InfluenceCost);
    L.Line(text);
    if (decree->CostPerWeek > 0.0f) {
        wChar coin[64] = {}, perYear[64] = {};
        Text(coin, 64, QueryFieldString(RESOURCE_TABLE, 0, 2));
        Text(perYear, 64, L"perYear");
        // The weekly cost is shown as a yearly one over 52 weeks, cut to whole coins: 2.5 a week
        // reads 130.
        FormatString(text, 256, L"%c %s %d %s", (wChar)ResourceGlyph(0), coin, (int32_t)(decree->CostPerWeek * 52.0f), perYear);
        L.Line(text);
    }
    if (!PolicyUnlocked(decree->Keyname)) {
        L.Style(WARNING, 14.0f, 0.0f);
        L.Key(L"HINT_NotResearched");
    }
    L.Allowance = 8.0f;
}

// Kind 46: the influence display of the top bar.
void InfluenceContent(Lines& L)
{
    // The same total feeds the line for the maximum and the sum of the free points, so the two
    // figures agree with each other.
    const float total = GameGlobal.Player.InfluencePointMax;
    L.FixedWidth(420.0f);
    L.Centred();
    L.Style(HEADER, 0.0f, 8.0f);
    L.Key(L"CAP_InfluencePoint");
    L.Style(LIGHT, 0.0f, 2.0f);
    CaptionValue(L, L"<CFFFFD1FF>%s:<C> %d", L"Hint_InfluencePointMax", (int32_t)total);
    L.Style(LIGHT, 0.0f, 8.0f);
    CaptionValue(L, L"<CFFFFD1FF>%s:<C> %d", L"Hint_InfluencePointFree",
                 (int32_t)FreeInfluencePoints(&GameGlobal.SocialPolicies, total));
    L.Style(LIGHT, 0.0f, 4.0f);
    L.Key(L"Hint_InfluencePoint", 512);
    L.Key(L"HINT_Influence", 512);
    L.Allowance = 6.0f;
}

// Kind 24: an entry of the notification list.
void NotificationContent(Lines& L, int32_t id)
{
    // The sign is tested before the cast to unsigned. A position with no notice behind it gives
    // null, and the tooltip stays without lines.
    const HUDNotification* notice = id >= 0 ? GetHUDNotification((uint32_t)id) : nullptr;
    if (!notice) {
        return;
    }
    if (notice->Id == NOTICE_QUEST) {
        QuestNotice(L);
    } else if (notice->Id == NOTICE_RESEARCH) {
        ResearchNotice(L);
    } else {
        TextNotice(L, *notice);
    }
}

// Kind 38: a button of the tutorial window.
void TutorialWindowContent(Lines& L, int32_t id)
{
    // The button's id is the index, so the order here must follow the ids of the buttons, and the
    // range test below must grow with the list.
    static const wChar* const keys[] = { L"HINT_TutGameStatus",     L"HINT_TutStockWindow",    L"HINT_TutHouseWindow",
                                         L"HINT_TutJobsBoard",      L"HINT_TutResearchWindow", L"HINT_TutTownhouseWindow",
                                         L"HINT_TutDocksAndHarbor", L"HINT_TutTradeWindow",    L"HINT_TutBuildingWindow" };
    wChar text[2048] = {};
    if (id >= 0 && id < 9) {
        Text(text, 2048, keys[id]);
    }
    WidthRule(L, text, 640.0f, 512.0f);
}

// Kinds 43 and 64: the ship or caravan of a trade notification.
void TradeContent(Lines& L, int32_t kind)
{
    // The building comes from the hovered notification and may be null, which IsTradeBuilding
    // answers with false.
    const CMVOrvaneProductionBuilding* b = NoticeBuilding();
    if (!IsTradeBuilding(b)) {
        return;
    }
    wChar name[64] = {}, text[256] = {};
    L.Centred();
    L.Style(LIGHT, 6.0f, 6.0f);
    if (kind == 43) {
        L.Key(L"HINT_TRADE_WAITSHIP", 256);
        if (b->ShipCargo.ElementNum() > 0) {
            L.Colour(TITLE);
            L.Key(L"trade");
            L.Style(LIGHT, 0.0f, 4.0f);
            for (uint32_t i = 0; i < b->ShipCargo.ElementNum(); i++) {
                const ShipCargoEntry* good = b->ShipCargo[i];
                if (good->Amount <= 0) {
                    continue;
                }
                Name(name, RESOURCE_TABLE, good->Resource, 2);
                FormatString(text, 256, L"<CFFFFFFFF>%c<C>%s %d", (wChar)ResourceGlyph(good->Resource), name, good->Amount);
                L.Line(text);
            }
            L.Style(L.S.Color, 3.0f, 4.0f);
        }
    }
    const int32_t t1 = (int32_t)b->ShipTravelDays, t2 = (int32_t)b->ShipDaysElapsed;
    // The arrival line appears while at least one whole day is left. With 12 travel days and 5.9
    // elapsed, the values handed to the text are 12 and 5.
    if (t1 - t2 > 0) {
        QEngine->HintValues[0] = t1;
        QEngine->HintValues[1] = t2;
        wChar line[512] = {};
        Text(line, 512, L"CAP_ArrivalTime2");
        ExpandTextTokens(line, 512);
        L.Line(line);
        L.Style(L.S.Color, 8.0f, 4.0f);
    }
    L.Style(L.S.Color, 8.0f, 4.0f);
    const CContainer<TradeDealSlot>& deals = b->TradeDeals.DealSlots;
    // A first pass finds out whether a slot names a resource, so that the heading is not written
    // above slots that are all empty.
    bool any = false;
    for (uint32_t i = 0; i < deals.ElementNum(); i++) {
        any |= deals[i]->Resource >= 0;
    }
    if (any) {
        L.Colour(TITLE);
        L.Key(L"tradeDeals");
        L.Style(LIGHT, 0.0f, 4.0f);
        static const wChar directions[] = { (wChar)2472, (wChar)2470, (wChar)2471 };
        for (uint32_t i = 0; i < deals.ElementNum(); i++) {
            const TradeDealSlot* deal = deals[i];
            if (deal->Resource < 0) {
                continue;
            }
            // A mode outside 0 to 2 is treated as 2, which keeps the index inside the three
            // direction glyphs.
            const int32_t direction = deal->Mode >= 0 && deal->Mode <= 2 ? deal->Mode : 2;
            Name(name, RESOURCE_TABLE, deal->Resource, 2);
            FormatString(text, 256, L"<CFFFFFFFF>%c<C>%s %d %c", (wChar)ResourceGlyph(deal->Resource), name,
                         (int32_t)deal->Target, directions[direction]);
            L.Line(text);
        }
    }
    L.Style(L.S.Color, 9.0f, 4.0f);
    L.Key(L"HINT_TRADE_SHORTCUT", 256);
    L.Allowance = 8.0f;
}

// Kinds 44 and 45: the amount buttons of the trade window.
void TradeCountContent(Lines& L, int32_t kind, const wChar* hover)
{
    // The first line is the button's own hover key. The two shortcut lines differ by direction,
    // with kind 44 for increasing and kind 45 for decreasing.
    L.Centred();
    L.Style(LIGHT, 0.0f, 0.0f);
    L.Key(hover, 256);
    L.Key(kind == 44 ? L"HINT_TradeCountShortInc20" : L"HINT_TradeCountShortDec20", 256);
    L.Key(kind == 44 ? L"HINT_TradeCountShortIncMax" : L"HINT_TradeCountShortDecMax", 256);
    L.Allowance = 4.0f;
}

} // namespace Tooltip
