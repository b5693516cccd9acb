// The texture kit's CPU images: decoding, resampling, BC1 blocks and cube DDS files.
#include "TextureKit.h"

#include <algorithm>
#include <cstring>

namespace {

// Null pointers are skipped, so one cleanup block can run after any step has failed, and the
// pointer is cleared so a second call does nothing.
template <typename T> void ReleaseIf(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// Scales each 8-bit channel to 5, 6 and 5 bits; adding 127 before the division by 255 rounds to
// the nearest step. Grey 128 gives red 4095 / 255 = 16, green 8191 / 255 = 32 and blue 16, packed
// as 0x8410.
uint16_t To565(const uint8_t* c)
{
    return (uint16_t)(((c[0] * 31 + 127) / 255) << 11 | ((c[1] * 63 + 127) / 255) << 5 | ((c[2] * 31 + 127) / 255));
}

// Expands back to 0..255 with truncating division, so 0 and full scale come back exactly while
// values between shift a little: red 16 becomes 4080 / 31 = 131.
void From565(uint16_t v, int32_t* c)
{
    c[0] = ((v >> 11) & 31) * 255 / 31;
    c[1] = ((v >> 5) & 63) * 255 / 63;
    c[2] = (v & 31) * 255 / 31;
}

} // namespace

// Takes the first frame only and converts it to RGBA. Each step runs only if the one before
// succeeded, so control always reaches the releases. Use the image only on success: its size and
// pixels are already replaced when the final copy runs.
HRESULT DecodeImageFileToRgba(const wchar_t* path, RgbaImage* image)
{
    if (!path || !image) {
        return E_INVALIDARG;
    }
    IWICImagingFactory* factory = nullptr;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    if (FAILED(result)) {
        return result;
    }
    IWICBitmapDecoder*     decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter*   converter = nullptr;
    result = factory->CreateDecoderFromFilename(path, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder);
    if (SUCCEEDED(result)) {
        result = decoder->GetFrame(0, &frame);
    }
    UINT width = 0, height = 0;
    if (SUCCEEDED(result)) {
        result = frame->GetSize(&width, &height);
    }
    // The cap also keeps the byte count within the UINT that CopyPixels takes: 16384 x 16384 x 4
    // is 2^30.
    if (SUCCEEDED(result) && (width == 0 || height == 0 || width > 16384 || height > 16384)) {
        result = E_INVALIDARG;
    }
    if (SUCCEEDED(result)) {
        result = factory->CreateFormatConverter(&converter);
    }
    if (SUCCEEDED(result)) {
        result = converter->Initialize(frame, GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                       WICBitmapPaletteTypeCustom);
    }
    if (SUCCEEDED(result)) {
        image->Width = width;
        image->Height = height;
        image->Pixels.assign((size_t)width * height * 4, 0);
        result = converter->CopyPixels(nullptr, width * 4, (UINT)image->Pixels.size(), image->Pixels.data());
    }
    ReleaseIf(converter);
    ReleaseIf(frame);
    ReleaseIf(decoder);
    ReleaseIf(factory);
    return result;
}

HRESULT WriteRgbaAsPng(const wchar_t* path, const RgbaImage& image)
{
    // The buffer must match the stated size exactly, because the row stride and byte count given
    // to the encoder are derived from it.
    if (!path || image.Width == 0 || image.Height == 0 || image.Pixels.size() != (size_t)image.Width * image.Height * 4) {
        return E_INVALIDARG;
    }
    IWICImagingFactory* factory = nullptr;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    if (FAILED(result)) {
        return result;
    }
    IWICStream*            stream = nullptr;
    IWICBitmapEncoder*     encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    result = factory->CreateStream(&stream);
    if (SUCCEEDED(result)) {
        result = stream->InitializeFromFilename(path, GENERIC_WRITE);
    }
    if (SUCCEEDED(result)) {
        result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    }
    if (SUCCEEDED(result)) {
        result = encoder->Initialize(stream, WICBitmapEncoderNoCache);
    }
    if (SUCCEEDED(result)) {
        result = encoder->CreateNewFrame(&frame, nullptr);
    }
    if (SUCCEEDED(result)) {
        result = frame->Initialize(nullptr);
    }
    if (SUCCEEDED(result)) {
        result = frame->SetSize(image.Width, image.Height);
    }
    // SetPixelFormat treats this as input and output: it asks for RGBA and gets back the layout
    // the encoder will really accept, which decides the conversion below.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppRGBA;
    if (SUCCEEDED(result)) {
        result = frame->SetPixelFormat(&format);
    }
    // A copy, because the channel swap works in place and the caller's image is const.
    std::vector<uint8_t> pixels = image.Pixels;
    if (SUCCEEDED(result) && IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            std::swap(pixels[i], pixels[i + 2]);   // the encoder takes blue first
        }
    } else if (SUCCEEDED(result) && !IsEqualGUID(format, GUID_WICPixelFormat32bppRGBA)) {
        result = E_NOTIMPL;                    // the encoder wants another layout
    }
    if (SUCCEEDED(result)) {
        result = frame->WritePixels(image.Height, image.Width * 4, (UINT)pixels.size(), pixels.data());
    }
    // The frame has to be committed before the encoder, whose commit finishes the file.
    if (SUCCEEDED(result)) {
        result = frame->Commit();
    }
    if (SUCCEEDED(result)) {
        result = encoder->Commit();
    }
    ReleaseIf(frame);
    ReleaseIf(encoder);
    ReleaseIf(stream);
    ReleaseIf(factory);
    return result;
}

