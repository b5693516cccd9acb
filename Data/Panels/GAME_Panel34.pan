/* Panel 34: placeholder until its controls are laid out */
KeyName:	PNL_GAME34
Size:	100	100
