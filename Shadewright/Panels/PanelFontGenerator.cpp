/*
 * Makes bitmap fonts from a text file of definitions: a Font: block becomes a .dds texture and a
 * .txt list of glyph rectangles in the block's folder. GenerateAllFonts reads the whole file first
 * and then runs GenerateFont block by block, so one failing font is logged and the next still gets
 * its turn. GenerateFont has the glyph records written to a scratch file, reads them back, puts
 * the icons under the lowest glyph through LayoutFontIcons, and writes the texture before the
 * text. The panel's buttons start that run or open the system font dialog.
 */
#include "PanelFontGenerator.h"
#include "ShadewrightFontAtlas.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"

#include "TextureKit.h"

#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

// Name is matched exactly, case and spelling included, against the word after Include:. Code is
// what the generator receives and is not the array index: Korean is the last of 11 entries but has
// code 12. An entry without a check box can be chosen only from a definition file.
const FontLanguageName FontLanguageNames[11] = {
    { L"English", L"CHB_LANG_ENGLISH", 0 },     { L"German", L"CHB_LANG_GERMAN", 1 },
    { L"Spanish", L"CHB_LANG_SPANISH", 2 },     { L"French", L"CHB_LANG_FRENCH", 3 },
    { L"Chinese", L"CHB_LANG_CHINESE", 4 },     { L"Japanese", L"CHB_LANG_JAPANESE", 5 },
    { L"Russian", L"CHB_LANG_RUSSIAN", 6 },     { L"Polish", nullptr, 7 },
    { L"Portugese", L"CHB_LANG_PORTUGESE", 8 }, { L"Turkish", L"CHB_LANG_TURKISH", 9 },
    { L"Korean", nullptr, 12 },
};

const FontRangeName FontRangeNames[7] = {
    { L"BasicLatin", L"CHB_FONT_BASIC_LATIN", 0x20, 0x7F },
    { L"Latin1", L"CHB_FONT_LATIN_1", 0xA0, 0xFF },
    { L"LatinExtended", L"CHB_FONT_LATIN_EXTENDED", 0x100, 0x17F },
    { L"Hiragana", L"CHB_FONT_HIRAGANA", 0x3040, 0x309F },
    { L"Katakana", L"CHB_FONT_KATAKANA", 0x30A0, 0x30FF },
    { L"JapanesePunctuation", L"CHB_FONT_JAPANESE_PUNCT", 0x3000, 0x303F },
    { L"Cyrillic", L"CHB_FONT_RUSSIAN_CYRILLIC", 0x400, 0x4FF },
};

