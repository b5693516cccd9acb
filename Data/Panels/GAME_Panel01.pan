/* Panel 1: placeholder until its controls are laid out */
KeyName:	PNL_GAME01
Size:	100	100
