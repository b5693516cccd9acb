/*
 * Grows, shows, saves and releases the plants of the forest. A plant finds its template through
 * the row number it keeps, so the templates have to be loaded before plants are created. Gathering
 * or withering turns a plant into a remembered spot, and seasonal spawning turns a spot back into
 * a plant. The manager owns plants and spots, while terrain chunks and the two visibility lists
 * hold bare pointers; a plant has to leave those through ReleaseForestPlant before it is deleted.
 * After a load, reservations are ids until ResolveForestPlantReservations turns them into
 * pointers.
 */
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureShared.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Callbacks into the game, each tested before it is called. Without them the month index is 0, no
// day or tenth of a day starts, the zoom is 0 and the limit for resource sorts is 1 << 30.
ForestPlantServices ForestPlantServicesTable;
// CreateCityForestPlant looks up its template here, so this manager needs its template list before
// the first plant is made.
ForestPlantManager  CityForestPlants;

// The template owns its model assemblies. Plants work on copies made by CopyAssembly, and each
// assembly gives up its elements before it is deleted.
ForestPlantTemplate::~ForestPlantTemplate()
{
    for (int32_t i = 0; i < ModelCount; i++) {
        if (Models[i]) {
            Models[i]->ReleaseAssemblyElements();
            delete Models[i];
            Models[i] = nullptr;
        }
    }
    ModelCount = 0;
}

// The row is the index into the template list. A missing list, a row past the end or a negative
// row, including the -1 that marks a spot, gives null, and callers have to cope with that.
const ForestPlantTemplate* ForestPlantManager::TemplateOf(int32_t row) const
{
    if (!Templates || row < 0 || (uint32_t)row >= Templates->ElementNum()) {
        return nullptr;
    }
    return (*Templates)[(uint32_t)row];
}

namespace {

int32_t MonthIndex()
{
    const int32_t m = ForestPlantServicesTable.MonthIndex ? ForestPlantServicesTable.MonthIndex() : 0;
    // Clamped to 0..11 because the result indexes a template's Months array directly.
    return m < 0 ? 0 : (m > 11 ? 11 : m);
}

void AddSpot(ForestPlantManager* manager, const qeFloat3& position, void* chunk)
{
    AddForestPlantSpot(manager->Spots, position, chunk);
}



// The camera position and distance are refreshed with the hide, so a hidden plant does not
// keep the distance of the frame it was last shown in.
void HideModel(QE_Assembly* model)
{
    model->ShowAssembly(false, 2);
    model->EyePosition = EyePositionGlobal;
    model->DistanceToEye = NatureDistance(EyePositionGlobal, model->Position);
    QE_Assembly::UpdateAssembly(model, NatureFrameTime(), true, nullptr);
}

} // namespace

// Without a spot list the call does nothing. Duplicates are not looked for: two calls with one
// position make two spots, and each can grow a plant of its own.
void AddForestPlantSpot(CContainer<ForestPlantSpot>* spots, const qeFloat3& position, void* chunk)
{
    if (!spots) {
        return;
    }
    ForestPlantSpot* spot = spots->AddNew();
    spot->Position = position;
    spot->Chunk = chunk;
}

// Templates ------------------------------------------------------------------------------------

void CreateForestPlantTemplateList(CContainer<ForestPlantTemplate>* templates)
{
    const int32_t rows = GetBaseRowCount(FOREST_PLANT_TABLE);
    const int32_t kinds = ForestPlantServicesTable.ResourceKinds ? ForestPlantServicesTable.ResourceKinds() : 1 << 30;
    for (int32_t row = 0; row < rows; row++) {
        // A template is added for every row, even when its file can't be read below. Skipping one
        // would shift the later entries, and saved row numbers would then point at the wrong
        // template.
        ForestPlantTemplate* t = templates->AddNew();
        t->Radius = QueryFieldFloat(FOREST_PLANT_TABLE, row, 4);
        const wChar* resource = QueryFieldString(FOREST_PLANT_TABLE, row, 7);
        // The resource name "None" is mapped to sort 1 without a lookup; other names go through
        // table 34. A sort at or above the limit is logged and still kept.
        t->ResourceSort = resource && wcscmp(resource, L"None") == 0 ? 1 : GetFieldId(34, resource);
        if (t->ResourceSort >= kinds) {
            LogMessage(L"Error! CreateForestPlantTemplateList <%s>", resource ? resource : L"");
        }
        t->NotGatherable = IsForestPlantTemplateGatherable(row) ? 0 : 1;
        const wChar* file = QueryFieldString(FOREST_PLANT_TABLE, row, 5);
        if (!ReadForestPlantTemplateFile(t, file)) {
            LogMessage(L"Error! CreateForestPlantTemplateList Can't open file <%s>", file ? file : L"");
        }
    }
}

