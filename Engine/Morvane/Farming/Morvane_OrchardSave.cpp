// The save block "Orch": every orchard with its state image, costs, the ids of the objects
// it points at, its trees with their model placement, its bonus links, its harvest and its
// carriage. The reader reads the whole block into records before it makes any orchard, so
// a damaged block is refused with the list as it was.
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_FieldSaveBlock.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_ByteCursor.h"
#include "QE_Log.h"

#include <cstring>
#include <vector>

namespace {

// Eight wChar units: four letters and four zeros. The writer puts out the whole array and the
// loader passes this same count to the block reader, so the two must change together.
const int32_t ORCHARD_TAG_UNITS      = 8;
const int32_t SEEDLING_MATRIX_BYTES  = 64;
const int32_t ORCHARD_SIZE_LIMIT     = 1024;   // tiles along a side; a larger one is a damaged record
const int32_t ORCHARD_TREE_LIMIT     = 65536;  // more trees than any field takes: a damaged record
// The shortest record, in its oldest form: position 12, two sizes 8, state 108, id 4, cost count
// 4, five list counts 20 and seedling count 4, together 160 bytes. The parts that depend on the
// version are left out, since an old save has none of them.
const int32_t ORCHARD_RECORD_MINIMUM = 12 + 8 + 108 + 4 + 4 + 5 * 4 + 4;

// The shared lists used to turn ids into objects. Templates and Stock may be null, so their users
// here test them first.
OrchardServices& S() { return OrchardServicesTable; }

// The state block's fields in their saved order and widths.
template <typename Field>
void VisitStateBlock(CMVOrvaneOrchard* o, Field&& field)
{
    // These widths and their order are the file format, for reading and writing alike. A new field
    // belongs at the end, with a new length in StateBlockLength; one put in the middle would shift
    // every later field of existing saves.
    field(&o->OrchardSort, 4);
    field(&o->NextOrchardSort, 4);
    field(&o->Stage, 4);
    field(&o->WorkersWanted, 4);
    field(&o->WorkTimer, 4);
    field(&o->WorkDuration, 4);
    field(&o->PlantingTimer, 4);
    field(&o->PlantingDuration, 4);
    field(&o->GrowthTimer, 4);
    field(&o->GrowthDuration, 4);
    field(&o->CultivationProgress, 4);
    field(&o->GroundParameter, 4);
    field(&o->InnerMin, 12);
    field(&o->InnerMax, 12);
    field(&o->BlossomTimer, 4);
    field(&o->BlossomDuration, 4);
    field(&o->FruitTimer, 4);
    field(&o->FruitDuration, 4);
    field(&o->BlossomDropTimer, 4);
    field(&o->RestTimer, 4);
    field(&o->RestDuration, 4);
    field(&o->SoilQuality, 4);
    field(&o->TreeCount, 4);                   // 108 bytes: the oldest form ends here
    field(&o->WorkerLimit, 4);
    field(&o->WorkerLimitSet, 4);
    field(&o->WorkersAllotted, 4);
    field(&o->DaysWithoutWorker, 4);
    field(&o->WorkerDaysThisWeek, 4);
    field(&o->HarvestWaitTimer, 4);
    field(&o->PlacementSoilQuality, 4);        // 136 bytes
    field(&o->PathStart, 12);
    field(&o->PathTarget, 12);
    field(&o->PathOrigin, 12);
    field(&o->Passes, 4);
    field(&o->PassIndex, 4);
    field(&o->PassStep, 4);
    field(&o->AtPathStart, 1);
    field(&o->PassesStarted, 1);
    field(&o->PassesDone, 1);                  // 187 bytes
}

// The widths add up to 180 bytes. Unlike the state block, this image has one length for every
// version, so a change here breaks the reading of existing saves unless ReadRecord learns to tell
// the forms apart.
template <typename Field>
void VisitSeedlingImage(CMVOrvaneOrchardSeedling* s, Field&& field)
{
    field(&s->Reserved, 4);
    field(&s->TreeScale, 12);
    field(&s->TreeColour, 12);
    field(&s->FruitScale, 12);
    field(&s->FruitColour, 12);
    field(&s->FruitStageTimer, 4);
    field(&s->FruitStageDuration, 4);
    field(&s->FruitStageIndex, 4);
    field(&s->FruitScaleFrom, 12);
    field(&s->FruitScaleTo, 12);
    field(&s->FruitColourFrom, 12);
    field(&s->FruitColourTo, 12);
    field(&s->BlossomMeshesShown, 4);
    field(&s->TreeStageTimer, 4);
    field(&s->TreeStageDuration, 4);
    field(&s->TreeStageIndex, 4);
    field(&s->ModelVariant, 4);
    field(&s->TreeScaleFrom, 12);
    field(&s->TreeScaleTo, 12);
    field(&s->TreeColourFrom, 12);
    field(&s->TreeColourTo, 12);
}

// Lays a saved image of `length` bytes over the fields it holds; the rest keep their values.
template <typename Object, typename Visit>
void TakeImage(Object* object, const uint8_t* bytes, size_t length, Visit visit)
{
    size_t at = 0;
    visit(object, [&](void* p, size_t n) {
        if (at + n <= length) {
            memcpy(p, bytes + at, n);
        }
        // The offset moves on even when a field did not fit, so no later, smaller field can take
        // its bytes. With a length of 136, PathStart would end at 148 and is passed over, and so
        // is everything after it.
        at += n;
    });
}

// Version 28 gives 108 bytes, 29 to 68 give 136, and from 69 on the full block is read. The two
// short lengths end exactly between two fields of VisitStateBlock, so no field is cut in half.
size_t StateBlockLength(int32_t version)
{
    return version >= 69 ? (size_t)ORCHARD_STATE_BLOCK_BYTES : version >= 29 ? 136 : 108;
}

struct SeedlingRecord {
    uint8_t  Image[ORCHARD_SEEDLING_BYTES] = {};
    qeFloat3 Position;
    qeMatrix Transform;
};

struct LinkRecord {
    int32_t Id = -1, Kind = -1;
    float   Value = 0.0f;
};

// One orchard as plain values. References to other objects are still ids here, so a refused block
// can be dropped without touching any game object. Parts that an old version lacks keep these
// defaults, and MakeOrchard asks for the version again before it uses them.
struct OrchardRecord {
    qeFloat3 Position;
    int32_t  SizeX = 0, SizeZ = 0;
    // Sized for the newest form. StateLength tells how many leading bytes came from the file; the
    // rest are zeros that must not be laid over an orchard.
    uint8_t  State[ORCHARD_STATE_BLOCK_BYTES] = {};
    size_t   StateLength = 0;
    int32_t  Id = -1;
    float    YieldBonus = 0.0f;
    uint8_t  PestActive = 0;
    float    PestMonthsLeft = 0.0f;
    uint8_t  BeesActive = 0;
    int32_t  BeesValue = 0;
    int32_t  PestSpreadBonus = 0;
    float    BeesYieldFactor = 0.0f;
    std::vector<OrchardBuildCost> Costs;
    std::vector<int32_t> Lists[5];             // site piles, trees, stones, carriers, workers
    std::vector<SeedlingRecord> Seedlings;
    std::vector<LinkRecord> Links;
    int32_t  HarvestIndex = -1, HarvestAmount = 0;
    // Tells a save that holds a carriage id, even -1, from an older one that has no such value.
    bool     HasCarriage = false;
    int32_t  CarriageId = -1;
    std::vector<int32_t> HarvestPiles;
};

bool ReadIds(QE_ByteCursor& in, std::vector<int32_t>* ids)
{
    int32_t count = 0;
    if (!in.Count(&count, 4)) {
        return false;
    }
    ids->resize((size_t)count);
    // An empty list is complete with its count. That test comes first because data() of an empty
    // vector may be null.
    return count == 0 || in.Read(ids->data(), (int64_t)count * 4);
}

// The state image's values that the machine trusts: a stage it knows and a tree count that
// a field can take (the planting makes that many trees).
bool StateIsSound(const OrchardRecord& r)
{
    // The image is laid over a temporary orchard, so the two values are found through
    // VisitStateBlock and not by offsets kept in a second place. Stage and TreeCount both lie in
    // the first 108 bytes, so even the oldest form brings its own values to this check.
    CMVOrvaneOrchard probe;
    TakeImage(&probe, r.State, r.StateLength, [](CMVOrvaneOrchard* o, auto&& f) { VisitStateBlock(o, f); });
    return probe.Stage >= EOSTG_None && probe.Stage <= EOSTG_AfterHarvest && probe.TreeCount >= 0 &&
           probe.TreeCount <= ORCHARD_TREE_LIMIT;
}

// Reads one record strictly in file order. Nothing in the data names its parts, so a version gate
// that is off by one would shift every later read. The first failed read or value out of range
// ends the record with false.
bool ReadRecord(QE_ByteCursor& in, int32_t version, OrchardRecord* r)
{
    if (!in.Read(&r->Position, 12) || !in.Value(&r->SizeX) || !in.Value(&r->SizeZ)) {
        return false;
    }
    // A side of 1 to 1024 tiles passes. The check stands here because MakeOrchard hands the sizes
    // straight to CreateCityOrchard.
    if (r->SizeX <= 0 || r->SizeZ <= 0 || r->SizeX > ORCHARD_SIZE_LIMIT || r->SizeZ > ORCHARD_SIZE_LIMIT) {
        return false;
    }
    // Must be set before StateIsSound runs, which lays exactly this many bytes over its probe.
    r->StateLength = StateBlockLength(version);
    if (!in.Read(r->State, (int64_t)r->StateLength) || !StateIsSound(*r) || !in.Value(&r->Id)) {
        return false;
    }
    if (version > 87 && !in.Value(&r->YieldBonus)) {
        return false;
    }
    if (version > 98 && !(in.Value(&r->PestActive) && in.Value(&r->PestMonthsLeft) && in.Value(&r->BeesActive) &&
                          in.Value(&r->BeesValue))) {
        return false;
    }
    if (version > 100 && !(in.Value(&r->PestSpreadBonus) && in.Value(&r->BeesYieldFactor))) {
        return false;
    }
    int32_t count = 0;
    // One cost takes 20 bytes: kind, needed, factor, delivered and the carrier's id, 4 bytes each.
    if (!in.Count(&count, 20)) {
        return false;
    }
    r->Costs.resize((size_t)count);
    for (OrchardBuildCost& c : r->Costs) {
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
    // An element is the image, a position of 12 bytes and a matrix of 64. The tree limit is tested
    // before the resize, so a damaged count does not lead to a huge allocation.
    if (!in.Count(&count, ORCHARD_SEEDLING_BYTES + 12 + SEEDLING_MATRIX_BYTES) || count > ORCHARD_TREE_LIMIT) {
        return false;
    }
    r->Seedlings.resize((size_t)count);
    for (SeedlingRecord& s : r->Seedlings) {
        if (!(in.Read(s.Image, ORCHARD_SEEDLING_BYTES) && in.Read(&s.Position, 12) &&
              in.Read(&s.Transform, SEEDLING_MATRIX_BYTES))) {
            return false;
        }
    }
    // The gates differ by single versions: a save of version 88 has the yield bonus but no links,
    // which begin with 89.
    if (version > 88) {
        if (!in.Count(&count, 12)) {
            return false;
        }
        r->Links.resize((size_t)count);
        for (LinkRecord& l : r->Links) {
            if (!(in.Value(&l.Id) && in.Value(&l.Kind) && in.Value(&l.Value))) {
                return false;
            }
        }
    }
    if (version > 107 && !(in.Value(&r->HarvestIndex) && in.Value(&r->HarvestAmount))) {
        return false;
    }
    if (version > 138) {
        r->HasCarriage = true;
        if (!in.Value(&r->CarriageId)) {
            return false;
        }
    }
    if (version > 139 && !ReadIds(in, &r->HarvestPiles)) {
        return false;
    }
    return true;
}

// Gives one tree its own model, so the template's prototype keeps its place and its visibility.
QE_Assembly* PlacedCopy(const QE_Assembly* source, const qeFloat3& position, const qeMatrix& transform, bool show)
{
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::CopyAssembly(model, source);
    model->SetPosition(position);
    qeMatrix normal;
    // Taken as it is, not through SetRotationMatrix, whose second orthonormalization
    // moves a stored rotation by a rounding step: the block writes back what it read.
    StoredRotationMatrix(normal, transform);
    model->RotationMatrix = normal;
    model->ShowAssembly(show, 2);
    return model;
}

// The seedling's models from its orchard's template: the saved tree stage, or the nearest
// earlier stage with a model; the hidden blossom and fruit of the first stages.
void RebuildSeedlingModels(const OrchardPlantTemplate* t, CMVOrvaneOrchardSeedling* s, const qeMatrix& transform)
{
    const int32_t stages = (int32_t)t->VisualStages.ElementNum();
    // With four stages a saved index of 6 becomes 3, and if stage 3 has no model the loop steps
    // back to 2, then 1. It stops at 0 without looking for a model there; the variant check below
    // deals with an empty first stage. With no stages at all the result is negative and no tree
    // model is made.
    int32_t stage = s->TreeStageIndex >= stages ? stages - 1 : s->TreeStageIndex;
    while (stage > 0 && t->VisualStages[(uint32_t)stage]->Models.ElementNum() == 0) {
        stage--;
    }
    if (stage >= 0 && stages > 0) {
        const CContainer<QE_Assembly>& models = t->VisualStages[(uint32_t)stage]->Models;
        // The variant is tested against the stage that was found, which may have fewer models than
        // the saved one. On a mismatch the seedling stays without a tree model; the error is
        // logged and loading goes on.
        if (s->ModelVariant < 0 || (int32_t)models.ElementNum() <= s->ModelVariant) {
            LogMessage(L"Error! LoadOrchardFromSaveFileBin orchardPlantTemplate Assembly on stage not exist: %d %d %d",
                       stage, (int32_t)models.ElementNum(), s->ModelVariant);
        } else {
            s->TreeModel = PlacedCopy(models[(uint32_t)s->ModelVariant], s->Position, transform, true);
        }
    }
    // Blossom and fruit are made hidden here. ResolveOrchardsAfterLoad shows them where the stage
    // and the harvest index call for it.
    if (t->VisualFlowerStages.ElementNum() > 0 && t->VisualFlowerStages[0]->Models.ElementNum() > 0) {
        s->BlossomModel = PlacedCopy(t->VisualFlowerStages[0]->Models[0], s->Position, transform, false);
    }
    if (t->VisualFruitStages.ElementNum() > 0 && t->VisualFruitStages[0]->Models.ElementNum() > 0) {
        s->FruitModel = PlacedCopy(t->VisualFruitStages[0]->Models[0], s->Position, transform, false);
    }
}

// Turns a checked record into an orchard of the list. Templates, the carriage and the harvest
// piles are looked up at once, so their lists must be filled by now; villagers, trees, stones,
// site piles and buildings stay ids until ResolveOrchardsAfterLoad.
void MakeOrchard(CContainer<CMVOrvaneOrchard>* orchards, const OrchardRecord& r, int32_t version)
{
    CMVOrvaneOrchard* o = orchards->Add(new CMVOrvaneOrchard);
    CMVOrvaneOrchard::CreateCityOrchard(o, r.Position, r.SizeX, r.SizeZ, true);
    // Comes after CreateCityOrchard, so that the saved state wins over whatever the creation sets.
    TakeImage(o, r.State, r.StateLength, [](CMVOrvaneOrchard* x, auto&& f) { VisitStateBlock(x, f); });
    o->ActorId = r.Id;
    // For an older save the orchard keeps the values it was created with; copying the record's
    // zeros without this test would overwrite them. The next two gates do the same.
    if (version > 87) {
        o->YieldBonus = r.YieldBonus;
    }
    if (version > 98) {
        o->PestActive = r.PestActive;
        o->PestMonthsLeft = r.PestMonthsLeft;
        o->BeesActive = r.BeesActive;
        o->BeesValue = r.BeesValue;
    }
    if (version > 100) {
        o->PestSpreadBonus = r.PestSpreadBonus;
        o->BeesYieldFactor = r.BeesYieldFactor;
    }
    for (const OrchardBuildCost& c : r.Costs) {
        OrchardBuildCost* cost = o->BuildCosts.AddNew();
        *cost = c;
        // The saved id stays in CarrierId until ResolveOrchardsAfterLoad finds the villager.
        cost->Carrier = nullptr;
    }
    // Same order as OrchardRecord::Lists, which is the order in the file. Swapping two entries
    // would make, say, tree ids be searched among the stones.
    ActorIdList* lists[5] = { &o->SitePileIds, &o->TreeIds, &o->StoneIds, &o->CarrierIds, &o->WorkerIds };
    for (int l = 0; l < 5; l++) {
        for (int32_t id : r.Lists[l]) {
            lists[l]->AddValue(id);
        }
    }
    const OrchardPlantTemplate* t = nullptr;
    if (o->OrchardSort >= 0) {
        const int32_t templates = S().Templates ? (int32_t)S().Templates->ElementNum() : 0;
        // A sort beyond the table falls back to row 0, and the orchard keeps that sort from then
        // on. A negative sort is left alone and has no template. If t stays null, the seedlings
        // are still made, but without models.
        if (o->OrchardSort >= templates) {
            LogMessage(L"Warning! OrchardSort wrong LoadOrchardFromSaveFileBin %d", o->OrchardSort);
            o->OrchardSort = 0;
        }
        t = OrchardTemplateAt(S().Templates, o->OrchardSort);
    }
    for (const SeedlingRecord& sr : r.Seedlings) {
        CMVOrvaneOrchardSeedling* s = o->Seedlings.AddNew();
        TakeImage(s, sr.Image, ORCHARD_SEEDLING_BYTES, [](CMVOrvaneOrchardSeedling* x, auto&& f) { VisitSeedlingImage(x, f); });
        // Must precede RebuildSeedlingModels, which places the models at the seedling's own
        // position.
        s->SetPosition(sr.Position);
        if (t) {
            RebuildSeedlingModels(t, s, sr.Transform);
        }
    }
    for (const LinkRecord& l : r.Links) {
        FieldEffectLink* link = o->EffectLinks.AddNew();
        link->OtherId = l.Id;
        link->EffectKind = l.Kind;
        link->Value = l.Value;
    }
    if (version > 107) {
        o->HarvestIndex = r.HarvestIndex;
        o->HarvestAmount = r.HarvestAmount;
    }
    o->CarriageId = -1;
    if (r.HasCarriage) {
        o->CarriageId = r.CarriageId;
        // An id that names no carriage leaves the pointer null, and the next save then writes -1.
        o->Carriage = FindById(S().Carriages, r.CarriageId);
        // A carriage serves one field: a second claim (a damaged save) is refused, or the
        // first field's removal would free the carriage under the second one.
        if (o->Carriage && o->Carriage->ParentFarmOrOrchard && o->Carriage->ParentFarmOrOrchard != o) {
            LogMessage(L"Error! LoadOrchardFromSaveFileBin: the orchard %d claims carriage %d of another field",
                       o->ActorId, r.CarriageId);
            o->Carriage = nullptr;
            o->CarriageId = -1;
        }
        if (o->Carriage) {
            o->Carriage->ParentFarmOrOrchard = o;
        }
    }
    // Ids without a pile are dropped, so the list holds no null entries.
    for (int32_t id : r.HarvestPiles) {
        if (CMVOrvaneResourceInWorld* pile = FindById(S().Piles, id)) {
            o->HarvestPiles.Add(pile);
        }
    }
}

// Null is accepted because a template without fruit stages leaves its seedlings without a fruit
// model.
void ShowAndUpdate(QE_Assembly* model, bool show)
{
    if (model) {
        model->ShowAssembly(show, 2);
        QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    }
}

} // namespace

// Writes the newest form without any version gate: it matches what ReadRecord takes for versions
// above 139. A part added here needs its counterpart, behind a new gate, at the same place in
// ReadRecord.
bool SaveOrchardsToSaveFileBin(CContainer<CMVOrvaneOrchard>* orchards, QE_FileIO* file)
{
    if (!orchards || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    QE_ByteWriter out;
    const wChar tag[ORCHARD_TAG_UNITS] = { L'O', L'r', L'c', L'h', 0, 0, 0, 0 };
    out.Put(tag, sizeof(tag));
    out.Int((int32_t)orchards->ElementNum());
    // Stands in for the rotation of a seedling without a tree model, so that every seedling record
    // keeps the same length.
    const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    // The objects of a list, then any saved ids not yet relinked (a block written again
    // before the relinking keeps them).
    const auto ids = [&](const auto& list, const ActorIdList& pending) {
        // The count covers both lists, since the reader sees one run of ids: two linked trees and
        // three pending ids are written as 5.
        out.Int((int32_t)(list.ElementNum() + pending.ElementNum()));
        for (uint32_t k = 0; k < list.ElementNum(); k++) {
            out.Int(list[k]->ActorId);
        }
        for (uint32_t k = 0; k < pending.ElementNum(); k++) {
            out.Int(*pending[k]);
        }
    };
    for (uint32_t i = 0; i < orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*orchards)[i];
        out.Put(&o->Position, 12);
        out.Int(o->SizeX);
        out.Int(o->SizeZ);
        // The full block goes out through the same visitor that reads it, so order and widths
        // cannot drift apart.
        VisitStateBlock(o, [&](void* p, size_t n) { out.Put(p, n); });
        out.Int(o->ActorId);
        out.Float(o->YieldBonus);
        out.Byte(o->PestActive);
        out.Float(o->PestMonthsLeft);
        out.Byte(o->BeesActive);
        out.Int(o->BeesValue);
        out.Int(o->PestSpreadBonus);
        out.Float(o->BeesYieldFactor);
        out.Int((int32_t)o->BuildCosts.ElementNum());
        for (uint32_t k = 0; k < o->BuildCosts.ElementNum(); k++) {
            const OrchardBuildCost* c = o->BuildCosts[k];
            out.Int(c->ResourceKind);
            out.Int(c->Needed);
            out.Float(c->Factor);
            out.Int(c->Delivered);
            out.Int(c->Carrier ? c->Carrier->ActorId : -1);
        }
        ids(o->SitePiles, o->SitePileIds);
        ids(o->Trees, o->TreeIds);
        ids(o->Stones, o->StoneIds);
        ids(o->Carriers, o->CarrierIds);
        ids(o->Workers, o->WorkerIds);
        out.Int((int32_t)o->Seedlings.ElementNum());
        for (uint32_t k = 0; k < o->Seedlings.ElementNum(); k++) {
            CMVOrvaneOrchardSeedling* s = o->Seedlings[k];
            VisitSeedlingImage(s, [&](void* p, size_t n) { out.Put(p, n); });
            out.Put(&s->Position, 12);
            out.Put(s->TreeModel ? &s->TreeModel->RotationMatrix : &identity, SEEDLING_MATRIX_BYTES);
        }
        out.Int((int32_t)o->EffectLinks.ElementNum());
        for (uint32_t k = 0; k < o->EffectLinks.ElementNum(); k++) {
            const FieldEffectLink* l = o->EffectLinks[k];
            // Before the relinking Other is still null, and the saved id is written back
            // unchanged.
            out.Int(l->Other ? l->Other->ActorId : l->OtherId);
            out.Int(l->EffectKind);
            out.Float(l->Value);
        }
        out.Int(o->HarvestIndex);
        out.Int(o->HarvestAmount);
        out.Int(o->Carriage ? o->Carriage->ActorId : -1);
        ids(o->HarvestPiles, ActorIdList());   // found among the piles while reading
    }
    // Nothing goes to the file before this point; the records are gathered in the writer first.
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveOrchardsToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

// Must be followed by ResolveOrchardsAfterLoad once the other blocks are read; until then the
// orchards hold ids where their lists of villagers, trees and stones will be.
bool LoadOrchardFromSaveFileBin(CContainer<CMVOrvaneOrchard>* orchards, QE_FileIO* file, int32_t version)
{
    if (!orchards || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    std::vector<OrchardRecord> records;
    const auto read = [version](QE_ByteCursor& from, OrchardRecord* r) { return ReadRecord(from, version, r); };
    if (!ReadFieldBlockRecords(in, ORCHARD_TAG_UNITS, ORCHARD_RECORD_MINIMUM, L"LoadOrchardFromSaveFileBin", L"orchards",
                               L"orchard", records, read, L"LoadOrchardFromSaveFileBin <%s>")) {
        return false;
    }
    // The shared version is that of this save just while the orchards are made, and gets its
    // former value back afterwards. A return added between the two assignments would leave the
    // wrong version in the table.
    const int32_t kept = S().SaveVersion;
    S().SaveVersion = version;
    for (const OrchardRecord& r : records) {
        MakeOrchard(orchards, r, version);
    }
    S().SaveVersion = kept;
    return true;
}

/*
================
ResolveOrchardsAfterLoad

After every block: the saved ids become the villagers, trees, stones, piles and buildings
of the other blocks (ids that name nothing are dropped); a finished site lets its piles go;
the blossom and the fruit show as they did; a harvest of an old save starts again at the
first tree.
================
*/
void ResolveOrchardsAfterLoad(CContainer<CMVOrvaneOrchard>* orchards, int32_t version)
{
    for (uint32_t i = 0; orchards && i < orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*orchards)[i];
        // A cost whose carrier is gone ends with a null Carrier, so it counts as not on its way
        // and can be given to another villager.
        for (uint32_t k = 0; k < o->BuildCosts.ElementNum(); k++) {
            OrchardBuildCost* c = o->BuildCosts[k];
            c->Carrier = FindById(S().Villagers, c->CarrierId);
        }
        RelinkSavedIds(o->CarrierIds, S().Villagers, o->Carriers);
        RelinkSavedIds(o->WorkerIds, S().Villagers, o->Workers);
        RelinkSavedIds(o->TreeIds, CityTrees.Trees, o->Trees);
        RelinkSavedIds(o->StoneIds, CityStones.Stones, o->Stones);
        RelinkSavedIds(o->SitePileIds, S().Piles, o->SitePiles);
        // Beyond this stage the materials are no longer needed on the ground. The step has to
        // follow the relinking of SitePileIds, as the list would still be empty before it. Without
        // a stock the piles are just taken off the list.
        if (o->Stage > EOSTG_WaitingMaterials) {
            for (uint32_t k = 0; S().Stock && k < o->SitePiles.ElementNum(); k++) {
                ReleaseCityResourceInWorld(S().Stock, o->SitePiles[k]);
            }
            o->SitePiles.ClearPointers();
        }
        for (uint32_t k = 0; k < o->Seedlings.ElementNum(); k++) {
            CMVOrvaneOrchardSeedling* s = o->Seedlings[k];
            if (o->Stage == EOSTG_Flowering) {
                StartSeedlingBlossom(s);
            }
            if ((o->Stage == EOSTG_Ripening || o->Stage == EOSTG_WaitingHarvester) && s->FruitModel) {
                ShowAndUpdate(s->FruitModel, true);
            }
            // Set for seedlings without a fruit model too, so the index is the same across the
            // whole orchard.
            if (o->Stage == EOSTG_Ripening || o->Stage == EOSTG_WaitingHarvester) {
                s->FruitStageIndex = 0;
            }
        }
        // Runs from the end because entries are removed on the way: taking out entry 1 of three
        // moves entry 2 down, and that one has been handled already.
        for (int32_t k = (int32_t)o->EffectLinks.ElementNum() - 1; k >= 0; k--) {
            FieldEffectLink* link = o->EffectLinks[(uint32_t)k];
            link->Other = FindById(S().Buildings, link->OtherId);
            if (!link->Other) {
                delete link;
                o->EffectLinks.DeletePointerOrder((uint32_t)k);
            }
        }
        // Saves before 108 hold no harvest index, so there is no telling which trees were done.
        if (version < 108) {
            if (o->Stage == EOSTG_WaitHarvesting) {
                if (o->Workers.ElementNum() > 0) {
                    CMVOrvaneHuman* w = o->Workers[0];
                    // An orchard without seedlings sends him to its own position, as there is no
                    // first tree to walk to.
                    w->AIDestination = o->Seedlings.ElementNum() > 0 ? o->Seedlings[0]->Position : o->Position;
                    w->PlayAnimation(L"Walk1", 0.2f);
                    // The harvest is entered as the state to follow, while the current state is
                    // the walk, so he reaches the tree before he starts.
                    w->SetAINextState(EHMN_AIS_OrchardHarvest);
                    w->AIState = EHMN_AIS_GoToWork;
                }
                o->Stage = EOSTG_WaitingHarvester;
                o->HarvestIndex = -1;
            }
        } else if (o->Stage == EOSTG_WaitingHarvester || o->Stage == EOSTG_WaitHarvesting) {
            for (uint32_t k = 0; k < o->Seedlings.ElementNum(); k++) {
                // Trees before the index are picked and show no fruit: with an index of 3,
                // seedlings 0 to 2 are bare and 3 onward bear. An index of -1 shows the fruit on
                // all of them, which needs the signed comparison; as an unsigned number -1 would
                // exceed every k.
                ShowAndUpdate(o->Seedlings[k]->FruitModel, (int32_t)k >= o->HarvestIndex);
            }
        }
        // A harvest saved while its call was pending calls the workers it lacks again.
        o->HarvestCallPending = o->Stage == EOSTG_WaitingHarvester ? 1 : 0;
    }
}
