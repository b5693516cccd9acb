// The script benchmark (not a test): statements per second of a loop-heavy script (nested
// counted loops around conditions, assignments and arithmetic) run by the interpreter,
// against the same work written in C++. Prints each round and the medians.
//
// Usage (from the programs' folder, under Wine): ScriptBench.exe [ROUNDS [OUTER]]
// (defaults 5 and 200: OUTER x 1000 inner passes of 6 statements each). Run it with
// tools/script-bench.sh.

#include "QDL2_EngineServices.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The inner body executes six statements per pass: the modulo, the comparison, one
// branch's arithmetic, the else, the endif and the endfor (the other branch's arithmetic
// is passed over and not counted).
std::string LoopScript(int outer)
{
    std::string text = "int i = 0 ;\nint j = 0 ;\nint sum = 0 ;\nint odd = 0 ;\nint k = 0 ;\n";
    text += "for i = 0 < " + std::to_string(outer) + " step 1\n";
    text += " for j = 0 < 1000 step 1\n";
    text += "  math k = j mod 2 ;\n";
    text += "  if k == 1\n   math odd ++ ;\n  else\n   math sum = sum + j ;\n  endif\n";
    text += " endfor\nendfor\n";
    return text;
}

}   // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int outer = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    QEngine = new QE_EngineGlobalClass();
    InstallEngineServices();                   // the lower layers reach the higher ones as in the game
    FILE* file = fopen("ScriptBench.sal", "wb");
    if (!file) {
        printf("cannot write ScriptBench.sal\n");
        return 1;
    }
    const std::string text = LoopScript(outer);
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    const int32_t id = LoadScriptSystemFromFile(L"ScriptBench.sal");
    CScriptSystem* script = GetScriptSystem(id);
    if (!script) {
        printf("the script did not load\n");
        return 1;
    }
    // Statements executed per run, counted from the loop structure: six per inner pass,
    // the inner "for" and the outer "endfor" per outer pass, and the five declarations
    // with the outer "for" once.
    const double inner = (double)outer * 1000.0;
    const double statements = inner * 6.0 + (double)outer * 2.0 + 6.0;
    std::vector<double> scriptRates, nativeRates;
    for (int r = 0; r < rounds; r++) {
        auto start = std::chrono::steady_clock::now();
        RunScriptSystem(script, 0, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int32_t sumIndex = script->IntStack.FindUsed(L"sum");
        const int32_t sum = sumIndex >= 0 ? script->IntStack.Entries[sumIndex].Value : -1;

        start = std::chrono::steady_clock::now();
        volatile int32_t nativeSum = 0, nativeOdd = 0;
        for (int i = 0; i < outer; i++) {
            for (int j = 0; j < 1000; j++) {
                if (j % 2 == 1) {
                    nativeOdd = nativeOdd + 1;
                } else {
                    nativeSum = nativeSum + j;
                }
            }
        }
        const double nativeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        scriptRates.push_back(statements / seconds);
        nativeRates.push_back(statements / std::max(nativeSeconds, 1e-9));
        printf("round %d: script %.4f s (%.2f M statements/s, sum %d), C++ %.6f s (sum %d)\n", r + 1, seconds,
               statements / seconds / 1e6, sum, nativeSeconds, (int)nativeSum);
    }
    printf("median: %.2f M script statements/s; the same work in C++ is %.0f times faster\n", Median(scriptRates) / 1e6,
           Median(nativeRates) / Median(scriptRates));
    StopAndReleaseAllScript();
    return 0;
}
