#pragma once
// The drop-down list of the production building, crop-field and animal pen windows
// (panels 18, 19 and 21): each panel carries the same three controls, a background, a
// frame and a list box, open exactly while they are visible. Opening rebuilds the list
// from the game's data; the window's update runs the open and close rules once a frame and
// applies what the player chose.
#include "QE_Types.h"

#include "PenPanel.h"   // the pen window's list: ShowPenDropDown, HidePenDropDown

#include <cstdint>

class CGuiPanel;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneAnimalPen;

const int32_t PRODUCTION_BUILDING_PANEL = 18;
const int32_t CROP_FIELD_PANEL = 19;
const int32_t ANIMAL_PEN_PANEL = 21;

const int32_t DROPDOWN_NAME_UNITS = 32;        // a row's display name with its terminator
const int32_t DROPDOWN_ICON_SIZE = 24;         // every row icon is a 24 x 24 cell
const int32_t FORESTER_KIND = 14;              // its rows are the three working modes
const int32_t DROPDOWN_CROP_TABLE = 63;

// What the once-a-frame rules saw.
enum DropDownEvent {
    DDE_NONE = 0,
    DDE_CLOSED_OUTSIDE,                        // a press outside the background closed it
    DDE_CHOSEN,                                // the list's selection changed: the window applies it
    DDE_ROW_PRESSED,                           // the already selected row was pressed: closed
    DDE_OPENED,                                // an opener was pressed: filled and shown
};

void ShowProductionDropDown();
void HideProductionDropDown();
void ShowCropDropDown();
void HideCropDropDown();

bool IsDropDownOpen(int32_t panelId);

// The open and close rules of one frame for a panel's drop-down: an outside press closes
// it (and nothing opens in that frame), a changed selection is reported for the window to
// apply, a press on the selected row closes it, and a press on "BTN_DROPDOWN" or on the
// second opener (null for none) fills and shows it, even when it is open already.
DropDownEvent StepDropDown(int32_t panelId, const wChar* secondOpener, void (*show)(), void (*hide)());

// The effects of a choice, by the selected row of the panel's list.
// The production building takes the row's value as its line (or, a forester's hut, as its
// mode), is set up again, and its stocks are cleaned of what the new line no longer uses.
void ApplyProductionDropDownChoice(CMVOrvaneProductionBuilding* building, int32_t value);
// The field's chosen crop becomes the crop of seed entry s; before stage 8 its current crop too.
void ApplyCropDropDownChoice(CMVOrvaneFarm* field, int32_t seedEntry);

// The per-frame drop-down handling of the crop-field window, for its update (the animal pen
// window runs its own list: PenPanel).
void UpdateCropDropDown();
