/*
 * Moves panel controls to fixed columns and carries values between edit boxes and the edited
 * object. The two row placers walk a table of control keys and look up each control by its key,
 * skipping those that are null, so a panel's layout is data and not code. They change positions
 * only; contents and visibility stay as they were.
 */
#include "PanelBoxes.h"
#include "QE_Actor.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"

void SetPanelBoxNumber(CGuiPanel* p, const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, 64, format, value);
    p->GetEditBox(key)->SetText(text, true);
}

void PlacePanelBoxRows(CGuiPanel* p, const PanelBoxRow* rows, size_t count, float buttonX)
{
    for (size_t i = 0; i < count; i++) {
        const PanelBoxRow& row = rows[i];
        p->GetEditBox(row.Caption)->SetPosition(qeFloat2(3.0f, row.Y));
        if (row.Value) {
            p->GetEditBox(row.Value)->SetPosition(qeFloat2(143.0f, row.Y));
        }
        // Button holds the key in both cases; CheckBox decides which kind of control it is looked
        // up as.
        if (row.Button && row.CheckBox) {
            p->GetCheckBox(row.Button)->SetPosition(qeFloat2(buttonX, row.Y));
        } else if (row.Button) {
            p->GetButton(row.Button)->SetPosition(qeFloat2(buttonX, row.Y));
        }
    }
}

void PlaceEmitterPanelRows(CGuiPanel* p, const EmitterPanelRow* rows, size_t count, float listBottom,
                           bool (*vectorBox)(const wChar* key))
{
    for (size_t i = 0; i < count; i++) {
        const EmitterPanelRow& row = rows[i];
        // For a row below the list, Y is an offset: with the list's bottom at 200, a Y of 24 gives
        // 224.
        const float y = row.BelowList ? listBottom + row.Y : row.Y;
        p->GetEditBox(row.Caption)->SetPosition(qeFloat2(3.0f, y));
        // A check row must also have a Caption2. Its Value and Button are not looked at, because
        // the loop goes on to the next row.
        if (row.Check) {
            p->GetEditBox(row.Caption2)->SetPosition(qeFloat2(206.0f, y));
            p->GetCheckBox(row.Check)->SetPosition(qeFloat2(210.0f, y));
            continue;
        }
        if (row.Value && row.Value[0] == L'C') {
            p->GetComboBox(row.Value)->SetPosition(qeFloat2(82.0f, y));
        } else if (row.Value) {
            p->GetEditBox(row.Value)->SetPosition(qeFloat2(vectorBox && vectorBox(row.Value) ? 72.0f : 82.0f, y));
        }
        if (row.Button) {
            p->GetButton(row.Button)->SetPosition(qeFloat2(206.0f, y));
        }
    }
}

bool CommitKeyNameAndPosition(CGuiPanel* p, QEActor* object)
{
    bool named = false;
    CEditBox* name = p->GetEditBox(L"EDB_KEYNAME");
    if (name->EnterPressed) {
        wChar text[64];
        FormatString(text, L"%s", name->EditText);
        object->SetKeyName(text);
        named = true;
    }
    CEditBox* position = p->GetEditBox(L"EDB_POSITION");
    if (position->EnterPressed) {
        object->SetPosition(StringToFloat3(position->EditText));
    }
    // Tells of the key name alone; a position set in the same call does not show in the result.
    return named;
}
