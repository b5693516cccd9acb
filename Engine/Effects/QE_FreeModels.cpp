// Free models: the definitions, the live models' ageing, placement and end.

#include "QE_FreeModels.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_LightEmitter.h"
#include "QE_MaterialList.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"

#include <cmath>

namespace {

// Holds two lists: FreeModelDef, whose index is the row in FREE_MODEL_TABLE, and FreeModelList
// with the live models copied from it. The functions below all work on this one object.
CFreeModelSystem FreeModels;

qeMatrix Identity()
{
    qeMatrix m;
    return MakeIdentityMatrix(m);
}

// The rotation that turns the model's forward axis (+z) along direction.
qeMatrix LookRotation(const qeFloat3& direction, const qeFloat3& up)
{
    // A look-to view matrix carries the model's axes in its columns. Its transpose carries them in
    // its rows, so with row vectors (0, 0, 1) comes out as direction.
    qeMatrix view, rotation;
    MatrixLookToLH(view, qeFloat3(0.0f, 0.0f, 0.0f), direction, up);
    MatrixTranspose(rotation, view);
    // Fourth row and column are forced to those of a pure rotation, so no translation can reach
    // the world matrix built from it.
    for (int k = 0; k < 3; k++) {
        rotation.m[3][k] = 0.0f;
        rotation.m[k][3] = 0.0f;
    }
    rotation.m[3][3] = 1.0f;
    return rotation;
}

// Pointing straight up needs another up vector than (0, 1, 0).
qeMatrix AimRotation(const qeFloat3& direction)
{
    // A direction of no length cannot be normalized, so the model is pointed straight up instead.
    if (LengthFloat3(direction) <= 0.00001f) {
        return LookRotation(qeFloat3(0.0f, 1.0f, 0.0f), qeFloat3(0.0f, 0.0f, -1.0f));
    }
    const qeFloat3 d = NormalizeFloat3(direction);
    // Covers up and down alike: above 0.9999 the direction lies within about 0.8 degrees of the y
    // axis, where its cross product with (0, 1, 0) nearly vanishes and gives no usable side axis.
    const bool vertical = fabsf(d.y) > 0.9999f;
    return LookRotation(d, vertical ? qeFloat3(0.0f, 0.0f, -1.0f) : qeFloat3(0.0f, 1.0f, 0.0f));
}

// Works on a copy, so the caller's matrix keeps its translation. Orthonormalizing then takes out
// scale and skew, leaving only the turn.
qeMatrix RotationPart(const qeMatrix& m)
{
    qeMatrix r = m;
    for (int k = 0; k < 3; k++) {
        r.m[3][k] = 0.0f;
        r.m[k][3] = 0.0f;
    }
    r.m[3][3] = 1.0f;
    qeMatrix out;
    return OrthonormalizeMatrix(out, r);
}

qeFloat3 ViewerPosition() { return EyePositionGlobal; }

// Null for an unlinked model, for a link whose object is gone and for an actor without an
// assembly; UpdateFreeModel treats all three as unlinked. The cast is unchecked, so the linked
// object must be a QEActor.
QE_Assembly* LinkedAssembly(CFreeModel* model)
{
    QEActor* actor = static_cast<QEActor*>(model->Link.Get());
    return actor ? actor->Assembly : nullptr;
}

// The model's length along its forward axis, which the stretch divides by.
float ModelLength(const QE_Assembly& a)
{
    // Without meshes the length is 0, which StretchScale takes as "do not stretch".
    return a.Meshes.ElementNum() > 0 ? 2.0f * a.AABB.HalfSize.z : 0.0f;
}

// UpdateFreeModel calls this on every frame after the lifetime, so it must stand being repeated.
// With EndMode 1 even permanent emitters are stopped; otherwise those are left alone. A running
// move ends where it stands.
void SwitchOff(CFreeModel* model)
{
    QE_Assembly& a = model->Assembly;
    for (uint32_t i = 0; i < a.ParticleEmitters.ElementNum(); i++) {
        CParticleEmiter* emitter = a.ParticleEmitters[i];
        if (model->EndMode == 1) {
            emitter->StopEmiter(2);
        } else if (!emitter->Permanent) {
            emitter->StopEmiter(1);
        }
    }
    for (uint32_t i = 0; i < a.LightEmitters.ElementNum(); i++) {
        a.LightEmitters[i]->SetSwitchedOn(0);
    }
    model->MoveActive = 0;
}

// Face and aim modes write the world matrix themselves and update the elements in world space.
void PlaceInWorld(CFreeModel* model, const qeFloat3& position, const qeMatrix& rotation, const qeFloat3& scale, float dt)
{
    QE_Assembly& a = model->Assembly;
    qeMatrix s, t, sr, world;
    MatrixScaling(s, scale.x, scale.y, scale.z);
    MatrixTranslationFromVector(t, position);
    // With row vectors the leftmost matrix acts first: the scale works in the model's own axes, so
    // a stretch in z follows the forward axis wherever the rotation points it. The translation
    // comes last and is neither scaled nor turned.
    MatrixMultiply(sr, s, rotation);
    MatrixMultiply(world, sr, t);
    a.Position = position;
    a.RotationMatrix = rotation;
    a.Scale = scale;
    a.WorldMatrix = world;
    // Equal to the world matrix because callers clear Parent before they come here.
    a.RelativeWorldMatrix = world;
    const float distance = DistanceFloat3(position, ViewerPosition());
    a.DistanceToEye = distance;
    a.LodDistance = distance;
    QE_Assembly::UpdateAssemblyElement(&a, dt);
}

// The stretch of the face and aim modes: the model reaches exactly to its target.
qeFloat3 StretchScale(const CFreeModel* model, const qeFloat3& position, bool face)
{
    const float length = ModelLength(model->Assembly);
    // Written as a negated test so that a length that is not a number also lands here, before the
    // division below.
    if (!(fabsf(length) - 0.00001f > 0.0f)) {
        return model->Assembly.Scale;
    }
    if (model->ScaleMode == 1) {
        return model->Scale;
    }
    // A model 4 units long with its target 10 units away gets 10 / 4 = 2.5 as its z scale. Face
    // mode sets x and y to 1 and ignores the model's own Scale.
    const float reach = DistanceFloat3(model->TargetPosition, position) / length;
    return face ? qeFloat3(1.0f, 1.0f, reach) : qeFloat3(model->Scale.x, model->Scale.y, reach);
}

// The first mode that applies wins: attach matrix, face, aim, then plain child of the linked
// assembly. FreeModelAdd sets AimAtTarget, so a linked model reaches the child case, the only one
// here that uses StoredRotation, only once that flag is cleared.
void PlaceLinked(CFreeModel* model, QE_Assembly* linked, float dt)
{
    QE_Assembly& a = model->Assembly;
    if (model->AttachMatrix) {
        // The attach matrix is read through its pointer on every placement, so it must stay valid
        // as long as the model holds it. The linked assembly only has to exist here; its position
        // is not used.
        qeFloat3 position = TransformFloat3(model->SpawnPosition, *model->AttachMatrix);
        if (model->AttachMode == 1) {
            position = position + ViewerPosition();
        } else if (model->AttachMode == 2) {
            position = position - ViewerPosition();
        }
        a.Parent = nullptr;
        a.Position = position;
        a.SetRotationMatrix(RotationPart(*model->AttachMatrix));
        for (uint32_t i = 0; i < a.ParticleEmitters.ElementNum(); i++) {
            a.ParticleEmitters[i]->SetWorldMatrix(model->AttachMatrix);
        }
        QE_Assembly::UpdateAssembly(&a, dt, true, nullptr);
        return;
    }
    if (model->Face) {
        qeMatrix turned;
        // The aim turn acts first and the actor's rotation second, so FaceDirection is given in
        // the actor's own space and turns with it.
        MatrixMultiply(turned, AimRotation(model->FaceDirection), linked->RotationMatrix);
        a.Parent = nullptr;
        PlaceInWorld(model, linked->Position, turned, StretchScale(model, linked->Position, true), dt);
        return;
    }
    if (model->AimAtTarget || model->AimAlongDirection) {
        // SpawnPosition is here an offset in the actor's space, turned with the actor but not
        // scaled. LinkedWithPosition drops it and sits the model on the actor's position.
        const qeFloat3 position = model->LinkedWithPosition
                                      ? linked->Position
                                      : linked->Position + TransformNormalFloat3(model->SpawnPosition, linked->RotationMatrix);
        // If the target coincides with the position, the direction has no length and AimRotation
        // falls back to straight up.
        const qeFloat3 direction = model->AimAtTarget ? model->TargetPosition - position : model->AimDirection;
        a.Parent = nullptr;
        PlaceInWorld(model, position, AimRotation(direction), StretchScale(model, position, false), dt);
        return;
    }
    a.Parent = linked;
    a.Position = model->SpawnPosition;
    QE_Assembly::UpdateAssembly(&a, dt, true, model->StoredRotationSet ? &model->StoredRotation : nullptr);
}

/*
================
UpdateFreeModel

Hidden while its delay runs, then shown; placed while it lives and for the 2 seconds
after; from its lifetime's end on its emitters and lights stay off.
================
*/
void UpdateFreeModel(CFreeModel* model, float dt)
{
    QE_Assembly& a = model->Assembly;
    // Age starts at the negative delay: from -0.5 the model stays hidden until half a second has
    // been added. A step that jumps from below 0 past the lifetime never shows the model.
    model->Age += dt;
    if (model->Age >= 0.0f && model->Age < model->Lifetime && !model->Started) {
        model->Started = 1;
        a.ShowAssembly(true, 1);
    }
    a.EyePosition = ViewerPosition();
    if (model->Started && model->Age <= model->Lifetime + FREE_MODEL_AFTERLIFE) {
        // Read again each frame, so the aim follows a moving actor. Without a target object the
        // TargetPosition already set stays in force.
        if (model->Target.Object) {
            if (const QEActor* target = static_cast<QEActor*>(model->Target.Get())) {
                model->TargetPosition = target->Position;
            } else {
                LogMessage(L"Error! qeFloat3 QEActor::GetPosition(), there is no actor on this object");
                model->TargetPosition = qeFloat3();
            }
        }
        // The position is worked out from MoveStart each time, not added up, so no error gathers.
        // With MoveTotal 2 and 0.5 left it is 1 - 0.25 = 0.75 of the way; the last step lands
        // exactly on start plus offset. This runs before placement so that the same frame uses it.
        if (model->MoveActive) {
            model->MoveRemaining -= dt;
            if (model->MoveRemaining > 0.0f && model->MoveTotal > 0.0f) {
                model->SpawnPosition = model->MoveStart + model->MoveOffset * (1.0f - model->MoveRemaining / model->MoveTotal);
            } else {
                model->SpawnPosition = model->MoveStart + model->MoveOffset;
                model->MoveActive = 0;
            }
        }
        if (model->RotateActive) {
            model->RotateRemaining -= dt;
            if (model->RotateRemaining > 0.0f && model->RotateTotal > 0.0f) {
                const float t = 1.0f - model->RotateRemaining / model->RotateTotal;
                // A straight blend, not normalized here; AimRotation does that. Between opposite
                // directions it passes through zero length halfway, where the model would point
                // straight up.
                model->AimDirection = model->RotateFrom + (model->RotateTo - model->RotateFrom) * t;
                model->AimAlongDirection = 1;
            } else {
                model->RotateActive = 0;
                model->AimAlongDirection = 0;
            }
        }
        if (QE_Assembly* linked = LinkedAssembly(model)) {
            PlaceLinked(model, linked, dt);
        } else {
            // Unlinked, or its actor is gone: placed on its own. A turn given by
            // FreeModelRotateTo is kept, not undone every frame.
            model->Link.Release();
            a.Parent = nullptr;
            if (model->ScaleMode == 1) {
                SetAssemblyScale(&a, model->Scale);
            }
            // Once unlinked, SpawnPosition is taken as a world position, no longer as an offset
            // from an actor.
            a.SetRotationMatrix(model->StoredRotationSet ? model->StoredRotation : Identity());
            a.Position = model->SpawnPosition;
            QE_Assembly::UpdateAssembly(&a, dt, true, nullptr);
        }
    }
    if (model->Started && model->Age > model->Lifetime) {
        SwitchOff(model);
    }
}

}   // namespace

