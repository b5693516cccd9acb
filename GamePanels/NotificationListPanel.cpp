#include "NotificationListPanel.h"
#include "CampaignPanels.h"
#include "ResearchPanel.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3GameCamera.h"
#include "JobBoardPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_PendingServices.h"
#include "QDL2_TextTokens.h"
#include "StatisticsPanel.h"
#include "StockPanel.h"
#include "Morvane_Quests.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cwchar>
#include <cwctype>

namespace {

const int32_t NOTICE_TABLE          = 70;
const int32_t PROFESSION_TABLE      = 31;
const int32_t SOCIAL_GROUP_TABLE    = 53;
const int32_t RESEARCH_TABLE        = 64;
const int32_t NOTICE_PROFESSION     = 4;       // its text names the profession of its value
const int32_t NOTICE_SOCIAL_FIRST   = 13;      // their texts name the social group of value + 2
const int32_t NOTICE_SOCIAL_LAST    = 23;
const int32_t STATISTICS_ISSUES_TAB = 3;
const int32_t QUEST_MAP_OPENS       = 1;       // the campaign map needs this quest ...
const int32_t QUEST_STATE_MAP       = 4;       // ... in this state
const int     ROW_TEXT_UNITS        = 128;
const int     TOKEN_UNITS           = 64;

// The click of this frame, carried out after the list's lock is released.
struct NoticeClick {
    int32_t Action = NOTICE_CLICK_NONE;
    int32_t Value = 0;                         // the notice's parameter
    int32_t Issue = 0;
};
NoticeClick PendingClick;

CGuiPanel* RowsPanel()
{
    return FindPanelById(PANEL_HUD_WARNINGS);
}

CSpriteHolder* Holder(CGuiPanel* panel, int32_t index)
{
    return (uint32_t)index < panel->SpriteHolder.ElementNum() ? panel->SpriteHolder[(uint32_t)index] : nullptr;
}

CLabel* RowLabel(CGuiPanel* panel, int32_t index)
{
    return (uint32_t)index < panel->Label.ElementNum() ? panel->Label[(uint32_t)index] : nullptr;
}

void HideLabel(CLabel* label)
{
    if (label) {
        label->Show(false);
        ResetTextLayout(&label->TextScroll);
    }
}

void SetHint(CGuiBaseObject* control, int32_t value)
{
    control->HintSort = NOTICE_HINT_KIND;
    control->HintVal = value;
}

// A key's row of the notifications table, found once per run.
struct KeyedRow {
    const wChar* Key;
    int32_t      Action;
    int32_t      Issue;
    int32_t      Row;
};
KeyedRow ClickRows[] = {
    { L"campaignQuest", NOTICE_CLICK_CAMPAIGN_MAP, 0, -2 },  { L"researchOver", NOTICE_CLICK_RESEARCH, 0, -2 },
    { L"riot", NOTICE_CLICK_RIOT, 0, -2 },                   { L"fire", NOTICE_CLICK_FIRE, 0, -2 },
    { L"lowWorkers", NOTICE_CLICK_JOB_BOARD, 0, -2 },        { L"lowInventorySpace", NOTICE_CLICK_STOCK, 0, -2 },
    { L"socHealth", NOTICE_CLICK_STATISTICS, 0, -2 },        { L"socSafety", NOTICE_CLICK_STATISTICS, 1, -2 },
    { L"socImmigration", NOTICE_CLICK_STATISTICS, 2, -2 },   { L"socLoyalty", NOTICE_CLICK_STATISTICS, 3, -2 },
    { L"socReligion", NOTICE_CLICK_STATISTICS, 4, -2 },      { L"socEducation", NOTICE_CLICK_STATISTICS, 5, -2 },
    { L"socBasicGoods", NOTICE_CLICK_STATISTICS, 6, -2 },    { L"socLuxuries", NOTICE_CLICK_STATISTICS, 7, -2 },
    { L"socTaxes", NOTICE_CLICK_STATISTICS, 8, -2 },         { L"socHousing", NOTICE_CLICK_STATISTICS, 9, -2 },
};

// Each key's row, looked up at the first use; an absent key gives -1, which matches no
// notice (the look-up logs it once).
void FindClickRows()
{
    for (KeyedRow& row : ClickRows) {
        if (row.Row == -2) {
            row.Row = GetFieldIdByColumn(NOTICE_TABLE, 1, row.Key);
            if (row.Row < 0) {
                LogMessage(L"Error! GetFieldId <%s> base:%d: no notification row", row.Key, NOTICE_TABLE);
            }
        }
    }
}

int32_t ResearchOverRow()
{
    FindClickRows();
    for (const KeyedRow& row : ClickRows) {
        if (row.Action == NOTICE_CLICK_RESEARCH) {
            return row.Row;
        }
    }
    return -1;
}

// The text of a key of a table's column at a row, at most `units` characters.
void TableText(int32_t table, int32_t row, int32_t column, wChar* out, int units)
{
    out[0] = 0;
    GetTextFromTextListByKeyName(out, units, QueryFieldString(table, row, column));
}

// The row's text with its tokens set and expanded, by the notice's kind.
void ComposeRowText(const HUDNotification& notice, wChar* text)
{
    TableText(NOTICE_TABLE, notice.Id, 9, text, ROW_TEXT_UNITS);
    wChar token[TOKEN_UNITS];
    if (notice.Id == NOTICE_PROFESSION) {
        int32_t profession = notice.Value;
        if (profession < 0 || profession >= GetBaseRowCount(PROFESSION_TABLE)) {
            LogMessage(L"Error! UpdateHUDWarningsPanel Sort == 4, Profession:%d", notice.Value);
            profession = 0;
        }
        TableText(PROFESSION_TABLE, profession, 2, token, TOKEN_UNITS);
        SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", token);
        ExpandTextTokens(text, ROW_TEXT_UNITS);
    } else if (notice.Id >= NOTICE_SOCIAL_FIRST && notice.Id <= NOTICE_SOCIAL_LAST) {
        TableText(SOCIAL_GROUP_TABLE, notice.Value + 2, 2, token, TOKEN_UNITS);
        SetTextToken(&GameGlobal.TextTokens, L"[SOCIAL_GROUP]", token);
        ExpandTextTokens(text, ROW_TEXT_UNITS);
        TableText(SOCIAL_GROUP_TABLE, notice.Value + 2, 4, token, TOKEN_UNITS);
        SetTextToken(&GameGlobal.TextTokens, L"[SOCIAL_GROUP_PLURAL]", token);
        ExpandTextTokens(text, ROW_TEXT_UNITS);
    } else if (notice.Id == ResearchOverRow() && notice.Id >= 0) {
        wChar caption[TOKEN_UNITS];
        caption[0] = 0;
        GetTextFromTextListByKeyName(caption, TOKEN_UNITS, L"CAP_researchOver");
        TableText(RESEARCH_TABLE, notice.Value, 2, token, TOKEN_UNITS);
        FormatString(text, ROW_TEXT_UNITS, L"%s - <CFFFFA3FF>%s<C>", caption, token);
    }
}

// A notice kind's icon texture, as the notifications table names it, is loaded only from the
// data tree's texture folder: relative, no ".." part, no drive.
bool IsNoticeIconTexture(const wChar* name)
{
    static const wChar PREFIX[] = L"Data\\Textures\\";
    const size_t length = sizeof(PREFIX) / sizeof(PREFIX[0]) - 1;
    if (!name || !IsSafeDataPath(name) || wcslen(name) <= length) {
        return false;
    }
    for (size_t i = 0; i < length; i++) {
        const wChar c = name[i] == L'/' ? L'\\' : (wChar)towlower(name[i]);
        if (c != (wChar)towlower(PREFIX[i])) {
            return false;
        }
    }
    return true;
}

// The icon of a row: a 40 x 42 cell of the texture that the kind's row names.
void PlaceIcon(CSpriteHolder* icon, const HUDNotification& notice, int32_t row, int32_t index)
{
    icon->SetPosition(qeFloat2(580.0f, (float)(NOTICE_ROW_HEIGHT * row)));
    const float left = QueryFieldFloat(NOTICE_TABLE, notice.Id, 4);
    const float top = QueryFieldFloat(NOTICE_TABLE, notice.Id, 5);
    icon->SetSourceRect(qeFloat4(left, left + 40.0f, top, top + 42.0f));
    const wChar* texture = QueryFieldString(NOTICE_TABLE, notice.Id, 3);
    CSprite* sprite = GetSprite(icon->MainSprite);
    if (sprite && IsNoticeIconTexture(texture)) {
        sprite->SetTexture(texture, 0, false);
    } else if (sprite) {
        // The icon keeps the texture it has; a name reaching out of the tree is never loaded.
        LogMessage(L"Error! UpdateHUDWarningsPanel Sort:%d icon texture <%s>: not a file of the data tree's textures",
                   notice.Id, texture ? texture : L"");
    }
    icon->SetVisible(true);
    SetHint(icon, index);
}

void NoteClick(const HUDNotification& notice, HUDNotification* written)
{
    int32_t issue = 0;
    const int32_t action = NoticeClickOf(notice.Id, &issue);
    if (action == NOTICE_CLICK_RESEARCH) {
        written->Remaining = 0.0f;             // the list drops it at its next update
    }
    PendingClick.Action = action;
    PendingClick.Value = notice.Value;
    PendingClick.Issue = issue;
}

} // namespace