namespace {

const wChar* const DEFINITION_PATH = L"MorvaData\\Fonts\\FontPredefinition.txt";

struct Token {
    wChar Text[FILEIO_TOKEN_CAPACITY];
    bool Is(const wChar* s) const { return wcscmp(Text, s) == 0; }
};

// The text is emptied before the read, so the word from the previous call cannot be taken for a
// new one when the file ends.
bool Next(QE_FileIO& file, Token* token)
{
    token->Text[0] = 0;
    return file.ioScanFile(L"%s", token->Text);
}

// A number that cannot be read counts as 0. For Size: that makes GenerateFont refuse the font,
// while for Icons: it means the first icon list.
int32_t NextInt(QE_FileIO& file)
{
    int32_t value = 0;
    return file.ScanInt(&value) ? value : 0;
}

// Starts after the word Icons: and reads up to the closing brace or the end of the file. An entry
// is the word Icon:, a path and a character code; other words are passed over.
void ReadIconList(QE_FileIO& file, FontIconList* list)
{
    Token token;
    while (Next(file, &token) && !token.Is(L"}")) {
        if (!token.Is(L"Icon:")) {
            continue;                          // the opening brace
        }
        Token path;
        if (!Next(file, &path)) {
            break;
        }
        // Read before the length test, so that a refused entry is consumed whole and the message
        // can name its code.
        const int32_t code = NextInt(file);
        if (wcslen(path.Text) >= (size_t)FONT_ICON_PATH_CAPACITY) {
            LogMessage(L"Error! Font icon path of %d characters (at most 255): the icon %d is left out",
                       (int)wcslen(path.Text), code);
            continue;
        }
        list->Icons.push_back(FontIcon{ path.Text, code });
    }
}

// The caller passes the same object for every block, and only the fields reset here start afresh.
// Folder, Name, Face, Size, Weight, Italic, Underline, StrikeOut and Icons carry over: after a
// block with Size: 320, a block without Size: is also 320. A new field needs a decision on which
// group it belongs to.
void ReadFontBlock(QE_FileIO& file, FontDefinition* font)
{
    font->SpaceSize = font->SpaceSizeJap = font->OffsetY = 0;
    font->Languages.clear();
    font->RangeStarts.clear();
    font->RangeEnds.clear();
    font->FaceTooLong = false;
    Token token;
    while (Next(file, &token) && !token.Is(L"}")) {
        if (token.Is(L"Folder:")) {
            Token value;
            if (Next(file, &value)) {
                font->Folder = value.Text;
            }
        } else if (token.Is(L"Name:")) {
            Token value;
            if (Next(file, &value)) {
                font->Name = value.Text;
            }
        } else if (token.Is(L"Include:")) {
            Token value;
            if (!Next(file, &value)) {
                break;
            }
            bool known = false;
            // Both tables are searched, since Include: takes languages and ranges alike. A range
            // adds one entry to RangeStarts and one to RangeEnds, which keeps the two lists paired
            // by index.
            for (const FontLanguageName& l : FontLanguageNames) {
                if (value.Is(l.Name)) {
                    font->Languages.push_back(l.Code);
                    known = true;
                }
            }
            for (const FontRangeName& r : FontRangeNames) {
                if (value.Is(r.Name)) {
                    font->RangeStarts.push_back(r.First);
                    font->RangeEnds.push_back(r.Last);
                    known = true;
                }
            }
            if (!known) {
                LogMessage(L"Error! Font wrong command<%s>", value.Text);
            }
        } else if (token.Is(L"Font:")) {
            // The rest of the line is taken instead of one word because face names may contain
            // spaces: <Courier New> gives the 11 characters between the brackets.
            wChar line[FILEIO_READLINE_CAPACITY];
            file.ReadLine(line, FILEIO_READLINE_CAPACITY);
            const wChar* open = wcschr(line, L'<');
            const wChar* close = open ? wcschr(open + 1, L'>') : nullptr;
            if (!open || !close) {
                LogMessage(L"Error! Font face <%s> is not written between < and >", line);
                continue;
            }
            const std::wstring face(open + 1, close);
            if (face.size() >= (size_t)FONT_FACE_CAPACITY) {
                LogMessage(L"Error! Font face <%s> has %d characters (at most 31)", face.c_str(), (int)face.size());
                // Face still holds the value carried over from an earlier block here. The flag
                // makes GenerateFont refuse the font instead of drawing it with that other face,
                // and it stays set for the block even if a later Font: line fits.
                font->FaceTooLong = true;
                continue;
            }
            font->Face = face;
        } else if (token.Is(L"Size:")) {
            font->Size = NextInt(file);
        } else if (token.Is(L"Weight:")) {
            font->Weight = NextInt(file);
        } else if (token.Is(L"Italic:")) {
            font->Italic = NextInt(file);
        } else if (token.Is(L"Underline:")) {
            font->Underline = NextInt(file);
        } else if (token.Is(L"StrikeOut:")) {
            font->StrikeOut = NextInt(file);
        } else if (token.Is(L"SpaceSize:")) {
            font->SpaceSize = NextInt(file);
        } else if (token.Is(L"SpaceSizeJap:")) {
            font->SpaceSizeJap = NextInt(file);
        } else if (token.Is(L"Icons:")) {
            font->Icons = NextInt(file);
        } else if (token.Is(L"OffsetY:")) {
            font->OffsetY = NextInt(file);
        }
    }
}

// A bitmap file's pixels as 0xAARRGGBB rows from the top (alpha 0 for images without it).
bool LoadIconImage(const std::wstring& path, int32_t* w, int32_t* h, std::vector<uint32_t>* pixels)
{
    // LR_CREATEDIBSECTION keeps the bitmap as a DIB section, which is what lets GetObjectW fill a
    // whole DIBSECTION and give direct access to the pixels.
    HBITMAP bitmap = (HBITMAP)LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                         LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!bitmap) {
        return false;
    }
    DIBSECTION dib = {};
    bool ok = GetObjectW(bitmap, sizeof(dib), &dib) == sizeof(dib) && dib.dsBm.bmWidth > 0 && dib.dsBm.bmHeight > 0;
    if (ok) {
        *w = dib.dsBm.bmWidth;
        *h = dib.dsBm.bmHeight;
        pixels->assign((size_t)*w * *h, 0);
        if (dib.dsBm.bmBitsPixel == 32 && dib.dsBm.bmBits) {
            const bool bottomUp = dib.dsBmih.biHeight > 0;
            for (int y = 0; y < *h; y++) {
                // With a positive biHeight the rows are taken from the bottom up: for a height of
                // 16, output row 0 comes from stored row 15. Rows are bmWidthBytes apart in the
                // bitmap but packed in the result.
                const uint8_t* row = (const uint8_t*)dib.dsBm.bmBits + (size_t)(bottomUp ? *h - 1 - y : y) * dib.dsBm.bmWidthBytes;
                memcpy(&(*pixels)[(size_t)y * *w], row, (size_t)*w * 4);
            }
        } else {
            BITMAPINFO info = {};
            info.bmiHeader.biSize = sizeof(info.bmiHeader);
            info.bmiHeader.biWidth = *w;
            // A negative height asks GetDIBits for rows from the top, so this branch needs no
            // flipping.
            info.bmiHeader.biHeight = -*h;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            HDC dc = GetDC(nullptr);
            ok = GetDIBits(dc, bitmap, 0, (UINT)*h, pixels->data(), &info, DIB_RGB_COLORS) == *h;
            ReleaseDC(nullptr, dc);
            for (uint32_t& p : *pixels) {
                // The fourth byte of a 32-bit BI_RGB pixel carries no defined alpha, so it is
                // cleared to a known 0.
                p &= 0xFFFFFF;
            }
        }
    }
    // The pixels were copied above, so the bitmap can go whether or not the read succeeded.
    DeleteObject(bitmap);
    return ok;
}

