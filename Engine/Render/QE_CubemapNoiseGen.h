#pragma once
// A cube-map texture assembled from six separately loaded face textures, for the texture
// loader's cubes given as six files.

#include <d3d11.h>

struct TextureSlot;

// The six faces in the slice order of a cube texture (+X, -X, +Y, -Y, +Z, -Z: right, left,
// top, bottom, front, back), each a ready slot with its view. The first face gives the
// size, format and mip count; every mip of every face is copied (under the render lock)
// into the cube. Null, logged, when the faces do not make a cube or a creation fails.
ID3D11ShaderResourceView* CreateCubemapFromFaces(TextureSlot* const faces[6]);
