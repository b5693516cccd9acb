/*
 * Stores, evaluates and reads the keyframe tracks of cutscene sequences. A text block is read
 * token by token into keys, which are appended to a track in file order. Evaluation then finds the
 * key at or before the time, turns the time into a factor within that key's segment, and blends
 * the two keys by the track's mode and their ease flags. A new track already holds one default
 * key, so loaded keys land behind it until the first key is removed. Sequences own their event
 * keyframes through pointers and copy them deeply.
 */
#include "QE_Keyframe.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <cwchar>
#include <new>
#include <type_traits>

// The eased side's factor: the cosine ease in and out (easing kind 1).
static float Ease(float u)
{
    return GetEasedValue(u, 1);
}

// The value a key has until the file gives one.
static void ResetKey(SKeyframeFloat& key)  { key = { 0, 0, 0.0f, 0.0f }; }
// The four-wide default is the identity rotation, because zeros would not be a valid rotation.
// Tracks that use four floats for something else must replace it, as the sequence constructor does
// for Colour.
static void ResetKey(SKeyframeFloat3& key) { key = { 0, 0, qeFloat3(0.0f, 0.0f, 0.0f), 0.0f }; }
static void ResetKey(SKeyframeFloat4& key) { key = { 0, 0, QuaternionIdentity(), 0.0f }; }

// ---------------------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------------------

template <typename Key>
CKeyframeTrackKeys<Key>::CKeyframeTrackKeys() : mode(0), currentKey(0)
{
    // A new track is never empty: with this one default key, Evaluate answers the default value
    // rather than the caller's fallback.
    Key key;
    ResetKey(key);
    AppendKey(key);
}

template <typename Key>
CKeyframeTrackKeys<Key>::CKeyframeTrackKeys(const CKeyframeTrackKeys& other) : mode(0), currentKey(0)
{
    *this = other;
}

// Replaces the keys with copies and takes over mode and currentKey. The self test matters because
// ReleaseKeys would otherwise empty the source before it is read.
template <typename Key>
CKeyframeTrackKeys<Key>& CKeyframeTrackKeys<Key>::operator=(const CKeyframeTrackKeys& other)
{
    if (&other != this) {
        ReleaseKeys();
        for (int32_t i = 0; i < other.Keys.Size; i++) {
            AppendKey(other.Keys[i]);
        }
    }
    mode = other.mode;
    currentKey = other.currentKey;
    return *this;
}

// Adds the key at the end without sorting, so callers supply keys in time order. Answers false
// when the array could not grow, and the key is then not stored.
template <typename Key>
bool CKeyframeTrackKeys<Key>::AppendKey(const Key& key)
{
    const int32_t count = Keys.Size;
    Keys.SetSize(count + 1);
    if (Keys.Size != count + 1) {
        return false;
    }
    Keys[count] = key;
    return true;
}

template <typename Key>
void CKeyframeTrackKeys<Key>::RemoveFirstKey()
{
    if (Keys.Size <= 0) {
        return;
    }
    // The ranges overlap, hence memmove. With a single key there is nothing to move and only the
    // count drops.
    if (Keys.Size > 1) {
        memmove(&Keys.Data[0], &Keys.Data[1], sizeof(Key) * (size_t)(Keys.Size - 1));
    }
    Keys.Size--;                               // the storage stays for the keys that follow
}

// Leaves no key at all, not even the default one, and keeps mode. Evaluate then answers its
// fallback until a key is appended.
template <typename Key>
void CKeyframeTrackKeys<Key>::ReleaseKeys()
{
    Keys.Clear();
}

/*
================
CKeyframeTrackKeys::FindKey

A key takes over only when it is later than the best so far and not after t: for keys
in time order that is the last key at or before t; a key that repeats its predecessor's
time is never chosen, and a time before key 1 gives key 0.
================
*/
template <typename Key>
int32_t CKeyframeTrackKeys<Key>::FindKey(float t) const
{
    // The scan starts from key 0 on every call and ignores currentKey, so time may jump backwards
    // freely. An empty track also gives 0, which is no valid index there; callers test the size
    // first.
    int32_t best = 0;
    for (int32_t i = 1; i < Keys.Size; i++) {
        if (Keys[i].timestamp > Keys[best].timestamp && Keys[i].timestamp <= t) {
            best = i;
        }
    }
    return best;
}