// Expects pixels with red in the lowest byte (0xAABBGGRR), as the R8G8B8A8 format lies in memory
// on a little-endian machine; GenerateFont swaps the icons' channels for this.
bool WriteTexture(const std::vector<uint32_t>& pixels, int32_t w, int32_t h, const std::wstring& path)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        LogMessage(L"Error! Font texture <%s>: no render device", path.c_str());
        return false;
    }
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = (UINT)w;
    desc.Height = (UINT)h;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    D3D11_SUBRESOURCE_DATA data = { pixels.data(), (UINT)w * 4, 0 };
    ID3D11Texture2D* texture = nullptr;
    HRESULT result = device->Device->CreateTexture2D(&desc, &data, &texture);
    if (SUCCEEDED(result)) {
        // The lock covers the save because that goes through the shared device context; creating
        // the texture uses only the device. It is released before the result is looked at, so a
        // failure cannot leave it held.
        RENDER_LOCK();
        result = SaveTextureAsDds(device->Context, texture, path.c_str());
        RENDER_UNLOCK();
        texture->Release();
    }
    if (FAILED(result)) {
        LogMessage(L"Error! Font texture <%s> could not be written", path.c_str());
        LogHResultText(result);
        return false;
    }
    return true;
}

}  // namespace

// At this level Icons: opens a list, whereas inside a Font: block it is the number of one. Lists
// are numbered from 0 in file order. Results are appended to the vectors, and false means only
// that the file could not be opened.
bool ReadFontDefinitions(const wChar* path, std::vector<FontIconList>* iconLists, std::vector<FontDefinition>* fonts)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        return false;
    }
    FontDefinition current;
    Token token;
    while (Next(file, &token)) {
        if (token.Is(L"Icons:")) {
            iconLists->emplace_back();
            ReadIconList(file, &iconLists->back());
        } else if (token.Is(L"Font:")) {
            ReadFontBlock(file, &current);
            // A copy is stored, because the next block goes on filling the same object.
            fonts->push_back(current);
        }
    }
    file.CloseFile();
    return true;
}

