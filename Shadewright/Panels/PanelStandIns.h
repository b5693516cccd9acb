#pragma once
// The editor's stand-ins: the panels and asset tools of later editor issues (import and
// conversion, the asset file commands, the animation, material and effect panels), each
// with the name its callers use. A stand-in logs
//   Warning! Stand-in Name reached; what it stands for is not built yet
// once per run (PENDING) and does the least its caller needs; it claims no work it did not
// do. When a module lands, its stand-ins leave this list.

#include "QE_Types.h"
#include "QE_Math.h"
#include "PanelMaterialParam.h"
#include "PanelLevelObjects.h"
#include "PanelObjectProperties.h"
#include "PanelObjectManipulation.h"
#include "PanelSceneObjects.h"
#include "PanelAssemblyParts.h"
#include "PanelAssemblyEdit.h"
#include "PanelAssemblyChildren.h"
#include "PanelAssemblyScale.h"
#include "PanelGraphHolder.h"
#include "PanelShockwave.h"
#include "PanelExplosions.h"
#include "PanelParticle.h"
#include "PanelBeam.h"
#include "PanelAnimationParam.h"
#include "PanelAnimationSystem.h"
#include "PanelViewOptions.h"
#include "PanelSunProperties.h"
#include "PanelAmbient.h"
#include "PanelFlare.h"
#include "PanelScreenEffects.h"
#include "PanelColourCorrection.h"

#include <cstdint>

class QE_Assembly;
class QE_Mesh;
class QEActor;

// Import, conversion and asset writers. The folder commands ask for their folder, convert
// and report their own completion (nothing when the browser is cancelled).
// The model folder commands are in ShadewrightFolderCommands.h.
// The assembly conversions of the tools panel are in ShadewrightAssemblyConversion.h.

// What the toolbar's asset file commands use of later panels: the scene editing's position
// history and the material copy of the material panel.
void ClearEditorPositionHistory();
void CopyMaterial(uint32_t sourceMaterial, uint32_t destinationMaterial);

// Panels shown, refreshed or filled by the toolbar and the keys.
void RefreshBeamEditorPanel();   // the beam panel shown and filled (PanelBeam.h)

// Start-up layout of the panels that need it (in the entry's order), the shader sort list.

// The frame update's editing steps with the mouse and the overlays of the scene.
void CopyCutsceneEffectValues(bool pilot);

// The per-frame steps of the editor panels (UpdateEditorPanels' table).
int LevelObjectKindOf(QEActor* object);

