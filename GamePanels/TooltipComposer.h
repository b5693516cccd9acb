#pragma once
// The tooltip composer (panel 75): once a frame it reads the hover state that controls,
// panels and the player tools record, decides whether the box must be rebuilt, builds it
// line by line for the hover kind (texts, pictures, the build menu's buildings, fields and
// roads, the building being placed, the fields, plazas, clearings, bridges and walls being
// dragged), sizes its frame and places the panel beside the cursor inside the screen.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CHintBox;

const int32_t TOOLTIP_PANEL = 75;
const int32_t TOOLTIP_TABLE_LABELS = 72;
const float   FAR_FROM_BUILDINGS = 100.0f;     // a placement farther from every building warns

// Hover kinds the composer builds (Part of the hint kinds the controls and tools request).
enum TooltipKind {
    TIP_TEXT_KEY = 1, TIP_PICTURE = 2, TIP_AREA_SIZE = 3, TIP_ROAD_LENGTH = 4, TIP_CONSTRUCTION_SITE = 5,
    TIP_BUILDING_UPGRADE = 8, TIP_MIPMAP_PICTURE = 10, TIP_FREE_TEXT = 11, TIP_PLACING_BUILDING = 12,
    TIP_BUILDING_INFO = 13, TIP_SELECTED_AREA = 16, TIP_BRIDGE_LENGTH = 17, TIP_TEXT_KEY_WIDE = 20, TIP_PLAIN_TEXT = 28,
    TIP_PLAIN_TEXT_NARROW = 31, TIP_TEXT_KEY_NARROW = 32, TIP_FARM_BUILD_ITEM = 36, TIP_ROAD_BUILD_ITEM = 37,
    TIP_TRADE_SHIP = 43, TIP_WALL_LENGTH = 47, TIP_WORKER_MINUS = 48, TIP_WORKER_PLUS = 49, TIP_BUILDING_BRIEF = 52,
    TIP_TIMED_TEXT = 55, TIP_PLAZA_SIZE = 62, TIP_WRAPPED_TEXT = 63,
    TIP_SOCIAL_ISSUE = 6, TIP_BUILDING_LEVEL_UP = 9, TIP_CROP_YIELD = 15, TIP_BUILDING_STORAGE = 25, TIP_VILLAGER_CARRYING = 33,
    TIP_HOUSE_RESIDENTS = 39, TIP_STOCK = 50, TIP_STATUS_SUMMARY = 51, TIP_REPAIR_COST = 54, TIP_REBUILD_COST = 58,
    TIP_ORCHARD_PEST = 61
};

void InitTooltipPanel();
void UpdateTooltipPanel();
void ShowTooltipPanel();
void HideTooltipPanel();
// Frees the box at the GUI's release.
void ReleaseTooltipPanel();
CHintBox* TooltipBox();

// The rebuild and timer rules of one frame for a hover: whether the box is built anew, and
// whether the kind's time is up (the panel hides). `timer` is the hover timer, advanced by
// frameTime for kinds 12 and 55 and reset for the others.
struct TooltipHover {
    int32_t      Kind;
    int32_t      Id;
    const wChar* Text;
};
struct TooltipDecision {
    bool Rebuild;
    bool Hide;
};
TooltipDecision DecideTooltipRebuild(const TooltipHover& hover, bool panelVisible, float frameTime, int32_t placingKind,
                                     bool noticeHasBuilding);
void ResetTooltipState();                      // forgets the last box and the timer

// Where the panel goes for a cursor (GUI units) and a box of size w x h on a W x H screen.
qeFloat2 TooltipPosition(const qeFloat2& cursor, const qeFloat2& box, const qeFloat2& screen);

// The smallest distance from a point to any of the city's buildings not queued for removal,
// 10000 with none; the placement tooltip warns above FAR_FROM_BUILDINGS.
float DistanceToNearestBuilding(const qeFloat3& at);

// A picture name handed over by data or a hover: used only inside the data tree (a name
// that leaves it is refused with one "Error!" line).
bool TooltipPictureAllowed(const wChar* name);
