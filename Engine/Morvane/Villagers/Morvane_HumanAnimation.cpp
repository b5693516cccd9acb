// A villager's look: the clip started by name on its model's animation player, and the
// off-thread update of the model (size by age, the one-time colouring from the appearance
// tables, the animation step of the model and its attachments, the assembly update).

#include "Morvane_OrvaneHuman.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"

#include <atomic>
#include <cstdlib>

namespace {

// Villagers take the appearance rows in turn, one counter over the three tables.
std::atomic<int32_t> AppearanceCounter{ 0 };

// The fourth colour is a mix of two browns picked by a roll of 0..100.
struct ColourPair {
    int32_t UpTo;
    float   A[3], B[3];
};
const ColourPair ColourPairs[3] = {
    { 14, { 0.843f, 0.557f, 0.0f }, { 0.223f, 0.141f, 0.0f } },
    { 39, { 0.671f, 0.623f, 0.075f }, { 0.223f, 0.141f, 0.0f } },
    { 100, { 0.373f, 0.244f, 0.208f }, { 0.162f, 0.084f, 0.0f } },
};

struct Colouring {
    float Slots[4][4];
};

void ColourInstance(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user)
{
    if (!instance) {
        return;
    }
    const Colouring* colours = static_cast<const Colouring*>(user);
    for (int32_t slot = 0; slot < 4; slot++) {
        for (int32_t c = 0; c < 4; c++) {
            instance->State.ShaderVectors[slot][c] = colours->Slots[slot][c];
        }
    }
}

void TintInstance(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void*)
{
    if (instance) {
        for (float& t : instance->State.Tint) {
            t = 1.0f;
        }
    }
}

int32_t AppearanceTable(const CMVOrvaneHuman* villager)
{
    if (villager->Age >= 144 && villager->Gender == 0) {
        return TABLE_APPEARANCE_MEN;
    }
    if (villager->Age >= 144 && villager->Gender == 1) {
        return TABLE_APPEARANCE_WOMEN;
    }
    return TABLE_APPEARANCE_OTHERS;
}

// The villager's per-frame mesh lookups report under the villager's own source name, one
// line for each step that looks the model's meshes up.
const char* const HUMAN_SOURCE = "Engine\\Morvane\\Morvane_OrvaneHuman";
const char* const HUMAN_ASYNC_UPDATE = "CMVOrvaneHuman::UpdateHumanAsinc";
const int HUMAN_COLOUR_LOOKUP_LINE = 2477;
const int HUMAN_TINT_LOOKUP_LINE = 2515;
const int HUMAN_ANIMATION_LOOKUP_LINE = 2537;

// Every mesh and level of detail of the model's own elements; a mesh the lookup does not
// find is reported and passed over. False when any was missing.
bool ForEachFoundInstance(QE_Assembly* model, int line, AssemblyInstanceCallback callback, void* user)
{
    bool all = true;
    for (uint32_t e = 0; e < model->Meshes.ElementNum(); e++) {
        QE_AssemblyMesh* element = model->Meshes[e];
        if (!element) {
            continue;
        }
        const int32_t count = (int32_t)element->LODs.ElementNum();
        for (int32_t level = -1; level < count; level++) {
            const int32_t id = level < 0 ? element->MeshId : element->LODs[(uint32_t)level]->MeshId;
            if (id < 0) {
                continue;
            }
            QE_Mesh* mesh = GetMeshChecked((uint32_t)id, HUMAN_SOURCE, line, HUMAN_ASYNC_UPDATE);
            if (!mesh) {
                all = false;
                continue;
            }
            if (callback) {
                callback(element, level, mesh, GetMeshInstance((uint32_t)id), user);
            }
        }
    }
    return all;
}

// Once every mesh of the model has loaded: the row's three colours and a fourth mixed
// from a colour pair. An empty appearance table leaves the model as it is (a row number
// modulo no rows has no answer).
void ApplyColours(CMVOrvaneHuman* villager)
{
    QE_Assembly* model = villager->Assembly;
    // A mesh the lookup cannot find has not loaded: the colours wait.
    if (!ForEachFoundInstance(model, HUMAN_COLOUR_LOOKUP_LINE, nullptr, nullptr)) {
        return;
    }
    model->CheckIfAssemblyIsLoaded();
    if (!model->MeshesLoaded) {
        return;
    }
    const int32_t table = AppearanceTable(villager);
    const int32_t rows = GetBaseRowCount(table);
    if (rows <= 0) {
        return;
    }
    if (villager->AppearanceRow == -1) {
        villager->AppearanceRow = AppearanceCounter.fetch_add(1) % rows;
    }
    const int32_t row = villager->AppearanceRow;
    Colouring colours = {};
    for (int32_t slot = 0; slot < 3; slot++) {
        QueryFieldFloat3(table, row, 2 + 3 * slot, colours.Slots[slot]);
        colours.Slots[slot][3] = 1.0f;
    }
    const int32_t roll = rand() % 101;
    const ColourPair& pair = roll <= 14 ? ColourPairs[0] : (roll <= 39 ? ColourPairs[1] : ColourPairs[2]);
    const float t = (float)(rand() % 6) / 5.0f;
    for (int32_t c = 0; c < 3; c++) {
        colours.Slots[3][c] = pair.A[c] * (1.0f - t) + pair.B[c] * t;
    }
    colours.Slots[3][3] = 1.0f;
    model->ForAllMeshInstanceLODs(ColourInstance, &colours);
    villager->ColoursApplied = 1;
}

} // namespace

