#pragma once
// Terrain foliage: the ground vegetation, drawn as hardware-instanced meshes. For every
// terrain chunk and every foliage sort of the level the foliage keeps the instance
// positions, one transform per instance and the Direct3D buffers one instanced draw
// reads. It has no simulation: it changes when a level or saved game is loaded, when a
// placement clears the ground under an object, and when the map editor paints, erases,
// tidies, clears, saves or loads it.
//
// A sort id is the position of a sort in the level's "Foliage:" list, not a row of base
// table 30; the table's rows give the sorts' model assemblies (column 3).

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <d3d11.h>
#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class TerrainChunk;

const int32_t FOLIAGE_SORT_TABLE     = 30;   // BASE_Foliage
const int32_t FOLIAGE_NAME_UNITS     = 64;   // a sort name buffer: 63 characters and the terminator
const int32_t FOLIAGE_INSTANCE_BYTES = 64;   // one transform per instance in the vertex stream
const int32_t FOLIAGE_SHADOW_SLOT    = 22;   // vertex-shader slot of the per-instance shadow matrices
const int32_t FOLIAGE_GRID_CHUNKS    = 8;    // the terrain's chunks per row and rows

// The instances of one sort on one chunk.
struct FoliageSortSet {
    FoliageSortSet() = default;
    ~FoliageSortSet();
    FoliageSortSet(const FoliageSortSet&) = delete;
    FoliageSortSet& operator=(const FoliageSortSet&) = delete;

    int32_t                  SortId = 0;
    CGrowableArray<qeFloat3> Positions;        // the only per-instance data files store
    CContainer<qeMatrix>     Transforms{ 16, 16 };   // owned, one per instance
    CGrowableArray<qeMatrix> InstanceArray;    // contiguous copy of the transforms
    ID3D11Buffer*            InstanceBuffer = nullptr;   // per-instance vertex stream
    CGrowableArray<qeMatrix> ShadowArray;      // each transform x the shadow light view
    ID3D11Buffer*            ShadowBuffer = nullptr;     // structured, stride 64
    ID3D11ShaderResourceView* ShadowView = nullptr;
    int32_t                  InstanceCount = 0;   // what the buffers were last filled with
};

// The foliage of one terrain chunk.
struct FoliageChunk {
    CContainer<FoliageSortSet> Sets{ 8, 8 };   // owned; set k has sort id k when made for a level
    TerrainChunk*              Terrain = nullptr;   // not owned; null when the chunk does not exist
    uint8_t                    Dirty = 0;      // shadow arrays to refresh at the next visible draw
};

struct FoliageSortName {
    wChar Name[FOLIAGE_NAME_UNITS] = {};
};

class qeFoliage {
public:
    qeFoliage() = default;
    ~qeFoliage();
    qeFoliage(const qeFoliage&) = delete;
    qeFoliage& operator=(const qeFoliage&) = delete;

    int32_t Total = 0;                         // instances in the world ("Foliage")
    int32_t InstancesDrawn = 0;                // this frame ("Instance")
    int32_t SortsDrawn = 0;                    // sorts with a drawn chunk this frame ("DrawMaster")
    CContainer<QE_Assembly>     SortModels{ 16, 16 };        // owned, one per row of table 30
    CContainer<QE_Assembly>     LevelSortModels{ 16, 16 };   // borrowed, one per sort id (null for an unknown name)
    CContainer<FoliageSortName> SortNames{ 16, 16 };         // owned, one per sort id
    CContainer<FoliageChunk>    Chunks{ 64, 16 };            // owned, row-major: row x 8 + column
    qeMatrix ShadowLightView;                  // the cascaded shadows' light view the shadow arrays use
    uint8_t  LightViewChanged = 0;             // set when the light direction changed

    // Life cycle.
    void CreateFoliageAssemblies();            // game-state initialisation
    void AddLevelSort(const wChar* name);      // one name of the level's "Foliage:" block
    void CreateFoliageChunks();                // one chunk per terrain chunk, one empty set per sort
    void BuildFoliageInstances();              // a transform per position, then the buffers
    void ClearFoliageChunks();
    void ResetFoliage();                       // game released, or before the next load
    void ReleaseFoliage();                     // game-state reset

    // Buffers.
    void InitSortBuffers(FoliageSortSet* set);
    void RebuildSortBuffers(FoliageSortSet* set);
    void RebuildChunkBuffers(TerrainChunk* chunk);   // every set of the chunk: buffers made anew (the brush)
    static void ReleaseSetBuffers(FoliageSortSet* set);
    void ReleaseSortData(FoliageSortSet* set);

    // Clearing the ground under placed objects.
    void ClearAreaOnChunk(TerrainChunk* chunk, float minX, float maxX, float minZ, float maxZ);
    void ClearFoliageUnderObject(float minX, float maxX, float minZ, float maxZ);

    // The map's definition file ("FoliageData.fol") and the save block ("Foliage").
    bool LoadFoliageFromDefinitionFileBin();   // the current level's file
    bool LoadFoliageFromDefinitionFile(const wChar* path);
    bool SaveFoliageToDefinitionFileBin(const wChar* path);
    bool SaveFoliageToSaveFileBin(QE_FileIO* file);
    bool LoadFoliageFromSaveFileBin(QE_FileIO* file);

    // The map editor's brush.
    void PaintFoliageWithBrush(const qeFloat3& centre, float radius, float density, int32_t placement, int32_t sort);
    void EraseFoliageWithBrush(const qeFloat3& centre, float radius, float strength);
    void RemoveFoliageInCircle(TerrainChunk* chunk, const qeFloat3& centre, float radius, float strength);
    void OptimizeFoliage();

    // Drawing (the scene pass, once per frame). The frame hands over the cascaded shadows'
    // light view after fitting them; a changed light direction marks every chunk dirty at
    // the next draw.
    void FollowShadowLightView(const qeMatrix& lightView, bool lightMoved);
    void DrawFoliage();

    FoliageChunk* FindChunk(const TerrainChunk* chunk) const;   // the first whose terrain chunk it is

private:
    // The two readers; their public callers undo what a refused read added.
    bool ReadDefinitionFile(const wChar* path);
    bool ReadSaveBlock(QE_FileIO* file);
    QE_Assembly* ModelOfSortName(const wChar* name) const;
    void MatchLevelSort(uint32_t id, const wChar* name);
    // After instances were removed from a set: arrays, positions and total, shadow array,
    // then the buffers refilled in place or released.
    void RefreshSetAfterRemoval(FoliageSortSet* set);
    void RebuildShadowArray(FoliageSortSet* set) const;
    void RebuildInstanceArray(FoliageSortSet* set) const;
};

qeFoliage* GetFoliage();

// The current level's "FoliageData.fol": beside the terrain model the level names.
void FoliageDefinitionFilePath(wChar* path, int32_t units);

// The instance transform: Scaling(1, 1, 1) x RotationY(a random angle) x Translation(position).
void MakeFoliageTransform(qeMatrix& out, const qeFloat3& position);

// The developer console's statistics line (UpdateConsolePanel's): "Tree: %d UpdateList: %d Updated: %d Foliage: %d DrawMaster: %d Instance:%d".
void FormatFoliageStatistics(wChar* buffer, int32_t size, int32_t trees, int32_t updateList, int32_t updated);
