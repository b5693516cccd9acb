#pragma once
// Shock waves: short-lived expanding models drawn with a distortion shader over the scene.

// Draws the running waves into the bound scene targets.
void RenderShockWaves();
