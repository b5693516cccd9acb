#pragma once
// Making data packages from the files on disk: each file of the package's kind in a folder
// tree becomes an entry in the mode the engine's readers need from a package (UTF-16 text,
// mode 2, for text; bytes, mode 0, for binary files), and the package is written whole in
// QE_PackageFormat.h's format, so that QE_FilePackage's reader mounts it. Editor side.

#include "QE_Types.h"
#include "QE_PackageFormat.h"

#include <cstdint>
#include <vector>

// The package entry of a file's bytes; answers its mode.
//   UTF-16 little-endian with its byte-order mark: text, the mark dropped (the plain file's
//     text reads drop it too);
//   UTF-8 with its mark: text, converted to UTF-16;
//   "bin" at the start, a zero byte, or a UTF-16 body of odd length: bytes as they are;
//   any other file is 8-bit text (as the engine's "r" opens read it): each byte widened.
int32_t PackageEntryContent(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* content);

// Adds every file of the disk folder's tree whose extension equals the key (letter case
// aside) to the record, sub-folders as sub-records, names sorted so that the same tree
// always gives the same bytes. A folder with nothing of the kind below it is left out.
// False, with an "Error!" line naming the file, for every file that could not be read or
// whose name a package cannot hold (PACKAGE_NAME_CHARACTERS); the others are still added.
bool CollectPackageFolder(const wChar* diskFolder, const wChar* key, PackageFolderRecord* record);

// Writes the package whole beside the path and swaps it in; the folders before the path
// are made first. False, with an "Error!" line, when the key is no extension with its point
// or longer than a package holds, or the file could not be written (the file at the path is
// then as it was).
bool WriteDataPackage(const wChar* path, const wChar* key, const std::vector<PackageFolderRecord>& roots);
