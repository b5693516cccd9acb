#pragma once
// Stones: the stone templates of base table 44 in their two kinds, the game's stone list,
// creation, marking for quarrying, the delivery of finished stones, the display of the
// stones of the visible chunks and the save block "Stone".
//
// The lists belong to the game; it points CityStones at them when it starts.

#include "Morvane_NatureRecords.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;

const int32_t STONE_SORT_TABLE   = 44;
const int32_t STONE_SAVE_RECORD  = 80;   // bytes of a record from save version 74 on

struct StoneTemplate {
    StoneTemplate() = default;
    StoneTemplate(const StoneTemplate&) = delete;
    StoneTemplate& operator=(const StoneTemplate&) = delete;
    ~StoneTemplate();

    QE_Assembly* Model = nullptr;              // column 5, hidden
    int32_t      Resource = 0;                 // column 6: a row of the resource table
    int32_t      Amount = 0;                   // column 7
};

// List 0 holds the rows whose resource is 2, list 1 those whose resource is 3.
struct StoneTemplateLists {
    CContainer<StoneTemplate> Kinds[2];
};

class CityStoneList {
public:
    CContainer<CMVOrvaneStone>* Stones = nullptr;   // owned by the game, in creation order
    StoneTemplateLists*         Templates = nullptr;
    CRefContainer<CMVOrvaneStone> DrawListA;
    CRefContainer<CMVOrvaneStone> DrawListB;
    CRefContainer<CMVOrvaneStone> FinishedStones;   // delivered by the next update
    uint8_t DrawToggle = 0;
    int32_t UpdatedCount = 0;
    int32_t TestedCount = 0;
    CMVOrvaneStone* SelectedStone = nullptr;
};
extern CityStoneList CityStones;

void CreateStoneTemplateList(StoneTemplateLists* lists);
void ReleaseStoneTemplateList(StoneTemplateLists* lists);

CMVOrvaneStone* CreateCityStone(CityStoneList* list, int32_t stoneKind, const qeFloat3& position,
                                const qeFloat3& rotation);
void InitCityStone(CityStoneList* list, CMVOrvaneStone* stone, int32_t stoneKind, const qeFloat3& position,
                   const qeFloat3& rotation);
void ReleaseCityStone(CityStoneList* list, CMVOrvaneStone* stone);
void ReleaseCityStones(CityStoneList* list);
CMVOrvaneStone* FindStoneById(CityStoneList* list, int32_t id);

// After a save game has been loaded: the marked count becomes the number of trees marked
// for felling and stones marked for quarrying that the load made.
class CityTreeList;
void RecountMarkedForClearing(const CityTreeList* trees, const CityStoneList* stones);

// The mouse hover, as the trees' (panel 25).
const int32_t STONE_HOVER_PANEL = 25;
void PickStoneUnderCursor(CityStoneList* list, const qeFloat3& rayStart, const qeFloat3& rayEnd);
void SetHoveredStone(CityStoneList* list, CMVOrvaneStone* stone);

// Once per frame: the finished stones delivered and removed, then the display pass.
void UpdateStone(CityStoneList* list);
void UpdateStoneDisplay(CityStoneList* list, CMVOrvaneStone* stone);

bool SaveStonesToSaveFileBin(CityStoneList* list, QE_FileIO* file);
bool LoadStonesFromSaveFileBin(CityStoneList* list, QE_FileIO* file, int32_t version);
void ResetStonePointersAfterLoad(CityStoneList* list, CContainer<CMVOrvaneHuman>* villagers,
                                 QEActor* (*findBuilding)(int32_t id));
