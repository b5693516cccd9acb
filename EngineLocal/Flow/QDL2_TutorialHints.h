#pragma once
// The tutorial hints' state, which the tutorial panel shows, and its "Tutor" save block: the
// tag, the per-hint states in the order of the tutorial-hint table's rows, the hint on screen,
// its three timers and the value worked out when hint 6 shows.

#include "QE_Container.h"

#include <cstdint>

class QE_FileIO;

const int32_t TUTORIAL_HINTS_SAVE_VERSION = 38;   // saves from this version on hold the block
const int32_t TUTORIAL_HINT6_SAVE_VERSION = 41;   // and from this one its last field

struct TutorialHintState {
    CContainer<int32_t> States{ 16, 16 };      // per hint, owned: 0 not shown yet, 1 shown, 2 done
    int32_t CurrentHint = -1;                  // the hint on screen, -1 for none
    float   NextHintDelay = 0.0f;              // seconds before the next hint may come (2 after one closes)
    float   ElapsedTime = 0.0f;                // seconds the tutorial has counted (hints wait for 5)
    float   ClosingTimer = 0.0f;               // seconds a done hint stays (1.5 when done)
    int32_t Hint6Value = 0;                    // worked out when hint 6 shows
};

// The block in the save's order; nothing is written into a packaged file's image (true then).
bool SaveTutorialHintsToSaveFileBin(const TutorialHintState* state, QE_FileIO* file);
// Reads the block and gives it to the state, whose list is emptied first; the last field only
// from version 41 on (an older save leaves the hint-6 value as it was). A block cut short,
// or a count the bytes left cannot hold, is logged and refused, the state left as it was.
bool LoadTutorialHintsFromSaveFileBin(TutorialHintState* state, QE_FileIO* file, int32_t version);
