/*
 * Checks the keyframe tracks of a cutscene sequence: the default key they start with, evaluation
 * at a time, deep copying and reading from text. EvaluateTrack takes a track number and a time,
 * writes the value to the caller's result and stores the key it used both in the track and in the
 * caller's array. The tests on single tracks go one level lower, where GetBlendFactor turns a time
 * into a factor and EvaluateKey applies the easing to it. New tracks already hold a key, so a test
 * that wants just its own keys calls ReleaseKeys first.
 */
#include "QE_Keyframe.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>
#include <new>
#include <string>

namespace {

const float Eased25 = 0.14644661f;   // (1 - cos(pi / 4)) / 2

// Replaces all keys, the default one included; left in place, it would become an extra first key
// and shift the indices. Keys are appended in the order given, so the callers list them by time.
void SetKeys3(CKeyframeTrackFloat3& track, std::initializer_list<SKeyframeFloat3> keys)
{
    track.ReleaseKeys();
    for (const SKeyframeFloat3& key : keys) {
        track.AppendKey(key);
    }
}

// The parameters are in a different order from the struct, which has the ease sides first and the
// timestamp last. An ease of 0 means curved and 1 means straight, so keys made with the defaults
// are eased on both sides.
SKeyframeFloat3 Key3(float time, float x, int easeIn = 0, int easeOut = 0)
{
    return { easeIn, easeOut, qeFloat3(x, 0.0f, 0.0f), time };
}

std::wstring WriteFixture(const wchar_t* name, const std::string& text)
{
    CreateDirectoryW(L"QE_KeyframeTests", nullptr);
    std::wstring path = std::wstring(L"QE_KeyframeTests\\") + name;
    WriteFileBytes(path, text);
    return path;
}

} // namespace

TEST(QE_Keyframe, NewTracksHoldOneDefaultKey)
{
    CKeyframeTrack rotation;
    ASSERT_EQ(1, rotation.KeyCount());
    EXPECT_EQ(1.0f, rotation.Keys[0].value.w);
    EXPECT_EQ(0, rotation.mode);
    CKeyframeTrackFloat3 position;
    ASSERT_EQ(1, position.KeyCount());
    EXPECT_TRUE(position.Keys[0].value.IsZero());
    CKeyframeTrackFloat scalar;
    EXPECT_EQ(0.0f, scalar.Keys[0].value);
    EXPECT_EQ(0.0f, scalar.GetBlendFactor(5.0f));   // fewer than two keys

    // Changes both the key list and the mode, so that InitDefault has two things to undo.
    rotation.AppendKey({ 1, 1, qeFloat4(1, 0, 0, 0), 2.0f });
    rotation.mode = 2;
    rotation.InitDefault();
    EXPECT_EQ(1, rotation.KeyCount());
    EXPECT_EQ(0, rotation.mode);

    // The sequence's constructor gives its tracks their modes: 1 for both positions, 2 for both
    // rotations, and 0 for the colour. The colour's default key has w = 0, unlike the rotation's
    // identity with w = 1.
    CCutsceneSequence sequence;
    EXPECT_EQ(1, sequence.Position.mode);
    EXPECT_EQ(2, sequence.Rotation.mode);
    EXPECT_EQ(1, sequence.LocalPosition.mode);
    EXPECT_EQ(2, sequence.LocalRotation.mode);
    EXPECT_EQ(0, sequence.Colour.mode);
    EXPECT_EQ(0.0f, sequence.Colour.Keys[0].value.w);
    EXPECT_EQ(22.0f, sequence.DofAperture.Keys[0].value);
    EXPECT_EQ(0.0f, sequence.Timestamp);
}

