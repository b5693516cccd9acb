// The engine's loader switches (see QE_LoaderSwitches.h).
#include "QE_LoaderSwitches.h"

#include <atomic>

// Atomic, so one thread may flip a switch while others read it without a lock; the two flags
// change independently of each other.
static std::atomic<bool> AsyncTextureLoading{ true };
static std::atomic<bool> AsyncMeshLoading{ true };

bool IsAsyncTextureLoading() { return AsyncTextureLoading.load(); }
void SetAsyncTextureLoading(bool on) { AsyncTextureLoading.store(on); }
bool IsAsyncMeshLoading() { return AsyncMeshLoading.load(); }
void SetAsyncMeshLoading(bool on) { AsyncMeshLoading.store(on); }
