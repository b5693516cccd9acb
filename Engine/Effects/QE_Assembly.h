#pragma once
// The model entity of every visible world object: a tree of static-mesh elements (each
// with its levels of detail), particle, light and beam emitters, lens flares, dummies,
// collision meshes and child assemblies under one transform. Assemblies are read from
// ".asb" files in a text or a binary form (LoadModelEntity), updated every frame by
// their owner, shown, hidden, copied, released and hit by rays.
//
// An assembly is used by one thread at a time (its owner's) and takes no lock. Emitters
// keep a pointer to their owner's WorldMatrix, so an assembly lives on the heap and
// never moves.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_AssemblyEffects.h"

#include <cstdint>

class QE_FileIO;
class QE_TokenReader;
struct MeshInstance;
class QE_Mesh;
struct Frustum;

const int32_t ASSEMBLY_PATH_CAPACITY = 256;
const int32_t ASSEMBLY_KEY_CAPACITY  = 64;
const int32_t ASSEMBLY_PROPERTY_BLOCK_BYTES = 1568;
const int32_t ASSEMBLY_MAX_DEPTH     = 16;     // children nest at most this deep
const float   ASSEMBLY_MAX_FRUSTUM_RADIUS = 50000.0f;

// Draw sort categories of mesh elements (names as written in files).
enum AssemblySortCategory : int32_t {
    ASC_DEFAULT, ASC_LEAVES, ASC_LIGHTNING_FX, ASC_THRUST, ASC_LEAVES_NO_FALL, ASC_CONSTRUCTABLE_INNER,
    ASC_CONSTRUCTABLE_EARLIER_STAGE, ASC_AS_TRANSPARENT_FAR, ASC_GLASS_WINDOW, ASC_PLAYER_SHIP_MATERIAL_A,
    ASC_PLAYER_SHIP_MATERIAL_B, ASC_PLAYER_SHIP_DECAL, ASC_ROOF_DECAL, ASC_FOLIAGE, ASC_MAIN_FLAG, ASC_ICE_DAMS,
    ASC_COUNT
};
void    SortCategoryToName(wChar* buffer, int32_t code);   // buffer of 32; nothing for other codes
int32_t SortCategoryFromName(const wChar* text);           // 0 for names files do not use

class QE_AssemblyMeshLOD {
public:
    int32_t MeshId = -1;
    float   DrawDistance = 100000.0f;
    float   StreamDistance = 200000.0f;
    // Version, material and model names, the instance block and the two distances.
    bool SaveToFileBin(QE_FileIO& file) const;
};

class QE_AssemblyMesh;
// Called for the main mesh (lod -1) and each level; mesh or instance null when missing.
typedef void (*AssemblyInstanceCallback)(QE_AssemblyMesh* element, int32_t lod, QE_Mesh* mesh,
                                         MeshInstance* instance, void* user);

class QE_AssemblyMesh {
public:
    QE_AssemblyMesh();

    int32_t  MeshId;
    float    DrawDistance;
    float    StreamDistance;
    int32_t  Instanced;
    uint32_t AssemblyMeshReserved;
    int32_t  SortCategory;
    CContainer<QE_AssemblyMeshLOD> LODs;

    void ForAllMeshInstanceLODs(AssemblyInstanceCallback callback, void* user);
    bool LoadAssemblyMeshFromFileBin(class QE_ByteCursor& cursor, const wChar* owner);
    // The element as LoadAssemblyMeshFromFileBin reads it; false, logged, without its mesh
    // slot or instance (of the element or of a level) or when a write fails.
    bool SaveAssemblyMeshToFileBin(QE_FileIO& file) const;
};

// A named attachment point of binary files: 100 bytes as stored.
struct AssemblyNamedDummy {
    wChar    Name[32];
    qeFloat3 Position;
    qeFloat3 Rotation;
    qeFloat3 Scale;
};
static_assert(sizeof(AssemblyNamedDummy) == 100);

// Values of the game's own that the assembly only carries and copies.
struct AssemblyGameValues {
    qeFloat4 Colour = qeFloat4(1, 1, 1, 1);
    qeFloat3 ValueA;
    uint8_t  FlagA = 1;
    int32_t  IndexA = -1;
    int32_t  IndexB = -1;
    qeFloat3 ValueB;
    uint8_t  FlagB = 0;
    uint8_t  FlagC = 0;
    int32_t  IndexC = -1;
    uint8_t  FlagD = 0;
};

