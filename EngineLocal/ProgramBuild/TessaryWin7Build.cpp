// The game built for Windows 7: XAudio2 2.7 through COM with X3DAudio 1.7, XInput 1.3.
#include "QE_ProgramBuild.h"

const QE_ProgramBuild ProgramBuild = { L"Tessary", L"1.320", L"W7", 137, true };
