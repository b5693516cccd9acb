#include "Morvane_Trees.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

static_assert(sizeof(CMVOrvaneTree::SavedRun) == 44, "the saved run of a tree is 44 bytes");

NatureServices NatureServicesTable;
CityTreeList CityTrees;
int32_t      MarkedForClearingCount = 0;

CMVOrvaneTree::CMVOrvaneTree()
{
    Kind = KIND_TREE;
    FallCurve = rand() % 4;
}

TreeTemplate::~TreeTemplate()
{
    for (uint32_t i = 0; i < NormalModels.ElementNum(); i++) {
        NormalModels[i]->ReleaseAssemblyElements();
    }
    NormalModels.DeleteAllPointers();
    for (QE_Assembly** model : { &SmallModel, &OldModel }) {
        if (*model) {
            (*model)->ReleaseAssemblyElements();
            delete *model;
            *model = nullptr;
        }
    }
}

const TreeTemplate* CityTreeList::TemplateOf(int32_t sort) const
{
    if (!Templates || sort < 0 || (uint32_t)sort >= Templates->ElementNum()) {
        return nullptr;
    }
    return (*Templates)[(uint32_t)sort];
}

namespace {

// The normal model a tree of this template gets: one at random when there are several.
QE_Assembly* RandomNormalModel(const TreeTemplate* t)
{
    if (!t || t->NormalModels.ElementNum() == 0) {
        return nullptr;
    }
    const uint32_t count = t->NormalModels.ElementNum();
    uint32_t index = count == 1 ? 0 : (uint32_t)(rand() % (int)count);
    if (index > count - 1) {
        index = count - 1;
    }
    return t->NormalModels[index];
}

// A sort without the model of its age band falls back to the models it has, so that no
// tree stands without a model while its template has any.
QE_Assembly* ModelForAge(const TreeTemplate* t, float age, int32_t maxAge)
{
    if (!t) {
        return nullptr;
    }
    QE_Assembly* model = nullptr;
    if (age >= (float)(maxAge - 12)) {
        model = t->OldModel;
    } else if (age <= 24.0f) {
        model = t->SmallModel;
    } else {
        model = RandomNormalModel(t);
    }
    if (!model) {
        model = RandomNormalModel(t);
    }
    if (!model) {
        model = t->SmallModel ? t->SmallModel : t->OldModel;
    }
    return model;
}

// The model copied into the tree's assembly, placed, turned, shown once and left for the
// display pass to show when its chunk is drawn. A new tree is stepped as seen from far
// away; a tree that changes its model in the running game is stepped from the camera.
enum class ModelEye { Far, Camera };

void PutModel(CMVOrvaneTree* tree, const QE_Assembly* model, float scale, ModelEye eye = ModelEye::Far)
{
    if (!tree->Assembly) {
        tree->Assembly = new QE_Assembly;
    }
    QE_Assembly* assembly = tree->Assembly;
    if (model) {
        QE_Assembly::CopyAssembly(assembly, model);
    }
    assembly->SetPosition(tree->Position);
    SetModelRotationFromAngles(assembly, tree->Rotation);
    SetAssemblyScale(assembly, qeFloat3(scale, scale, scale));
    assembly->ShowAssembly(true, 2);
    if (eye == ModelEye::Camera) {
        assembly->EyePosition = EyePositionGlobal;
        assembly->DistanceToEye = NatureDistance(EyePositionGlobal, tree->Position);
    } else {
        assembly->EyePosition = qeFloat3(1000.0f, 10000.0f, 1000.0f);
        assembly->DistanceToEye = 10000.0f;
    }
    QE_Assembly::UpdateAssembly(assembly, 0.0f, true, nullptr);
    ClearModelFrustumTests(assembly);
    assembly->ShowAssembly(false, 2);
}

// A model that can be shared until the tree is drawn: meshes alone. Emitters, lights,
// flares and children belong to one copy, which the tree gets at once.
bool SharableModel(const QE_Assembly* model)
{
    return model && model->ParticleEmitters.ElementNum() == 0 && model->LightEmitters.ElementNum() == 0 &&
           model->BeamEmitters.ElementNum() == 0 && model->Flares.ElementNum() == 0 &&
           model->Children.ElementNum() == 0;
}

void HideModel(QE_Assembly* assembly)
{
    if (!assembly || !assembly->IsShown()) {
        return;
    }
    assembly->ShowAssembly(false, 2);
    assembly->EyePosition = EyePositionGlobal;
    assembly->DistanceToEye = NatureDistance(EyePositionGlobal, assembly->Position);
    QE_Assembly::UpdateAssembly(assembly, NatureFrameTime(), true, nullptr);
}

int32_t DrawLifespan(int32_t shortLow, int32_t shortSpread, int32_t shortHigh)
{
    const int32_t r = rand() % 101;
    if (r >= 20) {
        return ClampInt(240 + rand() % 61, 240, 300);
    }
    return ClampInt(shortLow + rand() % shortSpread, shortLow, shortHigh);
}

TerrainChunk* ChunkAt(int32_t column, int32_t row, int32_t code)
{
    CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTerrainChunk({ column, row }, code) : nullptr;
}

// The neighbours across the edges that a position lies within 10 units of: low x, high x,
// low z, high z (row numbers grow towards lower z).
int32_t EdgeNeighbours(const TerrainChunk* chunk, const qeFloat3& p, TerrainChunk* out[4], int32_t firstCode)
{
    int32_t n = 0;
    struct Edge {
        bool    Near;
        int32_t Column, Row;
    };
    const Edge edges[4] = { { p.x < chunk->X0 + 10, chunk->Column - 1, chunk->Row },
                            { p.x > chunk->X1 - 10, chunk->Column + 1, chunk->Row },
                            { p.z < chunk->Z0 + 10, chunk->Column, chunk->Row + 1 },
                            { p.z > chunk->Z1 - 10, chunk->Column, chunk->Row - 1 } };
    for (int32_t e = 0; e < 4; e++) {
        if (!edges[e].Near || edges[e].Column < 0 || edges[e].Column > 7 || edges[e].Row < 0 || edges[e].Row > 7) {
            continue;
        }
        if (TerrainChunk* neighbour = ChunkAt(edges[e].Column, edges[e].Row, firstCode + e)) {
            out[n++] = neighbour;
        }
    }
    return n;
}

bool Removed(const QEActor* actor)
{
    return !actor || actor->RemovalFlag;
}

// One of three sounds, picked at random, at the position; ids caches their numbers
// (-2 not looked up yet, below 0 not found).
void PlayOneOfThree(const qeFloat3& position, const wChar* const sounds[3], int32_t ids[3])
{
    const int32_t k = rand() % 3;
    if (ids[k] == -2) {
        ids[k] = GetSoundByKeyName(sounds[k], false);
    }
    if (ids[k] >= 0) {
        PlaySound3DReal(position, L"-", ids[k], 1.0f, 0.5f, -1.0f);
    }
}

} // namespace

