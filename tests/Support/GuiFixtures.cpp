/*
 * Prepares the engine's global state for GUI tests and draws panels into a test target whose
 * texels the tests can compare. PrepareGuiRoot makes the root if needed, while PrepareGuiDraw
 * writes to QEngine directly and so needs one to exist. The settings stay in the shared root after
 * a test, so each test prepares its own.
 */
#include "GuiFixtures.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

std::wstring WriteFixture(const std::wstring& folder, const std::wstring& name, const std::string& text)
{
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring path = folder + L"\\" + name;
    WriteFileBytes(path, text);
    return path;
}

void PrepareGuiRoot()
{
    EnsureEngineRoot();
    QEngine->BackBufferWidth = 1920;
    QEngine->BackBufferHeight = 1080;
    QEngine->GuiScaling = 0;
}

void PrepareGuiDraw(int side)
{
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->GuiScaling = 0;
    QEngine->BackBufferWidth = side;
    QEngine->BackBufferHeight = side;
    // The shader's index is negative until InitGui has run, so repeated calls don't initialise
    // again.
    if (GuiEffectsShader < 0) {
        InitGui();
    }
}

std::vector<uint32_t> DrawPanelInto(CGuiPanel* panel, TestRenderTarget& target)
{
    target.Clear();
    GuiPanelDraw(panel);
    RenderGuiPanel(panel);
    return target.Read();
}

std::vector<uint32_t> DrawPanelWithItsTextures(CGuiPanel* panel, int side, float x, float y)
{
    panel->UpdateControlPositions(qeFloat2(x, y));
    // At most 2000 rounds with a 1 ms sleep each: a texture that never gets ready delays the test
    // by some seconds instead of hanging it, and the panel is drawn anyway.
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    TestRenderTarget target((uint32_t)side);
    return DrawPanelInto(panel, target);
}

namespace {

class GuiReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override { ReleaseGui(); }
};

} // namespace

::testing::Environment* AddGuiReleaseEnvironment(const char* file)
{
    // Passes file on explicitly, because the default argument would name this source file instead
    // of the caller's.
    return AddFileTestEnvironment(new GuiReleaseEnvironment, file);
}

void LoadFrontEndPanels()
{
    PrepareGuiRoot();
    QEngine->ApplicationKind = APPLICATION_GAME;
    // Tables left by an earlier test are kept, so the base list is loaded only while there are
    // none.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    QEngine->gameLanguage = 0;
    InitTextTables();
    QEngine->Options.LoadGameConfigurationDefault(true);
    QEngine->Options.ApplySettings(true);
    memset(Input.keyStates, 0, sizeof(Input.keyStates));
    LoadPanelList(L"Data\\Panels\\Panels.pan");
    // A failed ASSERT leaves only this function, so the caller has to check for the fatal failure
    // itself.
    ASSERT_GT(PanelTable.ElementNum(), 55u);
}
