// The panel object: draw list, bringing controls to the front, releasing controls,
// leak reports, visibility by draw-list position and run-time holders.
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds single panels from short texts and checks their lists directly, without the panel table.
// Load gives the controls rising creation ids in DrawOrder, and RebuildDrawList sorts by these ids
// into GuiObjectElementDrawList, which holds kind and index, and GuiObjectList, which holds the
// objects. SetObjectVisible takes a position in that order. A panel must be emptied with
// ReleaseControls before it is destroyed, as its destructor logs what is left; the two leak tests
// skip that step on purpose.
const wchar_t* const Folder = L"PanelObjectFixtures";

// Writes the text to one fixture file, overwritten by the next call, and loads it into a new
// panel. The caller owns the panel and has to release its controls before the pointer goes out of
// scope.
std::unique_ptr<CGuiPanel> LoadPanel(const std::string& text)
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
    std::unique_ptr<CGuiPanel> panel(new CGuiPanel);
    panel->Load(WriteFixture(Folder, L"panel.pan", text).c_str());
    return panel;
}

} // namespace

TEST(QE_GUI_Panel, BroughtToFrontLabelIsDrawnLast)
{
    auto panel = LoadPanel("Label: { KeyName: LAB_First }\nButton: { }\nLabel: { KeyName: LAB_Second }\n");
    // The three controls took ids 0, 1 and 2, so the counter stands at 3. The first label gets
    // that 3 and the counter becomes 4; a second call must not use up another id.
    panel->BringToFrontLabelByIndex(0);
    EXPECT_EQ(3, panel->Label[0]->DrawOrder);
    panel->BringToFrontLabelByIndex(0);                       // already the highest: unchanged
    EXPECT_EQ(4, panel->CreationCounter);
    panel->RebuildDrawList();
    ASSERT_EQ(3u, panel->GuiObjectList.ElementNum());
    // Sorted by id, the order is now button 1, LAB_Second 2, LAB_First 3.
    EXPECT_STREQ(L"LAB_Second", panel->GuiObjectList[1]->KeyName);
    EXPECT_STREQ(L"LAB_First", panel->GuiObjectList[2]->KeyName);
    EXPECT_EQ(DLK_Label, panel->GuiObjectElementDrawList[2]->Kind);
    // Index is the place in the Label list, which bringing to the front does not change, so it is
    // 0 although the label is drawn last.
    EXPECT_EQ(0, panel->GuiObjectElementDrawList[2]->Index);
    panel->ReleaseControls();
}

TEST(QE_GUI_Panel, SharedCreationIdGoesToTheListSearchedFirst)
{
    auto panel = LoadPanel("Button: { KeyName: BTN_A }\nSpriteHolder: { KeyName: SPR_B }\n");
    // Now both controls have id 0. A rebuild finds one control per id and searches sprite holders
    // before buttons, so the button drops out of the draw list. Ids must therefore stay unique
    // within a panel.
    panel->SpriteHolder[0]->DrawOrder = 0;
    panel->RebuildDrawList();
    ASSERT_EQ(1u, panel->GuiObjectElementDrawList.ElementNum());
    EXPECT_EQ(DLK_SpriteHolder, panel->GuiObjectElementDrawList[0]->Kind);
    panel->ReleaseControls();
}

TEST(QE_GUI_Panel, ReleaseEmptiesEverythingAndGivesSpritesBack)
{
    auto panel = LoadPanel("KeyName: PNL_R\nShape: 2 0 0 1 1\nWindow: { Size: 10 10 }\n"
                           "SpriteHolder: { Sprite: { } Sprite: { } }\nLabel: { }\nButton: { }\n");
    // The Window line adds five sprite holders of its own, so the one written in the text is at
    // index 5. Its sprite id is copied now because the holder is gone after the release, while the
    // sprite slot can still be looked up.
    const int32_t holderSprite = panel->SpriteHolder[5]->Sprites[1];
    ASSERT_TRUE(GetSprite(holderSprite)->InUse);
    panel->ReleaseControls();
    EXPECT_FALSE(GetSprite(holderSprite)->InUse);
    EXPECT_EQ(0u, panel->SpriteHolder.ElementNum());
    EXPECT_EQ(0u, panel->Label.ElementNum());
    EXPECT_EQ(0u, panel->Button.ElementNum());
    EXPECT_EQ(0u, panel->Shape.ElementNum());
    EXPECT_EQ(0u, panel->GuiObjectElementDrawList.ElementNum());
    EXPECT_EQ(0u, panel->GuiObjectList.ElementNum());
    panel->ReleaseControls();                                  // nothing left to free
    LogCapture log;
    // The destructor runs here, inside the life of the log capture, and must find no filled list
    // to report.
    panel.reset();
    EXPECT_FALSE(log.Contains("Error! CGuiPanel"));
}