// Position of t within the segment that FindKey picks: with keys at 2 and 6, t = 3 gives (3 - 2) /
// 4 = 0.25. The result is not clamped, so a t before key 0 gives a negative factor.
template <typename Key>
float CKeyframeTrackKeys<Key>::GetBlendFactor(float t) const
{
    if (Keys.Size < 2) {
        return 0.0f;
    }
    const int32_t a = FindKey(t);
    // The last key starts no segment; its value simply holds.
    if (a >= Keys.Size - 1) {
        return 0.0f;
    }
    const float span = Keys[a + 1].timestamp - Keys[a].timestamp;
    // Two keys at the same time would divide by zero here. With times 0, 2, 2, 4 and t = 3,
    // FindKey stays on key 1, the span to key 2 is 0, and key 1's value holds until t reaches 4.
    if (!(span > 0.0f)) {
        return 0.0f;
    }
    return (t - Keys[a].timestamp) / span;
}

// The member bodies live in this source file, so a further key type needs its own instantiation
// here before other files can link against it.
template class CKeyframeTrackKeys<SKeyframeFloat>;
template class CKeyframeTrackKeys<SKeyframeFloat3>;
template class CKeyframeTrackKeys<SKeyframeFloat4>;

// ---------------------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------------------

/*
================
CKeyframeTrackFloat::EvaluateKey

Scalar tracks blend with one factor: u when both sides are linear, the eased factor when
both are eased, and Lerp(Ease(u), u, u) when only one side is linear, whichever it is.
================
*/
float CKeyframeTrackFloat::EvaluateKey(int32_t index, float t) const
{
    const int32_t count = Keys.Size;
    if (count == 0) {
        return 0.0f;
    }
    if (count == 1) {
        return Keys[0].value;
    }
    // Unlike the wider tracks, this one receives the time and not the factor. The factor belongs
    // to the segment FindKey picks for t, so index must be that same key.
    const float u = GetBlendFactor(t);
    if (index < 0 || index >= count) {
        return 0.0f;
    }
    if (index == count - 1) {
        return Keys[index].value;
    }
    const SKeyframeFloat& a = Keys[index];
    const SKeyframeFloat& b = Keys[index + 1];
    float factor;
    // The segment's shape depends on the flag leaving a and the flag arriving at b; a's easeIn and
    // b's easeOut belong to the neighbouring segments.
    if (a.easeOut == 1 && b.easeIn == 1) {
        factor = u;
    } else if (a.easeOut != 1 && b.easeIn != 1) {
        factor = Ease(u);
    } else {
        // Moves from the eased factor at the start to the plain one at the end. For u = 0.25 this
        // is 0.75 * Ease(0.25) + 0.25 * 0.25.
        factor = Lerp(Ease(u), u, u);
    }
    return Lerp(a.value, b.value, factor);
}

