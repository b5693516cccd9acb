// Save block "Human": every living villager with its placement, the 292-byte image of its
// person and job fields (Age .. ColdDuration), the fields added later, its references by
// unique id and its current path with the ids of the nav points it uses.
//
//   tag            16 bytes   "Human", UTF-16, zero-padded
//   count          int32
//   per villager   position, rotation (6 floats), model matrix (16 floats, from version 2),
//                  Age and Gender, then the rest of the image (284 bytes from version 12,
//                  269 for 2 to 11, 265 below 2),
//                  then the later fields by version (see ReadLaterFields)
//
// The reader checks every count against the bytes left; a damaged block stops the load
// with the villagers read so far removed again.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NavMeshGraph.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

const int32_t HUMAN_TAG_UNITS = 8;
const int64_t HUMAN_RECORD_LEAST = 24 + 8 + 265 + 4 + 4 + 24;   // the fields every version has

// The image: Age .. ColdDuration at their saved offsets.
struct ImageField {
    int32_t Offset;
    int32_t Size;
    size_t  Member;                            // offset of the field in the villager
};

#define HUMAN_FIELD(offset, size, field) { offset, size, offsetof(CMVOrvaneHuman, field) }
// offsetof on a class with a virtual base table is conditionally supported; GCC gives the
// member's place in the object, which is all the copy needs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const ImageField ImageFields[] = {
    HUMAN_FIELD(0, 4, Age),           HUMAN_FIELD(4, 4, Gender),          HUMAN_FIELD(8, 4, Profession),
    HUMAN_FIELD(12, 4, SocialClass),  HUMAN_FIELD(16, 4, AppearanceRow),  HUMAN_FIELD(20, 4, ReservedFloat),
    HUMAN_FIELD(24, 4, NameIndex),    HUMAN_FIELD(28, 64, Name),          HUMAN_FIELD(92, 4, BirthCountdown),
    HUMAN_FIELD(96, 4, Malnutrition), HUMAN_FIELD(100, 4, MonotonousDiet), HUMAN_FIELD(104, 4, HAPPINESS),
    HUMAN_FIELD(108, 4, TaxesPerDay), HUMAN_FIELD(112, 40, SatisfactionIndex), HUMAN_FIELD(152, 64, AnimationName),
    HUMAN_FIELD(216, 4, WorkerToolId), HUMAN_FIELD(220, 4, AIState),      HUMAN_FIELD(224, 4, AILastState),
    HUMAN_FIELD(228, 4, AINextState), HUMAN_FIELD(232, 4, AITimer),       HUMAN_FIELD(236, 4, AIDuration),
    HUMAN_FIELD(240, 12, AIDestination), HUMAN_FIELD(252, 4, AICounter),  HUMAN_FIELD(256, 4, CarrySort),
    HUMAN_FIELD(260, 4, CarryQuantity), HUMAN_FIELD(264, 4, PlantSort),   HUMAN_FIELD(268, 1, OnErrand),
    HUMAN_FIELD(272, 4, TimeInside),  HUMAN_FIELD(276, 1, InsideBuilding), HUMAN_FIELD(280, 4, HomelessDuration),
    HUMAN_FIELD(284, 4, HungerDuration), HUMAN_FIELD(288, 4, ColdDuration),
};
#pragma GCC diagnostic pop

void PackImage(const CMVOrvaneHuman* villager, uint8_t* image)
{
    memset(image, 0, HUMAN_PERSON_IMAGE_BYTES);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(villager);
    for (const ImageField& f : ImageFields) {
        memcpy(image + f.Offset, base + f.Member, (size_t)f.Size);
    }
}

// Only fields wholly inside the bytes read (from offset 8, after Age and Gender) change.
void UnpackImage(CMVOrvaneHuman* villager, const uint8_t* image, int32_t end)
{
    uint8_t* base = reinterpret_cast<uint8_t*>(villager);
    for (const ImageField& f : ImageFields) {
        if (f.Offset >= 8 && f.Offset + f.Size <= end) {
            memcpy(base + f.Member, image + f.Offset, (size_t)f.Size);
        }
    }
    villager->Name[HUMAN_NAME_LENGTH - 1] = 0;
    villager->AnimationName[HUMAN_NAME_LENGTH - 1] = 0;
}

