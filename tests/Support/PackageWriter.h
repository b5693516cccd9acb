#pragma once
// Data packages (".zrpk") for the tests and the MakePackage tool: the engine's own package
// byte writer (Engine/Core/QE_PackageFormat.h) and a few helpers around it.

#include "QE_PackageFormat.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The engine's package format (QE_PackageFormat.h) under the names the tests use.
using PackageFileSpec   = PackageFileRecord;
using PackageFolderSpec = PackageFolderRecord;
using PackageWriter     = PackageByteWriter;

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

inline std::vector<uint8_t> BuildPackage(const std::wstring& key, const std::vector<PackageFolderSpec>& roots)
{
    return BuildPackageBytes(key, roots);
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
