// The GUI's text files in the mutation harness: the fonts table and a font's descriptor,
// the panel list (Panels.pan), the cursor table and a sprite block, each seeded with the
// shipped file. None of these readers refuses a file it can open (each takes the records
// and keys it finds and passes over the rest), so every input is read; what it read is
// valid when it holds no more records than the file has record keys, every name ends
// inside its field and every number it kept is finite.
#include "QE_GUI_Cursor.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "MutationHarness.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>

namespace {

// Feeds altered copies of shipped GUI text files to their readers and judges what the readers
// leave behind. Each test gives RunMutationReader a seed, a step that clears old results, a read
// step, a check and a clean-up. The read step writes the input to a scratch file and loads that
// file. Results stay in shared state, either the engine's font, panel, cursor and sprite tables or
// this code's Descriptor and SpriteIndex. The checks therefore find them without arguments, and
// the clearing step has to empty them before the next input.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"GUI file mutations", true), true);

// Like the constant above, this exists for its initialiser: a call at namespace scope runs before
// main, early enough for the test runner to know the environment.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

// Counts where a word begins, a non-space after a space or at the start, so "a.pan  b.pan" gives 2
// however wide the gap. PanelsAreWhole uses the count as the upper limit for panels.
size_t WordsOf(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        // The text is 8-bit: each byte reads as the character of its code, parted where the
        // runtime's iswspace says so (a no-break space among them) and at a zero.
        const bool space = c == 0 || iswspace((wint_t)(unsigned char)c) != 0;
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

bool Finite2(const qeFloat2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite4(const qeFloat4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }

::testing::AssertionResult SpriteIsWhole(int32_t index, const char* what)
{
    // An index outside the table has to give null here, and the test fails with a message instead
    // of reading through it.
    const CSprite* s = GetSprite(index);
    if (!s) {
        return ::testing::AssertionFailure() << what << ": sprite index " << index << " is not in the table";
    }
    if (!Finite2(s->Trans) || !Finite2(s->Size) || !Finite4(s->SourceRect) || !Finite2(s->Offset)) {
        return ::testing::AssertionFailure() << what << ": a place, size or source rectangle is not a number";
    }
    return ::testing::AssertionSuccess();
}

// Fonts -------------------------------------------------------------------------------

// The data folder points at a folder of the test's own while the table is read from it.
class MutationDataFolder {
public:
    MutationDataFolder()
    {
        // copywchar takes source, capacity, destination. The old folder name must be saved before
        // the next line overwrites it, and the destructor puts it back even when an assertion
        // leaves the test early.
        copywchar(QEngine->DataFolder, 32, Saved);
        copywchar(L"GuiMutations", 32, QEngine->DataFolder);
    }
    ~MutationDataFolder() { copywchar(Saved, 32, QEngine->DataFolder); }

private:
    wChar Saved[32];
};

::testing::AssertionResult FontsAreWhole(const std::string& bytes)
{
    const int32_t count = GetFontCount();
    if (count < 1) {
        return ::testing::AssertionFailure() << "no font 0 after the table";
    }
    // The limit is at least 1 because a table that yields nothing still leaves a fallback font.
    // Text without a closing brace may give one font, text with three braces at most three.
    if ((size_t)count > std::max<size_t>(1, CountOccurrences(bytes, "}"))) {
        return ::testing::AssertionFailure() << count << " fonts from " << CountOccurrences(bytes, "}") << " closing braces";
    }
    for (int32_t i = 0; i < count; i++) {
        const GuiFont* font = GetFont(i);
        // wcsnlen stops at the capacity, so a result equal to it means that no terminator was
        // found inside the field.
        if (wcsnlen(font->Name, FONT_NAME_CAPACITY) >= (size_t)FONT_NAME_CAPACITY) {
            return ::testing::AssertionFailure() << "font " << i << ": the name fills its whole field";
        }
        if (font->Loaded && font->TextureId < 0) {
            return ::testing::AssertionFailure() << "font " << i << " counts as loaded without a texture";
        }
    }
    return ::testing::AssertionSuccess();
}

// Built anew before each input and freed after it, so no glyph size from an earlier descriptor can
// reach GlyphsAreWhole.
std::unique_ptr<GuiFont> Descriptor;

::testing::AssertionResult GlyphsAreWhole(const std::string&)
{
    for (int code = 0; code < FONT_GLYPH_COUNT; code++) {
        const GlyphSize& size = Descriptor->Sizes[code];
        if (!std::isfinite(size.Width) || !std::isfinite(size.Height)) {
            return ::testing::AssertionFailure() << "glyph " << code << ": its size is not a number";
        }
    }
    return ::testing::AssertionSuccess();
}

// Panels ------------------------------------------------------------------------------

void ReleasePanelList()
{
    // The controls go first, while the panels that own them can still be reached through the
    // table.
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        PanelTable[i]->ReleaseControls();
    }
    PanelTable.DeleteAllPointers();
    // Emptied together with the table: PanelsAreWhole demands equal lengths, and a leftover place
    // would fail the next input.
    PanelDrawOrder.DeleteAllPointers();
}

::testing::AssertionResult PanelsAreWhole(const std::string& bytes)
{
    if (PanelTable.ElementNum() > WordsOf(bytes)) {
        return ::testing::AssertionFailure() << PanelTable.ElementNum() << " panels from " << WordsOf(bytes) << " words";
    }
    if (PanelDrawOrder.ElementNum() != PanelTable.ElementNum()) {
        return ::testing::AssertionFailure() << PanelDrawOrder.ElementNum() << " places in the draw order for "
                                             << PanelTable.ElementNum() << " panels";
    }
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        // A panel's id must equal its index in the table, and a panel that has only been loaded
        // must still be hidden.
        if (PanelTable[i]->PanelId != (int32_t)i || PanelTable[i]->Visible) {
            return ::testing::AssertionFailure() << "panel " << i << " has id " << PanelTable[i]->PanelId
                                                 << (PanelTable[i]->Visible ? " and is shown" : "");
        }
    }
    return ::testing::AssertionSuccess();
}

// Cursors and sprites -----------------------------------------------------------------

void ReleaseCursors()
{
    for (uint32_t i = 0; i < CursorTable.ElementNum(); i++) {
        // The entries hold sprite indices, not sprites. Once the entries are deleted the indices
        // are lost, so the sprites are released before that.
        for (uint32_t s = 0; s < CursorTable[i]->Sprites.ElementNum(); s++) {
            ReleaseSprite(GetSprite(*CursorTable[i]->Sprites[s]));
        }
    }
    CursorTable.DeleteAllPointers();
}

// Writes the sprite count of each cursor in table order. The separator keeps counts apart: 1 and
// 12 give "1;12;", while 11 and 2 give "11;2;".
std::string CursorsState()
{
    std::string text;
    for (uint32_t i = 0; i < CursorTable.ElementNum(); i++) {
        text += std::to_string(CursorTable[i]->Sprites.ElementNum()) + ";";
    }
    return text;
}

::testing::AssertionResult CursorsAreWhole(const std::string& bytes)
{
    if (CursorTable.ElementNum() > CountOccurrences(bytes, "Cursor:")) {
        return ::testing::AssertionFailure() << CursorTable.ElementNum() << " cursors from "
                                             << CountOccurrences(bytes, "Cursor:") << " cursor keys";
    }
    // Summed over all cursors, because the keys are counted over the whole text and not per
    // cursor.
    size_t sprites = 0;
    for (uint32_t i = 0; i < CursorTable.ElementNum(); i++) {
        const CursorEntry* c = CursorTable[i];
        if (!Finite2(c->Offset)) {
            return ::testing::AssertionFailure() << "cursor " << i << ": the hot spot is not a number";
        }
        for (uint32_t s = 0; s < c->Sprites.ElementNum(); s++) {
            const ::testing::AssertionResult whole = SpriteIsWhole(*c->Sprites[s], "a cursor sprite");
            if (!whole) {
                return whole;
            }
        }
        sprites += c->Sprites.ElementNum();
    }
    if (sprites > CountOccurrences(bytes, "Sprite:")) {
        return ::testing::AssertionFailure() << sprites << " sprites from " << CountOccurrences(bytes, "Sprite:") << " sprite keys";
    }
    return ::testing::AssertionSuccess();
}

int32_t SpriteIndex = -1;

void ReleaseSpriteRead()
{
    // Runs both before and after a read, so it must accept that there is no sprite. Index 0 is a
    // real sprite; only -1 means none, and setting it keeps a second call from releasing the same
    // sprite twice.
    if (SpriteIndex >= 0) {
        ReleaseSprite(GetSprite(SpriteIndex));
    }
    SpriteIndex = -1;
}

// The first sprite block of the shipped cursor table, from its opening brace.
std::string SpriteSeed()
{
    // A failed search hands npos on through the remaining steps and ends in an empty seed. The
    // block ends at the first closing brace after the opening one.
    const std::string table = ReadFileBytes(L"Data\\Cursors\\CursorsTable.ctb");
    const size_t key = table.find("Sprite:");
    const size_t open = key == std::string::npos ? key : table.find('{', key);
    const size_t close = open == std::string::npos ? open : table.find('}', open);
    return close == std::string::npos ? std::string() : table.substr(open, close - open + 1) + "\n";
}

class GuiFileMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        MakeFolders(L"GuiMutations\\Fonts");
    }
};

}   // namespace