// Fills rows from left to right, starting two rows under the glyphs. With W and H 256, bottom 200,
// offsetY 0 and three icons of 100 x 30, the first two go to (0, 202) and (100, 202); the third
// would end at x 300, so it opens a row at 232. That row ends at 262, past 256, so the height
// returned is 512.
int32_t LayoutFontIcons(const std::vector<std::pair<int32_t, int32_t>>& sizes, int32_t W, int32_t H, int32_t bottom,
                        int32_t offsetY, std::vector<FontIconPlace>* places)
{
    // First pass: the rows' extent decides the texture's height.
    int32_t y0 = bottom + 2, x = 0, rowHeight = 0;
    for (const std::pair<int32_t, int32_t>& s : sizes) {
        // An icon too wide for any row moves neither x nor the row, here as in the second pass.
        // The two passes must break rows alike, or the height chosen here would not suit the
        // places given there.
        if (s.first > W) {
            continue;
        }
        if (x + s.first > W) {
            y0 += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // The offset counts towards the row because the image is drawn that much lower than the
        // row's top. A negative sum is ignored, since rowHeight starts at 0.
        rowHeight = std::max(rowHeight, s.second + offsetY);
        x += s.first;
    }
    // The height is doubled at most once; what still does not fit is dropped in the second pass.
    const int32_t height = y0 + rowHeight > H ? 2 * H : H;
    // Second pass: the places, leaving out what the texture cannot hold.
    places->assign(sizes.size(), FontIconPlace{ -1, 0 });
    y0 = bottom + 2;
    x = 0;
    rowHeight = 0;
    for (size_t i = 0; i < sizes.size(); i++) {
        const int32_t w = sizes[i].first, h = sizes[i].second;
        if (w > W) {
            LogMessage(L"Error! Font icon %d is %d wide, the texture %d: it is left out", (int)i, w, W);
            continue;
        }
        if (x + w > W) {
            y0 += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // The image covers rows y0 + offsetY up to y0 + offsetY + h. The first test is for a
        // negative offset that would start it above the texture.
        if (y0 + offsetY < 0 || y0 + offsetY + h > height) {
            LogMessage(L"Error! Font icon %d at row %d ends below the texture's %d rows: it is left out", (int)i, y0,
                       height);
        } else {
            (*places)[i] = FontIconPlace{ x, y0 };
        }
        // An icon dropped for its height still uses up its width and row height, as the first pass
        // counted it.
        rowHeight = std::max(rowHeight, h + offsetY);
        x += w;
    }
    return height;
}

bool GenerateFont(const FontDefinition& font, const std::vector<FontIconList>& iconLists)
{
    if (font.Folder.empty() || font.Name.empty()) {
        LogMessage(L"Error! Font block without Folder: or Name: is not generated");
        return false;
    }
    if (font.FaceTooLong || font.Face.empty()) {
        LogMessage(L"Error! Font <%s>: no face name of at most 31 characters, nothing is written", font.Name.c_str());
        return false;
    }
    // Size is in tenths of the height handed to the generator: 320 gives 32 and 125 gives 12.
    // Anything from -9 to 9 divides to 0 and is refused before a file is created.
    if (font.Size / 10 == 0) {
        LogMessage(L"Error! Font <%s>: Size %d gives no glyph height, nothing is written", font.Name.c_str(), font.Size);
        return false;
    }
    const std::wstring scratch = font.Folder + L"\\" + font.Name + L"__.txt";
    const std::wstring output = font.Folder + L"\\" + font.Name + L".txt";
    const std::wstring texturePath = font.Folder + L"\\" + font.Name + L".dds";
    FILE* scratchFile = _wfopen(scratch.c_str(), L"w");
    if (!scratchFile) {
        LogMessage(L"Error! Font <%s>: <%s> could not be created", font.Name.c_str(), scratch.c_str());
        return false;
    }
    LocKitFontGenerator generator;
    generator.ModeFlag = 1;
    for (int32_t language : font.Languages) {
        generator.AddLanguage(language);
    }
    for (size_t i = 0; i < font.RangeStarts.size() && i < font.RangeEnds.size(); i++) {
        generator.AddRange(font.RangeStarts[i], font.RangeEnds[i]);
    }
    FontAtlasImage atlas;
    const int32_t built = BuildFontAtlas(&generator, &atlas, font.Face.c_str(), font.Size / 10, font.Weight,
                                         font.Italic != 0, font.Underline != 0, font.StrikeOut != 0, scratchFile);
    // Closed before it is read again below, so that buffered records reach the disk; it also has
    // to be closed for DeleteFileW to remove it on failure.
    fclose(scratchFile);
    if (built != 0) {
        DeleteFileW(scratch.c_str());
        LogMessage(L"Error! Font <%s> of <%s>: the glyphs could not be made, nothing is written", font.Name.c_str(),
                   font.Face.c_str());
        return false;
    }
    const int32_t W = atlas.Width, H = atlas.Height;

    // The glyph records of the scratch file, with the space widths of the block.
    QE_FileIO in;
    std::wstring lines;
    int32_t bottom = 0;
    if (in.OpenFile(scratch.c_str(), L"r") == 0) {
        Token token;
        while (Next(in, &token)) {
            if (!token.Is(L"Font:")) {
                continue;
            }
            Next(in, &token);                  // "{"
            while (Next(in, &token) && !token.Is(L"}")) {
                float v[4] = { 0, 0, 0, 0 };
                // The four numbers after a character code are x, y, width and height; width may be
                // replaced below, the others are only cut to whole numbers.
                if (!in.ScanFloat4(v)) {
                    break;
                }
                const int32_t code = (int32_t)wcstol(token.Text, nullptr, 10);
                const int32_t x = (int32_t)v[0], y = (int32_t)v[1], h = (int32_t)v[3];
                int32_t width = (int32_t)v[2];
                // The two spaces differ: character 32 takes SpaceSize even when that is 0, the
                // value a block without SpaceSize: gets, while 0x3000 keeps its measured width
                // when SpaceSizeJap is 0.
                if (code == 32) {
                    width = font.SpaceSize;
                } else if (code == 0x3000 && font.SpaceSizeJap != 0) {
                    width = font.SpaceSizeJap;
                }
                // Four numbers of up to 11 characters, four tabs and a line end make 49, so 64
                // beyond the token's capacity is enough.
                wChar line[FILEIO_TOKEN_CAPACITY + 64];
                _snwprintf(line, FILEIO_TOKEN_CAPACITY + 64, L"%s\t%d\t%d\t%d\t%d\n", token.Text, x, y, width, h);
                // _snwprintf writes no terminator when the text fills the buffer, so the last
                // place is set by hand.
                line[FILEIO_TOKEN_CAPACITY + 63] = 0;
                lines += line;
                // Ends up as the first row under the lowest glyph, which is where the icon layout
                // starts from.
                bottom = std::max(bottom, y + h);
            }
        }
        in.CloseFile();
    }
    DeleteFileW(scratch.c_str());

    // The icons of the block's list.
    std::vector<FontIcon> icons;
    // A negative number places no icons and logs nothing; a number past the last list is logged
    // and the font is made without icons.
    if (font.Icons >= 0) {
        if ((size_t)font.Icons < iconLists.size()) {
            icons = iconLists[(size_t)font.Icons].Icons;
        } else {
            LogMessage(L"Error! Font <%s>: Icons: %d names no icon list (%d lists), no icon is placed",
                       font.Name.c_str(), font.Icons, (int)iconLists.size());
        }
    }
    std::vector<std::pair<int32_t, int32_t>> sizes;
    std::vector<std::vector<uint32_t>> images;
    for (const FontIcon& icon : icons) {
        int32_t w = 0, h = 0;
        // Added before the load is tried, so that icons, sizes, images and places keep the same
        // index even when an image is missing.
        images.emplace_back();
        if (!LoadIconImage(icon.Path, &w, &h, &images.back())) {
            LogMessage(L"Error! Font icon <%s> could not be loaded: it is left out", icon.Path.c_str());
            w = W + 1;                         // left out by the layout, without a row of its own
            h = 0;
        }
        sizes.push_back({ w, h });
    }
    std::vector<FontIconPlace> places;
    const int32_t textureHeight = LayoutFontIcons(sizes, W, H, bottom, font.OffsetY, &places);
    LogMessage(L"Folder<%s> Name<%s> Font<%s> Size<%d> Weight<%d>", font.Folder.c_str(), font.Name.c_str(),
               font.Face.c_str(), font.Size, font.Weight);
    LogMessage(L"TextureSize<%d><%d>", W, textureHeight);

    std::vector<uint32_t> pixels((size_t)W * textureHeight, 0);
    for (size_t i = 0; i < (size_t)W * H; i++) {
        // Only the alpha of the atlas is used. The colour is white throughout, also where alpha is
        // 0, so that filtering at a glyph's edge does not mix in another colour: 0x80123456
        // becomes 0x80FFFFFF.
        pixels[i] = (atlas.Pixels[i] & 0xFF000000u) | 0xFFFFFF;
    }
    // Runs only when the icons doubled the height; the added rows are white and fully transparent.
    for (size_t i = (size_t)W * H; i < pixels.size(); i++) {
        pixels[i] = 0xFFFFFF;
    }
    for (size_t i = 0; i < icons.size(); i++) {
        if (places[i].X < 0) {
            continue;
        }
        const int32_t w = sizes[i].first, h = sizes[i].second;
        wChar line[128];
        // The record spans the offset as well as the image. With RowTop 202, OffsetY 4 and h 16 it
        // says y 202 and height 20, while the pixels fill rows 206 to 221.
        _snwprintf(line, 128, L"%d\t%d\t%d\t%d\t%d\n", icons[i].Code, places[i].X, places[i].RowTop, w, h + font.OffsetY);
        line[127] = 0;
        lines += line;
        for (int32_t y = 0; y < h; y++) {
            const int32_t ty = places[i].RowTop + font.OffsetY + y;
            for (int32_t x = 0; x < w; x++) {
                const uint32_t p = images[i][(size_t)y * w + x];
                // Swaps red and blue and keeps alpha and green: 0xFF102030 becomes 0xFF302010. The
                // icon's pixels replace what was there, they are not blended.
                pixels[(size_t)ty * W + places[i].X + x] =
                    (p & 0xFF00FF00u) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16);
            }
        }
    }
    // The texture goes first, so a failure here leaves the text file untouched.
    if (!WriteTexture(pixels, W, textureHeight, texturePath)) {
        return false;
    }
    FILE* out = _wfopen(output.c_str(), L"w");
    if (!out) {
        LogMessage(L"Error! Font file <%s> could not be created", output.c_str());
        return false;
    }
    fputs("Font:\n{\n", out);
    for (wChar c : lines) {
        // The file is written as single bytes, so a character outside ASCII becomes a question
        // mark.
        fputc((char)(c < 0x80 ? c : '?'), out);
    }
    fputs("}\n", out);
    // The error flag has to be read while the file is open. fclose stands first in the next test
    // so that it runs even after a failed write, and its own result catches an error in flushing
    // the last bytes.
    const bool written = !ferror(out);
    if (fclose(out) != 0 || !written) {
        LogMessage(L"Error! Font file <%s> could not be written", output.c_str());
        return false;
    }
    return true;
}

// Returns how many fonts were written in full; 0 can mean an unreadable file, no blocks or that
// every font failed.
int32_t GenerateAllFonts(const wChar* path)
{
    std::vector<FontIconList> iconLists;
    std::vector<FontDefinition> fonts;
    if (!ReadFontDefinitions(path, &iconLists, &fonts)) {
        LogMessage(L"Error! Font generator: <%s> could not be read, no font is made", path);
        return 0;
    }
    int32_t written = 0;
    for (const FontDefinition& font : fonts) {
        written += GenerateFont(font, iconLists) ? 1 : 0;
    }
    return written;
}

void ShowFontGeneratorPanel()
{
    CGuiPanel* panel = EditorPanel(EP_FONT_GENERATOR);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_FONT_GENERATOR);
        return;
    }
    ShowPanelFade(EP_FONT_GENERATOR, 0.0f, 0.0f);
    if (CComboBox* fonts = panel->GetComboBox(L"COM_GAME_FONTS")) {
        fonts->Clear();
        // Rows are added in font order, so the selected row is also the index that
        // UpdateFontGeneratorPanel hands to GetFont.
        for (int32_t i = 0; i < GetFontCount(); i++) {
            wChar name[32];
            // wcsncpy adds no terminator to a name of 31 characters or more, hence the explicit
            // one; longer names are shown cut to 31.
            wcsncpy(name, GetFont(i)->Name, 31);
            name[31] = 0;
            fonts->AddRow(name);
        }
        if (GetFontCount() > 0) {
            fonts->SetSelectedIndex(0);
        }
    }
    PlaceEditorPanel(panel, 400.0f, 280.0f);
}