int32_t IdOf(const QEActor* actor)
{
    return actor ? actor->ActorId : -1;
}

// Writes through one buffer per villager: the file layer sees one write per record.
struct RecordBuffer {
    uint8_t Bytes[1024];
    int32_t Used = 0;
    uint8_t* Extra = nullptr;                  // records with long paths or many children
    int32_t  ExtraSize = 0;
    ~RecordBuffer() { delete[] Extra; }
    uint8_t* Data() { return Extra ? Extra : Bytes; }
    void Put(const void* source, int32_t n)
    {
        const int32_t capacity = Extra ? ExtraSize : (int32_t)sizeof(Bytes);
        if (Used + n > capacity) {
            const int32_t grown = (Used + n) * 2;
            uint8_t* bigger = new uint8_t[(size_t)grown];
            memcpy(bigger, Data(), (size_t)Used);
            delete[] Extra;
            Extra = bigger;
            ExtraSize = grown;
        }
        memcpy(Data() + Used, source, (size_t)n);
        Used += n;
    }
    void Int(int32_t v) { Put(&v, 4); }
    void Float(float v) { Put(&v, 4); }
    void Byte(uint8_t v) { Put(&v, 1); }
};

// Reads the block through a buffer of 64 KB: the file layer sees a few large reads
// instead of sixty small ones per villager. Finish puts the file back right after the
// last byte used.
struct ByteReader {
    QE_FileIO* File;
    bool Ok = true;
    std::vector<uint8_t> Buffer;
    size_t  Position = 0;
    size_t  Filled = 0;
    int64_t FileLeft = 0;                      // bytes of the file not yet in the buffer

    // The file's size is asked once: each question may cost the file layer a seek.
    explicit ByteReader(QE_FileIO* file) : File(file), Buffer(65536), FileLeft(file->BytesLeft()) {}
    int64_t BytesLeft() const { return FileLeft + (int64_t)(Filled - Position); }
    // The next n bytes in the buffer, refilled first when fewer are left; null (and the
    // reader failed) when the block ends before them. Valid until the next call.
    const uint8_t* Take(int32_t n)
    {
        if (!Ok || n < 0) {
            Ok = false;
            return nullptr;
        }
        if (Filled - Position < (size_t)n) {
            memmove(Buffer.data(), Buffer.data() + Position, Filled - Position);
            Filled -= Position;
            Position = 0;
            if (Buffer.size() < (size_t)n) {
                Buffer.resize((size_t)n);
            }
            const int64_t room = (int64_t)(Buffer.size() - Filled);
            const int32_t want = (int32_t)(FileLeft < room ? FileLeft : room);
            if (want > 0 && !File->ReadBytes(Buffer.data() + Filled, want)) {
                Ok = false;
                return nullptr;
            }
            Filled += (size_t)(want > 0 ? want : 0);
            FileLeft -= want > 0 ? want : 0;
            if (Filled < (size_t)n) {
                Ok = false;
                return nullptr;
            }
        }
        const uint8_t* run = Buffer.data() + Position;
        Position += (size_t)n;
        return run;
    }
    bool Get(void* destination, int32_t n)
    {
        const uint8_t* run = Take(n);
        if (run) {
            memcpy(destination, run, (size_t)n);
        }
        return run != nullptr;
    }
    bool Int(int32_t* v) { return Get(v, 4); }
    bool Float(float* v) { return Get(v, 4); }
    bool Byte(uint8_t* v) { return Get(v, 1); }
    bool Count(int32_t* count, int64_t recordSize, const wChar* what)
    {
        if (!Int(count)) {
            LogMessage(L"Error! LoadHumansFromSaveFileBin: the block is cut short before its %s count", what);
            return false;
        }
        if (*count < 0 || (int64_t)*count * recordSize > BytesLeft()) {
            LogMessage(L"Error! LoadHumansFromSaveFileBin: %d %s do not fit in the %d bytes left", *count, what,
                       (int)BytesLeft());
            Ok = false;
        }
        return Ok;
    }
    void Finish()
    {
        if (Filled > Position) {
            File->Seek(-(int64_t)(Filled - Position), 1);
        }
        Filled = Position = 0;
    }
};

