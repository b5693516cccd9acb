// The in-game map editor's object properties panel (panel 60).

#include "QE_IngameEditorProperties.h"
#include "QE_IngameEditor.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_PendingServices.h"
#include "Morvane_LevelObjects.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_EditBox.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

// Shows the selected scenery object's template key, name, position and rotation, and writes edited
// values back to the selected object. FillObjectPropertiesPanel copies the object into the boxes,
// while UpdateObjectPropertiesPanel applies a box only once Enter is pressed in it. Typed vectors
// go through ParseEditorFloat3, which accepts or refuses the text as a whole, so a bad entry is
// logged and changes nothing.
const int32_t PANEL = EDITOR_PANEL_OBJECT_PROPERTIES;
const int32_t FIELD_TEXT = 128;
const int32_t TEMPLATE_KEY_COLUMN = 1;

struct Placement {
    const wChar* Key;
    float        X, Y;
};
const Placement CONTROLS[] = {
    { L"EDB_CAPTION_BASEPARAM", 3, 23 },  { L"EDB_CAPTION_SORT", 3, 41 },       { L"EDB_SORT", 82, 41 },
    { L"EDB_CAPTION_SUBSORT", 3, 59 },    { L"EDB_SUBSORT", 82, 59 },           { L"EDB_CAPTION_KEYNAME", 3, 77 },
    { L"EDB_KEYNAME", 82, 77 },           { L"EDB_CAPTION_TRANSFORM", 3, 95 },  { L"EDB_CAPTION_POSITION", 3, 113 },
    { L"EDB_POSITION", 82, 113 },         { L"EDB_CAPTION_ROTATION", 3, 131 },  { L"EDB_ROTATION", 82, 131 },
};

// The panel fills only for a scenery object: other kinds have no template row.
CMVScenery* SelectedScenery()
{
    QEActor* selected = InGameEditor.SelectedObject;
    return selected && selected->GetActorType() == KIND_SCENERY ? static_cast<CMVScenery*>(selected) : nullptr;
}

// The text is formatted into a buffer of FIELD_TEXT characters. Filling a box is not taken for an
// edit, because this panel reacts to Enter and not to changed text.
void WriteBox(CGuiPanel* panel, const wChar* key, const wChar* text)
{
    wChar field[FIELD_TEXT];
    FormatString(field, FIELD_TEXT, L"%s", text);
    panel->GetEditBox(key)->SetText(field, false);
}

// Writes the comma-separated form that ParseEditorFloat3 reads back. Values are rounded to four
// decimals, so 1.23456 shows as 1.2346, and Enter in that box sets the rounded number.
void WriteVector(CGuiPanel* panel, const wChar* key, const qeFloat3& v)
{
    wChar field[FIELD_TEXT];
    FormatString(field, FIELD_TEXT, L"%0.4f, %0.4f, %0.4f", (double)v.x, (double)v.y, (double)v.z);
    panel->GetEditBox(key)->SetText(field, false);
}

// One number between start and end, blanks around it allowed.
bool ReadNumber(const wChar* start, const wChar* end, float* value)
{
    while (start < end && iswspace(*start)) {
        start++;
    }
    while (end > start && iswspace(end[-1])) {
        end--;
    }
    // Nothing but blanks is no number, so an entry such as "1, , 3" is refused.
    if (start == end) {
        return false;
    }
    wChar piece[64];
    const size_t length = (size_t)(end - start);
    // The piece needs room for its terminator, so at most 63 characters are accepted.
    if (length >= 64) {
        return false;
    }
    wmemcpy(piece, start, length);
    piece[length] = 0;
    wChar* stop = nullptr;
    const double number = wcstod(piece, &stop);
    // The number must use up the whole piece: "1.5x" stops after 1.5 and is refused. The magnitude
    // limit lies below the largest float, so the cast that follows stays finite.
    if (stop != piece + length || !std::isfinite(number) || std::fabs(number) > 3.0e38) {
        return false;
    }
    *value = (float)number;
    return true;
}

} // namespace

