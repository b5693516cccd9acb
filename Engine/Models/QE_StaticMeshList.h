#pragma once
// The static mesh manager: every loaded mesh sits in a numbered slot (a QE_Mesh) and is
// placed in the world through its instances (MeshInstance records). The rest of the
// program holds a mesh by its 32-bit id, instance << 16 | slot.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_PathIndexTree.h"
#include "QE_RenderHelpers.h"
#include "QE_VertexBuffer.h"
#include "QE_Animation.h"

#include <windows.h>
#include <cstdint>

class QE_FileIO;

const uint16_t MESH_NONE16          = 0xFFFF;  // "no slot" / "no instance"
const int32_t  MESH_NAME_CAPACITY   = 256;
const int32_t  MESH_BLEND_SLOTS     = 7;
const int32_t  MESH_STATE_BYTES     = 508;

// Load states of a slot.
const int32_t MESH_LOADED  = 0;
const int32_t MESH_LOADING = 1;
const int32_t MESH_QUEUED  = 2;
const int32_t MESH_FREE    = 4;

// Render-class bits.
const int32_t MESH_CLASS_DEFAULT   = 1;
const int32_t MESH_CLASS_SKY       = 2;
const int32_t MESH_CLASS_COLLISION = 4;
const int32_t MESH_CLASS_SPHERE    = 16;
const int32_t MESH_CLASS_RASTER7   = 32;
const int32_t MESH_CLASS_BLENDED   = 64;
const int32_t MESH_CLASS_BLEND3    = 128;

inline uint32_t MakeMeshId(uint32_t instance, uint32_t slot) { return (instance << 16) | (slot & 0xFFFF); }
inline uint16_t GetMeshIdSlot(uint32_t id) { return (uint16_t)(id & 0xFFFF); }
inline uint16_t GetMeshIdInstance(uint32_t id) { return (uint16_t)(id >> 16); }

struct MeshBlendSlot {
    uint8_t Active;
    float   Delay;                             // counts up; the blend runs once it is not negative
    float   Duration;
    float   Elapsed;
    float   Start[4];
    float   Target[4];
};
static_assert(sizeof(MeshBlendSlot) == 48);

// The instance state block; binary assembly files store it raw.
struct MeshInstanceState {
    float         WorldPosition[3];            // 0
    float         PositionOffset[3];           // 12
    float         Rotation[3];                 // 24
    float         AngularVelocity[3];          // 36
    float         Scale[3];                    // 48
    uint8_t       FixedMatrix;                 // 60
    uint8_t       InUse;                       // 61
    uint8_t       Visible;                     // 62
    uint8_t       InView;                      // 63
    uint8_t       HandedOut[2];                // 64, 65: set when CreateMesh hands the instance out
    uint8_t       Hidden;                      // 66
    uint8_t       Pad67;
    float         EyeDistance;                 // 68
    float         Color[4];                    // 72
    float         Tint[4];                     // 88
    MeshBlendSlot Blends[MESH_BLEND_SLOTS];    // 104
    float         ShaderVectors[4][4];         // 440, 456, 472, 488
    int32_t       Reserved504;                 // 504
};
static_assert(sizeof(MeshInstanceState) == MESH_STATE_BYTES);
static_assert(offsetof(MeshInstanceState, EyeDistance) == 68);
static_assert(offsetof(MeshInstanceState, Blends) == 104);
static_assert(offsetof(MeshInstanceState, ShaderVectors) == 440);

struct MeshInstance {
    qeMatrix             World;
    qeMatrix             Local;
    qeMatrix             Third;
    MeshInstanceState    State;
    int32_t              SortCategory;
    int32_t              MeshId;               // -1 until handed out
    float                LodFade;              // 0 opaque, 1 faded out
    uint8_t              ShaderBits;           // low two bits go to the shaders
    MeshMaterialOverride Override;
    int32_t              OverrideAfter;        // 1 at construction and reset
    int32_t              Highlight;
    int32_t              AfterHighlight;       // cleared when the instance is released
    AnimationSystem*     Animation;            // null until the mesh has animations
    int32_t              ShaderInt;
    uint8_t              TrailingByte;

    // Blend starts: copy the current value into start, elapsed 0, active.
    void StartTintBlend(float delay, float duration, const float target[4]);
    void StartVisibilitySwitch(float delay, float duration, float target);
    void StartOffsetBlend(float delay, float duration, const float target[3]);
    void StartRotationBlend(float delay, float duration, const float target[3]);
    void StartAngularVelocityBlend(float delay, float duration, const float target[3]);
    void StartScaleBlend(float delay, float duration, const float target[3]);
    void StartLightBlend(float delay, float duration, float target);
};