// Fields taken in turn from a run of bytes already checked to hold them all: a record is
// read as a few runs (between its counts) rather than field by field.
struct RunCursor {
    const uint8_t* At;
    template <typename T>
    void Field(T* destination, size_t n = sizeof(T))
    {
        memcpy(destination, At, n);
        At += n;
    }
    // A field that only versions from `since` on have.
    template <typename T>
    void Since(int32_t version, int32_t since, T* destination, size_t n = sizeof(T))
    {
        if (version >= since) {
            Field(destination, n);
        }
    }
};

// Objects by id in one sorted array: one allocation for the whole table where a hash map
// made one per entry. Ids given twice keep their list order, so the first of an id is
// found, as a scan of the list would find it.
template <typename T>
class IdTable {
public:
    void Reserve(size_t n) { Entries.reserve(n); }
    void Add(int32_t id, T* object) { Entries.push_back({ id, object }); }
    void Seal()
    {
        std::stable_sort(Entries.begin(), Entries.end(), [](const Entry& a, const Entry& b) { return a.Id < b.Id; });
    }
    T* Find(int32_t id) const
    {
        const auto found = std::lower_bound(Entries.begin(), Entries.end(), id,
                                            [](const Entry& e, int32_t wanted) { return e.Id < wanted; });
        return found != Entries.end() && found->Id == id ? found->Object : nullptr;
    }

private:
    struct Entry {
        int32_t Id;
        T*      Object;
    };
    std::vector<Entry> Entries;
};

int32_t NavIdOf(const qeNavPoint* point, const NavMeshGraph* graph)
{
    if (!point || !graph) {
        return -1;
    }
    for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
        if (graph->Points[i] == point) {
            return point->Id;
        }
    }
    return -1;
}

} // namespace

