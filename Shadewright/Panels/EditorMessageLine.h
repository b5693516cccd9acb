#pragma once
// The editor's two self-expiring message lines at the foot of its window: the error line
// (every failure of an editor tool) and the information line (completions). Both draw
// into label 6 of the footer panel (panel 4); the error line has priority.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CLabel;

const int EDITOR_MESSAGE_CAPACITY = 2816;
const int EDITOR_MESSAGE_LABEL = 6;            // the footer's seventh label

class CEditorMessageLine {
public:
    wChar   Text[EDITOR_MESSAGE_CAPACITY];
    uint8_t NewText;
    float   Elapsed;
    float   DisplayTime;
    float   Colour[4];
    CLabel* Label;                             // not owned
    uint8_t Attached;
    uint8_t Visible;
    uint8_t Active;

    CEditorMessageLine();
    // Binds label 6 of the footer panel; false (nothing changed) without the panel or
    // without that label. Never re-binds.
    bool Attach();
    void Print(const wChar* format, ...);
    void Update(float dt);
    void ReShow();                             // the kept text again from the start
    void Clear();                              // empty text; the next update hides the label
    void SetColour(float r, float g, float b, float a);
};

// The text's colour factor at an elapsed time: the blink of the first four seconds times
// the fade over the last five per cent of the display time.
float EditorMessageFactor(float elapsed, float displayTime);

extern CEditorMessageLine* EditorErrorLine;
extern CEditorMessageLine* EditorInfoLine;
void EnsureEditorErrorLine();
void EnsureEditorInfoLine();
void DeleteEditorMessageLines();               // the information line, then the error line
// Once per frame: the first active line of the priority list drives the label, the
// later ones run in the background. The clock is the engine's microsecond clock.
void UpdateEditorMessageLines();
// The same with the frame time given (the tests').
void UpdateEditorMessageLinesBy(float dt);
