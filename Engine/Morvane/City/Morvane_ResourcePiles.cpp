// Resource piles in the world and the save block "Resour" that keeps them with the city
// stock.
//
//   tag            16 bytes   "Resour", UTF-16, zero-padded
//   kind count     int32
//   per kind       name (32 UTF-16 units), quantity, limit (27+), trade fee and ban (33+),
//                  sold total (82+), usable (86+), year count, years of 12 months
//                  (in, out; end, bought, sold and two reserved from 63)
//   pile count     int32
//   per pile       position, rotation, kind, amount, 8 reserved bytes, laid-down flag,
//                  object id, carrier id, waiting worker id, reserved int (87+),
//                  owner bound (125+), owner id (140+)
//
// The reader parses the whole block before it changes anything: a damaged block leaves
// the stock and its piles as they were.

#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <vector>

// Places resource piles in the world, hides, updates and releases them, and carries them with the
// city stock through a save. InitResourceTemplateList keeps one hidden model per kind and each new
// pile copies the model of its kind, so the templates must be ready before a pile is made, also
// before a save is loaded. Loading parses into plain records, applies them to the stock and then
// creates the piles with ids in place of pointers; AddNewResourceInWorld later turns those ids
// into pointers. ResourcePileServicesTable supplies the templates and the id lookups.
ResourcePileServices ResourcePileServicesTable;

