#include "QE_ScriptSystem.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Mutex.h"

#include <cstring>
#include <cwchar>

// Filled by the script system once scripts hold resources; until then a script slot owns
// nothing to release.
void CScriptSystem::Release()
{
}

/*
================
CScriptVariableStack::Init

An empty stack still gets room for two variables. The block is cleared, so that a name
lookup never reads a name without a terminator.
================
*/
template <typename T>
CScriptVariable<T>* CScriptVariableStack<T>::Init(int32_t n)
{
    delete[] Entries;
    if (n <= 0) {
        Capacity = 2;
        HighWaterMark = 0;
    } else {
        Capacity = n;
        HighWaterMark = n;
    }
    GrowStep = 4;
    Entries = new CScriptVariable<T>[Capacity];
    memset(Entries, 0, sizeof(CScriptVariable<T>) * (size_t)Capacity);
    return Entries;
}

// Only the variable at the high-water mark itself lowers the mark.
template <typename T>
void CScriptVariableStack<T>::FreeVariable(int32_t index)
{
    if (index < 0 || index >= Capacity) {
        return;
    }
    memset(&Entries[index], 0, sizeof(CScriptVariable<T>));
    if (index == HighWaterMark) {
        HighWaterMark--;
    }
}

// Every entry is looked at, used or not; a name must match in length and characters.
template <typename T>
int32_t CScriptVariableStack<T>::SetVariableByName(const wChar* name, T value)
{
    size_t length = wcslen(name);
    for (int32_t i = 0; i < Capacity; i++) {
        size_t entryLength = wcsnlen(Entries[i].Name, SCRIPT_VARIABLE_NAME_SIZE);
        if (entryLength == length && wmemcmp(Entries[i].Name, name, length) == 0) {
            Entries[i].Value = value;
            return i;
        }
    }
    return Set_variable_name(name, value);
}

template <typename T>
int32_t CScriptVariableStack<T>::Set_variable(int32_t index, T value)
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Set_variable) (%s)!", TypeName);
        return -1;
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable A! %d <%s>", index, Owner ? Owner->FileName : L"NULL");
        Entries[index].Used = 1;
    }
    Entries[index].Value = value;
    if (HighWaterMark < index + 1) {
        HighWaterMark = index + 1;
    }
    return index;
}

template <typename T>
void CScriptVariableStack<T>::Grow()
{
    CScriptVariable<T>* grown = new CScriptVariable<T>[Capacity + GrowStep];
    memset(grown, 0, sizeof(CScriptVariable<T>) * (size_t)(Capacity + GrowStep));
    if (Entries) {
        memcpy(grown, Entries, sizeof(CScriptVariable<T>) * (size_t)Capacity);
    }
    delete[] Entries;
    Entries = grown;
    Capacity += GrowStep;
}

template <typename T>
int32_t CScriptVariableStack<T>::Set_variable_name(const wChar* name, T value)
{
    wChar copied[256];
    copywchar(name, copied);
    int32_t index = -1;
    for (int32_t i = 0; i < Capacity && index < 0; i++) {
        if (Entries[i].Used && wcscmp(Entries[i].Name, copied) == 0) {
            Entries[i].Value = value;
            return i;
        }
    }
    for (int32_t i = 0; i < Capacity && index < 0; i++) {
        if (!Entries[i].Used) {
            index = i;
        }
    }
    if (index < 0) {
        index = Capacity;
        Grow();
    }
    wcsncpy(Entries[index].Name, copied, SCRIPT_VARIABLE_NAME_SIZE - 1);
    Entries[index].Name[SCRIPT_VARIABLE_NAME_SIZE - 1] = 0;
    Entries[index].Value = value;
    Entries[index].Used = 1;
    if (HighWaterMark < index + 1) {
        HighWaterMark = index + 1;
    }
    return index;
}

template class CScriptVariableStack<uint8_t>;
template class CScriptVariableStack<int32_t>;

/*
================
CScriptPointer
================
*/
CScriptPointer::~CScriptPointer()
{
    ReleaseScriptAct();
}

