/* Panel 15: placeholder until its controls are laid out */
KeyName:	PNL_GAME15
Size:	100	100
