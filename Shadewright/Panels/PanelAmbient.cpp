/*
 * Shows the settings of one ambient in the editor's ambient panel and writes the user's edits back
 * to it. ShowAmbientPanel copies the ambient into the controls; UpdateAmbientPanel runs once per
 * frame while the panel is visible and copies the other way. The controls must be filled first,
 * because some boxes, such as fog density, are read on each update without waiting for an edit.
 * Both directions work on the ambient that AmbientOfEditor returns. Menus are answered in a later
 * update than the one that opened them, and PendingPopup remembers in between which list they
 * belong to.
 */
#include "PanelAmbient.h"
#include "PanelColourCorrection.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "PanelSunProperties.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "AmbientEdits.h"
#include "DeveloperTools.h"
#include "QE_EditorPanelFrame.h"
#include "QE_Actor.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_PostEffect.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Windows.h"

#include <windows.h>
#include <cwchar>

namespace {

// The pop-up menu this panel opened: 0 flare list, 1 flare row, 2 sun list, 3 sun row.
int32_t PendingPopup = -1;

// Null when the panel does not exist. The helpers below use the result unchecked, so
// ShowAmbientPanel and UpdateAmbientPanel test it before they call them.
CGuiPanel* Panel()
{
    return EditorPanel(EP_AMBIENT);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

// The four values are passed whatever the format asks for; a format with fewer fields leaves the
// trailing zeros unread.
void SetFormatted(CEditBox* box, const wChar* format, double a, double b = 0, double c = 0, double d = 0)
{
    wChar text[256];
    FormatString(text, 256, format, a, b, c, d);
    box->SetText(text, true);
}

// Four decimals also limit what comes back: 0.123456 is shown as 0.1235, and a field that is read
// from its box on each update then holds 0.1235.
void SetNumber(const wChar* key, float v)
{
    SetFormatted(Box(key), L"%0.4f", (double)v);
}

void SetTriple(CEditBox* box, const qeFloat3& v)
{
    SetFormatted(box, L"%0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z);
}

void SetQuad(CEditBox* box, const qeFloat4& v)
{
    SetFormatted(box, L"%0.4f, %0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z, (double)v.w);
}

// Reading stops at the first character that does not belong to a number, so "12abc" gives 12, and
// an empty box gives 0.
float Number(const CEditBox* box)
{
    return (float)_wtof(box->EditText);
}

float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

// One slide button with the edit box it drives. The limits apply to the slider and not to typed
// text: the near start distance slides from 0 to 50, while RunDepthOfField accepts up to 16000
// from the box.
struct SlideRow {
    const wChar* Button;
    const wChar* Box;
    float        Minimum, Maximum, Scale;
};
// Slide looks rows up by button name and does nothing for a name that is not listed. A new slide
// button therefore needs a row here and a Slide call in the per-frame code.
const SlideRow SLIDES[] = {
    { L"BTN_SATURATION", L"EDB_SATURATION", -1, 1, 100 },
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
    { L"BTN_CUBEMAP_MULT", L"EDB_CUBEMAP_MULT", 0, 1, 100 },
    { L"BTN_CUBEMAP_POW", L"EDB_CUBEMAP_POW", 0, 8, 100 },
    { L"BTN_CUBEMAP_SATURATION", L"EDB_CUBEMAP_SATURATION", 0, 1, 100 },
    { L"BTN_CAMERA_DIRTH_P0", L"EDB_CAMERA_DIRTH_P0", -1, 1, 100 },
    { L"BTN_CAMERA_DIRTH_P1", L"EDB_CAMERA_DIRTH_P1", -1, 1, 100 },
};

// A pressed slide button places the slider under its right end and opens it on its box;
// pressed again while the slider is open on that box, it hides the slider.
void Slide(const wChar* button)
{
    for (const SlideRow& row : SLIDES) {
        if (wcscmp(row.Button, button) != 0) {
            continue;
        }
        CButton* b = Panel()->GetButton(row.Button);
        if (!b->Pressed) {
            return;
        }
        CEditBox* box = Box(row.Box);
        if (IsParamSliderOpenOn(box)) {
            HidePanel(EP_PARAM_SLIDER);
            return;
        }
        Shadewright::ShowParamSliderPanel(box, row.Minimum, row.Maximum, row.Scale, 'f');
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            // The slider's x is the button's right edge less 222. A button at (500, 100) of size
            // (22, 20) puts it at (300, 120).
            slider->UpdateControlPositions(qeFloat2(b->ScreenPosition.x + b->Size.x - 222.0f, b->ScreenPosition.y + b->Size.y));
        }
        return;
    }
}

// Moving the slider involves no Enter key, so callers use this test to accept the box's number on
// each update while the slider is open on it.
bool SliderOn(const CEditBox* box)
{
    return IsParamSliderOpenOn(box) && IsEditorPanelVisible(EP_PARAM_SLIDER);
}

// False when the dialog was cancelled (the rest of the frame's update is skipped).
bool ChooseCubemap(const wChar* title, CEditBox* box, int32_t* slot)
{
    wChar current[260] = {};
    GetCurrentDirectoryW(260, current);
    static const wChar FILTER[] = L"dds\0*.dds\0All Files\0*.*\0\0";
    wChar chosen[512] = {};
    // An accepted dialog with an empty file name counts as cancelled too.
    if (!OpenFileDialog(title, L"dds", FILTER, current, chosen, QEngine->WorkingDirectory, 512) || !chosen[0]) {
        return false;
    }
    // When the replacement fails, the box keeps its old name and the result is still true, so the
    // rest of the update runs as usual.
    if (ReplaceCubemap(slot, chosen)) {
        wChar name[256];
        // The name shown is looked up from the slot after the replacement, not cut from the chosen
        // path.
        AmbientCubemapFileName(*slot, name);
        box->SetText(name, true);
    }
    return true;
}

// Row i stands for a->Flares[i], and the selected row is used directly as a position in that
// array. The list has to be rebuilt after a flare is added or deleted, or the rows and the array
// drift apart.
void FillFlareRows(const qeAmbient* a)
{
    CListBox* flares = Panel()->GetListBox(L"LSB_FLARESLIST");
    flares->Clear();
    wChar text[64];
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        FormatString(text, 64, L"Flare_%d", (int32_t)i);
        flares->AddRow(text);
    }
}

// The pop-up choices of the menus this panel opened.
void RunPopupChoice(qeAmbient* a)
{
    EditorPopupState& popup = GetEditorPopup();
    // The pop-up state is shared with other panels. A choice is taken only if this panel opened
    // the menu and still waits for an answer; otherwise the flag is left for its owner.
    if (!popup.ChosenFlag || popup.Caller != Panel() || PendingPopup < 0) {
        return;
    }
    // The flag and PendingPopup are reset before the action, so one choice runs once. Kind 1 with
    // choice 1, for example, is the second entry of the flare row menu, DeleteFlare.
    popup.ChosenFlag = false;
    const int32_t kind = PendingPopup;
    PendingPopup = -1;
    if (kind == 0 && popup.Chosen == 0) {
        AddFlareToAmbient(a);
        ShowAmbientPanel();
    } else if (kind == 1 && popup.Chosen == 0) {
        CListBox* flares = Panel()->GetListBox(L"LSB_FLARESLIST");
        // No row may be selected, or the index may be out of date. SelectedFlare then stays as it
        // was, and the flare panel opens all the same.
        if (flares->SelectedIndex >= 0 && (uint32_t)flares->SelectedIndex < a->Flares.ElementNum()) {
            QEngine->SelectedFlare = GetFlare(*a->Flares[(uint32_t)flares->SelectedIndex]);
        }
        ShowFlarePanel();
    } else if (kind == 1 && popup.Chosen == 1) {
        if (DeleteFlareOfAmbient(a, Panel()->GetListBox(L"LSB_FLARESLIST")->SelectedIndex)) {
            if (CGuiPanel* flarePanel = EditorPanel(EP_FLARE)) {
                // The flare panel may still list the patches of the deleted flare, so its list is
                // emptied even while that panel is hidden.
                flarePanel->GetListBox(L"LSB_PATCHLIST")->Clear();
            }
            FillFlareRows(a);
            if (IsEditorPanelVisible(EP_FLARE)) {
                ShowFlarePanel();
            }
        }
    } else if (kind == 3 && popup.Chosen == 0) {
        ShowPanel(EP_SUN);
        ShowSunPropertiesPanel();
    }
}

// A right click beside the rows offers the list's own menu, and one on a row offers the row's
// actions. UpdateAmbientPanel calls this after RunPopupChoice, so a menu opened here is answered
// in a later update at the earliest.
void RunLists(qeAmbient* a)
{
    CListBox* flares = Panel()->GetListBox(L"LSB_FLARESLIST");
    if (flares->RightClickedOutsideRows) {
        PendingPopup = 0;
        ShowPopupMenu(Panel(), L"AddFlare");
    } else if (flares->RightClicked) {
        PendingPopup = 1;
        ShowPopupMenu(Panel(), L"FlareProperties", L"DeleteFlare");
    }
    CListBox* suns = Panel()->GetListBox(L"LSB_SUNS_LIST");
    if (suns->RightClickedOutsideRows) {
        PendingPopup = 2;
        ShowPopupMenu(Panel(), L"AddSun");
    } else if (suns->RightClicked) {
        PendingPopup = 3;
        ShowPopupMenu(Panel(), L"SunProperties", L"Deleteun");
    }
    // A right click selects the sun as well, so SelectedSun is already set when the row menu's
    // SunProperties is chosen. The rows date from the last ShowAmbientPanel, hence the check of
    // the index against Suns as it is now.
    if ((suns->Clicked || suns->RightClicked) && suns->RowCount > 0 && suns->SelectedIndex >= 0 &&
        (uint32_t)suns->SelectedIndex < a->Suns.ElementNum()) {
        QEngine->SelectedSun = a->Suns[(uint32_t)suns->SelectedIndex];
    }
}

void RunDepthOfField(qeAmbient* a)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    if (!Panel()->GetCheckBox(L"CHB_USE_DOF")->Checked) {
        // Switching off clears the flag and sends fixed values to the effect. The ambient's own
        // strengths and distances are kept and apply again when the box is ticked.
        a->DofEnabled = 0;
        SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
        (void)post;
        return;
    }
    a->DofEnabled = 1;
    for (const wChar* b : { L"BTN_DOF_STRENGTH_NEAR_SLIDE", L"BTN_DOF_STRENGTH_FAR_SLIDE", L"BTN_DOF_NEAR_START_SLIDE",
                            L"BTN_DOF_NEAR_END_SLIDE", L"BTN_DOF_FAR_START_SLIDE", L"BTN_DOF_FAR_END_SLIDE" }) {
        Slide(b);
    }
    // Both strengths are read on each update, so a half-typed number takes effect at once and an
    // emptied box means 0.
    a->DofNearStrength = Clamp(Number(Box(L"EDB_DOF_STRENGTH_NEAR")), 0.0f, 10.0f);
    a->DofFarStrength = Clamp(Number(Box(L"EDB_DOF_STRENGTH_FAR")), 0.0f, 10.0f);
    // The order must match DofDistances: near start, near end, far start, far end. The same index
    // also selects the bit tested below.
    const wChar* distances[4] = { L"EDB_DOF_NEAR_START", L"EDB_DOF_NEAR_END", L"EDB_DOF_FAR_START", L"EDB_DOF_FAR_END" };
    for (int i = 0; i < 4; i++) {
        CEditBox* box = Box(distances[i]);
        // A distance is taken when its entry is finished or the slider moves it. Otherwise typing
        // 150 would send 1 and 15 through the ordering step, which can change the other distances.
        if (box->EnterPressed || box->FocusLost || SliderOn(box)) {
            a->DofDistances[i] = Clamp(Number(box), 0.0f, 16000.0f);
        }
    }
    const int32_t changed = ApplyDepthOfFieldOrder(a->DofDistances);
    for (int i = 0; i < 4; i++) {
        // Bit i marks a distance that the ordering changed, and its box is rewritten to match. A
        // result of 6 has bits 1 and 2 set and rewrites near end and far start.
        if (changed & (1 << i)) {
            SetNumber(distances[i], a->DofDistances[i]);
        }
    }
    ApplyAmbientDepthOfField(a);
}

void RunFog(qeAmbient* a)
{
    if (!Panel()->GetCheckBox(L"CHB_USE_FOG")->Checked) {
        // Clearing the flag is all that happens here; colour, density and distances stay in the
        // ambient for the next time fog is switched on.
        a->FogEnabled = 0;
        return;
    }
    a->FogEnabled = 1;
    for (const wChar* b : { L"BTN_FOG_DENSITY_SLIDE", L"BTN_FOG_POWER_SLIDE", L"BTN_FOG_NEAR_DISTANCE", L"BTN_FOG_FAR_DISTANCE" }) {
        Slide(b);
    }
    CEditBox* colour = Box(L"EDB_FOG_COLOR");
    CButton*  swatch = Panel()->GetButton(L"BTN_FOG_COLOR");
    // The colour can come from the text or from the swatch, and each one updates the other as well
    // as the ambient, so the three stay equal.
    if (colour->TextChanged) {
        a->FogColour = StringToFloat4(colour->EditText);
        swatch->SetColor4(a->FogColour);
    }
    if (swatch->Clicked) {
        // The picker receives the address of the swatch's own colour, not a copy, so the button
        // has to outlive the picker's use of it. A changed colour is taken over below.
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        a->FogColour = swatch->SwatchColor;
        SetQuad(colour, a->FogColour);
    }
    // The clamped value goes to the ambient and the box is left alone: typing 5 as density stores
    // 1 while the box still shows 5.
    a->FogDensity = Clamp(Number(Box(L"EDB_FOG_DENSITY")), 0.0f, 1.0f);
    a->FogPower = Clamp(Number(Box(L"EDB_FOG_POWER")), 0.0f, 10.0f);
    CEditBox* fogNear = Box(L"EDB_FOG_NEAR_DISTANCE");
    CEditBox* fogFar = Box(L"EDB_FOG_FAR_DISTANCE");
    if (fogNear->EnterPressed || SliderOn(fogNear)) {
        a->FogStartDistance = Number(fogNear);
    }
    if (fogFar->EnterPressed || SliderOn(fogFar)) {
        a->FogEndDistance = Number(fogFar);
    }
    // When the two distances had to be put in order, both boxes are rewritten, as either of them
    // may have changed.
    if (KeepFogRangeOrdered(a)) {
        SetNumber(L"EDB_FOG_NEAR_DISTANCE", a->FogStartDistance);
        SetNumber(L"EDB_FOG_FAR_DISTANCE", a->FogEndDistance);
    }
}

void RunClouds(qeAmbient* a)
{
    CEditBox* colour = Box(L"EDB_CLOUD_COLOR");
    CButton*  swatch = Panel()->GetButton(L"BTN_CLOUD_COLOR");
    if (colour->TextChanged) {
        a->Clouds.Colour = StringToFloat4(colour->EditText);
        swatch->SetColor4(a->Clouds.Colour);
    }
    if (swatch->Clicked) {
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    if (swatch->SwatchColorChanged) {
        a->Clouds.Colour = swatch->SwatchColor;
        SetQuad(colour, a->Clouds.Colour);
    }
    Slide(L"BTN_CLOUD_DENSITY_SLIDE");
    // Typed densities go up to 10, although the slider's row in SLIDES ends at 1.
    a->Clouds.Density = Clamp(Number(Box(L"EDB_CLOUD_DENSITY")), 0.0f, 10.0f);
    ApplyCloudRangeEdits(a, Box(L"EDB_CLOUD_DEPTH"), Box(L"EDB_CLOUD_SCALE"));
}

}   // namespace

// The mixer's current ambient, or its own one when none is current, so the result is never null.
// After a change of Current an open panel needs RefreshAmbientPanel first, because
// UpdateAmbientPanel would write the old boxes into the new ambient.
qeAmbient* AmbientOfEditor()
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    return mixer.Current ? mixer.Current : &mixer.OwnAmbient;
}