bool ReadForestPlantTemplateFile(ForestPlantTemplate* t, const wChar* file)
{
    return ReadNatureTemplateTokens(file, [t, file](QE_TokenReader& reader) {
        if (reader.Is(L"Normal:")) {
            // Once the model array is full, the entry is still passed to ReadTemplateModelEntry
            // but with no place for a model, so ModelCount can't grow past FOREST_PLANT_MODELS and
            // the surplus is logged.
            const bool full = t->ModelCount >= FOREST_PLANT_MODELS;
            QE_Assembly* model = nullptr;
            if (ReadTemplateModelEntry(reader, full ? nullptr : &model) && full) {
                LogMessage(L"Error! CreateForestPlantTemplateList <%s> more than %d models", file,
                           FOREST_PLANT_MODELS);
            } else if (model) {
                t->Models[t->ModelCount++] = model;
            }
        } else if (reader.Is(L"Harvest:")) {
            reader.Next();                 // the opening brace
            while (reader.Next() && !reader.Is(L"}")) {
                // The file counts months from 1 and the array from 0, so "9" sets Months[8]. Text
                // that is no number becomes 0 in _wtoi and is dropped by the range test.
                const int32_t month = _wtoi(reader.Token());
                if (month >= 1 && month <= 12) {
                    t->Months[month - 1] = 1;
                }
            }
        } else {
            LogMessage(L"Error! CreateForestPlantTemplateList <%s> <%s>", reader.Token(), file);
        }
    });
}

void ReleaseForestPlantTemplates(CContainer<ForestPlantTemplate>* templates)
{
    templates->DeleteAllPointers();
}

// Plants ------------------------------------------------------------------------------------------

void CreateCityForestPlant(CMVOrvaneForestPlant* plant, int32_t row, const qeFloat3& position,
                           const qeFloat3& rotation, int32_t age)
{
    ForestPlantManager* manager = &CityForestPlants;
    const ForestPlantTemplate* t = manager->TemplateOf(row);
    // The row is kept even when no template has it, because the save block writes it back from
    // here.
    plant->TemplateRow = row;
    if (t) {
        plant->ResourceSort = t->ResourceSort;
        const int32_t kinds =
            ForestPlantServicesTable.ResourceKinds ? ForestPlantServicesTable.ResourceKinds() : 1 << 30;
        if (plant->ResourceSort >= kinds) {
            LogMessage(L"Error! CreateCityForestPlant ForestPlantResourceSort");
        }
    }
    plant->Position = position;
    if (t && t->ModelCount > 0) {
        // Picks one of the template's models at random, so plants of one row can look different.
        // With a single model no random number is drawn.
        int32_t k = t->ModelCount == 1 ? 0 : rand() % t->ModelCount;
        k = k > t->ModelCount - 1 ? t->ModelCount - 1 : k;
        if (!plant->Assembly) {
            plant->Assembly = new QE_Assembly;
        }
        QE_Assembly::CopyAssembly(plant->Assembly, t->Models[k]);
    }
    plant->CreationPosition = position;
    plant->Rotation = rotation;
    if (plant->Assembly) {
        plant->Assembly->SetPosition(position);
        SetModelRotationFromAngles(plant->Assembly, rotation);
        // The model is shown for this one update of zero time, which runs with its position and
        // rotation set, and is hidden again further down. The display pass shows it once its chunk
        // is visible.
        plant->Assembly->ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(plant->Assembly, 0.0f, true, nullptr);
    }
    plant->Age = age;
    // A plant without a template gets radius 2, while PlaceForestPlant uses 1 for the spacing test
    // in the same case.
    plant->Radius = t ? t->Radius : 2.0f;
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
        // ReleaseForestPlant finds the chunk again through these two indices, not through the
        // position. They have to keep naming the chunk whose list the plant is added to here, or
        // that list would be left with a dangling pointer.
        plant->ChunkIndex[0] = index.Column;
        plant->ChunkIndex[1] = index.Row;
        TerrainChunk* chunk = ExistingTerrainChunk(index.Column, index.Row);
        plant->Chunk = chunk;
        if (chunk) {
            chunk->ForestPlants.Add(plant);
        }
    }
    if (plant->Assembly) {
        ClearModelFrustumTests(plant->Assembly);
        plant->Assembly->ShowAssembly(false, 2);
    }
    // The value from the template is a default; the load replaces it with the saved one after this
    // function returns.
    plant->NotGatherable = t ? t->NotGatherable : (IsForestPlantTemplateGatherable(row) ? 0 : 1);
}

