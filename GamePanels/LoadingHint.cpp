#include "LoadingHint.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_TextList.h"
#include "QDL2_TextTokens.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

static const wChar* const HintKeys[LOADING_HINT_COUNT] = {
    L"LoadingHint_01", L"LoadingHint_02", L"LoadingHint_03", L"LoadingHint_04", L"LoadingHint_05", L"TUT_4_NEW",
};

static const wChar  LINE_BREAK[] = L"<\\n>";
static const size_t LINE_BREAK_LENGTH = 4;
static const float  HINT_AREA_WIDTH = 1520.0f;   // the hint is centred in this width
static const float  HINT_BOTTOM = 108.0f;        // the first row's distance from the bottom edge
static const float  HINT_ROW_RISE = 16.0f;       // each further row lifts the label
static const float  BACKDROP_MARGIN_X = 20.0f;
static const float  BACKDROP_MARGIN_Y = 14.0f;
static const float  BACKDROP_ROW_HEIGHT = 32.0f;

const wChar* LoadingHintKey(int randomNumber)
{
    return HintKeys[randomNumber % LOADING_HINT_COUNT];
}

static bool IsLineBreakAt(const wChar* text)
{
    return wcsncmp(text, LINE_BREAK, LINE_BREAK_LENGTH) == 0;
}

void CopyHintText(const wChar* source, wChar* destination)
{
    const wChar* read = source;
    int written = 0;
    while (*read) {
        if (IsLineBreakAt(read) && IsLineBreakAt(read + LINE_BREAK_LENGTH)) {
            read += LINE_BREAK_LENGTH;
        }
        if (written == LOADING_HINT_UNITS - 1) {
            LogMessage(L"Error, copy, hint string larger than destination<%s>", source);
            break;
        }
        destination[written++] = *read++;
    }
    destination[written] = 0;
}

/*
================
ShowLoadingHint

The label is centred over the 1520-unit hint area near the bottom and rises by a row
height for each further row of its text; the backdrop frames the text itself, so a
missing or empty text shows no backdrop.
================
*/
void ShowLoadingHint()
{
    const wChar* key = LoadingHintKey(rand());
    wChar text[LOADING_HINT_UNITS];
    if (GetTextFromTextListByKeyName(text, LOADING_HINT_UNITS, key) != 0) {
        text[0] = 0;
    }
    wChar hint[LOADING_HINT_UNITS];
    CopyHintText(text, hint);
    ExpandTextTokens(hint, LOADING_HINT_UNITS);
    CGuiPanel* panel = GetLoadingPanel();
    if (!panel) {
        return;
    }
    CLabel* label = panel->GetLabel(L"LAB_LOADING_SCREEN_MESSAGE");
    label->SetText(hint);
    const qeFloat2 screen = GetGuiScreenSize();
    const float rows = (float)label->GetTextRows();
    const float x = floorf((screen.x - HINT_AREA_WIDTH) * 0.5f);
    const float y = screen.y - HINT_BOTTOM - (rows * HINT_ROW_RISE - HINT_ROW_RISE);
    label->SetPosition(qeFloat2(x, y));
    CSpriteHolder* backdrop = panel->GetSpriteHolder(L"SPR_LOADING_SCREEN_MESSAGE_BGR");
    if (!hint[0]) {
        backdrop->Visible = false;
        return;
    }
    backdrop->SetPosition(qeFloat2(x + (float)label->GetCenterOffset() - BACKDROP_MARGIN_X, y - BACKDROP_MARGIN_Y));
    backdrop->SetScale(qeFloat2((float)label->GetTextWidth() + 2.0f * BACKDROP_MARGIN_X,
                                rows * BACKDROP_ROW_HEIGHT + 20.0f));
    backdrop->Visible = true;
}
