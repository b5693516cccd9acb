#include "Morvane_Sun.h"
#include "QE_AmbientWriter.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Math.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdlib>

float DrawSunRange(const float range[2])
{
    return (float)(rand() % 1000) / 1000.0f * (range[1] - range[0]) + range[0];
}

static float FrameTime()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

// ---------------------------------------------------------------------------------
// Solar flares

CQDL2SolarFlare::~CQDL2SolarFlare()
{
    Model.Release();
}

/*
================
CQDL2SolarFlare::UpdateSolarFlare

The phase grows by 2 * dt / remaining with remaining taken before this step's
reduction, so that it runs from 0 towards 2 over one firing whatever the frame times.
================
*/
void CQDL2SolarFlare::UpdateSolarFlare(CQDL2SolarFlare* flare, float dt)
{
    flare->Delay -= dt;
    if (flare->Delay < 0.0f && !flare->Active) {
        StartSolarFlare(flare);
    }
    if (!flare->Active) {
        return;
    }
    const float phase = flare->Parameters[0] + 2.0f * dt / flare->Remaining;
    flare->Parameters[0] = phase;
    flare->Parameters[1] = 0.0f;
    flare->Parameters[2] = 1.0f;
    flare->Parameters[3] = 1.0f;
    flare->Remaining -= dt;
    if (flare->Remaining < 0.0f) {
        flare->Active = 0;
        flare->Parameters[0] = -1.0f;
        flare->Parameters[1] = flare->Parameters[2] = flare->Parameters[3] = 0.0f;
        flare->Delay = DrawSunRange(flare->DelayRange);
    }
}

// The draws come in a fixed order: duration, size (not kept), then x, y and z.
void CQDL2SolarFlare::StartSolarFlare(CQDL2SolarFlare* flare)
{
    static const float UNIT[2] = { -1.0f, 1.0f };
    flare->Active = 1;
    flare->Remaining = DrawSunRange(flare->DurationRange);
    (void)DrawSunRange(flare->Size);
    const float x = DrawSunRange(UNIT);
    const float y = DrawSunRange(UNIT);
    const float z = DrawSunRange(UNIT);
    flare->Direction = NormalizeFloat3(qeFloat3(x, y, z));   // a zero vector stays zero
    flare->DirectionChanged = 1;
}

void CQDL2SolarFlare::ResetSolarFlare(CQDL2SolarFlare* flare)
{
    flare->Active = 0;
    flare->Parameters[0] = -1.0f;
    flare->Parameters[1] = flare->Parameters[2] = flare->Parameters[3] = 0.0f;
    flare->Delay = DrawSunRange(flare->DelayRange);
}

void CQDL2SolarFlare::LoadFlareModel(CQDL2SolarFlare* flare)
{
    if (flare->Loaded) {
        return;
    }
    LoadWorldModel(&flare->Model, flare->FileName);
    flare->Loaded = 1;
    SetAssemblyScale(&flare->Model, qeFloat3(flare->Size[0], flare->Size[0], flare->Size[0]));
}

void CQDL2SolarFlare::ReleaseFlareModel(CQDL2SolarFlare* flare)
{
    flare->Model.ReleaseAssemblyElements();
    flare->Loaded = 0;
}

// ---------------------------------------------------------------------------------
// The sun

CMVSun::CMVSun()
{
    Kind = KIND_SUN;
    NoRigidBody = 1;
    Visible = 0;
    SetKeyName(L"");
}

CMVSun::~CMVSun()
{
    Flares.DeleteAllPointers();
    Model.Release();
}

/*
================
GetEngineSunList

The list lives here, beside the suns, and not in the engine root, which holds no class
of the game. Each root has a list of its own that starts empty: when the root in use is
another than the list's, the list is emptied, never freed (the ambients own the suns).
================
*/
namespace {
struct EngineSunList {
    CContainer<CMVSun> Suns{ 150, 150 };
    uint32_t           RootSerial = 0;          // the root the list belongs to, 0 none yet
    ~EngineSunList() { Suns.ClearPointers(); }
};
EngineSunList TheEngineSunList;
}  // namespace

