#pragma once
// In-game checks of the farm fields, run in the creative town of the farm year's play-through.
class PlayThrough;

// With the town hall standing and the build menu bar shown: the farming category's crop
// field entry starts the field tool, a drag over open ground near the hall lays a field
// (the dump's "Farms:" count), a click on it selects it and opens its window (panel 19),
// whose drop-down list takes wheat (the "Farm:" line's wanted crop, wheat's row of the
// crops table). Then the town runs at the fourth speed, the month-skip key (F8, the
// developer keys must be on) taking the months in which the field waits for wheat's
// seedtime. Read at each step of the dump, the field goes from sowing (its farmer
// cultivates and plants) through growing to the harvest and the fallow, never back, then
// waits for the next seedtime (the month-skip key again) and sows in the next year. "FarmSown.png" is taken when the crops stand
// sown, "FarmRipe.png" when the harvest begins: inside the field's screen rectangle the
// two differ far more than on a box of ground away from the town, and the first crop has
// grown to a later look. The harvest lies in piles on the field, which are then carried
// away, and the wheat comes into the stock's book of the month ("StockMonth:"; a
// creative town's quantities do not move, its book does).
void CheckWheatFieldThroughItsYear(PlayThrough& play);
