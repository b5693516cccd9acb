/*
 * Loads a cutscene from its text file into a CCutscene and plays it step by step.
 * LoadCutsceneFromFormattedFile empties the object, reads path links, resume times and sequences
 * of key tracks and events, then works out sequence lengths. UpdateCutscene advances the clock,
 * picks the current sequence, fires due events, resumes the owner script and turns the tracks into
 * camera, fade and shake values. Playback writes SequenceTime and KeyIndex, which the two
 * key-stepping methods read, so they need an update first. One screen fade and one set of player
 * hooks are shared by all cutscenes. OwnerScript must be set after loading, since loading clears
 * it.
 */
#include "Morvane_Cutscene.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Log.h"
#include "QE_OptionFlags.h"
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

// Nonzero makes UpdateCutscene print the file path, clock and step to the first overlay. An update
// of a cutscene without sequences returns before it gets there.
uint8_t CutsceneLogTimer = 0;

namespace {

// The base table and the column in it that PlaySoundEvent queries to check that a sound may be
// played from a cutscene.
const int32_t SOUND_TABLE         = 0;
const int32_t SOUND_TABLE_SORT    = 2;
const int32_t STOP_FROM_CUTSCENE  = 65;
// A clock below this before a step means the cutscene is just starting, so keyframes at time 0
// count as due.
const float   FIRST_STEP_CLOCK    = 0.00001f;
// How far key stepping lands beside a key, in the same unit as the key times.
const float   KEY_STEP            = 0.001f;

// The single fade state. UpdateCutscene reads its colour as the input of the colour track and
// writes the result back, so it carries over from one update, and one cutscene, to the next.
CutsceneScreenFade  ScreenFade;
CutscenePlayerHooks PlayerHooks;

// Events, the HUD call and the camera controller test run only for application kind 2. Without an
// engine the answer is false.
bool IsGame()
{
    return QEngine && QEngine->ApplicationKind == 2;
}

// The hook takes precedence over the engine's world. Without the hook, QEngine->World is cast
// unchecked, so it must really be a CMorvane_World. The result can be null, and callers test for
// it.
CMorvane_World* CutsceneWorld()
{
    if (PlayerHooks.World) {
        return PlayerHooks.World();
    }
    return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
}

}   // namespace

// Hands out the shared instance itself, not a copy: a caller's change to the colour is what the
// next UpdateCutscene starts from, unless the FadeInForce hook replaces it.
CutsceneScreenFade& GetCutsceneScreenFade()
{
    return ScreenFade;
}

CutscenePlayerHooks& GetCutscenePlayerHooks()
{
    return PlayerHooks;
}

// ---------------------------------------------------------------------------------------
// The cutscene object
// ---------------------------------------------------------------------------------------

CCutscene::CCutscene()
    : Sequences(16, 16)
    , PathLinks(150, 150)
    , PlayedSounds(150, 150)
{
    // Both names start as "_" rather than empty; the loader puts the same mark in KeyName before
    // it reads a file.
    copywchar(L"_", CUTSCENE_KEY_NAME_LENGTH, KeyName);
    copywchar(L"_", CUTSCENE_FILE_PATH_LENGTH, FilePath);
}

CCutscene::~CCutscene()
{
    PlayedSounds.DeleteAllPointers();
    PathLinks.DeleteAllPointers();
    Sequences.DeleteAllPointers();
    ResumeTimes.Clear();
}

// Drops only the records of which sounds were started. It stops no sound, and the rest of the
// cutscene stays loaded.
void CCutscene::ReleasePlayedSounds()
{
    PlayedSounds.DeleteAllPointers();
}

// Returns the playback state to its start and frees sequences, links and sound records, so
// pointers to them held from before are dead afterwards. KeyName and FilePath are left alone; the
// loader sets them itself. OwnerScript is dropped too, and without it ResumeOwner has no script to
// wake.
void CCutscene::Clear()
{
    OwnerScript = nullptr;
    Clock = 0.0f;
    Duration = 0.0f;
    Sequences.DeleteAllPointers();
    ResumeTimes.Clear();
    NextResume = 0;
    RawPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    CameraPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    Forward = qeFloat3(1.0f, 0.0f, 0.0f);
    Up = qeFloat3(0.0f, 1.0f, 0.0f);
    Orientation = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    Color = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    ShakeFrequency = ShakeAmplitude = 0.0f;
    FocalLength = FocusDistance = 0.0f;
    Aperture = 22.0f;
    memset(KeyIndex, 0, sizeof(KeyIndex));
    SequenceTime = 0.0f;
    SequenceLength = 0.0f;
    PathLinks.DeleteAllPointers();
    PlayedSounds.DeleteAllPointers();
}

// The link belongs to PathLinks and is deleted by the next Clear, so the returned pointer must not
// be kept beyond that. Its sort, times and speed are filled in by the caller.
CMVCutscenePath* CCutscene::AddCutscenePath(CMVPath* path)
{
    CMVCutscenePath* link = PathLinks.AddNew();
    link->Path = path;
    return link;
}

// An index outside the list, -1 included, gives 0 instead of failing. Add the result to a sequence
// time to get the matching cutscene clock.
float CCutscene::GetSequenceStart(int32_t index) const
{
    if (index < 0 || index >= (int32_t)Sequences.ElementNum()) {
        return 0.0f;
    }
    return Sequences[(uint32_t)index]->Timestamp;
}

// Clamps to the cutscene's range: with a Duration of 10, a time of 12 becomes 10 and -1 becomes 0.
// The current sequence, the camera values and KeyIndex still belong to the old time until the next
// UpdateCutscene.
void CCutscene::SetTime(float t)
{
    Clock = t < 0.0f ? 0.0f : (t > Duration ? Duration : t);
    UpdateResumeIndex();
}

