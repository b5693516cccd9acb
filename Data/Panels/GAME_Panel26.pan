/* Panel 26: placeholder until its controls are laid out */
KeyName:	PNL_GAME26
Size:	100	100
