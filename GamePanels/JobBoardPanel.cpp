/*
 * Builds the job board by cloning row 0's controls for each further profession, then shows the
 * counts and turns clicks into changes of the targets. The layout pass has to come first: it gives
 * the clones the numbered keys by which the later passes find them, and fills BoardRows and
 * FreeWorkersLabel. Row 0 stands for the adults without a profession, so it shows a free count and
 * the click loops start at 1. The targets are held elsewhere and reached through ProfessionTarget.
 */
#include "JobBoardPanel.h"
#include "Morvane_WorkerDistribution.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

namespace {

const int32_t PROFESSION_TABLE = 31;
const int32_t CREATIVE_MODE = 2;
const qeFloat4 ORANGE(1.0f, 0.5f, 0.0f, 1.0f);
const qeFloat4 WHITE(1.0f, 1.0f, 1.0f, 1.0f);

// Stays 0 until InitJobBoardPanel has found its panel, so the row loops of the refresh and update
// passes do nothing before that.
int32_t BoardRows = 0;                         // professions laid out
CLabel* FreeWorkersLabel = nullptr;            // "LAB_PROFESSION_NO_0", looked up once

// The size test comes first, so the lookup is made only when index 14 exists: a table of 14 panels
// ends at 13 and gives null.
CGuiPanel* Board()
{
    return PanelTable.ElementNum() > (uint32_t)JOB_BOARD_PANEL ? FindPanelById(JOB_BOARD_PANEL) : nullptr;
}

bool BoardShown()
{
    return PanelTable.ElementNum() > (uint32_t)JOB_BOARD_PANEL && IsPanelVisible(JOB_BOARD_PANEL);
}

void Name(wChar* buffer, int32_t size, const wChar* format, int32_t r) { FormatString(buffer, size, format, r); }

CButton* RowButton(CGuiPanel* panel, const wChar* format, int32_t r)
{
    wChar name[64];
    Name(name, 64, format, r);
    return panel->GetButton(name);
}

int32_t Target(int32_t profession)
{
    const int32_t* t = ProfessionTarget(profession);
    return t ? *t : 0;
}

// The first adult of the city of the profession, or none, by the distribution's own rule.
CMVOrvaneHuman* FirstAdultOf(int32_t profession)
{
    return FirstAdultOfProfession(GameGlobal.Villagers.Humans, profession);
}

// One unit from the free adults to profession k (or back, with a negative step), and the
// first matching adult changes trade.
void MoveWorker(int32_t k, int32_t step)
{
    int32_t* free = ProfessionTarget(0);
    int32_t* target = ProfessionTarget(k);
    // Both pointers are checked before either number changes, since half a move would break the
    // constant sum. With 5 free and a target of 2, a step of 1 leaves 4 and 3.
    if (!free || !target) {
        return;
    }
    *target += step;
    *free -= step;
    // The targets have already moved here and keep their new values when no adult matches. Just
    // one adult changes trade whatever the size of the step, so callers pass 1 or -1.
    if (CMVOrvaneHuman* v = FirstAdultOf(step > 0 ? 0 : k)) {
        v->Profession = step > 0 ? k : 0;
    }
    if (step > 0 && k == 3 && *target >= 2) {
        CompleteTutorialStepIfCurrent(10);
    }
    GameGlobal.Player.WorkersChanged = true;
}

// A clone of a panel's label or sprite holder under a new key name; the prototype itself
// for row 0.
CLabel* RowLabel(CGuiPanel* panel, const wChar* prototype, const wChar* format, int32_t r)
{
    // Row 0 keeps the prototype's own key, which already fits the numbered pattern. A failed clone
    // gives null, which LayOutRow tests before it uses the label.
    const int32_t proto = panel->GetLabelId(prototype);
    if (r == 0 || proto < 0) {
        return panel->GetLabel(prototype);
    }
    const int32_t clone = panel->CloneLabelByIndex(proto);
    if (clone < 0) {
        return nullptr;
    }
    CLabel* label = panel->Label[(uint32_t)clone];
    // A null format gives the clone no key of its row; the profession name labels use this, as no
    // later pass here looks them up.
    if (format) {
        Name(label->KeyName, GUI_KEYNAME_CAPACITY, format, r);
    }
    return label;
}

CSpriteHolder* RowHolder(CGuiPanel* panel, const wChar* prototype, int32_t r)
{
    const int32_t proto = panel->GetSpriteHolderId(prototype);
    if (r == 0 || proto < 0) {
        return panel->GetSpriteHolder(prototype);
    }
    const int32_t clone = panel->CloneSpriteHolderByIndex(proto);
    return clone >= 0 ? panel->SpriteHolder[(uint32_t)clone] : nullptr;
}

// The format must match the one UpdateJobBoardPanel hands to RowButton, or the row's button is not
// found and the row is skipped there.
CButton* RowButtonClone(CGuiPanel* panel, const wChar* prototype, const wChar* format, int32_t r)
{
    const int32_t proto = panel->GetButtonId(prototype);
    if (r == 0 || proto < 0) {
        return panel->GetButton(prototype);
    }
    const int32_t clone = panel->CloneButtonByIndex(proto);
    if (clone < 0) {
        return nullptr;
    }
    CButton* button = panel->Button[(uint32_t)clone];
    Name(button->KeyName, GUI_KEYNAME_CAPACITY, format, r);
    return button;
}

CEditBox* RowEditBox(CGuiPanel* panel, int32_t r)
{
    if (r == 0) {
        return panel->GetEditBox(L"EDB_WORKER_QUANT_0");
    }
    const int32_t clone = panel->CloneEditBox(L"EDB_WORKER_QUANT_0");
    if (clone < 0) {
        return nullptr;
    }
    CEditBox* box = panel->GetEditBoxByIndex(clone);
    Name(box->KeyName, GUI_KEYNAME_CAPACITY, L"EDB_WORKER_QUANT_%d", r);
    return box;
}

// The row's hint of a minus or plus button: the text with "[HINT_STRCOL]" standing for the
// profession's name in the highlight colour.
void WorkerButtonHint(CButton* button, const wChar* key)
{
    if (!button) {
        return;
    }
    button->HintSort = 31;
    wChar text[128] = {};
    GetTextFromTextListByKeyName(text, 128, key);
    // Expanded during the layout, while the tokens still hold this row's profession; the next row
    // sets them anew.
    ExpandTextTokens(text, 128);
    copywchar(text, GUI_HINTVALKN_CAPACITY, button->HintValKN);
}

void LayOutRow(CGuiPanel* panel, const JobBoardLayout& layout, int32_t r)
{
    float X, Y;
    JobBoardRowOrigin(layout, r, &X, &Y);
    // The offset runs on through both columns; the negative y from JobBoardRowOrigin takes the
    // first column's share back out.
    const float row = (float)(JOB_BOARD_ROW_PITCH * r);
    wChar text[64] = {};
    GetTextFromTextListByKeyName(text, 64, QueryFieldString(PROFESSION_TABLE, r, 2));
    if (CLabel* name = RowLabel(panel, L"LAB_PROFESSION_0", nullptr, r)) {
        name->SetText(text);
        name->SetPosition(qeFloat2(X + 20.0f, Y + 45.0f + row));
        name->HintSort = 20;
        FormatString(name->HintValKN, 64, L"%s", QueryFieldString(PROFESSION_TABLE, r, 5));
    }
    if (CSpriteHolder* box = RowHolder(panel, L"SPR_PROFESSION_0", r)) {
        box->SetPosition(qeFloat2(X + 195.0f, Y + 46.0f + row));
    }
    // Row 0 gets a slash too, but RefreshJobBoardCounts writes the number of free adults over it.
    if (CLabel* slash = RowLabel(panel, L"LAB_PROFESSION_NO_0", L"LAB_PROFESSION_NO_%d", r)) {
        slash->SetText(L"/");
        slash->SetPosition(qeFloat2(X + 195.0f, Y + 47.0f + row));
        slash->SetAlignByName(L"taCenter");
    }
    if (CLabel* places = RowLabel(panel, L"LAB_WORKER_NEEDED_0", L"LAB_WORKER_NEEDED_%d", r)) {
        places->SetText(L"0");
        places->SetPosition(qeFloat2(X + 239.0f, Y + 46.0f + row));
        // Set for each row and not just for row 0, so a clone's visibility does not depend on what
        // it took over from the hidden prototype.
        places->Show(r != 0);
    }
    if (CEditBox* count = RowEditBox(panel, r)) {
        count->SetText(L"0", true);
        count->SetPosition(qeFloat2(X + 195.0f, Y + 47.0f + row));
        count->Visible = r != 0;
    }
    // The name goes into the shared hint string and the token before the two hints are built,
    // because WorkerButtonHint expands its text at once. Set after them, it would leave the hints
    // with the previous row's values.
    copywchar(text, 128, QEngine->HintColouredString);
    QEngine->HintColourKind = 1;
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", text);
    CButton* minus = RowButtonClone(panel, L"BTN_PROFESSION_DEC_0", L"BTN_PROFESSION_DEC_%d", r);
    if (minus) {
        minus->SetPosition(qeFloat2(X + 168.0f, Y + 46.0f + row));
    }
    WorkerButtonHint(minus, L"HINT_GLOBAL_WORKER_MINUS");
    CButton* plus = RowButtonClone(panel, L"BTN_PROFESSION_INC_0", L"BTN_PROFESSION_INC_%d", r);
    if (plus) {
        plus->SetPosition(qeFloat2(X + 280.0f, Y + 46.0f + row));
    }
    WorkerButtonHint(plus, L"HINT_GLOBAL_WORKER_PLUS");
}

void SetCount(CGuiPanel* panel, const wChar* format, int32_t r, int32_t value, const qeFloat4& colour)
{
    wChar name[64], text[16];
    Name(name, 64, format, r);
    FormatString(text, 16, L"%d", value);
    // The first letter of the key picks the kind of control: "EDB_" keys go to an edit box, others
    // to a label. A new key format has to keep to this.
    if (format[0] == L'E') {
        if (CEditBox* box = panel->GetEditBox(name)) {
            box->SetText(text, true);
            box->SetTextColor(colour);
        }
    } else if (CLabel* label = panel->GetLabel(name)) {
        label->SetText(text);
        label->SetColor(colour);
    }
}

} // namespace

