// The cube map bake programs' command lines and work, on the texture kit's CPU images.
#include "CubemapToolArgs.h"
#include "TextureKit.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace {

// Only one to five digits get through, so wcstoul never meets a sign or a blank and cannot
// overflow. "00512" gives 512; "0" and "99999" fail the range check, and a refusal leaves *value
// untouched.
bool ReadSize(const std::wstring& text, unsigned* value)
{
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), iswdigit)) {
        return false;
    }
    const unsigned long v = wcstoul(text.c_str(), nullptr, 10);
    if (v < 1 || v > 16384) {
        return false;
    }
    *value = (unsigned)v;
    return true;
}

bool IsPowerOfTwo(unsigned v)
{
    // Taking away 1 flips the lowest set bit and all below it, so the AND is zero only for a
    // single set bit: 16 & 15 is 0, 12 & 11 is 8. Zero would pass that test too and is ruled out
    // first.
    return v != 0 && (v & (v - 1)) == 0;
}

// Rounds up, so 600 gives 1024 and 512 stays 512. The doubling stops at 16384, which is also the
// answer for any larger v.
unsigned NextPowerOfTwo(unsigned v)
{
    unsigned p = 1;
    while (p < v && p < 16384) {
        p <<= 1;
    }
    return p;
}

void Say(const std::wstring& text)
{
    fwprintf(stderr, L"%ls\n", text.c_str());
}

} // namespace

bool ParseAssembleArgs(const std::vector<std::wstring>& args, AssembleRequest* r, std::wstring* why)
{
    *r = AssembleRequest();
    if (args.empty() || args[0] != L"cube") {
        *why = L"the first word must be cube";
        return false;
    }
    size_t i = 1;
    // Options must come before the faces: the first word without a leading dash ends the loop.
    // Each option uses two words, and a repeated one replaces the earlier value.
    while (i < args.size() && !args[i].empty() && args[i][0] == L'-') {
        const std::wstring& option = args[i];
        if (i + 1 >= args.size()) {
            *why = L"no value after " + option;
            return false;
        }
        const std::wstring& value = args[i + 1];
        if (option == L"-w" || option == L"-h") {
            if (!ReadSize(value, option == L"-w" ? &r->Width : &r->Height)) {
                *why = L"the size " + value + L" is no whole number from 1 to 16384";
                return false;
            }
        } else if (option == L"-o") {
            r->Output = value;
        } else {
            *why = L"unknown option " + option;
            return false;
        }
        i += 2;
    }
    // Everything left counts as a face, so an option written after the first face is taken for a
    // file name.
    r->Faces.assign(args.begin() + (std::ptrdiff_t)i, args.end());
    if (r->Faces.size() != 6) {
        *why = L"a cube takes six face files";
        return false;
    }
    // Zero can only mean that the size was not given, because ReadSize never stores it.
    if (r->Output.empty() || r->Width == 0 || r->Height == 0) {
        *why = L"-w, -h and -o are needed";
        return false;
    }
    if (r->Width != r->Height) {
        *why = L"a cube's faces are square";
        return false;
    }
    return true;
}

std::wstring ConvertRequest::OutputPath() const
{
    // The folder is cut off before the search for the point, so that a point in a folder name is
    // not taken for the extension. Input "art.v1\sky.hd.dds" with Suffix "_c" and Folder "out"
    // gives "out\sky.hd_c.dds". An empty Folder leaves a bare name, relative to the working
    // folder.
    std::wstring name = Input;
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
        name = name.substr(slash + 1);
    }
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) {
        name = name.substr(0, dot);
    }
    std::wstring folder = Folder;
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') {
        folder += L'\\';
    }
    return folder + name + Suffix + L".dds";
}

