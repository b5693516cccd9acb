/*
 * Shows the annual log as a scrolling window of text lines with bullets. InitAnnualLogPanel clones
 * the label slots once; FillAnnualLogPanel then writes the entries from the slider's position
 * onwards into them, so the slider must be set before each fill. UpdateAnnualLogPanel turns wheel,
 * keys and new log entries into slider positions and refills only when the view or the log has
 * changed. An entry may wrap over several rows, so a window can hold fewer entries than it has
 * slots.
 */
#include "AnnualLogPanel.h"
#include "QDL2_AnnualLog.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_String.h"

// Kept between frames: SeenLogCount is the log's size at the last look and reveals new entries,
// IdleTime is the time since the last scrolling, FirstShownEntry is the log index of the top line.
AnnualLogPanelState AnnualLogPanel;

namespace {

const float   LINE_LEFT = 44.0f;               // an event line; its bullet and a heading stand at 31
const float   BULLET_LEFT = 31.0f;
const float   FIRST_LINE_TOP = 47.0f;
const float   ROW_STEP = 26.0f;
const wChar   BULLET = (wChar)2434;
const float   FOLLOW_AFTER_IDLE = 10.0f;       // seconds without scrolling after which new entries are followed
const int32_t KEY_PAGE_DOWN = 209, KEY_PAGE_UP = 201, KEY_HOME = 199, KEY_END = 207;
const int32_t KEY_RELEASED = 2;

// The table's size is checked first, so a panel table that is too short gives null instead of an
// index past its end.
CGuiPanel* LogPanel()
{
    return PanelTable.ElementNum() > (uint32_t)ANNUAL_LOG_PANEL ? GetPanelById(ANNUAL_LOG_PANEL) : nullptr;
}

CLabel* SlotLabel(CGuiPanel* panel, const wChar* format, int32_t slot)
{
    wChar name[32];
    FormatString(name, 32, format, slot);
    return panel->GetLabel(name);
}

int32_t EntryCount()
{
    return (int32_t)GetAnnualLog()->ElementNum();
}

// The highest slider position, at which the last slot holds the newest entry: with ten lines, 25
// entries give 15. A log that fits into the window gives 0.
int32_t LogMaximum()
{
    const int32_t maximum = EntryCount() - ANNUAL_LOG_LINES;
    return maximum > 0 ? maximum : 0;
}

}   // namespace

