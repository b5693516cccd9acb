#pragma once
// Ending a placement tool's drag and switching a tool off. What a tool shows while it is
// dragged goes with the drag: a cancel in the middle of one leaves nothing on the ground.

#include <cstdint>

class CMVPlayer;

// The drag in progress of the tool (an EPlacementTool) ends: its drag state and placing flag
// go to 0 and its footprint markers, preview and prepared pieces are hidden. The tool stays
// chosen, ready for the next drag.
void EndToolDrag(CMVPlayer* player, int32_t tool);
// The tool goes off with its drag; the area tool's mode goes to 0 with it.
void SwitchToolOff(CMVPlayer* player, int32_t tool);
// Every tool off with its drag and nothing selected: what a game leaves of the tools before
// another one is loaded.
void ResetPlayerTools(CMVPlayer* player);
