/*
 * Builds and manages the developer console panel: it opens and closes it, lays out the controls of
 * the tab named by consoleTab, and holds small number and text helpers used by the tabs.
 * ShowConsoleTab starts from a clean slate by hiding the tab controls, then places what is common
 * and last what the chosen tab needs, so consoleTab has to be set before it is called. Opening the
 * console can stop a running town, and the Opening record carries the saved state from
 * ShowConsolePanel to CloseConsole. InitConsolePanel does the first layout and registers a
 * callback that repeats it when the panel's controls are loaded again.
 */
#include "DeveloperConsole.h"
#include "DeveloperSwitches.h"
#include "ConsoleStatistics.h"
#include "DeveloperTools.h"
#include "SoundTestTab.h"
#include "ConsoleCheats.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Profiler.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_ScriptSystem.h"
#include "QE_PostEffect.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameState.h"
#include "QDL2_Requirements.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Census.h"
#include "Morvane_CityCoins.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Lairs.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "Morvane_World.h"
#include "Morvane_Cutscene.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>

// The selected tab, shared with the per-call update. Writing it does not change the screen;
// ShowConsoleTab has to follow for the controls to match.
int32_t consoleTab = CONSOLE_TAB_GENERAL;

// The order here is both the left-to-right order of the radio buttons and the order StepConsoleTab
// moves in. The table needs one entry for each of CONSOLE_TAB_COUNT, since the loops over it use
// every Radio name.
const ConsoleTabEntry ConsoleTabRow[CONSOLE_TAB_COUNT] = {
    { L"RBT_GENERAL", CONSOLE_TAB_GENERAL }, { L"RBT_GRAPHICS", CONSOLE_TAB_GRAPHICS },
    { L"RBT_SHIP", CONSOLE_TAB_SHIP },       { L"RBT_PLAYER", CONSOLE_TAB_PLAYER },
    { L"RBT_SOUND", CONSOLE_TAB_SOUND },     { L"RBT_HUMAN", CONSOLE_TAB_HUMAN },
    { L"RBT_TRIGGER", CONSOLE_TAB_TRIGGER }, { L"RBT_SCRIPTS", CONSOLE_TAB_SCRIPTS },
    { L"RBT_FOLIAGE", CONSOLE_TAB_FOLIAGE }, { L"RBT_MAP", CONSOLE_TAB_MAP },
    { L"RBT_RESOURCES", CONSOLE_TAB_RESOURCES },
};

// Turns a tab value into its position in ConsoleTabRow, or -1 when the tab is not in the row. The
// result must be checked before it is used as an index unless the tab is known to come from the
// table.
int32_t ConsoleTabPlace(int32_t tab)
{
    for (int i = 0; i < CONSOLE_TAB_COUNT; i++) {
        if (ConsoleTabRow[i].Tab == tab) {
            return i;
        }
    }
    return -1;
}

// Moves through the row and wraps at both ends. The count is added after the first remainder
// because C++ keeps the sign: with 11 tabs, stepping -1 from place 0 gives -1, then 10, the last
// tab. An unknown tab is treated as place 0.
int32_t StepConsoleTab(int32_t tab, int32_t step)
{
    int32_t place = ConsoleTabPlace(tab);
    place = place < 0 ? 0 : place;
    place = ((place + step) % CONSOLE_TAB_COUNT + CONSOLE_TAB_COUNT) % CONSOLE_TAB_COUNT;
    return ConsoleTabRow[place].Tab;
}

// A zero divisor gives 0 instead of a division fault. Otherwise the sign follows a, so -7 and 3
// give -1, not 2.
int32_t IntRemainder(int32_t a, int32_t b)
{
    return b == 0 ? 0 : a % b;
}

// Needs a non-null buffer with room for at least one character. The pointer is returned so that
// the call can be used as an argument.
wChar* ClearWideString(wChar* text)
{
    text[0] = 0;
    return text;
}

// The target must have room for 64 characters, as that is the size passed on. A null text gives an
// empty name.
void CopyName64(wChar* target, const wChar* text)
{
    FormatString(target, 64, L"%s", text ? text : L"");
}

// Reads the number at the start of a text and ignores what follows: "12.5abc" gives 12.5. Null,
// empty and non-numeric text give 0, so a caller cannot tell these from a typed zero.
double LeadingNumber(const wChar* text)
{
    if (!text) {
        return 0.0;
    }
    wChar*       end = nullptr;
    const double value = wcstod(text, &end);
    // wcstod leaves end at the start when it converted nothing.
    return end == text ? 0.0 : value;
}

// Steps the near plane while keeping it at 0.01 or more and 0.01 short of the far plane. A coarse
// decrease from 0.05 gives -0.05 and is raised to 0.01; a coarse increase from 99.95 with far at
// 100 gives 100.05 and is cut to 99.99.
float StepNearPlane(float nearPlane, float farPlane, bool increase, bool fine)
{
    const float step = fine ? 0.01f : 0.1f;
    float       value = increase ? nearPlane + step : nearPlane - step;
    value = value < 0.01f ? 0.01f : value;
    if (value > farPlane - 0.01f) {
        // If the far plane is so close that its limit is not above 0.01, no stepped value fits and
        // the near plane is returned unchanged.
        value = farPlane - 0.01f > 0.01f ? farPlane - 0.01f : nearPlane;
    }
    return value;
}

