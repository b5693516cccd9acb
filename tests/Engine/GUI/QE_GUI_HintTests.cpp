// Hint requests: the three setters and the frame-by-frame move from requested to shown.
#include "QE_GUI_Hint.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

class HintRequests : public FreshEngineRootTest {};

TEST_F(HintRequests, RequestedHoldsWhileAskedAndShownFollowsAFrameLater)
{
    HintRequestRecord& hint = QEngine->HintRequest;
    struct Frame {
        bool Ask;
        int  Requested, Shown;             // after the frame's roll and the control's update
    };
    // The roll moves Requested into Shown and clears it, then the setter raises it again. So frame
    // 1 gives 1, 0 and frame 2 gives 1, 1. In frame 3 nobody asks, yet Shown still holds frame 2's
    // request; frame 4 clears it.
    const Frame frames[] = { { true, 1, 0 }, { true, 1, 1 }, { false, 0, 1 }, { false, 0, 0 } };
    for (const Frame& f : frames) {
        AdvanceHintRequest(QEngine);
        if (f.Ask) {
            SetHintWithId(QEngine, 5, 3);
        }
        EXPECT_EQ(f.Requested, hint.Requested);
        EXPECT_EQ(f.Shown, hint.Shown);
    }
    // Kind and Item outlast the request that set them.
    EXPECT_EQ(5, hint.Kind);
    EXPECT_EQ(3, hint.Item);
}

TEST_F(HintRequests, TextsAreCutToTheirFields)
{
    const std::wstring longText(200, L'x');
    SetHintWithText(QEngine, 9, longText.c_str());
    // Of 200 characters 127 remain, followed by the terminator.
    EXPECT_EQ(127u, wcslen(QEngine->HintRequest.Text));
    EXPECT_EQ(-1, QEngine->HintRequest.Item);
    EXPECT_EQ(9, QEngine->HintRequest.Kind);

    // The capture begins after the first cut, so the message has to come from the free text.
    LogCapture log;
    const std::wstring longer(300, L'y');
    SetHintText(longer.c_str());
    EXPECT_EQ(255u, wcslen(QEngine->HintRequest.FreeText));
    EXPECT_EQ(HINT_KIND_FREE_TEXT, QEngine->HintRequest.Kind);
    EXPECT_EQ(0, QEngine->HintRequest.Item);
    EXPECT_EQ(0u, wcslen(QEngine->HintRequest.Text));
    EXPECT_TRUE(log.Contains("Error, void copywchar(), Str1Source larger than destination<"));
}

TEST_F(HintRequests, EmptyFreeTextChangesNothingAndTheEditorOnlyMarksIt)
{
    SetHintWithId(QEngine, 4, 2);
    // Cleared by hand, so that a request raised by either call below would show.
    QEngine->HintRequest.Requested = 0;
    SetHintText(L"");
    EXPECT_EQ(0, QEngine->HintRequest.Requested);
    EXPECT_EQ(4, QEngine->HintRequest.Kind);

    QEngine->ApplicationKind = APPLICATION_EDITOR;
    SetHintText(L"Editor line");
    EXPECT_STREQ(L"Editor line", QEngine->HintRequest.FreeText);
    // In the editor the text is stored and marked as pending, but no request is raised.
    EXPECT_EQ(1, QEngine->HintRequest.FreeTextPending);
    EXPECT_EQ(0, QEngine->HintRequest.Requested);
}
