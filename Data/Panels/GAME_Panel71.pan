/* Panel 71: placeholder until its controls are laid out */
KeyName:	PNL_GAME71
Size:	100	100