TEST(QE_Keyframe, PositionTrackFollowsTheSplineThroughItsKeys)
{
    CCutsceneSequence sequence;
    SetKeys3(sequence.Position, { Key3(0, 0), Key3(1, 1), Key3(2, 3), Key3(3, 6) });
    struct Case { float t; float x; int key; };
    // The spline takes the two keys around the time and one neighbour on each side; at either end
    // the missing neighbour is mirrored from the nearest two. At -1 the factor stays -1: with
    // neighbours -1, 0, 1, 3 the curve is (2u - u*u + u*u*u) / 2, which gives -2. Cosine easing
    // would have turned -1 into 1 and the result into 1, so the spline works on the plain factor.
    const Case cases[] = {
        { 1.5f, 1.875f, 1 },    // (-0 + 9*1 + 9*3 - 6) / 16
        { 0.5f, 0.4375f, 0 },   // left neighbour 2*0 - 1 = -1: (1 + 0 + 9 - 3) / 16
        { 2.5f, 4.4375f, 2 },   // right neighbour 2*6 - 3 = 9: (-1 + 27 + 54 - 9) / 16
        { 3.0f, 6.0f, 3 },
        { 7.0f, 6.0f, 3 },      // beyond the last key: its value
        { -1.0f, -2.0f, 0 },    // before the first: factor -1, extrapolated
    };
    // One slot per track, indexed by track number. Starting at -1 makes an expected key of 0 prove
    // that the slot was written.
    int32_t currentKeys[5] = { -1, -1, -1, -1, -1 };
    for (const Case& c : cases) {
        qeFloat3 result;
        EvaluateTrack(sequence, TRACK_POSITION, c.t, &result, currentKeys);
        EXPECT_NEAR(c.x, result.x, 1e-5f) << c.t;
        EXPECT_EQ(c.key, currentKeys[TRACK_POSITION]) << c.t;
        EXPECT_EQ(c.key, sequence.Position.currentKey) << c.t;
    }
}

TEST(QE_Keyframe, EaseSidesChooseTheBlend)
{
    // Vector track in cosine mode, keys 0 -> 1 over one second, evaluated at u = 0.25.
    struct Case { int easeOutA; int easeInB; float expected; };
    // The blend starts at the left key's EaseOut and moves to the right key's EaseIn in proportion
    // to u. For straight then curved at 0.25 that is 0.1875 + 0.0366 = 0.2241; the other way round
    // it is 0.1098 + 0.0625 = 0.1723.
    const Case vectorCases[] = {
        { 1, 1, 0.25f },                                  // straight
        { 0, 0, Eased25 },                                // eased
        { 1, 0, 0.25f * 0.75f + Eased25 * 0.25f },        // leaves straight, arrives curved
        { 0, 1, Eased25 * 0.75f + 0.25f * 0.25f },        // leaves curved, arrives straight
    };
    for (const Case& c : vectorCases) {
        CKeyframeTrackFloat3 track;
        // The values run from 0 to 1, so the result is the blend itself. The outer ease sides of
        // the two keys are 0 in every case because this segment does not use them.
        SetKeys3(track, { Key3(0, 0, 0, c.easeOutA), Key3(1, 1, c.easeInB, 0) });
        EXPECT_NEAR(c.expected, track.EvaluateKey(0, track.GetBlendFactor(0.25f)).x, 1e-6f)
            << c.easeOutA << c.easeInB;
    }
    // The scalar track does not tell the two mixed cases apart.
    const Case scalarCases[] = {
        { 1, 1, 0.25f }, { 0, 0, Eased25 },
        { 1, 0, Eased25 * 0.75f + 0.25f * 0.25f }, { 0, 1, Eased25 * 0.75f + 0.25f * 0.25f },
    };
    for (const Case& c : scalarCases) {
        CKeyframeTrackFloat track;
        track.ReleaseKeys();
        track.AppendKey({ 0, c.easeOutA, 0.0f, 0.0f });
        track.AppendKey({ c.easeInB, 0, 1.0f, 1.0f });
        EXPECT_NEAR(c.expected, track.EvaluateKey(0, 0.25f), 1e-6f) << c.easeOutA << c.easeInB;
    }

    CKeyframeTrackFloat3 straight;
    // Four seconds between the keys show that the factor is divided by the span: 1 / 4 = 0.25, and
    // a quarter of 8 is 2.
    SetKeys3(straight, { Key3(0, 0, 0, 1), Key3(4, 8, 1, 0) });
    EXPECT_EQ(0.25f, straight.GetBlendFactor(1.0f));
    EXPECT_FLOAT_EQ(2.0f, straight.EvaluateKey(0, 0.25f).x);
}