CFreeModel::CFreeModel()
{
    MakeIdentityMatrix(StoredRotation);
}

// Expects both lists to have been emptied by ReleaseFreeModelSystem; whatever is left is logged
// and then deleted.
CFreeModelSystem::~CFreeModelSystem()
{
    if (FreeModelList.ElementNum() > 0) {
        LogMessage(L"Error! CFreeModelSystem FreeModelList.ElementNum() %d > 0", (int)FreeModelList.ElementNum());
    }
    if (FreeModelDef.ElementNum() > 0) {
        LogMessage(L"Error! CFreeModelSystem FreeModelDef.ElementNum() %d > 0", (int)FreeModelDef.ElementNum());
    }
    FreeModelList.DeleteAllPointers();
    FreeModelDef.DeleteAllPointers();
}

CFreeModelSystem* GetFreeModelSystem() { return &FreeModels; }

FreeModelScriptServices FreeModelScriptServicesTable;

// The callback is optional: with no entry in the table, nothing is called.
static void ClearScriptsOfModel(CFreeModel* model)
{
    if (FreeModelScriptServicesTable.ReleaseScriptsOf) {
        FreeModelScriptServicesTable.ReleaseScriptsOf(model);
    }
}

void InitFreeModelSystem()
{
    const int32_t rows = GetBaseRowCount(FREE_MODEL_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // Added before the load and kept even when the load fails, so a definition's index always
        // equals its table row.
        CFreeModel* definition = FreeModels.FreeModelDef.Add(new CFreeModel);
        const wChar* path = QueryFieldString(FREE_MODEL_TABLE, row, 2);
        if (QE_Assembly::LoadModelEntity(&definition->Assembly, path, true, 0) != 0) {
            LogMessage(L"Error! InitFreeModelSystem Can't open file %d <%s>", row, path);
        }
    }
    for (uint32_t i = 0; i < FreeModels.FreeModelDef.ElementNum(); i++) {
        FreeModels.FreeModelDef[i]->Assembly.ShowAssembly(false, 2);
    }
}

