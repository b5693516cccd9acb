/*
 * Turns DDS data and WIC-decoded images into Direct3D 11 textures, and writes a 2D texture back
 * out as DDS or as a WIC image. DDS loading runs through DescribeDdsHeader, which reads the
 * headers into a DdsLayout, checks it against Direct3D limits and measures the data; the texture
 * is created only from a layout that passed. One pitch function, GetSurfacePitch, serves
 * measuring, loading and saving, so the three agree on how levels are packed. Both save paths
 * first copy the top level into a mapped staging texture, whose destructor unmaps and releases it.
 * Failures come back as HRESULTs.
 */
#include "TextureKit.h"

#include <cstring>
#include <new>

namespace {

// Returned when the data is shorter than its headers imply, and by ParseDdsData for null data;
// distinct from E_FAIL, which means the magic or a header size is wrong.
const HRESULT KIT_TRUNCATED   = HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
// Returned when the pixel format has no mapping or no known size, as opposed to a shape that is
// out of range (E_INVALIDARG).
const HRESULT KIT_UNSUPPORTED = HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);

const uint32_t MAX_TEXTURE_SIDE_2D  = D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION;     // 16384
const uint32_t MAX_TEXTURE_SIDE_3D  = D3D11_REQ_TEXTURE3D_U_V_OR_W_DIMENSION;   // 2048
const uint32_t MAX_TEXTURE_SIDE_1D  = D3D11_REQ_TEXTURE1D_U_DIMENSION;          // 16384
// Counts single faces for cube maps, so at most 341 cubes (2046 faces) pass. The same limit is
// applied to 1D arrays.
const uint32_t MAX_ARRAY_ELEMENTS   = D3D11_REQ_TEXTURE2D_ARRAY_AXIS_DIMENSION; // 2048
const uint32_t MAX_MIP_LEVELS       = D3D11_REQ_MIP_LEVELS;                     // 15

// Takes the pointer by reference so that a second call, or a call on an object that was never
// created, does nothing. The cleanup code relies on this to release everything unconditionally.
template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// One row of the table used in both directions: FormatOfPixelFormat goes from masks to a format
// when loading, FillDdsHeaders from a format to masks when saving.
struct MaskFormat {
    uint32_t    Flags;                         // DDPF_RGB, DDPF_LUMINANCE, DDPF_ALPHA or DDPF_BUMPDUDV
    uint32_t    Bits;
    // A zero in the last entry means the layout has no alpha; saving then leaves out
    // DDPF_ALPHAPIXELS.
    uint32_t    Masks[4];                      // R, G, B, A
    DXGI_FORMAT Format;
};

// The plain header's mask layouts that Direct3D 11 has a format for.
const MaskFormat MASK_FORMATS[] = {
    { DDPF_RGB, 32, { 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000 }, DXGI_FORMAT_R8G8B8A8_UNORM },
    { DDPF_RGB, 32, { 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000 }, DXGI_FORMAT_B8G8R8A8_UNORM },
    { DDPF_RGB, 32, { 0x00ff0000, 0x0000ff00, 0x000000ff, 0x00000000 }, DXGI_FORMAT_B8G8R8X8_UNORM },
    { DDPF_RGB, 32, { 0x000003ff, 0x000ffc00, 0x3ff00000, 0xc0000000 }, DXGI_FORMAT_R10G10B10A2_UNORM },
    { DDPF_RGB, 32, { 0x0000ffff, 0xffff0000, 0x00000000, 0x00000000 }, DXGI_FORMAT_R16G16_UNORM },
    { DDPF_RGB, 32, { 0xffffffff, 0x00000000, 0x00000000, 0x00000000 }, DXGI_FORMAT_R32_FLOAT },
    { DDPF_RGB, 16, { 0x0000f800, 0x000007e0, 0x0000001f, 0x00000000 }, DXGI_FORMAT_B5G6R5_UNORM },
    { DDPF_RGB, 16, { 0x00007c00, 0x000003e0, 0x0000001f, 0x00008000 }, DXGI_FORMAT_B5G5R5A1_UNORM },
    { DDPF_RGB, 16, { 0x00000f00, 0x000000f0, 0x0000000f, 0x0000f000 }, DXGI_FORMAT_B4G4R4A4_UNORM },
    { DDPF_LUMINANCE, 8, { 0x000000ff, 0, 0, 0 }, DXGI_FORMAT_R8_UNORM },
    { DDPF_LUMINANCE, 16, { 0x0000ffff, 0, 0, 0 }, DXGI_FORMAT_R16_UNORM },
    { DDPF_LUMINANCE, 16, { 0x000000ff, 0, 0, 0x0000ff00 }, DXGI_FORMAT_R8G8_UNORM },
    { DDPF_ALPHA, 8, { 0, 0, 0, 0x000000ff }, DXGI_FORMAT_A8_UNORM },
    { DDPF_BUMPDUDV, 16, { 0x000000ff, 0x0000ff00, 0, 0 }, DXGI_FORMAT_R8G8_SNORM },
    { DDPF_BUMPDUDV, 32, { 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000 }, DXGI_FORMAT_R8G8B8A8_SNORM },
};

// Used for loading only, and the lookup is one way: DXT2 and DXT3 both give BC2, DXT4 and DXT5
// both give BC3, so the original code cannot be recovered from the format.
struct FourCCFormat {
    uint32_t    Code;
    DXGI_FORMAT Format;
};