TEST(QE_GUI_Panel, DestroyingAFullPanelReportsItsLists)
{
    auto panel = LoadPanel("Shape: 2 0 0 1 1\nLabel: { }\nLabel: { }\nScissor: { }\n");
    // The capture starts after loading, so it holds just what the destructor logs: one line per
    // filled list with its element count.
    LogCapture log;
    panel.reset();
    EXPECT_TRUE(log.Contains("Error! CGuiPanel Label.ElementNum() 2 > 0"));
    EXPECT_TRUE(log.Contains("Error! CGuiPanel ClipRect.ElementNum() 1 > 0"));
    EXPECT_TRUE(log.Contains("Error! CGuiPanel Shape.GetPointNum() 3 > 0"));
    EXPECT_TRUE(log.Contains("Error! CGuiPanel GuiObjectElementDrawList.ElementNum() 3 > 0"));
}

TEST(QE_GUI_Panel, DestroyingAFullStyleSheetReportsUnderItsOwnName)
{
    std::unique_ptr<CGuiStyle> style(new CGuiStyle);
    ParseStyleSheetText(style.get(), WriteFixture(Folder, L"style.pan", "Button: { }\nClass: CLS_A { }\n").c_str());
    LogCapture log;
    style.reset();
    EXPECT_TRUE(log.Contains("Error! CGuiStyle ClassObject.ElementNum() 1 > 0"));
    EXPECT_TRUE(log.Contains("Error! CGuiStyle Button.ElementNum() 1 > 0"));
    // The style sheet's leftovers must not be logged under the panel's name, which would send the
    // reader to the wrong object.
    EXPECT_FALSE(log.Contains("Error! CGuiPanel Button"));
}

TEST(QE_GUI_Panel, ObjectVisibilityByDrawListPosition)
{
    auto panel = LoadPanel("Label: { }\nRadioButton: { }\n");
    CRadioButton* radio = panel->RadioButton[0];
    // Set by hand so that the clearing shows: hiding a radio button also drops its checked and
    // clicked state.
    radio->Checked = radio->Clicked = true;
    panel->SetObjectVisible(1, false);
    EXPECT_FALSE(radio->Visible);
    EXPECT_FALSE(radio->Checked);
    EXPECT_FALSE(radio->Clicked);
    panel->SetObjectVisible(0, false);
    EXPECT_FALSE(panel->Label[0]->Visible);
    panel->SetObjectVisible(2, false);                         // beyond the list: ignored
    panel->ReleaseControls();
}

TEST(QE_GUI_Panel, TranslucentPanelMarksOnlyTheCollectedKinds)
{
    auto panel = LoadPanel("Button: { }\nLabel: { }\nSpriteHolder: { }\nEditBox: { }\nListBox: { }\n"
                           "ComboBox: { }\nSmoothScrollListBox: { }\nSprite3x1Holder: { }\n"
                           "CheckBox: { }\nSlider: { }\nPanelTranslucent: 1\n");
    EXPECT_EQ(10u, panel->GuiObjectList.ElementNum());
    for (uint32_t i = 0; i < 10; i++) {
        const CGuiBaseObject* c = panel->GuiObjectList[i];
        // Check boxes and sliders are the two kinds left out, so eight of the ten objects must be
        // marked MouseOpaque.
        bool collected = c->TypeCode != GTC_CheckBox && c->TypeCode != GTC_Slider;
        EXPECT_EQ(collected, c->MouseOpaque) << c->TypeCode;
    }
    panel->ReleaseControls();
}

