#include "LauncherControls.h"
#include "LauncherListPanels.h"
#include "LauncherMainPanel.h"
#include "LauncherSettingsPanel.h"
#include "QE_PanelButtonList.h"
#include "Tesrikan.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_RenderDevice.h"
#include "QE_TextList.h"
#include "QE_GUI_SmoothList.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDataFiles.h"
#include "TestFiles.h"
#include "QE_BaseTable.h"
#include "OptionRows.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int SCAN_RETURN = 0x1C;
const int SCAN_UP = 0xC8;
const int SCAN_DOWN = 0xD0;

// The shipped bindings (UP, DOWN, RETURN) on a fresh root with scripted devices.
class PanelButtonListTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.Cursor = MouseCursor{};
        Input.pad = PadState{};
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(true);
        for (int i = 0; i < 4; i++) {
            CButton* button = new CButton();
            button->Visible = true;
            swprintf(button->KeyName, 64, L"BTN_%d", i);
            Owned.push_back(button);
            List.AddButton(button);
        }
        // Out of the mouse's hands: the pad is the input method.
        QEngine->InputDeviceKind = 1;
    }
    void TearDown() override
    {
        List.Clear();
        for (CButton* button : Owned) {
            delete button;
        }
        FreshEngineRootTest::TearDown();
    }
    // One frame with the given keys down.
    void Frame(std::initializer_list<int> keys, float delta = 0.016f)
    {
        devices.ClearAll();
        for (int key : keys) {
            devices.Press(key);
        }
        QEngine->FrameDelta = delta;
        UpdateInput();
        for (CButton* button : Owned) {
            button->Clicked = false;
        }
        List.Update();
    }
    std::vector<CButton*> Owned;
    QE_PanelButtonList    List;
    ScriptedInputBackend  devices;
};

TEST_F(PanelButtonListTest, StepsWrapSkipHiddenAndRepeatWhileHeld)
{
    struct Step {
        std::vector<int> Keys;
        float            Delta;
        int              Current;
    };
    Owned[2]->Visible = false;
    Owned[3]->Disabled = true;
    const Step steps[] = {
        { { SCAN_DOWN }, 0.016f, 1 },          // back from 0 wraps, skipping 3 and 2
        { { SCAN_DOWN }, 0.150f, 1 },          // held: not yet 0.2 s
        { { SCAN_DOWN }, 0.100f, 0 },          // held past 0.2 s: one more step
        { {}, 0.016f, 0 },                     // released: the timer starts again
        { { SCAN_UP }, 0.016f, 1 },            // up steps forward in the list
        { { SCAN_UP }, 0.016f, 1 },            // held, new press not yet due
        { {}, 0.016f, 1 },
        { { SCAN_UP }, 0.016f, 0 },            // forward past the end, 2 and 3 skipped
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        std::vector<int> keys = steps[i].Keys;
        devices.ClearAll();
        for (int key : keys) {
            devices.Press(key);
        }
        QEngine->FrameDelta = steps[i].Delta;
        UpdateInput();
        List.Update();
        EXPECT_EQ(List.CurrentIndex, steps[i].Current) << "step " << i;
        EXPECT_TRUE(Owned[(size_t)List.CurrentIndex]->Hovered) << "step " << i;
    }

    // Every button hidden: a step walks once around and stays on the start.
    for (CButton* button : Owned) {
        button->Visible = false;
    }
    Frame({});
    Frame({ SCAN_UP });
    EXPECT_EQ(List.CurrentIndex, 1);
}

// The GUI updates the buttons before the panels: the highlight set by a key step must
// outlive the button's own update of the next frame, which recomputes the mouse-over
// state from the pointer, and go with the next step or a mouse movement.
TEST_F(PanelButtonListTest, TheKeyboardHighlightOutlivesTheButtonsOwnUpdate)
{
    auto highlighted = [](const CButton* button) { return button->Hovered || button->Focused; };
    Frame({ SCAN_UP });
    ASSERT_EQ(1, List.CurrentIndex);
    for (CButton* button : Owned) {
        button->UpdateButton(true);
    }
    EXPECT_TRUE(highlighted(Owned[1]));
    EXPECT_FALSE(highlighted(Owned[0]));
    Frame({});                                 // released, so the next press steps at once
    Frame({ SCAN_UP });
    for (CButton* button : Owned) {
        button->UpdateButton(true);
    }
    EXPECT_FALSE(highlighted(Owned[1]));
    EXPECT_TRUE(highlighted(Owned[2]));
    Input.Cursor.moved = 1;
    Owned[2]->UpdateButton(true);
    EXPECT_FALSE(highlighted(Owned[2]));      // the mouse rules again
}

TEST_F(PanelButtonListTest, EnterClicksTheCurrentButtonOnceAndTheMouseTakesOver)
{
    Frame({ SCAN_UP });
    Frame({ SCAN_RETURN });
    EXPECT_TRUE(Owned[1]->Clicked);
    EXPECT_FALSE(Owned[0]->Clicked);
    // The press is consumed: nothing else sees it in the same frame.
    EXPECT_FALSE(GetActionState(KEY_UI_ENTER, 1, nullptr));

    Owned[2]->Disabled = true;
    List.SelectButtonWithIndex(2);
    EXPECT_EQ(List.CurrentIndex, 3);           // the walk goes on in the chosen direction
    Frame({});
    Frame({ SCAN_RETURN });
    EXPECT_TRUE(Owned[3]->Clicked);

    // Enter goes through the button's own click: an inactive button stays unclicked.
    Owned[3]->ScriptDisabled = true;
    Frame({ SCAN_RETURN });
    EXPECT_FALSE(Owned[3]->Clicked);
    EXPECT_FALSE(GetActionState(KEY_UI_ENTER, 1, nullptr));
    Owned[3]->ScriptDisabled = false;

    LogCapture log;
    List.SelectButtonWithIndex(7);
    EXPECT_EQ(List.CurrentIndex, 3);
    EXPECT_TRUE(log.Contains("index<7> out of range<0><4>")) << log.Text();

    // A mouse movement hands the panel to the mouse: keys no longer step.
    QEngine->InputDeviceKind = 0;
    List.MouseMode = 0;
    Input.Cursor.moved = 1;
    List.Update();
    EXPECT_EQ(List.MouseMode, 1);
}

// ---------------------------------------------------------------------------------

class LauncherListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        Tesrikan::Release_mods_list();
    }
    void TearDown() override { Tesrikan::Release_mods_list(); }
    void MakeMods(int count, int active)
    {
        Tesrikan::ModCount = count;
        Tesrikan::ModList = new ModListEntry[(size_t)count];
        memset(Tesrikan::ModList, 0, sizeof(ModListEntry) * (size_t)count);
        for (int i = 0; i < count; i++) {
            snprintf(Tesrikan::ModList[i].Name, TESRIKAN_NAME_BYTES, "Mod%d", i);
            Tesrikan::ModList[i].Active = i < active ? 1 : 0;
            Tesrikan::ModList[i].Order = i < active ? i + 1 : -1;
        }
    }
};

