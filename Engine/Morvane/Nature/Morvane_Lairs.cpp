#include "Morvane_Lairs.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_World.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_DebugLines.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>
#include <cstdlib>
#include <vector>

LairManager  CityLairs;
LairServices LairServicesTable;

namespace {

struct RoamingRadiiRow {
    int32_t Key, Minimum, Maximum;
};
// By wild-animal key; the deer's variant is key -3.
const RoamingRadiiRow RoamingRadii[] = {
    { 0, 15, 30 }, { 1, 20, 40 }, { 2, 15, 25 }, { 3, 15, 25 }, { -3, 15, 25 },
};

const int32_t LAIR_CHUNK_CHECK_CODE = 162;     // call-site code of the chunk range checks
const float   LAIR_DISTURB_DISTANCE = 25.0f;

int32_t MonthIndex()
{
    const int32_t m = WildAnimalServicesTable.MonthIndex ? WildAnimalServicesTable.MonthIndex() : 0;
    return m < 0 ? 0 : (m > 11 ? 11 : m);
}

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    return NatureDistance(a, b);
}

bool LineIsClear(const qeFloat3& from, const qeFloat3& to)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return true;
    }
    return !IsLineOverUnevenGround(terrain, qeInt2((int32_t)from.x, (int32_t)from.z), qeInt2((int32_t)to.x, (int32_t)to.z));
}

void AddTreeCandidates(CMVOrvaneLair* lair, TerrainChunk* chunk, float maximum)
{
    if (!chunk) {
        return;
    }
    for (uint32_t i = 0; i < chunk->Trees.ElementNum(); i++) {
        const CMVOrvaneTree* tree = chunk->Trees[i];
        if (!tree) {
            continue;
        }
        const float d = Distance(lair->Position, tree->Position);
        if (d > 10.0f && d < maximum) {
            lair->WaypointCandidates.AddValue(RecordPoint{ tree->Position });
        }
    }
}

void RemoveLairFromWorld(CMVOrvaneLair* lair)
{
    if (!lair->RemovalFlag) {
        RemoveNatureObject(lair);
    }
}

void TakeOutOfVisibility(CMVOrvaneLair* lair)
{
    CityLairs.VisibleA.FindAndDeleteElement(lair);
    CityLairs.VisibleB.FindAndDeleteElement(lair);
}

} // namespace

LairTemplate::~LairTemplate()
{
    if (Model) {
        Model->ReleaseAssemblyElements();
        delete Model;
        Model = nullptr;
    }
}

bool GetRoamingRadii(int32_t key, int32_t* minimum, int32_t* maximum)
{
    for (const RoamingRadiiRow& row : RoamingRadii) {
        if (row.Key == key) {
            *minimum = row.Minimum;
            *maximum = row.Maximum;
            return true;
        }
    }
    return false;
}

const LairTemplate* LairManager::TemplateOf(int32_t kind) const
{
    if (!Templates || kind < 0 || (uint32_t)kind >= Templates->ElementNum()) {
        return nullptr;
    }
    return (*Templates)[(uint32_t)kind];
}

