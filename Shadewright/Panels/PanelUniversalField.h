#pragma once
// The universal field panel: a field's key name, blob colour, data file, five size classes
// and vertical factor; its blob and exclusion-sphere lists; generation and preview of the
// objects, the binary data file, and the definition text exported and imported.
#include "QE_Types.h"
#include "QE_Math.h"

const float UNIVERSAL_FIELD_PANEL_WIDTH = 392.0f;
const float UNIVERSAL_FIELD_PANEL_HEIGHT = 608.0f;

namespace Shadewright {
void ShowUniversalFieldPanel();
}
void RefreshUniversalFieldPanel();
void SetUniversalFieldEditMode(bool spheres);   // false: blob mode
void UpdateUniversalFieldPanel();
class CZQRUniversalField;
// The universal field selected while its panel is shown (null otherwise), with the row of
// LSB_AST_BLOBS (-1 without a panel).
CZQRUniversalField* SelectedFieldInPanel(int32_t* selectedBlob);
// A field selected in its shown panel with a valid exclusion sphere chosen in LSB_EXCL_SPHERE:
// true, and the sphere's radius less its centre's distance from the field's position less the
// field's radius.
bool IsUniversalFieldSelected(float* distanceToEdge);
// A right click on a template row: the field takes row of the template table, its models are
// released and the row's loaded; its objects take model 0 (only when the row gave a model)
// and a view distance of ten times their size. False for a row outside the table.
class CGuiPanel;
class CZQRUniversalField;
bool SwitchFieldTemplate(CGuiPanel* panel, CZQRUniversalField* field, int32_t row);
// BTN_SELECT: the orbit camera aimed at object n (its size away, both angles 0); false (nothing
// changed) for a number that is no object of the field.
bool FocusFieldObject(CZQRUniversalField* field, int32_t n);
// The template icon's cell n of its atlas: 128-pixel cells, eight to a row (left, right, top,
// bottom in pixels).
qeFloat4 FieldIconCell(int32_t n);
// SPR_ASTFIELD shows the icon of the template row (texture column 3, cell column 4).
void ShowFieldTemplateIcon(CGuiPanel* panel, int32_t row);
