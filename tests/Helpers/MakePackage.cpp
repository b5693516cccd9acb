// Makes a data package (".zrpk") from a folder tree, in the format the engine reads.
// Usage: MakePackage.exe KEY SOURCE_FOLDER OUTPUT.zrpk [--text]
//   KEY            the extension every packed file has, with its point (".txt")
//   SOURCE_FOLDER  its sub-folders become the package's root folders ("Data", ...);
//                  only files with the key's extension (any letter case) are packed
//   --text         store the files as UTF-16 text (mode 2): a file that starts with
//                  the UTF-16 little-endian byte-order mark is taken as it is (without
//                  the mark), any other file is read as UTF-8; otherwise bytes (mode 0)
// Example: MakePackage.exe .sal DataSource\Scripts Data\Packages\scripts.zrpk --text
#include "PackageWriter.h"

#include <windows.h>
#include <cwchar>
#include <string>
#include <vector>

static std::vector<uint8_t> ReadAll(const std::wstring& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) {
        return bytes;
    }
    uint8_t buffer[65536];
    size_t read;
    while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    fclose(file);
    return bytes;
}

static std::vector<uint8_t> AsUtf16(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return std::vector<uint8_t>(bytes.begin() + 2, bytes.end());
    }
    size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    int count = (int)(bytes.size() - skip);
    std::wstring wide(count > 0 ? count : 1, L'\0');
    int converted = count > 0 ? MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes.data() + skip),
                                                    count, &wide[0], count)
                              : 0;
    const uint8_t* start = reinterpret_cast<const uint8_t*>(wide.data());
    return std::vector<uint8_t>(start, start + converted * sizeof(wchar_t));
}

static bool HasExtension(const std::wstring& name, const std::wstring& key)
{
    size_t point = name.rfind(L'.');
    return point != std::wstring::npos && _wcsicmp(name.c_str() + point, key.c_str()) == 0;
}

static void PackFolder(const std::wstring& path, const std::wstring& key, bool text, PackageFolderSpec* folder, int* count)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            PackageFolderSpec sub;
            sub.Name = name;
            PackFolder(path + L"\\" + name, key, text, &sub, count);
            folder->Folders.push_back(sub);
        } else if (HasExtension(name, key)) {
            std::vector<uint8_t> bytes = ReadAll(path + L"\\" + name);
            PackageFileSpec file;
            file.Name = name;
            file.Mode = text ? 2 : 0;
            file.Content = text ? AsUtf16(bytes) : bytes;
            folder->Files.push_back(file);
            (*count)++;
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4) {
        fwprintf(stderr, L"usage: MakePackage KEY SOURCE_FOLDER OUTPUT.zrpk [--text]\n");
        return 2;
    }
    std::wstring key = argv[1];
    std::wstring source = argv[2];
    bool text = argc > 4 && wcscmp(argv[4], L"--text") == 0;
    if (key.size() < 2 || key[0] != L'.' || key.size() > 6) {
        fwprintf(stderr, L"MakePackage: the key is an extension of at most 5 letters with its point\n");
        return 2;
    }
    PackageFolderSpec top;
    int count = 0;
    PackFolder(source, key, text, &top, &count);
    if (!top.Files.empty()) {
        fwprintf(stderr, L"MakePackage: files directly in the source folder are not packed (put them in a folder)\n");
    }
    if (!WriteBinaryFile(argv[3], BuildPackage(key, top.Folders))) {
        fwprintf(stderr, L"MakePackage: cannot write %ls\n", argv[3]);
        return 1;
    }
    wprintf(L"MakePackage: %d files\n", count);
    return 0;
}
