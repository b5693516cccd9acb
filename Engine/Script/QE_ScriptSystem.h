#pragma once
// The script interpreter's shared members: the typed variable stacks of a script, the
// handle that holds a script, and the initial state of a parsed command.

#include "QE_Types.h"
#include "QE_Container.h"

class QE_FileIO;

#include <cstdint>

const int32_t SCRIPT_VARIABLE_NAME_SIZE = 32;   // wide characters of a variable name, terminator included
const int32_t SCRIPT_STATE_RUNNING      = 2;

// A loaded script, as far as the handles and stacks need it.
class CScriptSystem {
public:
    wChar   FileName[260] = { 0 };             // the script's name in messages
    int32_t State = 0;                         // 2 while the script runs
    uint8_t InUse = 0;                         // 0 while the pool slot is free
    uint8_t Permanent = 0;                     // kept when a game releases its scripts
    int32_t RunState = 0;                      // where the run stands; 0 not running

    virtual ~CScriptSystem() {}
    void Release();                            // frees what the script holds
};

// One variable of a typed stack.
template <typename T>
struct CScriptVariable {
    wChar   Name[SCRIPT_VARIABLE_NAME_SIZE];
    T       Value;
    uint8_t Used;                              // 1 live, 0 free
};

// A script's variables of one value type (uint8_t for booleans, int32_t for integers).
template <typename T>
class CScriptVariableStack {
public:
    CScriptVariable<T>* Entries = nullptr;     // one block, owned
    int32_t             HighWaterMark = 0;     // one past the highest index set
    int32_t             Capacity = 0;
    int32_t             GrowStep = 4;
    CScriptSystem*      Owner = nullptr;       // its name goes into the index checks' messages
    const wChar*        TypeName = L"";        // the stack's value type in messages

    CScriptVariableStack() = default;
    ~CScriptVariableStack() { delete[] Entries; }
    CScriptVariableStack(const CScriptVariableStack&) = delete;
    CScriptVariableStack& operator=(const CScriptVariableStack&) = delete;

    CScriptVariable<T>* Init(int32_t n);
    void    FreeVariable(int32_t index);
    int32_t SetVariableByName(const wChar* name, T value);
    int32_t Set_variable(int32_t index, T value);
    int32_t Set_variable_name(const wChar* name, T value);

private:
    void Grow();
};

extern template class CScriptVariableStack<uint8_t>;
extern template class CScriptVariableStack<int32_t>;

// Holds one script; releasing it deletes the script.
class CScriptPointer {
public:
    CScriptSystem* Script = nullptr;
    int32_t        Value = 0;

    CScriptPointer() = default;
    ~CScriptPointer();
    CScriptPointer(const CScriptPointer&) = delete;
    CScriptPointer& operator=(const CScriptPointer&) = delete;

    void ReleaseScriptAct();                   // warns when the script still runs; leaves the pointer null
    // Loads a script from its ".sal" file into the holder; nothing for an empty name,
    // "N/A" or a holder that already holds one. false when no script was made.
    bool CreateScriptAct(const wChar* file, void* owner, bool deferred);
    void RunScript(float timeStep);            // once; nothing when the holder is empty
};

// A named countdown of the script system; the world ticks it every frame.
struct ScriptTimer {
    wChar          Name[32] = {};
    uint8_t        Active = 0;
    uint8_t        MarkedForRemoval = 0;
    float          TimeLeft = 0.0f;            // seconds
    uint8_t        Shown = 0;                  // publishes its countdown
    uint8_t        Fired = 0;
    CScriptPointer TimerScript;
    CScriptPointer SecondScript;
};

// One parsed command of a script.
struct CScriptCommand {
    int32_t Kind;
    uint8_t Data[152];
    int64_t Links[10];
    uint8_t Flags;

    CScriptCommand();

    // Copies the next compiled command block of the file into the leading part of the
    // record as it stands. False, with the record unchanged, for a missing or closed
    // file object or when the file ends before the whole block.
    bool ReadScriptCommand(QE_FileIO* file);
};

// The script pool: scripts addressed by id (buttons keep their click script's id).
CScriptSystem* GetScriptSystem(int32_t id);    // null for an id that names no script
int32_t RunScriptSystem(CScriptSystem* script, int32_t line, int32_t first, int32_t second);   // 0 ran, 1 not
int32_t ReleaseScriptSystem(int32_t id);       // 0 released, 1 no such script
int32_t GetLastScriptRequest();                // id of the last script asked for by GetScriptSystem, -1 none
// The pool's per-frame step: scripts that wait go on.
void    UpdateScriptSystem();

const int32_t SCRIPT_COMMAND_FILE_BYTES = 236;   // one command block of a compiled script file

// The engine's pool of scripts; a slot is free while its script's InUse is 0. The pool is
// searched and extended under its lock.
CContainer<CScriptSystem>& GetScriptPool();
struct EngineMutex;
EngineMutex& GetScriptPoolLock();
int32_t FindFreeScriptSlot();                  // first free slot, -1 when none
// Takes a free slot of the pool and loads the script into it: its id, -1 on failure.
int32_t LoadScriptSystemFromFile(const wChar* path);
// Parses a ".sal" file into the script: 0 loaded, 1 on failure.
int32_t LoadScriptFromFile(CScriptSystem* script, const wChar* path);
// The pool's per-game state, reset before a game is loaded.
void    ResetScriptPoolForGame();
// The end of the program: every script of the pool released and deleted.
void    ReleaseScriptPool();
