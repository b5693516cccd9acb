/*
 * Keeps the list of loaded skies and decides which one is shown. LoadSky makes a record with one
 * assembly, lists it and leaves it hidden; SetCurrentSky hides the previous sky and shows the new
 * one. The records and the current pointer live in one registry shared by the whole program, so a
 * path that deletes a sky also has to clear the current pointer if it names that sky. Releasing
 * runs in two steps, models first and record second, and an empty assembly list marks a sky whose
 * models are already gone.
 */
#include "QE_Ambient.h"
#include "QE_EffectRecords.h"
#include "QE_Assembly.h"
#include "QE_RenderDevice.h"
#include "QE_EngineGlobal.h"
#include "QE_StaticMeshList.h"
#include "QE_ParticleEmiter.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Skies owns its records, while CurrentSky only points at one of them. ReleaseSky and
// ReleaseAllSkies therefore reset CurrentSky when its record goes.
struct SkyRegistry {
    CContainer<qeSky> Skies{ 150, 150 };       // owned
    qeSky*            CurrentSky = nullptr;
    EngineMutex       AppendLock;              // guards the append only

    ~SkyRegistry()
    {
        // Skies still listed at the end of the program go without their models' release:
        // the device that held them is gone by now.
        for (uint32_t i = 0; i < Skies.ElementNum(); i++) {
            if (Skies[i]) {
                // Emptying the assembly list first keeps the qeSky destructor, which runs in the
                // delete below, from logging an error and releasing models without a device.
                Skies[i]->Assembly.DeleteAllPointers();
            }
        }
        Skies.DeleteAllPointers();
    }
};

SkyRegistry& Registry()
{
    // Built on the first call, so the registry is ready whenever another static object asks for
    // it.
    static SkyRegistry registry;
    return registry;
}

// Compares addresses without following the pointer, and gives -1 for null entries' neighbours as
// well as for an empty list when no slot matches.
int32_t SkySlot(const qeSky* sky)
{
    CContainer<qeSky>& skies = Registry().Skies;
    for (uint32_t i = 0; i < skies.ElementNum(); i++) {
        if (skies[i] == sky) {
            return (int32_t)i;
        }
    }
    return -1;
}

// Each assembly gives back its elements before itself, then the records are deleted. The list is
// empty afterwards, so a second call does nothing.
void ReleaseModels(qeSky* sky)
{
    for (uint32_t i = 0; i < sky->Assembly.ElementNum(); i++) {
        if (sky->Assembly[i]) {
            sky->Assembly[i]->ReleaseAssemblyElements();
            sky->Assembly[i]->Release();
        }
    }
    sky->Assembly.DeleteAllPointers();
}

// The mesh instance of an assembly element; out-of-range slots and missing meshes are
// logged with the element's index.
MeshInstance* ElementInstance(const QE_AssemblyMesh* element, int32_t index, const wChar* skyName)
{
    if (!element || element->MeshId < 0) {
        LogMessage(L"Error,CQDL2Sky* LoadSky(wChar* skyFileName),AssemblyMesh with index <%d> is not loaded, <%s>", index,
                   skyName);
        return nullptr;
    }
    const uint32_t id = (uint32_t)element->MeshId;
    StaticMeshList* list = GetStaticMeshList();
    const uint32_t slots = list ? list->Slots.ElementNum() : 0;
    const uint32_t slot = GetMeshIdSlot(id);
    // The checks run in this order so that the slot is indexed only when it lies inside the list.
    // A bad or unused slot logs its own reason and then falls through to the general message,
    // giving two lines for one element.
    if (slot >= slots) {
        LogMessage(L"Error! GetMeshInstance Mesh: %d %d", (int)slot, (int)slots);
    } else if (!list->Slots[slot] || !list->Slots[slot]->InUse) {
        LogMessage(L"Error! GetMeshInstance Mesh NOT CREATED: %d %d", (int)slot, (int)slots);
    } else if (MeshInstance* instance = GetMeshInstance(id)) {
        return instance;
    }
    LogMessage(L"Error,CQDL2Sky* LoadSky(wChar* skyFileName),AssemblyMesh with index <%d> is not loaded, <%s>", index,
               skyName);
    return nullptr;
}

float FrameStep()
{
    return QEngine ? QEngine->LastFrameTime : 0.0f;
}

}   // namespace

qeSky::qeSky() : Assembly(4, 4)
{
    Name[0] = 0;
}

qeSky::~qeSky()
{
    // The release functions empty the list before deleting a sky, so a filled list here means the
    // sky was deleted by another route; its models are still released below.
    if (Assembly.ElementNum() > 0) {
        LogMessage(L"Error! CQDL2Sky Assembly.ElementNum() %d > 0", (int)Assembly.ElementNum());
    }
    ReleaseModels(this);
}