/*
================
LairRowFloat, LairRowInt

The field database reads a text that is no number as 0 without a word. For the lair and
wild-animal rows such a value is a damaged row: it is named and the row's default is
used. A missing row or field is told by the database's own reader; a float of a row that
lacks its field takes the default too, as a row that cannot be read does.
================
*/
namespace {

enum FieldState { FIELD_NUMBER, FIELD_NOT_A_NUMBER, FIELD_MISSING, FIELD_NO_ROW };

FieldState ReadFieldState(int32_t table, int32_t row, int32_t column, const wChar** text)
{
    const BaseTable* base = GetBaseTable(table);
    if (!base || row < 0 || (uint32_t)row >= base->Rows.ElementNum()) {
        return FIELD_NO_ROW;
    }
    if (column < 0 || (uint32_t)column >= base->Rows[(uint32_t)row]->Fields.ElementNum()) {
        return FIELD_MISSING;
    }
    *text = base->Rows[(uint32_t)row]->Fields[(uint32_t)column]->Text;
    wChar* end = nullptr;
    wcstod(*text, &end);
    while (end && (*end == L' ' || *end == L'\t')) {
        end++;
    }
    return end == *text || (end && *end != 0) ? FIELD_NOT_A_NUMBER : FIELD_NUMBER;
}

float LairRowFloat(int32_t table, int32_t row, int32_t column, float fallback)
{
    const wChar* text = nullptr;
    switch (ReadFieldState(table, row, column, &text)) {
    case FIELD_NOT_A_NUMBER:
        LogMessage(L"Error! %s row %d column %d is not a number <%s>", GetBaseTable(table)->Name, row, column, text);
        return fallback;
    case FIELD_MISSING:
        QueryFieldFloat(table, row, column);   // for the database's line
        return fallback;
    default:
        return QueryFieldFloat(table, row, column);
    }
}

int32_t LairRowInt(int32_t table, int32_t row, int32_t column, int32_t fallback)
{
    const wChar* text = nullptr;
    if (ReadFieldState(table, row, column, &text) == FIELD_NOT_A_NUMBER) {
        LogMessage(L"Error! %s row %d column %d is not a number <%s>", GetBaseTable(table)->Name, row, column, text);
        return fallback;
    }
    return QueryFieldInt(table, row, column);
}

} // namespace

void CreateLairTemplateList(CContainer<LairTemplate>* templates)
{
    const int32_t rows = GetBaseRowCount(LAIR_TABLE_ID);
    for (int32_t row = 0; row < rows; row++) {
        LairTemplate* t = templates->AddNew();
        t->SpacingRadius = LairRowFloat(LAIR_TABLE_ID, row, 4, 1.0f);
        t->Model = new QE_Assembly;
        QE_Assembly::LoadModelEntity(t->Model, QueryFieldString(LAIR_TABLE_ID, row, 5), false, 0);
        t->Model->ShowAssembly(false, 2);
    }
}

void ReleaseLairTemplates(CContainer<LairTemplate>* templates)
{
    if (templates) {
        templates->DeleteAllPointers();
    }
}

/*
================
CreateLair

With the spacing test a lair is refused when it would stand inside the spacing circles
of a lair of the chunk (of every lair without a chunk): the two radii added.
================
*/
CMVOrvaneLair* CreateLair(int32_t kind, const qeFloat3& position, const qeFloat3& rotation, TerrainChunk* chunk,
                          bool checkSpacing)
{
    if (!NatureLists.Lairs) {
        return nullptr;
    }
    if (checkSpacing) {
        const LairTemplate* t = CityLairs.TemplateOf(kind);
        const float r = t ? t->SpacingRadius : 2.0f;
        if (chunk) {
            for (uint32_t i = 0; i < chunk->Lairs.ElementNum(); i++) {
                const CMVOrvaneLair* other = chunk->Lairs[i];
                if (other && r + other->SpacingRadius > Distance(position, other->Position)) {
                    return nullptr;
                }
            }
        } else {
            for (uint32_t i = 0; i < NatureLists.Lairs->ElementNum(); i++) {
                const CMVOrvaneLair* other = (*NatureLists.Lairs)[i];
                if (other && r + other->SpacingRadius > Distance(position, other->Position)) {
                    return nullptr;
                }
            }
        }
    }
    CMVOrvaneLair* lair = NatureLists.Lairs->Add(new CMVOrvaneLair);
    CreateCityLair(lair, kind, position, rotation);
    if (!lair->Chunk && chunk) {               // a position just off the grid keeps the caller's chunk
        lair->Chunk = chunk;
        lair->ChunkCell[0] = chunk->Column;
        lair->ChunkCell[1] = chunk->Row;
        chunk->Lairs.Add(lair);
    }
    return lair;
}

