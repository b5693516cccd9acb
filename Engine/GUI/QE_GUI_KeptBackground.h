#pragma once
// The kept background of the GUI pass. The pass's leading run (the first run of the first
// panel with geometry) that is drawn without blending over every pixel of the bound
// target, as the menu background's picture is, gives the same pixels in every frame in
// which nothing it is drawn from changed, and so do the later runs of its panel when each
// draws a loaded texture (the menu background's strips and version label). Their pixels
// are then copied from those kept of them (a plain copy) instead of being shaded again,
// and the rest of the GUI is drawn over them. Any change (another texture or view,
// rectangle, texture coordinates, colour or alpha, constant record, shader, viewport,
// clip, target size or format) draws the runs and keeps their pixels afresh; a pass whose
// leading run is no such run gives the kept pixels back. When that panel is kept whole
// and the panels drawn after it are unchanged over two frames in a row, the whole pass's
// pixels are kept as well and copied while nothing changes.

#include <cstddef>

class CGuiPanel;

// The drawn panels of a GUI pass in draw order, the leading one (GetLeadingGuiPanel)
// first, into the bound target; no panels: the kept pixels are given back.
void RenderGuiPass(CGuiPanel* const* panels, size_t count);
// After BuildGuiPanels, with the pass's target and viewport bound: whether DrawGuiPanels
// begins with a copy of the kept pixels over the whole target, so that nothing under
// them (the frame's clear) shows.
bool WillGuiPassCopyKeptBackground();
// Gives the kept pixels and what their key holds back (the GUI's release; a test's
// drawing without them). The next leading run is drawn.
void ForgetKeptGuiBackground();
