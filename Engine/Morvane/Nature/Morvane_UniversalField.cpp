// Universal fields: the record, the level block, the model list, the models, enabling,
// release, and the binary data file. Generation, the per-frame step and culling are in
// Morvane_UniversalFieldUpdate.cpp.
#include "Morvane_UniversalField.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_ViewDistances.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// Carries a universal field from its level block to its release. LoadUniversalField parses the
// block, resolves the model row, reads the binary data file into spheres, sectors and records,
// sets the distances and lists the models; LoadUniversalFieldAssembly loads those models in a
// separate step. The field owns its placed and loose objects, while sector groups, render lists
// and the shared target store only point at them, so these must let go before the objects are
// deleted. Loading and releasing sectors happens under ListsMutex. The two save functions write
// the formats the loaders take.
const int32_t FOLIAGE_BASE_TABLE = 30;         // "BASE_Foliage"
const int32_t FOLIAGE_KEY_COLUMN = 1;
const int32_t FOLIAGE_MODEL_LIST_COLUMN = 5;
// Six separate characters, so there is no closing zero: the writer puts out exactly 6 bytes and
// the reader skips sizeof, also 6. An unsized array made from a string literal would have sizeof 7
// and shift every later value by one byte.
const char    FieldFileHeader[6] = { 'b', 'i', 'n', '1', '0', '0' };

} // namespace

UniversalFieldSettings   FieldSettings;
UniversalFieldStatistics FieldStatistics;
// One store for the targets of all fields, which is why taking entries out compares each object's
// Owner first.
UniversalFieldTargets    FieldTargets;

FieldGroup::~FieldGroup()
{
    // EmptySectors clears a group's list before it deletes the group, so objects still listed here
    // mean the group went some other way; that is logged.
    if (Objects.ElementNum() > 0) {
        LogMessage(L"Error! AsteroidList.ElementNum() %d", (int)Objects.ElementNum());
    }
    Objects.ClearPointers();                   // the field's placed objects own them
}

FieldModel::~FieldModel()
{
    Assembly.ReleaseAssemblyElements();
    Assembly.Release();
}

FieldRenderList::~FieldRenderList()
{
    // Emptied without deleting: a render list only borrows its objects, and the field deletes them
    // from its own lists.
    for (CContainer<CZQRUniversalFieldObject>& list : Details) {
        list.ClearPointers();
    }
}

// Exactly n records (none for 0); false when the memory cannot be had.
static bool SetRecordCount(CGrowableArray<FieldObjectRecord>& records, int32_t n)
{
    // Old records go first, so nothing of an earlier load survives, even when n is 0 or the new
    // size cannot be had.
    records.Clear();
    return n == 0 || (SUCCEEDED(records.SetSize(n)) && records.Size == n);
}

static FieldRenderList* AddRenderList(CZQRUniversalField* field)
{
    return field->RenderLists.Add(new FieldRenderList);
}

CZQRUniversalField::CZQRUniversalField()
{
    // Load, save, release and target removal compare this value before they treat the actor as a
    // field.
    Kind = KIND_UNIVERSAL_FIELD;
    if (!KeyName) {
        // The trailing parentheses fill the buffer with zeros, so a field without a "KeyName:"
        // line has an empty, terminated name that the log lines can print and SaveUniversalField
        // can test by its first character.
        KeyName = new wChar[FIELD_KEY_CAPACITY]();
    }
}

// Groups only borrow their objects: their lists are emptied before the sectors go, and
// the objects are deleted once, from the field's own lists.
static void EmptySectors(CZQRUniversalField* field)
{
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        FieldSector* sector = field->Sectors[s];
        for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
            sector->Groups[g]->Objects.ClearPointers();
            // Unlike Objects, the Moved entries belong to the group, so they are deleted here and
            // not just forgotten.
            sector->Groups[g]->Moved.DeleteAllPointers();
        }
        sector->Groups.DeleteAllPointers();
        sector->Spare.DeleteAllPointers();
    }
    field->Sectors.DeleteAllPointers();
}

