/*
 * Hands out reusable vertex lists by index, with one pool per pooled vertex type, and answers
 * questions about stride, name and input layout by type number. A macro wraps each pool in typed
 * free functions, and the switches on a type number lead to those functions. A list's cycle is
 * add, fill through get or visit, then release, which empties the storage before the slot becomes
 * free. A pool's mutex covers the slot array and the in-use flags while slots are taken and freed,
 * but not the vertices inside a list, so those belong to whoever holds the index.
 */
#include "QE_VertexList.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <cstddef>

template <typename L>
VertexListPool<L>::VertexListPool(int32_t capacity, int32_t growStep, EngineMutex* mutex,
                                  const wChar* typeName, bool checkIndex, bool lockOnGet)
    : Items(new L*[capacity])
    , Count(0)
    , Capacity(capacity)
    , GrowStep(growStep)
    , Mutex(mutex)
    , TypeName(typeName)
    , CheckIndex(checkIndex)
    , LockOnGet(lockOnGet)
{
    // Slots from Count upward stay null until Add makes a list for them; no list is created up
    // front.
    memset(Items, 0, sizeof(L*) * capacity);
}

// Lists are deleted whether or not they are still in use, so no pointer from Get may outlive the
// pool. The mutex is not owned and is left alone.
template <typename L>
VertexListPool<L>::~VertexListPool()
{
    for (int32_t i = 0; i < Count; i++) {
        delete Items[i];
    }
    delete[] Items;
}

/*
================
VertexListPool::Add

The first list that no buffer owns is reused; only when every list is taken is a new
one made, growing the items array by the grow step when it is full.
================
*/
template <typename L>
int32_t VertexListPool<L>::Add()
{
    // Held for the whole search and claim; otherwise two threads could find the same free slot and
    // share one list.
    EngineMutexGuard guard(*Mutex);
    int32_t index = -1;
    // The lowest free index wins. With lists 0 to 2 made and 1 freed, the next call returns 1 and
    // Count stays 3.
    for (int32_t i = 0; i < Count; i++) {
        if (Items[i]->InUse == 0) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        if (Count >= Capacity) {
            int32_t grown = Capacity + GrowStep;
            // Only the pointer array is replaced. The list objects stay where they are, so list
            // pointers already handed out survive the growth. For XYZ, the 257th list in use at
            // once takes the array from 256 to 384 slots.
            L** items = new L*[grown];
            memcpy(items, Items, sizeof(L*) * Count);
            memset(items + Count, 0, sizeof(L*) * (grown - Count));
            delete[] Items;
            Items = items;
            Capacity = grown;
        }
        index = Count;
        Items[Count++] = new L;
    }
    L* list = Items[index];
    list->InUse = 1;
    // A slot given back through Free alone still has its old vertices, so a reused list is emptied
    // here, before the index is returned.
    list->Vertices.Clear();
    return index;
}

// Looks up a slot without testing its in-use flag, so a freed index still yields its list. The
// lock covers the lookup only; the caller works on the returned list after it is released.
template <typename L>
L* VertexListPool<L>::Get(int32_t index)
{
    // Locked by hand rather than with a guard because the lock is conditional; the matching unlock
    // below tests the same flag, so there must be no return between the two.
    if (LockOnGet) {
        LockEngineMutex(*Mutex);
    }
    L* list = nullptr;
    if (index >= 0 && index < Count) {
        list = Items[index];
    } else if (CheckIndex) {
        // Pools made with CheckIndex false return null for a bad index without a log line.
        LogMessage(L"Error! GetVertexList%s: %d %d", TypeName, index, Count);
    }
    if (LockOnGet) {
        UnlockEngineMutex(*Mutex);
    }
    return list;
}

// Once the flag drops, the next Add may give this index to another owner, so the caller must not
// use it afterwards. An index out of range is ignored.
template <typename L>
void VertexListPool<L>::Free(int32_t index)
{
    EngineMutexGuard guard(*Mutex);
    if (index >= 0 && index < Count) {
        Items[index]->InUse = 0;
    }
}

// The pools of XYZRGBAUVUVB and XYZRGBALINE share one mutex.
static EngineMutex MutexXYZ, MutexXYZUV, MutexXYZRGBAUV, MutexXYZNRGBAUV, MutexXYZNTUV,
    MutexPARTICLE, MutexXYZNTUVSKINN, MutexUVBAndLINE, MutexXYZNTUVUV, MutexXYZRGBAUVSG;

