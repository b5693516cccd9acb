/*
 * Fills, shows and drives the tutorial page, the campaign introduction, the quest demand panel,
 * the quest introduction and the campaign map. Each has a show function that fills its controls
 * and an update function that polls the buttons and returns at once while the panel is hidden. The
 * two introductions and the map set TimeScale to 0, record the visible panels in an array of their
 * own, hide them, and give them back on closing, so each close must use the array its show filled.
 * The map opens the demand panel and hides it again with itself. InitCampaignMapPanel has to run
 * before map patches can be placed.
 */
#include "CampaignPanels.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "GameStart.h"
#include "QDL2_TextTokens.h"
#include "QDL2_HUDNotifications.h"
#include "Morvane_Quests.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_CheckBox.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_Options.h"
#include "QE_Sound.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

// Tables 32, 34 and 64 are read alike: GetFieldId turns a key into a row, and column 2 of that row
// holds the text key of the displayed name. In table 72 column 2 is a picture path instead.
const int32_t RESOURCE_TABLE = 34;
const int32_t BUILDING_TABLE = 32;
const int32_t RESEARCH_TABLE = 64;
const int32_t BANNER_TABLE = 72;
// Left as it is, neither hidden nor restored, when the quest introduction and the map clear the
// screen.
const int32_t QUESTION_PANEL = 34;
const int32_t SPEED_PANEL = 5;
// The BuildingState a barracks must have before its soldiers count or can be taken.
const int32_t BUILDING_COMPLETE = 8;

bool Exists(int32_t id)
{
    // The size test comes first so that FindPanelById is not asked for an id past the table. A
    // negative id becomes a huge unsigned number and fails here too.
    return PanelTable.ElementNum() > (uint32_t)id && FindPanelById(id);
}

bool Visible(int32_t id)
{
    return Exists(id) && IsPanelVisible(id);
}

// The text of a key of the main list; an empty key is logged and looked up not at all.
void KeyText(const wChar* key, wChar* out, int size)
{
    // Emptied before the key is tested, so that a caller gets a valid empty string after the early
    // return.
    out[0] = 0;
    if (!key || !key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
        return;
    }
    GetTextByKeyname(&MainTextList, out, size, key);
}

int32_t Rows(CLabel* label)
{
    // Never below 1, so the layout sums reserve a line even for a null label or an empty text. A
    // caller that wants 0 for no text must test the text itself.
    const int32_t rows = label ? label->GetTextRows() : 1;
    return rows > 0 ? rows : 1;
}

void SetHint(CGuiBaseObject* control, const wChar* key)
{
    // The control is given the key, not the text behind it. The map's close button, by contrast,
    // stores ready text under another HintSort, so the two fields have to be changed together.
    control->HintSort = 1;
    FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", key);
}

void SetHolderTexture(CSpriteHolder* holder, const wChar* path)
{
    if (CSprite* sprite = GetSprite(holder->MainSprite)) {
        sprite->SetTexture(path, 0, false);
    }
}

// Saved visibility of panels 0 to 76: stored, and the visible ones but keep hidden.
void SaveAndHidePanels(uint8_t* saved, int32_t keep)
{
    for (int32_t id = 0; id < CAMPAIGN_SAVED_PANELS; id++) {
        const bool exists = Exists(id);
        saved[id] = exists && IsPanelVisible(id) ? 1 : 0;
        // The kept panel is still recorded as visible. Pass the same id as skip to RestorePanels,
        // or it is shown again from that record.
        if (saved[id] && id != keep) {
            HidePanel(id);
        }
    }
}

// Shows what was recorded and hides nothing: a panel opened in the meantime stays open. The record
// is not cleared, so it stays valid until the next save overwrites it.
void RestorePanels(const uint8_t* saved, int32_t skip)
{
    for (int32_t id = 0; id < CAMPAIGN_SAVED_PANELS; id++) {
        if (id != skip && saved[id] && Exists(id)) {
            ShowPanel(id);
        }
    }
}

bool BackPressed()
{
    // Reading does not use the press up. A panel that closes on it sets the action back to 0
    // itself, so that one press does not also reach a later reader.
    return GetActionState(KEY_UI_BACK, ACTION_PRESSED, nullptr);
}

