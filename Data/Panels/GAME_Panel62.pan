/* Panel 62: placeholder until its controls are laid out */
KeyName:	PNL_GAME62
Size:	100	100
