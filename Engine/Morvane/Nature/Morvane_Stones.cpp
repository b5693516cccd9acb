/*
 * Carries the city's stones from creation to delivery: templates from the base table give a new
 * stone its model and yield, terrain chunks hold stones for display, and a save block stores them.
 * The template lists have to be filled before stones are made, because InitCityStone picks from
 * them. Two draw lists swap roles through DrawToggle, so that a frame can find the stones that
 * have left the visible chunks. After a load, ResetStonePointersAfterLoad turns saved ids back
 * into pointers and RecountMarkedForClearing rebuilds the count that stones share with trees.
 */
#include "Morvane_Stones.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <memory>
#include <cstdlib>

// The run goes to the save file as raw bytes, so its size is part of the format: 12 + 12 position
// and rotation, 4 kind, 8 chunk index, 28 run and 16 ids make the 80 bytes of STONE_SAVE_RECORD.
static_assert(sizeof(CMVOrvaneStone::SavedRun) == 28, "the saved run of a stone is 28 bytes");

CityStoneList CityStones;

// The template owns its model, and copying is deleted in the header so that no second template can
// free it again.
StoneTemplate::~StoneTemplate()
{
    if (Model) {
        Model->ReleaseAssemblyElements();
        delete Model;
        Model = nullptr;
    }
}

void CreateStoneTemplateList(StoneTemplateLists* lists)
{
    const int32_t rows = GetBaseRowCount(STONE_SORT_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        const int32_t resource = QueryFieldInt(STONE_SORT_TABLE, row, 6);
        if (resource != 2 && resource != 3) {
            continue;                          // rows of other resources make no template
        }
        // Resource 2 goes to list 0 and resource 3 to list 1, the same indexes InitCityStone
        // derives from the stone kind.
        StoneTemplate* t = lists->Kinds[resource == 2 ? 0 : 1].AddNew();
        t->Resource = resource;
        t->Amount = QueryFieldInt(STONE_SORT_TABLE, row, 7);
        t->Model = new QE_Assembly;
        QE_Assembly::LoadModelEntity(t->Model, QueryFieldString(STONE_SORT_TABLE, row, 5), false, 0);
        // The template's model stays hidden because it serves as a source for copies;
        // InitCityStone shows the copy.
        t->Model->ShowAssembly(false, 2);
    }
}

// Deleting the templates runs their destructors, which free the models.
void ReleaseStoneTemplateList(StoneTemplateLists* lists)
{
    lists->Kinds[0].DeleteAllPointers();
    lists->Kinds[1].DeleteAllPointers();
}

// Returns null when the game has not supplied a stone list. Otherwise the list owns the new stone,
// and the caller gets a borrowed pointer.
CMVOrvaneStone* CreateCityStone(CityStoneList* list, int32_t stoneKind, const qeFloat3& position,
                                const qeFloat3& rotation)
{
    if (!list->Stones) {
        return nullptr;
    }
    CMVOrvaneStone* stone = list->Stones->Add(new CMVOrvaneStone);
    InitCityStone(list, stone, stoneKind, position, rotation);
    return stone;
}

/*
================
InitCityStone

A kind whose template list is empty borrows the other kind's templates, so that every
stone has a model and a yield while the table has any stone row at all.
================
*/
void InitCityStone(CityStoneList* list, CMVOrvaneStone* stone, int32_t stoneKind, const qeFloat3& position,
                   const qeFloat3& rotation)
{
    // The requested kind is kept even if the template is borrowed: a kind 0 stone served from list
    // 1 has Resource 3.
    stone->StoneKind = stoneKind;
    const StoneTemplate* t = nullptr;
    if (list->Templates) {
        const CContainer<StoneTemplate>* kinds = &list->Templates->Kinds[stoneKind == 0 ? 0 : 1];
        if (kinds->ElementNum() == 0) {
            kinds = &list->Templates->Kinds[stoneKind == 0 ? 1 : 0];
        }
        const uint32_t count = kinds->ElementNum();
        if (count > 0) {
            // With 3 templates and a draw of 7 the index is 7 % 3 = 1. A single template takes no
            // draw, which leaves the random sequence where it was.
            uint32_t index = count == 1 ? 0 : (uint32_t)(rand() % (int)count);
            t = (*kinds)[index > count - 1 ? count - 1 : index];
        }
    }
    stone->Rotation = rotation;
    stone->Position = position;
    stone->Run.TileX = RoundAwayFromZero(position.x);
    stone->Run.TileZ = RoundAwayFromZero(position.z);
    // Without a template model the stone still exists and joins its chunk, but has no assembly;
    // display and picking both test for that.
    if (t && t->Model) {
        stone->Assembly = new QE_Assembly;
        QE_Assembly::CopyAssembly(stone->Assembly, t->Model);
        stone->Assembly->SetPosition(position);
        SetModelRotationFromAngles(stone->Assembly, rotation);
        stone->Assembly->ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(stone->Assembly, 0.0f, true, nullptr);
        ClearModelFrustumTests(stone->Assembly);
    }
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        // The chunk follows from the position, and its index is stored on the stone so that
        // ReleaseCityStone can find the same chunk again. A negative column skips the lookup, and
        // a stone in no chunk is not gathered by the display pass.
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
        stone->ChunkIndex[0] = index.Column;
        stone->ChunkIndex[1] = index.Row;
        if (TerrainChunk* chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 74) : nullptr) {
            chunk->Stones.Add(stone);
        }
    }
    // The yield is copied into the stone's own run. For a loaded stone this amount is provisional,
    // since ReadStoneBlock then reads the saved run over it.
    if (t) {
        stone->Resource = t->Resource;
        stone->Run.Amount = t->Amount;
    }
}

