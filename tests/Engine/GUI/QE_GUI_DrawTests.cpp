// Panels drawn through the GUI shaders into a render target and read back: sprites,
// nine-part frames and clip rectangles where they belong; the constant record; the GUI
// start-up and shutdown.
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Draws GUI panels through the real shaders into an offscreen target and checks the pixels, draw
// counts, vertices and constant values that come out. A typical test writes panel text and
// textures to the fixture folder, loads a CGuiPanel, builds its vertex batches with GuiPanelDraw
// and only then renders them with RenderGuiPanel or RenderGuiPass. The two kept-drawing tests
// render a frame twice, plain and kept, and compare the read-backs. QEngine, the GUI's own panels
// and PanelTable are shared by the whole program, so much of the care below goes into putting
// values back. The two registrations run as static initializers, because googletest wants its
// environments added before the tests start.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"GUI draw test", true), true);

// The separate panels live as long as the program: give them back before it ends.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

// Tied to the literal 256s in the panel texts and to the probe coordinates; another side needs
// those changed with it. Read-backs are indexed as y * TARGET_SIDE + x.
const int      TARGET_SIDE = 256;
// Texels are written as 0xAABBGGRR, with red in the lowest byte: RED is 0xFF0000FF and BLUE
// 0xFF...0000 with its 0xFF in the third byte. BLACK is what the probes expect where no sprite
// reaches.
const uint32_t BLACK = 0xFF000000u;
const uint32_t RED = 0xFF0000FFu;
const uint32_t GREEN = 0xFF00FF00u;
const uint32_t BLUE = 0xFFFF0000u;
const uint32_t YELLOW = 0xFF00FFFFu;
const uint32_t MAGENTA = 0xFFFF00FFu;

// 48 x 48 texels: red 16 x 16 corners, green edges, a blue centre.
std::string NinePartDds()
{
    std::vector<uint32_t> texels(48 * 48);
    for (int y = 0; y < 48; y++) {
        for (int x = 0; x < 48; x++) {
            // Integer division sorts the texels into a 3 x 3 grid of cells. Texel (20, 5) gives cx
            // 1, cy 0 and is green; (20, 20) gives 1, 1 and is blue; (40, 40) gives 2, 2 and is
            // red.
            const int cx = x / 16, cy = y / 16;
            texels[y * 48 + x] = (cx == 1 && cy == 1) ? BLUE : (cx == 1 || cy == 1) ? GREEN : RED;
        }
    }
    DdsFileDesc desc;
    desc.Width = 48;
    desc.Height = 48;
    return MakeDdsFile(desc, texels);
}

// Writes the nine Sprite entries of a frame row by row from the top left, which is the order in
// which Sprite3x3Holder gets its parts here. The 16-texel cells match those of NinePartDds.
std::string NineSprites(const std::string& texture)
{
    std::string text;
    for (int row = 0; row < 3; row++) {
        for (int col = 0; col < 3; col++) {
            // SourceRect takes left, right, top, bottom, not two corner points. Column 2 of row 0
            // becomes "32 48 0 16".
            text += "Sprite: { Texture: " + texture + " SourceRect: " + std::to_string(col * 16) + " " +
                    std::to_string(col * 16 + 16) + " " + std::to_string(row * 16) + " " + std::to_string(row * 16 + 16) +
                    " }\n";
        }
    }
    return text;
}

// The GUI's own target: TARGET_SIDE pixels square, bound while it lives.
struct GuiTarget : TestRenderTarget {
    GuiTarget() : TestRenderTarget(TARGET_SIDE) {}
};

// SetUp runs again before each test, so the fixture files and the target size are fresh whatever
// the test before it did. A test adds its own files and panels on top of these three textures.
class GuiDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // render device without checking it again.
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiDraw(TARGET_SIDE);
        // The call fails when the folder is already there, as it is from the second test on. The
        // result is ignored for that reason.
        CreateDirectoryW(L"GuiDrawFixtures", nullptr);
        WriteFileBytes(L"GuiDrawFixtures\\Nine.dds", NinePartDds());
        WriteFileBytes(L"GuiDrawFixtures\\Yellow.dds", SolidDds(8, YELLOW));
        WriteFileBytes(L"GuiDrawFixtures\\Magenta.dds", SolidDds(8, MAGENTA));
    }
};

} // namespace

TEST_F(GuiDraw, ImageNinePartFrameAndClippedSpriteLandWhereTheyBelong)
{
    // The Scissor entry gives left, top, right, bottom and applies to the sprite after it. That
    // sprite is 8 x 32 = 256 pixels wide and 8 x 8 = 64 high from y 120, so it spans y 120 to 184,
    // while the clip leaves x 0 to 128 and y 150 to 256.
    CGuiPanel panel;
    panel.Load(WriteFixture(L"GuiDrawFixtures", L"frame.pan",
                            "Size: 256 256\n"
                            "SpriteHolder: { Position: 10 10 Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
                            "SourceRect: 0 8 0 8 Scale: 4 4 } }\n"
                            "Sprite3x3Holder: { Position: 60 10 Size: 100 80\n" +
                                NineSprites("GuiDrawFixtures\\Nine.dds") +
                                "}\n"
                                "Scissor: { Rect: 0 150 128 256 }\n"
                                "SpriteHolder: { Position: 0 120 Sprite: { Texture: GuiDrawFixtures\\Magenta.dds "
                                "SourceRect: 0 8 0 8 Scale: 32 8 } }\n")
                   .c_str());
    GuiTarget target;
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    // Fatal, because the probes index into the vector and a failed read-back of another size would
    // be read out of range.
    ASSERT_EQ(pixels.size(), (size_t)(TARGET_SIDE * TARGET_SIDE));
    struct Probe {
        int         X, Y;
        uint32_t    Expected;
        const char* What;
    };
    // The points follow from the layout. The image sprite covers 10 to 42, so x 20 hits it and x
    // 45 misses. The frame covers x 60 to 160 and y 10 to 90 with 16-pixel corners, so x 64 and
    // 155 and y 14 and 85 fall in corners. The clipped sprite would cover both of the last two
    // points if there were no clip rectangle.
    const Probe probes[] = {
        { 20, 20, YELLOW, "image sprite, 8 texels scaled by 4" },
        { 45, 20, BLACK, "right of the image sprite" },
        { 64, 14, RED, "frame top-left corner" },
        { 155, 14, RED, "frame top-right corner" },
        { 64, 85, RED, "frame bottom-left corner" },
        { 155, 85, RED, "frame bottom-right corner" },
        { 110, 14, GREEN, "frame top edge" },
        { 110, 85, GREEN, "frame bottom edge" },
        { 64, 50, GREEN, "frame left edge" },
        { 155, 50, GREEN, "frame right edge" },
        { 110, 50, BLUE, "frame centre" },
        { 165, 50, BLACK, "right of the frame" },
        { 60, 170, MAGENTA, "clipped sprite inside the clip rectangle" },
        { 200, 170, BLACK, "clipped sprite right of the clip rectangle" },
        { 60, 130, BLACK, "clipped sprite above the clip rectangle" },
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(p.Expected, pixels[p.Y * TARGET_SIDE + p.X]) << p.What << " at " << p.X << ", " << p.Y;
    }
    panel.ReleaseControls();
}

