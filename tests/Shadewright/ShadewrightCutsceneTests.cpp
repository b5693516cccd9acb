// The editor's cutscene: key access, the text writer read back by the game's cutscene
// reader, and the editing operations (time, sequences, keys, capture, pose stepping).
#include "ShadewrightCutscene.h"
#include "PanelCutsceneTimeline.h"
#include "Morvane_Path.h"
#include "QE_CameraController.h"
#include "QE_String.h"
#include "QE_FileIO.h"
#include "QE_Math.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "TestDevice.h"
#include "ShadewrightPanelFixtures.h"
#include "GuiFixtures.h"
#include "QE_GUI_Init.h"
#include "ShadewrightState.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_DebugLines.h"
#include "QE_Frustum.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "QE_Windows.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor cutscene test", true), 0);
::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// The edited cutscene emptied, with sequences of the given lengths chained from 0.
CCutscene& Fresh(std::initializer_list<float> lengths)
{
    EnsureEngineRoot();
    CCutscene& c = *EditedCutscene();
    c.Clear();
    c.SequenceIndex = 0;
    c.MouseEnabled = c.ApertureEnabled = false;
    copywchar(L"_", CUTSCENE_KEY_NAME_LENGTH, c.KeyName);
    for (float length : lengths) {
        CCutsceneSequence* s = new CCutsceneSequence;
        s->Timestamp = c.Duration;
        s->Length = length;
        c.Sequences.Add(s);
        c.Duration += length;
    }
    c.SequenceLength = c.Sequences.ElementNum() ? c.Sequences[0]->Length : 0.0f;
    SelectedCutsceneKey() = CutsceneKeySelection();
    return c;
}

CCutsceneEvent MakeEvent(int32_t kind, const wchar_t* object, const wchar_t* action, const wchar_t* param)
{
    CCutsceneEvent e = {};
    e.Kind = kind;
    wcscpy(e.Object, object);
    wcscpy(e.Action, action);
    wcscpy(e.ParamStr, param);
    return e;
}

void AddEvent(CEventsKeyframe* key, const CCutsceneEvent& e)
{
    const int32_t n = key->Events.Size;
    key->Events.SetSize(n + 1);
    key->Events[n] = e;
}

std::string Saved(const CCutscene& c, const wchar_t* name)
{
    EXPECT_TRUE(SaveCutsceneToFile(&c, name));
    return ReadFileBytes(name);
}

bool ReadBack(CCutscene* into, const wchar_t* name)
{
    QE_FileIO file;
    if (file.OpenFile(name, L"r,ccs=UNICODE") != 0) {
        return false;
    }
    wChar token[FILEIO_TOKEN_CAPACITY];
    const bool read = LoadCutsceneFromFormattedFile(into, &file, token);
    file.CloseFile();
    return read;
}

}   // namespace

// ---------------------------------------------------------------------------------------
// Key access
// ---------------------------------------------------------------------------------------

TEST(ShadewrightCutsceneKeys, ValuesFormatAndParsePerTrackKind)
{
    struct Case {
        int track;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        { 0, L"1.234, -2, 3.5", L"1.23, -2.00, 3.50" },
        { 2, L"4, 5, 6", L"4.00, 5.00, 6.00" },
        { 1, L"0, 0.70711, 0, 0.70711", L"0.0000, 0.7071, 0.0000, 0.7071" },
        { 3, L"0.5, 0.5, 0.5, 0.5", L"0.5000, 0.5000, 0.5000, 0.5000" },
        { 4, L"1, 0.25, 0.125, 0.5", L"1.000, 0.250, 0.125, 0.500" },
        { 7, L"5.678", L"5.68" },
        { 0, L"7", L"0.00, 0.00, 0.00" },      // no comma: every component 0
    };
    for (const Case& k : cases) {
        Fresh({ 10.0f });
        SelectedCutsceneKey() = { 0, k.track, 0 };
        SetSelectedKeyValueFromText(k.typed);
        wchar_t text[CUTSCENE_KEY_TEXT_CAPACITY] = L"x";
        FormatCutsceneKeyValue(0, k.track, 0, text);
        EXPECT_STREQ(k.shown, text) << "track " << k.track;
        // What is shown, confirmed unchanged, reads back to the same text.
        SetSelectedKeyValueFromText(text);
        wchar_t again[CUTSCENE_KEY_TEXT_CAPACITY] = L"";
        FormatCutsceneKeyValue(0, k.track, 0, again);
        EXPECT_STREQ(text, again);
    }
    Fresh({ 10.0f });
    SelectedCutsceneKey() = { 0, 5, 0 };
    SetSelectedKeyValueFromText(L"");          // an empty text changes nothing
    EXPECT_EQ(0.0f, EditedCutscene()->Sequences[0]->DofFocalLength.Keys[0].value);
}

TEST(ShadewrightCutsceneKeys, BadAddressesGiveNothingAndEventKeysAreApart)
{
    CCutscene& c = Fresh({ 10.0f });
    AddEventKey(&c, 0, 1.0f);
    EXPECT_EQ(1u, GetCutsceneKeyCount(0, 0));
    EXPECT_EQ(1u, GetCutsceneKeyCount(0, 10));
    EXPECT_EQ(0u, GetCutsceneKeyCount(0, 11));
    EXPECT_EQ(0u, GetCutsceneKeyCount(-1, 0));
    EXPECT_EQ(nullptr, GetCutsceneKeyTime(0, 0, 1));   // key index equal to the count
    EXPECT_EQ(nullptr, GetCutsceneKeyTime(1, 0, 0));
    wchar_t text[CUTSCENE_KEY_TEXT_CAPACITY] = L"untouched";
    FormatCutsceneKeyValue(0, 11, 0, text);
    EXPECT_STREQ(L"untouched", text);

    SelectedCutsceneKey() = { 0, 10, 0 };
    EXPECT_EQ(c.Sequences[0]->Events[0], GetSelectedEventKey());
    EXPECT_EQ(nullptr, GetSelectedCutsceneKey());
    EXPECT_EQ(nullptr, GetSelectedKeyEaseOut());
    SelectedCutsceneKey() = { 0, 6, 0 };
    EXPECT_EQ(nullptr, GetSelectedEventKey());
    ASSERT_NE(nullptr, GetSelectedKeyEaseOut());
    *GetSelectedKeyEaseOut() = 1;
    EXPECT_EQ(1, c.Sequences[0]->DofFocusDistance.Keys[0].easeOut);
    EXPECT_EQ(&c.Sequences[0]->DofFocusDistance.Keys[0].easeIn, GetSelectedCutsceneKey());

    EXPECT_EQ(2030004, MakeCutsceneKeyId(2, 3, 4));
    int32_t s, t, k;
    SplitCutsceneKeyId(2030004, &s, &t, &k);
    EXPECT_EQ(2, s);
    EXPECT_EQ(3, t);
    EXPECT_EQ(4, k);
}

// ---------------------------------------------------------------------------------------
// The writer, read back by the game's reader
// ---------------------------------------------------------------------------------------

TEST(ShadewrightCutsceneWriter, AnEmptyCutsceneIsTheHeaderAlone)
{
    ScratchFolder folder(L"ShadewrightCutsceneWriterEmpty");
    CCutscene& c = Fresh({});
    c.MouseEnabled = true;
    copywchar(L"Intro", CUTSCENE_KEY_NAME_LENGTH, c.KeyName);
    EXPECT_EQ("Cutscene:\t\r\n{\t\r\n\tMouseEnabled:\t1\r\n\tApertureEnabled:\t0\r\n\tKeyName:\tIntro\r\n"
              "\tDuration:\t0.0000\r\n}\t\r\n",
              Saved(c, L"Empty.cutsc"));
}

TEST(ShadewrightCutsceneWriter, EveryTrackAndEventKindReadsBackAsWritten)
{
    ScratchFolder folder(L"ShadewrightCutsceneWriterAll");
    CCutscene& c = Fresh({ 4.0f, 6.0f });
    copywchar(L"Harbour Flight", CUTSCENE_KEY_NAME_LENGTH, c.KeyName);   // blanks: quoted
    c.ResumeTimes.SetSize(2);
    c.ResumeTimes[0] = 8.0f;
    c.ResumeTimes[1] = 3.0f;                   // list order, unsorted
    c.ApertureEnabled = true;
    CCutsceneSequence* s = c.Sequences[1];
    s->Position.Keys[0].value = qeFloat3(1.0f, 2.0f, 3.0f);
    SKeyframeFloat3 p = s->Position.Keys[0];
    p.timestamp = 0.125f;                      // written 0.13
    p.easeIn = 1;
    p.easeOut = 2;                             // "Auto"
    s->Position.AppendKey(p);
    s->Colour.Keys[0].value = qeFloat4(0.1f, 0.2f, 0.3f, 0.4f);
    s->DofAperture.Keys[0].value = 5.5f;
    CEventsKeyframe* key = new CEventsKeyframe;
    key->Time = 2.5f;
    CCutsceneEvent sound = MakeEvent(CUTSCENE_EVENT_SOUND, L"HarbourBell", L"Play3d", L"");
    sound.ParamF3 = qeFloat3(1.5f, 2.25f, -3.0f);
    AddEvent(key, sound);
    AddEvent(key, MakeEvent(CUTSCENE_EVENT_SOUND, L"Gulls", L"play3d", L""));   // case differs: no position
    AddEvent(key, MakeEvent(CUTSCENE_EVENT_DIALOGUE, L"Data\\Dialogues\\Dock.dia", L"Play", L""));
    AddEvent(key, MakeEvent(CUTSCENE_EVENT_CHARACTER, L"Mayor", L"PlayAnimation", L"Wave Twice"));
    AddEvent(key, MakeEvent(CUTSCENE_EVENT_CHARACTER, L"", L"", L""));   // empty texts
    s->Events.Add(key);

    const std::string text = Saved(c, L"All.cutsc");
    EXPECT_NE(std::string::npos, text.find("\tKeyName:\t\"Harbour Flight\"\r\n"));
    EXPECT_LT(text.find("ResumeScriptAt:\t8.0000"), text.find("ResumeScriptAt:\t3.0000"));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\tTimestamp:\t0.13\r\n"));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\tTimestamp:\t2.50\r\n"));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\tEaseIn:\tLinear\r\n\t\t\t\tEaseOut:\tAuto\r\n"));
    EXPECT_NE(std::string::npos, text.find("DOFFocalLenghtKeyframes:"));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\t\t\tParamF3:\t1.50\t2.25\t-3.00\r\n"));
    EXPECT_EQ(1u, CountOccurrences(text, "ParamF3:"));
    EXPECT_EQ(1u, CountOccurrences(text, "ParamStr:"));   // the empty parameter gets none
    EXPECT_EQ(22u, CountOccurrences(text, "Keyframes:\t\r\n"));   // eleven blocks per sequence

    CCutscene back;
    ASSERT_TRUE(ReadBack(&back, L"All.cutsc"));
    EXPECT_STREQ(L"Harbour Flight", back.KeyName);
    EXPECT_TRUE(back.ApertureEnabled);
    EXPECT_FALSE(back.MouseEnabled);
    ASSERT_EQ(2, back.ResumeTimes.Size);
    EXPECT_EQ(3.0f, back.ResumeTimes[1]);
    ASSERT_EQ(2u, back.Sequences.ElementNum());
    EXPECT_FLOAT_EQ(4.0f, back.Sequences[1]->Timestamp);
    EXPECT_FLOAT_EQ(6.0f, back.Sequences[1]->Length);
    const CCutsceneSequence* b = back.Sequences[1];
    ASSERT_EQ(2, b->Position.Keys.Size);
    EXPECT_FLOAT_EQ(0.13f, b->Position.Keys[1].timestamp);
    EXPECT_FLOAT_EQ(3.0f, b->Position.Keys[1].value.z);
    EXPECT_EQ(1, b->Position.Keys[1].easeIn);
    EXPECT_EQ(2, b->Position.Keys[1].easeOut);  // "Auto" keeps its flag
    EXPECT_FLOAT_EQ(0.4f, b->Colour.Keys[0].value.w);
    EXPECT_FLOAT_EQ(5.5f, b->DofAperture.Keys[0].value);
    ASSERT_EQ(1u, b->Events.ElementNum());
    const CEventsKeyframe* e = b->Events[0];
    EXPECT_FLOAT_EQ(2.5f, e->Time);
    ASSERT_EQ(5, e->Events.Size);
    EXPECT_STREQ(L"HarbourBell", e->Events[0].Object);
    EXPECT_STREQ(L"Play3d", e->Events[0].Action);
    EXPECT_FLOAT_EQ(2.25f, e->Events[0].ParamF3.y);
    EXPECT_EQ(CUTSCENE_EVENT_DIALOGUE, e->Events[2].Kind);
    EXPECT_STREQ(L"Data\\Dialogues\\Dock.dia", e->Events[2].Object);
    EXPECT_EQ(CUTSCENE_EVENT_CHARACTER, e->Events[3].Kind);
    EXPECT_STREQ(L"Wave Twice", e->Events[3].ParamStr);
    EXPECT_STREQ(L"", e->Events[4].Object);    // empty values do not take the next key
    EXPECT_STREQ(L"", e->Events[4].Action);
    EXPECT_STREQ(L"Event_4", e->Events[4].Name);

    // Written again from what was read, the file is the same byte for byte.
    EXPECT_EQ(text, Saved(back, L"Again.cutsc"));
}

