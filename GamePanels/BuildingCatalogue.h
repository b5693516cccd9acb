#pragma once
// The building catalogue (panel 27): the city's buildings of one tab (houses, production
// or town buildings), seven rows at a time, narrowed by a bar of kind buttons to one
// building kind or "All". A row shows the kind's icon and name, a warning icon, the
// workers or residents, the products' icon characters and one star per upgrade level.
// A click on a row selects the building as a click on it in the world does; a double
// click also brings the camera to it. Main thread only.
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;

const int32_t BUILDING_CATALOGUE_PANEL = 27;
const int32_t CATALOGUE_ROWS = 7;
const int32_t CATALOGUE_FILTER_BUTTONS = 60;   // "All" and at most 59 kinds
const int32_t CATALOGUE_STARS = 140;           // one pool for the seven rows
const int32_t CATALOGUE_ENTRY_UNITS = 64;

// One entry of the filter bar: "All" or a key of the build-menu table.
struct CatalogueFilterEntry {
    wChar Key[CATALOGUE_ENTRY_UNITS] = {};
};
CONTAINER_ELEMENT_STRUCT(CatalogueFilterEntry);

struct BuildingCatalogueState {
    int32_t CurrentTab = 0;                    // a BuildCategory: 0, 2 or 3
    int32_t LastAppliedTab = -1;
    int32_t FilterKind = -1;                   // a row of the building table, -1 "All"
    int32_t PreviousFilterKind = -1;
    int32_t RememberedFilterButton = -1;       // number of the filter button under the frame, -1 none
    CContainer<CatalogueFilterEntry> FilterEntries{ CATALOGUE_FILTER_BUTTONS, 16 };
    int32_t ShownScroll = 0;                   // the list slider's value at the last fill
    int32_t UsedStars = 0;
    int32_t StarHolders[CATALOGUE_STARS] = {}; // sprite-holder index of each star of the pool
    uint8_t RebuildRequest = 1;                // the next update rebuilds the list from its start
    CMVOrvaneProductionBuilding* HoveredBuilding = nullptr;   // the row under the mouse, this frame
};

extern BuildingCatalogueState BuildingCatalogue;

// The listed buildings of the current tab and filter, borrowed from the city's list in
// its order.
int32_t CatalogueListedCount();
CMVOrvaneProductionBuilding* CatalogueListedBuilding(int32_t position);   // null outside the list

void InitBuildingCataloguePanel();
void ShowBuildingCataloguePanel();
void UpdateBuildingCataloguePanel();
void ApplyBuildingCatalogueTab(bool keepPage);
void RebuildBuildingCatalogueList(bool resetScroll);
void FillBuildingCatalogueRows();
void SetCatalogueHighlight(bool show, const qeFloat2& position);

// What a row shows, worked out from one building without touching the panel.
struct CatalogueRowContent {
    int32_t WarningCell = -1;                  // -1 none, else CATALOGUE_WARNING_*
    int32_t WarningHintSort = 0;
    int32_t WarningHintVal = 0;
    const wChar* WarningHintKey = L"";
    bool    ShowWorkers = false;
    wChar   Workers[64] = {};
    bool    ShowProducts = false;
    wChar   Products[32] = {};
    wChar   ProductsHint[128] = {};
    bool    HasStars = false;
};
enum CatalogueWarningCell : int32_t {
    CATALOGUE_WARNING_CONSTRUCTION, CATALOGUE_WARNING_PAUSED, CATALOGUE_WARNING_UPKEEP, CATALOGUE_WARNING_NO_WORKER,
};
void DescribeCatalogueRow(const CMVOrvaneProductionBuilding* building, int32_t listPosition, CatalogueRowContent* out);
// The texture cell (left, right, top, bottom) of a warning.
qeFloat4 CatalogueWarningRect(int32_t cell);
// The filter bar's last page for n entries, and where the entry `offset` places after the
// page's first stands (two lines of 16; offsets from 32 on are off the page).
int32_t  CatalogueFilterBarMaximum(int32_t entries);
qeFloat2 CatalogueFilterButtonPosition(int32_t offset);