/*
================
CMVOrvaneHuman::PlayAnimation

The clip is looked for among the states of the animation player of the model's first
mesh and blended in from the clip that played over blendTime; without a model, a player
or a state of that name AnimationMissing stays set, the clip that plays goes on, and the
per-frame update tries again while the villager is seen.
================
*/
bool CMVOrvaneHuman::PlayAnimation(const wChar* name, float blendTime)
{
    copywchar(name ? name : L"", HUMAN_NAME_LENGTH, AnimationName);
    AnimationMissing = 1;
    QE_Assembly* model = Assembly;
    if (!model || model->Meshes.ElementNum() == 0 || !model->Meshes[0]) {
        return false;
    }
    // The mesh manager's lookup reports a mesh id that names no mesh with this place.
    if (model->Meshes[0]->MeshId == -1
        || !GetMeshChecked((uint32_t)model->Meshes[0]->MeshId, "Engine\\Morvane\\Morvane_OrvaneHuman", 2626,
                           "CMVOrvaneHuman::PlayAnimation")) {
        return false;
    }
    MeshInstance* instance = GetMeshInstance((uint32_t)model->Meshes[0]->MeshId);
    AnimationSystem* player = instance ? instance->Animation : nullptr;
    if (!player || !player->GetSet() || !PlayAnimationClip(player, AnimationName, 0.0f, blendTime)) {
        return false;
    }
    const SkinNode* current = player->Runtime.CurrentNode;
    if (current && current->Clip) {
        AnimationMissing = 0;
    }
    return AnimationMissing == 0;
}

/*
================
CMVOrvaneHuman::UpdateHumanAsinc

On the animal-paths thread, for the villagers the main thread drew this frame; the main
thread waits for it before it draws.
================
*/
void CMVOrvaneHuman::UpdateHumanAsinc()
{
    AsyncUpdateCount++;
    QE_Assembly* model = Assembly;
    if (!model || !model->IsShown()) {
        return;
    }
    const float size = Age < 72 ? 0.5f : (Age < 144 ? 0.75f : 1.0f);
    ToolScale = qeFloat3(size, size, size);
    SetAssemblyScale(model, ToolScale);
    if (!ColoursApplied) {
        ApplyColours(this);
    }
    ForEachFoundInstance(model, HUMAN_TINT_LOOKUP_LINE, TintInstance, nullptr);
    // On the game's time, as the walk itself: a paused town's villagers stand still. A
    // building's display villager slows its clips to the pace of its walk.
    const float gameTime = QEngine ? QEngine->GameDelta : 0.0f;
    UpdateAssemblyAnimations(model, gameTime * WalkSpeed * AnimationSpeedFactor,
                             AssemblyStepCaller(HUMAN_ASYNC_UPDATE, HUMAN_SOURCE, HUMAN_ANIMATION_LOOKUP_LINE));
    QE_Assembly::UpdateAssembly(model, gameTime, true, nullptr);
}
