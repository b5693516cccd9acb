// The map's forest-plant and lair side files, "ForestPlantData.fpt" and "LairsData.ldt",
// in the folder of the level's data map. Both are little-endian: a header word (0), a
// count and fixed records, the plant file also a count of empty spots and their records.
//
//   plant record (28 bytes): template row (-1: an empty spot), x, y, z, chunk column,
//                            chunk row, not-gatherable flag (ignored when read)
//   spot record  (20 bytes): x, y, z, chunk column, chunk row
//   lair record  (28 bytes): kind, x, y, z, chunk column, chunk row, animal count
//
// A file is read whole and checked before anything is made from it: a damaged file makes
// nothing and says so.

#include "Morvane_Terrain.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int32_t PLANT_RECORD_BYTES = 28;
const int32_t SPOT_RECORD_BYTES  = 20;
const int32_t LAIR_RECORD_BYTES  = 28;
const int32_t LAIR_ANIMAL_LIMIT  = 1000;       // more animals than this in one lair is a damaged file

struct PlantRecord {
    int32_t  Row;
    qeFloat3 Position;
    int32_t  Chunk[2];
    int32_t  NotGatherable;
};
struct SpotRecord {
    qeFloat3 Position;
    int32_t  Chunk[2];
};
struct LairRecord {
    int32_t  Kind;
    qeFloat3 Position;
    int32_t  Chunk[2];
    int32_t  Animals;
};

// The side files are read through the engine's bounded cursor: a count is checked
// against the bytes left before anything is allocated, and a damaged float (NaN or
// infinite) is a damaged record.
bool ReadInt(QE_ByteCursor& in, int32_t* value, bool& ok)
{
    ok = ok && in.Value(value);
    return ok;
}

bool ReadVector(QE_ByteCursor& in, qeFloat3* v, bool& ok)
{
    ok = ok && in.Value(&v->x) && in.Value(&v->y) && in.Value(&v->z) && std::isfinite(v->x) &&
         std::isfinite(v->y) && std::isfinite(v->z);
    return ok;
}

bool ReadCount(QE_ByteCursor& in, int32_t* count, int32_t recordBytes, bool& ok)
{
    ok = ok && in.Count(count, recordBytes);
    return ok;
}

// Opens a side file for reading; false (the file object has said why) when it cannot.
bool OpenForReading(QE_FileIO& file, const wChar* path)
{
    return file.OpenFile(path, L"rb") == 0;
}

float RandomTurn()
{
    return 6.2f * (float)(rand() % 1000) / 1000.0f;
}

TerrainChunk* ChunkOfRecord(CMorvane_Terrain* terrain, const int32_t chunk[2], int32_t code)
{
    return terrain ? terrain->GetTerrainChunk({ chunk[0], chunk[1] }, code) : nullptr;
}

// A plain file for writing: packaged and mod files are never written.
bool OpenForWriting(QE_FileIO& file, const wChar* path)
{
    if (file.OpenFile(path, L"wb") != 0) {
        return false;
    }
    if (file.IsPackaged()) {
        file.CloseFile();
        return false;
    }
    return true;
}

void WriteVector(QE_FileIO& file, const qeFloat3& v, bool& ok)
{
    ok = ok && file.WriteBytes(&v.x, 4) && file.WriteBytes(&v.y, 4) && file.WriteBytes(&v.z, 4);
}

void ChunkIndexOf(const void* chunk, int32_t index[2])
{
    const TerrainChunk* c = static_cast<const TerrainChunk*>(chunk);
    index[0] = c ? c->Column : -1;
    index[1] = c ? c->Row : -1;
}

} // namespace

