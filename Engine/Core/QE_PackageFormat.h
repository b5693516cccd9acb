#pragma once
// The bytes of a data package (".zrpk") as QE_FilePackage's reader reads them, built from
// folder records in memory: little-endian int32 counts and lengths, UTF-16 names with
// their terminator counted, each file's content followed by one zero unit (a byte, or a
// 16-bit character in text mode 2). Header-only and on the standard library alone, so that
// the editor's publish packer, the MakePackage tool and the tests write one format.

#include <cstdint>
#include <string>
#include <vector>

const int PACKAGE_KEY_CHARACTERS  = 6;         // a key's characters: 14 bytes with the terminator, under the reader's 15
const int PACKAGE_NAME_CHARACTERS = 62;        // a name's characters: 126 bytes with the terminator, under 127

struct PackageFileRecord {
    std::wstring         Name;                 // with the package's extension
    int32_t              Mode = 0;             // 0/1 bytes, 2 UTF-16 text
    std::vector<uint8_t> Content;              // without the zero unit
};

struct PackageFolderRecord {
    std::wstring                     Name;     // "<|Null|>" for the top level
    std::vector<PackageFileRecord>   Files;
    std::vector<PackageFolderRecord> Folders;
};

class PackageByteWriter {
public:
    std::vector<uint8_t> Bytes;

    void Int32(int32_t value) { Raw(&value, 4); }
    void Int64(int64_t value) { Raw(&value, 8); }
    void Raw(const void* data, size_t count)
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        Bytes.insert(Bytes.end(), bytes, bytes + count);
    }
    // Byte count (terminator included), then the UTF-16 text and its terminator.
    void Name(const std::wstring& text)
    {
        Int32((int32_t)((text.size() + 1) * 2));
        for (wchar_t c : text) {
            Unit((uint16_t)c);
        }
        Unit(0);
    }
    void File(const PackageFileRecord& file)
    {
        Int32(file.Mode);
        const uint8_t opaque[8] = {};
        Raw(opaque, 8);
        Name(file.Name);
        const int64_t unit = file.Mode == 2 ? 2 : 1;
        Int64((int64_t)file.Content.size() + unit);
        Raw(file.Content.data(), file.Content.size());
        const uint8_t zero[2] = {};
        Raw(zero, (size_t)unit);
    }
    void Folder(const PackageFolderRecord& folder)
    {
        Name(folder.Name);
        Int32((int32_t)folder.Files.size());
        for (const PackageFileRecord& file : folder.Files) {
            File(file);
        }
        Int32((int32_t)folder.Folders.size());
        for (const PackageFolderRecord& sub : folder.Folders) {
            Folder(sub);
        }
    }
    void Package(const std::wstring& key, const std::vector<PackageFolderRecord>& roots)
    {
        Name(key);
        Int32((int32_t)roots.size());
        for (const PackageFolderRecord& root : roots) {
            Folder(root);
        }
    }

private:
    void Unit(uint16_t c)
    {
        const uint8_t pair[2] = { (uint8_t)(c & 0xFF), (uint8_t)(c >> 8) };
        Raw(pair, 2);
    }
};

inline std::vector<uint8_t> BuildPackageBytes(const std::wstring& key, const std::vector<PackageFolderRecord>& roots)
{
    PackageByteWriter writer;
    writer.Package(key, roots);
    return writer.Bytes;
}
