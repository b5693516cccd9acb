// The game as shipped for current Windows: XAudio2 2.9, XInput 1.4.
#include "QE_ProgramBuild.h"

const QE_ProgramBuild ProgramBuild = { L"Tessary", L"1.906", L"MV", 149, false };