// Templates ------------------------------------------------------------------------------------

void CreateTreeTemplateList(CContainer<TreeTemplate>* templates)
{
    const int32_t rows = GetBaseRowCount(TREE_SORT_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        TreeTemplate* t = templates->AddNew();
        t->Radius = QueryFieldFloat(TREE_SORT_TABLE, row, 4);
        const wChar* file = QueryFieldString(TREE_SORT_TABLE, row, 5);
        if (!ReadTreeTemplateFile(t, file)) {
            LogMessage(L"Error! CreateTreeTemplateList Can't open file <%s>", file ? file : L"");
        }
    }
}

bool ReadTreeTemplateFile(TreeTemplate* t, const wChar* file)
{
    return ReadNatureTemplateTokens(file, [t](QE_TokenReader& reader) {
        // A second "Small:" or "Old:" replaces the first, which is released.
        QE_Assembly** single = reader.Is(L"Small:") ? &t->SmallModel : reader.Is(L"Old:") ? &t->OldModel : nullptr;
        QE_Assembly* model = nullptr;
        if (single && ReadTemplateModelEntry(reader, &model)) {
            if (*single) {
                (*single)->ReleaseAssemblyElements();
                delete *single;
            }
            *single = model;
        } else if (!single && reader.Is(L"Normal:") && ReadTemplateModelEntry(reader, &model)) {
            t->NormalModels.Add(model);
        }
    });
}

void ReleaseTreeTemplateList(CContainer<TreeTemplate>* templates)
{
    templates->DeleteAllPointers();
}

void LoadTreeFallCurves(CityTreeList* list)
{
    if (!list->FallCurves) {
        return;
    }
    for (int32_t i = 0; i < TREE_FALL_CURVES; i++) {
        wChar path[MAX_PATH];
        FormatString(path, MAX_PATH, L"Data\\Graphs\\TreeFalling_%d.gra", i);
        list->FallCurves[i].ReleasePoints();
        list->FallCurves[i].Load(path);
    }
}

// Trees ------------------------------------------------------------------------------------------

int32_t TreeLumberForAge(int32_t sort, float age)
{
    if (age < 24.0f) {
        return 1;
    }
    const int32_t full = QueryFieldInt(TREE_SORT_TABLE, sort, 6);
    if (age < 36.0f) {
        return (int32_t)((float)full * 0.25f);
    }
    if (age < 48.0f) {
        return (int32_t)((float)full * 0.5f);
    }
    if (age < 60.0f) {
        return (int32_t)((float)full * 0.8f);
    }
    return full;
}

float TreeScaleForAge(float age)
{
    if (age <= 24.0f) {
        return (age + 1.0f) / 25.0f;
    }
    if (age <= 60.0f) {
        return Lerp(0.5f, 1.0f, (age - 24.0f) / 36.0f);
    }
    return 1.0f;
}

/*
================
CreateCityTree

With the spacing test, a spot closer than the sum of the two radii to a tree of the chunk,
or to an edge tree of a neighbour across a near edge, is refused; exactly the sum is fine.
================
*/
namespace {

void InitTree(CityTreeList* list, CMVOrvaneTree* tree, int32_t sort, const qeFloat3& position,
              const qeFloat3& rotation, int32_t age, bool planted, int32_t maxAge, bool shareModel);

// A loaded tree (shareModel) wears its template's model until it is first drawn.
CMVOrvaneTree* MakeTree(CityTreeList* list, int32_t sort, const qeFloat3& position, const qeFloat3& rotation,
                        int32_t age, TerrainChunk* chunk, bool checkSpace, bool planted, int32_t maxAge,
                        bool shareModel)
{
    if (!list->Trees) {
        return nullptr;
    }
    if (checkSpace) {
        const TreeTemplate* t = list->TemplateOf(sort);
        const float r = t ? t->Radius : 1.0f;
        auto crowds = [&](const CRefContainer<CMVOrvaneTree>& trees) {
            for (uint32_t i = 0; i < trees.ElementNum(); i++) {
                if (trees[i] && NatureDistance(trees[i]->Position, position) < r + trees[i]->Radius) {
                    return true;
                }
            }
            return false;
        };
        if (chunk) {
            if (crowds(chunk->Trees)) {
                return nullptr;
            }
            TerrainChunk* neighbours[4];
            const int32_t n = EdgeNeighbours(chunk, position, neighbours, 77);
            for (int32_t i = 0; i < n; i++) {
                if (crowds(neighbours[i]->EdgeTrees)) {
                    return nullptr;
                }
            }
        } else {
            for (uint32_t i = 0; i < list->Trees->ElementNum(); i++) {
                const CMVOrvaneTree* other = (*list->Trees)[i];
                if (NatureDistance(other->Position, position) < r + other->Radius) {
                    return nullptr;
                }
            }
        }
    }
    CMVOrvaneTree* tree = list->Trees->Add(new CMVOrvaneTree);
    InitTree(list, tree, sort, position, rotation, age, planted, maxAge, shareModel);
    return tree;
}

} // namespace

CMVOrvaneTree* CreateCityTree(CityTreeList* list, int32_t sort, const qeFloat3& position, const qeFloat3& rotation,
                              int32_t age, TerrainChunk* chunk, bool checkSpace, bool planted, int32_t maxAge)
{
    return MakeTree(list, sort, position, rotation, age, chunk, checkSpace, planted, maxAge, false);
}

void InitCityTree(CityTreeList* list, CMVOrvaneTree* tree, int32_t sort, const qeFloat3& position,
                  const qeFloat3& rotation, int32_t age, bool planted, int32_t maxAge)
{
    InitTree(list, tree, sort, position, rotation, age, planted, maxAge, false);
}

const QE_Assembly* TreeModelWorn(const CMVOrvaneTree* tree)
{
    return tree->Assembly ? tree->Assembly : tree->SharedModel;
}

