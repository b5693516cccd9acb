#pragma once
// A window and the engine's render device for test programs that draw: made once per
// program by a GoogleTest environment, with the texture manager and the error shader
// when asked. Also small builders of DDS files and a read-back of render targets.
#include <d3d11.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Registers an environment that makes the device (and, when withTextures is set, runs
// InitTextureManager and LoadErrorShader after it) for the tests of the calling file.
void AddTestDeviceEnvironment(const wchar_t* title, bool withTextures, const char* file = __builtin_FILE());
bool HasTestDevice();

// Asks the test program to end, after its static objects' destructors and the heap check
// at exit, with its tests' result and without the system's own process teardown (for a
// device that outlived its tear-down; the entry of the test programs keeps the request).
void EndTestProgramBeforeSystemTeardown();

// An uncompressed DDS file with the plain header: RGBA texels given row by row.
struct DdsFileDesc {
    uint32_t Width = 1;
    uint32_t Height = 1;
    uint32_t Flags = 0x1 | 0x2 | 0x4 | 0x1000;   // caps, height, width, pixel format
    uint32_t Pitch = 0;
    uint32_t MipCount = 1;
    uint32_t Caps2 = 0;
    uint32_t FourCC = 0;                         // nonzero: a four-character-code format
    uint32_t Dx10Format = 0;                     // with FourCC "DX10": the DXGI format
    uint32_t Dx10Misc = 0;
    uint32_t Dx10ArraySize = 1;
};
std::string MakeDdsFile(const DdsFileDesc& desc, const std::vector<uint32_t>& texels);
std::string SolidDds(uint32_t side, uint32_t rgba);   // side x side of one colour (0xAABBGGRR)

// The top level of a two-dimensional texture, row after row, through a staging copy:
// texelSize bytes a texel (4 for 8-bit RGBA, 2 for R8G8, 4 for R32_FLOAT, ...).
std::vector<uint8_t> ReadTexelBytes(ID3D11Texture2D* texture, uint32_t texelSize, uint32_t* width, uint32_t* height);

template <typename Texel>
std::vector<Texel> ReadTexelsAs(ID3D11Texture2D* texture, uint32_t* width, uint32_t* height)
{
    const std::vector<uint8_t> bytes = ReadTexelBytes(texture, sizeof(Texel), width, height);
    std::vector<Texel> texels(bytes.size() / sizeof(Texel));
    if (!texels.empty()) {
        memcpy(texels.data(), bytes.data(), texels.size() * sizeof(Texel));
    }
    return texels;
}

// The top level of a two-dimensional texture as 0xAABBGGRR texels (8-bit RGBA formats).
inline std::vector<uint32_t> ReadTexels(ID3D11Texture2D* texture, uint32_t* width, uint32_t* height)
{
    return ReadTexelsAs<uint32_t>(texture, width, height);
}

// A square 8-bit RGBA render target, cleared to black and bound with its viewport while
// the object lives; Clear makes it black and binds it again for the next drawing, Read
// gives its texels back. Texture and View stay null when the device cannot make them.
class TestRenderTarget {
public:
    explicit TestRenderTarget(uint32_t side);
    ~TestRenderTarget();
    TestRenderTarget(const TestRenderTarget&) = delete;
    TestRenderTarget& operator=(const TestRenderTarget&) = delete;
    void Clear();
    std::vector<uint32_t> Read();

    ID3D11Texture2D*        Texture = nullptr;
    ID3D11RenderTargetView* View = nullptr;
    uint32_t                Side = 0;
};

// Decodes an image file through WIC into 0xAABBGGRR texels; empty when it cannot.
std::vector<uint32_t> ReadImageFile(const std::wstring& path, uint32_t* width, uint32_t* height);

// A full-target quad of four corners (clip-space position and texture coordinate) drawn
// with the given shader number; the caller has bound the target and the texture.
void DrawTexturedQuad(int32_t shaderNumber);

// Writes the small textured-quad shader (vertex type XYZUV) into the working folder and
// answers its path.
std::wstring WriteTexturedQuadShader();
