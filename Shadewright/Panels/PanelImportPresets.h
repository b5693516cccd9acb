#pragma once
// The import options and their presets. The eleven flags are the settings record's three
// groups (EditorSettings: rotate x and the normal flips, mirror direction and the tangent
// flips, the vertex flips), which the configuration file fills; the three bone sign vectors
// live in the state record (EditorState::BonePositionSigns, ...). A preset, one row of the
// import preset table (base table 27), sets all twenty at once:
//   column 2..4   flip normal x, y, z        column 5      mirror direction
//   column 6..8   mirror tangent x, y, z     column 9      rotate vertices about x
//   column 10..12 flip vertex x, y, z        column 13..15 bone scale signs x, y, z
//   column 16..18 bone rotation signs        column 19..21 bone position signs
// A flag column is on when not 0; a sign column v gives the sign 1 - 2v.

#include "QE_Types.h"

#include <cstdint>

const int IMPORT_PRESET_TABLE = 27;
const int IMPORT_PRESET_FIRST_COLUMN = 2;
const int IMPORT_PRESET_LAST_COLUMN = 21;
const int IMPORT_OPTION_COUNT = 20;

struct EditorSettings;
struct EditorState;

// The twenty options as the presets and the check boxes see them.
struct ImportOptionSet {
    uint8_t RotateAndNormals[4] = { 1, 0, 1, 0 };     // rotate x, flip normal x, y, z
    uint8_t MirrorAndTangents[4] = { 1, 1, 1, 1 };    // mirror direction, mirror tangent x, y, z
    uint8_t FlipVertex[3] = { 0, 0, 0 };
    float   BonePositionSigns[3] = { 1.0f, 1.0f, -1.0f };
    float   BoneRotationSigns[3] = { 1.0f, 1.0f, -1.0f };
    float   BoneScaleSigns[3] = { 1.0f, 1.0f, -1.0f };
};

// The options out of and into the editor's records.
ImportOptionSet CurrentImportOptions();
void            StoreImportOptions(const ImportOptionSet& options);

// The preset of the row's twenty columns over 'options'. False, with an "Error!" line and
// 'options' untouched, for a row outside the table.
bool ReadImportPresetRow(int row, ImportOptionSet* options);
// The row of a preset name (exact, case included; the first of equal names); -1 with an
// "Error!" line when no row holds it.
int  FindImportPresetRow(const wChar* name);

// Fills COM_IMPORT_PRESET of the tools panel with the table's key names in row order.
void FillImportPresetCombo();
// The preset named by the combo's selected entry into the options and the twenty check
// boxes (written directly: no change is reported for them). A selection without an entry,
// or a name no row holds, applies nothing.
void ApplyImportPreset();
// The twenty check boxes of the tools panel from the options.
void ShowImportOptionsInToolsPanel(const ImportOptionSet& options);
