// The loading-screen hint: which text a random number picks, how its line breaks and
// length are kept, and where the label and its backdrop go on the loading panel of the
// data tree.
#include "LoadingHint.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_TextList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

class FontRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseFonts(); }
};
const auto* const Fonts = AddFileTestEnvironment(new FontRelease);
const auto* const Release = AddGuiReleaseEnvironment();

const wchar_t* const HintKeys[6] = { L"LoadingHint_01", L"LoadingHint_02", L"LoadingHint_03",
                                     L"LoadingHint_04", L"LoadingHint_05", L"TUT_4_NEW" };

std::wstring Copied(const std::wstring& source)
{
    wchar_t destination[LOADING_HINT_UNITS];
    CopyHintText(source.c_str(), destination);
    return destination;
}

// The data tree's loading panel with the data tree's fonts, on a 1920 x 1080 screen
// without GUI scaling.
class LoadingHintPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        Panel = GetLoadingPanel();
        Panel->ReleaseControls();
        ASSERT_EQ(0, Panel->Load(L"Data\\Panels\\MISC_LoadingNew.pan"));
        for (int i = 0; i < 6; i++) {
            AddTextToList(&MainTextList, HintKeys[i], L"Bring in the harvest before the frost.");
        }
    }
    void TearDown() override
    {
        Panel->ReleaseControls();
        ClearTextTable(&MainTextList);
    }
    CLabel*        Label() { return Panel->GetLabel(L"LAB_LOADING_SCREEN_MESSAGE"); }
    CSpriteHolder* Backdrop() { return Panel->GetSpriteHolder(L"SPR_LOADING_SCREEN_MESSAGE_BGR"); }
    CGuiPanel*     Panel = nullptr;
};

} // namespace

TEST(LoadingHintChoice, TheRandomNumberModuloSixPicksTheKey)
{
    const std::pair<int, const wchar_t*> cases[] = {
        { 0, L"LoadingHint_01" }, { 1, L"LoadingHint_02" }, { 2, L"LoadingHint_03" }, { 3, L"LoadingHint_04" },
        { 4, L"LoadingHint_05" }, { 5, L"TUT_4_NEW" },      { 6, L"LoadingHint_01" }, { 11, L"TUT_4_NEW" },
        { 32767, L"LoadingHint_02" },
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.second, LoadingHintKey(c.first)) << c.first;
    }
}

TEST(LoadingHintText, TwoLineBreaksInARowKeepOne)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        { L"Plain text", L"Plain text" },
        { L"One<\\n>break", L"One<\\n>break" },
        { L"Two<\\n><\\n>breaks", L"Two<\\n>breaks" },
        { L"Three<\\n><\\n><\\n>breaks", L"Three<\\n><\\n>breaks" },
        { L"Four<\\n><\\n><\\n><\\n>breaks", L"Four<\\n><\\n>breaks" },
        { L"<\\n><\\n>", L"<\\n>" },
        { L"Not <\\n> a <\\n>pair", L"Not <\\n> a <\\n>pair" },
        { L"", L"" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Copied(c.first));
    }
}

TEST(LoadingHintText, ATextOfMoreThan511CharactersIsCutWithALogLine)
{
    const std::wstring exact(511, L'a');
    {
        LogCapture log;
        EXPECT_EQ(exact, Copied(exact));
        EXPECT_FALSE(log.Contains("hint string larger than destination"));
    }
    LogCapture log;
    EXPECT_EQ(exact, Copied(exact + L"b"));
    EXPECT_TRUE(log.Contains("Error, copy, hint string larger than destination<")) << log.Text();
}

