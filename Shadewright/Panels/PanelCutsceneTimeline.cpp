/*
 * Runs the cutscene editor's timeline panel: it shows the tracks' keys as buttons on a time strip
 * and turns mouse, keyboard and edit box input into changes of the edited cutscene.
 * UpdateCutsceneTimelinePanel drives it once a frame and calls the Step functions in a fixed
 * order, playback and overlays before edits. Changes of time go through Command, which keeps the
 * camera controller and the cutscene on the same time. Panel state lives in State, while the
 * selected key is shared with the 3D overlay. InitCutsceneTimelinePanel must come first, since it
 * clones the buttons that PlaceKeyMarkers hands out.
 */
#include "PanelCutsceneTimeline.h"
#include "EditorMessageLine.h"
#include "ShadewrightCutscene.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "Morvane_Path.h"
#include "QE_CameraController.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_DebugLines.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <windows.h>

#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <vector>

namespace {

struct TrackRow {
    const wChar* Name;
    qeFloat3     Colour;
};

// The position in this table is the track number used in key ids, so the order must match the
// cutscene's tracks. The 3D overlay, for one, takes track 0 as the origin position.
const TrackRow TRACK_ROWS[CUTSCENE_EDIT_TRACK_COUNT] = {
    { L"Origin Position", { 0.654f, 0.698f, 0.819f } }, { L"Origin Rotation", { 0.819f, 0.654f, 0.819f } },
    { L"Position Offset", { 0.721f, 0.749f, 0.819f } }, { L"Rotation Offset", { 0.819f, 0.721f, 0.819f } },
    { L"Color (RGBA)", { 0.654f, 0.819f, 0.658f } },    { L"Focal Length", { 0.819f, 0.819f, 0.654f } },
    { L"Focus Distance", { 0.819f, 0.721f, 0.654f } },  { L"Aperture", { 0.819f, 0.615f, 0.615f } },
    { L"Shake Amplitude", { 0.698f, 0.819f, 0.819f } }, { L"Shake Speed", { 0.654f, 0.776f, 0.819f } },
    { L"Events", { 0.721f, 0.721f, 0.721f } },
};

const int32_t ROW_COUNT = 7;
// Eleven tracks less seven visible rows: with 4 as the first row, the last row shows track 10, the
// events.
const int32_t FIRST_ROW_MAX = 4;
const int SCAN_LEFT = 0xCB;                    // arrow keys in the input state
const int SCAN_RIGHT = 0xCD;
// Pairs of label and pattern, each ended by a null, with an empty string closing the list, as the
// Windows file dialogs expect.
const wChar* const CUTSCENE_FILTER = L"cutsc\0*.cutsc\0All Files\0*.*\0\0";

// What the panel keeps between frames.
struct TimelineState {
    bool    TimeDrag = false;
    // Mouse x at the press, less the same 7 that later comparisons subtract. KeyDragX below works
    // alike.
    float   TimeDragX = 0.0f;
    bool    KeyDrag = false;
    float   KeyDragX = 0.0f;
    // The sequence last shown by StepPlayback; a different one means the fields and markers must
    // be rebuilt. SeenSet tells whether it has been filled yet.
    int32_t SeenSequence = -1;
    bool    SeenSet = false;
    // Last frame's playing state, kept so that the start of playback can be told from playback
    // going on.
    bool    WasPlaying = false;
    // One double-click timer in seconds for each visible row, run down in StepAddKeys.
    float   RowClickTimer[ROW_COUNT] = {};
    float   AutosaveTimer = 0.0f;
    // Set when the autosave time is up and held until StepFiles can save, which waits for playback
    // to stop.
    bool    AutosavePending = false;
    std::vector<int32_t> Markers;              // button indices of the key-marker pool
    bool    PathToolsShown = false;
};

TimelineState State;

CGuiPanel* Timeline()
{
    return EditorPanel(EP_CUTSCENE_TIMELINE);
}

QDL_CameraController* Controller()
{
    return GetCameraController();
}

CCutscene* Cut()
{
    return EditedCutscene();
}

// Formats into 128 characters and puts the text in the box. The arguments pass through a variable
// list unchecked, so their types must match the format; callers cast to int or double for that.
void SetBoxText(CGuiPanel* panel, const wChar* key, const wChar* format, ...)
{
    wChar text[128];
    va_list args;
    va_start(args, format);
    FormatStringV(text, 128, format, args);
    va_end(args);
    panel->GetEditBox(key)->SetText(text, true);
}

// True when Enter was pressed or the box lost the focus, so clicking elsewhere also accepts the
// input. A hidden box does not count.
bool EditEnded(CEditBox* box)
{
    return box->Visible && (box->EnterPressed || box->FocusLost);
}

// Reads the leading number and ignores what follows: "2.5s" gives 2.5. Empty text or text without
// a number gives 0, so callers that cannot use 0 must test for it.
float BoxNumber(CEditBox* box)
{
    return (float)wcstod(box->EditText, nullptr);
}

CDynamicRangeScrollBar* KeyRange(CGuiPanel* panel)
{
    for (uint32_t i = 0; i < panel->DynamicRangeScrollBar.ElementNum(); i++) {
        CDynamicRangeScrollBar* bar = panel->DynamicRangeScrollBar[i];
        if (wcscmp(bar->KeyName, L"DRSCR_KEYFRAMES") == 0) {
            return bar;
        }
    }
    return nullptr;
}

// The visible range L..R and the strip's zoom and scroll.
void StripView(CGuiPanel* panel, float* left, float* right, float* zoom, float* scroll)
{
    *left = BoxNumber(panel->GetEditBox(L"EDB_BT_LMARGIN"));
    *right = BoxNumber(panel->GetEditBox(L"EDB_BT_RMARGIN"));
    // Without the range bar, or with a zoom of 0, the whole range is shown at zoom 1. This also
    // keeps the division by zoom in CutsceneTimeAtStripX valid.
    CDynamicRangeScrollBar* bar = KeyRange(panel);
    *zoom = bar && bar->Zoom > 0.0f ? bar->Zoom : 1.0f;
    *scroll = bar ? bar->StartFraction : 0.0f;
}

// The slider position is the number of the track in the top row, from 0 to 4.
int32_t FirstRow(CGuiPanel* panel)
{
    return panel->GetScrollBar(L"SCR_CAMPARAM")->SliderPosition;
}

bool Stopped()
{
    return !Controller()->isCutscenePlaying();
}

// The controller takes the cutscene's relative time and applies it (command 6).
void Command(int32_t command)
{
    // The controller gets the cutscene's time before the command, and again afterwards because the
    // command may have moved it. Leaving out the second copy would let the two drift apart.
    Controller()->CutsceneCursorTime = Cut()->SequenceTime;
    Controller()->cutsceneCommand(command);
    Controller()->CutsceneCursorTime = Cut()->SequenceTime;
}

// The time is set on the cutscene first; command 6 then makes the controller apply it.
void ApplyTime(float time)
{
    SetCutsceneTime(Cut(), time, false);
    Command(6);
}

// False while an edit box has the focus, so that Delete or the arrow keys edit the text there and
// not the keys or the time. Also false when the window is not in front.
bool KeyboardFree()
{
    int32_t panelId = -1;
    return !IsEditBoxFocused(&panelId) && QEngine && QEngine->WindowFocused;
}

// The time under the mouse, kept within 0 and the sequence's length. The strip shows a margin
// beyond both ends, so a mouse in the margin gives the end itself.
float MouseTime(CGuiPanel* panel, float mouseX)
{
    float l, r, z, s;
    StripView(panel, &l, &r, &z, &s);
    const float t = CutsceneTimeAtStripX(mouseX - 7.0f - panel->Position.x, l, r, z, s);
    const float length = Cut()->SequenceLength;
    return t < 0.0f ? 0.0f : (t > length ? length : t);
}

// Command 2 is the one behind the go-to-start button. The fields are refreshed before the markers
// are placed, because StripView reads the visible range back from the margin boxes.
void EnterCutscene()
{
    Command(2);
    Controller()->enterCutsceneMode();
    RefreshTimelineFields();
    PlaceKeyMarkers(0);
}

}   // namespace

