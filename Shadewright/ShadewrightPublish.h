#pragma once
// Packing the game's data for publishing: one data package per file kind, in the format the
// engine's file access mounts at start-up (QE_FilePackage.h), made by the tools panel.

#include "QE_Types.h"

// One data package per kind (".sal", ...) of the list ended by an empty entry: every file of
// that extension under "Data" and under "MorvaData" as "Data\Packages\<kind without its
// point>.zrpk"; with a prefix ("TempData\") the package goes to "<prefix>Data\Packages" and
// the kinds of the last list (ended likewise, or null) are taken from "<prefix>Data" instead
// of "Data". A package that cannot be written is skipped with an "Error!" line. True when
// every package was written with every file of its kind.
bool PackFilesForPublish(const wChar* const* kinds, const wChar* prefix, const wChar* const* kindsFromPrefix);
