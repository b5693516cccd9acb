// The options menu (panel 45 of the data tree) over the shipped option definitions,
// defaults, layout table and English texts: the tabs and their lines, the slider's step
// and snap, the choice's wrap, key capture with its conflicts, Apply writing exactly the
// changed lines and handing the values on at once, Default and Cancel.
#include "OptionsMenu.h"
#include "OptionRows.h"
#include "MainMenu.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_Options.h"
#include "QE_PostEffect.h"
#include "QE_Sprite.h"
#include "QE_TextList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Options menu test", true), true);

class MenuRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new MenuRelease);

const int SCAN_LEFT = 0xCB;
const int SCAN_RIGHT = 0xCD;

class OptionsMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->InputDeviceKind = 0;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        ClearTextTable(&MainTextList);
        LoadTextTable(&MainTextList, L"Data\\Texts\\english\\misc.txt");
        QEngine->Options.ReleaseOptions();
        QEngine->Options.m_defaultConfigLoaded = false;
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        DeleteFileW(L"GameConfiguration.cfg");
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.Cursor = MouseCursor{};
        Input.lastActiveCode = -1;
        QEngine->RealFrameDelta = 0.0f;
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        Panel = GetPanelById(OPTIONS_PANEL);
        ASSERT_NE(nullptr, Panel);
        KeybindCaptureActive = false;
        KeybindCaptureRow = -1;
        InitOptionsPanel();
        ASSERT_NE(nullptr, OptionRows);
    }
    void TearDown() override
    {
        ReleaseOptionsPanel();
        HidePanel(OPTIONS_PANEL);
        DeleteFileW(L"GameConfiguration.cfg");
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    CSmoothScrollListBox* List() { return OptionRows->ListBox; }
    ListRow* Line(int32_t i) { return List()->Rows[(uint32_t)i]; }
    std::wstring Cell(int32_t line, uint32_t cell) { return Line(line)->Cells[cell]->Text; }
    std::wstring Text(const wchar_t* key) { return GetTextPtrByKeyname(&MainTextList, key); }
    std::wstring LabelText(const wchar_t* name) { return Panel->GetLabel(name)->GetText(); }
    // The line whose table row names the option, -1 when the tab has none.
    int32_t LineOf(const wchar_t* key)
    {
        for (int32_t i = 0; i < List()->RowCount(); i++) {
            if (std::wstring(QueryFieldString(OPTIONS_LAYOUT_TABLE, Line(i)->UserValue, 1)) == key) {
                return i;
            }
        }
        return -1;
    }
    // One update of the menu; the GUI pass of the next frame clears the radio buttons'
    // per-frame flags before the menu reads them again.
    void Update()
    {
        UpdateOptionsPanel();
        for (uint32_t i = 0; i < Panel->RadioButton.ElementNum(); i++) {
            Panel->RadioButton[i]->Changed = Panel->RadioButton[i]->Clicked = false;
        }
    }
    void Show()
    {
        ShowOptionsPanel();
        for (uint32_t i = 0; i < Panel->RadioButton.ElementNum(); i++) {
            Panel->RadioButton[i]->Changed = Panel->RadioButton[i]->Clicked = false;
        }
    }
    void OpenTab(const wchar_t* radio)
    {
        Panel->SelectRadioButton(radio);
        Update();
    }
    // One frame with the given keys down: the input poll, the list's own update (the GUI
    // pass runs before the panels'), then the menu.
    void Frame(std::initializer_list<int> keys = {})
    {
        devices.ClearAll();
        for (int key : keys) {
            devices.Press(key);
        }
        UpdateInput();
        List()->Update();
        Update();
    }
    template <typename Control> void Click(Control* control)
    {
        control->Clicked = true;
        Update();
        control->Clicked = false;
    }
    // A click on a line of the list: it is selected and reports the click for one frame.
    void ClickLine(int32_t line)
    {
        List()->SelectedIndex = line;
        List()->Clicked = true;
        Update();
        List()->Clicked = false;
    }
    // One frame of the capture with this input code as the frame's last input.
    void Offer(int code)
    {
        Input.lastActiveCode = code;
        Update();
        Input.lastActiveCode = -1;
    }
    CGuiPanel*           Panel = nullptr;
    ScriptedInputBackend devices;
};

} // namespace

