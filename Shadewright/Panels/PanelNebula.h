#pragma once
// The nebula panel (editor panel 35): the selected nebula's key name, position, rotation,
// colours, fog values, density, effect and asteroid-nebula flag; its blobs listed, added,
// picked, moved and deleted with the mouse in the 3D view; the nebula re-centred on its
// blobs and its sprites generated again; the blob definition text exported (as it stands, or
// moved to the origin) and imported. It keeps no nebula between frames: every step works on
// the selected level object of that frame.
#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

const float   NEBULA_PANEL_WIDTH = 392.0f;
const float   NEBULA_PANEL_HEIGHT = 694.0f;
const float   NEBULA_NEW_BLOB_SIZE = 2000.0f;
const float   NEBULA_PICK_RAY = 10000.0f;      // blobs farther along the ray cannot be picked
const int32_t NEBULA_EFFECT_TABLE = 9;

void LayoutNebulaPanel();
namespace Shadewright {
void ShowNebulaPanel();
}
void RefreshNebulaPanel();   // nebula -> controls
void ApplyNebulaPanel();     // controls -> nebula
void UpdateNebulaPanel();

// The pick segment from the eye 10000 units along the (normalised) ray against a blob.
bool NebulaSegmentHitsBlob(const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& centre, float radius);
// The view's own picking runs beside the panel only while its blob tool is select or move.
bool NebulaToolLetsTheViewPick();
// The blob being moved, -1 when none.
int32_t GetMovedNebulaBlob();
