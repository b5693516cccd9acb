#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

qeAmbient::~qeAmbient()
{
    // The additional assembly is released by the assembly code once it exists; until
    // then nothing can have been put into the slot.
    AdditionalAssembly = nullptr;
}

qeSky::qeSky() : Assembly(4, 4) {}

qeSky::~qeSky()
{
    for (uint32_t i = 0; i < Assembly.ElementNum(); i++) {
        if (Assembly[i]) {
            Assembly[i]->ReleaseAssemblyElements();
        }
    }
    Assembly.DeleteAllPointers();
}

static qeSky* CurrentSky = nullptr;

qeSky* GetCurrentSky() { return CurrentSky; }
void   SetCurrentSky(qeSky* sky) { CurrentSky = sky; }

qeAmbientMixer::~qeAmbientMixer()
{
    Current = nullptr;
    Next = nullptr;
    Ambients.DeleteAllPointers();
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
