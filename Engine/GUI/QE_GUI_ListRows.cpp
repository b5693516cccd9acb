#include "QE_GUI_ListRows.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_BaseObject.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

float GuiKeyRepeatInterval = 0.3f;

void InitListRowState(ListRow* row)
{
    if (!row) {
        return;
    }
    row->Selectable = true;
    row->RolloverEnabled = true;
    row->Shown = true;
    row->Counter = 0;
}

ListRow* InitListRow(ListRow* row)
{
    if (!row) {
        return nullptr;
    }
    row->UserValue = 0;
    row->Position = qeFloat2(0.0f, 0.0f);
    row->Visibility = 0.0f;
    row->Special = false;
    InitListRowState(row);
    return row;
}

ListCell* InitListCell(ListCell* cell)
{
    if (!cell) {
        return nullptr;
    }
    cell->Text[0] = 0;
    cell->TextFlag = -1;
    cell->Counter0 = 0;
    cell->Counter1 = 0;
    cell->TextureId = -1;
    for (float& v : cell->SourceRect) {
        v = 0.0f;
    }
    cell->Offset = qeFloat2(0.0f, 0.0f);
    cell->Scale[0] = cell->Scale[1] = 1.0f;
    for (float& v : cell->Color) {
        v = 1.0f;
    }
    return cell;
}

ListRow* NewListRow()
{
    return InitListRow(new ListRow());
}

ListCell* AddListCell(ListRow* row)
{
    if (!row) {
        return nullptr;
    }
    return row->Cells.Add(InitListCell(new ListCell()));
}

void DrawCellPicture(CVertexBuffer* buffer, int32_t spriteIndex, const ListCell* cell, float fade)
{
    CSprite* sprite = GetSprite(spriteIndex);
    if (!sprite) {
        return;
    }
    const int32_t  texture = sprite->TextureId;
    const qeFloat3 color = sprite->Color;
    const float    alpha = sprite->Transparent;
    const qeFloat2 scale = sprite->Scale;
    const qeFloat4 source = sprite->SourceRect;
    const qeFloat2 position = sprite->Trans;
    sprite->Transparent = alpha * fade;
    if (cell) {
        if (cell->TextureId != -1) {
            sprite->TextureId = cell->TextureId;
        }
        sprite->SourceRect = qeFloat4(cell->SourceRect[0], cell->SourceRect[1], cell->SourceRect[2], cell->SourceRect[3]);
        sprite->Trans = sprite->Trans + cell->Offset;
        sprite->Color = qeFloat3(color.x * cell->Color[0], color.y * cell->Color[1], color.z * cell->Color[2]);
        sprite->Transparent *= cell->Color[3];
        sprite->Scale = qeFloat2(scale.x * cell->Scale[0], scale.y * cell->Scale[1]);
    }
    DrawSprite(buffer, spriteIndex);
    sprite->TextureId = texture;
    sprite->Color = color;
    sprite->Transparent = alpha;
    sprite->Scale = scale;
    sprite->SourceRect = source;
    sprite->Trans = position;
}

// A text sprite at the description's offset plus the list's position, with its entry.
static int32_t LoadTextSprite(QE_TokenReader& reader, int32_t index, const qeFloat2& position, wChar* textBuffer,
                              int capacity, bool cellText)
{
    reader.Next();
    if (index < 0) {
        index = CreateSprite();
    }
    CSprite* sprite = GetSprite(index);
    sprite->Init();
    sprite->Kind = SpriteKindText;
    sprite->Visible = true;
    TextDescription description;
    InitTextDescription(&description);
    description.KeyName[0] = 0;
    LoadTextVariable(&description, reader);
    copywchar(description.Text, capacity, textBuffer);
    sprite->Trans = description.Offset + position;
    sprite->Offset = sprite->Trans;
    // A cell text's line height is fixed and its "LineNo:" ends the entry's row window.
    sprite->TextEntry = AddText(sprite->Trans.x, sprite->Trans.y, description.Width,
                                cellText ? 25.0f : (float)description.LineSpacing, textBuffer, description.KeyName,
                                description.Color, description.Alignment, description.FontId,
                                cellText ? description.RowNumber : 0, 1.0f);
    if (cellText) {
        SetTextShadows(sprite->TextEntry, description.ShadowCount, description.Snap);
    }
    return index;
}