// Drops the field's objects from the target store: one object when "only" is given, all of the
// field's when it is null. It reads Owner through each stored pointer, so it must run while the
// objects are still alive.
static void TakeOutOfTargets(const CZQRUniversalField* field, const CZQRUniversalFieldObject* only)
{
    CContainer<CZQRUniversalFieldObject>& list = FieldTargets.Targeted;
    // Runs from the end because a deletion changes only positions at or after i, which have been
    // visited already. Going forwards over a, b, c, deleting b at 1 would move c to 1 and the next
    // step, 2, would miss it.
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        const CZQRUniversalFieldObject* object = list[(uint32_t)i];
        if (object && object->Owner == field && (!only || object == only)) {
            list.DeletePointerOrder((uint32_t)i);
        }
    }
    // Taken by reference so that the null lands in the store itself and not in a copy. The slots
    // keep their places; only their content is cleared.
    for (CZQRUniversalFieldObject*& current : FieldTargets.Current) {
        if (current && current->Owner == field && (!only || current == only)) {
            current = nullptr;
        }
    }
}

CZQRUniversalField::~CZQRUniversalField()
{
    // The order matters: targets, render lists and groups give up their pointers first, then the
    // objects they pointed at are deleted from PlacedObjects and LooseObjects. The mutex goes
    // last, after the lists it guards are gone.
    TakeOutOfTargets(this, nullptr);
    for (uint32_t i = 0; i < RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : RenderLists[i]->Details) {
            list.ClearPointers();
        }
    }
    RenderLists.DeleteAllPointers();
    delete SubsurfaceList;
    SubsurfaceList = nullptr;
    EmptySectors(this);
    PlacedObjects.DeleteAllPointers();
    LooseObjects.DeleteAllPointers();
    Records.Clear();
    AmbientEmitter.Release();
    DestroyEngineMutex(ListsMutex);
}

// Level block ----------------------------------------------------------------------------

static bool ReadFloat3(QE_TokenReader& reader, qeFloat3* value)
{
    // The values are read into a local array first, so a line that fails to give three numbers
    // leaves the caller's vector as it was.
    float v[3] = {};
    if (!reader.ReadFloats(v, 3)) {
        return false;
    }
    *value = qeFloat3(v[0], v[1], v[2]);
    return true;
}

// The reach of the field: the view distance grows by every sector's distance and radius,
// and the actor activates, deactivates and counts as near at fixed margins beyond it.
static void SetFieldDistances(CZQRUniversalField* field)
{
    // The margins are added to a sum, not to the largest sector. From a view distance of 5000 with
    // one sector 300 away of radius 200 and another 100 away of radius 50, the reach is 5650, so
    // near is 6650, activation 8150 and deactivation 15150. The 7000 between the last two keeps a
    // field at the edge from switching on and off repeatedly.
    float reach = field->SpecialFieldSort == 2 ? FIELD_SPECIAL_VIEW : UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES - 1];
    // Distances are set while loading a block, before LoadUniversalFieldAssembly has run, so the
    // models count as not loaded.
    field->ModelsLoaded = 0;
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        const FieldSector* sector = field->Sectors[s];
        reach = reach + DistanceFloat3(field->Position, sector->WorldCentre) + sector->Radius;
    }
    field->NearDistance = reach + 1000.0f;
    field->ActivateDistance = reach + 2500.0f;
    field->DeactivateDistance = reach + 9500.0f;
}

static void ResolveFieldModelRow(CZQRUniversalField* field)
{
    if (field->Kind != KIND_UNIVERSAL_FIELD) {
        LogMessage(L"Error! LoadUniversalField wrong object type %d!", (int)field->Kind);
        return;
    }
    // The key from the "Model:" line becomes a row number. A negative row means the key is
    // unknown: it is logged and kept, and FieldModelKey then falls back to the key as read.
    field->ModelRow = GetFieldIdByColumn(FOLIAGE_BASE_TABLE, FOLIAGE_KEY_COLUMN, field->ModelKey);
    if (field->ModelRow < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", L"BASE_Foliage", FOLIAGE_KEY_COLUMN, field->ModelKey);
        LogMessage(L"Error! LoadUniversalField BASE_Foliage <%s>", field->ModelKey);
    }
}

static void ReadChunkLine(QE_TokenReader& reader, CZQRUniversalField* field, int32_t* slotsUsed)
{
    FieldGenerationSlot slot;
    // All three values are taken before the slot limit is tested, so a surplus line is consumed
    // whole and its numbers do not come up as keywords in the caller's loop.
    if (!reader.ReadInt(&slot.Count) || !reader.ReadFloat(&slot.A) || !reader.ReadFloat(&slot.B)) {
        LogMessage(L"Error! LoadUniversalField <%s> Chunk: without its three values", field->GetKeyName());
        return;
    }
    // Five slots are all the record has; a sixth line is reported and dropped.
    if (*slotsUsed >= FIELD_GENERATION_SLOTS) {
        LogMessage(L"Error! LoadUniversalField <%s> more than %d Chunk: lines; the line is left out", field->GetKeyName(),
                   FIELD_GENERATION_SLOTS);
        return;
    }
    // Slots fill in file order from 0. A block with two lines sets slots 0 and 1 and leaves the
    // other three as they were.
    field->GenerationSlots[(*slotsUsed)++] = slot;
}

