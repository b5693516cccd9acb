#pragma once
// The script interpreter: a parsed ".sal" script with its typed variable stacks, the
// statement runner, the script pool addressed by id, the holders that own one script
// each, and the per-frame tick that resumes paused scripts.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"

class QE_FileIO;

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Value types of operands and variables; the numbers are stored in command records.
enum EScriptValueType : uint8_t {
    ESVT_INT    = 0,
    ESVT_FLOAT  = 1,
    ESVT_FLOAT3 = 2,
    ESVT_STR    = 3,
    ESVT_BOOL   = 4,
    ESVT_NONE   = 255,
};

const int32_t SCRIPT_VARIABLE_NAME_SIZE = 32;   // wide characters of a variable name, terminator included
const int32_t SCRIPT_STRING_SIZE        = 256;  // wide characters of a string value, terminator included
const int32_t SCRIPT_PATH_SIZE          = 256;
const int32_t SCRIPT_OPERANDS           = 16;
const int32_t SCRIPT_IF_LEVELS          = 8;
const int32_t SCRIPT_FOR_LEVELS         = 4;
const int32_t SCRIPT_FREE_MODELS        = 64;
const int32_t SCRIPT_VAR_INT_SLOTS      = 128;
const int32_t SCRIPT_VAR_FLOAT_SLOTS    = 16;
const int32_t SCRIPT_VAR_STR_SLOTS      = 2;

// Run states of a script (ScriptStatus).
const int32_t SCRIPT_STATUS_IDLE      = 0;
const int32_t SCRIPT_STATUS_RUNNING   = 1;
const int32_t SCRIPT_STATUS_PAUSED    = 2;
const int32_t SCRIPT_STATUS_FINISHED  = 3;
const int32_t SCRIPT_STATUS_WAITING   = 4;
const int32_t SCRIPT_STATUS_CLONED    = 65535;

// Command codes of the statements that have a name of their own; the parser stores them
// in ScriptCommand::Code and the runner and the engine command executor switch on them.
enum EScriptCommand : uint16_t {
    ESC_InitVar = 0,            ESC_SetVar = 1,             ESC_IfBigg = 2,             ESC_IfLess = 3,
    ESC_IfEqual = 4,            ESC_IfBiggEqual = 5,        ESC_IfLessEqual = 6,        ESC_IfNotEqual = 7,
    ESC_For = 10,               ESC_EndFor = 11,            ESC_Math = 12,              ESC_PrintMessageGlobalVariable = 15,
    ESC_Script = 18,            ESC_Asteroids = 24,         ESC_Nebula = 25,            ESC_Trigger = 29,
    ESC_Scenery = 31,           ESC_OneAsteroid = 32,       ESC_GasPocket = 35,         ESC_Camera = 36,
    ESC_Explossion = 37,        ESC_Shockwave = 38,         ESC_Debris = 41,            ESC_Parent = 44,
    ESC_Player = 45,            ESC_Game = 46,              ESC_Dialogue = 48,          ESC_Play3DSound = 51,
    ESC_Real3DSound = 52,       ESC_Sound = 53,             ESC_SoundFromFile = 54,     ESC_Music = 55,
    ESC_PostEffect = 56,        ESC_GloabalEvent = 59,      ESC_ScriptVar = 60,         ESC_GlobalStack = 62,
    ESC_GlobalVar = 63,         ESC_Array = 64,             ESC_ScriptParent = 66,      ESC_FreelanceMissions = 68,
    ESC_String = 69,            ESC_FreeAssembly = 72,      ESC_3dBillboard = 77,       ESC_DebugLine = 81,
    ESC_Ambient = 90,           ESC_Path = 96,              ESC_GameplayVariable = 98,  ESC_ActionObjectActor = 101,
    ESC_Events = 102,           ESC_Trade = 103,            ESC_Farm = 104,             ESC_Building = 105,
};

// Clauses of the comparison statements.
const int16_t SCRIPT_CLAUSE_IF  = 827;
const int16_t SCRIPT_CLAUSE_AND = 828;
const int16_t SCRIPT_CLAUSE_OR  = 829;

class CScriptSystem;

