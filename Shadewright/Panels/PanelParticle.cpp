// The particle emitter panel: every field of the selected emitter edited live, the patch
// list and atlas, the curve buttons and the lifetime rescale of the curve times.
#include "PanelParticle.h"
#include "PanelBoxes.h"
#include "EditorMessageLine.h"
#include "PanelParamSlider.h"
#include "PanelParticleForces.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// Binds the particle panel to the selected emitter in both directions. RefreshParticleEditorPanel
// copies the emitter into the controls and lays them out; each UpdateParticleEditorPanel call then
// writes the controls back, runs the slide buttons, the patch atlas and the curve buttons, and
// hands over to the force section. Many number boxes are read back on every update without waiting
// for Enter, so a newly selected emitter needs a refresh first, or it receives the numbers of the
// one before. PreviousLifetime links the two functions: it is the lifetime that the curve times
// currently fit.
const int   PATCH_TABLE = 1;
// Patch rectangles are stored eight times larger than the atlas is drawn, so a table coordinate of
// 512 falls at 64 in the control.
const float ATLAS_SCALE = 0.125f;
const float PI = 3.14159265358979f;
const int   MESH_SORT = 6;                     // emission from one mesh of the edited assembly

// The divisor of the next curve rescale. Refresh sets it from the emitter, and the update moves it
// only after the curve times have been rescaled.
float PreviousLifetime = 1.0f;
// Each flag flips with its curve button and decides whether a rescale refills the curve points
// list. Opening the patch list hides that panel and clears both.
bool  SizeGraphPressed = false;
bool  ColourGraphPressed = false;

CGuiPanel* Panel() { return EditorPanel(EP_PARTICLE); }

// Fetched from the editor state on every use instead of being stored, so a changed selection takes
// effect at once. It is null when no emitter is selected.
CParticleEmiter* Emitter()
{
    return static_cast<CParticleEmiter*>(GetEditorState().CurrentParticleEmitter);
}

// wcstod reads as far as the text is a number and yields 0 when there is none: "1.5x" gives 1.5,
// an empty box gives 0.
float NumberOf(CGuiPanel* panel, const wChar* key)
{
    return (float)wcstod(panel->GetEditBox(key)->EditText, nullptr);
}

// The value is passed as a double, so the format must hold exactly one floating-point conversion;
// integers go through ShowInt.
void ShowText(CGuiPanel* panel, const wChar* key, const wChar* format, double a)
{
    wChar text[64];
    FormatString(text, format, a);
    panel->GetEditBox(key)->SetText(text, true);
}

void ShowInt(CGuiPanel* panel, const wChar* key, int32_t value)
{
    wChar text[32];
    FormatString(text, L"%d", (int)value);
    panel->GetEditBox(key)->SetText(text, true);
}

void ShowFloat3(CGuiPanel* panel, const wChar* key, const qeFloat3& v)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z);
    panel->GetEditBox(key)->SetText(text, true);
}

void ShowFloat4(CGuiPanel* panel, const wChar* key, const qeFloat4& v)
{
    wChar text[160];
    FormatString(text, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z, (double)v.w);
    panel->GetEditBox(key)->SetText(text, true);
}

// Used for boxes with several numbers, where a half-typed text would give an incomplete vector.
// Many single-number boxes are read live through NumberOf instead.
bool Confirmed(CGuiPanel* panel, const wChar* key) { return panel->GetEditBox(key)->EnterPressed; }

// Columns 2 to 5 hold two corners, not a corner and a size: ParticlePatchesAt takes x to z as the
// width range and y to w as the height range.
qeFloat4 PatchRectangle(int32_t id)
{
    return qeFloat4(QueryFieldFloat(PATCH_TABLE, id, 2), QueryFieldFloat(PATCH_TABLE, id, 3),
                    QueryFieldFloat(PATCH_TABLE, id, 4), QueryFieldFloat(PATCH_TABLE, id, 5));
}

// The parameter is a reference to an array, so the compiler accepts only buffers of exactly 128
// characters.
void RectangleText(int32_t id, wChar (&text)[128])
{
    const qeFloat4 r = PatchRectangle(id);
    FormatString(text, L"%f,%f,%f,%f", (double)r.x, (double)r.y, (double)r.z, (double)r.w);
}

// Rows are added in the order of the Patches array, so a row index is also an index into Patches;
// deleting and hovering rely on that. The patch panel is not checked here, so callers must know
// that it exists.
void FillPatchList(CParticleEmiter* emitter)
{
    CListBox* list = EditorPanel(EP_PARTICLE_PATCHES)->GetListBox(L"LSB_PATCHLIST");
    list->Clear();
    for (uint32_t i = 0; i < emitter->Patches.ElementNum(); i++) {
        wChar row[32];
        FormatString(row, L"PatchID_%d", (int)*emitter->Patches[i]);
        list->AddRow(row);
    }
}

