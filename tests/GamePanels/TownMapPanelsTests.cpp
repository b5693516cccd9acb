// The town name panel (48) and the map choice panel (47): the rules for a typed name,
// the banner and map lists that wrap at both ends, the details of a map row, and the
// way back and forth between the two panels.
#include "NewGameFixture.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Town and map panels test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

using TownName = NewGameFixture;
using MapChoice = NewGameFixture;

bool SameTexture(const std::wstring& shown, const wChar* path)
{
    return _wcsicmp(shown.c_str(), path) == 0;
}

// Appends a row to the maps table (key, folder, name key, description key, soil, ore,
// weather, challenge).
void AddMap(const wChar* key, const wChar* folder, const wChar* name, const wChar* soil, const wChar* ore,
            const wChar* weather, const wChar* challenge)
{
    const int32_t row = GetBaseRowCount(MAPS_TABLE);
    wChar number[8];
    FormatString(number, 8, L"%d", row);
    const wChar* fields[] = { number, key, folder, L"8x8", name, name, soil, ore, weather, challenge };
    ASSERT_EQ(row, AddBaseRow(MAPS_TABLE, fields, 10));
}

} // namespace

TEST_F(TownName, TypedNamesAreKeptCutAndCleaned)
{
    const std::wstring longName(80, L'a');
    const struct {
        std::wstring Typed;
        std::wstring Stored;
        const char*  What;
    } cases[] = {
        { L"Brackenford", L"Brackenford", "a plain name" },
        { L"Über der Straße 2", L"Über der Straße 2", "letters beyond ASCII, digits and spaces" },
        { L"", L"Ashford", "empty: the default name" },
        { L"    ", L"Ashford", "only blanks: the default name" },
        { longName, std::wstring(63, L'a'), "cut to the field's 63 characters" },
        { L"Ash<CFF0000FF>ford<C>", L"AshCFF0000FFfordC", "no colour markup" },
        { L"Mill<\\n>town", L"Mill\\ntown", "no line break" },
        { L"[$Gold] Hollow", L"$Gold Hollow", "no text tokens" },
        { L"North\tford\r\n", L"Northford", "no control characters from a paste" },
        { L"<<[]>>", L"Ashford", "nothing left: the default name" },
    };
    for (const auto& c : cases) {
        StoreTownName(c.Typed.c_str());
        EXPECT_EQ(c.Stored, std::wstring(NewGame.TownName)) << c.What;
    }
}

// The box shows the name kept so far with the caret at its end; Back and Continue both
// store what the box holds, and an emptied box stores the default name.
TEST_F(TownName, BackAndContinueStoreTheBoxAndTheNameComesBack)
{
    copywchar(L"Oakridge", NewGame.TownName);
    ShowTownNamePanel();
    CEditBox* box = Panel(PANEL_TOWN_NAME)->GetEditBox(L"EDB_TOWN_NAME");
    EXPECT_STREQ(L"Oakridge", box->EditText);
    EXPECT_STREQ(L"Oakridge", box->TextBeforeCaret);
    EXPECT_STREQ(L"", box->TextAfterCaret);
    EXPECT_TRUE(box->AllowPaste) << "the set-up switched pasting on";

    box->SetText(L"", false);
    Click(PANEL_TOWN_NAME, L"BTN_BACK");
    UpdateTownNamePanel();
    EXPECT_STREQ(L"Ashford", NewGame.TownName);
    EXPECT_TRUE(IsPanelVisible(PANEL_GAME_MODE));
    EXPECT_FALSE(IsPanelVisible(PANEL_TOWN_NAME));

    ShowTownNamePanel();
    box->SetText(L"Fernhill", false);
    Click(PANEL_TOWN_NAME, L"BTN_CONTINUE");
    UpdateTownNamePanel();
    EXPECT_STREQ(L"Fernhill", NewGame.TownName);
    EXPECT_TRUE(IsPanelVisible(PANEL_MAP_CHOICE));

    // Back from the map choice shows the name again, caret at its end.
    Click(PANEL_MAP_CHOICE, L"BTN_BACK");
    UpdateMapChoicePanel();
    ASSERT_TRUE(IsPanelVisible(PANEL_TOWN_NAME));
    EXPECT_STREQ(L"Fernhill", box->EditText);
    EXPECT_STREQ(L"Fernhill", box->TextBeforeCaret);
    EXPECT_STREQ(L"", box->TextAfterCaret);
}

