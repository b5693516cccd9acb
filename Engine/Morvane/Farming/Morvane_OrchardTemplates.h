#pragma once
// The orchard plant templates: what one fruit-tree sort of the orchard-sort table (base
// table 67) consumes and yields per tile each year, in which months it may be planted and
// how its trees look while they grow, blossom and bear fruit. One UTF-16 text file per row
// (the path in column 10); the list index is the row, and an orchard's OrchardSort is that
// index.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "Morvane_BuildingTemplates.h"   // ResourceAmount

#include <cstdint>

class QE_Assembly;

const int32_t ORCHARD_TEMPLATE_TABLE      = 67;
const int32_t ORCHARD_TEMPLATE_FILE       = 10;
const int32_t ORCHARD_TEMPLATE_RESOURCES  = 34;   // the resource kinds the items name

// One visual stage of a tree, its blossom or its fruit: the models it may show, how long it
// lasts as a multiple of the orchard's time unit and the scale and colour it grows toward.
struct OrchardVisualStage {
    CContainer<QE_Assembly> Models;            // owned; a tree picks one at random
    float    DurationFactor = 1.0f;            // 0: the stage is passed at once
    qeFloat3 Scale{ 1.0f, 1.0f, 1.0f };
    qeFloat3 Color{ 1.0f, 1.0f, 1.0f };
};

struct OrchardPlantTemplate {
    CContainer<ResourceAmount>     Upkeep;             // yearly amounts per tile
    CContainer<ResourceAmount>     Production;         // the first item is the orchard's produce
    CContainer<OrchardVisualStage> VisualStages;       // the tree's growth
    CContainer<OrchardVisualStage> VisualFlowerStages; // only the first model of the first is used
    CContainer<OrchardVisualStage> VisualFruitStages;
    CContainer<int32_t>            Seedtime;           // months 0..11 in which planting may begin
    qeFloat3 StartScale{ 0.1f, 0.1f, 0.1f };
    qeFloat3 StartColour{ 1.0f, 1.0f, 1.0f };          // never read from the file
    qeFloat3 FlowerStartScale{ 0.1f, 0.1f, 0.1f };     // read, used by nothing
    qeFloat3 FlowerStartColour{ 1.0f, 1.0f, 1.0f };
    qeFloat3 FruitStartScale{ 0.1f, 0.1f, 0.1f };
    qeFloat3 FruitStartColour{ 1.0f, 1.0f, 1.0f };
};

// Reads one template file into t; a file that cannot be opened leaves t at its defaults.
void ReadOrchardTemplateFile(OrchardPlantTemplate* t, const wChar* path);
// One template per row of table 67, in row order (a row without a file still yields a
// template, so that index and row stay aligned).
void CreateCityOrchardTemplates(CContainer<OrchardPlantTemplate>* list);
// Frees the models of every visual stage of every template.
void ReleaseOrchardPlantTemplateModels(CContainer<OrchardPlantTemplate>* list);
// The template at index, or null for an index outside the list.
const OrchardPlantTemplate* OrchardTemplateAt(const CContainer<OrchardPlantTemplate>* list, int32_t index);
bool IsOrchardSeedtimeMonth(const OrchardPlantTemplate* t, int32_t month);
// Whether a tree of the template can be given its model: a first tree stage with a model.
bool IsOrchardTemplatePlantable(const OrchardPlantTemplate* t);