// ---------------------------------------------------------------------------------------
// Geometry and names
// ---------------------------------------------------------------------------------------

float CutsceneStripFraction(float time, float left, float right, float zoom, float scroll)
{
    // Gives 0 at the strip's left edge and 1 at its right; other values are off the strip. With a
    // range of -0.5 to 10.5, time 5 is 5.5 / 11 = 0.5 at zoom 1, and with zoom 2 and scroll 0.25
    // it is (0.5 - 0.25) * 2 = 0.5. The range must not be empty.
    return ((time - left) / (right - left) - scroll) * zoom;
}

float CutsceneTimeAtStripX(float panelX, float left, float right, float zoom, float scroll)
{
    // The inverse of CutsceneStripFraction: a mouse at half the strip, with zoom 2, scroll 0.25
    // and range -0.5 to 10.5, gives (0.5 + 0.5) / 2 = 0.5, then 0.5 * 11 - 0.5 = 5. A change to
    // one formula needs the same change in the other.
    return ((zoom * scroll + (panelX - CUTSCENE_STRIP_X) / CUTSCENE_STRIP_WIDTH) / zoom) * (right - left) + left;
}

int32_t CutsceneFrameNumber(float relativeTime)
{
    // A frame is a hundredth of a time unit, so 2.5 is frame 250. Rounding to the nearest avoids
    // losing a frame when the product falls just below a whole number.
    return (int32_t)std::lround(RoundCutsceneTime(relativeTime) * 100.0f);
}

/*
================
CutsceneAutosaveName

A name that ends in ".cutsc" loses that ending before "_AutosaveBackup.cutsc" is added; any
other name keeps all of it, so that the backup never lands on the file itself.
================
*/
void CutsceneAutosaveName(const wChar* fileName, wChar* out, int capacity)
{
    std::wstring base = fileName;
    const std::wstring ending = L".cutsc";
    // Upper and lower case count alike. "Intro.cutsc" becomes "Intro_AutosaveBackup.cutsc", while
    // "Intro.txt" becomes "Intro.txt_AutosaveBackup.cutsc". A name that is nothing but the ending
    // is kept whole.
    if (base.size() > ending.size() && _wcsicmp(base.c_str() + base.size() - ending.size(), ending.c_str()) == 0) {
        base.resize(base.size() - ending.size());
    }
    FormatString(out, capacity, L"%s_AutosaveBackup.cutsc", base.c_str());
}

// ---------------------------------------------------------------------------------------
// Fields, rows and markers
// ---------------------------------------------------------------------------------------

void RefreshTimelineFields()
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    const CCutscene* c = Cut();
    const float length = c->SequenceLength;
    // The margins show 5 percent beyond each end: a length of 10 gives -0.5 and 10.5. They replace
    // what was typed there, and StripView reads them back, so markers must be placed after this
    // call.
    SetBoxText(panel, L"EDB_BT_LMARGIN", L"%0.4f", -0.05 * length);
    SetBoxText(panel, L"EDB_BT_TEND", L"%0.4f", (double)length);
    SetBoxText(panel, L"EDB_BT_RMARGIN", L"%0.4f", 1.05 * length);
    SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.2f", (double)c->SequenceTime);
    SetBoxText(panel, L"EDB_TT_TOTTIMEVAL", L"%0.2f", (double)c->Clock);
    SetBoxText(panel, L"EDB_TT_CURFRAMEVAL", L"%d", (int)CutsceneFrameNumber(c->SequenceTime));
}

void RefreshTrackRows(int32_t first)
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < ROW_COUNT; i++) {
        wChar key[32];
        const int32_t track = first + i;
        // A row with no track behind it keeps its former text and colour.
        if (track < 0 || track >= CUTSCENE_EDIT_TRACK_COUNT) {
            continue;
        }
        FormatString(key, L"EDB_CAMPARAM%d", (int)i);
        panel->GetEditBox(key)->SetText(TRACK_ROWS[track].Name, true);
        FormatString(key, L"SPR_ROW%d", (int)i);
        panel->GetSpriteHolder(key)->SetColorRGB(TRACK_ROWS[track].Colour);
    }
    // Set here so that the slider stops where the last row shows the last track.
    panel->GetScrollBar(L"SCR_CAMPARAM")->SliderPositionMax = FIRST_ROW_MAX;
}

