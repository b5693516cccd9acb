/* Panel 39: placeholder until its controls are laid out */
KeyName:	PNL_GAME39
Size:	100	100
