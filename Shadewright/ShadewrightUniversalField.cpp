// The editor's universal-field generator and the field's definition text.
#include "ShadewrightUniversalField.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Fills the overlapping spheres ("blobs") of a universal field with randomly sized and placed
// objects, and reads and writes the field's definition text. Loading gives the field its position,
// exclusion spheres and blobs; preparing then recentres it, drops swallowed blobs and sets the
// weights, groups and neighbour lists; generating shares the wanted number of objects out by those
// weights. Preparing therefore has to come before generating, and again after the blobs change.
// All random values come from rand(), so the seed and the order of the draws decide the result.
// The counters below are reset by each generation.
UniversalFieldGenerationCounts FieldGenerationCounts;

namespace {

const float   FIELD_PI = 3.1415927f;
const int32_t FIELD_CANDIDATE_LIMIT = 256;     // definitions of one class that can be drawn
const int32_t FIELD_ATTEMPTS = 20;             // position attempts of one candidate
// These follow a first draw, so one DrawPosition call tries up to 11 positions and one candidate
// up to 20 x 11 = 220.
const int32_t FIELD_EXCLUSION_REDRAWS = 10;
const int32_t FIELD_DEFINITION_LIMIT = 100000; // spheres or blobs one definition count may name
const int32_t FIELD_RECORD_SECTOR_LIMIT = 32767;   // blob index of a record (int16 in the file)

// Gives 0 to 0.999 in steps of 0.001, never 1, so ranges built on it leave out their upper end.
float Unit()
{
    return (float)(rand() % 1000) / 1000.0f;
}

// Empties the five object lists (their objects stay in the field's list) and the neighbours.
void EmptyBlob(FieldSector* blob)
{
    blob->Neighbours.clear();
    for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
        // The objects are only forgotten here, because PlacedObjects owns them; this must happen
        // before their group is deleted.
        blob->Groups[g]->Objects.ClearPointers();
        blob->Groups[g]->Moved.DeleteAllPointers();
    }
    blob->Groups.DeleteAllPointers();
}

// Adds a full set without looking for an existing one, so the blob must have no groups yet: it is
// either new or has just gone through EmptyBlob.
void GiveGroups(FieldSector* blob)
{
    for (int32_t g = 0; g < FIELD_GROUPS; g++) {
        blob->Groups.Add(new FieldGroup);
    }
}

// Builds a rotation whose second row points from the object to the centre. For a position of
// (0,0,-10) and a centre at the origin, d is (0,0,1), right (1,0,0) and u (0,1,0); the quarter
// turn then gives the rows (1,0,0), (0,0,1) and (0,-1,0), up to rounding.
qeMatrix TurnedTowardsCentre(const qeFloat3& worldPosition, const qeFloat3& centre)
{
    qeFloat3 d = NormalizeFloat3(centre - worldPosition);
    // Straight up or down, d is parallel to the helper axis (0,1,0) and the cross product below
    // would be zero, so d is moved slightly aside.
    if (d == qeFloat3(0.0f, 1.0f, 0.0f) || d == qeFloat3(0.0f, -1.0f, 0.0f)) {
        d += qeFloat3(0.0001f, 0.0001f, 0.0001f);
    }
    const qeFloat3 right = NormalizeFloat3(CrossFloat3(qeFloat3(0.0f, 1.0f, 0.0f), d));
    const qeFloat3 u = NormalizeFloat3(CrossFloat3(d, right));
    const float a = 1.5707964f;
    const float c = cosf(a);
    const float s = sinf(a);
    const qeFloat3 second = u * c + d * s;
    const qeFloat3 third = d * c - u * s;
    return qeMatrix(right.x, right.y, right.z, 0.0f, second.x, second.y, second.z, 0.0f, third.x, third.y, third.z, 0.0f,
                    0.0f, 0.0f, 0.0f, 1.0f);
}