int32_t NoticeClickOf(int32_t kind, int32_t* issue)
{
    FindClickRows();
    for (const KeyedRow& row : ClickRows) {
        if (kind >= 0 && row.Row == kind) {
            *issue = row.Issue;
            return row.Action;
        }
    }
    *issue = 0;
    return NOTICE_CLICK_NONE;
}

/*
================
UpdateHUDWarningsPanel

A row whose text is hidden counts only a click on its icon: its background is hidden too.
================
*/
void UpdateHUDWarningsPanel(int32_t index)
{
    const int32_t r = HUDWarningRowCount;
    if (r >= HUD_WARNING_ROWS) {
        return;
    }
    CGuiPanel* panel = RowsPanel();
    CContainer<HUDNotification>& notices = GameGlobal.Notifications.Notices;
    if (!panel || index < 0 || (uint32_t)index >= notices.ElementNum()) {
        HUDWarningRowCount++;
        return;
    }
    HUDNotification* notice = notices[(uint32_t)index];
    CSpriteHolder* icon = Holder(panel, r);
    CSpriteHolder* back = Holder(panel, r + HUD_WARNING_ROWS);
    CLabel* label = RowLabel(panel, r);
    bool clicked = false;
    if (icon) {
        PlaceIcon(icon, *notice, r, index);
        clicked = icon->Clicked;
    }
    if (notice->Elapsed < (float)NOTICE_TEXT_SECONDS) {
        wChar text[ROW_TEXT_UNITS];
        ComposeRowText(*notice, text);
        if (label) {
            label->SetText(text);
            label->SetPosition(qeFloat2(574.0f, (float)(NOTICE_ROW_HEIGHT * r + 6)));
            SetHint(label, index);
            label->Show(true);
            ResetTextLayout(&label->TextScroll);
        }
        if (back) {
            back->SetPosition(qeFloat2(260.0f, (float)(NOTICE_ROW_HEIGHT * r + 3)));
            back->SetScale(qeFloat2(1.0f, 1.0f));
            back->SetAlpha(0.8f);
            back->SetVisible(true);
            SetHint(back, index);
            clicked = clicked || back->Clicked;
        }
    } else {
        if (back) {
            back->SetVisible(false);
        }
        HideLabel(label);
    }
    if (clicked) {
        NoteClick(*notice, notice);
    }
    HUDWarningRowCount++;
}

