// Buttons over scripted mouse frames (the click machine, looks, outlines and sizing) and
// the panel's look-up by key, clones, bringing to the front, radio selection and reload.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_ScriptSystem.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The look-up test compares log lines with this folder and file name spelled out, so a change here
// has to be made there too.
const wchar_t* const Folder = L"ButtonFixtures";

// Gives each test a panel of its own and puts the globals that buttons read into a known state:
// the cursor, the pointer's freedom and the script table. One test empties that table, so filling
// it again here keeps the tests independent of their order.
class GuiButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
        InstallScriptCoreServices();           // click scripts run as in the game
    }
    // Runs even when an assertion ends a test early, so the controls are released in that case
    // too.
    void TearDown() override { Panel.ReleaseControls(); }
    // The text replaces the same file each time, and the file stays on disk, which lets
    // Panel.Reload read it again later in a test.
    void Load(const std::string& text) { Panel.Load(WriteFixture(Folder, L"buttons.pan", text).c_str()); }
    CGuiPanel Panel;
};

// One update of the mouse: where the pointer is and what the left button did.
struct Frame {
    // The first five values are input for Step, the other five the state expected after it. A
    // Frame written with five values leaves the rest false, which is harmless where a test checks
    // the button itself.
    float X, Y;
    bool  Press, Down, Release;
    bool  Pressed, ReleasedOver, Clicked, Armed, Hovered;
};

// Writes the cursor state directly and runs one update, so a test decides exactly what the button
// sees in a frame. The pointer is freed each time, because the button may have taken it in the
// step before.
void Step(CButton* button, const Frame& f)
{
    Input.Cursor.renderPos = qeFloat2(f.X, f.Y);
    Input.Cursor.leftPressed = f.Press;
    Input.Cursor.leftDown = f.Down;
    Input.Cursor.leftReleased = f.Release;
    GuiMouseFree = true;
    button->UpdateButton(true);
}

// Entries count the sprites first and the texts behind them: with three sprites, entry 2 is the
// last sprite and entry 3 the first text.
bool Shown(const CButton* button, int entry)
{
    return GetSprite(button->EntrySprite(entry))->Visible;
}

// Three sprites and three texts, so look n is entry n together with entry n + 3. The box spans 100
// to 180 across and 100 to 130 down, which the pointer positions in the tests rely on.
const char* const TYPE1 = "Button: { KeyName: BTN_ONE Position: 100 100 Size: 80 30 Type: 1\n"
                          "  Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 }\n"
                          "  Text: { Text: Normal } Text: { Text: Hover } Text: { Text: Third } }\n";

} // namespace