// Kind 0 is the start, 1 the current time and 2 the end; it indexes the three tables below, which
// must keep the same order. Other values are ignored.
void PlaceTimeMarker(int32_t kind)
{
    CGuiPanel* panel = Timeline();
    if (!panel || kind < 0 || kind > 2) {
        return;
    }
    static const wChar* const BUTTONS[] = { L"BTN_STARTTIME", L"BTN_CURRENTTIME", L"BTN_ENDTIME" };
    static const wChar* const SPRITES[] = { L"SPR_STARTTIME", L"SPR_CURRENTTIME", L"SPR_ENDTIME" };
    const float times[] = { 0.0f, Cut()->SequenceTime, Cut()->SequenceLength };
    float l, r, z, s;
    StripView(panel, &l, &r, &z, &s);
    const float h = CutsceneStripFraction(times[kind], l, r, z, s);
    // Rounded down to whole pixels. The button is then set 5 to the left of the line sprite, which
    // stands at x itself.
    const float x = std::floor(CUTSCENE_STRIP_WIDTH * h + 118.0f);
    CButton* button = panel->GetButton(BUTTONS[kind]);
    CSpriteHolder* sprite = panel->GetSpriteHolder(SPRITES[kind]);
    // A time outside the visible range hides both controls. They keep their old place until they
    // are shown again.
    const bool shown = h >= 0.0f && h <= 1.0f;
    button->ShowButton(shown);
    sprite->SetVisible(shown);
    if (shown) {
        button->SetPosition(qeFloat2(x - 5.0f, 50.0f));
        sprite->SetPosition(qeFloat2(x, 57.0f));
        button->RefreshScreenPosition(panel->Position);
        sprite->UpdatePosition(panel->Position);
    }
}

namespace {

// Looks the button up by index at each use. The index i must be below State.Markers.size().
CButton* Marker(CGuiPanel* panel, size_t i)
{
    return panel->Button[(uint32_t)State.Markers[i]];
}

void MarkerLook(CButton* button, bool selected)
{
    button->Selected = selected;
    SetCutsceneKeyIcon(button, selected);
}

}   // namespace

// Both looks have the same size: the first pair of numbers runs 3 to 15 when selected and 17 to 29
// otherwise, and the second pair is shared. Switching therefore does not change the marker's
// proportions.
qeFloat4 CutsceneKeyIconRect(bool selected)
{
    return selected ? qeFloat4(3.0f, 15.0f, 34.0f, 47.0f) : qeFloat4(17.0f, 29.0f, 34.0f, 47.0f);
}

void SetCutsceneKeyIcon(CButton* button, bool selected)
{
    const qeFloat4 rect = CutsceneKeyIconRect(selected);
    // A null button is accepted and does nothing, as the loop condition tests it.
    for (uint32_t i = 0; button && i < button->SpriteIds.ElementNum(); i++) {
        CSprite* sprite = GetSprite(*button->SpriteIds[i]);
        // Text sprites are left out, since the icon's rectangle has no meaning for them.
        if (sprite && sprite->Kind != SpriteKindText) {
            sprite->SourceRect = rect;
        }
    }
}

// Hands the pool's buttons out afresh, track by track and key by key, starting with the track in
// the top row. A button may thus stand for another key after each call, and code that needs the
// key must read UserValue.
void PlaceKeyMarkers(int32_t first)
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    const CCutscene* c = Cut();
    float l, r, z, s;
    StripView(panel, &l, &r, &z, &s);
    size_t used = 0;
    // A range of 0.001 or less, or one typed the wrong way round, would divide by zero or mirror
    // the strip; no key is shown then.
    if (c->Sequences.ElementNum() > 0 && r - l > 0.001f) {
        for (int32_t j = first; j <= first + ROW_COUNT - 1 && j < CUTSCENE_EDIT_TRACK_COUNT; j++) {
            const uint32_t count = GetCutsceneKeyCount(c->SequenceIndex, (unsigned)j);
            // Once the pool is used up, the remaining keys get no marker.
            for (uint32_t k = 0; k < count && used < State.Markers.size(); k++) {
                const float h = CutsceneStripFraction(*GetCutsceneKeyTime(c->SequenceIndex, j, (int)k), l, r, z, s);
                CButton* button = Marker(panel, used++);
                // Rows are 18 apart, starting at y 59: the third visible row (j - first = 2) puts
                // its markers at y 95.
                button->SetPosition(qeFloat2(std::floor(CUTSCENE_STRIP_WIDTH * h + CUTSCENE_STRIP_X),
                                             std::floor(18.0f * (float)(j - first) + 59.0f)));
                button->RefreshScreenPosition(panel->Position);
                // A key outside the visible range still takes a button and an id and is just
                // hidden, so a key dragged off the strip can be followed back.
                button->ShowButton(h >= 0.0f && h <= 1.0f);
                button->UserValue = MakeCutsceneKeyId(c->SequenceIndex, j, (int32_t)k);
                MarkerLook(button, IsSelectedKey(button->UserValue));
            }
        }
    }
    for (size_t i = used; i < State.Markers.size(); i++) {
        CButton* spare = Marker(panel, i);
        spare->ShowButton(false);
        spare->UserValue = -1;                 // no key: an old id would follow a drag as a second marker
    }
    // The time markers use the same range, zoom and scroll, so they are placed again along with
    // the keys.
    for (int32_t kind = 0; kind < 3; kind++) {
        PlaceTimeMarker(kind);
    }
}

// ---------------------------------------------------------------------------------------
// Init and show
// ---------------------------------------------------------------------------------------

void InitCutsceneTimelinePanel()
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    PlaceEditorPanel(panel, 1100.0f, 218.0f);
    CButton* proto = panel->GetButton(L"BTN_KEYPROTO");
    proto->ShowButton(false);
    // The old indices go first, so that a second call does not mix them with those of the new
    // clones.
    State.Markers.clear();
    for (int32_t i = 0; i < CUTSCENE_KEY_MARKER_COUNT; i++) {
        const int32_t index = panel->CloneButton(L"BTN_KEYPROTO");
        // If cloning fails, the pool is left smaller, and PlaceKeyMarkers shows as many keys as it
        // has buttons.
        if (index < 0) {
            break;
        }
        CButton* marker = panel->Button[(uint32_t)index];
        copywchar(L"BTN_KEYPROTO", GUI_CONTROL_KEYNAME_CAPACITY, marker->KeyName);   // after the prototype: look-ups find it first
        marker->ShowButton(false);
        State.Markers.push_back(index);
    }
    // Done once after the cloning, when the panel's set of buttons is complete.
    panel->RebuildDrawList();
    // The result is not needed here: without the model the preview still draws the path and the
    // markers.
    CreateCutsceneCameraModel();
    ShowCutscenePathTools(false);
    RefreshKeyBox(false);
}

void ShowCutsceneTimelinePanel()
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    ShowPanel(EP_CUTSCENE_TIMELINE);
    // The overlay panel is shown too, because the thirds lines and the 3D key markers are its
    // controls.
    ShowPanel(EP_THIRDS);
    SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.4f", (double)Cut()->SequenceTime);
    SetBoxText(panel, L"EDB_TT_SEQNOVAL", L"%d", (int)Cut()->SequenceIndex);
    // Emptied before the markers are placed, so that none of them appears selected from an earlier
    // showing.
    SelectedCutsceneKey() = CutsceneKeySelection();
    PlaceKeyMarkers(FirstRow(panel));
    RefreshKeyBox(false);
    PlaceKeyMarkers(0);
    RefreshTrackRows(0);
    ShowCutscenePathTools(false);
}

