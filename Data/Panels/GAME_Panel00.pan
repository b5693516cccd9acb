/* Panel 0: placeholder until its controls are laid out */
KeyName:	PNL_GAME00
Size:	100	100
