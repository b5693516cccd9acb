/*
 * Plays sounds at a place in the world, in two ways. PlaySound3D works out one volume from the
 * distance at the start and leaves the voice alone afterwards. PlaySound3DReal also adds a record
 * to the unit's Live3D list, and Update3DSounds has X3DAudio place that voice again on each call.
 * Both measure against the listener in the sound unit, so SetSoundListener has to run before them
 * for the current camera to count. Later moves travel through the slot: UpdateSoundPosition writes
 * its Position, and the next Update3DSounds copies that into the emitter.
 */
#include "QE_Sound3D.h"
#include "QE_Log.h"
#include "QE_EngineGlobal.h"

#include <cstring>

const float SOUND3D_PI = 3.141592654f;

// Normalised distance and value; distances are divided by the curve scaler.
static X3DAUDIO_DISTANCE_CURVE_POINT VolumePoints[] = { { 0.0f, 1.0f }, { 0.2f, 1.0f }, { 1.0f, 0.0f } };
static X3DAUDIO_DISTANCE_CURVE_POINT LfePoints[]    = { { 0.0f, 1.0f }, { 0.25f, 0.5f }, { 1.0f, 0.0f } };
static X3DAUDIO_DISTANCE_CURVE_POINT ReverbPoints[] = { { 0.0f, 0.5f }, { 0.75f, 1.0f }, { 1.0f, 0.0f } };
// X3DAudio interpolates linearly between the points. With a scaler of 50 the volume is full up to
// 10 units, half at 30 and zero from 50 on.
static X3DAUDIO_DISTANCE_CURVE VolumeCurve = { VolumePoints, 3 };
static X3DAUDIO_DISTANCE_CURVE LfeCurve    = { LfePoints, 3 };
static X3DAUDIO_DISTANCE_CURVE ReverbCurve = { ReverbPoints, 3 };

static X3DAUDIO_VECTOR ToX3D(const qeFloat3& v)
{
    return X3DAUDIO_VECTOR{ v.x, v.y, v.z };
}

static qeFloat3 ListenerPosition()
{
    const X3DAUDIO_VECTOR& p = GetSoundUnit()->Listener.Position;
    return qeFloat3(p.x, p.y, p.z);
}

// The vectors are stored unchanged, while X3DAudio expects front and top to be of unit length and
// at right angles, so the caller must pass them that way.
void SetSoundListener(const qeFloat3& position, const qeFloat3& front, const qeFloat3& top, const qeFloat3& velocity)
{
    SoundUnit* unit = GetSoundUnit();
    unit->Listener.Position = ToX3D(position);
    unit->Listener.OrientFront = ToX3D(front);
    unit->Listener.OrientTop = ToX3D(top);
    unit->Listener.Velocity = ToX3D(velocity);
    unit->Listener.pCone = &unit->ListenerCone;
}

// Falls linearly between the two distances: with MinDistance 10 and MaxDistance 50, a distance of
// 20 gives 0.75. Outside that range the result is 1, so a caller must turn away sounds beyond
// MaxDistance itself, as PlaySound3D does. When both distances are equal the branch is never
// entered, which avoids a division by zero.
float GetSound3DAttenuation(const SoundSlot* slot, float distance)
{
    if (distance > slot->MinDistance && distance < slot->MaxDistance) {
        return 1.0f - (distance - slot->MinDistance) / (slot->MaxDistance - slot->MinDistance);
    }
    return 1.0f;
}

// Resolves the slot of a positional play; null after the caller's log line.
static SoundSlot* ResolvePositional(const wChar* name, int32_t id, const wChar* caller)
{
    // A name that is not found ends in the same range check as a bad id. The check must come first
    // because GetSoundSlot does none.
    const int32_t index = id != -1 ? id : FindSoundByKeyName(name);
    if (index < 0 || index >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! %s SoundID: %d <%s><%s>", caller, index, name ? name : L"", L"");
        return nullptr;
    }
    SoundSlot* slot = GetSoundSlot(index);
    // Created is set only when a load has finished, so a slot still loading is refused here.
    if (!slot->Created) {
        LogMessage(L"Error! %s SoundNotCreated: %d <%s><%s>", caller, index, name ? name : L"", L"");
        return nullptr;
    }
    return slot;
}

// An interval of 0 turns the limit off. With the last play at 10.0 and an interval of 0.5, a play
// at 10.5 is still refused.
static bool TooSoon3D(const SoundSlot* slot, float minInterval)
{
    const float now = QEngine ? (float)QEngine->RunTime : 0.0f;
    return minInterval != 0.0f && now - slot->LastPlayTime <= minInterval;
}

