#pragma once
// The tooltip window: a vertical stack of text lines (labels) and image lines (sprite
// holders) inside one panel. The lines come from a pool of hidden controls that is
// cloned when a tooltip needs more lines than any before it; lines are only hidden,
// never deleted, so a steady tooltip allocates nothing. The box may grow in width and
// height to fit its lines. The tooltip composer keeps one box; the text overlay one per
// overlay panel.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CLabel;
class CSpriteHolder;

const int HINT_TEXTURE_CAPACITY = 256;
const int HINT_POOL_TEXT_LINES = 14;           // labels made when the box is built

// Layouts of HintLineStyle::Layout; any other value lays lines out right-aligned.
const int32_t HINT_LAYOUT_LEFT = 0;
const int32_t HINT_LAYOUT_CENTRE = 2;
const int32_t HINT_LAYOUT_TWO_COLUMNS = 3;     // pairs of lines on one row: left, then right

// The style of the lines added next.
struct HintLineStyle {
    int32_t  Layout;
    int32_t  FontId;
    int32_t  ScissorMode;                      // above 0 a text line is clipped and takes FixedLineHeight
    float    FixedLineHeight;
    float    LineSpacing;                      // with ScissorMode 0 a text line is rows x LineSpacing high
    float    Alpha;
    float    OffsetY;
    float    OffsetX;
    qeFloat4 Padding;                          // top, right, bottom, left, around every line
    qeFloat4 Color;
    qeFloat2 ImageSize;
    wChar    ImageTexture[HINT_TEXTURE_CAPACITY];
    uint8_t  AlternateColors;                  // odd text lines white, even ones Color

    HintLineStyle();                           // the defaults of a new style
};

class CHintBox {
public:
    CGuiPanel*          Panel;                 // not owned
    qeFloat2            Size;
    qeFloat2            Position;              // top-left corner, relative to the panel
    qeFloat4            Margins;               // top, right, bottom, left
    bool                GrowWidth;
    bool                GrowHeight;
    CContainer<int32_t> ImageLines;            // indexes in the panel's SpriteHolder list
    CContainer<int32_t> TextLines;             // indexes in the panel's Label list
    int32_t             ClipRect;              // index in the panel's ClipRect list, -1 when released
    int32_t             ClosingClipRect;
    HintLineStyle       Style;
    int32_t             TextLinesUsed;         // lines shown since the last Clear
    int32_t             ImageLinesUsed;
    float               Cursor;                // y inside the box where the next line goes
    uint8_t             Column;                // two columns: 1 when the next line opens a row

    CHintBox(CGuiPanel* panel, const qeFloat2& position, const qeFloat2& size, const qeFloat4& margins);
    ~CHintBox();
    CHintBox(const CHintBox&) = delete;
    CHintBox& operator=(const CHintBox&) = delete;

    void     Build();
    void     Release();
    void     Clear();
    void     SetStyle(const HintLineStyle& style);
    void     SetMargins(const qeFloat4& margins) { Margins = margins; }
    void     SetSize(const qeFloat2& size) { Size = size; }
    qeFloat2 GetSize() const { return Size; }
    void     SetAutoGrow(bool growWidth, bool growHeight);
    float    GetCursor() const { return Cursor; }
    float    GetLastTextLineY() const;
    void     AdvanceCursor(float dy);
    void     UpdateClip();
    void     AddTextLine(const wChar* text);
    void     AddImageLine(const qeFloat4& sourceRectangle);   // left, right, top, bottom

    float    LeftInset() const { return Style.Padding.w + Margins.w; }
    float    RightInset() const { return Style.Padding.y + Margins.y; }
    float    ContentWidth() const { return Size.x - LeftInset() - RightInset(); }

private:
    CLabel*        TakeTextLine();
    CSpriteHolder* TakeImageLine();
    void           KeepClosingClipLast();
    void           LayoutTextLine(CLabel* label, const wChar* text);
    void           LayoutImageLine(CSpriteHolder* holder, const qeFloat2& rectangleSize);
    void           HideLines();
};