/*
================
WearOwnTreeModel

The shared model copied into the tree's own assembly, as a tree made with its own model
has it: placed, turned and scaled, stepped once as seen from far away, hidden, in the
list's look.
================
*/
QE_Assembly* WearOwnTreeModel(CityTreeList* list, CMVOrvaneTree* tree)
{
    if (const QE_Assembly* shared = tree->SharedModel) {
        tree->SharedModel = nullptr;
        PutModel(tree, shared, tree->SharedScale);
        ShowTreeLook(list, tree, false, false);
    }
    return tree->Assembly;
}

namespace {

void InitTree(CityTreeList* list, CMVOrvaneTree* tree, int32_t sort, const qeFloat3& position,
              const qeFloat3& rotation, int32_t age, bool planted, int32_t maxAge, bool shareModel)
{
    tree->Sort = sort;
    tree->Position = position;
    tree->Age = (float)age;
    tree->MaxAge = maxAge;
    tree->Rotation = rotation;
    tree->BasePosition = position;
    tree->TileX = RoundAwayFromZero(position.x);
    tree->TileZ = RoundAwayFromZero(position.z);
    const TreeTemplate* t = list->TemplateOf(sort);
    const float scale = tree->Age >= (float)(maxAge - 12) ? 1.0f : TreeScaleForAge(tree->Age);
    if (t) {
        QE_Assembly* model = ModelForAge(t, tree->Age, maxAge);
        if (shareModel && !tree->Assembly && SharableModel(model)) {
            tree->SharedModel = model;
            tree->SharedScale = scale;
        } else {
            PutModel(tree, model, scale);
            ShowTreeLook(list, tree, false, false);
        }
        tree->Radius = t->Radius;
    } else {
        // Kept without a model: its file or save row stays as it was read.
        LogMessage(L"Error! InitCityTree: unknown tree sort %d", (int)sort);
    }
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
        tree->ChunkIndex[0] = index.Column;
        tree->ChunkIndex[1] = index.Row;
        if (TerrainChunk* chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 76) : nullptr) {
            chunk->Trees.Add(tree);
            if (position.x < chunk->X0 + 10 || position.x > chunk->X1 - 10 || position.z < chunk->Z0 + 10 ||
                position.z > chunk->Z1 - 10) {
                chunk->EdgeTrees.Add(tree);
            }
        }
    }
    tree->Run.Lumber = TreeLumberForAge(sort, tree->Age);
    if (!list->FullLook) {
        ShowTreeLook(list, tree, false, false);
    }
    tree->Planted = planted ? 1 : 0;
}

} // namespace

void ReleaseCityTree(CityTreeList* list, CMVOrvaneTree* tree)
{
    if (list->SelectedTree == tree) {
        MoveNatureHover(tree, nullptr, TREE_HOVER_PANEL);
        list->SelectedTree = nullptr;
    }
    // A villager whose job still points at the tree is a fault of the job; the release goes on.
    for (uint32_t i = 0; list->Villagers && i < list->Villagers->ElementNum(); i++) {
        const CMVOrvaneHuman* villager = (*list->Villagers)[i];
        if (villager && !villager->RemovalFlag && villager->AIActionObject == tree) {
            LogMessage(L"Error! ReleaseCityTree Tree attached on human (AIState: %d)", villager->AIState);
        }
    }
    // The chunk lists and the frame's lists only borrow the tree. A released terrain has
    // no chunks left to hold it.
    if (TerrainChunk* chunk = ExistingTerrainChunk(tree->ChunkIndex[0], tree->ChunkIndex[1])) {
        chunk->Trees.FindAndDeleteElement(tree);
        chunk->EdgeTrees.FindAndDeleteElement(tree);
    }
    list->DrawListA.FindAndDeleteElement(tree);
    list->DrawListB.FindAndDeleteElement(tree);
    list->FallingTrees.FindAndDeleteElement(tree);
    tree->ReleaseAssembly();                   // the tree's own copy of its model
    tree->SharedModel = nullptr;               // or the template's, which stays
    tree->Destination = nullptr;
}

void ReleaseCityTrees(CityTreeList* list)
{
    if (list->Trees) {
        for (uint32_t i = 0; i < list->Trees->ElementNum(); i++) {
            ReleaseCityTree(list, (*list->Trees)[i]);
        }
        list->Trees->DeleteAllPointers();
    }
    list->DrawListA.ClearPointers();
    list->DrawListB.ClearPointers();
    list->FallingTrees.ClearPointers();
    list->SelectedTree = nullptr;
    if (list->FallCurves) {
        for (int32_t i = 0; i < TREE_FALL_CURVES; i++) {
            list->FallCurves[i].ReleasePoints();
        }
    }
}

void CMVOrvaneTree::SetMarkedForCutting(CMVOrvaneTree* tree, bool mark, uint8_t byBuilding)
{
    if (mark) {
        if (!tree->Run.MarkedForCutting) {
            MarkedForClearingCount++;
            tree->PathFailures = 0;
        }
        tree->Run.MarkedByBuilding = byBuilding;
        tree->Run.MarkedForCutting = 1;
        return;
    }
    if (tree->Run.MarkedForCutting) {
        MarkedForClearingCount--;
    }
    tree->Run.MarkedForCutting = 0;
    tree->Run.MarkedByBuilding = byBuilding;
    if (tree->Worker && !Removed(tree->Worker)) {
        tree->Worker->AIActionObject = nullptr;
        if (NatureServicesTable.SetWorkerIdle) {
            NatureServicesTable.SetWorkerIdle(tree->Worker, 41);
        }
        tree->Worker = nullptr;
    }
}

void SetTreeMarkedByBuilding(CMVOrvaneTree* tree)
{
    tree->Run.MarkedByBuilding = 1;
}

CMVOrvaneTree* FindNearestFellableTree(CityTreeList* list, const qeFloat3& position, float maxDistance, float minAge)
{
    CMVOrvaneTree* best = nullptr;
    float nearest = 10000.0f;
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*list->Trees)[i];
        if (tree->RemovalFlag || (tree->Worker && !Removed(tree->Worker)) || tree->Run.Falling || tree->Age < minAge) {
            continue;
        }
        const float d = NatureDistance(tree->Position, position);
        if (d <= maxDistance && d < nearest) {
            nearest = d;
            best = tree;
        }
    }
    return best;
}

