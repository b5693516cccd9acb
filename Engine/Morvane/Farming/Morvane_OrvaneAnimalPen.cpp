/*
 * Runs animal pens from placement to removal. CreateAnimalPen builds ground and fence,
 * UpdateCityAnimalPen drives the pen each frame, and ReleaseCityAnimalPen gives back what it took.
 * A pen's Stage carries control: clear the site, order and await materials, wait for a chosen
 * kind, stock two animals, run, and on a change of kind sell the herd before stocking again. The
 * calendar's day, week and month flags trigger staffing, upkeep, products, births, slaughter and
 * pests. The rest of the game is reached through one shared service table, and LoadAnimalPenModels
 * must have run before a pen is created.
 */
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_FieldLinks.h"
#include "Morvane_FieldSiteClearing.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Shared by all pens. Hooks and lists here may be unset: the code tests them and then skips the
// step or uses a default, such as rand() for Random.
AnimalPenServices AnimalPenServicesTable;

namespace {

const int32_t RESOURCE_TABLE = 34;
// Marks a table row that has not been looked up yet.
const int32_t ROW_UNSET      = -2;
const int32_t FARM_MARKER    = 1000;           // the bonus recompute list's entry for the farm fields
const int32_t PILE_TAG       = 94;
const float   HALF_PI        = 1.5707964f;
const float   PI_F           = 3.1415927f;

AnimalPenServices& S() { return AnimalPenServicesTable; }

int32_t Rand() { return S().Random ? S().Random() : rand(); }

int32_t CoinRow()
{
    // The row is searched once and kept for the rest of the run, so the resource table must be
    // loaded before the first call.
    static int32_t row = ROW_UNSET;
    if (row == ROW_UNSET) {
        row = GetFieldId(RESOURCE_TABLE, L"Coin");
    }
    return row;
}
// Columns read through these two helpers: 2 is the adult age, 7 the animals per tile, 8 the value
// behind the pest cost, 10 the slaughter age, 11 the months between births and 12 the young per
// birth.
float KindFloat(int32_t sort, int32_t column) { return QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, sort, column); }
int32_t KindInt(int32_t sort, int32_t column) { return QueryFieldInt(DOMESTIC_ANIMAL_TABLE, sort, column); }

// Nulls the caller's pointer, so release code and the destructor can both call it on the same
// model.
void FreeModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

// Null tells the caller to leave the mesh alone: no model, an index past the end, a negative
// MeshId or an id that fails the check. The negative id must be caught before it is cast to
// unsigned.
MeshInstance* InstanceAt(QE_Assembly* model, uint32_t index, const char* function)
{
    if (!model || index >= model->Meshes.ElementNum() || model->Meshes[index]->MeshId < 0) {
        return nullptr;
    }
    const uint32_t id = (uint32_t)model->Meshes[index]->MeshId;
    if (!GetMeshChecked(id, __FILE__, __LINE__, function)) {
        return nullptr;
    }
    return GetMeshInstance(id);
}

const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

// Compares addresses only and never reads the object, so it can be asked about a tree or stone
// that may already be gone. A null list holds nothing.
template <typename T>
bool ListHolds(const CContainer<T>* list, const T* object)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if ((*list)[i] == object) {
            return true;
        }
    }
    return false;
}

void CreateGroundModel(CMVOrvaneAnimalPen* p)
{
    QE_Assembly* ground = new QE_Assembly;
    QE_Assembly::CopyAssembly(ground, S().BaseField);
    ground->SetPosition(p->Position);
    ground->SetRotationMatrix(Identity);
    ground->ShowAssembly(true, 2);
    if (MeshInstance* in = InstanceAt(ground, 0, "CMVOrvaneAnimalPen::CreateAnimalPen")) {
        // Scale grows by 0.05 per tile, so a side of 10 gives 0.5. The first two shader values
        // follow the size as well, at one unit per 6 tiles.
        in->State.Scale[0] = (float)p->SizeX * 0.05f;
        in->State.Scale[1] = 0.05f;
        in->State.Scale[2] = (float)p->SizeZ * 0.05f;
        in->State.ShaderVectors[0][0] = (float)p->SizeX / 6.0f;
        in->State.ShaderVectors[0][1] = (float)p->SizeZ / 6.0f;
        in->State.ShaderVectors[0][2] = -0.1f;
        in->State.ShaderVectors[0][3] = 0.0f;
    }
    QE_Assembly::UpdateAssembly(ground, 0.0f, true, nullptr);
    p->Assembly = ground;
}

// The fence: a copy of the arranged prototype without the pieces it left unused.
void CreateFence(CMVOrvaneAnimalPen* p, uint8_t fromSave)
{
    if (!S().FencePrototype) {
        return;
    }
    // The prototype is shared and holds whatever layout was arranged last. A loaded pen therefore
    // arranges it for its own size first, while a placed pen copies it as it stands.
    if (fromSave == 1) {
        // ArrangePenFence may shift the position it is given, so it gets a copy and the pen stays
        // where it is.
        qeFloat3 at = p->Position;
        ArrangePenFence(&at, p->SizeX, p->SizeZ, p->SizeX, p->SizeZ);
    }
    QE_Assembly* fence = new QE_Assembly;
    QE_Assembly::CopyAssembly(fence, S().FencePrototype);
    fence->SetPosition(p->Position);
    fence->SetRotationMatrix(Identity);
    // Runs from last to first, so that removing a piece does not move the ones still to be
    // checked. Visible is the mark that ArrangePenFence left on the prototype.
    for (int32_t i = (int32_t)fence->Meshes.ElementNum() - 1; i >= 0; i--) {
        MeshInstance* in = InstanceAt(fence, (uint32_t)i, "CMVOrvaneAnimalPen::CreateAnimalPen");
        if (!in || !in->State.Visible) {
            fence->RemoveMeshElement((uint16_t)i);
        }
    }
    fence->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(fence, 0.0f, true, nullptr);
    p->Fence = fence;
}

// Placement: trees and stones inside are ordered cleared, forest plants, spots, foliage and
// lairs go, and the non-coin per-tile costs become delivery records.
void PrepareSite(CMVOrvaneAnimalPen* p)
{
    // The footprint is marked with 1 here and with 0 on release.
    if (S().MarkFootprint) {
        S().MarkFootprint(p, 1);
    }
    const float x = p->Position.x, y = p->Position.y, z = p->Position.z;
    const float x0 = x - (float)p->SizeX / 2.0f, x1 = x + (float)p->SizeX / 2.0f;
    const float z0 = z - (float)p->SizeZ / 2.0f, z1 = z + (float)p->SizeZ / 2.0f;
    // The inner corners lie a little inside the fence: position 20 with a side of 10 spans 15 to
    // 25 and gives 16.5 and 23.5. SlaughterIntoPiles drops its piles at the minimum corner.
    p->InnerCornerMin = qeFloat3((float)(int32_t)x0 + 1.5f, y, (float)(int32_t)z0 + 1.5f);
    p->InnerCornerMax = qeFloat3((float)(int32_t)x1 - 1.5f, y, (float)(int32_t)z1 - 1.5f);
    OrderFieldSiteCleared(p, x0, z0, x1, z1);
    if (S().ClearNature) {
        S().ClearNature(p);
    }
    for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
        const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
        // Coins were already taken in CreateAnimalPen, so no carrier has to bring them.
        if (item->ResourceId == CoinRow()) {
            continue;
        }
        PenBuildCost* cost = p->BuildCosts.AddNew();
        cost->ResourceKind = item->ResourceId;
        // The fraction is cut off: 48 tiles at 0.26 come to 12.48, so 12 are needed.
        cost->Needed = (int32_t)((float)(p->SizeX * p->SizeZ) * item->Amount);
        cost->Delivered = 0;
    }
    // UpdateCityAnimalPenAILoop takes over from this stage.
    p->Stage = EAPSTG_ClearingSite;
    p->WantedWorkers = p->MaxWorkers;
}