/*
================
LoadForestPlantData

Answers false when the file does not exist or is damaged (the terrain then seeds plants
around the trees). A record of row -1 is an empty spot; a plant of a decorative template
is made as it stands, one of a gatherable template gets a freshly chosen sort at its
place, so that the file fixes where gatherable plants grow but not what they are.
================
*/
bool LoadForestPlantData(CMorvane_Terrain* terrain)
{
    wChar path[MAX_PATH];
    GetDataMapSideFile(L"ForestPlantData.fpt", path, MAX_PATH);
    if (!FileExists(path)) {
        return false;
    }
    QE_FileIO file;
    if (!OpenForReading(file, path)) {
        return false;
    }
    QE_ByteCursor in(&file);
    const int64_t size = in.BytesLeft();
    bool ok = true;
    int32_t header = 0;
    int32_t count = 0;
    std::vector<PlantRecord> plants;
    std::vector<SpotRecord> spots;
    if (ReadInt(in, &header, ok) && ReadCount(in, &count, PLANT_RECORD_BYTES, ok)) {
        plants.resize((size_t)count);
        for (PlantRecord& p : plants) {
            (void)(ReadInt(in, &p.Row, ok) && ReadVector(in, &p.Position, ok) && ReadInt(in, &p.Chunk[0], ok) &&
                ReadInt(in, &p.Chunk[1], ok) && ReadInt(in, &p.NotGatherable, ok));
        }
    }
    if (ReadCount(in, &count, SPOT_RECORD_BYTES, ok)) {
        spots.resize((size_t)count);
        for (SpotRecord& s : spots) {
            (void)(ReadVector(in, &s.Position, ok) && ReadInt(in, &s.Chunk[0], ok) && ReadInt(in, &s.Chunk[1], ok));
        }
    }
    const int64_t at = size - in.BytesLeft();
    file.CloseFile();
    if (!ok || at != size) {
        LogMessage(L"Error! LoadForestPlantData <%s>: damaged at byte %d of %d; no plant is made", path, (int)at,
                   (int)size);
        return false;
    }
    for (const PlantRecord& p : plants) {
        TerrainChunk* chunk = ChunkOfRecord(terrain, p.Chunk, 199);
        if (p.Row == -1) {
            AddForestPlantSpot(p.Position, chunk);
        } else if (!IsForestPlantTemplateGatherable(p.Row)) {
            if (!NatureLists.ForestPlants) {
                continue;
            }
            CMVOrvaneForestPlant* plant = NatureLists.ForestPlants->Add(new CMVOrvaneForestPlant);
            CreateCityForestPlant(plant, p.Row, p.Position, qeFloat3(0, RandomTurn(), 0), 1);
            BindForestPlantToChunk(plant, chunk);
        } else {
            SpawnSeasonalForestPlant(p.Position, qeFloat3(0, RandomTurn(), 0), chunk, false);
        }
    }
    for (const SpotRecord& s : spots) {
        AddForestPlantSpot(s.Position, ChunkOfRecord(terrain, s.Chunk, 199));
    }
    return true;
}

/*
================
LoadLairsData

Every lair of the file with its animals: animal j stands on ring j / 5 (5 units apart,
the first at 2.5) at the angle (j mod 5) x 1.2566371 plus 0.19373156 per ring, so five
animals share a ring and each ring is turned a little against the one inside it. The
animals of a lair of kind 3 alternate with the kind's variant.
================
*/
bool LoadLairsData()
{
    wChar path[MAX_PATH];
    GetDataMapSideFile(L"LairsData.ldt", path, MAX_PATH);
    QE_FileIO file;
    if (!OpenForReading(file, path)) {
        return false;
    }
    QE_ByteCursor in(&file);
    const int64_t size = in.BytesLeft();
    bool ok = true;
    int32_t header = 0;
    int32_t count = 0;
    std::vector<LairRecord> lairs;
    if (ReadInt(in, &header, ok) && ReadCount(in, &count, LAIR_RECORD_BYTES, ok)) {
        lairs.resize((size_t)count);
        for (LairRecord& l : lairs) {
            (void)(ReadInt(in, &l.Kind, ok) && ReadVector(in, &l.Position, ok) && ReadInt(in, &l.Chunk[0], ok) &&
                ReadInt(in, &l.Chunk[1], ok) && ReadInt(in, &l.Animals, ok));
            if (ok && (l.Animals < 0 || l.Animals > LAIR_ANIMAL_LIMIT || l.Kind < 0)) {
                ok = false;
            }
        }
    }
    const int64_t at = size - in.BytesLeft();
    file.CloseFile();
    if (!ok || at != size) {
        LogMessage(L"Error! LoadLairsData <%s>: damaged at byte %d of %d; no lair is made", path, (int)at, (int)size);
        return false;
    }
    CMorvane_Terrain* terrain = GetTerrain();
    for (const LairRecord& l : lairs) {
        ChunkOfRecord(terrain, l.Chunk, 122);
        if (!NatureLists.Lairs) {
            return true;
        }
        CMVOrvaneLair* lair = NatureLists.Lairs->Add(new CMVOrvaneLair);
        CreateCityLair(lair, l.Kind, l.Position, qeFloat3(0, 0, 0));
        lair->SideFileAnimalCount = l.Animals;
        for (int32_t j = 0; j < l.Animals; j++) {
            const int32_t ring = j / 5;
            const float angle = (float)(j % 5) * 1.2566371f + (float)ring * 0.19373156f;
            const float distance = 5.0f * (float)ring + 2.5f;
            const qeFloat3 at = l.Position + qeFloat3(distance * cosf(angle), 0, distance * sinf(angle));
            const uint8_t variant = l.Kind == 3 && j % 2 == 0 ? 1 : 0;
            CMVOrvaneWildAnimal* animal = CreateWildAnimal(l.Kind, at, qeFloat3(0, 0, 0), variant);
            BindWildAnimalToLair(animal, lair);
        }
    }
    return true;
}

