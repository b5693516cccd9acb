#pragma once
// The scene object catalogue (editor panel 31): what the user can place into the edited
// level. Each row (a 32-pixel icon and a name) appends an entry of a placement kind; the
// filter combo box narrows the rows to one kind (the same row-to-entry map as the level
// object list); a click makes the row's entry the object to place, which the placement
// gesture of the 3D view reads.

#include "QE_Container.h"

#include <cstdint>

// Placement kinds (the filter entry f > 0 selects kind f - 1).
enum ScenePlacementKind : int32_t {
    PLACE_SCENERY = 0, PLACE_ASTEROID_FIELD = 5, PLACE_PATH = 6, PLACE_REFLECTION_PROBE = 7, PLACE_TRIGGER = 11,
    PLACE_CHARACTER = 13, PLACE_POINT_GROUP = 14, PLACE_INFLUENCE = 15, PLACE_RADIATION_AREA = 16,
    PLACE_PLAYER_SHIP = 17,
};
const int32_t SCENE_FILTER_ENTRIES = 18;
const int32_t PLAYER_SHIP_DATA     = 54;

struct SceneObjectEntry {
    int32_t Row = 0;                           // its place in the entry list
    int32_t Kind = 0;                          // placement kind
    int32_t Data = 0;                          // the base-table row for kinds 0 and 13, 54 for the ship
};
CONTAINER_ELEMENT_STRUCT(SceneObjectEntry);

CContainer<SceneObjectEntry>& GetSceneObjectEntries();
// The entry the placement gesture uses; null before the first refresh.
SceneObjectEntry* GetObjectToPlace();
void RefreshObjectListPanel();
void UpdateSceneObjectListPanel();
// The entry a shown row stands for under a filter entry, or null.
SceneObjectEntry* SceneEntryOfShownRow(int32_t filter, int32_t row);
