/*
 * Keeps one working colour on the 0..255 scale, which a square, two sliders and four number boxes
 * edit, and writes it through a borrowed pointer when OK is clicked. Opening the panel stores that
 * pointer and fills the controls. Each later frame reads alpha, then the colour, repaints the
 * sprites from the result and handles the buttons last, so OK writes what that frame has just
 * computed. All of this shares the static Picker, which outlives an opening. The functions at the
 * end withdraw the pointer and must run before the memory it points into is released.
 */
#include "PanelColourPicker.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "Morvane_Sun.h"
#include "QE_Ambient.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <cwchar>
#include <cstdlib>

static ColourPickerState Picker;

ColourPickerState& GetColourPickerState()
{
    return Picker;
}

// Same order as the x, y and z members of a colour, because the loops below use one index for both
// the box and the channel.
static const wChar* const CHANNEL_BOXES[3] = { L"EDB_REDCOLOR", L"EDB_GREENCOLOR", L"EDB_BLUECOLOR" };

/*
================
HueFromSliderPosition

Six ramps of 255 steps around the colour wheel; a position past the last leaves the hue.
================
*/
void HueFromSliderPosition(int32_t v, qeFloat3* hue)
{
    const float f = (float)v;
    // A negative position leaves the hue as it was. Neighbouring ramps meet: 255 gives (255, 255,
    // 0) by the first formula and by the second. Position 300 falls in the second ramp and gives
    // red 510 - 300 = 210, green 255, blue 0.
    if (v < 0) {
        return;
    } else if (v <= 255) {
        *hue = qeFloat3(255.0f, f, 0.0f);
    } else if (v <= 510) {
        *hue = qeFloat3(510.0f - f, 255.0f, 0.0f);
    } else if (v <= 765) {
        *hue = qeFloat3(0.0f, 255.0f, f - 510.0f);
    } else if (v <= 1020) {
        *hue = qeFloat3(0.0f, 1020.0f - f, 255.0f);
    } else if (v <= 1275) {
        *hue = qeFloat3(f - 1020.0f, 0.0f, 255.0f);
    } else if (v <= COLOUR_HUE_LAST) {
        *hue = qeFloat3(255.0f, 0.0f, 1530.0f - f);
    }
}

qeFloat3 ColourOfSquarePoint(const qeFloat3& hue, float x, float y)
{
    // Blends white into the hue by x, then darkens the result by y; 65025 is 255 * 255. With h =
    // 0, x = 51 and y = 0 the channel is 204; with y = 51 it drops to 163.2.
    auto channel = [&](float h) { return (255.0f - y) * (255.0f * (255.0f - x) + x * h) / 65025.0f; };
    return qeFloat3(channel(hue.x), channel(hue.y), channel(hue.z));
}

float ClampColourBoxText(wChar* text, size_t capacity)
{
    const double value = wcstod(text, nullptr);
    if (value < 0.0) {
        FormatString(text, (int)capacity, L"0");
    } else if (value > 255.0) {
        FormatString(text, (int)capacity, L"255");
    }
    // Parsed again because the text may just have been rewritten: "300" becomes "255" and returns
    // 255, while "12.7" stays as typed and returns 12.7.
    return (float)wcstod(text, nullptr);
}

bool IsInsideColourSquare(const qeFloat2& mouse, const qeFloat2& origin)
{
    // The right and bottom edges are outside, so with origin x at 100 a mouse at 355 is in (offset
    // 255) and one at 356 is not.
    return origin.x <= mouse.x && mouse.x < origin.x + COLOUR_SQUARE_SIDE && origin.y <= mouse.y &&
           mouse.y < origin.y + COLOUR_SQUARE_SIDE;
}

static void SetCorners(CSpriteHolder* holder, const qeFloat4& tl, const qeFloat4& tr, const qeFloat4& bl,
                       const qeFloat4& br)
{
    // A missing holder or sprite is skipped silently, so callers can pass a lookup result without
    // testing it.
    CSprite* sprite = holder ? GetSprite(holder->MainSprite) : nullptr;
    if (!sprite) {
        return;
    }
    sprite->Sort = 8;                          // drawn with its corner colours
    sprite->CornerColors[0] = tl;
    sprite->CornerColors[1] = tr;
    sprite->CornerColors[2] = bl;
    sprite->CornerColors[3] = br;
}

static void SetAllCorners(CSpriteHolder* holder, const qeFloat4& c)
{
    SetCorners(holder, c, c, c, c);
}

// "%d" of the value truncated toward zero.
static void SetWholeText(CEditBox* box, float value)
{
    wChar text[16];
    FormatString(text, L"%d", (int32_t)value);
    box->SetText(text, false);
}

