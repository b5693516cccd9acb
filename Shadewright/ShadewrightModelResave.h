#pragma once
// The single-model re-save of the tools panel (BTN_MDL2OBJ): a model chosen in the open
// dialog is loaded as a unique copy and written as an OBJ file chosen in the save dialog,
// each triangle's corners in reversed order; the copy is released afterwards.

void ReSaveMorvaModelToObj();
