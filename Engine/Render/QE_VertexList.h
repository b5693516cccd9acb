#pragma once
// Vertex types, the vertex list that holds one geometry's vertices, and one global,
// mutex-guarded pool of vertex lists per type. A vertex buffer takes a list from its
// type's pool by index; indices stay valid for the whole run, so a list index may be
// handed between the loader threads, the texture-and-mesh thread and the main thread.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <d3d11.h>
#include <cstdint>

// Vertex type numbers; data files name them without the "VD_" prefix.
enum VertexType : int32_t {
    VD_XYZ            = 0,
    VD_XYZUV          = 1,
    VD_XYZRGBAUV      = 2,
    VD_XYZNRGBAUV     = 3,
    VD_XYZNTUV        = 4,
    VD_XYZNTRGBAUV    = 5,                     // a name only: no pool, no buffers
    VD_PARTICLE       = 6,
    VD_XYZNTUVSKINN   = 7,
    VD_XYZRGBAUVUVB   = 8,
    VD_XYZNTUVUV      = 9,
    VD_XYZRGBALINE    = 10,
    VD_XYZRGBAUVSG    = 11,
    VERTEX_TYPE_COUNT = 12
};

struct VertexXYZ {
    float Position[3];
};

struct VertexXYZUV {
    float Position[3];
    float TexCoord0[2];
};

struct VertexXYZRGBAUV {
    float Position[3];
    float Color[4];                            // RGBA
    float TexCoord0[2];
};

struct VertexXYZNRGBAUV {
    float Position[3];
    float Normal[3];
    float Color[4];
    float TexCoord0[2];
};

struct VertexXYZNTUV {
    float Position[3];
    float Normal[3];
    float Tangent[3];
    float TexCoord0[2];
};

struct VertexPARTICLE {
    float Position[3];
    float Color[4];
    float TexCoord0[2];
    float TexCoord1[2];
    float TexCoord2[2];
    float TexCoord3[3];
};

struct VertexXYZNTUVSKINN {
    float   Position[3];
    float   Normal[3];
    float   Tangent[3];
    float   TexCoord0[2];
    float   BoneWeights[4];
    uint8_t BoneIndices[4];
};

struct VertexXYZRGBAUVUVB {
    float Position[3];
    float Color[4];
    float TexCoord0[2];
    float TexCoord1[2];
    float Extra;
};

struct VertexXYZNTUVUV {
    float Position[3];
    float Normal[3];
    float Tangent[3];
    float TexCoord0[2];
    float TexCoord1[2];
};

struct VertexXYZRGBALINE {
    float Position[3];
    float Color[4];
};

struct VertexXYZRGBAUVSG {
    float Position[3];
    float Color[4];
    float TexCoord0[2];
    float TexCoord1[2];
};

static_assert(sizeof(VertexXYZ) == 12);
static_assert(sizeof(VertexXYZUV) == 20);
static_assert(sizeof(VertexXYZRGBAUV) == 36);
static_assert(sizeof(VertexXYZNRGBAUV) == 48);
static_assert(sizeof(VertexXYZNTUV) == 44);
static_assert(sizeof(VertexPARTICLE) == 64);
static_assert(sizeof(VertexXYZNTUVSKINN) == 64);
static_assert(sizeof(VertexXYZRGBAUVUVB) == 48);
static_assert(sizeof(VertexXYZNTUVUV) == 52);
static_assert(sizeof(VertexXYZRGBALINE) == 28);
static_assert(sizeof(VertexXYZRGBAUVSG) == 44);

// The vertices of one geometry. Never destroyed while the program runs: a released
// list gives back its storage and its pool hands the same object out again.
template <typename V>
struct CVertexList {
    typedef V Vertex;
    CGrowableArray<V> Vertices;                // Size is the number of vertices written
    uint8_t           InUse = 0;               // 1 while a vertex buffer owns the list
};

typedef CVertexList<VertexXYZ>          CVertexListXYZ;
typedef CVertexList<VertexXYZUV>        CVertexListXYZUV;
typedef CVertexList<VertexXYZRGBAUV>    CVertexListXYZRGBAUV;
typedef CVertexList<VertexXYZNRGBAUV>   CVertexListXYZNRGBAUV;
typedef CVertexList<VertexXYZNTUV>      CVertexListXYZNTUV;
typedef CVertexList<VertexPARTICLE>     CVertexListPARTICLE;
typedef CVertexList<VertexXYZNTUVSKINN> CVertexListXYZNTUVSKINN;
typedef CVertexList<VertexXYZRGBAUVUVB> CVertexListXYZRGBAUVUVB;
typedef CVertexList<VertexXYZNTUVUV>    CVertexListXYZNTUVUV;
typedef CVertexList<VertexXYZRGBALINE>  CVertexListXYZRGBALINE;
typedef CVertexList<VertexXYZRGBAUVSG>  CVertexListXYZRGBAUVSG;

// One pool per pooled type. Lists are handed out first-free-first.
template <typename L>
class VertexListPool {
public:
    L**          Items;                        // list pointers; an index is a position here
    int32_t      Count;                        // lists made so far
    int32_t      Capacity;                     // slots in Items
    int32_t      GrowStep;                     // slots added when Items is full
    EngineMutex* Mutex;                        // own or shared with another pool
    const wChar* TypeName;                     // "XYZ", ... for the error line
    bool         CheckIndex;                   // logs a bad index on get
    bool         LockOnGet;                    // the particle pool reads without the lock

    VertexListPool(int32_t capacity, int32_t growStep, EngineMutex* mutex, const wChar* typeName,
                   bool checkIndex, bool lockOnGet);
    ~VertexListPool();