// Places a plant, or remembers a spot when the row is -1. The spacing test runs before that
// choice, so spots have to pass it as well. False means too crowded, or no plant list to add to.
bool PlaceForestPlant(ForestPlantManager* manager, int32_t row, const qeFloat3& position, const qeFloat3& rotation,
                      int32_t age, TerrainChunk* chunk, bool checkSpacing)
{
    const ForestPlantTemplate* t = manager->TemplateOf(row);
    const float r = row == -1 || !t ? 1.0f : t->Radius;
    if (checkSpacing) {
        auto crowds = [&](const CRefContainer<CMVOrvaneTree>& trees) {
            for (uint32_t i = 0; i < trees.ElementNum(); i++) {
                // The distance needed is the plant's radius plus 0.49. For a spot the radius
                // counts as 1, so a tree 1.2 away refuses it and one 2 away does not.
                if (trees[i] && NatureDistance(trees[i]->Position, position) < r + 0.49f) {
                    return true;
                }
            }
            return false;
        };
        if (chunk) {
            if (crowds(chunk->Trees)) {
                return false;
            }
            // Within 10 units of a side, the neighbour across it is tested too, through its
            // EdgeTrees list. Rows run against z: a small z leads to Row + 1. With X0 at 100, a
            // plant at x 105 in column 3 also looks at column 2. The limits 0 and 7 keep the
            // indices inside the 8 x 8 chunks.
            const struct {
                bool Near;
                int32_t Column, Row;
            } sides[4] = { { position.x < chunk->X0 + 10 && chunk->Column > 0, chunk->Column - 1, chunk->Row },
                           { position.x > chunk->X1 - 10 && chunk->Column < 7, chunk->Column + 1, chunk->Row },
                           { position.z < chunk->Z0 + 10 && chunk->Row < 7, chunk->Column, chunk->Row + 1 },
                           { position.z > chunk->Z1 - 10 && chunk->Row > 0, chunk->Column, chunk->Row - 1 } };
            for (const auto& side : sides) {
                TerrainChunk* neighbour = side.Near ? ExistingTerrainChunk(side.Column, side.Row) : nullptr;
                if (neighbour && crowds(neighbour->EdgeTrees)) {
                    return false;
                }
            }
        } else if (manager->Plants) {
            // Without a chunk: the other plants keep the distance.
            for (uint32_t i = 0; i < manager->Plants->ElementNum(); i++) {
                if (NatureDistance((*manager->Plants)[i]->Position, position) < r + 0.49f) {
                    return false;
                }
            }
        }
    }
    if (row == -1) {
        AddSpot(manager, position, chunk);
        return true;
    }
    if (!manager->Plants) {
        return false;
    }
    CMVOrvaneForestPlant* plant = manager->Plants->Add(new CMVOrvaneForestPlant);
    CreateCityForestPlant(plant, row, position, rotation, age);
    // SpotChunk is the chunk the caller named and returns to the spot list when the plant is
    // gathered or withers. It is separate from Chunk, which CreateCityForestPlant works out from
    // the position.
    plant->SpotChunk = chunk;
    return true;
}