// The curve points panel's list: one row a point, made by rowText (value, tab, time).
template <typename Curve, typename RowText>
void FillGraphList(const Curve& curve, RowText rowText)
{
    CGuiPanel* points = EditorPanel(EP_CURVE_POINTS);
    if (!points) {
        return;
    }
    CListBox* list = points->GetListBox(L"LSB_GRAPH");
    list->Clear();
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        // The callback receives this buffer as a bare pointer and cannot see its size, so the 128
        // written in both callbacks has to match it.
        wChar row[128];
        rowText(*curve.Nodes[i], row);
        list->AddRow(row);
    }
}

void FillGraphList2(const CGraph2& curve)
{
    FillGraphList(curve, [](const SGraphPoint2& p, wChar* row) {
        FormatString(row, 128, L"%0.2f, %0.2f\t%0.2f", (double)p.value.x, (double)p.value.y, (double)p.time);
    });
}

void FillGraphList4(const CGraph4& curve)
{
    FillGraphList(curve, [](const SGraphPoint4& p, wChar* row) {
        FormatString(row, 128, L"%0.2f, %0.2f, %0.2f, %0.2f\t%0.2f", (double)p.value.x, (double)p.value.y,
                     (double)p.value.z, (double)p.value.w, (double)p.time);
    });
}

// The slide buttons: button, box, minimum, maximum, scale, format code.
struct Slide {
    const wChar* Button;
    const wChar* Box;
    // Scale is the number of slider steps per unit of the value. Lifetime runs from 1 x 10 = 10 to
    // 10 x 10 = 100, so one step is 0.1.
    float        Minimum, Maximum, Scale;
    char         Code;
};
// The format code has to be fine enough for the step. Patch size offset moves by 1/500 = 0.002 and
// therefore uses 'd' with three decimals; two decimals would show the first steps as 0.00.
const Slide SLIDES[] = {
    { L"BTN_PATCHSIZEOFFSETSLIDE", L"EDB_PATCHSIZEOFFSET", 0.0f, 0.2f, 500.0f, 'd' },
    { L"BTN_LIFETIMESLIDE", L"EDB_LIFETIME", 1.0f, 10.0f, 10.0f, 'f' },
    { L"BTN_EEMISSIONDISTANCE", L"EDB_EMISSIONDISTANCE", 0.0f, 50.0f, 500.0f, 'f' },
    { L"BTN_LIFETIMEDELTASLIDE", L"EDB_LIFETIMEDELTA", 0.0f, 1.0f, 100.0f, 'f' },
    { L"BTN_SOFTNESSSLIDE", L"EDB_SOFTNESS", 0.0f, 20.0f, 200.0f, 'f' },
    { L"BTN_GLOWSLIDE", L"EDB_GLOW", 0.0f, 8.0f, 200.0f, 'f' },
    { L"BTN_STARTANGLESLIDE", L"EDB_STARTANGLE", 0.0f, 6.28f, 100.0f, 'f' },
    { L"BTN_STARTANGLEOFFSETSLIDE", L"EDB_STARTANGLEOFFSET", 0.0f, 6.28f, 100.0f, 'f' },
    { L"BTN_ANGLEVELOCITYSLIDE", L"EDB_ANGLEVELOCITY", 0.0f, 10.0f, 10.0f, 'f' },
    { L"BTN_EMISSIONTIMESLIDE", L"EDB_EMISSIONTIME", 0.0f, 10.0f, 100.0f, 'f' },
    { L"BTN_EMISSIONTIMEDELTASLIDE", L"EDB_EMISSIONTIMEDELTA", 0.0f, 2.0f, 100.0f, 'f' },
    { L"BTN_EMISSIONCOUNTSLIDE", L"EDB_EMISSIONCOUNT", 1.0f, 20.0f, 1.0f, 'i' },
};

