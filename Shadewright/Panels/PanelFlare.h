#pragma once
// The lens-flare panel (editor panel 10, from the ambient panel's "FlareProperties"): the
// current ambient's flare at the row selected in the ambient panel's flare list, edited in
// place: position (typed, or placed in the view with left Shift and a click, 30000 from the
// eye along the click ray), focus value and source size, and its parts (sprite, size,
// offsets, colour); the sprite picker (panel 11) adds a part per sprite rectangle hit.
// A change of the edited flare (another row chosen) refills the boxes before anything is
// read from them, so one flare's values never go into another.

#include "QE_Math.h"

#include <cstdint>

class CFlare;

const float FLARE_PLACE_DISTANCE = 30000.0f;

// The flare id at the ambient panel's selected row, -1 when there is none.
int32_t EditedFlareId();
// Shows panel 10 (316 x 384) filled from the edited flare.
void ShowFlarePanel();
// Every frame while panel 10 is shown (the table must hold 11 panels).
void UpdateFlarePanel();
// The parts a click at (x, y) on the sprite sheet (relative to its holder) adds to the
// flare: one per sprite rectangle that holds the point strictly inside (x0..x1 x 256,
// y0..y1 x 512); how many were added.
int32_t AddFlarePartsAtSheetPoint(CFlare* flare, float x, float y);
