/* Panel 9: placeholder until its controls are laid out */
KeyName:	PNL_GAME09
Size:	100	100
