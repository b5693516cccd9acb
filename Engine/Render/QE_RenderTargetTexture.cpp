/*
 * Keeps a registry of off-screen textures that are shared by key name and counted by reference,
 * and gives the steps to create, look up, clear, draw into and save them. A target is known
 * outside by an id made of a fixed base plus its registry index, while most lookups here take the
 * bare index. Creation fills a record with a texture, its two views and a camera; the last release
 * frees the GPU objects but leaves the record in its cell, so other ids keep their meaning.
 * Starting a draw into a target wipes the whole device context state, so the remembered bindings
 * are emptied together with it.
 */
#include "QE_RenderTargetTexture.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_CameraMath.h"
#include "QE_Log.h"
#include "QE_String.h"

#include "TextureKit.h"

#include <cstring>

namespace {

// A quarter of pi, that is 45 degrees in radians.
const float RTT_FIELD_OF_VIEW = 0.7853982f;
const float RTT_NEAR_PLANE    = 1.0f;
const float RTT_FAR_PLANE     = 300.0f;
// Must equal the number of names in the table below, because a format code is used directly as the
// index into it.
const uint32_t DXGI_FORMAT_NAME_COUNT = 116;   // codes 0..115
const uint32_t DXGI_FORMAT_FORCE_UINT_CODE = 0xFFFFFFFF;

// Names of the published format codes 1..115, without the "DXGI_FORMAT_" prefix.
const wChar* const DXGI_FORMAT_NAMES[DXGI_FORMAT_NAME_COUNT] = {
    L"None",
    L"R32G32B32A32_TYPELESS", L"R32G32B32A32_FLOAT", L"R32G32B32A32_UINT", L"R32G32B32A32_SINT",
    L"R32G32B32_TYPELESS", L"R32G32B32_FLOAT", L"R32G32B32_UINT", L"R32G32B32_SINT",
    L"R16G16B16A16_TYPELESS", L"R16G16B16A16_FLOAT", L"R16G16B16A16_UNORM", L"R16G16B16A16_UINT",
    L"R16G16B16A16_SNORM", L"R16G16B16A16_SINT",
    L"R32G32_TYPELESS", L"R32G32_FLOAT", L"R32G32_UINT", L"R32G32_SINT",
    L"R32G8X24_TYPELESS", L"D32_FLOAT_S8X24_UINT", L"R32_FLOAT_X8X24_TYPELESS", L"X32_TYPELESS_G8X24_UINT",
    L"R10G10B10A2_TYPELESS", L"R10G10B10A2_UNORM", L"R10G10B10A2_UINT", L"R11G11B10_FLOAT",
    L"R8G8B8A8_TYPELESS", L"R8G8B8A8_UNORM", L"R8G8B8A8_UNORM_SRGB", L"R8G8B8A8_UINT", L"R8G8B8A8_SNORM",
    L"R8G8B8A8_SINT",
    L"R16G16_TYPELESS", L"R16G16_FLOAT", L"R16G16_UNORM", L"R16G16_UINT", L"R16G16_SNORM", L"R16G16_SINT",
    L"R32_TYPELESS", L"D32_FLOAT", L"R32_FLOAT", L"R32_UINT", L"R32_SINT",
    L"R24G8_TYPELESS", L"D24_UNORM_S8_UINT", L"R24_UNORM_X8_TYPELESS", L"X24_TYPELESS_G8_UINT",
    L"R8G8_TYPELESS", L"R8G8_UNORM", L"R8G8_UINT", L"R8G8_SNORM", L"R8G8_SINT",
    L"R16_TYPELESS", L"R16_FLOAT", L"D16_UNORM", L"R16_UNORM", L"R16_UINT", L"R16_SNORM", L"R16_SINT",
    L"R8_TYPELESS", L"R8_UNORM", L"R8_UINT", L"R8_SNORM", L"R8_SINT", L"A8_UNORM", L"R1_UNORM",
    L"R9G9B9E5_SHAREDEXP", L"R8G8_B8G8_UNORM", L"G8R8_G8B8_UNORM",
    L"BC1_TYPELESS", L"BC1_UNORM", L"BC1_UNORM_SRGB", L"BC2_TYPELESS", L"BC2_UNORM", L"BC2_UNORM_SRGB",
    L"BC3_TYPELESS", L"BC3_UNORM", L"BC3_UNORM_SRGB", L"BC4_TYPELESS", L"BC4_UNORM", L"BC4_SNORM",
    L"BC5_TYPELESS", L"BC5_UNORM", L"BC5_SNORM",
    L"B5G6R5_UNORM", L"B5G5R5A1_UNORM", L"B8G8R8A8_UNORM", L"B8G8R8X8_UNORM", L"R10G10B10_XR_BIAS_A2_UNORM",
    L"B8G8R8A8_TYPELESS", L"B8G8R8A8_UNORM_SRGB", L"B8G8R8X8_TYPELESS", L"B8G8R8X8_UNORM_SRGB",
    L"BC6H_TYPELESS", L"BC6H_UF16", L"BC6H_SF16", L"BC7_TYPELESS", L"BC7_UNORM", L"BC7_UNORM_SRGB",
    L"AYUV", L"Y410", L"Y416", L"NV12", L"P010", L"P016", L"420_OPAQUE", L"YUY2", L"Y210", L"Y216", L"NV11",
    L"AI44", L"IA44", L"P8", L"A8P8", L"B4G4R4A4_UNORM",
};

// The position of a record in this list is part of its texture id, so cells must not be removed or
// reordered while ids are in use.
CContainer<RenderTargetTexture> RenderTargetTextures(150, 150);

// Takes the pointer by reference so that the caller's own field becomes null. Null is accepted,
// which lets a target whose creation stopped halfway be released the same way as a complete one.
template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// Linear search that returns the lowest matching index, or -1. Empty cells are skipped.
int32_t FindByKeyName(const wChar* keyName)
{
    for (uint32_t i = 0; i < RenderTargetTextures.ElementNum(); i++) {
        RenderTargetTexture* record = RenderTargetTextures[i];
        if (record && CompareWchar(record->KeyName, keyName)) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t RegisterNewTarget(int32_t width, int32_t height, const wChar* keyName, int32_t format)
{
    RenderTargetTexture* record = new RenderTargetTexture;
    RenderTargetTextures.Add(record);
    // This call sets the record's Id to -1, so the real id has to be assigned after it.
    CreateRenderTargetTextureResources(record, width, height, format);
    // The record is already in the list here, hence the minus one: for the third record ElementNum
    // is 3 and the id is the base plus 2.
    record->Id = TEXTURE_ID_RENDER_TARGET + (int32_t)RenderTargetTextures.ElementNum() - 1;
    copywchar(keyName, RENDER_TARGET_KEY_CAPACITY, record->KeyName);
    // The creator holds the first reference and gives it back through ReleaseRenderTargetTexture.
    record->ReferenceCount = 1;
    return record->Id;
}

}  // namespace

// Forgets what was last bound, using values no real binding has, such as a stride of 0xFFFFFFFF.
// It has to accompany every ClearState: otherwise a remembered buffer would still count as bound
// after the context had dropped it.
void EmptyBindCaches(RenderDevice* device)
{
    device->LastVertexBuffer = nullptr;
    device->LastStride = (UINT)-1;
    device->LastOffset = (UINT)-1;
    device->LastIndexBuffer = nullptr;
    device->LastIndexFormat = -1;
    memset(device->LastConstantBuffers, 0, sizeof(device->LastConstantBuffers));
    memset(&device->RenderTargets, 0, sizeof(device->RenderTargets));
}

void ResetDeviceStateCache(RenderDevice* device)
{
    EmptyBindCaches(device);
    // The hook is optional and is called only when it has been installed.
    if (RenderDeviceServicesTable.ForgetMeshDrawBindings) {
        RenderDeviceServicesTable.ForgetMeshDrawBindings();
    }
    if (device->Context) {
        device->Context->ClearState();
    }
}

RenderTargetTexture::RenderTargetTexture()
    : VideoFlag(0), Viewport(), Format(RENDER_TARGET_DEFAULT_FORMAT), Texture(nullptr), ShaderResourceView(nullptr)
    , RenderTargetView(nullptr), Width(0), Height(0), Id(-1), ReferenceCount(0)
{
    VideoKeyName[0] = 0;
    KeyName[0] = 0;
}

CContainer<RenderTargetTexture>* GetRenderTargetTextureList()
{
    return &RenderTargetTextures;
}

// Finds a target by key and adds a reference, or registers a new one. On a hit the requested width
// and height are ignored and the existing target keeps its size. Two requests for one key leave
// the count at 2, so two releases are needed before the texture is freed.
int32_t GetOrCreateRenderTargetTexture(int32_t width, int32_t height, const wChar* keyName, int32_t format,
                                       uint8_t* existed)
{
    if (existed) {
        *existed = 0;
    }
    // Zero is replaced before the lookup so that the comparison below sees the format a record
    // really stores; otherwise asking for the default again would be logged as a mismatch.
    if (format == 0) {
        format = RENDER_TARGET_DEFAULT_FORMAT;
    }
    const wChar* key = keyName ? keyName : L"";
    const int32_t index = FindByKeyName(key);
    if (index < 0) {
        return RegisterNewTarget(width, height, key, format);
    }
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    // A different format is only logged; the caller still receives the existing target in its old
    // format.
    if (record->Format != format) {
        LogMessage(L"RTT Warning!! format mismatch! RTT format == <%s>, input format == <%s>",
                   GetDxgiFormatName((uint32_t)record->Format), GetDxgiFormatName((uint32_t)format));
    }
    record->ReferenceCount++;
    if (existed) {
        *existed = 1;
    }
    return TEXTURE_ID_RENDER_TARGET + index;
}

// Adds a new record on each call, without searching, since an unnamed target is not meant to be
// shared by key.
int32_t CreateRenderTargetTexture(int32_t width, int32_t height)
{
    return RegisterNewTarget(width, height, L"", RENDER_TARGET_DEFAULT_FORMAT);
}

// Fills in the record and creates its GPU objects. The record must not own a texture or views on
// entry, because the pointers are overwritten without a release. With no device or a size of zero
// or less, the description and camera are still set but no GPU object is made.
void CreateRenderTargetTextureResources(RenderTargetTexture* record, int32_t width, int32_t height, int32_t format)
{
    record->Width = width;
    record->Height = height;
    record->Format = format ? format : RENDER_TARGET_DEFAULT_FORMAT;
    record->Viewport = { 0.0f, 0.0f, (float)width, (float)height, 0.0f, 1.0f };
    record->Id = -1;
    ID3D11Device* device = GetRenderDevice()->Device;
    if (device && width > 0 && height > 0) {
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = (UINT)width;
        desc.Height = (UINT)height;
        desc.MipLevels = 1;
        desc.ArraySize = 1;
        desc.Format = (DXGI_FORMAT)record->Format;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        // Both flags are needed: the target is drawn into through one view and sampled through the
        // other.
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET;
        device->CreateTexture2D(&desc, nullptr, &record->Texture);
        if (record->Texture) {
            D3D11_RENDER_TARGET_VIEW_DESC targetDesc = {};
            targetDesc.Format = desc.Format;
            targetDesc.ViewDimension = D3D11_RTV_DIMENSION_TEXTURE2D;
            device->CreateRenderTargetView(record->Texture, &targetDesc, &record->RenderTargetView);
            D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
            viewDesc.Format = desc.Format;
            viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
            viewDesc.Texture2D.MipLevels = 1;
            device->CreateShaderResourceView(record->Texture, &viewDesc, &record->ShaderResourceView);
        }
    }
    // A 512 x 256 target gives an aspect of 2.0; a height of zero falls back to 1.0 to avoid the
    // division.
    const float aspect = height > 0 ? (float)width / (float)height : 1.0f;
    SetCameraProjection(&record->Camera, RTT_FIELD_OF_VIEW, aspect, RTT_NEAR_PLANE, RTT_FAR_PLANE);
}

RenderTargetTexture* GetRenderTargetTextureSt(int32_t index)
{
    // The game's release empties the registry while materials that named a target may
    // still be released after it (a mesh's slot is freed by a later step of the mesh
    // manager): their ids then name no record, and there is nothing left to release.
    if (index < 0 || (uint32_t)index >= RenderTargetTextures.ElementNum() || !RenderTargetTextures[(uint32_t)index]) {
        return nullptr;
    }
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    // A released record is reported but still returned, with its views null. The lookup itself
    // adds no reference.
    if (record->ReferenceCount < 1) {
        LogMessage(L"Error! GetRenderTargetTextureSt ById %d <%s>", index, record->KeyName);
    }
    return record;
}

RenderTargetTexture* GetRenderTargetTextureStKN(const wChar* keyName)
{
    const int32_t index = FindByKeyName(keyName ? keyName : L"");
    if (index < 0) {
        return nullptr;
    }
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    if (record->ReferenceCount < 1) {
        LogMessage(L"Error! GetRenderTargetTextureStKN <%s>", record->KeyName);
    }
    return record;
}

qeFloat2 GetRenderTargetTextureSize(int32_t index)
{
    if (index < 0 || (uint32_t)index >= RenderTargetTextures.ElementNum()) {
        LogMessage(L"Error! GetRenderTargetTextureSize index %d outside the registry", index);
        return qeFloat2();
    }
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    if (record->ReferenceCount < 1) {
        LogMessage(L"Error! GetRenderTargetTextureSize <%s>", record->KeyName);
    }
    // Release leaves Width and Height alone, so a released target still answers with its last
    // size.
    return qeFloat2((float)record->Width, (float)record->Height);
}

// Returns the address of the field inside the record, not the view itself, so a caller that keeps
// it sees null once the target is released. The index is used unchecked and must name an existing
// record.
ID3D11ShaderResourceView** GetRenderTargetTexture(int32_t index)
{
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    if (record->ReferenceCount <= 0) {
        LogMessage(L"Error! GetRenderTargetTexture <%s>", record->KeyName);
    }
    return &record->ShaderResourceView;
}

void AddRenderTargetTextureRef(int32_t id)
{
    const TextureIdParts parts = DecodeTextureId(id);
    const int32_t index = parts.Index;
    // Takes a full texture id, unlike the index-based lookups above. The cast turns a negative
    // index into a very large number, so one comparison covers both ends of the range.
    if (parts.Kind != TEXTURE_ID_TARGET || (uint32_t)index >= RenderTargetTextures.ElementNum()) {
        LogMessage(L"Error! AddRenderTargetTextureRef id %d names no render target", id);
        return;
    }
    RenderTargetTexture* record = RenderTargetTextures[(uint32_t)index];
    if (record->ReferenceCount <= 0) {
        LogMessage(L"Error! GetRenderTargetTextureSt ById %d <%s>", index, record->KeyName);
    }
    record->ReferenceCount++;
}

// Drops one reference and frees the GPU objects when the count goes from 1 to 0. The record must
// not be null.
void ReleaseRenderTargetTexture(RenderTargetTexture* record)
{
    record->ReferenceCount--;
    if (record->ReferenceCount == 0) {
        ReleaseAndNull(record->Texture);
        ReleaseAndNull(record->RenderTargetView);
        ReleaseAndNull(record->ShaderResourceView);
        // Clearing the key stops a later search for the old name from finding this record, so that
        // name gets a new target.
        record->KeyName[0] = 0;
    }
    // A surplus release takes the count from 0 to -1, which misses the branch above and is set
    // back to 0 here, so nothing is freed twice.
    if (record->ReferenceCount < 0) {
        record->ReferenceCount = 0;
    }
}

const wChar* GetDxgiFormatName(uint32_t format)
{
    if (format == DXGI_FORMAT_FORCE_UINT_CODE) {
        return L"FORCE_UINT";
    }
    // Codes past the table share the name of code 0, "None".
    return format < DXGI_FORMAT_NAME_COUNT ? DXGI_FORMAT_NAMES[format] : DXGI_FORMAT_NAMES[0];
}

uint32_t GetDxgiFormatFromName(const wChar* name)
{
    if (!name || !name[0]) {
        return 0;
    }
    if (CompareWchar(name, L"FORCE_UINT")) {
        return DXGI_FORMAT_FORCE_UINT_CODE;
    }
    // Starts at 1, so "None" falls through and gives 0, the same result as an unknown name.
    for (uint32_t code = 1; code < DXGI_FORMAT_NAME_COUNT; code++) {
        if (CompareWchar(name, DXGI_FORMAT_NAMES[code])) {
            return code;
        }
    }
    return 0;
}

// Prepares the context for drawing into the target. All earlier pipeline state is lost, so
// shaders, buffers and states must be bound again after this call.
void BeginRenderToTargetTexture(RenderTargetTexture* record, const float colour[4])
{
    if (!record->RenderTargetView) {
        return;
    }
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    EmptyBindCaches(device);
    context->ClearState();
    // Has to follow ClearState, which also removes viewports.
    context->RSSetViewports(1, &record->Viewport);
    context->ClearRenderTargetView(record->RenderTargetView, colour);
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    }
    // No depth view is bound with the target, so draws into it are not depth tested.
    context->OMSetRenderTargets(1, &record->RenderTargetView, nullptr);
}

// Accepts null and released records, doing nothing for them. The clear covers the full view
// whatever viewport is set.
void ClearRenderTargetTexture(RenderTargetTexture* record, const float colour[4])
{
    if (!record || !record->RenderTargetView) {
        return;
    }
    RENDER_LOCK();
    if (ID3D11DeviceContext* context = GetRenderDevice()->Context) {
        context->ClearRenderTargetView(record->RenderTargetView, colour);
    }
    RENDER_UNLOCK();
}

void SaveRenderTargetTextureToFile(RenderTargetTexture* record, const wChar* path, int32_t fileKind)
{
    RENDER_LOCK();
    ID3D11DeviceContext* context = GetRenderDevice()->Context;
    HRESULT result = S_OK;
    // A missing texture or context becomes a failure code, so it reaches the same log lines as a
    // failed write.
    if (!record->Texture || !context) {
        result = E_POINTER;
    } else if (fileKind == RTT_FILE_DDS) {
        result = SaveTextureAsDds(context, record->Texture, path);
    } else if (fileKind == RTT_FILE_PNG) {
        result = SaveTextureAsImage(context, record->Texture, GUID_ContainerFormatPng, path);
    } else if (fileKind == RTT_FILE_BMP) {
        result = SaveTextureAsImage(context, record->Texture, GUID_ContainerFormatBmp, path);
    }
    // The lock is given up before logging, so it is held only while the context is in use.
    RENDER_UNLOCK();
    // A file that was not written is told, not passed over.
    if (FAILED(result)) {
        LogMessage(L"Error! SaveRenderTargetTextureToFile <%s> <%s>", record->KeyName, path);
        LogHResultText(result);
    }
}