void UpdateFontGeneratorPanel()
{
    CGuiPanel* panel = EditorPanel(EP_FONT_GENERATOR);   // null unless the table holds more than 21 panels
    if (!panel || !panel->Visible) {
        return;
    }
    if (CButton* all = panel->GetButton(L"BTN_GENERATE_ALL"); all && all->Clicked) {
        // Called directly from the panel's update, so the frame waits until the whole definition
        // file has been worked through.
        GenerateAllFonts(DEFINITION_PATH);
    }
    if (CButton* one = panel->GetButton(L"BTN_GENERATE"); one && one->Clicked) {
        // The choices are told; the font itself is picked in the system dialog, whose
        // parameters go to the log for a definition block.
        std::wstring chosen;
        for (const FontLanguageName& l : FontLanguageNames) {
            // Languages without a check box are passed over, and a box the panel does not have
            // counts as unchecked.
            CCheckBox* box = l.CheckBox ? panel->GetCheckBox(l.CheckBox) : nullptr;
            if (box && box->Checked) {
                chosen += std::wstring(L" ") + l.Name;
            }
        }
        for (const FontRangeName& r : FontRangeNames) {
            CCheckBox* box = panel->GetCheckBox(r.CheckBox);
            if (box && box->Checked) {
                chosen += std::wstring(L" ") + r.Name;
                if (r.First == 0x400) {
                    LogMessage(L"Cirilica");
                }
            }
        }
        CComboBox* fonts = panel->GetComboBox(L"COM_GAME_FONTS");
        const int32_t game = fonts ? fonts->ListBox.SelectedIndex : -1;
        LogMessage(L"Font generator: game font %d <%s>, includes:%s", game,
                   GetFont(game) ? GetFont(game)->Name : L"", chosen.c_str());
        LogMessage(L"Fontovi");
        // The checked names went to the log above and are not passed on here. Without an engine
        // the dialog is opened with no owner window.
        ChooseLocKitFont(QEngine ? QEngine->WindowHandle : nullptr);
    }
}
