#pragma once
// Text layout: rows broken by width with the small mark-up of GUI texts, drawn as one
// quad per character into a panel's vertex buffer; and the drag-and-fling scroll state
// that labels and smooth lists keep for their content.
//
// Mark-up: "<\n>" ends a row; "<CRRGGBBAA>" draws what follows in that colour (alpha
// multiplied by the entry's); "<C>" returns to the entry's colour. A text drawn with
// alpha a draws its own colour with alpha a (the base colour's alpha is not applied twice).

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class GuiFont;
class CVertexBuffer;

int32_t CountTextRows(GuiFont* font, float width, wChar* text);
int32_t TextLineLenght(GuiFont* font, float width, wChar* text);
void    DrawTextRows(GuiFont* font, CVertexBuffer* buffer, float x, float y, float width, float lineSpacing, wChar* text,
                     const qeFloat4& color, int32_t alignment, int32_t firstRow, int32_t lastRow, float size,
                     int32_t shadowCount);
void    DrawEx(GuiFont* font, CVertexBuffer* buffer, float x, float y, const wChar* row, const qeFloat4& color,
               int32_t shadowCount);
void    DrawEx(GuiFont* font, CVertexBuffer* buffer, float x, float y, float width, const wChar* row, const qeFloat4& color,
               int32_t mode, int32_t shadowCount);   // mode 1 centres, 2 stretches
// Reports a colour mark-up that the end of the text cuts short; true when the text is whole.
bool    CheckTextMarkup(const wChar* text);

class KineticScroll {
public:
    float    PreviousOffset = 0.0f;
    qeFloat2 LastPointer = qeFloat2(0.0f, 0.0f);
    qeFloat2 Velocity = qeFloat2(0.0f, 0.0f);
    float    Fling = 0.0f;
    float    Samples[10] = {};
    int32_t  SampleCount = 0;
    bool     Dragging = false;
    float    Offset = 0.0f;
    float    ContentLength = 0.0f;
    float    ViewLength = 0.0f;
    float    DragArea[4] = {};                 // left, right, top, bottom
    bool     Vertical = true;

    void Press(const qeFloat2& pointer);
    void Drag(const qeFloat2& pointer);
    void Release();
    void Update();

private:
    bool Inside(const qeFloat2& p) const;
};

void ResetTextLayout(KineticScroll* scroll);
void ResetTextLayoutAndContent(KineticScroll* scroll);
