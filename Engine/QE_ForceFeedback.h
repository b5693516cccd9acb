#pragma once
// Pad rumble. Effects are CGraph2 curves over time whose two values drive the left
// (low-frequency) and right (high-frequency) motors on the 0..65535 scale. Named
// effects come from "Base\ForceFeedback.mvds" under the data folder; scripts start a
// named effect or an ad-hoc constant one; each game update averages the playing
// effects and sends the two speeds to the first connected pad.

#include "QE_Types.h"
#include "QE_Graph.h"
#include "QE_Container.h"

const int FORCE_FEEDBACK_NAME_CAPACITY = 64;

class ForceFeedbackEffect : public CGraph2 {
public:
    ForceFeedbackEffect() : Remaining(0.0f), AdHoc(false) { Name[0] = 0; }
    ~ForceFeedbackEffect() override { ReleasePoints(); }

    wChar Name[FORCE_FEEDBACK_NAME_CAPACITY];
    float Remaining;                           // seconds left; set when the effect starts
    bool  AdHoc;                               // made by a "Play" statement, owned by the playing list
};

void LoadForceFeedback();                      // once, at engine initialisation
void ReleaseForceFeedback();
void PlayForceFeedback(int leftMotor, int rightMotor, float duration);   // the "Play" statement
void PlayPredefinedForceFeedback(const wChar* name);                      // the "PlayPredefined" statement
void UpdateForceFeedback(float timeStep);      // once per game update

CContainer<ForceFeedbackEffect>& GetPredefinedForceFeedback();
CContainer<ForceFeedbackEffect>& GetPlayingForceFeedback();