// The rows show their entries' names and the DLC list's LAB_DESC the selected DLC's
// description, on the shipped launcher panels.
TEST_F(LauncherListTest, RowsShowTheNamesAndTheDlcPanelTheSelectedDescription)
{
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* mods = GetPanelById(2);
    CGuiPanel* dlcs = GetPanelById(3);
    ASSERT_NE(nullptr, mods);
    ASSERT_NE(nullptr, dlcs);
    auto rowText = [](CGuiPanel* panel, int row) {
        return std::wstring(panel->RadioButton[(uint32_t)row]->Caption);
    };
    auto shownText = [](CGuiPanel* panel, int row) {
        const CRadioButton* radio = panel->RadioButton[(uint32_t)row];
        for (uint32_t i = 0; i < radio->Sprites.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*radio->Sprites[i]);
            if (sprite && sprite->Kind == SpriteKindText) {
                return std::wstring(GetTextEntry(sprite->TextEntry)->Text);
            }
        }
        return std::wstring(L"(no text sprite)");
    };

    // Thirteen mods, the window scrolled by two; a name of 8-bit characters is widened.
    MakeMods(13, 2);
    strcpy(Tesrikan::ModList[4].Name, "Caf\xe9 district");
    ModsPanelState = { 2, 2, -1, true };
    RefreshLAUNCHERModsPanel(0);
    EXPECT_EQ(L"Mod2", shownText(mods, 0));
    EXPECT_EQ(L"Caf\u00e9 district", shownText(mods, 2));
    EXPECT_EQ(L"Mod12", shownText(mods, 10));
    EXPECT_EQ(L"Mod12", rowText(mods, 10));
    // Three mods: rows past the list are emptied.
    Tesrikan::Release_mods_list();
    MakeMods(3, 0);
    ModsPanelState = { 0, 0, -1, true };
    RefreshLAUNCHERModsPanel(0);
    EXPECT_EQ(L"Mod2", shownText(mods, 2));
    EXPECT_EQ(L"", shownText(mods, 3));
    EXPECT_FALSE(mods->RadioButton[3]->Visible);

    const wChar* names[2] = { L"Riverlands", L"Winter court" };
    const wChar* texts[2] = { L"Boats and a new harbour.", L"Snow, sleds and a frozen lake." };
    for (int i = 0; i < 2; i++) {
        DlcInfo* dlc = QEngine->DlcList.Add(new DlcInfo{});
        wcscpy(dlc->Name, names[i]);
        wcscpy(dlc->Description, texts[i]);
    }
    ShowLAUNCHERDlcPanel(false);
    UpdateLauncherListPanel();
    CLabel* description = FindLauncherLabel(dlcs, L"LAB_DESC");
    ASSERT_NE(nullptr, description);
    EXPECT_STREQ(L"LAB_DESC", description->KeyName);
    EXPECT_EQ(L"Riverlands", shownText(dlcs, 0));
    EXPECT_EQ(L"Winter court", shownText(dlcs, 1));
    EXPECT_EQ(std::wstring(texts[0]), description->GetText());
    DlcPanelState.Selected = 1;
    UpdateLauncherListPanel();
    EXPECT_EQ(std::wstring(texts[1]), description->GetText());

    QEngine->DlcList.DeleteAllPointers();
    HidePanel(3);
}

// A refresh that selects a row presses it (its button is clicked, which runs the row's
// click script) and makes it the one checked row; a disabled row is checked unpressed.
// The tabs and the list rows are chosen with the mouse too: every radio button and check
// box of the shipped launcher panels has a button to take the click, and loading them
// warns of none missing.
TEST_F(LauncherListTest, EveryTabRowAndBoxOfTheShippedPanelsTakesTheMouse)
{
    LogCapture log;
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    int seen = 0;
    for (int id = 0; id < 5; id++) {
        CGuiPanel* panel = GetPanelById(id);
        ASSERT_NE(nullptr, panel) << id;
        for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++, seen++) {
            EXPECT_NE(nullptr, panel->RadioButton[i]->GetButton()) << panel->RadioButton[i]->KeyName;
        }
        for (uint32_t i = 0; i < panel->CheckBox.ElementNum(); i++, seen++) {
            EXPECT_NE(nullptr, panel->CheckBox[i]->GetButton()) << panel->CheckBox[i]->KeyName;
        }
    }
    EXPECT_GE(seen, 37) << "the tabs, the mod and DLC rows and the mod check boxes";
    EXPECT_FALSE(log.Contains("has no Button")) << log.Text();
}

// Every row of the shipped mods panel shows its mod's name, checked or not: entry 0 of a
// row (shown only while it is checked) is the selection strip, the name comes after it.
// Each check box draws a box and, while its mod is active, a mark; Up and Down have
// captions.
TEST_F(LauncherListTest, TheModsPanelShowsEveryRowItsBoxesAndItsMoveCaptions)
{
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* mods = GetPanelById(2);
    ASSERT_NE(nullptr, mods);
    auto sprite = [](const CContainer<int32_t>& list, uint32_t i) -> const CSprite* {
        return i < list.ElementNum() ? GetSprite(*list[i]) : nullptr;
    };
    MakeMods(3, 2);
    ModsPanelState = { 0, 0, -1, true };
    RefreshLAUNCHERModsPanel(0);
    for (int row = 0; row < 3; row++) {
        CRadioButton* radio = mods->RadioButton[(uint32_t)row];
        radio->UpdateVisuals();
        const CSprite* strip = sprite(radio->Sprites, 0);
        const CSprite* name = sprite(radio->Sprites, 1);
        ASSERT_TRUE(strip && name) << row;
        EXPECT_EQ(strip->Kind, SpriteKindImage) << row;
        EXPECT_EQ(strip->Visible, radio->Checked) << row;
        EXPECT_EQ(name->Kind, SpriteKindText) << row;
        EXPECT_TRUE(name->Visible) << row;

        CCheckBox* box = nullptr;
        for (uint32_t i = 0; i < mods->CheckBox.ElementNum(); i++) {
            if (std::wstring(mods->CheckBox[i]->KeyName) == L"CHB_OPTION" + std::to_wstring(row)) {
                box = mods->CheckBox[i];
            }
        }
        ASSERT_NE(nullptr, box) << row;
        box->ApplyButtonState(false);
        const CSprite* frame = sprite(box->Button.SpriteIds, 0);
        const CSprite* mark = sprite(box->Sprites, 0);
        ASSERT_TRUE(frame && mark) << row;
        EXPECT_EQ(frame->Kind, SpriteKindImage) << row;
        EXPECT_EQ(mark->Visible, row < 2) << row;   // the first two mods are active
    }
    for (const wChar* name : { L"BTN_MOVE_UP", L"BTN_MOVE_DOWN" }) {
        CButton* button = FindLauncherButton(mods, name);
        ASSERT_NE(nullptr, button);
        bool captioned = false;
        for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
            const CSprite* text = GetSprite(*button->SpriteIds[i]);
            captioned = captioned || (text && text->Kind == SpriteKindText);
        }
        EXPECT_TRUE(captioned) << Narrow(name);
    }
}

TEST_F(LauncherListTest, SelectingARowPressesItUnlessItIsDisabled)
{
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* mods = GetPanelById(2);
    ASSERT_NE(nullptr, mods);
    MakeMods(5, 0);
    for (bool disabled : { false, true }) {
        for (int r = 0; r < 11; r++) {
            mods->RadioButton[(uint32_t)r]->Button.Clicked = false;
        }
        CRadioButton* row = mods->RadioButton[2];
        row->Button.Disabled = disabled;
        ModsPanelState = { 0, 2, -1, true };
        RefreshLAUNCHERModsPanel(2);
        EXPECT_EQ(!disabled, row->Button.Clicked) << disabled;
        EXPECT_FALSE(mods->RadioButton[1]->Button.Clicked);
        for (int r = 0; r < 11; r++) {
            EXPECT_EQ(r == 2, mods->RadioButton[(uint32_t)r]->Checked) << r;
        }
        row->Button.Disabled = false;
    }
}

// The DLC list panel takes the pad like the mods panel: back, apply, toggle, move up and
// move down, the first pressed of them winning; the move buttons move only the selection
// and are enabled by the mods' rule on the DLCs' activation.
TEST_F(LauncherListTest, TheDlcPanelTakesThePadsButtonsInTheirOrder)
{
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* dlcs = GetPanelById(3);
    ASSERT_NE(nullptr, dlcs);
    const uint8_t active[3] = { 1, 1, 0 };
    for (int i = 0; i < 3; i++) {
        DlcInfo* dlc = QEngine->DlcList.Add(new DlcInfo{});
        swprintf(dlc->Name, 64, L"Dlc%d", i);
        dlc->Active = active[i];
    }
    const int before = QEngine->InputDeviceKind;
    QEngine->InputDeviceKind = 1;              // the pad, not the mouse
    ShowLAUNCHERDlcPanel(false);
    memset(Input.pad.buttonPressed, 0, sizeof(Input.pad.buttonPressed));
    UpdateLauncherListPanel();
    CButton* moveUp = FindLauncherButton(dlcs, L"BTN_MOVE_UP");
    CButton* moveDown = FindLauncherButton(dlcs, L"BTN_MOVE_DOWN");
    EXPECT_TRUE(moveUp->Disabled);
    EXPECT_FALSE(moveDown->Disabled);

    struct Case {
        std::vector<int> Pads;
        int              Selected;
        int32_t          SecondActive;
        bool             Open;
    };
    const Case cases[] = {
        { { 5 }, 1, 1, true },                 // move down: the next DLC is active
        { { 5 }, 1, 1, true },                 // the third is not: move down is disabled
        { { 4, 0 }, 1, 0, true },              // the toggle comes before move up
        { { 4 }, 1, 0, true },                 // an inactive DLC's move up is disabled
        { { 0 }, 1, 1, true },
        { { 4 }, 0, 1, true },
        { { 5, 2, 1 }, 0, 1, false },          // back before apply and move
    };
    for (const Case& c : cases) {
        for (int pad : c.Pads) {
            Input.pad.buttonPressed[pad] = 1;
        }
        UpdateLauncherListPanel();
        memset(Input.pad.buttonPressed, 0, sizeof(Input.pad.buttonPressed));
        UpdateLauncherListPanel();             // the frame after: the enabling follows the selection
        EXPECT_EQ(c.Selected, DlcPanelState.Selected) << c.Pads[0];
        EXPECT_EQ(c.SecondActive, QEngine->DlcList[1]->Active) << c.Pads[0];
        EXPECT_EQ(c.Open, IsPanelVisible(3)) << c.Pads[0];
    }
    EXPECT_TRUE(IsPanelVisible(0));
    QEngine->InputDeviceKind = before;
    QEngine->DlcList.DeleteAllPointers();
    MainPanelButtonList.Clear();
    HidePanel(0);
}

