/*
 * Renders whole frames on a test device and checks what comes out, once as screenshot files and
 * once as pixels of the back buffer. The fixture loads the base tables and post effects a single
 * time, and clears the screenshot folder around each test so that file counts start from nothing.
 * The drawing test builds a yellow panel and a magenta cursor from small files, and then looks at
 * points chosen to lie on one layer or another.
 */
#include "EngineLocal/QE_Render.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_BaseTable.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_PostEffectShaders.h"
#include "Engine/QE_RenderDevice.h"
#include "Support/LogCapture.h"
#include "Support/TestDevice.h"
#include "Support/FileTestEnvironment.h"
#include "Support/GuiFixtures.h"
#include "Support/TestFiles.h"
#include "Engine/GUI/QE_GUI_Init.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Engine/GUI/QE_GUI_Cursor.h"
#include "Engine/QE_Input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Frame render test", true), 0);

// The separate panels live as long as the program: give them back before it ends.
class GuiReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override { ReleaseGui(); }
};
const auto* const GuiRelease = AddFileTestEnvironment(new GuiReleaseEnvironment);

// Colours are written as alpha, blue, green, red from the highest byte down: yellow has no blue
// and magenta no green.
const uint32_t YELLOW = 0xFF00FFFFu;
const uint32_t MAGENTA = 0xFFFF00FFu;