void CreateCityLair(CMVOrvaneLair* lair, int32_t kind, const qeFloat3& position, const qeFloat3& rotation)
{
    lair->LairIndex = kind;
    lair->Position = position;
    lair->Rotation = rotation;
    if (!lair->Assembly) {
        lair->Assembly = new QE_Assembly;
    }
    lair->Herd = kind >= 0 && kind < GetBaseRowCount(WILD_ANIMAL_TABLE) && LairRowInt(WILD_ANIMAL_TABLE, kind, 4, 0) != 0;
    if (lair->Herd) {
        BuildLairHerdPoints(lair);
    }
    const LairTemplate* t = CityLairs.TemplateOf(kind);
    QE_Assembly* model = lair->Assembly;
    if (t && t->Model) {
        QE_Assembly::CopyAssembly(model, t->Model);
    }
    model->SetPosition(position);
    SetModelRotationFromAngles(model, rotation);
    model->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    lair->SpacingRadius = t ? t->SpacingRadius : lair->SpacingRadius;
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
        TerrainChunk* chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 161) : nullptr;
        if (chunk) {
            lair->Chunk = chunk;
            lair->ChunkCell[0] = chunk->Column;
            lair->ChunkCell[1] = chunk->Row;
            chunk->Lairs.Add(lair);
        }
    }
    ClearModelFrustumTests(model);
    model->ShowAssembly(true, 2);
    lair->AnimalLimit = LairRowInt(LAIR_TABLE_ID, kind, 6, 0);
}

// Ten points around the lair at a whole-unit radius between the key's two roaming radii.
// A kind the radii table does not hold draws no herd points (its herd stays at the lair).
void BuildLairHerdPoints(CMVOrvaneLair* lair)
{
    int32_t a = 0, b = 0;
    if (!GetRoamingRadii(lair->LairIndex, &a, &b)) {
        LogMessage(L"Error! BuildLairHerdPoints: no roaming radii for kind %d", lair->LairIndex);
        return;
    }
    for (int32_t i = 0; i < LAIR_HERD_POINTS; i++) {
        const int32_t radius = a + rand() % (b - a + 1);
        qeFloat3 p = RandomPointAround(lair->Position, 0.0f, (float)radius);
        p.y = 0.0f;
        lair->HerdPoints.AddValue(RecordPoint{ p });
    }
}

/*
================
BuildLairWaypoints

Trees of the lair's chunk between 10 and 60 units and of its four side neighbours up to
80 units are the candidates; up to 11 draws keep those reached by a line over even
ground. The rest up to 11 are tried on a ring of 20 to 40 units. A lair left without a
waypoint leaves the world.
================
*/
void BuildLairWaypoints(CMVOrvaneLair* lair)
{
    const int32_t column = lair->ChunkCell[0];
    const int32_t row = lair->ChunkCell[1];
    AddTreeCandidates(lair, static_cast<TerrainChunk*>(lair->Chunk), 60.0f);
    const int32_t sides[4][2] = { { column - 1, row }, { column + 1, row }, { column, row - 1 }, { column, row + 1 } };
    for (const auto& side : sides) {
        if (lair->Chunk && side[0] >= 0 && side[0] < TERRAIN_CHUNKS_PER_SIDE && side[1] >= 0 &&
            side[1] < TERRAIN_CHUNKS_PER_SIDE) {
            AddTreeCandidates(lair, ExistingTerrainChunk(side[0], side[1]), 80.0f);
        }
    }
    for (int32_t draw = 0; draw < LAIR_MAX_WAYPOINTS && lair->WaypointCandidates.ElementNum() > 0; draw++) {
        const uint32_t pick = (uint32_t)(rand() % (int32_t)lair->WaypointCandidates.ElementNum());
        const qeFloat3 candidate = lair->WaypointCandidates[pick]->Position;
        if (LineIsClear(lair->Position, candidate)) {
            lair->Waypoints.AddValue(RecordPoint{ candidate });
        }
        lair->WaypointCandidates.DeletePointerOrder(pick);
    }
    lair->WaypointCandidates.DeleteAllPointers();
    const int32_t have = (int32_t)lair->Waypoints.ElementNum();
    for (int32_t attempt = have; attempt < LAIR_MAX_WAYPOINTS; attempt++) {
        const qeFloat3 direction = RandomGroundDirection();
        const float distance = 20.0f + 20.0f * (float)(rand() % 1000) / 1000.0f;
        const qeFloat3 point = lair->Position + direction * distance;
        if (LineIsClear(lair->Position, point)) {
            lair->Waypoints.AddValue(RecordPoint{ point });
        }
    }
    if (lair->Waypoints.ElementNum() > 0) {
        lair->WaypointsReady = true;
    } else {
        RemoveLairFromWorld(lair);
    }
}