TEST_F(GuiFileMutations, FontsTables)
{
    // Must outlive the whole run, since CreateFonts looks for its table under the data folder on
    // each input.
    const MutationDataFolder folder;
    QEngine->gameLanguage = 14;
    RunMutationReader({ "fonts table (FontsTable.ftb)", [] { return ReadFileBytes(L"Data\\Fonts\\FontsTable.ftb"); },
                        ReleaseFonts,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"GuiMutations\\Fonts\\FontsTable.ftb", b)) {
                                return false;
                            }
                            // The answer is not used: a table without a usable font still counts
                            // as read, and FontsAreWhole then expects the fallback font.
                            CreateFonts();
                            return true;
                        },
                        nullptr, nullptr, FontsAreWhole, ReleaseFonts });
}

TEST_F(GuiFileMutations, FontDescriptors)
{
    RunMutationReader({ "font descriptor (.fdv)", [] { return ReadFileBytes(L"Data\\Fonts\\Glyphs12.fdv"); },
                        [] { Descriptor = std::make_unique<GuiFont>(); },
                        [](const std::string& b) {
                            return WriteFileBytes(L"GuiMutations\\Font.fdv", b) &&
                                   ReadFontDescriptor(Descriptor.get(), L"GuiMutations\\Font.fdv", 3, qeFloat2(256.0f, 256.0f));
                        },
                        nullptr, nullptr, GlyphsAreWhole, [] { Descriptor.reset(); } });
}

