#pragma once
// Per-frame updates beside rendering.

void UpdateAmbientSky(float timeStep);         // keeps the sky around the camera; ambient-and-sky thread