CContainer<CMVSun>* GetEngineSunList()
{
    if (!QEngine) {
        return nullptr;
    }
    if (TheEngineSunList.RootSerial != QEngine->RootSerial) {
        TheEngineSunList.Suns.ClearPointers();
        TheEngineSunList.RootSerial = QEngine->RootSerial;
    }
    return &TheEngineSunList.Suns;
}

/*
================
InstallAmbientSunServices

A sun joins the ambient's suns and the engine root's sun list before its block is read,
so that its index is its place in the root's list when the block closes. Released, it
leaves the root's list keeping the order of the others (not freed there: the ambient owns
it), then its models go and it is freed.
================
*/
void InstallAmbientSunServices()
{
    AmbientSunServicesTable = AmbientSunServices();
    AmbientSunServicesTable.NewSun = []() -> QEActor* { return new CMVSun; };
    AmbientSunServicesTable.ReadSun = [](QEActor* actor, QE_TokenReader& reader) {
        CMVSun* sun = static_cast<CMVSun*>(actor);
        if (CContainer<CMVSun>* all = GetEngineSunList()) {
            all->Add(sun);
        }
        CMVSun::LoadSunBlock(sun, reader);
    };
    AmbientSunServicesTable.ReleaseSun = [](QEActor* actor) {
        CMVSun* sun = static_cast<CMVSun*>(actor);
        CContainer<CMVSun>* shown = GetEngineSunList();
        for (uint32_t k = 0; shown && k < shown->ElementNum(); k++) {
            if ((*shown)[k] == sun) {
                shown->DeletePointerOrder(k);  // taken out keeping the order; not freed
                break;
            }
        }
        CMVSun::ReleaseSunModels(sun);
        delete sun;
    };
    AmbientSunServicesTable.SaveSun = [](const QEActor* actor, QE_FileIO* file) {
        SaveSunToFile(static_cast<const CMVSun*>(actor), file);
    };
}

void SaveSunToFile(const CMVSun* sun, QE_FileIO* file)
{
    if (!sun || !file) {
        return;
    }
    PrintAmbientLine(file, 0, L"Sun:", L"");
    PrintAmbientLine(file, 0, L"{", L"");
    PrintAmbientFloats(file, 1, L"Position:", &sun->Position.x, 3);
    PrintAmbientFloats(file, 1, L"Rotation:", &sun->Rotation.x, 3);
    PrintAmbientText(file, 1, L"KeyName:", sun->GetKeyName());
    // A sun whose name was never given writes the fixed text.
    PrintAmbientLine(file, 1, L"Name:", sun->NameState == 0 && sun->Name[0] ? sun->Name : L"ERROR");
    PrintAmbientText(file, 1, L"FileName:", sun->FileName);
    PrintAmbientFloats(file, 1, L"Size:", &sun->Size, 1);
    PrintAmbientFloats(file, 1, L"SunColor0:", &sun->SunColor0.x, 4);
    PrintAmbientFloats(file, 1, L"SunColor1:", &sun->SunColor1.x, 4);
    PrintAmbientFloats(file, 1, L"SunGlowColor:", &sun->SunGlowColor.x, 4);
    PrintAmbientFloats(file, 1, L"SunSpotTreshold:", &sun->SunSpotThreshold, 1);
    for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
        const CQDL2SolarFlare* flare = sun->Flares[i];
        PrintAmbientLine(file, 1, L"SolarFlare:", L"");
        PrintAmbientLine(file, 1, L"{", L"");
        PrintAmbientText(file, 2, L"FileName:", flare->FileName);
        PrintAmbientFloats(file, 2, L"Size:", flare->Size, 2);
        PrintAmbientFloats(file, 2, L"Delay:", flare->DelayRange, 2);
        PrintAmbientFloats(file, 2, L"Duration:", flare->DurationRange, 2);
        PrintAmbientLine(file, 1, L"}", L"");
    }
    PrintAmbientLine(file, 0, L"}", L"");
}