static void MarkPlayed(SoundSlot* slot)
{
    slot->LastPlayTime = QEngine ? (float)QEngine->RunTime : 0.0f;
}

int32_t PlaySound3D(const qeFloat3& position, const wChar* name, int32_t id, float volume, float minInterval)
{
    if (!IsSoundEnabled()) {
        return -1;
    }
    SoundSlot* slot = ResolvePositional(name, id, L"PlaySound3D");
    if (!slot) {
        return 0;
    }
    if (TooSoon3D(slot, minInterval)) {
        return 0;
    }
    // Comes before the distance test, so even a play refused as too far has already asked for the
    // fade-out.
    if (slot->RestartOnPlay) {
        FadeOutSound(slot, 0.0f);
    }
    slot->RequestedVolume = volume;
    const float distance = DistanceFloat3(position, ListenerPosition());
    if (distance > slot->MaxDistance) {
        return -1;
    }
    // The falloff goes into the start volume because no record is made here, so nothing adjusts it
    // as the listener moves.
    const int32_t voice = StartSoundVoice(slot, GetSound3DAttenuation(slot, distance) * volume);
    MarkPlayed(slot);
    // The cast keeps the low 16 bits: voice 3 returns 3, and -1 from a failed start returns 65535.
    return (int32_t)(uint16_t)voice;
}

// The emitter and the DSP settings point to the Cone and Matrix inside the same record, so a
// record must not be copied or moved after this call.
void InitSound3DEmitter(Sound3D* record, const qeFloat3& position, float scaler)
{
    SoundUnit* unit = GetSoundUnit();
    // With both cone angles at 0, X3DAudio uses only the outer values, here 1, so the sound is
    // equally loud in all directions.
    record->Cone = { 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f };
    X3DAUDIO_EMITTER& e = record->Emitter;
    // Clearing leaves the channel azimuths null, which X3DAudio accepts because ChannelCount is 1.
    memset(&e, 0, sizeof(e));
    e.pCone = &record->Cone;
    e.OrientFront = { 0.0f, 0.0f, 1.0f };
    e.OrientTop = { 0.0f, 1.0f, 0.0f };
    e.Position = ToX3D(position);
    e.InnerRadius = 2.0f;
    e.InnerRadiusAngle = SOUND3D_PI / 4.0f;
    e.ChannelCount = 1;
    e.ChannelRadius = 1.0f;
    e.pVolumeCurve = &VolumeCurve;
    e.pLFECurve = &LfeCurve;
    e.pReverbCurve = &ReverbCurve;
    e.CurveDistanceScaler = scaler;
    e.DopplerScaler = 1.0f;
    memset(&record->Dsp, 0, sizeof(record->Dsp));
    memset(record->Matrix, 0, sizeof(record->Matrix));
    record->Dsp.pMatrixCoefficients = record->Matrix;
    record->Dsp.SrcChannelCount = 1;
    record->Dsp.DstChannelCount = unit->OutputChannels;
}

/*
================
Update3DSound

Matrix only, with both velocities zero. The matrix holds one source channel for up to
eight outputs, so it is applied only to a mono voice: a wider source keeps the plain
routing rather than reading coefficients that were never calculated.
================
*/
void Update3DSound(Sound3D* record)
{
    SoundUnit* unit = GetSoundUnit();
    if (!unit->X3DReady || !record->sound || record->voiceIndex < 0 || record->voiceIndex >= SOUND_VOICE_COUNT) {
        return;
    }
    X3DAudioCalculateFunc calculate = SoundX3DCalculate();
    if (!calculate) {
        return;
    }
    // Overwrites the velocity SetSoundListener stored, so that value lasts only until the first
    // voice is placed.
    unit->Listener.Velocity = { 0.0f, 0.0f, 0.0f };
    record->Emitter.Velocity = { 0.0f, 0.0f, 0.0f };
    record->Dsp.DstChannelCount = unit->OutputChannels;
    calculate(unit->X3DInstance, &unit->Listener, &record->Emitter, X3DAUDIO_CALCULATE_MATRIX, &record->Dsp);
    IXAudio2SourceVoice* voice = record->sound->Voices[record->voiceIndex];
    if (record->sound->Playing && voice && GetVoiceQueuedBuffers(voice) > 0) {
        const uint32_t channels = GetVoiceInputChannels(voice);
        if (channels == 1) {
            // The matrix multiplies with the voice's own volume, so it adds direction and distance
            // without disturbing category volumes or fades.
            voice->SetOutputMatrix(unit->MasteringVoice, 1, unit->OutputChannels, record->Matrix, 0);
        }
    }
}

