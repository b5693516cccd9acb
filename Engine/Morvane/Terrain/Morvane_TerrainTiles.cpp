// Tile words of the terrain chunks: footprint edits and placement checks (see
// Morvane_TerrainTiles.h).

#include "Morvane_TerrainTiles.h"
#include "Morvane_Terrain.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"

#include <cmath>

// The player's placement rotation (0..3): the building tool sets it before its placement test.
int32_t TilePlacementRotation = 0;

namespace {

// The footprint's first cell and the chunk that holds it.
struct Footprint {
    // Together with C this is the footprint's low corner in whole world units. D runs along x and
    // C along z.
    int32_t       D = 0;                       // minimum corner of the first cell
    int32_t       C = 0;
    int32_t       W = 0;
    int32_t       H = 0;
    // Null when no chunk is found for the first cell. Lx0 and Lz0 then stay 0 and mean nothing, so
    // every caller tests Home first.
    TerrainChunk* Home = nullptr;
    int32_t       Lx0 = 0;                     // first cell in the home chunk
    int32_t       Lz0 = 0;
};

// Turns a centre and a size into a first cell, the chunk that holds it and the cell's place within
// that chunk. The two passes over fertility and flags and the placement test all start from it, so
// they agree on which cells a footprint covers. The code is only handed on to the chunk look-up.
Footprint MakeFootprint(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h, int32_t code)
{
    Footprint f;
    // The cast cuts toward zero: centre 10 with width 3 gives 8.5, so D is 8 and the cells are 8,
    // 9 and 10. Centre -10 gives -11.5, so D is -11.
    f.D = (int32_t)(centre.x - 0.5f * (float)w);
    f.C = (int32_t)(centre.z - 0.5f * (float)h);
    f.W = w;
    f.H = h;
    // The look-up uses the cut corner and not the centre, so the home chunk is the one with the
    // lowest x and z. The rest of a footprint can then only spill toward +x and +z.
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(qeFloat3((float)f.D, 0, (float)f.C));
    if (index.Column >= 0 && index.Row >= 0) {
        f.Home = terrain->GetTerrainChunk(index, code);
    }
    if (f.Home) {
        f.Lx0 = (int32_t)floorf((float)f.D - f.Home->X0);
        f.Lz0 = (int32_t)floorf((float)f.C - f.Home->Z0);
    }
    return f;
}

// A neighbour of the home chunk. Every chunk look-up goes through GetTerrainChunk, so a
// neighbour beyond the map's edge (a negative index as well as one past the last row or
// column) is logged with the caller's code and answered by null, which the caller skips.
TerrainChunk* Neighbour(CMorvane_Terrain* terrain, const TerrainChunk* home, int32_t dColumn, int32_t dRow, int32_t code)
{
    return terrain->GetTerrainChunk({ home->Column + dColumn, home->Row + dRow }, code);
}

// Works on the unsigned form of the word so that the top bit, 31, can be set and cleared like the
// others. Any nonzero value sets the mask's bits, zero clears them, and all other bits stay.
void WriteBit(int32_t& word, uint32_t mask, int32_t value)
{
    word = (int32_t)(value ? ((uint32_t)word | mask) : ((uint32_t)word & ~mask));
}

// A word of the array by its indices, ignored outside it.
void WriteTile(TerrainChunk* chunk, int32_t row, int32_t column, uint32_t mask, int32_t value)
{
    if (row >= 0 && row < TERRAIN_TILE_SIDE && column >= 0 && column < TERRAIN_TILE_SIDE) {
        WriteBit(chunk->TileFlags[row][column], mask, value);
    }
}

// Tests the footprint's four outer coordinates, cut to whole units, against the map's range, both
// limits included. The upper ones are the end of the last cell, not its start.
bool InsideMap(const qeFloat3& centre, int32_t w, int32_t h)
{
    const float hw = 0.5f * (float)w;
    const float hh = 0.5f * (float)h;
    const int32_t corners[4] = { (int32_t)(centre.x - hw), (int32_t)(centre.x + hw), (int32_t)(centre.z - hh),
                                 (int32_t)(centre.z + hh) };
    for (int32_t v : corners) {
        if (v < TERRAIN_MAP_MIN || v > TERRAIN_MAP_MAX) {
            return false;
        }
    }
    return true;
}

// The bits are weights that add up, not exclusive grades: low and high together give 1.3333.
// CheckTerrainAreaTiles caps its final average for this reason.
float Fertility(int32_t word)
{
    return ((word & TILE_FERTILITY_LOW) ? 0.3333f : 0.0f) + ((word & TILE_FERTILITY_MID) ? 0.6666f : 0.0f) +
           ((word & TILE_FERTILITY_HIGH) ? 1.0f : 0.0f);
}

// Tells how many weights Fertility added for the same word, which is what a border sample adds to
// the divisor.
int32_t FertilityBits(int32_t word)
{
    return ((word & TILE_FERTILITY_LOW) ? 1 : 0) + ((word & TILE_FERTILITY_MID) ? 1 : 0) +
           ((word & TILE_FERTILITY_HIGH) ? 1 : 0);
}

// The ends are exclusive, so a rectangle whose minimum equals its end holds no cell. Here i and k
// count from the footprint's first cell, not from a chunk's.
bool InRect(const TileRect& r, int32_t i, int32_t k)
{
    return r.MinX <= i && i < r.EndX && r.MinZ <= k && k < r.EndZ;
}

} // namespace