// Detaches the stone from the hover, its chunk and the three reference lists, then releases its
// model. The stone itself is not freed and stays in list->Stones, so the caller has to delete it
// there afterwards. The marked count is not changed here.
void ReleaseCityStone(CityStoneList* list, CMVOrvaneStone* stone)
{
    if (list->SelectedStone == stone) {
        // The hover has to move off while the stone still exists, or SelectedStone would keep
        // pointing at it after it is freed.
        MoveNatureHover(stone, nullptr, STONE_HOVER_PANEL);
        list->SelectedStone = nullptr;
    }
    if (TerrainChunk* chunk = ExistingTerrainChunk(stone->ChunkIndex[0], stone->ChunkIndex[1])) {
        chunk->Stones.FindAndDeleteElement(stone);
    }
    list->DrawListA.FindAndDeleteElement(stone);
    list->DrawListB.FindAndDeleteElement(stone);
    list->FinishedStones.FindAndDeleteElement(stone);
    stone->ReleaseAssembly();                  // released and forgotten
}

void ReleaseCityStones(CityStoneList* list)
{
    if (list->Stones) {
        // Walking forward by index works because ReleaseCityStone leaves list->Stones alone; the
        // stones are freed together after the loop.
        for (uint32_t i = 0; i < list->Stones->ElementNum(); i++) {
            ReleaseCityStone(list, (*list->Stones)[i]);
        }
        list->Stones->DeleteAllPointers();
    }
    list->DrawListA.ClearPointers();
    list->DrawListB.ClearPointers();
    list->FinishedStones.ClearPointers();
    list->SelectedStone = nullptr;
}

// Marks or unmarks a stone and keeps MarkedForClearingCount in step. The count moves on a change
// of state alone, so marking twice adds 1 and unmarking an unmarked stone subtracts nothing.
void CMVOrvaneStone::SetMarkedForQuarrying(CMVOrvaneStone* stone, bool mark, uint8_t byBuilding)
{
    if (mark) {
        if (!stone->Run.MarkedForQuarrying) {
            MarkedForClearingCount++;
        }
        stone->Run.MarkedByBuilding = byBuilding;
        stone->Run.MarkedForQuarrying = 1;
        return;
    }
    if (stone->Run.MarkedForQuarrying) {
        MarkedForClearingCount--;
    }
    stone->Run.MarkedForQuarrying = 0;
    stone->Run.MarkedByBuilding = byBuilding;
    // The worker goes idle; the stone's worker field stays until the job or a load clears it.
    if (stone->Worker && !stone->Worker->RemovalFlag) {
        // The worker's target is cleared before the idle call, so the worker no longer refers to
        // this stone when the service runs.
        stone->Worker->AIActionObject = nullptr;
        if (NatureServicesTable.SetWorkerIdle) {
            NatureServicesTable.SetWorkerIdle(stone->Worker, 40);
        }
    }
}

// Linear search in creation order; the first match wins. Null comes back for an unknown id or when
// there is no stone list.
CMVOrvaneStone* FindStoneById(CityStoneList* list, int32_t id)
{
    for (uint32_t i = 0; list->Stones && i < list->Stones->ElementNum(); i++) {
        if ((*list->Stones)[i]->ActorId == id) {
            return (*list->Stones)[i];
        }
    }
    return nullptr;
}

