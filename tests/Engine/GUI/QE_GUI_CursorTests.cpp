// The cursor table read from its text file, the cursor placed at the mouse, and the
// cursor drawn through a panel into a render target and read back.
#include "QE_GUI_Cursor.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Cursor test", true), true);

const auto* const GuiRelease = AddGuiReleaseEnvironment();

const int      SIDE = 128;
const uint32_t BLACK = 0xFF000000u;
const uint32_t YELLOW = 0xFF00FFFFu;
const uint32_t MAGENTA = 0xFFFF00FFu;

// Three cursors: a yellow 8 x 8 square with its hot spot at (4, 2); a cursor of two
// sprites, the second fixed at (100, 100); a cursor without sprites. "Offset:" given
// twice in the first cursor: the second pair counts.
const char* const TABLE =
    "/* cursors */ stray tokens Offset: 9 9\n"
    "Cursor: { Offset: 1 1 Offset: 4 2\n"
    "  Sprite: { Texture: CursorFixtures\\Yellow.dds SourceRect: 0 8 0 8 }\n"
    "}\n"
    "Cursor: { Sprite: { Texture: CursorFixtures\\Yellow.dds SourceRect: 0 8 0 8 }\n"
    "  Sprite: { Texture: CursorFixtures\\Magenta.dds SourceRect: 0 8 0 8 Trans: 100 100 } }\n"
    "Cursor: { }\n"
    "Cursor: { Offset: 3 3\n";   // not closed: ends with the file

class Cursors : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 0;
        CreateDirectoryW(L"CursorFixtures", nullptr);
        WriteFileBytes(L"CursorFixtures\\Yellow.dds", SolidDds(8, YELLOW));
        WriteFileBytes(L"CursorFixtures\\Magenta.dds", SolidDds(8, MAGENTA));
        CursorTable.DeleteAllPointers();
        SelectedCursor = 5;
        Input.Cursor.renderPos = qeFloat2(30.0f, 20.0f);
        ASSERT_TRUE(LoadCursorTable(WriteFixture(L"CursorFixtures", L"CursorsTable.ctb", TABLE).c_str()));
    }
    void TearDown() override
    {
        QEngine->GuiScaling = 0;
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 0;
    }
    static CSprite* Sprite(int cursor, int i) { return GetSprite(*CursorTable[cursor]->Sprites[i]); }
};

} // namespace

TEST_F(Cursors, TableReadsCursorsOffsetsAndSpritesAndSelectsTheFirst)
{
    ASSERT_EQ(4u, CursorTable.ElementNum());
    EXPECT_EQ(0, GetSelectedCursor());
    const struct {
        int      Cursor;
        uint32_t Sprites;
        qeFloat2 Offset;
    } rows[] = {
        { 0, 1, qeFloat2(4.0f, 2.0f) },
        { 1, 2, qeFloat2(0.0f, 0.0f) },
        { 2, 0, qeFloat2(0.0f, 0.0f) },
        { 3, 0, qeFloat2(3.0f, 3.0f) },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.Sprites, CursorTable[row.Cursor]->Sprites.ElementNum()) << row.Cursor;
        EXPECT_EQ(row.Offset.x, CursorTable[row.Cursor]->Offset.x) << row.Cursor;
        EXPECT_EQ(row.Offset.y, CursorTable[row.Cursor]->Offset.y) << row.Cursor;
    }
    // Selected right after loading: the first sprite sits at the mouse minus the offset.
    EXPECT_EQ(26.0f, Sprite(0, 0)->Trans.x);
    EXPECT_EQ(18.0f, Sprite(0, 0)->Trans.y);
}

TEST_F(Cursors, MissingTableLeavesTheTableAsItWasAndSaysSo)
{
    CursorTable.DeleteAllPointers();
    LogCapture log;
    EXPECT_FALSE(LoadCursorTable(L"CursorFixtures\\NoSuchTable.ctb"));
    EXPECT_EQ(0u, CursorTable.ElementNum());
    EXPECT_TRUE(log.Contains("Error!"));
    // Selecting in an empty table records the id and moves nothing.
    SelectCursor(7, 0.0f, 0.0f);
    EXPECT_EQ(7, GetSelectedCursor());
}

TEST_F(Cursors, PlacementFollowsScalingAndTheApplicationKind)
{
    const struct {
        int      Kind;
        bool     Scaling;
        qeFloat2 Mouse;
        int      Select;
        int      ExpectedSelected;
        qeFloat2 ExpectedTrans;     // of cursor 0's first sprite
    } rows[] = {
        { APPLICATION_GAME, true, qeFloat2(300.0f, 150.0f), 0, 0, qeFloat2(196.0f, 98.0f) },
        { APPLICATION_GAME, false, qeFloat2(300.0f, 150.0f), 0, 0, qeFloat2(296.0f, 148.0f) },
        { APPLICATION_LAUNCHER, false, qeFloat2(50.0f, 50.0f), 1, 0, qeFloat2(26.0f, 18.0f) },
        { APPLICATION_EDITOR, false, qeFloat2(50.0f, 50.0f), 2, 0, qeFloat2(26.0f, 18.0f) },
    };
    for (const auto& row : rows) {
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->GuiScaling = 0;
        Input.Cursor.renderPos = qeFloat2(30.0f, 20.0f);
        SelectCursor(0, 0.0f, 0.0f);
        QEngine->ApplicationKind = row.Kind;
        QEngine->GuiScaling = row.Scaling ? 1 : 0;
        QEngine->GuiScaleX = QEngine->GuiScaleY = 1.5f;
        Input.Cursor.renderPos = row.Mouse;
        SelectCursor(row.Select, 0.0f, 0.0f);
        EXPECT_EQ(row.ExpectedSelected, GetSelectedCursor()) << row.Kind;
        EXPECT_EQ(row.ExpectedTrans.x, Sprite(0, 0)->Trans.x) << row.Kind;
        EXPECT_EQ(row.ExpectedTrans.y, Sprite(0, 0)->Trans.y) << row.Kind;
    }
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
}