// Rebuilds both lists from the cutscene. In the sequence box row 0 is "Global" and sequence i is
// row i + 1, which is why Sort is stored as the row less 1.
void FillCutscenePathLists()
{
    CGuiPanel* panel = Timeline();
    CComboBox* sort = panel->GetComboBox(L"COM_PATH_SORT");
    sort->Clear();
    sort->AddRow(L"Global");
    CListBox* list = panel->GetListBox(L"LSB_PATH_LIST");
    list->Clear();
    list->SetSelectedIndex(-1);
    CCutscene* c = Cut();
    for (int32_t i = 0; i < GetCutscenePathCount(c); i++) {
        wChar name[64] = L"";
        // An entry without a path object still gets a row, with an empty name, so that row i stays
        // the same as path entry i.
        if (CMVPath* path = GetCutscenePathObject(c, i)) {
            // The buffer starts zeroed and at most 63 of its 64 characters are written, so the
            // name stays terminated even when it is cut.
            wcsncpy(name, path->KeyName, 63);
        }
        list->AddRow(name);
    }
    // Choosing the first row lets ShowCutscenePathTools fill the fields at once; an empty list
    // keeps -1.
    if (list->RowCount > 0) {
        list->SetSelectedIndex(0);
    }
    for (uint32_t i = 0; i < c->Sequences.ElementNum(); i++) {
        wChar item[32];
        FormatString(item, L"Sequence_%d", (int)i);
        sort->AddRow(item);
    }
}

void ShowCutscenePathTools(bool show)
{
    CGuiPanel* panel = Timeline();
    if (!panel) {
        return;
    }
    static const wChar* const EDITS[] = { L"EDB_CAPTION_PATH_LIST", L"EDB_CAPTION_PATH_SORT", L"EDB_CAPTION_START_TIME",
                                          L"EDB_START_TIME", L"EDB_CAPTION_DURATION", L"EDB_DURATION" };
    for (const wChar* key : EDITS) {
        panel->GetEditBox(key)->SetVisible(show);
    }
    panel->GetEditBox(L"EDB_CAPTION_PATH_LIST")->SetText(L"Paths", true);
    panel->GetEditBox(L"EDB_CAPTION_PATH_SORT")->SetText(L"Sequence", true);
    panel->GetEditBox(L"EDB_CAPTION_START_TIME")->SetText(L"Start", true);
    panel->GetEditBox(L"EDB_CAPTION_DURATION")->SetText(L"Duration", true);
    panel->GetListBox(L"LSB_PATH_LIST")->SetVisible(show);
    panel->GetComboBox(L"COM_PATH_SORT")->SetVisible(show);
    panel->GetButton(L"BTN_ADD_PATH")->ShowButton(show);
    panel->GetButton(L"BTN_DELETE_PATH")->ShowButton(show);
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"S3H_TOOLS_PATH_LIST")) {
        frame->SetVisible(show);
    }
    State.PathToolsShown = show;
    // The panel grows from 218 to 481 in height to make room for the path controls, and shrinks
    // back when they are hidden.
    PlaceEditorPanel(panel, 1100.0f, show ? 481.0f : 218.0f);
    if (!show) {
        return;
    }
    FillCutscenePathLists();
    const int32_t row = panel->GetListBox(L"LSB_PATH_LIST")->SelectedIndex;
    // An empty list has no entry for row -1, and the fields are then left as they were.
    if (CMVCutscenePath* entry = GetCutscenePath(Cut(), row)) {
        panel->GetComboBox(L"COM_PATH_SORT")->SetSelectedIndex(entry->Sort + 1);
        SetBoxText(panel, L"EDB_START_TIME", L"%f", (double)entry->StartTime);
        SetBoxText(panel, L"EDB_DURATION", L"%f", (double)entry->Duration);
    }
}

// ---------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------

namespace {

float FrameTime()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

void StepPlayback(CGuiPanel* panel)
{
    CCutscene* c = Cut();
    const bool playing = !Stopped();
    // Acts on the first frame of playback only: a selected key could not be edited while the
    // cutscene plays.
    if (playing && !State.WasPlaying) {
        ClearKeySelection();
    }
    State.WasPlaying = playing;
    // The first frame just notes the sequence, so opening the panel does not count as a change.
    if (!State.SeenSet) {
        State.SeenSequence = c->SequenceIndex;
        State.SeenSet = true;
    }
    if (!playing) {
        return;
    }
    PlaceTimeMarker(1);
    SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.4f", (double)c->SequenceTime);
    // Lengths, margins and keys belong to one sequence, so all of them are rebuilt when playback
    // passes into another. The number box is compared as well, so that a box showing something
    // else is put right.
    if (c->SequenceIndex != State.SeenSequence || (int32_t)BoxNumber(panel->GetEditBox(L"EDB_TT_SEQNOVAL")) != c->SequenceIndex) {
        State.SeenSequence = c->SequenceIndex;
        RefreshTimelineFields();
        PlaceKeyMarkers(FirstRow(panel));
        SetBoxText(panel, L"EDB_TT_SEQNOVAL", L"%d", (int)c->SequenceIndex);
    }
}

// Pilot mode and the preview exclude each other: looking through the cutscene camera shows the
// thirds lines, looking from outside shows the path, key markers and camera model. Without
// sequences neither is shown.
void StepOverlays(CGuiPanel* panel)
{
    const bool pilot = panel->GetCheckBox(L"CHB_PILOT")->Checked;
    const bool sequences = Cut()->Sequences.ElementNum() > 0;
    SetCutsceneCameraPreview(!pilot && sequences);
    if (CGuiPanel* overlay = EditorPanel(EP_THIRDS)) {
        static const wChar* const LINES[] = { L"SPR_THIRD_V0", L"SPR_THIRD_V1", L"SPR_THIRD_H0", L"SPR_THIRD_H1" };
        for (const wChar* key : LINES) {
            overlay->GetSpriteHolder(key)->SetVisible(pilot && sequences);
        }
    }
}

// Every path of the cutscene marked in the view for the frame.
void StepPathMarks()
{
    CCutscene* c = Cut();
    if (c->Sequences.ElementNum() == 0) {
        return;
    }
    for (int32_t i = 0; i < GetCutscenePathCount(c); i++) {
        if (const CMVPath* path = GetCutscenePathObject(c, i)) {
            AddDebugIcosahedron(path->Position, CUTSCENE_PATH_MARK_SIZE, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f), 0.0f, 1);
        }
    }
}

