#pragma once
// The cutscene time line (editor panel 44): the key tracks of the current sequence as rows
// of key markers on a time strip, playback, key and sequence editing, camera capture, the
// pilot view through the cutscene camera, New, Open, Save and the autosave of .cutsc files,
// the key box of the selected key and its events, and the path group. Also the thirds
// overlay with its viewport key markers (panel 1) and the level path chooser (panel 56).

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CCutscene;

const wChar* const CUTSCENE_TEMPLATE_PATH = L"MorvaData\\Panels\\PanelElements\\CutsceneEditor\\NewCutsceneTemplate.cutsc";
const wChar* const CUTSCENE_CAMERA_MODEL_PATH = L"MorvaData\\Models\\Camera\\Camera.asb";
const int32_t      CUTSCENE_KEY_MARKER_COUNT = 250;
const float        CUTSCENE_AUTOSAVE_SECONDS = 2.0f;
const float        CUTSCENE_PATH_MARK_SIZE = 4.0f;   // the paths' wire icosahedra in the view
const float        CUTSCENE_STRIP_X = 113.0f;
const float        CUTSCENE_STRIP_WIDTH = 683.0f;

// A key marker's icon in the editor's icon sheet (left, right, top, bottom in pixels): the
// selected key's, or any other key's; set on every picture of the marker button.
qeFloat4 CutsceneKeyIconRect(bool selected);
class CButton;
void     SetCutsceneKeyIcon(CButton* button, bool selected);

// Time strip geometry: where a time lies on the strip (0..1 shown) for the visible range
// L..R, zoom z and scroll s; and the time under a panel-relative x (not clamped).
float   CutsceneStripFraction(float time, float left, float right, float zoom, float scroll);
float   CutsceneTimeAtStripX(float panelX, float left, float right, float zoom, float scroll);
int32_t CutsceneFrameNumber(float relativeTime);   // at 100 frames a second
// The autosave's file name for a cutscene file name (a name that does not end in ".cutsc"
// gets the suffix behind its whole name, never its own name back).
void    CutsceneAutosaveName(const wChar* fileName, wChar* out, int capacity);

// New: the template read as the edited cutscene and written to path, which becomes its
// file; when path cannot be written the cutscene keeps no file ("_"). Save (or the
// autosave beside it): false when the cutscene has no file or the write failed.
bool NewCutsceneFile(const wChar* path);
bool SaveCutsceneFile(bool autosave);

// The panel's routines (Init from the editor's start-up, Show from the toolbar, the
// update every frame).
void InitCutsceneTimelinePanel();
void ShowCutsceneTimelinePanel();
void UpdateCutsceneTimelinePanel();
void RefreshTimelineFields();
void RefreshTrackRows(int32_t first);
void PlaceTimeMarker(int32_t kind);
void PlaceKeyMarkers(int32_t first);
void ShowCutscenePathTools(bool show);
void FillCutscenePathLists();

// The key box (the lower part of panel 44).
void RefreshKeyBox(bool rebuildEvents);
void RefreshEventList(bool rebuild);
void ApplyKeyBox();
void ClearKeySelection();
void UpdateCutsceneKeyBox();

// The overlay (panel 1) and the paths panel (56).
void InitOverlayPanel();
// Forgets the overlay's cloned marker buttons (the panel owns and frees the buttons).
void ReleaseOverlayMarkerList();
void UpdateKeyMarkers(const qeMatrix& viewProjection);
void HideKeyMarkers();
void ShowPathsPanel();
void UpdatePathsPanel();
void RefreshAddPathButton();
// The camera path of the whole cutscene drawn as one-frame lines; the time and sequence
// that were current are kept. The cutscene length.
float DrawCutsceneCameraPath(CCutscene* cutscene);
// The camera preview, asked every frame by the time line: on, the viewport key markers,
// the camera path and the camera model at the cutscene's current camera (turned to its
// orientation while it stands in the view); off, the markers and the model hidden.
class QEActor;
struct Frustum;
void SetCutsceneCameraPreview(bool on);
// The camera model: made once at the time line's set-up from CUTSCENE_CAMERA_MODEL_PATH and
// hidden (false, logged, when the model cannot be read); shown, placed and updated by the
// preview; hidden again. The model's actor, null before its set-up.
bool     CreateCutsceneCameraModel();
void     UpdateCutsceneCameraModel(CCutscene* cutscene, const Frustum& view);
void     HideCutsceneCameraModel();
QEActor* CutsceneCameraModel();
bool     IsCutsceneCameraModelShown();
void     ReleaseCutsceneCameraModel();
// The thirds lines at a screen of width x height.
void PlaceThirdsLines(CGuiPanel* overlay, float width, float height);
