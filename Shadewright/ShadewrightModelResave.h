#pragma once
// The single-model re-saves: a model chosen in the open dialog is loaded as a unique copy,
// written in another form chosen in the save dialog, and released afterwards.

// The tools panel's BTN_MDL2OBJ: any model as an OBJ file, each triangle's corners in
// reversed order.
void ReSaveMorvaModelToObj();
// F3: a collision model (vertex type XYZ) in the legacy binary collision form; another type
// is refused with a message box.
void ReSaveMorvaCollisionModelToBin();
// Ctrl + F3: a collision model as the text collision model, or (asObj) as an OBJ file.
void ReSaveMorvaCollisionModel(bool asObj);
