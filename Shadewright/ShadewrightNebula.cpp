// The editor's nebula generation and its blob definition text.
#include "ShadewrightNebula.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Scatters sprites around a nebula's blobs and keeps the blob definition in a text file.
// Generation first moves the nebula's position to the mean of its blobs, then appends one record
// per blob and fills it with a core sprite and layer sprites placed at random. Loading replaces
// the blobs but not the records, and generating adds to those already there, so
// DeleteNebulaSprites has to run before a new generation if the old sprites are to go. All the
// random draws share the C library's rand sequence.
float Unit()
{
    // Gives steps of a thousandth from 0 to 0.999; 1 is never reached, so a range scaled by it
    // stops just short of its upper end.
    return (float)(rand() % 1000) / 1000.0f;
}

NebulaSprite* NewSprite(NebulaBlobRecord* record)
{
    return record->Groups[0].Add(new NebulaSprite);
}

// The angle is in radians, from 0 to 5.994, a little less than a full turn. Cosine and sine are
// stored beside it and must be renewed whenever it changes.
void SetAngle(NebulaSprite* s)
{
    s->Angle = Unit() * 6.0f;
    s->Cos = cosf(s->Angle);
    s->Sin = sinf(s->Angle);
}

} // namespace

// Returns the first distance below nearDistance, not the smallest one. With a limit of 0.4,
// distances 0.9, 0.3 and 0.2 give 0.3. When none is below the limit, the distance to the sprite
// placed last is returned. An empty list gives -1, which no real distance can be.
float NebulaSpacingMeasure(const NebulaSprite* placed, uint32_t count, const qeFloat3& draw, float nearDistance)
{
    if (count == 0) {
        return -1.0f;
    }
    for (uint32_t i = 0; i < count; i++) {
        const float d = DistanceFloat3(placed[i].Position, draw);
        if (d < nearDistance) {
            return d;
        }
    }
    return DistanceFloat3(placed[count - 1].Position, draw);
}

// The blobs themselves stay, so the sprites can be generated again from them. A null nebula is
// accepted.
void DeleteNebulaSprites(CMVNebula* nebula)
{
    if (nebula) {
        nebula->BlobRecords.DeleteAllPointers();   // each record owns its groups' sprites
    }
}

