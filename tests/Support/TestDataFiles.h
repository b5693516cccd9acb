#pragma once
// Data files for tests that run in a scratch folder (TestFiles.h): written with
// the folders on their way, in 8-bit or UTF-16 text, or copied from the shipped tree.
#include <string>

// Writes the bytes; folders on the way are made.
bool WriteDataFile(const std::wstring& path, const std::string& bytes);
// Writes text as UTF-16 little-endian with a byte-order mark; folders on the way are made.
bool WriteUtf16File(const std::wstring& path, const std::wstring& text);
// Copies one file of the shipped data tree (relative to the test program's folder) to
// the same relative path in the current folder.
bool CopyShippedFile(const std::wstring& relativePath);
