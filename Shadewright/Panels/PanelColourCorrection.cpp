/*
 * Edits the brightness, contrast or colour levels of the editor's ambient in one shared panel,
 * with a mode choosing which. Showing the panel saves the current values, fills the boxes and
 * sliders and lays them out, so it has to come before the update has anything to work on. The
 * update writes slider moves straight into the ambient. Cancel therefore has to put the saved
 * values back, while OK just closes the panel and, for brightness and contrast, renews the text in
 * the ambient panel.
 */
#include "PanelColourCorrection.h"
#include "PanelAmbient.h"
#include "ShadewrightState.h"
#include "ColourCorrectionRows.h"
#include "DeveloperTools.h"
#include "QE_EditorPanelFrame.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Log.h"
#include "QE_String.h"

namespace {

// The channel order has to match the order of the components in the ambient's vectors, as one
// index is used for both the control names and the values.
const wChar* const* const CHANNELS = COLOUR_CHANNELS;
const wChar* const* const PARTS = LEVEL_PARTS;

// What Cancel restores. Showing the panel refreshes just the part its mode uses, so the other
// parts may be old and must not be written back.
struct CorrectionState {
    int32_t  Mode = 0;
    qeFloat3 Brightness, Contrast;
    qeFloat4 Levels[5];                        // in min, in max, out min, out max, gamma
};
CorrectionState Correction;

CGuiPanel* Panel()
{
    return EditorPanel(EP_COLOUR_LEVELS);
}

void SetTwoDecimals(CEditBox* box, float v)
{
    wChar text[32];
    FormatString(text, 32, L"%0.2f", (double)v);
    box->SetText(text, true);
}

// The first letter of the key tells the kind of control: E an edit box, S a slider, anything else
// a label. It is passed to the row helpers as their callback.
void ShowControl(CGuiPanel* p, const wChar* key, bool shown)
{
    if (key[0] == L'E') {
        p->GetEditBox(key)->SetVisible(shown);
    } else if (key[0] == L'S') {
        p->GetSlider(key)->SetVisible(shown);
    } else {
        p->GetLabel(key)->SetVisible(shown);
    }
}

// The rows' places: value rows 20 apart from y 34; level rows per channel a caption and
// five rows, 30 apart from y 34 (x: labels 17, boxes 60, sliders 130).
void PlaceRows(CGuiPanel* p)
{
    wChar name[64];
    for (int c = 0; c < 3; c++) {
        // The value rows land at y 34, 64 and 94. They share space with the level rows, which
        // works because one of the two sets is hidden.
        const float y = 34.0f + 30.0f * (float)c;
        FormatString(name, 64, L"LAB_CAPTION_%s", CHANNELS[c]);
        p->GetLabel(name)->SetPosition(qeFloat2(17.0f, y));
        FormatString(name, 64, L"EDB_VAL_%s", CHANNELS[c]);
        p->GetEditBox(name)->SetPosition(qeFloat2(60.0f, y));
        FormatString(name, 64, L"SLI_VAL_%s", CHANNELS[c]);
        p->GetSlider(name)->SetPosition(qeFloat2(130.0f, y + 4.0f));
        // The channel captions land at 34, 212 and 390. The last level row is then at 390 + 24 +
        // 120 = 534, above the lock box at 570 and the buttons at 600.
        const float top = 34.0f + 178.0f * (float)c;
        FormatString(name, 64, L"LAB_CAPTION_LEVEL_%s", CHANNELS[c]);
        p->GetLabel(name)->SetPosition(qeFloat2(17.0f, top));
        for (int part = 0; part < 5; part++) {
            const float row = top + 24.0f + 30.0f * (float)part;
            FormatString(name, 64, L"LAB_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
            p->GetLabel(name)->SetPosition(qeFloat2(17.0f, row));
            FormatString(name, 64, L"EDB_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
            p->GetEditBox(name)->SetPosition(qeFloat2(60.0f, row));
            FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
            p->GetSlider(name)->SetPosition(qeFloat2(130.0f, row + 4.0f));
        }
    }
}

void SetSlider(CGuiPanel* p, const wChar* key, int32_t position)
{
    CSlider* slider = p->GetSlider(key);
    slider->SliderPosition = slider->LastPosition = position;   // shown only: no change reported
}

}   // namespace

int32_t EditorColorCorrectionMode()
{
    return Correction.Mode;
}

// Mode 0 is brightness, 1 contrast and 2 levels. Call it again to change mode: it hides both row
// sets, shows the one needed and saves the values Cancel will return to.
void ShowEditorColorCorrectionPanel(int32_t mode)
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_COLOUR_LEVELS);
        return;
    }
    ShowPanel(EP_COLOUR_LEVELS);
    // Set before the layout call at the end, which reads the mode to choose the panel's height.
    Correction.Mode = mode;
    ShowColourValueRows(p, false, ShowControl);
    ShowColourLevelRows(p, false, ShowControl);
    p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = false;
    qeAmbient* a = AmbientOfEditor();
    wChar name[64];
    if (mode == 0 || mode == 1) {
        p->GetLabel(L"LAB_WINCAPTION")->SetText(mode == 0 ? L"Brightness" : L"Contrast");
        ShowColourValueRows(p, true, ShowControl);
        const qeFloat3 values = mode == 0 ? a->Brightness : a->Contrast;
        (mode == 0 ? Correction.Brightness : Correction.Contrast) = values;
        for (int i = 0; i < 3; i++) {
            FormatString(name, 64, L"EDB_VAL_%s", CHANNELS[i]);
            SetTwoDecimals(p->GetEditBox(name), (&values.x)[i]);
            FormatString(name, 64, L"SLI_VAL_%s", CHANNELS[i]);
            // The slider's place comes from the full value, while the box shows it rounded to two
            // decimals. Neither is written back until a slider moves.
            SetSlider(p, name, ColorCorrectionPositionOf(CCV_BRIGHTNESS_CONTRAST, (&values.x)[i]));
        }
    } else {
        p->GetLabel(L"LAB_WINCAPTION")->SetText(L"Level");
        // Levels start with the channels locked together; brightness and contrast start unlocked.
        p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = true;
        ShowColourLevelRows(p, true, ShowControl);
        // Saves the whole four-component groups, although only the first three components have
        // controls.
        for (int part = 0; part < 5; part++) {
            Correction.Levels[part] = *AmbientLevelGroup(a, part);
        }
        for (int c = 0; c < 3; c++) {
            for (int part = 0; part < 5; part++) {
                const float v = (&AmbientLevelGroup(a, part)->x)[c];
                FormatString(name, 64, L"EDB_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
                SetTwoDecimals(p->GetEditBox(name), v);
                FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
                SetSlider(p, name, ColorCorrectionPositionOf(LevelPartKind(part), v));
            }
        }
    }
    PlaceRows(p);
    LayOutEditorColorCorrectionPanel();
}

void LayOutEditorColorCorrectionPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const bool levels = Correction.Mode == 2;
    // The lock box and buttons follow the rows: the three value rows end at 94, the level rows at
    // 534.
    p->GetButton(L"BTN_CANCEL")->SetPosition(qeFloat2(70.0f, levels ? 600.0f : 160.0f));
    p->GetButton(L"BTN_OK")->SetPosition(qeFloat2(200.0f, levels ? 600.0f : 160.0f));
    p->GetCheckBox(L"CHB_RGB_LOCK")->SetPosition(qeFloat2(17.0f, levels ? 570.0f : 130.0f));
    PlaceEditorPanel(p, 370.0f, levels ? 630.0f : 190.0f);
}

void UpdateEditorColorCorrectionPanel()
{
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_COLOUR_LEVELS)) {
        return;
    }
    qeAmbient* a = AmbientOfEditor();
    const bool locked = p->GetCheckBox(L"CHB_RGB_LOCK")->Checked;
    wChar      name[64];
    // One quantity's slider moved: its value into its box and the record, with the lock
    // into the other two channels as well, their sliders moved to the same place.
    auto spread = [&](const wChar* boxFormat, const wChar* sliderFormat, const wChar* part, int c, float v,
                      int32_t position, float* channels) {
        // Without the lock only the moved channel passes. With it, moving channel 1 gives all
        // three the same value and box text, and moves sliders 0 and 2.
        for (int k = 0; k < 3; k++) {
            if (k != c && !locked) {
                continue;
            }
            if (part) {
                FormatString(name, 64, boxFormat, part, CHANNELS[k]);
            } else {
                FormatString(name, 64, boxFormat, CHANNELS[k]);
            }
            SetTwoDecimals(p->GetEditBox(name), v);
            channels[k] = v;
            if (k != c) {
                if (part) {
                    FormatString(name, 64, sliderFormat, part, CHANNELS[k]);
                } else {
                    FormatString(name, 64, sliderFormat, CHANNELS[k]);
                }
                // SetSlider also sets the last position, so the linked slider does not report a
                // change of its own and start another spread.
                SetSlider(p, name, position);
            }
        }
    };
    if (Correction.Mode == 0 || Correction.Mode == 1) {
        // Points into the ambient itself, so a move takes effect at once and not on OK.
        qeFloat3* field = Correction.Mode == 0 ? &a->Brightness : &a->Contrast;
        for (int c = 0; c < 3; c++) {
            FormatString(name, 64, L"SLI_VAL_%s", CHANNELS[c]);
            const CSlider* slider = p->GetSlider(name);
            if (slider->Changed) {
                const int32_t position = slider->SliderPosition;
                spread(L"EDB_VAL_%s", L"SLI_VAL_%s", nullptr, c,
                       ColorCorrectionValueOf(CCV_BRIGHTNESS_CONTRAST, position), position, &field->x);
            }
        }
    } else {
        for (int c = 0; c < 3; c++) {
            for (int part = 0; part < 5; part++) {
                FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", PARTS[part], CHANNELS[c]);
                const CSlider* slider = p->GetSlider(name);
                if (slider->Changed) {
                    const int32_t position = slider->SliderPosition;
                    spread(L"EDB_LEVEL_%s_VAL_%s", L"SLI_LEVEL_%s_VAL_%s", PARTS[part], c,
                           ColorCorrectionValueOf(LevelPartKind(part), position), position, &AmbientLevelGroup(a, part)->x);
                }
            }
        }
    }
    // Comes after the sliders, so a move made in the same call is undone as well.
    if (p->GetButton(L"BTN_CANCEL")->Clicked) {
        if (Correction.Mode == 0) {
            a->Brightness = Correction.Brightness;
        } else if (Correction.Mode == 1) {
            a->Contrast = Correction.Contrast;
        } else {
            for (int part = 0; part < 5; part++) {
                *AmbientLevelGroup(a, part) = Correction.Levels[part];
            }
        }
        HidePanel(EP_COLOUR_LEVELS);
    }
    if (p->GetButton(L"BTN_OK")->Clicked) {
        HidePanel(EP_COLOUR_LEVELS);
        CGuiPanel* ambientPanel = EditorPanel(EP_AMBIENT);
        // The values are already in the ambient, so what is left is the ambient panel's text.
        // Levels are passed over here, and so is a missing ambient panel.
        if (ambientPanel && Correction.Mode != 2) {
            const qeFloat3& v = Correction.Mode == 0 ? a->Brightness : a->Contrast;
            wChar text[128];
            FormatString(text, 128, L"%0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z);
            ambientPanel->GetEditBox(Correction.Mode == 0 ? L"EDB_BRIGHTNESS" : L"EDB_CONTRAST")->SetText(text, true);
        }
    }
}
