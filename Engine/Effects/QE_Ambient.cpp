#include "QE_Ambient.h"
#include "QE_EffectRecords.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

qeAmbient::qeAmbient()
{
    FileName[0] = 0;
    ResetAmbientDefaults(this);
}

void SetOrientationFromDirections(qeAmbient* ambient, const qeFloat3& forward, const qeFloat3& up)
{
    ambient->Forward = NormalizeFloat3(forward);
    ambient->Up = NormalizeFloat3(up);
    const qeFloat3 side = CrossFloat3(ambient->Up, ambient->Forward);
    qeMatrix& m = ambient->Orientation;
    const float rows[4][4] = {
        { side.x, side.y, side.z, 0.0f },
        { ambient->Up.x, ambient->Up.y, ambient->Up.z, 0.0f },
        { ambient->Forward.x, ambient->Forward.y, ambient->Forward.z, 0.0f },
        { 0.0f, 0.0f, 0.0f, 1.0f },
    };
    for (int r = 0; r < 4; r++) {
        for (int k = 0; k < 4; k++) {
            m.m[r][k] = rows[r][k];
        }
    }
}

/*
================
ResetAmbientDefaults

The orientation is built from the default directions and then set to the identity; the
bands, colours, mode and factors take their start values; what the file reader fills
goes back to none.
================
*/
void ResetAmbientDefaults(qeAmbient* ambient)
{
    SetOrientationFromDirections(ambient, qeFloat3(0.0f, 0.0f, -1.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    MakeIdentityMatrix(ambient->Orientation);
    ambient->ObjectA = nullptr;
    ambient->ObjectB = nullptr;
    ambient->ObjectFlags[0] = ambient->ObjectFlags[1] = 0;
    ambient->Distances = AmbientDistances();
    ambient->Range = 1000.0f;
    ambient->IndexPair[0] = ambient->IndexPair[1] = -1;
    for (AmbientColourGroup& group : ambient->ColourGroups) {
        group = AmbientColourGroup();
    }
    ambient->Mode = 2;
    ambient->FinalIndex = -1;
    ambient->FinalFactor = 1.0f;
    const float factors[4] = { 1.4f, 0.7f, 0.1f, 1.0f };
    for (int i = 0; i < 4; i++) {
        ambient->Factors[i] = factors[i];
    }
}

qeAmbient::~qeAmbient()
{
    // The additional assembly is released by the assembly code once it exists; until
    // then nothing can have been put into the slot.
    AdditionalAssembly = nullptr;
}

static void ReleaseSkyAssemblies(qeSky* sky)
{
    for (uint32_t i = 0; i < sky->Assembly.ElementNum(); i++) {
        if (sky->Assembly[i]) {
            sky->Assembly[i]->ReleaseAssemblyElements();
            sky->Assembly[i]->Release();
        }
    }
    sky->Assembly.DeleteAllPointers();
}

void ReleaseSky(qeSky* sky)
{
    if (!sky) {
        return;
    }
    if (sky->Assembly.ElementNum() <= 0) {
        LogMessage(L"Error! ReleaseSky psky->Assembly.ElementNum() <= 0");
        return;
    }
    ReleaseSkyAssemblies(sky);
}

qeSky::qeSky() : Assembly(4, 4) {}

qeSky::~qeSky()
{
    if (Assembly.ElementNum() > 0) {
        LogMessage(L"Error! CQDL2Sky Assembly.ElementNum() %d > 0", (int)Assembly.ElementNum());
    }
    ReleaseSkyAssemblies(this);
}

static qeSky* CurrentSky = nullptr;

qeSky* GetCurrentSky() { return CurrentSky; }
// A change of the current sky starts the sky record of the effects again.
void SetCurrentSky(qeSky* sky)
{
    if (sky != CurrentSky) {
        GetSkyChangeRecord()->Reset();
    }
    CurrentSky = sky;
}

qeAmbientMixer::~qeAmbientMixer()
{
    Current = nullptr;
    Next = nullptr;
    Blended = nullptr;
    if (Ambients.ElementNum() > 0) {
        LogMessage(L"Error! qeAmbientMixer Ambient.ElementNum() %d > 0", (int)Ambients.ElementNum());
    }
    if (SunsInMixer.ElementNum() > 0) {
        LogMessage(L"Error! qeAmbientMixer SunsInMixer.ElementNum() %d > 0", (int)SunsInMixer.ElementNum());
    }
    SunsInMixer.DeleteAllPointers();
    // The mixer's own ambient and then the ambient list go with the members.
}

/*
================
qeAmbientMixer::AcquireAmbient

Ambients are shared by path. The sky, light and fog sets of the file are read by the
ambient file reader, which fills the record in place when it lands; the record, its
name and its users are kept here already.
================
*/
qeAmbient* qeAmbientMixer::AcquireAmbient(const wChar* path)
{
    if (!path || path[0] == 0) {
        LogMessage(L"Error! AcquireAmbient no file name");
        return nullptr;
    }
    EngineMutexGuard guard(AmbientLock);
    for (uint32_t i = 0; i < Ambients.ElementNum(); i++) {
        qeAmbient* known = Ambients[i];
        if (known && wcscmp(known->FileName, path) == 0) {
            known->RefCount++;
            return known;
        }
    }
    if (!FileExists(path)) {
        LogMessage(L"Error! AcquireAmbient file not found <%s>", path);
        return nullptr;
    }
    qeAmbient* ambient = new qeAmbient;
    copywchar(path, AMBIENT_PATH_CAPACITY, ambient->FileName);
    ambient->RefCount = 1;
    Ambients.Add(ambient);
    return ambient;
}

void qeAmbientMixer::SetAmbient(qeAmbient* ambient, bool transition, int errorCode)
{
    if (!ambient) {
        LogMessage(L"Error! SetAmbient>>>>> Err(%d) (%d) tr:%d, TrInPr:%d", errorCode, 0, transition ? 1 : 0,
                   (int)TransitionInProgress);
        return;
    }
    if (transition && Current && Current != ambient) {
        Next = ambient;
        TransitionInProgress = 1;
    } else {
        Next = nullptr;
        TransitionInProgress = 0;
    }
    Current = ambient;
}

void ReleseAmbient(qeAmbientMixer* mixer, qeAmbient* ambient)
{
    if (!mixer || !ambient) {
        return;
    }
    ambient->RefCount--;
    if (ambient->RefCount < 1) {
        if (mixer->Current == ambient) {
            mixer->Current = nullptr;
        }
        if (mixer->Next == ambient) {
            mixer->Next = nullptr;
            mixer->TransitionInProgress = 0;
        }
    }
}

void DestroyAmbient(qeAmbientMixer* mixer, qeAmbient* ambient)
{
    if (!mixer || !ambient) {
        return;
    }
    EngineMutexGuard guard(mixer->AmbientLock);
    int32_t slot = -1;
    for (uint32_t i = 0; i < mixer->Ambients.ElementNum(); i++) {
        if (mixer->Ambients[i] == ambient) {
            slot = (int32_t)i;
            break;
        }
    }
    if (slot >= 0) {
        mixer->Ambients.DeletePointer(slot);
    } else {
        delete ambient;
    }
}

void ResetAmbientMixerForGame(qeAmbientMixer* mixer)
{
    if (!mixer) {
        return;
    }
    mixer->Current = nullptr;
    mixer->Next = nullptr;
    mixer->TransitionInProgress = 0;
    mixer->BlendValue = 0.0f;
}

const qeAmbient* GetCurrentAmbient(const qeAmbientMixer* mixer)
{
    if (!mixer) {
        return nullptr;
    }
    return mixer->Current ? mixer->Current : &mixer->OwnAmbient;
}

const AmbientLight* GetAmbientLight(const qeAmbient* ambient, int32_t index)
{
    if (!ambient || index < 0 || (uint32_t)index >= ambient->Lights.ElementNum()) {
        return nullptr;
    }
    return ambient->Lights[(uint32_t)index];
}

int32_t qeAmbientMixer::GetLightCount() const
{
    const qeAmbient* ambient = GetCurrentAmbient(this);
    return ambient ? (int32_t)ambient->Lights.ElementNum() : 0;
}
