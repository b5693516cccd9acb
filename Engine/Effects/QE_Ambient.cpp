/*
 * Reads sky, light, colour-grading, fog and depth-of-field settings from text files into shared,
 * reference-counted ambient records, and cross-fades the picture from one record to another.
 * CreateAmbient finds or makes the record for a path and has AmbientFileReader fill it, SetAmbient
 * switches to it at once or starts a transition, and UpdateAmbientMixer, called with each time
 * step, advances that transition. Both directions of a transition run on the same state:
 * BlendValue is the time left to the current ambient, with TransitionInProgress and Reverse beside
 * it. The getters derive their weights from that timer without changing it. Every CreateAmbient
 * that returns a record counts one user, which ReleseAmbient takes back; the last one empties the
 * record but leaves its slot in the list.
 */
#include "QE_Ambient.h"
#include "QE_EnvironmentCloudList.h"
#include "QE_FlareStack.h"
#include "QE_ColorCorrectionFile.h"
#include "QE_EffectRecords.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_BaseTable.h"
#include "QE_TextureList.h"
#include "QE_PostEffect.h"
#include "QE_StaticMeshList.h"

#include <cstring>

#include <cwchar>

// The name is cleared here and not in ResetAmbientDefaults, so a later reset leaves the path by
// which CreateAmbient finds the record.
qeAmbient::qeAmbient()
{
    FileName[0] = 0;
    ResetAmbientDefaults(this);
}

// Stores both directions normalised and builds the rotation with side, up and forward as its rows.
// Up and forward are not made perpendicular here: forward (0,0,-1) with up (0,0.707,0.707) gives
// the side (-0.707,0,0), which is shorter than one. UpdateAmbientSkyRotation therefore
// orthonormalises the matrix before a sky uses it.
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
    // This call is here for Forward and Up, which stay at their defaults when the next line
    // replaces the matrix. A file that gives just one of the two rotation keys is combined with
    // the other default. The default pair itself would give the side (-1,0,0), which is not the
    // identity.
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
    // These four are the start value of the cruise tunnel colour, which CruiseColourOf returns as
    // red, green, blue and a fourth component.
    const float factors[4] = { 1.4f, 0.7f, 0.1f, 1.0f };
    for (int i = 0; i < 4; i++) {
        ambient->Factors[i] = factors[i];
    }
}

// The entries are tested before use. While NewSun or ReadSun is empty, the file reader passes over
// sun blocks and the ambients carry no suns.
AmbientSunServices AmbientSunServicesTable;

// Hands every sun to the service that releases it and empties the list. The selected sun is
// compared first, while the list still holds the pointers, so that the engine root does not keep a
// pointer to a released actor. Calling it again on an empty list does nothing.
void ReleaseAmbientSuns(qeAmbient* ambient)
{
    // The developer tools' selected sun goes with the sun.
    if (QEngine && QEngine->SelectedSun) {
        for (uint32_t i = 0; i < ambient->Suns.ElementNum(); i++) {
            if (ambient->Suns[i] == QEngine->SelectedSun) {
                QEngine->SelectedSun = nullptr;
            }
        }
    }
    for (int32_t i = (int32_t)ambient->Suns.ElementNum() - 1; i >= 0; i--) {
        QEActor* sun = ambient->Suns[(uint32_t)i];
        if (sun && AmbientSunServicesTable.ReleaseSun) {
            AmbientSunServicesTable.ReleaseSun(sun);
        }
    }
    ambient->Suns.ClearPointers();
}

// The body takes care of the suns and does not release the sky, the cube maps or the flares. Those
// go in ReleseAmbient when the last user leaves, so that should come before the deletion.
qeAmbient::~qeAmbient()
{
    ReleaseAmbientSuns(this);
    // Nothing ever puts an assembly into the additional slot (no key of the file names
    // one), so there is nothing to release: the slot is only cleared.
    AdditionalAssembly = nullptr;
}

// Reports ambients and suns that are still listed when the mixer goes, since by then their owners
// should have given them back. The suns left are deleted here, while the lists still exist.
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
qeAmbientMixer::CreateAmbient

Ambients are shared by path. The sky, light and fog sets of the file are read by the
ambient file reader, which fills the record in place when it lands; the record, its
name and its users are kept here already.
================
*/
qeAmbient* qeAmbientMixer::CreateAmbient(const wChar* path)
{
    // A null or empty path is refused before the lock is taken, so no record with an empty name
    // enters the list.
    if (!path || path[0] == 0) {
        LogMessage(L"Error! CreateAmbient no file name");
        return nullptr;
    }
    qeAmbient* ambient = nullptr;
    {
        // The lock covers the search, the count and the adding of a new record, so two threads
        // asking for the same path get one record. Paths are compared character by character:
        // another spelling or letter case of the same file makes a second record.
        EngineMutexGuard guard(AmbientLock);
        for (uint32_t i = 0; i < Ambients.ElementNum(); i++) {
            qeAmbient* known = Ambients[i];
            if (known && wcscmp(known->FileName, path) == 0) {
                // The user is counted before the loaded test, because a record that was emptied
                // needs it too: its count goes from 0 to 1 and its file is read again below.
                known->RefCount++;
                if (known->Loaded) {
                    return known;
                }
                ambient = known;               // its sky went with a game's release: read again
                break;
            }
        }
        if (!ambient) {
            // The file is looked for before a record is made, so a wrong path leaves nothing in
            // the list.
            if (!FileExists(path)) {
                LogMessage(L"Error! CreateAmbient file not found <%s>", path);
                return nullptr;
            }
            ambient = new qeAmbient;
            copywchar(path, AMBIENT_PATH_CAPACITY, ambient->FileName);
            ambient->RefCount = 1;
            Ambients.Add(ambient);
        }
        // Set under the lock and before the reading, so that another caller does not start reading
        // the same file. That caller gets the record at once, possibly while it is still being
        // filled.
        ambient->Loaded = 1;
    }
    // The file is read outside the lock: a sky model may take a while.
    LoadAmbientFromFile(ambient, path);
    return ambient;
}

// The sun of the frame lies along the first light of the ambient, shining from its
// position towards the origin; an ambient without a light keeps the last direction.
// The suns of the ambient shown or hidden: the world updates the shown ones.
static void SetAmbientSunsShown(qeAmbient* ambient, bool show)
{
    for (uint32_t i = 0; i < ambient->Suns.ElementNum(); i++) {
        if (ambient->Suns[i]) {
            ambient->Suns[i]->Visible = show ? 1 : 0;
        }
    }
}

