#pragma once
// The editor's frame render: the engine's world passes with the editor's overlays (hit
// meshes, the edited assembly's bounds and collision meshes), the screenshot pair on
// request, then the GUI and the present, both left out while a cube map is captured.

namespace Shadewright {
void Render();
}
// The edited assembly's display models and collision meshes (the world passes' overlay).
void RenderEditorAssemblyOverlay();
// Sets the per-frame draw flag of every mesh slot.
void ResetMeshFrameFlags();
// True while a cube capture renders its faces: no GUI, no present.
bool IsCubeCaptureRunning();
