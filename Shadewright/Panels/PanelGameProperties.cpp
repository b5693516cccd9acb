/*
 * Connects the boxes of the game properties panel with the engine's camera, gamma value and
 * ambient-occlusion switch. Opening the panel copies the camera and gamma values into the boxes;
 * from then on the per-frame step carries confirmed entries the other way. Plane and field-of-view
 * entries go through SetEditorProjection, which accepts or refuses them as a set, and a refusal
 * puts the camera's own numbers back in the boxes.
 */
#include "PanelGameProperties.h"
#include "PanelBoxes.h"
#include "PanelParamSlider.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_CameraMath.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_PostEffect.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

CGuiPanel* Panel()
{
    return EditorPanel(EP_GAME_PROPERTIES);
}

// Needs the panel to exist; the public functions that lead here test Panel() first.
CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

void SetBox(const wChar* key, const wChar* format, double value)
{
    SetPanelBoxNumber(Panel(), key, format, value);
}

// wcstof answers 0 for text without a leading number, so an emptied near or field-of-view box ends
// in a refusal; "12abc" reads as 12.
float Number(const wChar* key)
{
    return wcstof(Box(key)->EditText, nullptr);
}

void ShowPlanes()
{
    const CCamera& camera = QEngine->Camera;
    SetBox(L"EDB_NEAR", L"%0.2f", (double)camera.NearPlane);
    SetBox(L"EDB_FAR", L"%0.2f", (double)camera.FarPlane);
    SetBox(L"EDB_FOW", L"%0.5f", (double)camera.FieldOfView);
}

}   // namespace

// The tests are mostly negated comparisons so that NaN fails them too. Near 0.1 with far 0.05 is
// refused; the angle is in radians and has to stay below pi. Near needs no finite test of its own
// because it must lie below a finite far.
bool SetEditorProjection(float fieldOfView, float nearPlane, float farPlane)
{
    CCamera& camera = QEngine->Camera;
    // A near plane at or behind the eye, or a far plane not beyond it, divides by zero or
    // turns the depth range over: the projection would draw nothing, or garbage.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane) || !std::isfinite(farPlane) || !(fieldOfView > 0.0f) ||
        !(fieldOfView < 3.14159f)) {
        LogMessage(L"Error! Game properties: near %0.4f, far %0.4f and field of view %0.5f give no projection; it is kept",
                   (double)nearPlane, (double)farPlane, (double)fieldOfView);
        return false;
    }
    SetCameraProjection(&camera, fieldOfView, camera.Aspect, nearPlane, farPlane);
    return true;
}

void ShowGamePropertiesPanel()
{
    if (!Panel()) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_GAME_PROPERTIES);
        return;
    }
    ShowPanel(EP_GAME_PROPERTIES);
    const CListBox* list = Panel()->GetListBox(L"LSB_CASCADELIST");
    const float y = 438.0f + list->Size.y;
    PlaceEditorPanel(Panel(), 278.0f, y + 40.0f);   // with its title bar's close button and drag strip
    ShowPlanes();
    SetBox(L"EDB_GAMA_CORECTION", L"%0.2f", (double)GammaCorrectionValue());
}

void UpdateGamePropertiesPanel()
{
    if (!Panel() || !IsEditorPanelVisible(EP_GAME_PROPERTIES)) {
        return;
    }
    CCamera& camera = QEngine->Camera;
    bool refused = false;
    // Each entry is tested against the camera's two other current values. With far at 100, a near
    // of 200 is refused until far has been raised.
    if (Box(L"EDB_NEAR")->EnterPressed) {
        refused |= !SetEditorProjection(camera.FieldOfView, Number(L"EDB_NEAR"), camera.FarPlane);
    }
    if (Box(L"EDB_FAR")->EnterPressed) {
        refused |= !SetEditorProjection(camera.FieldOfView, camera.NearPlane, Number(L"EDB_FAR"));
    }
    if (Box(L"EDB_FOW")->EnterPressed) {
        refused |= !SetEditorProjection(Number(L"EDB_FOW"), camera.NearPlane, camera.FarPlane);
    }
    if (refused) {
        ShowPlanes();                          // the boxes show the projection that was kept
    }
    CButton* slide = Panel()->GetButton(L"BTN_GAMA_CORECTION");
    if (slide->Clicked) {
        ParamSliderPlaceBelow(slide);
        Shadewright::ShowParamSliderPanel(Box(L"EDB_GAMA_CORECTION"), 0.0f, 1.0f, 20.0f, 'f');
    }
    float& gamma = GammaCorrectionValue();
    // While the slider is open on the box, its text is taken over each frame without Enter.
    if (Box(L"EDB_GAMA_CORECTION")->EnterPressed || IsParamSliderOpenOn(Box(L"EDB_GAMA_CORECTION"))) {
        gamma = Number(L"EDB_GAMA_CORECTION");
    }
    // An entry of 1.5 becomes 1 and the box reads 1.0000.
    if (gamma > 1.0f) {
        gamma = 1.0f;
        SetBox(L"EDB_GAMA_CORECTION", L"%0.4f", 1.0);
    } else if (gamma < 0.0f) {
        gamma = 0.0f;
        SetBox(L"EDB_GAMA_CORECTION", L"%0.4f", 0.0);
    }
    CCheckBox* occlusion = Panel()->GetCheckBox(L"CHB_HBAOENABLED");
    if (occlusion->Toggled) {
        QEngine->AmbientOcclusionOn = occlusion->Checked ? 1 : 0;
    }
}
