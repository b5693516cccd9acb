// The "tutorialHint" statement: its four functions have names and ids and are read in
// full; the statement does nothing when it runs (the tutorial panel keeps the hints).

#include "QE_ScriptClassTables.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

struct HintFunction {
    const wChar* Name;
    uint16_t     Id;
};
const HintFunction HintFunctions[] = {
    { L"GetTutorialHintCounter", 1800 }, { L"SetTutorialHintCounter", 1801 }, { L"IncTutorialHintCounter", 1802 },
    { L"GetText", 1803 },
};

}   // namespace

void ProcessScriptObjectTutorialHintFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    for (const HintFunction& f : HintFunctions) {
        if (name && wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectTutorialHintFunction <%s> in line %d in script <%s>!", name ? name : L"",
               (int32_t)script->Commands.ElementNum() - 1, script->ScriptPath);
}
