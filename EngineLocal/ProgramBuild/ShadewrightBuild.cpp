// The asset editor: its own log header; it binds no audio or pad library of its own.
#include "QE_ProgramBuild.h"

const QE_ProgramBuild ProgramBuild = { L"Tessary Editor", L"v1.71E", L"MV", 149, false };
