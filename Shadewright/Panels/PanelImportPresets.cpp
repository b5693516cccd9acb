/*
 * Moves the import options between the editor's records, the import preset table and the check
 * boxes of the tools panel. An ImportOptionSet is the working copy: it is filled from the editor
 * state, a preset row is written over it, and it is then stored back. Applying a preset starts
 * from the text of the combo's selected entry and finds the row by name; the state and the check
 * boxes change only after that row has been read. Two helpers turn column numbers into option
 * addresses, one for flags and one for signs.
 */
#include "PanelImportPresets.h"
#include "ShadewrightState.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"

// The copies below cover the arrays of the set in full, so none of its default values survives
// into the result. A new option needs a copy here as well as in StoreImportOptions, or a store
// would write its default into the editor's records.
ImportOptionSet CurrentImportOptions()
{
    const EditorState& state = GetEditorState();
    ImportOptionSet options;
    memcpy(options.RotateAndNormals, state.Settings.FbxRotateAndNormals, 4);
    memcpy(options.MirrorAndTangents, state.Settings.FbxMirrorAndTangents, 4);
    memcpy(options.FlipVertex, state.Settings.FbxFlipVertex, 3);
    memcpy(options.BonePositionSigns, state.BonePositionSigns, sizeof(options.BonePositionSigns));
    memcpy(options.BoneRotationSigns, state.BoneRotationSigns, sizeof(options.BoneRotationSigns));
    memcpy(options.BoneScaleSigns, state.BoneScaleSigns, sizeof(options.BoneScaleSigns));
    return options;
}

void StoreImportOptions(const ImportOptionSet& options)
{
    EditorState& state = GetEditorState();
    memcpy(state.Settings.FbxRotateAndNormals, options.RotateAndNormals, 4);
    memcpy(state.Settings.FbxMirrorAndTangents, options.MirrorAndTangents, 4);
    memcpy(state.Settings.FbxFlipVertex, options.FlipVertex, 3);
    memcpy(state.BonePositionSigns, options.BonePositionSigns, sizeof(options.BonePositionSigns));
    memcpy(state.BoneRotationSigns, options.BoneRotationSigns, sizeof(options.BoneRotationSigns));
    memcpy(state.BoneScaleSigns, options.BoneScaleSigns, sizeof(options.BoneScaleSigns));
}

// Where each preset column goes, in column order from column 2.
static uint8_t* FlagOfColumn(ImportOptionSet* o, int column)
{
    switch (column) {
    case 2: return &o->RotateAndNormals[1];
    case 3: return &o->RotateAndNormals[2];
    case 4: return &o->RotateAndNormals[3];
    case 5: return &o->MirrorAndTangents[0];
    case 6: return &o->MirrorAndTangents[1];
    case 7: return &o->MirrorAndTangents[2];
    case 8: return &o->MirrorAndTangents[3];
    // Rotate follows the mirror columns in the table but comes first in its group of four, so
    // column 9 goes to element 0 while columns 2 to 4 fill elements 1 to 3.
    case 9: return &o->RotateAndNormals[0];
    case 10: return &o->FlipVertex[0];
    case 11: return &o->FlipVertex[1];
    case 12: return &o->FlipVertex[2];
    default: return nullptr;
    }
}

static float* SignOfColumn(ImportOptionSet* o, int column)
{
    // The table holds the sign vectors as scale, rotation, position, the reverse of their order in
    // ImportOptionSet. Column 17 passes the second test and gives BoneRotationSigns[1], the y
    // sign.
    if (column >= 13 && column <= 15) {
        return &o->BoneScaleSigns[column - 13];
    }
    if (column >= 16 && column <= 18) {
        return &o->BoneRotationSigns[column - 16];
    }
    if (column >= 19 && column <= 21) {
        return &o->BonePositionSigns[column - 19];
    }
    return nullptr;
}

/*
================
ReadImportPresetRow

A row outside the table applies nothing: taking 1 for every column would turn every flag
on and every sign to -1, a preset nobody chose.
================
*/
bool ReadImportPresetRow(int row, ImportOptionSet* options)
{
    // A failed name search arrives here as row -1 and is turned away before anything is written.
    if (row < 0 || row >= GetBaseRowCount(IMPORT_PRESET_TABLE)) {
        LogMessage(L"Error! ImportPreset row %d outside table %d (%d rows): nothing applied", row, IMPORT_PRESET_TABLE,
                   GetBaseRowCount(IMPORT_PRESET_TABLE));
        return false;
    }
    for (int column = IMPORT_PRESET_FIRST_COLUMN; column <= IMPORT_PRESET_LAST_COLUMN; column++) {
        const int value = GetFieldInt(IMPORT_PRESET_TABLE, column, row);
        // Columns 2 to 12 find a flag; 13 to 21 get null here and go on to the sign vectors. A
        // sign cell has to be 0 or 1 for a plain sign to result: 0 gives 1.0 and 1 gives -1.0.
        if (uint8_t* flag = FlagOfColumn(options, column)) {
            *flag = value != 0 ? 1 : 0;
        } else if (float* sign = SignOfColumn(options, column)) {
            *sign = 1.0f - 2.0f * (float)value;
        }
    }
    return true;
}