// Steps the far plane with a floor of 20, then makes sure it lies beyond the near plane. A coarse
// decrease from 90 gives -10 and becomes 20; with the near plane at 25 the second test raises that
// to 25.01.
float StepFarPlane(float nearPlane, float farPlane, bool increase, bool fine)
{
    const float step = fine ? 10.0f : 100.0f;
    float       value = increase ? farPlane + step : farPlane - step;
    value = value < 20.0f ? 20.0f : value;
    if (value < nearPlane + 0.01f) {
        value = nearPlane + 0.01f;
    }
    return value;
}

// ---------------------------------------------------------------------------------
// Control look-ups and visibility

static CGuiPanel* ConsolePanel()
{
    return FindPanelById(PANEL_CONSOLE_ID);
}

// Finds the first control whose key matches exactly, including case. Null slots are skipped, and
// null is returned when nothing matches, which lets callers chain one container after another.
template <typename T>
static T* FindByName(CContainer<T>& list, const wChar* key)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && wcscmp(list[i]->KeyName, key) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

// Shows or hides a control by key without the caller knowing its kind. The containers are tried in
// a fixed order and the first match ends the search, so a key used by two kinds affects only the
// earlier one. False means a null panel, which is silent, or an unknown key, which is logged.
bool SetDeveloperControlShown(CGuiPanel* p, const wChar* key, bool show)
{
    if (!p) {
        return false;
    }
    if (CLabel* c = FindByName(p->Label, key)) {
        c->Show(show);
    } else if (CButton* b = FindByName(p->Button, key)) {
        b->ShowButton(show);
    } else if (CCheckBox* x = FindByName(p->CheckBox, key)) {
        // Check boxes, radio buttons and text boxes are switched through their Visible field, the
        // other kinds through a call.
        x->Visible = show;
    } else if (CEditBox* e = FindByName(p->EditBox, key)) {
        e->SetVisible(show);
    } else if (CListBox* l = FindByName(p->ListBox, key)) {
        l->SetVisible(show);
    } else if (CComboBox* m = FindByName(p->ComboBox, key)) {
        m->SetVisible(show);
    } else if (CSpriteHolder* h = FindByName(p->SpriteHolder, key)) {
        h->SetVisible(show);
    } else if (CSprite3x1Holder* s = FindByName(p->Sprite3x1Holder, key)) {
        s->SetVisible(show);
    } else if (CSlider* d = FindByName(p->Slider, key)) {
        d->SetVisible(show);
    } else if (CScrollBar* r = FindByName(p->ScrollBar, key)) {
        r->SetVisible(show);
    } else if (CRadioButton* o = FindByName(p->RadioButton, key)) {
        o->Visible = show;
    } else if (CTextBox* t = FindByName(p->TextBox, key)) {
        t->Visible = show;
    } else {
        LogMessage(L"Error!!! GetControl <%s> in panel <%s>", key, p->PanelFileName);
        return false;
    }
    return true;
}

static void Show(CGuiPanel* p, const wChar* key)
{
    SetDeveloperControlShown(p, key, true);
}

static void Hide(CGuiPanel* p, const wChar* key)
{
    SetDeveloperControlShown(p, key, false);
}

static void HideAll(CGuiPanel* p, const wChar* const* keys, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        Hide(p, keys[i]);
    }
}

// Takes the length from the array type, so a key list can grow without a separate count to keep in
// step. It works on real arrays only, not on pointers.
template <size_t N>
static void HideAll(CGuiPanel* p, const wChar* const (&keys)[N])
{
    HideAll(p, keys, N);
}

// Moves a control by key with the same first-match search, but covers fewer kinds: sliders and
// text boxes are not looked up, so a key found only there ends in the log line. Visibility is not
// touched, which lets hidden controls be placed in advance.
static void Place(CGuiPanel* p, const wChar* key, float x, float y)
{
    const qeFloat2 at(x, y);
    if (CLabel* c = FindByName(p->Label, key)) {
        c->SetPosition(at);
    } else if (CButton* b = FindByName(p->Button, key)) {
        b->SetPosition(at);
    } else if (CCheckBox* x2 = FindByName(p->CheckBox, key)) {
        x2->SetPosition(at);
    } else if (CEditBox* e = FindByName(p->EditBox, key)) {
        e->SetPosition(at);
    } else if (CListBox* l = FindByName(p->ListBox, key)) {
        l->SetPosition(at);
    } else if (CComboBox* m = FindByName(p->ComboBox, key)) {
        m->SetPosition(at);
    } else if (CRadioButton* o = FindByName(p->RadioButton, key)) {
        o->SetPosition(at);
    } else if (CScrollBar* r = FindByName(p->ScrollBar, key)) {
        r->SetPosition(at);
    } else if (CSprite3x1Holder* s = FindByName(p->Sprite3x1Holder, key)) {
        s->SetPosition(at);
    } else if (CSpriteHolder* h = FindByName(p->SpriteHolder, key)) {
        h->SetPosition(at);
    } else {
        LogMessage(L"Error!!! GetControl <%s> in panel <%s>", key, p->PanelFileName);
        return;
    }
    // Follows each successful move so that the panel's controls are brought up to date with the
    // new position; a failed look-up returns before it.
    p->UpdateControlPositions(p->Position);
}

static void SetLabelText(CGuiPanel* p, const wChar* key, const wChar* text)
{
    p->GetLabel(key)->SetText(text);
}

static void SetEditText(CGuiPanel* p, const wChar* key, const wChar* text)
{
    p->GetEditBox(key)->SetText(text, false);
}

// ---------------------------------------------------------------------------------
// The SCH block and the window frame