// Four-character codes, and the old numeric format codes stored in the same field.
const FourCCFormat FOURCC_FORMATS[] = {
    { MakeFourCC('D', 'X', 'T', '1'), DXGI_FORMAT_BC1_UNORM },
    { MakeFourCC('D', 'X', 'T', '2'), DXGI_FORMAT_BC2_UNORM },
    { MakeFourCC('D', 'X', 'T', '3'), DXGI_FORMAT_BC2_UNORM },
    { MakeFourCC('D', 'X', 'T', '4'), DXGI_FORMAT_BC3_UNORM },
    { MakeFourCC('D', 'X', 'T', '5'), DXGI_FORMAT_BC3_UNORM },
    { MakeFourCC('A', 'T', 'I', '1'), DXGI_FORMAT_BC4_UNORM },
    { MakeFourCC('B', 'C', '4', 'U'), DXGI_FORMAT_BC4_UNORM },
    { MakeFourCC('B', 'C', '4', 'S'), DXGI_FORMAT_BC4_SNORM },
    { MakeFourCC('A', 'T', 'I', '2'), DXGI_FORMAT_BC5_UNORM },
    { MakeFourCC('B', 'C', '5', 'U'), DXGI_FORMAT_BC5_UNORM },
    { MakeFourCC('B', 'C', '5', 'S'), DXGI_FORMAT_BC5_SNORM },
    { 36, DXGI_FORMAT_R16G16B16A16_UNORM },
    { 110, DXGI_FORMAT_R16G16B16A16_SNORM },
    { 111, DXGI_FORMAT_R16_FLOAT },
    { 112, DXGI_FORMAT_R16G16_FLOAT },
    { 113, DXGI_FORMAT_R16G16B16A16_FLOAT },
    { 114, DXGI_FORMAT_R32_FLOAT },
    { 115, DXGI_FORMAT_R32G32_FLOAT },
    { 116, DXGI_FORMAT_R32G32B32A32_FLOAT },
};

// Maps a plain pixel format to a DXGI format, or DXGI_FORMAT_UNKNOWN when nothing matches exactly.
// The DX10 code has no entry here, so ReadHeaderShape must deal with it first.
DXGI_FORMAT FormatOfPixelFormat(const DdsPixelFormat& pf)
{
    if (pf.Flags & DDPF_FOURCC) {
        for (const FourCCFormat& entry : FOURCC_FORMATS) {
            if (entry.Code == pf.FourCC) {
                return entry.Format;
            }
        }
        return DXGI_FORMAT_UNKNOWN;
    }
    // DDPF_ALPHAPIXELS is dropped here since it only qualifies the kind. Table rows hold a single
    // kind flag, so a header that sets two of them matches nothing.
    const uint32_t kind = pf.Flags & (DDPF_RGB | DDPF_LUMINANCE | DDPF_ALPHA | DDPF_BUMPDUDV);
    // The alpha mask counts only when a flag says alpha is present. A 32-bit header with masks
    // ff0000, ff00, ff and a stale alpha mask but only DDPF_RGB set is therefore read as B8G8R8X8,
    // not B8G8R8A8.
    const uint32_t alphaMask = (pf.Flags & (DDPF_ALPHAPIXELS | DDPF_ALPHA)) ? pf.ABitMask : 0;
    for (const MaskFormat& entry : MASK_FORMATS) {
        if (entry.Flags == kind && entry.Bits == pf.RGBBitCount && entry.Masks[0] == pf.RBitMask &&
            entry.Masks[1] == pf.GBitMask && entry.Masks[2] == pf.BBitMask && entry.Masks[3] == alphaMask) {
            return entry.Format;
        }
    }
    return DXGI_FORMAT_UNKNOWN;
}

// Bytes in one 4x4 block, 8 or 16. Zero means the format is not block compressed, and callers use
// that as the test.
uint32_t BlockBytes(DXGI_FORMAT format)
{
    switch (format) {
    case DXGI_FORMAT_BC1_TYPELESS: case DXGI_FORMAT_BC1_UNORM: case DXGI_FORMAT_BC1_UNORM_SRGB:
    case DXGI_FORMAT_BC4_TYPELESS: case DXGI_FORMAT_BC4_UNORM: case DXGI_FORMAT_BC4_SNORM:
        return 8;
    case DXGI_FORMAT_BC2_TYPELESS: case DXGI_FORMAT_BC2_UNORM: case DXGI_FORMAT_BC2_UNORM_SRGB:
    case DXGI_FORMAT_BC3_TYPELESS: case DXGI_FORMAT_BC3_UNORM: case DXGI_FORMAT_BC3_UNORM_SRGB:
    case DXGI_FORMAT_BC5_TYPELESS: case DXGI_FORMAT_BC5_UNORM: case DXGI_FORMAT_BC5_SNORM:
    case DXGI_FORMAT_BC6H_TYPELESS: case DXGI_FORMAT_BC6H_UF16: case DXGI_FORMAT_BC6H_SF16:
    case DXGI_FORMAT_BC7_TYPELESS: case DXGI_FORMAT_BC7_UNORM: case DXGI_FORMAT_BC7_UNORM_SRGB:
        return 16;
    default:
        return 0;
    }
}

// Length of a full mip chain, counted by halving the longest side down to 1. For 300x200x1 the
// side goes 300, 150, 75, 37, 18, 9, 4, 2, 1, giving 9 levels.
uint32_t MaxMipLevels(uint32_t width, uint32_t height, uint32_t depth)
{
    uint32_t side = width > height ? width : height;
    side = side > depth ? side : depth;
    uint32_t levels = 1;
    while (side > 1) {
        side >>= 1;
        levels++;
    }
    return levels;
}

// Size of a side at a mip level, rounded down but never below 1: a side of 5 is 2 at level 1 and 1
// at level 2 and beyond. The level must stay under 32 for the shift; CheckShapeLimits caps the
// count at 15.
uint32_t HalfSide(uint32_t side, uint32_t level)
{
    side >>= level;
    return side ? side : 1;
}

