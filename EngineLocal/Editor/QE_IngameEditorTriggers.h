#pragma once

// The in-game map editor's trigger panel (panel 66): the trigger's sort (Deer, Wolf,
// RichFishArea), key name, position, radius and exit radius. It carries the sound emitter
// panel's control names, laid out its own way with the sound and sphere rows hidden.

#include "QE_Types.h"

const int32_t TRIGGER_PANEL_WIDTH = 278;
const int32_t TRIGGER_PANEL_HEIGHT = 171;

// Once after the panel files and texts are loaded: the sorts, the rows, the frame.
void InitTriggerPanel();
// Shows panel 66 filled from the selected trigger; nothing unless a trigger is selected.
void ShowTriggerPanel();
void HideTriggerPanel();
// Every frame: hidden as soon as the selection is no trigger; else the sort, key name,
// position and the two radii, each in the frame the GUI reports its edit.
void UpdateEditorTriggerPanel();