// Returns the id of a new flare that is already in the ambient's list and holds one white patch of
// size 2000. The caller has to refresh the panel's rows, as RunPopupChoice does.
int32_t AddFlareToAmbient(qeAmbient* a)
{
    const int32_t id = CreateFlare();
    a->Flares.AddValue(id);
    CFlare* flare = GetFlare(id);
    flare->Position = qeFloat3(10000.0f, 0.0f, 0.0f);
    flare->LocalPosition = flare->Position;
    flare->Sort = 2;
    flare->FollowsAssembly = 0;
    CFlarePart part;
    part.PatchTexture = 0;
    part.PatchOffset = 0.0f;
    part.PatchOffsetAbs = 0.0f;
    part.PatchColor = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    part.PatchSize = 2000.0f;
    // Without a rectangle for patch 0 the part keeps the PatchRect it was constructed with.
    if (const float* rect = GetFlarePatchRect(0)) {
        part.PatchRect = qeFloat4(rect[0], rect[1], rect[2], rect[3]);
    }
    flare->FlarePart.AddValue(part);
    return id;
}

bool DeleteFlareOfAmbient(qeAmbient* a, int32_t position)
{
    if (position < 0 || (uint32_t)position >= a->Flares.ElementNum()) {
        return false;
    }
    // The id is copied out first because DeleteElement removes the entry it is read from.
    const int32_t id = *a->Flares[(uint32_t)position];
    // SelectedFlare is a plain pointer, so it is cleared while the id can still be looked up;
    // after ReleaseFlare it could point at a released flare.
    if (IsFlareId(id) && GetFlare(id) == QEngine->SelectedFlare) {
        QEngine->SelectedFlare = nullptr;
    }
    a->Flares.DeleteElement((uint32_t)position);
    ReleaseFlare(id);
    return true;
}

void ShowAmbientPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_AMBIENT);
        return;
    }
    ShowPanel(EP_AMBIENT);
    qeAmbient* a = AmbientOfEditor();
    wChar text[256];
    AmbientCubemapFileName(a->ReflectionCubemap, text);
    Box(L"EDB_REFLECTCUBEMAP")->SetText(text, true);
    AmbientCubemapFileName(a->AdditionalCubemap, text);
    Box(L"EDB_ADITIONALCUBEMAP")->SetText(text, true);
    SetNumber(L"EDB_SATURATION", a->Saturation);
    SetTriple(Box(L"EDB_BRIGHTNESS"), a->Brightness);
    SetTriple(Box(L"EDB_CONTRAST"), a->Contrast);
    // An ambient without lights leaves the colour box and the swatch as they were.
    if (a->Lights.ElementNum() > 0) {
        const qeFloat3 c = a->Lights[0]->Colour;
        SetTriple(Box(L"EDB_LIGHTCOLOR"), c);
        CButton* swatch = p->GetButton(L"BTN_LIGHTCOLOR");
        if (swatch->ButtonType == 6) {
            swatch->SetColor(c);
        }
    }
    // The light position comes from the engine and not from the ambient, unlike the values around
    // it.
    SetTriple(Box(L"EDB_LIGHTPOSITION"), QEngine->LightPosition);
    FillFlareRows(a);
    CListBox* suns = p->GetListBox(L"LSB_SUNS_LIST");
    suns->Clear();
    for (uint32_t i = 0; i < a->Suns.ElementNum(); i++) {
        const QEActor* sun = a->Suns[i];
        const wChar*   key = sun ? sun->GetKeyName() : L"";
        // A sun without a key name still gets a row, such as Sun_2_Error for index 2, so that row
        // i keeps standing for Suns[i].
        if (key[0]) {
            FormatString(text, 256, L"%s", key);
        } else {
            FormatString(text, 256, L"Sun_%d_Error", (int32_t)i);
        }
        suns->AddRow(text);
    }
    CComboBox* sky = p->GetComboBox(L"COM_SKYBOX");
    // Clear would lose the selection, and it is not read from the ambient here, so it is saved
    // first and set again once the rows are back.
    const int32_t skyChoice = sky->ListBox.SelectedIndex;
    sky->Clear();
    for (int i = 0; i < 12; i++) {
        FormatString(text, 256, L"Sky_%d", i);
        sky->AddRow(text);
    }
    sky->SetSelectedIndex(skyChoice);
    CComboBox* dirt = p->GetComboBox(L"COM_CAMERA_DIRTH");
    const int32_t dirtChoice = dirt->ListBox.SelectedIndex;
    dirt->Clear();
    dirt->AddRow(L"NONE");
    // NONE takes row 0, so row r of the table becomes row r + 1 of the combo box.
    for (int r = 0; r < GetBaseRowCount(19); r++) {
        dirt->AddRow(QueryFieldString(19, r, 1));
    }
    dirt->SetSelectedIndex(dirtChoice);
    SetNumber(L"EDB_CAMERA_DIRTH_P0", a->CameraDirtStrength);
    SetNumber(L"EDB_CAMERA_DIRTH_P1", a->CameraDirtPower);
    CComboBox* lightSort = p->GetComboBox(L"COM_LIGHTSORT");
    lightSort->Clear();
    // The order of the names is the meaning of LightSort: a value of 2 selects LightAndShadows.
    // Reordering them would change what stored values show.
    for (const wChar* sort : { L"NoLight", L"Light", L"LightAndShadows", L"Shadows" }) {
        lightSort->AddRow(sort);
    }
    lightSort->SetSelectedIndex(a->LightSort);
    p->GetCheckBox(L"CHB_USE_DOF")->Checked = a->DofEnabled != 0;
    // The boxes are filled even when the effect is off, because RunDepthOfField reads them as soon
    // as the check box is ticked.
    SetNumber(L"EDB_DOF_STRENGTH_NEAR", a->DofNearStrength);
    SetNumber(L"EDB_DOF_STRENGTH_FAR", a->DofFarStrength);
    SetNumber(L"EDB_DOF_NEAR_START", a->DofDistances[0]);
    SetNumber(L"EDB_DOF_NEAR_END", a->DofDistances[1]);
    SetNumber(L"EDB_DOF_FAR_START", a->DofDistances[2]);
    SetNumber(L"EDB_DOF_FAR_END", a->DofDistances[3]);
    p->GetCheckBox(L"CHB_USE_FOG")->Checked = a->FogEnabled != 0;
    SetNumber(L"EDB_FOG_DENSITY", a->FogDensity);
    SetNumber(L"EDB_FOG_POWER", a->FogPower);
    SetQuad(Box(L"EDB_FOG_COLOR"), a->FogColour);
    p->GetButton(L"BTN_FOG_COLOR")->SetColor4(a->FogColour);
    SetNumber(L"EDB_FOG_NEAR_DISTANCE", a->FogStartDistance);
    SetNumber(L"EDB_FOG_FAR_DISTANCE", a->FogEndDistance);
    p->GetCheckBox(L"CHB_AUTOCAM")->Checked = a->AutoCamera != 0;
    SetNumber(L"EDB_CLOUD_DENSITY", a->Clouds.Density);
    SetQuad(Box(L"EDB_CLOUD_COLOR"), a->Clouds.Colour);
    p->GetButton(L"BTN_CLOUD_COLOR")->SetColor4(a->Clouds.Colour);
    SetFormatted(Box(L"EDB_CLOUD_DEPTH"), L"%0.4f, %0.4f", (double)a->Clouds.DepthRange[0], (double)a->Clouds.DepthRange[1]);
    SetFormatted(Box(L"EDB_CLOUD_SCALE"), L"%0.4f, %0.4f", (double)a->Clouds.ScaleRange[0], (double)a->Clouds.ScaleRange[1]);
    SetNumber(L"EDB_CUBEMAP_MULT", a->CubeMultiplier);
    SetNumber(L"EDB_CUBEMAP_POW", a->CubePower);
    SetNumber(L"EDB_CUBEMAP_SATURATION", a->CubeSaturation);
    LayoutAmbientPanel();
}