// Fills the layout's format, dimension, sizes and element count from the headers.
HRESULT ReadHeaderShape(const DdsHeader* header, const uint8_t* pixels, size_t pixelSize, DdsLayout* layout,
                        size_t* headerExtra)
{
    const DdsPixelFormat& pf = header->PixelFormat;
    layout->Width = header->Width;
    layout->Height = header->Height;
    layout->Depth = 1;
    // A count of zero means the header states no mip chain; the top level still exists, so it
    // becomes one.
    layout->MipCount = header->MipMapCount ? header->MipMapCount : 1;
    layout->ArraySize = 1;
    layout->IsCube = false;
    *headerExtra = 0;

    // The DX10 code announces a second header at the start of the pixel data. It overrides the
    // plain header's format and dimension, while width, height, depth and mip count still come
    // from the plain one.
    if ((pf.Flags & DDPF_FOURCC) && pf.FourCC == MakeFourCC('D', 'X', '1', '0')) {
        // Must come before the copy below, and also guarantees that callers can subtract
        // headerExtra from pixelSize without wrapping round.
        if (pixelSize < DDS_DX10_HEADER_SIZE) {
            return KIT_TRUNCATED;
        }
        DdsHeaderDx10 dx10;
        memcpy(&dx10, pixels, sizeof(dx10));
        *headerExtra = DDS_DX10_HEADER_SIZE;
        layout->Format = (DXGI_FORMAT)dx10.DxgiFormat;
        layout->Dimension = dx10.ResourceDimension;
        layout->ArraySize = dx10.ArraySize;
        if (layout->ArraySize == 0) {
            return E_INVALIDARG;
        }
        switch (layout->Dimension) {
        case D3D11_RESOURCE_DIMENSION_TEXTURE1D:
            // The plain header's height has no meaning for a 1D texture, so it is replaced to make
            // the size calculation count one row.
            layout->Height = 1;
            break;
        case D3D11_RESOURCE_DIMENSION_TEXTURE2D:
            if (dx10.MiscFlag & DDS_RESOURCE_MISC_TEXTURECUBE) {
                layout->IsCube = true;
                // The extended header counts whole cubes, while the layout counts faces as
                // Direct3D does: 2 cubes become 12 elements.
                layout->ArraySize *= 6;
            }
            break;
        case D3D11_RESOURCE_DIMENSION_TEXTURE3D:
            // Direct3D 11 has no arrays of 3D textures.
            if (layout->ArraySize != 1) {
                return E_INVALIDARG;
            }
            layout->Depth = header->Depth;
            break;
        default:
            return E_INVALIDARG;
        }
        return S_OK;
    }

    // May leave DXGI_FORMAT_UNKNOWN in the layout and still return S_OK; DescribeDdsHeader turns
    // that into KIT_UNSUPPORTED.
    layout->Format = FormatOfPixelFormat(pf);
    // A plain header can describe only 2D and 3D textures here, and the volume bit wins if the
    // cube bit is set as well.
    if (header->Caps2 & DDSCAPS2_VOLUME) {
        layout->Dimension = D3D11_RESOURCE_DIMENSION_TEXTURE3D;
        layout->Depth = header->Depth;
    } else {
        layout->Dimension = D3D11_RESOURCE_DIMENSION_TEXTURE2D;
        if (header->Caps2 & DDSCAPS2_CUBEMAP) {
            // A plain-header cube lists its faces one bit each; Direct3D 11 cubes need all six.
            if ((header->Caps2 & DDSCAPS2_CUBEMAP_ALLFACES) != DDSCAPS2_CUBEMAP_ALLFACES) {
                return E_INVALIDARG;
            }
            layout->IsCube = true;
            layout->ArraySize = 6;
        }
    }
    return S_OK;
}

// Rejects shapes Direct3D 11 would not create. It has to run before MeasureData, because these
// limits also bound that function's loops and keep its 64-bit sum far from overflow.
HRESULT CheckShapeLimits(const DdsLayout& layout)
{
    // Also catches a volume whose header leaves the depth at zero, since that value is copied
    // unchanged.
    if (layout.Width == 0 || layout.Height == 0 || layout.Depth == 0) {
        return E_INVALIDARG;
    }
    uint32_t maxSide = MAX_TEXTURE_SIDE_2D;
    if (layout.Dimension == D3D11_RESOURCE_DIMENSION_TEXTURE1D) {
        maxSide = MAX_TEXTURE_SIDE_1D;
    } else if (layout.Dimension == D3D11_RESOURCE_DIMENSION_TEXTURE3D) {
        maxSide = MAX_TEXTURE_SIDE_3D;
        if (layout.Depth > maxSide) {
            return E_INVALIDARG;
        }
    }
    if (layout.Width > maxSide || layout.Height > maxSide || layout.ArraySize > MAX_ARRAY_ELEMENTS) {
        return E_INVALIDARG;
    }
    if (layout.IsCube && layout.Width != layout.Height) {
        return E_INVALIDARG;
    }
    // The second test stops a chain from running on past its 1x1 level: a 256x256 texture may have
    // at most 9 levels. Depth matters only for volumes, as it is 1 otherwise.
    if (layout.MipCount > MAX_MIP_LEVELS || layout.MipCount > MaxMipLevels(layout.Width, layout.Height, layout.Depth)) {
        return E_INVALIDARG;
    }
    return S_OK;
}

// Total bytes of every level of every element; false when the format cannot be laid out.
bool MeasureData(const DdsLayout& layout, uint64_t* total)
{
    // An 8x8 BC1 texture with 4 levels needs 32 + 8 + 8 + 8 = 56 bytes, since levels smaller than
    // a block still take a whole one. As a cube it needs six times that, 336.
    uint64_t sum = 0;
    for (uint32_t element = 0; element < layout.ArraySize; element++) {
        for (uint32_t level = 0; level < layout.MipCount; level++) {
            size_t rowPitch, rows, levelSize;
            if (!GetSurfacePitch(layout.Format, HalfSide(layout.Width, level), HalfSide(layout.Height, level),
                                 &rowPitch, &rows, &levelSize)) {
                return false;
            }
            // GetSurfacePitch measures one slice, so a volume level is multiplied by its own
            // depth, which halves from level to level like the other sides.
            sum += (uint64_t)levelSize * HalfSide(layout.Depth, level);
        }
    }
    *total = sum;
    return true;
}

