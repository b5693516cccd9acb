/*
 * Shows the selected sun's name, position, size, threshold and three colours, and writes edits of
 * the last five straight into that sun. Size and threshold are read from their boxes on each
 * update, whether typed or set by a slider. A colour travels through the swatch of its button: the
 * picker works on the swatch, and a change is copied from there to the sun and the box. The boxes
 * must have been filled by ShowSunPropertiesPanel for the same sun before an update reads them.
 */
#include "PanelSunProperties.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_Sun.h"

#include <cwchar>

namespace {

CGuiPanel* Panel()
{
    return EditorPanel(EP_SUN);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

void ShowNumber(const wChar* key, float value)
{
    wChar text[64];
    FormatString(text, 64, L"%0.2f", (double)value);
    Box(key)->SetText(text, true);
}

void ShowColour(const wChar* key, const qeFloat4& c)
{
    wChar text[128];
    FormatString(text, 128, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)c.x, (double)c.y, (double)c.z, (double)c.w);
    Box(key)->SetText(text, true);
}

// Ties a swatch button and a box to the sun's field they edit. The pointer to member lets one loop
// serve all three colours, on whichever sun is selected.
struct ColourRow {
    const wChar* Swatch;
    const wChar* Box;
    qeFloat4 CMVSun::*Colour;
};
const ColourRow COLOURS[3] = {
    { L"BTN_COLOR0", L"EDB_COLOR0", &CMVSun::SunColor0 },
    { L"BTN_COLOR1", L"EDB_COLOR1", &CMVSun::SunColor1 },
    { L"BTN_GLOW", L"EDB_GLOW", &CMVSun::SunGlowColor },
};

// Captions at x 3, boxes at x 83, buttons at x 287, a row every 18 from 24.
void PlaceControls(CGuiPanel* p)
{
    // These names are the endings of the control keys, so they must match the panel's own
    // spelling. Row 2, SIZE, places EDB_CAPTION_SIZE, EDB_SIZE and BTN_SIZE at y = 24 + 2 * 18 =
    // 60.
    const wChar* rows[7] = { L"KEYNAME", L"POSITION", L"SIZE", L"COLOR0", L"COLOR1", L"GLOW", L"TRESHOLD" };
    const bool buttons[7] = { false, false, true, true, true, true, true };
    wChar key[64];
    for (int i = 0; i < 7; i++) {
        const float y = 24.0f + 18.0f * (float)i;
        FormatString(key, 64, L"EDB_CAPTION_%s", rows[i]);
        p->GetEditBox(key)->SetPosition(qeFloat2(3.0f, y));
        FormatString(key, 64, L"EDB_%s", rows[i]);
        p->GetEditBox(key)->SetPosition(qeFloat2(83.0f, y));
        if (buttons[i]) {
            FormatString(key, 64, L"BTN_%s", rows[i]);
            p->GetButton(key)->SetPosition(qeFloat2(287.0f, y));
        }
    }
}

// The slide button pressed opens the slider below itself on its box.
void RunSlide(const wChar* button, const wChar* box, float minimum, float maximum, float scale)
{
    CButton* slide = Panel()->GetButton(button);
    if (slide->Pressed) {
        ParamSliderPlaceBelow(slide);
        Shadewright::ShowParamSliderPanel(Box(box), minimum, maximum, scale, 'f');
    }
}

}   // namespace

CMVSun* SunOfPropertiesPanel()
{
    // Null when there is no engine or no selected sun. The cast is not checked at run time, so
    // SelectedSun must really point to a CMVSun.
    return QEngine ? static_cast<CMVSun*>(QEngine->SelectedSun) : nullptr;
}

void ShowSunPropertiesPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_SUN);
        return;
    }
    const CMVSun* sun = SunOfPropertiesPanel();
    if (sun) {
        Box(L"EDB_KEYNAME")->SetText(sun->GetKeyName(), true);
        const qeFloat3 at = QEActor::GetPosition(sun);
        wChar text[128];
        FormatString(text, 128, L"%0.2f, %0.2f, %0.2f", (double)at.x, (double)at.y, (double)at.z);
        Box(L"EDB_POSITION")->SetText(text, true);
        ShowNumber(L"EDB_SIZE", sun->Size);
        ShowNumber(L"EDB_TRESHOLD", sun->SunSpotThreshold);
        for (const ColourRow& row : COLOURS) {
            ShowColour(row.Box, sun->*row.Colour);
            // Both swatch colours get the same value, so the button starts with no difference
            // between the shown and the applied colour.
            p->GetButton(row.Swatch)->SwatchColor = sun->*row.Colour;
            p->GetButton(row.Swatch)->AppliedSwatchColor = sun->*row.Colour;
        }
    } else {
        for (const wChar* key : { L"EDB_KEYNAME", L"EDB_POSITION", L"EDB_SIZE", L"EDB_TRESHOLD", L"EDB_COLOR0",
                                  L"EDB_COLOR1", L"EDB_GLOW" }) {
            Box(key)->SetText(L"-", true);
        }
    }
    PlaceControls(p);
    // Both numbers lie 22 past the last controls: 287 + 22 = 309, and the last row at 24 + 6 * 18
    // = 132 gives 154.
    PlaceEditorPanel(p, 309.0f, 154.0f);
}

void UpdateSunPropertiesPanel()
{
    if (!Panel() || !IsEditorPanelVisible(EP_SUN)) {
        return;
    }
    CMVSun* sun = SunOfPropertiesPanel();
    if (!sun) {
        return;                                // no sun to edit
    }
    RunSlide(L"BTN_SIZE", L"EDB_SIZE", 1000.0f, 100000.0f, 100.0f);
    // The limits above are given to the slider only; a typed number is stored as parsed, and text
    // without a number gives 0.
    sun->Size = wcstof(Box(L"EDB_SIZE")->EditText, nullptr);
    RunSlide(L"BTN_TRESHOLD", L"EDB_TRESHOLD", 0.01f, 1.0f, 100.0f);
    sun->SunSpotThreshold = wcstof(Box(L"EDB_TRESHOLD")->EditText, nullptr);
    for (const ColourRow& row : COLOURS) {
        CButton*  swatch = Panel()->GetButton(row.Swatch);
        CEditBox* box = Box(row.Box);
        if (swatch->Clicked) {
            // The picker gets the swatch's address, not the sun's, so the sun keeps its colour
            // until the button reports a change.
            Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
        }
        if (swatch->SwatchColorChanged) {
            sun->*row.Colour = swatch->SwatchColor;
            ShowColour(row.Box, swatch->SwatchColor);
        }
        // The way back: a confirmed text sets the swatch first and then the sun, so that button
        // and sun agree.
        if (box->EnterPressed) {
            // Four comma-separated numbers; a text without a comma is no colour: (0, 0, 0, 0).
            swatch->SwatchColor = wcschr(box->EditText, L',') ? StringToFloat4(box->EditText) : qeFloat4(0, 0, 0, 0);
            sun->*row.Colour = swatch->SwatchColor;
        }
    }
}
