/*
 * Runs the developer tool panels: view modes, colour picker, parameter slider, colour correction
 * and environment, plus the reload of a panel. The environment panel is the hub: it opens the
 * other editors and copies its boxes into the ambient that GetEditedAmbient returns. The picker
 * and the slider know nothing of the ambient; they write into a swatch's floats or an edit box's
 * text, and the environment update carries the value on from there. Picker, ParamSlider and
 * Correction hold what each tool is working on between frames. A Show function sets up this state,
 * and the matching Update does nothing while its panel is hidden.
 */
#include "DeveloperTools.h"
#include "AmbientEdits.h"
#include "ColourCorrectionRows.h"
#include "DeveloperConsole.h"
#include "SoundTestTab.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_PostEffect.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Windows.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"

#include <windows.h>

#include <cwchar>

namespace {

CGuiPanel* Panel(int32_t id)
{
    return FindPanelById(id);
}

bool Visible(int32_t id)
{
    return Panel(id) && IsPanelVisible(id);
}

void SetText(CEditBox* box, const wChar* text)
{
    box->SetText(text, false);
}

void SetNumber(CEditBox* box, float value)
{
    wChar text[128];
    FloatToString(value, text);
    SetText(box, text);
}

template <typename V>
void SetTriple(CEditBox* box, const V& value)
{
    wChar text[256];
    Float3ToString(value, text);
    SetText(box, text);
}

// A text without a leading number counts as 0, so an emptied box that is applied sets its value to
// 0 and does not keep the old one.
float Number(const CEditBox* box)
{
    return (float)LeadingNumber(box->EditText);
}

// Expects lo <= hi. Both ends are allowed values: with 0 and 10, 12 becomes 10 and 10 stays.
float ClampValue(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Colours the sprite behind a holder, one colour per corner in the order top left, top right,
// bottom left, bottom right. A holder whose sprite is not found is left alone.
void SetCorners(CSpriteHolder* holder, const qeFloat4& tl, const qeFloat4& tr, const qeFloat4& bl, const qeFloat4& br)
{
    CSprite* sprite = GetSprite(holder->MainSprite);
    if (!sprite) {
        return;
    }
    sprite->Sort = 8;
    sprite->CornerColors[0] = tl;
    sprite->CornerColors[1] = tr;
    sprite->CornerColors[2] = bl;
    sprite->CornerColors[3] = br;
}

void SetAllCorners(CSpriteHolder* holder, const qeFloat4& c)
{
    SetCorners(holder, c, c, c, c);
}

} // namespace

// ---------------------------------------------------------------------------------
// Panel reload

bool ReloadDeveloperPanel(CGuiPanel* panel)
{
    if (!panel) {
        return false;
    }
    // A panel the game made controls in (clones, rows, pools of its own) or whose controls it
    // keeps by pointer is reloaded only when its owner takes the new controls again (the
    // panel's re-take runs after the file's controls are back); without one the game would be
    // left on freed controls, and the panel is not reloaded.
    if (panel->ControlsHeld && !panel->RetakeControls) {
        LogMessage(L"Error! ReloadPanel <%s>: the game holds its controls; not reloaded", panel->KeyName);
        return false;
    }
    // The parameter slider keeps a plain pointer to the edit box it writes. If that box belongs to
    // this panel, the pointer must be dropped before Reload replaces the controls, or the next
    // slider move would write into a freed box.
    if (CEditBox* target = ParamSliderTarget()) {
        for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
            if (panel->EditBox[i] == target) {
                ReleaseParamSliderTarget();
                break;
            }
        }
    }
    // The picker's target can be the first float of a button's swatch, so the button is recognised
    // by that address. The target outlives the picker's closing, which is why it is compared even
    // when the picker is hidden.
    if (const float* target = ColorPickerTarget()) {
        for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
            if (&panel->Button[i]->SwatchColor.x == target) {
                // Showing the picker with null is what clears its target, but it also opens the
                // panel, so the hide has to come second.
                ShowColorPickerPanel(nullptr);
                HidePanel(PANEL_COLORPICKER_ID);
                break;
            }
        }
    }
    panel->Reload();
    return true;
}

// ---------------------------------------------------------------------------------
// View modes (panel 74)

namespace {

// Pairs a radio button with the number written to DebugViewMode when it is clicked.
struct ViewModeRadio {
    const wChar* Name;
    int32_t      Mode;
};
// The order of the rows does not matter, as the number stands in each row: RBT_VIEW_SPEC writes 5
// although it comes third. Each name must exist in the panel, since the update reads Clicked
// without a null test.
const ViewModeRadio ViewModes[] = {
    { L"RBT_VIEW_FINAL", 0 },         { L"RBT_VIEW_DIFUSE", 1 },     { L"RBT_VIEW_SPEC", 5 },
    { L"RBT_VIEW_GLOSS", 6 },         { L"RBT_VIEW_ILLUMINATION", 7 }, { L"RBT_VIEW_LIGHTMAP", 8 },
    { L"RBT_VIEW_WIREFRAME", 2 },     { L"RBT_VIEW_GREY", 4 },       { L"RBT_VIEW_OVERDRAW", 3 },
    { L"RBT_VIEW_LIGHTGRID", 13 },    { L"RBT_VIEW_NORMALMAP", 9 },  { L"RBT_VIEW_NORMAL", 10 },
    { L"RBT_VIEW_NORMALCOMPOZIT", 11 }, { L"RBT_VIEW_TANGENT", 12 }, { L"RBT_VIEW_ALPHA", 14 },
    { L"RBT_VIEW_MIPMAP", 19 },       { L"RBT_VIEW_LOD", 20 },
};

// Set until the panel has been laid out once. Later openings then keep the radio button and most
// boxes as the user left them.
uint8_t ViewModeFirstOpening = 1;

void PlaceRadio(CGuiPanel* p, const wChar* name, float x, float y)
{
    p->GetRadioButton(name)->SetPosition(qeFloat2(x, y));
}

void PlaceCheck(CGuiPanel* p, const wChar* name, float y)
{
    p->GetCheckBox(name)->SetPosition(qeFloat2(17.0f, y));
}

void PlaceLabel(CGuiPanel* p, const wChar* name, float y)
{
    p->GetLabel(name)->SetPosition(qeFloat2(17.0f, y));
}

// A fraction; the panel shows it as a percentage, so 0.35 appears as "Autumn:35".
float AutumnBlend()
{
    return GameGlobal.Player.Weather.GetAutumnFactor();
}

float SnowBlend()
{
    return GameGlobal.Player.Weather.GetSnowFactor();
}

} // namespace