// A pitch or linear size stated by the header must fit in the data too.
bool StatedPitchFits(const DdsHeader* header, size_t pixelSize)
{
    const uint64_t stated = header->PitchOrLinearSize;
    // The stated size serves only to reject data that is too short; the pitches used for loading
    // are computed from the format. The linear size is tested first and decides alone when both
    // flags are set.
    if (header->Flags & DDSD_LINEARSIZE) {
        return stated <= pixelSize;
    }
    if (header->Flags & DDSD_PITCH) {
        // Widened to 64 bits because the product of two 32-bit header fields can exceed 32 bits.
        return stated * (uint64_t)header->Height <= (uint64_t)pixelSize;
    }
    return true;
}

}  // namespace

bool IsBlockCompressed(DXGI_FORMAT format)
{
    return BlockBytes(format) != 0;
}

// Answers true only when the alpha is known to be full everywhere; false also covers formats it
// does not examine and data that is too short. The layout must be the one DescribeDdsHeader filled
// for this same header and data, as DataSize drives the scan.
bool AreDdsPixelsOpaque(const DdsHeader* header, const DdsLayout& layout, const uint8_t* pixels, size_t pixelSize)
{
    switch (layout.Format) {
    // The fourth byte of these formats is unused, so its contents do not matter.
    case DXGI_FORMAT_B8G8R8X8_UNORM:
    case DXGI_FORMAT_B8G8R8X8_UNORM_SRGB:
        return true;
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
    case DXGI_FORMAT_B8G8R8A8_UNORM:
    case DXGI_FORMAT_B8G8R8A8_UNORM_SRGB:
        break;
    default:
        return false;
    }
    const bool hasDx10 = header && (header->PixelFormat.Flags & DDPF_FOURCC) &&
                         header->PixelFormat.FourCC == MakeFourCC('D', 'X', '1', '0');
    // The pixels pointer starts right after the plain header, so the DX10 header, when there is
    // one, has to be stepped over.
    const size_t offset = hasDx10 ? DDS_DX10_HEADER_SIZE : 0;
    if (!header || !pixels || pixelSize < offset + layout.DataSize || layout.DataSize < 4) {
        return false;
    }
    const uint8_t* texels = pixels + offset;
    // Alpha is the fourth byte of each texel in both RGBA and BGRA order. DataSize covers all
    // levels of all elements, packed without gaps, so a single translucent texel in a small mip is
    // enough to return false.
    for (size_t i = 3; i < layout.DataSize; i += 4) {
        if (texels[i] != 255) {
            return false;
        }
    }
    return true;
}

// Works on ranges of DXGI_FORMAT's numeric values, which are grouped largely by texel size. Zero
// means the size is not known, and both DescribeDdsHeader and GetSurfacePitch reject such a
// format.
uint32_t GetFormatBitsPerPixel(DXGI_FORMAT format)
{
    const uint32_t f = (uint32_t)format;
    if (f >= 1 && f <= 4) return 128;
    if (f >= 5 && f <= 8) return 96;
    if (f >= 9 && f <= 22) return 64;
    if ((f >= 23 && f <= 47) || f == 67 || (f >= 87 && f <= 93)) return 32;
    if ((f >= 48 && f <= 59) || f == 85 || f == 86 || f == 115) return 16;
    if (f >= 60 && f <= 65) return 8;
    // A block covers 16 texels, so 8 bytes come to 64 / 16 = 4 bits per texel, and 16 bytes to 8.
    if (BlockBytes(format) == 8) return 4;
    if (BlockBytes(format) == 16) return 8;
    return 0;
}

// Gives the tightly packed layout of one slice: bytes per row, number of rows and total bytes. For
// block formats a row is a row of blocks, so rowCount is not the height. On false the outputs are
// left untouched.
bool GetSurfacePitch(DXGI_FORMAT format, uint32_t width, uint32_t height, size_t* rowPitch, size_t* rowCount,
                     size_t* levelSize)
{
    const uint32_t block = BlockBytes(format);
    if (block) {
        // Rounds up to whole blocks: a 10x10 BC1 level is 3 blocks wide and 3 high, so 24 bytes
        // per row, 3 rows and 72 bytes.
        const uint64_t blocksWide = width ? ((uint64_t)width + 3) / 4 : 0;
        const uint64_t blocksHigh = height ? ((uint64_t)height + 3) / 4 : 0;
        *rowPitch = (size_t)(blocksWide * block);
        *rowCount = (size_t)blocksHigh;
    } else {
        const uint32_t bits = GetFormatBitsPerPixel(format);
        if (bits == 0) {
            return false;
        }
        *rowPitch = (size_t)(((uint64_t)width * bits + 7) / 8);
        *rowCount = height;
    }
    *levelSize = *rowPitch * *rowCount;
    return true;
}