void Shadewright::ShowColorPickerPanel(float* colour)
{
    CGuiPanel* p = EditorPanel(EP_COLOUR_PICKER);
    if (p) {
        PlaceEditorPanel(p, COLOUR_PICKER_WIDTH, COLOUR_PICKER_HEIGHT);
    }
    ShowPanel(EP_COLOUR_PICKER);               // logs a table too short for the id
    // Stored even when the panel does not exist, so a pointer from an earlier opening is not kept.
    Picker.Target = colour;
    if (!p) {
        return;
    }
    CSlider* alpha = p->GetSlider(L"SLD_ALPHASLIDER");
    if (colour) {
        for (int i = 0; i < 3; i++) {
            SetWholeText(p->GetEditBox(CHANNEL_BOXES[i]), colour[i] * 255.0f);
        }
        alpha->SliderPosition = (int32_t)(colour[3] * 255.0f);
        SetWholeText(p->GetEditBox(L"EDB_ALPHA"), colour[3] * 255.0f);
        const qeFloat4 c(colour[0], colour[1], colour[2], colour[3]);
        SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), c);
        // The per-frame update repaints NEW_COLOR but not this swatch, which goes on showing the
        // colour of the opening for comparison.
        SetAllCorners(p->GetSpriteHolder(L"OLD_COLOR"), c);
        return;
    }
    p->GetEditBox(CHANNEL_BOXES[0])->SetText(L"255", false);
    p->GetEditBox(CHANNEL_BOXES[1])->SetText(L"0", false);
    p->GetEditBox(CHANNEL_BOXES[2])->SetText(L"0", false);
    alpha->SliderPosition = 255;
    p->GetEditBox(L"EDB_ALPHA")->SetText(L"255", false);
    // The top right corner of the square, where the hue appears at full strength.
    Picker.Pick = qeFloat2(255.0f, 0.0f);
    const qeFloat4 red(1.0f, 0.0f, 0.0f, 1.0f);
    SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), red);
    SetAllCorners(p->GetSpriteHolder(L"OLD_COLOR"), red);
}

// A changed number box clamped to 0..255 (its text rewritten when clamped); its number.
static float ReadChangedBox(CEditBox* box)
{
    wChar text[EDIT_TEXT_CAPACITY];
    copywchar(box->EditText, text);
    const float value = ClampColourBoxText(text, EDIT_TEXT_CAPACITY);
    // The clamp works on a copy, so comparing it with the box tells whether the text changed; a
    // number already in range is left exactly as typed.
    if (wcscmp(text, box->EditText) != 0) {
        box->SetText(text, false);
    }
    return value;
}

static void UpdatePickerAlpha(CGuiPanel* p)
{
    CSlider*  slider = p->GetSlider(L"SLD_ALPHASLIDER");
    CEditBox* box = p->GetEditBox(L"EDB_ALPHA");
    // A drag takes precedence and the box is not read in that frame, so the text written here is
    // not parsed straight back. Otherwise a typed 300 becomes 255 and moves the slider to 255.
    if (slider->Dragging) {
        Picker.Colour.w = (float)slider->SliderPosition;
        SetWholeText(box, Picker.Colour.w);
    } else if (box->TextChanged) {
        Picker.Colour.w = ReadChangedBox(box);
        slider->SliderPosition = (int32_t)Picker.Colour.w;
    }
}

static void ComputePickerColour(CGuiPanel* p)
{
    const qeFloat3 c = ColourOfSquarePoint(Picker.Hue, Picker.Pick.x, Picker.Pick.y);
    Picker.Colour.x = c.x;
    Picker.Colour.y = c.y;
    Picker.Colour.z = c.z;
    // The boxes show whole numbers, but Picker.Colour keeps the fraction: 163.2 is shown as 163
    // and OK still writes 163.2 / 255.
    for (int i = 0; i < 3; i++) {
        SetWholeText(p->GetEditBox(CHANNEL_BOXES[i]), (&c.x)[i]);
    }
}

// Steps 2 to 4: the pick in the square, the hue slider, else the typed channels.
static void UpdatePickerColour(CGuiPanel* p)
{
    const qeFloat2 mouse = GetGuiMousePosition();
    const qeFloat2 origin = p->GetSpriteHolder(L"COLOR_SPRITE")->ScreenPosition;
    const bool     picking = IsInsideColourSquare(mouse, origin) && Input.Cursor.leftDown;
    if (picking) {
        Picker.Pick = qeFloat2(mouse.x - origin.x, mouse.y - origin.y);
    }
    CSlider* hue = p->GetSlider(L"SLD_COLORSLIDER");
    // A hue drag reuses the last stored pick, so the chosen point stays put while the hue turns.
    // Both computing branches overwrite the three boxes; typed text is therefore read just when
    // neither runs, and then it replaces its own channel without moving Hue or Pick.
    if (hue->Dragging) {
        HueFromSliderPosition(hue->SliderPosition, &Picker.Hue);
        ComputePickerColour(p);
    } else if (picking) {
        ComputePickerColour(p);
    } else {
        for (int i = 0; i < 3; i++) {
            CEditBox* box = p->GetEditBox(CHANNEL_BOXES[i]);
            if (box->TextChanged) {
                (&Picker.Colour.x)[i] = ReadChangedBox(box);
            }
        }
    }
}

