#pragma once
// Mouse cursors drawn by the GUI. The cursor table ("<data>\Cursors\CursorsTable.ctb")
// lists the cursors: each a hot-spot offset and its sprites. The game selects a cursor
// by id every frame; the renderer fills the cursor panel's vertex buffer with it after
// the panels and the text overlay.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CVertexBuffer;

struct CursorEntry {
    qeFloat2            Offset;                // hot spot: placed position + offset lies under the mouse
    CContainer<int32_t> Sprites;               // sprite table indices, file order

    CursorEntry() : Offset(0.0f, 0.0f), Sprites(8, 4) {}
};

extern CContainer<CursorEntry> CursorTable;    // the cursor id is the index
extern int32_t                 SelectedCursor;
extern qeFloat2                CursorPosition; // mouse in GUI units at the last placement

// Reads the table from path (the game's data tree when null) and selects cursor 0.
// Cursors of a table read before are kept; false when the file could not be opened.
bool    LoadCursorTable(const wChar* path = nullptr);
void    SelectCursor(int32_t id, float unusedA = 0.0f, float unusedB = 0.0f);
int32_t GetSelectedCursor();
void    PlaceCursorAtMouse();
void    FillCursorVertexBuffer(CVertexBuffer* buffer);
