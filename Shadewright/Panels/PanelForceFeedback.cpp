/*
 * Edits the pad effects through a private copy: the selected effect's points and name are copied
 * into a work curve and a work name, and the curve editor, the point list and the test button act
 * on that copy. An existing effect changes when the save button copies the work curve back, and
 * the same click writes the list to disk. A completed add, remove, save or selection ends in
 * RefreshForceFeedbackPanel, which reloads the copy and rebuilds both lists. List rows share their
 * index with effects or curve nodes, so a list is rebuilt after its source changes.
 */
#include "PanelForceFeedback.h"
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_ForceFeedback.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

namespace {

const int PAD_TEST_CODE = 278;

// Has to outlive the panel's functions, because the curve editor is handed its address. Unsaved
// edits live here alone until a save or an add.
CGraph2 WorkCurve;
wChar   WorkName[FORCE_FEEDBACK_NAME_CAPACITY] = {};

CGuiPanel* Panel()
{
    return EditorPanel(EP_FORCE_FEEDBACK);
}

CListBox* List()
{
    return Panel()->GetListBox(L"LSB_FORCEFEEDBACKLIST");
}

CContainer<ForceFeedbackEffect>& Effects()
{
    return GetPredefinedForceFeedback();
}

// Empties the target before reading the source, so the two must be different curves; copying a
// curve onto itself would lose its points.
void CopyPoints(CGraph2& from, CGraph2& to)
{
    to.ReleasePoints();
    for (int32_t i = 0; i < from.GetPointNum(); i++) {
        const SGraphPoint2* point = from.GetPointPtWithId(i);
        to.AddPoint(point->time, point->value);
    }
}

void FillList(int32_t selected)
{
    CListBox* list = List();
    list->Clear();
    for (uint32_t i = 0; i < Effects().ElementNum(); i++) {
        list->AddRow(Effects()[i]->Name);
    }
    list->SetSelectedIndex(selected);
}

// The selected row when it names an effect, else -1.
int32_t SelectedEffect()
{
    const int32_t row = List()->SelectedIndex;
    return row >= 0 && row < (int32_t)Effects().ElementNum() ? row : -1;
}

// The curve points panel (panel 15) lists the work curve's points.
CGuiPanel* PointsPanel()
{
    return EditorPanel(EP_CURVE_POINTS);
}

// A null point puts zeros in both boxes, which is how ListWorkPoints resets them.
void ShowPoint(CGuiPanel* points, const SGraphPoint2* point)
{
    wChar value[32];
    wChar time[32];
    FormatString(value, 32, L"%0.2f, %0.2f", point ? (double)point->value.x : 0.0, point ? (double)point->value.y : 0.0);
    FormatString(time, 32, L"%0.2f", point ? (double)point->time : 0.0);
    points->GetEditBox(L"EDB_SIZECOLOR")->SetText(value, true);
    points->GetEditBox(L"EDB_TIME")->SetText(time, true);
}

// Boxes at zero, one row a work point: the two values, then a cell with the time.
void ListWorkPoints()
{
    CGuiPanel* points = PointsPanel();
    if (!points) {
        return;
    }
    ShowPoint(points, nullptr);
    CListBox* list = points->GetListBox(L"LSB_GRAPH");
    list->Clear();
    for (uint32_t i = 0; i < WorkCurve.Nodes.ElementNum(); i++) {
        const SGraphPoint2* point = WorkCurve.Nodes[i];
        wChar value[32];
        wChar time[32];
        FormatString(value, 32, L"%0.2f, %0.2f", (double)point->value.x, (double)point->value.y);
        FormatString(time, 32, L"%0.2f", (double)point->time);
        list->AddRow(value);
        ListCell* cell = AddListCell(list->Rows[list->Rows.ElementNum() - 1]);
        cell->TextFlag = 0;
        cell->TextureId = -1;
        CListBox::CopyCellText(cell->Text, time);
    }
}

// A right click on a point's row deletes that point; a click shows it in the boxes.
void UpdatePointList()
{
    CGuiPanel* points = PointsPanel();
    if (!points) {
        return;
    }
    CListBox* list = points->GetListBox(L"LSB_GRAPH");
    // The row and its validity are taken before Clear, as clearing the list may drop the
    // selection.
    const int32_t row = list->SelectedIndex;
    const bool onCurve = row >= 0 && row < WorkCurve.GetPointNum();
    if (list->RightClicked) {
        list->Clear();
        if (onCurve) {
            WorkCurve.Nodes.DeleteElementOrder((uint32_t)row);
        } else {
            LogMessage(L"Error! Force feedback: row %d names no point of the work curve; nothing deleted", (int)row);
        }
        ListWorkPoints();
        // The same row number now names the point after the deleted one: deleting row 2 of 5
        // selects the old point 3. When the last point went, row equals the new count and nothing
        // is selected.
        if (row < WorkCurve.GetPointNum()) {
            list->SetSelectedIndex(row);
        }
    } else if (list->Clicked) {
        ShowPoint(points, onCurve ? WorkCurve.Nodes[(uint32_t)row] : nullptr);
    }
}

}   // namespace