// One variable of a numeric stack. Layouts are those of the compiled scripts: 66 bytes
// for booleans, 72 for integers and floats, 80 for three floats.
template <typename T>
struct CScriptVariable {
    wChar   Name[SCRIPT_VARIABLE_NAME_SIZE];
    T       Value;
    uint8_t Used;                              // 1 live, 0 free
};

// One variable of the string stack: 578 bytes (name, value, a spare byte, Used last).
struct CScriptStringVariable {
    wChar   Name[SCRIPT_VARIABLE_NAME_SIZE];
    wChar   Value[SCRIPT_STRING_SIZE];
    uint8_t Spare;
    uint8_t Used;
};

static_assert(sizeof(CScriptVariable<uint8_t>) == 66, "bool entry layout");
static_assert(sizeof(CScriptVariable<int32_t>) == 72, "int entry layout");
static_assert(sizeof(CScriptVariable<float>) == 72, "float entry layout");
static_assert(sizeof(CScriptVariable<qeFloat3>) == 80, "float3 entry layout");
static_assert(sizeof(CScriptStringVariable) == 578, "string entry layout");

// The owner's path for messages, "NULL" without an owner.
const wChar* ScriptOwnerPath(const CScriptSystem* owner);

// A script's variables of one numeric value type (uint8_t booleans, int32_t, float,
// qeFloat3). Indices stay valid when the stack grows; entry addresses do not.
template <typename T>
class CScriptVariableStack {
public:
    CScriptVariable<T>* Entries = nullptr;     // one block, owned
    int32_t             HighWater = 0;         // one past the highest index set since the last clear
    int32_t             Capacity = 0;
    int32_t             GrowStep = 4;
    CScriptSystem*      Owner = nullptr;       // its path goes into the messages
    const wChar*        TypeName = L"";        // the stack's value type in messages

    CScriptVariableStack();
    ~CScriptVariableStack() { delete[] Entries; }
    CScriptVariableStack(const CScriptVariableStack&) = delete;
    CScriptVariableStack& operator=(const CScriptVariableStack&) = delete;

    // n new entries, HighWater and Capacity n (n 0: two entries); entries left zeroed for
    // the caller to fill.
    CScriptVariable<T>* Init(int32_t n);
    T       Get_variable(int32_t index) const;
    int32_t Set_variable(int32_t index, T value);
    CScriptVariable<T>* Get_variable_name(int32_t index) const;
    int32_t Set_variable_name(const wChar* name, T value);
    int32_t SetVariableByName(const wChar* name, T value);   // any entry of that name, else a new one
    // The float stack's form of it, by its own name.
    int32_t SetFloatVariableByName(const wChar* name, T value) { return SetVariableByName(name, value); }
    int32_t FindUsed(const wChar* name) const;                // a used entry below HighWater, -1 none
    void    FreeVariable(int32_t index);
    void    CopyFrom(const CScriptVariableStack& other);
    void    Clear();                                           // every entry emptied, HighWater 0

private:
    void Grow();
};

extern template class CScriptVariableStack<uint8_t>;
extern template class CScriptVariableStack<int32_t>;
extern template class CScriptVariableStack<float>;
extern template class CScriptVariableStack<qeFloat3>;

// The string stack.
class CScriptStringStack {
public:
    CScriptStringVariable* Entries = nullptr;
    int32_t                HighWater = 0;
    int32_t                Capacity = 0;
    int32_t                GrowStep = 1;
    CScriptSystem*         Owner = nullptr;

    CScriptStringStack() = default;
    ~CScriptStringStack() { delete[] Entries; }
    CScriptStringStack(const CScriptStringStack&) = delete;
    CScriptStringStack& operator=(const CScriptStringStack&) = delete;

    CScriptStringVariable* Init(int32_t n);    // entries emptied
    const wChar* Get_variable_wChar(int32_t index) const;   // null out of range
    int32_t      Set_variable(int32_t index, const wChar* value);
    CScriptStringVariable* Get_variable_name(int32_t index) const;
    int32_t      Set_variable_name(const wChar* name, const wChar* value);
    // The used entry of that name below HighWater; else a constant named and valued name.
    int32_t      Get_variable_index(const wChar* name, bool log);
    int32_t      FindUsed(const wChar* name) const;
    const wChar* FindStringValue(const wChar* name) const;
    int32_t      SetStringByName(const wChar* name, const wChar* value);
    int32_t      GetFreeIndex();
    void         FreeVariable(int32_t index);
    void         CopyFrom(const CScriptStringStack& other);
    void         Clear();

private:
    void Grow();
};

