// The "radiationarea" statement: read in full (its function names are checked when the
// script is loaded) and without effect when it runs; no object of this game is radioactive.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

namespace {

const KeywordCode RadiationAreaFunctions[] = {
    { L"GetPosition", 200 },        { L"SetPosition", 201 },        { L"Delete", 213 },
    { L"Exist", 214 },              { L"GetRadiusInner", 10400 },   { L"SetRadiusInner", 10401 },
    { L"GetRadiusOuter", 10402 },   { L"SetRadiusOuter", 10403 },   { L"GetRadiationPerSecond", 10404 },
    { L"SetRadiationPerSecond", 10405 },
};

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectRadiationAreaFunction
================
*/
void CScriptSystem::ProcessScriptObjectRadiationAreaFunction(ScriptCommand* command, const wChar* name)
{
    const wChar* text = name ? name : L"";
    command->FunctionId = Lookup(RadiationAreaFunctions, text);
    if (command->FunctionId == SCRIPT_UNKNOWN_NAME) {
        LogMessage(L"Error! ScriptError: wrong RadiationArea Function <%s> in line %d in script <%s>!", text,
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}
