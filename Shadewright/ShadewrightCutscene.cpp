/*
 * Edits a cutscene in memory, writes it out as indented text and steps its camera for preview. A
 * cutscene is a list of sequences laid end to end in time, each holding ten key tracks, addressed
 * by number, and a list of event keys. Edits that change a sequence's length or place run
 * ChainStarts so that starts and total duration agree again, while key edits keep indices that
 * callers hold. One selection is shared by the key functions; some look it up in EditedCutscene(),
 * others in the current sequence of the cutscene passed in. The clock decides which sequence is
 * current.
 */
#include "ShadewrightCutscene.h"
#include "Morvane_Path.h"
#include "QE_CameraController.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

// One selection for the whole editor, handed out by reference. Edits to the key arrays do not
// update it, so whoever adds, moves or deletes keys has to set the new index.
CutsceneKeySelection Selection;

const float KEY_REUSE_DISTANCE   = 0.01f;     // a key this close to the time is reused
// Two event keys closer than this count as the same moment, and AddEventKey refuses the second.
const float EVENT_REUSE_DISTANCE = 0.0001f;

// The bounds check the other functions lean on: a null cutscene, a negative index and one past the
// end give null.
CCutsceneSequence* SequenceAt(const CCutscene* c, int32_t index)
{
    if (!c || index < 0 || index >= (int32_t)c->Sequences.ElementNum()) {
        return nullptr;
    }
    return c->Sequences[(uint32_t)index];
}

CCutsceneSequence* CurrentSequence(const CCutscene* c)
{
    return c ? SequenceAt(c, c->SequenceIndex) : nullptr;
}

// The key arrays of tracks 0-9 by layout; null for other tracks.
CKeyframeTrackFloat3* Vector3Track(CCutsceneSequence* s, int32_t track)
{
    return track == 0 ? &s->Position : track == 2 ? &s->LocalPosition : nullptr;
}

// The three lookups split the track numbers by key type: 0 and 2 hold three floats, 1, 3 and 4
// hold four, 5 to 9 hold one. A number belongs to one lookup at most, so trying them in turn finds
// the right type.
CKeyframeTrack* Vector4Track(CCutsceneSequence* s, int32_t track)
{
    switch (track) {
    case 1: return &s->Rotation;
    case 3: return &s->LocalRotation;
    case 4: return &s->Colour;
    default: return nullptr;
    }
}

CKeyframeTrackFloat* FloatTrack(CCutsceneSequence* s, int32_t track)
{
    switch (track) {
    case 5: return &s->DofFocalLength;
    case 6: return &s->DofFocusDistance;
    case 7: return &s->DofAperture;
    case 8: return &s->ShakeAmplitude;
    case 9: return &s->ShakeFrequency;
    default: return nullptr;
    }
}

// The track's keys as one visitor sees them: f(keys) for tracks 0-9, false otherwise.
template <typename Visit>
bool VisitTrackKeys(CCutsceneSequence* s, int32_t track, Visit visit)
{
    // The visitor is compiled for the three track types, so its body may use only what they share,
    // such as Keys, timestamp and the ease flags. The sequence must not be null.
    if (CKeyframeTrackFloat3* t = Vector3Track(s, track)) {
        visit(*t);
        return true;
    }
    if (CKeyframeTrack* t = Vector4Track(s, track)) {
        visit(*t);
        return true;
    }
    if (CKeyframeTrackFloat* t = FloatTrack(s, track)) {
        visit(*t);
        return true;
    }
    return false;
}

uint32_t TrackKeyCount(CCutsceneSequence* s, int32_t track)
{
    if (track == CUTSCENE_EVENTS_TRACK) {
        return s->Events.ElementNum();
    }
    // Stays 0 for an unknown track number, which makes the index checks built on this count reject
    // it.
    uint32_t count = 0;
    VisitTrackKeys(s, track, [&](auto& t) { count = (uint32_t)t.Keys.Size; });
    return count;
}

// The end of a sequence as a time inside it: a moment before the end, never below 0.
float HoldInside(float time, float length)
{
    if (time < 0.0f) {
        return 0.0f;
    }
    if (time >= length) {
        // For a length shorter than the step the difference is negative, and the time becomes 0.
        const float held = length - CUTSCENE_END_STEP;
        return held > 0.0f ? held : 0.0f;
    }
    return time;
}

void SetResumeCursor(CCutscene* c)
{
    c->UpdateResumeIndex();
}

// Lays the sequences from the given index on end to end and recomputes the total; those before it
// must already be right. Lengths 5, 3 and 4 give starts 0, 5 and 8 and a duration of 12. Passing
// the element count moves no start and refreshes just the total.
void ChainStarts(CCutscene* c, uint32_t from)
{
    const uint32_t n = c->Sequences.ElementNum();
    for (uint32_t i = from; i < n; i++) {
        CCutsceneSequence* s = c->Sequences[i];
        s->Timestamp = i == 0 ? 0.0f : c->Sequences[i - 1]->Timestamp + c->Sequences[i - 1]->Length;
    }
    if (n > 0) {
        c->Duration = c->Sequences[n - 1]->Timestamp + c->Sequences[n - 1]->Length;
    }
}

// Finds the latest start that is not after the time: with starts 0, 5 and 8, time 6 gives index 1
// and time 8 gives 2. On equal starts the lower index stays. An empty list also gives 0, so
// callers check for sequences before using the result.
uint32_t SequenceAtTime(const CCutscene* c, float time)
{
    uint32_t cur = 0;
    for (uint32_t i = 1; i < c->Sequences.ElementNum(); i++) {
        if (c->Sequences[i]->Timestamp > c->Sequences[cur]->Timestamp && c->Sequences[i]->Timestamp <= time) {
            cur = i;
        }
    }
    return cur;
}

}   // namespace

