#pragma once
// The top bar (panel 3), the town's status window: the town name (a click renames it
// through the popup), the date with the day's temperature (a click switches between
// Celsius and Fahrenheit), the month's progress, the population by age group, the city's
// happiness, the free influence and the stock of sixteen resource categories (a click on
// the stock sprite opens the stock window). It reads every value from the city; it holds
// no rule of its own but the display of the temperature. Main thread only.
#include "QE_Types.h"

#include <cstdint>

const int32_t TOP_BAR_PANEL        = 3;
const int32_t TOP_BAR_SLOTS        = 16;
const float   TOP_BAR_PROGRESS_WIDTH = 406.0f; // the month bar's length at the month's end
const int32_t TOP_BAR_CREATIVE_GLYPH = 2473;

extern uint8_t ShowFahrenheit;                 // the date's unit; neither saved nor reset by a game
extern const int32_t TopBarResourceIds[TOP_BAR_SLOTS];   // the categories of the slots, in slot order

// The temperature as the date shows it: whole degrees Celsius, or Fahrenheit cut toward zero.
int32_t ShownTemperature(int32_t celsius, bool fahrenheit);
// The month bar's horizontal scale for the days run in the month (0 to 30).
float   MonthProgressScale(float daysInMonth);

void InitTopBarPanel();
void ShowTopBarPanel();
void UpdateTopBarPanel();