// Opens the shared slider on the box beside the pressed button. Dragging then writes text into
// that box, and the update reads it from there as if it had been typed, so no value passes
// directly from slider to emitter.
void RunSlides(CGuiPanel* panel)
{
    for (const Slide& s : SLIDES) {
        CButton* button = panel->GetButton(s.Button);
        if (!button->Pressed) {
            continue;
        }
        // The slider is placed before it is shown, with its top at the button's bottom edge. A
        // button at x 400 and 16 wide puts the slider's left edge at 400 + 16 - 222 = 194.
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            slider->Position = qeFloat2(button->ScreenPosition.x + button->Size.x - PARAM_SLIDER_LEFT_OF_BUTTON,
                                        button->ScreenPosition.y + button->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        // For the box that the slider is already open on, this call closes it, so the same button
        // works as a toggle.
        Shadewright::ShowParamSliderPanel(panel->GetEditBox(s.Box), s.Minimum, s.Maximum, s.Scale, s.Code);
    }
}

// Layout rows: y (below the force list: from its bottom), caption boxes, value control, slide or
// curve button, check box.
const EmitterPanelRow ROWS[] = {
    { 24, false, L"EDB_BLENDTYPE", nullptr, L"COM_BLENDTYPE", nullptr, nullptr },
    { 42, false, L"EDB_SPACETYPE", nullptr, L"COM_SPACETYPE", nullptr, nullptr },
    { 60, false, L"EDB_CAPTION_PERMANENT", L"EDB_PERMANENT", nullptr, nullptr, L"CHB_PERMANENT" },
    { 78, false, L"EDB_CAPTION_PATCHLIST", nullptr, nullptr, nullptr, nullptr },
    { 96, false, L"EDB_PATCHLIST", nullptr, nullptr, L"BTN_PATCHLIST", nullptr },
    { 114, false, L"EDB_CAPTION_SIZEGRAPH", nullptr, nullptr, L"BTN_SIZEGRAPH", nullptr },
    { 132, false, L"EDB_CAPTION_PATCHSIZEOFFSET", nullptr, L"EDB_PATCHSIZEOFFSET", L"BTN_PATCHSIZEOFFSETSLIDE", nullptr },
    { 150, false, L"EDB_COLORGRAPH", nullptr, nullptr, L"BTN_COLORGRAPH", nullptr },
    { 168, false, L"EDB_SOFTNESSCAP", nullptr, L"EDB_SOFTNESS", L"BTN_SOFTNESSSLIDE", nullptr },
    { 186, false, L"EDB_GLOWCAP", nullptr, L"EDB_GLOW", L"BTN_GLOWSLIDE", nullptr },
    { 204, false, L"EDB_STARTPOSCAPTION", nullptr, nullptr, nullptr, nullptr },
    { 222, false, L"EDB_CAPTION_STARTPOSITIONOFFSET", nullptr, L"EDB_STARTPOSITIONOFFSET", nullptr, nullptr },
    { 240, false, L"EDB_STARTPOSITIONOFFSETTYPE", nullptr, L"COM_STARTPOSITIONOFFSETTYPE", nullptr, nullptr },
    { 258, false, L"EDB_CAP_STARTPOSITIONOFFSETALIGN", nullptr, L"COM_STARTPOSITIONOFFSETALIGN", nullptr, nullptr },
    { 276, false, L"EDB_MESHID_CAPTION", nullptr, L"EDB_STARTPOSITIONOFFSETMESHID", nullptr, nullptr },
    { 294, false, L"EDB_CAP_STARTPOSITIONOFFSETROTATION", nullptr, L"EDB_STARTPOSITIONOFFSETROTATION", nullptr, nullptr },
    { 312, false, L"EDB_CAP_STARTPOSITIONOFFSETPARAMA", nullptr, L"EDB_STARTPOSITIONOFFSETPARAMA", nullptr, nullptr },
    { 330, false, L"EDB_CAP_STARTPOSITIONOFFSETPARAMB", nullptr, L"EDB_STARTPOSITIONOFFSETPARAMB", nullptr, nullptr },
    { 348, false, L"EDB_CAP_STARTVELOCITYMIN", nullptr, L"EDB_STARTVELOCITYMIN", nullptr, nullptr },
    { 366, false, L"EDB_CAP_STARTVELOCITYMAX", nullptr, L"EDB_STARTVELOCITYMAX", nullptr, nullptr },
    { 384, false, L"EDB_CAPTION_LIFETIME", nullptr, nullptr, nullptr, nullptr },
    { 402, false, L"EDB_CAP_SIZETIMELOCK", L"EDB_SIZETIMELOCK", nullptr, nullptr, L"CHB_SIZETIMELOCK" },
    { 420, false, L"EDB_CAP_COLORTIMELOCK", L"EDB_COLORTIMELOCK", nullptr, nullptr, L"CHB_COLORTIMELOCK" },
    { 438, false, L"EDB_CAP_LIFETIME", nullptr, L"EDB_LIFETIME", L"BTN_LIFETIMESLIDE", nullptr },
    { 456, false, L"EDB_CAP_LIFETIMEDELTA", nullptr, L"EDB_LIFETIMEDELTA", L"BTN_LIFETIMEDELTASLIDE", nullptr },
    { 474, false, L"EDB_CAPTION_FORCES", nullptr, nullptr, nullptr, nullptr },
    { 0, true, L"EDB_FORCETYPE", nullptr, L"COM_FORCETYPE", nullptr, nullptr },
    { 18, true, L"EDB_CAP_FORCE_POSITION", nullptr, L"EDB_FORCE_POSITION", nullptr, nullptr },
    { 36, true, L"EDB_FORCE_DIRECTION", nullptr, L"EDB_FORCE_DIRECTION_VECTOR", nullptr, nullptr },
    { 54, true, L"EDB_FORCE_MARGIN", nullptr, L"EDB_FORCE_MARGIN_VECTOR", nullptr, nullptr },
    { 72, true, L"EDB_FORCE_UPVECTOR", nullptr, L"EDB_FORCE_UPVECTOR_VECTOR", nullptr, nullptr },
    { 90, true, L"EDB_FORCE_FREQUENCY", nullptr, L"EDB_FORCE_FREQUENCY_SCALAR", L"BTN_FORCE_FREQUENCY_SLIDE", nullptr },
    { 108, true, L"EDB_TCAP_GRAVITYSTRENGHT", nullptr, L"EDB_GRAVITYSTRENGHT", L"BTN_GRAVITYSTRENGHTSLIDE", nullptr },
    { 126, true, L"EDB_EVENTRADIUS", nullptr, L"EDB_GRAVITYEVENTRADIUS", L"BTN_GRAVITYEVENTRADIUSSLIDE", nullptr },
    { 144, true, L"EDB_CAP_GRAVITYRADIUS", nullptr, L"EDB_GRAVITYRADIUS", L"BTN_GRAVITYRADIUSSLIDE", nullptr },
    { 162, true, L"EDB_CAPTION_ANGLE", nullptr, nullptr, nullptr, nullptr },
    { 180, true, L"EDB_CAP_STARTANGLE", nullptr, L"EDB_STARTANGLE", L"BTN_STARTANGLESLIDE", nullptr },
    { 198, true, L"EDB_CAP_TARTANGLEOFFSET", nullptr, L"EDB_STARTANGLEOFFSET", L"BTN_STARTANGLEOFFSETSLIDE", nullptr },
    { 216, true, L"EDB_CAP_ANGLEVELOCITY", nullptr, L"EDB_ANGLEVELOCITY", L"BTN_ANGLEVELOCITYSLIDE", nullptr },
    { 234, true, L"EDB_CAP_VELALIGN", L"EDB_VELALIGN", nullptr, nullptr, L"CHB_VELALIGN" },
    { 252, true, L"EDB_CAPTION_EMMISION", nullptr, nullptr, nullptr, nullptr },
    { 270, true, L"EDB_CAP_EMISSIONTIME", nullptr, L"EDB_EMISSIONTIME", L"BTN_EMISSIONTIMESLIDE", nullptr },
    { 288, true, L"EDB_CAP_EMISSIONTIMEDELTA", nullptr, L"EDB_EMISSIONTIMEDELTA", L"BTN_EMISSIONTIMEDELTASLIDE", nullptr },
    { 306, true, L"EDB_CAP_EMISSIONCOUNT", nullptr, L"EDB_EMISSIONCOUNT", L"BTN_EMISSIONCOUNTSLIDE", nullptr },
    { 324, true, L"EDB_EMISSIONTYPE", nullptr, L"COM_EMISSIONTYPE", nullptr, nullptr },
    { 342, true, L"EDB_COM_EMISSIONDISTANCE", nullptr, L"EDB_EMISSIONDISTANCE", L"BTN_EEMISSIONDISTANCE", nullptr },
};

// Tells the row layout which value boxes hold several numbers. The prefix lengths 28 and 17 cover
// the A and B parameters and the minimum and maximum velocity. The start position offset is
// compared in full, because a prefix test would also catch the mesh id box.
bool IsVectorBox(const wChar* key)
{
    return wcscmp(key, L"EDB_STARTPOSITIONOFFSET") == 0 || wcscmp(key, L"EDB_STARTPOSITIONOFFSETROTATION") == 0 ||
           wcsncmp(key, L"EDB_STARTPOSITIONOFFSETPARAM", 28) == 0 || wcsncmp(key, L"EDB_STARTVELOCITY", 17) == 0 ||
           wcscmp(key, L"EDB_FORCE_POSITION") == 0 || wcscmp(key, L"EDB_FORCE_DIRECTION_VECTOR") == 0 ||
           wcscmp(key, L"EDB_FORCE_MARGIN_VECTOR") == 0 || wcscmp(key, L"EDB_FORCE_UPVECTOR_VECTOR") == 0;
}

}   // namespace