// The research bonus of a farm field near the pen: only the first farm in range gives it.
void ApplyFarmBonus(CMVOrvaneAnimalPen* p)
{
    float radius = 0.0f, value = 0.0f;
    int32_t kind = 0;
    if (!S().ResearchBonus || !S().ResearchBonus(PEN_FARM_BONUS, &radius, &value, &kind)) {
        return;
    }
    // The loop condition ends the search once YieldBonus is non-zero, so a pen that already has a
    // bonus gains no second one.
    for (uint32_t i = 0; S().Farms && i < S().Farms->ElementNum() && p->YieldBonus == 0.0f; i++) {
        CMVOrvaneFarm* farm = (*S().Farms)[i];
        if (DistanceFloat3(farm->Position, p->Position) <= radius) {
            p->YieldBonus += value;
            p->YieldBonusSeen = 0;
            // The link remembers which farm gave the bonus and how much; it belongs to the pen and
            // is deleted when the pen is released.
            FieldEffectLink* link = p->FarmLinks.AddNew();
            link->Other = farm;
            link->OtherId = -1;
            link->EffectKind = kind;
            link->Value = value;
        }
    }
}

void NoteRecompute(int32_t type)
{
    // The list is used as a set: a type already noted is not added again.
    CContainer<int32_t>* list = S().BonusRecompute;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if (*(*list)[i] == type) {
            return;
        }
    }
    if (list) {
        list->AddValue(type);
    }
}


// The herd goes into piles by age: a share of the kill yield up to half at maturity.
void SlaughterIntoPiles(CMVOrvaneAnimalPen* p)
{
    const PenProductionLine* line = PenFirstLine(p);
    for (uint32_t i = 0; i < p->Animals.ElementNum(); i++) {
        CMVOrvaneDomesticAnimal* a = p->Animals[i];
        for (uint32_t k = 0; line && S().Stock && k < line->ProductionOnKill.ElementNum(); k++) {
            const FloatResourceAmount* item = line->ProductionOnKill[k];
            // An animal of age 1 with maturity 2 and a yield of 10 gives 0.5 * 10 * 0.5 = 2.5, cut
            // to 2; a grown one gives 5. A maturity age of 0 counts as grown and avoids the
            // division.
            const float grown = a->MaturityAge > 0.0f ? std::min(1.0f, a->Age / a->MaturityAge) : 1.0f;
            int32_t n = (int32_t)(grown * item->Amount * 0.5f);
            // At least 1, because a pile size of 0 would never lower n in the loop below.
            const int32_t pile = std::max(1, S().Stock->PileSize);
            int32_t made = 0;
            // Splits the yield by pile size: 25 with piles of 10 become 10, 10 and 5. The cap of
            // 1000 piles per product bounds the loop.
            do {
                CreateCityResourceInWorld(S().Stock, item->ResourceId, std::min(n, pile), p->InnerCornerMin,
                                          qeFloat3(0.0f, 0.0f, 0.0f), PILE_TAG);
                n -= pile;
                made++;
            } while (n > 0 && made < 1000);
        }
        // The back pointer is cleared first, so whatever RemoveObject runs finds no pen on the
        // animal while this loop still walks the herd list.
        a->Pen = nullptr;
        if (S().RemoveObject) {
            S().RemoveObject(a);
        }
    }
    p->Animals.ClearPointers();
}

} // namespace

// The pen ---------------------------------------------------------------------------------------

CMVOrvaneAnimalPen::CMVOrvaneAnimalPen()
{
    Kind = KIND_ANIMAL_PEN;
}

CMVOrvaneAnimalPen::~CMVOrvaneAnimalPen()
{
    // After ReleaseCityAnimalPen these pointers are already null and nothing is freed twice.
    FreeModel(Fence);
    FreeModel(PenModel);
    if (Assembly) {
        FreeModel(Assembly);
    }
    // The pen does not own its animals. They are only cut loose, and only if they still name this
    // pen, so that none keeps a pointer to a deleted one.
    for (uint32_t i = 0; i < Animals.ElementNum(); i++) {
        if (Animals[i]->Pen == this) {
            Animals[i]->Pen = nullptr;
        }
    }
    Animals.ClearPointers();
}

void LoadAnimalPenModels()
{
    // Frees an earlier pair first, so loading again does not leak the old prototypes.
    ReleaseAnimalPenModels();
    const wChar* paths[2] = { L"Data\\Models\\Farms\\Fields\\BaseField\\BaseField.asb",
                              L"Data\\Models\\Fence\\AnimalPenFence.asb" };
    QE_Assembly** slots[2] = { &S().BaseField, &S().FencePrototype };
    for (int i = 0; i < 2; i++) {
        QE_Assembly* model = new QE_Assembly;
        QE_Assembly::LoadModelEntity(model, paths[i], true, 0);
        model->SetPosition(qeFloat3(2000.0f, 0.0f, 2000.0f));
        model->ShowAssembly(true, 2);
        *slots[i] = model;
    }
}

void ReleaseAnimalPenModels()
{
    FreeModel(S().BaseField);
    FreeModel(S().FencePrototype);
}

CMVOrvaneAnimalPen* AddAnimalPen(CContainer<CMVOrvaneAnimalPen>* pens, const qeFloat3& position, int32_t sizeX,
                                 int32_t sizeZ, uint8_t fromSave)
{
    // The pen joins the list before it is built, so a count of that list inside CreateAnimalPen
    // includes it. It stays in the list even if creation returns early.
    CMVOrvaneAnimalPen* pen = pens->Add(new CMVOrvaneAnimalPen);
    CMVOrvaneAnimalPen::CreateAnimalPen(pen, position, sizeX, sizeZ, fromSave);
    return pen;
}

