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
// The editor's preview light lights the view: the current ambient's first light moves
// along its position to 100000 from the origin (straight up when it stands at the
// origin), and the frame's sun (the mixer's direction, which every lit draw copies, and
// the first sun record, which the shadow set-up reads) shines from there to the origin.
// Nothing changes without a sun record or without an ambient light.
void ApplyEditorPreviewLight(struct SceneLightSet* lights);
