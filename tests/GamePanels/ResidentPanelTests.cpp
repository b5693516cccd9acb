// The resident window (panel 24) of the data tree over one selected villager made in the
// test: the name, gender and age, class and profession lines; the child and adult layouts;
// the sentiment grid of values cut toward zero; the carried pile or the empty line; the
// window's heights on its first and later frames; and the removal that closes it.
#include "NewGameFixture.h"
#include "ResidentPanel.h"
#include "SentimentGrid.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests put values on one villager, have the panel filled from it and read the result back
// from the panel's labels and sprite holders by key. ShowResidentPanel takes no argument, so the
// fixture points SelectedResident at its own villager first; FillResidentPanel is handed the
// villager and stands for a later frame, so a test can change a field, fill again and see the
// effect. Expected texts are looked up through text keys and table rows rather than written out.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Resident window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

class ResidentPanelTest : public NewGameFixture {
protected:
    // The defaults describe an adult man in work: 300 months make 25 years, and gender 0 takes his
    // name from table 37 at row NameIndex.
    void SetUp() override
    {
        NewGameFixture::SetUp();
        Villager.Age = 300;
        Villager.Gender = 0;
        Villager.NameIndex = 1;
        Villager.SocialClass = 3;
        Villager.Profession = 2;
        Villager.HAPPINESS = 55;
        SelectedResident = &Villager;
    }
    void TearDown() override
    {
        // The panel is hidden while SelectedResident still points at the villager, and only then
        // is the pointer cleared, so no open window is left with a null selection.
        HidePanel(RESIDENT_PANEL);
        SelectedResident = nullptr;
        // The attached pile is a local of the test body and is already destroyed when TearDown
        // runs, so the pointer to it must not stay on the villager.
        Villager.AIAttachedObject = nullptr;
        NewGameFixture::TearDown();
    }
    static CGuiPanel* Window() { return Panel(RESIDENT_PANEL); }
    static CLabel* Label(const wChar* key) { return Window()->GetLabel(key); }
    static CSpriteHolder* Holder(const wChar* key) { return Window()->GetSpriteHolder(key); }
    // Builds a whole line as the label holds it, tags included. The class and happiness lines have
    // a colon between the key's text and the closing tag, so their tests spell the line out
    // instead of calling this.
    static std::wstring Caption(const wChar* key, const std::wstring& value)
    {
        return L"<CFFFFA3FF>" + Text(key) + L"<C> " + value;
    }
    // Two lookups: column 2 of the row holds a text key, and Text turns that key into the shown
    // words.
    static std::wstring Table(int32_t table, int32_t row) { return Text(QueryFieldString(table, row, 2)); }

    // Held by value, and the test framework makes a new fixture object for each test, so changes
    // to the villager do not reach the next test.
    CMVOrvaneHuman Villager;
};

TEST_F(ResidentPanelTest, TheLinesNameTheVillagerItsAgeClassAndProfession)
{
    ShowResidentPanel();
    EXPECT_EQ(Text(L"HINT_Residents"), Label(L"LAB_TITLE")->GetText());
    EXPECT_EQ(Caption(L"residentName", Table(37, 1)), Label(L"LAB_RESIDENT")->GetText());
    EXPECT_EQ(Caption(L"residentGender", Text(L"Male")) + L"   " + Caption(L"residentAge", L"25"),
              Label(L"LAB_AGE_GENDER")->GetText());
    // Class 3 ends with a space and the single character 2444 as its icon; class 1 further down
    // ends right after the class name.
    EXPECT_EQ(L"<CFFFFA3FF>" + Text(L"class") + L":<C> " + Table(53, 3) + L" " + std::wstring(1, (wChar)2444),
              Label(L"LAB_CLASS")->GetText());
    EXPECT_EQ(Caption(L"residentProfession", Table(31, 2)), Label(L"LAB_PROFESSION")->GetText());
    EXPECT_EQ(L"<CFFFFA3FF>" + Text(L"SI_Happiness") + L":<C> 55", Label(L"LAB_CAP_SENTIMENT")->GetText());
    EXPECT_FALSE(Label(L"LAB_INCOME")->Visible);

    Villager.Gender = 1;
    Villager.SocialClass = 1;
    // The same name index 1 now has to be read from table 38, because the gender chooses the table
    // and the index only the row.
    FillResidentPanel(&Villager, true);
    EXPECT_EQ(Caption(L"residentName", Table(38, 1)), Label(L"LAB_RESIDENT")->GetText()) << "a woman's name";
    EXPECT_EQ(L"<CFFFFA3FF>" + Text(L"class") + L":<C> " + Table(53, 1), Label(L"LAB_CLASS")->GetText())
        << "classes below 2 have no icon";
}

