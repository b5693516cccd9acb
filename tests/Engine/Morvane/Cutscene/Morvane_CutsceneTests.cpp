// Cutscenes: the tracks' evaluation with fallbacks, the cutscene file and its event
// blocks (with their error lines and damaged files), and the player: clock, sequences,
// events at their times, linked paths, outputs, and the key-stepping times.
#include "Morvane_Cutscene.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_OptionFlags.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

CMorvane_World* TestWorld = nullptr;
CMorvane_World* WorldHook() { return TestWorld; }

class Cutscenes : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        Kind = QEngine->ApplicationKind;
        Shake = QEngine->OptionFlags[CHC_CAMERASHAKE];
        QEngine->ApplicationKind = 2;
        QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
        TestWorld = &World;
        GetCutscenePlayerHooks().World = WorldHook;
        MakeFolders(L"CutsceneTests");
        GetCameraController()->setCutscenePlaying(1);   // in the game the step goes on only while it plays
    }
    void TearDown() override
    {
        GetCameraController()->setCutscenePlaying(0);
        GetCutscenePlayerHooks().World = nullptr;
        TestWorld = nullptr;
        World.PathList.ClearPointers();
        World.CharacterList.ClearPointers();
        Owned.DeleteAllPointers();
        QEngine->ApplicationKind = Kind;
        QEngine->OptionFlags[CHC_CAMERASHAKE] = Shake;
    }

    // Writes text as a UTF-16 cutscene file and reads it into Cut.
    bool Load(const std::wstring& text, const wchar_t* name = L"CutsceneTests\\Test.cutsc")
    {
        EXPECT_TRUE(WriteUtf16File(name, text));
        QE_FileIO file;
        if (file.OpenFile(name, L"r,ccs=UNICODE") != 0) {
            ADD_FAILURE() << "not opened";
            return false;
        }
        wChar token[FILEIO_TOKEN_CAPACITY];
        const bool read = LoadCutsceneFromFormattedFile(&Cut, &file, token);
        file.CloseFile();
        return read;
    }

    CMVPath* Path(const wChar* name, int32_t points, int32_t sort)
    {
        CMVPath* path = Owned.AddNew();
        path->SetKeyName(name);
        path->Sort = sort;
        path->Spline.closed = sort == 0 ? 1 : 0;
        for (int32_t i = 0; i < points; i++) {
            path->Spline.AddControlPoint(qeFloat3((float)(i * i), (float)i, (float)(3 * i)));
        }
        World.PathList.Add(path);
        return path;
    }

    CMorvane_World      World;
    CContainer<CMVPath> Owned{ 4, 4 };
    CCutscene           Cut;
    int                 Kind = 0;
    uint8_t             Shake = 0;
};

void ExpectNear(const qeFloat3& expected, const qeFloat3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A sequence block with a position track of linear keys.
std::wstring Sequence(float start, const std::wstring& body)
{
    return L"Sequence: { Timestamp: " + std::to_wstring(start) + L" " + body + L" }\n";
}

std::wstring PositionKey(float time, const wchar_t* value)
{
    return L" Keyframe: { Timestamp: " + std::to_wstring(time) + L" Value: " + value +
           L" EaseIn: Linear EaseOut: Linear } ";
}

// An event keyframe stopping a sound that is not loaded: each firing writes its own line.
std::wstring StopKeyframe(float time, const wchar_t* name)
{
    return L" Keyframe: { Timestamp: " + std::to_wstring(time) + L" Event: { Sound: { Object: " + name +
           L" Action: Stop } } } ";
}

std::string StopLine(const char* name)
{
    return std::string("Error! ScriptError: ESC_Sound Stop sound <") + name + "> is not loaded";
}

}   // namespace