// The loading panel of the data tree, shrunk onto the target: its dark background and
// the centre of its nine-part hint frame from the GUI atlas, blended over it.
TEST_F(GuiDraw, LoadingPanelOfTheDataTreeDraws)
{
    CGuiPanel* panel = GetLoadingPanel();
    // Without frame parts the second probe would only see the background, so the test stops here
    // with a clearer message.
    ASSERT_GT(panel->Sprite3x3Holder.ElementNum(), 0u);
    // This panel belongs to the GUI and outlives the test, so its scale is remembered and put
    // back.
    const qeFloat2 scale = panel->Scale;
    // 256 / 1920 shrinks a layout 1920 units wide to the target's width, with the same factor for
    // the height to keep the proportions. Target pixel (128, 131) then shows panel point (960,
    // 982.5).
    panel->Scale = qeFloat2(TARGET_SIDE / 1920.0f, TARGET_SIDE / 1920.0f);
    GuiTarget target;
    GuiPanelDraw(panel);
    RenderGuiPanel(panel);
    // Restored before the fatal check below, so a failed read-back can't leave the shared panel
    // shrunk for later tests.
    panel->Scale = scale;
    const std::vector<uint32_t> pixels = target.Read();
    ASSERT_EQ(pixels.size(), (size_t)(TARGET_SIDE * TARGET_SIDE));
    struct Probe {
        int         X, Y;
        int         R, G, B;
        const char* What;
    };
    const Probe probes[] = {
        { 10, 10, 20, 18, 15, "background: white texture in the sprite's colour" },
        { 128, 131, 36, 29, 23, "hint frame centre, 90% over the background" },
    };
    for (const Probe& p : probes) {
        const uint32_t texel = pixels[p.Y * TARGET_SIDE + p.X];
        // Channels are compared one by one, red from the lowest byte, with a tolerance of 3 levels
        // for rounding in filtering and blending. An exact compare of the whole texel would fail
        // on a difference of one.
        EXPECT_NEAR(p.R, (int)(texel & 0xFF), 3) << p.What;
        EXPECT_NEAR(p.G, (int)((texel >> 8) & 0xFF), 3) << p.What;
        EXPECT_NEAR(p.B, (int)((texel >> 16) & 0xFF), 3) << p.What;
    }
}

// A run is a stretch of consecutive vertices that can go out in one draw call. The first two
// sprites share texture, blend and clip and merge; the third breaks the run by its blend mode, the
// fourth by texture and clip. The fifth has no texture and adds nothing, which leaves three runs
// from five sprites.
TEST_F(GuiDraw, RunsSplitAtTextureBlendAndClipChanges)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"GuiDrawFixtures", L"runs.pan",
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 8 0 8 } }\n"
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 8 0 8 } }\n"
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 8 0 8 "
                            "BlendMod: 1 } }\n"
                            "Scissor: { Rect: 1 2 3 4 }\n"
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Magenta.dds SourceRect: 0 8 0 8 } }\n"
                            "SpriteHolder: { Sprite: { SourceRect: 0 8 0 8 } }\n")
                   .c_str());
    // The counter keeps running across panels and tests, so only the difference over this one call
    // means anything.
    const int32_t before = QEngine->SpriteDrawCounter;
    GuiPanelDraw(&panel);
    const CVertexBuffer& buffer = panel.VertexBuffer;
    ASSERT_EQ(3u, buffer.Runs.ElementNum());
    // Two merged quads of four vertices each. With the two single-quad runs after it that makes
    // the 16 vertices expected below.
    EXPECT_EQ(8, buffer.Runs[0]->EndVertex - buffer.Runs[0]->StartVertex);
    EXPECT_EQ(1, buffer.Runs[1]->BlendMode);
    const int32_t clip[4] = { 1, 2, 3, 4 };
    // The clip rectangle reaches the run as four 32-bit integers in the order of the file, so the
    // bytes can be compared directly.
    EXPECT_EQ(0, memcmp(clip, buffer.Runs[2]->Scissor, sizeof(clip)));
    EXPECT_EQ(16, buffer.VertexCount) << "the sprite without a texture adds no quad";
    EXPECT_EQ(5, QEngine->SpriteDrawCounter - before) << "but it is counted";

    LogCapture log;
    // The index lies past the end of SpriteTable whatever its present size. The log capture starts
    // just before this call, so the message found can't come from loading or drawing the panel.
    DrawSprite(&panel.VertexBuffer, (int32_t)SpriteTable.ElementNum() + 10);
    EXPECT_TRUE(log.Contains("Error! DrawSprite sprite index"));
    EXPECT_EQ(16, buffer.VertexCount) << "an index outside the table draws nothing";
    panel.ReleaseControls();
}

