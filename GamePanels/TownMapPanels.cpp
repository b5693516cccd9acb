#include "NewGamePanels.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_PendingServices.h"
#include "QE_BaseTable.h"
#include "QE_InputActions.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"

#include <cwchar>

static const int MAP_NAME_UNITS        = 64;
static const int MAP_DESCRIPTION_TEXT  = 256;
static const int MAP_PARAM_UNITS       = 256;
static const int MAP_TEXTURE_UNITS     = 256;

static bool BackRequested(CGuiPanel* panel)
{
    const CButton* back = panel->GetButton(L"BTN_BACK");
    return (!back->Disabled && back->Clicked) || GetActionState(KEY_UI_BACK, 1, nullptr);
}

static void ConsumeBack()
{
    SetActionState(KEY_UI_BACK, 1, 0.0f);
}

// One step through a list of count rows that wraps at both ends; an empty list stays at 0.
static int32_t StepWrapped(int32_t index, int32_t step, int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    index += step;
    if (index < 0) {
        return count - 1;
    }
    return index >= count ? 0 : index;
}

/*
================
StoreTownName

The name is shown through the GUI's text markup and its bracketed tokens and goes into
every save, so what would start a colour tag, a line break or a token, and control
characters a paste may bring, are left out; the rest is kept as typed, cut to the
field's 63 characters.
================
*/
void StoreTownName(const wChar* typed)
{
    wChar bounded[TOWN_NAME_UNITS];
    FormatString(bounded, TOWN_NAME_UNITS, L"%s", typed ? typed : L"");
    int32_t kept = 0;
    for (const wChar* c = bounded; *c; c++) {
        const bool markup = *c == L'<' || *c == L'>' || *c == L'[' || *c == L']';
        if (*c >= 0x20 && *c != 0x7F && !markup) {
            NewGame.TownName[kept++] = *c;
        }
    }
    NewGame.TownName[kept] = 0;
    bool blank = true;
    for (int32_t i = 0; i < kept && blank; i++) {
        blank = NewGame.TownName[i] == L' ';
    }
    if (blank) {
        copywchar(GetTextPtrByKeyname(&MainTextList, L"DEFAULT_TOWN_NAME"), TOWN_NAME_UNITS, NewGame.TownName);
    }
}

/*
================
ShowTownNamePanel

The box shows the name kept so far with the caret after its last character.
================
*/
void ShowTownNamePanel()
{
    ShowPanel(PANEL_TOWN_NAME);
    CGuiPanel* panel = GetPanelById(PANEL_TOWN_NAME);
    if (!panel) {
        return;
    }
    CEditBox* box = panel->GetEditBox(L"EDB_TOWN_NAME");
    box->SetText(NewGame.TownName, false);
    box->SetCaret((int32_t)wcslen(NewGame.TownName));
    UpdateTownBanner();
}

void UpdateTownBanner()
{
    CGuiPanel* panel = GetPanelById(PANEL_TOWN_NAME);
    if (!panel) {
        return;
    }
    wChar texture[MAP_TEXTURE_UNITS];
    FormatString(texture, MAP_TEXTURE_UNITS, L"%s", QueryFieldString(BANNERS_TABLE, NewGame.BannerIndex, 2));
    CSpriteHolder* holder = panel->GetSpriteHolder(L"SPR_BANNER");
    if (CSprite* sprite = GetSprite(holder->MainSprite)) {
        sprite->SetTexture(texture, 0, false);
    }
}