// Needs exactly two commas. "1, 2" fails at the second number, which has no comma after it, and
// "1, 2, 3, 4" fails at the third, which still has one. *value is written only after all three
// numbers are read.
bool ParseEditorFloat3(const wChar* text, qeFloat3* value)
{
    if (!text) {
        return false;
    }
    float c[3] = {};
    const wChar* start = text;
    for (int i = 0; i < 3; i++) {
        const wChar* comma = wcschr(start, L',');
        const wChar* end = i < 2 ? comma : start + wcslen(start);
        if (!end || (i == 2 && comma) || !ReadNumber(start, end, &c[i])) {
            return false;
        }
        // After the third number this points past the terminator, but the loop ends before it is
        // read.
        start = end + 1;
    }
    *value = qeFloat3(c[0], c[1], c[2]);
    return true;
}

void InitObjectPropertiesPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL);
    if (!panel) {
        return;
    }
    for (const Placement& c : CONTROLS) {
        panel->GetEditBox(c.Key)->SetPosition(qeFloat2(c.X, c.Y));
    }
    LayoutEditorPanelFrame(panel, OBJECT_PROPERTIES_PANEL_WIDTH, OBJECT_PROPERTIES_PANEL_HEIGHT);
}

void ShowObjectPropertiesPanel()
{
    ShowPanel(PANEL);
    FillObjectPropertiesPanel();
}

void FillObjectPropertiesPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL);
    CMVScenery* scenery = SelectedScenery();
    // With no scenery object selected the boxes keep their contents.
    if (!panel || !scenery) {
        return;
    }
    WriteBox(panel, L"EDB_SORT", L"Scenery");
    WriteBox(panel, L"EDB_SUBSORT", QueryFieldString(SCENERY_TABLE, scenery->ModelId, TEMPLATE_KEY_COLUMN));
    WriteBox(panel, L"EDB_KEYNAME", scenery->GetKeyName());
    WriteVector(panel, L"EDB_POSITION", scenery->Position);
    WriteVector(panel, L"EDB_ROTATION", scenery->Rotation);
}

void HideObjectPropertiesPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL);
    if (panel && panel->Visible) {
        HidePanel(PANEL);
    }
}

// Works on whatever object is selected, not just scenery, as it needs only the name, position and
// rotation that the actor offers.
void UpdateObjectPropertiesPanel()
{
    CGuiPanel* panel = FindPanelById(PANEL);
    QEActor* selected = InGameEditor.SelectedObject;
    if (!panel || !panel->Visible || !selected) {
        return;
    }
    CEditBox* name = panel->GetEditBox(L"EDB_KEYNAME");
    if (name->EnterPressed) {
        wChar cut[OBJECT_KEY_NAME_LENGTH + 1];
        wcsncpy(cut, name->EditText, OBJECT_KEY_NAME_LENGTH);
        // wcsncpy writes no terminator when the name fills the whole length, so it is set here.
        cut[OBJECT_KEY_NAME_LENGTH] = 0;
        selected->SetKeyName(cut);
    }
    CEditBox* position = panel->GetEditBox(L"EDB_POSITION");
    if (position->EnterPressed) {
        // The object is changed only when the parse succeeds, through its setter rather than by
        // writing the field.
        qeFloat3 p = selected->Position;
        if (ParseEditorFloat3(position->EditText, &p)) {
            selected->SetPosition(p);
        } else {
            LogMessage(L"Error! Object properties: the position <%s> is not three numbers x, y, z; <%s> stays where it is",
                       position->EditText, selected->GetKeyName());
        }
    }
    CEditBox* rotation = panel->GetEditBox(L"EDB_ROTATION");
    if (rotation->EnterPressed) {
        qeFloat3 r = selected->Rotation;
        if (ParseEditorFloat3(rotation->EditText, &r)) {
            selected->SetRotation(r);
        } else {
            LogMessage(L"Error! Object properties: the rotation <%s> is not three numbers x, y, z; <%s> keeps its rotation",
                       rotation->EditText, selected->GetKeyName());
        }
    }
}
