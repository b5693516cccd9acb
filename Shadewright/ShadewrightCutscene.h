#pragma once
// The editor's cutscene: key access for the time line, the cutscene text writer and the
// editing operations (time, sequences, keys, camera capture and pose stepping).
//
// The edited cutscene is the one of the camera controller (GetCameraController()). The
// key accessors work on it and on the selected key; the editing operations take the
// cutscene they change.
//
// Tracks of a sequence, in order: 0 position, 1 rotation, 2 local position, 3 local
// rotation, 4 colour, 5 focal length, 6 focus distance, 7 aperture, 8 shake amplitude,
// 9 shake frequency, 10 events. A key identifier is
// sequence x 1000000 + track x 10000 + key index.

#include "Morvane_Cutscene.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const int32_t CUTSCENE_EDIT_TRACK_COUNT   = 11;
const int32_t CUTSCENE_EVENTS_TRACK       = 10;
const int32_t CUTSCENE_KEY_TEXT_CAPACITY  = 128;
const float   CUTSCENE_LENGTH_LIMIT       = 99999.0f;   // a sequence length must stay below it
const float   CUTSCENE_NEW_SEQUENCE_LENGTH = 10.0f;
const float   CUTSCENE_END_STEP           = 0.001f;     // a time at the end is held this much before it

// The selected key of the time line; every field -1 when nothing is selected.
struct CutsceneKeySelection {
    int32_t Sequence = -1;
    int32_t Track = -1;
    int32_t Key = -1;
};
CutsceneKeySelection& SelectedCutsceneKey();
CCutscene*            EditedCutscene();         // the camera controller's cutscene

int32_t MakeCutsceneKeyId(int32_t sequence, int32_t track, int32_t key);
void    SplitCutsceneKeyId(int32_t id, int32_t* sequence, int32_t* track, int32_t* key);
bool    IsSelectedKey(int32_t id);

// --- key access (edited cutscene and selection) ---
uint32_t        GetCutsceneKeyCount(int sequence, unsigned track);   // 0 for a bad address
float*          GetCutsceneKeyTime(int sequence, int track, int key); // null for a bad address
CEventsKeyframe* GetSelectedEventKey();         // the selected key when it is an event key
int32_t*        GetSelectedCutsceneKey();       // its ease-in flag, tracks 0-9 only
int32_t*        GetSelectedKeyEaseOut();        // its ease-out flag, tracks 0-9 only
// The key's value as text (capacity CUTSCENE_KEY_TEXT_CAPACITY); nothing for a bad address.
void            FormatCutsceneKeyValue(int sequence, int track, int key, wChar* out);
void            SetSelectedKeyValueFromText(const wChar* text);   // nothing for an empty text

// --- the text writer ---
// Writes the whole "Cutscene:" block into an open text file (nothing on packaged data).
void SaveCutscene(const CCutscene* cutscene, QE_FileIO* file);
void SaveKeyframesVector3(QE_FileIO* file, const wChar* keyword, const CKeyframeTrackFloat3& track);
void SaveKeyframesVector4(QE_FileIO* file, const wChar* keyword, const CKeyframeTrack& track);
void SaveKeyframesFloat(QE_FileIO* file, const wChar* keyword, const CKeyframeTrackFloat& track);
void SaveKeyframeValue(QE_FileIO* file, float value);
void SaveEventsKeyframe(QE_FileIO* file, const CContainer<CEventsKeyframe>& events);
// Opens path ("w+"), writes the cutscene, closes it: false (logged) when it cannot be
// opened or a write failed.
bool SaveCutsceneToFile(const CCutscene* cutscene, const wChar* path);
float RoundCutsceneTime(float time);            // to hundredths, halves away from zero

// --- editing operations ---
void    SetCutsceneTime(CCutscene* cutscene, float time, bool exact);
void    SelectSequence(CCutscene* cutscene, int32_t index);
void    AddSequence(CCutscene* cutscene, float start);
void    RemoveSequence(CCutscene* cutscene, int32_t index);
void    SetSequenceLength(CCutscene* cutscene, float length);
// The key in force reused within 0.01 s; -1 for a track without keys or not 0-9.
int32_t AddTrackKey(CCutscene* cutscene, int32_t track, int32_t sequence, float time);
void    AddKeyAtTime(CCutscene* cutscene, int32_t track, float time);
int32_t AddEventKey(CCutscene* cutscene, int32_t sequence, float time);
int32_t ResortSelectedKey(CCutscene* cutscene);
float   GetSelectedKeyTime(CCutscene* cutscene);
void    DeleteSelectedKey(CCutscene* cutscene);
void    CaptureCameraKeys(CCutscene* cutscene, const qeMatrix& cameraWorld, float time);
void    StepCutsceneCameraPose(CCutscene* cutscene, float step);
void    StepCutsceneCameraPosition(CCutscene* cutscene, float step);

// --- accessors ---
int32_t          GetCutscenePathCount(const CCutscene* cutscene);
CMVCutscenePath* GetCutscenePath(CCutscene* cutscene, int32_t index);         // null outside
CMVPath*         GetCutscenePathObject(CCutscene* cutscene, int32_t index);   // null outside
void             RemoveCutscenePath(CCutscene* cutscene, int32_t index);      // the entry freed
const wChar*     GetCutsceneFileName(const CCutscene* cutscene);
void             SetCutsceneFileName(CCutscene* cutscene, const wChar* text);
qeFloat4         GetCutsceneRotation(const CCutscene* cutscene);
qeFloat3         GetCutsceneOriginPosition(const CCutscene* cutscene);

// Every field of an event record into another (the names and texts whole); the destination.
// A null record on either side copies nothing.
CCutsceneEvent* CopyEventsKeyframe(CCutsceneEvent* destination, const CCutsceneEvent* source);