CutsceneKeySelection& SelectedCutsceneKey()
{
    return Selection;
}

// Points into the camera controller, which keeps ownership; the caller must not free it.
CCutscene* EditedCutscene()
{
    return &GetCameraController()->Cutscene;
}

// Packs the three numbers into decimal fields: sequence 2, track 4, key 15 becomes 2040015, and
// SplitCutsceneKeyId takes it apart again. This holds for keys below 10000 and tracks below 100; a
// larger number would run into the next field.
int32_t MakeCutsceneKeyId(int32_t sequence, int32_t track, int32_t key)
{
    return sequence * 1000000 + track * 10000 + key;
}

void SplitCutsceneKeyId(int32_t id, int32_t* sequence, int32_t* track, int32_t* key)
{
    *sequence = id / 1000000;
    *track = (id % 1000000) / 10000;
    *key = id % 10000;
}

bool IsSelectedKey(int32_t id)
{
    int32_t s, t, k;
    SplitCutsceneKeyId(id, &s, &t, &k);
    return s == Selection.Sequence && t == Selection.Track && k == Selection.Key;
}

// ---------------------------------------------------------------------------------------
// Key access
// ---------------------------------------------------------------------------------------

uint32_t GetCutsceneKeyCount(int sequence, unsigned track)
{
    // A negative sequence is caught by SequenceAt, while the unsigned track needs just the upper
    // check.
    CCutsceneSequence* s = SequenceAt(EditedCutscene(), sequence);
    if (!s || track > (unsigned)CUTSCENE_EVENTS_TRACK) {
        return 0;
    }
    return TrackKeyCount(s, (int32_t)track);
}

// Also the validity test for a sequence, track and key triple: null means there is no such key.
// The pointer leads into the stored key, so writing through it changes the time without restoring
// the order; ResortSelectedKey does that for tracks 0-9. Adding, removing or resorting keys can
// leave it on a different key.
float* GetCutsceneKeyTime(int sequence, int track, int key)
{
    CCutsceneSequence* s = SequenceAt(EditedCutscene(), sequence);
    if (!s || track < 0 || track > CUTSCENE_EVENTS_TRACK || key < 0 || (uint32_t)key >= TrackKeyCount(s, track)) {
        return nullptr;
    }
    if (track == CUTSCENE_EVENTS_TRACK) {
        return &s->Events[(uint32_t)key]->Time;
    }
    float* time = nullptr;
    VisitTrackKeys(s, track, [&](auto& t) { time = &t.Keys[key].timestamp; });
    return time;
}

namespace {

// The selection can outlast the key it names, so it is looked up afresh before each use.
bool SelectionValid()
{
    return GetCutsceneKeyTime(Selection.Sequence, Selection.Track, Selection.Key) != nullptr;
}

}   // namespace

CEventsKeyframe* GetSelectedEventKey()
{
    if (!SelectionValid() || Selection.Track != CUTSCENE_EVENTS_TRACK) {
        return nullptr;
    }
    return SequenceAt(EditedCutscene(), Selection.Sequence)->Events[(uint32_t)Selection.Key];
}

// Returns the address of the selected key's ease-in flag, not the key. In the saved text 0 writes
// no line, 1 is Linear and other values are Auto. Event keys have no such flag and give null.
int32_t* GetSelectedCutsceneKey()
{
    if (!SelectionValid() || Selection.Track == CUTSCENE_EVENTS_TRACK) {
        return nullptr;
    }
    int32_t* flag = nullptr;
    VisitTrackKeys(SequenceAt(EditedCutscene(), Selection.Sequence), Selection.Track,
                   [&](auto& t) { flag = &t.Keys[Selection.Key].easeIn; });
    return flag;
}

int32_t* GetSelectedKeyEaseOut()
{
    if (!SelectionValid() || Selection.Track == CUTSCENE_EVENTS_TRACK) {
        return nullptr;
    }
    int32_t* flag = nullptr;
    VisitTrackKeys(SequenceAt(EditedCutscene(), Selection.Sequence), Selection.Track,
                   [&](auto& t) { flag = &t.Keys[Selection.Key].easeOut; });
    return flag;
}

// The buffer must hold CUTSCENE_KEY_TEXT_CAPACITY characters. When the key does not exist it is
// left untouched, so the caller should not read it without having filled it first.
void FormatCutsceneKeyValue(int sequence, int track, int key, wChar* out)
{
    if (!out || !GetCutsceneKeyTime(sequence, track, key)) {
        return;
    }
    CCutsceneSequence* s = SequenceAt(EditedCutscene(), sequence);
    const int cap = CUTSCENE_KEY_TEXT_CAPACITY;
    if (CKeyframeTrackFloat3* t = Vector3Track(s, track)) {
        const qeFloat3& v = t->Keys[key].value;
        FormatString(out, cap, L"%0.2f, %0.2f, %0.2f", (double)v.x, (double)v.y, (double)v.z);
    } else if (CKeyframeTrack* t = Vector4Track(s, track)) {
        const qeFloat4& v = t->Keys[key].value;
        // Track 4 is the colour, shown with three decimals; the quaternion tracks 1 and 3 get
        // four.
        const wChar* format = track == 4 ? L"%0.3f, %0.3f, %0.3f, %0.3f" : L"%0.4f, %0.4f, %0.4f, %0.4f";
        FormatString(out, cap, format, (double)v.x, (double)v.y, (double)v.z, (double)v.w);
    } else if (CKeyframeTrackFloat* t = FloatTrack(s, track)) {
        FormatString(out, cap, L"%0.2f", (double)t->Keys[key].value);
    } else {
        out[0] = 0;                            // an event key has no value text
    }
}