TEST_F(TownName, TheBannersWrapAtBothEnds)
{
    ASSERT_EQ(4, GetBaseRowCount(BANNERS_TABLE));
    ShowTownNamePanel();
    EXPECT_TRUE(SameTexture(HolderTexture(PANEL_TOWN_NAME, L"SPR_BANNER"), L"Data\\Textures\\GUI\\Banners\\Banner_0.dds"));
    const struct {
        const wChar* Button;
        int32_t      From, To;
    } cases[] = {
        { L"BTN_MAP_L", 0, 3 },
        { L"BTN_MAP_R", 3, 0 },
        { L"BTN_MAP_R", 1, 2 },
        { L"BTN_MAP_L", 2, 1 },
    };
    for (const auto& c : cases) {
        NewGame.BannerIndex = c.From;
        Click(PANEL_TOWN_NAME, c.Button);
        UpdateTownNamePanel();
        Panel(PANEL_TOWN_NAME)->GetButton(c.Button)->Clicked = false;
        EXPECT_EQ(c.To, NewGame.BannerIndex) << c.From;
        wChar expected[64];
        FormatString(expected, 64, L"Data\\Textures\\GUI\\Banners\\Banner_%d.dds", c.To);
        EXPECT_TRUE(SameTexture(HolderTexture(PANEL_TOWN_NAME, L"SPR_BANNER"), expected)) << c.From;
    }
    // Continue makes the banner the town's banner and opens the first map.
    NewGame.MapListIndex = 5;
    Click(PANEL_TOWN_NAME, L"BTN_CONTINUE");
    UpdateTownNamePanel();
    EXPECT_EQ(1, GameGlobal.Saved.MapPreset);
    EXPECT_EQ(0, NewGame.MapListIndex);
    EXPECT_TRUE(IsPanelVisible(PANEL_MAP_CHOICE));
}

TEST_F(TownName, ABannerRowTheTableLacksIsReported)
{
    NewGame.BannerIndex = 9;
    LogCapture log;
    ShowTownNamePanel();
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link):TownBanners 9 2")) << log.Text();
}