namespace {

// Both lengths count 16-bit units of the saved layout: 8 units are the 16-byte tag, 32 units a
// 64-byte name. A change to either shifts every field behind it, and existing saves no longer
// parse.
const int32_t RESOURCE_TAG_UNITS  = 8;
const int32_t RESOURCE_NAME_UNITS = 32;

// Takes the pointer by reference so that the owner's own pointer ends up null, which makes a
// second call do nothing. The elements and the assembly release what they hold before the delete,
// while the object still exists.
void ReleaseModel(QE_Assembly*& assembly)
{
    if (assembly) {
        assembly->ReleaseAssemblyElements();
        assembly->Release();
        delete assembly;
        assembly = nullptr;
    }
}

// PileAssembly and Assembly point to the same model, so it is released through the first and the
// second is only cleared. Releasing both would free the model twice.
void ReleasePileModel(CMVOrvaneResourceInWorld* pile)
{
    ReleaseModel(pile->PileAssembly);
    pile->Assembly = nullptr;
}

// A missing actor is saved as -1, the id that AddNewResourceInWorld takes as no link.
int32_t IdOf(const QEActor* actor)
{
    return actor ? actor->ActorId : -1;
}

// Size of a kind record in that version without its months, which makes it the least a record can
// take: 64 + 4 + 4 = 72 bytes before version 27, 92 from version 86. Each term has to match a read
// in ReadKindRecord.
int32_t KindRecordBytes(int32_t version)
{
    return RESOURCE_NAME_UNITS * 2 + 4 + (version >= 27 ? 4 : 0) + (version >= 33 ? 8 : 0) + (version >= 82 ? 4 : 0) +
           (version >= 86 ? 4 : 0) + 4;
}

// Seven 4-byte values from version 63, two before, so a year takes 12 * 28 = 336 bytes or 12 * 8 =
// 96.
int32_t MonthBytes(int32_t version)
{
    return version >= 63 ? 28 : 8;
}

// 53 bytes before version 87 and 53 + 4 + 1 + 4 = 62 from version 140. The terms have to follow
// the reads in ReadPileRecord.
int32_t PileRecordBytes(int32_t version)
{
    return 24 + 4 + 4 + 8 + 1 + 4 + 4 + 4 + (version >= 87 ? 4 : 0) + (version >= 125 ? 1 : 0) + (version >= 140 ? 4 : 0);
}

// One kind record as read, before it is applied.
struct KindRecord {
    wChar   Name[RESOURCE_NAME_UNITS + 1] = {};
    float   Quantity = 0.0f;
    // A field the save is too old to hold keeps its default here, and the loader does not copy it,
    // so the stock entry keeps the value it had.
    int32_t Limit = 0;
    float   TradeFee = 0.0f;
    int32_t TradeBan = 0;
    int32_t SoldTotal = 0;
    int32_t Usable = 0;
    std::vector<ResourceMonthStats> Months;   // 12 per year
};

struct PileRecord {
    qeFloat3 Position;
    qeFloat3 Rotation;
    int32_t  Kind = 0;
    int32_t  Amount = 0;
    uint8_t  LaidDown = 0;
    // This id and the ones below are plain numbers from the save, -1 for none. The actors they
    // name are looked up only in AddNewResourceInWorld.
    int32_t  Id = -1;
    int32_t  CarrierId = -1;
    int32_t  WaitingId = -1;
    uint8_t  OwnerBound = 0;
    int32_t  OwnerId = -1;
    // Takes the place of the reserved int (87+) in the layout above; an older save leaves it at 0.
    int32_t  DaysLying = 0;
};

// NaN, infinities and values below -100000 become 0. Smaller negative values and large positive
// ones pass unchanged.
float SaneMonthValue(float value)
{
    return std::isfinite(value) && value >= -100000.0f ? value : 0.0f;
}

// Reads in the exact order of the file, so a field skipped or added for the wrong version would
// shift everything after it. On false the record may be partly filled and must not be applied.
bool ReadKindRecord(QE_ByteCursor& in, int32_t version, KindRecord* record)
{
    if (!in.Read(record->Name, RESOURCE_NAME_UNITS * 2) || !in.Value(&record->Quantity)) {
        return false;
    }
    // Ends the name after at most 31 units, before it is logged, compared or looked up as a
    // string.
    record->Name[RESOURCE_NAME_UNITS - 1] = 0;
    if (version >= 27 && !in.Value(&record->Limit)) return false;
    if (version >= 33 && (!in.Value(&record->TradeFee) || !in.Value(&record->TradeBan))) return false;
    if (version >= 82 && !in.Value(&record->SoldTotal)) return false;
    if (version >= 86 && !in.Value(&record->Usable)) return false;
    int32_t years = 0;
    // The count is weighed against the size of whole years, so an absurd number is refused before
    // the resize below asks for memory.
    if (!in.Count(&years, 12 * MonthBytes(version))) {
        LogMessage(L"Error! LoadResourcesFromSaveFileBin: %d history years of <%s> for %d bytes left", years,
                   record->Name, (int)in.BytesLeft());
        return false;
    }
    record->Months.resize((size_t)years * 12);
    for (ResourceMonthStats& month : record->Months) {
        if (!in.Value(&month.In) || !in.Value(&month.Out)) {
            return false;
        }
        // The 8 reserved bytes are two 4-byte values, which is why both are checked below like the
        // other month values.
        if (version >= 63 && (!in.Value(&month.End) || !in.Value(&month.Bought) || !in.Value(&month.Sold) ||
                              !in.Read(month.Reserved, 8))) {
            return false;
        }
        month.In = SaneMonthValue(month.In);
        month.Out = SaneMonthValue(month.Out);
        month.End = SaneMonthValue(month.End);
        month.Bought = SaneMonthValue(month.Bought);
        month.Sold = SaneMonthValue(month.Sold);
        month.Reserved[0] = SaneMonthValue(month.Reserved[0]);
        month.Reserved[1] = SaneMonthValue(month.Reserved[1]);
    }
    return true;
}

bool ReadPileRecord(QE_ByteCursor& in, int32_t version, PileRecord* pile)
{
    // These bytes are read only to move the cursor past them; the writer fills them with zeros.
    uint8_t reserved[8];
    if (!in.Read(&pile->Position, 12) || !in.Read(&pile->Rotation, 12) || !in.Value(&pile->Kind) ||
        !in.Value(&pile->Amount) || !in.Read(reserved, 8) || !in.Value(&pile->LaidDown) || !in.Value(&pile->Id) ||
        !in.Value(&pile->CarrierId) || !in.Value(&pile->WaitingId)) {
        return false;
    }
    if (version >= 87 && !in.Value(&pile->DaysLying)) return false;
    if (version >= 125 && !in.Value(&pile->OwnerBound)) return false;
    if (version >= 140 && !in.Value(&pile->OwnerId)) return false;
    // Saves of versions 125 to 139 hold the bound flag but no owner id. The flag is still read
    // above to keep the cursor in step, then cleared, because without an id no owner can be found.
    if (version < 140) {
        pile->OwnerId = -1;
        pile->OwnerBound = 0;
    }
    return true;
}

bool Finite3(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The kind a saved name stands for: older saves spelt two kinds otherwise.
int32_t KindOfSavedName(wChar* name, int32_t version)
{
    // The name is replaced in place, which fits because neither new spelling is longer than the
    // old one. Later messages about the record therefore show the new name.
    if (version < 62 && wcscmp(name, L"Pastries") == 0) {
        wcscpy(name, L"Cookies");
    }
    if (wcscmp(name, L"Sugarcone") == 0) {
        wcscpy(name, L"Sugarcane");
    }
    return GetFieldId(STOCK_RESOURCE_TABLE, name);
}

// The history keeps the new years, each with twelve zeroed months. A count of 0 adds nothing.
void AddEmptyYears(ResourceStockEntry& entry, int32_t years)
{
    for (int32_t y = 0; y < years; y++) {
        ResourceYearStats* year = new ResourceYearStats;
        year->AddZeroedMonths();
        entry.History.Add(year);
    }
}

} // namespace

CMVOrvaneResourcesTemplateList::~CMVOrvaneResourcesTemplateList()
{
    if (ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResourcesTemplateList ResourceTemplates: %d", (int)ElementNum());
        for (uint32_t i = 0; i < ElementNum(); i++) {
            if ((*this)[i]) {
                ReleaseModel((*this)[i]->Assembly);
            }
        }
        DeleteAllPointers();
    }
}

/*
================
InitResourceTemplateList

One template per row of the resource kinds table, in kind order, with the hidden model
that column 5 names; a row whose column holds "-" or nothing has no pile model.
================
*/
void InitResourceTemplateList(CMVOrvaneResourcesTemplateList* list)
{
    // CreateCityResourceInWorld uses the kind as an index into this list, so the list has to be
    // empty at the start, and a row without a model still gets its template to keep later kinds in
    // place.
    const int32_t rows = GetBaseRowCount(STOCK_RESOURCE_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        CMVOrvaneResourcesTemplate* t = list->AddNew();
        t->Kind = row;
        const wChar* path = QueryFieldString(STOCK_RESOURCE_TABLE, row, 5);
        if (path && path[0] && wcscmp(path, L"-") != 0) {
            t->Assembly = new QE_Assembly;
            QE_Assembly::LoadModelEntity(t->Assembly, path, false, 0);
            // The template's model stays hidden because it serves only as the source for the
            // copies that piles show.
            t->Assembly->ShowAssembly(false, 2);
        }
    }
}

void ReleaseResourceTemplateList(CMVOrvaneResourcesTemplateList* list)
{
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        if ((*list)[i]) {
            ReleaseModel((*list)[i]->Assembly);
        }
    }
    list->DeleteAllPointers();
}

