/*
 * Fills the shadow cascade panel's boxes from the engine's CascadedShadows settings, then on each
 * update reads the box text back and stores whatever differs. A slider is opened on a box, and its
 * value reaches the settings through that box's text. Partition and bias are shown for one cascade
 * at a time, the one in SelectedCascade, so both boxes must be refilled when it changes.
 * ShowShadowCascadePanel has to run before the updates, because they take the box text as it
 * stands.
 */
#include "PanelShadowCascades.h"
#include "PanelBoxes.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>
#include <cstdlib>

namespace {

// The length of the Bias array, worked out at compile time: sizeof does not evaluate its operand,
// so the null pointer is never followed. An array of 16 bytes would give 16 / 4 = 4.
const int32_t BIAS_SLOTS = (int32_t)(sizeof(((CascadedShadowsManager*)nullptr)->Bias) / sizeof(float));
// Indexes both Partitions and Bias, so it must stay below ShadowCascadeSlots().
int32_t SelectedCascade = 0;

CGuiPanel* Panel()
{
    return EditorPanel(EP_SHADOW_CASCADES);
}

CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

void SetBox(const wChar* key, const wChar* format, double value)
{
    SetPanelBoxNumber(Panel(), key, format, value);
}

void SetBoxInt(const wChar* key, int32_t value)
{
    wChar text[64];
    FormatString(text, 64, L"%d", value);
    Box(key)->SetText(text, true);
}

void ShowCascade(int32_t cascade)
{
    CascadedShadowsManager& shadows = QEngine->CascadedShadows;
    SetBoxInt(L"EDB_PARTITION", shadows.Partitions[cascade]);
    SetBox(L"EDB_BIAS", L"%0.4f", (double)shadows.Bias[cascade]);
}

void OpenSlider(const wChar* button, const wChar* box, float minimum, float maximum, float scale, char format)
{
    if (Panel()->GetButton(button)->Clicked) {
        ParamSliderPlaceBelow(Panel()->GetButton(button));
        Shadewright::ShowParamSliderPanel(Box(box), minimum, maximum, scale, format);
    }
}

// The leading integer of the text (12.70 gives 12); no number gives 0.
int32_t LeadingInteger(const wChar* text)
{
    return (int32_t)wcstol(text, nullptr, 10);
}

float Number(const wChar* text)
{
    return wcstof(text, nullptr);
}

}   // namespace

int32_t ShadowCascadeSlots()
{
    // The smaller of the two limits wins: 3 biases with a maximum of 4 cascades would give 3 rows.
    return BIAS_SLOTS < SHADOW_MAX_CASCADES ? BIAS_SLOTS : SHADOW_MAX_CASCADES;
}

void ShowShadowCascadePanel()
{
    if (!Panel()) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_SHADOW_CASCADES);
        return;
    }
    ShowPanel(EP_SHADOW_CASCADES);
    CascadedShadowsManager& shadows = QEngine->CascadedShadows;
    SetBox(L"EDB_AABBSIZE", L"%0.2f", (double)shadows.BoxMaxOffset.x);
    SetBox(L"EDB_RENDERRANGE", L"%0.2f", (double)shadows.CascadeRange);
    // One row per cascade slot: a row beyond the slots would edit a partition and a bias
    // the settings do not hold.
    CListBox* list = Panel()->GetListBox(L"LSB_CASCADELIST");
    list->Clear();
    for (int32_t i = 0; i < ShadowCascadeSlots(); i++) {
        wChar row[32];
        FormatString(row, 32, L"Cascade %d", i);
        list->AddRow(row);
    }
    list->SetSelectedIndex(0);
    SelectedCascade = 0;
    ShowCascade(0);
}

void UpdateShadowCascadePanel()
{
    // A hidden panel must not write its old box text into the settings.
    if (!Panel() || !IsEditorPanelVisible(EP_SHADOW_CASCADES)) {
        return;
    }
    CascadedShadowsManager& shadows = QEngine->CascadedShadows;
    OpenSlider(L"BTN_AABBSIZE", L"EDB_AABBSIZE", 0.0f, 500.0f, 10.0f, 'f');
    const float size = (float)LeadingInteger(Box(L"EDB_AABBSIZE")->EditText);
    // One component stands for all six, since both corners are built from the same number: 50
    // gives a box from -50 to 50 on each axis.
    if (size != shadows.BoxMaxOffset.x) {
        shadows.BoxMinOffset = qeFloat3(-size, -size, -size);
        shadows.BoxMaxOffset = qeFloat3(size, size, size);
    }
    OpenSlider(L"BTN_RENDERRANGE", L"EDB_RENDERRANGE", 0.0f, 2000.0f, 10.0f, 'f');
    const float range = (float)LeadingInteger(Box(L"EDB_RENDERRANGE")->EditText);
    if (range != shadows.CascadeRange) {
        shadows.CascadeRange = range;
    }
    CListBox* list = Panel()->GetListBox(L"LSB_CASCADELIST");
    if (list->SelectionChanged) {
        const int32_t selected = list->SelectedIndex;
        if (selected >= 0 && selected < ShadowCascadeSlots()) {
            // The boxes are refilled before partition and bias are read further down. Otherwise
            // the text of the cascade just left would be stored in the one just selected.
            SelectedCascade = selected;
            ShowCascade(SelectedCascade);
        } else {
            LogMessage(L"Error! UpdateShadowCascadePanel: row %d has no cascade slot", (int)selected);
        }
    }
    OpenSlider(L"BTN_PARTITION", L"EDB_PARTITION", 1.0f, 100.0f, 10.0f, 'f');
    const float partition = Number(Box(L"EDB_PARTITION")->EditText);
    if (partition != (float)shadows.Partitions[SelectedCascade]) {
        shadows.Partitions[SelectedCascade] = (int32_t)partition;
    }
    OpenSlider(L"BTN_BIAS", L"EDB_BIAS", 0.0f, 0.01f, 10000.0f, 'p');
    const float bias = Number(Box(L"EDB_BIAS")->EditText);
    if (bias != shadows.Bias[SelectedCascade]) {
        shadows.Bias[SelectedCascade] = bias;
    }
}