/*
================
WriteHumanSaveBlock

Removed villagers and those past their life span are left out. A path point's nav point
is written by id only while it is still in the graph (looked up under the graph lock).
================
*/
bool WriteHumanSaveBlock(const CContainer<CMVOrvaneHuman>& list, QE_FileIO* file)
{
    if (!file) {
        return false;
    }
    const wChar tag[HUMAN_TAG_UNITS] = { L'H', L'u', L'm', L'a', L'n', 0, 0, 0 };
    // A villager the block leaves out is named by no other villager's record either: a
    // reference to it would name nobody once read, and the block would not read back as
    // it was written.
    const auto leftOut = [](const CMVOrvaneHuman* v) { return v->RemovalFlag || v->Age > v->LifetimeAge; };
    const auto keptId = [&leftOut](const CMVOrvaneHuman* v) { return v && !leftOut(v) ? v->ActorId : -1; };   // the spouse
    int32_t count = 0;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        count += leftOut(list[i]) ? 0 : 1;
    }
    bool ok = file->WriteWCharArray(tag, HUMAN_TAG_UNITS) && file->WriteInt32(count);
    NavMeshGraph* graph = NavMeshGraph::Instance;
    uint8_t image[HUMAN_PERSON_IMAGE_BYTES];
    for (uint32_t i = 0; ok && i < list.ElementNum(); i++) {
        CMVOrvaneHuman* v = list[i];
        // The record reads fields all over the villager and its model's matrix: the next
        // villager is asked of the memory meanwhile, and the model of the one after it.
        if (i + 1 < list.ElementNum()) {
            const uint8_t* next = reinterpret_cast<const uint8_t*>(list[i + 1]);
            for (size_t at = 0; at < sizeof(CMVOrvaneHuman); at += 64) {
                __builtin_prefetch(next + at);
            }
            if (list[i + 1]->Assembly) {
                __builtin_prefetch(&list[i + 1]->Assembly->WorldMatrix);
            }
        }
        if (leftOut(v)) {
            continue;
        }
        RecordBuffer r;
        r.Put(&v->Position, 12);
        r.Put(&v->Rotation, 12);
        qeMatrix matrix;
        if (v->Assembly) {
            matrix = v->Assembly->WorldMatrix;
        } else if (v->BodyPending) {
            memcpy(&matrix, v->PendingBodyMatrix, 64);
        } else {
            const float identity[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
            memcpy(&matrix, identity, 64);
        }
        r.Put(&matrix, 64);
        PackImage(v, image);
        r.Put(image, HUMAN_PERSON_IMAGE_BYTES);
        r.Float(v->ClassProgress);
        r.Int(v->LifetimeAge);
        r.Put(v->ProfessionMonths, 64);
        r.Int(v->HeatingDeficit);
        r.Float(v->LuxuryBalance);
        r.Int(v->WeekDay);
        r.Float(v->HealthFactor);
        r.Int(v->AdditionalToolId);
        r.Byte(v->MoveOutPending);
        r.Int(v->EducationCount);
        r.Int(v->ActorId);
        int32_t children = 0;
        for (uint32_t c = 0; c < v->Children.ElementNum(); c++) {
            children += !v->Children[c] || !leftOut(v->Children[c]) ? 1 : 0;
        }
        r.Int(children);
        for (uint32_t c = 0; c < v->Children.ElementNum(); c++) {
            if (!v->Children[c] || !leftOut(v->Children[c])) {
                r.Int(IdOf(v->Children[c]));
            }
        }
        r.Int(keptId(v->Spouse));
        r.Int(IdOf(v->AIActionObject));
        r.Int(IdOf(reinterpret_cast<const QEActor*>(v->AIAttachedObject)));
        r.Int(IdOf(reinterpret_cast<const QEActor*>(v->Home)));
        r.Int(IdOf(v->WorkBuilding));
        r.Int(IdOf(reinterpret_cast<const QEActor*>(v->ReservedForCarring)));
        r.Int(IdOf(reinterpret_cast<const QEActor*>(v->TargetBuilding)));
        r.Byte(v->ForcePathDisabled);
        r.Int(v->HatId);
        {
            EngineMutexGuard pointsGuard(v->PathPointsLock);
            // A villager without a path target (one set idle keeps its old points) has no
            // path: its points are not written, as the reader would drop them.
            const uint32_t points = v->PathTarget.y < 0.0f ? 0 : v->PathPoints.ElementNum();
            r.Int((int32_t)points);
            if (graph && points > 0) {
                EngineMutexGuard graphGuard(graph->GraphLock);
                for (uint32_t p = 0; p < points; p++) {
                    r.Put(&v->PathPoints[p]->Position, 12);
                    r.Int(NavIdOf(v->PathPoints[p]->NavPoint, graph));
                }
            } else {
                for (uint32_t p = 0; p < points; p++) {
                    r.Put(&v->PathPoints[p]->Position, 12);
                    r.Int(-1);
                }
            }
        }
        r.Put(&v->PathTarget, 12);
        r.Int(v->PreviousPathStatus);
        r.Put(v->SavedAnimation, HUMAN_NAME_LENGTH * 2);
        r.Float(v->TimeInProcessing);
        r.Byte(v->ForceHide);
        {
            EngineMutexGuard forceGuard(v->ForceFlagsLock);
            r.Byte(v->NoPathConnection);
        }
        r.Int(v->ResumeState);
        r.Int(v->TimedOutState);
        ok = file->WriteBytes(r.Data(), r.Used);
    }
    if (!ok) {
        LogMessage(L"Error! WriteHumanSaveBlock: a write failed");
    }
    return ok;
}