int32_t LoadListOwnText(QE_TokenReader& reader, int32_t sprite, const qeFloat2& position, wChar* textBuffer,
                        int capacity)
{
    return LoadTextSprite(reader, sprite, position, textBuffer, capacity, false);
}

static void AddLayoutSprite(ListCellLayout* layout, int32_t index, int32_t isStatic)
{
    ListCellSpriteRef* ref = layout->Sprites.Add(new ListCellSpriteRef);
    ref->SpriteIndex = index;
    ref->Static = isStatic;
}

bool LoadListCellLayouts(QE_TokenReader& reader, ListCellLayout* normal, const ListLayoutWord* words, int wordCount,
                         const qeFloat2& position, wChar* textBuffer,
                         const std::function<void(QE_TokenReader&)>& otherKey)
{
    if (!reader.EnterBlock()) {
        return false;
    }
    ListCellLayout* layout = normal;
    while (reader.NextInBlock()) {
        if (reader.Is(L"Sort:")) {
            wChar word[64] = {};
            ReadWordInto(reader, word, 64);
            layout = normal;
            for (int i = 0; i < wordCount; i++) {
                if (CompareWchar(word, words[i].Word)) {
                    layout = words[i].Layout;
                }
            }
        } else if (ReadTagVector(reader, L"Size:", &layout->Size)) {
        } else if (reader.Is(L"StaticSprite:") || reader.Is(L"Sprite:")) {
            const int32_t isStatic = reader.Is(L"StaticSprite:") ? 1 : 0;
            const int32_t index = CreateSprite();
            CSprite*      sprite = GetSprite(index);
            sprite->Init();
            CSprite::Load(sprite, reader);
            sprite->Trans = sprite->Trans + position;
            sprite->Offset = sprite->Trans;
            AddLayoutSprite(layout, index, isStatic);
        } else if (reader.Is(L"Text:")) {
            AddLayoutSprite(layout, LoadTextSprite(reader, -1, position, textBuffer, 256, true), 0);
        } else if (reader.Is(L"{")) {
            reader.SkipBlock();
        } else if (otherKey) {
            otherKey(reader);
        }
    }
    return true;
}

bool LoadListRows(QE_TokenReader& reader, int32_t* sourceKind, const std::function<void(const wChar*)>& addRow)
{
    int32_t table = -1;
    int32_t column = -1;
    bool    filled = false;
    *sourceKind = -1;
    if (!reader.EnterBlock()) {
        return false;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"Sort:")) {
            reader.ReadInt(sourceKind);
        } else if (*sourceKind == 0 && reader.Is(L"Member:")) {
            // Every token up to the member list's "}" is a row; its braces are not.
            while (reader.Next() && !reader.Is(L"}")) {
                if (!reader.Is(L"{")) {
                    addRow(reader.Token());
                }
            }
        } else if (*sourceKind == 1 && reader.Is(L"Base:")) {
            reader.ReadInt(&table);
        } else if (*sourceKind == 1 && reader.Is(L"Column:")) {
            reader.ReadInt(&column);
        } else if (reader.Is(L"{")) {
            reader.SkipBlock();
        }
        if (*sourceKind == 1 && !filled && table >= 0 && column >= 0 && GetBaseRowCount(table) > 0) {
            filled = true;
            const int32_t rows = GetBaseRowCount(table);
            for (int32_t j = 0; j < rows; j++) {
                addRow(QueryFieldString(table, j, column));
            }
        }
    }
    return true;
}