// Tests a candidate against the objects of every size group in its own blob and in the
// neighbouring blobs. Positions are relative to the field's centre, not to the blob, so they can
// be compared across blobs directly.
bool Overlaps(const FieldSector* blob, const qeFloat3& position, float size)
{
    auto crowds = [&](const FieldSector* s) {
        for (uint32_t g = 0; g < s->Groups.ElementNum(); g++) {
            const CContainer<CZQRUniversalFieldObject>& objects = s->Groups[g]->Objects;
            for (uint32_t i = 0; i < objects.ElementNum(); i++) {
                const CZQRUniversalFieldObject* o = objects[i];
                // Objects may sink into each other a little: sizes 10 and 5 need a distance of 0.8
                // x 10 + 0.8 x 5 = 12, not 15.
                if (DistanceFloat3(o->LocalPosition, position) < 0.8f * o->ObjectScale + 0.8f * size) {
                    return true;
                }
            }
        }
        return false;
    };
    if (crowds(blob)) {
        return true;
    }
    for (const FieldSector* n : blob->Neighbours) {
        if (crowds(n)) {
            return true;
        }
    }
    return false;
}

// One position in the band [inner, outer) of the blob, drawn again while an exclusion
// sphere holds it; false after ten redraws.
bool DrawPosition(const CZQRUniversalField* field, const FieldSector* blob, float inner, float outer, float size,
                  qeFloat3* position)
{
    const float v = field->SpecialFieldFactor;
    for (int32_t draw = 0; draw <= FIELD_EXCLUSION_REDRAWS; draw++) {
        const float x = Unit() * 2.0f - 1.0f;
        // The factor scales the vertical part of the direction before it is normalised: with 0 all
        // directions lie in the horizontal plane, and values below 1 flatten the cloud.
        const float y = Unit() * 2.0f * v - v;
        const float z = Unit() * 2.0f - 1.0f;
        const qeFloat3 direction = NormalizeFloat3(qeFloat3(x, y, z));
        const float distance = Unit() * (outer - inner) + inner;
        *position = blob->LocalCentre + direction * distance;
        bool excluded = false;
        for (uint32_t e = 0; e < field->ExclusionSpheres.ElementNum() && !excluded; e++) {
            const FieldExclusionSphere* sphere = field->ExclusionSpheres[e];
            // The object's size counts as its radius: with a sphere of radius 100 and a size of
            // 10, a centre at distance 105 is refused, and from 110 on it is accepted. Both
            // positions are relative to the field.
            excluded = sphere->Radius > DistanceFloat3(sphere->Position, *position) - size;
        }
        if (!excluded) {
            return true;
        }
    }
    return false;
}

// Picks one of five shells, each a fifth of the radius thick, with chances of 3, 8, 15, 25 and 50
// in 101. This comes close to the shells' share of the sphere's volume (the outermost holds 1 -
// 0.8 cubed, about 49 percent), so objects do not crowd at the centre. Example: a radius of 500
// and t = 30 give the band from 300 to 400.
void Band(float radius, float* inner, float* outer)
{
    const int32_t t = rand() % 101;
    const float from = t <= 2 ? 0.0f : t <= 10 ? 0.2f : t <= 25 ? 0.4f : t <= 50 ? 0.6f : 0.8f;
    *inner = from * radius;
    *outer = (from + 0.2f) * radius;
}

} // namespace

// A size equal to a limit belongs to the lower class, and one above all four limits to class 4.
// The limits must be in rising order for the first match to be the right one.
int32_t UniversalFieldSizeClass(float size)
{
    for (int32_t k = 0; k < 4; k++) {
        if (size <= UNIVERSAL_FIELD_CLASS_LIMITS[k]) {
            return k;
        }
    }
    return 4;
}

// Volume shared by two spheres with radii a and b whose centres are d apart. It holds only while
// they overlap and neither contains the other; PrepareUniversalFieldBlobs sorts out the other
// cases first.
float UniversalFieldLensVolume(float a, float b, float d)
{
    // Equal spheres share two equal caps of height h, and this form does not divide by d, so it
    // also works for a common centre, where it gives the whole sphere. For a = b = 1 and d = 1, h
    // is 0.5 and the volume about 1.309; the general formula gives the same.
    if (a == b) {
        const float h = (2.0f * a - d) / 2.0f;
        return 2.0f * FIELD_PI * h * h * (3.0f * a - h) / 3.0f;
    }
    const float e = a + b - d;
    return FIELD_PI * e * e * (d * d + 2.0f * d * a - 3.0f * a * a + 2.0f * d * b + 6.0f * a * b - 3.0f * b * b) / (12.0f * d);
}

