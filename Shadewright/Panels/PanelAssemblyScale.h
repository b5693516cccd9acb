#pragma once
// The assembly scale panel (editor panel 24), opened by the toolbar's BTN_ASSEMBLYSCALE.
// BTN_RESCALE and BTN_CANCEL both close it; the editor scales nothing: the assembly, its
// models and their scales stay as they are.

void ShowAssemblyScalePanel();
// Once per frame: nothing unless the panel table holds panel 24 and it is shown; a press
// on BTN_CANCEL or BTN_RESCALE this frame hides it.
void UpdateAssemblyScalePanel();
