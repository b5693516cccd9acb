#pragma once
// Trees: the templates of the tree sorts (base table 43 and their template files), the
// game's tree list, creation and release, marking for felling, the queries villagers and
// buildings ask, monthly growth, the fall along one of four curves, the display of the
// trees of the visible chunks, the map's "TreesData.trd" and the save block "Tree".
//
// The lists belong to the game; it points CityTrees at them when it starts.

#include "Morvane_NatureRecords.h"
#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class TerrainChunk;

const int32_t TREE_FALL_CURVES     = 4;
const int32_t TREE_MARKED_LIMIT    = 450;   // the player's marking tool stops here
const int32_t TREE_SAVE_RECORD     = 113;   // bytes of a record in the current save version
const int32_t TREE_FILE_RECORD     = 48;    // bytes of a record of "TreesData.trd"

struct TreeTemplate {
    TreeTemplate() = default;
    TreeTemplate(const TreeTemplate&) = delete;
    TreeTemplate& operator=(const TreeTemplate&) = delete;
    ~TreeTemplate();

    QE_Assembly*            SmallModel = nullptr;   // "Small:"
    CContainer<QE_Assembly> NormalModels{ 4, 4 };   // "Normal:", in file order
    QE_Assembly*            OldModel = nullptr;     // "Old:"
    float                   Radius = 1.0f;          // column 4
};

class CMVOrvaneStone;

// What the trees and stones need of the game, installed at its start (all may stay null
// in tests).
struct NatureServices {
    float (*TreeGrowth)() = nullptr;            // gameplay value "TreeGrowth:" (1.0)
    float (*ForesterFastAgedTree)() = nullptr;  // gameplay value "ForesterFastAgedTree:" (1.0)
    bool  (*MonthStarted)() = nullptr;          // the calendar's month-start flag of this frame
    float (*FrameTime)() = nullptr;             // the game frame time
    // The felled tree's lumber delivered to its destination or left in piles for the
    // villager who felled it (the game gives the nature delivery's function).
    void  (*DeliverLumber)(CMVOrvaneTree* tree) = nullptr;
    void  (*DeliverStone)(CMVOrvaneStone* stone) = nullptr;   // the same for a finished stone
    void  (*IncrementFelledStat)() = nullptr;   // game statistic 2
    void  (*RemoveObject)(QEActor* object) = nullptr;   // the world's delayed removal
    void  (*SetWorkerIdle)(CMVOrvaneHuman* worker, int32_t reason) = nullptr;
    // A screen marker over a marked tree (kind 1) or stone (kind 0) in view this frame.
    void  (*AddScreenMarker)(int32_t kind, const qeFloat3& position) = nullptr;
    // A request to show (1) or hide (0) a game panel: the hovered tree's 22, stone's 25.
    void  (*QueuePanelRequest)(uint8_t show, int32_t panel) = nullptr;
    // The building the player is placing, when its model exists: the model's position and
    // the building's placement radius; false while nothing is being placed.
    bool  (*PlacedBuilding)(qeFloat3* position, float* radius) = nullptr;
};
extern NatureServices NatureServicesTable;

class CityTreeList {
public:
    CContainer<CMVOrvaneTree>* Trees = nullptr;       // owned by the game, in creation order
    CContainer<TreeTemplate>*  Templates = nullptr;   // one per row of base table 43
    CGraph3*                   FallCurves = nullptr;  // four curves of the game
    CRefContainer<CMVOrvaneTree> DrawListA;
    CRefContainer<CMVOrvaneTree> DrawListB;
    CRefContainer<CMVOrvaneTree> FallingTrees;
    uint8_t  DrawToggle = 0;
    int32_t  UpdatedCount = 0;
    int32_t  TestedCount = 0;
    uint8_t  FullLook = 1;
    uint8_t  DrawTrees = 1;                    // the developer switch "CHB_REND_TREES"
    uint8_t  GrowTrees = 1;                    // the developer switch "CHB_TREE_GROWTH": trees grow at each month start
    CMVOrvaneTree* SelectedTree = nullptr;
    CContainer<CMVOrvaneHuman>* Villagers = nullptr;   // the game's villagers, borrowed