// Start-up binds a row widget to every numbered control set; opening the menu shows the
// controls tab, whose lines are its title and the bindings with a key, each naming its key.
TEST_F(OptionsMenuTest, OpeningShowsTheControlsTabWithEveryBindingsKey)
{
    EXPECT_EQ(20u, OptionRows->SliderRows.ElementNum());
    EXPECT_EQ(40u, OptionRows->ChoiceRows.ElementNum());
    EXPECT_EQ(40u, OptionRows->CheckRows.ElementNum());
    EXPECT_EQ(80u, OptionRows->KeybindRows.ElementNum());
    Panel->SelectRadioButton(L"RBT_VIDEO");
    OptionsNoticeTimer = 1.0f;
    LogCapture log;
    Show();
    EXPECT_TRUE(IsPanelVisible(OPTIONS_PANEL));
    EXPECT_TRUE(Panel->GetRadioButton(L"RBT_CONFIG")->Checked);
    EXPECT_FALSE(Panel->GetRadioButton(L"RBT_VIDEO")->Checked);
    EXPECT_EQ(0.0f, OptionsNoticeTimer);
    EXPECT_FALSE(Panel->GetLabel(L"LAB_HINT_SAVED")->Visible);
    EXPECT_EQ(0u, OptionRows->SliderRows.ElementNum() + OptionRows->ChoiceRows.ElementNum() +
                      OptionRows->CheckRows.ElementNum() + OptionRows->KeybindRows.ElementNum());
    EXPECT_FALSE(Panel->GetButton(L"BTN_CHOICE_L0")->Visible);
    EXPECT_FALSE(Panel->GetLabel(L"LAB_KEYBIND79")->Visible);

    ASSERT_GT(List()->RowCount(), 10);
    EXPECT_TRUE(Line(0)->Special);
    EXPECT_FALSE(Line(0)->Selectable);
    EXPECT_EQ(Text(L"OPT_TITLE_CONTROLS"), Cell(0, 0));
    EXPECT_EQ(1, List()->SelectedIndex);       // the title is passed over
    const struct {
        const wchar_t* Binding;
        const wchar_t* Key;
    } bindings[] = { { L"KEY_MOVEMENT_LEFT", L"A" }, { L"KEY_MOVEMENT_RIGHT", L"D" }, { L"KEY_QUICKSAVE", L"F5" },
                     { L"KEY_UI_BACK", L"ESC" } };
    for (const auto& b : bindings) {
        const int32_t line = LineOf(b.Binding);
        ASSERT_GE(line, 0) << Narrow(b.Binding);
        EXPECT_EQ(std::wstring(b.Key), Cell(line, 1)) << Narrow(b.Binding);
        EXPECT_TRUE(Line(line)->Selectable);
        EXPECT_EQ(0, Line(line)->Counter);
    }
    // Every line of the tab is a title or a binding the game shows with a key.
    for (int32_t i = 1; i < List()->RowCount(); i++) {
        const OptionKeyBind* binding =
            QEngine->Options.FindKeybind(QueryFieldString(OPTIONS_LAYOUT_TABLE, Line(i)->UserValue, 1));
        if (binding) {
            EXPECT_NE(-1, binding->GetKeybind(0)) << i;
            EXPECT_TRUE(binding->m_visibleOnPanel == 1 || binding->m_visibleOnPanel == 2) << i;
        }
    }
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

// Tabs switch the lines: the audio tab is a title and the five volume sliders, bound to
// the slider sets 0..4 and showing their values; the video tab's choices and brightness.
TEST_F(OptionsMenuTest, ATabSwitchRebuildsTheLinesAndTheirRows)
{
    Show();
    OpenTab(L"RBT_AUDIO");
    ASSERT_EQ(6, List()->RowCount());
    EXPECT_EQ(Text(L"OPT_TITLE_AUDIO"), Cell(0, 0));
    EXPECT_EQ(Text(L"OPT_MUSICVOLUME"), Cell(1, 0));
    ASSERT_EQ(5u, OptionRows->SliderRows.ElementNum());
    EXPECT_EQ(0u, OptionRows->ChoiceRows.ElementNum());
    Frame();
    EXPECT_EQ(L"70%", LabelText(L"LAB_SLIDER0"));   // music
    EXPECT_EQ(L"80%", LabelText(L"LAB_SLIDER1"));   // effects
    EXPECT_TRUE(Panel->GetSpriteHolder(L"SPR_SLIDERBTN4")->Visible);
    EXPECT_FALSE(Panel->GetSpriteHolder(L"SPR_SLIDERBTN5")->Visible);

    OpenTab(L"RBT_VIDEO");
    EXPECT_EQ(-1, LineOf(L"CHO_RESOLUTION"));    // the launcher's option
    EXPECT_GE(LineOf(L"CHO_WINDOWTYPE"), 0);
    EXPECT_GE(LineOf(L"SLD_BRIGHTNES"), 0);
    EXPECT_EQ(2u, OptionRows->ChoiceRows.ElementNum());
    EXPECT_EQ(1u, OptionRows->SliderRows.ElementNum());
}

// The selected slider steps by half a percent of its range each frame a key is held and
// snaps to an end within 2 % of it, unless the key toward that end's other side is held.
TEST_F(OptionsMenuTest, TheSliderStepsWhileAKeyIsHeldAndSnapsToItsEnds)
{
    Show();
    OpenTab(L"RBT_AUDIO");
    OptionSlider* music = QEngine->Options.FindSliderOption(L"SLD_MUSICVOLUME");
    const struct {
        float Start;
        int   Key;                              // held for Frames frames, then let go
        int   Frames;
        float Held;                             // after the held frames
        float Released;                         // after one frame without a key
    } cases[] = {
        { 50.0f, SCAN_RIGHT, 2, 51.0f, 51.0f },
        { 50.0f, SCAN_LEFT, 4, 48.0f, 48.0f },
        { 0.0f, SCAN_RIGHT, 4, 2.0f, 0.0f },     // released within 2 of the bottom
        { 0.0f, SCAN_RIGHT, 5, 2.5f, 2.5f },
        { 97.5f, SCAN_RIGHT, 1, 100.0f, 100.0f }, // reaches 98: jumps to the top
        { 100.0f, SCAN_LEFT, 4, 98.0f, 100.0f },  // released within 2 of the top
        { 100.0f, SCAN_RIGHT, 3, 100.0f, 100.0f },
    };
    for (const auto& c : cases) {
        List()->SelectedIndex = 1;
        music->m_value = c.Start;
        for (int f = 0; f < c.Frames; f++) {
            Frame({ c.Key });
        }
        EXPECT_FLOAT_EQ(c.Held, music->m_value) << c.Start << " " << c.Frames;
        Frame();
        EXPECT_FLOAT_EQ(c.Released, music->m_value) << c.Start << " " << c.Frames;
    }
    EXPECT_EQ(L"100%", LabelText(L"LAB_SLIDER0"));
    music->m_value = 49.9f;
    Frame();
    EXPECT_EQ(L"49%", LabelText(L"LAB_SLIDER0"));
    // A selected slider is marked changed every frame, input or none.
    music->m_changed = false;
    Frame();
    EXPECT_TRUE(music->m_changed);
}

// A drag starts only on a holder that reports the pointer: the track is hidden in this
// menu, so a press on it does nothing, while a press on the knob drags the value to the
// pointer. The value text sits at its place under the line.
TEST_F(OptionsMenuTest, OnlyTheVisibleKnobStartsASliderDrag)
{
    Show();
    OpenTab(L"RBT_AUDIO");
    OptionSlider* music = QEngine->Options.FindSliderOption(L"SLD_MUSICVOLUME");
    ASSERT_NE(nullptr, music);
    OptionSliderRow* row = OptionRows->SliderRows[0];
    ASSERT_EQ(music, row->Option);
    List()->SelectedIndex = 1;
    music->m_value = 50.0f;
    Frame();
    ASSERT_FALSE(row->Track->Visible);
    ASSERT_TRUE(row->Knob->Visible);
    const qeFloat2 line = row->Line.Position();
    EXPECT_FLOAT_EQ(line.x + 671.0f, Panel->GetLabel(L"LAB_SLIDER0")->Position.x);
    EXPECT_FLOAT_EQ(line.y + 28.0f, Panel->GetLabel(L"LAB_SLIDER0")->Position.y);
    // One frame with the left button down at a point: the GUI pass sets the holders'
    // hovered flags, then the menu runs.
    auto press = [&](const qeFloat2& at) {
        devices.ClearAll();
        UpdateInput();
        List()->Update();
        Input.Cursor.renderPos = at;
        Input.Cursor.leftDown = true;
        GuiMouseFree = true;
        row->Track->Update();
        row->Knob->Update();
        Update();
    };
    const qeFloat2 onTrack = row->Track->ScreenPosition + qeFloat2(row->Track->Size.x * 0.9f, row->Track->Size.y * 0.5f);
    press(onTrack);
    EXPECT_FLOAT_EQ(50.0f, music->m_value) << "a press on the hidden track dragged the value";
    press(row->Knob->ScreenPosition + row->Knob->Size * 0.5f);
    EXPECT_TRUE(row->Knob->MouseOver);
    press(onTrack);                            // the drag follows the pointer anywhere
    EXPECT_GT(music->m_value, 80.0f);
    Input.Cursor.leftDown = false;
    Frame();
    const float let = music->m_value;
    press(onTrack);                            // released: the next press on the track starts nothing
    EXPECT_FLOAT_EQ(let, music->m_value);
    Input.Cursor.leftDown = false;
}

// The slider's bar, knob and track lie over the list line; a press on any of them still
// reaches the list beneath, which selects the slider's line.
TEST_F(OptionsMenuTest, ThePointerOverASlidersHoldersReachesTheListBeneath)
{
    Show();
    OpenTab(L"RBT_AUDIO");
    OptionSliderRow* row = OptionRows->SliderRows[0];
    ASSERT_NE(nullptr, row->Option);
    const int32_t line = row->Line.LineIndex;
    ASSERT_GE(line, 0);
    Frame();
    const struct {
        const char*    Name;
        CSpriteHolder* Holder;
    } cases[] = { { "knob", row->Knob }, { "bar", row->Bar }, { "track", row->Track } };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.Holder) << c.Name;
        const bool shown = c.Holder->Visible;
        c.Holder->Visible = true;              // the track is kept hidden in the menu
        List()->SetSelectedIndex(line == 0 ? 1 : 0);
        devices.ClearAll();
        UpdateInput();
        Input.Cursor.renderPos = c.Holder->ScreenPosition + c.Holder->Size * 0.5f;
        Input.Cursor.leftPressed = true;
        GuiMouseFree = true;
        c.Holder->Update();
        EXPECT_TRUE(c.Holder->MouseOver) << c.Name;
        EXPECT_TRUE(GuiMouseFree) << "the " << c.Name << " kept the pointer from the list";
        List()->Update();
        EXPECT_TRUE(List()->Clicked) << c.Name;
        EXPECT_EQ(line, List()->SelectedIndex) << c.Name;
        Input.Cursor = MouseCursor{};
        c.Holder->Visible = shown;
    }
}

