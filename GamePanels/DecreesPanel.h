#pragma once
// The decrees window (panel 32): the catalogue of decrees from which the player picks one
// for a slot of the town overview. One button per decree of the social policies' catalogue
// in four columns by the decree's group, each with its influence cost and its yearly coin
// cost; a decree that cannot be chosen is inactive and dimmed. The list scrolls with a
// slider and the wheel. A click on an active decree puts it into the edited slot (or a new
// one) through the social policies' ChooseDecree, closes the window and shows the bonuses
// in the town overview. The window holds no rule of the decrees. Main thread only.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t DECREES_PANEL = 32;
const float   DECREE_COLUMN_X[4] = { 31.0f, 295.0f, 559.0f, 823.0f };
const float   DECREE_FIRST_Y = 101.0f;         // the first button of a column, less the scroll
const float   DECREE_STEP_Y = 103.0f;          // one button of a column to the next
const float   DECREE_LIST_TOP = 95.0f;         // the list area, below the panel's top
const float   DECREE_LIST_BOTTOM = 612.0f;
const int32_t DECREE_WHEEL_STEP = 35;
const int32_t DECREE_ACHIEVEMENT = 18;         // the first decree ever chosen
const int32_t HINT_KIND_DECREE = 21;           // the decree tooltip; the value is the catalogue index

extern int32_t DecreeScrollOffset;             // the slider's value: the buttons move up by it
extern int32_t EditedDecreeSlot;               // the town overview slot being filled, -1 a new one
extern float   AvailableInfluence;             // the influence free for the edited slot (the tooltip reads it)

// The slider's range from the columns' final y: the largest less 618, cut toward zero,
// plus 1, and never below 0 (five buttons in a column give 0, six give 102).
int32_t DecreeSliderMaximum(const float columnBottoms[4]);

void InitDecreesPanel();
void ShowDecreesPanel(int32_t slot);
void UpdateDecreesPanel();
void LayoutDecreeButtons();
void RefreshDecreeAvailability();
void ResetDecreesCoinRow();                    // the "Coin" look-up runs again (a new data tree)
