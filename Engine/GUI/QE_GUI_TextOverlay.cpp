/*
 * Prints timed lines of text over the screen, into one of a fixed set of panels or a default one.
 * PrintToScreen formats a text and hands it to the panel chosen by CurrentOverlayIndex, which
 * updates the line with the same key or appends a new one. TextOverlayCommand drives the rest:
 * once the panels are initialised and enabled, its frame command drops expired lines, rebuilds the
 * text windows, batches and renders the panels, and ages the lines. A mutex-guarded queue of
 * pointers stands apart from this.
 */
#include "QE_GUI_TextOverlay.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Draw.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

TextOverlay   GameTextOverlay;
OverlayPanel* CurrentOverlay = nullptr;
// While this is -1 no panel is selected and PrintToScreen prints nothing.
int32_t       CurrentOverlayIndex = -1;
bool          OverlayInitialised = false;
bool          OverlayEnabled = false;

static OverlayPanel  Overlays[OVERLAY_COUNT];
// Serves every index from OVERLAY_COUNT up.
static OverlayPanel  DefaultOverlayPanel;
// Holds borrowed pointers, refilled by each collection. Up to OVERLAY_COUNT + 1 panels can be
// listed, so there must be at least that many slots.
static OverlayPanel* OverlayDrawList[OVERLAY_DRAW_SLOTS] = {};
static int32_t       OverlayDrawCount = 0;

static const wChar* const OVERLAY_PANEL_PATH = L"MorvaData\\Panels\\DefaultEmptyPanel.pan";
static const float        OVERLAY_RESERVED_LINES = 50;

// Overlay panel --------------------------------------------------------------------------

OverlayPanel::OverlayPanel()
    : OverlaySize(0.0f, 0.0f)
    , MaximumSize(0.0f, 0.0f)
    , TextWindow(nullptr)
{
}

OverlayPanel::~OverlayPanel()
{
    delete TextWindow;
}