CGraph2& ForceFeedbackWorkCurve()
{
    return WorkCurve;
}

const wChar* ForceFeedbackWorkName()
{
    return WorkName;
}

void InitForceFeedbackPanel()
{
    if (!Panel()) {
        return;
    }
    FillList(0);
    // The name and the buttons sit below the list, whatever its height.
    CGuiPanel* panel = Panel();
    const float height = List()->Size.y;
    List()->SetPosition(qeFloat2(3.0f, 24.0f));
    panel->GetEditBox(L"EDB_NAME_CAPTION")->SetPosition(qeFloat2(3.0f, 24.0f + height));
    panel->GetEditBox(L"EDB_NAME")->SetPosition(qeFloat2(98.0f, 24.0f + height));
    const wChar* const buttons[] = { L"BTN_ADDGRAPH", L"BTN_REMOVEGRAPH", L"BTN_OPENGRAPH", L"BTN_TESTGRAPH",
                                     L"BTN_SAVEGRAPH" };
    for (int i = 0; i < 5; i++) {
        // The buttons are 32 apart from x 3, so they stand at 3, 35, 67, 99 and 131.
        panel->GetButton(buttons[i])->SetPosition(qeFloat2(3.0f + 32.0f * (float)i, height + 42.0f));
    }
    PlaceEditorPanel(panel, 350.0f, height + 78.0f);   // with its title bar's close button and drag strip
    RefreshForceFeedbackPanel();
}

// Throws away unsaved edits by reloading the work curve and name from the selected effect. The row
// is read before FillList rebuilds the list and is handed back to it, so the selection survives.
// After the last of three effects is removed, row 2 is past the new count of 2 and effect 0 is
// taken.
void RefreshForceFeedbackPanel()
{
    if (!Panel()) {
        return;
    }
    int32_t row = List()->SelectedIndex;
    if (row < 0 || row >= (int32_t)Effects().ElementNum()) {
        row = 0;
    }
    WorkCurve.ReleasePoints();
    WorkName[0] = 0;
    // A file without effects gives an empty list: there is no effect 0 to copy.
    if (Effects().ElementNum() > 0) {
        ForceFeedbackEffect* effect = Effects()[(uint32_t)row];
        CopyPoints(*effect, WorkCurve);
        copywchar(effect->Name, FORCE_FEEDBACK_NAME_CAPACITY, WorkName);
    }
    Panel()->GetEditBox(L"EDB_NAME")->SetText(WorkName, true);
    ListWorkPoints();
    FillList(row);
}