/*
================
CKeyframeTrackFloat3::EvaluateKey

A curved side follows the Catmull-Rom spline through the neighbouring keys (mode 1) or a
cosine-eased straight blend. Missing neighbours at the ends are reflections of the
segment's own keys. A mixed segment leaves A on one form and arrives at B on the other.
================
*/
qeFloat3 CKeyframeTrackFloat3::EvaluateKey(int32_t index, float u) const
{
    const int32_t count = Keys.Size;
    if (index < 0 || index >= count) {
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    if (index == count - 1) {
        return Keys[index].value;
    }
    const SKeyframeFloat3& a = Keys[index];
    const SKeyframeFloat3& b = Keys[index + 1];
    // The reflection continues the segment in a straight line: for a = 1 and b = 3 the missing p0
    // is 2 * 1 - 3 = -1 and the missing p3 is 2 * 3 - 1 = 5.
    const qeFloat3 p0 = index > 0 ? Keys[index - 1].value : a.value * 2.0f - b.value;
    const qeFloat3 p3 = index + 2 < count ? Keys[index + 2].value : b.value * 2.0f - a.value;

    const qeFloat3 linear = LerpFloat3(a.value, b.value, u);
    // The spline takes the plain u, since its curve comes from the neighbours; the cosine ease is
    // applied only in the other modes.
    const qeFloat3 curved = mode == 1 ? CatmullRomFloat3(p0, a.value, b.value, p3, u)
                                      : LerpFloat3(a.value, b.value, Ease(u));
    if (a.easeOut == 1 && b.easeIn == 1) {
        return linear;
    }
    if (a.easeOut != 1 && b.easeIn != 1) {
        return curved;
    }
    // Here only b is linear: at u = 0.25 the result is three quarters curved and one quarter
    // linear, and it reaches b on the linear form.
    if (a.easeOut != 1) {
        return LerpFloat3(curved, linear, u);
    }
    return LerpFloat3(linear, curved, u);
}

// Returns the track to its constructed state. This also sets mode to 0, so a rotation track must
// be given mode 2 again to blend by slerp.
void CKeyframeTrack::InitDefault()
{
    ReleaseKeys();
    SKeyframeFloat4 key;
    ResetKey(key);
    AppendKey(key);
    mode = 0;
    currentKey = 0;
}

// Mode 2 is for rotations: slerp keeps a unit quaternion at unit length, which a blend by
// component does not. Every other mode, 1 included, blends by component, as the colour track
// needs.
static qeFloat4 BlendFloat4(const qeFloat4& p, const qeFloat4& q, float s, int32_t mode)
{
    return mode == 2 ? QuaternionSlerp(p, q, s) : LerpFloat4(p, q, s);
}

// Takes the factor from GetBlendFactor, not the time. An index outside the keys gives the
// identity, and the last key gives its own value.
qeFloat4 CKeyframeTrack::EvaluateKey(int32_t index, float u) const
{
    const int32_t count = Keys.Size;
    if (index < 0 || index >= count) {
        return QuaternionIdentity();
    }
    if (index == count - 1) {
        return Keys[index].value;
    }
    const SKeyframeFloat4& a = Keys[index];
    const SKeyframeFloat4& b = Keys[index + 1];
    if (a.easeOut == 1 && b.easeIn == 1) {
        return BlendFloat4(a.value, b.value, u, mode);
    }
    const qeFloat4 eased = BlendFloat4(a.value, b.value, Ease(u), mode);
    if (a.easeOut != 1 && b.easeIn != 1) {
        return eased;
    }
    const qeFloat4 linear = BlendFloat4(a.value, b.value, u, mode);
    // A mixed segment blends the eased and linear results with the same mode, so for rotations
    // this second step is a slerp too.
    if (a.easeOut != 1) {
        return BlendFloat4(eased, linear, u, mode);
    }
    return BlendFloat4(linear, eased, u, mode);
}

// The shared body of both EvaluateTrack variants.
template <typename Track, typename Value>
static void EvaluateTrackValue(Track& track, int32_t trackId, float t, Value* result, int32_t* currentKeys)
{
    // An empty track writes neither the result nor the key index, so whatever the caller put there
    // beforehand stands.
    if (track.Keys.Size == 0) {
        return;
    }
    // A single key applies at every time, before its own timestamp as well.
    if (track.Keys.Size == 1) {
        track.currentKey = 0;
        currentKeys[trackId] = 0;
        *result = track.Keys[0].value;
        return;
    }
    // The chosen key is recorded both in the track and in the caller's array, which must have an
    // entry for trackId.
    const int32_t a = track.FindKey(t);
    track.currentKey = a;
    currentKeys[trackId] = a;
    *result = track.EvaluateKey(a, track.GetBlendFactor(t));
}

template <typename Track, typename Value>
static Value EvaluateOrFallback(Track& track, float t, const Value& fallback)
{
    if (track.Keys.Size == 0) {
        return fallback;
    }
    Value value = fallback;
    // The shared body insists on writing a key index, so it gets a one-entry array and track id 0.
    int32_t ignored[1] = {};
    EvaluateTrackValue(track, 0, t, &value, ignored);
    return value;
}

// Does not go through EvaluateOrFallback, because the shared body passes a blend factor where the
// scalar EvaluateKey expects the time.
float CKeyframeTrackFloat::Evaluate(float t, float fallback)
{
    if (Keys.Size == 0) {
        return fallback;
    }
    if (Keys.Size == 1) {
        currentKey = 0;
        return Keys[0].value;
    }
    currentKey = FindKey(t);
    return EvaluateKey(currentKey, t);        // the scalar form blends from the time itself
}

qeFloat3 CKeyframeTrackFloat3::Evaluate(float t, const qeFloat3& fallback)
{
    return EvaluateOrFallback(*this, t, fallback);
}

qeFloat4 CKeyframeTrack::Evaluate(float t, const qeFloat4& fallback)
{
    return EvaluateOrFallback(*this, t, fallback);
}

// The type of result selects the overload, and each overload knows only the tracks of its width.
// Any other id, such as TRACK_ROTATION here, leaves result and currentKeys untouched.
void EvaluateTrack(CCutsceneSequence& sequence, int32_t trackId, float t, qeFloat3* result, int32_t* currentKeys)
{
    if (trackId == TRACK_POSITION) {
        EvaluateTrackValue(sequence.Position, trackId, t, result, currentKeys);
    } else if (trackId == TRACK_LOCAL_POSITION) {
        EvaluateTrackValue(sequence.LocalPosition, trackId, t, result, currentKeys);
    }
}

void EvaluateTrack(CCutsceneSequence& sequence, int32_t trackId, float t, qeFloat4* result, int32_t* currentKeys)
{
    if (trackId == TRACK_ROTATION) {
        EvaluateTrackValue(sequence.Rotation, trackId, t, result, currentKeys);
    } else if (trackId == TRACK_LOCAL_ROTATION) {
        EvaluateTrackValue(sequence.LocalRotation, trackId, t, result, currentKeys);
    } else if (trackId == TRACK_COLOUR) {
        EvaluateTrackValue(sequence.Colour, trackId, t, result, currentKeys);
    }
}

// ---------------------------------------------------------------------------------------
// Sequences
// ---------------------------------------------------------------------------------------

void CEventsKeyframe::CopyFrom(const CEventsKeyframe& other)
{
    // The old records go first, so other must not be this same object: its events would be cleared
    // before the copy. The records are copied as raw bytes, and only if the array reached the full
    // size.
    Events.Clear();
    Events.SetSize(other.Events.Size);
    if (Events.Size == other.Events.Size && other.Events.Size > 0) {
        memcpy(Events.Data, other.Events.Data, sizeof(CCutsceneEvent) * (size_t)other.Events.Size);
    }
    Time = other.Time;
}

CCutsceneSequence::CCutsceneSequence()
    : Timestamp(0.0f)
    , Length(0.0f)
    , TimestampWord(0)
    , Events(4, 4)
{
    // Positions follow the spline (mode 1) and rotations use slerp (mode 2); the remaining tracks
    // keep mode 0.
    Position.mode = 1;
    Rotation.mode = 2;
    LocalPosition.mode = 1;
    LocalRotation.mode = 2;
    // Each track's constructor has made key 0, so it can be changed in place. Colour needs this
    // because its four-wide default is the identity rotation and not zeros.
    Colour.Keys[0].value = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    DofAperture.Keys[0].value = 22.0f;
}

CCutsceneSequence::~CCutsceneSequence()
{
    ReleaseEvents();
    Position.ReleaseKeys();
    Rotation.ReleaseKeys();
    LocalPosition.ReleaseKeys();
    LocalRotation.ReleaseKeys();
    Colour.ReleaseKeys();
    DofFocalLength.ReleaseKeys();
    DofFocusDistance.ReleaseKeys();
    DofAperture.ReleaseKeys();
    ShakeAmplitude.ReleaseKeys();
    ShakeFrequency.ReleaseKeys();
}

// Delegates to the default constructor first, so that the assignment finds valid tracks and an
// empty event list to release.
CCutsceneSequence::CCutsceneSequence(const CCutsceneSequence& other) : CCutsceneSequence()
{
    *this = other;
}

CCutsceneSequence& CCutsceneSequence::operator=(const CCutsceneSequence& other)
{
    Timestamp = other.Timestamp;
    Length = other.Length;
    TimestampWord = other.TimestampWord;
    Position = other.Position;
    Rotation = other.Rotation;
    LocalPosition = other.LocalPosition;
    LocalRotation = other.LocalRotation;
    Colour = other.Colour;
    DofFocalLength = other.DofFocalLength;
    DofFocusDistance = other.DofFocusDistance;
    DofAperture = other.DofAperture;
    ShakeAmplitude = other.ShakeAmplitude;
    ShakeFrequency = other.ShakeFrequency;
    // The tracks guard themselves against self-assignment, but the event list needs the test here.
    // Each keyframe is cloned because both sequences delete their own pointers; sharing them would
    // free each one twice.
    if (&other != this) {
        ReleaseEvents();
        for (uint32_t i = 0; i < other.Events.ElementNum(); i++) {
            CEventsKeyframe* copy = new CEventsKeyframe;
            copy->CopyFrom(*other.Events[i]);
            Events.Add(copy);
        }
    }
    return *this;
}

void CCutsceneSequence::ReleaseEvents()
{
    Events.DeleteAllPointers();   // each keyframe frees its event records with itself
}

// Drops entry 0 of each track and of the event list, whatever their times. On a new sequence whose
// tracks were then loaded, this removes the default keys; a track that got no keys from the file
// becomes empty and evaluates to the fallback.
void CCutsceneSequence::RemoveFirstKeys()
{
    Position.RemoveFirstKey();
    Rotation.RemoveFirstKey();
    LocalPosition.RemoveFirstKey();
    LocalRotation.RemoveFirstKey();
    Colour.RemoveFirstKey();
    DofFocalLength.RemoveFirstKey();
    DofFocusDistance.RemoveFirstKey();
    DofAperture.RemoveFirstKey();
    ShakeAmplitude.RemoveFirstKey();
    ShakeFrequency.RemoveFirstKey();
    if (Events.ElementNum() > 0) {
        Events.DeletePointerOrder(0);
    }
}

// Runs each destructor by hand while the elements are still in the array, which frees their keys
// and event keyframes, and only then clears the list.
void ReleaseSequenceList(CGrowableArray<CCutsceneSequence>& sequences)
{
    for (int32_t i = 0; i < sequences.Size; i++) {
        sequences[i].~CCutsceneSequence();
    }
    sequences.Clear();
}

// ---------------------------------------------------------------------------------------
// Track blocks of cutscene files
// ---------------------------------------------------------------------------------------

static bool ReadKeyValue(QE_TokenReader& reader, SKeyframeFloat& key)
{
    // A failed read counts as not handled, so ReadKeyFields reports the token. The wider forms
    // below answer true once the keyword matches.
    return reader.Is(L"Value:") && reader.ReadFloat(&key.value);
}

static bool ReadKeyValue(QE_TokenReader& reader, SKeyframeFloat3& key)
{
    if (!reader.Is(L"Value:")) {
        return false;
    }
    // The components are read straight into the vector, which relies on it being three consecutive
    // floats.
    reader.ReadFloats(reinterpret_cast<float*>(&key.value), 3);
    return true;
}

static bool ReadKeyValue(QE_TokenReader& reader, SKeyframeFloat4& key)
{
    if (!reader.Is(L"Value:")) {
        return false;
    }
    reader.ReadFloats(reinterpret_cast<float*>(&key.value), 4);
    return true;
}

/*
================
ReadKeyFields

The fields of one "Keyframe:" up to its "}", in any order. Unknown tokens are reported
and skipped. Returns false when the file ended first; the unfinished key is dropped.
================
*/
// "Linear" is 1 and "Auto" 2 (the editor writes both); any other word 0. Only 1 changes
// the blend: 0 and 2 are both eased.
static int32_t EaseFlagOfWord(const QE_TokenReader& reader)
{
    if (reader.Is(L"Linear")) {
        return 1;
    }
    return reader.Is(L"Auto") ? 2 : 0;
}

template <typename Key>
static bool ReadKeyFields(const wChar* ownerName, QE_TokenReader& reader, Key& key)
{
    int32_t easeIn = 0;
    int32_t easeOut = 0;
    // Fields the file leaves out keep these defaults: time 0, both sides eased, and the default
    // value, which for a four-wide key is the identity even on a colour track.
    ResetKey(key);
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            key.easeIn = easeIn;
            key.easeOut = easeOut;
            return true;
        }
        if (reader.Is(L"Timestamp:")) {
            reader.ReadFloat(&key.timestamp);
        } else if (reader.Is(L"EaseIn:")) {
            // The flag is a word in the next token; if the file ends there, the side counts as
            // eased.
            easeIn = reader.Next() ? EaseFlagOfWord(reader) : 0;
        } else if (reader.Is(L"EaseOut:")) {
            easeOut = reader.Next() ? EaseFlagOfWord(reader) : 0;
        } else if (!ReadKeyValue(reader, key)) {
            LogMessage(L"Error! LoadCutsceneKeyframeFromFormattedFile A <%s> <%s>", ownerName, reader.Token());
        }
    }
    return false;
}