/*
================
CMVOrvaneAnimalPen::CreateAnimalPen

A placement by the player (fromSave 0: coins, site, achievement, bonus) or a pen read from
a save game (fromSave 1: models only; for saves before version 49 the navigation too).
================
*/
void CMVOrvaneAnimalPen::CreateAnimalPen(CMVOrvaneAnimalPen* p, const qeFloat3& position, int32_t sizeX, int32_t sizeZ,
                                         uint8_t fromSave)
{
    CoinRow();
    // Nothing has been set or paid at this point: without the ground prototype the pen keeps its
    // default size and place.
    if (!S().BaseField) {
        LogMessage(L"Error! CreateCityFarm BaseFarmFieldAssembly = NULL");
        return;
    }
    p->SizeX = sizeX;
    p->SizeZ = sizeZ;
    // Only a new placement pays. 48 tiles at 2 coins each take 96 from the stock; the other goods
    // are brought by carriers later.
    if (fromSave == 0 && S().Stock) {
        for (uint32_t i = 0; S().BuildCostPerTile && i < S().BuildCostPerTile->ElementNum(); i++) {
            const FloatResourceAmount* item = (*S().BuildCostPerTile)[i];
            if (item->ResourceId == CoinRow()) {
                S().Stock->DecResource(item->ResourceId, (float)(sizeX * sizeZ) * item->Amount);
            }
        }
    }
    // The position must be set before the models are made, because ground and fence copy it from
    // the pen.
    p->SetPosition(position);
    CreateGroundModel(p);
    CreateFence(p, fromSave);
    p->Fertility = 100.0f;
    if (fromSave == 0) {
        PrepareSite(p);
    }
    // The flag false enters the pen into navigation; ReleaseCityAnimalPen queues it with true to
    // take it out.
    if ((fromSave == 0 || S().SaveVersion < 49) && S().QueueNavigation) {
        S().QueueNavigation(p, false);
    }
    if (sizeX > 2 && sizeZ > 2 && S().PaintMinimap) {
        S().PaintMinimap(p);
    }
    // Relative to the pen's position, with half sizes: 8 by 6 tiles give 4 and 3. UpdateVisibility
    // tests this box against the frustum.
    p->Bounds = AABB(qeFloat3(0.0f, 0.7f, 0.0f), qeFloat3((float)sizeX / 2.0f, 0.7f, (float)sizeZ / 2.0f));
    // Half the diagonal: 8 by 6 tiles give sqrt(100) / 2 = 5.
    p->Radius = std::sqrt((float)(sizeX * sizeX + sizeZ * sizeZ)) / 2.0f;
    if (fromSave == 1) {
        return;
    }
    // Needs at least ten pens in the shared list. An unset AchievementUnlocked hook counts as not
    // yet unlocked, and game mode 2 never unlocks it.
    if (S().Pens && S().Pens->ElementNum() >= 10 && S().UnlockAchievement &&
        !(S().AchievementUnlocked && S().AchievementUnlocked(PEN_ACHIEVEMENT)) && !(S().GameMode && S().GameMode() == 2)) {
        S().UnlockAchievement(PEN_ACHIEVEMENT);
    }
    ApplyFarmBonus(p);
}

/*
================
ArrangePenFence

Lays the prototype's pieces in pairs along the footprint's sides: x sides first, then z.
A side longer than 20 tiles is cut to 20 at the end where the drag began; pieces left
over are marked unused (not visible) up to the 400th.
================
*/
void ArrangePenFence(qeFloat3* position, int32_t sizeX, int32_t sizeZ, int32_t signX, int32_t signZ)
{
    QE_Assembly* fence = S().FencePrototype;
    if (sizeX > PEN_FENCE_MAX_SIDE) {
        // The position is the centre, so cutting a side means shifting it by half the excess. A
        // side of 26 moves x by -3; with a negative sign 6 are added back, which makes it +3. The
        // caller sees the shift through the pointer.
        position->x -= (float)(sizeX - PEN_FENCE_MAX_SIDE) * 0.5f;
        if (signX < 0) {
            position->x += (float)(sizeX - PEN_FENCE_MAX_SIDE);
        }
        sizeX = PEN_FENCE_MAX_SIDE;
    }
    if (sizeZ > PEN_FENCE_MAX_SIDE) {
        position->z -= (float)(sizeZ - PEN_FENCE_MAX_SIDE) * 0.5f;
        if (signZ < 0) {
            position->z += (float)(sizeZ - PEN_FENCE_MAX_SIDE);
        }
        sizeZ = PEN_FENCE_MAX_SIDE;
    }
    // Tested after the cut, so the caller's position is corrected even when no fence model is
    // loaded.
    if (!fence) {
        return;
    }
    const uint32_t pieces = fence->Meshes.ElementNum();
    uint32_t next = 0;
    // Offsets are relative to the fence's own position. A piece is used up even if it has no
    // instance, so the numbering stays in step with the pairs.
    const auto place = [&](const qeFloat3& at, float yaw) {
        if (MeshInstance* in = InstanceAt(fence, next, "ArrangePenFence")) {
            in->State.PositionOffset[0] = at.x;
            in->State.PositionOffset[1] = at.y;
            in->State.PositionOffset[2] = at.z;
            in->State.Rotation[0] = 0.0f;
            in->State.Rotation[1] = yaw;
            in->State.Rotation[2] = 0.0f;
            // Must be set again each time, since an earlier, smaller layout may have switched this
            // piece off.
            in->State.Visible = 1;
        }
        next++;
    };
    const float hx = (float)sizeX / 2.0f, hz = (float)sizeZ / 2.0f;
    // Two pieces must be left for a pair, so no side gets a piece without its opposite. A fence of
    // 8 by 6 tiles uses 16 + 12 = 28 pieces.
    for (int32_t k = 0; k < sizeX && next + 1 < pieces; k++) {
        place(qeFloat3((float)k - hx, 0.0f, -hz), HALF_PI);
        // The opposite side is turned the other way and therefore starts one tile further on: with
        // a side of 8, k = 0 places pieces at -4 and -3, and k = 7 at 3 and 4.
        place(qeFloat3((float)(k + 1) - hx, 0.0f, hz), -HALF_PI);
    }
    for (int32_t l = 0; l < sizeZ && next + 1 < pieces; l++) {
        place(qeFloat3(-hx, 0.0f, (float)(l + 1) - hz), PI_F);
        place(qeFloat3(hx, 0.0f, (float)l - hz), 0.0f);
    }
    // CreateFence reads this mark and removes the unused pieces from its copy.
    for (uint32_t i = next; i < pieces && i < (uint32_t)PEN_FENCE_PIECES; i++) {
        if (MeshInstance* in = InstanceAt(fence, i, "ArrangePenFence")) {
            in->State.Visible = 0;
        }
    }
    fence->SetPosition(*position);
    QE_Assembly::UpdateAssembly(fence, 0.0f, true, nullptr);
}

void BuildPenModel(CMVOrvaneAnimalPen* p)
{
    if (p->PenModel) {
        return;                                // the shed of a loaded pen is built once
    }
    QE_Assembly* shed = nullptr;
    // The hook replaces the standard model completely; if it returns null the pen simply has no
    // shed.
    if (S().LoadShedModel) {
        shed = S().LoadShedModel();
    } else {
        shed = new QE_Assembly;
        QE_Assembly::LoadModelEntity(shed, L"Data\\Models\\Farms\\Pens\\PenSmall\\PenSmall_Final.asb", true, 0);
    }
    if (!shed) {
        return;
    }
    // Puts the shed toward the +x, -z corner, with its origin 2 tiles from the x side and 2.5 from
    // the z side. A pen of 10 by 9 gives offsets of 3 and -2.
    shed->SetPosition(p->Position + qeFloat3((float)(p->SizeX - 4) * 0.5f, 0.0f, -(float)(p->SizeZ - 5) * 0.5f));
    shed->SetRotationMatrix(Identity);
    shed->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(shed, 0.0f, true, nullptr);
    p->PenModel = shed;
}