// A track without keys gives the fallback, one key gives its value everywhere with key
// 0 current, and after the last key the last value with the last key current. Removing
// the first key moves the others down; an empty track stays empty.
TEST_F(Cutscenes, TrackEvaluationAndFirstKeyRemoval)
{
    CKeyframeTrackFloat track;
    track.RemoveFirstKey();
    EXPECT_EQ(0, track.KeyCount());
    track.RemoveFirstKey();
    EXPECT_EQ(0, track.KeyCount());
    EXPECT_FLOAT_EQ(100.0f, track.Evaluate(3.0f, 100.0f));

    track.AppendKey({ 1, 1, 7.0f, 2.0f });
    for (float t : { -5.0f, 2.0f, 40.0f }) {
        EXPECT_FLOAT_EQ(7.0f, track.Evaluate(t, 100.0f)) << t;
        EXPECT_EQ(0, track.currentKey);
    }
    track.AppendKey({ 1, 1, 9.0f, 4.0f });
    track.AppendKey({ 1, 1, 13.0f, 6.0f });
    struct Case {
        float   T;
        float   Value;
        int32_t Key;
    };
    const Case cases[] = {
        { 0.0f, 5.0f, 0 },                     // before the first key: on the line, before it
        { 3.0f, 8.0f, 0 }, { 5.0f, 11.0f, 1 }, { 6.0f, 13.0f, 2 }, { 9.0f, 13.0f, 2 },
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Value, track.Evaluate(c.T, 100.0f)) << c.T;
        EXPECT_EQ(c.Key, track.currentKey) << c.T;
    }
    track.RemoveFirstKey();
    ASSERT_EQ(2, track.KeyCount());
    EXPECT_FLOAT_EQ(9.0f, track.Keys[0].value);
    EXPECT_FLOAT_EQ(13.0f, track.Keys[1].value);

    CKeyframeTrackFloat3 empty3;
    empty3.RemoveFirstKey();
    ExpectNear(qeFloat3(1, 2, 3), empty3.Evaluate(1.0f, qeFloat3(1, 2, 3)));
    CKeyframeTrack empty4;
    empty4.RemoveFirstKey();
    const qeFloat4 q = empty4.Evaluate(1.0f, qeFloat4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(1.0f, q.w);
}

