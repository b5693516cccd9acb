/*
 * Runs the open developer console once per call: UpdateConsolePanel reads keys and clicked
 * controls, then hands over to the work of the tab held in consoleTab. Shared keys, tab buttons
 * and switches are handled before that choice, so a tab picked by its button is already the one
 * updated in the same call. Tabs that show figures gather them, format them into a ConsoleLines
 * and pass that to ApplyLines, which writes the changed labels. Edits go the other way, from list
 * rows and edit boxes into the game state, after which the affected list is rebuilt from that
 * state. The row order set up by ShowConsoleTab is relied on here, because a row number is used
 * directly as a resource kind, weather state or requirement row.
 */
#include "DeveloperConsole.h"
#include "DeveloperSwitches.h"
#include "DeveloperTools.h"
#include "ConsoleStatistics.h"
#include "ConsoleCheats.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_ShaderList.h"
#include "QE_RenderDevice.h"
#include "QE_String.h"
#include "QE_ScriptSystem.h"
#include "QE_PostEffect.h"
#include "QE_Ambient.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_Requirements.h"
#include "Dunmarrow3Stats.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"

#include <windows.h>

#include <cwchar>

static wChar ConsoleLineBuffer[256];

static CGuiPanel* Console()
{
    return FindPanelById(PANEL_CONSOLE_ID);
}

static bool LeftControlHeld()
{
    return IsAsyncKeyDown(VK_LCONTROL);
}

static bool RightControlHeld()
{
    return IsAsyncKeyDown(VK_RCONTROL);
}

static void Print(const wChar* text)
{
    GameTextOverlay.PrintToScreen(2.0f, L"Console", L"%s", text);
}

// Lines count from 1 in the control names and from 0 in the arrays, so LAB_DESC1 takes Text[0]. A
// line whose Set flag is false keeps the text it already has; it is not blanked.
static void ApplyLines(CGuiPanel* p, const ConsoleLines& lines)
{
    wChar name[32];
    for (int n = 1; n <= CONSOLE_LINE_COUNT; n++) {
        if (!lines.Set[n - 1]) {
            continue;
        }
        FormatString(name, 32, L"LAB_DESC%d", n);
        // A label's text is laid out again when it is set: only a changed line is.
        CLabel* label = p->GetLabel(name);
        if (wcscmp(label->GetText(), lines.Text[n - 1]) != 0) {
            label->SetText(lines.Text[n - 1]);
        }
    }
}

// The General tab moves each line below the rows its predecessors wrapped to.
static void ReflowLines(CGuiPanel* p)
{
    wChar   name[32];
    int32_t extra = 0;
    for (int n = 1; n <= CONSOLE_LINE_COUNT; n++) {
        FormatString(name, 32, L"LAB_DESC%d", n);
        CLabel* label = p->GetLabel(name);
        label->SetPosition(qeFloat2(7.0f, 48.0f + 20.0f * (float)(n - 1 + extra)));
        const int32_t rows = label->GetTextRows();
        // A label reporting zero rows or one adds nothing, so an empty line still keeps its own
        // 20-unit slot.
        extra += rows > 1 ? rows - 1 : 0;
    }
    // One update after the loop covers all the moved labels.
    p->UpdateControlPositions(p->Position);
}

// Any non-zero value becomes 0, so a byte holding something other than 1 still switches off on the
// first press.
static void ToggleByte(uint8_t* value)
{
    *value = *value ? 0 : 1;
}

// Shortcuts that work on every tab while left Control is held. The tests are independent rather
// than chained, so several can act in one call.
static void HandleControlKeys(CGuiPanel* p)
{
    if (!LeftControlHeld()) {
        return;
    }
    QE_EngineGlobalClass* e = QEngine;
    if (IsInputKey(0, 210, 2)) {
        ToggleByte(&e->LogShipData);
    }
    if (IsInputKey(0, 60, 2)) {
        ToggleByte(&e->EffectsFrozen);
        // The byte has already been flipped here, so this branch is the one for leaving the frozen
        // state, and the other sets the input mode to 0 on entering it.
        if (!e->EffectsFrozen) {
            GetWindowCenterOnScreen();
        } else {
            Input.Mode = 0;
        }
    }
    if (IsInputKey(0, 114, 2)) {
        ToggleByte(&GameGlobal.DeveloperTestMode);
    }
    // StepConsoleTab gives a tab value, not a position, so ConsoleTabPlace turns it back into a
    // row index to find the radio button's name. Only the button is selected here; consoleTab is
    // not written.
    if (IsInputKey(0, 203, 2)) {
        p->SelectRadioButton(ConsoleTabRow[ConsoleTabPlace(StepConsoleTab(consoleTab, -1))].Radio);
    }
    if (IsInputKey(0, 205, 2)) {
        p->SelectRadioButton(ConsoleTabRow[ConsoleTabPlace(StepConsoleTab(consoleTab, 1))].Radio);
    }
    if (IsInputKey(0, 46, 2)) {
        ToggleByte(&CutsceneLogTimer);
        Print(CutsceneLogTimer ? L"Enabled CutScene Log Timer" : L"Disabled CutScene Log Timer");
    }
    if (IsInputKey(0, 38, 2)) {
        ToggleByte(&e->SwitchCtrlL);
    }
    if (IsInputKey(0, 20, 2)) {
        ToggleByte(&e->LogSlowFrames);
        Print(e->LogSlowFrames ? L"Log Function Duration" : L"Turn Off Log Function Duration");
    }
}