void CCutscene::UpdateResumeIndex()
{
    NextResume = 0;
    for (int32_t i = 0; i < ResumeTimes.Size; i++) {
        if (ResumeTimes[i] < Clock) {
            NextResume = i + 1;
            break;
        }
    }
}

namespace {

// The key times of the ten tracks, by track order, through one visitor.
template <typename Visit>
void ForEachTrack(const CCutsceneSequence& s, Visit visit)
{
    // This order is a contract: the position of a track here is its slot in KeyIndex, 0 for
    // Position up to 9 for ShakeFrequency, as UpdateCutscene fills it. Moving a line here without
    // moving the slot there makes GetPreviousKeyTime read the wrong key of a track. The visitor
    // must be generic, as the tracks hold different value types.
    visit(s.Position);
    visit(s.Rotation);
    visit(s.LocalPosition);
    visit(s.LocalRotation);
    visit(s.Colour);
    visit(s.DofFocalLength);
    visit(s.DofFocusDistance);
    visit(s.DofAperture);
    visit(s.ShakeAmplitude);
    visit(s.ShakeFrequency);
}

}   // namespace

/*
================
CCutscene::GetPreviousKeyTime

The latest moment before the current one that a key or an event keyframe marks: the
current key of each track (when it lies strictly inside (0, now)) and the last event
keyframe before now. Stepping lands just before it, never before 0.001.
================
*/
float CCutscene::GetPreviousKeyTime() const
{
    // Times here count from the start of the current sequence, not from the start of the cutscene,
    // and so does the result.
    const float a = SequenceTime;
    const float b = SequenceLength;
    // At or past the sequence's end the step goes to just before that end, without looking at the
    // keys.
    if (!(a < b)) {
        return b - KEY_STEP;
    }
    float best = 0.0f;
    const CCutsceneSequence* s =
        SequenceIndex >= 0 && SequenceIndex < (int32_t)Sequences.ElementNum() ? Sequences[(uint32_t)SequenceIndex] : nullptr;
    if (s) {
        int32_t track = 0;
        ForEachTrack(*s, [&](const auto& t) {
            // The counter must advance for each track, even one without a usable key, or the later
            // tracks would read their neighbour's slot.
            const int32_t k = KeyIndex[track++];
            if (k >= 0 && k < t.Keys.Size) {
                const float time = t.Keys[k].timestamp;
                if (time > 0.0f && time < a && time > best) {
                    best = time;
                }
            }
        });
        // The last match in list order wins, which is the latest one only while the keyframes are
        // stored by rising time. The start value of -1 can never beat best, so a sequence without
        // an earlier event changes nothing.
        float lastEvent = -1.0f;
        for (uint32_t i = 0; i < s->Events.ElementNum(); i++) {
            if (s->Events[i]->Time < a) {
                lastEvent = s->Events[i]->Time;
            }
        }
        if (lastEvent > best) {
            best = lastEvent;
        }
    }
    // Landing before the key lets a repeated call go on to an earlier one. A key at 2.0 gives
    // 1.999, from where 2.0 is no longer in the past; with nothing found, best is 0 and the result
    // is 0.001.
    return best > KEY_STEP ? best - KEY_STEP : KEY_STEP;
}

/*
================
CCutscene::GetNextKeyTime

The earliest key after now of every track with two keys or more, and of the event
keyframes; key 0 and the first event keyframe are where a sequence starts and are never
stepped to. Without any, the step goes to just before the sequence's end.
================
*/
float CCutscene::GetNextKeyTime() const
{
    const float a = SequenceTime;
    const float b = SequenceLength;
    if (!(a < b)) {
        return b - KEY_STEP;
    }
    // Starting from the end means that a key at or beyond the sequence's length is never chosen.
    float d = b;
    const CCutsceneSequence* s =
        SequenceIndex >= 0 && SequenceIndex < (int32_t)Sequences.ElementNum() ? Sequences[(uint32_t)SequenceIndex] : nullptr;
    if (s) {
        ForEachTrack(*s, [&](const auto& t) {
            if (t.Keys.Size < 2) {
                return;
            }
            // The scan stops at the first key after now, so it relies on key times that rise
            // through the track.
            for (int32_t i = 1; i < t.Keys.Size; i++) {
                if (t.Keys[i].timestamp > a) {
                    if (t.Keys[i].timestamp < d) {
                        d = t.Keys[i].timestamp;
                    }
                    break;
                }
            }
        });
        for (uint32_t i = 1; i < s->Events.ElementNum(); i++) {
            if (s->Events[i]->Time > a) {
                if (s->Events[i]->Time < d) {
                    d = s->Events[i]->Time;
                }
                break;
            }
        }
    }
    // Lands just after the key so the next call does not find it again. At time 1 in a sequence of
    // length 4, a key at 2.5 gives 2.501; with no later key, d is still 4 and the result is 3.999.
    return d == b ? d - KEY_STEP : d + KEY_STEP;
}

// ---------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------

namespace {

}   // namespace