void UpdateForceFeedbackPanel()
{
    if (!Panel() || !IsEditorPanelVisible(EP_FORCE_FEEDBACK)) {
        return;
    }
    CGuiPanel* panel = Panel();
    if (panel->GetButton(L"BTN_OPENGRAPH")->Clicked) {
        OpenGraph2Editor(&WorkCurve, panel->Position.x + panel->Size.x, panel->Position.y, 10.0f, 0.0f, 60000.0f,
                         L"MotorX", L"MotorY");
    }
    // The pad's first button (input code 278, "JOYSTICKBUTTON1") plays it as the test button does.
    const bool padButton = Input.pad.buttonPressed[PAD_TEST_CODE - INPUT_CODE_PAD_BUTTON] != 0;
    if (panel->GetButton(L"BTN_TESTGRAPH")->Clicked || padButton) {
        PlayForceFeedbackGraph(WorkCurve);
    }
    if (panel->GetButton(L"BTN_SAVEGRAPH")->Clicked) {
        const int32_t selected = SelectedEffect();
        if (selected < 0) {
            LogMessage(L"Error! Force feedback: no effect is selected; nothing saved");
        } else {
            ForceFeedbackEffect* effect = Effects()[(uint32_t)selected];
            // The effect in memory changes before the file is written, so a failed write does not
            // bring the old points and name back.
            CopyPoints(WorkCurve, *effect);
            copywchar(panel->GetEditBox(L"EDB_NAME")->EditText, FORCE_FEEDBACK_NAME_CAPACITY, effect->Name);
            wChar path[256];
            // Used for the messages alone; SaveForceFeedbackGraphs takes no path.
            FormatString(path, 256, L"%s\\Base\\ForceFeedback.mvds", QEngine->DataFolder);
            if (SaveForceFeedbackGraphs()) {
                EnsureEditorInfoLine();
                EditorInfoLine->Print(L"Force feedback saved: %s", path);
                LogMessage(L"Force feedback saved: %s", path);
            } else {
                EnsureEditorErrorLine();       // the file layer has logged why
                EditorErrorLine->Print(L"Error! Force feedback not saved: %s", path);
            }
            // Puts the new name into its list row and makes WorkName follow the saved text.
            RefreshForceFeedbackPanel();
        }
    }
    if (panel->GetButton(L"BTN_ADDGRAPH")->Clicked) {
        // The new effect gets WorkName, the name last loaded, not text still being typed in the
        // name box. The selection stays on its row, so the refresh reloads that older effect and
        // the unsaved edits live on in the new one. The file is not written here.
        ForceFeedbackEffect* effect = Effects().AddNew();
        copywchar(WorkName, FORCE_FEEDBACK_NAME_CAPACITY, effect->Name);
        CopyPoints(WorkCurve, *effect);
        RefreshForceFeedbackPanel();
    }
    // One effect has to remain, so with a single one the button does nothing. Like adding, this
    // changes the list in memory and leaves the file to the save button.
    if (panel->GetButton(L"BTN_REMOVEGRAPH")->Clicked && Effects().ElementNum() > 1) {
        const int32_t selected = SelectedEffect();
        if (selected >= 0) {
            // A named effect plays from the list itself: it stops before it is freed.
            ForceFeedbackEffect* removed = Effects()[(uint32_t)selected];
            CContainer<ForceFeedbackEffect>& playing = GetPlayingForceFeedback();
            // Counted down because a removal shifts the later entries; the loop goes on after a
            // match, so an effect playing twice is taken out twice.
            for (int32_t i = (int32_t)playing.ElementNum() - 1; i >= 0; i--) {
                if (playing[(uint32_t)i] == removed) {
                    playing.DeletePointerOrder((uint32_t)i);
                }
            }
            Effects().DeleteElementOrder((uint32_t)selected);
            RefreshForceFeedbackPanel();
        }
    }
    if (List()->SelectionChanged) {
        RefreshForceFeedbackPanel();
    }
    UpdatePointList();
}

void ShowForceFeedbackPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_FORCE_FEEDBACK);
        return;
    }
    ShowPanel(EP_FORCE_FEEDBACK);
    // The work curve's points, listed on the curve points panel, below the panel.
    if (CGuiPanel* points = PointsPanel()) {
        points->Position = qeFloat2(panel->Position.x, panel->Position.y + panel->Size.y);
        points->UpdateControlPositions(points->Position);
        ListWorkPoints();
        ShowPanel(EP_CURVE_POINTS);
        // Over the panels already shown, so that its rows take the clicks.
        BringPanelToFront(EP_CURVE_POINTS);
    }
}

void HideForceFeedbackPoints()
{
    if (PointsPanel()) {
        HidePanel(EP_CURVE_POINTS);
    }
}
