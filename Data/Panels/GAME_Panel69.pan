/* Panel 69: placeholder until its controls are laid out */
KeyName:	PNL_GAME69
Size:	100	100