void LayoutSchRows()
{
    CGuiPanel* p = ConsolePanel();
    if (!p) {
        return;
    }
    // Each suffix names three controls, a label, a sprite and an edit box, told apart by the
    // prefix joined to it below.
    static const wChar* const rows[10] = { L"HEADPOS", L"HEADROT", L"TAILLEN", L"TAILROT", L"LAGSPD",
                                           L"LAGDIST", L"WS2DDFAC", L"DDMAX", L"DACC", L"DDECC" };
    Hide(p, L"SPR_SCH_VLEFT");
    Hide(p, L"LAB_SCH_CAP");
    wChar name[64];
    for (int i = 0; i < 10; i++) {
        FormatString(name, 64, L"S31_SCH_%s", rows[i]);
        Hide(p, name);
        FormatString(name, 64, L"LAB_SCH_%s", rows[i]);
        Hide(p, name);
        FormatString(name, 64, L"EDB_SCH_%s", rows[i]);
        Hide(p, name);
    }
    // The controls were just hidden, and placing them does not show them again. They only get
    // their coordinates here.
    Place(p, L"LAB_SCH_CAP", 1075, 53);
    for (int i = 0; i < 10; i++) {
        // Rows are 18 units apart starting at 72, so TAILROT at index 3 lands on 72 + 54 = 126.
        // The three controls of a row share this y and differ in x.
        const float y = 72.0f + 18.0f * (float)i;
        FormatString(name, 64, L"LAB_SCH_%s", rows[i]);
        Place(p, name, 1077, y);
        FormatString(name, 64, L"S31_SCH_%s", rows[i]);
        Place(p, name, 1075, y);
        FormatString(name, 64, L"EDB_SCH_%s", rows[i]);
        Place(p, name, 1168, y);
    }
}

// Fits the close button and the caption bar to the panel's present width, so it has to run again
// after a change of size or caption. With width 1650 and a caption 100 wide, the button sits at
// 1630 and the bar starts at 128 with width 1498, ending at 1626, 4 units before the button.
void LayOutWindowFrame(CGuiPanel* panel)
{
    if (!panel) {
        return;
    }
    const float w = panel->Size.x;
    panel->GetButton(L"BTN_WINEXIT")->SetPosition(qeFloat2(w - 20.0f, 5.0f));
    const float tw = (float)panel->GetLabel(L"LAB_WINCAPTION")->GetTextWidth();
    CSprite3x1Holder* bar = panel->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
    bar->SetPosition(qeFloat2(tw + 28.0f, 9.0f));
    bar->SetSize(qeFloat2(w - 20.0f - (tw + 28.0f) - 4.0f, 9.0f));
    panel->UpdateControlPositions(panel->Position);
}

void ResizeToolWindow(CGuiPanel* panel, float width, float height)
{
    if (!panel) {
        return;
    }
    // The size is set first because the frame layout reads the panel's width.
    panel->SetWindowSize(qeFloat2(width, height));
    LayOutWindowFrame(panel);
}

// ---------------------------------------------------------------------------------
// Tab rebuild

