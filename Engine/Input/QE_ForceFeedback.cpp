/*
 * Holds two lists of rumble curves: the named effects read from a text file, and the effects now
 * playing. Starting an effect puts a pointer on the playing list, either to a named effect itself
 * or to a freshly allocated ad-hoc one, and sets its remaining time. The update then samples each
 * playing curve, counts its time down and sends the averaged speeds to a pad. Script statements
 * arrive in two steps: a command name is turned into a number, and that number later selects the
 * play call. Named effects must be loaded before they can be started by name.
 */
#include "QE_ForceFeedback.h"
#include "QE_InputBackend.h"
#include "QE_TokenReader.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_Log.h"

namespace {

CContainer<ForceFeedbackEffect> PredefinedEffects;   // owned, for the program's life
// In start order; owns only its ad-hoc entries, so it never deletes the named ones.
struct PlayingList {
    CContainer<ForceFeedbackEffect> Effects;
    ~PlayingList()
    {
        for (uint32_t i = 0; i < Effects.ElementNum(); i++) {
            if (Effects[i]->AdHoc) {
                delete Effects[i];
            }
        }
        // Leaves the container empty before its own destructor runs, so the pointers to named
        // effects are not touched again.
        Effects.ClearPointers();
    }
};
// Must stay declared after PredefinedEffects: statics are destroyed in reverse order, and the
// destructor above reads AdHoc of named effects, which have to be alive then.
PlayingList Playing;
CContainer<ForceFeedbackEffect>& PlayingEffects = Playing.Effects;

float Duration(const ForceFeedbackEffect* effect)
{
    return effect->GetLastPointTime();
}

// Body of one "ForceFeedbackGraph:" up to its "}": its name and its nodes.
void ReadEffect(QE_TokenReader& reader, ForceFeedbackEffect* effect)
{
    // The opening "{" matches neither keyword and is passed over like any unknown token. The end
    // of the file ends the loop too.
    while (reader.Next() && !reader.Is(L"}")) {
        if (reader.Is(L"Name:")) {
            reader.ReadString(effect->Name, FORCE_FEEDBACK_NAME_CAPACITY);
        } else if (reader.Is(L"Node:")) {
            float node[3];
            if (reader.ReadFloats(node, 3)) {
                // A node is time, left, right: "Node: 0.5 20000 40000" asks for 20000 on the left
                // and 40000 on the right motor half a second in.
                effect->AddPoint(node[0], qeFloat2(node[1], node[2]));
            } else {
                LogMessage(L"Error! LoadForceFeedback, Node: without three numbers in <%s>", reader.Path());
            }
        }
    }
}

// Averages and clamps before the cast, since a float outside the 16-bit range must not be
// converted. Sums of 65535 and 20000 over 2 effects give 42767; a count of 0 gives 0 and avoids
// the division.
uint16_t MotorSpeed(float sum, int count)
{
    if (count <= 0) {
        return 0;
    }
    const float average = sum / (float)count;
    return average <= 0.0f ? 0 : average >= 65535.0f ? 65535 : (uint16_t)average;
}

}   // namespace

CContainer<ForceFeedbackEffect>& GetPredefinedForceFeedback()
{
    return PredefinedEffects;
}

CContainer<ForceFeedbackEffect>& GetPlayingForceFeedback()
{
    return PlayingEffects;
}

void LoadForceFeedback(const wChar* given)
{
    wChar path[FILEIO_TEXT_CAPACITY];
    FormatString(path, FILEIO_TEXT_CAPACITY, L"%s\\Base\\ForceFeedback.mvds", QEngine->DataFolder);
    if (given) {
        copywchar(given, FILEIO_TEXT_CAPACITY, path);
    }
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return;   // the file layer has logged it; named effects then do nothing
    }
    while (reader.Next()) {
        if (reader.Is(L"ForceFeedbackGraph:")) {
            // Appends without clearing the list, so a second load adds to the first, and its
            // effects win over earlier ones of the same name.
            ReadEffect(reader, PredefinedEffects.AddNew());
        }
    }
}