// Age in months: the years line, the profession line and the layout.
TEST_F(ResidentPanelTest, AChildHasNoProfessionLineAndTheHigherLayout)
{
    // Years are whole twelves of months but at least 1: 11 months show 1, 71 / 12 gives 5 and 143
    // / 12 gives 11. The profession line appears from month 72. Until month 143 it reads as
    // apprentice even with profession 2, and an adult with profession -1 gets the same text.
    const struct { int32_t Months, Profession; const char* What; std::wstring Years; bool Line; bool Apprentice; float SentimentY; } cases[] = {
        { 0, 2, "a baby", L"1", false, false, 181.0f },
        { 11, 2, "eleven months", L"1", false, false, 181.0f },
        { 71, 2, "the last month a child", L"5", false, false, 181.0f },
        { 72, 2, "the first month young", L"6", true, true, 210.0f },
        { 143, 2, "still young", L"11", true, true, 210.0f },
        { 144, 2, "an adult", L"12", true, false, 210.0f },
        { 400, -1, "an adult without work", L"33", true, true, 210.0f },
    };
    for (const auto& c : cases) {
        Villager.Age = c.Months;
        Villager.Profession = c.Profession;
        FillResidentPanel(&Villager, true);
        const std::wstring age = Label(L"LAB_AGE_GENDER")->GetText();
        // The age stands at the end of a line that begins with the gender, so only as many
        // characters as the expected number has are compared.
        EXPECT_EQ(c.Years, age.substr(age.size() - c.Years.size())) << c.What;
        EXPECT_EQ(c.Line, Label(L"LAB_PROFESSION")->Visible) << c.What;
        if (c.Line) {
            EXPECT_EQ(Caption(L"residentProfession", c.Apprentice ? Text(L"Hint_Apprentice") : Table(31, 2)),
                      Label(L"LAB_PROFESSION")->GetText()) << c.What;
        }
        // The three controls move together: a child's layout lies 29 higher, at 181 instead of
        // 210, which puts the back at 138 instead of 167 and the inventory label at 260 instead of
        // 289.
        EXPECT_FLOAT_EQ(c.SentimentY, Holder(L"SPR_SENTIMENT_BCKG_0")->Position.y) << c.What;
        EXPECT_FLOAT_EQ(c.SentimentY - 43.0f, Holder(L"SPR_SENTIMENT_BACK")->Position.y) << c.What;
        EXPECT_FLOAT_EQ(c.SentimentY + 79.0f, Label(L"LAB_INVENTORY")->Position.y) << c.What;
    }
}

TEST_F(ResidentPanelTest, TheGridShowsEachSentimentCutTowardZero)
{
    // Pairs such as 33.9 and 34.0 or 66.9 and 67.0 tell cutting from rounding: 33.9 has to show
    // 33, where rounding would give 34.
    const float values[SENTIMENT_SLOTS] = { 99.9f, 33.9f, 66.9f, 0.0f, 34.0f, 67.0f, 100.0f, 12.5f, 50.0f, 80.0f };
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        Villager.SatisfactionIndex[i] = values[i];
    }
    ShowResidentPanel();
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        wChar key[64];
        FormatString(key, 64, L"LAB_SENTIMENT_%d", i);
        const int32_t cut = (int32_t)values[i];
        EXPECT_EQ(std::to_wstring(cut), Label(key)->GetText()) << values[i];
        // The colour is read from the label's text entry and must be that of the cut number, so
        // 66.9 is coloured as 66. Only the y component is compared.
        const qeFloat4 colour = GetTextEntry(Label(key)->TextId())->Color;
        EXPECT_FLOAT_EQ(SentimentColor(cut).y, colour.y) << values[i];
    }
}

