#pragma once
// The ambient mixer of the engine root: what the render core reads of the current
// ambient (the sun direction written into light record 0 of every lit draw).

struct qeAmbientMixer {
    float SunDirection[3] = { 0.0f, -1.0f, 0.0f };   // unit vector towards the ground
};