// A whole file: the top-level items, a path block with a known and an unknown path, two
// sequences (lengths up to the next start and to the duration), keys whose ease words
// are case-sensitive, an unknown sequence keyword logged once, and the event block.
TEST_F(Cutscenes, ReadsEveryItemOfTheFile)
{
    CMVPath* road = Path(L"PTH_Road", 6, 1);
    Cut.MouseEnabled = true;                   // a file without the item keeps it
    LogCapture log;
    const bool read = Load(
        L"KeyName: Flyover Duration: 10 ApertureEnabled: 1 ResumeScriptAt: 2.5 ResumeScriptAt: abc Stray\n"
        L"Path: { KeyName: PTH_Road Sort: 1 Speed: 3 StartTime: 2 Duration: 4 KeyName: PTH_None Duration: 7 }\n"
        L"Path: { KeyName: PTH_Nowhere Sort: 5 }\n"
        L"Sequence: { Timestamp: 0 Bogus: PositionKeyframes: { Keyframe: { Timestamp: 1 Value: 1 2 3 EaseIn: linear EaseOut: Linear } }\n"
        L"  DOFApertureKeyframes: { Keyframe: { Timestamp: 0.5 Value: 8 } }\n"
        L"  EventsKeyframes: { Keyframe: { Timestamp: 1.5 Event: { Character: { Object: Guard Action: Enable ParamStr: Walk } } } } }\n"
        L"Sequence: { Timestamp: 4 }\n"
        L"}\nDuration: 99\n");
    EXPECT_TRUE(read);
    EXPECT_STREQ(L"Flyover", Cut.KeyName);
    EXPECT_FLOAT_EQ(10.0f, Cut.Duration) << "reading ends at the top-level closing brace";
    EXPECT_TRUE(Cut.ApertureEnabled);
    EXPECT_TRUE(Cut.MouseEnabled);
    ASSERT_EQ(2, Cut.ResumeTimes.Size);
    EXPECT_FLOAT_EQ(2.5f, Cut.ResumeTimes[0]);
    EXPECT_FLOAT_EQ(0.0f, Cut.ResumeTimes[1]);
    EXPECT_STREQ(L"CutsceneTests\\Test.cutsc", Cut.FilePath);

    ASSERT_EQ(1u, Cut.PathLinks.ElementNum()) << "a path no level carries makes no link";
    const CMVCutscenePath* link = Cut.PathLinks[0];
    EXPECT_EQ(road, link->Path);
    EXPECT_EQ(1, link->Sort);
    EXPECT_FLOAT_EQ(3.0f, link->Speed);
    EXPECT_FLOAT_EQ(2.0f, link->StartTime);
    EXPECT_FLOAT_EQ(7.0f, link->Duration) << "values after an unknown path go to the link before";

    ASSERT_EQ(2u, Cut.Sequences.ElementNum());
    const CCutsceneSequence* first = Cut.Sequences[0];
    EXPECT_FLOAT_EQ(4.0f, first->Length);
    EXPECT_FLOAT_EQ(6.0f, Cut.Sequences[1]->Length);
    ASSERT_EQ(1, first->Position.KeyCount()) << "tracks start empty";
    EXPECT_EQ(0, first->Position.Keys[0].easeIn) << "only \"Linear\" is the linear code";
    EXPECT_EQ(1, first->Position.Keys[0].easeOut);
    ExpectNear(qeFloat3(1, 2, 3), first->Position.Keys[0].value);
    EXPECT_EQ(1, first->Position.mode);
    EXPECT_EQ(2, first->Rotation.mode);
    EXPECT_EQ(0, first->Rotation.KeyCount());
    ASSERT_EQ(1, first->DofAperture.KeyCount());
    EXPECT_FLOAT_EQ(8.0f, first->DofAperture.Keys[0].value);
    ASSERT_EQ(1u, first->Events.ElementNum());
    const CEventsKeyframe* keyframe = first->Events[0];
    EXPECT_FLOAT_EQ(1.5f, keyframe->Time);
    ASSERT_EQ(1, keyframe->Events.Size);
    EXPECT_EQ(CUTSCENE_EVENT_CHARACTER, keyframe->Events[0].Kind);
    EXPECT_STREQ(L"Guard", keyframe->Events[0].Object);
    EXPECT_STREQ(L"Enable", keyframe->Events[0].Action);
    EXPECT_STREQ(L"Walk", keyframe->Events[0].ParamStr);
    EXPECT_EQ(1, log.Count("Error! LoadCutsceneFromFormattedFile <CutsceneTests\\Test.cutsc> <Bogus:>"));
    EXPECT_FALSE(log.Contains("<Stray>")) << "unknown top-level tokens pass silently";
}

// The event block: names from the event count, the default kind, the lines of each level
// for tokens that do not belong there, and a second kind block overwriting the first.
TEST_F(Cutscenes, EventBlocksAndTheirErrorLines)
{
    LogCapture log;
    ASSERT_TRUE(Load(Sequence(0.0f,
        L"EventsKeyframes: { Odd Keyframe: { Junk Event: { } Event: { Name: X } "
        L"Event: { Character: { Object: A ParamF3: 1 2 3 } Sound: { Object: B Action: Play Extra } Sound: { Object: C } } } "
        L"Keyframe: { } }")));
    ASSERT_EQ(1u, Cut.Sequences.ElementNum());
    const CCutsceneSequence* s = Cut.Sequences[0];
    ASSERT_EQ(2u, s->Events.ElementNum());
    const CEventsKeyframe* k = s->Events[0];
    EXPECT_FLOAT_EQ(0.0f, s->Events[1]->Time) << "a keyframe without a time fires at the start";
    ASSERT_EQ(3, k->Events.Size);
    const wchar_t* names[] = { L"Event_0", L"Event_1", L"Event_2" };
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(names[i], k->Events[i].Name);
    }
    EXPECT_EQ(CUTSCENE_EVENT_SOUND, k->Events[0].Kind);
    EXPECT_STREQ(L"", k->Events[0].Object);
    EXPECT_EQ(CUTSCENE_EVENT_SOUND, k->Events[2].Kind) << "the last kind block wins";
    EXPECT_STREQ(L"C", k->Events[2].Object);
    EXPECT_STREQ(L"Play", k->Events[2].Action) << "the second block keeps what it does not set";
    const char* file = "<CutsceneTests\\Test.cutsc>";
    struct Line {
        std::string Text;
        int         Count;
    };
    const Line lines[] = {
        { std::string("Error! LoadEventsKeyframeFromFormattedFile B ") + file + " <Odd>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile A ") + file + " <Junk>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile C ") + file + " <Name:>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile C ") + file + " <X>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile F ") + file + " <ParamF3:>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile F ") + file + " <2>", 1 },
        { std::string("Error! LoadEventsKeyframeFromFormattedFile D ") + file + " <Extra>", 1 },
    };
    for (const Line& l : lines) {
        EXPECT_EQ(l.Count, log.Count(l.Text)) << l.Text;
    }
}