// The block after its keyword: "{", then "Keyframe:" blocks up to the closing "}".
template <typename Track>
static void ReadTrackBody(const wChar* ownerName, QE_TokenReader& reader, Track& track)
{
    // The first step moves onto the opening brace, whose text is not checked, and the second onto
    // the first token inside.
    if (!reader.Next() || !reader.Next()) {
        return;
    }
    for (;;) {
        if (reader.Is(L"}")) {
            return;
        }
        if (reader.Is(L"Keyframe:")) {
            typename std::remove_reference<decltype(track.Keys[0])>::type key;
            // Next moves onto the key's own opening brace. If the file ends within the key, that
            // key is lost but those appended before it stay.
            if (!reader.Next() || !ReadKeyFields(ownerName, reader, key)) {
                return;
            }
            track.AppendKey(key);
        } else {
            LogMessage(L"Error! LoadCutsceneKeyframeFromFormattedFile B <%s> <%s>", ownerName, reader.Token());
        }
        // After a key the current token is still that key's closing brace; without this step the
        // loop would take it for the end of the block.
        if (!reader.Next()) {
            return;
        }
    }
}

// Reads nothing unless the current token is the keyword, so a caller can offer the same token to
// one track after another. After a complete block the current token is its closing brace.
template <typename Track>
static void LoadTrackBlock(const wChar* ownerName, QE_TokenReader& reader, const wChar* blockKeyword, Track& track)
{
    if (blockKeyword && reader.Is(blockKeyword)) {
        ReadTrackBody(ownerName, reader, track);
    }
}

