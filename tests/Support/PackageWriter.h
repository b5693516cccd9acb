#pragma once
// Writes data packages (".zrpk") exactly as the engine's package reader reads them:
// little-endian int32 counts and lengths, UTF-16 names with their terminator counted,
// each file's content followed by one zero unit (a byte, or a 16-bit character in
// text mode 2). Header-only, so that both the tests and the MakePackage tool use it.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct PackageFileSpec {
    std::wstring         Name;                 // with the package's extension
    int32_t              Mode = 0;             // 0/1 bytes, 2 UTF-16 text
    std::vector<uint8_t> Content;              // without the zero unit
};

struct PackageFolderSpec {
    std::wstring                   Name;       // "<|Null|>" for the top level
    std::vector<PackageFileSpec>   Files;
    std::vector<PackageFolderSpec> Folders;
};

inline PackageFileSpec PackageTextFile(const std::wstring& name, const std::wstring& text)
{
    PackageFileSpec file;
    file.Name = name;
    file.Mode = 2;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
    file.Content.assign(bytes, bytes + text.size() * sizeof(wchar_t));
    return file;
}

inline PackageFileSpec PackageBinaryFile(const std::wstring& name, const std::vector<uint8_t>& bytes)
{
    PackageFileSpec file;
    file.Name = name;
    file.Mode = 0;
    file.Content = bytes;
    return file;
}

class PackageWriter {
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
        Int32((int32_t)((text.size() + 1) * sizeof(wchar_t)));
        Raw(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    void File(const PackageFileSpec& file)
    {
        Int32(file.Mode);
        uint8_t opaque[8] = {};
        Raw(opaque, 8);
        Name(file.Name);
        int64_t unit = file.Mode == 2 ? 2 : 1;
        Int64((int64_t)file.Content.size() + unit);
        Raw(file.Content.data(), file.Content.size());
        uint8_t zero[2] = {};
        Raw(zero, (size_t)unit);
    }
    void Folder(const PackageFolderSpec& folder)
    {
        Name(folder.Name);
        Int32((int32_t)folder.Files.size());
        for (const PackageFileSpec& file : folder.Files) {
            File(file);
        }
        Int32((int32_t)folder.Folders.size());
        for (const PackageFolderSpec& sub : folder.Folders) {
            Folder(sub);
        }
    }
    void Package(const std::wstring& key, const std::vector<PackageFolderSpec>& roots)
    {
        Name(key);
        Int32((int32_t)roots.size());
        for (const PackageFolderSpec& root : roots) {
            Folder(root);
        }
    }
};

inline std::vector<uint8_t> BuildPackage(const std::wstring& key, const std::vector<PackageFolderSpec>& roots)
{
    PackageWriter writer;
    writer.Package(key, roots);
    return writer.Bytes;
}

inline bool WriteBinaryFile(const wchar_t* path, const std::vector<uint8_t>& bytes)
{
    FILE* file = _wfopen(path, L"wb");
    if (!file) {
        return false;
    }
    bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    fclose(file);
    return ok;
}
