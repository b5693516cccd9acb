// The editor's colour picker (panel 59) and parameter slider (panel 66) on the editor's own
// panel list: the colour maths of the square and the hue ramps, the number boxes' clamping,
// the opening and OK / Cancel round trip, the slider's range, formats and closing rules, and
// the withdrawal of a target or a bound box whose owner goes.
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "Morvane_Sun.h"
#include "QE_Ambient.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_TextList.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cwchar>
#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

void LoadEditorPanels()
{
    LoadShadewrightPanels();
    Input.Cursor = MouseCursor();
}

CGuiPanel* Picker()
{
    return EditorPanel(EP_COLOUR_PICKER);
}

std::wstring BoxText(const wchar_t* key)
{
    return Picker()->GetEditBox(key)->EditText;
}

// One editor frame of the picker: the GUI's own update of the panel (edit boxes report a
// changed text), then the picker's step.
void PickerFrame()
{
    UpdateGuiPanels();
    Shadewright::UpdateColorPickerPanel();
}

void ClickPickerButton(const wchar_t* key)
{
    UpdateGuiPanels();
    Picker()->GetButton(key)->Clicked = true;
    Shadewright::UpdateColorPickerPanel();
}

TEST(ShadewrightColourPicker, HueRampsCoverTheWheel)
{
    struct Row {
        int32_t  V;
        qeFloat3 Hue;
    };
    const Row rows[] = {
        { 0, qeFloat3(255, 0, 0) },     { 255, qeFloat3(255, 255, 0) }, { 256, qeFloat3(254, 255, 0) },
        { 510, qeFloat3(0, 255, 0) },   { 600, qeFloat3(0, 255, 90) },  { 765, qeFloat3(0, 255, 255) },
        { 1020, qeFloat3(0, 0, 255) },  { 1100, qeFloat3(80, 0, 255) }, { 1275, qeFloat3(255, 0, 255) },
        { 1529, qeFloat3(255, 0, 1) },
    };
    for (const Row& r : rows) {
        qeFloat3 hue(7, 7, 7);
        HueFromSliderPosition(r.V, &hue);
        EXPECT_FLOAT_EQ(hue.x, r.Hue.x) << r.V;
        EXPECT_FLOAT_EQ(hue.y, r.Hue.y) << r.V;
        EXPECT_FLOAT_EQ(hue.z, r.Hue.z) << r.V;
    }
    qeFloat3 kept(1, 2, 3);
    HueFromSliderPosition(1530, &kept);
    EXPECT_FLOAT_EQ(kept.x, 1.0f);
    EXPECT_FLOAT_EQ(kept.z, 3.0f);
}

TEST(ShadewrightColourPicker, SquareIsWhiteTopLeftHueTopRightBlackAtTheBottom)
{
    const qeFloat3 hue(0, 255, 90);
    struct Row {
        float    X, Y;
        qeFloat3 Colour;
    };
    const Row rows[] = {
        { 0, 0, qeFloat3(255, 255, 255) },
        { 255, 0, qeFloat3(0, 255, 90) },
        { 255, 255, qeFloat3(0, 0, 0) },
        { 0, 255, qeFloat3(0, 0, 0) },
        // half saturation, half value: (127.5 x (255 x 127.5 + 127.5 h)) / 65025
        { 127.5f, 127.5f, qeFloat3(63.75f, 127.5f, 86.25f) },
    };
    for (const Row& r : rows) {
        const qeFloat3 c = ColourOfSquarePoint(hue, r.X, r.Y);
        EXPECT_NEAR(c.x, r.Colour.x, 1e-3f) << r.X << "," << r.Y;
        EXPECT_NEAR(c.y, r.Colour.y, 1e-3f) << r.X << "," << r.Y;
        EXPECT_NEAR(c.z, r.Colour.z, 1e-3f) << r.X << "," << r.Y;
    }
}

