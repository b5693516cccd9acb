#pragma once
// The tools panel's assembly conversions: every ".asb" below "Data" (relative to the
// current directory, the data root) rewritten between the text and the binary form, in
// place or under a destination prefix ("TempData\" beside the tree).

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

// One collected path ("Data\..." and the file name), cut at 259 characters.
struct CollectedPath {
    wChar Path[260];
};

// Appends the path of every file of root (and, with recurse, of its subfolders) whose
// extension ("." and what follows the last dot) equals extension, case-sensitive; an empty
// extension takes every file. 0 when the walk finished; -1 when the root is missing, empty
// or begins with "_", or a folder cannot be listed (the paths found so far stay).
int32_t CollectFilesWithExtension(CContainer<CollectedPath>& list, const wChar* extension, const wChar* root, bool recurse);
// The file begins with "bin" and a zero byte (bytes a short file lacks count as zero).
bool IsBinaryAssemblyFile(const wChar* path);

// Each converts the files of the other form; a file already in the target form is left.
// A source that cannot be read whole is logged and left as it is, and a failed write keeps
// the file that was there. True when every file of the other form was converted.
bool ConvertAllAssembliesToBin(const wChar* prefix);
bool ConvertAllAssembliesToTxt(const wChar* prefix);
