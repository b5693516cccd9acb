#pragma once
// Floating labels: short texts that hang over world objects for a limited time. Each frame
// a label is placed at its object's point on the screen and shown through a pool of HUD
// labels. The game keeps one list, GameGlobal.TimedMarkerList, made by the game state's
// initialisation; the game update runs UpdateFloatingLabels once per frame after emptying
// the pool's used count, and the switch to another game empties the list. No part of the
// game adds records yet, so the list stays empty in play. All on the main thread.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "Morvane_RecordLists.h"

#include <cstdint>

class QEActor;
#include "QE_GUI_Controls.h"

const int32_t FLOATING_LABEL_TEXT    = 68;     // characters, terminator included
const float   FLOATING_LABEL_SCREEN_W = 1920.0f;
const float   FLOATING_LABEL_SCREEN_H = 1080.0f;

struct FloatingLabelRecord {
    float    TimeLeft = 0.0f;                  // seconds the label still lives
    wChar    Text[FLOATING_LABEL_TEXT] = {};
    QEActor* Object = nullptr;                 // the object it hangs over, or none
};
static_assert(sizeof(FloatingLabelRecord) == 152, "a record is 152 bytes");

class FloatingLabelList {
public:
    uint8_t     Busy = 0;                      // set while the list is changed under the lock
    EngineMutex Lock;
    CContainer<FloatingLabelRecord> Records{ 16, 16 };   // owned
};

// The HUD's pool of labels (panel 0's "LAB_TEXT" and its clones "LAB_%d", made hidden by
// InitWorldStatusPanel) with the count used this frame; UpdateWorldStatusPanel hides the
// rest after the labels took theirs.
struct HudLabelPool {
    CRefContainer<CLabel> Labels{ 32, 32 };
    int32_t               Used = 0;
};

// The other pools of the world overlay (made hidden by the panel set-up, GamePanels'
// WorldStatusPanel): panel 0's status icons ("SPR_ICON", 500 entries) and progress sprites
// ("SPR_BUILD_PROGRESS", 256), panel 1's marker icons ("SPR_ICON", 256) and labels
// ("LAB_TEXT", 100). A producer takes the entry at its pool's used count and raises it; the
// game's frame sets every count to 0 before the panels run, and the panels' updates hide the
// entries beyond the counts.
struct WorldOverlayPools {
    CRefContainer<CSpriteHolder> StatusIcons{ 32, 32 };
    int32_t                      StatusIconsUsed = 0;
    CRefContainer<CSpriteHolder> Progress{ 32, 32 };
    int32_t                      ProgressUsed = 0;
    CRefContainer<CSpriteHolder> MarkerIcons{ 32, 32 };
    int32_t                      MarkerIconsUsed = 0;
    CRefContainer<CLabel>        MarkerLabels{ 32, 32 };
    int32_t                      MarkerLabelsUsed = 0;
};

// The five used counts of the overlay's pools (the labels over world objects among them)
// back to 0: once per frame of a running town, before the panels are updated.
void ResetWorldOverlayCounts(HudLabelPool* labels, WorldOverlayPools* pools);

// From the last record to the first: time runs down; a record whose time is up or whose
// object was removed goes (order kept); one over an object on the screen takes the next
// free pool label, placed 100 left and 60 above the object's point.
void UpdateFloatingLabels(FloatingLabelList* list);
void ClearFloatingLabels(FloatingLabelList* list);
// The first record goes and the last takes its place. The switch to another game does not
// use it: it empties the whole list (ClearFloatingLabels).
void RemoveFirstFloatingLabel(FloatingLabelList* list);
// Adds a record under the list's lock (nothing in the game calls it yet).
void AddFloatingLabel(FloatingLabelList* list, float seconds, const wChar* text, QEActor* object);

CONTAINER_ELEMENT_STRUCT(FloatingLabelRecord);
