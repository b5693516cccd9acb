// The column sort of the resource lists: the click cycle off, ascending, descending, the
// stable bubble sort over hand-made keys, the code-unit order of names, the Japanese name
// order by number and the header marks on the stock window's labels.
#include "NewGameFixture.h"
#include "ResourceListSort.h"
#include "StockPanel.h"
#include "QE_GUI_Controls.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sort state holds the column, whether sorting is on and the direction; a click changes it, the
// comparison reads it, and the header mark shows it. The state and row tests work on plain values
// without a window, while the header and language tests need the fixture's panel and engine. Rows
// are never handed to the sort itself: it orders an array of keys and reports each exchange
// through a callback, which must repeat it on the caller's rows.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Resource list sort test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// The three label keys name the headers in the order name, quantity, price. Setting the fields
// directly lets a test start in any state without clicking its way there.
ResourceListSort MakeSort(int32_t column, bool on, bool descending)
{
    ResourceListSort sort(L"LAB_ITEM_LIST_NAME", L"LAB_ITEM_LIST_QUANTITY", L"LAB_ITEM_LIST_PRICE");
    sort.Column = column;
    sort.SortOn = on;
    sort.Descending = descending;
    return sort;
}

// The context is the vector passed to SortResourceRows, which knows it only as an untyped pointer.
// The indices are positions in the key array, so rows and keys must have the same length and start
// in the same order.
void SwapNames(int32_t a, int32_t b, void* context)
{
    std::vector<std::string>& rows = *(std::vector<std::string>*)context;
    std::swap(rows[(size_t)a], rows[(size_t)b]);
}

// Sorts rows named by their natural order under integer keys; answers the new order.
std::vector<std::string> SortByQuantity(const ResourceListSort& sort, const std::vector<int32_t>& quantities)
{
    std::vector<ResourceSortKey> keys(quantities.size());
    std::vector<std::string> rows;
    for (size_t i = 0; i < quantities.size(); i++) {
        // Only Int is set because the callers sort by quantity; the name column reads Text and the
        // price column Float.
        keys[i].Int = quantities[i];
        rows.push_back(std::string(1, (char)('a' + i)));
    }
    SortResourceRows(sort, keys.data(), (int32_t)keys.size(), SwapNames, &rows);
    return rows;
}

std::string Join(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& r : rows) {
        out += r;
    }
    return out;
}

TEST(ResourceListSortState, AClickCyclesOffAscendingDescendingAndAnotherColumnStartsAscending)
{
    ResourceListSort sort = MakeSort(SORT_COLUMN_NAME, false, false);
    struct Step {
        int32_t Column;
        bool    On, Descending;
        wChar   Glyph;
    };
    // The third click on quantity switches sorting off but keeps the column, so the fourth starts
    // again with ascending. Price is clicked while quantity is ascending, and name while price is
    // descending; both must start ascending and not inherit the direction.
    const Step steps[] = {
        { SORT_COLUMN_QUANTITY, true, false, 0x099D }, { SORT_COLUMN_QUANTITY, true, true, 0x099E },
        { SORT_COLUMN_QUANTITY, false, false, 0x099C }, { SORT_COLUMN_QUANTITY, true, false, 0x099D },
        { SORT_COLUMN_PRICE, true, false, 0x099D },     { SORT_COLUMN_PRICE, true, true, 0x099E },
        { SORT_COLUMN_NAME, true, false, 0x099D },
    };
    int i = 0;
    for (const Step& s : steps) {
        // The click only goes with the column here, as no header is involved, and AdvanceSortState
        // follows it before the state is read. One sort object runs through all steps, so each
        // step depends on the one before.
        ClickSortColumn(nullptr, &sort, s.Column);
        AdvanceSortState(&sort);
        EXPECT_EQ(s.Column, sort.Column) << "click " << i;
        EXPECT_EQ(s.On, sort.SortOn) << "click " << i;
        EXPECT_EQ(s.Descending, sort.Descending) << "click " << i;
        EXPECT_EQ(s.Glyph, SortStateGlyph(sort)) << "click " << i;
        i++;
    }
}