// The playing list goes first, because it may point at named effects and AdHoc is read through
// those pointers.
void ReleaseForceFeedback()
{
    for (uint32_t i = 0; i < PlayingEffects.ElementNum(); i++) {
        if (PlayingEffects[i]->AdHoc) {
            delete PlayingEffects[i];
        }
    }
    PlayingEffects.ClearPointers();
    PredefinedEffects.DeleteAllPointers();
}

void PlayForceFeedback(int leftMotor, int rightMotor, float duration)
{
    ForceFeedbackEffect* effect = new ForceFeedbackEffect;
    effect->AdHoc = true;
    effect->Remaining = duration;
    // Two points with equal values make a constant curve, and the second one sets its length to
    // the duration.
    effect->AddPoint(0.0f, qeFloat2((float)leftMotor, (float)rightMotor));
    effect->AddPoint(duration, qeFloat2((float)leftMotor, (float)rightMotor));
    PlayingEffects.Add(effect);
}

void PlayForceFeedbackGraph(const CGraph2& curve)
{
    ForceFeedbackEffect* effect = new ForceFeedbackEffect;
    effect->AdHoc = true;
    // The cast is only there to call the point getters; the loop copies the points and leaves the
    // caller's curve unchanged.
    CGraph2& source = const_cast<CGraph2&>(curve);
    for (int32_t i = 0; i < source.GetPointNum(); i++) {
        const SGraphPoint2* point = source.GetPointPtWithId(i);
        effect->AddPoint(point->time, point->value);
    }
    effect->Remaining = Duration(effect);
    PlayingEffects.Add(effect);
}

// A null or unknown name starts nothing and logs nothing.
void PlayPredefinedForceFeedback(const wChar* name)
{
    ForceFeedbackEffect* found = nullptr;
    for (uint32_t i = 0; name && i < PredefinedEffects.ElementNum(); i++) {
        if (CompareWchar(PredefinedEffects[i]->Name, name)) {
            found = PredefinedEffects[i];   // the last of equal names wins
        }
    }
    if (found) {
        found->Remaining = Duration(found);
        // The list receives the named object itself, not a copy. Its AdHoc stays false, so the
        // update unlinks it without deleting it.
        PlayingEffects.Add(found);
    }
}

/*
================
UpdateForceFeedback

Effects whose time has run out leave the list before the motors are computed, so the
average is taken over the effects still playing and never includes a finished one; the
speeds are kept to the motors' range instead of wrapping.
================
*/
void UpdateForceFeedback(float timeStep)
{
    if (PlayingEffects.ElementNum() == 0) {
        return;   // the motors keep their last speeds
    }
    float left = 0.0f;
    float right = 0.0f;
    // Runs backwards so that removing entry i does not shift the entries still to be visited.
    for (int i = (int)PlayingEffects.ElementNum() - 1; i >= 0; i--) {
        ForceFeedbackEffect* effect = PlayingEffects[(uint32_t)i];
        if (effect->Remaining >= 0.0f) {
            // Elapsed time is length minus remaining: a 2 second curve with 0.5 left is sampled at
            // 1.5. With a length of 0.5 and steps of 0.2 the samples fall at 0, 0.2 and 0.4, and
            // the fourth update removes the effect.
            const qeFloat2 value = effect->GetValue(Duration(effect) - effect->Remaining);
            left += value.x;
            right += value.y;
            effect->Remaining -= timeStep;
        } else {
            PlayingEffects.DeletePointerOrder((uint32_t)i);   // unlinks without deleting
            if (effect->AdHoc) {
                delete effect;
            }
        }
    }
    QE_InputBackend* backend = GetInputBackend();
    for (DWORD index = 0; index < 4; index++) {
        QE_PadRecord state = {};
        if (backend->PadGetState(index, &state) == ERROR_SUCCESS) {
            // Counted after the removals. When the last effect has just left, sums and count are
            // 0, so this update sends zero speeds and stops the motors; later updates return
            // early.
            const int count = (int)PlayingEffects.ElementNum();
            backend->PadSetState(index, MotorSpeed(left, count), MotorSpeed(right, count));
            return;
        }
    }
}

