// The dynamic panel builder: items stacked inside the margins and paddings with the
// filled area's size, the item defaults, a reset that hides and a second fill that reuses,
// and the release that takes the made controls out of the panel.
#include "QE_GUI_DynamicPanelBuilder.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_TextureList.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Dynamic panel builder test", true), true);

class BuilderGuiRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const Release = AddFileTestEnvironment(new BuilderGuiRelease);

class DynamicPanelBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        QEngine->GuiScaling = 0;
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        ASSERT_GT(GetFontCount(), 0);
        defaults.Kind = 0;                     // font 0 of the data tree
    }
    void TearDown() override { panel.ReleaseControls(); }

    static std::wstring TexturePath(int32_t id)
    {
        const TextureSlot* slot = GetTexture(id);
        return slot ? std::wstring(slot->Path) : std::wstring();
    }
    int32_t FontOf(const CLabel* label)
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        return GetTextEntry(label->TextId())->FontId;
    }

    CGuiPanel           panel;
    DynamicItemDefaults defaults;
};

} // namespace

// Margins 10, 10 and paddings 5 all round: a text line, an image of a 64 x 32 rectangle
// drawn at 128 x 128, and an image given no size (the defaults' 50 x 50, the defaults'
// texture). Each item starts below the last one's bottom padding and the item gap.
TEST_F(DynamicPanelBuilderTest, StacksItemsInsideTheMarginsAndPaddingsAndGivesTheFilledArea)
{
    CDynamicPanelBuilder builder(&panel, 10.0f, 10.0f, 5.0f, 5.0f, 5.0f, 5.0f);
    copywchar(L"MorvaData\\Textures\\White.dds", DYNAMIC_ITEM_TEXT_CAPACITY, defaults.Text);
    builder.SetDefaults(defaults);
    builder.Reset();
    EXPECT_EQ(builder.Layout().x, 20.0f) << "an empty fill is its margins";
    EXPECT_EQ(builder.Layout().y, 20.0f);

    builder.AddTextItem(L"Wood");
    builder.AddImageItem(L"MorvaData\\Textures\\White.dds", qeFloat4(0.0f, 64.0f, 0.0f, 32.0f), qeFloat2(128.0f, 128.0f));
    builder.AddImageItem(nullptr, qeFloat4(0.0f, 8.0f, 0.0f, 8.0f), qeFloat2(0.0f, 0.0f));
    ASSERT_EQ(panel.Label.ElementNum(), 1u);
    ASSERT_EQ(panel.SpriteHolder.ElementNum(), 2u);

    const CLabel* text = panel.Label[0];
    EXPECT_TRUE(text->Visible);
    EXPECT_STREQ(text->GetText(), L"Wood");
    EXPECT_STREQ(text->KeyName, L"DynamicLabClone");
    EXPECT_EQ(FontOf(text), 0);
    EXPECT_EQ(text->Position.x, 15.0f);
    EXPECT_EQ(text->Position.y, 15.0f);
    const float textWidth = (float)text->GetTextWidth();
    EXPECT_GT(textWidth, 0.0f);

    struct Expected {
        float y, w, h, scaleX, scaleY;
    };
    // 10 + 5 + 25 (the line height) + 5 + 5 (the gap) = 50, then + 5; and so on.
    const Expected images[2] = { { 55.0f, 128.0f, 128.0f, 2.0f, 4.0f }, { 198.0f, 50.0f, 50.0f, 50.0f / 8.0f, 50.0f / 8.0f } };
    for (uint32_t i = 0; i < 2; i++) {
        const CSpriteHolder* holder = panel.SpriteHolder[i];
        EXPECT_TRUE(holder->Visible) << "image " << i;
        EXPECT_STREQ(holder->KeyName, L"DynamicSpriteHolderClone");
        EXPECT_EQ(holder->Position.x, 15.0f) << "image " << i;
        EXPECT_EQ(holder->Position.y, images[i].y) << "image " << i;
        EXPECT_EQ(holder->Size.x, images[i].w) << "image " << i;
        EXPECT_EQ(holder->Size.y, images[i].h) << "image " << i;
        const CSprite* sprite = GetSprite(holder->MainSprite);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->Scale.x, images[i].scaleX) << "image " << i;
        EXPECT_FLOAT_EQ(sprite->Scale.y, images[i].scaleY) << "image " << i;
        EXPECT_NE(TexturePath(sprite->TextureId).find(L"white.dds"), std::wstring::npos)
            << "image " << i;
    }
    EXPECT_EQ(GetSprite(panel.SpriteHolder[0]->MainSprite)->SourceRect.y, 64.0f);
    EXPECT_EQ(GetSprite(panel.SpriteHolder[0]->MainSprite)->SourceRect.w, 32.0f);

    // The widest item (the 128 image) with its side paddings and margins; down to the last
    // item's bottom padding and the bottom margin, without the last gap.
    const qeFloat2 area = builder.Layout();
    EXPECT_EQ(area.x, 10.0f + 5.0f + (textWidth > 128.0f ? textWidth : 128.0f) + 5.0f + 10.0f);
    EXPECT_EQ(area.y, 198.0f + 50.0f + 5.0f + 10.0f);
}

