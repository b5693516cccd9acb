// Debris: the definition models, the live pieces and their flight.

#include "QE_Debris.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"

#include <cmath>
#include <cstdlib>

namespace {

const float TWO_PI = 6.28318530718f;

CDebrisSystem DebrisSystem;

// Mode 0 has none of these effects, 1 fades, 2 spins, 3 fades and spins, 4 shrinks, 5 shrinks and
// spins. StopsEmission covers every mode that fades or shrinks, and StepDebris relies on that: it
// tests Fades and Shrinks only inside the StopsEmission branch.
bool Fades(int32_t mode) { return mode == 1 || mode == 3; }
bool Shrinks(int32_t mode) { return mode == 4 || mode == 5; }
bool Spins(int32_t mode) { return mode == 2 || mode == 3 || mode == 5; }
bool StopsEmission(int32_t mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }

float RandomAngle() { return (float)(rand() % 1000) / 1000.0f * TWO_PI; }

// Callback for ForAllMeshInstanceLODs. user points at a local float of StepDebris, so it must not
// be kept after the call. The colour is reset to white along with the alpha.
void SetInstanceAlpha(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user)
{
    if (instance) {
        const float alpha = *static_cast<const float*>(user);
        instance->State.Color[0] = 1.0f;
        instance->State.Color[1] = 1.0f;
        instance->State.Color[2] = 1.0f;
        instance->State.Color[3] = alpha;
    }
}

void SetInstanceScale(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user)
{
    if (instance) {
        const float scale = *static_cast<const float*>(user);
        instance->State.Scale[0] = scale;
        instance->State.Scale[1] = scale;
        instance->State.Scale[2] = scale;
    }
}

// Frees the piece but not its slot: the caller must take the pointer out of DebrisList straight
// afterwards.
void FreeRecord(CDebris* debris)
{
    debris->Assembly.ReleaseAssemblyElements();
    debris->Assembly.Release();
    delete debris;
}

void FreeDefinition(QE_Assembly* definition)
{
    definition->ReleaseAssemblyElements();
    definition->Release();
    delete definition;
}

// The first active update: shown, never culled, and turned along its velocity.
void StartDebris(CDebris* d, const qeMatrix& upMatrix)
{
    d->Started = 1;
    QE_Assembly& a = d->Assembly;
    a.ShowAssembly(true, 1);
    MarkAssemblyTreeInView(&a, 1);
    a.SetFlagTree(0);
    // A zero velocity has no direction to normalise or look along, so such a piece keeps the
    // rotation it already has.
    if (LengthFloat3(d->Velocity) > 0.0f) {
        const qeFloat3 up = NormalizeFloat3(TransformNormalFloat3(qeFloat3(0.0f, 1.0f, 0.0f), upMatrix));
        qeMatrix look, rotation;
        MatrixLookToLH(look, qeFloat3(0.0f, 0.0f, 0.0f), NormalizeFloat3(d->Velocity), up);
        // The look matrix turns world into view. For a pure rotation the transpose is the inverse,
        // which gives the model's orientation in the world.
        MatrixTranspose(rotation, look);
        for (int k = 0; k < 3; k++) {
            rotation.m[3][k] = 0.0f;
            rotation.m[k][3] = 0.0f;
        }
        a.SetRotationMatrix(rotation);
    } else {
        LogMessage(L"Error, Debris MatrixLookToLH passed direction of 0 magnitude, ignoring rotation");
    }
}

void StepDebris(CDebris* d, float dt)
{
    QE_Assembly& a = d->Assembly;
    // The distance covered is the length of Velocity times Speed: velocity (0, 0, 10) with Speed
    // 0.5 moves 0.5 units in 0.1 seconds. Drift is added apart from that, unscaled by Speed and
    // without effect on the facing.
    d->Position = d->Position + d->Velocity * (d->Speed * dt);
    d->Position = d->Position + d->Drift * dt;
    // Progress of the fade, shrink and scale change. A FadeTime of 0 counts as finished from the
    // first step, which also avoids the division.
    float h = d->FadeTime != 0.0f ? d->Age / d->FadeTime : 1.0f;
    if (StopsEmission(d->Mode)) {
        // The clamp keeps alpha and instance scale from going below 0 once Age passes FadeTime.
        h = h > 1.0f ? 1.0f : h;
        if (Fades(d->Mode)) {
            float alpha = 1.0f - h;
            a.ForAllMeshInstanceLODs(SetInstanceAlpha, &alpha);
        }
        if (Shrinks(d->Mode)) {
            float scale = 1.0f - h;
            a.ForAllMeshInstanceLODs(SetInstanceScale, &scale);
        }
        // Runs once per piece, in the fading and shrinking modes only. Permanent emitters are left
        // running.
        if (!d->EmissionStopped && d->Age > d->EmissionStopTime) {
            for (uint32_t i = 0; i < a.ParticleEmitters.ElementNum(); i++) {
                CParticleEmiter* emitter = a.ParticleEmitters[i];
                if (emitter && !emitter->Permanent) {
                    emitter->StopEmiter(1);
                }
            }
            d->EmissionStopped = 1;
        }
    }
    if (Spins(d->Mode)) {
        qeMatrix turn, turned, rotation;
        // Spin is stored as roll, pitch, yaw, while the function takes pitch, yaw, roll, hence the
        // order y, z, x.
        MatrixRotationRollPitchYaw(turn, d->Spin.y * dt, d->Spin.z * dt, d->Spin.x * dt);
        MatrixMultiply(turned, a.RotationMatrix, turn);
        // The rotation is built up frame by frame, so rounding errors would slowly skew it without
        // this.
        OrthonormalizeMatrix(rotation, turned);
        a.SetRotationMatrix(rotation);
    }
    // With StartScale 1, EndScale 3, Age 1 and FadeTime 4, h is 0.25 and the scale 1.5; a fading
    // piece then has alpha 0.75.
    const float s = d->StartScale + (d->EndScale - d->StartScale) * h;
    SetAssemblyScale(&a, qeFloat3(s, s, s));
    a.Position = d->Position;
    a.EyePosition = EyePositionGlobal;
    QE_Assembly::UpdateAssembly(&a, dt, true, nullptr);
}

}   // namespace