class QE_Assembly {
public:
    QE_Assembly();
    ~QE_Assembly();                            // frees what Release did not (logged by Release)
    QE_Assembly(const QE_Assembly&) = delete;
    QE_Assembly& operator=(const QE_Assembly&) = delete;

    uint8_t  Shown;
    uint8_t  LoadedFromBinary;
    qeMatrix WorkTransforms[6];
    qeFloat3 EyePosition;
    float    FrustumRadius;
    float    MaxDrawDistance;
    wChar    FileName[ASSEMBLY_PATH_CAPACITY];
    wChar    Folder[ASSEMBLY_PATH_CAPACITY];
    wChar    KeyName[ASSEMBLY_KEY_CAPACITY];
    int32_t  Mobility;
    ::AABB   AABB;                             // keys AABBCenter, AABBSize
    ::AABB   CollisionAABB;
    uint8_t  AABBUse;
    float    Mass;
    uint8_t  AttachToBoneEnabled;
    wChar    BoneName[ASSEMBLY_KEY_CAPACITY];
    qeFloat3 Offset;
    uint8_t  Hittable;
    float    HitSphereDistance;
    float    HitModelDistance;
    uint8_t  MeshFlagsPushed;
    AssemblyGameValues GameValues;
    float    DistanceToEye;
    float    LodDistance;
    uint8_t  InView;
    uint8_t  CentreInView;
    uint8_t  MeshFlag;
    uint8_t  ForceInView;
    uint8_t  AutoFrustumTest;
    uint8_t  LodFadeEnabled;
    float    LightningTimer;
    CContainer<QE_Assembly> Children;
    QE_Assembly* Parent;
    qeFloat3 LocalPosition;
    qeFloat3 RotstionArCenterOfMass;
    qeFloat3 RotationArParent;
    qeFloat3 AngularVelArCenterOfMass;
    qeFloat3 AngularVelArParent;
    CContainer<QE_AssemblyMesh>    Meshes;
    CContainer<CParticleEmiter>    ParticleEmitters;
    CContainer<CLightEmitter>      LightEmitters;
    CContainer<CBeamEntity>        BeamEmitters;
    CContainer<qeFloat3>           Dummies;
    CContainer<AssemblyNamedDummy> NamedDummies;
    CContainer<int32_t>            ConvexCollisionMeshes;
    CContainer<int32_t>            CollisionMeshes;
    CContainer<int32_t>            Flares;
    int32_t  CollisionMesh;
    uint8_t  AllLoaded;
    uint8_t  MeshesLoaded;
    uint8_t  CollisionMeshesLoaded;
    uint8_t  ConvexMeshesLoaded;
    uint8_t  ElementsReset;
    qeMatrix RelativeWorldMatrix;
    qeMatrix WorldMatrix;
    qeFloat3 Position;
    qeMatrix RotationMatrix;
    qeFloat3 Angles;
    qeFloat3 Scale;

    // Loading. LoadModelEntity: 0 when the file was read (readers may have logged
    // errors), 1 when it could not be opened or the path is null.
    static int LoadModelEntity(QE_Assembly* assembly, const wChar* path, bool stream, int priority);
    // The same load, telling a damaged file apart: 0 read whole, 1 not opened, 2 its body
    // could not be read (what was read is kept, logged).
    static int LoadModelEntityChecked(QE_Assembly* assembly, const wChar* path, bool stream, int priority);
    bool LoadFromFileTxt(QE_TokenReader& reader, bool stream, int priority, int depth);
    bool LoadFromFileBin(QE_FileIO* file, int depth);
    static int SaveAssembly(QE_Assembly* assembly, const wChar* path);   // 0 saved; 1, logged, not (the file is kept)
    static void WriteAssemblyText(QE_Assembly* assembly, QE_FileIO& file);   // SaveAssembly's lines
    // The binary form ("bin" and a zero, then the body): true when every block was written.
    // A block that cannot be written fails the whole save, logged, and the file that was
    // there is kept.
    static bool SaveAssemblyToFileBin(QE_Assembly* assembly, const wChar* path);
    bool SaveToFileBin(QE_FileIO& file) const;  // the body, children included