void HideConsoleTabControls()
{
    CGuiPanel* p = ConsolePanel();
    if (!p) {
        return;
    }
    // A control that only some tabs show must be hidden in this function or in the hide list of
    // ShowConsoleTab, or it stays on screen after the tab is left.
    Hide(p, L"EDB_CONSOLE");
    Hide(p, L"BTN_OK");
    Hide(p, L"LAB_HINT_GRAPHICS");
    wChar name[32];
    for (int n = 1; n <= 14; n++) {
        FormatString(name, 32, L"LAB_DESC%d", n);
        Hide(p, name);
    }
    // Puts these five lines back to opaque black, so a colour set on them earlier does not carry
    // over into the next tab.
    for (int n = 7; n <= 11; n++) {
        FormatString(name, 32, L"LAB_DESC%d", n);
        p->GetLabel(name)->SetColor(qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
    }
    static const wChar* const step3[] = {
        L"LSB_LISTLIST", L"LSB_ADITIONALLIST", L"CHB_CHECKER1", L"CHB_CHECKER2", L"CHB_CHECKER3", L"EDB_GAMA",
        L"BTN_GAMASLIDE", L"BTN_LEVELINMINCOLOR", L"EDB_LEVELINMAXCOLOR", L"BTN_LEVELINMAXCOLOR",
        L"EDB_LEVELOUTMINCOLOR", L"BTN_LEVELOUTMINCOLOR", L"EDB_LEVELOUTMAXCOLOR", L"BTN_LEVELOUTMAXCOLOR",
        L"EDB_SSAOPAR1", L"BTN_SSAOPAR1", L"EDB_SSAOPAR2", L"BTN_SSAOPAR2", L"EDB_POWER", L"BTN_POWERSLIDE",
        L"EDB_MDLAMBIENT", L"BTN_MDLAMBIENTSLIDE", L"BTN_SHADERRELOAD", L"SCR_DTIME", L"CHB_TREE_GROWTH",
        L"SCR_TIMELOG_POSITION", L"CHB_ASTEROIDCOL", L"CHB_REND_WOODPLANT", L"CHB_REND_SCENERY", L"CHB_DEBUG_SPEED",
        L"CHB_DRAW_PHYSICS", L"CHB_FAST_RESEARCH", L"CHB_ANIMAL_LAYER_LINE", L"CHB_SHOWDRAWSTATS",
        L"CHB_REND_BUILDINGS", L"CHB_STRUCT_HIT", L"CHB_TRIGGER", L"CHB_CS_STATS", L"CHB_NO_MONTH",
        L"CHB_LOG_STOCK_CHANGES", L"CHB_BUILD_EVERYWHERE", L"CHB_SEASON_CHANGES", L"CHB_STOCK_UNLIMITED",
        L"CHB_REND_TREES",
    };
    HideAll(p, step3);
    static const wChar* const step4[] = {
        L"BTN_PLAYRSHIELD", L"BTN_TARGETSHIELD", L"BTN_TARGETHULL", L"BTN_ADDTROOPERS", L"BTN_ADDEXP",
        L"BTN_CLEAR_STARCHART_FOW", L"BTN_FOLLOW", L"BTN_TELEPORT", L"CHB_DRAW_FOLIAGE", L"CHB_COLISIONMESH",
        L"CHB_CHECKERFORMATIONLINE", L"CHB_CHECKERPATHLINE", L"CHB_CHECKERAUTOPILOT", L"CHB_CHECKERSHIPPATHLINE",
        L"TXB_PRINTBOX",
    };
    HideAll(p, step4);
    static const wChar* const step5[] = {
        L"CHB_SCRIPTGLOBALVAR_INT", L"CHB_SCRIPTGLOBALVAR_FLOAT", L"CHB_SCRIPTGLOBALVARSTR",
        L"CHB_SCRIPTGLOBALVAR_BOOL", L"CHB_SCRIPTGLOBALVARFLO3", L"BTN_LOGSCRIPTGLOBALVAR", L"CHB_SCRIPT_SCRIPT_GLVAR",
        L"LBX_SCRIPTVAR", L"LAB_HINT1", L"CHB_CHECKERPATHLINESELECTED",
    };
    HideAll(p, step5);
    static const wChar* const step6[] = {
        L"LAB_NEBULAFOGPOWCAP", L"EDB_NEBULAFOGPOW", L"LAB_NEBULAFOGDENSCAP", L"EDB_NEBULAFOGDENS",
        L"LAB_NEBULAFOGCOLCAP", L"EDB_NEBULAFOGCOL", L"BTN_ONEFRAMEUPDATE", L"CHB_SUNGLOW", L"CHB_SUNRAY",
        L"LAB_CAPT1", L"LAB_CAPT2", L"LAB_CAPT3", L"LAB_CAPT4", L"LAB_CAPT5", L"LAB_CAPT6", L"LAB_CAPT7",
        L"LAB_CAPT8", L"LAB_CAPT9", L"LAB_CAPT10", L"BTN_ATRP_RELOAD", L"EDB_ATRP_PANELPATH", L"SPR_CSL_V00",
        L"SPR_CSL_V01", L"SPR_CSL_V02", L"SPR_CSL_V10", L"SPR_CSL_H",
    };
    HideAll(p, step6);
    // The sound tab hides its controls through its own function, so they are not named in these
    // lists.
    HideConsoleSoundTab(p);
    static const wChar* const step8[] = {
        L"CHB_VIEWSPHERESHIP", L"CHB_VIEWHITSHIP", L"CHB_ANOMALY_MARKER", L"CHB_SHOW_SHIP_STATS", L"CHB_SHOW_GUARDS",
        L"LAB_LIST1_CAPT", L"LAB_LIST2_CAPT", L"LSB_LISTLIST", L"LSB_ADITIONALLIST", L"COM_HULL_MODULE",
        L"COM_ENGINE_MODULE", L"COM_WING_MODULE", L"LAB_HULL_MODULE", L"LAB_ENGINE_MODULE", L"LAB_WING_MODULE",
        L"CHB_SHOWNAVMESH", L"CHB_SHOWHUMANPATH",
    };
    HideAll(p, step8);
    LayoutSchRows();
}

// The resource rows of the player tab: "%s    %0.2f" per resource kind of the stock.
static void FillResourceRows(CListBox* list)
{
    list->Clear();
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    wChar row[256];
    // Rows are added for every kind from 0 upwards with none skipped. UpdatePlayerTab depends on
    // this, using the selected row as the resource kind.
    for (int32_t r = 0; r < stock.KindCount; r++) {
        FormatString(row, 256, L"%s    %0.2f", QueryFieldString(STOCK_RESOURCE_TABLE, r, 2),
                     stock.GetResourceQuantity(r));
        list->AddRow(row);
    }
}

// The unlock entry of a requirement row: its key name and whether the city turned it on.
static void FillUnlockRows(CListBox* list)
{
    list->Clear();
    wChar row[128];
    // No requirement is left out, so list row k is also table row k. The player tab reads the key
    // of a selected row back from the table on that basis.
    const int rows = GetBaseRowCount(REQUIREMENT_TABLE);
    for (int k = 0; k < rows; k++) {
        const wChar* key = QueryFieldString(REQUIREMENT_TABLE, k, 1);
        FormatString(row, 128, IsRequirementEnabled(key) ? L"%s    1" : L"%s    0", key);
        list->AddRow(row);
    }
}

// Lays out the whole panel for the tab in consoleTab. The order matters: everything is hidden,
// shared controls get their default places, and the switch then shows or moves what the tab needs,
// overriding those defaults. Calling it again for the same tab also refreshes the lists and texts
// that are filled here.
void ShowConsoleTab(bool)
{
    CGuiPanel* p = ConsolePanel();
    if (!p) {
        return;
    }
    HideConsoleTabControls();
    for (int i = 0; i < CONSOLE_TAB_COUNT; i++) {
        // The radio buttons stand 98 units apart in table order, so the fourth, at index 3, is at
        // 7 + 294 = 301.
        Place(p, ConsoleTabRow[i].Radio, 7.0f + 98.0f * (float)i, 28.0f);
    }
    Place(p, L"LAB_HINT1", 211, 476);
    Show(p, L"LAB_HINT1");
    Place(p, L"BTN_VIEWMODES", 7, 475);
    Show(p, L"BTN_VIEWMODES");
    Place(p, L"BTN_SHADERRELOAD", 105, 475);
    Show(p, L"BTN_SHADERRELOAD");
    Show(p, L"CHB_CHECKERPATHLINE");
    Place(p, L"CHB_FAST_RESEARCH", 107, 435);
    Show(p, L"CHB_FAST_RESEARCH");
    Place(p, L"CHB_DRAW_PHYSICS", 205, 435);
    Show(p, L"CHB_DRAW_PHYSICS");
    static const wChar* const common[] = { L"CHB_DEBUG_SPEED", L"CHB_ANIMAL_LAYER_LINE", L"CHB_SHOWDRAWSTATS",
                                           L"CHB_STRUCT_HIT", L"CHB_TRIGGER", L"CHB_DRAW_FOLIAGE" };
    for (const wChar* key : common) {
        Show(p, key);
    }
    Place(p, L"CHB_DRAW_SSAO", 944, 455);
    Show(p, L"CHB_DRAW_SSAO");
    Place(p, L"CHB_DRAW_SHADOWS", 1004, 455);
    Show(p, L"CHB_DRAW_SHADOWS");
    // Hidden among the shared controls because the player tab uses it as the check box for the
    // selected unlock, and shows it itself.
    Hide(p, L"CHB_ASTEROIDCOL");
    static const wChar* const common2[] = { L"CHB_REND_TREES", L"CHB_REND_WOODPLANT", L"CHB_REND_SCENERY",
                                            L"CHB_TREE_GROWTH", L"CHB_REND_BUILDINGS", L"CHB_LOG_TAXES",
                                            L"CHB_LOG_STOCK_CHANGES", L"CHB_SEASON_CHANGES", L"CHB_BUILD_EVERYWHERE",
                                            L"CHB_STOCK_UNLIMITED", L"CHB_CS_STATS", L"CHB_NO_MONTH" };
    for (const wChar* key : common2) {
        Show(p, key);
    }
    // Default places for the lists. They are set on each rebuild because the weather and player
    // tabs move the second list, and a tab that does not move it should not inherit their
    // position.
    Place(p, L"LSB_LISTLIST", 1349, 72);
    Place(p, L"LSB_ADITIONALLIST", 1383, 293);
    Place(p, L"LAB_LIST2_CAPT", 1382, 273);
    // HideConsoleTabControls does not cover these player tab controls, so they are hidden here
    // before the switch shows some of them again.
    static const wChar* const step5[] = { L"EDB_UPDATE", L"LSB_UPDATE_LIST", L"LAB_HUMAN_A", L"LAB_HUMAN_B",
                                          L"LAB_HUMAN_C", L"EDB_HUMAN_A", L"EDB_HUMAN_B", L"EDB_HUMAN_C" };
    HideAll(p, step5);
    Show(p, L"CHB_SHOWNAVMESH");
    Show(p, L"CHB_SHOWHUMANPATH");
    wChar name[32];
    for (int n = 1; n <= 14; n++) {
        FormatString(name, 32, L"LAB_DESC%d", n);
        Place(p, name, 7.0f, 48.0f + 20.0f * (float)(n - 1));
    }
    auto showDescs = [&](int last) {
        for (int n = 1; n <= last; n++) {
            FormatString(name, 32, L"LAB_DESC%d", n);
            Show(p, name);
        }
    };
    switch (consoleTab) {
    case CONSOLE_TAB_GENERAL:
        showDescs(14);
        Show(p, L"CHB_LOG_TAXES");
        Show(p, L"CHB_LOG_STOCK_CHANGES");
        break;
    case CONSOLE_TAB_GRAPHICS: {
        showDescs(7);
        CScrollBar* bar = p->GetScrollBar(L"SCR_DTIME");
        // The bar is reset and placed but then hidden, so this tab does not display it.
        bar->SliderPosition = 0;
        Place(p, L"SCR_DTIME", 43, 270);
        Hide(p, L"SCR_DTIME");
        Show(p, L"LAB_HINT_GRAPHICS");
        break;
    }
    case CONSOLE_TAB_SOUND:
        ShowConsoleSoundTab();
        break;
    case CONSOLE_TAB_SHIP: {
        showDescs(14);
        Show(p, L"LSB_ADITIONALLIST");
        Show(p, L"LAB_LIST2_CAPT");
        Place(p, L"LSB_ADITIONALLIST", 7, 83);
        Place(p, L"LAB_LIST2_CAPT", 7, 63);
        SetLabelText(p, L"LAB_LIST2_CAPT", L"Weather conditions");
        CListBox* list = p->GetListBox(L"LSB_ADITIONALLIST");
        list->Clear();
        // Added in state order from 0 to 10. UpdateWeatherTab passes the selected row on as the
        // weather state, so no row may be skipped or moved.
        for (int i = 0; i <= 10; i++) {
            list->AddRow(WeatherStateName(i));
        }
        break;
    }
    case CONSOLE_TAB_PLAYER: {
        Place(p, L"LAB_LIST2_CAPT", 15, 55);
        Show(p, L"LAB_LIST2_CAPT");
        SetLabelText(p, L"LAB_LIST2_CAPT", L"Resources");
        Show(p, L"LSB_ADITIONALLIST");
        Place(p, L"LSB_ADITIONALLIST", 15, 73);
        CListBox* resources = p->GetListBox(L"LSB_ADITIONALLIST");
        FillResourceRows(resources);
        // Caption, selected row and quantity box are all set to resource 0 so that they agree from
        // the start. Later selections are followed by UpdatePlayerTab.
        SetLabelText(p, L"LAB_CAPT1", QueryFieldString(STOCK_RESOURCE_TABLE, 0, 2));
        Place(p, L"LAB_CAPT1", 15, 204);
        Show(p, L"LAB_CAPT1");
        resources->SetSelectedIndex(0);
        wChar text[128];
        FormatString(text, 128, L"%0.2f", GameGlobal.Player.Resources.GetResourceQuantity(0));
        SetEditText(p, L"EDB_GAMA", text);
        Place(p, L"EDB_GAMA", 90, 204);
        Show(p, L"EDB_GAMA");
        // This order fixes which box belongs to which age band. The same index is the band number
        // UpdatePlayerTab passes when a count is typed.
        const int32_t counts[3] = { GameGlobal.Player.AdultCount, GameGlobal.Player.YoungCount,
                                    GameGlobal.Player.ChildCount };
        static const wChar* const labels[3] = { L"LAB_HUMAN_A", L"LAB_HUMAN_B", L"LAB_HUMAN_C" };
        static const wChar* const boxes[3] = { L"EDB_HUMAN_A", L"EDB_HUMAN_B", L"EDB_HUMAN_C" };
        for (int i = 0; i < 3; i++) {
            // The three pairs follow the resource row at 204 in steps of 20: 224, 244 and 264.
            // Label and box use the same y.
            Place(p, labels[i], 15, 224.0f + 20.0f * (float)i);
            Show(p, labels[i]);
            FormatString(text, 128, L"%d", counts[i]);
            SetEditText(p, boxes[i], text);
            Place(p, boxes[i], 90, 224.0f + 20.0f * (float)i);
            Show(p, boxes[i]);
        }
        Place(p, L"LAB_CAPT2", 225, 55);
        Show(p, L"LAB_CAPT2");
        SetLabelText(p, L"LAB_CAPT2", L"Updates");
        Show(p, L"LSB_UPDATE_LIST");
        Place(p, L"LSB_UPDATE_LIST", 225, 73);
        FillUnlockRows(p->GetListBox(L"LSB_UPDATE_LIST"));
        Place(p, L"CHB_ASTEROIDCOL", 225, 204);
        Show(p, L"CHB_ASTEROIDCOL");
        CCheckBox* unlock = p->GetCheckBox(L"CHB_ASTEROIDCOL");
        // The check box starts out describing requirement row 0. Its state is assigned directly
        // from the game and changes nothing there.
        const wChar* first = QueryFieldString(REQUIREMENT_TABLE, 0, 1);
        unlock->SetText(first);
        unlock->Checked = IsRequirementEnabled(first);
        for (int n = 1; n <= 14; n++) {
            FormatString(name, 32, L"LAB_DESC%d", n);
            Hide(p, name);
        }
        static const wChar* const modules[] = { L"LAB_HULL_MODULE", L"LAB_ENGINE_MODULE", L"LAB_WING_MODULE",
                                                L"COM_HULL_MODULE", L"COM_ENGINE_MODULE", L"COM_WING_MODULE" };
        HideAll(p, modules);
        // The module boxes and labels were hidden just above and stay so; only their places are
        // set.
        Place(p, L"COM_HULL_MODULE", 10, 370);
        Place(p, L"COM_ENGINE_MODULE", 210, 370);
        Place(p, L"COM_WING_MODULE", 410, 370);
        Place(p, L"LAB_HULL_MODULE", 10, 350);
        Place(p, L"LAB_ENGINE_MODULE", 210, 350);
        Place(p, L"LAB_WING_MODULE", 410, 350);
        LayoutSchRows();
        break;
    }
    case CONSOLE_TAB_HUMAN: {
        showDescs(9);
        Show(p, L"LSB_LISTLIST");
        CListBox* list = p->GetListBox(L"LSB_LISTLIST");
        list->Clear();
        // SelectedHuman is a callback that may not be set, in which case no villager counts as
        // selected.
        CMVOrvaneHuman* selected = HumanLife.SelectedHuman ? HumanLife.SelectedHuman() : nullptr;
        const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
        wChar row[128];
        for (uint32_t i = 0; i < humans.ElementNum(); i++) {
            CMVOrvaneHuman* v = humans[i];
            // Empty slots and villagers marked for removal get no row, so row numbers and indices
            // in Humans can differ.
            if (!v || v->RemovalFlag) {
                continue;
            }
            FormatString(row, 128, L"%s(%d)(a:%d)(g:%d)", v->Name, v->ActorId, v->Age, v->Gender);
            list->AddRow(row);
            // The row just added is the last one. Its UserValue receives the actor id, which
            // UpdateHumanTab uses to find the villager again after a click; the bounds are tested
            // before the row is touched.
            const int32_t index = list->RowCount - 1;
            if (index >= 0 && (uint32_t)index < list->Rows.ElementNum()) {
                list->Rows[(uint32_t)index]->UserValue = v->ActorId;
            }
            // The villager already selected in the game is taken over as the inspected one, so its
            // details appear without a click in the list.
            if (v == selected) {
                SetInspectedVillager(v);
                list->SetSelectedIndex(index);
            }
        }
        break;
    }
    case CONSOLE_TAB_SCRIPTS: {
        // Replaces text left by another tab with the placeholder. The labels themselves remain
        // hidden on this tab.
        for (int n = 1; n <= 14; n++) {
            FormatString(name, 32, L"LAB_DESC%d", n);
            SetLabelText(p, name, L"_");
        }
        Hide(p, L"TXB_PRINTBOX");
        static const wChar* const viewer[] = { L"CHB_SCRIPTGLOBALVAR_INT", L"CHB_SCRIPTGLOBALVAR_FLOAT",
                                               L"CHB_SCRIPTGLOBALVARSTR", L"CHB_SCRIPTGLOBALVAR_BOOL",
                                               L"CHB_SCRIPTGLOBALVARFLO3", L"BTN_LOGSCRIPTGLOBALVAR",
                                               L"CHB_SCRIPT_SCRIPT_GLVAR", L"LBX_SCRIPTVAR" };
        for (const wChar* key : viewer) {
            Show(p, key);
        }
        break;
    }
    case CONSOLE_TAB_FOLIAGE: {
        showDescs(11);
        Show(p, L"LSB_LISTLIST");
        CListBox* list = p->GetListBox(L"LSB_LISTLIST");
        list->Clear();
        list->SetSelectedIndex(0);
        break;
    }
    case CONSOLE_TAB_MAP: {
        showDescs(6);
        // These names are read once, when the tab is laid out. A change made while it is open
        // appears only after the next ShowConsoleTab.
        const GameStartSettings& s = GameGlobal.StartSettings;
        wChar text[128];
        FormatString(text, 128, L"CurrentMapBaseKeyName: %s", s.LoadMapKey);
        SetLabelText(p, L"LAB_DESC1", text);
        FormatString(text, 128, L"CurrentMapFileName: %s", s.LoadLevelPath);
        SetLabelText(p, L"LAB_DESC2", text);
        FormatString(text, 128, L"TerrainFileName: %s", TerrainNames.Terrain);
        SetLabelText(p, L"LAB_DESC3", text);
        FormatString(text, 128, L"TerrainMaskFileName: %s", TerrainNames.TerrainMask);
        SetLabelText(p, L"LAB_DESC4", text);
        FormatString(text, 128, L"WaterAssemblyFileName: %s", TerrainNames.Water);
        SetLabelText(p, L"LAB_DESC5", text);
        FormatString(text, 128, L"TerrainDataMapFileName: %s", TerrainNames.DataMap);
        SetLabelText(p, L"LAB_DESC6", text);
        break;
    }
    default:
        break;
    }
    // The frame is laid out after the size is set, since it places its parts from the panel's
    // width.
    p->SetSize(qeFloat2(1650.0f, 500.0f));
    LayOutWindowFrame(p);
}

// ---------------------------------------------------------------------------------
// Show and hide

// The state the console found when it stopped the town, and whether it did.
struct ConsoleOpening {
    // The other fields hold saved values only while this is true; otherwise they are just the
    // defaults and must not be restored.
    bool    Froze = false;
    int32_t GameState = 0;
    int32_t GameFlowState = 0;
    int32_t CursorMode = 0;
    uint8_t InGame = 0;
};
static ConsoleOpening Opening;
// Set to 1 at the first opening, so that the script filter boxes get their initial ticks once and
// later choices are kept.
static int32_t        ScriptBoxesChecked = 0;

static void SetBox(CGuiPanel* p, const wChar* key, bool checked)
{
    p->GetCheckBox(key)->Checked = checked;
}

// Opens the panel, stops the town if developer test mode is on and the game is running, then
// copies the present settings into the check boxes and chooses the tab. The stop comes before the
// panel test, so it takes effect even when the panel is not found.
void ShowConsolePanel()
{
    ShowPanel(PANEL_CONSOLE_ID);
    LogMessage(L"Show console!");
    CGuiPanel* p = ConsolePanel();
    Opening = ConsoleOpening();
    // The freeze stops a running town only: a pending load or the front end is left to go on.
    if (GameGlobal.DeveloperTestMode && GameGlobal.GameFlowState == EGPS_INGAME && GameGlobal.GameState == GS_INGAME) {
        Opening.Froze = true;
        // All four values are saved before the first of them is overwritten below. CloseConsole
        // compares the two game states with the values set here to see whether it may put the
        // saved ones back.
        Opening.GameState = GameGlobal.GameState;
        Opening.GameFlowState = GameGlobal.GameFlowState;
        Opening.CursorMode = Input.Mode;
        Opening.InGame = QEngine->InGame;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        Input.Mode = 0;
        QEngine->InGame = 0;
        GameGlobal.GameState = GS_FRONTEND;
    }
    if (!p) {
        return;
    }
    // The boxes are filled from the live settings, which may have changed while the console was
    // closed.
    SetBox(p, L"CHB_CHECKER2", DevGame.PostEffectSwitch != 0);
    SetBox(p, L"CHB_CHECKER3", DevGame.SsaoActive != 0);
    SetBox(p, L"CHB_SUNGLOW", GetPostEffectSystem()->ShowSunGlow != 0);
    SetBox(p, L"CHB_SUNRAY", false);
    SetBox(p, L"CHB_VIEWHITSHIP", QEngine->ViewHitShip != 0);
    SetBox(p, L"CHB_ANOMALY_MARKER", QEngine->AnomalyMarker != 0);
    SetBox(p, L"CHB_SHOW_SHIP_STATS", QEngine->ShowShipStats != 0);
    SetBox(p, L"CHB_SHOW_GUARDS", QEngine->ShowGuards != 0);
    static const wChar* const beforeTab[] = { L"CHB_FAST_RESEARCH", L"CHB_DRAW_PHYSICS",  L"CHB_DEBUG_SPEED",
                                              L"CHB_ANIMAL_LAYER_LINE", L"CHB_SHOWDRAWSTATS", L"CHB_LOG_TAXES",
                                              L"CHB_REND_TREES", L"CHB_DRAW_FOLIAGE", L"CHB_LOG_STOCK_CHANGES",
                                              L"CHB_SEASON_CHANGES", L"CHB_BUILD_EVERYWHERE", L"CHB_TREE_GROWTH",
                                              L"CHB_STOCK_UNLIMITED", L"CHB_CS_STATS", L"CHB_NO_MONTH",
                                              L"CHB_DRAW_SSAO", L"CHB_DRAW_SHADOWS" };
    for (const wChar* key : beforeTab) {
        // A key without a switch behind it returns null and its box is left as it is.
        if (uint8_t* target = DeveloperSwitchOf(key)) {
            SetBox(p, key, *target != 0);
        }
    }
    if (ScriptBoxesChecked == 0) {
        ScriptBoxesChecked = 1;
        SetBox(p, L"CHB_SCRIPTGLOBALVAR_INT", true);
        SetBox(p, L"CHB_SCRIPTGLOBALVAR_FLOAT", true);
        SetBox(p, L"CHB_SCRIPTGLOBALVARSTR", true);
    }
    // With the resources button ticked only consoleTab is set and the layout is not rebuilt. In
    // every other case the console opens on the general tab, whichever tab was used last.
    if (p->GetRadioButton(L"RBT_RESOURCES")->Checked) {
        consoleTab = CONSOLE_TAB_RESOURCES;
    } else {
        p->SelectRadioButton(L"RBT_GENERAL");
        consoleTab = CONSOLE_TAB_GENERAL;
        ShowConsoleTab(true);
    }
    static const wChar* const afterTab[] = { L"CHB_ASTEROIDCOL", L"CHB_REND_WOODPLANT", L"CHB_REND_SCENERY",
                                             L"CHB_REND_BUILDINGS", L"CHB_STRUCT_HIT", L"CHB_TRIGGER",
                                             L"CHB_SHOWHUMANPATH", L"CHB_SHOWNAVMESH" };
    for (const wChar* key : afterTab) {
        if (uint8_t* target = DeveloperSwitchOf(key)) {
            SetBox(p, key, *target != 0);
        }
    }
}

// Hides the panel, then undoes the stop made by ShowConsolePanel if it still applies. If either
// game state differs from what the opening set, none of the four saved values is restored.
void CloseConsole()
{
    HidePanel(PANEL_CONSOLE_ID);
    // Only a town the opening stopped is set going again, and only while nothing else has
    // taken the game elsewhere since (a load or the front end's own flow).
    if (Opening.Froze && GameGlobal.GameFlowState == EGPS_MAINMENU && GameGlobal.GameState == GS_FRONTEND) {
        GameGlobal.GameState = Opening.GameState;
        GameGlobal.GameFlowState = Opening.GameFlowState;
        Input.Mode = Opening.CursorMode;
        QEngine->InGame = Opening.InGame;
    }
    // Clearing the record means a second close without a new opening restores nothing.
    Opening = ConsoleOpening();
    ClearInspectedTrigger();
}

// The list length is checked before visibility is asked for, so the console id is not looked up in
// a list too short to contain it. A missing or short list counts as closed and leads to
// ShowConsolePanel.
void ToggleConsolePanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    const uint32_t         count = panels ? panels->ElementNum() : 0;
    if (count > (uint32_t)PANEL_CONSOLE_ID && IsPanelVisible(PANEL_CONSOLE_ID)) {
        CloseConsole();
        return;
    }
    ShowConsolePanel();
}

