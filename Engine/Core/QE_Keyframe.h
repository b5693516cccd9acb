#pragma once
// Keyframe tracks of cutscenes: lists of keys with a timestamp, a value and an ease
// setting on each side, the reader of one track block of a cutscene text file, and the
// cutscene sequence that bundles one set of tracks with its event keyframes.
//
// A side is "linear" (1) only when the file says "Linear" for it; otherwise it is eased
// (0, the curved case; "Auto" reads as 2, eased the same way and written back as "Auto"). Evaluation: positions blend along a Catmull-Rom spline or with a
// cosine ease, rotations by quaternion slerp, colours and scalars component-wise.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_FileIO;
class QE_TokenReader;

struct SKeyframeFloat {
    int32_t  easeIn;                           // 1: arrive at this key in a straight line
    int32_t  easeOut;                          // 1: leave this key in a straight line
    float    value;
    float    timestamp;
};

struct SKeyframeFloat3 {
    int32_t  easeIn;
    int32_t  easeOut;
    qeFloat3 value;
    float    timestamp;
};

struct SKeyframeFloat4 {
    int32_t  easeIn;
    int32_t  easeOut;
    qeFloat4 value;                            // a quaternion (x, y, z, w) or a colour
    float    timestamp;
};

// Keys, mode and current key shared by the three track classes.
template <typename Key>
class CKeyframeTrackKeys {
public:
    CKeyframeTrackKeys();                      // exactly one default key at time 0
    CKeyframeTrackKeys(const CKeyframeTrackKeys& other);
    CKeyframeTrackKeys& operator=(const CKeyframeTrackKeys& other);   // keys copied, then mode and currentKey

    bool    AppendKey(const Key& key);         // false (track unchanged) when storage cannot grow
    void    RemoveFirstKey();                  // the others move down by one; nothing when empty
    void    ReleaseKeys();                     // count and capacity 0
    int32_t FindKey(float t) const;            // index of the key in force at t
    float   GetBlendFactor(float t) const;     // not clamped: before key 0 it is negative
    int32_t KeyCount() const { return Keys.Size; }

    CGrowableArray<Key> Keys;
    int32_t             mode;                  // meaning per track class
    int32_t             currentKey;            // key found by the last track evaluation
};

class CKeyframeTrackFloat : public CKeyframeTrackKeys<SKeyframeFloat> {
public:
    float EvaluateKey(int32_t index, float t) const;   // takes the time, not the factor
    // The value at t: fallback without keys, key 0 with one; records the key in force.
    float Evaluate(float t, float fallback);
};

class CKeyframeTrackFloat3 : public CKeyframeTrackKeys<SKeyframeFloat3> {
public:
    qeFloat3 EvaluateKey(int32_t index, float u) const;   // mode 1: Catmull-Rom for curved sides
    qeFloat3 Evaluate(float t, const qeFloat3& fallback);
};

class CKeyframeTrack : public CKeyframeTrackKeys<SKeyframeFloat4> {
public:
    void     InitDefault();                    // back to the one identity key, mode 0
    qeFloat4 EvaluateKey(int32_t index, float u) const;   // mode 2: slerp; otherwise per component
    qeFloat4 Evaluate(float t, const qeFloat4& fallback);
};

// One event of an event keyframe; the cutscene player gives the fields their meaning.
struct CCutsceneEvent {
    wChar    Name[32];                         // "Event_%d"
    int32_t  Kind;                             // 0 sound, 1 dialogue, 2 character
    wChar    Object[64];
    wChar    Action[32];
    float    FadeTime;
    qeFloat3 ParamF3;
    wChar    ParamStr[256];
};

class CEventsKeyframe {
public:
    CEventsKeyframe() : Time(0.0f) {}
    void CopyFrom(const CEventsKeyframe& other);   // time and every event

    CGrowableArray<CCutsceneEvent> Events;     // in file order
    float                          Time;       // seconds from the start of the sequence
};

// Track ids of EvaluateTrack.
const int32_t TRACK_POSITION       = 0;
const int32_t TRACK_ROTATION       = 1;
const int32_t TRACK_LOCAL_POSITION = 2;
const int32_t TRACK_LOCAL_ROTATION = 3;
const int32_t TRACK_COLOUR         = 4;

class CCutsceneSequence {
public:
    CCutsceneSequence();                       // every track with its default key and mode
    ~CCutsceneSequence();                      // events (their records first), then every track's keys
    CCutsceneSequence(const CCutsceneSequence& other);
    CCutsceneSequence& operator=(const CCutsceneSequence& other);

    void ReleaseEvents();
    void RemoveFirstKeys();                    // key 0 of every track and the first event keyframe

    float                        Timestamp;    // "Timestamp:": the start in cutscene seconds
    float                        Length;       // up to the next sequence's start (the duration for the last)
    int32_t                      TimestampWord;   // the second word after it
    CKeyframeTrackFloat3         Position;             // "PositionKeyframes:", mode 1
    CKeyframeTrack               Rotation;             // "RotationKeyframes:", mode 2
    CKeyframeTrackFloat3         LocalPosition;        // "LocalPositionKeyframes:", mode 1
    CKeyframeTrack               LocalRotation;        // "LocalRotationKeyframes:", mode 2
    CKeyframeTrack               Colour;               // "ColorKeyframes:", mode 0, default (0,0,0,0)
    CKeyframeTrackFloat          DofFocalLength;       // "DOFFocalLenghtKeyframes:"
    CKeyframeTrackFloat          DofFocusDistance;     // "DOFFocusDistanceKeyframes:"
    CKeyframeTrackFloat          DofAperture;          // "DOFApertureKeyframes:", default 22
    CKeyframeTrackFloat          ShakeAmplitude;       // "CSAmplitudeKeyframes:"
    CKeyframeTrackFloat          ShakeFrequency;       // "CSFrequencyKeyframes:"
    CContainer<CEventsKeyframe>  Events;               // "EventsKeyframes:" (read by the cutscene code)
};

// Finds the key in force at t for track 0 or 2 (vector) or 1, 3 or 4 (four-component),
// records it in the track and in currentKeys[trackId], and writes the value at t.
// Other ids do nothing; a track without keys leaves result untouched.
void EvaluateTrack(CCutsceneSequence& sequence, int32_t trackId, float t, qeFloat3* result, int32_t* currentKeys);
void EvaluateTrack(CCutsceneSequence& sequence, int32_t trackId, float t, qeFloat4* result, int32_t* currentKeys);

// Destroys every sequence of a character's list and shrinks it to nothing.
void ReleaseSequenceList(CGrowableArray<CCutsceneSequence>& sequences);

// Reads one track block when token is exactly blockKeyword (otherwise reads nothing).
// token is the caller's FILEIO_TOKEN_CAPACITY buffer and is used for reading; ownerName
// is quoted in the error lines.
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrackFloat& track);
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrackFloat3& track);
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_FileIO& file, wChar* token,
                                           const wChar* blockKeyword, CKeyframeTrack& track);
// The same for a reader whose current token is the block's keyword.
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrackFloat& track);
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrackFloat3& track);
void LoadCutsceneKeyframeFromFormattedFile(const wChar* ownerName, QE_TokenReader& reader,
                                           const wChar* blockKeyword, CKeyframeTrack& track);