void InitMeshInstance(MeshInstance* instance);
void ResetMeshInstanceState(MeshInstance* instance);

struct MeshSubsetRecord {
    int32_t MaterialNumber;                    // position in MeshMaterials
    int32_t FirstIndex;
    int32_t EndIndex;                          // exclusive
};

class QE_Mesh {
public:
    QE_Mesh();
    ~QE_Mesh();
    QE_Mesh(const QE_Mesh&) = delete;
    QE_Mesh& operator=(const QE_Mesh&) = delete;

    int32_t  SlotNumber;
    uint8_t  InUse;
    wChar    FileName[MESH_NAME_CAPACITY];
    wChar    MaterialFileName[MESH_NAME_CAPACITY];
    CGrowableArray<AnimationFileName> AnimationFiles;
    wChar    AnimationSystemFileName[MESH_NAME_CAPACITY];
    int32_t  RenderClass;
    uint8_t  CastsShadows;
    uint16_t FreeInstanceHint;
    // Every instance above this number is in use (-1: none may be free), so that the search
    // for a free instance from the top starts here and a mesh with thousands of instances
    // (the trees of a town) does not walk all of them for each new one.
    int32_t  TopFreeInstance;
    uint32_t InstancesKnown;                   // records when TopFreeInstance was last set: other counts search all
    volatile int32_t LoadState;
    uint8_t  Ready;
    uint8_t  Instanced;
    uint8_t  Unique;
    uint8_t  ReleasePending;
    uint8_t  LoadFailed;                       // the file or its material could not be read: never ready
    uint8_t  Shown = 1;                        // cleared while the frame keeps the mesh out of a pass
    uint8_t  UploadPending = 0;                // set at each frame's start; the mesh's first draw of the frame clears it
    int32_t  Priority;
    uint8_t  CreatedSynchronously;
    HANDLE   LoaderThread;
    int32_t  Topology;
    CVertexBuffer              MeshVertexBuffer;
    CContainer<MeshInstance>   MeshInstances;
    CContainer<uint32_t>       MeshMaterials;
    int32_t                    SubsetsNo;
    CContainer<MeshSubsetRecord> MeshSubset;
    uint8_t  DrawGroup;
    uint16_t TerrainChunkTag;
    uint8_t  PlacementPreview;
    AnimationSet Animations;
    volatile int32_t AnimationLoadState;
    int32_t  LoaderStage;
    float    EffectiveShadowDistance;
    float    DrawShadowDistance;
    // The box around the vertices in the mesh's own space, made from the vertex list when a
    // loaded mesh is finished; while BoundsKnown is 0 (skinned meshes, whose bones move the
    // vertices, geometry made or rewritten in memory) no test may rely on it.
    qeFloat3 BoundsMinimum;
    qeFloat3 BoundsMaximum;
    uint8_t  BoundsKnown = 0;

    MeshInstance* GetInstance(uint32_t instance);   // null beyond the instances
    uint16_t      AddInstance();                    // a free instance, made when none is
    bool          LoadMaterialFromFile(const wChar* path);
    bool          IntersectRay(void* hit, const qeFloat3& from, const qeFloat3& to);
    void          ResetGeometry();                  // subsets, materials and vertex data emptied
    // The bounds from the vertex list; left unknown for a skinned mesh or an empty list.
    void          ComputeBounds();
    // Animation system, pose and output of the instance, or of every instance without one.
    void          PrepareInstanceAnimations(MeshInstance* instance);

    // The editor's model writers (QE_MeshWriters.cpp, linked only into the editor). Each
    // writes the whole file beside its path first and keeps the old file when a write
    // fails; true when the file was written.
    // The binary model ("bin201") of the mesh: header, vertices, indices and subsets.
    bool SaveCompressedMeshMdlToFile(const wChar* path) const;
    // The text model's geometry: type -1 the mesh's own layout, 4 as XYZNTUV (the second
    // texture coordinate or the skin data dropped), 7 with the name XYZNTUVSKINN.
    bool SaveMeshToFileTxt(const wChar* path, int32_t type) const;
    // The legacy binary collision model ("bin106") of an XYZ mesh; false for another type.
    bool SaveCollisionModelToBin(const wChar* path) const;
};

// Per-frame triangle counters.
enum MeshCounter {
    MC_DrawMesh,
    MC_DrawCollisionMesh,
    MC_Gui,
    MC_Effect0,
    MC_Count = MC_Effect0 + 8
};

class StaticMeshList {
public:
    StaticMeshList();
    ~StaticMeshList();
    StaticMeshList(const StaticMeshList&) = delete;
    StaticMeshList& operator=(const StaticMeshList&) = delete;

