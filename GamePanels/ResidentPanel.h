#pragma once
// The resident window (panel 24) of the selected villager: name, gender and age, class,
// profession or apprentice, happiness with the sentiment grid, and the resource carried.
// It is refilled every frame while it is open; a child's lines stand one row higher.
#include <cstdint>

class CMVOrvaneHuman;

const int32_t RESIDENT_PANEL = 24;
const int32_t CHILD_MONTHS = 72;               // up to 71 months no profession line

void InitResidentPanel();
void ShowResidentPanel();
// Fills the window from the villager; with the layout flag the window is sized as well.
// A villager being removed closes the window instead.
void FillResidentPanel(CMVOrvaneHuman* villager, bool layout);
void HideResidentPanel();
// The age line's years: months div 12, at least 1.
int32_t ResidentYears(int32_t months);