// Chooses with equal chance among the gatherable templates whose harvest months include the
// current one, and places the plant with age 1. When no template is in season it returns false and
// changes nothing.
bool SpawnSeasonalForestPlant(ForestPlantManager* manager, const qeFloat3& position, const qeFloat3& rotation,
                              TerrainChunk* chunk, bool checkSpacing)
{
    int32_t candidates[FOREST_PLANT_CANDIDATES];
    int32_t count = 0;
    const int32_t month = MonthIndex();
    for (uint32_t row = 0; manager->Templates && row < manager->Templates->ElementNum(); row++) {
        const ForestPlantTemplate* t = (*manager->Templates)[row];
        // Candidates beyond the size of the array are left out, so the rows that come first in the
        // table take precedence.
        if (!t->NotGatherable && t->Months[month] && count < FOREST_PLANT_CANDIDATES) {
            candidates[count++] = (int32_t)row;
        }
    }
    if (count == 0) {
        return false;
    }
    return PlaceForestPlant(manager, candidates[rand() % count], position, rotation, 1, chunk, checkSpacing);
}

// A keep value of 1 turns the call into a no-op. Plants marked NotGatherable are left as they are.
void HideGatherableForestPlants(ForestPlantManager* manager, int32_t keep)
{
    if (keep == 1 || !manager->Plants) {
        return;
    }
    for (uint32_t i = 0; i < manager->Plants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*manager->Plants)[i];
        if (!plant->NotGatherable && plant->Assembly && plant->Assembly->IsShown()) {
            HideModel(plant->Assembly);
        }
    }
}

