#pragma once
// What the benchmark programs share: timing, the median of their rounds, a window with
// the engine's render device, and the sample map's terrain file names.
#include <chrono>
#include <vector>

// Seconds since start.
double Seconds(std::chrono::steady_clock::time_point start);

// The middle value (the mean of the middle two for an even count); 0 for none.
double Median(std::vector<double> values);

// A game engine root, a popup window of width x height (window class className) and the
// render device with the texture manager, the error shader and the render-target textures.
// False when Direct3D gives no device.
bool MakeBenchDevice(const wchar_t* className, const wchar_t* title, int width, int height);

// The terrain file names of the sample map, as its level file names them.
void UseSampleMapNames();