TEST(ShadewrightCutsceneWriter, PathEntriesWithoutTheirPathAreLeftOut)
{
    ScratchFolder folder(L"ShadewrightCutsceneWriterPaths");
    CCutscene& c = Fresh({ 10.0f });
    CMVPath harbour;
    harbour.SetKeyName(L"HarbourPath");
    c.AddCutscenePath(nullptr);
    CMVCutscenePath* link = c.AddCutscenePath(&harbour);
    link->Sort = 0;
    link->StartTime = 1.5f;
    link->Duration = 8.0f;
    const std::string text = Saved(c, L"Paths.cutsc");
    EXPECT_EQ(1u, CountOccurrences(text, "\tPath:\t"));
    EXPECT_NE(std::string::npos, text.find("\t\tKeyName:\tHarbourPath\r\n\t\tSort:\t0\r\n\t\tSpeed:\t1.0000\r\n"
                                           "\t\tStartTime:\t1.5000\r\n\t\tDuration:\t8.0000\r\n"));
}

// ---------------------------------------------------------------------------------------
// Editing operations
// ---------------------------------------------------------------------------------------

TEST(ShadewrightCutsceneEditing, SequencesChainTheirStarts)
{
    struct Case {
        int removed;
        std::initializer_list<float> starts;
        float total;
    };
    const Case cases[] = {
        { 0, { 0.0f, 5.0f }, 12.0f },
        { 1, { 0.0f, 10.0f }, 17.0f },
        { 2, { 0.0f, 10.0f }, 15.0f },
        { 3, { 0.0f, 10.0f, 15.0f }, 22.0f },  // outside: nothing removed
    };
    for (const Case& k : cases) {
        CCutscene& c = Fresh({ 10.0f, 5.0f, 7.0f });
        RemoveSequence(&c, k.removed);
        ASSERT_EQ(k.starts.size(), c.Sequences.ElementNum()) << k.removed;
        int i = 0;
        for (float start : k.starts) {
            EXPECT_FLOAT_EQ(start, c.Sequences[(uint32_t)i++]->Timestamp) << k.removed;
        }
        EXPECT_FLOAT_EQ(k.total, c.Duration) << k.removed;
    }
    CCutscene& one = Fresh({ 10.0f });
    RemoveSequence(&one, 0);
    EXPECT_EQ(0u, one.Sequences.ElementNum());
    EXPECT_FLOAT_EQ(10.0f, one.Duration);      // the total stays

    CCutscene& c = Fresh({ 10.0f, 20.0f });
    AddSequence(&c, 0.0f);                     // start 0: appended at the old total
    ASSERT_EQ(3u, c.Sequences.ElementNum());
    EXPECT_FLOAT_EQ(30.0f, c.Sequences[2]->Timestamp);
    EXPECT_FLOAT_EQ(40.0f, c.Duration);
    c.Clock = 2.0f;                            // in sequence 0: inserted after it
    AddSequence(&c, 10.0f);
    ASSERT_EQ(4u, c.Sequences.ElementNum());
    EXPECT_FLOAT_EQ(10.0f, c.Sequences[1]->Timestamp);
    EXPECT_FLOAT_EQ(20.0f, c.Sequences[2]->Timestamp);
    EXPECT_FLOAT_EQ(40.0f, c.Sequences[3]->Timestamp);
    EXPECT_FLOAT_EQ(50.0f, c.Duration);
    EXPECT_EQ(22.0f, c.Sequences[1]->DofAperture.Keys[0].value);   // a new sequence's defaults

    CCutscene& l = Fresh({ 10.0f, 5.0f });
    SetSequenceLength(&l, 99999.0f);
    SetSequenceLength(&l, -1.0f);
    EXPECT_FLOAT_EQ(10.0f, l.Sequences[0]->Length);
    SetSequenceLength(&l, 4.0f);
    EXPECT_FLOAT_EQ(4.0f, l.Sequences[1]->Timestamp);
    EXPECT_FLOAT_EQ(9.0f, l.Duration);
}

TEST(ShadewrightCutsceneEditing, RelativeTimeIsRoundedAndHeldInsideTheSequence)
{
    struct Case {
        float time;
        bool exact;
        float length;
        float relative;
    };
    const Case cases[] = {
        { 3.456f, false, 10.0f, 3.46f },
        { 3.456f, true, 10.0f, 3.456f },
        { 12.0f, false, 10.0f, 9.999f },
        { -2.0f, false, 10.0f, 0.0f },
        { 5.0f, false, 0.0f, 0.0f },           // a sequence of length 0 holds 0, not -0.001
    };
    for (const Case& k : cases) {
        CCutscene& c = Fresh({ 20.0f, k.length });
        c.SequenceIndex = 1;
        c.SequenceLength = k.length;
        SetCutsceneTime(&c, k.time, k.exact);
        EXPECT_FLOAT_EQ(k.relative, c.SequenceTime) << k.time;
        EXPECT_FLOAT_EQ(20.0f + k.relative, c.Clock) << k.time;
    }
    CCutscene& z = Fresh({ 10.0f });
    z.SequenceTime = 3.0f;
    SetSequenceLength(&z, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, z.Sequences[0]->Length);
    EXPECT_FLOAT_EQ(0.0f, z.SequenceTime);

    CCutscene& r = Fresh({ 20.0f });
    r.ResumeTimes.SetSize(2);
    r.ResumeTimes[0] = 5.0f;
    r.ResumeTimes[1] = 10.0f;
    SetCutsceneTime(&r, 12.0f, true);
    EXPECT_EQ(1, r.NextResume);                // the first below the time in list order decides
    SetCutsceneTime(&r, 4.0f, true);
    EXPECT_EQ(0, r.NextResume);
}

TEST(ShadewrightCutsceneEditing, KeysAreAddedResortedAndDeletedInTimeOrder)
{
    CCutscene& c = Fresh({ 10.0f });
    EXPECT_EQ(0, AddTrackKey(&c, 5, 0, 0.005f));   // within 0.01 s of key 0: reused
    EXPECT_EQ(1, AddTrackKey(&c, 5, 0, 4.0f));
    EXPECT_EQ(1, AddTrackKey(&c, 5, 0, 2.0f));     // in force is key 0: inserted after it
    EXPECT_EQ(-1, AddTrackKey(&c, 11, 0, 2.0f));
    CKeyframeTrackFloat& t = c.Sequences[0]->DofFocalLength;
    ASSERT_EQ(3, t.Keys.Size);
    EXPECT_FLOAT_EQ(2.0f, t.Keys[1].timestamp);
    EXPECT_FLOAT_EQ(4.0f, t.Keys[2].timestamp);

    SelectedCutsceneKey() = { 0, 5, 1 };
    t.Keys[1].timestamp = 6.0f;                // dragged past its neighbour
    t.Keys[1].value = 9.0f;
    EXPECT_EQ(2, ResortSelectedKey(&c));
    EXPECT_FLOAT_EQ(9.0f, t.Keys[2].value);
    SelectedCutsceneKey() = { 0, 5, 2 };
    t.Keys[2].timestamp = 4.005f;              // onto another key: takes its slot
    EXPECT_EQ(1, ResortSelectedKey(&c));
    ASSERT_EQ(2, t.Keys.Size);
    EXPECT_FLOAT_EQ(9.0f, t.Keys[1].value);

    SelectedCutsceneKey() = { 0, 5, 1 };
    t.Keys[1].timestamp = 10.0f;               // at the end: held inside
    EXPECT_FLOAT_EQ(9.999f, GetSelectedKeyTime(&c));
    DeleteSelectedKey(&c);
    EXPECT_EQ(1, t.Keys.Size);

    EXPECT_EQ(0, AddEventKey(&c, 0, 1.0f));
    EXPECT_EQ(-1, AddEventKey(&c, 0, 1.00005f));
    EXPECT_EQ(1, AddEventKey(&c, 0, 1.0002f));
    EXPECT_EQ(0, AddEventKey(&c, 0, 0.5f));
    EXPECT_EQ(3u, c.Sequences[0]->Events.ElementNum());
    SelectedCutsceneKey() = { 0, 10, 0 };
    c.Sequences[0]->Events[0]->Time = 9.0f;
    EXPECT_EQ(0, ResortSelectedKey(&c));       // the event track is never re-sorted
    DeleteSelectedKey(&c);
    EXPECT_FLOAT_EQ(1.0f, c.Sequences[0]->Events[0]->Time);
}

