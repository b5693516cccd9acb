// The map editor's ground files: the data map "MapData.mpd" (a version word 1 and the
// 1,048,576 words, 4,194,308 bytes) with the two blend textures beside it, and the
// black-and-white water mask "WaterMask.bmp" (white where the ground lies below -0.05),
// drawn on a 1024 x 1024 pixel store of its own.

#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_RenderTargetTexture.h"

#include <windows.h>
#include <cstring>
#include <vector>

namespace {

const float        WATER_MASK_DEPTH    = -0.05f;

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at)
{
    return (uint32_t)b[at] | ((uint32_t)b[at + 1] << 8) | ((uint32_t)b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
}

uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at)
{
    return (uint16_t)(b[at] | (b[at + 1] << 8));
}

// The bits per pixel of a saved bitmap follow the screen's.
int32_t ScreenBitsPerPixel()
{
    HDC screen = GetDC(nullptr);
    const int32_t bits = screen ? GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL) : 24;
    if (screen) {
        ReleaseDC(nullptr, screen);
    }
    return bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
}

} // namespace

bool SaveDataMapFile(CMorvane_Terrain* terrain, const wChar* path)
{
    bool ok = false;
    QE_FileIO file;
    if (terrain && file.OpenFile(path, L"wb") == 0) {
        ok = !file.IsPackaged() && file.WriteInt32(TERRAIN_DATA_MAP_HEADER) && file.WriteInt32Array(terrain->DataMap, TERRAIN_MAP_WORDS);
        file.CloseFile();
        if (!ok) {
            LogMessage(L"Error! SaveDataMapFile <%s>: a write failed", path);
        }
    }
    const wChar* names[2] = { L"Blend_0", L"Blend_1" };
    const wChar* files[2] = { TerrainNames.LookupTexture0, TerrainNames.LookupTexture1 };
    for (int t = 0; t < 2; t++) {
        RenderTargetTexture* target = GetRenderTargetTextureStKN(names[t]);
        if (!target) {
            continue;
        }
        if (!target->Texture) {
            LogMessage(L"Error! GetRenderTargetTextureStKN <%s>", names[t]);
            continue;
        }
        SaveRenderTargetTextureToFile(target, files[t], RTT_FILE_DDS);
    }
    return ok;
}

/*
================
ReadBitmapFileSize

The headers of a Windows bitmap file, checked against each other and the file's size.
================
*/
bool ReadBitmapFileSize(const wChar* path, int32_t* width, int32_t* height)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, 256 * 1024 * 1024)) {
        return false;
    }
    bool ok = bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M';
    int64_t w = 0, h = 0, bits = 0, offset = 0;
    if (ok) {
        offset = ReadU32(bytes, 10);
        const uint32_t headerSize = ReadU32(bytes, 14);
        w = (int32_t)ReadU32(bytes, 18);
        h = (int32_t)ReadU32(bytes, 22);
        bits = ReadU16(bytes, 28);
        const uint16_t planes = ReadU16(bytes, 26);
        h = h < 0 ? -h : h;
        ok = headerSize >= 40 && planes == 1 && w > 0 && h > 0 && w <= 65536 && h <= 65536 &&
             (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
             offset >= 14 + (int64_t)headerSize && offset + ((w * bits + 31) / 32) * 4 * h <= (int64_t)bytes.size();
    }
    if (!ok) {
        LogMessage(L"Error! Bitmap <%s> is damaged", path);
        return false;
    }
    *width = (int32_t)w;
    *height = (int32_t)h;
    return true;
}

