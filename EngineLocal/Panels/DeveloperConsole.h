#pragma once
// The developer console (panel 56): eleven tabs over one block of developer switches, the
// statistics lines, the cheats of the player tab, the villager and trigger inspection, the
// script variables, the sound test, the panel reload and the window frame. The console
// key of the game window opens and closes it (cheats on). Everything runs on the main
// thread inside the panel passes.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CGuiPanel;
class CMVOrvaneHuman;
class CMVTrigger;

const int32_t PANEL_CONSOLE_ID      = 56;
const int32_t PANEL_ENVIRONMENT_ID  = 57;
const int32_t PANEL_COLORCORRECT_ID = 58;
const int32_t PANEL_COLORPICKER_ID  = 72;
const int32_t PANEL_PARAMSLIDER_ID  = 73;
const int32_t PANEL_VIEWMODES_ID    = 74;

enum ConsoleTab : int32_t {
    CONSOLE_TAB_GENERAL   = 0,
    CONSOLE_TAB_GRAPHICS  = 1,
    CONSOLE_TAB_SOUND     = 2,
    CONSOLE_TAB_SHIP      = 3,                 // the weather conditions
    CONSOLE_TAB_PLAYER    = 4,                 // resources, population, unlocks
    CONSOLE_TAB_HUMAN     = 5,                 // villagers
    CONSOLE_TAB_TRIGGER   = 6,
    CONSOLE_TAB_RESOURCES = 7,
    CONSOLE_TAB_SCRIPTS   = 10,
    CONSOLE_TAB_FOLIAGE   = 12,
    CONSOLE_TAB_MAP       = 14,
};
const int CONSOLE_TAB_COUNT = 11;

extern int32_t consoleTab;                     // a ConsoleTab value, General at start

// The tab row, left to right: the radio button and the tab it selects.
struct ConsoleTabEntry {
    const wChar* Radio;
    int32_t      Tab;
};
extern const ConsoleTabEntry ConsoleTabRow[CONSOLE_TAB_COUNT];
int32_t ConsoleTabPlace(int32_t tab);          // 0-based place in the row; -1 for a value the row lacks
// The tab step places away in the row, wrapping at both ends (Ctrl+Left is -1, Ctrl+Right +1);
// an unknown tab counts as General.
int32_t StepConsoleTab(int32_t tab, int32_t step);

// One developer switch and the check box that writes it: the console copies the box's
// checked state into the byte in the frame the box changes, and the opening copies the byte
// into the box. Changed, when given, is told the new value.
struct ConsoleSwitch {
    const wChar* Control;
    uint8_t*     (*Target)();
    void         (*Changed)(uint8_t on);
};
// The boxes of the update's two check-box steps, in their order.
extern const ConsoleSwitch ConsoleSwitchesFirst[];
extern const int           ConsoleSwitchesFirstCount;
extern const ConsoleSwitch ConsoleSwitchesSecond[];
extern const int           ConsoleSwitchesSecondCount;
// Applies every switch of the list whose box changed this frame; the number applied.
int ApplyConsoleSwitches(CGuiPanel* panel, const ConsoleSwitch* list, int count);

// The villager and trigger the console shows. They are kept by actor id and found again
// in the game's lists each time, so that a villager that died, a level that was released
// or a new game leaves no pointer behind: the answer is then null.
void            SetInspectedVillager(CMVOrvaneHuman* villager);
CMVOrvaneHuman* GetInspectedVillager();
void            SetInspectedTrigger(CMVTrigger* trigger);
CMVTrigger*     GetInspectedTrigger();
void            ClearInspectedTrigger();
// The nearest trigger whose sphere the segment from start to end crosses, or null.
CMVTrigger*     FindTriggerOnRay(const qeFloat3& start, const qeFloat3& end);
// A click into the world while the console is open and shows the trigger spheres: the
// trigger under the cursor becomes the inspected one. False (nothing changed) when none is
// hit, the click was on a panel, or the console or the spheres are not shown.
bool            PickInspectedTriggerUnderCursor();
const float     TRIGGER_PICK_LENGTH = 5000.0f;

// Console show and hide. The key of the game window calls ToggleConsolePanel.
void ShowConsolePanel();
void CloseConsole();                           // hides it and gives back the state it was opened from
void ToggleConsolePanel();

// The tab rebuild, the update and the set-up.
void HideConsoleTabControls();
void ShowConsoleTab(bool unused);
void UpdateConsolePanel();
void InitConsolePanel();
void UpdatePanelReloadButtons();
void LayoutSchRows();
void FillScriptVariableList();
// The window frame of a developer window of width w: the close button at (w - 20, 5), the
// status bar right of the caption's text.
void LayOutWindowFrame(CGuiPanel* panel);
// The size of a tool window with its title bar laid out.
void ResizeToolWindow(CGuiPanel* panel, float width, float height);

// Shows or hides a control of a developer panel by its key name, whatever its kind (a label
// also resets its text layout, a button its states); false, logged, when the panel lacks it.
bool SetDeveloperControlShown(CGuiPanel* panel, const wChar* key, bool show);

// The small shared functions of the console.
int32_t IntRemainder(int32_t a, int32_t b);    // remainder of a / b, the quotient truncated toward zero
wChar*  ClearWideString(wChar* text);
void    CopyName64(wChar* target, const wChar* text);
// The leading decimal number of a text (sign, fraction and exponent allowed); 0 without one.
double  LeadingNumber(const wChar* text);

// The console's camera clip steps: Numpad - and + move the near plane by 0.1 (0.01 with
// right Ctrl) but never below 0.01; Numpad / and * move the far plane by 100 (10) but
// never below 20. Neither plane passes the other: the near plane stays at least 0.01
// below the far plane, and the far plane at least 0.01 above the near one.
float StepNearPlane(float nearPlane, float farPlane, bool increase, bool fine);
float StepFarPlane(float nearPlane, float farPlane, bool increase, bool fine);
