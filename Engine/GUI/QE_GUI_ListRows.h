#pragma once
// Rows and cells shared by the list box and the smooth-scroll list box. A row does not
// say how it looks: the list's cell layouts do, and a row's cells only override the
// texture, text, offset, scale and colour of the layout sprites they are drawn with.
// The list owns its rows, a row owns its cells and hot spots.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>
#include <functional>

const int LIST_CELL_TEXT_CAPACITY = 512;

// Seconds a held navigation direction waits before it steps again, for both kinds of list.
// The engine's key-repeat interval of the options fills it once the options screen sets it.
extern float GuiKeyRepeatInterval;

// One sprite of a cell layout: an index into the sprite table, and whether it is drawn as
// loaded (a static sprite) or takes the next cell of the row being drawn.
struct ListCellSpriteRef {
    int32_t SpriteIndex = -1;
    int32_t Static = 0;                        // 1 for "StaticSprite:", 0 for "Sprite:" and "Text:"
};

// How a row looks in one state (normal, rollover, select, ...). The normal layout's Size is
// also the hit rectangle of a row slot.
struct ListCellLayout {
    qeFloat2                      Size;
    CContainer<ListCellSpriteRef> Sprites;

    ListCellLayout() : Sprites(8, 8) {}
};

// A clickable rectangle inside a row, from the row slot's position + Offset to that point
// + Size; the smooth-scroll list box tests it on a click.
struct ListHotSpot {
    qeFloat2 Offset;
    qeFloat2 Size;
    bool     Hit;
};

struct ListCell {
    wChar    Text[LIST_CELL_TEXT_CAPACITY];
    int32_t  TextFlag;                         // -1 until a text is stored, then 0
    int32_t  Counter0;
    int32_t  Counter1;
    int32_t  TextureId;                        // -1: the layout sprite's own texture
    float    SourceRect[4];
    qeFloat2 Offset;                           // added to the sprite's (or text's) position
    float    Scale[2];                         // multiply the sprite's scale
    float    Color[4];                         // multiply the sprite's colour and alpha
};

struct ListRow {
    CContainer<ListCell>        Cells;         // owned
    int32_t                     UserValue;     // the game's value for the row; -1 marks special rows
    // From here on the state the smooth-scroll list box keeps per row.
    qeFloat2                    Position;      // top-left of the drawn row, relative to the panel
    float                       Visibility;    // 0..1: how much of the row shows
    bool                        Selectable;
    bool                        RolloverEnabled;
    bool                        Shown;
    bool                        Special;
    int32_t                     Counter;
    CGrowableArray<ListHotSpot> HotSpots;      // owned

    ListRow() : Cells(2, 2) {}
};

class CVertexBuffer;
class QE_TokenReader;

// Loading steps both kinds of list read the same way. The sprites they create take the
// list's relative position on top of their own "Trans:".

// A list's own "Text:" (the reader stands on the keyword): a text sprite with its entry,
// whose text goes into textBuffer. An existing sprite is reused. Returns the sprite index.
int32_t LoadListOwnText(QE_TokenReader& reader, int32_t sprite, const qeFloat2& position, wChar* textBuffer,
                        int capacity);

// The words "Sort:" takes inside a "ListCell:" block; any other word picks the normal layout.
struct ListLayoutWord {
    const wChar*    Word;
    ListCellLayout* Layout;
};

// One "ListCell:" block (the reader stands on the keyword). "Sort:" chooses the layout the
// following "Size:", "StaticSprite:", "Sprite:" and "Text:" fill; a cell text sprite keeps
// a 255-character stand-in text (textBuffer) that each row replaces. Any other keyword goes
// to otherKey, when given. False when the block is missing.
bool LoadListCellLayouts(QE_TokenReader& reader, ListCellLayout* normal, const ListLayoutWord* words, int wordCount,
                         const qeFloat2& position, wChar* textBuffer,
                         const std::function<void(QE_TokenReader&)>& otherKey = nullptr);

// One "List:" block (the reader stands on the keyword): "Sort:" 0 with "Member:" entries,
// or "Sort:" 1 with "Base:" and "Column:", a base table's column appended once, as soon as
// both are known. Each entry goes to addRow; sourceKind gets the "Sort:" value (-1 when
// none). False when the block is missing.
bool LoadListRows(QE_TokenReader& reader, int32_t* sourceKind, const std::function<void(const wChar*)>& addRow);


// Draws one picture sprite of a cell layout for one row: the cell (if any) replaces its
// texture (unless -1) and source rectangle and moves, tints and scales it; fade multiplies
// its alpha. The sprite gets its own look back afterwards, its own texture id included, so
// that the layout serves the next row and a row without a cell shows it as loaded.
void DrawCellPicture(CVertexBuffer* buffer, int32_t spriteIndex, const ListCell* cell, float fade);

// Both set the documented defaults on an existing record and return it (null stays null).
ListRow*  InitListRow(ListRow* row);
ListCell* InitListCell(ListCell* cell);
// Selectable, rollover and shown on, counter 0; the special flag and the cells are kept.
void      InitListRowState(ListRow* row);
// A new row with its defaults, and a new cell appended to a row (null row: null).
ListRow*  NewListRow();
ListCell* AddListCell(ListRow* row);
