#pragma once
// The editor's settings file "ShadewrightConfiguration.cfg" and the three routines that
// bracket its engine's life: CoreEditorInit (engine services once the device exists),
// InitDevice (the starting scene) and ReleaseEditor.

#include "ShadewrightState.h"

extern const wChar* const SHADEWRIGHT_CONFIGURATION_FILE;   // "ShadewrightConfiguration.cfg"
extern const wChar* const SHADEWRIGHT_HELP_PAGE;            // what an empty tutorial link becomes

// Reads the settings file (through the engine's file layer) into the settings; the
// window size of "Resolution:" goes into the engine root. A missing file is logged and
// put on the error line; every setting keeps its default.
void LoadShadewrightConfiguration(EditorSettings* settings);
void LoadShadewrightConfigurationFrom(EditorSettings* settings, const wChar* path);
// Writes the camera key scheme back into the file the settings name: its line is
// rewritten whole (key, tab, value), or appended when the file has none.
void SaveCameraMovementSetting(EditorSettings* settings, int value);
// The leading decimal number of a token (optional sign, digits); 0 when it has none.
int  LeadingWholeNumber(const wChar* token);

int  CoreEditorInit();                         // 0
int  InitDevice();                             // 0
// The editor's panels 0 to 66 hidden, as far as the panel table holds them; how many.
int32_t HideEditorPanels();
int  LoadHelperSky();                          // 0
void ReleaseEditor();
// The editor's own shaders (the collision shader and, when one is built, the second editor
// shader) compiled again from their files: the last step of the toolbar's material reload.
void ReloadEditorPreviewShader();
// The edited assembly's whole tree freed, from its root when a child is being edited (the
// scene assembly stays); no assembly is edited afterwards.
void ReleaseEditedAssemblyTree();
// The far rectangle of the scene camera at distance 600 for a vertical view of pi/4.
void ComputeFarRectangle(float windowWidth, float windowHeight, qeFloat4 corners[4]);
