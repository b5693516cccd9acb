#pragma once
// The tutorial step scheduler: once per in-game frame it decides which step of the
// tutorial table (base table 74) the tutorial panel shows next, and closes a step a
// little after the player has done what it asked.

const int TUTORIAL_PANEL     = 33;
const int TUTORIAL_TABLE     = 74;
const int TUTORIAL_LAST_STEP = 17;             // later steps are never started

// One step per row of the tutorial table, all not shown; no step on screen. Called
// when a game is started or loaded.
void ResetTutorialSteps();

// One frame of the scheduler; with hold set no new step starts this frame.
void UpdateTutorialSteps(bool hold);

// Ends the current step without showing it: what happens to a step while the tutorial
// option is off.
void EndTutorialStepUnshown();

// Shows the step (the tutorial panel with that row of the tutorial table), or with the
// tutorial option off ends it unshown.
void ShowTutorialStep(int step);

// The player has just done what the step on screen asks: when it is that step and not
// done yet, it is done and stays a short while on screen. The camera, the hot keys and
// the panels report their steps through it.
void CompleteTutorialStepIfCurrent(int step);
