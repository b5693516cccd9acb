/* Panel 72: placeholder until its controls are laid out */
KeyName:	PNL_GAME72
Size:	100	100
