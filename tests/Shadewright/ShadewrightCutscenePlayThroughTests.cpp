// A cutscene made in the running editor, through its real window: the toolbar opens the
// time line, New writes the template to the chosen file, three camera keys are captured at
// three camera places and times, an event key is put on the events row, Save writes the
// file and the autosave its backup; the game's cutscene reader gives it all back, a second
// save is byte for byte the same, and the game's script command plays the file.
#include "PlayThrough.h"
#include "Morvane_Cutscene.h"
#include "QE_CameraController.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_ScriptSystem.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;
const int   TIMELINE = 44;

// The time line (1100 x 218 at 40, 400, its key box at its right end) reaches x 1140 and
// y 618: a back buffer of 1152 x 648 holds it, with fewer pixels a frame than 1280 x 800.
const char* const SETTINGS =
    "Resolution: 1152 648\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

const DumpedPanel* FindPanel(const GameStateDump& dump, int id)
{
    for (const DumpedPanel& panel : dump.Panels) {
        if (panel.Id == id) {
            return &panel;
        }
    }
    return nullptr;
}

// The file's bytes once it holds any (the fixture's poll under a save's ceiling).
std::string WaitForFile(const std::wstring& path)
{
    return WaitForFileBytes(path, Ceiling::StepMs);
}

// Types a time of tenths ("0.t") into the current-time box and ends the edit. A click at
// the box's right end and two Right presses put the caret after its centred text, and one
// BackSpace a character empties it (the box has no End or Delete key); the typed text alone
// is seen in the box before Return ends the edit.
void SetTime(PlayThrough& play, const std::string& tenths)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump));
    const DumpedControl* box = dump.FindControl(TIMELINE, "EDB_TT_CURTIMEVAL");
    ASSERT_NE(box, nullptr);
    const size_t length = box->Text.size();
    ASSERT_TRUE(play.Click(box->X + box->Width - 4.0f, box->CentreY())) << play.LastFailure();
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(play.PressKey("Right"));   // past a last character the click fell before
    }
    for (size_t i = 0; i < length; i++) {
        ASSERT_TRUE(play.PressKey("BackSpace"));
    }
    ASSERT_TRUE(play.TypeText("0"));
    ASSERT_TRUE(play.PressKey("period"));
    ASSERT_TRUE(play.TypeText(tenths));
    std::string seen;
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "EDB_TT_CURTIMEVAL");
        seen = c ? c->Text : "(no box)";
        return seen == "0." + tenths;
    }, PanelMs, &dump)) << "the box holds the typed time alone, not <" << seen << ">";
    ASSERT_TRUE(play.PressKey("Return"));
}

// The last lines of the editor's log, for a failure's message.
std::string LogTail(const PlayThrough& play)
{
    const std::vector<std::string> log = play.Log();
    std::string tail;
    for (size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); i++) {
        tail += "\n  " + log[i];
    }
    return tail;
}

// The place a "Cutscene camera captured at <time> (x, y, z)" line of the log gives.
bool CapturedPlace(const std::vector<std::string>& log, const std::string& time, float place[3])
{
    const std::string key = "Cutscene camera captured at " + time + " (";
    for (const std::string& line : log) {
        const size_t at = line.find(key);
        if (at != std::string::npos) {
            return sscanf(line.c_str() + at + key.size(), "%f, %f, %f", &place[0], &place[1], &place[2]) == 3;
        }
    }
    return false;
}

// Opens a combo box of the time line and clicks its row.
void ChooseComboRow(PlayThrough& play, const std::string& combo, int row)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump));
    const DumpedControl* c = dump.FindControl(TIMELINE, combo);
    ASSERT_NE(c, nullptr) << combo;
    const float x = c->X, y = c->Y, width = c->Width;
    ASSERT_TRUE(play.Click(x + width - 8.0f, y + 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3));
    ASSERT_TRUE(play.Click(x + 30.0f, y + 16.0f + 16.0f * (float)row + 8.0f)) << play.LastFailure();
}

}   // namespace