// The sizes of a record's runs of fixed fields by version: the fields after the image up
// to the actor id, the references up to the hat, and the fields after the path target.
static int32_t LaterFieldsBytes(int32_t version)
{
    return (version >= 24 ? 4 : 0) + (version >= 11 ? 4 : 0) + (version >= 15 ? 64 : 0) + (version >= 21 ? 4 : 0) +
           (version >= 25 ? 4 : 0) + (version >= 26 ? 4 : 0) + (version >= 32 ? 4 : 0) + (version >= 53 ? 4 : 0) +
           (version >= 90 ? 5 : 0) + 4;
}

static int32_t ReferenceFieldsBytes(int32_t version)
{
    return 24 + (version >= 45 ? 4 : 0) + (version >= 107 ? 1 : 0) + (version >= 109 ? 4 : 0);
}

static int32_t TailFieldsBytes(int32_t version)
{
    return (version >= 113 ? 4 + HUMAN_NAME_LENGTH * 2 : 0) + (version >= 114 ? 5 : 0) + (version >= 117 ? 1 : 0) +
           (version >= 124 ? 8 : 0);
}

/*
================
ReadHumanRecord

One villager, made as CreateCityHuman makes it and then given its saved values. The
record is taken from the reader in runs between its two counts, each checked whole
against the block, so a record cut short anywhere fails as it would field by field.
================
*/
static bool ReadHumanRecord(CContainer<CMVOrvaneHuman>* list, ByteReader& in, int32_t version)
{
    qeFloat3 position;
    qeFloat3 rotation;
    float matrix[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    int32_t age = 0;
    int32_t gender = 0;
    const uint8_t* head = in.Take(24 + (version >= 2 ? 64 : 0) + 8);
    if (!head) {
        return false;
    }
    RunCursor placed{ head };
    placed.Field(&position, 12);
    placed.Field(&rotation, 12);
    placed.Since(version, 2, matrix, 64);
    placed.Field(&age);
    placed.Field(&gender);
    CMVOrvaneHuman* v = CreateCityHuman(list, age, gender, floorf(position.x), floorf(position.z), true);
    v->Position = position;
    uint8_t image[HUMAN_PERSON_IMAGE_BYTES] = {};
    const int32_t imageBytes = version >= 12 ? 284 : (version >= 2 ? 269 : 265);
    if (!in.Get(image + 8, imageBytes)) {
        return false;
    }
    UnpackImage(v, image, 8 + imageBytes);
    if (version >= 12 && (std::isnan(v->AIDestination.x) || std::isnan(v->AIDestination.y) || std::isnan(v->AIDestination.z))) {
        LogMessage(L"Error! Bad destination!");
        v->AIDestination = qeFloat3();
        v->AIActionObject = nullptr;
        v->AIActionObjectId = -1;
        v->SetIdle(1230);
    }
    if (v->Profession == -1) {
        v->Profession = 0;
    }
    if (v->CarryQuantity < 0) {
        // A carried amount is never negative; taken as it stands it would add goods to the
        // stock at the next fetch.
        LogMessage(L"Error! LoadHumansFromSaveFileBin: carry quantity %d", v->CarryQuantity);
        v->CarryQuantity = 0;
    }
    for (float& value : v->SatisfactionIndex) {
        if (!(value >= 0.0f && value <= 100.0f)) {
            value = 75.0f;
        }
    }
    const uint8_t* later = in.Take(LaterFieldsBytes(version));
    if (!later) {
        return false;
    }
    RunCursor fields{ later };
    fields.Since(version, 24, &v->ClassProgress);
    fields.Since(version, 11, &v->LifetimeAge);
    fields.Since(version, 15, v->ProfessionMonths, 64);
    fields.Since(version, 21, &v->HeatingDeficit);
    fields.Since(version, 25, &v->LuxuryBalance);
    fields.Since(version, 26, &v->WeekDay);
    fields.Since(version, 32, &v->HealthFactor);
    fields.Since(version, 53, &v->AdditionalToolId);
    fields.Since(version, 90, &v->MoveOutPending);
    fields.Since(version, 90, &v->EducationCount);
    fields.Field(&v->ActorId);
    v->Rotation = rotation;
    if (version >= 2 && v->Assembly) {
        memcpy(&v->Assembly->WorldMatrix, matrix, 64);
    } else if (version >= 2) {
        memcpy(v->PendingBodyMatrix, matrix, 64);
        v->PendingBodyHasMatrix = 1;
    }
    int32_t children = 0;
    if (!in.Count(&children, 4, L"children")) {
        return false;
    }
    if (children > 0) {
        const uint8_t* ids = in.Take(4 * children);
        if (!ids) {
            return false;
        }
        v->ChildrenIds.Grow((uint32_t)children);
        RunCursor childIds{ ids };
        for (int32_t c = 0; c < children; c++) {
            int32_t child = -1;
            childIds.Field(&child);
            v->ChildrenIds.AddValue(child);
        }
    }
    const uint8_t* references = in.Take(ReferenceFieldsBytes(version));
    if (!references) {
        return false;
    }
    RunCursor links{ references };
    links.Field(&v->SpouseId);
    links.Field(&v->AIActionObjectId);
    links.Field(&v->AIAttachedObjectId);
    links.Field(&v->HomeId);
    links.Field(&v->WorkBuildingId);
    links.Field(&v->ReservedForCarringId);
    links.Since(version, 45, &v->TargetBuildingId);
    links.Since(version, 107, &v->ForcePathDisabled);
    links.Since(version, 109, &v->HatId);
    if (version >= 111) {
        int32_t points = 0;
        const int32_t pointBytes = version >= 117 ? 16 : 12;
        if (!in.Count(&points, pointBytes, L"path points")) {
            return false;
        }
        const uint8_t* run = in.Take(points * pointBytes + 12);
        if (!run) {
            return false;
        }
        RunCursor path{ run };
        if (points > 0) {
            v->PathPoints.Grow((uint32_t)points);   // the slots once, at the path's length
        }
        for (int32_t p = 0; p < points; p++) {
            HumanPathPoint* point = v->PathPoints.AddNew();
            path.Field(&point->Position, 12);
            path.Since(version, 117, &point->SavedNavId);
        }
        path.Field(&v->PathTarget, 12);
        // No lock: the villager is still the reader's own. It is in no path queue and no
        // other thread reaches it until the load has finished.
        if (v->PathTarget.y < 0.0f) {
            v->MovementPathStatus = PATH_NO_REQUEST;
            v->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);
            v->PathPoints.DeleteAllPointers();
        } else {
            v->MovementPathStatus = PATH_DONE;
        }
    }
    const uint8_t* tail = in.Take(TailFieldsBytes(version));
    if (!tail) {
        return false;
    }
    RunCursor last{ tail };
    last.Since(version, 113, &v->PreviousPathStatus);
    last.Since(version, 113, v->SavedAnimation, HUMAN_NAME_LENGTH * 2);
    v->SavedAnimation[HUMAN_NAME_LENGTH - 1] = 0;
    last.Since(version, 114, &v->TimeInProcessing);
    last.Since(version, 114, &v->ForceHide);
    last.Since(version, 117, &v->NoPathConnection);
    last.Since(version, 124, &v->ResumeState);
    last.Since(version, 124, &v->TimedOutState);
    return true;
}