// Keeps a curve point at the same fraction of the lifetime. With a lifetime going from 2 to 4, a
// point at 0.5 moves to 4 x 0.5 / 2 = 1.
float RescaledCurveTime(float time, float next, float previous)
{
    // The negated comparisons turn away NaN as well as zero and negative numbers, so the division
    // below has a positive divisor. The time is then returned unchanged.
    if (!(previous > 0.0f) || !(next > 0.0f)) {
        return time;
    }
    return next * time / previous;
}

// Changes the points in place. All points of a curve get the same positive factor, so their order
// in time is kept.
void RescaleParticleCurveTimes(CParticleEmiter& emitter, float next, float previous, bool sizeLocked,
                               bool colourLocked)
{
    // A locked curve keeps its absolute times, so its points then lie at other fractions of the
    // new lifetime.
    if (!sizeLocked) {
        for (uint32_t i = 0; i < emitter.SizeCurve.Nodes.ElementNum(); i++) {
            emitter.SizeCurve.Nodes[i]->time = RescaledCurveTime(emitter.SizeCurve.Nodes[i]->time, next, previous);
        }
    }
    if (!colourLocked) {
        for (uint32_t i = 0; i < emitter.ColorCurve.Nodes.ElementNum(); i++) {
            emitter.ColorCurve.Nodes[i]->time = RescaledCurveTime(emitter.ColorCurve.Nodes[i]->time, next, previous);
        }
    }
}

// Returns the text to put into the box, or null when the present text may stay. The result is a
// string literal, so the caller has nothing to free.
const wChar* GuardedLifetimeText(float number, bool hasFocus)
{
    // Zero is let through while the box is being edited, because an emptied box or a "0." on the
    // way to "0.5" reads as 0. Once the box is left, zero is replaced too. A number such as 0.05
    // or -1 is replaced at once.
    if (number < 0.0f || (number != 0.0f && number < 0.1f) || (number == 0.0f && !hasFocus)) {
        return L"0.10";
    }
    return nullptr;
}

