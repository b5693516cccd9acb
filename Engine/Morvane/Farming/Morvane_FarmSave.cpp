// The save block "FarmFi": every farm with its state image, costs, the ids of the
// objects it points at, its crops with their model placement, and its harvest, looks and
// carriage. The reader reads the whole block into records before it makes any farm, so
// a damaged block is refused with the list as it was.
#include "Morvane_OrvaneFarm.h"
#include "Morvane_FieldSaveBlock.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_ByteCursor.h"
#include "QE_Log.h"

#include <cstring>
#include <vector>

namespace {

// The tag is six letters padded with two zeros to this length; writer and reader must agree on it.
const int32_t FARM_TAG_UNITS      = 8;
// Sum of the widths in VisitCropImage: 4 + 12 + 12 + four times 4 + four times 12 = 92.
const int32_t CROP_IMAGE_BYTES    = 92;
// 24 bytes less than the current image, because each of the three scales was one float instead of
// three.
const int32_t OLD_CROP_IMAGE_BYTES = 68;
const int32_t CROP_MATRIX_BYTES   = 64;
const int32_t FARM_SIZE_LIMIT     = 1024;      // tiles along a side; a larger one is a damaged record
// The smallest possible record, 140 bytes: position 12, sizes 8, oldest state block 88, id 4, cost
// count 4, five empty id lists 20, crop count 4. Raising it above that would shut out records of
// the oldest form.
const int32_t FARM_RECORD_MINIMUM = 12 + 8 + 88 + 4 + 4 + 5 * 4 + 4;

FarmServices& S() { return FarmServicesTable; }

// The state block's fields in their saved order and widths.
template <typename Field>
void VisitStateBlock(CMVOrvaneFarm* f, Field&& field)
{
    // The writer and the reader both walk this list, so it is the file format. Moving a field or
    // changing a width shifts everything after it in existing saves. A new field belongs at the
    // end, with a new length in StateBlockLength and a FARM_STATE_BLOCK_BYTES that still equals
    // the sum of the widths.
    field(&f->CropSort, 4);
    field(&f->WantedCropSort, 4);
    field(&f->Stage, 4);
    field(&f->WorkersNeeded, 4);
    field(&f->StageTimer, 4);
    field(&f->StageDuration, 4);
    field(&f->PlantingElapsed, 4);
    field(&f->PlantingDuration, 4);
    field(&f->GrowthElapsed, 4);
    field(&f->GrowthDuration, 4);
    field(&f->CultivationProgress, 4);
    field(&f->FallowProgress, 4);
    field(&f->InnerCornerMin, 12);
    field(&f->InnerCornerMax, 12);
    field(&f->FallowRemaining, 4);
    field(&f->FallowTotal, 4);
    field(&f->Fertility, 4);
    field(&f->CropSlots, 4);                   // 88 bytes: the oldest form ends here
    field(&f->WantedWorkers, 4);
    field(&f->MaxWorkers, 4);
    field(&f->AssignedWorkers, 4);
    field(&f->IdleDays, 4);
    field(&f->WorkerDays, 4);
    field(&f->HarvestWait, 4);
    field(&f->FertilityShown, 4);              // 116 bytes
    field(&f->WalkStart, 12);
    field(&f->WalkTarget, 12);
    field(&f->WalkStartCopy, 12);
    field(&f->Rows, 4);
    field(&f->RowsWalked, 4);
    field(&f->RowStep, 4);
    field(&f->AtWalkStart, 1);
    field(&f->PlantingWalkStarted, 1);
    field(&f->WalkDone, 1);                    // 167 bytes
}

// The crop image field by field, packed without the padding a struct copy could bring in.
// PutStateBlock's counterpart for crops is the lambda in the save loop; TakeCropImage reads with
// the same walk.
template <typename Field>
void VisitCropImage(CMVOrvaneFarmCrop* c, Field&& field)
{
    field(&c->Reserved, 4);
    field(&c->Scale, 12);
    field(&c->Tint, 12);
    field(&c->GrowTimer, 4);
    field(&c->GrowDuration, 4);
    field(&c->VisualStage, 4);
    field(&c->ModelVariant, 4);
    field(&c->StartScale, 12);
    field(&c->EndScale, 12);
    field(&c->StartTint, 12);
    field(&c->EndTint, 12);
}

void PutStateBlock(QE_ByteWriter& out, CMVOrvaneFarm* f)
{
    VisitStateBlock(f, [&](void* p, size_t n) { out.Put(p, n); });
}

// Lays a saved image of `length` bytes over the fields it holds.
void TakeStateBlock(CMVOrvaneFarm* f, const uint8_t* bytes, size_t length)
{
    // The offset moves on even when a field is not copied, so once one field lies past the end,
    // the later ones do too. With length 88, CropSlots at offset 84 still fits (84 + 4 = 88),
    // while WantedWorkers at 88 would need 92 and keeps the value the farm already had.
    size_t at = 0;
    VisitStateBlock(f, [&](void* p, size_t n) {
        if (at + n <= length) {
            memcpy(p, bytes + at, n);
        }
        at += n;
    });
}

// Version 27 gives 88 bytes, 28 to 35 give 116, and 36 onward the full block. The first two must
// match the running totals noted in VisitStateBlock.
size_t StateBlockLength(int32_t version)
{
    return version < 28 ? 88 : version < 36 ? 116 : (size_t)FARM_STATE_BLOCK_BYTES;
}

// A crop as it stood in the file, kept as raw bytes until the whole block has been read. In the
// old form only the first 68 bytes of Image are filled, and OldForm tells TakeCropImage to decode
// them by fixed offsets.
struct CropRecord {
    uint8_t  Image[CROP_IMAGE_BYTES] = {};
    bool     OldForm = false;                  // the 68-byte form of the oldest saves
    qeFloat3 Position;
    qeMatrix Transform;
};

// One farm as read, without pointers into the game, so a record can be thrown away when a later
// one fails. The Has flags mark parts that depend on the save version; MakeFarm leaves the farm's
// own values alone where a flag is not set.
struct FarmRecord {
    qeFloat3 Position;
    int32_t  SizeX = 0, SizeZ = 0;
    uint8_t  State[FARM_STATE_BLOCK_BYTES] = {};
    size_t   StateLength = 0;
    int32_t  Id = -1;
    float    EffectBonus = 0.0f;
    uint8_t  LocustAttack = 0;
    float    LocustValue = 0.0f;
    uint8_t  AnimalAttack = 0;
    float    AnimalFactor = 0.0f;
    uint8_t  PestAttack = 0;
    float    PestDays = 0.0f;
    float    LocustDamage = 0.0f;
    std::vector<FarmBuildCost> Costs;
    // The index order is shared by three places: this array, the ids calls in the save function
    // and the lists array in MakeFarm. Changing one alone would load trees as stones, for example.
    std::vector<int32_t> Lists[5];             // site piles, trees, stones, carriers, workers
    std::vector<CropRecord> Crops;
    bool     HasHarvest = false;
    int32_t  HarvestIndex = -1, HarvestTotal = 0, Stage = 0;
    bool     HasDecoration = false;
    int32_t  DecorationRow = -1;
    qeFloat3 DecorationRotation;
    bool     HasOrnament = false;
    int32_t  OrnamentRow = -1;
    qeFloat3 OrnamentRotation, OrnamentOffset;
    uint8_t  OrnamentDecided = 0, OrnamentShown = 0;
    bool     HasCarriage = false;
    int32_t  CarriageId = -1;
    std::vector<int32_t> HarvestPiles;
};

// Reads a count and then that many 4-byte ids. The cast in resize relies on Count succeeding only
// for a count that is not negative.
bool ReadIds(QE_ByteCursor& in, std::vector<int32_t>* ids)
{
    int32_t count = 0;
    if (!in.Count(&count, 4)) {
        return false;
    }
    ids->resize((size_t)count);
    // An empty list skips the read, since data() of an empty vector may be null. The product is
    // formed in 64 bits so that a large count cannot overflow it.
    return count == 0 || in.Read(ids->data(), (int64_t)count * 4);
}

bool ReadCrop(QE_ByteCursor& in, int32_t version, CropRecord* c)
{
    // Versions up to 12 hold the 68-byte image; position and matrix follow in both forms.
    if (version > 12) {
        if (!in.Read(c->Image, CROP_IMAGE_BYTES)) {
            return false;
        }
    } else {
        c->OldForm = true;
        if (!in.Read(c->Image, OLD_CROP_IMAGE_BYTES)) {
            return false;
        }
    }
    return in.Read(&c->Position, 12) && in.Read(&c->Transform, CROP_MATRIX_BYTES);
}

// Reads one farm in exactly the order the save function writes it. Fields added over time are
// gated by version, so a version 98 record has the effect bonus and the attack fields but not
// LocustDamage, which starts at 100. Any failed read returns false, and the half-filled record
// must then not be used.
bool ReadRecord(QE_ByteCursor& in, int32_t version, FarmRecord* r)
{
    if (!in.Read(&r->Position, 12) || !in.Value(&r->SizeX) || !in.Value(&r->SizeZ)) {
        return false;
    }
    // Sides from 1 to 1024 pass. Testing them here keeps a zero, negative or huge size from
    // reaching CreateCityFarm.
    if (r->SizeX <= 0 || r->SizeZ <= 0 || r->SizeX > FARM_SIZE_LIMIT || r->SizeZ > FARM_SIZE_LIMIT) {
        return false;
    }
    r->StateLength = StateBlockLength(version);
    if (!in.Read(r->State, (int64_t)r->StateLength) || !in.Value(&r->Id)) {
        return false;
    }
    if (version > 87 && !in.Value(&r->EffectBonus)) {
        return false;
    }
    if (version > 97 && !(in.Value(&r->LocustAttack) && in.Value(&r->LocustValue) && in.Value(&r->AnimalAttack) &&
                          in.Value(&r->AnimalFactor) && in.Value(&r->PestAttack) && in.Value(&r->PestDays))) {
        return false;
    }
    if (version > 99 && !in.Value(&r->LocustDamage)) {
        return false;
    }
    int32_t count = 0;
    // 20 bytes is one cost entry: kind, needed, factor, delivered and carrier id, 4 bytes each.
    if (!in.Count(&count, 20)) {
        return false;
    }
    r->Costs.resize((size_t)count);
    for (FarmBuildCost& c : r->Costs) {
        if (!(in.Value(&c.ResourceKind) && in.Value(&c.Needed) && in.Value(&c.Factor) && in.Value(&c.Delivered) &&
              in.Value(&c.CarrierId))) {
            return false;
        }
    }
    for (std::vector<int32_t>& ids : r->Lists) {
        if (!ReadIds(in, &ids)) {
            return false;
        }
    }
    // One crop takes 92 + 12 + 64 = 168 bytes in the file, or 68 + 12 + 64 = 144 up to version 12.
    const int64_t cropBytes = (version > 12 ? CROP_IMAGE_BYTES : OLD_CROP_IMAGE_BYTES) + 12 + CROP_MATRIX_BYTES;
    if (!in.Count(&count, cropBytes)) {
        return false;
    }
    r->Crops.resize((size_t)count);
    for (CropRecord& c : r->Crops) {
        if (!ReadCrop(in, version, &c)) {
            return false;
        }
    }
    // This second copy of the stage comes on top of the one inside the state block; MakeFarm
    // applies it last.
    if (version > 106) {
        r->HasHarvest = true;
        if (!(in.Value(&r->HarvestIndex) && in.Value(&r->HarvestTotal) && in.Value(&r->Stage))) {
            return false;
        }
    }
    if (version > 109) {
        r->HasDecoration = true;
        if (!(in.Value(&r->DecorationRow) && in.Read(&r->DecorationRotation, 12))) {
            return false;
        }
    }
    if (version >= 132) {
        r->HasOrnament = true;
        if (!(in.Value(&r->OrnamentRow) && in.Read(&r->OrnamentRotation, 12) && in.Read(&r->OrnamentOffset, 12) &&
              in.Value(&r->OrnamentDecided) && in.Value(&r->OrnamentShown))) {
            return false;
        }
    }
    if (version > 138) {
        r->HasCarriage = true;
        if (!in.Value(&r->CarriageId)) {
            return false;
        }
    }
    // The piles begin one version after the carriage: a version 139 record ends with the carriage
    // id, a version 140 record with this list.
    if (version > 139 && !ReadIds(in, &r->HarvestPiles)) {
        return false;
    }
    return true;
}

// Both forms end in the same fields, so the rest of the loader does not need to know which one was
// saved.
void TakeCropImage(CMVOrvaneFarmCrop* c, const CropRecord& r)
{
    if (!r.OldForm) {
        size_t at = 0;
        VisitCropImage(c, [&](void* p, size_t n) {
            memcpy(p, r.Image + at, n);
            at += n;
        });
        return;
    }
    // The oldest form: uniform scales, the rest as now.
    const uint8_t* b = r.Image;
    // The offsets below are those of the 68-byte form and do not follow VisitCropImage. Each saved
    // scale is a single float spread over three axes: 0.5 at offset 4 becomes (0.5, 0.5, 0.5).
    float s = 0.0f;
    memcpy(&c->Reserved, b, 4);
    memcpy(&s, b + 4, 4);
    c->Scale = qeFloat3(s, s, s);
    memcpy(&c->Tint, b + 8, 12);
    memcpy(&c->GrowTimer, b + 20, 4);
    memcpy(&c->GrowDuration, b + 24, 4);
    memcpy(&c->VisualStage, b + 28, 4);
    memcpy(&c->ModelVariant, b + 32, 4);
    memcpy(&s, b + 36, 4);
    c->StartScale = qeFloat3(s, s, s);
    memcpy(&s, b + 40, 4);
    c->EndScale = qeFloat3(s, s, s);
    memcpy(&c->StartTint, b + 44, 12);
    memcpy(&c->EndTint, b + 56, 12);
}

// Gives a crop its own copy of a template prototype, so that the prototype stays parked and can be
// copied for the next crop. The caller owns the result. The place comes from position; transform
// supplies the rotation matrix.
QE_Assembly* PlacedCopy(const QE_Assembly* source, const qeFloat3& position, const qeMatrix& transform)
{
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::CopyAssembly(model, source);
    model->SetPosition(position);
    qeMatrix normal;
    // Taken as it is, not through SetRotationMatrix, whose second orthonormalization
    // moves a stored rotation (a damaged one can flip its signs): the block writes back what
    // it read.
    StoredRotationMatrix(normal, transform);
    model->RotationMatrix = normal;
    // Needed for the static model in particular, whose prototype was loaded with showing switched
    // off.
    model->ShowAssembly(true, 2);
    return model;
}

// The crop's models from its farm's template: the saved stage, or the nearest stage
// before it that has models, or the first.
void RebuildCropModels(const CMVOrvaneFarm* f, CMVOrvaneFarmCrop* c, const qeMatrix& transform, bool* sortReported)
{
    // The farm's CropSort must already be restored here, so MakeFarm lays the state block over the
    // farm before it makes any crop.
    const CropTemplate* t = CropTemplateAt(S().Crops, f->CropSort);
    if (!t) {
        if (!*sortReported) {
            LogMessage(L"Error! LoadFarm FarmSort: %d - %d", f->CropSort, S().Crops ? (int32_t)S().Crops->ElementNum() : 0);
            *sortReported = true;
        }
        return;                                // no template: the crop stays without models
    }
    const int32_t stages = (int32_t)t->VisualStages.ElementNum();
    if (stages == 0) {
        return;
    }
    // Clamps the saved stage to the template, whose file may now list fewer stages: with 5 stages
    // a saved 7 becomes 4, and -1 becomes 0. Only the local value changes; the crop keeps its
    // saved VisualStage.
    int32_t stage = c->VisualStage < 0 ? 0 : c->VisualStage >= stages ? stages - 1 : c->VisualStage;
    // One step back is tried, then the first stage. If stages 3 and 2 are both empty, a saved 3
    // ends at 0 without looking at stage 1.
    if (t->VisualStages[(uint32_t)stage]->Models.ElementNum() == 0 && stage > 0) {
        stage--;
        if (t->VisualStages[(uint32_t)stage]->Models.ElementNum() == 0) {
            stage = 0;
        }
    }
    const CContainer<QE_Assembly>& models = t->VisualStages[(uint32_t)stage]->Models;
    // The first stage can be empty as well. The crop then has no stage model, but it still gets
    // the static one below.
    if (models.ElementNum() > 0) {
        // A variant outside the list, from a damaged save or a template with fewer models, falls
        // back to the first model, and the corrected value is kept in the crop.
        if (c->ModelVariant < 0 || c->ModelVariant >= (int32_t)models.ElementNum()) {
            LogMessage(L"Error! FarmCrop AssemblyList %d", (int32_t)models.ElementNum());
            c->ModelVariant = 0;
        }
        c->Assembly = PlacedCopy(models[(uint32_t)c->ModelVariant], c->Position, transform);
    }
    if (t->StaticModel) {
        c->StaticModel = PlacedCopy(t->StaticModel, c->Position, transform);
    }
}

// Builds a live farm from a complete record. The order matters: CreateCityFarm sets the farm up,
// then the saved values go over it, so whatever an older save lacks keeps the value from creation.
// Villagers, trees, stones and site piles stay as ids until ResetFarmsAfterLoad, while the
// carriage and the harvest piles are looked up right here and so must be loaded before the farms.
void MakeFarm(CContainer<CMVOrvaneFarm>* farms, const FarmRecord& r, int32_t version)
{
    CMVOrvaneFarm* f = farms->Add(new CMVOrvaneFarm);
    CMVOrvaneFarm::CreateCityFarm(f, r.Position, r.SizeX, r.SizeZ, 1);
    TakeStateBlock(f, r.State, r.StateLength);
    f->ActorId = r.Id;
    if (version > 87) {
        f->EffectBonus = r.EffectBonus;
    }
    if (version > 97) {
        f->LocustAttack = r.LocustAttack;
        f->LocustValue = r.LocustValue;
        f->AnimalAttack = r.AnimalAttack;
        f->AnimalAttackFactor = r.AnimalFactor;
        f->PestAttack = r.PestAttack;
        f->PestDays = r.PestDays;
    }
    if (version > 99) {
        f->LocustDamage = r.LocustDamage;
    }
    for (const FarmBuildCost& c : r.Costs) {
        FarmBuildCost* cost = f->BuildCosts.AddNew();
        *cost = c;
        // The copied CarrierId is what ResetFarmsAfterLoad uses to find the villager; until then
        // the cost has no carrier.
        cost->Carrier = nullptr;
    }
    ActorIdList* lists[5] = { &f->SitePileIds, &f->TreeIds, &f->StoneIds, &f->CarrierIds, &f->WorkerIds };
    for (int l = 0; l < 5; l++) {
        for (int32_t id : r.Lists[l]) {
            *lists[l]->Add(new int32_t) = id;
        }
    }
    // Shared by all crops of this farm, so a bad CropSort is logged once per farm and not once per
    // crop.
    bool sortReported = false;
    for (const CropRecord& cr : r.Crops) {
        CMVOrvaneFarmCrop* c = f->Crops.AddNew();
        TakeCropImage(c, cr);
        // The position has to be set before the rebuild, which places the model copies at
        // c->Position.
        c->SetPosition(cr.Position);
        RebuildCropModels(f, c, cr.Transform, &sortReported);
    }
    if (r.HasHarvest) {
        f->HarvestIndex = r.HarvestIndex;
        f->HarvestTotal = r.HarvestTotal;
        f->Stage = r.Stage;                    // the stage after the crops is the one kept
    }
    if (r.HasDecoration) {
        f->DecorationRow = r.DecorationRow;
        f->DecorationRotation = r.DecorationRotation;
    }
    if (r.HasOrnament) {
        f->OrnamentRow = r.OrnamentRow;
        f->OrnamentRotation = r.OrnamentRotation;
        f->OrnamentOffset = r.OrnamentOffset;
        f->OrnamentDecided = r.OrnamentDecided;
        f->OrnamentShown = r.OrnamentShown;
    }
    // Saves older than the carriage field leave the farm without one.
    f->CarriageId = -1;
    if (r.HasCarriage) {
        f->CarriageId = r.CarriageId;
        f->Carriage = FindById(S().Carriages, r.CarriageId);
        // A carriage serves one field: a second claim (a damaged save) is refused, or the
        // first field's removal would free the carriage under the second one.
        if (f->Carriage && f->Carriage->ParentFarmOrOrchard && f->Carriage->ParentFarmOrOrchard != f) {
            LogMessage(L"Error! LoadFarmFromSaveFileBin: the farm field %d claims carriage %d of another field",
                       f->ActorId, r.CarriageId);
            f->Carriage = nullptr;
            f->CarriageId = -1;
        }
        if (f->Carriage) {
            f->Carriage->ParentFarmOrOrchard = f;
        }
    }
    for (int32_t id : r.HarvestPiles) {
        CMVOrvaneResourceInWorld* pile = FindById(S().Piles, id);
        // The first pile found sets the resource kind for the farm, and later piles of another
        // kind are dropped: kinds 4, 4, 7 leave two piles. An id that names no pile is skipped.
        if (pile && (f->HarvestPiles.ElementNum() == 0 || pile->ResourceKind == f->HarvestPiles[0]->ResourceKind)) {
            f->HarvestPiles.Add(pile);
        }
    }
}

} // namespace