TEST(ShadewrightColourPicker, NumberBoxesClampToTheByteRange)
{
    struct Row {
        const wchar_t* Typed;
        const wchar_t* After;
        float          Value;
    };
    const Row rows[] = {
        { L"300", L"255", 255.0f }, { L"-4", L"0", 0.0f }, { L"128", L"128", 128.0f },
        { L"abc", L"abc", 0.0f },   { L"255", L"255", 255.0f }, { L"12.5", L"12.5", 12.5f },
    };
    for (const Row& r : rows) {
        wchar_t text[16];
        wcscpy(text, r.Typed);
        EXPECT_FLOAT_EQ(ClampColourBoxText(text, 16), r.Value) << Narrow(r.Typed);
        EXPECT_STREQ(text, r.After);
    }
}

TEST(ShadewrightColourPicker, SquareEdgesRightAndBottomAreOutside)
{
    const qeFloat2 o(100, 50);
    EXPECT_TRUE(IsInsideColourSquare(qeFloat2(100, 50), o));
    EXPECT_TRUE(IsInsideColourSquare(qeFloat2(355.9f, 305.9f), o));
    EXPECT_FALSE(IsInsideColourSquare(qeFloat2(356, 100), o));
    EXPECT_FALSE(IsInsideColourSquare(qeFloat2(200, 306), o));
    EXPECT_FALSE(IsInsideColourSquare(qeFloat2(99.9f, 100), o));
}

TEST(ShadewrightColourPicker, OpeningShowsWholeNumbersAndOkWritesThemBack)
{
    LoadEditorPanels();
    ASSERT_NE(Picker(), nullptr);
    float colour[4] = { 0.5f, 0.25f, 1.0f, 1.0f };
    Shadewright::ShowColorPickerPanel(colour);
    EXPECT_TRUE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    EXPECT_FLOAT_EQ(Picker()->Size.x, COLOUR_PICKER_WIDTH);
    EXPECT_FLOAT_EQ(Picker()->Size.y, COLOUR_PICKER_HEIGHT);
    EXPECT_EQ(BoxText(L"EDB_REDCOLOR"), L"127");
    EXPECT_EQ(BoxText(L"EDB_GREENCOLOR"), L"63");
    EXPECT_EQ(BoxText(L"EDB_BLUECOLOR"), L"255");
    EXPECT_EQ(BoxText(L"EDB_ALPHA"), L"255");
    EXPECT_EQ(Picker()->GetSlider(L"SLD_ALPHASLIDER")->SliderPosition, 255);
    PickerFrame();                             // the boxes' changed texts become the colour
    ClickPickerButton(L"BTN_OK");
    EXPECT_FLOAT_EQ(colour[0], 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[1], 63.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_PICKER));
}

TEST(ShadewrightColourPicker, HueDragAndPickAndCancel)
{
    LoadEditorPanels();
    float colour[4] = { 0.2f, 0.2f, 0.2f, 0.5f };
    Shadewright::ShowColorPickerPanel(nullptr);    // pick point (255, 0): the hue itself
    Shadewright::ShowColorPickerPanel(colour);
    PickerFrame();
    CSlider* hue = Picker()->GetSlider(L"SLD_COLORSLIDER");
    UpdateGuiPanels();
    hue->Dragging = true;
    hue->SliderPosition = 600;
    Shadewright::UpdateColorPickerPanel();
    hue->Dragging = false;
    EXPECT_EQ(BoxText(L"EDB_REDCOLOR"), L"0");
    EXPECT_EQ(BoxText(L"EDB_GREENCOLOR"), L"255");
    EXPECT_EQ(BoxText(L"EDB_BLUECOLOR"), L"90");
    // A pick at the square's bottom-left corner row: black whatever the hue.
    const qeFloat2 origin = Picker()->GetSpriteHolder(L"COLOR_SPRITE")->ScreenPosition;
    Input.Cursor.renderPos = qeFloat2(origin.x + 40.0f, origin.y + 255.0f);
    Input.Cursor.leftDown = 1;
    PickerFrame();
    Input.Cursor.leftDown = 0;
    EXPECT_FLOAT_EQ(GetColourPickerState().Pick.y, 255.0f);
    EXPECT_EQ(BoxText(L"EDB_REDCOLOR"), L"0");
    EXPECT_EQ(BoxText(L"EDB_GREENCOLOR"), L"0");
    ClickPickerButton(L"BTN_CANCEL");
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    EXPECT_FLOAT_EQ(colour[0], 0.2f);
    EXPECT_FLOAT_EQ(colour[3], 0.5f);
    // The next opening keeps the hue of this one.
    Shadewright::ShowColorPickerPanel(colour);
    EXPECT_FLOAT_EQ(GetColourPickerState().Hue.z, 90.0f);
}

