/*
 * Turns channel and level part names into control names, and part numbers into ambient fields and
 * slider mappings.
 */
#include "ColourCorrectionRows.h"
#include "DeveloperTools.h"
#include "QE_Ambient.h"
#include "QE_String.h"

const wChar* const COLOUR_CHANNELS[3] = { L"R", L"G", L"B" };
// The position in this array is the part number that AmbientLevelGroup and LevelPartKind take, so
// the three must be reordered together.
const wChar* const LEVEL_PARTS[5] = { L"IN_MIN", L"IN_MAX", L"OUT_MIN", L"OUT_MAX", L"GAMA" };

qeFloat4* AmbientLevelGroup(qeAmbient* a, int part)
{
    switch (part) {
    case 0: return &a->LevelInMin;
    case 1: return &a->LevelInMax;
    case 2: return &a->LevelOutMin;
    case 3: return &a->LevelOutMax;
    default: return &a->LevelGamma;
    }
}

int32_t LevelPartKind(int part)
{
    return part == 4 ? CCV_GAMMA : CCV_LEVEL_LIMIT;
}

void ShowColourValueRows(CGuiPanel* p, bool shown, ShowControlFn show)
{
    wChar name[64];
    for (const wChar* c : COLOUR_CHANNELS) {
        // Each pattern takes the channel, so R gives LAB_CAPTION_R, EDB_VAL_R and SLI_VAL_R.
        for (const wChar* f : { L"LAB_CAPTION_%s", L"EDB_VAL_%s", L"SLI_VAL_%s" }) {
            FormatString(name, 64, f, c);
            show(p, name, shown);
        }
    }
}

void ShowColourLevelRows(CGuiPanel* p, bool shown, ShowControlFn show)
{
    wChar name[64];
    for (const wChar* c : COLOUR_CHANNELS) {
        FormatString(name, 64, L"LAB_CAPTION_LEVEL_%s", c);
        show(p, name, shown);
        for (const wChar* part : LEVEL_PARTS) {
            // The part fills the first gap and the channel the second, as in
            // EDB_LEVEL_IN_MIN_VAL_R.
            for (const wChar* f : { L"EDB_LEVEL_%s_VAL_%s", L"SLI_LEVEL_%s_VAL_%s", L"LAB_LEVEL_%s_VAL_%s" }) {
                FormatString(name, 64, f, part, c);
                show(p, name, shown);
            }
        }
    }
}