TEST_F(GuiButtons, ClickMachineOverScriptedMouseFrames)
{
    Load(TYPE1);
    ASSERT_EQ(1u, Panel.Button.ElementNum());
    CButton* button = Panel.Button[0];
    EXPECT_EQ(3, button->SpriteCount);
    EXPECT_EQ(3, button->TextCount);
    struct Scenario {
        const char*        What;
        bool               Disabled;
        std::vector<Frame> Frames;
    };
    // Armed carries a press from frame to frame. In "press, release" the press arms the button,
    // the held frame clears Pressed but keeps Armed, and the release over the box gives
    // ReleasedOver and Clicked and disarms. Moving off to x 300 keeps it armed without hover, and
    // the release there disarms it without a click. A disabled button still reports hover but does
    // not arm.
    const Scenario scenarios[] = {
        { "press, move off, release", false,
          { { 120, 110, true, true, false, true, false, false, true, true },
            { 300, 110, false, true, false, false, false, false, true, false },
            { 300, 110, false, false, true, false, false, false, false, false } } },
        { "press, release", false,
          { { 120, 110, true, true, false, true, false, false, true, true },
            { 121, 111, false, true, false, false, false, false, true, true },
            { 121, 111, false, false, true, false, true, true, false, true } } },
        { "disabled", true,
          { { 120, 110, true, true, false, false, false, false, false, true },
            { 120, 110, false, false, true, false, false, false, false, true } } },
        { "edge of the box is outside", false,
          { { 100, 110, true, true, false, false, false, false, false, false } } },
    };
    // The click script counts its runs in a script slot that nothing else writes.
    ASSERT_TRUE(WriteFileBytes(L"ButtonClick.sal", "int n = 0 ;\nscriptvar GetValue int 5 n ;\nmath n = n + 1 ;\n"
                                                   "scriptvar SetValue int 5 n ;\n"));
    const int32_t scriptId = LoadScriptSystemFromFile(L"ButtonClick.sal");
    ASSERT_GE(scriptId, 0);
    CScriptSystem* clickScript = GetScriptSystem(scriptId);
    for (const Scenario& s : scenarios) {
        // The reset comes first, so an armed state or a click from the scenario before is gone,
        // and whatever it clears, Disabled and the script id set below it hold.
        button->ResetState();
        button->Disabled = s.Disabled;
        button->OnButtonClickScriptId = scriptId;
        for (size_t i = 0; i < s.Frames.size(); i++) {
            const Frame& f = s.Frames[i];
            // The slot goes on counting through all scenarios, so each frame compares with the
            // value just before its own step and not with a fixed number.
            const int32_t runs = clickScript->ScriptVarInt[5];
            Step(button, f);
            EXPECT_EQ(f.Pressed, button->Pressed) << s.What << ", frame " << i;
            EXPECT_EQ(f.ReleasedOver, button->ReleasedOver) << s.What << ", frame " << i;
            EXPECT_EQ(f.Clicked, button->Clicked) << s.What << ", frame " << i;
            EXPECT_EQ(f.Armed, button->Armed) << s.What << ", frame " << i;
            EXPECT_EQ(f.Hovered, button->Hovered) << s.What << ", frame " << i;
            EXPECT_EQ(f.Clicked ? runs + 1 : runs, clickScript->ScriptVarInt[5])
                << s.What << ": the click script, frame " << i;
        }
    }
    button->Disabled = true;
    // Click in code obeys Disabled as the mouse does: it answers false here and true once the
    // button is enabled again.
    EXPECT_FALSE(button->Click());
    // The pointer is inside the box, so this also shows that the disabled look wins over the hover
    // look.
    Step(button, Frame{ 120, 110, false, false, false });
    EXPECT_TRUE(Shown(button, 2)) << "a disabled button shows its third look";
    EXPECT_TRUE(Shown(button, 5));
    EXPECT_FALSE(Shown(button, 0));
    button->Disabled = false;
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(button->Clicked);
    // Takes the script off the button before TearDown releases the controls.
    button->OnButtonClickScriptId = -1;
}

