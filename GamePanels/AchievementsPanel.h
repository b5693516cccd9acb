#pragma once
// The achievements panel, panel 46: every achievement of the achievements table (base
// table 10) in a list with its icon, its lock state, name, description and, while it is
// locked and counts a statistic, the progress "value/target". Hovering a row shows its
// description as a hint. The main menu opens it; Back returns there. Main thread.

#include "QE_Types.h"

#include <cstdint>

const int32_t ACHIEVEMENTS_PANEL = 46;
const int32_t ACHIEVEMENTS_TABLE = 10;
const int32_t ACHIEVEMENT_ICON_SIZE = 64;
const int32_t ACHIEVEMENT_ICONS_PER_ROW = 8;

struct ListRow;

void ShowAchievementsPanel();
// The five cells of achievement r (icon, lock state, name, description, progress) from its
// threshold record as it stands.
ListRow* BuildAchievementRow(int32_t r);
void FillAchievementsList();
void UpdateAchievementsPanel();                // once a frame; nothing while panel 46 is hidden