TEST(QE_Keyframe, KeysWithTheSameTimestampGiveAZeroFactor)
{
    CKeyframeTrackFloat3 track;
    // For 1.5 the search stops at the first of the two keys at time 1, so the segment runs from 1
    // to 1. Its length is zero and the factor is given as 0 instead of dividing by it; the value
    // is that of key 1.
    SetKeys3(track, { Key3(0, 0, 1, 1), Key3(1, 10, 1, 1), Key3(1, 20, 1, 1), Key3(2, 30, 1, 1) });
    EXPECT_EQ(1, track.FindKey(1.5f));
    EXPECT_EQ(0.0f, track.GetBlendFactor(1.5f));
    EXPECT_FLOAT_EQ(10.0f, track.EvaluateKey(1, track.GetBlendFactor(1.5f)).x);
}

TEST(QE_Keyframe, RotationsSlerpAndColoursBlendPerComponent)
{
    const float h = 0.70710678f;
    const qeFloat4 identity(0, 0, 0, 1);
    CCutsceneSequence sequence;
    int32_t currentKeys[5] = {};
    struct Case { qeFloat4 second; int ease; float t; qeFloat4 expected; };
    // The second key is a quarter turn about y, so halfway the half angle is 22.5 degrees, with
    // sine 0.3827 and cosine 0.9239. Negating all four components describes the same rotation, but
    // the dot product with the identity becomes negative; without a sign flip the blend would go
    // the long way round.
    const Case cases[] = {
        { qeFloat4(0, h, 0, h), 1, 0.5f, qeFloat4(0, 0.38268343f, 0, 0.92387953f) },
        { qeFloat4(0, -h, 0, -h), 1, 0.5f, qeFloat4(0, 0.38268343f, 0, 0.92387953f) },   // shorter arc
        // Eased: factor 0.14644661 of a quarter turn, half angle 0.1150184.
        { qeFloat4(0, h, 0, h), 0, 0.25f, qeFloat4(0, 0.1147650f, 0, 0.9933927f) },
    };
    for (const Case& c : cases) {
        sequence.Rotation.ReleaseKeys();
        sequence.Rotation.AppendKey({ c.ease, c.ease, identity, 0.0f });
        sequence.Rotation.AppendKey({ c.ease, c.ease, c.second, 1.0f });
        qeFloat4 result;
        EvaluateTrack(sequence, TRACK_ROTATION, c.t, &result, currentKeys);
        EXPECT_NEAR(c.expected.y, result.y, 1e-5f);
        EXPECT_NEAR(c.expected.w, result.w, 1e-5f);
    }

    sequence.Colour.ReleaseKeys();
    sequence.Colour.AppendKey({ 1, 1, qeFloat4(0, 0, 0, 0), 0.0f });
    // Keys at 0 and 2 with straight sides make time 1 the halfway point, 0.5 in each component.
    sequence.Colour.AppendKey({ 1, 1, qeFloat4(1, 1, 1, 1), 2.0f });
    qeFloat4 colour;
    EvaluateTrack(sequence, TRACK_COLOUR, 1.0f, &colour, currentKeys);
    EXPECT_FLOAT_EQ(0.5f, colour.x);
    EXPECT_FLOAT_EQ(0.5f, colour.w);   // no renormalisation
}