// Up and Down on the mods panel: on the window's edge the list scrolls and the selection
// follows, never past the list's ends; Down on the last mod presses its row again.
TEST_F(LauncherListTest, TheModsPanelsKeysScrollAtTheEdgesAndStopAtTheLastMod)
{
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* mods = GetPanelById(2);
    ASSERT_NE(nullptr, mods);
    struct Case {
        int Count, First, Selected, Key;
        int WantFirst, WantSelected;
    };
    const Case cases[] = {
        { 15, 3, 13, SCAN_DOWN, 4, 14 },       // row 10: scroll, the selection follows
        { 15, 4, 14, SCAN_DOWN, 4, 14 },       // the last mod on row 10: nowhere to go
        { 5, 0, 4, SCAN_DOWN, 0, 4 },          // the last mod higher up: its row again
        { 5, 0, 2, SCAN_DOWN, 0, 3 },
        { 15, 4, 4, SCAN_UP, 3, 3 },           // row 0: scroll up
        { 5, 0, 0, SCAN_UP, 0, 0 },
    };
    const int before = QEngine->InputDeviceKind;
    QEngine->InputDeviceKind = 1;
    ShowPanelFade(2, 0.0f, 0.0f);
    for (const Case& c : cases) {
        Tesrikan::Release_mods_list();
        MakeMods(c.Count, 0);
        ModsPanelState = { c.First, c.Selected, c.Selected, true };
        RefreshLAUNCHERModsPanel(-1);
        for (int r = 0; r < 11; r++) {
            mods->RadioButton[(uint32_t)r]->Button.Clicked = false;
        }
        memset(Input.pad.buttonPressed, 0, sizeof(Input.pad.buttonPressed));
        Input.keyStates[c.Key].pressed = 1;
        UpdateLAUNCHERModsPanel();
        Input.keyStates[c.Key].pressed = 0;
        EXPECT_EQ(c.WantFirst, ModsPanelState.First) << c.Count << " " << c.Selected;
        EXPECT_EQ(c.WantSelected, ModsPanelState.Selected) << c.Count << " " << c.Selected;
        const int row = c.WantSelected - c.WantFirst;
        EXPECT_TRUE(mods->RadioButton[(uint32_t)row]->Checked) << c.Count << " " << c.Selected;
        EXPECT_TRUE(mods->RadioButton[(uint32_t)row]->Button.Clicked) << c.Count << " " << c.Selected;
    }
    HidePanel(2);
    QEngine->InputDeviceKind = before;
}

TEST_F(LauncherListTest, ScrollingKeepsTheWindowInsideTheList)
{
    struct Case {
        int Count, First, Selected, Direction;
        int WantFirst, WantSelected;
    };
    const Case cases[] = {
        { 11, 0, 3, 1, 0, 3 },                 // eleven or fewer never scroll
        { 15, 4, 6, 1, 4, 6 },                 // fifteen: first stops at 4
        { 15, 3, 3, 1, 4, 4 },                 // the selection follows the window down
        { 15, 4, 14, -1, 3, 13 },              // and up
        { 15, 0, 5, -1, 0, 5 },
    };
    for (const Case& c : cases) {
        LauncherListState state = { c.First, c.Selected, 0, true };
        ScrollLauncherList(state, c.Count, c.Direction);
        EXPECT_EQ(state.First, c.WantFirst) << c.Count << " " << c.First;
        EXPECT_EQ(state.Selected, c.WantSelected) << c.Count << " " << c.First;
    }
}

TEST_F(LauncherListTest, MovingAModKeepsTheOrdersInPlace)
{
    MakeMods(4, 3);
    LauncherListState state = { 0, 1, 1, true };
    ASSERT_TRUE(MoveSelectedMod(state, -1));
    EXPECT_STREQ(Tesrikan::ModList[0].Name, "Mod1");
    EXPECT_EQ(Tesrikan::ModList[0].Order, 1);
    EXPECT_STREQ(Tesrikan::ModList[1].Name, "Mod0");
    EXPECT_EQ(Tesrikan::ModList[1].Order, 2);
    EXPECT_EQ(state.Selected, 0);
    EXPECT_EQ(state.Previous, -1);
    EXPECT_FALSE(MoveSelectedMod(state, -1));

    // Activating the last of several inactive mods brings it to the top on sorting.
    Tesrikan::Release_mods_list();
    MakeMods(7, 0);
    Tesrikan::ModList[6].Active = 1;
    Tesrikan::Sort_mods_list();
    EXPECT_STREQ(Tesrikan::ModList[0].Name, "Mod6");
    EXPECT_EQ(Tesrikan::ModList[0].Order, 1);
    EXPECT_STREQ(Tesrikan::ModList[6].Name, "Mod0");
}

TEST_F(LauncherListTest, ApplySavesTheListAndUnpacksNewlyActiveMods)
{
    ScratchFolder scratch(L"ApplyMods");
    MakeFolders(L"Mods");
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const std::string description = "TXT\r\nMod:\r\n{\r\nName:\tGood\r\nAbout: a mod that unpacks into its folder\r\n}\r\n";
    {
        IStorage* storage = nullptr;
        ASSERT_TRUE(SUCCEEDED(StgCreateDocfile(L"Mods\\Good.zrwma", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                               0, &storage)));
        const std::pair<const wchar_t*, std::string> files[] = { { L"Good.zrwm", description },
                                                                 { L"Good\\Readme.txt", "inside" } };
        int n = 0;
        for (const auto& file : files) {
            IStream* stream = nullptr;
            const std::wstring name = L"S" + std::to_wstring(n++);
            ASSERT_TRUE(SUCCEEDED(storage->CreateStream(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                                        0, 0, &stream)));
            wchar_t stored[260] = {};
            wcsncpy(stored, file.first, 259);
            ULONG written = 0;
            stream->Write(stored, 520, &written);
            stream->Write(file.second.data(), (ULONG)file.second.size(), &written);
            stream->Release();
        }
        storage->Commit(STGC_DEFAULT);
        storage->Release();
    }
    MakeMods(2, 2);
    strcpy(Tesrikan::ModList[0].Name, "Good");
    wcscpy(Tesrikan::ModList[0].ArchivePath, L"Mods\\Good.zrwma");
    strcpy(Tesrikan::ModList[1].Name, "Gone");
    wcscpy(Tesrikan::ModList[1].ArchivePath, L"Mods\\Gone.zrwma");

    LogCapture log;
    ApplyLauncherMods();
    EXPECT_EQ(ReadFileBytes(L"Mods\\Good.zrwm"), description);
    EXPECT_EQ(ReadFileBytes(L"Mods\\Good\\Readme.txt"), "inside");
    EXPECT_TRUE(log.Contains("Error unpacking mod archive : Gone")) << log.Text();
    // The reload sees Good unpacked and keeps its activation from the list saved first;
    // the mod whose archive is missing is gone from the list and the file.
    ASSERT_EQ(Tesrikan::ModCount, 1);
    EXPECT_STREQ(Tesrikan::ModList[0].Name, "Good");
    EXPECT_EQ(Tesrikan::ModList[0].Unpacked, 1);
    EXPECT_EQ(Tesrikan::ModList[0].Active, 1u);
    EXPECT_STREQ(Tesrikan::ModList[0].ArchivePath, L"Mods\\Good.zrwma");
    EXPECT_EQ(ReadFileBytes(L"Mods\\ModList.mdb"),
              "ModCount:\t1\r\nMod:\r\n{\r\n\tName:\tGood\r\n\tActive:\t1\r\n\tOrder:\t1\r\n\tUpdateTime:\t0\r\n"
              "\tSteamID:\t0\r\n}\r\n");
    CoUninitialize();
}

// ---------------------------------------------------------------------------------

