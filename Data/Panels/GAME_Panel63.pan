/* Panel 63: placeholder until its controls are laid out */
KeyName:	PNL_GAME63
Size:	100	100
