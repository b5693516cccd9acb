// The mutation harness's rows of the editor's settings file: its reader, and its camera
// line's rewrite read back by that reader. Readers: LoadShadewrightConfigurationFrom,
// SaveCameraMovementSetting.
#include "MutationHarness.h"
#include "ShadewrightFunction.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// Checks the settings reader against a second reading of the same bytes, worked out here. For each
// input, a lambda writes the bytes to Mutated.cfg in a scratch folder, loads that file into Read
// and counts the refusal lines in the log. ReadByTheRules then runs SettingsByTheRules on the same
// bytes and compares every value, the window size and both counts, ending with the general checks
// of Sound. The lambdas capture nothing, so they share their results through Read, LinkLines,
// SizeLines and LastInput. The camera test sends each input through SaveCameraMovementSetting
// before loading it, and checks the camera flag and Sound.
const char* const SEED =
    "ShowHelpOnStart: 1\r\nTutorialLink: https://example.org/help\r\nAlternativeCameraMovement: 0\r\n"
    "FBXIMPORT_RotVert_X90: 1\r\nFBXIMPORT_FlipNor_X: 0\r\nFBXIMPORT_FlipNor_Y: 1\r\nFBXIMPORT_FlipNor_Z: 0\r\n"
    "FBXIMPORT_MirrorPositiveTan: 1\r\nFBXIMPORT_FlipTan_X: 1\r\nFBXIMPORT_FlipTan_Y: 1\r\nFBXIMPORT_FlipTan_Z: 1\r\n"
    "FBXIMPORT_FlipVert_X: 0\r\nFBXIMPORT_FlipVert_Y: 0\r\nFBXIMPORT_FlipVert_Z: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\nRootFolder: Data\r\nResolution: 1280 720\r\n";

// Holds the settings of the latest load. It outlives each load, so it is set back to defaults
// before the next one; otherwise a flag from an earlier input would pass for a value of this one.
EditorSettings Read;

int CountOf(const std::string& text, const char* line)
{
    int count = 0;
    // The search resumes one character after the start of the last match, so overlapping matches
    // count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        count++;
    }
    return count;
}

::testing::AssertionResult Sound(const EditorSettings& s)
{
    // A flag byte has to be exactly 0 or 1. A raw 2 would still act as true in a condition, so it
    // is looked for here by value.
    const uint8_t flags[] = { s.HelpOnStart, s.AlternativeCameraMovement, s.ShowSelectionOutline, s.ModsEnabled,
                              s.FbxImport.rotateVerticesX90, s.FbxImport.flipNormalX, s.FbxImport.flipNormalY,
                              s.FbxImport.flipNormalZ, s.FbxImport.mirrorPositiveTangent, s.FbxImport.flipTangentX,
                              s.FbxImport.flipTangentY, s.FbxImport.flipTangentZ, s.FbxImport.flipVertexX,
                              s.FbxImport.flipVertexY, s.FbxImport.flipVertexZ };
    for (uint8_t flag : flags) {
        if (flag > 1) {
            return ::testing::AssertionFailure() << "a flag of " << (int)flag;
        }
    }
    // wcsnlen stops at the capacity, so a link without a terminator yields the capacity itself
    // instead of running past the array.
    if (wcsnlen(s.TutorialLink, EDITOR_PATH_CAPACITY) >= (size_t)EDITOR_PATH_CAPACITY || !s.TutorialLink[0]) {
        return ::testing::AssertionFailure() << "the tutorial link is not a terminated, non-empty text";
    }
    // The window size is kept in the engine and not in EditorSettings, so this judges whatever the
    // latest load left there, not a member of s.
    if (QEngine->ScreenWidth <= 0 || QEngine->ScreenHeight <= 0) {
        return ::testing::AssertionFailure() << "a window size of " << QEngine->ScreenWidth << " x " << QEngine->ScreenHeight;
    }
    return ::testing::AssertionSuccess();
}