    // Update and placement.
    static void UpdateAssembly(QE_Assembly* assembly, float dt, bool updateElements, const qeMatrix* rotation);
    static void UpdateAssemblyInLocalSpace(QE_Assembly* assembly, const qeFloat3& worldPosition, float dt);
    static void UpdateAssemblyElement(QE_Assembly* assembly, float dt);
    void SetPosition(const qeFloat3& position) { Position = position; }
    void SetPositionAndUpdate(const qeFloat3& position);
    void SetInView(uint8_t value);
    void SetFlagTree(uint8_t value);
    void SetRotation(const qeFloat3& angles);
    void Rotate(const qeFloat3& angles);
    void SetRotationMatrix(const qeMatrix& m);
    void SetDirection(qeFloat3& forward, const qeFloat3& up);
    uint8_t IsShown() const { return Shown; }

    // Visibility, copies and release.
    void ShowAssembly(bool show, int mode);
    void ShowAssemblyMeshes(bool show);
    void SetHighlight(int value);
    QE_Assembly* GetChildAssemblyByKeyName(const wChar* name);
    void AddChildAssembly(QE_Assembly* child) { Children.Add(child); }
    // A new child at the end of the parent's children (parent set, its five child vectors
    // zero) loaded from the file: 0, or 1 when the file could not be loaded, which is logged
    // and the empty child stays attached. An empty path (or no parent) adds nothing, 1.
    static int AddChildAssemblyFromFile(QE_Assembly* parent, const wChar* path);
    // A child of the parent: its elements released and it taken out of the list (the rest
    // keep their order) and freed. Anything else: nothing happens, false.
    static bool RemoveChildAssembly(QE_Assembly* parent, QE_Assembly* child);
    void ForAllMeshInstanceLODs(AssemblyInstanceCallback callback, void* user);
    void CheckIfAssemblyIsLoaded();
    static void CopyAssembly(QE_Assembly* destination, const QE_Assembly* source);
    void ReleaseAssemblyElements();
    void Release();
    void RemoveMeshElement(uint16_t index);

    // Ray casts of the whole tree, in the space of the world matrices: true when a point
    // strictly nearer to start than hit was found; hit then holds the nearest.
    static bool RayCastAssemblyHitMesh(QE_Assembly* assembly, const qeFloat3& start, const qeFloat3& end, qeFloat3& hit);
    static bool RayCastAssemblyMesh(QE_Assembly* assembly, const qeFloat3& start, const qeFloat3& end, qeFloat3& hit);

    bool LoadBodyFromBin(class QE_ByteCursor& cursor, int depth);

private:
    bool CopyInto(QE_Assembly* destination, int depth) const;
};

void  SetAssemblyScale(QE_Assembly* assembly, const qeFloat3& scale);
// Gives the model the rotation of an object's angles that ModelRotationFromAngles makes,
// as the object lists (nature, ships, resource piles, farm animals, carriages) turn theirs.
inline void SetModelRotationFromAngles(QE_Assembly* model, const qeFloat3& angles)
{
    model->RotationMatrix = ModelRotationFromAngles(angles);
}
// The rotation SetDirection gives an assembly: forward (made a unit vector in place; a zero
// vector becomes +x) as the third row, turned about up.
void  DirectionMatrix(qeMatrix& rotation, qeFloat3& forward, const qeFloat3& up);
// The tiling of the first texture layer of the first mesh's first material (shared by every
// model that uses that material): the placement planes stretch one texture over many tiles.
// False, and nothing set, when the mesh has no instance, material or texture layer.
bool  SetAssemblyMaterialTiling(QE_Assembly* assembly, float u, float v);
// The pair of floats the first mesh's instance hands to its shader (the first two lanes of
// its fourth shader vector). False, and nothing set, when the mesh has no instance.
bool  SetAssemblyShaderPair(QE_Assembly* assembly, float a, float b);
void  SetAssemblyHighlight(QE_Assembly* assembly, int value);
float GetFrustumSphereFromAssembly(const wChar* path);
bool  IsBinaryModelFile(QE_FileIO* file);
// A collision mesh reference of the binary form: the model name and the instance block.
bool  QE_Assembly_SaveMeshPathToFileBin(int meshID, QE_FileIO& file);
void  CopyAssemblyMesh(QE_AssemblyMesh* destination, const QE_AssemblyMesh* source);
// A copied mesh instance has no animation player of its own: each of the assembly's own
// elements gets one now when its mesh has finished loading (a mesh still being read gives
// every instance without one its player at the end of the read). Children are not walked.
void  GiveCopiedMeshesTheirPlayers(QE_Assembly* assembly);
// The first model of the list read from that file (case aside) that has its meshes; null
// for none or no name.
const QE_Assembly* FindModelOfFile(const CContainer<QE_Assembly>& models, const wChar* file);