/*
================
UpdateForestPlants

New month: the plants age and the month's spawn budget is set. Each tenth of a day: two
spawn attempts on remembered spots. New day: plants out of their season may wither. Then
the plants of the visible chunks are shown, the others hidden.
================
*/
void UpdateForestPlants(ForestPlantManager* manager)
{
    if (!manager->Plants) {
        return;
    }
    const int32_t month = MonthIndex();
    if (NatureServicesTable.MonthStarted && NatureServicesTable.MonthStarted()) {
        for (uint32_t i = 0; i < manager->Plants->ElementNum(); i++) {
            CMVOrvaneForestPlant* plant = (*manager->Plants)[i];
            if (!plant->RemovalFlag) {
                plant->Age++;
            }
        }
        const int32_t spots = manager->Spots ? (int32_t)manager->Spots->ElementNum() : 0;
        const int32_t floor = month >= 5 && month <= 8 ? 400 : 300;
        // The budget is a third of the spots but at least the floor, which is 400 for month
        // indices 5 to 8 (June to September) and 300 otherwise. In July 600 spots give 200, raised
        // to 400; 1500 spots give 500. It replaces what was left of last month's budget.
        manager->SpawnBudget = spots / 3 < floor ? floor : spots / 3;
    }
    if (ForestPlantServicesTable.TenthOfDayStarted && ForestPlantServicesTable.TenthOfDayStarted() &&
        manager->SpawnBudget > 0) {
        for (int attempt = 0; attempt < 2; attempt++) {
            if (!manager->Spots || manager->Spots->ElementNum() == 0) {
                // With no spots left, the zero budget skips this block until the next month sets a
                // new one.
                manager->SpawnBudget = 0;
                break;
            }
            const uint32_t k = (uint32_t)(rand() % (int)manager->Spots->ElementNum());
            ForestPlantSpot* spot = (*manager->Spots)[k];
            CMorvane_Terrain* terrain = GetTerrain();
            const int32_t* flags =
                terrain ? terrain->GetTileFlagsPointer((int32_t)spot->Position.x, (int32_t)spot->Position.z) : nullptr;
            // A spot whose tile carries one of these flags is deleted for good and still costs one
            // from the budget. A null flags pointer counts as no flag, and the spot is used.
            if (flags && (*flags & (0x01 | 0x02 | 0x04 | 0x10 | 0x40 | 0x80 | 0x4000))) {
                manager->Spots->DeletePointer((int32_t)k);
                manager->SpawnBudget--;
                continue;
            }
            // A random turn about the y axis, from 0 to about 6.19 in steps of 0.0062.
            const qeFloat3 rotation(0.0f, 6.2f * (float)(rand() % 1000) / 1000.0f, 0.0f);
            // The spot's position is passed by reference, so the spot may be deleted only after
            // the call. Index k still fits then, because a seasonal spawn uses rows from 0 up and
            // adds no spot. When nothing is in season, both spot and budget stay for a later try.
            if (SpawnSeasonalForestPlant(manager, spot->Position, rotation, static_cast<TerrainChunk*>(spot->Chunk),
                                         false)) {
                manager->Spots->DeletePointer((int32_t)k);
                manager->SpawnBudget--;
            }
        }
    }
    if (ForestPlantServicesTable.DayStarted && ForestPlantServicesTable.DayStarted()) {
        for (uint32_t i = 0; i < manager->Plants->ElementNum(); i++) {
            CMVOrvaneForestPlant* plant = (*manager->Plants)[i];
            const ForestPlantTemplate* t = manager->TemplateOf(plant->TemplateRow);
            if (plant->RemovalFlag || plant->ReservedBy || !t || t->Months[month]) {
                continue;
            }
            // Ten of the 101 possible values pass, so a plant out of season has a chance of just
            // under 10 percent each day to wither. Reserved plants, plants already marked for
            // removal and plants without a template were passed over above.
            if (rand() % 101 <= 9) {
                AddSpot(manager, plant->Position, plant->SpotChunk);
                RemoveNatureObject(plant);
            }
        }
    }
    // The display pass.
    manager->DrawnCount = manager->HiddenCount = 0;
    const float zoom = ForestPlantServicesTable.CameraZoom ? ForestPlantServicesTable.CameraZoom() : 0.0f;
    if (manager->DrawPlants) {
        const bool zoomedIn = zoom <= 0.81f;
        // The two lists swap roles each frame: one takes this frame's plants while the other still
        // holds the last frame's. With FillA set, A is filled and compared with B, then B is
        // emptied and is the one filled next time.
        CRefContainer<CMVOrvaneForestPlant>& filled = manager->FillA ? manager->VisibleA : manager->VisibleB;
        CRefContainer<CMVOrvaneForestPlant>& other = manager->FillA ? manager->VisibleB : manager->VisibleA;
        if (CMorvane_Terrain* terrain = GetTerrain()) {
            for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
                for (uint32_t c = 0; c < terrain->Rows[r]->ElementNum(); c++) {
                    TerrainChunk* chunk = (*terrain->Rows[r])[c];
                    for (uint32_t p = 0; chunk->Visible && p < chunk->ForestPlants.ElementNum(); p++) {
                        CMVOrvaneForestPlant* plant = chunk->ForestPlants[p];
                        // Gatherable plants are listed only at a zoom of 0.81 or less, the others
                        // whenever their chunk is visible. Zooming out therefore drops the
                        // gatherable ones from the list, and the comparison below hides them.
                        if (plant && (plant->NotGatherable || zoomedIn)) {
                            filled.Add(plant);
                        }
                    }
                }
            }
        }
        // The order of the three loops matters. Last frame's marks are cleared first, then this
        // frame's plants are marked as they are updated, and whatever in the old list is still
        // unmarked has dropped out and is hidden. Clearing later would hide plants that are still
        // in view.
        for (uint32_t i = 0; i < other.ElementNum(); i++) {
            if (other[i]) {
                other[i]->Listed = 0;
            }
        }
        for (uint32_t i = 0; i < filled.ElementNum(); i++) {
            UpdateForestPlantVisibility(manager, filled[i]);
        }
        for (uint32_t i = 0; i < other.ElementNum(); i++) {
            CMVOrvaneForestPlant* plant = other[i];
            if (plant && !plant->Listed && plant->Assembly && plant->Assembly->IsShown()) {
                HideModel(plant->Assembly);
                manager->HiddenCount++;
            }
        }
        manager->FillA = manager->FillA ? 0 : 1;
        // The list has to be empty now, since the swapped flag makes it the one the next frame
        // adds to.
        other.ClearPointers();
    } else {
        // With drawing off the two lists are neither filled nor swapped, so the last list is still
        // there to compare with when drawing is turned on again.
        HideGatherableForestPlants(manager, 0);
    }
    manager->LastCameraZoom = zoom;
}

