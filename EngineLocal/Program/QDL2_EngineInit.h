#pragma once
// Bringing the engine from a bare root object to a state in which frames can be drawn.
#include <windows.h>
#include <cstdint>

// Start-up values, working directory and data folder; once, before the configuration.
void EnginePreInit();

// Starts compiling the shader files EngineInit will create that need no field database,
// on worker threads; start-up asks once the data packages are mounted (EngineInit asks
// itself when nobody did).
void PrecompileStartUpShaders();
// Drops the work the start-up left to threads of its own (those precompiles, the game's sound
// engine made ahead) and awaits the threads: a failed start-up calls it before the program
// ends, since a thread still running while the process ends can leave it hanging in its end
// or end it with the thread's own exit code instead of the failure's.
void StopStartUpWork();

// The device and the engine's whole-run resources; once, on the first main-loop pass.
// 0; each step logs its own failures and the next goes on, but without a device and
// swap chain it stops and answers E_FAIL (the program then ends).
int32_t EngineInit(HWND window, bool firstTime);

// Undoes what EngineInit made, in the release state of the main loop; skips what was
// never made (a quit before the first pass).
void ReleaseEngineResources();

extern bool EngineInitialised;

// The graphics settings in effect, one log line each (shadows, multisampling, quality).
void LogGraphicsSettings();

// Volumetric fog shadow strength and sample count chosen from the adapter's video memory.
void ApplyVideoMemoryShadowDefaults(int32_t videoMemoryMB);

class QE_EngineGlobalClass;
class OptionDataContainer;
OptionDataContainer* GetOptionContainer(QE_EngineGlobalClass* root);   // the root's own option container
void CopyClockToCameraTime(QE_EngineGlobalClass* root);
bool ToBool(int value);                        // true for any value but 0
