#pragma once
// The launcher's settings panel (panel 1): the game's options by category with Exit
// (discard), Apply (apply and write "GameConfiguration.cfg") and Revert (the default
// configuration for every option the launcher shows), and the resolution choice filled
// from the device's display modes.

#include "Engine/QE_Types.h"

class OptionDataContainer;

void InitLAUNCHERSettingsPanel();
void ShowLauncherSettingsPanel();
void UpdateLauncherSettingsPanel();
void CreateOptionElements();
void RefreshLauncherSettingsHotkeys();
void ReleaseLauncherSettingsRows();

extern int LauncherSettingsCategory;           // 0 config, 1 interface, 2 video, 3 the fourth tab

// The three commands of the panel on an option container.
void DiscardLauncherOptionChanges(OptionDataContainer& options);   // every option back to its applied value
bool ApplyLauncherOptions(OptionDataContainer& options);           // apply, then write the configuration
void RevertLauncherOptions(OptionDataContainer& options);          // defaults for the launcher's options, applied

// Fills the "CHO_RESOLUTION" choice from the device's display modes; the mode of the
// current resolution becomes the selection. False when the option is missing.
bool FillLauncherResolutionChoice(OptionDataContainer& options, int width, int height);