// A run of a texture with full alpha in every texel, at full vertex and panel alpha, is
// drawn without blending; the pixels are those of the blended draw. Over an opaque
// yellow ground: an opaque magenta sprite, the same sprite at half transparency, a
// texture of half alpha, and the opaque sprite again on a panel at half alpha.
TEST_F(GuiDraw, OpaqueRunsDrawTheBlendedPixels)
{
    // Alpha 0x80 in every texel, with the colour of Magenta.dds, so the two textures differ in
    // nothing but their opacity.
    WriteFileBytes(L"GuiDrawFixtures\\HalfMagenta.dds", SolidDds(8, 0x80FF00FFu));
    struct TextureCase {
        const wChar* Path;
        bool         Opaque;
    };
    // NoSuchFile.dds isn't written by this test: a texture whose file can't be found has to count
    // as not opaque, or its run would be drawn without blending.
    const TextureCase textures[] = {
        { L"GuiDrawFixtures\\Magenta.dds", true },
        { L"GuiDrawFixtures\\HalfMagenta.dds", false },
        { L"GuiDrawFixtures\\NoSuchFile.dds", false },
    };
    for (const TextureCase& t : textures) {
        const int32_t id = LoadTexture(t.Path, TS_TEXTURE2D, 0);
        EXPECT_EQ(t.Opaque, IsTextureOpaque(id)) << "texture " << (int)id;
        ReleaseTexture(id);
    }
    const std::string ground = "SpriteHolder: { Position: 0 0 Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
                               "SourceRect: 0 8 0 8 Scale: 32 32 } }\n";
    // The sprites are 8 x 4 = 32 pixels square at y 100, so row 115 crosses all of them. The extra
    // text lands inside the Sprite braces and has to end in a space when it isn't empty.
    auto sprite = [](int x, const char* texture, const char* extra) {
        return std::string("SpriteHolder: { Position: ") + std::to_string(x) + " 100 Sprite: { Texture: GuiDrawFixtures\\" +
               texture + " SourceRect: 0 8 0 8 Scale: 4 4 " + extra + "} }\n";
    };
    CGuiPanel panel;
    panel.Load(WriteFixture(L"GuiDrawFixtures", L"opaque.pan",
                            "Size: 256 256\n" + ground + sprite(10, "Magenta.dds", "") +
                                sprite(60, "Magenta.dds", "Transparent: 0.5 ") + sprite(110, "HalfMagenta.dds", ""))
                   .c_str());
    // Alpha is set for a whole panel, so the faded sprite needs a panel of its own; on the first
    // panel it would fade the ground and the other sprites too.
    CGuiPanel faded;
    faded.Load(WriteFixture(L"GuiDrawFixtures", L"faded.pan", "Size: 256 256\n" + sprite(160, "Magenta.dds", "")).c_str());
    faded.Alpha = 0.5f;
    GuiTarget target;
    std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    ASSERT_EQ(pixels.size(), (size_t)(TARGET_SIDE * TARGET_SIDE));
    // Drawn after DrawPanelInto and without clearing, so that the faded sprite blends over the
    // yellow ground already in the target. The second read-back replaces the first and holds both
    // panels.
    GuiPanelDraw(&faded);
    RenderGuiPanel(&faded);
    pixels = target.Read();
    ASSERT_EQ(pixels.size(), (size_t)(TARGET_SIDE * TARGET_SIDE));
    const uint32_t halfway = 0xFF8080FFu;      // magenta half over yellow: red 255, green and blue 128
    struct Probe {
        int         X;
        uint32_t    Expected;
        const char* What;
    };
    // Each x lies 15 pixels inside its sprite: 25 for the one at 10, 75 for the one at 60, and so
    // on. The point at 5 is left of them all and shows the bare ground.
    const Probe probes[] = {
        { 5, YELLOW, "the opaque ground" },
        { 25, MAGENTA, "opaque sprite over the ground" },
        { 75, halfway, "opaque texture, sprite at half transparency" },
        { 125, halfway, "texture of half alpha" },
        { 175, halfway, "opaque texture on a panel at half alpha" },
    };
    for (const Probe& p : probes) {
        const uint32_t got = pixels[115 * TARGET_SIDE + p.X];
        for (int shift = 0; shift < 32; shift += 8) {
            const int want = (int)((p.Expected >> shift) & 0xFF), have = (int)((got >> shift) & 0xFF);
            // Half alpha isn't exact in eight bits: 128 / 255 leaves 255 - 128 = 127 of the
            // yellow's green and brings 128 of the magenta's blue, where 128 is expected for both.
            // The tolerance of 2 takes that in.
            EXPECT_NEAR(want, have, 2) << p.What << ", byte " << shift / 8 << " of 0x" << std::hex << got;
        }
    }
    panel.ReleaseControls();
    faded.ReleaseControls();
}

