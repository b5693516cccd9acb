/* Panel 23: placeholder until its controls are laid out */
KeyName:	PNL_GAME23
Size:	100	100
