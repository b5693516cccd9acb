#pragma once
// The information windows of the world's nature: the tree panel (22) shows the selected
// tree's sort, age, usefulness and lumber; the rock panel (25) what the selected stone
// deposit still holds; the lair panel (26) the selected lair's name and a description by
// its animal, sized to the description. Each is filled once when its show request is
// served and shows that snapshot until it is shown again; the game's per-frame panel
// update closes it (its close button, or its object gone).

#include <cstdint>

const int32_t TREE_PANEL = 22;
const int32_t ROCK_PANEL = 25;
const int32_t LAIR_PANEL = 26;

// The tree's lumber in percent of its sort's maximum, cut toward zero; 0 when the sort
// gives no positive maximum (a table without it, or a zero), rather than a division by it.
int32_t TreeUsefulnessPercent(int32_t lumber, float maxLumber);
// The description's rows give the lair window's height: h = 25 x rows.
float LairPanelTextHeight(int32_t rows);

void InitTreePanel();
void InitRockPanel();
void InitLairPanel();
// Shown, brought to the front and filled for the selection; without one the previous texts
// stay (the lair panel is then not shown at all).
void ShowTreePanel();
void ShowRockPanel();
void ShowLairPanel();
// Hidden when the table holds the panel and it is visible (the hot keys' close-all).
void HideRockPanel();
void HideLairPanel();