namespace {

// 64 x 64 opaque texels whose colour changes at every texel, so that the filtered fetch
// of a stretched picture shows in every pixel.
std::string GradientDds(int seed)
{
    std::vector<uint32_t> texels(64 * 64);
    for (uint32_t y = 0; y < 64; y++) {
        for (uint32_t x = 0; x < 64; x++) {
            // Each channel wraps at 256 instead of spilling into its neighbour. With seed 90,
            // texel (50, 10) has red 200 + 90 = 290, kept as 34, green 40, and blue 120 + 270 =
            // 390, kept as 134. Alpha stays 0xFF, which lets the picture count as opaque; the seed
            // only shifts red and blue, so two seeds give two distinct pictures.
            texels[y * 64 + x] = 0xFF000000u | ((x * 4 + (uint32_t)seed) & 0xFF) | ((y * 4) & 0xFF) << 8 |
                                 (((x + y) * 2 + (uint32_t)seed * 3) & 0xFF) << 16;
        }
    }
    DdsFileDesc desc;
    desc.Width = 64;
    desc.Height = 64;
    return MakeDdsFile(desc, texels);
}

// The fixtures' textures, loaded by the texture manager's readers.
void WaitForLoadedTextures()
{
    // The manager has to be updated for loading to move on, and the short sleep gives the readers
    // time between turns. The limit of 2000 turns keeps a texture that never becomes ready from
    // hanging the test. Callers load their panels first, as only then are the textures asked for.
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
}

// After a kept-drawing test: the kept pixels given back, the GUI at the usual target size,
// and the test's panels' controls released.
template <size_t N> void EndKeptDrawing(CGuiPanel* (&panels)[N])
{
    // The new size is set before the screen constants are written, because the constants take up
    // the size in force. Controls are released last, when nothing kept from their panels remains.
    ForgetKeptGuiBackground();
    PrepareGuiDraw(TARGET_SIDE);
    for (CGuiPanel* panel : panels) {
        panel->WriteScreenConstants();
        panel->ReleaseControls();
    }
}

// Target pixels that differ between two read-backs.
int DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // Sizes that differ and empty read-backs give -1, so a failed read can't pass for two equal
    // pictures: callers expect exactly 0.
    if (a.size() != b.size() || a.empty()) {
        return -1;
    }
    int count = 0;
    for (size_t i = 0; i < a.size(); i++) {
        count += a[i] != b[i];
    }
    return count;
}

// A front-end frame's GUI: the target cleared to the frame's colour, the batches built,
// the background panel drawn as the pass's first (kept) or as any panel (plain, the old
// way) and the menu panel over it. The read-back and the background's draw calls.
struct GuiFrame {
    std::vector<uint32_t> Pixels;
    int32_t               Draws;               // the background's, or the whole pass's
};

GuiFrame DrawGuiFrame(CGuiPanel* background, CGuiPanel* menu, TestRenderTarget& target, const float clear[4], bool kept)
{
    // The second clear puts the frame's own colour over the first. Where a picture leaves the
    // target uncovered this colour shows, and a stale copy there becomes a pixel difference.
    target.Clear();
    GetRenderDevice()->Context->ClearRenderTargetView(target.View, clear);
    // Both panels' batches are built before the counter is read, which leaves only rendering
    // between the two readings.
    GuiPanelDraw(background);
    GuiPanelDraw(menu);
    const int32_t before = QEngine->GuiDrawCounter;
    if (kept) {
        // The background alone forms the pass, given as an array of one. The menu is rendered
        // afterwards by RenderGuiPanel in both ways, so it never becomes part of what is kept.
        RenderGuiPass(&background, 1);
    } else {
        RenderGuiPanel(background);
    }
    // Taken before the menu is rendered, or the menu's own draw calls would be counted with the
    // background's.
    const int32_t draws = QEngine->GuiDrawCounter - before;
    RenderGuiPanel(menu);
    return { target.Read(), draws };
}

// A front-end frame's GUI pass of several panels, the first leading: drawn by the kept
// pass or panel by panel (the old way). The read-back and the pass's draw calls.
GuiFrame DrawGuiPassFrame(CGuiPanel* const* panels, size_t count, TestRenderTarget& target, const float clear[4], bool kept)
{
    target.Clear();
    GetRenderDevice()->Context->ClearRenderTargetView(target.View, clear);
    for (size_t i = 0; i < count; i++) {
        GuiPanelDraw(panels[i]);
    }
    const int32_t before = QEngine->GuiDrawCounter;
    if (kept) {
        // Here the menu goes through the pass as well, so the count covers every panel, and 0
        // means that the whole picture came from a copy.
        RenderGuiPass(panels, count);
    } else {
        for (size_t i = 0; i < count; i++) {
            RenderGuiPanel(panels[i]);
        }
    }
    return { target.Read(), QEngine->GuiDrawCounter - before };
}

} // namespace

