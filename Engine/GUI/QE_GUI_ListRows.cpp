#include "QE_GUI_ListRows.h"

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
