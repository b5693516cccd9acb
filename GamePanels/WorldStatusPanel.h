#pragma once
// The world status panel, panel 0, and the world marker panel, panel 1: screen-wide layers
// over the 3-D view whose controls are pools that the game places over world objects each
// frame (EngineLocal/Hud/QDL2_FloatingLabels.h, GameGlobal.HudLabels and .WorldOverlay).
//
// Panel 0 holds three pools: the icons ("SPR_ICON" and its clones "SPR_ICON_1".."_499"),
// the labels ("LAB_TEXT", "LAB_1".."LAB_99") and the progress sprites
// ("SPR_BUILD_PROGRESS", "SPR_BP_1".."SPR_BP_255"). The labels carry the timed labels over
// world objects; the progress sprites carry the status icons of this panel's update (the
// construction markers over sites, and the icons over fields, buildings and villagers that
// need the player, WorldStatusIcons.h); the icon pool is made and kept hidden. Panel 1 holds
// an icon pool (256) and a label pool (100), made and kept hidden too.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneFarm;
class CMVOrvaneAnimalPen;
class CMVOrvaneOrchard;
class CMVOrvaneProductionBuilding;

const int32_t WORLD_STATUS_PANEL  = 0;
const int32_t WORLD_MARKER_PANEL  = 1;
const int32_t WORLD_STATUS_LABELS = 100;       // a label pool's size, the prototype included
const int32_t WORLD_STATUS_ICONS  = 500;
const int32_t WORLD_MARKER_ICONS  = 256;

// What the pointer rests on this frame (the tooltip composer reads them): cleared by the
// panel's update and set by the hover of an icon's box.
extern CMVOrvaneFarm*               HoveredFarm;
extern CMVOrvaneAnimalPen*          HoveredPen;
extern CMVOrvaneOrchard*            HoveredOrchard;
extern CMVOrvaneProductionBuilding* HoveredBuilding;

// Where a world point lands on the screen, in back-buffer pixels; false when it lies behind
// the camera (its icon would be mirrored). The game camera's by default; tests give theirs.
typedef bool (*WorldStatusProjection)(const qeFloat3& point, qeFloat2* pixel);
void SetWorldStatusProjection(WorldStatusProjection projection);

// Once, from the panel set-up: panel 0's three pools, every entry hidden (the labels with
// their text layout reset), then the panel's draw list. A missing prototype gives an empty
// pool (the look-up logs it).
void InitWorldStatusPanel();
// The same for panel 1's icon and label pools.
void InitWorldMarkerPanel();

// Each frame of a running game, after the labels over world objects took their entries:
// hides the icons and labels beyond their used counts, places the status icons (farms,
// pens, orchards while fewer than 252 progress sprites are used, then buildings and
// villagers while fewer than 251), then hides the progress sprites beyond the count.
// Nothing while panel 0 is hidden; no icon in a creative town.
void UpdateWorldStatusPanel();
// While panel 1 is visible: its icons and labels beyond their used counts hidden.
void HideUnusedWorldMarkers();