// Records still listed here mean that ReleaseDebrisSystem did not run before exit, or that some
// were added after it.
CDebrisSystem::~CDebrisSystem()
{
    if (DebrisList.ElementNum() > 0) {
        LogMessage(L"Error! CDebrisSystem DebrisList.ElementNum() %d > 0", (int)DebrisList.ElementNum());
    }
    if (DebrisDef.ElementNum() > 0) {
        LogMessage(L"Error! CDebrisSystem DebrisDef.ElementNum() %d > 0", (int)DebrisDef.ElementNum());
    }
    // At program exit the meshes the models point at may be gone: only the records go.
    DebrisList.DeleteAllPointers();
    DebrisDef.DeleteAllPointers();
}

CDebrisSystem* GetDebrisSystem() { return &DebrisSystem; }

bool InitDebrisSystem()
{
    bool missing = false;
    const int32_t rows = GetBaseRowCount(DEBRIS_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // Added before loading and kept even if that fails, so that a definition's index stays
        // equal to its table row. This needs DebrisDef to be empty when the function is called.
        QE_Assembly* definition = DebrisSystem.DebrisDef.Add(new QE_Assembly);
        if (QE_Assembly::LoadModelEntity(definition, QueryFieldString(DEBRIS_TABLE, row, 2), true, 0) != 0) {
            LogMessage(L"Error: InitDebrisSystem <%d> LoadModelEntity NotExist", row);
            missing = true;
        }
        definition->ShowAssembly(false, 2);
    }
    return missing;
}