TEST(ShadewrightCutsceneEditing, CapturedCameraKeysGiveThePoseBack)
{
    CCutscene& c = Fresh({ 10.0f });
    const qeFloat4 turn = QuaternionRotationNormal(qeFloat3(0.0f, 1.0f, 0.0f), 0.5f);
    qeMatrix world;
    MatrixAffineTransformation(world, qeFloat3(1.0f, 1.0f, 1.0f), qeFloat3(0.0f, 0.0f, 0.0f), turn,
                               qeFloat3(3.0f, 4.0f, 5.0f));
    CaptureCameraKeys(&c, world, 2.0f);
    MatrixAffineTransformation(world, qeFloat3(1.0f, 1.0f, 1.0f), qeFloat3(0.0f, 0.0f, 0.0f), turn,
                               qeFloat3(7.0f, 4.0f, 5.0f));
    CaptureCameraKeys(&c, world, 2.004f);      // within 0.01 s: the same keys overwritten
    const CCutsceneSequence* s = c.Sequences[0];
    ASSERT_EQ(2, s->Position.Keys.Size);
    ASSERT_EQ(2, s->LocalRotation.Keys.Size);
    EXPECT_FLOAT_EQ(7.0f, s->Position.Keys[1].value.x);
    EXPECT_NEAR(turn.y, s->Rotation.Keys[1].value.y, 1e-5f);

    c.Clock = 0.0f;
    StepCutsceneCameraPose(&c, 2.0f);
    EXPECT_NEAR(7.0f, c.CameraPosition.x, 1e-4f);
    EXPECT_NEAR(7.0f, GetCutsceneOriginPosition(&c).x, 1e-4f);
    EXPECT_NEAR(turn.y, GetCutsceneRotation(&c).y, 1e-4f);
    EXPECT_NEAR(std::sin(0.5f), c.Forward.x, 1e-4f);   // turned about y by 0.5

    StepCutsceneCameraPosition(&c, 50.0f);     // past the end: held at the total
    EXPECT_FLOAT_EQ(10.0f, c.Clock);
    EXPECT_FLOAT_EQ(10.0f, c.SequenceTime);
}

// The pose of the camera on its origin: the position offset turned by the origin's
// rotation, the rotation offset applied before the origin's (origin on the left of the
// product). Origin at (10, 0, 0) turned a quarter about y, offset (1, 0, 0) in it.
TEST(ShadewrightCutsceneEditing, PoseSteppingTurnsTheOffsetsByTheOrigin)
{
    const float h = std::sqrt(0.5f);
    struct Case {
        qeFloat4 offsetRotation;
        qeFloat4 orientation;                  // origin x offset, worked by hand
        qeFloat3 forward, up;                  // third and second rows of its matrix
    };
    const Case cases[] = {
        { qeFloat4(0.0f, 0.0f, 0.0f, 1.0f), qeFloat4(0.0f, h, 0.0f, h), qeFloat3(1.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f) },
        { qeFloat4(h, 0.0f, 0.0f, h), qeFloat4(0.5f, 0.5f, -0.5f, 0.5f), qeFloat3(0.0f, -1.0f, 0.0f), qeFloat3(1.0f, 0.0f, 0.0f) },
    };
    for (const Case& k : cases) {
        CCutscene& c = Fresh({ 10.0f });
        CCutsceneSequence* s = c.Sequences[0];
        s->Position.Keys[0].value = qeFloat3(10.0f, 0.0f, 0.0f);
        s->Rotation.Keys[0].value = qeFloat4(0.0f, h, 0.0f, h);
        s->LocalPosition.Keys[0].value = qeFloat3(1.0f, 0.0f, 0.0f);
        s->LocalRotation.Keys[0].value = k.offsetRotation;
        c.Clock = 0.0f;
        StepCutsceneCameraPose(&c, 1.0f);
        EXPECT_FLOAT_EQ(1.0f, c.SequenceTime);
        EXPECT_NEAR(10.0f, c.CameraPosition.x, 1e-4f);
        EXPECT_NEAR(0.0f, c.CameraPosition.y, 1e-4f);
        EXPECT_NEAR(-1.0f, c.CameraPosition.z, 1e-4f);   // (1, 0, 0) a quarter about y
        const qeFloat4 q = GetCutsceneRotation(&c);
        EXPECT_NEAR(k.orientation.x, q.x, 1e-4f);
        EXPECT_NEAR(k.orientation.y, q.y, 1e-4f);
        EXPECT_NEAR(k.orientation.z, q.z, 1e-4f);
        EXPECT_NEAR(k.orientation.w, q.w, 1e-4f);
        EXPECT_NEAR(k.forward.x, c.Forward.x, 1e-4f);
        EXPECT_NEAR(k.forward.y, c.Forward.y, 1e-4f);
        EXPECT_NEAR(k.forward.z, c.Forward.z, 1e-4f);
        EXPECT_NEAR(k.up.x, c.Up.x, 1e-4f);
        EXPECT_NEAR(k.up.y, c.Up.y, 1e-4f);
        EXPECT_NEAR(k.up.z, c.Up.z, 1e-4f);

        // The positions alone: the camera place again, the rotation left as it was.
        c.Orientation = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
        c.CameraPosition = qeFloat3(0.0f, 0.0f, 0.0f);
        StepCutsceneCameraPosition(&c, 1.0f);
        EXPECT_NEAR(-1.0f, c.CameraPosition.z, 1e-4f);
        EXPECT_FLOAT_EQ(1.0f, c.Orientation.w);
    }
}

TEST(ShadewrightCutsceneEditing, PathAccessorsAreCheckedAndRemovedPathsFreed)
{
    CCutscene& c = Fresh({ 10.0f });
    CMVPath a, b;
    c.AddCutscenePath(&a);
    c.AddCutscenePath(&b);
    EXPECT_EQ(nullptr, GetCutscenePath(&c, 2));
    EXPECT_EQ(nullptr, GetCutscenePathObject(&c, -1));
    LogCapture log;
    RemoveCutscenePath(&c, 5);
    EXPECT_TRUE(log.Contains("Error!!! CContainer DeleteElement element:5, MaxElement:2"));
    RemoveCutscenePath(&c, 0);                 // the last moves into the slot
    ASSERT_EQ(1, GetCutscenePathCount(&c));
    EXPECT_EQ(&b, GetCutscenePathObject(&c, 0));

    std::wstring longName(300, L'a');
    SetCutsceneFileName(&c, longName.c_str());
    EXPECT_EQ(255u, wcslen(GetCutsceneFileName(&c)));
}


// A removed path entry is freed with its slot: thousands added and removed leave the heap
// as it was (the list's own array has grown to its size in the first round).
TEST(ShadewrightCutsceneEditing, RemovedPathEntriesGiveTheirMemoryBack)
{
    CCutscene& c = Fresh({ 10.0f });
    CMVPath    path;
    const int  entries = 4000;
    auto round = [&] {
        for (int i = 0; i < entries; i++) {
            c.AddCutscenePath(&path);
        }
        while (GetCutscenePathCount(&c) > 0) {
            RemoveCutscenePath(&c, GetCutscenePathCount(&c) - 1);
        }
    };
    round();
    const size_t before = HeapBytesInUse();
    ASSERT_GT(before, 0u) << "the heap walk sees the heap";
    round();
    const size_t after = HeapBytesInUse();
    EXPECT_LT(after, before + entries * sizeof(CMVCutscenePath) / 4)
        << "kept after the removal: " << (after - before) << " bytes";
}

// ---------------------------------------------------------------------------------------
// The time line's geometry and file names
// ---------------------------------------------------------------------------------------

TEST(ShadewrightCutsceneTimeline, StripGeometryPlacesTimesAndReadsTheMouseBack)
{
    struct Case {
        float time, left, right, zoom, scroll;
        float fraction;                        // 0..1 on the strip
    };
    const Case cases[] = {
        { 0.0f, -0.5f, 10.5f, 1.0f, 0.0f, 0.5f / 11.0f },
        { 10.0f, -0.5f, 10.5f, 1.0f, 0.0f, 10.5f / 11.0f },
        { 5.0f, 0.0f, 10.0f, 2.0f, 0.25f, 0.5f },   // zoomed in twice, a quarter scrolled
        { 1.0f, 0.0f, 10.0f, 2.0f, 0.25f, -0.3f },  // left of the strip: not shown
    };
    for (const Case& k : cases) {
        const float h = CutsceneStripFraction(k.time, k.left, k.right, k.zoom, k.scroll);
        EXPECT_NEAR(k.fraction, h, 1e-5f) << k.time;
        const float x = CUTSCENE_STRIP_X + CUTSCENE_STRIP_WIDTH * h;
        EXPECT_NEAR(k.time, CutsceneTimeAtStripX(x, k.left, k.right, k.zoom, k.scroll), 1e-4f) << k.time;
    }
    EXPECT_EQ(346, CutsceneFrameNumber(3.456f));
    EXPECT_EQ(0, CutsceneFrameNumber(0.004f));
}

TEST(ShadewrightCutsceneTimeline, AutosaveNamesNeverLandOnTheFileItself)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* backup;
    };
    const Case cases[] = {
        { L"Data\\Cutscenes\\Harbour.cutsc", L"Data\\Cutscenes\\Harbour_AutosaveBackup.cutsc" },
        { L"a.cutsc", L"a_AutosaveBackup.cutsc" },
        { L"Intro.CUTSC", L"Intro_AutosaveBackup.cutsc" },
        { L"abc", L"abc_AutosaveBackup.cutsc" },          // six characters or fewer: not onto itself
        { L".cutsc", L".cutsc_AutosaveBackup.cutsc" },
    };
    for (const Case& k : cases) {
        wchar_t out[300];
        CutsceneAutosaveName(k.name, out, 300);
        EXPECT_STREQ(k.backup, out);
    }
}

TEST(ShadewrightCutsceneTimeline, AFailedNewLeavesNoFileSoSaveCannotOverwriteTheTemplate)
{
    EnsureEngineRoot();
    const std::string templateBytes = ReadFileBytes(CUTSCENE_TEMPLATE_PATH);
    ASSERT_FALSE(templateBytes.empty());
    LogCapture log;
    EXPECT_FALSE(NewCutsceneFile(L"NoSuchFolder\\Deep\\New.cutsc"));
    EXPECT_STREQ(L"_", GetCutsceneFileName(EditedCutscene()));
    EXPECT_EQ(1u, EditedCutscene()->Sequences.ElementNum()) << "the template stays loaded";
    EXPECT_FALSE(SaveCutsceneFile(false));
    EXPECT_FALSE(SaveCutsceneFile(true));
    EXPECT_TRUE(log.Contains("Error! SaveCutscene: the cutscene has no file"));
    EXPECT_EQ(templateBytes, ReadFileBytes(CUTSCENE_TEMPLATE_PATH));

    ScratchFolder folder(L"ShadewrightCutsceneNew");
    MakeFolders(L"MorvaData\\Panels\\PanelElements\\CutsceneEditor");
    ASSERT_TRUE(WriteFileBytes(CUTSCENE_TEMPLATE_PATH, templateBytes));
    ASSERT_TRUE(NewCutsceneFile(L"New.cutsc"));
    EXPECT_STREQ(L"New.cutsc", GetCutsceneFileName(EditedCutscene()));
    ASSERT_TRUE(SaveCutsceneFile(true));
    EXPECT_EQ(ReadFileBytes(L"New.cutsc"), ReadFileBytes(L"New_AutosaveBackup.cutsc"));
    EditedCutscene()->Clear();
    SetCutsceneFileName(EditedCutscene(), L"_");
}

