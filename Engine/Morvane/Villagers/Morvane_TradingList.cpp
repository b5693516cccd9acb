#include "Morvane_TradingList.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>

CTradingList TradingList;

/*
================
LoadTradingList

The file is pairs with no header and no terminator. An unknown key costs its pair only:
the token after it is taken as its value and dropped. A key without a number after it
(the file ends, or another word follows) keeps the value 1.0, and a word that is not a
number is read again as the next key. A number that is not finite is reported and
kept at 1.0 too.
================
*/
void LoadTradingList(CTradingList* list, int32_t index)
{
    if (!list) {
        return;
    }
    list->ListIndex = index;
    list->Entries.DeleteAllPointers();
    const wChar* path = QueryFieldString(TABLE_TRADING_LISTS, index, 2);
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        LogMessage(L"Error! LoadTradingList: Can't open file <%s>", path);
        return;
    }
    while (reader.Next()) {
        const int32_t sort = GetFieldId(TABLE_TRADING_RESOURCES, reader.Token());
        if (sort < 0) {
            LogMessage(L"Error! LoadTradingList: File <%s> is corupted around <%s>", path, reader.Token());
            reader.Next();
            continue;
        }
        TradingListEntry* entry = list->Entries.AddNew();
        entry->Sort = sort;
        if (reader.ReadFloat(&entry->Value) && !std::isfinite(entry->Value)) {
            // "inf", "nan" or a number out of float range is no price the windows could
            // show or reckon with: the pair keeps the value of a missing number.
            LogMessage(L"Error! LoadTradingList: File <%s> is corupted around <%s>", path, reader.Token());
            entry->Value = 1.0f;
        }
    }
    reader.Close();
}

void LoadDefaultTradingList(CTradingList* list)
{
    LoadTradingList(list, 0);
}

float GetTradingListValue(const CTradingList* list, int32_t sort)
{
    for (uint32_t i = 0; list && i < list->Entries.ElementNum(); i++) {
        if (list->Entries[i]->Sort == sort) {
            return list->Entries[i]->Value;
        }
    }
    return 0.0f;
}