// A file cut off inside any block is refused with its line: the cutscene is left
// without sequences, links or resume times, and nothing of the earlier load remains.
TEST_F(Cutscenes, FileEndingInsideABlockLeavesNoCutscene)
{
    Path(L"PTH_Road", 4, 0);
    const wchar_t* cuts[] = {
        L"Duration: 5 Sequence: { Timestamp: 0",
        L"Duration: 5 Sequence: { PositionKeyframes: { Keyframe: { Value: 1 2",
        L"Duration: 5 Sequence: { EventsKeyframes: { Keyframe: { Event: { Sound: { Object: A",
        L"Duration: 5 ResumeScriptAt: 1 Path: { KeyName: PTH_Road Sort:",
        L"Duration: 5 Sequence: { } Sequence: { DOFApertureKeyframes: {",
    };
    for (const wchar_t* text : cuts) {
        SCOPED_TRACE(Narrow(text));
        ASSERT_TRUE(Load(Sequence(0.0f, L"") + L"Duration: 3"));
        ASSERT_TRUE(Cut.HasSequences());
        LogCapture log;
        EXPECT_FALSE(Load(text));
        EXPECT_TRUE(log.Contains("Error! LoadCutsceneFromFormattedFile <CutsceneTests\\Test.cutsc>: the file ends inside a block"));
        EXPECT_FALSE(Cut.HasSequences());
        EXPECT_EQ(0u, Cut.PathLinks.ElementNum());
        EXPECT_EQ(0, Cut.ResumeTimes.Size);
        EXPECT_FLOAT_EQ(0.0f, Cut.Duration);
    }
}

// The clock stops at the duration; the current sequence is the latest started; event
// keyframes fire once, when the clock passes them, and the first step fires those at 0.
// A step of 0 fires nothing. Crossing into the next sequence fires what was left of the
// sequence before.
TEST_F(Cutscenes, ClockSequencesAndEventTimes)
{
    ASSERT_TRUE(Load(L"Duration: 10\n" +
                     Sequence(0.0f, L"EventsKeyframes: { " + StopKeyframe(0.0f, L"EvA") + StopKeyframe(1.0f, L"EvB") +
                                    StopKeyframe(3.95f, L"EvC") + L" }") +
                     Sequence(4.0f, L"EventsKeyframes: { " + StopKeyframe(0.0f, L"EvD") + StopKeyframe(2.0f, L"EvE") + L" }")));
    struct Step {
        float       Dt;
        float       Clock;
        int32_t     Sequence;
        float       SequenceTime;
        const char* Fired;                     // the events firing on this step
    };
    const Step steps[] = {
        { 0.0f, 0.0f, 0, 0.0f, "" },
        { 0.5f, 0.5f, 0, 0.5f, "EvA" },
        { 0.5f, 1.0f, 0, 1.0f, "EvB" },
        { 2.5f, 3.5f, 0, 3.5f, "" },
        { 0.75f, 4.25f, 1, 0.25f, "EvC EvD" },
        { 0.0f, 4.25f, 1, 0.25f, "" },
        { 1.75f, 6.0f, 1, 2.0f, "EvE" },
        { 5.0f, 10.0f, 1, 6.0f, "" },
    };
    const char* all[] = { "EvA", "EvB", "EvC", "EvD", "EvE" };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Clock);
        LogCapture log;
        UpdateCutscene(&Cut, s.Dt);
        EXPECT_NEAR(s.Clock, Cut.GetTime(), 1e-5f);
        EXPECT_EQ(s.Sequence, Cut.GetSequenceIndex());
        EXPECT_NEAR(s.SequenceTime, Cut.GetSequenceTime(), 1e-5f);
        for (const char* name : all) {
            const bool fired = std::string(s.Fired).find(name) != std::string::npos;
            EXPECT_EQ(fired ? 1 : 0, log.Count(StopLine(name))) << name;
        }
    }
    EXPECT_FLOAT_EQ(6.0f, Cut.GetSequenceLength());
}