// An event record copied field by field, its texts whole (a text that fills its field
// included); the destination comes back; a null side copies nothing.
TEST(ShadewrightCutsceneEditing, AnEventRecordIsCopiedWhole)
{
    struct Case {
        int32_t        Kind;
        const wchar_t* Object;
        const wchar_t* Action;
        float          Fade;
    };
    const Case cases[] = {
        { CUTSCENE_EVENT_SOUND, L"Cutscene_Horn", L"Play3d", 0.5f },
        { CUTSCENE_EVENT_DIALOGUE, L"Data\\Dialogues\\Harbour.dia", L"Play", 0.0f },
        { CUTSCENE_EVENT_CHARACTER, L"Ferryman", L"PlayAnimation", 2.0f },
    };
    for (const Case& c : cases) {
        CCutsceneEvent source = MakeEvent(c.Kind, c.Object, c.Action, L"Wave");
        wcscpy(source.Name, L"Event_3");
        source.FadeTime = c.Fade;
        source.ParamF3 = qeFloat3(1.0f, -2.0f, 3.5f);
        for (int i = 0; i < 255; i++) {
            source.ParamStr[i] = (wchar_t)(L'a' + i % 26);     // a text that fills its field
        }
        source.ParamStr[255] = 0;
        CCutsceneEvent target = MakeEvent(CUTSCENE_EVENT_SOUND, L"Old", L"Stop", L"");
        EXPECT_EQ(&target, CopyEventsKeyframe(&target, &source));
        EXPECT_STREQ(L"Event_3", target.Name);
        EXPECT_EQ(c.Kind, target.Kind);
        EXPECT_STREQ(c.Object, target.Object);
        EXPECT_STREQ(c.Action, target.Action);
        EXPECT_FLOAT_EQ(c.Fade, target.FadeTime);
        EXPECT_FLOAT_EQ(-2.0f, target.ParamF3.y);
        EXPECT_FLOAT_EQ(3.5f, target.ParamF3.z);
        EXPECT_STREQ(source.ParamStr, target.ParamStr);
    }
    CCutsceneEvent kept = MakeEvent(CUTSCENE_EVENT_SOUND, L"Kept", L"Play", L"");
    EXPECT_EQ(&kept, CopyEventsKeyframe(&kept, nullptr));
    EXPECT_STREQ(L"Kept", kept.Object);
    EXPECT_EQ(nullptr, CopyEventsKeyframe(nullptr, &kept));
}

// ---------------------------------------------------------------------------------------
// Key marker icons and the camera model
// ---------------------------------------------------------------------------------------

// The time line's markers: the selected key's marker shows the selected icon of the icon
// sheet, every other marker the plain one; the sheet holds a gold and a pale key there.
TEST(ShadewrightCutsceneTimeline, TheSelectedKeysMarkerShowsTheSelectedIcon)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 0, 4.0f);
    AddKeyAtTime(&c, 5, 2.0f);
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    RefreshTimelineFields();
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    sel.Sequence = 0;
    sel.Track = 0;
    sel.Key = 1;
    PlaceKeyMarkers(0);
    const int32_t selectedId = MakeCutsceneKeyId(0, 0, 1);
    int selected = 0, plain = 0;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        const CButton* b = panel->Button[i];
        if (!b->Visible || wcscmp(b->KeyName, L"BTN_KEYPROTO") != 0) {
            continue;
        }
        const bool isSelected = b->UserValue == selectedId;
        (isSelected ? selected : plain)++;
        const qeFloat4 want = isSelected ? qeFloat4(3, 15, 34, 47) : qeFloat4(17, 29, 34, 47);
        ASSERT_GT(b->SpriteIds.ElementNum(), 0u);
        for (uint32_t k = 0; k < b->SpriteIds.ElementNum(); k++) {
            const CSprite* sprite = GetSprite(*b->SpriteIds[k]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->SourceRect.x, want.x) << b->UserValue;
            EXPECT_EQ(sprite->SourceRect.y, want.y);
            EXPECT_EQ(sprite->SourceRect.z, want.z);
            EXPECT_EQ(sprite->SourceRect.w, want.w);
        }
    }
    EXPECT_EQ(selected, 1);
    EXPECT_GE(plain, 8) << "the other keys of the seven rows shown";
    // The icon sheet: a gold key in the selected rectangle, a pale one in the plain one,
    // each on a dark ground at its corners.
    const std::string sheet = ReadFileBytes(L"MorvaData\\Textures\\GUI_QE.dds");
    ASSERT_EQ(sheet.size(), 128u + 512u * 512u * 4u);
    auto texel = [&](int x, int y) {
        const size_t at = 128u + ((size_t)y * 512u + (size_t)x) * 4u;
        return std::string(sheet, at, 3);
    };
    EXPECT_EQ(texel(9, 40), std::string("\xff\xcd\x3c", 3)) << "gold";
    EXPECT_EQ(texel(23, 40), std::string("\xcd\xc8\xbe", 3)) << "pale";
    EXPECT_EQ(texel(3, 34), std::string("\x22\x1e\x1a", 3));
    EXPECT_EQ(texel(28, 46), std::string("\x22\x1e\x1a", 3));
    ClearKeySelection();
    c.Clear();
}

// The camera model is read once and hidden; the preview shows it at the cutscene camera's
// place of the current time, marks the origin with a box while the camera stands more than
// a unit off it, turns it to the camera's orientation only while the place is in the view,
// and hides it again.
TEST(ShadewrightCutsceneCameraModel, StandsAtTheCameraTurnsInTheViewAndHides)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    EnsureEngineRoot();
    QEngine->ApplicationKind = APPLICATION_EDITOR;   // the editor's preview
    ASSERT_TRUE(CreateCutsceneCameraModel());
    QEActor* model = CutsceneCameraModel();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->Assembly, nullptr);
    EXPECT_GE(model->Assembly->Meshes.ElementNum(), 1u) << "the model's mesh";
    EXPECT_FALSE(IsCutsceneCameraModelShown());
    EXPECT_EQ(model->Assembly->IsShown(), 0);
    EXPECT_TRUE(CreateCutsceneCameraModel()) << "made once";
    EXPECT_EQ(model, CutsceneCameraModel());

    InitDebugLineSystem();
    const qeFloat4 turn = QuaternionRotationNormal(qeFloat3(0.0f, 1.0f, 0.0f), 0.5f);
    struct Case {
        qeFloat3 Offset;                       // the camera's offset from the origin
        bool     LooksAtIt;                    // the view frustum holds the camera's place
        bool     Box;
    };
    const Case cases[] = {
        { { 0, 0, 0 }, true, false },
        { { 0, 0, -3 }, true, true },
        { { 0, 0, -3 }, false, true },
    };
    for (const Case& k : cases) {
        CCutscene& c = Fresh({ 10.0f });
        qeMatrix world;
        MatrixAffineTransformation(world, qeFloat3(1, 1, 1), qeFloat3(0, 0, 0), turn, qeFloat3(0, 0, 20));
        CaptureCameraKeys(&c, world, 0.0f);
        c.Sequences[0]->LocalPosition.Keys[0].value = k.Offset;
        c.Clock = 0.0f;
        UpdateCutscene(&c, 0.0f);
        const qeFloat3 place = c.CameraPosition;
        CCamera eye;
        SetCameraProjection(&eye, 1.0f, 1.0f, 0.1f, 1000.0f);
        SetCameraLookTo(&eye, qeFloat3(0, 0, -50), qeFloat3(0, 0, k.LooksAtIt ? 1.0f : -1.0f), qeFloat3(0, 1, 0));
        Frustum view = {};
        ASSERT_TRUE(BuildFrustumFromMatrix(&view, eye.ViewProjection));
        ASSERT_EQ(IsPointInFrustum(view, place), k.LooksAtIt);
        model->SetRotation(qeFloat3(0, 0, 0));
        model->Assembly->Angles = qeFloat3(0, 0, 0);
        ClearDebugLines();
        UpdateCutsceneCameraModel(&c, view);
        EXPECT_TRUE(IsCutsceneCameraModelShown());
        EXPECT_EQ(model->Assembly->IsShown(), 1);
        EXPECT_NEAR(LengthFloat3(model->Assembly->Position - place), 0.0f, 1e-4f);
        EXPECT_EQ(GetDebugLines()->ElementNum() > 0, k.Box) << k.Offset.z;
        qeMatrix expected;
        MatrixRotationQuaternion(expected, c.Orientation);
        if (k.LooksAtIt) {
            EXPECT_NEAR(model->Assembly->RotationMatrix.m[0][0], expected.m[0][0], 1e-4f);
            EXPECT_NEAR(model->Assembly->RotationMatrix.m[2][0], expected.m[2][0], 1e-4f);
            EXPECT_GT(LengthFloat3(model->Rotation), 0.1f) << "the actor's angles from the turn";
        } else {
            EXPECT_NEAR(LengthFloat3(model->Rotation), 0.0f, 1e-6f) << "out of the view it keeps its turn";
        }
        ClearDebugLines();
    }
    HideCutsceneCameraModel();
    EXPECT_FALSE(IsCutsceneCameraModelShown());
    EXPECT_EQ(model->Assembly->IsShown(), 0);
    ReleaseCutsceneCameraModel();
    EXPECT_EQ(CutsceneCameraModel(), nullptr);
    EditedCutscene()->Clear();
}

// The camera path of the whole cutscene: nothing without a sequence; 99 steps in the camera
// colour alone while origin and camera coincide, in both colours while the camera stands
// off the origin; afterwards the time and sequence are as before, a time at the end held
// just inside it.
TEST(ShadewrightCutsceneCameraPath, DrawsTheStepsInTheirColoursAndKeepsTheTime)
{
    InitDebugLineSystem();
    ClearDebugLines();
    CCutscene& none = Fresh({});
    none.SequenceTime = 0.0f;
    EXPECT_FLOAT_EQ(0.0f, DrawCutsceneCameraPath(&none));
    EXPECT_EQ(0u, GetDebugLines()->ElementNum());

    const qeFloat4 originColour(0.745f, 0.764f, 0.819f, 1.0f);
    const qeFloat4 cameraColour(0.411f, 0.517f, 0.819f, 1.0f);
    struct Case {
        float Offset;                          // the camera's distance behind the origin
        float Time;                            // the current time before the preview
        float After;
        int   OriginLines, CameraLines;
    };
    const Case cases[] = {
        { 0.0f, 4.0f, 4.0f, 0, 99 },
        { 3.0f, 2.5f, 2.5f, 99, 99 },
        { 3.0f, 10.0f, 10.0f - CUTSCENE_END_STEP, 99, 99 },
    };
    for (const Case& k : cases) {
        CCutscene& c = Fresh({ 10.0f });
        qeMatrix world;
        MatrixAffineTransformation(world, qeFloat3(1, 1, 1), qeFloat3(0, 0, 0), qeFloat4(0, 0, 0, 1), qeFloat3(0, 0, 0));
        CaptureCameraKeys(&c, world, 0.0f);
        MatrixAffineTransformation(world, qeFloat3(1, 1, 1), qeFloat3(0, 0, 0), qeFloat4(0, 0, 0, 1), qeFloat3(20, 0, 0));
        CaptureCameraKeys(&c, world, 10.0f);
        for (int32_t key = 0; key < c.Sequences[0]->LocalPosition.Keys.Size; key++) {
            c.Sequences[0]->LocalPosition.Keys[key].value = qeFloat3(0, 0, -k.Offset);
        }
        c.Clock = k.Time;
        c.SequenceTime = k.Time;
        ClearDebugLines();
        EXPECT_FLOAT_EQ(10.0f, DrawCutsceneCameraPath(&c));
        int origin = 0, camera = 0;
        for (uint32_t i = 0; i < GetDebugLines()->ElementNum(); i++) {
            const qeFloat4& colour = (*GetDebugLines())[i]->Color;
            origin += std::fabs(colour.x - originColour.x) < 1e-4f && std::fabs(colour.y - originColour.y) < 1e-4f;
            camera += std::fabs(colour.x - cameraColour.x) < 1e-4f && std::fabs(colour.y - cameraColour.y) < 1e-4f;
        }
        EXPECT_EQ(k.OriginLines, origin) << k.Offset;
        EXPECT_EQ(k.CameraLines, camera) << k.Offset;
        EXPECT_EQ(0, c.SequenceIndex);
        EXPECT_NEAR(k.After, c.SequenceTime, 1e-4f) << k.Time;
        ClearDebugLines();
    }
    EditedCutscene()->Clear();
}