void RegisterPenCutscene(CMVOrvaneAnimalPen* p)
{
    const wChar* name = QueryFieldString(DOMESTIC_ANIMAL_TABLE, p->AnimalSort, 14);
    p->Cutscene = S().FindAnimalCutscene ? S().FindAnimalCutscene(name) : nullptr;
    if (!p->Cutscene || !S().AddCutscenePlace) {
        return;
    }
    // The entry is kept because ReleaseCityAnimalPen needs it together with the cutscene to remove
    // the place.
    p->CutsceneEntry = S().AddCutscenePlace(p->Cutscene, p->Position);
}

/*
================
ReleaseCityAnimalPen

Gives back what the pen took: navigation, its cutscene place, the panel's selection, its
carriers and workers, the trees and stones it ordered, its tile flags and its neighbours'
bonus links; its herd is slaughtered into piles and leaves the world.
================
*/
void ReleaseCityAnimalPen(CMVOrvaneAnimalPen* p)
{
    // When the whole world is going, the pen only drops its pointers and frees its own models,
    // cost records and links. No piles are made, nobody is sent idle and no neighbour is updated.
    if (S().WorldReleased && S().WorldReleased()) {
        for (uint32_t i = 0; i < p->Animals.ElementNum(); i++) {
            p->Animals[i]->Pen = nullptr;
        }
        p->Animals.ClearPointers();
        p->SitePiles.ClearPointers();
        p->Trees.ClearPointers();
        p->Stones.ClearPointers();
        p->Carriers.ClearPointers();
        p->Workers.ClearPointers();
        p->BuildCosts.DeleteAllPointers();
        FreeModel(p->Assembly);
        FreeModel(p->Fence);
        FreeModel(p->PenModel);
        p->BuildingLinks.DeleteAllPointers();
        p->FarmLinks.DeleteAllPointers();
        p->CutsceneEntry = nullptr;
        return;
    }
    if (S().QueueNavigation) {
        S().QueueNavigation(p, true);
    }
    if (p->Cutscene && p->CutsceneEntry && S().RemoveCutscenePlace) {
        S().RemoveCutscenePlace(p->Cutscene, p->CutsceneEntry);
    }
    p->CutsceneEntry = nullptr;
    // The panel is closed before the models and lists it may show are taken apart.
    if (S().IsSelected && S().IsSelected(p) && S().ClosePenPanel) {
        S().ClosePenPanel(p);
    }
    FreeModel(p->Assembly);
    p->BuildCosts.DeleteAllPointers();
    ReleaseFieldSiteNature(p);
    p->SitePiles.ClearPointers();
    // Runs from last to first, because RemovePenCarrier can shorten the list being walked.
    for (int32_t i = (int32_t)p->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = p->Carriers[(uint32_t)i];
        RemovePenCarrier(p, v);
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(1);
        // A pile still in the carrier's hands would have no destination any more, so it is
        // released through the stock.
        if (v->AIAttachedObject && v->AIAttachedObject->Kind == KIND_RESOURCE_IN_WORLD && S().Stock) {
            ReleaseCityResourceInWorld(S().Stock, v->AIAttachedObject);
        }
    }
    while (p->Workers.ElementNum() > 0) {
        if (S().ProfessionLeft) {
            S().ProfessionLeft(FarmerProfessionRow());
        }
        p->WantedWorkers--;
        // RemoveWorker returns without a change when it finds nobody to remove. Comparing the
        // counts keeps this loop from running forever.
        const uint32_t before = p->Workers.ElementNum();
        CMVOrvaneAnimalPen::RemoveWorker(p, nullptr);
        if (p->Workers.ElementNum() == before) {
            break;                             // no worker matched the removal rules
        }
    }
    p->Carriers.ClearPointers();
    p->Workers.ClearPointers();
    FreeModel(p->Fence);
    FreeModel(p->PenModel);
    if (S().MarkFootprint) {
        S().MarkFootprint(p, 0);
    }
    // Catches villagers who are in neither list but still have the pen as their action object;
    // after its deletion that pointer would dangle.
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (v->AIActionObject == p) {
            SetAIActionObject(v, nullptr, 0);
            v->SetIdle(2);
        }
    }
    SlaughterIntoPiles(p);
    // Buildings and farms hold links to this pen, which must go before it is deleted. The callback
    // notes what needs its bonus computed anew: a building by its type, farms under the one shared
    // marker.
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        TakeBackLinksTo(b->PenLinks, p, &b->EffectBonus, [&] { NoteRecompute(b->BuildingType); });
    }
    for (uint32_t i = 0; S().Farms && i < S().Farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*S().Farms)[i];
        TakeBackLinksTo(f->PenLinks, p, &f->EffectBonus, [] { NoteRecompute(FARM_MARKER); });
    }
    p->BuildingLinks.DeleteAllPointers();
    p->FarmLinks.DeleteAllPointers();
}

void ReleaseAllCityAnimalPens(CContainer<CMVOrvaneAnimalPen>* pens)
{
    // All pens are released before the first is deleted, so a release can still look at the other
    // pens.
    for (uint32_t i = 0; i < pens->ElementNum(); i++) {
        ReleaseCityAnimalPen((*pens)[i]);
    }
    pens->DeleteAllPointers();
}

// Workers and carriers --------------------------------------------------------------------------

void SendHumanToAnimalPenWork(CMVOrvaneAnimalPen* p, CMVOrvaneHuman* v)
{
    // AssignedWorkers is not raised here: AssignAnimalPenWorkers calls this to fill the list up to
    // that number.
    v->WorkBuilding = p;
    p->Workers.Add(v);
    SetAIState(v, EHMN_AIS_GoToWork, 2, false);
    SetAIActionObject(v, p, 5);
    v->SetAINextState(EHMN_AIS_Wait);
    v->PathTarget = qeFloat3(0.0f, -1000.0f, 0.0f);   // no wait point: no path target
    v->AIDestination = p->Position;
    v->InsideBuilding = 0;
    PlayHumanClip(v, L"Walk1");
    // A pen's worker works bare-handed; a tool model without its id is a broken record.
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->RemoveWorkerTool();
    // The old path may lead elsewhere; dropping it makes the villager head for the new
    // destination.
    v->ClearPath();
}


void CMVOrvaneAnimalPen::RemoveWorker(CMVOrvaneAnimalPen* p, CMVOrvaneHuman* v)
{
    FarmerProfessionRow();
    if (p->Workers.ElementNum() == 0) {
        return;
    }
    // A null villager leaves the choice to ChooseFieldWorkerToRemove. If it finds no one, the pen
    // stays unchanged.
    if (!v) {
        v = ChooseFieldWorkerToRemove(p, FarmerProfessionRow());
        if (!v) {
            return;
        }
    }
    // Lowered together with the list, so that AssignAnimalPenWorkers does not see a gap and send a
    // replacement at once.
    p->AssignedWorkers--;
    p->Workers.FindAndDeleteElement(v);
    SetAIActionObject(v, nullptr, 0);
    v->SetIdle(3);
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->WorkerToolId = -1;
    if (v->WorkerTool) {
        // The highlight is switched off while the tool still exists; afterwards there is no model
        // left to reach.
        if (S().IsSelectedVillager && S().IsSelectedVillager(v)) {
            SetAssemblyHighlight(v->WorkerTool, 0);
        }
        v->RemoveWorkerTool();
    }
    if (S().WorkerLeftField) {
        S().WorkerLeftField(v);
    }
}