/*
================
ReadCutsceneText

A text value of the file: one word, or a text in double quotes that may hold blanks or
be empty (the editor quotes those). The words of a quoted text are joined by one blank.
================
*/
bool ReadCutsceneText(QE_TokenReader& reader, wChar* destination, int capacity)
{
    if (!reader.Next()) {
        return false;
    }
    const wChar* word = reader.Token();
    // An unquoted word is handed back so that the reader's own ReadString takes it, with its own
    // limits.
    if (word[0] != L'"') {
        reader.Unread();
        return reader.ReadString(destination, capacity);
    }
    // Only the opening quote is dropped here; the closing one ends the loop and is removed after
    // it. The words "Hello and world" with their quotes become Hello world, while a bare pair of
    // quotes leaves just the closing one, so the loop does not run and the result is empty.
    std::wstring text = word + 1;
    while (text.empty() || text.back() != L'"') {
        if (!reader.Next()) {
            break;                             // an unclosed quote takes what there was
        }
        text += L' ';
        text += reader.Token();
    }
    if (!text.empty() && text.back() == L'"') {
        text.pop_back();
    }
    // The capacity counts the terminator. With a capacity of 64, a text of 64 characters is cut to
    // 63 so that the copy below, which includes the terminator, still fits.
    if ((int)text.size() >= capacity) {
        LogMessage(L"Warning! ReadCutsceneText <%s>: the text is cut to %d characters", reader.Path(), capacity - 1);
        text.resize((size_t)capacity - 1);
    }
    memcpy(destination, text.c_str(), (text.size() + 1) * sizeof(wChar));
    return true;
}

namespace {

// Reads a block's "{" and the token after it; false at the end of the data.
bool EnterBody(QE_TokenReader& reader)
{
    // The first token is taken as the brace without being looked at. The caller's loop then starts
    // on the token after it, which may already be the closing brace of an empty block.
    return reader.Next() && reader.Next();
}

// The event kinds' items up to their "}". Sound blocks take "ParamF3:", the two text
// kinds "ParamStr:"; anything else is reported with the block's line and passed over.
bool ReadEventItems(const CCutscene* c, QE_TokenReader& reader, CCutsceneEvent& e, bool sound)
{
    if (!EnterBody(reader)) {
        return false;
    }
    // Each branch consumes its own values, and the Next at the bottom moves on to the next item
    // name. An unknown item is skipped one token at a time, so an unknown name followed by one
    // value is logged twice, once for each token. Running out of data before the closing brace
    // returns false, which refuses the whole file.
    while (!reader.Is(L"}")) {
        if (reader.Is(L"Object:")) {
            ReadCutsceneText(reader, e.Object, CUTSCENE_KEY_NAME_LENGTH);
        } else if (reader.Is(L"Action:")) {
            ReadCutsceneText(reader, e.Action, CUTSCENE_ACTION_LENGTH);
        } else if (sound && reader.Is(L"ParamF3:")) {
            reader.ReadFloat(&e.ParamF3.x);
            reader.ReadFloat(&e.ParamF3.y);
            reader.ReadFloat(&e.ParamF3.z);
        } else if (!sound && reader.Is(L"ParamStr:")) {
            ReadCutsceneText(reader, e.ParamStr, CUTSCENE_PARAM_LENGTH);
        } else if (sound) {
            LogMessage(L"Error! LoadEventsKeyframeFromFormattedFile D <%s> <%s>", c->FilePath, reader.Token());
        } else {
            LogMessage(L"Error! LoadEventsKeyframeFromFormattedFile F <%s> <%s>", c->FilePath, reader.Token());
        }
        if (!reader.Next()) {
            return false;
        }
    }
    return true;
}

// Reads the body of one event, where the block's name decides the kind. If an event holds several
// kind blocks, they fill the same object: the last one sets Kind, and items read earlier stay
// unless they are read again.
bool ReadEvent(const CCutscene* c, QE_TokenReader& reader, CCutsceneEvent& e)
{
    if (!EnterBody(reader)) {
        return false;
    }
    while (!reader.Is(L"}")) {
        bool read = true;
        if (reader.Is(L"Sound:")) {
            e.Kind = CUTSCENE_EVENT_SOUND;
            read = ReadEventItems(c, reader, e, true);
        } else if (reader.Is(L"Dialogue:")) {
            e.Kind = CUTSCENE_EVENT_DIALOGUE;
            read = ReadEventItems(c, reader, e, false);
        } else if (reader.Is(L"Character:")) {
            e.Kind = CUTSCENE_EVENT_CHARACTER;
            read = ReadEventItems(c, reader, e, false);
        } else {
            LogMessage(L"Error! LoadEventsKeyframeFromFormattedFile C <%s> <%s>", c->FilePath, reader.Token());
        }
        if (!read || !reader.Next()) {
            return false;
        }
    }
    return true;
}

// The size is checked after the request because SetSize reports nothing here; if the list did not
// grow, writing to the new slot would go past its end.
bool AppendEvent(CEventsKeyframe& keyframe, const CCutsceneEvent& e)
{
    const int32_t count = keyframe.Events.Size;
    keyframe.Events.SetSize(count + 1);
    if (keyframe.Events.Size != count + 1) {
        return false;
    }
    keyframe.Events[count] = e;
    return true;
}

// Reads one moment and its list of events. Events keep their order in the file, which is also the
// order in which they run when the keyframe fires.
bool ReadEventsKeyframe(const CCutscene* c, QE_TokenReader& reader, CEventsKeyframe& keyframe)
{
    if (!EnterBody(reader)) {
        return false;
    }
    while (!reader.Is(L"}")) {
        if (reader.Is(L"Timestamp:")) {
            reader.ReadFloat(&keyframe.Time);
        } else if (reader.Is(L"Event:")) {
            CCutsceneEvent e = {};
            // Events are named by their position, so the first in a keyframe is Event_0 and the
            // second Event_1. The numbering starts again in each keyframe.
            swprintf(e.Name, CUTSCENE_EVENT_NAME_LENGTH, L"Event_%d", (int)keyframe.Events.Size);
            if (!ReadEvent(c, reader, e)) {
                return false;
            }
            AppendEvent(keyframe, e);
        } else {
            LogMessage(L"Error! LoadEventsKeyframeFromFormattedFile A <%s> <%s>", c->FilePath, reader.Token());
        }
        if (!reader.Next()) {
            return false;
        }
    }
    return true;
}

}   // namespace