TEST_F(GuiButtons, LooksRolloverOutlineAndSizing)
{
    Load(std::string(TYPE1) +
         "Button: { KeyName: BTN_SINGLE Position: 0 0 Size: 50 50 Type: 1\n"
         "  Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 }\n"
         "  Text: { Text: Only } }\n"
         "Button: { KeyName: BTN_TRIANGLE Position: 300 300 Size: 100 100 Shape: 3 0 0 100 0 0 100 }\n"
         "Button: { KeyName: BTN_THREE Position: 10 400 Size: 200 20 Type: 2\n"
         "  Sprite: { SourceRect: 0 10 0 20 } Sprite: { SourceRect: 10 14 0 20 } Sprite: { SourceRect: 14 26 0 20 }\n"
         "  Sprite: { SourceRect: 0 10 0 20 } Sprite: { SourceRect: 10 14 0 20 } Sprite: { SourceRect: 14 26 0 20 } }\n"
         "Button: { KeyName: BTN_EMPTY_SHAPE Position: 600 0 Size: 10 10 Shape: 0 }\n");
    ASSERT_EQ(5u, Panel.Button.ElementNum());
    CButton* one = Panel.GetButton(L"BTN_ONE");
    struct Look {
        float X;
        bool  Disabled;
        bool  Entries[6];
    };
    // The rows are idle, hovered and disabled. In each row one sprite and the text three entries
    // behind it are shown: entries 0 and 3, 1 and 4, or 2 and 5.
    const Look looks[] = {
        { 500, false, { true, false, false, true, false, false } },
        { 120, false, { false, true, false, false, true, false } },
        { 120, true, { false, false, true, false, false, true } },
    };
    for (const Look& l : looks) {
        one->Disabled = l.Disabled;
        Step(one, Frame{ l.X, 110, false, false, false });
        for (int e = 0; e < 6; e++) {
            EXPECT_EQ(l.Entries[e], Shown(one, e)) << "x " << l.X << " disabled " << l.Disabled << " entry " << e;
        }
    }
    one->Disabled = false;
    // The last row of the table left the pointer on the button. It has to leave first, or the next
    // step would not be an arrival and RolloverStarted would stay false.
    Step(one, Frame{ 500, 110, false, false, false });
    Step(one, Frame{ 120, 110, false, false, false });
    EXPECT_TRUE(one->RolloverStarted);
    Step(one, Frame{ 121, 110, false, false, false });
    EXPECT_FALSE(one->RolloverStarted) << "only on the frame the pointer arrives";

    CButton* single = Panel.GetButton(L"BTN_SINGLE");
    // This button has three sprites but one text, so entry 3 is that text. Hovering picks the
    // second sprite, and a text bound to the first look alone would vanish here.
    Step(single, Frame{ 20, 20, false, false, false });
    EXPECT_TRUE(Shown(single, 3)) << "one text stays visible in every look";

    CButton* triangle = Panel.GetButton(L"BTN_TRIANGLE");
    // The keyword gives a count and then points relative to the button at (300, 300). The pointer
    // is at (10, 10) in the triangle, where 10 + 10 is below 100; the next step at (90, 90) is
    // still in the 100 x 100 box but beyond the slanted side.
    Step(triangle, Frame{ 310, 310, false, false, false });
    EXPECT_TRUE(triangle->Hovered);
    Step(triangle, Frame{ 390, 390, false, false, false });
    EXPECT_FALSE(triangle->Hovered) << "the corner outside the triangle";
    EXPECT_EQ(4u, triangle->Shape.ElementNum()) << "closed by repeating the first point";
    // A count of 0 leaves the list empty: there is no first point to close the outline with.
    EXPECT_EQ(0u, Panel.GetButton(L"BTN_EMPTY_SHAPE")->Shape.ElementNum());

    CButton* three = Panel.GetButton(L"BTN_THREE");
    // The parts are 10, 4 and 12 wide in a button of 200 at x 10. The left part stays at 10, the
    // middle starts at 10 + 10 = 20 and is stretched over 200 - 10 - 12 = 178, and the right part
    // starts at 10 + 200 - 12 = 198.
    EXPECT_EQ(10.0f, GetSprite(three->EntrySprite(0))->Trans.x);
    EXPECT_EQ(20.0f, GetSprite(three->EntrySprite(1))->Trans.x);
    EXPECT_FLOAT_EQ(178.0f / 4.0f, GetSprite(three->EntrySprite(1))->Scale.x);
    EXPECT_EQ(198.0f, GetSprite(three->EntrySprite(2))->Trans.x);
    // The second set of three, entries 3 to 5, is laid out over the same places as the first.
    EXPECT_EQ(198.0f, GetSprite(three->EntrySprite(5))->Trans.x);
}

TEST_F(GuiButtons, LookUpByKeyAndItsMiss)
{
    Load("Button: { KeyName: BTN_A } Button: { KeyName: BTN_B } Button: { KeyName: BTN_C } Button: { KeyName: BTN_B }\n"
         "Label: { KeyName: LAB_PROTO Text: { Text: Prototype } }\n");
    // Starts as true, so the check below proves that a successful look-up clears the flag and does
    // not just leave it alone.
    bool notFound = true;
    EXPECT_EQ(Panel.Button[1], Panel.GetButton(L"BTN_B", &notFound)) << "the earlier of two equal keys";
    EXPECT_FALSE(notFound);
    // GetButtonId has to agree with GetButton on the double key: the first BTN_B has index 1, and
    // 1 + 2 = 3.
    EXPECT_EQ(3, Panel.GetButtonId(L"BTN_B") + 2);
    const std::string file = "ButtonFixtures\\buttons.pan";
    LogCapture log;
    // A miss still gives a usable control, so callers can go on without a null check. The flag and
    // the log line are what tell it from a hit.
    CButton* missed = Panel.GetButton(L"BTN_NONE", &notFound);
    EXPECT_TRUE(notFound);
    EXPECT_TRUE(log.Contains("Error!!! GetButton S <BTN_NONE> in panel <" + file + ">"));
    ASSERT_NE(nullptr, missed);
    for (uint32_t i = 0; i < Panel.Button.ElementNum(); i++) {
        EXPECT_NE(Panel.Button[i], missed) << "a miss never answers with a control of the panel";
    }
    // Writing to the control a miss returned must not change a real button, which it would if the
    // first one were handed out.
    missed->Disabled = true;
    EXPECT_FALSE(Panel.Button[0]->Disabled);
    Panel.GetButton(-1, &notFound);
    EXPECT_TRUE(notFound);
    EXPECT_TRUE(log.Contains("Error!!! GetButton D <-1> in panel <" + file + ">"));
    // A missed id is 0, which is also the id of the first label, so the value alone does not tell
    // a caller that the key was wrong.
    EXPECT_EQ(0, Panel.GetLabelId(L"LAB_NONE"));
    EXPECT_TRUE(log.Contains("Error!!! GetLabelId <LAB_NONE> <" + file + ">"));
    EXPECT_NE(nullptr, Panel.GetListBox(L"LSB_NONE")) << "an empty list gives a stand-by control, not null";
    EXPECT_TRUE(log.Contains("Error!!! GetListBox <" + file + "> <LSB_NONE>"));
    // A null key counts as a miss too, and the log shows it as an empty name.
    EXPECT_NE(nullptr, Panel.GetSpriteHolder(nullptr));
    EXPECT_TRUE(log.Contains("Error!! GetSpriteHolder:<> in panel <" + file + ">"));
}