// The path group: its sort list starts with "Global" and has a "Sequence_%d" entry per
// sequence; showing it selects the first path's sequence + 1 and writes its times; with no
// path the time boxes keep what they showed.
TEST(ShadewrightCutsceneTimeline, ThePathGroupListsThePathsAndTheirSequences)
{
    CCutscene& c = Fresh({ 5.0f, 5.0f, 5.0f });
    LoadShadewrightPanels();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    panel->GetEditBox(L"EDB_START_TIME")->SetText(L"kept", true);
    panel->GetEditBox(L"EDB_DURATION")->SetText(L"kept too", true);
    ShowCutscenePathTools(true);
    CComboBox* sort = panel->GetComboBox(L"COM_PATH_SORT");
    ASSERT_EQ(4, sort->ListBox.RowCount);
    EXPECT_STREQ(L"Global", sort->ListBox.Rows[0]->Cells[0]->Text);
    EXPECT_STREQ(L"Sequence_2", sort->ListBox.Rows[3]->Cells[0]->Text);
    EXPECT_EQ(0, panel->GetListBox(L"LSB_PATH_LIST")->RowCount);
    EXPECT_STREQ(L"kept", panel->GetEditBox(L"EDB_START_TIME")->EditText);
    EXPECT_STREQ(L"kept too", panel->GetEditBox(L"EDB_DURATION")->EditText);
    EXPECT_FLOAT_EQ(481.0f, panel->Size.y);

    CMVPath road;
    road.SetKeyName(L"Road");
    CMVCutscenePath* entry = c.AddCutscenePath(&road);
    entry->Sort = 2;
    entry->StartTime = 1.5f;
    entry->Duration = 4.0f;
    ShowCutscenePathTools(true);
    ASSERT_EQ(1, panel->GetListBox(L"LSB_PATH_LIST")->RowCount);
    EXPECT_EQ(0, panel->GetListBox(L"LSB_PATH_LIST")->SelectedIndex);
    EXPECT_EQ(3, sort->ListBox.SelectedIndex) << "sequence 2 is the entry at index 3";
    EXPECT_STREQ(L"1.500000", panel->GetEditBox(L"EDB_START_TIME")->EditText);
    EXPECT_STREQ(L"4.000000", panel->GetEditBox(L"EDB_DURATION")->EditText);
    ShowCutscenePathTools(false);
    EXPECT_FLOAT_EQ(218.0f, panel->Size.y);
    while (GetCutscenePathCount(&c) > 0) {
        RemoveCutscenePath(&c, 0);
    }
    c.Clear();
}

// The time line drawn: the selected key's marker shows the gold key of the icon sheet, the
// other keys' markers the pale one.
TEST(ShadewrightCutsceneTimeline, TheMarkersAreDrawnWithTheirKeyIcons)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 0, 4.0f);
    AddKeyAtTime(&c, 5, 7.0f);
    const int SIDE = 1024;
    LoadShadewrightPanels();
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowPanel(EP_CUTSCENE_TIMELINE);
    panel->Alpha = 1.0f;
    RefreshTimelineFields();
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    sel.Sequence = 0;
    sel.Track = 0;
    sel.Key = 1;
    PlaceKeyMarkers(0);
    const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(panel, SIDE, 0.0f, 0.0f);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    int gold = 0, pale = 0;
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        const CButton* b = panel->Button[i];
        if (!b->Visible || wcscmp(b->KeyName, L"BTN_KEYPROTO") != 0 || b == panel->GetButton(L"BTN_KEYPROTO")) {
            continue;
        }
        const int x = (int)(b->Position.x + 6.0f), y = (int)(b->Position.y + 6.0f);   // the key's middle
        const uint32_t texel = pixels[(size_t)y * SIDE + (size_t)x];
        const int red = (int)(texel & 0xFF), green = (int)((texel >> 8) & 0xFF), blue = (int)((texel >> 16) & 0xFF);
        if (b->UserValue == MakeCutsceneKeyId(0, 0, 1)) {
            gold++;
            EXPECT_GT(red, 180) << red << " " << green << " " << blue;
            EXPECT_LT(blue, 110) << "gold, not pale";
            EXPECT_GT(red - blue, 100);
        } else {
            pale++;
            EXPECT_GT(blue, 140) << red << " " << green << " " << blue << " at " << x << ", " << y;
            EXPECT_LT(std::abs(red - blue), 40) << "pale, not gold";
        }
    }
    EXPECT_EQ(1, gold);
    EXPECT_GE(pale, 8);
    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    QEngine->ApplicationKind = APPLICATION_EDITOR;   // the drawing set-up made it the game
    c.Clear();
}

// The current-time marker is held and dragged: the press on BTN_CURRENTTIME starts the
// drag, the held button moves the time under the mouse (rounded to 0.01 s, held inside the
// sequence) with the marker and the boxes, the release ends it. The start and end markers
// only show where the sequence begins and ends: pressing them starts no drag. Nothing drags
// while the cutscene plays.
TEST(ShadewrightCutsceneTimeline, TheCurrentTimeMarkerIsDraggedWhileTheButtonIsHeld)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowCutsceneTimelinePanel();
    RefreshTimelineFields();
    for (int kind = 0; kind < 3; kind++) {
        PlaceTimeMarker(kind);
    }
    ASSERT_TRUE(IsPanelVisible(EP_CUTSCENE_TIMELINE));
    const float left = -0.5f, right = 10.5f;   // the margins of a 10-second sequence
    auto mouseAt = [&](float time) {
        const float h = CutsceneStripFraction(time, left, right, 1.0f, 0.0f);
        return panel->Position.x + 7.0f + CUTSCENE_STRIP_X + CUTSCENE_STRIP_WIDTH * h;
    };
    auto frame = [&](const wchar_t* pressed, float time, bool held) {
        Input.Cursor.renderPos = qeFloat2(mouseAt(time), panel->Position.y + 30.0f);
        Input.Cursor.leftDown = held;
        Input.Cursor.leftPressed = false;
        CButton* button = pressed ? panel->GetButton(pressed) : nullptr;
        if (button) {
            button->Pressed = true;
        }
        UpdateCutsceneTimelinePanel();
        if (button) {
            button->Pressed = false;
        }
    };
    auto box = [&](const wchar_t* key) { return std::wstring(panel->GetEditBox(key)->EditText); };
    frame(L"BTN_CURRENTTIME", 0.0f, true);
    EXPECT_FLOAT_EQ(c.SequenceTime, 0.0f);
    struct Step {
        float MouseTime;
        bool  Held;
        float Expected;
    };
    const Step steps[] = {
        { 4.237f, true, 4.24f },     // dragged and rounded
        { 6.5f, true, 6.5f },
        { 20.0f, true, 9.999f },     // held inside the sequence
        { -3.0f, true, 0.0f },
        { 7.0f, true, 7.0f },
        { 3.0f, false, 7.0f },       // released: the drag ends
        { 5.0f, true, 7.0f },        // held again without a press: nothing
    };
    for (const Step& s : steps) {
        frame(nullptr, s.MouseTime, s.Held);
        EXPECT_NEAR(c.SequenceTime, s.Expected, 1e-4f) << s.MouseTime;
    }
    EXPECT_EQ(box(L"EDB_TT_CURTIMEVAL"), L"7.00");
    EXPECT_EQ(box(L"EDB_TT_CURFRAMEVAL"), L"700");
    const float markerX = std::floor(CUTSCENE_STRIP_WIDTH * CutsceneStripFraction(7.0f, left, right, 1.0f, 0.0f) + 118.0f);
    EXPECT_FLOAT_EQ(panel->GetButton(L"BTN_CURRENTTIME")->Position.x, markerX - 5.0f);
    // The start and end markers start no drag.
    for (const wchar_t* marker : { L"BTN_STARTTIME", L"BTN_ENDTIME" }) {
        frame(marker, 7.0f, true);
        frame(nullptr, 2.0f, true);
        EXPECT_NEAR(c.SequenceTime, 7.0f, 1e-4f) << Narrow(marker);
        frame(nullptr, 2.0f, false);
    }
    Input.Cursor.leftDown = false;
    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();              // the panel's frames made and showed it
    c.Clear();
}

