// The screen-effect panel on the editor's own panel file: the work copy is written into the
// definition table by name (overwritten in place or appended), definitions are removed but
// never the first, a row clicked becomes the work copy, the preview starts and stops by
// name and is fed every frame, and a preview whose instance the running list dropped is
// forgotten before it is touched; the showroom plays its entries.
#include "PanelScreenEffects.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "QE_String.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

class ScreenEffectsPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        ReleasePostProcessingEffects();
        for (const wchar_t* name : { L"Fade", L"Flash", L"Blur", L"Shake", L"Tint" }) {
            SPostProcessingEffect* e = Table().AddNew();
            copywchar(name, POST_EFFECT_NAME_LENGTH, e->Name);
            e->Duration = 2.0f;
        }
        ShowPanel(EP_SCREEN_EFFECTS);
        RefreshEffectPanel();
    }
    void TearDown() override { ReleasePostProcessingEffects(); }
    static CContainer<SPostProcessingEffect>& Table() { return GetPostEffectSystem()->Predefinitions; }
    static CGuiPanel* Panel() { return EditorPanel(EP_SCREEN_EFFECTS); }
    static void Click(const wchar_t* key)
    {
        Panel()->GetButton(key)->Clicked = true;
        UpdateEffectPanel();
        Panel()->GetButton(key)->Clicked = false;
    }
    static void Confirm(const wchar_t* key, const wchar_t* text)
    {
        CEditBox* box = Panel()->GetEditBox(key);
        box->SetText(text, false);
        box->EnterPressed = true;
        UpdateEffectPanel();
        box->EnterPressed = false;
    }
    static void ClickRow(const wchar_t* list, int row)
    {
        CListBox* l = Panel()->GetListBox(list);
        l->SelectedIndex = row;
        l->Clicked = true;
        UpdateEffectPanel();
        l->Clicked = false;
    }
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (uint32_t i = 0; i < Table().ElementNum(); i++) {
            names.push_back(Narrow(Table()[i]->Name));
        }
        return names;
    }
    static std::vector<std::string> Rows(const wchar_t* key)
    {
        std::vector<std::string> rows;
        CListBox* list = Panel()->GetListBox(key);
        for (uint32_t i = 0; i < list->Rows.ElementNum(); i++) {
            rows.push_back(Narrow(list->Rows[i]->Cells[0]->Text));
        }
        return rows;
    }
};

}   // namespace

// Add by an existing name overwrites in place; by a new name appends.
TEST_F(ScreenEffectsPanel, AddOverwritesByNameOrAppends)
{
    ClickRow(L"LSB_EFFECTLIST", 1);
    EXPECT_EQ(Narrow(Panel()->GetEditBox(L"EDB_NAME")->EditText), "Flash");
    Confirm(L"EDB_PARAM3", L"1.25");
    Confirm(L"EDB_DURATION", L"4");
    Click(L"BTN_ADD");
    EXPECT_EQ(Names(), (std::vector<std::string>{ "Fade", "Flash", "Blur", "Shake", "Tint" }));
    EXPECT_FLOAT_EQ(Table()[1]->Param3, 1.25f);
    EXPECT_FLOAT_EQ(Table()[1]->Duration, 4.0f);
    Confirm(L"EDB_NAME", L"Glow");
    Click(L"BTN_ADD");
    EXPECT_EQ(Names(), (std::vector<std::string>{ "Fade", "Flash", "Blur", "Shake", "Tint", "Glow" }));
    EXPECT_FLOAT_EQ(Table()[5]->Param3, 1.25f);
    EXPECT_EQ(Rows(L"LSB_EFFECTLIST").back(), "Glow");
}

// Removing definition 2 of 5 moves the last one into its row; the first is never removed.
TEST_F(ScreenEffectsPanel, RemoveMovesTheLastIntoTheRowAndKeepsTheFirst)
{
    Panel()->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex = 2;
    Click(L"BTN_REMOVE");
    EXPECT_EQ(Names(), (std::vector<std::string>{ "Fade", "Flash", "Tint", "Shake" }));
    EXPECT_EQ(Rows(L"LSB_EFFECTLIST"), Names());
    Panel()->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex = 0;
    Click(L"BTN_REMOVE");
    EXPECT_EQ(Table().ElementNum(), 4u);
}

