// Save block "Terrain": the tile words of every chunk, so that roads, buildings, fields,
// plazas and the ground bits come back exactly; the heights come from the data map again.
//
//   tag            16 bytes   "Terrain" and a zero, UTF-16
//   chunksPerRow   int32      8
//   rowCount       int32      8
//   rows           int32      chunk rows that follow
//   per row        int32      chunks of the row, then 16,900 int32 per chunk (130 x 130, borders included)
//
// An 8 x 8 terrain writes 16 + 12 + 8 x (4 + 8 x 67,600) = 4,326,460 bytes.

#include "Morvane_Terrain.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cstring>

namespace {

const int32_t TERRAIN_TAG_UNITS = 8;
const int64_t CHUNK_TILE_BYTES  = (int64_t)TERRAIN_TILE_WORDS * 4;

int64_t BlockBodySize(const CMorvane_Terrain* terrain)
{
    int64_t size = 12;
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        size += 4 + (int64_t)terrain->Rows[c]->ElementNum() * CHUNK_TILE_BYTES;
    }
    return size;
}

} // namespace

int64_t TerrainSaveBlockSize(const CMorvane_Terrain* terrain)
{
    return TERRAIN_TAG_UNITS * 2 + BlockBodySize(terrain);
}

bool SaveTerrainDataToSaveFileBin(CMorvane_Terrain* terrain, QE_FileIO* file)
{
    if (!terrain || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a packaged save is never written
    }
    wChar tag[TERRAIN_TAG_UNITS] = { L'T', L'e', L'r', L'r', L'a', L'i', L'n', 0 };
    bool ok = file->WriteWCharArray(tag, TERRAIN_TAG_UNITS) && file->WriteInt32(terrain->ChunksPerRow) &&
              file->WriteInt32(terrain->RowCount) && file->WriteInt32((int32_t)terrain->Rows.ElementNum());
    for (uint32_t c = 0; ok && c < terrain->Rows.ElementNum(); c++) {
        const CContainer<TerrainChunk>& row = *terrain->Rows[c];
        ok = file->WriteInt32((int32_t)row.ElementNum());
        for (uint32_t e = 0; ok && e < row.ElementNum(); e++) {
            ok = file->WriteInt32Array(&row[e]->TileFlags[0][0], TERRAIN_TILE_WORDS);
        }
    }
    if (!ok) {
        LogMessage(L"Error! SaveTerrainDataToSaveFileBin: a write failed");
    }
    return ok;
}

/*
================
LoadTerrainDataFromSaveFileBin

The block is read into the terrain's own rows and chunks, each chunk's GPU copy then given
the loaded words: into the copy it has (held uploads go once the hold ends), else a new one. A block of another grid than the terrain's, or one cut short,
is refused before any word changes: its words would land in the wrong cells.
================
*/
bool LoadTerrainDataFromSaveFileBin(CMorvane_Terrain* terrain, QE_FileIO* file)
{
    if (!terrain || !file) {
        return false;
    }
    wChar tag[TERRAIN_TAG_UNITS + 1] = {};
    if (!file->ReadWCharArray(tag, TERRAIN_TAG_UNITS)) {
        LogMessage(L"Error! LoadTerrainDataFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadTerrainDataFromSaveFileBin <%s>", tag);
    const int64_t body = BlockBodySize(terrain);
    if (file->BytesLeft() < body) {
        LogMessage(L"Error! LoadTerrainDataFromSaveFileBin: %d bytes left for a block of %d", (int)file->BytesLeft(),
                   (int)body);
        return false;
    }
    int32_t chunksPerRow = 0;
    int32_t rowCount = 0;
    int32_t rows = 0;
    if (!file->ReadInt32(&chunksPerRow) || !file->ReadInt32(&rowCount) || !file->ReadInt32(&rows)) {
        return false;
    }
    if (chunksPerRow != terrain->ChunksPerRow || rowCount != terrain->RowCount ||
        rows != (int32_t)terrain->Rows.ElementNum()) {
        LogMessage(L"Error! LoadTerrainDataFromSaveFileBin grid %d x %d (%d rows) for a terrain of %d x %d (%d rows)",
                   chunksPerRow, rowCount, rows, terrain->ChunksPerRow, terrain->RowCount,
                   (int)terrain->Rows.ElementNum());
        return false;
    }
    const int64_t start = file->Tell();
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        int32_t chunks = 0;
        if (!file->ReadInt32(&chunks) || chunks != (int32_t)terrain->Rows[c]->ElementNum()) {
            LogMessage(L"Error! LoadTerrainDataFromSaveFileBin row %d holds %d chunks of %d", (int)c, chunks,
                       (int)terrain->Rows[c]->ElementNum());
            return false;
        }
        if (file->Seek(CHUNK_TILE_BYTES * chunks, 1) != 0) {
            return false;
        }
    }
    // The counts agree: the words go in.
    file->Seek(start, 0);
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        CContainer<TerrainChunk>& row = *terrain->Rows[c];
        int32_t chunks = 0;
        if (!file->ReadInt32(&chunks)) {
            return false;
        }
        for (uint32_t e = 0; e < row.ElementNum(); e++) {
            if (!file->ReadInt32Array(&row[e]->TileFlags[0][0], TERRAIN_TILE_WORDS)) {
                LogMessage(L"Error! LoadTerrainDataFromSaveFileBin: chunk %d %d cannot be read", (int)e, (int)c);
                return false;
            }
            if (row[e]->TileFlagBuffer && row[e]->TileFlagTexture) {
                terrain->UploadTileFlags(row[e]);   // held by a game's load: sent once at its end
            } else {
                terrain->CreateTileFlagBuffer(row[e]);
            }
        }
    }
    terrain->ChunksPerRow = chunksPerRow;
    terrain->RowCount = rowCount;
    return true;
}