// One plant of this frame's list: in view it is turned again from its angles, shown and
// stepped (counted drawn); out of view after being shown it is hidden (counted hidden).
void UpdateForestPlantVisibility(ForestPlantManager* manager, CMVOrvaneForestPlant* plant)
{
    if (QE_Assembly* model = plant->Assembly) {
        // Taken before the calls below, as ShowAssembly makes the model shown even when it is out
        // of view, and the hidden count would then include plants that weren't visible before.
        const bool wasShown = model->IsShown() && model->InView;
        if (IsPlacedAssemblyInView(model, AssemblyFrame.CameraFrustum, plant->Position)) {
            SetModelRotationFromAngles(model, plant->Rotation);
        }
        if (!model->IsShown()) {
            model->ShowAssembly(true, 2);
        }
        if (UpdatePlacedAssembly(model, AssemblyFrame.CameraFrustum, plant->Position, NatureFrameTime(),
                                 "UpdateForestPlantVisibility")) {
            manager->DrawnCount++;
        } else if (wasShown) {
            manager->HiddenCount++;
        }
    }
    // Set for a plant without a model too: the mark says that the plant is in this frame's list,
    // not that it was drawn.
    plant->Listed = 1;
}

/*
================
GetNearestForestPlantInRadius

The nearest free gatherable plant: the own chunk first; only when it holds none within 30
the eight neighbours, each only when its nearest point may beat the best so far.
================
*/
CMVOrvaneForestPlant* GetNearestForestPlantInRadius(ForestPlantManager* manager, const qeFloat3& position, float radius)
{
    (void)manager;
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return nullptr;
    }
    // Starts above any distance expected here, so an own chunk without a match fails the test
    // against 30 and the neighbours are searched.
    float best = 100000.0f;
    CMVOrvaneForestPlant* result = nullptr;
    auto scan = [&](const TerrainChunk* chunk) {
        for (uint32_t i = 0; chunk && i < chunk->ForestPlants.ElementNum(); i++) {
            CMVOrvaneForestPlant* plant = chunk->ForestPlants[i];
            // Plants reserved by someone, marked for removal or not gatherable are no candidates.
            // On equal distance the plant found first stays.
            if (!plant || plant->ReservedBy || plant->RemovalFlag || plant->NotGatherable) {
                continue;
            }
            const float d = NatureDistance(position, plant->Position);
            if (d <= radius && d < best) {
                best = d;
                result = plant;
            }
        }
    };
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(qeFloat3(position.x, 0, position.z));
    if (index.Column < 0 || index.Row < 0) {
        // A position off the terrain is only logged. The search goes on, and chunks that don't
        // exist are passed over.
        LogMessage(L"Error! GetNearestForestPlantInRadius %0.2f, %0.2f, %0.2f", position.x, position.y, position.z);
    }
    const TerrainChunk* own = ExistingTerrainChunk(index.Column, index.Row);
    scan(own);
    if (best <= 30.0f) {
        return result;
    }
    static const int32_t around[8][2] = { { -1, -1 }, { -1, 0 }, { -1, 1 }, { 0, -1 },
                                          { 0, 1 },   { 1, -1 }, { 1, 0 },  { 1, 1 } };
    for (const auto& step : around) {
        const TerrainChunk* chunk = ExistingTerrainChunk(index.Column + step[0], index.Row + step[1]);
        if (!chunk) {
            continue;
        }
        // The nearest point of the neighbour's bounds: it may hold a nearer plant only then.
        const float nx = position.x < chunk->X0 ? chunk->X0 : (position.x > chunk->X1 ? chunk->X1 : position.x);
        const float nz = position.z < chunk->Z0 ? chunk->Z0 : (position.z > chunk->Z1 ? chunk->Z1 : position.z);
        const float dx = nx - position.x, dz = nz - position.z;
        // If the best plant so far is 35 away and the neighbour's border 40, nothing in that chunk
        // can be nearer. With nothing found yet, best is still 100000 and the neighbour is
        // scanned. The radius is not tested here but per plant in the scan.
        if (sqrtf(dx * dx + dz * dz) >= best) {
            continue;
        }
        scan(chunk);
        // A plant nearer than 30 ends the search, so neighbours later in the list are not compared
        // with it.
        if (best < 30.0f) {
            break;
        }
    }
    return result;
}

void GatherForestPlant(ForestPlantManager* manager, CMVOrvaneForestPlant* plant)
{
    // The spot copies the plant's position, so it is made before the plant is handed over for
    // removal.
    AddSpot(manager, plant->Position, plant->SpotChunk);
    RemoveNatureObject(plant);
}

