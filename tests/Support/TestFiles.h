#pragma once
// Small file helpers for tests: whole files as bytes, the log as lines, folders.
#include <string>
#include <vector>

std::string              ReadFileBytes(const std::wstring& path);
bool                     WriteFileBytes(const std::wstring& path, const std::string& bytes);
// The lines of an 8-bit CR LF text file (the log), without their line ends.
std::vector<std::string> ReadLogLines(const std::wstring& path = L"TessaryLog.txt");
// Index of the first line equal to text at or after 'from', or -1.
int                      FindLine(const std::vector<std::string>& lines, const std::string& text, int from = 0);
// Folder of the running test program (where the built programs are).
std::wstring             ProgramFolder();