// Small option definitions of the launcher's own: a check and a key binding the
// launcher shows, a check it does not.
class LauncherSettingsTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt",
                      "lineCheck:\r\n{\r\n"
                      "\tKeyName:\tCHC_LAUNCHERSIDE\r\n\t{\r\n\t\tVisibleOnPanel:\tLauncher\r\n\t}\r\n"
                      "\tKeyName:\tCHC_GAMESIDE\r\n\t{\r\n\t\tVisibleOnPanel:\tGame\r\n\t}\r\n}\r\n"
                      "lineKeyBind:\r\n{\r\n"
                      "\tKeyName:\tKEY_UI_HELP\r\n\t{\r\n\t\tVisibleOnPanel:\tAll\r\n\t}\r\n}\r\n");
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                      "Config:\r\n{\r\n\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n"
                      "\tCHC_LAUNCHERSIDE\t1\r\n\tCHC_GAMESIDE\t1\r\n"
                      "\tKEY_UI_HELP\tF1\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n}\r\n");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        ASSERT_TRUE(QEngine->Options.SaveOptionConfig());
        Before = ReadFileBytes(L"GameConfiguration.cfg");
    }
    ScratchFolder folder{ L"LauncherSettings" };
    std::string   Before;
};

// The lines of the "Options:" block: the configuration holds only what differs from
// the shipped defaults.
std::vector<std::string> OptionLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = text.find("Options:");
    at = at == std::string::npos ? at : text.find('{', at);
    if (at == std::string::npos) {
        return lines;
    }
    size_t start = text.find('\n', at) + 1;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\t' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line == "}") {
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

TEST_F(LauncherSettingsTest, ApplyWritesExactlyTheChangesAndRevertRestores)
{
    OptionDataContainer& options = QEngine->Options;
    OptionCheck* launcherSide = options.FindCheckOption(L"CHC_LAUNCHERSIDE");
    OptionCheck* gameSide = options.FindCheckOption(L"CHC_GAMESIDE");
    OptionKeyBind* help = options.FindKeybind(L"KEY_UI_HELP");
    ASSERT_NE(launcherSide, nullptr);
    ASSERT_NE(gameSide, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(OptionLines(Before).empty()) << Before;
    const int f1 = help->m_keyBinding[0];

    launcherSide->m_value = false;
    help->m_keyBinding[0] = f1 + 1;
    ASSERT_TRUE(ApplyLauncherOptions(options));
    const std::string applied = ReadFileBytes(L"GameConfiguration.cfg");
    const std::vector<std::string> changed = OptionLines(applied);
    ASSERT_EQ(changed.size(), 2u) << applied;
    EXPECT_EQ(changed[0], "\tCHC_LAUNCHERSIDE\t0") << applied;
    EXPECT_EQ(changed[1].rfind("\tKEY_UI_HELP\t", 0), 0u) << changed[1];
    EXPECT_EQ(changed[1].find("\tF1\t"), std::string::npos) << changed[1];

    // Exit discards what was not applied.
    gameSide->m_value = false;
    DiscardLauncherOptionChanges(options);
    EXPECT_TRUE(gameSide->m_value);
    EXPECT_FALSE(launcherSide->m_value);

    // Revert gives the launcher's options their defaults and leaves the game's alone.
    gameSide->m_value = false;
    options.ApplySettings(false);
    RevertLauncherOptions(options);
    EXPECT_TRUE(launcherSide->m_value);
    EXPECT_EQ(help->m_keyBinding[0], f1);
    EXPECT_FALSE(gameSide->m_value);
    gameSide->m_value = true;
    ASSERT_TRUE(ApplyLauncherOptions(options));
    EXPECT_EQ(ReadFileBytes(L"GameConfiguration.cfg"), Before);
}

// Hiding every control of the shipped settings panel: buttons with their sprites,
// labels, sprite holders and the list box; the initialisation then shows the list box,
// the three commands and the background again.
TEST_F(LauncherSettingsTest, HidingAllControlsLeavesNothingShownButWhatTheInitialisationShows)
{
    for (const wchar_t* file : { L"Panels.pan", L"LAUNCHER_Main.pan", L"LAUNCHER_Settings.pan", L"LAUNCHER_Mods.pan",
                                 L"LAUNCHER_Dlc.pan", L"LAUNCHER_Language.pan" }) {
        ASSERT_TRUE(CopyShippedFile(std::wstring(L"MorvaData\\Panels\\Launcher\\") + file));
    }
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* panel = GetPanelById(1);
    ASSERT_NE(nullptr, panel);
    HideAllPanelControls(panel);
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        const CButton* button = panel->Button[i];
        EXPECT_FALSE(button->Visible);
        for (uint32_t e = 0; e < button->SpriteIds.ElementNum(); e++) {
            EXPECT_FALSE(GetSprite(*button->SpriteIds[e])->Visible) << i << " " << e;
        }
    }
    for (uint32_t i = 0; i < panel->Label.ElementNum(); i++) {
        EXPECT_FALSE(panel->Label[i]->Visible);
    }
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        EXPECT_FALSE(panel->SpriteHolder[i]->Visible);
    }
    EXPECT_FALSE(panel->SmoothScrollListBox[0]->Visible);

    InitLAUNCHERSettingsPanel();
    EXPECT_TRUE(panel->SmoothScrollListBox[0]->Visible);
    EXPECT_TRUE(panel->GetSpriteHolder(L"SPR_BACKGROUND")->Visible);
    EXPECT_FALSE(panel->GetSpriteHolder(L"SPR_TITLE_STRIP")->Visible);
    for (const wchar_t* name : { L"BTN_APPLYOPT", L"BTN_REVERTOPT", L"BTN_EXIT_OPT" }) {
        const CButton* button = panel->GetButton(name);
        EXPECT_TRUE(button->Visible) << Narrow(name);
        // The normal sprite and the caption show; the hover sprite waits for the pointer.
        EXPECT_TRUE(GetSprite(*button->SpriteIds[0])->Visible);
        EXPECT_FALSE(GetSprite(*button->SpriteIds[1])->Visible);
        EXPECT_TRUE(GetSprite(*button->SpriteIds[2])->Visible);
    }
    EXPECT_FALSE(panel->GetButton(L"BTN_CHOICE_L0")->Visible);
    ReleaseLauncherSettingsRows();
}

