// The save block "AnimPen": every pen with its state image, costs, the ids of the objects
// it points at, its herd and its bonus links. The reader reads the whole block into
// records before it makes any pen, so a damaged block is refused with the list as it was.
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_FieldSaveBlock.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_Log.h"

#include <cstring>
#include <vector>

namespace {

// Seven letters and the closing zero of the tag that SaveAnimalPensToSaveFileBin writes in front
// of the count.
const int32_t PEN_TAG_UNITS     = 8;
const int32_t PEN_SIZE_LIMIT    = 1024;        // tiles along a side; a larger one is a damaged record
// A lower bound on the bytes of one stored pen: position, two sizes, the short state block, the id
// and empty counts. It is built on the short state block so that it also holds for saves older
// than version 30.
const int32_t PEN_RECORD_MINIMUM = 12 + 8 + PEN_OLD_STATE_BLOCK_BYTES + 4 + 6 * 4;
const int32_t ANIMAL_MATRIX_BYTES = 64;

AnimalPenServices& S() { return AnimalPenServicesTable; }

// The state block's fields in their saved order and widths.
template <typename Field>
void VisitStateBlock(CMVOrvaneAnimalPen* p, Field&& field)
{
    // The writer and the loader both walk this list, so it is the file layout itself. Moving,
    // resizing or inserting a field makes existing saves land in the wrong members; a new field
    // belongs at the end, with a longer block length and a version test in ReadRecord.
    field(&p->AnimalSort, 4);
    field(&p->WantedAnimalSort, 4);
    field(&p->Stage, 4);
    field(&p->WorkersNeeded, 4);
    field(&p->InnerCornerMin, 12);
    field(&p->InnerCornerMax, 12);
    field(&p->Fertility, 4);
    field(&p->Capacity, 4);                    // 48 bytes: the oldest form ends here
    field(&p->Reserved, 4);
    field(&p->WantedWorkers, 4);
    field(&p->MaxWorkers, 4);
    field(&p->AssignedWorkers, 4);
    field(&p->IdleDays, 4);
    field(&p->WorkerDays, 4);                  // 72 bytes
}

template <typename Field>
void VisitAnimalRun(CMVOrvaneDomesticAnimal* a, Field&& field)
{
    // The same rule holds here, and MakeAnimal also reads three of these fields by byte offset:
    // Species at 0, Age at 4 and ModelVariant at 56. A change of order or width has to be carried
    // over to those offsets.
    field(&a->Species, 4);
    field(&a->Age, 4);
    field(&a->Reserved0, 12);
    field(&a->Drawn, 4);
    field(&a->BehaviourState, 4);
    field(&a->Reserved1, 4);
    field(&a->ActivityTimer, 4);
    field(&a->ActivityLength, 4);
    field(&a->WalkTarget, 12);
    field(&a->Reserved2, 4);
    field(&a->ModelVariant, 4);
    field(&a->BirthCountdown, 4);              // 64 bytes
}

// Lays a saved image over the fields it holds.
template <typename Object, typename Visit>
void TakeImage(Object* o, const uint8_t* bytes, size_t length, Visit visit)
{
    size_t at = 0;
    visit(o, [&](void* target, size_t n) {
        // A field is copied whole or not at all. With a 48-byte pen image Capacity ends at 48 and
        // is taken, while Reserved would end at 52 and keeps the value the new pen already has.
        if (at + n <= length) {
            memcpy(target, bytes + at, n);
        }
        // The offset advances for a skipped field too, so every field after the first one that
        // does not fit is skipped as well.
        at += n;
    });
}

// The run stays as raw bytes here because there is no animal to lay it over until the whole block
// has been read.
struct AnimalRecord {
    uint8_t  Run[ANIMAL_RECORD_RUN_BYTES] = {};
    qeFloat3 Position;
    qeMatrix Rotation;
    bool     HasHunger = false;
    int32_t  Hunger = 0;
};

struct LinkRecord {
    int32_t Id = -1, Kind = 0;
    float   Value = 0.0f;
};

// One pen as plain values, with ids in place of pointers, so a block that fails halfway leaves
// nothing in the world to undo. The defaults stand for what an older version did not store.
struct PenRecord {
    qeFloat3 Position;
    int32_t  SizeX = 0, SizeZ = 0;
    uint8_t  State[PEN_STATE_BLOCK_BYTES] = {};
    size_t   StateLength = 0;
    int32_t  Id = -1;
    float    YieldBonus = 0.0f;
    uint8_t  PestAttack = 0;
    float    PestMonths = 0.0f;
    std::vector<PenBuildCost> Costs;
    std::vector<int32_t> Lists[5];             // site piles, trees, stones, carriers, workers
    std::vector<AnimalRecord> Animals;
    std::vector<LinkRecord> Links[2];          // buildings, farms
};

bool ReadIds(QE_ByteCursor& in, std::vector<int32_t>* ids)
{
    int32_t count = 0;
    if (!in.Count(&count, 4)) {
        return false;
    }
    ids->resize((size_t)count);
    // An empty list is a success without a read; otherwise the ids are read in one piece, 4 bytes
    // each.
    return count == 0 || in.Read(ids->data(), (int64_t)count * 4);
}

// Reads one pen in exactly the order SaveAnimalPensToSaveFileBin writes it, leaving out what the
// given version did not have yet. On false the record is half filled and must not be used.
bool ReadRecord(QE_ByteCursor& in, int32_t version, PenRecord* r)
{
    if (!in.Read(&r->Position, 12) || !in.Value(&r->SizeX) || !in.Value(&r->SizeZ)) {
        return false;
    }
    // Sides from 1 to 1024 pass, both ends included. The test comes before the sizes can reach
    // AddAnimalPen.
    if (r->SizeX <= 0 || r->SizeZ <= 0 || r->SizeX > PEN_SIZE_LIMIT || r->SizeZ > PEN_SIZE_LIMIT) {
        return false;
    }
    // Version 29 still has the short state block and version 30 the long one. The length is kept
    // so that TakeImage knows where the saved fields end.
    r->StateLength = version < 30 ? PEN_OLD_STATE_BLOCK_BYTES : PEN_STATE_BLOCK_BYTES;
    if (!in.Read(r->State, (int64_t)r->StateLength) || !in.Value(&r->Id)) {
        return false;
    }
    if (version > 87 && !in.Value(&r->YieldBonus)) {
        return false;
    }
    if (version > 98 && !(in.Value(&r->PestAttack) && in.Value(&r->PestMonths))) {
        return false;
    }
    int32_t count = 0;
    // A cost is five values of 4 bytes, hence 20; the fifth is the carrier's id, or -1 for none.
    if (!in.Count(&count, 20)) {
        return false;
    }
    r->Costs.resize((size_t)count);
    for (PenBuildCost& c : r->Costs) {
        if (!(in.Value(&c.ResourceKind) && in.Value(&c.Needed) && in.Value(&c.Factor) && in.Value(&c.Delivered) &&
              in.Value(&c.CarrierId))) {
            return false;
        }
    }
    // The array order is the file order: site piles, trees, stones, carriers, workers. The ids
    // calls in the writer and the lists array in MakePen follow the same order, so a change in one
    // must be made in all three.
    for (std::vector<int32_t>& ids : r->Lists) {
        if (!ReadIds(in, &ids)) {
            return false;
        }
    }
    const bool hunger = version >= ANIMAL_HUNGER_VERSION;
    // The size of one animal depends on the version: from ANIMAL_HUNGER_VERSION on, each has 4
    // more bytes for its hunger count.
    if (!in.Count(&count, ANIMAL_RECORD_BYTES + (hunger ? 4 : 0))) {
        return false;
    }
    r->Animals.resize((size_t)count);
    for (AnimalRecord& a : r->Animals) {
        if (!(in.Read(a.Run, ANIMAL_RECORD_RUN_BYTES) && in.Read(&a.Position, 12) &&
              in.Read(&a.Rotation, ANIMAL_MATRIX_BYTES))) {
            return false;
        }
        a.HasHunger = hunger;
        if (hunger && !in.Value(&a.Hunger)) {
            return false;
        }
    }
    if (version > 88) {
        for (std::vector<LinkRecord>& links : r->Links) {
            if (!in.Count(&count, 12)) {
                return false;
            }
            links.resize((size_t)count);
            for (LinkRecord& l : links) {
                if (!(in.Value(&l.Id) && in.Value(&l.Kind) && in.Value(&l.Value))) {
                    return false;
                }
            }
        }
    }
    return true;
}

// One stored animal: made as the pen would make it, then its saved run and placement.
void MakeAnimal(CMVOrvaneAnimalPen* p, const AnimalRecord& r)
{
    // AddDomesticAnimal needs species, age and variant before there is an animal to lay the run
    // over, so they are taken straight from their offsets in the raw run.
    int32_t species = 0, variant = 0;
    float age = 0.0f;
    memcpy(&species, r.Run, 4);
    memcpy(&age, r.Run + 4, 4);
    memcpy(&variant, r.Run + 56, 4);
    if (!S().Animals) {
        return;
    }
    CMVOrvaneDomesticAnimal* a = AddDomesticAnimal(S().Animals, species, r.Position, qeFloat3(0.0f, 0.0f, 0.0f), age,
                                                   variant, p);
    // Laid over after creation, so the saved timers, behaviour and walk target replace whatever
    // the new animal started with.
    TakeImage(a, r.Run, ANIMAL_RECORD_RUN_BYTES, [](CMVOrvaneDomesticAnimal* o, auto&& f) { VisitAnimalRun(o, f); });
    a->Position = r.Position;
    if (a->Assembly) {
        qeMatrix normal;
        // Taken as it is, not through SetRotationMatrix, whose second orthonormalization
        // moves a stored rotation by a rounding step: the block writes back what it read.
        StoredRotationMatrix(normal, r.Rotation);
        a->Assembly->SetPosition(r.Position);
        a->Assembly->RotationMatrix = normal;
        a->Assembly->ShowAssembly(true, 2);
    }
    if (r.HasHunger) {
        a->HungerCount = r.Hunger;
    }
    if (!a->Pen) {
        // Made without a template: the pen still lists it, so it is saved and released with it.
        a->Pen = p;
        p->Animals.Add(a);
    }
}

void MakePen(CContainer<CMVOrvaneAnimalPen>* pens, const PenRecord& r, int32_t version)
{
    CMVOrvaneAnimalPen* p = AddAnimalPen(pens, r.Position, r.SizeX, r.SizeZ, 1);
    // The state goes in before the steps below, which read AnimalSort, WantedAnimalSort and Stage
    // to choose the template and decide on the model.
    TakeImage(p, r.State, r.StateLength, [](CMVOrvaneAnimalPen* o, auto&& f) { VisitStateBlock(o, f); });
    p->ActorId = r.Id;
    // The record holds 0 when the version stored no bonus. The test keeps that 0 from replacing
    // the value AddAnimalPen gave; the pest fields below are guarded the same way.
    if (version > 87) {
        p->YieldBonus = r.YieldBonus;
    }
    if (version > 98) {
        p->PestAttack = r.PestAttack;
        p->PestMonths = r.PestMonths;
    }
    for (const PenBuildCost& c : r.Costs) {
        PenBuildCost* cost = p->BuildCosts.AddNew();
        *cost = c;
        // Only CarrierId is meaningful now, as the villagers may not be loaded yet.
        // ResetAnimalPensAfterLoad turns it into the pointer.
        cost->Carrier = nullptr;
    }
    ActorIdList* lists[5] = { &p->SitePileIds, &p->TreeIds, &p->StoneIds, &p->CarrierIds, &p->WorkerIds };
    for (int l = 0; l < 5; l++) {
        for (int32_t id : r.Lists[l]) {
            *lists[l]->Add(new int32_t) = id;
        }
    }
    if (p->AnimalSort >= 0 && S().PenAnimals) {
        p->AnimalTemplate = GetPenAnimalTemplate(S().PenAnimals, QueryFieldString(DOMESTIC_ANIMAL_TABLE, p->AnimalSort, 1));
    }
    // A pen still waiting for materials, or one with no wanted sort (-1), gets no model here.
    if (p->Stage > EAPSTG_WaitingMaterials && p->WantedAnimalSort != -1) {
        BuildPenModel(p);
    }
    for (const AnimalRecord& a : r.Animals) {
        MakeAnimal(p, a);
    }
    CContainer<FieldEffectLink>* links[2] = { &p->BuildingLinks, &p->FarmLinks };
    for (int l = 0; l < 2; l++) {
        for (const LinkRecord& stored : r.Links[l]) {
            FieldEffectLink* link = links[l]->AddNew();
            // The link is known by its id alone until ResetAnimalPensAfterLoad finds the building
            // or farm, or deletes the link.
            link->Other = nullptr;
            link->OtherId = stored.Id;
            link->EffectKind = stored.Kind;
            link->Value = stored.Value;
        }
    }
}

} // namespace