// Outside the game no event fires, whatever the step.
TEST_F(Cutscenes, EventsFireOnlyInTheGame)
{
    QEngine->ApplicationKind = 0;
    ASSERT_TRUE(Load(L"Duration: 2\n" + Sequence(0.0f, L"EventsKeyframes: { " + StopKeyframe(0.5f, L"EvEditor") + L" }")));
    LogCapture log;
    UpdateCutscene(&Cut, 1.0f);
    EXPECT_FLOAT_EQ(1.0f, Cut.GetTime());
    EXPECT_EQ(0, log.Count(StopLine("EvEditor")));
}

// "Play" of a sound whose row is not of the cutscene sort logs its line and plays
// nothing; one the table lacks logs the table's line and its own; one of sort 5 is kept
// in the played list (the controller stops them).
TEST_F(Cutscenes, PlayEventsCheckTheSoundTable)
{
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    ASSERT_TRUE(Load(L"Duration: 2\n" + Sequence(0.0f,
        L"EventsKeyframes: { Keyframe: { Timestamp: 0.5 "
        L"Event: { Sound: { Object: Music_Fields Action: Play } } "
        L"Event: { Sound: { Object: NoSuchSound Action: Play } } "
        L"Event: { Sound: { Object: Cutscene_Horn Action: Play } } "
        L"Event: { Sound: { Object: Cutscene_Horn Action: Play3d } } } }")));
    LogCapture log;
    UpdateCutscene(&Cut, 1.0f);
    EXPECT_EQ(1, log.Count("Error! ScriptError: ESC_Sound Play sound <Music_Fields> is not cut scene sound (sort 5) in base"));
    EXPECT_EQ(1, log.Count("Error! ScriptError: ESC_Sound Play sound <NoSuchSound> not in base"));
    ASSERT_EQ(1u, Cut.PlayedSounds.ElementNum()) << "Play3d plays nothing";
    EXPECT_STREQ(L"Cutscene_Horn", Cut.PlayedSounds[0]->KeyName);
    ReleaseBase();
}

// Linked paths: the parameter runs over the path's points between the link's start and
// its end, for the whole cutscene (sort -1) on cutscene time or for one sequence on its
// own time; an open path leaves out its two end handles.
TEST_F(Cutscenes, LinkedPathsFollowTheClock)
{
    CMVPath* loop = Path(L"PTH_Loop", 10, 0);
    CMVPath* open = Path(L"PTH_Open", 10, 1);
    CMVPath* late = Path(L"PTH_Late", 10, 0);
    ASSERT_TRUE(Load(L"Duration: 12\n"
                     L"Path: { KeyName: PTH_Loop StartTime: 2 Duration: 4 KeyName: PTH_Open StartTime: 2 Duration: 4 }\n"
                     L"Path: { KeyName: PTH_Late Sort: 1 StartTime: 1 Duration: 2 }\n" +
                     Sequence(0.0f, L"") + Sequence(8.0f, L"")));
    CMVPath twin;
    for (int32_t i = 0; i < 10; i++) {
        twin.Spline.AddControlPoint(loop->Point((uint32_t)i));
    }
    auto expected = [&](bool closed, float p) {
        twin.Spline.closed = closed ? 1 : 0;
        return twin.GetPointAt(p);
    };
    struct Case {
        float Clock;
        float Loop, Open, Late;                // expected parameters; Late < 0: not driven yet
    };
    const Case cases[] = {
        { 1.0f, 0.0f, 0.0f, -1.0f }, { 4.0f, 5.0f, 4.0f, -1.0f }, { 7.0f, 10.0f, 8.0f, -1.0f },
        { 8.5f, 10.0f, 8.0f, 0.0f }, { 10.0f, 10.0f, 8.0f, 5.0f }, { 12.0f, 10.0f, 8.0f, 10.0f },
    };
    float clock = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Clock);
        UpdateCutscene(&Cut, c.Clock - clock);
        clock = c.Clock;
        ExpectNear(expected(true, c.Loop), loop->Spline.currentPoint);
        ExpectNear(expected(false, c.Open), open->Spline.currentPoint);
        if (c.Late >= 0.0f) {
            ExpectNear(expected(true, c.Late), late->Spline.currentPoint);
        }
    }
}