std::vector<std::wstring> ScreenshotFiles()
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Screenshots\\Dunmarrow2_*.png", &found);
    // Without a match, or without the folder, the search fails and the empty list stands for "no
    // screenshots".
    if (search == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        files.push_back(std::wstring(L"Screenshots\\") + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

void RemoveScreenshots()
{
    for (const std::wstring& file : ScreenshotFiles()) {
        // The files go first, because Windows removes only an empty folder. If something else lies
        // in it the folder stays, which does no harm to the count.
        DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(L"Screenshots");
}

class FrameRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The flag keeps the engine's set-up to one run in the program, even if the suite is
        // entered again. Without a device nothing is set up here, and SetUp then fails each test
        // before its body runs.
        if (!HasTestDevice() || Initialised) {
            return;
        }
        QEngine->ApplicationKind = APPLICATION_GAME;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        InitPostEffects();
        Initialised = true;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        ASSERT_TRUE(Initialised);
        RemoveScreenshots();
    }
    void TearDown() override
    {
        // Flow state and request are global: a request that is still pending, as after the main
        // menu row, would otherwise be carried into the next test's frame.
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        QEngine->ScreenshotRequest = 0;
        RemoveScreenshots();
    }
    static bool Initialised;
};
bool FrameRender::Initialised = false;

TEST_F(FrameRender, ScreenshotRequestWritesTwoPngsOfTheWindowSizeInAGameOnly)
{
    struct Case {
        int32_t FlowState;
        size_t  Files;
        int32_t RequestAfter;
    };
    // In the game the request is used up and gives two files. In the main menu it gives none and
    // stays at 1, so the frame must leave it pending instead of dropping it.
    const Case cases[] = {
        { EGPS_INGAME, 2, 0 },
        { EGPS_MAINMENU, 0, 1 },               // the front end has no world to show
    };
    for (const Case& c : cases) {
        RemoveScreenshots();
        GameGlobal.GameFlowState = c.FlowState;
        QEngine->ScreenshotRequest = 1;
        LogCapture log;
        Render();
        EXPECT_EQ(QEngine->ScreenshotRequest, c.RequestAfter) << c.FlowState;
        const std::vector<std::wstring> files = ScreenshotFiles();
        ASSERT_EQ(files.size(), c.Files) << c.FlowState;
        for (const std::wstring& file : files) {
            uint32_t width = 0, height = 0;
            const std::vector<uint32_t> texels = ReadImageFile(file, &width, &height);
            EXPECT_FALSE(texels.empty());
            // Both pictures must be as large as the back buffer, and neither may come back empty
            // from the image reader.
            EXPECT_EQ((int)width, QEngine->BackBufferWidth);
            EXPECT_EQ((int)height, QEngine->BackBufferHeight);
        }
        if (c.Files) {
            for (const char* line : { "SaveScreenShot>>>>>", "SaveScreenShot A", "SaveScreenShot B", "SaveScreenShot<<<<<<",
                                      "TakeScreenShot <Screenshots\\Dunmarrow2_", "TakeScreenShot <<<<<<<" }) {
                EXPECT_TRUE(log.Contains(line)) << line;
            }
        }
    }
}

// The GUI panel over the scene and the software cursor over the panel, read back from the
// back buffer where each lies.
TEST_F(FrameRender, CursorIsDrawnOverThePanelAndThePanelOverTheScene)
{
    QEngine->GuiScaling = 0;
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CreateDirectoryW(L"FrameFixtures", nullptr);
    WriteFileBytes(L"FrameFixtures\\Yellow.dds", SolidDds(8, YELLOW));
    WriteFileBytes(L"FrameFixtures\\Magenta.dds", SolidDds(8, MAGENTA));
    CGuiPanel* panel = PanelTable.Add(new CGuiPanel);
    panel->Load(WriteFixture(L"FrameFixtures", L"panel.pan",
                             "Size: 200 200\n"
                             "SpriteHolder: { Position: 0 0 Sprite: { Texture: FrameFixtures\\Yellow.dds "
                             "SourceRect: 0 8 0 8 Scale: 25 25 } }\n")
                    .c_str());
    // The sprite is 8 x 25 = 200 pixels wide and high, so the panel covers 100 to 300 on both
    // axes: 120 and 250 lie on it, 50 lies beside it.
    panel->Position = qeFloat2(100.0f, 100.0f);
    panel->Visible = true;
    // The draw order holds indexes into PanelTable, and 0 is the panel just added. This relies on
    // the table being empty before, as does the clean-up through PanelTable[0].
    PanelDrawOrder.AddValue(0);
    // The cursor table's first cursor: a 16-pixel magenta square whose sprite follows the mouse.
    ASSERT_TRUE(LoadCursorTable(WriteFixture(L"FrameFixtures", L"CursorsTable.ctb",
                                             "Cursor: { Sprite: { Texture: FrameFixtures\\Magenta.dds "
                                             "SourceRect: 0 8 0 8 Scale: 2 2 } }\n")
                                    .c_str()));
    QEngine->ApplicationKind = APPLICATION_GAME;

    struct Case {
        uint8_t CursorWanted;
        bool    CursorDrawn;
    };
    const Case cases[] = { { 1, true }, { 0, false } };
    for (const Case& c : cases) {
        QEngine->InputDeviceKind = 0;
        QEngine->CursorWanted = c.CursorWanted;
        // The cursor covers 8 x 2 = 16 pixels from 150, up to about 166. So 157 is under it, while
        // 170 is past it and shows the panel again.
        Input.Cursor.renderPos = qeFloat2(150.0f, 150.0f);
        SelectCursor(0, 0.0f, 0.0f);            // as the game update does each frame
        Render();
        RenderDevice* device = GetRenderDevice();
        ID3D11Resource* resource = nullptr;
        device->BackBufferView->GetResource(&resource);
        ASSERT_NE(resource, nullptr);
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
        resource->Release();
        ASSERT_GE(width, 400u);
        ASSERT_GE(height, 400u);
        // The alpha is forced to full before comparing, so only the colour counts and not what the
        // passes left in the alpha channel.
        auto at = [&](int x, int y) { return shown[(size_t)y * width + x] | 0xFF000000u; };
        EXPECT_NE(at(50, 50), YELLOW);                 // the scene beside the panel
        EXPECT_NE(at(50, 50), MAGENTA);
        EXPECT_EQ(at(120, 120), YELLOW);               // the panel
        EXPECT_EQ(at(250, 250), YELLOW);
        // With the cursor not wanted, the same point must show the panel's yellow, which proves
        // that the magenta came from the cursor.
        EXPECT_EQ(at(157, 157), c.CursorDrawn ? MAGENTA : YELLOW) << (int)c.CursorWanted;   // the cursor over it
        EXPECT_EQ(at(170, 170), YELLOW);               // past the cursor's 16 pixels
        EXPECT_EQ(QEngine->CursorShown, c.CursorWanted);
    }
    // The draw order is emptied before the panel it refers to is deleted, and the panel gives back
    // its controls while it still exists.
    PanelDrawOrder.DeleteAllPointers();
    PanelTable[0]->ReleaseControls();
    PanelTable.DeleteAllPointers();
    // The last row left the cursor unwanted, so the flag is raised again for whatever renders
    // next.
    QEngine->CursorWanted = 1;
}

}  // namespace
