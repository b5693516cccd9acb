#include "QE_ShaderList.h"
#include "QE_RenderDevice.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

int32_t ErrorShaderNumber = 0;
ShaderMacroSet* ColorCorrectionMacroSet = nullptr;
ShaderMacroSet* ColorblindMacroSet = nullptr;

namespace {

const int32_t COMPILER_MESSAGE_CAPACITY = 16384;

ShaderEntry ShaderTable[SHADER_TABLE_SIZE];
CContainer<ShaderMacroSet> NamedMacroSets(150, 150);

// Shader source is text: a zero byte in it is damage, and the system's compiler, which
// reads the text past such a byte, is never given one.
bool HoldsZeroByte(const std::vector<uint8_t>& bytes)
{
    return std::find(bytes.begin(), bytes.end(), (uint8_t)0) != bytes.end();
}

template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

char* CopyNarrow(const char* text)
{
    const char* source = text ? text : "";
    const size_t length = strlen(source);
    char* copy = new char[length + 1];
    memcpy(copy, source, length + 1);
    return copy;
}

void ReplaceNarrow(char*& field, const char* text)
{
    char* copy = CopyNarrow(text);
    delete[] field;
    field = copy;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Macro sets

ShaderMacro::ShaderMacro() : Name(CopyNarrow("")), Definition(CopyNarrow("")) {}

ShaderMacro::~ShaderMacro()
{
    delete[] Name;
    delete[] Definition;
}

ShaderMacroSet::ShaderMacroSet() : Macros(150, 150), Compiled(nullptr), Changed(0), Reuse(0)
{
    Name[0] = 0;
}

ShaderMacroSet::~ShaderMacroSet()
{
    delete[] Compiled;
}

ShaderMacroSet* GetGlobalShaderMacros()
{
    static ShaderMacroSet global;
    return &global;
}

int32_t AddShaderMacro(ShaderMacroSet* set, const char* name, const char* definition)
{
    ShaderMacro* macro = new ShaderMacro;
    SetShaderMacro(macro, name, definition);
    set->Macros.Add(macro);
    set->Changed = 1;
    return (int32_t)set->Macros.ElementNum() - 1;
}

void SetShaderMacro(ShaderMacro* macro, const char* name, const char* definition)
{
    ReplaceNarrow(macro->Name, name);
    ReplaceNarrow(macro->Definition, definition);
}

void SetShaderMacroDefinition(ShaderMacro* macro, const char* definition)
{
    ReplaceNarrow(macro->Definition, definition);
}

void CopyShaderMacro(ShaderMacro* target, const ShaderMacro* source)
{
    SetShaderMacro(target, source->Name, source->Definition);
}

bool RemoveShaderMacro(ShaderMacroSet* set, const char* name)
{
    for (uint32_t i = 0; i < set->Macros.ElementNum(); i++) {
        if (strcmp(set->Macros[i]->Name, name) == 0) {
            set->Macros.DeleteElementOrder(i);
            set->Changed = 1;
            return true;
        }
    }
    return false;
}

int32_t AppendGlobalMacros(ShaderMacroSet* set)
{
    ShaderMacroSet* global = GetGlobalShaderMacros();
    if (global->Macros.ElementNum() == 0) {
        return -1;
    }
    const int32_t before = (int32_t)set->Macros.ElementNum();
    for (uint32_t i = 0; i < global->Macros.ElementNum(); i++) {
        AddShaderMacro(set, global->Macros[i]->Name, global->Macros[i]->Definition);
    }
    set->Changed = 1;
    return before;
}

void SetShaderMacroSetName(ShaderMacroSet* set, const wChar* name)
{
    copywchar(name, MACRO_SET_NAME_CAPACITY, set->Name);
}

ShaderMacroSet* CreateShaderMacroSet(const wChar* name)
{
    ShaderMacroSet* set = new ShaderMacroSet;
    SetShaderMacroSetName(set, name);
    NamedMacroSets.Add(set);
    AppendGlobalMacros(set);
    return set;
}

ShaderMacroSet* FindShaderMacroSet(const wChar* text)
{
    for (uint32_t i = 0; i < NamedMacroSets.ElementNum(); i++) {
        ShaderMacroSet* set = NamedMacroSets[i];
        const size_t length = wcslen(set->Name);
        if (wcsncmp(set->Name, text, length) == 0) {
            return set;
        }
    }
    return nullptr;
}

void BuildShaderMacroArray(ShaderMacroSet* set)
{
    if (!set->Changed) {
        return;
    }
    delete[] set->Compiled;
    set->Compiled = nullptr;
    const uint32_t count = set->Macros.ElementNum();
    if (count > 0) {
        set->Compiled = new D3D_SHADER_MACRO[count + 1];
        for (uint32_t i = 0; i < count; i++) {
            set->Compiled[i].Name = set->Macros[i]->Name;
            set->Compiled[i].Definition = set->Macros[i]->Definition;
        }
        set->Compiled[count].Name = nullptr;
        set->Compiled[count].Definition = nullptr;
    }
    set->Changed = 0;
}

namespace {

// The named set of volumetric or transparent physically based shaders, made on first use.
ShaderMacroSet* GetDepthMacroSet(const wChar* name)
{
    for (uint32_t i = 0; i < NamedMacroSets.ElementNum(); i++) {
        if (CompareWchar(NamedMacroSets[i]->Name, name)) {
            return NamedMacroSets[i];
        }
    }
    ShaderMacroSet* set = CreateShaderMacroSet(name);
    const bool editor = QEngine && QEngine->ApplicationKind == APPLICATION_EDITOR;
    AddShaderMacro(set, "_pbrvDepthNear", editor ? "1.5" : "3.0");
    char farPlane[128];
    snprintf(farPlane, sizeof(farPlane), "%f", QEngine ? QEngine->FarPlaneDistance : 0.0f);
    AddShaderMacro(set, "_pbrvDepthFar", farPlane);
    set->Changed = 1;
    return set;
}

}  // namespace

void GetMacroSetForShaderPath(const wChar* path, ShaderMacroSet** set)
{
    if (ContainsWchar(path, L"volumetric")) {
        *set = GetDepthMacroSet(L"PBRVolumeShaderMacros");
    } else if (ContainsWchar(path, L"transparent")) {
        *set = GetDepthMacroSet(L"PBRTransparentShaderMacros");
    }
}

void FillScreenShaderMacros(ShaderMacroSet* set, float farPlane, float screenWidth, float screenHeight)
{
    char text[128];
    AddShaderMacro(set, "_zNear", "3.0");
    snprintf(text, sizeof(text), "%f", farPlane);
    AddShaderMacro(set, "_zFar", text);
    snprintf(text, sizeof(text), "%f", screenWidth);
    AddShaderMacro(set, "_ScreenWidth", text);
    snprintf(text, sizeof(text), "%f", screenHeight);
    AddShaderMacro(set, "_ScreenHeight", text);
}

void FillGlobalShaderMacros(float farPlane, float screenWidth, float screenHeight)
{
    FillScreenShaderMacros(GetGlobalShaderMacros(), farPlane, screenWidth, screenHeight);
}

bool HasColorCorrectionMacro()
{
    if (!ColorCorrectionMacroSet) {
        return false;
    }
    for (uint32_t i = 0; i < ColorCorrectionMacroSet->Macros.ElementNum(); i++) {
        if (strcmp(ColorCorrectionMacroSet->Macros[i]->Name, "_useColorCorrection") == 0) {
            return true;
        }
    }
    return false;
}

bool SetColorblindModeMacro(const char* definition)
{
    if (!ColorblindMacroSet) {
        return false;
    }
    for (uint32_t i = 0; i < ColorblindMacroSet->Macros.ElementNum(); i++) {
        if (strcmp(ColorblindMacroSet->Macros[i]->Name, "_ColorblindMode") == 0) {
            SetShaderMacroDefinition(ColorblindMacroSet->Macros[i], definition);
            ColorblindMacroSet->Changed = 1;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------
// Compilation

namespace {

struct StageProfile {
    const char* Target;
    const char* Entry;
};

const StageProfile STAGE_PROFILES[6] = {
    { "vs_5_0", "VS" }, { "hs_5_0", "HS" }, { "ds_5_0", "DS" }, { "gs_5_0", "GS" }, { "ps_5_0", "PS" }, { "cs_5_0", "CS" },
};

void LogCompilerMessages(ID3DBlob* messages)
{
    char text[COMPILER_MESSAGE_CAPACITY];
    size_t length = messages->GetBufferSize();
    length = length < sizeof(text) - 1 ? length : sizeof(text) - 1;
    memcpy(text, messages->GetBufferPointer(), length);
    text[length] = 0;
    for (size_t i = 0; i < length; i++) {
        if (text[i] == '\r' || text[i] == '\n') {
            text[i] = ' ';
        }
    }
    LogMessage(L"%S", text);
}

}  // namespace

namespace {

// Serves "#include" files through the file layer (mods, DLC, packages, disk), each name
// taken from the folder of the file that includes it, as the compiler's own handler does.
// A file that includes itself, through others or directly, and a chain of includes deeper
// than SHADER_INCLUDE_DEPTH_MAX are refused with their "Error!" line: the system's
// compiler follows such a chain without end until the memory runs out.
const int SHADER_INCLUDE_DEPTH_MAX = 32;

class FileLayerInclude : public ID3DInclude {
public:
    explicit FileLayerInclude(const wChar* shaderPath)
    {
        Folders[nullptr] = FolderOf(shaderPath);
        Chain[nullptr] = { shaderPath, nullptr };
    }

    HRESULT STDMETHODCALLTYPE Open(D3D_INCLUDE_TYPE, LPCSTR name, LPCVOID parent, LPCVOID* data, UINT* bytes) override
    {
        *data = nullptr;
        *bytes = 0;
        auto folder = Folders.find(parent);
        const std::wstring base = folder != Folders.end() ? folder->second : Folders[nullptr];
        wChar wideName[SHADER_PATH_CAPACITY];
        FormatString(wideName, L"%S", name ? name : "");
        const std::wstring path = base.empty() ? std::wstring(wideName) : base + L"\\" + wideName;
        int depth = 0;
        for (LPCVOID at = parent;; at = Chain[at].second) {
            if (Chain.find(at) == Chain.end()) {
                break;
            }
            if (_wcsicmp(Chain[at].first.c_str(), path.c_str()) == 0) {
                LogMessage(L"Error! CompileShaderFromFile: the include file <%s> includes itself", path.c_str());
                return E_FAIL;
            }
            if (++depth > SHADER_INCLUDE_DEPTH_MAX) {
                LogMessage(L"Error! CompileShaderFromFile: the include file <%s> lies deeper than %d includes", path.c_str(),
                           SHADER_INCLUDE_DEPTH_MAX);
                return E_FAIL;
            }
            if (!at) {
                break;
            }
        }
        std::vector<uint8_t>* content = new std::vector<uint8_t>;
        if (!ReadWholeFile(path.c_str(), *content)) {
            delete content;
            return E_FAIL;
        }
        if (HoldsZeroByte(*content)) {
            LogMessage(L"Error! CompileShaderFromFile: the include file <%s> holds a zero byte", path.c_str());
            delete content;
            return E_FAIL;
        }
        content->push_back(0);
        *data = content->data();
        *bytes = (UINT)(content->size() - 1);
        Contents[*data] = content;
        Folders[*data] = FolderOf(path.c_str());
        Chain[*data] = { path, parent };
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Close(LPCVOID data) override
    {
        auto content = Contents.find(data);
        if (content != Contents.end()) {
            delete content->second;
            Contents.erase(content);
        }
        Folders.erase(data);
        Chain.erase(data);
        return S_OK;
    }

    ~FileLayerInclude()
    {
        for (auto& content : Contents) {
            delete content.second;
        }
    }

private:
    static std::wstring FolderOf(const wChar* path)
    {
        const wChar* separator = wcsrchr(path, L'\\');
        const wChar* slash = wcsrchr(path, L'/');
        if (slash && (!separator || slash > separator)) {
            separator = slash;
        }
        return separator ? std::wstring(path, separator) : std::wstring();
    }

    std::map<LPCVOID, std::wstring>          Folders;
    std::map<LPCVOID, std::pair<std::wstring, LPCVOID>> Chain;   // each open file's path and includer
    std::map<LPCVOID, std::vector<uint8_t>*> Contents;
};

}  // namespace

// One stage from source bytes already read (null: read the file now); a file that could
// not be read counts as not found.
static HRESULT CompileShaderStage(const wChar* path, const std::vector<uint8_t>* given, bool givenRead,
                                  ShaderMacroSet* set, int32_t stage, ID3DBlob** code);

HRESULT CompileShaderFromFile(const wChar* path, ShaderMacroSet* set, int32_t stage, ID3DBlob** code)
{
    return CompileShaderStage(path, nullptr, false, set, stage, code);
}

// A fault inside the system's compiler (a damaged source has made it read through a null
// pointer) ends that compile, not the program: the thread's context is captured before the
// call, and a fault raised while the guard is set resumes there with the call failed. What
// the compiler had allocated for that source is left behind.
namespace {

thread_local CONTEXT* CompilerGuard = nullptr;
thread_local volatile LONG CompilerFaulted = 0;

LONG CALLBACK CompilerFaultHandler(EXCEPTION_POINTERS* fault)
{
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    const bool recoverable = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                             code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_ARRAY_BOUNDS_EXCEEDED ||
                             code == EXCEPTION_IN_PAGE_ERROR;
    CONTEXT* resume = CompilerGuard;
    if (!resume || !recoverable) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    CompilerGuard = nullptr;
    CompilerFaulted = 1;
    *fault->ContextRecord = *resume;
    return EXCEPTION_CONTINUE_EXECUTION;
}

HRESULT GuardedCompile(const std::vector<uint8_t>& source, const char* sourceName, const D3D_SHADER_MACRO* macros,
                       ID3DInclude* includes, int32_t stage, ID3DBlob** code, ID3DBlob** messages)
{
    static const PVOID handler = AddVectoredExceptionHandler(1, CompilerFaultHandler);
    (void)handler;
    CONTEXT resume;
    CompilerFaulted = 0;
    RtlCaptureContext(&resume);
    if (CompilerFaulted) {
        CompilerFaulted = 0;
        *code = nullptr;
        *messages = nullptr;                   // the compiler's own, if any, is not trusted
        return HRESULT_FROM_WIN32(ERROR_UNHANDLED_EXCEPTION);
    }
    CompilerGuard = &resume;
    const HRESULT result = D3DCompile(source.data(), source.size(), sourceName, macros, includes,
                                      STAGE_PROFILES[stage].Entry, STAGE_PROFILES[stage].Target, SHADER_COMPILE_FLAGS, 0,
                                      code, messages);
    CompilerGuard = nullptr;
    return result;
}

}  // namespace

// Compiles one stage from source bytes; thread-safe (the precompile workers run it). A
// source holding a zero byte fails as invalid data, one the compiler faults on as an
// unhandled exception (the requester logs the failure).
static HRESULT CompileSourceStage(const wChar* path, const std::vector<uint8_t>& source, const D3D_SHADER_MACRO* macros,
                                  int32_t stage, ID3DBlob** code, ID3DBlob** messages)
{
    if (HoldsZeroByte(source)) {
        return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    }
    char sourceName[SHADER_PATH_CAPACITY];
    FormatStringNarrow(sourceName, "%ls", path);
    FileLayerInclude includes(path);
    return GuardedCompile(source, sourceName, macros, &includes, stage, code, messages);
}

// The outcome of a compile on the requesting thread: a failure is logged with the
// compiler's messages and leaves no code.
static HRESULT ReportShaderStage(const wChar* path, HRESULT result, ID3DBlob** code, ID3DBlob* messages)
{
    if (FAILED(result)) {
        LogMessage(result == HRESULT_FROM_WIN32(ERROR_INVALID_DATA) ? L"Error! CompileShaderFromFile: <%s> holds a zero byte"
                   : result == HRESULT_FROM_WIN32(ERROR_UNHANDLED_EXCEPTION)
                       ? L"Error! CompileShaderFromFile: the system's compiler failed on <%s>"
                       : L"Error! CompileShaderFromFile: <%s>",
                   path);
        if (messages) {
            LogCompilerMessages(messages);
        }
        ReleaseAndNull(messages);
        ReleaseAndNull(*code);
        return result;
    }
    ReleaseAndNull(messages);
    return S_OK;
}

static HRESULT CompileShaderStage(const wChar* path, const std::vector<uint8_t>* given, bool givenRead,
                                  ShaderMacroSet* set, int32_t stage, ID3DBlob** code)
{
    *code = nullptr;
    const D3D_SHADER_MACRO* macros = nullptr;
    if (set) {
        BuildShaderMacroArray(set);
        macros = set->Compiled;
    }
    if (stage < SHADER_STAGE_VS || stage > SHADER_STAGE_CS) {
        return S_OK;
    }
    ID3DBlob* messages = nullptr;
    std::vector<uint8_t> read;
    const std::vector<uint8_t>* source = given;
    bool available = givenRead;
    if (!given) {
        available = ReadWholeFile(path, read);
        source = &read;
    }
    HRESULT result = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    if (available) {
        result = CompileSourceStage(path, *source, macros, stage, code, &messages);
    }
    return ReportShaderStage(path, result, code, messages);
}

// ---------------------------------------------------------------------------------
// Precompiles
//
// Start-up knows many of its shader files before it creates them. Their stages compile on
// worker threads while the main thread goes on; the creation of the same file with the
// same macros then takes the finished code instead of compiling, and logs and builds in
// its own order as before. A creation with other macros, or one nobody asked for, compiles
// as usual. Device objects are still made by the creating thread.

namespace {

bool SourceLineHolds(const std::vector<uint8_t>& source, const char* needle);
void ResolveShaderPath(const wChar* path, wChar* resolved);

const int32_t PRECOMPILE_WORKERS = 3;

struct PrecompiledFile {
    std::wstring             Path;             // resolved, lower case
    std::string              MacroKey;         // the macros' names and definitions as they stood
    std::vector<std::string> MacroTexts;       // name, definition, name, ...
    bool                     Compute = false;
    bool                     Started = false;  // a worker (or the taker) runs it
    bool                     Done = false;
    std::vector<uint8_t>     Source;
    bool                     Read = false;
    bool                     Hull = false;
    bool                     Geometry = false;
    bool                     Compiled[SHADER_STAGE_CS + 1] = {};
    HRESULT                  Results[SHADER_STAGE_CS + 1] = {};
    ID3DBlob*                Code[SHADER_STAGE_CS + 1] = {};
    ID3DBlob*                Messages[SHADER_STAGE_CS + 1] = {};

    ~PrecompiledFile()
    {
        for (int32_t i = 0; i <= SHADER_STAGE_CS; i++) {
            ReleaseAndNull(Code[i]);
            ReleaseAndNull(Messages[i]);
        }
    }
};

struct PrecompileQueue {
    std::mutex                    Lock;
    std::condition_variable       Finished;
    std::deque<PrecompiledFile*>  Pending;     // not started yet, in request order
    std::vector<PrecompiledFile*> Files;       // every file not yet taken
    int32_t                       Workers = 0;
    std::vector<HANDLE>           Threads;     // the workers made and not yet awaited
};

// Lives for the whole process: workers may still hold it while the program ends.
PrecompileQueue& Precompiles()
{
    static PrecompileQueue* queue = new PrecompileQueue;
    return *queue;
}

std::string MacroKeyOf(ShaderMacroSet* set, std::vector<std::string>* texts)
{
    std::string key;
    if (!set) {
        return key;
    }
    BuildShaderMacroArray(set);
    for (const D3D_SHADER_MACRO* macro = set->Compiled; macro && macro->Name; macro++) {
        const char* definition = macro->Definition ? macro->Definition : "";
        key += macro->Name;
        key += '\x01';
        key += definition;
        key += '\x02';
        if (texts) {
            texts->push_back(macro->Name);
            texts->push_back(definition);
        }
    }
    return key;
}

// Reads the file once, looks for the optional stages and compiles what the creation will ask for.
void RunPrecompile(PrecompiledFile* file)
{
    std::vector<D3D_SHADER_MACRO> macros;
    for (size_t i = 0; i + 1 < file->MacroTexts.size(); i += 2) {
        macros.push_back({ file->MacroTexts[i].c_str(), file->MacroTexts[i + 1].c_str() });
    }
    macros.push_back({ nullptr, nullptr });
    const D3D_SHADER_MACRO* macroArray = macros.size() > 1 ? macros.data() : nullptr;
    file->Read = ReadWholeFile(file->Path.c_str(), file->Source);
    if (!file->Read) {
        return;                                // the creation reports the missing file itself
    }
    file->Hull = SourceLineHolds(file->Source, "HS(");
    file->Geometry = SourceLineHolds(file->Source, "GS(");
    std::vector<int32_t> stages;
    if (file->Compute) {
        stages = { SHADER_STAGE_CS };
    } else {
        stages = { SHADER_STAGE_VS, SHADER_STAGE_PS };
        if (file->Hull) {
            stages.push_back(SHADER_STAGE_HS);
            stages.push_back(SHADER_STAGE_DS);
        }
        if (file->Geometry) {
            stages.push_back(SHADER_STAGE_GS);
        }
    }
    for (int32_t stage : stages) {
        file->Results[stage] = CompileSourceStage(file->Path.c_str(), file->Source, macroArray, stage,
                                                  &file->Code[stage], &file->Messages[stage]);
        file->Compiled[stage] = true;
    }
}

DWORD WINAPI PrecompileWorker(void*)
{
    PrecompileQueue& queue = Precompiles();
    std::unique_lock<std::mutex> hold(queue.Lock);
    while (!queue.Pending.empty()) {
        PrecompiledFile* file = queue.Pending.front();
        queue.Pending.pop_front();
        file->Started = true;
        hold.unlock();
        RunPrecompile(file);
        hold.lock();
        file->Done = true;
        queue.Finished.notify_all();
    }
    queue.Workers--;
    return 0;
}

/*
================
TakePrecompiled

The finished precompile of this file with these macros, now the caller's; null when none
was asked for. One not started yet runs on the caller's thread rather than waiting.
================
*/
PrecompiledFile* TakePrecompiled(const wChar* path, ShaderMacroSet* set)
{
    PrecompileQueue& queue = Precompiles();
    std::unique_lock<std::mutex> hold(queue.Lock);
    if (queue.Files.empty()) {
        return nullptr;
    }
    hold.unlock();
    const std::string key = MacroKeyOf(set, nullptr);
    hold.lock();
    for (size_t i = 0; i < queue.Files.size(); i++) {
        PrecompiledFile* file = queue.Files[i];
        if (file->MacroKey != key || !CompareWchar(file->Path.c_str(), path)) {
            continue;
        }
        queue.Files.erase(queue.Files.begin() + (ptrdiff_t)i);
        if (!file->Started) {
            for (auto pending = queue.Pending.begin(); pending != queue.Pending.end(); ++pending) {
                if (*pending == file) {
                    queue.Pending.erase(pending);
                    break;
                }
            }
            file->Started = true;
            hold.unlock();
            RunPrecompile(file);
            file->Done = true;
            return file;
        }
        queue.Finished.wait(hold, [file] { return file->Done; });
        return file;
    }
    return nullptr;
}

// The stage's code from a precompile, reported as a compile on this thread would be.
HRESULT TakePrecompiledStage(PrecompiledFile* file, const wChar* path, ShaderMacroSet* set, int32_t stage,
                             ID3DBlob** code)
{
    if (!file->Compiled[stage]) {
        // Not read then (or not compiled): read and compile now.
        return CompileShaderStage(path, file->Read ? &file->Source : nullptr, file->Read, set, stage, code);
    }
    *code = file->Code[stage];
    file->Code[stage] = nullptr;
    ID3DBlob* messages = file->Messages[stage];
    file->Messages[stage] = nullptr;
    return ReportShaderStage(path, file->Results[stage], code, messages);
}

void DiscardPrecompiles()
{
    PrecompileQueue& queue = Precompiles();
    std::unique_lock<std::mutex> hold(queue.Lock);
    queue.Pending.clear();
    for (PrecompiledFile* file : queue.Files) {
        if (file->Started) {
            queue.Finished.wait(hold, [file] { return file->Done; });
        }
        delete file;
    }
    queue.Files.clear();
    // The workers themselves are awaited too: a thread still on its way out while the
    // program ends could be the process's last one and end it with its own exit code.
    std::vector<HANDLE> threads;
    threads.swap(queue.Threads);
    hold.unlock();
    for (HANDLE thread : threads) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

}  // namespace

void DiscardShaderPrecompiles()
{
    DiscardPrecompiles();
}

void PrecompileShaderFiles(const wChar* const* paths, int32_t count, ShaderMacroSet* set, bool compute)
{
    std::vector<std::string> texts;
    const std::string key = MacroKeyOf(set, &texts);
    PrecompileQueue& queue = Precompiles();
    std::lock_guard<std::mutex> hold(queue.Lock);
    for (int32_t i = 0; i < count; i++) {
        // The volumetric and transparent files get their own macro set at creation.
        if (!paths[i] || ContainsWchar(paths[i], L"volumetric") || ContainsWchar(paths[i], L"transparent")) {
            continue;
        }
        wChar adjusted[SHADER_PATH_CAPACITY];
        copywchar(paths[i], adjusted);
        if (compute && wcsncmp(adjusted, L"Qdl2", 4) == 0) {
            memcpy(adjusted, L"Data", 4 * sizeof(wChar));
        }
        wChar resolved[SHADER_PATH_CAPACITY];
        ResolveShaderPath(adjusted, resolved);
        PrecompiledFile* file = new PrecompiledFile;
        file->Path = resolved;
        file->MacroKey = key;
        file->MacroTexts = texts;
        file->Compute = compute;
        queue.Files.push_back(file);
        queue.Pending.push_back(file);
    }
    while (queue.Workers < PRECOMPILE_WORKERS && queue.Workers < (int32_t)queue.Pending.size()) {
        HANDLE thread = CreateThread(nullptr, 0, PrecompileWorker, nullptr, 0, nullptr);
        if (!thread) {
            break;                             // the creations compile what no worker took
        }
        // Handles of workers that have ended are closed as new ones are made.
        std::erase_if(queue.Threads, [](HANDLE done) {
            if (WaitForSingleObject(done, 0) != WAIT_OBJECT_0) {
                return false;
            }
            CloseHandle(done);
            return true;
        });
        queue.Threads.push_back(thread);
        queue.Workers++;
    }
}

// ---------------------------------------------------------------------------------
// Input layouts

namespace {

const DXGI_FORMAT F1 = DXGI_FORMAT_R32_FLOAT;
const DXGI_FORMAT F2 = DXGI_FORMAT_R32G32_FLOAT;
const DXGI_FORMAT F3 = DXGI_FORMAT_R32G32B32_FLOAT;
const DXGI_FORMAT F4 = DXGI_FORMAT_R32G32B32A32_FLOAT;
const DXGI_FORMAT U4 = DXGI_FORMAT_R8G8B8A8_UINT;

#define PER_VERTEX(name, index, format, offset) { name, index, format, 0, offset, D3D11_INPUT_PER_VERTEX_DATA, 0 }
#define PER_INSTANCE(name, index, format, offset) { name, index, format, 1, offset, D3D11_INPUT_PER_INSTANCE_DATA, 1 }

const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZ[] = { PER_VERTEX("POSITION", 0, F3, 0) };
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZUV[] = { PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("TEXCOORD", 0, F2, 12) };
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZRGBAUV[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("COLOR", 0, F4, 12), PER_VERTEX("TEXCOORD", 0, F2, 28),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUV[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_PARTICLE[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("COLOR", 0, F4, 12), PER_VERTEX("TEXCOORD", 0, F2, 28),
    PER_VERTEX("TEXCOORD", 1, F2, 36), PER_VERTEX("TEXCOORD", 2, F2, 44), PER_VERTEX("TEXCOORD", 3, F3, 52),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUVSKINN[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36), PER_VERTEX("WEIGHTS", 0, F4, 44), PER_VERTEX("BONEINDICES", 0, U4, 60),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZRGBAUVUVB[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("COLOR", 0, F4, 12), PER_VERTEX("TEXCOORD", 0, F2, 28),
    PER_VERTEX("TEXCOORD", 1, F2, 36), PER_VERTEX("TEXCOORD", 2, F1, 44),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUVUV[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36), PER_VERTEX("TEXCOORD", 1, F2, 44),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZRGBALINE[] = { PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("COLOR", 0, F4, 12) };
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZRGBAUVSG[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("COLOR", 0, F4, 12), PER_VERTEX("TEXCOORD", 0, F2, 28),
    PER_VERTEX("TEXCOORD", 1, F2, 36),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUV_INSTANCED[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36),
    PER_INSTANCE("WORLD", 0, F4, 0), PER_INSTANCE("WORLD", 1, F4, 16), PER_INSTANCE("WORLD", 2, F4, 32),
    PER_INSTANCE("WORLD", 3, F4, 48),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUVSKINN_INSTANCED[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36),
    PER_INSTANCE("WORLD", 0, F4, 0), PER_INSTANCE("WORLD", 1, F4, 16), PER_INSTANCE("WORLD", 2, F4, 32),
    PER_INSTANCE("WORLD", 3, F4, 48), PER_INSTANCE("COLOR", 0, F4, 64),
};
const D3D11_INPUT_ELEMENT_DESC LAYOUT_XYZNTUVUV_INSTANCED[] = {
    PER_VERTEX("POSITION", 0, F3, 0), PER_VERTEX("NORMAL", 0, F3, 12), PER_VERTEX("TANGENT", 0, F3, 24),
    PER_VERTEX("TEXCOORD", 0, F2, 36), PER_VERTEX("TEXCOORD", 1, F2, 44),
    PER_INSTANCE("WORLD", 0, F4, 0), PER_INSTANCE("WORLD", 1, F4, 16), PER_INSTANCE("WORLD", 2, F4, 32),
    PER_INSTANCE("WORLD", 3, F4, 48), PER_INSTANCE("COLOR", 0, F4, 64),
};

struct LayoutChoice {
    const D3D11_INPUT_ELEMENT_DESC* Elements;  // null: the vertex type has no layout
    UINT                            Count;
    const wChar*                    Message;
    bool                            Instanced;
};

#define LAYOUT(table, message, instanced) { table, (UINT)(sizeof(table) / sizeof(table[0])), message, instanced }

LayoutChoice ChooseLayout(int32_t vertexType, bool instanced)
{
    if (instanced) {
        switch (vertexType) {
        case 4: return LAYOUT(LAYOUT_XYZNTUV_INSTANCED, L"Error! CreateInputLayoutInst VD_XYZNTUV <%s>", true);
        case 7: return LAYOUT(LAYOUT_XYZNTUVSKINN_INSTANCED, L"Error! CreateInputLayoutInst VD_XYZNTUVSKINN <%s>", true);
        case 9: return LAYOUT(LAYOUT_XYZNTUVUV_INSTANCED, L"Error! CreateInputLayoutInst VD_XYZNTUVUV <%s>", true);
        default: break;
        }
    }
    switch (vertexType) {
    case 0: return LAYOUT(LAYOUT_XYZ, L"Error! CreateInputLayout VD_XYZ <%s>", false);
    case 1: return LAYOUT(LAYOUT_XYZUV, L"Error! CreateInputLayout VD_XYZUV <%s>", false);
    case 2: return LAYOUT(LAYOUT_XYZRGBAUV, L"Error! CreateInputLayout VD_XYZRGBAUV <%s>", false);
    case 4: return LAYOUT(LAYOUT_XYZNTUV, L"Error! CreateInputLayout VD_XYZNTUV <%s>", false);
    case 6: return LAYOUT(LAYOUT_PARTICLE, L"Error! CreateInputLayout VD_PARTICLE <%s>", false);
    case 7: return LAYOUT(LAYOUT_XYZNTUVSKINN, L"Error! CreateInputLayout VD_XYZNTUVSKINN <%s>", false);
    case 8: return LAYOUT(LAYOUT_XYZRGBAUVUVB, L"Error! CreateInputLayout VD_XYZRGBAUVUVB <%s>", false);
    case 9: return LAYOUT(LAYOUT_XYZNTUVUV, L"Error! CreateInputLayout VD_XYZNTUVUV <%s>", false);
    case 10: return LAYOUT(LAYOUT_XYZRGBALINE, L"Error! CreateInputLayout VD_XYZRGBALINE <%s>", false);
    case 11: return LAYOUT(LAYOUT_XYZRGBAUVSG, L"Error! CreateInputLayout VD_XYZRGBAUVSG <%s>", false);
    default: return { nullptr, 0, nullptr, false };
    }
}

// Builds the layout of the entry's vertex type into the right field; true when there was
// nothing to build or it was built. A failure logs the layout's message when asked to.
bool BuildInputLayout(ShaderEntry* entry, bool instanced, ID3DBlob* code, bool logFailure)
{
    const LayoutChoice choice = ChooseLayout(entry->VertexType, instanced);
    if (!choice.Elements) {
        return true;
    }
    ID3D11InputLayout** field = choice.Instanced ? &entry->InstancedInputLayout : &entry->InputLayout;
    const HRESULT result = GetRenderDevice()->Device->CreateInputLayout(
        choice.Elements, choice.Count, code->GetBufferPointer(), code->GetBufferSize(), field);
    if (FAILED(result)) {
        if (logFailure) {
            LogMessage(choice.Message, entry->Path);
            LogHResultText(result);
        }
        *field = nullptr;
        return false;
    }
    return true;
}

// The source of one creation or reload, read once: every stage compiles from it, and the
// hull and geometry stages are looked for in it ("HS(" and "GS(" near the start of a line,
// as the standalone file scans do).
bool SourceLineHolds(const std::vector<uint8_t>& source, const char* needle)
{
    const size_t needleLength = strlen(needle);
    size_t lineStart = 0;
    while (lineStart < source.size()) {
        size_t lineEnd = lineStart;
        while (lineEnd < source.size() && source[lineEnd] != '\n') {
            lineEnd++;
        }
        const size_t reachEnd = lineStart + (size_t)SHADER_SCAN_LINE_REACH;
        for (size_t i = lineStart; i + needleLength <= lineEnd && i < reachEnd; i++) {
            if (memcmp(&source[i], needle, needleLength) == 0) {
                return true;
            }
        }
        lineStart = lineEnd + 1;
    }
    return false;
}

struct StageScans {
    std::vector<uint8_t> Source;
    bool                 Read = false;
    bool                 Hull = false;
    bool                 Geometry = false;
    PrecompiledFile*     Ready = nullptr;      // a precompile of the same file and macros, owned

    StageScans() = default;
    StageScans(const StageScans&) = delete;
    StageScans& operator=(const StageScans&) = delete;
    ~StageScans() { delete Ready; }

    // A reload reads the file as it is now, never an earlier precompile.
    void Start(const wChar* path, ShaderMacroSet* set, bool takePrecompile)
    {
        Ready = takePrecompile ? TakePrecompiled(path, set) : nullptr;
        if (Ready && !Ready->Read) {
            delete Ready;                      // the file was not there then: look again now
            Ready = nullptr;
        }
        if (Ready) {
            Source.swap(Ready->Source);
            Read = Ready->Read;
            Hull = Ready->Hull;
            Geometry = Ready->Geometry;
            return;
        }
        Read = ReadWholeFile(path, Source);
        if (Read) {
            Hull = SourceLineHolds(Source, "HS(");
            Geometry = SourceLineHolds(Source, "GS(");
        }
    }
    bool WaitHull() const { return Hull; }
    bool WaitGeometry() const { return Geometry; }
    void StopHull() {}
    void StopGeometry() {}
    HRESULT Compile(const wChar* path, ShaderMacroSet* set, int32_t stage, ID3DBlob** code) const
    {
        if (Ready && stage >= SHADER_STAGE_VS && stage <= SHADER_STAGE_CS && Ready->Compiled[stage]) {
            return TakePrecompiledStage(Ready, path, set, stage, code);
        }
        return CompileShaderStage(path, &Source, Read, set, stage, code);
    }
};

void ReleaseEntryObjects(ShaderEntry* entry)
{
    DetachErrorShaderObjects(entry);
    ReleaseAndNull(entry->VertexShader);
    ReleaseAndNull(entry->HullShader);
    ReleaseAndNull(entry->DomainShader);
    ReleaseAndNull(entry->GeometryShader);
    ReleaseAndNull(entry->PixelShader);
    ReleaseAndNull(entry->InputLayout);
    ReleaseAndNull(entry->InstancedInputLayout);
}

// Compiles a stage and makes its shader object; messages are null where the step is silent.
struct StageMessages {
    const wChar* Compile;
    const wChar* Create;
};

template <typename Shader>
bool BuildStage(const StageScans& scans, ShaderEntry* entry, int32_t stage, const StageMessages& messages, Shader** field,
                HRESULT (STDMETHODCALLTYPE ID3D11Device::*create)(const void*, SIZE_T, ID3D11ClassLinkage*, Shader**))
{
    ID3DBlob* code = nullptr;
    HRESULT result = scans.Compile(entry->Path, entry->MacroSet, stage, &code);
    if (FAILED(result) || !code) {
        if (messages.Compile) {
            LogMessage(messages.Compile, entry->Path);
            LogHResultText(result);
        }
        ReleaseAndNull(code);
        return false;
    }
    ID3D11Device* device = GetRenderDevice()->Device;
    if (!device) {
        code->Release();
        return false;
    }
    result = (device->*create)(code->GetBufferPointer(), code->GetBufferSize(), nullptr, field);
    code->Release();
    if (FAILED(result)) {
        if (messages.Create) {
            LogMessage(messages.Create, entry->Path);
            LogHResultText(result);
        }
        *field = nullptr;
        return false;
    }
    return true;
}

// Hull and domain stages when the scan found "HS(", then the geometry stage when it found
// "GS(". False when a found stage did not build.
bool BuildOptionalStages(ShaderEntry* entry, StageScans* scans)
{
    if (scans->WaitHull()) {
        if (!BuildStage(*scans, entry, SHADER_STAGE_HS,
                        { L"Error! The HS FX file cannot be compiled.  <%s>",
                          L"Error! CreateHullShader (TessControlPointShader) <%s>" },
                        &entry->HullShader, &ID3D11Device::CreateHullShader) ||
            !BuildStage(*scans, entry, SHADER_STAGE_DS,
                        { L"Error! The DS FX file cannot be compiled.  <%s>",
                          L"Error! CreateDomainShader (TessVertexShader) <%s>" },
                        &entry->DomainShader, &ID3D11Device::CreateDomainShader)) {
            return false;
        }
    }
    scans->StopHull();
    if (scans->WaitGeometry()) {
        if (!BuildStage(*scans, entry, SHADER_STAGE_GS,
                        { L"Error! The GS FX file cannot be compiled.  <%s>", L"Error! CreateGeometryShader <%s>" },
                        &entry->GeometryShader, &ID3D11Device::CreateGeometryShader)) {
            return false;
        }
    }
    scans->StopGeometry();
    return true;
}

/*
================
ClaimShaderEntry

Under the render lock. A file already compiled with the same macro set (or with a set
that serves any set) gives its entry another use; every entry of the file is considered,
so asking for one file with two sets in turn never makes a third entry.
================
*/
int32_t ClaimShaderEntry(const wChar* resolved, const wChar* requestedPath, ShaderMacroSet** set, bool* existing)
{
    *existing = false;
    GetMacroSetForShaderPath(requestedPath, set);
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        ShaderEntry* entry = &ShaderTable[i];
        if (entry->InUse && CompareWchar(entry->Path, resolved) &&
            (entry->MacroSet == *set || (entry->MacroSet && entry->MacroSet->Reuse))) {
            entry->UseCount++;
            *existing = true;
            return i;
        }
    }
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        if (!ShaderTable[i].InUse) {
            ShaderTable[i].InUse = 1;
            return i;
        }
    }
    LogMessage(L"Error! ShaderNo out of range!");
    return -1;
}

void ResolveShaderPath(const wChar* path, wChar* resolved)
{
    wChar formatted[SHADER_PATH_CAPACITY];
    copywchar(path, formatted);
    GetModOverridePath(formatted, resolved, FILEIO_OVERRIDE_CAPACITY);
    for (wChar* c = resolved; *c; c++) {
        *c = (wChar)towlower(*c);
    }
}

void FillClaimedEntry(ShaderEntry* entry, int32_t number, const wChar* resolved, int32_t vertexType,
                      ShaderMacroSet* set)
{
    entry->Number = number;
    entry->MacroSet = set;
    copywchar(resolved, SHADER_PATH_CAPACITY, entry->Path);
    entry->UseCount = 1;
    entry->VertexType = vertexType;
    entry->ShaderCreatedAndReadyForUse = 0;
    entry->DrawFaultLogged = 0;
}

// The vertex shader and its input layout, under the render lock; false after a failure
// (logged when the messages are wanted).
bool BuildVertexStage(ShaderEntry* entry, ID3DBlob* code, bool instanced, bool logFailures)
{
    if (!GetRenderDevice()->Device) {
        return false;
    }
    RENDER_LOCK();
    const HRESULT result = GetRenderDevice()->Device->CreateVertexShader(code->GetBufferPointer(),
                                                                         code->GetBufferSize(), nullptr,
                                                                         &entry->VertexShader);
    bool built = SUCCEEDED(result) && entry->VertexShader;
    if (FAILED(result) && logFailures) {
        LogMessage(L"Error! CreateVertexShader <%s>", entry->Path);
        LogHResultText(result);
    } else if (!entry->VertexShader && logFailures) {
        LogMessage(L"Error! CreateVertexShader <%s> VertexShader = NULL", entry->Path);
    }
    if (built) {
        built = BuildInputLayout(entry, instanced, code, logFailures);
    }
    RENDER_UNLOCK();
    return built;
}

}  // namespace

void ApplyErrorShaderFallback(ShaderEntry* entry)
{
    ReleaseEntryObjects(entry);
    entry->ShaderCreatedAndReadyForUse = 0;
    if (ErrorShaderNumber < 0 || entry->Number == ErrorShaderNumber) {
        return;
    }
    const ShaderEntry* error = &ShaderTable[ErrorShaderNumber];
    if (entry->VertexType == error->VertexType) {
        entry->VertexShader = error->VertexShader;
        entry->PixelShader = error->PixelShader;
        entry->InputLayout = error->InputLayout;
    }
}

void DetachErrorShaderObjects(ShaderEntry* entry)
{
    if (ErrorShaderNumber < 0 || entry->Number == ErrorShaderNumber) {
        return;
    }
    const ShaderEntry* error = &ShaderTable[ErrorShaderNumber];
    if (entry->VertexShader && entry->VertexShader == error->VertexShader) entry->VertexShader = nullptr;
    if (entry->PixelShader && entry->PixelShader == error->PixelShader) entry->PixelShader = nullptr;
    if (entry->InputLayout && entry->InputLayout == error->InputLayout) entry->InputLayout = nullptr;
    if (entry->InstancedInputLayout && entry->InstancedInputLayout == error->InputLayout) {
        entry->InstancedInputLayout = nullptr;
    }
}

int32_t CreateShaderFromFile(const wChar* path, int32_t vertexType, uint8_t instanced, ShaderMacroSet* set)
{
    wChar resolved[SHADER_PATH_CAPACITY];
    ResolveShaderPath(path, resolved);
    RENDER_LOCK();
    bool existing = false;
    const int32_t number = ClaimShaderEntry(resolved, path, &set, &existing);
    if (number < 0 || existing) {
        RENDER_UNLOCK();
        return number < 0 ? 0 : number;
    }
    ShaderEntry* entry = &ShaderTable[number];
    StageScans scans;
    FillClaimedEntry(entry, number, resolved, vertexType, set);
    RENDER_UNLOCK();
    scans.Start(entry->Path, set, true);

    ID3DBlob* code = nullptr;
    HRESULT result = scans.Compile(entry->Path, set, SHADER_STAGE_VS, &code);
    if (FAILED(result) || !code) {
        LogMessage(L"Error! The VS FX file cannot be compiled. Shader:<%s>  Out:<%s>", path, entry->Path);
        LogHResultText(result);
        ApplyErrorShaderFallback(entry);
        return number;
    }
    const bool vertexBuilt = BuildVertexStage(entry, code, instanced != 0, true);
    code->Release();
    if (!vertexBuilt || !BuildOptionalStages(entry, &scans) ||
        !BuildStage(scans, entry, SHADER_STAGE_PS,
                    { L"Error! The PS FX file cannot be compiled. <%s>", L"Error! CreatePixelShader <%s>" },
                    &entry->PixelShader, &ID3D11Device::CreatePixelShader)) {
        ApplyErrorShaderFallback(entry);
        return number;
    }
    entry->ShaderCreatedAndReadyForUse = 1;
    return number;
}

int32_t CreateComputeShaderFromFile(const wChar* path)
{
    wChar adjusted[SHADER_PATH_CAPACITY];
    copywchar(path, adjusted);
    if (wcsncmp(adjusted, L"Qdl2", 4) == 0) {
        memcpy(adjusted, L"Data", 4 * sizeof(wChar));
    }
    wChar resolved[SHADER_PATH_CAPACITY];
    ResolveShaderPath(adjusted, resolved);
    RENDER_LOCK();
    ShaderMacroSet* set = GetGlobalShaderMacros();
    bool existing = false;
    const int32_t number = ClaimShaderEntry(resolved, adjusted, &set, &existing);
    if (number < 0 || existing) {
        RENDER_UNLOCK();
        return number < 0 ? 0 : number;
    }
    ShaderEntry* entry = &ShaderTable[number];
    FillClaimedEntry(entry, number, resolved, -1, set);
    RENDER_UNLOCK();

    ID3DBlob* code = nullptr;
    PrecompiledFile* ready = TakePrecompiled(entry->Path, set);
    const HRESULT compiled = ready ? TakePrecompiledStage(ready, entry->Path, set, SHADER_STAGE_CS, &code)
                                   : CompileShaderFromFile(entry->Path, set, SHADER_STAGE_CS, &code);
    delete ready;
    if (FAILED(compiled) || !code ||
        !GetRenderDevice()->Device) {
        if (code) {
            code->Release();
        }
        return number;
    }
    const HRESULT result = GetRenderDevice()->Device->CreateComputeShader(code->GetBufferPointer(),
                                                                          code->GetBufferSize(), nullptr,
                                                                          &entry->ComputeShader);
    code->Release();
    if (FAILED(result)) {
        LogMessage(L"Error! CreateComputeShader <%s>", entry->Path);
        LogHResultText(result);
        entry->ComputeShader = nullptr;
        ApplyErrorShaderFallback(entry);
        return number;
    }
    entry->ShaderCreatedAndReadyForUse = 1;
    return number;
}

int32_t KillShader(int32_t number)
{
    if (number == ErrorShaderNumber) {
        LogMessage(L"Error! releasing errorShader!");
        return 1;
    }
    if (number < 0 || number >= SHADER_TABLE_SIZE) {
        LogMessage(L"Error! KillShader <%d>", number);
        return 1;
    }
    RENDER_LOCK();                             // the table's whole release may run on another thread
    ShaderEntry* entry = &ShaderTable[number];
    if (entry->InUse) {
        entry->UseCount--;
        if (entry->UseCount < 0) {
            LogMessage(L"Error! KillShader <%s>", entry->Path);
            entry->UseCount = 0;
        }
    }
    RENDER_UNLOCK();
    return 0;
}

int32_t ReleaseAllShaders()
{
    DiscardPrecompiles();                      // asked for and never created
    // The table's entries are taken under the render lock, as a loader thread's shader
    // search and a material's release (KillShader) touch them.
    RENDER_LOCK();
    // Borrowers first, so the error shader's objects are released once, by their owner.
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        DetachErrorShaderObjects(&ShaderTable[i]);
    }
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        ShaderEntry* entry = &ShaderTable[i];
        if (!entry->InUse) {
            continue;
        }
        entry->ShaderCreatedAndReadyForUse = 0;
        ReleaseEntryObjects(entry);
        ReleaseAndNull(entry->ComputeShader);
        entry->UseCount = 0;
        entry->InUse = 0;
        entry->DrawFaultLogged = 0;
    }
    RENDER_UNLOCK();
    return 0;
}

int32_t LoadErrorShader()
{
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        ShaderEntry* entry = &ShaderTable[i];
        entry->ComputeShader = nullptr;
        entry->VertexShader = nullptr;
        entry->HullShader = nullptr;
        entry->DomainShader = nullptr;
        entry->GeometryShader = nullptr;
        entry->PixelShader = nullptr;
        entry->InputLayout = nullptr;
        entry->InstancedInputLayout = nullptr;
        entry->InUse = 0;
        entry->ShaderCreatedAndReadyForUse = 0;
        entry->DrawFaultLogged = 0;
    }
    const wChar* dataFolder = (QEngine && QEngine->DataFolder[0]) ? QEngine->DataFolder : L"Data";
    wChar path[SHADER_PATH_CAPACITY];
    FormatString(path, L"%s\\Shaders\\qdl_error_shader.fx", dataFolder);
    ErrorShaderNumber = -1;
    ErrorShaderNumber = CreateShaderFromFile(path, 4, 0, GetGlobalShaderMacros());
    return 0;
}

ShaderEntry* GetShader(int32_t number)
{
    return &ShaderTable[number];
}

// ---------------------------------------------------------------------------------
// Draw checks

namespace {

// Vertex types whose vertex shader reads through an input layout (3 and 5 have none;
// compute entries are made with no vertex type).
bool VertexTypeHasLayout(int32_t vertexType)
{
    return ChooseLayout(vertexType, false).Elements != nullptr;
}

// Whether the entry holds every object the use binds. After a failed reload a ready
// entry can be empty, so the objects are looked at, not only the ready flag. (A depth
// pass binds no pixel stage, but an entry with a vertex stage always has one too.)
bool HoldsStagesFor(const ShaderEntry* entry, ShaderDrawUse use)
{
    if (use == SHADER_DRAW_COMPUTE) {
        return entry->ComputeShader != nullptr;
    }
    return entry->VertexShader && entry->PixelShader &&
           (entry->InputLayout || !VertexTypeHasLayout(entry->VertexType));
}

}  // namespace

bool FirstDrawFault(ShaderEntry* entry)
{
    // Draws run on the main thread and on the loading screen's thread, both under the
    // render lock, so the flag is written by one draw at a time.
    if (entry->DrawFaultLogged) {
        return false;
    }
    entry->DrawFaultLogged = 1;
    return true;
}

/*
================
GetShaderForDraw

The error fallback stays what it is: an entry that borrowed the error shader's objects
draws with them. Only what would bind missing stages is refused.
================
*/
const ShaderEntry* GetShaderForDraw(int32_t number, const wChar* drawName, ShaderDrawUse use)
{
    if (number < 0 || number >= SHADER_TABLE_SIZE || !ShaderTable[number].InUse) {
        return nullptr;
    }
    ShaderEntry* entry = &ShaderTable[number];
    const bool complete = HoldsStagesFor(entry, use);
    if (entry->ShaderCreatedAndReadyForUse && complete) {
        return entry;
    }
    if (complete) {
        if (FirstDrawFault(entry)) {
            LogMessage(L"Error! %s: shader <%s> (%d) is not ready, drawn with the error shader", drawName, entry->Path,
                       number);
        }
        return entry;
    }
    if (FirstDrawFault(entry)) {
        LogMessage(L"Error! %s: shader <%s> (%d) is not ready, not drawn", drawName, entry->Path, number);
    }
    return nullptr;
}

int32_t FindShaderByPath(const wChar* path)
{
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        if (ShaderTable[i].InUse && CompareWchar(ShaderTable[i].Path, path)) {
            return i;
        }
    }
    return -1;
}

int32_t FindShaderByPathPart(const wChar* text)
{
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        if (ShaderTable[i].InUse && ContainsWchar(ShaderTable[i].Path, text)) {
            return i;
        }
    }
    return -1;
}

ShaderEntry* FindShaderEntryByPathPart(const wChar* text)
{
    const int32_t number = FindShaderByPathPart(text);
    return number >= 0 ? &ShaderTable[number] : nullptr;
}

// ---------------------------------------------------------------------------------
// Stage scans

ShaderFileScan* StartShaderFileScan(const wChar* needle, const wChar* path, HANDLE* thread)
{
    ShaderFileScan* scan = new ShaderFileScan;
    scan->Needle = needle;
    copywchar(path, SHADER_PATH_CAPACITY, scan->Path);
    scan->Found = 0;
    scan->Finished = 0;
    scan->Stop = 0;
    *thread = CreateThread(nullptr, 0, ScanShaderFileThread, scan, 0, nullptr);
    if (!*thread) {
        // No thread to scan: answer "not found" and let the record go with the stop.
        scan->Finished = 1;
    }
    return scan;
}

// The requester blocks until the scan thread raises Finished (and wakes it).
bool WaitShaderFileScan(ShaderFileScan* scan)
{
    scan->Finished.wait(0);
    return scan->Found.load() != 0;
}

void StopShaderFileScan(ShaderFileScan* scan, HANDLE thread)
{
    if (!thread) {
        delete scan;
        return;
    }
    scan->Stop = 1;
    CloseHandle(thread);
}

namespace {

bool LineHolds(const wChar* line, const wChar* needle)
{
    const size_t needleLength = wcslen(needle);
    const size_t lineLength = wcslen(line);
    const size_t reach = lineLength < (size_t)SHADER_SCAN_LINE_REACH ? lineLength : (size_t)SHADER_SCAN_LINE_REACH;
    for (size_t i = 0; i + needleLength <= lineLength && i < reach; i++) {
        if (wcsncmp(line + i, needle, needleLength) == 0) {
            return true;
        }
    }
    return false;
}

// The record stays until the requester lets go of it with Stop; until then the thread
// sleeps between looks. The requester cannot wake it: once Stop is up the record may
// already be freed.
void FinishScan(ShaderFileScan* scan)
{
    scan->Finished = 1;
    scan->Finished.notify_all();
    while (!scan->Stop.load()) {
        Sleep(1);
    }
    delete scan;
}

}  // namespace

DWORD WINAPI ScanShaderFileThread(void* scanRecord)
{
    ShaderFileScan* scan = static_cast<ShaderFileScan*>(scanRecord);
    scan->Found = 0;
    scan->Finished = 0;
    if (scan->Stop.load()) {
        delete scan;
        return 0;
    }
    QE_FileIO file;
    if (file.OpenFile(scan->Path, L"r") == 0) {
        wChar line[FILEIO_READLINE_CAPACITY];
        while (file.ReadLine(line, FILEIO_READLINE_CAPACITY)) {
            if (LineHolds(line, scan->Needle)) {
                scan->Found = 1;
                break;
            }
        }
        file.CloseFile();
    }
    FinishScan(scan);
    return 0;
}

// ---------------------------------------------------------------------------------
// Reload

void ReloadShader(int32_t number)
{
    if (number < 0 || number >= SHADER_TABLE_SIZE || number == ErrorShaderNumber || !ShaderTable[number].InUse) {
        return;
    }
    // The entry keeps its number, path, type, uses, set and ready flag whatever the outcome.
    ShaderEntry* entry = &ShaderTable[number];
    const uint8_t ready = entry->ShaderCreatedAndReadyForUse;
    StageScans scans;
    scans.Start(entry->Path, entry->MacroSet, false);
    ReleaseEntryObjects(entry);

    ID3DBlob* code = nullptr;
    bool built = SUCCEEDED(scans.Compile(entry->Path, entry->MacroSet, SHADER_STAGE_VS, &code)) && code;
    if (!built) {
        LogMessage(L"Error! The Reload VS FX file cannot be compiled. <%s>", entry->Path);
    } else {
        built = BuildVertexStage(entry, code, false, false) && BuildOptionalStages(entry, &scans) &&
                BuildStage(scans, entry, SHADER_STAGE_PS, { L"Error! The Reload PS FX file cannot be compiled. <%s>", nullptr },
                           &entry->PixelShader, &ID3D11Device::CreatePixelShader);
    }
    if (code) {
        code->Release();
    }
    if (!built) {
        ApplyErrorShaderFallback(entry);
    }
    entry->ShaderCreatedAndReadyForUse = ready;
    entry->DrawFaultLogged = 0;                // a new fault of the reloaded file is told again
}

void ReloadAllShaders()
{
    for (int32_t i = 0; i < SHADER_TABLE_SIZE; i++) {
        if (ShaderTable[i].InUse) {
            ReloadShader(i);
        }
    }
}
