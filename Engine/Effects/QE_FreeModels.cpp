// Free models: created from the kind table, placed every frame, released when removed.

#include "QE_FreeModels.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"

namespace {

int32_t KindCount = 0;
const char FREE_MODEL_STEP_CALLER[] = "UpdateFreeModels";

QEActor* FollowedActor(const FreeModelEntry* model)
{
    return static_cast<QEActor*>(model->Follow.Get());
}

// Deletes one model: the scripts that made it let go of it first.
void DeleteFreeModel(CFreeModelSystem* system, uint32_t index)
{
    FreeModelEntry* model = system->Models[index];
    system->Models.DeleteElementOrder(index);
    ReleaseScriptsOfFreeModel(model);
    FreeModelRelease(model);
}

void PlaceFreeModel(FreeModelEntry* model, float dt)
{
    if (model->Linked) {
        if (const QEActor* followed = FollowedActor(model)) {
            model->Position = followed->Position + model->OwnOffset;
        }
    }
    if (model->Moving) {
        model->MoveElapsed += dt;
        const float t = model->MoveTime > 0.0f && model->MoveElapsed < model->MoveTime ? model->MoveElapsed / model->MoveTime : 1.0f;
        model->Position = model->MoveFrom + (model->MoveGoal - model->MoveFrom) * t;
        if (t >= 1.0f) {
            model->Moving = 0;
        }
    }
    if (model->HasTarget) {
        const QEActor* target = static_cast<QEActor*>(model->Target.Get());
        const qeFloat3 goal = target ? target->Position : model->TargetPosition;
        const qeFloat3 toward = goal - model->Position;
        if (LengthFloat3(toward) > 0.0001f) {
            model->Direction = NormalizeFloat3(toward);
        }
    }
    QE_Assembly& assembly = model->Assembly;
    assembly.Position = model->Position;
    assembly.SetDirection(model->Direction, model->Up);
    if (QEngine) {
        assembly.EyePosition = QEngine->Camera.Position;
    }
    UpdatePlacedAssembly(&assembly, nullptr, model->Position, dt, FREE_MODEL_STEP_CALLER);
}

}   // namespace

void InitFreeModelSystem()
{
    KindCount = GetBaseRowCount(FREE_MODEL_TABLE);
}

int32_t GetFreeModelKindCount() { return KindCount; }

FreeModelEntry* FreeModelAdd(float start, const qeFloat3& position, int32_t row, float value, int32_t flagA, int32_t flagB,
                             const qeFloat3& scale)
{
    if (row < 0 || row >= GetBaseRowCount(FREE_MODEL_TABLE)) {
        LogMessage(L"Error! FreeModelAdd <%d> <%d>", row, GetBaseRowCount(FREE_MODEL_TABLE));
        return nullptr;
    }
    FreeModelEntry* model = new FreeModelEntry;
    model->Kind = row;
    model->Time = start;
    model->Position = position;
    model->Value = value;
    model->Scale = scale;
    model->Flags[0] = (uint8_t)flagA;
    model->Flags[1] = (uint8_t)flagB;
    const wChar* file = GetFieldString(FREE_MODEL_TABLE, 2, row);
    if (file && file[0]) {
        LoadWorldModel(&model->Assembly, file);
    }
    model->Assembly.Position = position;
    model->Assembly.SetFlagTree(0);            // its transforms are rebuilt only while in view
    if (start < 0.0f) {
        model->Assembly.ShowAssembly(false, 2);
    }
    GetFreeModelSystem()->Models.Add(model);
    return model;
}

void FreeModelRemove(FreeModelEntry* model)
{
    if (model) {
        model->Removing = 1;
    }
}

void FreeModelMoveTo(FreeModelEntry* model, const qeFloat3& target, float time, bool)
{
    if (!model) {
        return;
    }
    model->MoveFrom = model->Position;
    model->MoveGoal = target;
    model->MoveTime = time;
    model->MoveElapsed = 0.0f;
    model->Moving = 1;
    if (time <= 0.0f) {
        model->Position = target;
        model->Moving = 0;
    }
}

void FreeModelRotateTo(FreeModelEntry* model, const qeFloat3& direction, const qeFloat3&, const qeFloat3& up, float, bool)
{
    if (!model) {
        return;
    }
    if (LengthFloat3(direction) > 0.0001f) {
        model->Direction = NormalizeFloat3(direction);
    }
    if (LengthFloat3(up) > 0.0001f) {
        model->Up = NormalizeFloat3(up);
    }
}

void FreeModelLink(FreeModelEntry* model, CReferencedObject* object)
{
    if (!model) {
        return;
    }
    model->Follow.Set(object);
    model->Linked = object ? 1 : 0;
    if (const QEActor* followed = FollowedActor(model)) {
        if (!model->OwnOffsetSet) {
            model->OwnOffset = model->Position - followed->Position;
        }
        model->Position = followed->Position + model->OwnOffset;
    }
}

void UpdateFreeModels()
{
    UpdateFreeModelsBy(QEngine ? QEngine->GameDelta : 0.0f);
}

/*
================
UpdateFreeModelsBy

A model waits hidden until its start delay has run, then shows and is placed every
frame. Removed ones go here, in list order, so that no script or effect holds them while
the frame still walks the list.
================
*/
void UpdateFreeModelsBy(float dt)
{
    CFreeModelSystem* system = GetFreeModelSystem();
    for (uint32_t i = 0; i < system->Models.ElementNum();) {
        FreeModelEntry* model = system->Models[i];
        if (model->Removing) {
            DeleteFreeModel(system, i);
            continue;
        }
        const bool waiting = model->Time < 0.0f;
        model->Time += dt;
        if (model->Time < 0.0f) {
            i++;
            continue;
        }
        if (waiting) {
            model->Assembly.ShowAssembly(true, 2);
        }
        PlaceFreeModel(model, dt);
        i++;
    }
}