// Validates the headers and fills the layout. Pixels must point just past the plain header, where
// a DX10 header may still follow. On failure the layout may be partly filled, so use it only after
// success.
HRESULT DescribeDdsHeader(const DdsHeader* header, const uint8_t* pixels, size_t pixelSize, DdsLayout* layout)
{
    if (header->Size != DDS_HEADER_SIZE || header->PixelFormat.Size != DDS_PIXEL_FORMAT_SIZE) {
        return E_FAIL;
    }
    size_t headerExtra = 0;
    HRESULT result = ReadHeaderShape(header, pixels, pixelSize, layout, &headerExtra);
    if (FAILED(result)) {
        return result;
    }
    if (layout->Format == DXGI_FORMAT_UNKNOWN || GetFormatBitsPerPixel(layout->Format) == 0) {
        return KIT_UNSUPPORTED;
    }
    result = CheckShapeLimits(*layout);
    if (FAILED(result)) {
        return result;
    }
    uint64_t total = 0;
    if (!MeasureData(*layout, &total)) {
        return KIT_UNSUPPORTED;
    }
    // Compares with what is left after the DX10 header. Surplus bytes at the end are accepted;
    // only a shortage fails.
    if (total > (uint64_t)(pixelSize - headerExtra) || !StatedPitchFits(header, pixelSize - headerExtra)) {
        return KIT_TRUNCATED;
    }
    // Counts texel data alone, without the DX10 header, and is set only once everything has
    // passed.
    layout->DataSize = (size_t)total;
    return S_OK;
}

// Splits a complete DDS file held in memory. The header and pixels returned point into the
// caller's buffer, so it must outlive them; those two and pixelSize are written only on success.
HRESULT ParseDdsData(const uint8_t* data, size_t size, const DdsHeader** header, const uint8_t** pixels,
                     size_t* pixelSize, DdsLayout* layout)
{
    if (!data || size < DDS_PLAIN_DATA_OFFSET) {
        return KIT_TRUNCATED;
    }
    uint32_t magic;
    memcpy(&magic, data, 4);
    if (magic != DDS_MAGIC) {
        return E_FAIL;
    }
    const DdsHeader* h = reinterpret_cast<const DdsHeader*>(data + 4);
    const uint8_t* p = data + DDS_PLAIN_DATA_OFFSET;
    // Cannot wrap, since the size was checked against the same offset above. For a DX10 file this
    // count includes the extended header, which the functions taking pixels and pixelSize expect.
    const size_t n = size - DDS_PLAIN_DATA_OFFSET;
    HRESULT result = DescribeDdsHeader(h, p, n, layout);
    if (FAILED(result)) {
        return result;
    }
    *header = h;
    *pixels = p;
    *pixelSize = n;
    return S_OK;
}

/*
================
CreateTextureFromDds

The sub-resources are listed element by element, each element with all its levels,
which is the order of the file and the order Direct3D numbers sub-resources in.
================
*/
HRESULT CreateTextureFromDds(ID3D11Device* device, const DdsHeader* header, const uint8_t* pixels,
                             size_t pixelSize, ID3D11Resource** texture, ID3D11ShaderResourceView** view)
{
    *texture = nullptr;
    if (view) {
        *view = nullptr;
    }
    if (!device) {
        return E_INVALIDARG;
    }
    DdsLayout layout;
    // The headers are checked again here, so a caller may pass them without having gone through
    // ParseDdsData. The cursor arithmetic below stays inside the data only because this has
    // succeeded.
    HRESULT result = DescribeDdsHeader(header, pixels, pixelSize, &layout);
    if (FAILED(result)) {
        return result;
    }
    const bool hasDx10 = (header->PixelFormat.Flags & DDPF_FOURCC) &&
                         header->PixelFormat.FourCC == MakeFourCC('D', 'X', '1', '0');
    const uint8_t* cursor = pixels + (hasDx10 ? DDS_DX10_HEADER_SIZE : 0);

    // At most 2048 * 15 = 30720 entries, thanks to the shape limits.
    const uint32_t count = layout.ArraySize * layout.MipCount;
    D3D11_SUBRESOURCE_DATA* initial = new (std::nothrow) D3D11_SUBRESOURCE_DATA[count];
    if (!initial) {
        return E_OUTOFMEMORY;
    }
    for (uint32_t element = 0; element < layout.ArraySize; element++) {
        for (uint32_t level = 0; level < layout.MipCount; level++) {
            size_t rowPitch = 0, rows = 0, levelSize = 0;
            // The result can be ignored: MeasureData has already made this same call for each
            // level with success.
            GetSurfacePitch(layout.Format, HalfSide(layout.Width, level), HalfSide(layout.Height, level), &rowPitch,
                            &rows, &levelSize);
            // With 2 elements of 3 levels, element 1 level 0 is entry 3.
            D3D11_SUBRESOURCE_DATA& entry = initial[element * layout.MipCount + level];
            entry.pSysMem = cursor;
            entry.SysMemPitch = (UINT)rowPitch;
            entry.SysMemSlicePitch = (UINT)levelSize;
            // A volume level is one sub-resource holding all its slices, so the cursor passes
            // levelSize once per slice.
            cursor += levelSize * HalfSide(layout.Depth, level);
        }
    }

    switch (layout.Dimension) {
    case D3D11_RESOURCE_DIMENSION_TEXTURE1D: {
        D3D11_TEXTURE1D_DESC desc = {};
        desc.Width = layout.Width;
        desc.MipLevels = layout.MipCount;
        desc.ArraySize = layout.ArraySize;
        desc.Format = layout.Format;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        result = device->CreateTexture1D(&desc, initial, reinterpret_cast<ID3D11Texture1D**>(texture));
        break;
    }
    case D3D11_RESOURCE_DIMENSION_TEXTURE2D: {
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = layout.Width;
        desc.Height = layout.Height;
        desc.MipLevels = layout.MipCount;
        desc.ArraySize = layout.ArraySize;
        desc.Format = layout.Format;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        // The cube flag needs the array size in multiples of six, which ReadHeaderShape ensures.
        desc.MiscFlags = layout.IsCube ? D3D11_RESOURCE_MISC_TEXTURECUBE : 0;
        result = device->CreateTexture2D(&desc, initial, reinterpret_cast<ID3D11Texture2D**>(texture));
        break;
    }
    // Only the 3D case reaches this, as ReadHeaderShape lets through no dimension other than the
    // three.
    default: {
        D3D11_TEXTURE3D_DESC desc = {};
        desc.Width = layout.Width;
        desc.Height = layout.Height;
        desc.Depth = layout.Depth;
        desc.MipLevels = layout.MipCount;
        desc.Format = layout.Format;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        result = device->CreateTexture3D(&desc, initial, reinterpret_cast<ID3D11Texture3D**>(texture));
        break;
    }
    }
    // Direct3D reads the initial data during the create call, so the list can go now whether or
    // not creation worked.
    delete[] initial;
    if (FAILED(result)) {
        *texture = nullptr;
        return result;
    }
    if (view) {
        // A null description gives a view of the whole resource in its own format.
        result = device->CreateShaderResourceView(*texture, nullptr, view);
        if (FAILED(result)) {
            // The caller gets both objects or neither.
            ReleaseAndNull(*texture);
            return result;
        }
    }
    return S_OK;
}