// Adds the sequence's event keyframes in file order. A keyframe joins the container only when it
// has been read up to its closing brace; until then it belongs to this function, which deletes it
// on failure. Keyframes added earlier stay in the container, so on false the caller must discard
// the sequence.
bool LoadEventsKeyframeFromFormattedFile(CCutscene* cutscene, QE_TokenReader& reader,
                                         CContainer<CEventsKeyframe>& events)
{
    if (!EnterBody(reader)) {
        return false;
    }
    while (!reader.Is(L"}")) {
        if (reader.Is(L"Keyframe:")) {
            CEventsKeyframe* keyframe = new CEventsKeyframe;
            if (!ReadEventsKeyframe(cutscene, reader, *keyframe)) {
                delete keyframe;
                return false;
            }
            events.Add(keyframe);
        } else {
            LogMessage(L"Error! LoadEventsKeyframeFromFormattedFile B <%s> <%s>", cutscene->FilePath, reader.Token());
        }
        if (!reader.Next()) {
            return false;
        }
    }
    return true;
}

namespace {

// One "Path:" block. A key name that names no level path makes no link; the values after
// it still go to the link made before in the same block, or are dropped.
bool ReadPathBlock(CCutscene* c, QE_TokenReader& reader)
{
    if (!EnterBody(reader)) {
        return false;
    }
    // Values apply to the latest link, so KeyName must come before them in the block. Without a
    // world no name can be looked up, and the block is read through without making a link.
    CMVCutscenePath* link = nullptr;
    CMorvane_World* world = CutsceneWorld();
    while (!reader.Is(L"}")) {
        if (reader.Is(L"KeyName:")) {
            wChar name[CUTSCENE_KEY_NAME_LENGTH] = {};
            ReadCutsceneText(reader, name, CUTSCENE_KEY_NAME_LENGTH);
            CMVPath* path = world ? world->GetPathByKeyName(name) : nullptr;
            if (path) {
                link = c->AddCutscenePath(path);
            }
        } else if (reader.Is(L"Sort:")) {
            int32_t v = 0;
            if (reader.ReadInt(&v) && link) {
                link->Sort = v;
            }
        } else {
            // Without a link the number is read into the local v. It has to be consumed all the
            // same, or it would turn up as the next item name. Other tokens leave target null and
            // are passed over silently.
            float* target = nullptr;
            float v = 0.0f;
            if (reader.Is(L"Speed:")) {
                target = link ? &link->Speed : &v;
            } else if (reader.Is(L"StartTime:")) {
                target = link ? &link->StartTime : &v;
            } else if (reader.Is(L"Duration:")) {
                target = link ? &link->Duration : &v;
            }
            if (target) {
                reader.ReadFloat(target);
            }
        }
        if (!reader.Next()) {
            return false;
        }
    }
    return true;
}

// One "Sequence:" block: a working sequence whose tracks start empty with their modes,
// filled from the file and appended at its "}".
bool ReadSequenceBlock(CCutscene* c, QE_TokenReader& reader)
{
    if (!EnterBody(reader)) {
        return false;
    }
    // The sequence belongs to this function until it is added to the cutscene at the end, so each
    // early return after this point must delete it.
    CCutsceneSequence* s = new CCutsceneSequence;
    s->RemoveFirstKeys();
    const wChar* owner = c->FilePath;
    while (!reader.Is(L"}")) {
        bool read = true;
        if (reader.Is(L"Timestamp:")) {
            reader.ReadFloat(&s->Timestamp);
        } else if (reader.Is(L"PositionKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"PositionKeyframes:", s->Position);
        } else if (reader.Is(L"RotationKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"RotationKeyframes:", s->Rotation);
        } else if (reader.Is(L"LocalPositionKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"LocalPositionKeyframes:", s->LocalPosition);
        } else if (reader.Is(L"LocalRotationKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"LocalRotationKeyframes:", s->LocalRotation);
        } else if (reader.Is(L"ColorKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"ColorKeyframes:", s->Colour);
        } else if (reader.Is(L"DOFFocalLenghtKeyframes:")) {   // the editor writes it so
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"DOFFocalLenghtKeyframes:", s->DofFocalLength);
        } else if (reader.Is(L"DOFFocusDistanceKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"DOFFocusDistanceKeyframes:", s->DofFocusDistance);
        } else if (reader.Is(L"DOFApertureKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"DOFApertureKeyframes:", s->DofAperture);
        } else if (reader.Is(L"CSAmplitudeKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"CSAmplitudeKeyframes:", s->ShakeAmplitude);
        } else if (reader.Is(L"CSFrequencyKeyframes:")) {
            LoadCutsceneKeyframeFromFormattedFile(owner, reader, L"CSFrequencyKeyframes:", s->ShakeFrequency);
        } else if (reader.Is(L"EventsKeyframes:")) {
            read = LoadEventsKeyframeFromFormattedFile(c, reader, s->Events);
        } else {
            LogMessage(L"Error! LoadCutsceneFromFormattedFile <%s> <%s>", owner, reader.Token());
        }
        // A key block that met the end of the data hands back an empty token.
        if (!read || reader.IsEnd() || !reader.Next()) {
            delete s;
            return false;
        }
    }
    // From here the cutscene owns the sequence. Its Length is not known yet, because it depends on
    // the start of the following one.
    c->Sequences.Add(s);
    return true;
}

// A sequence lasts until the next one in the list starts, and the last until the cutscene ends:
// starts of 0 and 4 with a Duration of 10 give lengths 4 and 6. The list must be in order of
// rising start times, or a length comes out negative.
void SetSequenceLengths(CCutscene* c)
{
    const uint32_t n = c->Sequences.ElementNum();
    for (uint32_t i = 0; i < n; i++) {
        const float next = i + 1 < n ? c->Sequences[i + 1]->Timestamp : c->Duration;
        c->Sequences[i]->Length = next - c->Sequences[i]->Timestamp;
    }
}

}   // namespace

/*
================
LoadCutsceneFromFormattedFile

A file cut off inside a block would leave a half-read sequence or event list behind, so
it is refused as a whole: the cutscene is emptied and reports no sequence.
================
*/
bool LoadCutsceneFromFormattedFile(CCutscene* cutscene, QE_FileIO* file, wChar* token)
{
    if (!cutscene) {
        return false;
    }
    // Clearing comes before the test for the file, so a load without a file also leaves an empty
    // cutscene rather than the previous one.
    cutscene->Clear();
    copywchar(L"_", CUTSCENE_KEY_NAME_LENGTH, cutscene->KeyName);
    if (!file) {
        LogMessage(L"Error! LoadCutsceneFromFormattedFile: no file");
        return false;
    }
    copywchar(file->GetPath(), CUTSCENE_FILE_PATH_LENGTH, cutscene->FilePath);

    QE_TokenReader reader(file);
    bool whole = true;
    // Top-level names that match no branch, an opening brace among them, are passed over without a
    // message. The loop ends at the first closing brace it meets here, as the nested blocks
    // consume their own.
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"KeyName:")) {
            ReadCutsceneText(reader, cutscene->KeyName, CUTSCENE_KEY_NAME_LENGTH);
        } else if (reader.Is(L"Duration:")) {
            reader.ReadFloat(&cutscene->Duration);
        } else if (reader.Is(L"MouseEnabled:") || reader.Is(L"ApertureEnabled:")) {
            bool& flag = reader.Is(L"MouseEnabled:") ? cutscene->MouseEnabled : cutscene->ApertureEnabled;
            // Reading into a temporary leaves the flag as it was when no valid value follows.
            uint8_t value = 0;
            if (reader.ReadBool(&value)) {
                flag = value != 0;
            }
        } else if (reader.Is(L"ResumeScriptAt:")) {
            if (reader.Next()) {
                wChar* end = nullptr;
                const double value = wcstod(reader.Token(), &end);
                // Text that is not a number, or is infinite, is stored as 0 instead of being
                // skipped, so each entry of the file keeps its place in the list. ResumeOwner
                // walks that list in order, so the times should rise.
                const float time = end != reader.Token() && std::isfinite(value) ? (float)value : 0.0f;
                const int32_t count = cutscene->ResumeTimes.Size;
                cutscene->ResumeTimes.SetSize(count + 1);
                if (cutscene->ResumeTimes.Size == count + 1) {
                    cutscene->ResumeTimes[count] = time;
                }
            }
        } else if (reader.Is(L"Path:")) {
            whole = ReadPathBlock(cutscene, reader);
        } else if (reader.Is(L"Sequence:")) {
            whole = ReadSequenceBlock(cutscene, reader);
        }
        if (!whole) {
            break;
        }
    }
    // The reader's last token is passed back for failed reads as well, hence the copy before the
    // test below. The buffer has no length check, so the caller must supply one that holds the
    // longest token and its terminator.
    if (token) {
        const size_t length = wcslen(reader.Token());
        memcpy(token, reader.Token(), (length + 1) * sizeof(wChar));
    }
    if (!whole) {
        LogMessage(L"Error! LoadCutsceneFromFormattedFile <%s>: the file ends inside a block", cutscene->FilePath);
        cutscene->Clear();
        return false;
    }
    // Waits until the whole file is read, because Duration and the later sequences may come after
    // the sequence they bound.
    SetSequenceLengths(cutscene);
    return true;
}

// ---------------------------------------------------------------------------------------
// Playback
// ---------------------------------------------------------------------------------------

namespace {

qeFloat3 Cross(const qeFloat3& a, const qeFloat3& b)
{
    return qeFloat3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float Dot(const qeFloat3& a, const qeFloat3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A ⊗ B: B applies first, then A.
qeFloat4 Product(const qeFloat4& a, const qeFloat4& b)
{
    // The scalar part is w, stored last. The order of the factors matters: swapping them flips the
    // sign of the cross product and gives a different rotation.
    const qeFloat3 v1(a.x, a.y, a.z), v2(b.x, b.y, b.z);
    const qeFloat3 v = v2 * a.w + v1 * b.w + Cross(v1, v2);
    return qeFloat4(v.x, v.y, v.z, a.w * b.w - Dot(v1, v2));
}

// v rotated by q as a direction: q v q*.
qeFloat3 Rotate(const qeFloat4& q, const qeFloat3& v)
{
    // The conjugate undoes q only when q has unit length; otherwise the result is scaled by the
    // squared length. For a quarter turn about y, q = (0, 0.7071, 0, 0.7071), the direction (0, 0,
    // 1) becomes (1, 0, 0).
    const qeFloat4 r = Product(Product(q, qeFloat4(v.x, v.y, v.z, 0.0f)), qeFloat4(-q.x, -q.y, -q.z, q.w));
    return qeFloat3(r.x, r.y, r.z);
}

/*
================
DrivePath

The link's time runs from its start for its duration; the path parameter covers the
path's points (an open path's last two are its end handles). A link without a positive
duration would divide by it, so it holds its path at the start.
================
*/
void DrivePath(const CCutscene* c, const CMVCutscenePath* link, float t)
{
    CMVPath* path = link->Path;
    if (!path || path->PointCount() == 0) {
        return;
    }
    float u;
    // Time is held at both ends, so a link that has not begun sits at the path's start and a
    // finished one at its end.
    if (link->StartTime > t) {
        u = 0.0f;
    } else if (t > link->StartTime + link->Duration) {
        u = link->Duration;
    } else {
        u = t - link->StartTime;
    }
    float n = (float)path->PointCount();
    if (path->Sort == 1) {
        n -= 2.0f;
    }
    float p = 0.0f;
    if (c->Duration > 0.0f && link->Duration > 0.0f) {
        // For an open path of 6 points n is 4. With a StartTime of 2 and a Duration of 8, t = 4
        // gives u = 2 and p = 4 * 2 / 8 = 1.
        p = n * u / link->Duration;
    }
    // Written as a negated test so that NaN is caught too. It also covers an open path with fewer
    // than two points, where n is negative.
    if (!(p >= 0.0f)) {
        p = 0.0f;
    }
    path->GetPointAt(p);
}

// Starts a sound by key name, creating it first if no slot holds it. The table is consulted only
// for a sound that is not loaded, and a sound missing there or of another sort is logged and not
// played. Each start adds a record to PlayedSounds, so a sound played twice is listed twice.
void PlaySoundEvent(CCutscene* c, const CCutsceneEvent& e)
{
    bool loaded = false;
    if (IsSoundEnabled()) {
        for (int32_t i = 0; i < SOUND_SLOT_COUNT && !loaded; i++) {
            SoundSlot* slot = GetSoundSlot(i);
            loaded = slot->Created.load() && wcscmp(slot->KeyName, e.Object) == 0;
        }
    }
    if (!loaded) {
        const int row = GetFieldId(SOUND_TABLE, e.Object);
        if (row < 0) {
            LogMessage(L"Error! ScriptError: ESC_Sound Play sound <%s> not in base", e.Object);
            return;
        }
        if (QueryFieldInt(SOUND_TABLE, row, SOUND_TABLE_SORT) != CUTSCENE_SOUND_SORT) {
            LogMessage(L"Error! ScriptError: ESC_Sound Play sound <%s> is not cut scene sound (sort 5) in base", e.Object);
            return;
        }
        CreateSound(e.Object, false, -1);
    }
    PlayMusic(e.Object, -1, 1.0f, 0.1f);
    CutscenePlayedSound* played = c->PlayedSounds.AddNew();
    copywchar(e.Object, CUTSCENE_KEY_NAME_LENGTH, played->KeyName);
}

// Returns the first character with exactly this name, case included, or null. Empty list entries
// and characters without a name are passed over.
CMVCharacter* FindCharacter(const wChar* keyName)
{
    CMorvane_World* world = CutsceneWorld();
    if (!world) {
        return nullptr;
    }
    for (uint32_t i = 0; i < world->CharacterList.ElementNum(); i++) {
        CMVCharacter* character = world->CharacterList[i];
        if (character && character->KeyName && wcscmp(character->KeyName, keyName) == 0) {
            return character;
        }
    }
    return nullptr;
}

void RunEvent(CCutscene* c, const CCutsceneEvent& e)
{
    if (e.Kind == CUTSCENE_EVENT_SOUND) {
        if (wcscmp(e.Action, L"Play") == 0) {
            PlaySoundEvent(c, e);
        } else if (wcscmp(e.Action, L"Stop") == 0) {
            if (StopMusic(e.Object, -1, STOP_FROM_CUTSCENE, e.FadeTime) == 1) {
                LogMessage(L"Error! ScriptError: ESC_Sound Stop sound <%s> is not loaded", e.Object);
            }
        }
        // "Play3d" and every other action: nothing.
    } else if (e.Kind == CUTSCENE_EVENT_CHARACTER) {
        if (CMVCharacter* character = FindCharacter(e.Object)) {
            RunCutsceneCharacterEvent(character, e.Action, e.ParamStr);
        }
    }
    // Dialogue events carry no action.
}

// The keyframes of one sequence whose time has come: Time not after now and after the
// start of the step, or every one up to now on the cutscene's first step.
void FireKeyframes(CCutscene* c, const CCutsceneSequence* s, float now, float dt, float oldClock)
{
    for (uint32_t i = 0; i < s->Events.ElementNum(); i++) {
        const CEventsKeyframe* keyframe = s->Events[i];
        // The window is open at its start and closed at its end, so neighbouring steps share no
        // keyframe. With now = 2.0 and dt = 0.5, a keyframe at 2.0 fires and one at 1.5 does not,
        // having been due in the step before. On the first step a keyframe at 0 fails the test
        // against now - dt, which is 0 as well; the clock test lets it through.
        if (keyframe->Time <= now && (keyframe->Time > now - dt || oldClock < FIRST_STEP_CLOCK)) {
            for (int32_t k = 0; k < keyframe->Events.Size; k++) {
                RunEvent(c, keyframe->Events[k]);
            }
        }
    }
}

// Brings the camera's target up to date after the script has run, since the script may have
// changed it. Both frame deltas are set to zero so that this extra update takes no time, and they
// must be restored before returning because the rest of the engine reads them.
void RefreshTargetActor()
{
    QEActor* target = GetCameraController()->Object;
    if (!target || !target->Assembly || !QEngine) {
        return;
    }
    const float frame = QEngine->FrameDelta;
    const float game = QEngine->GameDelta;
    QEngine->FrameDelta = 0.0f;
    QEngine->GameDelta = 0.0f;
    target->UpdateActor(true, true);
    QE_Assembly::UpdateAssembly(target->Assembly, 0.0f, true, nullptr);
    QEngine->FrameDelta = frame;
    QEngine->GameDelta = game;
}

void ResumeOwner(CCutscene* c)
{
    // Only the entry at NextResume is examined, one for each update. With times 2.0 and 2.01 and a
    // step from 1.99 to 2.03, the first is served in this update and the second in the next.
    if (c->NextResume >= c->ResumeTimes.Size || c->ResumeTimes[c->NextResume] > c->Clock) {
        return;
    }
    // The request is left on the script even when it is not waiting yet; it is run from here only
    // when it is. Without an owner the resume time still counts as used.
    if (CScriptSystem* script = c->OwnerScript) {
        script->ResumeRequest = true;
        if (script->ScriptStatus == SCRIPT_STATUS_WAITING) {
            ResumeCutscenePausedScript(script);   // timed under slot 81, a slow run logged
            RefreshTargetActor();
        }
    }
    c->NextResume++;
}

}   // namespace

/*
================
UpdateCutscene

When a step crosses into the next sequence, the keyframes left in the sequence before it
(after its time at the step's start, up to its end) fire first, so a quick step over a
sequence boundary loses no sound or command.
================
*/
void UpdateCutscene(CCutscene* c, float dt)
{
    if (!c) {
        return;
    }
    if (QEngine) {
        QEngine->CursorWanted = c->MouseEnabled ? 1 : 0;
    }
    const uint32_t count = c->Sequences.ElementNum();
    if (count == 0) {
        // With nothing to play, the cursor comes back whatever MouseEnabled says, and the game
        // shows its HUD panels again.
        if (QEngine) {
            QEngine->CursorWanted = 1;
        }
        if (IsGame() && PlayerHooks.ShowHudPanels) {
            PlayerHooks.ShowHudPanels();
        }
        return;
    }
    // Kept from before any script can run, to be compared after ResumeOwner: a script may load
    // another file into this same object.
    wChar path[CUTSCENE_FILE_PATH_LENGTH];
    memcpy(path, c->FilePath, sizeof(path));
    if (CutsceneLogTimer) {
        SelectFirstOverlay();
        GameTextOverlay.PrintToScreen(0.0f, L"CutScene", L"CutScene: <%s> %0.2f dT:%0.2f", c->FilePath, c->Clock, dt);
    }

    const float oldClock = c->Clock;
    c->Clock += dt;
    if (c->Clock > c->Duration) {
        c->Clock = c->Duration;
    }
    // Links with sort -1 follow the whole cutscene, so they run on its clock and are driven before
    // the sequence is chosen. The others run on sequence time further down.
    for (uint32_t i = 0; i < c->PathLinks.ElementNum(); i++) {
        if (c->PathLinks[i]->Sort == -1) {
            DrivePath(c, c->PathLinks[i], c->Clock);
        }
    }

    // Picks the latest start that the clock has reached and remembers the one chosen just before
    // it in the scan. With starts 0, 4 and 7 and a clock of 5, cur is 1 and prev is 0. Sequence 0
    // is used even before its own start, and of equal starts the first in the list wins.
    uint32_t cur = 0;
    int32_t prev = -1;
    for (uint32_t i = 1; i < count; i++) {
        if (c->Sequences[i]->Timestamp > c->Sequences[cur]->Timestamp && c->Sequences[i]->Timestamp <= c->Clock) {
            prev = (int32_t)cur;
            cur = i;
        }
    }
    const int32_t oldIndex = c->SequenceIndex;
    CCutsceneSequence* s = c->Sequences[cur];
    c->SequenceIndex = (int32_t)cur;
    c->SequenceTime = c->Clock - s->Timestamp;
    c->SequenceLength = s->Length;

    // Outside the game, or on a step of zero, the camera still follows the clock but no event
    // runs, so refreshing a still picture triggers no sound.
    if (IsGame() && dt > 0.0f) {
        if (prev >= 0 && c->SequenceIndex != oldIndex) {
            const CCutsceneSequence* before = c->Sequences[(uint32_t)prev];
            // The old clock in the earlier sequence's own time. With that sequence starting at 0
            // and lasting 4, a step from 3.9 to 4.1 gives 3.9, so a keyframe at 3.95 fires here.
            // The new sequence then gets the window from -0.1 to 0.1, which takes in its keyframe
            // at 0.
            const float oldTime = oldClock - before->Timestamp;
            for (uint32_t i = 0; i < before->Events.ElementNum(); i++) {
                const CEventsKeyframe* keyframe = before->Events[i];
                if (keyframe->Time <= before->Length && (keyframe->Time > oldTime || oldClock < FIRST_STEP_CLOCK)) {
                    for (int32_t k = 0; k < keyframe->Events.Size; k++) {
                        RunEvent(c, keyframe->Events[k]);
                    }
                }
            }
        }
        // The window is the step the clock really made: a step cut at the duration would
        // otherwise reach back over keyframes the step before had already fired.
        FireKeyframes(c, s, c->SequenceTime, c->Clock - oldClock, oldClock);
    }

    // Runs after the events and before the camera values are computed, so a script that is woken
    // can still affect this frame. It can also replace the cutscene's contents, which makes s a
    // dangling pointer until the tests below have passed.
    ResumeOwner(c);
    if (IsGame() && (!GetCameraController()->isCutscenePlaying() || wcscmp(path, c->FilePath) != 0)) {
        return;
    }
    // A resumed script may have loaded another cutscene (outside the game too).
    if (c->Sequences.ElementNum() != count || c->Sequences[cur] != s) {
        return;
    }

    for (uint32_t i = 0; i < c->PathLinks.ElementNum(); i++) {
        if (c->PathLinks[i]->Sort == c->SequenceIndex) {
            DrivePath(c, c->PathLinks[i], c->SequenceTime);
        }
    }

    // Each track's currentKey is copied to KeyIndex straight after its Evaluate call. The slots
    // must match the track order of ForEachTrack, and a new track needs a line in both places.
    const float t = c->SequenceTime;
    CutsceneScreenFade& fade = ScreenFade;
    const qeFloat3 position = s->Position.Evaluate(t, qeFloat3(0.0f, 0.0f, 0.0f));
    c->KeyIndex[0] = s->Position.currentKey;
    const qeFloat4 rotation = s->Rotation.Evaluate(t, QuaternionIdentity());
    c->KeyIndex[1] = s->Rotation.currentKey;
    const qeFloat3 localPosition = s->LocalPosition.Evaluate(t, qeFloat3(0.0f, 0.0f, 0.0f));
    c->KeyIndex[2] = s->LocalPosition.currentKey;
    const qeFloat4 localRotation = s->LocalRotation.Evaluate(t, QuaternionIdentity());
    c->KeyIndex[3] = s->LocalRotation.currentKey;
    // The hook supplies the fade colour in force as four floats. It has to be fetched before the
    // colour track is evaluated, because that call takes it as its second argument.
    if (PlayerHooks.FadeInForce) {
        if (const float* now = PlayerHooks.FadeInForce()) {
            fade.fadeColorWithAlpha = qeFloat4(now[0], now[1], now[2], now[3]);
        }
    }
    const qeFloat4 colour = s->Colour.Evaluate(t, fade.fadeColorWithAlpha);
    c->KeyIndex[4] = s->Colour.currentKey;
    const float focalLength = s->DofFocalLength.Evaluate(t, 100.0f);
    c->KeyIndex[5] = s->DofFocalLength.currentKey;
    const float focusDistance = s->DofFocusDistance.Evaluate(t, 50.0f);
    c->KeyIndex[6] = s->DofFocusDistance.currentKey;
    const float aperture = s->DofAperture.Evaluate(t, 22.0f);
    c->KeyIndex[7] = s->DofAperture.currentKey;
    float amplitude = s->ShakeAmplitude.Evaluate(t, 0.0f);
    c->KeyIndex[8] = s->ShakeAmplitude.currentKey;
    float frequency = s->ShakeFrequency.Evaluate(t, 0.0f);
    c->KeyIndex[9] = s->ShakeFrequency.currentKey;

    c->RawPosition = position;
    // The local offset is turned by the main rotation before it is added, so it moves with the
    // rig: with a quarter turn about y, a local offset of (0, 0, 2) moves the camera by (2, 0, 0).
    // The local rotation turns only the view and does not affect the position.
    c->CameraPosition = position + Rotate(rotation, localPosition);
    c->Orientation = Product(rotation, localRotation);
    // The camera looks along its own +z axis with +y up; both are taken from the combined
    // orientation and so include the local rotation.
    c->Forward = Rotate(c->Orientation, qeFloat3(0.0f, 0.0f, 1.0f));
    c->Up = Rotate(c->Orientation, qeFloat3(0.0f, 1.0f, 0.0f));
    c->Color = colour;

    // An alpha below 0.01 switches the fade off. The colour is stored all the same, as the input
    // for the next update.
    fade.fadeOff = colour.w < 0.01f ? 1 : 0;
    fade.fadeTime = 1.0f;
    fade.fadeTimeMax = 1.0f;
    fade.fadeColor[0] = colour.x;
    fade.fadeColor[1] = colour.y;
    fade.fadeColor[2] = colour.z;
    fade.fadeColorWithAlpha = colour;
    if (PlayerHooks.FadeChanged) {
        PlayerHooks.FadeChanged(fade);
    }

    c->Aperture = aperture;
    c->FocalLength = focalLength;
    c->FocusDistance = focusDistance;
    // The shake tracks are evaluated above in any case, so KeyIndex stays right for stepping; the
    // player's option only zeroes the result. No engine counts as the option being off.
    if (!QEngine || QEngine->OptionFlags[CHC_CAMERASHAKE] == 0) {
        amplitude = 0.0f;
        frequency = 0.0f;
    }
    c->ShakeFrequency = frequency;
    c->ShakeAmplitude = amplitude;
}

// ---------------------------------------------------------------------------------------
// Character commands
// ---------------------------------------------------------------------------------------

/*
================
RunCutsceneCharacterEvent

"Enable" and "Disabled" enable and disable the character (nothing when it already is);
"PlayAnimation" starts the clip without touching the player's state, so a paused or held
character stays so on the new clip until "ContinueAnimation".
================
*/
void RunCutsceneCharacterEvent(CMVCharacter* character, const wChar* action, const wChar* param)
{
    if (!character || !action) {
        return;
    }
    // Names are compared exactly, case included, and the word for switching off is "Disabled", not
    // "Disable". An unknown action does nothing and is not logged. Only "PlayAnimation" uses
    // param, as the clip to start.
    if (wcscmp(action, L"Enable") == 0) {
        character->SetEnabled(true, false);
    } else if (wcscmp(action, L"Disabled") == 0) {
        character->SetEnabled(false, false);
    } else if (wcscmp(action, L"PlayAnimation") == 0) {
        character->PlayAnimationKeepState(param, 0.0f);
    } else if (wcscmp(action, L"PauseAnimation") == 0) {
        character->SetPause(true);
    } else if (wcscmp(action, L"ContinueAnimation") == 0) {
        character->SetPause(false);
    } else if (wcscmp(action, L"ResetAnimation") == 0) {
        character->SetReset();
    }
}
