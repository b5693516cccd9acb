/*
 * Timed messages share one label in the editor's footer. Print stores a text and marks the line
 * active, provided Attach has found the label. Once per frame UpdateEditorMessageLines measures
 * the time passed and gives the label to the first active line, error before information, while
 * the other just ages. Update blinks, fades and finally hides the text, which stays stored so that
 * ReShow can start it again until Clear empties it.
 */
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

CEditorMessageLine* EditorErrorLine = nullptr;
CEditorMessageLine* EditorInfoLine = nullptr;

CEditorMessageLine::CEditorMessageLine()
    : NewText(0), Elapsed(0.0f), DisplayTime(15.0f), Colour{ 1.0f, 1.0f, 1.0f, 1.0f }, Label(nullptr), Attached(0),
      Visible(0), Active(0)
{
    Text[0] = 0;
}

/*
================
CEditorMessageLine::Attach

A footer panel with fewer than seven labels has no label 6: the line stays unattached
(and silent) instead of binding past the end of the panel's label list.
================
*/
bool CEditorMessageLine::Attach()
{
    if (Attached) {
        return true;
    }
    CGuiPanel* footer = EditorPanel(EP_STATUS);
    if (!footer) {
        return false;
    }
    if (footer->Label.ElementNum() <= (uint32_t)EDITOR_MESSAGE_LABEL || !footer->Label[EDITOR_MESSAGE_LABEL]) {
        LogMessage(L"Error! CEditorMessageLine::Attach: the footer panel has %d labels, label %d is missing",
                   (int)footer->Label.ElementNum(), EDITOR_MESSAGE_LABEL);
        return false;
    }
    Label = footer->Label[EDITOR_MESSAGE_LABEL];
    Attached = 1;
    return true;
}

// Without a successful Attach the message is dropped. Spaces become underscores, so "Mesh saved"
// is kept as "Mesh_saved". The label is not touched here: Update passes the text on when it sees
// NewText.
void CEditorMessageLine::Print(const wChar* format, ...)
{
    if (!Attached) {
        return;
    }
    va_list args;
    va_start(args, format);
    const int written = _vsnwprintf(Text, EDITOR_MESSAGE_CAPACITY - 1, format ? format : L"", args);
    va_end(args);
    if (written < 0 || written >= EDITOR_MESSAGE_CAPACITY - 1) {
        Text[EDITOR_MESSAGE_CAPACITY - 2] = 0;   // a longer message is cut at 2814 characters
    }
    Text[EDITOR_MESSAGE_CAPACITY - 1] = 0;
    for (int i = 0; i < EDITOR_MESSAGE_CAPACITY && Text[i]; i++) {
        if (Text[i] == L' ') {
            Text[i] = L'_';
        }
    }
    Elapsed = 0.0f;
    NewText = 1;
    Active = 1;
}

// With a display time of 15 the text is dark at 0.5 seconds, where the cosine is -1. The fade
// starts at 14.25, and at 14.625 r is 0.975 and half the colour is left.
float EditorMessageFactor(float elapsed, float displayTime)
{
    float factor = 1.0f;
    if (elapsed < 4.0f) {
        factor *= (cosf(2.0f * 3.1415927f * elapsed) + 1.0f) * 0.5f;
    }
    const float r = displayTime > 0.0f ? elapsed / displayTime : 1.0f;
    if (r > 0.95f) {
        factor *= 1.0f - (r - 0.95f) / 0.05f;
    }
    return factor;
}

void CEditorMessageLine::Update(float dt)
{
    if (!Attached || !Active) {
        return;
    }
    Elapsed += dt;
    // A new text starts at 0 here, however long it waited behind the other line.
    if (NewText) {
        Elapsed = 0.0f;
        Label->SetText(Text);
        Label->SetColor(qeFloat4(Colour[0], Colour[1], Colour[2], Colour[3]));
        Label->Show(true);
        Visible = 1;
        Active = 1;
    }
    if (Visible) {
        const float f = EditorMessageFactor(Elapsed, DisplayTime);
        Label->SetColor(qeFloat4(Colour[0] * f, Colour[1] * f, Colour[2] * f, Colour[3] * f));
    } else {
        // Clear resets Visible but leaves Active set, which lets this branch run once and hide the
        // label.
        Label->SetColor(qeFloat4(0.0f, 0.0f, 0.0f, 0.0f));
        Label->Show(false);
        Active = 0;
    }
    // Past the display time the factor above turns negative, so the colour is set to zero again in
    // the same call.
    if (Elapsed > DisplayTime) {
        Label->SetColor(qeFloat4(0.0f, 0.0f, 0.0f, 0.0f));
        Label->Show(false);
        Visible = 0;
        Active = 0;
    }
    NewText = 0;
}

void CEditorMessageLine::ReShow()
{
    if (Text[0]) {
        NewText = 1;
        Active = 1;
    }
}

void CEditorMessageLine::Clear()
{
    Text[0] = 0;
    NewText = 0;
    Visible = 0;
    // The time is put past the end, 16 for a display time of 15, so that a line waiting in the
    // background also expires at its next step.
    Elapsed = DisplayTime + 1.0f;
}

void CEditorMessageLine::SetColour(float r, float g, float b, float a)
{
    Colour[0] = r;
    Colour[1] = g;
    Colour[2] = b;
    Colour[3] = a;
}

void EnsureEditorErrorLine()
{
    if (!EditorErrorLine) {
        EditorErrorLine = new CEditorMessageLine();
    }
}

void EnsureEditorInfoLine()
{
    if (!EditorInfoLine) {
        EditorInfoLine = new CEditorMessageLine();
    }
}

void DeleteEditorMessageLines()
{
    // The pointers go back to null so that the update skips them and the Ensure functions can make
    // new lines.
    delete EditorInfoLine;
    EditorInfoLine = nullptr;
    delete EditorErrorLine;
    EditorErrorLine = nullptr;
}

void UpdateEditorMessageLinesBy(float dt)
{
    CEditorMessageLine* lines[2] = { EditorErrorLine, EditorInfoLine };
    int first = -1;
    for (int i = 0; i < 2; i++) {
        if (lines[i] && lines[i]->Active) {
            first = i;
            break;
        }
    }
    if (first < 0) {
        return;
    }
    lines[first]->Update(dt);
    if (!lines[first]->Active) {
        return;                                // it expired now: the later lines wait a frame
    }
    for (int i = first + 1; i < 2; i++) {
        CEditorMessageLine* line = lines[i];
        if (!line || !line->Attached || !line->Active) {
            continue;
        }
        // A waiting line uses up its display time without touching the shared label.
        line->Elapsed += dt;
        if (line->Elapsed > line->DisplayTime) {
            line->Visible = 0;
            line->Active = 0;
            line->NewText = 0;
            line->Elapsed = 0.0f;
        }
    }
}

void UpdateEditorMessageLines()
{
    // The clock is set at the first call, so the first step is close to 0.
    static int64_t previous = GetTimeMicroseconds();
    const int64_t now = GetTimeMicroseconds();
    const float dt = (float)((double)(uint64_t)(now - previous) / 1000000.0);
    UpdateEditorMessageLinesBy(dt);
    previous = GetTimeMicroseconds();
}
