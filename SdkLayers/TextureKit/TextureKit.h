#pragma once
// The texture kit: reads DDS files (the plain and the DX10 header, uncompressed and
// block-compressed formats, mip levels, arrays, cubes and volumes) into Direct3D 11
// textures, decodes other image formats through Windows Imaging Component, and saves
// the top level of a texture as a DDS, PNG or BMP file through a staging copy.
//
// Every size stated by a file is checked against the bytes the file really holds
// before anything is handed to Direct3D: a file that claims more than it has is
// refused with HRESULT_FROM_WIN32(ERROR_HANDLE_EOF).

#include <d3d11.h>
#include <wincodec.h>
#include <cstddef>
#include <cstdint>

const uint32_t DDS_MAGIC              = 0x20534444;   // "DDS "
const uint32_t DDS_HEADER_SIZE        = 124;
const uint32_t DDS_PIXEL_FORMAT_SIZE  = 32;
const uint32_t DDS_DX10_HEADER_SIZE   = 20;
const uint32_t DDS_PLAIN_DATA_OFFSET  = 4 + DDS_HEADER_SIZE;                          // 128
const uint32_t DDS_DX10_DATA_OFFSET   = DDS_PLAIN_DATA_OFFSET + DDS_DX10_HEADER_SIZE;  // 148

// Pixel-format flags.
const uint32_t DDPF_ALPHAPIXELS = 0x1;
const uint32_t DDPF_ALPHA       = 0x2;
const uint32_t DDPF_FOURCC      = 0x4;
const uint32_t DDPF_RGB         = 0x40;
const uint32_t DDPF_LUMINANCE   = 0x20000;
const uint32_t DDPF_BUMPDUDV    = 0x80000;

// Header flags and capabilities.
const uint32_t DDSD_CAPS        = 0x1;
const uint32_t DDSD_HEIGHT      = 0x2;
const uint32_t DDSD_WIDTH       = 0x4;
const uint32_t DDSD_PITCH       = 0x8;
const uint32_t DDSD_PIXELFORMAT = 0x1000;
const uint32_t DDSD_MIPMAPCOUNT = 0x20000;
const uint32_t DDSD_LINEARSIZE  = 0x80000;
const uint32_t DDSD_DEPTH       = 0x800000;
const uint32_t DDSCAPS_TEXTURE  = 0x1000;
const uint32_t DDSCAPS_COMPLEX  = 0x8;
const uint32_t DDSCAPS_MIPMAP   = 0x400000;
const uint32_t DDSCAPS2_CUBEMAP = 0x200;
const uint32_t DDSCAPS2_CUBEMAP_ALLFACES = 0xFC00;    // the six face bits
const uint32_t DDSCAPS2_VOLUME  = 0x200000;

const uint32_t DDS_RESOURCE_MISC_TEXTURECUBE = 0x4;   // in the DX10 header's misc flags

constexpr uint32_t MakeFourCC(char a, char b, char c, char d)
{
    return (uint32_t)(uint8_t)a | ((uint32_t)(uint8_t)b << 8) | ((uint32_t)(uint8_t)c << 16) |
           ((uint32_t)(uint8_t)d << 24);
}

#pragma pack(push, 1)
struct DdsPixelFormat {
    uint32_t Size;                             // 32
    uint32_t Flags;                            // DDPF_ bits
    uint32_t FourCC;
    uint32_t RGBBitCount;
    uint32_t RBitMask;
    uint32_t GBitMask;
    uint32_t BBitMask;
    uint32_t ABitMask;
};

struct DdsHeader {
    uint32_t       Size;                       // 124
    uint32_t       Flags;                      // DDSD_ bits
    uint32_t       Height;
    uint32_t       Width;
    uint32_t       PitchOrLinearSize;
    uint32_t       Depth;                      // volumes only
    uint32_t       MipMapCount;
    uint32_t       Reserved1[11];
    DdsPixelFormat PixelFormat;
    uint32_t       Caps;
    uint32_t       Caps2;
    uint32_t       Caps3;
    uint32_t       Caps4;
    uint32_t       Reserved2;
};

struct DdsHeaderDx10 {
    uint32_t DxgiFormat;
    uint32_t ResourceDimension;                // 2 one-, 3 two-, 4 three-dimensional
    uint32_t MiscFlag;                         // DDS_RESOURCE_MISC_TEXTURECUBE
    uint32_t ArraySize;
    uint32_t MiscFlags2;
};
#pragma pack(pop)

static_assert(sizeof(DdsHeader) == 124, "DDS header layout");
static_assert(sizeof(DdsHeaderDx10) == 20, "DX10 header layout");

