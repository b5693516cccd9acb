#pragma once
// The trading list: a value for each resource sort, read from the file that a row of the
// trading lists table names. The trade and stock windows read it; which list is active is
// kept with it and saved with the game.

#include "QE_Container.h"

#include <cstdint>

const int32_t TABLE_TRADING_LISTS = 65;        // column 2: the list file's path
const int32_t TABLE_TRADING_RESOURCES = 34;    // column 1: the resource key of a pair

struct TradingListEntry {
    int32_t Sort = 0;                          // row of the resources table
    float   Value = 1.0f;
};

class CTradingList {
public:
    CContainer<TradingListEntry> Entries;      // in file order; a sort may appear twice
    int32_t                      ListIndex = 0;   // the row of table 65 loaded last

    CTradingList() = default;
    CTradingList(const CTradingList&) = delete;
    CTradingList& operator=(const CTradingList&) = delete;
};

extern CTradingList TradingList;               // the game's one list

// Replaces every entry by the pairs of the file of row index of table 65: a resource key
// and its value, to the end of the file. A pair with an unknown key is skipped (logged);
// a file that cannot be opened leaves the list empty (logged).
void  LoadTradingList(CTradingList* list, int32_t index);
void  LoadDefaultTradingList(CTradingList* list);   // row 0
// The value of the first entry of the sort; 0 when the list has none.
float GetTradingListValue(const CTradingList* list, int32_t sort);