// One statement: 240 bytes, the first 236 of them stored raw in compiled scripts.
#pragma pack(push, 4)
struct ScriptCommand {
    uint16_t Code;
    uint16_t SubCode;
    uint16_t FunctionId;
    int16_t  Clause;
    int32_t  ValueCount;
    float    Literal[3];
    int32_t  Reserved;
    wChar    Text[64];
    uint8_t  OperandType[SCRIPT_OPERANDS];
    int32_t  OperandIndex[SCRIPT_OPERANDS];
    uint8_t  OperandCount;
    uint8_t  Padding[3];

    ScriptCommand();

    // Copies the next compiled command block of the file into the leading part of the
    // record as it stands. False, with the record unchanged, for a missing or closed
    // file object or when the file ends before the whole block.
    bool ReadScriptCommand(QE_FileIO* file);
};
#pragma pack(pop)

const int32_t SCRIPT_COMMAND_FILE_BYTES = 236;   // one command block of a compiled script file
static_assert(sizeof(ScriptCommand) == 240, "command record layout");
static_assert(offsetof(ScriptCommand, Text) == 28, "command record layout");
static_assert(offsetof(ScriptCommand, OperandType) == 156, "command record layout");
static_assert(offsetof(ScriptCommand, OperandIndex) == 172, "command record layout");
static_assert(offsetof(ScriptCommand, OperandCount) == 236, "command record layout");

// A named array of the array commands (the array executor fills them); elements owned.
template <typename T>
struct CScriptArray {
    wChar             Name[SCRIPT_VARIABLE_NAME_SIZE] = {};
    CGrowableArray<T> Elements;
};
struct ScriptArrayString {
    wChar Value[SCRIPT_STRING_SIZE];
};
typedef CScriptArray<int32_t>           CArray_Int;
typedef CScriptArray<float>             CArray_Float;
typedef CScriptArray<qeFloat3>          CArray_Float3;
typedef CScriptArray<ScriptArrayString> CArray_String;

// One parsed ".sal" script.
class CScriptSystem {
public:
    CContainer<ScriptCommand>            Commands{ 32, 32 };
    CScriptVariableStack<uint8_t>        BoolStack;
    CScriptVariableStack<int32_t>        IntStack;
    CScriptVariableStack<float>          FloatStack;
    CScriptVariableStack<qeFloat3>       Float3Stack;
    CScriptStringStack                   StringStack;
    CContainer<CArray_Int>               IntArrays{ 2, 4 };       // the array commands' named arrays
    CContainer<CArray_Float>             FloatArrays{ 2, 4 };
    CContainer<CArray_Float3>            Float3Arrays{ 1, 4 };
    CContainer<CArray_String>            StringArrays{ 1, 4 };
    int32_t  IfCounter[SCRIPT_IF_LEVELS] = {};
    uint8_t  IfSkip[SCRIPT_IF_LEVELS] = {};
    int32_t  IfDepth = 0;
    uint8_t  ForActive[SCRIPT_FOR_LEVELS] = {};
    uint8_t  ForSkip[SCRIPT_FOR_LEVELS] = {};
    int32_t  Carried[8] = {};                  // carried along by cloning only
    int32_t  ForStartLine[SCRIPT_FOR_LEVELS] = {};
    int32_t  ForDepth = -1;
    bool     Created = false;                  // holds a loaded script (pool slot taken)
    wChar    ScriptPath[SCRIPT_PATH_SIZE] = {};
    bool     Persistent = false;               // kept by ReleaseAllScripts
    qeFloat3 Position;                         // handed down to sub-scripts
    int32_t  ScriptVarInt[SCRIPT_VAR_INT_SLOTS] = {};
    float    ScriptVarFloat[SCRIPT_VAR_FLOAT_SLOTS] = {};
    wChar    ScriptVarStr[SCRIPT_VAR_STR_SLOTS][SCRIPT_STRING_SIZE] = {};
    void*    ScriptParent = nullptr;           // the object the script acts for (not owned)
    void*    ActionObject = nullptr;
    void*    CreatedFreeModel[SCRIPT_FREE_MODELS] = {};
    int32_t  FreeModelNo = 0;
    int32_t  ScriptStatus = SCRIPT_STATUS_IDLE;
    float    PauseTime = 0.0f;
    bool     ResumeRequest = false;
    int32_t  ResumeLine = 0;
    bool     ReleaseAfterRun = false;
    bool     StopRun = false;
    int32_t  RunState = 0;                     // 0 not in a run, 1 executing, 2 suspended by a pause
    int32_t  RunDepth = 0;                     // runs of this script under way (a run may start it again)
    bool     DeleteAfterRun = false;           // released by its holder while running: ends that run, then deleted
    bool     HeldByPointer = false;
    bool     CanRelease = false;
    bool     Skippable = false;                // the player may skip this script's cut-scene

