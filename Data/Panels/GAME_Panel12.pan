/* Panel 12: placeholder until its controls are laid out */
KeyName:	PNL_GAME12
Size:	100	100