// Places the controls at fixed coordinates, then loads the boxes from the engine's current
// switches. The panel is looked up after ShowPanel, and when it does not exist nothing more is
// done.
void ShowViewModePanel()
{
    ShowPanel(PANEL_VIEWMODES_ID);
    CGuiPanel* p = Panel(PANEL_VIEWMODES_ID);
    if (!p) {
        return;
    }
    PlaceLabel(p, L"LAB_CAPTION1", 32);
    const wChar* column[] = { L"RBT_VIEW_FINAL", L"RBT_VIEW_DIFUSE", L"RBT_VIEW_SPEC", L"RBT_VIEW_GLOSS",
                              L"RBT_VIEW_ILLUMINATION" };
    // Rows lie 20 apart: the five buttons stand at 52, 72, 92, 112 and 132, so the next row below
    // starts at 152.
    for (int i = 0; i < 5; i++) {
        PlaceRadio(p, column[i], 17, 52.0f + 20.0f * (float)i);
    }
    PlaceRadio(p, L"RBT_VIEW_LIGHTMAP", 17, 152);
    PlaceRadio(p, L"RBT_VIEW_WIREFRAME", 117, 152);
    PlaceRadio(p, L"RBT_VIEW_GREY", 17, 172);
    PlaceRadio(p, L"RBT_VIEW_OVERDRAW", 117, 172);
    PlaceRadio(p, L"RBT_VIEW_LIGHTGRID", 17, 192);
    PlaceRadio(p, L"RBT_VIEW_NORMALMAP", 117, 192);
    PlaceRadio(p, L"RBT_VIEW_NORMAL", 17, 212);
    PlaceRadio(p, L"RBT_VIEW_TANGENT", 117, 212);
    PlaceRadio(p, L"RBT_VIEW_NORMALCOMPOZIT", 17, 232);
    PlaceRadio(p, L"RBT_VIEW_ALPHA", 17, 252);
    PlaceRadio(p, L"RBT_VIEW_GLOW", 117, 252);
    PlaceRadio(p, L"RBT_VIEW_MIPMAP", 17, 272);
    PlaceRadio(p, L"RBT_VIEW_LOD", 117, 272);
    PlaceRadio(p, L"RBT_VIEW_AO", 17, 292);
    PlaceRadio(p, L"RBT_VIEW_SSAO", 77, 292);
    PlaceRadio(p, L"RBT_VIEW_AOSSAO", 137, 292);
    PlaceRadio(p, L"RBT_VIEW_DEPTH", 17, 312);
    PlaceLabel(p, L"LAB_CAPTION2", 340);
    PlaceCheck(p, L"CHB_ADITIONAL_WIREFRAME", 360);
    PlaceLabel(p, L"LAB_CAPTION3", 388);
    const wChar* draws[] = { L"CHB_SHOW_SKY", L"CHB_SHOW_FLARE", L"CHB_SHOW_PARTICLE", L"CHB_SHOW_SUNGLOOW",
                             L"CHB_SHOW_HBAO", L"CHB_SHOW_COORD", L"CHB_SHOW_GRID" };
    for (int i = 0; i < 7; i++) {
        PlaceCheck(p, draws[i], 408.0f + 20.0f * (float)i);
    }
    PlaceLabel(p, L"LAB_LIGHTNING", 556);
    PlaceCheck(p, L"CHB_LIGHT_DIRECTIONAL", 576);
    PlaceCheck(p, L"CHB_LIGHT_AMBIENT", 596);
    PlaceCheck(p, L"CHB_LIGHT_DYNAMIC", 616);
    PlaceCheck(p, L"CHB_SHOW_SCENERIES", 636);
    PlaceCheck(p, L"CHB_SHOW_ASTEROIDS", 656);
    PlaceCheck(p, L"CHB_SHOW_NEBULA", 676);
    PlaceLabel(p, L"LAB_SEASONS", 704);
    PlaceCheck(p, L"CHB_BYPAS_SEASONS", 724);
    PlaceLabel(p, L"LAB_AUTUMN", 746);
    p->GetSlider(L"SLI_AUTUMN")->SetPosition(qeFloat2(17.0f, 766.0f));
    PlaceLabel(p, L"LAB_SNOW", 788);
    p->GetSlider(L"SLI_SNOW")->SetPosition(qeFloat2(17.0f, 808.0f));
    QE_EngineGlobalClass* e = QEngine;
    // The axes, the grid and the three light boxes are read from the engine at each opening, so
    // they are right even when something else changed the switch in between.
    p->GetCheckBox(L"CHB_SHOW_COORD")->Checked = e->DrawCoordinateAxes != 0;
    p->GetCheckBox(L"CHB_SHOW_GRID")->Checked = e->DrawGrid != 0;
    if (ViewModeFirstOpening) {
        ViewModeFirstOpening = 0;
        p->SelectRadioButton(L"RBT_VIEW_FINAL");
        p->GetCheckBox(L"CHB_ADITIONAL_WIREFRAME")->Checked = false;
        p->GetCheckBox(L"CHB_SHOW_SKY")->Checked = true;
        p->GetCheckBox(L"CHB_SHOW_PARTICLE")->Checked = e->DrawParticles != 0;
        p->GetCheckBox(L"CHB_SHOW_FLARE")->Checked = e->DrawFlares != 0;
        p->GetCheckBox(L"CHB_SHOW_SUNGLOOW")->Checked = GetPostEffectSystem()->ShowSunGlow != 0;
        p->GetCheckBox(L"CHB_SHOW_ASTEROIDS")->Checked = e->DrawAsteroids != 0;
        // One box stands for both nebula switches; the first is read here, and the update writes
        // the two alike.
        p->GetCheckBox(L"CHB_SHOW_NEBULA")->Checked = e->DrawNebula[0] != 0;
    }
    wChar text[32];
    FormatString(text, 32, L"Autumn:%0.0f", AutumnBlend() * 100.0f);
    p->GetLabel(L"LAB_AUTUMN")->SetText(text);
    FormatString(text, 32, L"Snow:%0.0f", SnowBlend() * 100.0f);
    p->GetLabel(L"LAB_SNOW")->SetText(text);
    p->SetSize(qeFloat2(254.0f, 858.0f));
    LayOutWindowFrame(p);
    p->GetCheckBox(L"CHB_LIGHT_DIRECTIONAL")->Checked = e->DirectionalLightOn != 0;
    p->GetCheckBox(L"CHB_LIGHT_AMBIENT")->Checked = e->AmbientLightOn != 0;
    p->GetCheckBox(L"CHB_LIGHT_DYNAMIC")->Checked = e->DynamicLightsOn != 0;
    p->GetRadioButton(L"RBT_VIEW_MIPMAP")->HintSort = 10;
    p->UpdateControlPositions(p->Position);
}

// Carries the controls that changed this frame into the engine, the post-effect system, the
// sceneries and the weather. Controls that did not change write nothing.
void UpdateViewModePanel()
{
    if (!Visible(PANEL_VIEWMODES_ID)) {
        return;
    }
    CGuiPanel*            p = Panel(PANEL_VIEWMODES_ID);
    QE_EngineGlobalClass* e = QEngine;
    CPostEffectSystem*    post = GetPostEffectSystem();
    for (const ViewModeRadio& radio : ViewModes) {
        if (p->GetRadioButton(radio.Name)->Clicked) {
            post->DebugViewMode = radio.Mode;
        }
    }
    // Inverts the byte without looking at the box's state, so box and byte agree after the toggle
    // only if they agreed before it. The copy below takes the box's state instead and brings the
    // two together whatever the byte held.
    auto flip = [&](const wChar* name, uint8_t* value) {
        if (p->GetCheckBox(name)->Toggled) {
            *value = *value ? 0 : 1;
        }
    };
    auto copy = [&](const wChar* name, uint8_t* value) {
        const CCheckBox* box = p->GetCheckBox(name);
        if (box->Toggled) {
            *value = box->Checked ? 1 : 0;
        }
    };
    flip(L"CHB_SHOW_SKY", &e->DrawSky);
    flip(L"CHB_SHOW_PARTICLE", &e->DrawParticles);
    flip(L"CHB_SHOW_FLARE", &e->DrawFlares);
    copy(L"CHB_ADITIONAL_WIREFRAME", &e->WireframeOverlay);
    copy(L"CHB_SHOW_SUNGLOOW", &post->ShowSunGlow);
    copy(L"CHB_SHOW_ASTEROIDS", &e->DrawAsteroids);
    copy(L"CHB_SHOW_NEBULA", &e->DrawNebula[0]);
    copy(L"CHB_SHOW_NEBULA", &e->DrawNebula[1]);
    copy(L"CHB_LIGHT_DIRECTIONAL", &e->DirectionalLightOn);
    copy(L"CHB_LIGHT_AMBIENT", &e->AmbientLightOn);
    copy(L"CHB_LIGHT_DYNAMIC", &e->DynamicLightsOn);
    copy(L"CHB_SHOW_COORD", &e->DrawCoordinateAxes);
    copy(L"CHB_SHOW_GRID", &e->DrawGrid);
    const CCheckBox* sceneries = p->GetCheckBox(L"CHB_SHOW_SCENERIES");
    CMorvane_World*  world = static_cast<CMorvane_World*>(e->World);
    // The scenery's own flag and its assembly are switched together, and only in the frame of the
    // toggle. A scenery without an assembly just gets the flag; without a world the toggle has no
    // effect.
    if (sceneries->Toggled && world) {
        for (uint32_t i = 0; i < world->SceneryList.ElementNum(); i++) {
            CMVScenery* scenery = world->SceneryList[i];
            if (!scenery) {
                continue;
            }
            scenery->Visible = sceneries->Checked ? 1 : 0;
            if (scenery->Assembly) {
                scenery->Assembly->ShowAssembly(sceneries->Checked, 2);
            }
        }
    }
    wChar text[32];
    // The slider counts in percent and the weather in fractions: position 35 sets 0.35 and the
    // label reads "Autumn:35". The snow slider below works the same way.
    const CSlider* autumn = p->GetSlider(L"SLI_AUTUMN");
    if (autumn->Changed) {
        GameGlobal.Player.Weather.SetAutumnFactor((float)autumn->SliderPosition * 0.01f);
        FormatString(text, 32, L"Autumn:%0.0f", (float)autumn->SliderPosition);
        p->GetLabel(L"LAB_AUTUMN")->SetText(text);
    }
    const CSlider* snow = p->GetSlider(L"SLI_SNOW");
    if (snow->Changed) {
        GameGlobal.Player.Weather.SetSnowFactor((float)snow->SliderPosition * 0.01f);
        FormatString(text, 32, L"Snow:%0.0f", (float)snow->SliderPosition);
        p->GetLabel(L"LAB_SNOW")->SetText(text);
    }
}

// ---------------------------------------------------------------------------------
// Colour picker (panel 72)

namespace {

// What the picker holds between frames. Target points to four floats in a row (red, green, blue,
// alpha) from 0 to 1, whereas Colour counts to 255, so the two are converted by 255. Hue changes
// only with the hue slider, and PickX and PickY are the place last picked in the colour square.
// The target's owner must keep the floats alive or have the target cleared.
struct PickerState {
    float*   Target = nullptr;
    qeFloat4 Colour = qeFloat4(0, 0, 0, 0);   // 0..255, unrounded
    qeFloat3 Hue = qeFloat3(0, 0, 0);
    float    PickX = 0.0f, PickY = 0.0f;
    int32_t  LastFrame = -1;
};
PickerState Picker;

// The cast drops the fraction: 127.5 is shown as "127", while the picker's own colour keeps the
// fraction.
void SetIntText(CEditBox* box, float value)
{
    wChar text[32];
    FormatString(text, 32, L"%d", (int32_t)value);
    SetText(box, text);
}

} // namespace