// The mouse and the keys each toggle a check once: both in one frame keep the value, but
// the option is still marked changed and its text written again.
TEST_F(OptionsMenuTest, ACheckToggledByMouseAndKeyInOneFrameKeepsItsValueAndIsMarkedChanged)
{
    Show();
    OptionCheckRow* row = nullptr;
    for (const wchar_t* tab : { L"RBT_VIDEO", L"RBT_INTERFACE", L"RBT_CONFIG", L"RBT_AUDIO" }) {
        OpenTab(tab);
        for (uint32_t i = 0; !row && i < OptionRows->CheckRows.ElementNum(); i++) {
            OptionCheckRow* candidate = OptionRows->CheckRows[i];
            row = candidate->Shown && candidate->Option && candidate->Line.LineIndex >= 0 ? candidate : nullptr;
        }
        if (row) {
            break;
        }
    }
    ASSERT_NE(nullptr, row) << "no tab shows a check";
    const struct {
        bool Mouse, Key;
        bool Flipped, Changed;
    } cases[] = {
        { true, false, true, true }, { false, true, true, true }, { true, true, false, true }, { false, false, false, false },
    };
    for (const auto& c : cases) {
        List()->SetSelectedIndex(row->Line.LineIndex);
        const bool before = row->Option->m_value;
        row->Option->m_changed = false;
        Frame();                               // settle: nothing pending
        row->ValueLabel->SetText(L"stale");
        devices.ClearAll();
        if (c.Key) {
            devices.Press(SCAN_RIGHT);
        }
        UpdateInput();
        List()->Update();
        row->Knob->MouseOver = c.Mouse;
        Input.Cursor.leftPressed = c.Mouse;
        Update();
        Input.Cursor = MouseCursor{};
        row->Knob->MouseOver = false;
        EXPECT_EQ(c.Flipped ? !before : before, row->Option->m_value) << c.Mouse << c.Key;
        EXPECT_EQ(c.Changed, row->Option->m_changed) << c.Mouse << c.Key;
        EXPECT_EQ(c.Changed, std::wstring(row->ValueLabel->GetText()) != L"stale") << c.Mouse << c.Key;
        devices.ClearAll();
        UpdateInput();
    }
}

