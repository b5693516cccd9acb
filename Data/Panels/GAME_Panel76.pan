/* Panel 76: placeholder until its controls are laid out */
KeyName:	PNL_GAME76
Size:	100	100
