#pragma once
// The set-up the map editor's panel tests share: the game's own panel files loaded as the
// front end loads them, an editor panel looked up by its id, a camera whose pick rays are
// easy to follow, and the panels given back after each test and after a file's tests.
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Math.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>

// After the tests of one file: the GUI (its shaders and panels) and the base tables given back.
class EditorPanelsRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseBase();
    }
};

// Registers EditorPanelsRelease for the tests of the calling file.
inline ::testing::Environment* AddEditorPanelsRelease(const char* file = __builtin_FILE())
{
    return AddFileTestEnvironment(new EditorPanelsRelease, file);
}

// The panel of the id from the loaded panel table; a test without it stops here. Call it in
// ASSERT_NO_FATAL_FAILURE.
inline void FindEditorPanel(int32_t id, CGuiPanel** panel)
{
    *panel = GetPanelById(id);
    ASSERT_NE(nullptr, *panel) << "no panel " << id;
}

// The front end's panels readied (LoadFrontEndPanels: Panels.pan, the texts, no key held),
// then the panel of the id. Call it in ASSERT_NO_FATAL_FAILURE.
inline void LoadEditorPanel(int32_t id, CGuiPanel** panel)
{
    ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
    ASSERT_NO_FATAL_FAILURE(FindEditorPanel(id, panel));
}

// After a test: the panels' styles and the draw order given back (the next test loads the
// panel files again).
inline void ReleaseEditorPanels()
{
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}

// The end of a frame for the panel's edit boxes: their one-frame "text changed" flags gone,
// as the GUI's next update leaves them.
inline void ForgetTypedText(CGuiPanel* panel)
{
    for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
        panel->EditBox[i]->TextChanged = false;
    }
}

// Identity view and projection over a 1000 x 1000 back buffer, the camera at the eye: the
// mouse at (px, py) sends the ray along (px / 500 - 1, 1 - py / 500, 1) from the eye.
inline void LookThroughIdentityCamera(const qeFloat3& eye)
{
    QEngine->BackBufferWidth = 1000;
    QEngine->BackBufferHeight = 1000;
    MakeIdentityMatrix(QEngine->Camera.View);
    MakeIdentityMatrix(QEngine->Camera.Projection);
    QEngine->Camera.Position = eye;
}