// A sound or picture name from data reaches its loader only when it stays in the data tree.
bool DataFileName(const wChar* path, const wChar* who)
{
    // An absent name is a normal case and gives a quiet false; just a name that leaves the data
    // tree is logged.
    if (!path || !path[0]) {
        return false;
    }
    if (!IsSafeDataPath(path)) {
        LogMessage(L"Error! %s <%s>: not a path inside the data tree", who, path);
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------
// The tutorial page (33)

TutorialPageLayout LayoutTutorialPage(int32_t rows, float pictureHeight)
{
    TutorialPageLayout layout;
    // 24 units for each text row. The picture starts 80 below that block, the button 22 below the
    // picture, and the panel ends 56 below the button's top. With 3 rows and a picture 200 high:
    // text 72, picture at 152, button at 374, height 430.
    const float text = 24.0f * (float)rows;
    layout.PictureY = text + 80.0f;
    layout.ButtonY = pictureHeight + text + 102.0f;
    layout.Height = pictureHeight + text + 158.0f;
    return layout;
}

// Ends the step in TutorialCurrentStep, not the one passed to ShowTutorialPage, without its page
// having been seen. The delay and the reset to -1 match those of HideTutorialPanel, so the
// tutorial goes on the same way with pages turned off.
static void EndStepUnshown()
{
    CContainer<TutorialStep>& steps = GameGlobal.TutorialSteps;
    const int32_t current = GameGlobal.TutorialCurrentStep;
    // The index may be -1 or past the list, so both ends are tested before the element is read. A
    // step already in state 2 does not start the close delay again.
    if (current >= 0 && (uint32_t)current < steps.ElementNum() && steps[(uint32_t)current]->State != 2) {
        steps[(uint32_t)current]->State = 2;
        GameGlobal.TutorialCloseDelay = 1.5f;
    }
    GameGlobal.TutorialNextStepDelay = 2.0f;
    GameGlobal.TutorialCurrentStep = -1;
}

void ShowTutorialPage(int32_t step)
{
    if (QEngine->TutorialOff) {
        EndStepUnshown();
        return;
    }
    ShowPanel(PANEL_TUTORIAL_PAGE);
    CGuiPanel* panel = FindPanelById(PANEL_TUTORIAL_PAGE);
    if (!panel) {
        return;
    }
    // The first step puts the panel at its starting place; later steps leave it where it is, apart
    // from the shift that PlacePanelInsideScreen may make.
    if (step == 0) {
        panel->UpdateControlPositions(qeFloat2(10.0f, 10.0f));
    }
    wChar key[32];
    FormatString(key, 32, L"%s", QueryFieldString(TUTORIAL_TABLE, step, 2));
    wChar text[512];
    KeyText(key, text, 512);
    // Step 6 asks for half the adults, rounded up: 5 adults give 3, 4 give 2. The number must be
    // in HintValues before the tokens of the text are expanded, and a copy is kept in
    // TutorialHintValue.
    if (step == 6) {
        const int32_t adults = GameGlobal.Player.AdultCount;
        QEngine->HintValues[0] = (adults + 1) / 2;
        GameGlobal.TutorialHintValue = QEngine->HintValues[0];
    }
    ExpandTextTokens(text, 512);
    CLabel* label = panel->GetLabel(L"LAB_TEXT");
    label->SetText(text);
    // Counted after SetText, because everything below the text is placed by the number of rows
    // this very text takes.
    const int32_t rows = Rows(label);
    const float top = QueryFieldFloat(TUTORIAL_TABLE, step, 4);
    const float height = QueryFieldFloat(TUTORIAL_TABLE, step, 5);
    const TutorialPageLayout layout = LayoutTutorialPage(rows, height);
    CSpriteHolder* image = panel->GetSpriteHolder(L"SPR_IMAGE");
    // The rectangle is given as left, right, top, bottom. Columns 4 and 5 are the top and height
    // of a strip 438 wide: top 300 and height 150 show rows 300 to 450.
    image->SetSourceRect(qeFloat4(0.0f, 438.0f, top, top + height));
    image->SetSize(qeFloat2(438.0f, height));
    image->SetPosition(qeFloat2(0.0f, layout.PictureY));
    // Height 0 means a step without a picture. The layout closes up by itself: 2 rows then put the
    // button at 150 and the panel's end at 206.
    image->SetVisible(height != 0.0f);
    panel->GetButton(L"BTN_CLOSE")->SetPosition(qeFloat2(196.0f, layout.ButtonY));
    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    background->SetScale(qeFloat2(438.0f, layout.Height));
    background->SetSize(qeFloat2(438.0f, layout.Height));
    // Has to wait for the final height, which changes with the text and the picture of each step.
    PlacePanelInsideScreen(panel, qeFloat2(438.0f, layout.Height));
    panel->GetCheckBox(L"CHB_TUTORIAL_ENABLED")->Checked = QEngine->TutorialOff == 0;
}

void HideTutorialPanel(bool done)
{
    if (PanelTable.ElementNum() < 34 || !Visible(PANEL_TUTORIAL_PAGE)) {
        return;
    }
    HidePanel(PANEL_TUTORIAL_PAGE);
    if (done) {
        // Must come before TutorialCurrentStep is set to -1 below, since the step to complete is
        // read from it. With done false the page closes and the step is not completed.
        CompleteTutorialStepIfCurrent(GameGlobal.TutorialCurrentStep);
    }
    GameGlobal.TutorialNextStepDelay = 2.0f;
    GameGlobal.TutorialCurrentStep = -1;
}

void UpdateTutorialPanel()
{
    if (PanelTable.ElementNum() < 34 || !Visible(PANEL_TUTORIAL_PAGE)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(PANEL_TUTORIAL_PAGE);
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        // No return here: a change of the check box in the same frame is still stored below.
        HideTutorialPanel(true);
    }
    CCheckBox* box = panel->GetCheckBox(L"CHB_TUTORIAL_ENABLED");
    if (!box->Toggled) {
        return;
    }
    // The box and the option say "shown" while the engine flag says "off", so the value is
    // inverted for the flag alone. Clearing the box does not close the open page; it takes effect
    // at the next ShowTutorialPage.
    const bool shown = box->Checked;
    QEngine->TutorialOff = shown ? 0 : 1;
    OptionDataContainer& options = QEngine->Options;
    if (OptionCheck* option = options.FindCheckOption(L"CHC_SHOWTUTORIAL")) {
        option->SetValue(shown);
    } else {
        LogMessage(L"Error! UpdateTutorialPanel: no option CHC_SHOWTUTORIAL to keep the choice");
    }
    // The new option value is applied and written to the configuration at once. If the option is
    // not found, this still runs, and TutorialOff holds the choice for the session.
    options.ApplySettings(false);
    if (!options.SaveOptionConfig()) {
        LogMessage(L"Error! UpdateTutorialPanel: the configuration file was not written");
    }
    LogMessage(L"Tutorial pages %s", shown ? L"on" : L"off");
}

// ---------------------------------------------------------------------------------
// The campaign introduction (36)

static uint8_t IntroHiddenPanels[CAMPAIGN_SAVED_PANELS] = {};

static const wChar* const INTRO_VOICE_TUTORIAL = L"Data\\Sound\\VO\\Quests\\Intro_Tut_Advisor.wav";
static const wChar* const INTRO_VOICE_NO_TUTORIAL = L"Data\\Sound\\VO\\Quests\\Intro_NoTut_Advisor.wav";
static const wChar* const INTRO_PORTRAITS = L"Data\\Textures\\Icons\\CampaignPortraits\\Portraits.dds";

void ShowCampaignIntroPanel()
{
    // Opening twice would record the panels while they are hidden, and closing could not bring
    // them back.
    if (PanelTable.ElementNum() > 36 && Visible(PANEL_CAMPAIGN_INTRO)) {
        return;
    }
    StopGameCameraMotion();
    ShowPanel(PANEL_CAMPAIGN_INTRO);
    CGuiPanel* panel = FindPanelById(PANEL_CAMPAIGN_INTRO);
    if (!panel) {
        return;
    }
    wChar title[128];
    KeyText(L"LAB_IntroPanelTitle", title, 128);
    ExpandTextTokens(title, 128);
    panel->GetLabel(L"LAB_TITLE")->SetText(title);
    wChar body[1024];
    CSpriteHolder* portrait = panel->GetSpriteHolder(L"SPR_PORTRAIT");
    CSpriteHolder* mask = panel->GetSpriteHolder(L"SPR_PORTRAIT_MASK");
    CSpriteHolder* banner = panel->GetSpriteHolder(L"SPR_BANNER");
    // Mode 1 joins the campaign text with one of two tutorial texts, plays the matching voice and
    // shows the portrait. Other modes show a single text with the banner and play nothing. All
    // three holders are set in both branches, so nothing remains from an earlier opening.
    if (GameGlobal.NewGameMode == 1) {
        wChar campaign[512];
        wChar tutorial[512];
        KeyText(L"LAB_CampaignIntroPanelText", campaign, 512);
        const bool hidden = QEngine->TutorialOff != 0;
        KeyText(hidden ? L"LAB_CampaignIntroPanelNoTut" : L"LAB_CampaignIntroPanelTut", tutorial, 512);
        const wChar* voice = hidden ? INTRO_VOICE_NO_TUTORIAL : INTRO_VOICE_TUTORIAL;
        LogMessage(L"Campaign introduction voice-over <%s>", voice);
        CreateUniqueSound(voice, 1.0f);
        // The two parts hold at most 511 characters each, 1022 together, which fits the 1024 of
        // the body with its terminator.
        FormatString(body, 1024, L"%s%s", campaign, tutorial);
        portrait->SetVisible(true);
        mask->SetVisible(true);
        banner->SetVisible(false);
        // Cells of 354 by 354: this takes the second cell across and the second down.
        portrait->SetSourceRect(qeFloat4(354.0f, 708.0f, 354.0f, 708.0f));
        SetHolderTexture(portrait, INTRO_PORTRAITS);
    } else {
        KeyText(L"LAB_IntroPanelText", body, 1024);
        ExpandTextTokens(body, 1024);
        portrait->SetVisible(false);
        mask->SetVisible(false);
        banner->SetVisible(true);
    }
    panel->GetLabel(L"LAB_DESC")->SetText(body);
    wChar bannerFile[256];
    FormatString(bannerFile, 256, L"%s", QueryFieldString(BANNER_TABLE, NewGame.BannerIndex, 2));
    // A missing or refused name leaves the banner with the texture it had.
    if (DataFileName(bannerFile, L"ShowCampaignIntroPanel banner")) {
        SetHolderTexture(banner, bannerFile);
    }
    QEngine->TimeScale = 0.0f;
    GameGlobal.ModalPause = 1.0f;
    // Comes after ShowPanel, so the introduction itself is recorded as visible. It is passed as
    // keep here and as skip on closing; without the skip, closing would show it again.
    SaveAndHidePanels(IntroHiddenPanels, PANEL_CAMPAIGN_INTRO);
}

void UpdateCampaignIntroPanel()
{
    if (PanelTable.ElementNum() < 37 || !Visible(PANEL_CAMPAIGN_INTRO)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(PANEL_CAMPAIGN_INTRO);
    const bool back = BackPressed();
    if (!panel->GetButton(L"BTN_CONTINUE")->Clicked && !back) {
        return;
    }
    HidePanel(PANEL_CAMPAIGN_INTRO);
    // The game starts at speed 0 whatever was selected before, unlike the quest introduction and
    // the map, which go back to the selected speed. The speed label is rewritten below for that
    // reason.
    QEngine->GameSpeed = 0;
    QEngine->TimeScale = QEngine->GameSpeedScales[0];
    GameGlobal.ModalPause = 0.0f;
    RestorePanels(IntroHiddenPanels, PANEL_CAMPAIGN_INTRO);
    if (CGuiPanel* speed = FindPanelById(SPEED_PANEL)) {
        wChar text[32];
        // The scale is cut to a whole number for the label: 1.5 would read as 1.
        FormatString(text, 32, L"%d", (int)QEngine->TimeScale);
        speed->GetLabel(L"LAB_SPEED")->SetText(text);
    }
    StopUniqueSound();
    SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
}

// ---------------------------------------------------------------------------------
// The quest demand panel (38)

float QuestDemandPanelHeight(int32_t textRows, int32_t valueRows, bool withButton)
{
    // 25 units for each row plus 94 for the frame. 2 text rows and 3 value rows give 219, which is
    // also where the accept button is placed; with the button the panel is 293 high.
    const float h0 = 25.0f * (float)(textRows + valueRows) + 94.0f;
    return withButton ? h0 + 74.0f : h0;
}

namespace {

// The values index DESCRIPTIONS in FillQuestDemandPanel, so the order of both must change
// together.
enum QuestDemand { DEMAND_RESEARCH, DEMAND_BUILDING, DEMAND_SOLDIERS, DEMAND_RESOURCES };

// The first match wins: a research key hides a building key, and both hide a soldier count. A
// quest with none of these counts as a resource demand, and with an empty price list it lacks
// nothing and can be accepted.
QuestDemand DemandOf(const QuestRecord* quest)
{
    if (quest->ResearchKey[0]) {
        return DEMAND_RESEARCH;
    }
    if (quest->BuildKey[0]) {
        return DEMAND_BUILDING;
    }
    return quest->Soldiers > 0 ? DEMAND_SOLDIERS : DEMAND_RESOURCES;
}

bool IsBarracks(const CMVOrvaneProductionBuilding* building, int32_t barracksRow)
{
    // The sign test keeps a failed look-up of the barracks type from matching a building whose
    // type is negative as well.
    return barracksRow >= 0 && building->BuildingState == BUILDING_COMPLETE && building->BuildingType == barracksRow;
}

int32_t BarracksRow()
{
    // Looked up on the first call and kept for the rest of the run, since IsBarracks is asked for
    // every building in the loops below.
    static const int32_t row = GetFieldId(BUILDING_TABLE, L"Barracks");
    return row;
}

int32_t SoldiersInBarracks()
{
    int32_t sum = 0;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        if (IsBarracks(GameGlobal.Buildings[i], BarracksRow())) {
            sum += GameGlobal.Buildings[i]->SoldierCount;
        }
    }
    return sum;
}

float StockOf(int32_t resource)
{
    // A negative resource is one that was not found; it counts as a stock of 0.
    return resource >= 0 ? GameGlobal.Player.Resources.GetResourceQuantity(resource) : 0.0f;
}

// What the quest's demand lacks now: soldiers short of the count, or a resource short of its amount.
bool DemandMissing(const QuestRecord* quest)
{
    const QuestDemand demand = DemandOf(quest);
    if (demand == DEMAND_SOLDIERS) {
        return SoldiersInBarracks() < quest->Soldiers;
    }
    // Research and building demands have no goods to hand over, so they are never reported as
    // missing; their accept button is hidden.
    if (demand != DEMAND_RESOURCES) {
        return false;
    }
    for (uint32_t i = 0; i < quest->Prices.ElementNum(); i++) {
        const QuestPrice* price = quest->Prices[i];
        // The stock is cut to whole units, as in the panel's text, so that number and verdict
        // agree: for a price of 100, a stock of 99.9 counts as 99 and is missing. A resource that
        // was not found is missing at any price.
        if (price->Resource < 0 || price->Amount > (float)(int)StockOf(price->Resource)) {
            return true;
        }
    }
    return false;
}

// Runs on opening and again when an acceptance is refused, so visibility, hint and state of the
// accept button are set anew each time. The order matters: text, its rows, position of the value
// label, its rows, then the heights.
void FillQuestDemandPanel(CGuiPanel* panel, QuestRecord* quest)
{
    const QuestDemand demand = DemandOf(quest);
    static const wChar* const DESCRIPTIONS[] = { L"HINT_CampaignQuestNotB", L"HINT_CampaignQuestNotD",
                                                 L"HINT_CampaignQuestNotC", L"HINT_CampaignQuestNotA" };
    wChar text[256];
    KeyText(DESCRIPTIONS[demand], text, 256);
    if (demand == DEMAND_SOLDIERS) {
        // Set before the expansion so that the soldier text can take the number in.
        QEngine->HintValues[0] = quest->Soldiers;
        ExpandTextTokens(text, 256);
    }
    CLabel* description = panel->GetLabel(L"LAB_TEXT");
    description->SetText(text);
    const int32_t t = Rows(description);
    // Stays empty for soldiers, whose count is already in the description; the value label then
    // takes up no rows.
    wChar value[256] = {};
    bool missing = false;
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    if (demand == DEMAND_RESEARCH) {
        const int32_t row = GetFieldId(RESEARCH_TABLE, quest->ResearchKey);
        KeyText(QueryFieldString(RESEARCH_TABLE, row, 2), value, 256);
    } else if (demand == DEMAND_BUILDING) {
        const int32_t row = GetFieldId(BUILDING_TABLE, quest->BuildKey);
        KeyText(QueryFieldString(BUILDING_TABLE, row, 2), value, 256);
    } else if (demand == DEMAND_SOLDIERS) {
        missing = SoldiersInBarracks() < quest->Soldiers;
        SetHint(accept, missing ? L"HINT_MQ_SoldierMissing" : L"HINT_MQ_SendSoldier");
    } else {
        for (uint32_t i = 0; i < quest->Prices.ElementNum(); i++) {
            const QuestPrice* price = quest->Prices[i];
            const int icon = QueryFieldInt(RESOURCE_TABLE, price->Resource, 6);
            wChar name[64];
            KeyText(QueryFieldString(RESOURCE_TABLE, price->Resource, 2), name, 64);
            // Name and amounts are shown in whole units, but the test below compares the uncut
            // price with the cut stock, the same test as in DemandMissing.
            const int q = (int)price->Amount;
            const int s = (int)StockOf(price->Resource);
            wChar line[128];
            if (price->Amount > (float)s || price->Resource < 0) {
                // A price that is not covered is coloured and followed by the stock in brackets,
                // such as "Lumber 400 (250)"; a covered one shows the amount alone. The number in
                // column 6 is printed as a character, the icon in front of the name.
                FormatString(line, 128, L"%c <CFF3333FF>%s %d (%d)<C>", (wChar)icon, name, q, s);
                missing = true;
            } else {
                FormatString(line, 128, L"%c %s %d", (wChar)icon, name, q);
            }
            // wcsncat adds a terminator beyond its count, so the text may reach 255 of the 256
            // places. With 250 used, at most 5 more characters are added and the rest of the line
            // is cut.
            if (wcslen(value) < 255) {
                if (i > 0) {
                    wcsncat(value, L"<\n>", 255 - wcslen(value));
                }
                wcsncat(value, line, 255 - wcslen(value));
            }
        }
        SetHint(accept, missing ? L"HINT_MQ_ResourceMissing" : L"HINT_MQ_SendResources");
    }
    CLabel* demanded = panel->GetLabel(L"LAB_VAL");
    demanded->SetPosition(qeFloat2(74.0f, 25.0f * (float)t + 70.0f));
    demanded->SetText(value);
    // Rows would answer 1 for an empty label, so no text is counted as 0 here.
    const int32_t v = value[0] ? Rows(demanded) : 0;
    const float h0 = QuestDemandPanelHeight(t, v, false);
    float h = h0;
    if (demand == DEMAND_RESEARCH || demand == DEMAND_BUILDING) {
        // These demands are not met by a click, so the button is hidden and the lower height
        // without it is kept.
        accept->ShowButton(false);
    } else {
        accept->ShowButton(true);
        accept->SetPosition(qeFloat2(217.0f, h0));
        // Closes the button while something lacks. UpdateCampaignQuestPanel ignores clicks on it
        // until the panel is filled again.
        accept->Disabled = missing;
        h = QuestDemandPanelHeight(t, v, true);
    }
    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    // Source and target are both 604 wide and h - 42 high, so a higher panel shows more of the
    // picture instead of stretching it.
    background->SetSourceRect(qeFloat4(10.0f, 614.0f, 0.0f, h - 42.0f));
    background->SetSize(qeFloat2(604.0f, h - 42.0f));
    panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(qeFloat2(630.0f, h - 38.0f));
    PlacePanelInsideScreen(panel, qeFloat2(600.0f, h));
    panel->UpdateAlignment();
}

} // namespace

void ShowCampaignQuestPanel()
{
    // A panel already open keeps its content; it is not filled again here.
    if (Visible(PANEL_QUEST_DEMAND)) {
        return;
    }
    ShowPanel(PANEL_QUEST_DEMAND);
    CGuiPanel* panel = FindPanelById(PANEL_QUEST_DEMAND);
    QuestRecord* quest = GetShownQuest(&GameGlobal.Quests);
    if (panel && quest) {
        FillQuestDemandPanel(panel, quest);
    }
}

/*
================
UpdateCampaignQuestPanel

Accepting checks the demand again: soldiers or goods gone since the panel was filled keep
the quest open, and the panel is filled anew to show what lacks.
================
*/
void UpdateCampaignQuestPanel()
{
    if (!Visible(PANEL_QUEST_DEMAND)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(PANEL_QUEST_DEMAND);
    CButton* accept = panel->GetButton(L"BTN_ACCEPT");
    if (!accept->Clicked || accept->Disabled) {
        return;
    }
    if (QuestRecord* quest = GetShownQuest(&GameGlobal.Quests)) {
        const QuestDemand demand = DemandOf(quest);
        if (demand == DEMAND_SOLDIERS || demand == DEMAND_RESOURCES) {
            if (DemandMissing(quest)) {
                LogMessage(L"Campaign quest <%s> not accepted: its demand is no longer met", quest->Key);
                FillQuestDemandPanel(panel, quest);
                return;
            }
            if (demand == DEMAND_SOLDIERS) {
                // Soldiers are taken in building order until the count is reached. For 10 soldiers
                // and barracks with 6 and 7, the first drops to 0 and the second to 3. The check
                // above has made sure that the total is enough.
                int32_t n = quest->Soldiers;
                for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum() && n > 0; i++) {
                    CMVOrvaneProductionBuilding* barracks = GameGlobal.Buildings[i];
                    if (!IsBarracks(barracks, BarracksRow())) {
                        continue;
                    }
                    if (n <= barracks->SoldierCount) {
                        barracks->SoldierCount -= n;
                        n = 0;
                    } else {
                        n -= barracks->SoldierCount;
                        barracks->SoldierCount = 0;
                    }
                }
            } else {
                for (uint32_t i = 0; i < quest->Prices.ElementNum(); i++) {
                    // The whole price is taken, fractions included, and this has to stay behind
                    // the check that each price is covered.
                    GameGlobal.Player.Resources.DecResource(quest->Prices[i]->Resource, quest->Prices[i]->Amount);
                }
            }
            quest->State = QUEST_DONE;
            LogMessage(L"Campaign quest <%s> accepted", quest->Key);
            FadeOutHintPanel();
        }
    }
    // Runs after the state has become QUEST_DONE, so the map shows the quest's patch at once if
    // the quest has a map part.
    PlaceCampaignMapPatches();
}

// ---------------------------------------------------------------------------------
// The quest introduction (37) and its amount ladders

namespace {

struct LadderStep {
    float   Threshold;
    int32_t Amount;                            // fixed amount, or a of R(a, n)
    int32_t N;                                 // 0: fixed
};

// Objective is an index into the quest's price list. Steps not written in a row are zero-filled,
// and a threshold of 0 ends the ladder.
struct AmountLadder {
    int32_t      Quest;
    int32_t      Objective;
    const wChar* Resource;
    LadderStep   Steps[8];
};

#define F(t, a) { t, a, 0 }
#define R(t, a, n) { t, a, n }
// Thresholds must rise within a row, because the last one the stock exceeds sets the amount. A
// quest may have several rows, one for each objective that follows the stock.
const AmountLadder LADDERS[] = {
    { 10, 0, L"Fish", { F(600, 600), R(700, 9, 3), R(900, 13, 4), R(1300, 20, 5), R(2000, 27, 6) } },
    { 13, 0, L"Fish", { F(500, 700), R(700, 10, 3), R(1000, 14, 4), R(1400, 21, 5), R(2100, 27, 6) } },
    { 13, 1, L"Venison", { F(800, 900), R(900, 11, 3), R(1100, 14, 4), R(1400, 17, 5), R(1700, 21, 5), R(2100, 28, 7) } },
    { 14, 0, L"Leather", { F(600, 700), R(700, 10, 3), R(1000, 14, 4), R(1400, 21, 6), R(2100, 27, 6) } },
    { 14, 1, L"Herbs", { F(800, 900), R(900, 11, 3), R(1100, 14, 4), R(1400, 17, 5), R(1700, 21, 5), R(2100, 28, 7) } },
    { 15, 0, L"Lumber", { F(300, 400), R(400, 5, 3), R(500, 7, 4), R(700, 11, 5) } },
    { 15, 1, L"Stones", { F(600, 700), R(700, 8, 3), R(800, 10, 4), R(1000, 12, 5), R(1200, 15, 5) } },
    { 20, 0, L"Tools", { F(300, 400), F(400, 500), F(500, 700), F(700, 900) } },
    { 20, 1, L"Stones", { F(600, 700), F(700, 800), F(800, 1000), F(1000, 1200), F(1200, 1500) } },
    { 21, 0, L"Tools", { F(250, 400), F(400, 500), F(500, 600), F(600, 800), F(800, 1000), F(1000, 1400) } },
    { 21, 1, L"Bricks", { F(300, 400), F(400, 500), F(500, 700), F(700, 900) } },
    { 23, 0, L"Tools", { F(200, 300), F(300, 500), F(500, 700), R(700, 10, 3), R(1000, 14, 4) } },
    { 23, 1, L"Bricks", { F(500, 600), F(600, 800), F(800, 1000), F(1000, 1300), F(1300, 1600), F(1600, 2000) } },
    { 24, 0, L"Cabbage", { F(400, 500), F(500, 700), F(700, 1000), F(1000, 1300) } },
    { 24, 1, L"Potato", { F(400, 500), F(500, 700), F(700, 1000), F(1000, 1300), R(1300, 18, 4) } },
    { 25, 0, L"Pottery", { F(400, 500), F(500, 700), F(700, 1000), F(1000, 1300) } },
    { 25, 2, L"Beer", { F(600, 700), F(700, 900), R(900, 11, 3), R(1100, 15, 4) } },
    { 26, 0, L"Lumber", { F(600, 800), F(800, 1200), R(1200, 20, 3), R(2000, 30, 4), R(3000, 40, 5), R(4000, 50, 6) } },
    { 26, 1, L"Stones", { F(700, 800), F(800, 1200), R(1200, 20, 3), R(2000, 30, 4), R(3000, 40, 5), R(4000, 50, 6) } },
    { 26, 2, L"Bricks", { F(1000, 1200), F(1200, 1500), R(1500, 18, 3), R(1800, 24, 4) } },
    { 27, 0, L"Tools", { F(500, 700), F(700, 900), F(900, 1400), R(1400, 22, 3), R(2200, 40, 3), R(4000, 50, 5) } },
    { 27, 1, L"Stones", { F(800, 900), F(900, 1200), F(1200, 1800), R(1800, 25, 3), R(2500, 40, 4), R(4000, 50, 5) } },
    { 28, 0, L"Furniture", { F(500, 700), F(700, 900), R(900, 14, 3), R(1400, 22, 4), R(2200, 30, 5) } },
    { 28, 1, L"Leather", { F(800, 900), F(900, 1200), R(1200, 18, 3), R(1800, 25, 4), R(2500, 40, 5), R(4000, 50, 6) } },
    { 29, 0, L"Herbs", { F(600, 800), F(800, 1000), R(1000, 13, 6), R(1300, 18, 7), R(1800, 22, 9), R(2200, 30, 11), R(3000, 40, 11) } },
    { 29, 1, L"Clothes", { F(900, 1100), F(1100, 1300), R(1300, 16, 3), R(1600, 21, 4), R(2100, 30, 5), R(3000, 38, 6), R(3800, 44, 7) } },
    { 30, 2, L"Bricks", { F(800, 1000), R(1000, 14, 3), R(1400, 19, 4), R(1900, 25, 5), R(2500, 32, 6), R(3200, 38, 7) } },
    { 34, 0, L"Bread", { F(500, 700), F(700, 1000), R(1000, 14, 3), R(1400, 19, 4), R(1900, 22, 5), R(2200, 27, 6) } },
    { 35, 0, L"Herbs", { F(700, 800), R(800, 10, 4), R(1000, 13, 5), R(1300, 19, 6), R(1900, 25, 7), R(2500, 31, 7), R(3100, 38, 8) } },
    { 36, 0, L"Glass", { F(600, 800), F(800, 1000), R(1000, 13, 3), R(1300, 18, 4), R(1800, 22, 5) } },
    { 38, 0, L"Wine", { F(600, 800), R(800, 10, 3), R(1000, 13, 4), R(1300, 20, 5) } },
    { 40, 0, L"Tools", { F(500, 700), R(700, 10, 3), R(1000, 14, 4), R(1400, 18, 5), R(1800, 22, 6) } },
    { 41, 0, L"Textile", { F(500, 700), R(700, 10, 3), R(1000, 14, 4), R(1400, 20, 6), R(2000, 24, 7) } },
    { 42, 2, L"Bricks", { F(900, 1100), F(1100, 1600), R(1600, 21, 4), R(2100, 25, 5), R(2500, 30, 6), R(3000, 35, 7) } },
    { 43, 3, L"Lumber", { R(1000, 12, 5), R(1200, 16, 7), R(1600, 21, 8), R(2100, 25, 9), R(2500, 30, 9), R(3000, 36, 9) } },
    { 46, 0, L"Tools", { R(600, 8, 3), R(1000, 14, 7), R(1400, 19, 8), R(1900, 23, 8), R(2300, 29, 9), R(2900, 35, 9) } },
    { 47, 0, L"Textile", { F(500, 700), R(700, 10, 4), R(1000, 14, 5), R(1400, 20, 6), R(2000, 26, 7), R(2600, 32, 8) } },
    { 48, 2, L"Leather", { F(1000, 1200), R(1200, 14, 4), R(1400, 18, 5), R(1800, 24, 9), R(2400, 30, 10), R(3000, 40, 11) } },
    { 49, 0, L"Medicine", { R(500, 8, 4), R(800, 12, 5), R(1200, 16, 7), R(1600, 22, 9), R(2200, 30, 11) } },
    { 51, 0, L"Medicine", { R(500, 8, 4), R(800, 12, 5), R(1200, 16, 7), R(1600, 22, 9), R(2200, 30, 11) } },
    { 51, 1, L"Textile", { R(800, 11, 4), R(1100, 14, 6), R(1400, 18, 8), R(1800, 24, 9), R(2400, 30, 10) } },
    { 53, 1, L"Lumber", { R(1200, 15, 3), R(1500, 19, 4), R(1900, 26, 5), R(2600, 32, 11), R(3200, 40, 11), R(4000, 50, 11) } },
};
#undef F
#undef R

// Kept apart from the arrays of the other panels, so that opening one does not overwrite what
// another still has to give back.
uint8_t QuestIntroHiddenPanels[CAMPAIGN_SAVED_PANELS] = {};

// Looked up once, on the first opening: the resources the ladders test.
struct LadderResourceRow {
    const wChar* Key;
    int32_t      Row;
};
// -2 marks a key not yet looked up. Each resource named in LADDERS needs an entry here; without
// one LadderStock fails and the quest keeps its amount.
LadderResourceRow LadderRows[] = {
    { L"Tools", -2 }, { L"Lumber", -2 }, { L"Stones", -2 }, { L"Bricks", -2 }, { L"Cabbage", -2 },
    { L"Potato", -2 }, { L"Pottery", -2 }, { L"Beer", -2 }, { L"Leather", -2 }, { L"Furniture", -2 },
    { L"Herbs", -2 }, { L"Clothes", -2 }, { L"Bread", -2 }, { L"Glass", -2 }, { L"Wine", -2 },
    { L"Textile", -2 }, { L"Medicine", -2 }, { L"Fish", -2 }, { L"Venison", -2 },
};

void LookUpLadderRows()
{
    for (LadderResourceRow& r : LadderRows) {
        if (r.Row == -2) {
            r.Row = GetFieldId(RESOURCE_TABLE, r.Key);
        }
    }
}

// Needs LookUpLadderRows to have run: a row still at -2 counts as not found. On failure the output
// is left untouched.
bool LadderStock(const wChar* key, float* stock)
{
    for (const LadderResourceRow& r : LadderRows) {
        if (wcscmp(r.Key, key) == 0 && r.Row >= 0) {
            *stock = GameGlobal.Player.Resources.GetResourceQuantity(r.Row);
            return true;
        }
    }
    return false;
}

} // namespace

// Raises the demanded amounts of one quest to fit what the player already owns. Stock and random
// numbers come in through functions, so nothing global but the ladder table is used. The random
// numbers must not be negative, or an amount could exceed its upper limit.
void RaiseQuestAmounts(int32_t questIndex, CContainer<QuestPrice>* objectives,
                       const std::function<bool(const wChar*, float*)>& stockOf, const std::function<int()>& random)
{
    for (const AmountLadder& ladder : LADDERS) {
        if (ladder.Quest != questIndex) {
            continue;
        }
        if ((uint32_t)ladder.Objective >= objectives->ElementNum()) {
            LogMessage(L"Error! RaiseQuestAmounts quest %d: no objective %d for the <%s> ladder", questIndex,
                       ladder.Objective, ladder.Resource);
            // One unusable row does not stop the others: the remaining objectives of the quest are
            // still raised.
            continue;
        }
        float stock = 0.0f;
        if (!stockOf(ladder.Resource, &stock)) {
            LogMessage(L"Error! RaiseQuestAmounts quest %d: no resource <%s>, the amount is kept", questIndex,
                       ladder.Resource);
            continue;
        }
        QuestPrice* objective = (*objectives)[(uint32_t)ladder.Objective];
        for (const LadderStep& step : ladder.Steps) {
            // The comparison is strict: a stock of exactly 600 does not pass a threshold of 600.
            // If the first step is not passed, the amount from the quest data stays.
            if (step.Threshold <= 0.0f || !(stock > step.Threshold)) {
                break;
            }
            if (step.N > 0) {
                const int r = random();
                // Gives a hundred between a - n + 1 and a. With 1000 fish in quest 10, the steps
                // at 600, 700 and 900 are passed in turn: first 600, then 700 to 900, and finally
                // R(900, 13, 4) gives 1000 to 1300. Each passed step overwrites the one before
                // and, if random, draws a number of its own.
                objective->Amount = (float)((step.Amount - r % step.N) * 100);
            } else {
                objective->Amount = (float)step.Amount;
            }
        }
    }
}

// Returns true once the introduction is open. The tests that return false come before the first
// change, so a refused call leaves time, panels and amounts alone.
bool ShowQuestIntroPanel(int32_t questIndex)
{
    CContainer<QuestRecord>& quests = GameGlobal.Quests.Quests;
    if (questIndex < 0 || (uint32_t)questIndex >= quests.ElementNum()) {
        LogMessage(L"Error! ShowQuestIntroPanel: no quest %d", questIndex);
        return false;
    }
    if (!Exists(PANEL_QUEST_INTRO)) {
        return false;
    }
    if (Visible(PANEL_QUEST_INTRO)) {
        return false;
    }
    QuestRecord* quest = quests[(uint32_t)questIndex];
    StopGameCameraMotion();
    QEngine->TimeScale = 0.0f;
    QEngine->PostEffectWeight = 1.0f;
    // Done before ShowPanel, so the introduction is not in its own record and needs no skip when
    // it closes.
    SaveAndHidePanels(QuestIntroHiddenPanels, QUESTION_PANEL);
    ShowPanel(PANEL_QUEST_INTRO);
    LookUpLadderRows();
    // Writes into the quest record itself, so the demand panel later shows, checks and takes these
    // raised amounts. The rows must have been looked up on the line before.
    RaiseQuestAmounts(questIndex, &quest->Prices, LadderStock, [] { return std::rand(); });
    CGuiPanel* panel = FindPanelById(PANEL_QUEST_INTRO);
    const float* p = quest->Portrait;
    panel->GetSpriteHolder(L"SPR_PORTRAIT")->SetSourceRect(qeFloat4(p[0], p[1], p[2], p[3]));
    wChar title[128];
    KeyText(quest->TextKey1, title, 128);
    ExpandTextTokens(title, 128);
    panel->GetLabel(L"LAB_TITLE")->SetText(title);
    wChar description[1024];
    KeyText(quest->TextKey2, description, 1024);
    ExpandTextTokens(description, 1024);
    panel->GetLabel(L"LAB_DESC")->SetText(description);
    if (DataFileName(quest->VoiceOver, L"ShowQuestIntroPanel voice-over")) {
        LogMessage(L"Campaign quest voice-over <%s>", quest->VoiceOver);
        CreateUniqueSound(quest->VoiceOver, 1.0f);
    }
    LogMessage(L"Campaign quest %d <%s> introduced", questIndex, quest->Key);
    return true;
}

void UpdateStartOfferPanel()
{
    if (PanelTable.ElementNum() < 38 || !Visible(PANEL_QUEST_INTRO)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(PANEL_QUEST_INTRO);
    if (!panel->GetButton(L"BTN_CONTINUE")->Clicked && !BackPressed()) {
        return;
    }
    HidePanel(PANEL_QUEST_INTRO);
    // GameSpeed was not touched on opening, so the speed selected before comes back.
    QEngine->TimeScale = QEngine->GameSpeedScales[QEngine->GameSpeed];
    QEngine->PostEffectWeight = 0.0f;
    RestorePanels(QuestIntroHiddenPanels, QUESTION_PANEL);
    StopUniqueSound();
    SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
    // Once the end quest is ready, the notification goes and CampaignStarted becomes 2, which
    // keeps ShowCampaignMapPanel from opening the demand panel. Until then a notification is added
    // for the quest just introduced.
    if (GetQuestState(&GameGlobal.Quests, CAMPAIGN_END_QUEST) >= QUEST_READY) {
        ClearHUDNotification(CAMPAIGN_NOTIFICATION);
        GameGlobal.Quests.CampaignStarted = 2;
    } else {
        AddHUDNotification(CAMPAIGN_NOTIFICATION, 0, 0);
    }
}

// ---------------------------------------------------------------------------------
// The campaign map (30)

static CSpriteHolder* CampaignMapPatches[CAMPAIGN_MAP_PATCHES] = {};
static uint8_t        SavedPanelVisibility[CAMPAIGN_SAVED_PANELS] = {};
static qeFloat2       MapMarkerCentre(200.0f, 200.0f);
// Set on opening the map with GuiScaling off and a quest to show; otherwise it keeps its last
// value, at first 1.
static qeFloat2       MapScale(1.0f, 1.0f);
// Three rings 0.3 apart on a cycle 0.9 long, from 1.2 down to 0.3, so they follow each other at
// even distances.
static float          MarkerPhase[3] = { 1.2f, 0.9f, 0.6f };

static const wChar* const MARKER_KEYS[3] = { L"SPR_MARKER_0", L"SPR_MARKER_1", L"SPR_MARKER_2" };

// After a reload of the map from its file: the patches are cloned and found again and, on
// an open map, placed again.
static void RetakeCampaignMapControls()
{
    InitCampaignMapPanel();
    if (Visible(PANEL_CAMPAIGN_MAP)) {
        PlaceCampaignMapPatches();
    }
}

void InitCampaignMapPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL_CAMPAIGN_MAP);
    if (!panel) {
        return;
    }
    // Raw pointers to the holders are kept between frames, so the panel is given a function that
    // fetches them again when its controls are replaced.
    panel->HoldControls(RetakeCampaignMapControls);
    CampaignMapPatches[0] = panel->GetSpriteHolder(L"SPR_PATCH_0");
    const int32_t prototype = panel->GetSpriteHolderId(L"SPR_PATCH_0");
    for (int32_t i = 1; i < CAMPAIGN_MAP_PATCHES; i++) {
        const int32_t clone = panel->CloneSpriteHolderByIndex(prototype);
        // When cloning fails the slot points to the first patch, so the loops here and in
        // PlaceCampaignMapPatches need no null test. Such a slot is not renamed, which keeps the
        // key of the first patch intact.
        CampaignMapPatches[i] = clone >= 0 ? panel->GetSpriteHolderByIndex(clone) : CampaignMapPatches[0];
        if (clone >= 0) {
            FormatString(CampaignMapPatches[i]->KeyName, 64, L"SPR_PATCH_%d", i);
        }
    }
    for (CSpriteHolder* patch : CampaignMapPatches) {
        patch->SetVisible(false);
    }
    // The button is brought forward first and the markers after it, so the markers end up in
    // front. The draw list is rebuilt once, after all changes of order.
    panel->BringToFrontFirstButton();
    for (const wChar* key : MARKER_KEYS) {
        panel->BringToFrontSpriteHolder(key);
    }
    panel->RebuildDrawList();
}

void PlaceCampaignMapPatches()
{
    // Nothing can be placed until InitCampaignMapPanel has found the first patch.
    if (!CampaignMapPatches[0]) {
        return;
    }
    CContainer<QuestRecord>& quests = GameGlobal.Quests.Quests;
    int32_t n = 0;
    for (uint32_t i = 0; i < quests.ElementNum() && n < CAMPAIGN_MAP_PATCHES; i++) {
        const QuestRecord* quest = quests[i];
        // Quests without a map part and quests below QUEST_DONE use no slot, so the slots fill
        // without gaps and a patch may stand for another quest after the next call.
        if (quest->MapParts.ElementNum() == 0 || quest->State < QUEST_DONE) {
            continue;
        }
        const float* v = quest->MapParts[0]->Values;   // x, y, u, v, w, h
        CSpriteHolder* patch = CampaignMapPatches[n++];
        patch->SetVisible(true);
        // Map coordinates are at twice the drawn size: x 400 at a scale of 1.5 lands at 300.
        patch->SetPosition(qeFloat2(MapScale.x * v[0] * 0.5f, MapScale.y * v[1] * 0.5f));
        // Turns corner and size into left, right, top, bottom: u 100 and w 50 give 100 to 150.
        patch->SetSourceRect(qeFloat4(v[2], v[2] + v[4], v[3], v[3] + v[5]));
        patch->SetScale(qeFloat2(MapScale.x * 0.5f, MapScale.y * 0.5f));
    }
    // Slots used by an earlier call but not by this one have to be hidden again.
    for (int32_t i = n; i < CAMPAIGN_MAP_PATCHES; i++) {
        CampaignMapPatches[i]->SetVisible(false);
    }
}

/*
================
ShowCampaignMapPanel

A second call while the map is open would save the all-hidden state over the panels to
give back, so that they never returned: it does nothing.
================
*/
void ShowCampaignMapPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL_CAMPAIGN_MAP);
    if (!panel || Visible(PANEL_CAMPAIGN_MAP)) {
        return;
    }
    SaveAndHidePanels(SavedPanelVisibility, QUESTION_PANEL);
    ShowPanel(PANEL_CAMPAIGN_MAP);
    const float sx = QEngine->GuiScale[0];
    const float sy = QEngine->GuiScale[1];
    const bool scaling = QEngine->GuiScaling != 0;
    panel->GetSpriteHolder(L"SPR_BACKGROUND")->SetScale(scaling ? qeFloat2(0.5f, 0.5f) : qeFloat2(sx * 0.5f, sy * 0.5f));
    // Must follow SaveAndHidePanels, which would otherwise hide the demand panel again and record
    // it as one to give back.
    if (GameGlobal.Quests.CampaignStarted != 2) {
        ShowCampaignQuestPanel();
    }
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    wChar hint[128];
    KeyText(L"HINT_Close", hint, 128);
    ToUpperWide(hint);
    close->HintSort = 28;
    FormatString(close->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", hint);
    const qeFloat2 screen = GetGuiScreenSize();
    const float f = scaling ? 2.0f : 1.0f;
    // Keeps the button at a fixed distance from the lower right corner. On 1920 by 1080 without
    // scaling it is at 1680, 998. With scaling at 1.5 the distances double and the result is
    // divided by the scale: (1920 - 480) / 1.5 = 960 across.
    qeFloat2 at(screen.x - 240.0f * f, screen.y - 82.0f * f);
    if (scaling && sx > 0.0f && sy > 0.0f) {
        at = qeFloat2(at.x / sx, at.y / sy);
    }
    close->SetPosition(at);
    QEngine->TimeScale = 0.0f;
    if (const QuestRecord* quest = GetShownQuest(&GameGlobal.Quests)) {
        if (!scaling) {
            // Has to be set before the marker centre and the patches are worked out, as both are
            // multiplied by it.
            MapScale = qeFloat2(sx, sy);
        }
        MapMarkerCentre = qeFloat2(quest->MarkerPosition[0] * 0.5f * MapScale.x, quest->MarkerPosition[1] * 0.5f * MapScale.y);
    }
    PlaceCampaignMapPatches();
    MarkerPhase[0] = 1.2f;
    MarkerPhase[1] = 0.9f;
    MarkerPhase[2] = 0.6f;
    LogMessage(L"Campaign map opened");
}