// The GUI pass's leading opaque run over the whole target and the runs of its panel over
// it (a half-transparent strip) are drawn once and then copied while nothing they are
// drawn from changes: every frame has the pixels of the same frame drawn the old way,
// with the menu panel's half-transparent sprite blended over the copy. Another picture, a
// moved strip, a fade, a picture short of the target's edge and a smaller target draw
// them again; the frames' clear colours alternate, so that a copy where the picture
// leaves the clear would show.
TEST_F(GuiDraw, AnUnchangedOpaqueBackgroundIsCopiedWithThePixelsOfItsDraw)
{
    WriteFileBytes(L"GuiDrawFixtures\\PictureOne.dds", GradientDds(0));
    WriteFileBytes(L"GuiDrawFixtures\\PictureTwo.dds", GradientDds(90));
    // The picture is 64 x 4 = 256 pixels square and just covers the large target at x 0. At x 10
    // the columns 0 to 9 keep the clear colour, so that panel must never be copied. The strip is
    // 256 x 32 pixels of another texture, which makes it a second run.
    auto background = [](const char* picture, int x, int stripY) {
        return "Size: 256 256\n"
               "SpriteHolder: { Position: " + std::to_string(x) + " 0 Sprite: { Texture: GuiDrawFixtures\\" + picture +
               " SourceRect: 0 64 0 64 Scale: 4 4 } }\n"
               "SpriteHolder: { Position: 0 " + std::to_string(stripY) + " Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
               "SourceRect: 0 8 0 8 Scale: 32 4 Transparent: 0.5 } }\n";
    };
    CGuiPanel one, two, shifted, strip, menu;
    one.Load(WriteFixture(L"GuiDrawFixtures", L"kept1.pan", background("PictureOne.dds", 0, 0)).c_str());
    two.Load(WriteFixture(L"GuiDrawFixtures", L"kept2.pan", background("PictureTwo.dds", 0, 0)).c_str());
    shifted.Load(WriteFixture(L"GuiDrawFixtures", L"kept3.pan", background("PictureOne.dds", 10, 0)).c_str());
    strip.Load(WriteFixture(L"GuiDrawFixtures", L"kept4.pan", background("PictureOne.dds", 0, 200)).c_str());
    menu.Load(WriteFixture(L"GuiDrawFixtures", L"keptmenu.pan",
                           "Size: 256 256\n"
                           "SpriteHolder: { Position: 40 40 Sprite: { Texture: GuiDrawFixtures\\Magenta.dds "
                           "SourceRect: 0 8 0 8 Scale: 8 8 Transparent: 0.5 } }\n"
                           "SpriteHolder: { Position: 150 150 Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
                           "SourceRect: 0 8 0 8 Scale: 8 8 } }\n")
                  .c_str());
    // Holds every panel of the test, since a change of target size has to reach them all and
    // EndKeptDrawing releases them through it.
    CGuiPanel* panels[] = { &one, &two, &shifted, &strip, &menu };
    WaitForLoadedTextures();
    TestRenderTarget large(TARGET_SIDE), small(TARGET_SIDE / 2);
    struct Step {
        const char* What;
        CGuiPanel*  Panel;
        float       Alpha;
        bool        Small;
        bool        Copied;
    };
    // The steps depend on their order, because each is judged against what the kept pass drew
    // before it. Only the latest background is held: after the second picture the first one is
    // drawn again, although it was kept earlier. A draw at half alpha keeps nothing, so repeating
    // it unchanged still draws.
    const Step steps[] = {
        { "first frame", &one, 1.0f, false, false },
        { "unchanged", &one, 1.0f, false, true },
        { "unchanged again", &one, 1.0f, false, true },
        { "a second picture", &two, 1.0f, false, false },
        { "the second picture unchanged", &two, 1.0f, false, true },
        { "the first picture again", &one, 1.0f, false, false },
        { "the strip over the picture moved", &strip, 1.0f, false, false },
        { "the moved strip unchanged", &strip, 1.0f, false, true },
        { "the panel fading", &one, 0.5f, false, false },
        { "the panel still at half alpha", &one, 0.5f, false, false },
        { "the panel whole again", &one, 1.0f, false, false },
        { "whole and unchanged", &one, 1.0f, false, true },
        { "a picture ten pixels short of the left edge", &shifted, 1.0f, false, false },
        { "short of the edge, unchanged", &shifted, 1.0f, false, false },
        { "a smaller target", &one, 1.0f, true, false },
        { "the smaller target unchanged", &one, 1.0f, true, true },
    };
    const float clears[2][4] = { { 1.0f, 0.0f, 0.0f, 1.0f }, { 0.0f, 0.0f, 1.0f, 1.0f } };
    // Starts with nothing held, so that the first step has to draw even if an earlier test kept a
    // background.
    ForgetKeptGuiBackground();
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        const Step& s = steps[i];
        TestRenderTarget& target = s.Small ? small : large;
        // Comes before WriteScreenConstants, which would otherwise write the size of the target
        // used in the step before.
        PrepareGuiDraw((int)target.Side);
        for (CGuiPanel* panel : panels) {
            panel->WriteScreenConstants();
            // Set on the menu as well, so a fading step fades both panels. The plain and the kept
            // frame see the same alphas, and the comparison stays fair.
            panel->Alpha = s.Alpha;
        }
        // The plain frame is drawn between two kept ones. A step marked as copied therefore also
        // shows that drawing the same panels the plain way leaves the kept pixels usable.
        const GuiFrame old = DrawGuiFrame(s.Panel, &menu, target, clears[i % 2], false);
        const GuiFrame frame = DrawGuiFrame(s.Panel, &menu, target, clears[i % 2], true);
        EXPECT_EQ(0, DifferingPixels(old.Pixels, frame.Pixels)) << s.What;
        // Two draw calls, one for the picture and one for the strip. The kept pass makes the same
        // two when it has to draw, and none when it copies.
        EXPECT_EQ(2, old.Draws) << s.What;
        EXPECT_EQ(s.Copied ? 0 : 2, frame.Draws) << s.What;
    }
    EndKeptDrawing(panels);
}

