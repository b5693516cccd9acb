#pragma once
// The assembly editor's child-assembly panel (editor panel 27): the assembly being edited and
// its parent (a click on the parent walks up), its children (a click on one walks down), a
// child added from an assembly file or the current one removed from its parent, and the five
// vectors of its place under the parent.

#include "QE_Types.h"

#include <cstdint>

class QE_Assembly;

const float CHILD_PANEL_WIDTH = 278.0f;

// Fills panel 27 from the current assembly and lays it out.
void RefreshChildAssemblyPanel();
// The panel's input, every frame while it exists and is shown with a current assembly.
void UpdateChildAssemblyPanel();
// Makes an assembly of the tree the one being edited: the old one's highlight put out, the
// editor's selected parts let go, panel 27 refilled and panel 7 rebuilt.
void EnterAssembly(QE_Assembly* assembly);
// The current assembly taken out of its parent and released, the parent made current. False
// (nothing changes) for the root or without a current assembly.
bool RemoveCurrentChildAssembly();