JobBoardLayout JobBoardLayoutFor(int32_t rows)
{
    JobBoardLayout layout;
    if (rows > PROFESSION_COUNT) {
        LogMessage(L"Error! Job board: the professions table has %d rows, the targets hold %d; the rows past them are left out",
                   rows, PROFESSION_COUNT);
        rows = PROFESSION_COUNT;
    }
    layout.Rows = rows < 0 ? 0 : rows;
    // Row 0 is left out of the split, and an odd row goes to the first column: 20 rows give
    // ceil(9.5) = 10, so rows 0 to 10 stand on the left and 11 to 19 on the right. The height is
    // then 30 * 10 + 130 = 430.
    layout.Half = layout.Rows > 1 ? (int32_t)ceilf((float)(layout.Rows - 1) * 0.5f) : 0;
    layout.Height = (float)(JOB_BOARD_ROW_PITCH * layout.Half + 130);
    return layout;
}

void JobBoardRowOrigin(const JobBoardLayout& layout, int32_t r, float* x, float* y)
{
    // The caller adds 30 * r to y itself. With Half at 10, row 11 gets -300, and -300 + 330 = 30
    // is the height of row 1.
    const bool second = r > layout.Half;
    *x = second ? 339.0f : 19.0f;
    *y = second ? -30.0f * (float)layout.Half : 0.0f;
}

