/* Panel 45: placeholder until its controls are laid out */
KeyName:	PNL_GAME45
Size:	100	100
