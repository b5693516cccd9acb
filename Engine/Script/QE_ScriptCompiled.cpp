// Compiled scripts: a parsed script as it lies in memory, its command records and its five
// variable stacks with every name already bound to an index. The file begins with the
// letters "bin" and three version digits. The reader takes only what the file holds: every
// count is checked against the bytes left, the file ends with its string stack, every
// operand of every record must name an entry of its stack, and a cut or damaged file
// leaves the script empty with an "Error!" line.

#include "QE_ScriptSystem.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

const uint8_t COMPILED_HEAD[6] = { 'b', 'i', 'n', '0', '1', '1' };

// The block of M entries of one stack, after its count; false when the file has not got it.
template <typename Entry>
bool ReadEntries(QE_FileIO* file, int64_t* left, Entry* entries, uint32_t count)
{
    const int64_t bytes = (int64_t)count * (int64_t)sizeof(Entry);
    if (bytes > *left || (count > 0 && !file->ReadBytes(entries, (int)bytes))) {
        return false;
    }
    *left -= bytes;
    return true;
}

bool ReadCount(QE_FileIO* file, int64_t* left, uint32_t* count, uint32_t entrySize)
{
    if (*left < 4 || !file->ReadBytes(count, 4)) {
        return false;
    }
    *left -= 4;
    return (int64_t)*count * entrySize <= *left;
}

