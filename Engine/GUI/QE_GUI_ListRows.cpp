#include "QE_GUI_ListRows.h"
#include "QE_GUI_Draw.h"
#include "QE_Sprite.h"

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
