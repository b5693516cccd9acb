/*
 * Places, fills, colours and shows a grid of numbered controls that its callers' panels already
 * contain. The functions find the controls by building their names from the slot number and keep
 * no state, so they can be called in any order. A null panel or a missing control is skipped.
 */
#include "SentimentGrid.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"

namespace {

CSpriteHolder* SlotHolder(CGuiPanel* panel, const wChar* family, int32_t i)
{
    // The family is itself a format with one %d: "SPR_SENTIMENT_%d" and 3 give "SPR_SENTIMENT_3".
    wChar name[64];
    FormatString(name, 64, family, i);
    return panel->GetSpriteHolder(name);
}

CLabel* SlotLabel(CGuiPanel* panel, int32_t i)
{
    wChar name[64];
    FormatString(name, 64, L"LAB_SENTIMENT_%d", i);
    return panel->GetLabel(name);
}

} // namespace

qeFloat4 NeutralSentimentColor()
{
    return qeFloat4(1.0f, 1.0f, 0.84f, 1.0f);
}

qeFloat4 SentimentColor(int32_t value)
{
    // The bounds belong to the upper band: 33 is red, 34 and 66 are orange, 67 is neutral.
    if (value < 34) {
        return qeFloat4(0.957f, 0.431f, 0.353f, 1.0f);
    }
    if (value < 67) {
        return qeFloat4(0.973f, 0.643f, 0.176f, 1.0f);
    }
    return NeutralSentimentColor();
}

void PlaceSentimentGrid(CGuiPanel* panel, float y)
{
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        // Slot 7 is column 2 of row 1, so x is 126 and row 29, and its background lands at (162, y
        // + 29).
        const float x = 63.0f * (float)(i % 5);
        const float row = 29.0f * (float)(i / 5);
        if (CSpriteHolder* back = SlotHolder(panel, L"SPR_SENTIMENT_BCKG_%d", i)) {
            back->SetPosition(qeFloat2(36.0f + x, y + row));
        }
        if (CSpriteHolder* icon = SlotHolder(panel, L"SPR_SENTIMENT_%d", i)) {
            icon->SetPosition(qeFloat2(38.0f + x, y + 2.0f + row));
        }
        if (CLabel* label = SlotLabel(panel, i)) {
            label->SetPosition(qeFloat2(61.0f + x, y - 1.0f + row));
        }
    }
}

void FillSentimentGrid(CGuiPanel* panel, const int32_t values[SENTIMENT_SLOTS], bool neutral)
{
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        // The values are needed in neutral mode too, as the labels still show the numbers.
        const qeFloat4 colour = neutral ? NeutralSentimentColor() : SentimentColor(values[i]);
        if (CLabel* label = SlotLabel(panel, i)) {
            wChar text[128];
            FormatString(text, 128, L"%d", values[i]);
            label->SetText(text);
            label->SetColor(colour);
        }
        if (CSpriteHolder* icon = SlotHolder(panel, L"SPR_SENTIMENT_%d", i)) {
            icon->SetColor(colour);
        }
    }
}

void ShowSentimentGrid(CGuiPanel* panel, bool show)
{
    if (!panel) {
        return;
    }
    for (int32_t i = 0; i < SENTIMENT_SLOTS; i++) {
        for (const wChar* family : { L"SPR_SENTIMENT_BCKG_%d", L"SPR_SENTIMENT_%d" }) {
            if (CSpriteHolder* holder = SlotHolder(panel, family, i)) {
                holder->Visible = show;
            }
        }
        if (CLabel* label = SlotLabel(panel, i)) {
            label->Show(show);
        }
    }
}