// Every draw of rand() picks again: over enough loads all six texts appear.
TEST_F(LoadingHintPanel, EveryLoadPicksOneOfTheSixTexts)
{
    std::set<std::wstring> texts;
    for (int i = 0; i < 6; i++) {
        const std::wstring text = L"hint " + std::to_wstring(i);
        AddTextToList(&MainTextList, HintKeys[i], text.c_str());
        texts.insert(text);
    }
    srand(7);
    std::set<std::wstring> seen;
    for (int n = 0; n < 60; n++) {
        ShowLoadingHint();
        seen.insert(Label()->GetText());
    }
    EXPECT_EQ(texts, seen);
}

// On 1920 x 1080 a one-row hint sits at (200, 972), its backdrop 14 units above it,
// 40 wider than the text and 52 high, centred with the text.
TEST_F(LoadingHintPanel, PlacesAOneRowHintAndItsBackdrop)
{
    ShowLoadingHint();
    CLabel* label = Label();
    ASSERT_EQ(1, label->GetTextRows());
    EXPECT_FLOAT_EQ(200.0f, label->Position.x);
    EXPECT_FLOAT_EQ(972.0f, label->Position.y);
    const int width = label->GetTextWidth();
    ASSERT_GT(width, 0);
    CSpriteHolder* backdrop = Backdrop();
    EXPECT_TRUE(backdrop->Visible);
    EXPECT_FLOAT_EQ(200.0f + (float)((1520 - width) / 2) - 20.0f, backdrop->Position.x);
    EXPECT_FLOAT_EQ(958.0f, backdrop->Position.y);
    CSprite* sprite = GetSprite(backdrop->MainSprite);
    EXPECT_FLOAT_EQ((float)width + 40.0f, sprite->Scale.x);
    EXPECT_FLOAT_EQ(52.0f, sprite->Scale.y);
}

// A hint of two rows rises by 16 units and its backdrop grows by 32.
TEST_F(LoadingHintPanel, EachFurtherRowLiftsTheHint)
{
    for (int i = 0; i < 6; i++) {
        AddTextToList(&MainTextList, HintKeys[i], L"First row<\\n>second row");
    }
    ShowLoadingHint();
    ASSERT_EQ(2, Label()->GetTextRows());
    EXPECT_FLOAT_EQ(956.0f, Label()->Position.y);
    EXPECT_FLOAT_EQ(942.0f, Backdrop()->Position.y);
    EXPECT_FLOAT_EQ(84.0f, GetSprite(Backdrop()->MainSprite)->Scale.y);
}

// The hint area is centred in GUI units: a screen narrower than 1520 gives a negative x,
// rounded down; with GUI scaling the size is divided by the factors.
TEST_F(LoadingHintPanel, TheHintIsCentredInGuiUnits)
{
    struct Case {
        int   Width, Height;
        bool  Scaling;
        float Scale;
        float X, Y;
    };
    const Case cases[] = {
        { 1519, 1080, false, 1.0f, -1.0f, 972.0f },
        { 1280, 720, false, 1.0f, -120.0f, 612.0f },
        { 3840, 2160, true, 2.0f, 200.0f, 972.0f },
    };
    for (const Case& c : cases) {
        QEngine->BackBufferWidth = c.Width;
        QEngine->BackBufferHeight = c.Height;
        QEngine->GuiScaling = c.Scaling ? 1 : 0;
        QEngine->GuiScaleX = QEngine->GuiScaleY = c.Scale;
        ShowLoadingHint();
        EXPECT_FLOAT_EQ(c.X, Label()->Position.x) << c.Width;
        EXPECT_FLOAT_EQ(c.Y, Label()->Position.y) << c.Width;
    }
}

// A hint key that no text table holds is logged and shows no text and no backdrop.
TEST_F(LoadingHintPanel, AMissingTextShowsNoBackdrop)
{
    ClearTextTable(&MainTextList);
    Backdrop()->Visible = true;
    LogCapture log;
    ShowLoadingHint();
    EXPECT_TRUE(log.Contains("Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <")) << log.Text();
    EXPECT_STREQ(L"", Label()->GetText());
    EXPECT_FALSE(Backdrop()->Visible);
}