/*
================
LoadSky

Every call makes a new sky, also for a file already loaded: each ambient owns the sky it
names. The model is scaled around the camera and its first mesh drawn in the sky class.
================
*/
qeSky* LoadSky(const wChar* skyFileName)
{
    SkyRegistry& registry = Registry();
    qeSky* sky = new qeSky;
    {
        // The sky is listed before its file is read, so ReleaseAllSkies also reaches one whose
        // loading failed. The lock covers the append and is let go before the slow load.
        EngineMutexGuard guard(registry.AppendLock);
        registry.Skies.Add(sky);
    }
    QE_Assembly* assembly = new QE_Assembly;
    // Added whether or not the load succeeds. ReleaseSky turns away a sky without an assembly, so
    // a failed load still needs this entry to be released normally.
    sky->Assembly.Add(assembly);
    copywchar(skyFileName ? skyFileName : L"", 256, sky->Name);

    // Loaded at once: the sky is small and shown as soon as its ambient is. Without a
    // render device (a tool or a test without one) the sky keeps its record but no model,
    // as every world model does: there is nothing to make its buffers on.
    const RenderDevice* device = GetRenderDevice();
    // Without a device the result stays 0 and no open error is logged; an empty mesh list is still
    // reported further down.
    const int result = device && device->Device ? QE_Assembly::LoadModelEntity(assembly, skyFileName, false, 100000) : 0;
    if (result != 0) {
        LogMessage(L"Error! LoadSky Can't open file %d <%s>", result, sky->Name);
    }
    assembly->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    assembly->LocalPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    SetAssemblyScale(assembly, qeFloat3(2000.0f, 2000.0f, 2000.0f));

    if (assembly->Meshes.ElementNum() > 0) {
        const QE_AssemblyMesh* first = assembly->Meshes[0];
        QE_Mesh* mesh = first && first->MeshId >= 0
                            ? GetMeshChecked((uint32_t)first->MeshId, "Engine\\QE_Sky", 82, "LoadSky")
                            : nullptr;
        if (mesh) {
            // The class is set on the mesh and not on its instance. Further meshes of the model
            // keep the class they have.
            mesh->RenderClass = MESH_CLASS_SKY;
        } else {
            LogMessage(L"Error,CQDL2Sky* LoadSky(wChar* skyFileName),AssemblyMesh with index <%d> is not loaded, <%s>", 0,
                       sky->Name);
        }
    } else {
        LogMessage(L"Error,CQDL2Sky* LoadSky(wChar* skyFileName),AssemblyMesh with index <%d> is not loaded, <%s>", 0,
                   sky->Name);
    }
    for (uint32_t i = 0; i < assembly->ParticleEmitters.ElementNum(); i++) {
        if (CParticleEmiter* emitter = assembly->ParticleEmitters[i]) {
            emitter->ColorMode = 2;
        }
    }
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        if (MeshInstance* instance = ElementInstance(assembly->Meshes[i], (int32_t)i, sky->Name)) {
            instance->State.InView = 1;
        }
    }
    // Hidden until SetCurrentSky shows it. The count of 1 belongs to the caller, so one ReleaseSky
    // without further holders removes the sky.
    assembly->ShowAssembly(false, 2);
    sky->RefCount = 1;
    return sky;
}

// A sky set explicitly wins; otherwise the sky of the mixer's current ambient is given, which can
// be null.
qeSky* GetCurrentSky()
{
    SkyRegistry& registry = Registry();
    if (registry.CurrentSky) {
        return registry.CurrentSky;
    }
    if (QEngine && QEngine->AmbientMixer.Current) {
        return QEngine->AmbientMixer.Current->Sky;
    }
    return nullptr;
}

// Reads Assembly[0] unchecked, so the caller must first make sure the list is not empty, as
// SetCurrentSky does.
static void ShowSkyModel(qeSky* sky)
{
    QE_Assembly* assembly = sky->Assembly[0];
    if (!assembly) {
        return;
    }
    assembly->ShowAssembly(true, 2);
    assembly->MeshFlag = 1;
    assembly->ForceInView = 1;
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        const QE_AssemblyMesh* element = assembly->Meshes[i];
        MeshInstance* instance = element && element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr;
        if (!instance) {
            LogMessage(L"Error,void SetCurrentSky(CQDL2Sky* psky), AssemblyMesh with index <%d> not loaded, %s", (int)i,
                       sky->Name);
            continue;
        }
        instance->State.Visible = 1;
        instance->State.InView = 1;
    }
    // Runs after the flags are set, so the update already works on a visible assembly.
    QE_Assembly::UpdateAssembly(assembly, FrameStep(), true, nullptr);
}

