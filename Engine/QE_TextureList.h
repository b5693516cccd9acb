#pragma once
// The texture list: one slot per loaded texture path with its use count. Only the
// bookkeeping that the GUI relies on lives here so far; creating the Direct3D texture
// from the file belongs to the render core's texture loader.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

const int TEXTURE_PATH_CAPACITY = 270;         // lower-cased path, terminator included

struct TextureSlot {
    wChar    Path[TEXTURE_PATH_CAPACITY];      // lower-cased; empty for a free slot
    qeFloat2 Size;                             // pixels; (0, 0) until the file is read
    int32_t  UseCount;                         // 0: the slot is queued for release
    bool     Created;                          // the slot holds a texture
};

int32_t            LoadTexture(const wChar* path, int32_t option, int32_t loadOption);   // texture id
void               ReleaseTexture(int32_t textureId);
const TextureSlot* GetTexture(int32_t textureId);        // null outside the list
void               IncreaseTextureUsageInSlot(int32_t slotId);
int32_t            GetTextureSlotCount();
void               ReleaseTextureList();                 // exit: forgets every slot
void               UpdateTextureManager();               // one step; run on the texture-and-mesh thread
