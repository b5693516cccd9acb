/* Panel 13: placeholder until its controls are laid out */
KeyName:	PNL_GAME13
Size:	100	100