// Uploads a WIC image as a single-level R8G8B8A8_UNORM texture, converting first if the source has
// another pixel format. The caller keeps ownership of the frame and factory.
HRESULT CreateTextureFromWicFrame(ID3D11Device* device, IWICImagingFactory* factory, IWICBitmapSource* frame,
                                  ID3D11Resource** texture)
{
    *texture = nullptr;
    if (!device || !factory || !frame) {
        return E_INVALIDARG;
    }
    UINT width = 0, height = 0;
    HRESULT result = frame->GetSize(&width, &height);
    if (FAILED(result)) {
        return result;
    }
    // Besides matching Direct3D's limit, this keeps the 32-bit sizes below from overflowing: 16384
    // * 4 * 16384 is 2^30.
    if (width == 0 || height == 0 || width > MAX_TEXTURE_SIDE_2D || height > MAX_TEXTURE_SIDE_2D) {
        return E_INVALIDARG;
    }
    WICPixelFormatGUID sourceFormat;
    result = frame->GetPixelFormat(&sourceFormat);
    if (FAILED(result)) {
        return result;
    }
    // Points at either the frame or the converter and holds no reference of its own, so only the
    // converter needs releasing.
    IWICBitmapSource* source = frame;
    IWICFormatConverter* converter = nullptr;
    if (!IsEqualGUID(sourceFormat, GUID_WICPixelFormat32bppRGBA)) {
        result = factory->CreateFormatConverter(&converter);
        if (SUCCEEDED(result)) {
            result = converter->Initialize(frame, GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                           WICBitmapPaletteTypeCustom);
        }
        if (FAILED(result)) {
            ReleaseAndNull(converter);
            return result;
        }
        source = converter;
    }
    const UINT rowPitch = width * 4;
    const UINT imageSize = rowPitch * height;
    uint8_t* texels = new (std::nothrow) uint8_t[imageSize];
    if (!texels) {
        ReleaseAndNull(converter);
        return E_OUTOFMEMORY;
    }
    // The conversion is carried out as the pixels are pulled through here, so the converter must
    // stay alive until this returns.
    result = source->CopyPixels(nullptr, rowPitch, imageSize, texels);
    ReleaseAndNull(converter);
    if (SUCCEEDED(result)) {
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = width;
        desc.Height = height;
        desc.MipLevels = 1;
        desc.ArraySize = 1;
        desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        D3D11_SUBRESOURCE_DATA initial = { texels, rowPitch, imageSize };
        result = device->CreateTexture2D(&desc, &initial, reinterpret_cast<ID3D11Texture2D**>(texture));
    }
    delete[] texels;
    return result;
}

// Decodes the first frame of an image file held in memory and uploads it. COM must already be
// initialised on the calling thread, unlike in SaveTextureAsImage, which does that itself.
HRESULT CreateTextureFromImageMemory(ID3D11Device* device, const uint8_t* data, size_t size,
                                     ID3D11Resource** texture)
{
    *texture = nullptr;
    // The upper bound is there because the WIC stream takes its length as a 32-bit DWORD.
    if (!data || size == 0 || size > 0xffffffffu) {
        return E_INVALIDARG;
    }
    IWICImagingFactory* factory = nullptr;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&factory));
    if (FAILED(result)) {
        // Whatever the cause, failing to get the imaging factory is reported as this one code.
        return E_NOINTERFACE;
    }
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    result = factory->CreateStream(&stream);
    if (SUCCEEDED(result)) {
        // The stream reads straight from the caller's memory without copying it, so data must stay
        // valid until the decoder and stream are released below.
        result = stream->InitializeFromMemory(const_cast<BYTE*>(data), (DWORD)size);
    }
    if (SUCCEEDED(result)) {
        result = factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder);
    }
    if (SUCCEEDED(result)) {
        result = decoder->GetFrame(0, &frame);
    }
    if (SUCCEEDED(result)) {
        result = CreateTextureFromWicFrame(device, factory, frame, texture);
    }
    // Steps that were never reached left their pointers null, so this one sequence serves success
    // and failure alike.
    ReleaseAndNull(frame);
    ReleaseAndNull(decoder);
    ReleaseAndNull(stream);
    ReleaseAndNull(factory);
    return result;
}

// ---------------------------------------------------------------------------------
// Saving

namespace {

// A mapped CPU copy of the top level of a texture's first element.
struct StagingCopy {
    ID3D11Texture2D*         Texture = nullptr;
    D3D11_TEXTURE2D_DESC     Desc = {};
    D3D11_MAPPED_SUBRESOURCE Mapped = {};
    // Held without a reference, so the context must outlive this object. Needed only for the
    // unmap.
    ID3D11DeviceContext*     Context = nullptr;