// A reset hides every item and starts at the top again; the same fill again makes no new
// controls, and a longer one makes only the missing one.
TEST_F(DynamicPanelBuilderTest, ResetHidesTheItemsAndTheNextFillReusesThem)
{
    CDynamicPanelBuilder builder(&panel, 10.0f, 10.0f, 5.0f, 5.0f, 5.0f, 5.0f);
    builder.SetDefaults(defaults);
    builder.AddTextItem(L"One");
    builder.AddTextItem(L"Two");
    builder.AddImageItem(L"MorvaData\\Textures\\White.dds", qeFloat4(0.0f, 4.0f, 0.0f, 4.0f), qeFloat2(20.0f, 20.0f));
    builder.Reset();
    for (uint32_t i = 0; i < panel.Label.ElementNum(); i++) {
        EXPECT_FALSE(panel.Label[i]->Visible) << "label " << i;
    }
    EXPECT_FALSE(panel.SpriteHolder[0]->Visible);
    EXPECT_EQ(builder.Layout().y, 20.0f);

    builder.AddTextItem(L"Again");
    EXPECT_EQ(panel.Label.ElementNum(), 2u) << "the first label is used again";
    EXPECT_TRUE(panel.Label[0]->Visible);
    EXPECT_FALSE(panel.Label[1]->Visible);
    EXPECT_EQ(panel.Label[0]->Position.y, 15.0f) << "back at the top";
    builder.AddTextItem(L"Second");
    builder.AddTextItem(L"Third");
    EXPECT_EQ(panel.Label.ElementNum(), 3u);
    EXPECT_EQ(builder.TextItemsUsed, 3);
}

// The release takes out only what the builder made: the panel's own controls and the draw
// list without the builder's entries stay; a builder deleted without a release does it too.
TEST_F(DynamicPanelBuilderTest, ReleaseTakesTheMadeControlsOutOfThePanel)
{
    const int32_t own = panel.AddLabel(qeFloat4(1.0f, 1.0f, 1.0f, 1.0f), qeFloat2(0.0f, 0.0f), qeFloat2(10.0f, 10.0f));
    copywchar(L"LAB_OWN", GUI_KEYNAME_CAPACITY, panel.Label[(uint32_t)own]->KeyName);
    panel.AddSpriteHolder(qeFloat3(1.0f, 1.0f, 1.0f), qeFloat4(0.0f, 1.0f, 0.0f, 1.0f), qeFloat2(1.0f, 1.0f),
                          qeFloat2(0.0f, 0.0f));
    panel.RebuildDrawList();
    const uint32_t drawEntries = panel.GuiObjectElementDrawList.ElementNum();
    {
        CDynamicPanelBuilder builder(&panel, 10.0f, 10.0f, 5.0f, 5.0f, 5.0f, 5.0f);
        builder.SetDefaults(defaults);
        for (int i = 0; i < 3; i++) {
            builder.AddTextItem(L"Line");
        }
        builder.AddImageItem(L"MorvaData\\Textures\\White.dds", qeFloat4(0.0f, 4.0f, 0.0f, 4.0f), qeFloat2(8.0f, 8.0f));
        builder.AddImageItem(L"MorvaData\\Textures\\White.dds", qeFloat4(0.0f, 4.0f, 0.0f, 4.0f), qeFloat2(8.0f, 8.0f));
        ASSERT_EQ(panel.Label.ElementNum(), 4u);
        ASSERT_EQ(panel.SpriteHolder.ElementNum(), 3u);
        EXPECT_EQ(panel.GuiObjectElementDrawList.ElementNum(), drawEntries + 5u);
        builder.Release();
        EXPECT_EQ(panel.Label.ElementNum(), 1u);
        EXPECT_EQ(panel.SpriteHolder.ElementNum(), 1u);
        EXPECT_EQ(panel.GuiObjectElementDrawList.ElementNum(), drawEntries);
        EXPECT_EQ(builder.TextItems.ElementNum(), 0u);
        EXPECT_EQ(builder.ImageItems.ElementNum(), 0u);
        EXPECT_STREQ(panel.Label[0]->KeyName, L"LAB_OWN") << "the panel's own label stays";

        builder.AddTextItem(L"After");
        EXPECT_EQ(panel.Label.ElementNum(), 2u) << "a released builder makes new items";
    }
    EXPECT_EQ(panel.Label.ElementNum(), 1u) << "the deleted builder took its item out";
    EXPECT_EQ(panel.GuiObjectElementDrawList.ElementNum(), drawEntries);
}
