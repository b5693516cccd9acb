#pragma once
// The annual log panel (16): the city's chronicle, ten lines at a time, a heading per year
// and a bulleted line per event, scrolled by its slider, the wheel and the paging keys.
#include <cstdint>

const int32_t ANNUAL_LOG_PANEL = 16;
const int32_t ANNUAL_LOG_LINES = 10;           // text rows of the panel's text area

struct AnnualLogPanelState {
    int32_t FirstShownEntry = 0;               // the entry in the panel's first line
    int32_t SeenLogCount = 0;                  // the entry count at the last fill
    float   IdleTime = 0.0f;                   // seconds of real time since the list was scrolled
};
extern AnnualLogPanelState AnnualLogPanel;

void InitAnnualLogPanel();
void ShowAnnualLogPanel();
void HideAnnualLogPanel();
void UpdateAnnualLogPanel();
void FillAnnualLogPanel();