TEST_F(MapChoice, TheShippedMapIsDescribed)
{
    NewGame.MapListIndex = 0;
    ShowPanel(PANEL_MAP_CHOICE);
    UpdateMapDetails();
    EXPECT_EQ(L"Thornmere", LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_NAME"));
    EXPECT_EQ(Text(L"DESC_Thornmere"), LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_DESCRIPTION"));
    EXPECT_EQ(L"<CFFFFA3FF>Difficulty:<C> Normal<\\n><CFFFFA3FF>Soil fertility:<C> Medium<\\n>"
              L"<CFFFFA3FF>Ore richness:<C> High<\\n><CFFFFA3FF>Weather:<C> Temperate",
              LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_PARAM"));
    EXPECT_TRUE(SameTexture(HolderTexture(PANEL_MAP_CHOICE, L"SPR_MAP"), L"Data\\Maps\\Thornmere\\Minimap.dds"));
}

// Each map row as the panel shows it; a challenge map shows its difficulty in the
// challenge colour, and a word outside the listed ones is shown as it stands.
TEST_F(MapChoice, MapRowsAreShownWithTheirWordsAndTheListWraps)
{
    AddMap(L"Frostholm", L"Data\\Maps\\Frostholm", L"NAME_Thornmere", L"Low", L"Medium", L"Cold", L"1");
    AddMap(L"Saltmarsh", L"Data\\Maps\\Saltmarsh", L"NAME_Thornmere", L"High", L"Plenty", L"Mediterranean", L"0");
    ASSERT_EQ(3, GetBaseRowCount(MAPS_TABLE));
    ShowPanel(PANEL_MAP_CHOICE);
    NewGame.MapListIndex = 0;
    UpdateMapDetails();
    const struct {
        const wChar* Button;
        int32_t      From, To;
        const wChar* Param;
        const wChar* Minimap;
    } cases[] = {
        { L"BTN_MAP_L", 0, 2,
          L"<CFFFFA3FF>Difficulty:<C> Normal<\\n><CFFFFA3FF>Soil fertility:<C> High<\\n>"
          L"<CFFFFA3FF>Ore richness:<C> Plenty<\\n><CFFFFA3FF>Weather:<C> Mediterranean",
          L"Data\\Maps\\Saltmarsh\\Minimap.dds" },
        { L"BTN_MAP_R", 2, 0,
          L"<CFFFFA3FF>Difficulty:<C> Normal<\\n><CFFFFA3FF>Soil fertility:<C> Medium<\\n>"
          L"<CFFFFA3FF>Ore richness:<C> High<\\n><CFFFFA3FF>Weather:<C> Temperate",
          L"Data\\Maps\\Thornmere\\Minimap.dds" },
        { L"BTN_MAP_R", 0, 1,
          L"<CFFFFA3FF>Difficulty:<C> <CF46E5AFF>Challenge<C><\\n><CFFFFA3FF>Soil fertility:<C> Low<\\n>"
          L"<CFFFFA3FF>Ore richness:<C> Medium<\\n><CFFFFA3FF>Weather:<C> Cold",
          L"Data\\Maps\\Frostholm\\Minimap.dds" },
    };
    for (const auto& c : cases) {
        NewGame.MapListIndex = c.From;
        Click(PANEL_MAP_CHOICE, c.Button);
        UpdateMapChoicePanel();
        Panel(PANEL_MAP_CHOICE)->GetButton(c.Button)->Clicked = false;
        EXPECT_EQ(c.To, NewGame.MapListIndex) << c.From;
        EXPECT_EQ(std::wstring(c.Param), LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_PARAM")) << c.From;
        EXPECT_TRUE(SameTexture(HolderTexture(PANEL_MAP_CHOICE, L"SPR_MAP"), c.Minimap)) << c.From;
    }

    // Continue records the map on show and opens the presets; it is offered every frame.
    CButton* next = Panel(PANEL_MAP_CHOICE)->GetButton(L"BTN_CONTINUE");
    next->Disabled = true;
    next->Clicked = true;
    UpdateMapChoicePanel();
    EXPECT_EQ(1, NewGame.ChosenMap);
    EXPECT_FALSE(next->Disabled);
    EXPECT_TRUE(IsPanelVisible(PANEL_MAP_PRESETS));
    EXPECT_FALSE(IsPanelVisible(PANEL_MAP_CHOICE));
}

// A name key the texts lack shows "ERROR" and is reported; a row the table lacks shows
// the challenge colour, as a challenge map would.
TEST_F(MapChoice, MissingKeysAndRowsAreReported)
{
    AddMap(L"Nowhere", L"Data\\Maps\\Nowhere", L"NAME_Nowhere", L"Low", L"Low", L"Dry", L"0");
    ShowPanel(PANEL_MAP_CHOICE);
    LogCapture log;
    NewGame.MapListIndex = 1;
    UpdateMapDetails();
    EXPECT_EQ(L"ERROR", LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_NAME"));
    EXPECT_TRUE(log.Contains("Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <NAME_Nowhere>")) << log.Text();

    NewGame.MapListIndex = 7;
    UpdateMapDetails();
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link):Maps 7 2")) << log.Text();
    EXPECT_NE(std::wstring::npos, LabelText(PANEL_MAP_CHOICE, L"LAB_MAP_PARAM").find(L"<CF46E5AFF>Challenge<C>"));
}