// The settings a file gives by its rules, worked out from its bytes apart from the reader:
// tokens of 8-bit text (the text ends at a Ctrl-Z byte; white space as the runtime names
// it and zero bytes part them; a token keeps 4000 characters), keys in any order, a later
// one winning; an integer value counts by its leading number (0 for none); a link of 260
// or more characters and a "Resolution:" without two numbers from 1 to 16384 are refused,
// each with its "Error!" line, and the value before stays.
struct ExpectedSettings {
    EditorSettings Settings;
    // These have to equal the size the tests give QEngine before each load, as a file without a
    // usable "Resolution:" leaves that size standing.
    int            Width = 1024, Height = 768;
    int            LinksRefused = 0, SizesRefused = 0;
};

int LeadingNumber(const std::string& token)
{
    size_t at = 0;
    long long sign = 1, value = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
        sign = token[at++] == '-' ? -1 : 1;
    }
    for (; at < token.size() && token[at] >= '0' && token[at] <= '9'; at++) {
        // Clamping at every digit keeps the product inside long long however many digits follow:
        // "99999999999" gives 2147483647, and with a minus sign -2147483647. Digits end at the
        // first other character, so "12ab" gives 12 and "ab" gives 0.
        value = std::min(value * 10 + (token[at] - '0'), 2147483647LL);
    }
    return (int)(sign * value);
}