// The settings panel's rows on the shipped launcher panels, over small option
// definitions and an options table of the test's own: a title, a choice, a check and
// two key bindings of one group the launcher shows, and a choice and a check it does
// not (one hidden in the game, one missing from the definitions).
class LauncherSettingsRowsTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QEngine->ApplicationKind = APPLICATION_LAUNCHER;
        QEngine->InputDeviceKind = 0;
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        for (const wchar_t* file : { L"Panels.pan", L"LAUNCHER_Main.pan", L"LAUNCHER_Settings.pan", L"LAUNCHER_Mods.pan",
                                     L"LAUNCHER_Dlc.pan", L"LAUNCHER_Language.pan" }) {
            ASSERT_TRUE(CopyShippedFile(std::wstring(L"MorvaData\\Panels\\Launcher\\") + file));
        }
        std::string list;
        for (int table = 0; table < 5; table++) {
            list += "Empty" + std::to_string(table) + ".mvds\r\n";
        }
        WriteDataFile(L"Base\\Rows.mvds", std::string("OptionRows 5 Row Option Caption Tab Kind ") +
                                           "0 OPT_TITLE OPT_TITLE GENERAL TITLE "
                                           "1 CHO_SIDE OPT_SIDE GENERAL CHOICE "
                                           "2 CHO_GAMESIDE OPT_SIDE GENERAL CHOICE "
                                           "3 CHC_LAUNCHERSIDE OPT_LSIDE GENERAL CHECKBOX "
                                           "4 CHC_NOWHERE OPT_LSIDE GENERAL CHECKBOX "
                                           "5 KEY_UI_HELP OPT_HELP CONTROLS KEYBIND "
                                           "6 KEY_UI_BACK OPT_BACK CONTROLS KEYBIND "
                                           "7 SLD_VOLUME OPT_VOLUME AUDIO SLIDER" + ExtraRows());
        WriteDataFile(L"Base\\Base.mvdb", list + "Rows.mvds\r\n");
        LoadBaseList(L"Base\\Base.mvdb");
        WriteUtf16File(L"Data\\Texts\\english\\misc.txt",
                       L"text: OPT_TITLE\r\n{\r\n\tSides\r\n}\r\ntext: OPT_SIDE\r\n{\r\n\tSide\r\n}\r\n"
                       L"text: SIDE_B\r\n{\r\n\tSide B\r\n}\r\ntext: OPT_LSIDE\r\n{\r\n\tLauncher side\r\n}\r\n"
                       L"text: OPT_HELP\r\n{\r\n\tHelp\r\n}\r\ntext: OPT_BACK\r\n{\r\n\tBack\r\n}\r\n"
                       L"text: OPT_VOLUME\r\n{\r\n\tVolume\r\n}\r\n"
                       L"text: OPT_BTN_CHECK\r\n{\r\n\tOn\r\n}\r\ntext: OPT_BTN_UNCHECK\r\n{\r\n\tOff\r\n}\r\n"
                       L"text: TIP_CONFLICTEDOPTION\r\n{\r\n\tTaken by [CONFLICTEDOPTION].\r\n}\r\n");
        QEngine->gameLanguage = 0;
        InitTextTables();
        const char* visible = "\r\n\t{\r\n\t\tVisibleOnPanel:\t";
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt",
                      std::string("lineChoice:\r\n{\r\n") +
                          "\tKeyName:\tCHO_SIDE" + visible + "Launcher\r\n\t\tKeyNames:\t{ SIDE_A SIDE_B SIDE_C }\r\n\t}\r\n" +
                          "\tKeyName:\tCHO_GAMESIDE" + visible + "Game\r\n\t\tKeyNames:\t{ SIDE_A SIDE_B }\r\n\t}\r\n}\r\n" +
                          "lineCheck:\r\n{\r\n\tKeyName:\tCHC_LAUNCHERSIDE" + visible + "All\r\n\t}\r\n}\r\n" +
                          "lineSlider:\r\n{\r\n\tKeyName:\tSLD_VOLUME" + visible +
                          "All\r\n\t\tMinValue:\t0\r\n\t\tMaxValue:\t200\r\n\t}\r\n}\r\n" +
                          "lineKeyBind:\r\n{\r\n\tKeyName:\tKEY_UI_HELP" + visible + "All\r\n\t}\r\n" +
                          "\tKeyName:\tKEY_UI_BACK" + visible + "Launcher\r\n\t}\r\n" +
                          "\tKeyName:\tKEY_UI_DOWN" + visible + "Game\r\n\t}\r\n" +
                          "\tKeyName:\tKEY_UI_ENTER" + visible + "Game\r\n\t}\r\n" +
                          "\tKeyName:\tKEY_UI_LEFT" + visible + "Game\r\n\t}\r\n" +
                          "\tKeyName:\tKEY_UI_RIGHT" + visible + "Game\r\n\t}\r\n}\r\n" +
                          "OptionsGroups:\r\n{\r\n\tGroup:\r\n\t{\r\n\t\tKEY_UI_HELP\r\n\t\tKEY_UI_BACK\r\n\t}\r\n}\r\n");
        const std::string unbound = "\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n";
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                      "Config:\r\n{\r\n\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n"
                      "\tCHO_SIDE\t0\r\n\tCHO_GAMESIDE\t0\r\n\tCHC_LAUNCHERSIDE\t1\r\n"
                      "\tKEY_UI_HELP\tF1" + unbound + "\tKEY_UI_BACK\tF2" + unbound +
                      "\tKEY_UI_DOWN\tDOWN" + unbound + "\tKEY_UI_ENTER\tRETURN" + unbound +
                      "\tKEY_UI_LEFT\tLEFT" + unbound + "\tKEY_UI_RIGHT\tRIGHT" + unbound + "\tSLD_VOLUME\t100\r\n}\r\n");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        ASSERT_TRUE(QEngine->Options.SaveOptionConfig());
        Before = ReadFileBytes(L"GameConfiguration.cfg");
        LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
        ASSERT_NE(nullptr, GetPanelById(1));
        InitLAUNCHERSettingsPanel();
        ASSERT_NE(nullptr, LauncherSettingsRows);
    }
    void TearDown() override
    {
        ReleaseLauncherSettingsRows();
        ReleaseBase();
        ClearTextTable(&MainTextList);
        FreshEngineRootTest::TearDown();
    }
    // Further lines of the options table, for fixtures that need more of them.
    virtual std::string ExtraRows() { return ""; }
    // One frame of the panel with the given keys down: the list's own update comes
    // first, as the GUI pass runs before the panels' updates.
    void Frame(std::initializer_list<int> keys = {})
    {
        devices.ClearAll();
        for (int key : keys) {
            devices.Press(key);
        }
        QEngine->FrameDelta = 0.016f;
        UpdateInput();
        if (LauncherSettingsRows && LauncherSettingsRows->ListBox) {
            LauncherSettingsRows->ListBox->Update();
        }
        UpdateLauncherSettingsPanel();
    }
    // A click: the clicked flag for one frame of the panel.
    template <typename Control> void Click(Control* control)
    {
        control->Clicked = true;
        Frame();
        control->Clicked = false;
    }
    std::wstring LabelText(const wchar_t* name) { return GetPanelById(1)->GetLabel(name)->GetText(); }
    ScratchFolder        folder{ L"LauncherSettingsRows" };
    ScriptedInputBackend devices;
    std::string          Before;
};

TEST_F(LauncherSettingsRowsTest, RowsFollowTheTableTheCategoryAndWhatTheLauncherShows)
{
    OptionRowManager* rows = LauncherSettingsRows;
    // The first category, CONTROLS: the two key bindings with their keys.
    ASSERT_EQ(2u, rows->KeybindRows.ElementNum());
    EXPECT_EQ(0u, rows->ChoiceRows.ElementNum() + rows->CheckRows.ElementNum() + rows->TitleRows.ElementNum());
    EXPECT_EQ(std::wstring(L"Help"), LabelText(L"LAB_KEYBIND_OPT0"));
    EXPECT_EQ(std::wstring(L"F1"), LabelText(L"LAB_KEYBIND0"));
    EXPECT_EQ(std::wstring(L"Back"), LabelText(L"LAB_KEYBIND_OPT1"));
    EXPECT_EQ(0, rows->SelectedLine());
    // The controller's help line stands on its label.
    EXPECT_NE(std::wstring(L""), std::wstring(LauncherHotkeyText));
    EXPECT_EQ(std::wstring(LauncherHotkeyText), LabelText(L"LAB_HOTKEYS"));

    LogCapture log;
    LauncherSettingsCategory = 1;
    CreateOptionElements();
    EXPECT_EQ(0u, rows->KeybindRows.ElementNum());
    ASSERT_EQ(1u, rows->TitleRows.ElementNum());
    ASSERT_EQ(1u, rows->ChoiceRows.ElementNum());
    ASSERT_EQ(1u, rows->CheckRows.ElementNum());
    EXPECT_EQ(std::wstring(L"Sides"), LabelText(L"LAB_TITLE_OPT0"));
    EXPECT_EQ(std::wstring(L"Side"), LabelText(L"LAB_CHOICE_OPT0"));
    EXPECT_EQ(std::wstring(L"SIDE_A"), LabelText(L"LAB_CHOICE0"));   // a key without a text shows itself
    EXPECT_EQ(std::wstring(L"On"), LabelText(L"LAB_CHECK0"));
    EXPECT_TRUE(GetPanelById(1)->GetLabel(L"LAB_CHECKOPT0")->Visible);
    // The title is not selectable: the choice below it is.
    EXPECT_EQ(1, rows->SelectedLine());
    // Only a choice missing from the definitions is reported.
    EXPECT_FALSE(log.Contains("CHO_GAMESIDE")) << log.Text();
    EXPECT_FALSE(log.Contains("CHC_NOWHERE")) << log.Text();

    // A category the panel does not know is reported and shows nothing.
    LauncherSettingsCategory = 7;
    CreateOptionElements();
    EXPECT_TRUE(log.Contains("Error, void CreateOptionElements(), category with index <7> not implemented"));
    EXPECT_EQ(-1, rows->SelectedLine());
    EXPECT_EQ(0, rows->LineCount());
    EXPECT_FALSE(GetPanelById(1)->GetLabel(L"LAB_CHECKOPT0")->Visible);
    LauncherSettingsCategory = 0;
}

