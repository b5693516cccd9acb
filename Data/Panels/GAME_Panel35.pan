/* Panel 35: placeholder until its controls are laid out */
KeyName:	PNL_GAME35
Size:	100	100