    CContainer<QE_Mesh>   Slots;               // capacity 1500, step 150
    uint8_t               FrameConstants[608]; // CPU copy of the per-object constants
    float                 TessellationConstants[8];
    struct ProjectionRecord {
        qeMatrix Matrix;
        int32_t  Used;
    }                     Projection[8];
    CContainer<int32_t>   LoadQueue;           // capacity 3000, step 150
    int32_t               Counters[MC_Count];
    PathIndexNode         MeshPathIndex;
};

StaticMeshList* GetStaticMeshList();           // the render device's list, made on first use
void            DestroyStaticMeshList();
void            InitMeshRenderList();          // the list made and handed to the render device

QE_Mesh*      GetMeshById(int32_t slot);
QE_Mesh*      GetMeshChecked(uint32_t id, const char* file, int line, const char* function);
MeshInstance* GetMeshInstance(uint32_t id);
#define GetMesh(id) GetMeshChecked((id), __FILE__, __LINE__, __func__)

uint32_t AddMeshInstance(int32_t slot);
int32_t  ReleaseMesh(uint32_t id);
int32_t  ReleaseMeshAndAllInstance(uint32_t id);
void     QueueMeshRelease(int32_t slot);
void     FreeMeshSlot(int32_t slot);
uint16_t FindFreeMeshSlot();
int32_t  AddMeshSlot();                        // a new free slot at the end of the table
// Editor only (QE_StaticMeshList_EditorOnly.cpp): a slot for a model built in memory, in
// use, with one shown instance and no file, vertices or materials; the highest free slot,
// else a new one at the end. Returns the instance's id (instance << 16 | slot); 0xFFFFFFFF
// with an "Error!" line only when no slot number or instance number is left.
uint32_t CreateEmptyMeshSlot();
void     SetMeshDrawGroup(QE_Mesh* mesh, uint8_t group);

bool ReadMeshInstanceState(MeshInstance* instance, QE_FileIO* file);
void CopyMeshInstanceState(MeshInstance* target, const MeshInstance* source);
void CopyMeshInstanceStateAndLod(MeshInstance* target, const MeshInstance* source);
// What a copied model's instance takes over from the template's: the world and local
// matrices, the state block (all blend slots but the light one, slot 6), the mesh number,
// the level-of-detail fade, the material override's shader, values and colour (every
// value flagged to replace the material's; the override's enabled byte stays), and the
// words after the override, after the highlight and the trailing byte. The sort
// category, the shader bits, the highlight and the animation system stay the target's.
void CopyMeshInstanceParameters(MeshInstance* target, const MeshInstance* source);

// The load-error text: the mesh and assembly loaders add a line to it for every file or
// element that cannot be loaded (from any thread); a caller empties it before a load and
// shows it afterwards. At most ENGINE_LOAD_ERROR_CAPACITY - 1 characters are kept.
const int32_t ENGINE_LOAD_ERROR_CAPACITY = 2048;
void ClearEngineLoadErrorText();
void AddEngineLoadError(const wChar* format, ...);
void GetEngineLoadErrorText(wChar* text, int32_t capacity);   // a copy, terminated

void    GetMeshListStatistics(int32_t* slots, int32_t* inUse, int32_t* loading, int32_t* instances);
int32_t GetMeshTriangleCount();
int32_t GetMeshDrawCounter();
int32_t GetEffectTriangleCount();
void    ResetStaticMeshCounters();

// The loading pipeline (QE_MeshLoading.cpp). CreateMesh answers the id at once; a queued
// mesh is read by a loader thread that UpdateMeshManager starts and is finished on the
// Direct3D side by a later UpdateMeshManager step.
uint32_t CreateMesh(const wChar* fileName, bool unique, bool asynchronous, int32_t priority, const wChar* materialFile,
                    CGrowableArray<AnimationFileName>* animationFiles, const wChar* animationSystemFile);
uint32_t LoadMeshAsync(int32_t slot, int32_t priority);
bool     UpdateMeshManager();                  // false when the load queue is empty
int32_t  MeshManagerThreadLoading(QE_Mesh* mesh);
int32_t  CreateMeshFromFileA(QE_Mesh* mesh, const wChar* fileName);   // 0 opened, 1 not
int32_t  CreateMeshConstantBuffers(QE_Mesh* mesh, const wChar* caller);
bool     IsMeshManagerIdle();
bool     IsMeshLoadQueueEmpty();
int32_t  GetMeshLoadQueueLength();             // meshes queued or loading
bool     IsMeshReady(uint32_t id);             // loaded, finished and not failed
bool     IsMeshLoadFailed(uint32_t id);        // loaded, and its file or material could not be read
void     DeinitAllMesh();
int32_t  GetMeshWorkerLimit();                 // half the processor threads, at least 1
void     SetMeshWorkerLimit(int32_t limit);    // 0 computes it again on the next step
