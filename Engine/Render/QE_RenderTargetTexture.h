#pragma once
// Render target textures: off-screen two-dimensional textures that code draws into and
// that materials, sprites and the terrain sample like any texture. They live in one
// registry, are named by the texture id TEXTURE_ID_RENDER_TARGET + registry index, can be found again by
// key name and are reference counted. A released record keeps its registry cell.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Camera.h"
#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

const int32_t RENDER_TARGET_DEFAULT_FORMAT = 28;   // R8G8B8A8_UNORM
const int32_t RENDER_TARGET_KEY_CAPACITY   = 64;

// File kinds of SaveRenderTargetTextureToFile.
const int32_t RTT_FILE_DDS = 0;
const int32_t RTT_FILE_PNG = 1;
const int32_t RTT_FILE_BMP = 2;

struct RenderTargetTexture {
    wChar                     VideoKeyName[RENDER_TARGET_KEY_CAPACITY];   // video playing into it; empty when none
    wChar                     KeyName[RENDER_TARGET_KEY_CAPACITY];        // empty for unnamed and fully released targets
    uint8_t                   VideoFlag;
    D3D11_VIEWPORT            Viewport;        // (0, 0, width, height, 0, 1)
    int32_t                   Format;          // DXGI format code
    ID3D11Texture2D*          Texture;
    ID3D11ShaderResourceView* ShaderResourceView;
    ID3D11RenderTargetView*   RenderTargetView;
    CCamera                   Camera;          // for scenes drawn into the target
    int32_t                   Width;
    int32_t                   Height;
    int32_t                   Id;              // TEXTURE_ID_RENDER_TARGET + index; -1 until registered
    int32_t                   ReferenceCount;  // never below 0

    RenderTargetTexture();
};

CContainer<RenderTargetTexture>* GetRenderTargetTextureList();   // the registry

int32_t GetOrCreateRenderTargetTexture(int32_t width, int32_t height, const wChar* keyName, int32_t format,
                                       uint8_t* existed = nullptr);
int32_t CreateRenderTargetTexture(int32_t width, int32_t height);
void    CreateRenderTargetTextureResources(RenderTargetTexture* record, int32_t width, int32_t height, int32_t format);
RenderTargetTexture* GetRenderTargetTextureSt(int32_t index);
RenderTargetTexture* GetRenderTargetTextureStKN(const wChar* keyName);
qeFloat2 GetRenderTargetTextureSize(int32_t index);
ID3D11ShaderResourceView** GetRenderTargetTexture(int32_t index);
void    AddRenderTargetTextureRef(int32_t id);
void    ReleaseRenderTargetTexture(RenderTargetTexture* record);

const wChar* GetDxgiFormatName(uint32_t format);
uint32_t     GetDxgiFormatFromName(const wChar* name);

void BeginRenderToTargetTexture(RenderTargetTexture* record, const float colour[4]);
// Fills the whole target with one colour and binds nothing: the frame's state is left as it was.
void ClearRenderTargetTexture(RenderTargetTexture* record, const float colour[4]);
void SaveRenderTargetTextureToFile(RenderTargetTexture* record, const wChar* path, int32_t fileKind);

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(RenderTargetTexture);