// The list owns the returned piece, and UpdateDebrisBy deletes it when its lifetime is over, so a
// caller must not hold the pointer beyond that.
CDebris* CreateDebris(float delay, const qeFloat3& position, int32_t definition, float speed, const qeFloat3& velocity,
                      float startScale, float endScale, float lifetime, float emissionStopTime, float fadeTime,
                      const qeFloat3& drift, const qeFloat3& spin, int32_t mode)
{
    const int32_t count = (int32_t)DebrisSystem.DebrisDef.ElementNum();
    if (definition < 0 || definition >= count) {
        LogMessage(L"Error! CreateDebris <%d> <%d>", definition, count);
        return nullptr;
    }
    CDebris* d = DebrisSystem.DebrisList.Add(new CDebris);
    d->Position = position;
    d->Speed = speed;
    d->Velocity = velocity;
    d->StartScale = startScale;
    d->EndScale = endScale;
    d->Lifetime = lifetime;
    // Counts up towards 0: a delay of 2 is stored as -2 and the piece starts once two seconds of
    // frame time have been added. Age stands still until then, so the delay does not shorten the
    // lifetime.
    d->Delay = -delay;
    d->EmissionStopTime = emissionStopTime;
    d->FadeTime = fadeTime;
    d->Definition = definition;
    d->Mode = mode;
    d->Drift = drift;
    QE_Assembly::CopyAssembly(&d->Assembly, DebrisSystem.DebrisDef[(uint32_t)definition]);
    // Hidden and out of view until StartDebris shows it.
    d->Assembly.ShowAssembly(false, 2);
    d->Assembly.InView = 0;
    d->EmissionStopped = 0;
    if (Spins(mode)) {
        d->Spin = spin;
        const float roll = RandomAngle(), pitch = RandomAngle(), yaw = RandomAngle();
        qeMatrix rotation;
        MatrixRotationRollPitchYaw(rotation, pitch, yaw, roll);
        d->Assembly.SetRotationMatrix(rotation);
    }
    return d;
}

void DebrisDelete(uint32_t index)
{
    CContainer<CDebris>& list = DebrisSystem.DebrisList;
    if (index >= list.ElementNum()) {
        return;
    }
    FreeRecord(list[index]);
    list.DeleteElement((int32_t)index);
}

void UpdateDebris(const qeMatrix& upMatrix)
{
    // Without an engine no time passes, but spent pieces are still removed.
    UpdateDebrisBy(upMatrix, QEngine ? QEngine->FrameDelta : 0.0f);
}

/*
================
UpdateDebrisBy

Spent pieces go first, so that the step below never moves a piece past its lifetime
for a frame. A piece waits hidden and still while its delay runs.
================
*/
void UpdateDebrisBy(const qeMatrix& upMatrix, float dt)
{
    CContainer<CDebris>& list = DebrisSystem.DebrisList;
    // Backwards, because DebrisDelete moves the last record into the freed slot: deleting 1 of 4
    // brings record 3 to slot 1, and that one has been checked already. A piece with Lifetime 0
    // goes here on its first update, even while its delay is running.
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        if (list[(uint32_t)i]->Age >= list[(uint32_t)i]->Lifetime) {
            DebrisDelete((uint32_t)i);
        }
    }
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CDebris* d = list[(uint32_t)i];
        d->Delay += dt;
        if (d->Delay < 0.0f) {
            continue;
        }
        if (!d->Started) {
            StartDebris(d, upMatrix);
        }
        d->Age += dt;
        StepDebris(d, dt);
    }
}

// Pieces go before the definitions they were copied from, and the elements of all pieces before
// the first assembly is released.
void ReleaseDebrisSystem()
{
    CContainer<CDebris>& list = DebrisSystem.DebrisList;
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        list[(uint32_t)i]->Assembly.ReleaseAssemblyElements();
    }
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        list[i]->Assembly.Release();
        delete list[i];
    }
    // The list still holds pointers to deleted records; emptying it keeps the destructor from
    // deleting them again.
    list.Reset();
    CContainer<QE_Assembly>& defs = DebrisSystem.DebrisDef;
    for (uint32_t i = 0; i < defs.ElementNum(); i++) {
        FreeDefinition(defs[i]);
    }
    defs.Reset();
}