// Time does not count while a save is pending or while the name is "_", which stands for a
// cutscene without a file. Here a save is only requested; StepFiles writes it.
void StepAutosaveTimer()
{
    if (State.AutosavePending || wcscmp(GetCutsceneFileName(Cut()), L"_") == 0) {
        return;
    }
    State.AutosaveTimer += FrameTime();
    if (State.AutosaveTimer >= CUTSCENE_AUTOSAVE_SECONDS) {
        State.AutosaveTimer = 0.0f;
        State.AutosavePending = true;
    }
}

void StepRows(CGuiPanel* panel)
{
    CScrollBar* rows = panel->GetScrollBar(L"SCR_CAMPARAM");
    if (rows->Changed) {
        RefreshTrackRows(rows->SliderPosition);
        PlaceKeyMarkers(rows->SliderPosition);
    }
    CDynamicRangeScrollBar* range = KeyRange(panel);
    if (range && range->Changed) {
        // Zoom and scroll move the markers but not the rows, so the rows are not refreshed here.
        PlaceKeyMarkers(rows->SliderPosition);
    }
    const qeFloat2 m = GetGuiMousePosition();
    const bool inKeys = m.x >= panel->Position.x + 3.0f && m.x <= panel->Position.x + 808.0f &&
                        m.y >= panel->Position.y + 57.0f && m.y <= panel->Position.y + 164.0f;
    if (inKeys && (Input.Cursor.wheelUp || Input.Cursor.wheelDown)) {
        // One row per wheel step, kept within the slider's range: at position 4, wheel down gives
        // 5, which is set back to 4. Setting the position here does not rely on Changed, so rows
        // and markers are refreshed directly.
        int32_t first = rows->SliderPosition + (Input.Cursor.wheelDown ? 1 : -1);
        first = first < 0 ? 0 : (first > rows->SliderPositionMax ? rows->SliderPositionMax : first);
        rows->SliderPosition = first;
        RefreshTrackRows(first);
        PlaceKeyMarkers(first);
    }
}

void StepTimeDrag(CGuiPanel* panel)
{
    const float mx = GetGuiMousePosition().x;
    if (panel->GetButton(L"BTN_CURRENTTIME")->Pressed && !State.TimeDrag) {
        State.TimeDrag = true;
        State.TimeDragX = mx - 7.0f;
    }
    // Below 0.1 of movement nothing happens, so a click on the time marker does not change the
    // time.
    if (!State.TimeDrag || std::fabs(mx - 7.0f - State.TimeDragX) <= 0.1f) {
        return;
    }
    if (!Input.Cursor.leftDown) {
        State.TimeDrag = false;
        return;
    }
    // Goes through the controller, so that an attached camera follows the drag as it happens.
    ApplyTime(MouseTime(panel, mx));
    PlaceTimeMarker(1);
    SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.2f", (double)Cut()->SequenceTime);
    SetBoxText(panel, L"EDB_TT_CURFRAMEVAL", L"%d", (int)CutsceneFrameNumber(Cut()->SequenceTime));
    SetBoxText(panel, L"EDB_TT_TOTTIMEVAL", L"%0.2f", (double)Cut()->Clock);
}

// True only if the file was opened and read. A file that cannot be opened leaves the cutscene and
// its name alone; one that cannot be read takes the name away.
bool LoadCutsceneFile(const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"r,ccs=UNICODE") != 0) {
        return false;                          // the open logged it; the cutscene stays
    }
    wChar token[FILEIO_TOKEN_CAPACITY];
    const bool read = Controller()->loadCutscene(&file, token);
    // Closed before the result is looked at, so both outcomes release the file.
    file.CloseFile();
    if (!read) {
        SetCutsceneFileName(Cut(), L"_");      // the refused file emptied the cutscene: never saved over it
    }
    return read;
}

/*
================
NewCutscene

When the chosen file cannot be written, the template stays loaded without a file: its
name goes back to "_", so that neither Save nor the autosave writes over the template.
================
*/
void NewCutscene()
{
    wChar path[512] = L"";
    if (!ChooseEditorSaveFile(L"Cutscene file", CUTSCENE_FILTER, L"cutsc", path, 512)) {
        return;
    }
    if (NewCutsceneFile(path)) {
        EnterCutscene();
    }
}

// Cancelling the dialog changes nothing. After a successful load the time goes to the start, and
// the path lists are filled again because they still show the former cutscene.
void OpenCutscene()
{
    wChar path[512] = L"";
    if (!ChooseEditorFile(L"Cutscene file", CUTSCENE_FILTER, L"cutsc", path, 512)) {
        return;
    }
    if (!LoadCutsceneFile(path)) {
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Cutscene not opened: %s", path);
        return;
    }
    LogMessage(L"Cutscene opened <%s>", path);
    EnterCutscene();
    FillCutscenePathLists();
}

// The timer and the pending mark are reset whether or not the save worked, so a failing autosave
// is tried again after a full interval and not in each frame. A manual save also cancels a waiting
// autosave.
void SaveCurrentCutscene(bool autosave)
{
    SaveCutsceneFile(autosave);
    State.AutosavePending = false;
    State.AutosaveTimer = 0.0f;
}

}   // namespace

// Loads the template, writes it under the chosen path and gives the cutscene that name only after
// the write succeeded. Returns false with a message if the template cannot be read or the new file
// cannot be written.
bool NewCutsceneFile(const wChar* path)
{
    if (!LoadCutsceneFile(CUTSCENE_TEMPLATE_PATH)) {
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Cutscene template not readable: %s", CUTSCENE_TEMPLATE_PATH);
        return false;
    }
    if (!SaveCutsceneToFile(Cut(), path)) {
        SetCutsceneFileName(Cut(), L"_");      // never the template's own path
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Cutscene not created: %s", path);
        return false;
    }
    SetCutsceneFileName(Cut(), path);
    LogMessage(L"Cutscene created <%s>", path);
    return true;
}

