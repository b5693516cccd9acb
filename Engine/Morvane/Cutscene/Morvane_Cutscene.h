#pragma once
// Cutscenes: a timed camera flight with screen colour, depth of field, camera shake,
// level paths that move along with it, and events (sounds and character commands) at
// set moments. A cutscene is authored in the editor and stored as a UTF-16 token file
// (".cutsc"); it is read into the one cutscene the camera controller holds and played a
// time step at a time by UpdateCutscene, whose outputs the controller turns into its
// camera.
//
// The file: top-level "KeyName:", "Duration:", "MouseEnabled:", "ApertureEnabled:",
// "ResumeScriptAt:" (repeatable), "Path:" { ... } and "Sequence:" { ... } blocks. A
// sequence has "Timestamp:" (its start), ten key blocks and "EventsKeyframes:".

#include "QE_Container.h"
#include "QE_Keyframe.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVPath;
class CMVCharacter;
class CMorvane_World;
class CScriptSystem;
class QE_FileIO;
class QE_TokenReader;

const int32_t CUTSCENE_KEY_NAME_LENGTH   = 64;
const int32_t CUTSCENE_FILE_PATH_LENGTH  = 256;
const int32_t CUTSCENE_EVENT_NAME_LENGTH = 32;
const int32_t CUTSCENE_ACTION_LENGTH     = 32;
const int32_t CUTSCENE_PARAM_LENGTH      = 256;
const int32_t CUTSCENE_TRACK_COUNT       = 10;
const int32_t CUTSCENE_SOUND_SORT        = 5;    // sound table sort of cutscene sounds
const int32_t CUTSCENE_EVENT_SOUND       = 0;
const int32_t CUTSCENE_EVENT_DIALOGUE    = 1;
const int32_t CUTSCENE_EVENT_CHARACTER   = 2;

// A level path the cutscene moves along with it.
struct CMVCutscenePath {
    CMVPath* Path = nullptr;                   // not owned
    int32_t  Sort = -1;                        // the sequence that drives it; -1 the whole cutscene
    float    Speed = 1.0f;                     // kept from the file; playback does not use it
    float    StartTime = 0.0f;                 // cutscene seconds (Sort -1) or sequence seconds
    float    Duration = 1.0f;                  // seconds from the first point to the last
};
CONTAINER_ELEMENT_STRUCT(CMVCutscenePath);

struct CutscenePlayedSound {
    wChar KeyName[CUTSCENE_KEY_NAME_LENGTH];
};

class CCutscene {
public:
    CCutscene();
    ~CCutscene();
    CCutscene(const CCutscene&) = delete;
    CCutscene& operator=(const CCutscene&) = delete;

    // Back to no cutscene: sequences, resume times, links and played sounds gone, the
    // outputs at rest. The key name, file path, mouse and aperture switches and the
    // sequence index are kept.
    void             Clear();
    CMVCutscenePath* AddCutscenePath(CMVPath* path);
    void             SetOwnerScript(CScriptSystem* script) { OwnerScript = script; }
    void             SetTime(float t);         // clamped to [0, Duration]; the resume index follows
    void             UpdateResumeIndex();
    float            GetPreviousKeyTime() const;   // sequence seconds to step back to
    float            GetNextKeyTime() const;       // sequence seconds to step forward to

    float    GetTime() const { return Clock; }
    float    GetDuration() const { return Duration; }
    int32_t  GetSequenceIndex() const { return SequenceIndex; }
    float    GetSequenceTime() const { return SequenceTime; }
    float    GetSequenceLength() const { return SequenceLength; }
    float    GetSequenceStart(int32_t index) const;
    qeFloat3 GetCameraPosition() const { return CameraPosition; }
    qeFloat3 GetForward() const { return Forward; }
    qeFloat3 GetUp() const { return Up; }
    qeFloat4 GetColor() const { return Color; }
    float    GetFocalLength() const { return FocalLength; }
    float    GetFocusDistance() const { return FocusDistance; }
    float    GetAperture() const { return Aperture; }
    float    GetShakeAmplitude() const { return ShakeAmplitude; }
    float    GetShakeFrequency() const { return ShakeFrequency; }
    bool     HasSequences() const { return Sequences.ElementNum() > 0; }
    void     ReleasePlayedSounds();            // the list emptied, the names freed

