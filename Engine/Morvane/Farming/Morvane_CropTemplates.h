#pragma once
// The crop templates: what one crop of the crop table (base table 63) consumes and yields
// per tile, in which months it is sown and how its plants look as they grow. One UTF-16
// text file per row (the path in column 10); the list index is the row, and a farm's
// CropSort is that index.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "Morvane_BuildingTemplates.h"   // ResourceAmount

#include <cstdint>

class QE_Assembly;

const int32_t CROP_TABLE           = 63;   // crop sorts: column 10 the template file
const int32_t CROP_TABLE_FILE      = 10;
const int32_t CROP_RESOURCE_TABLE  = 34;   // the resource kinds the items name

// One visual stage of a crop: the models it may show, how long it lasts as a share of
// the growth time and the scale and tint it grows toward.
struct CropVisualStage {
    CContainer<QE_Assembly> Models;            // owned; a random one is shown
    float    DurationFactor = 1.0f;
    qeFloat3 Scale{ 1.0f, 1.0f, 1.0f };
    qeFloat3 Tint{ 1.0f, 1.0f, 1.0f };
};

struct CropTemplate {
    CContainer<ResourceAmount>  UpkeepPerTile;       // yearly amounts per tile, all charged
    CContainer<ResourceAmount>  ProductionPerTile;   // only the first item is harvested
    CContainer<CropVisualStage> VisualStages{ 150, 150 };
    CContainer<int32_t>         SeedtimeMonths;      // calendar months 0..11
    QE_Assembly* StaticModel = nullptr;              // owned; shown beside every crop
    qeFloat3     StartScale{ 0.1f, 0.1f, 0.1f };
    qeFloat3     StartTint{ 1.0f, 1.0f, 1.0f };
};

// Reads one template file into t; a file that cannot be opened leaves t as it is.
// tableRow names the crop row in the item lines.
void ReadCropTemplateFile(CropTemplate* t, const wChar* path, int32_t tableRow);
// One template per row of the crop table, in row order (a row without a file still
// yields a template, so that index and row stay aligned).
void CreateCityFarmTemplates(CContainer<CropTemplate>* list);
// Frees the stage models and the static model of every template.
void ReleaseCropTemplateModels(CContainer<CropTemplate>* list);
// The template at index, or null for an index outside the list.
const CropTemplate* CropTemplateAt(const CContainer<CropTemplate>* list, int32_t index);
// True when the month is one of the template's seedtime months.
bool IsSeedtimeMonth(const CropTemplate* t, int32_t month);
