#pragma once
// Bringing the engine from a bare root object to a state in which frames can be drawn.
#include <windows.h>
#include <cstdint>

// Start-up values, working directory and data folder; once, before the configuration.
void EnginePreInit();

// The device and the engine's whole-run resources; once, on the first main-loop pass.
void EngineInit(HWND window, bool firstTime);

// Undoes what EngineInit made, in the release state of the main loop; skips what was
// never made (a quit before the first pass).
void ReleaseEngineResources();

extern bool EngineInitialised;

// Volumetric fog shadow strength and sample count chosen from the adapter's video memory.
void ApplyVideoMemoryShadowDefaults(int32_t videoMemoryMB);