bool ProcessScriptObjectForceFeedbackFunction(ForceFeedbackStatement* statement, const wChar* commandName, int line,
                                              const wChar* scriptName)
{
    if (commandName && CompareWchar(commandName, L"Play")) {
        statement->Command = ESFForceFeedback_Play;
        return true;
    }
    if (commandName && CompareWchar(commandName, L"PlayPredefined")) {
        statement->Command = ESFForceFeedback_PlayPredefined;
        return true;
    }
    // Null texts are replaced by empty ones for the log, and the statement's command is left as it
    // was.
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectForceFeedbackFunction <%s> in line %d in script <%s>!",
               commandName ? commandName : L"", line, scriptName ? scriptName : L"");
    return false;
}

void ParseScriptObjectForceFeedback(const ForceFeedbackScript& script, const ForceFeedbackStatement& statement, int number)
{
    const wChar* name = script.Name();
    switch (statement.Command) {
    case ESFForceFeedback_Play: {
        // A variable of the wrong type is logged and its value stays 0, but the effect is still
        // started. With only the second one wrong, the left motor runs and the right gets 0.
        int32_t motors[2] = { 0, 0 };
        for (int i = 0; i < 2; i++) {
            if (statement.VarType[i] == SCRIPT_VAR_INT) {
                motors[i] = script.IntVariable(statement.VarIndex[i]);
            } else {
                LogMessage(L"Error! ScriptError: ParseScriptObjectForceFeedback ESFForceFeedback_Play var%d is wrong type (%d) (%s)",
                           i, number, name);
            }
        }
        // A duration left at 0 still passes the update's ">= 0" test once, so the effect counts
        // for a single update.
        float duration = 0.0f;
        if (statement.VarType[2] == SCRIPT_VAR_FLOAT) {
            duration = script.FloatVariable(statement.VarIndex[2]);
        } else {
            LogMessage(L"Error! ScriptError: ParseScriptObjectForceFeedback ESFForceFeedback_Play var2 is wrong type (%d) (%s)",
                       number, name);
        }
        PlayForceFeedback(motors[0], motors[1], duration);
        break;
    }
    case ESFForceFeedback_PlayPredefined:
        if (statement.VarType[0] == SCRIPT_VAR_STRING) {
            PlayPredefinedForceFeedback(script.StringVariable(statement.VarIndex[0]));
        } else {
            LogMessage(L"Error! ScriptError: ParseScriptObjectForceFeedback ESFForceFeedback_Play var0 is wrong type (%d) (%s)",
                       number, name);
        }
        break;
    default:
        LogMessage(L"Error! ScriptError: ParseScriptObjectForceFeedback wrong function (%d) (%s)", number, name);
        break;
    }
}

bool SaveForceFeedbackGraphs(const wChar* given)
{
    wChar path[256];
    FormatString(path, 256, L"%s\\Base\\ForceFeedback.mvds", QEngine->DataFolder);
    if (given) {
        copywchar(given, 256, path);
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"w") != 0) {
        return false;
    }
    for (uint32_t i = 0; i < PredefinedEffects.ElementNum(); i++) {
        ForceFeedbackEffect* effect = PredefinedEffects[i];
        // Writes the same keywords and number order that ReadEffect expects, so both must change
        // together.
        file.Print(L"%s\n%s\n", L"ForceFeedbackGraph:", L"{");
        if (effect->Name[0]) {
            wChar name[FORCE_FEEDBACK_NAME_CAPACITY];
            // The name is read back as a single token, so a blank inside it would cut it short.
            if (MakeSingleToken(effect->Name, name, FORCE_FEEDBACK_NAME_CAPACITY)) {
                LogMessage(L"Error! SaveForceFeedbackGraphs name <%s> holds blanks, written as <%s>", effect->Name, name);
            }
            file.Print(L"\t%s\t%s\n", L"Name:", name);
        }
        for (int32_t k = 0; k < effect->GetPointNum(); k++) {
            const SGraphPoint2* node = effect->GetPointPtWithId(k);
            file.Print(L"\t%s\t%f\t%f\t%f\n", L"Node:", (double)node->time, (double)node->value.x, (double)node->value.y);
        }
        file.Print(L"%s\n", L"}");
    }
    return file.FinishWholeFile(L"SaveForceFeedbackGraphs", path);
}