// An empty text changes nothing, so clearing an input field does not zero the key. For the
// single-float tracks a text that does not start with a number does give 0, as wcstod does.
void SetSelectedKeyValueFromText(const wChar* text)
{
    if (!text || !text[0] || !SelectionValid() || Selection.Track == CUTSCENE_EVENTS_TRACK) {
        return;
    }
    CCutsceneSequence* s = SequenceAt(EditedCutscene(), Selection.Sequence);
    if (CKeyframeTrackFloat3* t = Vector3Track(s, Selection.Track)) {
        t->Keys[Selection.Key].value = StringToFloat3(text);
    } else if (CKeyframeTrack* t = Vector4Track(s, Selection.Track)) {
        t->Keys[Selection.Key].value = StringToFloat4(text);
    } else if (CKeyframeTrackFloat* t = FloatTrack(s, Selection.Track)) {
        t->Keys[Selection.Key].value = (float)wcstod(text, nullptr);
    }
}

// ---------------------------------------------------------------------------------------
// The text writer
// ---------------------------------------------------------------------------------------

namespace {

// One line: the indentation in tabs, the keyword, a tab, the value and a line end.
void Line(QE_FileIO* file, int depth, const wChar* keyword, const wChar* value)
{
    // A packaged file is skipped here, in the one place the writer's output passes through, so the
    // functions above it need no check of their own.
    if (file->IsPackaged()) {
        return;
    }
    std::wstring line(depth, L'\t');
    line += keyword;
    line += L'\t';
    line += value;
    line += L'\n';
    // The finished line goes through "%s", so a percent sign in a name is printed and not read as
    // a format.
    file->Print(L"%s", line.c_str());
}

// Formats the value into a local buffer first, so it is limited to FILEIO_TEXT_CAPACITY characters
// including the terminator.
void LineF(QE_FileIO* file, int depth, const wChar* keyword, const wChar* format, ...)
{
    wChar value[FILEIO_TEXT_CAPACITY];
    va_list args;
    va_start(args, format);
    FormatStringV(value, FILEIO_TEXT_CAPACITY, format, args);
    va_end(args);
    Line(file, depth, keyword, value);
}

// Both braces of a block stand at the keyword's depth and the contents one deeper, so Close has to
// be given the same depth.
void Open(QE_FileIO* file, int depth, const wChar* keyword)
{
    Line(file, depth, keyword, L"");
    Line(file, depth, L"{", L"");
}

void Close(QE_FileIO* file, int depth)
{
    Line(file, depth, L"}", L"");
}

// A text as the reader takes it back: one word as it stands; an empty text, or one with
// blanks, in double quotes (a bare word would lose the blanks or take the next key).
std::wstring TextValue(const wChar* text)
{
    // A text starting with a quote is wrapped as well. Play3d stays bare, Old Gate becomes "Old
    // Gate" and an empty text becomes a pair of quotes.
    bool plain = text[0] != 0 && text[0] != L'"';
    for (const wChar* c = text; *c && plain; c++) {
        plain = !iswspace(*c);
    }
    return plain ? std::wstring(text) : L"\"" + std::wstring(text) + L"\"";
}

void TextLine(QE_FileIO* file, int depth, const wChar* keyword, const wChar* text)
{
    Line(file, depth, keyword, TextValue(text).c_str());
}

// Uses the same rounding as SetCutsceneTime, so the file holds hundredths of a second: 1.239 is
// written as 1.24.
void Timestamp(QE_FileIO* file, int depth, float time)
{
    LineF(file, depth, L"Timestamp:", L"%0.2f", (double)RoundCutsceneTime(time));
}

// A flag of 0 is expressed by leaving its line out.
void EaseLines(QE_FileIO* file, int32_t easeIn, int32_t easeOut)
{
    if (easeIn != 0) {
        Line(file, 4, L"EaseIn:", easeIn == 1 ? L"Linear" : L"Auto");
    }
    if (easeOut != 0) {
        Line(file, 4, L"EaseOut:", easeOut == 1 ? L"Linear" : L"Auto");
    }
}

// Writes the block even when the track has no keys. The value writer is called between the
// timestamp and the ease lines and prints its own line, at depth 4 to match its neighbours.
template <typename Track, typename WriteValue>
void SaveTrack(QE_FileIO* file, const wChar* keyword, const Track& track, WriteValue writeValue)
{
    Open(file, 2, keyword);
    for (int32_t i = 0; i < track.Keys.Size; i++) {
        const auto& key = track.Keys[i];
        Open(file, 3, L"Keyframe:");
        Timestamp(file, 4, key.timestamp);
        writeValue(key.value);
        EaseLines(file, key.easeIn, key.easeOut);
        Close(file, 3);
    }
    Close(file, 2);
}

bool IsPlay3d(const wChar* action)
{
    return wcscmp(action, L"Play3d") == 0;
}

void SaveEvent(QE_FileIO* file, const CCutsceneEvent& e)
{
    static const wChar* const KIND_KEYWORDS[] = { L"Sound:", L"Dialogue:", L"Character:" };
    Open(file, 4, L"Event:");
    // The kind indexes the keyword table, so a value outside it writes no keyword; the braces are
    // written either way and stay balanced.
    if (e.Kind >= 0 && e.Kind <= 2) {
        Line(file, 5, KIND_KEYWORDS[e.Kind], L"");
    }
    Line(file, 5, L"{", L"");
    TextLine(file, 6, L"Object:", e.Object);
    TextLine(file, 6, L"Action:", e.Action);
    // The text parameter belongs to dialogue and character events and is left out when empty. The
    // three floats are written just for a sound whose action is exactly Play3d, compared with
    // case.
    if ((e.Kind == CUTSCENE_EVENT_DIALOGUE || e.Kind == CUTSCENE_EVENT_CHARACTER) && e.ParamStr[0]) {
        TextLine(file, 6, L"ParamStr:", e.ParamStr);
    }
    if (e.Kind == CUTSCENE_EVENT_SOUND && IsPlay3d(e.Action)) {
        LineF(file, 6, L"ParamF3:", L"%0.2f\t%0.2f\t%0.2f", (double)e.ParamF3.x, (double)e.ParamF3.y,
              (double)e.ParamF3.z);
    }
    Close(file, 5);
    Close(file, 4);
}

}   // namespace

