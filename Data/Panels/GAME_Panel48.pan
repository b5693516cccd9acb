/* Panel 48: placeholder until its controls are laid out */
KeyName:	PNL_GAME48
Size:	100	100
