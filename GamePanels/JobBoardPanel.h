#pragma once
// The job board (panel 14): every profession of the professions table with its job places
// and the player's target, the adults without a profession, the minus and plus buttons
// that move one worker between the free adults and a profession, and the check box of the
// automatic job assignment, which locks the buttons while it is on.
#include <cstdint>

const int32_t JOB_BOARD_PANEL = 14;
const int32_t JOB_BOARD_ROW_PITCH = 30;

struct JobBoardLayout {
    int32_t Rows = 0;                          // professions laid out (the table's rows, at most the targets' 64)
    int32_t Half = 0;                          // rows 0 to Half stand in the first column
    float   Height = 0.0f;                     // the panel's height
};
// Where the board's rows stand for a professions table of `rows` rows: the count laid out
// (a table above the 64 targets is cut to them with one "Error!" line), the column split
// and the panel's height.
JobBoardLayout JobBoardLayoutFor(int32_t rows);
// The panel position of row r's name label in that layout.
void JobBoardRowOrigin(const JobBoardLayout& layout, int32_t r, float* x, float* y);

void InitJobBoardPanel();
void ShowJobBoardPanel();
void UpdateJobBoardPanel();
void RefreshJobBoardCounts();
// The professions the board shows (set by InitJobBoardPanel).
int32_t JobBoardProfessionCount();