// The outputs: the eye is the position plus the local offset turned by the rotation, the
// axes are turned by rotation then local rotation, the colour drives the screen fade,
// the depth of field takes its tracks or their defaults, and the shake is 0 with the
// option off.
TEST_F(Cutscenes, OutputsOfOneStep)
{
    const float h = std::sqrt(0.5f);
    const std::wstring body =
        L"PositionKeyframes: { " + PositionKey(0.0f, L"10 0 0") + PositionKey(2.0f, L"30 0 0") + L" }"
        L" RotationKeyframes: { Keyframe: { Value: 0 " + std::to_wstring(h) + L" 0 " + std::to_wstring(h) + L" } }"
        L" LocalPositionKeyframes: { Keyframe: { Value: 0 0 5 } }"
        L" LocalRotationKeyframes: { Keyframe: { Value: " + std::to_wstring(h) + L" 0 0 " + std::to_wstring(h) + L" } }"
        L" ColorKeyframes: { Keyframe: { Value: 0.2 0.4 0.6 0.005 } }"
        L" DOFFocusDistanceKeyframes: { Keyframe: { Value: 80 } }"
        L" CSAmplitudeKeyframes: { Keyframe: { Value: 3 } } CSFrequencyKeyframes: { Keyframe: { Value: 7 } }";
    ASSERT_TRUE(Load(L"Duration: 4\n" + Sequence(0.0f, body)));
    UpdateCutscene(&Cut, 1.0f);
    ExpectNear(qeFloat3(20, 0, 0), Cut.RawPosition);
    ExpectNear(qeFloat3(25, 0, 0), Cut.GetCameraPosition());   // (0, 0, 5) turned a quarter about y
    // The local quarter turn about x takes +z to -y, then the quarter about y leaves it.
    ExpectNear(qeFloat3(0, -1, 0), Cut.GetForward());
    ExpectNear(qeFloat3(1, 0, 0), Cut.GetUp());
    const CutsceneScreenFade& fade = GetCutsceneScreenFade();
    EXPECT_EQ(1, fade.fadeOff) << "alpha below 0.01";
    EXPECT_FLOAT_EQ(0.4f, fade.fadeColor[1]);
    EXPECT_FLOAT_EQ(0.005f, fade.fadeColorWithAlpha.w);
    EXPECT_FLOAT_EQ(80.0f, Cut.GetFocusDistance());
    EXPECT_FLOAT_EQ(100.0f, Cut.GetFocalLength());
    EXPECT_FLOAT_EQ(22.0f, Cut.GetAperture());
    EXPECT_FLOAT_EQ(3.0f, Cut.GetShakeAmplitude());
    EXPECT_FLOAT_EQ(7.0f, Cut.GetShakeFrequency());
    EXPECT_EQ(0, Cut.KeyIndex[0]);

    QEngine->OptionFlags[CHC_CAMERASHAKE] = 0;
    UpdateCutscene(&Cut, 1.5f);
    EXPECT_FLOAT_EQ(0.0f, Cut.GetShakeAmplitude());
    EXPECT_FLOAT_EQ(0.0f, Cut.GetShakeFrequency());
    ExpectNear(qeFloat3(35, 0, 0), Cut.GetCameraPosition());   // after the last key: its value
    EXPECT_EQ(1, Cut.KeyIndex[0]);
}