// A key dragged off a zoomed strip hides its marker and still follows the mouse, so it
// comes back when dragged onto the strip again; the pool's spare markers hold no key, so
// the dragged key never shows a second marker where an earlier placement left one.
TEST(ShadewrightCutsceneTimeline, AKeyDraggedOffTheZoomedStripKeepsFollowingTheMouse)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 0, 4.0f);
    AddKeyAtTime(&c, 0, 4.5f);
    AddKeyAtTime(&c, 6, 3.0f);
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowCutsceneTimelinePanel();
    RefreshTimelineFields();
    CDynamicRangeScrollBar* range = nullptr;
    for (uint32_t i = 0; i < panel->DynamicRangeScrollBar.ElementNum(); i++) {
        if (wcscmp(panel->DynamicRangeScrollBar[i]->KeyName, L"DRSCR_KEYFRAMES") == 0) {
            range = panel->DynamicRangeScrollBar[i];
        }
    }
    ASSERT_NE(range, nullptr);
    range->Zoom = 2.0f;                        // the strip shows -0.5 .. 5 s
    range->StartFraction = 0.0f;
    PlaceKeyMarkers(0);
    // One key fewer: the last pool button used before is left over.
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    sel.Sequence = 0;
    sel.Track = 0;
    sel.Key = 2;
    DeleteSelectedKey(&c);
    sel = CutsceneKeySelection();
    PlaceKeyMarkers(0);
    const int32_t dragged = MakeCutsceneKeyId(0, 6, 1);
    const float left = -0.5f, right = 10.5f;
    auto markers = [&](bool visibleOnly) {
        std::vector<CButton*> found;
        for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
            CButton* b = panel->Button[i];
            if (wcscmp(b->KeyName, L"BTN_KEYPROTO") == 0 && b != panel->GetButton(L"BTN_KEYPROTO") &&
                b->UserValue == dragged && (b->Visible || !visibleOnly)) {
                found.push_back(b);
            }
        }
        return found;
    };
    ASSERT_EQ(1u, markers(true).size());
    CButton* marker = markers(true)[0];
    auto frame = [&](float time, bool held, bool press) {
        const float h = CutsceneStripFraction(time, left, right, range->Zoom, range->StartFraction);
        Input.Cursor.renderPos = qeFloat2(panel->Position.x + 7.0f + CUTSCENE_STRIP_X + CUTSCENE_STRIP_WIDTH * h,
                                          marker->ScreenPosition.y + 6.0f);
        Input.Cursor.leftDown = held;
        Input.Cursor.leftPressed = press;
        marker->Pressed = press;
        UpdateCutsceneTimelinePanel();
        marker->Pressed = false;
        Input.Cursor.leftPressed = false;
    };
    frame(3.0f, true, true);
    ASSERT_EQ(6, sel.Track);
    ASSERT_EQ(1, sel.Key);
    const float* time = GetCutsceneKeyTime(0, 6, 1);
    ASSERT_NE(time, nullptr);
    struct Step {
        float MouseTime;
        bool  Shown;                           // the key's marker on the strip
    };
    const Step steps[] = { { 7.0f, false }, { 8.5f, false }, { 2.0f, true }, { 6.0f, false }, { 1.5f, true } };
    for (const Step& step : steps) {
        frame(step.MouseTime, true, false);
        EXPECT_NEAR(step.MouseTime, *time, 1e-4f) << "the key follows the mouse to " << step.MouseTime;
        EXPECT_EQ(step.Shown ? 1u : 0u, markers(true).size()) << "markers shown at " << step.MouseTime;
    }
    frame(1.5f, false, false);                 // released
    frame(4.0f, true, false);
    EXPECT_NEAR(1.5f, *GetCutsceneKeyTime(0, 6, 1), 1e-4f) << "the drag ended with the release";
    Input.Cursor.leftDown = false;
    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    c.Clear();
}

namespace {

struct OfferedDialog {
    std::wstring Title;
    std::wstring Extension;
    std::wstring Filter;                       // the NUL-separated pairs, "|" between them
};
std::vector<OfferedDialog> Offered;

BOOL CancelAndNoteDialog(OPENFILENAMEW* dialog)
{
    OfferedDialog d;
    d.Title = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    d.Extension = dialog->lpstrDefExt ? dialog->lpstrDefExt : L"";
    for (const wchar_t* p = dialog->lpstrFilter; p && *p; p += wcslen(p) + 1) {
        d.Filter += std::wstring(p) + L"|";
    }
    Offered.push_back(d);
    return FALSE;
}

}   // namespace

// Open asks for a .cutsc file and the key box's dialogue button for a .dia file: a name
// typed without its ending gets the kind's own ending, and the filter lists that kind first.
TEST(ShadewrightCutsceneTimeline, TheOpenAndDialogueDialogsOfferTheirOwnFileKinds)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    const int32_t key = AddEventKey(&c, 0, 2.0f);
    ASSERT_GE(key, 0);
    CEventsKeyframe* events = c.Sequences[0]->Events[(uint32_t)key];
    AddEvent(events, MakeEvent(CUTSCENE_EVENT_DIALOGUE, L"Data\\Dialogues\\Dock.dia", L"Play", L""));
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowCutsceneTimelinePanel();
    Offered.clear();
    SetFileDialogAnswer(CancelAndNoteDialog);
    auto frame = [&](CButton* button, bool released) {
        (released ? button->ReleasedOver : button->Clicked) = true;
        UpdateCutsceneTimelinePanel();
        (released ? button->ReleasedOver : button->Clicked) = false;
    };
    frame(panel->GetButton(L"BTN_OPEN"), false);
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    sel.Sequence = 0;
    sel.Track = CUTSCENE_EVENTS_TRACK;
    sel.Key = key;
    RefreshKeyBox(true);
    ASSERT_TRUE(panel->GetButton(L"BTN_ADDFILE")->Visible) << "a dialogue event shows its file button";
    frame(panel->GetButton(L"BTN_ADDFILE"), true);
    SetFileDialogAnswer(nullptr);
    ASSERT_EQ(2u, Offered.size());
    EXPECT_EQ(L"Cutscene file", Offered[0].Title);
    EXPECT_EQ(L"cutsc", Offered[0].Extension);
    EXPECT_EQ(L"cutsc|*.cutsc|All Files|*.*|", Offered[0].Filter);
    EXPECT_EQ(L"Dialogue file", Offered[1].Title);
    EXPECT_EQ(L"dia", Offered[1].Extension);
    EXPECT_EQ(L"dia|*.dia|All Files|*.*|", Offered[1].Filter);
    EXPECT_STREQ(L"Data\\Dialogues\\Dock.dia", events->Events[0].Object) << "a cancel changes nothing";
    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    c.Clear();
}

namespace {

std::wstring AnsweredPath;

BOOL AnswerWithPath(OPENFILENAMEW* dialog)
{
    GetFullPathNameW(AnsweredPath.c_str(), dialog->nMaxFile, dialog->lpstrFile, nullptr);
    return TRUE;
}

}   // namespace

// A file cut off inside a block is refused as a whole and empties the cutscene: it keeps no
// file then, so that neither Save nor the autosave writes the emptied cutscene over the
// file or over its backup.
TEST(ShadewrightCutsceneTimeline, ARefusedFileIsNeitherSavedOverNorAutosaved)
{
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ScratchFolder folder(L"ShadewrightCutsceneRefused");
    CCutscene& c = Fresh({ 10.0f, 5.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
        AddKeyAtTime(&c, track, 4.0f);
    }
    const std::string whole = Saved(c, L"Whole.cutsc");
    const std::string cut = whole.substr(0, (whole.size() / 2) & ~size_t(1));
    ASSERT_TRUE(WriteFileBytes(L"Cut.cutsc", cut));
    ASSERT_TRUE(WriteFileBytes(L"Cut_AutosaveBackup.cutsc", whole));
    ShowCutsceneTimelinePanel();
    GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    LogCapture log;
    AnsweredPath = L"Cut.cutsc";
    SetFileDialogAnswer(AnswerWithPath);
    panel->GetButton(L"BTN_OPEN")->Clicked = true;
    UpdateCutsceneTimelinePanel();
    panel->GetButton(L"BTN_OPEN")->Clicked = false;
    SetFileDialogAnswer(nullptr);
    EXPECT_TRUE(log.Contains("the file ends inside a block"));
    EXPECT_STREQ(L"_", GetCutsceneFileName(EditedCutscene()));
    EXPECT_FALSE(SaveCutsceneFile(false));
    EXPECT_FALSE(SaveCutsceneFile(true));
    EXPECT_EQ(cut, ReadFileBytes(L"Cut.cutsc"));
    EXPECT_EQ(whole, ReadFileBytes(L"Cut_AutosaveBackup.cutsc"));
    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    EditedCutscene()->Clear();
    SetCutsceneFileName(EditedCutscene(), L"_");
}

// The key box on the time line's own controls: an event key without events keeps only the
// event list, its buttons, the time and the "Events" caption; an added event shows as a
// sound without action; deleting the middle of three renames the rest by position; a
// character event takes "ResetFacial"; an "Auto" ease (2) shows as item 0 and becomes 0 when
// its combo changes; a time typed past the next key re-sorts the track and keeps the key.
TEST(ShadewrightCutsceneKeyBox, ShowsAndEditsTheSelectedKeyAndItsEvents)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 5, 2.0f);
    AddKeyAtTime(&c, 5, 4.0f);
    const int32_t eventKey = AddEventKey(&c, 0, 1.0f);
    ASSERT_GE(eventKey, 0);
    CEventsKeyframe* events = c.Sequences[0]->Events[(uint32_t)eventKey];
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowCutsceneTimelinePanel();
    auto visible = [&](const wchar_t* key) {
        if (wcsncmp(key, L"EDB_", 4) == 0) {
            return panel->GetEditBox(key)->Visible;
        }
        if (wcsncmp(key, L"COM_", 4) == 0) {
            return panel->GetComboBox(key)->Visible;
        }
        return panel->GetButton(key)->Visible;
    };
    auto text = [&](const wchar_t* key) { return std::wstring(panel->GetEditBox(key)->EditText); };
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    auto select = [&](int32_t track, int32_t key) {
        sel.Sequence = 0;
        sel.Track = track;
        sel.Key = key;
        RefreshKeyBox(true);
    };

    select(CUTSCENE_EVENTS_TRACK, eventKey);
    const wchar_t* const kept[] = { L"COM_SK_EVENTS", L"BTN_EVENT_ADD", L"BTN_EVENT_DEL", L"EDB_SK_TIMEVAL",
                                    L"EDB_SK_TIMECAP", L"EDB_SK_EASEINCAP" };
    const wchar_t* const gone[] = { L"EDB_SK_VALUEVAL", L"EDB_SK_VALUECAP", L"COM_SK_EASEINVAL", L"COM_SK_EASEOUTVAL",
                                    L"EDB_SK_EASEOUTCAP", L"COM_SK_EVENT_TYPE", L"COM_SK_EVENT_OBJECT",
                                    L"COM_SK_EVENT_ACTION", L"EDB_SK_OBJECTCAP", L"EDB_SK_ACTIONCAP",
                                    L"EDB_SK_PARAMETER", L"BTN_ADDFILE", L"EDB_SK_DIALOGUE" };
    for (const wchar_t* key : kept) {
        EXPECT_TRUE(visible(key)) << Narrow(key);
    }
    for (const wchar_t* key : gone) {
        EXPECT_FALSE(visible(key)) << Narrow(key);
    }
    EXPECT_EQ(L"Events", text(L"EDB_SK_EASEINCAP"));
    EXPECT_EQ(L"1.0000", text(L"EDB_SK_TIMEVAL"));

    for (int i = 0; i < 3; i++) {
        panel->GetButton(L"BTN_EVENT_ADD")->Clicked = true;
        UpdateCutsceneKeyBox();
        panel->GetButton(L"BTN_EVENT_ADD")->Clicked = false;
    }
    ASSERT_EQ(3, events->Events.Size);
    EXPECT_EQ(CUTSCENE_EVENT_SOUND, events->Events[2].Kind);
    EXPECT_STREQ(L"", events->Events[2].Action);
    EXPECT_TRUE(visible(L"COM_SK_EVENT_TYPE"));
    EXPECT_EQ(0, panel->GetComboBox(L"COM_SK_EVENT_TYPE")->ListBox.SelectedIndex) << "shown as a sound";
    EXPECT_EQ(-1, panel->GetComboBox(L"COM_SK_EVENT_ACTION")->ListBox.SelectedIndex) << "no action";
    wcscpy(events->Events[0].Object, L"First");
    wcscpy(events->Events[1].Object, L"Middle");
    wcscpy(events->Events[2].Object, L"Last");
    panel->GetComboBox(L"COM_SK_EVENTS")->SetSelectedIndex(1);
    panel->GetButton(L"BTN_EVENT_DEL")->Clicked = true;
    UpdateCutsceneKeyBox();
    panel->GetButton(L"BTN_EVENT_DEL")->Clicked = false;
    ASSERT_EQ(2, events->Events.Size);
    EXPECT_STREQ(L"First", events->Events[0].Object);
    EXPECT_STREQ(L"Last", events->Events[1].Object);
    EXPECT_STREQ(L"Event_0", events->Events[0].Name);
    EXPECT_STREQ(L"Event_1", events->Events[1].Name);

    // The second event becomes a character event and takes the last character action.
    CComboBox* list = panel->GetComboBox(L"COM_SK_EVENTS");
    list->SetSelectedIndex(1);
    CComboBox* type = panel->GetComboBox(L"COM_SK_EVENT_TYPE");
    type->SetSelectedIndex(2);
    type->SelectionChanged = true;
    UpdateCutsceneKeyBox();
    type->SelectionChanged = false;
    EXPECT_EQ(CUTSCENE_EVENT_CHARACTER, events->Events[1].Kind);
    CComboBox* action = panel->GetComboBox(L"COM_SK_EVENT_ACTION");
    ASSERT_EQ(10, action->ListBox.RowCount);
    action->SetSelectedIndex(9);
    action->SelectionChanged = true;
    UpdateCutsceneKeyBox();
    action->SelectionChanged = false;
    EXPECT_STREQ(L"ResetFacial", events->Events[1].Action);
    EXPECT_STREQ(L"First", events->Events[0].Object) << "the other event is left alone";

    // An "Auto" ease from a file.
    c.Sequences[0]->DofFocalLength.Keys[1].easeOut = 2;
    select(5, 1);
    EXPECT_TRUE(visible(L"COM_SK_EASEOUTVAL"));
    EXPECT_EQ(L"Ease_Out", text(L"EDB_SK_EASEOUTCAP"));
    CComboBox* easeOut = panel->GetComboBox(L"COM_SK_EASEOUTVAL");
    EXPECT_EQ(0, easeOut->ListBox.SelectedIndex);
    EXPECT_EQ(2, c.Sequences[0]->DofFocalLength.Keys[1].easeOut) << "showing changes nothing";
    easeOut->SelectionChanged = true;
    UpdateCutsceneKeyBox();
    easeOut->SelectionChanged = false;
    EXPECT_EQ(0, c.Sequences[0]->DofFocalLength.Keys[1].easeOut);

    // The time typed past the next key: the track is sorted again and the key stays selected.
    c.Sequences[0]->DofFocalLength.Keys[1].value = 35.0f;
    CEditBox* time = panel->GetEditBox(L"EDB_SK_TIMEVAL");
    time->SetText(L"5.5", true);
    time->EnterPressed = true;
    UpdateCutsceneKeyBox();
    time->EnterPressed = false;
    EXPECT_EQ(2, sel.Key);
    EXPECT_FLOAT_EQ(5.5f, c.Sequences[0]->DofFocalLength.Keys[2].timestamp);
    EXPECT_FLOAT_EQ(35.0f, c.Sequences[0]->DofFocalLength.Keys[2].value);
    EXPECT_FLOAT_EQ(4.0f, c.Sequences[0]->DofFocalLength.Keys[1].timestamp);
    // The first key of a track keeps its time 0.
    select(5, 0);
    time->SetText(L"3", true);
    time->EnterPressed = true;
    UpdateCutsceneKeyBox();
    time->EnterPressed = false;
    EXPECT_FLOAT_EQ(0.0f, c.Sequences[0]->DofFocalLength.Keys[0].timestamp);
    EXPECT_EQ(L"0.00", text(L"EDB_SK_TIMEVAL"));

    ClearKeySelection();
    for (const wchar_t* key : { L"EDB_SK_TIMEVAL", L"COM_SK_EVENTS", L"COM_SK_EASEINVAL" }) {
        EXPECT_FALSE(visible(key)) << Narrow(key) << ": nothing selected";
    }
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    c.Clear();
}