float* ColorPickerTarget()
{
    return Picker.Target;
}

// Walks the colour circle in six legs, with one channel rising or falling in each: red, yellow,
// green, cyan, blue, magenta and back towards red. Position 0 gives (255, 0, 0), 300 gives (210,
// 255, 0) and 765 gives (0, 255, 255). The last position is 1529, giving (255, 0, 1); beyond it
// the hue is left as it was.
void HueRampColour(int32_t p, qeFloat3* hue)
{
    if (p < 256) {
        *hue = qeFloat3(255.0f, (float)p, 0.0f);
    } else if (p <= 510) {
        *hue = qeFloat3((float)(510 - p), 255.0f, 0.0f);
    } else if (p <= 765) {
        *hue = qeFloat3(0.0f, 255.0f, (float)(p - 510));
    } else if (p <= 1020) {
        *hue = qeFloat3(0.0f, (float)(1020 - p), 255.0f);
    } else if (p <= 1275) {
        *hue = qeFloat3((float)(p - 1020), 0.0f, 255.0f);
    } else if (p <= 1529) {
        *hue = qeFloat3(255.0f, 0.0f, (float)(1530 - p));
    }
}

// Mixes from white at the left to the full hue at the right, then darkens towards the bottom; x
// and y run from 0 to 255. For the hue (255, 0, 0), the place (0, 0) gives white, (255, 0) gives
// the pure hue, and (255, 51) gives 204 for red and 0 for the others. At y = 255 the result is
// black.
qeFloat3 SquareColour(const qeFloat3& hue, float x, float y)
{
    auto channel = [&](float h) { return (255.0f - y) * (255.0f - x + x * h / 255.0f) / 255.0f; };
    return qeFloat3(channel(hue.x), channel(hue.y), channel(hue.z));
}

// Rewrites the text in place only when the number is out of range: "300" becomes "255" and "-4"
// becomes "0", while "12.5" stays and returns 12.5. A text without a number returns 0 and is kept.
// The buffer must have room for 8 characters.
float ClampChannelText(wChar* text)
{
    const double value = LeadingNumber(text);
    if (value < 0.0) {
        FormatString(text, 8, L"0");
    } else if (value > 255.0) {
        FormatString(text, 8, L"255");
    }
    return (float)LeadingNumber(text);
}

// Opens the picker on four floats, or without a target when given null. The target is stored even
// if the panel does not exist. Nothing is written to the floats until OK is pressed in
// UpdateColorPickerPanel.
void ShowColorPickerPanel(float* target)
{
    ShowPanel(PANEL_COLORPICKER_ID);
    Picker.Target = target;
    CGuiPanel* p = Panel(PANEL_COLORPICKER_ID);
    if (!p) {
        return;
    }
    CSlider* alpha = p->GetSlider(L"SLD_ALPHASLIDER");
    if (target) {
        SetIntText(p->GetEditBox(L"EDB_REDCOLOR"), target[0] * 255.0f);
        SetIntText(p->GetEditBox(L"EDB_GREENCOLOR"), target[1] * 255.0f);
        SetIntText(p->GetEditBox(L"EDB_BLUECOLOR"), target[2] * 255.0f);
        alpha->SliderPosition = (int32_t)(target[3] * 255.0f);
        SetIntText(p->GetEditBox(L"EDB_ALPHA"), target[3] * 255.0f);
        const qeFloat4 c(target[0], target[1], target[2], target[3]);
        SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), c);
        SetAllCorners(p->GetSpriteHolder(L"OLD_COLOR"), c);
    } else {
        // Without a target the picker starts at opaque red, and the pick place is the square's top
        // right corner, where SquareColour gives the pure hue.
        SetText(p->GetEditBox(L"EDB_REDCOLOR"), L"255");
        SetText(p->GetEditBox(L"EDB_GREENCOLOR"), L"0");
        SetText(p->GetEditBox(L"EDB_BLUECOLOR"), L"0");
        alpha->SliderPosition = 255;
        SetText(p->GetEditBox(L"EDB_ALPHA"), L"255");
        Picker.PickX = 255.0f;
        Picker.PickY = 0.0f;
        const qeFloat4 red(1.0f, 0.0f, 0.0f, 1.0f);
        SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), red);
        SetAllCorners(p->GetSpriteHolder(L"OLD_COLOR"), red);
    }
}

// Takes in the alpha, then the square and the hue slider or else the typed channels, repaints the
// samples from the result and handles the two buttons last. OK therefore hands over the colour as
// it stands after this frame's input.
void UpdateColorPickerPanel()
{
    if (!Visible(PANEL_COLORPICKER_ID)) {
        return;
    }
    // Called by the console and by the environment panel: once a frame.
    if (Picker.LastFrame == QEngine->FrameCounter) {
        return;
    }
    Picker.LastFrame = QEngine->FrameCounter;
    CGuiPanel* p = Panel(PANEL_COLORPICKER_ID);
    CSlider*   alphaSlider = p->GetSlider(L"SLD_ALPHASLIDER");
    CEditBox*  alphaBox = p->GetEditBox(L"EDB_ALPHA");
    // When both changed in the same frame the slider wins, and the box is overwritten with its
    // position.
    if (alphaSlider->Changed) {
        Picker.Colour.w = (float)alphaSlider->SliderPosition;
        SetIntText(alphaBox, Picker.Colour.w);
    } else if (alphaBox->TextChanged) {
        wChar text[EDIT_TEXT_CAPACITY];
        copywchar(alphaBox->EditText, text);
        const float value = ClampChannelText(text);
        // The box is rewritten only when clamping changed the text, so that ordinary typing is not
        // disturbed.
        if (wcscmp(text, alphaBox->EditText) != 0) {
            SetText(alphaBox, text);
        }
        Picker.Colour.w = value;
        // Both positions are set together so that the slider does not take this as a move of its
        // own and write back into the box being typed in.
        alphaSlider->SliderPosition = alphaSlider->LastPosition = (int32_t)value;
    }
    CSpriteHolder* square = p->GetSpriteHolder(L"COLOR_SPRITE");
    const qeFloat2 mouse = GetGuiMousePosition();
    const qeFloat2 origin = square->ScreenPosition;
    // The square is 256 wide and high. The left and top edges count as inside and the right and
    // bottom ones do not, so neighbouring pixels are not claimed.
    const bool     inside = mouse.x >= origin.x && mouse.x < origin.x + 256.0f && mouse.y >= origin.y &&
                        mouse.y < origin.y + 256.0f;
    // Tests the held button and not just the press, so the colour follows the mouse while it is
    // dragged across the square.
    const bool picked = inside && Input.Cursor.leftDown;
    if (picked) {
        Picker.PickX = mouse.x - origin.x;
        Picker.PickY = mouse.y - origin.y;
    }
    const wChar* boxes[3] = { L"EDB_REDCOLOR", L"EDB_GREENCOLOR", L"EDB_BLUECOLOR" };
    CSlider*     hueSlider = p->GetSlider(L"SLD_COLORSLIDER");
    const bool   hueMoved = hueSlider->Changed;
    if (hueMoved) {
        HueRampColour(hueSlider->SliderPosition, &Picker.Hue);
    }
    // A new hue is applied at the place picked last, and a new place with the hue set last. The
    // three boxes are then overwritten, so text typed in the same frame is lost.
    if (hueMoved || picked) {
        const qeFloat3 c = SquareColour(Picker.Hue, Picker.PickX, Picker.PickY);
        Picker.Colour.x = c.x;
        Picker.Colour.y = c.y;
        Picker.Colour.z = c.z;
        for (int i = 0; i < 3; i++) {
            SetIntText(p->GetEditBox(boxes[i]), (&c.x)[i]);
        }
    } else {
        // Typed channels change the colour but neither the hue nor the pick place. The next move
        // of the hue slider therefore starts again from the old place and replaces what was typed.
        for (int i = 0; i < 3; i++) {
            CEditBox* box = p->GetEditBox(boxes[i]);
            if (!box->TextChanged) {
                continue;
            }
            wChar text[EDIT_TEXT_CAPACITY];
            copywchar(box->EditText, text);
            const float value = ClampChannelText(text);
            if (wcscmp(text, box->EditText) != 0) {
                SetText(box, text);
            }
            (&Picker.Colour.x)[i] = value;
        }
    }
    const qeFloat4 white(1, 1, 1, 1), black(0, 0, 0, 1);
    // These corners match SquareColour: white at the top left, the hue at the top right and black
    // along the bottom. Changing one without the other would make the picked colour differ from
    // the one shown.
    SetCorners(square, white, qeFloat4(Picker.Hue.x / 255.0f, Picker.Hue.y / 255.0f, Picker.Hue.z / 255.0f, 1.0f),
               black, black);
    const qeFloat4 c = Picker.Colour;
    // The strip runs from fully transparent at the top to opaque at the bottom, in the current
    // colour.
    SetCorners(p->GetSpriteHolder(L"ALPHA"), qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 0.0f),
               qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 0.0f),
               qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 1.0f),
               qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 1.0f));
    SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, c.w / 255.0f));
    if (p->GetButton(L"BTN_OK")->Pressed) {
        // The only place that writes through the target. For a swatch, UpdateEnvironmentPanel then
        // carries the colour on to the ambient. Without a target OK just closes the picker.
        if (Picker.Target) {
            Picker.Target[0] = c.x / 255.0f;
            Picker.Target[1] = c.y / 255.0f;
            Picker.Target[2] = c.z / 255.0f;
            Picker.Target[3] = c.w / 255.0f;
        }
        HidePanel(PANEL_COLORPICKER_ID);
    }
    if (p->GetButton(L"BTN_CANCEL")->Pressed) {
        HidePanel(PANEL_COLORPICKER_ID);
    }
}