static void ReadAmbientParticle(QE_TokenReader& reader, CZQRUniversalField* field)
{
    wChar path[FIELD_PATH_CAPACITY];
    if (!reader.ReadPath(path, FIELD_PATH_CAPACITY)) {
        return;
    }
    field->AmbientEmitter.LoadParticleEntityFromFile(path);
    field->AmbientEmitter.SetEmiterEnabled(2);     // the field never switches it on
}

/*
================
LoadUniversalField

Reads one "FoliageField:" block after its keyword. An unknown keyword is logged and
passed over, and the answer becomes 1; the field keeps what it read either way.
================
*/
int32_t LoadUniversalField(CZQRUniversalField* field, QE_TokenReader& reader)
{
    if (!field) {
        return 1;
    }
    field->SpecialFieldSort = 0;
    field->DataFileName[0] = 0;
    field->SpecialFieldFactor = 1.0f;
    int32_t result = 0;
    int32_t slotsUsed = 0;
    wChar text[FIELD_PATH_CAPACITY];
    if (!reader.EnterBlock()) {
        LogMessage(L"Error! LoadUniversalField the block does not open with { <%s>", reader.Token());
        // The token that was not a brace is given back, so the caller can still read it as the
        // start of something else.
        reader.Unread();
        return 1;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"FileName:")) {
            reader.ReadPath(field->DataFileName, FIELD_PATH_CAPACITY);
        } else if (reader.Is(L"Model:")) {
            reader.ReadString(field->ModelKey, FIELD_KEY_CAPACITY);
        } else if (reader.Is(L"FieldSort:")) {
            reader.ReadInt(&field->FieldSort);
        } else if (reader.Is(L"Position:")) {
            ReadFloat3(reader, &field->Position);
        } else if (reader.Is(L"Radius:")) {
            reader.ReadFloat(&field->BoundingRadius);
        } else if (reader.Is(L"StrenghtFactor:")) {
            reader.ReadFloat(&field->StrenghtFactor);
        } else if (reader.Is(L"NamePosition:")) {
            ReadFloat3(reader, &field->NamePosition);
        } else if (reader.Is(L"KeyName:")) {
            if (reader.ReadString(text, FIELD_KEY_CAPACITY)) {
                field->SetKeyName(text);
            }
        } else if (reader.Is(L"Name:")) {
            // The value is read only to move past it; without this the name itself would be taken
            // for a keyword and logged as a wrong command.
            reader.ReadString(text, FIELD_PATH_CAPACITY);
        } else if (reader.Is(L"EditorColor:")) {
            ReadFloat3(reader, &field->EditorColor);
        } else if (reader.Is(L"SpecialFieldSort:")) {
            reader.ReadInt(&field->SpecialFieldSort);
        } else if (reader.Is(L"SpecialFieldFactor:")) {
            reader.ReadFloat(&field->SpecialFieldFactor);
        } else if (reader.Is(L"AmbientParticle:")) {
            ReadAmbientParticle(reader, field);
        } else if (reader.Is(L"IconPosition:")) {
            float v[2] = {};
            if (reader.ReadFloats(v, 2)) {
                field->IconPosition = qeFloat2(v[0], v[1]);
            }
        } else if (reader.Is(L"ParentField:")) {
            reader.ReadString(field->ParentField, FIELD_KEY_CAPACITY);
        } else if (reader.Is(L"Chunk:")) {
            ReadChunkLine(reader, field, &slotsUsed);
        } else if (reader.Is(L"FoundItems:")) {
            // The nested block is stepped over as a whole, so its contents and its closing brace
            // cannot be mistaken for the field's own. When no brace follows, the token goes back
            // to the loop as the next keyword.
            if (reader.EnterBlock()) {
                reader.SkipBlock();
            } else {
                reader.Unread();
            }
        } else {
            LogMessage(L"Error! LoadUniversalField wrong command <%s>", reader.Token());
            result = 1;
        }
    }
    ResolveFieldModelRow(field);
    // Row 4 overrides what the block said, unless the block asked for sort 2 or 3. A block with
    // sort 0 and factor 1.0 ends with sort 1 and factor 0.2; one with sort 3 keeps its own factor.
    if (field->SpecialFieldSort != 2 && field->SpecialFieldSort != 3 && field->ModelRow == 4) {
        field->SpecialFieldSort = 1;
        field->SpecialFieldFactor = 0.2f;
    }
    // Waits until the whole block is read because the sectors' world centres are built from
    // Position, which may stand after "FileName:". With Position 100, 0, 0, a local centre of 20,
    // 0, 5 becomes 120, 0, 5. The radius in the data file also replaces the one from the "Radius:"
    // line.
    if (field->DataFileName[0]) {
        LoadUniversalFieldDataFromFileBin(field);
    }
    // Needs the final Position, the special sort and the sectors just loaded; called earlier, it
    // would leave the sectors out of the reach.
    SetFieldDistances(field);
    LoadUniversalFieldAssemblyParam(field);
    return result;
}