// Works in two passes: the bytes are cut into tokens, then the tokens are walked as keys, each key
// taking the values that belong to it.
ExpectedSettings SettingsByTheRules(const std::string& bytes)
{
    std::vector<std::string> tokens;
    std::string token;
    size_t characters = 0;
    // Without a Ctrl-Z byte find returns npos, the largest size_t, and the smaller of the two is
    // then the full length.
    const size_t end = std::min(bytes.find('\x1a'), bytes.size());
    // The loop runs one step past the end, where a made-up space closes a last token that has no
    // white space after it.
    for (size_t i = 0; i <= end; i++) {
        // The unsigned type keeps bytes from 0x80 up positive, so iswspace is asked about 0xE9 and
        // not about a negative number.
        const unsigned char c = i < end ? (unsigned char)bytes[i] : ' ';
        if (c == 0 || iswspace((wint_t)c)) {
            if (characters > 0) {
                tokens.push_back(token);
            }
            token.clear();
            characters = 0;
        } else if (characters++ < (size_t)FILEIO_TOKEN_LENGTH) {
            // The count goes on after the text stops growing, so a token of 5000 characters stays
            // one token cut to its first 4000; the rest does not become a second token.
            token += (char)c;
        }
    }
    ExpectedSettings e;
    EditorSettings& s = e.Settings;
    FbxImportOptions& f = s.FbxImport;
    // Each row points into e.Settings, so a matching key writes straight into the result.
    const struct {
        const char* Key;
        uint8_t*    Flag;
    } flags[] = {
        { "ShowHelpOnStart:", &s.HelpOnStart }, { "AlternativeCameraMovement:", &s.AlternativeCameraMovement },
        { "FBXIMPORT_RotVert_X90:", &f.rotateVerticesX90 }, { "FBXIMPORT_FlipNor_X:", &f.flipNormalX },
        { "FBXIMPORT_FlipNor_Y:", &f.flipNormalY }, { "FBXIMPORT_FlipNor_Z:", &f.flipNormalZ },
        { "FBXIMPORT_MirrorPositiveTan:", &f.mirrorPositiveTangent }, { "FBXIMPORT_FlipTan_X:", &f.flipTangentX },
        { "FBXIMPORT_FlipTan_Y:", &f.flipTangentY }, { "FBXIMPORT_FlipTan_Z:", &f.flipTangentZ },
        { "FBXIMPORT_FlipVert_X:", &f.flipVertexX }, { "FBXIMPORT_FlipVert_Y:", &f.flipVertexY },
        { "FBXIMPORT_FlipVert_Z:", &f.flipVertexZ }, { "SHOW_SELECTION_OUTLINE:", &s.ShowSelectionOutline },
        { "ModsEnabled:", &s.ModsEnabled },
    };
    std::string link;
    // Only the first character is looked at. "1280px" passes and counts as 1280; a lone "-" passes
    // too, but its value of 0 is refused by the range test below.
    auto isNumber = [](const std::string& t) { return !t.empty() && (t[0] == '+' || t[0] == '-' || (t[0] >= '0' && t[0] <= '9')); };
    for (size_t i = 0; i < tokens.size(); i++) {
        const std::string& key = tokens[i];
        // A key can be the last token. A flag then becomes 0, a "TutorialLink:" changes nothing
        // and is not counted as refused, and a "Resolution:" is counted as refused.
        const bool hasValue = i + 1 < tokens.size();
        bool matched = false;
        for (const auto& flag : flags) {
            if (key == flag.Key) {
                *flag.Flag = hasValue && LeadingNumber(tokens[i + 1]) != 0 ? 1 : 0;
                // The value is stepped over so that it is not read as a key itself. The reference
                // key still names the earlier token, so moving i does not disturb the comparisons
                // left in this loop.
                i += hasValue ? 1 : 0;
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        if (key == "TutorialLink:" && hasValue) {
            // The capacity includes the terminator, so 259 characters is the longest link kept.
            if (tokens[i + 1].size() < (size_t)EDITOR_PATH_CAPACITY) {
                link = tokens[i + 1];
            } else {
                e.LinksRefused++;
            }
            // A refused link is stepped over as well, and an earlier accepted one stays in link.
            i++;
        } else if (key == "RootFolder:") {
            // The folder is not compared, but its token has to be consumed: a folder spelled like
            // a key would otherwise be taken for one.
            i += hasValue ? 1 : 0;
        } else if (key == "Resolution:") {
            const bool widthOk = hasValue && isNumber(tokens[i + 1]);
            const bool heightOk = widthOk && i + 2 < tokens.size() && isNumber(tokens[i + 2]);
            const int width = widthOk ? LeadingNumber(tokens[i + 1]) : 0;
            const int height = heightOk ? LeadingNumber(tokens[i + 2]) : 0;
            // The second token is consumed only when the first looks like a number. "Resolution:
            // wide ModsEnabled: 1" drops just "wide" and still reads the flag, while "Resolution:
            // 1600 ModsEnabled: 1" takes "ModsEnabled:" as a bad height and the flag is lost.
            i += (hasValue ? 1 : 0) + (widthOk && i + 2 < tokens.size() ? 1 : 0);
            // Both numbers have to pass before either is stored, so a good width never lands
            // beside an old height.
            if (widthOk && heightOk && width > 0 && height > 0 && width <= 16384 && height <= 16384) {
                e.Width = width;
                e.Height = height;
            } else {
                e.SizesRefused++;
            }
        }
    }
    // An empty link means that no usable one was given, and the help page stands in as the
    // default.
    const std::wstring wide = link.empty() ? std::wstring(SHADEWRIGHT_HELP_PAGE) : std::wstring(link.begin(), link.end());
    for (size_t i = 0; i < wide.size(); i++) {     // bytes as characters of their codes
        // Where char is signed, widening turns byte 0xE9 into 0xFFE9; the cast cuts it back to
        // 0x00E9.
        s.TutorialLink[i] = (wChar)(unsigned char)wide[i];
    }
    return e;
}

// Refusal lines found in the log of the latest load; ReadByTheRules compares them with the
// refusals it worked out, so a missing line and a surplus one both fail.
int LinkLines = 0, SizeLines = 0;
// Keeps the bytes of the latest load, because the Refused callback is given none.
std::string LastInput;

::testing::AssertionResult ReadByTheRules(const std::string& bytes)
{
    const ExpectedSettings e = SettingsByTheRules(bytes);
    const EditorSettings& want = e.Settings;
    // Got and Want are ints so that the byte-sized flags print as numbers in a failure message,
    // not as characters.
    const struct {
        const char* What;
        int         Got, Want;
    } values[] = {
        { "help on start", Read.HelpOnStart, want.HelpOnStart },
        { "alternative camera", Read.AlternativeCameraMovement, want.AlternativeCameraMovement },
        { "selection outline", Read.ShowSelectionOutline, want.ShowSelectionOutline },
        { "mods enabled", Read.ModsEnabled, want.ModsEnabled },
        { "rotate X90", Read.FbxImport.rotateVerticesX90, want.FbxImport.rotateVerticesX90 },
        { "normal X", Read.FbxImport.flipNormalX, want.FbxImport.flipNormalX },
        { "normal Y", Read.FbxImport.flipNormalY, want.FbxImport.flipNormalY },
        { "normal Z", Read.FbxImport.flipNormalZ, want.FbxImport.flipNormalZ },
        { "mirror tangent", Read.FbxImport.mirrorPositiveTangent, want.FbxImport.mirrorPositiveTangent },
        { "tangent X", Read.FbxImport.flipTangentX, want.FbxImport.flipTangentX },
        { "tangent Y", Read.FbxImport.flipTangentY, want.FbxImport.flipTangentY },
        { "tangent Z", Read.FbxImport.flipTangentZ, want.FbxImport.flipTangentZ },
        { "vertex X", Read.FbxImport.flipVertexX, want.FbxImport.flipVertexX },
        { "vertex Y", Read.FbxImport.flipVertexY, want.FbxImport.flipVertexY },
        { "vertex Z", Read.FbxImport.flipVertexZ, want.FbxImport.flipVertexZ },
        { "window width", QEngine->ScreenWidth, e.Width },
        { "window height", QEngine->ScreenHeight, e.Height },
        { "refused links' \"Error!\" lines", LinkLines, e.LinksRefused },
        { "refused sizes' \"Error!\" lines", SizeLines, e.SizesRefused },
    };
    for (const auto& v : values) {
        if (v.Got != v.Want) {
            return ::testing::AssertionFailure() << v.What << " " << v.Got << ", by the rules " << v.Want;
        }
    }
    if (wcscmp(Read.TutorialLink, want.TutorialLink) != 0) {
        // Shows at most the first 40 characters as hex codes, since a mutated link may hold
        // characters that do not print.
        auto codes = [](const wChar* text) {
            std::string shown;
            for (size_t i = 0; text[i] && i < 40; i++) {
                char hex[8];
                snprintf(hex, sizeof(hex), "%x ", (unsigned)text[i]);
                shown += hex;
            }
            return shown;
        };
        return ::testing::AssertionFailure() << "the tutorial link is not the file's: " << codes(Read.TutorialLink)
                                             << "; by the rules " << codes(want.TutorialLink);
    }
    // Equality with the expected values comes first, so a failure names the wrong setting before
    // the general checks speak.
    return Sound(Read);
}

// The rules' refusals themselves, on a table of files: the refused value's line, and the
// value the file gave before (or the default) kept.
TEST(ShadewrightSettingsMutation, RefusedValuesKeepWhatStoodBefore)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettingsRefusals");
    const std::string longLink(300, 'x');
    struct Case {
        const char* What;
        std::string Text;
        int         Width, Height;
        const char* Line;
    };
    // The first and last cases give a good value and then a bad one, so the earlier value has to
    // survive; the other three have nothing earlier and must end at 1024 x 768.
    const Case cases[] = {
        { "a size of one number", "Resolution: 1280 720\r\nResolution: 1600\r\n", 1280, 720, "Resolution: needs two positive numbers" },
        { "a height of no number", "Resolution: 1600 high\r\n", 1024, 768, "Resolution: needs two positive numbers" },
        { "a width of 0", "Resolution: 0 720\r\n", 1024, 768, "Resolution: needs two positive numbers" },
        { "a width past 16384", "Resolution: 16385 720\r\n", 1024, 768, "Resolution: needs two positive numbers" },
        { "a link of 300 characters", "TutorialLink: https://a.example/\r\nTutorialLink: " + longLink + "\r\n", 1024, 768,
          "TutorialLink of 300 characters is longer than 259" },
    };
    for (const Case& c : cases) {
        WriteFileBytes(L"Refused.cfg", c.Text);
        // Settings and window size are both put back for each case, or the 1280 x 720 kept by the
        // first case would show up in the second.
        Read = EditorSettings();
        QEngine->ScreenWidth = 1024;
        QEngine->ScreenHeight = 768;
        // A new capture per case means that a line logged for an earlier case cannot satisfy this
        // one.
        LogCapture log;
        LoadShadewrightConfigurationFrom(&Read, L"Refused.cfg");
        EXPECT_TRUE(log.Contains(std::string("Error! Refused.cfg ") + c.Line)) << c.What << "\n" << log.Text();
        EXPECT_EQ(c.Width, QEngine->ScreenWidth) << c.What;
        EXPECT_EQ(c.Height, QEngine->ScreenHeight) << c.What;
        // Only the last case contains a usable link, and it is recognised by its text; the others
        // have to show the help page.
        EXPECT_STREQ(c.Text.find("a.example") != std::string::npos ? L"https://a.example/" : SHADEWRIGHT_HELP_PAGE, Read.TutorialLink)
            << c.What;
    }
}

TEST(ShadewrightSettingsMutation, TheReaderTakesEveryFileAsSettings)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettingsMutation");
    MutationReader reader;
    reader.Name = "ShadewrightConfiguration.cfg";
    reader.Seed = [] { return std::string(SEED); };
    reader.Reset = [] {
        Read = EditorSettings();
        QEngine->ScreenWidth = 1024;
        QEngine->ScreenHeight = 768;
    };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.cfg", bytes);
        // The capture lives for one load, so the counts below belong to this input alone.
        LogCapture log;
        LoadShadewrightConfigurationFrom(&Read, L"Mutated.cfg");
        const std::string text = log.Text();
        LinkLines = CountOf(text, "Error! Mutated.cfg TutorialLink of ");
        SizeLines = CountOf(text, "Error! Mutated.cfg Resolution: needs two positive numbers");
        // The file has no form to refuse (unknown tokens are skipped): its values are
        // refused one by one. An input with a refused value counts as refused; either way
        // ReadByTheRules checks every value and the refusals' lines.
        LastInput = bytes;
        return LinkLines + SizeLines == 0;
    };
    // Refused and accepted inputs get the same full check: one bad value must not disturb the
    // others in the file.
    reader.Refused = [] { return ReadByTheRules(LastInput); };
    reader.Valid = ReadByTheRules;
    RunMutationReader(reader);
}

