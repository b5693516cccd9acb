/* Panel 56: placeholder until its controls are laid out */
KeyName:	PNL_GAME56
Size:	100	100
