#pragma once
// Render-target textures: records addressed by index (texture id = 100000 + index),
// shared by key name and reference counted. Only the bookkeeping the GUI relies on
// lives here so far; the Direct3D textures and views belong to the render core.

#include "QE_Types.h"

#include <cstdint>

const int RENDER_TARGET_NAME_CAPACITY = 64;
const int RENDER_TARGET_DEFAULT_FORMAT = 28;   // R8G8B8A8_UNORM
const int RENDER_TARGET_ID_BASE = 100000;      // texture id of render target 0

struct RenderTargetTextureSt {
    int32_t RefCount;
    wChar   KeyName[RENDER_TARGET_NAME_CAPACITY];
    wChar   VideoKeyName[RENDER_TARGET_NAME_CAPACITY];
    int32_t Format;                            // DXGI_FORMAT value
    int32_t Width;
    int32_t Height;
    void*   ShaderResourceView;                // null until the render core creates it
};

int32_t AcquireRenderTargetTexture(int32_t width, int32_t height, const wChar* keyName,
                                   int32_t format, bool* existed);       // 100000 + index
int32_t CreateRenderTargetTexture(int32_t width, int32_t height);         // 100000 + index
RenderTargetTextureSt* GetRenderTargetTextureSt(int32_t index);          // null outside the list
void    ReleaseRenderTargetTexture(RenderTargetTextureSt* record);
int32_t GetFormatFromName(const wChar* name);  // DXGI value of a name without its prefix; 0 unknown
int32_t GetRenderTargetCount();
void    ReleaseRenderTargetList();             // exit: forgets every record
