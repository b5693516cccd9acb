// The question and event panel (panel 34) of the data tree over the data tree's harvest
// event: what opening pauses and hides and closing gives back, the opening second and the
// press guard, the answer that runs its script of the events table, where the answers
// stand, the one-answer event, a modal panel that the event waits for, a picture name
// from a script that leaves the data tree, the camera stopped and the pop-up sound played
// into the null sound device.
#include "NewGameFixture.h"
#include "EventPanel.h"
#include "GameOverPanel.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_EventsManager.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "SoundTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Event panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t HARVEST = 0;

class EventPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        EventPanel = EventPanelState();
        SavedEvents = GetScriptGameHooks().Events;
        GetScriptGameHooks().Events = &GameGlobal.GameEvents;   // the events the scripts find, as the game sets it
        GetEventPanelData() = EventPanelData();
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
        CScriptPointer globals;
        ASSERT_TRUE(globals.CreateScriptAct(L"Data\\Scripts\\InitGlobalVar.sal", nullptr));
        globals.RunScript();
        globals.ReleaseScriptAct();
        QEngine->GameSpeed = 1;
        QEngine->GameSpeedScales[1] = 2.0f;
        QEngine->TimeScale = 2.0f;
        QEngine->RealFrameDelta = 0.0f;
        QEngine->GuiScaling = 0;
        Input.Cursor = MouseCursor{};
    }
    void TearDown() override
    {
        HidePanel(EVENT_PANEL);
        ReleaseEvents(&GameGlobal.GameEvents);
        GetScriptGameHooks().Events = SavedEvents;
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
        Input.Cursor = MouseCursor{};
        NewGameFixture::TearDown();
    }
    static CGuiPanel* Window() { return Panel(EVENT_PANEL); }
    static CLabel* Label(const wChar* key) { return Window()->GetLabel(key); }
    static int32_t GlobalInt(const wchar_t* name)
    {
        ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
        const int32_t i = g.Int.FindUsed(name);
        return i >= 0 ? g.Int.Entries[i].Value : -999999;
    }
    // The harvest event opened as the events manager opens it: its script sets the panel's
    // texts, the show request is served, and a frame applies the texts.
    GameEvent* OpenHarvest()
    {
        GameEvent* event = CreateNewEvent(&GameGlobal.GameEvents, HARVEST, 0.0f, 0);
        EventsManagerServices saved = EventsManagerServicesTable;
        EventsManagerServicesTable = EventsManagerServices();
        UpdateEventsManager(&GameGlobal.GameEvents, false, 1.0f);
        EventsManagerServicesTable = saved;
        ShowEventPanel();
        Window()->UpdateControlPositions(Window()->Position);
        UpdateEventPanel();
        Window()->UpdateControlPositions(Window()->Position);
        return event;
    }
    // One frame with the mouse over the middle of an answer line.
    static void Frame(const wChar* answer, bool down, bool released, float seconds)
    {
        CLabel* label = Label(answer);
        Input.Cursor.renderPos = qeFloat2(label->ScreenPosition.x + 100.0f, label->ScreenPosition.y + 10.0f);
        Input.Cursor.leftDown = down ? 1 : 0;
        Input.Cursor.leftReleased = released ? 1 : 0;
        QEngine->RealFrameDelta = seconds;
        UpdateEventPanel();
    }

    GameEventsManager* SavedEvents = nullptr;
};

TEST_F(EventPanelTest, OpeningPausesAndHidesThePanelsAndClosingGivesThemBack)
{
    ShowPanel(3);
    ShowPanel(13);
    OpenHarvest();
    EXPECT_TRUE(IsPanelVisible(EVENT_PANEL));
    EXPECT_FALSE(IsPanelVisible(3));
    EXPECT_FALSE(IsPanelVisible(13));
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);
    EXPECT_FLOAT_EQ(1.0f, QEngine->PostEffectWeight);
    EXPECT_EQ(Text(L"EVT_HarvestCaption"), Label(L"LAB_TITLE")->GetText());
    EXPECT_EQ(Text(L"EVT_HarvestFeast"), Label(L"LAB_ANSWER_1")->GetText());
    EXPECT_EQ(8, GetEventPanelData().ResourceHints[0][1]) << "the script's hint of the second answer";
    QEngine->GameSpeed = 2;
    QEngine->GameSpeedScales[2] = 5.0f;
    CloseEventPanel();
    EXPECT_FALSE(IsPanelVisible(EVENT_PANEL));
    EXPECT_TRUE(IsPanelVisible(3));
    EXPECT_TRUE(IsPanelVisible(13));
    EXPECT_FLOAT_EQ(5.0f, QEngine->TimeScale) << "the speed of the current level";
    EXPECT_FLOAT_EQ(0.0f, QEngine->PostEffectWeight);
    EXPECT_EQ(-1, GetEventPanelData().ResourceHints[0][1]) << "the hints are emptied";
    HidePanel(3);
    HidePanel(13);
}