int32_t CountTreesInRadius(CityTreeList* list, const qeFloat3& position, float radius)
{
    int32_t n = 0;
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        n += NatureDistance((*list->Trees)[i]->Position, position) <= radius ? 1 : 0;
    }
    return n;
}

/*
================
FindTreePlantingSort

The sort of the nearest tree within 128 (0 when none), or -1 when the spot is too close
to a tree: in the own chunk down to 0.9 x the two radii, elsewhere down to the two radii.
================
*/
int32_t FindTreePlantingSort(CityTreeList* list, const qeFloat3& position, TerrainChunk* chunk)
{
    const TreeTemplate* first = list->TemplateOf(0);
    const float r0 = first ? first->Radius : 1.0f;
    int32_t best = -1;
    float nearest = 128.0f;
    auto consider = [&](const CMVOrvaneTree* t, float factor) {
        const float d = NatureDistance(t->Position, position);
        if ((r0 + t->Radius) * factor > d) {
            return false;
        }
        if (d < nearest) {
            nearest = d;
            best = t->Sort;
        }
        return true;
    };
    if (chunk) {
        for (uint32_t i = 0; i < chunk->Trees.ElementNum(); i++) {
            if (chunk->Trees[i] && !consider(chunk->Trees[i], 0.9f)) {
                return -1;
            }
        }
        TerrainChunk* neighbours[4];
        const int32_t n = EdgeNeighbours(chunk, position, neighbours, 81);
        for (int32_t k = 0; k < n; k++) {
            for (uint32_t i = 0; i < neighbours[k]->EdgeTrees.ElementNum(); i++) {
                if (neighbours[k]->EdgeTrees[i] && !consider(neighbours[k]->EdgeTrees[i], 1.0f)) {
                    return -1;
                }
            }
        }
    } else {
        for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
            if (!consider((*list->Trees)[i], 1.0f)) {
                return -1;
            }
        }
    }
    return best < 0 ? 0 : best;
}

CMVOrvaneTree* FindTreeById(CityTreeList* list, int32_t id)
{
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        if ((*list->Trees)[i]->ActorId == id) {
            return (*list->Trees)[i];
        }
    }
    return nullptr;
}

// Full look: every model entity but the last; the other look: the last entity alone.
void ShowTreeLook(CityTreeList* list, CMVOrvaneTree* tree, bool override, bool value)
{
    QE_Assembly* assembly = tree->Assembly;
    if (!assembly) {
        return;
    }
    const bool full = override ? value : list->FullLook != 0;
    const uint32_t count = assembly->Meshes.ElementNum();
    for (uint32_t i = 0; i < count; i++) {
        const bool enabled = full ? i != count - 1 || count == 1 : i == count - 1;
        struct Switch {
            bool On;
        } on{ enabled };
        assembly->Meshes[i]->ForAllMeshInstanceLODs(
            [](QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user) {
                if (instance) {
                    instance->State.Hidden = static_cast<Switch*>(user)->On ? 0 : 1;
                }
            },
            &on);
    }
}

void ToggleTreeLook(CityTreeList* list)
{
    list->FullLook = list->FullLook ? 0 : 1;
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        ShowTreeLook(list, (*list->Trees)[i], true, list->FullLook != 0);
    }
}

// Hover and the developer switches ---------------------------------------------------------------

void PickTreeUnderCursor(CityTreeList* list, const qeFloat3& rayStart, const qeFloat3& rayEnd)
{
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*list->Trees)[i];
        if (!tree->Assembly || !tree->Assembly->IsShown()) {
            continue;
        }
        // The alternative look is a small marker: it is picked near its foot only.
        const bool picked = list->FullLook ? SegmentPicksModel(tree->Assembly, tree->Position, rayStart, rayEnd)
                                           : SegmentPointDistance(rayStart, rayEnd, tree->Position) <= 0.5f;
        if (picked) {
            SetHoveredTree(list, tree);
            return;
        }
    }
}

void SetHoveredTree(CityTreeList* list, CMVOrvaneTree* tree)
{
    MoveNatureHover(list->SelectedTree, tree, TREE_HOVER_PANEL);
    list->SelectedTree = tree;
}

// The developer console's "CHB_REND_TREES": switched off, every tree's model is hidden
// and stepped once so that its meshes leave the frame.
void HideAllTrees(CityTreeList* list, bool drawTrees)
{
    list->DrawTrees = drawTrees ? 1 : 0;
    if (drawTrees) {
        return;
    }
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        QE_Assembly* assembly = (*list->Trees)[i]->Assembly;
        if (!assembly) {
            continue;
        }
        assembly->ShowAssembly(false, 2);
        assembly->EyePosition = EyePositionGlobal;
        assembly->DistanceToEye = NatureDistance(EyePositionGlobal, assembly->Position);
        QE_Assembly::UpdateAssembly(assembly, NatureFrameTime(), true, nullptr);
    }
}

static bool WearsANormalModel(const TreeTemplate* t, const QE_Assembly* assembly)
{
    for (uint32_t m = 0; m < t->NormalModels.ElementNum(); m++) {
        if (wcscmp(t->NormalModels[m]->FileName, assembly->FileName) == 0) {
            return true;
        }
    }
    return false;
}

// The developer console's reset: every tree that wears its small or old model becomes a
// grown tree of a normal model, between 60 and 72 months old. Its lifespan and lumber stay.
void ResetTreesToNormalModels(CityTreeList* list)
{
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*list->Trees)[i];
        const TreeTemplate* t = list->TemplateOf(tree->Sort);
        if (t && tree->SharedModel && !WearsANormalModel(t, tree->SharedModel)) {
            WearOwnTreeModel(list, tree);
        }
        if (!t || !tree->Assembly || WearsANormalModel(t, tree->Assembly)) {
            continue;
        }
        QE_Assembly* model = RandomNormalModel(t);
        if (!model) {
            continue;
        }
        tree->Assembly->ReleaseAssemblyElements();
        tree->Age = 60.0f + 12.0f * (float)(rand() % 1000) / 1000.0f;
        PutModel(tree, model, Lerp(0.5f, 1.0f, (tree->Age - 24.0f) / 36.0f), ModelEye::Camera);
    }
}