// Writes to the cutscene's own file, or to the backup name for an autosave, and returns whether it
// was written. The cutscene keeps its name either way, so an autosave does not redirect later
// saves.
bool SaveCutsceneFile(bool autosave)
{
    const wChar* name = GetCutsceneFileName(Cut());
    if (wcscmp(name, L"_") == 0) {
        if (!autosave) {                       // a cutscene without a file is not written
            EnsureEditorErrorLine();
            EditorErrorLine->Print(L"The cutscene has no file yet: use New or Open");
            LogMessage(L"Error! SaveCutscene: the cutscene has no file");
        }
        return false;
    }
    // The extra 32 characters hold the backup ending, which is 21 long, for a name that does not
    // end in ".cutsc" and so keeps its full length.
    wChar target[CUTSCENE_FILE_PATH_LENGTH + 32];
    if (autosave) {
        CutsceneAutosaveName(name, target, (int)(sizeof(target) / sizeof(target[0])));
    } else {
        copywchar(name, (int)(sizeof(target) / sizeof(target[0])), target);
    }
    if (!SaveCutsceneToFile(Cut(), target)) {
        return false;
    }
    LogMessage(L"Cutscene saved <%s>", target);
    return true;
}

namespace {

void StepFiles(CGuiPanel* panel)
{
    // File actions wait until playback stops; an autosave that falls due meanwhile stays pending.
    if (!Stopped()) {
        return;
    }
    if (panel->GetButton(L"BTN_NEW")->Clicked) {
        NewCutscene();
    }
    if (panel->GetButton(L"BTN_OPEN")->Clicked) {
        OpenCutscene();
    }
    const bool save = panel->GetButton(L"BTN_SAVE")->Clicked;
    if (save || State.AutosavePending) {
        // A click on Save wins over a pending autosave: the argument is then false and the real
        // file is written. Otherwise the backup is.
        SaveCurrentCutscene(!save);
    }
}

void StepPilot(CGuiPanel* panel)
{
    CCheckBox* pilot = panel->GetCheckBox(L"CHB_PILOT");
    // Acts on the change and not on the state, so the camera is attached once and not in each
    // frame.
    if (!pilot->Toggled) {
        return;
    }
    QDL_CameraController* controller = Controller();
    EditorCameraState& camera = GetEditorCamera();
    if (pilot->Checked) {
        camera.Mode = 3;
        controller->attachCamera(&QEngine->Camera);
        // Applies the current time at once, so the view moves to the cutscene camera even while
        // playback stands still.
        Command(6);
    } else {
        camera.Mode = 2;
        controller->detachCamera();
        // The editor camera's target is set to the place where the view was left.
        camera.Target = QEngine->Camera.Position;
    }
}

void StepPlaybackButtons(CGuiPanel* panel)
{
    CCutscene* c = Cut();
    // Without a duration there is nothing to play or step through. Written as a negation, the test
    // also turns away a duration that is not a number.
    if (!(c->Duration > 0.001f)) {
        return;
    }
    auto after = [&]() {
        RefreshTimelineFields();
        PlaceTimeMarker(1);
    };
    if (panel->GetButton(L"BTN_PLAY")->Clicked) {
        // At the end of the cutscene Play first goes back to the start: with Duration 20 and Clock
        // 20, command 2 runs before command 0.
        if (!(c->Duration > c->Clock)) {
            Command(2);
            after();
        }
        Command(0);
    }
    if (panel->GetButton(L"BTN_PAUSE")->Clicked) {
        Command(1);
    }
    struct Step {
        const wChar* Button;
        int32_t      Command;
        int          Key;                      // released key, 0 none
    };
    static const Step STEPS[] = { { L"BTN_GOTOSTART", 2, 0 }, { L"BTN_GOTOEND", 3, 0 },    { L"BTN_KEYPREV", 4, 0 },
                                  { L"BTN_KEYNEXT", 5, 0 },   { L"BTN_PREVFRAME", 7, VK_LEFT }, { L"BTN_NEXTFRAME", 8, VK_RIGHT } };
    for (const Step& step : STEPS) {
        // Reacts to the release of the key, so one press moves one frame however long it is held.
        const bool key = step.Key && KeyboardFree() && Input.keyStates[step.Key == VK_LEFT ? SCAN_LEFT : SCAN_RIGHT].released;
        if (panel->GetButton(step.Button)->Clicked || key) {
            Command(step.Command);
            after();
        }
    }
}

void StepEndAndMargins(CGuiPanel* panel)
{
    CEditBox* end = panel->GetEditBox(L"EDB_BT_TEND");
    // Text without a number reads as 0 and is ignored, like a length of 0 or less. Refreshing the
    // fields afterwards also sets the margins to 5 percent of the new length.
    if (EditEnded(end) && BoxNumber(end) > 0.0f) {
        SetSequenceLength(Cut(), BoxNumber(end));
        RefreshTimelineFields();
        PlaceKeyMarkers(FirstRow(panel));
    }
    // New margins only change the visible range, so placing the markers again is enough.
    if (EditEnded(panel->GetEditBox(L"EDB_BT_LMARGIN")) || EditEnded(panel->GetEditBox(L"EDB_BT_RMARGIN"))) {
        PlaceKeyMarkers(FirstRow(panel));
    }
}

void StepKeyMarkers(CGuiPanel* panel)
{
    const float mx = GetGuiMousePosition().x;
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    for (size_t i = 0; i < State.Markers.size(); i++) {
        CButton* button = Marker(panel, i);    // hidden ones too: a key dragged off the strip comes back
        MarkerLook(button, IsSelectedKey(button->UserValue));
        if (State.KeyDrag && std::fabs(mx - 7.0f - State.KeyDragX) > 0.1f) {
            if (!Input.Cursor.leftDown) {
                State.KeyDrag = false;
                // The keys are sorted at the release and not during the drag, so that sel.Key
                // keeps pointing to the same key meanwhile. With keys at 0, 2 and 5, dragging key
                // 1 to 7 makes it key 2, and the selection takes the new index.
                sel.Key = ResortSelectedKey(Cut());
                // Sorting changes the indices inside the markers' ids, so they are handed out
                // again, and this loop must not go on with the old ones.
                PlaceKeyMarkers(FirstRow(panel));
                return;
            }
            // Only the selected key's button is moved. The others keep their ids and places until
            // the release.
            if (IsSelectedKey(button->UserValue)) {
                if (float* time = GetCutsceneKeyTime(sel.Sequence, sel.Track, sel.Key)) {
                    *time = RoundCutsceneTime(MouseTime(panel, mx));
                    float l, r, z, s;
                    StripView(panel, &l, &r, &z, &s);
                    const float h = CutsceneStripFraction(*time, l, r, z, s);
                    button->SetPosition(qeFloat2(std::floor(CUTSCENE_STRIP_WIDTH * h + CUTSCENE_STRIP_X), button->Position.y));
                    button->RefreshScreenPosition(panel->Position);
                    button->ShowButton(h >= 0.0f && h <= 1.0f);
                    RefreshKeyBox(false);
                }
            }
        }
        // Hidden markers take part in a running drag but cannot start one.
        if (button->Visible && button->Pressed && !State.KeyDrag) {
            State.KeyDrag = true;
            State.KeyDragX = mx - 7.0f;
            if (IsSelectedKey(button->UserValue)) {
                // Applied while the selection still names this key, and before RefreshKeyBox
                // refills the box.
                ApplyKeyBox();
            }
            SplitCutsceneKeyId(button->UserValue, &sel.Sequence, &sel.Track, &sel.Key);
            MarkerLook(button, true);
            RefreshKeyBox(true);
            PlaceKeyMarkers(FirstRow(panel));
            // The press still selects the key. Events are exempt, so their first key can be
            // dragged.
            if (sel.Track < CUTSCENE_EVENTS_TRACK && sel.Key == 0) {
                State.KeyDrag = false;         // the first key of a track stays at 0
            }
            return;
        }
    }
    // A press on the empty strip clears the selection.
    const qeFloat2 m = GetGuiMousePosition();
    const bool inKeys = m.x >= panel->Position.x + 3.0f && m.x <= panel->Position.x + 808.0f &&
                        m.y >= panel->Position.y + 57.0f && m.y <= panel->Position.y + 164.0f;
    if (Input.Cursor.leftPressed && inKeys && !State.KeyDrag && sel.Track >= 0) {
        // The box is applied before the selection goes, because afterwards there is no key left
        // for its values.
        ApplyKeyBox();
        ClearKeySelection();
    }
}

void AddKeyOnTrack(CGuiPanel* panel, int32_t track, float time)
{
    AddKeyAtTime(Cut(), track, time);
    LogMessage(L"Cutscene key on track %d at %0.2f", (int)track, (double)time);
    PlaceKeyMarkers(FirstRow(panel));
}

// Adds a key in two ways: a double click on a row puts it at the mouse's time, and Insert puts it
// at the current time on the row under the mouse. The track is the row number plus the first
// visible track.
void StepAddKeys(CGuiPanel* panel)
{
    const int32_t first = FirstRow(panel);
    const bool insert = KeyboardFree() && IsKeyDownWhenFocused(VK_INSERT);
    for (int32_t r = 0; r < ROW_COUNT; r++) {
        float& timer = State.RowClickTimer[r];
        // The double-click timer: a click adds 0.25 and the frame time takes it down again. A
        // second click 0.1 seconds later finds 0.15, reaches 0.40 and adds the key; after 0.25
        // seconds or more it starts again from 0. The 0.00001 of slack keeps a single click from
        // passing the limit.
        timer -= FrameTime();
        timer = timer < 0.0f ? 0.0f : (timer > 1.0f ? 1.0f : timer);
        wChar key[16];
        FormatString(key, L"SPR_ROW%d", (int)r);
        CSpriteHolder* row = panel->GetSpriteHolder(key);
        if (row->Clicked) {
            timer += 0.25f;
            if (timer > 0.25001f) {
                // Back to 0, so that a third quick click counts as a first one.
                timer = 0.0f;
                AddKeyOnTrack(panel, first + r, RoundCutsceneTime(MouseTime(panel, GetGuiMousePosition().x)));
            }
        }
        if (insert && row->IsMouseOver()) {
            AddKeyOnTrack(panel, first + r, Cut()->SequenceTime);
        }
    }
}

void StepKeyCommands(CGuiPanel* panel)
{
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    // A track's first key can be neither deleted nor moved with Home, the events track included.
    const bool keyAbove0 = sel.Track >= 0 && sel.Key > 0;
    const bool del = panel->GetButton(L"BTN_REMOVEKEY")->Clicked || (KeyboardFree() && IsKeyDownWhenFocused(VK_DELETE));
    if (del && keyAbove0) {
        DeleteSelectedKey(Cut());
        ClearKeySelection();
        // The deleted key was the selection, so the commands below have no key to work on in this
        // frame.
        return;
    }
    if (KeyboardFree() && IsKeyDownWhenFocused(VK_HOME) && keyAbove0) {
        if (float* time = GetCutsceneKeyTime(sel.Sequence, sel.Track, sel.Key)) {
            *time = Cut()->SequenceTime;
            // The new time may put the key before or after its neighbours, so the list is sorted
            // and the selection takes the new index before the markers are placed.
            sel.Key = ResortSelectedKey(Cut());
            PlaceKeyMarkers(FirstRow(panel));
            RefreshKeyBox(false);
        }
    }
    const bool gotoKey = panel->GetButton(L"BTN_GOTOKEY")->Clicked;
    const bool preview = panel->GetButton(L"BTN_PREVIEWKEY")->Clicked;
    if ((gotoKey || preview) && sel.Track >= 0) {
        ApplyTime(GetSelectedKeyTime(Cut()));
        PlaceTimeMarker(1);
        SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.4f", (double)Cut()->SequenceTime);
        CCheckBox* pilot = panel->GetCheckBox(L"CHB_PILOT");
        if (preview && !pilot->Checked) {
            pilot->Checked = true;
            // StepPilot acts only when Toggled is set and has already run in this frame, so the
            // mark is set by hand and the function called directly.
            pilot->Toggled = true;
            StepPilot(panel);
        }
    }
    if (panel->GetButton(L"BTN_CAPTURECAMERA")->Clicked) {
        const CCamera& camera = QEngine->Camera;
        qeMatrix view, world;
        // The view matrix leads from the world to the camera; its inverse is the camera's own
        // placement in the world, which is what the keys are captured from.
        MatrixLookToLH(view, camera.Position, camera.ViewDirection, camera.Up);
        InvertMatrix(world, view);
        CaptureCameraKeys(Cut(), world, Cut()->SequenceTime);
        LogMessage(L"Cutscene camera captured at %0.2f (%0.2f, %0.2f, %0.2f)", (double)Cut()->SequenceTime,
                   (double)camera.Position.x, (double)camera.Position.y, (double)camera.Position.z);
        PlaceKeyMarkers(FirstRow(panel));
    }
}

// Common end of the sequence buttons. Key ids contain the sequence number, so the old selection is
// dropped, and the fields come before the markers, which depend on the margin boxes.
void AfterSequenceChange(CGuiPanel* panel)
{
    ClearKeySelection();
    RefreshTimelineFields();
    PlaceKeyMarkers(FirstRow(panel));
    SetBoxText(panel, L"EDB_TT_SEQNOVAL", L"%d", (int)Cut()->SequenceIndex);
}

void StepSequences(CGuiPanel* panel)
{
    CCutscene* c = Cut();
    // Count and index are read once at the top, so the tests below share the values from the start
    // of the frame.
    const int32_t n = (int32_t)c->Sequences.ElementNum();
    const int32_t cur = c->SequenceIndex;
    if (panel->GetButton(L"BTN_SEQNEXT")->Clicked && cur + 1 < n) {
        Controller()->seekCutscene(c->Sequences[(uint32_t)cur + 1]->Timestamp);
        AfterSequenceChange(panel);
    }
    // The upper bound keeps the target within the list even if the index stands one past the last
    // sequence.
    if (panel->GetButton(L"BTN_SEQPREV")->Clicked && cur > 0 && cur <= n) {
        SelectSequence(c, cur - 1);
        AfterSequenceChange(panel);
    }
    if (panel->GetButton(L"BTN_SEQADD")->Clicked && cur >= 0 && cur < n) {
        const CCutsceneSequence* s = c->Sequences[(uint32_t)cur];
        // The new sequence starts where the current one ends: timestamp 10 and length 5 give 15.
        // It is then selected as the next index.
        AddSequence(c, s->Timestamp + s->Length);
        SelectSequence(c, cur + 1);
        AfterSequenceChange(panel);
    }
    // The last remaining sequence cannot be removed.
    if (panel->GetButton(L"BTN_SEQREM")->Clicked && n >= 2 && cur >= 0 && cur < n) {
        RemoveSequence(c, cur);
        // Selects the sequence that moved up into the gap, or the new last one: removing index 2
        // of three leaves two, so index 1 is chosen.
        SelectSequence(c, cur < (int32_t)c->Sequences.ElementNum() ? cur : (int32_t)c->Sequences.ElementNum() - 1);
        AfterSequenceChange(panel);
    }
    CEditBox* seq = panel->GetEditBox(L"EDB_TT_SEQNOVAL");
    // A number typed here does not change the sequence. Once the box loses the focus, the current
    // number is put back.
    if ((int32_t)BoxNumber(seq) != c->SequenceIndex && !seq->HasFocus) {
        SetBoxText(panel, L"EDB_TT_SEQNOVAL", L"%d", (int)c->SequenceIndex);
    }
}

void StepPaths(CGuiPanel* panel)
{
    if (panel->GetButton(L"BTN_EXTENDPANEL")->Clicked) {
        ShowCutscenePathTools(!State.PathToolsShown);
    }
    if (!State.PathToolsShown) {
        return;
    }
    if (panel->GetButton(L"BTN_ADD_PATH")->Clicked) {
        ShowPathsPanel();
    }
    CListBox* list = panel->GetListBox(L"LSB_PATH_LIST");
    const int32_t row = list->SelectedIndex;
    if (panel->GetButton(L"BTN_DELETE_PATH")->Clicked && GetCutscenePath(Cut(), row)) {
        RemoveCutscenePath(Cut(), row);
        FillCutscenePathLists();
        // The rows have moved up, so the row number read above may no longer fit its entry;
        // editing goes on in the next frame.
        return;
    }
    CMVCutscenePath* entry = GetCutscenePath(Cut(), row);
    if (!entry) {
        return;
    }
    CComboBox* sort = panel->GetComboBox(L"COM_PATH_SORT");
    // A newly chosen path fills the fields before they are read below, so values shown for the
    // former path do not go into this one.
    if (list->SelectionChanged) {
        sort->SetSelectedIndex(entry->Sort + 1);
        SetBoxText(panel, L"EDB_START_TIME", L"%f", (double)entry->StartTime);
        SetBoxText(panel, L"EDB_DURATION", L"%f", (double)entry->Duration);
    }
    if (sort->SelectionChanged) {
        // Row 0, "Global", is stored as -1 and Sequence_0 as 0, the reverse of the + 1 used for
        // display.
        entry->Sort = sort->ListBox.SelectedIndex - 1;
    }
    // Both time fields are taken over on Enter alone; leaving the box without it does not change
    // the entry.
    if (panel->GetEditBox(L"EDB_START_TIME")->EnterPressed) {
        entry->StartTime = BoxNumber(panel->GetEditBox(L"EDB_START_TIME"));
    }
    if (panel->GetEditBox(L"EDB_DURATION")->EnterPressed) {
        entry->Duration = BoxNumber(panel->GetEditBox(L"EDB_DURATION"));
    }
}

}   // namespace