int32_t GetFreeModelKindCount() { return (int32_t)FreeModels.FreeModelDef.ElementNum(); }

/*
================
KeepEffectModelOutOfShadows

A free model is an effect: the materials its loaded meshes draw with leave the shadow
pass. A mesh still loading, or without subsets, is passed over; the look-up names this
step as its caller.
================
*/
static void KeepEffectModelOutOfShadows(QE_Assembly* a)
{
    for (uint32_t m = 0; m < a->Meshes.ElementNum(); m++) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)a->Meshes[m]->MeshId, "Engine\\QE_FreeModel", 695, "FreeModelAdd");
        if (!mesh || mesh->LoadState != MESH_LOADED || mesh->MeshSubset.ElementNum() == 0) {
            continue;
        }
        for (uint32_t k = 0; k < mesh->MeshSubset.ElementNum(); k++) {
            const int32_t number = mesh->MeshSubset[k]->MaterialNumber;
            if (number < 0 || (uint32_t)number >= mesh->MeshMaterials.ElementNum()) {
                continue;
            }
            if (CMaterial* material = GetMaterial(*mesh->MeshMaterials[(uint32_t)number])) {
                material->ShadowCast = 0;
            }
        }
    }
}

// negativeDelay goes straight into Age: -1.5 means shown after 1.5 seconds. The two unnamed
// parameters are ignored. The list keeps ownership, and the returned pointer dies when the model
// is deleted, which UpdateFreeModelsBy does by itself after the lifetime. Null for an unknown
// definition.
CFreeModel* FreeModelAdd(float negativeDelay, const qeFloat3& position, int32_t definition, float lifetime, int32_t, int32_t,
                         const qeFloat3& scale)
{
    const int32_t count = (int32_t)FreeModels.FreeModelDef.ElementNum();
    if (definition < 0 || definition >= count) {
        LogMessage(L"Error! FreeModelAdd <%d> <%d>", definition, count);
        return nullptr;
    }
    CFreeModel* model = FreeModels.FreeModelList.Add(new CFreeModel);
    QE_Assembly& a = model->Assembly;
    QE_Assembly::CopyAssembly(&a, &FreeModels.FreeModelDef[(uint32_t)definition]->Assembly);
    model->Definition = definition;
    model->SpawnPosition = position;
    model->SecondVector = qeFloat3();
    model->Age = negativeDelay;
    model->Lifetime = lifetime;
    a.ShowAssembly(false, 2);
    MarkAssemblyTreeInView(&a, 1);             // never culled
    a.SetFlagTree(0);
    // Multiplies the scale copied from the definition: 2 there and 1.5 here give 3.
    a.Scale = qeFloat3(a.Scale.x * scale.x, a.Scale.y * scale.y, a.Scale.z * scale.z);
    model->Started = 0;
    // Takes effect only once the model is linked, as only PlaceLinked reads it.
    model->AimAtTarget = 1;
    a.Position = position;
    a.EyePosition = ViewerPosition();
    // Must come before the emitters are handed the world matrix below, which this call brings up
    // to date with the position and scale just set.
    QE_Assembly::UpdateAssembly(&a, QEngine ? QEngine->FrameDelta : 0.0f, true, nullptr);
    KeepEffectModelOutOfShadows(&a);
    for (uint32_t i = 0; i < a.ParticleEmitters.ElementNum(); i++) {
        a.ParticleEmitters[i]->SetWorldMatrix(&a.WorldMatrix);
    }
    model->Link.Release();
    return model;
}

