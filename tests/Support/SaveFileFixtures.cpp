/*
 * Writes a save file for a test and then sets its last write time, stopping the calling test's
 * helper at the first failed assertion.
 */
#include "SaveFileFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

void WriteSave(const std::wstring& name, const std::string& bytes, uint16_t year, uint16_t month, uint16_t day,
               uint16_t hour, uint16_t minute, uint16_t second)
{
    // Fails when the folder is already there, which does no harm, so the result is not looked at.
    CreateDirectoryW(L"Saves", nullptr);
    const std::wstring path = L"Saves\\" + name;
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    FILETIME written;
    ASSERT_TRUE(SystemTimeToFileTime(&time, &written));
    // The date is set after the bytes are written, because writing would renew it.
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
}