float RoundCutsceneTime(float time)
{
    // Works in double and rounds halves away from zero: 2.346 becomes 2.35.
    return (float)(std::round((double)time * 100.0) / 100.0);
}

// Fixed at depth 4, the inside of a Keyframe block as SaveTrack lays it out.
void SaveKeyframeValue(QE_FileIO* file, float value)
{
    LineF(file, 4, L"Value:", L"%0.4f", (double)value);
}

void SaveKeyframesVector3(QE_FileIO* file, const wChar* keyword, const CKeyframeTrackFloat3& track)
{
    SaveTrack(file, keyword, track, [&](const qeFloat3& v) {
        LineF(file, 4, L"Value:", L"%0.4f\t%0.4f\t%0.4f", (double)v.x, (double)v.y, (double)v.z);
    });
}

void SaveKeyframesVector4(QE_FileIO* file, const wChar* keyword, const CKeyframeTrack& track)
{
    SaveTrack(file, keyword, track, [&](const qeFloat4& v) {
        LineF(file, 4, L"Value:", L"%0.4f\t%0.4f\t%0.4f\t%0.4f", (double)v.x, (double)v.y, (double)v.z, (double)v.w);
    });
}

void SaveKeyframesFloat(QE_FileIO* file, const wChar* keyword, const CKeyframeTrackFloat& track)
{
    SaveTrack(file, keyword, track, [&](float v) { SaveKeyframeValue(file, v); });
}

// Event keys have their own layout: one timestamp followed by as many Event blocks as the key
// holds, possibly none. The list entries are pointers and are used without a null check.
void SaveEventsKeyframe(QE_FileIO* file, const CContainer<CEventsKeyframe>& events)
{
    Open(file, 2, L"EventsKeyframes:");
    for (uint32_t i = 0; i < events.ElementNum(); i++) {
        const CEventsKeyframe* key = events[i];
        Open(file, 3, L"Keyframe:");
        Timestamp(file, 4, key->Time);
        for (int32_t e = 0; e < key->Events.Size; e++) {
            SaveEvent(file, key->Events[e]);
        }
        Close(file, 3);
    }
    Close(file, 2);
}

namespace {

void SavePaths(const CCutscene* c, QE_FileIO* file)
{
    for (uint32_t i = 0; i < c->PathLinks.ElementNum(); i++) {
        const CMVCutscenePath* link = c->PathLinks[i];
        if (!link || !link->Path) {
            continue;                          // an entry without its path object is left out
        }
        Open(file, 1, L"Path:");
        TextLine(file, 2, L"KeyName:", link->Path->KeyName);
        LineF(file, 2, L"Sort:", L"%d", (int)link->Sort);
        LineF(file, 2, L"Speed:", L"%0.4f", (double)link->Speed);
        LineF(file, 2, L"StartTime:", L"%0.4f", (double)link->StartTime);
        LineF(file, 2, L"Duration:", L"%0.4f", (double)link->Duration);
        Close(file, 1);
    }
}

// The track blocks follow the track numbers 0 to 9, with the events last.
void SaveSequence(const CCutsceneSequence* s, QE_FileIO* file)
{
    Open(file, 1, L"Sequence:");
    Timestamp(file, 2, s->Timestamp);
    SaveKeyframesVector3(file, L"PositionKeyframes:", s->Position);
    SaveKeyframesVector4(file, L"RotationKeyframes:", s->Rotation);
    SaveKeyframesVector3(file, L"LocalPositionKeyframes:", s->LocalPosition);
    SaveKeyframesVector4(file, L"LocalRotationKeyframes:", s->LocalRotation);
    SaveKeyframesVector4(file, L"ColorKeyframes:", s->Colour);
    SaveKeyframesFloat(file, L"DOFFocalLenghtKeyframes:", s->DofFocalLength);   // the reader's spelling
    SaveKeyframesFloat(file, L"DOFFocusDistanceKeyframes:", s->DofFocusDistance);
    SaveKeyframesFloat(file, L"DOFApertureKeyframes:", s->DofAperture);
    SaveKeyframesFloat(file, L"CSAmplitudeKeyframes:", s->ShakeAmplitude);
    SaveKeyframesFloat(file, L"CSFrequencyKeyframes:", s->ShakeFrequency);
    SaveEventsKeyframe(file, s->Events);
    Close(file, 1);
}

}   // namespace