// Nothing selected closes the time and value boxes and both ease combos (no typing, no list
// opening); selecting a key of the value tracks opens all four again. An event key shows its
// event's value box only through the chosen event: with no event chosen it stays hidden.
TEST(ShadewrightCutsceneKeyBox, TheEaseCombosCloseWithTheBoxesAndTheEventValueWaitsForAnEvent)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 5, 2.0f);
    const int32_t eventKey = AddEventKey(&c, 0, 1.0f);
    ASSERT_GE(eventKey, 0);
    AddEvent(c.Sequences[0]->Events[(uint32_t)eventKey], MakeEvent(CUTSCENE_EVENT_SOUND, L"", L"Play", L""));
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* panel = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(panel, nullptr);
    ShowCutsceneTimelinePanel();
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    auto expectEditable = [&](bool editable, const char* when) {
        for (const wchar_t* key : { L"EDB_SK_TIMEVAL", L"EDB_SK_VALUEVAL" }) {
            EXPECT_EQ(!editable, panel->GetEditBox(key)->ReadOnly) << Narrow(key) << ": " << when;
        }
        for (const wchar_t* key : { L"COM_SK_EASEINVAL", L"COM_SK_EASEOUTVAL" }) {
            const CComboBox* combo = panel->GetComboBox(key);
            EXPECT_EQ(!editable, combo->EditBox.ReadOnly) << Narrow(key) << ": " << when;
            EXPECT_EQ(!editable, combo->Button.Disabled) << Narrow(key) << ": " << when;
        }
    };
    struct Step {
        int32_t     Track, Key;                // -1: nothing selected
        bool        Editable;
        const char* When;
    };
    const Step steps[] = { { 5, 1, true, "a value key" }, { -1, -1, false, "nothing selected" },
                           { 5, 0, true, "the first key again" }, { -1, -1, false, "nothing selected again" } };
    for (const Step& step : steps) {
        if (step.Track < 0) {
            ClearKeySelection();
        } else {
            sel.Sequence = 0;
            sel.Track = step.Track;
            sel.Key = step.Key;
            RefreshKeyBox(true);
        }
        expectEditable(step.Editable, step.When);
    }

    // The event key shown while the event list holds no choice (not rebuilt).
    CComboBox* events = panel->GetComboBox(L"COM_SK_EVENTS");
    events->Clear();
    events->SetSelectedIndex(-1);
    sel.Sequence = 0;
    sel.Track = CUTSCENE_EVENTS_TRACK;
    sel.Key = eventKey;
    RefreshKeyBox(false);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_SK_EVENT_VAL1")->Visible) << "no event chosen";
    EXPECT_TRUE(panel->GetComboBox(L"COM_SK_EVENT_TYPE")->Visible);
    RefreshKeyBox(true);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_SK_EVENT_VAL1")->Visible) << "a plain Play has no position";

    ClearKeySelection();
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    c.Clear();
}

// ---------------------------------------------------------------------------------------
// The overlay and the paths panel
// ---------------------------------------------------------------------------------------

// The thirds lines at 1920 x 1080, and the origin keys' markers over the view: a key in
// front of the camera shows its marker at its projection (less 6 pixels), a key behind it
// none, and of 260 keys only the first 250 get a marker; hiding resets them all.
TEST(ShadewrightCutsceneOverlay, ThirdsLinesAndTheOriginKeysMarkersOverTheView)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    for (int k = 1; k < 260; k++) {
        AddKeyAtTime(&c, 0, 0.02f * (float)k);
    }
    CCutsceneSequence* s = c.Sequences[0];
    ASSERT_EQ(260, s->Position.Keys.Size);
    s->Position.Keys[0].value = qeFloat3(0.0f, 0.0f, -5.0f);   // behind the camera
    for (int k = 1; k < 260; k++) {
        s->Position.Keys[k].value = qeFloat3(0.02f * (float)k - 2.5f, 0.5f, 10.0f);
    }
    LoadShadewrightPanels();
    InitOverlayPanel();
    CGuiPanel* overlay = EditorPanel(EP_THIRDS);
    ASSERT_NE(overlay, nullptr);

    PlaceThirdsLines(overlay, 1920.0f, 1080.0f);
    struct Line {
        const wchar_t* Key;
        float          X, Y, W, H;
    };
    const Line lines[] = { { L"SPR_THIRD_V0", 639.94f, 0.0f, 1.0f, 1080.0f }, { L"SPR_THIRD_V1", 1279.87f, 0.0f, 1.0f, 1080.0f },
                           { L"SPR_THIRD_H0", 0.0f, 359.96f, 1920.0f, 1.0f }, { L"SPR_THIRD_H1", 0.0f, 719.93f, 1920.0f, 1.0f } };
    for (const Line& line : lines) {
        const CSpriteHolder* sprite = overlay->GetSpriteHolder(line.Key);
        EXPECT_FALSE(sprite->Visible) << Narrow(line.Key);
        EXPECT_NEAR(line.X, sprite->Position.x, 0.01f) << Narrow(line.Key);
        EXPECT_NEAR(line.Y, sprite->Position.y, 0.01f) << Narrow(line.Key);
        EXPECT_FLOAT_EQ(line.W, sprite->Size.x) << Narrow(line.Key);
        EXPECT_FLOAT_EQ(line.H, sprite->Size.y) << Narrow(line.Key);
    }

    qeMatrix view, projection, viewProjection;
    MatrixLookToLH(view, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    const float w = (float)QEngine->BackBufferWidth, h = (float)QEngine->BackBufferHeight;
    MatrixPerspectiveFovLH(projection, 1.2f, w / h, 0.1f, 100.0f);
    MatrixMultiply(viewProjection, view, projection);
    UpdateKeyMarkers(viewProjection);
    std::vector<int32_t> shownKeys;
    for (uint32_t i = 0; i < overlay->Button.ElementNum(); i++) {
        const CButton* b = overlay->Button[i];
        if (!b->Visible) {
            continue;                          // the template stays hidden
        }
        int32_t sequence = -1, track = -1, key = -1;
        SplitCutsceneKeyId(b->UserValue, &sequence, &track, &key);
        EXPECT_EQ(0, sequence);
        EXPECT_EQ(0, track);
        shownKeys.push_back(key);
        const qeFloat3& p = s->Position.Keys[key].value;
        const qeFloat4 clip = Vector4Transform(qeFloat4(p.x, p.y, p.z, 1.0f), viewProjection);
        EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * w - 6.0f, b->Position.x, 0.01f) << key;
        EXPECT_NEAR((0.5f - clip.y / clip.w * 0.5f) * h - 6.0f, b->Position.y, 0.01f) << key;
    }
    ASSERT_EQ(249u, shownKeys.size()) << "keys 1..249: the first behind the camera, the last ten beyond the markers";
    for (size_t i = 0; i < shownKeys.size(); i++) {
        EXPECT_EQ((int32_t)i + 1, shownKeys[i]);
    }
    HideKeyMarkers();
    for (uint32_t i = 0; i < overlay->Button.ElementNum(); i++) {
        EXPECT_FALSE(overlay->Button[i]->Visible) << i;
    }
    c.Clear();
}