// The arguments are starting slots, grow step, mutex, name for the log, whether a bad index is
// logged, and whether Get locks.
static VertexListPool<CVertexListXYZ>          PoolXYZ(256, 128, &MutexXYZ, L"XYZ", true, true);
static VertexListPool<CVertexListXYZUV>        PoolXYZUV(150, 150, &MutexXYZUV, L"XYZUV", false, true);
static VertexListPool<CVertexListXYZRGBAUV>    PoolXYZRGBAUV(150, 150, &MutexXYZRGBAUV, L"XYZRGBAUV", false, true);
static VertexListPool<CVertexListXYZNRGBAUV>   PoolXYZNRGBAUV(150, 150, &MutexXYZNRGBAUV, L"XYZNRGBAUV", false, true);
static VertexListPool<CVertexListXYZNTUV>      PoolXYZNTUV(256, 128, &MutexXYZNTUV, L"XYZNTUV", true, true);
// The largest starting array, 1024 slots, and the one pool whose Get takes no lock; Add and Free
// still lock.
static VertexListPool<CVertexListPARTICLE>     PoolPARTICLE(1024, 128, &MutexPARTICLE, L"PARTICLE", true, false);
static VertexListPool<CVertexListXYZNTUVSKINN> PoolXYZNTUVSKINN(256, 128, &MutexXYZNTUVSKINN, L"XYZNTUVSKINN", true, true);
static VertexListPool<CVertexListXYZRGBAUVUVB> PoolXYZRGBAUVUVB(256, 128, &MutexUVBAndLINE, L"XYZRGBAUVUVB", true, true);
static VertexListPool<CVertexListXYZNTUVUV>    PoolXYZNTUVUV(256, 128, &MutexXYZNTUVUV, L"XYZNTUVUV", true, true);
static VertexListPool<CVertexListXYZRGBALINE>  PoolXYZRGBALINE(150, 150, &MutexUVBAndLINE, L"XYZRGBALINE", true, true);
static VertexListPool<CVertexListXYZRGBAUVSG>  PoolXYZRGBAUVSG(150, 150, &MutexXYZRGBAUVSG, L"XYZRGBAUVSG", false, true);

// Pastes the type name into the pool and function names, so every NAME needs a matching Pool and
// CVertexList. The template bodies are in this file, so other files reach the pools through these
// functions.
#define VERTEX_LIST_OPERATIONS(NAME)                                                     \
    int32_t AddVertexList##NAME() { return Pool##NAME.Add(); }                           \
    CVertexList##NAME* GetVertexList##NAME(int32_t index) { return Pool##NAME.Get(index); } \
    void FreeVertexList##NAME(int32_t index) { Pool##NAME.Free(index); }

VERTEX_LIST_OPERATIONS(XYZ)
VERTEX_LIST_OPERATIONS(XYZUV)
VERTEX_LIST_OPERATIONS(XYZRGBAUV)
VERTEX_LIST_OPERATIONS(XYZNRGBAUV)
VERTEX_LIST_OPERATIONS(XYZNTUV)
VERTEX_LIST_OPERATIONS(PARTICLE)
VERTEX_LIST_OPERATIONS(XYZNTUVSKINN)
VERTEX_LIST_OPERATIONS(XYZRGBAUVUVB)
VERTEX_LIST_OPERATIONS(XYZNTUVUV)
VERTEX_LIST_OPERATIONS(XYZRGBALINE)
VERTEX_LIST_OPERATIONS(XYZRGBAUVSG)

int32_t GetVertexListCountXYZ() { return PoolXYZ.GetCount(); }
// Counts are lists ever made, in use or free, so they never go down.
int32_t GetVertexListCountXYZUV() { return PoolXYZUV.GetCount(); }
int32_t GetVertexListCountXYZRGBAUV() { return PoolXYZRGBAUV.GetCount(); }
int32_t GetVertexListCountXYZNRGBAUV() { return PoolXYZNRGBAUV.GetCount(); }
int32_t GetVertexListCountXYZNTUV() { return PoolXYZNTUV.GetCount(); }
int32_t GetVertexListCountPARTICLE() { return PoolPARTICLE.GetCount(); }
// Stays at 256 until more than 256 lists are in use at once, then rises in steps of 128.
int32_t GetVertexListCapacityXYZ() { return PoolXYZ.Capacity; }

// Stride and text name by type number.
static const int32_t VertexStrides[VERTEX_TYPE_COUNT] = { 12, 20, 36, 48, 44, 0, 64, 64, 48, 52, 28, 44 };
// Position is the type number, so the order must follow the VertexType enum, as in the stride
// table above.
static const wChar* const VertexTypeNames[VERTEX_TYPE_COUNT] = {
    L"XYZ", L"XYZUV", L"XYZRGBAUV", L"XYZNRGBAUV", L"XYZNTUV", L"XYZNTRGBAUV",
    L"PARTICLE", L"XYZNTUVSKINN", L"XYZRGBAUVUVB", L"XYZNTUVUV", L"XYZRGBALINE", L"XYZRGBAUVSG"
};

int32_t GetVertexStride(int32_t type)
{
    if (type < 0 || type >= VERTEX_TYPE_COUNT) {
        return 0;
    }
    return VertexStrides[type];
}