// consoleTab must be set before ShowConsoleTab, which reads it to decide what to lay out. The
// first clicked button in row order wins and the rest are not looked at.
static void HandleTabButtons(CGuiPanel* p)
{
    for (int i = 0; i < CONSOLE_TAB_COUNT; i++) {
        if (p->GetRadioButton(ConsoleTabRow[i].Radio)->Clicked) {
            consoleTab = ConsoleTabRow[i].Tab;
            ShowConsoleTab(true);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------
// The tabs' own work

static void UpdateGraphicsTab(CGuiPanel* p)
{
    // State is written only when the box was toggled, so a value changed elsewhere is not
    // overwritten on each call by an old tick.
    if (p->GetCheckBox(L"CHB_CHECKER2")->Toggled) {
        DevGame.PostEffectSwitch = p->GetCheckBox(L"CHB_CHECKER2")->Checked ? 1 : 0;
    }
    if (p->GetCheckBox(L"CHB_CHECKER3")->Toggled) {
        DevGame.SsaoActive = p->GetCheckBox(L"CHB_CHECKER3")->Checked ? 1 : 0;
    }
    if (p->GetCheckBox(L"CHB_SUNGLOW")->Toggled) {
        GetPostEffectSystem()->ShowSunGlow = p->GetCheckBox(L"CHB_SUNGLOW")->Checked ? 1 : 0;
    }
    // One plane step at most is taken per call, because the keys form a chain. Right Control
    // selects the fine step: 0.01 instead of 0.1 for the near plane and 10 instead of 100 for the
    // far plane. Both helpers receive both planes so that they can keep near below far.
    CCamera*   camera = &QEngine->Camera;
    const bool fine = RightControlHeld();
    if (IsInputKey(0, 74, 2)) {
        SetCameraNearPlane(camera, StepNearPlane(camera->NearPlane, camera->FarPlane, false, fine));
    } else if (IsInputKey(0, 78, 2)) {
        SetCameraNearPlane(camera, StepNearPlane(camera->NearPlane, camera->FarPlane, true, fine));
    } else if (IsInputKey(0, 181, 2)) {
        SetCameraFarPlane(camera, StepFarPlane(camera->NearPlane, camera->FarPlane, false, fine));
    } else if (IsInputKey(0, 55, 2)) {
        SetCameraFarPlane(camera, StepFarPlane(camera->NearPlane, camera->FarPlane, true, fine));
    }
    if (IsInputKey(0, 14, 2) && RightControlHeld()) {
        if (IsPanelVisible(PANEL_ENVIRONMENT_ID)) {
            HideEnvironmentPanel();
        } else {
            ShowEnvironmentPanel();
        }
    }
    // These boxes are read on every call without waiting for Enter, so while this tab is open
    // their text decides the values. Text that does not start with a number gives 0.
    DevGame.SsaoParam1 = (float)LeadingNumber(p->GetEditBox(L"EDB_SSAOPAR1")->EditText);
    DevGame.SsaoParam2 = (float)LeadingNumber(p->GetEditBox(L"EDB_SSAOPAR2")->EditText);
    CButton* slide = p->GetButton(L"BTN_MDLAMBIENTSLIDE");
    if (slide->Pressed) {
        // The slider panel is moved before it is shown. Its x is 222 units left of the button's
        // right edge and its y is the button's bottom edge: a button at x 500 with width 20 puts
        // it at 500 + 20 - 222 = 298.
        if (CGuiPanel* slider = FindPanelById(PANEL_PARAMSLIDER_ID)) {
            slider->UpdateControlPositions(qeFloat2(slide->ScreenPosition.x + slide->Size.x - 222.0f,
                                                    slide->ScreenPosition.y + slide->Size.y));
        }
        ShowParamSliderPanel(p->GetEditBox(L"EDB_MDLAMBIENT"), 0.0f, 1.0f, 500.0f);
    }
    QEngine->ModelAmbient = (float)LeadingNumber(p->GetEditBox(L"EDB_MDLAMBIENT")->EditText);

    GraphicsFigures figures;
    GatherGraphicsFigures(&figures);
    const qeAmbient* ambient = GetCurrentAmbient(&QEngine->AmbientMixer);
    // Current decides whether there is an ambient to describe. When it is null the formatter gets
    // a null ambient and an empty name, whatever GetCurrentAmbient returned.
    const qeAmbient* shown = QEngine->AmbientMixer.Current;
    ConsoleLines lines;
    FormatGraphicsLines(figures, shown ? ambient : nullptr, shown ? shown->FileName : L"", &lines);
    ApplyLines(p, lines);
}

static void UpdateWeatherTab(CGuiPanel* p)
{
    CListBox* list = p->GetListBox(L"LSB_ADITIONALLIST");
    // The range matches the eleven rows, 0 to 10, that ShowConsoleTab adds for this tab, so the
    // selected row is itself the weather state index.
    if (list->SelectionChanged && list->SelectedIndex >= 0 && list->SelectedIndex <= 10) {
        GameGlobal.Player.Weather.SetCurrentWeather(list->SelectedIndex, 3.0f);
    }
    ConsoleLines lines;
    FormatWeatherLines(GameGlobal.Player.Weather.CurrentWeather, &lines);
    ApplyLines(p, lines);
}

static void UpdatePlayerTab(CGuiPanel* p)
{
    CListBox* resources = p->GetListBox(L"LSB_ADITIONALLIST");
    // Taken once at the top because the list is cleared further down; this copy is what restores
    // the selection afterwards.
    const int32_t r = resources->SelectedIndex;
    if (IsInputKey(0, 45, 2) && IsInputKey(0, 29, 0)) {
        ResetAllAchievementsAndStats();
        Print(L"Reset All Achievement And Stats");
    }
    // Unlike the shortcuts in HandleControlKeys, this key and the two below need no left Control,
    // only that the player tab is open.
    if (IsInputKey(0, 31, 2)) {
        AddAllSeeds(&GameGlobal.Player);
        Print(L"Added all seeds!");
    }
    if (IsInputKey(0, 46, 2)) {
        ClearTerrainCellBit5(GetTerrain());
    }
    if (IsInputKey(0, 20, 2)) {
        ResetTreesToNormalModels(&CityTrees);
    }
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    if (resources->SelectionChanged && r >= 0 && r < stock.KindCount) {
        p->GetLabel(L"LAB_CAPT1")->SetText(QueryFieldString(STOCK_RESOURCE_TABLE, r, 2));
        wChar text[128];
        FormatString(text, 128, L"%0.2f", stock.GetResourceQuantity(r));
        p->GetEditBox(L"EDB_GAMA")->SetText(text, false);
    }
    CEditBox* quantity = p->GetEditBox(L"EDB_GAMA");
    // A typed quantity is applied on Enter only. The rows contain the quantities as text, so all
    // of them are built again after the change, in the same format as FillResourceRows, and row r
    // is selected again.
    if (quantity->EnterPressed && r >= 0 && r < stock.KindCount) {
        SetStockQuantityCheat(&stock, r, (float)LeadingNumber(quantity->EditText), StockPeriodYear(), StockPeriodMonth());
        resources->Clear();
        wChar row[256];
        for (int32_t k = 0; k < stock.KindCount; k++) {
            FormatString(row, 256, L"%s    %0.2f", QueryFieldString(STOCK_RESOURCE_TABLE, k, 2),
                         stock.GetResourceQuantity(k));
            resources->AddRow(row);
        }
        resources->SetSelectedIndex(r);
    }
    // The index is the band passed to SetPopulationCheat and must keep the order in which
    // ShowConsoleTab fills these boxes: adults, young, children. The cast drops fractions, so
    // "7.9" sets 7.
    static const wChar* const boxes[3] = { L"EDB_HUMAN_A", L"EDB_HUMAN_B", L"EDB_HUMAN_C" };
    for (int band = 0; band < 3; band++) {
        CEditBox* box = p->GetEditBox(boxes[band]);
        if (box->EnterPressed) {
            SetPopulationCheat(band, (int32_t)LeadingNumber(box->EditText));
        }
    }
    CListBox*  unlocks = p->GetListBox(L"LSB_UPDATE_LIST");
    CCheckBox* unlock = p->GetCheckBox(L"CHB_ASTEROIDCOL");
    // Kept from before the list is cleared, both to look up the requirement and to put the
    // selection back.
    const int32_t row = unlocks->SelectedIndex;
    if (unlocks->SelectionChanged && row >= 0 && row < GetBaseRowCount(REQUIREMENT_TABLE)) {
        const wChar* key = QueryFieldString(REQUIREMENT_TABLE, row, 1);
        bool         enabled = false;
        // The check box changes only when the key has an unlock entry; otherwise it keeps showing
        // the previous one.
        if (FindUnlockEntry(key, &enabled)) {
            unlock->SetText(key);
            unlock->Checked = enabled;
        }
    }
    if (unlock->Toggled && row >= 0 && row < GetBaseRowCount(REQUIREMENT_TABLE)) {
        const wChar* key = QueryFieldString(REQUIREMENT_TABLE, row, 1);
        bool         enabled = false;
        if (FindUnlockEntry(key, &enabled)) {
            // The entry is changed before the rows are rebuilt, since each row ends in 1 or 0 for
            // its current state. The models are loaded only when an entry is turned on, not when
            // it is turned off.
            SetUnlockEntry(key, unlock->Checked);
            unlocks->Clear();
            wChar text[128];
            for (int k = 0; k < GetBaseRowCount(REQUIREMENT_TABLE); k++) {
                const wChar* name = QueryFieldString(REQUIREMENT_TABLE, k, 1);
                FormatString(text, 128, IsRequirementEnabled(name) ? L"%s    1" : L"%s    0", name);
                unlocks->AddRow(text);
            }
            unlocks->SetSelectedIndex(row);
            if (unlock->Checked) {
                LoadUnlockedBuildingModels();
            }
        }
    }
}

static void UpdateHumanTab(CGuiPanel* p)
{
    CListBox* list = p->GetListBox(L"LSB_LISTLIST");
    if (list->SelectionChanged && list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < list->Rows.ElementNum()) {
        // The row number cannot index Humans, because ShowConsoleTab leaves out null and removed
        // villagers: if Humans[0] is null, row 0 stands for Humans[1]. The actor id stored in the
        // row is searched for instead, and no match leaves the inspected villager unchanged.
        const int32_t id = list->Rows[(uint32_t)list->SelectedIndex]->UserValue;
        const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
        for (uint32_t i = 0; i < humans.ElementNum(); i++) {
            if (humans[i] && humans[i]->ActorId == id) {
                SetInspectedVillager(humans[i]);
                break;
            }
        }
    }
    if (LeftControlHeld() && IsInputKey(0, 49, 2)) {
        LogNavigationGraph(&GameGlobal.NavMeshGraph);
    }
    ConsoleLines lines;
    FormatVillagerLines(GetInspectedVillager(), VillagerRules(), &lines);
    ApplyLines(p, lines);
}

static void UpdateScriptsTab(CGuiPanel* p)
{
    CListBox* list = p->GetListBox(L"LBX_SCRIPTVAR");
    // Read once up front because the click serves both views: it logs variables when the variable
    // view is ticked and scripts otherwise.
    const bool logRequest = p->GetButton(L"BTN_LOGSCRIPTGLOBALVAR")->Clicked;
    if (p->GetCheckBox(L"CHB_SCRIPT_SCRIPT_GLVAR")->Checked) {
        FillScriptVariableList();
        list->Update();
        if (logRequest) {
            LogScriptVariables(ScriptVariableFilter(p));
        }
        return;
    }
    // The script view is rebuilt on every call. The leading number is the index in the container,
    // so skipped entries leave gaps: created scripts at 0 and 3 appear as "0:" and "3:".
    list->Clear();
    wChar row[128];
    CContainer<CScriptSystem>& pool = GetScriptRegistry().ScriptPool;
    for (uint32_t i = 0; i < pool.ElementNum(); i++) {
        const CScriptSystem* s = pool[i];
        if (s && s->Created) {
            FormatString(row, 128, L"%d: P:%d <%s>", (int32_t)i, s->ScriptStatus == SCRIPT_STATUS_PAUSED ? 1 : 0,
                         s->ScriptPath);
            list->AddRow(row);
        }
    }
    CContainer<CScriptSystem>& held = GetScriptRegistry().ScriptSystemsList;
    for (uint32_t i = 0; i < held.ElementNum(); i++) {
        const CScriptSystem* s = held[i];
        // Only paused or waiting scripts of this second container are listed. A paused one reads
        // P:1(0) and a waiting one P:0(1).
        if (s && (s->ScriptStatus == SCRIPT_STATUS_PAUSED || s->ScriptStatus == SCRIPT_STATUS_WAITING)) {
            FormatString(row, 128, L"%d: P:%d(%d) <%s>", (int32_t)i, s->ScriptStatus == SCRIPT_STATUS_PAUSED ? 1 : 0,
                         s->ScriptStatus == SCRIPT_STATUS_WAITING ? 1 : 0, s->ScriptPath);
            list->AddRow(row);
        }
    }
    list->Update();
    // The log is wider than the list: it takes every non-null entry of both containers, whether or
    // not it is created, paused or waiting. ScriptA marks the pool and ScriptB the second
    // container.
    if (logRequest) {
        for (uint32_t i = 0; i < pool.ElementNum(); i++) {
            const CScriptSystem* s = pool[i];
            if (s) {
                LogMessage(L"ScriptA: %d: P:%d <%s>", (int32_t)i, s->ScriptStatus == SCRIPT_STATUS_PAUSED ? 1 : 0,
                           s->ScriptPath);
            }
        }
        for (uint32_t i = 0; i < held.ElementNum(); i++) {
            const CScriptSystem* s = held[i];
            if (s) {
                LogMessage(L"ScriptB: %d: P:%d <%s>", (int32_t)i, s->ScriptStatus == SCRIPT_STATUS_PAUSED ? 1 : 0,
                           s->ScriptPath);
            }
        }
    }
}

void UpdateConsolePanel()
{
    // Placed ahead of the visibility test so that the reminder still appears while the console is
    // closed.
    if (QEngine->LogShipData) {
        GameTextOverlay.PrintToScreen(0.0f, L"ShipData", L"Log Ship Data!");
    }
    CGuiPanel* p = Console();
    if (!p || !IsPanelVisible(PANEL_CONSOLE_ID)) {
        return;
    }
    if (IsAsyncKeyDown(VK_F1) && LeftControlHeld()) {
        if (RenderDevice* device = GetRenderDevice()) {
            device->LogDrawCalls = 1;
        }
    }
    HandleControlKeys(p);
    UpdateColorPickerPanel();
    HandleTabButtons(p);
    ApplyConsoleSwitches(p, ConsoleSwitchesFirst, ConsoleSwitchesFirstCount);
    if (p->GetButton(L"BTN_ONEFRAMEUPDATE")->Clicked) {
        QEngine->AddFrameStep = 1;
    }
    if (p->GetButton(L"BTN_SHADERRELOAD")->Pressed) {
        ReloadAllShaders();
    }
    ApplyConsoleSwitches(p, ConsoleSwitchesSecond, ConsoleSwitchesSecondCount);
    // The sound, map and resources tabs have no case and fall to the default. The map tab needs
    // none because ShowConsoleTab writes its text when the tab is laid out.
    switch (consoleTab) {
    case CONSOLE_TAB_GENERAL: {
        GeneralFigures figures;
        CursorFigures  cursor;
        GatherGeneralFigures(&figures);
        GatherCursorFigures(&cursor);
        ConsoleLines lines;
        FormatGeneralLines(figures, cursor, &lines);
        ApplyLines(p, lines);
        // Must follow ApplyLines, because the number of rows each label takes depends on the text
        // just set.
        ReflowLines(p);
        break;
    }
    case CONSOLE_TAB_GRAPHICS:
        UpdateGraphicsTab(p);
        break;
    case CONSOLE_TAB_SHIP:
        UpdateWeatherTab(p);
        break;
    case CONSOLE_TAB_PLAYER:
        UpdatePlayerTab(p);
        break;
    case CONSOLE_TAB_HUMAN:
        UpdateHumanTab(p);
        break;
    case CONSOLE_TAB_TRIGGER: {
        ConsoleLines lines;
        FormatTriggerLines(GetInspectedTrigger(), &lines);
        ApplyLines(p, lines);
        break;
    }
    case CONSOLE_TAB_SCRIPTS:
        UpdateScriptsTab(p);
        break;
    case CONSOLE_TAB_FOLIAGE: {
        wChar name[32];
        // Eleven is also the number of lines ShowConsoleTab shows for this tab. The comparison
        // avoids setting a label that already holds the placeholder.
        for (int n = 1; n <= 11; n++) {
            FormatString(name, 32, L"LAB_DESC%d", n);
            CLabel* label = p->GetLabel(name);
            if (wcscmp(label->GetText(), L"_") != 0) {
                label->SetText(L"_");
            }
        }
        break;
    }
    default:
        break;
    }
    UpdatePanelReloadButtons();
    // The frame's close button closes the console as its key does.
    if (IsPanelVisible(PANEL_CONSOLE_ID) && p->GetButton(L"BTN_WINEXIT")->Clicked) {
        CloseConsole();
    }
    (void)ConsoleLineBuffer;
}