// The row's key when the row is known; otherwise the name as read, so that a save never
// writes the table's "Wrong Base Link" text into the level.
static const wChar* FieldModelKey(const CZQRUniversalField* field)
{
    // The range test comes before the table query, so a row of -1, or one past the end of the
    // table, never reaches it.
    if (field->ModelRow >= 0 && field->ModelRow < GetBaseRowCount(FOLIAGE_BASE_TABLE)) {
        return QueryFieldString(FOLIAGE_BASE_TABLE, field->ModelRow, FOLIAGE_KEY_COLUMN);
    }
    LogMessage(L"Error! SaveUniversalField <%s> model <%s> is not in BASE_Foliage; kept as read", field->GetKeyName(),
               field->ModelKey);
    return field->ModelKey;
}

/*
================
SaveUniversalField

The block as the reader takes it. Values that would be empty ("FileName:", "Model:",
"KeyName:") are left out: an empty value would make the reader take the next keyword as
the value.
================
*/
void SaveUniversalField(CZQRUniversalField* field, QE_FileIO& out)
{
    if (!field) {
        return;
    }
    const bool ofKind = field->Kind == KIND_UNIVERSAL_FIELD;
    if (!ofKind) {
        LogMessage(L"Error! SaveUniversalField wrong object type %d!", (int)field->Kind);
    } else {
        out.Print(L"%s\t\n", L"FoliageField:");
    }
    out.Print(L"{\t\n");
    if (field->DataFileName[0]) {
        out.Print(L"\t%s\t%s\n", L"FileName:", field->DataFileName);
    }
    if (ofKind) {
        const wChar* model = FieldModelKey(field);
        if (model[0]) {
            out.Print(L"\t%s\t%s\n", L"Model:", model);
        }
    }
    out.Print(L"\t%s\t%d\n", L"FieldSort:", field->FieldSort);
    out.Print(L"\t%s\t%0.4f\t%0.4f\n", L"IconPosition:", field->IconPosition.x, field->IconPosition.y);
    if (field->ParentField[0]) {
        out.Print(L"\t%s\t%s\n", L"ParentField:", field->ParentField);
    }
    out.Print(L"\t%s\t%0.4f\t%0.4f\t%0.4f\n", L"Position:", field->Position.x, field->Position.y, field->Position.z);
    out.Print(L"\t%s\t%0.4f\n", L"Radius:", field->BoundingRadius);
    out.Print(L"\t%s\t%0.4f\n", L"StrenghtFactor:", field->StrenghtFactor);
    if (field->GetKeyName()[0]) {
        out.Print(L"\t%s\t%s\n", L"KeyName:", field->GetKeyName());
    }
    out.Print(L"\t%s\t%0.4f\t%0.4f\t%0.4f\n", L"EditorColor:", field->EditorColor.x, field->EditorColor.y,
              field->EditorColor.z);
    out.Print(L"\t%s\t%d\n", L"SpecialFieldSort:", field->SpecialFieldSort);
    out.Print(L"\t%s\t%0.4f\n", L"SpecialFieldFactor:", field->SpecialFieldFactor);
    for (const FieldGenerationSlot& slot : field->GenerationSlots) {
        // Slots with a count of 0 or less are left out, so used slots close up: if only slots 0
        // and 2 are in use, they come back as 0 and 1. The two values are rounded to two decimals,
        // so 0.256 returns as 0.26.
        if (slot.Count > 0) {
            out.Print(L"\t%s\t%d\t%0.2f\t%0.2f\n", L"Chunk:", slot.Count, slot.A, slot.B);
        }
    }
    out.Print(L"}\t\n");
}