TEST(ShadewrightColourPicker, TypedChannelsAreClampedAndOkWithoutTargetWritesNothing)
{
    LoadEditorPanels();
    Shadewright::ShowColorPickerPanel(nullptr);
    EXPECT_EQ(BoxText(L"EDB_REDCOLOR"), L"255");
    PickerFrame();
    Picker()->GetEditBox(L"EDB_REDCOLOR")->SetText(L"300", false);
    Picker()->GetEditBox(L"EDB_GREENCOLOR")->SetText(L"-4", false);
    Picker()->GetEditBox(L"EDB_ALPHA")->SetText(L"77", false);
    PickerFrame();
    EXPECT_EQ(BoxText(L"EDB_REDCOLOR"), L"255");
    EXPECT_EQ(BoxText(L"EDB_GREENCOLOR"), L"0");
    EXPECT_FLOAT_EQ(GetColourPickerState().Colour.x, 255.0f);
    EXPECT_FLOAT_EQ(GetColourPickerState().Colour.y, 0.0f);
    EXPECT_FLOAT_EQ(GetColourPickerState().Colour.w, 77.0f);
    EXPECT_EQ(Picker()->GetSlider(L"SLD_ALPHASLIDER")->SliderPosition, 77);
    ClickPickerButton(L"BTN_OK");
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    EXPECT_EQ(GetColourPickerState().Target, nullptr);
}

// An owner that frees its colour while the picker is open withdraws it: OK afterwards
// writes nowhere (before, it wrote into the freed storage).
TEST(ShadewrightColourPicker, TargetOfAGoneOwnerIsDropped)
{
    LoadEditorPanels();
    struct Owner {
        int      Id;
        qeFloat4 Colour;
    };
    Owner* owner = new Owner{ 1, qeFloat4(0.1f, 0.2f, 0.3f, 1.0f) };
    float other[4] = { 0, 0, 0, 0 };
    Shadewright::ShowColorPickerPanel(&owner->Colour.x);
    EXPECT_FALSE(ForgetColorPickerTargetIn(other, sizeof(other)));
    EXPECT_TRUE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    EXPECT_TRUE(ForgetColorPickerTargetIn(owner, sizeof(Owner)));
    delete owner;
    EXPECT_EQ(GetColourPickerState().Target, nullptr);
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    // A swatch button's colour: dropped when its panel goes.
    CButton* swatch = EditorPanel(EP_MESSAGE_BOX)->GetButton(L"BTN_OK");
    Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    EXPECT_FALSE(ForgetColorPickerTargetsOf(EditorPanel(EP_HELP)));
    EXPECT_TRUE(ForgetColorPickerTargetsOf(EditorPanel(EP_MESSAGE_BOX)));
    EXPECT_EQ(GetColourPickerState().Target, nullptr);
}