// Writes the current form with every version-dependent field, so the version stored with the save
// must be high enough for ReadRecord to expect them all. References are written from the live
// pointers and not from the loaded id lists, so a farm that has not been through
// ResetFarmsAfterLoad would lose its villagers, trees, stones and site piles.
bool SaveFarmsToSaveFileBin(CContainer<CMVOrvaneFarm>* farms, QE_FileIO* file)
{
    if (!farms || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    // The block is collected here and goes to the file in the single WriteTo call at the end.
    QE_ByteWriter out;
    const wChar tag[FARM_TAG_UNITS] = { L'F', L'a', L'r', L'm', L'F', L'i', 0, 0 };
    out.Put(tag, sizeof(tag));
    out.Int((int32_t)farms->ElementNum());
    const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    for (uint32_t i = 0; i < farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*farms)[i];
        out.Put(&f->Position, 12);
        out.Int(f->SizeX);
        out.Int(f->SizeZ);
        PutStateBlock(out, f);
        out.Int(f->ActorId);
        out.Float(f->EffectBonus);
        out.Byte(f->LocustAttack);
        out.Float(f->LocustValue);
        out.Byte(f->AnimalAttack);
        out.Float(f->AnimalAttackFactor);
        out.Byte(f->PestAttack);
        out.Float(f->PestDays);
        out.Float(f->LocustDamage);
        out.Int((int32_t)f->BuildCosts.ElementNum());
        for (uint32_t k = 0; k < f->BuildCosts.ElementNum(); k++) {
            const FarmBuildCost* c = f->BuildCosts[k];
            out.Int(c->ResourceKind);
            out.Int(c->Needed);
            out.Float(c->Factor);
            out.Int(c->Delivered);
            // The id comes from the pointer, not from CarrierId, which may be left over from an
            // earlier load. -1 means no carrier and is tested for after loading.
            out.Int(c->Carrier ? c->Carrier->ActorId : -1);
        }
        // Writes a count and then one ActorId per entry, the layout ReadIds expects. The entries
        // are dereferenced, so the lists must not hold null or freed objects.
        const auto ids = [&](const auto& list) {
            out.Int((int32_t)list.ElementNum());
            for (uint32_t k = 0; k < list.ElementNum(); k++) {
                out.Int(list[k]->ActorId);
            }
        };
        ids(f->SitePiles);
        ids(f->Trees);
        ids(f->Stones);
        ids(f->Carriers);
        ids(f->Workers);
        out.Int((int32_t)f->Crops.ElementNum());
        for (uint32_t k = 0; k < f->Crops.ElementNum(); k++) {
            CMVOrvaneFarmCrop* c = f->Crops[k];
            VisitCropImage(c, [&](void* p, size_t n) { out.Put(p, n); });
            out.Put(&c->Position, 12);
            // A crop without a stage model, such as a harvested one, writes the identity matrix so
            // that each crop record keeps the same length.
            out.Put(c->Assembly ? &c->Assembly->RotationMatrix : &identity, 64);
        }
        out.Int(f->HarvestIndex);
        out.Int(f->HarvestTotal);
        // The stage is written again although the state block holds it, because ReadRecord reads
        // it at this place from version 107 on.
        out.Int(f->Stage);
        out.Int(f->DecorationRow);
        out.Put(&f->DecorationRotation, 12);
        out.Int(f->OrnamentRow);
        out.Put(&f->OrnamentRotation, 12);
        out.Put(&f->OrnamentOffset, 12);
        out.Byte(f->OrnamentDecided);
        out.Byte(f->OrnamentShown);
        out.Int(f->Carriage ? f->Carriage->ActorId : -1);
        ids(f->HarvestPiles);
    }
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveFarmsToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

// Works in two passes: the records are read and checked first, and only then are farms appended to
// the list. A true result still leaves references to resolve, which ResetFarmsAfterLoad does with
// the same version number.
bool LoadFarmFromSaveFileBin(CContainer<CMVOrvaneFarm>* farms, QE_FileIO* file, int32_t version)
{
    if (!farms || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    std::vector<FarmRecord> records;
    const auto read = [version](QE_ByteCursor& from, FarmRecord* r) { return ReadRecord(from, version, r); };
    if (!ReadFieldBlockRecords(in, FARM_TAG_UNITS, FARM_RECORD_MINIMUM, L"LoadFarmFromSaveFileBin", L"farms", L"farm",
                               records, read)) {
        return false;
    }
    // Code called while the farms are made sees the version of the file through the service table.
    // The previous value goes back afterwards, so the change does not outlast the load.
    const int32_t kept = S().SaveVersion;
    S().SaveVersion = version;
    for (const FarmRecord& r : records) {
        MakeFarm(farms, r, version);
    }
    S().SaveVersion = kept;
    return true;
}

/*
================
ResetFarmsAfterLoad

After every block: the saved ids become the villagers, trees, stones and piles of the
other blocks (ids that name nothing are skipped); a finished site lets its piles go; the
crops harvested before the save lose their models; the decoration and the ornament
come back where they were.
================
*/
void ResetFarmsAfterLoad(CContainer<CMVOrvaneFarm>* farms, int32_t version)
{
    for (uint32_t i = 0; farms && i < farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*farms)[i];
        for (uint32_t k = 0; k < f->BuildCosts.ElementNum(); k++) {
            FarmBuildCost* c = f->BuildCosts[k];
            if (c->CarrierId == -1) {
                // An id that matches no villager also ends without a carrier, since MakeFarm
                // cleared the pointer.
                c->Carrier = nullptr;
            } else if (CMVOrvaneHuman* v = FindById(S().Villagers, c->CarrierId)) {
                c->Carrier = v;
            }
        }
        RelinkSavedIds(f->CarrierIds, S().Villagers, f->Carriers);
        RelinkSavedIds(f->WorkerIds, S().Villagers, f->Workers);
        RelinkSavedIds(f->TreeIds, CityTrees.Trees, f->Trees);
        RelinkSavedIds(f->StoneIds, CityStones.Stones, f->Stones);
        RelinkSavedIds(f->SitePileIds, S().Piles, f->SitePiles);
        // This has to follow the relinking, which fills SitePiles. Without a stock the piles are
        // not released, but the farm still forgets them.
        if (f->Stage > EFSTG_WaitingMaterials) {
            for (uint32_t k = 0; S().Stock && k < f->SitePiles.ElementNum(); k++) {
                ReleaseCityResourceInWorld(S().Stock, f->SitePiles[k]);
            }
            f->SitePiles.ClearPointers();
        }
        if (version > 106) {
            // With HarvestIndex 3, crops 0, 1 and 2 lose their models and crop 3 keeps its own. An
            // index of -1 or 0 strips nothing, and one past the crop list logs a single warning
            // and stops.
            for (int32_t k = 0; k < f->HarvestIndex; k++) {
                if (k >= (int32_t)f->Crops.ElementNum()) {
                    LogMessage(L"Warning! [Farm::ResetAfterLoad] Wanted crop %d not found.", k);
                    break;
                }
                ReleaseCropAssemblies(f->Crops[(uint32_t)k]);
            }
        } else if (f->Stage == EFSTG_WaitHarvesting) {
            // Saves up to version 106 carry no harvest index, so a harvest in progress starts
            // over: the first worker walks to the first crop with harvesting as the next state,
            // and the farm goes back to waiting for harvesters with index -1. This needs the
            // Workers list relinked above.
            if (f->Workers.ElementNum() > 0 && f->Crops.ElementNum() > 0) {
                CMVOrvaneHuman* w = f->Workers[0];
                w->AIDestination = f->Crops[0]->Position;
                w->PlayAnimation(L"Walk1", 0.2f);
                w->SetAINextState(EHMN_AIS_FarmHarvest);
                w->AIState = EHMN_AIS_GoToWork;
            }
            f->Stage = EFSTG_WaitingHarvesters;
            f->HarvestIndex = -1;
        }
        // A harvest saved while its call was pending calls the workers it lacks again.
        f->HarvestCallPending = f->Stage == EFSTG_WaitingHarvesters ? 1 : 0;
        const CropTemplate* t = CropTemplateAt(S().Crops, f->CropSort);
        // Only the first production item decides; a crop that yields one of these two resources as
        // a later item gets no decoration.
        const bool decorated = t && t->ProductionPerTile.ElementNum() > 0 &&
                               (t->ProductionPerTile[0]->ResourceId == 21 || t->ProductionPerTile[0]->ResourceId == 25);
        // The decoration returns while the plants grow, or while harvesters are awaited and the
        // index is still -1. From index 0 on it stays away.
        if (decorated && (f->Stage == EFSTG_PlantGrowthing || (f->Stage == EFSTG_WaitingHarvesters && f->HarvestIndex == -1))) {
            CreateFarmDecoration(f, f->DecorationRow, f->DecorationRotation);
        }
        // Unlike the decoration, this depends on the saved flag alone and not on the crop or the
        // stage.
        if (f->OrnamentShown) {
            CreateFarmOrnament(f, f->OrnamentRow, f->OrnamentRotation, f->OrnamentOffset);
        }
    }
}
