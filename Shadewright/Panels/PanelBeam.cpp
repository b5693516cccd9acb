// The beam editor panel: the edited beam's sorts, texture, lifetime and emission, its three
// curves in the curve point panel and its patches picked from the atlas.
#include "PanelBeam.h"
#include "PanelBoxes.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_BeamEmiter.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// The row index in this table is itself the patch id: BeamPatchAt returns it, and the beam's Patch
// list stores that number.
const int   BEAM_PATCH_TABLE = 2;
const float ATLAS_WIDTH = 128.0f;
const float ATLAS_HEIGHT = 2048.0f;

// OpenCurve sets the mode, and hiding the curve panel does not put it back to 0, so the update
// tests that panel's Visible as well.
int32_t GraphMode = 0;                         // 0 none, 1 start colour, 2 end colour, 3 size
// The lifetime the unlocked curve times were last fitted to. ShowBeamEditorPanel takes it from the
// beam, and a lifetime edit moves it on once the rescale is done.
float   PreviousLifetime = 1.0f;
bool    Held[4] = {};                          // start colour, end colour, size, patch list buttons
// The colour picker is handed the address of PointColour, and the update notices a pick by
// comparing it with ShownColour, the copy last written to the value box. Both live outside the
// functions, so the address stays valid from frame to frame.
float   PointColour[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
float   ShownColour[4] = { 1.0f, 1.0f, 1.0f, 1.0f };

CGuiPanel* Panel() { return EditorPanel(EP_BEAM); }
CGuiPanel* Curves() { return EditorPanel(EP_BEAM_CURVES); }
CGuiPanel* Patches() { return EditorPanel(EP_BEAM_PATCHES); }
// May be null, so the callers test it before touching a field. The cast is unchecked: CurrentBeam
// has to be null or point to a CBeamEntity.
CBeamEntity* Beam() { return static_cast<CBeamEntity*>(GetEditorState().CurrentBeam); }

// Reads the number at the start of the text and ignores what follows it. Text with no number
// there, such as an empty box, gives 0.
float NumberOf(CEditBox* box) { return (float)wcstod(box->EditText, nullptr); }

// The format must take exactly one double; the integer emission count is therefore formatted on
// its own in ShowBeamEditorPanel.
void ShowNumber(CGuiPanel* panel, const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, format, value);
    panel->GetEditBox(key)->SetText(text, true);
}

// Meant for modes 1 and 2. Mode 3 would yield the end colour curve too, so callers check the mode
// first.
CGraph4* ColourCurve(CBeamEntity* b) { return GraphMode == 1 ? &b->StartColor : &b->EndColor; }

// Rebuilds the list in node order, so row i is point i of the curve. Deleting by click relies on
// that match, which is why an add, a delete or a rescale of the shown curve is followed by this
// call. The rows round to two decimals while the curve keeps its own figures. Mode 0 leaves the
// list empty.
void FillGraphList(CBeamEntity* b)
{
    CListBox* list = Curves()->GetListBox(L"LSB_GRAPH");
    list->Clear();
    wChar row[128];
    if (GraphMode == 1 || GraphMode == 2) {
        const CGraph4* curve = ColourCurve(b);
        for (uint32_t i = 0; i < curve->Nodes.ElementNum(); i++) {
            const SGraphPoint4* p = curve->Nodes[i];
            FormatString(row, L"%0.2f, %0.2f, %0.2f, %0.2f\t%0.2f", (double)p->value.x, (double)p->value.y,
                         (double)p->value.z, (double)p->value.w, (double)p->time);
            list->AddRow(row);
        }
    } else if (GraphMode == 3) {
        for (uint32_t i = 0; i < b->Size.Nodes.ElementNum(); i++) {
            const SGraphPoint* p = b->Size.Nodes[i];
            FormatString(row, L"%0.2f\t%0.2f", (double)p->value, (double)p->time);
            list->AddRow(row);
        }
    }
}

// Row i stands for Patch[i], and the click handler deletes by that index, so the list is rebuilt
// after an add or a delete.
void FillPatchList(CBeamEntity* b)
{
    CListBox* list = Patches()->GetListBox(L"LSB_BEAMPATCHLIST");
    list->Clear();
    for (uint32_t i = 0; i < b->Patch.ElementNum(); i++) {
        wChar row[32];
        FormatString(row, L"PatchID_%d", (int)*b->Patch[i]);
        list->AddRow(row);
    }
}

