#pragma once
// The on-screen text overlay: short debug lines printed printf-style from anywhere in
// the game, shown for a number of seconds in one of ten overlay windows or in a
// screen-sized default one. Each overlay is a panel with a tooltip box that stacks its
// lines; the renderer refreshes, draws and ages the overlays once per frame.

#include "QE_GUI_HintBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"
#include "QE_Types.h"

#include <cstdint>

const int OVERLAY_KEY_CAPACITY = 64;
const int OVERLAY_TEXT_CAPACITY = 2816;
const int OVERLAY_COUNT = 10;                  // numbered overlays; the default one comes after them
const int OVERLAY_DRAW_SLOTS = OVERLAY_COUNT + 1;

struct OverlayLineStyle {
    int32_t  Reserved0;
    int32_t  FontId;
    qeFloat4 Color;
    int32_t  Reserved1;
};

struct OverlayLine {
    bool             Active;                   // the text is not empty
    bool             Expired;                  // removed at the next refresh
    wChar            Key[OVERLAY_KEY_CAPACITY];
    wChar            Text[OVERLAY_TEXT_CAPACITY];
    OverlayLineStyle Style;
    float            Time;                     // seconds left
};

class OverlayPanel : public CGuiPanel {
public:
    qeFloat2                  OverlaySize;
    qeFloat2                  MaximumSize;
    CGrowableArray<OverlayLine> Lines;
    CHintBox*                 TextWindow;      // owned; null before Init and after release

    OverlayPanel();
    ~OverlayPanel() override;
    void Init();
    void SetOverlaySize(float w, float h);
    void AddLine(float time, const wChar* key, const wChar* text);
    void Refresh();
    void ReleaseOverlay();
};

// The stateless object through which lines are printed.
class TextOverlay {
public:
    void PrintToScreen(float time, const wChar* key, const wChar* format, ...);
};

extern TextOverlay   GameTextOverlay;
extern OverlayPanel* CurrentOverlay;
extern int32_t       CurrentOverlayIndex;      // below 0 none, 0..9 an overlay, 10 and above the default one
extern bool          OverlayInitialised;
extern bool          OverlayEnabled;

TextOverlay*  SelectFirstOverlay();            // CurrentOverlayIndex = 0
OverlayPanel* GetCurrentOverlay();
int32_t       GetCurrentOverlayIndex();
OverlayPanel* SetCurrentOverlayFromIndex();
void          ResetCurrentOverlayIndex();
OverlayPanel* GetOverlay(int32_t index);       // 0..9, 10 the default one; null otherwise
int32_t       GetOverlayDrawCount();

void InitAllOverlays();
void ReleaseAllOverlays();
void RefreshAndCollectOverlays();
void UpdateAndBatchOverlays();
void RenderOverlays();
void AgeOverlayLines();
void TextOverlayCommand(int32_t command);      // 0 init, 1 release, 2 enable, 3 disable, 4 frame

// A queue of pointers guarded by its mutex, for handing lines between threads.
class LockedPointerQueue {
public:
    LockedPointerQueue();
    void  Push(void* pointer);
    void* Pop();                               // the oldest entry, null when empty
    bool  Busy;

private:
    struct Entry {
        void* Pointer;
    };
    CContainer<Entry> Entries;
    EngineMutex       Mutex;
};