// The whole pass (the background panel kept whole and a menu panel over it) is kept once
// the menu has come out the same in two frames in a row, and then copied with no draw
// at all while nothing changes: every frame has the pixels of the same frame drawn panel
// by panel. A moved sprite of the menu, a sprite drawn from another texture, the menu
// fading, another picture and another target draw again and keep again; a background
// that is not opaque keeps nothing.
TEST_F(GuiDraw, AnUnchangedWholePassIsCopiedWithThePixelsOfItsDraws)
{
    WriteFileBytes(L"GuiDrawFixtures\\PictureOne.dds", GradientDds(0));
    WriteFileBytes(L"GuiDrawFixtures\\PictureTwo.dds", GradientDds(90));
    WriteFileBytes(L"GuiDrawFixtures\\Cyan.dds", SolidDds(8, 0xFFFFFF00u));   // green and blue
    auto background = [](const char* picture) {
        return std::string("Size: 256 256\n"
                           "SpriteHolder: { Position: 0 0 Sprite: { Texture: GuiDrawFixtures\\") + picture +
               " SourceRect: 0 64 0 64 Scale: 4 4 } }\n"
               "SpriteHolder: { Position: 0 0 Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
               "SourceRect: 0 8 0 8 Scale: 32 4 Transparent: 0.5 } }\n";
    };
    // Two sprites with different textures or blending give two runs, so the menu costs two draw
    // calls. The menus at x 90 share their geometry and differ only in the texture of the first
    // sprite, which checks that a change of texture alone is noticed.
    auto menu = [](int x, const char* texture) {
        return "Size: 256 256\n"
               "SpriteHolder: { Position: " + std::to_string(x) + " 40 Sprite: { Texture: GuiDrawFixtures\\" + texture + " "
               "SourceRect: 0 8 0 8 Scale: 8 8 Transparent: 0.5 } }\n"
               "SpriteHolder: { Position: 150 150 Sprite: { Texture: GuiDrawFixtures\\Yellow.dds "
               "SourceRect: 0 8 0 8 Scale: 8 8 } }\n";
    };
    CGuiPanel one, two, menuHere, menuMoved, menuRetextured;
    one.Load(WriteFixture(L"GuiDrawFixtures", L"pass1.pan", background("PictureOne.dds")).c_str());
    two.Load(WriteFixture(L"GuiDrawFixtures", L"pass2.pan", background("PictureTwo.dds")).c_str());
    menuHere.Load(WriteFixture(L"GuiDrawFixtures", L"passmenu1.pan", menu(40, "Magenta.dds")).c_str());
    menuMoved.Load(WriteFixture(L"GuiDrawFixtures", L"passmenu2.pan", menu(90, "Magenta.dds")).c_str());
    menuRetextured.Load(WriteFixture(L"GuiDrawFixtures", L"passmenu3.pan", menu(90, "Cyan.dds")).c_str());
    CGuiPanel* all[] = { &one, &two, &menuHere, &menuMoved, &menuRetextured };
    WaitForLoadedTextures();
    TestRenderTarget large(TARGET_SIDE), small(TARGET_SIDE / 2);
    struct Step {
        const char* What;
        CGuiPanel*  Background;
        float       BackgroundAlpha;
        CGuiPanel*  Menu;
        float       MenuAlpha;
        bool        Small;
        int32_t     Draws;                     // of the kept pass
    };
    // The counts add up from two background draws and two menu draws. 4 means both panels were
    // drawn, 2 that the background was copied and the menu drawn, 0 that the whole pass was
    // copied. After a change in the menu the counts go 2, 2, 0; after a new picture or target 4,
    // 2, 0, because the second equal frame still draws the menu before it is kept. A background at
    // half alpha stays at 4.
    const Step steps[] = {
        { "first frame", &one, 1.0f, &menuHere, 1.0f, false, 4 },
        { "unchanged: the background copied, the menu drawn and the pass kept", &one, 1.0f, &menuHere, 1.0f, false, 2 },
        { "unchanged again: the pass copied", &one, 1.0f, &menuHere, 1.0f, false, 0 },
        { "still unchanged", &one, 1.0f, &menuHere, 1.0f, false, 0 },
        { "a sprite of the menu moved", &one, 1.0f, &menuMoved, 1.0f, false, 2 },
        { "the moved menu unchanged: kept", &one, 1.0f, &menuMoved, 1.0f, false, 2 },
        { "the moved menu unchanged again: copied", &one, 1.0f, &menuMoved, 1.0f, false, 0 },
        { "a sprite of the menu drawn from another texture", &one, 1.0f, &menuRetextured, 1.0f, false, 2 },
        { "the other texture unchanged: kept", &one, 1.0f, &menuRetextured, 1.0f, false, 2 },
        { "the other texture unchanged again: copied", &one, 1.0f, &menuRetextured, 1.0f, false, 0 },
        { "the menu fading", &one, 1.0f, &menuMoved, 0.5f, false, 2 },
        { "the menu at half alpha: kept", &one, 1.0f, &menuMoved, 0.5f, false, 2 },
        { "the menu at half alpha: copied", &one, 1.0f, &menuMoved, 0.5f, false, 0 },
        { "a second picture", &two, 1.0f, &menuMoved, 0.5f, false, 4 },
        { "the second picture unchanged: kept", &two, 1.0f, &menuMoved, 0.5f, false, 2 },
        { "the second picture unchanged again: copied", &two, 1.0f, &menuMoved, 0.5f, false, 0 },
        { "a smaller target", &two, 1.0f, &menuMoved, 0.5f, true, 4 },
        { "the smaller target unchanged: kept", &two, 1.0f, &menuMoved, 0.5f, true, 2 },
        { "the smaller target unchanged again: copied", &two, 1.0f, &menuMoved, 0.5f, true, 0 },
        { "the larger target again", &two, 1.0f, &menuMoved, 0.5f, false, 4 },
        { "the background fading", &two, 0.5f, &menuMoved, 0.5f, false, 4 },
        { "the background at half alpha", &two, 0.5f, &menuMoved, 0.5f, false, 4 },
        { "the background at half alpha still", &two, 0.5f, &menuMoved, 0.5f, false, 4 },
        { "the background whole again", &two, 1.0f, &menuMoved, 0.5f, false, 4 },
        { "whole and unchanged: kept", &two, 1.0f, &menuMoved, 0.5f, false, 2 },
        { "whole and unchanged again: copied", &two, 1.0f, &menuMoved, 0.5f, false, 0 },
    };
    const float clears[2][4] = { { 1.0f, 0.0f, 0.0f, 1.0f }, { 0.0f, 0.0f, 1.0f, 1.0f } };
    ForgetKeptGuiBackground();
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        const Step& s = steps[i];
        TestRenderTarget& target = s.Small ? small : large;
        PrepareGuiDraw((int)target.Side);
        for (CGuiPanel* panel : all) {
            panel->WriteScreenConstants();
        }
        // Alpha stays on a panel from step to step, so both values are written each time, also
        // when they are 1.
        s.Background->Alpha = s.BackgroundAlpha;
        s.Menu->Alpha = s.MenuAlpha;
        // The background has to come first: it is the leading panel whose opaque run lets the pass
        // be kept.
        CGuiPanel* pass[] = { s.Background, s.Menu };
        const GuiFrame old = DrawGuiPassFrame(pass, 2, target, clears[i % 2], false);
        const GuiFrame frame = DrawGuiPassFrame(pass, 2, target, clears[i % 2], true);
        EXPECT_EQ(0, DifferingPixels(old.Pixels, frame.Pixels)) << s.What;
        EXPECT_EQ(4, old.Draws) << s.What;
        EXPECT_EQ(s.Draws, frame.Draws) << s.What;
    }
    EndKeptDrawing(all);
}

