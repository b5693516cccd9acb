/* Panel 16: placeholder until its controls are laid out */
KeyName:	PNL_GAME16
Size:	100	100