// Adds the pile to the stock's list and returns it in every case. Kind 0, a kind beyond the
// templates or a missing template list is logged and gives a pile without a model; a kind whose
// template has no model gives the same without a message. The tag appears only in that message, to
// tell the callers apart.
CMVOrvaneResourceInWorld* CreateCityResourceInWorld(CMVOrvaneResources* stock, int32_t kind, int32_t amount,
                                                    const qeFloat3& position, const qeFloat3& rotation, int32_t tag)
{
    CMVOrvaneResourceInWorld* pile = stock->ResourcesInWorld.Add(new CMVOrvaneResourceInWorld);
    pile->ResourceKind = kind;
    pile->Amount = amount;
    CMVOrvaneResourcesTemplateList* templates = ResourcePileServicesTable.Templates;
    const int32_t count = templates ? (int32_t)templates->ElementNum() : 0;
    if (kind < 1 || kind >= count) {
        LogMessage(L"Error! CreateCityResourceInWorld: %d %d Error:%d", kind, kind, tag);
    }
    pile->Position = position;
    pile->Rotation = rotation;
    const CMVOrvaneResourcesTemplate* t = kind >= 1 && kind < count ? (*templates)[(uint32_t)kind] : nullptr;
    if (t && t->Assembly) {
        pile->PileAssembly = new QE_Assembly;
        // A second pointer to the same model, not a second model; ReleasePileModel relies on this.
        pile->Assembly = pile->PileAssembly;
        QE_Assembly::CopyAssembly(pile->PileAssembly, t->Assembly);
        pile->PileAssembly->SetPosition(position);
        SetModelRotationFromAngles(pile->PileAssembly, rotation);
        pile->PileAssembly->ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(pile->PileAssembly, 0.0f, true, nullptr);
        // The model starts as not in view while Drawn is 1. The next visibility pass then either
        // marks it in view or, when it lies outside, takes the branch for a pile that has just
        // left and counts it.
        MarkAssemblyTreeInView(pile->PileAssembly, 0);
        pile->Drawn = 1;
    }
    return pile;
}

