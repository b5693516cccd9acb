#pragma once
// The ids the engine and the game hand out, with the ranges they fall in, defined once;
// and the one function that tells what a texture id names.

#include <cstdint>

// Texture ids. One number space covers the texture list's slots, the reserved view (the
// render device's stand-in that shows the movie frame), the render targets, and the
// offset form of a slot that size queries accept.
const int32_t TEXTURE_ID_LAST_SLOT     = 99998;    // slots are 0 .. this
const int32_t TEXTURE_ID_RESERVED      = 99999;    // the reserved view (the movie frame)
const int32_t TEXTURE_ID_RENDER_TARGET = 100000;   // + render target registry index
const int32_t TEXTURE_ID_SLOT_OFFSET   = 200000;   // + slot: the offset form of a slot

// The names the sprites use for the same ranges.
const int32_t MovieTextureId     = TEXTURE_ID_RESERVED;
const int32_t RenderTargetIdBase = TEXTURE_ID_RENDER_TARGET;

enum TextureIdKind : int32_t {
    TEXTURE_ID_NONE = 0,                       // negative: no texture
    TEXTURE_ID_SLOT,                           // Index is the texture list slot
    TEXTURE_ID_RESERVED_VIEW,                  // the reserved view; Index 0
    TEXTURE_ID_TARGET,                         // Index is the render target registry index
};

struct TextureIdParts {
    TextureIdKind Kind;
    int32_t       Index;
};

constexpr TextureIdParts DecodeTextureId(int32_t id)
{
    if (id < 0) {
        return { TEXTURE_ID_NONE, -1 };
    }
    if (id <= TEXTURE_ID_LAST_SLOT) {
        return { TEXTURE_ID_SLOT, id };
    }
    if (id == TEXTURE_ID_RESERVED) {
        return { TEXTURE_ID_RESERVED_VIEW, 0 };
    }
    if (id < TEXTURE_ID_SLOT_OFFSET) {
        return { TEXTURE_ID_TARGET, id - TEXTURE_ID_RENDER_TARGET };
    }
    return { TEXTURE_ID_SLOT, id - TEXTURE_ID_SLOT_OFFSET };
}

// Panel ids: a panel's id is its position in the panel list.
const int PANEL_TABLE_SIZE_USED_BY_GAME = 77;  // the game addresses panels 0 to 76
const int HINT_PANEL_ID                 = 38;

// Statistics: rows of the statistics table, ids 0 .. STAT_COUNT - 1.
const int STAT_COUNT = 46;