/*
================
PrepareUniversalFieldBlobs
================
*/
void PrepareUniversalFieldBlobs(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    field->TotalVolume = 0.0f;
    const uint32_t count = field->Sectors.ElementNum();
    for (uint32_t i = 0; i < count; i++) {
        // Starting from empty blobs and cleared flags lets the function run again on a prepared
        // field.
        EmptyBlob(field->Sectors[i]);
        field->Sectors[i]->Removed = 0;
    }
    if (count > 0) {
        qeFloat3 sum;
        for (uint32_t i = 0; i < count; i++) {
            FieldSector* blob = field->Sectors[i];
            blob->WorldCentre = field->Position + blob->LocalCentre;
            sum += blob->WorldCentre;
        }
        const qeFloat3 centre = sum * (1.0f / (float)count);
        // Example on one axis: a position of 100 with blobs at 0 and 20 gives world centres 100
        // and 120, so the new centre is 110 and the blobs move to -10 and 10. The shift of -10
        // takes an exclusion sphere from 5 to -5, which is 105 in the world both before and after.
        // The shift needs the old position, so the field's position is replaced only afterwards.
        const qeFloat3 shift = field->Position - centre;
        for (uint32_t i = 0; i < count; i++) {
            field->Sectors[i]->LocalCentre = field->Sectors[i]->WorldCentre - centre;
        }
        for (uint32_t e = 0; e < field->ExclusionSpheres.ElementNum(); e++) {
            field->ExclusionSpheres[e]->Position += shift;
        }
        field->Position = centre;
        float bound = 0.0f;
        for (uint32_t i = 0; i < count; i++) {
            // The farthest reach of any blob from the new centre: a blob 10 away with radius 30
            // reaches 40. A field without blobs keeps its old position and bounding radius.
            bound = std::max(bound, LengthFloat3(field->Sectors[i]->LocalCentre) + field->Sectors[i]->Radius);
        }
        field->BoundingRadius = bound;
    }
    // A blob dropped before its own pass is never weighed; one dropped after it gives its
    // weight back once.
    for (uint32_t l = 0; l < count; l++) {
        FieldSector* a = field->Sectors[l];
        GiveGroups(a);
        if (a->Removed) {
            a->Volume = 0.0f;
            continue;
        }
        a->Volume = 4.0f / 3.0f * FIELD_PI * powf(a->Radius, 3.0f);
        // From here on, TotalVolume is kept equal to the sum of the weights of the blobs weighed
        // so far and not dropped; each change of a weight below is matched in the total.
        field->TotalVolume += a->Volume;
        for (uint32_t m = 0; m < count; m++) {
            FieldSector* b = field->Sectors[m];
            if (m == l) {
                continue;
            }
            const float d = DistanceFloat3(a->WorldCentre, b->WorldCentre);
            const float rl = a->Radius;
            const float rm = b->Radius;
            if (!(d < rl + rm)) {
                continue;
            }
            // Blob a lies wholly inside b: radius 10 at distance 5 from the centre of a blob of
            // radius 20, as 20 > 15. It adds no room of its own, so its remaining weight is taken
            // back and its pass ends.
            if (rm >= rl && rm > d + rl) {
                a->Removed = 1;
                field->TotalVolume -= a->Volume;
                break;
            }
            if (rl > rm && rl > d + rm) {
                if (!b->Removed) {
                    b->Removed = 1;
                    // Only a blob with a lower index has already been added to the total; a later
                    // one is skipped when its own pass comes.
                    if (m < l) {
                        field->TotalVolume -= b->Volume;
                    }
                }
                continue;
            }
            // Only blobs that truly cross become neighbours, and Overlaps searches just these. A
            // blob swallowed by this one is left out because it is about to be dropped.
            a->Neighbours.push_back(b);
            const float v = UniversalFieldLensVolume(rl, rm, d);
            // Several overlaps can together use up the whole sphere. Dropping the blob then keeps
            // every remaining weight above zero.
            if (a->Volume - v <= 0.0f) {
                a->Removed = 1;
                field->TotalVolume -= a->Volume;
                break;
            }
            // Each blob of a crossing pair loses the whole shared part in its own pass. Two unit
            // spheres at distance 1 keep about 4.189 - 1.309 = 2.880 each, for a total of 5.760.
            // The weights serve as shares for the quotas, not as the volume of the joined shape.
            a->Volume -= v;
            field->TotalVolume -= v;
        }
    }
    // Runs from the back, so a deletion does not shift the entries still to be visited.
    for (int32_t i = (int32_t)count - 1; i >= 0; i--) {
        FieldSector* blob = field->Sectors[(uint32_t)i];
        if (blob->Removed) {
            EmptyBlob(blob);
            field->Sectors.DeleteElementOrder((uint32_t)i);
        }
    }
    // A dropped blob is no neighbour any more (it was deleted).
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        std::vector<FieldSector*>& n = field->Sectors[i]->Neighbours;
        // Neighbours are compared by address only and must not be read here, since they may point
        // to blobs deleted above. Overlaps would otherwise follow those pointers.
        n.erase(std::remove_if(n.begin(), n.end(),
                               [&](FieldSector* s) {
                                   for (uint32_t j = 0; j < field->Sectors.ElementNum(); j++) {
                                       if (field->Sectors[j] == s) {
                                           return false;
                                       }
                                   }
                                   return true;
                               }),
                n.end());
    }
}

