// The orchard trees' looks: a new seedling's three models from its sort's template, the
// tree and fruit stages with their interpolated scale and colour, the blossom's fade-in and
// the assembly pass that culls and updates the ground and the trees every frame.
#include "Morvane_OrvaneOrchard.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cstdlib>

namespace {

OrchardServices& S() { return OrchardServicesTable; }
int32_t Rand() { return S().Random ? S().Random() : rand(); }

// The factor t is not clamped here, so callers cap their timers first. With a = 0.1, b = 1 and t =
// 0.5 the result is 0.1 - 0.05 + 0.5 = 0.55.
qeFloat3 Lerp(const qeFloat3& a, const qeFloat3& b, float t) { return a - a * t + b * t; }

// A random model of a stage of n models.
int32_t RandomVariant(int32_t n)
{
    // The early return also keeps an empty list away from a modulo by zero. Index 0 is then not a
    // valid model, so callers check the count before they index.
    if (n <= 1) {
        return 0;
    }
    return std::min(Rand() % n, n - 1);
}

// The pointer comes in by reference and is nulled, so a second call on the same member does
// nothing.
void FreeModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

// The copy belongs to the caller and must go through FreeModel. The template keeps its source
// model, which many trees share.
QE_Assembly* PlacedCopy(const QE_Assembly* source, const qeFloat3& at, const qeMatrix& turn, bool show)
{
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::CopyAssembly(model, source);
    model->SetPosition(at);
    qeMatrix normal;
    OrthonormalizeMatrix(normal, turn);
    model->SetRotationMatrix(normal);
    model->ShowAssembly(show, 2);
    return model;
}

// Null means there is no instance to write to, and callers skip that mesh. A negative MeshId has
// to be caught before the cast, because -1 would become 4294967295.
MeshInstance* InstanceOf(QE_Assembly* model, uint32_t mesh)
{
    if (!model || mesh >= model->Meshes.ElementNum() || model->Meshes[mesh]->MeshId < 0) {
        return nullptr;
    }
    return GetMeshInstance((uint32_t)model->Meshes[mesh]->MeshId);
}

// The stage list's first stage, passed at once when its factor is exactly 0 and a second
// follows: from-values, current scale, to-values, duration and index.
void EnterFirstStage(const CContainer<OrchardVisualStage>& stages, const qeFloat3& startScale,
                     const qeFloat3& startColour, float unit, qeFloat3* scale, qeFloat3* scaleFrom, qeFloat3* scaleTo,
                     qeFloat3* colourFrom, qeFloat3* colourTo, float* duration, int32_t* index)
{
    // The list is read without a count check, so callers must not pass an empty one.
    const OrchardVisualStage* first = stages[0];
    *scaleFrom = startScale;
    *colourFrom = startColour;
    *scale = startScale;
    *scaleTo = first->Scale;
    *colourTo = first->Color;
    *duration = first->DurationFactor * unit;
    *index = 0;
    // Only one stage is skipped. With factors 0 and 2 and a unit of 30, growth starts at the first
    // stage's scale, lasts 60 and has index 1. The model is not touched here and stays the one
    // taken from the first stage.
    if (first->DurationFactor == 0.0f && stages.ElementNum() > 1) {
        const OrchardVisualStage* second = stages[1];
        *scaleFrom = first->Scale;
        *colourFrom = first->Color;
        *scale = first->Scale;
        *scaleTo = second->Scale;
        *colourTo = second->Color;
        *duration = second->DurationFactor * unit;
        *index = 1;
    }
}

void Hide(QE_Assembly* model, float dt)
{
    // A model already out of view costs nothing; one that was in view gets one more update after
    // its mark is cleared.
    if (model && model->InView) {
        MarkAssemblyTreeInView(model, 0);
        QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
    }
}

void HideSeedling(CMVOrvaneOrchardSeedling* s, float dt)
{
    // Each of the three models may be null; Hide skips those.
    Hide(s->TreeModel, dt);
    Hide(s->BlossomModel, dt);
    Hide(s->FruitModel, dt);
}

void ShowAt(QE_Assembly* model, const qeFloat3& eye, float distance)
{
    // The model must not be null. This only sets marks and eye data, so the caller still has to
    // run UpdateAssembly afterwards.
    MarkAssemblyTreeInView(model, 1);
    model->EyePosition = eye;
    model->DistanceToEye = distance;
}

// Meshes from index shown onward get scale 0 and vanish without being removed. With shown = 3 and
// f = 0.5, meshes 0 to 2 stand at 0.5 and mesh 3 at 0. A null colour leaves the instance colours
// as they are.
void ScaleMeshes(QE_Assembly* model, int32_t shown, float f, const qeFloat3* colour)
{
    for (uint32_t j = 0; j < model->Meshes.ElementNum(); j++) {
        if (MeshInstance* in = InstanceOf(model, j)) {
            const float s = ((int32_t)j < shown ? 1.0f : 0.0f) * f;
            in->State.Scale[0] = in->State.Scale[1] = in->State.Scale[2] = s;
            if (colour) {
                in->State.Color[0] = colour->x;
                in->State.Color[1] = colour->y;
                in->State.Color[2] = colour->z;
                in->State.Color[3] = 1.0f;
            }
        }
    }
}

} // namespace