// Weather and seasons switch the emitters of one sort on every tree: a start restarts a
// stopped or paused emitter's timer; a locked emitter keeps its state.
void SetTreeEmitters(CityTreeList* list, int32_t emitterSort, bool on)
{
    for (uint32_t i = 0; list->Trees && i < list->Trees->ElementNum(); i++) {
        QE_Assembly* assembly = (*list->Trees)[i]->Assembly;
        for (uint32_t e = 0; assembly && e < assembly->ParticleEmitters.ElementNum(); e++) {
            CParticleEmiter* emitter = assembly->ParticleEmitters[e];
            if (emitter->EmiterSort != emitterSort || emitter->Locked) {
                continue;
            }
            if (on) {
                emitter->StartEmiter(1);
            } else {
                emitter->SetEmiterEnabled(1);
            }
        }
    }
}

// Growth and falls -------------------------------------------------------------------------------

void StartTreeFall(CMVOrvaneTree* tree)
{
    tree->Run.Falling = 1;
    tree->Run.SinkTime = 0.0f;
    static const wChar* const sounds[3] = { L"TreeFall_01", L"TreeFall_02", L"TreeFall_03" };
    static int32_t ids[3] = { -2, -2, -2 };
    PlayOneOfThree(tree->Position, sounds, ids);
}

void UpdateTreeGrowth(CityTreeList* list, CMVOrvaneTree* tree)
{
    const float growth = NatureServicesTable.TreeGrowth ? NatureServicesTable.TreeGrowth() : 1.0f;
    const float fast = NatureServicesTable.ForesterFastAgedTree ? NatureServicesTable.ForesterFastAgedTree() : 1.0f;
    const float old = tree->Age;
    tree->Age += tree->Planted ? fast * tree->GrowthFactor * growth : growth;
    tree->Run.Lumber = TreeLumberForAge(tree->Sort, tree->Age);
    const float oldAgeLine = (float)(tree->MaxAge - 12);
    const TreeTemplate* t = list->TemplateOf(tree->Sort);
    // A tree that grows into another model needs its own copy first; one that only grows
    // keeps sharing, at its new scale.
    const bool toOld = t && tree->Age >= oldAgeLine && old < oldAgeLine && t->OldModel;
    const bool toNormal = t && tree->Age > 24.0f && old <= 24.0f && t->NormalModels.ElementNum() > 0;
    if (tree->SharedModel && (toOld || toNormal)) {
        WearOwnTreeModel(list, tree);
    }
    if (tree->SharedModel) {
        tree->SharedScale = TreeScaleForAge(tree->Age);
    }
    if (t && tree->Age >= oldAgeLine && old < oldAgeLine && t->OldModel) {
        if (tree->Assembly) {
            tree->Assembly->ReleaseAssemblyElements();
        }
        PutModel(tree, t->OldModel, 1.0f, ModelEye::Camera);
    } else if (t && tree->Age > 24.0f && old <= 24.0f) {
        if (QE_Assembly* model = RandomNormalModel(t)) {
            if (tree->Assembly) {
                tree->Assembly->ReleaseAssemblyElements();
            }
            PutModel(tree, model, (tree->Age + 1.0f) / 25.0f, ModelEye::Camera);
            // The grown model starts with its weather emitters (sorts 1 and 2) stopped
            // until the weather switches them on; a locked emitter keeps its state.
            for (uint32_t e = 0; e < tree->Assembly->ParticleEmitters.ElementNum(); e++) {
                CParticleEmiter* emitter = tree->Assembly->ParticleEmitters[e];
                if ((emitter->EmiterSort == 1 || emitter->EmiterSort == 2) && !emitter->Locked) {
                    emitter->SetEmiterEnabled(1);
                }
            }
        }
    }
    if (tree->Assembly) {
        const float scale = TreeScaleForAge(tree->Age);
        SetAssemblyScale(tree->Assembly, qeFloat3(scale, scale, scale));
    }
    if (tree->Age >= (float)tree->MaxAge && !tree->Worker && !tree->Run.Falling) {
        tree->DiedOfAge = 1;
        list->FallingTrees.Add(tree);
        StartTreeFall(tree);
    }
}

void EvaluateTreeFall(CityTreeList* list, CMVOrvaneTree* tree)
{
    tree->FallProgress = Clamp(tree->Run.FallTime, 0.0f, 7.0f) / 7.0f;
    if (list->FallCurves && tree->FallCurve >= 0 && tree->FallCurve < TREE_FALL_CURVES &&
        list->FallCurves[tree->FallCurve].GetPointNum() > 0) {
        tree->Run.FallRotation = list->FallCurves[tree->FallCurve].GetValue(tree->FallProgress);
    }
}

namespace {

void PlaySlam(CMVOrvaneTree* tree)
{
    static const wChar* const sounds[3] = { L"TreeSlam_01", L"TreeSlam_02", L"TreeSlam_03" };
    static int32_t ids[3] = { -2, -2, -2 };
    PlayOneOfThree(tree->Position, sounds, ids);
}

// The fall is over: a tree that died of age is replaced by a young one of its sort, a
// felled one hands its lumber on; then the tree leaves the world.
void FinishFall(CityTreeList* list, CMVOrvaneTree* tree)
{
    if (!tree->DiedOfAge && NatureServicesTable.IncrementFelledStat) {
        NatureServicesTable.IncrementFelledStat();
    }
    if (tree->DiedOfAge) {
        const qeFloat3 rotation(0.0f, 6.2f * (float)(rand() % 1000) / 1000.0f, 0.0f);
        const int32_t age = 4 + rand() % 5;
        CMorvane_Terrain* terrain = GetTerrain();
        TerrainChunk* chunk = nullptr;
        if (terrain) {
            const TerrainChunkIndex index = terrain->GetChunkAtPosition(tree->Position);
            chunk = index.Column >= 0 ? terrain->GetTerrainChunk(index, 501) : nullptr;
        }
        const int32_t maxAge = DrawLifespan(156, 25, 180);
        CreateCityTree(list, tree->Sort, tree->Position, rotation, age, chunk, false, false, maxAge);
    } else if (NatureServicesTable.DeliverLumber) {
        NatureServicesTable.DeliverLumber(tree);
    }
    RemoveNatureObject(tree);
}

void HideTreeNow(CMVOrvaneTree* tree)
{
    HideModel(tree->Assembly);
}

} // namespace