bool ParseConvertArgs(const std::vector<std::wstring>& args, ConvertRequest* r, std::wstring* why)
{
    *r = ConvertRequest();
    // These remember which required words were seen, so options and input may come in any order
    // and are checked together after the loop.
    bool overwrite = false, filter = false, format = false;
    for (size_t i = 0; i < args.size(); i++) {
        const std::wstring& word = args[i];
        // Moves i on to the value, and the loop's own i++ then steps past it. The next word is
        // taken whatever it looks like, even with a leading dash.
        auto value = [&](std::wstring* out) {
            if (i + 1 >= args.size()) {
                *why = L"no value after " + word;
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::wstring v;
        if (word == L"-pow2") {
            r->Pow2 = true;
        } else if (word == L"-y") {
            overwrite = true;
        } else if (word == L"-if") {
            if (!value(&v)) {
                return false;
            }
            if (v != L"LINEAR") {
                *why = L"the filter " + v + L" is not LINEAR";
                return false;
            }
            filter = true;
        } else if (word == L"-f") {
            if (!value(&v)) {
                return false;
            }
            if (v != L"BC1_UNORM") {
                *why = L"the format " + v + L" is not BC1_UNORM";
                return false;
            }
            format = true;
        } else if (word == L"-sx") {
            if (!value(&r->Suffix)) {
                return false;
            }
        } else if (word == L"-o") {
            if (!value(&r->Folder)) {
                return false;
            }
        } else if (!word.empty() && word[0] == L'-') {
            *why = L"unknown option " + word;
            return false;
        } else if (r->Input.empty()) {
            r->Input = word;
        } else {
            *why = L"a second input " + word;
            return false;
        }
    }
    // The suffix, the folder and -pow2 may be left out; the other words must be there although
    // their values are fixed.
    if (r->Input.empty() || !filter || !format || !overwrite) {
        *why = L"an input, -if LINEAR, -f BC1_UNORM and -y are needed";
        return false;
    }
    return true;
}

int RunAssemble(const std::vector<std::wstring>& args)
{
    AssembleRequest request;
    std::wstring why;
    if (!ParseAssembleArgs(args, &request, &why)) {
        Say(L"Error! texassemble: " + why);
        return 1;
    }
    // Faces are joined in command line order, which alone decides the cube side each one becomes.
    std::vector<uint8_t> data;
    for (const std::wstring& face : request.Faces) {
        RgbaImage image;
        const HRESULT result = DecodeImageFileToRgba(face.c_str(), &image);
        if (FAILED(result)) {
            Say(L"Error! texassemble: cannot read " + face);
            return 2;
        }
        // Source images may differ in size; after this each face adds the same number of bytes, as
        // a cube with one level per face needs.
        const RgbaImage sized = ResizeRgba(image, request.Width, request.Height);
        data.insert(data.end(), sized.Pixels.begin(), sized.Pixels.end());
    }
    if (FAILED(WriteCubeDds(request.Output.c_str(), DXGI_FORMAT_R8G8B8A8_UNORM, request.Width, 1, data))) {
        Say(L"Error! texassemble: cannot write " + request.Output);
        return 2;
    }
    return 0;
}

int RunConvert(const std::vector<std::wstring>& args)
{
    ConvertRequest request;
    std::wstring why;
    if (!ParseConvertArgs(args, &request, &why)) {
        Say(L"Error! texconv: " + why);
        return 1;
    }
    HANDLE file = CreateFileW(request.Input.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Say(L"Error! texconv: cannot open " + request.Input);
        return 2;
    }
    LARGE_INTEGER size = {};
    std::vector<uint8_t> bytes;
    // The limit of 1 GiB keeps the size within the DWORD that ReadFile takes. An empty file or a
    // short read counts as a failure.
    bool read = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 30);
    if (read) {
        bytes.resize((size_t)size.QuadPart);
        DWORD got = 0;
        read = ReadFile(file, bytes.data(), (DWORD)bytes.size(), &got, nullptr) && got == bytes.size();
    }
    CloseHandle(file);
    const DdsHeader* header = nullptr;
    const uint8_t*   pixels = nullptr;
    size_t           pixelSize = 0;
    DdsLayout        layout = {};
    // The read result is tested first, so a partly filled buffer is never parsed, and layout is
    // looked at only after a successful parse.
    if (!read || FAILED(ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &pixelSize, &layout)) ||
        !layout.IsCube || layout.Format != DXGI_FORMAT_R8G8B8A8_UNORM || layout.Width != layout.Height) {
        Say(L"Error! texconv: " + request.Input + L" is no square RGBA cube");
        return 2;
    }
    if (header->PixelFormat.FourCC == MakeFourCC('D', 'X', '1', '0')) {
        pixels += DDS_DX10_HEADER_SIZE;        // the reader's pixels start at the extended header
        pixelSize -= DDS_DX10_HEADER_SIZE;
    }
    unsigned side = layout.Width;
    if (request.Pow2 && !IsPowerOfTwo(side)) {
        side = NextPowerOfTwo(side);
    }
    // Counts the levels down to 1x1: a side of 1024 gives 11, and a side of 1 gives 1.
    uint32_t mips = 1;
    while ((side >> mips) > 0) {
        mips++;
    }
    // The bytes of one face with all its stored levels, which is the distance from one face to the
    // next in the source. A width of 4 with 3 levels gives 64 + 16 + 4 = 84.
    size_t faceBytes = 0;
    for (uint32_t m = 0; m < layout.MipCount; m++) {
        const uint32_t s = std::max(1u, layout.Width >> m);
        faceBytes += (size_t)s * s * 4;
    }
    // Must come before the loop below, which reads at offsets up to the sixth face without further
    // checks.
    if (pixelSize < faceBytes * 6) {
        Say(L"Error! texconv: " + request.Input + L" holds less than six faces");
        return 2;
    }
    std::vector<uint8_t> out;
    for (uint32_t face = 0; face < 6; face++) {
        // Only the largest stored level of a face is used; smaller ones in the input are skipped
        // and built anew from the possibly resized top.
        RgbaImage level;
        level.Width = level.Height = layout.Width;
        const uint8_t* top = pixels + face * faceBytes;
        level.Pixels.assign(top, top + (size_t)layout.Width * layout.Width * 4);
        if (side != layout.Width) {
            level = ResizeRgba(level, side, side);
        }
        // Each level is compressed before it is halved, so the full size comes first and blocks
        // never feed the next level. The output holds all levels of one face, largest first,
        // before the next face starts, as a DDS cube is laid out.
        for (uint32_t m = 0; m < mips; m++) {
            const std::vector<uint8_t> blocks = CompressBc1(level);
            out.insert(out.end(), blocks.begin(), blocks.end());
            level = HalveRgba(level);
        }
    }
    const std::wstring target = request.OutputPath();
    if (FAILED(WriteCubeDds(target.c_str(), DXGI_FORMAT_BC1_UNORM, side, mips, out))) {
        Say(L"Error! texconv: cannot write " + target);
        return 2;
    }
    return 0;
}