/*
================
CMVSun::LoadSunBlock

Tokens are compared with the keys in a fixed order; any other token, an opening brace
included, is passed over. A text longer than its field is cut (with the reader's
warning). A block whose closing brace is missing ends at the end of the data and is
finalised with what was read.
================
*/
bool CMVSun::LoadSunBlock(CMVSun* sun, QE_TokenReader& reader)
{
    float v[4];
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            FinaliseSun(sun);
            return true;
        } else if (reader.Is(L"UniqueId:")) {
            reader.ReadInt(&sun->UniqueId);
        } else if (reader.Is(L"Position:")) {
            if (reader.ReadFloats(v, 3)) {
                sun->Position = qeFloat3(v[0], v[1], v[2]);
            }
        } else if (reader.Is(L"Rotation:")) {
            if (reader.ReadFloats(v, 3)) {
                sun->Rotation = qeFloat3(v[0], v[1], v[2]);
            }
        } else if (reader.Is(L"KeyName:")) {
            wChar key[SUN_NAME_CAPACITY] = {};
            if (reader.ReadString(key, SUN_NAME_CAPACITY)) {
                sun->SetKeyName(key);
            }
        } else if (reader.Is(L"FileName:")) {
            reader.ReadString(sun->FileName, SUN_FILE_CAPACITY);
        } else if (reader.Is(L"Name:")) {
            if (reader.ReadString(sun->Name, SUN_NAME_CAPACITY)) {
                sun->NameState = 0;
            }
        } else if (reader.Is(L"Size:")) {
            reader.ReadFloat(&sun->Size);
        } else if (reader.Is(L"SunColor0:")) {
            if (reader.ReadFloats(v, 4)) {
                sun->SunColor0 = qeFloat4(v[0], v[1], v[2], v[3]);
            }
        } else if (reader.Is(L"SunColor1:")) {
            if (reader.ReadFloats(v, 4)) {
                sun->SunColor1 = qeFloat4(v[0], v[1], v[2], v[3]);
            }
        } else if (reader.Is(L"SunGlowColor:")) {
            if (reader.ReadFloats(v, 4)) {
                sun->SunGlowColor = qeFloat4(v[0], v[1], v[2], v[3]);
            }
        } else if (reader.Is(L"SunSpotTreshold:")) {
            reader.ReadFloat(&sun->SunSpotThreshold);
        } else if (reader.Is(L"SolarFlare:")) {
            ReadFlareBlock(sun, reader);
        }
    }
    LogMessage(L"Error! LoadSunBlock <%s> the sun block is not closed", reader.Path());
    FinaliseSun(sun);
    return false;
}

void CMVSun::ReadFlareBlock(CMVSun* sun, QE_TokenReader& reader)
{
    CQDL2SolarFlare* flare = sun->Flares.AddNew();
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            return;
        } else if (reader.Is(L"FileName:")) {
            reader.ReadString(flare->FileName, SUN_FILE_CAPACITY);
        } else if (reader.Is(L"Size:")) {
            reader.ReadFloats(flare->Size, 2);
        } else if (reader.Is(L"Delay:")) {
            reader.ReadFloats(flare->DelayRange, 2);
        } else if (reader.Is(L"Duration:")) {
            reader.ReadFloats(flare->DurationRange, 2);
        }
    }
}