// Writes the newest layout, whatever version the game was loaded from. The block is gathered in
// memory and handed to the file in a single WriteTo at the end.
bool SaveAnimalPensToSaveFileBin(CContainer<CMVOrvaneAnimalPen>* pens, QE_FileIO* file)
{
    if (!pens || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    QE_ByteWriter out;
    const wChar tag[PEN_TAG_UNITS] = { L'A', L'n', L'i', L'm', L'P', L'e', L'n', 0 };
    out.Put(tag, sizeof(tag));
    out.Int((int32_t)pens->ElementNum());
    const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    for (uint32_t i = 0; i < pens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* p = (*pens)[i];
        out.Put(&p->Position, 12);
        out.Int(p->SizeX);
        out.Int(p->SizeZ);
        VisitStateBlock(p, [&](void* v, size_t n) { out.Put(v, n); });
        out.Int(p->ActorId);
        out.Float(p->YieldBonus);
        out.Byte(p->PestAttack);
        out.Float(p->PestMonths);
        out.Int((int32_t)p->BuildCosts.ElementNum());
        for (uint32_t k = 0; k < p->BuildCosts.ElementNum(); k++) {
            const PenBuildCost* c = p->BuildCosts[k];
            out.Int(c->ResourceKind);
            out.Int(c->Needed);
            out.Float(c->Factor);
            out.Int(c->Delivered);
            out.Int(c->Carrier ? c->Carrier->ActorId : -1);
        }
        // Ids are taken from the objects attached now, not from the id lists filled by a load.
        const auto ids = [&](const auto& list) {
            out.Int((int32_t)list.ElementNum());
            for (uint32_t k = 0; k < list.ElementNum(); k++) {
                out.Int(list[k]->ActorId);
            }
        };
        ids(p->SitePiles);
        ids(p->Trees);
        ids(p->Stones);
        ids(p->Carriers);
        ids(p->Workers);
        out.Int((int32_t)p->Animals.ElementNum());
        for (uint32_t k = 0; k < p->Animals.ElementNum(); k++) {
            CMVOrvaneDomesticAnimal* a = p->Animals[k];
            VisitAnimalRun(a, [&](void* v, size_t n) { out.Put(v, n); });
            out.Put(&a->Position, 12);
            // An animal without a model still writes 64 bytes of rotation; leaving them out would
            // shift everything after it for the reader.
            out.Put(a->Assembly ? &a->Assembly->RotationMatrix : &identity, ANIMAL_MATRIX_BYTES);
            out.Int(a->HungerCount);
        }
        const CContainer<FieldEffectLink>* links[2] = { &p->BuildingLinks, &p->FarmLinks };
        for (const CContainer<FieldEffectLink>* list : links) {
            out.Int((int32_t)list->ElementNum());
            for (uint32_t k = 0; k < list->ElementNum(); k++) {
                const FieldEffectLink* link = (*list)[k];
                // A resolved link writes the id of its live object, an unresolved one the id it
                // was loaded with.
                out.Int(link->Other ? link->Other->ActorId : link->OtherId);
                out.Int(link->EffectKind);
                out.Float(link->Value);
            }
        }
    }
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveAnimalPensToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

bool LoadAnimalPensFromSaveFileBin(CContainer<CMVOrvaneAnimalPen>* pens, QE_FileIO* file, int32_t version)
{
    if (!pens || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    std::vector<PenRecord> records;
    const auto read = [version](QE_ByteCursor& from, PenRecord* r) { return ReadRecord(from, version, r); };
    if (!ReadFieldBlockRecords(in, PEN_TAG_UNITS, PEN_RECORD_MINIMUM, L"LoadAnimalPensFromSaveFileBin", L"pens", L"pen",
                               records, read)) {
        return false;
    }
    // The shared table carries the block's version while the pens are being made, and the former
    // value is put back so that later code does not see it.
    const int32_t kept = S().SaveVersion;
    S().SaveVersion = version;
    for (const PenRecord& r : records) {
        MakePen(pens, r, version);
    }
    S().SaveVersion = kept;
    return true;
}

/*
================
ResetAnimalPensAfterLoad

After every block: the saved ids become the villagers, trees, stones and piles of the other
blocks (ids that name nothing are dropped); a finished site lets its piles go; a bonus link
whose building or farm is gone is deleted.
================
*/
void ResetAnimalPensAfterLoad(CContainer<CMVOrvaneAnimalPen>* pens)
{
    for (uint32_t i = 0; pens && i < pens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* p = (*pens)[i];
        for (uint32_t k = 0; k < p->BuildCosts.ElementNum(); k++) {
            PenBuildCost* c = p->BuildCosts[k];
            c->Carrier = c->CarrierId == -1 ? nullptr : FindById(S().Villagers, c->CarrierId);
        }
        RelinkSavedIds(p->CarrierIds, S().Villagers, p->Carriers);
        RelinkSavedIds(p->WorkerIds, S().Villagers, p->Workers);
        RelinkSavedIds(p->TreeIds, CityTrees.Trees, p->Trees);
        RelinkSavedIds(p->StoneIds, CityStones.Stones, p->Stones);
        RelinkSavedIds(p->SitePileIds, S().Piles, p->SitePiles);
        // The piles have to be relinked before this point, since the release works on the objects
        // and not on their ids. A site still waiting for materials keeps its piles.
        if (p->Stage > EAPSTG_WaitingMaterials) {
            for (uint32_t k = 0; S().Stock && k < p->SitePiles.ElementNum(); k++) {
                ReleaseCityResourceInWorld(S().Stock, p->SitePiles[k]);
            }
            p->SitePiles.ClearPointers();
        }
        // Walked from the end, so that removing an entry does not move an unchecked one past the
        // index: taking out entry 1 of 3 shifts only entry 2, which was already handled.
        for (int32_t k = (int32_t)p->BuildingLinks.ElementNum() - 1; k >= 0; k--) {
            FieldEffectLink* link = p->BuildingLinks[(uint32_t)k];
            link->Other = FindById(S().Buildings, link->OtherId);
            if (!link->Other) {
                delete link;
                p->BuildingLinks.DeletePointerOrder((uint32_t)k);
            }
        }
        for (int32_t k = (int32_t)p->FarmLinks.ElementNum() - 1; k >= 0; k--) {
            FieldEffectLink* link = p->FarmLinks[(uint32_t)k];
            link->Other = FindById(S().Farms, link->OtherId);
            if (!link->Other) {
                delete link;
                p->FarmLinks.DeletePointerOrder((uint32_t)k);
            }
        }
    }
}