int32_t JobBoardProfessionCount()
{
    return BoardRows;
}

/*
================
InitJobBoardPanel

Row 0 uses the prototypes, every other row clones them; the rows stand in two columns
so that the second column's first row is level with row 1 of the first.
================
*/
void InitJobBoardPanel()
{
    CGuiPanel* panel = Board();
    if (!panel) {
        return;
    }
    const JobBoardLayout layout = JobBoardLayoutFor(GetBaseRowCount(PROFESSION_TABLE));
    BoardRows = layout.Rows;
    if (CLabel* caption = panel->GetLabel(L"LAB_AUTO")) {
        wChar text[128] = {};
        GetTextFromTextListByKeyName(text, 128, L"CAP_AUTO_JOBS");
        caption->SetText(text);
        // Measured after SetText, as the width follows the new text: 250 is raised to 300, 340
        // stays.
        const float width = (float)caption->GetTextWidth();
        caption->SetSize(qeFloat2(width > 300.0f ? width : 300.0f, 27.0f));
    }
    if (CSpriteHolder* left = panel->GetSpriteHolder(L"SPR_PROFESSION_WORKER_L")) {
        left->SetPosition(qeFloat2(207.0f, 46.0f));
    }
    if (CSpriteHolder* right = panel->GetSpriteHolder(L"SPR_PROFESSION_WORKER_R")) {
        right->SetPosition(qeFloat2(300.0f, 46.0f));
    }
    for (int32_t r = 0; r < layout.Rows; r++) {
        LayOutRow(panel, layout, r);
    }
    panel->RebuildDrawList();
    // LayOutRow sets no visibility for buttons, so row 0's pair is hidden here, once the loop has
    // finished cloning from it.
    for (const wChar* key : { L"BTN_PROFESSION_DEC_0", L"BTN_PROFESSION_INC_0" }) {
        if (CButton* button = panel->GetButton(key)) {
            button->ShowButton(false);
        }
    }
    // A height of 430 gives a background 388 high and a frame 392 high. The source rectangle
    // follows the size, 654 - 10 = 644 wide in both, so the picture is cut to the panel and not
    // stretched.
    const float H = layout.Height;
    if (CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        background->SetSourceRect(qeFloat4(10.0f, 654.0f, 0.0f, H - 42.0f));
        background->SetSize(qeFloat2(644.0f, H - 42.0f));
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        frame->SetSize(qeFloat2(670.0f, H - 38.0f));
    }
    PlacePanelInsideScreen(panel, qeFloat2(681.0f, H));
    FreeWorkersLabel = panel->GetLabel(L"LAB_PROFESSION_NO_0");
    panel->HoldControls(nullptr);
}

