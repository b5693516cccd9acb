#pragma once
// The ambient edits the editor's ambient panel and the game's environment panel share: the
// rows of their common layout and the rules that turn their controls into ambient fields.
// The panels themselves (their ids, their steps, their slider and resize calls) stay apart.

#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CEditBox;
struct qeAmbient;

// The file name (no folder) of a cube map slot's texture, for its box; empty for slot -1 or
// a slot without a texture. out holds 256 characters.
void  AmbientCubemapFileName(int32_t slot, wChar* out);
// Places the rows top to bottom (caption, value control, action control), the flare list
// and the sun list; the answer is the panel's height, for the caller's own resize.
float LayOutAmbientRows(CGuiPanel* p);
// The main light follows the engine's light position; the first sun (its body and model)
// goes along. An ambient without a light is left alone.
void  ApplyAmbientLightPosition(qeAmbient* a);
// A changed cloud depth or scale box ("low, high") is read into its range and clamped.
void  ApplyCloudRangeEdits(qeAmbient* a, const CEditBox* depth, const CEditBox* scale);
// The fog's end stays past its start: when it does not, it is put 100 past it and the
// answer is true (the caller shows both distances again).
bool  KeepFogRangeOrdered(qeAmbient* a);
// The skybox combo closes on a release elsewhere; the camera dirt and light sort combos
// set their rows (the dirt list's first row is "none", -1).
void  RunAmbientComboBoxes(CGuiPanel* p, qeAmbient* a);