// ---------------------------------------------------------------------------------
// Parameter slider (panel 73)

namespace {

// The edit box being driven and the number of slider steps per unit: with a scale of 100, position
// 25 stands for 0.25. The target stays set after the panel is closed, so it alone does not show
// that the slider is in use.
struct SliderState {
    CEditBox* Target = nullptr;
    float     Scale = 1.0f;
};
SliderState ParamSlider;

} // namespace

CEditBox* ParamSliderTarget()
{
    return ParamSlider.Target;
}

// For an owner whose edit box is about to go away. The pointer is cleared first, so it is gone
// even when the panel does not exist.
void ReleaseParamSliderTarget()
{
    ParamSlider.Target = nullptr;
    if (Panel(PANEL_PARAMSLIDER_ID)) {
        HidePanel(PANEL_PARAMSLIDER_ID);
    }
}

// Visibility is tested too because closing the slider leaves its target set.
// UpdateEnvironmentPanel relies on this to apply a box in every frame the slider is on it.
bool IsParamSliderOn(const CEditBox* box)
{
    return box && ParamSlider.Target == box && Visible(PANEL_PARAMSLIDER_ID);
}

// Opens the slider on a box, or closes it when it is already open on that same box, so a button
// works as a toggle. Opening it on another box moves it over without a close in between.
void ShowParamSliderPanel(CEditBox* target, float minimum, float maximum, float scale)
{
    ParamSlider.Scale = scale;
    if (IsParamSliderOn(target)) {
        HidePanel(PANEL_PARAMSLIDER_ID);
        return;
    }
    ShowPanel(PANEL_PARAMSLIDER_ID);
    CGuiPanel* p = Panel(PANEL_PARAMSLIDER_ID);
    if (!p) {
        return;
    }
    CSlider* slider = p->GetSlider(L"SLD_PARAMSLIDER");
    // The range is turned into steps: -1 to 1 at a scale of 100 becomes -100 to 100, and a box
    // reading "0.25" puts the slider at 25. Without a target the text counts as empty and the
    // slider starts at 0.
    slider->SliderPositionMin = (int32_t)(minimum * scale);
    slider->SliderPositionMax = (int32_t)(maximum * scale);
    ParamSlider.Target = target;
    slider->SliderPosition = (int32_t)(LeadingNumber(target ? target->EditText : L"") * scale);
    // The press that opened the slider lies outside its panel. Left standing, it would be taken by
    // UpdateParamSliderPanel as a click elsewhere and close the slider again in the same frame.
    Input.Cursor.leftPressed = 0;
}

void UpdateParamSliderPanel()
{
    if (!Visible(PANEL_PARAMSLIDER_ID)) {
        return;
    }
    CGuiPanel*     p = Panel(PANEL_PARAMSLIDER_ID);
    const CSlider* slider = p->GetSlider(L"SLD_PARAMSLIDER");
    // The scale is tested because it is the divisor. The result is cut to two decimals, so finer
    // steps do not reach the box: position 1234 at a scale of 1000 gives "1.23".
    if (slider->Changed && ParamSlider.Target && ParamSlider.Scale != 0.0f) {
        wChar text[64];
        FormatString(text, 64, L"%0.2f", (float)slider->SliderPosition / ParamSlider.Scale);
        ParamSlider.Target->SetText(text, false);
    }
    const qeFloat2 mouse = GetGuiMousePosition();
    const bool     inside = mouse.x > p->Position.x && mouse.y > p->Position.y && mouse.x < p->Position.x + p->Size.x &&
                        mouse.y < p->Position.y + p->Size.y;
    // A left press outside the panel closes the slider, and a right press closes it anywhere. The
    // value already written to the box stays.
    if (Input.Cursor.leftPressed && !inside) {
        HidePanel(PANEL_PARAMSLIDER_ID);
    }
    if (Input.Cursor.rightPressed) {
        HidePanel(PANEL_PARAMSLIDER_ID);
    }
}

// ---------------------------------------------------------------------------------
// RGB and levels editor (panel 58)

namespace {

const wChar* const* const Channels = COLOUR_CHANNELS;
const wChar* const* const Parts = LEVEL_PARTS;

// The editor's mode (0 brightness, 1 contrast, 2 levels) and the values from its opening, which
// Cancel puts back. Only the fields of the opened mode are filled, so the rest may still hold an
// earlier opening's values.
struct CorrectionState {
    int32_t  Mode = 0;
    qeFloat3 Brightness, Contrast;
    qeFloat4 Levels[5];                        // in min, in max, out min, out max, gamma
    // The ambient the backup was taken from, by what names it: the file it was acquired
    // from (the mixer keeps one ambient per file), or for the mixer's own unnamed record
    // its address, which lives as long as the mixer.
    const qeAmbient* BackupOf = nullptr;
    wChar            BackupFile[AMBIENT_PATH_CAPACITY] = {};
};
CorrectionState Correction;

// Names are compared as soon as either side has one, so a named ambient never matches the unnamed
// record. The address decides only when both names are empty.
bool IsBackupAmbient(const qeAmbient* a)
{
    if (!a) {
        return false;
    }
    if (a->FileName[0] || Correction.BackupFile[0]) {
        return wcscmp(a->FileName, Correction.BackupFile) == 0;
    }
    return a == Correction.BackupOf;
}

void SetTwoDecimals(CEditBox* box, float v)
{
    wChar text[32];
    FormatString(text, 32, L"%0.2f", v);
    SetText(box, text);
}

void ShowDeveloperControl(CGuiPanel* p, const wChar* key, bool show)
{
    SetDeveloperControlShown(p, key, show);
}

} // namespace

// Turns a slider position into a value. Position 75 gives 0.5 for brightness and contrast, 25
// gives 1 for gamma, and 40 gives 0.4 for the other level parts.
float ColorCorrectionValueOf(int32_t kind, int32_t p)
{
    switch (kind) {
    case CCV_BRIGHTNESS_CONTRAST: return (float)p * 0.02f - 1.0f;
    case CCV_GAMMA: return (float)p * 0.04f;
    default: return (float)p * 0.01f;
    }
}

// The reverse of ColorCorrectionValueOf, so the factors of the two must be changed together. The
// cast drops the fraction: a level of 0.555 lands on position 55. That is why a position set from
// a value must not be read back into the ambient.
int32_t ColorCorrectionPositionOf(int32_t kind, float v)
{
    switch (kind) {
    case CCV_BRIGHTNESS_CONTRAST: return (int32_t)((v + 1.0f) * 50.0f);
    case CCV_GAMMA: return (int32_t)(v * 25.0f);
    default: return (int32_t)(v * 100.0f);
    }
}