// The sun's model and every flare's take the actor's rotation and the sun's size; the
// flares start one size out along +x. The distances are those of a sky object.
void CMVSun::FinaliseSun(CMVSun* sun)
{
    sun->ModelLoaded = 0;
    qeMatrix turn;
    MatrixRotationRollPitchYaw(turn, sun->Rotation.x, sun->Rotation.y, sun->Rotation.z);
    const qeFloat3 scale(sun->Size, sun->Size, sun->Size);
    QE_Assembly* model = &sun->Model;
    model->Angles = sun->Rotation;
    model->SetRotationMatrix(turn);
    model->SetPosition(sun->Position);
    SetAssemblyScale(model, scale);
    model->Shown = 1;
    model->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(model, FrameTime(), true, nullptr);
    for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
        QE_Assembly* flareModel = &sun->Flares[i]->Model;
        flareModel->Angles = sun->Rotation;
        flareModel->SetRotationMatrix(turn);
        flareModel->SetPosition(sun->Position + qeFloat3(sun->Size, 0.0f, 0.0f));
        SetAssemblyScale(flareModel, scale);
        flareModel->Shown = 1;
        flareModel->ShowAssembly(true, 2);
        QE_Assembly::UpdateAssembly(flareModel, FrameTime(), true, nullptr);
    }
    // A freshly read sun's emitters start over where they stand.
    for (uint32_t i = 0; i < model->ParticleEmitters.ElementNum(); i++) {
        CParticleEmiter* emitter = model->ParticleEmitters[i];
        if (!emitter) {
            continue;
        }
        emitter->UpdateParticles(0.0f);
        const qeFloat3 at = emitter->ParentMatrix ? TransformFloat3(emitter->Position, *emitter->ParentMatrix)
                                                  : emitter->Position;
        for (uint32_t p = 0; p < emitter->Particles.ElementNum(); p++) {
            if (emitter->Particles[p]) {
                emitter->Particles[p]->Position = at;
            }
        }
    }
    const CContainer<CMVSun>* suns = GetEngineSunList();
    sun->SunIndex = suns ? (int32_t)suns->ElementNum() - 1 : -1;
    sun->ActorSize = sun->Size;
    sun->ActivateDistance = SUN_LOAD_DISTANCE;
    sun->DeactivateDistance = SUN_RELEASE_DISTANCE;
    sun->NearDistance = SUN_NEAR_DISTANCE;
}

void CMVSun::LoadSunModels(CMVSun* sun)
{
    if (!sun->ModelLoaded) {
        LoadWorldModel(&sun->Model, sun->FileName);
        sun->ModelLoaded = 1;
        SetAssemblyScale(&sun->Model, qeFloat3(sun->Size, sun->Size, sun->Size));
        sun->WasNear = 0;
    }
    for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
        CQDL2SolarFlare::LoadFlareModel(sun->Flares[i]);
    }
}

void CMVSun::ReleaseSunModels(CMVSun* sun)
{
    sun->Model.ReleaseAssemblyElements();
    sun->ModelLoaded = 0;
    for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
        CQDL2SolarFlare::ReleaseFlareModel(sun->Flares[i]);
    }
    sun->Flares.DeleteAllPointers();           // each flare's assembly goes with it
}

void CMVSun::ReleaseSun(CMVSun* sun)
{
    ReleaseSunModels(sun);
    sun->Flares.DeleteAllPointers();
}

namespace {

struct SunInstanceValues {
    const float* First;                        // (sunColor0 rgb, sun index)
    const float* Second;                       // (sunColor1 rgb, threshold) or sunColor1 whole
    const float* Third;                        // the flare's parameters, or null
};

void SetSunInstance(MeshInstance* instance, const SunInstanceValues& values)
{
    instance->State.Visible = 1;
    memcpy(instance->State.ShaderVectors[0], values.First, sizeof(float) * 4);
    memcpy(instance->State.ShaderVectors[1], values.Second, sizeof(float) * 4);
    if (values.Third) {
        memcpy(instance->State.ShaderVectors[2], values.Third, sizeof(float) * 4);
    }
}

void SetElementInstances(QE_Assembly* model, const SunInstanceValues& values)
{
    for (uint32_t e = 0; e < model->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = model->Meshes[e];
        MeshInstance* instance = element && element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr;
        if (instance) {
            SetSunInstance(instance, values);
        }
    }
}

void TagWithSunIndex(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user)
{
    if (instance) {
        instance->TrailingByte = *static_cast<const uint8_t*>(user);
    }
}

// Turns the flare model's +x onto the reverse of the direction.
void TurnFlareModel(CQDL2SolarFlare* flare)
{
    const qeFloat3 back = qeFloat3(0.0f, 0.0f, 0.0f) - flare->Direction;
    const float cosine = DotFloat3(qeFloat3(1.0f, 0.0f, 0.0f), back);
    const float angle = acosf(cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine));
    if (fabsf(angle) > 1e-5f) {
        const qeFloat3 axis = NormalizeFloat3(CrossFloat3(flare->Direction, qeFloat3(1.0f, 0.0f, 0.0f)));
        if (LengthSqFloat3(axis) > 0.0f) {
            MatrixRotationNormal(flare->Model.RotationMatrix, axis, angle);
        }
    }
    flare->DirectionChanged = 0;
}

}   // namespace