bool LoadHumansFromSaveFileBin(CContainer<CMVOrvaneHuman>* list, QE_FileIO* file, int32_t version)
{
    if (!list || !file) {
        return false;
    }
    wChar tag[HUMAN_TAG_UNITS + 1] = {};
    if (!file->ReadWCharArray(tag, HUMAN_TAG_UNITS)) {
        LogMessage(L"Error! LoadHumansFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadHumansFromSaveFileBin <%s>", tag);
    ByteReader in(file);
    int32_t count = 0;
    if (!in.Count(&count, HUMAN_RECORD_LEAST, L"villagers")) {
        in.Finish();
        return false;
    }
    const uint32_t first = list->ElementNum();
    if (list->Capacity < first + (uint32_t)count) {
        list->Grow(first + (uint32_t)count);   // one growth for the whole block
    }
    for (int32_t i = 0; i < count; i++) {
        if (!ReadHumanRecord(list, in, version)) {
            LogMessage(L"Error! LoadHumansFromSaveFileBin: villager %d of %d is damaged", i, count);
            while (list->ElementNum() > first) {
                list->DeletePointerOrder(list->ElementNum() - 1);
            }
            in.Finish();
            return false;
        }
    }
    in.Finish();
    HumanPopulationChanged = 1;
    ResidentListChanged = 1;
    return true;
}

// Tools and hats hang on the villager's model; a villager without a model (missing, or
// not made yet) keeps its ids rather than losing them to the attach operation.
void AttachSavedToolsAndHat(CMVOrvaneHuman* v)
{
    const int32_t tools = v->Assembly ? GetBaseRowCount(TABLE_TOOLS) : 0;
    if (v->WorkerToolId >= 0 && v->WorkerToolId < tools) {
        v->AddWorkerTool(v->WorkerToolId);
    }
    if (v->AdditionalToolId >= 0 && v->AdditionalToolId < tools) {
        v->AddAdditionalTool(v->AdditionalToolId);
    }
    if (v->HatId != -1 && v->Assembly) {
        v->AddHumanHat(v->HatId);
    }
}

static bool IsOneOf(int32_t state, std::initializer_list<int32_t> states)
{
    for (int32_t s : states) {
        if (s == state) {
            return true;
        }
    }
    return false;
}

// The caller code of a loaded villager's binding to a tree, stone, forest plant or pile.
static int32_t LoadBindCode(const QEActor* object)
{
    switch (object->Kind) {
    case KIND_TREE: return 55;
    case KIND_STONE: return 56;
    case KIND_FOREST_PLANT: return 57;
    default: return 58;
    }
}

/*
================
FixHumansAfterLoad

After all blocks: ids become references again (an id that names nothing leaves the
reference empty), the children are found, the path points get their nav points back.
================
*/
void FixHumansAfterLoad(CContainer<CMVOrvaneHuman>* list, const HumanLoadLookup& lookup)
{
    if (!list) {
        return;
    }
    // Villagers by id, found in one table rather than by a scan of the list per reference.
    IdTable<CMVOrvaneHuman> byId;
    byId.Reserve(list->ElementNum());
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        byId.Add((*list)[i]->ActorId, (*list)[i]);
    }
    byId.Seal();
    auto findVillager = [&byId](int32_t id) -> CMVOrvaneHuman* { return id < 0 ? nullptr : byId.Find(id); };
    auto find = [&lookup](int32_t group, int32_t id) -> QEActor* {
        return id >= 0 && lookup.Find ? lookup.Find(group, id) : nullptr;
    };
    // The graph's points by id, once: a scan of the graph per path point made the fix-up
    // of a large town grow with the graph's size times the path points.
    IdTable<qeNavPoint> navById;
    if (NavMeshGraph* graph = NavMeshGraph::Instance) {
        navById.Reserve(graph->Points.ElementNum());
        for (uint32_t n = 0; n < graph->Points.ElementNum(); n++) {
            navById.Add(graph->Points[n]->Id, graph->Points[n]);
        }
    }
    navById.Seal();
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*list)[i];
        v->Spouse = findVillager(v->SpouseId);
        v->AIActionObject = nullptr;
        if (QEActor* building = find(HUMAN_LINK_BUILDING, v->AIActionObjectId)) {
            SetAIActionObject(v, building, 54);
        } else if (QEActor* object = find(HUMAN_LINK_NATURE_OR_PILE, v->AIActionObjectId)) {
            SetAIActionObject(v, object, LoadBindCode(object));
        }
        v->Home = reinterpret_cast<CMVOrvaneProductionBuilding*>(find(HUMAN_LINK_BUILDING, v->HomeId));
        if (v->Home && lookup.MarkLoadedInhabitant) {
            lookup.MarkLoadedInhabitant(reinterpret_cast<QEActor*>(v->Home));
        }
        v->WorkBuilding = find(HUMAN_LINK_BUILDING, v->WorkBuildingId);
        if (!v->WorkBuilding) {
            v->WorkBuilding = find(HUMAN_LINK_FIELD_WORK, v->WorkBuildingId);
        }
        v->TargetBuilding = reinterpret_cast<CMVOrvaneProductionBuilding*>(find(HUMAN_LINK_BUILDING, v->TargetBuildingId));
        v->AIAttachedObject = reinterpret_cast<CMVOrvaneResourceInWorld*>(find(HUMAN_LINK_PILE, v->AIAttachedObjectId));
        HideResourceInWorld(v->AIAttachedObject);   // carried: it is not drawn lying on the ground
        v->ReservedForCarring = reinterpret_cast<CMVOrvaneResourceInWorld*>(find(HUMAN_LINK_PILE, v->ReservedForCarringId));
        v->Children.ClearPointers();
        for (uint32_t c = 0; c < v->ChildrenIds.ElementNum(); c++) {
            if (CMVOrvaneHuman* child = findVillager(*v->ChildrenIds[c])) {
                v->Children.Add(child);
            }
        }
        v->ChildrenIds.DeleteAllPointers();
        // A body still to be made takes its clip, tools and hat when it is made.
        if (v->AnimationName[0] && !v->BodyPending) {
            wChar name[HUMAN_NAME_LENGTH];
            copywchar(v->AnimationName, HUMAN_NAME_LENGTH, name);
            v->PlayAnimation(name, 0.0f);
        }
        AttachSavedToolsAndHat(v);
        if (v->AIState == EHMN_AIS_Gathering && !v->AIActionObject) {
            LogMessage(L"Error! EHMN_AIS_Gathering AIActionObject == NULL");
            v->SetIdle(17);
        }
        if (v->AIState == EHMN_AIS_GoToWork || (v->AINextState >= EHMN_AIS_FarmCultivation && v->AINextState <= EHMN_AIS_OrchardHarvest)) {
            v->InsideBuilding = 0;
        }
        {
            EngineMutexGuard pointsGuard(v->PathPointsLock);
            for (uint32_t p = 0; p < v->PathPoints.ElementNum(); p++) {
                HumanPathPoint* point = v->PathPoints[p];
                point->NavPoint = nullptr;
                if (point->SavedNavId >= 0) {
                    point->NavPoint = navById.Find(point->SavedNavId);
                }
            }
        }
        v->StateAtLoad = v->AIState;
        v->RefreshedSinceLoad = 0;
        if (lookup.Version < 124) {
            EngineMutexGuard forceGuard(v->ForceFlagsLock);
            if (v->NoPathConnection) {
                if (v->TimeInProcessing >= 0.0f) {
                    v->TimedOutState = v->AIState;
                } else {
                    if (IsOneOf(v->AIState, { EHMN_AIS_Wait, EHMN_AIS_TakeResource, 12, 13, 14, 15, 16, EHMN_AIS_EnterHouse,
                                              EHMN_AIS_TakeResourceFromStockForWorkPlace, 22, 23, 24, 25, 26 })) {
                        v->NoPathConnection = 0;
                    }
                    const bool byState = IsOneOf(v->AIState, { EHMN_AIS_Builiding, EHMN_AIS_DeliverResourceToStock,
                                                               EHMN_AIS_GoToRest, EHMN_AIS_DeliverResourceToCarriage });
                    const bool byNext = IsOneOf(v->AINextState, { EHMN_AIS_Wait, EHMN_AIS_Builiding, 10, 11, 12, 13, 14, 15, 16,
                                                                  EHMN_AIS_EnterHouse, EHMN_AIS_TakeResourceFromStockForWorkPlace,
                                                                  22, 23, 24, 25, 26, EHMN_AIS_GoToRest,
                                                                  EHMN_AIS_DeliverResourceToCarriage });
                    if (byState || byNext) {
                        v->ResumeState = v->AINextState;
                    }
                }
            }
        }
    }
}
