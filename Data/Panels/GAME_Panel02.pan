/* Panel 2: placeholder until its controls are laid out */
KeyName:	PNL_GAME02
Size:	100	100