    CScriptSystem*                  OwnerScript = nullptr;   // resumed at the resume times; not owned
    CGrowableArray<float>           ResumeTimes;   // "ResumeScriptAt:", in file order
    int32_t                         NextResume = 0;
    CContainer<CCutsceneSequence>   Sequences;     // in file order, owned
    float                           Clock = 0.0f;
    float                           Duration = 0.0f;
    CContainer<CMVCutscenePath>     PathLinks;     // owned
    qeFloat3                        RawPosition;
    qeFloat3                        CameraPosition;
    qeFloat3                        Forward{ 1.0f, 0.0f, 0.0f };
    qeFloat3                        Up{ 0.0f, 1.0f, 0.0f };
    qeFloat4                        Orientation{ 0.0f, 0.0f, 0.0f, 1.0f };
    qeFloat4                        Color{ 0.0f, 0.0f, 0.0f, 0.0f };
    float                           ShakeFrequency = 0.0f;
    float                           ShakeAmplitude = 0.0f;
    float                           FocalLength = 0.0f;
    float                           FocusDistance = 0.0f;
    float                           Aperture = 22.0f;
    int32_t                         SequenceIndex = 0;
    int32_t                         KeyIndex[CUTSCENE_TRACK_COUNT] = {};
    float                           SequenceTime = 0.0f;
    float                           SequenceLength = 0.0f;
    wChar                           KeyName[CUTSCENE_KEY_NAME_LENGTH];
    wChar                           FilePath[CUTSCENE_FILE_PATH_LENGTH];
    bool                            MouseEnabled = false;
    bool                            ApertureEnabled = false;  // the game applies depth of field only then
    CContainer<CutscenePlayedSound> PlayedSounds;  // sounds the events started, owned
};

// Reads a whole cutscene file into cutscene. token is the caller's buffer of at least
// FILEIO_TOKEN_CAPACITY characters (the last token read is left in it). Unknown keywords
// are logged and passed over. A file that ends inside a block is damaged: it is
// reported with "Error!" and the cutscene is left empty (no sequence, so nothing
// plays). false then; true when the file was read to its end or its closing "}".
bool LoadCutsceneFromFormattedFile(CCutscene* cutscene, QE_FileIO* file, wChar* token);
// A text value after a key: one word, or a text in double quotes (blanks inside, or
// empty) whose words are joined by one blank; cut to capacity - 1 with a warning.
bool ReadCutsceneText(QE_TokenReader& reader, wChar* destination, int capacity);
// One "EventsKeyframes:" block (the reader stands on that keyword): its keyframes are
// appended to events. false when the file ended inside the block (the unfinished
// keyframe is dropped).
bool LoadEventsKeyframeFromFormattedFile(CCutscene* cutscene, QE_TokenReader& reader,
                                         CContainer<CEventsKeyframe>& events);

// One step of dt seconds: clock, linked paths, current sequence, events, the owner
// script's resume, the ten tracks and the outputs.
void UpdateCutscene(CCutscene* cutscene, float dt);

// The screen fade the colour track writes each evaluated step.
struct CutsceneScreenFade {
    uint8_t  fadeOff = 1;                      // the colour's alpha is below 0.01
    float    fadeTime = 0.0f;
    float    fadeTimeMax = 0.0f;
    float    fadeColor[3] = {};
    qeFloat4 fadeColorWithAlpha{ 0.0f, 0.0f, 0.0f, 0.0f };   // also the colour track's default
};
CutsceneScreenFade& GetCutsceneScreenFade();

// What the game lets the player reach: its screen fade, its panels and its world. Each
// hook may stay empty (the editor, tests): the step then does without it.
struct CutscenePlayerHooks {
    void (*FadeChanged)(const CutsceneScreenFade& fade) = nullptr;   // the fade state was written
    void (*ShowHudPanels)() = nullptr;         // a cutscene without sequences gives the panels back
    const float* (*FadeInForce)() = nullptr;   // RGBA of the screen fade now: an empty colour track keeps it
    CMorvane_World* (*World)() = nullptr;      // paths and characters; null: the engine root's world
};
CutscenePlayerHooks& GetCutscenePlayerHooks();

// Developer switch ("Enabled/Disabled CutScene Log Timer"): the on-screen line of every step.
extern uint8_t CutsceneLogTimer;

// The character commands of events (kind 2).
void RunCutsceneCharacterEvent(CMVCharacter* character, const wChar* action, const wChar* param);