// Hiding the view markers resets each wholly: a marker held down, one showing the selected
// key's icon and a kind-11 one in its third look all come back hidden, unarmed, unselected,
// on the plain key icon and (kind 11) in their first look; shown again, releasing the mouse
// over the marker that was held clicks nothing.
TEST(ShadewrightCutsceneOverlay, HidingTheMarkersResetsThemWholly)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    AddKeyAtTime(&c, 0, 2.0f);
    AddKeyAtTime(&c, 0, 4.0f);
    CCutsceneSequence* s = c.Sequences[0];
    for (int k = 0; k < 3; k++) {
        s->Position.Keys[k].value = qeFloat3(-1.0f + (float)k, 0.0f, 10.0f);
    }
    LoadShadewrightPanels();
    InitOverlayPanel();
    CGuiPanel* overlay = EditorPanel(EP_THIRDS);
    ASSERT_NE(overlay, nullptr);
    qeMatrix view, projection, viewProjection;
    MatrixLookToLH(view, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    MatrixPerspectiveFovLH(projection, 1.2f, (float)QEngine->BackBufferWidth / (float)QEngine->BackBufferHeight, 0.1f, 100.0f);
    MatrixMultiply(viewProjection, view, projection);
    CutsceneKeySelection& sel = SelectedCutsceneKey();
    sel.Sequence = 0;
    sel.Track = 0;
    sel.Key = 1;
    UpdateKeyMarkers(viewProjection);
    std::vector<CButton*> shown;
    for (uint32_t i = 0; i < overlay->Button.ElementNum(); i++) {
        if (overlay->Button[i]->Visible) {
            shown.push_back(overlay->Button[i]);
        }
    }
    ASSERT_EQ(3u, shown.size());
    struct Marker {
        const char* What;
        CButton*    Button;
    };
    const Marker markers[] = { { "held down", shown[0] }, { "the selected key's", shown[1] },
                               { "kind 11 in its third look", shown[2] } };
    ASSERT_TRUE(shown[1]->Selected);
    shown[0]->Armed = true;
    shown[0]->Hovered = true;
    const int32_t kindBefore = shown[2]->ButtonType;
    shown[2]->ButtonType = 11;
    shown[2]->Highlighted = true;
    shown[2]->Selected = true;
    HideKeyMarkers();
    const qeFloat4 plain = CutsceneKeyIconRect(false);
    for (const Marker& m : markers) {
        EXPECT_FALSE(m.Button->Visible) << m.What;
        EXPECT_FALSE(m.Button->Armed) << m.What;
        EXPECT_FALSE(m.Button->Hovered) << m.What;
        EXPECT_FALSE(m.Button->Selected) << m.What;
        EXPECT_FALSE(m.Button->Highlighted) << m.What;
        for (uint32_t i = 0; i < m.Button->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*m.Button->SpriteIds[i]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->Visible) << m.What << " sprite " << i;
            EXPECT_FLOAT_EQ(plain.x, sprite->SourceRect.x) << m.What << " sprite " << i;
            EXPECT_FLOAT_EQ(plain.y, sprite->SourceRect.y) << m.What << " sprite " << i;
        }
    }
    shown[2]->ButtonType = kindBefore;

    // Shown again with the mouse released over the marker that was held: no click.
    sel = CutsceneKeySelection();
    UpdateKeyMarkers(viewProjection);
    ASSERT_TRUE(shown[0]->Visible);
    Input.Cursor.renderPos = shown[0]->ScreenPosition + qeFloat2(6.0f, 6.0f);
    Input.Cursor.leftReleased = 1;
    GuiMouseFree = true;
    shown[0]->UpdateButton(false);
    Input.Cursor.leftReleased = 0;
    EXPECT_FALSE(shown[0]->Clicked) << "the press was forgotten with the hiding";
    HideKeyMarkers();
    c.Clear();
}

// Dragging an origin key's view marker moves the key in the plane facing the camera by the
// editor's snap setting: free for setting 0, else in steps of 0.1, 1 or 10 from where the
// key was when the drag began (a move within one step stays put).
TEST(ShadewrightCutsceneOverlay, AMarkerDragMovesTheKeyByTheEditorsStep)
{
    CCutscene& c = Fresh({ 10.0f });
    for (int track = 0; track < 10; track++) {
        AddKeyAtTime(&c, track, 0.0f);
    }
    CCutsceneSequence* s = c.Sequences[0];
    LoadShadewrightPanels();
    InitOverlayPanel();
    CGuiPanel* overlay = EditorPanel(EP_THIRDS);
    ASSERT_NE(overlay, nullptr);
    const float w = (float)QEngine->BackBufferWidth, h = (float)QEngine->BackBufferHeight;
    qeMatrix view, projection, viewProjection;
    MatrixLookToLH(view, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    MatrixPerspectiveFovLH(projection, 1.2f, w / h, 0.1f, 100.0f);
    MatrixMultiply(viewProjection, view, projection);
    const qeFloat3 directionBefore = QEngine->Camera.ViewDirection;
    QEngine->Camera.ViewDirection = qeFloat3(0.0f, 0.0f, 1.0f);
    EditorState& state = GetEditorState();
    const int32_t snapBefore = state.SnapMode;
    const MouseCursor cursorBefore = Input.Cursor;
    // The mouse moved right by as many pixels as 2.37 units at the key's depth of 10.
    const float shift = 2.37f * (w * 0.5f) * projection.m[0][0] / 10.0f;
    const qeFloat2 middle(w * 0.5f, h * 0.5f);
    auto frame = [&](const qeFloat2& mouse, bool pressed, bool down) {
        Input.Cursor.renderPos = mouse;
        Input.Cursor.moved = 1;
        Input.Cursor.leftPressed = pressed ? 1 : 0;
        Input.Cursor.leftDown = down ? 1 : 0;
        GuiMouseFree = true;
        UpdateKeyMarkers(viewProjection);
    };
    struct Case {
        int32_t Setting;
        float   X;                             // where the key lands
        float   Tolerance;
    };
    const Case cases[] = { { 0, 2.37f, 0.01f }, { 1, 2.3f, 1e-4f }, { 2, 2.0f, 1e-4f }, { 3, 0.0f, 1e-4f } };
    for (const Case& k : cases) {
        HideKeyMarkers();
        SelectedCutsceneKey() = CutsceneKeySelection();
        s->Position.Keys[0].value = qeFloat3(0.0f, 0.0f, 10.0f);
        state.SnapMode = k.Setting;
        frame(middle, true, true);             // pressed on the marker
        ASSERT_EQ(0, SelectedCutsceneKey().Track) << k.Setting;
        ASSERT_EQ(0, SelectedCutsceneKey().Key) << k.Setting;
        frame(middle + qeFloat2(shift, 0.0f), false, true);
        const qeFloat3 p = s->Position.Keys[0].value;
        EXPECT_NEAR(k.X, p.x, k.Tolerance) << "setting " << k.Setting;
        EXPECT_NEAR(0.0f, p.y, k.Tolerance) << "setting " << k.Setting;
        EXPECT_NEAR(10.0f, p.z, 1e-3f) << "setting " << k.Setting << ": the plane faces the camera";
        frame(middle + qeFloat2(shift, 0.0f), false, false);   // released
    }
    Input.Cursor = cursorBefore;
    state.SnapMode = snapBefore;
    QEngine->Camera.ViewDirection = directionBefore;
    HideKeyMarkers();
    SelectedCutsceneKey() = CutsceneKeySelection();
    c.Clear();
}

// The paths panel lists the level's paths; the add button is off with no choice and for a
// path the cutscene already lists; adding puts the path in the cutscene's list (sort -1,
// speed 1, from 0 for the whole length) and closes the panel.
TEST(ShadewrightCutsceneOverlay, ThePathsPanelAddsALevelPathOnce)
{
    CCutscene& c = Fresh({ 4.0f, 6.0f });
    LoadShadewrightPanels();
    InitCutsceneTimelinePanel();
    CGuiPanel* timeline = EditorPanel(EP_CUTSCENE_TIMELINE);
    ASSERT_NE(timeline, nullptr);
    void* worldBefore = QEngine->World;
    QEngine->World = &GameGlobal.World;
    CMorvane_Level* level = GameGlobal.World.CreateLevel();
    for (const wchar_t* name : { L"Road", L"River" }) {
        CMVPath* path = new CMVPath();
        path->SetKeyName(name);
        level->AddPath(path);
    }
    ShowCutsceneTimelinePanel();
    ShowPathsPanel();
    CGuiPanel* paths = EditorPanel(EP_SHIP_PATHS);
    ASSERT_NE(paths, nullptr);
    EXPECT_TRUE(IsPanelVisible(EP_SHIP_PATHS));
    CListBox* list = paths->GetListBox(L"LSB_PATHS");
    ASSERT_EQ(2, list->RowCount);
    CButton* add = paths->GetButton(L"BTN_ADD_PATH_TO_SHIP");
    list->SelectedIndex = -1;                  // no row chosen
    RefreshAddPathButton();
    EXPECT_TRUE(add->Disabled) << "nothing chosen";
    list->SetSelectedIndex(1);
    RefreshAddPathButton();
    ASSERT_FALSE(add->Disabled);
    add->Clicked = true;
    UpdatePathsPanel();
    add->Clicked = false;
    EXPECT_FALSE(IsPanelVisible(EP_SHIP_PATHS));
    ASSERT_EQ(1, GetCutscenePathCount(&c));
    const CMVCutscenePath* entry = GetCutscenePath(&c, 0);
    EXPECT_STREQ(L"River", entry->Path->KeyName);
    EXPECT_EQ(-1, entry->Sort);
    EXPECT_FLOAT_EQ(1.0f, entry->Speed);
    EXPECT_FLOAT_EQ(0.0f, entry->StartTime);
    EXPECT_FLOAT_EQ(10.0f, entry->Duration);
    ASSERT_EQ(1, timeline->GetListBox(L"LSB_PATH_LIST")->RowCount);

    ShowPathsPanel();
    list->SetSelectedIndex(1);
    RefreshAddPathButton();
    EXPECT_TRUE(add->Disabled) << "River is listed already";
    add->Clicked = true;
    UpdatePathsPanel();
    add->Clicked = false;
    EXPECT_EQ(1, GetCutscenePathCount(&c));
    list->SetSelectedIndex(0);
    RefreshAddPathButton();
    EXPECT_FALSE(add->Disabled) << "Road is not";

    HidePanel(EP_SHIP_PATHS);
    HidePanel(EP_CUTSCENE_TIMELINE);
    HidePanel(EP_THIRDS);
    ReleaseCutsceneCameraModel();
    while (GetCutscenePathCount(&c) > 0) {
        RemoveCutscenePath(&c, 0);
    }
    c.Clear();
    GameGlobal.World.ReleaseWorld();
    QEngine->World = worldBefore;
}