// The preview starts and stops by the work name, follows the work copy every frame, and is
// forgotten (not written through) once the running list no longer holds it.
TEST_F(ScreenEffectsPanel, ThePreviewFollowsTheWorkCopyAndIsForgottenWhenItsInstanceGoes)
{
    ClickRow(L"LSB_EFFECTLIST", 2);
    Click(L"BTN_PLAYWEDIT");
    SPostProcessingEffect* preview = ScreenEffectPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Permanent, 1);
    Confirm(L"EDB_PARAM1", L"0.75");
    EXPECT_FLOAT_EQ(preview->Param1, 0.75f) << "edits show live";
    Click(L"BTN_PLAYWEDIT");
    EXPECT_EQ(preview->Active, 0);
    EXPECT_EQ(ScreenEffectPreview(), nullptr);
    Click(L"BTN_PLAYWEDIT");
    ASSERT_NE(ScreenEffectPreview(), nullptr);
    GetPostEffectSystem()->Running.DeleteAllPointers();   // the chain drops its instances
    Confirm(L"EDB_PARAM2", L"0.5");
    EXPECT_EQ(ScreenEffectPreview(), nullptr);
    // A work name that names no definition starts nothing.
    Confirm(L"EDB_NAME", L"Nothing");
    Click(L"BTN_PLAYWEDIT");
    EXPECT_EQ(ScreenEffectPreview(), nullptr);
}

TEST_F(ScreenEffectsPanel, TheShowroomPlaysItsEntries)
{
    Panel()->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex = 3;
    Click(L"BTN_SHOWROOM_ADD");
    Panel()->GetListBox(L"LSB_EFFECTLIST")->SelectedIndex = 0;
    Click(L"BTN_SHOWROOM_ADD");
    EXPECT_EQ(Rows(L"LSB_SHOWROOMLIST"), (std::vector<std::string>{ "Shake", "Fade" }));
    Click(L"BTN_PLAY_ALL");
    ASSERT_EQ(GetPostEffectSystem()->Running.ElementNum(), 2u);
    EXPECT_EQ(Narrow(GetPostEffectSystem()->Running[0]->Name), "Shake");
    Panel()->GetListBox(L"LSB_SHOWROOMLIST")->SelectedIndex = 1;
    Click(L"BTN_PLAY_SELECTED");
    EXPECT_EQ(GetPostEffectSystem()->Running.ElementNum(), 3u);
    Click(L"BTN_SHOWROOM_REMOVE");
    EXPECT_EQ(Rows(L"LSB_SHOWROOMLIST"), (std::vector<std::string>{ "Shake" }));
    Panel()->GetButton(L"BTN_PLAY_ALL")->RightReleasedOver = true;
    UpdateEffectPanel();
    Panel()->GetButton(L"BTN_PLAY_ALL")->RightReleasedOver = false;
    EXPECT_EQ(GetPostEffectSystem()->Running.ElementNum(), 0u);
}

// The four screen boxes edit the post chain's own values, the ones its last colour pass
// reads, and a shown effect writes them back into the boxes.
TEST_F(ScreenEffectsPanel, TheScreenBoxesEditThePostChainsValues)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    const PostEffectScreenValues before = post->ScreenValues;
    struct Case {
        const wchar_t* Box;
        const wchar_t* Text;
        float PostEffectScreenValues::*Value;
        float Expected;
    };
    const Case cases[] = {
        { L"EDB_FSREFRACTION", L"2.5", &PostEffectScreenValues::FsRefraction, 2.5f },
        { L"EDB_FSNOISE", L"-0.25", &PostEffectScreenValues::FsNoise, -0.25f },
        { L"EDB_BRIGHTNESS", L"0.4", &PostEffectScreenValues::Brightness, 0.4f },
        { L"EDB_SCREENPOWER", L"1.5", &PostEffectScreenValues::ScreenPower, 1.5f },
    };
    for (const Case& c : cases) {
        Confirm(c.Box, c.Text);
        EXPECT_FLOAT_EQ(post->ScreenValues.*c.Value, c.Expected) << Narrow(c.Box);
    }
    post->ScreenValues.ScreenPower = 0.75f;
    ClickRow(L"LSB_EFFECTLIST", 2);
    EXPECT_EQ(Narrow(Panel()->GetEditBox(L"EDB_SCREENPOWER")->EditText), "0.75");
    EXPECT_EQ(Narrow(Panel()->GetEditBox(L"EDB_FSREFRACTION")->EditText), "2.50");
    post->ScreenValues = before;
}
