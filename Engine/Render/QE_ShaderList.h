#pragma once
// The shader list: a fixed table of 148 entries, each holding every stage compiled at run
// time from one HLSL file with one macro set, and the input layout of the vertex type its
// vertex shader reads. Optional hull and geometry stages are found by scanning the file
// on small threads while the vertex stage compiles. A file whose stages do not build
// draws with the error shader's objects. Macro sets specialise files at compile time.

#include "QE_Types.h"
#include "QE_Container.h"

#include <d3d11.h>
#include <d3dcompiler.h>
#include <windows.h>
#include <atomic>
#include <cstdint>

const int32_t SHADER_TABLE_SIZE       = 148;
const int32_t SHADER_PATH_CAPACITY    = 256;
const int32_t MACRO_SET_NAME_CAPACITY = 128;
const uint32_t SHADER_COMPILE_FLAGS   = 0x8800;  // optimisation level 3, strictness
const int32_t SHADER_SCAN_LINE_REACH  = 2048;    // characters of a line searched for a stage entry

// Shader stages: target profile and entry function.
const int32_t SHADER_STAGE_VS = 0;
const int32_t SHADER_STAGE_HS = 1;
const int32_t SHADER_STAGE_DS = 2;
const int32_t SHADER_STAGE_GS = 3;
const int32_t SHADER_STAGE_PS = 4;
const int32_t SHADER_STAGE_CS = 5;

// ---------------------------------------------------------------------------------
// Macro sets

struct ShaderMacro {
    char* Name;                                // owned, allocated to its length
    char* Definition;                          // owned

    ShaderMacro();
    ~ShaderMacro();
    ShaderMacro(const ShaderMacro&) = delete;
    ShaderMacro& operator=(const ShaderMacro&) = delete;
};

struct ShaderMacroSet {
    wChar                   Name[MACRO_SET_NAME_CAPACITY];
    CContainer<ShaderMacro> Macros;            // in order of addition
    D3D_SHADER_MACRO*       Compiled;          // the compiler's form, ending with an empty pair; or null
    uint8_t                 Changed;           // the compiled form must be rebuilt
    uint8_t                 Reuse;             // an entry compiled with this set serves any set

    ShaderMacroSet();
    ~ShaderMacroSet();
};

ShaderMacroSet* GetGlobalShaderMacros();      // carries _zNear, _zFar, _ScreenWidth, _ScreenHeight
ShaderMacroSet* CreateShaderMacroSet(const wChar* name);
ShaderMacroSet* FindShaderMacroSet(const wChar* text);
int32_t AddShaderMacro(ShaderMacroSet* set, const char* name, const char* definition);
void    SetShaderMacro(ShaderMacro* macro, const char* name, const char* definition);
void    SetShaderMacroDefinition(ShaderMacro* macro, const char* definition);
void    CopyShaderMacro(ShaderMacro* target, const ShaderMacro* source);
bool    RemoveShaderMacro(ShaderMacroSet* set, const char* name);
int32_t AppendGlobalMacros(ShaderMacroSet* set);
void    SetShaderMacroSetName(ShaderMacroSet* set, const wChar* name);
void    BuildShaderMacroArray(ShaderMacroSet* set);
void    GetMacroSetForShaderPath(const wChar* path, ShaderMacroSet** set);
void    FillGlobalShaderMacros(float farPlane, float screenWidth, float screenHeight);
void    FillScreenShaderMacros(ShaderMacroSet* set, float farPlane, float screenWidth, float screenHeight);

// The post effects' colour-correction and colour-blind sets, set by their owner.
extern ShaderMacroSet* ColorCorrectionMacroSet;
extern ShaderMacroSet* ColorblindMacroSet;
bool HasColorCorrectionMacro();
bool SetColorblindModeMacro(const char* definition);

// ---------------------------------------------------------------------------------
// Shader table

struct ShaderEntry {
    ID3D11ComputeShader*  ComputeShader;
    ID3D11VertexShader*   VertexShader;
    ID3D11HullShader*     HullShader;
    ID3D11DomainShader*   DomainShader;
    ID3D11GeometryShader* GeometryShader;
    ID3D11PixelShader*    PixelShader;
    ID3D11InputLayout*    InputLayout;         // per-vertex layout of the vertex type
    ID3D11InputLayout*    InstancedInputLayout;
    uint8_t               InUse;
    wChar                 Path[SHADER_PATH_CAPACITY];   // resolved, lower case
    int32_t               VertexType;
    int32_t               UseCount;
    ShaderMacroSet*       MacroSet;            // not owned
    int32_t               Number;
    uint8_t               ShaderCreatedAndReadyForUse;  // every stage built
    uint8_t               DrawFaultLogged;     // a draw has logged this entry's fault; later draws keep quiet
};