// The round trip through the rows: a value and a key binding changed, Apply
// writes exactly those changes; Revert and Apply give back the original file.
TEST_F(LauncherSettingsRowsTest, ChangesThroughTheRowsAreAppliedAndRevertRestores)
{
    OptionDataContainer& options = QEngine->Options;
    const int SCAN_H = 0x23;
    LauncherSettingsCategory = 1;
    ShowLauncherSettingsPanel();
    ASSERT_TRUE(IsPanelVisible(1));
    OptionRowManager* rows = LauncherSettingsRows;
    ASSERT_EQ(1u, rows->ChoiceRows.ElementNum());
    Click(rows->ChoiceRows[0]->RightButton);
    EXPECT_EQ(1, options.FindChoiceOption(L"CHO_SIDE")->m_selectedIndex);
    EXPECT_EQ(std::wstring(L"Side B"), LabelText(L"LAB_CHOICE0"));
    // Down moves to the check's line, Enter toggles it.
    Frame({ SCAN_DOWN });
    EXPECT_EQ(2, rows->SelectedLine());
    Frame();
    Frame({ SCAN_RETURN });
    EXPECT_FALSE(options.FindCheckOption(L"CHC_LAUNCHERSIDE")->m_value);
    EXPECT_EQ(std::wstring(L"Off"), LabelText(L"LAB_CHECK0"));

    // A new key for KEY_UI_HELP: a click on the row waits for it, Apply waits as well.
    Click(GetPanelById(1)->GetRadioButton(L"RBT_CONFIG"));
    ASSERT_EQ(2u, rows->KeybindRows.ElementNum());
    OptionKeybindRow* help = rows->KeybindRows[0];
    Click(help->Frame);
    EXPECT_TRUE(help->Capturing);
    EXPECT_EQ(std::wstring(L"..."), LabelText(L"LAB_KEYBIND0"));
    Click(GetPanelById(1)->GetButton(L"BTN_APPLYOPT"));
    EXPECT_TRUE(IsPanelVisible(1));
    Frame({ SCAN_H });
    EXPECT_FALSE(help->Capturing);
    EXPECT_EQ(std::wstring(L"H"), LabelText(L"LAB_KEYBIND0"));

    Frame();
    Click(GetPanelById(1)->GetButton(L"BTN_APPLYOPT"));
    EXPECT_FALSE(IsPanelVisible(1));
    const std::string applied = ReadFileBytes(L"GameConfiguration.cfg");
    const std::vector<std::string> changed = OptionLines(applied);
    ASSERT_EQ(3u, changed.size()) << applied;
    EXPECT_EQ("\tCHO_SIDE\t1", changed[0]);
    EXPECT_EQ("\tCHC_LAUNCHERSIDE\t0", changed[1]);
    EXPECT_EQ(0u, changed[2].rfind("\tKEY_UI_HELP\tH\t", 0)) << changed[2];

    ShowLauncherSettingsPanel();
    Click(GetPanelById(1)->GetButton(L"BTN_REVERTOPT"));
    EXPECT_TRUE(IsPanelVisible(1));
    Click(GetPanelById(1)->GetButton(L"BTN_APPLYOPT"));
    EXPECT_EQ(Before, ReadFileBytes(L"GameConfiguration.cfg"));
}

// A slider row on the selected line: a held key moves the value by half a percent of
// its range each frame, and near an end it snaps to the end unless the key toward that
// end is held; the value text follows.
TEST_F(LauncherSettingsRowsTest, ASliderStepsWhileAKeyIsHeldAndSnapsToItsEnds)
{
    const int SCAN_LEFT = 0xCB;
    const int SCAN_RIGHT = 0xCD;
    LauncherSettingsCategory = 3;
    ShowLauncherSettingsPanel();
    OptionRowManager* rows = LauncherSettingsRows;
    ASSERT_EQ(1u, rows->SliderRows.ElementNum());
    EXPECT_EQ(0, rows->SelectedLine());
    OptionSlider* volume = QEngine->Options.FindSliderOption(L"SLD_VOLUME");
    EXPECT_EQ(std::wstring(L"100%"), LabelText(L"LAB_SLIDER0"));
    EXPECT_EQ(std::wstring(L"Volume"), LabelText(L"LAB_SLIDEROPT0"));
    Frame({ SCAN_RIGHT });
    Frame({ SCAN_RIGHT });
    EXPECT_FLOAT_EQ(102.0f, volume->m_value);  // 1 a frame: half a percent of 200
    EXPECT_TRUE(volume->m_changed);
    EXPECT_EQ(std::wstring(L"102%"), LabelText(L"LAB_SLIDER0"));
    volume->m_value = 197.0f;                  // within 2 % of the top
    Frame({ SCAN_LEFT });
    EXPECT_FLOAT_EQ(196.0f, volume->m_value);  // moving away from the end: no snap
    Frame();
    EXPECT_FLOAT_EQ(200.0f, volume->m_value);  // let go near the end: it snaps
    volume->m_value = 3.0f;
    Frame({ SCAN_RIGHT });
    EXPECT_FLOAT_EQ(4.0f, volume->m_value);
    Frame();
    EXPECT_FLOAT_EQ(0.0f, volume->m_value);
    EXPECT_EQ(std::wstring(L"0%"), LabelText(L"LAB_SLIDER0"));
}

// More lines than the list shows: the audio category gets ten further check lines, so
// its eleven lines overrun the ten slots of LSB_OPTIONS.
class LauncherSettingsScrollTest : public LauncherSettingsRowsTest {
protected:
    std::string ExtraRows() override
    {
        std::string rows;
        for (int i = 0; i < 10; i++) {
            rows += " " + std::to_string(8 + i) + " CHC_LAUNCHERSIDE OPT_LSIDE AUDIO CHECKBOX";
        }
        return rows;
    }
};

// The keys walk the selection past the last slot: the list scrolls by one line, the
// rows follow their lines, the line that leaves at the top fades and hides its
// controls, and the line that came in takes the keys.
TEST_F(LauncherSettingsScrollTest, TheKeysScrollToALineThatDidNotFitAndTheRowsFollowTheirLines)
{
    LauncherSettingsCategory = 3;
    ShowLauncherSettingsPanel();
    OptionRowManager*     rows = LauncherSettingsRows;
    CSmoothScrollListBox* list = rows->ListBox;
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(11, rows->LineCount());
    ASSERT_EQ(10u, rows->CheckRows.ElementNum());
    ASSERT_EQ(10, list->VisibleRows);
    const OptionSliderRow* top = rows->SliderRows[0];
    OptionCheckRow*        last = rows->CheckRows[9];
    CGuiPanel*             panel = GetPanelById(1);
    Frame();
    EXPECT_FLOAT_EQ(1.0f, top->Line.Fade());
    EXPECT_FLOAT_EQ(0.0f, last->Line.Fade());
    EXPECT_FALSE(last->Track->Visible) << "a line below the list shows nothing";
    EXPECT_FALSE(panel->GetLabel(L"LAB_CHECKOPT9")->Visible);
    EXPECT_TRUE(panel->GetLabel(L"LAB_CHECKOPT8")->Visible);

    for (int line = 1; line <= 9; line++) {
        Frame({ SCAN_DOWN });
        Frame();
        ASSERT_EQ(line, rows->SelectedLine());
    }
    EXPECT_EQ(0, list->FirstVisibleRow) << "the tenth line still fits";
    Frame({ SCAN_DOWN });
    EXPECT_EQ(10, rows->SelectedLine());
    EXPECT_EQ(1, list->FirstVisibleRow);
    // Half way out after the first eased frame: the top line is fading, still shown.
    EXPECT_GT(top->Line.Fade(), 0.0f);
    EXPECT_LT(top->Line.Fade(), 1.0f);
    EXPECT_TRUE(panel->GetLabel(L"LAB_SLIDEROPT0")->Visible);
    for (int i = 0; i < 30; i++) {
        Frame();
    }
    EXPECT_EQ(list->RowPitch, list->SmoothOffset);
    EXPECT_FLOAT_EQ(0.0f, top->Line.Fade());
    EXPECT_FALSE(panel->GetLabel(L"LAB_SLIDEROPT0")->Visible) << "the line scrolled off hides its controls";
    EXPECT_FLOAT_EQ(1.0f, last->Line.Fade());
    EXPECT_TRUE(last->Track->Visible);
    EXPECT_TRUE(panel->GetLabel(L"LAB_CHECKOPT9")->Visible);
    // The eleventh line stands in the tenth slot, and its switch on it.
    EXPECT_FLOAT_EQ(list->Position.y + 9.0f * (float)list->RowPitch, last->Line.Position().y);
    EXPECT_FLOAT_EQ(last->Line.Position().y + 15.0f, last->Track->Position.y);

    OptionCheck* option = QEngine->Options.FindCheckOption(L"CHC_LAUNCHERSIDE");
    const bool before = option->m_value;
    Frame({ SCAN_RETURN });
    EXPECT_NE(before, option->m_value) << "the line that came in takes the keys";
    EXPECT_TRUE(option->m_changed);

    // Another category starts at the top of the list again.
    LauncherSettingsCategory = 1;
    CreateOptionElements();
    EXPECT_EQ(0, list->FirstVisibleRow);
    EXPECT_EQ(0, list->SmoothOffset);
    EXPECT_FLOAT_EQ(1.0f, rows->TitleRows[0]->Line.Fade());
}

