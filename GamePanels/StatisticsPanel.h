#pragma once
// The statistics window (panel 15), the city's residents window: the residents tab (the
// residents filtered by age group, the details of the selected one) and the three
// demography tabs with their year graphs of twelve monthly bars: growth (people by social
// class or by age group), taxes (the class's head count and tax rate) and class (one of
// the ten social issues of a class, with the month's ten issues as a colour-coded grid).
// It reads the city's records; the tax rate is the city's rule. Main thread only.
#include "QE_Types.h"

#include <cstdint>

const int32_t STATISTICS_PANEL      = 15;
const int32_t STATISTICS_TAB_RESIDENTS = 0;
const int32_t STATISTICS_TAB_GROWTH = 1;
const int32_t STATISTICS_TAB_TAXES  = 2;
const int32_t STATISTICS_TAB_CLASS  = 3;
const float   STATISTICS_GRAPH_HEIGHT = 281.0f;
const int32_t STATISTICS_ISSUES     = 10;

// The window's state for the program run; not saved.
struct StatisticsPanelState {
    int32_t MonthLabelIds[12] = {};
    int32_t InBarIds[12] = {};
    int32_t OutBarIds[12] = {};
    int32_t ViewedYear = 0;
    int32_t GraphSeries = 0;                   // 0..3 a class, 4 everyone, 5 adults, 6 youngs, 7 children
    int32_t SelectedIssue = 0;
};
extern StatisticsPanelState StatisticsPanel;

void InitStatisticsPanel();
// Tab 3 opens the class tab on a class (0..3) and an issue (0..9); any other tab the
// residents tab. Its selections raise no click, so this frame's update keeps them.
void ShowStatisticsPanel(int32_t tab, int32_t socialClassIndex, int32_t issue);
void UpdateStatisticsPanel();
void FillStatisticsResidentList();
void FillStatisticsResidentDetails(int32_t row);
void OpenDemographyTab(int32_t tab);

// A month's bar height for a value against the year's top (at least 1), taken down.
float StatisticsBarHeight(float value, float top);
// An issue value's text colour: 0 pale, up to 33 red, up to 66 orange, above normal.
void  IssueValueColour(int32_t value, float rgb[3]);