/*
================
GenerateUniversalFieldObject

Replaces the field's objects and placement records. Objects of class k (4 down to 0) go
to each blob in proportion to its weight, one definition per blob and class.
================
*/
void GenerateUniversalFieldObject(CZQRUniversalField* field, int32_t overlapTest)
{
    if (!field) {
        return;
    }
    LogMessage(L"GenerateUniversalFieldObject>>>");
    FieldGenerationCounts = UniversalFieldGenerationCounts();
    field->Records.Clear();
    // The blob groups, the render lists and the targets are dealt with first, because
    // PlacedObjects deletes the objects themselves further down and no list may still point to
    // them.
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        FieldSector* blob = field->Sectors[i];
        for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
            blob->Groups[g]->Objects.ClearPointers();
        }
    }
    for (uint32_t i = 0; i < field->RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[i]->Details) {
            list.ClearPointers();
        }
    }
    RemoveUniversalFieldTarget(field, nullptr);
    field->PlacedObjects.DeleteAllPointers();
    if (field->Models.ElementNum() == 0) {
        field->LoadUniversalFieldAssembly();
    }
    // The world origin offset goes only into the transform; the positions of the objects are kept
    // without it.
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    if (field->Sectors.ElementNum() > (uint32_t)FIELD_RECORD_SECTOR_LIMIT + 1) {
        LogMessage(L"Error! GenerateUniversalFieldObject %d blobs: only the first %d get objects",
                   (int)field->Sectors.ElementNum(), FIELD_RECORD_SECTOR_LIMIT + 1);
    }
    // Classes are placed from the highest slot down, so with the overlap test on, the lower slots
    // have to find room between the objects already there.
    for (int32_t k = FIELD_GENERATION_SLOTS - 1; k >= 0; k--) {
        const FieldGenerationSlot& sizeClass = field->GenerationSlots[k];
        int32_t candidates[FIELD_CANDIDATE_LIMIT];
        int32_t candidateCount = 0;
        for (uint32_t d = 0; d < field->Models.ElementNum() && candidateCount < FIELD_CANDIDATE_LIMIT; d++) {
            if (field->Models[d]->Group == k) {
                // A record stores the definition in one byte, so a higher index could not be
                // written down.
                if (d > 255) {
                    LogMessage(L"Error! GenerateUniversalFieldObject definition %d cannot be recorded", (int)d);
                    break;
                }
                candidates[candidateCount++] = (int32_t)d;
            }
        }
        // The negated comparison also stops a not-a-number total, and a total of 0 would be
        // divided by below.
        if (sizeClass.Count <= 0 || !(field->TotalVolume > 0.0f) || candidateCount == 0) {
            continue;
        }
        const uint32_t blobs = std::min<uint32_t>(field->Sectors.ElementNum(), (uint32_t)FIELD_RECORD_SECTOR_LIMIT + 1);
        for (uint32_t b = 0; b < blobs; b++) {
            FieldSector* blob = field->Sectors[b];
            if (blob->Groups.ElementNum() < (uint32_t)FIELD_GROUPS) {
                continue;                      // not prepared
            }
            // Rounded down for each blob, so the sum can stay below the wanted count: a weight of
            // 2.88 in a total of 5.76 with a count of 101 gives 50. A count of 1 shared by two
            // equal blobs gives neither of them an object.
            const int32_t quota = (int32_t)(blob->Volume / field->TotalVolume * (float)sizeClass.Count);
            if (quota < 1) {
                continue;
            }
            const int32_t definition = candidateCount == 1 ? candidates[0] : candidates[rand() % candidateCount];
            CContainer<CZQRUniversalFieldObject>& kept = blob->Groups[(uint32_t)k]->Objects;
            // Ends when a candidate finds no place or when one more than the quota has been
            // placed. Until it is added to PlacedObjects the candidate belongs to this loop, so
            // both of those exits delete it.
            for (;;) {
                if (field->Kind != KIND_UNIVERSAL_FIELD) {
                    LogMessage(L"Error! GenerateUniversalFieldObject wrong object type %d!", (int)field->Kind);
                }
                CZQRUniversalFieldObject* object = new CZQRUniversalFieldObject;
                object->Id = field->NextObjectId++;
                object->Sector = (int32_t)b;
                object->Sort = definition;
                object->Owner = field;
                const float size = Unit() * (sizeClass.B - sizeClass.A) + sizeClass.A;
                object->ObjectScale = size;
                object->Radius = size;
                // Full health, as the game's loader gives its objects: at 0 the field's update
                // would split every generated object at once.
                object->Health = object->BaseHealth = field->StrenghtFactor * size;
                object->DrawScale = size * field->SizeFactor;
                // Kinds 1 and 3 get no random turn and no spin. The others start at angles from 0
                // up to a full turn and spin at -0.06 up to just under 0.06 about each axis.
                if (field->SpecialFieldSort == 1 || field->SpecialFieldSort == 3) {
                    object->Rotation = qeFloat3();
                    object->AngularVelocity = qeFloat3();
                } else {
                    const float x = Unit() * 6.2831855f;
                    const float y = Unit() * 6.2831855f;
                    const float z = Unit() * 6.2831855f;
                    object->Rotation = qeFloat3(x, y, z);
                    const float sx = Unit() * 0.12f - 0.06f;
                    const float sy = Unit() * 0.12f - 0.06f;
                    const float sz = Unit() * 0.12f - 0.06f;
                    object->AngularVelocity = qeFloat3(sx, sy, sz);
                }
                bool placed = false;
                for (int32_t attempt = 0; attempt < FIELD_ATTEMPTS && !placed; attempt++) {
                    float inner = 0.0f;
                    float outer = 0.0f;
                    // Each attempt draws a new shell, so a candidate that does not fit into a
                    // crowded or excluded one can still land in another.
                    Band(blob->Radius, &inner, &outer);
                    qeFloat3 position;
                    if (!DrawPosition(field, blob, inner, outer, size, &position)) {
                        continue;
                    }
                    if (overlapTest && Overlaps(blob, position, size)) {
                        FieldGenerationCounts.Overlaps++;
                        continue;
                    }
                    object->LocalPosition = position;
                    placed = true;
                }
                // One candidate that cannot be placed ends the class for this blob, which may
                // leave it below its quota; it also keeps a full blob from being tried without
                // end.
                if (!placed) {
                    FieldGenerationCounts.Rejected++;
                    delete object;
                    break;
                }
                // Tested only after the candidate is placed: with a quota of 50 the 51st is built,
                // placed and refused. Moving the test forward would change the sequence of random
                // draws, and so the whole field.
                if ((int32_t)kept.ElementNum() >= quota) {
                    FieldGenerationCounts.Refused++;
                    delete object;
                    break;
                }
                field->PlacedObjects.Add(object);
                // The object's own group follows its drawn size, while the blob's list and the
                // record use the slot number k.
                object->Group = (uint8_t)UniversalFieldSizeClass(size);
                object->Visible = 1;
                object->HasColour = 1;
                object->Position = field->Position + object->LocalPosition;
                // Both distances start equal, so the first comparison between them sees no
                // movement.
                object->CameraDistance = object->PreviousDistance = DistanceFloat3(object->Position, EyePositionGlobal);
                if (field->SpecialFieldSort == 3) {
                    object->BaseRotation = TurnedTowardsCentre(object->Position, field->Position);
                } else {
                    MatrixRotationRollPitchYaw(object->BaseRotation, object->Rotation.x, object->Rotation.y, object->Rotation.z);
                }
                object->DrawPosition = object->Position;
                qeMatrix scaling, translation, turned;
                MatrixScaling(scaling, size, size, size);
                MatrixTranslationFromVector(translation, object->Position + origin);
                // Scale, then rotation, then translation: with the translation last, the position
                // is neither scaled nor turned.
                MatrixMultiply(turned, scaling, object->BaseRotation);
                MatrixMultiply(object->Transform, turned, translation);
                object->Moving = 0;
                object->DetailLevel = 0;
                object->DetailCount = FIELD_DETAIL_LEVELS;
                object->Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
                kept.Add(object);
                // The record repeats what is needed to place the object again: blob index, slot,
                // definition, size and position relative to the field. The blob index refers to
                // the current order of the blobs.
                FieldObjectRecord record;
                record.Sector = (uint16_t)b;
                record.Group = (uint8_t)k;
                record.Sort = (uint8_t)definition;
                record.Scale = size;
                record.Position = object->LocalPosition;
                const int32_t at = field->Records.Size;
                if (FAILED(field->Records.SetSize(at + 1))) {
                    LogMessage(L"Error! GenerateUniversalFieldObject no memory for record %d", at);
                    break;
                }
                field->Records[at] = record;
            }
        }
    }
    for (uint32_t i = 0; i < field->RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[i]->Details) {
            list.ClearPointers();
        }
    }
    LogMessage(L"GenerateUniversalFieldObject<<< no:%d (%d) rejected:%d + %d repeated:%d", field->Records.Size,
               (int)field->PlacedObjects.ElementNum(), FieldGenerationCounts.Rejected, FieldGenerationCounts.Refused,
               FieldGenerationCounts.Overlaps);
}