void InitAnnualLogPanel()
{
    CGuiPanel* panel = LogPanel();
    if (!panel) {
        return;
    }
    // A missing prototype is logged by the look-up and the panel's first label stands in;
    // a panel without any label has nothing to clone.
    const int32_t prototype = panel->GetLabelId(L"LAB_NOTE_0");
    if (panel->Label.ElementNum() == 0) {
        return;
    }
    for (int32_t i = 0; i < ANNUAL_LOG_LINES; i++) {
        CLabel* line = panel->Label[(uint32_t)prototype];
        if (i > 0) {
            const int32_t clone = panel->CloneLabelByIndex(prototype);
            line = panel->Label[(uint32_t)clone];
            // The fill finds its labels by name, so each clone needs its slot's number in its
            // name; the prototype itself serves as slot 0.
            FormatString(line->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_NOTE_%d", i);
        }
        line->SetText(L"");
        // Slot 3 stands at 47 + 26 * 3 = 125, and its bullet gets the same top.
        line->SetPosition(qeFloat2(LINE_LEFT, FIRST_LINE_TOP + ROW_STEP * (float)i));
    }
    for (int32_t i = 0; i < ANNUAL_LOG_LINES; i++) {
        const int32_t clone = panel->CloneLabelByIndex(prototype);
        CLabel* bullet = panel->Label[(uint32_t)clone];
        FormatString(bullet->KeyName, GUI_KEYNAME_CAPACITY, L"LAB_BULLET_%d", i);
        // One character and the terminating zero.
        wChar text[2];
        FormatString(text, 2, L"%c", BULLET);
        bullet->SetText(text);
        bullet->SetPosition(qeFloat2(BULLET_LEFT, FIRST_LINE_TOP + ROW_STEP * (float)i));
    }
    panel->RebuildDrawList();
    PlacePanelInsideScreen(panel, qeFloat2(400.0f, 319.0f));
}

void ShowAnnualLogPanel()
{
    ShowPanel(ANNUAL_LOG_PANEL);
    BringPanelToFront(ANNUAL_LOG_PANEL);
    CGuiPanel* panel = LogPanel();
    if (!panel) {
        return;
    }
    CSlider* slider = panel->GetSlider(L"SLD_ENTRY_BAR");
    slider->SliderPositionMax = LogMaximum();
    // Needs the new maximum from the line above, and must precede the fill, which reads this
    // position.
    slider->SliderPosition = slider->SliderPositionMax;   // the newest entries
    FillAnnualLogPanel();
    // Marks the present entries as seen, so the next update does not treat them as new.
    AnnualLogPanel.SeenLogCount = EntryCount();
}

void HideAnnualLogPanel()
{
    if (IsPanelVisible(ANNUAL_LOG_PANEL)) {
        HidePanel(ANNUAL_LOG_PANEL);
    }
}

void FillAnnualLogPanel()
{
    CGuiPanel* panel = LogPanel();
    if (!panel) {
        return;
    }
    // All slots start hidden; those that get no entry below stay so.
    for (int32_t s = 0; s < ANNUAL_LOG_LINES; s++) {
        SlotLabel(panel, L"LAB_NOTE_%d", s)->Show(false);
        SlotLabel(panel, L"LAB_BULLET_%d", s)->Show(false);
    }
    const int32_t count = EntryCount();
    const int32_t P = panel->GetSlider(L"SLD_ENTRY_BAR")->SliderPosition;
    // Slots beyond the end of the log keep 0 rows and do not count in the sum below.
    int32_t rows[ANNUAL_LOG_LINES] = {};
    wChar text[ANNUAL_LOG_TEXT_CAPACITY];
    for (int32_t i = P; i < count && i < P + ANNUAL_LOG_LINES; i++) {
        text[0] = 0;
        GetAnnualLogText(i, text);
        CLabel* line = SlotLabel(panel, L"LAB_NOTE_%d", i - P);
        // Set only to measure how many rows the text wraps to; the second pass writes the slots
        // again from the first entry that fits.
        line->SetText(text);
        rows[i - P] = line->GetTextRows();
    }
    // The last entries of the window that fit into the ten rows.
    int32_t g = 0;
    int32_t sum = 0;
    for (int32_t k = ANNUAL_LOG_LINES - 1; k >= 0; k--) {
        sum += rows[k];
        if (sum > ANNUAL_LOG_LINES) {
            // Slot k is the one that overflows, so the view starts after it. If the last entry
            // takes 3 rows and the others 1, slots 9 to 2 add up to 10 and slot 1 makes 11, so g =
            // 2. When the last entry alone is too tall, g stays 0.
            g = k + 1 < ANNUAL_LOG_LINES ? k + 1 : 0;
            break;
        }
    }
    AnnualLogPanel.FirstShownEntry = P + g;
    if (AnnualLogPanel.FirstShownEntry >= count) {
        return;
    }
    // t counts the rows used and s the slots; t runs ahead of s as soon as an entry wraps.
    int32_t t = 0;
    for (int32_t i = P + g, s = 0; i < P + ANNUAL_LOG_LINES && i < count; i++, s++) {
        text[0] = 0;
        const int32_t sort = GetAnnualLogText(i, text);
        CLabel* line = SlotLabel(panel, L"LAB_NOTE_%d", s);
        CLabel* bullet = SlotLabel(panel, L"LAB_BULLET_%d", s);
        line->SetText(text);
        line->Show(true);
        // The colour is set at each fill because a slot takes entries of different sorts as the
        // view scrolls.
        if (sort == 6 || sort == 7 || sort == 8 || sort == 11) {
            line->SetColor(qeFloat4(0.75f, 0.2f, 0.17f, 1.0f));
        } else if (sort == 12) {
            line->SetColor(qeFloat4(1.0f, 0.92f, 0.0f, 1.0f));
        } else {
            line->SetColor(qeFloat4(1.0f, 1.0f, 0.84f, 1.0f));
            bullet->SetColor(qeFloat4(1.0f, 1.0f, 0.84f, 1.0f));
        }
        const float top = FIRST_LINE_TOP + ROW_STEP * (float)t;
        if (sort != ANNUAL_LOG_YEAR_HEADING) {
            line->SetPosition(qeFloat2(LINE_LEFT, top));
            bullet->SetPosition(qeFloat2(BULLET_LEFT, top));
            bullet->Show(true);
        } else {
            // A year heading stands in the bullet's column, and its own bullet stays hidden.
            line->SetPosition(qeFloat2(BULLET_LEFT, top));
        }
        t += line->GetTextRows();
    }
}

void UpdateAnnualLogPanel()
{
    if (PanelTable.ElementNum() < 17 || !IsPanelVisible(ANNUAL_LOG_PANEL)) {
        return;
    }
    CGuiPanel* panel = LogPanel();
    // Grows only while the panel is visible; every scroll input below sets it back to 0.
    AnnualLogPanel.IdleTime += QEngine->RealFrameDelta;
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(ANNUAL_LOG_PANEL);
    }
    CSlider* slider = panel->GetSlider(L"SLD_ENTRY_BAR");
    if (slider->Changed) {
        AnnualLogPanel.IdleTime = 0.0f;
    }
    const qeFloat2 mouse = GetGuiMousePosition();
    const qeFloat2 origin = panel->Position;
    // The wheel and the keys count only while the mouse is inside this area, measured from the
    // panel's position.
    if (mouse.x > origin.x + 30.0f && mouse.x < origin.x + 415.0f && mouse.y > origin.y + 50.0f && mouse.y < origin.y + 300.0f) {
        if (Input.Cursor.wheelDown || IsInputKey(0, KEY_PAGE_DOWN, KEY_RELEASED)) {
            // One entry per frame, even if wheel and key come together. At the end the position is
            // put back and Changed is not raised, so the attempt causes no refill, but it still
            // counts as scrolling for IdleTime.
            if (++slider->SliderPosition > slider->SliderPositionMax) {
                slider->SliderPosition = slider->SliderPositionMax;
            } else {
                slider->Changed = true;
            }
            AnnualLogPanel.IdleTime = 0.0f;
        }
        if (Input.Cursor.wheelUp || IsInputKey(0, KEY_PAGE_UP, KEY_RELEASED)) {
            if (--slider->SliderPosition < 0) {
                slider->SliderPosition = 0;
            } else {
                slider->Changed = true;
            }
            AnnualLogPanel.IdleTime = 0.0f;
        }
        if (IsInputKey(0, KEY_HOME, KEY_RELEASED)) {
            slider->SliderPosition = 0;
            slider->Changed = true;
            AnnualLogPanel.IdleTime = 0.0f;
        }
        if (IsInputKey(0, KEY_END, KEY_RELEASED)) {
            slider->SliderPosition = slider->SliderPositionMax;
            slider->Changed = true;
            AnnualLogPanel.IdleTime = 0.0f;
        }
    }
    const int32_t count = EntryCount();
    if (count != AnnualLogPanel.SeenLogCount) {
        // New entries are followed when the view showed the newest or the player left it alone.
        const bool follow = slider->SliderPosition == slider->SliderPositionMax || AnnualLogPanel.IdleTime > FOLLOW_AFTER_IDLE;
        // Must follow the test above: when the maximum grows from 15 to 16, a view at 15 no longer
        // looks like one that showed the newest entries.
        slider->SliderPositionMax = LogMaximum();
        // The second condition pulls the position back when the log has become shorter.
        if (follow || slider->SliderPosition > slider->SliderPositionMax) {
            slider->SliderPosition = slider->SliderPositionMax;
        }
    }
    // A grown log is refilled even when the view is not following, as a window that was not full
    // may have room for the new entry.
    if (slider->Changed || count != AnnualLogPanel.SeenLogCount) {
        FillAnnualLogPanel();
    }
    AnnualLogPanel.SeenLogCount = count;
}