/*
================
UpdateLairMonthly

From month 3 to 8 a production building within 25 units disturbs the lair for good; a
disturbed lair frees its animals every month and breeds no more. In month 1 the
waypoints are built anew. A lair that holds more animals than its capacity breeds in its
kind's season with a chance of 60 in 101.
================
*/
void UpdateLairMonthly(CMVOrvaneLair* lair)
{
    const int32_t m = MonthIndex();
    if (m >= 3 && m <= 8 && WorldServicesTable.CityBuildings) {
        if (const CContainer<CMVOrvaneProductionBuilding>* buildings = WorldServicesTable.CityBuildings()) {
            for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
                const CMVOrvaneProductionBuilding* b = (*buildings)[i];
                if (b && Distance(b->Position, lair->Position) < LAIR_DISTURB_DISTANCE) {
                    lair->Disturbed = true;
                }
            }
        }
    }
    if (lair->Disturbed) {
        for (uint32_t i = 0; i < lair->WildAnimals.ElementNum(); i++) {
            if (lair->WildAnimals[i]) {
                lair->WildAnimals[i]->Lair = nullptr;
            }
        }
        return;
    }
    if (m == 1) {
        lair->WaypointsReady = false;
        lair->Waypoints.DeleteAllPointers();
        BuildLairWaypoints(lair);
    }
    if ((int32_t)lair->WildAnimals.ElementNum() > lair->AnimalLimit) {
        bool season = false;
        switch (lair->LairIndex) {
        case 0: season = m == 11 || m == 0; break;
        case 1: season = m == 2 || m == 3; break;
        case 2: season = m == 3 || m == 4; break;
        default: break;
        }
        if (season && rand() % 101 < 60) {
            CMVOrvaneWildAnimal* animal = CreateWildAnimal(lair->LairIndex, lair->Position, qeFloat3(0, 0, 0), 0);
            BindWildAnimalToLair(animal, lair);
        }
    }
}

void UpdateLairFrame(CMVOrvaneLair* lair)
{
    if (lair->RemovalFlag) {
        return;
    }
    if (lair->Waypoints.ElementNum() == 0) {
        BuildLairWaypoints(lair);
    }
    const bool lines = CityLairs.DebugLines != 0;
    if (!lines || !CityLairs.Selected || *CityLairs.Selected != lair || !lair->WaypointsReady) {
        return;
    }
    const qeFloat3 lift(0.0f, 0.25f, 0.0f);
    for (uint32_t i = 0; i < lair->WildAnimals.ElementNum(); i++) {
        AddDebugLine(lair->WildAnimals[i]->Position + lift, lair->Position + lift, qeFloat4(0, 1, 0, 1), 0.0f, true);
    }
    for (uint32_t i = 0; i < lair->Waypoints.ElementNum(); i++) {
        const qeFloat3& p = lair->Waypoints[i]->Position;
        AddDebugBox(p, qeFloat3(0.5f, 0.5f, 0.5f), qeFloat4(0, 1, 0, 0.3f), 0.0f);
        AddDebugLine(p + lift, lair->Position + lift, qeFloat4(0, 1, 0, 0.3f), 0.0f, true);
    }
}

/*
================
UpdateLairs

The lairs of the visible chunks go into this frame's list; those of last frame's list
that were not visited again are given their last (hiding) update.
================
*/
void UpdateLairs()
{
    CRefContainer<CMVOrvaneLair>& filled = CityLairs.FillA ? CityLairs.VisibleA : CityLairs.VisibleB;
    CRefContainer<CMVOrvaneLair>& other = CityLairs.FillA ? CityLairs.VisibleB : CityLairs.VisibleA;
    CityLairs.Considered = 0;
    CityLairs.Updated = 0;
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            CContainer<TerrainChunk>* row = terrain->Rows[r];
            for (uint32_t c = 0; row && c < row->ElementNum(); c++) {
                TerrainChunk* chunk = (*row)[c];
                if (!chunk || !chunk->Visible) {
                    continue;
                }
                for (uint32_t i = 0; i < chunk->Lairs.ElementNum(); i++) {
                    filled.Add(chunk->Lairs[i]);
                }
            }
        }
    }
    for (uint32_t i = 0; i < other.ElementNum(); i++) {
        other[i]->Listed = false;
    }
    for (uint32_t i = 0; i < filled.ElementNum(); i++) {
        UpdateLairVisibility(filled[i]);
    }
    for (uint32_t i = 0; i < other.ElementNum(); i++) {
        if (!other[i]->Listed) {
            UpdateLairVisibility(other[i]);
        }
    }
    CityLairs.FillA = CityLairs.FillA ? 0 : 1;
    other.ClearPointers();
}