/*
================
SetTerrainTileFlags

The home chunk takes the cells it holds and keeps its own borders: column 0 for cells at
local x 0, column 129 for cells at local x 127 (and for the first cell beyond its +x
edge), row 0 and row 129 for cells at local z 0 and 127. The neighbours then take the
cells beyond the home chunk's +x and +z edges, and the facing border of each edge the
footprint touched: row 129 of the -z neighbour, column 0 of the +x neighbour, row 0 of
the +z neighbour. Each changed chunk is uploaded.
================
*/
void SetTerrainTileFlags(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h, int32_t bit,
                         int32_t value)
{
    if (!terrain) {
        return;
    }
    if (bit < 0 || bit > 31 || w <= 0 || h <= 0) {
        // A caller's mistake: no cell is touched, but it is said.
        LogMessage(L"Error! SetTerrainTileFlags: footprint %d x %d, bit %d", w, h, bit);
        return;
    }
    const Footprint f = MakeFootprint(terrain, centre, w, h, 27);
    if (!f.Home) {
        return;
    }
    // Shifted as unsigned because bit 31 is allowed; the range test above keeps the shift count
    // valid.
    const uint32_t mask = 1u << bit;
    bool beyondX = false, beyondZ = false, beyondBoth = false;
    bool plusXEdge = false, lowZEdge = false, highZEdge = false;
    // The home pass also notes which neighbours are concerned, so chunks the footprint does not
    // reach are never looked up. In the arrays, local cell (lx, lz) sits at row lz + 1, column lx
    // + 1; indices 0 and 129 are the borders.
    for (int32_t k = 0; k < h; k++) {
        for (int32_t i = 0; i < w; i++) {
            const int32_t lx = f.Lx0 + i;
            const int32_t lz = f.Lz0 + k;
            if (lx < 0 || lz < 0) {
                continue;                      // before the home chunk: a footprint off the map's edge
            }
            if (lx < 128 && lz < 128) {
                WriteTile(f.Home, lz + 1, lx + 1, mask, value);
                if (lx == 0) {
                    WriteTile(f.Home, lz + 1, 0, mask, value);
                }
                if (lx == 127) {
                    WriteTile(f.Home, lz + 1, 129, mask, value);
                    plusXEdge = true;
                }
                if (lz == 0) {
                    WriteTile(f.Home, 0, lx + 1, mask, value);
                    lowZEdge = true;
                }
                if (lz == 127) {
                    WriteTile(f.Home, 129, lx + 1, mask, value);
                    highZEdge = true;
                }
            } else if (lx == 128 && lz < 128) {
                // The first cell past the +x edge belongs to the neighbour, but its copy is the
                // home chunk's own column 129. It is written here and the cell itself in the pass
                // for beyondX.
                WriteTile(f.Home, lz + 1, 129, mask, value);
            }
            // These three flags split the cells outside the home chunk by the neighbour that holds
            // them: +x, +z or the diagonal one. With Lx0 = 126 and w = 4, cells 128 and 129 set
            // beyondX and land at nx 0 and 1.
            beyondX = beyondX || (lx >= 128 && lz < 128);
            beyondZ = beyondZ || (lz >= 128 && lx < 128);
            beyondBoth = beyondBoth || (lx >= 128 && lz >= 128);
        }
    }
    // Uploading once after the loops sends all the changed words together rather than once per
    // cell.
    terrain->UploadTileFlags(f.Home);

    if (beyondX) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 1, 0, 28)) {
            // The row offset is taken from the neighbour's own origin, while the column offset is
            // the home one less 128, the width of a chunk without its borders.
            const int32_t nz0 = (int32_t)((float)f.C - n->Z0);
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t nx = f.Lx0 + i - 128;
                    const int32_t nz = nz0 + k;
                    // The limit 128 is one past the last cell on purpose: it becomes index 129, so
                    // the neighbour's far border is written too when the footprint reaches that
                    // far.
                    if (nx >= 0 && nx <= 128 && nz >= 0 && nz <= 128) {
                        WriteTile(n, nz + 1, nx + 1, mask, value);
                    }
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
    // Chunk rows run against z, so the neighbour on the low z side is Row + 1. Its row 129 stands
    // for the strip just past its +z edge, which is the home chunk's lz 0.
    if (lowZEdge) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 0, 1, 29)) {
            for (int32_t i = 0; i < w; i++) {
                const int32_t lx = f.Lx0 + i;
                if (lx >= 0 && lx <= 128) {
                    WriteTile(n, 129, lx + 1, mask, value);
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
    // The +x neighbour can be visited twice, above for the cells it holds and here for its column
    // 0, which mirrors the home chunk's lx 127. A footprint that ends exactly on the edge needs
    // only this pass.
    if (plusXEdge) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 1, 0, 30)) {
            for (int32_t k = 0; k < h; k++) {
                const int32_t lz = f.Lz0 + k;
                if (lz >= 0 && lz <= 128) {
                    WriteTile(n, lz + 1, 0, mask, value);
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
    // The same for the +z neighbour at Row - 1: its row 0 mirrors the home chunk's lz 127.
    if (highZEdge) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 0, -1, 31)) {
            for (int32_t i = 0; i < w; i++) {
                const int32_t lx = f.Lx0 + i;
                if (lx >= 0 && lx <= 128) {
                    WriteTile(n, 0, lx + 1, mask, value);
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
    // Only columns the home chunk also spans are taken here; cells past both edges are left to the
    // diagonal pass.
    if (beyondZ) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 0, -1, 32)) {
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t lx = f.Lx0 + i;
                    const int32_t nz = f.Lz0 + k - 128;
                    if (lx >= 0 && lx < 128 && nz >= 0 && nz <= 128) {
                        WriteTile(n, nz + 1, lx + 1, mask, value);
                    }
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
    if (beyondBoth) {
        if (TerrainChunk* n = Neighbour(terrain, f.Home, 1, -1, 33)) {
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t nx = f.Lx0 + i - 128;
                    const int32_t nz = f.Lz0 + k - 128;
                    if (nx >= 0 && nx <= 128 && nz >= 0 && nz <= 128) {
                        WriteTile(n, nz + 1, nx + 1, mask, value);
                        // The diagonal neighbour's first row of cells is also copied into its row
                        // 0 border, as the home pass does for lz 0.
                        if (nz == 0) {
                            WriteTile(n, 0, nx + 1, mask, value);
                        }
                    }
                }
            }
            terrain->UploadTileFlags(n);
        }
    }
}

/*
================
CheckTerrainAreaTiles

Each cell counts with its own word, read from the chunk that holds it; a cell on its
chunk's edge also with the border word beside it, as an extra sample weighted by the
number of fertility bits it carries. The neighbours are the six of SetTerrainTileFlags,
looked up under the same conditions: the chunks that hold cells beyond the home chunk's
+x edge (code 37), beyond its +z edge (41) and beyond both (42), and the chunks whose
facing border copies an edge the footprint touched (low z: 38, +x: 39, high z: 40),
whose border words are sampled the same way.
================
*/
float CheckTerrainAreaTiles(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h)
{
    if (!terrain) {
        return 0.0f;
    }
    if (w <= 0 || h <= 0) {
        LogMessage(L"Error! CheckTerrainAreaTiles: footprint %d x %d", w, h);
        return 0.0f;
    }
    const Footprint f = MakeFootprint(terrain, centre, w, h, 36);
    if (!f.Home) {
        return 0.0f;
    }
    float sum = 0.0f;
    int32_t extra = 0;
    // A border word raises the sum and the divisor together. One with only the middle bit adds
    // 0.6666 and 1; one without fertility bits adds nothing to either and leaves the average as it
    // was.
    auto sample = [&](const TerrainChunk* chunk, int32_t row, int32_t column) {
        if (row >= 0 && row < TERRAIN_TILE_SIDE && column >= 0 && column < TERRAIN_TILE_SIDE) {
            const int32_t word = chunk->TileFlags[row][column];
            sum += Fertility(word);
            extra += FertilityBits(word);
        }
    };
    // One cell of a chunk at local (lx, lz), 0 to 127: its word and its edge samples.
    auto cell = [&](const TerrainChunk* chunk, int32_t lx, int32_t lz) {
        // The cell's own word does not touch extra, because the divisor already counts it through
        // w * h. A corner cell, such as (0, 0), takes two border samples.
        sum += Fertility(chunk->TileFlags[lz + 1][lx + 1]);
        if (lx == 0) sample(chunk, lz + 1, 0);
        if (lx == 127) sample(chunk, lz + 1, 129);
        if (lz == 0) sample(chunk, 0, lx + 1);
        if (lz == 127) sample(chunk, 129, lx + 1);
    };

    // Home pass.
    bool beyondX = false, beyondZ = false, beyondBoth = false;
    bool plusXEdge = false, lowZEdge = false, highZEdge = false;
    // This pass must keep the same edge conditions as SetTerrainTileFlags, since the borders read
    // here are the ones written there.
    for (int32_t k = 0; k < h; k++) {
        for (int32_t i = 0; i < w; i++) {
            const int32_t lx = f.Lx0 + i;
            const int32_t lz = f.Lz0 + k;
            if (lx < 0 || lz < 0) {
                continue;
            }
            if (lx < 128 && lz < 128) {
                cell(f.Home, lx, lz);
                plusXEdge = plusXEdge || lx == 127;
                lowZEdge = lowZEdge || lz == 0;
                highZEdge = highZEdge || lz == 127;
            } else if (lx == 128 && lz < 128) {
                sample(f.Home, lz + 1, 129);
            }
            beyondX = beyondX || (lx >= 128 && lz < 128);
            beyondZ = beyondZ || (lz >= 128 && lx < 128);
            beyondBoth = beyondBoth || (lx >= 128 && lz >= 128);
        }
    }
    // The neighbours add the cells they hold, and the facing borders their copies.
    if (beyondX) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 1, 0, 37)) {
            const int32_t nz0 = (int32_t)((float)f.C - n->Z0);
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t nx = f.Lx0 + i - 128;
                    const int32_t nz = nz0 + k;
                    // The limit is below 128 here, unlike in the writing pass: only real cells may
                    // go through the cell helper, which then adds the far border itself as a
                    // sample.
                    if (nx >= 0 && nx < 128 && nz >= 0 && nz < 128) {
                        cell(n, nx, nz);
                    }
                }
            }
        }
    }
    if (lowZEdge) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 0, 1, 38)) {
            for (int32_t i = 0; i < w; i++) {
                const int32_t lx = f.Lx0 + i;
                if (lx >= 0 && lx < 128) {
                    sample(n, 129, lx + 1);
                }
            }
        }
    }
    if (plusXEdge) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 1, 0, 39)) {
            for (int32_t k = 0; k < h; k++) {
                const int32_t lz = f.Lz0 + k;
                if (lz >= 0 && lz < 128) {
                    sample(n, lz + 1, 0);
                }
            }
        }
    }
    if (highZEdge) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 0, -1, 40)) {
            for (int32_t i = 0; i < w; i++) {
                const int32_t lx = f.Lx0 + i;
                if (lx >= 0 && lx < 128) {
                    sample(n, 0, lx + 1);
                }
            }
        }
    }
    if (beyondZ) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 0, -1, 41)) {
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t lx = f.Lx0 + i;
                    const int32_t nz = f.Lz0 + k - 128;
                    if (lx >= 0 && lx < 128 && nz >= 0 && nz < 128) {
                        cell(n, lx, nz);
                    }
                }
            }
        }
    }
    if (beyondBoth) {
        if (const TerrainChunk* n = Neighbour(terrain, f.Home, 1, -1, 42)) {
            for (int32_t k = 0; k < h; k++) {
                for (int32_t i = 0; i < w; i++) {
                    const int32_t nx = f.Lx0 + i - 128;
                    const int32_t nz = f.Lz0 + k - 128;
                    if (nx >= 0 && nx < 128 && nz >= 0 && nz < 128) {
                        cell(n, nx, nz);
                    }
                }
            }
        }
    }
    // A 1 x 1 footprint at lx 127, lz 50 reads its own word, the home border and the +x
    // neighbour's column 0. If all three carry only the high bit, the sum is 3 and the divisor 1 +
    // 2, which gives 1. Cells that no chunk holds still count in w * h and pull the result down.
    const float result = sum / (float)(w * h + extra);
    return result < 1.0f ? result : 1.0f;
}