/*
================
SaveCutscene

Sequence lengths are not written: the reader gives each sequence the distance to the next
start and the last one the distance to "Duration:".
================
*/
void SaveCutscene(const CCutscene* c, QE_FileIO* file)
{
    if (!c || !file) {
        return;
    }
    // Since lengths are derived on reading, the starts and the duration must agree before saving:
    // starts 0, 5 and 8 with a duration of 12 stand for lengths 5, 3 and 4.
    Open(file, 0, L"Cutscene:");
    LineF(file, 1, L"MouseEnabled:", L"%d", (int)c->MouseEnabled);
    LineF(file, 1, L"ApertureEnabled:", L"%d", (int)c->ApertureEnabled);
    TextLine(file, 1, L"KeyName:", c->KeyName);
    LineF(file, 1, L"Duration:", L"%0.4f", (double)c->Duration);
    for (int32_t i = 0; i < c->ResumeTimes.Size; i++) {
        LineF(file, 1, L"ResumeScriptAt:", L"%0.4f", (double)c->ResumeTimes[i]);
    }
    SavePaths(c, file);
    for (uint32_t i = 0; i < c->Sequences.ElementNum(); i++) {
        SaveSequence(c->Sequences[i], file);
    }
    Close(file, 0);
}

bool SaveCutsceneToFile(const CCutscene* cutscene, const wChar* path)
{
    QE_FileIO file;
    // The mode "w+" empties an existing file as soon as it is opened. The result then rests on
    // FinishWholeFile, not on the single lines.
    if (!path || file.OpenFile(path, L"w+") != 0) {
        return false;                          // the open logged it
    }
    SaveCutscene(cutscene, &file);
    return file.FinishWholeFile(L"SaveCutscene", path);
}

// ---------------------------------------------------------------------------------------
// Editing operations
// ---------------------------------------------------------------------------------------

/*
================
SetCutsceneTime

A time at or past the sequence's end is held just inside it; a sequence of length 0 holds
it at 0 (not at -0.001, which is before the sequence).
================
*/
void SetCutsceneTime(CCutscene* c, float time, bool exact)
{
    if (!c) {
        return;
    }
    if (!exact) {
        time = RoundCutsceneTime(time);
    }
    // The hold matters because a sequence's end is the next one's start: in a sequence starting at
    // 5 with length 3, a time of 9 becomes 3 minus CUTSCENE_END_STEP. The clock then stays just
    // short of 8, and SequenceAtTime still finds this sequence.
    c->SequenceTime = HoldInside(time, c->SequenceLength);
    // The clock runs over the whole cutscene, so the sequence's start is added. Without a current
    // sequence it keeps its value.
    if (CCutsceneSequence* s = CurrentSequence(c)) {
        c->Clock = s->Timestamp + c->SequenceTime;
    }
    // Comes last, after the clock has its new value.
    SetResumeCursor(c);
}

void SelectSequence(CCutscene* c, int32_t index)
{
    CCutsceneSequence* s = SequenceAt(c, index);
    if (!s) {
        return;
    }
    // Sets just the clock; the sequence index is not written here. The clock therefore has to be
    // moved before the update, whose step of 0 adds no time.
    c->Clock = s->Timestamp;
    SetResumeCursor(c);
    UpdateCutscene(c, 0.0f);
}

// Has three outcomes: appended at the end of the cutscene, inserted behind the sequence under the
// clock, or appended at the given start. The list takes over the new sequence.
void AddSequence(CCutscene* c, float start)
{
    if (!c) {
        return;
    }
    const uint32_t n = c->Sequences.ElementNum();
    CCutsceneSequence* fresh = new CCutsceneSequence;
    fresh->Length = CUTSCENE_NEW_SEQUENCE_LENGTH;
    // An empty cutscene, or a start that is zero, negative or NaN, means appending at the current
    // duration.
    if (n == 0 || !(start > 0.0f)) {
        fresh->Timestamp = c->Duration;
        c->Sequences.Add(fresh);
        c->Duration += CUTSCENE_NEW_SEQUENCE_LENGTH;
        return;
    }
    const uint32_t found = SequenceAtTime(c, c->Clock);
    // When another sequence follows, the start argument serves just to choose this path:
    // ChainStarts replaces it with the end of the sequence before and pushes the later ones back.
    // With starts 0 and 5 and the clock at 2, the new one starts at 5 and the old second moves
    // behind it.
    if (found + 1 < n) {
        c->Sequences.InsertElement(fresh, found + 1);
        ChainStarts(c, found + 1);
        return;
    }
    // The clock is in the last sequence, so nothing has to move; the given start is taken as it is
    // and the duration follows from it.
    fresh->Timestamp = start;
    c->Sequences.Add(fresh);
    c->Duration = start + CUTSCENE_NEW_SEQUENCE_LENGTH;
}

void RemoveSequence(CCutscene* c, int32_t index)
{
    if (!SequenceAt(c, index)) {
        return;
    }
    c->Sequences.DeleteElementOrder((uint32_t)index);   // its keys and events with it
    if ((uint32_t)index < c->Sequences.ElementNum()) {
        // The index now names the sequence that followed the removed one, so chaining from there
        // closes the gap.
        ChainStarts(c, (uint32_t)index);
    } else if (c->Sequences.ElementNum() > 0) {
        ChainStarts(c, c->Sequences.ElementNum());      // only the total
    }
}