// A key another binding of the group holds is refused, and the notice names that
// binding; it is fully visible at once, from 0.1 s to 3.9 s, and gone at 4 s.
TEST_F(LauncherSettingsRowsTest, AKeyTakenByAnotherBindingShowsTheFadingNotice)
{
    const int SCAN_F1 = 0x3B;
    ShowLauncherSettingsPanel();
    OptionRowManager* rows = LauncherSettingsRows;
    ASSERT_EQ(2u, rows->KeybindRows.ElementNum());
    OptionKeybindRow* back = rows->KeybindRows[1];
    QEngine->RunTime = 100.0;
    Click(back->Frame);
    ASSERT_TRUE(back->Capturing);
    Frame({ SCAN_F1 });
    EXPECT_FALSE(back->Capturing);
    EXPECT_EQ(std::wstring(L"F2"), LabelText(L"LAB_KEYBIND1"));
    EXPECT_EQ(std::wstring(L"Taken by Help."), LabelText(L"LAB_NOTIFICATION"));
    auto alpha = [] {
        const CLabel* notice = GetPanelById(1)->GetLabel(L"LAB_NOTIFICATION");
        const CSprite* sprite = GetSprite(notice->TextSprite);
        return GetTextEntry(sprite->TextEntry)->Color.w;
    };
    const struct {
        double Seconds;
        float  Alpha;
    } fade[] = { { 0.05, 0.5f }, { 0.1, 1.0f }, { 2.0, 1.0f }, { 3.9, 1.0f }, { 4.0, 0.0f }, { 9.0, 0.0f } };
    for (const auto& f : fade) {
        QEngine->RunTime = 100.0 + f.Seconds;
        Frame();
        EXPECT_NEAR(f.Alpha, alpha(), 0.02f) << f.Seconds;
    }
}

// ---------------------------------------------------------------------------------

struct ShellRecord {
    std::vector<std::wstring> Opened;
    int                       Checks = 0;
    int                       RunningAfter = 0;   // checks before the game counts as running; 0 never
    DWORD                     Slept = 0;
};
ShellRecord Shell;

HINSTANCE RecordOpen(const wchar_t* file, int)
{
    Shell.Opened.push_back(file);
    return (HINSTANCE)33;
}

bool RecordRunning()
{
    Shell.Checks++;
    return Shell.RunningAfter > 0 && Shell.Checks >= Shell.RunningAfter;
}

void RecordSleep(DWORD milliseconds)
{
    Shell.Slept += milliseconds;
}

TEST(LauncherGameStart, StartsTheGameWaitsAtMostTwoSecondsAndClosesTheLauncher)
{
    EnsureEngineRoot();
    const LauncherShellSeam saved = LauncherShell;
    LauncherShell = { RecordOpen, RecordRunning, RecordSleep };
    HWND window = CreateWindowExW(0, L"STATIC", L"launcher", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    HWND before = QEngine->WindowHandle;
    QEngine->WindowHandle = window;

    struct Case {
        int   RunningAfter;
        int   Checks;
        DWORD Slept;
    };
    const Case cases[] = { { 3, 3, 300 }, { 0, 21, 2200 }, { 1, 1, 100 } };
    for (const Case& c : cases) {
        Shell = ShellRecord{};
        Shell.RunningAfter = c.RunningAfter;
        StartGameFromLauncher();
        ASSERT_EQ(Shell.Opened.size(), 1u);
        EXPECT_EQ(Shell.Opened[0], L"Tessary.exe");
        EXPECT_EQ(Shell.Checks, c.Checks);
        EXPECT_EQ(Shell.Slept, c.Slept);
        MSG message;
        ASSERT_TRUE(PeekMessageW(&message, window, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    }
    QEngine->WindowHandle = before;
    DestroyWindow(window);
    LauncherShell = saved;
}

// The main panel's seven list buttons are placed 48 px apart from (502, 64) with their
// sprites and captions, and every show of the panel hides the seasonal and store buttons
// with their sprites while the list buttons stay shown.
TEST(LauncherMainPanelLayout, ListButtonsMoveWithTheirSpritesAndTheSeasonalButtonsHideWholly)
{
    EnsureEngineRoot();
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* panel = GetPanelById(0);
    ASSERT_NE(nullptr, panel);
    CButton* wishlist = FindLauncherButton(panel, L"BTN_WISHLIST");
    CButton* halloween = FindLauncherButton(panel, L"BTN_HALLOWEEN");
    ASSERT_TRUE(wishlist && halloween);
    // Shown before, as a language switch or a panel file could leave them.
    wishlist->ShowButton(true);
    halloween->ShowButton(true);

    LogCapture log;
    InitLauncherMainPanel();
    ShowLauncherMainPanel();
    const struct {
        const wchar_t* Name;
        float          Y;
    } cases[] = { { L"BTN_PLAY", 64.0f },  { L"BTN_SETTINGS", 112.0f }, { L"BTN_DLCS", 160.0f }, { L"BTN_MODS", 208.0f },
                  { L"BTN_MANUAL", 256.0f }, { L"BTN_LANGUAGE", 304.0f }, { L"BTN_EXIT", 352.0f } };
    ASSERT_EQ(7u, MainPanelButtonList.Buttons.ElementNum());
    EXPECT_EQ(0, MainPanelButtonList.CurrentIndex);
    for (uint32_t i = 0; i < 7; i++) {
        const CButton* button = MainPanelButtonList.Buttons[i];
        EXPECT_STREQ(cases[i].Name, button->KeyName);
        EXPECT_FLOAT_EQ(502.0f, button->Position.x) << i;
        EXPECT_FLOAT_EQ(cases[i].Y, button->Position.y) << i;
        EXPECT_FLOAT_EQ(panel->Position.x + 502.0f, button->ScreenPosition.x) << i;
        EXPECT_FLOAT_EQ(panel->Position.y + cases[i].Y, button->ScreenPosition.y) << i;
        EXPECT_TRUE(button->Visible) << i;
        ASSERT_GT(button->SpriteIds.ElementNum(), 0u) << i;
        for (uint32_t e = 0; e < button->SpriteIds.ElementNum(); e++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[e]);
            ASSERT_NE(nullptr, sprite);
            EXPECT_FLOAT_EQ(cases[i].Y + sprite->Offset.y, sprite->Trans.y) << i << " " << e;
        }
    }
    for (const CButton* button : { wishlist, halloween }) {
        EXPECT_FALSE(button->Visible);
        for (uint32_t e = 0; e < button->SpriteIds.ElementNum(); e++) {
            EXPECT_FALSE(GetSprite(*button->SpriteIds[e])->Visible) << Narrow(button->KeyName) << " " << e;
        }
    }
    EXPECT_FALSE(log.Contains("GetButton")) << log.Text();
    MainPanelButtonList.Clear();
}

}   // namespace

namespace {

class LauncherHotkeyTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(true);
    }
};

TEST_F(LauncherHotkeyTest, TheHelpLineFollowsTheInputMethod)
{
    const HotkeyEntry entries[2] = {
        { { 24, 0 }, 1, L"CAP_NO_SUCH_TEXT", false },   // KEY_APPLY
        { { 61, 21 }, 2, nullptr, true },                // KEY_UI_BACK and KEY_REVERT, highlighted
    };
    struct Case {
        int         Method;
        std::string Text;
    };
    const Case cases[] = {
        { 0, "<Cec8d17ff>[NUMPADENTER] <C>CAP_NO_SUCH_TEXT    <C794f1bff>[ESCAPE] [BACK] <C>  " },
        { 1, "JOYSTICKBUTTON4 CAP_NO_SUCH_TEXT    <C808080ff>JOYSTICKBUTTON2 JOYSTICKBUTTON3 <C>  " },
    };
    for (const Case& c : cases) {
        QEngine->InputDeviceKind = c.Method;
        LogCapture log;
        EXPECT_EQ(Narrow(ComposeHotkeyText(2, entries)), c.Text) << c.Method;
        EXPECT_TRUE(log.Contains("Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <CAP_NO_SUCH_TEXT>"));
    }
}