void CScriptPointer::ReleaseScriptAct()
{
    if (!Script) {
        return;
    }
    if (Script->State == SCRIPT_STATE_RUNNING) {
        LogMessage(L"Error! Release script still executing <%s>", Script->FileName);
    }
    Script->Release();
    delete Script;
    Script = nullptr;
}

// The interpreter that parses ".sal" files comes with the script system; until then no
// file can be loaded, which is reported with the loader's own failure line.
bool CScriptPointer::CreateScriptAct(const wChar* file, void*, bool)
{
    if (Script || !file || !file[0] || wcscmp(file, L"N/A") == 0) {
        return false;
    }
    LogMessage(L"Error!!! LoadScriptSystemFromFile NNN <%s>", file);
    return false;
}

void CScriptPointer::RunScript(float)
{
    if (!Script) {
        return;
    }
    LogMessage(L"Error! RunScript <%s> no interpreter", Script->FileName);
}

CScriptCommand::CScriptCommand() : Kind(0), Flags(16)
{
    memset(Data, 0, sizeof(Data));
    for (int64_t& link : Links) {
        link = -1;
    }
}

// The script pool comes with the script interpreter; until then no id names a script:
// asking for one is remembered (so that callers can be followed) and running or
// releasing reports that there was nothing to do.
static int32_t LastScriptRequest = -1;

CScriptSystem* GetScriptSystem(int32_t id)
{
    LastScriptRequest = id;
    return nullptr;
}

int32_t RunScriptSystem(CScriptSystem* script, int32_t, int32_t, int32_t)
{
    if (!script) {
        LogMessage(L"Error! RunScriptSystem no script to run");
    }
    return 1;
}

int32_t ReleaseScriptSystem(int32_t)
{
    return 1;
}

void UpdateScriptSystem() {}                   // no script waits while none can be loaded

int32_t GetLastScriptRequest()
{
    return LastScriptRequest;
}

static_assert(sizeof(CScriptCommand) >= SCRIPT_COMMAND_FILE_BYTES, "a command block fits the record");

bool CScriptCommand::ReadScriptCommand(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    // Read into a block of its own first, so that a file ending inside the block leaves
    // the command as it was.
    uint8_t block[SCRIPT_COMMAND_FILE_BYTES];
    if (!file->ReadBytes(block, SCRIPT_COMMAND_FILE_BYTES)) {
        LogMessage(L"Error! ReadScriptCommand <%s>: the file ends inside a command", file->GetPath());
        return false;
    }
    memcpy(static_cast<void*>(this), block, SCRIPT_COMMAND_FILE_BYTES);
    return true;
}

CContainer<CScriptSystem>& GetScriptPool()
{
    static CContainer<CScriptSystem> pool(16, 16);
    return pool;
}

int32_t FindFreeScriptSlot()
{
    CContainer<CScriptSystem>& pool = GetScriptPool();
    for (uint32_t i = 0; i < pool.ElementNum(); i++) {
        if (pool[i] && pool[i]->InUse == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

EngineMutex& GetScriptPoolLock()
{
    static EngineMutex lock;
    return lock;
}

// The parser of ".sal" files comes with the script interpreter: until then no file can be
// loaded. The callers report the failure of a slot's load; the pool's loader reports its own.
int32_t LoadScriptFromFile(CScriptSystem*, const wChar*)
{
    return 1;
}

// No slot is taken while nothing can be loaded into it; the caller keeps the id -1.
int32_t LoadScriptSystemFromFile(const wChar* path)
{
    LogMessage(L"LoadScriptSystemFromFile <%s>: no script interpreter yet", path ? path : L"");
    return -1;
}

// No script keeps state between games until the interpreter runs them.
void ResetScriptPoolForGame()
{
}

void ReleaseScriptPool()
{
    EngineMutexGuard guard(GetScriptPoolLock());
    CContainer<CScriptSystem>& pool = GetScriptPool();
    for (uint32_t i = 0; i < pool.ElementNum(); i++) {
        if (pool[i]) {
            pool[i]->Release();
            pool[i]->InUse = 0;
        }
    }
    pool.DeleteAllPointers();
}