/*
================
UpdateTrees

Month start: every tree grows. Then every falling tree follows its timeline: 7 seconds
along its curve, the slam after 5.5, sinking 4.5 units from 8 to 10.5, then the end.
Last the trees of the visible chunks are drawn.
================
*/
void UpdateTrees(CityTreeList* list)
{
    if (!list->Trees) {
        return;
    }
    if (list->GrowTrees && NatureServicesTable.MonthStarted && NatureServicesTable.MonthStarted()) {
        for (uint32_t i = 0; i < list->Trees->ElementNum(); i++) {
            UpdateTreeGrowth(list, (*list->Trees)[i]);
        }
    }
    const float dt = NatureFrameTime();
    for (int32_t i = (int32_t)list->FallingTrees.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneTree* tree = list->FallingTrees[(uint32_t)i];
        if (!tree) {
            list->FallingTrees.DeleteElement(i);
            continue;
        }
        tree->Run.FallTime += dt;
        if (!tree->SlamPlayed && tree->Run.FallTime > 5.5f) {
            tree->SlamPlayed = 1;
            PlaySlam(tree);
        }
        if (tree->Run.FallTime <= 8.0f) {
            EvaluateTreeFall(list, tree);
        } else if (tree->Run.FallTime <= 10.5f) {
            if (tree->Run.MarkedForCutting) {
                MarkedForClearingCount--;
            }
            tree->Run.MarkedForCutting = 0;
            tree->Run.SinkTime += dt;
        } else {
            list->FallingTrees.DeleteElement(i);
            FinishFall(list, tree);
        }
    }
    if (!list->DrawTrees) {
        return;
    }
    // The display pass: the trees of the visible chunks into this frame's list. Near a
    // building being placed (within half its radius) the trees show their alternative look,
    // so that the player sees the ground; with the alternative look on everywhere no
    // tree is singled out.
    CRefContainer<CMVOrvaneTree>& current = list->DrawToggle ? list->DrawListA : list->DrawListB;
    CRefContainer<CMVOrvaneTree>& previous = list->DrawToggle ? list->DrawListB : list->DrawListA;
    qeFloat3 placedAt(0.0f, 0.0f, 0.0f);
    float    placedRadius = 0.0f;
    const bool placing = NatureServicesTable.PlacedBuilding && NatureServicesTable.PlacedBuilding(&placedAt, &placedRadius);
    if (placing && list->FullLook) {
        placedRadius *= 0.5f;
    } else {
        placedAt = qeFloat3(0.0f, 0.0f, 0.0f);
        placedRadius = 0.0f;
    }
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            for (uint32_t c = 0; c < terrain->Rows[r]->ElementNum(); c++) {
                TerrainChunk* chunk = (*terrain->Rows[r])[c];
                if (!chunk->Visible) {
                    continue;
                }
                for (uint32_t t = 0; t < chunk->Trees.ElementNum(); t++) {
                    if (CMVOrvaneTree* tree = chunk->Trees[t]) {
                        WearOwnTreeModel(list, tree);   // a loaded tree's first drawing
                        if (placing && placedRadius > NatureDistance(placedAt, tree->Position)) {
                            ShowTreeLook(list, tree, true, false);
                        } else {
                            ShowTreeLook(list, tree, list->FullLook != 0, list->FullLook != 0);
                        }
                        current.Add(tree);
                    }
                }
            }
        }
    }
    for (uint32_t i = 0; i < previous.ElementNum(); i++) {
        if (previous[i]) {
            previous[i]->Run.DrawnThisFrame = 0;
        }
    }
    for (uint32_t i = 0; i < current.ElementNum(); i++) {
        CMVOrvaneTree* tree = current[i];
        UpdateTreeDisplay(list, tree);
        if (tree->Worker && !Removed(tree->Worker) && tree->Worker->AIActionObject != tree) {
            LogMessage(list->DrawToggle ? L"Error! UpdateTreeA:%d wrongworker attached Worker<%s> state:%d %d prof:%d"
                                        : L"Error! UpdateTreeB:%d wrongworker attached Worker<%s> state:%d %d prof:%d",
                       (int)i, tree->Worker->Name, tree->Worker->AIState, tree->Worker->AINextState,
                       tree->Worker->Profession);
            if (tree->Worker->AIActionObject) {
                LogMessage(L"Error! AIActionObjectType:%d", (int)tree->Worker->AIActionObject->GetActorType());
            }
            tree->Worker = nullptr;
        }
    }
    // The trees that left the visible chunks: with list A current they go through the
    // display test (out of view they are hidden there), with list B they are hidden at once.
    for (uint32_t i = 0; i < previous.ElementNum(); i++) {
        CMVOrvaneTree* tree = previous[i];
        if (!tree || tree->Run.DrawnThisFrame) {
            continue;
        }
        if (list->DrawToggle) {
            UpdateTreeDisplay(list, tree);
        } else {
            HideTreeNow(tree);
        }
    }
    list->DrawToggle = list->DrawToggle ? 0 : 1;
    previous.ClearPointers();
}

void UpdateTreeDisplay(CityTreeList* list, CMVOrvaneTree* tree)
{
    QE_Assembly* assembly = WearOwnTreeModel(list, tree);
    if (!assembly) {
        return;
    }
    list->TestedCount++;
    qeFloat3 angles = tree->Rotation + tree->Run.FallRotation;
    SetModelRotationFromAngles(assembly, angles);
    const float lift = Lerp(0.0f, 0.7f * assembly->Scale.x, Clamp(tree->FallProgress - 0.2f, 0.0f, 0.6f));
    if (tree->Run.SinkTime > 0.0f) {
        assembly->SetPosition(tree->BasePosition + qeFloat3(0, lift, 0) +
                              qeFloat3(0, -4.5f, 0) * (Clamp(tree->Run.SinkTime, 0.0f, 2.5f) / 2.5f));
    } else if (tree->FallProgress > 0.0f) {
        assembly->SetPosition(tree->BasePosition + qeFloat3(0, lift, 0));
    }
    // The placed-model path: marked in or out of the camera's view and stepped while in it.
    const bool wasShown = assembly->IsShown() && assembly->InView;
    if (!assembly->IsShown()) {
        assembly->ShowAssembly(true, 2);
    }
    const bool inView = UpdatePlacedAssembly(assembly, AssemblyFrame.CameraFrustum, assembly->Position, NatureFrameTime(),
                                             "UpdateTreeDisplay");
    if (inView || wasShown) {
        list->UpdatedCount++;
    }
    if (inView && tree->Run.MarkedForCutting && NatureServicesTable.AddScreenMarker) {
        NatureServicesTable.AddScreenMarker(1, assembly->Position);
    }
    tree->Run.DrawnThisFrame = 1;
}