// Definition text -------------------------------------------------------------------------

bool SaveUniversalFieldDefinition(CZQRUniversalField* field, const wChar* path)
{
    if (!field || !path) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"w") != 0) {
        LogMessage(L"Error! SaveUniversalFieldDefinition <%s> cannot be written", path);
        return false;
    }
    file.Print(L"Definition:\t\n{\t\n");
    file.Print(L"\tPosition:\t%0.4f\t%0.4f\t%0.4f\n", field->Position.x, field->Position.y, field->Position.z);
    // Each count precedes its entries, because LoadUniversalFieldDefinition reads exactly that
    // many groups of four values after it.
    file.Print(L"\tExclusionSphere:\t%d\n", (int)field->ExclusionSpheres.ElementNum());
    for (uint32_t i = 0; i < field->ExclusionSpheres.ElementNum(); i++) {
        const FieldExclusionSphere* s = field->ExclusionSpheres[i];
        file.Print(L"\t%0.2f\t%0.2f\t%0.2f\t%0.2f", s->Position.x, s->Position.y, s->Position.z, s->Radius);
    }
    file.Print(L"\tBlobs:\t%d", (int)field->Sectors.ElementNum());
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        const FieldSector* b = field->Sectors[i];
        file.Print(L"%s\t%0.2f\t%0.2f\t%0.2f\t%0.2f", i > 0 ? L"\n" : L"", b->LocalCentre.x, b->LocalCentre.y, b->LocalCentre.z,
                   b->Radius);
    }
    file.Print(L"\n}\t\n");
    // Flushed before closing so that a failed write shows in the result; the file is closed in
    // either case.
    const bool ok = file.FlushWrites();
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! SaveUniversalFieldDefinition <%s> a write failed", path);
    }
    return ok;
}