static void UpdatePickerSprites(CGuiPanel* p)
{
    const qeFloat4 white(1.0f, 1.0f, 1.0f, 1.0f), black(0.0f, 0.0f, 0.0f, 1.0f);
    const qeFloat3 h = Picker.Hue;
    // These corners must agree with ColourOfSquarePoint, or the colour picked would differ from
    // the one seen under the mouse.
    SetCorners(p->GetSpriteHolder(L"COLOR_SPRITE"), white, qeFloat4(h.x / 255.0f, h.y / 255.0f, h.z / 255.0f, 1.0f),
               black, black);
    const qeFloat4 c = Picker.Colour;
    const qeFloat4 clear(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 0.0f);
    const qeFloat4 solid(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 1.0f);
    // The strip runs from transparent at the top to opaque at the bottom.
    SetCorners(p->GetSpriteHolder(L"ALPHA"), clear, clear, solid, solid);
    SetAllCorners(p->GetSpriteHolder(L"NEW_COLOR"), qeFloat4(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, c.w / 255.0f));
}

void Shadewright::UpdateColorPickerPanel()
{
    // The table size is tested first, so the visibility of panel 59 is not asked for when the
    // table has no such entry.
    if (PanelTable.ElementNum() <= (uint32_t)EP_COLOUR_PICKER || !IsEditorPanelVisible(EP_COLOUR_PICKER)) {
        return;
    }
    CGuiPanel* p = EditorPanel(EP_COLOUR_PICKER);
    UpdatePickerAlpha(p);
    UpdatePickerColour(p);
    UpdatePickerSprites(p);
    if (p->GetButton(L"BTN_OK")->Clicked) {
        // Without a target, OK just closes the panel.
        if (float* t = Picker.Target) {
            t[0] = Picker.Colour.x / 255.0f;
            t[1] = Picker.Colour.y / 255.0f;
            t[2] = Picker.Colour.z / 255.0f;
            t[3] = Picker.Colour.w / 255.0f;
        }
        HidePanel(EP_COLOUR_PICKER);
    }
    if (p->GetButton(L"BTN_CANCEL")->Clicked) {
        HidePanel(EP_COLOUR_PICKER);
    }
}

/*
================
ForgetColorPickerTargetIn

The owner's storage is about to go: a target inside it is dropped, and the picker, when
open, closes, so that neither OK nor a later frame writes into freed memory.
================
*/
bool ForgetColorPickerTargetIn(const void* owner, size_t bytes)
{
    const uint8_t* begin = (const uint8_t*)owner;
    const uint8_t* target = (const uint8_t*)Picker.Target;
    // The range is half open: an address equal to begin + bytes belongs to whatever follows the
    // owner and is kept.
    if (!owner || !target || target < begin || target >= begin + bytes) {
        return false;
    }
    Picker.Target = nullptr;
    if (IsEditorPanelVisible(EP_COLOUR_PICKER)) {
        HidePanel(EP_COLOUR_PICKER);
    }
    return true;
}

bool ForgetColorPickerTargetsOf(const CGuiPanel* panel)
{
    if (!panel) {
        return false;
    }
    if (ForgetColorPickerTargetIn(panel, sizeof(CGuiPanel))) {
        return true;
    }
    CGuiPanel* p = const_cast<CGuiPanel*>(panel);
    // The table holds pointers, so each button is a separate block outside the panel's own bytes
    // and needs its own range test. There is a single target, so the first hit ends the search.
    for (uint32_t i = 0; i < p->Button.ElementNum(); i++) {
        if (ForgetColorPickerTargetIn(p->Button[i], sizeof(CButton))) {
            return true;
        }
    }
    return false;
}

// The game's release of an ambient's sun, which the editor's runs after dropping a picker
// target inside the sun.
static void (*GameReleaseSun)(QEActor* sun) = nullptr;

static void ReleaseSunDroppingPickerTarget(QEActor* sun)
{
    // Must precede the game's release, after which the sun's memory may be gone.
    ForgetColorPickerTargetIn(sun, sizeof(CMVSun));
    if (GameReleaseSun) {
        GameReleaseSun(sun);
    }
}

void InstallColourPickerOwnerWatch()
{
    // Guards against a second installation, which would save this function as the game's release
    // and make it call itself without end.
    if (AmbientSunServicesTable.ReleaseSun != &ReleaseSunDroppingPickerTarget) {
        GameReleaseSun = AmbientSunServicesTable.ReleaseSun;
        AmbientSunServicesTable.ReleaseSun = &ReleaseSunDroppingPickerTarget;
    }
}

bool ReleaseAmbientDroppingPickerTarget(qeAmbientMixer* mixer, qeAmbient* ambient)
{
    // Tested while the ambient still exists; the result is kept because the ambient cannot be
    // examined after its destruction.
    const bool dropped = ForgetColorPickerTargetIn(ambient, sizeof(qeAmbient));
    DestroyAmbient(mixer, ambient);
    return dropped;
}
