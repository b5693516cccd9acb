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
// The first sun record takes the editor's preview light position as its direction,
// normalised and scaled to 100000, or straight up (0, 100000, 0) when it is the origin.
void ApplyEditorPreviewLight(struct SceneLightSet* lights);