TEST_F(GuiButtons, ClonesAreIndependentAndRaiseOnce)
{
    Load("Label: { KeyName: LAB_PROTO Text: { Text: Prototype } }\n"
         "Button: { KeyName: BTN_PROTO Type: 1 Sprite: { SourceRect: 0 8 0 8 } Text: { Text: Go } }\n"
         "SpriteHolder: { KeyName: SPR_A Sprite: { SourceRect: 0 8 0 8 } }\n"
         "SpriteHolder: { KeyName: SPR_B Sprite: { SourceRect: 0 8 0 8 } }\n");
    // CreationCounter is the next free draw order: a new control takes its value and moves it on
    // by one, so later clones lie behind one another in creation order.
    const int32_t firstCreation = Panel.CreationCounter;
    const int32_t a = Panel.CloneLabel(L"LAB_PROTO");
    const int32_t b = Panel.CloneLabel(L"LAB_PROTO");
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(firstCreation, Panel.Label[1]->DrawOrder);
    EXPECT_EQ(firstCreation + 1, Panel.Label[2]->DrawOrder);
    // A clone gets no key, so the prototype's key keeps naming the prototype alone, as the look-up
    // at the end of the label part shows.
    EXPECT_STREQ(L"", Panel.Label[1]->KeyName);
    // Changing one clone has to leave the prototype and the other clone alone, which fails if they
    // share a text entry.
    Panel.Label[1]->SetText(L"First clone");
    EXPECT_STREQ(L"Prototype", Panel.Label[0]->GetText());
    EXPECT_STREQ(L"Prototype", Panel.Label[2]->GetText());
    EXPECT_EQ(Panel.Label[0], Panel.GetLabel(L"LAB_PROTO"));

    const int32_t c = Panel.CloneButton(L"BTN_PROTO");
    ASSERT_EQ(1, c);
    Panel.Button[1]->SetText(L"Clone");
    // The prototype has one sprite, so entry 1 is its text. The sprite leads to the text entry,
    // whose content must still be the loaded one.
    const GuiTextEntry* protoText = GetTextEntry(GetSprite(Panel.Button[0]->EntrySprite(1))->TextEntry);
    EXPECT_STREQ(L"Go", protoText->Text);
    EXPECT_EQ(1, Panel.Button[1]->ButtonType);
    // The sprite ids have to differ as well; with a shared sprite, hiding one button's look would
    // hide the other's.
    EXPECT_NE(Panel.Button[0]->EntrySprite(0), Panel.Button[1]->EntrySprite(0));

    const int32_t before = Panel.CreationCounter;
    Panel.BringToFrontSpriteHolder(L"SPR_A");
    // SPR_A already holds the highest draw order after the first call, so the second has nothing
    // to do. Without that rule, raising a control every frame would use up ids without end.
    Panel.BringToFrontSpriteHolder(L"SPR_A");
    EXPECT_EQ(before + 1, Panel.CreationCounter) << "raising twice in a row takes one id";
    EXPECT_EQ(before, Panel.SpriteHolder[0]->DrawOrder);
    LogCapture log;
    const int32_t orderB = Panel.SpriteHolder[1]->DrawOrder;
    Panel.BringToFrontSpriteHolder(L"SPR_NONE");
    // A missed key must raise nothing, unlike the missed clone below, which falls back on the
    // first holder and makes a real third one at index 2.
    EXPECT_EQ(orderB, Panel.SpriteHolder[1]->DrawOrder);
    EXPECT_TRUE(log.Contains("Error!!! BringToFrontSpriteHolder <SPR_NONE>"));
    EXPECT_EQ(2, Panel.CloneSpriteHolder(L"SPR_NONE")) << "a missed prototype clones the first";
    EXPECT_TRUE(log.Contains("Error!!! CloneSpriteHolder <SPR_NONE>"));
}