// Ends the model early without deleting it: Age is moved just past the lifetime, and
// UpdateFreeModelsBy removes it later, on its next run for EndMode 1 and after the afterlife
// otherwise. Returns the new Age, or 0 for null.
float FinishFreeModel(CFreeModel* model)
{
    if (!model) {
        return 0.0f;
    }
    model->Age = model->Lifetime + 0.01f;
    if (model->Started) {
        SwitchOff(model);
    }
    // Stops further placement, so the model stays where it is. It cannot start again, as Age is
    // already beyond the lifetime.
    model->Started = 0;
    return model->Age;
}

void FreeModelRemove(CFreeModel* model)
{
    FinishFreeModel(model);
}

void FreeModelMoveTo(CFreeModel* model, const qeFloat3& offset, float time, bool atOnce)
{
    if (!model) {
        return;
    }
    if (!atOnce) {
        // offset is relative to where the model is now, not a destination. A call during a running
        // move starts from the point reached and drops the rest of the old one. A time of 0
        // arrives at the next placement.
        model->MoveStart = model->SpawnPosition;
        model->MoveOffset = offset;
        model->MoveTotal = time;
        model->MoveRemaining = time;
        model->MoveActive = 1;
        return;
    }
    model->SpawnPosition = model->SpawnPosition + offset;
    model->MoveActive = 0;
    QE_Assembly& a = model->Assembly;
    a.Position = model->SpawnPosition;
    a.EyePosition = ViewerPosition();
    // A step of 0 places the model without advancing its time.
    QE_Assembly::UpdateAssembly(&a, 0.0f, true, nullptr);
}