// The pile must belong to this stock, since it is taken out of the list only when the search finds
// it there. Other piles may change their index, so a loop that releases by index has to look at
// the same slot again.
void ReleaseCityResourceInWorld(CMVOrvaneResources* stock, CMVOrvaneResourceInWorld* pile)
{
    if (!pile) {
        return;
    }
    ReleasePileModel(pile);
    CContainer<CMVOrvaneResourceInWorld>& list = stock->ResourcesInWorld;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == pile) {
            list.DeletePointer((int32_t)i);    // the last pile moves into the freed slot
            return;
        }
    }
}

void HideResourceInWorld(CMVOrvaneResourceInWorld* pile)
{
    if (pile && pile->PileAssembly) {
        pile->PileAssembly->ShowAssembly(false, 2);
        QE_Assembly::UpdateAssembly(pile->PileAssembly, 0.0f, true, nullptr);
        MarkAssemblyTreeInView(pile->PileAssembly, 0);
        // With Drawn at 0, a hidden pile outside the frustum is passed over by the visibility pass
        // and not counted as having left the view.
        pile->Drawn = 0;
    }
}

void ReleaseResourcesInWorld(CMVOrvaneResources* stock)
{
    CContainer<CMVOrvaneResourceInWorld>& list = stock->ResourcesInWorld;
    // Models are released first, while the piles that point to them still exist.
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i]) {
            ReleasePileModel(list[i]);
        }
    }
    list.DeleteAllPointers();
}

// Returns how many piles left the view in this call. With one pile in view, one that has just gone
// out and one out for longer, the result is 1: the first is updated, the second gets a last update
// and the third none.
int32_t UpdateResourcesInWorldVisibility(CMVOrvaneResources* stock, const Frustum* frustum, const qeFloat3& eye,
                                         float gameTimeStep)
{
    int32_t leftView = 0;
    CContainer<CMVOrvaneResourceInWorld>& list = stock->ResourcesInWorld;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CMVOrvaneResourceInWorld* pile = list[i];
        QE_Assembly* model = pile ? pile->PileAssembly : nullptr;
        if (!model) {
            continue;
        }
        if (IsPlacedAssemblyInView(model, frustum, pile->Position)) {
            pile->Drawn = 1;
            MarkAssemblyTreeInView(model, 1);
            // Eye position and distance are set before the update so that it works with this
            // frame's values.
            model->EyePosition = eye;
            model->DistanceToEye = DistanceFloat3(eye, pile->Position);
            QE_Assembly::UpdateAssembly(model, gameTimeStep, true, nullptr);
        } else if (pile->Drawn) {
            pile->Drawn = 0;
            MarkAssemblyTreeInView(model, 0);
            QE_Assembly::UpdateAssembly(model, gameTimeStep, true, nullptr);
            leftView++;
        }
    }
    return leftView;
}

