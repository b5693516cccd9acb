/* Panel 58: placeholder until its controls are laid out */
KeyName:	PNL_GAME58
Size:	100	100