// A caller that reads the file object itself: the block is read by a token reader over
// the same file, and the last token read is handed back in the caller's buffer.
template <typename Track>
static void LoadTrackBlock(const wChar* ownerName, QE_FileIO& file, wChar* token, const wChar* blockKeyword,
                           Track& track)
{
    if (!token || !blockKeyword || wcscmp(token, blockKeyword) != 0) {
        return;
    }
    QE_TokenReader reader(&file);
    ReadTrackBody(ownerName, reader, track);
    // Normally this is the closing brace, or the last token reached if the file ended early. The
    // buffer's size is not known here, so the caller must provide room for the token and its
    // terminator.
    const size_t length = wcslen(reader.Token());
    memcpy(token, reader.Token(), (length + 1) * sizeof(wChar));
}

// These overloads differ only in the track type, which decides the key record and with it how many
// floats ReadKeyValue takes.
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrackFloat& track)
{
    LoadTrackBlock(ownerName, file, token, blockKeyword, track);
}

void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrackFloat3& track)
{
    LoadTrackBlock(ownerName, file, token, blockKeyword, track);
}

void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrack& track)
{
    LoadTrackBlock(ownerName, file, token, blockKeyword, track);
}

// The reader variants leave the caller's own reader on the block's last token, so no token has to
// be copied back.
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrackFloat& track)
{
    LoadTrackBlock(ownerName, reader, blockKeyword, track);
}

void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrackFloat3& track)
{
    LoadTrackBlock(ownerName, reader, blockKeyword, track);
}

void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrack& track)
{
    LoadTrackBlock(ownerName, reader, blockKeyword, track);
}
