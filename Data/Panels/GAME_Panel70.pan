/* Panel 70: placeholder until its controls are laid out */
KeyName:	PNL_GAME70
Size:	100	100