TEST(QE_Keyframe, TrackEvaluationEdgeCases)
{
    CCutsceneSequence sequence;
    // 9 is no valid key here, so a slot that still holds 9 shows the call wrote nothing to it. The
    // result starts at 5 for the same reason.
    int32_t currentKeys[5] = { 9, 9, 9, 9, 9 };
    qeFloat3 result(5, 5, 5);
    // One key is enough for a result: its value is returned whatever the time, and slot 0 is set
    // to key 0.
    EvaluateTrack(sequence, TRACK_POSITION, 3.0f, &result, currentKeys);   // one default key
    EXPECT_TRUE(result.IsZero());
    EXPECT_EQ(0, currentKeys[TRACK_POSITION]);

    sequence.LocalPosition.ReleaseKeys();
    result = qeFloat3(5, 5, 5);
    // A track without keys leaves the result and the slot alone, so the caller has to set the
    // result beforehand if it needs a defined value.
    EvaluateTrack(sequence, TRACK_LOCAL_POSITION, 1.0f, &result, currentKeys);   // no keys: untouched
    EXPECT_EQ(5.0f, result.x);
    EXPECT_EQ(9, currentKeys[TRACK_LOCAL_POSITION]);
    EvaluateTrack(sequence, TRACK_ROTATION, 1.0f, &result, currentKeys);   // not a vector track
    EXPECT_EQ(5.0f, result.x);
    qeFloat4 four(5, 5, 5, 5);
    // Track number 7 lies beyond the five slots, so it has to be turned away before the array is
    // indexed.
    EvaluateTrack(sequence, 7, 1.0f, &four, currentKeys);
    EXPECT_EQ(5.0f, four.x);

    CKeyframeTrackFloat3 vector;
    // An index outside the keys gives a neutral value and reads no key: zero for vectors and,
    // below, the identity for rotations.
    EXPECT_TRUE(vector.EvaluateKey(-1, 0.5f).IsZero());
    EXPECT_TRUE(vector.EvaluateKey(3, 0.5f).IsZero());
    CKeyframeTrack rotation;
    EXPECT_EQ(1.0f, rotation.EvaluateKey(4, 0.5f).w);
    CKeyframeTrackFloat scalar;
    scalar.Keys[0].value = 4.0f;
    EXPECT_EQ(4.0f, scalar.EvaluateKey(8, 1.0f));   // one key: its value whatever the index
    scalar.AppendKey({ 0, 0, 8.0f, 1.0f });
    // With two keys the scalar track does check the index: 8 is out of range and gives 0, whereas
    // with one key it gave that key's value.
    EXPECT_EQ(0.0f, scalar.EvaluateKey(8, 0.5f));
    // The last key has no right neighbour, so the factor is ignored and its own value is returned.
    EXPECT_EQ(8.0f, scalar.EvaluateKey(1, 0.5f));   // the last key
}

TEST(QE_Keyframe, SequenceCopyIsDeep)
{
    CCutsceneSequence source;
    source.Timestamp = 4.5f;
    source.Position.AppendKey(Key3(1, 3));
    source.Rotation.currentKey = 0;
    // The sequence stores pointers to event keyframes, and each keyframe holds an array of its
    // own. There are thus two levels a shallow copy would share, and both are compared below.
    CEventsKeyframe* events = new CEventsKeyframe;
    events->Time = 2.0f;
    events->Events.SetSize(1);
    // The new element is given a default event before a field is set, so its other fields have
    // defined values.
    events->Events[0] = CCutsceneEvent();
    events->Events[0].Kind = 2;
    source.Events.Add(events);

    CCutsceneSequence copy(source);
    EXPECT_EQ(4.5f, copy.Timestamp);
    ASSERT_EQ(2, copy.Position.KeyCount());
    EXPECT_EQ(3.0f, copy.Position.Keys[1].value.x);
    EXPECT_EQ(1, copy.Position.mode);
    ASSERT_EQ(1u, copy.Events.ElementNum());
    EXPECT_NE(source.Events[0], copy.Events[0]);
    EXPECT_EQ(2.0f, copy.Events[0]->Time);
    EXPECT_EQ(2, copy.Events[0]->Events[0].Kind);
    EXPECT_NE(source.Events[0]->Events.Data, copy.Events[0]->Events.Data);

    // Self-assignment must not release the contents before copying them; the event and both
    // position keys have to survive.
    copy = copy;
    EXPECT_EQ(1u, copy.Events.ElementNum());
    EXPECT_EQ(2, copy.Position.KeyCount());

    CGrowableArray<CCutsceneSequence> list;
    // The list is filled the way the cutscene reader's storage holds it: constructed in place.
    list.Data = static_cast<CCutsceneSequence*>(malloc(2 * sizeof(CCutsceneSequence)));
    // The storage comes from malloc and holds no objects yet, so both sequences are constructed
    // before anything uses them. Size and Capacity are then set by hand because the array did not
    // allocate the block itself.
    new (&list.Data[0]) CCutsceneSequence();
    new (&list.Data[1]) CCutsceneSequence();
    list.Size = list.Capacity = 2;
    list[1].Position.AppendKey(Key3(1, 1));
    // The extra key above gives the second sequence more than its defaults to release. Afterwards
    // the list is empty, with a null data pointer.
    ReleaseSequenceList(list);
    EXPECT_EQ(0, list.Size);
    EXPECT_EQ(nullptr, list.Data);
}

