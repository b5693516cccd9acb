#pragma once
// The game properties panel (editor panel 29, from the toolbar): of its three sections only
// the engine one is live: the camera's near and far planes and field of view, the gamma
// value and the ambient-occlusion switch.

// Shows panel 29, sizes it and fills the four live boxes.
void ShowGamePropertiesPanel();
// Every frame while panel 29 is shown.
void UpdateGamePropertiesPanel();
// The camera's projection from the planes and field of view, when they give one: a near
// plane above 0 and a far plane beyond it (else "Error!" and nothing changes).
bool SetEditorProjection(float fieldOfView, float nearPlane, float farPlane);
