/* Panel 20: placeholder until its controls are laid out */
KeyName:	PNL_GAME20
Size:	100	100