    CScriptSystem();
    virtual ~CScriptSystem();
    CScriptSystem(const CScriptSystem&) = delete;
    CScriptSystem& operator=(const CScriptSystem&) = delete;

    void    ClearScriptSystem();               // commands, stack entries and arrays emptied
    void    ResetForLoad();
    int32_t CloneScriptFromScript(const CScriptSystem* source);
    int32_t ClearScriptParent();
    int32_t SetScriptParent(void* object);
    int32_t LoadScriptSystem(const wChar* path);   // 0 loaded, 1 failed
    int32_t LoadScriptFromFile(const wChar* path);   // the parser: 0 read, 1 not opened

    // Operand binding of the parser.
    int32_t GetScriptVariable(ScriptCommand* command, int32_t line, const wChar* name, int32_t slot, bool log);
    int32_t GetScriptStringVariable(ScriptCommand* command, int32_t line, const wChar* name, int32_t slot);

    // The engine command executor: the statement index after which the run continues.
    int32_t UpdateScriptSystemEngine(ScriptCommand* command, int32_t line, bool noPause);
    // The "endfor" closing the loop opened at forLine, counting the loops nested in it; the
    // last statement when the loop is never closed.
    int32_t LoopEndLine(int32_t forLine) const;

    // Operand reading shared by the executors: true when the operand has a usable type.
    bool ReadInt(const ScriptCommand* command, int slot, int32_t* value) const;      // int, float truncated
    bool ReadFloat(const ScriptCommand* command, int slot, float* value) const;      // float, int converted
    bool ReadFloat3(const ScriptCommand* command, int slot, qeFloat3* value) const;
    bool ReadBool(const ScriptCommand* command, int slot, uint8_t* value) const;    // bool, int not 0
    const wChar* ReadString(const ScriptCommand* command, int slot) const;          // null unless a string; "" unbound
    void WriteInt(const ScriptCommand* command, int slot, int32_t value);           // int or float operand
    void WriteFloat(const ScriptCommand* command, int slot, float value);
    void WriteString(const ScriptCommand* command, int slot, const wChar* value);

