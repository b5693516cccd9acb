/* Panel 11: placeholder until its controls are laid out */
KeyName:	PNL_GAME11
Size:	100	100
