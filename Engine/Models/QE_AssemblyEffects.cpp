#include "QE_AssemblyEffects.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <mutex>

namespace {

// The flare table: the flare system's slots. Ids are handed out and given back from the
// threads that own assemblies, so the table is guarded.
std::mutex   FlareLock;
FlareRecord  Flares[FLARE_TABLE_SIZE];

// A 4 x 4 sprite atlas: u, v, width, height of each sprite.
bool AtlasRow(int32_t sprite, float row[4])
{
    if (sprite < 0 || sprite >= FLARE_ATLAS_ROWS) {
        return false;
    }
    row[0] = (float)(sprite % 4) * 0.25f;
    row[1] = (float)(sprite / 4) * 0.25f;
    row[2] = 0.25f;
    row[3] = 0.25f;
    return true;
}

} // namespace

int32_t NewFlareId()
{
    std::lock_guard<std::mutex> guard(FlareLock);
    for (int32_t i = 0; i < FLARE_TABLE_SIZE; i++) {
        if (!Flares[i].Stored.InUse) {
            Flares[i].Stored = FlareStored{};
            Flares[i].Stored.InUse = 1;
            Flares[i].Stored.Shown = 1;
            Flares[i].Parts.clear();
            return i;
        }
    }
    LogMessage(L"Error! NewFlareId: all %d flares are in use", FLARE_TABLE_SIZE);
    return -1;
}

FlareRecord* GetFlare(int32_t id)
{
    std::lock_guard<std::mutex> guard(FlareLock);
    if (id < 0 || id >= FLARE_TABLE_SIZE || !Flares[id].Stored.InUse) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        return nullptr;
    }
    return &Flares[id];
}

void ReleaseFlare(int32_t id)
{
    std::lock_guard<std::mutex> guard(FlareLock);
    if (id >= 0 && id < FLARE_TABLE_SIZE) {
        Flares[id].Stored.InUse = 0;
        Flares[id].Parts.clear();
    }
}

bool GetFlareAtlasRow(int32_t sprite, float row[4])
{
    return AtlasRow(sprite, row);
}

int32_t FlaresInUse()
{
    std::lock_guard<std::mutex> guard(FlareLock);
    int32_t n = 0;
    for (const FlareRecord& f : Flares) {
        n += f.Stored.InUse ? 1 : 0;
    }
    return n;
}