// Binding a choice whose pending index lies outside its entries leaves the value text as
// it stands; an index inside writes that entry's text.
TEST_F(OptionsMenuTest, BindingAChoiceOutsideItsEntriesLeavesTheTextAlone)
{
    Show();
    OpenTab(L"RBT_VIDEO");
    OptionChoiceRow* row = OptionRows->ChoiceRows[0];
    ASSERT_STREQ(L"CHO_WINDOWTYPE", row->Option->m_keyName);
    const int count = (int)row->Option->m_keyNames.ElementNum();
    ASSERT_GT(count, 1);
    const int kept = row->Option->m_selectedIndex;
    const struct {
        int  Index;
        bool Written;
    } cases[] = { { -1, false }, { count, false }, { count + 7, false }, { 1, true }, { 0, true } };
    for (const auto& c : cases) {
        row->ValueLabel->SetText(L"stale");
        row->Option->m_selectedIndex = c.Index;
        row->Bind(Panel, row->Option, row->Line, L"");
        wChar expected[OPTION_ROW_TEXT_CAPACITY] = L"stale";
        if (c.Written) {
            row->ValueText(expected);
        }
        EXPECT_EQ(std::wstring(expected), std::wstring(row->ValueLabel->GetText())) << c.Index;
        EXPECT_EQ(c.Written, std::wstring(row->ValueLabel->GetText()) != L"stale") << c.Index;
    }
    row->Option->m_selectedIndex = kept;
}