// A lair of kind 3 (the deer's) shows only in the in-game map editor. The model does not
// test the frustum by itself (its self-culling flag was cleared when it was made): it is
// marked in or out of view here every frame, before its update, so that it is drawn
// whenever it is in view, wherever it was when it was made, and culled when it leaves.
void UpdateLairVisibility(CMVOrvaneLair* lair)
{
    CityLairs.Considered++;
    if (QE_Assembly* model = lair->Assembly) {
        const bool editor = LairServicesTable.EditorActive && LairServicesTable.EditorActive();
        const bool shown = lair->LairIndex != 3 || editor;
        const bool inView = shown && IsPlacedAssemblyInView(model, AssemblyFrame.CameraFrustum, lair->Position);
        if (inView) {
            model->ShowAssembly(true, 2);
            MarkAssemblyTreeInView(model, 1);
            model->EyePosition = EyePositionGlobal;
            model->DistanceToEye = Distance(EyePositionGlobal, model->Position);
            QE_Assembly::UpdateAssembly(model, NatureFrameTime(), true, nullptr);
            CityLairs.Updated++;
        } else if (model->IsShown() || model->InView) {
            model->ShowAssembly(false, 2);
            MarkAssemblyTreeInView(model, 0);
            QE_Assembly::UpdateAssembly(model, NatureFrameTime(), true, nullptr);
        }
    }
    lair->Listed = true;
}

CMVOrvaneLair* PickLair(const qeFloat3& rayStart, const qeFloat3& rayEnd)
{
    for (uint32_t i = 0; NatureLists.Lairs && i < NatureLists.Lairs->ElementNum(); i++) {
        CMVOrvaneLair* lair = (*NatureLists.Lairs)[i];
        if (lair->Assembly && lair->Assembly->IsShown() && SegmentPicksModel(lair->Assembly, lair->Position, rayStart, rayEnd)) {
            SelectLair(lair);
            return lair;
        }
    }
    return nullptr;
}

void SelectLair(CMVOrvaneLair* lair)
{
    if (!CityLairs.Selected) {
        return;
    }
    if (QEActor* previous = *CityLairs.Selected) {
        if (previous->Assembly) {
            previous->Assembly->SetHighlight(0);
        }
    }
    *CityLairs.Selected = lair;
    if (lair) {
        if (lair->Assembly) {
            lair->Assembly->SetHighlight(1);
        }
        if (LairServicesTable.AddSelectionChange) {
            LairServicesTable.AddSelectionChange(1, KIND_LAIR);
        }
    }
}

// The save block --------------------------------------------------------------------------