TEST_F(Cursors, OnlyTheFirstSpriteFollowsTheMouse)
{
    Input.Cursor.renderPos = qeFloat2(40.0f, 10.0f);
    SelectCursor(1, 0.0f, 0.0f);
    EXPECT_EQ(40.0f, Sprite(1, 0)->Trans.x);
    EXPECT_EQ(10.0f, Sprite(1, 0)->Trans.y);
    EXPECT_EQ(100.0f, Sprite(1, 1)->Trans.x);
    EXPECT_EQ(100.0f, Sprite(1, 1)->Trans.y);
    // Ids outside the table and cursors without sprites are recorded and draw nothing.
    for (int id : { 2, 3, 11, -1 }) {
        SelectCursor(id, 0.0f, 0.0f);
        EXPECT_EQ(id, GetSelectedCursor());
        CVertexBuffer buffer;
        FillCursorVertexBuffer(&buffer);
        EXPECT_EQ(0, buffer.VertexCount) << id;
    }
}

// The cursor drawn through the cursor panel: the yellow square with its hot spot under
// the mouse; the second cursor's two sprites in file order; nothing while the Windows
// cursor is shown.
TEST_F(Cursors, CursorIsDrawnAtTheMouse)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    QEngine->BackBufferWidth = SIDE;
    QEngine->BackBufferHeight = SIDE;
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CGuiPanel panel;
    panel.Load(WriteFixture(L"CursorFixtures", L"cursor.pan", "Size: 128 128\n").c_str());

    TestRenderTarget target(SIDE);
    ASSERT_NE(nullptr, target.Texture);
    ASSERT_NE(nullptr, target.View);

    auto draw = [&](int cursor, bool systemCursor) {
        target.Clear();
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = systemCursor ? 1 : 0;
        Input.Cursor.renderPos = qeFloat2(50.0f, 60.0f);
        SelectCursor(cursor, 0.0f, 0.0f);
        FillCursorVertexBuffer(&panel.VertexBuffer);
        RenderGuiPanel(&panel);
        return target.Read();
    };
    const struct {
        int         Cursor;
        bool        System;
        int         X, Y;
        uint32_t    Expected;
        const char* What;
    } probes[] = {
        { 0, false, 46, 58, YELLOW, "top-left texel of cursor 0, at the mouse minus (4, 2)" },
        { 0, false, 53, 65, YELLOW, "bottom-right texel of cursor 0" },
        { 0, false, 45, 58, BLACK, "left of cursor 0" },
        { 0, false, 54, 62, BLACK, "right of cursor 0" },
        { 0, false, 104, 104, BLACK, "cursor 1's fixed sprite is not drawn for cursor 0" },
        { 1, false, 52, 62, YELLOW, "cursor 1's first sprite at the mouse" },
        { 1, false, 104, 104, MAGENTA, "cursor 1's second sprite where its block put it" },
        { 0, true, 48, 60, BLACK, "nothing while the Windows cursor is shown" },
    };
    for (const auto& p : probes) {
        const std::vector<uint32_t> pixels = draw(p.Cursor, p.System);
        ASSERT_EQ((size_t)(SIDE * SIDE), pixels.size());
        EXPECT_EQ(p.Expected, pixels[p.Y * SIDE + p.X]) << p.What;
    }
    panel.ReleaseControls();
}

// The data tree's table: eleven cursors, each one sprite of the cursor texture with the
// arrow's tip as its hot spot.
TEST_F(Cursors, ShippedTableHoldsTheGamesCursors)
{
    CursorTable.DeleteAllPointers();
    LogCapture log;
    ASSERT_TRUE(LoadCursorTable(nullptr));
    EXPECT_FALSE(log.Contains("Error"));
    ASSERT_EQ(11u, CursorTable.ElementNum());
    for (uint32_t id = 0; id < CursorTable.ElementNum(); id++) {
        ASSERT_EQ(1u, CursorTable[id]->Sprites.ElementNum()) << id;
        EXPECT_EQ(2.0f, CursorTable[id]->Offset.x) << id;
        const CSprite* sprite = Sprite((int)id, 0);
        EXPECT_EQ(16.0f, sprite->SourceRect.y - sprite->SourceRect.x) << id;
        EXPECT_EQ(2.0f, sprite->Scale.x) << id;
    }
}