void UpdateHUDWarningRows()
{
    CGuiPanel* panel = IsPanelVisible(PANEL_HUD_WARNINGS) ? RowsPanel() : nullptr;
    if (!panel) {
        return;
    }
    HUDWarningRowCount = 0;
    PendingClick = NoticeClick();
    {
        // The list is held while its rows are read, so that no notice is added or removed
        // in between; the click acts after the release.
        EngineMutexGuard locked(GameGlobal.Notifications.Lock);
        CContainer<HUDNotification>& notices = GameGlobal.Notifications.Notices;
        for (int32_t i = (int32_t)notices.ElementNum() - 1; i >= 0; i--) {
            if (notices[(uint32_t)i]->Id == NOTICE_CAMPAIGN_HOLD) {
                UpdateHUDWarningsPanel(i);
                break;
            }
        }
        for (int32_t i = (int32_t)notices.ElementNum() - 1; i >= 0; i--) {
            if (notices[(uint32_t)i]->Id != NOTICE_CAMPAIGN_HOLD) {
                UpdateHUDWarningsPanel(i);
            }
        }
    }
    for (int32_t row = HUDWarningRowCount; row < HUD_WARNING_ROWS; row++) {
        if (CSpriteHolder* icon = Holder(panel, row)) {
            icon->SetVisible(false);
        }
        HideLabel(RowLabel(panel, row));
        if (CSpriteHolder* back = Holder(panel, row + HUD_WARNING_ROWS)) {
            back->SetVisible(false);
        }
    }
    RunNoticeClick();
}