TEST(QE_Keyframe, TrackBlockReaderAppendsKeysAndReportsStrayTokens)
{
    LogCapture log;
    // The position block has one full key, one key with an unknown word and no value, and a stray
    // word between keys. The last block breaks off inside its second key.
    const std::wstring path = WriteFixture(L"Tracks.txt",
        "PositionKeyframes:\r\n{\r\n"
        "\tKeyframe:\r\n\t{\r\n\t\tTimestamp: 1.5\r\n\t\tValue: 1 2 3\r\n\t\tEaseIn: Linear\r\n\t\tEaseOut: Spline\r\n\t}\r\n"
        "\tKeyframe:\r\n\t{\r\n\t\tTimestamp: 3\r\n\t\tBogus:\r\n\t\tEaseOut: Linear\r\n\t}\r\n"
        "\tStray\r\n}\r\n"
        "RotationKeyframes:\r\n{\r\n\tKeyframe:\r\n\t{\r\n\t\tTimestamp: 2\r\n\t}\r\n}\r\n"
        "CSAmplitudeKeyframes:\r\n{\r\n\tKeyframe:\r\n\t{\r\n\t\tTimestamp: 1\r\n\t\tValue: 5\r\n\t}\r\n"
        "\tKeyframe:\r\n\t{\r\n\t\tTimestamp: 2\r\n\t\tValue: 7\r\n");
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(path.c_str(), L"r"));
    wChar token[FILEIO_TOKEN_CAPACITY];
    CCutsceneSequence sequence;

    ASSERT_TRUE(file.ioScanFile(L"%s", token));
    // The caller scans the keyword and the reader compares it with its own. On a mismatch it
    // leaves the file and the token as they were, so the next call can try the same token against
    // another track.
    LoadCutsceneKeyframeFromFormattedFile(L"TestCutscene", file, token, L"RotationKeyframes:", sequence.Rotation);
    EXPECT_EQ(1, sequence.Rotation.KeyCount());   // not its keyword: nothing read
    LoadCutsceneKeyframeFromFormattedFile(L"TestCutscene", file, token, L"PositionKeyframes:", sequence.Position);
    ASSERT_EQ(3, sequence.Position.KeyCount());   // after the default key
    const SKeyframeFloat3& first = sequence.Position.Keys[1];
    EXPECT_EQ(1.5f, first.timestamp);
    EXPECT_EQ(3.0f, first.value.z);
    EXPECT_EQ(1, first.easeIn);
    EXPECT_EQ(0, first.easeOut);   // "Spline" leaves the side eased
    // The unknown word is logged and skipped, and the EaseOut after it is still read. Fields the
    // key does not give keep their defaults: a zero value and an eased side.
    const SKeyframeFloat3& second = sequence.Position.Keys[2];
    EXPECT_EQ(3.0f, second.timestamp);
    EXPECT_TRUE(second.value.IsZero());
    EXPECT_EQ(0, second.easeIn);
    EXPECT_EQ(1, second.easeOut);
    // Label A marks an unknown word inside a key, label B one between keys.
    EXPECT_TRUE(log.Contains("Error! LoadCutsceneKeyframeFromFormattedFile A <TestCutscene> <Bogus:>"));
    EXPECT_TRUE(log.Contains("Error! LoadCutsceneKeyframeFromFormattedFile B <TestCutscene> <Stray>"));

    // The reader has taken the block up to its closing brace, so the next scan yields the next
    // block's keyword.
    ASSERT_TRUE(file.ioScanFile(L"%s", token));
    LoadCutsceneKeyframeFromFormattedFile(L"TestCutscene", file, token, L"RotationKeyframes:", sequence.Rotation);
    ASSERT_EQ(2, sequence.Rotation.KeyCount());
    EXPECT_EQ(2.0f, sequence.Rotation.Keys[1].timestamp);
    EXPECT_EQ(1.0f, sequence.Rotation.Keys[1].value.w);   // no "Value:": the identity stays

    ASSERT_TRUE(file.ioScanFile(L"%s", token));
    LoadCutsceneKeyframeFromFormattedFile(L"TestCutscene", file, token, L"CSAmplitudeKeyframes:",
                                          sequence.ShakeAmplitude);
    // Two means the default key and the one with value 5; the key holding 7 never reached its
    // closing brace, so it is not added.
    ASSERT_EQ(2, sequence.ShakeAmplitude.KeyCount());   // the key cut off by the end is dropped
    EXPECT_EQ(5.0f, sequence.ShakeAmplitude.Keys[1].value);
    file.CloseFile();
}
