/* Panel 36: placeholder until its controls are laid out */
KeyName:	PNL_GAME36
Size:	100	100
