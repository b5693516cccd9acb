#pragma once

// The editor's terrain texture paint brush: on each left click with left Ctrl the chosen
// brush shape is stamped into the terrain's two blend maps ("Blend_0", "Blend_1", the
// maps the terrain shading reads and the map saving writes) for the chosen texture layer.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_RenderTargetDraw.h"
#include "Morvane_Terrain.h"

// The ground textures a stamp can raise: Blend_0's red, green, blue and alpha (layers 0 to
// 3), Blend_1's red and green (layers 4 and 5).
const int32_t TERRAIN_PAINT_LAYERS = 6;

// One stamp of a brush texture into both blend maps: the source rectangle of the texture
// (texels), the destination in the 0..1024 map space moved by the offset, the colour, the
// strength (how far the weights move toward the layer) and the layer. The layer's weight
// goes toward the colour's channel of it, every other layer's toward 0. The stamp is drawn
// unrotated. False (logged) for a layer outside 0..5 or a missing brush texture.
bool PaintTerrainBlendMaps(int32_t textureId, const TargetRect& source, const TargetRect& destination,
                           const qeFloat2& offset, float rotation, const qeFloat4& colour, float strength,
                           int32_t layer);

// The destination rectangle of a stamp at a hit point of chunk k with the brush radius in
// texels: centred on the blend-map texel that the terrain shading reads at the clicked
// cell, 2 x radius wide and high (it may reach outside 0..1024; only the inside is drawn).
TargetRect TerrainPaintRectangle(const qeFloat3& hit, const TerrainChunk& k, float radius);

// The brush textures of table 83, loaded once; -1 for a row whose texture is missing.
int32_t BrushShapeTexture(int32_t shape);

// The paint step of the editor's frame: the pick, the brush circle and a stamp on a click.
// Runs only while the texture paint mode is armed.
void ApplyTerrainTexturePaint();
