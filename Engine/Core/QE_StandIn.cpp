#include "QE_StandIn.h"
#include "QE_Log.h"

// A plain read first: a stand-in reached every frame writes its flag only once.
void ReportStandInReached(std::atomic<bool>* reached, const wchar_t* name)
{
    if (reached->load(std::memory_order_relaxed) || reached->exchange(true)) {
        return;
    }
    LogMessage(L"Warning! Stand-in %s reached; what it stands for is not built yet", name);
}