// Valid ids run from 0 to meshes - 1, so with 3 meshes id 3 is refused, and with no assembly every
// id is. On refusal the emitter is unchanged and the caller puts the old number back into the box.
bool AcceptParticleMeshId(CParticleEmiter& emitter, int32_t id, int32_t meshes)
{
    if (id < 0 || id >= meshes) {
        // Creates the message line if need be, which must happen before the pointer is used on the
        // next line.
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Wrong MeshID value (%d)! Number of meshes in Assembly is %d.", id, meshes);
        LogMessage(L"Wrong MeshID value (%d)! Number of meshes in Assembly is %d.", id, meshes);
        return false;
    }
    emitter.SourceElement = id;          // the element index the file keeps; the assembly resolves its mesh
    return true;
}

// Collects the table rows of all patches under a point given relative to the atlas corner. Patches
// may overlap, so several ids can come back, in rising order and at most capacity of them.
void ParticlePatchesAt(float x, float y, int32_t* ids, int32_t capacity, int32_t* count)
{
    *count = 0;
    const int rows = GetBaseRowCount(PATCH_TABLE);
    for (int i = 0; i < rows && *count < capacity; i++) {
        const qeFloat4 r = PatchRectangle(i);
        // The comparisons are strict, so a point on an edge misses. A rectangle from 512 to 1024
        // covers 64 to 128 on the atlas: x = 64 misses and 65 hits.
        if (x > r.x * ATLAS_SCALE && x < r.z * ATLAS_SCALE && y > r.y * ATLAS_SCALE && y < r.w * ATLAS_SCALE) {
            ids[(*count)++] = i;
        }
    }
}

void LayoutParticleEditorPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    CListBox* forces = panel->GetListBox(L"LSB_FORCELIST");
    forces->SetPosition(qeFloat2(3.0f, 492.0f));
    // The force list sets its own height, so everything below it is measured from its bottom edge.
    // With a list 90 high, H is 582, the last row stands at 582 + 342 = 924 and the panel is 946
    // high.
    const float H = 492.0f + forces->Size.y;
    PlaceEmitterPanelRows(panel, ROWS, H, IsVectorBox);
    PlaceEditorPanel(panel, 228.0f, H + 364.0f);
}

void RefreshParticleEditorPanel()
{
    CGuiPanel* panel = Panel();
    CParticleEmiter* e = Emitter();
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_PARTICLE);
        return;
    }
    ShowPanel(EP_PARTICLE);
    // Without an emitter the panel is still shown, but its controls keep their former contents and
    // layout.
    if (!e) {
        return;
    }
    panel->GetComboBox(L"COM_SPACETYPE")->SetSelectedIndex(e->SpaceType);
    panel->GetComboBox(L"COM_BLENDTYPE")->SetSelectedIndex(e->BlendMode);
    panel->GetComboBox(L"COM_EMISSIONTYPE")->SetSelectedIndex(e->EmissionType);
    panel->GetComboBox(L"COM_STARTPOSITIONOFFSETTYPE")->SetSelectedIndex(e->EmissionKind);
    panel->GetComboBox(L"COM_STARTPOSITIONOFFSETALIGN")->SetSelectedIndex(e->StartPositionOffsetLocal);
    panel->GetCheckBox(L"CHB_PERMANENT")->Checked = e->Permanent != 0;
    panel->GetCheckBox(L"CHB_VELALIGN")->Checked = e->AlignToVelocity != 0;
    // The update takes this field back from the box's text, so the four decimals written here are
    // also the precision that the emitter keeps.
    ShowText(panel, L"EDB_EMISSIONDISTANCE", L"%0.4f", e->EmissionDistance);
    ShowInt(panel, L"EDB_STARTPOSITIONOFFSETMESHID", e->SourceElement);
    ShowFloat3(panel, L"EDB_STARTPOSITIONOFFSET", e->StartPosOffset);
    ShowFloat4(panel, L"EDB_STARTPOSITIONOFFSETPARAMA", e->StartPositionOffsetParamA);
    ShowFloat4(panel, L"EDB_STARTPOSITIONOFFSETPARAMB", e->StartPositionOffsetParamB);
    const qeFloat3& r = e->StartPositionOffsetRotation;
    // The emitter stores radians and the box shows degrees; the update converts back when Enter is
    // pressed.
    ShowFloat3(panel, L"EDB_STARTPOSITIONOFFSETROTATION", qeFloat3(r.x * 180.0f / PI, r.y * 180.0f / PI, r.z * 180.0f / PI));
    ShowFloat3(panel, L"EDB_STARTVELOCITYMIN", e->StartVelMin);
    ShowFloat3(panel, L"EDB_STARTVELOCITYMAX", e->StartVelMax);
    ShowText(panel, L"EDB_STARTANGLE", L"%0.4f", e->Angle);
    ShowText(panel, L"EDB_STARTANGLEOFFSET", L"%0.4f", e->AngleOffset);
    ShowText(panel, L"EDB_ANGLEVELOCITY", L"%0.4f", e->AngleVelocity);
    ShowText(panel, L"EDB_EMISSIONTIME", L"%0.4f", e->EmissionTime);
    ShowText(panel, L"EDB_EMISSIONTIMEDELTA", L"%0.4f", e->EmissionRand);
    ShowInt(panel, L"EDB_EMISSIONCOUNT", e->EmissionCount);
    ShowText(panel, L"EDB_LIFETIME", L"%0.4f", e->LifeTime);
    ShowText(panel, L"EDB_LIFETIMEDELTA", L"%0.4f", e->LifeTimeRandom);
    ShowText(panel, L"EDB_PATCHSIZEOFFSET", L"%0.4f", e->PatchSizeOffset);
    ShowText(panel, L"EDB_GLOW", L"%0.4f", e->Glow);
    ShowText(panel, L"EDB_SOFTNESS", L"%0.4f", e->Softness);
    ShowFloat3(panel, L"EDB_FORCE_POSITION", qeFloat3(0.0f, 0.0f, 0.0f));
    // Makes the first lifetime edit scale from this emitter's own lifetime instead of that of the
    // emitter shown before.
    PreviousLifetime = e->LifeTime;
    CEditBox* caption = panel->GetEditBox(L"EDB_CAPTION_FORCES");
    panel->GetButton(L"BTN_ADD_FORCE")->SetPosition(
        qeFloat2(caption->Position.x + panel->Size.x - 46.0f, caption->Position.y + 3.0f));
    panel->GetButton(L"BTN_DELETE_FORCE")->SetPosition(
        qeFloat2(caption->Position.x + panel->Size.x - 30.0f, caption->Position.y + 3.0f));
    LayoutParticleEditorPanel();
    RefillParticleForceList();
}

