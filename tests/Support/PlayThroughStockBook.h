#pragma once
// The city stock as the state dump shows it: "Stock:" (the kind count, the storage, the
// piles in the world, then every kind's quantity), and its monthly book, "StockMonth:"
// (this month) and "StockLastMonth:" (the month before), each the month's number, then
// every kind's in and out. A carrier's pick-up and a delivery that come between two dumps both show in the
// book, where the stock's quantity only shows their sum.
#include <utility>
#include <vector>

struct GameStateDump;

// A kind's quantity in the stock; -1 when the line or the kind is missing.
float StockOf(const GameStateDump& dump, int kind);

// A kind's amount the villagers carry on their way ("Carried:"); -1 when the line or the kind is missing.
float CarriedOf(const GameStateDump& dump, int kind);

// A kind's quantity in the stock with what the villagers carry on their way: a carrier's
// pick-up moves goods from the one to the other without a step of the town's time (a job
// step runs in every frame, and taking goods from the stock takes none), while a delivery
// needs the carrier to walk. -1 when a line or the kind is missing.
float HeldOf(const GameStateDump& dump, int kind);

// A purchase made while the town's time stood: each kind's stock with what the villagers
// carry (HeldOf) fell from before to after by exactly its cost, (resource row, amount)
// pairs; what names the purchase in the failure. A kind missing from the dump is fatal.
void ExpectHeldFellByCosts(const GameStateDump& before, const GameStateDump& after,
                           const std::vector<std::pair<int, int>>& costs, const char* what);

// A kind's in or out in one of the two book lines; -1 when the line or the kind is missing.
float BookIn(const GameStateDump& dump, const char* key, int kind);
float BookOut(const GameStateDump& dump, const char* key, int kind);

// What one kind's book took in and gave out between two dumps.
struct BookStep {
    float In = 0.0f, Out = 0.0f;
};

// One kind's book followed from dump to dump. Each step is what was booked since the dump
// noted before; across a month's end the month before's line holds the rest of the old
// month. Should more than one month's end fall between two dumps, only the new month counts
// (a step is never more than was booked). A dump without the book lines adds nothing.
class StockBookTally {
public:
    StockBookTally(int kind, const GameStateDump& first);
    BookStep Note(const GameStateDump& dump);
    float    In() const { return TotalIn; }
    float    Out() const { return TotalOut; }

private:
    int   Kind;
    int   Month = -1;
    float LastIn = 0.0f, LastOut = 0.0f;
    float TotalIn = 0.0f, TotalOut = 0.0f;
};