// A panel as its file made it is not held; each clone and each control made in code marks
// it held (a reload from the file would drop them), a clone that makes nothing does not.
TEST_F(GuiButtons, ClonesAndControlsMadeInCodeMarkThePanelHeld)
{
    // Each row holds a lambda without captures, which converts to a plain function pointer. That
    // lets calls with quite different arguments share one check.
    const struct {
        const char* Name;
        bool        Makes;
        int32_t (*Make)(CGuiPanel&);
    } cases[] = {
        { "CloneButton", true, [](CGuiPanel& p) { return p.CloneButton(L"BTN_PROTO"); } },
        { "CloneButtonByIndex", true, [](CGuiPanel& p) { return p.CloneButtonByIndex(0); } },
        { "CloneLabel", true, [](CGuiPanel& p) { return p.CloneLabel(L"LAB_PROTO"); } },
        { "CloneSpriteHolderByIndex", true, [](CGuiPanel& p) { return p.CloneSpriteHolderByIndex(0); } },
        { "CloneEditBox", true, [](CGuiPanel& p) { return p.CloneEditBox(L"EDB_PROTO"); } },
        { "AddSpriteHolder", true,
          [](CGuiPanel& p) {
              return p.AddSpriteHolder(qeFloat3(1, 1, 1), qeFloat4(0, 8, 0, 8), qeFloat2(1, 1), qeFloat2(0, 0));
          } },
        { "AddLabel", true, [](CGuiPanel& p) { return p.AddLabel(qeFloat4(1, 1, 1, 1), qeFloat2(0, 0), qeFloat2(8, 8)); } },
        { "CloneLabelByIndex out of range", false, [](CGuiPanel& p) { return p.CloneLabelByIndex(7); } },
        { "CloneButtonByIndex below 0", false, [](CGuiPanel& p) { return p.CloneButtonByIndex(-1); } },
    };
    for (const auto& c : cases) {
        // The same panel is loaded afresh for each row, so a row sees one prototype of each kind
        // and not what the row before made.
        Load("Label: { KeyName: LAB_PROTO Text: { Text: Prototype } }\n"
             "Button: { KeyName: BTN_PROTO Type: 1 Sprite: { SourceRect: 0 8 0 8 } Text: { Text: Go } }\n"
             "SpriteHolder: { KeyName: SPR_A Sprite: { SourceRect: 0 8 0 8 } }\n"
             "EditBox: { KeyName: EDB_PROTO Position: 8 120 Size: 100 16 Sprite: { SourceRect: 0 8 0 8 } "
             "Text: { Font: 0 Width: 100 } }\n");
        EXPECT_FALSE(Panel.ControlsHeld) << c.Name << ": a panel as loaded";
        LogCapture log;
        const int32_t made = c.Make(Panel);
        // A maker answers with the index of the new control or with a negative number when it made
        // nothing. The held flag has to agree with that answer.
        EXPECT_EQ(c.Makes, made >= 0) << c.Name;
        EXPECT_EQ(c.Makes, Panel.ControlsHeld) << c.Name;
        Panel.ReleaseControls();
        // Cleared by hand, because the panel object is reused and the next row expects the flag to
        // be false right after its load.
        Panel.ControlsHeld = false;
    }
}

