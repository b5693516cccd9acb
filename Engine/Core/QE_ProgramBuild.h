#pragma once
// What differs between the programs built on the engine library. The library is built
// once; each program links one small unit that defines ProgramBuild, so the version
// lines of the log and the Windows 7 bindings are chosen when the program is linked.

#include "QE_Types.h"

struct QE_ProgramBuild {
    const wChar* ProductText;                  // first line of the log header
    const wChar* VersionText;                  // "Version: GOG <VersionText>.<sub> (<tag>)"
    const wChar* BuildTag;                     // "MV", or "W7" for the Windows 7 builds
    int          SaveVersion;                  // save-game version the program writes
    bool         Windows7;                     // binds XAudio2 2.7 with X3DAudio 1.7 and XInput 1.3
};

extern const QE_ProgramBuild ProgramBuild;     // defined by the program's own build unit