const wChar* GetVertexTypeName(int32_t type)
{
    if (type < 0 || type >= VERTEX_TYPE_COUNT) {
        return nullptr;
    }
    return VertexTypeNames[type];
}

// A null or unknown name gives the same answer as "XYZ", so callers cannot tell them apart.
// "XYZNTRGBAUV" does match and gives 5, a type with no pool.
int32_t GetVertexTypeFromName(const wChar* name)
{
    if (!name) {
        return VD_XYZ;
    }
    for (int32_t i = 0; i < VERTEX_TYPE_COUNT; i++) {
        if (CompareWchar(name, VertexTypeNames[i])) {
            return i;
        }
    }
    return VD_XYZ;
}

// Must agree with the switches below: a type is pooled exactly when AddVertexList has a case for
// it.
bool IsPooledVertexType(int32_t type)
{
    return type >= 0 && type < VERTEX_TYPE_COUNT && type != VD_XYZNTRGBAUV;
}

int32_t AddVertexList(int32_t type)
{
    switch (type) {
    case VD_XYZ:          return AddVertexListXYZ();
    case VD_XYZUV:        return AddVertexListXYZUV();
    case VD_XYZRGBAUV:    return AddVertexListXYZRGBAUV();
    case VD_XYZNRGBAUV:   return AddVertexListXYZNRGBAUV();
    case VD_XYZNTUV:      return AddVertexListXYZNTUV();
    case VD_PARTICLE:     return AddVertexListPARTICLE();
    case VD_XYZNTUVSKINN: return AddVertexListXYZNTUVSKINN();
    case VD_XYZRGBAUVUVB: return AddVertexListXYZRGBAUVUVB();
    case VD_XYZNTUVUV:    return AddVertexListXYZNTUVUV();
    case VD_XYZRGBALINE:  return AddVertexListXYZRGBALINE();
    case VD_XYZRGBAUVSG:  return AddVertexListXYZRGBAUVSG();
    default:              return -1;
    }
}

// Clears only the in-use flag; ReleaseVertexList empties the storage first. Types without a pool
// are ignored.
static void FreeVertexListSlot(int32_t type, int32_t index)
{
    switch (type) {
    case VD_XYZ:          FreeVertexListXYZ(index); break;
    case VD_XYZUV:        FreeVertexListXYZUV(index); break;
    case VD_XYZRGBAUV:    FreeVertexListXYZRGBAUV(index); break;
    case VD_XYZNRGBAUV:   FreeVertexListXYZNRGBAUV(index); break;
    case VD_XYZNTUV:      FreeVertexListXYZNTUV(index); break;
    case VD_PARTICLE:     FreeVertexListPARTICLE(index); break;
    case VD_XYZNTUVSKINN: FreeVertexListXYZNTUVSKINN(index); break;
    case VD_XYZRGBAUVUVB: FreeVertexListXYZRGBAUVUVB(index); break;
    case VD_XYZNTUVUV:    FreeVertexListXYZNTUVUV(index); break;
    case VD_XYZRGBALINE:  FreeVertexListXYZRGBALINE(index); break;
    case VD_XYZRGBAUVSG:  FreeVertexListXYZRGBAUVSG(index); break;
    default: break;
    }
}

// Call once per added list: after the slot is free, the same index may already belong to a new
// owner, whose vertices a second call would clear.
void ReleaseVertexList(int32_t type, int32_t index)
{
    // Clearing comes before freeing, while the list is still marked in use, so no Add can hand it
    // out halfway through. With an unpooled type or bad index nothing is cleared or freed.
    bool found = VisitVertexList(type, index, [](auto& list) { list.Vertices.Clear(); });
    if (found) {
        FreeVertexListSlot(type, index);
    }
}