// What a DDS header describes, after every check.
struct DdsLayout {
    DXGI_FORMAT Format;
    uint32_t    Dimension;                     // 2, 3 or 4 as in the DX10 header
    uint32_t    Width;
    uint32_t    Height;
    uint32_t    Depth;                         // 1 unless a volume
    uint32_t    MipCount;
    uint32_t    ArraySize;                     // array elements; a cube counts 6 per element
    bool        IsCube;
    size_t      DataSize;                      // bytes that all levels of all elements take
};

// Bytes of one row (of blocks for compressed formats), the number of rows and of the
// whole level, for one mip level of the given size; false for formats the kit cannot
// lay out (video and packed formats).
bool GetSurfacePitch(DXGI_FORMAT format, uint32_t width, uint32_t height, size_t* rowPitch, size_t* rowCount,
                     size_t* levelSize);
uint32_t GetFormatBitsPerPixel(DXGI_FORMAT format);   // 0 for unknown and video formats
bool     IsBlockCompressed(DXGI_FORMAT format);

// Checks a whole DDS file held in memory: magic, header sizes, the DX10 header when
// present, a format the kit knows, sane dimensions, a complete cube, and that every
// level of every element lies within the data. On success the header, the pixel data
// and its size point into the block.
HRESULT ParseDdsData(const uint8_t* data, size_t size, const DdsHeader** header, const uint8_t** pixels,
                     size_t* pixelSize, DdsLayout* layout);

// The same checks on a header and the pixel data that follows it.
HRESULT DescribeDdsHeader(const DdsHeader* header, const uint8_t* pixels, size_t pixelSize, DdsLayout* layout);

// True when the texels of a checked header (the pixels and size ParseDdsData gives) all
// have full alpha: 32-bit RGBA or BGRA with every alpha byte 255, or BGRX (no alpha);
// false for every other format.
bool AreDdsPixelsOpaque(const DdsHeader* header, const DdsLayout& layout, const uint8_t* pixels, size_t pixelSize);

// Creates the texture a checked header describes, with shader-resource binding and the
// default view when view is not null.
HRESULT CreateTextureFromDds(ID3D11Device* device, const DdsHeader* header, const uint8_t* pixels,
                             size_t pixelSize, ID3D11Resource** texture, ID3D11ShaderResourceView** view);

// Decodes one WIC frame into an R8G8B8A8_UNORM texture of one level.
HRESULT CreateTextureFromWicFrame(ID3D11Device* device, IWICImagingFactory* factory, IWICBitmapSource* frame,
                                  ID3D11Resource** texture);

// Decodes an image of any format WIC knows from the file's bytes in memory (the caller
// has initialised COM and has read the file).
HRESULT CreateTextureFromImageMemory(ID3D11Device* device, const uint8_t* data, size_t size,
                                     ID3D11Resource** texture);

// Saves the top level of the first element of a two-dimensional texture. PNG and BMP
// take the 8-bit RGBA and BGRA formats; DDS takes every format the kit can lay out.
HRESULT SaveTextureAsDds(ID3D11DeviceContext* context, ID3D11Resource* texture, const wchar_t* path);
HRESULT SaveTextureAsImage(ID3D11DeviceContext* context, ID3D11Resource* texture, REFGUID container,
                           const wchar_t* path);

// ---------------------------------------------------------------------------------
// Images on the CPU: decoded 8-bit RGBA pixels, box-filtered mip levels, BC1 blocks and
// cube DDS files written from them (what the editor's cube map bake runs through).

#include <vector>

struct RgbaImage {
    uint32_t             Width = 0;
    uint32_t             Height = 0;
    std::vector<uint8_t> Pixels;               // 4 bytes a pixel, rows top down
};

// Decodes an image file of any format WIC knows (the caller has initialised COM).
HRESULT DecodeImageFileToRgba(const wchar_t* path, RgbaImage* image);
// Writes the image as a PNG file through WIC (the caller has initialised COM).
HRESULT WriteRgbaAsPng(const wchar_t* path, const RgbaImage& image);
// The image resampled to width x height: each target pixel the mean of the source pixels
// its area covers (bilinear when it grows).
RgbaImage ResizeRgba(const RgbaImage& image, uint32_t width, uint32_t height);
// The next mip level: half the size (at least 1), each pixel the mean of its 2 x 2 source.
RgbaImage HalveRgba(const RgbaImage& image);
// One 4 x 4 block (64 bytes of RGBA) as an 8-byte BC1 block: the two end colours of the
// block's widest channel range, four-colour mode.
void CompressBc1Block(const uint8_t* rgba, uint8_t* block);
// The whole level as BC1 blocks (edges padded with their last pixels).
std::vector<uint8_t> CompressBc1(const RgbaImage& image);
// A cube DDS with the DX10 header: six faces, each with mipCount levels in the order face
// 0 levels 0.., face 1 levels 0..; data holds exactly that. Fails for a data size that
// does not match the format and the size.
HRESULT WriteCubeDds(const wchar_t* path, DXGI_FORMAT format, uint32_t size, uint32_t mipCount,
                     const std::vector<uint8_t>& data);