void ClearHUDWarningsPanel()
{
    CGuiPanel* panel = RowsPanel();
    if (!panel) {
        return;
    }
    for (int32_t row = 0; row < HUD_WARNING_ROWS; row++) {
        if (CLabel* label = RowLabel(panel, row)) {
            label->SetText(L"");
            HideLabel(label);
        }
        if (CSpriteHolder* icon = Holder(panel, row)) {
            icon->SetVisible(false);
        }
    }
}

/*
================
RunNoticeClick

The riot's camera needs a first building: with none the click does nothing (the list of
buildings may be empty while a riot notice still shows).
================
*/
void RunNoticeClick()
{
    const NoticeClick click = PendingClick;
    PendingClick = NoticeClick();
    switch (click.Action) {
    case NOTICE_CLICK_CAMPAIGN_MAP:
        if (GetQuestState(&GameGlobal.Quests, QUEST_MAP_OPENS) == QUEST_STATE_MAP) {
            ShowCampaignMapPanel();
        }
        break;
    case NOTICE_CLICK_RESEARCH:
        ShowResearchPanel();
        break;
    case NOTICE_CLICK_RIOT:
        if (GameGlobal.Buildings.ElementNum() > 0 && GameGlobal.Buildings[0]) {
            const CMVOrvaneProductionBuilding* first = GameGlobal.Buildings[0];
            SetCameraTarget(&QEngine->Camera, first->Position.x, first->Position.z);
        }
        break;
    case NOTICE_CLICK_FIRE:
        if (GameGlobal.Saved.FireActive) {
            SetCameraTarget(&QEngine->Camera, GameGlobal.Saved.FirePosition.x, GameGlobal.Saved.FirePosition.z);
        }
        break;
    case NOTICE_CLICK_JOB_BOARD:
        ShowJobBoardPanel();
        break;
    case NOTICE_CLICK_STOCK:
        ShowStockPanel();
        break;
    case NOTICE_CLICK_STATISTICS:
        ShowStatisticsPanel(STATISTICS_ISSUES_TAB, click.Value, click.Issue);
        break;
    default:
        break;
    }
}
