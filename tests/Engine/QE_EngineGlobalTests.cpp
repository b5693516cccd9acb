#include "Engine/QE_EngineGlobal.h"
#include "Support/EngineRootEnvironment.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using EngineRootTeardown = FreshEngineRootTest;

TEST_F(EngineRootTeardown, MaterialListFirstThenTheCurvesThreeWideFirstAndTheShakeCurveLast)
{
    // A second root, torn down while the first one keeps the log running; every curve
    // still holds a point, so each reports itself as it goes.
    QE_EngineGlobalClass* root = new QE_EngineGlobalClass();
    root->IsometryCameraGraph.AddPoint(0.0f, qeFloat3(1.0f, 2.0f, 3.0f));
    root->HudHintTranspCurve.AddPoint(0.0f, 1.0f);
    root->HudWarningCurve.AddPoint(0.0f, 1.0f);
    root->HudWarningCurve.AddPoint(1.0f, 0.0f);
    root->CameraShakeCurve.AddPoint(0.0f, qeFloat2(0.0f, 0.0f));
    LogCapture log;
    delete root;
    const std::string text = log.Text();
    const char* inOrder[] = {
        "CMaterialList::AnimatedTextures 0 32",
        "Error! CGraph3 Release Nodes.ElementNum() 1 > 0",
        "Error! CGraph Release Nodes.ElementNum() 2 > 0",    // the warning curve, declared after the hint curve
        "Error! CGraph Release Nodes.ElementNum() 1 > 0",
        "Error! CGraph2 Release Nodes.ElementNum() 1 > 0",
    };
    size_t at = 0;
    for (const char* line : inOrder) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found + 1;
    }
}

TEST_F(EngineRootTeardown, EngineResourceIdsAndCameraStartAtTheirDefaults)
{
    EXPECT_EQ(QEngine->ScreenshotRequest, 0);
    EXPECT_EQ(QEngine->TestScriptRequest, 0);
    EXPECT_EQ(QEngine->MainMenuShown, 0);
    EXPECT_FLOAT_EQ(QEngine->NearPlaneDistance, 2.0f);
    EXPECT_FLOAT_EQ(QEngine->Camera.Zoom, 0.2f);
    EXPECT_EQ(QEngine->IsometryCameraGraph.GetPointNum(), 0);
}

}  // namespace