// Takes mode 1, 2 or 3. If the point panel is already visible, a curve button just closes it, even
// when the button is for another curve; that curve then takes a second click.
void OpenCurve(CBeamEntity* b, int32_t mode)
{
    CGuiPanel* curves = Curves();
    if (curves->Visible) {
        HidePanel(EP_BEAM_CURVES);
        Held[mode - 1] = false;
        return;
    }
    GraphMode = mode;
    // Colour and size share one panel. The colour modes use four numbers and the picker button,
    // the size mode one number and a slide button, so the two sets of controls swap visibility.
    const bool colour = mode != 3;
    curves->GetLabel(L"LAB_CAPTION_START_COLOR")->SetVisible(mode == 1);
    curves->GetLabel(L"LAB_CAPTION_END_COLOR")->SetVisible(mode == 2);
    curves->GetLabel(L"LAB_CAPTION_SIZE")->SetVisible(mode == 3);
    curves->GetEditBox(L"EDB_TEST_COLOR")->SetVisible(colour);
    curves->GetButton(L"BTN_COLOR")->SetVisible(colour);
    curves->GetEditBox(L"EDB_TEST_SIZE")->SetVisible(!colour);
    curves->GetButton(L"BTN_SIZESLIDE")->SetVisible(!colour);
    curves->GetEditBox(L"EDB_SIZECOLOR")->SetText(colour ? L"0.00, 0.00, 0.00, 0.00" : L"0.00", true);
    curves->GetEditBox(L"EDB_TIME")->SetText(L"0.00", true);
    // GraphMode has to be set by now, because the list picks its curve from it.
    FillGraphList(b);
    ShowPanel(EP_BEAM_CURVES);
    // Equal arrays mean that no pick is waiting, so the zeros just put into the value box stay
    // there until PointColour changes.
    for (int i = 0; i < 4; i++) {
        PointColour[i] = ShownColour[i] = 1.0f;
        Held[i] = i == mode - 1;
    }
    // The curve panel and the patch panel take turns: opening either one hides the other.
    HidePanel(EP_BEAM_PATCHES);
}

// Places the slider panel under the button, with its x set back by right from the button's right
// edge. A button at x 300 that is 20 wide, with right 149, gives x 171. The position is set before
// the panel is shown.
void OpenSlider(CButton* button, CEditBox* box, float right, float minimum, float maximum, float scale, char code)
{
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        slider->Position = qeFloat2(button->ScreenPosition.x + button->Size.x - right,
                                    button->ScreenPosition.y + button->Size.y);
        slider->UpdateControlPositions(slider->Position);
    }
    Shadewright::ShowParamSliderPanel(box, minimum, maximum, scale, code);
}

// The point time stays within 0 .. lifetime.
void ClampTime(CBeamEntity* b)
{
    CEditBox* time = Curves()->GetEditBox(L"EDB_TIME");
    const float t = NumberOf(time);
    // The limit is the beam's stored lifetime, not the text of the lifetime box. With a lifetime
    // of 2, a time of 3.5 becomes "2.00" and -1 becomes "0.00". A time within the range keeps its
    // text as typed.
    if (t > b->LifeTime) {
        wChar text[32];
        FormatString(text, L"%0.2f", (double)b->LifeTime);
        time->SetText(text, true);
    } else if (t < 0.0f) {
        time->SetText(L"0.00", true);
    }
}

