#pragma once
// The toolbar (editor panel 3): the editing modes with their command groups, the tools
// group, the view check boxes, camera to centre and the test start of the game.

#include "QE_Types.h"

#include <string>
#include <vector>

// Layout types: 0 assembly, 1 model, 2 particle, 3 beam, 4 ambient, 5 ship, 6 animation,
// 8 material, 9 level.
enum ToolbarLayoutType : int {
    TLT_ASSEMBLY = 0, TLT_MODEL = 1, TLT_PARTICLE = 2, TLT_BEAM = 3, TLT_AMBIENT = 4, TLT_SHIP = 5,
    TLT_ANIMATION = 6, TLT_MATERIAL = 8, TLT_LEVEL = 9,
};

// One control placed by a layout.
struct ToolbarPlacement {
    std::wstring Key;
    float        X = 0.0f, Y = 5.0f;
    bool         Hidden = false;               // hidden by the layout (its visibility is not otherwise touched)
    bool         Sizes = false;                // a frame: Width x 42
    float        Width = 0.0f;
};
// What LayoutToolbarMenu does for a layout type, control by control.
std::vector<ToolbarPlacement> ComputeToolbarLayout(int layoutType);
// S3H_TOOLS2's width (0: unchanged) and the tools group's base for a layout type.
void ToolbarGroupFrame(int layoutType, float* width, float* base);

void UpdateToolbarMenu();
void ShowToolbarMenu();
void HideToolbarModeButtons();
void LayoutToolbarMenu(int layoutType);
void UpdateBoundsAndCollisionDisplay();
void SetShaderAditionalInstanceParameters();
// Whether the material of the mesh's subset uses a shader whose file name holds the name.
bool MaterialUsesShader(class QE_Mesh* mesh, int subset, const wChar* shaderName);
// The material reload: per subset its shader recompiled and its file textures (ids below
// 100000) read again.
void ReloadMeshMaterials(class QE_Mesh* mesh);
// The selected model's animation system set playing (1) or stopped (0), advanced by 0.
void SetSelectedAnimationPlaying(bool playing);

void ShowAssemblyEditorPanelAndToolbarButtons();
void ShowModelToolbarButtons();
void ShowMaterialPanelAndToolbarButtons();
void ShowAnimationEditorPanelAndToolbarButtons();
void ShowParticleEditorPanelAndToolbarButtons();
void ShowBeamEditorPanelAndToolbarButtons();
void ShowAmbientEditorPanelAndToolbarButtons();
void ShowShipToolbarButtons();
void ShowLevelEditorPanelAndToolbarButtons();

// The message box (panel 60) of a material with a missing texture.
void ShowMessageBoxPanel();
void UpdateMessageBoxPanel();

// The test start of the game: the program name for a Windows version, and the start.
const wChar* GameProgramForWindows(uint32_t major, uint32_t minor);
bool         RunGameFromEditor();              // true when the game process started