// Maps each target pixel to a rectangle of source pixels and averages it. Alpha is averaged like
// the colours and does not weight them. Any zero dimension returns an empty image; otherwise
// Pixels must hold Width * Height * 4 bytes, which is not checked here.
RgbaImage ResizeRgba(const RgbaImage& image, uint32_t width, uint32_t height)
{
    RgbaImage out;
    if (image.Width == 0 || image.Height == 0 || width == 0 || height == 0) {
        return out;
    }
    out.Width = width;
    out.Height = height;
    out.Pixels.assign((size_t)width * height * 4, 0);
    for (uint32_t y = 0; y < height; y++) {
        // The product is taken in 64 bits so that large sizes cannot overflow. For the last target
        // row the end works out to exactly image.Height, so reads stay inside the source.
        const uint32_t y0 = (uint32_t)((uint64_t)y * image.Height / height);
        // At least one source row is kept, so n below cannot be zero. Growing 2 rows to 4, target
        // row 0 would cover 0..0 and becomes 0..1.
        const uint32_t y1 = std::max(y0 + 1, (uint32_t)((uint64_t)(y + 1) * image.Height / height));
        for (uint32_t x = 0; x < width; x++) {
            const uint32_t x0 = (uint32_t)((uint64_t)x * image.Width / width);
            const uint32_t x1 = std::max(x0 + 1, (uint32_t)((uint64_t)(x + 1) * image.Width / width));
            uint64_t sum[4] = {};
            for (uint32_t sy = y0; sy < y1; sy++) {
                for (uint32_t sx = x0; sx < x1; sx++) {
                    const uint8_t* p = &image.Pixels[((size_t)sy * image.Width + sx) * 4];
                    for (int c = 0; c < 4; c++) {
                        sum[c] += p[c];
                    }
                }
            }
            const uint64_t n = (uint64_t)(y1 - y0) * (x1 - x0);
            for (int c = 0; c < 4; c++) {
                // Adding n / 2 rounds to nearest: a sum of 42 over 4 pixels gives 44 / 4 = 11.
                out.Pixels[((size_t)y * width + x) * 4 + c] = (uint8_t)((sum[c] + n / 2) / n);
            }
        }
    }
    return out;
}