template <typename T>
bool ReadStack(QE_FileIO* file, int64_t* left, CScriptVariableStack<T>& stack, CScriptSystem* owner)
{
    uint32_t count = 0;
    if (!ReadCount(file, left, &count, (uint32_t)sizeof(CScriptVariable<T>))) {
        return false;
    }
    stack.Init((int32_t)count);
    stack.Owner = owner;
    if (!ReadEntries(file, left, stack.Entries, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; i++) {
        stack.Entries[i].Name[SCRIPT_VARIABLE_NAME_SIZE - 1] = 0;
        stack.Entries[i].Used = stack.Entries[i].Used ? 1 : 0;
    }
    return true;
}

bool ReadStringStack(QE_FileIO* file, int64_t* left, CScriptStringStack& stack, CScriptSystem* owner)
{
    uint32_t count = 0;
    if (!ReadCount(file, left, &count, (uint32_t)sizeof(CScriptStringVariable))) {
        return false;
    }
    stack.Init((int32_t)count);
    stack.Owner = owner;
    if (!ReadEntries(file, left, stack.Entries, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; i++) {
        stack.Entries[i].Name[SCRIPT_VARIABLE_NAME_SIZE - 1] = 0;
        stack.Entries[i].Value[SCRIPT_STRING_SIZE - 1] = 0;
        stack.Entries[i].Used = stack.Entries[i].Used ? 1 : 0;
    }
    return true;
}

template <typename T>
bool WriteStack(QE_FileIO& file, const CScriptVariableStack<T>& stack)
{
    const uint32_t count = (uint32_t)(stack.HighWater < stack.Capacity ? stack.HighWater : stack.Capacity);
    return file.WriteBytes(&count, 4) && (count == 0 || file.WriteBytes(stack.Entries, (int)(count * sizeof(CScriptVariable<T>))));
}

// High-water count of the stack that an operand of this type indexes; -1 for a type that
// names no stack.
int32_t StackCountOf(const CScriptSystem* script, uint8_t type)
{
    switch (type) {
    case ESVT_INT: return script->IntStack.HighWater;
    case ESVT_FLOAT: return script->FloatStack.HighWater;
    case ESVT_FLOAT3: return script->Float3Stack.HighWater;
    case ESVT_STR: return script->StringStack.HighWater;
    case ESVT_BOOL: return script->BoolStack.HighWater;
    default: return -1;
    }
}

// Every operand of every record names a stack entry the file holds: the runner and the executors index the stacks
// with these numbers as they stand. The record and slot of the first bad one are logged.
bool OperandsFitTheStacks(const CScriptSystem* script)
{
    for (uint32_t i = 0; i < script->Commands.ElementNum(); i++) {
        const ScriptCommand* command = script->Commands[i];
        for (int32_t k = 0; k < SCRIPT_OPERANDS; k++) {
            const uint8_t type = command->OperandType[k];
            const int32_t index = command->OperandIndex[k];
            // A typeless slot may still hold a string constant (a declaration's initialiser
            // text) or none (-1); a typed operand, strings included, always names an entry:
            // the parser never writes a string operand without its entry, and the statements
            // read a string operand's text as it stands.
            const int32_t count = StackCountOf(script, type == ESVT_NONE ? (uint8_t)ESVT_STR : type);
            const bool mayBeNone = type == ESVT_NONE;
            const bool fits = count >= 0 && (index == -1 ? mayBeNone : (index >= 0 && index < count));
            if (!fits) {
                LogMessage(L"Error! LoadScriptFromFile <%s> compiled record %u operand %d: type %d index %d outside its stack",
                           script->ScriptPath, i, k, (int)type, index);
                return false;
            }
        }
    }
    return true;
}

}   // namespace

/*
================
ReadCompiledScript

The file is open in "rb" at its start and holds size bytes. True when the whole script was
read; false (with an "Error!" line) leaves the script without commands or variables.
================
*/
bool ReadCompiledScript(CScriptSystem* script, QE_FileIO* file, int64_t size)
{
    int64_t left = size;
    uint8_t head[6] = {};
    uint16_t count = 0;
    bool ok = left >= 8 && file->ReadBytes(head, 6) && file->ReadBytes(&count, 2);
    left -= 8;
    ok = ok && (int64_t)count * SCRIPT_COMMAND_FILE_BYTES <= left;
    for (uint32_t i = 0; ok && i < count; i++) {
        ScriptCommand* command = new ScriptCommand;
        if (!command->ReadScriptCommand(file)) {
            delete command;
            ok = false;
            break;
        }
        command->Text[63] = 0;                 // a name never runs past its field
        script->Commands.Add(command);
        left -= SCRIPT_COMMAND_FILE_BYTES;
    }
    ok = ok && ReadStack(file, &left, script->BoolStack, script) && ReadStack(file, &left, script->IntStack, script) &&
         ReadStack(file, &left, script->FloatStack, script) && ReadStack(file, &left, script->Float3Stack, script) &&
         ReadStringStack(file, &left, script->StringStack, script);
    // The file ends after the string stack: bytes beyond it were put in or moved there, so
    // the entries read before them are not the ones that were written.
    if (ok && left != 0) {
        LogMessage(L"Error! LoadScriptFromFile <%s> compiled script has %d bytes after its string stack", script->ScriptPath,
                   (int)left);
        ok = false;
    }
    if (ok && !OperandsFitTheStacks(script)) {
        ok = false;
    }
    if (!ok) {
        LogMessage(L"Error! LoadScriptFromFile <%s> compiled script is cut or damaged", script->ScriptPath);
        script->ClearScriptSystem();
    }
    return ok;
}

/*
================
SaveCompiledScriptToFile

Writes the parsed script in its compiled form. The arrays are made only by running array
statements and are not part of the form: each one that is not empty is reported.
================
*/
bool SaveCompiledScriptToFile(const CScriptSystem* script, const wChar* path)
{
    if (!script) {
        return false;
    }
    // The form counts its records in 16 bits: a longer script is refused before the file
    // is opened, so a file already under the path is kept.
    const uint32_t records = script->Commands.ElementNum();
    if (records > 0xFFFF) {
        LogMessage(L"Error! SaveCompiledScriptToFile <%s> more than 65535 commands (%u)", path, records);
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"wb") != 0) {
        return false;
    }
    const uint16_t count = (uint16_t)records;
    bool ok = file.WriteBytes(COMPILED_HEAD, 6) && file.WriteBytes(&count, 2);
    for (uint32_t i = 0; ok && i < records; i++) {
        ok = file.WriteBytes(script->Commands[i], SCRIPT_COMMAND_FILE_BYTES);
    }
    const uint32_t strings = (uint32_t)(script->StringStack.HighWater < script->StringStack.Capacity ? script->StringStack.HighWater
                                                                                                      : script->StringStack.Capacity);
    ok = ok && WriteStack(file, script->BoolStack) && WriteStack(file, script->IntStack) && WriteStack(file, script->FloatStack) &&
         WriteStack(file, script->Float3Stack) && file.WriteBytes(&strings, 4) &&
         (strings == 0 || file.WriteBytes(script->StringStack.Entries, (int)(strings * sizeof(CScriptStringVariable))));
    // Run-time arrays are no part of the compiled form: a script that holds any is written
    // without them and the answer says the file is not the whole script.
    const struct {
        uint32_t     Count;
        const wChar* Name;
    } arrays[] = { { script->IntArrays.ElementNum(), L"ArrayInt" }, { script->FloatArrays.ElementNum(), L"ArrayFloat" },
                   { script->Float3Arrays.ElementNum(), L"ArrayFloat3" }, { script->StringArrays.ElementNum(), L"ArrayString" } };
    bool arraysLeftOut = false;
    for (const auto& array : arrays) {
        if (array.Count > 0) {
            LogMessage(L"Error! SaveCompiledScriptToFile <%s> %s.ElementNum() > 0", path, array.Name);
            arraysLeftOut = true;
        }
    }
    file.CloseFile();
    return ok && !arraysLeftOut;
}

namespace {

const wChar GAME_ROOT_MARKER[] = L"\\GameRoot\\";
const wChar SOURCE_COPY_SUFFIX[] = L".source";

void ReleaseCompiledSource(int32_t id)
{
    if (ReleaseScriptSystem(id) != 0) {
        LogMessage(L"Error! Convert_all_sal_files() ReleaseScriptSystem(destScript)");
    }
}

/*
================
RelativeScriptPath

The part of a source path that goes under an output root: what follows "\GameRoot\", else
the path below the working folder, else a relative path inside the tree as it stands. A
path that is none of these (another drive, "..") has no place under the root.
================
*/
bool RelativeScriptPath(const std::wstring& source, std::wstring& relative)
{
    const size_t marker = source.find(GAME_ROOT_MARKER);
    if (marker != std::wstring::npos) {
        relative = source.substr(marker + wcslen(GAME_ROOT_MARKER));
        return true;
    }
    wChar working[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, working);
    if (length > 0 && length < MAX_PATH && source.size() > length && _wcsnicmp(source.c_str(), working, length) == 0 &&
        source[length] == L'\\') {
        relative = source.substr(length + 1);
        return IsSafeDataPath(relative.c_str());
    }
    relative = source;
    return IsSafeDataPath(source.c_str());
}

}   // namespace