void UpdateCampaignMapPanel()
{
    if (!Visible(PANEL_CAMPAIGN_MAP)) {
        return;
    }
    CGuiPanel* panel = FindPanelById(PANEL_CAMPAIGN_MAP);
    // A click is ignored while the demand panel is in transition.
    if (panel->GetButton(L"BTN_CLOSE")->Clicked && GetPanelTransition(PANEL_QUEST_DEMAND) == 0) {
        HideCampaignMapPanel();
        return;
    }
    // The rings mark the shown quest's place and run just while its demand panel is open;
    // otherwise they are hidden and their phases stand still.
    const bool rings = Visible(PANEL_QUEST_DEMAND);
    for (int32_t i = 0; i < 3; i++) {
        CSpriteHolder* ring = panel->GetSpriteHolder(MARKER_KEYS[i]);
        if (!rings) {
            if (ring->Visible) {
                ring->SetVisible(false);
            }
            continue;
        }
        float& p = MarkerPhase[i];
        p -= 0.3f * QEngine->FrameDelta;
        if (p < 0.3f) {
            // Adding the cycle length instead of setting 1.2 keeps the overshoot, and with it the
            // distance between the rings.
            p += 0.9f;
        }
        float alpha = 1.0f;
        if (p > 1.0f) {
            // The phase is both size and fade. From 1.2 to 1.0 a ring fades in (1.1 gives 0.5),
            // and from 0.5 to 0.3 it fades out (0.4 gives 0.5), so the jump back to full size is
            // not seen.
            alpha = std::fmax((1.2f - p) * 5.0f, 0.0f);
        } else if (p < 0.5f) {
            alpha = std::fmin(1.0f - (0.5f - p) * 5.0f, 1.0f);
        }
        ring->SetVisible(true);
        ring->SetAlpha(alpha);
        ring->SetScale(qeFloat2(p, p));
        // The position is a corner, so it moves with the scale to keep the ring centred: 64 off at
        // scale 1, 32 off at 0.5.
        ring->SetPosition(qeFloat2(MapMarkerCentre.x - 64.0f * p, MapMarkerCentre.y - 64.0f * p));
    }
}

void HideCampaignMapPanel()
{
    if (!Visible(PANEL_CAMPAIGN_MAP)) {
        return;
    }
    HidePanel(PANEL_CAMPAIGN_MAP);
    // The demand panel belongs to the map and is closed with it, before the recorded panels
    // return.
    if (Visible(PANEL_QUEST_DEMAND)) {
        HidePanel(PANEL_QUEST_DEMAND);
    }
    QEngine->TimeScale = QEngine->GameSpeedScales[QEngine->GameSpeed];
    RestorePanels(SavedPanelVisibility, QUESTION_PANEL);
    LogMessage(L"Campaign map closed");
}