// The pan and turn held into the opening frame stop there: the paused game's camera does
// not drift on under the panel.
TEST_F(EventPanelTest, OpeningStopsTheCamera)
{
    CCamera& camera = QEngine->Camera;
    camera.PanInput = qeFloat2(2.0f, -2.0f);
    camera.RotationSpeed = 5.0f;
    OpenHarvest();
    ASSERT_TRUE(IsPanelVisible(EVENT_PANEL));
    EXPECT_FLOAT_EQ(0.0f, camera.PanInput.x);
    EXPECT_FLOAT_EQ(0.0f, camera.PanInput.y);
    EXPECT_FLOAT_EQ(0.0f, camera.RotationSpeed);
}

// The opening rings "UI_EventPopUp" at full volume on the real audio engine into the null
// device; without its sound the look-up is logged once, and each opening's play after it.
TEST_F(EventPanelTest, OpeningPlaysThePopUpSoundAndAMissingOneIsLoggedOnce)
{
    CreateSoundUnitOn(false);
    ASSERT_TRUE(IsSoundEnabled());
    {
        LogCapture log;
        OpenHarvest();
        CloseEventPanel();
        OpenHarvest();
        EXPECT_EQ(1, log.Count("Error!!! GetSoundByKeyName() Sound not found! <UI_EventPopUp>"));
        EXPECT_EQ(2, log.Count("Error! PlayMusic SoundID: -1"));
        CloseEventPanel();
    }
    EventPanel = EventPanelState();
    const int32_t slot = CreateSound(L"UI_EventPopUp", false, -1);
    ASSERT_LE(0, slot);
    EXPECT_EQ(0, BusyVoices(slot));
    OpenHarvest();
    EXPECT_EQ(1, BusyVoices(slot)) << "the opening sounds";
    EXPECT_FLOAT_EQ(1.0f, GetSoundSlot(slot)->RequestedVolume);
    CloseEventPanel();
    ReleaseSound(GetSoundSlot(slot));
    ReleaseSoundUnit();
}

// A click in the opening second does nothing, nor does a press begun then and released
// later; a press after the second, released over an answer, chooses it.
TEST_F(EventPanelTest, AnAnswerCountsOnlyAfterTheOpeningSecondAndRunsItsScript)
{
    GameEvent* event = OpenHarvest();
    Frame(L"LAB_ANSWER_1", true, false, 0.2f);
    Frame(L"LAB_ANSWER_1", false, true, 0.2f);
    EXPECT_TRUE(IsPanelVisible(EVENT_PANEL)) << "a click within the first second";
    Frame(L"LAB_ANSWER_1", true, false, 0.2f);
    Frame(L"LAB_ANSWER_1", true, false, 0.5f);
    Frame(L"LAB_ANSWER_1", false, true, 0.1f);
    EXPECT_TRUE(IsPanelVisible(EVENT_PANEL)) << "a press begun within the first second";
    Frame(L"LAB_ANSWER_1", true, false, 0.1f);
    LogCapture log;
    Frame(L"LAB_ANSWER_1", false, true, 0.1f);
    EXPECT_FALSE(IsPanelVisible(EVENT_PANEL));
    EXPECT_EQ(GAME_EVENT_CLOSING, event->EventState) << "answered";
    EXPECT_EQ(1, GlobalInt(L"$HarvestFeasts")) << "the second answer's script of the events table";
    EXPECT_EQ(0, GlobalInt(L"$HarvestKept"));
    EXPECT_TRUE(log.Contains("Event 0 answered with answer 1"));
}