void SetSequenceLength(CCutscene* c, float length)
{
    CCutsceneSequence* s = CurrentSequence(c);
    // Phrased so that NaN is refused along with negative lengths and those at or above the limit.
    if (!s || !(length >= 0.0f && length < CUTSCENE_LENGTH_LIMIT)) {
        return;
    }
    c->SequenceLength = length;
    s->Length = length;
    // Shortening can leave the playhead behind the new end, so it is pulled back inside.
    if (c->SequenceTime >= length) {
        c->SequenceTime = HoldInside(c->SequenceTime, length);
    }
    // The edited sequence keeps its start and the later ones shift: with lengths 5, 3 and 4,
    // setting the second to 6 moves the third start from 8 to 11 and the duration to 15.
    ChainStarts(c, (uint32_t)c->SequenceIndex + 1);
    if ((uint32_t)c->SequenceIndex + 1 >= c->Sequences.ElementNum()) {
        c->Duration = s->Timestamp + s->Length;
    }
}

namespace {

// Returns the index of the key to use at this time, whether found or new, or -1. A caller cannot
// tell a reused key from a new one, and a reused key keeps its own time and value.
template <typename Track, typename Value>
int32_t AddKeyTo(Track& track, float time, Value valueAt)
{
    const int32_t count = track.Keys.Size;
    // A new key is made from a copy of an existing one, so a track without keys cannot be extended
    // here.
    if (count == 0) {
        return -1;
    }
    const int32_t k = track.FindKey(time);
    if (std::fabs(track.Keys[k].timestamp - time) <= KEY_REUSE_DISTANCE) {
        return k;
    }
    // The copy brings the neighbour's ease flags along. The value is then taken from the curve at
    // this time, before the key is added, because the added key would change the curve being read.
    auto key = track.Keys[k];
    key.timestamp = time;
    key.value = count == 1 ? track.Keys[0].value : valueAt(track, time);
    if (!track.AppendKey(key)) {
        return -1;
    }
    const int32_t at = count == 1 ? 1 : k + 1;
    // The append made room at the end; the later keys now move up by one and overwrite that copy.
    // With four keys and k = 1, the keys at 2 and 3 go to 3 and 4 and the new one lands at 2.
    for (int32_t i = track.Keys.Size - 1; i > at; i--) {
        track.Keys[i] = track.Keys[i - 1];
    }
    track.Keys[at] = key;
    return at;
}

// Moves key k to its place in time order; a key that lands within 0.01 s of another takes
// that key's slot. The new index.
template <typename Track>
int32_t ResortTrackKey(Track& track, int32_t k)
{
    const int32_t n = track.Keys.Size;
    if (k < 0 || k >= n) {
        return k;
    }
    auto moved = track.Keys[k];
    for (int32_t i = 0; i < n; i++) {
        if (i != k && std::fabs(track.Keys[i].timestamp - moved.timestamp) < KEY_REUSE_DISTANCE) {
            // The moved key has to be stored before the gap at k is closed, so that the shift
            // carries it along when i lies behind k. With k = 0, i = 2 and four keys, it ends at
            // index 1 of three.
            track.Keys[i] = moved;
            for (int32_t j = k; j < n - 1; j++) {
                track.Keys[j] = track.Keys[j + 1];
            }
            track.Keys.Size = n - 1;            // SetSize only grows
            return i > k ? i - 1 : i;
        }
    }
    // No key is close enough to merge: the moved key is taken out, leaving n - 1 keys in order and
    // a free slot at the end.
    for (int32_t j = k; j < n - 1; j++) {
        track.Keys[j] = track.Keys[j + 1];
    }
    int32_t at = 0;
    // Stops at the first later key. Moving the first of 1, 2, 3, 4 to 3.5 leaves 2, 3, 4 to
    // search, stops at index 2 and gives 2, 3, 3.5, 4.
    while (at < n - 1 && track.Keys[at].timestamp <= moved.timestamp) {
        at++;
    }
    for (int32_t j = n - 1; j > at; j--) {
        track.Keys[j] = track.Keys[j - 1];
    }
    track.Keys[at] = moved;
    return at;
}

template <typename Track>
void RemoveTrackKey(Track& track, int32_t index)
{
    const int32_t n = track.Keys.Size;
    if (index < 0 || index >= n) {
        return;
    }
    for (int32_t j = index; j < n - 1; j++) {
        track.Keys[j] = track.Keys[j + 1];
    }
    // Lowering the size is enough to drop the last slot, whose content has already been copied
    // down.
    track.Keys.Size = n - 1;            // SetSize only grows
}

}   // namespace

// Handles tracks 0-9; the events track gives -1 here and has its own AddEventKey. The
// type-specific lambda is what lets AddKeyTo work on the three key types.
int32_t AddTrackKey(CCutscene* c, int32_t track, int32_t sequence, float time)
{
    CCutsceneSequence* s = SequenceAt(c, sequence);
    if (!s) {
        return -1;
    }
    if (CKeyframeTrackFloat3* t = Vector3Track(s, track)) {
        return AddKeyTo(*t, time, [](CKeyframeTrackFloat3& tr, float at) { return tr.Evaluate(at, tr.Keys[0].value); });
    }
    if (CKeyframeTrack* t = Vector4Track(s, track)) {
        return AddKeyTo(*t, time, [](CKeyframeTrack& tr, float at) { return tr.Evaluate(at, tr.Keys[0].value); });
    }
    if (CKeyframeTrackFloat* t = FloatTrack(s, track)) {
        return AddKeyTo(*t, time, [](CKeyframeTrackFloat& tr, float at) { return tr.Evaluate(at, tr.Keys[0].value); });
    }
    return -1;
}