    ~StagingCopy()
    {
        if (Texture) {
            // The data pointer doubles as the mapped flag: when Map failed it is null, and the
            // texture is released without an unmap.
            if (Mapped.pData) {
                Context->Unmap(Texture, 0);
            }
            Texture->Release();
        }
    }
};

// Multisampled sources are resolved into a single-sample texture first.
HRESULT CaptureStagingCopy(ID3D11DeviceContext* context, ID3D11Resource* resource, StagingCopy* copy)
{
    if (!context || !resource) {
        return E_INVALIDARG;
    }
    ID3D11Texture2D* source = nullptr;
    // Fails for buffers and for 1D and 3D textures, which limits both save functions to 2D
    // textures.
    HRESULT result = resource->QueryInterface(IID_PPV_ARGS(&source));
    if (FAILED(result)) {
        return result;
    }
    ID3D11Device* device = nullptr;
    context->GetDevice(&device);
    D3D11_TEXTURE2D_DESC desc;
    source->GetDesc(&desc);

    ID3D11Texture2D* resolved = nullptr;
    // A multisampled texture cannot be copied into a single-sample one with a region copy; it
    // needs a resolve into a default-usage texture of the same format.
    if (desc.SampleDesc.Count > 1) {
        D3D11_TEXTURE2D_DESC single = desc;
        single.MipLevels = 1;
        single.ArraySize = 1;
        single.SampleDesc.Count = 1;
        single.SampleDesc.Quality = 0;
        single.BindFlags = 0;
        single.MiscFlags = 0;
        single.CPUAccessFlags = 0;
        single.Usage = D3D11_USAGE_DEFAULT;
        result = device->CreateTexture2D(&single, nullptr, &resolved);
        if (SUCCEEDED(result)) {
            context->ResolveSubresource(resolved, 0, source, 0, desc.Format);
        }
    }
    D3D11_TEXTURE2D_DESC staging = desc;
    staging.MipLevels = 1;
    staging.ArraySize = 1;
    staging.SampleDesc.Count = 1;
    staging.SampleDesc.Quality = 0;
    // A staging texture may have no bind flags, and the source's misc flags, such as the cube
    // flag, would not suit a single-element copy.
    staging.BindFlags = 0;
    staging.MiscFlags = 0;
    staging.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    staging.Usage = D3D11_USAGE_STAGING;
    if (SUCCEEDED(result)) {
        result = device->CreateTexture2D(&staging, nullptr, &copy->Texture);
    }
    if (SUCCEEDED(result)) {
        context->CopySubresourceRegion(copy->Texture, 0, 0, 0, 0, resolved ? resolved : source, 0, nullptr);
        copy->Context = context;
        copy->Desc = staging;
        // Waits until the GPU has finished the copy. The row pitch returned is the driver's choice
        // and may be larger than the packed one.
        result = context->Map(copy->Texture, 0, D3D11_MAP_READ, 0, &copy->Mapped);
        if (FAILED(result)) {
            copy->Mapped.pData = nullptr;
        }
    }
    ReleaseAndNull(resolved);
    ReleaseAndNull(device);
    ReleaseAndNull(source);
    return result;
}

bool WriteAll(HANDLE file, const void* data, size_t size)
{
    DWORD written = 0;
    // WriteFile can succeed after writing fewer bytes than asked, so the count is checked too.
    return WriteFile(file, data, (DWORD)size, &written, nullptr) && written == size;
}

// Describes the single captured level. Formats with an RGB row in the mask table get a plain
// header; the rest, including block-compressed, sRGB and single-channel formats, get the DX10
// header, which names the format directly.
void FillDdsHeaders(const StagingCopy& copy, size_t rowPitch, size_t levelSize, DdsHeader* header,
                    DdsHeaderDx10* dx10, bool* useDx10)
{
    memset(header, 0, sizeof(*header));
    memset(dx10, 0, sizeof(*dx10));
    header->Size = DDS_HEADER_SIZE;
    header->Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT;
    header->Height = copy.Desc.Height;
    header->Width = copy.Desc.Width;
    header->MipMapCount = 1;
    header->Caps = DDSCAPS_TEXTURE;
    header->PixelFormat.Size = DDS_PIXEL_FORMAT_SIZE;
    // Block formats state the size of the whole level, others the bytes per row; the same two
    // flags are tested by StatedPitchFits on loading.
    if (IsBlockCompressed(copy.Desc.Format)) {
        header->Flags |= DDSD_LINEARSIZE;
        header->PitchOrLinearSize = (uint32_t)levelSize;
    } else {
        header->Flags |= DDSD_PITCH;
        header->PitchOrLinearSize = (uint32_t)rowPitch;
    }
    *useDx10 = false;
    for (const MaskFormat& entry : MASK_FORMATS) {
        // Luminance, alpha and bump rows are passed over, so R8_UNORM, for example, is saved
        // through the DX10 header.
        if (entry.Format == copy.Desc.Format && entry.Flags == DDPF_RGB) {
            header->PixelFormat.Flags = DDPF_RGB | (entry.Masks[3] ? DDPF_ALPHAPIXELS : 0);
            header->PixelFormat.RGBBitCount = entry.Bits;
            header->PixelFormat.RBitMask = entry.Masks[0];
            header->PixelFormat.GBitMask = entry.Masks[1];
            header->PixelFormat.BBitMask = entry.Masks[2];
            header->PixelFormat.ABitMask = entry.Masks[3];
            return;
        }
    }
    *useDx10 = true;
    header->PixelFormat.Flags = DDPF_FOURCC;
    header->PixelFormat.FourCC = MakeFourCC('D', 'X', '1', '0');
    dx10->DxgiFormat = copy.Desc.Format;
    dx10->ResourceDimension = D3D11_RESOURCE_DIMENSION_TEXTURE2D;
    dx10->ArraySize = 1;
}

}  // namespace