TEST_F(GuiButtons, RadioSelectionAndReloadKeepState)
{
    Load("RadioButton: { KeyName: RAD_A } RadioButton: { KeyName: RAD_B } RadioButton: { KeyName: RAD_C }\n"
         "Label: { KeyName: LAB_ONE Text: { Text: One } } Label: { KeyName: LAB_TWO Text: { Text: Two } }\n");
    // The block sets no group, so the groups are made here: A and B share group 2, while C is
    // alone in group 3.
    Panel.RadioButton[0]->GroopIndex = 2;
    Panel.RadioButton[1]->GroopIndex = 2;
    Panel.RadioButton[2]->GroopIndex = 3;
    Panel.RadioButton[0]->Checked = true;
    Panel.RadioButton[2]->Checked = true;
    // Selecting B has to uncheck A and mark it as changed, since both are in group 2. C is left
    // out of it, so two radio buttons of one panel can be checked at once.
    Panel.SelectRadioButton(L"RAD_B");
    EXPECT_FALSE(Panel.RadioButton[0]->Checked);
    EXPECT_TRUE(Panel.RadioButton[0]->Changed);
    EXPECT_TRUE(Panel.RadioButton[1]->Checked);
    EXPECT_TRUE(Panel.RadioButton[1]->Clicked);
    EXPECT_TRUE(Panel.RadioButton[2]->Checked) << "another group keeps its state";
    EXPECT_FALSE(Panel.RadioButton[2]->Changed);
    Panel.SelectRadioButton(L"RAD_NONE");
    EXPECT_TRUE(Panel.RadioButton[1]->Checked) << "a missed key changes no group";

    Panel.Visible = false;
    // Reload builds the controls anew from the file, so what was set in code survives only if it
    // is carried over. First the hidden panel is tried, then a visible panel with one hidden
    // label.
    Panel.Reload();
    EXPECT_FALSE(Panel.Visible);
    ASSERT_EQ(2u, Panel.Label.ElementNum());

    Panel.SetVisible(true);
    Panel.GetLabel(L"LAB_TWO")->Visible = false;
    Panel.Reload();
    EXPECT_TRUE(Panel.Visible);
    ASSERT_EQ(2u, Panel.Label.ElementNum());
    EXPECT_TRUE(Panel.GetLabel(L"LAB_ONE")->Visible);
    // The flag was set in code and the file knows nothing of it. LAB_TWO is second before and
    // after the reload, so it gets its own flag back; a file with reordered labels would hand it
    // to another one.
    EXPECT_FALSE(Panel.GetLabel(L"LAB_TWO")->Visible) << "visible flags come back by position";
    EXPECT_STREQ(L"Two", Panel.GetLabel(L"LAB_TWO")->GetText());
}

// Without the script core's table a button keeps its click script's id, but a click runs
// nothing and a clean forgets the id without releasing the pool's slot.
TEST_F(GuiButtons, ClickScriptWithoutScriptCoreRunsNothing)
{
    Load(TYPE1);
    ASSERT_EQ(1u, Panel.Button.ElementNum());
    CButton* button = Panel.Button[0];
    ASSERT_TRUE(WriteFileBytes(L"IdleClick.sal", "int n = 0 ;\nscriptvar GetValue int 6 n ;\nmath n = n + 1 ;\n"
                                                 "scriptvar SetValue int 6 n ;\n"));
    const int32_t scriptId = LoadScriptSystemFromFile(L"IdleClick.sal");
    ASSERT_GE(scriptId, 0);
    CScriptSystem* clickScript = GetScriptSystem(scriptId);
    const int32_t runs = clickScript->ScriptVarInt[6];

    // A default-made table holds no services. The buttons reach scripts through this table, so
    // from here on a click has nothing to call, though the pool and its script are still there.
    ButtonScriptServicesTable = ButtonScriptServices();
    button->OnButtonClickScriptId = scriptId;
    // The click itself still counts and sets Clicked; just the script behind it is left out.
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(button->Clicked);
    EXPECT_EQ(runs, clickScript->ScriptVarInt[6]) << "no click script ran";
    button->CleanScripts();
    EXPECT_EQ(-1, button->OnButtonClickScriptId);
    // The slot still gives the same script object, which is why it can be put on the button again
    // below without loading it a second time.
    EXPECT_EQ(clickScript, GetScriptSystem(scriptId)) << "the pool's slot is not released";
    EXPECT_TRUE(clickScript->Created);

    // Puts the services back before the second half, which shows that the table is consulted at
    // the click and not once when the button is made.
    InstallScriptCoreServices();
    button->OnButtonClickScriptId = scriptId;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(runs + 1, clickScript->ScriptVarInt[6]) << "filled again, the click runs its script";
    button->CleanScripts();
    EXPECT_EQ(-1, button->OnButtonClickScriptId);
}