// The arrows step through the entries and wrap at both ends.
TEST_F(OptionsMenuTest, TheChoiceWrapsAtBothEnds)
{
    Show();
    OpenTab(L"RBT_VIDEO");
    ASSERT_EQ(2u, OptionRows->ChoiceRows.ElementNum());
    OptionChoiceRow* window = OptionRows->ChoiceRows[0];
    OptionChoiceRow* rate = OptionRows->ChoiceRows[1];
    ASSERT_STREQ(L"CHO_WINDOWTYPE", window->Option->m_keyName);
    ASSERT_STREQ(L"CHO_FRAMERATE", rate->Option->m_keyName);
    const struct {
        OptionChoiceRow* Row;
        int              Start;
        bool             Right;
        int              Expected;
    } cases[] = {
        { window, 0, false, 2 }, { window, 2, true, 0 }, { window, 1, true, 2 }, { window, 1, false, 0 },
        { rate, 6, true, 0 },    { rate, 0, false, 6 },  { rate, 3, true, 4 },
    };
    for (const auto& c : cases) {
        c.Row->Option->m_selectedIndex = c.Start;
        c.Row->Option->m_changed = false;
        Click(c.Right ? c.Row->RightButton : c.Row->LeftButton);
        EXPECT_EQ(c.Expected, c.Row->Option->m_selectedIndex) << c.Row->Option->m_keyName << " " << c.Start;
        EXPECT_TRUE(c.Row->Option->m_changed);
    }
    window->Option->m_selectedIndex = 0;
    Click(window->RightButton);
    ASSERT_STREQ(L"WINDOW_BORDERLESS", window->Option->m_keyNames[1]->Text);
    EXPECT_EQ(L"Borderless window", LabelText(L"LAB_CHOICE0"));   // the entry's text, not its key
    // Both arrows in one frame: each takes its step, back to the same entry, and the
    // option counts as changed.
    window->Option->m_changed = false;
    window->LeftButton->Clicked = window->RightButton->Clicked = true;
    Update();
    window->LeftButton->Clicked = window->RightButton->Clicked = false;
    EXPECT_EQ(1, window->Option->m_selectedIndex);
    EXPECT_TRUE(window->Option->m_changed);

    // The hover marks: hidden until the pointer is strictly inside the line beside the
    // arrow; then a click on the line steps like the arrow. The background sits left of
    // the middle between the arrows by the width of its first sprite.
    Update();
    EXPECT_FALSE(window->LeftLine->Visible);
    EXPECT_FALSE(window->LeftArrow->Visible);
    const CSpriteHolder* line = window->LeftLine;
    EXPECT_FLOAT_EQ(window->LeftButton->Position.x + window->LeftButton->Size.x, line->Position.x);
    EXPECT_FLOAT_EQ(window->RightButton->Position.x - window->RightLine->Size.x, window->RightLine->Position.x);
    const CSprite* first = GetSprite(window->Background->Sprites[0]);
    ASSERT_NE(nullptr, first);
    ASSERT_GT(first->Size.x, 0.0f);
    EXPECT_FLOAT_EQ((window->LeftButton->Position.x + window->RightButton->Position.x) * 0.5f - first->Size.x,
                    window->Background->Position.x);
    Input.Cursor.renderPos = line->ScreenPosition + qeFloat2(1.0f, 1.0f);
    Update();
    EXPECT_TRUE(window->LeftLine->Visible);
    EXPECT_TRUE(window->LeftArrow->Visible);
    EXPECT_FALSE(window->RightArrow->Visible);
    window->Option->m_selectedIndex = 1;
    window->LeftLine->Clicked = true;
    Update();
    window->LeftLine->Clicked = false;
    window->LeftButton->Clicked = false;       // the button's own update clears it next frame
    EXPECT_EQ(0, window->Option->m_selectedIndex);
    Input.Cursor.renderPos = line->ScreenPosition;   // on the edge: not inside
    Update();
    EXPECT_FALSE(window->LeftLine->Visible);
    Input.Cursor = MouseCursor{};
}