// Takes the plant out of its chunk's list and both visibility lists and frees its model. The plant
// itself is not deleted and stays in the manager's list; the caller has to remove it there
// afterwards.
void ReleaseForestPlant(ForestPlantManager* manager, CMVOrvaneForestPlant* plant)
{
    if (TerrainChunk* chunk = ExistingTerrainChunk(plant->ChunkIndex[0], plant->ChunkIndex[1])) {
        chunk->ForestPlants.FindAndDeleteElement(plant);
    }
    manager->VisibleA.FindAndDeleteElement(plant);
    manager->VisibleB.FindAndDeleteElement(plant);
    plant->ReleaseAssembly();                  // the plant's own copy of its model
}

void ReleaseForestPlants(ForestPlantManager* manager)
{
    if (manager->Plants) {
        for (uint32_t i = 0; i < manager->Plants->ElementNum(); i++) {
            // Each plant leaves the chunk lists before the container deletes it. Otherwise the
            // chunks would keep pointers to freed plants.
            ReleaseForestPlant(manager, (*manager->Plants)[i]);
        }
        manager->Plants->DeleteAllPointers();
    }
    manager->VisibleA.ClearPointers();
    manager->VisibleB.ClearPointers();
    if (manager->Spots) {
        manager->Spots->DeleteAllPointers();
    }
    // No plant grows again until a new month sets the budget.
    manager->SpawnBudget = 0;
}

// The save block --------------------------------------------------------------------------------

namespace {

#pragma pack(push, 1)
// The layout of a plant in the save block: two vectors of 12 bytes and seven 4-byte integers, 24 +
// 28 = 52. Writer and reader copy it as raw bytes, so changing the order or size of a field makes
// existing saves unreadable.
struct PlantRecord {
    qeFloat3 Position;
    qeFloat3 Rotation;
    int32_t  Row;
    int32_t  Age;
    int32_t  Column, ChunkRow;
    int32_t  NotGatherable;
    int32_t  Id;
    int32_t  ReservedById;
};
#pragma pack(pop)
static_assert(sizeof(PlantRecord) == 52, "a forest plant record is 52 bytes");

} // namespace

bool WriteForestPlantsSaveBlock(ForestPlantManager* manager, QE_FileIO* file)
{
    // Without a file, or with a packaged one, nothing is written and the call still counts as a
    // success.
    if (!file || file->IsPackaged()) {
        return true;
    }
    const wChar tag[8] = { L'F', L'o', L'r', L'P', L'l', 0, 0, 0 };
    const int32_t count = manager->Plants ? (int32_t)manager->Plants->ElementNum() : 0;
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32(count);
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneForestPlant* p = (*manager->Plants)[(uint32_t)i];
        const PlantRecord record = { p->Position, p->Rotation, p->TemplateRow, p->Age, p->ChunkIndex[0],
                                     p->ChunkIndex[1], p->NotGatherable, p->ActorId,
                                     p->ReservedBy ? p->ReservedBy->ActorId : -1 };
        ok = file->WriteBytes(&record, sizeof(record));
    }
    const int32_t spots = manager->Spots ? (int32_t)manager->Spots->ElementNum() : 0;
    ok = ok && file->WriteInt32(spots);
    for (int32_t i = 0; ok && i < spots; i++) {
        // A spot is stored as its position alone, 12 bytes; the reader works out the chunk from
        // it.
        ok = file->WriteBytes(&(*manager->Spots)[(uint32_t)i]->Position, 12);
    }
    if (!ok) {
        LogMessage(L"Error! WriteForestPlantsSaveBlock: a write failed");
    }
    return ok;
}

/*
================
LoadForestPlantsFromSaveFileBin

A count of plants or spots beyond the bytes left is a damaged block: "Error!", the plants
and spots this read made are taken out again, the load is refused.
================
*/
namespace {

bool ReadForestPlantBlock(ForestPlantManager* manager, QE_FileIO* file);

} // namespace

