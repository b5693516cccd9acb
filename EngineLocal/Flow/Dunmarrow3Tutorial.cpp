#include "Dunmarrow3Tutorial.h"
#include "QE_GUI_Panel.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_BuildingServices.h"
#include "QE_GUI_Panel.h"

#include <climits>

static const float TUTORIAL_START_WAIT   = 5.0f;   // seconds of the first frames in which nothing starts
static const float TUTORIAL_CLOSE_DELAY  = 1.5f;   // a done step stays this long on screen
static const float TUTORIAL_NEXT_DELAY   = 2.0f;   // pause between two steps
static const float TUTORIAL_RETRY_DELAY  = 1.0f;   // wait before a step's condition is tested again
static const int   BUILDING_TABLE        = 32;
static const int   BUILDING_FINISHED     = 8;

static TutorialStep* StepAt(int index)
{
    CContainer<TutorialStep>& steps = GameGlobal.TutorialSteps;
    if (index < 0 || (uint32_t)index >= steps.ElementNum()) {
        return nullptr;
    }
    return steps[(uint32_t)index];
}

static void MarkStepDone(TutorialStep* step)
{
    if (step && step->State != 2) {
        step->State = 2;
        GameGlobal.TutorialCloseDelay = TUTORIAL_CLOSE_DELAY;
    }
}

void CompleteTutorialStepIfCurrent(int step)
{
    if (GameGlobal.TutorialCurrentStep == step) {
        MarkStepDone(StepAt(step));
    }
}

void ResetTutorialSteps()
{
    GameGlobal.TutorialSteps.DeleteAllPointers();
    for (int row = 0; row < GetBaseRowCount(TUTORIAL_TABLE); row++) {
        GameGlobal.TutorialSteps.AddNew();
    }
    GameGlobal.TutorialCurrentStep = -1;
    GameGlobal.TutorialNextStepDelay = TUTORIAL_NEXT_DELAY;
}

void EndTutorialStepUnshown()
{
    MarkStepDone(StepAt(GameGlobal.TutorialCurrentStep));
    GameGlobal.TutorialNextStepDelay = TUTORIAL_NEXT_DELAY;
    GameGlobal.TutorialCurrentStep = -1;
}

/*
================
ShowTutorialStep

With the tutorial option off a step is never shown: it ends at once, unshown, and the
next one follows after the usual delay. Otherwise the tutorial panel shows it.
================
*/
void ShowTutorialStep(int step)
{
    if (QEngine->TutorialOff) {
        EndTutorialStepUnshown();
        return;
    }
    ShowTutorialPanelPage(step);
}

// A done request counts only for the step on screen; any other is dropped.
static void TakeDoneRequest()
{
    if (GameGlobal.TutorialDoneRequest != -1 && GameGlobal.TutorialDoneRequest == GameGlobal.TutorialCurrentStep) {
        MarkStepDone(StepAt(GameGlobal.TutorialCurrentStep));
    }
    GameGlobal.TutorialDoneRequest = -1;
}

/*
================
StartWaitOver

Nothing starts in the first seconds of the process, except that the first step may
start at once while the player places the first hall of a new game (the town-centre
placement flag of the game update): its page must be on screen when the hall stands,
which closes it, or it would ask for a hall already built and hold every later step.
================
*/
static bool StartWaitOver()
{
    GameGlobal.TutorialStartTimer += QEngine->FrameDelta;
    if (GameGlobal.TutorialStartTimer >= TUTORIAL_START_WAIT) {
        return true;
    }
    TutorialStep* first = StepAt(0);
    if (GameGlobal.Player.TownCentrePlacement && first && first->State == 0) {
        GameGlobal.TutorialStartTimer = TUTORIAL_START_WAIT;
        return true;
    }
    return false;
}

// The step on screen: shown again when its panel went away, closed a little after it is done.
static void UpdateCurrentStep()
{
    int current = GameGlobal.TutorialCurrentStep;
    TutorialStep* step = StepAt(current);
    if (!step) {
        GameGlobal.TutorialCurrentStep = -1;
        return;
    }
    if (!IsPanelVisible(TUTORIAL_PANEL)) {
        ShowTutorialStep(current);
        return;
    }
    if (step->State != 2) {
        return;
    }
    GameGlobal.TutorialCloseDelay -= QEngine->FrameDelta;
    if (GameGlobal.TutorialCloseDelay > 0.0f) {
        return;
    }
    if (IsPanelVisible(TUTORIAL_PANEL)) {
        HidePanel(TUTORIAL_PANEL);
    }
    MarkStepDone(step);
    GameGlobal.TutorialNextStepDelay = TUTORIAL_NEXT_DELAY;
    GameGlobal.TutorialCurrentStep = -1;
}

// The first step not shown yet, up to the last step that starts; -1 when none may start now.
static int NextStepToStart()
{
    for (uint32_t i = 0; i < GameGlobal.TutorialSteps.ElementNum(); i++) {
        if (i == 5 && GameGlobal.Player.TownCentrePlacement) {
            return -1;   // steps 5 and later wait for the first hall
        }
        if (GameGlobal.TutorialSteps[i]->State == 0 && (int)i <= TUTORIAL_LAST_STEP) {
            return (int)i;
        }
    }
    return -1;
}

/*
================
StepConditionMet

Step 10 needs a finished gatherers' shelter, step 14 a sawmill of state 6 or more.
The template numbers are looked up once per process; a missing name gives -1, which
no building has, so the tutorial then stops at that step.
================
*/
static bool StepConditionMet(int step)
{
    static int gatherersShelter = GetFieldId(BUILDING_TABLE, L"GatherersShelter");
    static int sawmill = GetFieldId(BUILDING_TABLE, L"Sawmill");
    if (step == 10) {
        return CityHasProductionBuilding(gatherersShelter, BUILDING_FINISHED, BUILDING_FINISHED);
    }
    if (step == 14) {
        return CityHasProductionBuilding(sawmill, 6, INT_MAX);
    }
    return true;
}

static void StartNextStep(bool hold)
{
    if (hold) {
        return;
    }
    GameGlobal.TutorialNextStepDelay -= QEngine->FrameDelta;
    if (GameGlobal.TutorialNextStepDelay > 0.0f) {
        return;
    }
    int next = NextStepToStart();
    if (next < 0) {
        return;
    }
    if (!StepConditionMet(next)) {
        GameGlobal.TutorialNextStepDelay = TUTORIAL_RETRY_DELAY;   // later steps wait for this one
        return;
    }
    StepAt(next)->State = 1;
    GameGlobal.TutorialCurrentStep = next;
    ShowTutorialStep(next);
}

void UpdateTutorialSteps(bool hold)
{
    if (GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS) {
        return;
    }
    TakeDoneRequest();
    if (!StartWaitOver()) {
        return;
    }
    if (GameGlobal.TutorialCurrentStep != -1) {
        UpdateCurrentStep();
    } else {
        StartNextStep(hold);
    }
}