// Maps a rectangle given in the unturned footprint's cells to the turned one. The sizes w and h
// are those of the footprint as it will be placed. For w = 4, h = 6 and a rectangle x 0 to 3, z 0
// to 1, rotation 1 gives x 0 to 1, z 0 to 3, and rotation 2 gives x 1 to 4, z 5 to 6. Values other
// than 1 to 3 leave it unchanged.
TileRect RotateTileRect(const TileRect& r, int32_t rotation, int32_t w, int32_t h)
{
    TileRect t = r;
    switch (rotation) {
    case 1:
        t = { r.MinZ, r.MinX, r.EndZ, r.EndX };
        break;
    case 2:
        // Mirroring swaps the roles of the two ends, so each new minimum comes from an old end;
        // this keeps minimum below end and the ends exclusive.
        t = { w - r.EndX, h - r.EndZ, w - r.MinX, h - r.MinZ };
        break;
    case 3:
        // The axes are swapped and x is then mirrored within w. The example rectangle becomes x 3
        // to 4, z 0 to 3.
        t = { w - r.EndZ, r.MinX, w - r.MinZ, r.EndX };
        break;
    default:
        break;
    }
    return t;
}

// Judges only the footprint cells that lie in this chunk. The start is the footprint's first cell
// in the chunk's local cells and may be negative, so the caller can pass the same footprint to
// several chunks and combine their answers. A null chunk raises no objection.
bool CheckChunkFootprint(const TerrainChunk* chunk, int32_t startX, int32_t startZ, int32_t w, int32_t h,
                         const TileRect& land, const TileRect& water)
{
    if (!chunk) {
        return true;
    }
    for (int32_t k = 0; k < h; k++) {
        for (int32_t i = 0; i < w; i++) {
            const int32_t lx = startX + i;
            const int32_t lz = startZ + k;
            // Cells of other chunks are passed over, and border words are never read: each cell is
            // judged once, by the chunk that owns it.
            if (lx < 0 || lx > 127 || lz < 0 || lz > 127) {
                continue;
            }
            // Only the low byte of the word takes part in the tests below. A building bit refuses
            // the cell whether or not it lies in one of the rectangles.
            const int32_t g = chunk->TileFlags[lz + 1][lx + 1] & 0xFF;
            if (g & TILE_MASK_BUILDING) {
                return false;
            }
            // A set bit of this mask means the cell is taken or unfit, not that it is free.
            if (InRect(land, i, k) && (g & TILE_MASK_FREE)) {
                return false;
            }
            // The water part asks for the opposite kind of ground: each of its cells must have the
            // below-level bit. A cell in neither rectangle needs only to be without a building.
            if (InRect(water, i, k) && !(g & TILE_BELOW_LEVEL)) {
                return false;
            }
        }
    }
    return true;
}