TEST(ShadewrightCutscenePlayThrough, ANewCutsceneWithCapturedKeysAndAnEventKeyIsSavedAndPlayed)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteTree(L"CutscenePlay");
    MakeFolders(L"CutscenePlay");
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request", "Cutscene file\tCutscenePlay\\Harbour.cutsc\n"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();

    // The time line, and New from the template.
    GameStateDump dump;
    ASSERT_TRUE(play.ClickControl(3, "BTN_CUTSCENE_EDITOR")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(TIMELINE); }, PanelMs, &dump));
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_NEW")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene created <CutscenePlay\\Harbour.cutsc>", StepMs), 0);
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "EDB_CAMPARAM0");
        return c && c->Text == "Origin Position";
    }, PanelMs, &dump));

    // Three camera keys at three places: the orbit camera at 0 s; then the pilot view on
    // and off leaves the free camera, which W moves forward before the keys at 0.5 s and 0.8 s.
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_CAPTURECAMERA")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene camera captured at 0.00", StepMs, 0, true), 0);
    ASSERT_TRUE(play.ClickControl(TIMELINE, "CHB_PILOT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const std::vector<float> m = d.Numbers("CutsceneCameraModel:");
        return d.EditorCameraMode == 3 && m.size() >= 3 && m[1] == 0.0f && m[2] == 0.0f;
    }, PanelMs, &dump)) << "looking through the cutscene camera hides its model";
    ASSERT_TRUE(play.ClickControl(TIMELINE, "CHB_PILOT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.EditorCameraMode == 2; }, PanelMs, &dump));
    const DumpedPanel* panel = FindPanel(dump, TIMELINE);
    ASSERT_NE(panel, nullptr);
    const DumpedPanel view = *panel;
    auto walk = [&] {
        ASSERT_TRUE(play.Click(view.X + view.Width * 0.5f, view.Y * 0.5f));   // the view takes the keys
        for (int i = 0; i < 3; i++) {
            ASSERT_TRUE(play.PressKey("w"));
        }
    };
    walk();
    SetTime(play, "5");
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_CAPTURECAMERA")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene camera captured at 0.50", StepMs, 0, true), 0);
    walk();
    SetTime(play, "8");
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_CAPTURECAMERA")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene camera captured at 0.80", StepMs, 0, true), 0);
    // The camera model stands where the cutscene camera is at the current time: the third
    // key's place.
    float third[3] = {};
    ASSERT_TRUE(CapturedPlace(play.Log(), "0.80", third));
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const std::vector<float> m = d.Numbers("CutsceneCameraModel:");
        return m.size() >= 6 && m[1] == 1.0f && m[2] == 1.0f && std::fabs(m[3] - third[0]) < 0.05f &&
               std::fabs(m[4] - third[1]) < 0.05f && std::fabs(m[5] - third[2]) < 0.05f;
    }, PanelMs, &dump)) << "the camera model at the third key";

    // The events row: the rows scrolled down to the last track and an event key put in
    // with Insert at 0.8 s.
    ASSERT_TRUE(play.Dump(&dump));
    const DumpedControl* firstRow = dump.FindControl(TIMELINE, "SPR_ROW0");
    ASSERT_NE(firstRow, nullptr);
    ASSERT_TRUE(play.MovePointerTo(firstRow->X + 20.0f, firstRow->CentreY()));
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(play.Wheel(true));
    }
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "EDB_CAMPARAM6");
        return c && c->Text == "Events";
    }, PanelMs, &dump));
    const DumpedControl* eventsRow = dump.FindControl(TIMELINE, "SPR_ROW6");
    ASSERT_NE(eventsRow, nullptr);
    ASSERT_TRUE(play.Click(eventsRow->X + 20.0f, eventsRow->CentreY()));   // the time box lets the keys go
    ASSERT_TRUE(play.PressKey("Insert"));
    ASSERT_GE(play.WaitForLogLine("Cutscene key on track 10 at 0.80", StepMs), 0);

    // The event key's marker on the events row selects it; a sound event is added to it,
    // the cutscene sound (row 5 of the sound table) chosen as its object and "Play" as its
    // action.
    ASSERT_TRUE(play.WaitFrames(2, StepMs, &dump));
    eventsRow = dump.FindControl(TIMELINE, "SPR_ROW6");
    ASSERT_NE(eventsRow, nullptr);
    const DumpedControl* eventMarker = nullptr;
    for (const DumpedControl& c : dump.Controls) {
        if (c.Panel == TIMELINE && c.Name == "BTN_KEYPROTO" && std::fabs(c.CentreY() - eventsRow->CentreY()) < 9.0f) {
            eventMarker = &c;
        }
    }
    ASSERT_NE(eventMarker, nullptr) << "the event key's marker on the events row";
    ASSERT_TRUE(play.Click(eventMarker->CentreX(), eventMarker->CentreY()));
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_EVENT_ADD")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene event added <Event_0> at 0.80", StepMs), 0) << LogTail(play);
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "COM_SK_EVENT_OBJECT");
        return c != nullptr;
    }, PanelMs, &dump)) << "the sound event's object list";
    ChooseComboRow(play, "COM_SK_EVENT_OBJECT", 5);
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "COM_SK_EVENT_OBJECT");
        return c && c->Text == "Cutscene_Horn";
    }, PanelMs, &dump)) << play.LastFailure();
    ChooseComboRow(play, "COM_SK_EVENT_ACTION", 0);
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(TIMELINE, "COM_SK_EVENT_ACTION");
        return c && c->Text == "Play";
    }, PanelMs, &dump)) << play.LastFailure();

    // Save, the autosave beside it, and a second save that changes nothing.
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_SAVE")) << play.LastFailure();
    const int saves = play.WaitForLogLine("Cutscene saved <CutscenePlay\\Harbour.cutsc>", StepMs);
    ASSERT_GE(saves, 0);
    const std::string first = WaitForFile(L"CutscenePlay\\Harbour.cutsc");
    ASSERT_GE(play.WaitForLogLine("Cutscene saved <CutscenePlay\\Harbour_AutosaveBackup.cutsc>", StepMs, saves), 0);
    ASSERT_TRUE(play.ClickControl(TIMELINE, "BTN_SAVE")) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Cutscene saved <CutscenePlay\\Harbour.cutsc>", StepMs, saves + 1), 0);
    // The editor logs a save once the file is closed; the autosave rewrites the backup every
    // 2 s, so both files are compared once the editor has exited and nothing writes them.
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    EXPECT_EQ(first, ReadFileBytes(L"CutscenePlay\\Harbour.cutsc"));
    EXPECT_EQ(first, ReadFileBytes(L"CutscenePlay\\Harbour_AutosaveBackup.cutsc"));
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteFileW(L"FileDialogAnswers.request");

    // The game's reader gives back the tracks, the keys at their hundredths and the event.
    EnsureEngineRoot();
    CCutscene read;
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"CutscenePlay\\Harbour.cutsc", L"r,ccs=UNICODE"));
        wChar token[FILEIO_TOKEN_CAPACITY];
        ASSERT_TRUE(LoadCutsceneFromFormattedFile(&read, &file, token));
        file.CloseFile();
    }
    ASSERT_EQ(1u, read.Sequences.ElementNum());
    const CCutsceneSequence* s = read.Sequences[0];
    ASSERT_EQ(3, s->Position.Keys.Size);
    const float times[] = { 0.0f, 0.5f, 0.8f };
    for (int k = 0; k < 3; k++) {
        EXPECT_FLOAT_EQ(times[k], s->Position.Keys[k].timestamp);
        EXPECT_FLOAT_EQ(times[k], s->Rotation.Keys[k].timestamp);
    }
    auto distance = [&](int a, int b) {
        const qeFloat3 d = s->Position.Keys[a].value - s->Position.Keys[b].value;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    };
    EXPECT_GT(distance(0, 1), 0.1f) << "three camera places";
    EXPECT_GT(distance(1, 2), 0.1f);
    EXPECT_GT(distance(0, 2), 0.1f);
    ASSERT_EQ(1u, s->Events.ElementNum());
    EXPECT_FLOAT_EQ(0.8f, s->Events[0]->Time);
    ASSERT_EQ(1, s->Events[0]->Events.Size) << "the sound event added in the key box";
    const CCutsceneEvent& sound = s->Events[0]->Events[0];
    EXPECT_EQ(CUTSCENE_EVENT_SOUND, sound.Kind);
    EXPECT_STREQ(L"Event_0", sound.Name);
    EXPECT_STREQ(L"Cutscene_Horn", sound.Object);
    EXPECT_STREQ(L"Play", sound.Action);

    // A game script plays the file: the controller's cutscene is read and runs to its end.
    // The game's sound table holds the cutscene sound.
    QEngine->ApplicationKind = APPLICATION_GAME;
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    QDL_CameraController* controller = GetCameraController();
    CScriptSystem* script = RunScriptText(L"CutscenePlay\\Play.sal", "str f = CutscenePlay\\Harbour.cutsc ;\ncamera LoadCutscene f ;\n");
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(1u, controller->Cutscene.Sequences.ElementNum());
    controller->setCutscenePlaying(1);
    UpdateCutscene(&controller->Cutscene, 3.0f);
    const qeFloat3 last = s->Position.Keys[2].value;   // past the last key the camera holds it
    EXPECT_NEAR(last.x, controller->Cutscene.RawPosition.x, 0.01f);
    EXPECT_NEAR(last.y, controller->Cutscene.RawPosition.y, 0.01f);
    EXPECT_NEAR(last.z, controller->Cutscene.RawPosition.z, 0.01f);
    UpdateCutscene(&controller->Cutscene, 20.0f);
    EXPECT_FLOAT_EQ(controller->Cutscene.Duration, controller->Cutscene.GetTime());
    // The sound event played as the cutscene passed 0.8 s.
    bool horn = false;
    for (uint32_t i = 0; i < controller->Cutscene.PlayedSounds.ElementNum(); i++) {
        horn = horn || wcscmp(controller->Cutscene.PlayedSounds[i]->KeyName, L"Cutscene_Horn") == 0;
    }
    EXPECT_TRUE(horn) << "the cutscene's sound event played";
    ReleaseBase();
    controller->setCutscenePlaying(0);
    controller->Cutscene.Clear();
}
