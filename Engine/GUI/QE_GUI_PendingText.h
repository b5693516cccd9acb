#pragma once
// The text-entry calls that the edit boxes make, with the signatures of the GUI's text
// entries and fonts. Filled by the text entries and fonts module; until it lands there
// are no fonts and no text entries: a "Text:" sub-block is read past and reported, no
// entry is made (id -1), every text measures 0 pixels and nothing is drawn as text.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class QE_TokenReader;

const int TEXT_BUFFER_CAPACITY = 2048;

// What a "Text:" sub-block describes.
struct TextDescription {
    wChar    Text[TEXT_BUFFER_CAPACITY];
    qeFloat2 Offset;
    float    Width;
    int32_t  FontId;
    int32_t  LineSpacing;
    int32_t  Alignment;                        // taLeft 0, taCenter 1, taStretch 2, taRight 3, taLeftR 4
    qeFloat4 Color;
    int32_t  RowNumber;
    float    Size;
    int32_t  ShadowCount;
    wChar    KeyName[128];
};

const int32_t TEXT_ALIGN_CENTER = 1;

void    InitTextDescription(TextDescription* description);
// Reads the sub-block after the token that follows "Text:"; 1 when the text could not be made.
int32_t LoadTextVariable(TextDescription* description, QE_TokenReader& reader);
int32_t AddText(float x, float y, float width, float lineSpacing, const wChar* text, const wChar* keyName,
                const qeFloat4& color, int32_t alignment, int32_t fontId, int32_t lastVisibleRow, float size);
float   LenText(int32_t font, const wChar* text);
void    GetVisibleTextPart(int32_t font, const wChar* text, int32_t start, float maxWidth);
void    SetTextString(int32_t textId, const wChar* text);
void    SetTextPosition(int32_t textId, const qeFloat2& position);
int32_t GetTextCenterX(int32_t textId);
extern wChar VisibleTextBuffer[TEXT_BUFFER_CAPACITY];