void FreeModelRotateTo(CFreeModel* model, const qeFloat3& direction, const qeFloat3& up)
{
    if (!model || LengthFloat3(direction) <= 0.0f) {
        return;
    }
    model->RotateActive = 0;
    qeFloat3 forward = direction;
    model->Assembly.SetDirection(forward, up);
    // Kept apart from the assembly because later updates write its rotation anew each frame;
    // without this copy the turn would be lost.
    model->StoredRotation = model->Assembly.RotationMatrix;
    model->StoredRotationSet = 1;
}

void FreeModelLink(CFreeModel* model, CReferencedObject* object)
{
    if (model) {
        model->Link.Set(object);
    }
}

// Deletes the object but not its list entry, so the caller must drop the entry at once. Serves
// live models and definitions alike.
void FreeModelRelease(CFreeModel* model)
{
    if (!model) {
        return;
    }
    model->Link.Release();
    model->Target.Release();
    model->Group = 0;
    model->Assembly.Parent = nullptr;
    model->Assembly.Release();
    delete model;
}

void FreeModelDelete(int32_t index)
{
    CContainer<CFreeModel>& list = FreeModels.FreeModelList;
    if (index < 0 || (uint32_t)index >= list.ElementNum()) {
        return;
    }
    CFreeModel* model = list[(uint32_t)index];
    ClearScriptsOfModel(model);                // no script keeps a pointer to a freed model
    FreeModelRelease(model);
    list.DeleteElement(index);
}

