// The colour-levels file: big-endian signed words, red, green and blue records into the
// five triples, the composite record and the words after them without effect, an empty
// file and a short one.
#include <gtest/gtest.h>
#include "QE_ColorCorrectionFile.h"
#include "QE_PostEffect.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Initialised before main runs, so the environment is handed over before the first test starts;
// the tests below use bare file names and rely on it.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// One record as it lies in the file: five words in this order. The tests expect the first four
// divided by 255 and Gamma divided by 100, so 51 loads as 0.2 and 45 as 0.45.
struct Record {
    int16_t InBlack, InWhite, OutBlack, OutWhite, Gamma;
};

// Version, composite, red, green, blue, then nine further words, high byte first.
std::string LevelsFile(const Record& composite, const Record& red, const Record& green, const Record& blue,
                       int16_t filler = 0, int16_t version = 2)
{
    // One version word and four records of five make 21 words; the resize to 30 adds the nine
    // further ones. That gives 60 bytes, the full length named in the loader's error lines.
    std::vector<int16_t> words = { version };
    for (const Record* r : { &composite, &red, &green, &blue }) {
        words.insert(words.end(), { r->InBlack, r->InWhite, r->OutBlack, r->OutWhite, r->Gamma });
    }
    words.resize(30, filler);
    std::string bytes;
    for (int16_t w : words) {
        // The cast to unsigned comes before the shift so that a negative word gives its plain
        // two's-complement bytes: -256 is 0xFF00 and is written as FF, then 00.
        bytes += (char)(((uint16_t)w >> 8) & 0xFF);
        bytes += (char)((uint16_t)w & 0xFF);
    }
    return bytes;
}

// Writes the bytes over the same file on each call and loads them into a fresh record. The write
// is checked with EXPECT because gtest's ASSERT macros need a function returning void. A caller
// that passes no ok gets the levels without the load's result being checked.
ColorCorrectionLevels Load(const std::string& bytes, bool* ok = nullptr)
{
    EXPECT_TRUE(WriteFileBytes(L"Levels.alv", bytes));
    ColorCorrectionLevels levels;
    const bool read = LoadColorCorrectionFromFile(&levels, L"Levels.alv");
    if (ok) {
        *ok = read;
    }
    return levels;
}

void ExpectTriple(const float* got, float r, float g, float b, const char* what)
{
    EXPECT_FLOAT_EQ(r, got[0]) << what;
    EXPECT_FLOAT_EQ(g, got[1]) << what;
    EXPECT_FLOAT_EQ(b, got[2]) << what;
}

// Loads as 0 and 1 for both ranges and a gamma of 1, so a channel given this record stands out
// from one with its own numbers.
const Record Identity = { 0, 255, 0, 255, 100 };

TEST(ColorCorrectionFile, RedGreenAndBlueRecordsFillTheFiveTriples)
{
    struct Case {
        const char* What;
        Record      Red, Green, Blue;
        float       InMin[3], InMax[3], OutMin[3], OutMax[3], Gamma[3];
    } cases[] = {
        { "identity", Identity, Identity, Identity, { 0, 0, 0 }, { 1, 1, 1 }, { 0, 0, 0 }, { 1, 1, 1 }, { 1, 1, 1 } },
        { "each channel its own", { 10, 200, 5, 250, 150 }, { 0, 255, 0, 255, 45 }, { 51, 102, 153, 204, 100 },
          { 10 / 255.0f, 0, 0.2f }, { 200 / 255.0f, 1, 0.4f }, { 5 / 255.0f, 0, 0.6f }, { 250 / 255.0f, 1, 0.8f },
          { 1.5f, 0.45f, 1 } },
        { "nothing clamped: above 255 and negative words", { 300, -256, 0, 510, -100 }, Identity, Identity,
          { 300 / 255.0f, 0, 0 }, { -256 / 255.0f, 1, 1 }, { 0, 0, 0 }, { 2, 1, 1 }, { -1, 1, 1 } },
    };
    for (const Case& c : cases) {
        bool ok = false;
        // The composite differs from Identity on purpose: if its words slipped into a channel,
        // InMin would show 1 / 255 instead of the expected value.
        const ColorCorrectionLevels levels = Load(LevelsFile({ 1, 2, 3, 4, 5 }, c.Red, c.Green, c.Blue), &ok);
        EXPECT_TRUE(ok) << c.What;
        ExpectTriple(levels.InMin, c.InMin[0], c.InMin[1], c.InMin[2], c.What);
        ExpectTriple(levels.InMax, c.InMax[0], c.InMax[1], c.InMax[2], c.What);
        ExpectTriple(levels.OutMin, c.OutMin[0], c.OutMin[1], c.OutMin[2], c.What);
        ExpectTriple(levels.OutMax, c.OutMax[0], c.OutMax[1], c.OutMax[2], c.What);
        ExpectTriple(levels.Gamma, c.Gamma[0], c.Gamma[1], c.Gamma[2], c.What);
    }
}

