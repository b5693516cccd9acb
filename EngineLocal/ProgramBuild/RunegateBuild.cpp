// The launcher: its own log header; it binds no audio or pad library of its own.
#include "QE_ProgramBuild.h"

const QE_ProgramBuild ProgramBuild = { L"Tessary Launcher", L"v1.71L", L"W7", 137, false };