// Does nothing unless the panel is visible and an emitter is selected. The order of the steps
// matters around the lifetime: the text guard comes before the rescale, which must see the
// corrected number.
void UpdateParticleEditorPanel()
{
    CGuiPanel* panel = Panel();
    CParticleEmiter* e = Emitter();
    if (!panel || !panel->Visible || !e) {
        return;
    }
    // 1. Combo and check boxes.
    if (CComboBox* c = panel->GetComboBox(L"COM_BLENDTYPE"); c->SelectionChanged) {
        e->BlendMode = c->ListBox.SelectedIndex;
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_SPACETYPE"); c->SelectionChanged) {
        e->SpaceType = c->ListBox.SelectedIndex;
    }
    if (CCheckBox* c = panel->GetCheckBox(L"CHB_PERMANENT"); c->Toggled) {
        e->Permanent = c->Checked ? 1 : 0;
    }
    // Written on every call from the state of the check box, so the refresh must have set the box
    // for this emitter; CHB_PERMANENT acts only when toggled.
    e->AlignToVelocity = panel->GetCheckBox(L"CHB_VELALIGN")->Checked ? 1 : 0;
    RunSlides(panel);
    // 2. The patch list panel opens and closes.
    CGuiPanel* patches = EditorPanel(EP_PARTICLE_PATCHES);
    if (patches && panel->GetButton(L"BTN_PATCHLIST")->Clicked) {
        if (patches->Visible) {
            HidePanel(EP_PARTICLE_PATCHES);
        } else {
            FillPatchList(e);
            CListBox* list = patches->GetListBox(L"LSB_PATCHLIST");
            // Clicks left over from before the panel opened are cleared, because step 3 can run in
            // this same call and would take them as a request to delete or add a patch.
            list->Clicked = list->RightClicked = list->DoubleClicked = false;
            patches->GetSpriteHolder(L"PATCHTEXTURE")->Clicked = false;
            ShowPanel(EP_PARTICLE_PATCHES);
            // The curve points panel is closed on the next line, so both flags go down with it and
            // a later rescale does not fill its list.
            SizeGraphPressed = ColourGraphPressed = false;
            HidePanel(EP_CURVE_POINTS);
        }
    }
    // 3. The atlas and the patch list.
    if (patches && patches->Visible) {
        CSpriteHolder* atlas = patches->GetSpriteHolder(L"PATCHTEXTURE");
        CListBox* list = patches->GetListBox(L"LSB_PATCHLIST");
        CLabel* caption = patches->GetLabel(L"LAB_CAPTION");
        const qeFloat2 mouse = GetGuiMousePosition();
        // The mouse is made relative to the atlas corner, which is what ParticlePatchesAt expects.
        const float mx = mouse.x - atlas->ScreenPosition.x;
        const float my = mouse.y - atlas->ScreenPosition.y;
        int32_t hits[64];
        int32_t count = 0;
        ParticlePatchesAt(mx, my, hits, 64, &count);
        wChar text[128];
        // With overlapping patches each pass replaces the hint and the caption, so the patch with
        // the highest id is the one shown.
        for (int32_t i = 0; i < count; i++) {
            RectangleText(hits[i], text);
            SetHintWithText(QEngine, 3, text);
            wChar row[16];
            FormatString(row, L"%d", (int)hits[i]);
            FormatString(text, L"Patch List | ID: %s", row);
            caption->SetText(text);
        }
        if (count == 0) {
            caption->SetText(L"Patch List");
        }
        // The selection can be negative or lie past the end, so it is tested against Patches
        // before the delete. The list is rebuilt afterwards, so that row and array indices match
        // again.
        if (list->RightClicked && list->SelectedIndex >= 0 && (uint32_t)list->SelectedIndex < e->Patches.ElementNum()) {
            e->Patches.DeletePointer(list->SelectedIndex);
            FillPatchList(e);
        }
        // Runs after the atlas part, so while the mouse is over the list its caption replaces the
        // one set above.
        if (list->MouseOver) {
            const int32_t row = list->RolloverIndex;
            if (row >= 0 && (uint32_t)row < e->Patches.ElementNum()) {
                RectangleText(*e->Patches[(uint32_t)row], text);
                SetHintWithText(QEngine, 3, text);
                wChar id[16];
                FormatString(id, L"%d", (int)*e->Patches[(uint32_t)row]);
                FormatString(text, L"Patch List | ID: %s", id);
                caption->SetText(text);
            } else {
                // Over the empty part of the list there is no patch to describe, so the hint text
                // is emptied and the plain caption returns.
                SetHintWithText(QEngine, -1, L"");
                caption->SetText(L"Patch List");
            }
        }
        // A click adds every patch under the mouse, overlapping ones included. Nothing looks for
        // ids that are already in the list, so the same patch can be added more than once.
        if (atlas->Clicked) {
            for (int32_t i = 0; i < count; i++) {
                *e->Patches.AddNew() = hits[i];
            }
            FillPatchList(e);
        }
    }
    // 4. The curve buttons.
    if (panel->GetButton(L"BTN_SIZEGRAPH")->Clicked) {
        SizeGraphPressed = !SizeGraphPressed;
        // The curve itself is passed by address, and the editor opens at the panel's right edge,
        // level with its top.
        OpenGraph2Editor(&e->SizeCurve, panel->Position.x + panel->Size.x, panel->Position.y, 10.0f, 0.0f, 100.0f,
                         L"ParticleSize X", L"ParticleSize Y");
    }
    if (panel->GetButton(L"BTN_COLORGRAPH")->Clicked) {
        ColourGraphPressed = !ColourGraphPressed;
        const wChar* const names[4] = { L"Red", L"Green", L"Blue", L"Alpha" };
        OpenGraph4Editor(&e->ColorCurve, panel->Position.x + panel->Size.x, panel->Position.y, 40.0f, 0.0f, 1.0f,
                         names, 1);
    }
    // 5 to 9. Patch size offset and the start position.
    e->PatchSizeOffset = NumberOf(panel, L"EDB_PATCHSIZEOFFSET");
    if (Confirmed(panel, L"EDB_STARTPOSITIONOFFSET")) {
        e->StartPosOffset = StringToFloat3(panel->GetEditBox(L"EDB_STARTPOSITIONOFFSET")->EditText);
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_STARTPOSITIONOFFSETTYPE"); c->SelectionChanged) {
        e->EmissionKind = c->ListBox.SelectedIndex;
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_STARTPOSITIONOFFSETALIGN"); c->SelectionChanged) {
        e->StartPositionOffsetLocal = c->ListBox.SelectedIndex;
    }
    CEditBox* meshBox = panel->GetEditBox(L"EDB_STARTPOSITIONOFFSETMESHID");
    CEditBox* meshCaption = panel->GetEditBox(L"EDB_MESHID_CAPTION");
    // The mesh id matters only for this emission kind. For the others the box and its caption are
    // greyed and Enter in the box is ignored.
    if (e->EmissionKind == MESH_SORT) {
        meshBox->SetTextColor(qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
        meshCaption->SetTextColor(qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
        if (meshBox->EnterPressed) {
            const QE_Assembly* assembly = GetEditorState().CurrentAssembly;
            // No assembly counts as zero meshes, so any id is then refused with a message.
            const int32_t meshes = assembly ? (int32_t)assembly->Meshes.ElementNum() : 0;
            if (!AcceptParticleMeshId(*e, (int32_t)wcstol(meshBox->EditText, nullptr, 10), meshes)) {
                // A refused number is replaced by the id still in use, so the box does not show a
                // value that the emitter lacks.
                ShowInt(panel, L"EDB_STARTPOSITIONOFFSETMESHID", e->SourceElement);
            }
        }
    } else {
        meshBox->SetTextColor(qeFloat4(0.4f, 0.4f, 0.4f, 1.0f));
        meshCaption->SetTextColor(qeFloat4(0.4f, 0.4f, 0.4f, 1.0f));
    }
    if (Confirmed(panel, L"EDB_STARTPOSITIONOFFSETROTATION")) {
        const qeFloat3 d = StringToFloat3(panel->GetEditBox(L"EDB_STARTPOSITIONOFFSETROTATION")->EditText);
        // Degrees typed by the user become radians: 90 is stored as about 1.5708.
        e->StartPositionOffsetRotation = qeFloat3(d.x * PI / 180.0f, d.y * PI / 180.0f, d.z * PI / 180.0f);
    }
    if (Confirmed(panel, L"EDB_STARTPOSITIONOFFSETPARAMA")) {
        e->StartPositionOffsetParamA = StringToFloat4(panel->GetEditBox(L"EDB_STARTPOSITIONOFFSETPARAMA")->EditText);
    }
    if (Confirmed(panel, L"EDB_STARTPOSITIONOFFSETPARAMB")) {
        e->StartPositionOffsetParamB = StringToFloat4(panel->GetEditBox(L"EDB_STARTPOSITIONOFFSETPARAMB")->EditText);
    }
    // Enter in either box stores both, so a minimum typed without Enter is taken along when the
    // maximum is confirmed.
    if (Confirmed(panel, L"EDB_STARTVELOCITYMIN") || Confirmed(panel, L"EDB_STARTVELOCITYMAX")) {
        e->StartVelMin = StringToFloat3(panel->GetEditBox(L"EDB_STARTVELOCITYMIN")->EditText);
        e->StartVelMax = StringToFloat3(panel->GetEditBox(L"EDB_STARTVELOCITYMAX")->EditText);
    }
    // 10. The lifetime text guard.
    CEditBox* lifetime = panel->GetEditBox(L"EDB_LIFETIME");
    // Read once, before the guard may rewrite the text, since step 12 needs to know whether the
    // box had changed on entry.
    const bool lifetimeChanged = lifetime->TextChanged;
    if (lifetimeChanged || !lifetime->HasFocus) {
        // A change in this call counts like focus, so a zero that has just arrived is tolerated.
        // It is replaced on a later call, when the box is unchanged and without focus.
        const wChar* guarded = GuardedLifetimeText(NumberOf(panel, L"EDB_LIFETIME"), lifetimeChanged || lifetime->HasFocus);
        if (guarded) {
            lifetime->SetText(guarded, true);
        }
    }
    // 11. Emission distance and type.
    e->EmissionDistance = NumberOf(panel, L"EDB_EMISSIONDISTANCE");
    if (CComboBox* c = panel->GetComboBox(L"COM_EMISSIONTYPE"); c->SelectionChanged) {
        e->EmissionType = c->ListBox.SelectedIndex;
    }
    // 12. A changed lifetime rescales the curve times.
    const float h = NumberOf(panel, L"EDB_LIFETIME");
    // A zero left in the box during typing stops here, so the emitter keeps its last lifetime and
    // the curves are not squeezed to nothing.
    if (lifetimeChanged && h > 0.0f) {
        const bool sizeLocked = panel->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked;
        const bool colourLocked = panel->GetCheckBox(L"CHB_COLORTIMELOCK")->Checked;
        // Needs the old lifetime as divisor, so it must run before PreviousLifetime is moved.
        // Going from 2 to 4 doubles the times of each curve that is not locked.
        RescaleParticleCurveTimes(*e, h, PreviousLifetime, sizeLocked, colourLocked);
        // Both curves share one points list, so it is refilled only for a curve whose button flag
        // is set and whose times have just moved.
        if (!sizeLocked && SizeGraphPressed) {
            FillGraphList2(e->SizeCurve);
        }
        if (!colourLocked && ColourGraphPressed) {
            FillGraphList4(e->ColorCurve);
        }
        e->LifeTime = h;
        // From here on the curve times fit the new lifetime. Leaving the old value would apply the
        // same factor again at the next edit.
        PreviousLifetime = h;
    }
    // 13. The plain numbers.
    e->LifeTimeRandom = NumberOf(panel, L"EDB_LIFETIMEDELTA");
    // These numbers are taken live, with no range check, so an emptied box sets its field to 0
    // until a number is typed.
    e->Softness = NumberOf(panel, L"EDB_SOFTNESS");
    e->Glow = NumberOf(panel, L"EDB_GLOW");
    e->Angle = NumberOf(panel, L"EDB_STARTANGLE");
    e->AngleOffset = NumberOf(panel, L"EDB_STARTANGLEOFFSET");
    e->AngleVelocity = NumberOf(panel, L"EDB_ANGLEVELOCITY");
    e->EmissionTime = NumberOf(panel, L"EDB_EMISSIONTIME");
    e->EmissionRand = NumberOf(panel, L"EDB_EMISSIONTIMEDELTA");
    // The cast drops the fraction, so 2.9 gives a count of 2.
    e->EmissionCount = (int32_t)NumberOf(panel, L"EDB_EMISSIONCOUNT");
    // 14. The forces section.
    UpdateParticleForceSection();
    // 15. Drop-down lists not in use close when the left button goes up.
    if (Input.Cursor.leftReleased) {
        for (const wChar* key : { L"COM_BLENDTYPE", L"COM_SPACETYPE", L"COM_STARTPOSITIONOFFSETTYPE",
                                  L"COM_STARTPOSITIONOFFSETALIGN", L"COM_FORCETYPE" }) {
            CComboBox* c = panel->GetComboBox(key);
            if (!c->IsActive() && c->Open) {
                c->Open = false;
            }
        }
    }
}
