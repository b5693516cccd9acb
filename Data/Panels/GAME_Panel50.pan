/* Panel 50: placeholder until its controls are laid out */
KeyName:	PNL_GAME50
Size:	100	100