// A click on a binding's line waits for a key: the mouse's own buttons are passed over,
// Escape cancels, a key that a binding of the same group holds is refused with the
// notice naming that binding, any other input (the wheel and the mouse's middle button
// among them) is taken.
TEST_F(OptionsMenuTest, KeyCaptureTakesAFreeKeyAndRefusesAConflict)
{
    Show();
    OptionKeyBind* left = QEngine->Options.FindKeybind(L"KEY_MOVEMENT_LEFT");
    const int original = left->GetKeybind(0);
    const int32_t line = LineOf(L"KEY_MOVEMENT_LEFT");
    ASSERT_GE(line, 0);
    const struct {
        const char* Label;
        int         Code;
        bool        Waits;                      // the capture goes on
        int         Bound;                      // the binding's code afterwards
        bool        Notice;
    } cases[] = {
        { "left mouse button", 258, true, original, false },
        { "right mouse button", 259, true, original, false },
        { "nothing pressed", -1, true, original, false },
        { "Escape", 1, false, original, false },
        { "D, held by moving right", GetKeyCodeFromName(L"D", 9), false, original, true },
        { "F5, held by quick save", GetKeyCodeFromName(L"F5", 9), false, original, true },
        { "Enter, of another group", GetKeyCodeFromName(L"RETURN", 9), false, GetKeyCodeFromName(L"RETURN", 9), false },
        { "the wheel", 256, false, 256, false },
        { "the middle button", 260, false, 260, false },
        { "J", GetKeyCodeFromName(L"J", 9), false, GetKeyCodeFromName(L"J", 9), false },
    };
    for (const auto& c : cases) {
        OptionsNoticeTimer = 0.0f;
        left->m_changed = false;
        if (!KeybindCaptureActive) {
            ClickLine(line);
        }
        ASSERT_TRUE(KeybindCaptureActive) << c.Label;
        EXPECT_EQ(line, KeybindCaptureRow);
        EXPECT_EQ(1, Line(line)->Counter);
        EXPECT_EQ(Text(L"NEW_KEYBIND"), Cell(line, 1)) << c.Label;
        EXPECT_FALSE(List()->NavigationEnabled);
        Offer(c.Code);
        EXPECT_EQ(c.Waits, KeybindCaptureActive) << c.Label;
        EXPECT_EQ(c.Bound, left->GetKeybind(0)) << c.Label;
        EXPECT_EQ(!c.Waits && c.Bound != original && c.Bound != -1, left->m_changed) << c.Label;
        EXPECT_EQ(c.Notice, OptionsNoticeTimer > 0.0f) << c.Label;
        if (!c.Waits) {
            wchar_t name[KEY_NAME_CAPACITY];
            GetKeyName(name, left->GetKeybind(0));
            EXPECT_EQ(std::wstring(name), Cell(line, 1)) << c.Label;
            EXPECT_EQ(0, Line(line)->Counter);
            EXPECT_EQ(-1, KeybindCaptureRow);
            EXPECT_TRUE(List()->NavigationEnabled);
        }
        if (c.Notice) {
            std::wstring expected = Text(L"TIP_CONFLICTEDOPTION");
            const std::wstring holder = std::string(c.Label).find("D,") == 0 ? Text(L"OPT_KEY_MOVEMENT_RIGHT")
                                                                              : Text(L"OPT_KEY_QUICKSAVE");
            expected.replace(expected.find(L"[CONFLICTEDOPTION]"), 18, holder.substr(0, 31));
            EXPECT_EQ(expected, LabelText(L"LAB_HINT_SAVED")) << c.Label;
            EXPECT_FLOAT_EQ(660.0f, Panel->GetLabel(L"LAB_HINT_SAVED")->Position.y);
        }
        if (c.Bound != original && !c.Waits) {
            left->SetKeybind(original);
            left->m_keyBinding[0] = original;
        }
    }
    // The back action during a capture ends the capture only; a second one leaves.
    ClickLine(line);
    Input.keyStates[1].pressed = 1;
    Update();
    EXPECT_FALSE(KeybindCaptureActive);
    EXPECT_TRUE(IsPanelVisible(OPTIONS_PANEL));
    Input.keyStates[1].pressed = 1;
    Update();
    Input.keyStates[1].pressed = 0;
    EXPECT_FALSE(IsPanelVisible(OPTIONS_PANEL));
}

