#pragma once
// The one mark of a stand-in: a call point whose real module comes later. The game's
// stand-ins are listed in EngineLocal/Services/QDL2_PendingServices.*; a stand-in inside a
// lower layer's function (a step of real work that waits for a later module) is marked in
// place with the same call, and named in that list's header. PENDING("Name") logs
//   Warning! Stand-in Name reached; what it stands for is not built yet
// the first time it is reached in a run (once per call site and run, from any thread), so a
// per-frame or per-villager stand-in does not fill the log.
#include <atomic>

// Logs the warning of the stand-in `name` unless `reached` is already set, and sets it.
void ReportStandInReached(std::atomic<bool>* reached, const wchar_t* name);

// The first statement of a stand-in's body: one flag per stand-in, set on first reach.
#define PENDING(name)                                                                   \
    do {                                                                                \
        static std::atomic<bool> standInReached{ false };                              \
        ReportStandInReached(&standInReached, L"" name);                                \
    } while (0)