// The map's tree file ------------------------------------------------------------------------------

namespace {

#pragma pack(push, 1)
struct TreeFileRecord {
    qeFloat3 Position;
    qeFloat3 Rotation;
    int32_t  Sort;
    float    Age;
    int32_t  Column, Row;
    int32_t  Reserved;
    int32_t  Lumber;
};
#pragma pack(pop)
static_assert(sizeof(TreeFileRecord) == TREE_FILE_RECORD, "a record of the tree file is 48 bytes");

// A refused read takes out again the trees it made, newest first, so that the list, the
// chunks' lists and the falling list are as they were before it.
void RemoveTreesFrom(CityTreeList* list, uint32_t first)
{
    while (list->Trees && list->Trees->ElementNum() > first) {
        const uint32_t last = list->Trees->ElementNum() - 1;
        ReleaseCityTree(list, (*list->Trees)[last]);
        list->Trees->DeleteElementOrder(last);
    }
}

bool ReadTreesFile(CityTreeList* list, const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! LoadTreesData <%s>: the file cannot be opened", path);
        return false;
    }
    QE_ByteCursor cursor(&file);
    int32_t version = 0;
    int32_t count = 0;
    if (!cursor.Value(&version) || !cursor.Value(&count) || count < 0) {
        LogMessage(L"Error! LoadTreesData <%s>: no header", path);
        file.CloseFile();
        return false;
    }
    bool ok = true;
    for (int32_t i = 0; i < count; i++) {
        const int32_t maxAge = DrawLifespan(156, 37, 192);
        TreeFileRecord record;
        if (!cursor.Read(&record, sizeof(record))) {
            LogMessage(L"Error! LoadTreesData <%s>: %d trees listed, the file ends after %d", path, count, i);
            ok = false;
            break;
        }
        TerrainChunk* chunk = ChunkAt(record.Column, record.Row, 85);
        CMVOrvaneTree* tree = CreateCityTree(list, record.Sort, record.Position, record.Rotation, (int32_t)record.Age,
                                             chunk, false, false, maxAge);
        if (tree) {
            tree->Run.Reserved = record.Reserved;
            tree->Run.Lumber = record.Lumber;
        }
    }
    file.CloseFile();
    return ok;
}

} // namespace

/*
================
LoadTreesData

Creates the trees the map's file lists, each with a lifespan drawn anew. A count larger
than the records the file holds is a damaged file: "Error!" and false, but the trees read
before the damage stay. The terrain skipped seeding trees because the file exists, so
taking them out would leave the map with no trees at all.
================
*/
bool LoadTreesData(CityTreeList* list, const wChar* path)
{
    return ReadTreesFile(list, path);
}

bool SaveTreesData(CityTreeList* list, const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"wb") != 0) {
        return false;
    }
    const int32_t count = list->Trees ? (int32_t)list->Trees->ElementNum() : 0;
    bool ok = file.WriteInt32(1) && file.WriteInt32(count);
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneTree* tree = (*list->Trees)[(uint32_t)i];
        const TreeFileRecord record = { tree->Position, tree->Rotation, tree->Sort, tree->Age, tree->ChunkIndex[0],
                                        tree->ChunkIndex[1], tree->Run.Reserved, tree->Run.Lumber };
        ok = file.WriteBytes(&record, sizeof(record));
    }
    file.CloseFile();
    return ok;
}

// The save block -----------------------------------------------------------------------------------

bool SaveTreesToSaveFileBin(CityTreeList* list, QE_FileIO* file)
{
    if (!file || file->IsPackaged()) {
        return true;
    }
    const wChar tag[8] = { L'T', L'r', L'e', L'e', 0, 0, 0, 0 };
    const int32_t count = list->Trees ? (int32_t)list->Trees->ElementNum() : 0;
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteInt32(count);
    // A record is put together first and written whole: one write a tree, its fields read
    // together (the tree after it is asked of the memory meanwhile).
    static_assert(12 + 12 + 4 + 4 + 4 + 4 + 8 + sizeof(CMVOrvaneTree::SavedRun) + 1 + 4 + 16 == TREE_SAVE_RECORD,
                  "the tree record's fields");
    uint8_t record[TREE_SAVE_RECORD];
    for (int32_t i = 0; ok && i < count; i++) {
        const CMVOrvaneTree* tree = (*list->Trees)[(uint32_t)i];
        if (i + 1 < count) {
            const CMVOrvaneTree* next = (*list->Trees)[(uint32_t)i + 1];
            __builtin_prefetch(&next->Position);
            __builtin_prefetch(&next->ActorId);
            __builtin_prefetch(&next->Run);
            __builtin_prefetch(&next->Worker);
            __builtin_prefetch(&next->MaxAge);
        }
        const int32_t ids[4] = { tree->ActorId, tree->Worker ? tree->Worker->ActorId : -1,
                                 tree->Destination ? tree->Destination->ActorId : -1,
                                 tree->WaitingVillager ? tree->WaitingVillager->ActorId : -1 };
        uint8_t* at = record;
        const auto put = [&at](const void* source, size_t n) {
            memcpy(at, source, n);
            at += n;
        };
        put(&tree->Position, 12);
        put(&tree->Rotation, 12);
        put(&tree->MaxAge, 4);
        put(&tree->DiedOfAge, 4);
        put(&tree->Sort, 4);
        put(&tree->Age, 4);
        put(tree->ChunkIndex, 8);
        put(&tree->Run, sizeof(tree->Run));
        put(&tree->Planted, 1);
        put(&tree->GrowthFactor, 4);
        put(ids, 16);
        ok = file->WriteBytes(record, TREE_SAVE_RECORD);
    }
    ok = ok && file->WriteInt32((int32_t)list->FallingTrees.ElementNum());
    for (uint32_t i = 0; ok && i < list->FallingTrees.ElementNum(); i++) {
        ok = file->WriteInt32(list->FallingTrees[i] ? list->FallingTrees[i]->ActorId : -1);
    }
    if (!ok) {
        LogMessage(L"Error! SaveTreesToSaveFileBin: a write failed");
    }
    return ok;
}