void RemoveFreeModelsOfGroup(int32_t group)
{
    CContainer<CFreeModel>& list = FreeModels.FreeModelList;
    // Runs from the end so that a removal leaves the indices still to be visited unchanged. Linked
    // models are kept whatever their group; group -1 takes all the unlinked ones.
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CFreeModel* model = list[(uint32_t)i];
        if (model->Link.Get() == nullptr && (group == -1 || model->Group == group)) {
            model->Assembly.ReleaseAssemblyElements();
            FreeModelDelete(i);
        }
    }
}

void ApplyFreeModelMoves()
{
    CContainer<CFreeModel>& list = FreeModels.FreeModelList;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CFreeModel* model = list[i];
        if (model->MoveActive) {
            // The same end point UpdateFreeModel would reach with its last step, taken now for
            // each running move.
            model->SpawnPosition = model->MoveStart + model->MoveOffset;
            model->Assembly.Position = model->SpawnPosition;
            QE_Assembly::UpdateAssembly(&model->Assembly, 0.0f, true, nullptr);
            model->MoveActive = 0;
        }
    }
}

void UpdateFreeModels()
{
    UpdateFreeModelsBy(QEngine ? QEngine->FrameDelta : 0.0f);
}

void UpdateFreeModelsBy(float dt)
{
    CContainer<CFreeModel>& list = FreeModels.FreeModelList;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        UpdateFreeModel(list[i], dt);
    }
    // A separate pass after all updates, backwards because entries are removed. With a lifetime of
    // 3 seconds, an EndMode 1 model goes at age 3, any other at 3 plus FREE_MODEL_AFTERLIFE, which
    // leaves its last particles time to fade.
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CFreeModel* model = list[(uint32_t)i];
        if ((model->EndMode == 1 && model->Age >= model->Lifetime) || model->Age >= model->Lifetime + FREE_MODEL_AFTERLIFE) {
            model->Link.Release();
            model->Target.Release();
            model->Assembly.ReleaseAssemblyElements();
            FreeModelDelete(i);
        }
    }
}

void ReleaseFreeModelSystem()
{
    CContainer<CFreeModel>& list = FreeModels.FreeModelList;
    CContainer<CFreeModel>& defs = FreeModels.FreeModelDef;
    // Elements of live models and definitions are released while all the objects still exist; only
    // then are the objects deleted.
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        list[i]->Assembly.ReleaseAssemblyElements();
    }
    for (uint32_t i = 0; i < defs.ElementNum(); i++) {
        defs[i]->Assembly.ReleaseAssemblyElements();
    }
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        ClearScriptsOfModel(list[i]);
        FreeModelRelease(list[i]);
    }
    // FreeModelRelease has deleted the objects, so the entries must go before anything reads the
    // list again.
    list.Reset();
    for (uint32_t i = 0; i < defs.ElementNum(); i++) {
        FreeModelRelease(defs[i]);
    }
    defs.Reset();
}

void ReleaseFreeModels()
{
    ReleaseFreeModelSystem();
}