// Ties a slide button to the edit box it drives, with the range, scale and code that OpenSlider
// hands on unchanged.
struct Slide {
    const wChar* Button;
    const wChar* Box;
    float        Minimum, Maximum, Scale;
    char         Code;
};
// The lifetime and the emission count start at 1, the others at 0. The emission count is the one
// row with code 'i', and its box is also the one cast to an integer when it is read back.
const Slide SLIDES[] = {
    { L"BTN_PATCHFRAMETIMESLIDE", L"EDB_PATCHFRAMETIME", 0.0f, 10.0f, 100.0f, 'f' },
    { L"BTN_TEXTURESPEEDSLIDE", L"EDB_TEXTURESPEED", 0.0f, 10.0f, 100.0f, 'f' },
    { L"BTN_TEXTURETILENUMBERSLIDE", L"EDB_TEXTURETILENUMBER", 0.0f, 10.0f, 100.0f, 'f' },
    { L"BTN_LIFETIMESLIDE", L"EDB_LIFETIME", 1.0f, 10.0f, 10.0f, 'f' },
    { L"BTN_LIFETIMEDELTASLIDE", L"EDB_LIFETIMEDELTA", 0.0f, 1.0f, 100.0f, 'f' },
    { L"BTN_EMISSIONTIMESLIDE", L"EDB_EMISSIONTIME", 0.0f, 10.0f, 100.0f, 'f' },
    { L"BTN_EMISSIONTIMEDELTASLIDE", L"EDB_EMISSIONTIMEDELTA", 0.0f, 2.0f, 100.0f, 'f' },
    { L"BTN_EMISSIONCOUNTSLIDE", L"EDB_EMISSIONCOUNT", 1.0f, 10.0f, 1.0f, 'i' },
};

// Rows stand 18 apart, and one with a caption alone is a group heading. A value key starting with
// 'C' is looked up as a combo box, so key names matter here. No row is marked as below a list, so
// the list bottom passed with this table has no effect.
const EmitterPanelRow ROWS[] = {
    { 24, false, L"EDB_CAPTION_SPACETYPE", nullptr, L"COM_SPACETYPE", nullptr, nullptr },
    { 42, false, L"EDB_CAPTION_PERMANENT", L"EDB_PERMANENT_CB", nullptr, nullptr, L"CHB_PERMANENT" },
    { 60, false, L"EDB_CAPTION_BEAM", nullptr, nullptr, nullptr, nullptr },
    { 78, false, L"EDB_CAPTION_STARTCOLOR_TIMEGRAPH", nullptr, nullptr, L"BTN_STARTCOLORGRAPH", nullptr },
    { 96, false, L"EDB_CAPTION_ENDCOLOR_TIMEGRAPH", nullptr, nullptr, L"BTN_ENDCOLORGRAPH", nullptr },
    { 114, false, L"EDB_CAPTION_SIZE_TIMEGRAPH", nullptr, nullptr, L"BTN_SIZEGRAPH", nullptr },
    { 132, false, L"EDB_CAPTION_PATCH", nullptr, nullptr, nullptr, nullptr },
    { 150, false, L"EDB_CAPTION_PATCHLIST", nullptr, nullptr, L"BTN_BEAMLIST", nullptr },
    { 168, false, L"EDB_CAPTION_PATCHTYPE", nullptr, L"COM_PATCHTYPE", nullptr, nullptr },
    { 186, false, L"EDB_CAPTION_FRAMETIME", nullptr, L"EDB_PATCHFRAMETIME", L"BTN_PATCHFRAMETIMESLIDE", nullptr },
    { 204, false, L"EDB_CAPTION_TEXTURE", nullptr, nullptr, nullptr, nullptr },
    { 222, false, L"EDB_CAPTION_SPEED", nullptr, L"EDB_TEXTURESPEED", L"BTN_TEXTURESPEEDSLIDE", nullptr },
    { 240, false, L"EDB_CAPTION_TILE_NPU", L"EDB_TNPU_CB", nullptr, nullptr, L"CHB_TILENUMBERPERUNIT" },
    { 258, false, L"EDB_CAPTION_TILENUMBER", nullptr, L"EDB_TEXTURETILENUMBER", L"BTN_TEXTURETILENUMBERSLIDE", nullptr },
    { 276, false, L"EDB_CAPTION_LIFETIME", nullptr, nullptr, nullptr, nullptr },
    { 294, false, L"EDB_CAPTION_LOCKTIMEINSTART", L"EDB_LOCKTIMEINSTART_CB", nullptr, nullptr, L"CHB_STARTCOLORTIMELOCK" },
    { 312, false, L"EDB_CAPTION_LOCKTIMEINEND", L"EDB_LOCKTIMEINEND_CB", nullptr, nullptr, L"CHB_ENDCOLORTIMELOCK" },
    { 330, false, L"EDB_CAPTION_LOCKTIMEINSIZE", L"EDB_LOCKTIMEINSIZE_CB", nullptr, nullptr, L"CHB_SIZETIMELOCK" },
    { 348, false, L"EDB_CAPTION_TIME", nullptr, L"EDB_LIFETIME", L"BTN_LIFETIMESLIDE", nullptr },
    { 366, false, L"EDB_CAPTION_TIME_DELTA", nullptr, L"EDB_LIFETIMEDELTA", L"BTN_LIFETIMEDELTASLIDE", nullptr },
    { 384, false, L"EDB_CAPTION_EMISSION", nullptr, nullptr, nullptr, nullptr },
    { 402, false, L"EDB_CAPTION_EMISSION_TIME", nullptr, L"EDB_EMISSIONTIME", L"BTN_EMISSIONTIMESLIDE", nullptr },
    { 420, false, L"EDB_CAPTION_EMISSION_TIME_DELTA", nullptr, L"EDB_EMISSIONTIMEDELTA", L"BTN_EMISSIONTIMEDELTASLIDE", nullptr },
    { 438, false, L"EDB_CAPTION_COUNT", nullptr, L"EDB_EMISSIONCOUNT", L"BTN_EMISSIONCOUNTSLIDE", nullptr },
};

}   // namespace