// What the assembly update reads of the frame: the viewer point that the frame step
// copies from the active camera, the camera frustum (null: no visibility test), the
// model-detail option and the LOD distance factor, and the developer switch that
// freezes effects.
extern qeFloat3 EyePositionGlobal;
struct AssemblyFrameSettings {
    const Frustum* CameraFrustum = nullptr;
    int32_t        ModelDetail = 2;
    float          LodDistanceFactor = 1.0f;
    uint8_t        FreezeEffects = 0;
};
extern AssemblyFrameSettings AssemblyFrame;
// The frame step's copy of the active camera (its position and view frustum) and of the
// effects switch; a null camera leaves the eye where it was and turns the visibility test off.
class CCamera;
void SetAssemblyFrameView(const CCamera* camera, uint8_t freezeEffects);
extern int32_t AssemblyRejectedRays;           // rays the bounding-box test turned away

// The level-of-detail step of one element (exposed for its table tests): levels are the
// main mesh and each LOD; the drawn one gets its instance's in-view byte.
void ChooseAssemblyLevel(QE_Assembly* assembly, QE_AssemblyMesh* element);

// The model path of every placed world object (scenery, trees, stones, animals), one
// frame of it:
//   IsPlacedAssemblyInView  the sphere around centre with the assembly's FrustumRadius
//                           against the frustum, then (when the assembly uses its box)
//                           the box around centre; a null frustum counts as in view;
//   UpdateAssemblyAnimations the mesh animation step: every animated instance of the tree
//                           whose system runs advances by dt (clock, transitions, pose);
//   StepPlacedAssembly      the animation step, then UpdateAssembly with dt, counted in the
//                           engine's per-frame count of updated assemblies;
//   UpdatePlacedAssembly    all three: marks the tree in or out of view and, while it is in
//                           view now or was the frame before, steps it. Answers the mark.
// Owners clear AutoFrustumTest on the tree (SetFlagTree(0)) when they load the model, so
// that its transforms are rebuilt only while it is marked in view.
// The mesh check of the animation step names the owner's function and, when the owner
// gives one, its own source name and line (else the step's own).
struct AssemblyStepCaller {
    const char* Function;
    const char* Source;
    int         Line;
    AssemblyStepCaller(const char* function, const char* source = nullptr, int line = 0)
        : Function(function), Source(source), Line(line)
    {
    }
};
bool IsPlacedAssemblyInView(const QE_Assembly* assembly, const Frustum* frustum, const qeFloat3& centre);
void UpdateAssemblyAnimations(QE_Assembly* assembly, float dt, const AssemblyStepCaller& caller);
void StepPlacedAssembly(QE_Assembly* assembly, float dt, const AssemblyStepCaller& caller);
bool UpdatePlacedAssembly(QE_Assembly* assembly, const Frustum* frustum, const qeFloat3& centre, float dt,
                          const AssemblyStepCaller& caller);
void MarkAssemblyTreeInView(QE_Assembly* assembly, uint8_t value);
// A placed world model (scenery, level dummies): its meshes stream in on the mesh
// manager's threads. Without a render device (a program or run that draws nothing) the
// model stays empty: nothing could finish or draw its meshes and their textures, which
// would stay in the load queues for ever. 1 when nothing was loaded.
int LoadWorldModel(QE_Assembly* assembly, const wChar* path);
