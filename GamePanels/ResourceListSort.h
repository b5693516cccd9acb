#pragma once
// The column sort of a resource list (the stock window's list, the trade window's grid):
// three columns (name, quantity, price), a click on a header cycles its column through
// off, ascending and descending, and the header shows the state with a glyph of the game's
// fonts. Each list keeps its own state; the lists differ only in their header labels and
// in how a row's keys are made, which the owning window does. Neither list box nor grid
// sorts: the window's fill sorts its rows before adding them. Main thread only.
#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;

const int32_t SORT_COLUMN_NAME     = 0;
const int32_t SORT_COLUMN_QUANTITY = 1;
const int32_t SORT_COLUMN_PRICE    = 2;
const int32_t SORT_COLUMN_COUNT    = 3;

const wChar SORT_GLYPH_OFF        = 0x099C;
const wChar SORT_GLYPH_ASCENDING  = 0x099D;
const wChar SORT_GLYPH_DESCENDING = 0x099E;

const uint32_t SORT_LANGUAGE_JAPANESE = 5;      // names sort by a number of the resources table
const int32_t  SORT_JAPANESE_COLUMN   = 17;

// One row's key for one sort: the quantity (Int), the price or the Japanese name order
// (Float), or the display name (Text, owned by the text table).
struct ResourceSortKey {
    int32_t      Int = 0;
    float        Float = 0.0f;
    const wChar* Text = L"";
};

// The sort state of one list; created with the program, not saved.
struct ResourceListSort {
    bool         SortOn = false;               // the list is sorted by the current column
    bool         Descending = false;
    int32_t      Column = SORT_COLUMN_NAME;    // the current column
    const wChar* HeaderLabels[SORT_COLUMN_COUNT] = {};   // the list's header labels, name first

    explicit ResourceListSort(const wChar* name, const wChar* quantity, const wChar* price)
        : HeaderLabels{ name, quantity, price } {}
};

// The caption key of a column ("CAP_Resources", "CAP_Quantity", "price"); also the text shown.
const wChar* SortColumnCaption(int32_t column);
// The glyph of the state: off, ascending or descending.
wChar SortStateGlyph(const ResourceListSort& sort);
// The current column's header reads "<caption> <glyph>"; ClearSortHeader gives it its caption alone.
void MarkSortHeader(CGuiPanel* panel, const ResourceListSort& sort);
void ClearSortHeader(CGuiPanel* panel, const ResourceListSort& sort);
// The header clicks of this frame (the labels' pressed flags, in the order name, quantity,
// price): a click on another column clears the old header and starts the new column off;
// then the state advances off -> ascending -> descending -> off. True when a header was
// clicked; the caller then marks the header and refills.
bool SelectSortColumn(CGuiPanel* panel, ResourceListSort* sort);
// Applies one header click by column (what SelectSortColumn does for each pressed label).
void ClickSortColumn(CGuiPanel* panel, ResourceListSort* sort, int32_t column);
void AdvanceSortState(ResourceListSort* sort);

// True when key a belongs before key b in the current column and direction; equal keys give false.
bool SortKeyBefore(const ResourceListSort& sort, const ResourceSortKey& a, const ResourceSortKey& b);
// The display name of a resource's text key, or "Error" (logged) for a missing or empty key.
const wChar* ResourceNameForSort(const wChar* key);
// Sorts rows 0..count-1 (stable bubble sort with a shrinking bound), exchanging the keys and,
// through swap, every parallel array of the list; nothing while the sort is off.
void SortResourceRows(const ResourceListSort& sort, ResourceSortKey* keys, int32_t count,
                      void (*swap)(int32_t a, int32_t b, void* context), void* context);