    // Class executors (the script object bindings); each returns the line.
    int32_t UpdateScriptSystemEngine_ESC_Math(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Game(ScriptCommand* command, int32_t line, bool noPause);
    int32_t UpdateScriptSystemEngine_Camera(ScriptCommand* command, int32_t line, bool noPause);
    void    ProcessScriptObjectCameraFunction(ScriptCommand* command, const wChar* name);
    // The shared object function names (Function, 0xFFFF and a line when unknown), the part
    // functions and events (SubFunction, kept and a line when unknown), and the function
    // names of the classes with a table of their own, by the statement's command code.
    void    ProcessScriptObjectFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectSubFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectClassFunction(uint16_t code, ScriptCommand* command, const wChar* name);
    // "explosion", "shockwave", "debris", "RocketDebris" and "3dbillboard".
    int32_t UpdateScriptSystemEngine_Effect(ScriptCommand* command, int32_t line);
    // "freeassembly": the script's free models.
    int32_t UpdateScriptSystemEngine_FreeAssembly(ScriptCommand* command, int32_t line);
    // "asteroid": one object of an asteroid field.
    int32_t UpdateScriptSystemEngine_OneAsteroid(ScriptCommand* command, int32_t line);
    // A mesh function of the statement on a mesh of the given assembly ("freeassembly" "GetMesh").
    int32_t UpdateScriptSystemEngine_Mesh(ScriptCommand* command, int32_t line, class QE_Assembly* assembly);
    // Executors of the object classes.
    int32_t UpdateScriptSystemEngine_Planets(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_Asteroids(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Nebula(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Trigger(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Scenery(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_GasPocket(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Player(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_GlobalVar(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Array(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_Level(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_Character(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_Sector(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Path(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_GameplayVariable(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Events(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_ESC_Trade(ScriptCommand* command, int32_t line);
    // "farm": the crops, seedlings and pen animals the city is granted.
    int32_t UpdateScriptSystemEngine_Farm(ScriptCommand* command, int32_t line);
    void    ProcessScriptFarmFunction(ScriptCommand* command, const wChar* name);
    int32_t UpdateScriptSystemEngine_ESC_Building(ScriptCommand* command, int32_t line);
    // The name tables of "trigger", "building", "trading" and "event".
    void    ProcessScriptObjectTriggerFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptBuildingFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptTradeFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptEventsFunction(ScriptCommand* command, const wChar* name);
    // The functions every placed world object answers (no keyword of its own): the table
    // gives the id or 0xFFFF without a line; the executor does nothing without an actor.
    uint16_t ProcessScriptObjectActorFunction(ScriptCommand* command, const wChar* name);
    static bool IsActorFunction(uint16_t id);
    int32_t UpdateScriptSystemEngine_Actor(ScriptCommand* command, int32_t line, class QEActor* actor);
    // "scenery": the actor's names first, then its own.
    void    ProcessScriptObjectSceneryFunction(ScriptCommand* command, const wChar* name);
    // "video", "minefield", "aiboT", "randomQuest", "shipWeakpoint" and "world": statements
    // without effect whose names are still checked when the script is loaded.
    void    ProcessScriptObjectShipWeakpoint(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectAIBotFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectMineFieldFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectRandomQuestFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectVideoFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectWorldFunction(ScriptCommand* command, const wChar* name);
    // The name tables of "nebula", "asteroids" and "radiationarea".
    void    ProcessScriptObjectNebulaFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectAsteroidsFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectRadiationAreaFunction(ScriptCommand* command, const wChar* name);
    // The name tables of the statements that are read and stored but never act: "ship",
    // "structure", "quest", "captainLog", "junkyard" and "scriptobject".
    void    ProcessScriptObjectShipFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectStructureFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectQuestFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectCaptainLogFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectJunkyardFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectScriptObjectFunction(ScriptCommand* command, const wChar* name);
    // The name tables of "level" and "pathSpline".
    void    ProcessScriptObjectLevelFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectPathFunction(ScriptCommand* command, const wChar* name);
    // "ambient" (operands from slot 0) and "posteffect" (operands from slot 1): their name
    // tables and executors; the post-effect executor takes the dispatcher's pause switch.
    void    ProcessScriptObjectAmbient(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectPostEffect(ScriptCommand* command, const wChar* name);
    int32_t UpdateScriptSystemEngine_ESC_Ambient(ScriptCommand* command, int32_t line);
    int32_t UpdateScriptSystemEngine_PostEffect(ScriptCommand* command, int32_t line, bool noPause);
    // "debugLine": its name table and executor (operands from slot 1).
    void    ProcessScriptObjectDebugLine(ScriptCommand* command, const wChar* name);
    int32_t UpdateScriptSystemEngine_ESC_DebugLine(ScriptCommand* command, int32_t line, bool noPause);
    // "panel" and "colorInterface" (operands from slot 1): their name tables; the panel's
    // executor (the colour interface's does nothing).
    void    ProcessScriptObjectPanelFunction(ScriptCommand* command, const wChar* name);
    void    ProcessScriptObjectColorInterface(ScriptCommand* command, const wChar* name);
    int32_t UpdateScriptSystemEngine_Panel(ScriptCommand* command, int32_t line, bool noPause);
    // "player": its name table (operands from slot 0).
    void    ProcessScriptObjectPlayerFunction(ScriptCommand* command, const wChar* name);

private:
    void DeleteArrays();
};

// Holds one script; releasing it deletes the script.
class CScriptPointer {
public:
    CScriptSystem* Script = nullptr;
    bool           Flag = false;               // set false by owners when they build the holder

    CScriptPointer() = default;
    ~CScriptPointer();
    CScriptPointer(const CScriptPointer&) = delete;
    CScriptPointer& operator=(const CScriptPointer&) = delete;

    // Loads the script of a ".sal" file into the holder; nothing for an empty name, "N/A"
    // or a holder that already holds one. True when the holder holds a script afterwards.
    bool CreateScriptAct(const wChar* path, void* parent);
    void CloneScriptFromScriptAct(const CScriptPointer* source, void* parent);
    void RunScript();                          // from the start; nothing when empty
    void ReleaseScriptAct();
    bool ReCreateScriptAct(const wChar* path, void* parent);
};

// The script registry: pool, suspended held scripts, global variables.
struct ScriptGlobalVars {
    CScriptVariableStack<uint8_t>  Bool;
    CScriptVariableStack<int32_t>  Int;
    CScriptVariableStack<float>    Float;
    CScriptVariableStack<qeFloat3> Float3;
    CScriptStringStack             String;
    void Clear();
};

struct ScriptRegistry {
    CContainer<CScriptSystem> ScriptPool{ 16, 16 };
    CContainer<CScriptSystem> ScriptSystemsList{ 16, 16 };   // borrowed: suspended held scripts
    ScriptGlobalVars        GlobalVars;
    EngineMutex               PoolMutex;                      // guards the search for a free pool slot
    ScriptRegistry();
    ~ScriptRegistry();
};
ScriptRegistry& GetScriptRegistry();

// The pool.
CContainer<CScriptSystem>& GetScriptPool();
EngineMutex& GetScriptPoolLock();
int32_t FindFreeScriptSlot();                  // first free slot, -1 when none
int32_t LoadScriptSystemFromFile(const wChar* path);   // id, -1 on failure
int32_t ReleaseScriptSystem(int32_t id);       // 0 freed, 1 error
CScriptSystem* GetScriptSystem(int32_t id);    // null (logged) for an id outside the pool
// Runs a script from startLine (0 a fresh start); 1 when the script is null.
int32_t RunScriptSystem(CScriptSystem* script, int32_t startLine, bool noPause);
void    UpdateWaitingScripts();                // the per-frame tick
int32_t StopAllScripts();
int32_t ReleaseAllScripts();
int32_t StopAndReleaseAllScript();
void    ClearGlobalScriptVariables();
int32_t ReleaseScriptsOfFreeModel(void* model);
// Fills the tables through which the layers below the script core reach it: the actor's
// event script holders (QE_Actor.h), a button's click script (QE_GUI_Controls.h) and the
// release of a free model's scripts (QE_FreeModels.h). Once, at start-up, before any
// world object, panel or free model is made.
void InstallScriptCoreServices();
void    ResumeCutscenePausedScript(CScriptSystem* script);
// Loads a script into a holder of its own, runs it once from the start and releases it.
void    RunOneShotScript(const wChar* path);
// A run started by a holder or the tick: timed in profiling slot 81, logged when slow.
void    RunScriptTimed(CScriptSystem* script, int32_t startLine);

// Where the engine command executor sends what belongs to the game program: set by the
// game (tests set their own). Each may be null; a missing one leaves the command without
// effect.
// The functions of the "farm" statement.
enum EScriptFarmFunction : uint16_t {
    EFAF_AddFieldSeed = 11700, EFAF_AddOrchardSeedling = 11701, EFAF_AddRanchAnimal = 11702,
    EFAF_IsAddedFieldSeed = 11703, EFAF_IsAddedOrchardSeedling = 11704, EFAF_IsAddedRanchAnimal = 11705,
};

struct ScriptGameHooks {
    // The pending tutorial page request of "tutorial" and its switch.
    void (*ShowTutorialPanel)(int32_t page, float delay) = nullptr;
    void (*ShowScreenLine)(int32_t id, float delay) = nullptr;
    void (*ShowScreenText)(int32_t id, float delay, float time) = nullptr;
    // A button of a panel by name (index -1) or by index: its click-script id, null none.
    int32_t* (*FindButtonClickScript)(const wChar* panel, const wChar* button, int32_t index) = nullptr;
    // The global number tables of "globalStack" (200 each).
    int32_t* GlobalStackInts = nullptr;
    float*   GlobalStackFloats = nullptr;
    uint8_t* TutorialEnabled = nullptr;
    // The camera statement's game side: the kept default view, the screen fade and the
    // game camera mode (leaving mode 3 resynchronises the game camera).
    void (*StoreCameraDefault)() = nullptr;
    void (*RestoreCameraDefault)() = nullptr;
    void (*StartScreenFade)(float duration, const qeFloat3& colour, bool fadeIn) = nullptr;
    int32_t (*GetCameraMode)() = nullptr;
    void (*SetCameraMode)(int32_t mode) = nullptr;
    // The camera's zoom transition (curve 0 linear, 1 the zoom curve), the loading
    // indicator's switch and the game camera's two one-frame requests (0 reset position,
    // 1 debug exit from a cutscene).
    void (*StartZoomTransition)(int32_t curve, float duration, float target) = nullptr;
    bool*    LoadingIndicator = nullptr;
    uint8_t* CameraRequests = nullptr;
    // A script takes the camera (on) or hands it back: the HUD hides or shows again.
    void (*CutsceneCameraSwitched)(bool on) = nullptr;
    // The game-flow state (1 while a game runs); null outside the game program.
    const int32_t* GameFlowState = nullptr;
    // The StartTornado command's game side; null outside the game program.
    void (*StartTornado)() = nullptr;
    // The city and the game the Game object reads and changes; each null outside a game,
    // where the functions that need it do nothing and write nothing.
    class CMVOrvanePlayer*                          CityPlayer = nullptr;     // population, stock
    // Raised when a command changed villagers' satisfaction values: the player update then
    // counts the class statistics again.
    uint8_t* ClassStatsRequested = nullptr;
    // The pens' animal kinds granted to the city: a grant appends the name, a question
    // compares names exactly.
    void (*AddRanchAnimal)(const wChar* name) = nullptr;
    bool (*HasRanchAnimal)(const wChar* name) = nullptr;
    CContainer<class CMVOrvaneHuman>*               Villagers = nullptr;      // every villager
    CContainer<class CMVOrvaneProductionBuilding>*  Buildings = nullptr;      // every building
    struct DayCycle*                       Calendar = nullptr;
    int32_t* GameStatus = nullptr;             // read; 1 while the player's control is off
    void (*SetGameStatus)(int32_t status) = nullptr;   // status 1 takes the player's control away
    // 0 hides every open panel and remembers them; another value shows those again.
    void (*ShowAllPanels)(int32_t show) = nullptr;
    uint8_t* SavingEnabled = nullptr;          // set whenever a game starts or is loaded
    const wChar* SaveName = nullptr;           // the save the game update acts on
    wChar*   GameOverMessage = nullptr;        // SCRIPT_GAME_OVER_MESSAGE_SIZE characters
    uint8_t* DialogActive = nullptr;
    uint8_t* SkipRender = nullptr;             // cleared by the game when a game is loaded
    // The "Autosave" request: asks for the save "Autosave" or logs that saving is off.
    void (*RequestAutosave)() = nullptr;
    // A HUD notification of a row of the notifications table (added, or refreshed when listed).
    void (*AddNotification)(int32_t row) = nullptr;
    // The game settings of the current game: 0 difficulty, 1 events frequency, 2 disasters.
    int32_t (*GameSetting)(int32_t which) = nullptr;
    int32_t (*GameMode)() = nullptr;           // 2 creative: no annual-log lines of departures
    // An annual-log line dated today: kind, text key and three numbers.
    void (*AddAnnualLog)(int32_t kind, const wChar* key, int32_t n1, int32_t n2, int32_t n3) = nullptr;
    void (*IncrementStat)(int32_t index) = nullptr;
    // A villager dies or leaves the city; false when it cannot be taken out.
    bool (*VillagerLeaves)(class CMVOrvaneHuman* villager) = nullptr;
    void (*SetTownHallBell)(bool on, float seconds) = nullptr;
    // The city's events manager of the "event" statement; null outside a game.
    struct GameEventsManager* Events = nullptr;
    // The station-exit click flag the panel statement sets; null outside the game program.
    uint8_t* StationExitClicked = nullptr;
};
const int32_t SCRIPT_GAME_OVER_MESSAGE_SIZE = 64;

// What the Game object keeps of its own: switches that only scripts set and read.
struct ScriptGameSwitches {
    uint8_t EnvironmentCloudEnabled = 1;
    uint8_t SpeedTunnelEnabled = 1;
    uint8_t InstantCloud = 0;
    int32_t InstantCloudValue = 0;
    uint8_t CutSceneCloud = 0;
    int32_t CampaignSort = 0;
    wChar   CampaignKey[32] = {};
    int32_t ShowPanelValue = 0;                // stored by "ShowPanel"; nothing reads them here
    wChar   ShowPanelText[2][64] = {};
    wChar   GameOverMessage[64] = {};          // shown by the game-over screen
    uint8_t DialogActive = 0;
};
ScriptGameSwitches& GetScriptGameSwitches();

// What the camera statement keeps between statements beside the camera controller.
const int32_t SCRIPT_CAMERA_NO_MODE = 6;       // no mode recorded / not in a cutscene
struct ScriptCameraState {
    int32_t        ModeBeforeCutscene = 0;     // the mode the cutscene camera returns to
    int32_t        RecordedMode = SCRIPT_CAMERA_NO_MODE;   // the slot of "CameraModeRecordSet"
    uint8_t        CutsceneLoaded = 0;
    uint8_t        FirstFrameOnly = 0;
    uint8_t        DrivenByScript = 0;         // the controller drives the main camera
    CScriptSystem* CutsceneOwner = nullptr;    // the script that loaded the cutscene
};
ScriptCameraState& GetScriptCameraState();
void ResetScriptCameraState();                 // a game starts or is loaded
ScriptGameHooks& GetScriptGameHooks();
const int32_t SCRIPT_GLOBAL_STACK_SIZE = 200;

// A named countdown of the scripts; the world registry keeps the list and counts it down.
struct ScriptTimer {
    wChar          Name[64] = {};
    bool           Active = false;
    bool           Finished = false;            // expired, cancelled or deleted; removed by the next update
    float          TotalTime = 0.0f;            // seconds
    float          TimeLeft = 0.0f;
    bool           Show = false;                // the HUD shows TimeLeft
    CScriptPointer OnEndScript;
    CScriptPointer OnCancelScript;
};

// Compiled scripts ("bin" and three version digits, the records, the five stacks). The
// reader takes a file open in "rb" at its start of size bytes: false, with an "Error!"
// line and the script left empty, for a cut or damaged file. The writer leaves out the
// run-time arrays, which the form does not hold: each one that has elements is named on an
// "Error!" line and the answer is false; false too when the file cannot be written.
bool ReadCompiledScript(CScriptSystem* script, QE_FileIO* file, int64_t size);
bool SaveCompiledScriptToFile(const CScriptSystem* script, const wChar* path);
// Compiles every ".sal" of the folder tree in place (the text kept as "<name>.sal.source"),
// or under outputRoot (may be null) with the path after "\GameRoot\", else the path below
// the working folder or the relative path; a source outside the tree is not written under
// a root. 0, or -1 when a folder cannot be listed. The editor's pack-scripts command calls it.
int32_t Convert_all_sal_files(const wChar* folder, const wChar* outputRoot);
// Its steps: where one script goes (false, logged, when it has no place under the root),
// and the text kept before an in-place compile (false, logged, when it could not be kept).
bool CompiledScriptDestination(const std::wstring& source, const wChar* outputRoot, std::wstring& destination);
bool KeepScriptSource(const std::wstring& source, const std::wstring& destination);

// The force-feedback statement handed to the force-feedback object (operands from slot 1).
void ParseScriptObjectForceFeedback(CScriptSystem* script, ScriptCommand* command, int32_t line);