// Counts from the flags and overwrites the old value. Both lists are needed because trees and
// stones share the one counter; 3 marked trees and 2 marked stones give 5.
void RecountMarkedForClearing(const CityTreeList* trees, const CityStoneList* stones)
{
    int32_t count = 0;
    for (uint32_t i = 0; trees->Trees && i < trees->Trees->ElementNum(); i++) {
        count += (*trees->Trees)[i]->Run.MarkedForCutting ? 1 : 0;
    }
    for (uint32_t i = 0; stones->Stones && i < stones->Stones->ElementNum(); i++) {
        count += (*stones->Stones)[i]->Run.MarkedForQuarrying ? 1 : 0;
    }
    MarkedForClearingCount = count;
}

// Delivery runs before the display pass, so that a finished stone is handed over and removed
// before the chunks are gathered for drawing.
void UpdateStone(CityStoneList* list)
{
    // Going from the end down keeps the indexes still to be visited valid while entries are
    // deleted.
    for (int32_t i = (int32_t)list->FinishedStones.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneStone* stone = list->FinishedStones[(uint32_t)i];
        list->FinishedStones.DeleteElement(i);
        if (!stone) {
            continue;
        }
        // The stone leaves the count here, while its flag is still readable; clearing the flag
        // afterwards keeps it from being subtracted a second time.
        if (stone->Run.MarkedForQuarrying) {
            MarkedForClearingCount--;
        }
        stone->Run.MarkedForQuarrying = 0;
        // Delivery has to come before the removal below, because the service is handed the stone
        // itself.
        if (NatureServicesTable.DeliverStone) {
            NatureServicesTable.DeliverStone(stone);
        }
        RemoveNatureObject(stone);
    }
    // The display pass.
    CRefContainer<CMVOrvaneStone>& current = list->DrawToggle ? list->DrawListA : list->DrawListB;
    // With DrawToggle at 1 this frame fills list A and list B holds the frame before; at 0 the
    // roles are reversed.
    CRefContainer<CMVOrvaneStone>& previous = list->DrawToggle ? list->DrawListB : list->DrawListA;
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            for (uint32_t c = 0; c < terrain->Rows[r]->ElementNum(); c++) {
                TerrainChunk* chunk = (*terrain->Rows[r])[c];
                // The visibility test sits in the loop condition, so a hidden chunk contributes no
                // stones.
                for (uint32_t s = 0; chunk->Visible && s < chunk->Stones.ElementNum(); s++) {
                    if (chunk->Stones[s]) {
                        current.Add(chunk->Stones[s]);
                    }
                }
            }
        }
    }
    // The flags of last frame's stones are cleared first. Those still in a visible chunk get
    // theirs set again by the next loop, and what remains 0 marks the stones that have left.
    for (uint32_t i = 0; i < previous.ElementNum(); i++) {
        if (previous[i]) {
            previous[i]->DrawnThisFrame = 0;
        }
    }
    for (uint32_t i = 0; i < current.ElementNum(); i++) {
        UpdateStoneDisplay(list, current[i]);
    }
    // The stones that left the visible chunks go through the display test: out of view
    // they are hidden there.
    for (uint32_t i = 0; i < previous.ElementNum(); i++) {
        CMVOrvaneStone* stone = previous[i];
        if (stone && !stone->DrawnThisFrame) {
            UpdateStoneDisplay(list, stone);
        }
    }
    // After the flip this frame's list becomes the next frame's previous one, and the list cleared
    // below is the one the next frame fills.
    list->DrawToggle = list->DrawToggle ? 0 : 1;
    previous.ClearPointers();
}

void UpdateStoneDisplay(CityStoneList* list, CMVOrvaneStone* stone)
{
    if (!stone->Assembly) {
        return;
    }
    list->TestedCount++;
    QE_Assembly* assembly = stone->Assembly;
    // Taken before the assembly is shown below, since that call would otherwise hide what the
    // state was at the end of the last update.
    const bool wasShown = assembly->IsShown() && assembly->InView;
    if (!assembly->IsShown()) {
        assembly->ShowAssembly(true, 2);
    }
    const bool inView = UpdatePlacedAssembly(assembly, AssemblyFrame.CameraFrustum, stone->Position, NatureFrameTime(),
                                             "UpdateStoneDisplay");
    // A stone that has just gone out of view is counted once more, because this update still had
    // work to do on it.
    if (inView || wasShown) {
        list->UpdatedCount++;
    }
    if (inView && stone->Run.MarkedForQuarrying && NatureServicesTable.AddScreenMarker) {
        NatureServicesTable.AddScreenMarker(0, assembly->Position);
    }
    // Set whether or not the stone is in view: it means tested this frame, and keeps the second
    // pass of UpdateStone from testing it again.
    stone->DrawnThisFrame = 1;
}

