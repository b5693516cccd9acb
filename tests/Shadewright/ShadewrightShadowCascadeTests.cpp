// The shadow cascade panel on the editor's own panel file: opening it shows the engine's
// cascaded-shadow settings, the boxes then feed them every frame (the volume and range by
// their leading integer, the partition truncated), the list edits one cascade at a time,
// and it never offers more cascades than the settings hold.
#include "PanelShadowCascades.h"
#include "ShadewrightState.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Drives the shadow cascade panel by setting its boxes and list directly, running one update and
// reading the engine's settings back. Those settings live in the shared QEngine, so SetUp keeps a
// copy in Saved and puts in known values, and TearDown restores the copy. Each test opens the
// panel first, which fills the boxes from the settings, and every UpdateShadowCascadePanel call
// stands for one frame. The three cascades get different partitions and biases, so a value written
// to the wrong one shows.
class ShadowCascadePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_SHADOW_CASCADES), nullptr);
        CascadedShadowsManager& s = QEngine->CascadedShadows;
        // Filled by position, so the order here has to follow the members of Values: Min, Max,
        // Range, Partitions, Bias.
        Saved = { s.BoxMinOffset, s.BoxMaxOffset, s.CascadeRange, { s.Partitions[0], s.Partitions[1], s.Partitions[2] },
                  { s.Bias[0], s.Bias[1], s.Bias[2] } };
        s.BoxMinOffset = qeFloat3(-200.0f, -200.0f, -200.0f);
        s.BoxMaxOffset = qeFloat3(200.0f, 200.0f, 200.0f);
        s.CascadeRange = 240.0f;
        const int32_t partitions[3] = { 10, 35, 100 };
        const float bias[3] = { 0.001f, 0.002f, 0.004f };
        for (int i = 0; i < 3; i++) {
            s.Partitions[i] = partitions[i];
            s.Bias[i] = bias[i];
        }
    }
    void TearDown() override
    {
        CascadedShadowsManager& s = QEngine->CascadedShadows;
        s.BoxMinOffset = Saved.Min;
        s.BoxMaxOffset = Saved.Max;
        s.CascadeRange = Saved.Range;
        for (int i = 0; i < 3; i++) {
            s.Partitions[i] = Saved.Partitions[i];
            s.Bias[i] = Saved.Bias[i];
        }
    }
    static CEditBox* Box(const wchar_t* key) { return EditorPanel(EP_SHADOW_CASCADES)->GetEditBox(key); }
    static std::string Text(const wchar_t* key) { return Narrow(Box(key)->EditText); }
    struct Values {
        qeFloat3 Min, Max;
        float    Range;
        int32_t  Partitions[3];
        float    Bias[3];
    } Saved;
};

}   // namespace

TEST_F(ShadowCascadePanel, OpeningShowsTheSettingsAndAnUnchangedFrameWritesNothing)
{
    ShowShadowCascadePanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_SHADOW_CASCADES));
    EXPECT_EQ(Text(L"EDB_AABBSIZE"), "200.00");
    EXPECT_EQ(Text(L"EDB_RENDERRANGE"), "240.00");
    EXPECT_EQ(Text(L"EDB_PARTITION"), "10");
    EXPECT_EQ(Text(L"EDB_BIAS"), "0.0010");
    // The size box still reads 200.00, so a frame that wrote all the offsets regardless would turn
    // this -150 back into -200.
    QEngine->CascadedShadows.BoxMinOffset.y = -150.0f;   // only a differing box value is written
    UpdateShadowCascadePanel();
    EXPECT_FLOAT_EQ(QEngine->CascadedShadows.BoxMinOffset.y, -150.0f);
    EXPECT_EQ(QEngine->CascadedShadows.Partitions[0], 10);
}

TEST_F(ShadowCascadePanel, TheBoxesFeedTheSettingsAndTheListEditsOneCascade)
{
    ShowShadowCascadePanel();
    // The fractions are there to be cut, not rounded: 87.30 becomes 87, 612.9 becomes 612 and 33.9
    // becomes 33.
    Box(L"EDB_AABBSIZE")->SetText(L"87.30", true);
    Box(L"EDB_RENDERRANGE")->SetText(L"612.9", true);
    Box(L"EDB_PARTITION")->SetText(L"33.9", true);
    UpdateShadowCascadePanel();
    const CascadedShadowsManager& s = QEngine->CascadedShadows;
    // One size box feeds both corners of the volume, as +87 in the maximum and -87 in the minimum.
    EXPECT_FLOAT_EQ(s.BoxMaxOffset.x, 87.0f);
    EXPECT_FLOAT_EQ(s.BoxMinOffset.z, -87.0f);
    EXPECT_FLOAT_EQ(s.CascadeRange, 612.0f);
    EXPECT_EQ(s.Partitions[0], 33);

    CListBox* list = EditorPanel(EP_SHADOW_CASCADES)->GetListBox(L"LSB_CASCADELIST");
    list->SetSelectedIndex(1);
    // The flag is raised by hand and lowered after one update, so the later frames do not count as
    // a new selection.
    list->SelectionChanged = true;
    UpdateShadowCascadePanel();
    list->SelectionChanged = false;
    EXPECT_EQ(Text(L"EDB_PARTITION"), "35");
    EXPECT_EQ(Text(L"EDB_BIAS"), "0.0020");
    // With row 1 selected the edit belongs to the second cascade; the biases on either side are
    // checked to have stayed.
    Box(L"EDB_BIAS")->SetText(L"0.0075", true);
    UpdateShadowCascadePanel();
    EXPECT_FLOAT_EQ(s.Bias[1], 0.0075f);
    EXPECT_FLOAT_EQ(s.Bias[0], 0.001f);
    EXPECT_FLOAT_EQ(s.Bias[2], 0.004f);
    // The partition box now shows 35 for the second cascade, and that must not flow back into the
    // first, which keeps its 33.
    EXPECT_EQ(s.Partitions[0], 33);
}

// The list offers one row per cascade slot, and a selection past the rows edits nothing.
TEST_F(ShadowCascadePanel, TheListNeverOffersMoreCascadesThanTheSlots)
{
    ShowShadowCascadePanel();
    CListBox* list = EditorPanel(EP_SHADOW_CASCADES)->GetListBox(L"LSB_CASCADELIST");
    EXPECT_EQ(list->RowCount, ShadowCascadeSlots());
    // Ties the slot count to the real length of the Bias array, so that no row can index past it.
    EXPECT_LE(ShadowCascadeSlots(), (int32_t)(sizeof(QEngine->CascadedShadows.Bias) / sizeof(float)));
    // Rows count from 0, so an index equal to the slot count is the first one past the end.
    list->SelectedIndex = ShadowCascadeSlots();
    list->SelectionChanged = true;
    UpdateShadowCascadePanel();
    list->SelectionChanged = false;
    Box(L"EDB_BIAS")->SetText(L"0.009", true);
    UpdateShadowCascadePanel();
    EXPECT_FLOAT_EQ(QEngine->CascadedShadows.Bias[0], 0.009f);   // still the first cascade
    EXPECT_FLOAT_EQ(QEngine->CascadedShadows.Bias[2], 0.004f);
}