void OverlayPanel::Init()
{
    Lines.GrowTo((int32_t)OVERLAY_RESERVED_LINES);
    OverlaySize = qeFloat2(10.0f, 10.0f);
    MaximumSize = qeFloat2(1400.0f, 630.0f);
    Load(OVERLAY_PANEL_PATH);
    Dragging = false;
    SetVisible(true);
    TransitionState = 0;
    SetOverlaySize(10.0f, 10.0f);
    // Lets Init run again without leaking the earlier window; deleting null does nothing.
    delete TextWindow;
    TextWindow = new CHintBox(this, qeFloat2(0.0f, 0.0f), qeFloat2(10.0f, 10.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
    TextWindow->Clear();
    TextWindow->SetAutoGrow(true, true);
}

// The frame's sprites keep the size the panel file gave them; the maximum only grows.
void OverlayPanel::SetOverlaySize(float w, float h)
{
    SetSize(qeFloat2(w, h));
    OverlaySize = qeFloat2(w, h);
    // From 1400 x 630, a size of 1920 x 1080 raises both values, while 10 x 10 changes neither.
    MaximumSize = qeFloat2(MaximumSize.x > w ? MaximumSize.x : w, MaximumSize.y > h ? MaximumSize.y : h);
    // The window is still null in the first Init, which sets the size before creating it.
    if (TextWindow) {
        TextWindow->SetSize(qeFloat2(w, h));
    }
}

/*
=================
OverlayPanel::AddLine

A keyed line is updated in place; an expired keyed line stays expired and goes at the
next refresh. Lines without a key are always appended.
=================
*/
void OverlayPanel::AddLine(float time, const wChar* key, const wChar* text)
{
    if (key && key[0]) {
        for (int32_t i = 0; i < Lines.Size; i++) {
            OverlayLine& line = Lines[i];
            if (CompareWchar(line.Key, key)) {
                line.Time = time;
                copywchar(text, line.Text);
                // An empty text keeps the line and its time, but Refresh does not show it.
                line.Active = text[0] != 0;
                return;
            }
        }
    }
    const int32_t index = Lines.Size;
    // Both the result and the size are checked, so Lines[index] is touched only when it exists.
    if (FAILED(Lines.SetSize(index + 1)) || Lines.Size != index + 1) {
        LogMessage(L"Error! PrintToScreen no room for line %d", index);
        return;
    }
    OverlayLine& line = Lines[index];
    // Refresh drops lines by lowering Size alone, so a reused slot may hold an old line; this
    // clears it.
    line = OverlayLine{};
    line.Active = text[0] != 0;
    line.Expired = false;
    copywchar(key ? key : L"", line.Key);
    copywchar(text, line.Text);
    line.Style.FontId = GetDefaultTextFont();
    line.Style.Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    line.Time = time;
}

/*
=================
OverlayPanel::Refresh

The window may grow again in each refresh until its lines pass the maximum size; from
then on in this refresh it keeps the maximum, and its clip rectangle cuts the rest off.
=================
*/
void OverlayPanel::Refresh()
{
    if (!TextWindow) {
        return;
    }
    // The window is rebuilt from nothing each time, so changed and dropped lines need no tracking.
    TextWindow->Clear();
    TextWindow->SetAutoGrow(true, true);
    int32_t kept = 0;
    // Closes the gaps in place and keeps the order: with the second of three lines expired, the
    // third moves to slot 1 and Size becomes 2.
    for (int32_t i = 0; i < Lines.Size; i++) {
        if (!Lines[i].Expired) {
            if (kept != i) {
                // This is a raw byte copy, so OverlayLine must stay trivially copyable. Here kept
                // is below i, so the two slots differ.
                memcpy(&Lines[kept], &Lines[i], sizeof(OverlayLine));
            }
            kept++;
        }
    }
    Lines.Size = kept;
    for (int32_t i = 0; i < Lines.Size; i++) {
        const OverlayLine& line = Lines[i];
        if (line.Active) {
            HintLineStyle style;
            style.FontId = line.Style.FontId;
            TextWindow->SetStyle(style);
            TextWindow->AddTextLine(line.Text);
        }
        // Tested after each line, because the line just added may have grown the window.
        if (TextWindow->GetCursor() > MaximumSize.y) {
            TextWindow->SetSize(qeFloat2(TextWindow->GetSize().x, MaximumSize.y));
            TextWindow->GrowHeight = false;
        }
        if (TextWindow->GetSize().x > MaximumSize.x) {
            TextWindow->SetSize(qeFloat2(MaximumSize.x, TextWindow->GetSize().y));
            TextWindow->GrowWidth = false;
        }
    }
    TextWindow->UpdateClip();
}

void OverlayPanel::ReleaseOverlay()
{
    Lines.Clear();
    delete TextWindow;
    // Cleared so that Refresh returns early and the destructor does not delete the window twice.
    TextWindow = nullptr;
    ReleaseControls();
}

// Printing -------------------------------------------------------------------------------

OverlayPanel* GetOverlay(int32_t index)
{
    if (index < 0) {
        return nullptr;
    }
    // Loops that are to reach the default panel too run up to OVERLAY_COUNT inclusive.
    return index < OVERLAY_COUNT ? &Overlays[index] : &DefaultOverlayPanel;
}

/*
=================
TextOverlay::PrintToScreen

The formatted text is cut to its buffer: the wide formatter never writes past it.
=================
*/
void TextOverlay::PrintToScreen(float time, const wChar* key, const wChar* format, ...)
{
    CurrentOverlay = GetOverlay(CurrentOverlayIndex);
    // Written as a negated test so that NaN is refused along with negative times. A time of 0
    // passes, and the line expires the first time it is aged.
    if (!CurrentOverlay || !(time >= 0.0f) || !format) {
        return;
    }
    wChar   text[OVERLAY_TEXT_CAPACITY];
    va_list args;
    va_start(args, format);
    const int written = FormatStringV(text, format, args);
    va_end(args);
    // A negative result is taken as a cut text; the closing zero is set by hand so that later
    // copies end inside the buffer.
    if (written < 0) {
        text[OVERLAY_TEXT_CAPACITY - 1] = 0;
        LogMessage(L"Warning! PrintToScreen text cut to %d characters", OVERLAY_TEXT_CAPACITY - 1);
    }
    CurrentOverlay->AddLine(time, key, text);
}

// Returns the shared object so that a print into panel 0 can follow in the same expression.
TextOverlay* SelectFirstOverlay()
{
    CurrentOverlayIndex = 0;
    return &GameTextOverlay;
}

OverlayPanel* GetCurrentOverlay() { return CurrentOverlay; }
int32_t       GetCurrentOverlayIndex() { return CurrentOverlayIndex; }
void          ResetCurrentOverlayIndex() { CurrentOverlayIndex = 0; }
int32_t       GetOverlayDrawCount() { return OverlayDrawCount; }

OverlayPanel* SetCurrentOverlayFromIndex()
{
    CurrentOverlay = GetOverlay(CurrentOverlayIndex);
    return CurrentOverlay;
}

// The frame ------------------------------------------------------------------------------

void InitAllOverlays()
{
    // Repeated calls do nothing until ReleaseAllOverlays resets the flag.
    if (OverlayInitialised) {
        return;
    }
    for (int i = 0; i < OVERLAY_COUNT; i++) {
        Overlays[i].Init();
    }
    DefaultOverlayPanel.Init();
    // Comes after Init, which sets the size to 10 x 10. QEngine must exist by now.
    DefaultOverlayPanel.SetOverlaySize((float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight);
    OverlayInitialised = true;
}

void ReleaseAllOverlays()
{
    if (!OverlayInitialised) {
        return;
    }
    for (int i = 0; i < OVERLAY_COUNT; i++) {
        Overlays[i].ReleaseOverlay();
    }
    DefaultOverlayPanel.ReleaseOverlay();
    // Empties the draw list so that no released panel is drawn from it.
    OverlayDrawCount = 0;
    OverlayInitialised = false;
}

void RefreshAndCollectOverlays()
{
    OverlayDrawCount = 0;
    for (int i = 0; i <= OVERLAY_COUNT; i++) {
        OverlayPanel* overlay = GetOverlay(i);
        overlay->Refresh();
        // Tested after Refresh, which may have moved another line into slot 0.
        if (overlay->Lines.Size > 0 && overlay->Lines[0].Active) {
            OverlayDrawList[OverlayDrawCount++] = overlay;
        }
    }
}

void UpdateAndBatchOverlays()
{
    for (int32_t i = 0; i < OverlayDrawCount; i++) {
        OverlayDrawList[i]->UpdateWindowFrame();
        GuiPanelDraw(OverlayDrawList[i]);
    }
}

void RenderOverlays()
{
    for (int32_t i = 0; i < OverlayDrawCount; i++) {
        RenderGuiPanel(OverlayDrawList[i]);
    }
}

// Every overlay ages, drawn in this frame or not: an overlay whose first line is empty
// is left out of the drawing, and its lines still run out and go.
void AgeOverlayLines()
{
    const float step = QEngine ? QEngine->FrameDelta : 0.0f;
    for (int i = 0; i <= OVERLAY_COUNT; i++) {
        OverlayPanel* overlay = GetOverlay(i);
        for (int32_t l = 0; l < overlay->Lines.Size; l++) {
            OverlayLine& line = overlay->Lines[l];
            // With a Time of 1.0 and steps of 0.25 a line expires at the fourth ageing. It is only
            // marked here; the next Refresh removes it.
            line.Time -= step;
            if (line.Time <= 0.0f) {
                line.Expired = true;
            }
        }
    }
}

void TextOverlayCommand(int32_t command)
{
    switch (command) {
    case 0:
        InitAllOverlays();
        break;
    case 1:
        ReleaseAllOverlays();
        break;
    case 2:
        OverlayEnabled = true;
        break;
    case 3:
        OverlayEnabled = false;
        break;
    case 4:
        // Both flags are needed. Refreshing first keeps expired lines out of the drawing, and
        // ageing last lets a new line be drawn once however short its time.
        if (OverlayInitialised && OverlayEnabled) {
            RefreshAndCollectOverlays();
            UpdateAndBatchOverlays();
            RenderOverlays();
            AgeOverlayLines();
        }
        break;
    default:
        LogMessage(L"Error! TextOverlayCommand unknown command %d", command);
        break;
    }
}

// Pointer queue ---------------------------------------------------------------------------

LockedPointerQueue::LockedPointerQueue() : Busy(false), Entries(16, 16) {}

// The guard holds the mutex until the function returns, and Busy is true only within that time.
// The Entry allocated here is deleted by Pop.
void LockedPointerQueue::Push(void* pointer)
{
    EngineMutexGuard guard(Mutex);
    Busy = true;
    Entries.Add(new Entry{ pointer });
    Busy = false;
}

// Takes the oldest entry first. Null means an empty queue, so a null that was pushed looks the
// same to the caller.
void* LockedPointerQueue::Pop()
{
    EngineMutexGuard guard(Mutex);
    Busy = true;
    void* pointer = nullptr;
    if (Entries.ElementNum() > 0) {
        // Read before the entry that holds it is deleted.
        pointer = Entries[0]->Pointer;
        Entries.DeletePointerOrder(0);
    }
    Busy = false;
    return pointer;
}