int FindImportPresetRow(const wChar* name)
{
    const int rows = GetBaseRowCount(IMPORT_PRESET_TABLE);
    // A null name skips the search and ends at the log line below, which prints an empty name.
    for (int row = 0; name && row < rows; row++) {
        const wChar* key = GetFieldString(IMPORT_PRESET_TABLE, 1, row);
        if (key && wcscmp(key, name) == 0) {
            return row;
        }
    }
    const BaseTable* table = GetBaseTable(IMPORT_PRESET_TABLE);
    LogMessage(L"Error! GetFieldIdByKeyName(Wrong Base Link):<%s> (%s)", table ? table->Name : L"", name ? name : L"");
    return -1;
}

void FillImportPresetCombo()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel) {
        return;
    }
    CComboBox* combo = panel->GetComboBox(L"COM_IMPORT_PRESET");
    combo->Clear();
    const int rows = GetBaseRowCount(IMPORT_PRESET_TABLE);
    for (int row = 0; row < rows; row++) {
        combo->AddRow(GetFieldString(IMPORT_PRESET_TABLE, 1, row));
    }
}

void ShowImportOptionsInToolsPanel(const ImportOptionSet& o)
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel) {
        return;
    }
    struct Box {
        const wChar* Key;
        bool         Checked;
    };
    // A sign box is ticked for a negative sign, which matches a 1 in the preset table. The entries
    // must number IMPORT_OPTION_COUNT: one too few would leave a null key for the loop below to
    // look up.
    const Box boxes[IMPORT_OPTION_COUNT] = {
        { L"CHB_FLIPX", o.RotateAndNormals[1] != 0 },        { L"CHB_FLIPY", o.RotateAndNormals[2] != 0 },
        { L"CHB_FLIPZ", o.RotateAndNormals[3] != 0 },        { L"CHB_MIRRORDIR", o.MirrorAndTangents[0] != 0 },
        { L"CHB_MIRRORTANX", o.MirrorAndTangents[1] != 0 },  { L"CHB_MIRRORTANY", o.MirrorAndTangents[2] != 0 },
        { L"CHB_MIRRORTANZ", o.MirrorAndTangents[3] != 0 },  { L"CHB_ROTX", o.RotateAndNormals[0] != 0 },
        { L"CHB_FLIP_VERTEX_X", o.FlipVertex[0] != 0 },      { L"CHB_FLIP_VERTEX_Y", o.FlipVertex[1] != 0 },
        { L"CHB_FLIP_VERTEX_Z", o.FlipVertex[2] != 0 },      { L"CHB_BONESCALEX", o.BoneScaleSigns[0] < 0.0f },
        { L"CHB_BONESCALEY", o.BoneScaleSigns[1] < 0.0f },   { L"CHB_BONESCALEZ", o.BoneScaleSigns[2] < 0.0f },
        { L"CHB_BONEROTATIONX", o.BoneRotationSigns[0] < 0.0f }, { L"CHB_BONEROTATIONY", o.BoneRotationSigns[1] < 0.0f },
        { L"CHB_BONEROTATIONZ", o.BoneRotationSigns[2] < 0.0f }, { L"CHB_BONEPOSITIONX", o.BonePositionSigns[0] < 0.0f },
        { L"CHB_BONEPOSITIONY", o.BonePositionSigns[1] < 0.0f }, { L"CHB_BONEPOSITIONZ", o.BonePositionSigns[2] < 0.0f },
    };
    for (const Box& box : boxes) {
        panel->GetCheckBox(box.Key)->Checked = box.Checked;
    }
}

void ApplyImportPreset()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel) {
        return;
    }
    CComboBox* combo = panel->GetComboBox(L"COM_IMPORT_PRESET");
    const int32_t index = combo->ListBox.SelectedIndex;
    // The negative test has to come before the cast, and the row count before the cells are read,
    // since the same index is used on Rows.
    if (index < 0 || (uint32_t)index >= combo->ListBox.Rows.ElementNum() ||
        combo->ListBox.Rows[(uint32_t)index]->Cells.ElementNum() == 0) {
        return;                                // no entry text: nothing to apply
    }
    const int row = FindImportPresetRow(combo->ListBox.Rows[(uint32_t)index]->Cells[0]->Text);
    // Works on a copy, so a row that can't be read leaves the editor's records and the check boxes
    // as they were.
    ImportOptionSet options = CurrentImportOptions();
    if (!ReadImportPresetRow(row, &options)) {
        return;
    }
    StoreImportOptions(options);
    ShowImportOptionsInToolsPanel(options);
}
