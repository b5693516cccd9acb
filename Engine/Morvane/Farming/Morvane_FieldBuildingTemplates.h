#pragma once
// The building templates of the three field kinds: orchards (base table 66), farm fields
// (62) and animal pens (68), and the pen animals (69). Each row's UTF-16 file (column 7,
// column 4 for the pen animals) is read in the grammar of the production building
// templates with fewer sections; amounts are reals. The template of row r sits at index r.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class QE_Assembly;

const int32_t FARM_BUILDING_TABLE    = 62;
const int32_t ORCHARD_BUILDING_TABLE = 66;
const int32_t PEN_BUILDING_TABLE     = 68;
const int32_t PEN_ANIMAL_TABLE       = 69;

// A cost, upkeep or production pair with a real amount.
struct FloatResourceAmount {
    int32_t ResourceId = 0;                    // row of the resource table
    float   Amount = 0.0f;
};

struct FieldBuildStage {                       // one "BuildStage:" block
    CContainer<QE_Assembly> Models{ 150, 150 };   // owned, hidden
    float                   Duration = 0.0f;
};

struct FieldBuildingStage {                    // one "BuildingStage:" block
    CContainer<FieldBuildStage> Stages{ 150, 150 };
    int32_t                     WorkerMax = 0;
};

// A production line of the orchard and farm readers.
struct FieldProductionLine {
    CContainer<FloatResourceAmount> UpkeepFlatFee{ 4, 2 };
    CContainer<FloatResourceAmount> UpkeepPerTile{ 4, 2 };
    CContainer<FloatResourceAmount> UpkeepPerWorker{ 4, 2 };
    CContainer<FloatResourceAmount> ProductionFlatFee{ 4, 2 };
    CContainer<FloatResourceAmount> ProductionPerTile{ 4, 2 };
    CContainer<FloatResourceAmount> ProductionPerWorker{ 4, 2 };
    float MonthFactor[12] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
};

// A production line of the pen reader.
struct PenProductionLine {
    CContainer<FloatResourceAmount> UpkeepFlatFee{ 4, 2 };
    CContainer<FloatResourceAmount> UpkeepPerTile{ 4, 2 };
    CContainer<FloatResourceAmount> UpkeepPerWorker{ 4, 2 };
    CContainer<FloatResourceAmount> UpkeepPerAnimal{ 150, 150 };
    CContainer<FloatResourceAmount> ProductionFlatFee{ 4, 2 };
    CContainer<FloatResourceAmount> ProductionPerAnimal{ 4, 2 };
    CContainer<FloatResourceAmount> ProductionOnKill{ 4, 2 };
    float MonthFactor[12] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    wChar FemaleAssembly[256] = {};
    wChar MaleAssembly[256] = {};
};

struct FieldRequirement {
    wChar Name[64] = {};
};

struct FieldBuildingTemplate {
    CContainer<FieldBuildingStage>  BuildingStages{ 150, 150 };
    CContainer<FloatResourceAmount> BuildCostFlatFee{ 4, 2 };
    CContainer<FloatResourceAmount> BuildCostPerTile{ 4, 2 };
    CContainer<FieldProductionLine> ProductionLines{ 1, 2 };      // orchard and farm readers
    CContainer<PenProductionLine>   PenProductionLines{ 1, 2 };   // the pen reader
    CContainer<FieldRequirement>    Requirements{ 4, 2 };
    int32_t SlotProfession = 0;
    int32_t Slots = 0;
    wChar   EmitterKn[32] = {};
    wChar   Fence[256] = {};
};

// The readers of one file; a file that cannot be opened leaves the template as it is.
void CreateCityOrchardTemplate(FieldBuildingTemplate* t, const wChar* path);
void CreateCityFarmTemplate(FieldBuildingTemplate* t, const wChar* path);
void CreateCityAnimalPenTemplate(FieldBuildingTemplate* t, const wChar* path);

// One template per row of the kinds table, in row order.
void LoadOrchardBuildingTemplates(CContainer<FieldBuildingTemplate>* list);
void LoadFarmBuildingTemplates(CContainer<FieldBuildingTemplate>* list);
// The pen kinds, then the pen animals.
void LoadAnimalPenBuildingTemplates(CContainer<FieldBuildingTemplate>* pens, CContainer<FieldBuildingTemplate>* animals);
// The pen animal template of the animal kind's key name; null (and the look-up's line) when none.
FieldBuildingTemplate* GetPenAnimalTemplate(CContainer<FieldBuildingTemplate>* animals, const wChar* name);

void ReleaseFieldBuildingTemplate(FieldBuildingTemplate* t);   // the build stages' models
// Every template of the list released, deleted and the list emptied.
void ReleaseFieldBuildingTemplates(CContainer<FieldBuildingTemplate>* list);