bool SaveForestPlantData()
{
    wChar path[MAX_PATH];
    GetDataMapSideFile(L"ForestPlantData.fpt", path, MAX_PATH);
    QE_FileIO file;
    if (!OpenForWriting(file, path)) {
        return false;
    }
    const CContainer<CMVOrvaneForestPlant>* plants = NatureLists.ForestPlants;
    const CContainer<ForestPlantSpot>* spots = NatureLists.ForestPlantSpots;
    bool ok = file.WriteInt32(0) && file.WriteInt32(plants ? (int32_t)plants->ElementNum() : 0);
    for (uint32_t i = 0; plants && i < plants->ElementNum(); i++) {
        const CMVOrvaneForestPlant* plant = (*plants)[i];
        int32_t chunk[2];
        ChunkIndexOf(plant->Chunk, chunk);
        ok = ok && file.WriteInt32(plant->TemplateRow);
        WriteVector(file, plant->Position, ok);
        ok = ok && file.WriteInt32(chunk[0]) && file.WriteInt32(chunk[1]) && file.WriteInt32(plant->NotGatherable);
    }
    ok = ok && file.WriteInt32(spots ? (int32_t)spots->ElementNum() : 0);
    for (uint32_t i = 0; spots && i < spots->ElementNum(); i++) {
        const ForestPlantSpot* spot = (*spots)[i];
        int32_t chunk[2];
        ChunkIndexOf(spot->Chunk, chunk);
        WriteVector(file, spot->Position, ok);
        ok = ok && file.WriteInt32(chunk[0]) && file.WriteInt32(chunk[1]);
    }
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! SaveForestPlantData <%s>: a write failed", path);
    }
    return ok;
}

bool SaveLairsData()
{
    wChar path[MAX_PATH];
    GetDataMapSideFile(L"LairsData.ldt", path, MAX_PATH);
    QE_FileIO file;
    if (!OpenForWriting(file, path)) {
        return false;
    }
    const CContainer<CMVOrvaneLair>* lairs = NatureLists.Lairs;
    bool ok = file.WriteInt32(0) && file.WriteInt32(lairs ? (int32_t)lairs->ElementNum() : 0);
    for (uint32_t i = 0; lairs && i < lairs->ElementNum(); i++) {
        const CMVOrvaneLair* lair = (*lairs)[i];
        int32_t chunk[2];
        ChunkIndexOf(lair->Chunk, chunk);
        ok = ok && file.WriteInt32(lair->LairIndex);
        WriteVector(file, lair->Position, ok);
        ok = ok && file.WriteInt32(chunk[0]) && file.WriteInt32(chunk[1]) && file.WriteInt32(lair->SideFileAnimalCount);
    }
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! SaveLairsData <%s>: a write failed", path);
    }
    return ok;
}