TEST_F(EventPanelTest, TheAnswersStandBelowTheDescriptionAndASingleAnswerLeavesTheSecondEmpty)
{
    OpenHarvest();
    const int32_t rows = Label(L"LAB_DESC")->GetTextRows();
    ASSERT_GT(rows, 1) << "the harvest text takes several rows";
    EXPECT_FLOAT_EQ(386.0f + 27.0f * (float)rows, Label(L"LAB_ANSWER_0")->Position.y);
    EXPECT_FLOAT_EQ(412.0f + 27.0f * (float)(rows + Label(L"LAB_ANSWER_0")->GetTextRows()),
                    Label(L"LAB_ANSWER_1")->Position.y);
    CloseEventPanel();
    EventPanel.AnswerCount = 1;
    ShowEventPanel();
    LayoutEventPanelAnswers();
    EXPECT_EQ(std::wstring(), Label(L"LAB_ANSWER_1")->GetText());
    Window()->UpdateControlPositions(Window()->Position);
    Frame(L"LAB_ANSWER_1", true, false, 2.0f);
    Frame(L"LAB_ANSWER_1", false, true, 0.1f);
    EXPECT_TRUE(IsPanelVisible(EVENT_PANEL)) << "the empty second answer takes no click";
}

// A show request while the game over panel is open keeps the event for later: before the
// mend the request was used up and the event stayed open with no panel for ever.
TEST_F(EventPanelTest, AnEventWaitsForTheGameOverPanel)
{
    GameEvent* event = CreateNewEvent(&GameGlobal.GameEvents, HARVEST, 0.0f, 0);
    event->EventState = GAME_EVENT_OPEN;
    GameGlobal.GameEvents.CurrentEvent = event;
    ShowPanel(35);
    ShowEventPanel();
    EXPECT_FALSE(IsPanelVisible(EVENT_PANEL));
    EXPECT_TRUE(EventBlockedByModalPanel());
    UpdateEventPanel();
    EXPECT_FALSE(IsPanelVisible(EVENT_PANEL)) << "not while the game over panel shows";
    EXPECT_EQ(GAME_EVENT_OPEN, event->EventState) << "the event stays open and current";
    EXPECT_EQ(event, GameGlobal.GameEvents.CurrentEvent);
    HidePanel(35);
    EXPECT_FALSE(EventBlockedByModalPanel());
    UpdateEventPanel();
    EXPECT_TRUE(IsPanelVisible(EVENT_PANEL)) << "it opens once that panel is gone";
}

// The events as the game runs them: the manager, the served show request and the panel's
// frame, with the campaign quest panel (37) up at one of two moments. Held back while the
// event is due, or when its show request comes, the event opens once the quest panel
// closes, with its own texts and its opening script run once: before the mend a show held
// back put the event to opening again, so its script ran a second time.
TEST_F(EventPanelTest, TheQuestPanelHoldsTheEventWhoseScriptRunsOnce)
{
    EventsManagerServices saved = EventsManagerServicesTable;
    EventsManagerServicesTable = EventsManagerServices();
    EventsManagerServicesTable.ShowEventPanel = [] { QueuePanelRequest(1, EVENT_PANEL); };
    EventsManagerServicesTable.EventMustWait = [] { return EventBlockedByModalPanel(); };
    const auto frame = [] {
        UpdateEventsManager(&GameGlobal.GameEvents, false, 1.0f);
        UpdatePanelVisibility();
        UpdateEventPanel();
    };
    const struct { const char* Name; bool BeforeDue; } cases[] = {
        { "the quest panel up while the event is due", true },
        { "the quest panel up when the show request comes", false },
    };
    for (const auto& c : cases) {
        ReleaseEvents(&GameGlobal.GameEvents);
        ClearGlobalScriptVariables();
        CScriptPointer globals;
        ASSERT_TRUE(globals.CreateScriptAct(L"Data\\Scripts\\InitGlobalVar.sal", nullptr));
        globals.RunScript();
        globals.ReleaseScriptAct();
        Label(L"LAB_TITLE")->SetText(L"");
        GameEvent* event = CreateNewEvent(&GameGlobal.GameEvents, HARVEST, 0.0f, 0);
        if (c.BeforeDue) {
            ShowPanel(37);
            frame();
            EXPECT_EQ(GAME_EVENT_OPENING, event->EventState) << c.Name << ": it waits to open";
            EXPECT_EQ(0, GlobalInt(L"$EventsOpened")) << c.Name << ": its script waits too";
        } else {
            UpdateEventsManager(&GameGlobal.GameEvents, false, 1.0f);
            ShowPanel(37);                     // the quest panel opens before the request is served
            UpdatePanelVisibility();
            UpdateEventPanel();
        }
        for (int32_t i = 0; i < 3; i++) {
            frame();
            EXPECT_FALSE(IsPanelVisible(EVENT_PANEL)) << c.Name << ": not over the quest panel";
        }
        EXPECT_TRUE(IsPanelVisible(37)) << c.Name;
        HidePanel(37);
        frame();
        frame();
        EXPECT_TRUE(IsPanelVisible(EVENT_PANEL)) << c.Name << ": it opens once the quest panel is gone";
        EXPECT_EQ(event, GameGlobal.GameEvents.CurrentEvent) << c.Name;
        EXPECT_EQ(1, GlobalInt(L"$EventsOpened")) << c.Name << ": its opening script ran once";
        EXPECT_EQ(Text(L"EVT_HarvestCaption"), Label(L"LAB_TITLE")->GetText()) << c.Name;
        EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale) << c.Name << ": the game pauses under it";
        CloseEventPanel();
    }
    EventsManagerServicesTable = saved;
}