// The list's row reads the shipped list, but in a scratch folder where each panel it names
// is a placeholder of a key name and a size: the panel files have their own row, and
// loading the 77 shipped panels twice an input held the row to one input a second.
TEST_F(GuiFileMutations, PanelLists)
{
    // Static, so that the lambda below can return it without a capture. It is filled before the
    // scratch folder is set up, while the relative path still leads to the shipped list.
    static std::string seed;
    seed = ReadFileBytes(L"Data\\Panels\\Panels.pan");
    ASSERT_FALSE(seed.empty());
    ScratchFolder scratch(L"PanelListMutations");
    MakeFolders(L"GuiMutations");
    MakeFolders(L"Data\\Panels");
    int placeholders = 0;
    for (size_t at = seed.find_first_not_of(" \t\r\n"); at != std::string::npos;) {
        // The last name may end with the file; find_first_of then gives npos, and min brings it
        // back to the size.
        const size_t end = std::min(seed.find_first_of(" \t\r\n", at), seed.size());
        const std::string name = seed.substr(at, end - at);
        ASSERT_TRUE(WriteFileBytes(std::wstring(name.begin(), name.end()).c_str(),
                                   "KeyName:\tPNL_LIST" + std::to_string(placeholders++) + "\r\nSize:\t100\t100\r\n"))
            << name;
        at = seed.find_first_not_of(" \t\r\n", end);
    }
    // Guards the row itself: a list with few names would leave little to alter and would pass
    // without proving much.
    ASSERT_GT(placeholders, 50);
    RunMutationReader({ "panel list (Panels.pan)", [] { return seed; },
                        ReleasePanelList,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"GuiMutations\\Panels.pan", b)) {
                                return false;
                            }
                            LoadPanelList(L"GuiMutations\\Panels.pan");
                            return true;
                        },
                        nullptr, nullptr, PanelsAreWhole, ReleasePanelList });
}

TEST_F(GuiFileMutations, CursorTables)
{
    RunMutationReader({ "cursor table (CursorsTable.ctb)", [] { return ReadFileBytes(L"Data\\Cursors\\CursorsTable.ctb"); },
                        ReleaseCursors,
                        [](const std::string& b) {
                            return WriteFileBytes(L"GuiMutations\\CursorsTable.ctb", b) &&
                                   LoadCursorTable(L"GuiMutations\\CursorsTable.ctb");
                        },
                        CursorsState, nullptr, CursorsAreWhole, ReleaseCursors });
}

TEST_F(GuiFileMutations, SpriteBlocks)
{
    RunMutationReader({ "sprite block", SpriteSeed, ReleaseSpriteRead,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"GuiMutations\\Sprite.txt", b)) {
                                return false;
                            }
                            QE_TokenReader reader;
                            if (!reader.Open(L"GuiMutations\\Sprite.txt", L"r")) {
                                return false;
                            }
                            // The index is stored before anything is loaded, so ReleaseSpriteRead
                            // frees the sprite even when Load fails. If the file cannot be opened,
                            // it stays -1.
                            SpriteIndex = CreateSprite();
                            CSprite* sprite = GetSprite(SpriteIndex);
                            sprite->Init();
                            // Load answers 0 for success, which is turned into the true that the
                            // harness expects.
                            return CSprite::Load(sprite, reader) == 0;
                        },
                        nullptr, nullptr, [](const std::string&) { return SpriteIsWhole(SpriteIndex, "the sprite"); },
                        ReleaseSpriteRead });
}