// Apply commits the pending values at once (the post chain's brightness, the sound
// category's volume, the binding) and writes exactly the changed lines; Default puts the
// bindings back and writes again; Cancel leaves, committing and restoring nothing.
TEST_F(OptionsMenuTest, ApplyWritesTheChangedLinesDefaultRestoresTheKeysCancelCommitsNothing)
{
    Show();
    OptionDataContainer& options = QEngine->Options;
    options.FindSliderOption(L"SLD_BRIGHTNES")->m_value = 60.0f;
    options.FindSliderOption(L"SLD_SFXVOLUME")->m_value = 40.0f;
    OptionKeyBind* left = options.FindKeybind(L"KEY_MOVEMENT_LEFT");
    ClickLine(LineOf(L"KEY_MOVEMENT_LEFT"));
    Offer(GetKeyCodeFromName(L"J", 9));
    ASSERT_EQ(GetKeyCodeFromName(L"J", 9), left->GetKeybind(0));
    EXPECT_FLOAT_EQ(1.0f, GetPostEffectSystem()->Options.Brightness);   // not applied yet

    Click(Panel->GetButton(L"BTN_APPLY"));
    EXPECT_FLOAT_EQ(0.6f, GetPostEffectSystem()->Options.Brightness);
    EXPECT_FLOAT_EQ(0.4f, QEngine->Settings.Volumes[VOLUME_EFFECTS]);
    EXPECT_FALSE(options.FindSliderOption(L"SLD_SFXVOLUME")->m_changed);
    const std::string written = ReadFileBytes(L"GameConfiguration.cfg");
    const size_t block = written.find("Options:");
    ASSERT_NE(std::string::npos, block) << written;
    const std::string lines = written.substr(block);
    EXPECT_NE(std::string::npos, lines.find("\tSLD_BRIGHTNES\t60.000000")) << lines;
    EXPECT_NE(std::string::npos, lines.find("\tSLD_SFXVOLUME\t40.000000")) << lines;
    EXPECT_NE(std::string::npos, lines.find("\tKEY_MOVEMENT_LEFT\tJ\t")) << lines;
    int count = 0;
    for (size_t at = lines.find("\n\t"); at != std::string::npos; at = lines.find("\n\t", at + 1)) {
        count++;
    }
    EXPECT_EQ(3, count) << lines;             // the three changed lines, nothing else
    EXPECT_FLOAT_EQ(2.0f, OptionsNoticeTimer);
    EXPECT_EQ(Text(L"HINT_SaveOptions"), LabelText(L"LAB_HINT_SAVED"));
    EXPECT_FLOAT_EQ(680.0f, Panel->GetLabel(L"LAB_HINT_SAVED")->Position.y);

    // A binding the game alone shows keeps the player's key through Default.
    OptionKeyBind* quickSave = options.FindKeybind(L"KEY_QUICKSAVE");
    quickSave->SetKeybind(GetKeyCodeFromName(L"F9", 9));
    Click(Panel->GetButton(L"BTN_DEFAULT"));
    EXPECT_EQ(GetKeyCodeFromName(L"F9", 9), quickSave->GetKeybind(0));
    EXPECT_EQ(GetKeyCodeFromName(L"A", 9), left->GetKeybind(0));
    EXPECT_EQ(L"A", Cell(LineOf(L"KEY_MOVEMENT_LEFT"), 1));
    const std::string restored = ReadFileBytes(L"GameConfiguration.cfg");
    EXPECT_EQ(std::string::npos, restored.find("KEY_MOVEMENT_LEFT")) << restored;
    EXPECT_NE(std::string::npos, restored.find("\tKEY_QUICKSAVE\tF9\t")) << restored;
    EXPECT_NE(std::string::npos, restored.find("\tSLD_SFXVOLUME\t40.000000")) << restored;
    EXPECT_EQ(Text(L"HINT_SetDefaultControls"), LabelText(L"LAB_HINT_SAVED"));

    // A change left by Cancel is neither applied nor written, and stays pending.
    options.FindSliderOption(L"SLD_BRIGHTNES")->m_value = 20.0f;
    Click(Panel->GetButton(L"BTN_CANCEL"));
    EXPECT_FALSE(IsPanelVisible(OPTIONS_PANEL));
    EXPECT_TRUE(IsPanelVisible(MAIN_MENU_PANEL));
    EXPECT_FLOAT_EQ(0.6f, GetPostEffectSystem()->Options.Brightness);
    EXPECT_EQ(restored, ReadFileBytes(L"GameConfiguration.cfg"));
    EXPECT_FLOAT_EQ(20.0f, options.FindSliderOption(L"SLD_BRIGHTNES")->m_value);
    HidePanel(MAIN_MENU_PANEL);
}