void ShowJobBoardPanel()
{
    // Comes before the update call at the end, because UpdateJobBoardPanel returns at once for a
    // hidden board; that call fills in the counts and button states.
    ShowPanel(JOB_BOARD_PANEL);
    BringPanelToFront(JOB_BOARD_PANEL);
    CGuiPanel* panel = Board();
    if (!panel) {
        return;
    }
    if (CCheckBox* automatic = panel->GetCheckBox(L"CHB_AUTO")) {
        automatic->Checked = GameGlobal.Saved.AutomaticJobs != 0;
        if (CButton* button = automatic->GetButton()) {
            button->Disabled = GameGlobal.NewGameMode == CREATIVE_MODE;
        }
    }
    UpdateJobBoardPanel();
}

void RefreshJobBoardCounts()
{
    CGuiPanel* panel = Board();
    if (!panel) {
        return;
    }
    if (FreeWorkersLabel) {
        wChar text[16];
        FormatString(text, 16, L"%d", Target(0));
        FreeWorkersLabel->SetText(text);
    }
    for (int32_t r = 0; r < BoardRows; r++) {
        const int32_t places = ProfessionJobPlaces(r);
        // Orange marks a target below the job places: 3 of 5 is orange, 5 of 5 is white.
        const qeFloat4& colour = Target(r) < places ? ORANGE : WHITE;
        SetCount(panel, L"LAB_WORKER_NEEDED_%d", r, places, colour);
        SetCount(panel, L"EDB_WORKER_QUANT_%d", r, Target(r), colour);
    }
}

/*
================
UpdateJobBoardPanel

Every button reads the counts of this frame; a change moves one unit between the free
adults and the profession, so the sum of the targets never changes.
================
*/
void UpdateJobBoardPanel()
{
    if (!BoardShown()) {
        return;
    }
    CGuiPanel* panel = Board();
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    if (close && close->Clicked) {
        HidePanel(JOB_BOARD_PANEL);
    }
    // Written before the clicks are served, so a move made below reaches the labels with the next
    // refresh.
    RefreshJobBoardCounts();
    for (int32_t k = 1; k < BoardRows; k++) {
        CButton* plus = RowButton(panel, L"BTN_PROFESSION_INC_%d", k);
        if (!plus) {
            continue;
        }
        // Read anew for each row, because a plus served earlier in this loop may have taken the
        // last free adult; the rows after it are then locked in the same pass.
        if (Target(0) < 1) {
            plus->Disabled = true;
            continue;
        }
        // Set from the counts before the click is looked at, so a click on a full profession moves
        // nobody: with 5 places, the step from 4 to 5 is the last.
        plus->Disabled = Target(k) >= ProfessionJobPlaces(k);
        if (!plus->Disabled && plus->Clicked) {
            MoveWorker(k, 1);
        }
    }
    for (int32_t m = 1; m < BoardRows; m++) {
        CButton* minus = RowButton(panel, L"BTN_PROFESSION_DEC_%d", m);
        if (!minus) {
            continue;
        }
        // Keeps a target from falling below 0. A unit given back here can be handed out from the
        // next pass on, as the plus loop has already run.
        minus->Disabled = Target(m) < 1;
        if (!minus->Disabled && minus->Clicked) {
            MoveWorker(m, -1);
        }
    }
    CCheckBox* automatic = panel->GetCheckBox(L"CHB_AUTO");
    const bool creative = GameGlobal.NewGameMode == CREATIVE_MODE;
    if (automatic) {
        if (CButton* button = automatic->GetButton()) {
            button->Disabled = creative;
        }
        CLabel* caption = panel->GetLabel(L"LAB_AUTO");
        // A press on the caption acts as the check box does; raising Toggled sends it through the
        // same store step below. In creative mode the press is ignored.
        if (!creative && caption && caption->Pressed) {
            automatic->Checked = !automatic->Checked;
            automatic->Toggled = true;
        }
        if (automatic->Toggled) {
            GameGlobal.Saved.AutomaticJobs = automatic->Checked ? 1 : 0;
        }
    }
    // Has to stay last: the two loops above set Disabled from the counts in each pass and would
    // undo the lock. Once the setting is off, those loops free the buttons again.
    if (GameGlobal.Saved.AutomaticJobs) {
        for (int32_t k = 1; k < BoardRows; k++) {
            for (const wChar* format : { L"BTN_PROFESSION_DEC_%d", L"BTN_PROFESSION_INC_%d" }) {
                if (CButton* button = RowButton(panel, format, k)) {
                    button->Disabled = true;
                }
            }
        }
    }
}