// Model list -----------------------------------------------------------------------------

static void AddFieldModel(CZQRUniversalField* field, const wChar* name, int32_t group)
{
    // Each model is added together with one render list, so reading a model list grows both
    // containers by the same number.
    FieldModel* model = field->Models.Add(new FieldModel);
    model->Group = group;
    copywchar(name, FIELD_MODEL_NAME, model->FileName);
    AddRenderList(field);
}

/*
================
LoadUniversalFieldAssemblyParam

The model list file: tokens outside a "Foliage:" block are passed over; inside one,
"Group:" sets the group of the models listed after it and "ModelName:" lists a model.
================
*/
void LoadUniversalFieldAssemblyParam(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    const wChar* path = L"";
    if (field->Kind != KIND_UNIVERSAL_FIELD) {
        LogMessage(L"Error! LoadUniversalFieldAssemblyParam wrong object type %d!", (int)field->Kind);
    } else {
        path = QueryFieldString(FOLIAGE_BASE_TABLE, field->ModelRow, FOLIAGE_MODEL_LIST_COLUMN);
    }
    copywchar(path ? path : L"", FIELD_MODEL_NAME, field->ModelListPath);
    ReadUniversalFieldModelList(field);
}

// Models are appended to those the field already has; nothing is cleared here. A file that cannot
// be opened returns false and adds nothing.
bool ReadUniversalFieldModelList(CZQRUniversalField* field)
{
    QE_TokenReader reader;
    if (!reader.Open(field->ModelListPath, L"r")) {
        return false;
    }
    wChar name[FILEIO_TOKEN_CAPACITY];
    while (reader.Next()) {
        if (!reader.Is(L"Foliage:")) {
            continue;
        }
        reader.Next();                         // its "{"
        // The group starts again at 0 in each block, so models listed before any "Group:" line go
        // to group 0. For "Group: 2", models a and b, "Group: 3", model c, the result is a and b
        // in 2 and c in 3.
        int32_t group = 0;
        while (reader.Next() && !reader.Is(L"}")) {
            if (reader.Is(L"Group:")) {
                reader.ReadInt(&group);
            } else if (reader.Is(L"ModelName:") && reader.ReadString(name, FILEIO_TOKEN_CAPACITY)) {
                AddFieldModel(field, name, group);
            }
        }
    }
    return true;
}

/*
================
CZQRUniversalField::LoadUniversalFieldAssembly

Loads every model, gives its meshes the universal field's drawing category and hides
the assemblies' own instances: the objects are drawn from the render lists, never as
the models themselves.
================
*/
void CZQRUniversalField::LoadUniversalFieldAssembly()
{
    for (uint32_t m = 0; m < Models.ElementNum(); m++) {
        QE_Assembly* assembly = &Models[m]->Assembly;
        QE_Assembly::LoadModelEntity(assembly, Models[m]->FileName, false, 0);
        for (uint32_t e = 0; e < assembly->Meshes.ElementNum(); e++) {
            QE_Mesh* mesh = GetMeshChecked((uint32_t)assembly->Meshes[e]->MeshId, "Engine\\Morvane\\Morvane_UniversalField",
                                           __LINE__, "CZQRUniversalField::LoadUniversalFieldAssembly");
            if (mesh) {
                // Set on the shared mesh, not on an instance, so it holds for whatever is drawn
                // with that mesh. A mesh id that gives no mesh is passed over.
                mesh->RenderClass = 256;
            }
        }
    }
    ModelsLoaded = 1;
    for (uint32_t i = 0; i < PlacedObjects.ElementNum(); i++) {
        CZQRUniversalFieldObject* object = PlacedObjects[i];
        // Health follows size: an object of scale 2.5 gets 25. Loading the models again therefore
        // brings every placed object back to full health and stops its timer; loose objects are
        // not touched.
        object->BaseHealth = object->ObjectScale * 10.0f;
        object->Health = object->BaseHealth;
        object->TimerRunning = 0;
        object->Timer = 0.0f;
    }
    for (uint32_t m = 0; m < Models.ElementNum(); m++) {
        QE_Assembly* assembly = &Models[m]->Assembly;
        for (uint32_t e = 0; e < assembly->Meshes.ElementNum(); e++) {
            if (MeshInstance* instance = GetMeshInstance((uint32_t)assembly->Meshes[e]->MeshId)) {
                // Only the model's own instance is hidden. The mesh stays available for the
                // objects, which would otherwise be joined by a stray copy of the model.
                instance->State.Visible = 0;
            }
        }
    }
}