// Works on the current sequence and drops the new index, so a caller that wants to select the key
// uses AddTrackKey or AddEventKey directly.
void AddKeyAtTime(CCutscene* c, int32_t track, float time)
{
    if (!CurrentSequence(c)) {
        return;
    }
    if (track == CUTSCENE_EVENTS_TRACK) {
        AddEventKey(c, c->SequenceIndex, time);
    } else {
        AddTrackKey(c, track, c->SequenceIndex, time);
    }
}

// Unlike AddTrackKey, a time that is already taken gives -1 and not the existing key's index. The
// new key starts the list when there is none, and the list owns it.
int32_t AddEventKey(CCutscene* c, int32_t sequence, float time)
{
    CCutsceneSequence* s = SequenceAt(c, sequence);
    if (!s) {
        return -1;
    }
    const uint32_t n = s->Events.ElementNum();
    // Checked before the key is allocated, so a refusal leaves nothing to free.
    for (uint32_t i = 0; i < n; i++) {
        if (std::fabs(s->Events[i]->Time - time) < EVENT_REUSE_DISTANCE) {
            return -1;
        }
    }
    CEventsKeyframe* key = new CEventsKeyframe;
    key->Time = time;
    for (uint32_t i = 0; i < n; i++) {
        // Inserting before the first later key keeps the list in time order, provided it was in
        // order before.
        if (s->Events[i]->Time > time) {
            s->Events.InsertElement(key, i);
            return (int32_t)i;
        }
    }
    s->Events.Add(key);
    return (int32_t)n;
}

int32_t ResortSelectedKey(CCutscene* c)
{
    CCutsceneSequence* s = CurrentSequence(c);
    if (!s) {
        return Selection.Key;
    }
    // The events track is not visited, so its index comes back unchanged. For the others the
    // result is the key's new place; the selection itself still holds the old one until the caller
    // stores it.
    int32_t index = Selection.Key;
    VisitTrackKeys(s, Selection.Track, [&](auto& t) { index = ResortTrackKey(t, Selection.Key); });
    return index;
}

float GetSelectedKeyTime(CCutscene* c)
{
    CCutsceneSequence* s = CurrentSequence(c);
    if (!s || Selection.Track < 0 || Selection.Track > CUTSCENE_EVENTS_TRACK) {
        return 0.0f;
    }
    // The lookup goes through EditedCutscene(), so the cutscene passed in has to be the edited one
    // for its sequence index to fit.
    const float* time = GetCutsceneKeyTime(c->SequenceIndex, Selection.Track, Selection.Key);
    return time ? HoldInside(*time, c->SequenceLength) : 0.0f;
}

void DeleteSelectedKey(CCutscene* c)
{
    CCutsceneSequence* s = CurrentSequence(c);
    if (!s || Selection.Key < 0) {
        return;
    }
    if (Selection.Track == CUTSCENE_EVENTS_TRACK) {
        // Checks the upper bound here, while RemoveTrackKey does so itself for the other tracks.
        // The selected index is kept and then names the key that moved into the slot, or none.
        if ((uint32_t)Selection.Key < s->Events.ElementNum()) {
            s->Events.DeleteElementOrder((uint32_t)Selection.Key);   // its events with it
        }
        return;
    }
    VisitTrackKeys(s, Selection.Track, [&](auto& t) { RemoveTrackKey(t, Selection.Key); });
}

