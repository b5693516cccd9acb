#pragma once
// The button calls that scroll bars and sliders make. Filled by the buttons module (its
// block reader, per-frame update, placement and sizing); until it lands a button reads
// only the common keywords of its block (its sprites and texts are passed over), and its
// update is a plain rectangle hit test of the pointer: pressed (and armed) when the left
// button goes down over it, released-over when it comes up over it, clicked when it comes
// up over it after a press on it.

#include "QE_GUI_Controls.h"

class QE_TokenReader;

int32_t LoadButtonBlock(CButton* button, QE_TokenReader& reader, const qeFloat2& offset);
int32_t UpdateButton(CButton* button, bool showHints);
int32_t SetButtonPosition(CButton* button, const qeFloat2& position);   // relative to the panel
int32_t SetButtonSize(CButton* button, const qeFloat2& size);
