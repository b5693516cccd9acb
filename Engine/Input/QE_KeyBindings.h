#pragma once
// Key bindings: the members of OptionKeyBind and the container's binding operations are
// declared in QE_Options.h; this header adds the slot rule the other modules share.

// The binding slot of a flight-stick kind: 0 -> 2, 1 and 2 -> 3, 3 and 7 -> 4, 4 and 5
// -> 5, 6 -> 6, 8 -> 7; -1 for any other value.
int KeybindSlotOfDevice(int hotasDevice);
