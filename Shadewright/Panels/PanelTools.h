#pragma once
// The tools panel (editor panel 25): its show step and its per-frame input step. The
// camera key scheme (CHB_ALT_CAMERA) switches the alternative camera movement and saves
// it in the settings file; the panel's other tools are stand-ins until their modules come.

void ShowToolsPanel();
void UpdateToolsPanel();