// Scales the table's rectangles to the holder instead of scaling the point back. For a holder of
// 256 by 1024, sx is 2 and sy is 0.5, so a rectangle from (32, 64) to (64, 128) covers (64, 32) to
// (128, 64).
int32_t BeamPatchAt(float dx, float dy, float holderWidth, float holderHeight)
{
    const float sx = holderWidth / ATLAS_WIDTH;
    const float sy = holderHeight / ATLAS_HEIGHT;
    const int rows = GetBaseRowCount(BEAM_PATCH_TABLE);
    for (int i = 0; i < rows; i++) {
        const float left = QueryFieldFloat(BEAM_PATCH_TABLE, i, 2) * sx;
        const float top = QueryFieldFloat(BEAM_PATCH_TABLE, i, 3) * sy;
        const float right = QueryFieldFloat(BEAM_PATCH_TABLE, i, 4) * sx;
        const float bottom = QueryFieldFloat(BEAM_PATCH_TABLE, i, 5) * sy;
        // The comparisons are strict, so a point exactly on an edge is outside, and an edge shared
        // by two rectangles belongs to neither. Where rectangles overlap, the lowest row wins.
        if (left < dx && dx < right && top < dy && dy < bottom) {
            return i;
        }
    }
    return -1;
}

void LayoutBeamEditorPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    PlaceEmitterPanelRows(panel, ROWS, 0.0f);
    // The last row stands at y 438 and rows are 18 apart, so one more would start at 456; adding
    // rows means raising the 460 too.
    PlaceEditorPanel(panel, 228.0f, 460.0f);
}

// Copies the beam into the controls. With no beam the panel is still shown, but its controls keep
// their old contents and the layout is not run.
void ShowBeamEditorPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_BEAM);
        return;
    }
    ShowPanel(EP_BEAM);
    CBeamEntity* b = Beam();
    if (!b) {
        return;
    }
    panel->GetComboBox(L"COM_SPACETYPE")->SetSelectedIndex(b->SpaceSort);
    panel->GetCheckBox(L"CHB_PERMANENT")->Checked = b->Permanent != 0;
    panel->GetComboBox(L"COM_PATCHTYPE")->SetSelectedIndex(b->PatchSort);
    panel->GetCheckBox(L"CHB_TILENUMBERPERUNIT")->Checked = b->TextureTilePerUnit != 0;
    // Apart from the lifetime, the update reads these boxes back into the beam on each call, so a
    // box left unfilled here would overwrite its field with old text. The beam also takes on the
    // rounding: 0.033333 is shown as 0.0333 and comes back as 0.0333.
    ShowNumber(panel, L"EDB_PATCHFRAMETIME", L"%0.4f", b->FrameTime);
    ShowNumber(panel, L"EDB_TEXTURESPEED", L"%0.4f", b->TextureSpeed);
    ShowNumber(panel, L"EDB_TEXTURETILENUMBER", L"%0.4f", b->TextureTileNo);
    ShowNumber(panel, L"EDB_LIFETIME", L"%0.4f", b->LifeTime);
    ShowNumber(panel, L"EDB_LIFETIMEDELTA", L"%0.4f", b->LifeTimeRandom);
    ShowNumber(panel, L"EDB_EMISSIONTIME", L"%0.4f", b->EmissionTime);
    ShowNumber(panel, L"EDB_EMISSIONTIMEDELTA", L"%0.4f", b->EmissionRand);
    wChar count[32];
    FormatString(count, L"%d", (int)b->EmissionCount);
    panel->GetEditBox(L"EDB_EMISSIONCOUNT")->SetText(count, true);
    // Makes this beam's lifetime the base of the next rescale; one kept from a beam shown earlier
    // would be the wrong base for these curves.
    PreviousLifetime = b->LifeTime;
    LayoutBeamEditorPanel();
}