// The seed has the camera flag at 0 and the save is asked for 1, so reading back 1 shows that the
// rewrite reached the file in a form the reader understands, whatever the mutation did to the text
// around it.
TEST(ShadewrightSettingsMutation, TheCameraLineRewriteIsReadBackAsWritten)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraMutation");
    MutationReader writer;
    writer.Name = "SaveCameraMovementSetting";
    writer.Seed = [] { return std::string(SEED); };
    writer.Reset = [] { Read = EditorSettings(); };
    writer.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.cfg", bytes);
        // The save works on its own settings object, so Read can get the flag only by way of the
        // file.
        EditorSettings settings;
        // The save takes no file name as an argument; the path travels in the settings.
        copywchar(L"Mutated.cfg", EDITOR_PATH_CAPACITY, settings.ConfigurationPath);
        SaveCameraMovementSetting(&settings, 1);
        LoadShadewrightConfigurationFrom(&Read, L"Mutated.cfg");
        // A rewrite has no refused outcome, so every input is reported as accepted.
        return true;
    };
    writer.Valid = [](const std::string&) {
        if (Read.AlternativeCameraMovement != 1) {
            std::string shown;
            // The file is read again from disk, so the message shows the rewritten bytes and not
            // the input; bytes outside printable ASCII appear as \x codes.
            for (char c : ReadFileBytes(L"Mutated.cfg")) {
                char hex[8];
                snprintf(hex, sizeof(hex), "\\x%02x", (unsigned char)c);
                shown += (c >= 32 && c < 127) ? std::string(1, c) : std::string(hex);
            }
            return ::testing::AssertionFailure() << "the saved camera scheme reads back as "
                                                 << (int)Read.AlternativeCameraMovement << " from " << shown;
        }
        return Sound(Read);
    };
    RunMutationReader(writer);
}

}   // namespace