// Tests the home chunk and up to three neighbours toward +x and +z. This covers the footprint
// while w and h are at most 129, as the first cell is at most 127 and the last then at most 255.
// The rectangles are turned by the shared TilePlacementRotation, but w and h are used as passed,
// so the caller gives them already turned.
bool CanPlaceFootprint(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h, const TileRect& land,
                       const TileRect& water)
{
    if (!terrain || !InsideMap(centre, w, h)) {
        return false;
    }
    const TileRect landTurned = RotateTileRect(land, TilePlacementRotation, w, h);
    const TileRect waterTurned = RotateTileRect(water, TilePlacementRotation, w, h);
    const Footprint f = MakeFootprint(terrain, centre, w, h, 35);
    if (!f.Home) {
        return true;
    }
    auto check = [&](const TerrainChunk* chunk) {
        // For a neighbour the start is negative. With Lx0 = 126 the +x neighbour gets -2, so
        // footprint cells 0 and 1 are skipped there and cell 2 is its local 0.
        return CheckChunkFootprint(chunk, f.D - (int32_t)chunk->X0, f.C - (int32_t)chunk->Z0, w, h, landTurned,
                                   waterTurned);
    };
    if (!check(f.Home)) {
        return false;
    }
    // Both tests ask the same thing, whether the last cell lies past 127. From 126 a width of 2
    // ends at 127 and stays home, while a width of 3 reaches 128.
    const bool pastX = f.Lx0 + w >= 129;
    const bool pastZ = f.Lz0 + h > 128;
    if (pastX) {
        // Column 7 is the last of a grid eight chunks wide, so nothing could hold the cells beyond
        // it. The number is fixed here and not read from ChunksPerRow.
        if (f.Home->Column == 7) {
            return false;
        }
        const TerrainChunk* n = Neighbour(terrain, f.Home, 1, 0, 90);
        if (n && !check(n)) {
            return false;
        }
    }
    if (pastZ) {
        // Row 0 is the far +z edge of the map, since rows count down as z grows.
        if (f.Home->Row == 0) {
            return false;
        }
        const TerrainChunk* n = Neighbour(terrain, f.Home, 0, -1, 91);
        if (n && !check(n)) {
            return false;
        }
    }
    // The two edge tests above have already returned for the last column and for row 0, so the
    // diagonal neighbour lies within an eight-wide grid here.
    if (pastX && pastZ) {
        const TerrainChunk* n = Neighbour(terrain, f.Home, 1, -1, 92);
        if (n && !check(n)) {
            return false;
        }
    }
    return true;
}

