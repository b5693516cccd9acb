/* Panel 32: placeholder until its controls are laid out */
KeyName:	PNL_GAME32
Size:	100	100