bool LoadForestPlantsFromSaveFileBin(ForestPlantManager* manager, QE_FileIO* file)
{
    // Reading appends to the lists, so the counts taken here separate what was there before from
    // what a failed read added.
    const uint32_t plants = manager->Plants ? manager->Plants->ElementNum() : 0;
    const uint32_t spots = manager->Spots ? manager->Spots->ElementNum() : 0;
    if (ReadForestPlantBlock(manager, file)) {
        return true;
    }
    // Removes from the back down to the old count, leaving earlier plants untouched. Each plant is
    // released first because CreateCityForestPlant may already have entered it in a chunk's list.
    while (manager->Plants && manager->Plants->ElementNum() > plants) {
        const uint32_t last = manager->Plants->ElementNum() - 1;
        ReleaseForestPlant(manager, (*manager->Plants)[last]);
        manager->Plants->DeleteElementOrder(last);
    }
    while (manager->Spots && manager->Spots->ElementNum() > spots) {
        manager->Spots->DeleteElementOrder(manager->Spots->ElementNum() - 1);
    }
    return false;
}

namespace {

bool ReadForestPlantBlock(ForestPlantManager* manager, QE_FileIO* file)
{
    QE_ByteCursor cursor(file);
    // The tag takes 16 bytes, eight characters; the ninth element stays zero and ends the string
    // for the log line. The tag is logged but not compared.
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadForestPlantsFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    if (!cursor.Count(&count, (int64_t)sizeof(PlantRecord))) {
        LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: %d plants for %d bytes left", count,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        PlantRecord record;
        if (!cursor.Read(&record, sizeof(record))) {
            LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: plant %d is cut short", i);
            return false;
        }
        CMorvane_Terrain* terrain = GetTerrain();
        // The chunk comes from the saved indices and serves as the spot chunk. The plant's own
        // chunk is worked out again from its position in CreateCityForestPlant.
        TerrainChunk* chunk = terrain ? terrain->GetTerrainChunk({ record.Column, record.ChunkRow }, 160) : nullptr;
        if (record.Row == -1) {
            AddSpot(manager, record.Position, chunk);
            continue;
        }
        if (!manager->Plants) {
            // The record has been read by now, so skipping it leaves the cursor at the next one,
            // and the spots after the plants are still found.
            continue;
        }
        if (!manager->TemplateOf(record.Row)) {
            // Kept as saved, without a model, so that the next save writes the row back unchanged.
            LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: plant %d has the unknown template row %d", i,
                       (int)record.Row);
        }
        CMVOrvaneForestPlant* plant = manager->Plants->Add(new CMVOrvaneForestPlant);
        CreateCityForestPlant(plant, record.Row, record.Position, record.Rotation, record.Age);
        plant->SpotChunk = chunk;
        // These assignments have to follow CreateCityForestPlant, which sets NotGatherable from
        // the template and would overwrite the saved value.
        plant->NotGatherable = record.NotGatherable;
        plant->ActorId = record.Id;
        plant->ReservedById = record.ReservedById;
    }
    int32_t spots = 0;
    if (!cursor.Count(&spots, 12)) {
        LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: %d spots for %d bytes left", spots,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < spots; i++) {
        qeFloat3 position;
        if (!cursor.Read(&position, 12)) {
            LogMessage(L"Error! LoadForestPlantsFromSaveFileBin: spot %d is cut short", i);
            return false;
        }
        CMorvane_Terrain* terrain = GetTerrain();
        TerrainChunk* chunk = nullptr;
        if (terrain) {
            const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
            chunk = ExistingTerrainChunk(index.Column, index.Row);
        }
        AddSpot(manager, position, chunk);
    }
    manager->LastCameraZoom = ForestPlantServicesTable.CameraZoom ? ForestPlantServicesTable.CameraZoom() : 0.0f;
    return true;
}

} // namespace

// Turns the saved ids into pointers, so it has to run after both the plants and the villagers are
// loaded. Id -1 means no reservation. An id that no villager has leaves ReservedBy null, and the
// plant can be found and gathered again.
void ResolveForestPlantReservations(ForestPlantManager* manager, CContainer<CMVOrvaneHuman>* villagers)
{
    for (uint32_t i = 0; manager->Plants && i < manager->Plants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*manager->Plants)[i];
        plant->ReservedBy = nullptr;
        for (uint32_t v = 0; villagers && plant->ReservedById != -1 && v < villagers->ElementNum(); v++) {
            if ((*villagers)[v]->ActorId == plant->ReservedById) {
                plant->ReservedBy = (*villagers)[v];
                break;
            }
        }
    }
}
