/*
 * Writes or copies files into the data tree under test, making the parent folders first because
 * opening or copying a file does not create them.
 */
#include "TestDataFiles.h"
#include "TestFiles.h"
#include <windows.h>

static void MakeParentFolders(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos && slash > 0) {
        MakeFolders(path.substr(0, slash));
    }
}

bool WriteDataFile(const std::wstring& path, const std::string& bytes)
{
    MakeParentFolders(path);
    return WriteFileBytes(path, bytes);
}

bool WriteUtf16File(const std::wstring& path, const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        // Low byte first: L'A' (0x0041) becomes the bytes 41 00.
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)((c >> 8) & 0xFF));
    }
    return WriteDataFile(path, bytes);
}

bool CopyShippedFile(const std::wstring& relativePath)
{
    MakeParentFolders(relativePath);
    std::wstring source = ProgramFolder() + L"\\" + relativePath;
    // FALSE lets the copy replace a file already there.
    return CopyFileW(source.c_str(), relativePath.c_str(), FALSE) != 0;
}