/*
================
GetVertexInputLayout

The semantics and offsets the shaders of each type read from input slot 0.
================
*/
int32_t GetVertexInputLayout(int32_t type, D3D11_INPUT_ELEMENT_DESC* elements)
{
    // Offsets are bytes from the start of the vertex and must match the structs in the header. For
    // XYZNTUV, position, normal and tangent take 12 bytes each, so the texture coordinate starts
    // at 36 and ends at the stride of 44.
    struct Element {
        const char* Semantic;
        UINT        Index;
        DXGI_FORMAT Format;
        UINT        Offset;
    };
    static const DXGI_FORMAT F1 = DXGI_FORMAT_R32_FLOAT;
    static const DXGI_FORMAT F2 = DXGI_FORMAT_R32G32_FLOAT;
    static const DXGI_FORMAT F3 = DXGI_FORMAT_R32G32B32_FLOAT;
    static const DXGI_FORMAT F4 = DXGI_FORMAT_R32G32B32A32_FLOAT;
    // Four bytes that the shader reads as whole numbers from 0 to 255, not scaled to 0..1, as bone
    // indices need.
    static const DXGI_FORMAT B4 = DXGI_FORMAT_R8G8B8A8_UINT;
    static const Element XYZ[]          = { { "POSITION", 0, F3, 0 } };
    static const Element XYZUV[]        = { { "POSITION", 0, F3, 0 }, { "TEXCOORD", 0, F2, 12 } };
    static const Element XYZRGBAUV[]    = { { "POSITION", 0, F3, 0 }, { "COLOR", 0, F4, 12 }, { "TEXCOORD", 0, F2, 28 } };
    static const Element XYZNRGBAUV[]   = { { "POSITION", 0, F3, 0 }, { "NORMAL", 0, F3, 12 }, { "COLOR", 0, F4, 24 },
                                            { "TEXCOORD", 0, F2, 40 } };
    static const Element XYZNTUV[]      = { { "POSITION", 0, F3, 0 }, { "NORMAL", 0, F3, 12 }, { "TANGENT", 0, F3, 24 },
                                            { "TEXCOORD", 0, F2, 36 } };
    static const Element PARTICLE[]     = { { "POSITION", 0, F3, 0 }, { "COLOR", 0, F4, 12 }, { "TEXCOORD", 0, F2, 28 },
                                            { "TEXCOORD", 1, F2, 36 }, { "TEXCOORD", 2, F2, 44 }, { "TEXCOORD", 3, F3, 52 } };
    // The weights end at 44 + 16 = 60, where the four index bytes start, filling the 64-byte
    // stride.
    static const Element XYZNTUVSKINN[] = { { "POSITION", 0, F3, 0 }, { "NORMAL", 0, F3, 12 }, { "TANGENT", 0, F3, 24 },
                                            { "TEXCOORD", 0, F2, 36 }, { "WEIGHTS", 0, F4, 44 }, { "BONEINDICES", 0, B4, 60 } };
    static const Element XYZRGBAUVUVB[] = { { "POSITION", 0, F3, 0 }, { "COLOR", 0, F4, 12 }, { "TEXCOORD", 0, F2, 28 },
                                            { "TEXCOORD", 1, F2, 36 }, { "TEXCOORD", 2, F1, 44 } };
    static const Element XYZNTUVUV[]    = { { "POSITION", 0, F3, 0 }, { "NORMAL", 0, F3, 12 }, { "TANGENT", 0, F3, 24 },
                                            { "TEXCOORD", 0, F2, 36 }, { "TEXCOORD", 1, F2, 44 } };
    static const Element XYZRGBALINE[]  = { { "POSITION", 0, F3, 0 }, { "COLOR", 0, F4, 12 } };
    static const Element XYZRGBAUVSG[]  = { { "POSITION", 0, F3, 0 }, { "COLOR", 0, F4, 12 }, { "TEXCOORD", 0, F2, 28 },
                                            { "TEXCOORD", 1, F2, 36 } };

    // Each count must equal the length of its table, since the copy loop trusts it; the longest
    // here is 6. An unknown type returns 0 and leaves the caller's array untouched.
    const Element* table = nullptr;
    int32_t count = 0;
    switch (type) {
    case VD_XYZ:          table = XYZ;          count = 1; break;
    case VD_XYZUV:        table = XYZUV;        count = 2; break;
    case VD_XYZRGBAUV:    table = XYZRGBAUV;    count = 3; break;
    case VD_XYZNRGBAUV:   table = XYZNRGBAUV;   count = 4; break;
    case VD_XYZNTUV:      table = XYZNTUV;      count = 4; break;
    case VD_PARTICLE:     table = PARTICLE;     count = 6; break;
    case VD_XYZNTUVSKINN: table = XYZNTUVSKINN; count = 6; break;
    case VD_XYZRGBAUVUVB: table = XYZRGBAUVUVB; count = 5; break;
    case VD_XYZNTUVUV:    table = XYZNTUVUV;    count = 5; break;
    case VD_XYZRGBALINE:  table = XYZRGBALINE;  count = 2; break;
    case VD_XYZRGBAUVSG:  table = XYZRGBAUVSG;  count = 4; break;
    default:              return 0;
    }
    for (int32_t i = 0; i < count; i++) {
        // The name pointer refers to a string literal, so it stays valid after the return.
        elements[i].SemanticName = table[i].Semantic;
        elements[i].SemanticIndex = table[i].Index;
        elements[i].Format = table[i].Format;
        elements[i].InputSlot = 0;
        elements[i].AlignedByteOffset = table[i].Offset;
        elements[i].InputSlotClass = D3D11_INPUT_PER_VERTEX_DATA;
        // Direct3D 11 requires a step rate of 0 for per-vertex data.
        elements[i].InstanceDataStepRate = 0;
    }
    return count;
}