void CaptureCameraKeys(CCutscene* c, const qeMatrix& cameraWorld, float time)
{
    CCutsceneSequence* s = CurrentSequence(c);
    if (!s) {
        return;
    }
    const int32_t seq = c->SequenceIndex;
    // The four keys are made first, or found within 0.01 s, and get their values below. A track
    // that yields -1, such as an empty one, is skipped without holding up the others.
    const int32_t k0 = AddTrackKey(c, 0, seq, time);
    const int32_t k1 = AddTrackKey(c, 1, seq, time);
    const int32_t k2 = AddTrackKey(c, 2, seq, time);
    const int32_t k3 = AddTrackKey(c, 3, seq, time);
    qeFloat3 scale, translation;
    qeFloat4 rotation;
    MatrixDecompose(&scale, &rotation, &translation, cameraWorld);
    if (k0 >= 0) {
        s->Position.Keys[k0].value = translation;
    }
    if (k1 >= 0) {
        s->Rotation.Keys[k1].value = rotation;
    }
    // The camera's pose goes wholly into the origin tracks, so the local offset is zeroed and the
    // local rotation set to identity; an older offset would otherwise be added on top during
    // playback.
    if (k2 >= 0) {
        s->LocalPosition.Keys[k2].value = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    if (k3 >= 0) {
        s->LocalRotation.Keys[k3].value = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

namespace {

// Steps 1 to 4 of both pose steps: the clock, the sequence and the origin with its offset.
CCutsceneSequence* StepPositions(CCutscene* c, float step, qeFloat4* originRotation)
{
    // The index from SequenceAtTime is used unchecked below, which needs at least one sequence.
    if (!c || c->Sequences.ElementNum() == 0) {
        return nullptr;
    }
    c->Clock += step;
    // Limits the clock at the end of the cutscene, so further steps stay on the last moment.
    if (c->Clock > c->Duration) {
        c->Clock = c->Duration;
    }
    const uint32_t cur = SequenceAtTime(c, c->Clock);
    CCutsceneSequence* s = c->Sequences[cur];
    // Refreshes the cached index, time and length that the editing functions read, so they follow
    // the clock after each step.
    c->SequenceIndex = (int32_t)cur;
    c->SequenceTime = c->Clock - s->Timestamp;
    c->SequenceLength = s->Length;
    // Neutral starting values: a track that writes nothing leaves no shift and no turn.
    qeFloat3 origin(0.0f, 0.0f, 0.0f);
    qeFloat3 offset(0.0f, 0.0f, 0.0f);
    *originRotation = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    EvaluateTrack(*s, TRACK_POSITION, c->SequenceTime, &origin, c->KeyIndex);
    EvaluateTrack(*s, TRACK_ROTATION, c->SequenceTime, originRotation, c->KeyIndex);
    EvaluateTrack(*s, TRACK_LOCAL_POSITION, c->SequenceTime, &offset, c->KeyIndex);
    c->RawPosition = origin;
    // The offset is given in the origin's own axes and has to be turned first, so the rotation
    // track is evaluated before this line. Origin (10, 0, 0), offset (0, 0, 2) and a half turn
    // about Y put the camera at (10, 0, -2).
    c->CameraPosition = origin + RotateFloat3ByQuaternion(offset, *originRotation);
    return s;
}

}   // namespace

// Moves clock and position but leaves Orientation, Forward and Up as they were;
// StepCutsceneCameraPose updates those too.
void StepCutsceneCameraPosition(CCutscene* c, float step)
{
    qeFloat4 originRotation;
    StepPositions(c, step, &originRotation);
}

void StepCutsceneCameraPose(CCutscene* c, float step)
{
    qeFloat4 originRotation;
    CCutsceneSequence* s = StepPositions(c, step, &originRotation);
    if (!s) {
        return;
    }
    qeFloat4 offset(0.0f, 0.0f, 0.0f, 1.0f);
    EvaluateTrack(*s, TRACK_LOCAL_ROTATION, c->SequenceTime, &offset, c->KeyIndex);
    c->Orientation = QuaternionMultiply(offset, originRotation);   // the offset first
    // Forward and up are the +Z and +Y axes turned by the finished orientation, so they have to be
    // computed after it.
    c->Forward = RotateFloat3ByQuaternion(qeFloat3(0.0f, 0.0f, 1.0f), c->Orientation);
    c->Up = RotateFloat3ByQuaternion(qeFloat3(0.0f, 1.0f, 0.0f), c->Orientation);
}

// ---------------------------------------------------------------------------------------
// Accessors
// ---------------------------------------------------------------------------------------

int32_t GetCutscenePathCount(const CCutscene* c)
{
    return c ? (int32_t)c->PathLinks.ElementNum() : 0;
}

CMVCutscenePath* GetCutscenePath(CCutscene* c, int32_t index)
{
    // A null cutscene has a count of 0, so this check turns it away before the list is read.
    if (index < 0 || index >= GetCutscenePathCount(c)) {
        return nullptr;
    }
    return c->PathLinks[(uint32_t)index];
}

CMVPath* GetCutscenePathObject(CCutscene* c, int32_t index)
{
    CMVCutscenePath* entry = GetCutscenePath(c, index);
    return entry ? entry->Path : nullptr;
}

/*
================
RemoveCutscenePath

The last entry moves into the freed slot; the entry itself is freed here (the list owns
it), so a removed path does not stay allocated behind the list.
================
*/
void RemoveCutscenePath(CCutscene* c, int32_t index)
{
    if (!c) {
        return;
    }
    // Fetched before the deletion, since afterwards the slot holds another entry: removing index 1
    // from A, B, C, D leaves A, D, C. For an index outside, the entry is null and the delete does
    // nothing.
    CMVCutscenePath* entry = GetCutscenePath(c, index);
    c->PathLinks.DeleteElement(index);        // logs an index outside
    delete entry;
}

// The pointer leads into the cutscene, so it lives as long as that does and shows later changes by
// SetCutsceneFileName.
const wChar* GetCutsceneFileName(const CCutscene* c)
{
    return c ? c->FilePath : L"";
}

void SetCutsceneFileName(CCutscene* c, const wChar* text)
{
    if (c && text) {
        copywchar(text, CUTSCENE_FILE_PATH_LENGTH, c->FilePath);
    }
}

qeFloat4 GetCutsceneRotation(const CCutscene* c)
{
    return c ? c->Orientation : qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
}

// The origin without the local offset; CameraPosition is the one that includes it.
qeFloat3 GetCutsceneOriginPosition(const CCutscene* c)
{
    return c ? c->RawPosition : qeFloat3(0.0f, 0.0f, 0.0f);
}

// Copies one event, not a whole key with its list. Null or identical pointers copy nothing, and
// the destination is returned in any case.
CCutsceneEvent* CopyEventsKeyframe(CCutsceneEvent* destination, const CCutsceneEvent* source)
{
    if (!destination || !source || destination == source) {
        return destination;
    }
    // Copies the full array, counted in characters because wmemcpy does not take bytes; what
    // stands behind the terminator comes along.
    wmemcpy(destination->Name, source->Name, sizeof(destination->Name) / sizeof(wChar));
    destination->Kind = source->Kind;
    wmemcpy(destination->Object, source->Object, sizeof(destination->Object) / sizeof(wChar));
    wmemcpy(destination->Action, source->Action, sizeof(destination->Action) / sizeof(wChar));
    destination->FadeTime = source->FadeTime;
    destination->ParamF3 = source->ParamF3;
    wmemcpy(destination->ParamStr, source->ParamStr, sizeof(destination->ParamStr) / sizeof(wChar));
    return destination;
}