// The upper limit keeps a damaged count from making the loader allocate entries without a sensible
// end.
static bool ReadDefinitionCount(QE_TokenReader& reader, int32_t* count)
{
    return reader.ReadInt(count) && *count >= 0 && *count <= FIELD_DEFINITION_LIMIT;
}

// Adds spheres and blobs to those the field already has, so it needs an empty field to reproduce
// the text exactly. Entries read before a damaged value stay in the field although the result is
// false. Unknown words inside the block are skipped.
bool LoadUniversalFieldDefinition(CZQRUniversalField* field, const wChar* path)
{
    if (!field || !path) {
        return false;
    }
    QE_TokenReader reader;
    if (!reader.Open(path)) {
        LogMessage(L"Error! LoadUniversalFieldDefinition <%s> cannot be opened", path);
        return false;
    }
    bool ok = true;
    bool inBlock = false;
    while (ok && reader.Next()) {
        if (!inBlock) {
            if (reader.Is(L"Definition:")) {
                inBlock = true;
            } else if (reader.Is(L"}")) {
                // A closing bracket outside the block ends the reading; one inside only closes the
                // block, and a further "Definition:" may follow.
                break;
            }
            continue;
        }
        if (reader.Is(L"}")) {
            inBlock = false;
        } else if (reader.Is(L"Position:")) {
            float v[3] = {};
            ok = reader.ReadFloats(v, 3);
            if (ok) {
                field->Position = qeFloat3(v[0], v[1], v[2]);
            }
        } else if (reader.Is(L"ExclusionSphere:") || reader.Is(L"Blobs:")) {
            // Remembered now, because reading the count moves the reader past the keyword.
            const bool spheres = reader.Is(L"ExclusionSphere:");
            int32_t n = 0;
            ok = ReadDefinitionCount(reader, &n);
            for (int32_t i = 0; ok && i < n; i++) {
                float v[4] = {};
                // The radius must be finite and above zero, since the blob weights and the
                // placement bands are computed from it.
                ok = reader.ReadFloats(v, 4) && std::isfinite(v[3]) && v[3] > 0.0f;
                if (!ok) {
                    break;
                }
                if (spheres) {
                    FieldExclusionSphere* s = field->ExclusionSpheres.Add(new FieldExclusionSphere);
                    s->Position = qeFloat3(v[0], v[1], v[2]);
                    s->Radius = v[3];
                } else {
                    FieldSector* b = field->Sectors.Add(new FieldSector);
                    b->LocalCentre = qeFloat3(v[0], v[1], v[2]);
                    // Uses the position read so far, so "Position:" should stand before "Blobs:",
                    // as the writer puts it. PrepareUniversalFieldBlobs computes the world centre
                    // anew in any case.
                    b->WorldCentre = field->Position + b->LocalCentre;
                    b->Radius = v[3];
                    GiveGroups(b);
                }
            }
        }
    }
    reader.Close();
    // These values are not part of the text; they are set to fixed numbers even after a damaged
    // one.
    field->NearValue = 1.0f;
    field->ActivateDistance = 30000.0f;
    field->DeactivateDistance = 32000.0f;
    field->NearDistance = 28500.0f;
    if (!ok) {
        LogMessage(L"Error! LoadUniversalFieldDefinition <%s> a count or value is damaged", path);
    }
    return ok;
}
