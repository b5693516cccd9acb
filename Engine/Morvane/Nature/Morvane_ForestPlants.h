#pragma once
// Forest plants: the templates of base table 46 with their model variants and growing
// months, the game's plants and empty spots, seasonal spawning and withering, the search
// of gatherers, gathering, the display of the plants of the visible chunks and the save
// block "ForPl".
//
// The lists belong to the game; it points ForestPlantManagerOf at them when it starts.

#include "Morvane_NatureRecords.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class TerrainChunk;

const int32_t FOREST_PLANT_MODELS      = 5;
const int32_t FOREST_PLANT_CANDIDATES  = 32;   // templates that may qualify at once for a spawn

struct ForestPlantTemplate {
    ForestPlantTemplate() = default;
    ForestPlantTemplate(const ForestPlantTemplate&) = delete;
    ForestPlantTemplate& operator=(const ForestPlantTemplate&) = delete;
    ~ForestPlantTemplate();

    int32_t      ModelCount = 0;
    QE_Assembly* Models[FOREST_PLANT_MODELS] = {};
    float        Radius = 2.0f;                // column 4
    int32_t      ResourceSort = 27;            // column 7: "None" gives 1, else a resource row
    uint8_t      NotGatherable = 0;            // column 8 reads 0
    int32_t      Months[12] = {};              // 1 in the months it grows ("Harvest:")
};

// What the forest plants need of the calendar and the camera; null services answer no.
struct ForestPlantServices {
    bool    (*TenthOfDayStarted)() = nullptr;
    bool    (*DayStarted)() = nullptr;
    int32_t (*MonthIndex)() = nullptr;         // 0..11
    float   (*CameraZoom)() = nullptr;
    int32_t (*ResourceKinds)() = nullptr;      // resource kinds of the city stock
};
extern ForestPlantServices ForestPlantServicesTable;

class ForestPlantManager {
public:
    CContainer<CMVOrvaneForestPlant>* Plants = nullptr;      // owned by the game
    CContainer<ForestPlantSpot>*      Spots = nullptr;       // owned by the game
    CContainer<ForestPlantTemplate>*  Templates = nullptr;
    CRefContainer<CMVOrvaneForestPlant> VisibleA;
    CRefContainer<CMVOrvaneForestPlant> VisibleB;
    uint8_t FillA = 0;
    float   LastCameraZoom = 0.0f;
    int32_t SpawnBudget = 0;
    uint8_t DrawPlants = 1;                    // the developer switch "CHB_REND_WOODPLANT"
    int32_t DrawnCount = 0;                    // per frame: plants shown and hidden
    int32_t HiddenCount = 0;

    const ForestPlantTemplate* TemplateOf(int32_t row) const;
};
extern ForestPlantManager CityForestPlants;

void CreateForestPlantTemplateList(CContainer<ForestPlantTemplate>* templates);
void ReleaseForestPlantTemplates(CContainer<ForestPlantTemplate>* templates);
// A template file's models ("Normal:") and growing months ("Harvest:") into the template;
// false when the file cannot be opened.
bool ReadForestPlantTemplateFile(ForestPlantTemplate* t, const wChar* file);

bool  PlaceForestPlant(ForestPlantManager* manager, int32_t row, const qeFloat3& position, const qeFloat3& rotation,
                       int32_t age, TerrainChunk* chunk, bool checkSpacing);
bool  SpawnSeasonalForestPlant(ForestPlantManager* manager, const qeFloat3& position, const qeFloat3& rotation,
                               TerrainChunk* chunk, bool checkSpacing);
void  UpdateForestPlants(ForestPlantManager* manager);
void  UpdateForestPlantVisibility(ForestPlantManager* manager, CMVOrvaneForestPlant* plant);
void  HideGatherableForestPlants(ForestPlantManager* manager, int32_t keep);
CMVOrvaneForestPlant* GetNearestForestPlantInRadius(ForestPlantManager* manager, const qeFloat3& position,
                                                    float radius);
// An empty spot where a plant may grow again, appended to the spots list (none without one).
void  AddForestPlantSpot(CContainer<ForestPlantSpot>* spots, const qeFloat3& position, void* chunk);
void  GatherForestPlant(ForestPlantManager* manager, CMVOrvaneForestPlant* plant);
// Takes the plant out of the chunk and visibility lists before the world deletes it.
void  ReleaseForestPlant(ForestPlantManager* manager, CMVOrvaneForestPlant* plant);
void  ReleaseForestPlants(ForestPlantManager* manager);

bool  WriteForestPlantsSaveBlock(ForestPlantManager* manager, QE_FileIO* file);
bool  LoadForestPlantsFromSaveFileBin(ForestPlantManager* manager, QE_FileIO* file);
void  ResolveForestPlantReservations(ForestPlantManager* manager, CContainer<CMVOrvaneHuman>* villagers);
