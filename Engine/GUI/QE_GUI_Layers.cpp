/*
 * Defines the shared sprite and effect layers and, on each reset, empties a layer's buffer before
 * setting its texture on it again.
 */
#include "QE_GUI_Layers.h"

GuiLayer GuiSpriteLayers[GUI_SPRITE_LAYER_COUNT];
GuiLayer GuiEffectLayers[GUI_EFFECT_LAYER_COUNT];

static void ResetGuiLayer(GuiLayer& layer)
{
    layer.Buffer.Reset();
    layer.Buffer.SetTextureId(layer.TextureId);
}

void ResetGuiLayerBuffers()
{
    for (GuiLayer& layer : GuiSpriteLayers) {
        ResetGuiLayer(layer);
    }
    for (GuiLayer& layer : GuiEffectLayers) {
        ResetGuiLayer(layer);
    }
}