TEST(QE_GUI_Panel, RunTimeSpriteHolderIsAWhiteRectangleAtItsPlace)
{
    auto panel = LoadPanel("Position: 100 50\nLabel: { }\n");
    // The arguments are colour, source rectangle as left, right, top, bottom, then scale and
    // position. The holder's size is the scaled rectangle: 32 x 2 = 64 and 16 x 3 = 48. It takes
    // the next id, 1, after the label's 0.
    int32_t index = panel->AddSpriteHolder(qeFloat3(1, 0, 0), qeFloat4(0, 32, 0, 16), qeFloat2(2, 3), qeFloat2(10, 20));
    CSpriteHolder* holder = panel->SpriteHolder[(uint32_t)index];
    EXPECT_EQ(1, holder->DrawOrder);
    EXPECT_EQ(64.0f, holder->Size.x);
    EXPECT_EQ(48.0f, holder->Size.y);
    // The holder's screen position includes the panel's, 100 + 10, while its sprite keeps the
    // plain offset 10, 20 and the unscaled width 32.
    EXPECT_EQ(110.0f, holder->ScreenPosition.x);
    EXPECT_STREQ(L"DynamicSpriteHolderClone", holder->KeyName);
    EXPECT_TRUE(holder->MouseOpaque);
    CSprite* sprite = GetSprite(holder->MainSprite);
    EXPECT_EQ(10.0f, sprite->Trans.x);
    EXPECT_EQ(20.0f, sprite->Trans.y);
    EXPECT_EQ(32.0f, sprite->Size.x);
    EXPECT_EQ(0.0f, sprite->Color.y);
    // Until RebuildDrawList is called, the new holder is missing from the list, and
    // SetObjectVisible cannot reach it by position.
    EXPECT_EQ(1u, panel->GuiObjectList.ElementNum());          // the draw list is not rebuilt
    panel->ReleaseControls();
}

// Showing and hiding by draw-list position goes through each kind's own setter: a button
// drops its clicked state and hides its entries' sprites with it, a label starts its text
// layout afresh.
TEST(QE_GUI_Panel, ObjectVisibilityUsesTheButtonsAndLabelsOwnSetters)
{
    auto panel = LoadPanel("Button: { Type: 1 Sprite: { } Sprite: { } }\nLabel: { }\n");
    CButton* button = panel->Button[0];
    CLabel*  label = panel->Label[0];
    ASSERT_GE(button->SpriteIds.ElementNum(), 1u);
    // The position is looked up, not assumed. With two objects in the list, the label has the
    // other one, 1 - position.
    const uint32_t buttonPosition = panel->GuiObjectList[0] == button ? 0u : 1u;
    const uint32_t labelPosition = 1u - buttonPosition;

    button->Clicked = button->Hovered = true;
    panel->SetObjectVisible(buttonPosition, false);
    EXPECT_FALSE(button->Visible);
    EXPECT_FALSE(button->Clicked);
    EXPECT_FALSE(button->Hovered);
    // SpriteIds holds pointers to ids, so the id is read first and then looked up with GetSprite.
    EXPECT_FALSE(GetSprite(*button->SpriteIds[0])->Visible) << "the entry's sprite stayed shown";
    panel->SetObjectVisible(buttonPosition, true);
    EXPECT_TRUE(button->Visible);
    EXPECT_TRUE(GetSprite(*button->SpriteIds[0])->Visible) << "the entry's sprite was not shown again";

    // A scrolled, dragged text is set up so that the reset to 0 and false can be seen; here the
    // reset comes with showing the label, not with hiding it.
    label->TextScroll.Offset = 40.0f;
    label->TextScroll.Dragging = true;
    panel->SetObjectVisible(labelPosition, true);
    EXPECT_TRUE(label->Visible);
    EXPECT_EQ(0.0f, label->TextScroll.Offset);
    EXPECT_FALSE(label->TextScroll.Dragging);
    panel->ReleaseControls();
}