void SetCurrentSky(qeSky* sky)
{
    SkyRegistry& registry = Registry();
    if (!sky) {
        // A game being left: no sky is current until the next one is shown.
        if (registry.CurrentSky) {
            GetSkyChangeRecord()->Reset();
        }
        registry.CurrentSky = nullptr;
        return;
    }
    // Setting the same sky again neither resets the change record nor shows the model a second
    // time.
    if (registry.CurrentSky == sky) {
        return;
    }
    GetSkyChangeRecord()->Reset();
    if (!registry.CurrentSky) {
        // The sky becomes current before its models are checked, so one without models is still
        // current although nothing is shown.
        registry.CurrentSky = sky;
        if (sky->Assembly.ElementNum() <= 0) {
            LogMessage(L"Error! SetCurrentSky A SkyList.CurrentSky->Assembly.ElementNum() <= 0");
            return;
        }
    } else {
        qeSky* old = registry.CurrentSky;
        if (old->Assembly.ElementNum() > 0 && old->Assembly[0]) {
            old->Assembly[0]->ShowAssembly(false, 2);
        } else {
            LogMessage(L"Error! SetCurrentSky B SkyList.CurrentSky->Assembly.ElementNum() <= 0");
        }
        registry.CurrentSky = sky;
        if (sky->Assembly.ElementNum() <= 0) {
            LogMessage(L"Error! SetCurrentSky C SkyList.CurrentSky->Assembly.ElementNum() <= 0");
            return;
        }
    }
    ShowSkyModel(sky);
}

void ReleaseSky(qeSky* sky)
{
    // A sky emptied by ReleaseSkyModels is turned away here too; its record stays listed until
    // ReleaseAllSkies.
    if (!sky || sky->Assembly.ElementNum() == 0) {
        LogMessage(L"Error! ReleaseSky Try release NULL sky.");
        return;
    }
    // With a count of 2 the first call leaves 1 and returns; the second reaches 0 and frees the
    // sky.
    sky->RefCount--;
    if (sky->RefCount > 0) {
        return;
    }
    ReleaseModels(sky);
    SkyRegistry& registry = Registry();
    // Cleared before the delete, since SetCurrentSky reads the old sky's assembly when it
    // switches.
    if (registry.CurrentSky == sky) {
        registry.CurrentSky = nullptr;
    }
    const int32_t slot = SkySlot(sky);
    if (slot >= 0) {
        registry.Skies.DeletePointer(slot);   // the last one moves into its place
    } else {
        delete sky;                           // a sky that was never listed
    }
}

// Ignores the reference counts: a sky still held elsewhere goes too, so pointers kept outside the
// mixer are dead after this call.
void ReleaseAllSkies()
{
    SkyRegistry& registry = Registry();
    for (uint32_t i = 0; i < registry.Skies.ElementNum(); i++) {
        qeSky* sky = registry.Skies[i];
        if (!sky) {
            continue;
        }
        if (sky->Assembly.ElementNum() <= 0) {
            LogMessage(L"Error! ReleaseSky psky->Assembly.ElementNum() <= 0");
        } else {
            ReleaseModels(sky);
        }
        // An ambient that drew with this sky is read again when it is next acquired.
        if (QEngine) {
            // The ambients must let go before the records are deleted below. OwnAmbient is not
            // part of the list and is checked separately.
            CContainer<qeAmbient>& ambients = QEngine->AmbientMixer.Ambients;
            for (uint32_t a = 0; a < ambients.ElementNum(); a++) {
                if (ambients[a] && ambients[a]->Sky == sky) {
                    ambients[a]->Sky = nullptr;
                    ambients[a]->Loaded = 0;
                }
            }
            if (QEngine->AmbientMixer.OwnAmbient.Sky == sky) {
                QEngine->AmbientMixer.OwnAmbient.Sky = nullptr;
                QEngine->AmbientMixer.OwnAmbient.Loaded = 0;
            }
        }
    }
    registry.Skies.DeleteAllPointers();
    registry.CurrentSky = nullptr;
}

bool IsSkyListed(const qeSky* sky)
{
    return sky && SkySlot(sky) >= 0;
}

int32_t GetSkyCount()
{
    return (int32_t)Registry().Skies.ElementNum();
}

// Frees the models only. The record stays listed, keeps its count and stays current if it was.
void ReleaseSkyModels(qeSky* sky)
{
    if (!sky) {
        return;
    }
    if (sky->Assembly.ElementNum() <= 0) {
        LogMessage(L"Error! ReleaseSky psky->Assembly.ElementNum() <= 0");
        return;
    }
    ReleaseModels(sky);
}