namespace {

const int64_t LAIR_SAVE_RECORD_LEAST = 12 + 12 + 4 + 8 + 4 + 1 + 4 + 4 + 4;

struct SavedLair {
    qeFloat3              Position;
    qeFloat3              Rotation;
    int32_t               Kind = 0;
    int32_t               Chunk[2] = { -1, -1 };
    int32_t               Capacity = 0;
    uint8_t               Disturbed = 0;
    int32_t               Id = -1;
    std::vector<qeFloat3> Waypoints;
    std::vector<int32_t>  AnimalIds;
};

bool IsFinite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool WriteLairsSaveBlock(QE_FileIO* file)
{
    const wChar tag[8] = { L'L', L'a', L'i', L'r', 0, 0, 0, 0 };
    const int32_t count = NatureLists.Lairs ? (int32_t)NatureLists.Lairs->ElementNum() : 0;
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32(count);
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneLair* lair = (*NatureLists.Lairs)[(uint32_t)i];
        const uint8_t disturbed = lair->Disturbed ? 1 : 0;
        ok = file->WriteBytes(&lair->Position, 12) && file->WriteBytes(&lair->Rotation, 12) &&
             file->WriteInt32(lair->LairIndex) && file->WriteInt32Array(lair->ChunkCell, 2) &&
             file->WriteInt32(lair->AnimalLimit) && file->WriteBytes(&disturbed, 1) && file->WriteInt32(lair->ActorId) &&
             file->WriteInt32((int32_t)lair->Waypoints.ElementNum());
        for (uint32_t w = 0; ok && w < lair->Waypoints.ElementNum(); w++) {
            ok = file->WriteBytes(&lair->Waypoints[w]->Position, 12);
        }
        ok = ok && file->WriteInt32((int32_t)lair->WildAnimals.ElementNum());
        for (uint32_t a = 0; ok && a < lair->WildAnimals.ElementNum(); a++) {
            ok = file->WriteInt32(lair->WildAnimals[a] ? lair->WildAnimals[a]->ActorId : -1);
        }
    }
    if (!ok) {
        LogMessage(L"Error! WriteLairsSaveBlock: a write failed");
    }
    return ok;
}

/*
================
LoadLairsFromSaveFileBin

The whole block is read and checked before any lair is made, so that a damaged block
leaves the lair list as it was. Each lair is then made as a new one is (its herd points
drawn anew), and the stored capacity, disturbed byte, id and waypoints go over the values
just set; the animal ids wait for ResolveLairsAfterLoad.
================
*/
bool LoadLairsFromSaveFileBin(QE_FileIO* file)
{
    QE_ByteCursor cursor(file);
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadLairsFromSaveFileBin block cut short");
        return false;
    }
    LogMessage(L"LoadLairsFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    if (!cursor.Count(&count, LAIR_SAVE_RECORD_LEAST)) {
        LogMessage(L"Error! LoadLairsFromSaveFileBin: %d lairs for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    std::vector<SavedLair> saved((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        SavedLair& l = saved[(size_t)i];
        bool ok = cursor.Read(&l.Position, 12) && cursor.Read(&l.Rotation, 12) && cursor.Value(&l.Kind) &&
                  cursor.Read(l.Chunk, 8) && cursor.Value(&l.Capacity) && cursor.Value(&l.Disturbed) &&
                  cursor.Value(&l.Id);
        int32_t n = 0;
        ok = ok && cursor.Count(&n, 12);
        if (ok) {
            l.Waypoints.resize((size_t)n);
            for (qeFloat3& point : l.Waypoints) {
                ok = ok && cursor.Read(&point, 12) && IsFinite(point);
            }
        }
        ok = ok && cursor.Count(&n, 4);
        if (ok) {
            l.AnimalIds.resize((size_t)n);
            for (int32_t& id : l.AnimalIds) {
                ok = ok && cursor.Value(&id);
            }
        }
        if (ok && (l.Kind < 0 || !IsFinite(l.Position) || !IsFinite(l.Rotation))) {
            ok = false;
        }
        if (!ok) {
            LogMessage(L"Error! LoadLairsFromSaveFileBin lair %d of %d is damaged; no lair is made", i, count);
            return false;
        }
    }
    if (!NatureLists.Lairs) {
        return true;
    }
    CMorvane_Terrain* terrain = GetTerrain();
    for (const SavedLair& l : saved) {
        if (terrain) {
            terrain->GetTerrainChunk({ l.Chunk[0], l.Chunk[1] }, LAIR_CHUNK_CHECK_CODE);   // its error line only
        }
        CMVOrvaneLair* lair = NatureLists.Lairs->Add(new CMVOrvaneLair);
        CreateCityLair(lair, l.Kind, l.Position, l.Rotation);
        lair->AnimalLimit = l.Capacity;
        lair->Disturbed = l.Disturbed != 0;
        lair->ActorId = l.Id;
        for (const qeFloat3& point : l.Waypoints) {
            lair->Waypoints.AddValue(RecordPoint{ point });
        }
        for (int32_t id : l.AnimalIds) {
            lair->SavedAnimalIds.AddValue(id);
        }
    }
    return true;
}

