/*
 * Keeps a list of reference-counted render-target records and hands out ids made of
 * RENDER_TARGET_ID_BASE plus a record's index. An acquire by name searches for a live record with
 * the same key and raises its count; otherwise a new record is appended. Releasing the last
 * reference blanks the record but leaves it in the list, so the indices of the others stay valid.
 * The record lookup takes the bare index, so the base must be subtracted from an id first.
 */
#include "QE_RenderTargetTexture.h"
#include "QE_Container.h"
#include "QE_Log.h"
#include "QE_String.h"

static CContainer<RenderTargetTextureSt> RenderTargets(64, 64);

// DXGI format names in DXGI order, starting at value 1.
static const wChar* const FormatNames[] = {
    L"R32G32B32A32_TYPELESS", L"R32G32B32A32_FLOAT", L"R32G32B32A32_UINT", L"R32G32B32A32_SINT",
    L"R32G32B32_TYPELESS", L"R32G32B32_FLOAT", L"R32G32B32_UINT", L"R32G32B32_SINT",
    L"R16G16B16A16_TYPELESS", L"R16G16B16A16_FLOAT", L"R16G16B16A16_UNORM", L"R16G16B16A16_UINT",
    L"R16G16B16A16_SNORM", L"R16G16B16A16_SINT", L"R32G32_TYPELESS", L"R32G32_FLOAT",
    L"R32G32_UINT", L"R32G32_SINT", L"R32G8X24_TYPELESS", L"D32_FLOAT_S8X24_UINT",
    L"R32_FLOAT_X8X24_TYPELESS", L"X32_TYPELESS_G8X24_UINT", L"R10G10B10A2_TYPELESS",
    L"R10G10B10A2_UNORM", L"R10G10B10A2_UINT", L"R11G11B10_FLOAT", L"R8G8B8A8_TYPELESS",
    L"R8G8B8A8_UNORM", L"R8G8B8A8_UNORM_SRGB", L"R8G8B8A8_UINT", L"R8G8B8A8_SNORM",
    L"R8G8B8A8_SINT", L"R16G16_TYPELESS", L"R16G16_FLOAT", L"R16G16_UNORM", L"R16G16_UINT",
    L"R16G16_SNORM", L"R16G16_SINT", L"R32_TYPELESS", L"D32_FLOAT", L"R32_FLOAT", L"R32_UINT",
    L"R32_SINT", L"R24G8_TYPELESS", L"D24_UNORM_S8_UINT", L"R24_UNORM_X8_TYPELESS",
    L"X24_TYPELESS_G8_UINT", L"R8G8_TYPELESS", L"R8G8_UNORM", L"R8G8_UINT", L"R8G8_SNORM",
    L"R8G8_SINT", L"R16_TYPELESS", L"R16_FLOAT", L"D16_UNORM", L"R16_UNORM", L"R16_UINT",
    L"R16_SNORM", L"R16_SINT", L"R8_TYPELESS", L"R8_UNORM", L"R8_UINT", L"R8_SNORM", L"R8_SINT",
    L"A8_UNORM", L"R1_UNORM", L"R9G9B9E5_SHAREDEXP", L"R8G8_B8G8_UNORM", L"G8R8_G8B8_UNORM",
    L"BC1_TYPELESS", L"BC1_UNORM", L"BC1_UNORM_SRGB", L"BC2_TYPELESS", L"BC2_UNORM",
    L"BC2_UNORM_SRGB", L"BC3_TYPELESS", L"BC3_UNORM", L"BC3_UNORM_SRGB", L"BC4_TYPELESS",
    L"BC4_UNORM", L"BC4_SNORM", L"BC5_TYPELESS", L"BC5_UNORM", L"BC5_SNORM", L"B5G6R5_UNORM",
    L"B5G5R5A1_UNORM", L"B8G8R8A8_UNORM", L"B8G8R8X8_UNORM", L"R10G10B10_XR_BIAS_A2_UNORM",
    L"B8G8R8A8_TYPELESS", L"B8G8R8A8_UNORM_SRGB", L"B8G8R8X8_TYPELESS", L"B8G8R8X8_UNORM_SRGB",
    L"BC6H_TYPELESS", L"BC6H_UF16", L"BC6H_SF16", L"BC7_TYPELESS", L"BC7_UNORM", L"BC7_UNORM_SRGB",
};