// The game over closes an open event as an answer would, without an answer's script: the
// event is answered and removed, so its sort can come again. Before the mend it stayed
// open and current for ever, and no event of its sort could be made again.
TEST_F(EventPanelTest, AGameOverOverAnOpenEventLetsItsSortComeAgain)
{
    GameEvent* event = OpenHarvest();
    ASSERT_TRUE(IsPanelVisible(EVENT_PANEL));
    CloseWindowsForGameOver();
    EXPECT_FALSE(IsPanelVisible(EVENT_PANEL));
    EXPECT_EQ(GAME_EVENT_CLOSING, event->EventState);
    EXPECT_EQ(0, GlobalInt(L"$HarvestKept")) << "no answer's script";
    EXPECT_EQ(0, GlobalInt(L"$HarvestFeasts"));
    EventsManagerServices saved = EventsManagerServicesTable;
    EventsManagerServicesTable = EventsManagerServices();
    UpdateEventsManager(&GameGlobal.GameEvents, false, 0.0f);   // under the paused game over
    EventsManagerServicesTable = saved;
    EXPECT_EQ(nullptr, GameGlobal.GameEvents.CurrentEvent);
    EXPECT_EQ(nullptr, FindEvent(&GameGlobal.GameEvents, HARVEST));
    EXPECT_NE(nullptr, CreateNewEvent(&GameGlobal.GameEvents, HARVEST, 0.0f, 0)) << "the sort is free again";
}

// A picture name from a script that leaves the data tree never reaches the texture loader;
// a name inside it is shown.
TEST_F(EventPanelTest, APictureOutsideTheDataTreeIsRefused)
{
    CSprite* picture = GetSprite(Window()->GetSpriteHolder(L"SPR_WATERMARK")->MainSprite);
    const std::wstring before = GetTextureName(picture->TextureId);
    const wChar* refused[] = { L"..\\..\\Windows\\win.ini", L"C:\\secret.dds", L"\\\\server\\share\\x.dds" };
    for (const wChar* name : refused) {
        EventPanelData& data = GetEventPanelData();
        copywchar(name, EVENT_PANEL_PICTURE, data.Picture);
        data.PictureShown = 1;
        LogCapture log;
        UpdateEventPanel();
        EXPECT_TRUE(log.Contains("Error! PanelSetPicture"));
        EXPECT_EQ(before, GetTextureName(picture->TextureId));
    }
    EventPanelData& data = GetEventPanelData();
    copywchar(L"Data\\Textures\\GUI\\Popup.dds", EVENT_PANEL_PICTURE, data.Picture);
    data.PictureX = 16.0f;
    data.PictureY = 32.0f;
    data.PictureShown = 1;
    UpdateEventPanel();
    std::wstring shown = GetTextureName(picture->TextureId);
    for (wchar_t& ch : shown) {
        ch = (wchar_t)towlower(ch);
    }
    EXPECT_NE(std::wstring::npos, shown.find(L"popup.dds")) << std::string(shown.begin(), shown.end());
    EXPECT_FLOAT_EQ(16.0f, picture->SourceRect.x);
    EXPECT_FLOAT_EQ(528.0f, picture->SourceRect.y);
}

} // namespace