// Apply and Default on a full disk: the options apply to the running game, the previous
// file stays as it was and the notice tells the player they were not saved.
TEST_F(OptionsMenuTest, AFailedWriteKeepsThePreviousFileAndTheNoticeSaysSo)
{
    Show();
    OptionDataContainer& options = QEngine->Options;
    options.FindSliderOption(L"SLD_SFXVOLUME")->m_value = 40.0f;
    Click(Panel->GetButton(L"BTN_APPLY"));
    ASSERT_NE(std::string::npos, ReadFileBytes(L"GameConfiguration.cfg").find("\tSLD_SFXVOLUME\t40.000000"));
    const struct {
        const wChar* Button;
        const wChar* Saved;
        float        Volume;
    } cases[] = { { L"BTN_APPLY", L"HINT_SaveOptions", 25.0f }, { L"BTN_DEFAULT", L"HINT_SetDefaultControls", 35.0f } };
    for (const auto& c : cases) {
        const std::string before = ReadFileBytes(L"GameConfiguration.cfg");
        options.FindSliderOption(L"SLD_SFXVOLUME")->m_value = c.Volume;
        FileWriteFaultAfterBytes = 30;
        Click(Panel->GetButton(c.Button));
        FileWriteFaultAfterBytes = -1;
        EXPECT_EQ(before, ReadFileBytes(L"GameConfiguration.cfg"));
        EXPECT_EQ(Text(L"HINT_SaveOptionsFailed"), LabelText(L"LAB_HINT_SAVED"));
        EXPECT_NE(Text(L"HINT_SaveOptions"), Text(L"HINT_SaveOptionsFailed"));
        Click(Panel->GetButton(c.Button));
        EXPECT_EQ(Text(c.Saved), LabelText(L"LAB_HINT_SAVED"));
        EXPECT_NE(before, ReadFileBytes(L"GameConfiguration.cfg"));
    }
    options.FindSliderOption(L"SLD_SFXVOLUME")->m_value = 15.0f;
    FileWriteFaultAfterBytes = 0;
    Click(Panel->GetButton(L"BTN_APPLY"));
    FileWriteFaultAfterBytes = -1;
    EXPECT_FLOAT_EQ(0.15f, QEngine->Settings.Volumes[VOLUME_EFFECTS]) << "the options still apply";
}

// The notice shows from the frame after it was set, for two seconds of frame time.
TEST_F(OptionsMenuTest, TheNoticeShowsForTwoSeconds)
{
    Show();
    Click(Panel->GetButton(L"BTN_APPLY"));
    QEngine->RealFrameDelta = 0.5f;
    for (int frame = 0; frame < 4; frame++) {
        Update();
        EXPECT_TRUE(Panel->GetLabel(L"LAB_HINT_SAVED")->Visible) << frame;
    }
    Update();
    EXPECT_FALSE(Panel->GetLabel(L"LAB_HINT_SAVED")->Visible);
    EXPECT_FALSE(Panel->GetSpriteHolder(L"SPR_HINT_BACKGROUND")->Visible);
    QEngine->RealFrameDelta = 0.0f;
}

// Ambient occlusion is a configuration value, on in the shipped defaults at half the
// display size and on no menu; a player's file may switch it off or change the scale,
// and a scale outside 0..1 is refused with its error, keeping the value before it.
TEST_F(OptionsMenuTest, TheShippedDefaultsTurnAmbientOcclusionOnAndAPlayersScaleIsHeld)
{
    const OptionSlider* scale = QEngine->Options.FindSliderOption(L"SLD_SSAO_MAP_SCALE");
    const OptionCheck* normalDepth = QEngine->Options.FindCheckOption(L"CHC_SSAO");
    ASSERT_NE(nullptr, scale);
    ASSERT_NE(nullptr, normalDepth);
    EXPECT_EQ(scale->m_visibleOnPanel, 3);
    EXPECT_EQ(normalDepth->m_visibleOnPanel, 3);
    EXPECT_TRUE(normalDepth->m_value);
    struct Case {
        const char* Value;
        float       Scale;                     // the scale in force after the player's file
        bool        Refused;
    };
    const Case cases[] = { { nullptr, 0.5f, false }, { "0.7", 0.7f, false }, { "0", 0.0f, false }, { "1.5", 0.5f, true } };
    for (const Case& c : cases) {
        QEngine->Options.ReleaseOptions();
        QEngine->Options.m_defaultConfigLoaded = false;
        QEngine->Options.LoadGameConfigurationDefault(true);
        LogCapture log;
        if (c.Value) {
            ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", std::string("Options:\r\n{\r\n\tSLD_SSAO_MAP_SCALE\t") +
                                                                     c.Value + "\r\n}\r\n"));
            QEngine->Options.LoadGameConfiguration();
        }
        QEngine->Options.ApplySettings(false);
        const std::string value = c.Value ? c.Value : "the default";
        EXPECT_EQ(log.Contains("Error! option <SLD_SSAO_MAP_SCALE>: value <"), c.Refused) << value;
        EXPECT_FLOAT_EQ(QEngine->Options.FindSliderOption(L"SLD_SSAO_MAP_SCALE")->m_value, c.Scale) << value;
        EXPECT_EQ(QEngine->AmbientOcclusionOn, c.Scale > 0.0f ? 1 : 0) << value;
        EXPECT_EQ(QEngine->AOTargetWidth, c.Scale > 0.0f ? (int32_t)((float)QEngine->DisplayWidth * c.Scale) : 1) << value;
        EXPECT_EQ(QEngine->AOTargetHeight, c.Scale > 0.0f ? (int32_t)((float)QEngine->DisplayHeight * c.Scale) : 1)
            << value;
        DeleteFileW(L"GameConfiguration.cfg");
    }
}