// Opens the editor for one mode, remembers the ambient and its values for Cancel, and loads boxes
// and sliders from them. The edits themselves go straight into the ambient in
// UpdateColorCorrectionPanel.
void ShowColorCorrectionPanel(int32_t mode)
{
    ShowPanel(PANEL_COLORCORRECT_ID);
    Correction.Mode = mode;
    CGuiPanel* p = Panel(PANEL_COLORCORRECT_ID);
    if (!p) {
        return;
    }
    // Both sets of rows are hidden first, as an earlier opening in another mode may have left its
    // own rows shown.
    ShowColourValueRows(p, false, ShowDeveloperControl);
    ShowColourLevelRows(p, false, ShowDeveloperControl);
    SetDeveloperControlShown(p, L"CHB_RGB_LOCK", false);
    qeAmbient* a = GetEditedAmbient();
    Correction.BackupOf = a;
    copywchar(a->FileName, Correction.BackupFile);
    wChar name[64];
    if (mode == 0 || mode == 1) {
        p->GetLabel(L"LAB_WINCAPTION")->SetText(mode == 0 ? L"Brightness" : L"Contrast");
        ShowColourValueRows(p, true, ShowDeveloperControl);
        SetDeveloperControlShown(p, L"CHB_RGB_LOCK", true);
        const qeFloat3 values = mode == 0 ? a->Brightness : a->Contrast;
        (mode == 0 ? Correction.Brightness : Correction.Contrast) = values;
        for (int i = 0; i < 3; i++) {
            FormatString(name, 64, L"EDB_VAL_%s", Channels[i]);
            SetTwoDecimals(p->GetEditBox(name), (&values.x)[i]);
            // Only the shown position: the slider reports no change until it is moved, so
            // opening leaves the ambient exactly as it was.
            FormatString(name, 64, L"SLI_VAL_%s", Channels[i]);
            CSlider* slider = p->GetSlider(name);
            slider->SliderPosition = slider->LastPosition =
                ColorCorrectionPositionOf(CCV_BRIGHTNESS_CONTRAST, (&values.x)[i]);
        }
    } else {
        p->GetLabel(L"LAB_WINCAPTION")->SetText(L"Level");
        SetDeveloperControlShown(p, L"CHB_RGB_LOCK", true);
        ShowColourLevelRows(p, true, ShowDeveloperControl);
        // The groups are backed up whole, all four components, although the sliders below edit
        // only the first three.
        for (int part = 0; part < 5; part++) {
            Correction.Levels[part] = *AmbientLevelGroup(a, part);
        }
        for (int c = 0; c < 3; c++) {
            for (int part = 0; part < 5; part++) {
                const float v = (&AmbientLevelGroup(a, part)->x)[c];
                FormatString(name, 64, L"EDB_LEVEL_%s_VAL_%s", Parts[part], Channels[c]);
                SetTwoDecimals(p->GetEditBox(name), v);
                FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", Parts[part], Channels[c]);
                CSlider* slider = p->GetSlider(name);
                slider->SliderPosition = slider->LastPosition = ColorCorrectionPositionOf(LevelPartKind(part), v);
            }
        }
    }
    LayOutColorCorrectionPanel();
}

void LayOutColorCorrectionPanel()
{
    CGuiPanel* p = Panel(PANEL_COLORCORRECT_ID);
    if (!p) {
        return;
    }
    // Only the levels need the tall window; brightness and contrast share the short one.
    const bool levels = Correction.Mode == 2;
    p->GetButton(L"BTN_CANCEL")->SetPosition(qeFloat2(70.0f, levels ? 600.0f : 160.0f));
    p->GetButton(L"BTN_OK")->SetPosition(qeFloat2(200.0f, levels ? 600.0f : 160.0f));
    p->GetCheckBox(L"CHB_RGB_LOCK")->SetPosition(qeFloat2(17.0f, levels ? 600.0f : 130.0f));
    ResizeToolWindow(p, 370.0f, levels ? 630.0f : 190.0f);
}