/*
================
SaveResourcesToSaveFileBin
================
*/
bool SaveResourcesToSaveFileBin(CMVOrvaneResources* stock, QE_FileIO* file)
{
    if (!stock || !file) {
        return false;
    }
    // Reports success although nothing is written, so the caller does not take a package stream
    // for a failed save.
    if (file->IsPackaged()) {
        return true;                           // a package stream is never written
    }
    // The whole block is gathered in memory and goes to the file in one step at the end. Its
    // layout is the newest one, with every field that the reader makes depend on a version.
    QE_ByteWriter out;
    const wChar tag[RESOURCE_TAG_UNITS] = { L'R', L'e', L's', L'o', L'u', L'r', 0, 0 };
    out.Put(tag, sizeof(tag));
    const int32_t kinds = stock->KindCount < RESOURCE_KIND_COUNT ? stock->KindCount : RESOURCE_KIND_COUNT;
    out.Int(kinds);
    for (int32_t kind = 0; kind < kinds; kind++) {
        const ResourceStockEntry& entry = stock->Stock[kind];
        wChar name[RESOURCE_NAME_UNITS] = {};
        const wChar* key = QueryFieldString(STOCK_RESOURCE_TABLE, kind, 1);
        // Copies at most 31 units and leaves the rest zero, so the name is always terminated. A
        // row without a key gets an empty name.
        for (int32_t i = 0; key && key[i] && i < RESOURCE_NAME_UNITS - 1; i++) {
            name[i] = key[i];
        }
        out.Put(name, sizeof(name));
        out.Float(entry.Quantity);
        out.Int(entry.Limit);
        out.Float(entry.TradeFee);
        out.Int(entry.TradeBan);
        out.Int(entry.SoldTotal);
        out.Int(entry.Usable);
        out.Int((int32_t)entry.History.ElementNum());
        for (uint32_t y = 0; y < entry.History.ElementNum(); y++) {
            const ResourceYearStats* year = entry.History[y];
            // Exactly twelve months are written per year, because the reader multiplies the year
            // count by 12. A missing year or month is filled from a default record instead of
            // being left out.
            for (uint32_t m = 0; m < 12; m++) {
                const ResourceMonthStats none;
                const ResourceMonthStats* month = year && m < year->ElementNum() && (*year)[m] ? (*year)[m] : &none;
                out.Float(month->In);
                out.Float(month->Out);
                out.Float(month->End);
                out.Float(month->Bought);
                out.Float(month->Sold);
                out.Put(month->Reserved, 8);
            }
        }
    }
    const CContainer<CMVOrvaneResourceInWorld>& piles = stock->ResourcesInWorld;
    out.Int((int32_t)piles.ElementNum());
    for (uint32_t i = 0; i < piles.ElementNum(); i++) {
        const CMVOrvaneResourceInWorld* pile = piles[i];
        const uint8_t reserved[8] = {};
        out.Put(&pile->Position, 12);
        out.Put(&pile->Rotation, 12);
        out.Int(pile->ResourceKind);
        out.Int(pile->Amount);
        out.Put(reserved, 8);
        out.Put(&pile->LaidDown, 1);
        out.Int(pile->ActorId);
        // The id comes from the live pointer, not from CarrierId, so after a load
        // AddNewResourceInWorld must run before the next save or the link is written as -1. The
        // cast leaves the address as it is, which requires the QEActor part to lie at the start of
        // the worker.
        out.Int(IdOf(reinterpret_cast<const QEActor*>(pile->HumanWorkerAttached)));
        out.Int(IdOf(reinterpret_cast<const QEActor*>(pile->WaitForHumanWorker)));
        out.Int(pile->DaysLying);
        out.Put(&pile->OwnerBound, 1);
        out.Int(IdOf(pile->Owner));
    }
    if (!out.WriteTo(file)) {
        LogMessage(L"Error! SaveResourcesToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

/*
================
LoadResourcesFromSaveFileBin

Runs after InitCityResources. A kind whose saved name the table no longer has is logged
and its record passed over.
================
*/
bool LoadResourcesFromSaveFileBin(CMVOrvaneResources* stock, QE_FileIO* file, int32_t version)
{
    if (!stock || !file) {
        return false;
    }
    QE_ByteCursor in(file);
    // The extra unit stays 0, so the tag is terminated when it is logged.
    wChar tag[RESOURCE_TAG_UNITS + 1] = {};
    if (!in.Read(tag, RESOURCE_TAG_UNITS * 2)) {
        LogMessage(L"Error! LoadResourcesFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadResourcesFromSaveFileBin <%s>", tag);
    int32_t kindCount = 0;
    if (!in.Count(&kindCount, KindRecordBytes(version))) {
        LogMessage(L"Error! LoadResourcesFromSaveFileBin: %d kinds for %d bytes left", kindCount, (int)in.BytesLeft());
        return false;
    }
    // Everything is read into these local records first; the early returns below therefore leave
    // the stock untouched.
    std::vector<KindRecord> kinds((size_t)kindCount);
    for (int32_t i = 0; i < kindCount; i++) {
        if (!ReadKindRecord(in, version, &kinds[(size_t)i])) {
            LogMessage(L"Error! LoadResourcesFromSaveFileBin: kind %d of %d is damaged", i, kindCount);
            return false;
        }
    }
    int32_t pileCount = 0;
    if (!in.Count(&pileCount, PileRecordBytes(version))) {
        LogMessage(L"Error! LoadResourcesFromSaveFileBin: %d piles for %d bytes left", pileCount, (int)in.BytesLeft());
        return false;
    }
    std::vector<PileRecord> piles((size_t)pileCount);
    for (int32_t i = 0; i < pileCount; i++) {
        PileRecord& pile = piles[(size_t)i];
        if (!ReadPileRecord(in, version, &pile)) {
            LogMessage(L"Error! LoadResourcesFromSaveFileBin: pile %d of %d is damaged", i, pileCount);
            return false;
        }
        // A single position or rotation that is not finite refuses the whole block, as it could
        // not be placed or turned in the world.
        if (!Finite3(pile.Position) || !Finite3(pile.Rotation)) {
            LogMessage(L"Error! LoadResourcesFromSaveFileBin: pile %d lies at no place", i);
            return false;
        }
    }

    // The block is whole: apply it.
    int32_t lastYears = 0;
    // Marks the kinds that had a record, since records are matched by name and their order may
    // differ from the table.
    bool fromFile[RESOURCE_KIND_COUNT] = {};
    for (int32_t i = 0; i < kindCount; i++) {
        KindRecord& record = kinds[(size_t)i];
        const int32_t kind = KindOfSavedName(record.Name, version);
        const int32_t years = (int32_t)(record.Months.size() / 12);
        // Set before the kind is tested, so a passed-over record counts too. After the loop it
        // holds the year count of the last record in the file.
        lastYears = years;
        if (kind < 0 || kind >= RESOURCE_KIND_COUNT) {
            continue;
        }
        ResourceStockEntry& entry = stock->Stock[kind];
        fromFile[kind] = true;
        // A bad quantity is set to 0 and loading goes on, because unlike a cut record it does not
        // disturb the fields around it.
        if (!std::isfinite(record.Quantity) || record.Quantity < 0.0f) {
            LogMessage(L"Error! LoadResourcesFromSaveFileBin <%s> quantity %0.1f", record.Name, record.Quantity);
            record.Quantity = 0.0f;
        }
        entry.Quantity = record.Quantity;
        if (version >= 27) entry.Limit = record.Limit;
        if (version >= 33) {
            entry.TradeFee = record.TradeFee;
            entry.TradeBan = record.TradeBan;
        }
        if (version >= 82) entry.SoldTotal = record.SoldTotal;
        if (version >= 86) entry.Usable = record.Usable;
        // The years are appended behind whatever the entry's history already holds. Month m of
        // year y sits at y * 12 + m, so the third month of the second year is record 14.
        for (int32_t y = 0; y < years; y++) {
            ResourceYearStats* year = new ResourceYearStats;
            for (int32_t m = 0; m < 12; m++) {
                *year->AddNew() = record.Months[(size_t)(y * 12 + m)];
            }
            entry.History.Add(year);
        }
        // The first record in the file always ends with the money limit, whatever limit was saved
        // for it.
        if (i == 0) {
            entry.Limit = STOCK_MONEY_LIMIT;
        }
    }
    for (int32_t kind = 0; kind < stock->KindCount && kind < RESOURCE_KIND_COUNT; kind++) {
        // Gives new kinds as many years as the last record had, so the histories line up. With 10
        // saved kinds, a table of 12 and 3 years, kinds 10 and 11 get 3 empty years each. An entry
        // whose history is still empty is filled in the same way.
        ResourceStockEntry& entry = stock->Stock[kind];
        // A kind the table gained after the save was made: its number is beyond the saved
        // count, or the save's records (kept by name) did not hold it. A kind read from
        // the file keeps exactly its saved years.
        if ((kind >= kindCount && !fromFile[kind]) || entry.History.ElementNum() == 0) {
            AddEmptyYears(entry, lastYears);
        }
    }
    // Runs after all quantities are in place, as the total would otherwise miss the kinds applied
    // later.
    stock->RecalculateStockTotal();
    // A pile's kind is saved as a table row number, not as a name, so the renaming above does not
    // reach it and rows must keep their numbers for old piles to keep their kind.
    for (const PileRecord& record : piles) {
        CMVOrvaneResourceInWorld* pile =
            CreateCityResourceInWorld(stock, record.Kind, record.Amount, record.Position, record.Rotation, 7);
        pile->LaidDown = record.LaidDown;
        pile->ActorId = record.Id;
        // Only the ids are kept here; the pointers have to wait until the actors of the save
        // exist.
        pile->CarrierId = record.CarrierId;
        pile->WaitingWorkerId = record.WaitingId;
        pile->OwnerBound = record.OwnerBound;
        pile->OwnerId = record.OwnerId;
        pile->DaysLying = record.DaysLying;
    }
    return true;
}

/*
================
AddNewResourceInWorld

After every block of a save is in: carriers, waited-for villagers and owners by id.
================
*/
void AddNewResourceInWorld(CMVOrvaneResources* stock)
{
    // An empty service entry counts as an actor that was not found, so the link stays null.
    const ResourcePileServices& s = ResourcePileServicesTable;
    CContainer<CMVOrvaneResourceInWorld>& list = stock->ResourcesInWorld;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CMVOrvaneResourceInWorld* pile = list[i];
        pile->HumanWorkerAttached = nullptr;
        // An id that finds nobody is logged and the pile stays in the world without a carrier.
        if (pile->CarrierId != -1) {
            pile->HumanWorkerAttached = s.FindVillager ? s.FindVillager(pile->CarrierId) : nullptr;
            if (!pile->HumanWorkerAttached) {
                LogMessage(L" Error!AddNewResourceInWorld:HumanWorkerAttached = NULL %d", pile->CarrierId);
            }
        }
        pile->WaitForHumanWorker = nullptr;
        if (pile->WaitingWorkerId != -1) {
            pile->WaitForHumanWorker = s.FindVillager ? s.FindVillager(pile->WaitingWorkerId) : nullptr;
            if (!pile->WaitForHumanWorker) {
                LogMessage(L" Error!AddNewResourceInWorld:WaitForHumanWorker = NULL %d", pile->WaitingWorkerId);
            }
        }
        pile->Owner = nullptr;
        // The flag is set again from the lookup, so it is 1 only when an owner was really found,
        // whatever the save said.
        pile->OwnerBound = 0;
        if (pile->OwnerId != -1) {
            pile->Owner = s.FindFieldOrOrchard ? s.FindFieldOrOrchard(pile->OwnerId) : nullptr;
            pile->OwnerBound = pile->Owner ? 1 : 0;
        }
        // The owner id is used up here, unlike the two worker ids. A second call would find -1 and
        // clear every owner, so this runs once per load.
        pile->OwnerId = -1;
    }
}