namespace {

// Bytes of one record in a save of version v.
int64_t TreeRecordBytes(int32_t v)
{
    int64_t bytes = TREE_SAVE_RECORD;
    bytes -= v < 60 ? 4 : 0;                   // maxAge
    bytes -= v < 131 ? 4 : 0;                  // diedOfAge
    bytes -= v < 47 ? 1 : 0;                   // planted
    bytes -= v < 55 ? 4 : 0;                   // growthFactor
    bytes -= v < 43 ? 4 : 0;                   // waiting villager
    return bytes;
}

bool ReadTreeBlock(CityTreeList* list, QE_FileIO* file, int32_t v);

} // namespace

/*
================
LoadTreeFromSaveFileBin

Fields added by later save versions are read only from saves that have them. A count of
trees or falling ids beyond the bytes left is a damaged block: "Error!", the trees this
read made are taken out again (with their places in the falling list), the load is
refused.
================
*/
bool LoadTreeFromSaveFileBin(CityTreeList* list, QE_FileIO* file, int32_t v)
{
    const uint32_t first = list->Trees ? list->Trees->ElementNum() : 0;
    const uint32_t falling = list->FallingTrees.ElementNum();
    if (ReadTreeBlock(list, file, v)) {
        return true;
    }
    RemoveTreesFrom(list, first);
    while (list->FallingTrees.ElementNum() > falling) {
        list->FallingTrees.DeletePointerOrder(list->FallingTrees.ElementNum() - 1);
    }
    return false;
}

namespace {

bool ReadTreeBlock(CityTreeList* list, QE_FileIO* file, int32_t v)
{
    QE_ByteCursor cursor(file);
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadTreeFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadTreeFromSaveFileBin <%s>", tag);
    int32_t count = 0;
    if (!cursor.Count(&count, TreeRecordBytes(v))) {
        LogMessage(L"Error! LoadTreeFromSaveFileBin: %d trees for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        qeFloat3 position, rotation;
        int32_t maxAge = 0, diedOfAge = 0, sort = 0, chunkIndex[2] = {};
        float age = 0.0f;
        bool ok = cursor.Read(&position, 12) && cursor.Read(&rotation, 12);
        if (v >= 60) {
            ok = ok && cursor.Value(&maxAge);
        } else {
            maxAge = DrawLifespan(156, 25, 180);
        }
        if (v >= 131) {
            ok = ok && cursor.Value(&diedOfAge);
        }
        ok = ok && cursor.Value(&sort) && cursor.Value(&age) && cursor.Read(chunkIndex, 8);
        if (!ok) {
            LogMessage(L"Error! LoadTreeFromSaveFileBin: tree %d is cut short", i);
            return false;
        }
        if (v < 60 && age > (float)maxAge) {
            maxAge = (int32_t)ceilf(age) + ClampInt(rand() % 4 + 1, 1, 4);
        }
        TerrainChunk* chunk = ChunkAt(chunkIndex[0], chunkIndex[1], 85);
        CMVOrvaneTree* tree = MakeTree(list, sort, position, rotation, (int32_t)age, chunk, false, false, maxAge, true);
        // The fields of a tree that could not be made go into a scratch tree, made only then.
        std::unique_ptr<CMVOrvaneTree> scratch(tree ? nullptr : new CMVOrvaneTree);
        CMVOrvaneTree* into = tree ? tree : scratch.get();
        ok = cursor.Read(&into->Run, (int64_t)sizeof(into->Run));
        if (v >= 47) {
            ok = ok && cursor.Value(&into->Planted);
        }
        if (v >= 55) {
            ok = ok && cursor.Value(&into->GrowthFactor);
        }
        int32_t id = -1;
        ok = ok && cursor.Value(&id) && cursor.Value(&into->WorkerId) && cursor.Value(&into->DestinationId);
        if (v >= 43) {
            ok = ok && cursor.Value(&into->WaitingVillagerId);
        }
        if (v >= 131) {
            into->DiedOfAge = diedOfAge;
        }
        if (tree) {
            tree->ActorId = id;
        }
        if (!ok) {
            LogMessage(L"Error! LoadTreeFromSaveFileBin: tree %d is cut short", i);
            return false;
        }
    }
    int32_t falling = 0;
    if (!cursor.Count(&falling, 4)) {
        LogMessage(L"Error! LoadTreeFromSaveFileBin: %d falling trees for %d bytes left", falling,
                   (int)cursor.BytesLeft());
        return false;
    }
    for (int32_t i = 0; i < falling; i++) {
        int32_t id = -1;
        if (!cursor.Value(&id)) {
            LogMessage(L"Error! LoadTreeFromSaveFileBin: falling tree %d is cut short", i);
            return false;
        }
        if (CMVOrvaneTree* tree = FindTreeById(list, id)) {
            list->FallingTrees.Add(tree);
            if (v < 131 && tree->Age >= (float)tree->MaxAge) {
                tree->DiedOfAge = 1;
            }
        }
    }
    return true;
}

} // namespace

void ResetTreePointersAfterLoad(CityTreeList* list, CContainer<CMVOrvaneHuman>* villagers,
                                QEActor* (*findBuilding)(int32_t id))
{
    const int32_t TREE_CUTTING = 4;
    const int32_t GO_TO_WORK = 3;
    for (uint32_t t = 0; list->Trees && t < list->Trees->ElementNum(); t++) {
        CMVOrvaneTree* tree = (*list->Trees)[t];
        tree->Worker = nullptr;
        int32_t index = -1;
        if (CMVOrvaneHuman* worker = FindLiveVillagerById(villagers, tree->WorkerId, &index)) {
            const bool onThis = worker->AIActionObject == tree;
            if (onThis && (worker->AIState == TREE_CUTTING ||
                           (worker->AIState == GO_TO_WORK && worker->AINextState == TREE_CUTTING))) {
                tree->Worker = worker;
            } else {
                LogMessage(L"Warning! ResetTreePointersAfterLoad Tree:%d Worker<%s>%d AttachedOnThisHuman:%d state:%d %d",
                           (int)t, worker->Name, index, onThis ? 1 : 0, worker->AIState, worker->AINextState);
            }
        }
        tree->Destination = tree->DestinationId != -1 && findBuilding ? findBuilding(tree->DestinationId) : nullptr;
        tree->WaitingVillager = FindLiveVillagerById(villagers, tree->WaitingVillagerId);
    }
}