// An ambient's sun released (a reload of the ambient frees its suns) while the picker holds
// a colour inside it: the editor's watch drops the target before the sun is freed.
TEST(ShadewrightColourPicker, ASunReleasedUnderThePickerTakesItsTargetAlong)
{
    LoadEditorPanels();
    InstallAmbientSunServices();
    InstallColourPickerOwnerWatch();
    InstallColourPickerOwnerWatch();           // a second install does not wrap itself
    QEActor* sun = AmbientSunServicesTable.NewSun();
    ASSERT_NE(sun, nullptr);
    Shadewright::ShowColorPickerPanel(&sun->Position.x);
    ASSERT_EQ(GetColourPickerState().Target, &sun->Position.x);
    AmbientSunServicesTable.ReleaseSun(sun);   // freed
    EXPECT_EQ(GetColourPickerState().Target, nullptr);
    EXPECT_FALSE(IsEditorPanelVisible(EP_COLOUR_PICKER));
    // Another sun going leaves a target elsewhere alone.
    float colour[4] = { 1, 1, 1, 1 };
    Shadewright::ShowColorPickerPanel(colour);
    AmbientSunServicesTable.ReleaseSun(AmbientSunServicesTable.NewSun());
    EXPECT_EQ(GetColourPickerState().Target, colour);
    AmbientSunServicesTable = AmbientSunServices();
}

// ------------------------------------------------------------------------------------
// Parameter slider

CGuiPanel* SliderPanel()
{
    return EditorPanel(EP_PARAM_SLIDER);
}

CSlider* Slider()
{
    return SliderPanel()->GetSlider(L"SLD_PARAMSLIDER");
}

CEditBox* Box(const wchar_t* key)
{
    return Picker()->GetEditBox(key);          // any edit box of the editor's panels serves
}

void DragSliderTo(int32_t value)
{
    Slider()->Dragging = true;
    Slider()->SliderPosition = value;
    Shadewright::UpdateParamSliderPanel();
    Slider()->Dragging = false;
}

TEST(ShadewrightParamSlider, FormatCodesWriteTheirDecimals)
{
    struct Row {
        int32_t        Value;
        float          Scale;
        char           Code;
        const wchar_t* Text;
    };
    const Row rows[] = {
        { 333, 100, 'f', L"3.33" }, { 7, 1, 'i', L"7" },      { 75, 10, 'i', L"7" },    { -75, 10, 'i', L"-7" },
        { 37, 500, 'd', L"0.074" }, { 25, 10000, 'p', L"0.0025" }, { 50, 100, 'x', L"0" },
    };
    for (const Row& r : rows) {
        wchar_t text[64];
        FormatParamSliderValue(r.Value, r.Scale, r.Code, text, 64);
        EXPECT_STREQ(text, r.Text) << r.Value << " " << r.Code;
    }
}

TEST(ShadewrightParamSlider, OpensOnTheBoxsNumberAndDragWritesIt)
{
    LoadEditorPanels();
    CEditBox* box = Box(L"EDB_REDCOLOR");
    box->SetText(L"2.5", false);
    Input.Cursor.leftPressed = 1;              // the press on the slide button
    Shadewright::ShowParamSliderPanel(box, 0.0f, 10.0f, 100.0f, 'f');
    EXPECT_TRUE(IsParamSliderOpenOn(box));
    EXPECT_EQ(Slider()->SliderPositionMin, 0);
    EXPECT_EQ(Slider()->SliderPositionMax, 1000);
    EXPECT_EQ(Slider()->SliderPosition, 250);
    EXPECT_EQ(Input.Cursor.leftPressed, 0);
    Input.Cursor.renderPos = qeFloat2(0, 0);   // outside the panel: the opening click is not taken
    Shadewright::UpdateParamSliderPanel();
    EXPECT_TRUE(IsEditorPanelVisible(EP_PARAM_SLIDER));
    DragSliderTo(333);
    EXPECT_STREQ(box->EditText, L"3.33");
    // Not a number: the slider opens at 0.
    CEditBox* other = Box(L"EDB_GREENCOLOR");
    other->SetText(L"many", false);
    Shadewright::ShowParamSliderPanel(other, 1.0f, 5.0f, 10.0f, 'i');
    EXPECT_TRUE(IsParamSliderOpenOn(other));   // rebound, kept open
    EXPECT_EQ(Slider()->SliderPosition, 0);
    EXPECT_EQ(Slider()->SliderPositionMin, 10);
}