// Needed when another beam becomes current or its fields change elsewhere. The update copies the
// number boxes into whichever beam is current, so boxes still filled from before would overwrite
// it.
void RefreshBeamEditorPanel()
{
    ShowBeamEditorPanel();
}

// Polls the controls and writes straight into the beam; there is no separate apply step. The panel
// table needs at least ten entries because this panel is number 9. The curve and patch panels may
// be absent, and their sections are then skipped.
void UpdateBeamEditorPanel()
{
    CGuiPanel* panel = Panel();
    CBeamEntity* b = Beam();
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() < 10 || !panel || !panel->Visible || !b) {
        return;
    }
    CGuiPanel* curves = Curves();
    CGuiPanel* patches = Patches();
    // 1.
    if (CComboBox* c = panel->GetComboBox(L"COM_SPACETYPE"); c->SelectionChanged) {
        b->SpaceSort = c->ListBox.SelectedIndex;
    }
    if (CCheckBox* c = panel->GetCheckBox(L"CHB_PERMANENT"); c->Toggled) {
        b->Permanent = c->Checked ? 1 : 0;
    }
    // 2. The curve buttons.
    const wChar* const curveButtons[3] = { L"BTN_STARTCOLORGRAPH", L"BTN_ENDCOLORGRAPH", L"BTN_SIZEGRAPH" };
    // The order of the keys gives the mode: index 0, 1 and 2 open modes 1, 2 and 3. The locks
    // further down follow the same order.
    for (int i = 0; i < 3; i++) {
        if (curves && panel->GetButton(curveButtons[i])->Clicked) {
            OpenCurve(b, i + 1);
        }
    }
    // 3, 4. The curve point panel.
    if (curves && curves->Visible && GraphMode != 0) {
        CButton* timeSlide = curves->GetButton(L"BTN_TIMESLIDE");
        if (timeSlide->Pressed) {
            if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
                slider->Position = qeFloat2(timeSlide->ScreenPosition.x + timeSlide->Size.x - 202.0f,
                                            timeSlide->ScreenPosition.y + timeSlide->Size.y);
                slider->UpdateControlPositions(slider->Position);
            }
            Shadewright::ShowParamSliderPanel(curves->GetEditBox(L"EDB_TIME"), 0.0f, b->LifeTime, 100.0f, 'f');
        }
        // Has to run before the time is read below, so that a point added in this call gets the
        // limited time.
        ClampTime(b);
        CEditBox* value = curves->GetEditBox(L"EDB_SIZECOLOR");
        const float time = NumberOf(curves->GetEditBox(L"EDB_TIME"));
        CListBox* list = curves->GetListBox(L"LSB_GRAPH");
        if (GraphMode == 1 || GraphMode == 2) {
            if (curves->GetButton(L"BTN_COLOR")->Clicked) {
                Shadewright::ShowColorPickerPanel(PointColour);
            }
            // A pick shows up as a difference between the two arrays. The box is rewritten just
            // then, so numbers typed by hand stay until the next pick.
            if (PointColour[0] != ShownColour[0] || PointColour[1] != ShownColour[1] ||
                PointColour[2] != ShownColour[2] || PointColour[3] != ShownColour[3]) {
                wChar text[128];
                FormatString(text, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)PointColour[0], (double)PointColour[1],
                             (double)PointColour[2], (double)PointColour[3]);
                value->SetText(text, true);
                for (int i = 0; i < 4; i++) {
                    ShownColour[i] = PointColour[i];
                }
            }
            CGraph4* curve = ColourCurve(b);
            if (curves->GetButton(L"BTN_ADD")->Pressed) {
                // The value comes from the box's text, not from PointColour, so a typed colour
                // counts as much as a picked one.
                curve->AddPoint(time, StringToFloat4(value->EditText));
                FillGraphList(b);
            }
            // A click on a row deletes that point. The index is tested against the curve itself,
            // since that is what the element is removed from.
            if (list->Clicked && list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < curve->Nodes.ElementNum()) {
                curve->Nodes.DeleteElementOrder((uint32_t)list->SelectedIndex);   // frees the point
                FillGraphList(b);
            }
        } else {
            CButton* sizeSlide = curves->GetButton(L"BTN_SIZESLIDE");
            if (sizeSlide->Pressed) {
                OpenSlider(sizeSlide, value, 149.0f, 0.0f, 2.0f, 100.0f, 'f');
            }
            if (curves->GetButton(L"BTN_ADD")->Pressed) {
                // Time and size both come from the boxes' text, whether it was typed or set with
                // the slider.
                b->Size.AddPoint(time, NumberOf(value));
                FillGraphList(b);
            }
            if (list->Clicked && list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < b->Size.Nodes.ElementNum()) {
                b->Size.Nodes.DeleteElementOrder((uint32_t)list->SelectedIndex);  // frees the point
                FillGraphList(b);
            }
        }
    }
    // 5, 6. The patch list and the atlas.
    if (patches && panel->GetButton(L"BTN_BEAMLIST")->Clicked) {
        if (patches->Visible) {
            HidePanel(EP_BEAM_PATCHES);
            Held[3] = false;
        } else {
            FillPatchList(b);
            CListBox* list = patches->GetListBox(L"LSB_BEAMPATCHLIST");
            // The patch panel's own section runs later in this same call. A click flag left from
            // an earlier showing would there delete a patch or add one as soon as the panel
            // opened.
            list->Clicked = list->RightClicked = false;
            patches->GetSpriteHolder(L"BEAMPATCHTEXTURE")->Clicked = false;
            ShowPanel(EP_BEAM_PATCHES);
            for (int i = 0; i < 4; i++) {
                Held[i] = i == 3;
            }
            HidePanel(EP_BEAM_CURVES);
        }
    }
    if (patches && patches->Visible) {
        CListBox* list = patches->GetListBox(L"LSB_BEAMPATCHLIST");
        // A click on a row takes that patch off the beam; the atlas rectangle it came from is
        // unaffected.
        if (list->Clicked && list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < b->Patch.ElementNum()) {
            b->Patch.DeletePointer(list->SelectedIndex);
            FillPatchList(b);
        }
        CSpriteHolder* atlas = patches->GetSpriteHolder(L"BEAMPATCHTEXTURE");
        if (atlas->Clicked) {
            // BeamPatchAt wants a point relative to the holder's corner. With the mouse at (410,
            // 300) and the holder at (400, 100), it gets (10, 200).
            const qeFloat2 mouse = GetGuiMousePosition();
            const int32_t id = BeamPatchAt(mouse.x - atlas->ScreenPosition.x, mouse.y - atlas->ScreenPosition.y,
                                           atlas->Size.x, atlas->Size.y);
            // A click outside the rectangles gives -1 and adds nothing. Earlier entries are not
            // looked at, so a patch picked twice is listed twice.
            if (id >= 0) {
                *b->Patch.AddNew() = id;
                FillPatchList(b);
            }
        }
    }
    // 7.
    if (CComboBox* c = panel->GetComboBox(L"COM_PATCHTYPE"); c->SelectionChanged) {
        b->PatchSort = c->ListBox.SelectedIndex;
    }
    // 8. Slide buttons and the plain numbers.
    for (const Slide& s : SLIDES) {
        CButton* button = panel->GetButton(s.Button);
        if (button->Pressed) {
            OpenSlider(button, panel->GetEditBox(s.Box), PARAM_SLIDER_LEFT_OF_BUTTON, s.Minimum, s.Maximum, s.Scale,
                       s.Code);
        }
    }
    // Stored on each call, whether edited or not. The lifetime is missing from this group because
    // it first needs the guard and the curve rescale below.
    b->FrameTime = NumberOf(panel->GetEditBox(L"EDB_PATCHFRAMETIME"));
    b->TextureSpeed = NumberOf(panel->GetEditBox(L"EDB_TEXTURESPEED"));
    b->TextureTileNo = NumberOf(panel->GetEditBox(L"EDB_TEXTURETILENUMBER"));
    b->LifeTimeRandom = NumberOf(panel->GetEditBox(L"EDB_LIFETIMEDELTA"));
    b->EmissionTime = NumberOf(panel->GetEditBox(L"EDB_EMISSIONTIME"));
    b->EmissionRand = NumberOf(panel->GetEditBox(L"EDB_EMISSIONTIMEDELTA"));
    // The cast drops the fraction: 3.7 gives 3.
    b->EmissionCount = (int32_t)NumberOf(panel->GetEditBox(L"EDB_EMISSIONCOUNT"));
    // 9.
    if (CCheckBox* c = panel->GetCheckBox(L"CHB_TILENUMBERPERUNIT"); c->Toggled) {
        b->TextureTilePerUnit = c->Checked ? 1 : 0;
    }
    // 10. The lifetime guard and the curve rescale (times kept while no lifetime was above 0).
    CEditBox* lifetime = panel->GetEditBox(L"EDB_LIFETIME");
    // Read before the guard, which may replace the text, so the user's edit is still known when
    // the rescale is decided.
    const bool changed = lifetime->TextChanged;
    if (changed || !lifetime->HasFocus) {
        // Skipped while the user has the box in focus without changing it. Inside this block the
        // second argument therefore amounts to changed: without a change, the block is reached
        // only when the focus is elsewhere. A null result leaves the text alone.
        if (const wChar* guarded = GuardedLifetimeText(NumberOf(lifetime), changed || lifetime->HasFocus)) {
            lifetime->SetText(guarded, true);
        }
    }
    // Read again after the guard, so that a replaced text is the one that counts.
    const float L = NumberOf(lifetime);
    if (changed && L > 0.0f) {
        // The locks are read from the check boxes and are not stored in the beam. A ticked lock
        // leaves that curve's times alone: when the lifetime goes from 4 to 2, a locked point at 3
        // stays at 3.
        const bool locks[3] = { panel->GetCheckBox(L"CHB_STARTCOLORTIMELOCK")->Checked,
                                panel->GetCheckBox(L"CHB_ENDCOLORTIMELOCK")->Checked,
                                panel->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked };
        CGraph4* colours[2] = { &b->StartColor, &b->EndColor };
        for (int c = 0; c < 2; c++) {
            if (!locks[c]) {
                for (uint32_t i = 0; i < colours[c]->Nodes.ElementNum(); i++) {
                    colours[c]->Nodes[i]->time = RescaledCurveTime(colours[c]->Nodes[i]->time, L, PreviousLifetime);
                }
            }
        }
        if (!locks[2]) {
            for (uint32_t i = 0; i < b->Size.Nodes.ElementNum(); i++) {
                b->Size.Nodes[i]->time = RescaledCurveTime(b->Size.Nodes[i]->time, L, PreviousLifetime);
            }
        }
        // The shown list needs refilling only if its own curve was rescaled; mode 2, for example,
        // looks at locks[1], the end colour.
        if (curves && curves->Visible && GraphMode != 0 && !locks[GraphMode - 1]) {
            FillGraphList(b);
        }
        // Moved on only after the loops, which still need the old lifetime. An L of 0 or less
        // skips this whole block, so both values keep the last lifetime that was applied.
        PreviousLifetime = L;
        b->LifeTime = L;
    }
    // 11.
    if (Input.Cursor.leftReleased) {
        // Closes a drop-down list left open on a combo box that is no longer active; an active one
        // keeps its list open through the release.
        for (const wChar* key : { L"COM_SPACETYPE", L"COM_PATCHTYPE" }) {
            CComboBox* c = panel->GetComboBox(key);
            if (!c->IsActive() && c->Open) {
                c->Open = false;
            }
        }
    }
}
