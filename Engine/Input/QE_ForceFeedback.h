#pragma once
// Pad rumble. Effects are CGraph2 curves over time whose two values drive the left
// (low-frequency) and right (high-frequency) motors on the 0..65535 scale. Named
// effects come from "Base\ForceFeedback.mvds" under the data folder; scripts start a
// named effect or an ad-hoc constant one; each game update averages the playing
// effects and sends the two speeds to the first connected pad.

#include "QE_Types.h"
#include "QE_Graph.h"
#include "QE_Container.h"

#include <cstdint>

const int FORCE_FEEDBACK_NAME_CAPACITY = 64;

class ForceFeedbackEffect : public CGraph2 {
public:
    ForceFeedbackEffect() : Remaining(0.0f), AdHoc(false) { Name[0] = 0; }
    ~ForceFeedbackEffect() override { ReleasePoints(); }

    wChar Name[FORCE_FEEDBACK_NAME_CAPACITY];
    float Remaining;                           // seconds left; set when the effect starts
    bool  AdHoc;                               // made by a "Play" statement, owned by the playing list
};

// Once, at engine initialisation, from "<data folder>\Base\ForceFeedback.mvds" (another
// file when a path is given).
void LoadForceFeedback(const wChar* path = nullptr);
// Rewrites the effect file from the whole list of named effects, in list order (another
// file when a path is given). A name is written as one word (blanks become underscores,
// logged), an empty one not at all. False, logged, when the file cannot be written.
bool SaveForceFeedbackGraphs(const wChar* path = nullptr);
void ReleaseForceFeedback();
void PlayForceFeedback(int leftMotor, int rightMotor, float duration);   // the "Play" statement
void PlayPredefinedForceFeedback(const wChar* name);                      // the "PlayPredefined" statement
// Plays a copy of the curve on the pad (the editor's test of a curve being edited).
void PlayForceFeedbackGraph(const CGraph2& curve);
void UpdateForceFeedback(float timeStep);      // once per game update

// The force-feedback object of the script language. The parser names a statement's
// command; the interpreter hands over the statement with the types and indices of its
// three variables and the script that holds their values.
enum ESFForceFeedback { ESFForceFeedback_None = -1, ESFForceFeedback_Play = 0, ESFForceFeedback_PlayPredefined = 1 };
enum EScriptVariableType { SCRIPT_VAR_INT = 0, SCRIPT_VAR_FLOAT = 1, SCRIPT_VAR_STRING = 3 };

struct ForceFeedbackStatement {
    int32_t Command = ESFForceFeedback_None;
    int32_t VarType[3] = { -1, -1, -1 };
    int32_t VarIndex[3] = { -1, -1, -1 };
};

class ForceFeedbackScript {
public:
    virtual ~ForceFeedbackScript() {}
    virtual int32_t      IntVariable(int32_t index) const = 0;
    virtual float        FloatVariable(int32_t index) const = 0;
    virtual const wChar* StringVariable(int32_t index) const = 0;
    virtual const wChar* Name() const = 0;
};

// Sets the statement's command from "Play" or "PlayPredefined"; any other name is
// logged with its line and script, and false is returned.
bool ProcessScriptObjectForceFeedbackFunction(ForceFeedbackStatement* statement, const wChar* commandName, int line,
                                              const wChar* scriptName);
void ParseScriptObjectForceFeedback(const ForceFeedbackScript& script, const ForceFeedbackStatement& statement,
                                    int number);

CContainer<ForceFeedbackEffect>& GetPredefinedForceFeedback();
CContainer<ForceFeedbackEffect>& GetPlayingForceFeedback();