/*
================
UpdateTownNamePanel

Back keeps what was typed; Continue also makes the banner the town's banner and opens
the map choice at its first map. The arrows step through the banners, wrapping.
================
*/
void UpdateTownNamePanel()
{
    if (!IsPanelVisible(PANEL_TOWN_NAME)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(PANEL_TOWN_NAME);
    CEditBox* box = panel->GetEditBox(L"EDB_TOWN_NAME");
    if (BackRequested(panel)) {
        ConsumeBack();
        HidePanel(PANEL_TOWN_NAME);
        ShowGameModePanel();
        StoreTownName(box->EditText);
        return;
    }
    if (panel->GetButton(L"BTN_CONTINUE")->Clicked) {
        StoreTownName(box->EditText);
        GameGlobal.Saved.MapPreset = NewGame.BannerIndex;   // the town's banner, kept in every save
        HidePanel(PANEL_TOWN_NAME);
        ShowPanel(PANEL_MAP_CHOICE);
        NewGame.MapListIndex = 0;
        UpdateMapDetails();
        return;
    }
    const int32_t banners = GetBaseRowCount(BANNERS_TABLE);
    const bool left = panel->GetButton(L"BTN_MAP_L")->Clicked;
    const bool right = panel->GetButton(L"BTN_MAP_R")->Clicked;
    if (left) {
        NewGame.BannerIndex = StepWrapped(NewGame.BannerIndex, -1, banners);
    }
    if (right) {
        NewGame.BannerIndex = StepWrapped(NewGame.BannerIndex, 1, banners);
    }
    if (left || right) {
        UpdateTownBanner();
    }
}

/*
================
UpdateMapChoicePanel

Continue is offered every frame; it records the map shown and opens the presets.
================
*/
void UpdateMapChoicePanel()
{
    if (!IsPanelVisible(PANEL_MAP_CHOICE)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(PANEL_MAP_CHOICE);
    if (BackRequested(panel)) {
        ConsumeBack();
        HidePanel(PANEL_MAP_CHOICE);
        ShowTownNamePanel();
        return;
    }
    CButton* next = panel->GetButton(L"BTN_CONTINUE");
    next->Disabled = false;
    if (next->Clicked) {
        NewGame.ChosenMap = NewGame.MapListIndex;
        HidePanel(PANEL_MAP_CHOICE);
        ShowMapPresetPanel();
        return;
    }
    const int32_t maps = GetBaseRowCount(MAPS_TABLE);
    const bool left = panel->GetButton(L"BTN_MAP_L")->Clicked;
    const bool right = panel->GetButton(L"BTN_MAP_R")->Clicked;
    if (left) {
        NewGame.MapListIndex = StepWrapped(NewGame.MapListIndex, -1, maps);
    }
    if (right) {
        NewGame.MapListIndex = StepWrapped(NewGame.MapListIndex, 1, maps);
    }
    if (left || right) {
        UpdateMapDetails();
    }
}

// The text of the caption key whose word matches the table's word exactly; a word that
// matches none is shown as it stands.
static void DescribeMapWord(const wChar* word, int32_t firstKey, int32_t keyCount, wChar* text, int units)
{
    static const wChar* const words[MAP_DESCRIPTION_KEYS] = {
        L"Low", L"Medium", L"High", L"Low", L"Medium", L"High",
        L"Temperate", L"Dry", L"Tropical", L"Cold", L"Mediterranean",
    };
    for (int32_t i = firstKey; i < firstKey + keyCount; i++) {
        if (wcscmp(word, words[i]) == 0) {
            GetTextFromTextListByKeyName(text, units, MapDescriptionKeys[i]);
            return;
        }
    }
    FormatString(text, units, L"%s", word);
}

/*
================
UpdateMapDetails

Fills panel 47 for the map row on show: its minimap, name, description and the four
parameter lines. A challenge map (and a row the table lacks) shows its difficulty in the
challenge colour.
================
*/
void UpdateMapDetails()
{
    CGuiPanel* panel = GetPanelById(PANEL_MAP_CHOICE);
    if (!panel) {
        return;
    }
    const int32_t row = NewGame.MapListIndex;
    wChar text[MAP_TEXTURE_UNITS];
    FormatString(text, MAP_TEXTURE_UNITS, L"%s\\Minimap.dds", QueryFieldString(MAPS_TABLE, row, 2));
    if (CSprite* sprite = GetSprite(panel->GetSpriteHolder(L"SPR_MAP")->MainSprite)) {
        sprite->SetTexture(text, 0, false);
    }

    wChar name[MAP_NAME_UNITS];
    wChar description[MAP_DESCRIPTION_TEXT];
    GetTextFromTextListByKeyName(name, MAP_NAME_UNITS, QueryFieldString(MAPS_TABLE, row, 4));
    GetTextFromTextListByKeyName(description, MAP_DESCRIPTION_TEXT, QueryFieldString(MAPS_TABLE, row, 5));
    panel->GetLabel(L"LAB_MAP_NAME")->SetText(name);
    panel->GetLabel(L"LAB_MAP_DESCRIPTION")->SetText(description);

    wChar soil[MAP_NAME_UNITS], ore[MAP_NAME_UNITS], weather[MAP_NAME_UNITS];
    DescribeMapWord(QueryFieldString(MAPS_TABLE, row, 6), 0, 3, soil, MAP_NAME_UNITS);
    DescribeMapWord(QueryFieldString(MAPS_TABLE, row, 7), 3, 3, ore, MAP_NAME_UNITS);
    DescribeMapWord(QueryFieldString(MAPS_TABLE, row, 8), 6, 5, weather, MAP_NAME_UNITS);

    wChar difficulty[MAP_NAME_UNITS * 2];
    wChar level[MAP_NAME_UNITS];
    if (QueryFieldInt(MAPS_TABLE, row, 9) != 0) {
        GetTextFromTextListByKeyName(level, MAP_NAME_UNITS, L"MapDifficultyChallenge");
        FormatString(difficulty, MAP_NAME_UNITS * 2, L"<CF46E5AFF>%s<C>", level);
    } else {
        GetTextFromTextListByKeyName(difficulty, MAP_NAME_UNITS * 2, L"MapDifficultyNormal");
    }

    wChar captions[4][MAP_NAME_UNITS];
    const wChar* const captionKeys[4] = { L"CAP_Dificulty", L"CAP_SoilFertility", L"CAP_OreRichness", L"CAP_Weather" };
    for (int i = 0; i < 4; i++) {
        GetTextFromTextListByKeyName(captions[i], MAP_NAME_UNITS, captionKeys[i]);
    }
    wChar parameters[MAP_PARAM_UNITS];
    FormatString(parameters, MAP_PARAM_UNITS,
                 L"<CFFFFA3FF>%s:<C> %s<\\n><CFFFFA3FF>%s:<C> %s<\\n><CFFFFA3FF>%s:<C> %s<\\n><CFFFFA3FF>%s:<C> %s",
                 captions[0], difficulty, captions[1], soil, captions[2], ore, captions[3], weather);
    panel->GetLabel(L"LAB_MAP_PARAM")->SetText(parameters);
}