/*
================
CMVSun::UpdateSun

The models follow the distance tests of a sky object: loaded within the load distance,
released beyond the release distance (and with them the flares, so that a sun loaded
again shows its model alone), refreshed while near and for one frame after.
================
*/
void CMVSun::UpdateSun(CMVSun* sun)
{
    const float dt = FrameTime();
    sun->UpdateActor(false, false);
    sun->CurrentPosition = sun->Position;
    sun->CurrentSize = sun->ActorSize;
    if (sun->Activated) {
        if (!sun->ModelLoaded) {
            LoadSunModels(sun);
        }
        sun->Activated = 0;
    } else if (sun->Deactivated) {
        ReleaseSunModels(sun);
        sun->Deactivated = 0;
    }
    QE_Assembly* model = &sun->Model;
    if (sun->Near || sun->WasNear) {
        SetAssemblyScale(model, qeFloat3(sun->CurrentSize, sun->CurrentSize, sun->CurrentSize));
        model->SetPosition(sun->CurrentPosition);
        QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
        model->ShowAssembly(model->Shown != 0, 2);
        const float first[4] = { sun->SunColor0.x, sun->SunColor0.y, sun->SunColor0.z, (float)sun->SunIndex };
        const float second[4] = { sun->SunColor1.x, sun->SunColor1.y, sun->SunColor1.z, sun->SunSpotThreshold };
        SetElementInstances(model, { first, second, nullptr });
        uint8_t tag = (uint8_t)(sun->SunIndex & 0xFF);
        model->ForAllMeshInstanceLODs(TagWithSunIndex, &tag);
        const float colour1[4] = { sun->SunColor1.x, sun->SunColor1.y, sun->SunColor1.z, sun->SunColor1.w };
        for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
            CQDL2SolarFlare* flare = sun->Flares[i];
            if (flare->DirectionChanged) {
                TurnFlareModel(flare);
            }
            QE_Assembly::UpdateAssembly(&flare->Model, dt, true, nullptr);
            flare->Model.ShowAssembly(model->Shown != 0, 2);
            SetElementInstances(&flare->Model, { first, colour1, flare->Parameters });
        }
    }
    sun->WasNear = sun->Near;
    for (uint32_t i = 0; i < sun->Flares.ElementNum(); i++) {
        CQDL2SolarFlare::UpdateSolarFlare(sun->Flares[i], dt);
    }
    // Away from the camera a model whose own shown flag is off is hidden, once, at the
    // first of its instances still visible.
    if (!sun->Near && !model->Shown) {
        for (uint32_t e = 0; e < model->Meshes.ElementNum(); e++) {
            const QE_AssemblyMesh* element = model->Meshes[e];
            const MeshInstance* instance =
                element && element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr;
            if (instance && instance->State.Visible) {
                model->ShowAssembly(false, 2);
                break;
            }
        }
    }
}

void UpdateShownSuns()
{
    CContainer<CMVSun>* suns = GetEngineSunList();
    if (!suns) {
        return;
    }
    for (uint32_t i = 0; i < suns->ElementNum(); i++) {
        CMVSun* sun = (*suns)[i];
        if (sun && sun->Visible) {
            CMVSun::UpdateSun(sun);
        }
    }
}