// The save block ------------------------------------------------------------------------------------

bool SaveStonesToSaveFileBin(CityStoneList* list, QE_FileIO* file)
{
    // No file, or a packaged one, counts as success with nothing written.
    if (!file || file->IsPackaged()) {
        return true;
    }
    const wChar tag[8] = { L'S', L't', L'o', L'n', L'e', 0, 0, 0 };
    const int32_t count = list->Stones ? (int32_t)list->Stones->ElementNum() : 0;
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32(count);
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneStone* s = (*list->Stones)[(uint32_t)i];
        // Pointers mean nothing in a later session, so ids are stored, with -1 for none. Stone 12
        // with worker 7 and nothing else gives 12, 7, -1, -1.
        const int32_t ids[4] = { s->ActorId, s->Worker ? s->Worker->ActorId : -1,
                                 s->Destination ? s->Destination->ActorId : -1,
                                 s->WaitingVillager ? s->WaitingVillager->ActorId : -1 };
        ok = file->WriteBytes(&s->Position, 12) && file->WriteBytes(&s->Rotation, 12) &&
             file->WriteInt32(s->StoneKind) && file->WriteInt32Array(s->ChunkIndex, 2) &&
             file->WriteBytes(&s->Run, (int)sizeof(s->Run)) && file->WriteInt32Array(ids, 4);
    }
    // Finished stones not yet delivered are saved by id, so that the first update after a load can
    // still deliver them.
    ok = ok && file->WriteInt32((int32_t)list->FinishedStones.ElementNum());
    for (uint32_t i = 0; ok && i < list->FinishedStones.ElementNum(); i++) {
        ok = file->WriteInt32(list->FinishedStones[i] ? list->FinishedStones[i]->ActorId : -1);
    }
    if (!ok) {
        LogMessage(L"Error! SaveStonesToSaveFileBin: a write failed");
    }
    return ok;
}

/*
================
LoadStonesFromSaveFileBin

A count of stones or finished ids beyond the bytes left is a damaged block: "Error!",
the stones this read made are taken out again (with their places in the finished
list), the load is refused.
================
*/
namespace {

bool ReadStoneBlock(CityStoneList* list, QE_FileIO* file, int32_t v);

} // namespace

bool LoadStonesFromSaveFileBin(CityStoneList* list, QE_FileIO* file, int32_t v)
{
    // These two sizes are the rollback marks: whatever lies beyond them after a failed read was
    // added by that read.
    const uint32_t first = list->Stones ? list->Stones->ElementNum() : 0;
    const uint32_t finished = list->FinishedStones.ElementNum();
    if (ReadStoneBlock(list, file, v)) {
        return true;
    }
    while (list->Stones && list->Stones->ElementNum() > first) {
        const uint32_t last = list->Stones->ElementNum() - 1;
        // Releasing comes first, as it takes the stone out of its chunk and the reference lists;
        // deleting it first would leave pointers to freed memory there.
        ReleaseCityStone(list, (*list->Stones)[last]);
        list->Stones->DeleteElementOrder(last);
    }
    // Catches entries that the releases above did not take out, such as an id that matched a stone
    // from before the load.
    while (list->FinishedStones.ElementNum() > finished) {
        list->FinishedStones.DeletePointerOrder(list->FinishedStones.ElementNum() - 1);
    }
    return false;
}