// The shipped main panel names each button's caption by text key; the captions follow
// the chosen language's text table.
// The resolution choice lists the device's display modes and selects the current one;
// applying a chosen mode sets the resolution written to the configuration, unless the
// configuration keeps its resolution (which a change in the settings panel lifts).
TEST_F(LauncherHotkeyTest, TheChosenDisplayModeIsAppliedUnlessTheResolutionIsKept)
{
    ScratchFolder folder{ L"LauncherResolution" };
    QEngine->ApplicationKind = APPLICATION_LAUNCHER;
    OptionDataContainer& options = QEngine->Options;
    const bool hadDevice = GetRenderDevice() != nullptr;
    InitRenderDevice();
    RenderDevice* device = GetRenderDevice();
    const int savedCount = device->ResolutionCount;
    device->ResolutionCount = 0;
    AddResolution(device, 1280, 720);
    AddResolution(device, 1600, 900);
    AddResolution(device, 1920, 1080);
    QEngine->DisplayWidth = 1600;
    QEngine->DisplayHeight = 900;
    ASSERT_TRUE(FillLauncherResolutionChoice(options, 1600, 900));
    OptionChoice* choice = options.FindChoiceOption(L"CHO_RESOLUTION");
    ASSERT_NE(nullptr, choice);
    ASSERT_EQ(3u, choice->m_keyNames.ElementNum());
    EXPECT_STREQ(L"1280 x 720", choice->m_keyNames[0]->Text);
    EXPECT_EQ(1, choice->m_selectedIndex);

    struct Case {
        int  Index;
        bool Kept;
        int  Width, Height;
    };
    const Case cases[] = { { 2, false, 1920, 1080 }, { 0, true, 1920, 1080 }, { 0, false, 1280, 720 } };
    for (const Case& c : cases) {
        LogCapture log;
        QEngine->ResolutionLocked = c.Kept ? 1 : 0;
        choice->m_selectedIndex = c.Index;
        choice->m_changed = true;
        ASSERT_TRUE(ApplyLauncherOptions(options));
        EXPECT_EQ(c.Width, QEngine->DisplayWidth) << c.Index;
        EXPECT_EQ(c.Height, QEngine->DisplayHeight) << c.Index;
        const std::string written = ReadFileBytes(L"GameConfiguration.cfg");
        const std::string line = "Resolution: " + std::to_string(c.Width) + " " + std::to_string(c.Height);
        EXPECT_NE(std::string::npos, written.find(line)) << written;
        EXPECT_FALSE(log.Contains("CHO_RESOLUTION index")) << log.Text();
    }
    device->ResolutionCount = savedCount;
    QEngine->ResolutionLocked = 0;
    if (!hadDevice) {
        DestroyRenderDevice();
    }
}

class LauncherCaptionsTest : public FreshEngineRootTest {
protected:
    void TearDown() override
    {
        Panel.ReleaseControls();
        ClearTextTable(&MainTextList);
        ClearTextTable(&EnglishTextList);
        EnglishTextListLoaded = false;
        FreshEngineRootTest::TearDown();
    }
    // The text of the button's first text sprite ("?" when it has none).
    static std::wstring Caption(const CButton* button)
    {
        for (uint32_t i = 0; button && i < button->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
            if (sprite && sprite->Kind == SpriteKindText) {
                const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry);
                return entry ? entry->Text : L"?";
            }
        }
        return L"?";
    }
    CGuiPanel Panel;
};

TEST_F(LauncherCaptionsTest, MainPanelButtonsShowTheirCaptionsInTheChosenLanguage)
{
    struct Case {
        const wChar* Button;
        const wChar* English;
        const wChar* German;
    };
    const Case cases[] = {
        { L"BTN_PLAY", L"Play", L"Spielen" },
        { L"BTN_SETTINGS", L"Settings", L"Einstellungen" },
        { L"BTN_DLCS", L"Expansions", L"Erweiterungen" },
        { L"BTN_MODS", L"Mods", L"Mods" },
        { L"BTN_MANUAL", L"Manual", L"Handbuch" },
        { L"BTN_LANGUAGE", L"Language", L"Sprache" },
        { L"BTN_EXIT", L"Exit", L"Beenden" },
        { L"BTN_HALLOWEEN", L"Harvest night", L"Erntenacht" },
        { L"BTN_WISHLIST", L"Store page", L"Shopseite" },
    };
    for (uint32_t language : { 0u, 1u }) {
        QEngine->gameLanguage = language;
        InitTextTables();
        LogCapture log;
        Panel.ReleaseControls();
        Panel.Load(L"MorvaData\\Panels\\Launcher\\LAUNCHER_Main.pan");
        for (const Case& c : cases) {
            CButton* button = FindLauncherButton(&Panel, c.Button);
            ASSERT_NE(nullptr, button);
            EXPECT_STREQ(c.Button, button->KeyName);
            EXPECT_EQ(std::wstring(language ? c.German : c.English), Caption(button)) << language;
        }
        EXPECT_FALSE(log.Contains("LoadTextVariable")) << log.Text();
        EXPECT_FALSE(log.Contains("GetButton")) << log.Text();
    }
}

// A language switch re-reads every keyed caption; a key the new list lacks keeps the
// old text and is logged, and a text without a key is left alone.
TEST_F(LauncherCaptionsTest, RefreshTextsRereadsKeyedCaptionsInTheNewLanguage)
{
    ScratchFolder folder{ L"LauncherCaptions" };
    ASSERT_TRUE(CopyShippedFile(L"Data\\Texts\\english\\misc.txt"));
    ASSERT_TRUE(CopyShippedFile(L"Data\\Texts\\german\\misc.txt"));
    QEngine->gameLanguage = 0;
    InitTextTables();
    ASSERT_TRUE(WriteDataFile(L"captions.pan",
                              "Button:\t{\r\n\tKeyName:\tBTN_A\r\n\tText:\t{\r\n\t\tTextKN:\tLAUNCHER_PLAY\r\n\t}\r\n}\r\n"
                              "Button:\t{\r\n\tKeyName:\tBTN_B\r\n\tText:\t{\r\n\t\tText:\tPlain\r\n\t}\r\n}\r\n"
                              "Button:\t{\r\n\tKeyName:\tBTN_C\r\n\tText:\t{\r\n\t\tTextKN:\tLAUNCHER_EXIT\r\n\t}\r\n}\r\n"
                              "Label:\t{\r\n\tKeyName:\tLAB_A\r\n\tText:\t{\r\n\t\tTextKN:\tLAUNCHER_LANGUAGE\r\n\t}\r\n}\r\n"));
    Panel.Load(L"captions.pan");
    ASSERT_EQ(3u, Panel.Button.ElementNum());
    ASSERT_EQ(1u, Panel.Label.ElementNum());
    EXPECT_EQ(std::wstring(L"Exit"), Caption(Panel.Button[2]));
    // BTN_C's key is one the German list will not know.
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        const CSprite* sprite = GetSprite(*Panel.Button[2]->SpriteIds[0]);
        wcscpy(GetTextEntry(sprite->TextEntry)->KeyName, L"CAP_NO_SUCH_TEXT");
    }

    QEngine->gameLanguage = 1;
    InitTextTables();
    LogCapture log;
    Panel.RefreshTexts();
    EXPECT_EQ(std::wstring(L"Spielen"), Caption(Panel.Button[0]));
    EXPECT_EQ(std::wstring(L"Plain"), Caption(Panel.Button[1]));
    EXPECT_EQ(std::wstring(L"Exit"), Caption(Panel.Button[2]));
    EXPECT_EQ(std::wstring(L"Sprache"), std::wstring(Panel.Label[0]->GetText()));
    EXPECT_TRUE(log.Contains("Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <CAP_NO_SUCH_TEXT>"))
        << log.Text();
    EXPECT_EQ(1, log.Count("GetTextFromTextListByKeyName GetTextByKeyname"));
}

}   // namespace

TEST(LauncherControlLookup, AMissingControlIsLoggedOncePerPanelFile)
{
    // A panel file without its controls (or a panel left empty because its file is
    // missing) is looked up every frame: the log names each missing control once.
    CGuiPanel empty;
    copywchar(L"MorvaData\\Panels\\Launcher\\Gone.pan", GUI_PANEL_PATH_CAPACITY, empty.PanelFileName);
    CGuiPanel other;
    copywchar(L"MorvaData\\Panels\\Launcher\\Other.pan", GUI_PANEL_PATH_CAPACITY, other.PanelFileName);
    LogCapture log;
    for (int frame = 0; frame < 60; frame++) {
        EXPECT_EQ(FindLauncherButton(&empty, L"BTN_PLAY"), nullptr);
        EXPECT_EQ(FindLauncherLabel(&empty, L"LAB_VERSION"), nullptr);
        FindLauncherButton(&other, L"BTN_PLAY");
    }
    EXPECT_EQ(log.Count("Error!!! GetButton S <BTN_PLAY> in panel <MorvaData\\Panels\\Launcher\\Gone.pan>"), 1);
    EXPECT_EQ(log.Count("Error!!! GetLabelId <LAB_VERSION> <MorvaData\\Panels\\Launcher\\Gone.pan>"), 1);
    EXPECT_EQ(log.Count("Error!!! GetButton S <BTN_PLAY> in panel <MorvaData\\Panels\\Launcher\\Other.pan>"), 1);
    EXPECT_EQ(log.Count("Error!!!"), 3);
}