// A light at (0,1000,0) gives the direction (0,-1,0). A light closer than about 0.000001 to the
// origin (1e-12 is the squared length) has no usable direction and also keeps the last one.
static void TakeSunFromAmbient(qeAmbientMixer* mixer, const qeAmbient* ambient)
{
    const AmbientLight* sun = GetAmbientLight(ambient, 0);
    if (!sun || LengthSqFloat3(sun->Position) < 1e-12f) {
        return;
    }
    const qeFloat3 direction = NormalizeFloat3(qeFloat3(0.0f, 0.0f, 0.0f) - sun->Position);
    mixer->SunDirection[0] = direction.x;
    mixer->SunDirection[1] = direction.y;
    mixer->SunDirection[2] = direction.z;
}

namespace {

// The start value of BlendValue and the divisor that turns it into a weight. MixedLevel divides by
// a 3.0f of its own, so the two have to change together or the colour levels run out of step with
// the sky.
const float TRANSITION_SECONDS = 3.0f;

// The sky's first assembly shown (mode 2) with its in-view and active flags, every mesh
// instance's show bytes set and both fade factors (the instance's fade, 0 opaque) at fade.
void ShowSkyFaded(qeSky* sky, float fade)
{
    QE_Assembly* assembly = sky && sky->Assembly.ElementNum() > 0 ? sky->Assembly[0] : nullptr;
    if (!assembly) {
        return;
    }
    assembly->ShowAssembly(true, 2);
    assembly->MeshFlag = 1;
    assembly->ForceInView = 1;
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        const QE_AssemblyMesh* element = assembly->Meshes[i];
        MeshInstance* instance = element && element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr;
        if (instance) {
            instance->State.Visible = 1;
            instance->State.InView = 1;
            instance->LodFade = 1.0f - fade;
        }
    }
}

void UpdateSkyAssembly(qeSky* sky, float dt)
{
    QE_Assembly* assembly = sky && sky->Assembly.ElementNum() > 0 ? sky->Assembly[0] : nullptr;
    if (assembly) {
        QE_Assembly::UpdateAssembly(assembly, dt, true, nullptr);
    }
}

// The mesh of the first mesh instance of the sky's first assembly; skies with the same
// mesh count as one sky.
const void* SkyMeshOf(const qeSky* sky)
{
    const QE_Assembly* assembly = sky && sky->Assembly.ElementNum() > 0 ? sky->Assembly[0] : nullptr;
    if (!assembly || assembly->Meshes.ElementNum() == 0 || !assembly->Meshes[0] || assembly->Meshes[0]->MeshId < 0) {
        return nullptr;
    }
    return GetMesh((uint32_t)assembly->Meshes[0]->MeshId);
}

// The user's option, which stands above the ambient's own DofEnabled: with the option off, the
// transition hands over a switched-off effect whatever the file says.
bool DepthOfFieldOption()
{
    return GetPostEffectSystem()->Options.DepthOfField != 0;
}

void HandOverSwitchedOffDepthOfField()
{
    SetDepthOfField(false, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f);
}

// Strengths of 0 with the distances 0, 10, 20 and 100, the same neutral set that the mixer uses
// for an ambient without depth of field. Blending can start from these distances or end at them
// without a blur, as both strengths are 0.
void HandOverNeutralDepthOfField(bool enabled)
{
    SetDepthOfField(enabled, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
}

// The ambient's cruise tunnel colour ("CruiseTunnelColor:").
qeFloat4 CruiseColourOf(const qeAmbient* ambient)
{
    return qeFloat4(ambient->Factors[0], ambient->Factors[1], ambient->Factors[2], ambient->Factors[3]);
}

// Without a light it returns false and leaves the colour as it was, so callers that ignore the
// result keep the last mixed colour.
bool FirstLightColour(const qeAmbient* ambient, qeFloat3* colour)
{
    const AmbientLight* light = GetAmbientLight(ambient, 0);
    if (light) {
        *colour = light->Colour;
    }
    return light != nullptr;
}

}   // namespace

/*
================
qeAmbientMixer::SetAmbient

With a transition the ambient becomes the next one and the mixer's update blends towards
it over three seconds; asked for the current one during a transition, the transition
runs back; any other ambient during a transition, or no transition asked, is switched to
at once.
================
*/
void qeAmbientMixer::SetAmbient(qeAmbient* ambient, bool transition, int errorCode)
{
    if (!ambient) {
        LogMessage(L"Error! SetAmbient>>>>> Err(%d) (%d) tr:%d, TrInPr:%d", errorCode, (int)Ambients.ElementNum(),
                   transition ? 1 : 0, (int)TransitionInProgress);
        return;
    }
    if (transition && !TransitionInProgress) {
        // The current ambient is already on screen, so asking for it again must not restart the
        // fade.
        if (ambient == Current) {
            return;
        }
        if (Current) {
            // The timer starts full, which gives the current ambient the weight 1 and the next one
            // 0. The first update therefore begins at the old picture. Current stays the old
            // ambient until the transition has run out.
            BlendValue = TRANSITION_SECONDS;
            TransitionInProgress = 1;
            Reverse = 0;
            Next = ambient;
            ShowAmbient(ambient, true, 1.0f);
            return;
        }
        // Nothing shown yet: there is nothing to blend from.
    } else if (transition && TransitionInProgress) {
        if (ambient == Next) {
            return;
        }
        // Only the direction changes and BlendValue stays. Turned back after one second, the timer
        // stands at 2 and needs one more second to return to 3, so the picture does not jump.
        if (ambient == Current) {
            Reverse = 1;
            return;
        }
    }
    // An immediate switch.
    if (ambient == Current) {
        if (Next && Next != Current) {
            ShowAmbient(Next, false, 1.0f);
        }
    } else {
        if (Current) {
            ShowAmbient(Current, false, 1.0f);
        }
        Current = ambient;
        // An ambient without a sky still becomes the current one and gives the sun direction. The
        // sky, the depth of field and the Changed flag are left alone.
        if (!ambient->Sky) {
            TransitionInProgress = 0;
            Reverse = 0;
            TakeSunFromAmbient(this, ambient);
            LogMessage(L"Error! SetAmmbient E1 %d <%s>", (int)Ambients.ElementNum(), ambient->FileName);
            return;
        }
    }
    TakeSunFromAmbient(this, ambient);
    if (!ambient->Sky) {
        TransitionInProgress = 0;
        Reverse = 0;
        return;
    }
    SetCurrentSky(ambient->Sky);
    ApplyAmbientDepthOfField(ambient);
    ShowAmbient(ambient, true, 1.0f);
    // Raised when the sky has been switched, here as well as at the end of a transition in either
    // direction and at the reset for a game.
    Changed = 1;
    TransitionInProgress = 0;
    Reverse = 0;
    // An empty timer is the finished state, so GetTransitionFraction gives 1 after an immediate
    // switch.
    BlendValue = 0.0f;
    ShowSkyFaded(ambient->Sky, 1.0f);
    UpdateSkyAssembly(ambient->Sky, QEngine ? QEngine->LastFrameTime : 0.0f);
}