// The match is exact, case included. "R8G8B8A8_UNORM" is entry 27 of the table and gives 28; null,
// empty and unknown names give 0.
int32_t GetFormatFromName(const wChar* name)
{
    if (!name || !name[0]) {
        return 0;
    }
    for (int32_t i = 0; i < (int32_t)(sizeof(FormatNames) / sizeof(FormatNames[0])); i++) {
        if (CompareWchar(name, FormatNames[i])) {
            return i + 1;
        }
    }
    return 0;
}

// The inverse of GetFormatFromName, used for log text. The range check keeps 0 and values past the
// table from indexing outside it.
static const wChar* FormatName(int32_t format)
{
    int32_t count = (int32_t)(sizeof(FormatNames) / sizeof(FormatNames[0]));
    return (format >= 1 && format <= count) ? FormatNames[format - 1] : L"UNKNOWN";
}

// Appends without looking for a blanked record to reuse. The new record starts with one reference,
// which belongs to the caller.
static int32_t AddRenderTarget(int32_t width, int32_t height, const wChar* keyName, int32_t format)
{
    RenderTargetTextureSt* record = new RenderTargetTextureSt();
    record->RefCount = 1;
    copywchar(keyName ? keyName : L"", RENDER_TARGET_NAME_CAPACITY, record->KeyName);
    record->VideoKeyName[0] = 0;
    record->Format = format ? format : RENDER_TARGET_DEFAULT_FORMAT;
    record->Width = width;
    record->Height = height;
    record->ShaderResourceView = nullptr;
    RenderTargets.Add(record);
    // The new record is the last one, so its index is the count minus one: the third record gets
    // id 100002.
    return RENDER_TARGET_ID_BASE + (int32_t)RenderTargets.ElementNum() - 1;
}

int32_t AcquireRenderTargetTexture(int32_t width, int32_t height, const wChar* keyName,
                                   int32_t format, bool* existed)
{
    // Resolved before the search, so that a request with format 0 matches a record of the default
    // format without a mismatch warning.
    if (format == 0) {
        format = RENDER_TARGET_DEFAULT_FORMAT;
    }
    if (existed) {
        *existed = false;
    }
    // A null or empty key skips the search, so each unnamed request gets a record of its own.
    for (uint32_t i = 0; keyName && keyName[0] && i < RenderTargets.ElementNum(); i++) {
        RenderTargetTextureSt* record = RenderTargets[i];
        if (record->RefCount > 0 && CompareWchar(record->KeyName, keyName)) {
            // A mismatch is only logged. The caller shares the record with the format and size it
            // was first made with; the requested ones are dropped.
            if (record->Format != format) {
                LogMessage(L"RTT Warning!! format mismatch! RTT format == <%s>, input format == <%s>",
                           FormatName(record->Format), FormatName(format));
            }
            record->RefCount++;
            if (existed) {
                *existed = true;
            }
            return RENDER_TARGET_ID_BASE + (int32_t)i;
        }
    }
    return AddRenderTarget(width, height, keyName, format);
}

int32_t CreateRenderTargetTexture(int32_t width, int32_t height)
{
    // The empty key means that no later acquire can find and share this record.
    return AddRenderTarget(width, height, L"", RENDER_TARGET_DEFAULT_FORMAT);
}

RenderTargetTextureSt* GetRenderTargetTextureSt(int32_t index)
{
    if (index < 0 || (uint32_t)index >= RenderTargets.ElementNum()) {
        return nullptr;
    }
    RenderTargetTextureSt* record = RenderTargets[(uint32_t)index];
    // A released record is logged but still returned, so a non-null result does not prove that the
    // record is live.
    if (record->RefCount < 1) {
        LogMessage(L"Error! GetRenderTargetTextureSt ById %d <%s>", index, record->KeyName);
    }
    return record;
}

void ReleaseRenderTargetTexture(RenderTargetTextureSt* record)
{
    if (!record) {
        return;
    }
    if (record->RefCount > 0) {
        record->RefCount--;
    }
    // The pointer to the view is only forgotten here; whoever created the view has to release it.
    if (record->RefCount == 0) {
        record->KeyName[0] = 0;
        record->ShaderResourceView = nullptr;
    }
}

int32_t GetRenderTargetCount()
{
    return (int32_t)RenderTargets.ElementNum();
}

// Indices start again from 0 afterwards, so ids and record pointers obtained earlier must no
// longer be used.
void ReleaseRenderTargetList()
{
    RenderTargets.DeleteAllPointers();
}
