#pragma once
// Save games for the tests of the panels that list them: files in the Saves folder of the
// working directory with the write time the test needs.
#include <cstdint>
#include <string>

// Writes bytes to Saves\name (making the folder) and dates the file to that UTC time.
void WriteSave(const std::wstring& name, const std::string& bytes, uint16_t year, uint16_t month, uint16_t day,
               uint16_t hour, uint16_t minute, uint16_t second = 0);