namespace {

bool ReadStoneBlock(CityStoneList* list, QE_FileIO* file, int32_t v)
{
    QE_ByteCursor cursor(file);
    // The tag fills 8 characters in 16 bytes; the ninth stays zero and ends the text for the log
    // line.
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadStonesFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadStonesFromSaveFileBin <%s>", tag);
    // Records before version 74 lack the waiting villager's id, so they are 4 bytes shorter: 76
    // instead of 80. The right size matters for the check of the count against the bytes left.
    const int64_t record = v >= 74 ? STONE_SAVE_RECORD : STONE_SAVE_RECORD - 4;
    int32_t count = 0;
    if (!cursor.Count(&count, record)) {
        LogMessage(L"Error! LoadStonesFromSaveFileBin: %d stones for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        qeFloat3 position, rotation;
        int32_t kind = 0, chunkIndex[2] = {};
        if (!cursor.Read(&position, 12) || !cursor.Read(&rotation, 12) || !cursor.Value(&kind) ||
            !cursor.Read(chunkIndex, 8)) {
            LogMessage(L"Error! LoadStonesFromSaveFileBin: stone %d is cut short", i);
            return false;
        }
        if (CMorvane_Terrain* terrain = GetTerrain()) {
            terrain->GetTerrainChunk({ chunkIndex[0], chunkIndex[1] }, 75);   // only its error lines matter
        }
        // The stone is placed by its position, which also gives its chunk; the chunk index from
        // the file is not used for that.
        CMVOrvaneStone* stone = CreateCityStone(list, kind, position, rotation);
        // The fields of a stone that could not be made go into a scratch stone, made only then.
        std::unique_ptr<CMVOrvaneStone> scratch(stone ? nullptr : new CMVOrvaneStone);
        // The remaining fields are read even when no stone was made, so that the cursor stays on
        // the record boundary for the next stone and the finished list.
        CMVOrvaneStone* into = stone ? stone : scratch.get();
        int32_t id = -1;
        // The saved run replaces the tile, amount and marks set at creation. The shared marked
        // count is not adjusted here.
        bool ok = cursor.Read(&into->Run, (int64_t)sizeof(into->Run)) && cursor.Value(&id) &&
                  cursor.Value(&into->WorkerId) && cursor.Value(&into->DestinationId);
        if (v >= 74) {
            ok = ok && cursor.Value(&into->WaitingVillagerId);
        }
        if (stone) {
            stone->ActorId = id;
        }
        // A partly read stone is already in the list at this point; returning false makes the
        // caller take it out with the others.
        if (!ok) {
            LogMessage(L"Error! LoadStonesFromSaveFileBin: stone %d is cut short", i);
            return false;
        }
    }
    int32_t finished = 0;
    if (!cursor.Count(&finished, 4)) {
        LogMessage(L"Error! LoadStonesFromSaveFileBin: %d finished stones for %d bytes left", finished,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < finished; i++) {
        int32_t id = -1;
        if (!cursor.Value(&id)) {
            LogMessage(L"Error! LoadStonesFromSaveFileBin: finished stone %d is cut short", i);
            return false;
        }
        // The stones have all been read by now, so ids can be resolved. An id without a stone is
        // passed over.
        if (CMVOrvaneStone* stone = FindStoneById(list, id)) {
            list->FinishedStones.Add(stone);
        }
    }
    return true;
}

} // namespace

// Call this once the villagers and buildings exist, because it looks up the ids that the load left
// in the stones.
void ResetStonePointersAfterLoad(CityStoneList* list, CContainer<CMVOrvaneHuman>* villagers,
                                 QEActor* (*findBuilding)(int32_t id))
{
    for (uint32_t i = 0; list->Stones && i < list->Stones->ElementNum(); i++) {
        CMVOrvaneStone* stone = (*list->Stones)[i];
        stone->Worker = FindLiveVillagerById(villagers, stone->WorkerId);
        stone->Destination = stone->DestinationId != -1 && findBuilding ? findBuilding(stone->DestinationId) : nullptr;
        stone->WaitingVillager = FindLiveVillagerById(villagers, stone->WaitingVillagerId);
    }
}

// Takes the first shown stone in creation order that the segment meets, not the nearest. With no
// hit the selection stays as it was.
void PickStoneUnderCursor(CityStoneList* list, const qeFloat3& rayStart, const qeFloat3& rayEnd)
{
    for (uint32_t i = 0; list->Stones && i < list->Stones->ElementNum(); i++) {
        CMVOrvaneStone* stone = (*list->Stones)[i];
        if (stone->Assembly && stone->Assembly->IsShown() &&
            SegmentPicksModel(stone->Assembly, stone->Position, rayStart, rayEnd)) {
            SetHoveredStone(list, stone);
            return;
        }
    }
}

void SetHoveredStone(CityStoneList* list, CMVOrvaneStone* stone)
{
    // The old selection is needed here to move the hover away from it, so SelectedStone is
    // overwritten afterwards.
    MoveNatureHover(list->SelectedStone, stone, STONE_HOVER_PANEL);
    list->SelectedStone = stone;
}