void AssignAnimalPenWorkers(CMVOrvaneAnimalPen* p, CContainer<CMVOrvaneHuman>* villagers)
{
    // No farmers come before the materials are delivered and the site piles are cleared.
    if (p->Stage < EAPSTG_WaitForAnimalSortChoose || p->RemovalFlag) {
        return;
    }
    // Each call removes or sends one worker at most, and removal comes first. With one assigned
    // and one wanted, an empty list sends a farmer; with none wanted, nobody is sent.
    const int32_t count = (int32_t)p->Workers.ElementNum();
    if (count > p->AssignedWorkers || count > p->WantedWorkers) {
        CMVOrvaneAnimalPen::RemoveWorker(p, nullptr);
        return;
    }
    if (count < p->AssignedWorkers && p->AssignedWorkers <= p->WantedWorkers && villagers) {
        if (CMVOrvaneHuman* v = GetNearFreeProfessionHuman(villagers, p->Position, FarmerProfessionRow())) {
            SendHumanToAnimalPenWork(p, v);
        }
    }
}

void RemovePenCarrier(CMVOrvaneAnimalPen* p, CMVOrvaneHuman* v)
{
    RemoveFieldCarrier(p, v, CoinRow(), EAPSTG_OrderingMaterials);
}

void CMVOrvaneAnimalPen::AddDeliveredAmount(CMVOrvaneAnimalPen* p, int32_t kind, int32_t amount)
{
    AddFieldDeliveredAmount(p, kind, amount);
}

int32_t CMVOrvaneAnimalPen::GetDeliveredAmount(const CMVOrvaneAnimalPen* p, int32_t kind)
{
    return FieldDeliveredAmount(p, kind);
}

int32_t CMVOrvaneAnimalPen::GetNeededAmount(const CMVOrvaneAnimalPen* p, int32_t kind)
{
    return FieldNeededAmount(p, kind);
}

// Queries ---------------------------------------------------------------------------------------

