/*
 * Keeps and applies the column sort of a list through the ResourceListSort the caller passes in,
 * with no changing state of its own. SelectSortColumn turns pressed headers into a new column and
 * direction by way of ClickSortColumn and AdvanceSortState, after which the caller marks the
 * header. SortResourceRows then orders the keys the caller has built and calls back for each
 * exchange, so that the caller's rows can follow.
 */
#include "ResourceListSort.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

static const wChar* const ColumnCaptions[SORT_COLUMN_COUNT] = { L"CAP_Resources", L"CAP_Quantity", L"price" };

const wChar* SortColumnCaption(int32_t column)
{
    return column >= 0 && column < SORT_COLUMN_COUNT ? ColumnCaptions[column] : ColumnCaptions[0];
}

wChar SortStateGlyph(const ResourceListSort& sort)
{
    // Tested first, so Descending has no say while the sort is off.
    if (!sort.SortOn) {
        return SORT_GLYPH_OFF;
    }
    return sort.Descending ? SORT_GLYPH_DESCENDING : SORT_GLYPH_ASCENDING;
}

// The text of a caption or name key; "Error" with the text list's error line when the key
// is missing or empty.
const wChar* ResourceNameForSort(const wChar* key)
{
    const wChar* text = key && key[0] ? GetTextPtrByKeyname(&MainTextList, key) : nullptr;
    if (!text || !text[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key ? key : L"");
        return L"Error";
    }
    return text;
}

void MarkSortHeader(CGuiPanel* panel, const ResourceListSort& sort)
{
    if (!panel) {
        return;
    }
    wChar text[32];
    FormatString(text, 32, L"%s %c", ResourceNameForSort(SortColumnCaption(sort.Column)), SortStateGlyph(sort));
    // Column must lie within 0..2 and the panel must hold that header label, since both are used
    // directly.
    panel->GetLabel(sort.HeaderLabels[sort.Column])->SetText(text);
}

void ClearSortHeader(CGuiPanel* panel, const ResourceListSort& sort)
{
    if (!panel) {
        return;
    }
    wChar text[32];
    FormatString(text, 32, L"%s", ResourceNameForSort(SortColumnCaption(sort.Column)));
    panel->GetLabel(sort.HeaderLabels[sort.Column])->SetText(text);
}

void ClickSortColumn(CGuiPanel* panel, ResourceListSort* sort, int32_t column)
{
    // A click on the current column changes nothing here; the advance that follows in
    // SelectSortColumn moves it on.
    if (column == sort->Column) {
        return;
    }
    // Has to come before Column changes, because the old header is found through sort->Column.
    ClearSortHeader(panel, *sort);
    sort->SortOn = false;
    sort->Descending = false;
    sort->Column = column;
}

void AdvanceSortState(ResourceListSort* sort)
{
    if (!sort->SortOn) {
        sort->SortOn = true;
        sort->Descending = false;
    } else if (!sort->Descending) {
        sort->Descending = true;
    } else {
        sort->SortOn = false;
        sort->Descending = false;
    }
}

bool SelectSortColumn(CGuiPanel* panel, ResourceListSort* sort)
{
    if (!panel) {
        return false;
    }
    bool clicked = false;
    for (int32_t column = 0; column < SORT_COLUMN_COUNT; column++) {
        if (panel->GetLabel(sort->HeaderLabels[column])->Pressed) {
            ClickSortColumn(panel, sort, column);
            clicked = true;
        }
    }
    // One advance however many headers are pressed, once the column is settled. With price
    // descending, a click on quantity first resets to quantity off, and the advance makes it
    // ascending.
    if (clicked) {
        AdvanceSortState(sort);
    }
    return clicked;
}

// Code unit by code unit as unsigned 16-bit values; a prefix is the smaller.
static int CompareOrdinal(const wChar* a, const wChar* b)
{
    for (;; a++, b++) {
        const uint16_t ca = (uint16_t)*a;
        const uint16_t cb = (uint16_t)*b;
        // The terminator takes part as 0, so "Iron" sorts before "Iron ore" (0 against 32).
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == 0) {
            return 0;
        }
    }
}

static int CompareKeys(const ResourceListSort& sort, const ResourceSortKey& a, const ResourceSortKey& b)
{
    switch (sort.Column) {
    case SORT_COLUMN_QUANTITY: return a.Int < b.Int ? -1 : a.Int > b.Int ? 1 : 0;
    case SORT_COLUMN_PRICE:    return a.Float < b.Float ? -1 : a.Float > b.Float ? 1 : 0;
    default:
        // In Japanese the name order is read from Float, so for a name sort the window must put
        // the order number there.
        if (QEngine && QEngine->gameLanguage == SORT_LANGUAGE_JAPANESE) {
            return a.Float < b.Float ? -1 : a.Float > b.Float ? 1 : 0;
        }
        return CompareOrdinal(a.Text ? a.Text : L"", b.Text ? b.Text : L"");
    }
}

bool SortKeyBefore(const ResourceListSort& sort, const ResourceSortKey& a, const ResourceSortKey& b)
{
    const int order = CompareKeys(sort, a, b);
    // Strict in both directions: equal keys are never before each other, which keeps the sort
    // stable in descending order too.
    return sort.Descending ? order > 0 : order < 0;
}

/*
================
SortResourceRows

A bubble sort whose bound shrinks to the last exchange: stable, so rows with equal keys
keep the order the fill collected them in. The lists hold one row per resource kind.
================
*/
void SortResourceRows(const ResourceListSort& sort, ResourceSortKey* keys, int32_t count,
                      void (*swap)(int32_t a, int32_t b, void* context), void* context)
{
    if (!sort.SortOn) {
        return;
    }
    int32_t n = count;
    while (n >= 2) {
        // After a pass the rows from last on are in their final places. A pass without an exchange
        // leaves last at 1 and so ends the loop. Keys 3, 1, 2, 5 ascending become 1, 2, 3, 5 with
        // last at 2; the second pass compares one pair, exchanges nothing and stops.
        int32_t last = 1;
        for (int32_t j = 0; j <= n - 2; j++) {
            if (SortKeyBefore(sort, keys[j + 1], keys[j])) {
                const ResourceSortKey held = keys[j];
                keys[j] = keys[j + 1];
                keys[j + 1] = held;
                if (swap) {
                    swap(j, j + 1, context);
                }
                last = j + 1;
            }
        }
        n = last;
    }
}
