#include "QE_GUI_Cursor.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_OptionFlags.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_VertexBuffer.h"

CContainer<CursorEntry> CursorTable(150, 150);
int32_t                 SelectedCursor = 0;
qeFloat2                CursorPosition(0.0f, 0.0f);

static const int CURSOR_TABLE_PATH_CAPACITY = 256;

// One "Sprite:" block of a cursor: a fresh sprite of the sprite table.
static void ReadCursorSprite(CursorEntry* cursor, QE_TokenReader& reader)
{
    const int32_t index = CreateSprite();
    CSprite*      sprite = GetSprite(index);
    if (!sprite) {
        LogMessage(L"Error! LoadCursorTable no sprite for a cursor in <%s>", reader.Path());
        reader.SkipBlock();
        return;
    }
    sprite->Init();
    CSprite::Load(sprite, reader);
    cursor->Sprites.AddValue(index);
}

/*
=================
ReadCursorBlock

Tokens up to the cursor's "}" belong to it; the "{" that opens it and any token that is
not a keyword are passed over. The end of the file also ends the cursor.
=================
*/
static void ReadCursorBlock(CursorEntry* cursor, QE_TokenReader& reader)
{
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            return;
        }
        if (reader.Is(L"Offset:")) {
            float xy[2] = { 0.0f, 0.0f };
            if (reader.ReadFloats(xy, 2)) {
                cursor->Offset = qeFloat2(xy[0], xy[1]);
            } else {
                LogMessage(L"Error! LoadCursorTable Offset: needs two numbers in <%s>", reader.Path());
            }
        } else if (reader.Is(L"Sprite:")) {
            ReadCursorSprite(cursor, reader);
        }
    }
}

bool LoadCursorTable(const wChar* path)
{
    wChar fullPath[CURSOR_TABLE_PATH_CAPACITY];
    if (!path) {
        FormatString(fullPath, L"%s\\Cursors\\CursorsTable.ctb", QEngine ? QEngine->DataFolder : L"Data");
        path = fullPath;
    }
    QE_TokenReader reader;
    const bool     opened = reader.Open(path, L"r");
    if (opened) {
        while (reader.Next()) {
            if (reader.Is(L"Cursor:")) {
                ReadCursorBlock(CursorTable.Add(new CursorEntry), reader);
            }
        }
        reader.Close();
    }
    SelectCursor(0, 0.0f, 0.0f);
    return opened;
}

static const CursorEntry* GetCurrentCursor()
{
    if (SelectedCursor < 0 || (uint32_t)SelectedCursor >= CursorTable.ElementNum()) {
        return nullptr;
    }
    return CursorTable[(uint32_t)SelectedCursor];
}

static bool IsGameApplication()
{
    return QEngine && QEngine->ApplicationKind == APPLICATION_GAME;
}

// Only the first sprite follows the mouse; the others keep the places their blocks gave.
static void PlaceCurrentCursor()
{
    CursorPosition = GetGuiMousePosition();
    const CursorEntry* cursor = GetCurrentCursor();
    if (!cursor || cursor->Sprites.ElementNum() == 0) {
        return;
    }
    CSprite* sprite = GetSprite(*cursor->Sprites[0]);
    if (sprite) {
        sprite->Trans = CursorPosition - cursor->Offset;
    }
}

void SelectCursor(int32_t id, float, float)
{
    if (!IsGameApplication()) {
        return;
    }
    SelectedCursor = id;
    PlaceCurrentCursor();
}

int32_t GetSelectedCursor()
{
    return SelectedCursor;
}

void PlaceCursorAtMouse()
{
    if (IsGameApplication()) {
        PlaceCurrentCursor();
    }
}

/*
=================
FillCursorVertexBuffer

While the Windows cursor is shown the sprite cursor's buffer stays empty. Outside the
game the buffer is left as it was.
=================
*/
void FillCursorVertexBuffer(CVertexBuffer* buffer)
{
    if (!buffer || !QEngine) {
        return;
    }
    if (QEngine->OptionFlags[CHC_HARDVERS_CURSOR]) {
        buffer->Reset();
        buffer->FinishVertexBuffer();
        return;
    }
    if (!IsGameApplication()) {
        return;
    }
    buffer->Reset();
    const CursorEntry* cursor = GetCurrentCursor();
    if (cursor) {
        for (uint32_t i = 0; i < cursor->Sprites.ElementNum(); i++) {
            DrawSprite(buffer, *cursor->Sprites[i]);
        }
    }
    buffer->FinishVertexBuffer();
}