// ---------------------------------------------------------------------------------
// Set-up and the panel reload

// The console's controls made or placed in code: its size, window frame, sound tab and
// draw order; after a reload from the file also the profiler's pools, which the reload drops.
static void LayOutConsoleControls()
{
    CGuiPanel* p = ConsolePanel();
    if (!p) {
        return;
    }
    p->SetSize(qeFloat2(1650.0f, 500.0f));
    LayOutWindowFrame(p);
    InitConsoleSoundTab();
    // Comes last so that the draw order is built after the sound tab has been initialised.
    p->RebuildDrawList();
}

// The callback for reloaded controls. Unlike the first set-up, which runs InitProfilerPanel, it
// has to create the profiler's bar pool again before the layout is repeated.
static void RetakeConsoleControls()
{
    CreateProfilerBarPool();
    LayOutConsoleControls();
}

void InitConsolePanel()
{
    InitProfilerPanel();
    if (CGuiPanel* p = ConsolePanel()) {
        LayOutConsoleControls();
        // Registered after the first layout, and only when the panel exists. It has the panel call
        // RetakeConsoleControls for controls that were replaced.
        p->HoldControls(RetakeConsoleControls);
    }
    ClearInspectedTrigger();
}

void UpdatePanelReloadButtons()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // Nothing is done while the console is hidden or the list has fewer than 57 entries, which
    // also keeps the panel look-up below from running too early.
    if (!panels || panels->ElementNum() < 57 || !IsPanelVisible(PANEL_CONSOLE_ID)) {
        return;
    }
    CGuiPanel* p = ConsolePanel();
    const wChar* name = p->GetEditBox(L"EDB_ATRP_PANELPATH")->EditText;
    // An empty name never starts a search, so a click with nothing typed has no effect.
    if (p->GetButton(L"BTN_ATRP_RELOAD")->Clicked && name[0]) {
        // Looks through ids 0 to 76 but stops at the end of a shorter list. The name must match a
        // panel's key exactly, and only the first match is reloaded.
        for (int32_t id = 0; id <= 76 && (uint32_t)id < panels->ElementNum(); id++) {
            CGuiPanel* candidate = (*panels)[(uint32_t)id];
            if (candidate && wcscmp(candidate->KeyName, name) == 0) {
                ReloadDeveloperPanel(candidate);
                break;
            }
        }
    }
    if (p->GetButton(L"BTN_VIEWMODES")->Clicked) {
        ShowViewModePanel();
    }
}