// Writes slider moves into the ambient at once, so the result shows while editing. Cancel
// therefore has to restore the old values, and OK has nothing left to store.
void UpdateColorCorrectionPanel()
{
    if (!Visible(PANEL_COLORCORRECT_ID)) {
        return;
    }
    CGuiPanel* p = Panel(PANEL_COLORCORRECT_ID);
    qeAmbient* a = GetEditedAmbient();
    const bool locked = p->GetCheckBox(L"CHB_RGB_LOCK")->Checked;
    wChar      name[64];
    if (Correction.Mode == 0 || Correction.Mode == 1) {
        qeFloat3* field = Correction.Mode == 0 ? &a->Brightness : &a->Contrast;
        for (int c = 0; c < 3; c++) {
            FormatString(name, 64, L"SLI_VAL_%s", Channels[c]);
            const CSlider* slider = p->GetSlider(name);
            if (!slider->Changed) {
                continue;
            }
            const float v = ColorCorrectionValueOf(CCV_BRIGHTNESS_CONTRAST, slider->SliderPosition);
            // The moved channel is written in any case, the other two only under the lock. With
            // the lock on, moving red to position 75 sets all three channels to 0.5 and moves
            // their boxes and sliders along. The levels below do the same within one part.
            for (int k = 0; k < 3; k++) {
                if (k != c && !locked) {
                    continue;
                }
                FormatString(name, 64, L"EDB_VAL_%s", Channels[k]);
                SetTwoDecimals(p->GetEditBox(name), v);
                (&field->x)[k] = v;
                if (k != c) {
                    FormatString(name, 64, L"SLI_VAL_%s", Channels[k]);
                    p->GetSlider(name)->SliderPosition = slider->SliderPosition;
                }
            }
        }
    } else {
        for (int c = 0; c < 3; c++) {
            for (int part = 0; part < 5; part++) {
                FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", Parts[part], Channels[c]);
                const CSlider* slider = p->GetSlider(name);
                if (!slider->Changed) {
                    continue;
                }
                // The parts differ in scale, so the kind is asked for each part: the same position
                // means another value for gamma than for the rest.
                const float v = ColorCorrectionValueOf(LevelPartKind(part), slider->SliderPosition);
                for (int k = 0; k < 3; k++) {
                    if (k != c && !locked) {
                        continue;
                    }
                    FormatString(name, 64, L"EDB_LEVEL_%s_VAL_%s", Parts[part], Channels[k]);
                    SetTwoDecimals(p->GetEditBox(name), v);
                    (&AmbientLevelGroup(a, part)->x)[k] = v;
                    if (k != c) {
                        FormatString(name, 64, L"SLI_LEVEL_%s_VAL_%s", Parts[part], Channels[k]);
                        p->GetSlider(name)->SliderPosition = slider->SliderPosition;
                    }
                }
            }
        }
    }
    if (p->GetButton(L"BTN_CANCEL")->Clicked) {
        // The backup belongs to the ambient it was taken from: another ambient current by
        // now keeps its own values.
        if (IsBackupAmbient(a)) {
            if (Correction.Mode == 0) {
                a->Brightness = Correction.Brightness;
            } else if (Correction.Mode == 1) {
                a->Contrast = Correction.Contrast;
            } else {
                for (int part = 0; part < 5; part++) {
                    *AmbientLevelGroup(a, part) = Correction.Levels[part];
                }
            }
        } else {
            LogMessage(L"Warning! ColorCorrection Cancel: the ambient changed since the editor opened; kept");
        }
        HidePanel(PANEL_COLORCORRECT_ID);
    }
    if (p->GetButton(L"BTN_OK")->Clicked) {
        HidePanel(PANEL_COLORCORRECT_ID);
        // The ambient already holds the values; this only brings the text of the environment panel
        // up to date. That text shows brightness and contrast but has no box for the levels.
        if (Correction.Mode == 0 || Correction.Mode == 1) {
            if (CGuiPanel* environment = Panel(PANEL_ENVIRONMENT_ID)) {
                SetTriple(environment->GetEditBox(Correction.Mode == 0 ? L"EDB_BRIGHTNESS" : L"EDB_CONTRAST"),
                          Correction.Mode == 0 ? a->Brightness : a->Contrast);
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// Environment panel (panel 57)

qeAmbient* GetEditedAmbient()
{
    // The mixer's own record stands in when no ambient is current, so the answer is never null and
    // callers use it without a test. It can change from frame to frame, so it should be asked for
    // again and not kept.
    qeAmbientMixer* mixer = &QEngine->AmbientMixer;
    return mixer->Current ? mixer->Current : &mixer->OwnAmbient;
}

// Makes the four distances strictly rising, from front to back, and returns a bit for each one
// involved in a correction. A distance that is not above its predecessor is set to the predecessor
// plus 100, which can push the next ones too: {10, 5, 50, 200} becomes {10, 110, 210, 310} and
// returns 15. The first distance is never changed, though its bit is set when the second had to
// move.
int32_t ApplyDepthOfFieldOrder(float d[4])
{
    int32_t changed = 0;
    for (int i = 0; i < 3; i++) {
        if (d[i] >= d[i + 1]) {
            d[i + 1] = d[i] + 100.0f;
            changed |= 1 << i | 1 << (i + 1);
        }
    }
    return changed;
}

// The first value is raised to at least 1 before the second is raised to at least the first; the
// order matters. {0.5, 0.2} becomes {1, 1}, and {3, 2} becomes {3, 3}.
void ClampCloudDepth(float r[2])
{
    r[0] = r[0] < 1.0f ? 1.0f : r[0];
    r[1] = r[0] > r[1] ? r[0] : r[1];
}

// Works like ClampCloudDepth with a far smaller floor, which keeps both scales above zero: {0, 5}
// becomes {0.00001, 5}.
void ClampCloudScale(float r[2])
{
    r[0] = r[0] < 0.00001f ? 0.00001f : r[0];
    r[1] = r[0] > r[1] ? r[0] : r[1];
}

// Puts the texture of a file into the slot and gives back the one it held. On any failure it
// returns false with the slot unchanged, so a caller can leave its text as it is.
bool ReplaceCubemap(int32_t* slot, const wChar* relativePath)
{
    if (!relativePath || !relativePath[0]) {
        return false;
    }
    if (!IsSafeDataPath(relativePath)) {       // a whole path, a drive, or a way up out of the folder
        LogMessage(L"Error! Cube map <%s> lies outside the game's folder; not loaded", relativePath);
        return false;
    }
    // A file that is not there or cannot be read gets the missing texture's slot: the old
    // cube map stays then, and the failed slot is given back.
    const int32_t loaded = LoadTexture(relativePath, 0, 0);
    if (loaded < 0 || IsFallbackTexture(loaded)) {
        LogMessage(L"Error! Cube map <%s> could not be loaded; the old one stays", relativePath);
        // If the slot already holds the very texture that came back, it is still in use and must
        // not be released here.
        if (loaded >= 0 && loaded != *slot) {
            ReleaseTexture(loaded);
        }
        return false;
    }
    // The old texture is released only once the new one is there. A slot of -1 holds nothing to
    // release, and the same texture again is kept.
    if (*slot != -1 && *slot != loaded) {
        ReleaseTexture(*slot);
    }
    *slot = loaded;
    return true;
}

namespace {

// Ties a button to the edit box its slider drives, with the range in the box's own units and the
// slider steps per unit.
struct SlideRow {
    const wChar* Button;
    const wChar* Box;
    float        Minimum, Maximum, Scale;
};
// Minimum and maximum are multiplied by the scale to give the slider's range: the near end of the
// depth of field, 0 to 100 at 200, runs from 0 to 20000. The range binds the slider only; a typed
// number is limited, if at all, where UpdateEnvironmentPanel reads the box.
const SlideRow SlideRows[] = {
    { L"BTN_SATURATION", L"EDB_SATURATION", -1, 1, 100 },
    { L"BTN_CUBEMAP_MULT", L"EDB_CUBEMAP_MULT", 0, 1, 100 },
    { L"BTN_CUBEMAP_POW", L"EDB_CUBEMAP_POW", 0, 8, 100 },
    { L"BTN_CUBEMAP_SATURATION", L"EDB_CUBEMAP_SATURATION", 0, 1, 100 },
    { L"BTN_CAMERA_DIRTH_P0", L"EDB_CAMERA_DIRTH_P0", -1, 1, 100 },
    { L"BTN_CAMERA_DIRTH_P1", L"EDB_CAMERA_DIRTH_P1", -1, 1, 100 },
    { L"BTN_DOF_STRENGTH_NEAR_SLIDE", L"EDB_DOF_STRENGTH_NEAR", 0, 10, 100 },
    { L"BTN_DOF_STRENGTH_FAR_SLIDE", L"EDB_DOF_STRENGTH_FAR", 0, 10, 100 },
    { L"BTN_DOF_NEAR_START_SLIDE", L"EDB_DOF_NEAR_START", 0, 50, 100 },
    { L"BTN_DOF_NEAR_END_SLIDE", L"EDB_DOF_NEAR_END", 0, 100, 200 },
    { L"BTN_DOF_FAR_START_SLIDE", L"EDB_DOF_FAR_START", 0, 1000, 1000 },
    { L"BTN_DOF_FAR_END_SLIDE", L"EDB_DOF_FAR_END", 0, 1000, 1000 },
    { L"BTN_FOG_DENSITY_SLIDE", L"EDB_FOG_DENSITY", 0, 1, 100 },
    { L"BTN_FOG_POWER_SLIDE", L"EDB_FOG_POWER", 0, 10, 100 },
    { L"BTN_FOG_NEAR_DISTANCE", L"EDB_FOG_NEAR_DISTANCE", 0, 10000, 100 },
    { L"BTN_FOG_FAR_DISTANCE", L"EDB_FOG_FAR_DISTANCE", 0, 10000, 100 },
    { L"BTN_CLOUD_DENSITY_SLIDE", L"EDB_CLOUD_DENSITY", 0, 1, 100 },
};

// Opens or closes the parameter slider when the named button is pressed. A name that is not in
// SlideRows does nothing.
void SlideButton(CGuiPanel* p, const wChar* button)
{
    for (const SlideRow& row : SlideRows) {
        if (wcscmp(row.Button, button) != 0) {
            continue;
        }
        CButton* b = p->GetButton(row.Button);
        if (!b->Pressed) {
            return;
        }
        // The slider panel is moved first so that it opens just below the button, starting 222 to
        // the left of the button's right edge.
        if (CGuiPanel* slider = Panel(PANEL_PARAMSLIDER_ID)) {
            slider->UpdateControlPositions(
                qeFloat2(b->ScreenPosition.x + b->Size.x - 222.0f, b->ScreenPosition.y + b->Size.y));
        }
        ShowParamSliderPanel(p->GetEditBox(row.Box), row.Minimum, row.Maximum, row.Scale);
        return;
    }
}

// Lets the user choose a file and swaps the cube map in the slot. The box is rewritten only after
// the swap succeeded, so it keeps naming the cube map in use after a cancel or a failed load.
void ChooseCubemap(const wChar* title, CEditBox* box, int32_t* slot)
{
    wChar current[260] = {};
    GetCurrentDirectoryW(260, current);
    wChar filter[64];
    // A Windows file filter is a list of texts parted by null characters, with two nulls at the
    // end. Nulls inside the text would end the loop below too early, so character 1 is put in
    // first and then replaced one by one, up to the real end of the text.
    FormatString(filter, 64, L"dds%c*.dds%cAll Files%c*.*%c%c", L'\x01', L'\x01', L'\x01', L'\x01', L'\x01');
    for (wChar* c = filter; *c; c++) {
        if (*c == L'\x01') {
            *c = 0;
        }
    }
    wChar chosen[260] = {};
    if (!ChooseFile(title, filter, current, chosen, QEngine->WorkingDirectory, 260)) {
        return;
    }
    if (!ReplaceCubemap(slot, chosen)) {
        return;
    }
    wChar name[256];
    AmbientCubemapFileName(*slot, name);
    SetText(box, name);
}

} // namespace

// Fills the controls from the edited ambient. The lists are built here and not refreshed by the
// update, so an ambient that becomes current later is not reflected in them until the next
// opening.
void ShowEnvironmentPanel()
{
    ShowPanel(PANEL_ENVIRONMENT_ID);
    CGuiPanel* p = Panel(PANEL_ENVIRONMENT_ID);
    if (!p) {
        return;
    }
    qeAmbient* a = GetEditedAmbient();
    wChar      text[256];
    AmbientCubemapFileName(a->ReflectionCubemap, text);
    SetText(p->GetEditBox(L"EDB_REFLECTCUBEMAP"), text);
    AmbientCubemapFileName(a->AdditionalCubemap, text);
    SetText(p->GetEditBox(L"EDB_ADITIONALCUBEMAP"), text);
    SetNumber(p->GetEditBox(L"EDB_SATURATION"), a->Saturation);
    SetTriple(p->GetEditBox(L"EDB_BRIGHTNESS"), a->Brightness);
    SetTriple(p->GetEditBox(L"EDB_CONTRAST"), a->Contrast);
    // An ambient may have no light. The panel shows and edits the first one only.
    if (a->Lights.ElementNum() > 0) {
        const qeFloat3 c = a->Lights[0]->Colour;
        SetTriple(p->GetEditBox(L"EDB_LIGHTCOLOR"), c);
        p->GetButton(L"BTN_LIGHTCOLOR")->SetColor(c);
    }
    SetTriple(p->GetEditBox(L"EDB_LIGHTPOSITION"), QEngine->LightPosition);
    CListBox* flares = p->GetListBox(L"LSB_FLARESLIST");
    flares->Clear();
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        FormatString(text, 256, L"Flare_%d", (int32_t)i);
        flares->AddRow(text);
    }
    CListBox* suns = p->GetListBox(L"LSB_SUNS_LIST");
    suns->Clear();
    for (uint32_t i = 0; i < a->Suns.ElementNum(); i++) {
        const QEActor* sun = a->Suns[i];
        // A missing sun or one without a name still gets a row, such as "Sun_2_Error". Leaving it
        // out would shift the rows, and UpdateEnvironmentPanel uses the row's index as the index
        // into the ambient's suns.
        const wChar*   key = sun ? sun->GetKeyName() : L"";
        if (key[0]) {
            wChar cut[32];
            FormatString(cut, 32, L"%s", key);
            suns->AddRow(cut);
        } else {
            FormatString(text, 256, L"Sun_%d_Error", (int32_t)i);
            suns->AddRow(text);
        }
    }
    CComboBox* sky = p->GetComboBox(L"COM_SKYBOX");
    sky->Clear();
    for (int i = 0; i < 12; i++) {
        FormatString(text, 256, L"Sky_%d", i);
        sky->AddRow(text);
    }
    sky->SetSelectedIndex(sky->ListBox.SelectedIndex);
    CComboBox* dirt = p->GetComboBox(L"COM_CAMERA_DIRTH");
    dirt->Clear();
    // "NONE" takes the first place, so row r of the table stands at r + 1 in the list.
    dirt->AddRow(L"NONE");
    for (int r = 0; r < GetBaseRowCount(19); r++) {
        dirt->AddRow(QueryFieldString(19, r, 1));
    }
    dirt->SetSelectedIndex(dirt->ListBox.SelectedIndex);
    SetNumber(p->GetEditBox(L"EDB_CAMERA_DIRTH_P0"), a->CameraDirtStrength);
    SetNumber(p->GetEditBox(L"EDB_CAMERA_DIRTH_P1"), a->CameraDirtPower);
    CComboBox* lightSort = p->GetComboBox(L"COM_LIGHTSORT");
    lightSort->Clear();
    // The order matters, as LightSort is used directly as the index: 0 selects NoLight and 3
    // selects Shadows.
    for (const wChar* sort : { L"NoLight", L"Light", L"LightAndShadows", L"Shadows" }) {
        lightSort->AddRow(sort);
    }
    lightSort->SetSelectedIndex(a->LightSort);
    p->GetCheckBox(L"CHB_USE_DOF")->Checked = a->DofEnabled != 0;
    SetNumber(p->GetEditBox(L"EDB_DOF_STRENGTH_NEAR"), a->DofNearStrength);
    SetNumber(p->GetEditBox(L"EDB_DOF_STRENGTH_FAR"), a->DofFarStrength);
    SetNumber(p->GetEditBox(L"EDB_DOF_NEAR_START"), a->DofDistances[0]);
    SetNumber(p->GetEditBox(L"EDB_DOF_NEAR_END"), a->DofDistances[1]);
    SetNumber(p->GetEditBox(L"EDB_DOF_FAR_START"), a->DofDistances[2]);
    SetNumber(p->GetEditBox(L"EDB_DOF_FAR_END"), a->DofDistances[3]);
    p->GetCheckBox(L"CHB_USE_FOG")->Checked = a->FogEnabled != 0;
    SetNumber(p->GetEditBox(L"EDB_FOG_DENSITY"), a->FogDensity);
    SetNumber(p->GetEditBox(L"EDB_FOG_POWER"), a->FogPower);
    Float4ToString(a->FogColour, text);
    SetText(p->GetEditBox(L"EDB_FOG_COLOR"), text);
    SetNumber(p->GetEditBox(L"EDB_FOG_NEAR_DISTANCE"), a->FogStartDistance);
    SetNumber(p->GetEditBox(L"EDB_FOG_FAR_DISTANCE"), a->FogEndDistance);
    p->GetCheckBox(L"CHB_AUTOCAM")->Checked = a->AutoCamera != 0;
    SetNumber(p->GetEditBox(L"EDB_CLOUD_DENSITY"), a->Clouds.Density);
    Float4ToString(a->Clouds.Colour, text);
    SetText(p->GetEditBox(L"EDB_CLOUD_COLOR"), text);
    Float2ToString(qeFloat2(a->Clouds.DepthRange[0], a->Clouds.DepthRange[1]), text);
    SetText(p->GetEditBox(L"EDB_CLOUD_DEPTH"), text);
    Float2ToString(qeFloat2(a->Clouds.ScaleRange[0], a->Clouds.ScaleRange[1]), text);
    SetText(p->GetEditBox(L"EDB_CLOUD_SCALE"), text);
    SetNumber(p->GetEditBox(L"EDB_CUBEMAP_MULT"), a->CubeMultiplier);
    SetNumber(p->GetEditBox(L"EDB_CUBEMAP_POW"), a->CubePower);
    SetNumber(p->GetEditBox(L"EDB_CUBEMAP_SATURATION"), a->CubeSaturation);
    LayOutEnvironmentPanel();
}

void LayOutEnvironmentPanel()
{
    CGuiPanel* p = Panel(PANEL_ENVIRONMENT_ID);
    if (!p) {
        return;
    }
    ResizeToolWindow(p, 228.0f, LayOutAmbientRows(p));
}

void HideEnvironmentPanel()
{
    HidePanel(PANEL_ENVIRONMENT_ID);
}

// A box applied on Enter, at the end of editing, or every frame while the slider is on it.
static bool AppliedNow(const CEditBox* box, bool onEnter, bool onEditEnd)
{
    // onEditEnd takes Enter as well as the loss of focus. With onEnter alone, text that is typed
    // and then left does not change the value.
    return (onEnter && box->EnterPressed) || (onEditEnd && (box->EnterPressed || box->FocusLost)) ||
           IsParamSliderOn(box);
}

static void ForgetSelectionsOutside(const qeAmbient* a)
{
    // The selected sun and flare are only compared, never followed, because they may belong to an
    // ambient that is no longer current. For flares the id is checked before the flare is fetched.
    bool sunFound = false, flareFound = false;
    for (uint32_t i = 0; i < a->Suns.ElementNum(); i++) {
        sunFound = sunFound || a->Suns[i] == QEngine->SelectedSun;
    }
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        flareFound = flareFound || (IsFlareId(*a->Flares[i]) && GetFlare(*a->Flares[i]) == QEngine->SelectedFlare);
    }
    if (!sunFound) {
        QEngine->SelectedSun = nullptr;
    }
    if (!flareFound) {
        QEngine->SelectedFlare = nullptr;
    }
}

// Takes the panel's input into the ambient, section by section. Some boxes are read every frame,
// others only when AppliedNow says so. A slide button is handled before its box is read, so a
// slider opened this frame already counts as being on the box.
void UpdateEnvironmentPanel()
{
    if (!Visible(PANEL_ENVIRONMENT_ID)) {
        return;
    }
    CGuiPanel* p = Panel(PANEL_ENVIRONMENT_ID);
    qeAmbient* a = GetEditedAmbient();
    // Run before the swatches are read, so that a colour confirmed in the picker this frame
    // already lies in the swatch's floats below.
    if (IsPanelVisible(PANEL_CONSOLE_ID)) {
        UpdateColorPickerPanel();
    }
    wChar text[256];
    // Saturation.
    SlideButton(p, L"BTN_SATURATION");
    CEditBox* saturation = p->GetEditBox(L"EDB_SATURATION");
    if (AppliedNow(saturation, true, false)) {
        a->Saturation = Number(saturation);
    }
    // Colour correction.
    if (p->GetButton(L"BTN_BRIGHTNESS")->Pressed) {
        ShowColorCorrectionPanel(0);
    }
    if (p->GetButton(L"BTN_CONTRAST")->Pressed) {
        ShowColorCorrectionPanel(1);
    }
    if (p->GetButton(L"BTN_LEVEL")->Pressed) {
        ShowColorCorrectionPanel(2);
    }
    // Cubemaps.
    if (p->GetButton(L"BTN_REFLECTCUBEMAP")->Clicked) {
        ChooseCubemap(L"Open Reflect Cube Map", p->GetEditBox(L"EDB_REFLECTCUBEMAP"), &a->ReflectionCubemap);
    }
    if (p->GetButton(L"BTN_ADITIONALCUBEMAP")->Clicked) {
        ChooseCubemap(L"Open Aditional Cube Map", p->GetEditBox(L"EDB_ADITIONALCUBEMAP"), &a->AdditionalCubemap);
    }
    // Light colour and position.
    CButton*  lightSwatch = p->GetButton(L"BTN_LIGHTCOLOR");
    CEditBox* lightColour = p->GetEditBox(L"EDB_LIGHTCOLOR");
    if (a->Lights.ElementNum() > 0) {
        if (lightSwatch->Clicked) {
            // The picker is given the swatch's floats and not the light's colour, which has only
            // three. The colour comes back through SwatchColorChanged, which drops the alpha and
            // updates light and text together.
            ShowColorPickerPanel(&lightSwatch->SwatchColor.x);
        }
        if (lightSwatch->SwatchColorChanged) {
            const qeFloat3 c(lightSwatch->SwatchColor.x, lightSwatch->SwatchColor.y, lightSwatch->SwatchColor.z);
            a->Lights[0]->Colour = c;
            SetTriple(lightColour, c);
        }
        if (lightColour->EnterPressed) {
            const qeFloat3 c = StringToFloat3(lightColour->EditText);
            lightSwatch->SetColor(c);
            a->Lights[0]->Colour = c;
        }
    }
    CEditBox* lightPosition = p->GetEditBox(L"EDB_LIGHTPOSITION");
    if (lightPosition->EnterPressed) {
        QEngine->LightPosition = StringToFloat3(lightPosition->EditText);
        ApplyAmbientLightPosition(a);
    }
    if (p->GetButton(L"BTN_LIGHTPOSITION_RESET")->Clicked) {
        QEngine->LightPosition = qeFloat3(10.0f, 10.0f, 10.0f);
        SetTriple(lightPosition, QEngine->LightPosition);
    }
    // While left Ctrl or left Shift is held, the box follows the engine's light position.
    // Comparing the printed texts keeps the box and the ambient untouched as long as the position
    // reads the same.
    if (IsAsyncKeyDown(VK_LCONTROL) || IsAsyncKeyDown(VK_LSHIFT)) {
        Float3ToString(QEngine->LightPosition, text);
        if (wcscmp(text, lightPosition->EditText) != 0) {
            SetText(lightPosition, text);
            ApplyAmbientLightPosition(a);
        }
    }
    // Flares and suns. A selection that is no sun or flare of the current ambient (another
    // one has become current since) is forgotten.
    ForgetSelectionsOutside(a);
    CListBox* flares = p->GetListBox(L"LSB_FLARESLIST");
    // The list was filled when the panel opened, so the index is checked against the flares of the
    // ambient that is current now. The suns below are guarded the same way.
    if (flares->RowCount > 0 && flares->Clicked && flares->SelectedIndex >= 0 &&
        (uint32_t)flares->SelectedIndex < a->Flares.ElementNum()) {
        QEngine->SelectedFlare = GetFlare(*a->Flares[(uint32_t)flares->SelectedIndex]);
    }
    CListBox* suns = p->GetListBox(L"LSB_SUNS_LIST");
    if (suns->RowCount > 0 && suns->Clicked && suns->SelectedIndex >= 0 &&
        (uint32_t)suns->SelectedIndex < a->Suns.ElementNum()) {
        QEngine->SelectedSun = a->Suns[(uint32_t)suns->SelectedIndex];
    }
    // Depth of field.
    if (p->GetCheckBox(L"CHB_USE_DOF")->Checked) {
        a->DofEnabled = 1;
        for (const wChar* b : { L"BTN_DOF_STRENGTH_NEAR_SLIDE", L"BTN_DOF_STRENGTH_FAR_SLIDE", L"BTN_DOF_NEAR_START_SLIDE",
                                L"BTN_DOF_NEAR_END_SLIDE", L"BTN_DOF_FAR_START_SLIDE", L"BTN_DOF_FAR_END_SLIDE" }) {
            SlideButton(p, b);
        }
        // The strengths are read and limited every frame, so typing takes effect at once.
        a->DofNearStrength = ClampValue(Number(p->GetEditBox(L"EDB_DOF_STRENGTH_NEAR")), 0.0f, 10.0f);
        a->DofFarStrength = ClampValue(Number(p->GetEditBox(L"EDB_DOF_STRENGTH_FAR")), 0.0f, 10.0f);
        const wChar* distances[4] = { L"EDB_DOF_NEAR_START", L"EDB_DOF_NEAR_END", L"EDB_DOF_FAR_START",
                                      L"EDB_DOF_FAR_END" };
        for (int i = 0; i < 4; i++) {
            CEditBox* box = p->GetEditBox(distances[i]);
            // Distances wait for the end of editing, because the ordering below would act on
            // half-typed numbers: typing "500" as a near end behind a start of 10 passes through
            // "5", which would be turned into 110.
            if (AppliedNow(box, false, true)) {
                a->DofDistances[i] = ClampValue(Number(box), 0.0f, 16000.0f);
            }
        }
        const int32_t changed = ApplyDepthOfFieldOrder(a->DofDistances);
        for (int i = 0; i < 4; i++) {
            // Only the boxes marked in the mask are rewritten, so the others keep the text the
            // user gave them.
            if (changed & (1 << i)) {
                SetNumber(p->GetEditBox(distances[i]), a->DofDistances[i]);
            }
        }
        ApplyAmbientDepthOfField(a);
    } else {
        // The ambient keeps its strengths and distances while the effect is off, so ticking the
        // box again brings them back.
        a->DofEnabled = 0;
        SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
    }
    // Fog.
    if (p->GetCheckBox(L"CHB_USE_FOG")->Checked) {
        a->FogEnabled = 1;
        SlideButton(p, L"BTN_FOG_DENSITY_SLIDE");
        SlideButton(p, L"BTN_FOG_POWER_SLIDE");
        CEditBox* fogColour = p->GetEditBox(L"EDB_FOG_COLOR");
        CButton*  fogSwatch = p->GetButton(L"BTN_FOG_COLOR");
        // Colour travels both ways between text and swatch. Typing sets the ambient and the
        // swatch, and a picked colour sets the ambient and the text. Only the picked colour's
        // alpha reaches the swatch, as typing hands it three channels.
        if (fogColour->TextChanged) {
            a->FogColour = StringToFloat4(fogColour->EditText);
            fogSwatch->SetColor(qeFloat3(a->FogColour.x, a->FogColour.y, a->FogColour.z));
        }
        if (fogSwatch->Clicked) {
            ShowColorPickerPanel(&fogSwatch->SwatchColor.x);
        }
        if (fogSwatch->SwatchColorChanged) {
            a->FogColour = fogSwatch->SwatchColor;
            Float4ToString(a->FogColour, text);
            SetText(fogColour, text);
        }
        a->FogDensity = ClampValue(Number(p->GetEditBox(L"EDB_FOG_DENSITY")), 0.0f, 1.0f);
        a->FogPower = ClampValue(Number(p->GetEditBox(L"EDB_FOG_POWER")), 0.0f, 10.0f);
        SlideButton(p, L"BTN_FOG_NEAR_DISTANCE");
        SlideButton(p, L"BTN_FOG_FAR_DISTANCE");
        CEditBox* fogNear = p->GetEditBox(L"EDB_FOG_NEAR_DISTANCE");
        CEditBox* fogFar = p->GetEditBox(L"EDB_FOG_FAR_DISTANCE");
        if (AppliedNow(fogNear, true, false)) {
            a->FogStartDistance = Number(fogNear);
        }
        if (AppliedNow(fogFar, true, false)) {
            a->FogEndDistance = Number(fogFar);
        }
        // When the order of start and end had to be corrected, both boxes are rewritten so that
        // they show what the ambient now holds.
        if (KeepFogRangeOrdered(a)) {
            SetNumber(fogNear, a->FogStartDistance);
            SetNumber(fogFar, a->FogEndDistance);
        }
    } else {
        a->FogEnabled = 0;
    }
    a->AutoCamera = p->GetCheckBox(L"CHB_AUTOCAM")->Checked ? 1 : 0;
    // Clouds.
    CEditBox* cloudColour = p->GetEditBox(L"EDB_CLOUD_COLOR");
    CButton*  cloudSwatch = p->GetButton(L"BTN_CLOUD_COLOR");
    if (cloudColour->TextChanged) {
        a->Clouds.Colour = StringToFloat4(cloudColour->EditText);
        if (cloudSwatch->ButtonType == 6) {
            cloudSwatch->SetColor4(a->Clouds.Colour);
        }
    }
    if (cloudSwatch->Clicked) {
        ShowColorPickerPanel(&cloudSwatch->SwatchColor.x);
    }
    if (cloudSwatch->SwatchColorChanged) {
        a->Clouds.Colour = cloudSwatch->SwatchColor;
        Float4ToString(a->Clouds.Colour, text);
        SetText(cloudColour, text);
    }
    SlideButton(p, L"BTN_CLOUD_DENSITY_SLIDE");
    // Read and limited every frame, so a slider move or a keystroke needs no Enter, and a box
    // without a number sets the density to 0.
    a->Clouds.Density = ClampValue(Number(p->GetEditBox(L"EDB_CLOUD_DENSITY")), 0.0f, 10.0f);
    ApplyCloudRangeEdits(a, p->GetEditBox(L"EDB_CLOUD_DEPTH"), p->GetEditBox(L"EDB_CLOUD_SCALE"));
    // Cubemap factors.
    struct Factor {
        const wChar* Button;
        const wChar* Box;
        float*       Field;
    } factors[3] = { { L"BTN_CUBEMAP_MULT", L"EDB_CUBEMAP_MULT", &a->CubeMultiplier },
                     { L"BTN_CUBEMAP_POW", L"EDB_CUBEMAP_POW", &a->CubePower },
                     { L"BTN_CUBEMAP_SATURATION", L"EDB_CUBEMAP_SATURATION", &a->CubeSaturation } };
    // The field pointers lead into the ambient fetched this frame, which is why the rows are built
    // anew on each call. These factors follow each change of the text, unlike the camera dirt
    // values below, which wait for Enter unless the slider is on them.
    for (const Factor& f : factors) {
        SlideButton(p, f.Button);
        CEditBox* box = p->GetEditBox(f.Box);
        if (IsParamSliderOn(box) || box->TextChanged) {
            *f.Field = Number(box);
        }
    }
    // Skybox, camera dirt and light sort.
    RunAmbientComboBoxes(p, a);
    SlideButton(p, L"BTN_CAMERA_DIRTH_P0");
    SlideButton(p, L"BTN_CAMERA_DIRTH_P1");
    CEditBox* strength = p->GetEditBox(L"EDB_CAMERA_DIRTH_P0");
    CEditBox* power = p->GetEditBox(L"EDB_CAMERA_DIRTH_P1");
    if (AppliedNow(strength, true, false)) {
        a->CameraDirtStrength = Number(strength);
    }
    if (AppliedNow(power, true, false)) {
        a->CameraDirtPower = Number(power);
    }
}
