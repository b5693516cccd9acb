#pragma once
// In-game checks of the farm fields, run in the creative towns of the farm's play-throughs:
// the first lays and sows a field and saves the town, the second loads it and farms the
// field on through its harvest to the next year's sowing.
#include <string>

#include "PlayThrough.h"

// Where a sown field was laid (the drag's corners in shares of the GUI's width and height,
// under the camera the town was saved with), the year it was sown in, its crops and their
// look when they stood sown, kept beside the saved town as text; and its picture then
// ("FarmSown.png"), kept beside it as a binary PPM.
struct SownField {
    float       Laid[4] = {};
    int         SowingYear = -1;
    int         Crops = 0, Look = -1;
    ScreenImage Picture;

    std::string Text() const;
    bool        Parse(const std::string& text);
    std::string PicturePpm() const;
};

// With the town hall standing and the build menu bar shown: the farming category's crop
// field entry starts the field tool, a drag over open ground near the hall lays a field
// (the dump's "Farms:" count), a click on it selects it and opens its window (panel 19),
// whose drop-down list takes wheat (the "Farm:" line's wanted crop, wheat's row of the
// crops table). Then the town runs at the fourth speed, the month-skip key (F8, the
// developer keys must be on) taking the months in which the field waits for wheat's
// seedtime, until the field's farmer has cultivated and planted it and its crops grow
// ("FarmSown.png"), and on until the first crop has left its sown look. Read at each step
// of the dump, the field never goes back.
void CheckWheatFieldLaidAndSown(PlayThrough& play, SownField* sown);

// In the town saved with the sown field, loaded: the field stands growing with wheat and
// the crops that were sown; the console's fifth-speed box switched on, the town runs at the
// fifth speed through the growing, at the fourth from the crops' last look through the
// harvest and the carrying of its piles into the stock, and at the fifth again after
// them, waits for the next seedtime (the month-skip
// key again, the developer keys on) and sows in the next year, never going back. "FarmRipe.png" is
// taken when the harvest begins: inside the field's screen rectangle it and the sown picture
// differ far more than on a box of ground away from the town, and the first crop has
// grown to a later look. The harvest lies in piles on the field, which are then carried
// away, and the wheat comes into the stock's book of the month ("StockMonth:"; a
// creative town's quantities do not move, its book does).
void CheckSownFieldThroughItsHarvest(PlayThrough& play, const SownField& sown);