    int32_t Add();                             // index of a list now in use and empty
    L*      Get(int32_t index);                // null for an index outside 0..Count-1
    void    Free(int32_t index);               // clears the in-use flag; storage untouched
    int32_t GetCount() const { return Count; } // read without the lock
};

// Per-type operations.
int32_t AddVertexListXYZ();
int32_t AddVertexListXYZUV();
int32_t AddVertexListXYZRGBAUV();
int32_t AddVertexListXYZNRGBAUV();
int32_t AddVertexListXYZNTUV();
int32_t AddVertexListPARTICLE();
int32_t AddVertexListXYZNTUVSKINN();
int32_t AddVertexListXYZRGBAUVUVB();
int32_t AddVertexListXYZNTUVUV();
int32_t AddVertexListXYZRGBALINE();
int32_t AddVertexListXYZRGBAUVSG();

CVertexListXYZ*          GetVertexListXYZ(int32_t index);
CVertexListXYZUV*        GetVertexListXYZUV(int32_t index);
CVertexListXYZRGBAUV*    GetVertexListXYZRGBAUV(int32_t index);
CVertexListXYZNRGBAUV*   GetVertexListXYZNRGBAUV(int32_t index);
CVertexListXYZNTUV*      GetVertexListXYZNTUV(int32_t index);
CVertexListPARTICLE*     GetVertexListPARTICLE(int32_t index);
CVertexListXYZNTUVSKINN* GetVertexListXYZNTUVSKINN(int32_t index);
CVertexListXYZRGBAUVUVB* GetVertexListXYZRGBAUVUVB(int32_t index);
CVertexListXYZNTUVUV*    GetVertexListXYZNTUVUV(int32_t index);
CVertexListXYZRGBALINE*  GetVertexListXYZRGBALINE(int32_t index);
CVertexListXYZRGBAUVSG*  GetVertexListXYZRGBAUVSG(int32_t index);

void FreeVertexListXYZ(int32_t index);
void FreeVertexListXYZUV(int32_t index);
void FreeVertexListXYZRGBAUV(int32_t index);
void FreeVertexListXYZNRGBAUV(int32_t index);
void FreeVertexListXYZNTUV(int32_t index);
void FreeVertexListPARTICLE(int32_t index);
void FreeVertexListXYZNTUVSKINN(int32_t index);
void FreeVertexListXYZRGBAUVUVB(int32_t index);
void FreeVertexListXYZNTUVUV(int32_t index);
void FreeVertexListXYZRGBALINE(int32_t index);
void FreeVertexListXYZRGBAUVSG(int32_t index);

int32_t GetVertexListCountXYZ();
int32_t GetVertexListCountXYZUV();
int32_t GetVertexListCountXYZRGBAUV();
int32_t GetVertexListCountXYZNRGBAUV();
int32_t GetVertexListCountXYZNTUV();
int32_t GetVertexListCountPARTICLE();

// Capacity of the items array of the XYZ pool (for the growth check).
int32_t GetVertexListCapacityXYZ();

// Type facts.
int32_t      GetVertexStride(int32_t type);     // 0 for type 5 and unknown numbers
const wChar* GetVertexTypeName(int32_t type);   // "XYZ", ...; null outside 0..11
int32_t      GetVertexTypeFromName(const wChar* name);   // 0 when no name matches
bool         IsPooledVertexType(int32_t type);
// The input-layout elements of a type in slot 0 (no instance stream); count 0 for types
// without a layout. At most 8 elements.
int32_t      GetVertexInputLayout(int32_t type, D3D11_INPUT_ELEMENT_DESC* elements);

// Adds a list of the given type to its pool; -1 for a type without a pool.
int32_t AddVertexList(int32_t type);

// Calls visit(list) with the list of the given type and index, typed. Answers false
// without calling when the type has no pool or the index is not valid in it.
template <typename F>
bool VisitVertexList(int32_t type, int32_t index, F visit)
{
    switch (type) {
    case VD_XYZ:          if (auto* list = GetVertexListXYZ(index))          { visit(*list); return true; } break;
    case VD_XYZUV:        if (auto* list = GetVertexListXYZUV(index))        { visit(*list); return true; } break;
    case VD_XYZRGBAUV:    if (auto* list = GetVertexListXYZRGBAUV(index))    { visit(*list); return true; } break;
    case VD_XYZNRGBAUV:   if (auto* list = GetVertexListXYZNRGBAUV(index))   { visit(*list); return true; } break;
    case VD_XYZNTUV:      if (auto* list = GetVertexListXYZNTUV(index))      { visit(*list); return true; } break;
    case VD_PARTICLE:     if (auto* list = GetVertexListPARTICLE(index))     { visit(*list); return true; } break;
    case VD_XYZNTUVSKINN: if (auto* list = GetVertexListXYZNTUVSKINN(index)) { visit(*list); return true; } break;
    case VD_XYZRGBAUVUVB: if (auto* list = GetVertexListXYZRGBAUVUVB(index)) { visit(*list); return true; } break;
    case VD_XYZNTUVUV:    if (auto* list = GetVertexListXYZNTUVUV(index))    { visit(*list); return true; } break;
    case VD_XYZRGBALINE:  if (auto* list = GetVertexListXYZRGBALINE(index))  { visit(*list); return true; } break;
    case VD_XYZRGBAUVSG:  if (auto* list = GetVertexListXYZRGBAUVSG(index))  { visit(*list); return true; } break;
    default: break;
    }
    return false;
}

// Frees the freed list's vertex storage and its pool slot (what a released buffer does).
void ReleaseVertexList(int32_t type, int32_t index);