void SetUniversalFieldEnabled(CZQRUniversalField* field, bool enabled)
{
    // Visible may hold any non-zero value, so it is turned into a bool before the comparison. When
    // the state already matches, nothing runs, and Shown and the assembly are left as they are.
    if (!field || (field->Visible != 0) == enabled) {
        return;
    }
    field->Visible = enabled ? 1 : 0;
    field->Shown = field->Visible;
    if (field->Assembly) {
        field->Assembly->ShowAssembly(enabled, 2);
    }
}

// Unloads the models but keeps the Models entries with their file names and groups, so that
// LoadUniversalFieldAssembly can load them again without reading the list file. The render lists
// are emptied before they are deleted, since their objects belong to the field.
void ResetUniversalFieldModels(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    for (uint32_t i = 0; i < field->RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[i]->Details) {
            list.ClearPointers();
        }
    }
    field->RenderLists.DeleteAllPointers();
    AddRenderList(field);
    delete field->SubsurfaceList;
    field->SubsurfaceList = nullptr;
    field->ModelsLoaded = 0;
    for (uint32_t m = 0; m < field->Models.ElementNum(); m++) {
        field->Models[m]->Assembly.ReleaseAssemblyElements();
    }
}

/*
================
ReleaseUniversalField

Called when the level goes: the objects stay until the field is deleted, but nothing
outside the field points at them any more.
================
*/
void ReleaseUniversalField(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    delete field->SubsurfaceList;
    field->SubsurfaceList = nullptr;
    field->AmbientEmitter.Release();
    if (field->Kind != KIND_UNIVERSAL_FIELD) {
        LogMessage(L"Error! ReleaseUniversalField wrong object type %d!", (int)field->Kind);
    } else {
        // Comes before the sectors are emptied, and while the objects still exist, because the
        // search reads each target's Owner.
        TakeOutOfTargets(field, nullptr);
    }
    {
        // The inner braces end the lock as soon as the sectors are gone, so the model reset below
        // runs without holding it.
        EngineMutexGuard lock(field->ListsMutex);
        EmptySectors(field);
    }
    if (field->ModelsLoaded) {
        ResetUniversalFieldModels(field);
    }
    field->ExclusionSpheres.DeleteAllPointers();
}

void RemoveUniversalFieldTarget(CZQRUniversalField* field, CZQRUniversalFieldObject* object)
{
    if (field && field->Kind == KIND_UNIVERSAL_FIELD) {
        // A null object takes out every target of this field, as TakeOutOfTargets treats null as
        // no restriction.
        TakeOutOfTargets(field, object);
    }
}

// Data file ------------------------------------------------------------------------------

// What a read gathers before the field takes it: a damaged file leaves the field as it was.
struct FieldFileContent {
    CContainer<FieldExclusionSphere> Spheres{ 4, 4 };
    CContainer<FieldSector>          Sectors{ 32, 16 };
    CGrowableArray<FieldObjectRecord> Records;
    float Radius = 0.0f;
};

// A wrong tag is logged and reading goes on; only a tag that cannot be read in full sets the flag.
// The flag is never set back to false, so one check after several reads still sees an earlier cut.
static void CheckTag(QE_ByteCursor& cursor, const char* expected, const wChar* file, bool* cut)
{
    char tag[4] = {};
    if (!cursor.Read(tag, 4)) {
        *cut = true;
        return;
    }
    if (memcmp(tag, expected, 4) == 0) {
        return;
    }
    if (strcmp(expected, "mkef") == 0) {
        // The cast through uint8_t keeps bytes of 128 and above from being sign-extended into
        // unrelated wide characters in the log.
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin mkef <%s> (%c-%c-%c-%c)", file, (wChar)(uint8_t)tag[0],
                   (wChar)(uint8_t)tag[1], (wChar)(uint8_t)tag[2], (wChar)(uint8_t)tag[3]);
    } else {
        wChar name[5] = { (wChar)expected[0], (wChar)expected[1], (wChar)expected[2], (wChar)expected[3], 0 };
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin %s <%s>", name, file);
    }
}