/*
================
CreateOrchardSeedling

A new tree at its grid place: a random yaw unless the sort forbids it, the tree model of
the first tree stage (its first stage passed at once when that stage lasts no time), the
hidden blossom and the hidden fruit.
================
*/
CMVOrvaneOrchardSeedling* CreateOrchardSeedling(CMVOrvaneOrchard* o, const qeFloat3& p)
{
    CMVOrvaneOrchardSeedling* s = new CMVOrvaneOrchardSeedling;
    s->SetPosition(p);
    s->TreeStageTimer = 0.0f;
    qeMatrix turn(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    if (o->OrchardSort < 0 || o->OrchardSort >= GetBaseRowCount(ORCHARD_SORT_TABLE)) {
        QueryFieldInt(ORCHARD_SORT_TABLE, o->OrchardSort, 12);   // logs the bad row: no yaw
    } else if (GetFieldInt(ORCHARD_SORT_TABLE, 12, o->OrchardSort) == 0) {
        // The roll gives 0 to 6.1938 radians, nearly a full turn. The same matrix goes to the
        // tree, the blossom and the fruit, so the three line up.
        MatrixRotationRollPitchYaw(turn, 0.0f, (float)(Rand() % 1000) / 1000.0f * 6.2f, 0.0f);
    }
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    // The caller gets a seedling even when its sort has no template; it then has a place but no
    // models from here.
    if (!t) {
        return s;
    }
    if (t->VisualStages.ElementNum() > 0) {
        const OrchardVisualStage* first = t->VisualStages[0];
        s->ModelVariant = RandomVariant((int32_t)first->Models.ElementNum());
        if (first->Models.ElementNum() > 0) {
            s->TreeModel = PlacedCopy(first->Models[(uint32_t)s->ModelVariant], p, turn, true);
        }
        // This stands outside the model check, so a first stage without a model still sets scales
        // and timing. GrowthDuration is the unit that the stage factors multiply.
        EnterFirstStage(t->VisualStages, t->StartScale, t->StartColour, o->GrowthDuration, &s->TreeScale,
                        &s->TreeScaleFrom, &s->TreeScaleTo, &s->TreeColourFrom, &s->TreeColourTo, &s->TreeStageDuration,
                        &s->TreeStageIndex);
    }
    if (t->VisualFlowerStages.ElementNum() > 0 && t->VisualFlowerStages[0]->Models.ElementNum() > 0) {
        s->BlossomModel = PlacedCopy(t->VisualFlowerStages[0]->Models[0], p, turn, false);
        // ScaleMeshes compares mesh indices with this number, so meshes 0 to 999 count as shown.
        s->BlossomMeshesShown = 1000;
    }
    if (t->VisualFruitStages.ElementNum() > 0 && t->VisualFruitStages[0]->Models.ElementNum() > 0) {
        // Unlike the tree's, the fruit's stage values are set only when its first stage has a
        // model.
        EnterFirstStage(t->VisualFruitStages, t->FruitStartScale, t->FruitStartColour, o->FruitDuration, &s->FruitScale,
                        &s->FruitScaleFrom, &s->FruitScaleTo, &s->FruitColourFrom, &s->FruitColourTo,
                        &s->FruitStageDuration, &s->FruitStageIndex);
        s->FruitModel = PlacedCopy(t->VisualFruitStages[0]->Models[0], p, turn, false);
    }
    return s;
}

void InterpolateSeedlingTree(CMVOrvaneOrchardSeedling* s, float delta)
{
    // Capping the timer holds a finished stage at its target. A stage of 60 with the timer at 20
    // and a delta of 10 gives t = 0.5; a stage of length 0 counts as complete, which avoids the
    // division.
    s->TreeStageTimer = std::min(s->TreeStageTimer + delta, s->TreeStageDuration);
    const float t = s->TreeStageDuration > 0.0f ? s->TreeStageTimer / s->TreeStageDuration : 1.0f;
    s->TreeScale = Lerp(s->TreeScaleFrom, s->TreeScaleTo, t);
    s->TreeColour = Lerp(s->TreeColourFrom, s->TreeColourTo, t);
}

// Moves on by one stage at most per call, and time beyond the stage's end is dropped because the
// timer restarts at 0. The last stage is never left, and without a template last is -1, so nothing
// advances.
void AdvanceSeedlingTreeStages(const CMVOrvaneOrchard* o, CMVOrvaneOrchardSeedling* s, float delta)
{
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    s->TreeStageTimer += delta;
    const int32_t last = t ? (int32_t)t->VisualStages.ElementNum() - 1 : -1;
    if (t && s->TreeStageIndex >= 0 && s->TreeStageIndex < last && s->TreeStageTimer > s->TreeStageDuration) {
        const OrchardVisualStage* done = t->VisualStages[(uint32_t)s->TreeStageIndex];
        s->TreeScaleFrom = done->Scale;
        s->TreeColourFrom = done->Color;
        s->TreeStageIndex++;
        const OrchardVisualStage* next = t->VisualStages[(uint32_t)s->TreeStageIndex];
        if (next->Models.ElementNum() > 0 && s->TreeModel) {
            // The rotation has to be copied out before FreeModel deletes the model that holds it.
            const qeMatrix turn = s->TreeModel->RotationMatrix;
            FreeModel(s->TreeModel);
            const int32_t variant = RandomVariant((int32_t)next->Models.ElementNum());
            s->TreeModel = PlacedCopy(next->Models[(uint32_t)variant], s->Position, turn, true);
            // The new model takes the scale last computed for the old one, so the tree does not
            // jump to the source model's size at the swap.
            SetAssemblyScale(s->TreeModel, s->TreeScale);
            QE_Assembly::UpdateAssembly(s->TreeModel, 0.0f, true, nullptr);
        }
        s->TreeScaleTo = next->Scale;
        s->TreeColourTo = next->Color;
        s->TreeStageTimer = 0.0f;
        s->TreeStageDuration = next->DurationFactor * o->GrowthDuration;
    }
    // A delta of 0 adds no time but caps the timer and recomputes scale and colour, so a stage
    // just entered starts from the finished stage's values.
    InterpolateSeedlingTree(s, 0.0f);
}

// Works like the tree's version with FruitDuration as the unit. The frame pass uses only the
// resulting colour; the fruit's size there comes from FruitFadeIn.
void AdvanceSeedlingFruitStages(const CMVOrvaneOrchard* o, CMVOrvaneOrchardSeedling* s, float delta)
{
    const OrchardPlantTemplate* t = OrchardTemplateOf(o);
    s->FruitStageTimer += delta;
    const int32_t last = t ? (int32_t)t->VisualFruitStages.ElementNum() - 1 : -1;
    if (t && s->FruitStageIndex >= 0 && s->FruitStageIndex < last && s->FruitStageTimer > s->FruitStageDuration) {
        const OrchardVisualStage* done = t->VisualFruitStages[(uint32_t)s->FruitStageIndex];
        s->FruitScaleFrom = done->Scale;
        s->FruitColourFrom = done->Color;
        s->FruitStageIndex++;
        const OrchardVisualStage* next = t->VisualFruitStages[(uint32_t)s->FruitStageIndex];
        if (next->Models.ElementNum() > 0 && s->FruitModel) {
            const qeMatrix turn = s->FruitModel->RotationMatrix;
            // Fruit is created hidden, so its shown state must be saved before the old model goes;
            // otherwise a stage change could reveal it.
            const bool shown = s->FruitModel->Shown != 0;
            FreeModel(s->FruitModel);
            const int32_t variant = RandomVariant((int32_t)next->Models.ElementNum());
            s->FruitModel = PlacedCopy(next->Models[(uint32_t)variant], s->Position, turn, shown);
            QE_Assembly::UpdateAssembly(s->FruitModel, 0.0f, true, nullptr);
        }
        s->FruitScaleTo = next->Scale;
        s->FruitColourTo = next->Color;
        s->FruitStageTimer = 0.0f;
        s->FruitStageDuration = next->DurationFactor * o->FruitDuration;
    }
    s->FruitStageTimer = std::min(s->FruitStageTimer, s->FruitStageDuration);
    const float f = s->FruitStageDuration > 0.0f ? s->FruitStageTimer / s->FruitStageDuration : 1.0f;
    s->FruitScale = Lerp(s->FruitScaleFrom, s->FruitScaleTo, f);
    s->FruitColour = Lerp(s->FruitColourFrom, s->FruitColourTo, f);
}

void StartSeedlingBlossom(CMVOrvaneOrchardSeedling* s)
{
    QE_Assembly* blossom = s->BlossomModel;
    if (!blossom) {
        return;
    }
    blossom->SetPosition(s->Position);
    qeMatrix normal;
    // The blossom takes over the tree's present rotation, and keeps its own when there is no tree
    // model.
    OrthonormalizeMatrix(normal, s->TreeModel ? s->TreeModel->RotationMatrix : blossom->RotationMatrix);
    blossom->SetRotationMatrix(normal);
    // The assembly itself stays at full size, since the fade-in works on the mesh instances in
    // ScaleMeshes.
    SetAssemblyScale(blossom, qeFloat3(1.0f, 1.0f, 1.0f));
    blossom->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(blossom, 0.0f, true, nullptr);
}

// Half way through the blossom time (the fruit time) the blossoms (the fruit) are full size.
float BlossomFadeIn(const CMVOrvaneOrchard* o)
{
    // With a duration of 40, a timer of 10 gives 0.5 and a timer of 20 or more gives 1. A duration
    // of 0 also gives 1, without a division.
    return o->BlossomTimer < o->BlossomDuration / 2.0f && o->BlossomDuration > 0.0f
               ? 2.0f * o->BlossomTimer / o->BlossomDuration
               : 1.0f;
}

float FruitFadeIn(const CMVOrvaneOrchard* o)
{
    // The same ramp over the fruit time: 15 of 60 gives 0.5, and 30 gives 1.
    return o->FruitTimer < o->FruitDuration / 2.0f && o->FruitDuration > 0.0f ? 2.0f * o->FruitTimer / o->FruitDuration
                                                                              : 1.0f;
}

void ReleaseSeedlingModels(CMVOrvaneOrchardSeedling* s)
{
    // The seedling itself lives on with null model pointers, so the call may be repeated.
    FreeModel(s->TreeModel);
    FreeModel(s->BlossomModel);
    FreeModel(s->FruitModel);
}

/*
================
UpdateOrchardAssemblies

Assembly-update thread. An orchard in view hands its ground model the cultivation and
shows every tree whose model is loaded and in view, with its scale, its blossom meshes
faded in and its fruit tinted; whatever left the view is hidden. Reads what the main
thread wrote in the previous frame and writes only assembly and instance state.
================
*/
void UpdateOrchardAssemblies(CMVOrvaneOrchard* o, int32_t* visibleOrchards)
{
    o->AssemblyRefreshCount++;
    QE_Assembly* ground = o->Assembly;
    // Without a ground model the trees are not processed either, although the refresh has been
    // counted.
    if (!ground) {
        return;
    }
    const qeFloat3 eye = EyePositionGlobal;
    const float dt = S().FrameStep ? S().FrameStep() : 0.0f;
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    const bool chunkVisible = !S().ChunkVisible || S().ChunkVisible(o);
    // The box is relative to the orchard's position and uses half sizes: a SizeX of 10 gives 5.
    const AABB box(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3((float)o->SizeX / 2.0f, 4.0f, (float)o->SizeZ / 2.0f));
    // An unset ChunkVisible hook or a null frustum counts as visible.
    if (!chunkVisible || (frustum && !IsBoxInFrustum(*frustum, o->Position, box))) {
        Hide(ground, dt);
        for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
            HideSeedling(o->Seedlings[i], dt);
        }
        return;
    }
    if (visibleOrchards) {
        (*visibleOrchards)++;
    }
    if (MeshInstance* in = InstanceOf(ground, 0)) {
        in->State.ShaderVectors[0][2] = o->CultivationProgress;
        in->State.ShaderVectors[0][3] = o->GroundParameter;
    }
    const float distance = DistanceFloat3(eye, o->Position);
    ShowAt(ground, eye, distance);
    for (uint32_t i = 0; i < ground->Children.ElementNum(); i++) {
        ground->Children[i]->EyePosition = eye;
        ground->Children[i]->DistanceToEye = distance;
    }
    QE_Assembly::UpdateAssembly(ground, dt, true, nullptr);
    // Both fade factors depend on the orchard's timers alone, so they are computed once and shared
    // by its trees.
    const float blossom = BlossomFadeIn(o);
    const float fruit = FruitFadeIn(o);
    for (uint32_t i = 0; i < o->Seedlings.ElementNum(); i++) {
        CMVOrvaneOrchardSeedling* s = o->Seedlings[i];
        QE_Assembly* tree = s->TreeModel;
        // A seedling without a tree model shows no blossom or fruit.
        if (!tree) {
            continue;
        }
        // The sphere test comes first and spares the box test for trees it already rejects; a tree
        // must pass both.
        const bool inView = !frustum || (IsSphereInFrustum(*frustum, s->Position, tree->FrustumRadius) &&
                                         IsBoxInFrustum(*frustum, s->Position, tree->AABB));
        if (!inView || !tree->AllLoaded) {
            HideSeedling(s, dt);
            continue;
        }
        const float d = DistanceFloat3(eye, s->Position);
        // Scale and eye data are set before UpdateAssembly, so this frame's update already sees
        // them.
        SetAssemblyScale(tree, s->TreeScale);
        ShowAt(tree, eye, d);
        QE_Assembly::UpdateAssembly(tree, dt, true, nullptr);
        if (QE_Assembly* b = s->BlossomModel; b && b->AllLoaded) {
            ShowAt(b, eye, d);
            ScaleMeshes(b, s->BlossomMeshesShown, blossom, nullptr);
            QE_Assembly::UpdateAssembly(b, dt, true, nullptr);
        }
        if (QE_Assembly* f = s->FruitModel; f && f->AllLoaded) {
            ShowAt(f, eye, d);
            // The limit 1 << 30 lies far above the mesh indices, so the whole fruit model gets the
            // factor.
            ScaleMeshes(f, 1 << 30, fruit, &s->FruitColour);
            QE_Assembly::UpdateAssembly(f, dt, true, nullptr);
        }
    }
}