// An odd size still uses every source pixel: width 5 becomes 2, the first pixel averaging columns
// 0 and 1, the second columns 2 to 4.
RgbaImage HalveRgba(const RgbaImage& image)
{
    return ResizeRgba(image, std::max(1u, image.Width / 2), std::max(1u, image.Height / 2));
}

// Source alpha is ignored. The end colours are the per-channel maximum and minimum, so they may
// match no texel: a block of pure red and pure blue gets magenta and black.
void CompressBc1Block(const uint8_t* rgba, uint8_t* block)
{
    int32_t lo[3] = { 255, 255, 255 }, hi[3] = { 0, 0, 0 };
    for (int i = 0; i < 16; i++) {
        for (int c = 0; c < 3; c++) {
            lo[c] = std::min<int32_t>(lo[c], rgba[i * 4 + c]);
            hi[c] = std::max<int32_t>(hi[c], rgba[i * 4 + c]);
        }
    }
    const uint8_t a[3] = { (uint8_t)hi[0], (uint8_t)hi[1], (uint8_t)hi[2] };
    const uint8_t b[3] = { (uint8_t)lo[0], (uint8_t)lo[1], (uint8_t)lo[2] };
    uint16_t c0 = To565(a), c1 = To565(b);
    uint32_t indexes = 0;
    // BC1 reads c0 <= c1 as its three-colour mode, where index 3 is transparent black, so equal
    // ends must be forced apart. White becomes 0xFFFF and 0xFFFE; black cannot go lower, so c0 is
    // raised to 1 and the texels point at c1, which is still 0.
    if (c0 == c1) {                            // one colour: every texel takes colour 0
        if (c0 == 0) {
            c0 = 1;                            // keep c0 > c1: four-colour mode
            indexes = 0x55555555u;             // ... and index 1 (black)
        } else {
            c1 = (uint16_t)(c0 - 1);
        }
    } else if (c0 < c1) {
        std::swap(c0, c1);
    }
    // Nonzero indexes mean the black case has already chosen them.
    if (indexes == 0) {
        int32_t palette[4][3];
        From565(c0, palette[0]);
        From565(c1, palette[1]);
        // The decoder rebuilds the two middle colours by the same thirds, so the order here must
        // match the meaning of indexes 2 and 3.
        for (int c = 0; c < 3; c++) {
            palette[2][c] = (2 * palette[0][c] + palette[1][c]) / 3;
            palette[3][c] = (palette[0][c] + 2 * palette[1][c]) / 3;
        }
        for (int i = 0; i < 16; i++) {
            // The start value exceeds the largest possible distance, 3 * 255 * 255 = 195075, so
            // entry 0 is always taken first; ties keep the lower index.
            int32_t best = 0, bestDistance = 1 << 30;
            for (int k = 0; k < 4; k++) {
                int32_t d = 0;
                for (int c = 0; c < 3; c++) {
                    const int32_t e = rgba[i * 4 + c] - palette[k][c];
                    d += e * e;
                }
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            // Two bits a texel, with texel 0 in the lowest bits.
            indexes |= (uint32_t)best << (2 * i);
        }
    }
    block[0] = (uint8_t)(c0 & 0xFF);
    block[1] = (uint8_t)(c0 >> 8);
    block[2] = (uint8_t)(c1 & 0xFF);
    block[3] = (uint8_t)(c1 >> 8);
    memcpy(block + 4, &indexes, 4);
}

std::vector<uint8_t> CompressBc1(const RgbaImage& image)
{
    // Rounds up to whole blocks: a width of 5 takes 2.
    const uint32_t bw = std::max(1u, (image.Width + 3) / 4), bh = std::max(1u, (image.Height + 3) / 4);
    std::vector<uint8_t> out((size_t)bw * bh * 8);
    for (uint32_t by = 0; by < bh; by++) {
        for (uint32_t bx = 0; bx < bw; bx++) {
            uint8_t texels[64];
            for (uint32_t i = 0; i < 16; i++) {
                // Clamping repeats the last column and row: at width 5, all four columns of the
                // second block read column 4.
                const uint32_t x = std::min(bx * 4 + i % 4, image.Width - 1);
                const uint32_t y = std::min(by * 4 + i / 4, image.Height - 1);
                memcpy(texels + i * 4, &image.Pixels[((size_t)y * image.Width + x) * 4], 4);
            }
            CompressBc1Block(texels, &out[((size_t)by * bw + bx) * 8]);
        }
    }
    return out;
}

// All checks come before the file is created, so rejected arguments leave an existing file
// untouched.
HRESULT WriteCubeDds(const wchar_t* path, DXGI_FORMAT format, uint32_t size, uint32_t mipCount,
                     const std::vector<uint8_t>& data)
{
    // The limit on levels also keeps the shift by m below within the 32-bit width.
    if (!path || size == 0 || mipCount == 0 || mipCount > 16) {
        return E_INVALIDARG;
    }
    size_t expected = 0, topPitch = 0;
    for (uint32_t m = 0; m < mipCount; m++) {
        // Levels past 1 x 1 stay at 1.
        const uint32_t side = std::max(1u, size >> m);
        size_t rowPitch = 0, rows = 0, levelSize = 0;
        if (!GetSurfacePitch(format, side, side, &rowPitch, &rows, &levelSize)) {
            return E_INVALIDARG;
        }
        // The header field means the whole top level for compressed formats and one row for the
        // others, in step with the flag chosen below.
        if (m == 0) {
            topPitch = IsBlockCompressed(format) ? levelSize : rowPitch;
        }
        expected += levelSize;
    }
    // For 8-bit RGBA at size 4 with 3 levels, a face takes 64 + 16 + 4 = 84 bytes and the cube
    // 504.
    if (data.size() != expected * 6) {
        return E_INVALIDARG;
    }
    DdsHeader header = {};
    header.Size = DDS_HEADER_SIZE;
    header.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT |
                   (IsBlockCompressed(format) ? DDSD_LINEARSIZE : DDSD_PITCH);
    header.Width = size;
    header.Height = size;
    header.PitchOrLinearSize = (uint32_t)topPitch;
    header.MipMapCount = mipCount;
    header.PixelFormat.Size = DDS_PIXEL_FORMAT_SIZE;
    header.PixelFormat.Flags = DDPF_FOURCC;
    // This code tells readers that a DX10 header follows and holds the real format.
    header.PixelFormat.FourCC = MakeFourCC('D', 'X', '1', '0');
    header.Caps = DDSCAPS_TEXTURE | DDSCAPS_COMPLEX | (mipCount > 1 ? DDSCAPS_MIPMAP : 0);
    header.Caps2 = DDSCAPS2_CUBEMAP | DDSCAPS2_CUBEMAP_ALLFACES;
    DdsHeaderDx10 dx10 = {};
    dx10.DxgiFormat = (uint32_t)format;
    dx10.ResourceDimension = 3;
    dx10.MiscFlag = DDS_RESOURCE_MISC_TEXTURECUBE;
    // Counts cubes, not faces.
    dx10.ArraySize = 1;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return HRESULT_FROM_WIN32(GetLastError());
    }
    DWORD written = 0;
    // Magic, header and DX10 header put the pixels at offset 148. After a failed or short write
    // the remaining ones are skipped.
    bool ok = WriteFile(file, &DDS_MAGIC, 4, &written, nullptr) && written == 4;
    ok = ok && WriteFile(file, &header, sizeof(header), &written, nullptr) && written == sizeof(header);
    ok = ok && WriteFile(file, &dx10, sizeof(dx10), &written, nullptr) && written == sizeof(dx10);
    ok = ok && WriteFile(file, data.data(), (DWORD)data.size(), &written, nullptr) && written == data.size();
    // The close stands first so that it runs even after a failed write; the file was opened
    // without sharing, so it must be closed before it can be deleted.
    ok = CloseHandle(file) && ok;
    if (!ok) {
        DeleteFileW(path);
        return HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
    }
    return S_OK;
}