TEST(ColorCorrectionFile, TheBytesAreReadHighByteFirst)
{
    std::string bytes = LevelsFile(Identity, Identity, Identity, Identity);
    // The version takes bytes 0 and 1 and the composite bytes 2 to 11, so red starts at 12. Read
    // low byte first, the two words would swap their values, 255 and -256, and both checks would
    // fail.
    bytes[12] = (char)0x00;                    // red input black: 0x00 0xFF
    bytes[13] = (char)0xFF;
    bytes[14] = (char)0xFF;                    // red input white: 0xFF 0x00
    bytes[15] = (char)0x00;
    const ColorCorrectionLevels levels = Load(bytes);
    EXPECT_FLOAT_EQ(1.0f, levels.InMin[0]);
    EXPECT_FLOAT_EQ(-256.0f / 255.0f, levels.InMax[0]);
}

TEST(ColorCorrectionFile, TheVersionCompositeAndLaterWordsChangeNothing)
{
    const Record red = { 20, 230, 10, 240, 120 };
    const std::string a = LevelsFile(Identity, red, Identity, Identity, 0, 2);
    // Differs from the first file in the version, the composite, the nine further words and ten
    // bytes past the 60; only the channel records are the same.
    const std::string b = LevelsFile({ 9, 99, 19, 199, 300 }, red, Identity, Identity, 777, -5) + "tail bytes";
    const ColorCorrectionLevels la = Load(a);
    const ColorCorrectionLevels lb = Load(b);
    const float* fa[5] = { la.InMin, la.InMax, la.OutMin, la.OutMax, la.Gamma };
    const float* fb[5] = { lb.InMin, lb.InMax, lb.OutMin, lb.OutMax, lb.Gamma };
    for (int f = 0; f < 5; f++) {
        // Bit equality is fair here, since equal words go through equal arithmetic.
        EXPECT_EQ(0, memcmp(fa[f], fb[f], 3 * sizeof(float))) << f;
    }
    // Shows that the red record was really loaded (120 / 100), as two untouched records would also
    // compare equal.
    EXPECT_FLOAT_EQ(1.2f, la.Gamma[0]);
}

TEST(ColorCorrectionFile, ASecondFileReplacesTheTriplesAndKeepsThePath)
{
    ColorCorrectionLevels levels;
    // The first file changes only red and the second only green, so a value left over from the
    // first load shows up in the red channel.
    ASSERT_TRUE(WriteFileBytes(L"First.alv", LevelsFile(Identity, { 30, 220, 0, 255, 200 }, Identity, Identity)));
    ASSERT_TRUE(WriteFileBytes(L"Second.alv", LevelsFile(Identity, Identity, { 0, 255, 40, 255, 80 }, Identity)));
    ASSERT_TRUE(LoadColorCorrectionFromFile(&levels, L"First.alv"));
    ASSERT_TRUE(LoadColorCorrectionFromFile(&levels, L"Second.alv"));
    ExpectTriple(levels.InMin, 0, 0, 0, "the red of the first file is gone");
    ExpectTriple(levels.Gamma, 1, 0.8f, 1, "the first file's red gamma is gone, the second's green is there");
    ExpectTriple(levels.OutMin, 0, 40 / 255.0f, 0, "second file's green");
    // Path still holds the default name, not the name of either loaded file.
    EXPECT_EQ(std::wstring(L"Data\\Ambients\\ColorCorrection\\Default.alv"), std::wstring(levels.Path));
}

TEST(ColorCorrectionFile, EmptyShortAndMissingFilesLeaveTheRecordAsItWas)
{
    const ColorCorrectionLevels defaults;
    struct Case {
        const char* What;
        std::string Bytes;                     // written unless the case is the missing file
        bool        Write;
        bool        Ok;
        // The byte in the message is the end of the last whole word: 39 bytes hold 19 words and a
        // half, so it says 38, and 59 bytes give 58. Blue starts at byte 32, so the 39-byte file
        // has a complete red record of nines that must still not reach the levels. An empty file
        // counts as a success.
        const char* Line;                      // the log must hold it; null: no "Error" line at all
    } cases[] = {
        { "empty", "", true, true, nullptr },
        { "one byte", std::string(1, '\x01'), true, false, "Error! LoadColorCorrectionFromFile <Short.alv> ends at byte 0 of 60" },
        { "cut in the blue record", LevelsFile(Identity, { 9, 9, 9, 9, 9 }, Identity, Identity).substr(0, 39), true, false,
          "Error! LoadColorCorrectionFromFile <Short.alv> ends at byte 38 of 60" },
        { "one byte short", LevelsFile(Identity, { 9, 9, 9, 9, 9 }, Identity, Identity).substr(0, 59), true, false,
          "Error! LoadColorCorrectionFromFile <Short.alv> ends at byte 58 of 60" },
        { "missing", "", false, false, "Error!! OpenFile" },
    };
    for (const Case& c : cases) {
        // Without this the missing-file case would find the file written by the case before it.
        DeleteFileW(L"Short.alv");
        if (c.Write) {
            ASSERT_TRUE(WriteFileBytes(L"Short.alv", c.Bytes)) << c.What;
        }
        ColorCorrectionLevels levels;
        LogCapture log;
        EXPECT_EQ(c.Ok, LoadColorCorrectionFromFile(&levels, L"Short.alv")) << c.What;
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.What << "\n" << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error")) << c.What << "\n" << log.Text();
        }
        // Compares the whole record, Path included, with a default-constructed one.
        EXPECT_EQ(0, memcmp(&defaults, &levels, sizeof(levels))) << c.What;
    }
}

}   // namespace