/*
================
ResolveLairsAfterLoad

After the wild animals' block: each lair gets the animals its ids name (unknown ids are
skipped), saves before version 58 get new waypoints, a lair without any leaves the world,
and every listed animal is bound to its lair again with its herd place.
================
*/
void ResolveLairsAfterLoad()
{
    if (!NatureLists.Lairs) {
        return;
    }
    CContainer<CMVOrvaneWildAnimal>* animals = WildAnimalRegistry;
    for (uint32_t i = 0; i < NatureLists.Lairs->ElementNum(); i++) {
        CMVOrvaneLair* lair = (*NatureLists.Lairs)[i];
        for (uint32_t k = 0; k < lair->SavedAnimalIds.ElementNum(); k++) {
            const int32_t id = *lair->SavedAnimalIds[k];
            for (uint32_t a = 0; animals && a < animals->ElementNum(); a++) {
                CMVOrvaneWildAnimal* animal = (*animals)[a];
                if (animal->ActorId == id) {
                    lair->WildAnimals.Add(animal);
                    break;
                }
            }
        }
        lair->SavedAnimalIds.DeleteAllPointers();
        if (CityLairs.SaveVersion < 58) {
            lair->WaypointsReady = false;
            lair->Waypoints.DeleteAllPointers();
            BuildLairWaypoints(lair);
        }
        if (lair->Waypoints.ElementNum() == 0) {
            RemoveLairFromWorld(lair);
        } else {
            lair->WaypointsReady = true;
        }
    }
    for (uint32_t i = 0; i < NatureLists.Lairs->ElementNum(); i++) {
        CMVOrvaneLair* lair = (*NatureLists.Lairs)[i];
        for (uint32_t a = 0; a < lair->WildAnimals.ElementNum(); a++) {
            CMVOrvaneWildAnimal* animal = lair->WildAnimals[a];
            if (!animal->Lair || animal->Lair->ActorId != lair->ActorId) {
                animal->Lair = lair;
            }
            SetHerdOffsetFromPlace(animal, (int32_t)a);
        }
    }
}

void ReleaseLair(CMVOrvaneLair* lair)
{
    if (CityLairs.Selected && *CityLairs.Selected == lair) {
        if (lair->Assembly) {
            lair->Assembly->SetHighlight(0);
        }
        *CityLairs.Selected = nullptr;
    }
    for (uint32_t i = 0; i < lair->WildAnimals.ElementNum(); i++) {
        if (lair->WildAnimals[i] && lair->WildAnimals[i]->Lair == lair) {
            lair->WildAnimals[i]->Lair = nullptr;
        }
    }
    lair->WildAnimals.ClearPointers();
    lair->ReleaseAssembly();
    lair->Waypoints.DeleteAllPointers();
    lair->WaypointsReady = false;
}

// The world's removal of a lair: out of both visibility lists and every chunk; the caller
// then deletes it from the lair list.
void ForgetLair(CMVOrvaneLair* lair)
{
    ReleaseLair(lair);
    TakeOutOfVisibility(lair);
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            CContainer<TerrainChunk>* row = terrain->Rows[r];
            for (uint32_t c = 0; row && c < row->ElementNum(); c++) {
                if ((*row)[c]) {
                    (*row)[c]->Lairs.FindAndDeleteElement(lair);
                }
            }
        }
    }
}

void ReleaseLairs()
{
    if (NatureLists.Lairs) {
        for (uint32_t i = 0; i < NatureLists.Lairs->ElementNum(); i++) {
            ReleaseLair((*NatureLists.Lairs)[i]);
        }
        NatureLists.Lairs->DeleteAllPointers();
    }
    CityLairs.VisibleA.ClearPointers();
    CityLairs.VisibleB.ClearPointers();
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            CContainer<TerrainChunk>* row = terrain->Rows[r];
            for (uint32_t c = 0; row && c < row->ElementNum(); c++) {
                if ((*row)[c]) {
                    (*row)[c]->Lairs.ClearPointers();
                }
            }
        }
    }
}