/*
================
UpdateCutsceneTimelinePanel

Every frame while panel 44 is shown. While the cutscene plays, only the display, the
overlays, the autosave timer, playback and the sequence and path controls act.
================
*/
void UpdateCutsceneTimelinePanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The count is tested before the panel is used, as the panel's number must lie within the
    // container.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_CUTSCENE_TIMELINE || !IsPanelVisible(EP_CUTSCENE_TIMELINE)) {
        return;
    }
    CGuiPanel* panel = Timeline();
    // The controller advances first, so the steps below show and edit the time of this frame.
    Controller()->update(FrameTime());
    const bool empty = Cut()->Sequences.ElementNum() == 0;
    panel->GetSpriteHolder(L"SPR_MAINBLOCK0")->SetVisible(empty);
    panel->GetSpriteHolder(L"SPR_MAINBLOCK1")->SetVisible(empty);
    StepPlayback(panel);
    StepOverlays(panel);
    StepPathMarks();
    StepAutosaveTimer();
    StepRows(panel);
    // Read once, so the time drag and the key edits go by the same state even if a button between
    // them starts playback in this frame.
    const bool stopped = Stopped();
    if (stopped) {
        StepTimeDrag(panel);
    }
    StepFiles(panel);
    StepPilot(panel);
    CEditBox* time = panel->GetEditBox(L"EDB_TT_CURTIMEVAL");
    if (EditEnded(time)) {
        ApplyTime(BoxNumber(time));
        LogMessage(L"Cutscene time %0.2f from <%s>", (double)Cut()->SequenceTime, time->EditText);
        PlaceTimeMarker(1);
        // Written back from the cutscene, so the box shows the time that was really set and not
        // the typed text.
        SetBoxText(panel, L"EDB_TT_CURTIMEVAL", L"%0.4f", (double)Cut()->SequenceTime);
    }
    StepPlaybackButtons(panel);
    if (stopped) {
        StepEndAndMargins(panel);
        StepKeyMarkers(panel);
        StepAddKeys(panel);
        StepKeyCommands(panel);
    }
    // Runs during playback as well, after the key steps, so it sees the selection they leave
    // behind.
    UpdateCutsceneKeyBox();
    StepSequences(panel);
    StepPaths(panel);
}
