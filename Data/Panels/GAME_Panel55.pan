/* Panel 55: placeholder until its controls are laid out */
KeyName:	PNL_GAME55
Size:	100	100