// A cutscene without sequences ends at once: the cursor comes back.
TEST_F(Cutscenes, WithoutSequencesTheMouseComesBack)
{
    ASSERT_TRUE(Load(L"Duration: 5 MouseEnabled: 0"));
    QEngine->CursorWanted = 0;
    UpdateCutscene(&Cut, 1.0f);
    EXPECT_EQ(1, QEngine->CursorWanted);
    EXPECT_FLOAT_EQ(0.0f, Cut.GetTime());
    ASSERT_TRUE(Load(L"Duration: 5 MouseEnabled: 0 " + Sequence(0.0f, L"")));
    UpdateCutscene(&Cut, 1.0f);
    EXPECT_EQ(0, QEngine->CursorWanted);
    QEngine->CursorWanted = 1;
}

// Resume times: the clock setter finds the next one; an update passes at most one.
TEST_F(Cutscenes, ResumeTimesArePassedOneByOne)
{
    ASSERT_TRUE(Load(L"Duration: 10 ResumeScriptAt: 1 ResumeScriptAt: 2 ResumeScriptAt: 3 " + Sequence(0.0f, L"")));
    UpdateCutscene(&Cut, 5.0f);
    EXPECT_EQ(1, Cut.NextResume);
    UpdateCutscene(&Cut, 0.0f);
    EXPECT_EQ(2, Cut.NextResume) << "a step of 0 still passes one";
    Cut.SetTime(0.5f);
    EXPECT_EQ(0, Cut.NextResume);
    Cut.SetTime(2.5f);
    EXPECT_EQ(1, Cut.NextResume) << "the first time below the clock ends the scan";
    Cut.SetTime(50.0f);
    EXPECT_FLOAT_EQ(10.0f, Cut.GetTime());
    Cut.SetTime(-3.0f);
    EXPECT_FLOAT_EQ(0.0f, Cut.GetTime());
}

// The stepping times: the previous key is the latest current key or event before now
// (less 0.001, at least 0.001); the next is the earliest later key from key 1 on or event
// from the second on (plus 0.001), or just before the sequence's end.
TEST_F(Cutscenes, PreviousAndNextKeyTimes)
{
    ASSERT_TRUE(Load(L"Duration: 10\n" +
                     Sequence(0.0f, L"PositionKeyframes: { " + PositionKey(0.0f, L"0 0 0") + PositionKey(2.0f, L"1 0 0") +
                                    PositionKey(6.0f, L"2 0 0") + L" } EventsKeyframes: { " + StopKeyframe(0.5f, L"K0") +
                                    StopKeyframe(4.0f, L"K1") + L" }")));
    QEngine->ApplicationKind = 0;              // no events while seeking here
    struct Case {
        float Clock;
        float Previous, Next;
    };
    const Case cases[] = {
        { 0.2f, 0.001f, 2.001f },              // the first event keyframe is no next candidate
        { 1.0f, 0.499f, 2.001f },
        { 3.0f, 1.999f, 4.001f },
        { 5.0f, 3.999f, 6.001f },
        { 7.0f, 5.999f, 9.999f },
        { 10.0f, 9.999f, 9.999f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Clock);
        Cut.SetTime(c.Clock);
        UpdateCutscene(&Cut, 0.0f);
        EXPECT_NEAR(c.Previous, Cut.GetPreviousKeyTime(), 1e-4f);
        EXPECT_NEAR(c.Next, Cut.GetNextKeyTime(), 1e-4f);
    }
}

// Character events reach the world's character of that key name: "Enable" shows a hidden
// one, "Disabled" hides it, a name no character carries does nothing.
TEST_F(Cutscenes, CharacterEventsShowAndHide)
{
    CMVCharacter guard;
    guard.SetKeyName(L"Guard");
    guard.Visible = 0;
    World.CharacterList.Add(&guard);
    ASSERT_TRUE(Load(L"Duration: 4\n" + Sequence(0.0f,
        L"EventsKeyframes: { Keyframe: { Timestamp: 1 Event: { Character: { Object: Guard Action: Enable } } "
        L"Event: { Character: { Object: Nobody Action: Disabled } } } "
        L"Keyframe: { Timestamp: 3 Event: { Character: { Object: Guard Action: Disabled } } } }")));
    UpdateCutscene(&Cut, 1.5f);
    EXPECT_EQ(1, guard.Visible);
    UpdateCutscene(&Cut, 2.0f);
    EXPECT_EQ(0, guard.Visible);
    World.CharacterList.ClearPointers();
}