// This goes through ShowPanel as well, so refreshing a hidden panel also opens it.
void RefreshAmbientPanel()
{
    ShowAmbientPanel();
}

void LayoutAmbientPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // The rows are laid out before the panel is placed, since their result is an argument of the
    // placing call.
    PlaceEditorPanel(p, 228.0f, LayOutAmbientRows(p));
}

// A hidden panel changes nothing in the ambient. The steps share one ambient, fetched once, so an
// update cannot split its edits between two.
void UpdateAmbientPanel()
{
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_AMBIENT)) {
        return;
    }
    qeAmbient* a = AmbientOfEditor();
    // 1. Saturation.
    Slide(L"BTN_SATURATION");
    CEditBox* saturation = Box(L"EDB_SATURATION");
    // Half-typed text is not taken over. A typed value is stored without a clamp; the range from
    // -1 to 1 belongs to the slider.
    if (saturation->EnterPressed || SliderOn(saturation)) {
        a->Saturation = Number(saturation);
    }
    // 2. Colour correction.
    if (p->GetButton(L"BTN_BRIGHTNESS")->Pressed) {
        ShowEditorColorCorrectionPanel(0);
    }
    if (p->GetButton(L"BTN_CONTRAST")->Pressed) {
        ShowEditorColorCorrectionPanel(1);
    }
    if (p->GetButton(L"BTN_LEVEL")->Pressed) {
        ShowEditorColorCorrectionPanel(2);
    }
    // 3, 4. Cube maps; a cancelled dialog skips the rest of the frame.
    if (p->GetButton(L"BTN_REFLECTCUBEMAP")->Clicked &&
        !ChooseCubemap(L"Open Reflect Cube Map", Box(L"EDB_REFLECTCUBEMAP"), &a->ReflectionCubemap)) {
        return;
    }
    // The dialog opens only after a click, because && does not evaluate its right side otherwise.
    if (p->GetButton(L"BTN_ADITIONALCUBEMAP")->Clicked &&
        !ChooseCubemap(L"Open Aditional Cube Map", Box(L"EDB_ADITIONALCUBEMAP"), &a->AdditionalCubemap)) {
        return;
    }
    // 5. The main light's colour.
    CButton*  lightSwatch = p->GetButton(L"BTN_LIGHTCOLOR");
    CEditBox* lightColour = Box(L"EDB_LIGHTCOLOR");
    if (a->Lights.ElementNum() > 0) {
        if (lightSwatch->Clicked) {
            Shadewright::ShowColorPickerPanel(&lightSwatch->SwatchColor.x);
        }
        if (lightSwatch->SwatchColorChanged) {
            const qeFloat3 c(lightSwatch->SwatchColor.x, lightSwatch->SwatchColor.y, lightSwatch->SwatchColor.z);
            a->Lights[0]->Colour = c;
            SetTriple(lightColour, c);
        }
        // This runs after the swatch, so the typed colour wins if both change in the same update.
        if (lightColour->EnterPressed) {
            const qeFloat3 c = StringToFloat3(lightColour->EditText);
            if (lightSwatch->ButtonType == 6) {
                lightSwatch->SetColor(c);
            }
            a->Lights[0]->Colour = c;
        }
    }
    // 6, 7, 8. The light position: typed, reset, or mirrored while the view drags it.
    CEditBox* lightPosition = Box(L"EDB_LIGHTPOSITION");
    if (lightPosition->EnterPressed) {
        QEngine->LightPosition = StringToFloat3(lightPosition->EditText);
        ApplyAmbientLightPosition(a);
    }
    if (p->GetButton(L"BTN_LIGHTPOSITION_RESET")->Clicked) {
        QEngine->LightPosition = qeFloat3(10.0f, 10.0f, 10.0f);
        SetTriple(lightPosition, QEngine->LightPosition);
    }
    if (IsKeyDownWhenFocused(VK_LCONTROL) || IsKeyDownWhenFocused(VK_LSHIFT)) {
        wChar text[256];
        const qeFloat3& l = QEngine->LightPosition;
        FormatString(text, 256, L"%0.4f, %0.4f, %0.4f", (double)l.x, (double)l.y, (double)l.z);
        // The comparison is made on the formatted text, so a move too small to alter the fourth
        // decimal neither rewrites the box nor applies the position again.
        if (wcscmp(text, lightPosition->EditText) != 0) {
            lightPosition->SetText(text, true);
            ApplyAmbientLightPosition(a);
        }
    }
    // 9 to 12. The flare and sun lists and their pop-up menus.
    RunPopupChoice(a);
    RunLists(a);
    // 13, 14. Depth of field and fog.
    RunDepthOfField(a);
    RunFog(a);
    // 15 to 18. Auto camera and clouds.
    a->AutoCamera = p->GetCheckBox(L"CHB_AUTOCAM")->Checked ? 1 : 0;
    RunClouds(a);
    // 19. Cube map factors, with every keystroke or while the slider is on the box.
    struct Factor {
        const wChar* Button;
        const wChar* Box;
        float*       Field;
    } factors[3] = { { L"BTN_CUBEMAP_MULT", L"EDB_CUBEMAP_MULT", &a->CubeMultiplier },
                     { L"BTN_CUBEMAP_POW", L"EDB_CUBEMAP_POW", &a->CubePower },
                     { L"BTN_CUBEMAP_SATURATION", L"EDB_CUBEMAP_SATURATION", &a->CubeSaturation } };
    // Field points into the ambient, so one loop serves the three factors. They are stored
    // unclamped: a typed power of 12 is kept although the slider ends at 8.
    for (const Factor& f : factors) {
        Slide(f.Button);
        CEditBox* box = Box(f.Box);
        if (SliderOn(box) || box->TextChanged) {
            *f.Field = Number(box);
        }
    }
    // 20, 21. The combo boxes.
    RunAmbientComboBoxes(p, a);
    // 22. Camera dirt strength and power.
    Slide(L"BTN_CAMERA_DIRTH_P0");
    Slide(L"BTN_CAMERA_DIRTH_P1");
    CEditBox* strength = Box(L"EDB_CAMERA_DIRTH_P0");
    CEditBox* power = Box(L"EDB_CAMERA_DIRTH_P1");
    if (strength->EnterPressed || SliderOn(strength)) {
        a->CameraDirtStrength = Number(strength);
    }
    if (power->EnterPressed || SliderOn(power)) {
        a->CameraDirtPower = Number(power);
    }
}

// Drops the two pointers without deleting what they point to. It has to run before the selected
// flare or sun goes away by another route than DeleteFlareOfAmbient, which clears SelectedFlare
// itself.
void ClearEditorAmbientSelection()
{
    QEngine->SelectedFlare = nullptr;
    QEngine->SelectedSun = nullptr;
}

// Reads the ambient and not the check box, so the answer also holds while the panel is hidden.
bool IsAmbientAutoCameraOn()
{
    return AmbientOfEditor()->AutoCamera != 0;
}