/*
================
GenerateNebulaSprites
================
*/
void GenerateNebulaSprites(CMVNebula* nebula)
{
    if (!nebula) {
        return;
    }
    const uint32_t count = nebula->Blobs.ElementNum();
    if (count == 0) {
        nebula->BoundingRadius = NEBULA_EMPTY_RADIUS;
        return;
    }
    qeFloat3 sum;
    for (uint32_t i = 0; i < count; i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        sum += nebula->Position + qeFloat3(b->x, b->y, b->z);
    }
    const qeFloat3 centre = sum * (1.0f / (float)count);
    float bound = 0.0f;
    for (uint32_t i = 0; i < count; i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        // Adding the blob's size to its distance makes the radius cover the whole blob. Blobs at x
        // 0 and 10 with sizes 2 and 4 have their centre at 5 and reach 7 and 9, so the bound is 9.
        const float reach = DistanceFloat3(nebula->Position + qeFloat3(b->x, b->y, b->z), centre) + b->size;
        bound = reach > bound ? reach : bound;
    }
    // Blob positions are relative to the nebula, so they take the opposite move and stay where
    // they were in the world. With the position at 0 and the centre at 5, blobs 0 and 10 become -5
    // and 5. This must be computed before Position is overwritten.
    const qeFloat3 shift = nebula->Position - centre;
    for (uint32_t i = 0; i < count; i++) {
        NebulaBlob* b = nebula->Blobs[i];
        b->x += shift.x;
        b->y += shift.y;
        b->z += shift.z;
    }
    nebula->Position = centre;
    nebula->BoundingRadius = bound;
    // Remembers where the new records begin, so that records from an earlier run get no second set
    // of sprites.
    const uint32_t first = nebula->BlobRecords.ElementNum();
    for (uint32_t i = 0; i < count; i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        NebulaBlobRecord* record = nebula->BlobRecords.Add(new NebulaBlobRecord);
        record->Centre = nebula->Position + qeFloat3(b->x, b->y, b->z);
        record->Radius = b->size;
        record->Owner = nebula;
    }
    for (uint32_t r = first; r < nebula->BlobRecords.ElementNum(); r++) {
        NebulaBlobRecord* record = nebula->BlobRecords[r];
        // The blob's radius is the unit for every offset, spacing and size below, so the sprite
        // pattern scales with the blob.
        const float d = record->Radius;
        if (nebula->CoreDefinitions.ElementNum() > 0) {
            const NebulaSpriteDefinition* core = nebula->CoreDefinitions[0];
            NebulaSprite* s = NewSprite(record);
            s->Position = record->Centre;
            s->Size[0] = s->Size[1] = (Unit() * (core->MaxSize - core->MinSize) + core->MinSize) * d;
            SetAngle(s);
            s->SpriteIndex = core->SpriteIndex;
            s->Value = Unit() * (core->MaxValue - core->MinValue) + core->MinValue;
            s->Cos = cosf(s->Angle);
            s->Sin = sinf(s->Angle);
        }
        for (int32_t j = 0; j < nebula->LayersInUse; j++) {
            // The first two layers have definition lists of their own; the third and all later
            // ones share the last list.
            CContainer<NebulaSpriteDefinition>& layer = nebula->LayerDefinitions[j < 2 ? j : 2];
            if (layer.ElementNum() == 0) {
                continue;
            }
            const uint32_t pick = layer.ElementNum() == 1 ? 0u : (uint32_t)(rand() % (int)layer.ElementNum());
            const NebulaSpriteDefinition* def = layer[pick];
            if (!def) {
                continue;
            }
            // The spacing search over the sprites placed before this one.
            CContainer<NebulaSprite>& group = record->Groups[0];
            // The container holds pointers while the spacing measure walks a contiguous array, so
            // the sprites are copied for it.
            std::vector<NebulaSprite> placed;
            for (uint32_t k = 0; k < group.ElementNum(); k++) {
                placed.push_back(*group[k]);
            }
            qeFloat3 at = record->Centre;
            for (int32_t draw = 0; draw < 100; draw++) {
                // Each axis is drawn from a cube reaching 0.6 of the radius either way: with a
                // radius of 10, a draw of 0.25 gives 3 - 6 = -3.
                at = record->Centre + qeFloat3(Unit() * 1.2f * d - 0.6f * d, Unit() * 1.2f * d - 0.6f * d,
                                               Unit() * 1.2f * d - 0.6f * d);
                const float measure =
                    NebulaSpacingMeasure(placed.data(), (uint32_t)placed.size(), at, 0.4f * d);
                // Any sprite nearer than 0.4 of the radius yields a measure that fails this test.
                // If no draw passes, the hundredth is used as it is.
                if (measure >= 0.5f * d) {
                    break;
                }
            }
            NebulaSprite* s = NewSprite(record);
            s->Position = at;
            // Sprites near the middle get a fixed, slightly uneven size; only the outer ones use
            // the definition's size range.
            if (DistanceFloat3(at, record->Centre) < 0.4f * d) {
                s->Size[0] = 0.3f * d;
                s->Size[1] = 0.35f * d;
            } else {
                s->Size[0] = s->Size[1] = d * (Unit() * (def->MaxSize - def->MinSize) + def->MinSize);
            }
            s->SpriteIndex = def->SpriteIndex;
            // A spread of zero or more replaces the searched position with a free draw in its own
            // cube, while the size chosen above stays. A negative spread keeps the searched
            // position.
            if (def->Spread >= 0.0f) {
                const float t = def->Spread;
                s->Position = record->Centre + qeFloat3(Unit() * 2.0f * t * d - t * d, Unit() * 2.0f * t * d - t * d,
                                                        Unit() * 2.0f * t * d - t * d);
            }
            s->Value = Unit() * (def->MaxValue - def->MinValue) + def->MinValue;
            SetAngle(s);
        }
    }
}