static FieldSector* NewSector(const qeFloat3& fieldPosition, const qeFloat3& local, float radius)
{
    FieldSector* sector = new FieldSector;
    sector->LocalCentre = local;
    sector->WorldCentre = fieldPosition + local;
    sector->Radius = radius;
    // Every sector gets its full set of groups at once, so a group number below FIELD_GROUPS can
    // be used as an index without a test for a missing group.
    for (int32_t g = 0; g < FIELD_GROUPS; g++) {
        sector->Groups.Add(new FieldGroup);
    }
    // The sphere's volume, four thirds of pi times the radius cubed: radius 10 gives about
    // 4188.79. The first factor is cast to double so that the whole product is computed in double
    // and rounded to float once.
    sector->Volume = (float)((double)radius * radius * radius * 4.0 * 3.1415927410125732 / 3.0);
    return sector;
}

// Every count is checked against the bytes left before anything is made; the tags are
// checkpoints only, as the layout is fixed.
static bool ReadFieldFile(QE_ByteCursor& cursor, const qeFloat3& fieldPosition, const wChar* file, FieldFileContent* content)
{
    bool cut = !cursor.Skip((int64_t)sizeof(FieldFileHeader));
    int32_t spheres = 0;
    // A sphere takes 16 bytes, 12 for the position and 4 for the radius, so 3 spheres need 48
    // bytes left. As that is settled here, the reads in the loop are not tested one by one; the
    // sectors below work the same way.
    if (cut || !cursor.Count(&spheres, 16)) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> %d exclusion spheres for %d bytes left", file, spheres,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < spheres; i++) {
        FieldExclusionSphere* sphere = content->Spheres.Add(new FieldExclusionSphere);
        cursor.Value(&sphere->Position);
        cursor.Value(&sphere->Radius);
    }
    CheckTag(cursor, "mk01", file, &cut);
    int32_t sectors = 0;
    if (cut || !cursor.Count(&sectors, 16)) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> %d sectors for %d bytes left", file, sectors,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < sectors; i++) {
        qeFloat3 local;
        float radius = 1.0f;
        cursor.Value(&local);
        cursor.Value(&radius);
        content->Sectors.Add(NewSector(fieldPosition, local, radius));
    }
    CheckTag(cursor, "mk02", file, &cut);
    int32_t records = 0;
    if (cut || !cursor.Count(&records, FIELD_RECORD_BYTES)) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> %d records for %d bytes left", file, records,
                   (int)cursor.BytesLeft());
        return false;
    }
    // The records are read as one block straight into the array, so FieldObjectRecord must have
    // the file's layout in memory: sector, group, sort, scale, position, without gaps. With no
    // records both calls are skipped and the array stays empty.
    if (records > 0 && (!SetRecordCount(content->Records, records) ||
                        !cursor.Read(content->Records.Data, (int64_t)records * FIELD_RECORD_BYTES))) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> the %d records cannot be read", file, records);
        return false;
    }
    CheckTag(cursor, "mk03", file, &cut);
    if (cut || !cursor.Value(&content->Radius)) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> the file ends before the field radius", file);
        return false;
    }
    CheckTag(cursor, "mkef", file, &cut);
    if (cut) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin <%s> the file ends before its mkef tag", file);
        return false;
    }
    return true;
}

/*
================
LoadUniversalFieldDataFromFileBin

The field's spheres, sectors and records from its data file. A missing file, or one
whose counts need more bytes than it has, is reported and read no further: the field
keeps what it had, so a half-read file never places half a field.
================
*/
bool LoadUniversalFieldDataFromFileBin(CZQRUniversalField* field)
{
    if (!field) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(field->DataFileName, L"rb") != 0) {
        LogMessage(L"Error! LoadUniversalFieldDataFromFileBin File not exist <%s>", field->DataFileName);
        return false;
    }
    QE_ByteCursor cursor(&file);
    // Everything is read into this local first. The early return on failure comes before the field
    // is changed, and the partly filled content goes out of scope with it.
    FieldFileContent content;
    const bool read = ReadFieldFile(cursor, field->Position, field->DataFileName, &content);
    file.CloseFile();
    if (!read) {
        return false;
    }
    for (uint32_t i = 0; i < content.Spheres.ElementNum(); i++) {
        field->ExclusionSpheres.Add(content.Spheres[i]);
    }
    // The spheres now belong to the field, so the local container forgets them without deleting.
    // The sectors are handed over in the same way below.
    content.Spheres.ClearPointers();
    EngineMutexGuard lock(field->ListsMutex);
    for (uint32_t i = 0; i < content.Sectors.ElementNum(); i++) {
        // Sectors and spheres are added to those already present, and TotalVolume grows with them,
        // while the records are replaced. Loading again without emptying the sectors first would
        // therefore hold each sector twice.
        field->Sectors.Add(content.Sectors[i]);
        field->TotalVolume += content.Sectors[i]->Volume;
    }
    content.Sectors.ClearPointers();
    if (SetRecordCount(field->Records, content.Records.Size) && content.Records.Size > 0) {
        memcpy(field->Records.Data, content.Records.Data, (size_t)content.Records.Size * FIELD_RECORD_BYTES);
    }
    field->BoundingRadius = content.Radius;
    return true;
}

