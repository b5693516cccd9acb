#pragma once
// A row of the loaded field database damaged for one test: its fields are replaced by the
// given ones (fewer fields cut the row, more add fields) and put back as they were when
// the object goes.
#include "QE_BaseTable.h"

#include <cwchar>
#include <string>
#include <vector>

class DamagedBaseRow {
public:
    DamagedBaseRow(int table, int row, const std::vector<const wchar_t*>& fields)
        : Row(GetBaseTable(table)->Rows[(uint32_t)row])
    {
        for (uint32_t f = 0; f < Row->Fields.ElementNum(); f++) {
            Kept.push_back(Row->Fields[f]->Text);
        }
        Set(fields);
    }
    ~DamagedBaseRow()
    {
        std::vector<const wchar_t*> fields;
        for (const std::wstring& k : Kept) {
            fields.push_back(k.c_str());
        }
        Set(fields);
    }
    DamagedBaseRow(const DamagedBaseRow&) = delete;
    DamagedBaseRow& operator=(const DamagedBaseRow&) = delete;

private:
    void Set(const std::vector<const wchar_t*>& fields)
    {
        while (Row->Fields.ElementNum() > fields.size()) {
            Row->Fields.DeletePointer((int32_t)Row->Fields.ElementNum() - 1);
        }
        while (Row->Fields.ElementNum() < fields.size()) {
            Row->Fields.AddNew();
        }
        for (uint32_t f = 0; f < fields.size(); f++) {
            wcsncpy(Row->Fields[f]->Text, fields[f], BASE_FIELD_CAPACITY - 1);
            Row->Fields[f]->Text[BASE_FIELD_CAPACITY - 1] = 0;
        }
    }
    BaseRow* Row;
    std::vector<std::wstring> Kept;
};