CMVOrvaneAnimalPen* FindNearestFreeAnimalPen(CContainer<CMVOrvaneAnimalPen>* pens, const qeFloat3& position)
{
    CMVOrvaneAnimalPen* best = nullptr;
    float bestDistance = 100000.0f;
    for (uint32_t i = 0; pens && i < pens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* p = (*pens)[i];
        const float d = DistanceFloat3(p->Position, position);
        // The lower limit of 1 keeps a pen from finding itself at distance 0. Free here means
        // without a pest; null comes back when no such pen is nearer than 100000.
        if (!p->PestAttack && d >= 1.0f && d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// Pens do not wear out their soil; the pen is ignored and the value matches the one set at
// creation.
float GetAnimalPenFertility(const CMVOrvaneAnimalPen*) { return 100.0f; }

int32_t GetPenPestControlCost(const CMVOrvaneAnimalPen* p)
{
    if (p->AnimalSort == -1) {
        return 100;
    }
    // The value is cut to a whole number first. A value of 51 with 5 animals gives 255 * 0.7 =
    // 178.5, so 178; small herds pay the minimum of 100.
    const int32_t v = (int32_t)KindFloat(p->AnimalSort, 8);
    return std::max(100, (int32_t)((float)(v * (int32_t)p->Animals.ElementNum()) * 0.7f));
}

// Null when the pen has no template yet or the template has no line, so callers test it before
// reading amounts. Only the first line is used here.
const PenProductionLine* PenFirstLine(const CMVOrvaneAnimalPen* p)
{
    if (!p->AnimalTemplate || p->AnimalTemplate->PenProductionLines.ElementNum() == 0) {
        return nullptr;
    }
    return p->AnimalTemplate->PenProductionLines[0];
}

qeFloat3 RandomPointInPen(const CMVOrvaneAnimalPen* p)
{
    // Keeps half a tile away from the fence: a side of 11 gives -5 to just under 5, and a roll of
    // 500 lands on 0.
    const auto offset = [](int32_t side) {
        const float lo = (float)(1 - side) * 0.5f, hi = (float)(side - 1) * 0.5f;
        return lo + (float)(Rand() % 1000) * 0.001f * (hi - lo);
    };
    // Draws z before x. Swapping the two would change the points that a given random sequence
    // produces.
    const float z = offset(p->SizeZ);
    const float x = offset(p->SizeX);
    return qeFloat3(p->Position.x + x, p->Position.y, p->Position.z + z);
}

// The factor a pest puts on the pen's products; the pen's tooltips ask for it.
float PenPestYieldFactor(const CMVOrvaneAnimalPen* p)
{
    // Halves the weekly products of the living animals; upkeep stays at its full amount.
    return p->PestAttack ? 0.5f : 1.0f;
}

int32_t PenAdultAnimals(const CMVOrvaneAnimalPen* p)
{
    if (p->AnimalSort < 0) {
        return 0;
    }
    const float adultAge = KindFloat(p->AnimalSort, 2);
    int32_t adults = 0;
    for (uint32_t i = 0; i < p->Animals.ElementNum(); i++) {
        adults += p->Animals[i] && p->Animals[i]->Age >= adultAge ? 1 : 0;
    }
    return adults;
}

// The husbandry cycle ---------------------------------------------------------------------------

namespace {

bool IsAdult(const CMVOrvaneDomesticAnimal* a, float age) { return a->Age >= age; }

bool Fits(int32_t kind, float amount)
{
    // The stock must not be null. The amount has to fit as a whole: with a limit of 100 and 95 in
    // store, 6 is refused.
    return (float)S().Stock->GetResourceLimit(kind) >= S().Stock->GetResourceQuantity(kind) + amount;
}

float CentreFactor(const CMVOrvaneAnimalPen* p)
{
    // Applies to weekly products and monthly slaughter; the sell-off does not use it.
    return S().FarmCentreReaches && S().FarmCentreReaches(p) ? 1.15f : 1.0f;
}

void RemoveFromWorld(QEActor* object)
{
    if (S().RemoveObject) {
        S().RemoveObject(object);
    }
}

void NewDay(CMVOrvaneAnimalPen* p)
{
    // Counts days in a row on which a worker was wanted but none was there; any other day sets it
    // back to 0.
    p->IdleDays = (p->Workers.ElementNum() == 0 && p->WantedWorkers >= 1) ? p->IdleDays + 1 : 0;
    p->WorkerDays += (int32_t)p->Workers.ElementNum();
    bool changed = false;
    for (int32_t i = (int32_t)p->Workers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = p->Workers[(uint32_t)i];
        // Drops workers who are no longer farmers. AssignedWorkers stays as it is, so
        // AssignAnimalPenWorkers can send a farmer for the place.
        if (v->Profession == FarmerProfessionRow()) {
            continue;
        }
        p->Workers.DeleteElement(i);
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(423);
        v->InsideBuilding = 0;
        v->ChooseIdleActivity();
        if (v->WorkerToolId == -1 && v->WorkerTool) {
            LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
        }
        v->WorkerToolId = -1;
        if (v->WorkerTool) {
            if (S().IsSelectedVillager && S().IsSelectedVillager(v)) {
                SetAssemblyHighlight(v->WorkerTool, 0);
            }
            v->RemoveWorkerTool();
        }
        changed = true;
    }
    // Told once for the day, however many workers left.
    if (changed && S().WorkersChanged) {
        S().WorkersChanged();
    }
}

// Weekly: a week's share of the yearly upkeep and products (amount x 7 / 360).
void NewWeek(CMVOrvaneAnimalPen* p)
{
    const PenProductionLine* line = PenFirstLine(p);
    if (p->Stage >= EAPSTG_Running && p->AnimalSort >= 0 && line && S().Stock) {
        CMVOrvaneResources* stock = S().Stock;
        const float h = CentreFactor(p);
        for (uint32_t i = 0; i < line->UpkeepPerTile.ElementNum(); i++) {
            const FloatResourceAmount* item = line->UpkeepPerTile[i];
            // For 48 tiles and a yearly amount of 3 this is 48 * 3 * 7 / 360 = 2.8.
            const float need = (float)(p->SizeZ * p->SizeX) * item->Amount * 7.0f / 360.0f;
            // Takes what is there when the stock is short; missing upkeep per tile does not make
            // the animals hungry.
            stock->DecResource(item->ResourceId, std::min(need, stock->GetResourceQuantity(item->ResourceId)));
        }
        const float animals = (float)p->Animals.ElementNum();
        for (uint32_t i = 0; i < line->UpkeepPerAnimal.ElementNum(); i++) {
            const FloatResourceAmount* item = line->UpkeepPerAnimal[i];
            const float need = animals * item->Amount * 7.0f / 360.0f;
            const float have = stock->GetResourceQuantity(item->ResourceId);
            // On a shortage the rest of the stock is used up and the hunger count of the whole
            // herd rises by one for this item, so two missing kinds of feed add two in the same
            // week.
            if (need > have) {
                stock->DecResource(item->ResourceId, have);
                for (uint32_t a = 0; a < p->Animals.ElementNum(); a++) {
                    p->Animals[a]->HungerCount++;
                }
            } else {
                stock->DecResource(item->ResourceId, need);
            }
        }
        const float maturity = KindFloat(p->AnimalSort, 2);
        const float pest = PenPestYieldFactor(p);
        for (uint32_t i = 0; i < line->ProductionPerAnimal.ElementNum(); i++) {
            const FloatResourceAmount* item = line->ProductionPerAnimal[i];
            float sum = 0.0f;
            for (uint32_t a = 0; a < p->Animals.ElementNum(); a++) {
                if (IsAdult(p->Animals[a], maturity)) {
                    // Ten adults at a yearly amount of 36 give 10 * 36 * 7 / 360 = 7 a week, 8.05
                    // with the farm centre and half of that under a pest. Young animals give
                    // nothing.
                    sum += pest * h * (1.0f + p->YieldBonus) * item->Amount * 7.0f / 360.0f;
                }
            }
            // The week's sum goes into the stock whole or not at all.
            if (Fits(item->ResourceId, sum)) {
                stock->AddResource(item->ResourceId, sum, 2);
            }
        }
    }
    // Reset each week whatever the stage, after NewDay has added today's workers.
    p->WorkerDays = 0;
}

void BearYoung(CMVOrvaneAnimalPen* p, CMVOrvaneDomesticAnimal* mother, float maturity)
{
    // Only grown animals of model variant 0 bear. While the pen is full or the animal too young,
    // its countdown stands still.
    if ((int32_t)p->Animals.ElementNum() >= p->Capacity || mother->ModelVariant != 0 || !IsAdult(mother, maturity)) {
        return;
    }
    mother->BirthCountdown -= 1;
    if (mother->BirthCountdown > 0) {
        return;
    }
    const int32_t young = KindInt(p->AnimalSort, 12);
    // Capacity is tested again for each newborn, so a litter of 2 with one free place yields one.
    for (int32_t y = 0; y < young && (int32_t)p->Animals.ElementNum() < p->Capacity && S().Animals; y++) {
        const float rx = (float)(Rand() % 1000) / 1000.0f;
        const float rz = (float)(Rand() % 1000) / 1000.0f;
        // The same half-tile margin as in RandomPointInPen: a side of 11 gives -5 to just under 5.
        const float x = (float)(1 - p->SizeX) / 2.0f + rx * (float)(p->SizeX - 1);
        const float z = (float)(1 - p->SizeZ) / 2.0f + rz * (float)(p->SizeZ - 1);
        AddDomesticAnimal(S().Animals, p->AnimalSort, p->Position + qeFloat3(x, 0.0f, z), qeFloat3(0.0f, 0.0f, 0.0f),
                          0.0f, 0, p);
    }
    // The next wait starts even if the full pen cut the litter short.
    mother->BirthCountdown = KindInt(p->AnimalSort, 11);
}

// Slaughter into the stock when at least one kill product fits; the animal leaves the world.
bool Slaughter(CMVOrvaneAnimalPen* p, CMVOrvaneDomesticAnimal* a, float factor)
{
    const PenProductionLine* line = PenFirstLine(p);
    if (!line || !S().Stock) {
        return false;
    }
    // The first pass only asks whether some product fits, so that a refusal leaves stock and
    // animal untouched. The second pass then adds the products that fit.
    bool any = false;
    for (uint32_t k = 0; k < line->ProductionOnKill.ElementNum(); k++) {
        const FloatResourceAmount* item = line->ProductionOnKill[k];
        any = any || Fits(item->ResourceId, factor * item->Amount);
    }
    if (!any) {
        return false;
    }
    for (uint32_t k = 0; k < line->ProductionOnKill.ElementNum(); k++) {
        const FloatResourceAmount* item = line->ProductionOnKill[k];
        if (Fits(item->ResourceId, factor * item->Amount)) {
            S().Stock->AddResource(item->ResourceId, factor * item->Amount, 7);
        }
    }
    RemoveFromWorld(a);
    return true;
}

void Pest(CMVOrvaneAnimalPen* p)
{
    if (!p->PestAttack) {
        return;
    }
    // Counts down once a month; when it reaches 0 the pest ends and does not spread in that month.
    p->PestMonths -= 1.0f;
    if (p->PestMonths <= 0.0f) {
        p->PestAttack = 0;
        return;
    }
    if (p->Stage != EAPSTG_Running) {
        return;
    }
    const int32_t roll = std::max(0, Rand() % 101);
    const int32_t years = S().YearsElapsed ? S().YearsElapsed() : 0;
    const int32_t bonus = years > 50 ? 20 : years > 40 ? 15 : years > 30 ? 10 : years > 20 ? 6 : 0;
    // The roll runs from 0 to 100. After 25 years and with no built-up chance the limit is 0 + 10
    // + 6 = 16, so 17 or more means no spread and adds 10 for the next month.
    if (roll > p->PestSpreadChance + 10 + bonus) {
        p->PestSpreadChance += 10;
        return;
    }
    CMVOrvaneAnimalPen* other = FindNearestFreeAnimalPen(S().Pens, p->Position);
    if (other && DistanceFloat3(other->Position, p->Position) < 24.0f) {
        other->PestAttack = 1;
        // The neighbour takes over only the months left here, so a pest dies out along its chain
        // instead of starting afresh.
        other->PestMonths = p->PestMonths;
    }
    // The built-up chance is spent even when no pen stood within range.
    p->PestSpreadChance = 0;
}

void NewMonth(CMVOrvaneAnimalPen* p)
{
    // While the herd is sold off, births and monthly slaughter stop, but the pest below still
    // runs.
    if (p->Stage != EAPSTG_SellingOff && p->AnimalSort >= 0) {
        const float factor = CentreFactor(p) * (1.0f + p->YieldBonus);
        const float maturity = KindFloat(p->AnimalSort, 2);
        const float slaughterAge = KindFloat(p->AnimalSort, 10);
        // Adult here means old enough for slaughter, which is a different age from the one
        // BearYoung uses.
        int32_t adults = 0;
        for (uint32_t i = 0; i < p->Animals.ElementNum(); i++) {
            adults += IsAdult(p->Animals[i], slaughterAge) ? 1 : 0;
        }
        // Last to first; the young born in this pass are appended behind and not visited.
        for (int32_t i = (int32_t)p->Animals.ElementNum() - 1; i >= 0; i--) {
            CMVOrvaneDomesticAnimal* a = p->Animals[(uint32_t)i];
            if (a->RemovalFlag) {
                continue;                      // already on its way out of the world
            }
            BearYoung(p, a, maturity);
            // Slaughter goes on only while half the capacity is of slaughter age. With a capacity
            // of 12 and 8 such animals, 3 are taken and 5 remain. BearYoung ran first, so an
            // animal can still bear in the month it is killed.
            if (adults >= p->Capacity / 2 && IsAdult(a, slaughterAge) && Slaughter(p, a, factor)) {
                adults--;
            }
        }
    }
    Pest(p);
}

// Stage 9: one animal a day, last first, sold at 0.7 of its kill yield.
void SellOne(CMVOrvaneAnimalPen* p)
{
    const DayCycle* calendar = S().Calendar;
    // Stage updates run every frame; this test limits the sale to one animal a day.
    if (!calendar || !calendar->NewDay) {
        return;
    }
    if (p->Animals.ElementNum() > 0) {
        CMVOrvaneDomesticAnimal* a = p->Animals[p->Animals.ElementNum() - 1];
        const PenProductionLine* line = PenFirstLine(p);
        for (uint32_t k = 0; line && S().Stock && k < line->ProductionOnKill.ElementNum(); k++) {
            const FloatResourceAmount* item = line->ProductionOnKill[k];
            const float v = (1.0f + p->YieldBonus) * item->Amount * 0.7f;
            // A product that does not fit is skipped, but unlike in Slaughter the animal leaves
            // anyway, so a full stock cannot hold up the change of kind.
            if (Fits(item->ResourceId, v)) {
                S().Stock->AddResource(item->ResourceId, v, 7);
            }
        }
        if (!a->RemovalFlag) {
            RemoveFromWorld(a);
        }
    }
    // The next kind is taken only once the herd list is empty.
    if (p->Animals.ElementNum() == 0) {
        p->Stage = EAPSTG_ChangeAnimalSort;
    }
}

void TakeKind(CMVOrvaneAnimalPen* p)
{
    p->AnimalSort = p->WantedAnimalSort;
    // The template is found by the name in column 1. If it is null, PenFirstLine is null too and
    // the pen has no upkeep or products.
    p->AnimalTemplate = S().PenAnimals ? GetPenAnimalTemplate(S().PenAnimals, QueryFieldString(DOMESTIC_ANIMAL_TABLE,
                                                                                                   p->AnimalSort, 1))
                                       : nullptr;
    p->Stage = EAPSTG_StockAnimals;
}

void StockAnimals(CMVOrvaneAnimalPen* p)
{
    // Leaving the stage first means the pair is stocked only once.
    p->Stage = EAPSTG_Running;
    const float maturity = KindFloat(p->AnimalSort, 2);
    if (S().Animals) {
        // Both founders start at the adult age, so the herd can bear young without growing up
        // first. They stand 2 tiles to either side of the centre.
        AddDomesticAnimal(S().Animals, p->AnimalSort, p->Position + qeFloat3(-2.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f),
                          maturity, 0, p);
        AddDomesticAnimal(S().Animals, p->AnimalSort, p->Position + qeFloat3(2.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f),
                          maturity, 1, p);
    }
    // Rounded up, plus 2: 0.1 per tile on 48 tiles gives 4.8, then 5, then 7. Even a rate of 0
    // leaves room for the founding pair.
    p->Capacity = (int32_t)std::ceil(KindFloat(p->AnimalSort, 7) * (float)p->SizeZ * (float)p->SizeX) + 2;
    RegisterPenCutscene(p);
}

bool AllDelivered(const CMVOrvaneAnimalPen* p, bool needCarrierToo)
{
    return AllFieldCostsDelivered(p, CoinRow(), needCarrierToo);
}

void OrderMaterials(CMVOrvaneAnimalPen* p)
{
    for (uint32_t i = 0; i < p->BuildCosts.ElementNum(); i++) {
        PenBuildCost* cost = p->BuildCosts[i];
        if (cost->ResourceKind == CoinRow()) {
            continue;
        }
        // A record whose carrier is still at work for this pen is in hand. If the carrier has been
        // removed or has turned to something else, the record is given to a new one.
        if (cost->Carrier && !cost->Carrier->RemovalFlag && cost->Carrier->AIActionObject == p) {
            continue;
        }
        if (cost->Delivered >= cost->Needed) {
            continue;
        }
        const int32_t missing = cost->Needed - cost->Delivered;
        // The whole missing amount must be in stock: with 20 missing and 15.9 in store the record
        // waits for a later update.
        if (!S().Stock || (int32_t)S().Stock->GetResourceQuantity(cost->ResourceKind) < missing) {
            continue;
        }
        CMVOrvaneProductionBuilding* source = GetNearestStockBuilding(S().Buildings, p->Position);
        int32_t code = 1, reason = 0;
        // Without a stock building the first building of type 5 to 9 serves as the source, and the
        // carrier gets other action and reason codes.
        if (!source) {
            for (uint32_t b = 0; S().Buildings && b < S().Buildings->ElementNum(); b++) {
                CMVOrvaneProductionBuilding* building = (*S().Buildings)[b];
                if (building && building->BuildingType >= 5 && building->BuildingType <= 9) {
                    source = building;
                    break;
                }
            }
            code = 2;
            reason = 1;
        }
        // The search starts at the source and not at the pen, because the carrier has to go there
        // first.
        CMVOrvaneHuman* v = source ? GetNearFreeProfessionOrWorkerHuman(S().Villagers, source->Position, 1) : nullptr;
        if (!v) {
            continue;                          // the record waits
        }
        SetAIState(v, EHMN_AIS_GoToWork, reason, false);
        SetAIActionObject(v, p, code);
        v->SetAINextState(EHMN_AIS_TakeResourceFromStock);
        v->AIDestination = source->Position;
        v->TargetBuilding = source;
        PlayHumanClip(v, L"Walk1");
        v->CarrySort = cost->ResourceKind;
        v->CarryQuantity = missing;
        p->Carriers.Add(v);
        // The carrier is noted in the pen's list for release and in the cost record, so that the
        // next pass does not order the same goods twice.
        cost->Carrier = v;
        v->ClearPath();
    }
    // If something is still open, the stage stays and the next update tries the remaining records
    // again.
    p->Stage = AllDelivered(p, true) ? EAPSTG_WaitingMaterials : EAPSTG_OrderingMaterials;
}

void WaitMaterials(CMVOrvaneAnimalPen* p)
{
    for (int32_t i = (int32_t)p->Carriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = p->Carriers[(uint32_t)i];
        // A carrier who has turned to another task will not deliver here, so he is taken off the
        // list. Going backwards keeps the remaining indices valid.
        if (v->AIActionObject != p) {
            LogMessage(L"Error! UpdateCityFarmAILoop PreBuildCarrier error %d %d", v->AIState, v->AIActionObject ? 1 : 0);
            p->Carriers.DeletePointerOrder((uint32_t)i);
            v->SetIdle(0);
        }
    }
    if (!AllDelivered(p, false)) {
        // Goods are missing and nobody is on the way, so the pen goes back to ordering.
        if (p->Carriers.ElementNum() == 0) {
            p->Stage = EAPSTG_OrderingMaterials;
        }
        return;
    }
    p->Stage = EAPSTG_WaitForAnimalSortChoose;
    p->Carriers.ClearPointers();
    // The delivered goods are now used up; their piles leave the world before the list forgets
    // them.
    for (uint32_t i = 0; S().Stock && i < p->SitePiles.ElementNum(); i++) {
        ReleaseCityResourceInWorld(S().Stock, p->SitePiles[i]);
    }
    p->SitePiles.ClearPointers();
}

// Reaches the model and its direct children only.
void TellEye(QE_Assembly* model, const qeFloat3& eye, float distance)
{
    model->EyePosition = eye;
    model->DistanceToEye = distance;
    for (uint32_t i = 0; i < model->Children.ElementNum(); i++) {
        model->Children[i]->EyePosition = eye;
        model->Children[i]->DistanceToEye = distance;
    }
}

void MarkInView(QE_Assembly* model, uint8_t value)
{
    model->InView = value;
    for (uint32_t i = 0; i < model->Children.ElementNum(); i++) {
        model->Children[i]->InView = value;
    }
}

// The pen's three models in view are updated every frame; out of view they are hidden once.
void UpdateVisibility(CMVOrvaneAnimalPen* p)
{
    const qeFloat3 eye = EyePositionGlobal;
    const float distance = DistanceFloat3(eye, p->Position);
    const float dt = S().FrameStep ? S().FrameStep() : 0.0f;
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    QE_Assembly* models[3] = { p->Fence, p->PenModel, p->Assembly };
    // A null frustum counts as in view. The pen is counted once, not once per model.
    if (!frustum || IsBoxInFrustum(*frustum, p->Position, p->Bounds)) {
        if (S().CountVisibleObject) {
            S().CountVisibleObject();
        }
        for (QE_Assembly* model : models) {
            if (!model) {
                continue;
            }
            MarkInView(model, 1);
            TellEye(model, eye, distance);
            if (model == p->Assembly) {
                if (MeshInstance* in = InstanceAt(model, 0, "UpdateCityAnimalPen")) {
                    in->State.ShaderVectors[0][2] = -0.1f;
                }
            }
            QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
        }
        return;
    }
    for (QE_Assembly* model : { p->Assembly, p->Fence, p->PenModel }) {
        if (model && model->InView) {
            MarkInView(model, 0);
            TellEye(model, eye, distance);
            QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
        }
    }
}

} // namespace

void UpdateCityAnimalPenAILoop(CMVOrvaneAnimalPen* p)
{
    // A call handles one stage, so a pen needs several updates to pass through even when nothing
    // holds it up. The running stage has no case here; its work is in NewDay, NewWeek and
    // NewMonth.
    switch (p->Stage) {
    case EAPSTG_ClearingSite:
        for (int32_t i = (int32_t)p->Trees.ElementNum() - 1; i >= 0; i--) {
            // A tree or stone that is no longer in the city's list counts as cleared. The pointer
            // is compared and never followed.
            if (!ListHolds(CityTrees.Trees, p->Trees[(uint32_t)i])) {
                p->Trees.DeleteElement(i);
            }
        }
        for (int32_t i = (int32_t)p->Stones.ElementNum() - 1; i >= 0; i--) {
            if (!ListHolds(CityStones.Stones, p->Stones[(uint32_t)i])) {
                p->Stones.DeleteElement(i);
            }
        }
        // A site without trees or stones passes on the first update.
        if (p->Trees.ElementNum() == 0 && p->Stones.ElementNum() == 0) {
            p->Stage = EAPSTG_SiteCleared;
        }
        break;
    case EAPSTG_SiteCleared:
        p->Stage = EAPSTG_OrderingMaterials;
        break;
    case EAPSTG_OrderingMaterials:
        OrderMaterials(p);
        break;
    case EAPSTG_WaitingMaterials:
        WaitMaterials(p);
        break;
    case EAPSTG_WaitForAnimalSortChoose:
        // The value -1 means that no kind has been chosen yet; the pen can wait here without
        // limit.
        if (p->WantedAnimalSort != -1) {
            TakeKind(p);
            BuildPenModel(p);
        }
        break;
    case EAPSTG_StockAnimals:
        StockAnimals(p);
        break;
    case EAPSTG_SellingOff:
        SellOne(p);
        break;
    case EAPSTG_ChangeAnimalSort:
        TakeKind(p);                           // the shed stays
        break;
    default:
        break;
    }
}

void UpdateCityAnimalPen(CMVOrvaneAnimalPen* p)
{
    const int32_t oldMax = p->MaxWorkers;
    p->MaxWorkers = 1;
    if (p->WantedWorkers > 1) {
        p->WantedWorkers = 1;
    } else if (p->WantedWorkers < 1 && p->WantedWorkers == oldMax) {
        p->WantedWorkers = 1;
    }
    const DayCycle* calendar = S().Calendar;
    // The day comes before the week, so today's workers are in WorkerDays before NewWeek resets
    // it. The stage loop follows, so a pen that starts running now gets its first calendar work at
    // a later update.
    if (calendar && calendar->NewDay) {
        NewDay(p);
    }
    if (calendar && calendar->NewWeek) {
        NewWeek(p);
    }
    if (calendar && calendar->NewMonth) {
        NewMonth(p);
    }
    UpdateCityAnimalPenAILoop(p);
    UpdateVisibility(p);
}

void UpdateCityAnimalPens(CContainer<CMVOrvaneAnimalPen>* pens)
{
    int32_t pests = 0;
    for (uint32_t i = 0; pens && i < pens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* p = (*pens)[i];
        UpdateCityAnimalPen(p);
        pests += p->PestAttack ? 1 : 0;
    }
    // Sent on each update with true or false, so the notice can also be taken down once the last
    // pest is over.
    if (S().PestNotification) {
        S().PestNotification(pests > 0);
    }
}