// Passes the ambient's own values on without blending. The order of the arguments is the near
// strength, the four distances from near start to far end, then the far strength.
void ApplyAmbientDepthOfField(const qeAmbient* ambient)
{
    if (!ambient) {
        return;
    }
    SetDepthOfField(ambient->DofEnabled != 0, ambient->DofNearStrength, ambient->DofDistances[0],
                    ambient->DofDistances[1], ambient->DofDistances[2], ambient->DofDistances[3],
                    ambient->DofFarStrength);
}

// The next ambient's share: 0 with the timer at 3, 0.5 at 1.5 and 1 at 0. Without a mixer the
// answer is 1. A transition that ran back leaves the timer at 3 and so the fraction at 0.
float GetTransitionFraction(const qeAmbientMixer* mixer)
{
    return mixer ? 1.0f - mixer->BlendValue / TRANSITION_SECONDS : 1.0f;
}

// Gives -1 unless a transition to a different, loaded ambient is running. It is also -1 when that
// ambient has no reflection cube map, so the result has to be tested before it is used as a
// texture.
int32_t GetBlendedInEnvironmentTexture(const qeAmbientMixer* mixer)
{
    if (!mixer || !mixer->TransitionInProgress || !mixer->Next || mixer->Next == mixer->Current ||
        !mixer->Next->Loaded) {
        return -1;
    }
    return mixer->Next->ReflectionCubemap;
}

// In a transition two half-faded skies are shown at once. This makes the current one opaque and
// hides the other, so that a capture holds a single sky. Nothing is put back here: the next
// transition step in UpdateAmbientMixer sets visibility and fades again.
void ShowOneSkyForCapture(qeAmbientMixer* mixer)
{
    if (!mixer) {
        return;
    }
    const qeAmbient* shown = GetCurrentAmbient(mixer);
    qeSky* sky = shown ? shown->Sky : nullptr;
    ShowSkyFaded(sky, 1.0f);
    qeSky* next = mixer->TransitionInProgress && mixer->Next ? mixer->Next->Sky : nullptr;
    if (next && next != sky && next->Assembly.ElementNum() > 0 && next->Assembly[0]) {
        next->Assembly[0]->ShowAssembly(false, 2);
    }
}

qeFloat3 GetMixedLightColor(const qeAmbientMixer* mixer)
{
    return mixer ? mixer->MixedLightColour : qeFloat3(1.0f, 1.0f, 1.0f);
}

// Orthonormalises into a local matrix, so Orientation keeps what the directions gave and no error
// builds up from repeated calls. The sky assembly is updated straight after its rotation is set.
void UpdateAmbientSkyRotation(qeAmbient* ambient)
{
    QE_Assembly* assembly =
        ambient && ambient->Sky && ambient->Sky->Assembly.ElementNum() > 0 ? ambient->Sky->Assembly[0] : nullptr;
    if (!assembly) {
        return;
    }
    qeMatrix rotation;
    OrthonormalizeMatrix(rotation, ambient->Orientation);
    assembly->SetRotationMatrix(rotation);
    QE_Assembly::UpdateAssembly(assembly, QEngine ? QEngine->LastFrameTime : 0.0f, false, nullptr);
}