bool SaveNebulaDefinition(CMVNebula* nebula, const wChar* path, const qeFloat3& offset)
{
    if (!nebula || !path) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"w") != 0) {
        LogMessage(L"Error! SaveNebulaDefinition <%s> cannot be written", path);
        return false;
    }
    file.Print(L"Definition:\t\n{\t\n");
    // The offset is added to the position here and taken off each blob below, so world places do
    // not change: position 10 and blob 3 with offset 2 are written as 12 and 1. The nebula in
    // memory is left alone.
    const qeFloat3 p = nebula->Position + offset;
    file.Print(L"\tPosition:\t%0.4f\t%0.4f\t%0.4f\n", p.x, p.y, p.z);
    file.Print(L"\tBlobs:\t%d\n", (int)nebula->Blobs.ElementNum());
    for (uint32_t i = 0; i < nebula->Blobs.ElementNum(); i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        file.Print(L"%s\t%0.2f\t%0.2f\t%0.2f\t%0.2f", i > 0 ? L"\n" : L"", b->x - offset.x, b->y - offset.y,
                   b->z - offset.z, b->size);
    }
    file.Print(L"\n}\t\n");
    // Flushed before closing so that a failed write shows in the result.
    const bool ok = file.FlushWrites();
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! SaveNebulaDefinition <%s> a write failed", path);
    }
    return ok;
}

bool LoadNebulaDefinition(CMVNebula* nebula, const wChar* path)
{
    if (!nebula || !path) {
        return false;
    }
    QE_TokenReader reader;
    if (!reader.Open(path)) {
        LogMessage(L"Error! LoadNebulaDefinition <%s> cannot be opened, the nebula keeps its blobs", path);
        return false;
    }
    // Everything is read into locals first, which lets a damaged file leave the nebula as it was.
    // A file without a position line keeps the present position.
    qeFloat3                position = nebula->Position;
    std::vector<NebulaBlob> blobs;
    bool ok = true, inBlock = false, closed = false;
    while (ok && !closed && reader.Next()) {
        if (!inBlock) {
            if (reader.Is(L"Definition:")) {
                inBlock = true;
            } else if (reader.Is(L"}")) {
                closed = true;
            }
            continue;
        }
        if (reader.Is(L"}")) {
            inBlock = false;
            closed = true;                     // the one block is read
        } else if (reader.Is(L"Position:")) {
            float v[3] = {};
            ok = reader.ReadFloats(v, 3) && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
            position = qeFloat3(v[0], v[1], v[2]);
        } else if (reader.Is(L"Blobs:")) {
            int32_t n = 0;
            // The count is checked before any blob is read, so a damaged number cannot drive the
            // loop past the limit.
            ok = reader.ReadInt(&n) && n >= 0 && n <= NEBULA_BLOB_LIMIT;
            for (int32_t i = 0; ok && i < n; i++) {
                float v[4] = {};
                ok = reader.ReadFloats(v, 4);
                for (int c = 0; ok && c < 4; c++) {
                    ok = std::isfinite(v[c]);
                }
                if (ok) {
                    blobs.push_back({ v[0], v[1], v[2], v[3] });
                }
            }
        }
    }
    reader.Close();
    // Reaching the end of the file is not enough: the closing brace must have been seen, so a file
    // cut short is refused.
    if (!ok || !closed) {
        LogMessage(L"Error! LoadNebulaDefinition <%s> %s, the nebula keeps its blobs", path,
                   ok ? L"ends before the block is closed" : L"a count or value is damaged");
        return false;
    }
    nebula->Blobs.DeleteAllPointers();
    for (const NebulaBlob& b : blobs) {
        *nebula->Blobs.Add(new NebulaBlob) = b;
    }
    nebula->Position = position;
    // These distances are not part of the file; every successful load sets them to the same
    // values.
    nebula->NearValue = 1.0f;
    nebula->ActivateDistance = 32000.0f;
    nebula->DeactivateDistance = 34000.0f;
    nebula->NearDistance = 30500.0f;
    return true;
}