// Checks the vertices that GuiPanelDraw leaves in the shared vertex list, so no target is needed.
// Four vertices per sprite go top-left, top-right, bottom-left, bottom-right, and vertex n of
// sprite s has index 4 * s + n: 6 is the bottom-left of the second sprite.
TEST_F(GuiDraw, SpriteGeometryFollowsScaleRotationAndLineWidth)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"GuiDrawFixtures", L"geometry.pan",
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 10 0 4 "
                            "Scale: 2 1 Size: 99 99 } }\n"
                            "SpriteHolder: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 10 0 4 "
                            "Rotation: 1.5707964 } }\n"
                            "SpriteLine: { Sprite: { Texture: GuiDrawFixtures\\Yellow.dds SourceRect: 0 8 0 8 "
                            "Trans2: 10 0 Size: 4 4 } }\n")
                   .c_str());
    GuiPanelDraw(&panel);
    const CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(panel.VertexBuffer.ListIndex);
    ASSERT_NE(nullptr, list);
    // Three quads. The check is fatal because the corners below read up to vertex 11.
    ASSERT_EQ(12, panel.VertexBuffer.VertexCount);
    const VertexXYZRGBAUV* v = list->Vertices.Data;
    struct Corner {
        int         Vertex;
        float       X, Y;
        const char* What;
    };
    // With y pointing down, a quarter turn takes (x, y) to (-y, x): the top-right (10, 0) goes to
    // (0, 10) and the bottom-left (0, 4) to (-4, 0). The line runs from the sprite's origin to
    // Trans2 and spreads half its width, 2, to either side.
    const Corner corners[] = {
        { 1, 20.0f, 0.0f, "scaled sprite: 10 texels wide at scale 2, its Size plays no part" },
        { 3, 20.0f, 4.0f, "scaled sprite bottom-right" },
        { 5, 0.0f, 10.0f, "sprite turned a quarter: top-right goes down" },
        { 6, -4.0f, 0.0f, "sprite turned a quarter: bottom-left goes left" },
        { 8, 0.0f, 2.0f, "line from (0, 0) to (10, 0), 4 wide: first side" },
        { 9, 0.0f, -2.0f, "line: second side" },
        { 11, 10.0f, -2.0f, "line: far end" },
    };
    for (const Corner& c : corners) {
        // The rotation given is a float close to a quarter turn, so its cosine isn't exactly zero
        // and the corners may be off by a tiny amount.
        EXPECT_NEAR(c.X, v[c.Vertex].Position[0], 1e-4f) << c.What;
        EXPECT_NEAR(c.Y, v[c.Vertex].Position[1], 1e-4f) << c.What;
    }
    panel.ReleaseControls();
}

// Pins the record by byte offset, not by member name, because the shaders find their constants by
// place. Moving or resizing a member of GuiDrawConstants shows up here even when the C++ code
// still compiles.
TEST_F(GuiDraw, ConstantRecordLayout)
{
    CGuiPanel panel;
    panel.Position = qeFloat2(30.0f, 40.0f);
    panel.Scale = qeFloat2(2.0f, 3.0f);
    panel.Alpha = 0.5f;
    QEngine->GuiBrightness = 1.0f;
    QEngine->RunTime = 12.5;
    GuiDrawConstants record;
    FillGuiDrawConstants(&panel, &record);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    // Copies the bytes out instead of casting the pointer, which keeps reading a float at an
    // arbitrary offset well defined.
    auto at = [bytes](size_t offset) {
        float value;
        memcpy(&value, bytes + offset, sizeof(value));
        return value;
    };
    struct Field {
        size_t      Offset;
        float       Expected;
        const char* What;
    };
    // The world matrix takes bytes 0 to 63, four bytes per float. It is stored transposed, so the
    // moves are the fourth float of their rows: 3 * 4 = 12 for x and (4 + 3) * 4 = 28 for y. The
    // scales lie on the diagonal at 0 and 20.
    const Field fields[] = {
        { 0, 2.0f, "world x scale" },       { 20, 3.0f, "world y scale" },       { 12, 30.0f, "x move, transposed" },
        { 28, 40.0f, "y move, transposed" }, { 60, 1.0f, "world w" },             { 64, 1.0f, "panel colour red" },
        { 76, 0.5f, "panel alpha" },         { 88, 1.3f, "brightness at 100" },   { 92, 12.5f, "time" },
        { 128, 1.0f, "glow colour before the first run" }, { 192, 1.0f, "reserved x" }, { 200, 0.0f, "reserved z" },
    };
    for (const Field& f : fields) {
        EXPECT_NEAR(f.Expected, at(f.Offset), 1e-5f) << f.What;
    }
    // The lower end of the range: a setting of 0 gives a factor of 0.7 and a setting of 1 gave 1.3
    // above, so the darkest setting still shows the GUI.
    QEngine->GuiBrightness = 0.0f;
    FillGuiDrawConstants(&panel, &record);
    EXPECT_NEAR(0.7f, record.Brightness, 1e-6f);
    QEngine->GuiBrightness = 0.5f;

    // Zeroed first, so the values checked below can only come from the four members set here.
    DrawRun run = {};
    run.Int1 = 0x8000;
    run.Int2 = 3;
    run.Vector2[2] = 0.75f;
    run.Vector1[0] = 5.0f;
    SetGuiDrawRunConstants(run, &record);
    uint32_t flags;
    int32_t  sampler;
    // Flags and sampler are integers in the record and are copied as such; read through the float
    // helper, their bits would mean another number.
    memcpy(&flags, bytes + 96, 4);
    memcpy(&sampler, bytes + 108, 4);
    EXPECT_EQ(0x8000u, flags);
    EXPECT_EQ(3, sampler);
    // The third component of Vector2 is found at 120, which puts its start at 112. Vector1 starts
    // at 160.
    EXPECT_EQ(0.75f, at(120));
    EXPECT_EQ(5.0f, at(160));
}