// Where a compiled script goes: the source itself without an output root, else the root
// joined with the source's relative part (at most 259 characters).
bool CompiledScriptDestination(const std::wstring& source, const wChar* outputRoot, std::wstring& destination)
{
    if (!outputRoot || !outputRoot[0]) {
        destination = source;
        return true;
    }
    std::wstring relative;
    if (!RelativeScriptPath(source, relative)) {
        LogMessage(L"Error! Convert_all_sal_files <%s> has no \\GameRoot\\ and lies outside the data tree: not written under <%s>",
                   source.c_str(), outputRoot);
        return false;
    }
    const wChar last = outputRoot[wcslen(outputRoot) - 1];
    destination = std::wstring(outputRoot) + (last == L'\\' || last == L'/' ? L"" : L"\\") + relative;
    if (destination.size() >= (size_t)MAX_PATH) {
        LogMessage(L"Error! Convert_all_sal_files <%s> is longer than %d characters", destination.c_str(), MAX_PATH - 1);
        return false;
    }
    return true;
}

// A text script compiled in its own place keeps its text beside it ("<name>.sal.source"):
// the compiled form cannot be turned back into the text.
bool KeepScriptSource(const std::wstring& source, const std::wstring& destination)
{
    if (_wcsicmp(source.c_str(), destination.c_str()) != 0) {
        return true;
    }
    char head[3] = {};
    FILE* file = _wfopen(source.c_str(), L"rb");
    const size_t read = file ? fread(head, 1, 3, file) : 0;
    if (file) {
        fclose(file);
    }
    if (read == 3 && memcmp(head, "bin", 3) == 0) {
        return true;                           // compiled already: no text to keep
    }
    const std::wstring copy = source + SOURCE_COPY_SUFFIX;
    if (!CopyFileW(source.c_str(), copy.c_str(), FALSE)) {
        LogMessage(L"Error! Convert_all_sal_files <%s>: its text could not be kept as <%s>; not compiled", source.c_str(), copy.c_str());
        return false;
    }
    return true;
}

/*
================
Convert_all_sal_files

Compiles every text script (extension exactly ".sal") of the folder tree. Without an
output root each script is replaced by its compiled form, its text kept beside it; with
one, the script's relative part (see RelativeScriptPath) is placed under the root.
Missing folders along the destination are made. 0, or -1 when a folder of the tree could
not be listed (the rest of the tree is still converted).
================
*/
int32_t Convert_all_sal_files(const wChar* folder, const wChar* outputRoot)
{
    if (!folder || !folder[0]) {
        LogMessage(L"Error! Convert_all_sal_files no folder");
        return -1;
    }
    const std::wstring pattern = std::wstring(folder) + L"\\*";
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error! Convert_all_sal_files folder <%s> cannot be listed", folder);
        return -1;
    }
    int32_t result = 0;
    do {
        const wChar* name = entry.cFileName;
        const std::wstring source = std::wstring(folder) + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (wcscmp(name, L".") != 0 && wcscmp(name, L"..") != 0 && Convert_all_sal_files(source.c_str(), outputRoot) != 0) {
                result = -1;
            }
            continue;
        }
        const wChar* extension = wcsrchr(name, L'.');
        if (!extension || wcscmp(extension, L".sal") != 0) {
            continue;
        }
        if (source.size() >= (size_t)SCRIPT_PATH_SIZE) {
            LogMessage(L"Error! Convert_all_sal_files <%s> path longer than %d characters", source.c_str(), SCRIPT_PATH_SIZE - 1);
            continue;
        }
        const int32_t id = LoadScriptSystemFromFile(source.c_str());
        if (id < 0) {
            LogMessage(L"Error! Convert_all_sal_files <%s>", source.c_str());
            continue;
        }
        std::wstring destination;
        if (!CompiledScriptDestination(source, outputRoot, destination) || !KeepScriptSource(source, destination)) {
            ReleaseCompiledSource(id);
            continue;
        }
        CreateDirectoryPath(destination.c_str());
        // Written beside the destination and moved over it only when whole: converted in
        // place, a failed write leaves the source text as it was.
        const std::wstring temporary = destination + L".tmp";
        if (!SaveCompiledScriptToFile(GetScriptSystem(id), temporary.c_str()) ||
            !MoveFileExW(temporary.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            DeleteFileW(temporary.c_str());
            LogMessage(L"Error! Convert_all_sal_files <%s> not written to <%s>", source.c_str(), destination.c_str());
        }
        ReleaseCompiledSource(id);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return result;
}
