/* Panel 10: placeholder until its controls are laid out */
KeyName:	PNL_GAME10
Size:	100	100