TEST_F(ResidentPanelTest, ACarriedPileShowsItsResourceOtherwiseTheEmptyLine)
{
    ShowResidentPanel();
    EXPECT_TRUE(Label(L"LAB_EMPTY_INVENTORY")->Visible) << "carrying nothing";
    EXPECT_FALSE(Holder(L"SPR_RESOURCE_0")->Visible);
    CMVOrvaneResourceInWorld pile;
    pile.Kind = KIND_RESOURCE_IN_WORLD;
    pile.ResourceKind = 2;
    pile.Amount = 7;
    Villager.AIAttachedObject = &pile;
    FillResidentPanel(&Villager, true);
    EXPECT_FALSE(Label(L"LAB_EMPTY_INVENTORY")->Visible);
    EXPECT_TRUE(Holder(L"SPR_RESOURCE_0")->Visible);
    EXPECT_EQ(std::wstring(L"7"), Label(L"LAB_RESOURCE_0")->GetText());
    // The icon's place in the texture comes from column 10 of the resource's row, scaled by a
    // quarter. The source rectangle keeps its left edge in x and its right edge in y, hence the 24
    // between them.
    const float left = QueryFieldFloat(34, 2, 10) * 0.25f;
    const qeFloat4 rect = GetSprite(Holder(L"SPR_RESOURCE_0")->MainSprite)->SourceRect;
    EXPECT_FLOAT_EQ(left, rect.x);
    EXPECT_FLOAT_EQ(left + 24.0f, rect.y);
    // The object stays attached and only its kind changes, so this fails if the fill checks
    // nothing but the pointer.
    pile.Kind = KIND_RESOURCE_IN_WORLD + 1;
    FillResidentPanel(&Villager, true);
    EXPECT_TRUE(Label(L"LAB_EMPTY_INVENTORY")->Visible) << "an object that is not a pile";
}

// The pointer over the carried resource's icon and amount, in the game's frame order: the
// tooltip names the pile's resource with its amount.
TEST_F(ResidentPanelTest, ThePointerOverTheCarriedResourceShowsThePile)
{
    CMVOrvaneResourceInWorld pile;
    pile.Kind = KIND_RESOURCE_IN_WORLD;
    pile.ResourceKind = 2;
    pile.Amount = 7;
    Villager.AIAttachedObject = &pile;
    ShowResidentPanel();
    // The second fill takes the window past its first frame, whose height differs, before the
    // pointer is placed over its controls.
    FillResidentPanel(&Villager, true);
    // Column 6 holds the icon as a character code, column 2 the key of the name; the amount 7
    // follows the name.
    const std::wstring line = L"<CFFFFFFFF>" + std::wstring(1, (wChar)QueryFieldInt(34, 2, 6)) + L"<C>" + Table(34, 2) + L" 7";
    // Both pointers are cast to the base class because a braced list in a range-based for needs
    // one common element type.
    for (CGuiBaseObject* control : { (CGuiBaseObject*)Holder(L"SPR_RESOURCE_0"), (CGuiBaseObject*)Label(L"LAB_RESOURCE_0") }) {
        EXPECT_EQ(std::vector<std::wstring>{ line }, HoverTooltip(Window(), control)) << Narrow(control->KeyName);
    }
    HideTooltipPanel();
}

TEST_F(ResidentPanelTest, TheWindowIsShorterOnItsFirstFrameAndClosesForARemovedVillager)
{
    ShowResidentPanel();
    EXPECT_FLOAT_EQ(306.0f, GetSprite(Holder(L"SPR_BACKGROUND")->MainSprite)->SourceRect.w);
    // The same villager filled again gives 337 instead of 306, so the height depends on the frame
    // and not on the data.
    FillResidentPanel(&Villager, true);
    EXPECT_FLOAT_EQ(337.0f, GetSprite(Holder(L"SPR_BACKGROUND")->MainSprite)->SourceRect.w);
    // The fill itself notices the flag and hides the panel; nothing else is called in between.
    Villager.RemovalFlag = 1;
    FillResidentPanel(&Villager, true);
    EXPECT_FALSE(IsPanelVisible(RESIDENT_PANEL));
}

} // namespace