/*
================
SaveWaterMaskBitmap

One pixel per data-map word, top row = map row 0 (the map's far edge, z 447): white where
the ground lies below -0.05, else black. The picture is drawn on a 1024 x 1024 pixel store
of its own, so no template file is needed and nothing is drawn outside it.
================
*/
bool SaveWaterMaskBitmap(const CMorvane_Terrain* terrain, const wChar* path)
{
    if (!terrain) {
        LogMessage(L"Error! SaveWaterMaskBitmap <%s>: no terrain", path);
        return false;
    }
    const int32_t width = TERRAIN_MAP_SIDE;
    const int32_t height = TERRAIN_MAP_SIDE;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        LogMessage(L"Error! SaveWaterMaskBitmap: no pixel store of %d x %d", width, height);
        return false;
    }
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = memory ? SelectObject(memory, bitmap) : nullptr;
    GdiFlush();
    uint32_t* pixels = static_cast<uint32_t*>(bits);
    for (int32_t i = 0; i < TERRAIN_MAP_SIDE; i++) {
        for (int32_t j = 0; j < TERRAIN_MAP_SIDE; j++) {
            const bool water = TerrainHeightOfWord(terrain->DataMap[i * TERRAIN_MAP_SIDE + j]) < WATER_MASK_DEPTH;
            pixels[i * width + j] = water ? 0x00FFFFFFu : 0u;
        }
    }
    if (memory) {
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    const bool written = SaveBitmapToFile(bitmap, path);
    DeleteObject(bitmap);
    return written;
}

/*
================
SaveBitmapToFile

The bitmap's pixels in the screen's depth (1, 4, 8 or 24 bits), top row first: a 14-byte
file header, the 40-byte picture header and the pixel rows, 54 + image size bytes.
================
*/
bool SaveBitmapToFile(HBITMAP bitmap, const wChar* path)
{
    BITMAP picture = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof(picture), &picture)) {
        return false;
    }
    const int32_t bitsPerPixel = ScreenBitsPerPixel();
    const int32_t rowSize = ((picture.bmWidth * bitsPerPixel + 31) / 32) * 4;
    const int32_t imageSize = rowSize * picture.bmHeight;
    // Room for a colour table after the header: the lower depths come with one.
    std::vector<uint8_t> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    std::vector<uint8_t> pixels((size_t)imageSize, 0);
    BITMAPINFOHEADER* h = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = picture.bmWidth;
    h->biHeight = -picture.bmHeight;
    h->biPlanes = 1;
    h->biBitCount = (WORD)bitsPerPixel;
    h->biCompression = BI_RGB;
    h->biSizeImage = 0;
    h->biClrUsed = 256;
    h->biClrImportant = 0;
    HDC screen = GetDC(nullptr);
    HPALETTE previous = screen ? SelectPalette(screen, (HPALETTE)GetStockObject(DEFAULT_PALETTE), FALSE) : nullptr;
    if (screen) {
        RealizePalette(screen);
        GetDIBits(screen, bitmap, 0, (UINT)picture.bmHeight, pixels.data(), reinterpret_cast<BITMAPINFO*>(h),
                  DIB_RGB_COLORS);
        if (previous) {
            SelectPalette(screen, previous, FALSE);
        }
        ReleaseDC(nullptr, screen);
    }
    // GetDIBits may have filled the size fields; the file keeps the stated header.
    h->biSizeImage = 0;
    h->biClrUsed = 256;
    h->biClrImportant = 0;
    QE_FileIO file;
    if (file.OpenFile(path, L"wb") != 0) {
        return false;
    }
    BITMAPFILEHEADER fileHeader = {};
    fileHeader.bfType = 0x4D42;
    fileHeader.bfSize = (DWORD)(14 + 40 + imageSize);
    fileHeader.bfOffBits = 14 + 40;
    const bool ok = !file.IsPackaged() && file.WriteBytes(&fileHeader.bfType, 2) && file.WriteBytes(&fileHeader.bfSize, 4) &&
                    file.WriteBytes(&fileHeader.bfReserved1, 2) && file.WriteBytes(&fileHeader.bfReserved2, 2) &&
                    file.WriteBytes(&fileHeader.bfOffBits, 4) && file.WriteBytes(h, 40) &&
                    file.WriteBytes(pixels.data(), imageSize);
    file.CloseFile();
    return ok;
}