TEST_F(GuiDraw, StartUpLoadsShadersAndPanelsAndShutdownGivesThemBack)
{
    EXPECT_GE(GuiEffectsShader, 0);
    EXPECT_GE(GuiBrightnessShader, 0);
    EXPECT_GE(GuiBlurMaskShader, 0);
    // The number of the error shader could pass the checks for 0 and above, so a failed load has
    // to be told apart here.
    EXPECT_NE(GuiEffectsShader, ErrorShaderNumber);
    EXPECT_STREQ(L"PNL_LOADING", GetLoadingPanel()->KeyName);
    EXPECT_STREQ(L"PNL_LOADINGMOVIE", GetLoadingMoviePanel()->KeyName);
    EXPECT_STREQ(L"PNL_CURSOR", GetCursorPanel()->KeyName);
    EXPECT_GT(GetLoadingPanel()->Sprite3x3Holder.ElementNum(), 0u) << "the loading panel has its frame";

    LogCapture log;
    // Expects a GUI that is already started. From here on each InitGui is followed by a ReleaseGui
    // before the settings change again. The panel objects can still be reached after the release,
    // but their holders are empty.
    ReleaseGui();
    EXPECT_EQ(-1, GuiEffectsShader);
    EXPECT_EQ(0u, GetLoadingPanel()->SpriteHolder.ElementNum());
    EXPECT_EQ(0u, GetCursorPanel()->SpriteHolder.ElementNum());
    EXPECT_FALSE(log.Contains("Error!"));

    // The editor's start-up has no blur mask, and its release kills none.
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    InitGui();
    EXPECT_GE(GuiEffectsShader, 0);
    EXPECT_EQ(-1, GuiBlurMaskShader);
    EXPECT_GT(GetLoadingPanel()->SpriteHolder.ElementNum(), 0u);
    ReleaseGui();
    EXPECT_EQ(0u, GetLoadingPanel()->SpriteHolder.ElementNum()) << "the editor gives its loading panels back too";
    EXPECT_EQ(0u, GetLoadingMoviePanel()->SpriteHolder.ElementNum());

    // With scaling on and both factors 2, the cursor panel's size doubles.
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->GuiScaling = 1;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 2.0f;
    InitGui();
    // Twice the unscaled 32.
    EXPECT_EQ(64.0f, GetCursorPanel()->Size.x);
    EXPECT_EQ(64.0f, GetCursorPanel()->Size.y);
    ReleaseGui();
    // These settings belong to the whole engine and would scale the panels of any GUI start-up
    // after this test.
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
}

// Reads the size back from each panel's constant buffer on the device, so it checks what the
// shaders get and not just a value held in memory.
TEST_F(GuiDraw, ResizeGivesEveryPanelTheNewSize)
{
    for (int i = 0; i < 5; i++) {
        // The table holds the panels by pointer, and they are deleted through it at the end of the
        // test.
        CGuiPanel* panel = PanelTable.Add(new CGuiPanel);
        panel->Load(WriteFixture(L"GuiDrawFixtures", L"empty.pan", "Size: 4 4\n").c_str());
    }
    // Both sides differ from the usual 256 and from each other, so neither an old value nor a swap
    // of width and height can pass.
    QEngine->BackBufferWidth = 640;
    QEngine->BackBufferHeight = 480;
    UpdatePanelScreenConstants();
    RenderDevice* device = GetRenderDevice();
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        ID3D11Buffer* buffer = PanelTable[i]->VertexBuffer.ConstantBuffer;
        ASSERT_NE(nullptr, buffer);
        D3D11_BUFFER_DESC desc = {};
        buffer->GetDesc(&desc);
        // A staging copy is used because the CPU can read that kind of buffer. Direct3D 11 allows
        // no bind flags on it, so they are cleared, while the byte width stays as it was because
        // CopyResource needs equal sizes.
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        ID3D11Buffer* staging = nullptr;
        ASSERT_TRUE(SUCCEEDED(device->Device->CreateBuffer(&desc, nullptr, &staging)));
        device->Context->CopyResource(staging, buffer);
        D3D11_MAPPED_SUBRESOURCE mapped = {};
        // Without the do-not-wait flag, Map blocks until the copy is finished, so no flush or
        // query is needed.
        ASSERT_TRUE(SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped)));
        const float* values = static_cast<const float*>(mapped.pData);
        // Floats 16 and 17 are bytes 64 and 68, right after the space of one 4 x 4 matrix. In
        // GuiDrawConstants offset 64 holds the panel colour, so this buffer has a layout of its
        // own.
        EXPECT_EQ(640.0f, values[16]) << "panel " << i;
        EXPECT_EQ(480.0f, values[17]) << "panel " << i;
        device->Context->Unmap(staging, 0);
        staging->Release();
    }
    // Goes before the deletion below, after which the panels can't be reached any more.
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        PanelTable[i]->ReleaseControls();
    }
    PanelTable.DeleteAllPointers();
    UpdatePanelScreenConstants();   // an empty table
    // Put back by hand, as the back buffer size is engine-wide and later code would otherwise work
    // with 640 x 480.
    QEngine->BackBufferWidth = TARGET_SIDE;
    QEngine->BackBufferHeight = TARGET_SIDE;
}
