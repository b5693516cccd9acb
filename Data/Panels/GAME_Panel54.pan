/* Panel 54: placeholder until its controls are laid out */
KeyName:	PNL_GAME54
Size:	100	100