TEST(ResourceListSortRows, EqualKeysKeepTheirNaturalOrderInBothDirections)
{
    struct Case {
        const char*          Name;
        bool                 On, Descending;
        std::vector<int32_t> Quantities;
        const char*          Order;
    };
    // Ties show that descending is not ascending read backwards: with 2, 7, 2, 1, 7 the ascending
    // order is dacbe, whose reverse would be ebcad, but the expected beacd keeps b before e and a
    // before c.
    const Case cases[] = {
        { "off keeps the fill order", false, false, { 5, 1, 3 }, "abc" },
        { "ascending", true, false, { 5, 1, 3 }, "bca" },
        { "descending", true, true, { 5, 1, 3 }, "acb" },
        { "ties ascending", true, false, { 2, 7, 2, 1, 7 }, "dacbe" },
        { "ties descending", true, true, { 2, 7, 2, 1, 7 }, "beacd" },
        { "one row", true, false, { 4 }, "a" },
        { "no row", true, true, {}, "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Order, Join(SortByQuantity(MakeSort(SORT_COLUMN_QUANTITY, c.On, c.Descending), c.Quantities)))
            << c.Name;
    }
}

TEST(ResourceListSortRows, NamesCompareByCodeUnitAndPricesAsFloats)
{
    // Z is 0x5A and a is 0x61, so Zinc comes before apple. The comparison is strict: of two equal
    // keys neither is before the other, which a stable sort relies on to leave them in place.
    const ResourceListSort byName = MakeSort(SORT_COLUMN_NAME, true, false);
    ResourceSortKey upper, lower, prefix, umlaut;
    upper.Text = L"Zinc";
    lower.Text = L"apple";
    prefix.Text = L"app";
    umlaut.Text = L"\u00C4pfel";
    EXPECT_TRUE(SortKeyBefore(byName, upper, lower)) << "upper-case letters have the smaller codes";
    EXPECT_TRUE(SortKeyBefore(byName, prefix, lower)) << "a prefix is the smaller";
    EXPECT_FALSE(SortKeyBefore(byName, lower, lower)) << "equal keys give false";
    EXPECT_TRUE(SortKeyBefore(byName, lower, umlaut)) << "no locale rule: U+00C4 after every ASCII letter";
    // Descending turns the answer round: 2.5 comes before 0.0 here, and the same pair gives false
    // when ascending.
    const ResourceListSort byPriceDown = MakeSort(SORT_COLUMN_PRICE, true, true);
    ResourceSortKey cheap, dear;
    cheap.Float = 0.0f;
    dear.Float = 2.5f;
    EXPECT_TRUE(SortKeyBefore(byPriceDown, dear, cheap));
    EXPECT_FALSE(SortKeyBefore(MakeSort(SORT_COLUMN_PRICE, true, false), dear, cheap));
}

class SortHeaderTest : public NewGameFixture {};

TEST_F(SortHeaderTest, TheCurrentHeaderCarriesTheGlyphAndTheOldOneGetsItsCaptionBack)
{
    CGuiPanel* panel = Panel(STOCK_PANEL);
    ResourceListSort sort = MakeSort(SORT_COLUMN_PRICE, true, false);
    MarkSortHeader(panel, sort);
    EXPECT_EQ(Text(L"price") + L" \u099D", LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_PRICE"));
    // Pressed on a header label is what SelectSortColumn takes as the click. It is cleared right
    // after, or the later call would find a click again instead of returning false.
    panel->GetLabel(L"LAB_ITEM_LIST_NAME")->Pressed = true;
    EXPECT_TRUE(SelectSortColumn(panel, &sort));
    panel->GetLabel(L"LAB_ITEM_LIST_NAME")->Pressed = false;
    // One call does both halves: the price header returns to its bare caption and the name header,
    // whose caption key is CAP_Resources, gets the ascending glyph.
    MarkSortHeader(panel, sort);
    EXPECT_EQ(Text(L"price"), LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_PRICE"));
    EXPECT_EQ(Text(L"CAP_Resources") + L" \u099D", LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_NAME"));
    EXPECT_FALSE(SelectSortColumn(panel, &sort)) << "no header clicked";
    EXPECT_EQ(SORT_COLUMN_NAME, sort.Column);
}

TEST_F(SortHeaderTest, InJapaneseNamesSortByTheTablesNumber)
{
    ResourceSortKey first, second;
    // Text and number disagree on purpose: b has 1 and a has 2, so the result shows which of the
    // two was compared.
    first.Text = L"b";
    first.Float = 1.0f;
    second.Text = L"a";
    second.Float = 2.0f;
    QEngine->gameLanguage = SORT_LANGUAGE_JAPANESE;
    EXPECT_TRUE(SortKeyBefore(MakeSort(SORT_COLUMN_NAME, true, false), first, second));
    // Language 0 gives the second case, where b is not before a, and also takes the global setting
    // off Japanese again.
    QEngine->gameLanguage = 0;
    EXPECT_FALSE(SortKeyBefore(MakeSort(SORT_COLUMN_NAME, true, false), first, second));
}

TEST_F(SortHeaderTest, AMissingNameKeyIsLoggedAndSortsAsError)
{
    // The capture has to exist before the lookup, since the message is written during that call;
    // the count then demands exactly one.
    LogCapture log;
    EXPECT_EQ(std::wstring(L"Error"), ResourceNameForSort(L""));
    EXPECT_EQ(1, log.Count("Error! GetTextFromTextListByKeyName base:0 KN <>"));
}

} // namespace
