/*
 * Handles files, folder trees and log text for tests, and moves the process into a folder of its
 * own while a test runs. ScratchFolder and PrivateLogFolder save the current directory, switch to
 * a freshly emptied folder and go back when destroyed. The current directory belongs to the whole
 * process, so relative paths everywhere follow the switch, and nested folder objects must end in
 * the reverse order of their making. A scratch folder keeps its files until the same name is used
 * again, while a private log folder is deleted at once.
 */
#include "TestFiles.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <windows.h>
#include <cstdio>
#include <cwchar>

void EnsureEngineRoot()
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
}

std::string ReadFileBytes(const std::wstring& path, long long from)
{
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) {
        return bytes;
    }
    // A start beyond the end is a valid seek and then reads nothing, so the result is empty, as it
    // is for a missing file or a negative start.
    if (from == 0 || _fseeki64(file, from, SEEK_SET) == 0) {
        char buffer[4096];
        size_t read;
        while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) {
            bytes.append(buffer, read);
        }
    }
    fclose(file);
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file) {
        return false;
    }
    // Empty input counts as written, since 0 equals 0, and leaves an empty file because "wb"
    // truncates.
    bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    fclose(file);
    return written;
}

void DeleteTree(const std::wstring& path)
{
    WIN32_FIND_DATAW entry;
    // A path that does not exist fails here and again at RemoveDirectoryW without harm, so callers
    // need not check first.
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            // Following "." or ".." would recurse into the same folder or climb to its parent.
            if (name == L"." || name == L"..") {
                continue;
            }
            std::wstring child = path + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(child);
            } else {
                // DeleteFileW refuses read-only files, so the attribute is cleared first.
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &entry));
        // The search handle must be closed before the folder is removed, or it would keep the
        // folder in use.
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

void MakeFolders(const std::wstring& path)
{
    for (size_t i = 1; i <= path.size(); i++) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            // For a\b\c this makes a, then a\b, then a\b\c. Results are ignored because a prefix
            // that exists, or a drive such as C:, fails without harm.
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
        }
    }
}

bool CopyTree(const std::wstring& from, const std::wstring& to)
{
    MakeFolders(to);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((from + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool copied = true;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        const std::wstring source = from + L"\\" + name;
        const std::wstring target = to + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The call stands left of the && so that copying goes on after a failure; the other
            // way round, one failure would skip everything after it.
            copied = CopyTree(source, target) && copied;
        } else {
            copied = CopyFileW(source.c_str(), target.c_str(), FALSE) && copied;
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return copied;
}

bool CopyDataTreeWithout(const std::wstring& folder, const std::vector<std::wstring>& removed)
{
    bool made = CopyTree(L"Data", folder + L"\\Data") && CopyTree(L"MorvaData", folder + L"\\MorvaData");
    for (const std::wstring& file : removed) {
        // A listed file that is not in the copy makes the result false, so a misspelt name does
        // not pass unnoticed.
        made = DeleteFileW((folder + L"\\" + file).c_str()) && made;
    }
    return made;
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    size_t slash = folder.find_last_of(L"\\/");
    // The folder comes back without a closing slash, so callers add their own.
    return slash == std::wstring::npos ? L"." : folder.substr(0, slash);
}

std::vector<std::string> ReadLogLines(const std::wstring& path)
{
    std::vector<std::string> lines;
    std::string bytes = ReadFileBytes(path);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        // Text after the last line break is kept as a line, but a closing break adds none:
        // "a\r\nb\r\n" gives a and b. Empty lines in between are kept.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string ReadLogText()
{
    return ReadFileBytes(GetLogFileName());
}

int FindLine(const std::vector<std::string>& lines, const std::string& text, int from)
{
    // A search can go on from the last hit plus one; the whole line has to match, not a part of
    // it.
    for (int i = from < 0 ? 0 : from; i < (int)lines.size(); i++) {
        if (lines[i] == text) {
            return i;
        }
    }
    return -1;
}

size_t CountOccurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Matches do not overlap: "aa" occurs twice in "aaaa". The part must not be empty, because the
    // search moves on by its length.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        count++;
    }
    return count;
}

size_t CountTextOccurrences(const std::string& bytes, const std::string& word)
{
    // A zero after each character spells the word as UTF-16 for plain ASCII: "ab" becomes 61 00 62
    // 00. Words need at least two characters, or the narrow search would count the wide text as
    // well.
    std::string wide;
    for (char c : word) {
        wide += c;
        wide += '\0';
    }
    return CountOccurrences(bytes, word) + CountOccurrences(bytes, wide);
}

std::string Narrow(const std::wstring& text)
{
    // Each character is cut to one byte, so only ASCII text comes through unchanged.
    return std::string(text.begin(), text.end());
}

static std::wstring CurrentDirectory()
{
    wchar_t buffer[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
    return std::wstring(buffer, length);
}

ScratchFolder::ScratchFolder(const wchar_t* name)
{
    EnsureEngineRoot();
    Previous = CurrentDirectory();
    // The path is built on the absolute previous directory, so it stays valid after the switch.
    Folder = Previous + L"\\Scratch\\" + name;
    DeleteTree(Folder);
    MakeFolders(Folder);
    SetCurrentDirectoryW(Folder.c_str());
}

ScratchFolder::~ScratchFolder()
{
    SetCurrentDirectoryW(Previous.c_str());
}

PrivateLogFolder::PrivateLogFolder()
{
    EnsureEngineRoot();
    Previous = CurrentDirectory();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int made = 0;
    wchar_t name[64];
    // The process id keeps test programs running side by side apart, and the counter separates
    // several folders within one process.
    _snwprintf(name, 64, L"TessaryTest_%lu_%d", (unsigned long)GetCurrentProcessId(), made++);
    Folder = std::wstring(temp) + name;
    DeleteTree(Folder);
    CreateDirectoryW(Folder.c_str(), nullptr);
    SetCurrentDirectoryW(Folder.c_str());
}

PrivateLogFolder::~PrivateLogFolder()
{
    // Windows does not remove a process's current directory, so the process has to leave the
    // folder before it is deleted.
    SetCurrentDirectoryW(Previous.c_str());
    DeleteTree(Folder);
}
