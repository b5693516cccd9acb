/* Panel 49: placeholder until its controls are laid out */
KeyName:	PNL_GAME49
Size:	100	100
