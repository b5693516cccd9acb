#pragma once
#include "QE_Types.h"
// Taking a game and the engine down: the objects of a running game (at the end of the
// program, and between games when the game flow starts another one), and at the end of
// the program the game's engine resources, the sound unit, the render states and the
// Direct3D device.

// The objects of a running game, at the end of the program; answers 0.
int  ReleaseGame();
// The objects of a running game before the game flow loads another game, and after a
// load that failed, in the game flow's order. The game's lists are empty afterwards and
// the per-run records (templates, the game's engine resources) stay.
void ReleaseGameObjects();
// The game's engine resources, the sound unit, the render states and the device; the
// last release of the program, after the engine's own resources.
void DeInitGame();
// The ambient sounds, the sky, the flares and the weather objects; part of DeInitGame.
void ReleaseGameEnvironment();
// One step of the end-of-program release done: with the texture-and-mesh thread held
// (the main loop's release holds it throughout), the calling thread runs the mesh manager
// until its queue is empty (what the step gave back is freed, a load still running is
// finished) and the texture manager with it, so that no manager pass runs beside the next
// step and nothing the next step releases is still held by a mesh. Then the heaps are
// checked and the first damaged step is named ("Error! Heap damaged after <step>: ...").
// Without an engine it only checks the heaps. False when the queue did not empty within
// its passes (logged) or a heap is damaged.
bool SettleReleaseStep(const wChar* step);