// Writes only the top level of the first element, even if the texture has mips or is an array. The
// capture and format check come before the file is opened, so their failure leaves an existing
// file as it was.
HRESULT SaveTextureAsDds(ID3D11DeviceContext* context, ID3D11Resource* texture, const wchar_t* path)
{
    StagingCopy copy;
    HRESULT result = CaptureStagingCopy(context, texture, &copy);
    if (FAILED(result)) {
        return result;
    }
    size_t rowPitch, rows, levelSize;
    if (!GetSurfacePitch(copy.Desc.Format, copy.Desc.Width, copy.Desc.Height, &rowPitch, &rows, &levelSize)) {
        return KIT_UNSUPPORTED;
    }
    DdsHeader header;
    DdsHeaderDx10 dx10;
    bool useDx10 = false;
    FillDdsHeaders(copy, rowPitch, levelSize, &header, &dx10, &useDx10);

    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Evaluated before the staging copy's destructor runs, so its Direct3D calls cannot
        // disturb the error code.
        return HRESULT_FROM_WIN32(GetLastError());
    }
    // The order is fixed by the format: magic, plain header, optional DX10 header, then texels.
    bool ok = WriteAll(file, &DDS_MAGIC, 4) && WriteAll(file, &header, sizeof(header));
    if (ok && useDx10) {
        ok = WriteAll(file, &dx10, sizeof(dx10));
    }
    const uint8_t* row = static_cast<const uint8_t*>(copy.Mapped.pData);
    // Writes packed rows and steps by the mapped pitch, which drops any padding. For block formats
    // each pass covers a row of blocks, 4 texels high.
    for (size_t r = 0; ok && r < rows; r++) {
        ok = WriteAll(file, row, rowPitch);
        row += copy.Mapped.RowPitch;
    }
    CloseHandle(file);
    return ok ? S_OK : HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
}

HRESULT SaveTextureAsImage(ID3D11DeviceContext* context, ID3D11Resource* texture, REFGUID container,
                           const wchar_t* path)
{
    StagingCopy copy;
    HRESULT result = CaptureStagingCopy(context, texture, &copy);
    if (FAILED(result)) {
        return result;
    }
    // Names the byte order of the mapped texels as they are; sRGB variants share the layout of
    // their plain counterparts. Formats without an entry are refused rather than converted.
    WICPixelFormatGUID sourceFormat;
    switch (copy.Desc.Format) {
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
        sourceFormat = GUID_WICPixelFormat32bppRGBA;
        break;
    case DXGI_FORMAT_B8G8R8A8_UNORM:
    case DXGI_FORMAT_B8G8R8A8_UNORM_SRGB:
        sourceFormat = GUID_WICPixelFormat32bppBGRA;
        break;
    case DXGI_FORMAT_B8G8R8X8_UNORM:
    case DXGI_FORMAT_B8G8R8X8_UNORM_SRGB:
        sourceFormat = GUID_WICPixelFormat32bppBGR;
        break;
    default:
        return KIT_UNSUPPORTED;
    }
    // PNG keeps the alpha channel; a bitmap file holds colour only.
    WICPixelFormatGUID targetFormat = IsEqualGUID(container, GUID_ContainerFormatBmp) ? GUID_WICPixelFormat24bppBGR
                                                                                      : GUID_WICPixelFormat32bppBGRA;

    // Fails if the thread already uses another COM threading model. COM is usable in that case
    // too, so the result is not treated as an error and only decides whether to uninitialise at
    // the end.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* properties = nullptr;
    IWICBitmap* bitmap = nullptr;
    IWICFormatConverter* converter = nullptr;
    result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    if (SUCCEEDED(result)) result = factory->CreateStream(&stream);
    if (SUCCEEDED(result)) result = stream->InitializeFromFilename(path, GENERIC_WRITE);
    if (SUCCEEDED(result)) result = factory->CreateEncoder(container, nullptr, &encoder);
    if (SUCCEEDED(result)) result = encoder->Initialize(stream, WICBitmapEncoderNoCache);
    if (SUCCEEDED(result)) result = encoder->CreateNewFrame(&frame, &properties);
    if (SUCCEEDED(result)) result = frame->Initialize(properties);
    if (SUCCEEDED(result)) result = frame->SetSize(copy.Desc.Width, copy.Desc.Height);
    // The encoder may replace targetFormat with the nearest one it supports, so the comparison
    // that decides on a converter has to come after this call.
    if (SUCCEEDED(result)) result = frame->SetPixelFormat(&targetFormat);
    if (SUCCEEDED(result)) {
        // Passing the mapped row pitch as the stride lets WIC skip the driver's padding.
        result = factory->CreateBitmapFromMemory(copy.Desc.Width, copy.Desc.Height, sourceFormat,
                                                 copy.Mapped.RowPitch, copy.Mapped.RowPitch * copy.Desc.Height,
                                                 static_cast<BYTE*>(copy.Mapped.pData), &bitmap);
    }
    IWICBitmapSource* source = bitmap;
    // Without this step the encoder would be handed texels in a different layout from the one
    // agreed with it; RGBA textures pass through here to have red and blue swapped.
    if (SUCCEEDED(result) && !IsEqualGUID(sourceFormat, targetFormat)) {
        result = factory->CreateFormatConverter(&converter);
        if (SUCCEEDED(result)) {
            result = converter->Initialize(bitmap, targetFormat, WICBitmapDitherTypeNone, nullptr, 0.0,
                                           WICBitmapPaletteTypeCustom);
        }
        source = converter;
    }
    if (SUCCEEDED(result)) result = frame->WriteSource(source, nullptr);
    // The frame has to be committed before the encoder that contains it; the file is complete only
    // after both.
    if (SUCCEEDED(result)) result = frame->Commit();
    if (SUCCEEDED(result)) result = encoder->Commit();
    ReleaseAndNull(converter);
    ReleaseAndNull(bitmap);
    ReleaseAndNull(properties);
    ReleaseAndNull(frame);
    ReleaseAndNull(encoder);
    ReleaseAndNull(stream);
    ReleaseAndNull(factory);
    // Balances only a successful initialisation, and comes after the releases because COM objects
    // must not be used once COM is shut down.
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return result;
}
