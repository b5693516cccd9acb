#pragma once
// A private working folder for one test program: test programs run side by side in
// the same bin folder, so files a test writes (log, profile, configuration, DLC and
// mod folders) go into a folder of its own, entered for the test and left afterwards.
#include <string>

class ScopedWorkFolder {
public:
    explicit ScopedWorkFolder(const std::wstring& name);   // made empty under the bin folder, then entered
    ~ScopedWorkFolder();                                  // back to the previous folder; the files stay for inspection

    const std::wstring& Path() const { return Folder; }

private:
    std::wstring Folder;
    std::wstring Previous;
};

// Writes text as 8-bit bytes; folders on the way are made.
bool WriteTextFile(const std::wstring& path, const std::string& text);
// Writes text as UTF-16 little-endian with a byte-order mark; folders on the way are made.
bool WriteUtf16File(const std::wstring& path, const std::wstring& text);
// Makes every folder of the path (the last component too).
void MakeFolders(const std::wstring& path);
// Copies one file of the shipped data tree (relative to the bin folder) to the same relative path here.
bool CopyShippedFile(const std::wstring& relativePath);