extern int32_t ErrorShaderNumber;

int32_t      CreateShaderFromFile(const wChar* path, int32_t vertexType, uint8_t instanced, ShaderMacroSet* set);
int32_t      CreateComputeShaderFromFile(const wChar* path);
// Starts compiling these files' stages (compute: the compute stage) on worker threads with
// the set's macros as they stand now; the later creation of a file with the same macros
// takes the finished code, and logs and builds as if it had compiled it there.
void         PrecompileShaderFiles(const wChar* const* paths, int32_t count, ShaderMacroSet* set, bool compute);
// Drops every precompile not taken yet and waits for the worker threads to end (a start-up
// that stops early calls it, as the shaders' release does): no worker may still run while
// the program ends.
void         DiscardShaderPrecompiles();
HRESULT      CompileShaderFromFile(const wChar* path, ShaderMacroSet* set, int32_t stage, ID3DBlob** code);
int32_t      KillShader(int32_t number);
int32_t      ReleaseAllShaders();
int32_t      LoadErrorShader();
ShaderEntry* GetShader(int32_t number);        // no check
int32_t      FindShaderByPath(const wChar* path);
int32_t      FindShaderByPathPart(const wChar* text);
ShaderEntry* FindShaderEntryByPathPart(const wChar* text);
void         ApplyErrorShaderFallback(ShaderEntry* entry);
void         DetachErrorShaderObjects(ShaderEntry* entry);

// ---------------------------------------------------------------------------------
// Draw checks
//
// Draw code never binds an entry without asking here first: a deleted or broken file
// leaves its entry without stages (the error fallback only lends the error shader's
// objects to entries of its own vertex type), and a draw with no vertex shader or no
// input layout takes the driver down. A refused draw is skipped and the frame goes on.
// Each entry's fault is logged once, by the first draw that meets it, not every frame.

// What a draw binds of its entry.
enum ShaderDrawUse {
    SHADER_DRAW_STAGES,                        // vertex and pixel stages, with the layout of the vertex type
    SHADER_DRAW_COMPUTE,                       // compute dispatches
};

// The entry the named draw may bind, or null. A ready entry is answered. An entry that is
// not ready but holds the error shader's objects (the fallback applied) is answered too,
// and the draw goes on with them; its first draw logs
// "Error! <draw>: shader <path> (<n>) is not ready, drawn with the error shader".
// An entry without the stages the use needs is refused; its first draw logs
// "Error! <draw>: shader <path> (<n>) is not ready, not drawn". A number outside the
// table (a shader never made: its maker said why) or an entry not in use is refused quietly.
const ShaderEntry* GetShaderForDraw(int32_t number, const wChar* drawName, ShaderDrawUse use = SHADER_DRAW_STAGES);

// True the first time a draw meets this entry's fault (the caller then logs its own line);
// false afterwards, until the entry is made or reloaded again.
bool FirstDrawFault(ShaderEntry* entry);

// ---------------------------------------------------------------------------------
// Stage scans and reload

struct ShaderFileScan {
    const wChar*         Needle;               // "GS(" or "HS("
    wChar                Path[SHADER_PATH_CAPACITY];
    std::atomic<uint8_t> Found;                // written by the scan thread
    std::atomic<uint8_t> Finished;             // written by the scan thread
    std::atomic<uint8_t> Stop;                 // written by the requester; the thread then frees the record
};

ShaderFileScan* StartShaderFileScan(const wChar* needle, const wChar* path, HANDLE* thread);
bool  WaitShaderFileScan(ShaderFileScan* scan);
void  StopShaderFileScan(ShaderFileScan* scan, HANDLE thread);
DWORD WINAPI ScanShaderFileThread(void* scanRecord);
void  ReloadShader(int32_t number);
void  ReloadAllShaders();

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(ShaderMacro);
CONTAINER_ELEMENT_STRUCT(ShaderMacroSet);
