#pragma once
// The launcher's settings panel (panel 1): the game's options by category with Exit
// (discard), Apply (apply and write "GameConfiguration.cfg") and Revert (the default
// configuration for every option the launcher shows), and the resolution choice filled
// from the device's display modes.

#include "QE_Types.h"

class OptionDataContainer;

void InitLAUNCHERSettingsPanel();
void ShowLauncherSettingsPanel();
void UpdateLauncherSettingsPanel();
void CreateOptionElements();
void RefreshLauncherSettingsHotkeys();
void ReleaseLauncherSettingsRows();

class OptionRowManager;
extern OptionRowManager* LauncherSettingsRows;   // the rows of the current category; null before the initialisation

// One entry of the controller help line: the actions, the caption's text key and a
// highlight flag.
struct HotkeyEntry {
    int          Actions[2];
    int          ActionCount;
    const wChar* CaptionKey;                   // null: no caption
    bool         Highlighted;
};

const int HOTKEY_TEXT_CAPACITY = 800;

// The help line's text for the root's input method, in a static buffer.
const wChar* ComposeHotkeyText(int count, const HotkeyEntry* entries);
void         UpdateLauncherSettingsButtons();

extern int   LauncherSettingsCategory;
extern wChar LauncherHotkeyText[HOTKEY_TEXT_CAPACITY];   // the last help line built           // 0 config, 1 interface, 2 video, 3 the fourth tab

// The three commands of the panel on an option container.
void DiscardLauncherOptionChanges(OptionDataContainer& options);   // every option back to its applied value
bool ApplyLauncherOptions(OptionDataContainer& options);           // apply, then write the configuration
void RevertLauncherOptions(OptionDataContainer& options);          // defaults for the launcher's options, applied

// Fills the "CHO_RESOLUTION" choice from the device's display modes; the mode of the
// current resolution becomes the selection. False when the option is missing.
bool FillLauncherResolutionChoice(OptionDataContainer& options, int width, int height);