/*
================
UpdateAmbientMixer

t = timer / 3 is the current ambient's weight and 1 - t the next one's, in both
directions of a transition.
================
*/
void UpdateAmbientMixer(qeAmbientMixer* mixer, float dt)
{
    if (!mixer) {
        return;
    }
    if (mixer->Ambients.ElementNum() == 0) {
        UpdateAmbientSkyRotation(mixer->Current ? mixer->Current : &mixer->OwnAmbient);
    } else {
        // All listed ambients are turned, hidden ones included, so a sky already has its rotation
        // when a transition shows it.
        for (uint32_t i = 0; i < mixer->Ambients.ElementNum(); i++) {
            UpdateAmbientSkyRotation(mixer->Ambients[i]);
        }
    }
    qeAmbient* current = mixer->Current;
    qeAmbient* next = mixer->Next;
    const qeAmbient* shown = current ? current : &mixer->OwnAmbient;
    // There is no pair to blend until a transition has set Next. Only the light colour is taken
    // then, from the mixer's own ambient if there is no current one.
    if (!current || !next) {
        FirstLightColour(shown, &mixer->MixedLightColour);
        return;
    }
    if (!current->Sky) {
        return;
    }
    // While nothing is blending, the depth of field in force is noted on each update. A transition
    // then starts from what is really in use, even if something other than the ambient set it. If
    // the effect is off, the start is the neutral set with strengths of 0.
    if (!mixer->TransitionInProgress) {
        FirstLightColour(current, &mixer->MixedLightColour);
        mixer->MixedCruiseTunnelColour = CruiseColourOf(current);
        float distances[4];
        if (IsDepthOfFieldOn() &&
            GetDepthOfField(&mixer->StartDofNearStrength, &mixer->StartDofFarStrength, &distances[0], &distances[1],
                            &distances[2], &distances[3])) {
            memcpy(mixer->StartDofDistances, distances, sizeof(distances));
        } else {
            mixer->StartDofNearStrength = mixer->StartDofFarStrength = 0.0f;
            const float neutral[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
            memcpy(mixer->StartDofDistances, neutral, sizeof(neutral));
        }
        return;
    }
    const void* currentMesh = SkyMeshOf(current->Sky);
    const void* nextMesh = SkyMeshOf(next->Sky);
    // Two records can share a sky object or have separate skies with the same mesh. Cross-fading
    // those would draw the same sky twice, so the fade is skipped for them.
    const bool sameSky = current->Sky == next->Sky || (currentMesh && currentMesh == nextMesh);
    bool complete;
    // Forward, the timer runs from 3 to 0; backward, it returns to 3. The comparisons include the
    // overshoot of a long time step, and the weight is computed only while the timer is strictly
    // between the two ends.
    if (mixer->Reverse) {
        mixer->BlendValue += dt;
        complete = mixer->BlendValue >= TRANSITION_SECONDS;
    } else {
        mixer->BlendValue -= dt;
        complete = mixer->BlendValue <= 0.0f;
    }
    if (!complete) {
        const float t = mixer->BlendValue / TRANSITION_SECONDS;
        qeFloat3 from, to;
        // The interpolation starts at the next ambient's colour, so t = 1 gives the current one
        // and t = 0 the next. If either has no light, the last mixed colour stays.
        if (FirstLightColour(current, &from) && FirstLightColour(next, &to)) {
            mixer->MixedLightColour = LerpFloat3(to, from, t);
        }
        ShowAmbient(current, true, t);
        if (!sameSky) {
            ShowSkyFaded(current->Sky, t);
        }
        // The depth of field: from the start values towards the target.
        const qeAmbient* target = mixer->Reverse ? current : next;
        float targetNear = 0.0f, targetFar = 0.0f, targetDistances[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
        if (target->DofEnabled) {
            GetAmbientDepthOfField(target, &targetNear, &targetFar, targetDistances);
        }
        // The weight of the target, which is the next ambient going forward and the current one
        // going back. With the timer at 0.75 going forward, t is 0.25 and w is 0.75, so a start of
        // 10 and a target of 30 give 10 - 7.5 + 22.5 = 25.
        const float w = mixer->Reverse ? t : 1.0f - t;
        auto blend = [w](float a, float b) { return a - a * w + b * w; };
        if (DepthOfFieldOption()) {
            SetDepthOfField(true, blend(mixer->StartDofNearStrength, targetNear),
                            blend(mixer->StartDofDistances[0], targetDistances[0]),
                            blend(mixer->StartDofDistances[1], targetDistances[1]),
                            blend(mixer->StartDofDistances[2], targetDistances[2]),
                            blend(mixer->StartDofDistances[3], targetDistances[3]),
                            blend(mixer->StartDofFarStrength, targetFar));
        } else {
            HandOverSwitchedOffDepthOfField();
        }
        ShowAmbient(next, true, 1.0f - t);
        mixer->MixedCruiseTunnelColour = LerpFloat4(CruiseColourOf(next), CruiseColourOf(current), t);
        if (!sameSky) {
            ShowSkyFaded(next->Sky, 1.0f - t);
            QE_Assembly* assembly = next->Sky && next->Sky->Assembly.ElementNum() > 0 ? next->Sky->Assembly[0] : nullptr;
            if (assembly && QEngine) {
                // The sky fading in is moved to the camera, so that it surrounds the viewer during
                // the transition as well.
                assembly->SetPosition(QEngine->Camera.Position);
            }
        } else if (next->Sky && next->Sky != current->Sky && next->Sky->Assembly.ElementNum() > 0 &&
                   next->Sky->Assembly[0]) {
            // ShowAmbient has just shown this second sky. It has the same mesh as the one already
            // visible, so it is hidden again, and this has to come after that call.
            next->Sky->Assembly[0]->ShowAssembly(false, 2);
        }
        UpdateSkyAssembly(next->Sky, dt);
        // The suns of the ambient blended in wait until it is current.
        if (!mixer->Reverse) {
            // ShowAmbient has just made these suns visible, so hiding them has to follow it. They
            // are shown when the transition completes.
            SetAmbientSunsShown(next, false);
        }
        return;
    }
    if (mixer->Reverse) {
        // The outgoing ambient is hidden before the remaining one is shown, here and in the
        // forward case. Both may share one sky object, and the other order would leave that sky
        // hidden.
        ShowAmbient(next, false, 1.0f);
        mixer->Changed = 1;
        mixer->TransitionInProgress = 0;
        mixer->Reverse = 0;
        // The full timer is the exact end of the way back and removes the overshoot of the last
        // time step. The sun direction needs no renewal, because it is taken from the next ambient
        // only when a forward transition completes.
        mixer->BlendValue = TRANSITION_SECONDS;
        SetCurrentSky(current->Sky);
        ShowAmbient(current, true, 1.0f);
    } else {
        ShowAmbient(current, false, 1.0f);
        mixer->Changed = 1;
        mixer->TransitionInProgress = 0;
        mixer->BlendValue = 0.0f;
        SetAmbientSunsShown(next, true);
        // Next and Current are equal from here on. The other functions compare the two, so this
        // state does not count as a blend and the shown ambient is not hidden as the old one.
        mixer->Current = next;                 // next keeps pointing at it
        current = next;
        TakeSunFromAmbient(mixer, current);
        SetCurrentSky(current->Sky);
        ShowAmbient(current, true, 1.0f);
    }
    // With the option on and the effect enabled in the current ambient, nothing is handed over
    // here and the values of the last blending step stay in force.
    if (!DepthOfFieldOption()) {
        HandOverSwitchedOffDepthOfField();
    } else if (!current->DofEnabled) {
        HandOverNeutralDepthOfField(false);
    }
    ShowSkyFaded(current->Sky, 1.0f);
    UpdateSkyAssembly(current->Sky, dt);
    mixer->MixedCruiseTunnelColour = CruiseColourOf(current);
    FirstLightColour(current, &mixer->MixedLightColour);
}

// The ambient's flares go back to the flare stack.
void ReleaseAmbientFlares(qeAmbient* ambient)
{
    for (uint32_t i = 0; i < ambient->Flares.ElementNum(); i++) {
        if (IsFlareId(*ambient->Flares[i])) {
            // The developer tools' selected flare goes back to the stack with it.
            if (QEngine && QEngine->SelectedFlare == GetFlare(*ambient->Flares[i])) {
                QEngine->SelectedFlare = nullptr;
            }
            ReleaseFlare(*ambient->Flares[i]);
        }
    }
    ambient->Flares.DeleteAllPointers();
}

// Takes back one user. While others remain, only the count changes. The last one empties the
// record, but the record and its name stay in the mixer's list, where CreateAmbient finds them by
// path.
void ReleseAmbient(qeAmbientMixer* mixer, qeAmbient* ambient)
{
    if (!mixer || !ambient) {
        return;
    }
    ambient->RefCount--;
    if (ambient->RefCount < 1) {
        // The last user: the sky and the cube maps go, and the slot reads its file again
        // when it is next acquired.
        if (ambient->Sky) {
            ReleaseSky(ambient->Sky);
            ambient->Sky = nullptr;
        }
        for (int32_t* texture : { &ambient->AdditionalCubemap, &ambient->ReflectionCubemap }) {
            if (*texture >= 0) {
                ReleaseTexture(*texture);
                *texture = -1;
            }
        }
        ambient->Lights.DeleteAllPointers();
        ambient->Winds.DeleteAllPointers();
        ambient->Clouds.CloudMixers.DeleteAllPointers();
        ReleaseAmbientSuns(ambient);
        ReleaseAmbientFlares(ambient);
        ambient->SkyParticleCount = 0;
        // This is what makes CreateAmbient read the file again instead of returning the emptied
        // record.
        ambient->Loaded = 0;
        // The mixer must not go on blending with an emptied record. Without a current ambient,
        // GetCurrentAmbient falls back to the mixer's own one; without a next one, the transition
        // ends.
        if (mixer->Current == ambient) {
            mixer->Current = nullptr;
        }
        if (mixer->Next == ambient) {
            mixer->Next = nullptr;
            mixer->TransitionInProgress = 0;
        }
    }
}

// Removes the record itself, whatever its count. Current and Next are not checked, so the ambient
// must no longer be in use by the mixer. One that is not in the list is deleted directly.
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

// Puts the mixer back to showing nothing. The pointers are dropped without giving back a user, and
// the list of ambients stays, so the callers of CreateAmbient still owe their releases.
void ResetAmbientMixerForGame(qeAmbientMixer* mixer)
{
    if (!mixer) {
        return;
    }
    mixer->Current = nullptr;
    mixer->Next = nullptr;
    mixer->TransitionInProgress = 0;
    mixer->Reverse = 0;
    mixer->BlendValue = 0.0f;
    mixer->Changed = 1;
    mixer->OwnAmbient.RefCount = 0;
    mixer->StartDofNearStrength = mixer->StartDofFarStrength = 0.0f;
    const float neutral[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
    memcpy(mixer->StartDofDistances, neutral, sizeof(neutral));
}

// The result is null only without a mixer: when no ambient is set, the mixer's own one stands in.
const qeAmbient* GetCurrentAmbient(const qeAmbientMixer* mixer)
{
    if (!mixer) {
        return nullptr;
    }
    return mixer->Current ? mixer->Current : &mixer->OwnAmbient;
}

// Negative indexes are refused before the conversion to unsigned. Index 0 is the first light block
// of the file, the one that gives the sun direction and the mixed light colour.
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

void ResetAmbientDepthOfFieldAndFog(qeAmbient* ambient)
{
    ambient->DofEnabled = 0;
    ambient->DofNearStrength = 0.0f;
    ambient->DofFarStrength = 0.0f;
    const float distances[4] = { 0.0f, 10.0f, 20.0f, 100.0f };
    memcpy(ambient->DofDistances, distances, sizeof(distances));
    ambient->FogEnabled = 0;
    ambient->FogDensity = 0.0f;
    ambient->FogPower = 1.0f;
    ambient->FogColour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
}

// Each output may be null. The stored values are given even when the effect is disabled, so the
// returned flag has to be checked as well.
uint8_t GetAmbientDepthOfField(const qeAmbient* ambient, float* nearStrength, float* farStrength, float distances[4])
{
    if (!ambient) {
        return 0;
    }
    if (nearStrength) {
        *nearStrength = ambient->DofNearStrength;
    }
    if (farStrength) {
        *farStrength = ambient->DofFarStrength;
    }
    if (distances) {
        memcpy(distances, ambient->DofDistances, sizeof(ambient->DofDistances));
    }
    return ambient->DofEnabled;
}

// Switches the flares, the sky's first assembly and the suns together. The intensity reaches only
// the flares; how opaque the sky is gets set separately by ShowSkyFaded, so a fading ambient needs
// both calls.
void ShowAmbient(qeAmbient* ambient, bool show, float intensity)
{
    if (!ambient) {
        return;
    }
    // Its flares show with it, at the strength the mixer gives it (a fading ambient's
    // flares dim through the transition).
    for (uint32_t i = 0; i < ambient->Flares.ElementNum(); i++) {
        CFlare* flare = GetFlare(*ambient->Flares[i]);
        flare->Shown = flare->Visible = show ? 1 : 0;
        flare->Intensity = intensity;
    }
    if (ambient->Sky && ambient->Sky->Assembly.ElementNum() > 0 && ambient->Sky->Assembly[0]) {
        ambient->Sky->Assembly[0]->ShowAssembly(show, 2);
    }
    SetAmbientSunsShown(ambient, show);
    ambient->Shown = show ? 1 : 0;
}

namespace {

// The reader of one ambient file: values are checked as they are read, and a bad one
// keeps what the ambient had.
class AmbientFileReader {
public:
    AmbientFileReader(qeAmbient* ambient, QE_TokenReader& reader, const wChar* path)
        : Ambient(ambient), Reader(reader), Path(path)
    {
    }

    void Fault(const wChar* key, const wChar* what)
    {
        LogMessage(L"Error! LoadAmbientFromFile <%s> %s %s", Path, key, what);
    }

    // count floats after the key; all of them at least minimum (and at most maximum).
    bool Floats(const wChar* key, float* out, int count, float minimum, float maximum)
    {
        // There is room for four values, so count must not exceed 4. They are read here first and
        // copied only when all have passed: a colour of 0.5 0.5 -1 1 with a minimum of 0 is
        // refused whole, and the old colour stays.
        float values[4] = {};
        if (!Reader.ReadFloats(values, count)) {
            Fault(key, L"missing value");
            return false;
        }
        for (int i = 0; i < count; i++) {
            // Written as a negated range test so that a value that is not a number fails too,
            // since its comparisons are false.
            if (!(values[i] >= minimum && values[i] <= maximum)) {
                Fault(key, L"value out of range");
                return false;
            }
        }
        memcpy(out, values, sizeof(float) * count);
        return true;
    }

    bool Flag(const wChar* key, uint8_t* out)
    {
        int32_t value = 0;
        if (!Reader.ReadInt(&value)) {
            Fault(key, L"missing value");
            return false;
        }
        *out = value != 0 ? 1 : 0;
        return true;
    }

    // A direction: three floats, not all zero, normalised.
    bool Direction(const wChar* key, qeFloat3* out)
    {
        float v[3];
        if (!Floats(key, v, 3, -1e6f, 1e6f)) {
            return false;
        }
        const qeFloat3 direction(v[0], v[1], v[2]);
        // The squared length is tested, because a vector this short cannot be normalised in a
        // meaningful way.
        if (LengthSqFloat3(direction) < 1e-12f) {
            Fault(key, L"zero vector");
            return false;
        }
        *out = NormalizeFloat3(direction);
        return true;
    }

    // { Name: path } of the three texture keys; -1 when no texture could be loaded.
    int32_t TextureBlock(const wChar* key, const wChar* failureText)
    {
        wChar name[260] = {};
        if (Reader.EnterBlock()) {
            while (Reader.NextInBlock()) {
                if (Reader.Is(L"Name:")) {
                    Reader.ReadString(name, 260);
                }
            }
        } else {
            // The token that did not open a block is put back, so the main loop can take it as the
            // next key.
            Reader.Unread();
        }
        // A null text marks a key whose block is read past without loading a texture, as for
        // TextureCube.
        if (!failureText) {
            return -1;
        }
        const int32_t id = name[0] ? LoadTextureAsync(name, 2) : -1;
        if (id < 0) {
            LogMessage(failureText, Path, name);
        }
        (void)key;
        return id;
    }

    // A sun joins the ambient's suns and the engine root's sun list before its block is
    // read, so that its index is its place in the root's list when the block closes.
    void SunBlock()
    {
        QEActor* sun = AmbientSunServicesTable.NewSun ? AmbientSunServicesTable.NewSun() : nullptr;
        if (!sun || !AmbientSunServicesTable.ReadSun) {
            // Without both services the sun is dropped, but its block still has to be consumed.
            // Otherwise its keys would be read as keys of the ambient.
            delete sun;
            if (!Reader.EnterBlock()) {
                Reader.Unread();
            }
            Reader.SkipBlock();
            return;
        }
        Ambient->Suns.Add(sun);
        AmbientSunServicesTable.ReadSun(sun, Reader);
    }

    // The light is collected in a local record and added at the end in any case, so a missing or
    // refused value leaves that field at its default. The order of the blocks matters, as the
    // first light has a special role.
    void LightBlock()
    {
        AmbientLight light;
        if (Reader.EnterBlock()) {
            while (Reader.NextInBlock()) {
                float v[3];
                if (Reader.Is(L"LightPosition:")) {
                    if (Floats(L"LightPosition:", v, 3, -1e7f, 1e7f)) {
                        light.Position = qeFloat3(v[0], v[1], v[2]);
                    }
                } else if (Reader.Is(L"LightColor:")) {
                    if (Floats(L"LightColor:", v, 3, 0.0f, 100.0f)) {
                        light.Colour = qeFloat3(v[0], v[1], v[2]);
                    }
                }
            }
        } else {
            Reader.Unread();
        }
        *Ambient->Lights.AddNew() = light;
    }

    void SkyParticlesBlock()
    {
        static const wChar* const KEYS[11] = { L"Transparent:",       L"TransparentVar:",    L"FadeSpeed:",
                                               L"MaximalDistance:",   L"FadeDistanceMin:",   L"FadeDistanceMax:",
                                               L"CreateDistanceMin:", L"CreateDistanceMax:", L"FrontFactor:",
                                               L"BackFactor:",        L"OffsetFactor:" };
        // Blocks beyond the eighth are read into a scratch record and dropped.
        SkyParticleSettings scratch;
        const bool kept = Ambient->SkyParticleCount < AMBIENT_SKY_PARTICLE_RECORDS;
        SkyParticleSettings* record = kept ? &Ambient->SkyParticles[Ambient->SkyParticleCount] : &scratch;
        if (!kept) {
            Fault(L"SkyParticles:", L"more than eight blocks, the rest are ignored");
        }
        // The record is filled through this pointer by index, so its floats must lie one after
        // another from Transparent in the order of KEYS. FrontFactor, at index 8, goes to the
        // ninth float. Reordering one side without the other would put values into the wrong
        // fields.
        float* fields = &record->Transparent;
        if (Reader.EnterBlock()) {
            while (Reader.NextInBlock()) {
                for (int k = 0; k < 11; k++) {
                    if (Reader.Is(KEYS[k])) {
                        Floats(KEYS[k], &fields[k], 1, -1e6f, 1e6f);
                    }
                }
            }
        } else {
            Reader.Unread();
        }
        if (kept) {
            Ambient->SkyParticleCount++;
        }
    }

    // A cloud of the environment's list, by key name, mixed in with its colour (white
    // without one). A block without a name, or a name the list does not hold, adds nothing.
    void CloudMixerBlock(AmbientClouds& clouds)
    {
        wChar name[ENVIRONMENT_CLOUD_NAME_CAPACITY] = {};
        bool named = false;
        qeFloat4 colour(1.0f, 1.0f, 1.0f, 1.0f);
        if (Reader.EnterBlock()) {
            while (Reader.NextInBlock()) {
                if (Reader.Is(L"KeyName:")) {
                    named = Reader.ReadString(name, ENVIRONMENT_CLOUD_NAME_CAPACITY);
                    if (!named) {
                        Fault(L"KeyName:", L"missing name");
                    }
                } else if (Reader.Is(L"Color:")) {
                    float v[4];
                    if (Floats(L"Color:", v, 4, 0.0f, 100.0f)) {
                        colour = qeFloat4(v[0], v[1], v[2], v[3]);
                    }
                }
            }
        } else {
            Reader.Unread();
        }
        if (!named) {
            return;
        }
        // The name is turned into an index while the file is being read, so the environment's
        // cloud list has to be filled before the ambient is loaded.
        const int32_t index = FindEnvironmentCloud(name);
        if (index < 0) {
            return;
        }
        AmbientCloudMixer* mixer = clouds.CloudMixers.AddNew();
        mixer->Index = index;
        mixer->Colour = colour;
    }

    void CloudsBlock()
    {
        AmbientClouds& clouds = Ambient->Clouds;
        if (Reader.EnterBlock()) {
            while (Reader.NextInBlock()) {
                if (Reader.Is(L"Density:")) {
                    Floats(L"Density:", &clouds.Density, 1, 0.0f, 1e6f);
                } else if (Reader.Is(L"Color:")) {
                    Floats(L"Color:", &clouds.Colour.x, 4, 0.0f, 100.0f);
                } else if (Reader.Is(L"Depth:")) {
                    Floats(L"Depth:", clouds.DepthRange, 2, -1e6f, 1e6f);
                } else if (Reader.Is(L"Scale:")) {
                    Floats(L"Scale:", clouds.ScaleRange, 2, -1e6f, 1e6f);
                } else if (Reader.Is(L"SpaceCloud:")) {
                    CloudMixerBlock(clouds);
                }
            }
        } else {
            Reader.Unread();
        }
        // The ranges are put in order after the whole block, because both ends must be known. A
        // depth of 0 and -5 becomes 1 and 1: the start is raised to 1, then the end is raised to
        // the start. The scale is treated alike, with a lower limit of 0.00001.
        if (clouds.DepthRange[0] < 1.0f) {
            clouds.DepthRange[0] = 1.0f;
        }
        if (clouds.DepthRange[1] < clouds.DepthRange[0]) {
            clouds.DepthRange[1] = clouds.DepthRange[0];
        }
        if (clouds.ScaleRange[0] < 0.00001f) {
            clouds.ScaleRange[0] = 0.00001f;
        }
        if (clouds.ScaleRange[1] < clouds.ScaleRange[0]) {
            clouds.ScaleRange[1] = clouds.ScaleRange[0];
        }
    }

    // Goes through the top-level keys, passing over unknown ones. A repeated simple value replaces
    // the earlier one, while each light, sun or flare block adds an entry. A refused value does
    // not stop the reading.
    void Read()
    {
        qeAmbient* a = Ambient;
        while (Reader.Next()) {
            float v[4];
            if (Reader.Is(L"Sky:")) {
                wChar name[260] = {};
                if (!Reader.ReadString(name, 260)) {
                    Fault(L"Sky:", L"missing file name");
                    continue;
                }
                // The ambient holds one sky, so a repeated key or a second reading gives the
                // earlier one back first.
                if (a->Sky) {
                    ReleaseSky(a->Sky);
                }
                a->Sky = LoadSky(name);
                if (a->Sky->Assembly.ElementNum() > 0 && a->Sky->Assembly[0]) {
                    // The sky stays hidden after loading until SetAmbient shows the ambient.
                    a->Sky->Assembly[0]->ShowAssembly(false, 2);
                    a->Sky->Assembly[0]->SetFlagTree(0);
                }
            } else if (Reader.Is(L"CubeMultyplier:")) {
                Floats(L"CubeMultyplier:", &a->CubeMultiplier, 1, 0.0f, 1000.0f);
            } else if (Reader.Is(L"CubePower:")) {
                Floats(L"CubePower:", &a->CubePower, 1, 0.0f, 1000.0f);
            } else if (Reader.Is(L"CubeSaturation:")) {
                Floats(L"CubeSaturation:", &a->CubeSaturation, 1, 0.0f, 1000.0f);
            } else if (Reader.Is(L"Saturation:")) {
                Floats(L"Saturation:", &a->Saturation, 1, -1.0f, 10.0f);
            } else if (Reader.Is(L"Brightness:")) {
                Floats(L"Brightness:", &a->Brightness.x, 3, -1.0f, 10.0f);
            } else if (Reader.Is(L"Contrast:")) {
                Floats(L"Contrast:", &a->Contrast.x, 3, -1.0f, 10.0f);
            } else if (Reader.Is(L"LevelGamma:") || Reader.Is(L"LevelInMin:") || Reader.Is(L"LevelInMax:")
                       || Reader.Is(L"LevelOutMin:") || Reader.Is(L"LevelOutMax:")) {
                qeFloat4* level = Reader.Is(L"LevelGamma:")    ? &a->LevelGamma
                                  : Reader.Is(L"LevelInMin:")  ? &a->LevelInMin
                                  : Reader.Is(L"LevelInMax:")  ? &a->LevelInMax
                                  : Reader.Is(L"LevelOutMin:") ? &a->LevelOutMin
                                                               : &a->LevelOutMax;
                wChar key[32];
                // The key is copied before the values are read, because reading moves the reader
                // on from this token and a fault message still needs the name.
                copywchar(Reader.Token(), 32, key);
                // Gamma must stay positive; the ranges are fractions of the full scale.
                const bool gamma = level == &a->LevelGamma;
                if (Floats(key, v, 3, gamma ? 0.01f : 0.0f, gamma ? 10.0f : 1.0f)) {
                    *level = qeFloat4(v[0], v[1], v[2], 0.0f);
                }
            } else if (Reader.Is(L"CameraDirtTexture:")) {
                wChar name[128] = {};
                if (Reader.ReadString(name, 128)) {
                    a->CameraDirtRow = GetFieldIdByColumn(19, 1, name);
                    if (a->CameraDirtRow < 0) {
                        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", L"PostProcessTextures", 1, name);
                    }
                }
            } else if (Reader.Is(L"CameraDirtStrength:")) {
                Floats(L"CameraDirtStrength:", &a->CameraDirtStrength, 1, 0.0f, 100.0f);
            } else if (Reader.Is(L"CameraDirtPower:")) {
                Floats(L"CameraDirtPower:", &a->CameraDirtPower, 1, 0.0f, 100.0f);
            } else if (Reader.Is(L"CruiseTunnelColor:")) {
                Floats(L"CruiseTunnelColor:", a->Factors, 4, 0.0f, 100.0f);
            } else if (Reader.Is(L"SkyRotationUp:")) {
                // Each rotation key rebuilds the matrix with the other direction as it stands, so
                // the two keys give the same result in either order.
                qeFloat3 up;
                if (Direction(L"SkyRotationUp:", &up)) {
                    SetOrientationFromDirections(a, a->Forward, up);
                }
            } else if (Reader.Is(L"SkyRotationForward:")) {
                qeFloat3 forward;
                if (Direction(L"SkyRotationForward:", &forward)) {
                    SetOrientationFromDirections(a, forward, a->Up);
                }
            } else if (Reader.Is(L"TextureCube:")) {
                TextureBlock(L"TextureCube:", nullptr);
            } else if (Reader.Is(L"TextureAditionalCube:")) {
                const int32_t id = TextureBlock(
                    L"TextureAditionalCube:",
                    L"Error! LoadAmbientFromFile <%s> TextureAditionalCube - Texture path not exist: <%s>");
                a->AdditionalCubemap = id;
            } else if (Reader.Is(L"TextureReflect:")) {
                if (a->ReflectionCubemap >= 0) {
                    ReleaseTexture(a->ReflectionCubemap);
                    a->ReflectionCubemap = -1;
                }
                a->ReflectionCubemap = TextureBlock(
                    L"TextureReflect:", L"Error! LoadAmbientFromFile <%s> TextureReflect - Texture path not exist: <%s>");
            } else if (Reader.Is(L"Light:")) {
                LightBlock();
            } else if (Reader.Is(L"LightSort:")) {
                int32_t sort = 0;
                if (Reader.ReadInt(&sort)) {
                    a->LightSort = sort;
                } else {
                    Fault(L"LightSort:", L"missing value");
                }
            } else if (Reader.Is(L"SpaceWinds:")) {
                if (Reader.EnterBlock()) {
                    while (Reader.NextInBlock()) {
                        int32_t wind = 0;
                        if (Reader.Is(L"SpaceWind:") && Reader.ReadInt(&wind)) {
                            *a->Winds.AddNew() = wind;
                        }
                    }
                } else {
                    Reader.Unread();
                }
            } else if (Reader.Is(L"SpaceClouds:")) {
                CloudsBlock();
            } else if (Reader.Is(L"SkyParticles:")) {
                SkyParticlesBlock();
            } else if (Reader.Is(L"ColorCorrection:")) {
                wChar name[260] = {};
                if (Reader.ReadString(name, 260)) {
                    // The name is kept, so that the ambient written again names the same file.
                    if (LoadColorCorrectionFromFile(&a->ColourCorrection, name)) {
                        copywchar(name, 260, a->ColourCorrection.Path);
                    }
                }
            } else if (Reader.Is(L"Sun:")) {
                SunBlock();
            } else if (Reader.Is(L"Flare:")) {
                // The id is listed before the block is read, so the flare already belongs to the
                // ambient and is released with it even if its block is faulty.
                const int32_t id = CreateFlare();
                Ambient->Flares.AddValue(id);
                ReadFlareBlock(GetFlare(id), Reader, Path, true);
            } else if (Reader.Is(L"DoF_Enabled:")) {
                Flag(L"DoF_Enabled:", &a->DofEnabled);
            } else if (Reader.Is(L"DoF_NearStrength:")) {
                Floats(L"DoF_NearStrength:", &a->DofNearStrength, 1, 0.0f, 100.0f);
            } else if (Reader.Is(L"DoF_FarStrength:")) {
                Floats(L"DoF_FarStrength:", &a->DofFarStrength, 1, 0.0f, 100.0f);
            } else if (Reader.Is(L"DoF_NearStart:")) {
                Floats(L"DoF_NearStart:", &a->DofDistances[0], 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"DoF_NearEnd:")) {
                Floats(L"DoF_NearEnd:", &a->DofDistances[1], 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"DoF_FarStart:")) {
                Floats(L"DoF_FarStart:", &a->DofDistances[2], 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"DoF_FarEnd:")) {
                Floats(L"DoF_FarEnd:", &a->DofDistances[3], 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"Fog_Enabled:")) {
                Flag(L"Fog_Enabled:", &a->FogEnabled);
            } else if (Reader.Is(L"Fog_Density:")) {
                Floats(L"Fog_Density:", &a->FogDensity, 1, 0.0f, 1.0f);
            } else if (Reader.Is(L"Fog_Power:")) {
                Floats(L"Fog_Power:", &a->FogPower, 1, 0.0f, 100.0f);
            } else if (Reader.Is(L"Fog_StartDistance:")) {
                Floats(L"Fog_StartDistance:", &a->FogStartDistance, 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"Fog_EndDistance:")) {
                Floats(L"Fog_EndDistance:", &a->FogEndDistance, 1, 0.0f, 1e6f);
            } else if (Reader.Is(L"Fog_Color:")) {
                Floats(L"Fog_Color:", &a->FogColour.x, 4, 0.0f, 1.0f);
            }
        }
        // Checked after the last key, since start and end may come in either order. Equal
        // distances are refused too, as they leave no band for the fog to grow in: 500 and 500
        // become 0 and 1000.
        if (a->FogEndDistance <= a->FogStartDistance) {
            Fault(L"Fog_EndDistance:", L"not beyond the start distance: 0 and 1000 used");
            a->FogStartDistance = 0.0f;
            a->FogEndDistance = 1000.0f;
        }
    }

private:
    // All three are borrowed for a single reading and must outlive it. The path is used for the
    // messages only.
    qeAmbient*      Ambient;
    QE_TokenReader& Reader;
    const wChar*    Path;
};

}   // namespace

/*
================
LoadAmbientFromFile

Depth of field and fog start from their resets (the fog distances keep theirs), the sky
particles and the cloud mixers from none. The ambient ends hidden.
================
*/
bool LoadAmbientFromFile(qeAmbient* ambient, const wChar* path)
{
    if (!ambient || !path) {
        return false;
    }
    // The old contents go before the file is opened. If the opening fails, the record is left
    // without lights, suns and flares but still marked as loaded, so CreateAmbient does not try
    // the file again while it has users.
    ResetAmbientDepthOfFieldAndFog(ambient);
    ambient->SkyParticleCount = 0;
    ambient->Loaded = 1;
    ambient->Clouds.CloudMixers.DeleteAllPointers();
    // A slot read again (after its sky went with a game) starts without the old lists.
    ambient->Lights.DeleteAllPointers();
    ambient->Winds.DeleteAllPointers();
    ReleaseAmbientSuns(ambient);
    ReleaseAmbientFlares(ambient);
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        LogMessage(L"Error! LoadAmbientFromFile can't open <%s>", path);
        return false;
    }
    AmbientFileReader(ambient, reader, path).Read();
    // Asked before the reader is closed. An unclosed block makes the result false, but the values
    // read up to there stay in the ambient.
    const bool whole = !reader.EndedInsideBlock();   // the reader has logged the unclosed block
    reader.Close();
    ShowAmbient(ambient, false, 1.0f);
    return whole;
}

namespace {

// One blend serves all five colour levels, with the member to read passed as a pointer. Without a
// loaded current ambient the neutral value is returned, and outside a transition the current
// ambient's value is taken unblended.
qeFloat4 MixedLevel(const qeAmbientMixer* mixer, qeFloat4 qeAmbient::*level, const qeFloat4& neutral)
{
    const qeAmbient* current = mixer->Current;
    if (!current || !current->Loaded) {
        return neutral;
    }
    qeFloat4 value = current->*level;
    const qeAmbient* next = mixer->Next;
    if (next && next->Loaded && next != current && mixer->TransitionInProgress) {
        // With the timer at 1, t is 1/3: a gamma of 1 in the current ambient and 2 in the next
        // gives about 1.67.
        const float t = mixer->BlendValue / 3.0f;   // the current ambient's weight
        value = LerpFloat4(value, next->*level, 1.0f - t);
    }
    // The file reader stores 0 in the fourth component, so it is set to 1 here to match the
    // neutral values.
    value.w = 1.0f;
    return value;
}

}   // namespace

// The neutral values of the five getters together change nothing: a gamma of 1, with input and
// output both running from 0 to 1.
qeFloat4 qeAmbientMixer::GetMixedGamma() const
{
    return MixedLevel(this, &qeAmbient::LevelGamma, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
}
qeFloat4 qeAmbientMixer::GetMixedLevelInMin() const
{
    return MixedLevel(this, &qeAmbient::LevelInMin, qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
}
qeFloat4 qeAmbientMixer::GetMixedLevelInMax() const
{
    return MixedLevel(this, &qeAmbient::LevelInMax, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
}
qeFloat4 qeAmbientMixer::GetMixedLevelOutMin() const
{
    return MixedLevel(this, &qeAmbient::LevelOutMin, qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
}
qeFloat4 qeAmbientMixer::GetMixedLevelOutMax() const
{
    return MixedLevel(this, &qeAmbient::LevelOutMax, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
}
