#pragma once
// The GUI layers' own vertex buffers: three sprite layers and two effect layers, each
// drawing with one texture. The game update appends the frame's GUI quads to them; the
// frame step empties them once the frame has been drawn (or skipped).

#include "QE_VertexBuffer.h"

#include <cstdint>

const int GUI_SPRITE_LAYER_COUNT = 3;
const int GUI_EFFECT_LAYER_COUNT = 2;

struct GuiLayer {
    CVertexBuffer Buffer;
    int32_t       TextureId = -1;              // the layer's texture; -1 until its owner sets it
};

extern GuiLayer GuiSpriteLayers[GUI_SPRITE_LAYER_COUNT];
extern GuiLayer GuiEffectLayers[GUI_EFFECT_LAYER_COUNT];

// Empties the five layer buffers and opens each one's first run with its layer's texture.
void ResetGuiLayerBuffers();