// A plainer test than CanPlaceFootprint: there are no rectangles and no rotation, and any bit of
// the mask on any cell refuses the whole footprint. It finds the chunks through the footprint's
// corners instead of through a home chunk.
bool IsFootprintFree(CMorvane_Terrain* terrain, const qeFloat3& centre, int32_t w, int32_t h)
{
    if (!terrain || !InsideMap(centre, w, h)) {
        return false;
    }
    const int32_t d = (int32_t)(centre.x - 0.5f * (float)w);
    const int32_t c = (int32_t)(centre.z - 0.5f * (float)h);
    const int32_t xEnd = (int32_t)(centre.x + 0.5f * (float)w);
    const int32_t zEnd = (int32_t)(centre.z + 0.5f * (float)h);
    // The end corners lie one past the last cell, so they may name a chunk that holds none of the
    // footprint. Such a chunk costs a scan but cannot refuse anything, as its cells are all
    // skipped.
    const qeInt2 corners[4] = { qeInt2(d, c), qeInt2(d, zEnd), qeInt2(xEnd, c), qeInt2(xEnd, zEnd) };
    const TerrainChunk* tested[4] = {};
    for (int n = 0; n < 4; n++) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(qeFloat3((float)corners[n].x, 0, (float)corners[n].y));
        const TerrainChunk* chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 34) : nullptr;
        // Several corners usually share a chunk, and each chunk is scanned once. A corner without
        // a chunk is treated as already seen, so it is passed over and chunk is never null below.
        bool seen = !chunk;
        for (int m = 0; m < n && !seen; m++) {
            seen = tested[m] == chunk;
        }
        tested[n] = chunk;
        if (seen) {
            continue;
        }
        for (int32_t k = 0; k < h; k++) {
            for (int32_t i = 0; i < w; i++) {
                const int32_t lx = d + i - (int32_t)chunk->X0;
                const int32_t lz = c + k - (int32_t)chunk->Z0;
                if (lx < 0 || lx > 127 || lz < 0 || lz > 127) {
                    continue;
                }
                if (chunk->TileFlags[lz + 1][lx + 1] & TILE_MASK_FREE) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Walks from a toward b in steps of one unit and stops at the first uneven point. Lines shorter
// than 2 units have no step between their ends and are answered with false.
bool IsLineOverUnevenGround(const CMorvane_Terrain* terrain, const qeInt2& a, const qeInt2& b)
{
    if (!terrain || (a.x == b.x && a.y == b.y)) {
        return false;
    }
    const float vx = (float)(b.x - a.x);
    const float vz = (float)(b.y - a.y);
    const float length = sqrtf(vx * vx + vz * vz);
    const int32_t n = (int32_t)floorf(length);
    if (n <= 1) {
        return false;
    }
    const float ux = vx / length;
    const float uz = vz / length;
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8), so steps 1 to 4 read (0,
    // 0), (1, 1), (1, 2) and (2, 3). Rounding down can bring the first step back to the starting
    // point.
    for (int32_t s = 1; s < n; s++) {
        const int32_t x = a.x + (int32_t)floorf((float)s * ux);
        const int32_t z = a.y + (int32_t)floorf((float)s * uz);
        if (terrain->GetTileFlagsAtGridPoint(x, z) & TILE_MASK_UNEVEN) {
            return true;
        }
    }
    return false;
}

// Takes the road bits off the whole map and keeps every other bit.
void ClearAllRoadTiles(CMorvane_Terrain* terrain)
{
    if (!terrain) {
        return;
    }
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < terrain->Rows[c]->ElementNum(); e++) {
            TerrainChunk* chunk = (*terrain->Rows[c])[e];
            int32_t* word = &chunk->TileFlags[0][0];
            // The walk treats the two-dimensional array as one run of words, borders included. As
            // the copies are cleared along with the cells they mirror, no neighbour pass is needed
            // here.
            for (int32_t n = 0; n < TERRAIN_TILE_WORDS; n++) {
                word[n] &= ~TILE_MASK_ROADS;
            }
            terrain->UploadTileFlags(chunk);
        }
    }
}
