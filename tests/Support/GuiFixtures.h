#pragma once
// Small ".pan" fixture files for the GUI tests, written into a folder of the test
// program's own beside the programs (the working directory), with relative paths as the
// data tree uses them.
#include <string>

// Writes text to folder\name (making the folder) and returns the relative path.
std::wstring WriteFixture(const std::wstring& folder, const std::wstring& name, const std::string& text);

// Makes the engine root when there is none and gives it the GUI area of the tests:
// 1920 x 1080 pixels, GUI scaling off.
void PrepareGuiRoot();