Sound3D* PlaySound3DReal(const qeFloat3& position, const wChar* name, int32_t id, float volume,
                         float minInterval, float distance)
{
    if (!IsSoundEnabled()) {
        return nullptr;
    }
    SoundSlot* slot = ResolvePositional(name, id, L"PlaySound3DReal");
    if (!slot) {
        return nullptr;
    }
    // A negative distance means the slot's MaxDistance. The scaler stretches the curves and also
    // sets the start limit: 50 refuses plays from 100 units on. Between 50 and 100 the voice
    // starts silent and can be heard once it comes nearer.
    const float scaler = distance < 0.0f ? slot->MaxDistance : distance;
    if (DistanceFloat3(position, ListenerPosition()) >= 2.0f * scaler) {
        return nullptr;
    }
    if (TooSoon3D(slot, minInterval)) {
        return nullptr;
    }
    if (slot->RestartOnPlay) {
        FadeOutSound(slot, 0.0f);
    }
    slot->RequestedVolume = volume;
    // Starts at the undiminished volume, since the matrix from Update3DSound brings the distance
    // falloff.
    const int32_t voiceIndex = StartSoundVoice(slot, volume);
    if (voiceIndex == -1) {
        return nullptr;
    }
    MarkPlayed(slot);
    Sound3D* record = new Sound3D;
    record->autoRemove = 0;
    record->sound = slot;
    record->voiceIndex = voiceIndex;
    // The list owns the record from here on. The returned pointer is good only until
    // Update3DSounds deletes the record.
    GetSoundUnit()->Live3D.Add(record);
    // These branches only log. A record without a usable voice is skipped by Update3DSound and
    // dropped by the next Update3DSounds.
    if (voiceIndex > 15) {
        LogMessage(L"Error! PlaySound3DReal Channel id out of bounds. CHID: %d", voiceIndex);
    } else if (IXAudio2SourceVoice* voice = slot->Voices[voiceIndex]) {
        const uint32_t channels = GetVoiceInputChannels(voice);
        if (channels > 1) {
            LogMessage(L"Error! PlaySound3DReal SoundCreated: Channels:%d SoundID:%d <%s>", (int)channels,
                       (int)(slot - GetSoundSlot(0)), slot->KeyName);
        }
    } else {
        LogMessage(L"Error! PlaySound3DReal pSourceVoice is NULL. SoundCreated: CHID: %d, SoundID:%d <%s>",
                   voiceIndex, (int)(slot - GetSoundSlot(0)), slot->KeyName);
    }
    InitSound3DEmitter(record, position, scaler);
    slot->Position = position;
    Update3DSound(record);
    return record;
}

/*
================
Update3DSounds

From the last record to the first, so a deletion (the last record takes the freed
place) never skips one. A record whose voice has ended goes: with auto-remove also once
its slot has stopped playing. Nobody keeps the records of the other callers, so they
go as soon as their voice holds nothing more.
================
*/
void Update3DSounds()
{
    SoundUnit* unit = GetSoundUnit();
    // The cast to signed makes an empty list start at -1, so the loop does not run.
    for (int32_t i = (int32_t)unit->Live3D.ElementNum() - 1; i >= 0; i--) {
        Sound3D* record = unit->Live3D[i];
        if (!record->sound) {
            LogMessage(L"Error! Update3DSounds sound3d->sound == NULL");
            continue;
        }
        IXAudio2SourceVoice* voice = record->voiceIndex >= 0 && record->voiceIndex < SOUND_VOICE_COUNT
                                         ? record->sound->Voices[record->voiceIndex] : nullptr;
        const bool ended = !voice || GetVoiceQueuedBuffers(voice) == 0;
        if (ended || (record->autoRemove && !record->sound->Playing)) {
            unit->Live3D.DeletePointer(i);
            continue;
        }
        // The position belongs to the slot, so all live records of one slot are placed at the
        // point last played at or moved to.
        record->Emitter.Position = ToX3D(record->sound->Position);
        Update3DSound(record);
    }
}

// The name is ignored, so an id of -1 is logged and refused rather than looked up. Slots of other
// sorts than effects keep their position without a log line.
void UpdateSoundPosition(const qeFloat3& position, const wChar*, int32_t id)
{
    if (!IsSoundEnabled()) {
        return;
    }
    if (id < 0 || id >= SOUND_SLOT_COUNT) {
        LogMessage(L"Error! UpdateSoundPosition SoundID: %d <%s><%s>", id, L"", L"");
        return;
    }
    SoundSlot* slot = GetSoundSlot(id);
    if (slot->Created && slot->Sort == SOUND_SORT_EFFECTS) {
        slot->Position = position;
    }
}