    const TreeTemplate* TemplateOf(int32_t sort) const;
};
extern CityTreeList CityTrees;
extern int32_t      MarkedForClearingCount;    // trees and stones marked for felling or quarrying

// Templates.
void CreateTreeTemplateList(CContainer<TreeTemplate>* templates);
void ReleaseTreeTemplateList(CContainer<TreeTemplate>* templates);
// A template file's models into the template; false when the file cannot be opened.
bool ReadTreeTemplateFile(TreeTemplate* t, const wChar* file);
void LoadTreeFallCurves(CityTreeList* list);

// Trees.
int32_t        TreeLumberForAge(int32_t sort, float age);
float          TreeScaleForAge(float age);
CMVOrvaneTree* CreateCityTree(CityTreeList* list, int32_t sort, const qeFloat3& position, const qeFloat3& rotation,
                              int32_t age, TerrainChunk* chunk, bool checkSpace, bool planted, int32_t maxAge);
void           InitCityTree(CityTreeList* list, CMVOrvaneTree* tree, int32_t sort, const qeFloat3& position,
                            const qeFloat3& rotation, int32_t age, bool planted, int32_t maxAge);
// A tree loaded from a save shares its template's model until it is first drawn (its
// chunk in view), grows into another model or is reset: then it gets its own copy. The
// model a tree wears is its own copy or the shared one; WearOwnTreeModel makes the copy
// now (nothing when it has one) and gives the tree's own assembly.
const QE_Assembly* TreeModelWorn(const CMVOrvaneTree* tree);
QE_Assembly*   WearOwnTreeModel(CityTreeList* list, CMVOrvaneTree* tree);
void           ReleaseCityTree(CityTreeList* list, CMVOrvaneTree* tree);
void           ReleaseCityTrees(CityTreeList* list);
void           SetTreeMarkedByBuilding(CMVOrvaneTree* tree);
CMVOrvaneTree* FindNearestFellableTree(CityTreeList* list, const qeFloat3& position, float maxDistance, float minAge);
int32_t        CountTreesInRadius(CityTreeList* list, const qeFloat3& position, float radius);
int32_t        FindTreePlantingSort(CityTreeList* list, const qeFloat3& position, TerrainChunk* chunk);
CMVOrvaneTree* FindTreeById(CityTreeList* list, int32_t id);
void           ShowTreeLook(CityTreeList* list, CMVOrvaneTree* tree, bool override, bool value);
void           ToggleTreeLook(CityTreeList* list);

// The mouse hover (the player's per-frame update: the camera and the far end of the mouse
// ray), the developer console's tree switches and the weather's emitter switch.
const int32_t  TREE_HOVER_PANEL = 22;
void           PickTreeUnderCursor(CityTreeList* list, const qeFloat3& rayStart, const qeFloat3& rayEnd);
void           SetHoveredTree(CityTreeList* list, CMVOrvaneTree* tree);
void           HideAllTrees(CityTreeList* list, bool drawTrees);
void           ResetTreesToNormalModels(CityTreeList* list);
void           SetTreeEmitters(CityTreeList* list, int32_t emitterSort, bool on);

// Growth, falls and display (once per frame).
void UpdateTreeGrowth(CityTreeList* list, CMVOrvaneTree* tree);
void StartTreeFall(CMVOrvaneTree* tree);
void EvaluateTreeFall(CityTreeList* list, CMVOrvaneTree* tree);
void UpdateTrees(CityTreeList* list);
void UpdateTreeDisplay(CityTreeList* list, CMVOrvaneTree* tree);

// The map's tree file and the save block.
bool LoadTreesData(CityTreeList* list, const wChar* path);
bool SaveTreesData(CityTreeList* list, const wChar* path);
bool SaveTreesToSaveFileBin(CityTreeList* list, QE_FileIO* file);
bool LoadTreeFromSaveFileBin(CityTreeList* list, QE_FileIO* file, int32_t version);
// Worker, destination and waiting villager from their ids: the villagers, the production
// buildings and the animal pens, as the game lists them.
void ResetTreePointersAfterLoad(CityTreeList* list, CContainer<CMVOrvaneHuman>* villagers,
                                QEActor* (*findBuilding)(int32_t id));
