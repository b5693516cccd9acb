/*
 * Reads amounts of goods from the fields of a state dump, checks a purchase against its costs, and
 * follows one kind's monthly book from dump to dump. The readers answer -1 for a missing line or
 * kind, so that it can't pass for an empty stock. StockBookTally holds the month and the readings
 * noted last; Note takes the difference to them as the step and adds it to the totals, so the
 * dumps must be given in order of time.
 */
#include "PlayThroughStockBook.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A kind's cell of a book line: column 0 its in, column 1 its out.
float BookCell(const GameStateDump& dump, const char* key, int kind, int column)
{
    const std::vector<std::string> f = dump.Fields(key);
    // Two fields come before the cells, the second being the month, so the out of kind 3 is field
    // 2 + 6 + 1 = 9. A negative kind wraps to a huge index here, but the next line rejects it
    // before the index is used.
    const size_t at = 2 + 2 * (size_t)kind + (size_t)column;
    return kind >= 0 && at < f.size() ? (float)atof(f[at].c_str()) : -1.0f;
}

int BookMonth(const GameStateDump& dump, const char* key)
{
    const std::vector<std::string> f = dump.Fields(key);
    return f.size() >= 2 ? atoi(f[1].c_str()) : -1;
}

}   // namespace

float StockOf(const GameStateDump& dump, int kind)
{
    const std::vector<std::string> f = dump.Fields("Stock:");
    const size_t at = 4 + (size_t)kind;
    return kind >= 0 && at < f.size() ? (float)atof(f[at].c_str()) : -1.0f;
}

float CarriedOf(const GameStateDump& dump, int kind)
{
    const std::vector<std::string> f = dump.Fields("Carried:");
    const size_t at = 1 + (size_t)kind;
    return kind >= 0 && at < f.size() ? (float)atof(f[at].c_str()) : -1.0f;
}

float HeldOf(const GameStateDump& dump, int kind)
{
    const float stock = StockOf(dump, kind), carried = CarriedOf(dump, kind);
    return stock < 0.0f || carried < 0.0f ? -1.0f : stock + carried;
}

void ExpectHeldFellByCosts(const GameStateDump& before, const GameStateDump& after,
                           const std::vector<std::pair<int, int>>& costs, const char* what)
{
    for (const auto& cost : costs) {
        ASSERT_GE(HeldOf(before, cost.first), 0.0f) << "the dump shows no stock or carried goods of kind " << cost.first;
        // Each pair is compared with the whole fall of its kind, so a kind may stand only once in
        // costs.
        EXPECT_NEAR(HeldOf(before, cost.first) - (float)cost.second, HeldOf(after, cost.first), 0.001f)
            << "the stock's kind " << cost.first << " with what the villagers carry did not fall by exactly the " << what
            << "'s cost " << cost.second << " (stock " << StockOf(before, cost.first) << " and carried "
            << CarriedOf(before, cost.first) << " before, " << StockOf(after, cost.first) << " and "
            << CarriedOf(after, cost.first) << " after)";
    }
}

float BookIn(const GameStateDump& dump, const char* key, int kind)
{
    return BookCell(dump, key, kind, 0);
}

float BookOut(const GameStateDump& dump, const char* key, int kind)
{
    return BookCell(dump, key, kind, 1);
}

StockBookTally::StockBookTally(int kind, const GameStateDump& first) : Kind(kind)
{
    Note(first);
}

BookStep StockBookTally::Note(const GameStateDump& dump)
{
    BookStep step;
    const int month = BookMonth(dump, "StockMonth:");
    const float in = BookIn(dump, "StockMonth:", Kind), out = BookOut(dump, "StockMonth:", Kind);
    if (month < 0 || in < 0.0f || out < 0.0f) {
        // Month and the last readings stay as they were, so the next readable dump's step covers
        // this gap too.
        return step;
    }
    // The first readable dump only sets the starting point; its step is zero, whatever the book
    // already held.
    if (Month >= 0) {
        if (month == Month) {
            step.In = in - LastIn;
            step.Out = out - LastOut;
        } else if (BookMonth(dump, "StockLastMonth:") == Month) {
            // With 30 noted before, the old month closed at 35 and 4 booked in the new one, the
            // step is 35 - 30 + 4 = 9.
            step.In = BookIn(dump, "StockLastMonth:", Kind) - LastIn + in;
            step.Out = BookOut(dump, "StockLastMonth:", Kind) - LastOut + out;
        } else {
            step.In = in;
            step.Out = out;
        }
    }
    Month = month;
    LastIn = in;
    LastOut = out;
    TotalIn += step.In;
    TotalOut += step.Out;
    return step;
}
