#pragma once
// The font generator panel: reads "MorvaData\Fonts\FontPredefinition.txt" (icon lists and
// font blocks), renders each font with the font atlas generator, adds the icons below the
// glyphs and writes the font file "<Folder>\<Name>.txt" and the texture "<Folder>\<Name>.dds"
// (R8G8B8A8, one level), which the GUI's font reader loads.
//
// Bad definitions are told with an "Error!" line and write nothing over an existing font: a
// block without Folder or Name, a Size below 10, a face name over 31 characters, an atlas that
// does not fit 2048 x 2048. An icon path over 255 characters, an icon list number that names
// no list, an icon that cannot be loaded, is wider than the texture or would end below it are
// left out with an "Error!" line; the rest of the font is written.

#include "QE_Types.h"

#include <cstdint>
#include <string>
#include <vector>

const int FONT_ICON_PATH_CAPACITY = 256;       // 255 characters and the terminator

struct FontIcon {
    std::wstring Path;
    int32_t      Code = 0;
};

struct FontIconList {
    std::vector<FontIcon> Icons;
};

// One "Font:" block with the values carried over from the block before it.
struct FontDefinition {
    std::wstring Folder, Name, Face;
    int32_t Size = 0, Weight = 400, Italic = 0, Underline = 0, StrikeOut = 0;
    int32_t SpaceSize = 0, SpaceSizeJap = 0, OffsetY = 0;
    int32_t Icons = -1;                        // icon list number, -1 none
    std::vector<int32_t> Languages;
    std::vector<int32_t> RangeStarts, RangeEnds;
    bool    FaceTooLong = false;               // the block named a face over 31 characters
};

struct FontLanguageName { const wChar* Name; const wChar* CheckBox; int32_t Code; };
struct FontRangeName { const wChar* Name; const wChar* CheckBox; int32_t First, Last; };
extern const FontLanguageName FontLanguageNames[11];
extern const FontRangeName    FontRangeNames[7];

// Reads the definition file: its icon lists in order and its font blocks. False (nothing
// read) when it cannot be opened.
bool ReadFontDefinitions(const wChar* path, std::vector<FontIconList>* iconLists, std::vector<FontDefinition>* fonts);

// Places the icons below the glyphs (bottom = the glyphs' lowest y + height): rows from
// bottom + 2, a new row when an icon passes the width W. Answers the texture height (H, or
// 2 H when the rows pass H); places[i] holds each icon's x and row top, or x = -1 for an icon
// left out (wider than W, or ending below the texture).
struct FontIconPlace { int32_t X, RowTop; };
int32_t LayoutFontIcons(const std::vector<std::pair<int32_t, int32_t>>& sizes, int32_t W, int32_t H, int32_t bottom,
                        int32_t offsetY, std::vector<FontIconPlace>* places);

// Makes one font's files; true when its .txt and .dds were written.
bool GenerateFont(const FontDefinition& font, const std::vector<FontIconList>& iconLists);
// BTN_GENERATE_ALL: every font of the definition file; the number of fonts written.
int32_t GenerateAllFonts(const wChar* path);

void ShowFontGeneratorPanel();
void UpdateFontGeneratorPanel();