bool SaveUniversalFieldDataToFileBin(CZQRUniversalField* field)
{
    if (!field) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(field->DataFileName, L"wb") != 0) {
        LogMessage(L"Error! SaveUniversalFieldDataToFileBin >>> <%s> Reject", field->DataFileName);
        return false;
    }
    // Each step runs only while ok holds, so the first failed write stops all later ones and the
    // file is still closed. The order must match ReadFieldFile: 2 spheres, 1 sector and 10 records
    // make 6 + 4 + 32, then 8 + 16, then 8 + 200, then 4 + 4 + 4, which is 286 bytes.
    bool ok = file.WriteBytes(FieldFileHeader, 6) && file.WriteInt32((int32_t)field->ExclusionSpheres.ElementNum());
    for (uint32_t i = 0; ok && i < field->ExclusionSpheres.ElementNum(); i++) {
        const FieldExclusionSphere* sphere = field->ExclusionSpheres[i];
        ok = file.WriteBytes(&sphere->Position, 12) && file.WriteBytes(&sphere->Radius, 4);
    }
    ok = ok && file.WriteBytes("mk01", 4) && file.WriteInt32((int32_t)field->Sectors.ElementNum());
    for (uint32_t i = 0; ok && i < field->Sectors.ElementNum(); i++) {
        const FieldSector* sector = field->Sectors[i];
        ok = file.WriteBytes(&sector->LocalCentre, 12) && file.WriteBytes(&sector->Radius, 4);
    }
    ok = ok && file.WriteBytes("mk02", 4) && file.WriteInt32(field->Records.Size);
    for (int32_t i = 0; ok && i < field->Records.Size; i++) {
        const FieldObjectRecord& record = field->Records[i];
        // Written field by field, 2 + 1 + 1 + 4 + 12 = 20 bytes a record. The reader takes the
        // same bytes as a block, so a change of order or size here must be made in the record type
        // and FIELD_RECORD_BYTES too.
        ok = file.WriteBytes(&record.Sector, 2) && file.WriteBytes(&record.Group, 1) && file.WriteBytes(&record.Sort, 1) &&
             file.WriteBytes(&record.Scale, 4) && file.WriteBytes(&record.Position, 12);
    }
    ok = ok && file.WriteBytes("mk03", 4) && file.WriteBytes(&field->BoundingRadius, 4) && file.WriteBytes("mkef", 4);
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! SaveUniversalFieldDataToFileBin <%s> a write failed", field->DataFileName);
    }
    return ok;
}

/*
================
CZQRUniversalField::FindAsteroid
================
*/
CZQRUniversalFieldObject* CZQRUniversalField::FindAsteroid(int32_t x, int32_t y, int32_t id) const
{
    // Here x is the sector's index, y the group's index within it, and id is compared with the
    // object's Id. An index out of range gives null, and the signs are tested before the casts to
    // unsigned, which would turn -1 into a huge index.
    if (x < 0 || x >= (int32_t)Sectors.ElementNum() || y < 0) {
        return nullptr;
    }
    const FieldSector* sector = Sectors[(uint32_t)x];
    if (!sector || y >= (int32_t)sector->Groups.ElementNum() || !sector->Groups[(uint32_t)y]) {
        return nullptr;
    }
    const CContainer<CZQRUniversalFieldObject>& objects = sector->Groups[(uint32_t)y]->Objects;
    // The id is not a position in the list, so the group is searched from the start and the first
    // match is returned; empty entries are passed over.
    for (uint32_t i = 0; i < objects.ElementNum(); i++) {
        CZQRUniversalFieldObject* object = objects[i];
        if (object && object->Id == id) {
            return object;
        }
    }
    return nullptr;
}
