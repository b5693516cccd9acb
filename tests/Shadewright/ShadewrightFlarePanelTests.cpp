// The lens-flare panel on the editor's own panel files: it edits the ambient's flare at the
// ambient panel's selected row; its boxes follow the flare every frame, its parts are
// deleted in order through the pop-up menu and added from the sprite sheet's rectangles;
// another row chosen refills the boxes before they are read.
#include "PanelAmbient.h"
#include "PanelFlare.h"
#include "PanelPopups.h"
#include "ShadewrightState.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "Morvane_Sun.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

class FlarePanel : public ::testing::Test {
protected:
    int32_t First = -1, Second = -1;

    void SetUp() override
    {
        LoadShadewrightPanels();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitFlareSystem();
        InstallAmbientSunServices();
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        mixer.Current = nullptr;
        ReleaseAmbientFlares(&mixer.OwnAmbient);
        First = AddFlareToAmbient(&mixer.OwnAmbient);
        Second = AddFlareToAmbient(&mixer.OwnAmbient);
        GetFlare(First)->FocusY = 0.5f;
        GetFlare(First)->Size = 800.0f;
        GetFlare(Second)->FocusY = -1.5f;
        GetFlare(Second)->Size = 300.0f;
        ShowAmbientPanel();
        SelectFlareRow(0);
        ShowFlarePanel();
        ASSERT_TRUE(IsEditorPanelVisible(EP_FLARE));
    }
    void TearDown() override
    {
        ReleaseAmbientFlares(&QEngine->AmbientMixer.OwnAmbient);
        ReleaseFlareSystem();
    }
    static void SelectFlareRow(int row) { EditorPanel(EP_AMBIENT)->GetListBox(L"LSB_FLARESLIST")->SelectedIndex = row; }
    static CGuiPanel* Panel() { return EditorPanel(EP_FLARE); }
    static CEditBox* Box(const wchar_t* key) { return Panel()->GetEditBox(key); }
    static std::string Text(const wchar_t* key) { return Narrow(Box(key)->EditText); }
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        CListBox* list = Panel()->GetListBox(L"LSB_PATCHLIST");
        for (uint32_t i = 0; i < list->Rows.ElementNum(); i++) {
            rows.push_back(Narrow(list->Rows[i]->Cells[0]->Text));
        }
        return rows;
    }
};

}   // namespace

TEST_F(FlarePanel, TheBoxesShowAndSetTheEditedFlare)
{
    EXPECT_EQ(Text(L"EDB_FLAREPOSITION"), "10000.00, 0.00, 0.00");
    EXPECT_EQ(Text(L"EDB_FLAREDIRECTION"), "0.50");
    EXPECT_EQ(Text(L"EDB_FLARESOURCESIZE"), "800.00");
    EXPECT_EQ(Rows(), std::vector<std::string>{ "PatchID_0" });
    EXPECT_EQ(Text(L"EDB_PATCHSIZE"), "2000.00");
    EXPECT_FLOAT_EQ(Panel()->Size.x, 316.0f);
    EXPECT_FLOAT_EQ(Panel()->Size.y, 384.0f);
    Box(L"EDB_FLAREDIRECTION")->SetText(L"5", false);
    Box(L"EDB_FLAREPOSITION")->SetText(L"1, 2, 3", false);
    Box(L"EDB_FLAREPOSITION")->EnterPressed = true;
    Box(L"EDB_PATCHOFFSETABS")->SetText(L"120", false);
    UpdateFlarePanel();
    Box(L"EDB_FLAREPOSITION")->EnterPressed = false;
    EXPECT_FLOAT_EQ(GetFlare(First)->FocusY, 5.0f) << "the focus value is not clamped";
    EXPECT_FLOAT_EQ(GetFlare(First)->Position.z, 3.0f);
    EXPECT_FLOAT_EQ(GetFlare(First)->FlarePart[0]->PatchOffsetAbs, 120.0f);
    EXPECT_FLOAT_EQ(GetFlare(Second)->FocusY, -1.5f);
}

// Choosing the other row while the panel is open refills it from that flare first: the
// first flare's boxes are never written into the second.
TEST_F(FlarePanel, AnotherRowRefillsTheBoxesBeforeAnythingIsRead)
{
    SelectFlareRow(1);
    UpdateFlarePanel();
    EXPECT_FLOAT_EQ(GetFlare(Second)->FocusY, -1.5f);
    EXPECT_FLOAT_EQ(GetFlare(Second)->Size, 300.0f);
    EXPECT_EQ(Text(L"EDB_FLARESOURCESIZE"), "300.00");
    Box(L"EDB_FLARESOURCESIZE")->SetText(L"450", false);
    UpdateFlarePanel();
    EXPECT_FLOAT_EQ(GetFlare(Second)->Size, 450.0f);
    EXPECT_FLOAT_EQ(GetFlare(First)->Size, 800.0f);
}

// The second of three parts deleted through the menu: the first and third stay in order.
TEST_F(FlarePanel, DeletingAPartKeepsTheOthersInOrder)
{
    CFlare* flare = GetFlare(First);
    for (int sprite : { 4, 2 }) {
        CFlarePart part;
        part.PatchTexture = sprite;
        flare->FlarePart.AddValue(part);
    }
    ShowFlarePanel();
    ASSERT_EQ(Rows(), (std::vector<std::string>{ "PatchID_0", "PatchID_4", "PatchID_2" }));
    CListBox* list = Panel()->GetListBox(L"LSB_PATCHLIST");
    list->SelectedIndex = 1;
    list->RightClicked = true;
    UpdateFlarePanel();
    list->RightClicked = false;
    EditorPopupState& popup = GetEditorPopup();
    ASSERT_EQ(popup.Caller, Panel());
    popup.Chosen = 0;
    popup.ChosenFlag = true;
    UpdateFlarePanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{ "PatchID_0", "PatchID_2" }));
    ASSERT_EQ(flare->FlarePart.ElementNum(), 2u);
    EXPECT_EQ(flare->FlarePart[1]->PatchTexture, 2);
}

// A point inside a sprite's rectangle on the 256 x 512 sheet adds a part of size 1 for it;
// one outside every rectangle adds nothing.
TEST_F(FlarePanel, TheSpriteSheetAddsAPartPerRectangleHit)
{
    CFlare* flare = GetFlare(Second);
    const float* r = GetFlarePatchRect(0);
    ASSERT_NE(r, nullptr);
    const float x = (r[0] + r[2]) * 128.0f, y = (r[1] + r[3]) * 256.0f;
    const uint32_t before = flare->FlarePart.ElementNum();
    EXPECT_GE(AddFlarePartsAtSheetPoint(flare, x, y), 1);
    ASSERT_GT(flare->FlarePart.ElementNum(), before);
    const CFlarePart* added = flare->FlarePart[before];
    EXPECT_EQ(added->PatchTexture, 0);
    EXPECT_FLOAT_EQ(added->PatchSize, 1.0f);
    EXPECT_FLOAT_EQ(added->PatchRect.z, r[2]);
    EXPECT_EQ(AddFlarePartsAtSheetPoint(flare, r[0] * 256.0f, r[1] * 512.0f), 0) << "the rectangle's edge is outside";
    EXPECT_EQ(AddFlarePartsAtSheetPoint(flare, -5.0f, -5.0f), 0);
}