TEST(ShadewrightParamSlider, TogglesAndClosesOnClicksOutsideAndRightClicks)
{
    LoadEditorPanels();
    CEditBox* box = Box(L"EDB_BLUECOLOR");
    Shadewright::ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f, 'f');
    Shadewright::ShowParamSliderPanel(box, 0.0f, 1.0f, 50.0f, 'p');
    EXPECT_FALSE(IsEditorPanelVisible(EP_PARAM_SLIDER));   // the second press closes
    EXPECT_FLOAT_EQ(GetParamSliderBinding().Scale, 50.0f); // and still stores scale and code
    EXPECT_EQ(GetParamSliderBinding().Format, 'p');
    const CGuiPanel* p = SliderPanel();
    struct Row {
        qeFloat2 Mouse;
        bool     Right;
        bool     StaysOpen;
    };
    const Row rows[] = {
        { qeFloat2(p->Position.x + 5, p->Position.y + 5), false, true },
        { qeFloat2(p->Position.x, p->Position.y + 5), false, false },
        { qeFloat2(p->Position.x + 5, p->Position.y + p->Size.y), false, false },
        { qeFloat2(p->Position.x - 50, p->Position.y + 5), false, false },
        { qeFloat2(p->Position.x + 5, p->Position.y + 5), true, false },
    };
    for (const Row& r : rows) {
        Shadewright::ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f, 'f');
        ASSERT_TRUE(IsEditorPanelVisible(EP_PARAM_SLIDER));
        Input.Cursor.renderPos = r.Mouse;
        Input.Cursor.leftPressed = r.Right ? 0 : 1;
        Input.Cursor.rightPressed = r.Right ? 1 : 0;
        Shadewright::UpdateParamSliderPanel();
        Input.Cursor.leftPressed = Input.Cursor.rightPressed = 0;
        EXPECT_EQ(IsEditorPanelVisible(EP_PARAM_SLIDER), r.StaysOpen) << r.Mouse.x << "," << r.Mouse.y;
        if (r.StaysOpen) {
            HidePanel(EP_PARAM_SLIDER);
        }
    }
}

TEST(ShadewrightParamSlider, PlacedBelowTheSlideButton)
{
    LoadEditorPanels();
    CButton* button = EditorPanel(EP_MESSAGE_BOX)->GetButton(L"BTN_OK");
    ParamSliderPlaceBelow(button);
    EXPECT_FLOAT_EQ(SliderPanel()->Position.x, button->ScreenPosition.x + button->Size.x - 222.0f);
    EXPECT_FLOAT_EQ(SliderPanel()->Position.y, button->ScreenPosition.y + button->Size.y);
}

// A box whose panel goes while the slider is open on it: the binding is dropped and a later
// drag writes nowhere (before, it wrote into the freed box).
TEST(ShadewrightParamSlider, BindingOfAGonePanelIsDropped)
{
    LoadEditorPanels();
    CEditBox* box = Box(L"EDB_ALPHA");
    Shadewright::ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f, 'f');
    EXPECT_FALSE(ForgetParamSliderBoxesOf(EditorPanel(EP_HELP)));
    EXPECT_TRUE(IsParamSliderOpenOn(box));
    EXPECT_TRUE(ForgetParamSliderBoxesOf(Picker()));
    EXPECT_EQ(GetParamSliderBinding().Box, nullptr);
    EXPECT_FALSE(IsEditorPanelVisible(EP_PARAM_SLIDER));
    box->SetText(L"kept", false);
    ShowPanel(EP_PARAM_SLIDER);
    DragSliderTo(42);
    EXPECT_STREQ(box->EditText, L"kept");
}

} // namespace
